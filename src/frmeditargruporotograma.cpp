// frmEditarGrupoRotograma: the members of one route-sheet group, chosen from the window's
// candidate points and areas.

#include "frmeditargruporotograma.h"

#include "interfaceusuario.h"
#include "sdebug.h"

#include "ui_frmeditargruporotograma.h"

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QRegularExpressionValidator>
#include <QTableWidget>

#include <algorithm>
#include <climits>
#include <set>

namespace {

// The name column sorts in plain text order of the names.
class itemNome : public QTableWidgetItem
{
public:
    explicit itemNome(const QString& texto) : QTableWidgetItem(texto) {}
    QTableWidgetItem* clone() const override { return new itemNome(*this); }
    // Uses the same QString comparison as the sort in preencherTabela, so a table filled there and
    // one sorted later by sortItems agree. It goes by character code, not alphabet: "Zona" comes
    // before "area" because Z is 90 and a is 97.
    bool operator<(const QTableWidgetItem& outro) const override { return text() < outro.text(); }
};

// The texts of the two kinds, points and areas.
struct textosDoTipo
{
    const char* titulo;
    const char* disponiveis;
    const char* selecionados;
    const char* mostrarDe;
    const char* colunaNome;
};

// Index 0 is points and 1 is areas, as mudarTipo picks them. The macro only marks the texts for
// translation; tr() looks them up when they are shown, so the context must stay the class name.
// The %1 takes nomeGrupo.
const textosDoTipo kTextos[2] = {
    {QT_TRANSLATE_NOOP("frmEditarGrupoRotograma", "Adicionar Pontos - Grupo %1"),
     QT_TRANSLATE_NOOP("frmEditarGrupoRotograma", "Pontos disponíveis"),
     QT_TRANSLATE_NOOP("frmEditarGrupoRotograma", "Pontos selecionados"),
     QT_TRANSLATE_NOOP("frmEditarGrupoRotograma", "Mostrar Pontos de:"),
     QT_TRANSLATE_NOOP("frmEditarGrupoRotograma", "Nome do Ponto")},
    {QT_TRANSLATE_NOOP("frmEditarGrupoRotograma", "Adicionar Áreas - Grupo %1"),
     QT_TRANSLATE_NOOP("frmEditarGrupoRotograma", "Áreas disponíveis"),
     QT_TRANSLATE_NOOP("frmEditarGrupoRotograma", "Áreas selecionadas"),
     QT_TRANSLATE_NOOP("frmEditarGrupoRotograma", "Mostrar Áreas de:"),
     QT_TRANSLATE_NOOP("frmEditarGrupoRotograma", "Nome da Área")},
};

// Above this many separate ranges, taking rows out range by range costs more than rebuilding.
constexpr int kMaxFaixas = 16;

} // namespace

