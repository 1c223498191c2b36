/*
 * Runs the map widget: scene, view, toolbar, status bar and the tools that act on them. The view
 * state (centre, zoom, size) lives in the object servMapa points to; navigation changes it and
 * calls getMapaImagem, which for the central server emits report. reportOk then sends the request
 * through the tcpClient it is given, and getMapaImagemOk makes the picture the scene's background.
 * Tools are checkable actions whose toggled slots uncheck one another, with centring as the tool
 * they fall back to. The item lists point to scene items, which limpar deletes and the destructor
 * leaves to the scene.
 */
#include "smapa.h"

#include "camadaveiculos.h"
#include "cliconf.h"
#include "frmareazpt.h"
#include "frmcadarea.h"
#include "frmcadareazpt.h"
#include "frmcadpontoreferencia.h"
#include "frmcadrota.h"
#include "frmlocalizarendereco.h"
#include "frmpontoreferencia.h"
#include "funcoes.h"
#include "graphicsimagemarea.h"
#include "graphicsimagemareazpt.h"
#include "graphicsimagempontoreferencia.h"
#include "graphicsimagemveiculo.h"
#include "graphicslinhapontos.h"
#include "graphicspontolinhas.h"
#include "graphicsscenemapa.h"
#include "graphicsviewmapa.h"
#include "projecaomapa.h"
#include "registrojanelas.h"
#include "sdebug.h"
#include "smapaservidor.h"
#include "stoolbar.h"
#include "tcpclient.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsRectItem>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

#include <cmath>

// The zoom ladder, closest first. "País" carries a soft hyphen after the "í".
const sMapa::nivelZoom sMapa::kNiveisZoom[8] = {
    {610, QT_TR_NOOP("Rua")},        {1220, QT_TR_NOOP("Avenida")},  {2441, QT_TR_NOOP("Bairro")},
    {9765, QT_TR_NOOP("Cidade")},    {39062, QT_TR_NOOP("Rodovia")}, {625000, QT_TR_NOOP("Estado")},
    {1250000, QT_TR_NOOP("Paí­s")}, {10000000, QT_TR_NOOP("Máximo")},
};

namespace {

// The view a map starts with.
constexpr double kLongitudeInicial = -49.199663;
constexpr double kLatitudeInicial = -25.53875;
// Also the upper limit calcularZoomSelecao accepts, and equal to the last rung of kNiveisZoom,
// which the constructor selects in cmbZoom.
constexpr quint64 kZoomInicial = 10000000;
// The zoom used by the verMapa without a zoom argument; it equals the "Avenida" rung, so zooming
// in and out from there works.
constexpr quint64 kZoomVerMapa = 1220;

// Chooses the QObject parent criarAcoes gives the action, the map or the toolbar, and with it
// which of the two destroys the action.
enum paiAcao : quint8 { PAI_WIDGET, PAI_BARRA };
// Bits combined in acaoMapa::opcoes and tested one by one in criarAcoes. CHECAVEL | MARCADA is 3:
// an action that can be checked and starts checked.
enum : quint8 { CHECAVEL = 1, MARCADA = 2, DICA_TEXTO = 4, DESABILITADA = 8 };

// The 24 tool actions, in creation order. A checkable action runs its slot through
// toggled(bool), so its slot also runs for changes made by code. An action whose window or
// tool is not part of the program yet is disabled.
struct acaoMapa
{
    // Pointer to the member that receives the created action, which lets one loop fill 24
    // different members.
    QAction* sMapa::*membro;
    const char* icone;
    // Kept untranslated in the table; criarAcoes passes it to tr() at run time, when a translator
    // can already be installed.
    const char* texto;
    paiAcao pai;
    quint8 opcoes;
    // Null when the action has no status tip.
    const char* dicaStatus;
};

// Texts in the sMapa translation context. "Visualizar veículos" carries a soft hyphen after the "í".
const acaoMapa kAcoes[] = {
    {&sMapa::actCadastroPontoReferencia, "cadastro_ponto_referencia.png",
     QT_TRANSLATE_NOOP("sMapa", "&Cadastro de Pontos de referências"), PAI_WIDGET, DESABILITADA,
     QT_TRANSLATE_NOOP("sMapa", "Janela para cadastro de pontos de referências")},
    {&sMapa::actCadastroArea, "cadastro_area.png", QT_TRANSLATE_NOOP("sMapa", "&Cadastro de Áreas"), PAI_WIDGET,
     DESABILITADA, QT_TRANSLATE_NOOP("sMapa", "Janela para cadastro de áreas")},
    {&sMapa::actCadastroRota, "cadastro_rota.png", QT_TRANSLATE_NOOP("sMapa", "&Cadastro de Rotas"), PAI_WIDGET,
     DESABILITADA, QT_TRANSLATE_NOOP("sMapa", "Janela para cadastro de rotas")},
    {&sMapa::actZoomIn, "zoom_in.png", QT_TRANSLATE_NOOP("sMapa", "Aproximar"), PAI_BARRA, 0, nullptr},
    {&sMapa::actZoomOut, "zoom_out.png", QT_TRANSLATE_NOOP("sMapa", "Afastar"), PAI_BARRA, 0, nullptr},
    {&sMapa::actZoomSelecao, "zoom_selecao.png", QT_TRANSLATE_NOOP("sMapa", "Zoom por seleção"), PAI_BARRA, CHECAVEL,
     nullptr},
    {&sMapa::actDesenharPontoReferencia, "desenhar_ponto_referencia.png",
     QT_TRANSLATE_NOOP("sMapa", "Desenhar ponto de referência"), PAI_BARRA, CHECAVEL | DICA_TEXTO,
     nullptr},
    {&sMapa::actDesenharArea, "desenhar_area.png", QT_TRANSLATE_NOOP("sMapa", "Desenhar área"), PAI_BARRA,
     CHECAVEL | DICA_TEXTO, nullptr},
    {&sMapa::actDesenharRota, "desenhar_rota.png", QT_TRANSLATE_NOOP("sMapa", "Desenhar Rota"), PAI_BARRA,
     CHECAVEL | DICA_TEXTO, nullptr},
    {&sMapa::actCriarRotaComPontos, "criar_rota_pontos_atuais.png",
     QT_TRANSLATE_NOOP("sMapa", "Criar rota com os pontos atuais"), PAI_BARRA, DICA_TEXTO, nullptr},
    {&sMapa::actInsPontoRota, "inserir_novo_ponto.png", QT_TRANSLATE_NOOP("sMapa", "Insere um novo ponto na rota"),
     PAI_BARRA, DICA_TEXTO, nullptr},
    {&sMapa::actSalvar, "salvar_mapa.png", QT_TRANSLATE_NOOP("sMapa", "Salvar"), PAI_BARRA, DICA_TEXTO,
     nullptr},
    {&sMapa::actEditar, "editar_mapa.png", QT_TRANSLATE_NOOP("sMapa", "Modo de edição"), PAI_BARRA,
     CHECAVEL | DICA_TEXTO, nullptr},
    {&sMapa::actDistancia, "distancia.png", QT_TRANSLATE_NOOP("sMapa", "Medir a distância"), PAI_BARRA,
     CHECAVEL | DICA_TEXTO, nullptr},
    {&sMapa::actCentralizar, "centralizar.png", QT_TRANSLATE_NOOP("sMapa", "Centralizar com um clique"), PAI_BARRA,
     CHECAVEL | MARCADA, nullptr},
    {&sMapa::actVisVeiculos, "visualizar_veiculos.png", QT_TRANSLATE_NOOP("sMapa", "Visualizar veí­culos"), PAI_BARRA,
     CHECAVEL | MARCADA, nullptr},
    {&sMapa::actVisPontosReferencia, "visualizar_pontos_referencia.png",
     QT_TRANSLATE_NOOP("sMapa", "Visualizar pontos de referência"), PAI_BARRA, CHECAVEL | MARCADA, nullptr},
    {&sMapa::actVisAreas, "visualizar_areas.png", QT_TRANSLATE_NOOP("sMapa", "Visualizar áreas"), PAI_BARRA,
     CHECAVEL | MARCADA, nullptr},
    {&sMapa::actVisBotDirecao, "visualizar_botoes_direcao.png",
     QT_TRANSLATE_NOOP("sMapa", "Visualizar botões de direção"), PAI_BARRA, CHECAVEL | MARCADA, nullptr},
    {&sMapa::actVisStatusBar, "visualizar_barra_status.png", QT_TRANSLATE_NOOP("sMapa", "Visualizar barra de status"),
     PAI_BARRA, CHECAVEL | MARCADA, nullptr},
    {&sMapa::actCadastroAreaZpt, "cadastro_area_zpt.png", QT_TRANSLATE_NOOP("sMapa", "&Cadastro de Áreas ZPT"),
     PAI_WIDGET, DESABILITADA, QT_TRANSLATE_NOOP("sMapa", "Janela para cadastro de áreas ZPT")},
    {&sMapa::actDesenharAreaZpt, "desenhar_area_zpt.png", QT_TRANSLATE_NOOP("sMapa", "Desenhar área ZPT"), PAI_BARRA,
     CHECAVEL | DICA_TEXTO, nullptr},
    {&sMapa::actVisAreasZpt, "visualizar_areas_zpt.png", QT_TRANSLATE_NOOP("sMapa", "Visualizar áreas ZPT"),
     PAI_BARRA, CHECAVEL | MARCADA, nullptr},
    {&sMapa::actDragDrop, "hand_open.png", QT_TRANSLATE_NOOP("sMapa", "Aplicar Drag and Drop no mapa"), PAI_BARRA,
     CHECAVEL, nullptr},
};

// setChecked emits toggled only when the state really changes. That is what ends the chains of
// tool slots unchecking each other: marking an action with the state it already has runs nothing.
void marcar(QAction* a, bool marcada)
{
    if (a)
        a->setChecked(marcada);
}

} // namespace

