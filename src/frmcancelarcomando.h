#ifndef FRMCANCELARCOMANDO_H
#define FRMCANCELARCOMANDO_H

#include <QDialog>
#include <QList>
#include <QStringList>

class QPushButton;
class QTableWidget;
class cliConf;

// The commands sent to one vehicle that the server still holds, and the cancelling of one of
// them. It opens on every pending-commands reply, whoever asked.
class frmCancelarComando : public QDialog
{
    Q_OBJECT
public:
    frmCancelarComando(QWidget* parent, cliConf* conf);

    QTableWidget* tabela() const { return m_tabela; }
    QPushButton* btnCancelar() const { return m_btnCancelar; }
    QPushButton* btnFechar() const { return m_btnFechar; }
    uint32_t veiculo() const { return m_veioid; }

signals:
    void cancelarComando(QObject* solicitante, uint64_t comoid, uint32_t logoid, uint32_t veioid);

public slots:
    void btnCancelar_clicked();
    void getComandosPendentesOk(uint16_t ticketAtual, QList<uint64_t> lstComoids, QList<uint32_t> lstLogoids,
                                QStringList lstLogins, QStringList lstComandos, QStringList lstDtEnvio,
                                QStringList lstParametros);
    void cancelarComandoOk(uint16_t ticketAtual, uint64_t comoid);
    void limpar();

private:
    void montarCabecalho();
    void registrar(const char* funcao, const char* texto) const;

    cliConf* m_conf;
    QTableWidget* m_tabela;
    QPushButton* m_btnFechar;
    QPushButton* m_btnCancelar;
    QStringList m_cabecalho;
    uint32_t m_veioid = 0;
};

#endif // FRMCANCELARCOMANDO_H
