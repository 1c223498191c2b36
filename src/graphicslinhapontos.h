#ifndef GRAPHICSLINHAPONTOS_H
#define GRAPHICSLINHAPONTOS_H

#include "graphicslinha.h"

class graphicsPontoLinhas;

// The segment between two vertices of a chain (a route or a measurement). Its line and pen
// are set by whoever links the vertices (graphicsViewMapa::ligarPontos).
class graphicsLinhaPontos : public graphicsLinha
{
public:
    graphicsLinhaPontos(QGraphicsScene* cena, graphicsViewMapa* mapa, graphicsPontoLinhas* pontoInicial,
                        graphicsPontoLinhas* pontoFinal);
    ~graphicsLinhaPontos() override;
    int type() const override { return TIPO_LINHA_PONTOS; }

    graphicsPontoLinhas* pontoInicial;
    graphicsPontoLinhas* pontoFinal;
};

#endif // GRAPHICSLINHAPONTOS_H
