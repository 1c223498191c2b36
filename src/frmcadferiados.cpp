/*
 * Edits one holiday table in a grid and hands the result to its opener without sending anything.
 * The rows are filled from the client's holidays for the group, and each cell change passes
 * through a check that normalises dates and shortens descriptions. Saving validates the name and
 * every row, rebuilds the holiday list from the grid and accepts the dialog, after which the
 * getters can be read.
 */
#include "frmcadferiados.h"
#include "ui_frmcadferiados.h"

#include "cliconf.h"
#include "interfaceusuario.h"
#include "itemdata.h"
#include "sdebug.h"

#include <QDate>
#include <QTableWidgetItem>

namespace
{
enum { COL_DATA = 0, COL_DESCRICAO = 1 };
// Used both to write the date cells and to read them back on saving, so the two must keep the same
// format.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");
} // namespace

frmCadFeriados::frmCadFeriados(QWidget* parent, cliConf* conf, int id, const QString& nome)
    : QDialog(parent), ui(new Ui::frmCadFeriados), conf(conf), id(id), nome(nome)
{
    // setupUi also connects the on_..._... slots by name, so the cell check is already active when
    // preencher fills the table.
    ui->setupUi(this);
    ui->leNomeGrupo->setText(nome);
    // The placeholder appears only in the title; the name field stays empty, and saving is refused
    // until it is filled.
    setWindowTitle(tr("Tabela de Feriados - %1").arg(nome.isEmpty() ? tr("Nova Tabela de Feriados") : nome));
    preencher();
}

frmCadFeriados::~frmCadFeriados()
{
    delete ui;
}

// "5/3/2024" gives "05/03/2024", "31/2/2024" gives an empty text, and a padded date comes back
// unchanged. That last case is what lets the cell check settle.
QString frmCadFeriados::textoData(const QString& texto)
{
    if (texto.isEmpty())
        return texto;
    const QDate data = QDate::fromString(texto, QStringLiteral("d/M/yyyy"));
    return data.isValid() ? data.toString(kFormatoData) : QString();
}

void frmCadFeriados::preencher()
{
    feriados = conf ? conf->getFeriadosByGrupo(id) : QList<stFeriado>();
    QTableWidget* t = ui->twFeriados;
    t->setRowCount(feriados.size());
    // Each placed cell passes through the cell check (an over-long description is told and cut).
    for (int i = 0; i < feriados.size(); ++i) {
        const stFeriado& f = feriados.at(i);
        auto* data = new ItemData(f.data.toString(kFormatoData));
        // The id rides on the date cell, so it follows its row through sorting and removal until
        // saving reads it back.
        data->setData(Qt::UserRole, f.id);
        t->setItem(i, COL_DATA, data);
        t->setItem(i, COL_DESCRICAO, new QTableWidgetItem(f.descricao));
    }
    // Stable sorts: by description, then by date (a holiday of the year before first).
    t->sortItems(COL_DESCRICAO, Qt::AscendingOrder);
    t->sortItems(COL_DATA, Qt::AscendingOrder);
}

// setText raises itemChanged again, so each correction runs this slot a second time. It ends there
// because the corrected text passes: a description of 60 characters is cut to 50, and 50 is not
// over the limit.
void frmCadFeriados::on_twFeriados_itemChanged(QTableWidgetItem* item)
{
    if (!item)
        return;
    const QString texto = item->text();
    if (item->column() == COL_DATA) {
        const QString data = textoData(texto);
        if (data != texto)
            item->setText(data);
    } else if (item->column() == COL_DESCRICAO && texto.size() > kMaximoDescricao) {
        InterfaceUsuario::critica(this, tr("Coluna Feriado Inválida"),
                                  tr("A Coluna Feriado não pode conter mais que 50 caracteres.") + QStringLiteral("\r\n")
                                      + tr("Os caracteres excedentes serão excluídos."));
        item->setText(texto.left(kMaximoDescricao));
    }
}

void frmCadFeriados::on_btnAdicionar_clicked()
{
    QTableWidget* t = ui->twFeriados;
    const int linha = t->rowCount();
    t->insertRow(linha);
    t->setItem(linha, COL_DESCRICAO, new QTableWidgetItem(QString()));
    auto* data = new ItemData(QString());
    // A new row carries id 0, the same value saving uses when a date cell is missing.
    data->setData(Qt::UserRole, 0);
    t->setItem(linha, COL_DATA, data);
    t->setCurrentCell(linha, COL_DATA);
    t->editItem(data);
}

void frmCadFeriados::on_btnExcluir_clicked()
{
    // The current row is -1 when there is none. Removal touches only the grid; the list changes on
    // saving.
    const int linha = ui->twFeriados->currentRow();
    if (linha >= 0)
        ui->twFeriados->removeRow(linha);
}

void frmCadFeriados::on_btnSalvar_clicked()
{
    // A refused save leaves the dialog open with only the rows before the faulty one in the list,
    // which is why the list counts only after acceptance. A table with no rows is accepted.
    feriados.clear();
    nome = ui->leNomeGrupo->text();
    if (nome.isEmpty()) {
        InterfaceUsuario::critica(this, tr("Nome Inválido"), tr("O Nome da Tabela de Feriados deve ser preenchido."));
        ui->leNomeGrupo->setFocus();
        return;
    }
    QTableWidget* t = ui->twFeriados;
    for (int i = 0; i < t->rowCount(); ++i) {
        const QTableWidgetItem* celulaData = t->item(i, COL_DATA);
        const QTableWidgetItem* celulaDescricao = t->item(i, COL_DESCRICAO);
        const int idFeriado = celulaData ? celulaData->data(Qt::UserRole).toInt() : 0;
        const QString descricao = celulaDescricao ? celulaDescricao->text() : QString();
        if (descricao.isEmpty()) {
            InterfaceUsuario::critica(this, tr("Descrição Inválida"), tr("Todos os Feriados devem ter uma descrição."));
            t->setCurrentCell(i, COL_DESCRICAO);
            return;
        }
        // An empty cell gives an invalid date, so a row added and never dated stops the save here.
        const QDate data = QDate::fromString(celulaData ? celulaData->text() : QString(), kFormatoData);
        if (!data.isValid()) {
            InterfaceUsuario::critica(
                this, tr("Data Inválida"),
                tr("A data do feriado %1 - %2 é inválida, corrija a mesma antes de continuar.").arg(QString::number(i + 1), descricao));
            t->setCurrentCell(i, COL_DATA);
            return;
        }
        // The braces fill stFeriado by position: id, description, date.
        feriados.append({idFeriado, descricao, data});
    }
    SLOG("frmCadFeriados::on_btnSalvar_clicked", SDebug::ENTRADA, " %s%d\n", "feriados: ", int(feriados.size()));
    done(QDialog::Accepted);
}

void frmCadFeriados::on_btnFechar_clicked()
{
    reject();
}
