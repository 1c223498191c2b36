/*
 * Shows one vehicle in a tabbed window: its data and device states, camera image, security
 * passwords and its alerts, free texts and macros. mostrarVeiculo is the way in: it sets veioid,
 * fills the pages from the records conf holds and then narrows down which pages are usable.
 * Requests leave as signals carrying this window and the vehicle id, and the slots ending in Ok
 * check that the ticket is this window's before using a reply. A decoded password leaves its
 * position and device lists in members that the map and counter-password steps read later, until
 * limparTelaSeguranca resets them.
 */
#include "frmveiculo.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "funcoes.h"
#include "interfaceusuario.h"
#include "rolagemalemde.h"
#include "sdebug.h"
#include "sessaologin.h"
#include "sframeevento.h"
#include "tcpclient.h"
#include "textoterminal.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

// Request codes as conf keeps them with each ticket. A reply is used only if its ticket carries
// the expected code, so each value must equal the one its request is sent under.
const uint32_t kCodigoInibidos = 131;
const uint32_t kCodigoMotorista = 217;
const uint32_t kCodigoReport = 85;
const uint32_t kCodigoMapaImagem = 386;
// This mask and kDireitoTextoLivre have the same value, 32, but are tested against different sets
// of rights: the window rights here, the command rights there. They are not interchangeable.
const uint64_t kDireitoJanelaAlerta = 32; // window right bit 5
const uint64_t kDireitoCadastroMotorista = uint64_t(1) << 21; // window right bit 21
const uint64_t kDireitoTextoLivre = uint64_t(1) << 5;         // command right bit 5
// Status letters sent with atualizarOcorrencias. concluirOcorrencia picks between the last two by
// the occurrence's type, and atualizarOcorrenciaStatus looks for 'O' to decide whether to ask for
// more.
const uint8_t kStatusVisualizado = 'V';
const uint8_t kStatusConcluido = 'C';
const uint8_t kStatusMensagemConcluida = 'O';
// The keypad 224's screen.
const int kLinhasTeclado = 23;
const int kColunasTeclado = 40;
const uint32_t kCodigoSenhaOffline = 146;
const uint32_t kCodigoContraSenha = 200;
const uint32_t kCodigoDecodificaSenha = 201;
const uint32_t kCodigoSenhaMotoristaPadrao = 319;
const uint32_t kCodigoDecodificaSenhaPRV8 = 360;
const uint32_t kCodigoDecodificaTOVLIN = 369;
const uint32_t kCodigoContraSenhaTOVLIN = 370;
const uint32_t kCodigoDecodificaVNP830 = 431;
const uint32_t kCodigoContraSenhaVNP830 = 432;
const uint8_t kModeloPRV8 = 10;
const uint8_t kModeloVNP830 = 22;
// Three groups of five letters or digits, such as "AB12C-34DEF-GH567". It has no anchors because
// QRegularExpressionValidator matches the whole text by itself.
const QString kPadraoSenha =
    QStringLiteral("([A-Z]|[a-z]|[0-9]){5}-([A-Z]|[a-z]|[0-9]){5}-([A-Z]|[a-z]|[0-9]){5}");
// The map is requested at this width and height and the marker label laid over it takes the same
// size, so the two line up.
const int kLadoMapa = 250;

const QString kImagens = QStringLiteral(":/main/imagens/");
// Drawn in place of on or off when the position has getSatelite() equal to 2, a reduced message
// whose device states are not shown.
const QString kNeutra = QStringLiteral(":/main/imagens/0.png");
const QString kLigado = QStringLiteral(":/main/imagens/ativado.png");
const QString kDesligado = QStringLiteral(":/main/imagens/desativado.png");

// Product names by device model; models 1, 8 and 13 are named by their class.
struct nomeModelo
{
    // In kClasses this field holds a device class, although the type is shared with the table of
    // models.
    uint8_t modelo;
    const char* nome;
};
// The macro only marks the names for translation; nomeEquipamento translates them at use, so a
// translator installed after start-up still applies. A model that is in neither list gets an empty
// name.
const nomeModelo kModelos[] = {
    {0, QT_TRANSLATE_NOOP("frmVeiculo", "Carga")},       {2, QT_TRANSLATE_NOOP("frmVeiculo", "W5207")},
    {3, QT_TRANSLATE_NOOP("frmVeiculo", "YRQ")},         {4, QT_TRANSLATE_NOOP("frmVeiculo", "MXT-150")},
    {5, QT_TRANSLATE_NOOP("frmVeiculo", "MXT-100")},     {6, QT_TRANSLATE_NOOP("frmVeiculo", "YRQ QB")},
    {9, QT_TRANSLATE_NOOP("frmVeiculo", "MXT 140")},     {10, QT_TRANSLATE_NOOP("frmVeiculo", "H4V")},
    {11, QT_TRANSLATE_NOOP("frmVeiculo", "MXT 140A")},   {12, QT_TRANSLATE_NOOP("frmVeiculo", "YRQ Evolution")},
    {14, QT_TRANSLATE_NOOP("frmVeiculo", "LMU800")},     {15, QT_TRANSLATE_NOOP("frmVeiculo", "Tovlin")},
    {16, QT_TRANSLATE_NOOP("frmVeiculo", "MXT-100N")},   {17, QT_TRANSLATE_NOOP("frmVeiculo", "ST 940")},
    {18, QT_TRANSLATE_NOOP("frmVeiculo", "Tovlin")},     {20, QT_TRANSLATE_NOOP("frmVeiculo", "TTU2830")},
    {22, QT_TRANSLATE_NOOP("frmVeiculo", "VNP830")},
};
const uint8_t kModelosPorClasse[] = {1, 8, 13};
const nomeModelo kClasses[] = {
    {107, QT_TRANSLATE_NOOP("frmVeiculo", "QUENZIL LIGHT")},
    {108, QT_TRANSLATE_NOOP("frmVeiculo", "QUENZIL LIGHT SAT")},
    {116, QT_TRANSLATE_NOOP("frmVeiculo", "MOVIRA DADEVORIZERI")},
    {117, QT_TRANSLATE_NOOP("frmVeiculo", "MOVIRA DADEVORIZERI VENDAS")},
};

// The rule of the pages a device class and model leave out: security, free text and macros.
bool semTecladoNemMensagens(uint8_t classe, uint8_t modelo)
{
    // Classes 24, 103, 34, 106 and 162 lose the pages with any model, models 5, 16 and 17 with any
    // class, and classes 41 and 47 just with models 3, 6, 12 and 14. So class 41 with model 4
    // keeps them and with model 6 loses them.
    const auto em = [](uint8_t v, std::initializer_list<uint8_t> l) { return std::find(l.begin(), l.end(), v) != l.end(); };
    return em(classe, {24, 103}) || (em(classe, {41, 47}) && em(modelo, {3, 6, 12, 14})) || em(classe, {34, 106, 162})
           || em(modelo, {5, 16, 17});
}

// Four tables of getters that go in pairs: entry i here gives the code of the device fitted, and
// entry i of the position table gives its state. The loaders walk both with one index, so the
// orders must agree.
quint8 (dadosVeiculo::*const kSensoresVeiculo[12])() const = {
    &dadosVeiculo::getSensor1, &dadosVeiculo::getSensor2,  &dadosVeiculo::getSensor3,  &dadosVeiculo::getSensor4,
    &dadosVeiculo::getSensor5, &dadosVeiculo::getSensor6,  &dadosVeiculo::getSensor7,  &dadosVeiculo::getSensor8,
    &dadosVeiculo::getSensor9, &dadosVeiculo::getSensor10, &dadosVeiculo::getSensor11, &dadosVeiculo::getSensor12};
// Besides the rows, decodificaSenhaPRV8Ok indexes this table directly with the output number, so
// entry 1 must stay actuator 2.
quint8 (dadosVeiculo::*const kAtuadoresVeiculo[8])() const = {
    &dadosVeiculo::getAtuador1, &dadosVeiculo::getAtuador2, &dadosVeiculo::getAtuador3, &dadosVeiculo::getAtuador4,
    &dadosVeiculo::getAtuador5, &dadosVeiculo::getAtuador6, &dadosVeiculo::getAtuador7, &dadosVeiculo::getAtuador8};
qint16 (dadosVeiculo_posicao::*const kSensoresPosicao[12])() const = {
    &dadosVeiculo_posicao::getSensor1,  &dadosVeiculo_posicao::getSensor2,  &dadosVeiculo_posicao::getSensor3,
    &dadosVeiculo_posicao::getSensor4,  &dadosVeiculo_posicao::getSensor5,  &dadosVeiculo_posicao::getSensor6,
    &dadosVeiculo_posicao::getSensor7,  &dadosVeiculo_posicao::getSensor8,  &dadosVeiculo_posicao::getSensor9,
    &dadosVeiculo_posicao::getSensor10, &dadosVeiculo_posicao::getSensor11, &dadosVeiculo_posicao::getSensor12};
qint16 (dadosVeiculo_posicao::*const kAtuadoresPosicao[8])() const = {
    &dadosVeiculo_posicao::getAtuador1, &dadosVeiculo_posicao::getAtuador2, &dadosVeiculo_posicao::getAtuador3,
    &dadosVeiculo_posicao::getAtuador4, &dadosVeiculo_posicao::getAtuador5, &dadosVeiculo_posicao::getAtuador6,
    &dadosVeiculo_posicao::getAtuador7, &dadosVeiculo_posicao::getAtuador8};

// A text into a field, showing its beginning.
void escrever(QLineEdit* e, const QString& texto)
{
    e->setText(texto);
    // setText leaves the cursor at the end, which would scroll a long text to its tail.
    e->setCursorPosition(0);
}

// An icon of the resources at the rows' height; a name without a picture leaves the label empty.
void imagem(QLabel* l, const QString& caminho)
{
    // A missing resource gives a null pixmap. Pictures are only ever scaled down: one lower than
    // the row keeps its size.
    const QPixmap p(caminho);
    if (p.isNull())
        l->clear();
    else
        l->setPixmap(p.height() > frmVeiculo::kAlturaIcone
                         ? p.scaledToHeight(frmVeiculo::kAlturaIcone, Qt::SmoothTransformation)
                         : p);
}

QString semBrancos(const QString& t)
{
    // A text of blanks alone becomes empty; any other is returned untouched, its outer blanks
    // included.
    return t.trimmed().isEmpty() ? QString() : t;
}

// An occurrence page inside a scroll area, the tree its contents.
sFrameEvento* paginaDeOcorrencias(QWidget* pagina, QWidget* janela, int tipo, cliConf* conf, QVBoxLayout** layout)
{
    // The caller may pass a null layout when it adds nothing below the tree; the free-text page
    // takes the layout to append its edit and button. The scroll area becomes the owner of the
    // tree.
    auto* v = new QVBoxLayout(pagina);
    auto* rolagem = new QScrollArea(pagina);
    rolagem->setWidgetResizable(true);
    auto* arvore = new sFrameEvento(janela, tipo, conf);
    rolagem->setWidget(arvore);
    v->addWidget(rolagem);
    if (layout)
        *layout = v;
    return arvore;
}

} // namespace

