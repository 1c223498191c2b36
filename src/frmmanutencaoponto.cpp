/*
 * Shows one driver's clock macros and absences for a period in two tables, and runs the editors
 * that add, change or delete them. A reload asks for the absences and the justifications; the
 * justification reply then asks for the macros, whose rows show those names. Each table's reply
 * rebuilds its rows together with a map from row to record, and the edit methods go from the
 * selected row through that map to the record. Edits do not touch the tables directly: an answered
 * editor leads to a new reload, and the replies redraw them.
 */
#include "frmmanutencaoponto.h"
#include "ui_frmmanutencaoponto.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "frmcadausencia.h"
#include "frmupdatesponto.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QLocale>
#include <QPointer>

#include <algorithm>

namespace
{
// Each reply slot tests the ticket against its own number; the three requests can be pending
// together, and their replies need to be told apart.
constexpr quint32 kJustificativas = 425;
constexpr quint32 kMacros = 428;
constexpr quint32 kAusencias = 435;
constexpr qint32 kTipoFimJornada = 7;
constexpr qint32 kTipoPausa = 9;
const QString kData = QStringLiteral("dd/MM/yyyy");

// Returns the item it was given, so that it can be created, filled and placed in one expression;
// setItem then makes the table its owner. Only the edit flag is cleared, which leaves the cell
// selectable.
QTableWidgetItem* celula(QTableWidgetItem* item, const QVariant& dado)
{
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    item->setData(Qt::UserRole, dado);
    return item;
}

// The key kept in the first cell of the row of the first selected item; -1 when none.
int chaveSelecionada(const QTableWidget* t)
{
    // Goes from whichever cell is selected to column 0, because the last column of the absence
    // table keeps an id and not the row. A separator also gives -1, the value stored in its cells.
    const QList<QTableWidgetItem*> itens = t->selectedItems();
    const QTableWidgetItem* chave = itens.isEmpty() ? nullptr : t->item(itens.first()->row(), 0);
    return chave ? chave->data(Qt::UserRole).toInt() : -1;
}
} // namespace

// ---- the date-time cell

frmManutencaoPonto::ItemDataHora::ItemDataHora(const QDateTime& dataHora, int dado)
    : QTableWidgetItem(QLocale::system().toString(dataHora, QLocale::ShortFormat))
{
    setData(Qt::UserRole, dado);
}

frmManutencaoPonto::ItemDataHora::~ItemDataHora() = default;

bool frmManutencaoPonto::ItemDataHora::operator<(const QTableWidgetItem& outro) const
{
    // Both texts are read back into date-times, since plain text order would put 09/03 before
    // 10/02 in a day-first format. What the short format leaves out does not count in the
    // comparison.
    const QLocale local = QLocale::system();
    return local.toDateTime(text(), QLocale::ShortFormat) < local.toDateTime(outro.text(), QLocale::ShortFormat);
}

// ---- the window

frmManutencaoPonto::frmManutencaoPonto(QWidget* parent, int32_t motorista, QDateTime inicio, QDateTime fim,
                                       const QString& nomeMotorista, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmManutencaoPonto), nomeMotorista(nomeMotorista), motorista(motorista),
      inicio(inicio), fim(fim), conf(conf)
{
    // setupUi also connects the on_<widget>_<signal> slots by name, so renaming a widget or its
    // slot on one side alone cuts the connection without a compile error.
    ui->setupUi(this);
    ui->tabWidget->setCurrentWidget(ui->tabMntPonto);
    const QLocale local = QLocale::system();
    const QString titulo = nomeMotorista + tr(" de ") + local.toString(inicio, QLocale::ShortFormat) + tr(" até ")
                           + local.toString(fim, QLocale::ShortFormat);
    for (QLabel* l : {ui->lbTitulo, ui->lbTituloAusencia}) {
        // The title contains the driver's name; as plain text, characters that look like markup
        // are shown as they are.
        l->setTextFormat(Qt::PlainText);
        l->setText(titulo);
    }
    // Connected before recarregar, whose signals would otherwise reach nobody. Without a
    // configuration object the window opens with empty tables.
    if (conf) {
        connect(conf, &cliConf::getMacrosAjusteOk, this, &frmManutencaoPonto::getMacrosAjusteOk);
        connect(conf, &cliConf::getJustificativaTempoDirecaoOk, this, &frmManutencaoPonto::getJustificativaTempoDirecaoOk);
        connect(conf, &cliConf::getAusenciaOk, this, &frmManutencaoPonto::getAusenciaOk);
        connect(this, &frmManutencaoPonto::buscaMacroAjusteTempoDirecao, conf, &cliConf::buscaMacroAjusteTempoDirecao);
        connect(this, &frmManutencaoPonto::carregarJustificativas, conf, &cliConf::carregarJustificativas);
        connect(this, &frmManutencaoPonto::getAusencias, conf, &cliConf::getAusencias);
    }
    recarregar();
}

