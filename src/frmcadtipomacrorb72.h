#ifndef FRMCADTIPOMACRORB72_H
#define FRMCADTIPOMACRORB72_H

#include <QDialog>

#include <cstdint>

class QListWidgetItem;
class cliConf;
namespace Ui
{
class frmCadTipoMacroRb72;
}

// The driving-time type of each RB72 macro: lists the macros of the cache with the name of
// their sequence, shows the chosen macro's type and sends a new one for it.
class frmCadTipoMacroRb72 : public QDialog
{
    Q_OBJECT
public:
    frmCadTipoMacroRb72(QWidget* parent, cliConf* conf);
    ~frmCadTipoMacroRb72() override;

signals:
    void getMacroRb72(QObject* solicitante);
    void getTiposTempoDirecao(QObject* solicitante);
    void getSequenciaMacroRb72(QObject* solicitante);
    void setTipoTempoDirecaoMacroRb72(QObject* solicitante, int macroId, int tipo);

public slots:
    void show();
    void getMacroRb72Ok(uint16_t ticket);
    void getTiposTempoDirecaoOk(uint16_t ticket);

private slots:
    void on_btnFechar_2_clicked();
    void setTipoItemAtual(QListWidgetItem* item);
    void on_btnSalvar_clicked();
    void comandoAceito(uint16_t nrComando, uint16_t nrTicket);
    void on_lstwLista_2_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);

private:
    Ui::frmCadTipoMacroRb72* ui;
    cliConf* conf;
    // The row made current when the next macro list arrives.
    qint32 linhaAtual;
};

#endif // FRMCADTIPOMACRORB72_H
