/*
 * Declares the register's usual signals and hooks, plus a two-step exchange for keypad layouts.
 * getLayoutPRV8 asks for the list, getLayoutPRV8Ok takes it, and getDetalhesLayoutPRV8 goes out
 * once for each id in it. The layouts and messages are asked for on opening and not by
 * pedirListas, so reloading the lists does not fetch them again.
 */
#ifndef FRMCADEVENTOMOVIRACAMINHONEIRO_H
#define FRMCADEVENTOMOVIRACAMINHONEIRO_H

#include "frmcadeventobase.h"

// The alert register of the Movira Dadevorizeri line (family 10): allowed codes, and the keypad-layout
// condition (673) over the PRV8 layouts.
class frmCadEventoMoviraDadevorizeri : public frmCadEventoBase
{
    Q_OBJECT
public:
    frmCadEventoMoviraDadevorizeri(QWidget* parent, cliConf* conf);
    static const linhaCadEvento& descricao();

signals:
    void inserirEventoMoviraDadevorizeri(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEventoMoviraDadevorizeri(QObject* solicitante, uint32_t eveoid);
    void atualizarEventoMoviraDadevorizeri(QObject* solicitante, uint32_t eveoid, QString evento, QString acao);
    void associarEventoVeiculosMoviraDadevorizeri(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidadeMoviraDadevorizeri(QObject* solicitante);
    void getAssociacaoEventoVeiculoMoviraDadevorizeri(QObject* solicitante);
    // Emitted with the client object as solicitante, not with the window.
    void getMensagensRB72(QObject* solicitante);
    void getLayoutPRV8(QObject* solicitante);
    // The name travels with the id, so a receiver gets both without keeping the earlier list.
    void getDetalhesLayoutPRV8(QObject* solicitante, uint32_t oid, QString nome);

public slots:
    void getAssociacaoEventoVeiculoMoviraDadevorizeriOk(uint16_t nrTicket);
    // The layout list of this register's own request: asks for each layout's keys.
    void getLayoutPRV8Ok(uint16_t ticket, QList<uint32_t> acemoids, QStringList acemnomes, QStringList acemlogins);

protected:
    // Runs pedirListas as its last step, so a caller need not ask for the lists separately.
    void pedirAoAbrir() override;
    void pedirListas() override;
    void emitirInserir(const QString& evento, const QString& acao) override;
    void emitirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao) override;
    void emitirExcluir(uint32_t eveoid) override;
    void emitirAssociar(uint32_t eveoid, const QList<uint32_t>& veiculos) override;
};

#endif // FRMCADEVENTOMOVIRACAMINHONEIRO_H