frmManutencaoPonto::~frmManutencaoPonto()
{
    // Frees only the form's structure; the widgets are children of the dialog and go with it.
    delete ui;
}

// For types 1, 9, 1 and 7, with eight hours between the second and the third, the result is 0, 1,
// -1, 2, 3, -1: 28800 seconds exceed the limit, and the type 7 closes its block. A gap of exactly
// 25200 adds nothing. An empty list gives no rows.
QList<int> frmManutencaoPonto::linhasMacros(const QList<stMacroAjustes>& ordenados)
{
    QList<int> linhas;
    bool temAnterior = false;
    QDateTime anterior;
    qint32 tipoAnterior = 0;
    for (int i = 0; i < ordenados.size(); ++i) {
        const stMacroAjustes& m = ordenados.at(i);
        // Compares with the record before, so it must run before that one is overwritten below.
        // After a type 7 this test is false, which keeps two separators from standing together.
        if (temAnterior && tipoAnterior == kTipoPausa
            && apoioJanelas::relogio(anterior).secsTo(apoioJanelas::relogio(m.dataMacro)) > kPausaMaxima)
            linhas << -1;
        linhas << i;
        temAnterior = true;
        anterior = m.dataMacro;
        tipoAnterior = m.tipo;
        if (m.tipo == kTipoFimJornada)
            linhas << -1;
    }
    return linhas;
}

void frmManutencaoPonto::recarregar()
{
    emit getAusencias(this, motorista, inicio.date(), fim.date());
    // The macros follow the justification reply, so that their names are known.
    emit carregarJustificativas(this);
    ui->btnAdicionar->setFocus();
}

void frmManutencaoPonto::getJustificativaTempoDirecaoOk(uint16_t ticket, QList<stJustificativa> lista)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, ticket, kJustificativas))
        return;
    // Emptied first, so that a justification gone from the server does not keep its old name.
    justificativas.clear();
    for (const stJustificativa& j : lista)
        justificativas.insert(j.id, j.nome);
    // The macros are asked for here and not in recarregar, so a reload without this reply leaves
    // the macro table as it was.
    emit buscaMacroAjusteTempoDirecao(this, motorista, inicio, fim);
}

void frmManutencaoPonto::getMacrosAjusteOk(uint16_t ticket, QList<stMacroAjustes> lista)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, ticket, kMacros))
        return;
    // The old rows go away and the selection with them; the buttons wait for a new click.
    for (QPushButton* b : {ui->btnEditar, ui->btnExcluir, ui->btnEditarAusencia, ui->btnExcluirAusencia})
        b->setEnabled(false);
    macros.clear();
    QTableWidget* t = ui->lstMascros;
    t->clearContents();
    t->setRowCount(0);
    // linhasMacros compares neighbours only and needs the records in order. The row indexes it
    // returns refer to this sorted list.
    std::sort(lista.begin(), lista.end());
    const QList<int> linhas = linhasMacros(lista);
    t->setRowCount(linhas.size());
    for (int r = 0; r < linhas.size(); ++r) {
        // A separator gets three gray cells with the key -1 and no entry in macros, so neither a
        // click nor an edit finds a record.
        if (linhas.at(r) < 0) {
            for (int c = 0; c < 3; ++c) {
                QTableWidgetItem* s = celula(new QTableWidgetItem, -1);
                s->setBackground(QColor(Qt::gray));
                t->setItem(r, c, s);
            }
            continue;
        }
        const stMacroAjustes& m = lista.at(linhas.at(r));
        // The key is the table row and not the index in the list, as separators push them apart:
        // in the example of linhasMacros, record 2 stands in row 3. macros uses the same number.
        t->setItem(r, 0, celula(new ItemDataHora(m.dataMacro, r), r));
        t->setItem(r, 1, celula(new QTableWidgetItem(m.texto), r));
        // An id without a known justification shows an empty cell.
        t->setItem(r, 2, celula(new QTableWidgetItem(justificativas.value(m.justificativa)), r));
        macros.insert(r, m);
    }
}

void frmManutencaoPonto::getAusenciaOk(uint16_t ticket, QList<stAusencia> lista)
{
    // Only this window's own list: another window's absences are another driver's or period's.
    if (!apoioJanelas::ehMinhaResposta(conf, this, ticket, kAusencias))
        return;
    QTableWidget* t = ui->lstAusencia;
    t->clearContents();
    t->setRowCount(0);
    ausencias.clear();
    t->setRowCount(lista.size());
    for (int n = 0; n < lista.size(); ++n) {
        const stAusencia& a = lista.at(n);
        t->setItem(n, 0, celula(new QTableWidgetItem(a.justificativa), n));
        t->setItem(n, 1, celula(new QTableWidgetItem(a.dtInicial.toString(kData)), n));
        // This cell keeps the absence's id while the other two keep the row; chaveSelecionada
        // reads column 0 and is not affected.
        t->setItem(n, 2, celula(new QTableWidgetItem(a.dtFinal.toString(kData)), a.id));
        ausencias.insert(n, a);
    }
}

