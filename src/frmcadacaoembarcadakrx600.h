#ifndef FRMCADACAOEMBARCADAKRX600_H
#define FRMCADACAOEMBARCADAKRX600_H

#include "ui_dlgcadacaoembarcadakrx600.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class cliConf;
class frmCadAcaoEmbarcadaDetalheKRX600;

// The list of KRX600 embedded actions: opening it refreshes the cached data the editor reads,
// a row's detail is fetched when it becomes current, the editor adds and changes actions and
// rows are deleted after a question.
class frmCadAcaoEmbarcadaKRX600 : public QDialog
{
    Q_OBJECT

public:
    frmCadAcaoEmbarcadaKRX600(QWidget* parent, cliConf* conf, frmCadAcaoEmbarcadaDetalheKRX600* editor);
    ~frmCadAcaoEmbarcadaKRX600() override;

    uint32_t acaoAtual() const { return m_aemoid; }

public slots:
    void limpar();
    void show();
    void insAcaoEmbarcadaKRX600Ok(uint16_t ticket, uint32_t aemoid);
    void getAcaoEmbarcadaKRX600Ok(uint16_t ticket);
    void getAcaoEmbarcadaDetalheKRX600Ok(uint16_t ticket);
    void getMotoristasOk(uint16_t nrTicket, QList<QStringList> infoMotoristas);
    void getAreasZptOk(uint16_t ticket);
    void getLayoutsGrupoPontoOk(uint16_t nrTicket, QStringList stlNomes, QList<uint32_t> lstIds);
    void getLayoutRb72Ok(uint16_t nrTicket);
    void getMacroRb72Ok(uint16_t nrTicket);

signals:
    void getAcaoEmbarcadaKRX600(QObject* solicitante);
    void getAcaoEmbarcadaDetalheKRX600(QObject* solicitante, uint32_t aemoid);
    void insAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t aemoid, QString aemnome, uint16_t aemtempo,
                                QString aemcondicao, QString aemacao);
    void excluirAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t aemoid);
    void getMotoristas(QObject* solicitante);
    void getAreasZpt(QObject* solicitante);
    void getPontosReferencia(QObject* solicitante);
    void getLayoutsGrupoPonto(QObject* solicitante);
    void getLayoutRb72(QObject* solicitante);
    void getMacroRb72(QObject* solicitante);
    void getMensagemAudioZpt(QObject* solicitante);

private slots:
    void on_lstwAcoes_currentRowChanged(int currentRow);
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_close();

private:
    bool minha(uint16_t ticket, quint32 codigo) const;
    // Runs the editor for this action; on a save, sends the result under 'aemoid'.
    void editar(uint32_t aemoid, const QString& aemnome, bool editando);

    Ui::dlgCadAcaoEmbarcadaKRX600 ui;
    cliConf* m_conf;
    uint32_t m_aemoid = 0;
    // The action whose save was sent: made current when the list comes back after it (a new one
    // by the id the reply gives, else by its name).
    bool m_salvaPendente = false;
    uint32_t m_salva = 0;
    QString m_nomeSalvo;
    frmCadAcaoEmbarcadaDetalheKRX600* m_editor;
};

#endif // FRMCADACAOEMBARCADAKRX600_H
