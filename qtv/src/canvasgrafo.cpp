/*
 * Shows macro nodes and their links in a Qt graphics view and lets the user add, link, select,
 * move and delete them. m_nos and m_ligacoes run alongside the scene's own items, and each node
 * also lists its links, so a deleted node or link must leave these lists too. Adding or removing
 * nodes or links, and moving a node, ends in alterado, which sets the modified flag and then
 * refits the scene and emits graficoMudou, or leaves both to terminarLote while a batch is open.
 * m_modo decides what a mouse press and release do.
 */
#include "canvasgrafo.h"

#include "ligacaomacro.h"
#include "nomacro.h"
#include "tregistromacro.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
const QSize TamanhoNoPadrao(100, 80);
}

CanvasGrafo::CanvasGrafo(QWidget* pai) : QGraphicsView(pai), m_cena(new QGraphicsScene(this))
{
    setObjectName(QStringLiteral("sgrpMain"));
    setScene(m_cena);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHint(QPainter::Antialiasing, false);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setMouseTracking(true);
    connect(m_cena, &QGraphicsScene::selectionChanged, this, &CanvasGrafo::selecaoMudou);
    setModo(Modo::Edicao);
    atualizarCena();
}

CanvasGrafo::~CanvasGrafo()
{
    // The items are deleted while the scene still exists; cutting its connections and blocking
    // this object's signals keeps listeners from hearing a canvas that is being destroyed.
    m_cena->disconnect(this);
    blockSignals(true);
    limpar();
}

NoMacro* CanvasGrafo::inserirNo(std::unique_ptr<TRegistroMacro> registro, const QRect& limites)
{
    auto* no = new NoMacro(std::move(registro));
    no->setFlag(QGraphicsItem::ItemIsMovable, m_modo == Modo::Edicao);
    m_cena->addItem(no);
    m_nos.push_back(no);
    no->m_canvas = this;
    no->setLimites(limites);
    alterado();
    return no;
}

LigacaoMacro* CanvasGrafo::ligar(NoMacro* origem, NoMacro* destino)
{
    auto* l = new LigacaoMacro(origem, destino);
    m_cena->addItem(l);
    m_ligacoes.push_back(l);
    origem->ligacoes().push_back(l);
    // A link from a node to itself is listed there only once.
    if (destino != origem)
        destino->ligacoes().push_back(l);
    alterado();
    return l;
}

void CanvasGrafo::desligar(LigacaoMacro* l)
{
    for (NoMacro* no : {l->origem(), l->destino()}) {
        auto& v = no->ligacoes();
        v.erase(std::remove(v.begin(), v.end(), l), v.end());
    }
    m_ligacoes.erase(std::remove(m_ligacoes.begin(), m_ligacoes.end(), l), m_ligacoes.end());
    delete l;
}

void CanvasGrafo::removerLigacoes()
{
    if (m_ligacoes.empty())
        return;
    // The lists are emptied first, so none of them points at a link while it is being deleted.
    for (NoMacro* no : m_nos)
        no->ligacoes().clear();
    const std::vector<LigacaoMacro*> ligacoes = std::move(m_ligacoes);
    m_ligacoes.clear();
    for (LigacaoMacro* l : ligacoes)
        delete l;
    alterado();
}

void CanvasGrafo::travarLigacoes(bool travar)
{
    for (LigacaoMacro* l : m_ligacoes)
        l->setTravada(travar);
}

void CanvasGrafo::removerNo(NoMacro* no)
{
    // desligar erases the link from this node's list, which is what ends the loop. Links go before
    // the node because each one points to both its ends, and the other end must drop it too.
    while (!no->ligacoes().empty())
        desligar(no->ligacoes().back());
    m_nos.erase(std::remove(m_nos.begin(), m_nos.end(), no), m_nos.end());
    if (m_origemLigacao == no)
        m_origemLigacao = nullptr;
    delete no;
    alterado();
}

void CanvasGrafo::limpar()
{
    // m_limpando makes alterado return at once during the deletions, so it does not announce a
    // half-cleared graph; graficoMudou follows at the end.
    m_limpando = true;
    const std::vector<LigacaoMacro*> ligacoes = std::move(m_ligacoes);
    const std::vector<NoMacro*> nos = std::move(m_nos);
    m_ligacoes.clear();
    m_nos.clear();
    for (LigacaoMacro* l : ligacoes)
        delete l;
    for (NoMacro* no : nos)
        delete no;
    m_origemLigacao = nullptr;
    m_limpando = false;
    m_modificado = false;
    atualizarCena();
    emit graficoMudou();
}