// The order of the steps matters. The toolbar exists before the actions parented to it, the scene
// before its view, the actions and cmbZoom before the connections that use them, and the eight
// direction buttons before the layout that places them.
sMapa::sMapa(QWidget* parent, cliConf* conf) : QWidget(parent), nomeClasse(QStringLiteral("sMapa")), conf(conf)
{
    SLOG("sMapa::sMapa", SDebug::ENTRADA, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Mapa"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/mapa.png")));

    // The map's own windows. The lists and the address search come from their registry
    // factories, which store each in its member.
    {
        contextoJanela c;
        c.pai = this;
        c.mapa = this;
        c.conf = conf;
        for (const char* classe : {"frmCadRota", "frmCadArea", "frmCadPontoReferencia"}) {
            // A class without a registry row, or whose row has no factory, is skipped. The
            // constructor goes on, and abrirLista further down disables the menu action of a
            // window that is null.
            const descricaoJanela* d = descricaoDe(classe);
            if (const fabricaJanela f = d ? fabricaDe(*d) : nullptr)
                f(c);
        }
        janPontoReferencia = new frmPontoReferencia(this, conf);
        for (const char* classe : {"frmLocalizarEndereco", "frmCadAreaZpt"}) {
            const descricaoJanela* d = descricaoDe(classe);
            if (const fabricaJanela f = d ? fabricaDe(*d) : nullptr)
                f(c);
        }
        janAreaZpt = new frmAreaZpt(this, conf);
    }

    barraFerramentas = new sToolBar(tr("Ferramentas de mapa"), this, 1);

    // Created before the first mostrarMensagem below, which writes to barraStatus without testing
    // it.
    barraStatus = new QStatusBar(this);
    barraProgresso = new QProgressBar(barraStatus);
    barraProgresso->setMaximumWidth(100);
    barraProgresso->hide();
    lblCoordenadas = new QLabel(barraStatus);
    lblCoordenadas->setTextFormat(Qt::PlainText);
    lblCidade = new QLabel(tr(" UF-Cidade "), barraStatus);
    // City and state come from the server.
    lblCidade->setTextFormat(Qt::PlainText);
    barraStatus->addPermanentWidget(barraProgresso);
    barraStatus->addPermanentWidget(lblCoordenadas);
    barraStatus->addPermanentWidget(lblCidade);
    mostrarMensagem(tr("Iniciando..."), 2000);

    // One row per direction button: the member that keeps it, its icon, the slot a click runs, and
    // its cell and alignment in the grid.
    struct botaoDirecao
    {
        QPushButton* sMapa::*membro;
        const char* icone;
        void (sMapa::*slot)();
        int linha, coluna;
        Qt::Alignment alinhamento;
    };
    // Rows 1 to 3 and columns 0 to 2 form a ring around cell (2, 1), which is left out here
    // because the view goes there. The alignments push each button towards the view.
    static const botaoDirecao kBotoes[] = {
        {&sMapa::btnNO, "noroeste.png", &sMapa::deslocarNO, 1, 0, Qt::AlignRight | Qt::AlignBottom},
        {&sMapa::btnN, "norte.png", &sMapa::deslocarN, 1, 1, Qt::AlignHCenter | Qt::AlignBottom},
        {&sMapa::btnNE, "nordeste.png", &sMapa::deslocarNE, 1, 2, Qt::AlignLeft | Qt::AlignBottom},
        {&sMapa::btnO, "oeste.png", &sMapa::deslocarO, 2, 0, Qt::AlignRight | Qt::AlignVCenter},
        {&sMapa::btnL, "leste.png", &sMapa::deslocarL, 2, 2, Qt::AlignLeft | Qt::AlignVCenter},
        {&sMapa::btnSO, "sudoeste.png", &sMapa::deslocarSO, 3, 0, Qt::AlignRight | Qt::AlignTop},
        {&sMapa::btnS, "sul.png", &sMapa::deslocarS, 3, 1, Qt::AlignHCenter | Qt::AlignTop},
        {&sMapa::btnSE, "sudeste.png", &sMapa::deslocarSE, 3, 2, Qt::AlignLeft | Qt::AlignTop},
    };
    auto criarBotao = [this](const botaoDirecao& b) {
        auto* botao = new QPushButton(this);
        botao->setFixedSize(20, 20);
        botao->setIcon(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(b.icone)));
        this->*b.membro = botao;
    };
    // Creates the first three rows of kBotoes; the loop from 3 to 7 after the view creates the
    // other five. Both ranges must cover the whole table, since the connections and the layout use
    // every member.
    for (int i = 0; i < 3; ++i)
        criarBotao(kBotoes[i]);
    cena = new graphicsSceneMapa(nullptr);
    cena->setMapa(this);
    visao = new graphicsViewMapa(cena, conf);
    visao->setFrameShape(QFrame::Panel);
    visao->setFrameShadow(QFrame::Sunken);
    visao->setMapa(this);
    // Vehicles move all the time: no spatial index to keep up to date, and the view neither saves
    // the painter around each item nor widens the exposed rectangles for antialiasing.
    cena->setItemIndexMethod(QGraphicsScene::NoIndex);
    visao->setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
    // A flush moves icons all over the view: it repaints their bounding rectangle once instead of
    // each moved icon's two small rectangles, which with a crowded fleet cost every icon a test
    // against a region of hundreds of rectangles and a drawing clipped to it.
    visao->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    // A crowded view painted item by item costs each vehicle a round of the scene's drawing: the
    // vehicles' icons are painted together, under the items added after the first of them.
    m_camadaVeiculos.reset(new camadaVeiculos(&lstVeiculos));
    for (int i = 3; i < 8; ++i)
        criarBotao(kBotoes[i]);

    servMapaGeoportal = new sMapaServidor(conf->getMapaGeoportalEnd(), sMapaServidor::PNG, sMapaServidor::GEOPORTAL);
    servMapaMapServer = new sMapaServidor(conf->getMapaMapServerEnd(), sMapaServidor::PNG, sMapaServidor::MAPSERVER);
    servMapaPadrao = new sMapaServidor(QString(), sMapaServidor::PNG, sMapaServidor::CENTRAL);
    // servMapa only points to one of the three servers and owns nothing. Its values below start
    // the view; tornarAtual carries them over when another server becomes the current one.
    servMapa = servMapaPadrao;
    servMapa->longitude = kLongitudeInicial;
    servMapa->latitude = kLatitudeInicial;
    servMapa->zoom = kZoomInicial;
    // The pixel conversions in centralizarPixel, mostrarCoordenadas and calcularZoomSelecao pass
    // 600 by 600 as literals, so a different size here has to be changed there too.
    servMapa->largura = 600;
    servMapa->altura = 600;

    auto* legenda = new QHBoxLayout;
    const char* const kBolas[] = {"bola_azul.png", "bola_ciano.png", "bola_verde.png"};
    const QString kTextos[] = {tr("Posição GPRS  | "), tr("Posição de Memória  | "), tr("Posição Satelital")};
    for (int i = 0; i < 3; ++i) {
        auto* bola = new QLabel(this);
        bola->setPixmap(QPixmap(QStringLiteral(":/main/imagens/") + QLatin1String(kBolas[i])));
        legenda->addWidget(bola);
        legenda->addWidget(new QLabel(kTextos[i], this));
    }

    // criarAcoes comes first: criarToolBars adds the actions through the members it fills.
    // cmbZoom, connected below, is created in criarToolBars.
    criarAcoes();
    criarToolBars();

    // The vehicle pictures, once for every icon; the words of their tooltips, translated once.
    for (int i = 0; i < 11; ++i)
        m_figurasVeiculo[i] = QPixmap(QStringLiteral(":/main/imagens/veiculo_%1.png").arg(i));
    // "Híbrido" carries a soft hyphen after the "í".
    m_textos = {tr("- -"),           tr("Em operação"),   tr("Fora de operação"),
                tr("Hí­brido"), tr(" km/h"),         tr("Posição de memória"),
                tr("Posição satelital - TEXTOLIVRE"), tr("Posição satelital"), tr("Ligado"),
                tr("Desligado"),     tr("Bloqueado"),     tr("Desbloqueado")};

    // Goes over the same table as the creation, so a button and its slot cannot get out of step.
    for (const botaoDirecao& b : kBotoes)
        connect(this->*b.membro, &QPushButton::clicked, this, b.slot);
    connect(actZoomIn, &QAction::triggered, this, qOverload<>(&sMapa::zoomIn));
    connect(actInsPontoRota, &QAction::triggered, this, &sMapa::insPontoRota);
    connect(actCriarRotaComPontos, &QAction::triggered, this, &sMapa::criarRotaComPontos);
    connect(actSalvar, &QAction::triggered, this, &sMapa::salvar);
    connect(actZoomOut, &QAction::triggered, this, qOverload<>(&sMapa::zoomOut));
    connect(cmbZoom, qOverload<int>(&QComboBox::activated), this, &sMapa::setZoom);
    // The four "&Cadastro..." actions show their lists.
    auto abrirLista = [](QAction* acao, QObject* janela) {
        // Replaces the disabled state the table gave these actions: they become usable only when
        // their window was created.
        acao->setEnabled(janela != nullptr);
        // The window is the context object, so the connection ends with it. show is invoked by
        // name because a QObject pointer has no show(), and the lookup finds a show() slot
        // declared by the window's own class before QWidget's.
        if (janela)
            connect(acao, &QAction::triggered, janela, [janela] { QMetaObject::invokeMethod(janela, "show"); });
    };
    abrirLista(actCadastroRota, janCadRota);
    abrirLista(actCadastroArea, janCadArea);
    abrirLista(actCadastroPontoReferencia, janCadPontoReferencia);
    abrirLista(actCadastroAreaZpt, janCadAreaZpt);
    // A chosen address centres this map.
    if (janLocalizarEndereco)
        connect(janLocalizarEndereco, &frmLocalizarEndereco::verMapa, this,
                qOverload<double, double, bool, uint64_t>(&sMapa::verMapa));
    struct slotAcao
    {
        QAction* sMapa::*membro;
        void (sMapa::*slot)(bool);
    };
    // The four drawing actions are not in this table: ligarDesenho connects them, because desenho
    // has to cut and restore those connections.
    static const slotAcao kFerramentas[] = {
        {&sMapa::actZoomSelecao, &sMapa::actZoomSelecao_clicked},
        {&sMapa::actCentralizar, &sMapa::actCentralizar_clicked},
        {&sMapa::actDistancia, &sMapa::actDistancia_clicked},
        {&sMapa::actEditar, &sMapa::actEditar_clicked},
        {&sMapa::actVisVeiculos, &sMapa::actVisVeiculos_clicked},
        {&sMapa::actVisPontosReferencia, &sMapa::actVisPontosReferencia_clicked},
        {&sMapa::actVisAreas, &sMapa::actVisAreas_clicked},
        {&sMapa::actVisStatusBar, &sMapa::actVisStatusBar_clicked},
        {&sMapa::actVisBotDirecao, &sMapa::actVisBotDirecao_clicked},
        {&sMapa::actVisAreasZpt, &sMapa::actVisAreasZpt_clicked},
        {&sMapa::actDragDrop, &sMapa::actDragDrop_clicked},
    };
    // Connected only now, after criarAcoes has set the initial checks, so those setChecked calls
    // ran no tool slot on a half-built map.
    ligarDesenho();
    for (const slotAcao& f : kFerramentas)
        connect(this->*f.membro, &QAction::toggled, this, f.slot);

    // Index 7 is the rung 10000000, the zoom set above. The combo is connected through activated,
    // which only a user's choice emits, so this line requests no image.
    cmbZoom->setCurrentIndex(7);

    // Single shot: each start leads to one run of aplicarPosicoesPendentes at most. limpar stops
    // the timer when it empties the pending positions.
    m_temporizadorPosicoes.setSingleShot(true);
    m_temporizadorPosicoes.setInterval(kIntervaloPosicoesMs);
    connect(&m_temporizadorPosicoes, &QTimer::timeout, this, &sMapa::aplicarPosicoesPendentes);

    layoutGrade = new QGridLayout(this);
    layoutGrade->addWidget(barraFerramentas, 0, 0, 1, 3);
    for (const botaoDirecao& b : kBotoes)
        layoutGrade->addWidget(this->*b.membro, b.linha, b.coluna, 1, 1, b.alinhamento);
    // The central cell that the direction buttons leave free.
    layoutGrade->addWidget(visao, 2, 1, 1, 1, Qt::AlignCenter);
    layoutGrade->addLayout(legenda, 5, 1, 1, 3, Qt::AlignLeft);
    layoutGrade->addWidget(barraStatus, 6, 0, 1, 3);
}

