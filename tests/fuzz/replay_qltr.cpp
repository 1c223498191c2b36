// Deterministic replay of the QLTR macro texts' fuzz target under the sanitizers of the normal
// build: every seed and mutants of it made by a fixed pseudo-random sequence. Every stored macro
// also builds the form sender, whose message must hold one "|" per field with every field blank.
// Run with "--corpus DIR" it writes the seeds as files for the libFuzzer build instead.
#include "alvoqltr.h"
#include "frmenviarformularioqltr.h"
#include "macroqltr.h"
#include "sdebug.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstdlib>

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

// Pieces the mutants splice in: brackets, field contents, markers, separators, line breaks.
const char* const kPecas[] = {"[", "]", "[C]", "[nnn]", "[DD/DD/DD]", "[hh:hh]", "[x]", "[]", "[ cc ]", "*", "|",
                              "\n", ":", "{", "}", "{ ", " }", "0000C000", "0105N031", "99", "ç", "#", "0904"};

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
    const char* const dialogo[] = {
        "Nota:[NNNNNN] Hora:[HH:HH]\nObs:[ccccc]",
        "Pernoite",
        "[ cc ] [x] []",
        "A[c]B[N]C[d]\n\n[h]",
        "ab[cd\n[C]]x]",
        "[d][d][d][d][d][d][d][d][d][d][d][d][d]",
        "uma linha bem longa que passa de quarenta colunas [CCCCCCCCCC] de largura",
    };
    const char* const configuracoes[] = {
        "{ { 010101:Inicio de viagem:Inicio de viagem|[0000C000] } { 020301:Entrega:Nota:* Hora:|Obs:|"
        "[0005N0610019H0510104C050] } }",
        "{ { 0904:Ultima:u|[0000C000] } { 00:x } { 1001:Dez:d } { 05 } }",
        "{ }",
        "{ { 010101:x:a*b*c|[0099C9910005N0110200D081] } { 0102:semdois } { 0103:a:b|[000",
    };
    QList<QByteArray> r;
    for (const char* t : dialogo)
        r << QByteArray(1, '\0') + QByteArray(t);
    for (const char* t : configuracoes)
        r << QByteArray(1, '\1') + QByteArray(t);
    return r;
}

void executar(const QByteArray& entrada)
{
    executarAlvoQltr(reinterpret_cast<const uint8_t*>(entrada.constData()), size_t(entrada.size()));
}

// The form of every macro a configuration holds, every field blank: one "|" per field.
void formularios(const QByteArray& entrada)
{
    if (entrada.isEmpty() || entrada.at(0) % 2 == 0)
        return;
    for (const QString& m : macroQltr::botoesDaConfiguracao(QString::fromUtf8(entrada.mid(1)))) {
        if (m.isEmpty())
            continue;
        int campos = 0;
        for (const macroQltr::entradaFormulario& e : macroQltr::entradasFormulario(m).entradas)
            campos += e.tipo == QLatin1String("C") || e.tipo == QLatin1String("N") || e.tipo == QLatin1String("D")
                      || e.tipo == QLatin1String("H");
        frmEnviarFormularioQLTR f(QStringLiteral("P"), macroQltr::nomeDaMacro(m), m);
        f.caixaTodos()->setChecked(true);
        QMetaObject::invokeMethod(&f, "btnOk_clicked");
        const QString cabeca = QString::asprintf("%02d%02d01:", macroQltr::entradasFormulario(m).aba,
                                                 macroQltr::entradasFormulario(m).tecla)
                               + QString::fromLatin1(macroQltr::nomeDaMacro(m).toLatin1()) + QLatin1Char(':');
        if (f.mensagem() != cabeca + QString(campos, QLatin1Char('|'))) {
            std::fprintf(stderr, "invariante quebrada: um \"|\" por campo (%s)\n", qPrintable(f.mensagem()));
            std::abort();
        }
    }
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
    aleatorio a{0x9171E2024ull};
    int execucoes = 0;
    for (const QByteArray& semente : s) {
        executar(semente);
        formularios(semente);
        ++execucoes;
        for (int i = 0; i < 1500; ++i) {
            const QByteArray m = mutar(semente, a);
            executar(m);
            if (i % 50 == 0)
                formularios(m);
            ++execucoes;
        }
    }
    std::printf("%d sementes, %d execuções em %lld ms\n", int(s.size()), execucoes,
                static_cast<long long>(relogio.elapsed()));
    return 0;
}
