// tabelaMonitor: the vehicle commands that carry a text or ask for a picture: free text to the
// keypad and RB72/Tovlin terminals, the six notes and descriptions, the camera pictures and the
// last picture, and a reference point at the vehicle's last position.

#include "tabelamonitor.h"

#include "cliconf.h"
#include "dialogocomando.h"
#include "frmpontoreferencia.h"
#include "frmtextolivrerb72.h"
#include "funcoes.h"
#include "modelomonitor.h"
#include "sdebug.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

constexpr int kDireitoTextoLivre = 5;
// Accessory codes on a serial port: the RB64 keypad (longer texts) and the Tovlin terminal.
constexpr uint16_t kTecladoRB64 = 235;
constexpr uint16_t kTerminalTovlin = 202;
// What the keypads show: ASCII letters and digits, white space and ! ? * . ( ) - _ (QRegExp syntax).
const char* const kPadraoTeclado = "(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)";
constexpr int kLimiteInformacao = 500;
// Camera numbers on the wire: 1 to 4 for one camera, 5 for all of them.
constexpr int kTodasCameras = 5;

} // namespace

using D = dialogoComando;

// ---- free text -----------------------------------------------------------------------------------

void tabelaMonitor::cmdTextoLivreTeclado()
{
    if (!temDireito(kDireitoTextoLivre))
        return;
    const veiculoComando v = veiculoDoComando();
    if (!v.veioid)
        return;
    const dadosVeiculo vei = conf->getVeiculo(v.veioid);
    const bool rb64 = vei.getSerial0() == kTecladoRB64 || vei.getSerial1() == kTecladoRB64;

    D::descricao d;
    d.titulo = tituloComando(v, tr("Texto Livre"));
    d.disposicao = D::DUAS_LINHAS;
    d.rotulo = tr("Texto");
    d.tipo = D::TEXTO;
    d.maxCaracteres = rb64 ? 160 : 125;
    d.dicaValor = rb64 ? tr("Máximo de 160 caracteres") : tr("Máximo de 125 caracteres");
    d.validador = QString::fromLatin1(kPadraoTeclado);
    d.validadorQRegExp = true;
    // The first text is not translated; every update is (textoLivreAlterado).
    d.textoContador = QStringLiteral("Caracteres: 0");

    QPointer<tabelaMonitor> viva(this);
    QPointer<D> dialogo = new D(this, d);
    dialogo->edicao()->setMinimumWidth(dialogo->edicao()->fontMetrics().averageCharWidth() * 50);
    lblContadorTextoLivre = dialogo->contador();
    connect(dialogo->edicao(), &QLineEdit::textChanged, this, &tabelaMonitor::textoLivreAlterado);
    const bool aceito = executarDialogoComando(dialogo);
    if (!viva)
        return;
    lblContadorTextoLivre = nullptr;
    QString texto;
    if (dialogo) {
        texto = dialogo->edicao()->text();
        delete dialogo;
    }
    if (!aceito || !veiculoAindaNaTabela(v))
        return;
    // As typed: not trimmed, possibly empty.
    emit textoLivreTeclado(this, v.veioid, texto);
}

void tabelaMonitor::textoLivreAlterado(QString texto)
{
    if (lblContadorTextoLivre)
        lblContadorTextoLivre->setText(tr("Caracteres: ") + QString::number(texto.size()));
}

void tabelaMonitor::cmdTextoLivreRB72()
{
    if (!temDireito(kDireitoTextoLivre))
        return;
    const veiculoComando v = veiculoDoComando();
    if (!v.veioid)
        return;
    const bool tovlin = conf->temAcessorio(v.veioid, kTerminalTovlin);

    QPointer<tabelaMonitor> viva(this);
    QPointer<frmTextoLivreRB72> dialogo = new frmTextoLivreRB72(this, tovlin ? 230 : 900);
    dialogo->setWindowTitle(tituloComando(v, dialogo->windowTitle()));
    const bool aceito = executarDialogoComando(dialogo, [dialogo] { return dialogo ? dialogo->exec() : 0; });
    if (!viva)
        return;
    QString texto;
    if (dialogo) {
        if (aceito)
            texto = dialogo->getTexto();
        delete dialogo;
    }
    if (!aceito)
        return;
    // The Tovlin terminal reads its text as UTF-8: the Latin-1 bytes are read back as UTF-8, so
    // an accented letter that forms no UTF-8 sequence reaches the wire as "?".
    if (tovlin)
        texto = QString::fromUtf8(texto.toLatin1());
    if (!veiculoAindaNaTabela(v))
        return;
    emit textoLivreTeclado(this, v.veioid, texto);
}

