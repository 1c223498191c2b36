/*
 * Exercises cliConf directly, without a main window or a central: its starting values, the tickets
 * that tie a reply to its request, the local cache's life cycle, the vehicle images, the datum
 * shift and the time zone conversions. The tests build their own cliConf, so settings and tickets
 * do not pass from one to another. What they do share is Qt's process-wide list of database
 * connections, which the cache tests open and close. Expected values are fixed figures, except
 * where a conversion is compared with the general one or depends on today's date.
 */
#include "cliconf.h"
#include "dados.h"
#include "funcoes.h"
#include "gravadorinterface.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

class tst_cliConf : public QObject
{
    Q_OBJECT

private slots:
    void valoresIniciais()
    {
        cliConf c;
        QCOMPARE(c.getPorta(), uint16_t(8515));
        QCOMPARE(c.getOrdemFiltro(), 1);
        QVERIFY(c.getCarregarOcorrencias());
        QVERIFY(c.regiaoIdiomaHabilitada);
        QVERIFY(c.bd() == nullptr);
        QVERIFY(!c.getLoginAdministrador() && !c.isGerenciadora() && !c.getAutorizacaoChat()
                && !c.getCargaConcluida() && !c.getOcorrenciasCarregadas() && !c.isLoginEmail());
        QCOMPARE(c.getCorOcorrencia(), 16777152u);
        QCOMPARE(c.getCorSemSinal(), 11184895u);
        QCOMPARE(c.getLookAndFeel(), uint16_t(2));
        QCOMPARE(c.sessao.size(), 16);
        QVERIFY(c.getNotificaLookAndFeel());
    }

