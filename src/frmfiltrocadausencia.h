#ifndef FRMFILTROCADAUSENCIA_H
#define FRMFILTROCADAUSENCIA_H

#include <QDialog>

class cliConf;
namespace Ui
{
class frmFiltroCadAusencia;
}

// Chooses a driver and an interval of at most 31 days, then opens the list of that driver's
// absences in it; stays open for another driver or interval.
class frmFiltroCadAusencia : public QDialog
{
    Q_OBJECT
public:
    frmFiltroCadAusencia(QWidget* parent, cliConf* conf);
    ~frmFiltroCadAusencia() override;

    // The longest interval, counted in calendar days.
    static constexpr int kMaximoDias = 31;

private slots:
    void on_btnOK_clicked();
    void on_btnCancelar_clicked();

private:
    Ui::frmFiltroCadAusencia* ui;
    cliConf* conf;
};

#endif // FRMFILTROCADAUSENCIA_H
