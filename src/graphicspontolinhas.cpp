/*
 * Makes a vertex take its segments along: placing it also re-lays the segment before it and the
 * one after, through the map's ligarPontos.
 */
#include "graphicspontolinhas.h"

#include "graphicslinhapontos.h"
#include "graphicsviewmapa.h"

#include <QBrush>

graphicsPontoLinhas::graphicsPontoLinhas(QGraphicsScene* cena, graphicsViewMapa* mapa, const QString& descricao,
                                         uint32_t raio, double longitude, double latitude, bool mostrarLinha, int tipo)
    : graphicsPonto(cena, mapa, descricao, raio, longitude, latitude, tipo),
      linhaAnterior(nullptr),
      linhaSeguinte(nullptr),
      mostrarLinha(mostrarLinha)
{
    setBrush(QBrush(Qt::red, Qt::SolidPattern));
}

graphicsPontoLinhas::~graphicsPontoLinhas() = default;

int graphicsPontoLinhas::type() const
{
    // The scene re-lays vertices of the first two types; any other tipo counts as a plain dot,
    // which it skips.
    switch (tipo) {
    case 0: return TIPO_PONTO_ROTA;
    case 1: return TIPO_PONTO_DISTANCIA;
    default: return TIPO_PONTO;
    }
}

bool graphicsPontoLinhas::ajustarPosicao(double centroLongitude, double centroLatitude, quint64 zoom)
{
    const bool ok = graphicsPonto::ajustarPosicao(centroLongitude, centroLatitude, zoom);
    // Done even when the vertex has no pixel. Placing a chain of three vertices makes four
    // ligarPontos calls, two per segment, one from each end.
    if (mapa && linhaAnterior)
        mapa->ligarPontos(linhaAnterior->pontoInicial, this, centroLongitude, centroLatitude, zoom);
    if (mapa && linhaSeguinte)
        mapa->ligarPontos(this, linhaSeguinte->pontoFinal, centroLongitude, centroLatitude, zoom);
    return ok;
}
