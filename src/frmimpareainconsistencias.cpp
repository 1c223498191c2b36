/*
 * Lists the imported areas that have problems, those of the name in one table and those of the
 * layout in another, and lets the user remove, rename or replace them. Those actions change the
 * caller's list through the lista pointer and then have preencherTabelas rebuild both tables from
 * it. Sorting moves the rows, so a row finds its entry by the source line number stored in its
 * LINHA cell, never by its position. Once a change has left both tables empty, btnConcluir opens
 * and hands the list out through salvarAreas.
 */
#include "frmimpareainconsistencias.h"

#include "cliconf.h"
#include "importacaoareas.h"

#include "ui_frmimpareainconsistencias.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QSet>

namespace {

// Both tables share these positions, and acrescentar locks the cells by running from LINHA to
// INCONSISTENCIA, so those must stay consecutive.
enum Coluna { MARCA = 0, LINHA = 1, TIPO = 2, NOME = 3, INCONSISTENCIA = 4 };

QString textoTipo(qint32 tipo)
{
    switch (tipo) {
    case 0:
        return QStringLiteral("CIR");
    case 1:
        return QStringLiteral("ZPT");
    case 2:
        return QStringLiteral("POL");
    default:
        return QString();
    }
}

} // namespace

frmImpAreaInconsistencias::frmImpAreaInconsistencias(QWidget* parent, cliConf* c, QList<stAreaImportacao>* l,
                                                     QString arquivo)
    : QDialog(parent), ui(new Ui::frmImpAreaInconsistencias), conf(c), lista(l)
{
    ui->setupUi(this);
    ui->ledtArquivo->setText(arquivo);
    ui->btnConcluir->setEnabled(false);
    ui->btnExcluir->setEnabled(false);
    ui->btnRenomear->setEnabled(false);
    ui->btnSubstituir->setEnabled(false);
    ui->btnSelecionarTudo->setEnabled(true);
    ui->tabInconsistencias->setCurrentWidget(ui->tabInconsNome);
    connect(ui->listaAreas, &QTableWidget::itemChanged, this, &frmImpAreaInconsistencias::tableitemchanged);
    connect(ui->listaAreas_2, &QTableWidget::itemChanged, this, &frmImpAreaInconsistencias::tableitemchanged);
    // Set before the fill, which reads it: a list that shows no problem from the start does not
    // open btnConcluir.
    alterado = false;
    preencherTabelas();
}

frmImpAreaInconsistencias::~frmImpAreaInconsistencias()
{
    // The list belongs to the caller and must outlive the dialog, but its contents go with the
    // dialog; whoever wants the areas takes them from salvarAreas.
    if (lista)
        lista->clear();
    delete ui;
}

// Several bits may be set at once; their texts are joined in the order of the table, with nothing
// put between them.
QString frmImpAreaInconsistencias::textoErros(quint16 erros)
{
    QString r;
    for (const importacaoAreas::bitErro& b : importacaoAreas::tabelaErros())
        if (erros & b.bit)
            r += QCoreApplication::translate("frmImpAreaInconsistencias", b.texto);
    return r;
}

void frmImpAreaInconsistencias::acrescentar(QTableWidget* t, const stAreaImportacao& a, const QString& texto,
                                            bool nomeEditavel)
{
    const int r = t->rowCount();
    t->insertRow(r);
    auto* marca = new QTableWidgetItem;
    marca->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    marca->setCheckState(Qt::Unchecked);
    t->setItem(r, MARCA, marca);
    auto* linha = new QTableWidgetItem;
    linha->setData(Qt::DisplayRole, qulonglong(a.linha) + 1);
    linha->setData(Qt::UserRole, uint(a.linha));
    t->setItem(r, LINHA, linha);
    t->setItem(r, TIPO, new QTableWidgetItem(textoTipo(a.tipo)));
    t->setItem(r, NOME, new QTableWidgetItem(importacaoAreas::semAspas(a.nome)));
    auto* inconsistencia = new QTableWidgetItem(texto);
    inconsistencia->setToolTip(texto);
    t->setItem(r, INCONSISTENCIA, inconsistencia);
    // New cells are editable by default; only the name stays so, and only where the caller allows
    // it.
    for (int c = LINHA; c <= INCONSISTENCIA; ++c) {
        QTableWidgetItem* item = t->item(r, c);
        if (c != NOME || !nomeEditavel)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    }
}