QList<QGraphicsItem*> CanvasGrafo::selecao() const
{
    return m_cena->selectedItems();
}

void CanvasGrafo::selecionarTudo()
{
    // Without the blocker the scene would report the items one by one; the single emit below
    // stands for all of them.
    const QSignalBlocker bloqueio(m_cena);
    for (NoMacro* no : m_nos)
        no->setSelected(true);
    for (LigacaoMacro* l : m_ligacoes)
        l->setSelected(true);
    emit selecaoMudou();
}

void CanvasGrafo::apagarSelecao()
{
    std::vector<LigacaoMacro*> ligacoes;
    std::vector<NoMacro*> nos;
    for (QGraphicsItem* item : m_cena->selectedItems()) {
        if (item->type() == LigacaoMacro::Type)
            ligacoes.push_back(static_cast<LigacaoMacro*>(item));
        else if (item->type() == NoMacro::Type)
            nos.push_back(static_cast<NoMacro*>(item));
    }
    if (ligacoes.empty() && nos.empty())
        return;
    {
        const QSignalBlocker bloqueio(m_cena);
        // Selected links go first: removerNo deletes the links still attached to a node, so in the
        // other order this list could hold links already deleted.
        for (LigacaoMacro* l : ligacoes)
            desligar(l);
        for (NoMacro* no : nos)
            removerNo(no);
    }
    // desligar does not report a change itself, so this call covers a selection made of links
    // only.
    alterado();
    emit selecaoMudou();
}

void CanvasGrafo::setModo(Modo modo)
{
    // A pending source node survives only a call that stays in InserirLigacao.
    if (m_modo != Modo::InserirLigacao || modo != Modo::InserirLigacao)
        m_origemLigacao = nullptr;
    m_modo = modo;
    for (NoMacro* no : m_nos)
        no->setFlag(QGraphicsItem::ItemIsMovable, modo == Modo::Edicao);
    switch (modo) {
    case Modo::Edicao: setDragMode(RubberBandDrag); viewport()->unsetCursor(); break;
    case Modo::Pan: setDragMode(ScrollHandDrag); break;
    case Modo::SomenteVisualizacao: setDragMode(NoDrag); viewport()->unsetCursor(); break;
    case Modo::InserirNo:
    case Modo::InserirLigacao: setDragMode(NoDrag); viewport()->setCursor(Qt::CrossCursor); break;
    }
    emit modoMudou();
}

void CanvasGrafo::setZoom(int zoom)
{
    aplicarZoom(zoom, viewport()->rect().center());
}

void CanvasGrafo::aplicarZoom(int zoom, const QPoint& ancora)
{
    // Clamped before the comparison, so a step past a limit changes nothing and emits nothing.
    zoom = qBound(ZoomMinimo, zoom, ZoomMaximo);
    if (zoom == m_zoom)
        return;
    // The graph point under the anchor stays where it is.
    const QPointF ponto = mapToScene(ancora);
    const QRectF visivel = mapToScene(viewport()->rect()).boundingRect();
    m_zoom = zoom;
    // Qt must not shift the view by itself here, since the scroll bars are corrected by hand
    // below.
    setTransformationAnchor(NoAnchor);
    setTransform(QTransform::fromScale(zoom / 100.0, zoom / 100.0));
    // The area seen before the change joins the scene rectangle, which gives the scroll bars room
    // for the correction.
    atualizarCena(visivel);
    // The drift in pixels. Going from 100 to 200 with the anchor (50, 40) over graph point (50,
    // 40), that point lands at (100, 80) if the bars have not moved, so they scroll by (50, 40).
    const QPoint desvio = mapFromScene(ponto) - ancora;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + desvio.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + desvio.y());
    emit zoomMudou();
}

void CanvasGrafo::setGrade(bool grade)
{
    m_grade = grade;
    resetCachedContent();
    viewport()->update();
}

void CanvasGrafo::setModificado(bool modificado)
{
    m_modificado = modificado;
    emit graficoMudou();
}

bool CanvasGrafo::temBarraDeRolagem() const
{
    return horizontalScrollBar()->isVisible() || verticalScrollBar()->isVisible();
}