// grupo, layouts and grupos are read without a null check, and grupos is read again by later
// slots, so it must outlive the dialog. The candidate maps are copied, so removing entries here
// leaves the window's maps alone.
frmEditarGrupoRotograma::frmEditarGrupoRotograma(QWidget* parent, const grupoRotograma* grupo_,
                                                 const MapIntStr* layouts_, const GruposRotograma* grupos_,
                                                 const MapPontoArea& pontosJanela, const MapPontoArea& areasJanela)
    : QDialog(parent), ui(new Ui::frmEditarGrupoRotograma), grupo(grupo_), layouts(layouts_), grupos(grupos_)
{
    SLOG("frmEditarGrupoRotograma::frmEditarGrupoRotograma", SDebug::ENTRADA, " grupo %u\n", grupo ? grupo->id : 0u);
    // 1. The form; the filter takes the names' own characters only.
    ui->setupUi(this);
    // The validator matches the whole text, and the outer star also accepts an empty one, which
    // on_btnFiltrar_clicked treats as "no filter".
    ui->ledtFiltro->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), ui->ledtFiltro));
    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    filtro.clear();
    qtdItensOutrosGrupos = 0;
    qtdVerticesOutrosGrupos = 0;

    // 2. The name shown in the title.
    const bool regra = grupo->acoes.regra != 0;
    nomeGrupo = grupo->nome;
    if (regra)
        nomeGrupo += tr(" ( SENTIDO DA VIA )");

    // 3. The candidates.
    pontos = pontosJanela;
    areas = areasJanela;
    areasMesmaRegra = areas;

    // 4. The members chosen so far; one the window no longer holds keeps its key (never shown).
    for (const chavePontoArea& k : grupo->areas)
        areasSelecionadas.insert(k, areasJanela.value(k));
    // value() gives a default entry for a key the window lacks. That entry stays in the map, so
    // on_btnSalvar_clicked still counts it as one item.
    for (const chavePontoArea& k : grupo->pontos)
        pontosSelecionados.insert(k, pontosJanela.value(k));

    // 5. Only areas of the group's own rule are offered; points have no rule.
    for (auto it = areasMesmaRegra.begin(); it != areasMesmaRegra.end();) {
        // erase() already returns the next entry, so the iterator is advanced only in the other
        // branch; advancing after an erase would skip an area.
        if (it.value().sentidoDaVia != regra)
            it = areasMesmaRegra.erase(it);
        else
            ++it;
    }
    // Copied before step 6, which removes entries from areas only: areasMesmaRegra keeps the areas
    // that other groups hold.
    areas = areasMesmaRegra;

    // 6. What the other groups of the layout hold counts toward the limits and is not offered.
    for (const grupoRotograma& g : *grupos) {
        if (g.idLayout != grupo->idLayout || g.id == grupo->id)
            continue;
        // Vertices are read from the window's full map because areas has already lost those of the
        // other rule, and they still count. Two areas of 40 and 25 vertices in another group add 2
        // items and 65 vertices. A key held by two other groups counts twice.
        for (const chavePontoArea& k : g.areas) {
            ++qtdItensOutrosGrupos;
            qtdVerticesOutrosGrupos += areasJanela.value(k).qtdVertices;
            areas.remove(k);
        }
        for (const chavePontoArea& k : g.pontos) {
            ++qtdItensOutrosGrupos;
            qtdVerticesOutrosGrupos += pontosJanela.value(k).qtdVertices;
            pontos.remove(k);
        }
    }

    // 7. A group of areas opens on areas, any other on points (the tables stay empty: no source yet).
    setListaAreas(!areasSelecionadas.isEmpty());

    // 8. The second source: "Todos" (which fills both tables), then every other layout.
    ui->cbLayout->addItem(tr("Todos"), 0);
    for (auto it = layouts->constBegin(); it != layouts->constEnd(); ++it)
        if (quint32(it.key()) != grupo->idLayout)
            ui->cbLayout->addItem(it.value(), it.key());
}

frmEditarGrupoRotograma::~frmEditarGrupoRotograma()
{
    delete ui;
}

// The radio button is the only record of which kind is shown; the three accessors below and the
// save check all depend on it.
bool frmEditarGrupoRotograma::isListaAreas() const
{
    return ui->rbListaAreas->isChecked();
}

// setChecked() emits toggled only when the state changes, and that signal is what leads to
// mudarTipo and the new texts and tables. Setting the kind already shown refreshes nothing.
void frmEditarGrupoRotograma::setListaAreas(bool areas_)
{
    (areas_ ? ui->rbListaAreas : ui->rbListaPontos)->setChecked(true);
}

MapPontoArea& frmEditarGrupoRotograma::candidatosAtuais()
{
    return isListaAreas() ? areas : pontos;
}

// Each kind has its own map, so switching between points and areas loses no choice. The reference
// belongs to the kind shown at the time of the call; fetch it again after a switch.
MapPontoArea& frmEditarGrupoRotograma::selecionadosAtuais()
{
    return isListaAreas() ? areasSelecionadas : pontosSelecionados;
}

const QList<chavePontoArea>& frmEditarGrupoRotograma::membrosAtuais(const grupoRotograma& g) const
{
    return isListaAreas() ? g.areas : g.pontos;
}

// Tables ------------------------------------------------------------------------------------------

