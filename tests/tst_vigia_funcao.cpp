// The test support's watchdog, seen from runs of this same program (children) with a shared bound
// scaled down so that a row's time is seconds:
// - data rows that fail one after the other, each after a whole failed wait, each say what failed,
//   though together they run longer than one row's time, and the run goes on to its end; so do
//   short rows that never turn the event loop;
// - a row that hangs, turning the event loop or not, is named with a stack of the test thread and
//   the program ends well before CTest's time-out; a program near CTest's time-out says so and
//   names the row that runs;
// - a session's login is refused only when CTest leaves less time than the fleet needs, not
//   outside CTest under Qt's own five-minute function watchdog.
#include "sessaoteste.h"
#include "testsupport.h"

#include <QApplication>
#include <QProcess>
#include <QThread>
#include <QtTest>

namespace {

const char* const kFilho = "ORVAN_TESTE_VIGIA_FILHO";

} // namespace

// Run only in the child ("falhas"): every row fails after a whole failed wait of the shared bound
// (with Qt's own look again, three bounds).
class linhasQueFalham : public QObject
{
    Q_OBJECT

private slots:
    void falhar_data()
    {
        QTest::addColumn<int>("linha");
        QTest::newRow("primeira") << 1;
        QTest::newRow("segunda") << 2;
        QTest::newRow("terceira") << 3;
    }
    void falhar()
    {
        QFETCH(int, linha);
        ESPERAR_VERDADE(linha < 0);
    }
    void depois() {}
};

// Run only in the child ("trava"): a row that ends, then rows that never end, the event loop
// turning or not.
class linhasQueTravam : public QObject
{
    Q_OBJECT

private slots:
    void travar_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::newRow("curta") << QString();
        QTest::newRow("laco") << QStringLiteral("laco");
        QTest::newRow("bloqueada") << QStringLiteral("bloqueada");
    }
    void travar()
    {
        QFETCH(QString, modo);
        if (modo == QLatin1String("laco"))
            for (;;)
                QTest::qWait(100);
        if (modo == QLatin1String("bloqueada"))
            for (;;)
                QThread::msleep(100);
    }
};

// Run only in the child ("curtas"): rows that never turn the event loop, each a fifth of a row's
// time, together longer than one.
class linhasCurtas : public QObject
{
    Q_OBJECT

private slots:
    void dormir_data()
    {
        QTest::addColumn<int>("linha");
        for (int i = 0; i < 8; ++i)
            QTest::addRow("%d", i) << i;
    }
    void dormir() { QThread::msleep(unsigned(testsupport::prazoLinha() / 5)); }
    void depois() {}
};

// Run only in the child ("frota"): a session with a fleet of eight logs in.
class loginDaFrota : public QObject
{
    Q_OBJECT

private slots:
    void logar()
    {
        sessaoTeste::opcoes o;
        o.veiculos = 8;
        sessaoTeste s(o);
        QVERIFY(s.logar());
        s.sair();
    }
};

class tst_vigiaFuncao : public QObject
{
    Q_OBJECT

private slots:
    void linhasFalhasSeguidas();
    void linhasCurtasSemLaco();
    void travaNomeada_data();
    void travaNomeada();
    void frotaPeloTempoDoCTest_data();
    void frotaPeloTempoDoCTest();

private:
    struct filho
    {
        QString saida;
        QProcess::ExitStatus estado = QProcess::CrashExit;
        int codigo = -1;
    };
    // Runs this program as the child of this kind, with these arguments and environment changes (a
    // null value removes the variable); fails the test when it does not end under the shared bound.
    static bool rodar(const QString& modo, const QStringList& argumentos, const QHash<QString, QString>& ambiente,
                      filho* f);
    // The child's scale of the shared bound, Qt's function watchdog and CTest's time-out (s); a
    // null text leaves the child without it.
    static QHash<QString, QString> ambiente(const QString& escala, const QString& vigiaQt, const QString& ctest);
};

