/*
 * Places a picture on the map by projecting its coordinate to the pixel where the item goes.
 */
#include "graphicsimagemitem.h"

#include "projecaomapa.h"

#include <QImage>

graphicsImagemItem::graphicsImagemItem(const QImage& imagem, QGraphicsScene* cena)
    : QGraphicsPixmapItem(nullptr), ponto(0, 0), pixmap(QPixmap::fromImage(imagem))
{
    Q_UNUSED(cena);
    setPixmap(pixmap);
}

graphicsImagemItem::graphicsImagemItem(const QPixmap& figura) : QGraphicsPixmapItem(nullptr), ponto(0, 0), pixmap(figura)
{
    setPixmap(pixmap);
}

graphicsImagemItem::~graphicsImagemItem() = default;

void graphicsImagemItem::ajustarPosicao(double centroLongitude, double centroLatitude, quint64 zoom)
{
    int x = 0, y = 0;
    // The point goes in latitude first but the centre longitude first, an order the compiler
    // cannot check.
    if (!projecaoMapa::paraPixel(latitude, longitude, centroLongitude, centroLatitude, zoom, &x, &y)) {
        hide();
        return;
    }
    setPos(x, y);
}
