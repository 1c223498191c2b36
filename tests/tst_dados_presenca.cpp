/*
 * Tests the yes/no questions that the cache answers about its veiculo table, first method by
 * method and then through the bit mask of presencasVeiculos. A table of names and member pointers
 * drives the calls, so a result is a list of names in table order, and a name's place in it is
 * also its bit number in the mask. Vehicles are inserted through the cache's own connection before
 * the questions are asked. The last test drops the table and expects false answers together with
 * an error text.
 */
#include "dados.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include "testsupport.h"

#include <QtTest>

#include <memory>

namespace {

using Teste = bool (dados::*)();

const QList<QPair<QString, Teste>>& testes()
{
    // The order is part of the test: entry i must match bit i of presencasVeiculos, and the
    // expected names of the data rows must follow it too, because QCOMPARE on lists compares place
    // by place.
    static const QList<QPair<QString, Teste>> lista = {
        {QStringLiteral("isKRX"), &dados::isKRX},
        {QStringLiteral("isKRX600"), &dados::isKRX600},
        {QStringLiteral("isKRX550"), &dados::isKRX550},
        {QStringLiteral("isKRX700"), &dados::isKRX700},
        {QStringLiteral("isLMUCarga"), &dados::isLMUCarga},
        {QStringLiteral("isVNP830"), &dados::isVNP830},
        {QStringLiteral("isYRQGSM"), &dados::isYRQGSM},
        {QStringLiteral("isMotos"), &dados::isMotos},
        {QStringLiteral("isPlonvatra"), &dados::isPlonvatra},
        {QStringLiteral("isXordel"), &dados::isXordel},
        {QStringLiteral("isQuenzilLight"), &dados::isQuenzilLight},
        {QStringLiteral("isMoviraDadevorizeri"), &dados::isMoviraDadevorizeri},
        {QStringLiteral("temTecladoPRV8"), &dados::temTecladoPRV8},
    };
    return lista;
}

// Holds only the columns the questions depend on; inserir supplies the id. The rows are
// brace-initialised, so the order of the fields matters.
struct Veiculo
{
    int modelo;
    int classe;
    int serial0;
    int serial1;
};

} // namespace

// Lets a QList<Veiculo> travel through addColumn and QFETCH. It specialises a Qt template, so it
// has to stay outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Veiculo>)

class tst_dados_presenca : public QObject
{
    Q_OBJECT

    std::unique_ptr<dados> cache;

    QSqlDatabase bd() const { return QSqlDatabase::database(cache->nomeConexao()); }

