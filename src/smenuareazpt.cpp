/*
 * Sets up sMenuOcultar for a graphicsImagemAreaZpt and keeps the item's typed pointer.
 */
#include "smenuareazpt.h"

#include "graphicsimagemareazpt.h"

sMenuAreaZpt::sMenuAreaZpt(const QString& titulo, graphicsImagemAreaZpt* item, QWidget* parent)
    : sMenuOcultar(titulo, item, QStringLiteral("sMenuAreaZpt"), tr("Ocultar"), parent), item(item)
{
}
