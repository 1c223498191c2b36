/*
 * Declares the signals, the reply slot and the overrides through which the base register serves
 * this line. The signals carry the line's name, so a connection made for one line's register does
 * not receive another's requests. The base reaches them only through the overrides below.
 */
#ifndef FRMCADEVENTOPLONVATRA_H
#define FRMCADEVENTOPLONVATRA_H

#include "frmcadeventobase.h"

// The alert register of the Plonvatra line (family 8): the motorcycle line's lists without 500.
class frmCadEventoPlonvatra : public frmCadEventoBase
{
    Q_OBJECT
public:
    frmCadEventoPlonvatra(QWidget* parent, cliConf* conf);
    // Callable without a window, and needed that way by the constructor's initializer list.
    static const linhaCadEvento& descricao();

signals:
    void inserirEventoPlonvatra(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEventoPlonvatra(QObject* solicitante, uint32_t eveoid);
    void atualizarEventoPlonvatra(QObject* solicitante, uint32_t eveoid, QString evento, QString acao);
    void associarEventoVeiculosPlonvatra(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidadePlonvatra(QObject* solicitante);
    void getAssociacaoEventoVeiculoPlonvatra(QObject* solicitante);

public slots:
    void getAssociacaoEventoVeiculoPlonvatraOk(uint16_t nrTicket);

protected:
    void pedirAoAbrir() override;
    // Asks for events and associations together, so that both are renewed on each reload.
    void pedirListas() override;
    void emitirInserir(const QString& evento, const QString& acao) override;
    void emitirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao) override;
    void emitirExcluir(uint32_t eveoid) override;
    void emitirAssociar(uint32_t eveoid, const QList<uint32_t>& veiculos) override;
};

#endif // FRMCADEVENTOPLONVATRA_H