frmVeiculo::frmVeiculo(QWidget* parent, cliConf* conf_) : QDialog(parent), classe(QStringLiteral("frmVeiculo")), conf(conf_)
{
    SLOG("frmVeiculo::frmVeiculo", 1, " %s\n", "> Criando objeto");
    setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    // These two labels hold the vehicle marker over the maps. They are siblings of the map labels,
    // so getMapaImagemOk has to position and raise them itself.
    lblVeiculoMapa = new QLabel(frame);
    lblVeiculoMapaTovlin = new QLabel(frmMapaTOVLIN);
    configurarCorEdit();
    lblPtoRefPosicao->hide();
    edtPtoRefPosicao->hide();
    ledtSenha600->setValidator(new QRegularExpressionValidator(QRegularExpression(kPadraoSenha), this));
    // The clock must give UTC, because textoDataSenha compares it with moments built in UTC.
    relogio = [] { return QDateTime::currentDateTimeUtc(); };

    // The number is the tree's kind, 2 for alerts, 0 for free text and 3 for macros;
    // carregarOcorrenciasAgora distributes the occurrences by the same 0 and 3.
    frameAlertas = paginaDeOcorrencias(tabAlertas, this, 2, conf, nullptr);
    QVBoxLayout* layoutTexto = nullptr;
    frameTextoLivre = paginaDeOcorrencias(tabTextoLivre, this, 0, conf, &layoutTexto);
    {
        auto* linha = new QHBoxLayout;
        auto* pilha = new QVBoxLayout;
        auto* legenda = new QLabel(tr("Texto livre:"), tabTextoLivre);
        legenda->setMaximumHeight(16);
        tedtTextoLivre = new QTextEdit(tabTextoLivre);
        tedtTextoLivre->setMaximumHeight(80);
        // Pasted text loses its formatting, as what is counted and sent is plain text.
        tedtTextoLivre->setAcceptRichText(false);
        lblCaracteres = new QLabel(tr("Caracteres: 0"), tabTextoLivre);
        lblCaracteres->setMaximumHeight(16);
        pilha->addWidget(legenda);
        pilha->addWidget(tedtTextoLivre);
        pilha->addWidget(lblCaracteres);
        auto* enviar = new QPushButton(QIcon(kImagens + QStringLiteral("ok.png")), tr("&Enviar"), tabTextoLivre);
        enviar->setObjectName(QStringLiteral("btnEnviarTextoLivre"));
        linha->addLayout(pilha);
        linha->addWidget(enviar);
        layoutTexto->addLayout(linha);
        // Connected by hand: this edit is created after setupUi, which had already made its
        // connections by name.
        connect(tedtTextoLivre, &QTextEdit::textChanged, this, &frmVeiculo::textoLivreChanged);
        connect(enviar, &QPushButton::clicked, this, &frmVeiculo::cmdTextoLivreTeclado);
    }
    frameMacros = paginaDeOcorrencias(tabMacros, this, 3, conf, nullptr);
    // The trees' requests, straight through: they carry references to their rows.
    for (sFrameEvento* f : {frameAlertas, frameMacros, frameTextoLivre}) {
        connect(f, &sFrameEvento::concluirOcorrencia, this, &frmVeiculo::concluirOcorrencia, Qt::DirectConnection);
        connect(f, &sFrameEvento::requestMorePending, this, &frmVeiculo::requestMorePending, Qt::DirectConnection);
        connect(f, &sFrameEvento::atualizarOcorrenciaStatus, this, &frmVeiculo::atualizarOcorrenciaStatus,
                Qt::DirectConnection);
    }
    // Concluding all at once is connected for the alert tree alone. The signal has overloads, so
    // the one with the occurrence is named.
    connect(frameAlertas, qOverload<dadosOcorrencia&>(&sFrameEvento::concluirTodasOcorrencias), this, &frmVeiculo::concluirTodasOcorrencias,
            Qt::DirectConnection);
    for (sFrameEvento* f : {frameMacros, frameTextoLivre})
        connect(f, &sFrameEvento::inserirPontoReferenciaEvento, this, &frmVeiculo::inserirPontoReferenciaEvento,
                Qt::DirectConnection);
    // Kept now because removing a tab loses its text, and verificarTeclado removes and reinserts
    // the security pages under this title.
    tituloSeguranca = tabWidget->tabText(tabWidget->indexOf(tabSegurancaAtuacao));

    // The form's numbered widgets go into arrays so that the rows can be handled by index; label n
    // sits at position n - 1. These tables need the widgets, so they come after setupUi.
    QLabel* const acessorios[][2] = {{lblPixmapAcessorio1, lblAcessorio1}, {lblPixmapAcessorio2, lblAcessorio2},
                                     {lblPixmapAcessorio3, lblAcessorio3}, {lblPixmapAcessorio4, lblAcessorio4}};
    for (int i = 0; i < 4; ++i) {
        pixAcessorios[i] = acessorios[i][0];
        lblAcessorios[i] = acessorios[i][1];
    }
    QLabel* const sensores[][2] = {
        {lblPixmapSensor1, lblSensor1},   {lblPixmapSensor2, lblSensor2},   {lblPixmapSensor3, lblSensor3},
        {lblPixmapSensor4, lblSensor4},   {lblPixmapSensor5, lblSensor5},   {lblPixmapSensor6, lblSensor6},
        {lblPixmapSensor7, lblSensor7},   {lblPixmapSensor8, lblSensor8},   {lblPixmapSensor9, lblSensor9},
        {lblPixmapSensor10, lblSensor10}, {lblPixmapSensor11, lblSensor11}, {lblPixmapSensor12, lblSensor12}};
    for (int i = 0; i < 12; ++i) {
        pixSensores[i] = sensores[i][0];
        lblSensores[i] = sensores[i][1];
    }
    QLabel* const atuadores[][2] = {{lblPixmapAtuador1, lblAtuador1}, {lblPixmapAtuador2, lblAtuador2},
                                    {lblPixmapAtuador3, lblAtuador3}, {lblPixmapAtuador4, lblAtuador4},
                                    {lblPixmapAtuador5, lblAtuador5}, {lblPixmapAtuador6, lblAtuador6},
                                    {lblPixmapAtuador7, lblAtuador7}, {lblPixmapAtuador8, lblAtuador8}};
    for (int i = 0; i < 8; ++i) {
        pixAtuadores[i] = atuadores[i][0];
        lblAtuadores[i] = atuadores[i][1];
    }
    QCheckBox* const entradas[][2] = {
        {chkLiberarEntrada01, chkAlarmeEntrada01}, {chkLiberarEntrada02, chkAlarmeEntrada02},
        {chkLiberarEntrada03, chkAlarmeEntrada03}, {chkLiberarEntrada04, chkAlarmeEntrada04},
        {chkLiberarEntrada05, chkAlarmeEntrada05}, {chkLiberarEntrada06, chkAlarmeEntrada06},
        {chkLiberarEntrada07, chkAlarmeEntrada07}, {chkLiberarEntrada08, chkAlarmeEntrada08}};
    for (int i = 0; i < 8; ++i) {
        chkLiberarEntradas[i] = entradas[i][0];
        chkAlarmeEntradas[i] = entradas[i][1];
    }
    // Five outputs against eight inputs: the resizes and loops of decodificaSenhaOkShared and the
    // loops of on_btnGerarContraSenha_clicked use the same counts and must change with these.
    QCheckBox* const saidas[] = {chkLiberarSaida01, chkLiberarSaida02, chkLiberarSaida03, chkLiberarSaida04,
                                 chkLiberarSaida05};
    std::copy(std::begin(saidas), std::end(saidas), chkLiberarSaidas);
    // The pages open whole where the screen has room and scroll on a laptop's.
    for (QScrollArea* pagina : {rolagemDados, rolagemImagem, rolagemSegurancaAtuacao, rolagemSegurancaTovlin})
        new rolagemAlemDe(pagina, QSize(1200, 600));
}

frmVeiculo::~frmVeiculo()
{
    SLOG("frmVeiculo::~frmVeiculo", 1, " %s\n", "> Destruindo objeto");
}

// ---- opening and refresh ------------------------------------------------------------------------

void frmVeiculo::mostrarVeiculo(uint32_t id, QList<uint32_t> lstatg, bool trocarAba)
{
    SLOG("frmVeiculo::mostrarVeiculo", 1, "mostrarVeiculo() veioid=%u\n", id);
    // Id 0 means no vehicle: the window keeps what it has and is not opened.
    if (id == 0)
        return;
    // Set before anything is filled, because several helpers below read the member rather than a
    // parameter.
    veioid = id;
    const dadosVeiculo vei = conf->getVeiculo(veioid);
    setWindowTitle(vei.getPlaca());

    const QPixmap imagemCamera = conf->getVeiImagem(veioid);
    if (imagemCamera.isNull())
        lblImagem->clear();
    else
        lblImagem->setPixmap(imagemCamera);
    lblImagemData->setText(conf->getVeiImagemData(veioid));
    btnSalvarImagem->setVisible(!imagemCamera.isNull());

    // The page itself, not its index: the security set-up may move pages ahead of it.
    QWidget* pagina = tabDados;
    // Classes 24 and 103 ignore the requests to open on the image, free-text or macro page. Among
    // those the first flag set wins, and a request for alerts, tested last, overrides them all for
    // every class.
    if (vei.getEquipClasse() != 24 && vei.getEquipClasse() != 103) {
        if (abrirAbaImagem)
            pagina = tabImagem;
        else if (abrirAbaTextoLivre)
            pagina = tabTextoLivre;
        else if (abrirAbaMacros)
            pagina = tabMacros;
    }
    if (abrirAbaAlertas)
        pagina = tabAlertas;

    const dadosVeiculo_posicao veip = conf->getVeiculo_posicao(veioid);
    // The name comes in a reply to getMotoristaOk; until then the driver's field holds the "Não
    // logado" that carregarDados writes.
    if (veip.getMotoristaLogin() != 0)
        emit getMotorista(this, veioid, veip.getMotoristaLogin());
    // The four requests serve one showing. All are dropped, also those that lost, so the next
    // refresh or opening does not jump to an old page.
    abrirAbaImagem = false;
    abrirAbaAlertas = false;
    abrirAbaTextoLivre = false;
    abrirAbaMacros = false;

    // carregarDados has to come before verificarTeclado, which reads the equipModelo stored there.
    // The rows are hidden before the loaders run, since the loaders show again just the rows of
    // devices that the vehicle has.
    carregarDados(vei);
    carregarImagemStatus(vei);
    ocultarAcessorios();
    ocultarSensores();
    ocultarAtuadores();
    // Every page from the second one is usable unless a rule of this showing says otherwise.
    for (int i = 1; i < tabWidget->count(); ++i)
        tabWidget->setTabEnabled(i, true);
    // From here the rules narrow down what was just enabled. verificarClasse must follow
    // verificarTeclado, which enables the security page for a known keypad: in the other order a
    // class without that page would get it back.
    verificarEquipamento(vei.getEquipModelo() == 1);
    carregarAcessorios(vei);
    carregarSensores(vei, lstatg);
    carregarAtuadores(vei);
    verificarTeclado();
    verificarClasse(vei);
    // A refresh passes false: the operator stays on the page in use, and the decoded position and
    // lists that limparTelaSeguranca would wipe are kept.
    if (trocarAba) {
        tabWidget->setCurrentWidget(pagina);
        limparTelaSeguranca();
    }
    mostrarEventos();

    // The first accessory found decides, so a vehicle with both 235 and 224 is held to 160
    // characters, not 900.
    if (conf->temAcessorio(veioid, 235))
        limiteCaracteres = 160;
    else if (conf->temAcessorio(veioid, 224))
        limiteCaracteres = 900;
    else if (conf->temAcessorio(veioid, 202))
        limiteCaracteres = 230;
    else
        limiteCaracteres = 125;
    // carregarImagemStatus has just drawn the panic-test icon as off;
    // slot_estadoVeiculoPanicoTeste is what can draw it as on.
    emit atuPanicoTeste(this, veioid);

    // An administrator login sees no status fields and keeps the first page alone. This runs after
    // the other page rules so that it overrides whatever they enabled.
    const bool configuracao = conf->getLoginAdministrador();
    for (QWidget* w : widgetsPosicaoStatus())
        w->setVisible(!configuracao);
    if (configuracao)
        for (int i = 1; i < tabWidget->count(); ++i)
            tabWidget->setTabEnabled(i, false);
    // A page that this showing left unusable is never the one shown.
    if (!tabWidget->isTabEnabled(tabWidget->currentIndex()))
        tabWidget->setCurrentIndex(0);
    show();
    // The alerts count as viewed only once the window shows them.
    atualizarOcorrenciasNaoVisualizadas();
}

