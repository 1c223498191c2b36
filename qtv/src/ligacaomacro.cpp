/*
 * Draws the arrow between two nodes. atualizar() computes both ends from the nodes' rectangles in
 * scene coordinates and stores line and head as one path, which paint() then draws in the colour
 * of the selection state. The nodes are held by plain pointers and must still exist whenever
 * atualizar() runs.
 */
#include "ligacaomacro.h"

#include "nomacro.h"

#include <QPainter>
#include <QtMath>

namespace {

// Where the line from the centre of `r` towards `alvo` leaves the rectangle.
QPointF borda(const QRectF& r, const QPointF& alvo)
{
    const QPointF c = r.center();
    const QPointF d = alvo - c;
    if (qFuzzyIsNull(d.x()) && qFuzzyIsNull(d.y()))
        return c;
    // tx and ty are the shares of d at which the line meets a vertical or a horizontal side; the
    // smaller is met first. For a 100 x 40 rectangle and d = (200, 50) they are 0.25 and 0.4, so
    // the line leaves at c + (50, 12.5). The 1e9 takes an axis without movement out of the choice
    // and avoids dividing by zero; the cap of 1 stops at a target inside the rectangle.
    const qreal tx = qFuzzyIsNull(d.x()) ? 1e9 : (r.width() / 2) / qAbs(d.x());
    const qreal ty = qFuzzyIsNull(d.y()) ? 1e9 : (r.height() / 2) / qAbs(d.y());
    return c + d * qMin(qMin(tx, ty), qreal(1));
}

} // namespace

LigacaoMacro::LigacaoMacro(NoMacro* origem, NoMacro* destino) : m_origem(origem), m_destino(destino)
{
    setFlags(ItemIsSelectable);
    // Puts the line behind items at the default height of 0.
    setZValue(-1);
    setPen(QPen(Qt::black, 1));
    atualizar();
}

void LigacaoMacro::atualizar()
{
    const QRectF a = m_origem->mapRectToScene(m_origem->rect());
    const QRectF b = m_destino->mapRectToScene(m_destino->rect());
    QPainterPath caminho;
    // A macro that follows itself gets a loop on its right side, since a line between equal
    // centres would have no length.
    if (m_origem == m_destino) {
        m_inicio = QPointF(a.right(), a.center().y() - 10);
        m_fim = QPointF(a.right(), a.center().y() + 10);
        caminho.moveTo(m_inicio);
        caminho.cubicTo(m_inicio + QPointF(40, -20), m_fim + QPointF(40, 20), m_fim);
    } else {
        m_inicio = borda(a, b.center());
        m_fim = borda(b, a.center());
        caminho.moveTo(m_inicio);
        caminho.lineTo(m_fim);
    }
    // The arrow head at the target.
    const QLineF ultima(m_origem == m_destino ? m_fim + QPointF(10, 10) : m_inicio, m_fim);
    // Scene y grows downwards, so dy is negated here and the sine is negated back below. For a
    // line running right the angle is 0, and both wings end about 9 units behind the tip and 4.3
    // to either side.
    const qreal angulo = qAtan2(-ultima.dy(), ultima.dx());
    const qreal tamanho = 10;
    const QPointF p1 = m_fim - QPointF(qCos(angulo - M_PI / 7) * tamanho, -qSin(angulo - M_PI / 7) * tamanho);
    const QPointF p2 = m_fim - QPointF(qCos(angulo + M_PI / 7) * tamanho, -qSin(angulo + M_PI / 7) * tamanho);
    caminho.moveTo(m_fim);
    caminho.lineTo(p1);
    caminho.lineTo(p2);
    caminho.closeSubpath();
    setPath(caminho);
}

void LigacaoMacro::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->setPen(QPen(isSelected() ? Qt::blue : Qt::black, isSelected() ? 2 : 1));
    p->setBrush(isSelected() ? Qt::blue : Qt::black);
    p->drawPath(path());
}
