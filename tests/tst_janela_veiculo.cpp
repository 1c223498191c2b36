// The vehicle window through the real main window against the scripted central: opening by
// vehicle, by shortcut and by a camera image; the pages each unit leaves usable and the page
// flags; the refresh by position; the data page, status icons and device rows, bad input
// included; the map image of a one-off connection; saving the camera image; logout and size.
#include "cargateste.h"
#include "cliconf.h"
#include "comandos.h"
#include "frmveiculo.h"
#include "frotateste.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "tabelamonitor.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QShortcut>
#include <QTabWidget>
#include <QtTest>

#include <climits>
#include <functional>
#include <memory>

using P = protocoloTeste;
namespace C = cargaTeste;

namespace {

// One bit per page, so that paginasUsaveis can return the usable set as one number and a data row
// can join its pages with |.
enum { DADOS = 1, IMAGEM = 2, ALERTAS = 16, TEXTO = 32, MACROS = 64 };

// One vehicle of the fleet and what its window must show.
struct casoVeiculo
{
    quint32 veioid;
    const char* nome;
    // Runs after the common defaults are set, on the vehicle and its position together, so it can
    // override the plate, the cameras or the satellite state.
    std::function<void(C::veiculo&, C::posicao&)> ajustar;
};

// The distance from here is the number given to veiculoN: 9001 is vehicle 1, 9026 is vehicle 26.
const quint32 kBase = 9000;
// Device code whose plain description "Teclado" the window must show as "Teclado Inteligente".
const quint16 kInteligente = 245;

// The ids from 9001 differ in model, class and keypads and serve the page tests; those from 9020
// carry the odd data for dados and entradasRuins. The tests refer to them by id, so a changed case
// changes the expected texts further down.
const casoVeiculo kCasos[] = {
    // units of the page table
    {9001, "1/50", [](C::veiculo& v, C::posicao&) { v.modelo = 1; v.classe = 50; v.serial0 = 224; }},
    {9002, "10/41", [](C::veiculo& v, C::posicao&) { v.modelo = 10; v.classe = 41; v.serial0 = 203; }},
    {9003, "3/41", [](C::veiculo& v, C::posicao&) { v.modelo = 3; v.classe = 41; v.serial0 = 235; }},
    {9004, "3/106", [](C::veiculo& v, C::posicao&) { v.modelo = 3; v.classe = 106; v.serial0 = 236; }},
    {9005, "15/0", [](C::veiculo& v, C::posicao&) { v.modelo = 15; v.serial0 = 202; }},
    {9006, "22/0", [](C::veiculo& v, C::posicao&) { v.modelo = 22; v.serial0 = 224; }},
    {9007, "0/24", [](C::veiculo& v, C::posicao& p) { v.modelo = 0; v.classe = 24; p.motorista = 0; }},
    {9008, "5/0", [](C::veiculo& v, C::posicao&) { v.modelo = 5; v.serial0 = 235; v.serial1 = 224; }},
    {9009, "8/107", [](C::veiculo& v, C::posicao& p) { v.modelo = 8; v.classe = 107; p.motorista = 0; }},
    // data and device rows
    {9020, "satelite 2", [](C::veiculo& v, C::posicao& p) { p.satelite = 2; v.mpba = 1; p.bloqueio = 1; v.sensores[0] = 211;
                                                             p.estadosProprios = true; p.sensores[0] = 211; }},
    {9021, "bateria n/d", [](C::veiculo&, C::posicao& p) { p.bateria2 = QStringLiteral("n/d"); p.horimetro = 59; }},
    {9022, "bateria 12.5", [](C::veiculo&, C::posicao& p) { p.bateria2 = QStringLiteral("12.5"); p.horimetro = 60; p.gps2 = QStringLiteral("01"); p.satelite = 0; }},
    {9023, "horimetro 125", [](C::veiculo& v, C::posicao& p) {
         // Gives "2 h 5 m" (125 = 2 x 60 + 5) and, from point -17 at 2350, "2.35 km" from the
         // point named under 17.
         p.horimetro = 125; p.pontoCodigo = -17; p.pontoDistancia = 2350; v.serial0 = kInteligente; v.cameras = 5;
         v.mpba = 1; p.bloqueio = 1; p.satelite = 1;
         // Array index 0 is the row lblSensor1 and index 8 is lblSensor9. The position repeats the
         // code of the installed device, with a minus sign in the first one; whether that row
         // reads "(inibido)" also depends on the list answered to 131.
         v.sensores[0] = 211; v.sensores[8] = 212; p.estadosProprios = true; p.sensores[0] = -211; p.sensores[8] = 212;
         v.atuadores[1] = 5; p.atuadores[1] = -5; }},
    {9024, "ponto INT32_MIN", [](C::veiculo& v, C::posicao& p) { p.pontoCodigo = INT32_MIN; v.cameras = 15; v.mpba = 2; }},
    {9025, "cameras 16", [](C::veiculo& v, C::posicao&) { v.cameras = 16; v.placa = QStringLiteral("<b>x</b><img src=\"/tmp/a.png\">"); v.sensores[2] = 213; }},
    {9026, "sem sensores", [](C::veiculo& v, C::posicao&) { v.cameras = 0; v.satelital = 1; }},
};

// Descriptions by device code, which the rows show as their labels. 213 holds markup, to prove
// that a label shows it as text.
const QList<QPair<quint16, QString>> kDescricoes = {
    {516, QStringLiteral("Horário")}, {5, QStringLiteral("Sirene")}, {224, QStringLiteral("Teclado 224")},
    {235, QStringLiteral("Teclado 235")}, {202, QStringLiteral("Teclado 202")}, {203, QStringLiteral("Teclado 203")},
    {236, QStringLiteral("Teclado 236")}, {kInteligente, QStringLiteral("Teclado")},
    {211, QStringLiteral("Porta baú")}, {212, QStringLiteral("Engate")},
    {213, QStringLiteral("<b>x</b><img src=\"/tmp/a.png\">")},
};

// Turned into an image because images can be compared by their pixels. A label without a picture
// gives a null image.
QImage imagemDe(const QLabel* l)
{
    return l->pixmap(Qt::ReturnByValue).toImage();
}

// A resource icon as the window's rows show it.
QImage recurso(const QString& nome)
{
    // Scales exactly as expected of the window, with the same height and smoothing, since the
    // comparison is by pixel; an icon that already fits stays untouched.
    const QPixmap p(QStringLiteral(":/main/imagens/") + nome);
    return (p.height() > frmVeiculo::kAlturaIcone ? p.scaledToHeight(frmVeiculo::kAlturaIcone, Qt::SmoothTransformation) : p)
        .toImage();
}

QByteArray png(const QSize& tamanho, const QColor& cor)
{
    // A format without alpha and a lossless file type, so that the colour read back in
    // salvarImagem is the one filled in.
    QImage i(tamanho, QImage::Format_RGB32);
    i.fill(cor);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    i.save(&buf, "PNG");
    return b;
}

// The usable pages but the security page, by page (it stands at index 2 once a vehicle was shown).
int paginasUsaveis(const frmVeiculo* w)
{
    // Pages are found by widget and not by a fixed index, because the security page in between
    // shifts those after it. A page missing from the tabs has index -1 and counts as not usable.
    const QPair<QWidget*, int> paginas[] = {{w->tabDados, DADOS},         {w->tabImagem, IMAGEM}, {w->tabAlertas, ALERTAS},
                                            {w->tabTextoLivre, TEXTO}, {w->tabMacros, MACROS}};
    int m = 0;
    for (const auto& p : paginas)
        if (w->tabWidget->isTabEnabled(w->tabWidget->indexOf(p.first)))
            m |= p.second;
    return m;
}

} // namespace

