/*
 * Parses, checks and renders macro text whose fields stand in square brackets, driven by one table
 * of field kinds. percorrer walks the text once and yields the bodies with their columns; linhas
 * and contarCampos build on it, with classificar turning a body into a row. conteudo makes its own
 * walk with the same bracket rules, so a change to the width of a field has to be made in both.
 * verificar tests a macro before it is stored, while normalizarCampos rewrites fields as tokens by
 * regular expressions and does not use the table.
 */
#include "sintaxerb72.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace sintaxeRb72
{

const QString kMarcaLogout = QStringLiteral("[especial]L");
const QString kFonteCampo = QStringLiteral("DejaVu Sans Mono");

namespace
{

using F = tipoCampo::funcao;
using M = tipoCampo::marcador;

// clang-format off
const tipoCampo kTipos[] = {
    // letter, code, function byte, fixed byte, inserted, colour, preview
    {'c', 34,  F::comprimento, 0, "[cccccccccc]", "red",   M::repetir,          nullptr},
    {'n', 33,  F::comprimento, 0, "[nn]",         "blue",  M::repetir,          nullptr},
    {'d', 36,  F::zero,        0, "[dd/dd/dd]",   "gray",  M::fixo,             "dd/dd/dd"},
    {'h', 37,  F::zero,        0, "[hh:hh]",      "green", M::fixo,             "hh:hh"},
    {'e', 38,  F::zero,        0, "[e]",          "gray",  M::fixo,             "[e]"},
    {'f', 41,  F::decimal,     0, "[f,f]",        "blue",  M::decimal,          nullptr},
    {'r', 39,  F::selecao,     0, "[r]",          "gray",  M::fixo,             "(r)"},
    {'l', 256, F::fixa,        6, "[llllll]",     "red",   M::fixo,             "lllllll"},
    {'s', 32,  F::fixa,        5, "[sssss]",      "red",   M::fixo,             "sssss"},
    {'o', 35,  F::zero,        0, "[o]",          "black", M::repetirMinusculo, nullptr},
};
// clang-format on

QString tr(const char* texto)
{
    // The context string must equal the one in the translation files, or the text comes out
    // untranslated.
    return QCoreApplication::translate("sintaxeRb72", texto);
}

bool abreColchete(QChar c)
{
    return c == QLatin1Char('e') || c == QLatin1Char('E');
}

bool abreParentese(QChar c)
{
    return c == QLatin1Char('r') || c == QLatin1Char('R');
}

// The end of the field opened at 'inicio' (a "["): its "]", or the end of the text.
int fimDoCampo(const QString& texto, int inicio)
{
    // Without a "]" the result is the text size, so callers test fim < n to know whether the field
    // was closed.
    const int fim = int(texto.indexOf(QLatin1Char(']'), inicio + 1));
    return fim < 0 ? int(texto.size()) : fim;
}

} // namespace

const tipoCampo* tipoDe(QChar letra)
{
    // Both cases find the same entry; the caller reads the case itself to learn whether the field
    // is mandatory. The pointer refers to the static table and must not be freed.
    const QChar l = letra.toLower();
    for (const tipoCampo& t : kTipos)
        if (l == QLatin1Char(t.letra))
            return &t;
    return nullptr;
}

QString textoInserido(char letra, bool obrigatorio)
{
    const tipoCampo* t = tipoDe(QLatin1Char(letra));
    if (!t)
        return QString();
    // With 'd' this gives "[dd/dd/dd]", or "[DD/DD/DD]" when mandatory.
    const QString s = QString::fromLatin1(t->inserido);
    return obrigatorio ? s.toUpper() : s;
}

bool permitido(QChar c)
{
    // Only ASCII letters and digits pass, so accented letters are refused along with signs such as
    // "*", "|" and parentheses.
    const ushort u = c.unicode();
    if ((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'))
        return true;
    switch (u) {
    case ',': case '.': case ';': case ':': case '?': case '!': case '[': case ']':
    case '\n': case '\r': case ' ': case '_': case '-': case '/': case '$': case '%':
        return true;
    default:
        return false;
    }
}

bool eliminarCarcEspeciais(QString& texto)
{
    for (QChar c : texto) {
        if (!permitido(c)) {
            // Removal alters the string being iterated, so the function returns at once. Text with
            // two different refused characters needs two calls: "a*b#*" becomes "ab#", then "ab".
            texto.remove(c);
            return true;
        }
    }
    return false;
}

passeCampos percorrer(const QString& texto)
{
    passeCampos p;
    const int n = int(texto.size());
    int contagem = 0;
    int i = 0;
    while (i < n) {
        if (texto.at(i) != QLatin1Char('[')) {
            ++contagem;
            ++i;
            continue;
        }
        // Check and selection fields show their opening bracket in the content, so it takes a
        // column ahead of the body. In "ab[e]c" the count goes from 2 to 3, the field gets column
        // 3 and the total ends at 6, the length of "ab[ ]c".
        if (i + 1 < n && (abreColchete(texto.at(i + 1)) || abreParentese(texto.at(i + 1))))
            ++contagem;
        const int fim = fimDoCampo(texto, i);
        campoTexto c;
        c.coluna = contagem;
        c.corpo = texto.mid(i + 1, fim - i - 1);
        contagem += int(c.corpo.size());
        // The closing bracket is counted only if the field was really closed, as conteudo does
        // when it writes it.
        if (!c.corpo.isEmpty() && fim < n && (abreColchete(c.corpo.back()) || abreParentese(c.corpo.back())))
            ++contagem;
        p.campos.append(c);
        // For an unclosed field this is n + 1, which ends the loop.
        i = fim + 1;
    }
    p.total = contagem;
    return p;
}

bool classificar(const QString& corpo, int coluna, int* selecao, linhaCampo* linha)
{
    if (corpo.isEmpty())
        return false;
    const tipoCampo* t = tipoDe(corpo.front());
    if (!t)
        return false;
    // The row is written only from here on, so a false result leaves it as the caller passed it.
    linha->tipo = t->codigo;
    linha->coluna = quint16(coluna);
    linha->obrigatorio = corpo.front().isUpper() ? 1 : 0;
    switch (t->regraFuncao) {
    case F::comprimento:
        // The length includes the kind letter: "nnn" gives 3. The cap keeps a longer body from
        // wrapping in the byte.
        linha->funcao = quint8(qMin(int(corpo.size()), 255));
        break;
    case F::zero:
        linha->funcao = 0;
        break;
    case F::fixa:
        linha->funcao = t->funcaoFixa;
        break;
    case F::selecao:
        // Incremented before use: with a counter starting at 0, as in linhas, the selection fields
        // of a text are numbered 1, 2, 3 in text order. Other kinds do not advance it.
        linha->funcao = quint8(++*selecao);
        break;
    case F::decimal:
        linha->funcao = calcularCampoDecimal(corpo);
        break;
    }
    return true;
}

QList<linhaCampo> linhas(const QString& texto, bool logout)
{
    const passeCampos p = percorrer(texto);
    QList<linhaCampo> r;
    int selecao = 0;
    for (const campoTexto& c : p.campos) {
        linhaCampo l;
        if (classificar(c.corpo, c.coluna, &selecao, &l))
            r.append(l);
    }
    // The logout row goes last, one column past the end of the count: a total of 6 gives column 7.
    if (logout)
        r.append({kTipoLogout, 0, quint16(p.total + 1), 1});
    return r;
}

int contarCampos(const QString& texto)
{
    int n = 0;
    // The same two conditions under which classificar accepts a body, so the count equals the rows
    // of linhas without the logout row. The two must change together.
    for (const campoTexto& c : percorrer(texto).campos)
        if (!c.corpo.isEmpty() && tipoDe(c.corpo.front()))
            ++n;
    return n;
}

quint8 calcularCampoDecimal(const QString& corpo)
{
    QString s = corpo.simplified();
    if (s.endsWith(QLatin1Char(']')))
        s.chop(1);
    const int virgula = int(s.indexOf(QLatin1Char(',')));
    // No comma, or a comma in first place, leaves nothing to measure and gives 0.
    if (virgula <= 0)
        return 0;
    const int depois = int(s.size()) - virgula - 1;
    // "ff,fff" has 2 places before the comma and 3 after it: 2 * 8 + 3 = 19. The limits in
    // verificar, 31 and 7, give at most 31 * 8 + 7 = 255, which just fits the byte.
    return quint8(virgula * 8 + depois);
}

QString verificarQuantidade(const QString& texto)
{
    // Exactly 30 fields still pass. verificar does not include this test, so a caller that needs
    // both has to call both.
    if (contarCampos(texto) > kMaxCampos)
        return tr("Limite de %1 campos excedido!").arg(kMaxCampos);
    return QString();
}

QString verificar(const QString& nome, const QString& texto)
{
    if (nome.isEmpty())
        return tr("A macro não pode ficar sem título!");

    // Empty parts are kept, so blank lines count towards the line limit and the line numbers in
    // the messages match the text.
    const QStringList linhasTexto = texto.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    int tamanho = int(nome.size());
    for (const QString& l : linhasTexto)
        for (const QString& p : l.split(QLatin1Char('['))) {
            const int fim = int(p.indexOf(QLatin1Char(']')));
            if (fim >= 0)
                tamanho += fim + 1;
        }
    if (tamanho > kMaxCaracteres)
        return tr("O tamanho máximo da macro deve ser de %1 caracteres. Esta macro está com %2 caracteres.")
            .arg(kMaxCaracteres)
            .arg(tamanho);

    if (texto.trimmed().isEmpty())
        return tr("A macro não pode ficar em branco!");
    if (linhasTexto.size() > kMaxLinhas)
        return tr("Número máximo de linhas igual a: %1").arg(kMaxLinhas);

    for (int n = 0; n < linhasTexto.size(); ++n) {
        const QString& l = linhasTexto.at(n);
        if (l.size() > kMaxColunas)
            return tr("A linha %1 excede o número de colunas. Máximo de: %2").arg(n + 1).arg(kMaxColunas);
        const QStringList pedacos = l.split(QLatin1Char('['));
        // Piece 0 is the text before the first "[" and holds no field. As each line is split on
        // its own, a field must close on the line where it opens.
        for (int k = 1; k < pedacos.size(); ++k) {
            const QString& p = pedacos.at(k);
            const int fim = int(p.indexOf(QLatin1Char(']')));
            if (fim < 0)
                return tr("Campo mal formado na linha %1. Faltando caracter ']' ").arg(n + 1);
            // A "]" was found, so the piece is not empty. If its first character is a letter, the
            // "]" comes later and p.at(1) exists; an empty field "[]" yields "]" here and matches
            // none of the tests.
            const QChar letra = p.front();
            if (abreColchete(letra) && p.at(1) != QLatin1Char(']'))
                return tr("Campo checagem mal formado na linha %1.").arg(n + 1);
            if (abreParentese(letra) && p.at(1) != QLatin1Char(']'))
                return tr("Campo seleção mal formado na linha %1.").arg(n + 1);
            if (letra == QLatin1Char('f') || letra == QLatin1Char('F')) {
                // Only the field's own body is read: a comma after its "]" is fixed text.
                const QString corpo = p.left(fim);
                const int virgula = int(corpo.indexOf(QLatin1Char(',')));
                if (virgula < 0)
                    return tr("Campo decimal deve ter vírgula.");
                // A comma at the end of the body, as in "[f,]", gives a null character, which
                // fails the next test instead of reading past the end.
                const QChar apos = virgula + 1 < corpo.size() ? corpo.at(virgula + 1) : QChar();
                if (apos != QLatin1Char('f') && apos != QLatin1Char('F'))
                    return tr("Campo decimal inválido.");
                if (virgula > 31 || corpo.size() - virgula - 1 > 7)
                    return tr("Campo decimal inválido, ele comporta no máximo 31 caracteres antes da vírgula, e 7 "
                              "depois.");
            }
        }
    }

    // A name of blanks alone passes the first test of this function but simplifies to nothing, so
    // it is caught here.
    if (nomeGuardado(nome).isEmpty())
        return tr("Nome inválido!");
    return QString();
}

QString conteudo(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    const int n = int(texto.size());
    int i = 0;
    while (i < n) {
        const QChar c = texto.at(i);
        if (c != QLatin1Char('[')) {
            // These characters are dropped from fixed text only; inside a field each character
            // becomes a blank anyway.
            if (c != QLatin1Char('*') && c != QLatin1Char('|') && c != QLatin1Char('\r'))
                r.append(c);
            ++i;
            continue;
        }
        const int fim = fimDoCampo(texto, i);
        const QString corpo = texto.mid(i + 1, fim - i - 1);
        // Opening and closing brackets are chosen separately, from the first and the last
        // character of the body. "[e]" becomes "[ ]", "[r]" becomes "( )" and "[nn]" just two
        // blanks.
        if (!corpo.isEmpty() && abreColchete(corpo.front()))
            r.append(QLatin1Char('['));
        else if (!corpo.isEmpty() && abreParentese(corpo.front()))
            r.append(QLatin1Char('('));
        r.append(QString(corpo.size(), QLatin1Char(' ')));
        if (!corpo.isEmpty() && fim < n && abreColchete(corpo.back()))
            r.append(QLatin1Char(']'));
        else if (!corpo.isEmpty() && fim < n && abreParentese(corpo.back()))
            r.append(QLatin1Char(')'));
        i = fim + 1;
    }
    return r;
}

QString nomeGuardado(const QString& nome)
{
    return nome.simplified();
}

textoTerminal::campoSimulado formatoSimulacao(const QString& corpo)
{
    // The body must not be empty, as its first character is read untested. An unknown letter gives
    // back the body itself with an empty colour.
    const tipoCampo* t = tipoDe(corpo.front());
    if (!t)
        return {QString(), corpo};
    // The first character decides the case of the whole marker: "Nnn" is shown as "NNN".
    const bool maiuscula = corpo.front().isUpper();
    const QChar letra = maiuscula ? QChar(QLatin1Char(t->letra)).toUpper() : QChar(QLatin1Char(t->letra));
    QString m;
    switch (t->regraMarcador) {
    case M::repetir:
        m = QString(corpo.size(), letra);
        break;
    case M::fixo:
        // The length of the body plays no part here; each field of such a kind shows the same
        // marker.
        m = QString::fromLatin1(t->marcadorFixo);
        if (maiuscula)
            m = m.toUpper();
        break;
    case M::decimal: {
        // The whole width is filled with the letter first, then the comma is put back in its
        // place, so "ff,f" keeps its four positions.
        m = QString(corpo.size(), letra);
        const int virgula = int(corpo.indexOf(QLatin1Char(',')));
        if (virgula >= 0)
            m[virgula] = QLatin1Char(',');
        break;
    }
    case M::repetirMinusculo:
        // A lower-case body repeats its letter, an upper-case one shows a single letter: "ooo"
        // stays "ooo", "OOO" becomes "O".
        m = maiuscula ? QString(letra) : QString(corpo.size(), letra);
        break;
    }
    return {QString::fromLatin1(t->cor), m};
}

QString simulacao(const QString& texto)
{
    return textoTerminal::simulacao(texto, &formatoSimulacao, kFonteCampo);
}

QString formatarTamanho(int tamanho)
{
    // Widths outside 0 to 999 would break the three-digit form and become "000"; 10 gives "010".
    if (tamanho < 0 || tamanho > 999)
        return QStringLiteral("000");
    return QStringLiteral("%1").arg(tamanho, 3, 10, QLatin1Char('0'));
}

QString normalizarCampos(const QString& linha)
{
    // clang-format off
    static const struct { QRegularExpression padrao; const char* token; } kFixos[] = {
        {QRegularExpression(QStringLiteral("(\\[(d\\w*(/\\w*)*)\\])")), "[d,000]"},
        {QRegularExpression(QStringLiteral("(\\[(D\\w*(/\\w*)*)\\])")), "[D,000]"},
        {QRegularExpression(QStringLiteral("(\\[(h\\w*)\\])")), "[h,000]"},
        {QRegularExpression(QStringLiteral("(\\[(H\\w*)\\])")), "[H,000]"},
        {QRegularExpression(QStringLiteral("(\\[(e\\w*)\\])")), "[e,000]"},
        {QRegularExpression(QStringLiteral("(\\[(E\\w*)\\])")), "[E,000]"},
        {QRegularExpression(QStringLiteral("(\\[(r\\w*)\\])")), "[r,000]"},
        {QRegularExpression(QStringLiteral("(\\[(R\\w*)\\])")), "[R,000]"},
        {QRegularExpression(QStringLiteral("(\\[(l\\w*)\\])")), "[l,006]"},
        {QRegularExpression(QStringLiteral("(\\[(L\\w*)\\])")), "[L,006]"},
        {QRegularExpression(QStringLiteral("(\\[(s\\w*)\\])")), "[s,005]"},
        {QRegularExpression(QStringLiteral("(\\[(S\\w*)\\])")), "[S,005]"},
    };
    // The width of these comes from the field: the characters between its brackets.
    static const struct { QRegularExpression padrao; char letra; } kMedidos[] = {
        {QRegularExpression(QStringLiteral("\\[(c\\w*)\\]")), 'c'},
        {QRegularExpression(QStringLiteral("\\[(C\\w*)\\]")), 'C'},
        {QRegularExpression(QStringLiteral("\\[(n\\w*)\\]")), 'n'},
        {QRegularExpression(QStringLiteral("\\[(N\\w*)\\]")), 'N'},
        {QRegularExpression(QStringLiteral("\\[(f\\w*,f\\w*)\\]")), 'f'},
        {QRegularExpression(QStringLiteral("\\[(F\\w*,F\\w*)\\]")), 'F'},
    };
    // clang-format on
    QString r = linha;
    // This has to come first: the bracketed part of the mark starts with "e", so the check-field
    // pattern below would turn it into "[e,000]".
    r.remove(kMarcaLogout);
    // The patterns are case-sensitive, hence one entry per case. The tokens contain a comma
    // followed by digits, so the measured patterns below do not match them again.
    for (const auto& f : kFixos)
        r.replace(f.padrao, QString::fromLatin1(f.token));
    // Each pass works on the result of the previous one. "[cccccccccc]" becomes "[c,010]", and
    // "[f,f]" becomes "[f,003]" because the comma counts as well.
    for (const auto& m : kMedidos) {
        QString novo;
        int desde = 0;
        auto it = m.padrao.globalMatch(r);
        while (it.hasNext()) {
            const QRegularExpressionMatch c = it.next();
            // Copies the text between the previous match and this one; r stays unchanged while its
            // matches are being read.
            novo += r.midRef(desde, c.capturedStart() - desde);
            novo += QStringLiteral("[%1,%2]").arg(QString(QLatin1Char(m.letra)), formatarTamanho(int(c.capturedLength(1))));
            desde = c.capturedEnd();
        }
        // A match ends past position 0, so 0 means there was none and r is kept as it is.
        if (desde > 0) {
            novo += r.midRef(desde);
            r = novo;
        }
    }
    return r;
}

} // namespace sintaxeRb72
