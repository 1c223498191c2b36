#ifndef FRMCADLAYOUTACAOEMBARCADAKRX600_H
#define FRMCADLAYOUTACAOEMBARCADAKRX600_H

#include "ui_dlgCadLayoutAcaoEmbarcadaKRX600.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QListWidget;
class cliConf;

// The layouts of ZPT embedded actions (KRX600 family): named sets of the actions kept in the
// action register. The operator moves actions in and out of a layout, saves and deletes it, and
// boards it onto a vehicle after the server told which drivers are boarded on it.
class frmCadLayoutAcaoEmbarcadaKRX600 : public QDialog
{
    Q_OBJECT
public:
    frmCadLayoutAcaoEmbarcadaKRX600(QWidget* parent, cliConf* conf);

    // Empties the controls (the opening and the logout call it).
    Q_INVOKABLE void limpar();

    // Read by the tests and the scenes.
    uint32_t layoutSelecionado() const { return laemoid; }
    bool aguardandoDetalhe() const { return m_aguardandoDetalhe; }

signals:
    void getAcaoEmbarcadaKRX600(QObject* solicitante);
    void getLayoutAcaoEmbarcadaKRX600(QObject* solicitante);
    void getLayoutAcaoEmbarcadaDetalheKRX600(QObject* solicitante, uint32_t laemoid);
    void insLayoutAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t laemoid, QString laemnome, QString aemoids);
    void excluirLayoutAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t laemoid);
    void getMotoristasEmbarcados(QObject* solicitante, uint32_t veioid);
    void embarcarLayoutAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t veioid, uint32_t laemoid);
    void desembarcarLayoutAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t veioid);

public slots:
    void show();
    void getAcaoEmbarcadaKRX600Ok(uint16_t ticket);
    void getLayoutAcaoEmbarcadaKRX600Ok(uint16_t ticket);
    void getLayoutAcaoEmbarcadaDetalheKRX600Ok(uint16_t ticket);
    void getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> lstMotoristasEmbarcadosIds,
                                   QStringList lstMotoristasEmbarcadosNomes,
                                   QList<uint32_t> lstMotoristasEmbarcadosLogins,
                                   QStringList lstMotoristasEmbarcadosCliente,
                                   QStringList lstMotoristasEmbarcadosGerenciadora, char embStatus,
                                   QString embDtStatus);

private slots:
    void on_lstwLayouts_currentRowChanged(int currentRow);
    void on_btnAdicionar_clicked();
    void on_btnExcluir_clicked();
    void on_btnSalvar_clicked();
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();
    void on_btnAdicionarAcao_clicked();
    void on_btnRemoverAcao_clicked();

private:
    void carregarLayouts();
    void carregarAcoes();
    void carregarAcoesEmbarcadas();
    void carregarVeiculos();
    // Moves the selected rows of 'origem' into 'destino' (which sorts them in).
    void moverSelecionadas(QListWidget* origem, QListWidget* destino);
    // The action ids of the layout as shown: each id followed by one blank.
    QString idsAcoesEmbarcadas() const;
    // The name asked for by "Novo layout", simplified; null when it was cancelled.
    QString pedirNomeNovo();

    // What a boarding was asked for: the vehicle and the layout chosen at the click.
    struct pedidoEmbarque
    {
        uint32_t veioid = 0;
        QString placa;
        uint32_t laemoid = 0;
        QString nome;
    };

    Ui::dlgCadLayoutAcaoEmbarcadaKRX600 ui;
    cliConf* m_conf;
    uint32_t laemoid = 0;
    // Between a row change and the detail of that row: the action lists are empty and the
    // editing and boarding buttons do nothing.
    bool m_aguardandoDetalhe = false;
    // Counts the reloads of the layout list: a row taken before a question is only renamed when
    // the list was not rebuilt meanwhile.
    quint32 m_geracaoLayouts = 0;
    // The layout just saved (its id, or a new one's name): chosen again whenever the list is
    // filled, until the list read after the save comes.
    uint32_t m_idSalvo = 0;
    QString m_nomeSalvo;
    pedidoEmbarque m_embarque;
};

#endif // FRMCADLAYOUTACAOEMBARCADAKRX600_H
