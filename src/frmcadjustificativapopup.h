#ifndef FRMCADJUSTIFICATIVAPOPUP_H
#define FRMCADJUSTIFICATIVAPOPUP_H

#include <QDialog>
#include <QString>

namespace Ui
{
class frmCadJustificativaPopUp;
}

// The name of a new or renamed justification: letters and digits in words joined by single
// blanks or underscores, not already used by another listed justification.
class frmCadJustificativaPopUp : public QDialog
{
    Q_OBJECT
public:
    explicit frmCadJustificativaPopUp(QWidget* parent);
    ~frmCadJustificativaPopUp() override;

    // The name the justification has: saved unchanged, it is not taken for another's.
    void setNome(const QString& nome);
    QString getNome() const;

    // The pattern, in QRegExp syntax ("{,1}": at most once).
    static const char* padraoNome();

private slots:
    void on_btnSalvar_clicked();
    void on_btnCancelar_clicked();

private:
    Ui::frmCadJustificativaPopUp* ui;
    QString padrao;
    QString m_nomeAtual;
};

#endif // FRMCADJUSTIFICATIVAPOPUP_H