void frmManutencaoPonto::on_lstMascros_itemClicked(QTableWidgetItem* item)
{
    // Any of the three cells will do, as a row stores the same key in all of them.
    const bool dados = item && item->data(Qt::UserRole).toInt() != -1;
    ui->btnEditar->setEnabled(dados);
    ui->btnExcluir->setEnabled(dados);
}

void frmManutencaoPonto::on_lstAusencia_itemClicked(QTableWidgetItem* item)
{
    const bool dados = item && item->data(Qt::UserRole).toInt() != -1;
    ui->btnEditarAusencia->setEnabled(dados);
    ui->btnExcluirAusencia->setEnabled(dados);
}

void frmManutencaoPonto::executarEditor(QDialog* editor)
{
    // The editor is a child of this window and may be destroyed during its own run; the guarded
    // pointer is then null and the delete does nothing.
    QPointer<QDialog> vivo(editor);
    InterfaceUsuario::executar(editor);
    delete vivo.data();
    // An editor closed by the end of its login was no answer: nothing follows it.
    if (InterfaceUsuario::respondida())
        recarregar();
}

void frmManutencaoPonto::on_btnAdicionar_clicked()
{
    ui->btnAdicionar->setFocus();
    // Mode 1 is a new entry: the current time and empty values stand where an existing record's
    // would go. The window's period goes along.
    auto* editor = new frmUpdatesPonto(this, 1, motorista, conf, QDateTime::currentDateTime(), 0, 0, QString(), 0,
                                       inicio, fim);
    editor->setWindowTitle(tr("Adicionar Ponto"));
    executarEditor(editor);
}

void frmManutencaoPonto::editarMacro(int modo, QPushButton* botao)
{
    // A separator row (or a row of an older list) holds no record: nothing acts on it.
    const int chave = chaveSelecionada(ui->lstMascros);
    if (!macros.contains(chave)) {
        InterfaceUsuario::informacao(this, tr("Editar Notificação"), tr("Favor selecione uma justificativa"));
        return;
    }
    // A copy, because replies may arrive while the editor is open and getMacrosAjusteOk clears the
    // map.
    const stMacroAjustes m = macros.value(chave);
    botao->setFocus();
    auto* editor = new frmUpdatesPonto(this, modo, motorista, conf, m.dataMacro, m.idMacro, m.origem, m.texto, m.valor,
                                       inicio, fim);
    editor->setWindowTitle(modo == 3 ? tr("Excluir Ponto") : tr("Editar Ponto"));
    executarEditor(editor);
}

void frmManutencaoPonto::on_btnEditar_clicked()
{
    editarMacro(2, ui->btnEditar);
}

void frmManutencaoPonto::on_btnExcluir_clicked()
{
    editarMacro(3, ui->btnExcluir);
}

void frmManutencaoPonto::on_btnAdicionarAusencia_clicked()
{
    ui->btnAdicionarAusencia->setFocus();
    // A new absence has id 0 and starts from the window's own period; editarAusencia passes the
    // dates of the record instead.
    executarEditor(new frmCadAusencia(this, conf, 0, QString(), 1, motorista, inicio.date(), fim.date()));
}

void frmManutencaoPonto::editarAusencia(int modo)
{
    const int chave = chaveSelecionada(ui->lstAusencia);
    if (!ausencias.contains(chave)) {
        InterfaceUsuario::informacao(this, modo == 3 ? tr("Excluir Ausencia") : tr("Editar Ausência"),
                                     tr("Favor selecione uma ausência"));
        return;
    }
    // Copied for the same reason as the macro: getAusenciaOk may clear the map during the editor's
    // run.
    const stAusencia a = ausencias.value(chave);
    executarEditor(new frmCadAusencia(this, conf, a.id, a.justificativa, int16_t(modo), motorista, a.dtInicial, a.dtFinal));
}

void frmManutencaoPonto::on_btnEditarAusencia_clicked()
{
    editarAusencia(2);
}

void frmManutencaoPonto::on_btnExcluirAusencia_clicked()
{
    editarAusencia(3);
}

void frmManutencaoPonto::on_btnFechar_clicked()
{
    reject();
}

void frmManutencaoPonto::on_btnFecharAusencia_clicked()
{
    reject();
}
