#ifndef INTERFACEQTV_H
#define INTERFACEQTV_H

#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>

class QDialog;
class QPrinter;
class QWidget;

// The one seam for every modal thing of the editor: message boxes, questions, the input box,
// the open and save dialogs and the editor's own dialogs. The default shows the real ones;
// tests install an implementation of their own that records and answers.
class InterfaceQtv
{
public:
    enum class Tipo { Simples, Erro, Aviso, Informacao, Pergunta };

    struct Mensagem
    {
        Tipo tipo;
        QString titulo;
        QString texto;
        QMessageBox::StandardButtons botoes;
        QMessageBox::StandardButton padrao;
    };

    struct Abertura
    {
        QString caminho; // empty when the dialog was cancelled
        bool somenteLeitura = false;
    };

    virtual ~InterfaceQtv();

    // Shows a modal box (texts always as plain text) and returns the button chosen.
    virtual QMessageBox::StandardButton mostrar(QWidget* pai, const Mensagem& mensagem) = 0;
    // The open dialog, with its "read-only" check box.
    virtual Abertura arquivoParaAbrir(QWidget* pai, const QString& titulo, const QString& pasta,
                                      const QString& filtro, const QString& sufixo) = 0;
    // The save dialog; an empty text when cancelled. It does not ask about overwriting: a
    // group is two files, and the caller asks once about both.
    virtual QString arquivoParaSalvar(QWidget* pai, const QString& titulo, const QString& pasta,
                                      const QString& filtro, const QString& sufixo) = 0;
    // The input box; false when cancelled (`valor` then stays as it was).
    virtual bool texto(QWidget* pai, const QString& titulo, const QString& rotulo, QString& valor) = 0;
    // Runs one of the editor's dialogs modally and returns its result code.
    virtual int executar(QDialog& dialogo) = 0;
    // The printer set-up dialog for `impressora`; false when cancelled.
    virtual bool configurarImpressora(QWidget* pai, QPrinter& impressora) = 0;
    // The print preview of a document that `desenhar` draws on the printer it is handed.
    virtual void visualizarImpressao(QWidget* pai, const QString& titulo,
                                     const std::function<void(QPrinter*)>& desenhar) = 0;

    // The implementation in use; instalar(nullptr) puts the real one back. Not owned.
    static InterfaceQtv& atual();
    static void instalar(InterfaceQtv* interface);

    // The box `mostrar` shows for a message, as the real implementation builds it (texts as
    // plain text, Qt's own button texts in the installed language).
    static std::unique_ptr<QMessageBox> criarCaixa(QWidget* pai, const Mensagem& mensagem);

    // Shorthands.
    static QMessageBox::StandardButton caixa(Tipo tipo, QWidget* pai, const QString& titulo, const QString& texto,
                                             QMessageBox::StandardButtons botoes = QMessageBox::Ok,
                                             QMessageBox::StandardButton padrao = QMessageBox::NoButton);
};

#endif
