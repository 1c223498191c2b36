// Alerts, alert-vehicle links and occurrences in the cache.
#include "dados.h"
#include "dadosevento.h"
#include "dadosocorrencia.h"
#include "regiaoidioma.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include "testsupport.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString kFormato = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Builds an occurrence from the fields the tests vary; the event and action texts are fixed and
// the macro text stays null. The defaults give an unviewed occurrence of kind 100, which is
// outside the kinds 1, 3 and 5 that the macro tests count, so a test about macros has to pass the
// kind itself.
dadosOcorrencia ocorrencia(quint64 id, quint32 veioid, const QString& conf, const QString& dtVisualizado = QString(),
                           const QString& login = QString(), quint32 tipo = 100,
                           const QString& dtOcorrencia = QStringLiteral("2020-06-15 10:00:00"))
{
    // The constructor takes the login before the viewing date, the reverse of this helper's own
    // parameters. Both are strings, so the compiler would accept them swapped.
    return dadosOcorrencia(id, veioid, conf, QStringLiteral("evento"), QStringLiteral("acao"), dtOcorrencia, login,
                           dtVisualizado, tipo, QString());
}

// Reduces result rows to their first column so that a test can compare which rows came back and in
// what order. A row without cells gives a null string through value(0). The header row of
// getEventos is not dropped here; the caller cuts it off with mid(1).
QStringList ids(const QList<QStringList>& linhas)
{
    QStringList lista;
    for (const QStringList& l : linhas)
        lista.append(l.value(0));
    return lista;
}

} // namespace

// Each test fills a new cache through its writers or through raw SQL on the same connection, then
// compares what the readers return or what the tables hold. Expected results are either written
// out by hand in data rows or, for the two grouping tests, computed from the stored rows with a
// plain SQL query. Nearly every test also checks ultimoErro, because a call that fails reports it
// there and otherwise returns an ordinary empty or default value.
class TstDadosEventos : public QObject
{
    Q_OBJECT

private:
    // Replaced by init and closed by cleanup around every data row, so no test sees rows left by
    // another. The sql helper needs it alive, since it asks it for the connection name.
    std::unique_ptr<dados> m_cache;

    // Runs one statement on the cache's own connection, with bound values.
    QList<QVariantList> sql(const QString& texto, const QVariantList& valores = {})
    {
        QList<QVariantList> linhas;
        // The connection is looked up by the name the cache gives, so rows inserted or tables
        // dropped here are the very ones the cache works on.
        QSqlQuery q(QSqlDatabase::database(m_cache->nomeConexao()));
        // A statement that cannot be prepared or executed only prints a warning and returns an
        // empty list. Reading a count as value(0).value(0).toInt() then gives 0, so the warning is
        // what tells a failed count from a real zero.
        if (!q.prepare(texto)) {
            qWarning("%s", qPrintable(q.lastError().text()));
            return linhas;
        }
        // Values are bound by position, so their order must follow the question marks in the text.
        for (const QVariant& v : valores)
            q.addBindValue(v);
        if (!q.exec()) {
            qWarning("%s", qPrintable(q.lastError().text()));
            return linhas;
        }
        // Statements without a result set, such as INSERT or DROP, skip this loop and return an
        // empty list, just like a query that finds nothing.
        while (q.next()) {
            QVariantList linha;
            for (int i = 0; i < q.record().count(); ++i)
                linha.append(q.value(i));
            linhas.append(linha);
        }
        return linhas;
    }

    // The summary as the general grouping query gives it, each value read as the cache reads a
    // column (texts from their UTF-8 bytes), and a text viewed when none of its occurrences under
    // any kind is unviewed: the reference for the cache's own grouping.
    QList<dados::LinhaResumo> resumoDeReferencia()
    {
        QList<dados::LinhaResumo> lista;
        // Takes SQLite's own type name, the raw bytes and the value of one column. Texts and blobs
        // are decoded from the bytes rather than from the driver's string, so that malformed UTF-8
        // goes through QString::fromUtf8 and a blob x'41' reads as "A".
        const auto comoCache = [](const QVariant& tipo, const QVariant& bytes, const QVariant& valor) {
            const QString t = tipo.toString();
            if (t == QLatin1String("null"))
                return QString();
            if (t == QLatin1String("integer"))
                return QString::number(valor.toLongLong());
            // Goes through QVariant so that a real keeps its short form; 1.5 becomes "1.5".
            if (t == QLatin1String("real"))
                return QVariant(valor.toDouble()).toString();
            return QString::fromUtf8(bytes.toByteArray());
        };
        // Keyed by the decoded text, not by the stored bytes. Two groups that SQLite keeps apart
        // but that decode to the same string therefore share one entry, and an unviewed occurrence
        // in either makes both unviewed.
        QHash<QString, bool> naoVistos;
        // Columns 0 to 2 describe the text, 3 is the count, 4 to 6 describe the kind and 7 counts
        // the unviewed occurrences, where NULL and the empty string both mean unviewed.
        // COUNT(ocooid) skips NULL ids, so such a row can create a group or make it unviewed
        // without raising its count.
        for (const QVariantList& l :
             sql(QStringLiteral("SELECT typeof(ocoeventoconf), CAST(ocoeventoconf AS BLOB), ocoeventoconf, "
                                "COUNT(ocooid) AS quantidade, typeof(ocoeveoid), CAST(ocoeveoid AS BLOB), ocoeveoid, "
                                "SUM(ocodt_visualizado IS NULL OR ocodt_visualizado = '') FROM ocorrencia "
                                "GROUP BY ocoeventoconf, ocoeveoid ORDER BY quantidade DESC"))) {
            dados::LinhaResumo linha{comoCache(l[0], l[1], l[2]), l[3].toString(), comoCache(l[4], l[5], l[6]), true};
            if (l[7].toLongLong() > 0)
                naoVistos.insert(linha.configuracao, true);
            lista.append(linha);
        }
        // The flag needs a second pass because a text can appear under several kinds, and the
        // group holding the unviewed occurrence may come after one already added to the list.
        for (dados::LinhaResumo& linha : lista)
            linha.visualizada = !naoVistos.contains(linha.configuracao);
        return lista;
    }

    // Stored occurrences as "id:login:date", in id order.
    QStringList ocorrenciasGravadas()
    {
        // Reads the table directly rather than through the cache's readers, so writers are checked
        // on their own. NULL and empty texts look the same here. Ids come back as SQLite's signed
        // integers, so an id of 2^63 or more is printed as a negative number and sorts first.
        QStringList lista;
        for (const QVariantList& l : sql(QStringLiteral("SELECT ocooid, ocologinvisualizador, ocodt_visualizado "
                                                        "FROM ocorrencia ORDER BY ocooid")))
            lista.append(QStringLiteral("%1:%2:%3").arg(l[0].toString(), l[1].toString(), l[2].toString()));
        return lista;
    }

    // Occurrences shared by the update and removal tests. Vehicle 10, configuration "X": 40 and 50 not
    // viewed, 45 viewed by ana, 51 newer. Then the same texts on another vehicle and near-equal texts.
    void semearGrupo()
    {
        // 40 and 50 are the unviewed pair that an action on 50 must reach together; they are not
        // adjacent, so the already viewed 45 lies between them.
        m_cache->insOcorrencia(ocorrencia(40, 10, QStringLiteral("X")));
        m_cache->insOcorrencia(ocorrencia(45, 10, QStringLiteral("X"), QStringLiteral("2020-01-01 08:00:00"),
                                          QStringLiteral("ana")));
        m_cache->insOcorrencia(ocorrencia(50, 10, QStringLiteral("X")));
        // Same vehicle and text as 50 but a higher id, so it shows that group actions stop at the
        // id they are given.
        m_cache->insOcorrencia(ocorrencia(51, 10, QStringLiteral("X")));
        m_cache->insOcorrencia(ocorrencia(30, 11, QStringLiteral("X")));
        // A different case here and a trailing space in the next row: both must count as other
        // configurations, so a comparison that ignores case or trims would change the results of
        // the tests.
        m_cache->insOcorrencia(ocorrencia(20, 10, QStringLiteral("x")));
        m_cache->insOcorrencia(ocorrencia(21, 10, QStringLiteral("X ")));
        m_cache->insOcorrencia(ocorrencia(22, 10, QStringLiteral("Y")));
        // Vehicle 0 is what an id that is not stored resolves to, since the default record carries
        // vehicle 0. This row makes that fallback visible in the cases that use id 999.
        m_cache->insOcorrencia(ocorrencia(5, 0, QStringLiteral("X")));
        // By default a failing check returns only from this helper. The failure is recorded, but
        // the test that called it carries on.
        QCOMPARE(m_cache->ultimoErro(), QString());
    }

