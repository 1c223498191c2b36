// The program entry: the command-line table, the log file it creates, the language chosen
// for a pass; the printing cases against the built program itself.
#include "cliconf.h"
#include "principal.h"
#include "testsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

class tst_principal : public QObject
{
    Q_OBJECT

private slots:
    void opcoes_data();
    void opcoes();
    void arquivoDeLog();
    void programaImprime_data();
    void programaImprime();
    void idiomaDoSistema_data();
    void idiomaDoSistema();
    void informativasSemTela_data();
    void informativasSemTela();
    void saidaAposLogoff_data();
    void saidaAposLogoff();
};

void tst_principal::opcoes_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("fim");
    QTest::addColumn<int>("mascara");
    QTest::addColumn<int>("porta");
    QTest::newRow("nada") << QStringList{} << -1 << 0 << 8515;
    QTest::newRow("forma longa primeiro") << QStringList{"--debug", "5", "-d", "7"} << -1 << 5 << 8515;
    QTest::newRow("forma longa depois") << QStringList{"-d", "7", "--debug", "5"} << -1 << 5 << 8515;
    QTest::newRow("oito bits") << QStringList{"-d", "300"} << -1 << 44 << 8515;
    QTest::newRow("-d no fim") << QStringList{"-d"} << 1 << 0 << 8515;
    QTest::newRow("-d 0") << QStringList{"-d", "0"} << 1 << 0 << 8515;
    QTest::newRow("-d abc") << QStringList{"-d", "abc"} << 1 << 0 << 8515;
    QTest::newRow("-d 256") << QStringList{"-d", "256"} << 1 << 0 << 8515;
    QTest::newRow("ignorados") << QStringList{"-x", "--Debug", "3", "-d5", "-D", "2"} << -1 << 0 << 8515;
    QTest::newRow("porta") << QStringList{"-p", "9000"} << -1 << 0 << 9000;
    QTest::newRow("porta invalida") << QStringList{"--porta", "x"} << -1 << 0 << 0;
    QTest::newRow("versao antes de erro") << QStringList{"-d", "0", "-v"} << 0 << 0 << 8515;
}

void tst_principal::opcoes()
{
    QFETCH(QStringList, argumentos);
    QFETCH(int, fim);
    QFETCH(int, mascara);
    QFETCH(int, porta);
    cliConf conf;
    conf.setPorta(8515);
    quint8 m = 0;
    QString arquivo;
    QCOMPARE(lerOpcoes(QStringList{"orvan"} + argumentos, conf, m, arquivo), fim);
    if (fim < 0) {
        QCOMPARE(int(m), mascara);
        QCOMPARE(int(conf.getPorta()), porta);
    }
}

void tst_principal::arquivoDeLog()
{
    QTemporaryDir pasta;
    const QString existente = pasta.filePath(QStringLiteral("velho.log"));
    {
        QFile f(existente);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("conteudo antigo");
    }
    cliConf conf;
    quint8 m = 0;
    QString arquivo;
    QCOMPARE(lerOpcoes({"orvan", "-a", existente}, conf, m, arquivo), -1);
    QCOMPARE(arquivo, existente);
    QCOMPARE(QFileInfo(existente).size(), qint64(0));

    const QString novo = pasta.filePath(QStringLiteral("novo.log"));
    QCOMPARE(lerOpcoes({"orvan", "-a", novo}, conf, m, arquivo), -1);
    QCOMPARE(QFileInfo(novo).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
    QCOMPARE(lerOpcoes({"orvan", "-a", pasta.filePath(QStringLiteral("falta/x.log"))}, conf, m, arquivo), 1);
}

void tst_principal::programaImprime_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("saida");
    QTest::newRow("-v -h") << QStringList{"-v", "-h"} << 0 << QStringLiteral("orvan versão 3.25.5\n");
    QTest::newRow("-h --version") << QStringList{"-h", "--version"} << 0 << QStringLiteral("orvan versão 3.25.5\n");
    QTest::newRow("-d no fim") << QStringList{"-d"} << 1 << QStringLiteral("Erro de sintaxe.\n");
    QTest::newRow("-d 256") << QStringList{"-d", "256"} << 1 << QStringLiteral("Erro de sintaxe.\n");
    QTest::newRow("-a no fim") << QStringList{"-a"} << 1 << QStringLiteral("Arquivo inválido.\n");
}

