// The ZPT embedded-action layout window filling its two action lists, next to its plain peer.
//
// With A actions cached and a layout of L of them, times R runs of the detail reply's handling
// (from the reply to both lists filled: the layout's actions read and listed, then every other
// cached action), and in the same run the floor: the same rows added to two plain QListWidgets.
// Prints the best and the median of each and their ratio.
//
//   bench_layouts_acoes [A] [L] [R]      (defaults 2000 1000 20)
#include "cliconf.h"
#include "dados.h"
#include "frmcadlayoutacaoembarcadakrx600.h"
#include "gravadorinterface.h"
#include "sdebug.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

struct medida
{
    double melhor = 0;
    double mediana = 0;
};

// 'preparar' runs untimed before each timed 'passo'.
medida medir(int repeticoes, const std::function<void()>& preparar, const std::function<void()>& passo)
{
    std::vector<double> tempos;
    for (int i = 0; i < repeticoes; ++i) {
        preparar();
        QElapsedTimer t;
        t.start();
        passo();
        tempos.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(tempos.begin(), tempos.end());
    return {tempos.front(), tempos[tempos.size() / 2]};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    GravadorInterface caixas;
    const int nAcoes = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int nLayout = argc > 2 ? std::atoi(argv[2]) : 1000;
    const int repeticoes = argc > 3 ? std::atoi(argv[3]) : 20;

    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return 1;
    const quint32 laemoid = 5;
    QStringList nomes;
    conf.bd()->iniciarTransacao();
    conf.insLayoutAcaoEmbarcadaKRX600(laemoid, QStringLiteral("Grande"));
    for (int i = 1; i <= nAcoes; ++i) {
        // Names in an order other than the ids', so that the lists really sort.
        const QString nome = QStringLiteral("Ação %1").arg((i * 7919) % 100003, 6, 10, QLatin1Char('0'));
        nomes << nome;
        conf.insAcaoEmbarcadaKRX600(i <= nLayout ? laemoid : 0, quint32(i), nome, 30, QStringLiteral("cond"),
                                    QStringLiteral("acao"));
    }
    conf.bd()->finalizarTransacao();

    frmCadLayoutAcaoEmbarcadaKRX600 w(nullptr, &conf);
    QMetaObject::invokeMethod(&w, "getLayoutAcaoEmbarcadaKRX600Ok", Q_ARG(uint16_t, conf.novoComando(175, QVariant(), &w)));
    auto* layouts = w.findChild<QListWidget*>(QStringLiteral("lstwLayouts"));
    auto* dentro = w.findChild<QListWidget*>(QStringLiteral("lstwAcoesEmbarcadas"));
    auto* fora = w.findChild<QListWidget*>(QStringLiteral("lstwAcoes"));

    const medida janela = medir(
        repeticoes,
        [&] {
            // The row chosen again: the window waits for its detail, both lists empty.
            layouts->setCurrentRow(-1);
            layouts->setCurrentRow(0);
        },
        [&] { w.getLayoutAcaoEmbarcadaDetalheKRX600Ok(conf.novoComando(177, QVariant(laemoid), &w)); });
    if (dentro->count() != nLayout || fora->count() != nAcoes - nLayout) {
        std::printf("lists not filled: %d and %d\n", dentro->count(), fora->count());
        return 1;
    }
    const medida piso = medir(
        repeticoes, [] {},
        [&] {
            QListWidget a, b;
            for (int i = 0; i < nomes.size(); ++i)
                (i < nLayout ? a : b).addItem(nomes.at(i));
        });
    // The two cache reads the window makes, for the breakdown.
    const medida leituras = medir(repeticoes, [] {}, [&] {
        conf.getLayoutAcaoEmbarcadaDetalheKRX600(laemoid);
        conf.getAcaoEmbarcadaKRX600();
    });
    const medida ordenar = medir(repeticoes, [] {}, [&] {
        QListWidget a;
        a.setSortingEnabled(true);
        for (int i = 0; i < nLayout; ++i)
            a.addItem(nomes.at(i));
        a.sortItems();
    });
    std::printf("%d actions, a layout of %d\n", nAcoes, nLayout);
    std::printf("detail reply  best %8.2f ms  median %8.2f ms\n", janela.melhor, janela.mediana);
    std::printf("plain lists   best %8.2f ms  median %8.2f ms\n", piso.melhor, piso.mediana);
    std::printf("cache reads   best %8.2f ms  median %8.2f ms\n", leituras.melhor, leituras.mediana);
    std::printf("sorted list   best %8.2f ms  median %8.2f ms\n", ordenar.melhor, ordenar.mediana);
    std::printf("ratio         best %8.2f     median %8.2f\n", janela.melhor / piso.melhor,
                janela.mediana / piso.mediana);
    return 0;
}
