// The window registry through the real main window: a stand-in class put into one real row is
// built at its step, opened by its action, wired to the central both ways, followed up after an
// accepted command, closed at logout, and keeps its size in the settings store; with the row's
// factory null, all of that is off and its rows are pending.
#include "cargateste.h"
#include "comandos.h"
#include "conexoesteste.h"
#include "frmmain.h"
#include "janelasubstituta.h"
#include "protocoloteste.h"
#include "registrojanelas.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "smapa.h"

#include "frotateste.h"
#include "gravadorinterface.h"
#include "interfaceroteiro.h"
#include "tabelamonitor.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QPointer>
#include <QSettings>
#include <QListWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <zlib.h>

#include <memory>
#include <utility>

namespace {

using P = protocoloTeste;

// A driver's details whose photo is not an image.
QByteArray detalheMotoristaSemFoto(const QByteArray& foto)
{
    QList<parametroTeste> p;
    for (int i = 0; i < 9; ++i)
        p << P::latin1(i, QStringLiteral("x"));
    p << P::u32(9, 1) << P::u32(10, 1) << P::u64(11, 1) << P::u32(12, 1) << P::u32(13, 1)
      << P::u32(14, quint32(foto.size())) << P::u8(15, 0) << P::u32(16, 1) << P::latin1(17, QString());
    return P::bloco(p) + foto;
}

} // namespace

class tst_registro : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void janelaDeUmaLinha_data();
    void janelaDeUmaLinha();
    void tabelaCoerente();
    void caixasDepoisDasLeituras_data();
    void caixasDepoisDasLeituras();
    void posicoesComCaixaAberta();
    void popupDentroDeUmaCaixa();
    void loginEntreDoisQuadros();
    void conexaoTemporariaSemResposta_data();
    void conexaoTemporariaSemResposta();
    void recusaDeRequisicaoGrande();
    void retransmissoesDoEstadoCliente();
    void logoutDeCadaJanela();
    void janelaVaziaNoLoginSeguinte_data();
    void janelaVaziaNoLoginSeguinte();
    void perdaSobCaixaDeJanelaDeMapa();
    void editorPorUsoNoLogout();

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
    ESPERAR_IGUAL(w->tickets, QList<uint16_t>{q.ticket});
    QCOMPARE(s.conf().getComando(q.ticket).solicitante.data(), w);

    // The follow-up of an accepted 216 runs for its own requester only.
    emit w->exibirSenhaMotorista(j, 5);
    QVERIFY(s.aguardarPedido(216, &q));
    s.responder(q, protocoloTeste::bloco({}));
    emit w->exibirSenhaMotorista(w, 5);
    QVERIFY(s.aguardarPedido(216, &q));
    s.responder(q, protocoloTeste::bloco({}));
    ESPERAR_IGUAL(w->senhas, 1);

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
// order, every action named by a row exists, every row states its logout, logout orders unique.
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
        QVERIFY2(t[i].ordemLogout > 0 || t[i].ordemLogout == LOGOUT_PROPRIO, t[i].classe);
        if (t[i].ordemLogout > 0) {
            QVERIFY2(!logout.contains(t[i].ordemLogout), t[i].classe);
            logout.insert(t[i].ordemLogout);
        }
        for (const QByteArray& a : QByteArray(t[i].acoes).split(' '))
            if (!a.isEmpty())
                QVERIFY2(s.janela()->findChild<QAction*>(QString::fromLatin1(a)), a.constData());
    }
    QCOMPARE(roster, 55);
    QCOMPARE(logout.size(), 63); // the 48 rows of the logout table and the fifteen windows it leaves out
}

