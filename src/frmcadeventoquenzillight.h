/*
 * Declares the line's signals and overrides around the common register, with one request beyond
 * the usual set, for the RB72 messages. That request belongs to opening alone; the events and
 * associations can be asked for again through pedirListas.
 */
#ifndef FRMCADEVENTOQUENZILLIGHT_H
#define FRMCADEVENTOQUENZILLIGHT_H

#include "frmcadeventobase.h"

// The alert register of the Quenzil Light line (family 9): fixed lists of allowed codes.
class frmCadEventoQuenzilLight : public frmCadEventoBase
{
    Q_OBJECT
public:
    frmCadEventoQuenzilLight(QWidget* parent, cliConf* conf);
    static const linhaCadEvento& descricao();

signals:
    void inserirEventoQuenzilLight(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEventoQuenzilLight(QObject* solicitante, uint32_t eveoid);
    void atualizarEventoQuenzilLight(QObject* solicitante, uint32_t eveoid, QString evento, QString acao);
    void associarEventoVeiculosQuenzilLight(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidadeQuenzilLight(QObject* solicitante);
    void getAssociacaoEventoVeiculoQuenzilLight(QObject* solicitante);
    // The argument sent here is the client object, while the other signals are emitted with the
    // window itself.
    void getMensagensRB72(QObject* solicitante);

public slots:
    void getAssociacaoEventoVeiculoQuenzilLightOk(uint16_t nrTicket);

protected:
    // Messages are requested before the lists, but replies come through signals, so their arrival
    // order is not fixed here.
    void pedirAoAbrir() override;
    void pedirListas() override;
    void emitirInserir(const QString& evento, const QString& acao) override;
    void emitirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao) override;
    void emitirExcluir(uint32_t eveoid) override;
    void emitirAssociar(uint32_t eveoid, const QList<uint32_t>& veiculos) override;
};

#endif // FRMCADEVENTOQUENZILLIGHT_H
