#ifndef FRMLISTAAUSENCIA_H
#define FRMLISTAAUSENCIA_H

#include "estruturas.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QMap>

#include <cstdint>

class QTableWidgetItem;
class cliConf;
namespace Ui
{
class frmListaAusencia;
}

// The absences of one driver in one interval, as the server returns them; adds, changes and
// deletes them through the absence editor and asks again after every use of it.
class frmListaAusencia : public QDialog
{
    Q_OBJECT
public:
    frmListaAusencia(QWidget* parent, int32_t idMotorista, QDate inicio, QDate fim, const QString& nomeMotorista,
                     cliConf* conf);
    ~frmListaAusencia() override;

signals:
    void getAusencias(QObject* solicitante, int32_t idmotorista, QDate dataini, QDate datafim);

public slots:
    void getAusenciaOk(uint16_t ticket, QList<stAusencia> lista);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_btnFechar_clicked();
    void on_lstAusencia_itemClicked(QTableWidgetItem* item);

private:
    void atualizar();
    // Runs the absence editor (deleted after its run), then asks for the list again.
    void editar(int32_t idAusencia, const QString& justificativa, int16_t modo, QDate inicio, QDate fim);
    // The record of the selected row, or false (and the box under 'titulo') when none is.
    bool selecionada(const QString& titulo, stAusencia* ausencia);

    Ui::frmListaAusencia* ui;
    cliConf* conf;
    int32_t idMotorista;
    QDate inicio;
    QDate fim;
    // Row number to the absence shown in that row.
    QMap<int, stAusencia> linhas;
    // The absence just added or changed, or the one chosen when the editor was cancelled: chosen
    // again once the list is read (none: 'salva' false).
    bool salva = false;
    stAusencia gravada;
};

#endif // FRMLISTAAUSENCIA_H