// Rebuilds both tables from the list and sets the tabs and buttons to match. It deletes every
// cell, so no row number or item pointer taken before it may be used afterwards.
void frmImpAreaInconsistencias::preencherTabelas()
{
    QTableWidget* nomes = ui->listaAreas;
    QTableWidget* layout = ui->listaAreas_2;
    // Each check box put in would otherwise fire tableitemchanged in the middle of the fill.
    const QSignalBlocker b1(nomes);
    const QSignalBlocker b2(layout);
    for (QTableWidget* t : {nomes, layout}) {
        // With sorting on, a row could move between two setItem calls and its cells would end up
        // in different rows.
        t->setSortingEnabled(false);
        t->setRowCount(0);
    }
    // The registered areas of each kind (name, id), read once per fill when first needed.
    QList<QPair<QString, quint32>> registrados[3];
    bool lidos[3] = {false, false, false};
    // The kind indexes both arrays, so it must be 0, 1 or 2; the caller below tests that first.
    auto doTipo = [&](qint32 tipo) -> const QList<QPair<QString, quint32>>& {
        if (!lidos[tipo]) {
            lidos[tipo] = true;
            if (tipo == 1) {
                for (const dadosAreaZpt& a : conf->getAreasZpt())
                    registrados[1] << qMakePair(a.getNome(), a.getId());
            } else if (tipo == 0) {
                for (const dadosAreaCircular& a : conf->getAreasCircular())
                    registrados[0] << qMakePair(a.getNome(), a.getId());
            } else {
                const QList<QStringList> linhas = conf->getAreas();
                for (int i = 1; i < linhas.size(); ++i)
                    registrados[2] << qMakePair(linhas.at(i).value(1), linhas.at(i).value(0).toUInt());
            }
        }
        return registrados[tipo];
    };
    const QString existente = tr("Nome já existente");
    for (stAreaImportacao& a : *lista) {
        if (a.erros != 0) {
            // One name error is enough for the names table, even beside layout errors. Renaming
            // clears the name bits only, so such an entry moves to the layout table at the next
            // fill.
            const bool doNome = a.erros & (importacaoAreas::NOME_LONGO | importacaoAreas::NOME_PADRAO);
            acrescentar(doNome ? nomes : layout, a, textoErros(a.erros), doNome);
        } else if (!a.substituir && a.tipo >= 0 && a.tipo <= 2) {
            // Reached only by entries without errors that are not marked for replacement, so a
            // clash with a registered name shows up after the other errors are gone.
            const QString nome = importacaoAreas::semAspas(a.nome);
            for (const auto& r : doTipo(a.tipo)) {
                if (r.first == nome) {
                    acrescentar(nomes, a, existente, true);
                    // Ties the entry to the registered area of the same name; a rename sets it
                    // back to 0.
                    a.id = r.second;
                }
            }
        }
    }
    ui->tabInconsNome->setEnabled(nomes->rowCount() > 0);
    ui->tabInconsLayout->setEnabled(layout->rowCount() > 0);
    ui->tabInconsistencias->setTabEnabled(0, nomes->rowCount() > 0);
    ui->tabInconsistencias->setTabEnabled(1, layout->rowCount() > 0);
    ui->tabInconsistencias->setCurrentIndex(nomes->rowCount() > 0 ? 0 : 1);
    for (QTableWidget* t : {nomes, layout}) {
        // Sorts at once, so from here on a row's position says nothing about the order of the
        // list.
        t->setSortingEnabled(true);
        t->resizeColumnToContents(MARCA);
        t->resizeColumnToContents(LINHA);
        t->resizeColumnToContents(TIPO);
        t->resizeColumnToContents(NOME);
    }
    if (nomes->rowCount() == 0 && layout->rowCount() == 0 && alterado) {
        ui->btnExcluir->setEnabled(false);
        ui->btnRenomear->setEnabled(false);
        ui->btnSelecionarTudo->setEnabled(false);
        ui->btnSubstituir->setEnabled(false);
        ui->btnConcluir->setEnabled(true);
    } else {
        atualizarBotoes();
    }
}

