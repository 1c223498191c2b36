// The occurrence trees of one vehicle with 1,000 (and 3,000) pending occurrences, loaded through
// the real client state and cache after a login through the main window: best and median of 20
// loads of its three trees, ours (one sort and one resize per load) beside the tree sorted and
// resized after every row. Run the Release build offscreen:
//   QT_QPA_PLATFORM=offscreen build/release/bench/bench_arvore_ocorrencias [--sem-par: ours alone, for profiling]
#include "cliconf.h"
#include "frotateste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "sframeevento.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

struct medida
{
    double melhor;
    double mediana;
};

template <class F>
medida medir(int vezes, F carga)
{
    QVector<double> ms;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        t.start();
        carga();
        ms << t.nsecsElapsed() / 1e6;
    }
    std::sort(ms.begin(), ms.end());
    return {ms.first(), ms.at(ms.size() / 2)};
}

// 'vezes' copies of the 1,000 (new ids) for one vehicle.
QList<cargaTeste::ocorrencia> ocorrencias(int vezes)
{
    QList<cargaTeste::ocorrencia> l;
    for (int v = 0; v < vezes; ++v)
        for (cargaTeste::ocorrencia o : frotaTeste::milOcorrencias()) {
            o.ocooid += quint64(v) * 10000;
            l << o;
        }
    return l;
}

bool g_semPar = false;

void rodar(int milhares, int vezes)
{
    sessaoTeste::opcoes op;
    quint32 veioid = 0;
    op.ajustarFrota = [&](frotaTeste::frota& f) {
        veioid = f.veiculos.first().veioid;
        frotaTeste::darOcorrencias(f, veioid, ocorrencias(milhares));
    };
    sessaoTeste s(op);
    if (!s.logar()) {
        std::printf("login falhou\n");
        return;
    }
    QElapsedTimer espera;
    espera.start();
    while (s.conf().getOcorrencias(veioid).size() < 1000 * milhares && espera.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QList<dadosOcorrencia> todas = s.conf().getOcorrencias(veioid);
    QList<dadosOcorrencia> porTipo[4];
    for (const dadosOcorrencia& o : todas)
        porTipo[sFrameEvento::tipoDaOcorrencia(o.getEveoid())] << o;

    const medida nossa = medir(vezes, [&] {
        for (int tipo : {2, 0, 3}) {
            sFrameEvento f(nullptr, tipo, &s.conf());
            f.carregarOcorrencias(porTipo[tipo]);
        }
    });
    std::printf("%5d ocorrências, carga única:      melhor %8.2f ms, mediana %8.2f ms\n", 1000 * milhares,
                nossa.melhor, nossa.mediana);
    if (milhares > 1 || g_semPar)
        return;
    // The peer: one row at a time, the tree sorted and resized after each.
    const medida par = medir(vezes, [&] {
        for (int tipo : {2, 0, 3}) {
            sFrameEvento f(nullptr, tipo, &s.conf());
            for (const dadosOcorrencia& o : porTipo[tipo])
                f.inserirOcorrencia(o);
        }
    });
    std::printf("%5d ocorrências, linha por linha:  melhor %8.2f ms, mediana %8.2f ms\n", 1000 * milhares,
                par.melhor, par.mediana);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    g_semPar = argc > 1 && qstrcmp(argv[1], "--sem-par") == 0;
    rodar(1, 20);
    rodar(3, 20);
    std::printf("aim: 1000 occurrences, one load, best <= 20 ms\n");
    return 0;
}
