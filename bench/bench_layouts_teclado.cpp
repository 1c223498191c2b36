// Opening the AVL layout register over a large fleet, next to its plain peer.
//
// With V cached vehicles that qualify for AVL layouts (satellite unit, keypad 235), times, as the
// median of R runs: opening the register (show, which refills the vehicle box, up to the handled
// list reply of L layouts), beside a plain QComboBox filled once with the same plates. Prints both
// and the ratio.
//
//   bench_layouts_teclado [V] [L] [R]      (defaults 10000 200 9)
#include "apoiobench.h"
#include "cliconf.h"
#include "dados.h"
#include "dadosveiculo.h"
#include "frmcadlayoutavl.h"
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
    // Keypad 235 on serial port 0, a satellite unit.
    return apoioBench::veiculo(i, {quint32(i), quint32(i % 50)});
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    GravadorInterface caixas;
    const int nVeiculos = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int nLayouts = argc > 2 ? std::atoi(argv[2]) : 200;
    const int repeticoes = argc > 3 ? std::atoi(argv[3]) : 9;

    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return 1;
    QStringList placas;
    conf.bd()->iniciarTransacao();
    for (int i = 1; i <= nVeiculos; ++i) {
        conf.bd()->insVeiculo(veiculo(i), false);
        placas << veiculo(i).getPlaca();
    }
    conf.bd()->finalizarTransacao();
    conf.setPermVisualizacao(~0ULL);
    QList<uint32_t> ids;
    QStringList nomes, logins;
    for (int i = 1; i <= nLayouts; ++i) {
        ids << uint32_t(i);
        nomes << QStringLiteral("Layout %1").arg(i);
        logins << QStringLiteral("login%1").arg(i % 7);
    }

    frmCadLayoutAvl w(nullptr, &conf);
    // The request the register sends on opening is answered with its own ticket.
    uint16_t ticket = 0;
    QObject::connect(&w, &frmCadLayoutAvl::getLayoutAvl, [&](QObject* s) { ticket = conf.novoComando(117, QVariant(), s); });
    int listados = 0;
    const double abrir = mediana(repeticoes, [&] {
        w.show();
        w.getLayoutAvlOk(ticket, ids, nomes, logins);
        listados = w.caixaVeiculos()->count() - 1;
    });
    const double combo = mediana(repeticoes, [&] {
        QComboBox c;
        c.addItem(QStringLiteral("Selecione..."));
        for (int i = 0; i < placas.size(); ++i)
            c.addItem(placas.at(i), i + 1);
    });
    std::printf("%d vehicles (%d in the box), %d layouts\n", nVeiculos, listados, nLayouts);
    std::printf("opening the register %8.2f ms   plain combo of the plates %8.2f ms (ratio %5.2f)\n", abrir, combo,
                abrir / combo);
    return 0;
}
