// The route-sheet group editor over many candidates, next to the literal form.
//
// With N candidate points (names in another order than the keys) and an empty group, times, as the
// median of R runs: opening the editor (both tables filled), choosing M rows (scattered: one in
// N/M; and a block of M neighbours), giving them back, and one filter that keeps a scattered few.
// Beside them, in the same run, the peer: the same steps as a table with sorting on while it fills
// and one removeRow per row leaving.
//
//   bench_editor_grupo [N] [M] [R]      (defaults 20000 2000 5)
#include "apoiobench.h"
#include "estruturas.h"
#include "frmeditargruporotograma.h"
#include "gravadorinterface.h"
#include "sdebug.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

using apoioBench::mediana;

// Selects rows: one in 'passo' from the top, or the first 'quantas' neighbours.
void selecionar(QTableWidget* t, int quantas, int passo)
{
    t->clearSelection();
    QItemSelection s;
    for (int i = 0, r = 0; i < quantas && r < t->rowCount(); ++i, r += passo)
        s.select(t->model()->index(r, 0), t->model()->index(r, t->columnCount() - 1));
    t->selectionModel()->select(s, QItemSelectionModel::Select);
}

double medir(const std::function<void()>& passo)
{
    QElapsedTimer t;
    t.start();
    passo();
    return t.nsecsElapsed() / 1e6;
}