QRect CanvasGrafo::areaCliente() const
{
    return QRect(0, 0, viewport()->width(), viewport()->height());
}

void CanvasGrafo::ajustarA(const QRect& r)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // The tighter side decides: 1000 x 500 in a viewport of 800 x 600 gives min(0.8, 1.2), so 80
    // %. The 1e-9 makes up for rounding in the product: 0.29 * 100 falls just under 29 and would
    // be floored to 28.
    const double escala = std::min(double(viewport()->width()) / r.width(), double(viewport()->height()) / r.height());
    aplicarZoom(int(std::floor(escala * 100 + 1e-9)), viewport()->rect().center());
    ensureVisible(QRectF(r), 0, 0);
}

void CanvasGrafo::desenharGrafo(QPainter* painter, const QRectF& alvo)
{
    const QList<QGraphicsItem*> selecionados = m_cena->selectedItems();
    {
        // The selection is cleared only for the drawing and restored below, so the blocker hides
        // both steps from listeners.
        const QSignalBlocker bloqueio(m_cena);
        m_cena->clearSelection();
        m_cena->render(painter, alvo, m_cena->itemsBoundingRect(), Qt::KeepAspectRatio);
        for (QGraphicsItem* item : selecionados)
            item->setSelected(true);
    }
}

QString CanvasGrafo::dica(const QGraphicsItem* item)
{
    if (!item)
        return QString();
    if (item->type() == NoMacro::Type) {
        const auto* no = static_cast<const NoMacro*>(item);
        const QRect r = no->limites();
        // This form of arg replaces all the markers in one go, so a legend that contains "%3" is
        // shown as it is.
        return tr("%1 Node: %2\r\nOrigem: %3, %4; tamanho: %5 x %6")
            .arg(tr("Rectangular"), no->legenda(), QString::number(r.left()), QString::number(r.top()),
                 QString::number(r.width()), QString::number(r.height()));
    }
    if (item->type() == LigacaoMacro::Type) {
        const auto* l = static_cast<const LigacaoMacro*>(item);
        const QPoint a = l->pontoInicial().toPoint(), b = l->pontoFinal().toPoint();
        const QString inibido = tr("Inibido");
        return tr("Link: %1\r\nPonto inicial é: (%2, %3) %4\r\nPonto final é: (%5, %6) %7\r\nNumero de Breakpoints: %8")
            .arg(l->legenda(), QString::number(a.x()), QString::number(a.y()), inibido, QString::number(b.x()),
                 QString::number(b.y()), inibido, QString::number(l->numeroPontos() - 2));
    }
    return QString();
}

void CanvasGrafo::noMudou(NoMacro* no)
{
    for (LigacaoMacro* l : no->ligacoes())
        l->atualizar();
    if (m_limpando)
        return;
    alterado();
    const QList<QGraphicsItem*> sel = m_cena->selectedItems();
    if (sel.size() == 1 && sel.constFirst() == no)
        emit objetoMudou(no);
}

void CanvasGrafo::alterado()
{
    if (m_limpando)
        return;
    // Set at once even inside a batch; only the scene update and the signal wait.
    m_modificado = true;
    if (m_lote > 0) {
        m_pendente = true;
        return;
    }
    atualizarCena();
    emit graficoMudou();
}

void CanvasGrafo::iniciarLote()
{
    ++m_lote;
}

void CanvasGrafo::terminarLote()
{
    // Batches nest: with two open, the inner end leaves 1 and returns. A batch in which nothing
    // asked for an update emits nothing.
    if (--m_lote > 0 || !m_pendente)
        return;
    m_pendente = false;
    atualizarCena();
    emit graficoMudou();
}

void CanvasGrafo::atualizarCena(const QRectF& tambem)
{
    if (m_lote > 0) {
        m_pendente = true;
        return;
    }
    // The graph, its origin and what is in view stay reachable.
    QRectF r = m_cena->itemsBoundingRect().adjusted(0, 0, 50, 50);
    r = r.united(QRectF(0, 0, 1, 1));
    r = r.united(mapToScene(viewport()->rect()).boundingRect());
    if (!tambem.isEmpty())
        r = r.united(tambem);
    m_cena->setSceneRect(r);
}

