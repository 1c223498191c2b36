/*
 * Limits what the area editors' fields accept and trims an overlong description. Each validator is
 * created as a child of its field, so it is destroyed with it.
 */
#include "validadorescentro.h"

#include <algorithm>

#include <QIntValidator>
#include <QSignalBlocker>
#include <QLineEdit>
#include <QRegExp>
#include <QRegExpValidator>
#include <QTextCursor>
#include <QTextEdit>

namespace validadoresCentro
{

void instalar(QLineEdit* nome, QLineEdit* latGrau, QLineEdit* latMinuto, QLineEdit* latSegundo, QLineEdit* longGrau,
              QLineEdit* longMinuto, QLineEdit* longSegundo)
{
    // QRegExp reads "{,1}" as "at most once"; QRegularExpression would read it literally.
    nome->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)"), Qt::CaseSensitive), nome));
    for (QLineEdit* g : {latGrau, longGrau})
        g->setValidator(new QIntValidator(-999, 999, g));
    for (QLineEdit* m : {latMinuto, longMinuto})
        m->setValidator(new QIntValidator(0, 59, m));
    // Accepts "7", "59" and "59.99" but not "60": a first digit above 5 can only be followed by
    // the decimal point.
    for (QLineEdit* s : {latSegundo, longSegundo})
        s->setValidator(
            new QRegExpValidator(QRegExp(QStringLiteral("([0-5]{,1}[0-9]{1}(\\.[0-9]{,2}){,1})")), s));
}

bool limitarDescricao(QTextEdit* descricao)
{
    constexpr int kLimite = 255;
    const QString texto = descricao->toPlainText();
    if (texto.size() <= kLimite)
        return false;
    const int posicao = descricao->textCursor().position();
    // Keeps setPlainText from emitting textChanged, which would call a connected slot again during
    // the cut.
    const QSignalBlocker bloqueio(descricao);
    descricao->setPlainText(texto.left(kLimite));
    QTextCursor c = descricao->textCursor();
    // Replacing the text resets the cursor, so the saved position is put back, held to the new
    // end: 300 becomes 255.
    c.setPosition(std::min(posicao, kLimite));
    descricao->setTextCursor(c);
    return true;
}

} // namespace validadoresCentro
