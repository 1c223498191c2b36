#ifndef INTERFACEUSUARIO_H
#define INTERFACEUSUARIO_H

#include <QMessageBox>
#include <QString>

class QDialog;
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
    };

    virtual ~InterfaceUsuario();

    // Shows a modal box and returns the button chosen.
    virtual QMessageBox::StandardButton mostrar(QWidget* pai, const Mensagem& mensagem) = 0;
    // A box with a check box labelled 'opcao': the button chosen; *marcada receives whether the
    // box was ticked.
    virtual QMessageBox::StandardButton mostrarComOpcao(QWidget* pai, const Mensagem& mensagem, const QString& opcao,
                                                        bool* marcada);
    // File dialogs: the chosen path, or an empty text when cancelled.
    virtual QString arquivoParaAbrir(QWidget* pai, const QString& titulo, const QString& pasta,
                                     const QString& filtro) = 0;
    virtual QString arquivoParaSalvar(QWidget* pai, const QString& titulo, const QString& pasta,
                                      const QString& filtro) = 0;

    // Runs a dialog modally and returns its result (QDialog::exec of the dialog's own class
    // base, so that a dialog whose exec() prepares itself and then calls executar() does not
    // recurse). Tests fill the dialog's fields and answer it instead.
    virtual int executarDialogo(QDialog* dialogo);

    // The implementation in use; instalar(nullptr) puts the real boxes back. Not owned.
    static InterfaceUsuario& atual();
    static void instalar(InterfaceUsuario* interface);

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
    static int executar(QDialog* dialogo) { return atual().executarDialogo(dialogo); }
    static QMessageBox::StandardButton pergunta(
        QWidget* pai, const QString& titulo, const QString& texto,
        QMessageBox::StandardButtons botoes = QMessageBox::Yes | QMessageBox::No,
        QMessageBox::StandardButton padrao = QMessageBox::NoButton);
};

#endif // INTERFACEUSUARIO_H
