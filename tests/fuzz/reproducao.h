#ifndef REPRODUCAO_H
#define REPRODUCAO_H

// What every deterministic fuzz replay shares: the fixed pseudo-random sequence, the text
// mutations, the seed files for the libFuzzer builds and the replay loop itself.

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <functional>

namespace reproducao {

// xorshift64*: the same mutants on every run.
struct aleatorio
{
    quint64 s;
    quint64 proximo()
    {
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        return s * 0x2545F4914F6CDD1Dull;
    }
    int ate(int n) { return n > 0 ? int(proximo() % quint64(n)) : 0; }
};

// One to four edits of a text whose first byte picks the target's mode: a cut, a printable
// character, one of 'pecas', a repeated stretch, any byte, or the mode byte flipped.
QByteArray mutarTexto(const QByteArray& original, aleatorio& a, const char* const* pecas, int nPecas);

// With "--corpus DIR" among the arguments: writes each seed as DIR/semente_NNNNN and returns
// true with *codigo the exit code (0, or 1 when DIR could not be written). False otherwise.
bool gravarCorpus(const QStringList& argumentos, const QList<QByteArray>& sementes, int* codigo);

// Every seed, each followed by its mutants: 'mutantes' of the seed (how many it gets), each
// made by 'mutar' from the previous input (encadear) or from the seed; 'executar' runs one input
// and gets its index among the seed's mutants (-1 for the seed). Returns the number of runs.
struct plano
{
    quint64 inicio;
    std::function<int(const QByteArray& semente)> mutantes;
    std::function<QByteArray(const QByteArray&, aleatorio&)> mutar;
    std::function<void(const QByteArray& entrada, int indice)> executar;
    // Each mutant from the previous one, back to the seed one time in four.
    bool encadear = false;
};
int reproduzir(const QList<QByteArray>& sementes, const plano& p);

// The closing line: seeds, runs and the time taken.
void relatar(int sementes, int execucoes, qint64 ms);

} // namespace reproducao

#endif // REPRODUCAO_H
