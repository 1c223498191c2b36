// The vehicle window's security pages through the real main window against the scripted
// central: the page each keypad gets, every password tool through its button, the map of a
// decoded password, the local checks, the decoded dates, replies that reach only the window and
// vehicle that asked, and passwords kept out of the log.
#include "cargateste.h"
#include "cliconf.h"
#include "comandos.h"
#include "frmveiculo.h"
#include "frotateste.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTabWidget>
#include <QTimeZone>
#include <QtTest>

#include <functional>
#include <memory>

using P = protocoloTeste;
namespace C = cargaTeste;

namespace {

// One bit per tab page. paginas_data() writes the expected set as a mask and paginas() rebuilds it
// from the enabled tabs, so DADOS | ALERTAS compares as 1 + 4 = 5.
enum { DADOS = 1, IMAGEM = 2, ALERTAS = 4, TEXTO = 8, MACROS = 16, SEGURANCA = 32 };

// A vehicle added to the scripted fleet. The pair modelo/classe names the rows of paginas_data(),
// so {9101, 1, 50, ...} is row "1/50"; serial0 is what the tests call the keypad.
struct unidade
{
    quint32 veioid;
    quint8 modelo, classe, serial0, serial1;
};
// The ids must stay above 9100, because initTestCase() passes veioid - 9100 to C::veiculoN(). 9110
// and 9111 differ in serial0 (235 and 236) alone: the first gets a counter-password from tool 146,
// the second is refused. 9105 and 9106 are the two that open the Tovlin page.
const unidade kUnidades[] = {
    {9101, 1, 50, 224, 0}, {9102, 10, 41, 203, 0}, {9103, 3, 41, 235, 0}, {9104, 3, 106, 236, 0},
    {9105, 15, 0, 202, 0}, {9106, 22, 0, 224, 0},  {9107, 0, 24, 0, 0},   {9108, 5, 0, 235, 224},
    {9109, 8, 107, 0, 0},  {9110, 2, 50, 235, 0},  {9111, 2, 50, 236, 0},
};

// Device code to name, as the fleet serves it. The expected texts come from here: code 240 in a
// 201 reply must read "Buzzer", and code 7 must read "Trava baú" in both the PRV8 and the Tovlin
// tests.
const QList<QPair<quint16, QString>> kDescricoes = {
    {234, QStringLiteral("Bloqueio progressivo")}, {5, QStringLiteral("Sirene")}, {7, QStringLiteral("Trava baú")},
    {9, QStringLiteral("Pisca")},                 {240, QStringLiteral("Buzzer")},
};

// Secrets of this test: none of them may reach the log.
const QString kSenha = QStringLiteral("QWERT-ASDFG-ZXCVB");
// The tests append suffixes such as "360" to this text, so searching the log for the bare prefix
// finds those variants too.
const QString kContraSenha = QStringLiteral("SegredoCS");

// A filled 250 x 250 picture, the size that responderMapa() expects the window to ask for.
QByteArray png(const QColor& cor)
{
    QImage i(250, 250, QImage::Format_RGB32);
    i.fill(cor);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    i.save(&buf, "PNG");
    return b;
}

// Reply to 201: day 7 at 10:00, an operation type with its device code, and a macro sequence. A
// seqMacro of 0 makes the window offer check boxes for the counter-password; 1 makes it offer
// radio buttons.
QByteArray resposta201(quint8 seqMacro = 0, char tipo = 'S', quint8 codigo = 240)
{
    return P::bloco({P::real(0, -23.5505), P::real(1, -46.6333), P::u8(2, 7), P::latin1(3, QStringLiteral("10:00")),
                     P::u8(4, quint8(tipo)), P::u8(5, codigo), P::u8(6, seqMacro)});
}

// Reply to 360. The day and hour go out as 12 and 08:15, and the window is expected to show them
// unconverted, unlike those of a 201 reply.
QByteArray resposta360(quint8 saida)
{
    return P::bloco({P::latin1(0, kContraSenha + QStringLiteral("360")), P::u8(1, 12), P::latin1(2, QStringLiteral("08:15")),
                     P::real(3, -25.4284), P::real(4, -49.2733), P::u8(5, saida)});
}

// A Tovlin/VNP830 decoding: eight inputs, five outputs, the alarm flag.
QByteArray respostaTovlin(quint8 alarme, const QList<qint32>& entradas, const QList<qint32>& saidas)
{
    QList<parametroTeste> ps{P::u8(0, 3), P::latin1(1, QStringLiteral("23:59")), P::real(2, -23.550521),
                             P::real(3, -46.633308), P::u8(4, alarme)};
    // QList::value() gives 0 past the end of the list, so a short list such as {-7, 0, 9} fills
    // the remaining inputs with 0. Inputs take parameters 5 to 12 and outputs 13 to 17.
    for (int i = 0; i < 8; ++i)
        ps << P::i32(5 + i, entradas.value(i));
    for (int i = 0; i < 5; ++i)
        ps << P::i32(13 + i, saidas.value(i));
    return P::bloco(ps);
}

QByteArray textoResposta(const QString& t)
{
    return P::bloco({P::latin1(0, t)});
}

// Tests isHidden() and not isVisible(): a box on a tab that is not current is invisible without
// having been hidden itself. The names come back in the order of ws, so expected lists must follow
// that order.
QStringList visiveis(const QList<QWidget*>& ws)
{
    QStringList nomes;
    for (QWidget* w : ws)
        if (!w->isHidden())
            nomes << w->objectName();
    return nomes;
}

} // namespace

class tst_janela_veiculo_senhas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void paginas_data();
    void paginas();
    void trocaDePaginas();
    void ferramentas();
    void decodificacaoEMapa();
    void tovlin();
    void verificacoesLocais();
    void datas_data();
    void datas();
    void soParaQuemPediu_data();
    void soParaQuemPediu();
    void mapaDeOutroVeiculo();
    void limpezaAoFechar();
    // Must stay the last slot. Qt Test runs slots in the order of declaration, and this one reads
    // the log that the earlier ones wrote; run alone it finds no button click in the log and
    // fails.
    void registroSemSenhas();

private:
    frmVeiculo* janela() const { return s->janela<frmVeiculo>(); }
    bool abrir(quint32 veioid);
    // The next request of this code, for this vehicle.
    bool pedido(quint16 codigo, quadroTeste* q, quint32 veioid);
    // True when no request of this code went out before a marker request sent now.
    bool nenhumPedido(quint16 codigo);
    // Answers the map of the window's last decoding and waits until it shows.
    bool responderMapa(const QString& cidade);
    // A second window wired like the main window's, to ask on its own behalf.
    std::unique_ptr<frmVeiculo> outraJanela();

    std::unique_ptr<sessaoTeste> s;
    QString arquivoLog;
};