// Order matters here: unplaced drawings first, then the icons are cut from the layer, the layer
// leaves the scene, and only then do the view and the scene go.
sMapa::~sMapa()
{
    // The scene owns the items; the lists only point into it. A drawing not yet placed is ours.
    for (QGraphicsItem* i : {static_cast<QGraphicsItem*>(desenhoArea), static_cast<QGraphicsItem*>(desenhoAreaZpt),
                             static_cast<QGraphicsItem*>(desenhoPontoReferencia)})
        if (i && !i->scene())
            delete i;
    // The scene deletes the icons; none tells the layer any more, which is ours.
    for (graphicsImagemVeiculo* i : qAsConst(lstVeiculos))
        i->camada = nullptr;
    // The layer belongs to m_camadaVeiculos. Left in the scene, it would be deleted by the scene
    // and then a second time by its own pointer.
    if (m_camadaVeiculos->scene())
        cena->removeItem(m_camadaVeiculos.get());
    // The layout made the view a child of this widget; deleting it here takes it out of the
    // children, so QWidget's destructor does not delete it again. It goes before the scene it
    // displays.
    delete visao;
    delete cena;
    // servMapa is an alias of one of these three and must not be deleted as well.
    delete servMapaGeoportal;
    delete servMapaMapServer;
    delete servMapaPadrao;
}