    void portaTexto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("porta");
        QTest::newRow("numero") << "8516" << 8516;
        QTest::newRow("letras") << "abc" << 0;
        // A port must fit in 16 bits: 70000 has to give 0, not the 4464 that plain truncation
        // would leave.
        QTest::newRow("grande demais") << "70000" << 0;
        QTest::newRow("vazio") << "" << 0;
    }
    void portaTexto()
    {
        QFETCH(QString, texto);
        QFETCH(int, porta);
        cliConf c;
        c.setPortaTexto(texto);
        // A new cliConf holds 8515, so the rows expecting 0 also prove that bad text overwrites
        // the port instead of keeping the previous one.
        QCOMPARE(int(c.getPorta()), porta);
    }

    void slotsDoDialogoDeLogin()
    {
        cliConf c;
        // The setter takes the negated sense of the getter: true here must make
        // getCarregarOcorrencias() false.
        c.setNaoCarregarOcorrencias(true);
        QVERIFY(!c.getCarregarOcorrencias());
        c.setOrdemFiltro(0);
        QCOMPARE(c.getOrdemFiltro(), 0);
    }

    void tickets()
    {
        cliConf c;
        QObject dono;
        // Numbering starts at 0, so 0 is a valid ticket and cannot serve as a "no ticket" mark.
        QCOMPARE(c.novoComando(41, QVariant(), &dono), quint16(0));
        const QVariantList lista{1u, QStringLiteral("x"), 3.5};
        QCOMPARE(c.novoComando(7, lista, &dono), quint16(1));
        const stComando s = c.getComando(1);
        QCOMPARE(s.codigo, 7u);
        QCOMPARE(s.ticket, quint16(1));
        QCOMPARE(s.parametros.toList(), lista);
        QCOMPARE(s.solicitante.data(), &dono);
        // Only tickets 0 and 1 were handed out. An unknown ticket yields an empty record, with
        // code 0, no requester and an invalid QVariant, rather than an error.
        const stComando fora = c.getComando(2);
        QCOMPARE(fora.codigo, 0u);
        QVERIFY(fora.solicitante == nullptr);
        QVERIFY(!fora.parametros.isValid());
    }

    // A reply for a deleted window is never taken by an object built later, even at the same address.
    void solicitanteApagadoFicaNulo()
    {
        cliConf c;
        for (int i = 0; i < 50; ++i) {
            auto* janela = new QObject;
            const quint16 t = c.novoComando(17, QVariant(), janela);
            delete janela;
            QObject nova; // often built where the deleted one was
            // The record must notice the deletion by itself, as a guarded pointer does; a raw
            // pointer would keep the old address and still compare as non-null.
            QVERIFY(c.getComando(t).solicitante.isNull());
            QVERIFY(c.getComando(t).solicitante != &nova);
        }
    }

    void ticketsRecomecamDepoisDe65534()
    {
        cliConf c;
        // These calls take tickets 0 to 65533, so the next one gets 65534, the last before
        // numbering returns to 0; 65535 is not handed out.
        for (int i = 0; i < 65534; ++i)
            c.novoComando(1, QVariant(), nullptr);
        QCOMPARE(c.novoComando(2, QVariant(), nullptr), quint16(65534));
        QCOMPARE(c.novoComando(3, QVariant(), nullptr), quint16(0));
        // Starting over drops the whole earlier table, not just the entry being reused: of 65536
        // requests only the newest remains, under ticket 0. A reply still due for an older ticket
        // no longer finds its request.
        QCOMPARE(c.quantidadeComandos(), 1);
        QCOMPARE(c.getComando(0).codigo, 3u);
    }

    void cicloDoCache()
    {
        cliConf c;
        // iniciarBd() reports by text: an empty string means the cache opened.
        QCOMPARE(c.iniciarBd(), QString());
        QVERIFY(c.bd());
        QSqlQuery(QSqlDatabase::database(c.bd()->nomeConexao()))
            .exec(QStringLiteral("insert into cliente(clioid, clinome) values (1, 'A')"));
        // Opening again without closing must give an empty cache, so the client inserted above is
        // gone, and must not leave the earlier connection registered.
        QCOMPARE(c.iniciarBd(), QString());
        // The list covers the whole process, so this count also fails if an earlier test leaves a
        // connection open.
        QCOMPARE(QSqlDatabase::connectionNames().size(), 1);
        QSqlQuery q(QSqlDatabase::database(c.bd()->nomeConexao()));
        QVERIFY(q.exec(QStringLiteral("select count(*) from cliente")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        c.finalizarBd();
        // Closing twice is allowed; the second call finds no cache and changes nothing.
        c.finalizarBd();
        QVERIFY(c.bd() == nullptr);
        QCOMPARE(QSqlDatabase::connectionNames().size(), 0);
    }

    // The session's password and value go with the cache at logout; a new cache starts with no
    // bulk load running, also when none existed before.
    void logoutLimpaSegredosECarga()
    {
        cliConf c;
        // Marks a bulk load before a cache exists; iniciarBd() must clear the mark, or the new
        // cache would start as if still loading.
        c.iniciarTransacao();
        QVERIFY(c.emCargaEmMassa());
        QCOMPARE(c.iniciarBd(), QString());
        QVERIFY(!c.emCargaEmMassa());

        c.setSenha(QStringLiteral("segredo"));
        c.setSessao(QByteArray("SESSAO-SECRETA-1"));
        c.finalizarBd();
        QVERIFY(c.getSenha().isEmpty());
        // The session goes back to 16 zero bytes rather than to an empty array, keeping the length
        // it has in a new cliConf.
        QCOMPARE(c.getSessao(), QByteArray(16, '\0'));
    }

    // The names the windows call, in their argument order.
    void nomesDosChamadores()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        c.setTimeZone(QTimeZone("America/Sao_Paulo"));
        // The two calls read the clock separately and may fall on either side of a second's
        // change, hence the tolerance of one second.
        QVERIFY(qAbs(c.paraFusoUsuario().secsTo(c.dataHoraAtualUsuario())) <= 1);
        // Filled beforehand so that the check below proves an accepted event clears the reason;
        // the last argument may also be null when the caller does not want it.
        QString motivo = QStringLiteral("antigo");
        QVERIFY(c.veiculoAceitaEvento(1, 7, true, true, &motivo));
        QVERIFY(motivo.isEmpty());
        QVERIFY(c.veiculoAceitaEvento(1, 7, true, true, nullptr));
        c.setNotificaLookAndFeel(false);
        QVERIFY(!c.getNotificaLookAndFeel());
    }

    void imagensDeVeiculos()
    {
        cliConf c;
        QPixmap a(2, 2), b(3, 3);
        c.setVeiImagem(10, QStringLiteral("d1"), a);
        // Same vehicle, new image: both pixmap and date text are replaced. An unknown vehicle
        // gives a null pixmap and an empty text.
        c.setVeiImagem(10, QStringLiteral("d2"), b);
        QCOMPARE(c.getVeiImagem(10).size(), QSize(3, 3));
        QCOMPARE(c.getVeiImagemData(10), QStringLiteral("d2"));
        QVERIFY(c.getVeiImagem(11).isNull());
        QCOMPARE(c.getVeiImagemData(11), QString());
    }

    void datum_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("latSad");
        QTest::addColumn<double>("lonSad");
        QTest::newRow("sao paulo") << -23.5 << -46.6 << -23.499508108 << -46.599553724;
        QTest::newRow("brasilia") << -15.78 << -47.93 << -15.779549739 << -47.929564063;
        // The shift is not proportional to the coordinates: even 0, 0 moves, which a conversion
        // that merely scaled its input would miss.
        QTest::newRow("origem") << 0.0 << 0.0 << 0.000348360 << -0.000039256;
    }
    void datum()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(double, latSad);
        QFETCH(double, lonSad);
        cliConf c;
        double la = 0, lo = 0;
        c.converterWgs84Sad69(lat, lon, la, lo);
        // 1e-8 degree is about a millimetre on the ground. The message prints ten decimals because
        // the default six digits would hide such a difference.
        QVERIFY2(qAbs(la - latSad) < 1e-8, qPrintable(QString::number(la, 'f', 10)));
        QVERIFY2(qAbs(lo - lonSad) < 1e-8, qPrintable(QString::number(lo, 'f', 10)));
    }

    void fusosDoUsuario()
    {
        cliConf c;
        const QString f = QStringLiteral("yyyy-MM-dd hh:mm:ss");
        c.setTimeZone(QTimeZone("America/Sao_Paulo"));
        // Server texts are in São Paulo time, so a user in that zone sees them unchanged; in
        // Manaus, one hour behind in June, 12:00 becomes 11:00 and converts back.
        QCOMPARE(c.horaServidorParaUsuario(QStringLiteral("2017-06-01 12:00:00"), f),
                 QStringLiteral("2017-06-01 12:00:00"));
        QCOMPARE(c.fusoUsuarioParaUtc(QDateTime(QDate(2017, 6, 1), QTime(12, 0))),
                 QDateTime(QDate(2017, 6, 1), QTime(15, 0)));
        c.setTimeZone(QTimeZone("America/Manaus"));
        QCOMPARE(c.horaServidorParaUsuario(QStringLiteral("2017-06-01 12:00:00"), f),
                 QStringLiteral("2017-06-01 11:00:00"));
        QCOMPARE(c.horaUsuarioParaServidor(QStringLiteral("2017-06-01 11:00:00"), f),
                 QStringLiteral("2017-06-01 12:00:00"));
        QCOMPARE(c.horaServidorParaUsuario(QString(), f), QString());
        QCOMPARE(c.getTextoUtc(QTimeZone("America/Sao_Paulo")), QStringLiteral("UTC-03"));

        c.setTimeZone(QTimeZone("America/Sao_Paulo"));
        // Half a second is given on purpose: 15:00:00.500 becomes exactly 12:00:00, the
        // milliseconds dropped.
        QCOMPARE(c.utcParaFusoUsuario(QDateTime(QDate(2017, 6, 1), QTime(15, 0, 0, 500))),
                 QDateTime(QDate(2017, 6, 1), QTime(12, 0)));
        // The offset at the given moment: in January 2017 the zone kept daylight time.
        QCOMPARE(c.getTextoUtcData(QDateTime(QDate(2017, 1, 15), QTime(15, 0), Qt::UTC)), QStringLiteral("UTC-02"));
        QCOMPARE(c.getTextoUtcData(QDateTime(QDate(2017, 6, 1), QTime(15, 0), Qt::UTC)), QStringLiteral("UTC-03"));
        // Uses today's offset, not that of the dates above, so it holds while São Paulo keeps no
        // daylight time.
        QCOMPARE(c.getTextoFusoUsuario(), QStringLiteral("UTC-03"));
    }

    // A run of server dates, the common form read without the general parser, converts exactly as
    // the general conversion does: across daylight-time changes of both zones, with the user's
    // zone changed between dates, and with texts of another form or naming no valid moment.
    void fusosComoConversaoGeral()
    {
        const QTimeZone servidor("America/Sao_Paulo");
        // Kolkata and Chatham have offsets that are not whole hours, and the last entry is an
        // invalid zone, for which both conversions must still agree.
        const QList<QTimeZone> fusos = {QTimeZone("America/Sao_Paulo"), QTimeZone("America/Manaus"),
                                        QTimeZone("Europe/London"),     QTimeZone("Asia/Kolkata"),
                                        QTimeZone("Pacific/Chatham"),   QTimeZone("UTC"),
                                        QTimeZone()};
        const QStringList textos = {
            QStringLiteral("2017-06-01 12:00:00"), QStringLiteral("2017-10-14 23:59:59"),
            QStringLiteral("2017-10-15 00:30:00"), // skipped at the start of daylight time
            QStringLiteral("2017-10-15 01:00:00"), QStringLiteral("2018-02-17 22:59:59"),
            QStringLiteral("2018-02-17 23:30:00"), // repeated at its end
            QStringLiteral("2018-02-18 00:00:00"), QStringLiteral("2024-03-31 01:30:00"),
            QStringLiteral("2024-10-27 01:30:00"), QStringLiteral("2024-02-29 08:00:00"),
            QStringLiteral("1969-12-31 21:00:00"), QStringLiteral("0001-01-01 00:00:00"),
            QStringLiteral("9999-12-31 23:59:59"), QStringLiteral("2023-02-29 08:00:00"),
            QStringLiteral("2024-03-05 24:00:00"), QStringLiteral("2024-3-05 14:00:00"),
            QStringLiteral("05/03/2024 14:00"),    QStringLiteral("2024-03-05T14:00:00"),
            QStringLiteral("2024-03-05 14:00:00 "), QString()};
        for (const QString& formato : {QStringLiteral("yyyy-MM-dd hh:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm:ss")}) {
            // One object serves both passes and all the zones, so an offset remembered from an
            // earlier date or zone would show up as a wrong result.
            cliConf c;
            for (int volta = 0; volta < 2; ++volta)
                for (const QTimeZone& fuso : fusos) {
                    c.setTimeZone(fuso);
                    // Forward, then backward: the offsets kept from one date must not serve the next.
                    for (int i = 0; i < textos.size(); ++i) {
                        // On the second pass i = 0 picks index 19, the empty text, and the dates
                        // then run from last to first.
                        const QString& t = textos.at(volta == 0 ? i : textos.size() - 1 - i);
                        QVERIFY2(c.horaServidorParaUsuario(t, formato) == converterDataHoraFuso(t, formato, servidor, fuso),
                                 qPrintable(QStringLiteral("%1 in %2").arg(t, QString::fromLatin1(fuso.id()))));
                    }
                }
        }
    }

    // The standard offset whatever the season; the user's text gives the current one and the mark.
    void horarioDeVerao()
    {
        // One of the two keeps daylight time on any day of the year.
        const QDateTime agora = QDateTime::currentDateTimeUtc();
        QTimeZone fuso("Europe/London");
        QString padrao = QStringLiteral("UTC+00"), atual = QStringLiteral("UTC+01");
        if (!fuso.isDaylightTime(agora)) {
            fuso = QTimeZone("Australia/Sydney");
            padrao = QStringLiteral("UTC+10");
            atual = QStringLiteral("UTC+11");
        }
        // Stops here if the zone chosen is not in daylight time, since the expected texts would
        // then be meaningless.
        QVERIFY(fuso.isDaylightTime(agora));
        cliConf c;
        // With London in July, getTextoUtc() gives UTC+00 while getTextoFusoUsuario() gives UTC+01
        // followed by the daylight mark.
        QCOMPARE(c.getTextoUtc(fuso), padrao);
        c.setTimeZone(fuso);
        QCOMPARE(c.getTextoFusoUsuario(), atual + QStringLiteral(" * Horário de Verão"));
    }
};

// The pixmaps in imagensDeVeiculos need a GUI application object, which this macro creates when Qt
// Gui or Widgets is linked. The .moc include below is needed because the Q_OBJECT class is
// declared in a source file.
QTEST_MAIN(tst_cliConf)
#include "tst_cliconf.moc"
