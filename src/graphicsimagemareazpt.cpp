/*
 * Keeps a rectangle in pixels in step with an area record held in degrees, projecting its corners
 * again for each centre and zoom.
 */
#include "graphicsimagemareazpt.h"

#include "projecaomapa.h"
#include "sdebug.h"

#include <QBrush>

graphicsImagemAreaZpt::graphicsImagemAreaZpt(QGraphicsScene* cena, graphicsViewMapa* mapa)
    : QGraphicsRectItem(nullptr), mapa(mapa), nomeClasse(QStringLiteral("graphicsImagemAreaZpt"))
{
    Q_UNUSED(cena);
    SLOG("graphicsImagemAreaZpt::graphicsImagemAreaZpt", SDebug::ENTRADA, " %s\n", "Criando");
    setBrush(QBrush(Qt::darkGreen, Qt::Dense5Pattern));
}

graphicsImagemAreaZpt::~graphicsImagemAreaZpt() = default;

void graphicsImagemAreaZpt::ajustarPosicao(double centroLongitude, double centroLatitude, quint64 zoom)
{
    SLOG("graphicsImagemAreaZpt::ajustarPosicao", SDebug::ENTRADA, " %s\n", "ajustarPosicao( )");
    int x = 0, y = 0, w = 0, h = 0;
    if (!projecaoMapa::paraRetangulo(areaZpt.getLatitude1(), areaZpt.getLongitude1(), areaZpt.getLatitude2(),
                                     areaZpt.getLongitude2(), centroLongitude, centroLatitude, zoom, &x, &y, &w, &h)) {
        hide();
        return;
    }
    // The rectangle is in item coordinates, which match the scene's only while the item's own
    // position stays at 0, 0; moving the item would add an offset.
    setRect(x, y, w, h);
}
