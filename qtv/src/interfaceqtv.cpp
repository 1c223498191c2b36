/*
 * Sends the editor's modal dialogs through one replaceable object. atual() gives the installed
 * implementation or, when there is none, the real one kept in this unit. The real one creates each
 * Qt dialog for a single call, runs it until it closes and takes the answer out before the dialog
 * is destroyed. The shorthand caixa() also goes through atual(), so an installed implementation
 * receives those boxes as well.
 */
#include "interfaceqtv.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

void configurar(QFileDialog& dialogo, QFileDialog::AcceptMode modo, QFileDialog::FileMode arquivos, const QString& sufixo)
{
    // Qt's own dialog is required because arquivoParaAbrir() adds a check box to its layout, which
    // a native dialog does not offer.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(modo);
    dialogo.setFileMode(arquivos);
    dialogo.setDefaultSuffix(sufixo);
}

class InterfaceReal : public InterfaceQtv
{
public:
    QMessageBox::StandardButton mostrar(QWidget* pai, const Mensagem& m) override
    {
        // The temporary pointer keeps the box alive until exec() has returned, then deletes it.
        // For standard buttons exec() returns the button's value, which makes the cast valid.
        return static_cast<QMessageBox::StandardButton>(criarCaixa(pai, m)->exec());
    }

    Abertura arquivoParaAbrir(QWidget* pai, const QString& titulo, const QString& pasta, const QString& filtro,
                              const QString& sufixo) override
    {
        QFileDialog dialogo(pai, titulo, pasta, filtro);
        configurar(dialogo, QFileDialog::AcceptOpen, QFileDialog::ExistingFile, sufixo);
        auto* somenteLeitura =
            new QCheckBox(QCoreApplication::translate("InterfaceQtv", "Abrir somente para leitura"), &dialogo);
        // The check box gets a new last row; the column span of -1 stretches it to the right edge.
        if (auto* grade = qobject_cast<QGridLayout*>(dialogo.layout()))
            grade->addWidget(somenteLeitura, grade->rowCount(), 0, 1, -1);
        Abertura a;
        // On cancel the path stays empty and the flag stays false, even if the box had been
        // ticked.
        if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()) {
            a.caminho = dialogo.selectedFiles().constFirst();
            a.somenteLeitura = somenteLeitura->isChecked();
        }
        return a;
    }

    QString arquivoParaSalvar(QWidget* pai, const QString& titulo, const QString& pasta, const QString& filtro,
                              const QString& sufixo) override
    {
        QFileDialog dialogo(pai, titulo, pasta, filtro);
        configurar(dialogo, QFileDialog::AcceptSave, QFileDialog::AnyFile, sufixo);
        dialogo.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
            return dialogo.selectedFiles().constFirst();
        return QString();
    }

    bool texto(QWidget* pai, const QString& titulo, const QString& rotulo, QString& valor) override
    {
        QInputDialog caixa(pai);
        caixa.setWindowTitle(titulo);
        caixa.setLabelText(rotulo);
        caixa.setTextValue(valor);
        if (caixa.exec() != QDialog::Accepted)
            return false;
        valor = caixa.textValue();
        return true;
    }

    int executar(QDialog& dialogo) override { return dialogo.exec(); }

    bool configurarImpressora(QWidget* pai, QPrinter& impressora) override
    {
        // The dialog writes the choices into the caller's printer, so they are still there after
        // it closes.
        QPrintDialog dialogo(&impressora, pai);
        return dialogo.exec() == QDialog::Accepted;
    }

    void visualizarImpressao(QWidget* pai, const QString& titulo,
                             const std::function<void(QPrinter*)>& desenhar) override
    {
        QPrintPreviewDialog dialogo(pai);
        dialogo.setWindowTitle(titulo);
        // The preview may ask for painting several times, for instance after a change of page
        // layout, so `desenhar` must be able to draw the whole document again. Capturing it by
        // reference works because exec() does not return before the preview closes.
        QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo,
                         [&desenhar](QPrinter* impressora) { desenhar(impressora); });
        dialogo.exec();
    }
};

InterfaceReal g_real;
InterfaceQtv* g_atual = nullptr;

} // namespace

InterfaceQtv::~InterfaceQtv() = default;

InterfaceQtv& InterfaceQtv::atual()
{
    // The cast gives both branches of the conditional the same type.
    return g_atual ? *g_atual : static_cast<InterfaceQtv&>(g_real);
}

void InterfaceQtv::instalar(InterfaceQtv* interface)
{
    // Only the pointer is kept: the object must stay alive until another one, or nullptr, is
    // installed.
    g_atual = interface;
}

std::unique_ptr<QMessageBox> InterfaceQtv::criarCaixa(QWidget* pai, const Mensagem& m)
{
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    switch (m.tipo) {
    case Tipo::Simples: icone = QMessageBox::NoIcon; break;
    case Tipo::Erro: icone = QMessageBox::Critical; break;
    case Tipo::Aviso: icone = QMessageBox::Warning; break;
    case Tipo::Informacao: icone = QMessageBox::Information; break;
    case Tipo::Pergunta: icone = QMessageBox::Question; break;
    }
    auto caixa = std::make_unique<QMessageBox>(icone, m.titulo, m.texto, m.botoes, pai);
    // With the default format Qt guesses, and a text containing something like "<b>" would be
    // shown as markup.
    caixa->setTextFormat(Qt::PlainText);
    // Without a stated default the choice is left to QMessageBox.
    if (m.padrao != QMessageBox::NoButton)
        caixa->setDefaultButton(m.padrao);
    return caixa;
}

QMessageBox::StandardButton InterfaceQtv::caixa(Tipo tipo, QWidget* pai, const QString& titulo, const QString& texto,
                                                QMessageBox::StandardButtons botoes,
                                                QMessageBox::StandardButton padrao)
{
    return atual().mostrar(pai, {tipo, titulo, texto, botoes, padrao});
}