// A box or dialog that a reply causes opens only once every reader has left its frame: both
// while the same connection's reader waits inside the next frame and while the other
// connection's reader waits inside a frame header. The reply is followed by a silent accepted
// command (28), whose announcement shows that the reply was handled; the blocked reader gets the
// rest of its frame a few turns after that.
void tst_registro::caixasDepoisDasLeituras_data()
{
    QTest::addColumn<quint16>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<bool>("outra");
    const QByteArray lixo("nao e imagem", 12);
    const QList<QPair<quint16, QByteArray>> respostas = {
        {59, P::bloco({})},
        {390, P::bloco({})},
        {403, P::bloco({})},
        {315, detalheMotoristaSemFoto(lixo)},
        {386, P::bloco({P::latin1(0, QStringLiteral("c")), P::latin1(1, QStringLiteral("uf")), P::u32(2, 12)}) + lixo},
        {144, P::bloco({P::latin1(0, QStringLiteral("2026-01-01 00:00:00")), P::u32(1, 12)}) + lixo},
        {124, QByteArray()}, // the save dialog of a PDF report, answered to a real request
        {421, cargaTeste::blocoArrays({P::bloco({P::u16(0, 2), P::latin1(1, QStringLiteral("pt_BR")),
                                                 P::latin1(2, QStringLiteral("P"))}),
                                       P::bloco({P::u16(0, 2), P::latin1(1, QStringLiteral("pt_BR")),
                                                 P::latin1(2, QStringLiteral("P"))})})},
    };
    for (const auto& r : respostas)
        for (bool outra : {false, true})
            QTest::newRow(QStringLiteral("%1 %2").arg(r.first).arg(outra ? "outra" : "mesma").toLatin1().constData())
                << r.first << r.second << outra;
}

void tst_registro::caixasDepoisDasLeituras()
{
    QFETCH(quint16, codigo);
    QFETCH(QByteArray, corpo);
    QFETCH(bool, outra);
    sessaoTeste s;
    QVERIFY(s.logar());
    frmMain* j = s.janela();
    GravadorInterface& ui = s.prompts();
    const int antes = ui.leiturasNaAbertura.size();
    // A loaded machine must not turn the held reader into a stalled peer.
    j->principal()->setPrazoLeitura(120000);
    j->eventos()->setPrazoLeitura(120000);
    // The login's last requests are answered first: no scripted answer may fall between the
    // halves of the held frame. A silent accepted command after the last of them shows that
    // everything before it was read.
    QVERIFY(s.aguardarPedido(363));
    bool assentado = false;
    auto sentinela = connect(j->dispatcher(), &comandos::comandoAceito, this, [&assentado](uint16_t c, uint16_t t) {
        if (c == 28 && t == 7)
            assentado = true;
    });
    s.principal().enviarQuadro('A', 28, 7, P::bloco({}));
    ESPERAR_VERDADE(assentado);
    disconnect(sentinela);

    quint16 ticket = 1;
    if (codigo == 124) {
        // A PDF report of the main window: its bytes are saved through the save dialog.
        j->principal()->getRelatorio2(j, 11, 22, QStringLiteral("s"), {QStringLiteral("1")}, 2);
        quadroTeste q;
        QVERIFY(s.aguardarPedido(124, &q));
        ticket = q.ticket;
        const QByteArray pdf("%PDF-1.4 teste");
        const QByteArray z = protocoloTeste::comprimir(pdf);
        corpo = P::bloco({P::u32(0, quint32(pdf.size())), P::u32(1, quint32(z.size()))}) + z;
    }
    bool tratada = false;
    connect(j->dispatcher(), &comandos::comandoAceito, this, [&tratada](uint16_t c, uint16_t) {
        if (c == 28)
            tratada = true;
    });
    const QByteArray bloqueio = outra ? frotaTeste::eventoPosicao(s.frota().posicoes.at(0), 3)
                                      : P::quadro('A', 28, 8, P::bloco({}));
    servidorTeste& bloqueador = outra ? s.central().eventos() : s.principal();
    const QByteArray resposta = P::quadro('A', codigo, ticket, corpo) + P::quadro('A', 28, 9, P::bloco({}));
    // Driven by a timer, which also runs while a reader waits for the rest of a frame.
    int passo = 0;
    int voltas = 0;
    QTimer relogio;
    connect(&relogio, &QTimer::timeout, this, [&] {
        switch (passo) {
        case 0:
            if (outra)
                bloqueador.enviar(bloqueio.left(3));
            else
                s.principal().enviar(resposta + bloqueio.left(3));
            passo = outra ? 1 : 2;
            break;
        case 1:
            if (tcpClient::leiturasAtivas() > 0) {
                s.principal().enviar(resposta);
                passo = 2;
            }
            break;
        case 2:
            if (tratada && tcpClient::leiturasAtivas() > 0 && ++voltas == 5) {
                QCOMPARE(ui.leiturasNaAbertura.size(), antes);
                bloqueador.enviar(bloqueio.mid(3));
                passo = 3;
            }
            break;
        }
    });
    relogio.start(20);
    ESPERAR_VERDADE(ui.leiturasNaAbertura.size() > antes);
    QVERIFY2(voltas >= 5, qPrintable(ui.titulos().join(QLatin1Char('|'))));
    for (int i = antes; i < ui.leiturasNaAbertura.size(); ++i)
        QCOMPARE(ui.leiturasNaAbertura.at(i), 0);
}

