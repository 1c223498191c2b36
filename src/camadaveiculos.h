#ifndef CAMADAVEICULOS_H
#define CAMADAVEICULOS_H

#include "tipoitemmapa.h"

#include <QGraphicsItem>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>

#include <vector>

class graphicsImagemVeiculo;

// The map's vehicle icons, painted together. The icons stay in the scene with their place, their
// visibility and their picture, and their shape still tells which one is under the mouse; but they
// paint nothing themselves: this item paints the visible ones of the map's list, in the list's
// order (the order they came in), from one picture of them all, composed again only after one of
// them moved, showed, hid, changed its picture or left. A repaint of a crowded view is then one
// picture instead of an item per vehicle. The picture is composed from the topmost icon down, each
// one under those above it, and what is already opaque is skipped: in a crowded view most icons lie
// wholly under others and cost a look at a few tiles. Only the part of the scene the view shows is
// composed; a view that scrolls to another part composes that one.
class camadaVeiculos : public QGraphicsItem
{
public:
    // 'icones' is the map's list, read at each composition.
    explicit camadaVeiculos(const QList<graphicsImagemVeiculo*>* icones);
    ~camadaVeiculos() override;
    int type() const override { return TIPO_CAMADA_VEICULOS; }

    QRectF boundingRect() const override;
    void paint(QPainter* pintor, const QStyleOptionGraphicsItem* opcao, QWidget* widget) override;

    // The topmost visible icon whose shape meets this rectangle of the scene, or null.
    graphicsImagemVeiculo* iconeEm(const QRectF& retangulo) const;
    // The icon is painted by the layer from now on and tells it of its changes.
    void adotar(graphicsImagemVeiculo* icone);
    // An icon changed or left: the picture is composed again before the next paint.
    void sujar();

private:
    // Composes the part 'regiao' of the scene (in the layer's coordinates).
    void compor(const QRect& regiao);
    // The icon's picture with premultiplied alpha, kept by the picture's key (a few colours).
    const QImage& figura(const graphicsImagemVeiculo* icone);

    const QList<graphicsImagemVeiculo*>* m_icones;
    QImage m_imagem;
    bool m_suja = true;
    // The part of the scene the picture holds.
    QRect m_composta;
    QHash<qint64, QImage> m_figuras;
    // Per tile of kLadoTile x kLadoTile pixels of the picture, how many of its pixels are opaque.
    std::vector<quint16> m_opacos;
};

#endif // CAMADAVEICULOS_H
