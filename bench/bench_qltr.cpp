// The QLTR layout register taking a layout's detail over a large fleet, next to its plain peer.
//
// With V QLTR vehicles cached, times R runs of a detail reply (100) with a configuration of about
// B bytes: the clearing refills the vehicle combo, the 36 buttons are set from the configuration.
// In the same run the peer: a plain QComboBox filled once with the V plates. Prints the best and
// the median of each and their ratio.
//
//   bench_qltr [V] [B] [R]      (defaults 10000 60000 20)
#include "apoiobench.h"
#include "cliconf.h"
#include "dados.h"
#include "frmcadlayoutmacro.h"
#include "gravadorinterface.h"
#include "macroqltr.h"
#include "sbuttonmacro.h"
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

struct medida
{
    double melhor = 0;
    double mediana = 0;
};

medida medir(int repeticoes, const std::function<void()>& passo)
{
    std::vector<double> tempos;
    for (int i = 0; i < repeticoes; ++i) {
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
    const int nVeiculos = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int nBytes = argc > 2 ? std::atoi(argv[2]) : 60000;
    const int repeticoes = argc > 3 ? std::atoi(argv[3]) : 20;

    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return 1;
    QStringList placas;
    conf.bd()->iniciarTransacao();
    for (int i = 1; i <= nVeiculos; ++i) {
        apoioBench::campos c;
        c.veioid = quint32(i);
        c.clioid = quint32(i % 50);
        c.serial0 = 238;
        const dadosVeiculo v = apoioBench::veiculo(i, c);
        conf.bd()->insVeiculo(v, false);
        placas << v.getPlaca();
    }
    conf.bd()->finalizarTransacao();

    // Full macros on every button, written again and again until the text is B bytes long.
    QStringList macros;
    for (int b = 0; b < macroQltr::kBotoes; ++b)
        macros << macroQltr::construir(QStringLiteral("Nota:[NNNNNN] Hora:[HH:HH]\nObs:[cccccccccccccccccccc]\n"
                                                      "Data [DD/DD/DD] Valor [nnnnnnnn]"),
                                       QStringLiteral("Macro %1").arg(b + 1), b / 4 + 1, b % 4 + 1);
    QString configuracao = QStringLiteral("{ ");
    for (int i = 0; configuracao.size() < nBytes - 200; ++i)
        configuracao += QStringLiteral("{ ") + macros.at(i % macros.size()) + QStringLiteral(" } ");
    configuracao += QLatin1Char('}');

    frmCadLayoutMacro w(nullptr, &conf);
    const medida detalhe = medir(repeticoes, [&] {
        w.getLayoutMacroDetalheOk(conf.novoComando(100, QVariantList{5u, QStringLiteral("Grande")}, &w), configuracao);
    });
    if (w.botao(36)->text() != QLatin1String("Macro 36")) {
        std::printf("buttons not filled\n");
        return 1;
    }
    const medida combo = medir(repeticoes, [&] {
        QComboBox c;
        c.addItem(QStringLiteral("Selecione..."));
        for (int i = 0; i < placas.size(); ++i)
            c.addItem(placas.at(i), i + 1);
    });
    // The parts, for the breakdown: the cache read of the vehicles and the configuration read.
    const medida leitura = medir(repeticoes, [&] { conf.getPlacasVeiculosQLTR(); });
    const medida leituraConfiguracao = medir(repeticoes, [&] { macroQltr::botoesDaConfiguracao(configuracao); });
    std::printf("%d QLTR vehicles, a configuration of %d bytes\n", nVeiculos, int(configuracao.size()));
    std::printf("detail reply   best %8.2f ms  median %8.2f ms\n", detalhe.melhor, detalhe.mediana);
    std::printf("plain combo    best %8.2f ms  median %8.2f ms\n", combo.melhor, combo.mediana);
    std::printf("vehicles read  best %8.2f ms  median %8.2f ms\n", leitura.melhor, leitura.mediana);
    std::printf("config read    best %8.2f ms  median %8.2f ms\n", leituraConfiguracao.melhor,
                leituraConfiguracao.mediana);
    std::printf("ratio          best %8.2f     median %8.2f\n", detalhe.melhor / combo.melhor,
                detalhe.mediana / combo.mediana);
    return 0;
}
