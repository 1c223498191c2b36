#ifndef GRAPHICSLINHADISTANCIA_H
#define GRAPHICSLINHADISTANCIA_H

#include "graphicslinhapontos.h"

#include <QString>

// A measured segment; its text ("Distância = ...") is also its tooltip.
class graphicsLinhaDistancia : public graphicsLinhaPontos
{
public:
    graphicsLinhaDistancia(QGraphicsScene* cena, graphicsViewMapa* mapa, graphicsPontoLinhas* pontoInicial,
                           graphicsPontoLinhas* pontoFinal);
    ~graphicsLinhaDistancia() override;
    int type() const override { return TIPO_LINHA_DISTANCIA; }

    QString textoDistancia;
};

#endif // GRAPHICSLINHADISTANCIA_H
