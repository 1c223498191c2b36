// The test support's watchdog of a test function, seen from a run of this same program: data rows
// that fail one after the other, each after a whole failed wait, each say what failed, and the
// run goes on to its end. The child run has a shared bound of a hundredth of the usual one, so
// its rows fail in seconds; its watchdog is the one the support sets for it.
#include "testsupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

namespace {

const char* const kFilho = "ORVAN_TESTE_VIGIA_FILHO";

} // namespace

// Run only in the child: every row fails after a whole failed wait of the shared bound (with
// Qt's own look again, three bounds).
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

class tst_vigiaFuncao : public QObject
{
    Q_OBJECT

private slots:
    void linhasFalhasSeguidas();
};

void tst_vigiaFuncao::linhasFalhasSeguidas()
{
    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(kFilho), QStringLiteral("1"));
    ambiente.insert(QStringLiteral("ORVAN_TESTE_ESCALA"), QStringLiteral("0.01"));
    // This run's own watchdog was put in its environment: the child sets its own.
    ambiente.remove(QStringLiteral("QTEST_FUNCTION_TIMEOUT"));
    filho.setProcessEnvironment(ambiente);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(filho.waitForStarted(testsupport::prazoEspera()));
    const bool acabou = filho.waitForFinished(testsupport::prazoEspera());
    const QString saida = QString::fromLocal8Bit(filho.readAll());
    QVERIFY2(acabou, qPrintable(saida));
    const QStringList linhas = saida.split(QLatin1Char('\n'));
    for (const char* linha : {"primeira", "segunda", "terceira"}) {
        const QString falha = QStringLiteral("FAIL!  : linhasQueFalham::falhar(%1) '(linha < 0)' returned FALSE.")
                                  .arg(QLatin1String(linha));
        bool vista = false;
        for (const QString& l : linhas)
            vista = vista || l.startsWith(falha);
        QVERIFY2(vista, qPrintable(QStringLiteral("no failure of the row %1 in:\n%2").arg(QLatin1String(linha), saida)));
    }
    QVERIFY2(saida.contains(QStringLiteral("PASS   : linhasQueFalham::depois()")), qPrintable(saida));
    QCOMPARE(filho.exitStatus(), QProcess::NormalExit);
    QCOMPARE(filho.exitCode(), 3);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    if (qEnvironmentVariableIsSet(kFilho)) {
        linhasQueFalham t;
        return QTest::qExec(&t, argc, argv);
    }
    tst_vigiaFuncao t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_vigia_funcao.moc"
