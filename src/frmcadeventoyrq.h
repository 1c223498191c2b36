#ifndef FRMCADEVENTOYRQ_H
#define FRMCADEVENTOYRQ_H

#include "frmcadeventobase.h"

// The alert register of the YRQ trackers (family 4): at most three rows per side, and a wait box while
// an association is stored.
class frmCadEventoYrq : public frmCadEventoBase
{
    Q_OBJECT
public:
    frmCadEventoYrq(QWidget* parent, cliConf* conf);
    static const linhaCadEvento& descricao();

signals:
    void inserirEventoYrq(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEventoYrq(QObject* solicitante, uint32_t eveoid);
    void atualizarEventoYrq(QObject* solicitante, uint32_t eveoid, QString evento, QString acao);
    void associarEventoVeiculosYrq(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidadeYrq(QObject* solicitante);
    void getAssociacaoEventoVeiculoYrq(QObject* solicitante);

public slots:
    void getAssociacaoEventoVeiculoYrqOk(uint16_t nrTicket);
    // A socket error of either connection also ends the wait.
    void fecharJanelaAguardeYRQ();

protected:
    void pedirAoAbrir() override;
    void pedirListas() override;
    void emitirInserir(const QString& evento, const QString& acao) override;
    void emitirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao) override;
    void emitirExcluir(uint32_t eveoid) override;
    void emitirAssociar(uint32_t eveoid, const QList<uint32_t>& veiculos) override;
    void depoisDeAssociar() override;
    QStringList itensParaEditar(const QString& texto, bool acao) const override;
};

#endif // FRMCADEVENTOYRQ_H