void tst_janela_veiculo_senhas::initTestCase()
{
    arquivoLog = testsupport::caminhoTemporario(QStringLiteral("janela_veiculo_senhas.log"));
    // Drops the log of an earlier run, so that registroSemSenhas() judges this run's lines alone.
    QFile::remove(arquivoLog);
    // Turns on the low eight flags except TELA. The log has to be this full for the search for
    // passwords to mean anything.
    SDebug::instancia().iniciaDebug(0xFF & ~SDebug::TELA, arquivoLog);
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    sessaoTeste::opcoes o;
    // Extends the scripted fleet before the session is built from these options. The lambda needs
    // at least one client and one position already in the fleet, because it copies their first
    // entries.
    o.ajustarFrota = [](frotaTeste::frota& f) {
        f.atuadores = kDescricoes;
        for (const unidade& u : kUnidades) {
            C::veiculo v = C::veiculoN(int(u.veioid - 9100));
            v.veioid = u.veioid;
            v.clioid = f.clientes.first().first;
            v.placa = QStringLiteral("SEG%1").arg(u.veioid);
            v.modelo = u.modelo;
            v.classe = u.classe;
            v.serial0 = u.serial0;
            v.serial1 = u.serial1;
            // Clears the outputs taken over from the generated vehicle, so that output 3, set
            // next, is the one with a device.
            std::fill(std::begin(v.atuadores), std::end(v.atuadores), quint8(0));
            v.atuadores[3] = 7; // the output 3 of a PRV8 decoding
            C::posicao p = f.posicoes.first();
            p.veioid = u.veioid;
            p.motorista = 0;
            f.veiculos << v;
            f.posicoes << p;
        }
    };
    s.reset(new sessaoTeste(o));
    QVERIFY(s->logar());
    QVERIFY(janela());
    // Pins the zone in which decoded UTC hours are shown. The expected texts depend on it: 10:00
    // UTC must read "07:00 (UTC-03)" whatever the zone of the machine.
    s->conf().setTimeZone(QTimeZone("America/Sao_Paulo"));
}

void tst_janela_veiculo_senhas::cleanupTestCase()
{
    // Ends the session while logging is still on, then closes the log.
    s.reset();
    SDebug::instancia().iniciaDebug(0, QString());
}

// Runs before each test and each data row. It empties the recorded message boxes and closes the
// vehicle window, so box counts start at zero and no vehicle is left open.
void tst_janela_veiculo_senhas::init()
{
    s->prompts().mensagens.clear();
    janela()->accept();
}

// Opens a vehicle the way the main window does. The opening sends request 131 for the vehicle; it
// is answered here with an empty list, and success means that the window is visible and holds this
// vehicle.
bool tst_janela_veiculo_senhas::abrir(quint32 veioid)
{
    // Without this, reopening the vehicle already on show would satisfy the final wait at once,
    // before anything had happened.
    janela()->hide();
    s->janela()->mostrarVeiculo(veioid);
    quadroTeste q;
    if (!pedido(131, &q, veioid))
        return false;
    s->responder(q, C::blocoArrays({}));
    return testsupport::esperarAte([&] { return janela()->isVisible() && janela()->getVeioid() == veioid; });
}

// Reads requests of this code and throws away those for other vehicles, so a leftover from an
// earlier vehicle cannot be taken for the wanted one. Parameter 0 is the vehicle id. Returns false
// when no further request of this code comes.
bool tst_janela_veiculo_senhas::pedido(quint16 codigo, quadroTeste* q, quint32 veioid)
{
    while (s->aguardarPedido(codigo, q))
        if (q->numero(0) == veioid)
            return true;
    return false;
}

bool tst_janela_veiculo_senhas::nenhumPedido(quint16 codigo)
{
    // An id outside the ones this test adds, so that the marker cannot be mistaken for a request
    // about a test vehicle.
    const quint32 marco = 424242;
    s->janela()->principal()->atuPanicoTeste(this, marco);
    quadroTeste q;
    if (!pedido(336, &q, marco))
        return false;
    // The marker was sent last, so a request sent before it has arrived by now and can be looked
    // for without waiting. The search ignores the vehicle: one call covers the attempts made on
    // several of them.
    return !s->aguardarPedido(codigo, nullptr, 0);
}

// Map requests travel on the temporary connection, not the main one. The loop skips those whose
// ticket was issued for another requester. A test that decodes a position should call this before
// the next decoding, or the old map request is still queued and gets taken first.
bool tst_janela_veiculo_senhas::responderMapa(const QString& cidade)
{
    servidorTeste& t = s->central().temporaria();
    quadroTeste q;
    do
        if (!t.aguardarQuadro('C', 386, &q))
            return false;
    while (s->conf().getComando(q.ticket).solicitante.data() != janela());
    // The asked size must match what png() draws, and the user name must be the one logged in.
    if (q.numero(2) != 1250 || q.numero(3) != 250 || q.numero(4) != 250 || q.texto(5) != s->conf().getUsuario())
        return false;
    // The picture does not go inside the block: its raw bytes follow the frame, and parameter 2
    // announces how many there are.
    const QByteArray mapa = png(Qt::darkGreen);
    t.enviar(P::quadro('A', 386, q.ticket,
                       P::bloco({P::latin1(0, cidade), P::latin1(1, QStringLiteral("SP")), P::u32(2, quint32(mapa.size()))}))
             + mapa);
    // Waits on the city name, so cidade must differ from the one already shown; otherwise the wait
    // ends before the new map is in.
    return testsupport::esperarAte([&] { return janela()->edtMunicipioPosicao->text() == cidade; });
}

// The reply signals of the dispatcher reach both this window and the main one, so each has to tell
// by ticket whether a reply is its own. That is what soParaQuemPediu() tests. Map signals are not
// connected here, so a decoding in this window sends no map request.
std::unique_ptr<frmVeiculo> tst_janela_veiculo_senhas::outraJanela()
{
    // No parent, so the unique_ptr is the sole owner and resetting it also drops the connections.
    std::unique_ptr<frmVeiculo> o(new frmVeiculo(nullptr, &s->conf()));
    tcpClient* t = s->janela()->principal();
    comandos* c = s->janela()->dispatcher();
    frmVeiculo* w = o.get();
    connect(w, &frmVeiculo::senhaOffline, t, &tcpClient::senhaOffline);
    connect(w, &frmVeiculo::decodificaSenha, t, &tcpClient::decodificaSenha);
    connect(w, &frmVeiculo::decodificaSenhaPRV8, t, &tcpClient::decodificaSenhaPRV8);
    connect(w, &frmVeiculo::getContraSenhaKRX600, t, &tcpClient::getContraSenhaKRX600);
    connect(w, &frmVeiculo::getSenhaMotoPadrao, t, &tcpClient::getSenhaMotoPadrao);
    connect(w, &frmVeiculo::decodificaSenhaTOVLIN, t, &tcpClient::decodificaSenhaTOVLIN);
    connect(w, &frmVeiculo::gerarContraSenhaTOVLIN, t, &tcpClient::gerarContraSenhaTOVLIN);
    connect(w, &frmVeiculo::decodificaSenhaVNP830, t, &tcpClient::decodificaSenhaVNP830);
    connect(w, &frmVeiculo::gerarContraSenhaVNP830, t, &tcpClient::gerarContraSenhaVNP830);
    connect(c, &comandos::senhaOfflineOk, w, &frmVeiculo::senhaOfflineOk);
    connect(c, &comandos::decodificaSenhaOk, w, &frmVeiculo::decodificaSenhaOk);
    connect(c, &comandos::decodificaSenhaPRV8Ok, w, &frmVeiculo::decodificaSenhaPRV8Ok);
    connect(c, &comandos::contraSenhaOk, w, &frmVeiculo::contraSenhaOk);
    connect(c, &comandos::getSenhaMotoristaPadraoOk, w, &frmVeiculo::getSenhaMotoristaPadraoOk);
    connect(c, &comandos::decodificaSenhaTOVLINOk, w, &frmVeiculo::decodificaSenhaTOVLINOk);
    connect(c, &comandos::gerarContraSenhaTOVLINOk, w, &frmVeiculo::gerarContraSenhaTOVLINOk);
    connect(c, &comandos::decodificaSenhaVNP830Ok, w, &frmVeiculo::decodificaSenhaVNP830Ok);
    connect(c, &comandos::gerarContraSenhaVNP830Ok, w, &frmVeiculo::gerarContraSenhaVNP830Ok);
    return o;
}

