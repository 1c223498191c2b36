/*
 * Adds no behaviour to the chain segment it extends: the base constructors store its ends and put
 * it in the scene.
 */
#include "graphicslinhadistancia.h"

graphicsLinhaDistancia::graphicsLinhaDistancia(QGraphicsScene* cena, graphicsViewMapa* mapa,
                                               graphicsPontoLinhas* pontoInicial, graphicsPontoLinhas* pontoFinal)
    : graphicsLinhaPontos(cena, mapa, pontoInicial, pontoFinal)
{
}

graphicsLinhaDistancia::~graphicsLinhaDistancia() = default;