QHash<QString, QString> tst_vigiaFuncao::ambiente(const QString& escala, const QString& vigiaQt, const QString& ctest)
{
    return {{QStringLiteral("ORVAN_TESTE_ESCALA"), escala},
            {QStringLiteral("QTEST_FUNCTION_TIMEOUT"), vigiaQt},
            {QStringLiteral("ORVAN_TEMPO_CTEST"), ctest}};
}

bool tst_vigiaFuncao::rodar(const QString& modo, const QStringList& argumentos, const QHash<QString, QString>& ambiente,
                            filho* f)
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QString::fromLatin1(kFilho), modo);
    for (auto i = ambiente.constBegin(); i != ambiente.constEnd(); ++i) {
        if (i.value().isNull())
            e.remove(i.key());
        else
            e.insert(i.key(), i.value());
    }
    p.setProcessEnvironment(e);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(), argumentos);
    if (!p.waitForStarted(testsupport::prazoEspera()))
        return false;
    const bool acabou = p.waitForFinished(testsupport::prazoEspera());
    f->saida = QString::fromLocal8Bit(p.readAll());
    if (!acabou) {
        p.kill();
        p.waitForFinished(testsupport::prazoEspera());
        qWarning("%s", qPrintable(QStringLiteral("the child did not end:\n%1").arg(f->saida)));
        return false;
    }
    f->estado = p.exitStatus();
    f->codigo = p.exitCode();
    return true;
}

void tst_vigiaFuncao::linhasFalhasSeguidas()
{
    filho f;
    QVERIFY(rodar(QStringLiteral("falhas"), {}, ambiente(QStringLiteral("0.01"), QString(), QString()), &f));
    const QStringList linhas = f.saida.split(QLatin1Char('\n'));
    for (const char* linha : {"primeira", "segunda", "terceira"}) {
        const QString falha = QStringLiteral("FAIL!  : linhasQueFalham::falhar(%1) '(linha < 0)' returned FALSE.")
                                  .arg(QLatin1String(linha));
        bool vista = false;
        for (const QString& l : linhas)
            vista = vista || l.startsWith(falha);
        QVERIFY2(vista, qPrintable(QStringLiteral("no failure of the row %1 in:\n%2").arg(QLatin1String(linha), f.saida)));
    }
    QVERIFY2(f.saida.contains(QStringLiteral("PASS   : linhasQueFalham::depois()")), qPrintable(f.saida));
    QVERIFY2(!f.saida.contains(QStringLiteral("vigia:")), qPrintable(f.saida));
    QCOMPARE(f.estado, QProcess::NormalExit);
    QCOMPARE(f.codigo, 3);
}

// Each row that never turns the event loop is seen as it ends: a run of them, longer than one row's
// time, is not taken for one hung row.
void tst_vigiaFuncao::linhasCurtasSemLaco()
{
    filho f;
    QVERIFY(rodar(QStringLiteral("curtas"), {}, ambiente(QStringLiteral("0.01"), QString(), QString()), &f));
    QVERIFY2(!f.saida.contains(QStringLiteral("vigia:")), qPrintable(f.saida));
    QVERIFY2(f.saida.contains(QStringLiteral("PASS   : linhasCurtas::depois()")), qPrintable(f.saida));
    QCOMPARE(f.estado, QProcess::NormalExit);
    QCOMPARE(f.codigo, 0);
}

void tst_vigiaFuncao::travaNomeada_data()
{
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("escala");
    QTest::addColumn<QString>("ctest");
    QTest::addColumn<QString>("motivo");
    // A row's time is five bounds: 3 s.
    QTest::newRow("no laço de eventos") << QStringLiteral("laco") << QStringLiteral("0.01") << QString()
                                        << QStringLiteral("vigia: the running row has run ");
    QTest::newRow("sem laço de eventos") << QStringLiteral("bloqueada") << QStringLiteral("0.01") << QString()
                                         << QStringLiteral("vigia: the running row has run ");
    // A row's time is 15 s; CTest's ten seconds, less half a bound, end first.
    QTest::newRow("perto do tempo do CTest") << QStringLiteral("laco") << QStringLiteral("0.05") << QStringLiteral("10")
                                             << QStringLiteral("vigia: CTest's time-out of this program (10 s) is near");
}

