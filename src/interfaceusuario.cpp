#include "interfaceusuario.h"

#include "enderecoexterno.h"
#include "promptsabertos.h"
#include "sessaologin.h"
#include "sdebug.h"
#include "tcpclient.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDrag>
#include <QMenu>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

namespace {

// The extension of the first pattern of the first filter ("csv" of "csv (*.csv)"); none for "*"
// or "*.*".
QString extensaoDoFiltro(const QString& filtro)
{
    static const QRegularExpression kPadrao(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch m = kPadrao.match(filtro.section(QStringLiteral(";;"), 0, 0));
    return m.hasMatch() ? m.captured(1) : QString();
}

// A name given without any extension gets the filter's, as a file dialog's default suffix does.
QString comExtensaoDoFiltro(const QString& nome, const QString& filtro)
{
    const QString extensao = extensaoDoFiltro(filtro);
    if (nome.isEmpty() || extensao.isEmpty() || QFileInfo(nome).fileName().contains(QLatin1Char('.')))
        return nome;
    return nome + QLatin1Char('.') + extensao;
}

class InterfaceReal : public InterfaceUsuario
{
public:
    QMessageBox::StandardButton mostrar(QWidget* pai, const Mensagem& m) override
    {
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        switch (m.tipo) {
        case Tipo::Critico: icone = QMessageBox::Critical; break;
        case Tipo::Aviso: icone = QMessageBox::Warning; break;
        case Tipo::Informacao: icone = QMessageBox::Information; break;
        case Tipo::Pergunta: icone = QMessageBox::Question; break;
        }
        QMessageBox caixa(icone, m.titulo, m.texto, m.botoes, pai);
        if (!m.imagemIcone.isEmpty())
            caixa.setIconPixmap(QPixmap(m.imagemIcone));
        preparar(caixa, m);
        return static_cast<QMessageBox::StandardButton>(caixa.exec());
    }
    QMessageBox::StandardButton mostrarComOpcao(QWidget* pai, const Mensagem& m, const QString& opcao,
                                                bool* marcada) override
    {
        QMessageBox caixa(QMessageBox::NoIcon, m.titulo, m.texto, m.botoes, pai);
        caixa.setIconPixmap(QPixmap(QStringLiteral(":/main/imagens/orvan.png")));
        preparar(caixa, m);
        auto* caixaOpcao = new QCheckBox(opcao, &caixa);
        caixa.setCheckBox(caixaOpcao);
        const auto botao = static_cast<QMessageBox::StandardButton>(caixa.exec());
        if (marcada)
            *marcada = caixaOpcao->isChecked();
        return botao;
    }
    static void preparar(QMessageBox& caixa, const Mensagem& m)
    {
        caixa.setTextFormat(m.rico ? Qt::RichText : Qt::PlainText);
        if (m.rico) { // only links of our own text may open
            caixa.setTextInteractionFlags(Qt::TextBrowserInteraction);
            // Through the desktop's opener, which tells the person when nothing opens the link.
            if (auto* rotulo = caixa.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                rotulo->setOpenExternalLinks(false);
                QObject::connect(rotulo, &QLabel::linkActivated, &caixa,
                                 [caixa = &caixa, pai = QPointer<QWidget>(caixa.parentWidget()),
                                  titulo = m.titulo](const QString& link) {
                                     // The keys go back to the buttons: Enter after a click on the
                                     // link presses the default button instead of opening it again.
                                     QPushButton* botao = caixa->defaultButton();
                                     if (!botao)
                                         for (QAbstractButton* b : caixa->buttons())
                                             if ((botao = qobject_cast<QPushButton*>(b)))
                                                 break;
                                     if (botao)
                                         botao->setFocus(Qt::OtherFocusReason);
                                     const QUrl url(link);
                                     if (url.isLocalFile() || url.scheme() == QLatin1String("http")
                                         || url.scheme() == QLatin1String("https"))
                                         enderecoExterno::abrir(pai, titulo, url);
                                 });
            }
        }
        if (m.padrao != QMessageBox::NoButton)
            caixa.setDefaultButton(m.padrao);
    }
    int mostrarBotoes(QWidget* pai, const Mensagem& m) override
    {
        QMessageBox caixa(m.icone, m.titulo, m.texto, QMessageBox::NoButton, pai);
        caixa.setTextFormat(Qt::PlainText);
        QList<QAbstractButton*> botoes;
        for (int i = 0; i < m.botoesTexto.size(); ++i) {
            // Only the escape button may be detected as one: Esc and the close button do
            // nothing when there is none.
            QPushButton* b = caixa.addButton(m.botoesTexto.at(i), i == m.escapeIndice ? QMessageBox::RejectRole
                                                                                        : QMessageBox::ActionRole);
            botoes << b;
            if (i == m.padraoIndice)
                caixa.setDefaultButton(b);
        }
        if (m.escapeIndice >= 0 && m.escapeIndice < botoes.size())
            caixa.setEscapeButton(botoes.at(m.escapeIndice));
        caixa.exec();
        const int i = botoes.indexOf(caixa.clickedButton());
        return i >= 0 ? i : m.escapeIndice;
    }
    QString arquivoParaAbrir(QWidget* pai, const QString& titulo, const QString& pasta,
                             const QString& filtro) override
    {
        return QFileDialog::getOpenFileName(pai, titulo, pasta, filtro);
    }
    QString arquivoParaSalvar(QWidget* pai, const QString& titulo, const QString& pasta,
                              const QString& filtro) override
    {
        // The extension goes on before the dialog asks whether to replace a file: the question is
        // about the file that will be written.
        QFileDialog dialogo(pai, titulo, pasta, filtro);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setDefaultSuffix(extensaoDoFiltro(filtro));
        QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo,
                         [&dialogo](const QString& escolhido) { dialogo.setDefaultSuffix(extensaoDoFiltro(escolhido)); });
        if (dialogo.exec() != QDialog::Accepted)
            return QString();
        return dialogo.selectedFiles().value(0);
    }
    QString lerTexto(QWidget* pai, const QString& titulo, const QString& rotulo, const QString& inicial,
                     bool* aceito) override
    {
        return QInputDialog::getText(pai, titulo, rotulo, QLineEdit::Normal, inicial, aceito);
    }
};

InterfaceReal g_real;
InterfaceUsuario* g_atual = nullptr;
std::function<void(const QString&)> g_vigia;

InterfaceUsuario& implementacao()
{
    return g_atual ? *g_atual : static_cast<InterfaceUsuario&>(g_real);
}

// Every prompt passes here on its way to the implementation in use: a modal loop must never
// start while a connection's reader is in the middle of a frame, for that connection could not
// be read until the loop ends, and the loop may be waiting for its reply.
// Counts the prompt open while it lives, so that a connection whose reader is between two frames
// beneath it is read again from inside it.
struct promptAberto
{
    promptAberto()
    {
        tcpClient::promptAberto(1);
        promptsAbertos::contar(1);
    }
    ~promptAberto()
    {
        tcpClient::promptAberto(-1);
        promptsAbertos::contar(-1);
    }
    promptAberto(const promptAberto&) = delete;
    promptAberto& operator=(const promptAberto&) = delete;
};

void verificarAbertura(const QString& titulo)
{
    if (tcpClient::quadrosEmCurso() == 0)
        return;
    SLOG("InterfaceUsuario::verificarAbertura", SDebug::ERRO, " %s%s\n",
         "Janela modal aberta no meio de um quadro: ", titulo.toUtf8().constData());
    if (g_vigia)
        g_vigia(titulo);
}

QString tituloDe(const QWidget* janela)
{
    if (!janela)
        return QString();
    if (!janela->windowTitle().isEmpty())
        return janela->windowTitle();
    return janela->objectName().isEmpty() ? QString::fromLatin1(janela->metaObject()->className())
                                          : janela->objectName();
}

// Whether the prompt that returned last was answered (InterfaceUsuario::respondida).
bool g_respondida = true;

// Runs one prompt for the seam. A prompt opened while a login lasts belongs to it; when that
// login ends while the prompt is open (the logout closes it), the prompt is no answer: the
// seam gives 'semResposta', the result of a prompt dismissed without a choice, whatever the box
// returned. The rest of a login's action after such a prompt (sessaoLogin::codigoDeSessaoEncerrada)
// opens no prompt at all.
template <typename R, typename F>
R abrirPrompt(const QString& titulo, R semResposta, F&& abrir)
{
    if (sessaoLogin::codigoDeSessaoEncerrada()) {
        SLOG("InterfaceUsuario::abrirPrompt", SDebug::TESTE, " %s%s\n",
             "Janela de uma sessão encerrada não aberta: ", titulo.toUtf8().constData());
        g_respondida = false;
        return semResposta;
    }
    verificarAbertura(titulo);
    // The session may end and be gone by the time the prompt returns.
    const QPointer<sessaoLogin> sessao = sessaoLogin::atual();
    const bool daSessao = sessao;
    R resposta = semResposta;
    {
        const promptAberto aberto;
        const sessaoLogin::foraDoCodigo codigo;
        resposta = abrir();
    }
    g_respondida = !daSessao || (sessao && sessao->ativa());
    if (g_respondida)
        return resposta;
    sessaoLogin::promptSemResposta();
    return semResposta;
}

class InterfaceVigiada : public InterfaceUsuario
{
public:
    QMessageBox::StandardButton mostrar(QWidget* pai, const Mensagem& m) override
    {
        return abrirPrompt(m.titulo, QMessageBox::NoButton, [&] { return implementacao().mostrar(pai, m); });
    }
    QMessageBox::StandardButton mostrarComOpcao(QWidget* pai, const Mensagem& m, const QString& opcao,
                                                bool* marcada) override
    {
        bool marcou = false;
        const auto r = abrirPrompt(m.titulo, QMessageBox::NoButton,
                                   [&] { return implementacao().mostrarComOpcao(pai, m, opcao, &marcou); });
        // The box of an ended login remembers nothing of its check box.
        if (marcada)
            *marcada = marcou && g_respondida;
        return r;
    }
    int mostrarBotoes(QWidget* pai, const Mensagem& m) override
    {
        return abrirPrompt(m.titulo, m.escapeIndice, [&] { return implementacao().mostrarBotoes(pai, m); });
    }
    QString arquivoParaAbrir(QWidget* pai, const QString& titulo, const QString& pasta,
                             const QString& filtro) override
    {
        return abrirPrompt(titulo, QString(),
                           [&] { return implementacao().arquivoParaAbrir(pai, titulo, pasta, filtro); });
    }
    QString arquivoParaSalvar(QWidget* pai, const QString& titulo, const QString& pasta,
                              const QString& filtro) override
    {
        return comExtensaoDoFiltro(
            abrirPrompt(titulo, QString(), [&] { return implementacao().arquivoParaSalvar(pai, titulo, pasta, filtro); }),
            filtro);
    }
    QString lerTexto(QWidget* pai, const QString& titulo, const QString& rotulo, const QString& inicial,
                     bool* aceito) override
    {
        bool aceitou = false;
        const QString texto = abrirPrompt(
            titulo, QString(), [&] { return implementacao().lerTexto(pai, titulo, rotulo, inicial, &aceitou); });
        if (aceito)
            *aceito = aceitou && g_respondida;
        return texto;
    }
    int executarDialogo(QDialog* dialogo) override
    {
        return abrirPrompt(tituloDe(dialogo), int(QDialog::Rejected),
                           [&] { return implementacao().executarDialogo(dialogo); });
    }
    QAction* executarMenu(QMenu* menu, const QPoint& posicao) override
    {
        return abrirPrompt(menu ? menu->title() : QString(), static_cast<QAction*>(nullptr),
                           [&] { return implementacao().executarMenu(menu, posicao); });
    }
    Qt::DropAction executarArraste(QDrag* arraste, Qt::DropActions acoes) override
    {
        return abrirPrompt(QStringLiteral("arraste"), Qt::IgnoreAction,
                           [&] { return implementacao().executarArraste(arraste, acoes); });
    }
};

InterfaceVigiada g_vigiada;

QMessageBox::StandardButton exibir(InterfaceUsuario::Tipo tipo, QWidget* pai, const QString& titulo,
                                    const QString& texto, QMessageBox::StandardButtons botoes,
                                    QMessageBox::StandardButton padrao)
{
    return InterfaceUsuario::atual().mostrar(pai, {tipo, titulo, texto, botoes, padrao});
}

} // namespace

