#include "frmveiculo.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "funcoes.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sframeevento.h"
#include "tcpclient.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

const uint32_t kCodigoInibidos = 131;
const uint32_t kCodigoMotorista = 217;
const uint32_t kCodigoReport = 85;
const uint32_t kCodigoMapaImagem = 386;
const uint64_t kDireitoJanelaAlerta = 32; // window right bit 5
const int kLadoMapa = 250;

const QString kImagens = QStringLiteral(":/main/imagens/");
const QString kNeutra = QStringLiteral(":/main/imagens/0.png");
const QString kLigado = QStringLiteral(":/main/imagens/ativado.png");
const QString kDesligado = QStringLiteral(":/main/imagens/desativado.png");

// Product names by device model; models 1, 8 and 13 are named by their class.
struct nomeModelo
{
    uint8_t modelo;
    const char* nome;
};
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
    const auto em = [](uint8_t v, std::initializer_list<uint8_t> l) { return std::find(l.begin(), l.end(), v) != l.end(); };
    return em(classe, {24, 103}) || (em(classe, {41, 47}) && em(modelo, {3, 6, 12, 14})) || em(classe, {34, 106, 162})
           || em(modelo, {5, 16, 17});
}

quint8 (dadosVeiculo::*const kSensoresVeiculo[12])() const = {
    &dadosVeiculo::getSensor1, &dadosVeiculo::getSensor2,  &dadosVeiculo::getSensor3,  &dadosVeiculo::getSensor4,
    &dadosVeiculo::getSensor5, &dadosVeiculo::getSensor6,  &dadosVeiculo::getSensor7,  &dadosVeiculo::getSensor8,
    &dadosVeiculo::getSensor9, &dadosVeiculo::getSensor10, &dadosVeiculo::getSensor11, &dadosVeiculo::getSensor12};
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
    e->setCursorPosition(0);
}

// An icon of the resources at the rows' height; a name without a picture leaves the label empty.
void imagem(QLabel* l, const QString& caminho)
{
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
    return t.trimmed().isEmpty() ? QString() : t;
}

// An occurrence page inside a scroll area, the tree its contents.
sFrameEvento* paginaDeOcorrencias(QWidget* pagina, QWidget* janela, int tipo, cliConf* conf, QVBoxLayout** layout)
{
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

    lblVeiculoMapa = new QLabel(frame);
    lblVeiculoMapaTovlin = new QLabel(frmMapaTOVLIN);
    configurarCorEdit();
    lblPtoRefPosicao->hide();
    edtPtoRefPosicao->hide();
    ledtSenha600->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("([A-Z]|[a-z]|[0-9]){5}-([A-Z]|[a-z]|[0-9]){5}-([A-Z]|[a-z]|[0-9]){5}")),
        this));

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
    }
    frameMacros = paginaDeOcorrencias(tabMacros, this, 3, conf, nullptr);
    tituloSeguranca = tabWidget->tabText(tabWidget->indexOf(tabSegurancaAtuacao));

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
}

frmVeiculo::~frmVeiculo()
{
    SLOG("frmVeiculo::~frmVeiculo", 1, " %s\n", "> Destruindo objeto");
}

// ---- opening and refresh ------------------------------------------------------------------------

void frmVeiculo::mostrarVeiculo(uint32_t id, QList<uint32_t> lstatg, bool trocarAba)
{
    SLOG("frmVeiculo::mostrarVeiculo", 1, "mostrarVeiculo() veioid=%u\n", id);
    if (id == 0)
        return;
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
    if (veip.getMotoristaLogin() != 0)
        emit getMotorista(this, veioid, veip.getMotoristaLogin());
    abrirAbaImagem = abrirAbaAlertas = abrirAbaTextoLivre = abrirAbaMacros = false;

    carregarDados(vei);
    carregarImagemStatus(vei);
    ocultarAcessorios();
    ocultarSensores();
    ocultarAtuadores();
    // Every page from the second one is usable unless a rule of this showing says otherwise.
    for (int i = 1; i < tabWidget->count(); ++i)
        tabWidget->setTabEnabled(i, true);
    verificarEquipamento(vei.getEquipModelo() == 1);
    carregarAcessorios(vei);
    carregarSensores(vei, lstatg);
    carregarAtuadores(vei);
    verificarClasse(vei);
    if (trocarAba)
        tabWidget->setCurrentWidget(pagina);
    mostrarEventos();

    if (conf->temAcessorio(veioid, 235))
        limiteCaracteres = 160;
    else if (conf->temAcessorio(veioid, 224))
        limiteCaracteres = 900;
    else if (conf->temAcessorio(veioid, 202))
        limiteCaracteres = 230;
    else
        limiteCaracteres = 125;
    emit atuPanicoTeste(this, veioid);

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
}

