// The embedded-action and command-group registers over a large fleet, next to a plain combo box
// filled with the same plates.
//
// Times, as the median of R runs: opening the embedded-action register (its vehicle choice built
// from V cached vehicles) and the command-group register's list reply (which rebuilds the same
// choice); each beside a plain QComboBox given the same plates, with the ratio (register / plain).
//
//   bench_acao_grupo [V] [R]      (defaults 5000 9)
#include "apoiobench.h"
#include "cliconf.h"
#include "dados.h"
#include "dadosveiculo.h"
#include "frmcadacaoembarcada.h"
#include "frmcadgrupocomando.h"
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
    // Every tenth vehicle is of class 24 and is left out of the choice.
    return apoioBench::veiculo(i, {quint32(i + 1), quint32(i % 50), 235, 0, quint8(i % 10 == 0 ? 24 : 5)});
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int veiculos = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int repeticoes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    SDebug::instancia().iniciaDebug(0, QString());

    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return 1;
    conf.setPermVisualizacao(~0ULL);
    conf.iniciarTransacao();
    QStringList placas;
    for (int i = 0; i < veiculos; ++i) {
        dadosVeiculo v = veiculo(i);
        conf.bd()->insVeiculo(v, false);
        if (i % 10 != 0)
            placas << v.getPlaca();
    }
    for (int i = 0; i < 200; ++i)
        conf.insGrupoComando(quint32(i + 1), QStringLiteral("Grupo %1").arg(i), QStringLiteral("533 y 1 "));
    for (int i = 0; i < 200; ++i)
        conf.insAcaoEmbarcada(quint32(i + 1), QStringLiteral("Acao %1").arg(i), QStringLiteral("ana"));
    conf.finalizarTransacao();

    const double simples = mediana(repeticoes, [&] {
        QComboBox c;
        c.addItem(QStringLiteral("Selecione..."));
        for (const QString& p : placas)
            c.addItem(p);
        c.sizeHint();
    });

    frmCadAcaoEmbarcada acao(nullptr, &conf);
    const double abrir = mediana(repeticoes, [&] {
        acao.show();
        acao.hide();
    });
    frmCadGrupoComando grupo(nullptr, &conf);
    const double lista = mediana(repeticoes, [&] { grupo.getGrupoComandoOk(conf.novoComando(129, QVariant(), &grupo)); });

    std::printf("%d vehicles (%d offered, %d in the register's choice), median of %d runs\n", veiculos,
                int(placas.size()), acao.veiculos()->count() - 1, repeticoes);
    std::printf("%-40s %8.2f ms   plain combo %8.2f ms (ratio %5.2f)\n", "embedded-action register: opening", abrir,
                simples, abrir / simples);
    std::printf("%-40s %8.2f ms   plain combo %8.2f ms (ratio %5.2f)\n", "command groups: list reply", lista, simples,
                lista / simples);
    return 0;
}
