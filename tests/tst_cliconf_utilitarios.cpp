// Members of the client state built on the cache's reads: holiday tables, the default time zone,
// translated names and the equipment tests of one vehicle.

#include "cliconf.h"
#include "dados.h"
#include "gravadorinterface.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

namespace {

// Runs one statement on the connection that the client state's own cache uses, found by name, so
// the tables changed here are the ones its members read next. A false result means that the
// statement failed, which is why the callers wrap it in QVERIFY.
bool sql(cliConf& c, const QString& texto)
{
    return QSqlQuery(QSqlDatabase::database(c.bd()->nomeConexao())).exec(texto);
}

// Translates a few texts of the client state's context, as a loaded translation file would.
class TradutorTeste : public QTranslator
{
public:
    // A null QString tells Qt that this translator has no answer, and QCoreApplication::translate
    // then falls back to the source text. The unknown texts in traducoes rely on that.
    QString translate(const char* contexto, const char* fonte, const char*, int) const override
    {
        if (qstrcmp(contexto, "cliConf") != 0)
            return QString();
        // Qt passes the source text as UTF-8 bytes. Decoding it first lets the accented "Mensagem
        // de áudio" compare equal to its literal.
        const QString f = QString::fromUtf8(fonte);
        if (f == QLatin1String("PONTO DE CHECAGEM"))
            return QStringLiteral("CHECKPOINT");
        if (f == QLatin1String("PONTO PARADA NO CLIENTE"))
            return QStringLiteral("CUSTOMER STOP");
        if (f == QStringLiteral("Mensagem de áudio"))
            return QStringLiteral("Audio message");
        if (f == QLatin1String("America/Sao_Paulo"))
            return QStringLiteral("Brasília");
        if (f == QLatin1String("INIBIR"))
            return QStringLiteral("INHIBIT");
        return QString();
    }
    // A QTranslator with no file loaded reports itself as empty, and installTranslator returns
    // false for an empty one. Without this override the QVERIFY around the installation in
    // traducoes would fail.
    bool isEmpty() const override { return false; }
};

} // namespace

// The test functions share no members. Each one creates its own cliConf and opens its cache with
// iniciarBd before anything else, where an empty text means success.
class tst_cliConfUtilitarios : public QObject
{
    Q_OBJECT

private slots:
    void feriados()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        // The recorder is not handed to c, so it has to exist before the calls whose message boxes
        // it is to collect.
        GravadorInterface ui;
        c.insGrupoFeriado(QStringLiteral("1"), QStringLiteral("Nacionais"));
        c.insGrupoFeriado(QStringLiteral("2"), QStringLiteral("Estaduais"));
        c.insFeriado(QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("Natal"), QStringLiteral("25/12/2020"));
        c.insFeriado(QStringLiteral("11"), QStringLiteral("1"), QStringLiteral("Data em outro formato"),
                     QStringLiteral("2020-12-25"));
        // Day and month are both at most 12 here, so a swapped order would still give a valid
        // date. The later check for 9 July 2020 is what fixes the order as day first.
        c.insFeriado(QStringLiteral("12"), QStringLiteral("2"), QStringLiteral("Revolucao"),
                     QStringLiteral("09/07/2020"));

        QMap<int, QString> grupos = c.getGruposFeriado();
        QCOMPARE(grupos, (QMap<int, QString>{{1, QStringLiteral("Nacionais")}, {2, QStringLiteral("Estaduais")}}));

        const QList<stFeriado> nacionais = c.getFeriadosByGrupo(1);
        QCOMPARE(nacionais.size(), 2);
        QCOMPARE(nacionais.at(0).id, 10);
        QCOMPARE(nacionais.at(0).descricao, QStringLiteral("Natal"));
        QCOMPARE(nacionais.at(0).data, QDate(2020, 12, 25));
        // A date in another form is kept, as an invalid date.
        QCOMPARE(nacionais.at(1).id, 11);
        QCOMPARE(nacionais.at(1).descricao, QStringLiteral("Data em outro formato"));
        QVERIFY(!nacionais.at(1).data.isValid());
        QVERIFY(c.getFeriadosByGrupo(3).isEmpty());

        // Two tables with the same id: the map keeps the later description, the list both tables.
        QVERIFY(sql(c, QStringLiteral("insert into feriado_grupo values (1, 'Nacionais bis')")));
        grupos = c.getGruposFeriado();
        QCOMPARE(grupos.size(), 2);
        QCOMPARE(grupos.value(1), QStringLiteral("Nacionais bis"));