// One session, logged in once, serves the whole run, and so does its one vehicle window. init
// closes the window and clears the messages before each test, but positions sent by one test stay
// in the client's cache for the next ones. abrir plays the central's part of an opening;
// nenhumPedido and enviarPosicao give the tests fixed points to wait for.
class tst_janela_veiculo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void paginasPorUnidade_data();
    void paginasPorUnidade();
    void sequencias();
    void atualizacao();
    void dados_data();
    void dados();
    void entradasRuins();
    void respostasDeOutroVeiculo();
    void atalhos();
    void imagemDaCamera();
    void salvarImagem();
    void mapaDaSenha();
    void modoConfiguracaoEDireitos();
    void saidaETamanho();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Opens the vehicle through the main window and answers 131 with these inhibited devices.
    bool abrir(quint32 veioid, const QList<quint32>& inibidos = {}, std::function<void()> pedir = {});
    frmVeiculo* janela() const { return s->janela<frmVeiculo>(); }
    // True when no request of this code went out before a marker request sent now (the
    // connection keeps the order of its frames).
    bool nenhumPedido(quint16 codigo);
    // Sends a position event and waits until the cache holds it.
    void enviarPosicao(const C::posicao& p);
    C::posicao posicaoDe(quint32 veioid) const;

    std::unique_ptr<sessaoTeste> s;
    // Frame reads in progress at each moment the window was shown, added by eventFilter and read
    // by paginasPorUnidade.
    QList<int> leiturasAoMostrar;
};

void tst_janela_veiculo::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    // Brazilian Portuguese writes decimals with a comma, yet dados expects "2.35 km": the
    // reference text must not follow the default locale.
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    sessaoTeste::opcoes o;
    // Adds the cases to the fleet that the scripted central hands out, so the login brings them
    // into the client's cache like other vehicles.
    o.ajustarFrota = [](frotaTeste::frota& f) {
        f.atuadores = kDescricoes;
        for (const casoVeiculo& c : kCasos) {
            C::veiculo v = C::veiculoN(int(c.veioid - kBase));
            v.veioid = c.veioid;
            v.clioid = f.clientes.first().first;
            v.placa = QStringLiteral("VEI%1").arg(c.veioid);
            // No cameras unless a case sets them, which keeps the camera row to the cases that
            // test it.
            v.cameras = 0;
            // A copy of a complete position: the fields no case touches, such as the street that
            // dados expects, come from it.
            C::posicao p = f.posicoes.first();
            p.veioid = c.veioid;
            p.satelite = 0;
            // Has to come after the defaults, or the plate of 9025 and the satellite state of 9020
            // would be overwritten.
            c.ajustar(v, p);
            f.veiculos << v;
            f.posicoes << p;
        }
    };
    s.reset(new sessaoTeste(o));
    QVERIFY(s->logar());
    QVERIFY(janela());
    // The login already leaves the window built but hidden; the openings below show this same
    // object, so the event filter installed here lasts for the run.
    QVERIFY(!janela()->isVisible());
    QCOMPARE(janela()->parentWidget(), static_cast<QWidget*>(s->janela()));
    janela()->installEventFilter(this);
}

void tst_janela_veiculo::cleanupTestCase()
{
    s.reset();
}

void tst_janela_veiculo::init()
{
    // Tests that expect no message box check for an empty list, so boxes from an earlier test must
    // not remain in it.
    s->prompts().mensagens.clear();
    if (janela())
        janela()->accept();
}

// Reads the fleet and not the client's cache. An unknown id gives a default position rather than a
// failure.
C::posicao tst_janela_veiculo::posicaoDe(quint32 veioid) const
{
    for (const C::posicao& p : s->frota().posicoes)
        if (p.veioid == veioid)
            return p;
    return C::posicao();
}

