/*
 * Declares the line-specific edge of a register whose work is in the base class. The protected
 * overrides take plain ids, texts and lists, and the signals carry them on with the requesting
 * object in front. The reply about associations enters through the public slot.
 */
#ifndef FRMCADEVENTOMOTOS_H
#define FRMCADEVENTOMOTOS_H

#include "frmcadeventobase.h"

// The alert register of the motorcycle line (family 7).
class frmCadEventoMotos : public frmCadEventoBase
{
    Q_OBJECT
public:
    frmCadEventoMotos(QWidget* parent, cliConf* conf);
    // Static, because the constructor passes its result to the base before this object's own part
    // exists.
    static const linhaCadEvento& descricao();

signals:
    void inserirEventoMotos(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEventoMotos(QObject* solicitante, uint32_t eveoid);
    void atualizarEventoMotos(QObject* solicitante, uint32_t eveoid, QString evento, QString acao);
    void associarEventoVeiculosMotos(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidadeMotos(QObject* solicitante);
    void getAssociacaoEventoVeiculoMotos(QObject* solicitante);

public slots:
    void getAssociacaoEventoVeiculoMotosOk(uint16_t nrTicket);

protected:
    void pedirAoAbrir() override;
    void pedirListas() override;
    void emitirInserir(const QString& evento, const QString& acao) override;
    void emitirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao) override;
    void emitirExcluir(uint32_t eveoid) override;
    void emitirAssociar(uint32_t eveoid, const QList<uint32_t>& veiculos) override;
};

#endif // FRMCADEVENTOMOTOS_H
