/*
 * Fits an edited screen text to the terminal's width and line limit, and draws its preview as
 * HTML. The fitting works out how many breaking rounds take place before it builds the result in a
 * single pass. The preview cuts the text at each "[", and trechoCampo turns each piece into markup
 * that leaves one FONT open for the next piece to close.
 */
#include "textoterminal.h"

#include <QStringList>
#include <QVector>

#include <algorithm>

namespace textoTerminal
{

int contarLinhas(const QString& texto)
{
    return int(texto.count(QLatin1Char('\n'))) + 1;
}

ajuste ajustar(const QString& texto, int cursor, bool (*permitido)(QChar), int colunas, int maxLinhas)
{
    ajuste r;
    r.linhas = contarLinhas(texto);
    if (r.linhas > maxLinhas) {
        r.texto = texto;
        r.cursor = cursor;
        r.excedeLinhas = true;
        return r;
    }

    // Removing refused characters never removes a line feed: the line count stays.
    QString filtrado;
    // The refusal test must accept the line feed, because r.linhas was counted before this filter.
    filtrado.reserve(texto.size());
    for (QChar c : texto)
        if (permitido(c))
            filtrado.append(c);
    // Characters removed before the cursor do not shift it; it is only held within the filtered
    // text.
    int posicao = std::min(std::max(cursor, 0), int(filtrado.size()));

    // Breaks per line, one at a time for every long line; the count is checked before each round.
    const QStringList linhas = filtrado.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    QVector<int> quebras(linhas.size());
    int maximo = 0;
    for (int i = 0; i < linhas.size(); ++i) {
        const int n = int(linhas.at(i).size());
        // An exact fit needs no break after it: with 20 columns, 40 characters give 1 break and 41
        // give 2. The width must be at least 1.
        quebras[i] = n > colunas ? (n - 1) / colunas : 0;
        maximo = std::max(maximo, quebras.at(i));
    }
    // Lines still to break at each round: sorted counts give them without rescanning.
    QVector<int> ordenadas = quebras;
    std::sort(ordenadas.begin(), ordenadas.end());
    int rodadas = 0;
    int total = r.linhas;
    int k = 0; // first line of 'ordenadas' with more breaks than the rounds done
    // With breaks {0, 1, 3} and a limit of 4 lines, round one breaks two lines and the total goes
    // from 3 to 5; the next check stops there, with one round done.
    while (rodadas < maximo) {
        if (total > maxLinhas) {
            r.excedeLinhas = true;
            break;
        }
        while (k < ordenadas.size() && ordenadas.at(k) <= rodadas)
            ++k;
        ++rodadas;
        total += int(ordenadas.size()) - k;
    }
    // The last round ends the loop without a check, so its total is tested here.
    r.excedeLinhas = total > maxLinhas;

    if (rodadas == 0) {
        r.texto = filtrado;
    } else {
        r.texto.reserve(filtrado.size() + total - r.linhas);
        for (int i = 0; i < linhas.size(); ++i) {
            if (i > 0)
                r.texto.append(QLatin1Char('\n'));
            const QString& l = linhas.at(i);
            // A line takes one break per round; if the rounds stopped early, its tail stays longer
            // than the width.
            const int q = std::min(quebras.at(i), rodadas);
            int p = 0;
            for (int j = 0; j < q; ++j, p += colunas) {
                r.texto.append(l.midRef(p, colunas));
                r.texto.append(QLatin1Char('\n'));
            }
            r.texto.append(l.midRef(p));
        }
        posicao += rodadas;
    }
    r.cursor = std::min(posicao, int(r.texto.size()));
    r.linhas = total;
    return r;
}

QString trechoCampo(const QString& pedaco, formatoCampo formato, const QString& fonteCampo)
{
    const int fim = int(pedaco.indexOf(QLatin1Char(']')));
    if (fim < 0)
        return pedaco;
    const QString corpo = pedaco.left(fim);
    const QString resto = pedaco.mid(fim + 1);
    if (corpo.isEmpty())
        return resto;
    const campoSimulado c = formato(corpo);
    const QString fonte = QStringLiteral("<FONT FACE=\"%1\" SIZE=\"+1\">").arg(fonteCampo);
    // The text after the field keeps the field's font until a line feed, where simulacao goes back
    // to Courier.
    return QStringLiteral("</FONT>") + fonte + QStringLiteral("<tr bgcolor='") + c.cor
           + QStringLiteral("'><FONT color='") + c.cor + QStringLiteral("' FACE=\"") + fonteCampo
           + QStringLiteral("\" SIZE=\"+1\">") + c.marcador + QStringLiteral("&nbsp;&nbsp;</FONT></tr></FONT>") + fonte
           + resto;
}

QString simulacao(const QString& texto, formatoCampo formato, const QString& fonteCampo)
{
    static const QString kCourier = QStringLiteral("<FONT FACE=\"Courier\" SIZE=\"+1\">");
    QString t = texto;
    t.remove(QLatin1Char('*'));
    t.remove(QLatin1Char('|'));
    // Blanks are replaced before any markup is added, since the tags contain blanks of their own.
    t.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    QString html = kCourier;
    const QStringList pedacos = t.split(QLatin1Char('['));
    if (pedacos.size() == 1) {
        html += pedacos.first();
    } else {
        for (const QString& p : pedacos)
            html += trechoCampo(p, formato, fonteCampo);
    }
    html.replace(QLatin1Char('\n'), QStringLiteral("</FONT><BR>") + kCourier);
    html += QStringLiteral("</FONT>");
    return html;
}

} // namespace textoTerminal
