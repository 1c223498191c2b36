#ifndef INTERFACEUSUARIO_H
#define INTERFACEUSUARIO_H

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QDialog;
class QDrag;
class QObject;
class QMenu;
class QPoint;
class QWidget;

// The one seam for modal prompts: message boxes, questions and file dialogs.
// Every box of the program goes through it; the default shows the real Qt box,
// and tests install an implementation of their own that records and answers.
class InterfaceUsuario
{
public:
    enum class Tipo { Critico, Aviso, Informacao, Pergunta };

    struct Mensagem
    {
        Tipo tipo;
        QString titulo;
        QString texto;
        QMessageBox::StandardButtons botoes;
        QMessageBox::StandardButton padrao;
        // The text is our own rich text (server values inside it already escaped); links
        // and images in it are never followed or loaded.
        bool rico = false;
        // A question with buttons of its own texts (mostrarBotoes): the texts in order, the
        // default one and the one Esc answers (-1: none, Esc and the close button do nothing).
        QStringList botoesTexto = {};
        int padraoIndice = 0;
        int escapeIndice = -1;
        QMessageBox::Icon icone = QMessageBox::Question;
        // A picture of the resources shown in place of the type's icon (empty: the type's).
        QString imagemIcone = {};
    };

    virtual ~InterfaceUsuario();

    // Shows a modal box and returns the button chosen.
    virtual QMessageBox::StandardButton mostrar(QWidget* pai, const Mensagem& mensagem) = 0;
    // A box with a check box labelled 'opcao': the button chosen; *marcada receives whether the
    // box was ticked.
    virtual QMessageBox::StandardButton mostrarComOpcao(QWidget* pai, const Mensagem& mensagem, const QString& opcao,
                                                        bool* marcada);
    // A box whose buttons carry the texts of mensagem.botoesTexto: the index of the button
    // chosen, or mensagem.escapeIndice when it was dismissed.
    virtual int mostrarBotoes(QWidget* pai, const Mensagem& mensagem);
    // File dialogs: the chosen path, or an empty text when cancelled. A name saved without any
    // extension gets the one of the filter's first pattern ("x" with "csv (*.csv)" is "x.csv").
    virtual QString arquivoParaAbrir(QWidget* pai, const QString& titulo, const QString& pasta,
                                     const QString& filtro) = 0;
    virtual QString arquivoParaSalvar(QWidget* pai, const QString& titulo, const QString& pasta,
                                      const QString& filtro) = 0;
    // A one-line text input: the text typed, *aceito false when it was cancelled. This base
    // cancels without asking.
    virtual QString lerTexto(QWidget* pai, const QString& titulo, const QString& rotulo, const QString& inicial,
                             bool* aceito);

    // Runs a dialog modally and returns its result (QDialog::exec of the dialog's own class
    // base, so that a dialog whose exec() prepares itself and then calls executar() does not
    // recurse). Tests fill the dialog's fields and answer it instead.
    virtual int executarDialogo(QDialog* dialogo);

    // Runs a popup menu at a global position and returns the action chosen (null when the menu
    // is closed without a choice), as QMenu::exec does; the chosen action has triggered by then.
    virtual QAction* executarMenu(QMenu* menu, const QPoint& posicao);
    // Runs a drag and drop (QDrag::exec, a loop of its own) and returns the action taken.
    virtual Qt::DropAction executarArraste(QDrag* arraste, Qt::DropActions acoes);

    // Whether the prompt that returned last was answered. A prompt opened while a login lasts
    // belongs to it, and when that login ends while it is open (the logout closes it) it is no
    // answer: the seam gives the result of a prompt dismissed without a choice (NoButton, the
    // escape index, a rejected dialog, no file, no text, no action, no ticked check box),
    // whatever the box returned, and this reads false until the next prompt returns. Code that
    // acts on a refusal (stores it, tells the server, asks again) asks this first: a refusal
    // nobody gave is not stored. The rest of a login's action after such a prompt opens no
    // prompt and sends nothing (sessaoLogin::codigoDeSessaoEncerrada).
    static bool respondida();

    // The implementation in use, behind a check that no prompt opens while a connection's
    // reader is in the middle of a frame; instalar(nullptr) puts the real boxes back. Not owned.
    static InterfaceUsuario& atual();
    static void instalar(InterfaceUsuario* interface);
    // Called with the prompt's title whenever one opens in the middle of a frame (besides the
    // error in the log); the test programs fail the running test there. Returns the one it
    // replaces.
    static std::function<void(const QString&)> vigiarAberturas(std::function<void(const QString&)> vigia);

