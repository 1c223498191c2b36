#ifndef GRAPHICSIMAGEMAREA_H
#define GRAPHICSIMAGEMAREA_H

#include "ponto.h"
#include "tipoitemmapa.h"

#include <QGraphicsPolygonItem>
#include <QList>
#include <QPolygonF>
#include <QString>

class QGraphicsScene;
class graphicsViewMapa;

// An area shown or drawn on the map: a polygon whose vertices in degrees (lstPontos, in
// drawing order) are the lasting state. Not added to the scene by itself.
class graphicsImagemArea : public QGraphicsPolygonItem
{
public:
    graphicsImagemArea(QGraphicsScene* cena, graphicsViewMapa* mapa);
    ~graphicsImagemArea() override;
    int type() const override { return TIPO_AREA; }

    // The polygon for this centre and zoom; hidden when a vertex has no pixel.
    void ajustarPosicao(double centroLongitude, double centroLatitude, quint64 zoom);

    graphicsViewMapa* mapa;
    uint32_t areoid;
    QString nome;
    QPolygonF poligono;
    QList<ponto> lstPontos;
    QString nomeClasse;
};

#endif // GRAPHICSIMAGEMAREA_H