// The opening takes a round trip: the request 131 carries the vehicle in field 0, and the window
// appears after the answer. pedir replaces the direct call when a shortcut or an image reply
// starts the opening; it may be empty when the cause was already sent.
bool tst_janela_veiculo::abrir(quint32 veioid, const QList<quint32>& inibidos, std::function<void()> pedir)
{
    janela()->hide(); // so that the wait below sees this opening
    if (pedir)
        pedir();
    else
        s->janela()->mostrarVeiculo(veioid);
    quadroTeste q;
    // A request for another vehicle fails the opening at once, so a wrong selection cannot pass as
    // a slow answer.
    if (!s->aguardarPedido(131, &q) || q.numero(0) != veioid)
        return false;
    // One block per inhibited device, with its positive code in field 0; an empty list answers
    // that none is inhibited.
    QList<QByteArray> registros;
    for (quint32 id : inibidos)
        registros << P::bloco({P::u32(0, id)});
    s->responder(q, C::blocoArrays(registros));
    // Both conditions are needed: the window keeps the id of its last vehicle while hidden, so the
    // id alone could match before it opens.
    return testsupport::esperarAte([&] { return janela()->isVisible() && janela()->getVeioid() == veioid; });
}

// Shows that something did not happen without waiting for a timeout. Requests of this code that a
// test has not yet taken also count, so expected ones must be taken first.
bool tst_janela_veiculo::nenhumPedido(quint16 codigo)
{
    const quint32 marco = 424242;
    s->janela()->principal()->atuPanicoTeste(this, marco);
    quadroTeste q;
    // Openings send 336 too, so frames with another number are passed over until the marker
    // arrives. If it never does, the result is false and a dead connection does not look like
    // silence.
    do {
        if (!s->aguardarPedido(336, &q))
            return false;
    } while (q.numero(0) != marco);
    // Waiting time 0 is enough, since whatever was sent before the marker has already arrived.
    return !s->aguardarPedido(codigo, nullptr, 0);
}

void tst_janela_veiculo::enviarPosicao(const C::posicao& p)
{
    s->central().eventos().enviar(frotaTeste::eventoPosicao(p, 0));
    // The wait watches the speed, so the caller must send one that differs from the cached value,
    // or it ends before the event is handled. That is why the tests use 77, 78, 79 and 80.
    ESPERAR_IGUAL(s->conf().getVeiculo_posicao(p.veioid).getVelocidade(), p.velocidade);
}

// ---- pages ------------------------------------------------------------------------------------

void tst_janela_veiculo::paginasPorUnidade_data()
{
    QTest::addColumn<quint32>("veioid");
    QTest::addColumn<QString>("equipamento");
    QTest::addColumn<int>("usaveis");
    QTest::addColumn<bool>("motorista");
    // The one unit in this table with the image page usable; it serves as the full case in the
    // other tests.
    QTest::newRow("1/50") << 9001u << "ZPT" << (DADOS | IMAGEM | ALERTAS | TEXTO | MACROS) << true;
    QTest::newRow("10/41") << 9002u << "H4V" << (DADOS | ALERTAS | TEXTO | MACROS) << true;
    // This unit and the next share model and pages and differ in class, which is enough to change
    // the equipment name.
    QTest::newRow("3/41") << 9003u << "YRQ" << (DADOS | ALERTAS) << true;
    QTest::newRow("3/106") << 9004u << "CARRETA" << (DADOS | ALERTAS) << true;
    QTest::newRow("15/0") << 9005u << "Tovlin" << (DADOS | ALERTAS | TEXTO | MACROS) << true;
    QTest::newRow("22/0") << 9006u << "VNP830" << (DADOS | ALERTAS | TEXTO | MACROS) << true;
    // The position of this case has driver 0, so no driver name is asked for.
    QTest::newRow("0/24") << 9007u << "Carga" << (DADOS | ALERTAS) << false;
    QTest::newRow("5/0") << 9008u << "MXT-100" << (DADOS | ALERTAS) << true;
    QTest::newRow("8/107") << 9009u << "QUENZIL LIGHT" << (DADOS | ALERTAS | TEXTO | MACROS) << false;
}

void tst_janela_veiculo::paginasPorUnidade()
{
    QFETCH(quint32, veioid);
    QFETCH(QString, equipamento);
    QFETCH(int, usaveis);
    QFETCH(bool, motorista);
    // Earlier rows have shown the same window; only the showing caused by this opening may be
    // judged.
    leiturasAoMostrar.clear();
    QVERIFY(abrir(veioid));
    frmVeiculo* w = janela();
    QCOMPARE(w->windowTitle(), QStringLiteral("VEI%1").arg(veioid));
    QCOMPARE(w->ledtEqModelo->text(), equipamento);
    QCOMPARE(paginasUsaveis(w), usaveis);
    QCOMPARE(w->tabWidget->currentIndex(), 0);
    // The window opened from the event loop, no reader inside a frame.
    QVERIFY(!leiturasAoMostrar.isEmpty());
    QCOMPARE(leiturasAoMostrar.last(), 0);
    quadroTeste q;
    // Each opening reports the vehicle in a 336, which also marks the point by which a 217 would
    // have been sent.
    QVERIFY(s->aguardarPedido(336, &q));
    QCOMPARE(q.numero(0), quint64(veioid));
    if (motorista) {
        QVERIFY(s->aguardarPedido(217, &q));
        QCOMPARE(q.numero(0), quint64(veioid));
        QCOMPARE(q.numero(1), quint64(posicaoDe(veioid).motorista));
        // Until the 217 is answered the field holds this text; the name replaces it, with its
        // markup shown as typed.
        QCOMPARE(w->ledtMotorista->text(), QStringLiteral("Não logado"));
        s->responder(q, P::bloco({P::latin1(0, QStringLiteral("João <b>Silva</b>"))}));
        ESPERAR_IGUAL(w->ledtMotorista->text(), QStringLiteral("João <b>Silva</b>"));
    } else {
        QVERIFY(!s->aguardarPedido(217, &q, 0)); // it would have gone before the 336
    }
}

