/*
 * Keeps the map's items lined up with its background: setting a background first re-places the
 * items for the centre and zoom held in servMapa, so these must already describe the new view.
 */
#include "graphicsscenemapa.h"

#include "graphicsimagemarea.h"
#include "graphicsimagemareazpt.h"
#include "graphicsimagemitem.h"
#include "graphicsimagempontoreferencia.h"
#include "graphicspontolinhas.h"
#include "sdebug.h"
#include "smapa.h"
#include "smapaservidor.h"

graphicsSceneMapa::graphicsSceneMapa(QObject* parent)
    : QGraphicsScene(parent), nomeClasse(QStringLiteral("graphicsSceneMapa"))
{
    // A fixed rectangle; without it Qt would grow the scene to cover its items.
    setSceneRect(0, 0, 600, 600);
}

void graphicsSceneMapa::setBackgroundBrush(const QBrush& fundo)
{
    SLOG("graphicsSceneMapa::setBackgroundBrush", SDebug::ENTRADA, " %s\n", "setBackgroundPixmap()");
    // Without a map or its servMapa there is no view to place items by, and only the background is
    // set.
    if (mapa && mapa->servMapa) {
        const double cx = mapa->servMapa->longitude;
        const double cy = mapa->servMapa->latitude;
        const quint64 z = mapa->servMapa->zoom;
        // Segments follow their vertices; every other item is placed from its degrees.
        for (QGraphicsItem* item : items()) {
            // The casts are unchecked and ajustarPosicao is not virtual, so each type number must
            // belong to the class named in its case; TIPO_IMAGEM and TIPO_PONTO fall to the
            // default and stay where they are.
            switch (item->type()) {
            case TIPO_PONTO_ROTA:
            case TIPO_PONTO_DISTANCIA: static_cast<graphicsPontoLinhas*>(item)->ajustarPosicao(cx, cy, z); break;
            case TIPO_PONTO_REFERENCIA:
                static_cast<graphicsImagemPontoReferencia*>(item)->ajustarPosicao(cx, cy, z);
                break;
            case TIPO_AREA: static_cast<graphicsImagemArea*>(item)->ajustarPosicao(cx, cy, z); break;
            case TIPO_VEICULO: static_cast<graphicsImagemItem*>(item)->ajustarPosicao(cx, cy, z); break;
            case TIPO_AREA_ZPT: static_cast<graphicsImagemAreaZpt*>(item)->ajustarPosicao(cx, cy, z); break;
            default: break;
            }
        }
    }
    QGraphicsScene::setBackgroundBrush(fundo);
}
