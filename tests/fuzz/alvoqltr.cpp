/*
 * Runs the macro text functions on one input, either as text typed in the dialog or as a
 * configuration received from the server. Dialog text is first adjusted, then stored, loaded and
 * stored again, and the two stored forms must match. Configuration text is split into buttons, and
 * what comes out is passed on to the loading and form functions. Results that are discarded are
 * computed only so that a crash or a sanitizer report can surface.
 */
#include "alvoqltr.h"

#include "macroqltr.h"
#include "textoterminal.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

namespace Q = macroQltr;

// Prints no source position, so o_que has to identify the check.
void exigir(bool condicao, const char* o_que)
{
    if (!condicao) {
        std::fprintf(stderr, "invariante quebrada: %s\n", o_que);
        std::abort();
    }
}

// Entries of type "L" are left out because they have no descriptor of their own in the stored
// text.
int campos(const Q::formularioMacro& f)
{
    int n = 0;
    for (const Q::entradaFormulario& e : f.entradas)
        n += e.tipo != QLatin1String("L");
    return n;
}

void textoDoDialogo(const QString& bruto)
{
    // The line count is left unlimited here, so only the characters and the width are constrained.
    const textoTerminal::ajuste a = textoTerminal::ajustar(bruto, int(bruto.size()), &Q::permitido, Q::kMaxColunas,
                                                           std::numeric_limits<int>::max());
    for (QChar c : a.texto)
        exigir(Q::permitido(c), "só caracteres permitidos");
    for (const QString& l : a.texto.split(QLatin1Char('\n')))
        exigir(l.size() <= Q::kMaxColunas, "linhas de até 40 colunas");
    const QString nome = QStringLiteral("A*b");
    const QString armazenado = Q::construir(a.texto, nome, 3, 2);
    const Q::macroCarregada m = Q::carregar(armazenado);
    exigir(m.nome == nome && m.aba == 3 && m.tecla == 2, "cabeçalho de volta");
    // Compares stored forms, not the dialog text, so loading may return a different text as long
    // as it builds the same result.
    exigir(Q::construir(m.texto, m.nome, m.aba, m.tecla) == armazenado, "construir(carregar(T)) == T");
    // One form field per descriptor of the stored text.
    const QString lista = armazenado.mid(armazenado.lastIndexOf(QLatin1Char('[')) + 1);
    // Descriptors take 8 characters each and one closing character follows them: 17 characters
    // after the last '[' mean two fields.
    exigir(campos(Q::entradasFormulario(armazenado)) == (lista.size() - 1) / 8, "um campo por descritor");
    Q::contar(nome, a.texto);
    Q::tamanho(nome, a.texto);
}

void configuracaoDoServidor(const QString& configuracao)
{
    QStringList ignoradas;
    const QStringList botoes = Q::botoesDaConfiguracao(configuracao, &ignoradas);
    // The list has a fixed length; an empty string marks a button without a macro.
    exigir(botoes.size() == Q::kBotoes, "36 botões");
    for (int i = 0; i < botoes.size(); ++i) {
        if (botoes.at(i).isEmpty())
            continue;
        exigir(Q::botaoDaMacro(botoes.at(i)) == i + 1, "cada macro no botão que nomeia");
        const Q::macroCarregada m = Q::carregar(botoes.at(i));
        // Not compared with the source, since a server's text need not be in the form construir
        // produces.
        Q::construir(m.texto, m.nome, m.aba, m.tecla);
        Q::entradasFormulario(botoes.at(i));
    }
    for (const QString& m : ignoradas) {
        exigir(Q::botaoDaMacro(m) == 0, "ignorada só a que não nomeia botão");
        Q::carregar(m);
        Q::entradasFormulario(m);
    }
    Q::escreverConfiguracao(botoes);
}

} // namespace

int executarAlvoQltr(const uint8_t* dados, size_t tamanho)
{
    if (tamanho == 0)
        return 0;
    // Malformed UTF-8 becomes replacement characters, and the explicit length keeps embedded NULs.
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(dados + 1), int(tamanho - 1));
    if (dados[0] % 2 == 0)
        textoDoDialogo(texto);
    else
        configuracaoDoServidor(texto);
    return 0;
}