// ---- the page of each keypad ----------------------------------------------------------------------

void tst_janela_veiculo_senhas::paginas_data()
{
    QTest::addColumn<quint32>("veioid");
    QTest::addColumn<bool>("tovlin");
    QTest::addColumn<QStringList>("caixas");
    QTest::addColumn<int>("usaveis");
    // The six bits together give 63; without IMAGEM the mask is 61.
    const int todas = DADOS | IMAGEM | ALERTAS | TEXTO | MACROS | SEGURANCA;
    // Boxes expected right after opening. grpGeraContraSenhaKRX600 and grpMotoristaPadrao are left
    // out on purpose: they stay hidden until a 201 or 200 reply brings them up.
    const QStringList kPositivo{"grpSenha600", "frame", "grpDadosPosicao", "grpOpSolicitada"};
    QTest::newRow("1/50") << 9101u << false << kPositivo << todas;
    QTest::newRow("10/41") << 9102u << false
                           << QStringList{"grpSenha600", "frame", "grpDadosPosicao", "OperacaoSolicitadaH4V"}
                           << (todas & ~IMAGEM);
    QTest::newRow("3/41") << 9103u << false << QStringList{"grpSenha"} << (DADOS | ALERTAS);
    QTest::newRow("3/106") << 9104u << false << QStringList{"grpSenha"} << (DADOS | ALERTAS);
    QTest::newRow("5/0") << 9108u << false << QStringList{"grpSenha"} << (DADOS | ALERTAS);
    QTest::newRow("15/0") << 9105u << true << QStringList() << (todas & ~IMAGEM);
    QTest::newRow("22/0") << 9106u << true << QStringList() << (todas & ~IMAGEM);
    // An empty box list on a row that is not Tovlin means that the boxes are not checked, not that
    // none may show. Here and in the next row only the tab order and the enabled tabs are tested.
    QTest::newRow("0/24") << 9107u << false << QStringList() << (DADOS | ALERTAS);
    QTest::newRow("8/107") << 9109u << false << QStringList() << (DADOS | ALERTAS | TEXTO | MACROS);
}

void tst_janela_veiculo_senhas::paginas()
{
    QFETCH(quint32, veioid);
    QFETCH(bool, tovlin);
    QFETCH(QStringList, caixas);
    QFETCH(int, usaveis);
    QVERIFY(abrir(veioid));
    frmVeiculo* w = janela();
    QTabWidget* t = w->tabWidget;
    // The form starts with seven pages, two of them security pages. Opening a vehicle leaves one
    // of those in place, hence six.
    QCOMPARE(t->count(), 6);
    // Both security pages share index 2 and the same title, so the widget is compared and not the
    // caption.
    QCOMPARE(t->widget(2), tovlin ? w->tabSegurancaTovlin : w->tabSegurancaAtuacao);
    QCOMPARE(t->tabText(2), QStringLiteral("Segurança de Atuação"));
    QCOMPARE(t->indexOf(tovlin ? w->tabSegurancaAtuacao : w->tabSegurancaTovlin), -1);
    if (tovlin) {
        QVERIFY(w->gbContraSenhaTovlin->isHidden());
    } else if (!caixas.isEmpty()) {
        // The list order has to match the order of the names in paginas_data(), because the lists
        // are compared element by element.
        QCOMPARE(visiveis({w->grpSenha, w->grpSenha600, w->frame, w->grpDadosPosicao, w->grpOpSolicitada,
                           w->grpGeraContraSenhaKRX600, w->grpMotoristaPadrao, w->OperacaoSolicitadaH4V}),
                 caixas);
    }
    const QPair<QWidget*, int> paginas[] = {{w->tabDados, DADOS},     {w->tabImagem, IMAGEM}, {t->widget(2), SEGURANCA},
                                            {w->tabAlertas, ALERTAS}, {w->tabTextoLivre, TEXTO}, {w->tabMacros, MACROS}};
    // Collects the bits of the enabled tabs. For 3/41 that is DADOS (1) and ALERTAS (4), so m ends
    // as 5.
    int m = 0;
    for (const auto& p : paginas)
        if (t->isTabEnabled(t->indexOf(p.first)))
            m |= p.second;
    QCOMPARE(m, usaveis);
}

void tst_janela_veiculo_senhas::trocaDePaginas()
{
    frmVeiculo* w = janela();
    QVERIFY(abrir(9103));
    QCOMPARE(w->tabWidget->widget(2), w->tabSegurancaAtuacao);
    w->accept();
    // The request to start on the text page is made before the opening. Swapping the security page
    // at index 2 must not move the window off the page asked for, and this is tried in both
    // directions.
    w->setAbrirAbaTexto(true);
    QVERIFY(abrir(9105));
    QCOMPARE(w->tabWidget->widget(2), w->tabSegurancaTovlin);
    QCOMPARE(w->tabWidget->currentWidget(), w->tabTextoLivre);
    w->accept();
    w->setAbrirAbaTexto(true);
    QVERIFY(abrir(9101));
    QCOMPARE(w->tabWidget->widget(2), w->tabSegurancaAtuacao);
    QCOMPARE(w->tabWidget->currentWidget(), w->tabTextoLivre);
    // A security page shown when the other one takes its place gives way to it.
    w->tabWidget->setCurrentWidget(w->tabSegurancaAtuacao);
    w->accept();
    // Calls the window directly, without abrir(), and checks the current page at once. No reply of
    // the central is involved in the swap.
    w->mostrarVeiculo(9105, {}, false);
    QCOMPARE(w->tabWidget->currentWidget(), w->tabSegurancaTovlin);
    // The very first opening, with both security pages still in the form.
    frmVeiculo nova(nullptr, &s->conf());
    // Seven pages before the first vehicle, six after it. The macros page must still be current
    // although the removal of a security page shifts the indexes, so the check goes by widget.
    QCOMPARE(nova.tabWidget->count(), 7);
    nova.setAbrirAbaMacros(true);
    nova.mostrarVeiculo(9105, {}, true);
    QCOMPARE(nova.tabWidget->currentWidget(), nova.tabMacros);
    QCOMPARE(nova.tabWidget->count(), 6);
    nova.accept();
}

