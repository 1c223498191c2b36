// What waits for a follow-up of a login ends with the login, through the real main window against
// the scripted central: a reply whose follow-up (a list, a pop-up) the logoff drops before it
// runs, or a request still pending at the logoff, leaves nothing set for the next login.
#include "comandos.h"
#include "frmcadareaonline.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "leiturasdeteste.h"
#include "macrosrb72teste.h"
#include "qltrteste.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "sessaoteste.h"
#include "tabelamonitor.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

using S = servidorTeste;

namespace {

// Vehicle 0 has a QLTR terminal; every vehicle is an RB72 one.
sessaoTeste::opcoes opcoes()
{
    sessaoTeste::opcoes o;
    o.ajustarFrota = [](frotaTeste::frota& f) {
        for (cargaTeste::veiculo& v : f.veiculos)
            v.modelo = 1;
        f.veiculos[0].serial0 = 238;
    };
    return o;
}

QByteArray layoutRb72()
{
    using E = macrosRb72Teste::embarcada;
    return macrosRb72Teste::blocoLayoutAtual(
        'E', QStringLiteral("01/02/2026 10:20:30"), QStringLiteral("Rota"),
        {E{{11, QStringLiteral("Chk"), 0, 21, 0, 0, 0, 1}, QStringLiteral("Checagem de carga")}});
}

// The operator logs off once the reader that emitted the dispatcher's signal has unwound, before
// anything the reply's handler queued after the readers runs (a posted call comes before the
// timers of the same turn of the loop).
template <typename Sinal>
void sairDepoisDe(sessaoTeste& s, QObject* contexto, Sinal sinal)
{
    auto ligacao = std::make_shared<QMetaObject::Connection>();
    *ligacao = QObject::connect(s.janela()->dispatcher(), sinal, contexto, [&s, contexto, ligacao] {
        QObject::disconnect(*ligacao);
        QMetaObject::invokeMethod(
            contexto,
            [&s] {
                s.prompts().respostasBotao.enqueue(0);
                s.janela()->logar();
            },
            Qt::QueuedConnection);
    });
}

int contarTitulo(const GravadorInterface& ui, int desde, const QString& titulo)
{
    int n = 0;
    for (int i = desde; i < ui.mensagens.size(); ++i)
        n += ui.mensagens.at(i).titulo == titulo ? 1 : 0;
    return n;
}

} // namespace

class tst_estado_sessao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void seguimentoDescartadoNaoPrende_data();
    void seguimentoDescartadoNaoPrende();
    void pedidoPendenteNoLogoff();
    void popupsNaoPassamAoLoginSeguinte();
};

void tst_estado_sessao::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint16_t>("uint16_t");
}

void tst_estado_sessao::seguimentoDescartadoNaoPrende_data()
{
    QTest::addColumn<QString>("lista");
    QTest::newRow("lista QLTR") << QStringLiteral("qltr");
    QTest::newRow("lista RB72") << QStringLiteral("rb72");
}

// A list reply comes, the logoff drops the list before it opens; in the next login the same
// request and reply open the list.
void tst_estado_sessao::seguimentoDescartadoNaoPrende()
{
    QFETCH(QString, lista);
    const bool qltr = lista == QLatin1String("qltr");
    sessaoTeste s(opcoes());
    if (qltr)
        s.principal().roteiro('C', 103, {S::ack(qltrTeste::blocoAtual(4, QStringLiteral("Entregas"),
                                                                       qltrTeste::configuracaoExemplo()))});
    else
        s.principal().roteiro('C', 142, {S::ack(layoutRb72())});
    QVERIFY(s.logar());
    const quint32 veioid = s.frota().veiculos.at(0).veioid;
    GravadorInterface& ui = s.prompts();
    int listas = 0;
    auto pedir = [&] {
        ui.respostasDialogo.enqueue([&](QDialog*) {
            ++listas;
            return int(QDialog::Rejected);
        });
        if (qltr)
            s.janela()->principal()->getLayoutQLTRAtual(s.janela()->tabela(), veioid);
        else
            s.janela()->principal()->getLayoutAtualRb72(s.janela()->tabela(), veioid);
    };
    QObject contexto;
    if (qltr)
        sairDepoisDe(s, &contexto, &comandos::getLayoutQLTRAtualOk);
    else
        sairDepoisDe(s, &contexto, &comandos::getLayoutAtualMacroRb72Ok);
    pedir();
    ESPERAR_IGUAL(s.janela()->getEstadoLogin(), int(frmMain::DESLOGADO));
    // Whatever the reply queued has run or has been dropped by now.
    bool depois = false;
    leiturasDeTeste::depois(&contexto, [&] { depois = true; });
    ESPERAR_VERDADE(depois);
    QCOMPARE(listas, 0);
    ui.respostasDialogo.clear();

    QVERIFY(s.relogar());
    pedir();
    ESPERAR_IGUAL(listas, 1);
    s.sair();
}

// "Adicionar" asks the central for the map's key; the logoff comes before the answer. In the
// next login "Adicionar" asks again.
void tst_estado_sessao::pedidoPendenteNoLogoff()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    auto* cadastro = s.janela<FrmCadAreaOnline>();
    QVERIFY(cadastro);
    auto adicionar = [&] {
        if (!s.acionar(QStringLiteral("Desenhar Área Online")))
            return false;
        cadastro->findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
        return s.aguardarPedido(413);
    };
    QVERIFY(adicionar());
    s.prompts().respostasBotao.enqueue(0);
    s.janela()->logar();
    QCOMPARE(s.janela()->getEstadoLogin(), int(frmMain::DESLOGADO));
    QVERIFY(s.relogar());
    QVERIFY(adicionar());
    s.sair();
}

// A pop-up of the session (a vehicle with no QLTR layout, named by its plate) is queued just
// before the logoff: it shows neither logged out nor in the next login.
void tst_estado_sessao::popupsNaoPassamAoLoginSeguinte()
{
    sessaoTeste s(opcoes());
    s.principal().roteiro('C', 103, {S::ack(qltrTeste::blocoAtual(0, QString(), QString()))});
    QVERIFY(s.logar());
    GravadorInterface& ui = s.prompts();
    const int inicio = ui.mensagens.size();
    QObject contexto;
    sairDepoisDe(s, &contexto, &comandos::getLayoutQLTRAtualOk);
    s.janela()->principal()->getLayoutQLTRAtual(s.janela()->tabela(), s.frota().veiculos.at(0).veioid);
    ESPERAR_IGUAL(s.janela()->getEstadoLogin(), int(frmMain::DESLOGADO));
    QVERIFY(s.janela()->popupsPendentes().isEmpty());
    s.janela()->mostrarPopup(); // as its timer does
    QVERIFY(s.relogar());
    s.janela()->mostrarPopup();
    bool depois = false;
    leiturasDeTeste::depois(&contexto, [&] { depois = true; });
    ESPERAR_VERDADE(depois);
    QCOMPARE(contarTitulo(ui, inicio, QStringLiteral("Layout QLTR")), 0);
    s.sair();
}

QTEST_MAIN(tst_estado_sessao)
#include "tst_estado_sessao.moc"