    // Shorthands. Texts are shown as plain text, never as rich text: they may come from the server.
    static QMessageBox::StandardButton critica(QWidget* pai, const QString& titulo, const QString& texto,
                                               QMessageBox::StandardButtons botoes = QMessageBox::Ok,
                                               QMessageBox::StandardButton padrao = QMessageBox::NoButton);
    static QMessageBox::StandardButton aviso(QWidget* pai, const QString& titulo, const QString& texto,
                                             QMessageBox::StandardButtons botoes = QMessageBox::Ok,
                                             QMessageBox::StandardButton padrao = QMessageBox::NoButton);
    static QMessageBox::StandardButton informacao(QWidget* pai, const QString& titulo, const QString& texto,
                                                  QMessageBox::StandardButtons botoes = QMessageBox::Ok,
                                                  QMessageBox::StandardButton padrao = QMessageBox::NoButton);
    // An information box with an OK button whose icon is this picture of the resources.
    static void informacaoComImagem(QWidget* pai, const QString& titulo, const QString& texto, const QString& imagem);
    static int executar(QDialog* dialogo) { return atual().executarDialogo(dialogo); }
    // The text input dialog (normal echo), through lerTexto.
    static QString textoDigitado(QWidget* pai, const QString& titulo, const QString& rotulo, const QString& inicial,
                                 bool* aceito)
    {
        return atual().lerTexto(pai, titulo, rotulo, inicial, aceito);
    }
    // A question with buttons of these texts, in order: the index chosen, or 'escape' when it was
    // dismissed (escape -1: there is no escape button; Esc and the close button do nothing).
    static int perguntaBotoes(QWidget* pai, const QString& titulo, const QString& texto, const QStringList& botoes,
                              int padrao = 0, int escape = -1, QMessageBox::Icon icone = QMessageBox::Question);
    // The tr("&Sim")/tr("&Não") question without an escape button: true on "&Sim".
    static bool perguntaSimNao(QWidget* pai, const QString& titulo, const QString& texto, bool padraoSim = true);

    // Only the program's own pieces that outlive a login may queue work that no login owns (the
    // connections' loss announcement, the cache's and the decoder's error boxes, the KML server):
    // they alone can make this key. Everything a window, a register or a reply asks for goes
    // through sessaoLogin::depoisDasLeituras, which ties it to the login under way.
    class chavePrograma
    {
        chavePrograma() {}
        friend class sessaoLogin;
        friend class tcpClient;
        friend class cliConf;
        friend class comandos;
        friend class miniServidor;
        // The test support's own after-reader marks.
        friend class leiturasDeTeste;
    };

    // Runs 'acao' from the event loop once no connection's reader is running, so that a box or
    // dialog a reply, a timer or a queued call asks for never holds a reader (which would stop
    // that connection until the operator answers). Readers beneath an open prompt wait between
    // two frames and do not count, unless the prompt opened over a reader in the middle of a
    // frame (tcpClient::leiturasAcimaDosPrompts). Lost connections are announced under the same
    // rule. Dropped when 'contexto' is gone by then.
    static void depoisDasLeituras(chavePrograma, QObject* contexto, std::function<void()> acao);
    // Runs 'acao' at once when the rule of depoisDasLeituras lets it run now, else through it: for
    // what a timer, a queued call or a socket's signal does, which may come while a reader waits
    // in the middle of a frame.
    static void agoraOuDepoisDasLeituras(chavePrograma, QObject* contexto, std::function<void()> acao);
    static QAction* abrirMenu(QMenu* menu, const QPoint& posicao) { return atual().executarMenu(menu, posicao); }
    static Qt::DropAction arrastar(QDrag* arraste, Qt::DropActions acoes)
    {
        return atual().executarArraste(arraste, acoes);
    }
    static QMessageBox::StandardButton pergunta(
        QWidget* pai, const QString& titulo, const QString& texto,
        QMessageBox::StandardButtons botoes = QMessageBox::Yes | QMessageBox::No,
        QMessageBox::StandardButton padrao = QMessageBox::NoButton);
};

#endif // INTERFACEUSUARIO_H
