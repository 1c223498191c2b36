/*
 * Draws an area as a polygon that is recomputed from its vertices in degrees for each centre and
 * zoom.
 */
#include "graphicsimagemarea.h"

#include "projecaomapa.h"

#include <QBrush>

graphicsImagemArea::graphicsImagemArea(QGraphicsScene* cena, graphicsViewMapa* mapa)
    : QGraphicsPolygonItem(nullptr), mapa(mapa), areoid(0), nomeClasse(QStringLiteral("graphicsImagemArea"))
{
    Q_UNUSED(cena);
    setBrush(QBrush(Qt::red, Qt::DiagCrossPattern));
}

graphicsImagemArea::~graphicsImagemArea() = default;

void graphicsImagemArea::ajustarPosicao(double centroLongitude, double centroLatitude, quint64 zoom)
{
    // Built aside, so a vertex without a pixel leaves the last polygon untouched; an empty vertex
    // list gives an empty polygon and hides nothing.
    QPolygonF novo;
    for (const ponto& p : lstPontos) {
        int x = 0, y = 0;
        if (!projecaoMapa::paraPixel(p.latitude, p.longitude, centroLongitude, centroLatitude, zoom, &x, &y)) {
            hide();
            return;
        }
        novo << QPointF(x, y);
    }
    poligono = novo;
    setPolygon(poligono);
}