// A new position does not redraw the window by itself. It asks for the inhibited devices, and the
// reply, in getDispositivosInibidosOk, shows the vehicle again with that list, so position and
// inhibitions are drawn together.
void frmVeiculo::insVeiculo_posicao(dadosVeiculo_posicao& veip)
{
    if (!isVisible())
        return;
    if (veip.getVeioid() == veioid)
        emit getDispositivosInibidos(this, veioid);
}

// The list of an initial load takes the same path as single positions; at most the entries of the
// shown vehicle cause a request.
void frmVeiculo::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& veipl)
{
    for (dadosVeiculo_posicao& veip : veipl)
        insVeiculo_posicao(veip);
}

// Matches a reply with what is shown now. The command kept under the ticket gives the requester,
// the request code and the vehicle asked for, and all three must fit. If vehicle 10 was asked for
// and the operator has since moved to 12, the reply is dropped.
bool frmVeiculo::respostaDoVeiculo(uint16_t ticket, uint32_t codigo, const char* slot) const
{
    const stComando c = conf->getComando(ticket);
    // Replies to other requesters are ignored without a log line, since every window hears them;
    // the line below is for this window's own outdated ones.
    if (!c.solicitante || c.solicitante.data() != this)
        return false;
    if (c.codigo == codigo && veioid != 0 && c.parametros.toUInt() == veioid)
        return true;
    SLOG("frmVeiculo::respostaDoVeiculo", 1, "%s: resposta de outro veiculo descartada (ticket %u)\n", slot,
         unsigned(ticket));
    return false;
}

// Stricter than respostaDoVeiculo: the window must also be visible, and several codes can be
// accepted because some slots serve two kinds of keypad.
bool frmVeiculo::respostaDeSenha(uint32_t ticket, std::initializer_list<uint32_t> codigos, const char* slot) const
{
    SLOG("frmVeiculo::respostaDeSenha", 1, " %s\n", slot);
    bool minha = false;
    // Tickets are looked up in 16 bits while the parameter has 32. Without the bound, ticket 65537
    // would be cut to 1 and matched with someone else's command.
    if (ticket <= 0xFFFF && isVisible() && veioid != 0) {
        const stComando c = conf->getComando(uint16_t(ticket));
        minha = c.solicitante && c.solicitante.data() == this
                && std::find(codigos.begin(), codigos.end(), c.codigo) != codigos.end()
                && c.parametros.toUInt() == veioid;
    }
    if (!minha)
        SLOG("frmVeiculo::respostaDeSenha", 1, "%s: resposta descartada (ticket %u)\n", slot, unsigned(ticket));
    return minha;
}

void frmVeiculo::getDispositivosInibidosOk(uint16_t nrTicket, QList<uint32_t> lstatg)
{
    if (!respostaDoVeiculo(nrTicket, kCodigoInibidos, "getDispositivosInibidosOk"))
        return;
    // The refill may show a cache error box: it runs once no connection is reading.
    const uint32_t id = veioid;
    // The lambda copies the id and the list, as it may run after this slot has returned. By then
    // the window may be closed or on another vehicle, so both are tested again before the refill.
    sessaoLogin::depoisDasLeituras(this, [this, id, lstatg] {
        if (veioid == id && isVisible())
            mostrarVeiculo(id, lstatg, false);
    });
}

void frmVeiculo::getMotoristaOk(uint16_t nrTicket, QString motonome)
{
    // Runs the driver's name through the vehicle check, so a late name does not land on another
    // vehicle.
    if (respostaDoVeiculo(nrTicket, kCodigoMotorista, "getMotoristaOk"))
        escrever(ledtMotorista, motonome);
}

// ---- the map image of a decoded password ----------------------------------------------------------

void frmVeiculo::reportOk(uint16_t nrTicket, tcpClient* tcpcTemp)
{
    SLOG("frmVeiculo::reportOk", 1, " %s\n", "reportOk()");
    // The map is for the vehicle of the last decoding, and only while it is shown.
    if (!tcpcTemp || !apoioJanelas::ehMinhaResposta(conf, this, nrTicket, kCodigoReport) || veiculoSenha == 0
        || veiculoSenha != veioid)
        return;
    SLOG("frmVeiculo::reportOk", 1, " %s\n", "continuando");
    // Second step of the map: mostrarPosicaoSenha or decodificaSenhaOkShared stores the position
    // and emits report, the reply brings a connection here, and the image asked for on it arrives
    // in getMapaImagemOk.
    tcpcTemp->getMapaImagem(this, latitudeSenha, longitudeSenha, 1250, kLadoMapa, kLadoMapa);
}

void frmVeiculo::getMapaImagemOk(uint16_t nrTicket, QString cidade, QString uf, QPixmap pixImg)
{
    // Tested again because the vehicle may have changed, or the page been cleared, between the
    // request for the image and its arrival.
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, kCodigoMapaImagem) || veiculoSenha == 0
        || veiculoSenha != veioid)
        return;
    const QPixmap marcador(kImagens + QStringLiteral("veiculo250px.png"));
    // Fills one security page. It is used for both, since just one of them is in the tab widget at
    // a time and the other is simply not seen.
    const auto preencher = [&](QLineEdit* municipio, QLineEdit* estado, QLabel* mapa, QLabel* veiculo) {
        escrever(municipio, cidade);
        escrever(estado, uf);
        mapa->setPixmap(pixImg);
        veiculo->setPixmap(marcador);
        veiculo->setGeometry(0, 0, kLadoMapa, kLadoMapa);
        // The marker must be above the map label, or the picture would cover it.
        veiculo->raise();
        veiculo->show();
    };
    preencher(edtMunicipioPosicao, edtUfPosicao, lblImagemMapa, lblVeiculoMapa);
    preencher(ledtMunicipioTOVLIN, ledtUFTOVLIN, lblMapaTovlin, lblVeiculoMapaTovlin);
}

// ---- saving the camera image and closing -----------------------------------------------------------

QString frmVeiculo::arquivoImagemProposto(const QString& placa, const QString& data)
{
    // Anything but letters, digits, dot, underscore and hyphen becomes an underscore, so "ABC
    // 1234" turns into "ABC_1234" and a slash cannot point to another folder. The expression is
    // static to be compiled once.
    static const QRegularExpression kForaDoNome(QStringLiteral("[^A-Za-z0-9._-]"));
    QString nome = placa + QLatin1Char('-') + data;
    nome.replace(kForaDoNome, QStringLiteral("_"));
    return QDir::homePath() + QLatin1Char('/') + nome + QStringLiteral(".png");
}

void frmVeiculo::on_btnSalvarImagem_clicked()
{
    QString data = conf->getVeiImagemData(veioid);
    // Slashes and colons are taken out first, so 10:30:15 gives 103015 in the proposed name rather
    // than 10_30_15.
    data.remove(QLatin1Char('/'));
    data.remove(QLatin1Char(':'));
    const dadosVeiculo vei = conf->getVeiculo(veioid);
    const QString arquivo = InterfaceUsuario::atual().arquivoParaSalvar(
        this, tr("Salvar Imagem"), arquivoImagemProposto(vei.getPlaca(), data), tr("Imagem PNG (*.png)"));
    if (arquivo.isEmpty())
        return;
    // What is saved is the picture on the label, in PNG form whatever extension the operator
    // typed. A null picture takes the same message as a failed write.
    const QPixmap p = lblImagem->pixmap(Qt::ReturnByValue);
    if (p.isNull() || !p.save(arquivo, "PNG"))
        InterfaceUsuario::aviso(this, windowTitle(), tr("Não pode salvar em ") + arquivo + QLatin1Char('.'));
}

// Both ways of closing wipe the free text and the security page, so that neither is met by the
// next vehicle opened. Clearing the edit also runs textoLivreChanged, which brings the counter and
// the last accepted text back to empty.
void frmVeiculo::accept()
{
    tedtTextoLivre->clear();
    limparTelaSeguranca();
    QDialog::accept();
}

// Esc and the title bar's close button also end here, through QDialog.
void frmVeiculo::reject()
{
    tedtTextoLivre->clear();
    limparTelaSeguranca();
    QDialog::reject();
}

// ---- the data page -------------------------------------------------------------------------------

QString frmVeiculo::nomeEquipamento(uint8_t modelo, uint8_t classe)
{
    // Models 1, 8 and 13 start as "ZPT" and take a class name if there is one: model 1 with class
    // 108 is "QUENZIL LIGHT SAT", with class 50 it stays "ZPT". Classes 106 and 162 override every
    // model with "CARRETA".
    QString nome;
    if (std::find(std::begin(kModelosPorClasse), std::end(kModelosPorClasse), modelo) != std::end(kModelosPorClasse)) {
        nome = QStringLiteral("ZPT");
        for (const nomeModelo& c : kClasses)
            if (c.modelo == classe)
                nome = tr(c.nome);
    } else {
        for (const nomeModelo& m : kModelos)
            if (m.modelo == modelo)
                nome = tr(m.nome);
    }
    if (classe == 106 || classe == 162)
        nome = tr("CARRETA");
    return nome;
}

QString frmVeiculo::textoHorimetro(uint32_t minutos)
{
    // 135 minutes leave 15, and (135 - 15) / 60 gives 2, shown as "2 h 15 m". The hours are not
    // wrapped into days.
    const uint32_t m = minutos % 60;
    return QString::number((minutos - m) / 60) + QStringLiteral(" h ") + QString::number(m) + QStringLiteral(" m");
}

