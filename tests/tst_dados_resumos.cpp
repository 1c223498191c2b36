/*
 * Checks small read methods of the cache: macro and driving-time types, holidays, panic state,
 * customers, circular areas and vehicle ids. Each test works on a new cache, puts in a few rows,
 * calls the read and compares the whole result, including the order of rows where the cache fixes
 * one. Reading the error text afterwards separates "nothing found" from "query failed", which
 * often return the same value. The last test drops the tables and checks what each read falls back
 * to.
 */
#include "dados.h"
#include "dadosareacircular.h"
#include "sdebug.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include "testsupport.h"

#include <QtTest>

#include <memory>

// Tables of other groups are seeded with plain inserts on the cache's own connection.
class tst_dados_resumos : public QObject
{
    Q_OBJECT

    std::unique_ptr<dados> cache;

    // QVERIFY2 returns only from this helper, so after a bad statement the test goes on, already
    // marked as failed and with the statement in the output.
    void exec(const QString& comando)
    {
        QSqlQuery q(QSqlDatabase::database(cache->nomeConexao()));
        QVERIFY2(q.exec(comando), qPrintable(comando));
    }

private slots:
    void initTestCase()
    {
        SDebug::instancia().iniciaDebug(0, QString());
    }
    void init()
    {
        cache = std::make_unique<dados>(nullptr);
        // Catches a failure while the cache is being built here, before it can pass for a fault of
        // the read under test.
        QCOMPARE(cache->ultimoErro(), QString());
    }
    void cleanup()
    {
        testsupport::fecharCache(cache);
    }