// Each flag asks for a page at the next opening. A page the unit cannot use falls back to the data
// page, and with two flags set the image page wins over the macros page.
void tst_janela_veiculo::sequencias()
{
    frmVeiculo* w = janela();
    using F = void (frmVeiculo::*)(bool);
    struct passo
    {
        quint32 veioid;
        F flag1;
        F flag2;
        QWidget* pagina;
    };
    // The second step lands on the data page although the first one asked for alerts, which this
    // unit can use: a flag does not outlast its opening.
    const passo passos[] = {
        {9007, &frmVeiculo::setAbrirAbaAlertas, nullptr, w->tabAlertas},
        {9007, &frmVeiculo::setAbrirAbaImagem, nullptr, w->tabDados},
        {9001, &frmVeiculo::setAbrirAbaImagem, &frmVeiculo::setAbrirAbaMacros, w->tabImagem},
        {9001, &frmVeiculo::setAbrirAbaMacros, nullptr, w->tabMacros},
        {9003, &frmVeiculo::setAbrirAbaTexto, nullptr, w->tabDados},
    };
    for (const passo& p : passos) {
        (w->*p.flag1)(true);
        if (p.flag2)
            (w->*p.flag2)(true);
        QVERIFY(abrir(p.veioid));
        QCOMPARE(w->tabWidget->currentWidget(), p.pagina);
        // Hides the window so that the next step is a new opening and not a refresh of a visible
        // one.
        w->accept();
    }
}

void tst_janela_veiculo::atualizacao()
{
    frmVeiculo* w = janela();
    QVERIFY(abrir(9001));
    w->tabWidget->setCurrentWidget(w->tabMacros);
    // Set while the window is visible, so the refresh meets a pending flag and must use it up
    // without changing page.
    w->setAbrirAbaImagem(true);
    // A position of the shown vehicle asks again; the refresh keeps the page and takes the flag.
    C::posicao p = frotaTeste::mover(posicaoDe(9001), 1);
    p.velocidade = 77;
    enviarPosicao(p);
    quadroTeste q;
    // A refresh asks for the inhibited devices again, like an opening, and the fields change after
    // the answer.
    QVERIFY(s->aguardarPedido(131, &q));
    QCOMPARE(q.numero(0), quint64(9001));
    s->responder(q, C::blocoArrays({}));
    ESPERAR_IGUAL(w->ledtVelocidade->text(), QStringLiteral("77 km/h"));
    QCOMPARE(w->tabWidget->currentWidget(), w->tabMacros);
    QVERIFY(abrir(9001));
    QCOMPARE(w->tabWidget->currentWidget(), w->tabDados); // the flag went with the refresh
    // Another vehicle's position, or one reaching the hidden window, asks nothing.
    C::posicao outro = frotaTeste::mover(posicaoDe(9002), 1);
    outro.velocidade = 78;
    enviarPosicao(outro);
    QVERIFY(nenhumPedido(131));
    // From here the window is hidden, while 9001 is still the vehicle it last showed; only the
    // visibility can stop the request.
    w->accept();
    p = frotaTeste::mover(posicaoDe(9001), 2);
    p.velocidade = 79;
    enviarPosicao(p);
    QVERIFY(nenhumPedido(131));
}

// ---- data and devices ---------------------------------------------------------------------------

void tst_janela_veiculo::dados_data()
{
    QTest::addColumn<quint32>("veioid");
    QTest::addColumn<QList<quint32>>("inibidos");
    // Object name of the widget to read, looked up with findChild, so a row can point at a line
    // edit or a label.
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("texto");
    const QList<quint32> nenhum;
    // With satellite state 2 the engine hours are not shown, while the street and the sensor names
    // in the next two rows still are.
    QTest::newRow("satelite 2: motor") << 9020u << nenhum << "ledtHorimetro" << "- -";
    QTest::newRow("satelite 2: rua") << 9020u << nenhum << "ledtRua" << "Av. Paulista";
    QTest::newRow("satelite 2: sensor") << 9020u << nenhum << "lblSensor1" << "Porta baú";
    // A battery value that is no number leaves the field empty, without a lone unit.
    QTest::newRow("bateria n/d") << 9021u << nenhum << "ledtBateria" << "";
    QTest::newRow("horimetro 59") << 9021u << nenhum << "ledtHorimetro" << "0 h 59 m";
    QTest::newRow("bateria 12.5") << 9022u << nenhum << "ledtBateria" << "12.5 V";
    // The change to a full hour: 59 gives "0 h 59 m" and 60 gives "1 h 0 m".
    QTest::newRow("horimetro 60") << 9022u << nenhum << "ledtHorimetro" << "1 h 0 m";
    QTest::newRow("horimetro 125") << 9023u << nenhum << "ledtHorimetro" << "2 h 5 m";
    QTest::newRow("ponto -17") << 9023u << nenhum << "ledtReferencia" << "2.35 km E de Base <b>17</b>";
    // INT32_MIN has no positive counterpart in 32 bits, so the sign cannot simply be dropped as
    // for -17, and the reference stays empty.
    QTest::newRow("ponto INT32_MIN") << 9024u << nenhum << "ledtReferencia" << "";
    QTest::newRow("245 inteligente") << 9023u << nenhum << "lblAcessorio1" << "Teclado Inteligente";
    // Needs both signs of it: the position says -211 and the list contains 211. The next row has
    // the same position without the list and gets the plain name.
    QTest::newRow("-211 inibido") << 9023u << QList<quint32>{211} << "lblSensor1" << "Porta baú (inibido)";
    QTest::newRow("-211 sem lista") << 9023u << nenhum << "lblSensor1" << "Porta baú";
    QTest::newRow("sensor 9") << 9023u << nenhum << "lblSensor9" << "Engate";
    QTest::newRow("atuador 2") << 9023u << nenhum << "lblAtuador2" << "Sirene";
    QTest::newRow("mpba 1") << 9023u << nenhum << "lblAtuador" << "Bloqueio progressivo";
    QTest::newRow("cameras 5") << 9023u << nenhum << "lblAcessorio4" << "Câmeras";
    // The row appears for a camera value other than 0 even where no picture exists for it;
    // entradasRuins checks the missing picture.
    QTest::newRow("cameras 16") << 9025u << nenhum << "lblAcessorio4" << "Câmeras";
    QTest::newRow("marcacao literal") << 9025u << nenhum << "lblSensor3" << "<b>x</b><img src=\"/tmp/a.png\">";
    QTest::newRow("satelital") << 9026u << nenhum << "lblAcessorio3" << "Satelital";
}

