#ifndef FRMROTINASAGENDADAS_H
#define FRMROTINASAGENDADAS_H

#include "estruturas.h"

#include <QDialog>
#include <QList>

#include <cstdint>

class QTableWidgetItem;
class cliConf;
namespace Ui
{
class frmRotinasAgendadas;
}

// The monthly jobs of the driving-time report that the server runs: lists them, and adds,
// changes and deletes them through the job editor.
class frmRotinasAgendadas : public QDialog
{
    Q_OBJECT
public:
    frmRotinasAgendadas(QWidget* parent, cliConf* conf);
    ~frmRotinasAgendadas() override;

    // The record a new job starts from (the edition letter has no field of its own).
    static stRotinaAgendada rotinaNova();

signals:
    void getGrupoMotoristas(QObject* solicitante);
    void getGruposFeriados(QObject* solicitante);
    void getRotinasAgendadasTD(QObject* solicitante);
    // The record is read during the emission: the connection must be direct.
    void inserirAtualizaRotinaAgendada(QObject* solicitante, int acao, stRotinaAgendada* rotina);
    // Ends a running job editor with this result.
    void killChild(int r);

public slots:
    void show();
    // The list is the parser's and valid only during the call.
    void getRotinasAgendadasTDok(uint16_t ticket, QList<stRotinaAgendada>* lista);
    void insereAtualizaRotinaAgendadaOK(uint16_t ticket);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_btnFechar_clicked();
    void on_twRotinas_itemDoubleClicked(QTableWidgetItem* item);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    // Runs the editor on the record; its result (1 when it was saved).
    int editar(stRotinaAgendada& rotina);
    // The job of the current row, copied; false when there is no current row.
    bool rotinaAtual(stRotinaAgendada* rotina) const;
    void preencherTabela();

    Ui::frmRotinasAgendadas* ui;
    cliConf* conf;
    QList<stRotinaAgendada> rotinas;
    // The name of the job just saved (no two jobs share one): chosen once a list shows it.
    QString m_nomeSalvo;
};

#endif // FRMROTINASAGENDADAS_H