bool frmImpAreaInconsistencias::paginaNome() const
{
    return ui->tabInconsistencias->currentIndex() == 0;
}

QTableWidget* frmImpAreaInconsistencias::tabelaAtual() const
{
    return paginaNome() ? ui->listaAreas : ui->listaAreas_2;
}

// Gives positions in rising order, valid only until the table is sorted or filled again.
QList<int> frmImpAreaInconsistencias::marcadas(QTableWidget* t) const
{
    QList<int> r;
    for (int i = 0; i < t->rowCount(); ++i)
        if (t->item(i, MARCA) && t->item(i, MARCA)->checkState() == Qt::Checked)
            r << i;
    return r;
}

quint32 frmImpAreaInconsistencias::linhaDe(QTableWidget* t, int linhaTabela)
{
    const QTableWidgetItem* item = t->item(linhaTabela, LINHA);
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

// Maps each source line to its index in the list, sparing a search per checked row. Removing
// entries shifts the indexes, so the map is built anew for each action.
QHash<quint32, int> frmImpAreaInconsistencias::indicePorLinha() const
{
    QHash<quint32, int> r;
    r.reserve(lista->size());
    for (int i = 0; i < lista->size(); ++i)
        r.insert(lista->at(i).linha, i);
    return r;
}

void frmImpAreaInconsistencias::atualizarBotoes()
{
    // An enabled btnConcluir means nothing is left to solve, and the other buttons stay as
    // preencherTabelas set them.
    if (ui->btnConcluir->isEnabled())
        return;
    const bool algumaNome = !marcadas(ui->listaAreas).isEmpty();
    const bool algumaLayout = !marcadas(ui->listaAreas_2).isEmpty();
    if (paginaNome()) {
        ui->btnExcluir->setEnabled(algumaNome);
        ui->btnRenomear->setEnabled(algumaNome);
        ui->btnSubstituir->setEnabled(algumaNome);
    } else {
        ui->btnExcluir->setEnabled(algumaLayout);
    }
}

void frmImpAreaInconsistencias::tableitemchanged(QTableWidgetItem* item)
{
    // Edited names and written messages fire the same signal, but only the check boxes matter to
    // the buttons.
    if (item && item->column() == MARCA)
        atualizarBotoes();
}

void frmImpAreaInconsistencias::on_tabInconsistencias_currentChanged(int index)
{
    const bool nome = index == 0;
    ui->btnSubstituir->setVisible(nome);
    ui->btnRenomear->setVisible(nome);
    // The remove button serves both pages, so its state has to be worked out again from the checks
    // of the page now shown.
    ui->btnExcluir->setEnabled(false);
    if (!ui->btnConcluir->isEnabled())
        ui->btnExcluir->setEnabled(!marcadas(tabelaAtual()).isEmpty());
}

void frmImpAreaInconsistencias::on_btnSelecionarTudo_clicked()
{
    QTableWidget* t = tabelaAtual();
    // Signals are left on here: each box that changes fires tableitemchanged, which enables the
    // action buttons.
    for (int i = 0; i < t->rowCount(); ++i)
        if (QTableWidgetItem* m = t->item(i, MARCA))
            m->setCheckState(Qt::Checked);
}

void frmImpAreaInconsistencias::on_btnSubstituir_clicked()
{
    if (!paginaNome())
        return;
    const QHash<quint32, int> indice = indicePorLinha();
    const QList<int> linhas = marcadas(ui->listaAreas);
    if (linhas.isEmpty())
        return;
    for (int r : linhas) {
        const int i = indice.value(linhaDe(ui->listaAreas, r), -1);
        // The flag takes the entry out of the name comparison at the next fill. It clears no error
        // bit, so an entry whose name is too long stays listed.
        if (i >= 0)
            (*lista)[i].substituir = true;
    }
    alterado = true;
    preencherTabelas();
}

void frmImpAreaInconsistencias::on_btnRenomear_clicked()
{
    if (!paginaNome())
        return;
    QTableWidget* t = ui->listaAreas;
    const QSignalBlocker bloqueio(t);
    const QHash<quint32, int> indice = indicePorLinha();
    // The checked rows are taken by their cells, not by their positions: a message written into a
    // row re-sorts a table sorted by that column while the loop goes on.
    struct marcada
    {
        quint32 linha;
        QTableWidgetItem* nome;
        QTableWidgetItem* texto;
    };
    QList<marcada> linhas;
    for (int r : marcadas(t))
        linhas << marcada{linhaDe(t, r), t->item(r, NOME), t->item(r, INCONSISTENCIA)};
    bool mudou = false;
    for (const marcada& m : qAsConst(linhas)) {
        const int i = indice.value(m.linha, -1);
        if (i < 0 || !m.nome || !m.texto)
            continue;
        const QString novo = m.nome->text();
        // A blank name can never be saved nor found again.
        if (novo.trimmed().isEmpty()) {
            m.texto->setText(textoErros(importacaoAreas::VAZIO));
            continue;
        }
        if (!importacaoAreas::nomeValido(novo)) {
            m.texto->setText(textoErros(importacaoAreas::NOME_PADRAO));
            break;
        }
        const QString novoSemAspas = importacaoAreas::semAspas(novo);
        bool repetido = false;
        // Compares with the other imported areas only; registered ones are compared at the next
        // fill. Names changed earlier in this loop count already, so of two rows renamed alike the
        // first is taken and the second refused.
        for (const stAreaImportacao& outra : *lista)
            if (outra.linha != m.linha && importacaoAreas::semAspas(outra.nome) == novoSemAspas)
                repetido = true;
        if (repetido) {
            m.texto->setText(tr("Nome já existente"));
            continue;
        }
        // 255 characters still pass, 256 do not.
        if (novo.size() > 255) {
            m.texto->setText(textoErros(importacaoAreas::NOME_LONGO));
            continue;
        }
        stAreaImportacao& a = (*lista)[i];
        // A name left as it was is no rename: the entry keeps its id and its place in the table.
        if (novo != importacaoAreas::semAspas(a.nome)) {
            a.nome = novo;
            // The id belonged to the area with the old name. If the new name is registered too,
            // the next fill sets the id again.
            a.id = 0;
            a.erros &= quint16(~(importacaoAreas::NOME_LONGO | importacaoAreas::NOME_PADRAO));
            alterado = true;
            mudou = true;
        }
    }
    // Waits for the end of the loop, because a fill deletes the cells that linhas points to. With
    // nothing renamed there is no fill, and the messages just written stay in view.
    if (mudou)
        preencherTabelas();
}

void frmImpAreaInconsistencias::on_btnExcluir_clicked()
{
    QTableWidget* t = tabelaAtual();
    const QList<int> linhas = marcadas(t);
    if (linhas.isEmpty())
        return;
    // Collected by source line, so an area shown in two rows counts once, and the list is then
    // copied in a single pass with its order kept.
    QSet<quint32> apagar;
    for (int k = linhas.size() - 1; k >= 0; --k)
        apagar.insert(linhaDe(t, linhas.at(k)));
    QList<stAreaImportacao> resto;
    resto.reserve(lista->size());
    for (const stAreaImportacao& a : *lista)
        if (!apagar.contains(a.linha))
            resto << a;
    *lista = resto;
    alterado = true;
    preencherTabelas();
}

void frmImpAreaInconsistencias::on_btnConcluir_clicked()
{
    // Sent before closing, while the list still has its contents; the destructor empties it.
    emit salvarAreas(*lista);
    accept();
}

void frmImpAreaInconsistencias::changeEvent(QEvent* evento)
{
    // Renews the texts of the form itself; rows already in the tables keep their language until
    // the next fill.
    if (evento->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(evento);
}

#include "moc_frmimpareainconsistencias.cpp"
