// A logout judged by what it leaves on screen, through the real main window logged in to the
// scripted central: every window that can show a login's data is on screen (the registry's
// windows, an extra map window with its own windows, a report viewer, the point groups and the
// boarded drivers of a vehicle), the operator logs off, or the connection is lost under a dialog a
// reply runs modally; then only the main window, the login dialog and the named windows are
// visible, the windows made for one reply are gone, and the next login shows none of them.
#include "cargateste.h"
#include "comandos.h"
#include "frmlogin.h"
#include "frmmain.h"
#include "frmrelatorio.h"
#include "frmrelatoriogrupopontosatual.h"
#include "frmrelatoriomotoristasembarcados.h"
#include "frmrotogramafalado.h"
#include "protocoloteste.h"
#include "qltrteste.h"
#include "registrojanelas.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "tabelamonitor.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <zlib.h>

using P = protocoloTeste;

namespace {

// The windows the logout may leave on screen besides the main window and the login dialog.
const QStringList kNomeadas = {QStringLiteral("frmNotificacaoMovira"), QStringLiteral("frmCadAreaZpt"),
                               QStringLiteral("frmAreaZpt"), QStringLiteral("sDockWidget")};

// Every visible top-level widget but the main window, the login dialog and the named windows (the
// registry's own, or a dock of the main window).
QStringList restantes(frmMain* j)
{
    QStringList r;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const QString classe = QString::fromLatin1(w->metaObject()->className());
        const bool nomeada = kNomeadas.contains(classe) &&
                             (j->janela(classe.toLatin1().constData()) == w || w->parentWidget() == j);
        if (w->isVisible() && w != j && w != j->dialogoLogin() && !nomeada)
            r << classe + QLatin1Char('/') + w->objectName() + QLatin1Char('/') + w->windowTitle();
    }
    r.sort();
    return r;
}

#define NADA_RESTA(j)                                                                                  \
    do {                                                                                               \
        const QStringList r = restantes(j);                                                            \
        QVERIFY2(r.isEmpty(), qPrintable(r.join(QStringLiteral("; "))));                               \
    } while (false)

QByteArray registros(const QList<QList<parametroTeste>>& rs)
{
    QList<QByteArray> l;
    for (const auto& r : rs)
        l << P::bloco(r);
    return cargaTeste::blocoArrays(l);
}

// The dialogs of the kinds a reply or a click builds for one run, alive now.
int porUso()
{
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        n += w->objectName() == QLatin1String("dialogoListaEmbarcada") ||
             w->objectName() == QLatin1String("dialogoRelatorio") || w->inherits("frmLayoutAtualPRV8") ||
             w->inherits("frmEnviarFormularioQLTR") || w->inherits("frmSelecionarVeiculos");
    return n;
}

sessaoTeste::opcoes opcoes()
{
    sessaoTeste::opcoes o;
    // The first vehicle a QLTR terminal.
    o.ajustarFrota = [](frotaTeste::frota& f) { f.veiculos[0].serial0 = 238; };
    return o;
}

} // namespace

class tst_janelas_da_sessao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void logoffDeixaSoAsNomeadas();
    void perdaSobDialogoModal_data();
    void perdaSobDialogoModal();
};

void tst_janelas_da_sessao::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    // The code's list of the windows that stay is this test's.
    int n = 0;
    const janelaQueFica* f = janelasQueFicam(&n);
    QStringList codigo;
    for (int i = 0; i < n; ++i) {
        codigo << QString::fromLatin1(f[i].classe);
        QVERIFY(qstrlen(f[i].motivo) > 0);
    }
    QCOMPARE(codigo, kNomeadas);
}

