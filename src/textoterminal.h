#ifndef TEXTOTERMINAL_H
#define TEXTOTERMINAL_H

#include <QString>

// Text of the keypad data terminals' screens, as the macro editors keep it while the operator
// types: characters the terminal cannot show are dropped, lines are broken at the screen's
// width, and a coloured preview of the screen is drawn with each bracketed field in its colour.
namespace textoTerminal
{

// The lines of a screen text: split at line feeds, empty lines kept (a text that ends with a
// line feed has an empty last line).
int contarLinhas(const QString& texto);

// What one change of the entry text becomes.
struct ajuste
{
    QString texto;
    int cursor = 0;
    // The line count at the end; with 'excedeLinhas' the count that stopped the breaking.
    int linhas = 0;
    // More than the limit of lines: the text is left as it stood when the limit was passed.
    bool excedeLinhas = false;
};

// The editor's whole pass over a changed text, in one go: every character 'permitido' refuses is
// removed, then every line longer than 'colunas' is broken into lines of 'colunas' characters.
// It gives the text and the cursor of the step-by-step editing (one refused character removed
// at a time, the cursor kept where it was; one break per long line at a time, the cursor moved
// one on), including where that stops: a text over 'maxLinhas' lines is left as it is, and the
// breaking stops once the lines pass 'maxLinhas'.
ajuste ajustar(const QString& texto, int cursor, bool (*permitido)(QChar), int colunas, int maxLinhas);

// How the preview shows one field: its colour and the characters drawn for it.
struct campoSimulado
{
    QString cor;
    QString marcador;
};
// The preview of a field from its body (the text between the brackets; blanks already "&nbsp;").
using formatoCampo = campoSimulado (*)(const QString& corpo);

// One piece of the preview (the text from one "[" to the next): the field at its start, drawn
// in 'fonteCampo', then the rest. A piece without "]" comes back as it is.
QString trechoCampo(const QString& pedaco, formatoCampo formato, const QString& fonteCampo);

// The HTML preview of a screen text, in Courier, each field drawn by 'formato' in 'fonteCampo'.
// The text holds only characters the terminal shows (no markup characters).
QString simulacao(const QString& texto, formatoCampo formato, const QString& fonteCampo);

} // namespace textoTerminal

#endif // TEXTOTERMINAL_H