// ---- the password tools ------------------------------------------------------------------------

void tst_janela_veiculo_senhas::ferramentas()
{
    frmVeiculo* w = janela();
    quadroTeste q;
    // 146: the typed number, blanks trimmed.
    QVERIFY(abrir(9110));
    w->ledtSenha->setText(QStringLiteral(" 12 "));
    w->btnGerarSenha->click();
    QVERIFY(pedido(146, &q, 9110));
    // The number is sent as text, without the blanks typed around it.
    QCOMPARE(q.texto(1), QStringLiteral("12"));
    s->responder(q, textoResposta(kContraSenha + QStringLiteral("146")));
    ESPERAR_IGUAL(w->ledtContraSenha->text(), kContraSenha + QStringLiteral("146"));
    // With the cursor at 0, a counter-password longer than the field shows from its beginning.
    QCOMPARE(w->ledtContraSenha->cursorPosition(), 0);

    // 360 on model 10: the counter-password and the output's name and picture.
    struct saidaPrv8
    {
        quint8 saida;
        const char* nome;
    };
    // Output 0 must read "Bloqueio progressivo", the name of code 234, although this vehicle's
    // atuadores[0] is 0. Output 3 goes through atuadores[3] = 7 to "Trava baú". Output 9 has no
    // name, and its picture is hidden.
    for (const saidaPrv8& c : {saidaPrv8{0, "Bloqueio progressivo"}, saidaPrv8{3, "Trava baú"}, saidaPrv8{9, ""}}) {
        QVERIFY(abrir(9102));
        w->ledtSenha600->setText(kSenha);
        w->btnValidarSenha600->click();
        QVERIFY(pedido(360, &q, 9102));
        QCOMPARE(q.texto(1), kSenha);
        s->responder(q, resposta360(c.saida));
        // The reply arrives asynchronously, so one field is waited for. The plain comparisons
        // after it rely on the same reply having filled the rest.
        ESPERAR_IGUAL(w->ContraSenhaH4V->text(), kContraSenha + QStringLiteral("360"));
        QCOMPARE(w->lbNomeSaida->text(), QString::fromUtf8(c.nome));
        QCOMPARE(w->lblImagemSaida->isHidden(), c.saida == 9);
        QCOMPARE(w->edtDataPosicao->text(), QStringLiteral("Dia: 12, Hora: 08:15"));
        // -25.4284 rounded to two decimals. The point is expected although initTestCase() makes
        // pt_BR, which writes a decimal comma, the default locale.
        QCOMPARE(w->edtLatitudePosicao->text(), QStringLiteral("-25.43"));
        QVERIFY(w->grpGeraContraSenhaKRX600->isHidden());
        QVERIFY(responderMapa(QStringLiteral("Curitiba %1").arg(c.saida)));
    }

    // 201, then 200 with the check boxes.
    QVERIFY(abrir(9101));
    w->ledtSenha600->setText(kSenha);
    w->btnValidarSenha600->click();
    QVERIFY(pedido(201, &q, 9101));
    QCOMPARE(q.texto(1), kSenha);
    s->responder(q, resposta201(0));
    ESPERAR_VERDADE(!w->grpGeraContraSenhaKRX600->isHidden());
    // Macro sequence 0: check boxes on show, radio buttons hidden.
    QVERIFY(!w->chkSegEntrada->isHidden() && w->rbtnUndoAlarme->isHidden());
    QVERIFY(responderMapa(QStringLiteral("São Paulo")));
    w->chkSegEntrada->setChecked(true);
    w->chkSegAcao->setChecked(true);
    w->btnGerarSenha600->click();
    QVERIFY(pedido(200, &q, 9101));
    // Parameters 1 to 3 carry the choices. The two ticked boxes account for parameters 1 and 3,
    // and the untouched middle one stays 0. The decoded password goes along again as parameter 4.
    QCOMPARE(QList<quint64>({q.numero(1), q.numero(2), q.numero(3)}), QList<quint64>({1, 0, 1}));
    QCOMPARE(q.texto(4), kSenha);
    s->responder(q, textoResposta(kContraSenha + QStringLiteral("200")));
    ESPERAR_IGUAL(w->ledtContraSenha600->text(), kContraSenha + QStringLiteral("200"));
    QVERIFY(!w->grpMotoristaPadrao->isHidden()); // keypad 224

    // 200 with the radio buttons after a decoding of a macro sequence.
    w->btnValidarSenha600->click();
    QVERIFY(pedido(201, &q, 9101));
    s->responder(q, resposta201(1));
    ESPERAR_VERDADE(!w->rbtnUndoAlarme->isHidden());
    QVERIFY(w->chkSegEntrada->isHidden());
    // A new decoding must not preselect a choice.
    QVERIFY(!w->rbtnResetAlarme->isChecked() && !w->rbtnUndoAlarme->isChecked());
    QVERIFY(responderMapa(QStringLiteral("Santos")));
    w->rbtnResetAlarme->setChecked(true);
    w->btnGerarSenha600->click();
    QVERIFY(pedido(200, &q, 9101));
    // The reset button alone sets parameter 2, so the three values are 0, 1, 0.
    QCOMPARE(QList<quint64>({q.numero(1), q.numero(2), q.numero(3)}), QList<quint64>({0, 1, 0}));

    // 319: one login and five passwords, then empty lists.
    w->btnMostrarSenhaMotoPadrao->click();
    QVERIFY(pedido(319, &q, 9101));
    // The window asks for three passwords. The reply below deliberately holds five, and the window
    // must show the first three and ignore the others.
    QCOMPARE(q.numero(1), quint64(3));
    QList<QByteArray> registros;
    for (quint32 senha : {918273u, 2u, 3u, 4u, 5u})
        registros << P::bloco({P::u32(0, 4711), P::u32(1, senha)});
    s->responder(q, C::blocoArrays(registros));
    ESPERAR_IGUAL(w->edtLoginMotoristaPadrao->text(), QStringLiteral("4711"));
    QCOMPARE(w->edtSenhaMotoristaPadrao->toPlainText(), QStringLiteral("918273\n2\n3"));
    // The first password stands out in bold. The check depends on how Qt writes bold text in its
    // HTML, as weight 600 directly before the text.
    QVERIFY(w->edtSenhaMotoristaPadrao->toHtml().contains(QStringLiteral("font-weight:600;\">918273")));
    w->btnMostrarSenhaMotoPadrao->click();
    QVERIFY(pedido(319, &q, 9101));
    s->responder(q, C::blocoArrays({}));
    // An empty list is not an error: both fields say that there are no records, and no message box
    // appears in the whole test.
    ESPERAR_IGUAL(w->edtLoginMotoristaPadrao->text(), QStringLiteral("não há registros"));
    QCOMPARE(w->edtSenhaMotoristaPadrao->toPlainText(), QStringLiteral("não há registros"));
    QVERIFY(s->prompts().mensagens.isEmpty());
}

