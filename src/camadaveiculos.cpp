/*
 * Draws the vehicle icons of the map into one image kept between paints, instead of letting the
 * scene paint each item. sujar() takes an icon's change, marks the 8 x 8 pixel tiles it left and
 * entered and asks for a repaint; paint() then composes either those tiles or, through compor(),
 * the whole visible region. Composition runs from the topmost icon down, with one 64-bit word per
 * tile telling which pixels are already opaque. The list order is the stacking order, and the
 * place kept in an icon must match its index there, or the picture is composed whole.
 */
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

// The tile of a pixel coordinate, for coordinates left of or above the picture too.
inline int tileDe(int c)
{
    // Rounds down where plain division would round towards zero: -1 gives -(8 / 8) = -1 and -9
    // gives -(16 / 8) = -2, so no pixel left of the edge falls into tile 0.
    return c >= 0 ? c / kLadoTile : -((kLadoTile - 1 - c) / kLadoTile);
}

// x * a / 255 on each of the four channels, rounded as the raster engine does.
inline uint multiplicar(uint x, uint a)
{
    // Two channels are multiplied at once, each with 16 bits of room. For a channel of 255 and a =
    // 127: 32385 + 126 + 128 = 32639, and the shift by 8 gives 127.
    uint t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

} // namespace

// Keeps the pointer, not a copy: the list must outlive the layer and is read again at each whole
// composition.
camadaVeiculos::camadaVeiculos(const QList<graphicsImagemVeiculo*>* icones) : m_icones(icones) {}

camadaVeiculos::~camadaVeiculos() = default;

QRectF camadaVeiculos::boundingRect() const
{
    return kRetangulo;
}

void camadaVeiculos::adotar(graphicsImagemVeiculo* icone)
{
    // ItemHasNoContents stops the scene from painting the icon itself, which would show it twice;
    // ItemSendsGeometryChanges makes Qt report its moves to itemChange().
    icone->setFlags(icone->flags() | QGraphicsItem::ItemHasNoContents | QGraphicsItem::ItemSendsGeometryChanges);
    icone->camada = this;
    sujar();
}

void camadaVeiculos::sujar()
{
    if (m_suja)
        return;
    // Marked tiles mean that a repaint has already been asked for, so a second request is not
    // needed.
    const bool pedido = m_quantosMarcados > 0;
    m_suja = true;
    if (!pedido)
        update();
}

void camadaVeiculos::sujar(graphicsImagemVeiculo* icone)
{
    if (m_suja)
        return;
    // The list changed since the last whole composition (it is composed whole for that too).
    const int i = icone->lugarNaCamada;
    if (i < 0 || size_t(i) >= m_lugares.size() || i >= m_icones->size() || m_icones->at(i) != icone) {
        sujar();
        return;
    }
    const bool pedido = m_quantosMarcados > 0;
    lugar& l = m_lugares[size_t(i)];
    // Both rectangles are needed: the old one to wipe the icon where it was, the new one to draw
    // it. A hidden icon has an empty rectangle, which marks nothing.
    marcar(l.retangulo);
    l = lugarDe(icone);
    marcar(l.retangulo);
    // Many icons moved (the view re-placed them all): the whole picture is composed again.
    if (size_t(m_quantosMarcados) > m_marcados.size() / 2)
        m_suja = true;
    if (!pedido && m_quantosMarcados > 0)
        update();
}

void camadaVeiculos::marcar(const QRect& retangulo)
{
    const QRect r = retangulo & QRect(QPoint(0, 0), m_imagem.size());
    if (r.isEmpty())
        return;
    const int tilesX = (m_imagem.width() + kLadoTile - 1) / kLadoTile;
    const QRect tiles(QPoint(r.left() / kLadoTile, r.top() / kLadoTile),
                      QPoint(r.right() / kLadoTile, r.bottom() / kLadoTile));
    for (int ty = tiles.top(); ty <= tiles.bottom(); ++ty)
        for (int tx = tiles.left(); tx <= tiles.right(); ++tx) {
            quint8& m = m_marcados[size_t(ty) * size_t(tilesX) + size_t(tx)];
            m_quantosMarcados += m == 0;
            m = 1;
            m_bitsMarcados[size_t(ty) * size_t(m_palavrasPorLinha) + size_t(tx / 64)] |= quint64(1) << (tx % 64);
        }
    m_limiteMarcados |= tiles;
}