void tst_janela_veiculo::dados()
{
    QFETCH(quint32, veioid);
    QFETCH(QList<quint32>, inibidos);
    QFETCH(QString, campo);
    QFETCH(QString, texto);
    // The point's name must be in the cache before the opening, because the reference text is put
    // together when the window is filled.
    s->conf().adicionarNomePontoReferencia(17, QStringLiteral("Base <b>17</b>"));
    QVERIFY(abrir(veioid, inibidos));
    frmVeiculo* w = janela();
    QWidget* alvo = w->findChild<QWidget*>(campo);
    // Catches a field renamed in the form, which findChild would report as null.
    QVERIFY(alvo);
    if (auto* e = qobject_cast<QLineEdit*>(alvo)) {
        QCOMPARE(e->text(), texto);
    } else {
        auto* l = qobject_cast<QLabel*>(alvo);
        QCOMPARE(l->text(), texto);
        QCOMPARE(l->textFormat(), Qt::PlainText); // markup and <img> load nothing
        // Asks whether the label is shown relative to the window, which catches a row that has its
        // text but was left hidden.
        QVERIFY(l->isVisibleTo(w));
    }
}

void tst_janela_veiculo::entradasRuins()
{
    frmVeiculo* w = janela();
    // Satellite message with reduced information: red title, neutral icons, progressive block neutral.
    QVERIFY(abrir(9020));
    QVERIFY(w->groupBox->title().endsWith(QStringLiteral("Mensagem via Satélite")));
    QVERIFY(w->groupBox->styleSheet().contains(QStringLiteral("red")));
    // 9020 does have a blocking state of 1, but this message does not carry it reliably enough to
    // show: these rows get the neutral icon, while 9023 with the same state gets a real one.
    for (QLabel* l : {w->lblPixmapIgnicao, w->lblPixmapBloqueio, w->lblPixmapGps, w->lblPixmapPanico, w->lblPixmapSensor1,
                      w->lblPixmapAtuador})
        QCOMPARE(imagemDe(l), recurso(QStringLiteral("0.png")));
    QCOMPARE(imagemDe(w->lblPixmapSatelite), recurso(QStringLiteral("ativado.png")));
    QCOMPARE(w->ledtVelocidade->text(), QStringLiteral("- -"));
    // A terrestrial vehicle next: plain title, GPS "01" on.
    QVERIFY(abrir(9022));
    QVERIFY(w->groupBox->styleSheet().isEmpty());
    QCOMPARE(w->groupBox->title(), QStringLiteral("Dados do ve\u00ed\u00adculo"));
    QCOMPARE(imagemDe(w->lblPixmapGps), recurso(QStringLiteral("ativado.png")));
    QCOMPARE(imagemDe(w->lblPixmapSatelite), recurso(QStringLiteral("desativado.png")));
    // Signed device icons, cameras, progressive block.
    QVERIFY(abrir(9023, {211}));
    // The sign is part of the icon name: an inhibited 211 uses "-211.png", while a positive 212
    // uses "212.png".
    QCOMPARE(imagemDe(w->lblPixmapSensor1), recurso(QStringLiteral("-211.png")));
    QCOMPARE(imagemDe(w->lblPixmapSensor9), recurso(QStringLiteral("212.png")));
    QCOMPARE(imagemDe(w->lblPixmapAtuador2), recurso(QStringLiteral("-5.png")));
    // The picture is named by the low four bits of the camera value: 5 is 0101 and 15 is 1111. 16
    // leaves 0000, for which there is no picture.
    QCOMPARE(imagemDe(w->lblPixmapAcessorio4), recurso(QStringLiteral("cam0101.png")));
    QCOMPARE(imagemDe(w->lblPixmapAtuador), recurso(QStringLiteral("234.png")));
    QVERIFY(abrir(9024));
    QCOMPARE(imagemDe(w->lblPixmapAcessorio4), recurso(QStringLiteral("cam1111.png")));
    QVERIFY(!w->lblAtuador->isVisibleTo(w)); // mpba 2
    QVERIFY(abrir(9025));
    QVERIFY(w->lblPixmapAcessorio4->pixmap(Qt::ReturnByValue).isNull()); // no picture for "cam0000"
    QCOMPARE(w->windowTitle(), QStringLiteral("<b>x</b><img src=\"/tmp/a.png\">"));
    // No sensors: rows 1-4 hidden, rows 5-12 visible and empty.
    QVERIFY(abrir(9026));
    QVERIFY(!w->lblSensor1->isVisibleTo(w) && !w->lblSensor4->isVisibleTo(w));
    QVERIFY(w->lblSensor5->isVisibleTo(w) && w->lblSensor12->isVisibleTo(w));
    QVERIFY(w->lblSensor5->text().isEmpty() && w->lblSensor12->text().isEmpty());
    // Vehicle 0 changes nothing; a vehicle the cache does not know gives empty fields.
    w->mostrarVeiculo(0, {}, true);
    QCOMPARE(w->windowTitle(), QStringLiteral("VEI9026"));
    QCOMPARE(w->getVeioid(), 9026u);
    w->mostrarVeiculo(77777, {}, true);
    QVERIFY(w->windowTitle().isEmpty());
    for (QLineEdit* e : {w->ledtPlaca, w->ledtCliente, w->ledtModelo, w->ledtRua, w->ledtReferencia})
        QVERIFY(e->text().isEmpty());
    // Bad input shows up as empty or neutral fields and raises no message box.
    QVERIFY(s->prompts().mensagens.isEmpty());
}

