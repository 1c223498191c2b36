/*
 * Turns a reference point's two corners in degrees into a rectangle in pixels, again for each
 * centre and zoom, and hides it when the projection fails.
 */
#include "graphicsimagempontoreferencia.h"

#include "projecaomapa.h"
#include "sdebug.h"

#include <QBrush>

graphicsImagemPontoReferencia::graphicsImagemPontoReferencia(QGraphicsScene* cena, graphicsViewMapa* mapa)
    : QGraphicsRectItem(nullptr), mapa(mapa), nomeClasse(QStringLiteral("graphicsImagemPontoReferencia"))
{
    Q_UNUSED(cena);
    SLOG("graphicsImagemPontoReferencia::graphicsImagemPontoReferencia", SDebug::ENTRADA, " %s\n", "Criando");
    setBrush(QBrush(Qt::blue, Qt::Dense4Pattern));
}

graphicsImagemPontoReferencia::~graphicsImagemPontoReferencia() = default;

void graphicsImagemPontoReferencia::ajustarPosicao(double centroLongitude, double centroLatitude, quint64 zoom)
{
    SLOG("graphicsImagemPontoReferencia::ajustarPosicao", SDebug::ENTRADA, " %s\n", "ajustarPosicao( )");
    int x = 0, y = 0, w = 0, h = 0;
    // One call projects both corners, so x, y, w and h are used only when it succeeds; on failure
    // the last rectangle stays stored in the hidden item.
    if (!projecaoMapa::paraRetangulo(pontoReferencia.getLatitude1(), pontoReferencia.getLongitude1(), pontoReferencia.getLatitude2(),
                                     pontoReferencia.getLongitude2(), centroLongitude, centroLatitude, zoom, &x, &y, &w, &h)) {
        hide();
        return;
    }
    setRect(x, y, w, h);
}
