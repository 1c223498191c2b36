#ifndef GRAPHICSIMAGEMAREAZPT_H
#define GRAPHICSIMAGEMAREAZPT_H

#include "dadosareazpt.h"
#include "tipoitemmapa.h"

#include <QGraphicsRectItem>
#include <QString>

class QGraphicsScene;
class graphicsViewMapa;

// A ZPT area shown or drawn on the map: a rectangle between the record's two corners.
// The record in degrees is the lasting state; the rectangle in pixels follows it at each
// ajustarPosicao. Not added to the scene by itself.
class graphicsImagemAreaZpt : public QGraphicsRectItem
{
public:
    graphicsImagemAreaZpt(QGraphicsScene* cena, graphicsViewMapa* mapa);
    ~graphicsImagemAreaZpt() override;
    int type() const override { return TIPO_AREA_ZPT; }

    // The rectangle for this centre and zoom; hidden when a corner has no pixel.
    void ajustarPosicao(double centroLongitude, double centroLatitude, quint64 zoom);

    graphicsViewMapa* mapa;
    dadosAreaZpt areaZpt;
    QString nome; // "Nova área ZPT" for a new drawing; not shown
    QString nomeClasse;
};

#endif
