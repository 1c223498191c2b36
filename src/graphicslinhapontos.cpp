/*
 * Records which two vertices a segment joins; pointing the vertices back at the segment is not
 * done here.
 */
#include "graphicslinhapontos.h"

graphicsLinhaPontos::graphicsLinhaPontos(QGraphicsScene* cena, graphicsViewMapa* mapa,
                                         graphicsPontoLinhas* pontoInicial, graphicsPontoLinhas* pontoFinal)
    : graphicsLinha(cena, mapa), pontoInicial(pontoInicial), pontoFinal(pontoFinal)
{
}

graphicsLinhaPontos::~graphicsLinhaPontos() = default;
