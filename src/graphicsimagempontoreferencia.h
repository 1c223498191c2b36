#ifndef GRAPHICSIMAGEMPONTOREFERENCIA_H
#define GRAPHICSIMAGEMPONTOREFERENCIA_H

#include "dadospontoreferencia.h"
#include "tipoitemmapa.h"

#include <QGraphicsRectItem>
#include <QString>

class QGraphicsScene;
class graphicsViewMapa;

// A reference point shown or drawn on the map: a rectangle between the record's two corners.
// The record in degrees is the lasting state; the rectangle in pixels follows it at each
// ajustarPosicao. Not added to the scene by itself.
class graphicsImagemPontoReferencia : public QGraphicsRectItem
{
public:
    graphicsImagemPontoReferencia(QGraphicsScene* cena, graphicsViewMapa* mapa);
    ~graphicsImagemPontoReferencia() override;
    int type() const override { return TIPO_PONTO_REFERENCIA; }

    // The rectangle for this centre and zoom; hidden when a corner has no pixel.
    void ajustarPosicao(double centroLongitude, double centroLatitude, quint64 zoom);

    graphicsViewMapa* mapa;
    dadosPontoReferencia pontoReferencia;

    QString nomeClasse;
};

#endif