// While the box of a reply on the request connection is open and unanswered, positions still
// reach the table.
void tst_registro::posicoesComCaixaAberta()
{
    sessaoTeste::opcoes o;
    o.roteiro = true;
    sessaoTeste s(o);
    QVERIFY(s.logar());
    auto& ui = static_cast<InterfaceRoteiro&>(s.prompts());
    cargaTeste::posicao p = s.frota().posicoes.at(0);
    p = frotaTeste::mover(p, 50);
    const QString velocidade = QStringLiteral("%1 km/h").arg(p.velocidade);
    tabelaMonitor* t = s.janela()->tabela();
    bool chegou = false;
    ui.durante = [&] { s.central().eventos().enviar(frotaTeste::eventoPosicao(p, 4)); };
    ui.ate = [&] {
        for (int r = 0; r < t->model()->rowCount() && !chegou; ++r)
            chegou = t->model()->index(r, 5).data().toString() == velocidade;
        return chegou;
    };
    s.principal().enviarQuadro('A', 59, 1, P::bloco({}));
    ESPERAR_VERDADE(!ui.mensagens.isEmpty());
    QVERIFY(ui.esperou);
    QVERIFY(chegou);
}

namespace {

// The recorder with one box that stays open, as an operator who has not answered yet: the box of
// this title runs 'enquantoAberta' before it is answered.
struct caixaDoOperador : GravadorInterface
{
    QString titulo;
    std::function<void()> enquantoAberta;
    QMessageBox::StandardButton mostrar(QWidget* pai, const Mensagem& m) override
    {
        if (m.titulo == titulo && enquantoAberta)
            std::exchange(enquantoAberta, nullptr)();
        return GravadorInterface::mostrar(pai, m);
    }
};

} // namespace

// A pop-up falls due while a box opened between two frames of the events connection is up: it
// opens inside that box, under the rule of every after-reader action, not after it.
void tst_registro::popupDentroDeUmaCaixa()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    frmMain* j = s.janela();
    caixaDoOperador ui;
    ui.titulo = QStringLiteral("Caixa do operador");
    int popupsNaCaixa = -1;
    ui.enquantoAberta = [&] {
        j->novoEvento(8, {QStringLiteral("Aviso do servidor"), QStringLiteral("texto")});
        j->mostrarPopup(); // as its timer does
        popupsNaCaixa = j->popupsPendentes().size();
    };
    QVERIFY(s.entreQuadrosDosEventos(
        [] { InterfaceUsuario::informacao(nullptr, QStringLiteral("Caixa do operador"), QStringLiteral("aberta")); }));
    InterfaceUsuario::instalar(&s.prompts());
    QCOMPARE(popupsNaCaixa, 0);
    QCOMPARE(ui.titulos(), (QStringList{QStringLiteral("Aviso do servidor"), QStringLiteral("Caixa do operador")}));
}

