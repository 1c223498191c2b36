// The RB72 layout editor over a large fleet and a large layout, next to its plain peers.
//
// With V RB72 vehicles, M macros and a layout of E entries in the cache, times, as the median of
// R runs: handling a detail reply (clearing refills the vehicle combo, the keys and roots are
// drawn), beside a plain QComboBox filled once with the same plates; one go-to key plus BACK,
// beside one cliConf::getLayoutRb72(lttdoid) read. Prints both and the ratios.
//
//   bench_layout_rb72 [V] [M] [E] [R]      (defaults 10000 2000 500 9)
#include "apoiobench.h"
#include "cliconf.h"
#include "dados.h"
#include "dadosveiculo.h"
#include "frmcadlayoutmacrorb72.h"
#include "gravadorinterface.h"
#include "sdebug.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using apoioBench::mediana;

dadosVeiculo veiculo(int i)
{
    return apoioBench::veiculo(i, {quint32(i), quint32(i % 50)});
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    GravadorInterface caixas;
    const int nVeiculos = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int nMacros = argc > 2 ? std::atoi(argv[2]) : 2000;
    const int nEntradas = argc > 3 ? std::atoi(argv[3]) : 500;
    const int repeticoes = argc > 4 ? std::atoi(argv[4]) : 9;

    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return 1;
    QStringList placas;
    conf.bd()->iniciarTransacao();
    for (int i = 1; i <= nVeiculos; ++i) {
        conf.bd()->insVeiculo(veiculo(i), false);
        placas << veiculo(i).getPlaca();
    }
    for (int i = 1; i <= nMacros; ++i)
        conf.insMacroRb72(quint32(i), QStringLiteral("Macro %1").arg(i), QString(), QStringLiteral("Texto [c] [e]"),
                          i == 1 ? 1 : 0, 0, 0);
    // Layout 5: the root on macro 1; every macro k of the tree has keys F0..F6 opening the next ones.
    const quint32 lttdoid = 5;
    conf.insLayoutRb72(lttdoid, QStringLiteral("Grande"));
    conf.insLayoutRb72Menu(lttdoid, 1, QStringLiteral("Principal"), 255, 1, 0, 1, 0, 0);
    int entradas = 1;
    quint32 proximo = 2;
    for (quint32 m = 1; entradas < nEntradas && proximo <= quint32(nMacros); ++m) {
        for (int pos = 0; pos < 7 && entradas < nEntradas && proximo <= quint32(nMacros); ++pos, ++proximo) {
            conf.insLayoutRb72Menu(lttdoid, m, QStringLiteral("K%1").arg(pos), quint8(pos), proximo, 0, 0, 0, 0);
            conf.insLayoutRb72Menu(lttdoid, proximo, QString(), 255, 0, quint16(proximo % 200), 0, 0, 1);
            entradas += 2;
        }
    }
    conf.bd()->finalizarTransacao();

    frmCadLayoutMacroRb72 w(nullptr, &conf);
    QMetaObject::invokeMethod(&w, "getLayoutRb72Ok", Q_ARG(uint16_t, conf.novoComando(138, QVariant(), &w)));

    const double detalhe = mediana(repeticoes, [&] {
        w.getDetalheLayoutRb72Ok(conf.novoComando(139, QVariant(lttdoid), &w));
    });
    const double combo = mediana(repeticoes, [&] {
        QComboBox c;
        c.addItem(QStringLiteral("Selecione..."));
        for (int i = 0; i < placas.size(); ++i)
            c.addItem(placas.at(i), i + 1);
    });
    const double irEVoltar = mediana(repeticoes, [&] {
        QMetaObject::invokeMethod(&w, "on_btnIr0_clicked");
        QMetaObject::invokeMethod(&w, "on_btnBack_clicked");
    });
    const double leitura = mediana(repeticoes, [&] { conf.getLayoutRb72(lttdoid); });
    std::printf("%d vehicles, %d macros, %d entries\n", nVeiculos, nMacros, entradas);
    std::printf("detail reply        %8.2f ms   plain combo of the plates %8.2f ms (ratio %5.2f)\n", detalhe, combo,
                detalhe / combo);
    std::printf("go-to key + BACK    %8.2f ms   one layout read           %8.2f ms (ratio %5.2f)\n", irEVoltar,
                leitura, irEVoltar / leitura);
    return 0;
}
