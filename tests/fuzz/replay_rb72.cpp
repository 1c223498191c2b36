// Deterministic replay of the RB72 macro syntax's fuzz target under the sanitizers of the normal
// build: every seed and mutants of it made by a fixed pseudo-random sequence. The server's texts
// also build a whole form of the form sender. Run with "--corpus DIR" it writes the seeds as
// files for the libFuzzer build instead.
#include "alvorb72.h"
#include "reproducao.h"
#include "dadosmacrorb72.h"
#include "frmenviarformulariorb72.h"
#include "gravadorinterface.h"
#include "sdebug.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// Pieces the mutants splice in: brackets, kind letters, commas, the logout marker, line breaks.
const char* const kPecas[] = {"[", "]", "[e]", "[R]", "[f,f]", "[FFF,FF]", ",", "\n", "[especial]L", "[hh:hh]",
                              "[dd/dd/dd]", "[c", "c]", "[x..]", "[]", "ç", "\r", "[sssss]", "[l", "[o]"};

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
    // A form beyond what a terminal holds says so in a box: answered here, never left waiting.
    GravadorInterface caixas;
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

    int codigo = 0;
    if (reproducao::gravarCorpus(app.arguments(), s, &codigo))
        return codigo;

    QElapsedTimer relogio;
    relogio.start();
    reproducao::plano p;
    p.inicio = 0x51A7E72B0D1ull;
    p.mutantes = [](const QByteArray&) { return 400; };
    p.mutar = [](const QByteArray& m, reproducao::aleatorio& a) {
        return reproducao::mutarTexto(m, a, kPecas, int(sizeof kPecas / sizeof *kPecas));
    };
    p.executar = [](const QByteArray& entrada, int i) {
        executar(entrada);
        if (i < 0 || i % 40 == 0)
            formulario(entrada);
    };
    const int execucoes = reproducao::reproduzir(s, p);
    reproducao::relatar(int(s.size()), execucoes, relogio.elapsed());
    return 0;
}
