#ifndef FRMEMBARQUEMULTIPLOSMOTORISTAS_H
#define FRMEMBARQUEMULTIPLOSMOTORISTAS_H

#include "dadoscliente.h"
#include "dadosveiculo.h"
#include "embarqueaguarde.h"
#include "sessaologin.h"

#include <QDate>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QStringList>
#include <QTimer>

class QTableWidget;
class cliConf;

namespace Ui
{
class frmEmbarqueMultiplosMotoristas;
}

// Boards drivers onto the units of many vehicles at once, replaces or removes them, and leads to
// the report of the drivers a vehicle holds. Every vehicle ends in one command: 180 with the whole
// list of drivers it is to hold, or 181 that removes them all; adding and removing chosen drivers
// first ask (222) what the vehicle holds.
class frmEmbarqueMultiplosMotoristas : public QDialog
{
    Q_OBJECT
public:
    frmEmbarqueMultiplosMotoristas(QWidget* parent, cliConf* conf);
    ~frmEmbarqueMultiplosMotoristas() override;

    // The values of the driver filters; an empty text or index 0 is a filter that is off.
    struct filtrosMotorista
    {
        QString nome;
        QString carteira;
        int tempoContratacao = 0; // index of the hiring-time combo
        QString tipo;
        QString filial;
    };
    // The rows that pass every filter, in order, as of the day 'hoje'.
    static QList<QStringList> aplicarFiltros(const QList<QStringList>& linhas, const filtrosMotorista& filtros,
                                             const QDate& hoje);
    // Whether a boarding of these vehicles and drivers of this kind was the last one sent.
    bool embarqueRepetido(QList<uint32_t> veiculos, QList<uint32_t> motoristas, int tipo) const;
    // How long the driver list is awaited before the wait box gives up (ms).
    void setPrazoLista(int ms) { m_prazoLista.setInterval(ms); }
    bool aguardandoLista() const { return m_aguarde.aberta(); }

    // A text the server sent with an acceptance: appended to the result label unless already there.
    Q_INVOKABLE void adicionarMensagem(const QString& mensagem);

signals:
    void getMotoristas(QObject* solicitante);
    void getMotoristasEmbarcados(QObject* solicitante, uint32_t veioid);
    void associarMotoristasVeiculo(QObject* solicitante, uint32_t veioid, QList<uint32_t> lstIds);
    void desassociarMotoristasVeiculo(QObject* solicitante, uint32_t veioid);
    void recuperaRelatorioMotoristasEmbarcados(uint32_t veioid);

public slots:
    void show();
    void limpar();
    void getMotoristasOk(uint16_t nrTicket, QList<QStringList> infoMotoristas);
    void getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> lstMotoristasEmbarcadosIds,
                                   QStringList lstMotoristasEmbarcadosNomes,
                                   QList<uint32_t> lstMotoristasEmbarcadosLogins,
                                   QStringList lstMotoristasEmbarcadosCliente,
                                   QStringList lstMotoristasEmbarcadosGerenciadora, char embStatus,
                                   QString embDtStatus);
    void comandoAceitoEmbarqueMotoristaMultiplo(uint16_t nrComando, uint16_t nrTicket, uint32_t tipo);
    // A refusal or an unsent request of this window's driver list releases the wait box; an
    // unsent boarding is told to the operator.
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro);
    void comandoNaoEnviado(QObject* solicitante, uint16_t nrComando, QString motivo);
    void conexaoPerdida();

private slots:
    void on_cbCliente_activated(int index);
    void on_btnPesquisar_clicked();
    void on_tbwMotoristas_clicked(const QModelIndex& index);
    void on_cbPlaca_activated(int index);
    void on_btnLimpar_clicked();
    void on_btnEmbarcarAdicionando_clicked();
    void on_btnEmbarcarSubistituindo_clicked();
    void on_btnDesembarcarMotoristaSel_clicked();
    void on_btnDesembarcarTodos_clicked();
    void on_frmEmbarqueMultiplosMotoristas_finished(int result);
    void prazoListaEsgotado();

private:
    // What a 222 reply completes: the drivers to add to, or to remove from, what the vehicle holds.
    struct operacaoEmbarque
    {
        enum Tipo { ADICIONAR, REMOVER } tipo;
        QList<uint32_t> motoristas;
    };

    filtrosMotorista filtrosAtuais() const;
    QList<QStringList> filtrarMotoristasCliente(uint32_t clioid) const;
    QList<dadosVeiculo> veiculosCliente(uint32_t clioid) const;
    void preencherMotoristas(const QList<QStringList>& linhas);
    void preencherVeiculos(const QList<dadosVeiculo>& lista);
    void preencherPlacas(const QList<dadosVeiculo>& lista);
    void escolherCliente(uint32_t clioid);
    uint32_t clienteEscolhido() const;
    QList<uint32_t> idsSelecionados(QTableWidget* tabela) const;
    bool lerSelecao(QList<uint32_t>& veiculos, QList<uint32_t>* motoristas, const QString& textoVazio,
                    const QString& pergunta);
    void pedirEmbarcados(const QList<uint32_t>& veiculos, operacaoEmbarque::Tipo tipo,
                         const QList<uint32_t>& motoristas);
    void limparMarcacoes();
    void fecharAguarde();
    // The report button of a vehicle row (its "veioid" property) was clicked.
    void on_btn_relatorio_clicked(const QObject* botao);

    Ui::frmEmbarqueMultiplosMotoristas* ui;
    cliConf* conf;
    QList<QStringList> motoristas;
    QList<dadosCliente> clientes;
    QList<dadosVeiculo> veiculos;
    QList<uint32_t> ultimosVeiculos;
    QList<uint32_t> ultimosMotoristas;
    int32_t ultimoTipoEmbarque = 999;
    // The 222 requests still awaited, by ticket, each with the operation of the command that sent it;
    // those of an ended session are forgotten with it (their replies never come).
    estadoDaSessao<QHash<quint16, operacaoEmbarque>> m_operacoes;
    EmbarqueAguarde m_aguarde;
    QTimer m_prazoLista;
};

#endif // FRMEMBARQUEMULTIPLOSMOTORISTAS_H
