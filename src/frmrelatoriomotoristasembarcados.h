#ifndef FRMRELATORIOMOTORISTASEMBARCADOS_H
#define FRMRELATORIOMOTORISTASEMBARCADOS_H

#include "ui_dlgrelatoriomotoristasembarcados.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The drivers boarded on one vehicle, who boarded each, and the state of the last boarding:
// a read-only report built afresh for every answer of the server.
class frmRelatorioMotoristasEmbarcados : public QDialog, public Ui::dlgRelatorioMotoristasEmbarcados
{
    Q_OBJECT

public:
    frmRelatorioMotoristasEmbarcados(QWidget* parent, cliConf* conf);

    // Fills the window (lists in step, one row per id) and shows it maximised.
    void carregarMotoristasEmbarcados(uint32_t veioid, QList<uint32_t> ids, QStringList nomes, QList<uint32_t> logins,
                                      QStringList clientes, QStringList gerenciadoras, char embStatus,
                                      QString embDtStatus);

private:
    cliConf* conf;
};

#endif // FRMRELATORIOMOTORISTASEMBARCADOS_H
