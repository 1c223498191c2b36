/*
 * Sets the scroll area's minimum size from its contents, capped at a limit. An event filter on the
 * area and its contents calls ajustar again when the layout, font or style may have altered the
 * sizes.
 */
#include "rolagemalemde.h"

#include <QEvent>
#include <QScrollArea>
#include <QStyle>

rolagemAlemDe::rolagemAlemDe(QScrollArea* area, const QSize& limite) : QObject(area), m_area(area), m_limite(limite)
{
    area->installEventFilter(this);
    // Only the widget present now is watched, so the contents must be set before this object is
    // built.
    if (QWidget* conteudo = area->widget())
        conteudo->installEventFilter(this);
    ajustar();
}

bool rolagemAlemDe::eventFilter(QObject* objeto, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::Show:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::LayoutRequest:
        ajustar();
        break;
    default:
        break;
    }
    // The base filter returns false, so the event still reaches its target.
    return QObject::eventFilter(objeto, evento);
}

void rolagemAlemDe::ajustar()
{
    QWidget* conteudo = m_area->widget();
    if (!conteudo)
        return;
    const int moldura = 2 * m_area->frameWidth();
    // A widget without a layout hints -1 by -1; expandedTo replaces that with its explicit
    // minimum. The frame counts on both sides.
    QSize inteiro = conteudo->minimumSizeHint().expandedTo(conteudo->minimumSize()) + QSize(moldura, moldura);
    // A side that scrolls takes a bar's room from the other one.
    const int barra = m_area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_area);
    // The width test must see the bar added here. With a limit of 800x600, a bar of 15 and
    // contents of 790x700, the width becomes 805, so both sides scroll and the result is 800x600.
    if (inteiro.height() > m_limite.height())
        inteiro.rwidth() += barra;
    if (inteiro.width() > m_limite.width())
        inteiro.rheight() += barra;
    inteiro = inteiro.boundedTo(m_limite);
    if (m_area->minimumSize() != inteiro)
        m_area->setMinimumSize(inteiro);
}