// Turns each row of kAcoes into a QAction and stores it through the row's member pointer. Options
// 3 (CHECAVEL | MARCADA) give a checked tool, 5 (CHECAVEL | DICA_TEXTO) an unchecked one with its
// text as tooltip, and 8 a disabled action.
void sMapa::criarAcoes()
{
    for (const acaoMapa& a : kAcoes) {
        QObject* pai = a.pai == PAI_BARRA ? static_cast<QObject*>(barraFerramentas) : this;
        auto* acao = new QAction(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(a.icone)), tr(a.texto), pai);
        // Before setChecked, because only a checkable action can be checked.
        acao->setCheckable(a.opcoes & CHECAVEL);
        acao->setChecked(a.opcoes & MARCADA);
        if (a.opcoes & DICA_TEXTO)
            acao->setToolTip(acao->text());
        if (a.dicaStatus)
            acao->setStatusTip(tr(a.dicaStatus));
        acao->setEnabled(!(a.opcoes & DESABILITADA));
        this->*a.membro = acao;
    }
}

// Needs criarAcoes to have run, since it dereferences the action members. It fills the bar group
// by group and creates cmbZoom on the way.
void sMapa::criarToolBars()
{
    SLOG("sMapa::criarToolBars", SDebug::ENTRADA, " %s\n", "criarToolBars()");
    // null: a separator; cmbZoom goes after the third separator.
    QAction* sMapa::*const kGrupos[][6] = {
        {&sMapa::actCadastroPontoReferencia, &sMapa::actCadastroArea, &sMapa::actCadastroAreaZpt,
         &sMapa::actCadastroRota},
        {&sMapa::actDesenharPontoReferencia, &sMapa::actDesenharArea, &sMapa::actDesenharAreaZpt,
         &sMapa::actDesenharRota, &sMapa::actCriarRotaComPontos, &sMapa::actInsPontoRota},
        {&sMapa::actSalvar, &sMapa::actEditar, &sMapa::actDistancia, &sMapa::actCentralizar, &sMapa::actDragDrop},
        {&sMapa::actZoomIn, &sMapa::actZoomOut, &sMapa::actZoomSelecao},
        {&sMapa::actVisVeiculos, &sMapa::actVisPontosReferencia, &sMapa::actVisAreas, &sMapa::actVisAreasZpt,
         &sMapa::actVisBotDirecao, &sMapa::actVisStatusBar},
    };
    for (int g = 0; g < 5; ++g) {
        if (g == 3) {
            cmbZoom = new QComboBox(barraFerramentas);
            // A soft hyphen follows the "í".
            cmbZoom->setToolTip(tr("Ní­vel de zoom"));
            // The entries go in in ladder order, so a combo index is also an index into
            // kNiveisZoom; setZoom relies on that.
            for (const nivelZoom& n : kNiveisZoom)
                cmbZoom->addItem(tr(n.nome));
            barraFerramentas->addWidget(cmbZoom);
        }
        // Rows with fewer than six actions are filled up with null by the initialiser, and those
        // entries add nothing.
        for (QAction* sMapa::*m : kGrupos[g])
            if (m)
                barraFerramentas->addAction(this->*m);
        // Four separators for five groups: none after the last one.
        if (g < 4)
            barraFerramentas->addSeparator();
    }
}