void frmVeiculo::insVeiculo_posicao(dadosVeiculo_posicao& veip)
{
    if (!isVisible())
        return;
    if (veip.getVeioid() == veioid)
        emit getDispositivosInibidos(this, veioid);
}

void frmVeiculo::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& veipl)
{
    for (dadosVeiculo_posicao& veip : veipl)
        insVeiculo_posicao(veip);
}

bool frmVeiculo::respostaDoVeiculo(uint16_t ticket, uint32_t codigo, const char* slot) const
{
    const stComando c = conf->getComando(ticket);
    if (!c.solicitante || c.solicitante.data() != this)
        return false;
    if (c.codigo == codigo && veioid != 0 && c.parametros.toUInt() == veioid)
        return true;
    SLOG("frmVeiculo::respostaDoVeiculo", 1, "%s: resposta de outro veiculo descartada (ticket %u)\n", slot,
         unsigned(ticket));
    return false;
}

void frmVeiculo::getDispositivosInibidosOk(uint16_t nrTicket, QList<uint32_t> lstatg)
{
    if (!respostaDoVeiculo(nrTicket, kCodigoInibidos, "getDispositivosInibidosOk"))
        return;
    // The refill may show a cache error box: it runs once no connection is reading.
    const uint32_t id = veioid;
    InterfaceUsuario::depoisDasLeituras(this, [this, id, lstatg] {
        if (veioid == id && isVisible())
            mostrarVeiculo(id, lstatg, false);
    });
}

void frmVeiculo::getMotoristaOk(uint16_t nrTicket, QString motonome)
{
    if (respostaDoVeiculo(nrTicket, kCodigoMotorista, "getMotoristaOk"))
        escrever(ledtMotorista, motonome);
}

// ---- the map image of a decoded password ----------------------------------------------------------

void frmVeiculo::reportOk(uint16_t nrTicket, tcpClient* tcpcTemp)
{
    SLOG("frmVeiculo::reportOk", 1, " %s\n", "reportOk()");
    if (!tcpcTemp || !apoioJanelas::ehMinhaResposta(conf, this, nrTicket, kCodigoReport))
        return;
    SLOG("frmVeiculo::reportOk", 1, " %s\n", "continuando");
    tcpcTemp->getMapaImagem(this, latitudeSenha, longitudeSenha, 1250, kLadoMapa, kLadoMapa);
}

void frmVeiculo::getMapaImagemOk(uint16_t nrTicket, QString cidade, QString uf, QPixmap pixImg)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, kCodigoMapaImagem))
        return;
    const QPixmap marcador(kImagens + QStringLiteral("veiculo250px.png"));
    const auto preencher = [&](QLineEdit* municipio, QLineEdit* estado, QLabel* mapa, QLabel* veiculo) {
        escrever(municipio, cidade);
        escrever(estado, uf);
        mapa->setPixmap(pixImg);
        veiculo->setPixmap(marcador);
        veiculo->setGeometry(0, 0, kLadoMapa, kLadoMapa);
        veiculo->raise();
        veiculo->show();
    };
    preencher(edtMunicipioPosicao, edtUfPosicao, lblImagemMapa, lblVeiculoMapa);
    preencher(ledtMunicipioTOVLIN, ledtUFTOVLIN, lblMapaTovlin, lblVeiculoMapaTovlin);
}

// ---- saving the camera image and closing -----------------------------------------------------------

QString frmVeiculo::arquivoImagemProposto(const QString& placa, const QString& data)
{
    static const QRegularExpression kForaDoNome(QStringLiteral("[^A-Za-z0-9._-]"));
    QString nome = placa + QLatin1Char('-') + data;
    nome.replace(kForaDoNome, QStringLiteral("_"));
    return QDir::homePath() + QLatin1Char('/') + nome + QStringLiteral(".png");
}

void frmVeiculo::on_btnSalvarImagem_clicked()
{
    QString data = conf->getVeiImagemData(veioid);
    data.remove(QLatin1Char('/'));
    data.remove(QLatin1Char(':'));
    const dadosVeiculo vei = conf->getVeiculo(veioid);
    const QString arquivo = InterfaceUsuario::atual().arquivoParaSalvar(
        this, tr("Salvar Imagem"), arquivoImagemProposto(vei.getPlaca(), data), tr("Imagem PNG (*.png)"));
    if (arquivo.isEmpty())
        return;
    const QPixmap p = lblImagem->pixmap(Qt::ReturnByValue);
    if (p.isNull() || !p.save(arquivo, "PNG"))
        InterfaceUsuario::aviso(this, windowTitle(), tr("Não pode salvar em ") + arquivo + QLatin1Char('.'));
}

