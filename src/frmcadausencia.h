#ifndef FRMCADAUSENCIA_H
#define FRMCADAUSENCIA_H

#include "estruturas.h"

#include <QDate>
#include <QDialog>
#include <QList>

#include <cstdint>

class cliConf;
namespace Ui
{
class frmCadAusencia;
}

// Adds (mode 1), changes (2) or deletes (3) one absence of one driver: its justification and
// its first and last day. Sends one save request and closes; the caller refreshes its list.
class frmCadAusencia : public QDialog
{
    Q_OBJECT
public:
    frmCadAusencia(QWidget* parent, cliConf* conf, int32_t idAusencia, const QString& justificativa, int16_t modo,
                   int64_t idMotorista, QDate inicio, QDate fim);
    ~frmCadAusencia() override;
    // What the OK sent, once accepted: the absence's id (0 for a new one), justification and days.
    stAusencia gravada() const;

signals:
    void getJustificativasAusencia(QObject* req);
    void salvarEditarExcluirAusencia(QObject* solicitante, int32_t idAusencia, int32_t idMotorista,
                                     int32_t justAusencia, int32_t tipo, QDate dtInicial, QDate dtFinal);

public slots:
    void getJustificativasAusenciaOk(uint16_t ticket, QList<stJustificativa> lista);
    // True when the entries may be sent; otherwise tells the first fault and moves the focus to it.
    bool validarDados();

private slots:
    void on_btnOK_clicked();
    void on_btnFechar_clicked();

private:
    Ui::frmCadAusencia* ui;
    cliConf* conf;
    int32_t idAusencia;
    QString justificativa;
    int16_t modo;
    int32_t idMotorista;
    // Read from the form at OK.
    int32_t idJustificativa = 0;
    QDate dtInicial;
    QDate dtFinal;
};

#endif // FRMCADAUSENCIA_H