void frmVeiculo::carregarDados(dadosVeiculo vei)
{
    limparDados();
    const dadosVeiculo_posicao veip = conf->getVeiculo_posicao(vei.getVeioid());
    const dadosCliente cliente = conf->getCliente(vei.getClioid());
    escrever(ledtPlaca, vei.getPlaca());
    apoioJanelas::caberTexto(ledtPlaca);
    escrever(ledtCor, vei.getCor());
    escrever(ledtModelo, vei.getModeloMarca());
    // Kept for the keypad choice and for telling the VNP830 from the Tovlin when passwords are
    // sent.
    equipModelo = vei.getEquipModelo();
    escrever(ledtEqModelo, nomeEquipamento(vei.getEquipModelo(), vei.getEquipClasse()));
    escrever(ledtCliente, cliente.getNome());

    QLineEdit* const motor[] = {ledtVelocidade, ledtHodometro, ledtRpm,      ledtBateria,
                                ledtHorimetro,  ledtAd1Valor,  ledtAd2Valor, ledtAd3Valor};
    // A reduced satellite message shows dashes in the eight engine and sensor readings, instead of
    // values that could be taken for real ones. The date and the place are filled either way.
    if (veip.getSatelite() == 2) {
        for (QLineEdit* e : motor)
            escrever(e, QStringLiteral("- -"));
    } else {
        escrever(ledtVelocidade, QString::number(veip.getVelocidade()) + QStringLiteral(" km/h"));
        // A blank odometer leaves the field empty rather than showing a lone " km".
        const QString hodometro = semBrancos(veip.getHodometro());
        escrever(ledtHodometro, hodometro.isEmpty() ? QString() : hodometro + QStringLiteral(" km"));
        escrever(ledtRpm, veip.getRpm());
        // The battery text "n/d" is shown as an empty field, without the unit.
        if (veip.getBateria2() == QLatin1String("n/d"))
            ledtBateria->clear();
        else
            escrever(ledtBateria, veip.getBateria2() + QStringLiteral(" V"));
        escrever(ledtHorimetro, textoHorimetro(uint32_t(veip.getHorimetro())));
        escrever(ledtAd1Valor, semBrancos(veip.getTemperatura1()));
        escrever(ledtAd2Valor, semBrancos(veip.getTemperatura2()));
        escrever(ledtAd3Valor, semBrancos(veip.getTemperatura3()));
    }
    // A placeholder until getMotoristaOk replaces it; with no driver logged in nothing is asked
    // for and it stays.
    escrever(ledtMotorista, tr("Não logado"));
    escrever(ledtData, conf->horaServidorParaUsuario(veip.getData(), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    escrever(ledtLatitude, latitudeGMS(veip.getLatitude()));
    escrever(ledtLongitude, longitudeGMS(veip.getLongitude()));
    escrever(ledtUf, veip.getEstado());
    escrever(ledtMunicipio, veip.getMunicipio());
    escrever(ledtRua, veip.getRua());
    // Works from the member veioid, not from vei, so it relies on the caller having set that
    // member to the same vehicle.
    escrever(ledtReferencia, gerarPontoReferenciaProximo());
}

QString frmVeiculo::gerarPontoReferenciaProximo()
{
    const dadosVeiculo_posicao veip = conf->getVeiculo_posicao(veioid);
    const int32_t codigo = veip.getPontoReferenciaCod();
    // Code 0 means that no reference point is near. Other codes may be negative and are looked up
    // by their absolute value.
    if (codigo == 0)
        return QString();
    // In 64 bits: the absolute value of the smallest 32-bit code does not fit in 32.
    const int64_t absoluto = std::llabs(int64_t(codigo));
    const int i = absoluto > UINT32_MAX ? -1 : conf->indiceNomePontoReferencia(uint32_t(absoluto));
    if (i < 0)
        return QString();
    // A distance of 1534 is divided by 1000 and shown as "1.53 km", followed by the compass
    // direction and the point's name.
    return QString::number(veip.getPontoReferenciaDist() / 1000.0, 'f', 2) + QStringLiteral(" km ")
           + pontoCardeal(veip.getPontoReferenciaGraus()) + tr(" de ") + conf->pontosReferenciaNomes.value(i);
}

void frmVeiculo::carregarImagemStatus(dadosVeiculo vei)
{
    const dadosVeiculo_posicao veip = conf->getVeiculo_posicao(vei.getVeioid());
    QLabel* const icones[] = {lblPixmapSatelite, lblPixmapOperacao, lblPixmapIgnicao,    lblPixmapBloqueio,
                              lblPixmapGps,      lblPixmapPanico,   lblPixmapPanicoTeste};
    // All seven icons start as off and the tests below light them, so none keeps the state of the
    // vehicle shown before.
    for (QLabel* l : icones)
        imagem(l, kDesligado);
    // The style and the title go back to normal on each load, because a reduced satellite message
    // changes both.
    groupBox->setStyleSheet(QString());
    groupBox->setTitle(tr("Dados do ve\u00ed\u00ad" "culo")); // a soft hyphen after the "í"
    if (veip.getSatelite() != 0) {
        imagem(lblPixmapSatelite, kLigado);
        if (veip.getSatelite() == 2) {
            groupBox->setStyleSheet(QStringLiteral("QGroupBox::title {color:red;}"));
            groupBox->setTitle(tr("Dados do veículo - inf. reduzida / Mensagem via Satélite"));
        }
    }
    // The operation state belongs to the vehicle's record and not to its position, so it is drawn
    // before the reduced-message exit.
    if (vei.getOperacao() != 0)
        imagem(lblPixmapOperacao, kLigado);
    // For a reduced message these four states are drawn as neutral, neither on nor off, and the
    // tests after the return are skipped.
    if (veip.getSatelite() == 2) {
        for (QLabel* l : {lblPixmapIgnicao, lblPixmapBloqueio, lblPixmapGps, lblPixmapPanico})
            imagem(l, kNeutra);
        return;
    }
    if (veip.getIgnicao() != 0)
        imagem(lblPixmapIgnicao, kLigado);
    if (veip.getBloqueio() != 0)
        imagem(lblPixmapBloqueio, kLigado);
    // The field is text: just the number 1 lights the icon, and a text that is no number counts as
    // 0.
    if (veip.getGps2().toInt() == 1)
        imagem(lblPixmapGps, kLigado);
    if (conf->emPanico(veioid))
        imagem(lblPixmapPanico, kLigado);
}

void frmVeiculo::limparDados()
{
    QLineEdit* const campos[] = {ledtPlaca,    ledtCor,       ledtModelo,    ledtEqModelo, ledtCliente,
                                 ledtVelocidade, ledtHodometro, ledtRpm,     ledtBateria,  ledtHorimetro,
                                 ledtMotorista, ledtData,      ledtLatitude,  ledtLongitude, ledtUf,
                                 ledtMunicipio, ledtRua,       ledtReferencia, ledtSenha,  ledtContraSenha};
    for (QLineEdit* e : campos)
        e->clear();
    lblCaracteres->setText(tr("Caracteres: 0"));
}

void frmVeiculo::configurarCorEdit()
{
    QLineEdit* const campos[] = {
        ledtPlaca,       ledtCor,        ledtModelo,     ledtCliente,          ledtVelocidade,       ledtHodometro,
        ledtRpm,         ledtBateria,    ledtHorimetro,  ledtEqModelo,         ledtMotorista,        ledtAd1Valor,
        ledtAd2Valor,    ledtAd3Valor,   ledtCam1,       ledtCam2,             ledtCam3,             ledtCam4,
        ledtData,        ledtLatitude,   ledtLongitude,  ledtUf,               ledtMunicipio,        ledtRua,
        ledtReferencia,  ledtContraSenha, ledtContraSenha600, edtDataPosicao,  edtMunicipioPosicao,  edtUfPosicao,
        edtPtoRefPosicao, edtLatitudePosicao, edtLongitudePosicao};
    for (QLineEdit* e : campos)
        trocarCorFundoLineEdit(e);
}

// Gives a field the window's own background, so that it looks like shown data and not like an
// entry. The palette is changed in a copy and set back on this edit alone.
void frmVeiculo::trocarCorFundoLineEdit(QLineEdit* edit)
{
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Window));
    edit->setPalette(p);
}

// Empties the three trees and nothing else; carregarOcorrenciasAgora resets the counts and titles
// along with it.
void frmVeiculo::limpar()
{
    frameAlertas->limpar();
    frameTextoLivre->limpar();
    frameMacros->limpar();
}

// ---- device rows -------------------------------------------------------------------------------

void frmVeiculo::ocultarAcessorios()
{
    for (int i = 0; i < 4; ++i) {
        pixAcessorios[i]->hide();
        lblAcessorios[i]->hide();
    }
}

void frmVeiculo::ocultarSensores()
{
    // Rows 5 to 12 stay visible: they are emptied, and show only the vehicle's sensors.
    for (int i = 0; i < 4; ++i) {
        pixSensores[i]->hide();
        lblSensores[i]->hide();
    }
}

void frmVeiculo::ocultarAtuadores()
{
    // The unnumbered pair is the row of the progressive block, which carregarAtuadores shows apart
    // from the eight actuators.
    lblPixmapAtuador->hide();
    lblAtuador->hide();
    for (int i = 0; i < 8; ++i) {
        pixAtuadores[i]->hide();
        lblAtuadores[i]->hide();
    }
}

// Serves accessories and actuators alike: the caller names the picture, by the device code for the
// former and by the state value for the latter. With code 0 or no description it returns early and
// the row stays as the caller left it.
void frmVeiculo::mostrarDispositivo(uint32_t id, uint16_t cod, QString nomeImagem, QLabel* lblPixmap, QLabel* lbl)
{
    if (cod == 0)
        return;
    QString descricao = conf->getAtuador(cod).getDescricao();
    const dadosVeiculo_posicao veip = conf->getVeiculo_posicao(id);
    // The suffix is added before the blank test, so device 245 gets its row even if its
    // description is empty.
    if (cod == 245)
        descricao += QStringLiteral(" Inteligente");
    if (descricao.trimmed().isEmpty())
        return;
    imagem(lblPixmap, veip.getSatelite() == 2 ? kNeutra : kImagens + nomeImagem + QStringLiteral(".png"));
    lblPixmap->show();
    lbl->setText(descricao);
    lbl->show();
}

void frmVeiculo::mostrarSensor(uint8_t cod, int16_t valor, QLabel* lblPixmap, QLabel* lbl,
                               const QList<uint32_t>& inibidos, const dadosVeiculo_posicao& veip)
{
    if (cod == 0)
        return;
    QString descricao = conf->getAtuador(cod).getDescricao();
    // Widened before abs, because the absolute value of -32768 does not fit in 16 bits.
    const int v = valor;
    // The inhibited list holds codes without sign, while the state value carries one: -12 is found
    // as 12. The suffix also makes the description non-blank, so an inhibited sensor with no
    // description still gets its row.
    if (inibidos.contains(uint32_t(std::abs(v))))
        descricao += tr(" (inibido)");
    if (descricao.trimmed().isEmpty())
        return;
    SLOG("frmVeiculo::mostrarSensor", 1, "Descricao = %s\n", qPrintable(descricao));
    SLOG("frmVeiculo::mostrarSensor", 1, "valor = %d\n", v);
    // The signed value names the picture, so 12 and -12 draw "12.png" and "-12.png", the two
    // states of one device.
    imagem(lblPixmap, veip.getSatelite() == 2 ? kNeutra : kImagens + QString::number(v) + QStringLiteral(".png"));
    lblPixmap->show();
    lbl->setText(descricao);
    lbl->show();
}

