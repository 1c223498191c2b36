/*
 * A dock that emits visible after the base class has applied the requested visibility.
 */
#include "sdockwidget.h"

sDockWidget::sDockWidget(const QString& titulo, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(titulo, parent, flags)
{
}

void sDockWidget::setVisible(bool visible)
{
    QDockWidget::setVisible(visible);
    // The parameter hides the signal of the same name, so this-> is needed to reach it.
    emit this->visible(visible);
}

#include "moc_sdockwidget.cpp"
