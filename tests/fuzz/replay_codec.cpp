// Deterministic replay of the codec's fuzz target under the sanitizers of the normal build:
// every seed, then mutants of every seed made by a fixed pseudo-random sequence. Run with
// "--corpus DIR" it writes the seeds as files for the libFuzzer build instead.
#include "alvocodec.h"
#include "reproducao.h"
#include "sdebug.h"
#include "sementescodec.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

QByteArray mutar(const QByteArray& original, reproducao::aleatorio& a)
{
    QByteArray m = original;
    const int operacoes = 1 + a.ate(3);
    for (int i = 0; i < operacoes; ++i) {
        const int pos = m.size() > 1 ? 1 + a.ate(m.size() - 1) : 0; // byte 0 picks the mode
        switch (a.ate(8)) {
        case 0: if (m.size() > 1) m[pos] = char(m[pos] ^ (1 << a.ate(8))); break;
        case 1: if (m.size() > 1) m[pos] = char(a.ate(256)); break;
        case 2: if (m.size() > 1) m[pos] = a.ate(2) ? '\xFF' : '\0'; break;
        case 3: m.insert(pos, char(a.ate(256))); break;
        case 4: if (m.size() > 1) m.remove(pos, 1 + a.ate(8)); break;
        case 5: m.truncate(qMax(1, pos)); break;
        case 6: if (m.size() > 1) m.insert(pos, m.mid(pos, 1 + a.ate(16))); break;
        default: if (!m.isEmpty()) m[0] = char(a.ate(256)); break;
        }
    }
    return m;
}

int executar(const QByteArray& entrada)
{
    return executarAlvoCodec(reinterpret_cast<const uint8_t*>(entrada.constData()), size_t(entrada.size()));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    const QList<QByteArray> sementes = sementesCodec();

    int codigo = 0;
    if (reproducao::gravarCorpus(app.arguments(), sementes, &codigo))
        return codigo;

    QElapsedTimer relogio;
    relogio.start();
    reproducao::plano p;
    p.inicio = 0x9E3779B97F4A7C15ull;
    // Large seeds get fewer mutants: they cost more and add little.
    p.mutantes = [](const QByteArray& s) { return s.size() > 4096 ? 2 : 32; };
    p.mutar = mutar;
    p.executar = [](const QByteArray& entrada, int) { executar(entrada); };
    const int execucoes = reproducao::reproduzir(sementes, p);
    reproducao::relatar(int(sementes.size()), execucoes, relogio.elapsed());
    return 0;
}