InterfaceUsuario::~InterfaceUsuario() = default;

QMessageBox::StandardButton InterfaceUsuario::mostrarComOpcao(QWidget* pai, const Mensagem& mensagem, const QString&,
                                                              bool* marcada)
{
    if (marcada)
        *marcada = false;
    return mostrar(pai, mensagem);
}

QString InterfaceUsuario::lerTexto(QWidget*, const QString&, const QString&, const QString&, bool* aceito)
{
    if (aceito)
        *aceito = false;
    return QString();
}

int InterfaceUsuario::mostrarBotoes(QWidget* pai, const Mensagem& mensagem)
{
    // An implementation without its own: the standard buttons stand for the texts.
    Q_UNUSED(pai);
    Q_UNUSED(mensagem);
    return mensagem.padraoIndice;
}

int InterfaceUsuario::executarDialogo(QDialog* dialogo)
{
    return dialogo->QDialog::exec();
}

QAction* InterfaceUsuario::executarMenu(QMenu* menu, const QPoint& posicao)
{
    return menu->exec(posicao);
}

Qt::DropAction InterfaceUsuario::executarArraste(QDrag* arraste, Qt::DropActions acoes)
{
    return arraste->exec(acoes);
}

bool InterfaceUsuario::respondida()
{
    return g_respondida;
}

