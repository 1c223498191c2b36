#include "camadaveiculos.h"

#include "graphicsimagemveiculo.h"

#include <QGraphicsView>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The scene is the 600 x 600 map image; an icon placed near its edge reaches past it by its size.
const QRectF kRetangulo(-64, -64, 600 + 128, 600 + 128);

constexpr int kLadoTile = 8;

// x * a / 255 on each of the four channels, rounded as the raster engine does.
inline uint multiplicar(uint x, uint a)
{
    uint t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

} // namespace

camadaVeiculos::camadaVeiculos(const QList<graphicsImagemVeiculo*>* icones) : m_icones(icones) {}

camadaVeiculos::~camadaVeiculos() = default;

QRectF camadaVeiculos::boundingRect() const
{
    return kRetangulo;
}

void camadaVeiculos::adotar(graphicsImagemVeiculo* icone)
{
    icone->setFlag(QGraphicsItem::ItemHasNoContents);
    icone->setFlag(QGraphicsItem::ItemSendsGeometryChanges);
    icone->camada = this;
    sujar();
}

void camadaVeiculos::sujar()
{
    if (m_suja)
        return;
    m_suja = true;
    update();
}

const QImage& camadaVeiculos::figura(const graphicsImagemVeiculo* icone)
{
    const QPixmap p = icone->QGraphicsPixmapItem::pixmap();
    auto i = m_figuras.find(p.cacheKey());
    if (i == m_figuras.end())
        i = m_figuras.insert(p.cacheKey(), p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return *i;
}

void camadaVeiculos::compor(const QRect& regiao)
{
    m_suja = false;
    m_composta = regiao;
    const QSize tamanho = kRetangulo.size().toSize();
    if (m_imagem.isNull())
        m_imagem = QImage(tamanho, QImage::Format_ARGB32_Premultiplied);
    m_imagem.fill(Qt::transparent);
    const int tilesX = (tamanho.width() + kLadoTile - 1) / kLadoTile;
    const int tilesY = (tamanho.height() + kLadoTile - 1) / kLadoTile;
    m_opacos.assign(size_t(tilesX) * size_t(tilesY), 0);
    // A tile at the picture's edge has fewer pixels.
    auto pixelsDoTile = [&](int tx, int ty) {
        return std::min(kLadoTile, tamanho.width() - tx * kLadoTile) * std::min(kLadoTile, tamanho.height() - ty * kLadoTile);
    };
    const QPoint origem = kRetangulo.topLeft().toPoint();
    // The region in the picture's pixels.
    const QRect limite = regiao.translated(-origem) & QRect(QPoint(0, 0), tamanho);
    uchar* bits = m_imagem.bits();
    const qsizetype passo = m_imagem.bytesPerLine();
    // The topmost icon is the last of the list: each one goes under those drawn before it.
    for (auto it = m_icones->crbegin(); it != m_icones->crend(); ++it) {
        const graphicsImagemVeiculo* icone = *it;
        if (!icone->isVisible())
            continue;
        const QImage& f = figura(icone);
        const QPoint canto = (icone->pos() + icone->offset()).toPoint() - origem;
        const int x0 = std::max(limite.left(), canto.x()), y0 = std::max(limite.top(), canto.y());
        const int x1 = std::min(limite.right() + 1, canto.x() + f.width());
        const int y1 = std::min(limite.bottom() + 1, canto.y() + f.height());
        if (x0 >= x1 || y0 >= y1)
            continue;
        const int tx0 = x0 / kLadoTile, tx1 = (x1 - 1) / kLadoTile;
        const int ty0 = y0 / kLadoTile, ty1 = (y1 - 1) / kLadoTile;
        bool coberto = true;
        for (int ty = ty0; coberto && ty <= ty1; ++ty)
            for (int tx = tx0; coberto && tx <= tx1; ++tx)
                coberto = m_opacos[size_t(ty) * size_t(tilesX) + size_t(tx)] == pixelsDoTile(tx, ty);
        if (coberto)
            continue;
        for (int y = y0; y < y1; ++y) {
            auto* d = reinterpret_cast<uint*>(bits + y * passo);
            const auto* s = reinterpret_cast<const uint*>(f.constScanLine(y - canto.y())) - canto.x();
            quint16* opacos = m_opacos.data() + size_t(y / kLadoTile) * size_t(tilesX);
            for (int x = x0; x < x1; ++x) {
                const uint abaixo = s[x];
                const uint acima = d[x];
                if (abaixo == 0 || qAlpha(acima) == 255)
                    continue;
                const uint r = acima == 0 ? abaixo : acima + multiplicar(abaixo, 255 - qAlpha(acima));
                d[x] = r;
                if (qAlpha(r) == 255)
                    ++opacos[x / kLadoTile];
            }
        }
    }
}

void camadaVeiculos::paint(QPainter* pintor, const QStyleOptionGraphicsItem*, QWidget* widget)
{
    // The part of the scene the view shows (all of the layer when painted elsewhere).
    QRect regiao = kRetangulo.toAlignedRect();
    if (auto* vista = widget ? qobject_cast<QGraphicsView*>(widget->parentWidget()) : nullptr)
        regiao &= vista->mapToScene(vista->viewport()->rect()).boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    if (m_suja || !m_composta.contains(regiao))
        compor(regiao);
    pintor->drawImage(kRetangulo.topLeft(), m_imagem);
}

graphicsImagemVeiculo* camadaVeiculos::iconeEm(const QRectF& retangulo) const
{
    QPainterPath caminho;
    caminho.addRect(retangulo);
    for (auto i = m_icones->crbegin(); i != m_icones->crend(); ++i) {
        graphicsImagemVeiculo* icone = *i;
        if (!icone->isVisible() || !icone->sceneBoundingRect().intersects(retangulo))
            continue;
        if (icone->collidesWithPath(icone->mapFromScene(caminho), Qt::IntersectsItemShape))
            return icone;
    }
    return nullptr;
}
