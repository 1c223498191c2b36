#ifndef FRMSETARSENHACOACAO_H
#define FRMSETARSENHACOACAO_H

#include <QDialog>
#include <QString>

class cliConf;

namespace Ui {
class dlgSetarSenhaCoacao;
}

// The dialog in which the operator types a vehicle's duress password: up to five decimal
// digits, masked. "Ok" refuses an empty password and asks for confirmation before it accepts;
// the caller checks the 65535 limit and sends it. The password lives only in the edit.
class frmSetarSenhaCoacao : public QDialog
{
    Q_OBJECT

public:
    frmSetarSenhaCoacao(QWidget* parent, cliConf* conf);
    ~frmSetarSenhaCoacao() override;

    // The plate named in the confirmation question.
    void setPlaca(const QString& placa) { this->placa = placa; }
    QString getSenha() const;

private slots:
    void on_btnOk_clicked();

private:
    Ui::dlgSetarSenhaCoacao* ui;
    cliConf* conf;
    QString placa;
};

#endif // FRMSETARSENHACOACAO_H
