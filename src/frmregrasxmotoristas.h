#ifndef FRMREGRASXMOTORISTAS_H
#define FRMREGRASXMOTORISTAS_H

#include "estruturas.h"

#include <QDialog>
#include <QList>

#include <cstdint>

class cliConf;
namespace Ui
{
class frmRegrasxMotoristas;
}

// The driver groups of the cache against the driving-time rules: a list only. Each group shows
// with an empty "Regra" drop-down; "Salvar" has no action and nothing reaches the server.
class frmRegrasxMotoristas : public QDialog
{
    Q_OBJECT
public:
    frmRegrasxMotoristas(QWidget* parent, cliConf* conf);
    ~frmRegrasxMotoristas() override;

signals:
    void getGrupoMotoristas(QObject* solicitante);
    void getRegrasTempoDirecao(QObject* solicitante);

public slots:
    void show();
    void getRegrasTempoDirecaoOk(uint16_t ticket, QList<stTempoDirecaoRegra>* regras);

private slots:
    void on_btnCancelar_clicked();

private:
    void preencherTabela();

    Ui::frmRegrasxMotoristas* ui;
    cliConf* conf;
    QList<stTempoDirecaoRegra> regras;
};

#endif // FRMREGRASXMOTORISTAS_H