void tst_janela_veiculo::respostasDeOutroVeiculo()
{
    frmVeiculo* w = janela();
    // 131 and 217 asked for A arrive after B was opened: both are dropped.
    QVERIFY(abrir(9001));
    C::posicao p = frotaTeste::mover(posicaoDe(9001), 3);
    p.velocidade = 80;
    enviarPosicao(p);
    quadroTeste inibidosA, motoristaA;
    QVERIFY(s->aguardarPedido(131, &inibidosA));
    QVERIFY(s->aguardarPedido(217, &motoristaA));
    QVERIFY(abrir(9002));
    // Read after 9002 is filled, so that a late refill with the 80 sent for 9001 would show as a
    // difference.
    const QString velocidade = w->ledtVelocidade->text();
    QSignalSpy nomes(s->janela()->dispatcher(), &comandos::getMotoristaOk);
    QSignalSpy inibidos(s->janela()->dispatcher(), &comandos::getDispositivosInibidosOk);
    s->responder(motoristaA, P::bloco({P::latin1(0, QStringLiteral("Outro"))}));
    s->responder(inibidosA, C::blocoArrays({}));
    // Proves that both late answers were received and announced; the window, not a lost frame, is
    // what leaves its fields alone.
    ESPERAR_VERDADE(nomes.size() == 1 && inibidos.size() == 1);
    QVERIFY(nenhumPedido(131)); // the loop turned: a queued refill would have run
    QCOMPARE(w->getVeioid(), 9002u);
    QCOMPARE(w->windowTitle(), QStringLiteral("VEI9002"));
    QVERIFY(w->ledtMotorista->text() != QStringLiteral("Outro"));
    QCOMPARE(w->ledtVelocidade->text(), velocidade);
}

// ---- the main window's slots ----------------------------------------------------------------------

void tst_janela_veiculo::atalhos()
{
    frmVeiculo* w = janela();
    tabelaMonitor* t = s->janela()->tabela();
    // Finds a shortcut by its keys. The cast on the last return gives both returns the same type,
    // which the lambda needs.
    auto atalho = [this](const char* tecla) {
        for (QShortcut* sc : s->janela()->findChildren<QShortcut*>())
            if (sc->key() == QKeySequence(QString::fromLatin1(tecla)))
                return sc;
        return static_cast<QShortcut*>(nullptr);
    };
    // Nothing selected: Ctrl+G sends nothing.
    t->setCurrentIndex(QModelIndex());
    emit atalho("Ctrl+G")->activated();
    QVERIFY(nenhumPedido(131));
    t->descarregar();
    for (int r = 0; r < t->model()->rowCount(); ++r) {
        const QModelIndex i = t->model()->index(r, tabelaMonitor::COL_PLACA);
        // The plate cell carries the vehicle id under Qt::UserRole, so the row is found whatever
        // the sorting.
        if (i.data(Qt::UserRole).toUInt() == 9001)
            t->setCurrentIndex(i);
    }
    QCOMPARE(t->getVeioidSelecionado(), 9001u);
    const struct { const char* tecla; QWidget* pagina; } casos[] = {
        {"Ctrl+G", w->tabDados}, {"Ctrl+H", w->tabAlertas}, {"Ctrl+J", w->tabTextoLivre}, {"Ctrl+K", w->tabMacros}};
    for (const auto& c : casos) {
        QShortcut* sc = atalho(c.tecla);
        QVERIFY2(sc && sc->isEnabled(), c.tecla);
        // The signal is emitted directly, since real key presses would depend on the window having
        // focus.
        QVERIFY(abrir(9001, {}, [sc] { emit sc->activated(); }));
        QCOMPARE(w->tabWidget->currentWidget(), c.pagina);
    }
    // Ctrl+I asks for the selected vehicle's last image (id 0); its reply opens the image page.
    QShortcut* imagem = atalho("Ctrl+I");
    QVERIFY(imagem && imagem->isEnabled());
    // Two requests lead to this opening: the 144 is answered inside the callback, and abrir then
    // waits for the 131 that follows. A wrong 144 is left unanswered, so abrir fails.
    QVERIFY(abrir(9001, {}, [this, imagem] {
        emit imagem->activated();
        quadroTeste q;
        if (!s->aguardarPedido(144, &q) || q.numero(0) != 9001 || q.numero(1) != 0)
            return;
        const QByteArray foto = png(QSize(8, 6), Qt::green);
        // The image bytes follow the block directly, and the block states their count so the
        // reader knows where they end.
        s->responder(q, P::bloco({P::latin1(0, QStringLiteral("2024/03/06 08:00:00")), P::u32(1, quint32(foto.size()))}),
                     foto);
    }));
    QCOMPARE(w->tabWidget->currentWidget(), w->tabImagem);
    QCOMPARE(w->lblImagemData->text(), QStringLiteral("2024/03/06 08:00:00"));
}

void tst_janela_veiculo::imagemDaCamera()
{
    frmVeiculo* w = janela();
    tcpClient* principal = s->janela()->principal();
    // The table's ticket: opens on Multimídia with the image and its date.
    principal->getUltimaImagem(s->janela()->tabela(), 9001, 0);
    quadroTeste q;
    QVERIFY(s->aguardarPedido(144, &q));
    const QByteArray imagem = png(QSize(64, 48), Qt::blue);
    s->responder(q, P::bloco({P::latin1(0, QStringLiteral("2024/03/05 10:20:30")), P::u32(1, quint32(imagem.size()))}),
                 imagem);
    // The callback is empty because the reply sent above already causes the opening.
    QVERIFY(abrir(9001, {}, [] {}));
    QCOMPARE(w->tabWidget->currentWidget(), w->tabImagem);
    QCOMPARE(w->lblImagem->pixmap(Qt::ReturnByValue).size(), QSize(64, 48));
    QCOMPARE(w->lblImagemData->text(), QStringLiteral("2024/03/05 10:20:30"));
    QVERIFY(w->btnSalvarImagem->isVisibleTo(w));
    // Another requester's image opens nothing.
    w->accept();
    // The requester is the vehicle window instead of the table, and this alone must keep the image
    // from opening anything or entering the cache.
    principal->getUltimaImagem(w, 9002, 0);
    QVERIFY(s->aguardarPedido(144, &q));
    QSignalSpy imagens(s->janela()->dispatcher(), &comandos::getUltimaImagemOk);
    s->responder(q, P::bloco({P::latin1(0, QStringLiteral("x")), P::u32(1, quint32(imagem.size()))}), imagem);
    // Waits until the reply has been handled; without it the checks below would pass simply by
    // being too early.
    ESPERAR_IGUAL(imagens.size(), 1);
    QVERIFY(nenhumPedido(131));
    QVERIFY(!w->isVisible());
    QVERIFY(s->conf().getVeiImagem(9002).isNull());
    // The table's image of a vehicle that left the cache: no vehicle asked for, the open window
    // stays, and its next opening starts on its own first page.
    QVERIFY(abrir(9001));
    w->tabWidget->setCurrentWidget(w->tabDados);
    principal->getUltimaImagem(s->janela()->tabela(), 9999, 0);
    QVERIFY(s->aguardarPedido(144, &q));
    s->responder(q, P::bloco({P::latin1(0, QStringLiteral("y")), P::u32(1, quint32(imagem.size()))}), imagem);
    // The spy also counted the earlier image, hence 2.
    ESPERAR_IGUAL(imagens.size(), 2);
    QVERIFY(nenhumPedido(131));
    QVERIFY(w->isVisible());
    // A flag for the image page left behind by the ignored reply would show up at this opening.
    QVERIFY(abrir(9001));
    QCOMPARE(w->tabWidget->currentWidget(), w->tabDados);
}

