#ifndef GRAPHICSPONTO_H
#define GRAPHICSPONTO_H

#include "ponto.h"
#include "tipoitemmapa.h"

#include <QGraphicsEllipseItem>

class QGraphicsScene;
class graphicsViewMapa;

// A vertex: an 8-pixel red dot centred on its coordinate, movable; adds itself to the scene.
class graphicsPonto : public QGraphicsEllipseItem, public ponto
{
public:
    graphicsPonto(QGraphicsScene* cena, graphicsViewMapa* mapa, const QString& descricao, uint32_t raio,
                  double longitude, double latitude, int tipo);
    ~graphicsPonto() override;
    int type() const override { return TIPO_PONTO; }

    // Places the dot on its coordinate for this centre and zoom; false (and the dot hidden)
    // when the coordinate has no pixel.
    bool ajustarPosicao(double centroLongitude, double centroLatitude, quint64 zoom);

    graphicsViewMapa* mapa;
    QString descricao;
    int tipo; // 0 route vertex, 1 measuring vertex
};

#endif // GRAPHICSPONTO_H