bool camadaVeiculos::algumMarcado(const QRect& tiles) const
{
    for (int ty = tiles.top(); ty <= tiles.bottom(); ++ty) {
        const quint64* linha = m_bitsMarcados.data() + size_t(ty) * size_t(m_palavrasPorLinha);
        for (int p = tiles.left() / 64; p <= tiles.right() / 64; ++p) {
            // The tiles of [left, right] in this word.
            const int de = std::max(tiles.left() - p * 64, 0), ate = std::min(tiles.right() - p * 64, 63);
            // Tiles 60 to 70 give bits 60 to 63 of word 0 and bits 0 to 6 of word 1. The case of
            // 63 stands apart because a shift by 64 is undefined.
            const quint64 mascara = (ate == 63 ? ~quint64(0) : (quint64(1) << (ate + 1)) - 1) & ~((quint64(1) << de) - 1);
            if (linha[p] & mascara)
                return true;
        }
    }
    return false;
}

int camadaVeiculos::figura(const graphicsImagemVeiculo* icone)
{
    const QPixmap p = icone->QGraphicsPixmapItem::pixmap();
    // Icons sharing a pixmap share one converted image and one set of masks, since the cache key
    // names the pixmap's contents.
    auto i = m_figuraPorChave.find(p.cacheKey());
    if (i == m_figuraPorChave.end()) {
        i = m_figuraPorChave.insert(p.cacheKey(), int(m_figuras.size()));
        figuraComposta f;
        f.imagem = p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Room for the worst alignment: a 32 pixel wide image starting at column 7 of a tile ends
        // at column 38, so it needs (32 + 14) / 8 = 5 tiles.
        f.tilesL = (f.imagem.width() + 2 * kLadoTile - 2) / kLadoTile;
        f.tilesA = (f.imagem.height() + 2 * kLadoTile - 2) / kLadoTile;
        const size_t porCanto = size_t(f.tilesL) * size_t(f.tilesA);
        f.mascaras.assign(size_t(kLadoTile * kLadoTile) * porCanto, 0);
        for (int y = 0; y < f.imagem.height(); ++y) {
            const auto* linha = reinterpret_cast<const uint*>(f.imagem.constScanLine(y));
            for (int x = 0; x < f.imagem.width(); ++x) {
                if (linha[x] == 0)
                    continue;
                // One mask set for each of the 64 places the image's corner can take inside a
                // tile, so that comporTiles() needs no shifting. Bit row * 8 + column stands for a
                // pixel of the tile.
                for (int ay = 0; ay < kLadoTile; ++ay)
                    for (int ax = 0; ax < kLadoTile; ++ax) {
                        const int X = ax + x, Y = ay + y;
                        f.mascaras[size_t(ay * kLadoTile + ax) * porCanto + size_t(Y / kLadoTile) * size_t(f.tilesL) +
                                   size_t(X / kLadoTile)] |= quint64(1) << (Y % kLadoTile * kLadoTile + X % kLadoTile);
                    }
            }
        }
        m_figuras.push_back(std::move(f));
    }
    return *i;
}

camadaVeiculos::lugar camadaVeiculos::lugarDe(const graphicsImagemVeiculo* icone)
{
    lugar l;
    if (!icone->isVisible())
        return l;
    l.figura = figura(icone);
    // From scene to picture coordinates: the layer starts at -64, so an icon at 100 with an offset
    // of -16 lands on 148.
    l.retangulo = QRect((icone->pos() + icone->offset()).toPoint() - kRetangulo.topLeft().toPoint(),
                        m_figuras[size_t(l.figura)].imagem.size());
    return l;
}

