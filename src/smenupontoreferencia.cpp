/*
 * Hands the item to the base class, which hides it, with text from this subclass's translation
 * context.
 */
#include "smenupontoreferencia.h"

#include "graphicsimagempontoreferencia.h"

sMenuPontoReferencia::sMenuPontoReferencia(const QString& titulo, graphicsImagemPontoReferencia* item, QWidget* parent)
    : sMenuOcultar(titulo, item, QStringLiteral("sMenuPontoReferencia"), tr("Ocultar"), parent), item(item)
{
}
