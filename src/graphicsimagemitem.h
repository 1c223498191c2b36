#ifndef GRAPHICSIMAGEMITEM_H
#define GRAPHICSIMAGEMITEM_H

#include "ponto.h"
#include "tipoitemmapa.h"

#include <QGraphicsPixmapItem>
#include <QPixmap>

class QGraphicsScene;
class QImage;

// A picture whose top-left corner sits on its coordinate. Not added to the scene by itself.
class graphicsImagemItem : public QGraphicsPixmapItem, public ponto
{
public:
    graphicsImagemItem(const QImage& imagem, QGraphicsScene* cena);
    // Shares the picture (no copy of its pixels).
    explicit graphicsImagemItem(const QPixmap& figura);
    ~graphicsImagemItem() override;
    int type() const override { return TIPO_IMAGEM; }

    // Hidden when the coordinate has no pixel.
    void ajustarPosicao(double centroLongitude, double centroLatitude, quint64 zoom);

    QPixmap pixmap;
};

#endif // GRAPHICSIMAGEMITEM_H