// ---- view state ----------------------------------------------------------------------------

void sMapa::pixelParaCoordenada(int x, int y, int w, int h, int divisorLongitude, int divisorLatitude,
                                double& latitude, double& longitude) const
{
    // Works around the current centre and zoom of servMapa, so the same pixel gives another
    // coordinate as soon as the map is moved or zoomed.
    projecaoMapa::paraCoordenada(x, y, w, h, divisorLongitude, divisorLatitude, servMapa->longitude,
                                 servMapa->latitude, servMapa->zoom, &latitude, &longitude);
}

// Unlike pixelParaCoordenada, it takes centre and zoom from the caller, so it can project for a
// view other than the current one. The result is the projection's own true or false.
bool sMapa::coordenadaParaPixel(double latitude, double longitude, double centroLongitude, double centroLatitude,
                                quint64 zoom, int& x, int& y) const
{
    return projecaoMapa::paraPixel(latitude, longitude, centroLongitude, centroLatitude, zoom, &x, &y);
}

// An unchanged zoom asks for no image. Callers that must have a new picture in any case call
// getMapaImagem themselves.
void sMapa::mudarZoom(quint64 zoom)
{
    if (zoom == servMapa->zoom)
        return;
    servMapa->zoom = zoom;
    getMapaImagem();
}

// One step of the ladder: -1 closer, +1 farther. A zoom off the ladder stays.
void sMapa::passoZoom(int sentido, bool atuMapa)
{
    // At zoom 2441 the search stops at i = 2, so -1 leads to 1220 and +1 to 9765. At 610 a step of
    // -1 gives j = -1 and nothing happens; i = 8 means no rung matched.
    int i = 0;
    while (i < 8 && kNiveisZoom[i].valor != servMapa->zoom)
        ++i;
    const int j = i + sentido;
    if (i == 8 || j < 0 || j > 7)
        return;
    // Without atuMapa only the stored zoom changes; the picture on screen stays until something
    // calls getMapaImagem.
    if (atuMapa)
        mudarZoom(kNiveisZoom[j].valor);
    else
        servMapa->zoom = kNiveisZoom[j].valor;
}

void sMapa::zoomIn(bool atuMapa)
{
    passoZoom(-1, atuMapa);
}

// The overload connected to the action. It takes no argument on purpose of the signal:
// triggered(bool) joined to zoomIn(bool) would deliver its checked flag, false for a plain action,
// as atuMapa and request no image.
void sMapa::zoomIn()
{
    zoomIn(true);
}

void sMapa::zoomOut(bool atuMapa)
{
    passoZoom(1, atuMapa);
}

// Without an argument for the same reason as zoomIn(): the flag carried by triggered must not end
// up in atuMapa.
void sMapa::zoomOut()
{
    zoomOut(true);
}

// Sets the rung directly, whatever the current zoom, so it also brings a zoom that is off the
// ladder back onto it.
void sMapa::setZoom(int nivel)
{
    if (nivel < 0 || nivel > 7)
        return;
    mudarZoom(kNiveisZoom[nivel].valor);
}

// Centres the point and requests an image even when nothing changed. The smaller of the two zooms
// wins: asking for 1220 while at 10000000 gives 1220, while at 610 the map stays at 610.
void sMapa::verMapa(double latitude, double longitude, bool mostrarJanela, uint64_t zoom)
{
    servMapa->longitude = longitude;
    servMapa->latitude = latitude;
    // Only inward.
    if (zoom < servMapa->zoom)
        servMapa->zoom = zoom;
    getMapaImagem();
    if (mostrarJanela) {
        show();
        raise();
    }
}

void sMapa::verMapa(double latitude, double longitude, bool mostrarJanela)
{
    verMapa(latitude, longitude, mostrarJanela, kZoomVerMapa);
}

// The signs give the direction: +1 is east for the longitude and north for the latitude, 0 leaves
// that axis alone. The shift is proportional to the zoom value, so at 1220 it is twice as large as
// at 610.
void sMapa::deslocar(int sinalLongitude, int sinalLatitude)
{
    const double z = double(servMapa->zoom);
    servMapa->longitude += sinalLongitude * (z / projecaoMapa::kDivisorLongitude * projecaoMapa::kMeio);
    servMapa->latitude += sinalLatitude * (z / projecaoMapa::kDivisorLatitude * projecaoMapa::kMeio);
    getMapaImagem();
}

