// frmSetarSenhaCoacao: the duress-password dialog of one vehicle.

#include "frmsetarsenhacoacao.h"

#include "interfaceusuario.h"

#include "ui_dlgsetarsenhacoacao.h"

#include <QRegularExpressionValidator>

// The dialog stores conf_ without owning it: the destructor deletes just the generated form.
frmSetarSenhaCoacao::frmSetarSenhaCoacao(QWidget* parent, cliConf* conf_)
    : QDialog(parent), ui(new Ui::dlgSetarSenhaCoacao), conf(conf_)
{
    // setupUi connects on_btnOk_clicked to its button by name, so renaming either one would
    // silently disconnect Ok; Cancel is connected by hand below.
    ui->setupUi(this);
    ui->ledtSenhaCoacao->clear();
    // Decimal digits only: the value is a number from 0 to 65535, which the caller checks.
    ui->ledtSenhaCoacao->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]+")), ui->ledtSenhaCoacao));
    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

frmSetarSenhaCoacao::~frmSetarSenhaCoacao()
{
    delete ui;
}

QString frmSetarSenhaCoacao::getSenha() const
{
    return ui->ledtSenhaCoacao->text();
}

void frmSetarSenhaCoacao::on_btnOk_clicked()
{
    // To the validator an empty edit is merely unfinished, so emptiness is tested here and the
    // dialog stays open.
    if (ui->ledtSenhaCoacao->text().isEmpty()) {
        InterfaceUsuario::informacao(this, windowTitle(), tr("Você deve informar uma senha de coação!"));
        return;
    }
    // Answering No keeps the dialog open with the typed digits still in the edit.
    if (InterfaceUsuario::perguntaSimNao(
            this, windowTitle(), tr("Deseja mesmo setar a senha de coação para o veículo placa %1?").arg(placa)))
        accept();
}