frmEditarGrupoRotograma::linha frmEditarGrupoRotograma::lerLinha(const QTableWidget* tabela, int row)
{
    // The key travels in the user data of the name cell, so it follows its row through sorting and
    // moves. A missing cell leaves its fields at their initial values.
    linha l;
    if (const QTableWidgetItem* i = tabela->item(row, 0)) {
        l.nome = i->text();
        l.chave = i->data(Qt::UserRole).toString();
    }
    if (const QTableWidgetItem* i = tabela->item(row, 1))
        l.tipo = i->text();
    if (const QTableWidgetItem* i = tabela->item(row, 2))
        l.vertices = i->text().toInt();
    return l;
}

bool frmEditarGrupoRotograma::contemFiltro(const linha& l, const QString& filtro, bool soNome)
{
    // An empty filter is contained in every text, so it lets each row through. With soNome false,
    // "12" also matches a row of 112 vertices.
    if (l.nome.contains(filtro, Qt::CaseInsensitive))
        return true;
    return !soNome && (l.tipo.contains(filtro, Qt::CaseInsensitive) ||
                       QString::number(l.vertices).contains(filtro, Qt::CaseInsensitive));
}

// Cells are placed by row number, so the table must not have automatic sorting on: setItem could
// then move a row before its other cells are set. The new rows go at the end, unsorted.
void frmEditarGrupoRotograma::acrescentarLinhas(QTableWidget* tabela, const QVector<linha>& linhas)
{
    if (linhas.isEmpty())
        return;
    const int base = tabela->rowCount();
    tabela->setRowCount(base + linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
        const linha& l = linhas.at(i);
        auto* nome = new itemNome(l.nome);
        nome->setData(Qt::UserRole, l.chave);
        tabela->setItem(base + i, 0, nome);
        tabela->setItem(base + i, 1, new QTableWidgetItem(l.tipo));
        tabela->setItem(base + i, 2, new QTableWidgetItem(QString::number(l.vertices)));
    }
}

// rows must be ascending and without repeats, as linhasSelecionadas delivers them; both the
// grouping into runs and the rebuild below rely on it.
void frmEditarGrupoRotograma::removerLinhas(QTableWidget* tabela, const QVector<int>& rows)
{
    if (rows.isEmpty())
        return;
    // Runs of neighbouring rows: [inicio, fim] pairs.
    QVector<QPair<int, int>> faixas;
    // Rows 2, 3, 4 and 7 become [2,4] and [7,7].
    for (int r : rows) {
        if (!faixas.isEmpty() && faixas.last().second + 1 == r)
            faixas.last().second = r;
        else
            faixas.append({r, r});
    }
    if (faixas.size() <= kMaxFaixas) {
        // Goes from the last run to the first, so that a removal never shifts the rows of a run
        // still to come.
        for (int i = faixas.size() - 1; i >= 0; --i)
            tabela->model()->removeRows(faixas.at(i).first, faixas.at(i).second - faixas.at(i).first + 1);
        return;
    }
    // The rebuild keeps names, keys, types, vertices and the order of the remaining rows. Anything
    // else set on a cell would be lost, since lerLinha does not read it.
    QVector<linha> ficam;
    ficam.reserve(tabela->rowCount() - rows.size());
    int proxima = 0;
    for (int r = 0; r < tabela->rowCount(); ++r) {
        if (proxima < rows.size() && rows.at(proxima) == r) {
            ++proxima;
            continue;
        }
        ficam.append(lerLinha(tabela, r));
    }
    tabela->setRowCount(0);
    acrescentarLinhas(tabela, ficam);
}

QVector<int> frmEditarGrupoRotograma::linhasSelecionadas(const QTableWidget* tabela)
{
    const int total = tabela->rowCount();
    // One mark per row makes the result ascending and free of repeats, whatever the order or
    // overlap of the ranges: 5-6 selected before 1-2 gives 1, 2, 5, 6.
    std::vector<char> marcada(size_t(std::max(total, 0)), 0);
    const QItemSelection selecao = tabela->selectionModel()->selection();
    for (const QItemSelectionRange& faixa : selecao)
        for (int r = std::max(faixa.top(), 0); r <= faixa.bottom() && r < total; ++r)
            marcada[size_t(r)] = 1;
    QVector<int> rows;
    for (int r = 0; r < total; ++r)
        if (marcada[size_t(r)])
            rows.append(r);
    return rows;
}