void camadaVeiculos::compor(const QRect& regiao)
{
    m_suja = false;
    // Only this region gets drawn, though the whole image is cleared; paint() compares against it
    // before reusing the picture.
    m_composta = regiao;
    const QSize tamanho = kRetangulo.size().toSize();
    if (m_imagem.isNull())
        m_imagem = QImage(tamanho, QImage::Format_ARGB32_Premultiplied);
    m_imagem.fill(Qt::transparent);
    const size_t tiles = size_t((tamanho.width() + kLadoTile - 1) / kLadoTile) *
                         size_t((tamanho.height() + kLadoTile - 1) / kLadoTile);
    m_opacos.assign(tiles, 0);
    m_marcados.assign(tiles, 0);
    m_palavrasPorLinha = (tamanho.width() / kLadoTile + 1 + 63) / 64;
    m_bitsMarcados.assign(size_t(m_palavrasPorLinha) * size_t((tamanho.height() + kLadoTile - 1) / kLadoTile), 0);
    m_quantosMarcados = 0;
    m_limiteMarcados = QRect();
    m_lugares.resize(size_t(m_icones->size()));
    for (int i = 0; i < m_icones->size(); ++i) {
        graphicsImagemVeiculo* icone = m_icones->at(i);
        icone->lugarNaCamada = i;
        m_lugares[size_t(i)] = lugarDe(icone);
    }
    comporTiles(false);
}

void camadaVeiculos::comporMarcados()
{
    const int tilesX = (m_imagem.width() + kLadoTile - 1) / kLadoTile;
    uchar* bits = m_imagem.bits();
    const qsizetype passo = m_imagem.bytesPerLine();
    const QRect toda(QPoint(0, 0), m_imagem.size());
    for (int ty = m_limiteMarcados.top(); ty <= m_limiteMarcados.bottom(); ++ty)
        for (int tx = m_limiteMarcados.left(); tx <= m_limiteMarcados.right(); ++tx) {
            const size_t t = size_t(ty) * size_t(tilesX) + size_t(tx);
            if (!m_marcados[t])
                continue;
            // The tile starts over: stale opaque bits would keep the icons from being laid on it
            // again.
            m_opacos[t] = 0;
            const QRect r = QRect(tx * kLadoTile, ty * kLadoTile, kLadoTile, kLadoTile) & toda;
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::fill_n(reinterpret_cast<uint*>(bits + y * passo) + r.left(), r.width(), 0u);
        }
    comporTiles(true);
    // Marks are cleared only now, since comporTiles() chooses its tiles by them.
    for (int ty = m_limiteMarcados.top(); ty <= m_limiteMarcados.bottom(); ++ty) {
        std::fill_n(m_marcados.begin() + ty * tilesX + m_limiteMarcados.left(), m_limiteMarcados.width(), quint8(0));
        std::fill_n(m_bitsMarcados.begin() + ty * m_palavrasPorLinha, m_palavrasPorLinha, quint64(0));
    }
    m_quantosMarcados = 0;
    m_limiteMarcados = QRect();
}

