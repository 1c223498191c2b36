#ifndef ALIMENTACAOEVENTOS_H
#define ALIMENTACAOEVENTOS_H

#include <QByteArray>
#include <QtGlobal>

#include <vector>

class centralTeste;

// A live feed of position events for the benchmarks: frames encoded beforehand, written into the
// events connection of the scripted central in bursts, one every 10 ms, while the event loop runs.
namespace alimentacaoEventos {

struct resultado
{
    int taxa = 0;
    double segundos = 0;
    qint64 enviadas = 0;
    qint64 aplicadas = 0; // during the feed
    qint64 atraso = 0;    // sent minus applied when the feed stops
    double msEscoamento = 0;
    double maiorParadaMs = 0;
    double msParadaEm = 0; // when the longest stall ended, from the feed's start
    // The longest stall of the loop's own work: the most CPU time the thread spent between two
    // runs of the timer. A gap in which the thread slept (a timer woken late) or waited for the
    // processor (another task on its core) counts here only for what the thread ran in it.
    double maiorParadaCpuMs = 0;
    double msParadaCpuEm = 0;
    double msParadaCpuParede = 0; // that gap's wall-clock length
    bool escoou = false;
};

// Bursts of position events (one burst per 10 ms) for 'segundos' at 'taxa' a second, over the
// vehicles of cargaTeste::posicaoN(0..n-1) in turn; every position differs from the vehicle's
// previous one. 'semente' counts the positions made, across calls.
std::vector<QByteArray> rajadas(int n, int taxa, int segundos, int* semente);

// Feeds the bursts, one every 10 ms (catching up when the loop was late), and measures what the
// client applied ('aplicadas' is counted by the caller): the rate, the backlog when the feed stops,
// the time to drain it, and the longest stall of the event loop (the largest gap between two runs
// of a 1 ms timer, in wall-clock time and in the thread's own CPU time). That timer wakes the loop a
// thousand times a second, which the client alone would not: with 'relogioDeParadas' false it runs
// every 10 ms, with the feed's own timer, so that the CPU the client spends on the feed is measured
// without the bench's clock in it (the stalls of such a run are not measured: -1).
resultado alimentar(centralTeste& central, const std::vector<QByteArray>& bursts, int taxa, const qint64& aplicadas,
                    bool relogioDeParadas = true);

void imprimir(const char* quem, const resultado& r);

} // namespace alimentacaoEventos

#endif // ALIMENTACAOEVENTOS_H
