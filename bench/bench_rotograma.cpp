// The route-sheet window over a large client, next to its floor.
//
// P reference points (all marked for boarding) and A areas, a third of each kind, are in the
// cache. Timed, as the median of R runs:
// - the end of the loading chain: the circular-area reply, which builds the candidate maps from
//   the four cache lists; next to the four cache reads alone (the floor). Aim: <= 2x the floor.
// - choosing a layout of 28 groups holding 2000 members and 11000 vertices (1000 points of 4
//   vertices, 1000 polygons of 7) after another layout. Aim: < 200 ms.
//
//   bench_rotograma [P] [A] [R]      (defaults 10000 10000 5)
#include "apoiobench.h"
#include "cliconf.h"
#include "frmrotogramafalado.h"
#include "sdebug.h"

#include <QApplication>
#include <QListWidget>
#include <QToolBox>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int nPontos = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int nAreas = argc > 2 ? std::atoi(argv[2]) : 10000;
    const int repeticoes = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    SDebug::instancia().iniciaDebug(0, QString());

    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return 1;
    const QString login = QStringLiteral("op1");
    const QString data = QStringLiteral("2019-01-02 10:00:00");
    conf.iniciarTransacao();
    for (int i = 0; i < nPontos; ++i)
        conf.insPontoReferencia(quint32(i + 1), quint32(i + 1), QStringLiteral("Ponto %1").arg(i, 5, 10, QLatin1Char('0')),
                                QString(), -25, -49, -25.1, -49.1, QString(), 1, login, 1);
    QList<quint32> poligonos;
    for (int i = 0; i < nAreas; ++i) {
        const quint32 id = quint32(i + 1);
        const QString nome = QStringLiteral("Area %1").arg(i, 5, 10, QLatin1Char('0'));
        switch (i % 3) {
        case 0:
            conf.insAreaZpt(id, nome, QStringLiteral("d"), -25, -49, -25.1, -49.1, login, data, i % 5 == 0);
            break;
        case 1:
            conf.insArea(id, nome, 7, login, data, i % 5 == 1);
            poligonos << id;
            break;
        default:
            conf.insAreaCircular(qint32(id), nome, QStringLiteral("d"), -25, -49, 150, login, data, i % 5 == 2 ? 1 : 0);
            break;
        }
    }
    conf.finalizarTransacao();

    frmRotogramaFalado w(nullptr, &conf);
    // The chain up to its last two replies, without the wait box.
    MapIntStr layouts;
    layouts.insert(1, QStringLiteral("Grande"));
    layouts.insert(2, QStringLiteral("Vazio"));
    MapIntStr mensagens;
    GruposRotograma grupos;
    QList<RelacaoGrupoPontoArea> membros;
    const int membrosPorTipo = std::min({1000, nPontos, int(poligonos.size())});
    for (int g = 0; g < frmRotogramaFalado::kMaxGrupos; ++g) {
        grupoRotograma gr;
        gr.id = quint32(100 + g);
        gr.idLayout = 1;
        gr.nome = QStringLiteral("Grupo %1").arg(g);
        grupos.insert(gr.id, gr);
    }
    for (int i = 0; i < membrosPorTipo; ++i) {
        membros << RelacaoGrupoPontoArea{quint32(100 + i % 14), 'P', QString(), quint32(i + 1)};
        membros << RelacaoGrupoPontoArea{quint32(114 + i % 14), 'A', QStringLiteral("AREA"), poligonos.at(i)};
    }
    auto carregarAteCirculares = [&] {
        w.updateDadosDeRotograma();
        w.ackGetRotogramas(layouts);
        w.ackGetMensagensRotogramas(mensagens, mensagens);
        w.ackGetGruposRotograma(grupos);
        w.getPontosReferenciaOk(conf.novoComando(41, QVariant(), &w));
        w.getAreasZptOk(conf.novoComando(190, QVariant(), &w));
        w.getAreasOk(conf.novoComando(410, QVariant(), &w));
    };
    auto* lista = w.findChild<QListWidget*>(QStringLiteral("lstwLayouts"));
    auto* paginas = w.findChild<QToolBox*>(QStringLiteral("tbGrupos"));

    std::vector<double> mapas;
    for (int r = 0; r < repeticoes; ++r) {
        carregarAteCirculares();
        QElapsedTimer t;
        t.start();
        w.getAreaCircularOk(conf.novoComando(411, QVariant(), &w));
        mapas.push_back(t.nsecsElapsed() / 1e6);
        w.getPontosAreasRotogramaOk(membros);
    }
    std::sort(mapas.begin(), mapas.end());
    const double tMapas = mapas[mapas.size() / 2];

    // Choosing the large layout after the empty one: the pages built from nothing.
    std::vector<double> escolhas;
    for (int r = 0; r < repeticoes; ++r) {
        lista->setCurrentRow(1);
        QElapsedTimer t;
        t.start();
        lista->setCurrentRow(0);
        escolhas.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(escolhas.begin(), escolhas.end());
    const double tEscolha = escolhas[escolhas.size() / 2];

    const double piso = apoioBench::mediana(repeticoes, [&] {
        const auto zpt = conf.getAreasZpt();
        const auto pontos = conf.getPontosReferencia(true);
        const auto circulares = conf.getAreasCircular();
        const auto areas = conf.getAreas();
        if (zpt.size() + pontos.size() + circulares.size() + areas.size() < nPontos + nAreas)
            std::abort();
    });
    std::printf("%d points, %d areas cached; candidates %d + %d; median of %d runs\n", nPontos, nAreas,
                int(w.pontos().size()), int(w.areas().size()), repeticoes);
    std::printf("chain's end (candidate maps) %8.2f ms   (aim <= 2x floor)\n", tMapas);
    std::printf("floor: four cache reads      %8.2f ms   maps / floor %5.2f\n", piso, tMapas / piso);
    std::printf("choose the large layout      %8.2f ms   (%d pages, %d vertices; aim < 200 ms)\n", tEscolha,
                paginas->count(), w.verticesDoLayout());
    return 0;
}
