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
// composed; a view that scrolls to another part composes that one. An icon that moved, showed or
// hid marks the tiles of its place before and after: only those are composed again (a live feed
// moves a few icons of thousands per repaint).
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
    // The icon moved, showed or hid: the tiles of the place it left and of the place it took are
    // composed again before the next paint.
    void sujar(graphicsImagemVeiculo* icone);

private:
    // Where an icon lies on the picture (null when hidden) and its picture (an index of m_figuras).
    struct lugar
    {
        QRect retangulo;
        int figura = -1;
    };
    lugar lugarDe(const graphicsImagemVeiculo* icone);
    // Composes the part 'regiao' of the scene (in the layer's coordinates).
    void compor(const QRect& regiao);
    // Composes the marked tiles again.
    void comporMarcados();
    // Lays the places of m_lugares on the picture, within the composed region: on all of it, or only
    // on the marked tiles (cleared before).
    void comporTiles(bool soMarcados);
    void marcar(const QRect& retangulo);
    // Whether one of these tiles is marked.
    bool algumMarcado(const QRect& tiles) const;
    // The icon's picture with premultiplied alpha, kept by the picture's key (a few colours): its
    // index in m_figuras.
    int figura(const graphicsImagemVeiculo* icone);

    const QList<graphicsImagemVeiculo*>* m_icones;
    QImage m_imagem;
    bool m_suja = true;
    // The part of the scene the picture holds.
    QRect m_composta;
    struct figuraComposta
    {
        QImage imagem;
        // For each of the 64 places of its corner in a tile, and for each tile it then meets
        // (tilesL x tilesA of them), the pixels of the tile it does not leave wholly transparent.
        int tilesL = 0, tilesA = 0;
        std::vector<quint64> mascaras;
    };
    std::vector<figuraComposta> m_figuras;
    QHash<qint64, int> m_figuraPorChave;
    // Per icon of the list, at the last whole composition and since kept by its changes, the place
    // on the picture: a composition of a few tiles reads these and not the icons.
    std::vector<lugar> m_lugares;
    // Per tile of kLadoTile x kLadoTile pixels of the picture, which of its pixels are opaque (a bit
    // per pixel, row after row).
    std::vector<quint64> m_opacos;
    // The tiles to compose again, how many, and the rectangle of tiles they lie in.
    std::vector<quint8> m_marcados;
    int m_quantosMarcados = 0;
    QRect m_limiteMarcados;
    // The same marks as bits, a row of tiles after another (words of 64 tiles): an icon far from
    // every mark is passed over with a look at a few words.
    std::vector<quint64> m_bitsMarcados;
    int m_palavrasPorLinha = 0;
};

#endif // CAMADAVEICULOS_H
