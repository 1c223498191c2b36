/*
 * Runs the dados cache through Qt Test: routes, areas, reference points, zpt tables and the group
 * layout are written with its ins methods, read back with its get methods and compared field by
 * field. A new cache is built before each test and closed after it, and the tests count on finding
 * its tables empty. Failures show up in ultimoErro(), so a test that expects success compares that
 * text with an empty string. Small SQL helpers work on the cache's own connection, to drop tables
 * and provoke failures or to look at what was really stored. The log file is shared by the whole
 * run and read back in the last test.
 */
#include "dados.h"
#include "dadosareazpt.h"
#include "dadospontoreferencia.h"
#include "sdebug.h"
#include "testsupport.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {
// QCOMPARE on doubles is a fuzzy comparison, so exact round trips are checked on the 64-bit
// pattern instead. This also tells 0.0 from -0.0, which == treats as equal. The copy through
// memcpy avoids the undefined behaviour of a pointer cast.
quint64 bits(double v)
{
    quint64 b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Derives the numeric fields from id so that a test can predict them: id 4 gives idEmbarcado 104,
// first coordinates -27.5 and -50.25, second coordinates -27.75 and -50.5. These are exact in
// binary, so their text form is short.
dadosPontoReferencia ponto(quint32 id, const QString& nome, quint8 embarcado, qint32 jaFoi = 0)
{
    return dadosPontoReferencia(id, id + 100, nome, QStringLiteral("desc ") + nome, -23.5 - id, -46.25 - id,
                                -23.75 - id, -46.5 - id, QStringLiteral("acao"), embarcado, QStringLiteral("login"),
                                jaFoi);
}

// Keeps the order of the list, so comparing the result checks the sorting as well as the content.
QStringList nomes(const QList<dadosPontoReferencia>& lista)
{
    QStringList r;
    for (const auto& p : lista)
        r << p.getNome();
    return r;
}
} // namespace

class tst_dados_areas : public QObject
{
    Q_OBJECT

    std::unique_ptr<dados> cache;
    QString arquivoLog;

    // Opens a query on the connection the cache itself uses, so it sees the same tables. The cache
    // must be alive, and callers keep the query local so that it is gone before cleanup() runs.
    QSqlQuery sql() { return QSqlQuery(QSqlDatabase::database(cache->nomeConexao())); }
    // QVERIFY2 returns from this helper only: a statement that fails marks the test as failed, but
    // the calling test still goes on to its next line.
    void exec(const QString& comando)
    {
        QSqlQuery q = sql();
        QVERIFY2(q.exec(comando), qPrintable(comando));
    }
    // Counts with plain SQL, so the check does not depend on the cache's own readers. The table
    // name is joined to the statement as it stands, because SQL cannot bind an identifier.
    int contar(const QString& tabela)
    {
        QSqlQuery q = sql();
        q.exec(QStringLiteral("select count(*) from ") + tabela);
        q.next();
        return q.value(0).toInt();
    }

private slots:
    void initTestCase()
    {
        // Database lines go to a file only, where the error lines can be checked.
        arquivoLog = testsupport::caminhoTemporario(QStringLiteral("areas.log"));
        SDebug::instancia().iniciaDebug(SDebug::BANCO | SDebug::ARQUIVO, arquivoLog);
    }
    // Qt Test calls this before each test function and again for each data row. The check makes a
    // problem while opening the cache fail here, before the test body, and not look like a fault
    // of the method under test.
    void init()
    {
        cache = std::make_unique<dados>(nullptr);
        QCOMPARE(cache->ultimoErro(), QString());
    }
    void cleanup()
    {
        testsupport::fecharCache(cache);
    }