// The hung row is named by its stack's heading and by Qt Test's fatal message, the stack reaches
// into this program, and the program ends with Qt Test's fatal message (an abort).
void tst_vigiaFuncao::travaNomeada()
{
    QFETCH(QString, linha);
    QFETCH(QString, escala);
    QFETCH(QString, ctest);
    QFETCH(QString, motivo);
    filho f;
    QVERIFY(rodar(QStringLiteral("trava"), {QStringLiteral("travar:curta"), QStringLiteral("travar:") + linha},
                  ambiente(escala, QString(), ctest), &f));
    QVERIFY2(f.saida.contains(QStringLiteral("PASS   : linhasQueTravam::travar(curta)")), qPrintable(f.saida));
    const QString cabecalho = QStringLiteral("=== vigia: the test thread stands in travar(%1), at:").arg(linha);
    const int pilha = f.saida.indexOf(cabecalho);
    const int fim = f.saida.indexOf(QStringLiteral("=== end of the test thread's stack ==="), pilha);
    QVERIFY2(pilha >= 0 && fim > pilha, qPrintable(f.saida));
    QVERIFY2(f.saida.mid(pilha, fim - pilha).contains(QStringLiteral("tst_vigia_funcao")), qPrintable(f.saida));
    const QString fatal = QStringLiteral("QFATAL : linhasQueTravam::travar(%1) %2").arg(linha, motivo);
    QVERIFY2(f.saida.contains(fatal), qPrintable(f.saida));
    QCOMPARE(f.estado, QProcess::CrashExit);
}

void tst_vigiaFuncao::frotaPeloTempoDoCTest_data()
{
    QTest::addColumn<QString>("escala");
    QTest::addColumn<QString>("vigiaQt");
    QTest::addColumn<QString>("ctest");
    QTest::addColumn<bool>("logado");
    // Outside CTest under Qt's own watchdog of five minutes (less than the 300,048 ms a function
    // that loads a fleet of eight takes at most): no time-out to meet.
    QTest::newRow("fora do CTest") << QString() << QStringLiteral("300000") << QString() << true;
    // CTest's shorter time-out of the programs under Xvfb leaves the login its 60,048 ms.
    QTest::newRow("CTest de 300 s") << QString() << QString() << QStringLiteral("300") << true;
    // The login of eight waits up to 15,012 ms at a quarter of the bound; CTest leaves at most
    // 12.5 s (20 s less half a bound).
    QTest::newRow("CTest deixa menos que a frota pede")
        << QStringLiteral("0.25") << QString() << QStringLiteral("20") << false;
}

void tst_vigiaFuncao::frotaPeloTempoDoCTest()
{
    QFETCH(QString, escala);
    QFETCH(QString, vigiaQt);
    QFETCH(QString, ctest);
    QFETCH(bool, logado);
    filho f;
    QVERIFY(rodar(QStringLiteral("frota"), {}, ambiente(escala, vigiaQt, ctest), &f));
    QCOMPARE(f.estado, QProcess::NormalExit);
    if (logado) {
        QVERIFY2(f.saida.contains(QStringLiteral("PASS   : loginDaFrota::logar()")), qPrintable(f.saida));
        QCOMPARE(f.codigo, 0);
    } else {
        QVERIFY2(f.saida.contains(QStringLiteral("sessaoTeste: CTest leaves this program ")), qPrintable(f.saida));
        QVERIFY2(f.saida.contains(QStringLiteral(" ms, less than a fleet of 8 vehicles needs (15012 ms)")),
                 qPrintable(f.saida));
        QCOMPARE(f.codigo, 1);
    }
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    const QByteArray modo = qgetenv(kFilho);
    if (modo == "falhas") {
        linhasQueFalham t;
        return QTest::qExec(&t, argc, argv);
    }
    if (modo == "trava") {
        linhasQueTravam t;
        return QTest::qExec(&t, argc, argv);
    }
    if (modo == "curtas") {
        linhasCurtas t;
        return QTest::qExec(&t, argc, argv);
    }
    if (modo == "frota") {
        loginDaFrota t;
        return QTest::qExec(&t, argc, argv);
    }
    tst_vigiaFuncao t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_vigia_funcao.moc"
