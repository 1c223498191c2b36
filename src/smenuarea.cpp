/*
 * Hands the item and the translated "Ocultar" label to sMenuOcultar's constructor.
 */
#include "smenuarea.h"

#include "graphicsimagemarea.h"

sMenuArea::sMenuArea(const QString& titulo, graphicsImagemArea* item, QWidget* parent)
    : sMenuOcultar(titulo, item, QStringLiteral("sMenuArea"), tr("Ocultar"), parent), item(item)
{
}
