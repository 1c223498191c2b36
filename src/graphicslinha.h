#ifndef GRAPHICSLINHA_H
#define GRAPHICSLINHA_H

#include "tipoitemmapa.h"

#include <QGraphicsLineItem>

class QGraphicsScene;
class graphicsViewMapa;

// A segment of the map; adds itself to the scene.
class graphicsLinha : public QGraphicsLineItem
{
public:
    graphicsLinha(QGraphicsScene* cena, graphicsViewMapa* mapa);
    ~graphicsLinha() override;
    int type() const override { return TIPO_LINHA; }

    graphicsViewMapa* mapa;
};

#endif // GRAPHICSLINHA_H