void tst_janela_veiculo_senhas::decodificacaoEMapa()
{
    frmVeiculo* w = janela();
    // A fixed clock makes the result repeatable. The reply says day 7, 10:00 UTC; with now at 7
    // April 15:00 UTC that is the same day, shown as 07:00 in UTC-03.
    const QDateTime agora(QDate(2026, 4, 7), QTime(15, 0), Qt::UTC);
    w->setRelogio([agora] { return agora; });
    QVERIFY(abrir(9101));
    w->ledtSenha600->setText(kSenha);
    w->btnValidarSenha600->click();
    quadroTeste q;
    QVERIFY(pedido(201, &q, 9101));
    s->responder(q, resposta201(0, 'S', 240));
    ESPERAR_IGUAL(w->edtLatitudePosicao->text(), QStringLiteral("-23.55"));
    QCOMPARE(w->edtLongitudePosicao->text(), QStringLiteral("-46.63"));
    QCOMPARE(w->edtDataPosicao->text(), QStringLiteral("Dia: 7, Hora: 07:00 (UTC-03)"));
    QCOMPARE(w->lblTextOp01->text(), QStringLiteral("Buzzer"));
    QVERIFY(!w->lblPixOp01->pixmap(Qt::ReturnByValue).isNull());
    // The map of the decoded position fills both pages.
    QVERIFY(responderMapa(QStringLiteral("São Paulo")));
    QCOMPARE(w->edtUfPosicao->text(), QStringLiteral("SP"));
    // The Tovlin fields are filled as well, although vehicle 9101 has that page taken out of the
    // tabs.
    QCOMPARE(w->ledtMunicipioTOVLIN->text(), QStringLiteral("São Paulo"));
    QCOMPARE(w->ledtUFTOVLIN->text(), QStringLiteral("SP"));
    QCOMPARE(w->lblImagemMapa->pixmap(Qt::ReturnByValue).size(), QSize(250, 250));
    QCOMPARE(w->lblMapaTovlin->pixmap(Qt::ReturnByValue).size(), QSize(250, 250));
    // An operation that is neither 'E' nor 'S', or a device without a name, shows none.
    w->btnValidarSenha600->click();
    QVERIFY(pedido(201, &q, 9101));
    s->responder(q, resposta201(0, 'X', 240));
    ESPERAR_IGUAL(w->edtLatitudePosicao->text(), QStringLiteral("-23.55"));
    QVERIFY(w->lblTextOp01->text().isEmpty());
    QVERIFY(responderMapa(QStringLiteral("Osasco")));
    // The window lives on through the later tests, so the fixed clock is replaced by the real one.
    w->setRelogio([] { return QDateTime::currentDateTimeUtc(); });
}

