/*
 * Feeds one input to the macro syntax functions as operator text or as stored server text.
 * Operator text is normalised and adjusted first, and only text that verificar accepts is held to
 * the rules linking rows to content. Server text skips that gate, so the conversions must survive
 * any text, and their results are dropped.
 */
#include "alvorb72.h"

#include "sintaxerb72.h"
#include "textoterminal.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

void exigir(bool condicao, const char* o_que)
{
    if (!condicao) {
        std::fprintf(stderr, "invariante quebrada: %s\n", o_que);
        std::abort();
    }
}

void textoDoOperador(const QString& bruto)
{
    // The entry box holds no carriage return: a pasted one becomes a line break.
    QString t = bruto;
    // Must come before the single '\r' replacement, or a pasted CRLF would turn into two line
    // breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const textoTerminal::ajuste a = textoTerminal::ajustar(t, int(t.size()), &sintaxeRb72::permitido,
                                                           sintaxeRb72::kMaxColunas, sintaxeRb72::kMaxLinhas);
    // The cursor may equal the size, which is the position after the last character.
    exigir(a.cursor >= 0 && a.cursor <= a.texto.size(), "cursor dentro do texto");
    // Text over the line limit is not held to the character and width rules, but it still goes
    // through the calls below.
    if (!a.excedeLinhas) {
        for (QChar c : a.texto)
            exigir(sintaxeRb72::permitido(c), "só caracteres permitidos");
        for (const QString& l : a.texto.split(QLatin1Char('\n')))
            exigir(l.size() <= sintaxeRb72::kMaxColunas, "linhas de até 40 colunas");
    }
    const QString& texto = a.texto;
    sintaxeRb72::simulacao(texto);
    sintaxeRb72::verificarQuantidade(texto);
    // A non-empty result means the text was refused, and the rules below apply only to accepted
    // text.
    if (!sintaxeRb72::verificar(QStringLiteral("Nome"), texto).isEmpty())
        return;
    const QString conteudo = sintaxeRb72::conteudo(texto);
    int selecao = 0;
    for (const sintaxeRb72::linhaCampo& l : sintaxeRb72::linhas(texto, false)) {
        // The size test comes first so that at() is not reached with a column past the end.
        exigir(l.coluna < conteudo.size() && conteudo.at(l.coluna) == QLatin1Char(' '),
               "a coluna de um campo é um branco do conteúdo");
        // The counter advances only on rows of type 39, so other rows in between do not disturb
        // the numbering.
        if (l.tipo == 39)
            exigir(l.funcao == ++selecao, "seleções numeradas de 1 a n");
    }
    const QList<sintaxeRb72::linhaCampo> comLogout = sintaxeRb72::linhas(texto, true);
    // The emptiness test protects last(), which needs at least one row.
    exigir(!comLogout.isEmpty() && comLogout.last().tipo == sintaxeRb72::kTipoLogout, "linha de logout por último");
}

// Calls the conversions directly, without the adjustment or the checks that operator text gets.
void textoDoServidor(const QString& texto)
{
    for (const QString& linha : texto.split(QLatin1Char('\n')))
        sintaxeRb72::normalizarCampos(linha);
    sintaxeRb72::simulacao(texto);
    sintaxeRb72::conteudo(texto);
    sintaxeRb72::linhas(texto, true);
    sintaxeRb72::contarCampos(texto);
}

} // namespace

int executarAlvoRb72(const uint8_t* dados, size_t tamanho)
{
    if (tamanho == 0)
        return 0;
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(dados + 1), int(tamanho - 1));
    // Only the parity of the first byte matters, so 0 and 2 choose the same path.
    if (dados[0] % 2 == 0)
        textoDoOperador(texto);
    else
        textoDoServidor(texto);
    return 0;
}