double medianaDe(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The literal form: a table with sorting on while it fills, and one removeRow per row leaving.
struct literal
{
    QTableWidget disponiveis{0, 3};
    QTableWidget selecionados{0, 3};

    static void acrescentar(QTableWidget* t, const QString& nome, const QString& chave, const QString& tipo,
                            const QString& vertices)
    {
        // The sorted column last: setting it moves the row to its place.
        const int r = t->rowCount();
        t->insertRow(r);
        t->setItem(r, 2, new QTableWidgetItem(vertices));
        t->setItem(r, 1, new QTableWidgetItem(tipo));
        auto* i = new QTableWidgetItem(nome);
        i->setData(Qt::UserRole, chave);
        t->setItem(r, 0, i);
    }

    void abrir(const MapPontoArea& pontos)
    {
        for (QTableWidget* t : {&disponiveis, &selecionados}) {
            t->setSortingEnabled(true);
            t->sortByColumn(0, Qt::AscendingOrder);
            t->setSelectionMode(QAbstractItemView::MultiSelection);
            t->setSelectionBehavior(QAbstractItemView::SelectRows);
        }
        disponiveis.setRowCount(0);
        for (auto it = pontos.constBegin(); it != pontos.constEnd(); ++it)
            acrescentar(&disponiveis, it.value().nome, it.key().texto(), it.key().tipo,
                        QString::number(it.value().qtdVertices));
        disponiveis.resizeColumnToContents(0);
        disponiveis.sortItems(0);
    }

    // Copies the selected rows over, then takes them out one by one, highest first.
    static void mover(QTableWidget* de, QTableWidget* para)
    {
        QList<int> rows;
        for (const QModelIndex& i : de->selectionModel()->selectedRows())
            rows << i.row();
        std::sort(rows.begin(), rows.end());
        for (int r : rows)
            acrescentar(para, de->item(r, 0)->text(), de->item(r, 0)->data(Qt::UserRole).toString(),
                        de->item(r, 1)->text(), de->item(r, 2)->text());
        for (int k = rows.size() - 1; k >= 0; --k)
            de->removeRow(rows.at(k));
        for (QTableWidget* t : {de, para}) {
            t->resizeColumnToContents(0);
            t->sortItems(0);
        }
    }

    void filtrar(const QString& filtro)
    {
        for (int r = disponiveis.rowCount() - 1; r >= 0; --r) {
            bool tem = false;
            for (int c = 0; c < 3 && !tem; ++c)
                tem = disponiveis.item(r, c)->text().contains(filtro, Qt::CaseInsensitive);
            if (!tem)
                disponiveis.removeRow(r);
        }
        disponiveis.resizeColumnToContents(0);
        disponiveis.sortItems(0);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    GravadorInterface caixas;
    const int n = argc > 1 ? std::atoi(argv[1]) : 20000;
    const int m = argc > 2 ? std::atoi(argv[2]) : 2000;
    const int repeticoes = argc > 3 ? std::atoi(argv[3]) : 5;
    const int passo = std::max(1, n / std::max(1, m));
    const QString textoFiltro = QStringLiteral("55");

    // Names in another order than the keys.
    MapPontoArea pontos;
    for (int i = 0; i < n; ++i)
        pontos.insert({QStringLiteral("PONTO"), quint32(i + 1)},
                      {QStringLiteral("Ponto %1").arg((qint64(i) * 7919) % n, 5, 10, QLatin1Char('0')), 4, false});
    const MapPontoArea areas;
    const MapIntStr layouts{{1, QStringLiteral("Norte")}, {2, QStringLiteral("Sul")}};
    GruposRotograma grupos;
    grupoRotograma g;
    g.id = 10;
    g.idLayout = 1;
    g.nome = QStringLiteral("Serra");
    grupos.insert(g.id, g);
    const grupoRotograma* grupo = &grupos[g.id];

    auto novo = [&] { return std::make_unique<frmEditarGrupoRotograma>(nullptr, grupo, &layouts, &grupos, pontos, areas); };
    auto tabela = [](frmEditarGrupoRotograma* e, const char* nome) {
        return e->findChild<QTableWidget*>(QLatin1String(nome));
    };
    auto botao = [](frmEditarGrupoRotograma* e, const char* nome) {
        return e->findChild<QAbstractButton*>(QLatin1String(nome));
    };

    std::vector<double> abrir, escolher, devolver, escolherBloco, devolverBloco, filtro;
    int filtradas = 0;
    for (int i = 0; i < repeticoes; ++i) {
        std::unique_ptr<frmEditarGrupoRotograma> e;
        abrir.push_back(medir([&] { e = novo(); }));
        QTableWidget* d = tabela(e.get(), "lstwDisponiveis");
        QTableWidget* s = tabela(e.get(), "lstwSelecionados");
        selecionar(d, m, passo);
        escolher.push_back(medir([&] { botao(e.get(), "btnSelecionar")->click(); }));
        if (s->rowCount() != m)
            std::printf("chose %d, not %d\n", s->rowCount(), m);
        s->selectAll();
        devolver.push_back(medir([&] { botao(e.get(), "btnDesselecionar")->click(); }));
        selecionar(d, m, 1);
        escolherBloco.push_back(medir([&] { botao(e.get(), "btnSelecionar")->click(); }));
        s->selectAll();
        devolverBloco.push_back(medir([&] { botao(e.get(), "btnDesselecionar")->click(); }));
        e->findChild<QLineEdit*>(QStringLiteral("ledtFiltro"))->setText(textoFiltro);
        filtro.push_back(medir([&] { botao(e.get(), "btnFiltrar")->click(); }));
        filtradas = d->rowCount();
    }

    // The peer, in the same run.
    std::vector<double> pAbrir, pEscolher, pDevolver, pEscolherBloco, pDevolverBloco, pFiltro;
    const int repeticoesPeer = std::max(1, repeticoes / 2);
    for (int i = 0; i < repeticoesPeer; ++i) {
        auto p = std::make_unique<literal>();
        pAbrir.push_back(medir([&] { p->abrir(pontos); }));
        selecionar(&p->disponiveis, m, passo);
        pEscolher.push_back(medir([&] { literal::mover(&p->disponiveis, &p->selecionados); }));
        p->selecionados.selectAll();
        pDevolver.push_back(medir([&] { literal::mover(&p->selecionados, &p->disponiveis); }));
        selecionar(&p->disponiveis, m, 1);
        pEscolherBloco.push_back(medir([&] { literal::mover(&p->disponiveis, &p->selecionados); }));
        p->selecionados.selectAll();
        pDevolverBloco.push_back(medir([&] { literal::mover(&p->selecionados, &p->disponiveis); }));
        pFiltro.push_back(medir([&] { p->filtrar(textoFiltro); }));
    }

    std::printf("%d candidates, %d rows moved, median of %d (peer: %d)      editor      peer   (aim < 1000 ms)\n", n, m,
                repeticoes, repeticoesPeer);
    auto linha = [](const char* passo, const std::vector<double>& e, const std::vector<double>& p) {
        std::printf("%-40s %9.2f %9.2f ms\n", passo, medianaDe(e), medianaDe(p));
    };
    linha("open (both tables filled)", abrir, pAbrir);
    linha("choose, scattered rows", escolher, pEscolher);
    linha("give back, all rows", devolver, pDevolver);
    linha("choose, a block of rows", escolherBloco, pEscolherBloco);
    linha("give back, all rows", devolverBloco, pDevolverBloco);
    std::printf("%-40s %9.2f %9.2f ms   (%d rows kept)\n", "one filter", medianaDe(filtro), medianaDe(pFiltro),
                filtradas);
    (void)mediana;
    return 0;
}