    // The rows include values with no short binary form, such as 0.1 and 1/3, and
    // 179.99999999999997, the last double below 180, where a lost digit would change the number.
    // Zero is there because its negation is -0.0.
    void coordenadasCom102DecimaisVoltamExatas_data()
    {
        QTest::addColumn<double>("valor");
        QTest::newRow("-23.5505199") << -23.5505199;
        QTest::newRow("-46.633309") << -46.633309;
        QTest::newRow("0.1") << 0.1;
        QTest::newRow("1/3") << 1.0 / 3.0;
        QTest::newRow("179.99999999999997") << 179.99999999999997;
        QTest::newRow("-89.123456789012345") << -89.123456789012345;
        QTest::newRow("0") << 0.0;
    }
    // The route gets (valor, -valor) and the area gets (-valor, valor), so both signs pass through
    // the latitude and longitude columns of both tables.
    void coordenadasCom102DecimaisVoltamExatas()
    {
        QFETCH(double, valor);
        cache->insPontoRota(0, QStringLiteral("P"), 50, valor, -valor);
        cache->insPontoArea(0, -valor, valor);
        const auto rota = cache->getPontosRota();
        const auto area = cache->getPontosArea();
        QCOMPARE(cache->ultimoErro(), QString());
        QCOMPARE(rota.size(), 1);
        QCOMPARE(area.size(), 1);
        QCOMPARE(rota[0].size(), 5);
        QCOMPARE(area[0].size(), 3);
        for (const QString& t : {rota[0][3], rota[0][4], area[0][1], area[0][2]}) {
            // Counts the digits after the point: a text of 106 characters with the point at index
            // 3 gives 106 - 3 - 1 = 102.
            QCOMPARE(t.size() - t.indexOf(QLatin1Char('.')) - 1, 102);
            bool ok = false;
            const double lido = t.toDouble(&ok);
            QVERIFY(ok);
            // The four texts have mixed signs, so the loop compares magnitudes only. The two
            // checks after it cover the sign, using the columns that received valor itself; the
            // sign of a stored -0.0 is left open.
            QCOMPARE(bits(std::abs(lido)), bits(std::abs(valor)));
        }
        QCOMPARE(bits(rota[0][3].toDouble()), bits(valor));
        QCOMPARE(bits(area[0][2].toDouble()), bits(valor));
    }

    void coordenadaMeiaTemZerosAte102Casas()
    {
        cache->insPontoRota(3, QStringLiteral("P"), 10, -23.5, 0.0);
        const auto rota = cache->getPontosRota();
        QCOMPARE(rota.size(), 1);
        // "-23.5" already holds one decimal, so 101 zeros complete the 102.
        QCOMPARE(rota[0][3], QStringLiteral("-23.5") + QString(101, QLatin1Char('0')));
        QCOMPARE(rota[0].mid(0, 3), (QStringList{"3", "P", "10"}));
    }

    void pontosDaRotaEmOrdemDecrescente()
    {
        // The shuffled insertion order matches neither the expected order nor its reverse, so
        // returning rows as they were stored would fail.
        for (quint16 i : {1, 3, 0, 2})
            cache->insPontoRota(i, QString::number(i), 0, 0, 0);
        QStringList indices;
        for (const auto& p : cache->getPontosRota())
            indices << p[0];
        QCOMPARE(indices, (QStringList{"3", "2", "1", "0"}));
        cache->limparPontosRota();
        QVERIFY(cache->getPontosRota().isEmpty());
        QCOMPARE(cache->ultimoErro(), QString());
    }

    // Both ids are above 2147483647, so passing through a signed 32-bit integer anywhere would
    // change them. The negative last field checks the opposite case, a value that must stay
    // signed, and the coordinates are compared bit by bit because a fuzzy match would hide
    // rounding.
    void pontoReferenciaGuardaValoresExatos()
    {
        const dadosPontoReferencia p(4000000000u, 4294967295u, QStringLiteral("Posto d'Água"), QStringLiteral("d"),
                                     -23.5505199, -46.633309, -23.5505200000001, -46.6333090000002,
                                     QStringLiteral("a"), 1, QStringLiteral("l"), -7);
        cache->insPontoReferencia(p);
        const dadosPontoReferencia lido = cache->getPontoReferencia(4000000000u);
        QCOMPARE(cache->ultimoErro(), QString());
        QCOMPARE(lido.getPoreoid(), 4000000000u);
        QCOMPARE(lido.getIdEmbarcado(), 4294967295u);
        QCOMPARE(lido.getNome(), p.getNome());
        QCOMPARE(bits(lido.getLatitude1()), bits(p.getLatitude1()));
        QCOMPARE(bits(lido.getLongitude1()), bits(p.getLongitude1()));
        QCOMPARE(bits(lido.getLatitude2()), bits(p.getLatitude2()));
        QCOMPARE(bits(lido.getLongitude2()), bits(p.getLongitude2()));
        QCOMPARE(lido.getAcao(), QStringLiteral("a"));
        QCOMPARE(lido.getEmbarcado(), quint8(1));
        QCOMPARE(lido.getLogin(), QStringLiteral("l"));
        QCOMPARE(lido.getJaFoiEmbarcado(), -7);
    }