    void inserir(const QList<Veiculo>& veiculos)
    {
        // Prepared once and run per vehicle; after exec, addBindValue starts again at the first
        // placeholder. A failing QVERIFY leaves only this helper, so the calling test still runs
        // on, already marked as failed.
        QSqlQuery q(bd());
        QVERIFY(q.prepare(QStringLiteral("insert into veiculo (veioid, veiEquipModelo, veiEquipClasse, "
                                         "veiserial0, veiserial1) values (?, ?, ?, ?, ?)")));
        int id = 1;
        for (const Veiculo& v : veiculos) {
            q.addBindValue(id++);
            q.addBindValue(v.modelo);
            q.addBindValue(v.classe);
            q.addBindValue(v.serial0);
            q.addBindValue(v.serial1);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
    }

    // Names of the tests that answer true.
    QStringList verdadeiros()
    {
        QStringList nomes;
        for (const auto& t : testes())
            if ((cache.get()->*t.second)())
                nomes << t.first;
        return nomes;
    }

private slots:
    // Qt Test calls init and cleanup around each data row as well, so a row starts with a newly
    // built cache.
    void init() { cache = std::make_unique<dados>(nullptr); }
    void cleanup()
    {
        testsupport::fecharCache(cache);
    }

    void tabelaVaziaTudoFalso()
    {
        QCOMPARE(cache->ultimoErro(), QString());
        QCOMPARE(verdadeiros(), QStringList());
        // An empty table is a valid answer, not a failure, so the questions must leave no text
        // behind.
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void presencaPorVeiculos_data()
    {
        QTest::addColumn<QList<Veiculo>>("veiculos");
        QTest::addColumn<QStringList>("esperados");

        const auto um = [](int modelo, int classe, int s0 = 0, int s1 = 0) {
            return QList<Veiculo>{{modelo, classe, s0, s1}};
        };
        // Splits at spaces; the names must be written in the order of testes().
        const auto nomes = [](const char* lista) {
            return QString::fromLatin1(lista).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        };

        // Model 3 with class 40 belongs to no line: the neutral vehicle of the other rows.
        QTest::newRow("modelo 3 classe 40: nenhum") << um(3, 40) << QStringList();
        // Class 40 stays fixed in the model rows, so the model alone explains the answer.
        QTest::newRow("modelo 0") << um(0, 40) << nomes("isKRX");
        QTest::newRow("modelo 1 classe 106") << um(1, 106) << nomes("isKRX600 isPlonvatra");
        QTest::newRow("modelo 8") << um(8, 40) << nomes("isKRX550");
        QTest::newRow("modelo 13") << um(13, 40) << nomes("isKRX700");
        QTest::newRow("modelo 15") << um(15, 40) << nomes("isLMUCarga");
        QTest::newRow("modelo 18") << um(18, 40) << nomes("isLMUCarga");
        QTest::newRow("modelo 22") << um(22, 40) << nomes("isVNP830");
        QTest::newRow("modelo 87") << um(87, 40) << nomes("isVNP830");
        QTest::newRow("modelo 3 classe 41") << um(3, 41) << nomes("isYRQGSM");
        QTest::newRow("modelo 6 classe 47") << um(6, 47) << nomes("isYRQGSM");
        QTest::newRow("modelo 3 classe 34: duas linhas") << um(3, 34) << nomes("isYRQGSM isPlonvatra");
        // Same class as the row above but model 2: isPlonvatra stays and isYRQGSM goes, so the
        // latter needs the model as well as the class.
        QTest::newRow("modelo 2 classe 34: sem YRQ") << um(2, 34) << nomes("isPlonvatra");
        QTest::newRow("modelo 2 classe 41: sem YRQ") << um(2, 41) << QStringList();
        QTest::newRow("classe 103") << um(3, 103) << nomes("isMotos");
        QTest::newRow("classe 172") << um(3, 172) << nomes("isXordel");
        QTest::newRow("classe 173") << um(3, 173) << nomes("isXordel");
        QTest::newRow("classe 107") << um(3, 107) << nomes("isQuenzilLight");
        QTest::newRow("classe 108") << um(3, 108) << nomes("isQuenzilLight");
        QTest::newRow("classe 116") << um(3, 116) << nomes("isMoviraDadevorizeri");
        QTest::newRow("classe 117") << um(3, 117) << nomes("isMoviraDadevorizeri");
        // 203 counts in either serial column; 235 and 238 do not.
        QTest::newRow("PRV8 na serial 0") << um(3, 40, 203, 0) << nomes("temTecladoPRV8");
        QTest::newRow("PRV8 so na serial 1") << um(3, 40, 0, 203) << nomes("temTecladoPRV8");
        QTest::newRow("outro periferico") << um(3, 40, 235, 238) << QStringList();
        // Model and class in different rows do not make a YRQ vehicle.
        QTest::newRow("modelo e classe em veiculos diferentes")
            << QList<Veiculo>{{3, 40, 0, 0}, {2, 41, 0, 0}} << QStringList();
        // Vehicle 2 gives isKRX700 and vehicle 3 gives the other two names. The neutral first and
        // last vehicles show that no single end of the table decides.
        QTest::newRow("frota mista")
            << QList<Veiculo>{{3, 40, 0, 0}, {13, 40, 0, 0}, {3, 116, 0, 203}, {3, 40, 0, 0}}
            << nomes("isKRX700 isMoviraDadevorizeri temTecladoPRV8");
    }

    void presencaPorVeiculos()
    {
        QFETCH(QList<Veiculo>, veiculos);
        QFETCH(QStringList, esperados);
        inserir(veiculos);
        QCOMPARE(verdadeiros(), esperados);
        QCOMPARE(cache->ultimoErro(), QString());
        // The one-pass answer agrees with the tests one by one (the list is in the bits' order).
        const quint32 bits = cache->presencasVeiculos();
        // For the mixed fleet, positions 3, 11 and 12 are set: 8 + 2048 + 4096 = 6152.
        QStringList pelosBits;
        for (int i = 0; i < testes().size(); ++i)
            if (bits & (1u << i))
                pelosBits << testes().at(i).first;
        QCOMPARE(pelosBits, esperados);
        // Fails when a presence is added to the class without an entry in testes().
        QCOMPARE(testes().size(), int(dados::NumPresencas));
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void falhaDaConsultaRespondeFalsoERelata()
    {
        // Model 0 and serial 203 would give true answers, so a false one can only come from the
        // failed query.
        inserir({{0, 106, 203, 0}});
        QSqlQuery q(bd());
        QVERIFY(q.exec(QStringLiteral("drop table veiculo")));

        const QString msg = QStringLiteral("Erro ao obter dados da tabela veiculo.\nDetalhes: ");
        for (const auto& t : testes()) {
            QVERIFY2(!(cache.get()->*t.second)(), qPrintable(t.first));
            const QString erro = cache->ultimoErro();
            QVERIFY2(erro.startsWith(msg), qPrintable(t.first + QLatin1String(": ") + erro));
            QVERIFY2(erro.size() > msg.size(), qPrintable(erro)); // the driver's text follows
        }
        // A failed read gives the same 0 as an empty fleet; only the error text tells them apart.
        QCOMPARE(cache->presencasVeiculos(), 0u);
        QVERIFY(cache->ultimoErro().startsWith(msg));
    }
};

QTEST_GUILESS_MAIN(tst_dados_presenca)
#include "tst_dados_presenca.moc"
