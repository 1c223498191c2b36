// The map's reference point list over a large cache, and the multi-route file reader.
//
// Timed, as the median of R runs:
// - the list filled through carregaPontosReferencia (cache read included) from N points, next to
//   its peer: the same rows added one item at a time with updates on;
// - one filter keystroke ("ponto 1") over the filled list;
// - a multi-route file of L lines (routes of 50 points) read into routes with the datum
//   conversion, next to its floor: reading and splitting the same bytes into lines alone.
//
//   bench_listas_mapa [N] [L] [R]      (defaults 20000 200000 5)
#include "apoiobench.h"
#include "cliconf.h"
#include "dadospontoreferencia.h"
#include "frmcadpontoreferencia.h"
#include "importacaorotas.h"
#include "sdebug.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int pontos = argc > 1 ? std::atoi(argv[1]) : 20000;
    const int linhas = argc > 2 ? std::atoi(argv[2]) : 200000;
    const int repeticoes = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    SDebug::instancia().iniciaDebug(0, QString());

    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return 1;
    conf.iniciarTransacao();
    for (int i = 0; i < pontos; ++i)
        conf.insPontoReferencia(quint32(i + 1), 0, QStringLiteral("Ponto %1").arg(i), QString(), -23.5, -46.6, -23.51,
                                -46.59, QString(), 0, QStringLiteral("op%1").arg(i % 7), 0);
    conf.finalizarTransacao();

    frmCadPontoReferencia w(nullptr, &conf);
    QListWidget* lista = w.lista();
    const double tEncher =
        apoioBench::mediana(repeticoes, [&] { QMetaObject::invokeMethod(&w, "carregaPontosReferencia"); });
    const double tPar = apoioBench::mediana(repeticoes, [&] {
        QListWidget l;
        for (const dadosPontoReferencia& p : conf.getPontosReferencia(false)) {
            auto* item = new QListWidgetItem(p.getLogin() + QStringLiteral(": ") + p.getNome());
            item->setData(Qt::UserRole, p.getPoreoid());
            l.addItem(item);
        }
    });
    double tFiltro = 0;
    {
        std::vector<double> t;
        for (int i = 0; i < repeticoes; ++i) {
            w.filtro()->clear();
            QElapsedTimer r;
            r.start();
            w.filtro()->setText(QStringLiteral("ponto 1"));
            t.push_back(r.nsecsElapsed() / 1e6);
        }
        std::sort(t.begin(), t.end());
        tFiltro = t[t.size() / 2];
    }
    int visiveis = 0;
    for (int i = 0; i < lista->count(); ++i)
        visiveis += !lista->item(i)->isHidden();

    QByteArray arquivo;
    arquivo.reserve(linhas * 66);
    for (int i = 0; i < linhas; ++i)
        arquivo += QByteArray("ROTA " + QByteArray::number(i / 50)).leftJustified(20, ' ') + QByteArray(30, '.') +
                   "233000S0463600W\n";
    int rotas = 0;
    const double tArquivo = apoioBench::mediana(repeticoes, [&] {
        rotas = importacaoRotas::lerVariasRotas(
                    importacaoRotas::linhas(arquivo),
                    [&conf](double la, double lo, double& las, double& los) { conf.converterWgs84Sad69(la, lo, las, los); },
                    100)
                    .size();
    });
    const double tPiso = apoioBench::mediana(repeticoes, [&] { (void)importacaoRotas::linhas(arquivo).size(); });

    std::printf("%d points, median of %d runs\n", lista->count(), repeticoes);
    std::printf("fill (carregaPontosReferencia) %8.2f ms   peer (one item at a time) %8.2f ms\n", tEncher, tPar);
    std::printf("filter keystroke               %8.2f ms   (%d visible)\n", tFiltro, visiveis);
    std::printf("%d-line multi-route file: %d routes %8.2f ms   floor (read and split) %8.2f ms\n", linhas, rotas,
                tArquivo, tPiso);
    return 0;
}