// A logoff and a login clicked between two frames of the events connection: the reader beneath
// reads a live connection before the logoff and an ended one after it, so the login that follows
// is not logged as started under a reader, and it completes.
void tst_registro::loginEntreDoisQuadros()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    frmMain* j = s.janela();
    QTemporaryDir pasta;
    const QString log = pasta.filePath(QStringLiteral("login.log"));
    bool vivaAntes = false;
    bool vivaDepois = true;
    QVERIFY(s.entreQuadrosDosEventos([&] {
        vivaAntes = tcpClient::leituraDeConexaoViva();
        s.prompts().respostasBotao.enqueue(0);
        j->logar();
        vivaDepois = tcpClient::leituraDeConexaoViva();
        SDebug::instancia().iniciaDebug(255, log);
        s.responderLogin();
        j->logar();
        SDebug::instancia().iniciaDebug(0, QString());
    }));
    QVERIFY(vivaAntes);
    QVERIFY(!vivaDepois);
    ESPERAR_IGUAL(j->getEstadoLogin(), int(frmMain::LOGADO));
    QFile f(log);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray linhas = f.readAll();
    QVERIFY(linhas.contains("iniciarLogin()"));
    QVERIFY(!linhas.contains(QStringLiteral("login iniciado sob a leitura").toUtf8()));
}

void tst_registro::conexaoTemporariaSemResposta_data()
{
    QTest::addColumn<bool>("semAceite");
    QTest::newRow("porta fechada") << false;
    QTest::newRow("servidor que não aceita") << true;
}

// A download asked for while a reader is in the middle of a frame, to a central that refuses or
// never answers: the window never stands still while it connects, positions keep reaching the
// table, and the failure box opens once, after the readers.
void tst_registro::conexaoTemporariaSemResposta()
{
    QFETCH(bool, semAceite);
    sessaoTeste s;
    QVERIFY(s.logar());
    frmMain* j = s.janela();
    GravadorInterface& ui = s.prompts();
    servidorSemAceite cheio;
    if (semAceite) {
        QVERIFY(cheio.iniciar());
        s.conf().setPortaTexto(QString::number(cheio.porta));
    } else {
        s.conf().setPortaTexto(QString::number(portaFechada()));
    }
    tabelaMonitor* t = j->tabela();
    ESPERAR_VERDADE(t->model()->rowCount() > 0);
    const int caixasAntes = ui.mensagens.size();
    const int promptsAntes = ui.leiturasNaAbertura.size();

    // Asked for from inside the handler of an accepted command, as the map and the vehicle
    // window ask for theirs.
    QObject outro;
    const quint16 ticket = s.conf().novoComando(216, QVariant(7u), &outro);
    bool pedido = false;
    bool dentroDoQuadro = false;
    // The temporary connection as the request leaves it: a connect that waits for its outcome
    // comes back connected or given up, never still connecting.
    QAbstractSocket::SocketState naVolta = QAbstractSocket::UnconnectedState;
    auto ligacao = std::make_shared<QMetaObject::Connection>();
    *ligacao = connect(j->dispatcher(), &comandos::comandoAceito, this, [&, ligacao] {
        disconnect(*ligacao);
        dentroDoQuadro = tcpClient::quadrosEmCurso() > 0;
        pedido = true;
        j->report(j);
        if (j->temporaria())
            naVolta = j->temporaria()->state();
    });
    s.principal().enviarQuadro('A', 216, ticket, P::bloco({}));
    ESPERAR_VERDADE(pedido);
    QVERIFY(dentroDoQuadro);
    // The request goes out without waiting for the connection: to a central that never accepts,
    // the connection is still being made when the request returns (a connect that blocks would
    // have stood still for its whole time-out, TEMPO_CONEXAO, and come back given up). A refusal
    // needs no wait. bench_espera_conexao measures the loop's real gap.
    if (semAceite)
        QVERIFY2(naVolta == QAbstractSocket::ConnectingState || naVolta == QAbstractSocket::HostLookupState,
                 qPrintable(QString::number(int(naVolta))));
    ESPERAR_IGUAL(tcpClient::leiturasAtivas(), 0);

    // The live feed goes on while the download's connection is still being made.
    const cargaTeste::posicao p = frotaTeste::mover(s.frota().posicoes.at(0), 50);
    const QString velocidade = QStringLiteral("%1 km/h").arg(p.velocidade);
    s.central().eventos().enviar(frotaTeste::eventoPosicao(p, 4));
    ESPERAR_VERDADE([&] {
        for (int r = 0; r < t->model()->rowCount(); ++r)
            if (t->model()->index(r, 5).data().toString() == velocidade)
                return true;
        return false;
    }());
    if (semAceite) {
        QVERIFY(j->temporaria());
        QCOMPARE(j->temporaria()->state(), QAbstractSocket::ConnectingState);
    }

    ESPERAR_VERDADE(ui.mensagens.size() > caixasAntes);
    QTest::qWait(50);
    QCOMPARE(ui.mensagens.size(), caixasAntes + 1);
    QCOMPARE(ui.mensagens.last().titulo, QStringLiteral("Erro de conexão"));
    for (int i = promptsAntes; i < ui.leiturasNaAbertura.size(); ++i)
        QCOMPARE(ui.leiturasNaAbertura.at(i), 0);
}