void frmVeiculo::accept()
{
    tedtTextoLivre->clear();
    QDialog::accept();
}

void frmVeiculo::reject()
{
    tedtTextoLivre->clear();
    QDialog::reject();
}

// ---- the data page -------------------------------------------------------------------------------

QString frmVeiculo::nomeEquipamento(uint8_t modelo, uint8_t classe)
{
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
    const uint32_t m = minutos % 60;
    return QString::number((minutos - m) / 60) + QStringLiteral(" h ") + QString::number(m) + QStringLiteral(" m");
}

void frmVeiculo::carregarDados(dadosVeiculo vei)
{
    limparDados();
    const dadosVeiculo_posicao veip = conf->getVeiculo_posicao(vei.getVeioid());
    const dadosCliente cliente = conf->getCliente(vei.getClioid());
    escrever(ledtPlaca, vei.getPlaca());
    escrever(ledtCor, vei.getCor());
    escrever(ledtModelo, vei.getModeloMarca());
    equipModelo = vei.getEquipModelo();
    escrever(ledtEqModelo, nomeEquipamento(vei.getEquipModelo(), vei.getEquipClasse()));
    escrever(ledtCliente, cliente.getNome());

    QLineEdit* const motor[] = {ledtVelocidade, ledtHodometro, ledtRpm,      ledtBateria,
                                ledtHorimetro,  ledtAd1Valor,  ledtAd2Valor, ledtAd3Valor};
    if (veip.getSatelite() == 2) {
        for (QLineEdit* e : motor)
            escrever(e, QStringLiteral("- -"));
    } else {
        escrever(ledtVelocidade, QString::number(veip.getVelocidade()) + QStringLiteral(" km/h"));
        const QString hodometro = semBrancos(veip.getHodometro());
        escrever(ledtHodometro, hodometro.isEmpty() ? QString() : hodometro + QStringLiteral(" km"));
        escrever(ledtRpm, veip.getRpm());
        if (veip.getBateria2() == QLatin1String("n/d"))
            ledtBateria->clear();
        else
            escrever(ledtBateria, veip.getBateria2() + QStringLiteral(" V"));
        escrever(ledtHorimetro, textoHorimetro(uint32_t(veip.getHorimetro())));
        escrever(ledtAd1Valor, semBrancos(veip.getTemperatura1()));
        escrever(ledtAd2Valor, semBrancos(veip.getTemperatura2()));
        escrever(ledtAd3Valor, semBrancos(veip.getTemperatura3()));
    }
    escrever(ledtMotorista, tr("Não logado"));
    escrever(ledtData, conf->horaServidorParaUsuario(veip.getData(), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    escrever(ledtLatitude, latitudeGMS(veip.getLatitude()));
    escrever(ledtLongitude, longitudeGMS(veip.getLongitude()));
    escrever(ledtUf, veip.getEstado());
    escrever(ledtMunicipio, veip.getMunicipio());
    escrever(ledtRua, veip.getRua());
    escrever(ledtReferencia, gerarPontoReferenciaProximo());
}

QString frmVeiculo::gerarPontoReferenciaProximo()
{
    const dadosVeiculo_posicao veip = conf->getVeiculo_posicao(veioid);
    const int32_t codigo = veip.getPontoReferenciaCod();
    if (codigo == 0)
        return QString();
    // In 64 bits: the absolute value of the smallest 32-bit code does not fit in 32.
    const int64_t absoluto = std::llabs(int64_t(codigo));
    const int i = absoluto > UINT32_MAX ? -1 : conf->indiceNomePontoReferencia(uint32_t(absoluto));
    if (i < 0)
        return QString();
    return QString::number(veip.getPontoReferenciaDist() / 1000.0, 'f', 2) + QStringLiteral(" km ")
           + pontoCardeal(veip.getPontoReferenciaGraus()) + tr(" de ") + conf->pontosReferenciaNomes.value(i);
}

void frmVeiculo::carregarImagemStatus(dadosVeiculo vei)
{
    const dadosVeiculo_posicao veip = conf->getVeiculo_posicao(vei.getVeioid());
    QLabel* const icones[] = {lblPixmapSatelite, lblPixmapOperacao, lblPixmapIgnicao,    lblPixmapBloqueio,
                              lblPixmapGps,      lblPixmapPanico,   lblPixmapPanicoTeste};
    for (QLabel* l : icones)
        imagem(l, kDesligado);
    groupBox->setStyleSheet(QString());
    groupBox->setTitle(tr("Dados do ve\u00ed\u00ad" "culo")); // a soft hyphen after the "í"
    if (veip.getSatelite() != 0) {
        imagem(lblPixmapSatelite, kLigado);
        if (veip.getSatelite() == 2) {
            groupBox->setStyleSheet(QStringLiteral("QGroupBox::title {color:red;}"));
            groupBox->setTitle(tr("Dados do veículo - inf. reduzida / Mensagem via Satélite"));
        }
    }
    if (vei.getOperacao() != 0)
        imagem(lblPixmapOperacao, kLigado);
    if (veip.getSatelite() == 2) {
        for (QLabel* l : {lblPixmapIgnicao, lblPixmapBloqueio, lblPixmapGps, lblPixmapPanico})
            imagem(l, kNeutra);
        return;
    }
    if (veip.getIgnicao() != 0)
        imagem(lblPixmapIgnicao, kLigado);
    if (veip.getBloqueio() != 0)
        imagem(lblPixmapBloqueio, kLigado);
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

void frmVeiculo::trocarCorFundoLineEdit(QLineEdit* edit)
{
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Window));
    edit->setPalette(p);
}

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
    lblPixmapAtuador->hide();
    lblAtuador->hide();
    for (int i = 0; i < 8; ++i) {
        pixAtuadores[i]->hide();
        lblAtuadores[i]->hide();
    }
}

