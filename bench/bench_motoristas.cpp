// The drivers register's list: a list reply of N drivers turned into the sorted list, and one
// keystroke of the name filter over it; beside them, in the same run, the floor: the same N
// texts added to a bare sorted QListWidget. Medians of R runs.
//
//   bench_motoristas [N] [R]      (defaults 10000 9)
#include "frmcadmotorista.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

double mediana(int repeticoes, const std::function<void()>& preparar, const std::function<void()>& passo)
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
    return tempos[tempos.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int r = argc > 2 ? std::atoi(argv[2]) : 9;

    static const char* const kNomes[] = {"Silva", "Souza", "Oliveira", "Pereira", "Lima", "Costa", "Ribeiro", "Alves"};
    QList<QStringList> linhas;
    QStringList textos;
    for (int i = 0; i < n; ++i) {
        const QString nome = QStringLiteral("  %1  de %2 %3 ").arg(QLatin1String(kNomes[i % 8]), QLatin1String(kNomes[(i / 8) % 8])).arg(i);
        linhas.append({QString::number(i + 1), nome, i % 10 == 0 ? QStringLiteral("2024-01-01") : QString(),
                       QString::number(i == 5 ? 1 : 0)});
        if (i % 10 != 0)
            textos << nome.simplified();
    }

    QListWidget lista;
    lista.show();
    const double resposta =
        mediana(r, [&] { lista.clear(); }, [&] { frmCadMotorista::preencherLista(&lista, linhas, false); });

    QListWidget piso;
    piso.show();
    const double chao = mediana(
        r, [&] { piso.clear(); piso.setSortingEnabled(false); },
        [&] {
            piso.setSortingEnabled(true);
            for (const QString& t : textos)
                piso.addItem(t);
        });

    // One keystroke: the filter grows from "Silva" to "Silva " over the filled list.
    frmCadMotorista::preencherLista(&lista, linhas, false);
    auto filtrar = [&](const QString& filtro) { frmCadMotorista::filtrarLista(&lista, filtro); };
    const double tecla = mediana(r, [&] { filtrar(QString()); }, [&] { filtrar(QStringLiteral("Silva")); });

    std::printf("list reply of %d drivers (%d shown): %8.2f ms\n", n, int(textos.size()), resposta);
    std::printf("floor, bare sorted QListWidget:       %8.2f ms (ratio %5.2f)\n", chao, resposta / chao);
    std::printf("one filter keystroke:                 %8.2f ms\n", tecla);
    return 0;
}
