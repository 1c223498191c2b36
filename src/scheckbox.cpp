/*
 * A check box that drops mouse and key events while read-only and relays its state changes as
 * statusAlterado. The filter sits in event(), ahead of the base class's handlers, so setChecked
 * from code still works and is still reported.
 */
#include "scheckbox.h"

#include "sdebug.h"

#include <QEvent>

SCheckBox::SCheckBox(const QString& texto, QWidget* parent)
    : QCheckBox(texto, parent), m_classe(QStringLiteral("SCheckBox")), m_somenteLeitura(false)
{
    SLOG("SCheckBox::SCheckBox", 1, " %s\n", "> Criando objeto");
    connect(this, &QCheckBox::stateChanged, this, &SCheckBox::alterado);
}

bool SCheckBox::event(QEvent* e)
{
    if (m_somenteLeitura) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::WhatsThisClicked:
            // Ignored and returned as unhandled, so Qt can offer the mouse or key event to the
            // parent widget.
            e->ignore();
            return false;
        default:
            break;
        }
    }
    return QCheckBox::event(e);
}

void SCheckBox::alterado(int state)
{
    emit statusAlterado(state);
}

#include "moc_scheckbox.cpp"
