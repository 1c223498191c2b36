/*
 * Holds a line or plain-text field to the characters its Regras allow. Typed keys pass through
 * eventFilter, which filters them and hands the result to inserir; text that arrives another way
 * is checked by conferirLinha or conferirTexto once the field holds it, and limpar applies the
 * rules to a whole text. On whole texts semControle must run before filtrar, because filtrar lets
 * codes up to 27 through. For line fields, m_aceito keeps the text to go back to.
 */
#include "filtroteclas.h"

#include "codificacao.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

FiltroTeclas::FiltroTeclas(QWidget* campo, const Regras& regras) : QObject(campo), m_regras(regras) {}

FiltroTeclas* FiltroTeclas::instalar(QWidget* campo, const Regras& regras)
{
    auto* filtro = new FiltroTeclas(campo, regras);
    campo->installEventFilter(filtro);
    if (auto* linha = qobject_cast<QLineEdit*>(campo)) {
        if (regras.maximo > 0)
            linha->setMaxLength(regras.maximo);
        // Keys are filtered before they reach the line; whatever else edits it (paste, drop,
        // undo) is checked once the line holds it. Texts the program sets are left alone.
        filtro->m_aceito = linha->text();
        QObject::connect(linha, &QLineEdit::textEdited, filtro,
                         [filtro, linha](const QString& texto) { filtro->conferirLinha(linha, texto); });
        // Reads the line and not the signal's argument, because conferirLinha may already have
        // replaced the text when this signal arrives.
        QObject::connect(linha, &QLineEdit::textChanged, filtro, [filtro, linha] { filtro->m_aceito = linha->text(); });
    } else if (auto* texto = qobject_cast<QPlainTextEdit*>(campo)) {
        QObject::connect(texto, &QPlainTextEdit::textChanged, filtro, [filtro, texto] { filtro->conferirTexto(texto); });
    }
    return filtro;
}

QString FiltroTeclas::filtrar(const QString& digitado, const Regras& r)
{
    QString saida;
    for (QChar c : digitado) {
        const ushort codigo = c.unicode();
        if (codigo <= 27) {
            saida += c;
            continue;
        }
        if (!Codificacao::cabeEm1252(c))
            continue;
        if (r.apenasDigitos && (codigo <= 47 || codigo > 57))
            continue;
        if (r.descartar.contains(c))
            continue;
        QString t = r.transformar ? r.transformar(QString(c)) : QString(c);
        if (r.maiusculas) {
            QString maiuscula;
            for (QChar x : t) {
                // The capital is taken only if Windows-1252 has it: "µ" would turn into a Greek
                // capital outside that set, so it stays "µ".
                const QChar m = x.toUpper();
                maiuscula += Codificacao::cabeEm1252(m) ? m : x;
            }
            t = maiuscula;
        }
        saida += t;
    }
    return saida;
}

QString FiltroTeclas::semControle(const QString& texto, const Regras& r)
{
    QString saida;
    saida.reserve(texto.size());
    for (QChar c : texto) {
        // With enterComoEspaco the "\r" is dropped and the "\n" becomes the space, so "\r\n" gives
        // one space and not two.
        if (c.unicode() >= 32 && c != QChar::ParagraphSeparator && c != QChar::LineSeparator)
            saida += c;
        else if (r.enterComoEspaco && c != QLatin1Char('\r'))
            saida += QLatin1Char(' ');
    }
    return saida;
}

QString FiltroTeclas::limpar(const QString& texto, const Regras& r)
{
    QString saida = filtrar(semControle(texto, r), r);
    // Each match loses its last character until none is left: with "##" forbidden, "a###b" becomes
    // "a##b" and then "a#b". Every pass shortens the text, so the loop ends; an empty entry would
    // match forever and is skipped.
    for (const QString& proibida : r.proibidas)
        while (!proibida.isEmpty() && saida.contains(proibida))
            saida.replace(proibida, proibida.chopped(1));
    if (r.maximo > 0)
        saida.truncate(r.maximo);
    return saida;
}

bool FiltroTeclas::temProibida(const QString& texto) const
{
    for (const QString& proibida : m_regras.proibidas)
        if (!proibida.isEmpty() && texto.contains(proibida))
            return true;
    return false;
}

void FiltroTeclas::conferirLinha(QLineEdit* linha, const QString& texto)
{
    const int cursor = linha->cursorPosition();
    // The two sides of the cursor are cleaned apart, so the length of the left one gives the new
    // position: with digits only and the cursor behind the x of "12x3", antes is "12", the result
    // "123" and the cursor 2.
    const QString antes = filtrar(semControle(texto.left(cursor), m_regras), m_regras);
    QString resultado = antes + filtrar(semControle(texto.mid(cursor), m_regras), m_regras);
    if (m_regras.maximo > 0)
        resultado.truncate(m_regras.maximo);
    if (temProibida(resultado)) {
        const QString anterior = m_aceito;
        linha->setText(anterior);
        // The cursor goes back by what the edit added: at 5 in a text grown from 6 to 8
        // characters, it returns to 3.
        linha->setCursorPosition(qMax(0, cursor - int(texto.size() - anterior.size())));
        return;
    }
    if (resultado == texto)
        return;
    linha->setText(resultado);
    linha->setCursorPosition(qMin(antes.size(), resultado.size()));
}

void FiltroTeclas::conferirTexto(QPlainTextEdit* campo)
{
    const QString texto = campo->toPlainText();
    const int posicao = campo->textCursor().position();
    const QString antes = filtrar(semControle(texto.left(posicao), m_regras), m_regras);
    QString resultado = antes + filtrar(semControle(texto.mid(posicao), m_regras), m_regras);
    if (m_regras.maximo > 0)
        resultado.truncate(m_regras.maximo);
    if (resultado == texto)
        return;
    // setPlainText emits textChanged, which would call this method again.
    const QSignalBlocker bloqueio(campo);
    campo->setPlainText(resultado);
    QTextCursor cursor = campo->textCursor();
    cursor.setPosition(qMin(antes.size(), resultado.size()));
    campo->setTextCursor(cursor);
}

bool FiltroTeclas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (enter && m_regras.enterComoEspaco && qobject_cast<QPlainTextEdit*>(objeto))
        return inserir(objeto, QStringLiteral(" "));
    const QString texto = tecla->text();
    if (texto.isEmpty() || texto.at(0).unicode() <= 27)
        return false;
    const QString filtrado = filtrar(texto, m_regras);
    // An unchanged key can go on to a line field, which enforces its own maximum; QPlainTextEdit
    // has none, so its text takes the way through inserir.
    if (filtrado == texto && !qobject_cast<QPlainTextEdit*>(objeto))
        return false;
    return inserir(objeto, filtrado);
}

bool FiltroTeclas::inserir(QObject* objeto, const QString& texto)
{
    // Returning true swallows the key, which is how a rejected character disappears.
    if (texto.isEmpty())
        return true;
    if (auto* linha = qobject_cast<QLineEdit*>(objeto)) {
        linha->insert(texto); // keeps to maxLength
        return true;
    }
    if (auto* campo = qobject_cast<QPlainTextEdit*>(objeto)) {
        const QTextCursor cursor = campo->textCursor();
        // The insertion replaces the selection, so selected characters do not count: 10 characters
        // with 3 selected leave 7, and one more fits a maximum of 10.
        const int atual = campo->toPlainText().size() - (cursor.selectionEnd() - cursor.selectionStart());
        if (m_regras.maximo > 0 && atual + texto.size() > m_regras.maximo)
            return true;
        campo->insertPlainText(texto);
        return true;
    }
    return false;
}
