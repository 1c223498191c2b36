#ifndef FRMASSOCIARMOTORISTASGRUPOS_H
#define FRMASSOCIARMOTORISTASGRUPOS_H

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>

class QComboBox;
class QListWidget;
class cliConf;

namespace Ui
{
class frmassociarmotoristasgrupos;
}

// Moves drivers from one driver group to another: each pane shows the drivers of the group chosen
// above it; ">>" and "<<" send one request per selected driver, and a driver changes pane only when
// the server confirms its move.
class frmassociarmotoristasgrupos : public QDialog
{
    Q_OBJECT
public:
    frmassociarmotoristasgrupos(QWidget* parent, cliConf* conf);
    ~frmassociarmotoristasgrupos() override;

    // Whether "<<" (first) and ">>" (second) may move, from the group data chosen on the left
    // and on the right ("-1": every driver).
    static QPair<bool, bool> estadoBotoes(const QString& esquerda, const QString& direita);
    // A group's name as the selectors show it: the part after the last " - ".
    static QString nomeCurto(const QString& nome);

signals:
    void getGrupoMotoristas(QObject* solicitante);
    void getListaMotoristas(QObject* solicitante);
    void getDadosMotoristas(QObject* solicitante);
    void setGrupoMotorista(QObject* solicitante, uint32_t motooid, uint32_t idGrupoOLD, uint32_t idGrupoNEW);

public slots:
    int exec() override;
    void limpar();
    void getListaMotoristasOk(QList<QStringList> lstMotoristas, uint16_t nrTicket);
    void getDadosMotoristasOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void setGrupoMotoristaOk(uint16_t nrTicket, uint32_t motoid, uint32_t mogroid);

private slots:
    void on_pushButton_2_clicked();
    void on_pushButton_clicked();
    void on_comboBox_currentIndexChanged(int index);
    void on_comboBox_3_currentIndexChanged(int index);

private:
    void atualizarBotoes();
    void filtrar(QComboBox* grupo, QListWidget* lista);
    void mover(QListWidget* origem, QComboBox* destino);

    Ui::frmassociarmotoristasgrupos* ui;
    QList<QStringList> motoristas;
    // [driver id, group id] per driver; a confirmed move rewrites the first row of its driver.
    QList<QStringList> grupos;
    // Per driver id: the first membership row (by number, where moves are written) and the last
    // one (by text, the one the pane filters end up following).
    QHash<uint32_t, int> m_primeiraLinha;
    QHash<QString, int> m_ultimaLinha;
    cliConf* conf;
};

#endif // FRMASSOCIARMOTORISTASGRUPOS_H