// Logoff with every window of the login on screen; then the next login.
void tst_janelas_da_sessao::logoffDeixaSoAsNomeadas()
{
    sessaoTeste s(opcoes());
    QVERIFY(s.logar());
    frmMain* j = s.janela();
    tabelaMonitor* t = j->tabela();
    const quint32 veioid = s.frota().veiculos.at(0).veioid;

    // The registry's windows.
    int n = 0;
    const descricaoJanela* linhas = tabelaJanelas(&n);
    for (int i = 0; i < n; ++i)
        if (auto* w = qobject_cast<QWidget*>(j->janela(linhas[i].classe)); w && w->isWindow())
            w->setVisible(true);
    // An extra map window and the windows of its own map.
    QVERIFY(s.acionar(QStringLiteral("& Janela de mapa")));
    QPointer<QMainWindow> mapa;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w); m && m != j && m->isVisible())
            mapa = m;
    QVERIFY(mapa);
    int doMapa = 0;
    for (QWidget* w : mapa->findChildren<QWidget*>())
        if (w->isWindow()) {
            w->setVisible(true);
            ++doMapa;
        }
    QVERIFY(doMapa > 0);

    // A report viewer, the point groups and the boarded drivers of a vehicle, each from its reply.
    j->principal()->getRelatorio2(t, 11, 22, QStringLiteral("s"), {QStringLiteral("1")}, 1);
    quadroTeste q;
    QVERIFY(s.aguardarPedido(124, &q));
    const QByteArray paginas("<p>Relatório de op1</p>\0", 25);
    const QByteArray z = protocoloTeste::comprimir(paginas);
    s.responder(q, P::bloco({P::u32(0, quint32(paginas.size())), P::u32(1, quint32(z.size()))}), z);
    ESPERAR_VERDADE(j->dispatcher()->relatorioAberto() && j->dispatcher()->relatorioAberto()->isVisible());
    QPointer<QWidget> relatorio = j->dispatcher()->relatorioAberto();

    emit t->getLayoutGruposPontoAtual(t, veioid);
    QVERIFY(s.aguardarPedido(218, &q));
    s.responder(q, registros({{P::u32(0, 9), P::latin1(1, QStringLiteral("Layout de op1")), P::u32(2, 31),
                               P::latin1(3, QStringLiteral("Ponto de op1")),
                               P::latin1(4, QStringLiteral("PONTO DE CHECAGEM"))}}));
    ESPERAR_IGUAL(t->findChildren<frmRelatorioGrupoPontosAtual*>().size(), 1);
    QPointer<QWidget> grupos = t->findChildren<frmRelatorioGrupoPontosAtual*>().first();

    emit t->getMotoristasEmbarcados(t, veioid);
    QVERIFY(s.aguardarPedido(222, &q));
    s.responder(q, registros({{P::u32(0, 'P'), P::latin1(1, QStringLiteral("2024-05-15 10:00"))},
                              {P::u32(0, 5), P::u32(1, 77), P::latin1(2, QStringLiteral("Motorista de op1")),
                               P::latin1(3, QStringLiteral("Cliente A")), P::latin1(4, QString())}}));
    ESPERAR_IGUAL(t->findChildren<frmRelatorioMotoristasEmbarcados*>().size(), 1);
    QPointer<QWidget> motoristas = t->findChildren<frmRelatorioMotoristasEmbarcados*>().first();
    QVERIFY(relatorio && grupos && motoristas);
    ESPERAR_VERDADE(grupos->isVisible() && motoristas->isVisible());

    s.prompts().respostasBotao.enqueue(0);
    j->logar();
    QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    NADA_RESTA(j);
    // The windows made for one reply go with their session.
    ESPERAR_VERDADE(!relatorio && !grupos && !motoristas);
    QVERIFY(!j->dispatcher()->relatorioAberto());

    // The next operator sees none of them.
    QVERIFY(s.relogar());
    NADA_RESTA(j);
    QVERIFY(!j->dispatcher()->relatorioAberto());
    QVERIFY(t->findChildren<frmRelatorioGrupoPontosAtual*>().isEmpty());
    QVERIFY(t->findChildren<frmRelatorioMotoristasEmbarcados*>().isEmpty());
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<frmRelatorio*>(w), "report viewer of the ended login");
}

// The events connection is lost while a dialog that a reply runs modally is open: the logout ends
// it (its exec() returns rejected), nothing of the ended login opens again after it, and only the
// named windows stay on screen.
void tst_janelas_da_sessao::perdaSobDialogoModal_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<int>("dialogos"); // run through the seam in all
    QTest::newRow("lista AVL") << QStringLiteral("avl") << 1;
    QTest::newRow("formulário da lista QLTR") << QStringLiteral("qltr") << 2;
    QTest::newRow("relatório de notas") << QStringLiteral("notas") << 1;
    QTest::newRow("layout PRV8") << QStringLiteral("prv8") << 1;
    QTest::newRow("seletor do rotograma") << QStringLiteral("rotograma") << 1;
}

