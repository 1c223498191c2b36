/*
 * Declares the requests and the reply slot that tie the shared alert register to the general
 * device line. The base decides when to ask, save, delete or associate and calls the protected
 * overrides; those emit the signals below, so nothing is sent unless the signals are connected.
 */
#ifndef FRMCADEVENTO_H
#define FRMCADEVENTO_H

#include "frmcadeventobase.h"

// The alert register of the general device line (family 1).
class frmCadEvento : public frmCadEventoBase
{
    Q_OBJECT
public:
    frmCadEvento(QWidget* parent, cliConf* conf);
    static const linhaCadEvento& descricao();

signals:
    void inserirEvento(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEvento(QObject* solicitante, uint32_t eveoid);
    void atualizarEvento(QObject* solicitante, uint32_t eveoid, QString evento, QString acao);
    // Carries the full list of vehicles the alert is to have, not just the changes.
    void associarEventoVeiculos(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getMensagensRB64(QObject* solicitante);
    void getAreas(QObject* solicitante);
    void getPontosReferencia(QObject* solicitante);
    void getEventosEntidade(QObject* solicitante);
    void getMensagensQLTR(QObject* solicitante);
    void getGrupoComando(QObject* solicitante, uint32_t grcooid);
    void getAcaoEmbarcada(QObject* solicitante);
    void getAssociacaoEventoVeiculo(QObject* solicitante);

public slots:
    // Passes the ticket to the base, which drops replies to other requests.
    void getAssociacaoEventoVeiculoOk(uint16_t nrTicket);

protected:
    void pedirAoAbrir() override;
    void pedirListas() override;
    void emitirInserir(const QString& evento, const QString& acao) override;
    void emitirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao) override;
    void emitirExcluir(uint32_t eveoid) override;
    void emitirAssociar(uint32_t eveoid, const QList<uint32_t>& veiculos) override;
};

#endif // FRMCADEVENTO_H
