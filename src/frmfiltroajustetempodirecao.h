#ifndef FRMFILTROAJUSTETEMPODIRECAO_H
#define FRMFILTROAJUSTETEMPODIRECAO_H

#include <QDialog>

class cliConf;
namespace Ui
{
class frmFiltroAjusteTempoDirecao;
}

// Chooses a driver and a period of at most 31 calendar days, then opens the driver's
// time-clock maintenance for it; stays open for another driver or period.
class frmFiltroAjusteTempoDirecao : public QDialog
{
    Q_OBJECT
public:
    frmFiltroAjusteTempoDirecao(QWidget* parent, cliConf* conf);
    ~frmFiltroAjusteTempoDirecao() override;

    static constexpr int kMaximoDias = 31;

private slots:
    void on_btnOK_clicked();
    void on_btnFechar_clicked();

private:
    Ui::frmFiltroAjusteTempoDirecao* ui;
    cliConf* conf;
};

#endif // FRMFILTROAJUSTETEMPODIRECAO_H
