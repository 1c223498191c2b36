#ifndef APOIOBENCH_H
#define APOIOBENCH_H

// What the benchmarks share: the median of repeated steps and a cached vehicle record.
#include "dadosveiculo.h"

#include <QElapsedTimer>
#include <QLatin1Char>
#include <QString>

#include <algorithm>
#include <functional>
#include <vector>

namespace apoioBench {

// Median time of 'repeticoes' runs of 'passo', in ms.
inline double mediana(int repeticoes, const std::function<void()>& passo)
{
    std::vector<double> tempos;
    for (int i = 0; i < repeticoes; ++i) {
        QElapsedTimer t;
        t.start();
        passo();
        tempos.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(tempos.begin(), tempos.end());
    return tempos[tempos.size() / 2];
}

// Vehicle number i ("PLC00042"), with the fields a benchmark varies; the rest fixed.
struct campos
{
    quint32 veioid = 0;
    quint32 clioid = 0;
    quint8 serial0 = 235; // keypad 235 on serial port 0
    quint8 modelo = 13;
    quint8 classe = 5;
};

inline dadosVeiculo veiculo(int i, const campos& c)
{
    return dadosVeiculo(c.veioid, c.clioid, QStringLiteral("PLC%1").arg(i, 5, 10, QLatin1Char('0')),
                        QStringLiteral("Modelo"), QStringLiteral("Branco"), QStringLiteral("Caminh\u00e3o %1").arg(i), 1, 2,
                        c.serial0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 1, 1,
                        QStringLiteral("rota"), QStringLiteral("nota1"), QStringLiteral("nota2"), QStringLiteral("descr1"),
                        QStringLiteral("descr2"), QStringLiteral("frota"), QStringLiteral("grupo"), c.modelo, 2, c.classe, 0,
                        3);
}

} // namespace apoioBench

#endif // APOIOBENCH_H
