// The search picker over a large cache of reference points, next to its floor.
//
// With N cached points, times the picker's search (mode 1: the cache read and the list rebuilt)
// for ".", "abc" and the slow pattern "(a*)*$", best and median of R runs each; beside it, in the
// same run, the floor: QRegExp::indexIn over the same names in a plain loop. Prints the figures
// and the ratios (aim: under 100 ms a search, within 3x the floor; the slow pattern as it is).
//
//   bench_buscar [N] [R]      (defaults 20000 20)
#include "cliconf.h"
#include "dados.h"
#include "dadospontoreferencia.h"
#include "frmbuscar.h"
#include "gravadorinterface.h"
#include "sdebug.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

struct tempos
{
    double melhor, mediana;
};

tempos medir(int repeticoes, const std::function<void()>& passo)
{
    std::vector<double> t;
    for (int i = 0; i < repeticoes; ++i) {
        QElapsedTimer r;
        r.start();
        passo();
        t.push_back(r.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    return {t.front(), t[t.size() / 2]};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    GravadorInterface caixas;
    const int n = argc > 1 ? std::atoi(argv[1]) : 20000;
    const int repeticoes = argc > 2 ? std::atoi(argv[2]) : 20;

    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return 1;
    const char* palavras[] = {"Posto", "Base", "Doca", "Cliente", "Abc", "Patio", "Garagem", "Filial"};
    conf.bd()->iniciarTransacao();
    for (int i = 1; i <= n; ++i)
        conf.insPontoReferencia(quint32(i), 0, QStringLiteral("%1 %2 aaaa%3").arg(QLatin1String(palavras[i % 8])).arg(i).arg(i % 97),
                                QString(), -23.5, -46.6, -23.51, -46.61, QString(), 0, QStringLiteral("op"), 0);
    conf.bd()->finalizarTransacao();

    // Where a search's time goes: the cache read alone.
    const tempos leitura = medir(repeticoes, [&] { conf.getPontosReferencia(false); });
    std::printf("bench_buscar: leitura do cache (%d pontos): melhor %.2f ms, mediana %.2f ms\n", n, leitura.melhor,
                leitura.mediana);
    frmBuscar b(nullptr, &conf, frmBuscar::PONTOS);
    auto* texto = b.findChild<QLineEdit*>(QStringLiteral("ledtBuscar"));
    auto* buscar = b.findChild<QPushButton*>(QStringLiteral("btnBuscar"));
    std::printf("bench_buscar: %d pontos, %d buscas por padrão\n", n, repeticoes);
    for (const char* padrao : {".", "abc", "(a*)*$"}) {
        texto->setText(QString::fromLatin1(padrao));
        const tempos busca = medir(repeticoes, [&] { buscar->click(); });
        // The floor: the same names, the same expression, a plain loop.
        QStringList nomes;
        for (const dadosPontoReferencia& p : conf.getPontosReferencia(false))
            nomes << p.getNome();
        QRegExp rx(QString::fromLatin1(padrao), Qt::CaseInsensitive);
        int achados = 0;
        const tempos piso = medir(repeticoes, [&] {
            achados = 0;
            for (const QString& nome : nomes)
                achados += rx.indexIn(nome) != -1;
        });
        std::printf("  %-8s busca: melhor %.2f ms, mediana %.2f ms | piso indexIn: melhor %.2f ms, mediana %.2f ms"
                    " | razão %.2fx | %d achados\n",
                    padrao, busca.melhor, busca.mediana, piso.melhor, piso.mediana,
                    piso.mediana > 0 ? busca.mediana / piso.mediana : 0.0, achados);
    }
    return 0;
}