    void tipoMacroRb72()
    {
        exec(QStringLiteral("insert into macro_teclado_rb72 (mtrboid, mtrbnome, mtrbtmttoid) values (10, 'a', 3)"));
        exec(QStringLiteral("insert into macro_teclado_rb72 (mtrboid, mtrbnome, mtrbtmttoid) values (11, 'b', '')"));
        exec(QStringLiteral("insert into macro_teclado_rb72 (mtrboid, mtrbnome) values (12, 'c')"));
        // Only the first macro has a usable type. The three cases below all give 0 without an
        // error, so a caller cannot tell them apart.
        QCOMPARE(cache->getTipoMacroRb72(10), 3);
        QCOMPARE(cache->getTipoMacroRb72(11), 0); // empty type
        QCOMPARE(cache->getTipoMacroRb72(12), 0); // NULL type
        QCOMPARE(cache->getTipoMacroRb72(99), 0); // no such macro
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void tiposTempoDirecaoEFeriados()
    {
        exec(QStringLiteral("insert into tipo_macro_tempo_direcao (tmttoid, tmttdescricao) values (2, 'Parada')"));
        exec(QStringLiteral("insert into tipo_macro_tempo_direcao (tmttoid, tmttdescricao) values (1, 'Início')"));
        // Neither id nor description order would put 2, Parada, first: the rows are expected as
        // they were inserted.
        QCOMPARE(cache->getTiposTempoDirecao(), (QList<QStringList>{{"2", "Parada"}, {"1", "Início"}}));

        exec(QStringLiteral("insert into feriado_grupo (fegoid, fegdescricao) values (5, 'Nacionais')"));
        exec(QStringLiteral("insert into feriado_grupo (fegoid, fegdescricao) values (6, 'Vazia')"));
        exec(QStringLiteral("insert into feriado (feroid, ferfegoid, fernome, ferdt_feriado) "
                            "values (50, 5, 'Natal', '25/12/2024')"));
        exec(QStringLiteral("insert into feriado (feroid, ferfegoid, fernome, ferdt_feriado) "
                            "values (51, 5, 'Ano Novo', '01/01/2025')"));
        QCOMPARE(cache->getGruposFeriado(), (QList<QStringList>{{"5", "Nacionais"}, {"6", "Vazia"}}));
        // Natal before Ano Novo rules out sorting by name or by the date as text. Dates come back
        // in the same text form in which they were stored.
        QCOMPARE(cache->getFeriadosByGrupo(5),
                 (QList<QStringList>{{"50", "Natal", "25/12/2024"}, {"51", "Ano Novo", "01/01/2025"}}));
        // Group 6 exists but has no holidays: it is listed above, and its own list is empty
        // without an error.
        QVERIFY(cache->getFeriadosByGrupo(6).isEmpty());
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void emPanicoSoComAlertaZero()
    {
        // The unsigned ids are bound as qint64, which holds the full range of quint32 without a
        // change of sign.
        auto ocorrencia = [this](qint64 ocooid, quint32 veioid, quint32 eveoid) {
            QSqlQuery q(QSqlDatabase::database(cache->nomeConexao()));
            q.prepare(QStringLiteral("insert into ocorrencia (ocooid, ocoveioid, ocoeveoid) values (?, ?, ?)"));
            q.addBindValue(ocooid);
            q.addBindValue(qint64(veioid));
            q.addBindValue(qint64(eveoid));
            QVERIFY(q.exec());
        };
        ocorrencia(1, 7, 3);
        ocorrencia(2, 7, 1);
        ocorrencia(3, 8, 0); // another vehicle's panic
        // Vehicle 7 has events 3 and 1 only, and the event 0 of vehicle 8 must not count for it.
        QVERIFY(!cache->emPanico(7));
        QVERIFY(!cache->emPanico(99));
        // One event 0 is enough, even with other occurrences of the same vehicle beside it.
        ocorrencia(4, 7, 0);
        QVERIFY(cache->emPanico(7));
        QVERIFY(cache->emPanico(8));
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void cadClientesComCabecalho()
    {
        const QStringList cabecalho{QStringLiteral("Nome"), QStringLiteral("Telefone"), QStringLiteral("Endereço")};
        // The heading row is there even with no customers, so an empty table gives a list of size
        // 1, not 0.
        QCOMPARE(cache->cadClientes(), (QList<QStringList>{cabecalho}));
        exec(QStringLiteral("insert into cliente (clioid, clinome, clitelefone, cliendereco) "
                            "values (1, 'Transportes Sá', '11 5555', 'Rua A, 1')"));
        QCOMPARE(cache->cadClientes(), (QList<QStringList>{cabecalho, {"Transportes Sá", "11 5555", "Rua A, 1"}}));
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void areasCircularesPorNomeMaiusculo()
    {
        cache->insAreaCircular(dadosAreaCircular(3, "Gama", "g", -23.5505199, -46.633309, 1500.5, "ana", "2024-05-01", 7));
        // 4000000000 is above the signed 32-bit limit of 2147483647, so the id has to stay
        // unsigned both on the way in and out.
        cache->insAreaCircular(dadosAreaCircular(4000000000u, "beta", "b", 1, 2, 3, "bia", "d", 0));
        cache->insAreaCircular(dadosAreaCircular(5, "Ágata", "a", 1, 2, 3, "c", "d", -1));
        cache->insAreaCircular(dadosAreaCircular(6, "alfa", "a", 1, 2, 3, "c", "d", 1));
        QCOMPARE(cache->ultimoErro(), QString());
        const QList<dadosAreaCircular> areas = cache->getAreasCircular();
        QStringList nomes;
        for (const auto& a : areas)
            nomes << a.getNome();
        // The names compare as ALFA, BETA, GAMA, ÁGATA. Without the upper-casing, Gama would come
        // first, since G sorts before the small letters; Á lies after Z by code point.
        QCOMPARE(nomes, (QStringList{"alfa", "beta", "Gama", "Ágata"}));

        const dadosAreaCircular& beta = areas.at(1);
        QCOMPARE(beta.getId(), 4000000000u);
        QCOMPARE(beta.getRegra(), 0);
        const dadosAreaCircular& gama = areas.at(2);
        QCOMPARE(gama.getId(), 3u);
        QCOMPARE(gama.getDescricao(), QStringLiteral("g"));
        // QCOMPARE on doubles allows a tiny relative difference, so this checks that the
        // coordinate keeps its decimals, not that each bit is equal.
        QCOMPARE(gama.getLatitude(), -23.5505199);
        QCOMPARE(gama.getLongitude(), -46.633309);
        QCOMPARE(gama.getRaio(), 1500.5);
        QCOMPARE(gama.getLogin(), QStringLiteral("ana"));
        QCOMPARE(gama.getDataAlteracao(), QStringLiteral("2024-05-01"));
        QCOMPARE(gama.getRegra(), 1); // any non-zero rule reads as 1
        // Ágata was stored with rule -1, so a negative rule also reads as 1.
        QCOMPARE(areas.at(3).getRegra(), 1);

        cache->limparAreasCircular();
        QVERIFY(cache->getAreasCircular().isEmpty());
    }

    void listaDeVeioids()
    {
        QVERIFY(cache->getListaVeioids().isEmpty());
        exec(QStringLiteral("insert into veiculo (veioid) values (4000000000)"));
        exec(QStringLiteral("insert into veiculo (veioid) values (12)"));
        QList<uint32_t> ids = cache->getListaVeioids();
        // Sorted here so that the test does not depend on the order in which the cache returns the
        // ids.
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (QList<uint32_t>{12u, 4000000000u}));
    }

    void falhasDaoVazioEMensagem()
    {
        for (const char* t : {"ocorrencia", "cliente", "area_circular", "macro_teclado_rb72", "veiculo"})
            exec(QStringLiteral("drop table ") + QLatin1String(t));
        QVERIFY(!cache->emPanico(1));
        // Only the heading row is left, the same result as for a table without customers.
        QCOMPARE(cache->cadClientes().size(), 1);
        QVERIFY(cache->getAreasCircular().isEmpty());
        QCOMPARE(cache->getTipoMacroRb72(1), 0);
        QVERIFY(cache->getListaVeioids().isEmpty());
        // Read once after all the calls: the text must hold the messages of four separate
        // failures, so a later one may not overwrite an earlier one.
        const QString erro = cache->ultimoErro();
        for (const char* m : {"Erro ao obter dados da tabela ocorrencia para verificar se há pânico.\nDetalhes: ",
                              "Erro ao obter dados da tabela cliente.\nDetalhes: ",
                              "Erro ao obter dados da tabela area_circular.\nDetalhes: ",
                              "Erro ao obter mttdtmttoid da tabela macro_teclado_rb72.\nDetalhes: "})
            QVERIFY2(erro.contains(QString::fromUtf8(m)), m);
        // The vehicle-id list records no message of its own.
        QVERIFY(!erro.contains(QStringLiteral("veiculo")));
    }
};

QTEST_GUILESS_MAIN(tst_dados_resumos)
#include "tst_dados_resumos.moc"
