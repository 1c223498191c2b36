/*
 * Lets pinning override each visibility request and emits the value applied, even if nothing
 * changed.
 */
#include "stoolbar.h"

sToolBar::sToolBar(const QString& titulo, QWidget* parent, quint8 fixo) : QToolBar(titulo, parent), m_fixo(fixo)
{
}

void sToolBar::setVisible(bool visible)
{
    const bool efetivo = m_fixo ? true : visible;
    QToolBar::setVisible(efetivo);
    emit this->visible(efetivo);
}

#include "moc_stoolbar.cpp"