// A request from the table too large to send: nothing goes out, and one refusal box says so.
void tst_registro::recusaDeRequisicaoGrande()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    const int antes = s.prompts().mensagens.size();
    QList<uint32_t> veiculos;
    for (int i = 0; i < 9000; ++i)
        veiculos << uint32_t(100 + i);
    s.janela()->principal()->configurarCorIconeVeiculos(s.janela()->tabela(), 1, veiculos);
    ESPERAR_IGUAL(s.prompts().mensagens.size(), antes + 1);
    QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Comando recusado"));
    QCOMPARE(s.prompts().mensagens.last().tipo, InterfaceUsuario::Tipo::Critico);
    for (const quadroTeste& q : s.principal().recebidos())
        QVERIFY(q.codigo != 274);
}

// The client state's relays carry a request to the central and its reply back to the windows
// that hold only the client state.
void tst_registro::retransmissoesDoEstadoCliente()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    QSignalSpy frases(&s.conf(), SIGNAL(getFraseOk(uint16_t, QList<stFrase>)));
    QVERIFY(frases.isValid());
    QMetaObject::invokeMethod(&s.conf(), "carregaFrases", Q_ARG(QObject*, &s.conf()), Q_ARG(QString, QStringLiteral("pt_BR")));
    quadroTeste q;
    QVERIFY(s.aguardarPedido(446, &q));
    s.responder(q, cargaTeste::blocoArrays({}));
    ESPERAR_IGUAL(frases.size(), 1);
    QCOMPARE(frases.at(0).at(0).value<uint16_t>(), q.ticket);
}


namespace {

// The item views of a window that show its entries: lists, tables and trees, not the pop-up
// lists of its selectors.
QList<QAbstractItemView*> vistas(QWidget* janela)
{
    QList<QAbstractItemView*> r;
    for (QAbstractItemView* v : janela->findChildren<QAbstractItemView*>()) {
        bool deSeletor = false;
        for (QWidget* p = v->parentWidget(); p && p != janela && !deSeletor; p = p->parentWidget())
            deSeletor = qobject_cast<QComboBox*>(p) != nullptr;
        if (!deSeletor && v->model())
            r << v;
    }
    return r;
}

int entradasVisiveis(QWidget* janela)
{
    int n = 0;
    for (QAbstractItemView* v : vistas(janela))
        n += v->model()->rowCount();
    return n;
}

// Puts an entry into each list, table and tree of the window.
void encherVistas(QWidget* janela)
{
    for (QAbstractItemView* v : vistas(janela)) {
        if (auto* l = qobject_cast<QListWidget*>(v)) {
            l->addItem(QStringLiteral("da sessão"));
        } else if (auto* t = qobject_cast<QTableWidget*>(v)) {
            t->setRowCount(t->rowCount() + 1);
            if (t->columnCount() > 0)
                t->setItem(t->rowCount() - 1, 0, new QTableWidgetItem(QStringLiteral("da sessão")));
        } else if (auto* a = qobject_cast<QTreeWidget*>(v)) {
            a->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("da sessão")}));
        }
    }
}

} // namespace

