/*
 * A combo box that exposes the tooltip setter as a slot, forwarding to the base class.
 */
#include "scomboevento.h"

sComboEvento::sComboEvento(QWidget* parent) : QComboBox(parent)
{
}

void sComboEvento::setToolTip(QString texto)
{
    QComboBox::setToolTip(texto);
}

#include "moc_scomboevento.cpp"