// ---- notes and descriptions ------------------------------------------------------------------------

// Columns: tipo, title, column of the cell the editor starts from.
const tabelaMonitor::informacaoVeiculo tabelaMonitor::kInformacoes[] = {
    {0, QT_TRANSLATE_NOOP("tabelaMonitor", "Inserir nota 1"), 21},
    {1, QT_TRANSLATE_NOOP("tabelaMonitor", "Inserir nota 2"), 32},
    {2, QT_TRANSLATE_NOOP("tabelaMonitor", "Inserir descrição 1"), 33},
    {3, QT_TRANSLATE_NOOP("tabelaMonitor", "Inserir descrição 2"), 34},
    {4, QT_TRANSLATE_NOOP("tabelaMonitor", "Inserir frota"), 35},
    {5, QT_TRANSLATE_NOOP("tabelaMonitor", "Inserir grupo"), 36},
};

void tabelaMonitor::cmdInserirNota1() { cmdInserirInformacao(0); }
void tabelaMonitor::cmdInserirNota2() { cmdInserirInformacao(1); }
void tabelaMonitor::cmdInserirDescr1() { cmdInserirInformacao(2); }
void tabelaMonitor::cmdInserirDescr2() { cmdInserirInformacao(3); }
void tabelaMonitor::cmdInserirFrota() { cmdInserirInformacao(4); }
void tabelaMonitor::cmdInserirGrupo() { cmdInserirInformacao(5); }

void tabelaMonitor::cmdInserirInformacao(uint8_t tipo)
{
    const informacaoVeiculo* info = nullptr;
    for (const informacaoVeiculo& i : kInformacoes)
        if (i.tipo == tipo)
            info = &i;
    if (!info)
        return;
    // The right (bit 2) is the request's own test.
    const veiculoComando v = veiculoDoComando();
    if (!v.veioid)
        return;

    D::descricao d;
    d.titulo = tituloComando(v, tr(info->titulo));
    d.disposicao = D::DUAS_LINHAS;
    d.rotulo = tr("Texto: ");
    d.tipo = D::TEXTO;
    d.textoInicial = m_modelo->texto(v.veioid, info->coluna).simplified();
    d.maxCaracteres = kLimiteInformacao;
    d.dicaValor = tr("Máximo de 500 caracteres");
    d.larguraMinima = 300;

    QPointer<tabelaMonitor> viva(this);
    QPointer<D> dialogo = new D(this, d);
    const bool aceito = executarDialogoComando(dialogo);
    if (!viva)
        return;
    QString texto;
    if (dialogo) {
        texto = dialogo->edicao()->text().trimmed();
        delete dialogo;
    }
    if (!aceito || !veiculoAindaNaTabela(v))
        return;
    emit inserirInformacao(this, v.veioid, tipo, texto);
}

// ---- camera pictures -------------------------------------------------------------------------------

void tabelaMonitor::cmdRequisitarImagem()
{
    rodarImagem("tabelaMonitor::cmdRequisitarImagem", " > cmdRequisitarImagem()",
                QT_TRANSLATE_NOOP("tabelaMonitor", "Requisitar Imagem (GPRS)"), 1);
}

void tabelaMonitor::cmdGravarImagem()
{
    rodarImagem("tabelaMonitor::cmdGravarImagem", " > cmdGravarImagem()",
                QT_TRANSLATE_NOOP("tabelaMonitor", "Gravar Imagem (Módulo)"), 0);
}