void frmVeiculo::carregarAcessorios(dadosVeiculo vei)
{
    for (int i = 0; i < 4; ++i) {
        pixAcessorios[i]->clear();
        lblAcessorios[i]->clear();
    }
    // For the first two accessories the code is both the device looked up and the name of its
    // picture.
    mostrarDispositivo(veioid, vei.getSerial0(), QString::number(vei.getSerial0()), lblPixmapAcessorio1, lblAcessorio1);
    mostrarDispositivo(veioid, vei.getSerial1(), QString::number(vei.getSerial1()), lblPixmapAcessorio2, lblAcessorio2);
    if (vei.getSatelital() != 0) {
        imagem(lblPixmapAcessorio3, kImagens + QStringLiteral("satelital.png"));
        lblPixmapAcessorio3->show();
        lblAcessorio3->setText(tr("Satelital"));
        lblAcessorio3->show();
    }
    if (vei.getCameras() != 0) {
        // The low four bits, highest first, form the picture's name: a value of 5 gives 0101 and
        // so "cam0101.png". Higher bits are left out of it.
        QString bits;
        for (int b = 3; b >= 0; --b)
            bits += (vei.getCameras() >> b) & 1 ? QLatin1Char('1') : QLatin1Char('0');
        imagem(lblPixmapAcessorio4, kImagens + QStringLiteral("cam") + bits + QStringLiteral(".png"));
        lblPixmapAcessorio4->show();
        lblAcessorio4->setText(tr("Câmeras"));
        lblAcessorio4->show();
    }
}

void frmVeiculo::carregarSensores(dadosVeiculo vei, QList<uint32_t> inibidos)
{
    const dadosVeiculo_posicao veip = conf->getVeiculo_posicao(vei.getVeioid());
    // Emptying matters most for rows 5 to 12, which are not hidden between vehicles: a sensor that
    // this vehicle lacks would otherwise keep the previous one's name and icon.
    for (int i = 0; i < 12; ++i) {
        pixSensores[i]->clear();
        lblSensores[i]->clear();
    }
    for (int i = 0; i < 12; ++i)
        mostrarSensor((vei.*kSensoresVeiculo[i])(), (veip.*kSensoresPosicao[i])(), pixSensores[i], lblSensores[i],
                      inibidos, veip);
}

void frmVeiculo::carregarAtuadores(dadosVeiculo vei)
{
    const dadosVeiculo_posicao veip = conf->getVeiculo_posicao(vei.getVeioid());
    lblPixmapAtuador->clear();
    for (int i = 0; i < 8; ++i) {
        pixAtuadores[i]->clear();
        lblAtuadores[i]->clear();
    }
    // The progressive block takes its state from the position's block flag and not from an
    // actuator value. It is drawn as neutral for an administrator login as well as for a reduced
    // satellite message.
    if (vei.getMpba() == 1) {
        if (conf->getLoginAdministrador() || veip.getSatelite() == 2)
            imagem(lblPixmapAtuador, kNeutra);
        else
            imagem(lblPixmapAtuador, kImagens + (veip.getBloqueio() != 0 ? QStringLiteral("234.png")
                                                                           : QStringLiteral("-234.png")));
        lblPixmapAtuador->show();
        lblAtuador->setText(tr("Bloqueio progressivo"));
        lblAtuador->show();
    }
    for (int i = 0; i < 8; ++i)
        mostrarDispositivo(veioid, (vei.*kAtuadoresVeiculo[i])(), QString::number((veip.*kAtuadoresPosicao[i])()),
                           pixAtuadores[i], lblAtuadores[i]);
}

// ---- usable pages -------------------------------------------------------------------------------

void frmVeiculo::verificarEquipamento(bool krx600)
{
    // Sets the page both ways; mostrarVeiculo passes true for model 1 and false for every other.
    tabWidget->setTabEnabled(tabWidget->indexOf(tabImagem), krx600);
}

void frmVeiculo::verificarClasse(const dadosVeiculo& vei)
{
    const bool usaveis = !semTecladoNemMensagens(vei.getEquipClasse(), vei.getEquipModelo());
    for (QWidget* pagina : {static_cast<QWidget*>(tabSegurancaAtuacao), static_cast<QWidget*>(tabSegurancaTovlin),
                            static_cast<QWidget*>(tabTextoLivre), static_cast<QWidget*>(tabMacros)}) {
        // One of the two security pages is outside the tab widget at this point and gives -1. The
        // rule only disables, leaving what earlier rules decided for the classes that may use the
        // pages.
        const int i = tabWidget->indexOf(pagina);
        if (i >= 0 && !usaveis)
            tabWidget->setTabEnabled(i, false);
    }
}

void frmVeiculo::mostrarEventos()
{
    const int i = tabWidget->indexOf(tabAlertas);
    // Enabled first and then taken back if the right is missing. In that case the window also
    // returns to the first page, whichever one was shown.
    tabWidget->setTabEnabled(i, true);
    if (!podeVerOcorrencias()) {
        tabWidget->setTabEnabled(i, false);
        tabWidget->setCurrentIndex(0);
    }
    // Without the right the trees are emptied: no other vehicle's messages stay.
    carregarOcorrenciasAgora();
}

QList<QWidget*> frmVeiculo::widgetsPosicaoStatus() const
{
    // Fields and icons of the current position that an administrator login does not see. A status
    // widget added to the form has to be added here too, or that login would still show it.
    return {lblAd1,           lblAd2,          lblAd3,           ledtAd1Valor,      ledtAd2Valor,      ledtAd3Valor,
            groupBox_5,       lblMotorista,    ledtMotorista,    lblVelocidade,     lblHodometro,      lblRpm,
            lblBateria,       lblHorimetro,    ledtVelocidade,   ledtHodometro,     ledtRpm,           ledtBateria,
            ledtHorimetro,    lblIgnicao,      lblBloqueio,      lblGps,            lblSatelite,       lblOperacao,
            lblPixmapIgnicao, lblPixmapBloqueio, lblPixmapGps,   lblPixmapSatelite, lblPixmapOperacao, lblPixmapPanico,
            lblPixmapPanicoTeste, lblPanico,   lblPanicoTeste};
}

// ---- security pages -----------------------------------------------------------------------------

void frmVeiculo::verificarTeclado()
{
    SLOG("frmVeiculo::verificarTeclado", 1, " %s\n", "verificarTeclado()");
    // The page shown stays shown: a security page that is swapped gives way to the one put in its place.
    QWidget* atual = tabWidget->currentWidget();
    // Noted before any tab is removed, since a removal makes the tab widget pick another current
    // page.
    const bool seguranca = atual == tabSegurancaAtuacao || atual == tabSegurancaTovlin;
    // Both steps bring back a known layout, with the Tovlin page out and the usual one in, so that
    // the choice below does not depend on the vehicle shown before.
    const int tovlin = tabWidget->indexOf(tabSegurancaTovlin);
    if (tovlin >= 0)
        tabWidget->removeTab(tovlin);
    if (tabWidget->indexOf(tabSegurancaAtuacao) < 0)
        tabWidget->insertTab(2, tabSegurancaAtuacao, tituloSeguranca);

    const auto tem = [this](uint16_t codigo) { return conf->temAcessorio(veioid, codigo); };
    // The keypad kinds in the order they are told apart; the first that holds decides.
    enum { NUMERICO, KRX600, PRV8, TOVLIN, NENHUM };
    // The order settles overlaps. A vehicle with 235 and 224 is NUMERICO. Accessory 224 means
    // KRX600 except on the VNP830, which moves on and becomes TOVLIN unless it has 203, which
    // makes it PRV8.
    const int tipo = (tem(235) || tem(236) || tem(238) || tem(239)) ? NUMERICO
                     : (tem(224) && equipModelo != kModeloVNP830) ? KRX600
                     : tem(203)                                   ? PRV8
                     : (tem(202) || tem(224))                     ? TOVLIN
                                                                  : NENHUM;
    struct arranjo
    {
        QVector<QWidget*> mostrar;
        QVector<QWidget*> ocultar;
    };
    // Indexed by tipo, so the rows must follow the enum: NUMERICO, KRX600, PRV8. TOVLIN and NENHUM
    // have no row and are dealt with before the table is read.
    const arranjo arranjos[] = {
        {{grpSenha},
         {grpSenha600, frame, grpDadosPosicao, grpOpSolicitada, btnGerarSenha600, grpGeraContraSenhaKRX600,
          grpMotoristaPadrao, OperacaoSolicitadaH4V}},
        {{grpSenha600, frame, grpDadosPosicao, grpOpSolicitada, btnGerarSenha600},
         {grpSenha, grpGeraContraSenhaKRX600, grpMotoristaPadrao, OperacaoSolicitadaH4V}},
        // The PRV8 decoding shows its password, position and map as well.
        {{OperacaoSolicitadaH4V, grpSenha600, frame, grpDadosPosicao, btnGerarSenha600},
         {grpSenha, grpOpSolicitada, grpGeraContraSenhaKRX600, grpMotoristaPadrao}},
    };
    if (tipo == TOVLIN) {
        // removeTab takes the page out without deleting it, which is why it can be put back for
        // the next vehicle.
        tabWidget->removeTab(tabWidget->indexOf(tabSegurancaAtuacao));
        tabWidget->insertTab(2, tabSegurancaTovlin, tituloSeguranca);
        tabWidget->setTabEnabled(2, true);
    } else if (tipo == NENHUM) {
        // With no known keypad the page keeps its place but cannot be opened.
        tabWidget->setTabEnabled(tabWidget->indexOf(tabSegurancaAtuacao), false);
    } else {
        tabWidget->setTabEnabled(tabWidget->indexOf(tabSegurancaAtuacao), true);
        for (QWidget* w : arranjos[tipo].mostrar)
            w->show();
        for (QWidget* w : arranjos[tipo].ocultar)
            w->hide();
    }
    // A security page that was shown is replaced by the one at index 2, where both are inserted.
    // Any other page is found again by its widget, as the removals may have moved its index.
    if (seguranca)
        tabWidget->setCurrentIndex(2);
    else if (atual)
        tabWidget->setCurrentWidget(atual);
}

