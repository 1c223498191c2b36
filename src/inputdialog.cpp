/*
 * Asks for one short text, admitting only name characters and keeping OK disabled while the field
 * is empty. pedirTexto does the whole round: it builds the dialog, runs it, reads the answer and
 * deletes it. The on_ slots need no connect call, because setupUi connects them by their names.
 */
#include "inputdialog.h"
#include "ui_inputdialog.h"

#include "frmrotogramafalado.h"
#include "interfaceusuario.h"

#include <QPointer>
#include <QRegularExpressionValidator>

namespace {

// The closing * lets an empty text match, so it is the state of the OK button that keeps an empty
// name out.
const char* const kPadraoNome = "(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)";

} // namespace

InputDialog::InputDialog(QWidget* parent, const QString& titulo, const QString& pergunta, int tamanhoMaximo,
                         const QString& inicial)
    : QDialog(parent), ui(new Ui::InputDialog)
{
    ui->setupUi(this);
    ui->lineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QLatin1String(kPadraoNome)), this));
    // The length limit also cuts an initial text that is longer.
    ui->lineEdit->setText(inicial);
    ui->lineEdit->setMaxLength(tamanhoMaximo);
    // Set here as well, because setting an empty text on an empty field emits no textChanged.
    ui->btnOk->setEnabled(!ui->lineEdit->text().isEmpty());
    ui->label->setTextFormat(Qt::PlainText);
    ui->label->setText(pergunta);
    setWindowTitle(titulo);
    const auto* rotograma = qobject_cast<const frmRotogramaFalado*>(parent);
    // The cast gives null for a missing parent or one of another class, and the box is then
    // hidden.
    ui->ckbComRegra->setVisible(rotograma && rotograma->adicionandoGrupo);
}

InputDialog::~InputDialog()
{
    delete ui;
}

QString InputDialog::pedirTexto(QWidget* parent, const QString& titulo, const QString& pergunta, int tamanhoMaximo,
                                const QString& inicial)
{
    QPointer<InputDialog> dialogo(new InputDialog(parent, titulo, pergunta, tamanhoMaximo, inicial));
    // Closing the window that asked closes the prompt as cancelled.
    if (auto* pai = qobject_cast<QDialog*>(parent))
        connect(pai, &QDialog::rejected, dialogo.data(), &QDialog::reject);
    const int resultado = InterfaceUsuario::executar(dialogo);
    // The dialog may be destroyed while it runs, for instance together with its parent; the
    // QPointer is then null and must not be used.
    if (!dialogo)
        return QString();
    QString texto = resultado == QDialog::Accepted ? dialogo->ui->lineEdit->text() : QString();
    const bool comRegra = dialogo->ui->ckbComRegra->isChecked();
    // The text and the tick are copied out first, as the widgets go with the dialog.
    delete dialogo.data();
    if (comRegra)
        texto += QChar(kMarcaRegra);
    return texto;
}

void InputDialog::on_btnOk_clicked()
{
    accept();
}

void InputDialog::on_btnCancel_clicked()
{
    reject();
}

void InputDialog::on_lineEdit_textChanged(const QString& texto)
{
    ui->btnOk->setEnabled(!texto.isEmpty());
}