    // An id that is not stored is not an error, and the result depends on the reader. getRota and
    // getArea return a placeholder row that carries the requested id, getLayoutGrupoPonto returns
    // an empty list, and the object readers return a default object whose id is 0, not the
    // requested 5.
    void leitoresDeIdAusenteDaoMarcadores()
    {
        const QStringList rota = cache->getRota(42);
        QCOMPARE(rota, (QStringList{"42", "[excluído]", "0", "0", "0", "[login]"}));
        const QStringList area = cache->getArea(4000000000u);
        QCOMPARE(area, (QStringList{"4000000000", "[excluído]", "0", "[login]"}));
        QVERIFY(cache->getLayoutGrupoPonto(9).isEmpty());

        const dadosPontoReferencia p = cache->getPontoReferencia(5);
        QCOMPARE(p.getPoreoid(), 0u);
        QCOMPARE(p.getNome(), QString());
        QCOMPARE(p.getLatitude1(), 0.0);
        QCOMPARE(p.getEmbarcado(), quint8(0));
        const dadosAreaZpt z = cache->getAreaZpt(5);
        QCOMPARE(z.getId(), 0u);
        QCOMPARE(z.getNome(), QString());
        QCOMPARE(z.getLongitude2(), 0.0);
        QCOMPARE(cache->ultimoErro(), QString());
    }

    // The cache accepts a second row with the same id. getRota then joins the fields of both rows
    // into one flat list, 2 x 6 = 12 items, while getPontoReferencia returns the row inserted
    // first.
    void leitoresDeIdComLinhasRepetidas()
    {
        cache->insRota(42, QStringLiteral("R1"), 500, 2, 7, QStringLiteral("ana"));
        cache->insRota(42, QStringLiteral("R2"), 600, 3, 8, QStringLiteral("bia"));
        cache->insArea(8, QStringLiteral("A"), 4, QStringLiteral("ana"), QStringLiteral("2024-01-02"), 1);
        QCOMPARE(cache->getRota(42), (QStringList{"42", "R1", "500", "2", "7", "ana", "42", "R2", "600", "3", "8", "bia"}));
        QCOMPARE(cache->getArea(8), (QStringList{"8", "A", "4", "ana"}));
        // The header row plus the two routes.
        QCOMPARE(cache->getRotas().size(), 3);
        // The full listing has six columns, while getArea(8) above gives four: it leaves out the
        // change date and the rule.
        QCOMPARE(cache->getAreas().value(1), (QStringList{"8", "A", "4", "ana", "2024-01-02", "1"}));

        cache->insPontoReferencia(ponto(7, QStringLiteral("primeiro"), 0));
        cache->insPontoReferencia(ponto(7, QStringLiteral("segundo"), 0));
        QCOMPARE(cache->getPontoReferencia(7).getNome(), QStringLiteral("primeiro"));
        QCOMPARE(cache->ultimoErro(), QString());
    }