NoMacro* CanvasGrafo::noEm(const QPoint& p) const
{
    // items() lists the topmost first, and links are passed over, so a link drawn across a node
    // does not hide it.
    for (QGraphicsItem* item : items(p))
        if (item->type() == NoMacro::Type)
            return static_cast<NoMacro*>(item);
    return nullptr;
}

void CanvasGrafo::drawBackground(QPainter* p, const QRectF& area)
{
    p->fillRect(area, QColor(0x80, 0x80, 0x80));
    // Dots appear from zoom 50 up, where 8 graph units span 4 pixels; any closer and they are left
    // out.
    if (!m_grade || m_zoom * TamanhoGrade < 400)
        return;
    p->setPen(QPen(QColor(0x00, 0x00, 0x80), 0));
    // Rounded down to a multiple of 8, below zero too (-3 gives -8), so a partial repaint hits the
    // same dots as a full one.
    const int x0 = int(std::floor(area.left() / TamanhoGrade)) * TamanhoGrade;
    const int y0 = int(std::floor(area.top() / TamanhoGrade)) * TamanhoGrade;
    QVector<QPointF> pontos;
    for (int x = x0; x <= area.right(); x += TamanhoGrade)
        for (int y = y0; y <= area.bottom(); y += TamanhoGrade)
            pontos.append(QPointF(x, y));
    p->drawPoints(pontos.constData(), pontos.size());
}

void CanvasGrafo::mousePressEvent(QMouseEvent* e)
{
    const QPointF ponto = mapToScene(e->pos());
    emit pressionado(ponto.toPoint());
    if (e->button() == Qt::LeftButton && m_modo == Modo::InserirNo) {
        NoMacro* no = inserirNo(std::make_unique<TRegistroMacro>(), QRect(ponto.toPoint(), TamanhoNoPadrao));
        m_cena->clearSelection();
        no->setSelected(true);
        // Besides ending the insertion, this makes the new node movable: inserirNo created it in a
        // mode that does not allow moving.
        setModo(Modo::Edicao);
        return;
    }
    if (e->button() == Qt::LeftButton && m_modo == Modo::InserirLigacao) {
        m_origemLigacao = noEm(e->pos());
        return;
    }
    QGraphicsView::mousePressEvent(e);
}

void CanvasGrafo::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && m_modo == Modo::InserirLigacao) {
        NoMacro* destino = noEm(e->pos());
        // A release over empty space keeps the mode, so the user can try again; a release on the
        // source node links it to itself.
        if (m_origemLigacao && destino) {
            ligar(m_origemLigacao, destino);
            setModo(Modo::Edicao);
        }
        m_origemLigacao = nullptr;
        return;
    }
    QGraphicsView::mouseReleaseEvent(e);
}

void CanvasGrafo::mouseDoubleClickEvent(QMouseEvent* e)
{
    QGraphicsView::mouseDoubleClickEvent(e);
    const QList<QGraphicsItem*> sob = items(e->pos());
    if (!sob.isEmpty())
        emit duploClique(sob.constFirst());
}

void CanvasGrafo::wheelEvent(QWheelEvent* e)
{
    if (!viewport()->rect().contains(e->position().toPoint())) {
        e->ignore();
        return;
    }
    const int passos = e->angleDelta().y() / 24; // one notch (120) = five steps of 1 %
    // One percent at a time, each step anchored at the pointer and announced by its own zoomMudou.
    for (int i = 0; i < std::abs(passos); ++i) {
        aplicarZoom(m_zoom + (passos > 0 ? 1 : -1), e->position().toPoint());
        viewport()->update();
    }
    e->accept();
}

bool CanvasGrafo::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* ajuda = static_cast<QHelpEvent*>(e);
        const QList<QGraphicsItem*> sob = items(ajuda->pos());
        QString texto = sob.isEmpty() ? QString() : dica(sob.constFirst());
        if (texto.isEmpty()) {
            QToolTip::hideText();
        } else {
            texto.remove(QLatin1Char('\r'));
            // The conversion escapes the text, so a "<" in a legend is not read as markup.
            QToolTip::showText(ajuda->globalPos(), Qt::convertFromPlainText(texto, Qt::WhiteSpaceNormal), this);
        }
        return true;
    }
    return QGraphicsView::viewportEvent(e);
}

void CanvasGrafo::resizeEvent(QResizeEvent* e)
{
    QGraphicsView::resizeEvent(e);
    // The visible area is part of the scene rectangle and has just changed size.
    atualizarCena();
}