void frmVeiculo::limparTelaSeguranca()
{
    // Returns the security pages to their state before any decoding: fields, pictures, choices and
    // the remembered reply. It also wipes the passwords typed, so a caller that still needs one
    // must save it first.
    SLOG("frmVeiculo::limparTelaSeguranca", 1, " %s\n", "limparTelaSeguranca()");
    for (QLineEdit* e : {ledtSenha600, edtDataPosicao, edtMunicipioPosicao, edtUfPosicao, edtPtoRefPosicao,
                         edtLatitudePosicao, edtLongitudePosicao, ledtSenha, ledtContraSenha, ContraSenhaH4V,
                         edtLoginMotoristaPadrao, ledtContraSenha600, ledtContraSenhaTOVLIN, ledtSenhaTovlin,
                         ledtDataTOVLIN, ledtMunicipioTOVLIN, ledtUFTOVLIN, ledtLatitudeTOVLIN, ledtLongitudeTOVLIN})
        e->clear();
    edtSenhaMotoristaPadrao->clear();
    for (QLabel* l : {lblTextOp01, lblPixOp01, lblImagemMapa, lblVeiculoMapa, lblVeiculoMapaTovlin, lblMapaTovlin,
                      lbNomeSaida, lblImagemSaida})
        l->clear();
    for (QCheckBox* c : {chkSegEntrada, chkSegSaida, chkSegAcao})
        c->setChecked(false);
    for (QCheckBox* c : chkLiberarEntradas)
        c->setChecked(false);
    for (QCheckBox* c : chkAlarmeEntradas)
        c->setChecked(false);
    for (QCheckBox* c : chkLiberarSaidas)
        c->setChecked(false);
    // An exclusive pair cannot be unselected by hand: a kept choice would go with the next counter-password.
    for (QRadioButton* r : {rbtnResetAlarme, rbtnUndoAlarme}) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    // Hidden until decodificaSenhaOkShared has lists to fill it with.
    gbContraSenhaTovlin->hide();
    latitudeSenha = longitudeSenha = 0;
    alarmeSenha = 0;
    entradasSenha.clear();
    saidasSenha.clear();
    // With 0 here, reportOk and getMapaImagemOk drop a map still on its way, so it cannot appear
    // on a page that was cleared.
    veiculoSenha = 0;
}

void frmVeiculo::on_btnGerarSenha_clicked()
{
    SLOG("frmVeiculo::on_btnGerarSenha_clicked", 1, " %s\n", "on_btnGerarSenha_clicked()");
    // Cleared before the checks, so an old counter-password does not stay beside a password that
    // was refused.
    ledtContraSenha->clear();
    // verificarTeclado shows this group for 236 and 239 as well, but those keypads get this
    // message instead of a calculation.
    if (!conf->temAcessorio(veioid, 235) && !conf->temAcessorio(veioid, 238)) {
        InterfaceUsuario::informacao(this, windowTitle(), tr("Não é possível calcular contra-senha para este teclado!"));
        return;
    }
    const QString senha = ledtSenha->text().simplified();
    // A text that is not a number gives 0, so it falls under the same range message as 0 or 256.
    const int valor = senha.toInt();
    if (valor < 1 || valor > 255) {
        InterfaceUsuario::informacao(this, windowTitle(),
                                     tr("A senha para este teclado deve ser maior que 0 e menor que 256!"));
        return;
    }
    emit senhaOffline(this, veioid, senha);
}

void frmVeiculo::senhaOfflineOk(uint16_t nrTicket, QString contrasenha)
{
    if (!respostaDeSenha(nrTicket, {kCodigoSenhaOffline}, "senhaOfflineOk"))
        return;
    escrever(ledtContraSenha, contrasenha);
}

void frmVeiculo::on_ledtSenha600_textChanged(QString text)
{
    // setText below fires this slot again; the flag makes that inner pass return at once.
    if (formatandoSenha)
        return;
    QString formatado = text.toUpper();
    // The dash follows each completed group: "abcde" becomes "ABCDE-", and at 11 characters
    // "ABCDE-12345" gets the second one. Further letters are only put in upper case.
    if (text.size() == 5 || text.size() == 11)
        formatado += QLatin1Char('-');
    if (formatado == text)
        return;
    formatandoSenha = true;
    ledtSenha600->setText(formatado);
    formatandoSenha = false;
}

void frmVeiculo::on_btnValidarSenha600_clicked()
{
    SLOG("frmVeiculo::on_btnValidarSenha600_clicked", 1, " %s\n", "on_btnValidarSenha600_clicked()");
    // The clearing below empties this field too, so the password is saved and put back. The flag
    // keeps the formatting slot from changing it on the way.
    const QString senha = ledtSenha600->text();
    limparTelaSeguranca();
    formatandoSenha = true;
    ledtSenha600->setText(senha);
    formatandoSenha = false;
    // Tested with the validator set in the constructor, which calls a partly typed password
    // unfinished and so refuses it here.
    if (!ledtSenha600->hasAcceptableInput()) {
        InterfaceUsuario::informacao(this, windowTitle(),
                                     tr("A senha para este teclado deve ser inserida no seguinte formato ")
                                         + QStringLiteral("\"AAAAA-AAAAA-AAAAA\""));
        return;
    }
    // The two requests have replies of different content, handled by decodificaSenhaPRV8Ok and
    // decodificaSenhaOk.
    if (conf->getVeiculo(veioid).getEquipModelo() == kModeloPRV8)
        emit decodificaSenhaPRV8(this, veioid, senha);
    else
        emit decodificaSenha(this, veioid, senha);
}

void frmVeiculo::mostrarPosicaoSenha(double latitude, double longitude)
{
    // Two decimals are enough for the fields; the members keep the full values, which the map
    // request uses.
    escrever(edtLatitudePosicao, QString::number(latitude, 'f', 2));
    escrever(edtLongitudePosicao, QString::number(longitude, 'f', 2));
    latitudeSenha = latitude;
    longitudeSenha = longitude;
    // Ties the position to the vehicle on screen and must be set before report is emitted, as
    // reportOk refuses a map when the two differ.
    veiculoSenha = veioid;
    emit report(this);
}

// The keypad sends a day and a time but no month or year, so the most recent fitting moment is
// searched for. On the 2nd of March at 10:00 UTC, day 30 would lie ahead in March, so the search
// moves to February, which has no 30, and ends at 30 January.
QString frmVeiculo::textoDataSenha(const QDateTime& agoraUtc, int dia, const QString& hora) const
{
    // Shown as received when the day is outside 1 to 31 or the hour does not read as hh:mm.
    const QString recebido = tr("Dia: ") + QString::number(dia) + tr(", Hora: ") + hora;
    const QTime horario = QTime::fromString(hora, QStringLiteral("hh:mm"));
    if (dia < 1 || dia > 31 || !horario.isValid() || !agoraUtc.isValid())
        return recebido;
    // The day in a month, or in the nearest earlier month that has it.
    const auto noMes = [&](QDate mes) {
        // This ends because the day is at most 31 and a month with 31 days is never far back.
        while (mes.daysInMonth() < dia)
            mes = mes.addMonths(-1);
        return QDateTime(QDate(mes.year(), mes.month(), dia), horario, Qt::UTC);
    };
    const QDate mes(agoraUtc.date().year(), agoraUtc.date().month(), 1);
    QDateTime momento = noMes(mes);
    // A moment less than an hour ahead is still taken as this month's, so a device clock running
    // 20 minutes fast does not throw the date back a month.
    if (momento >= agoraUtc.addSecs(3600))
        momento = noMes(mes.addMonths(-1));
    // The text gives day and hour in the user's time zone, with the UTC moment in brackets.
    const QDateTime local = conf->utcParaFusoUsuario(momento);
    return tr("Dia: ") + QString::number(local.date().day()) + tr(", Hora: ") + local.toString(QStringLiteral("hh:mm"))
           + QStringLiteral(" (") + conf->getTextoUtcData(momento) + QLatin1Char(')');
}

void frmVeiculo::decodificaSenhaOk(uint16_t nrTicket, double latitude, double longitude, uint8_t dia, QString hora,
                                   uint8_t entradaSaidaTipo, uint8_t entradaSaida, uint8_t seqMacro)
{
    if (!respostaDeSenha(nrTicket, {kCodigoDecodificaSenha}, "decodificaSenhaOk"))
        return;
    // A macro sequence offers the choice between undoing and resetting the alarm; otherwise there
    // are three boxes. on_btnGerarSenha600_clicked reads which group is hidden to know what to
    // send, so this visibility is more than looks.
    const bool sequencia = seqMacro == 1;
    for (QWidget* w : {rbtnResetAlarme, rbtnUndoAlarme})
        w->setVisible(sequencia);
    for (QWidget* w : {chkSegEntrada, chkSegSaida, chkSegAcao})
        w->setVisible(!sequencia);
    grpGeraContraSenhaKRX600->show();
    escrever(edtDataPosicao, textoDataSenha(relogio(), dia, hora));
    // Only 'E' and 'S' name a device. For anything else, or a device without description, the
    // operation stays empty, as cleared when the password was submitted.
    if (entradaSaidaTipo == 'E' || entradaSaidaTipo == 'S') {
        const QString descricao = conf->getAtuador(entradaSaida).getDescricao();
        if (!descricao.trimmed().isEmpty()) {
            imagem(lblPixOp01, kImagens + QString::number(entradaSaida) + QStringLiteral(".png"));
            lblTextOp01->setText(descricao);
            lblPixOp01->show();
            lblTextOp01->show();
        }
    }
    mostrarPosicaoSenha(latitude, longitude);
}

void frmVeiculo::decodificaSenhaPRV8Ok(uint32_t nrTicket, QString contraSenha, uint32_t dia, QString hora,
                                       double latitude, double longitude, uint32_t saida)
{
    if (!respostaDeSenha(nrTicket, {kCodigoDecodificaSenhaPRV8}, "decodificaSenhaPRV8Ok"))
        return;
    rbtnResetAlarme->hide();
    rbtnUndoAlarme->hide();
    for (QWidget* w : {chkSegEntrada, chkSegSaida, chkSegAcao})
        w->show();
    // The counter-password comes along with this decoding, so the group that would ask for one is
    // hidden.
    grpGeraContraSenhaKRX600->hide();
    grpMotoristaPadrao->hide();
    // Shown as the keypad sent it; this reply does not go through textoDataSenha.
    escrever(edtDataPosicao, tr("Dia: ") + QString::number(dia) + tr(", Hora: ") + hora);
    escrever(ContraSenhaH4V, contraSenha);
    // Output 0 is the progressive block; 1 to 7 the vehicle's actuators 2 to 8.
    uint16_t codigo = 0;
    // Output 3 reads entry 3 of the table, which is actuator 4. A number above 7 leaves the code
    // at 0, so the table is not read past its eight entries and no name is shown.
    if (saida == 0)
        codigo = 234;
    else if (saida <= 7)
        codigo = (conf->getVeiculo(veioid).*kAtuadoresVeiculo[saida])();
    // Code 0 stands for no device and is not looked up; the name stays empty and the icon is
    // hidden.
    const QString nome = codigo != 0 ? conf->getAtuador(codigo).getDescricao() : QString();
    if (!nome.trimmed().isEmpty()) {
        imagem(lblImagemSaida, kImagens + QString::number(codigo) + QStringLiteral(".png"));
        lblImagemSaida->show();
    } else {
        lblImagemSaida->hide();
    }
    lbNomeSaida->setText(nome);
    lbNomeSaida->show();
    mostrarPosicaoSenha(latitude, longitude);
}

