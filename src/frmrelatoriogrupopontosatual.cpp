/*
 * Shows, in a read-only table, the points of a layout and the group each belongs to. The
 * constructor builds the form and sets the column widths; preencherTabela then fills the rows from
 * parallel lists, has conf translate the group names and shows the window itself, so a caller
 * needs no separate show().
 */
#include "frmrelatoriogrupopontosatual.h"
#include "ui_dlgrelatoriogrupopontosatual.h"

#include "cliconf.h"
#include "sdebug.h"

#include <QTableWidgetItem>

frmRelatorioGrupoPontosAtual::frmRelatorioGrupoPontosAtual(QWidget* parent, cliConf* conf_)
    : QDialog(parent), ui(new Ui::dlgRelatorioGrupoPontosAtual), conf(conf_)
{
    SLOG("frmRelatorioGrupoPontosAtual::frmRelatorioGrupoPontosAtual", 1, " %s\n", "frmRelatorioGrupoPontosAtual()");
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // Closed, it goes: nothing refers to it after it is filled.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->tblwGrupoPontosAtual->setColumnCount(3);
    ui->tblwGrupoPontosAtual->setColumnWidth(0, 30);
    ui->tblwGrupoPontosAtual->setColumnWidth(1, 250);
    ui->tblwGrupoPontosAtual->setColumnWidth(2, 180);
}

frmRelatorioGrupoPontosAtual::~frmRelatorioGrupoPontosAtual()
{
    delete ui;
}

void frmRelatorioGrupoPontosAtual::preencherTabela(QString nomeLayout, QList<uint32_t> ids, QStringList nomesPontos,
                                                   QStringList nomesGrupos)
{
    const QStringList cabecalho{QStringLiteral("Id"), tr("Nome do Ponto"), tr("Nome do Grupo")};
    // The server's name, shown as it is.
    ui->lblNomeLayout->setTextFormat(Qt::PlainText);
    ui->lblNomeLayout->setText(tr("Layout") + QStringLiteral(": ") + nomeLayout);
    QTableWidget* t = ui->tblwGrupoPontosAtual;
    // clear() drops the header texts too, which is why they are set again after the rows.
    t->clear();
    t->setRowCount(ids.size());
    // The ids decide the number of rows. Past the end of a shorter list value(i) gives an empty
    // string, so three ids with two names leave a blank cell.
    for (int i = 0; i < ids.size(); ++i) {
        t->setItem(i, 0, new QTableWidgetItem(QString::number(ids.at(i))));
        t->setItem(i, 1, new QTableWidgetItem(nomesPontos.value(i)));
        t->setItem(i, 2, new QTableWidgetItem(conf->traduzirNomeGrupoPonto(nomesGrupos.value(i))));
    }
    // The id stays in the row, just out of sight.
    t->setColumnHidden(0, true);
    t->setHorizontalHeaderLabels(cabecalho);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    show();
}
