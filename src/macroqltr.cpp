/*
 * Turns typed macro text with bracketed fields into one stored text,
 * "TTKK01:name:body[descriptors]", and turns that back into editable text or into form entries
 * sorted by position. Building puts a "*" in the body for each field and a "|" after each line,
 * while an 8-character descriptor keeps the field's line, column, kind, width and required flag.
 * Loading and the form entries share the same splitting helpers, so a change to the stored layout
 * must be made on both sides. A configuration is a braced list of stored texts, each placed on its
 * button by its own leading digits. No state passes between calls.
 */
#include "macroqltr.h"

#include "sdebug.h"

#include <QHash>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>

namespace macroQltr
{

namespace
{

// Descriptors carry two digits for the line, the column and the width.
constexpr int kMaxDoisDigitos = 99;

// Only spaces are cut; tabs and other white space stay and count towards a field's width. A text
// of spaces alone ends with ini equal to fim and gives an empty string.
QString aparar(const QString& s)
{
    int ini = 0;
    int fim = int(s.size());
    while (ini < fim && s.at(ini) == QLatin1Char(' '))
        ++ini;
    while (fim > ini && s.at(fim - 1) == QLatin1Char(' '))
        --fim;
    return s.mid(ini, fim - ini);
}

// A field read from the text between its brackets.
struct campo
{
    QChar tipo; // upper case: C, N, D or H
    int largura = 0;
    bool obrigatorio = false;
};

// The first character alone picks the kind. For C and N the width is the length of the trimmed
// content whatever its other letters are, so "[ Nome ]" is a required N of width 4; D and H have
// the fixed widths of "DD/DD/DD" and "HH:HH".
bool lerCampo(const QString& conteudoBruto, campo* c)
{
    const QString conteudo = aparar(conteudoBruto);
    if (conteudo.isEmpty())
        return false;
    const QChar primeiro = conteudo.at(0);
    const QChar tipo = primeiro.toUpper();
    if (tipo == QLatin1Char('C') || tipo == QLatin1Char('N'))
        c->largura = int(conteudo.size());
    else if (tipo == QLatin1Char('D'))
        c->largura = 8;
    else if (tipo == QLatin1Char('H'))
        c->largura = 5;
    else
        return false;
    if (primeiro.unicode() > 0x7f)
        return false;
    c->tipo = tipo;
    // The case of the first letter carries the required flag. textoDoCampo writes the same case
    // back, so the flag survives loading and building again.
    c->obrigatorio = primeiro.isUpper();
    return true;
}

QString descritor(int linha, int coluna, QChar tipo, int largura, bool obrigatorio)
{
    return QString::asprintf("%.2d%.2d%c%.2d%d", linha, coluna, tipo.toLatin1(), largura, obrigatorio ? 1 : 0);
}

// The field's text as the editor shows it after loading: "[NNN]", "[dd/dd/dd]", "[HH:HH]"; no
// text for a width of 0 (the placeholder of a line without fields).
QString textoDoCampo(QChar tipo, int largura, bool obrigatorio)
{
    if (largura <= 0)
        return QString();
    QString miolo;
    if (tipo == QLatin1Char('D'))
        miolo = QStringLiteral("DD/DD/DD");
    else if (tipo == QLatin1Char('H'))
        miolo = QStringLiteral("HH:HH");
    else if (tipo == QLatin1Char('N'))
        miolo = QString(largura, QLatin1Char('N'));
    else
        miolo = QString(largura, QLatin1Char('C'));
    if (!obrigatorio)
        miolo = miolo.toLower();
    return QLatin1Char('[') + miolo + QLatin1Char(']');
}

int numero(const QString& s, int inicio, int n, bool* ok)
{
    if (s.size() < inicio + n) {
        *ok = false;
        return 0;
    }
    bool bom = true;
    const QString parte = s.mid(inicio, n);
    // Checked digit by digit because toInt() alone would also take a sign or surrounding spaces,
    // such as "+1".
    for (QChar c : parte)
        bom = bom && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    *ok = bom;
    return bom ? parte.toInt() : 0;
}

// Splits a stored macro text after its head ("TTKK01:name:") into the body and the descriptor
// list (the text after the body's "[", without any further piece).
void separar(const QString& armazenado, QString* nome, QString* corpo, QString* descritores)
{
    const int p1 = int(armazenado.indexOf(QLatin1Char(':')));
    QString resto = p1 < 0 ? armazenado : armazenado.mid(p1 + 1);
    const int p2 = int(resto.indexOf(QLatin1Char(':')));
    if (p2 < 0) {
        *nome = resto;
        resto.clear();
    } else {
        *nome = resto.left(p2);
        resto = resto.mid(p2 + 1);
    }
    // The second piece still ends with the closing "]", which cortarDescritores counts on. value()
    // gives an empty text for a missing piece, so a text without "[" has no descriptors.
    const QStringList pedacos = resto.split(QLatin1Char('['));
    *corpo = pedacos.value(0);
    *descritores = pedacos.value(1);
}

QStringList cortarDescritores(const QString& lista)
{
    QStringList r;
    if (lista.isEmpty())
        return r;
    // The 1 taken off is the closing "]": "0003N030]" has 9 characters and gives one descriptor.
    // The integer division leaves out an incomplete group at the end.
    const int n = (int(lista.size()) - 1) / 8;
    for (int i = 0; i < n; ++i)
        r << lista.mid(i * 8, 8);
    return r;
}

} // namespace

bool permitido(QChar c)
{
    const ushort u = c.unicode();
    if ((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'))
        return true;
    // "*", "|", "#" and the braces are not in the set: the stored body, the loading markers and
    // the configuration use them as marks.
    static const QString kOutros = QStringLiteral(",.;:?![]\n\r _-/$%");
    return kOutros.contains(c);
}

QString descritorCampo(const QString& pedaco, int linha, int coluna)
{
    const int fim = int(pedaco.indexOf(QLatin1Char(']')));
    if (fim < 0)
        return QString();
    campo c;
    if (!lerCampo(pedaco.left(fim), &c))
        return QString();
    return descritor(linha, coluna, c.tipo, c.largura, c.obrigatorio);
}

namespace
{
// One line as the terminal keeps it: the text pieces with a field after each one but the last,
// the fields' descriptors and the line as loading gives it back (the fields in their own form,
// groups that make no field and unpaired "[" gone). Columns count every earlier field in that
// form, so that a stored text read and built again is the same text.
struct linhaAnalisada
{
    QStringList pedacos;
    QString cauda;
    QString descritores;
    QString normalizada;
};

linhaAnalisada analisarLinha(const QString& linha, int l)
{
    linhaAnalisada r;
    QString pedaco;
    int inicioGrupo = -1;
    for (int i = 0; i < linha.size(); ++i) {
        const QChar c = linha.at(i);
        if (c == QLatin1Char('[')) {
            if (inicioGrupo >= 0) {
                // An earlier "[" without "]": its text stays, the bracket goes.
                const QString solto = linha.mid(inicioGrupo + 1, i - inicioGrupo - 1);
                pedaco += solto;
                r.normalizada += solto;
            }
            inicioGrupo = i;
        } else if (c == QLatin1Char(']') && inicioGrupo >= 0) {
            campo f;
            const QString conteudo = linha.mid(inicioGrupo + 1, i - inicioGrupo - 1);
            inicioGrupo = -1;
            // Taken before the field's own text is added, so it is where the "[" stands. In "A
            // [nn] B [cc]" the columns are 2 and 9, as "[nn]" counts for four.
            const int coluna = int(r.normalizada.size());
            // A group that makes no field, or a field the descriptor cannot hold, is dropped.
            if (!lerCampo(conteudo, &f) || l > kMaxDoisDigitos || coluna > kMaxDoisDigitos
                || f.largura > kMaxDoisDigitos)
                continue;
            r.descritores += descritor(l, coluna, f.tipo, f.largura, f.obrigatorio);
            r.normalizada += textoDoCampo(f.tipo, f.largura, f.obrigatorio);
            r.pedacos << pedaco;
            pedaco.clear();
        } else if (inicioGrupo < 0) {
            // A "]" with no open group also comes here and stays as plain text.
            pedaco += c;
            r.normalizada += c;
        }
    }
    if (inicioGrupo >= 0) {
        pedaco += linha.mid(inicioGrupo + 1);
        r.normalizada += linha.mid(inicioGrupo + 1);
    }
    r.cauda = pedaco;
    if (r.pedacos.isEmpty())
        r.descritores = marcadorVazio();
    return r;
}
} // namespace

// With tab 1, key 2 and the name "ABC", the text "KM [nnn]" becomes "010201:ABC:KM *|[0003N030]".
// An empty text still counts as one line and is stored as "|" with the placeholder.
QString construir(const QString& texto, const QString& nome, int aba, int tecla)
{
    QString t = texto;
    // Both characters are separators in the stored body, so they must go before any column is
    // counted; a typed "*" would be read back as the mark of a field.
    t.remove(QLatin1Char('*'));
    t.remove(QLatin1Char('|'));
    // The text as loading gives it back, without the white space at its end (loading drops it):
    // building from it gives the same stored text as building from what loading returns.
    QStringList normalizadas;
    const QStringList brutas = t.split(QLatin1Char('\n'));
    for (int l = 0; l < brutas.size(); ++l)
        normalizadas << analisarLinha(brutas.at(l), l).normalizada;
    QString n = normalizadas.join(QLatin1Char('\n'));
    // isSpace() also matches line breaks, so blank lines at the end vanish. Those before other
    // text stay, which keeps the line numbers of later fields.
    while (!n.isEmpty() && n.at(n.size() - 1).isSpace())
        n.chop(1);
    const QStringList linhas = n.split(QLatin1Char('\n'));
    QString corpo;
    QString descritores;
    for (int l = 0; l < linhas.size(); ++l) {
        const linhaAnalisada a = analisarLinha(linhas.at(l), l);
        corpo += a.pedacos.join(QLatin1Char('*')) + a.cauda + QLatin1Char('|');
        descritores += a.descritores;
    }
    QString r = QString::asprintf("%02d%02d01:", aba, tecla) + QString::fromLatin1(nome.toLatin1()) + QLatin1Char(':')
                + corpo + QLatin1Char('[') + descritores + QLatin1Char(']');
    r = r.trimmed();
    r.replace(QLatin1Char('\n'), QLatin1Char('|'));
    return r;
}

// Each line is appended to the result and its fields are then inserted in list order, so the
// descriptors of one line must run from left to right. A tab or key that cannot be read becomes 0.
macroCarregada carregar(const QString& armazenado)
{
    macroCarregada m;
    bool ok = false;
    m.aba = numero(armazenado, 0, 2, &ok);
    m.tecla = numero(armazenado, 2, 2, &ok);
    QString corpo;
    QString lista;
    separar(armazenado, &m.nome, &corpo, &lista);
    // The markers stand in for the removed fields while these are put back; a name keeps its "*".
    corpo.replace(QLatin1Char('*'), QStringLiteral("##"));
    QString r;
    const QStringList descritores = cortarDescritores(lista);
    if (descritores.isEmpty()) {
        r = corpo;
        r.replace(QLatin1Char('|'), QLatin1Char('\n'));
    } else {
        const QStringList linhas = corpo.split(QLatin1Char('|'));
        QHash<int, int> inseridos;
        for (int l = 0; l < linhas.size(); ++l) {
            const int inicio = int(r.size());
            r += linhas.at(l);
            for (const QString& d : descritores) {
                bool bomLinha = false, bomColuna = false, bomLargura = false;
                const int linha = numero(d, 0, 2, &bomLinha);
                const int coluna = numero(d, 2, 2, &bomColuna);
                const int largura = numero(d, 5, 2, &bomLargura);
                if (d.size() != 8 || !bomLinha || linha != l)
                    continue;
                QChar tipo = d.at(4).toUpper();
                if (tipo != QLatin1Char('N') && tipo != QLatin1Char('D') && tipo != QLatin1Char('H'))
                    tipo = QLatin1Char('C');
                const QString campoTexto =
                    textoDoCampo(tipo, bomLargura ? largura : 0, d.at(7) == QLatin1Char('1'));
                // Columns past the line put the field at its end: nothing is read or written
                // outside the text.
                const int pos = qBound(inicio, inicio + (bomColuna ? coluna : 0) + 2 * inseridos.value(l),
                                       int(r.size()));
                r.insert(pos, campoTexto);
                inseridos[l] += 1;
            }
            r += QLatin1Char('\n');
        }
    }
    r.remove(QStringLiteral("##"));
    // Every line got a line break, and the "|" that closes the body adds an empty line; both go
    // here.
    while (!r.isEmpty() && r.at(r.size() - 1).isSpace())
        r.chop(1);
    m.texto = r;
    return m;
}

// Counts the inside of each non-empty bracket pair, without the 2 brackets, even when it makes no
// field. The name "ABC" with "KM [nnn]" gives 3 + 3 = 6.
int contar(const QString& nome, const QString& texto)
{
    static const QRegularExpression kGrupo(QStringLiteral("(\\[[^\\[\\]]+\\])"));
    int n = int(nome.size());
    auto it = kGrupo.globalMatch(texto);
    while (it.hasNext())
        n += int(it.next().capturedLength(1)) - 2;
    return n;
}

// Unlike contar, this adds one more for each "]" found: "ABC" with "KM [nnn]" gives 3 + 4 = 7. In
// the piece before a line's first "[", text up to an unpaired "]" counts as well.
int tamanho(const QString& nome, const QString& texto)
{
    int n = int(nome.size());
    for (const QString& linha : texto.split(QLatin1Char('\n')))
        for (const QString& pedaco : linha.split(QLatin1Char('['))) {
            const int fim = int(pedaco.indexOf(QLatin1Char(']')));
            if (fim >= 0)
                n += fim + 1;
        }
    return n;
}

QString escreverConfiguracao(const QStringList& botoes)
{
    QString r = QStringLiteral("{ ");
    // Empty buttons are skipped without leaving a gap, so positions are not stored; reading finds
    // the button again from the digits of each text.
    for (const QString& m : botoes)
        if (!m.isEmpty())
            r += QStringLiteral("{ ") + m + QStringLiteral(" } ");
    r += QLatin1Char('}');
    return r;
}

QStringList lerConfiguracao(const QString& configuracao)
{
    QStringList r;
    // The outer "{" yields a piece with no "}" or with only spaces before it, and both are
    // skipped. Thus "{ }" gives an empty list.
    for (const QString& pedaco : configuracao.split(QLatin1Char('{'))) {
        const int fim = int(pedaco.indexOf(QLatin1Char('}')));
        if (fim < 0)
            continue;
        const QString m = pedaco.left(fim).trimmed();
        if (!m.isEmpty())
            r << m;
    }
    return r;
}

int botaoDaMacro(const QString& armazenado)
{
    bool okAba = false, okTecla = false;
    const int aba = numero(armazenado, 0, 2, &okAba);
    const int tecla = numero(armazenado, 2, 2, &okTecla);
    if (!okAba || !okTecla || aba < 1 || aba > kAbas || tecla < 1 || tecla > kTeclas)
        return 0;
    // Tab 2, key 3 gives (2 - 1) * 4 + 3 = 7, and tab 9, key 4 gives the last button, 36.
    return (aba - 1) * kTeclas + tecla;
}

QString nomeDaMacro(const QString& armazenado)
{
    return armazenado.section(QLatin1Char(':'), 1, 1);
}

QString rotuloNaLista(const QString& armazenado)
{
    bool ok = false;
    const int aba = numero(armazenado, 0, 2, &ok);
    const int tecla = numero(armazenado, 2, 2, &ok);
    // With a single ":" nomeDaMacro would return all the text after it, so the count is tested
    // first.
    const QString nome = armazenado.count(QLatin1Char(':')) >= 2 ? nomeDaMacro(armazenado) : QString();
    // The name goes in last, so a "%1" inside it is not taken for a place marker.
    return QStringLiteral("F%1M%2: %3").arg(aba).arg(tecla).arg(nome);
}

QStringList botoesDaConfiguracao(const QString& configuracao, QStringList* ignoradas)
{
    QStringList botoes;
    for (int i = 0; i < kBotoes; ++i)
        botoes << QString();
    for (const QString& m : lerConfiguracao(configuracao)) {
        const int b = botaoDaMacro(m);
        if (b == 0) {
            SLOG("macroQltr::botoesDaConfiguracao", SDebug::TESTE, " %s%s\n", "macro fora dos botões ignorada: ",
                 qPrintable(m.left(20)));
            if (ignoradas)
                *ignoradas << m;
            continue;
        }
        // When two texts name the same button the later one wins, and the earlier one is not added
        // to ignoradas.
        botoes[b - 1] = m;
    }
    return botoes;
}

formularioMacro entradasFormulario(const QString& armazenado)
{
    formularioMacro f;
    bool ok = false;
    f.aba = numero(armazenado, 0, 2, &ok);
    f.tecla = numero(armazenado, 2, 2, &ok);
    QString nome, corpo, lista;
    separar(armazenado, &nome, &corpo, &lista);
    // Inserts before the first entry with a greater key, which keeps the list sorted by line and
    // column. Entries with equal keys stay in the order they were inserted.
    auto inserir = [&f](const entradaFormulario& e) {
        auto it = std::find_if(f.entradas.begin(), f.entradas.end(),
                               [&e](const entradaFormulario& x) { return x.chave() > e.chave(); });
        f.entradas.insert(it, e);
    };
    const QStringList descritores = cortarDescritores(lista);
    if (lista.isEmpty()) {
        entradaFormulario e;
        e.tipo = QStringLiteral("L");
        e.texto = corpo;
        e.texto.replace(QLatin1Char('|'), QLatin1Char('\n'));
        inserir(e);
        return f;
    }
    const QStringList linhas = corpo.split(QLatin1Char('|'));
    for (int i = 0; i < linhas.size(); ++i) {
        const QString& linha = linhas.at(i);
        const QStringList segmentos = linha.split(QLatin1Char('*'));
        int p = 0;
        for (int j = 0; j < segmentos.size(); ++j) {
            entradaFormulario e;
            e.tipo = QStringLiteral("L");
            e.linha = i;
            e.coluna = p;
            e.texto = segmentos.at(j);
            inserir(e);
            p = int(linha.indexOf(QLatin1Char('*'), p + 1)) + 1 + 2 * j;
            if (p < 0)
                p = 0;
        }
        for (const QString& d : descritores) {
            bool bomLinha = false, bomColuna = false, bomLargura = false, bomFlag = false;
            const int linhaD = numero(d, 0, 2, &bomLinha);
            if (d.size() != 8 || !bomLinha || linhaD != i)
                continue;
            entradaFormulario e;
            e.tipo = d.mid(4, 1);
            e.largura = numero(d, 5, 2, &bomLargura);
            e.obrigatorio = numero(d, 7, 1, &bomFlag);
            e.linha = i;
            e.coluna = numero(d, 2, 2, &bomColuna);
            inserir(e);
        }
    }
    return f;
}

} // namespace macroQltr