void frmVeiculo::on_btnGerarSenha600_clicked()
{
    SLOG("frmVeiculo::on_btnGerarSenha600_clicked", 1, " %s\n", "on_btnGerarSenha600_clicked()");
    const auto marcado = [](const QAbstractButton* b) { return uint8_t(b->isChecked() ? 1 : 0); };
    // isHidden reports what the decoding set on the widget itself. isVisible would also depend on
    // whether the page and the window are on screen.
    const bool caixas = !chkSegEntrada->isHidden();
    const bool radios = !rbtnUndoAlarme->isHidden();
    // The three numbers are entry, exit and action with the boxes; with the radio buttons they are
    // undo, reset and 0. If both groups show, as before any decoding, the radio buttons are the
    // ones sent.
    if (caixas && !radios)
        emit getContraSenhaKRX600(this, veioid, marcado(chkSegEntrada), marcado(chkSegSaida), marcado(chkSegAcao),
                                  ledtSenha600->text());
    else if (radios)
        emit getContraSenhaKRX600(this, veioid, marcado(rbtnUndoAlarme), marcado(rbtnResetAlarme), 0,
                                  ledtSenha600->text());
}

void frmVeiculo::contraSenhaOk(uint16_t nrTicket, QString contraSenha)
{
    if (!respostaDeSenha(nrTicket, {kCodigoContraSenha}, "contraSenhaOk"))
        return;
    escrever(ledtContraSenha600, contraSenha);
    // Vehicles with accessory 224 can go on to ask for the default driver's password; its fields
    // are emptied so that no earlier answer shows.
    if (conf->temAcessorio(veioid, 224)) {
        grpMotoristaPadrao->show();
        edtLoginMotoristaPadrao->clear();
        edtSenhaMotoristaPadrao->clear();
    }
}

void frmVeiculo::on_btnMostrarSenhaMotoPadrao_clicked()
{
    SLOG("frmVeiculo::on_btnMostrarSenhaMotoPadrao_clicked", 1, " %s\n", "on_btnMostrarSenhaMotoPadrao_clicked()");
    // Without the right to the driver register nothing is requested.
    if (!apoioJanelas::exigirDireito(conf, kDireitoCadastroMotorista, tr("Restrição")))
        return;
    emit getSenhaMotoPadrao(this, veioid, 3);
}

void frmVeiculo::getSenhaMotoristaPadraoOk(uint16_t nrTicket, QList<uint32_t>& logins, QList<uint32_t>& senhas)
{
    if (!respostaDeSenha(nrTicket, {kCodigoSenhaMotoristaPadrao}, "getSenhaMotoristaPadraoOk"))
        return;
    // Either list being empty is enough for this text, since the lines below take the first
    // element of both.
    if (logins.isEmpty() || senhas.isEmpty()) {
        escrever(edtLoginMotoristaPadrao, tr("não há registros"));
        edtSenhaMotoristaPadrao->setPlainText(tr("não há registros"));
        return;
    }
    escrever(edtLoginMotoristaPadrao, QString::number(logins.first()));
    // The first password is in bold and up to two more follow: of 11, 22, 33 and 44 the field
    // shows the first three. Just the first login is shown.
    QString html = QStringLiteral("<html><b>") + QString::number(senhas.first()) + QStringLiteral("</b>");
    for (int i = 1; i < qMin(3, senhas.size()); ++i)
        html += QStringLiteral("<br>") + QString::number(senhas.at(i));
    edtSenhaMotoristaPadrao->setHtml(html + QStringLiteral("</html>"));
}

// ---- Tovlin and VNP830 --------------------------------------------------------------------------

void frmVeiculo::on_btnValidarSenhaTovlin_clicked()
{
    SLOG("frmVeiculo::on_btnValidarSenhaTovlin_clicked", 1, " %s\n", "on_btnValidarSenhaTovlin_clicked()");
    // The field is checked on the click and not while typing. validate takes the text by
    // reference, hence the local copy.
    const QRegularExpressionValidator validador{QRegularExpression(kPadraoSenha)};
    QString senha = ledtSenhaTovlin->text();
    int posicao = 0;
    // Emptied before the check, so that a counter-password of an earlier attempt does not stand
    // beside the new one.
    ledtContraSenhaTOVLIN->clear();
    if (validador.validate(senha, posicao) != QValidator::Acceptable) {
        InterfaceUsuario::informacao(this, windowTitle(),
                                     tr("A senha para este teclado deve ser inserida no seguinte formato ")
                                         + QStringLiteral("\"AAAAA-AAAAA-AAAAA\""));
        return;
    }
    // Both models share this page and differ in the request sent; their replies meet again in
    // decodificaSenhaOkShared.
    if (equipModelo == kModeloVNP830)
        emit decodificaSenhaVNP830(this, veioid, senha);
    else
        emit decodificaSenhaTOVLIN(this, veioid, senha);
}

void frmVeiculo::decodificaSenhaTOVLINOk(uint16_t nrTicket, uint8_t dia, QString hora, double latitude,
                                         double longitude, QVector<int32_t> entradas, QVector<int32_t> saida,
                                         uint8_t alarme)
{
    decodificaSenhaOkShared(nrTicket, dia, hora, latitude, longitude, entradas, saida, alarme);
}

void frmVeiculo::decodificaSenhaVNP830Ok(uint16_t nrTicket, uint8_t dia, QString hora, double latitude,
                                         double longitude, QVector<int32_t> entrada, QVector<int32_t> saida,
                                         uint8_t alarme)
{
    decodificaSenhaOkShared(nrTicket, dia, hora, latitude, longitude, entrada, saida, alarme);
}

// The sign of the value carries the state of the device: 12 shows a ticked box for device 12, -12
// the same box unticked, and 0 hides it. The operator's changes are read back in
// on_btnGerarContraSenha_clicked.
void frmVeiculo::mostrarCaixaSenha(QCheckBox* caixa, int32_t valor)
{
    // Negated in 64 bits, since the smallest 32-bit value has no positive counterpart in 32.
    const uint32_t codigo = valor < 0 ? uint32_t(-int64_t(valor)) : uint32_t(valor);
    caixa->setChecked(valor > 0);
    caixa->setVisible(valor != 0);
    // getAtuador is called with a 16-bit code. A larger one gets no text, where cutting it would
    // name some other device.
    caixa->setText(codigo <= 0xFFFF ? conf->getAtuador(uint16_t(codigo)).getDescricao() : QString());
    caixa->setIcon(QIcon(kImagens + QString::number(codigo) + QStringLiteral(".png")));
}

void frmVeiculo::decodificaSenhaOkShared(uint16_t nrTicket, uint8_t dia, QString hora, double latitude,
                                         double longitude, QVector<int32_t> entrada, QVector<int32_t> saida,
                                         uint8_t alarme)
{
    // Both codes are accepted because the Tovlin and VNP830 slots forward here.
    if (!respostaDeSenha(nrTicket, {kCodigoDecodificaTOVLIN, kCodigoDecodificaVNP830}, "decodificaSenhaOkShared"))
        return;
    escrever(ledtDataTOVLIN, tr("Dia: %1 Hora: %2  (hora tablet)").arg(dia).arg(hora));
    // Six significant digits, so -23.5505199 is shown as -23.5505; the members below keep the full
    // value.
    escrever(ledtLatitudeTOVLIN, QString::number(latitude, 'g', 6));
    escrever(ledtLongitudeTOVLIN, QString::number(longitude, 'g', 6));
    // Short lists are filled up with 0, which hides the boxes left over, and longer ones are cut.
    // The loops below can then index 8 inputs and 5 outputs.
    entrada.resize(8);
    saida.resize(5);
    latitudeSenha = latitude;
    longitudeSenha = longitude;
    alarmeSenha = alarme;
    entradasSenha = entrada;
    saidasSenha = saida;
    gbContraSenhaTovlin->show();
    // The alarm value picks one of two groups. on_btnGerarContraSenha_clicked uses the stored
    // alarmeSenha in the same way, so it reads the boxes that the operator could see.
    gbLiberarSegurancaTOVLIN->setVisible(alarme == 0);
    gbAlarmeTOVLIN->setVisible(alarme != 0);
    // Both sets of input boxes are filled, though just one of the groups is visible.
    for (int i = 0; i < 8; ++i) {
        mostrarCaixaSenha(chkLiberarEntradas[i], entrada.at(i));
        mostrarCaixaSenha(chkAlarmeEntradas[i], entrada.at(i));
    }
    for (int i = 0; i < 5; ++i)
        mostrarCaixaSenha(chkLiberarSaidas[i], saida.at(i));
    // Each decoding starts from keeping the current macro, whatever was chosen for the previous
    // password.
    rbManterMacroAtualTOVLIN->setChecked(true);
    veiculoSenha = veioid;
    emit report(this);
}

void frmVeiculo::on_btnGerarContraSenha_clicked()
{
    SLOG("frmVeiculo::on_btnGerarContraSenha_clicked", 1, " %s\n", "on_btnGerarContraSenha_clicked()");
    // The device codes of the ticked boxes, 0 for the others.
    const auto marcados = [](QCheckBox* const* caixas, int n, const QVector<int32_t>& valores) {
        QVector<int32_t> v;
        // With stored values 12, -7 and 0 and the first two boxes ticked, the list starts 12, 7,
        // 0. The sign is dropped because it only gave the first state of the box; what counts now
        // is the tick.
        for (int i = 0; i < n; ++i)
            v << (caixas[i]->isChecked() ? int32_t(std::abs(int64_t(valores.value(i)))) : 0);
        return v;
    };
    QVector<int32_t> entradas, saidas;
    uint32_t alarme = 0;
    // In an alarm the inputs go with a macro choice, 2 to keep it, 1 to restart the sequence and 0
    // for neither, and the outputs stay empty. Without one the inputs and outputs to release go
    // with 0.
    if (alarmeSenha != 0) {
        entradas = marcados(chkAlarmeEntradas, 8, entradasSenha);
        alarme = rbManterMacroAtualTOVLIN->isChecked() ? 2 : rbReiniciarSequenciamentoTOVLIN->isChecked() ? 1 : 0;
    } else {
        entradas = marcados(chkLiberarEntradas, 8, entradasSenha);
        saidas = marcados(chkLiberarSaidas, 5, saidasSenha);
    }
    if (equipModelo == kModeloVNP830)
        emit gerarContraSenhaVNP830(this, veioid, ledtSenhaTovlin->text(), alarme, entradas, saidas);
    else
        emit gerarContraSenhaTOVLIN(this, veioid, ledtSenhaTovlin->text(), alarme, entradas, saidas);
}

void frmVeiculo::gerarContraSenhaTOVLINOk(uint16_t nrTicket, QString senha)
{
    if (respostaDeSenha(nrTicket, {kCodigoContraSenhaTOVLIN, kCodigoContraSenhaVNP830}, "gerarContraSenhaTOVLINOk"))
        escrever(ledtContraSenhaTOVLIN, senha);
}

void frmVeiculo::gerarContraSenhaVNP830Ok(uint16_t nrTicket, QString senha)
{
    // The shared slot accepts the request codes of both models, so this one just forwards.
    gerarContraSenhaTOVLINOk(nrTicket, senha);
}

// ---- occurrences -------------------------------------------------------------------------------

bool frmVeiculo::podeVerOcorrencias() const
{
    return (conf->getPermVisualizacao() & kDireitoJanelaAlerta) != 0;
}

void frmVeiculo::carregarOcorrencias()
{
    // Several changes in a row share one reload: the first schedules it for the next turn of the
    // event loop and the others return here.
    if (recargaAgendada)
        return;
    recargaAgendada = true;
    QTimer::singleShot(0, this, [this] {
        // A direct load in between lowers the flag, and the scheduled one then has nothing left to
        // do.
        if (recargaAgendada)
            carregarOcorrenciasAgora();
    });
}