InterfaceUsuario& InterfaceUsuario::atual()
{
    return g_vigiada;
}

std::function<void(const QString&)> InterfaceUsuario::vigiarAberturas(std::function<void(const QString&)> vigia)
{
    std::swap(g_vigia, vigia);
    return vigia;
}

void InterfaceUsuario::instalar(InterfaceUsuario* interface)
{
    g_atual = interface;
}

QMessageBox::StandardButton InterfaceUsuario::critica(QWidget* pai, const QString& titulo, const QString& texto,
                                                      QMessageBox::StandardButtons botoes,
                                                      QMessageBox::StandardButton padrao)
{
    return exibir(Tipo::Critico, pai, titulo, texto, botoes, padrao);
}

QMessageBox::StandardButton InterfaceUsuario::aviso(QWidget* pai, const QString& titulo, const QString& texto,
                                                    QMessageBox::StandardButtons botoes,
                                                    QMessageBox::StandardButton padrao)
{
    return exibir(Tipo::Aviso, pai, titulo, texto, botoes, padrao);
}

QMessageBox::StandardButton InterfaceUsuario::informacao(QWidget* pai, const QString& titulo,
                                                         const QString& texto, QMessageBox::StandardButtons botoes,
                                                         QMessageBox::StandardButton padrao)
{
    return exibir(Tipo::Informacao, pai, titulo, texto, botoes, padrao);
}