void frmEditarGrupoRotograma::ajustarEOrdenar(QTableWidget* tabela, bool ordenar)
{
    tabela->resizeColumnToContents(0);
    if (ordenar)
        tabela->sortItems(0, Qt::AscendingOrder);
}

void frmEditarGrupoRotograma::preencherTabela(QTableWidget* tabela, const MapPontoArea& mapa)
{
    tabela->setRowCount(0);
    QVector<linha> linhas;
    linhas.reserve(mapa.size());
    // Entries without a name are the members the window no longer holds; they stay in the map but
    // get no row.
    for (auto it = mapa.constBegin(); it != mapa.constEnd(); ++it)
        if (!it.value().nome.isEmpty())
            linhas.append({it.value().nome, it.key().tipo, it.value().qtdVertices, it.key().texto()});
    // Sorted once, by name (equal names in key order), before the table sees a row.
    std::stable_sort(linhas.begin(), linhas.end(), [](const linha& a, const linha& b) { return a.nome < b.nome; });
    acrescentarLinhas(tabela, linhas);
    ajustarEOrdenar(tabela, false);
}

void frmEditarGrupoRotograma::atualizarListas()
{
    // The candidates not chosen: both maps walk in key order, side by side.
    const MapPontoArea& candidatos = candidatosAtuais();
    const MapPontoArea& escolhidos = selecionadosAtuais();
    MapPontoArea livres;
    auto e = escolhidos.constBegin();
    for (auto c = candidatos.constBegin(); c != candidatos.constEnd(); ++c) {
        // With candidates A, B, D and chosen B, C: A is free, B is equal and skipped, then B and C
        // are passed on the way to D, which is free. A chosen key that is no candidate, like C, is
        // simply stepped over.
        while (e != escolhidos.constEnd() && e.key() < c.key())
            ++e;
        if (e != escolhidos.constEnd() && e.key() == c.key())
            continue;
        // Keys arrive in ascending order, so the end is the right hint and spares a search for
        // each insertion.
        livres.insert(livres.constEnd(), c.key(), c.value());
    }
    preencherTabela(ui->lstwDisponiveis, livres);
    preencherTabela(ui->lstwSelecionados, escolhidos);
}

// Slots -------------------------------------------------------------------------------------------

void frmEditarGrupoRotograma::mudarTipo(bool comAreas)
{
    const textosDoTipo& t = kTextos[comAreas ? 1 : 0];
    setWindowTitle(tr(t.titulo).arg(nomeGrupo));
    ui->lblDisponiveis->setText(tr(t.disponiveis));
    ui->lblSelecionados->setText(tr(t.selecionados));
    ui->lblMostrarDe->setText(tr(t.mostrarDe));
    for (QTableWidget* tabela : {ui->lstwDisponiveis, ui->lstwSelecionados})
        if (QTableWidgetItem* cabecalho = tabela->horizontalHeaderItem(0))
            cabecalho->setText(tr(t.colunaNome));
    on_btnFiltroLimpar_clicked();
}

void frmEditarGrupoRotograma::on_rbListaPontos_toggled(bool checked)
{
    // A switch toggles both buttons; acting only on the one that became checked gives a single
    // rebuild.
    if (checked)
        mudarTipo(false);
}

void frmEditarGrupoRotograma::on_rbListaAreas_toggled(bool checked)
{
    if (checked)
        mudarTipo(true);
}

