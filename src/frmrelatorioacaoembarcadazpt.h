#ifndef FRMRELATORIOACAOEMBARCADAZPT_H
#define FRMRELATORIOACAOEMBARCADAZPT_H

#include "ui_dlgRelatorioAcaoEmbarcadaZpt.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The ZPT embedded actions boarded on one vehicle and the status of its last boarding, as the
// server listed them; "&Ok" shows the server's description of the selected action.
class frmRelatorioAcaoEmbarcadaZpt : public QDialog
{
    Q_OBJECT
public:
    frmRelatorioAcaoEmbarcadaZpt(QWidget* parent, cliConf* conf);

    void setVeioid(uint32_t veioid) { this->veioid = veioid; }
    uint32_t getVeioid() const { return veioid; }
    // Rows of three texts: [unused, action id, shown text].
    void setAcoesEmbarcadas(const QList<QStringList>& acoes);
    void setStatusEmbarque(char status, const QString& data);
    Q_INVOKABLE void limpar();

signals:
    void getAcaoEmbarcadaAtualKRX600(QObject* solicitante, uint32_t veioid, uint32_t aemoid);

public slots:
    bool close();
    void getAcaoEmbarcadaAtualKRX600Ok(uint16_t ticket, QString html);

private slots:
    void on_btnOk_clicked();

private:
    void mostrarDescricao(const QString& html);

    Ui::dlgRelatorioAcaoEmbarcadaZpt ui;
    uint32_t veioid = 0;
    cliConf* m_conf;
};

#endif // FRMRELATORIOACAOEMBARCADAZPT_H
