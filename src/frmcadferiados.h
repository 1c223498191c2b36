#ifndef FRMCADFERIADOS_H
#define FRMCADFERIADOS_H

#include "estruturas.h"

#include <QDialog>
#include <QList>
#include <QString>

class QTableWidgetItem;
class cliConf;
namespace Ui
{
class frmCadFeriados;
}

// One holiday table: its name and its holidays, one row each with the date and the
// description. It sends nothing: once saved, the table register reads the name and the
// holidays and sends them.
class frmCadFeriados : public QDialog
{
    Q_OBJECT
public:
    frmCadFeriados(QWidget* parent, cliConf* conf, int id, const QString& nome);
    ~frmCadFeriados() override;

    // What the last save read; meaningful once the dialog ended accepted.
    QString getNome() const { return nome; }
    QList<stFeriado>* getFeriados() { return &feriados; }

    // A date cell's text after the check: "d/M/yyyy" rewritten as "dd/MM/yyyy", anything
    // else unreadable emptied.
    static QString textoData(const QString& texto);
    // The most characters a description keeps.
    static constexpr int kMaximoDescricao = 50;

private slots:
    void on_btnAdicionar_clicked();
    void on_btnExcluir_clicked();
    void on_btnSalvar_clicked();
    void on_btnFechar_clicked();
    void on_twFeriados_itemChanged(QTableWidgetItem* item);

private:
    void preencher();

    Ui::frmCadFeriados* ui;
    cliConf* conf;
    int id;
    QString nome;
    QList<stFeriado> feriados;
};

#endif // FRMCADFERIADOS_H
