/*
 * Draws a macro as a coloured box with a caption and tells its canvas when the box moves or
 * changes size. Caption and colour are copies, so a changed record shows only after
 * atualizarDoRegistro. While no canvas is set, nothing is reported.
 */
#include "nomacro.h"

#include "canvasgrafo.h"
#include "ligacaomacro.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

NoMacro::NoMacro(std::unique_ptr<TRegistroMacro> registro)
    : m_registro(registro ? std::move(registro) : std::make_unique<TRegistroMacro>())
{
    // Without ItemSendsGeometryChanges Qt would not call itemChange for moves, so positions would
    // be neither rounded nor reported.
    setFlags(ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
    atualizarDoRegistro();
}

NoMacro::~NoMacro() = default;

void NoMacro::setLegenda(const QString& legenda)
{
    m_legenda = legenda;
    update();
}

void NoMacro::setCor(const QColor& cor)
{
    m_cor = cor;
    update();
}

void NoMacro::atualizarDoRegistro()
{
    m_legenda = m_registro->legenda();
    m_cor = corDoTipo(m_registro->tipo());
    update();
}

QRect NoMacro::limites() const
{
    return QRect(qRound(pos().x()), qRound(pos().y()), qRound(rect().width()), qRound(rect().height()));
}

void NoMacro::setLimites(const QRect& r)
{
    prepareGeometryChange();
    setRect(0, 0, r.width(), r.height());
    setPos(r.left(), r.top());
    // setPos reports nothing when the corner stays put, so a change of size alone needs this call.
    if (m_canvas)
        m_canvas->noMudou(this);
}

QColor NoMacro::corDoTipo(int tipo)
{
    static const QRgb cores[TRegistroMacro::NumeroTipos] = {0xC0DCC0, 0x808000, 0xFFFF00, 0x008000,
                                                           0x999999, 0x008080, 0xFFFFFF};
    // QColor ignores the alpha byte of a QRgb, so the table's plain RGB values come out opaque; a
    // type outside the table is white.
    return QColor(tipo >= 0 && tipo < TRegistroMacro::NumeroTipos ? cores[tipo] : 0xFFFFFF);
}

void NoMacro::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = rect();
    p->setPen(QPen(Qt::black, 1));
    p->setBrush(m_cor);
    p->drawRect(r);
    QString texto = m_legenda;
    texto.remove(QLatin1Char('\r'));
    // Trailing line breaks would count as lines and push the centred caption upwards.
    while (texto.endsWith(QLatin1Char('\n')))
        texto.chop(1);
    p->setPen(Qt::black);
    p->drawText(r.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, texto);
    if (isSelected()) {
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(Qt::black, 1, Qt::DashLine));
        p->drawRect(r.adjusted(-3, -3, 3, 3));
        p->setBrush(Qt::black);
        for (const QPointF& c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            p->drawRect(QRectF(c - QPointF(2, 2), QSizeF(4, 4)));
    }
}

QRectF NoMacro::boundingRect() const
{
    // Must hold all that paint draws, and the selection frame lies 3 outside the rectangle; a
    // smaller margin would leave traces behind.
    return rect().adjusted(-5, -5, 5, 5);
}

QVariant NoMacro::itemChange(GraphicsItemChange mudanca, const QVariant& valor)
{
    if (mudanca == ItemPositionChange) {
        const QPointF p = valor.toPointF();
        // Keeps nodes on whole coordinates: a move to (10.6, 3.2) lands on (11, 3).
        return QPointF(qRound(p.x()), qRound(p.y()));
    }
    if (mudanca == ItemPositionHasChanged && m_canvas)
        m_canvas->noMudou(this);
    return QGraphicsRectItem::itemChange(mudanca, valor);
}