void InterfaceUsuario::informacaoComImagem(QWidget* pai, const QString& titulo, const QString& texto,
                                           const QString& imagem)
{
    Mensagem m{Tipo::Informacao, titulo, texto, QMessageBox::Ok, QMessageBox::NoButton};
    m.imagemIcone = imagem;
    atual().mostrar(pai, m);
}

QMessageBox::StandardButton InterfaceUsuario::pergunta(QWidget* pai, const QString& titulo, const QString& texto,
                                                       QMessageBox::StandardButtons botoes,
                                                       QMessageBox::StandardButton padrao)
{
    return exibir(Tipo::Pergunta, pai, titulo, texto, botoes, padrao);
}

int InterfaceUsuario::perguntaBotoes(QWidget* pai, const QString& titulo, const QString& texto,
                                     const QStringList& botoes, int padrao, int escape, QMessageBox::Icon icone)
{
    Mensagem m{Tipo::Pergunta, titulo, texto, QMessageBox::NoButton, QMessageBox::NoButton};
    m.botoesTexto = botoes;
    m.padraoIndice = padrao;
    m.escapeIndice = escape;
    m.icone = icone;
    return atual().mostrarBotoes(pai, m);
}

bool InterfaceUsuario::perguntaSimNao(QWidget* pai, const QString& titulo, const QString& texto, bool padraoSim)
{
    const QStringList botoes{QCoreApplication::translate("InterfaceUsuario", "&Sim"),
                             QCoreApplication::translate("InterfaceUsuario", "&Não")};
    return perguntaBotoes(pai, titulo, texto, botoes, padraoSim ? 0 : 1, -1) == 0;
}

void InterfaceUsuario::depoisDasLeituras(chavePrograma chave, QObject* contexto, std::function<void()> acao)
{
    QPointer<QObject> dono(contexto);
    if (!dono)
        return;
    // A reader that waits for the rest of a frame lets the event loop run: try again a little
    // later until every reader has unwound.
    // Readers beneath an open prompt are between two frames: what the prompt's own loop runs
    // does not wait for them.
    QTimer::singleShot(tcpClient::leiturasAcimaDosPrompts() > 0 ? 10 : 0, contexto, [chave, dono, acao]() mutable {
        if (!dono)
            return;
        if (tcpClient::leiturasAcimaDosPrompts() > 0) {
            depoisDasLeituras(chave, dono, std::move(acao));
        } else {
            const sessaoLogin::foraDoCodigo nenhuma;
            acao();
        }
    });
}

void InterfaceUsuario::agoraOuDepoisDasLeituras(chavePrograma chave, QObject* contexto, std::function<void()> acao)
{
    if (tcpClient::leiturasAcimaDosPrompts() > 0)
        depoisDasLeituras(chave, contexto, std::move(acao));
    else
        acao();
}