void tabelaMonitor::rodarImagem(const char* metodo, const char* textoLog, const char* titulo, uint8_t envioImediato)
{
    SLOG_EM(metodo, SDebug::REDE, "%s\n", textoLog);
    // No right is tested: the server enforces its own.
    const veiculoComando v = veiculoDoComando();
    if (!v.veioid)
        return;

    D::descricao d;
    d.titulo = tituloComando(v, tr(titulo));
    d.dica = tr("Selecione a câmera desejada!");
    d.disposicao = D::UMA_LINHA;
    d.rotulo = tr("Câmeras:");
    d.tipo = D::COMBO;
    // The names are the terminal's own, not translated.
    d.textos = QStringList{QStringLiteral("Todas as câmeras"), QStringLiteral("Câmera 1"), QStringLiteral("Câmera 2"),
                           QStringLiteral("Câmera 3"), QStringLiteral("Câmera 4")};
    d.valores = {kTodasCameras, 1, 2, 3, 4};

    QPointer<tabelaMonitor> viva(this);
    QPointer<D> dialogo = new D(this, d);
    const bool aceito = executarDialogoComando(dialogo);
    if (!viva)
        return;
    QVariant camera;
    if (dialogo) {
        camera = dialogo->valor();
        delete dialogo;
    }
    if (!aceito || !veiculoAindaNaTabela(v))
        return;
    const int n = camera.toInt();
    const uint8_t nrcamera = uint8_t(n >= 1 && n <= 4 ? n : kTodasCameras);
    emit requisitarImagem(this, v.veioid, 0, 1, 1, 1, nrcamera, envioImediato);
}

void tabelaMonitor::cmdGetUltimaImagem()
{
    const veiculoComando v = veiculoDoComando();
    if (!v.veioid)
        return;
    // Image id 0: the latest picture. The reply goes to the main window.
    emit getUltimaImagem(this, v.veioid, 0);
}

// ---- reference point at the vehicle ----------------------------------------------------------------

void tabelaMonitor::cmdCriarPontoReferencia()
{
    const veiculoComando v = veiculoDoComando();
    if (!v.veioid)
        return;
    // A vehicle without a cached position gives latitude and longitude 0.
    const dadosVeiculo_posicao pos = conf->getVeiculo_posicao(v.veioid);
    const bool temPosicao = pos.getVeioid() == v.veioid;
    const grausMinutosSegundos lat = decomporGMS(temPosicao ? pos.getLatitude() : 0.0);
    const grausMinutosSegundos lon = decomporGMS(temPosicao ? pos.getLongitude() : 0.0);

    QPointer<tabelaMonitor> viva(this);
    QPointer<frmPontoReferencia> editor = new frmPontoReferencia(this, conf);
    editor->setWindowTitle(tituloComando(v, editor->windowTitle()));
    editor->limpar();
    editor->adicionarItemAcao(QString());
    editor->setLatCentralGrau(lat.graus);
    editor->setLatCentralMinuto(lat.minutos);
    editor->setLatCentralSegundo(lat.segundos);
    editor->setLongCentralGrau(lon.graus);
    editor->setLongCentralMinuto(lon.minutos);
    editor->setLongCentralSegundo(lon.segundos);
    const bool aceito = executarDialogoComando(editor);
    if (!viva)
        return;
    if (!editor)
        return;
    if (!aceito) {
        delete editor;
        return;
    }
    const QString nome = editor->getNome();
    const QString descricao = editor->getDescricao();
    const double lat1 = editor->getLatSupEsq(), lon1 = editor->getLongSupEsq();
    const double lat2 = editor->getLatInfDir(), lon2 = editor->getLongInfDir();
    const QString acao = editor->acao;
    const uint8_t embarcavel = editor->isEmbarcavel() ? 1 : 0;
    delete editor;
    if (!veiculoAindaNaTabela(v))
        return;
    emit inserirPontoReferencia(this, nome, descricao, lat1, lon1, lat2, lon2, acao, embarcavel);
}