void tst_principal::programaImprime()
{
    QFETCH(QStringList, argumentos);
    QFETCH(int, codigo);
    QFETCH(QString, saida);
    QProcess p;
    // A UTF-8 terminal, as every Debian terminal is: the texts come in its encoding.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Qt's own word on a missing runtime folder is not the program's.
    QTemporaryDir execucao;
    QFile::setPermissions(execucao.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), execucao.path());
    p.setProcessEnvironment(ambiente);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(ORVAN_BINARIO), argumentos);
    // No clock of its own: the test's time limit is the only one.
    QVERIFY(p.waitForFinished(-1));
    QCOMPARE(p.exitCode(), codigo);
    // What main prints is all there is: without -d the log prints nothing, not even before the
    // options are read.
    const QByteArray bytes = p.readAll();
    const QString impresso = QString::fromUtf8(bytes);
    QVERIFY(!impresso.contains(QStringLiteral("Exibe")));
    QVERIFY2(impresso.startsWith(saida), qPrintable(impresso));
    const int inicio = 0;
    if (argumentos == QStringList{"-a"}) {
        // The message, then the file error number on a line of its own.
        bool ok = false;
        impresso.mid(inicio + saida.size()).trimmed().toInt(&ok);
        QVERIFY(ok);
    } else {
        QCOMPARE(impresso.mid(inicio), saida);
    }
}

void tst_principal::idiomaDoSistema_data()
{
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<QString>("sistema");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("idioma");
    QTest::newRow("vazio, sistema espanhol") << QString() << "es_ES" << "es_AR" << "es_AR";
    QTest::newRow("vazio, sistema inglês") << QString() << "en_US" << "en_GB" << QString();
    QTest::newRow("vazio, sistema alemão") << QString() << "de_DE" << "pt_BR" << QString();
    QTest::newRow("guardado") << "en_GB" << "es_ES" << "en_GB" << "en_GB";
}

void tst_principal::idiomaDoSistema()
{
    QFETCH(QString, guardado);
    QFETCH(QString, sistema);
    QFETCH(QString, locale);
    QFETCH(QString, idioma);
    cliConf conf;
    conf.setIdioma(guardado);
    QCOMPARE(escolherLocale(conf, QLocale(sistema)).name(), locale);
    QCOMPARE(conf.getIdioma(), idioma);
}

// The version and the help need no display: no X server, the xcb platform asked for.
void tst_principal::informativasSemTela_data()
{
    QTest::addColumn<QString>("opcao");
    QTest::addColumn<QString>("inicio");
    QTest::newRow("-h") << "-h" << " -h, --help\tExibe a ajuda\n -v, --versao\tExibe a versão\n";
    QTest::newRow("-v") << "-v" << "orvan versão 3.25.5\n";
}

void tst_principal::informativasSemTela()
{
    QFETCH(QString, opcao);
    QFETCH(QString, inicio);
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove(QStringLiteral("DISPLAY"));
    ambiente.remove(QStringLiteral("WAYLAND_DISPLAY"));
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.start(QStringLiteral(ORVAN_BINARIO), {opcao});
    QVERIFY(p.waitForFinished(testsupport::prazoEspera()));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(p.readAllStandardOutput().isEmpty());
    const QString impresso = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(impresso.startsWith(inicio), qPrintable(impresso));
}

// After a logoff and the close of the window (both confirmed), through the real window against
// the scripted central, the process is gone before a connection's time-out: nothing waits on a socket,
// a thread or a timer. Closed while logged in, the logout's acknowledgement (which the scripted
// central sends without its block) does not hold the end either.
void tst_principal::saidaAposLogoff_data()
{
    QTest::addColumn<QString>("modo");
    QTest::newRow("após logoff") << "--saida";
    QTest::newRow("logado") << "--saida-logado";
}

void tst_principal::saidaAposLogoff()
{
    QFETCH(QString, modo);
    QProcess p;
    // The sanitizer's leak scan at the end of the process is the test build's, not the program's.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:abort_on_error=1"));
    p.setProcessEnvironment(ambiente);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(ORVAN_SESSAO), {modo});
    QString saida;
    while (!saida.contains(QStringLiteral("janela fechada\n"))) {
        QVERIFY2(p.waitForReadyRead(testsupport::prazoEspera()), qPrintable(saida));
        saida += QString::fromUtf8(p.readAllStandardOutput());
    }
    // A stuck end waits out one of the connection's time-outs (30 s for the last bytes, 60 s for
    // the rest of a frame): a bound well under them tells it from a slow machine.
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 0);
}

QTEST_MAIN(tst_principal)
#include "tst_principal.moc"