// Every window of the registry on screen at a logoff: afterwards only the named windows, which
// the logout empties and leaves open, are on screen, and none of them shows an entry.
void tst_registro::logoutDeCadaJanela()
{
    const QStringList nomeadas = {QStringLiteral("frmNotificacaoMovira"), QStringLiteral("frmCadAreaZpt"),
                                  QStringLiteral("frmAreaZpt")};
    sessaoTeste s;
    QVERIFY(s.logar());
    frmMain* j = s.janela();
    int n = 0;
    const descricaoJanela* t = tabelaJanelas(&n);
    QList<int> abertas;
    int cheias = 0;
    for (int i = 0; i < n; ++i) {
        auto* w = qobject_cast<QWidget*>(j->janela(t[i].classe));
        if (!w || !w->isWindow())
            continue;
        w->setVisible(true);
        abertas << i;
        if (nomeadas.contains(QString::fromLatin1(t[i].classe))) {
            encherVistas(w);
            cheias += entradasVisiveis(w) > 0;
        }
    }
    // Every row whose window the main window builds, but the map (in its dock) and the login
    // progress dialog (built per login).
    QCOMPARE(abertas.size(), 63);
    QVERIFY(cheias > 0);
    s.prompts().respostasBotao.enqueue(0);
    j->logar();
    QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QStringList deixadas;
    QStringList comEntradas;
    for (int i : abertas) {
        auto* w = qobject_cast<QWidget*>(j->janela(t[i].classe));
        const QString classe = QString::fromLatin1(t[i].classe);
        if (!w->isVisible())
            continue;
        if (!nomeadas.contains(classe))
            deixadas << classe;
        else if (entradasVisiveis(w) > 0)
            comEntradas << classe;
    }
    QVERIFY2(deixadas.isEmpty(), qPrintable(deixadas.join(QLatin1Char(' '))));
    QVERIFY2(comEntradas.isEmpty(), qPrintable(comEntradas.join(QLatin1Char(' '))));
}

namespace {

// The entries a list, table or selector shows.
int entradas(QWidget* w)
{
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->count();
    if (auto* t = qobject_cast<QTableWidget*>(w))
        return t->rowCount();
    return -1;
}

stTempoDirecaoRegra regraTeste(quint32 id, const QString& nome)
{
    stTempoDirecaoRegra r;
    r.id = id;
    r.nome = nome;
    return r;
}

} // namespace

// A window that asks for its rules when it opens, opened again in the next login: until the
// answer comes it shows nothing of the previous login's rules.
void tst_registro::janelaVaziaNoLoginSeguinte_data()
{
    QTest::addColumn<QString>("acao");
    QTest::addColumn<QString>("classe");
    QTest::addColumn<quint16>("codigo");
    QTest::addColumn<bool>("resumida");
    QTest::addColumn<QString>("campo");
    QTest::newRow("regras") << QStringLiteral("&Regras") << QStringLiteral("frmCadGrupoTDParametros") << quint16(420)
                            << false << QStringLiteral("twRegras");
    QTest::newRow("regras e grupos") << QStringLiteral("&Vinculo de Regras a Grupos")
                                     << QStringLiteral("frmRegrasXMotGrupo") << quint16(442) << true
                                     << QStringLiteral("cbRegrasTo");
}