void tst_janela_veiculo_senhas::tovlin()
{
    frmVeiculo* w = janela();
    quadroTeste q;
    struct caso
    {
        quint32 veioid;
        quint16 decodifica, contraSenha;
    };
    // Both vehicles go through the same steps and differ in the request codes: 369 and 370 for
    // 9105, 431 and 432 for 9106.
    for (const caso& c : {caso{9105, 369, 370}, caso{9106, 431, 432}}) {
        QVERIFY(abrir(c.veioid));
        // Typed key by key, in lower case and without hyphens, to run the field's own formatting;
        // the next line expects it to equal kSenha.
        QTest::keyClicks(w->ledtSenhaTovlin, QStringLiteral("qwertasdfgzxcvb"));
        QCOMPARE(w->ledtSenhaTovlin->text(), kSenha);
        w->btnValidarSenhaTovlin->click();
        QVERIFY(pedido(c.decodifica, &q, c.veioid));
        QCOMPARE(q.texto(1), kSenha);
        // Release mode: -7 unticked, 0 hidden, 9 ticked; outputs 5 and -240.
        s->responder(q, respostaTovlin(0, {-7, 0, 9}, {5, 0, 0, 0, -240}));
        ESPERAR_VERDADE(!w->gbContraSenhaTovlin->isHidden());
        // The hour is the one on the tablet, so 23:59 is shown as received, without the conversion
        // applied to a 201 reply.
        QCOMPARE(w->ledtDataTOVLIN->text(), QStringLiteral("Dia: 3 Hora: 23:59  (hora tablet)"));
        QCOMPARE(w->ledtLatitudeTOVLIN->text(), QStringLiteral("-23.5505"));
        QCOMPARE(w->ledtLongitudeTOVLIN->text(), QStringLiteral("-46.6333"));
        QVERIFY(!w->gbLiberarSegurancaTOVLIN->isHidden() && w->gbAlarmeTOVLIN->isHidden());
        // The sign of a value carries the tick and its size the device code. -7 is device 7,
        // "Trava baú", shown unticked; 9 is shown ticked; 0 means no device, and the box is
        // hidden.
        QVERIFY(!w->chkLiberarEntrada01->isHidden() && !w->chkLiberarEntrada01->isChecked());
        QCOMPARE(w->chkLiberarEntrada01->text(), QStringLiteral("Trava baú"));
        QVERIFY(!w->chkLiberarEntrada01->icon().isNull());
        QVERIFY(w->chkLiberarEntrada02->isHidden() && w->chkAlarmeEntrada02->isHidden());
        QVERIFY(w->chkLiberarEntrada03->isChecked() && w->chkLiberarSaida01->isChecked());
        QVERIFY(!w->chkLiberarSaida05->isChecked() && !w->chkLiberarSaida05->isHidden());
        QVERIFY(w->rbManterMacroAtualTOVLIN->isChecked());
        QVERIFY(responderMapa(QStringLiteral("Guarulhos")));
        QCOMPARE(w->lblMapaTovlin->pixmap(Qt::ReturnByValue).size(), QSize(250, 250));
        w->chkLiberarEntrada01->setChecked(true);
        w->btnGerarContraSenha->click();
        QVERIFY(pedido(c.contraSenha, &q, c.veioid));
        QCOMPARE(q.texto(1), kSenha);
        QList<quint64> valores;
        for (int i = 2; i <= 15; ++i)
            valores << q.numero(i);
        // Parameters 2 to 15: one alarm mode, eight inputs, five outputs. Input 1 was ticked by
        // hand, so its -7 goes out as 7; input 3 goes as 9 and output 1 as 5. Output 5, the
        // unticked -240, goes as 0.
        QCOMPARE(valores, QList<quint64>({0, 7, 0, 9, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0}));
        s->responder(q, textoResposta(kContraSenha + QStringLiteral("370")));
        ESPERAR_IGUAL(w->ledtContraSenhaTOVLIN->text(), kContraSenha + QStringLiteral("370"));
        // Nothing ticked: zeros and alarm 0.
        for (QCheckBox* b : w->findChildren<QCheckBox*>())
            b->setChecked(false);
        w->btnGerarContraSenha->click();
        QVERIFY(pedido(c.contraSenha, &q, c.veioid));
        valores.clear();
        for (int i = 2; i <= 15; ++i)
            valores << q.numero(i);
        QCOMPARE(valores, QVector<quint64>(14, 0).toList());

        // Alarm mode: the ticked alarm inputs, five zero outputs, 2 or 1 by the radio button.
        w->btnValidarSenhaTovlin->click();
        // Checked right after the click, before the reply is sent: an old counter-password must
        // not stand beside a new decoding, while the other decoded fields wait for the reply.
        QVERIFY(w->ledtContraSenhaTOVLIN->text().isEmpty()); // only the counter-password is emptied
        QCOMPARE(w->ledtDataTOVLIN->text(), QStringLiteral("Dia: 3 Hora: 23:59  (hora tablet)"));
        QVERIFY(pedido(c.decodifica, &q, c.veioid));
        s->responder(q, respostaTovlin(1, {-7, 0, 9}, {5}));
        ESPERAR_VERDADE(!w->gbAlarmeTOVLIN->isHidden());
        QVERIFY(w->gbLiberarSegurancaTOVLIN->isHidden());
        QVERIFY(responderMapa(QStringLiteral("Barueri")));
        // Input 3 arrived as 9 and is already ticked, so this makes inputs 1 and 3 the ones to be
        // sent.
        w->chkAlarmeEntrada01->setChecked(true);
        for (const auto& modo : {qMakePair(w->rbManterMacroAtualTOVLIN, 2), qMakePair(w->rbReiniciarSequenciamentoTOVLIN, 1)}) {
            modo.first->setChecked(true);
            w->btnGerarContraSenha->click();
            QVERIFY(pedido(c.contraSenha, &q, c.veioid));
            valores.clear();
            for (int i = 2; i <= 15; ++i)
                valores << q.numero(i);
            // The reply held output 1 as 5, yet in alarm mode the five output values must be 0.
            // Only the first value follows the radio button.
            QCOMPARE(valores, QList<quint64>({quint64(modo.second), 7, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        }
    }
}

void tst_janela_veiculo_senhas::verificacoesLocais()
{
    frmVeiculo* w = janela();
    // True when exactly one box was shown, with this text. It also empties the list, so the next
    // call counts from zero; anything else about the box must be checked before calling it.
    auto caixa = [this](const QString& texto) {
        const bool ok = s->prompts().mensagens.size() == 1 && s->prompts().mensagens.first().texto == texto;
        s->prompts().mensagens.clear();
        return ok;
    };
    QVERIFY(abrir(9110));
    // Both limits are excluded, so 1 to 255 pass. "x" and the empty text are no numbers and get
    // the same message.
    for (const char* senha : {"0", "256", "x", ""}) {
        w->ledtSenha->setText(QString::fromLatin1(senha));
        w->btnGerarSenha->click();
        QVERIFY2(caixa(QStringLiteral("A senha para este teclado deve ser maior que 0 e menor que 256!")), senha);
    }
    QCOMPARE(s->prompts().mensagens.size(), 0);
    QVERIFY(abrir(9111)); // keypad 236
    // 12 is within the range, so the refusal comes from the keypad and not from the number.
    w->ledtSenha->setText(QStringLiteral("12"));
    w->btnGerarSenha->click();
    QVERIFY(caixa(QStringLiteral("Não é possível calcular contra-senha para este teclado!")));
    QVERIFY(nenhumPedido(146));

    // Typing: upper case and the hyphens; an incomplete password gives the format box.
    QVERIFY(abrir(9101));
    QTest::keyClicks(w->ledtSenha600, QStringLiteral("abcde"));
    QCOMPARE(w->ledtSenha600->text(), QStringLiteral("ABCDE-"));
    QTest::keyClicks(w->ledtSenha600, QStringLiteral("fghij"));
    QCOMPARE(w->ledtSenha600->text(), QStringLiteral("ABCDE-FGHIJ-"));
    QTest::keyClicks(w->ledtSenha600, QStringLiteral("klmn"));
    // Two groups with their hyphens make 12 characters and "klmn" adds 4, one short of the full
    // 17.
    QCOMPARE(w->ledtSenha600->text().size(), 16);
    w->btnValidarSenha600->click();
    QVERIFY(caixa(QStringLiteral("A senha para este teclado deve ser inserida no seguinte formato \"AAAAA-AAAAA-AAAAA\"")));
    QCOMPARE(w->ledtSenha600->text(), QStringLiteral("ABCDE-FGHIJ-KLMN")); // put back after the clearing
    QVERIFY(abrir(9105));
    QTest::keyClicks(w->ledtSenhaTovlin, QStringLiteral("abc"));
    w->btnValidarSenhaTovlin->click();
    QVERIFY(caixa(QStringLiteral("A senha para este teclado deve ser inserida no seguinte formato \"AAAAA-AAAAA-AAAAA\"")));
    QVERIFY(nenhumPedido(201));
    QVERIFY(nenhumPedido(369));

    // The default driver's passwords need window right 21.
    QVERIFY(abrir(9101));
    const quint64 direitos = s->conf().getPermVisualizacao();
    // The shift is done in 64 bits to suit the type of the rights mask. Clearing bit 21 leaves the
    // other rights alone.
    s->conf().setPermVisualizacao(direitos & ~(quint64(1) << 21));
    w->btnMostrarSenhaMotoPadrao->click();
    // Put back straight after the click and before the checks, so that a failing check cannot
    // leave the later tests without this right.
    s->conf().setPermVisualizacao(direitos);
    QCOMPARE(s->prompts().mensagens.size(), 1);
    QCOMPARE(s->prompts().mensagens.first().titulo, QStringLiteral("Restrição"));
    QVERIFY(caixa(QStringLiteral("Permissão negada!")));
    QVERIFY(nenhumPedido(319));
}

void tst_janela_veiculo_senhas::datas_data()
{
    QTest::addColumn<QDateTime>("agora");
    QTest::addColumn<int>("dia");
    QTest::addColumn<QString>("hora");
    QTest::addColumn<QString>("texto");
    // The reply gives a day and an hour without month or year. The rows below pin how these are
    // inferred from now, here 15 April 12:00 UTC.
    const QDateTime abril(QDate(2026, 4, 15), QTime(12, 0), Qt::UTC);
    // 12:50 is ahead of now, but by less than an hour, and still counts as today. The next row is
    // two hours ahead and falls back a month.
    QTest::newRow("+50 min") << abril << 15 << "12:50" << "Dia: 15, Hora: 09:50 (UTC-03)";
    QTest::newRow("+2 h") << abril << 15 << "14:00" << "Dia: 15, Hora: 11:00 (UTC-03)"; // 15 March
    // 1 April 01:00 UTC is still 31 March 22:00 in UTC-03, so the day shown differs from the day
    // received.
    QTest::newRow("dia anterior no fuso") << abril << 1 << "01:00" << "Dia: 31, Hora: 22:00 (UTC-03)";
    // April has no day 31, so the date is taken as 31 March, and 10:00 UTC becomes 07:00.
    QTest::newRow("31 em abril") << abril << 31 << "10:00" << "Dia: 31, Hora: 07:00 (UTC-03)";
    // 31 March is still ahead of 10 March and February has no day 31, so the nearest fitting month
    // is January. The text shows the day alone.
    QTest::newRow("31 adiante em marco")
        << QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC) << 31 << "10:00" << "Dia: 31, Hora: 07:00 (UTC-03)";
    // A day or hour that forms no date is shown as received, with no conversion and no zone.
    // "25:61" below is the same case for the hour.
    QTest::newRow("dia 0") << abril << 0 << "10:00" << "Dia: 0, Hora: 10:00";
    QTest::newRow("25:61") << abril << 5 << "25:61" << "Dia: 5, Hora: 25:61";
}

void tst_janela_veiculo_senhas::datas()
{
    QFETCH(QDateTime, agora);
    QFETCH(int, dia);
    QFETCH(QString, hora);
    QFETCH(QString, texto);
    // The time of reference is passed as an argument, so the window's clock plays no part and no
    // vehicle has to be open.
    QCOMPARE(janela()->textoDataSenha(agora, dia, hora), texto);
}

// ---- replies reach only the window and vehicle that asked ------------------------------------------

namespace {
// One password tool as a data row: how to press it, the reply it gets and a field that is empty
// until that reply is shown. The functions take the window as argument, so a row can drive either
// of the two windows.
struct ferramenta
{
    quint32 veioid;
    quint16 codigo;
    std::function<void(frmVeiculo*)> pedir;
    QByteArray resposta;
    std::function<QString(frmVeiculo*)> campo;
};
} // namespace
// Lets the struct travel through addColumn() and QFETCH, which store values by meta type. The
// macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ferramenta)

void tst_janela_veiculo_senhas::soParaQuemPediu_data()
{
    QTest::addColumn<ferramenta>("f");
    const auto senha600 = [](frmVeiculo* w) {
        w->ledtSenha600->setText(kSenha);
        w->btnValidarSenha600->click();
    };
    const auto tovlin = [](frmVeiculo* w) {
        w->ledtSenhaTovlin->setText(kSenha);
        w->btnValidarSenhaTovlin->click();
    };
    // Pressed without a decoding before it: the request goes out all the same, which is enough to
    // test where the reply lands.
    const auto contraTovlin = [](frmVeiculo* w) { w->btnGerarContraSenha->click(); };
    const QByteArray texto = textoResposta(kContraSenha);
    QTest::newRow("146") << ferramenta{9110, 146, [](frmVeiculo* w) { w->ledtSenha->setText(QStringLiteral("9")); w->btnGerarSenha->click(); },
                                       texto, [](frmVeiculo* w) { return w->ledtContraSenha->text(); }};
    QTest::newRow("201") << ferramenta{9101, 201, senha600, resposta201(),
                                       [](frmVeiculo* w) { return w->edtLatitudePosicao->text(); }};
    QTest::newRow("360") << ferramenta{9102, 360, senha600, resposta360(3),
                                       [](frmVeiculo* w) { return w->ContraSenhaH4V->text(); }};
    QTest::newRow("200") << ferramenta{9101, 200, [](frmVeiculo* w) { w->btnGerarSenha600->click(); }, texto,
                                       [](frmVeiculo* w) { return w->ledtContraSenha600->text(); }};
    QTest::newRow("319") << ferramenta{9101, 319, [](frmVeiculo* w) { w->btnMostrarSenhaMotoPadrao->click(); },
                                       C::blocoArrays({P::bloco({P::u32(0, 1), P::u32(1, 2)})}),
                                       [](frmVeiculo* w) { return w->edtLoginMotoristaPadrao->text(); }};
    const auto dataTovlin = [](frmVeiculo* w) { return w->ledtDataTOVLIN->text(); };
    const auto contraSenhaTovlin = [](frmVeiculo* w) { return w->ledtContraSenhaTOVLIN->text(); };
    const QByteArray decodificada = respostaTovlin(0, {1}, {});
    QTest::newRow("369") << ferramenta{9105, 369, tovlin, decodificada, dataTovlin};
    QTest::newRow("370") << ferramenta{9105, 370, contraTovlin, texto, contraSenhaTovlin};
    QTest::newRow("431") << ferramenta{9106, 431, tovlin, decodificada, dataTovlin};
    QTest::newRow("432") << ferramenta{9106, 432, contraTovlin, texto, contraSenhaTovlin};
}

void tst_janela_veiculo_senhas::soParaQuemPediu()
{
    QFETCH(ferramenta, f);
    frmVeiculo* w = janela();
    quadroTeste q;
    // Sends the row's reply on the ticket of 'pedidoFeito', then a marker reply: once the marker
    // was read, so was the reply before it.
    auto responder = [&](const quadroTeste& pedidoFeito) {
        // The spy must exist before the marker is answered, or its signal could be missed.
        QSignalSpy marcos(s->janela()->dispatcher(), &comandos::getMotoristaOk);
        // The frame carries the row's own code, while the ticket comes from the caller. The last
        // case uses this to put the reply on a ticket issued for a different code.
        s->principal().enviar(P::quadro('A', f.codigo, pedidoFeito.ticket, f.resposta));
        s->janela()->principal()->getMotorista(this, 1, 1);
        quadroTeste marco;
        if (!s->aguardarPedido(217, &marco))
            return false;
        s->responder(marco, textoResposta(QStringLiteral("x")));
        return testsupport::esperarAte([&] { return marcos.size() == 1; });
    };

    // Another window's request shows in that window only.
    std::unique_ptr<frmVeiculo> outra = outraJanela();
    // The same vehicle as in the main vehicle window, so the asking window is the one thing that
    // tells the two apart.
    outra->mostrarVeiculo(f.veioid, {}, true);
    QVERIFY(abrir(f.veioid));
    f.pedir(outra.get());
    QVERIFY(pedido(f.codigo, &q, f.veioid));
    QVERIFY(responder(q));
    QVERIFY(!f.campo(outra.get()).isEmpty());
    QVERIFY(f.campo(w).isEmpty());
    outra.reset();

    // Asked for A, answered after B was opened: dropped, B's fields empty.
    f.pedir(w);
    QVERIFY(pedido(f.codigo, &q, f.veioid));
    // The second vehicle must differ from the one of the row, so 9101 is replaced by 9110 in the
    // rows that use it.
    const quint32 b = f.veioid == 9101 ? 9110 : 9101;
    QVERIFY(abrir(b));
    QVERIFY(responder(q));
    QVERIFY(f.campo(w).isEmpty());

    // Asked, then the window closed: dropped.
    QVERIFY(abrir(f.veioid));
    f.pedir(w);
    QVERIFY(pedido(f.codigo, &q, f.veioid));
    w->reject();
    QVERIFY(responder(q));
    QVERIFY(f.campo(w).isEmpty());

    // A reply on a ticket kept for another code of the same window and vehicle: dropped.
    QVERIFY(abrir(f.veioid));
    // Gets a ticket with the right window and the right vehicle but issued for code 131. The
    // request of abrir() has already been consumed, so the one read next is this one.
    s->janela()->principal()->getDispositivosInibidos(w, f.veioid);
    QVERIFY(pedido(131, &q, f.veioid));
    QVERIFY(responder(q));
    QVERIFY(f.campo(w).isEmpty());
}

void tst_janela_veiculo_senhas::mapaDeOutroVeiculo()
{
    frmVeiculo* w = janela();
    servidorTeste& t = s->central().temporaria();
    quadroTeste q;
    // 360 on a ticket above 65535 is dropped; the same reply on its own ticket is shown.
    QVERIFY(abrir(9102));
    w->ledtSenha600->setText(kSenha);
    w->btnValidarSenha600->click();
    QVERIFY(pedido(360, &q, 9102));
    comandos* cmd = s->janela()->dispatcher();
    // Adding 65536 keeps the low 16 bits equal, so a window that compared tickets cut to 16 bits
    // would accept this reply. The signal is emitted directly, without a frame.
    emit cmd->decodificaSenhaPRV8Ok(uint32_t(q.ticket) + 65536u, kContraSenha, 1, QStringLiteral("10:00"), 1, 2, 0);
    QVERIFY(w->ContraSenhaH4V->text().isEmpty());
    emit cmd->decodificaSenhaPRV8Ok(uint32_t(q.ticket), kContraSenha, 1, QStringLiteral("10:00"), 1, 2, 0);
    // The refused reply must not have used up the pending request: the genuine ticket still works.
    QCOMPARE(w->ContraSenhaH4V->text(), kContraSenha);
    // Takes the map request of this decoding out of the queue. The loop below would otherwise pick
    // it up, since it has the same requester.
    QVERIFY(responderMapa(QStringLiteral("Londrina")));

    // A map asked for A's decoding that arrives after B was opened fills nothing.
    QVERIFY(abrir(9101));
    w->ledtSenha600->setText(kSenha);
    w->btnValidarSenha600->click();
    QVERIFY(pedido(201, &q, 9101));
    s->responder(q, resposta201());
    do
        QVERIFY(t.aguardarQuadro('C', 386, &q));
    while (s->conf().getComando(q.ticket).solicitante.data() != w);
    // B is opened while the map of A is still unanswered.
    QVERIFY(abrir(9110));
    QSignalSpy mapas(cmd, &comandos::getMapaImagemOk);
    const QByteArray mapa = png(Qt::red);
    t.enviar(P::quadro('A', 386, q.ticket,
                       P::bloco({P::latin1(0, QStringLiteral("Tarde")), P::latin1(1, QStringLiteral("SP")),
                                 P::u32(2, quint32(mapa.size()))}))
             + mapa);
    // Waits for the dispatcher to announce the map. Without this the empty fields would prove
    // nothing, as the map might not have arrived yet.
    ESPERAR_IGUAL(mapas.size(), 1);
    QVERIFY(w->edtMunicipioPosicao->text().isEmpty());
    QVERIFY(w->lblImagemMapa->pixmap(Qt::ReturnByValue).isNull());
}

void tst_janela_veiculo_senhas::limpezaAoFechar()
{
    frmVeiculo* w = janela();
    quadroTeste q;
    QVERIFY(abrir(9101));
    w->ledtSenha600->setText(kSenha);
    w->btnValidarSenha600->click();
    QVERIFY(pedido(201, &q, 9101));
    s->responder(q, resposta201(1));
    QVERIFY(responderMapa(QStringLiteral("Mauá")));
    // No single vehicle fills all these fields, so the others are set by hand to see that closing
    // clears them whichever page they belong to.
    w->ledtSenha->setText(QStringLiteral("77"));
    w->ledtContraSenha->setText(kContraSenha);
    w->ContraSenhaH4V->setText(kContraSenha);
    w->edtLoginMotoristaPadrao->setText(QStringLiteral("4711"));
    w->edtSenhaMotoristaPadrao->setHtml(QStringLiteral("<b>918273</b>"));
    w->ledtContraSenhaTOVLIN->setText(kContraSenha);
    w->lbNomeSaida->setText(QStringLiteral("Sirene"));
    w->chkLiberarEntrada03->setChecked(true);
    w->chkAlarmeEntrada08->setChecked(true);
    w->rbtnUndoAlarme->setChecked(true);
    w->reject();
    for (QLineEdit* e : {w->ledtSenha, w->ledtContraSenha, w->ContraSenhaH4V, w->edtLoginMotoristaPadrao,
                         w->ledtContraSenhaTOVLIN, w->ledtSenha600, w->edtLatitudePosicao, w->edtMunicipioPosicao})
        QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
    QVERIFY(w->edtSenhaMotoristaPadrao->toPlainText().isEmpty());
    QVERIFY(w->lbNomeSaida->text().isEmpty());
    QVERIFY(w->lblImagemMapa->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!w->chkLiberarEntrada03->isChecked() && !w->chkAlarmeEntrada08->isChecked());
    // Radio buttons that exclude each other normally refuse to be unchecked with
    // setChecked(false), so this checks that the window gets both of them off.
    QVERIFY(!w->rbtnUndoAlarme->isChecked() && !w->rbtnResetAlarme->isChecked());
    // The counter-password of the next opening carries no kept choice.
    QVERIFY(abrir(9101));
    // The radio buttons are still offered after reopening, without a new decoding, but no choice
    // may survive: the request must carry three zeros.
    QVERIFY(!w->rbtnUndoAlarme->isHidden());
    w->btnGerarSenha600->click();
    QVERIFY(pedido(200, &q, 9101));
    QCOMPARE(QList<quint64>({q.numero(1), q.numero(2), q.numero(3)}), QList<quint64>({0, 0, 0}));
}

void tst_janela_veiculo_senhas::registroSemSenhas()
{
    QFile f(arquivoLog);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray log = f.readAll();
    // Proves that the log was really written and covers the password tools; an empty file would
    // pass the search below.
    QVERIFY(log.contains("on_btnValidarSenha600_clicked"));
    // "QWERTASDFG" catches the password written without its hyphens, and "918273" is the default
    // driver's password used by ferramentas() and limpezaAoFechar().
    for (const QString& segredo : {kSenha, QStringLiteral("QWERTASDFG"), kContraSenha, QStringLiteral("918273")})
        QVERIFY2(!log.contains(segredo.toLatin1()), qPrintable(segredo));
}

QTEST_MAIN(tst_janela_veiculo_senhas)
#include "tst_janela_veiculo_senhas.moc"
