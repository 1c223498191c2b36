#ifndef FRMRELATORIOSTDGERADOS_H
#define FRMRELATORIOSTDGERADOS_H

#include "estruturas.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QVector>

#include <cstdint>

class cliConf;
namespace Ui
{
class frmRelatoriosTDgerados;
}

// The driving-time reports the server produced (or is to produce) for the scheduled jobs:
// one row each with its processing date, status, driver group, period and name. A generated
// report's name is a link to its address; moving onto it tells the server it was downloaded.
class frmRelatoriosTDgerados : public QDialog
{
    Q_OBJECT
public:
    frmRelatoriosTDgerados(QWidget* parent, cliConf* conf);
    ~frmRelatoriosTDgerados() override;

    // The shown text of a status letter (empty for an unknown one).
    static QString textoStatus(char status);
    // The rich text of a generated report's link cell; the link and the name go in escaped.
    static QString textoLink(const QString& link, const QString& nome, quint32 id);
    // Only http and https addresses that parse strictly are opened.
    static bool linkPermitido(const QString& link);
    // The property of a link cell's label that keeps the report id.
    static const char* propriedadeId() { return "idRelatorio"; }

signals:
    void getGrupoMotoristas(QObject* solicitante);
    void getRelatoriosTDgerados(QObject* solicitante);
    void logDtDownload(QObject* solicitante, uint32_t tdroid);

public slots:
    void show();
    // The list is the parser's and valid only during the call.
    void getRelatoriosTDgeradosOK(uint16_t ticket, QList<stRelatoriosGerados>* lista);

private slots:
    void on_btnFechar_clicked();
    void on_twRelatorios_currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void abrirLink(const QString& link);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // A generated report's link cell, kept from the reply until its label is made.
    struct linkRelatorio
    {
        QString link;
        QString nome;
        quint32 id = 0;
    };
    // The link label of this row, made when the row first comes into view or becomes current.
    void criarRotulo(int linha);
    void criarRotulosVisiveis();

    Ui::frmRelatoriosTDgerados* ui;
    cliConf* conf;
    // The column headers, as the form gave them in the language running at construction.
    QStringList cabecalhos;
    // By the report's position in the last reply (which the hidden column's item keeps).
    QVector<linkRelatorio> links;
};

#endif // FRMRELATORIOSTDGERADOS_H
