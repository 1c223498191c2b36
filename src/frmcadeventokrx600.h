#ifndef FRMCADEVENTOKRX600_H
#define FRMCADEVENTOKRX600_H

#include "frmcadeventobase.h"

// The alert register of the KRX600 on-board computers (family 2; the cache lists family 6 with
// it). Its rows are the ZPT rows; it clears only its own families' vehicle links, asks again for
// every list it offers after a save, a delete or a cancel, and waits in a box for the association
// list after "A&tualizar".
class frmCadEventoKRX600 : public frmCadEventoBase
{
    Q_OBJECT
public:
    frmCadEventoKRX600(QWidget* parent, cliConf* conf);
    static const linhaCadEvento& descricao();

signals:
    void inserirEventoKRX600(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEventoKRX600(QObject* solicitante, uint32_t eveoid);
    void atualizarEventoKRX600(QObject* solicitante, uint32_t eveoid, QString evento, QString acao);
    void associarEventoVeiculosKRX600(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getMensagensRB72(QObject* solicitante);
    void getAreasKRX600(QObject* solicitante);
    void getPontosReferenciaKRX600(QObject* solicitante);
    void getEventosEntidadeKRX600(QObject* solicitante);
    void getGrupoComandoKRX600(QObject* solicitante, uint32_t grcooid);
    void getLayoutAcaoEmbarcadaKRX600(QObject* solicitante);
    void getAssociacaoEventoVeiculoKRX600(QObject* solicitante);
    void getPontosReferenciaEmbarcadosZpt(QObject* solicitante);

public slots:
    void getAssociacaoEventoVeiculoKRX600Ok(uint16_t nrTicket);
    // A socket error of either connection also ends the wait.
    void fecharJanelaAguardeZPT();

protected:
    void pedirAoAbrir() override;
    void pedirListas() override;
    void emitirInserir(const QString& evento, const QString& acao) override;
    void emitirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao) override;
    void emitirExcluir(uint32_t eveoid) override;
    void emitirAssociar(uint32_t eveoid, const QList<uint32_t>& veiculos) override;
    void depoisDeAssociar() override;
    void depoisDeSalvar() override;
    void depoisDeExcluir() override;
    bool acoesValidas(const QList<sFrameEventoItemAbstract*>& acoes) override;
    void condicaoAdicionada(sFrameEventoItemAbstract* linha) override;
    void condicaoVazia(sFrameEventoItemAbstract* linha) override;
    void condicaoRemovida() override;
    sFrameEventoItemAbstract* novaLinha(QWidget* pai, int tipo) override;
    textoAlerta::forma formaAcao() const override { return textoAlerta::forma::acaoZpt; }
    QStringList itensParaEditar(const QString& texto, bool acao) const override;

private:
    void abrirJanelaAguarde();
    // The vehicle links of the line's own families only: another line's register keeps its own.
    void limparVinculos();
    // The seven lists a delete, a cancel or an association asks for again.
    void pedirSete();
};

#endif // FRMCADEVENTOKRX600_H
