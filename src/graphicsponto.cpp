/*
 * Puts a round dot in the scene and keeps it centred on its coordinate.
 */
#include "graphicsponto.h"

#include "projecaomapa.h"

#include <QBrush>
#include <QGraphicsScene>

graphicsPonto::graphicsPonto(QGraphicsScene* cena, graphicsViewMapa* mapa, const QString& descricao, uint32_t raio,
                             double longitude, double latitude, int tipo)
    : QGraphicsEllipseItem(0, 0, 8, 8, nullptr), ponto(longitude, latitude), mapa(mapa), descricao(descricao), tipo(tipo)
{
    this->raio = raio;
    setBrush(QBrush(Qt::red, Qt::SolidPattern));
    setFlag(QGraphicsItem::ItemIsMovable, true);
    // Drawn over items left at the default height of 0.
    setZValue(1);
    if (cena)
        cena->addItem(this);
}

graphicsPonto::~graphicsPonto() = default;

bool graphicsPonto::ajustarPosicao(double centroLongitude, double centroLatitude, quint64 zoom)
{
    int x = 0, y = 0;
    if (!projecaoMapa::paraPixel(latitude, longitude, centroLongitude, centroLatitude, zoom, &x, &y)) {
        hide();
        return false;
    }
    // Half the 8-pixel diameter is taken off so that the centre, not the corner, lands on the
    // pixel: pixel 300, 200 puts the corner at 296, 196.
    setPos(double(x) - 4, double(y) - 4);
    return true;
}
