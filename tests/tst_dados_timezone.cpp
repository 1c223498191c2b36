// Time zones and languages in the cache.
#include "dados.h"
#include "stidioma.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include "testsupport.h"

#include <QtTest>

#include <algorithm>
#include <memory>

// Checks the time zone and language tables of the cache by writing and reading through dados and,
// where the stored rows matter, by SQL on the cache's own connection. Each case starts from a
// cache built in init, which must report no error, and gives it up in cleanup, so a dropped table
// or a stored language does not reach the next case. ultimoErro is read right after the calls it
// judges.
class tst_dados_timezone : public QObject
{
    Q_OBJECT

    std::unique_ptr<dados> cache;

private slots:
    void init()
    {
        cache = std::make_unique<dados>(nullptr);
        QCOMPARE(cache->ultimoErro(), QString());
    }
    void cleanup()
    {
        testsupport::fecharCache(cache);
    }

    void umaLinhaPorFusoDoSistema()
    {
        // The table must number the zones by their place in this sorted list without repeats: the
        // first id in byte order is tzid 0, the next 1. The query and getListTimezone are both
        // held to that order.
        QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        QSqlQuery q(QSqlDatabase::database(cache->nomeConexao()));
        QVERIFY(q.exec(QStringLiteral("select tzid, tznome from timezone order by tzid")));
        int i = 0;
        while (q.next()) {
            QCOMPARE(q.value(0).toInt(), i);
            // value(i) gives an empty id past the end of the list, so a surplus row fails this
            // comparison instead of running off the list.
            QCOMPARE(q.value(1).toByteArray(), ids.value(i));
            ++i;
        }
        QCOMPARE(i, ids.size());

        const QList<QTimeZone> lista = cache->getListTimezone();
        QCOMPARE(lista.size(), ids.size());
        for (int j = 0; j < lista.size(); ++j)
            QCOMPARE(lista.at(j).id(), ids.at(j));
    }

    void fusoPorId_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("valido");
        QTest::newRow("Sao Paulo") << "America/Sao_Paulo" << true;
        QTest::newRow("UTC") << "UTC" << true;
        QTest::newRow("inexistente") << "Nenhum/Lugar" << false;
        QTest::newRow("vazio") << "" << false;
        QTest::newRow("texto de SQL") << "x' or '1'='1" << false;
    }
    void fusoPorId()
    {
        QFETCH(QString, id);
        QFETCH(bool, valido);
        // Only ids expected to be valid may be skipped. The invalid ones need nothing from the
        // system and run everywhere.
        if (valido && !QTimeZone::isTimeZoneIdAvailable(id.toLatin1()))
            QSKIP("zone not known to this system");
        const QTimeZone fuso = cache->getTimeZoneById(id);
        QCOMPARE(fuso.isValid(), valido);
        if (valido)
            QCOMPARE(fuso.id(), id.toLatin1());
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void idiomas()
    {
        // Language 1 is stored and found by its id, yet the list leaves it out: four inserts give
        // the three rows 4, 3, 2. The apostrophes in language 2 must come back unchanged in both
        // texts.
        cache->insIdioma(stIdioma(1, QStringLiteral("auto"), QStringLiteral("Autom\u00e1tico")));
        cache->insIdioma(stIdioma(4, QStringLiteral("en_GB"), QStringLiteral("English")));
        cache->insIdioma(stIdioma(3, QStringLiteral("es_AR"), QStringLiteral("Espa\u00f1ol")));
        cache->insIdioma(stIdioma(2, QStringLiteral("pt'BR"), QStringLiteral("Portugu\u00eas d'aqui")));
        QCOMPARE(cache->ultimoErro(), QString());

        const QList<stIdioma> lista = cache->getListaIdiomas();
        QCOMPARE(lista.size(), 3);
        QCOMPARE(lista.at(0).getId(), quint16(4));
        QCOMPARE(lista.at(1).getId(), quint16(3));
        QCOMPARE(lista.at(2).getId(), quint16(2));
        QCOMPARE(lista.at(2).getLocale(), QStringLiteral("pt'BR"));
        QCOMPARE(lista.at(2).getNome(), QStringLiteral("Portugu\u00eas d'aqui"));

        const stIdioma es = cache->getIdiomaById(3);
        QCOMPARE(es.getId(), quint16(3));
        QCOMPARE(es.getLocale(), QStringLiteral("es_AR"));
        QCOMPARE(es.getNome(), QStringLiteral("Espa\u00f1ol"));
        QCOMPARE(cache->getIdiomaById(1).getLocale(), QStringLiteral("auto"));
        const stIdioma ausente = cache->getIdiomaById(9);
        QCOMPARE(ausente.getId(), quint16(0));
        QCOMPARE(ausente.getLocale(), QString());
        QCOMPARE(ausente.getNome(), QString());
        QCOMPARE(cache->ultimoErro(), QString());

        // The id is the key: storing it again fails.
        cache->insIdioma(stIdioma(3, QStringLiteral("xx"), QStringLiteral("y")));
        const QString erro = cache->ultimoErro();
        QVERIFY2(erro.startsWith(QStringLiteral("Erro ao inserir dados na tabela IDIOMA.\nDetalhes: ")), qPrintable(erro));
        QVERIFY2(erro.contains(QStringLiteral("UNIQUE")), qPrintable(erro));
    }

    // With both tables gone the reads give empty lists or default records and leave ultimoErro
    // empty, while the insert does report. The silence is checked before the insert, whose message
    // would otherwise hide it.
    void leiturasSemTabelaNaoRelatam()
    {
        QSqlQuery q(QSqlDatabase::database(cache->nomeConexao()));
        QVERIFY(q.exec(QStringLiteral("drop table idioma")));
        QVERIFY(q.exec(QStringLiteral("drop table timezone")));
        QVERIFY(!cache->getTimeZoneById(QStringLiteral("UTC")).isValid());
        QVERIFY(cache->getListTimezone().isEmpty());
        QVERIFY(cache->getListaIdiomas().isEmpty());
        QCOMPARE(cache->getIdiomaById(2).getId(), quint16(0));
        QCOMPARE(cache->ultimoErro(), QString());
        cache->insIdioma(stIdioma(2, QStringLiteral("pt_BR"), QStringLiteral("Portugu\u00eas")));
        const QString erro = cache->ultimoErro();
        QVERIFY2(erro.startsWith(QStringLiteral("Erro ao inserir dados na tabela IDIOMA.\nDetalhes: "))
                     && erro.contains(QStringLiteral("no such table: idioma")),
                 qPrintable(erro));
    }
};

QTEST_GUILESS_MAIN(tst_dados_timezone)
#include "tst_dados_timezone.moc"