void frmVeiculo::carregarOcorrenciasAgora()
{
    SLOG("frmVeiculo::carregarOcorrencias", 1, " %s\n", "carregarOcorrencias()");
    recargaAgendada = false;
    // Emptied before the right is checked, so that without it the trees end up empty with counts
    // of 0.
    limpar();
    qtdAlertas = qtdTextoLivre = qtdMacros = 0;
    if (podeVerOcorrencias() && veioid != 0) {
        QList<dadosOcorrencia> porArvore[3];
        for (const dadosOcorrencia& oco : conf->getOcorrencias(veioid)) {
            const int tipo = sFrameEvento::tipoDaOcorrencia(oco.getEveoid());
            // Kind 0 goes to free text, kind 3 to macros, and any other kind to the alerts, so an
            // occurrence of an unexpected kind is still shown somewhere.
            porArvore[tipo == 0 ? 0 : tipo == 3 ? 2 : 1] << oco;
        }
        frameTextoLivre->carregarOcorrencias(porArvore[0]);
        frameAlertas->carregarOcorrencias(porArvore[1]);
        frameMacros->carregarOcorrencias(porArvore[2]);
        // These counts feed the tab titles and also tell, when an occurrence is concluded, whether
        // it was the last one in its tree.
        qtdTextoLivre = porArvore[0].size();
        qtdAlertas = porArvore[1].size();
        qtdMacros = porArvore[2].size();
    }
    atualizarTitulos();
}

void frmVeiculo::atualizarTitulos()
{
    const auto titulo = [](const QString& palavra, int n) {
        return palavra + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')');
    };
    tabWidget->setTabText(tabWidget->indexOf(tabAlertas), titulo(tr("Alertas"), qtdAlertas));
    tabWidget->setTabText(tabWidget->indexOf(tabTextoLivre), titulo(tr("Texto livre"), qtdTextoLivre));
    tabWidget->setTabText(tabWidget->indexOf(tabMacros), titulo(tr("Macros"), qtdMacros));
}

void frmVeiculo::atualizarOcorrenciasNaoVisualizadas()
{
    SLOG("frmVeiculo::atualizarOcorrenciasNaoVisualizadas", 1, " %s\n", "atualizarOcorrenciasNaoVisualizadas()");
    // An alert is viewed only when the operator can see it.
    if (!isVisible() || !podeVerOcorrencias() || veioid == 0)
        return;
    for (const QStringList& linha : conf->getOcorrenciasNaoVisualizadas(veioid)) {
        // Each row must hold the occurrence id, its type and the event's configuration. Shorter
        // rows, or ones whose numbers do not parse, are skipped rather than sent with 0.
        if (linha.size() < 3)
            continue;
        bool idOk = false, tipoOk = false;
        const uint64_t ocooid = linha.at(0).toULongLong(&idOk);
        const uint32_t tipo = linha.at(1).toUInt(&tipoOk);
        // Types 2, 3, 5 and 8 are the free-text and macro messages, as atualizarOcorrenciaStatus
        // groups them. Opening the window does not mark those as viewed.
        if (!idOk || !tipoOk || tipo == 2 || tipo == 3 || tipo == 5 || tipo == 8)
            continue;
        emit atualizarOcorrencias(this, ocooid, tipo, veioid, kStatusVisualizado, linha.at(2));
    }
}

void frmVeiculo::enviarStatus(const dadosOcorrencia& oco, uint8_t status)
{
    // The vehicle is taken from the occurrence and not from veioid, so the status reaches the
    // right one even if the window has moved on.
    emit atualizarOcorrencias(this, oco.getOcooid(), oco.getEveoid(), oco.getVeioid(), status, oco.getEventoConf());
}

void frmVeiculo::concluirOcorrencia(dadosOcorrencia& oco)
{
    SLOG("frmVeiculo::concluirOcorrencia", 1, " %s\n", "concluirOcorrencia()");
    // Type 4 ends with 'O' like a message, although it is concluded through this path; other types
    // end with 'C'.
    enviarStatus(oco, oco.getEveoid() == 4 ? kStatusMensagemConcluida : kStatusConcluido);
    // The count is still that of the last load, so 1 means that the alert just concluded was the
    // last in the tree, and the next pending ones are asked for.
    if (qtdAlertas == 1)
        requestMorePending();
}

void frmVeiculo::concluirTodasOcorrencias(dadosOcorrencia& oco)
{
    SLOG("frmVeiculo::concluirTodasOcorrencias", 1, " %s\n", "concluirOcorrencias()");
    enviarStatus(oco, kStatusConcluido);
}

void frmVeiculo::atualizarOcorrenciaStatus(dadosOcorrencia& oco, uint8_t status)
{
    SLOG("frmVeiculo::atualizarOcorrenciaStatus", 1, " %s\n", "atualizarOcorrenciaStatus()");
    enviarStatus(oco, status);
    const uint32_t tipo = oco.getEveoid();
    // The same refill for the other two trees, but only when a message is concluded: other
    // statuses leave it in the tree.
    if (status == kStatusMensagemConcluida
        && ((qtdMacros == 1 && (tipo == 3 || tipo == 5 || tipo == 8)) || (qtdTextoLivre == 1 && tipo == 2)))
        requestMorePending();
}

// Marks the new occurrence as viewed if its vehicle is on screen. The trees are not reloaded from
// here.
void frmVeiculo::insOcorrencia(dadosOcorrencia& oco)
{
    SLOG("frmVeiculo::insOcorrencia", 1, " %s\n", "insOcorrencia()");
    // The window first: a load announces every occurrence, and while the window is hidden none of
    // their records needs reading here.
    if (isVisible() && oco.getVeioid() == veioid)
        atualizarOcorrenciasNaoVisualizadas();
}

void frmVeiculo::atualizarOcorrencia(dadosOcorrencia& oco)
{
    SLOG("frmVeiculo::atualizarOcorrencia", 1, " %s\n", "atualizarOcorrencia()");
    // Goes through the delayed reload, so a burst of updates redraws the trees once.
    if (oco.getVeioid() == veioid && isVisible())
        carregarOcorrencias();
}

void frmVeiculo::requestUpdateOccurrences()
{
    // Also while hidden, for the vehicle last shown; only the marks wait for the window to show.
    atualizarOcorrenciasNaoVisualizadas();
    carregarOcorrencias();
}

void frmVeiculo::requestMorePending()
{
    SLOG("frmVeiculo::requestMorePending", 1, " %s\n", "requestMorePending()");
    // Asks for the shown vehicle, whichever occurrence led here.
    emit getOcoPendVeiooid(this, veioid);
}

void frmVeiculo::inserirPontoReferenciaEvento(uint64_t ocooid, QString porenome, uint32_t porealtura,
                                              uint32_t porelargura)
{
    SLOG("frmVeiculo::inserirPontoReferenciaEvento", 1, " %s\n", "inserirPontoReferenciaEvento()");
    emit inserirPontoRefEvento(this, ocooid, porenome, porealtura, porelargura);
}

// ---- free text to the keypad and the panic test -------------------------------------------------

void frmVeiculo::textoLivreChanged()
{
    // The replacements below change the text and fire this slot again; the guard makes those
    // passes return and is lowered on every way out.
    if (ajustandoTexto)
        return;
    const QScopedValueRollback<bool> guarda(ajustandoTexto, true);
    QString texto = tedtTextoLivre->toPlainText();
    if (conf->temAcessorio(veioid, 224)) {
        // The keypad's screen: every pass breaks each long line once, until none is left or the
        // lines pass the screen's.
        const int cursor = tedtTextoLivre->textCursor().position();
        const textoTerminal::ajuste a = textoTerminal::ajustar(
            texto, cursor, [](QChar) { return true; }, kColunasTeclado, kLinhasTeclado);
        if (a.excedeLinhas)
            InterfaceUsuario::informacao(this, tr("Erro de preenchimento"),
                                         tr("A mensagem pode ter no máximo 23 linhas.") + QLatin1Char('\n')
                                             + tr("Atualmente ela esta com %1.").arg(a.linhas) + QLatin1Char('\n')
                                             + tr("Tente novamente!"));
        if (a.texto == texto && a.excedeLinhas)
            return; // as typed, the counter unchanged
        // setPlainText sends the cursor to the start, so it is placed where the adjustment says
        // the typing was, held within the new length.
        if (a.texto != texto) {
            tedtTextoLivre->setPlainText(a.texto);
            QTextCursor c = tedtTextoLivre->textCursor();
            c.setPosition(qBound(0, a.cursor, int(a.texto.size())));
            tedtTextoLivre->setTextCursor(c);
            texto = a.texto;
        }
    }
    // Tested after the wrapping, because the line breaks it adds count as well. With a limit of
    // 125, a text of 126 is replaced by the last one that was accepted, and the cursor goes to its
    // end.
    if (texto.size() > limiteCaracteres) {
        texto = textoLivreAnterior;
        tedtTextoLivre->setPlainText(texto);
        tedtTextoLivre->moveCursor(QTextCursor::End);
        InterfaceUsuario::informacao(this, windowTitle(),
                                     tr("Limite de ") + QString::number(limiteCaracteres) + tr(" caracteres excedido!"));
    }
    nCaracteres = uint16_t(texto.size());
    lblCaracteres->setText(tr("Caracteres: ") + QString::number(nCaracteres));
    // The text to fall back on when a later change goes over the limit.
    textoLivreAnterior = texto;
}

void frmVeiculo::cmdTextoLivreTeclado()
{
    SLOG("frmVeiculo::cmdTextoLivreTeclado", 1, " %s\n", "cmdTextoLivreTeclado()");
    // The right is tested before the text is read or cleared.
    if ((conf->getPermComando() & kDireitoTextoLivre) == 0) {
        InterfaceUsuario::critica(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return; // the text stays for a later try
    }
    QString texto = tedtTextoLivre->toPlainText();
    // The terminals' screens take U+0001 for a new line.
    if (conf->temAcessorio(veioid, 224) || conf->temAcessorio(veioid, 202)) {
        // Carriage returns go first, so that a "\r\n" pair gives one U+0001.
        texto.remove(QLatin1Char('\r'));
        texto.replace(QLatin1Char('\n'), QChar(1));
    }
    if (texto.trimmed().isEmpty())
        InterfaceUsuario::informacao(this, windowTitle(), tr("Deve ser digitado um texto para envio!"));
    else
        emit textoLivreTeclado(this, veioid, texto);
    // The edit is emptied whether a text was sent or found blank, which also resets the counter
    // through textoLivreChanged.
    tedtTextoLivre->clear();
    tedtTextoLivre->setFocus();
}

void frmVeiculo::slot_estadoVeiculoPanicoTeste(uint32_t id, uint8_t panicoteste)
{
    // The state may be of a vehicle that is no longer shown; before the first showing veioid is 0
    // and nothing matches.
    if (id != veioid || veioid == 0)
        return;
    // Any value other than 1 draws the icon as off.
    imagem(lblPixmapPanicoTeste, panicoteste == 1 ? kLigado : kDesligado);
}