void frmVeiculo::mostrarDispositivo(uint32_t id, uint16_t cod, QString nomeImagem, QLabel* lblPixmap, QLabel* lbl)
{
    if (cod == 0)
        return;
    QString descricao = conf->getAtuador(cod).getDescricao();
    const dadosVeiculo_posicao veip = conf->getVeiculo_posicao(id);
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
    const int v = valor;
    if (inibidos.contains(uint32_t(std::abs(v))))
        descricao += tr(" (inibido)");
    if (descricao.trimmed().isEmpty())
        return;
    SLOG("frmVeiculo::mostrarSensor", 1, "Descricao = %s\n", qPrintable(descricao));
    SLOG("frmVeiculo::mostrarSensor", 1, "valor = %d\n", v);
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
    mostrarDispositivo(veioid, vei.getSerial0(), QString::number(vei.getSerial0()), lblPixmapAcessorio1, lblAcessorio1);
    mostrarDispositivo(veioid, vei.getSerial1(), QString::number(vei.getSerial1()), lblPixmapAcessorio2, lblAcessorio2);
    if (vei.getSatelital() != 0) {
        imagem(lblPixmapAcessorio3, kImagens + QStringLiteral("satelital.png"));
        lblPixmapAcessorio3->show();
        lblAcessorio3->setText(tr("Satelital"));
        lblAcessorio3->show();
    }
    if (vei.getCameras() != 0) {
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
    tabWidget->setTabEnabled(tabWidget->indexOf(tabImagem), krx600);
}

void frmVeiculo::verificarClasse(const dadosVeiculo& vei)
{
    const bool usaveis = !semTecladoNemMensagens(vei.getEquipClasse(), vei.getEquipModelo());
    for (QWidget* pagina : {static_cast<QWidget*>(tabSegurancaAtuacao), static_cast<QWidget*>(tabSegurancaTovlin),
                            static_cast<QWidget*>(tabTextoLivre), static_cast<QWidget*>(tabMacros)}) {
        const int i = tabWidget->indexOf(pagina);
        if (i >= 0 && !usaveis)
            tabWidget->setTabEnabled(i, false);
    }
}

void frmVeiculo::mostrarEventos()
{
    const int i = tabWidget->indexOf(tabAlertas);
    tabWidget->setTabEnabled(i, true);
    if ((conf->getPermVisualizacao() & kDireitoJanelaAlerta) == 0) {
        tabWidget->setTabEnabled(i, false);
        tabWidget->setCurrentIndex(0);
    }
}

QList<QWidget*> frmVeiculo::widgetsPosicaoStatus() const
{
    return {lblAd1,           lblAd2,          lblAd3,           ledtAd1Valor,      ledtAd2Valor,      ledtAd3Valor,
            groupBox_5,       lblMotorista,    ledtMotorista,    lblVelocidade,     lblHodometro,      lblRpm,
            lblBateria,       lblHorimetro,    ledtVelocidade,   ledtHodometro,     ledtRpm,           ledtBateria,
            ledtHorimetro,    lblIgnicao,      lblBloqueio,      lblGps,            lblSatelite,       lblOperacao,
            lblPixmapIgnicao, lblPixmapBloqueio, lblPixmapGps,   lblPixmapSatelite, lblPixmapOperacao, lblPixmapPanico,
            lblPixmapPanicoTeste, lblPanico,   lblPanicoTeste};
}