    // Clients and vehicles for the family filter: (id, client, plate, model, class), NULL where absent.
    void semearVeiculos()
    {
        // The three names tell sort orders apart. By bytes the order would be Bruno, ana, Ágata;
        // ignoring ASCII case it is ana, Bruno, Ágata, which is what the first family's case
        // expects.
        const QString cli = QStringLiteral("INSERT INTO cliente (clioid, clinome) VALUES (?, ?)");
        sql(cli, {1, QStringLiteral("Bruno")});
        sql(cli, {2, QStringLiteral("ana")});
        sql(cli, {3, QStringLiteral("Ágata")});
        // An invalid QVariant is bound as NULL, which is how a missing model or class gets into
        // the table.
        const QVariant nulo;
        // Many rows differ from a neighbour in one value only, which shows what decides the
        // filter. Vehicles 10 and 11 share model 1 and class 5, but 10 names client 99, which does
        // not exist, and so appears in no result. Vehicle 13 also has model 1, but its class 108
        // keeps it out. Changing a row means checking its effect on every family in the filter's
        // data.
        const QList<QVariantList> veiculos = {
            {1, 1, "B01", 0, 5},        {2, 1, "B02", 0, 24},     {3, 1, "B03", 2, 5},
            {4, 1, "B04", 13, 116},     {5, 1, "B05", 13, 107},   {6, 1, "B06", 3, 34},
            {7, 1, "B07", 10, nulo},    {8, 1, "B08", nulo, 103}, {9, 1, "B09", nulo, 34},
            {10, 99, "B10", 1, 5},      {11, 1, "B11", 1, 5},     {12, 1, "B12", 5, 5},
            {13, 1, "B13", 1, 108},     {14, 1, "B14", 4, 5},     {15, 1, "B15", nulo, nulo},
            {16, 1, "B16", 0, nulo},    {17, 2, "A17", 0, 6},     {18, 3, "C18", 0, 7},
            {19, 1, "A19", 0, 8},       {20, 1, "B20", 22, 5},    {21, 1, "B21", 15, 117},
            {22, 1, "B22", 12, 41},     {23, 1, "B23", 18, 108},
        };
        for (const QVariantList& v : veiculos)
            sql(QStringLiteral("INSERT INTO veiculo (veioid, veiclioid, veiplaca, veiEquipModelo, veiEquipClasse) "
                               "VALUES (?, ?, ?, ?, ?)"),
                v);
        // The sql helper only warns when an insert fails, so the count makes sure that all the
        // rows arrived before a filter result is judged.
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM veiculo")).value(0).value(0).toInt(), veiculos.size());
    }

private slots:
    void init()
    {
        // The region object is shared by the whole process and one test switches it to Manaus.
        // Setting it before each test keeps that change from reaching the next one.
        RegiaoIdioma::instancia()->setFusoHorario(QStringLiteral("America/Sao_Paulo"));
        m_cache = std::make_unique<dados>(nullptr);
        // Reading the message also clears it, which discards anything left by construction.
        // Without this, a later comparison with an empty message could fail for a reason unrelated
        // to the test.
        m_cache->ultimoErro();
    }

    // Qt Test runs this after every test function and data row, including those that failed.
    void cleanup()
    {
        testsupport::fecharCache(m_cache);
    }

