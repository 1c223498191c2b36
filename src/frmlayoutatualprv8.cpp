/*
 * Fills a table with a layout's keys, macros and texts, one row for each index of three parallel
 * lists, and closes on its button.
 */
#include "frmlayoutatualprv8.h"
#include "ui_frmLayoutAtualPRV8.h"

#include "sdebug.h"

#include <QTableWidgetItem>

frmLayoutAtualPRV8::frmLayoutAtualPRV8(QWidget* parent) : QDialog(parent), ui(new Ui::frmLayoutAtualPRV8)
{
    ui->setupUi(this);
    SLOG("frmLayoutAtualPRV8::frmLayoutAtualPRV8", SDebug::ENTRADA, " %s\n", "> Criando objeto");
}

frmLayoutAtualPRV8::~frmLayoutAtualPRV8()
{
    delete ui;
}

void frmLayoutAtualPRV8::preencherTabela(const QString& nomeLayout, const QList<uint32_t>& teclas,
                                         const QList<uint32_t>& macros, const QStringList& textos)
{
    ui->lblNomeLayout->setText(nomeLayout);
    // The shortest list sets the row count: with 4 keys, 4 macros and 3 texts, three rows are made
    // and no list is read past its end.
    const int n = qMin(teclas.size(), qMin(macros.size(), textos.size()));
    for (int i = 0; i < n; ++i) {
        // The row must exist before setItem(), which hands the item to the table.
        ui->tblMacros->insertRow(i);
        // Key 1 is F0.
        ui->tblMacros->setItem(i, 0, new QTableWidgetItem(QStringLiteral("F%1").arg(qint64(teclas.at(i)) - 1)));
        ui->tblMacros->setItem(i, 1, new QTableWidgetItem(tr("Macro %1").arg(macros.at(i))));
        ui->tblMacros->setItem(i, 2, new QTableWidgetItem(textos.at(i)));
    }
    ui->tblMacros->resizeColumnsToContents();
}

void frmLayoutAtualPRV8::on_btnFechar_clicked()
{
    reject();
}