void tst_janela_veiculo::salvarImagem()
{
    frmVeiculo* w = janela();
    // Slashes and blanks become underscores, so a plate such as "../a b" cannot lead the proposed
    // file out of the home folder. An empty date leaves just the dash.
    QCOMPARE(frmVeiculo::arquivoImagemProposto(QStringLiteral("../a b"), QStringLiteral("20240305 102030")),
             QDir::homePath() + QStringLiteral("/.._a_b-20240305_102030.png"));
    QCOMPARE(frmVeiculo::arquivoImagemProposto(QStringLiteral("ABC1234"), QString()),
             QDir::homePath() + QStringLiteral("/ABC1234-.png"));
    // The image goes straight into the cache, so no request is needed. The slashes and colons of
    // its date are dropped in the proposed name, and the blank becomes an underscore.
    s->conf().setVeiImagem(9001, QStringLiteral("2024/03/05 10:20:30"), QPixmap::fromImage(QImage::fromData(png(QSize(20, 10), Qt::red))));
    QVERIFY(abrir(9001));
    // The file proposed, and a PNG that reads back.
    const QString arquivo = s->pasta().filePath(QStringLiteral("salva.png"));
    // Queues the answer of the next file dialog. With the queue empty, as in the second click, the
    // dialog counts as cancelled.
    s->prompts().arquivos.enqueue(arquivo);
    w->btnSalvarImagem->click();
    QCOMPARE(s->prompts().pastasSalvar.last(), QDir::homePath() + QStringLiteral("/VEI9001-20240305_102030.png"));
    QImage lida(arquivo);
    QCOMPARE(lida.size(), QSize(20, 10));
    QCOMPARE(QColor(lida.pixel(3, 3)), QColor(Qt::red));
    // Cancelled: nothing; a place that cannot be written: the warning box.
    w->btnSalvarImagem->click();
    QVERIFY(s->prompts().mensagens.isEmpty());
    // The folder "falta" is never created, so saving has to fail without relying on file
    // permissions.
    const QString proibido = s->pasta().filePath(QStringLiteral("falta/x.png"));
    s->prompts().arquivos.enqueue(proibido);
    w->btnSalvarImagem->click();
    QVERIFY(!QFile::exists(proibido));
    QCOMPARE(s->prompts().mensagens.size(), 1);
    QCOMPARE(s->prompts().mensagens.at(0).titulo, QStringLiteral("VEI9001"));
    QCOMPARE(s->prompts().mensagens.at(0).texto, QStringLiteral("Não pode salvar em ") + proibido + QLatin1Char('.'));
}

void tst_janela_veiculo::mapaDaSenha()
{
    frmVeiculo* w = janela();
    QVERIFY(abrir(9001));
    servidorTeste& t = s->central().temporaria();
    // A decoded password asks for its map on the window's one-off connection: 85, then 386 at
    // 1250, 250 x 250 and the user.
    w->ledtSenha600->setText(QStringLiteral("ABCDE-FGHIJ-KLMNO"));
    w->btnValidarSenha600->click();
    quadroTeste decodificacao;
    QVERIFY(s->aguardarPedido(201, &decodificacao));
    // The answer gives the position as latitude and longitude, which is what the window needs to
    // ask for a map.
    s->responder(decodificacao, P::bloco({P::real(0, -25.43), P::real(1, -49.27), P::u8(2, 1),
                                          P::latin1(3, QStringLiteral("10:00")), P::u8(4, 0), P::u8(5, 0), P::u8(6, 0)}));
    quadroTeste relatorio, pedido;
    // (the map dock asks for its own pictures on the same kind of connection)
    do
        QVERIFY(t.aguardarQuadro('R', 85, &relatorio));
    while (s->conf().getComando(relatorio.ticket).solicitante.data() != w);
    // The ticket leads back to the object that asked. Frames of other requesters are skipped, and
    // a missing frame ends the test through QVERIFY, so the loop cannot run forever.
    do
        QVERIFY(t.aguardarQuadro('C', 386, &pedido));
    while (s->conf().getComando(pedido.ticket).solicitante.data() != w);
    QCOMPARE(pedido.numero(2), quint64(1250));
    QCOMPARE(pedido.numero(3), quint64(250));
    QCOMPARE(pedido.numero(4), quint64(250));
    QCOMPARE(pedido.texto(5), s->conf().getUsuario());
    const QByteArray mapa = png(QSize(250, 250), Qt::green);
    // The reply repeats the ticket of the request, which ties the map to this window; the picture
    // follows the block with its stated length.
    t.enviar(P::quadro('A', 386, pedido.ticket,
                       P::bloco({P::latin1(0, QStringLiteral("Curitiba")), P::latin1(1, QStringLiteral("PR")),
                                 P::u32(2, quint32(mapa.size()))}))
             + mapa);
    ESPERAR_IGUAL(w->edtMunicipioPosicao->text(), QStringLiteral("Curitiba"));
    QCOMPARE(w->edtUfPosicao->text(), QStringLiteral("PR"));
    // One reply fills two groups of fields, each with its own town, state and map label.
    QCOMPARE(w->ledtMunicipioTOVLIN->text(), QStringLiteral("Curitiba"));
    QCOMPARE(w->ledtUFTOVLIN->text(), QStringLiteral("PR"));
    QCOMPARE(w->lblImagemMapa->pixmap(Qt::ReturnByValue).size(), QSize(250, 250));
    QCOMPARE(w->lblMapaTovlin->pixmap(Qt::ReturnByValue).size(), QSize(250, 250));
    // A map for another requester fills nothing.
    w->edtMunicipioPosicao->clear();
    s->janela()->temporaria()->getMapaImagem(s->janela(), 1, 2, 3, 4, 5);
    do
        QVERIFY(t.aguardarQuadro('C', 386, &pedido));
    while (s->conf().getComando(pedido.ticket).solicitante.data() != s->janela());
    // Created before the reply goes out, so that its signal cannot be missed.
    QSignalSpy mapas(s->janela()->dispatcher(), &comandos::getMapaImagemOk);
    t.enviar(P::quadro('A', 386, pedido.ticket,
                       P::bloco({P::latin1(0, QStringLiteral("Outra")), P::latin1(1, QStringLiteral("SC")),
                                 P::u32(2, quint32(mapa.size()))}))
             + mapa);
    ESPERAR_IGUAL(mapas.size(), 1);
    QVERIFY(w->edtMunicipioPosicao->text().isEmpty());
}