void sMapa::deslocarNO() { deslocar(-1, 1); }
void sMapa::deslocarN() { deslocar(0, 1); }
void sMapa::deslocarNE() { deslocar(1, 1); }
void sMapa::deslocarO() { deslocar(-1, 0); }
void sMapa::deslocarL() { deslocar(1, 0); }
void sMapa::deslocarSO() { deslocar(-1, -1); }
void sMapa::deslocarS() { deslocar(0, -1); }
void sMapa::deslocarSE() { deslocar(1, -1); }

// Makes the clicked pixel the new centre. Pixels with x or y at or below zero are ignored, so the
// first column and row do not count.
void sMapa::centralizarPixel(int x, int y)
{
    if (x <= 0 || y <= 0)
        return;
    double latitude = 0, longitude = 0;
    // The conversion must finish before the centre is changed, as it reads the old centre from
    // servMapa; hence the two local variables.
    pixelParaCoordenada(x, y, 600, 600, 89500, 114500, latitude, longitude);
    servMapa->latitude = latitude;
    servMapa->longitude = longitude;
    getMapaImagem();
}

void sMapa::mostrarCoordenadas(int x, int y)
{
    if (x <= 0 || y <= 0)
        return;
    double latitude = 0, longitude = 0;
    // Same size and divisors as in centralizarPixel, so the coordinates shown under the cursor are
    // the ones a click there would centre on.
    pixelParaCoordenada(x, y, 600, 600, 89500, 114500, latitude, longitude);
    lblCoordenadas->setText(latitudeGMS(latitude) + QLatin1Char(' ') + longitudeGMS(longitude));
}

// The first call creates the rectangle and leaves it hidden; later calls move the same item and
// show it. The scene owns it once added, and retZoomSelecao is kept for reuse.
void sMapa::setRectZoomSelecao(double x, double y, double width, double height)
{
    if (retZoomSelecao) {
        retZoomSelecao->setVisible(true);
        retZoomSelecao->setRect(x, y, width, height);
        return;
    }
    retZoomSelecao = new QGraphicsRectItem(x, y, width, height);
    retZoomSelecao->setBrush(QBrush(Qt::black, Qt::Dense6Pattern));
    retZoomSelecao->hide();
    cena->addItem(retZoomSelecao);
    cena->advance();
}

// Centres on the given pixel and narrows the zoom by the share of the map width that was selected.
// With 150 of 600 pixels razao is 4, and zoom 10000000 becomes 2500000, a value between the rungs
// of the ladder.
void sMapa::calcularZoomSelecao(int x, int y, double width)
{
    double latitude = 0, longitude = 0;
    pixelParaCoordenada(x, y, 600, 600, 89500, 114500, latitude, longitude);
    servMapa->latitude = latitude;
    servMapa->longitude = longitude;
    // A zero width makes razao infinite and z zero, which the z > 0 test below turns away.
    const float razao = float(servMapa->largura) / float(width);
    float z = std::trunc(float(servMapa->zoom) / razao);
    // A negative width gives a negative quotient; only its size matters.
    if (z < 0)
        z = -z;
    // Out of range (or no number at all: a zero width): the zoom stays.
    if (std::isfinite(z) && z > 0 && z <= float(kZoomInicial))
        mudarZoom(quint64(z));
    if (retZoomSelecao)
        retZoomSelecao->hide();
}

// Measures both sides from the first corner: the height along longitude 1, the width along
// latitude 1. Each side is cut to whole units before multiplying, so 100.9 by 50.7 gives 5000.
double sMapa::calcularAreaRetangulo(dadosAreaZpt area) const
{
    const double altura = graphicsViewMapa::distanciaEntrePontos(area.getLatitude1(), area.getLongitude1(),
                                                                 area.getLatitude2(), area.getLongitude1());
    const double largura = graphicsViewMapa::distanciaEntrePontos(area.getLatitude1(), area.getLongitude1(),
                                                                  area.getLatitude1(), area.getLongitude2());
    // Whole metres; the product in 64 bits.
    return double(qint64(std::trunc(altura)) * qint64(std::trunc(largura)));
}

// Empties the map of everything that belongs to the session, but keeps the widget, the view
// position and the background picture. The vehicle layer is only taken out of the scene, not
// destroyed, so it can be used again.
void sMapa::limpar()
{
    // takeFirst removes the pointer from the list before the icon is destroyed, so the list, which
    // the layer also reads, holds no deleted icon.
    while (!lstVeiculos.isEmpty())
        delete lstVeiculos.takeFirst();
    if (m_camadaVeiculos->scene())
        cena->removeItem(m_camadaVeiculos.get());
    m_camadaVeiculos->sujar();
    while (!lstPontosReferencia.isEmpty())
        delete lstPontosReferencia.takeFirst();
    while (!lstAreas.isEmpty())
        delete lstAreas.takeFirst();
    while (!lstAreasZpt.isEmpty())
        delete lstAreasZpt.takeFirst();
    m_icones.clear();
    m_ocultosSemIcone.clear();
    // Pending positions go together with the timer: a flush after this point would work on
    // vehicles that have just been deleted.
    m_posicoesPendentes.clear();
    m_ordemPendentes.clear();
    m_temporizadorPosicoes.stop();
    // The next login, perhaps of another company, must not see this one's measurement, route or
    // positions trail.
    visao->removerDistancia();
    removerPontosRota();
    // The trail is removed by the same routine as the route, by handing it over as
    // ultimoPontoRota. The route must already be gone, or this assignment would lose the only
    // pointer to it held here.
    ultimoPontoRota = ultimoPontoRelatorio;
    ultimoPontoRelatorio = nullptr;
    removerPontosRota();
    finalizarDesenho();
}

// The common end of the drawing tools: drops the unfinished drawing, leaves edit mode and returns
// to centring. It may be called with nothing being drawn, as deleting null does nothing.
void sMapa::finalizarDesenho()
{
    if (rotoidEdicao != 0)
        removerPontosRota();
    // Deleting an item also takes it out of its scene. The pointers are set to null before the
    // checks change, because unchecking a drawing action while its connection is live comes back
    // here through desenho, and that inner run must find nothing left to delete.
    delete desenhoPontoReferencia;
    desenhoPontoReferencia = nullptr;
    delete desenhoArea;
    desenhoArea = nullptr;
    delete desenhoAreaZpt;
    desenhoAreaZpt = nullptr;
    visao->desenhoAtivo = false;
    modoEdicao = false;
    marcar(actDesenharRota, false);
    marcar(actDesenharArea, false);
    marcar(actDesenharPontoReferencia, false);
    // Runs actCentralizar_clicked if centring was off, which unchecks the other tools, drag and
    // zoom selection included.
    marcar(actCentralizar, true);
    marcar(actDistancia, false);
    marcar(actEditar, false);
    marcar(actDesenharAreaZpt, false);
    cena->reajustar();
}

