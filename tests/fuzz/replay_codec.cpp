// Deterministic replay of the codec's fuzz target under the sanitizers of the normal build:
// every seed, then mutants of every seed made by a fixed pseudo-random sequence. Run with
// "--corpus DIR" it writes the seeds as files for the libFuzzer build instead.
#include "alvocodec.h"
#include "sdebug.h"
#include "sementescodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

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

QByteArray mutar(const QByteArray& original, aleatorio& a)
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

    const QStringList args = app.arguments();
    const int iCorpus = args.indexOf(QStringLiteral("--corpus"));
    if (iCorpus > 0 && iCorpus + 1 < args.size()) {
        QDir pasta(args.at(iCorpus + 1));
        if (!pasta.mkpath(QStringLiteral("."))) {
            std::fprintf(stderr, "pasta inválida\n");
            return 1;
        }
        for (int i = 0; i < sementes.size(); ++i) {
            QFile f(pasta.filePath(QStringLiteral("semente_%1").arg(i, 5, 10, QLatin1Char('0'))));
            if (!f.open(QIODevice::WriteOnly) || f.write(sementes.at(i)) != sementes.at(i).size())
                return 1;
        }
        std::printf("%d sementes gravadas em %s\n", int(sementes.size()), qPrintable(pasta.absolutePath()));
        return 0;
    }

    const int mutantesPorSemente = 32;
    QElapsedTimer relogio;
    relogio.start();
    aleatorio a{0x9E3779B97F4A7C15ull};
    int execucoes = 0;
    for (const QByteArray& s : sementes) {
        executar(s);
        ++execucoes;
        // Large seeds get fewer mutants: they cost more and add little.
        const int mutantes = s.size() > 4096 ? 2 : mutantesPorSemente;
        for (int i = 0; i < mutantes; ++i) {
            executar(mutar(s, a));
            ++execucoes;
        }
    }
    std::printf("%d sementes, %d execuções em %lld ms\n", int(sementes.size()), execucoes,
                static_cast<long long>(relogio.elapsed()));
    return 0;
}
