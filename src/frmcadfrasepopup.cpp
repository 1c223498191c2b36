/*
 * Drives the phrase editor: both text fields are held to their limits while being typed, and
 * saving runs a list of checks before the dialog closes as accepted. The on_... slots are
 * connected by object name inside setupUi. The caller sets the fields before running the dialog
 * and reads them back through titulo(), frase() and status(). Saving also asks the parent, when it
 * is a frmCadFrase, whether the phrase is new and which titles exist.
 */
#include "frmcadfrasepopup.h"

#include "frmcadfrase.h"
#include "interfaceusuario.h"

#include "ui_dlgcadfrasepopup.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <functional>

namespace {

// Any other widget kind yields an empty string, whose size of 0 keeps it within every limit.
QString textoDe(const QWidget* campo)
{
    if (auto* l = qobject_cast<const QLineEdit*>(campo))
        return l->text();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(campo))
        return t->toPlainText();
    return QString();
}

void porTexto(QWidget* campo, const QString& texto)
{
    if (auto* l = qobject_cast<QLineEdit*>(campo)) {
        l->clear();
        l->setText(texto);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(campo)) {
        t->clear();
        t->setPlainText(texto);
        // setPlainText leaves the cursor at the start; typing has to go on at the end.
        t->moveCursor(QTextCursor::End);
    }
}

} // namespace

frmCadFrasePopUp::frmCadFrasePopUp(QWidget* parent, QStringList titulosPreDefinidos)
    : QDialog(parent), ui(new Ui::dlgCadFrasePopUp), m_titulosPreDefinidos(std::move(titulosPreDefinidos))
{
    ui->setupUi(this);
}

frmCadFrasePopUp::~frmCadFrasePopUp()
{
    delete ui;
}

void frmCadFrasePopUp::setTitulo(const QString& titulo)
{
    ui->ledtNome->setText(titulo);
}

QString frmCadFrasePopUp::titulo() const
{
    return ui->ledtNome->text();
}

void frmCadFrasePopUp::setFrase(const QString& frase)
{
    ui->ldtFrase->setPlainText(frase);
}

QString frmCadFrasePopUp::frase() const
{
    return ui->ldtFrase->toPlainText();
}

void frmCadFrasePopUp::setInativa(bool inativa)
{
    ui->chkInativo->setChecked(inativa);
}

QString frmCadFrasePopUp::status() const
{
    return ui->chkInativo->isChecked() ? QStringLiteral("I") : QStringLiteral("A");
}

// Rewriting the field fires textChanged, so this runs again from inside porTexto; the shorter text
// ends the recursion and corrects the counter. Pasting 25 characters into the title shows 25,
// opens the box, then clears (0) and writes back the first 20 (counter 20). Sizes are QString
// units, so a character outside the basic plane counts as two.
void frmCadFrasePopUp::limitarTamanho(QWidget* campo, QLabel* contador, int limite, const QString& mensagem)
{
    const QString texto = textoDe(campo);
    contador->setText(tr("%1 caracteres").arg(texto.size()));
    if (texto.size() <= limite)
        return;
    InterfaceUsuario::informacao(this, tr("Frase"), mensagem);
    porTexto(campo, texto.left(limite));
    campo->setFocus();
}

void frmCadFrasePopUp::on_ledtNome_textChanged()
{
    limitarTamanho(ui->ledtNome, ui->carTitulo, kMaxTitulo, tr("Tamanho máximo do titulo: 20 caracteres."));
}

void frmCadFrasePopUp::on_ldtFrase_textChanged()
{
    limitarTamanho(ui->ldtFrase, ui->carFrase, kMaxFrase, tr("Tamanho máximo da frase: 100 caracteres."));
}

void frmCadFrasePopUp::on_btnSalvar_clicked()
{
    m_titulo = ui->ledtNome->text();
    const auto* lista = qobject_cast<const frmCadFrase*>(parentWidget());
    // Without a frmCadFrase parent the phrase counts as new, and the two checks that need the list
    // are passed over.
    const bool nova = !lista || lista->novaFrase;

    // The checks in order; the first that fails shows its box and the dialog stays open.
    struct verificacao
    {
        // Held as a function so that each check runs when its turn comes: existeTitulo is not
        // asked about an empty title. The lambdas capture locals by reference, so the table must
        // not outlive this call.
        std::function<bool()> falha;
        InterfaceUsuario::Tipo tipo;
        QString titulo;
        QString texto;
    };
    const verificacao verificacoes[] = {
        {[&] { return m_titulo.isEmpty(); }, InterfaceUsuario::Tipo::Informacao, tr("Frase"),
         tr("Título da frase não pode estar em branco")},
        {[&] { return frase().isEmpty(); }, InterfaceUsuario::Tipo::Informacao, tr("Frase"),
         tr("Frase não pode estar em branco.")},
        {[&] { return !nova && lista && m_titulo != lista->tituloAnterior; }, InterfaceUsuario::Tipo::Informacao,
         tr("Frase"), tr("Título da frase não pode ser alterado")},
        {[&] { return nova && lista && lista->existeTitulo(m_titulo); }, InterfaceUsuario::Tipo::Informacao,
         tr("Frase"), tr("Título da frase já utilizado")},
        {[&] { return m_titulosPreDefinidos.contains(m_titulo); }, InterfaceUsuario::Tipo::Critico, tr("Erro"),
         tr("Existe um áudio pré-definido com o mesmo nome: \"%1\" !").arg(m_titulo)},
    };
    for (const verificacao& v : verificacoes) {
        if (!v.falha())
            continue;
        if (v.tipo == InterfaceUsuario::Tipo::Critico)
            InterfaceUsuario::critica(this, v.titulo, v.texto);
        else
            InterfaceUsuario::informacao(this, v.titulo, v.texto);
        return;
    }
    accept();
}

// An empty title closes without a question; otherwise a "no" keeps the dialog open with its text.
void frmCadFrasePopUp::on_btnCancelar_clicked()
{
    if (ui->ledtNome->text().isEmpty()) {
        reject();
        return;
    }
    if (InterfaceUsuario::perguntaSimNao(this, tr("Cancelar"),
                                         tr("Confirma o cancelamento ? (as alterações serão perdidas)")))
        reject();
}
