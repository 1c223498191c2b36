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
    } else if (auto* texto = qobject_cast<QPlainTextEdit*>(campo)) {
        if (regras.maximo > 0) {
            // Pasted text is cut to the limit as well.
            QObject::connect(texto, &QPlainTextEdit::textChanged, filtro, [texto, maximo = regras.maximo] {
                const QString t = texto->toPlainText();
                if (t.size() > maximo) {
                    const QSignalBlocker bloqueio(texto);
                    texto->setPlainText(t.left(maximo));
                    texto->moveCursor(QTextCursor::End);
                }
            });
        }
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
                const QChar m = x.toUpper();
                maiuscula += Codificacao::cabeEm1252(m) ? m : x;
            }
            t = maiuscula;
        }
        saida += t;
    }
    return saida;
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
    if (filtrado == texto && !qobject_cast<QPlainTextEdit*>(objeto))
        return false;
    return inserir(objeto, filtrado);
}

bool FiltroTeclas::inserir(QObject* objeto, const QString& texto)
{
    if (texto.isEmpty())
        return true;
    if (auto* linha = qobject_cast<QLineEdit*>(objeto)) {
        linha->insert(texto); // keeps to maxLength
        return true;
    }
    if (auto* campo = qobject_cast<QPlainTextEdit*>(objeto)) {
        const QTextCursor cursor = campo->textCursor();
        const int atual = campo->toPlainText().size() - (cursor.selectionEnd() - cursor.selectionStart());
        if (m_regras.maximo > 0 && atual + texto.size() > m_regras.maximo)
            return true;
        campo->insertPlainText(texto);
        return true;
    }
    return false;
}
