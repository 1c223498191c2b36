// The users register over a large fleet, next to its floor.
//
// V vehicles can be given to logins; the first login sees half of them. Timed, as the median of
// R runs: opening the register until both vehicle lists are filled, moving every vehicle to the
// allowed side, a filter that keeps about a tenth of them, and the filter's clear. The floor is
// the same rows read from the cache and put into two plain QListWidgets. Prints the ratio
// (register / floor).
//
//   bench_cadastro_logins [V] [R]      (defaults 20000 5)
#include "cliconf.h"
#include "frmcadlogin.h"
#include "interfaceusuario.h"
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

void encher(QListWidget& l, const QList<QStringList>& linhas)
{
    for (const QStringList& r : linhas) {
        auto* item = new QListWidgetItem(r.at(2) + QStringLiteral(" - ") + r.at(1));
        item->setData(Qt::UserRole, r.at(0));
        l.addItem(item);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int veiculos = argc > 1 ? std::atoi(argv[1]) : 20000;
    const int repeticoes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    SDebug::instancia().iniciaDebug(0, QString());

    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return 1;
    conf.setPermVisualizacao(~0ULL);
    conf.insLogin(5, QStringLiteral("ana"), QStringLiteral("Ana"), QString(), QStringLiteral("s"), 0, 0, 0);
    frmCadLogin w(nullptr, &conf);
    auto carregar = [&] {
        // The vehicles come with every opening (as the reply to the register's request would).
        conf.iniciarTransacao();
        conf.limparVeiculoGerenciadora();
        conf.limparLogin_veiculo();
        for (int i = 0; i < veiculos; ++i) {
            conf.insVeiculoGerenciadora(quint32(1000 + i), QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0')),
                                        QStringLiteral("Cliente %1").arg(i % 37));
            if (i % 2 == 0)
                conf.insLogin_veiculo(5, quint32(1000 + i));
        }
        conf.finalizarTransacao();
    };
    // Opening empties the vehicles and asks for them again: the refill, as its reply would do it,
    // is not the register's time. Returns the register's time in ms.
    auto abrir = [&] {
        QElapsedTimer t;
        t.start();
        w.show();
        qint64 ns = t.nsecsElapsed();
        carregar();
        t.restart();
        w.getLoginsOk(conf.novoComando(62, QVariant(), &w));
        w.getAssociacaoLoginVeiculoOk(conf.novoComando(68, QVariantList{5u}, &w), 5);
        ns += t.nsecsElapsed();
        return ns / 1e6;
    };

    std::vector<double> aberturas;
    for (int i = 0; i < repeticoes; ++i)
        aberturas.push_back(abrir());
    std::sort(aberturas.begin(), aberturas.end());
    const double tAbrir = aberturas[aberturas.size() / 2];
    const double tMover = mediana(repeticoes, abrir, [&] {
        w.lstwVeicNaoPerm->selectAll();
        w.btnSelecionar->click();
    });
    const double tFiltrar = mediana(repeticoes, abrir, [&] {
        w.ledtTextoVeicPerm->setText(QStringLiteral("cliente 1"));
        w.btnFiltrarVeicPerm->click();
    });
    const double tLimpar = mediana(
        repeticoes,
        [&] {
            abrir();
            w.ledtTextoVeicPerm->setText(QStringLiteral("cliente 1"));
            w.btnFiltrarVeicPerm->click();
        },
        [&] { w.btnFiltroLimparVeicPerm->click(); });
    const double piso = mediana(repeticoes, [] {}, [&] {
        QListWidget fora, dentro;
        encher(fora, conf.getLoginVeiculosFora(5));
        encher(dentro, conf.getLoginVeiculosDentro(5));
    });
    const double total = tAbrir + tMover + tFiltrar + tLimpar;
    abrir();
    std::printf("%d vehicles (lists %d + %d), median of %d runs\n", veiculos, w.lstwVeicNaoPerm->count(),
                w.lstwVeicPerm->count(), repeticoes);
    std::printf("open to filled lists %8.2f ms\nmove all            %8.2f ms\nfilter              %8.2f ms\n"
                "filter clear        %8.2f ms\n",
                tAbrir, tMover, tFiltrar, tLimpar);
    std::printf("floor (cache read + two plain lists) %8.2f ms\n", piso);
    std::printf("open / floor %5.2f   whole sequence / floor %5.2f\n", tAbrir / piso, total / piso);
    return 0;
}