void tst_janelas_da_sessao::perdaSobDialogoModal()
{
    QFETCH(QString, caso);
    QFETCH(int, dialogos);
    sessaoTeste s(opcoes());
    QVERIFY(s.logar());
    frmMain* j = s.janela();
    tabelaMonitor* t = j->tabela();
    tcpClient* p = j->principal();
    const quint32 veioid = s.frota().veiculos.at(0).veioid;
    GravadorInterface& ui = s.prompts();
    const int antes = ui.dialogos.size();
    const int porUsoAntes = porUso();

    // The dialog open under the loss, shown as its exec() shows it.
    bool perdido = false;
    bool visivelDepois = true;
    QStringList deixadas{QStringLiteral("?")};
    auto perder = [&](QDialog* d) {
        d->show();
        s.central().eventos().fechar();
        perdido = testsupport::esperarAte([&] { return j->getEstadoLogin() == frmMain::DESLOGADO; });
        visivelDepois = d->isVisible();
        deixadas = restantes(j);
        return d->result();
    };
    if (caso == QLatin1String("qltr")) {
        // The list's first macro opens its form; the loss comes under the form.
        ui.respostasDialogo.enqueue([](QDialog* d) {
            d->findChild<QListWidget*>(QStringLiteral("lista"))->setCurrentRow(0);
            d->findChild<QPushButton*>(QStringLiteral("btnAbrir"))->click();
            return d->result();
        });
    }
    ui.respostasDialogo.enqueue(perder);

    quadroTeste q;
    if (caso == QLatin1String("avl")) {
        p->getLayoutAtualAvl(t, veioid);
        QVERIFY(s.aguardarPedido(121, &q));
        QByteArray textos;
        for (int i = 0; i < 64; ++i)
            textos += "Entrada " + QByteArray::number(i) + " de op1" + '\0';
        s.responder(q, P::bloco({P::u32(0, 7), P::latin1(1, QStringLiteral("AVL de op1")),
                                 P::u32(2, quint32(textos.size()))}) + textos);
    } else if (caso == QLatin1String("qltr")) {
        p->getLayoutQLTRAtual(t, veioid);
        QVERIFY(s.aguardarPedido(103, &q));
        s.responder(q, qltrTeste::blocoAtual(4, QStringLiteral("Entregas"), qltrTeste::configuracaoExemplo()));
    } else if (caso == QLatin1String("notas")) {
        p->getNotas(t, veioid, 3);
        QVERIFY(s.aguardarPedido(58, &q));
        s.responder(q, registros({{P::latin1(0, QStringLiteral("nota de op1")),
                                   P::latin1(1, QStringLiteral("01/02/2024 10:00:00")),
                                   P::latin1(2, QStringLiteral("op1"))}}));
    } else if (caso == QLatin1String("prv8")) {
        p->getLayoutAtualPRV8(t, veioid);
        QVERIFY(s.aguardarPedido(361, &q));
        s.responder(q, P::bloco({P::latin1(0, QStringLiteral("Layout de op1^M\r\n1 10 A^B"))}));
    } else {
        auto* w = s.janela<frmRotogramaFalado>();
        QVERIFY(w);
        w->show();
        // The button a chosen layout enables: its picker needs no layout to open.
        auto* embarcar = w->findChild<QPushButton*>(QStringLiteral("btnEmbarcarLayout"));
        embarcar->setEnabled(true);
        embarcar->click();
    }
    ESPERAR_VERDADE(perdido);
    QVERIFY(!visivelDepois);
    QVERIFY2(deixadas.isEmpty(), qPrintable(deixadas.join(QStringLiteral("; "))));
    // Nothing of the ended login runs modally after the logout, and its dialogs go.
    QTest::qWait(testsupport::ESPERA_NADA);
    QCOMPARE(ui.dialogos.size() - antes, dialogos);
    NADA_RESTA(j);
    ESPERAR_IGUAL(porUso(), porUsoAntes);
}

QTEST_MAIN(tst_janelas_da_sessao)
#include "tst_janelas_da_sessao.moc"
