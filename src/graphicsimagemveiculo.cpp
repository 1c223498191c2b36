/*
 * Tells the layer that paints a vehicle's icon when the icon has moved or changed visibility.
 */
#include "graphicsimagemveiculo.h"

#include "camadaveiculos.h"

graphicsImagemVeiculo::graphicsImagemVeiculo(const QImage& imagem, QGraphicsScene* cena)
    : graphicsImagemItem(imagem, cena), oculto(false)
{
}

graphicsImagemVeiculo::graphicsImagemVeiculo(const QPixmap& figura, int corIcone)
    : graphicsImagemItem(figura), corIcone(corIcone), oculto(false)
{
}

graphicsImagemVeiculo::~graphicsImagemVeiculo() = default;

QVariant graphicsImagemVeiculo::itemChange(GraphicsItemChange mudanca, const QVariant& valor)
{
    // Qt reports position changes only while ItemSendsGeometryChanges is set; both notices come
    // after the change, so the layer finds the new state.
    if (camada && (mudanca == ItemPositionHasChanged || mudanca == ItemVisibleHasChanged))
        camada->sujar(this);
    return graphicsImagemItem::itemChange(mudanca, valor);
}
