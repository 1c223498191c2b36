/*
 * Lists driver groups from the cache in cliConf in a two-column table. Opening the window sends
 * requests for groups and rules, then builds the table from what the cache holds at that moment.
 * The rules reply is kept in regras, which the table does not read.
 */
#include "frmregrasxmotoristas.h"
#include "ui_frmregrasxmotoristas.h"

#include "cliconf.h"

#include <QComboBox>
#include <QTableWidgetItem>

frmRegrasxMotoristas::frmRegrasxMotoristas(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmRegrasxMotoristas), conf(conf)
{
    ui->setupUi(this);
}

frmRegrasxMotoristas::~frmRegrasxMotoristas()
{
    delete ui;
}

void frmRegrasxMotoristas::show()
{
    emit getGrupoMotoristas(this);
    emit getRegrasTempoDirecao(this);
    preencherTabela();
    QDialog::show();
}

void frmRegrasxMotoristas::getRegrasTempoDirecaoOk(uint16_t ticket, QList<stTempoDirecaoRegra>* lista)
{
    Q_UNUSED(ticket);
    regras.clear();
    if (lista)
        regras += *lista;
}

void frmRegrasxMotoristas::preencherTabela()
{
    QTableWidget* t = ui->twRegras;
    // clear() drops the headers as well, so they are set again on each call.
    t->clear();
    t->setColumnCount(2);
    t->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Grupo de Motoristas")));
    t->setHorizontalHeaderItem(1, new QTableWidgetItem(tr("Regra")));
    t->setColumnWidth(0, 300);
    t->setColumnWidth(1, 200);
    const QList<QStringList> grupos = conf ? conf->getGrupoMotorista() : QList<QStringList>();
    // Four cached rows give three table rows; an empty cache would give -1, which qMax raises to
    // 0.
    t->setRowCount(qMax(0, grupos.size() - 1)); // the first row holds the column names
    for (int i = 1; i < grupos.size(); ++i) {
        t->setItem(i - 1, 0, new QTableWidgetItem(grupos.at(i).value(1)));
        t->setCellWidget(i - 1, 1, new QComboBox(t));
    }
    t->sortItems(0, Qt::AscendingOrder);
}

void frmRegrasxMotoristas::on_btnCancelar_clicked()
{
    reject();
}
