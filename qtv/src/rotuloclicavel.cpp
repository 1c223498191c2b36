/*
 * Emits clicked when the left button is released inside the label; a release outside it does not
 * count.
 */
#include "rotuloclicavel.h"

#include <QMouseEvent>

RotuloClicavel::RotuloClicavel(QWidget* pai) : QLabel(pai)
{
    setCursor(Qt::PointingHandCursor);
}

void RotuloClicavel::mouseReleaseEvent(QMouseEvent* evento)
{
    QLabel::mouseReleaseEvent(evento);
    if (evento->button() == Qt::LeftButton && rect().contains(evento->pos()))
        emit clicked();
}
