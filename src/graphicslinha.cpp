/*
 * Gives the segment to its scene, which owns it from then on.
 */
#include "graphicslinha.h"

#include <QGraphicsScene>

graphicsLinha::graphicsLinha(QGraphicsScene* cena, graphicsViewMapa* mapa) : QGraphicsLineItem(nullptr), mapa(mapa)
{
    if (cena)
        cena->addItem(this);
}

graphicsLinha::~graphicsLinha() = default;