void tst_registro::janelaVaziaNoLoginSeguinte()
{
    QFETCH(QString, acao);
    QFETCH(QString, classe);
    QFETCH(quint16, codigo);
    QFETCH(bool, resumida);
    QFETCH(QString, campo);
    sessaoTeste s;
    QVERIFY(s.logar());
    auto* w = qobject_cast<QWidget*>(s.janela()->janela(classe.toLatin1().constData()));
    QVERIFY(w);
    auto* lista = w->findChild<QWidget*>(campo);
    QVERIFY(lista);
    QVERIFY(s.acionar(acao));
    quadroTeste q;
    QVERIFY(s.aguardarPedido(codigo, &q));
    s.responder(q, cargaTeste::blocoRegras({regraTeste(7, QStringLiteral("Regra da outra sessão"))}, resumida));
    ESPERAR_VERDADE(entradas(lista) > 0);

    s.prompts().respostasBotao.enqueue(0);
    s.janela()->logar();
    QVERIFY(!w->isVisible());
    QVERIFY(s.relogar());
    QVERIFY(s.acionar(acao));
    QVERIFY(s.aguardarPedido(codigo, &q));
    QCOMPARE(entradas(lista), 0);
}

namespace {

// Opens a box from inside an extra map window and goes on using itself once it returns.
class abridorNoMapa : public QWidget
{
public:
    using QWidget::QWidget;
    int respostas = 0;
    void perguntar()
    {
        InterfaceUsuario::informacao(this, QStringLiteral("Abridor"), QStringLiteral("aberta"));
        ++respostas;
        setToolTip(QString::number(respostas));
    }
};

} // namespace

// The events connection is lost while a box opened by an extra map window is up: the logout it
// brings takes the window off the screen at once, the opener goes on safely once its box returns,
// and the window is destroyed after that.
void tst_registro::perdaSobCaixaDeJanelaDeMapa()
{
    sessaoTeste::opcoes o;
    o.roteiro = true;
    sessaoTeste s(o);
    QVERIFY(s.logar());
    frmMain* j = s.janela();
    QVERIFY(s.acionar(QStringLiteral("& Janela de mapa")));
    QMainWindow* janela = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* m = qobject_cast<QMainWindow*>(w);
        if (m && m != j && m->isVisible() && qobject_cast<sMapa*>(m->centralWidget()))
            janela = m;
    }
    QVERIFY(janela);
    QPointer<QMainWindow> viva(janela);
    auto* abridor = new abridorNoMapa(janela->centralWidget());
    auto& ui = static_cast<InterfaceRoteiro&>(s.prompts());
    bool escondidaSobACaixa = false;
    ui.durante = [&] { s.central().eventos().fechar(); };
    ui.ate = [&] {
        if (j->getEstadoLogin() != frmMain::DESLOGADO)
            return false;
        escondidaSobACaixa = viva && !viva->isVisible();
        return true;
    };
    abridor->perguntar();
    QVERIFY(ui.esperou);
    QVERIFY(escondidaSobACaixa);
    QCOMPARE(abridor->respostas, 1);
    ESPERAR_VERDADE(viva.isNull());
}

// The operator logs off from under an editor made for one use: the end of the session closes it.
void tst_registro::editorPorUsoNoLogout()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    frmMain* j = s.janela();
    int rejeitado = -1;
    s.prompts().respostasDialogo.enqueue([&](QDialog* d) {
        QSignalSpy rejeicoes(d, &QDialog::rejected);
        s.prompts().respostasBotao.enqueue(0);
        j->logar();
        rejeitado = j->getEstadoLogin() == frmMain::DESLOGADO ? rejeicoes.count() : -1;
        return int(QDialog::Rejected);
    });
    QVERIFY(s.acionar(QStringLiteral("Vínculo Motoristas Grupo")));
    QCOMPARE(rejeitado, 1);
}

QTEST_MAIN(tst_registro)
#include "tst_registro.moc"