// ---- configuration mode, rights, logout and size ---------------------------------------------------

void tst_janela_veiculo::modoConfiguracaoEDireitos()
{
    frmVeiculo* w = janela();
    // Set before the configuration login to show that a pending flag cannot bring up a page this
    // mode disables.
    w->setAbrirAbaMacros(true);
    s->conf().setLoginAdministrador(true);
    QVERIFY(abrir(9001));
    QCOMPARE(paginasUsaveis(w), DADOS);
    QCOMPARE(w->tabWidget->currentIndex(), 0);
    // The casts give the list a single element type, as the widgets are of different classes.
    for (QWidget* x : {static_cast<QWidget*>(w->groupBox_5), static_cast<QWidget*>(w->ledtMotorista),
                       static_cast<QWidget*>(w->lblPixmapPanicoTeste), static_cast<QWidget*>(w->lblAd1)})
        QVERIFY(!x->isVisibleTo(w));
    // The same window goes back to normal use, so what the mode hid and disabled must return at
    // the next opening.
    s->conf().setLoginAdministrador(false);
    QVERIFY(abrir(9001));
    QCOMPARE(paginasUsaveis(w), DADOS | IMAGEM | ALERTAS | TEXTO | MACROS);
    for (QWidget* x : {static_cast<QWidget*>(w->groupBox_5), static_cast<QWidget*>(w->ledtMotorista),
                       static_cast<QWidget*>(w->lblPixmapPanicoTeste), static_cast<QWidget*>(w->lblAd1)})
        QVERIFY(x->isVisibleTo(w));
    // Without window right bit 5 the alerts page is never usable, and the data page comes forward.
    const quint64 direitos = s->conf().getPermVisualizacao();
    // 32 is bit 5 alone; the other rights stay as they were, and the saved value is put back at
    // the end for the tests that follow.
    s->conf().setPermVisualizacao(direitos & ~quint64(32));
    w->setAbrirAbaAlertas(true);
    QVERIFY(abrir(9001));
    QVERIFY(!w->tabWidget->isTabEnabled(w->tabWidget->indexOf(w->tabAlertas)));
    QCOMPARE(w->tabWidget->currentIndex(), 0);
    s->conf().setPermVisualizacao(direitos);
}

// Stands last among the tests because it ends with the logout, after which the shared session no
// longer serves the others.
void tst_janela_veiculo::saidaETamanho()
{
    frmVeiculo* w = janela();
    QVERIFY(abrir(9001));
    // At its smallest the window still shows the whole plate.
    w->resize(w->minimumSize());
    // An empty plate would make the width check below pass without proving anything.
    QVERIFY(!w->ledtPlaca->text().isEmpty());
    ESPERAR_VERDADE(w->ledtPlaca->width() > w->ledtPlaca->fontMetrics().horizontalAdvance(w->ledtPlaca->text()));
    // The size goes to janVeiculo/size and comes back from it.
    w->resize(w->minimumSize() + QSize(90, 70));
    s->janela()->writeSettings();
    // Opens the same store as the main window, so format, scope and both names have to match those
    // used there.
    QSettings armazenamento(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"),
                            QStringLiteral("vendaral"));
    QCOMPARE(armazenamento.value(QStringLiteral("janVeiculo/size")).toSize(), w->size());
    // Differs from the current size, so the check after readSettings fails if the stored value is
    // not applied.
    armazenamento.setValue(QStringLiteral("janVeiculo/size"), w->minimumSize() + QSize(40, 30));
    armazenamento.sync();
    s->janela()->readSettings(false);
    QCOMPARE(w->size(), w->minimumSize() + QSize(40, 30));
    // The logout closes it.
    s->prompts().respostasBotao.enqueue(0);
    s->janela()->logar();
    ESPERAR_VERDADE(!w->isVisible());
}

// Notes how many frame reads are active whenever the window is shown. The event is passed on, so
// the window behaves as without the filter.
bool tst_janela_veiculo::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Show && o == janela())
        leiturasAoMostrar << tcpClient::leiturasAtivas();
    return QObject::eventFilter(o, e);
}

// Creates the full application object that the windows need.
QTEST_MAIN(tst_janela_veiculo)
#include "tst_janela_veiculo.moc"