void frmEditarGrupoRotograma::on_btnSelecionar_clicked()
{
    const QVector<int> rows = linhasSelecionadas(ui->lstwDisponiveis);
    if (rows.isEmpty())
        return;
    const MapPontoArea& candidatos = candidatosAtuais();
    // The map and the table must change together: later rebuilds of both lists read the map, not
    // the rows.
    MapPontoArea& escolhidos = selecionadosAtuais();
    QVector<linha> vao;
    QVector<int> saem;
    vao.reserve(rows.size());
    saem.reserve(rows.size());
    for (int r : rows) {
        const linha l = lerLinha(ui->lstwDisponiveis, r);
        chavePontoArea chave;
        // A row whose key can't be read or is no longer a candidate is not added to saem, so it
        // stays in the available table.
        if (!chavePontoArea::lerTexto(l.chave, &chave))
            continue;
        const auto c = candidatos.constFind(chave);
        if (c == candidatos.constEnd())
            continue;
        escolhidos.insert(chave, c.value());
        vao.append(l);
        saem.append(r);
    }
    ui->lstwDisponiveis->clearSelection();
    acrescentarLinhas(ui->lstwSelecionados, vao);
    removerLinhas(ui->lstwDisponiveis, saem);
    // Rows leaving keep the order of the rest; rows arriving are sorted in.
    ajustarEOrdenar(ui->lstwDisponiveis, false);
    ajustarEOrdenar(ui->lstwSelecionados, true);
}

void frmEditarGrupoRotograma::on_btnDesselecionar_clicked()
{
    const QVector<int> rows = linhasSelecionadas(ui->lstwSelecionados);
    if (rows.isEmpty())
        return;
    const MapPontoArea& candidatos = candidatosAtuais();
    MapPontoArea& escolhidos = selecionadosAtuais();
    // With a group shown by "Mostrar de:", a row returns only when that group holds it.
    const bool comGrupo = ui->cbGrupo->currentIndex() >= 1;
    std::set<chavePontoArea> membros;
    if (comGrupo) {
        // If the group is not found, membros stays empty and no row returns to the available
        // table.
        const auto g = grupos->constFind(ui->cbGrupo->currentData().toUInt());
        if (g != grupos->constEnd())
            membros.insert(membrosAtuais(g.value()).cbegin(), membrosAtuais(g.value()).cend());
    }
    QVector<linha> voltam;
    for (int r : rows) {
        const linha l = lerLinha(ui->lstwSelecionados, r);
        chavePontoArea chave;
        if (!chavePontoArea::lerTexto(l.chave, &chave))
            continue;
        // Only a candidate of this group returns: an area of the other rule, or one another group
        // of the layout holds, is never offered.
        const bool volta = candidatos.contains(chave) &&
                           (comGrupo ? membros.count(chave) > 0 && contemFiltro(l, filtro, false)
                                     : contemFiltro(l, filtro, true));
        if (volta)
            voltam.append(l);
        escolhidos.remove(chave);
    }
    ui->lstwSelecionados->clearSelection();
    acrescentarLinhas(ui->lstwDisponiveis, voltam);
    removerLinhas(ui->lstwSelecionados, rows);
    ajustarEOrdenar(ui->lstwDisponiveis, !voltam.isEmpty());
    ajustarEOrdenar(ui->lstwSelecionados, false);
}

void frmEditarGrupoRotograma::on_btnFiltrar_clicked()
{
    const QString texto = ui->ledtFiltro->text();
    if (texto == filtro)
        return;
    // A new text narrows the full list, not the list the previous text left.
    if (texto.isEmpty() || !filtro.isEmpty()) {
        // Both calls clear filtro and the edit box, which is why the text was copied first and
        // filtro is assigned only afterwards. Going from "a" to "b" thus filters the full list of
        // the current source by "b".
        if (ui->cbGrupo->currentIndex() >= 1)
            on_cbGrupo_currentIndexChanged(ui->cbGrupo->currentIndex());
        else
            on_btnFiltroLimpar_clicked();
    }
    filtro = texto;
    if (filtro.isEmpty())
        return;
    // The rows are collected first and removed together, since removing one inside the loop would
    // shift those not yet tested.
    QVector<int> saem;
    for (int r = 0; r < ui->lstwDisponiveis->rowCount(); ++r)
        if (!contemFiltro(lerLinha(ui->lstwDisponiveis, r), filtro, false))
            saem.append(r);
    ui->lstwDisponiveis->clearSelection();
    removerLinhas(ui->lstwDisponiveis, saem);
    ajustarEOrdenar(ui->lstwDisponiveis, false);
}

