// Deterministic replay of the QLTR macro texts' fuzz target under the sanitizers of the normal
// build: every seed and mutants of it made by a fixed pseudo-random sequence. Every stored macro
// also builds the form sender, whose message must hold one "|" per field with every field blank.
// Run with "--corpus DIR" it writes the seeds as files for the libFuzzer build instead.
#include "alvoqltr.h"
#include "reproducao.h"
#include "frmenviarformularioqltr.h"
#include "macroqltr.h"
#include "sdebug.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Pieces the mutants splice in: brackets, field contents, markers, separators, line breaks.
const char* const kPecas[] = {"[", "]", "[C]", "[nnn]", "[DD/DD/DD]", "[hh:hh]", "[x]", "[]", "[ cc ]", "*", "|",
                              "\n", ":", "{", "}", "{ ", " }", "0000C000", "0105N031", "99", "ç", "#", "0904"};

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

    int codigo = 0;
    if (reproducao::gravarCorpus(app.arguments(), s, &codigo))
        return codigo;

    QElapsedTimer relogio;
    relogio.start();
    reproducao::plano p;
    p.inicio = 0x9171E2024ull;
    p.mutantes = [](const QByteArray&) { return 1500; };
    p.mutar = [](const QByteArray& m, reproducao::aleatorio& a) {
        return reproducao::mutarTexto(m, a, kPecas, int(sizeof kPecas / sizeof *kPecas));
    };
    p.executar = [](const QByteArray& entrada, int i) {
        executar(entrada);
        if (i < 0 || i % 50 == 0)
            formularios(entrada);
    };
    const int execucoes = reproducao::reproduzir(s, p);
    reproducao::relatar(int(s.size()), execucoes, relogio.elapsed());
    return 0;
}
