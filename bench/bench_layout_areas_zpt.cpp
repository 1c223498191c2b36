// The ZPT area-group layout editor over many cached areas, next to the floor of a plain list.
//
// With A ZPT areas in the cache and a layout of P of them placed, times, best and median of R
// runs: the "Adicionar Área ZPT" offer list (cache read, the placed areas left out, the picker
// filled; the picker is answered at once) and a copy reply of C areas into the current group.
// Beside each, in the same run, the floor: the same names put into a plain QListWidget.
//
//   bench_layout_areas_zpt [A] [P] [C] [R]      (defaults 5000 2000 1000 10)
#include "cliconf.h"
#include "frmlayoutareaszpt.h"
#include "gravadorinterface.h"
#include "sdebug.h"
#include "ui_dlglayoutareaszpt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

struct tempos
{
    double melhor, mediana;
};

tempos medir(int repeticoes, const std::function<void()>& antes, const std::function<void()>& passo)
{
    std::vector<double> t;
    for (int i = 0; i < repeticoes; ++i) {
        antes();
        QElapsedTimer r;
        r.start();
        passo();
        t.push_back(r.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    return {t.front(), t[t.size() / 2]};
}

void imprimir(const char* nome, const tempos& t, const tempos& piso)
{
    std::printf("%-24s best %8.2f ms  median %8.2f ms   floor best %8.2f ms  median %8.2f ms  (ratio %5.2f)\n", nome,
                t.melhor, t.mediana, piso.melhor, piso.mediana, t.mediana / piso.mediana);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    GravadorInterface caixas;
    const int nAreas = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int nColocadas = argc > 2 ? std::atoi(argv[2]) : 2000;
    const int nCopia = argc > 3 ? std::atoi(argv[3]) : 1000;
    const int repeticoes = argc > 4 ? std::atoi(argv[4]) : 10;

    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return 1;
    QStringList todos;
    conf.iniciarTransacao();
    for (int i = 1; i <= nAreas; ++i) {
        todos << QStringLiteral("Área %1").arg(i, 5, 10, QLatin1Char('0'));
        conf.insAreaZpt(quint32(i), todos.last(), QString(), -23.5, -46.6, -23.6, -46.7, QStringLiteral("op"),
                        QStringLiteral("2026-01-01 00:00:00"), 0);
    }
    conf.finalizarTransacao();
    QStringList nomes;
    QList<uint32_t> ids;
    QList<uint16_t> grupos;
    for (int i = 1; i <= nColocadas; ++i) {
        ids << quint32(i);
        nomes << todos.at(i - 1);
        grupos << quint16(1 + i % 15);
    }
    QStringList nomesCopia;
    QList<uint32_t> idsCopia;
    for (int i = nColocadas + 1; i <= nColocadas + nCopia && i <= nAreas; ++i) {
        idsCopia << quint32(i);
        nomesCopia << todos.at(i - 1);
    }
    const QStringList oferecidos = todos.mid(nColocadas);

    frmLayoutAreasZpt w(nullptr, &conf);
    const uint32_t idLayout = 9;
    w.getLayoutsGrupoAreasZptOk(conf.novoComando(228, QVariant(), &w), {QStringLiteral("Grande")}, {idLayout});
    w.ui->btnEditar->click();
    w.getDetalheLayoutGrupoAreasZptOk(conf.novoComando(229, QVariant(idLayout), &w), nomes, ids, grupos);

    auto piso = [](const QStringList& l) {
        return [&l] {
            QListWidget lista;
            for (const QString& n : l)
                lista.addItem(n);
        };
    };
    const tempos oferta = medir(repeticoes, [] {}, [&] { w.ui->btnAdicionarAreaZpt->click(); });
    const tempos pisoOferta = medir(repeticoes, [] {}, piso(oferecidos));
    // The part of the offer that is the cache's own read of every area.
    const tempos leitura = medir(repeticoes, [] {}, [&] { conf.getAreasZpt(); });

    // The copy reply and its processing after the readers; the copied areas leave again between runs.
    const tempos copia = medir(
        repeticoes,
        [&] {
            for (uint32_t id : idsCopia)
                w.removerAreaDosGrupos(id);
        },
        [&] {
            w.getAreasZptGrupoOk(conf.novoComando(195, QVariant(), &w), idsCopia, nomesCopia, QStringList());
            while (!w.areaEmAlgumGrupo(idsCopia.last()))
                QCoreApplication::processEvents();
        });
    const tempos pisoCopia = medir(repeticoes, [] {}, piso(nomesCopia));

    std::printf("%d ZPT areas, %d placed, a copy of %d, %d runs\n", nAreas, nColocadas, int(idsCopia.size()), repeticoes);
    imprimir("\"Adicionar Área ZPT\"", oferta, pisoOferta);
    imprimir("copy reply", copia, pisoCopia);
    std::printf("%-24s best %8.2f ms  median %8.2f ms   (inside the offer)\n", "cache read of the areas", leitura.melhor,
                leitura.mediana);
    std::printf("aim: within 3x of the floor\n");
    return 0;
}
