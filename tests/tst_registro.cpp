// The window registry through the real main window: a stand-in class put into one real row is
// built at its step, opened by its action, wired to the central both ways, followed up after an
// accepted command, closed at logout, and keeps its size in the settings store; with the row's
// factory null, all of that is off and its rows are pending.
#include "cargateste.h"
#include "comandos.h"
#include "frmmain.h"
#include "janelasubstituta.h"
#include "protocoloteste.h"
#include "registrojanelas.h"
#include "sdebug.h"
#include "sessaoteste.h"

#include <QAction>
#include <QSettings>
#include <QtTest>

class tst_registro : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void janelaDeUmaLinha_data();
    void janelaDeUmaLinha();
    void tabelaCoerente();

private:
    static QSettings armazenamento()
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"),
                         QStringLiteral("vendaral"));
    }
};

void tst_registro::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
}

void tst_registro::cleanup()
{
    substituirFabrica("frmCadMotorista", descricaoDe("frmCadMotorista")->fabrica);
}

void tst_registro::janelaDeUmaLinha_data()
{
    QTest::addColumn<bool>("presente");
    QTest::newRow("na linha") << true;
    QTest::newRow("fábrica nula") << false;
}

void tst_registro::janelaDeUmaLinha()
{
    QFETCH(bool, presente);
    substituirFabrica("frmCadMotorista", presente ? &janelaSubstituta::fabricar : nullptr);
    sessaoTeste s;
    {
        QSettings c = armazenamento();
        c.setValue(QStringLiteral("janCadMotorista/size"), QSize(420, 310));
    }
    QVERIFY(s.logar());
    frmMain* j = s.janela();
    auto* w = qobject_cast<janelaSubstituta*>(j->janela("frmCadMotorista"));
    QCOMPARE(w != nullptr, presente);
    QCOMPARE(frmMain::janelasPendentes().contains(QStringLiteral("frmCadMotorista")), !presente);

    // Its wiring rows: made, or pending because the window is absent.
    bool pendente = false;
    for (const frmMain::pendencia& p : j->pendencias())
        if (p.texto == QLatin1String("frmCadMotorista::getListaMotoristas -> principal::getListaMotoristas"))
            pendente = p.ausente == QLatin1String("frmCadMotorista");
    QCOMPARE(pendente, !presente);

    QAction* acao = s.acao(QStringLiteral("&Motorista"));
    QVERIFY(acao);
    QCOMPARE(acao->isEnabled(), presente);
    if (!presente) {
        QVERIFY(!s.acionar(QStringLiteral("&Motorista")));
        return;
    }

    // Built at its step with the main window as parent, its size read from the store.
    QCOMPARE(w->parent(), j);
    QCOMPARE(w->size(), QSize(420, 310));
    QVERIFY(s.acionar(QStringLiteral("&Motorista")));
    QVERIFY(w->isVisible());

    // A request reaches the central with its ticket; the reply reaches the window once.
    emit w->getListaMotoristas(w);
    quadroTeste q;
    QVERIFY(s.aguardarPedido(316, &q));
    s.responder(q, cargaTeste::blocoArrays({}));
    QTRY_COMPARE(w->tickets, QList<uint16_t>{q.ticket});
    QCOMPARE(s.conf().getComando(q.ticket).solicitante.data(), w);

    // The follow-up of an accepted 216 runs for its own requester only.
    emit w->exibirSenhaMotorista(j, 5);
    QVERIFY(s.aguardarPedido(216, &q));
    s.responder(q, protocoloTeste::bloco({}));
    emit w->exibirSenhaMotorista(w, 5);
    QVERIFY(s.aguardarPedido(216, &q));
    s.responder(q, protocoloTeste::bloco({}));
    QTRY_COMPARE(w->senhas, 1);

    // The logout row closes it (this row does not clear); the store keeps its last size.
    w->resize(500, 350);
    s.prompts().respostasBotao.enqueue(0);
    j->logar();
    QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QVERIFY(!w->isVisible());
    QCOMPARE(w->limpezas, 0);
    QSettings c = armazenamento();
    QCOMPARE(c.value(QStringLiteral("janCadMotorista/size")).toSize(), QSize(500, 350));
    QVERIFY(c.contains(QStringLiteral("janCadMotorista/pos")));
}

// The registry's rows agree with one another: one row per class, roster rows 1..55 once each in
// order, every action named by a row exists, logout orders unique.
void tst_registro::tabelaCoerente()
{
    sessaoTeste s;
    s.iniciar();
    int n = 0;
    const descricaoJanela* t = tabelaJanelas(&n);
    QSet<QByteArray> classes;
    QSet<int> logout;
    int roster = 0;
    for (int i = 0; i < n; ++i) {
        QVERIFY2(!classes.contains(t[i].classe), t[i].classe);
        classes.insert(t[i].classe);
        if (t[i].linhaRoster > 0)
            QCOMPARE(t[i].linhaRoster, ++roster);
        if (t[i].ordemLogout > 0) {
            QVERIFY2(!logout.contains(t[i].ordemLogout), t[i].classe);
            logout.insert(t[i].ordemLogout);
        }
        for (const QByteArray& a : QByteArray(t[i].acoes).split(' '))
            if (!a.isEmpty())
                QVERIFY2(s.janela()->findChild<QAction*>(QString::fromLatin1(a)), a.constData());
    }
    QCOMPARE(roster, 55);
    QCOMPARE(logout.size(), 50); // the 48 rows of the logout table and the two alert registers it leaves out
}

QTEST_MAIN(tst_registro)
#include "tst_registro.moc"