    void tabelasCriadasComAsColunasEmOrdem_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QStringList>("colunas");
        QTest::newRow("evento") << "evento"
                                << QStringList{"eveoid", "eveevento", "eveacao", "evelogin", "evetpequipamento",
                                               "evetimezone"};
        QTest::newRow("evento_veiculo") << "evento_veiculo" << QStringList{"evveveoid", "evvveioid"};
        QTest::newRow("ocorrencia") << "ocorrencia"
                                    << QStringList{"ocooid", "ocoveioid", "ocoeventoconf", "ocoevento", "ocoacao",
                                                   "ocodt_ocorrencia", "ocologinvisualizador", "ocodt_visualizado",
                                                   "ocoeveoid", "ocotextomacro"};
    }

    void tabelasCriadasComAsColunasEmOrdem()
    {
        QFETCH(QString, tabela);
        QFETCH(QStringList, colunas);
        QStringList obtidas;
        for (const QVariantList& l : sql(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tabela}))
            obtidas.append(l[0].toString());
        QCOMPARE(obtidas, colunas);
    }

    // ---- alerts ----

    void insEventoSubstituiOMesmoId()
    {
        m_cache->insEvento(dadosEvento(7, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("l1"), 1,
                                       QStringLiteral("America/Sao_Paulo")));
        // Changes every field except the id, so a field left out of the replacement would still
        // show its old value below. The quotes and the percent sign would upset a statement put
        // together by pasting or by QString::arg.
        m_cache->insEvento(dadosEvento(7, QStringLiteral("c 'x' 100%"), QStringLiteral("d"), QStringLiteral("l2"), 4,
                                       QStringLiteral("America/Manaus")));
        QCOMPARE(m_cache->ultimoErro(), QString());
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM evento")).value(0).value(0).toInt(), 1);
        const dadosEvento e = m_cache->getEvento(7);
        QCOMPARE(e.getEveoid(), 7u);
        QCOMPARE(e.getEvento(), QStringLiteral("c 'x' 100%"));
        QCOMPARE(e.getAcao(), QStringLiteral("d"));
        QCOMPARE(e.getLogin(), QStringLiteral("l2"));
        QCOMPARE(e.getTpEquipamento(), quint8(4));
        QCOMPARE(e.getTimezone(), QStringLiteral("America/Manaus"));

        // Id 0 cannot be told from "not stored": every call inserts.
        m_cache->insEvento(dadosEvento(0, QStringLiteral("z"), QString(), QString(), 1, QString()));
        m_cache->insEvento(dadosEvento(0, QStringLiteral("z"), QString(), QString(), 1, QString()));
        // The unknown-alert default also has id 0, so a lookup for id 0 gives the same answer
        // whether or not a row exists. That is why two inserts leave two rows here, where id 7
        // above kept one.
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM evento WHERE eveoid = 0")).value(0).value(0).toInt(), 2);
        // Empty texts are stored as empty, never NULL.
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM evento WHERE eveacao IS NULL")).value(0).value(0).toInt(),
                 0);
    }

    // An alert that is not stored is no error: the caller gets a default record and has to
    // recognise it by its id of 0.
    void getEventoDesconhecidoDevolveOPadrao()
    {
        const dadosEvento e = m_cache->getEvento(123);
        QCOMPARE(e.getEveoid(), 0u);
        QCOMPARE(e.getEvento(), QString());
        QCOMPARE(e.getTpEquipamento(), quint8(0));
        QCOMPARE(m_cache->ultimoErro(), QString());
    }

    void getEventosPorFamilia_data()
    {
        QTest::addColumn<int>("familia");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("0") << 0 << QStringList{};
        QTest::newRow("1") << 1 << QStringList{"11", "1"};
        // Families 2 and 6 are read as one list, and the rows come with the highest id first
        // whichever of the two they belong to: 62 is of family 2 and 60 of family 6.
        QTest::newRow("2 with 6") << 2 << QStringList{"62", "60", "6", "2"};
        QTest::newRow("6 with 2") << 6 << QStringList{"62", "60", "6", "2"};
        // No alert of family 3 is inserted, so only the header may come back; the alert with a
        // NULL family must not fill the gap.
        QTest::newRow("3") << 3 << QStringList{};
        QTest::newRow("4") << 4 << QStringList{"4"};
        QTest::newRow("10") << 10 << QStringList{"10"};
    }

    void getEventosPorFamilia()
    {
        QFETCH(int, familia);
        QFETCH(QStringList, esperados);
        // Each alert uses its family number as its id, which makes the expected lists readable:
        // alert 4 is the one of family 4.
        for (quint8 f : {1, 2, 4, 6, 7, 8, 9, 10})
            m_cache->insEvento(dadosEvento(f, QStringLiteral("cond"), QStringLiteral("acao"), QStringLiteral("login"),
                                           f, QStringLiteral("America/Sao_Paulo")));
        m_cache->insEvento(dadosEvento(11, QString(), QString(), QString(), 1, QString()));
        m_cache->insEvento(dadosEvento(60, QString(), QString(), QString(), 6, QString()));
        m_cache->insEvento(dadosEvento(62, QString(), QString(), QString(), 2, QString()));
        // A NULL family matches no family.
        sql(QStringLiteral("INSERT INTO evento (eveoid, evetpequipamento) VALUES (99, NULL)"));

        const QList<QStringList> linhas = m_cache->getEventos(familia);
        QCOMPARE(m_cache->ultimoErro(), QString());
        // The first row holds the column names and is present in every result, so data starts at
        // index 1. The family column is not among them.
        QCOMPARE(linhas.value(0), (QStringList{"eveoid", "eveevento", "eveacao", "evelogin", "evetimezone"}));
        QCOMPARE(ids(linhas.mid(1)), esperados);
        if (familia == 4)
            QCOMPARE(linhas.value(1),
                     (QStringList{"4", "cond", "acao", "login", "America/Sao_Paulo"}));
        // Compares the complete results, header and texts included, so the two families must give
        // the same list and not merely the same ids.
        if (familia == 2)
            QCOMPARE(m_cache->getEventos(6), linhas);
    }

    // With no alerts stored the header is still returned, so a caller cannot use isEmpty to find
    // out whether there are alerts.
    void getEventosTabelaVaziaSoCabecalho()
    {
        QCOMPARE(m_cache->getEventos(1).size(), 1);
    }

    void remocoesDeEventosELigacoes()
    {
        for (quint8 f : {1, 2, 4, 6, 7, 8, 9, 10})
            m_cache->insEvento(dadosEvento(f, QString(), QString(), QString(), f, QString()));
        // A second alert of family 2 with an id unlike its family number, so deleting by id 2
        // instead of by family would leave it behind.
        m_cache->insEvento(dadosEvento(20, QString(), QString(), QString(), 2, QString()));
        m_cache->insEvento_veiculo(2, 100);
        // Repeats the link just made; the second insert must add nothing.
        m_cache->insEvento_veiculo(2, 100);
        m_cache->insEvento_veiculo(2, 90);
        m_cache->insEvento_veiculo(4, 100);
        m_cache->insEvento_veiculo(7, 70);
        // A link is stored once.
        QCOMPARE(m_cache->getEvento_veiculo(2), (QStringList{"100", "90"}));

        // Only family 2 goes; links stay.
        m_cache->remEventoTodos();
        QCOMPARE(m_cache->getEventos(2).size(), 2); // header and family 6
        QCOMPARE(m_cache->getEventos(2).value(1).value(0), QStringLiteral("6"));
        // One row besides the header means that the family's single alert survived the removal of
        // family 2.
        for (int f : {1, 4, 7, 8, 9, 10})
            QCOMPARE(m_cache->getEventos(f).size(), 2);
        // Alert 2 itself is gone by now, yet its links to vehicles 100 and 90 remain. The family
        // cleanup further down relies on such leftover links.
        QCOMPARE(m_cache->getEvento_veiculo(2).size(), 2);

        // A deleted alert takes its links along.
        m_cache->remEvento(4);
        QCOMPARE(m_cache->getEvento(4).getEveoid(), 0u);
        QCOMPARE(m_cache->getEvento_veiculo(4), QStringList());

        // A family's association list clears its links and those of alerts no longer cached
        // (alert 2 went with family 2 above), not another family's.
        m_cache->insEvento_veiculo(1, 10);
        m_cache->remEvento_veiculo_Familia(1);
        QCOMPARE(m_cache->getEvento_veiculo(1), QStringList());
        QCOMPARE(m_cache->getEvento_veiculo(2), QStringList());
        // Alert 7 is still cached and of another family, so its link is neither in the cleared
        // family nor a leftover.
        QCOMPARE(m_cache->getEvento_veiculo(7), QStringList{"70"});
        // Alert 2 is no longer cached, but a link to it can be stored all the same; links do not
        // require their alert to exist.
        m_cache->insEvento_veiculo(2, 100);
        m_cache->remEvento_veiculo(2);
        QCOMPARE(m_cache->getEvento_veiculo(2), QStringList());
        m_cache->remEvento_veiculo_Todos();
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM evento_veiculo")).value(0).value(0).toInt(), 0);
        QCOMPARE(m_cache->ultimoErro(), QString());
    }

    // Alert 500 is linked to vehicle 4 (given twice, kept once), 1, 2 (outside every filter) and 10 (client missing).
    void filtroDeVeiculosPorFamilia_data()
    {
        // The column fora lists vehicles that pass the family's filter and are not linked to the
        // alert, and dentro those that pass and are linked. A linked vehicle that fails the filter
        // is in neither: vehicle 2 has model 0 but class 24, so it is missing even from family 1.
        QTest::addColumn<int>("familia");
        QTest::addColumn<QStringList>("fora");
        QTest::addColumn<QStringList>("dentro");
        QTest::newRow("0: none") << 0 << QStringList{} << QStringList{};
        // Vehicles 1, 17, 18 and 19 pass with model 0. Vehicle 1 is linked and moves to the other
        // list; the rest are sorted by client name, 17 for ana, 19 for Bruno and 18 for Ágata.
        // Vehicle 16 also has model 0 but a NULL class, and is left out.
        QTest::newRow("1: model 0, ana < Bruno < Ágata") << 1 << QStringList{"17", "19", "18"} << QStringList{"1"};
        // Only vehicle 11 gets in through model 1. Vehicles 4, 20 and 21 have models 13, 22 and 15
        // and come in through the list, which family 6 shares.
        QTest::newRow("2: model 1 or list") << 2 << QStringList{"11", "20", "21"} << QStringList{"4"};
        QTest::newRow("3: model 2") << 3 << QStringList{"3"} << QStringList{};
        QTest::newRow("4") << 4 << QStringList{"6", "22"} << QStringList{};
        QTest::newRow("5: model 4") << 5 << QStringList{"14"} << QStringList{};
        QTest::newRow("6: model 5 or list") << 6 << QStringList{"12", "20", "21"} << QStringList{"4"};
        // Vehicle 8 has a NULL model and class 103, so it can pass only if the model is not looked
        // at. Vehicle 9 plays the same part for family 8.
        QTest::newRow("7: class only") << 7 << QStringList{"8"} << QStringList{};
        QTest::newRow("8: class only") << 8 << QStringList{"6", "9"} << QStringList{};
        QTest::newRow("9") << 9 << QStringList{"5", "23"} << QStringList{};
        // Vehicle 7 has model 10 and a NULL class and still passes, unlike vehicle 16 in family 1,
        // so the model alone is enough here.
        QTest::newRow("10: or model 10") << 10 << QStringList{"7", "21"} << QStringList{"4"};
        QTest::newRow("11: NULL class fails") << 11 << QStringList{} << QStringList{};
    }

    void filtroDeVeiculosPorFamilia()
    {
        QFETCH(int, familia);
        QFETCH(QStringList, fora);
        QFETCH(QStringList, dentro);
        semearVeiculos();
        // Vehicle 4 is given twice but must appear once in the results. No alert 500 is stored, so
        // the lists depend on the links and vehicles only.
        for (quint32 v : {4u, 4u, 1u, 2u, 10u})
            m_cache->insEvento_veiculo(500, v);
        // Links vehicle 11 to another alert. It must still be listed as outside alert 500 for
        // family 2, which shows that only the alert asked for decides the split.
        m_cache->insEvento_veiculo(501, 11);

        const QList<QStringList> linhasFora = m_cache->getEventoVeiculosFora(500, quint8(familia));
        QCOMPARE(ids(linhasFora), fora);
        QCOMPARE(ids(m_cache->getEventoVeiculosDentro(500, quint8(familia))), dentro);
        QCOMPARE(m_cache->ultimoErro(), QString());
        // Fixes the column order as vehicle id, client name and plate; the other comparisons look
        // only at the id.
        if (familia == 1)
            QCOMPARE(linhasFora.value(0), (QStringList{"17", "ana", "A17"}));
    }

    // ---- occurrences: writers ----

    void insOcorrenciaGuardaTudoComoVeio()
    {
        // This is 2^64 - 16, which fits SQLite's signed 64-bit integer only as -16. Reading it
        // back unchanged needs the same conversion in both directions. The vehicle and kind
        // numbers used with it exceed 2147483647, the limit of a signed 32-bit integer.
        const quint64 grande = Q_UINT64_C(0xFFFFFFFFFFFFFFF0);
        const dadosOcorrencia o(grande, 4000000000u, QStringLiteral("conf 'a' 50%"), QStringLiteral("ev"),
                                QStringLiteral("ac"), QStringLiteral("2020-06-15 10:00:00"), QString(), QString(),
                                4000000001u, QStringLiteral("macro"));
        m_cache->insOcorrencia(o);
        QCOMPARE(m_cache->ultimoErro(), QString());
        const dadosOcorrencia lida = m_cache->getOcorrencia(grande);
        QCOMPARE(lida.getOcooid(), grande);
        QCOMPARE(lida.getVeioid(), 4000000000u);
        QCOMPARE(lida.getEventoConf(), QStringLiteral("conf 'a' 50%"));
        QCOMPARE(lida.getEvento(), QStringLiteral("ev"));
        QCOMPARE(lida.getAcao(), QStringLiteral("ac"));
        QCOMPARE(lida.getDtOcorrencia(), QStringLiteral("2020-06-15 10:00:00"));
        QCOMPARE(lida.getLoginVisualizador(), QString());
        QCOMPARE(lida.getDtVisualizado(), QString());
        QCOMPARE(lida.getEveoid(), 4000000001u);
        QCOMPARE(lida.getTextoMacro(), QStringLiteral("macro"));
        // Stored as an integer, not a lossy real; empty texts are not NULL.
        QCOMPARE(sql(QStringLiteral("SELECT typeof(ocooid), ocodt_visualizado IS NULL FROM ocorrencia")).value(0),
                 (QVariantList{QStringLiteral("integer"), 0}));

        // As with alerts, an occurrence that is not stored gives a default record with id 0 and
        // vehicle 0 and sets no error.
        const dadosOcorrencia nenhuma = m_cache->getOcorrencia(1);
        QCOMPARE(nenhuma.getOcooid(), quint64(0));
        QCOMPARE(nenhuma.getVeioid(), 0u);
        QCOMPARE(nenhuma.getEventoConf(), QString());
        QCOMPARE(m_cache->ultimoErro(), QString());
    }

    void atuOcorrencia_data()
    {
        QTest::addColumn<quint64>("id");
        QTest::addColumn<char>("status");
        QTest::addColumn<QStringList>("esperado");
        const QString d = QStringLiteral("2021-01-01 00:00:00");
        // Appended to an id, this is the whole expected line of an occurrence marked by this test:
        // "40" becomes "40:bia:2021-01-01 00:00:00".
        const QString v = QStringLiteral(":bia:") + d;
        // id:login:date in id order: 5 (vehicle 0), 20 x, 21 "X ", 22 Y, 30 other vehicle, 40, 45, 50, 51.
        QTest::newRow("V marks the group up to the id")
            << quint64(50) << 'V'
            << QStringList{"5::", "20::", "21::", "22::", "30::", "40" + v, "45:ana:2020-01-01 08:00:00", "50" + v,
                           "51::"};
        // With status I, occurrence 40 stays unviewed although it is older and of the same vehicle
        // and text, so the id alone decides.
        QTest::newRow("I marks the id only")
            << quint64(50) << 'I'
            << QStringList{"5::", "20::", "21::", "22::", "30::", "40::", "45:ana:2020-01-01 08:00:00", "50" + v,
                           "51::"};
        QTest::newRow("lower-case v is not V")
            << quint64(50) << 'v'
            << QStringList{"5::", "20::", "21::", "22::", "30::", "40::", "45:ana:2020-01-01 08:00:00", "50" + v,
                           "51::"};
        // The call names occurrence 45 itself, which ana has already viewed. Nothing changes, so a
        // repeated marking does not overwrite the first login and date.
        QTest::newRow("viewed one keeps its first viewer")
            << quint64(45) << 'I'
            << QStringList{"5::", "20::", "21::", "22::", "30::", "40::", "45:ana:2020-01-01 08:00:00", "50::",
                           "51::"};
        // Id 999 is not stored, so its vehicle reads as 0. The marking then covers vehicle 0, text
        // X and ids up to 999, and only occurrence 5 fits.
        QTest::newRow("unknown id touches no real vehicle")
            << quint64(999) << 'V'
            << QStringList{"5" + v, "20::", "21::", "22::", "30::", "40::", "45:ana:2020-01-01 08:00:00", "50::",
                           "51::"};
    }

    void atuOcorrencia()
    {
        QFETCH(quint64, id);
        QFETCH(char, status);
        QFETCH(QStringList, esperado);
        semearGrupo();
        // The caller passes the id and the text but no vehicle; the vehicle is taken from the
        // stored occurrence. For id 50 that is vehicle 10, and V then reaches the unviewed rows 40
        // and 50, leaving 45 to ana, 51 as newer, and 20, 21, 22 and 30 as other groups.
        m_cache->atuOcorrencia(id, QStringLiteral("X"), QStringLiteral("bia"), QStringLiteral("2021-01-01 00:00:00"),
                               status);
        QCOMPARE(m_cache->ultimoErro(), QString());
        QCOMPARE(ocorrenciasGravadas(), esperado);
    }

    void remOcorrencia_data()
    {
        QTest::addColumn<quint64>("id");
        QTest::addColumn<char>("status");
        QTest::addColumn<QStringList>("restantes");
        // Unlike marking, concluding ignores whether an occurrence was viewed: 40, 45 and 50 all
        // go, and 51 stays because its id is higher.
        QTest::newRow("C concludes the id and older ones of the group")
            << quint64(50) << 'C' << QStringList{"5", "20", "21", "22", "30", "51"};
        QTest::newRow("O concludes the id only")
            << quint64(50) << 'O' << QStringList{"5", "20", "21", "22", "30", "40", "45", "51"};
        // The same fallback to vehicle 0 as in marking, so occurrence 5 is the only one deleted.
        QTest::newRow("unknown id: vehicle 0 only")
            << quint64(999) << 'C' << QStringList{"20", "21", "22", "30", "40", "45", "50", "51"};
    }

    void remOcorrencia()
    {
        QFETCH(quint64, id);
        QFETCH(char, status);
        QFETCH(QStringList, restantes);
        semearGrupo();
        m_cache->remOcorrencia(id, QStringLiteral("X"), status);
        QCOMPARE(m_cache->ultimoErro(), QString());
        QStringList obtidos;
        // The date has colons of its own, so the id is taken as the part before the first one.
        for (const QString& s : ocorrenciasGravadas())
            obtidos.append(s.section(QLatin1Char(':'), 0, 0));
        QCOMPARE(obtidos, restantes);
    }

    void remOcorrenciasComandoExpiradoApagaOTipoDoVeiculo()
    {
        m_cache->insOcorrencia(ocorrencia(40, 10, QStringLiteral("X"), QString(), QString(), 7));
        m_cache->insOcorrencia(ocorrencia(60, 10, QStringLiteral("Z"), QStringLiteral("2020-01-01 00:00:00"),
                                          QStringLiteral("ana"), 7));
        m_cache->insOcorrencia(ocorrencia(41, 10, QStringLiteral("X"), QString(), QString(), 8));
        m_cache->insOcorrencia(ocorrencia(42, 11, QStringLiteral("X"), QString(), QString(), 7));
        m_cache->remOcorrenciasComandoExpirado(999); // not stored: nothing of a real vehicle
        QCOMPARE(ocorrenciasGravadas().size(), 4);
        // Only the id is passed; vehicle 10 and kind 7 come from its stored row. Occurrence 60
        // goes too, although its text differs, its id is higher and it was viewed, while 41 has
        // another kind and 42 another vehicle.
        m_cache->remOcorrenciasComandoExpirado(40);
        QCOMPARE(m_cache->ultimoErro(), QString());
        QCOMPARE(ocorrenciasGravadas(), (QStringList{"41::", "42::"}));
    }

    void remOcorrenciaVeiculoELimpar()
    {
        semearGrupo();
        // Text, kind and viewing state play no part: all seven occurrences of vehicle 10 go, and
        // only vehicles 0 and 11 keep theirs.
        m_cache->remOcorrenciaVeiculo(10);
        QCOMPARE(ocorrenciasGravadas(), (QStringList{"5::", "30::"}));
        m_cache->limparOcorrencias();
        QCOMPARE(ocorrenciasGravadas(), QStringList());
        QCOMPARE(m_cache->ultimoErro(), QString());
    }

    // ---- occurrences: queries ----

    void getOcorrenciasOrdemEFusoDoUsuario()
    {
        m_cache->insOcorrencia(ocorrencia(7, 3, QStringLiteral("B")));
        m_cache->insOcorrencia(dadosOcorrencia(9, 3, QStringLiteral("A"), QString(), QString(),
                                               QStringLiteral("2020-06-15 10:00:00"), QStringLiteral("ana"),
                                               QStringLiteral("2020-06-15 11:30:00"), 1, QStringLiteral("m")));
        m_cache->insOcorrencia(ocorrencia(8, 3, QStringLiteral("B")));
        // Belongs to another vehicle and must not show up in the list for vehicle 3.
        m_cache->insOcorrencia(ocorrencia(6, 4, QStringLiteral("A")));

        // Manaus is UTC-4 all year; São Paulo was UTC-3 on that date.
        RegiaoIdioma::instancia()->setFusoHorario(QStringLiteral("America/Manaus"));
        const QList<dadosOcorrencia> lista = m_cache->getOcorrencias(3);
        QCOMPARE(m_cache->ultimoErro(), QString());
        QCOMPARE(lista.size(), 3);
        // The highest id comes first, 9, 8, 7, although 7 was inserted first and 8 last of the
        // three.
        QCOMPARE(lista[0].getOcooid(), quint64(9));
        QCOMPARE(lista[1].getOcooid(), quint64(8));
        QCOMPARE(lista[2].getOcooid(), quint64(7));
        // Stored times are taken as São Paulo time. 10:00 at UTC-3 is 13:00 UTC and so 09:00 in
        // Manaus; the viewing time of 11:30 becomes 10:30 in the same way.
        QCOMPARE(lista[0].getDtOcorrencia(), QStringLiteral("2020-06-15 09:00:00"));
        QCOMPARE(lista[0].getDtVisualizado(), QStringLiteral("2020-06-15 10:30:00"));
        QCOMPARE(lista[0].getLoginVisualizador(), QStringLiteral("ana"));
        QCOMPARE(lista[0].getTextoMacro(), QStringLiteral("m"));
        QCOMPARE(lista[1].getDtOcorrencia(), QStringLiteral("2020-06-15 09:00:00"));
        // An empty viewing date must come through the conversion still empty, because an empty
        // date is what marks an occurrence as unviewed.
        QCOMPARE(lista[1].getDtVisualizado(), QString());

        // The single-record readers keep the stored server time.
        QCOMPARE(m_cache->getOcorrencia(9).getDtOcorrencia(), QStringLiteral("2020-06-15 10:00:00"));
        QCOMPARE(m_cache->getOcorrencia(8).getDtVisualizado(), QString());
        // The macro found is occurrence 9, the only one of vehicle 3 whose kind, 1, counts as a
        // macro; 7 and 8 have the default kind 100.
        QCOMPARE(m_cache->getUltimaMacro(3).getDtOcorrencia(), QStringLiteral("2020-06-15 10:00:00"));
    }

    void getUltimaMacro()
    {
        m_cache->insOcorrencia(ocorrencia(1, 3, QStringLiteral("A"), QString(), QString(), 1,
                                          QStringLiteral("2020-06-15 10:00:00")));
        // The expected answer for vehicle 3. Its date is later than that of occurrences 1 and 3,
        // and occurrence 3 has the higher id, so it is the date that decides and not the id.
        m_cache->insOcorrencia(ocorrencia(2, 3, QStringLiteral("A"), QString(), QString(), 5,
                                          QStringLiteral("2020-06-16 10:00:00")));
        m_cache->insOcorrencia(ocorrencia(3, 3, QStringLiteral("A"), QString(), QString(), 3,
                                          QStringLiteral("2020-06-14 10:00:00")));
        // Has the latest date of vehicle 3 but kind 2, which is not a macro kind, so it must be
        // passed over.
        m_cache->insOcorrencia(ocorrencia(4, 3, QStringLiteral("A"), QString(), QString(), 2,
                                          QStringLiteral("2020-06-20 10:00:00")));
        m_cache->insOcorrencia(ocorrencia(5, 4, QStringLiteral("A"), QString(), QString(), 2,
                                          QStringLiteral("2020-06-20 10:00:00")));
        QCOMPARE(m_cache->getUltimaMacro(3).getOcooid(), quint64(2));
        // Vehicle 4 has only an occurrence of kind 2, so there is no macro to return and the
        // default record comes back.
        QCOMPARE(m_cache->getUltimaMacro(4).getOcooid(), quint64(0));
        QCOMPARE(m_cache->ultimoErro(), QString());
    }

    void resumosEVisualizacao()
    {
        // Without occurrences the summary is truly empty; unlike getEventos, it has no header row.
        QCOMPARE(m_cache->getOcorrenciasResumo(), QList<QStringList>());
        // Viewed means that no unviewed occurrence of the text exists, so a text that is not
        // stored at all counts as viewed.
        QVERIFY(m_cache->isOcorrenciaVisualizada(QStringLiteral("A")));

        const QString visto = QStringLiteral("2020-01-01 00:00:00");
        // The ids 3, 8 and 5 are inserted with the largest in the middle, so taking the first or
        // last stored row in place of the highest id would give a different answer below.
        m_cache->insOcorrencia(ocorrencia(3, 7, QStringLiteral("A"), QString(), QString(), 100));
        m_cache->insOcorrencia(ocorrencia(8, 7, QStringLiteral("A"), QString(), QString(), 100));
        m_cache->insOcorrencia(ocorrencia(5, 7, QStringLiteral("A"), QString(), QString(), 100));
        m_cache->insOcorrencia(ocorrencia(9, 7, QStringLiteral("A"), visto, QStringLiteral("ana"), 100));
        m_cache->insOcorrencia(ocorrencia(4, 2, QStringLiteral("A"), visto, QStringLiteral("ana"), 200));
        m_cache->insOcorrencia(ocorrencia(6, 2, QStringLiteral("A"), visto, QStringLiteral("ana"), 100));
        m_cache->insOcorrencia(ocorrencia(7, 2, QStringLiteral("B"), visto, QStringLiteral("ana"), 100));

        // One text under two kinds gives two rows, the larger group first.
        const QList<QStringList> resumo = m_cache->getOcorrenciasResumo();
        QCOMPARE(resumo.size(), 3);
        // The count runs over all vehicles: occurrences 3, 8, 5 and 9 of vehicle 7 and 6 of
        // vehicle 2 make 5. Occurrence 4 has the same text but kind 200 and forms a row of its
        // own.
        QCOMPARE(resumo[0], (QStringList{"A", "5", "100"}));
        // Equal counts come in no fixed order.
        QVERIFY(resumo.contains(QStringList{"A", "1", "200"}));
        QVERIFY(resumo.contains(QStringList{"B", "1", "100"}));

        // The unviewed occurrences 3, 5 and 8 collapse into one row of id, kind and text, carrying
        // their highest id. Occurrence 9 is higher still but viewed, so it does not supply the id.
        QCOMPARE(m_cache->getOcorrenciasNaoVisualizadas(7), (QList<QStringList>{{"8", "100", "A"}}));
        QCOMPARE(m_cache->getOcorrenciasNaoVisualizadas(2), QList<QStringList>());

        // Each vehicle is listed once, in ascending order, whether or not its occurrences were
        // viewed; vehicle 2 is there although ana has seen all of its rows.
        QCOMPARE(m_cache->getOcorrenciasResumoFiltro(QStringLiteral("A")), (QList<uint32_t>{2, 7}));
        QCOMPARE(m_cache->getOcorrenciasResumoFiltro(QStringLiteral("a")), QList<uint32_t>());

        QVERIFY(!m_cache->isOcorrenciaVisualizada(QStringLiteral("A")));
        QVERIFY(m_cache->isOcorrenciaVisualizada(QStringLiteral("B")));
        QVERIFY(m_cache->isOcorrenciaVisualizada(QStringLiteral("a")));
        QCOMPARE(m_cache->ultimoErro(), QString());
    }

    // The summary keeps the general grouping's lines and order (equal counts by the text's bytes,
    // then by kind) for any content: usual rows, and rows whose values are of other kinds or whose
    // texts are not plain UTF-8.
    void resumoComoAgrupamentoGeral_data()
    {
        // Each entry is pasted into an INSERT and gives, in this order, the id, the text, the kind
        // and the viewing date.
        QTest::addColumn<QStringList>("extras");
        QTest::newRow("usual") << QStringList();
        // Rows without an id add nothing to a group's count, yet with an empty date they still
        // make the text unviewed.
        QTest::newRow("no id") << QStringList{"NULL, 'A', 100, ''", "NULL, 'Z', 7, ''"};
        QTest::newRow("null text") << QStringList{"1, NULL, 100, ''", "2, NULL, 100, 'x'"};
        // The blob x'41' holds the byte of "A" but is not equal to the text 'A' in SQLite, so it
        // forms its own group while reading as the same string.
        QTest::newRow("blob text") << QStringList{"1, x'41', 100, ''"};
        QTest::newRow("null kind") << QStringList{"1, 'A', NULL, ''"};
        QTest::newRow("text kind") << QStringList{"1, 'A', 'z', ''", "2, 'A', '', ''"};
        QTest::newRow("real kind") << QStringList{"1, 'A', 1.5, ''"};
        // Each text is an "A" followed by a UTF-8 lead byte with no continuation, so the bytes
        // cannot be decoded as they stand.
        QTest::newRow("invalid utf-8") << QStringList{"1, CAST(x'41C3' AS TEXT), 100, ''",
                                                      "2, CAST(x'41C4' AS TEXT), 100, '2020-01-01 00:00:00'",
                                                      "3, CAST(x'41C4' AS TEXT), 100, '2020-01-01 00:00:00'"};
        // Texts whose bytes differ but read the same: viewed apart, unviewed together.
        QTest::newRow("byte order mark") << QStringList{"1, CAST(x'EFBBBF41' AS TEXT), 100, '2020-01-01 00:00:00'"};
        // Encoded surrogates are not valid UTF-8, and both texts read the same once decoded. The
        // first is viewed and the second is not, so both summary lines are expected as unviewed.
        QTest::newRow("surrogate") << QStringList{"1, CAST(x'EDA080' AS TEXT), 100, '2020-01-01 00:00:00'",
                                                  "2, CAST(x'EDA081' AS TEXT), 100, ''"};
    }
    void resumoComoAgrupamentoGeral()
    {
        QFETCH(QStringList, extras);
        // Ties everywhere: texts that sort differently as UTF-16 and as bytes (U+E000 and U+1F600),
        // a text and its prefix, texts alike in their first 8 bytes, the empty text, several kinds
        // per text, viewed and unviewed ones.
        const QStringList textos{QStringLiteral("A"), QStringLiteral("AB"), QString(""), QStringLiteral("\u00e9"),
                                 QStringLiteral("\ue000"), QStringLiteral("\U0001F600"), QStringLiteral("b"),
                                 QStringLiteral("12 E 1 516 I 08:00"), QStringLiteral("12 E 1 516 I 07:00"),
                                 QStringLiteral("12 E 1 5"), QStringLiteral("a^b"), QStringLiteral("Z")};
        // Includes 0 and 4294967295, the two ends of the unsigned 32-bit range. With the twelve
        // texts there are at most 48 groups for 300 occurrences, so equal counts are bound to
        // occur.
        const quint32 tipos[] = {100, 7, 4294967295u, 0};
        // A fixed start value makes the drawn sequence the same on every run, so a failure can be
        // repeated.
        quint32 semente = 7;
        // Returns a number from 0 to n - 1. The multiplication wraps at 2^32 by design, and the
        // shift drops the low bits, which repeat soonest in such a generator. From 7 the state
        // becomes 3429651764, shifted 13397077, and modulo 3 that is 1, so the first occurrence is
        // unviewed.
        auto sorteio = [&semente](quint32 n) {
            semente = semente * 1103515245u + 12345u;
            return (semente >> 8) % n;
        };
        // Ids start at 10, which keeps them apart from the small ids of the rows inserted by SQL
        // afterwards.
        for (int i = 0; i < 300; ++i) {
            const QString visto = sorteio(3) == 0 ? QStringLiteral("2020-01-01 00:00:00") : QString();
            m_cache->insOcorrencia(ocorrencia(quint64(i + 10), 1, textos[int(sorteio(quint32(textos.size())))],
                                              visto, QString(), tipos[sorteio(4)]));
        }
        // The kinds 2^40 and -3 do not fit the unsigned 32-bit parameter of the helper, so they
        // have to be written with SQL.
        for (qint64 tipo : {qint64(1) << 40, qint64(-3)})
            sql(QStringLiteral("INSERT INTO ocorrencia (ocooid, ocoeventoconf, ocoeveoid, ocodt_visualizado) "
                               "VALUES (5, 'A', ?, NULL)"),
                {tipo});
        // The values are pasted in as SQL text because they contain NULL, blob literals and CAST
        // expressions, whose storage types are the point of the case.
        for (const QString& valores : extras)
            sql(QStringLiteral("INSERT INTO ocorrencia (ocooid, ocoeventoconf, ocoeveoid, ocodt_visualizado) VALUES (")
                + valores + QLatin1Char(')'));

        // The expected summary is computed from the rows actually stored, so it follows any change
        // to the texts, kinds or extra rows without being rewritten.
        const QList<dados::LinhaResumo> esperado = resumoDeReferencia();
        const QList<dados::LinhaResumo> obtido = m_cache->getResumoOcorrencias();
        QCOMPARE(m_cache->ultimoErro(), QString());
        // Guards against a comparison that proves little: if the reference query failed, its list
        // would be empty.
        QVERIFY(esperado.size() > 30);
        // Turns each line into one string, for example "A|5|100|0" with the viewed flag last as 1
        // or 0, so that a mismatch is printed readably. The list order is kept, since the order of
        // the groups is part of what is compared.
        auto comoTexto = [](const QList<dados::LinhaResumo>& l) {
            QStringList linhas;
            for (const dados::LinhaResumo& r : l)
                linhas << QStringLiteral("%1|%2|%3|%4").arg(r.configuracao, r.quantidade, r.tipo).arg(r.visualizada);
            return linhas;
        };
        QCOMPARE(comoTexto(obtido), comoTexto(esperado));
    }

    // Every vehicle's latest macro as the general window query gives it: the latest date as SQLite
    // orders texts, the first stored among equal dates; rows the cache's own read does not take
    // (extras) leave the answer the same.
    void ultimasMacrosComoConsultaGeral_data()
    {
        // Each entry gives, in this order, the id, the vehicle, the text, the kind and the
        // occurrence date.
        QTest::addColumn<QStringList>("extras");
        QTest::newRow("usual") << QStringList();
        // Both rows have macro kinds and a date later than the generated ones, so they become the
        // latest of vehicles 2 and 3. The result must then keep a NULL text distinct from an empty
        // one.
        QTest::newRow("null and empty text") << QStringList{"1, 2, NULL, 3, '2031-01-01'", "2, 3, '', 5, '2031-01-01'"};
        // SQLite sorts NULL below every other value, so in descending order this row comes after
        // any dated macro of vehicle 2.
        QTest::newRow("null date") << QStringList{"1, 2, 'N', 1, NULL"};
        // SQLite sorts blobs above all texts, so this row counts as the latest of vehicle 3
        // although its single byte looks small.
        QTest::newRow("blob date") << QStringList{"1, 3, 'N', 1, x'30'"};
        // A vehicle stored as the text 'v' converts to the number 0, so the reference files it
        // under vehicle 0.
        QTest::newRow("text vehicle") << QStringList{"1, 'v', 'N', 1, '2031-01-01'"};
        QTest::newRow("null vehicle") << QStringList{"1, NULL, 'N', 1, '2031-01-01'"};
        // 4294967299 is 2^32 + 3 and becomes 3 when cut to 32 bits. SQL sees two vehicles but the
        // result has one key for both, and the one read last stays.
        QTest::newRow("vehicle past 32 bits") << QStringList{"1, 4294967299, 'N', 3, '2000-01-01'"};
        QTest::newRow("blob text") << QStringList{"1, 2, x'41', 5, '2031-01-01'"};
    }
    void ultimasMacrosComoConsultaGeral()
    {
        QFETCH(QStringList, extras);
        // Dates that tie, a date and its prefix, dates alike in their first bytes; macro kinds and
        // others (the others never count).
        const QStringList datas{QStringLiteral("2020-06-15 10:00:00"), QStringLiteral("2020-06-15 10:00"),
                                QStringLiteral("2020-06-15 10:00:01"), QStringLiteral("2020-06-15 09:59:59"),
                                QString(""), QStringLiteral("2021-01-01 00:00:00"), QStringLiteral("é")};
        // The first three are the macro kinds, the others must be ignored. The draws below use 6
        // for these kinds and 7 for the dates, so the numbers must change together with the lists.
        const quint32 tipos[] = {1, 3, 5, 2, 100, 0};
        quint32 semente = 11;
        auto sorteio = [&semente](quint32 n) {
            semente = semente * 1103515245u + 12345u;
            return (semente >> 8) % n;
        };
        // Vehicles are drawn from 1 to 40, about ten occurrences for each. The running number in
        // the text makes every row recognisable, so the result shows which of several equally
        // dated rows was chosen.
        for (int i = 0; i < 400; ++i)
            m_cache->insOcorrencia(ocorrencia(quint64(i + 10), 1 + sorteio(40), QStringLiteral("macro %1").arg(i),
                                              QString(), QString(), tipos[sorteio(6)], datas[int(sorteio(7))]));
        for (const QString& valores : extras)
            sql(QStringLiteral("INSERT INTO ocorrencia (ocooid, ocoveioid, ocoeventoconf, ocoeveoid, ocodt_ocorrencia) "
                               "VALUES (")
                + valores + QLatin1Char(')'));

        // The reference, each value read as the cache reads a column.
        QHash<quint32, QString> referencia;
        // Numbers the macros of each vehicle from the latest date down and keeps number 1. The
        // rowid settles equal dates in favour of the row stored first; without it the winner of a
        // tie would be undefined.
        for (const QVariantList& l : sql(QStringLiteral(
                 "SELECT ocoveioid, typeof(ocoeventoconf), CAST(ocoeventoconf AS BLOB) FROM (SELECT ocoveioid, "
                 "ocoeventoconf, ROW_NUMBER() OVER (PARTITION BY ocoveioid ORDER BY ocodt_ocorrencia DESC, rowid) "
                 "AS ordem FROM ocorrencia WHERE ocoeveoid IN (1, 3, 5)) WHERE ordem = 1")))
        {
            const QByteArray bytes = l[2].toByteArray();
            // An empty byte array is turned into an empty but non-null string explicitly, since
            // fromUtf8 of a null array would give a null string and make an empty text look like a
            // NULL one.
            referencia.insert(quint32(l[0].toLongLong()), l[1].toString() == QLatin1String("null") ? QString()
                                                          : bytes.isEmpty() ? QString::fromLatin1("", 0)
                                                                            : QString::fromUtf8(bytes));
        }
        // QHash has no dependable order, so the lines are sorted before comparison. Null texts are
        // written as "(null)" because a plain string comparison treats null and empty as equal.
        auto comoTexto = [](const QHash<quint32, QString>& h) {
            QStringList linhas;
            for (auto it = h.cbegin(); it != h.cend(); ++it)
                linhas << QStringLiteral("%1|%2").arg(it.key()).arg(it->isNull() ? QStringLiteral("(null)") : *it);
            linhas.sort();
            return linhas;
        };
        const QStringList esperado = comoTexto(referencia);
        const QStringList obtido = comoTexto(m_cache->getUltimasMacros());
        QCOMPARE(m_cache->ultimoErro(), QString());
        // As in the summary test, this fails when the reference query gave few rows or none. At
        // most 40 vehicles are drawn, so more than 30 means that most of them have a macro.
        QVERIFY(esperado.size() > 30);
        QCOMPARE(obtido, esperado);
    }

    // Ids of 2^63 and above compare and sort as the unsigned numbers they are.
    void idsAcimaDe2a63SemSinal()
    {
        // This is 9223372036854775813, stored by SQLite as -9223372036854775803. A plain signed
        // comparison would place it below 5 and turn every expectation of this test around.
        const quint64 grande = (quint64(1) << 63) + 5;
        m_cache->insOcorrencia(ocorrencia(grande, 7, QStringLiteral("A")));
        m_cache->insOcorrencia(ocorrencia(5, 7, QStringLiteral("A")));
        const QList<dadosOcorrencia> lista = m_cache->getOcorrencias(7);
        QCOMPARE(lista.size(), 2);
        QCOMPARE(lista[0].getOcooid(), grande);
        QCOMPARE(lista[1].getOcooid(), quint64(5));
        // The two unviewed occurrences form one group, and the larger unsigned id must represent
        // it; a signed maximum would choose 5.
        QCOMPARE(m_cache->getOcorrenciasNaoVisualizadas(7),
                 (QList<QStringList>{{QString::number(grande), "100", "A"}}));

        // Viewed up to 5: the larger id stays not viewed; up to 2^63+5: both are.
        m_cache->atuOcorrencia(5, QStringLiteral("A"), QStringLiteral("bia"), QStringLiteral("2021-01-01 00:00:00"), 'V');
        QVERIFY(m_cache->getOcorrencia(grande).getDtVisualizado().isEmpty());
        QCOMPARE(m_cache->getOcorrencia(5).getLoginVisualizador(), QStringLiteral("bia"));
        // A small unviewed id added before marking up to the large one. Compared as signed
        // numbers, 6 would lie above the limit and stay unviewed.
        m_cache->insOcorrencia(ocorrencia(6, 7, QStringLiteral("A")));
        m_cache->atuOcorrencia(grande, QStringLiteral("A"), QStringLiteral("ana"), QStringLiteral("2021-01-02 00:00:00"),
                               'V');
        QCOMPARE(m_cache->getOcorrencia(grande).getLoginVisualizador(), QStringLiteral("ana"));
        QCOMPARE(m_cache->getOcorrencia(6).getLoginVisualizador(), QStringLiteral("ana"));

        // Concluded up to 6: the larger id stays; up to 2^63+5: every one goes.
        m_cache->remOcorrencia(6, QStringLiteral("A"), 'C');
        // The helper prints the stored signed value, so the expected id is converted to qint64
        // too. Occurrences 5 and 6 are gone, while the large one is still there with ana's
        // marking.
        QCOMPARE(ocorrenciasGravadas(), QStringList{QString::number(qint64(grande)) + ":ana:2021-01-02 00:00:00"});
        m_cache->insOcorrencia(ocorrencia(1, 7, QStringLiteral("A")));
        m_cache->remOcorrencia(grande, QStringLiteral("A"), 'C');
        QCOMPARE(ocorrenciasGravadas(), QStringList());
        QCOMPARE(m_cache->ultimoErro(), QString());
    }

    // ---- failures ----

    void falhaDeixaAMensagem()
    {
        // Stored only so that the read that follows finds a row and uses its statement normally
        // before the table disappears.
        m_cache->insOcorrencia(ocorrencia(1, 1, QStringLiteral("A")));
        m_cache->getOcorrencia(1); // leaves a prepared statement behind
        // Dropping the tables makes every later statement on them fail inside SQLite while the
        // connection itself stays open.
        sql(QStringLiteral("DROP TABLE ocorrencia"));
        sql(QStringLiteral("DROP TABLE evento"));
        sql(QStringLiteral("DROP TABLE evento_veiculo"));
        // Separates the cache's own message from the database's error text, which follows it.
        const QString detalhes = QStringLiteral("\nDetalhes: ");

        // One failing call together with the start of the message it must leave.
        struct Caso
        {
            const char* nome;
            // The calls check their own return value where they have one. A failing check inside
            // returns only from the lambda, so the loop still goes on to look at the message.
            std::function<void()> chamar;
            QString mensagem;
        };
        // Writers that first look up a stored row, such as insEvento, atuOcorrencia and
        // remOcorrencia, are listed with the message of that lookup, because it comes first.
        // Readers must fall back to the same values as for an empty table: empty lists, a header
        // alone for getEventos, records with id 0, and true for isOcorrenciaVisualizada.
        const QList<Caso> casos = {
            {"insEvento", [&] { m_cache->insEvento(dadosEvento(1, {}, {}, {}, 1, {})); },
             "Erro ao obter dados da tabela evento." + detalhes},
            {"insEvento_veiculo", [&] { m_cache->insEvento_veiculo(1, 2); },
             "Erro ao inserir dados na tabela evento_veiculo." + detalhes},
            {"insOcorrencia", [&] { m_cache->insOcorrencia(ocorrencia(1, 1, {})); },
             "Erro ao inserir dados na tabela ocorrencia." + detalhes},
            {"atuOcorrencia", [&] { m_cache->atuOcorrencia(1, {}, {}, {}, 'V'); },
             "Erro ao obter dados da tabela ocorrencia." + detalhes},
            {"remOcorrencia", [&] { m_cache->remOcorrencia(1, {}, 'C'); },
             "Erro ao obter dados da tabela ocorrencia." + detalhes},
            {"remOcorrenciasComandoExpirado", [&] { m_cache->remOcorrenciasComandoExpirado(1); },
             "Erro ao obter dados da tabela ocorrencia." + detalhes},
            {"remOcorrenciaVeiculo", [&] { m_cache->remOcorrenciaVeiculo(1); },
             "Não foi possível excluir as ocorrencia do veículo." + detalhes},
            {"remEvento", [&] { m_cache->remEvento(1); }, "Não foi possível excluir o evento." + detalhes},
            {"remEventoTodos", [&] { m_cache->remEventoTodos(); }, "Não foi possível excluir o evento." + detalhes},
            {"remEvento_veiculo", [&] { m_cache->remEvento_veiculo(1); },
             "Não foi possível excluir de evento_veiculo." + detalhes},
            {"remEvento_veiculo_Todos", [&] { m_cache->remEvento_veiculo_Todos(); },
             "Não foi possível excluir de evento_veiculo." + detalhes},
            {"limparOcorrencias", [&] { m_cache->limparOcorrencias(); },
             "Erro ao limpar a tabela ocorrencia." + detalhes},
            {"getEventoVeiculosFora", [&] { QVERIFY(m_cache->getEventoVeiculosFora(1, 1).isEmpty()); },
             "Erro ao obter dados na consulta Eventos_veículos." + detalhes},
            {"getEventoVeiculosDentro", [&] { QVERIFY(m_cache->getEventoVeiculosDentro(1, 2).isEmpty()); },
             "Erro ao obter dados na consulta Eventos_veículos." + detalhes},
            {"getEventos", [&] { QCOMPARE(m_cache->getEventos(1).size(), 1); },
             "Erro ao obter dados da tabela eventos." + detalhes},
            {"getEvento", [&] { QCOMPARE(m_cache->getEvento(1).getEveoid(), 0u); },
             "Erro ao obter dados da tabela evento." + detalhes},
            {"getEvento_veiculo", [&] { QVERIFY(m_cache->getEvento_veiculo(1).isEmpty()); },
             "Erro ao obter dados da tabela evento_veiculo." + detalhes},
            {"getOcorrencias", [&] { QVERIFY(m_cache->getOcorrencias(1).isEmpty()); },
             "Erro ao obter dados da tabela ocorrencia em getOcorrencias." + detalhes},
            {"getOcorrencia", [&] { QCOMPARE(m_cache->getOcorrencia(1).getOcooid(), quint64(0)); },
             "Erro ao obter dados da tabela ocorrencia." + detalhes},
            {"getUltimaMacro", [&] { QCOMPARE(m_cache->getUltimaMacro(1).getOcooid(), quint64(0)); },
             "Erro ao obter dados da tabela ocorrencia." + detalhes},
            {"getOcorrenciasResumo", [&] { QVERIFY(m_cache->getOcorrenciasResumo().isEmpty()); },
             "Erro ao obter dados da tabela ocorrencia para resumo." + detalhes},
            {"getOcorrenciasNaoVisualizadas", [&] { QVERIFY(m_cache->getOcorrenciasNaoVisualizadas(1).isEmpty()); },
             "Erro ao obter dados da tabela ocorrencia para getOcorrenciasNaoVisualizadas." + detalhes},
            {"getOcorrenciasResumoFiltro", [&] { QVERIFY(m_cache->getOcorrenciasResumoFiltro({}).isEmpty()); },
             "Erro ao obter dados da tabela ocorrencia para getOcorrenciasResumoFiltro." + detalhes},
            {"isOcorrenciaVisualizada", [&] { QVERIFY(m_cache->isOcorrenciaVisualizada({})); },
             "Erro ao obter dados da tabela ocorrencia para verificar se está visualizada." + detalhes},
        };
        for (const Caso& caso : casos) {
            caso.chamar();
            // Reading clears the message, and that is what lets the cases share one cache. If it
            // stayed, the next case would find the previous text at the start and fail.
            const QString erro = m_cache->ultimoErro();
            QVERIFY2(erro.startsWith(caso.mensagem), qPrintable(QStringLiteral("%1: %2").arg(caso.nome, erro)));
            // SQLite's own wording must be part of the message, so the cause is passed on and not
            // just the cache's general sentence.
            QVERIFY2(erro.contains(QLatin1String("no such table")), caso.nome);
        }
    }

    // Messages add up until they are read. A failed lookup does not stop the call: the write is
    // still attempted, and its own failure is appended after the first message.
    void falhaDaConsultaInicialDeixaAsDuasMensagens()
    {
        sql(QStringLiteral("DROP TABLE ocorrencia"));
        m_cache->atuOcorrencia(1, QStringLiteral("X"), QStringLiteral("l"), QStringLiteral("d"), 'V');
        const QString erro = m_cache->ultimoErro();
        const int consulta = erro.indexOf(QStringLiteral("Erro ao obter dados da tabela ocorrencia.\nDetalhes: "));
        const int atualizacao = erro.indexOf(QStringLiteral("Não foi possível atualizar a ocorrência.\nDetalhes: "));
        // Position 0 means that the lookup's message opens the text. The update's message must lie
        // after it; a missing one would give -1 and fail the next check.
        QCOMPARE(consulta, 0);
        QVERIFY2(atualizacao > consulta, qPrintable(erro));

        sql(QStringLiteral("DROP TABLE evento"));
        // The same sequence for alerts: the search for an existing row fails, then the insert
        // fails as well.
        m_cache->insEvento(dadosEvento(1, {}, {}, {}, 1, {}));
        const QString erroEvento = m_cache->ultimoErro();
        QVERIFY(erroEvento.startsWith(QStringLiteral("Erro ao obter dados da tabela evento.\nDetalhes: ")));
        QVERIFY2(erroEvento.contains(QStringLiteral("Erro ao inserir dados na tabela evento.\nDetalhes: ")),
                 qPrintable(erroEvento));
    }
};

// The main function runs the tests with a core application only, so no display is needed. The
// class is declared in this source file, so its generated meta-object code has to be included here
// at the end, after the declaration.
QTEST_GUILESS_MAIN(TstDadosEventos)
#include "tst_dados_eventos.moc"
