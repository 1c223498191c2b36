#ifndef GRAPHICSPONTOLINHAS_H
#define GRAPHICSPONTOLINHAS_H

#include "graphicsponto.h"

class graphicsLinhaPontos;

// A vertex of a chain: the segment that ends here and the one that starts here (null at
// the ends). Re-placing it re-lays both segments.
class graphicsPontoLinhas : public graphicsPonto
{
public:
    graphicsPontoLinhas(QGraphicsScene* cena, graphicsViewMapa* mapa, const QString& descricao, uint32_t raio,
                        double longitude, double latitude, bool mostrarLinha, int tipo);
    ~graphicsPontoLinhas() override;
    int type() const override;

    // Places the vertex and re-lays its two segments; false when the vertex has no pixel.
    bool ajustarPosicao(double centroLongitude, double centroLatitude, quint64 zoom);

    graphicsLinhaPontos* linhaAnterior;
    graphicsLinhaPontos* linhaSeguinte;
    bool mostrarLinha;
};

#endif // GRAPHICSPONTOLINHAS_H
