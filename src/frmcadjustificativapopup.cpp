/*
 * Asks for one justification name and closes with accept only after three checks in this order:
 * not empty, matching the whole pattern, not held by another row of the parent's list. The caller
 * gives the current name through setNome, runs the dialog and reads getNome; nothing is saved
 * here.
 */
#include "frmcadjustificativapopup.h"
#include "ui_frmcadjustificativapopup.h"

#include "frmcadjustificativatempodirecao.h"
#include "interfaceusuario.h"

#include <QRegExp>
#include <QRegExpValidator>

frmCadJustificativaPopUp::frmCadJustificativaPopUp(QWidget* parent)
    : QDialog(parent), ui(new Ui::frmCadJustificativaPopUp), padrao(QString::fromLatin1(padraoNome()))
{
    ui->setupUi(this);
    // QRegExp, not QRegularExpression: the latter reads "{,1}" literally.
    ui->ledtNome->setValidator(new QRegExpValidator(QRegExp(padrao, Qt::CaseSensitive), this));
}

frmCadJustificativaPopUp::~frmCadJustificativaPopUp()
{
    delete ui;
}

const char* frmCadJustificativaPopUp::padraoNome()
{
    return "^[a-zA-Z0-9]{1,}([ _]{,1}[a-zA-Z0-9]{1,})*$";
}

void frmCadJustificativaPopUp::setNome(const QString& nome)
{
    m_nomeAtual = nome;
    ui->ledtNome->setText(nome);
}

QString frmCadJustificativaPopUp::getNome() const
{
    return ui->ledtNome->text();
}

void frmCadJustificativaPopUp::on_btnSalvar_clicked()
{
    const QString titulo = tr("Justificativa");
    QString nome = ui->ledtNome->text();
    if (nome.isEmpty()) {
        InterfaceUsuario::informacao(this, titulo, tr("Nome da justificativa não pode ser vazio"));
        return;
    }
    // The line edit's validator also lets unfinished text stand, such as "abc_", which a further
    // letter would complete. Only Acceptable passes here.
    QRegExpValidator validador(QRegExp(padrao, Qt::CaseSensitive));
    int posicao = 0;
    if (validador.validate(nome, posicao) != QValidator::Acceptable) {
        InterfaceUsuario::informacao(this, titulo, tr("Nome inválido"));
        return;
    }
    // Under a parent of another type the cast gives null and the check for a used name is skipped.
    auto* lista = qobject_cast<FrmCadJustificativaTempoDirecao*>(parentWidget());
    // The justification's own name is in the list too: only another's is taken.
    if (lista && nome != m_nomeAtual && lista->existeJustificativa(nome)) {
        InterfaceUsuario::informacao(this, titulo, tr("Nome da justificativa já utilizado"));
        return;
    }
    accept();
}

void frmCadJustificativaPopUp::on_btnCancelar_clicked()
{
    reject();
}