void frmEditarGrupoRotograma::on_btnFiltroLimpar_clicked()
{
    if (ui->cbLayout->currentIndex() != 0) {
        // "Todos" clears the filter and rebuilds the tables; with no item yet there is nothing to show.
        if (ui->cbLayout->count() > 0)
            ui->cbLayout->setCurrentIndex(0);
        return;
    }
    ui->ledtFiltro->clear();
    filtro.clear();
    atualizarListas();
}

void frmEditarGrupoRotograma::on_cbLayout_currentIndexChanged(int index)
{
    ui->cbGrupo->clear();
    ui->ledtFiltro->clear();
    filtro.clear();
    if (index <= 0) {
        atualizarListas();
        return;
    }
    const quint32 idLayout = ui->cbLayout->itemData(index).toUInt();
    // The first item added becomes current, which runs on_cbGrupo_currentIndexChanged(0) and
    // empties the available table until a group is picked. It also keeps real groups at index 1
    // and above, as the other slots expect.
    ui->cbGrupo->addItem(tr("Selecione o Grupo"), 0);
    for (const grupoRotograma& g : *grupos)
        if (g.idLayout == idLayout)
            ui->cbGrupo->addItem(g.nome, g.id);
}

void frmEditarGrupoRotograma::on_cbGrupo_currentIndexChanged(int index)
{
    ui->ledtFiltro->clear();
    filtro.clear();
    // Covers both the prompt at index 0 and the -1 of an emptied box. The selected table is left
    // as it is.
    if (index < 1) {
        ui->lstwDisponiveis->setRowCount(0);
        ajustarEOrdenar(ui->lstwDisponiveis, false);
    } else {
        // The chosen group's members that are still candidates of this group and not chosen yet.
        const MapPontoArea& candidatos = candidatosAtuais();
        const MapPontoArea& escolhidos = selecionadosAtuais();
        MapPontoArea oferta;
        const auto g = grupos->constFind(ui->cbGrupo->itemData(index).toUInt());
        if (g != grupos->constEnd())
            for (const chavePontoArea& k : membrosAtuais(g.value())) {
                const auto c = candidatos.constFind(k);
                if (c != candidatos.constEnd() && !escolhidos.contains(k))
                    oferta.insert(k, c.value());
            }
        preencherTabela(ui->lstwDisponiveis, oferta); // sorted and fitted
    }
}

void frmEditarGrupoRotograma::on_btnSalvar_clicked()
{
    // The other groups of the layout plus the kind shown of this one.
    const MapPontoArea& escolhidos = isListaAreas() ? areasSelecionadas : pontosSelecionados;
    // Summed in 64 bits so that the total can't overflow before it is compared. Both limits are
    // inclusive: only a total above the maximum is refused.
    const qint64 itens = qint64(qtdItensOutrosGrupos) + escolhidos.size();
    qint64 vertices = qtdVerticesOutrosGrupos;
    for (const infoPontoArea& i : escolhidos)
        vertices += i.qtdVertices;
    if (itens > kMaxItensLayout) {
        InterfaceUsuario::critica(this, tr("Quantidade Inválida"),
                                  tr("Quantidade de Pontos/Áreas ultrapassa o máximo permitido no Layout."));
        return;
    }
    if (vertices > kMaxVerticesLayout) {
        // The %n of tr() takes an int, so a larger excess is capped at INT_MAX. A total 37 over
        // the limit asks for 37 vertices less.
        const int excesso = int(std::min<qint64>(vertices - kMaxVerticesLayout, INT_MAX));
        InterfaceUsuario::critica(
            this, tr("Quantidade Inválida"),
            tr("Quantidade de Vértices ultrapassa o máximo permitido. Favor reduzir %n vértices do seu Layout.", nullptr,
               excesso));
        return;
    }
    // The group itself is not changed here; the choice stays in the dialog's selected maps, and a
    // refused save leaves the dialog open with it intact.
    accept();
}
