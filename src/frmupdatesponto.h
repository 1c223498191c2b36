#ifndef FRMUPDATESPONTO_H
#define FRMUPDATESPONTO_H

#include "estruturas.h"

#include <QDateTime>
#include <QDialog>
#include <QList>

#include <cstdint>

class QComboBox;
class cliConf;
namespace Ui
{
class frmUpdatesPonto;
}

// One adjustment macro of a driver's time clock: inserts (mode 1), updates (2) or deletes (3)
// it. Sends one request and closes; the maintenance window then asks for its lists again.
class frmUpdatesPonto : public QDialog
{
    Q_OBJECT
public:
    frmUpdatesPonto(QWidget* parent, int modo, int motorista, cliConf* conf, QDateTime dataHora, int idMacro, int origem,
                    const QString& tipo, int veiculo, QDateTime inicioBusca, QDateTime fimBusca);
    ~frmUpdatesPonto() override;

signals:
    void getTiposTempoDirecao(QObject* solicitante);
    void carregarJustificativas(QObject* solicitante);
    void insereMacroAjuste(QObject* solicitante, QDateTime data_macro, int32_t motorista, int32_t veiculo,
                           int32_t tipo_tempo_direcao, int32_t justificativa);
    void atualizaMacroAjuste(QObject* solicitante, int32_t origem, int32_t idMacro, QDateTime data_macro,
                             int32_t motorista, int32_t veiculo, int32_t tipo_tempo_direcao, int32_t justificativa);
    void excluirMacroAjuste(QObject* solicitante, int32_t origem, int32_t idMacro, int32_t justificativa);

public slots:
    void getTiposTempoDirecaoOk(uint16_t ticket);
    void getJustificativaTempoDirecaoOk(uint16_t ticket, QList<stJustificativa> lista);

private slots:
    void on_btnSalvar_clicked();
    void on_btnCancelar_clicked();

private:
    // An update chooses the macro's own type once both lists are in, whatever their order.
    void preSelecionarTipo();
    // False (with the box and the focus) when the combo shows no record.
    bool exigir(QComboBox* combo, const QString& texto);

    Ui::frmUpdatesPonto* ui;
    cliConf* conf;
    int modo;
    int32_t motorista;
    int32_t idMacro;
    int32_t origem;
    int32_t veiculo;
    QString tipo;
    QDateTime inicioBusca;
    QDateTime fimBusca;
    bool tiposChegaram = false;
    bool justificativasChegaram = false;
    bool tipoPreSelecionado = false;
};

#endif // FRMUPDATESPONTO_H