    // upper() folds only a-z, so a name beginning with an accented letter sorts after Z.
    void listasPorNomeOrdenamAsciiSemCaixa()
    {
        // The names go in out of order, so a reader that returned them as inserted would fail.
        // Each name is stored in four tables, and one expected list serves all four readers.
        const QStringList entrada{QStringLiteral("beta"), QStringLiteral("Ágata"), QStringLiteral("Alfa")};
        const QStringList esperado{QStringLiteral("Alfa"), QStringLiteral("beta"), QStringLiteral("Ágata")};
        quint32 id = 1;
        for (const QString& n : entrada) {
            cache->insRota(id, n, 0, 0, 0, QString());
            cache->insArea(id, n, 0, QString(), QString(), 0);
            cache->insPontoReferencia(ponto(id, n, 1));
            cache->insAreaZpt(dadosAreaZpt(id, n, QString(), 0, 0, 0, 0, QString(), QString(), 0));
            ++id;
        }
        // The list is taken by value, so dropping the header does not touch the caller's data.
        // getRotas and getAreas need this; the readers that return objects have no header.
        auto coluna = [](QList<QStringList> linhas, int c) {
            linhas.removeFirst(); // header row
            QStringList r;
            for (const auto& l : linhas)
                r << l.value(c);
            return r;
        };
        QCOMPARE(coluna(cache->getRotas(), 1), esperado);
        QCOMPARE(coluna(cache->getAreas(), 1), esperado);
        QCOMPARE(nomes(cache->getPontosReferencia(false)), esperado);
        QStringList zpt;
        for (const auto& a : cache->getAreasZpt())
            zpt << a.getNome();
        QCOMPARE(zpt, esperado);
        QCOMPARE(cache->getRotas().first(),
                 (QStringList{"rotoid", "rotnome", "rotraio", "rotquantveiculos", "rotquantpontos", "rotlogin"}));
        QCOMPARE(cache->getAreas().first(),
                 (QStringList{"areoid", "arenome", "arequantpontos", "arelogin", "aredt_alteracao", "areregra"}));
    }

    void textosComApostrofoGuardadosSemMudanca()
    {
        // If this text were pasted into a statement, the quote would close the literal and the
        // rest would drop the table rota. Reading the route back below shows both that the table
        // still exists and that the text was kept character by character.
        const QString nome = QStringLiteral("R'); drop table rota; --");
        cache->insRota(1, nome, 0, 0, 0, QStringLiteral("o'neil"));
        cache->insAudioZpt(65535, nome);
        cache->insPontoReferenciaEmbarcadoZpt(65535, nome);
        cache->insLayoutGrupoPonto({4000000000u}, {nome});
        QCOMPARE(cache->ultimoErro(), QString());
        QCOMPARE(cache->getRota(1).value(1), nome);
        QCOMPARE(cache->getRota(1).value(5), QStringLiteral("o'neil"));
        QCOMPARE(cache->getAudioZpt(), (QList<QStringList>{{"65535", nome}}));
        QCOMPARE(cache->getPontosReferenciaEmbarcadosZpt(), (QList<QStringList>{{"65535", nome}}));
        QCOMPARE(cache->getLayoutGrupoPonto(4000000000u), (QStringList{"4000000000", nome}));
    }

