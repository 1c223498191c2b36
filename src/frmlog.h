#ifndef FRMLOG_H
#define FRMLOG_H

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>

class QAction;
class cliConf;
class tcpClient;
namespace Ui {
class dlgLog;
}

// The server's log reports: a date-time range, the filters of the chosen log and a quantity, sent
// as one report request on a one-off connection; the server answers with an HTML report. Each
// entry of the "&Logs" menu carries its report code as the action's data.
class frmLog : public QDialog
{
    Q_OBJECT
public:
    // One log: its report code, title, the filter rows it shows and the values it sends between
    // the dates and the quantity ('v' vehicle, 'l' login, 'a' embedded action).
    struct codigoLog
    {
        quint32 codigo;
        const char* titulo;
        bool veiculo;
        bool acao;
        const char* valores;
    };
    static const codigoLog* descricao(quint32 codigo);

    frmLog(QWidget* parent, cliConf* conf);
    ~frmLog() override;

    Ui::dlgLog* form() const { return ui; }
    quint32 codigoRelatorio() const { return m_codigo; }
    // The request waiting for its connection (empty when none).
    QStringList valoresPendentes() const { return m_pendente.ativo ? m_pendente.valores : QStringList(); }

public slots:
    void mostrar(QAction* act);
    void reject() override;
    void getLoginsOk(uint16_t ticket);
    void getAcaoEmbarcadaKRX600Ok(uint16_t ticket);
    void reportOk(uint16_t ticket, tcpClient* tcpcTemp);

signals:
    void getLogins(QObject* solicitante);
    void getAcaoEmbarcadaKRX600(QObject* solicitante);
    void report(QObject* solicitante);

private slots:
    void on_btnOk_clicked();

private:
    struct pedido
    {
        bool ativo = false;
        quint32 codigo = 0; // the log the values belong to
        QString tipos;
        QStringList valores;
        quint8 tipo = 1;
    };
    bool minhaResposta(uint16_t ticket) const;

    Ui::dlgLog* ui;
    cliConf* conf;
    quint32 m_codigo = 0;
    pedido m_pendente;
};

#endif // FRMLOG_H
