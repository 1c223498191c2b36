/*
 * A plain-text entry box that, on a paste or drop, works out the resulting text and hands it to a
 * callback instead of inserting it.
 */
#include "sentradaterminal.h"

#include <QMimeData>
#include <QTextCursor>

sEntradaTerminal::sEntradaTerminal(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
}

void sEntradaTerminal::insertFromMimeData(const QMimeData* fonte)
{
    // With no callback, no text or a read-only box, the base class decides.
    if (!aoColar || !fonte || !fonte->hasText() || isReadOnly()) {
        QTextEdit::insertFromMimeData(fonte);
        return;
    }
    // As the document would keep it: a carriage return (with its line feed) is one line break.
    QString colado = fonte->text();
    // Pairs go first; otherwise "\r\n" would end up as two breaks.
    colado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    colado.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    colado.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    colado.replace(QChar::LineSeparator, QLatin1Char('\n'));
    const QTextCursor c = textCursor();
    const QString atual = toPlainText();
    const int inicio = c.selectionStart();
    const int fim = c.selectionEnd();
    // The paste replaces the selection. With "abcd", "bc" selected and "XY" pasted, the callback
    // gets "aXYd" and cursor 3. Without a selection, inicio equals fim and nothing is removed.
    aoColar(atual.left(inicio) + colado + atual.mid(fim), inicio + int(colado.size()));
}
