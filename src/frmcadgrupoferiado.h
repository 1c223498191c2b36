#ifndef FRMCADGRUPOFERIADO_H
#define FRMCADGRUPOFERIADO_H

#include "estruturas.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QModelIndex>

#include <cstdint>

class cliConf;
namespace Ui
{
class frmCadGrupoFeriado;
}

// The client company's holiday tables, read from the cache after the server's holiday reply:
// lists them by name and adds, edits and deletes them through the holiday table editor.
class frmCadGrupoFeriado : public QDialog
{
    Q_OBJECT
public:
    frmCadGrupoFeriado(QWidget* parent, cliConf* conf);
    ~frmCadGrupoFeriado() override;

signals:
    void getGruposFeriados(QObject* solicitante);
    void getFeriados(QObject* solicitante);
    // acao 1 add, 2 change, 3 delete. The list is read during the emission (null: no holiday):
    // the connection must be direct.
    void insereAtualizaGrupoFeriado(QObject* solicitante, int acao, int id, QString nome, QList<stFeriado>* feriados);
    // Ends a running editor with this result.
    void closeChild(int r);

public slots:
    void show();
    void getFeriadosOK(uint16_t ticket);
    void insereAtualizaGrupoFeriadoOK(uint16_t nrTicket);
    // A request of this window that could not go (a table too large for one message).
    void comandoNaoEnviado(QObject* solicitante, uint16_t comando, QString motivo);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_btnFechar_clicked();
    void on_twGrupos_doubleClicked(const QModelIndex& indice);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    // Adding and editing: runs the editor and sends what it saved.
    void editar(bool edicao);

    Ui::frmCadGrupoFeriado* ui;
    cliConf* conf;
    // The tables as last read from the cache: id to name.
    QMap<int, QString> grupos;
    // The table just saved (its id, 0 for a new one, and its name): chosen once a list shows it.
    quint32 m_idSalvo = 0;
    QString m_nomeSalvo;
};

#endif // FRMCADGRUPOFERIADO_H
