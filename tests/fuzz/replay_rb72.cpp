// Deterministic replay of the RB72 macro syntax's fuzz target under the sanitizers of the normal
// build: every seed and mutants of it made by a fixed pseudo-random sequence. The server's texts
// also build a whole form of the form sender. Run with "--corpus DIR" it writes the seeds as
// files for the libFuzzer build instead.
#include "alvorb72.h"
#include "dadosmacrorb72.h"
#include "frmenviarformulariorb72.h"
#include "sdebug.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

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

// Pieces the mutants splice in: brackets, kind letters, commas, the logout marker, line breaks.
const char* const kPecas[] = {"[", "]", "[e]", "[R]", "[f,f]", "[FFF,FF]", ",", "\n", "[especial]L", "[hh:hh]",
                              "[dd/dd/dd]", "[c", "c]", "[x..]", "[]", "ç", "\r", "[sssss]", "[l", "[o]"};

QByteArray mutar(const QByteArray& original, aleatorio& a)
{
    QByteArray m = original;
    const int operacoes = 1 + a.ate(4);
    for (int i = 0; i < operacoes; ++i) {
        const int pos = m.size() > 1 ? 1 + a.ate(m.size() - 1) : 1;
        switch (a.ate(6)) {
        case 0: if (m.size() > 1) m.remove(pos, 1 + a.ate(6)); break;
        case 1: m.insert(qMin(pos, int(m.size())), char(32 + a.ate(95))); break;
        case 2: m.insert(qMin(pos, int(m.size())), kPecas[a.ate(int(sizeof kPecas / sizeof *kPecas))]); break;
        case 3: if (m.size() > 1) m.insert(pos, m.mid(pos, 1 + a.ate(40))); break;
        case 4: if (m.size() > 1) m[pos] = char(a.ate(256)); break;
        default: if (!m.isEmpty()) m[0] = char(a.ate(2)); break;
        }
    }
    return m;
}

QList<QByteArray> sementes()
{
    const char* const textos[] = {
        "abcde[cccccccccc]\nfg [e]",
        "[r] [r] [R]",
        "[FFF,FF]",
        "Nota fiscal [NNNNNN]\nRecebedor [cccccccccc]\nAvaria [e] Data [dd/dd/dd] [hh:hh]",
        "[LLLLLL] [sssss][especial]L",
        "[f]a,f",
        "[c.][x..][]",
        "[ccc",
        "[especial]X",
        "Senha [SSSSS]\n\n[o] [O]",
        "uma linha bem longa que passa de quarenta colunas de largura [c]",
        "[cçc] ação",
    };
    QList<QByteArray> r;
    for (const char* t : textos)
        for (char modo : {'\0', '\1'})
            r << QByteArray(1, modo) + QByteArray(t);
    QByteArray longo(1, '\0');
    for (int i = 0; i < 30; ++i)
        longo += "linha [c] [r] [e] [f,f]\n";
    r << longo << QByteArray(1, '\1') + longo.mid(1);
    return r;
}

void executar(const QByteArray& entrada)
{
    executarAlvoRb72(reinterpret_cast<const uint8_t*>(entrada.constData()), size_t(entrada.size()));
}

// A server's text builds a form: whatever it holds, the form is built and a message composed.
void formulario(const QByteArray& entrada)
{
    if (entrada.isEmpty() || entrada.at(0) % 2 == 0)
        return;
    frmEnviarFormularioRB72 f(nullptr, nullptr);
    f.setMacro(dadosMacroRb72(1, QStringLiteral("x"), QString(), QString::fromUtf8(entrada.mid(1)), 0));
    f.criarMensagem();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    const QList<QByteArray> s = sementes();

    const QStringList args = app.arguments();
    const int iCorpus = args.indexOf(QStringLiteral("--corpus"));
    if (iCorpus > 0 && iCorpus + 1 < args.size()) {
        QDir pasta(args.at(iCorpus + 1));
        if (!pasta.mkpath(QStringLiteral(".")))
            return 1;
        for (int i = 0; i < s.size(); ++i) {
            QFile f(pasta.filePath(QStringLiteral("semente_%1").arg(i, 5, 10, QLatin1Char('0'))));
            if (!f.open(QIODevice::WriteOnly) || f.write(s.at(i)) != s.at(i).size())
                return 1;
        }
        std::printf("%d sementes gravadas em %s\n", int(s.size()), qPrintable(pasta.absolutePath()));
        return 0;
    }

    QElapsedTimer relogio;
    relogio.start();
    aleatorio a{0x51A7E72B0D1ull};
    int execucoes = 0;
    for (const QByteArray& semente : s) {
        executar(semente);
        formulario(semente);
        ++execucoes;
        for (int i = 0; i < 400; ++i) {
            const QByteArray m = mutar(semente, a);
            executar(m);
            if (i % 40 == 0)
                formulario(m);
            ++execucoes;
        }
    }
    std::printf("%d sementes, %d execuções em %lld ms\n", int(s.size()), execucoes,
                static_cast<long long>(relogio.elapsed()));
    return 0;
}
