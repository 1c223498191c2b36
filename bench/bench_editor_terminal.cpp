// The macro editor's text pass on a large paste, next to a plain text box given the same text.
//
// Times, as the median of R runs: pasting N characters from the clipboard (one line, a quarter of them distinct
// characters the terminal cannot show) into an RB72 macro editor: the whole pass (filter, line
// breaks up to the line limit, the 900-character refusal that puts the text back); beside it, a
// plain QTextEdit given the filtered text once. Prints both and the ratio (editor / plain).
//
//   bench_editor_terminal [N] [R]      (defaults 10000 15)
#include "cliconf.h"
#include "frmmacrorb72.h"
#include "gravadorinterface.h"
#include "sdebug.h"
#include "sintaxerb72.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

double mediana(int repeticoes, const std::function<double()>& passo)
{
    std::vector<double> tempos;
    for (int i = 0; i < repeticoes; ++i)
        tempos.push_back(passo());
    std::sort(tempos.begin(), tempos.end());
    return tempos[tempos.size() / 2];
}

QString colagem(int n)
{
    QString s;
    s.reserve(n);
    for (int i = 0; i < n; ++i)
        s += i % 4 == 0 ? QChar(0x00C0 + (i / 4) % 3000) : QChar('a' + i % 26);
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    GravadorInterface caixas; // the refusal boxes are answered at once
    const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int repeticoes = argc > 2 ? std::atoi(argv[2]) : 15;
    cliConf conf;
    const QString texto = colagem(n);
    QString filtrado;
    for (QChar c : texto)
        if (sintaxeRb72::permitido(c))
            filtrado += c;

    const double editor = mediana(repeticoes, [&] {
        frmMacroRb72 d(nullptr, &conf, 0, QStringLiteral("Bench"), QStringLiteral("Inicio [c]"));
        auto* e = d.findChild<QTextEdit*>(QStringLiteral("tedtMacroEntrada"));
        QApplication::clipboard()->setText(texto);
        QElapsedTimer t;
        t.start();
        e->paste();
        return t.nsecsElapsed() / 1e6;
    });
    const double simples = mediana(repeticoes, [&] {
        QTextEdit e;
        QElapsedTimer t;
        t.start();
        e.setPlainText(filtrado);
        return t.nsecsElapsed() / 1e6;
    });
    std::printf("paste of %d characters: editor %8.2f ms   plain text box given the filtered text %8.2f ms "
                "(ratio %5.2f)\n",
                n, editor, simples, editor / simples);
    return 0;
}