// Hiding the map also drops the route points. The scene is tested because the constructor creates
// it only part of the way through.
void sMapa::setVisible(bool visible)
{
    if (!visible && cena)
        removerPontosRota();
    QWidget::setVisible(visible);
    // The parameter hides the signal of the same name, hence this->. It is emitted on every call,
    // even when the visibility did not change.
    emit this->visible(visible);
}

// With ms at 0 the text stays until another message replaces it, as "Solicitando mapa..." does
// until the image arrives.
void sMapa::mostrarMensagem(const QString& texto, int ms)
{
    barraStatus->showMessage(texto, ms);
}

void sMapa::pesquisarEndereco()
{
    if (janLocalizarEndereco)
        janLocalizarEndereco->show();
}

// ---- image ---------------------------------------------------------------------------------

void sMapa::getMapaImagem()
{
    mostrarMensagem(tr("Solicitando mapa..."), 0);
    const int tipo = conf->getTipoServidorMapa();
    // These two types end in downloadFile and never emit report; any other value goes through the
    // central server.
    if (tipo == 1 || tipo == 2) {
        downloadFile();
        return;
    }
    // Set before the signal, since reportOk sends the image request only when it finds 0 here.
    tipoRequisicao = 0;
    emit report(this);
}

void sMapa::reportOk(uint16_t ticket, tcpClient* tcpcTemp)
{
    SLOG("sMapa::reportOk", SDebug::ENTRADA, " %s\n", "reportOk()");
    // Only the reply to this map's own request is taken; tickets of other requesters are ignored.
    if (conf->getComando(ticket).solicitante != this)
        return;
    SLOG("sMapa::reportOk", SDebug::ENTRADA, " %s\n", "continuando");
    // Centre and zoom are read now, not when report was emitted, so moves made in between are
    // already part of the request.
    if (tipoRequisicao == 0 && tcpcTemp)
        tcpcTemp->getMapaImagem(this, servMapa->latitude, servMapa->longitude, servMapa->zoom, servMapa->largura,
                                servMapa->altura);
}

void sMapa::getMapaImagemOk(uint16_t ticket, QString cidade, QString uf, QPixmap pixImg)
{
    SLOG("sMapa::getMapaImagemOk", SDebug::ENTRADA, " %s\n", "getMapaImagemOk()");
    if (conf->getComando(ticket).solicitante != this)
        return;
    SLOG("sMapa::getMapaImagemOk", SDebug::ENTRADA, " %s\n", "continuando");
    // Cut to 48 and 16 characters, so a long text from the server cannot stretch the status bar
    // without limit.
    lblCidade->setText(cidade.left(48) + QLatin1Char('-') + uf.left(16));
    imagemMapa = pixImg;
    setUpdatesEnabled(false);
    cena->setBackgroundBrush(QBrush(imagemMapa));
    setUpdatesEnabled(true);
    mostrarMensagem(tr("Imagem recebida."), 2000);
    // 0 means the minimum area is not known yet. It is asked for after each image until
    // getAreaMinimaOk stores another value.
    if (areaMinima == 0)
        emit getAreaMinima(this);
}

void sMapa::getAreaMinimaOk(uint32_t valorAreaMinima)
{
    SLOG("sMapa::getAreaMinimaOk", SDebug::ENTRADA, " %s\n", "getAreaMinimaOK()");
    areaMinima = valorAreaMinima;
}

// Copies the view before switching the pointer, so a change of server does not move the map.
// Passing the current server only assigns its values to themselves. No image is requested here.
void sMapa::tornarAtual(sMapaServidor* servidor)
{
    servidor->longitude = servMapa->longitude;
    servidor->latitude = servMapa->latitude;
    servidor->zoom = servMapa->zoom;
    servidor->largura = servMapa->largura;
    servidor->altura = servMapa->altura;
    servMapa = servidor;
}

void sMapa::configServMapa()
{
    SLOG("sMapa::configServMapa", SDebug::ENTRADA, " %s\n", "configServMapa()");
    const int tipo = conf->getTipoServidorMapa();
    const uint32_t classe = conf->getClasseLocal();
    // The chosen type counts only if the matching bit of the class is set. Type 2 with class 1
    // gives 1 & 2 = 0, so the map falls back to the central server.
    if (tipo == 1 && (classe & 1)) {
        SLOG("sMapa::configServMapa", SDebug::ENTRADA, " %s\n", "permite mapserver");
        servMapaMapServer->setHost(conf->getMapaMapServerEnd() + QStringLiteral(":8080"));
        servMapaMapServer->setTicket(conf->getTicketMapa());
        tornarAtual(servMapaMapServer);
    } else if (tipo == 2 && (classe & 2)) {
        SLOG("sMapa::configServMapa", SDebug::ENTRADA, " %s\n", "permite geoportal");
        servMapaGeoportal->setHost(conf->getMapaGeoportalEnd());
        servMapaGeoportal->setTicket(conf->getTicketMapa());
        tornarAtual(servMapaGeoportal);
    } else {
        SLOG("sMapa::configServMapa", SDebug::ENTRADA, " %s\n", "permite orvan");
        // Written back to conf because getMapaImagem reads the type from there; otherwise it would
        // still take the downloadFile path.
        conf->setTipoServidorMapa(0);
        tornarAtual(servMapaPadrao);
    }
}

void sMapa::downloadFile()
{
    // The web map services are not fetched from.
    SLOG("sMapa::downloadFile", SDebug::ENTRADA, " %s\n", "downloadFile()");
}

void sMapa::httpState(int state)
{
    Q_UNUSED(state);
}

void sMapa::updateDataReadProgress(int bytesRead, int totalBytes)
{
    // Once cancelled, late progress calls must not bring the bar back.
    if (m_cancelarDownload)
        return;
    barraProgresso->setMaximum(totalBytes);
    barraProgresso->setValue(bytesRead);
    barraProgresso->show();
}

