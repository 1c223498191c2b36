// The vehicle icon colour dialog over a large fleet, next to its floor.
//
// V vehicles of 50 clients in the cache. Timed, as the median of R runs: opening the dialog until
// its list is filled, and giving a colour to N of them (cache update, the list reloaded, the
// request signal). The floors, in the same run: the same rows read from the cache into a plain
// QListWidget, and N bare cache updates of the icon colour. Prints the ratios.
//
//   bench_icone_veiculo [V] [N] [R]      (defaults 10000 1000 5)
#include "apoiobench.h"
#include "cliconf.h"
#include "dadosveiculo.h"
#include "frmconfigurariconeveiculo.h"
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

dadosVeiculo veiculo(int i)
{
    return apoioBench::veiculo(i, {quint32(i), quint32(1 + i % 50)});
}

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
    SDebug::instancia().iniciaDebug(0, QString());
    const int nVeiculos = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int nAlterar = argc > 2 ? std::min(nVeiculos, std::atoi(argv[2])) : 1000;
    const int repeticoes = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;

    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return 1;
    conf.bd()->iniciarTransacao();
    for (int c = 1; c <= 50; ++c)
        conf.insCliente(quint32(c), QStringLiteral("Cliente %1").arg(c), QString(), QString());
    for (int i = 1; i <= nVeiculos; ++i)
        conf.bd()->insVeiculo(veiculo(i), false);
    conf.bd()->finalizarTransacao();

    // The dialog runs through the seam: the answerer times what happens while it is open.
    GravadorInterface caixas;
    frmConfigurarIconeVeiculo w(nullptr, &conf);
    QElapsedTimer relogio;
    double abrir = 0;
    auto abrirDialogo = [&](std::function<void(frmConfigurarIconeVeiculo*)> dentro) {
        caixas.respostasDialogo.enqueue([&, dentro](QDialog*) {
            abrir = relogio.nsecsElapsed() / 1e6;
            if (dentro)
                dentro(&w);
            return int(QDialog::Rejected);
        });
        relogio.start();
        w.exec();
    };
    std::vector<double> aberturas;
    for (int i = 0; i < repeticoes; ++i) {
        abrirDialogo(nullptr);
        aberturas.push_back(abrir);
    }
    std::sort(aberturas.begin(), aberturas.end());
    const double tAbrir = aberturas[aberturas.size() / 2];

    int cor = 0;
    std::vector<double> aplicacoes;
    for (int i = 0; i < repeticoes; ++i)
        abrirDialogo([&](frmConfigurarIconeVeiculo* d) {
            for (int k = 0; k < nAlterar; ++k)
                d->lstwVeiculos->item(k)->setSelected(true);
            d->cmbIcone->setCurrentIndex(1 + (cor++ % 11));
            QElapsedTimer t;
            t.start();
            d->btnAlterarIcone->click();
            aplicacoes.push_back(t.nsecsElapsed() / 1e6);
        });
    std::sort(aplicacoes.begin(), aplicacoes.end());
    const double tAplicar = aplicacoes[aplicacoes.size() / 2];

    const double pisoLista = mediana(repeticoes, [] {}, [&] {
        QListWidget l;
        for (const dadosVeiculo& v : conf.getVeiculos()) {
            auto* item = new QListWidgetItem(v.getPlaca() + QStringLiteral(" - ") + v.getCor());
            item->setData(Qt::UserRole, uint(v.getVeioid()));
            l.addItem(item);
        }
    });
    const double pisoCache = mediana(repeticoes, [] {}, [&] {
        for (int k = 1; k <= nAlterar; ++k)
            conf.atuCorIconeVeiculo(uint8_t(k % 11), quint32(k));
    });
    std::printf("%d vehicles, %d recoloured, median of %d runs\n", nVeiculos, nAlterar, repeticoes);
    std::printf("open to filled list          %8.2f ms   floor (cache read + plain list) %8.2f ms   ratio %5.2f\n",
                tAbrir, pisoLista, tAbrir / pisoLista);
    std::printf("apply a colour (and reload)  %8.2f ms   floor (bare cache updates + list) %8.2f ms   ratio %5.2f\n",
                tAplicar, pisoCache + pisoLista, tAplicar / (pisoCache + pisoLista));
    return 0;
}