    // The three points differ in the embarcado and jaFoi flags. Seis has embarcado 0 and jaFoi 1,
    // so it shows that only the first flag decides what the filtered readers return.
    void pontosEmbarcadosEPorNome()
    {
        cache->insPontoReferencia(ponto(9, QStringLiteral("Nove"), 1, 1));
        cache->insPontoReferencia(ponto(4, QStringLiteral("Quatro"), 1, 0));
        cache->insPontoReferencia(ponto(6, QStringLiteral("Seis"), 0, 1));

        const auto emb = cache->getPontosReferenciaEmb();
        // The header plus ids 4 and 9. They were inserted as 9 then 4, so this reader sorts by id,
        // while getPontosReferencia sorts by name.
        QCOMPARE(emb.size(), 3);
        QCOMPARE(emb[0], (QStringList{"poreoid", "poreid_embarcado", "porenome", "poredescricao", "porelatitude1",
                                      "porelongitude1", "porelatitude2", "porelongitude2", "poreacao",
                                      "poreembarcado", "porelogin", "porejafoiembarcado"}));
        QCOMPARE(emb[1].size(), 12);
        QCOMPARE(emb[1][0], QStringLiteral("4"));
        QCOMPARE(emb[1][1], QStringLiteral("104"));
        // ponto() computes -23.5 - 4 = -27.5. Here the text is short, unlike the 102 decimals of
        // the route and area points.
        QCOMPARE(emb[1][4], QStringLiteral("-27.5"));
        QCOMPARE(emb[1][11], QStringLiteral("0"));
        QCOMPARE(emb[2][0], QStringLiteral("9"));
        QCOMPARE(emb[2][9], QStringLiteral("1"));

        QCOMPARE(nomes(cache->getPontosReferencia(false)),
                 (QStringList{"Nove", "Quatro", "Seis"}));
        QCOMPARE(nomes(cache->getPontosReferencia(true)), (QStringList{"Nove", "Quatro"}));

        cache->remPontoReferencia(6);
        cache->remPontoReferencia(123); // not cached: nothing changes, no message
        QCOMPARE(nomes(cache->getPontosReferencia(false)), (QStringList{"Nove", "Quatro"}));
        cache->limparPontosReferencia();
        // The header row is returned even when the table is empty, so size 1 means no points.
        QCOMPARE(cache->getPontosReferenciaEmb().size(), 1);
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void pontoSoComNomeLidoComZeros()
    {
        cache->insPontoReferencia(dadosPontoReferencia(77, 0, QStringLiteral("Só nome"), QString(), 0, 0, 0, 0,
                                                       QString(), 0, QString(), 0));
        const dadosPontoReferencia p = cache->getPontoReferencia(77);
        QCOMPARE(p.getNome(), QStringLiteral("Só nome"));
        // QString equality treats a null string and an empty one as the same, so this line cannot
        // tell which was stored. The SQL query below can.
        QCOMPARE(p.getDescricao(), QString());
        QCOMPARE(p.getIdEmbarcado(), 0u);
        QCOMPARE(p.getLatitude2(), 0.0);
        QCOMPARE(p.getJaFoiEmbarcado(), 0);
        // Empty texts are stored as empty texts, not NULL.
        QSqlQuery q = sql();
        QVERIFY(q.exec(QStringLiteral("select count(*) from ponto_referencia where poredescricao is null")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }

    void areasZptRegraEIdRemovido()
    {
        // Four different coordinates make swapped constructor arguments visible before the
        // database is involved.
        const dadosAreaZpt modelo(7, "A", "B", 1.0, 2.0, 3.0, 4.0, "L", "D", 1);
        QCOMPARE(modelo.getLatitude1(), 1.0);
        QCOMPARE(modelo.getLongitude2(), 4.0);
        QCOMPARE(modelo.getLogin(), QStringLiteral("L"));
        QCOMPARE(modelo.getDtAlteracao(), QStringLiteral("D"));

        // Ids 5, 7 and 9 get the rules 1, 0 and 2, which covers true, false and a value that is
        // neither 0 nor 1.
        for (quint32 id : {5u, 7u, 9u})
            cache->insAreaZpt(dadosAreaZpt(id, QString::number(id), "d", -1.5, -2.5, -3.5, -4.5, "l", "dt",
                                           id == 7 ? 0 : (id == 9 ? 2 : 1)));
        QCOMPARE(cache->getAreaZpt(5).getRegra(), quint8(1));
        QCOMPARE(cache->getAreaZpt(7).getRegra(), quint8(0));
        QCOMPARE(cache->getAreaZpt(9).getRegra(), quint8(1)); // any set byte is stored as a true flag
        const dadosAreaZpt a = cache->getAreaZpt(5);
        QCOMPARE(a.getDescricao(), QStringLiteral("d"));
        QCOMPARE(a.getLatitude1(), -1.5);
        QCOMPARE(a.getLongitude1(), -2.5);
        QCOMPARE(a.getLatitude2(), -3.5);
        QCOMPARE(a.getLongitude2(), -4.5);
        QCOMPARE(a.getLogin(), QStringLiteral("l"));
        QCOMPARE(a.getDtAlteracao(), QStringLiteral("dt"));

        cache->remAreaZpt(7);
        QStringList ids;
        for (const auto& z : cache->getAreasZpt())
            ids << QString::number(z.getId());
        QCOMPARE(ids, (QStringList{"5", "9"}));
        QCOMPARE(cache->ultimoErro(), QString());
    }

    // Both tables are filled out of order and must come back by ascending id. These readers add no
    // header row, so after clearing the lists are truly empty, unlike getRotas().
    void audioEPontosZptPorId()
    {
        cache->insAudioZpt(30, "c");
        cache->insAudioZpt(65535, "max");
        cache->insAudioZpt(2, "a");
        QCOMPARE(cache->getAudioZpt(), (QList<QStringList>{{"2", "a"}, {"30", "c"}, {"65535", "max"}}));
        cache->insPontoReferenciaEmbarcadoZpt(8, "oito");
        cache->insPontoReferenciaEmbarcadoZpt(1, "um");
        QCOMPARE(cache->getPontosReferenciaEmbarcadosZpt(), (QList<QStringList>{{"1", "um"}, {"8", "oito"}}));
        cache->limparAudioZpt();
        cache->limparPontosReferenciaEmbarcadosZpt();
        QVERIFY(cache->getAudioZpt().isEmpty());
        QVERIFY(cache->getPontosReferenciaEmbarcadosZpt().isEmpty());
        QCOMPARE(cache->ultimoErro(), QString());
    }

    // Neither the ids (9, 4) nor the names (B, A) are ascending, so the result can match only if
    // the order of the lists is kept. Two empty lists are a valid call that adds nothing and
    // reports nothing.
    void layoutGrupoPontoNaOrdemDaLista()
    {
        cache->insLayoutGrupoPonto({9, 4}, {"B", "A"});
        cache->insLayoutGrupoPonto({}, {});
        QCOMPARE(cache->ultimoErro(), QString());
        QCOMPARE(cache->getLayoutGrupoPonto(), (QList<QStringList>{{"9", "B"}, {"4", "A"}}));
        QCOMPARE(cache->getLayoutGrupoPonto(4), (QStringList{"4", "A"}));
        cache->limparLayoutGrupoPonto();
        QVERIFY(cache->getLayoutGrupoPonto().isEmpty());
    }

    // Ids and names are paired by position, so lists of different length have no valid meaning.
    // The rows cover a surplus on each side and an empty name list.
    void layoutGrupoPontoListasDesiguaisRecusadas_data()
    {
        QTest::addColumn<QList<quint32>>("ids");
        QTest::addColumn<QStringList>("nomes");
        QTest::newRow("mais ids") << QList<quint32>{1, 2, 3} << QStringList{"a", "b"};
        QTest::newRow("mais nomes") << QList<quint32>{1} << QStringList{"a", "b"};
        QTest::newRow("sem nomes") << QList<quint32>{1} << QStringList{};
    }
    void layoutGrupoPontoListasDesiguaisRecusadas()
    {
        QFETCH(QList<quint32>, ids);
        // This local list hides the helper function nomes() for the rest of the test.
        QFETCH(QStringList, nomes);
        cache->insLayoutGrupoPonto(ids, nomes);
        const QString erro = cache->ultimoErro();
        QVERIFY2(erro.startsWith(QStringLiteral("Erro ao inserir dados na tabela layout_grupo_ponto.\nDetalhes: ")),
                 qPrintable(erro));
        // The message must give both lengths, for instance 3 and 2 for the first row.
        QVERIFY(erro.contains(QString::number(ids.size())) && erro.contains(QString::number(nomes.size())));
        // The call is refused as a whole: not even the pairs that do match, such as 1 with "a",
        // are stored.
        QCOMPARE(contar(QStringLiteral("layout_grupo_ponto")), 0);
    }

    // Each insert is checked, not only the last statement run.
    void layoutGrupoPontoFalhaDeInsercaoRelatada()
    {
        // Without the table both inserts below would fail, which lets the test see whether the
        // second one was still tried.
        exec(QStringLiteral("drop table layout_grupo_ponto"));
        cache->insLayoutGrupoPonto({1, 2}, {"a", "b"});
        const QString erro = cache->ultimoErro();
        QVERIFY2(erro.startsWith(QStringLiteral("Erro ao inserir dados na tabela layout_grupo_ponto.\nDetalhes: ")),
                 qPrintable(erro));
        QVERIFY(erro.contains(QStringLiteral("no such table")));
        // Reported once: the list stops at the first failed insert.
        QCOMPARE(erro.count(QStringLiteral("Erro ao inserir")), 1);
    }

    // Clearing a table that is already empty counts as success, just like clearing a filled one.
    // The sizes of 1 further down are the header rows alone.
    void limpezasEsvaziamSemMensagem()
    {
        cache->insRota(1, "r", 0, 0, 0, "");
        cache->insArea(1, "a", 0, "", "", 0);
        cache->insPontoArea(1, 0, 0);
        cache->limparRotas();
        cache->limparAreas();
        cache->limparPontosArea();
        cache->limparAreasZpt();  // already empty
        cache->limparAreasCircular();
        QCOMPARE(cache->ultimoErro(), QString());
        QCOMPARE(cache->getRotas().size(), 1);
        QCOMPARE(cache->getAreas().size(), 1);
        QCOMPARE(contar(QStringLiteral("pontos_area")), 0);
    }

    // With its table missing, a reader still returns its usual empty shape: header only,
    // placeholder row, default object or empty list. A caller can therefore tell a failed read
    // from missing data only by asking ultimoErro().
    void falhaDeLeituraDaResultadoVazioEMensagem()
    {
        for (const char* t : {"rota", "area", "pontos_rota", "ponto_referencia", "audioZpt"})
            exec(QStringLiteral("drop table ") + QLatin1String(t));

        QCOMPARE(cache->getRotas().size(), 1);
        QCOMPARE(cache->getRota(3), (QStringList{"3", "[excluído]", "0", "0", "0", "[login]"}));
        QCOMPARE(cache->getAreas().size(), 1);
        QVERIFY(cache->getPontosRota().isEmpty());
        QCOMPARE(cache->getPontosReferenciaEmb().size(), 1);
        QCOMPARE(cache->getPontoReferencia(3).getPoreoid(), 0u);
        QVERIFY(cache->getAudioZpt().isEmpty());
        // Messages from the calls above pile up in one text, and reading it empties it. That is
        // why it is read once into a variable, and why the next read can be expected to start with
        // a new message.
        const QString erro = cache->ultimoErro();
        for (const char* m : {"Erro ao obter dados da tabela rota.\nDetalhes: no such table: rota",
                              "Erro ao obter dados da tabela area.\nDetalhes: no such table: area",
                              "Erro ao obter dados da tabela pontos_rota.\nDetalhes: ",
                              "Erro ao obter dados da tabela ponto_referencia.\nDetalhes: ",
                              "Erro ao obter dados da tabela audioZpt.\nDetalhes: "})
            QVERIFY2(erro.contains(QString::fromUtf8(m)), m);

        // The order matters for the checks below: the message of the first call must open the
        // text, and that of the second only has to appear in it.
        cache->limparAudioZpt();
        cache->remPontoReferencia(1);
        const QString erro2 = cache->ultimoErro();
        QVERIFY(erro2.startsWith(QStringLiteral("Erro ao limpar a tabela audioZpt.\nDetalhes: ")));
        QVERIFY(erro2.contains(QStringLiteral("Não foi possível excluir a ponto_referencia.\nDetalhes: ")));

        QFile log(arquivoLog);
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The fragments searched for are plain ASCII, so decoding as Latin-1 finds them even if
        // accented letters elsewhere are stored in another encoding.
        const QString texto = QString::fromLatin1(log.readAll());
        QVERIFY(texto.contains(QStringLiteral("dados::getRotas")));
        // Failed reads and failed clears are logged in different layouts, " erro=" here and "|
        // erro = " in the next line, so each check needs its exact spacing.
        QVERIFY(texto.contains(QStringLiteral(" erro=Erro ao obter dados da tabela rota.")));
        QVERIFY(texto.contains(QStringLiteral("| erro = Erro ao limpar a tabela audioZpt.")));
    }
};

// Generates a main() that runs the tests without a GUI application, so no display is needed. The
// moc include after it is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_dados_areas)
#include "tst_dados_areas.moc"
