#ifndef FRMCONFIGURARICONEVEICULO_H
#define FRMCONFIGURARICONEVEICULO_H

#include "ui_dlgconfigurariconeveiculo.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QMap>

#include <cstdint>

class cliConf;

// Gives one of eleven icon colours to any set of the client's vehicles: the cache takes the
// colour at once (the table and the map redraw the icon), then the change goes to the server.
// Each change is followed on its own: its box comes once the central accepted all of it, and a
// part the central refused, that was not sent or that is unanswered when the session ends puts
// its vehicles' former colours back, with a notice.
class frmConfigurarIconeVeiculo : public QDialog, public Ui::dlgConfigurarIconeVeiculo
{
    Q_OBJECT
public:
    frmConfigurarIconeVeiculo(QWidget* parent, cliConf* conf);

    // The colours in the order the list offers them: text and code.
    struct corIcone
    {
        const char* texto;
        uint8_t codigo;
    };
    static const corIcone* tabelaCores(int* n);
    static QString imagemDaCor(uint8_t codigo);

public slots:
    int exec() override;
    void configurarCorIconeVeiculosOk(uint16_t ticket);
    // A refusal of one of this dialog's requests: its vehicles go back to their former colour.
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro);
    // The session ends (logout or a lost connection): a change still unanswered is not known to
    // have reached the central, and is undone like a refused one.
    void encerrarPendentes();

signals:
    void configurarCorIconeVeiculos(QObject* solicitante, uint8_t corIcone, QList<uint32_t> lstVeioid);

private slots:
    void on_tbtnFiltrar_clicked();
    void on_tbtnFiltroLimpar_clicked();
    void on_btnAlterarIcone_clicked();

private:
    // The colour a vehicle had before a change, and the change that had given it (0: none that is
    // still followed).
    struct corAnterior
    {
        uint8_t cor = 0;
        quint32 mudanca = 0;
    };
    // One click of "Alterar": its requests (ticket -> ids) still unanswered, the colours it
    // replaced, whether a request of it failed, and how many of its vehicles that failure really
    // put back (not those a later change had set since, which keep that change's colour).
    struct mudanca
    {
        QHash<quint16, QList<uint32_t>> pendentes;
        QHash<uint32_t, corAnterior> anteriores;
        int desfeitos = 0;
        bool falhou = false;
        bool concluida = false;
    };

    void carregarVeiculos();
    void reiniciar();
    // The request under 'ticket' did not change its vehicles at the central.
    void pedidoFalhou(quint32 numero, quint16 ticket);
    // Puts a vehicle back to the colour it had before change 'numero' and counts it (unless a later
    // change set it since, which then inherits that colour as its own former one).
    void desfazer(quint32 numero, uint32_t veioid);
    void desfazer(quint32 numero, const QList<uint32_t>& veiculos);
    // Tells the operator how the change ended once its last request is answered.
    void concluirSeRespondida(quint32 numero);
    void mostrarCor(uint32_t veioid, uint8_t cor);

    cliConf* conf;
    // The changes sent and not yet all answered, by number, and which of them last set each vehicle.
    QMap<quint32, mudanca> m_mudancas;
    QHash<uint32_t, quint32> m_ultimaMudanca;
    quint32 m_proximaMudanca = 1;
};

#endif // FRMCONFIGURARICONEVEICULO_H