        QList<stGrupoFeriado> tabelas;
        c.getFeriados(tabelas);
        QCOMPARE(tabelas.size(), 3);
        QStringList vistos;
        // Holidays are joined to a table by its id, so both tables with id 1 list the same two
        // holidays, Natal and the one with the invalid date.
        for (const stGrupoFeriado& g : tabelas)
            vistos << QStringLiteral("%1 %2 %3").arg(g.id).arg(g.descricao).arg(g.feriados.size());
        QCOMPARE(vistos, (QStringList{QStringLiteral("1 Nacionais 2"), QStringLiteral("2 Estaduais 1"),
                                      QStringLiteral("1 Nacionais bis 2")}));
        QCOMPARE(tabelas.at(1).feriados.at(0).data, QDate(2020, 7, 9));

        // The caller's list is not emptied first.
        c.getFeriados(tabelas);
        // Three tables from the first call plus three from the second make six, so index 3 is the
        // first table again.
        QCOMPARE(tabelas.size(), 6);
        QCOMPARE(tabelas.at(3).descricao, QStringLiteral("Nacionais"));

        // An id that is not a number is key 0.
        QVERIFY(sql(c, QStringLiteral("insert into feriado_grupo values ('x', 'Sem numero')")));
        // QMap::value gives an empty text for a missing key, so finding the description also
        // proves that key 0 exists.
        QCOMPARE(c.getGruposFeriado().value(0), QStringLiteral("Sem numero"));
        QCOMPARE(ui.mensagens.size(), 0);
    }

    // The holiday members show no box: a failed read waits for the next member that takes the text.
    void feriadosComFalhaNaoMostramCaixa()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        // With both tables gone, each of the three holiday reads below fails and has to come back
        // empty without a box.
        QVERIFY(sql(c, QStringLiteral("drop table feriado")));
        QVERIFY(sql(c, QStringLiteral("drop table feriado_grupo")));
        QVERIFY(c.getGruposFeriado().isEmpty());
        QVERIFY(c.getFeriadosByGrupo(1).isEmpty());
        QList<stGrupoFeriado> tabelas;
        c.getFeriados(tabelas);
        QVERIFY(tabelas.isEmpty());
        QCOMPARE(ui.mensagens.size(), 0);
        // getRotas takes the text that the failed reads left behind and shows it in a single box.
        // The word "feriado" in it ties the message to the dropped tables rather than to the
        // routes.
        c.getRotas();
        QCOMPARE(ui.titulos(), QStringList{QStringLiteral("Erro")});
        QVERIFY(ui.mensagens.at(0).texto.contains(QLatin1String("feriado")));
    }

    void fusoPadrao()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        // With the flag off the zone is fixed and the machine's own setting plays no part.
        c.regiaoIdiomaHabilitada = false;
        QCOMPARE(c.getTimeZoneById().id(), QByteArray("America/Sao_Paulo"));

        c.regiaoIdiomaHabilitada = true;
        const QString sistema = QString::fromLatin1(QTimeZone::systemTimeZoneId());
        // The expected zone comes from the cache's own lookup of the system id, so the check holds
        // on a machine in another zone.
        QCOMPARE(c.getTimeZoneById(), c.bd()->getTimeZoneById(sistema));
        // A system zone that the cache's table does not hold gives an invalid zone.
        QSqlQuery q(QSqlDatabase::database(c.bd()->nomeConexao()));
        QVERIFY(q.prepare(QStringLiteral("delete from timezone where tznome = ?")));
        q.addBindValue(sistema);
        // A delete that matches no row still succeeds, so this also passes where the table did not
        // hold the system zone to begin with.
        QVERIFY(q.exec());
        QVERIFY(!c.getTimeZoneById().isValid());
        QCOMPARE(ui.mensagens.size(), 0);
    }

    void traducoes()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        TradutorTeste tradutor;
        QVERIFY(QCoreApplication::installTranslator(&tradutor));

        QCOMPARE(c.traduzirNomeGrupoPonto(QStringLiteral("PONTO DE CHECAGEM")), QStringLiteral("CHECKPOINT"));
        QCOMPARE(c.traduzirNomeGrupoPonto(QStringLiteral("PONTO PARADA NO CLIENTE")), QStringLiteral("CUSTOMER STOP"));
        // The group names match by exact case, so this spelling comes back as it went in.
        QCOMPARE(c.traduzirNomeGrupoPonto(QStringLiteral("Ponto de checagem")), QStringLiteral("Ponto de checagem"));
        // The translator does know INIBIR, but this member leaves a text that is not one of its
        // group names alone. The alert text below does translate the same word.
        QCOMPARE(c.traduzirNomeGrupoPonto(QStringLiteral("INIBIR")), QStringLiteral("INIBIR"));
        QCOMPARE(c.traduzirTexto(QStringLiteral("Mensagem de áudio")), QStringLiteral("Audio message"));
        QCOMPARE(c.traduzirTexto(QStringLiteral("Sem tradução")), QStringLiteral("Sem tradução"));
        QCOMPARE(c.traduzirFuso(QTimeZone("America/Sao_Paulo")), QStringLiteral("Brasília"));
        // A zone without a translation is shown by its id.
        QCOMPARE(c.traduzirFuso(QTimeZone("America/Manaus")), QStringLiteral("America/Manaus"));
        QCOMPARE(c.montarTextoAlerta(QStringLiteral("0 E 1"), false, false), QStringLiteral("Todos os sensores INHIBIT"));

        QCoreApplication::removeTranslator(&tradutor);
        // The names are looked up at the time of the call, so the original text is back once the
        // translator is removed.
        QCOMPARE(c.traduzirNomeGrupoPonto(QStringLiteral("PONTO DE CHECAGEM")), QStringLiteral("PONTO DE CHECAGEM"));
    }

    void equipamentoDoVeiculo_data()
    {
        QTest::addColumn<int>("membro"); // 0 accessory, 1 actuator, 2 sensor
        QTest::addColumn<uint>("veioid");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("tem");
        QTest::newRow("acessorio na porta 0") << 0 << 1u << 224 << true;
        QTest::newRow("acessorio na porta 1") << 0 << 1u << 3 << true;
        QTest::newRow("acessorio ausente") << 0 << 1u << 5 << false;
        // 224 + 256 is 480, whose low byte is 224 again. A comparison cut to 8 bits would wrongly
        // find the accessory, and the other rows above 255 work the same way.
        QTest::newRow("acessorio acima de 255") << 0 << 1u << 224 + 256 << false;
        QTest::newRow("atuador 1") << 1 << 1u << 11 << true;
        QTest::newRow("atuador 8") << 1 << 1u << 18 << true;
        QTest::newRow("atuador acima de 255") << 1 << 1u << 18 + 256 << false;
        QTest::newRow("codigo de sensor nao e atuador") << 1 << 1u << 21 << false;
        QTest::newRow("sensor 1") << 2 << 1u << 21 << true;
        QTest::newRow("sensor 8") << 2 << 1u << 28 << true;
        // 99 and 77 are stored in the ninth and twelfth sensor places of the vehicle, yet
        // temSensor looks at the first eight.
        QTest::newRow("sensor 9 nao conta") << 2 << 1u << 99 << false;
        QTest::newRow("sensor 12 nao conta") << 2 << 1u << 77 << false;
        QTest::newRow("sensor acima de 255") << 2 << 1u << 21 + 256 << false;
        QTest::newRow("codigo 0 em veiculo equipado") << 0 << 1u << 0 << false;
        // Vehicle 2 is not inserted, so the answer comes from a default record whose codes are 0,
        // and code 0 matches. Code 256 has a low byte of 0 but must not match.
        QTest::newRow("veiculo ausente acessorio 0") << 0 << 2u << 0 << true;
        QTest::newRow("veiculo ausente atuador 0") << 1 << 2u << 0 << true;
        QTest::newRow("veiculo ausente sensor 0") << 2 << 2u << 0 << true;
        QTest::newRow("veiculo ausente codigo 256") << 2 << 2u << 256 << false;
    }
    void equipamentoDoVeiculo()
    {
        QFETCH(int, membro);
        QFETCH(uint, veioid);
        QFETCH(int, codigo);
        QFETCH(bool, tem);
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        // After the two zeros come the accessories 224 and 3, then twelve sensor codes (21 to 28,
        // 99, 0, 0, 77) and the actuators 11 to 18. The rows of the data function depend on these
        // places.
        c.insVeiculo(1, 1, QStringLiteral("AAA1111"), QString(), QString(), QString(), 0, 0, 224, 3, 21, 22, 23, 24,
                     25, 26, 27, 28, 99, 0, 0, 77, 11, 12, 13, 14, 15, 16, 17, 18, 0, 0, QString(), QString(),
                     QString(), QString(), QString(), QString(), QString(), 0, 0, 0, 0, 0, false);
        // 16 bits keep values such as 480 whole, so the part above 255 really reaches the member.
        const uint16_t cod = uint16_t(codigo);
        const bool resposta = membro == 0 ? c.temAcessorio(veioid, cod)
                              : membro == 1 ? c.temAtuador(veioid, cod)
                                            : c.temSensor(veioid, cod);
        QCOMPARE(resposta, tem);
        QCOMPARE(ui.mensagens.size(), 0);
    }

    // A failed read shows its box; the answer comes from the default record.
    void equipamentoComFalha()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        QVERIFY(sql(c, QStringLiteral("drop table veiculo")));
        // Code 0 equals the zeros of the default record, so the answer is true although nothing
        // could be read.
        QVERIFY(c.temSensor(1, 0));
        QCOMPARE(ui.titulos(), QStringList{QStringLiteral("Erro")});
    }
};

// QTEST_MAIN creates the application object that installing a translator requires.
QTEST_MAIN(tst_cliConfUtilitarios)
#include "tst_cliconf_utilitarios.moc"