void camadaVeiculos::comporTiles(bool soMarcados)
{
    const QSize tamanho = m_imagem.size();
    const int tilesX = (tamanho.width() + kLadoTile - 1) / kLadoTile;
    // The region in the picture's pixels, and of it the marked tiles' part.
    QRect limite = m_composta.translated(-kRetangulo.topLeft().toPoint()) & QRect(QPoint(0, 0), tamanho);
    if (soMarcados)
        limite &= QRect(m_limiteMarcados.topLeft() * kLadoTile, m_limiteMarcados.size() * kLadoTile);
    if (limite.isEmpty())
        return;
    // The pixels of a tile inside the region (all of them but at its edges).
    auto mascaraDoTile = [&](int tx, int ty) {
        const QRect r = QRect(tx * kLadoTile, ty * kLadoTile, kLadoTile, kLadoTile) & limite;
        if (r.width() == kLadoTile && r.height() == kLadoTile)
            return ~quint64(0);
        const quint64 linha = ((quint64(1) << r.width()) - 1) << (r.left() - tx * kLadoTile);
        quint64 m = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            m |= linha << ((y - ty * kLadoTile) * kLadoTile);
        return m;
    };
    uchar* bits = m_imagem.bits();
    const qsizetype passo = m_imagem.bytesPerLine();
    // The topmost icon is the last of the list: each one goes under those drawn before it. Only its
    // pixels that are not transparent, under pixels not yet opaque, are laid.
    for (auto it = m_lugares.crbegin(); it != m_lugares.crend(); ++it) {
        const QRect& q = it->retangulo;
        if (q.isEmpty() || q.right() < limite.left() || q.left() > limite.right() || q.bottom() < limite.top() ||
            q.top() > limite.bottom())
            continue;
        const QRect r = q & limite;
        const int tx0 = r.left() / kLadoTile, tx1 = r.right() / kLadoTile;
        const int ty0 = r.top() / kLadoTile, ty1 = r.bottom() / kLadoTile;
        if (soMarcados && !algumMarcado(QRect(QPoint(tx0, ty0), QPoint(tx1, ty1))))
            continue;
        const figuraComposta& f = m_figuras[size_t(it->figura)];
        const QPoint canto = it->retangulo.topLeft();
        const int cx = tileDe(canto.x()), cy = tileDe(canto.y());
        // Picks the masks for the corner's place inside its tile. A corner at (-3, 10) lies in
        // tile (-1, 1) at column 5 and row 2, which is mask set 2 * 8 + 5 = 21.
        const quint64* mascaras = f.mascaras.data() +
                                  size_t((canto.y() - cy * kLadoTile) * kLadoTile + canto.x() - cx * kLadoTile) *
                                      size_t(f.tilesL) * size_t(f.tilesA);
        for (int ty = ty0; ty <= ty1; ++ty) {
            const bool bordaY = ty * kLadoTile < limite.top() || (ty + 1) * kLadoTile > limite.bottom() + 1;
            for (int tx = tx0; tx <= tx1; ++tx) {
                const size_t t = size_t(ty) * size_t(tilesX) + size_t(tx);
                if (soMarcados && !m_marcados[t])
                    continue;
                quint64& opacos = m_opacos[t];
                quint64 falta = mascaras[size_t(ty - cy) * size_t(f.tilesL) + size_t(tx - cx)] & ~opacos;
                if (falta != 0 && (bordaY || tx * kLadoTile < limite.left() || (tx + 1) * kLadoTile > limite.right() + 1))
                    falta &= mascaraDoTile(tx, ty);
                // Visits the set bits alone, as falta & (falta - 1) drops the lowest one. Bit 19
                // is column 3 of row 2.
                for (; falta != 0; falta &= falta - 1) {
                    const int b = qCountTrailingZeroBits(falta);
                    const int x = tx * kLadoTile + b % kLadoTile, y = ty * kLadoTile + b / kLadoTile;
                    uint& d = reinterpret_cast<uint*>(bits + y * passo)[x];
                    const uint abaixo = reinterpret_cast<const uint*>(f.imagem.constScanLine(y - canto.y()))[x - canto.x()];
                    const uint acima = d;
                    // The icon goes under what is there, weighted by the transparency left: alpha
                    // 128 above an opaque pixel gives 128 + 127 = 255, and the bit set below
                    // spares the icons further down that pixel.
                    d = acima == 0 ? abaixo : acima + multiplicar(abaixo, 255 - qAlpha(acima));
                    if (qAlpha(d) == 255)
                        opacos |= quint64(1) << b;
                }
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
    // Scrolling past the composed region needs a whole composition, as the icons outside it were
    // not drawn; a smaller view inside it reuses the image.
    if (m_suja || !m_composta.contains(regiao))
        compor(regiao);
    else if (m_quantosMarcados > 0)
        comporMarcados();
    pintor->drawImage(kRetangulo.topLeft(), m_imagem);
}

// Goes from the topmost icon down, so the one seen on top wins where several overlap. The bounding
// rectangle sorts out distant icons cheaply before the exact shape is tested; the result is null
// when none is hit.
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