// ---- tools ---------------------------------------------------------------------------------

void sMapa::actCentralizar_clicked(bool checked)
{
    // Being unchecked needs no work: it happens when another tool takes over, and that tool's slot
    // does the rest.
    if (!checked)
        return;
    // Unchecking a drawing action ends its drawing through its slot when that is connected.
    // finalizarDesenho then checks centring again, which is already on, so the chain stops there.
    for (QAction* a : {actDistancia, actEditar, actDesenharPontoReferencia, actDesenharArea, actDesenharRota,
                       actDesenharAreaZpt, actDragDrop, actZoomSelecao})
        marcar(a, false);
}

// Edit mode excludes only centring and measuring here; a drawing tool in use keeps its check.
void sMapa::actEditar_clicked(bool checked)
{
    if (!checked)
        return;
    marcar(actCentralizar, false);
    marcar(actDistancia, false);
}

void sMapa::actDistancia_clicked(bool checked)
{
    if (checked) {
        for (QAction* a : {actCentralizar, actEditar, actDragDrop, actZoomSelecao})
            marcar(a, false);
        visao->limparDistancia();
        return;
    }
    // The measurement is cleared in both directions: a new one starts empty, and none stays on the
    // map after the tool is left.
    visao->limparDistancia();
    cena->reajustar();
    cena->advance();
}

void sMapa::actDragDrop_clicked(bool checked)
{
    if (checked) {
        marcar(actCentralizar, false);
        marcar(actZoomSelecao, false);
    }
    // Unchecking the selection re-checks centring, which may have unchecked this action meanwhile:
    // the view follows the state the action ends in.
    visao->setArrastarMapa(actDragDrop->isChecked());
}

void sMapa::actZoomSelecao_clicked(bool checked)
{
    if (checked) {
        for (QAction* a : {actDragDrop, actCentralizar, actDistancia})
            marcar(a, false);
        return;
    }
    // The rectangle exists only after the first setRectZoomSelecao, so the tool may be left before
    // there is one.
    if (retZoomSelecao)
        retZoomSelecao->hide();
    marcar(actCentralizar, true);
}

// The four drawing tools share one pattern: checked, the action starts its tool; unchecked, it
// ends the drawing. While it runs, the four toggled(bool) connections are cut, so the check
// changes made by starting or ending a tool run no drawing slot (the other tools' slots do run).
void sMapa::desenho(const char* nome, QAction* acao, bool checked)
{
    SLOG_EM(nome, SDebug::ENTRADA, " %s\n", nome);
    // From here to ligarDesenho there must be no early return: the four actions would stay without
    // their slots.
    for (const QMetaObject::Connection& c : m_ligacoesDesenho)
        disconnect(c);
    if (checked) {
        if (acao == actDesenharRota)
            adicionarRota();
        else if (acao == actDesenharArea)
            adicionarArea();
        else if (acao == actDesenharPontoReferencia)
            adicionarPontoReferencia(true);
        else
            adicionarAreaZpt(true);
    } else {
        // finalizarDesenho removes the route points only when rotoidEdicao is not 0, so the points
        // of a new route are removed here.
        if (acao == actDesenharRota)
            removerPontosRota();
        finalizarDesenho();
    }
    ligarDesenho();
}

// Keeps the handles that desenho uses to disconnect. Calling it while the old connections are
// alive would overwrite those handles and make each slot run twice per toggle.
void sMapa::ligarDesenho()
{
    m_ligacoesDesenho[0] = connect(actDesenharArea, &QAction::toggled, this, &sMapa::actDesenharArea_clicked);
    m_ligacoesDesenho[1] =
        connect(actDesenharPontoReferencia, &QAction::toggled, this, &sMapa::actDesenharPontoReferencia_clicked);
    m_ligacoesDesenho[2] = connect(actDesenharRota, &QAction::toggled, this, &sMapa::actDesenharRota_clicked);
    m_ligacoesDesenho[3] = connect(actDesenharAreaZpt, &QAction::toggled, this, &sMapa::actDesenharAreaZpt_clicked);
}

// Like the three slots after it, passes its name for the log and its own action, by which desenho
// picks the tool to start or end.
void sMapa::actDesenharArea_clicked(bool checked)
{
    desenho("actDesenharArea_clicked", actDesenharArea, checked);
}

void sMapa::actDesenharPontoReferencia_clicked(bool checked)
{
    desenho("actDesenharPontoReferencia_clicked", actDesenharPontoReferencia, checked);
}

void sMapa::actDesenharRota_clicked(bool checked)
{
    desenho("actDesenharRota_clicked", actDesenharRota, checked);
}

void sMapa::actDesenharAreaZpt_clicked(bool checked)
{
    desenho("actDesenharAreaZpt_clicked", actDesenharAreaZpt, checked);
}

namespace {

// A template because the four lists hold different item classes. Items are only hidden, so they
// keep their place in the scene and in the list; the scene advances once, after the whole list.
template <class T>
void mostrarItens(const QList<T*>& itens, bool visivel, QGraphicsScene* cena)
{
    for (T* i : itens)
        i->setVisible(visivel);
    cena->advance();
}

} // namespace

void sMapa::actVisVeiculos_clicked(bool checked)
{
    mostrarItens(lstVeiculos, checked, cena);
}

void sMapa::actVisPontosReferencia_clicked(bool checked)
{
    mostrarItens(lstPontosReferencia, checked, cena);
}

void sMapa::actVisAreas_clicked(bool checked)
{
    mostrarItens(lstAreas, checked, cena);
}

void sMapa::actVisAreasZpt_clicked(bool checked)
{
    mostrarItens(lstAreasZpt, checked, cena);
}

// Only the bar's visibility changes: messages, coordinates and the city are still written to it
// while it is hidden.
void sMapa::actVisStatusBar_clicked(bool checked)
{
    barraStatus->setVisible(checked);
}

// The same eight buttons, in the same order, as the constructor's kBotoes table; a button added
// there has to be added here to follow the visibility action.
QList<QPushButton*> sMapa::botoesDirecao() const
{
    return {btnNO, btnN, btnNE, btnO, btnL, btnSO, btnS, btnSE};
}

void sMapa::actVisBotDirecao_clicked(bool checked)
{
    for (QPushButton* b : botoesDirecao())
        b->setVisible(checked);
}
