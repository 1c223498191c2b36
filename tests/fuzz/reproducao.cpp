/*
 * Turns seeds into a repeatable series of runs, with a mutator for texts that carry a mode byte
 * and a writer that saves the seeds as files. One generator serves all the seeds of a replay, so
 * adding a seed or changing how many numbers an edit draws alters the mutants that follow.
 */
#include "reproducao.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace reproducao {

QByteArray mutarTexto(const QByteArray& original, aleatorio& a, const char* const* pecas, int nPecas)
{
    QByteArray m = original;
    const int operacoes = 1 + a.ate(4);
    for (int i = 0; i < operacoes; ++i) {
        // Position 0 is left out to keep the mode byte: with 5 bytes the result is 1 to 4. An
        // empty text still gives 1, hence the qMin in the insertions.
        const int pos = m.size() > 1 ? 1 + a.ate(m.size() - 1) : 1;
        switch (a.ate(6)) {
        case 0: if (m.size() > 1) m.remove(pos, 1 + a.ate(6)); break;
        case 1: m.insert(qMin(pos, int(m.size())), char(32 + a.ate(95))); break;
        case 2: m.insert(qMin(pos, int(m.size())), pecas[a.ate(nPecas)]); break;
        case 3: if (m.size() > 1) m.insert(pos, m.mid(pos, 1 + a.ate(40))); break;
        case 4: if (m.size() > 1) m[pos] = char(a.ate(256)); break;
        // Draws the mode anew as 0 or 1, so it may stay as it was.
        default: if (!m.isEmpty()) m[0] = char(a.ate(2)); break;
        }
    }
    return m;
}

bool gravarCorpus(const QStringList& argumentos, const QList<QByteArray>& sementes, int* codigo)
{
    const int i = argumentos.indexOf(QStringLiteral("--corpus"));
    if (i <= 0 || i + 1 >= argumentos.size())
        return false;
    QDir pasta(argumentos.at(i + 1));
    *codigo = 1;
    if (!pasta.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "pasta inválida\n");
        return true;
    }
    for (int n = 0; n < sementes.size(); ++n) {
        QFile f(pasta.filePath(QStringLiteral("semente_%1").arg(n, 5, 10, QLatin1Char('0'))));
        // A short write counts as a failure too; *codigo is still 1 and the files already written
        // stay.
        if (!f.open(QIODevice::WriteOnly) || f.write(sementes.at(n)) != sementes.at(n).size())
            return true;
    }
    std::printf("%d sementes gravadas em %s\n", int(sementes.size()), qPrintable(pasta.absolutePath()));
    *codigo = 0;
    return true;
}

int reproduzir(const QList<QByteArray>& sementes, const plano& p)
{
    // The start must not be zero: xorshift never leaves that state and would give only zeros.
    aleatorio a{p.inicio};
    int execucoes = 0;
    for (const QByteArray& semente : sementes) {
        p.executar(semente, -1);
        ++execucoes;
        QByteArray atual = semente;
        const int n = p.mutantes(semente);
        for (int i = 0; i < n; ++i) {
            if (p.encadear)
                atual = a.ate(4) == 0 ? semente : p.mutar(atual, a);
            else
                atual = p.mutar(semente, a);
            p.executar(atual, i);
            ++execucoes;
        }
    }
    return execucoes;
}

void relatar(int sementes, int execucoes, qint64 ms)
{
    std::printf("%d sementes, %d execuções em %lld ms\n", sementes, execucoes, static_cast<long long>(ms));
}

} // namespace reproducao
