/*
 * Mouse, wheel, drag, tooltip and context menu events on the map image become calls on the sMapa
 * object, chosen by which of its tool actions are checked. Positions go from view pixels to image
 * pixels through pixelImagem, and from there to latitude and longitude through
 * pixelParaCoordenada. A press stores the start of a gesture (itemMovido, inicioArraste,
 * inicioSelecao or m_verticePendente), and the move, release or drop that follows uses it.
 * Measuring adds a vertex on press and joins it to the one before on release, by way of medir and
 * distancia. The map is set after construction through setMapa, and until then the mouse handlers
 * do no map work.
 */
#include "graphicsviewmapa.h"

#include "camadaveiculos.h"
#include "graphicsimagemarea.h"
#include "graphicsimagemareazpt.h"
#include "graphicsimagempontoreferencia.h"
#include "graphicsimagemveiculo.h"
#include "graphicslinhadistancia.h"
#include "graphicspontolinhas.h"
#include "graphicsscenemapa.h"
#include "cliconf.h"
#include "funcoes.h"
#include "interfaceusuario.h"
#include "projecaomapa.h"
#include "sdebug.h"
#include "smapa.h"
#include "smapaservidor.h"
#include "smenuarea.h"
#include "smenuareazpt.h"
#include "smenumapa.h"
#include "smenupontoreferencia.h"

#include <QAction>
#include <QCoreApplication>
#include <QDrag>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPen>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>
#include <QVector>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// In metres, so the distances computed from it are in metres too.
constexpr double kRaioTerra = 6372000.0;
constexpr double kGrausParaRadianos = 0.017453292519943295;
constexpr double kPi = 3.141592653589793;

// A null action counts as switched off, so the handlers can test a tool without checking that it
// exists.
bool ligada(const QAction* a)
{
    return a && a->isChecked();
}

QPen caneta(const QBrush& pincel, qreal largura)
{
    return QPen(pincel, largura, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Rounding can push the cosine term just past 1 (two equal points): acos would give NaN.
double cossenoLimitado(double c)
{
    return qBound(-1.0, c, 1.0);
}

} // namespace

// The destructor deletes neither the scene nor conf. textoDica reads conf without a null test, so
// it has to stay valid for as long as tooltips can be asked for.
graphicsViewMapa::graphicsViewMapa(QGraphicsScene* cena, cliConf* conf)
    : QGraphicsView(cena, nullptr),
      mapa(nullptr),
      desenhoAtivo(false),
      latitudeInicial(0),
      longitudeInicial(0),
      latitudeFinal(0),
      longitudeFinal(0),
      distanciaTotal(0),
      textoDistanciaTotal(QStringLiteral("")),
      linhaDistanciaAtual(nullptr),
      pontoSelecionado(nullptr),
      conf(conf),
      itemMovido(nullptr),
      cena(cena),
      nomeClasse(QStringLiteral("graphicsViewMapa"))
{
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Image pixels start at the view's top-left corner whatever the view's size.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAcceptDrops(true);
    // Drag events arrive through the viewport widget. The zoom selection is a drag that starts and
    // ends on this view, so it depends on drops being accepted here.
    viewport()->setAcceptDrops(true);
}

graphicsViewMapa::~graphicsViewMapa()
{
    // The QPointers turn null when a menu is destroyed elsewhere, and deleting null does nothing,
    // so no menu is deleted twice.
    delete menuPontoReferencia.data();
    delete menuArea.data();
    delete menuMapa.data();
    delete menuAreaZpt.data();
}

QPoint graphicsViewMapa::pixelImagem(const QPoint& posicaoView) const
{
    // With the scroll bars at 30 and 20, view position (100, 50) is image pixel (130, 70).
    return posicaoView + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

graphicsPontoLinhas* graphicsViewMapa::criarPontoLinhas(const QString& descricao, uint32_t raio, double longitude,
                                                        double latitude, double centroLongitude,
                                                        double centroLatitude, quint64 zoom, bool mostrarLinha)
{
    auto* v = new graphicsPontoLinhas(scene(), this, descricao, raio, longitude, latitude, mostrarLinha, 0);
    // The qualified call runs graphicsPonto's version even if a derived class overrides it. When
    // it returns false the vertex is not shown here, but it is still returned so that the caller
    // can link it into a chain.
    if (v->graphicsPonto::ajustarPosicao(centroLongitude, centroLatitude, zoom))
        v->show();
    return v;
}

// Keeps three links in agreement: a's next segment, b's previous segment and the segment's own
// end. An existing segment leaving a is reused and aimed at b, which is how a vertex gets inserted
// into a route or a moved one redrawn.
void graphicsViewMapa::ligarPontos(graphicsPontoLinhas* a, graphicsPontoLinhas* b, double centroLongitude,
                                   double centroLatitude, quint64 zoom)
{
    if (!a || !b)
        return;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Both ends must project to a pixel. If the first fails, the second is not computed and its
    // zeros are never used, because the line is hidden below.
    const bool temPixel = projecaoMapa::paraPixel(a->latitude, a->longitude, centroLongitude, centroLatitude, zoom,
                                                  &x1, &y1) &&
                          projecaoMapa::paraPixel(b->latitude, b->longitude, centroLongitude, centroLatitude, zoom,
                                                  &x2, &y2);
    if (!a->linhaSeguinte) {
        a->linhaSeguinte = new graphicsLinhaPontos(scene(), this, a, b);
        a->linhaSeguinte->setPen(caneta(QBrush(Qt::red, Qt::Dense4Pattern), 4));
        b->linhaAnterior = a->linhaSeguinte;
    }
    graphicsLinhaPontos* linha = a->linhaSeguinte;
    // A reused segment may still end at another vertex. After inserting v between A and B, the old
    // A-B segment has to end at v.
    linha->pontoFinal = b;
    b->linhaAnterior = linha;
    // The links are already made at this point, so the chain stays whole while its line is hidden.
    if (!temPixel) {
        linha->hide();
        return;
    }
    linha->setLine(x1, y1, x2, y2);
    // One end asking for the line is enough. If neither does, the segment's visibility is left as
    // it was.
    if (a->mostrarLinha || b->mostrarLinha)
        linha->show();
}

// Uses the spherical law of cosines. From (0, 0) to (0, 1) the cosine gives an angle of 1 degree,
// which is about 111212 m on this radius.
double graphicsViewMapa::distanciaEntrePontos(double latitude1, double longitude1, double latitude2, double longitude2)
{
    const double f1 = latitude1 * kGrausParaRadianos;
    const double f2 = latitude2 * kGrausParaRadianos;
    const double dl = (longitude2 - longitude1) * kGrausParaRadianos;
    const double c = cossenoLimitado(std::sin(f1) * std::sin(f2) + std::cos(f1) * std::cos(f2) * std::cos(dl));
    // The angle is taken from the absolute cosine, so it lies between 0 and 90 degrees, and a
    // negative cosine is then mirrored. For 120 degrees the cosine is -0.5, acos(0.5) gives 60,
    // and 180 - 60 restores 120.
    double g = std::acos(std::fabs(c)) * 180.0 / kPi;
    if (c < 0)
        g = 180.0 - g;
    return g * kPi / 180.0 * kRaioTerra;
}

namespace {

// The caller passes the untranslated patterns and the translation is looked up at run time, so
// each pattern has to be marked with QT_TR_NOOP where it is written.
QString textoDistancia(const char* contexto, const char* km, const char* metros, double d)
{
    // The limit itself still reads in metres: 10000 shows as 10000 metres and 12340 as 12.34 km.
    // Metres are cut to a whole number, not rounded.
    if (d > 10000)
        return QCoreApplication::translate(contexto, km).arg(QString::number(d / 1000.0, 'f', 2));
    return QCoreApplication::translate(contexto, metros).arg(qint64(d));
}

} // namespace

// Works on linhaDistanciaAtual and the four start and end coordinates, so medir has to set them
// all before the call. Without a current line it does nothing.
void graphicsViewMapa::distancia()
{
    SLOG("graphicsViewMapa::distancia", SDebug::ENTRADA, " %s\n", "distancia()");
    if (!linhaDistanciaAtual)
        return;
    const double f1 = latitudeInicial * kGrausParaRadianos;
    const double f2 = latitudeFinal * kGrausParaRadianos;
    const double dl = (longitudeFinal - longitudeInicial) * kGrausParaRadianos;
    const double d =
        std::acos(cossenoLimitado(std::sin(f1) * std::sin(f2) + std::cos(f1) * std::cos(f2) * std::cos(dl))) *
        kRaioTerra;
    // Each call adds to the total, so it must run once per segment; a second call for the same
    // segment would count it twice.
    distanciaTotal += d;
    linhaDistanciaAtual->textoDistancia = textoDistancia("graphicsViewMapa", QT_TR_NOOP("Distância = %1 km"),
                                                         QT_TR_NOOP("Distância = %1 metros"), d);
    textoDistanciaTotal = textoDistancia("graphicsViewMapa", QT_TR_NOOP("Distância Total = %1 km"),
                                         QT_TR_NOOP("Distância Total = %1 metros"), distanciaTotal);
    graphicsPontoLinhas* a = linhaDistanciaAtual->pontoInicial;
    graphicsPontoLinhas* b = linhaDistanciaAtual->pontoFinal;
    // Measuring vertices are created with zero coordinates on the press and get their real ones
    // here, before the scene is asked to readjust.
    a->longitude = longitudeInicial;
    a->latitude = latitudeInicial;
    b->longitude = longitudeFinal;
    b->latitude = latitudeFinal;
    linhaDistanciaAtual->setPen(caneta(QBrush(Qt::darkGreen, Qt::Dense3Pattern), 4));
    linhaDistanciaAtual->show();
    a->show();
    b->show();
    if (auto* c = qobject_cast<graphicsSceneMapa*>(scene()))
        c->reajustar();
    scene()->advance();
    // Setting the same brush again changes no colour, but it makes QGraphicsView repaint the whole
    // viewport.
    setBackgroundBrush(backgroundBrush());
}

void graphicsViewMapa::setArrastarMapa(bool ligado)
{
    setDragMode(ligado ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
}

// Hides the items instead of deleting them. They remain listed in m_itensDistancia, which is how
// removerDistancia can still delete them later.
void graphicsViewMapa::limparDistancia()
{
    for (graphicsLinhaDistancia* l : qAsConst(lstLinhasDistancia)) {
        if (l->pontoInicial)
            l->pontoInicial->hide();
        if (l->pontoFinal)
            l->pontoFinal->hide();
        l->hide();
        // With a transparent pen the old line draws nothing even if something makes it visible
        // again.
        l->setPen(QPen(QBrush(Qt::transparent, Qt::SolidPattern), 5));
    }
    // A vertex pressed but never paired goes too.
    for (graphicsPontoLinhas* p : qAsConst(lstPontosDistancia))
        p->hide();
    distanciaTotal = 0;
    longitudeInicial = 0;
    // Zero here is also a marker: medir takes the next measured point as a new start when
    // latitudeInicial is 0.
    latitudeInicial = 0;
    lstPontosDistancia.clear();
    lstLinhasDistancia.clear();
    // The vertex is no longer in lstPontosDistancia, and the release handler calls last() on that
    // list whenever a vertex is pending. Leaving the pointer set would make it read an empty list.
    m_verticePendente = nullptr;
}

void graphicsViewMapa::removerDistancia()
{
    // The clearing has to come first, because it walks the line and point lists and touches items
    // that are deleted below.
    limparDistancia();
    linhaDistanciaAtual = nullptr;
    pontoSelecionado = nullptr;
    itemMovido = nullptr;
    // The member list is emptied before the deletes, so no member list refers to an item being
    // destroyed. Deleting a graphics item also takes it out of its scene.
    const QList<QGraphicsItem*> itens = m_itensDistancia;
    m_itensDistancia.clear();
    qDeleteAll(itens);
}

QString graphicsViewMapa::textoVeiculosProximos(const QString& nome, const QString& descricao, double latitude,
                                                double longitude, const QList<QStringList>& veiculos,
                                                const QString& sufixo)
{
    struct proximo
    {
        double distancia;
        QString linha;
    };
    QVector<proximo> lista;
    lista.reserve(veiculos.size());
    for (const QStringList& v : veiculos) {
        // A row needs its label, latitude and longitude in the first three fields; a shorter one
        // is left out.
        if (v.size() <= 2)
            continue;
        const double d = distanciaEntrePontos(latitude, longitude, v.at(1).toDouble(), v.at(2).toDouble()) / 1000.0;
        // Six significant digits: 1.234567 km is written as 1.23457. The caller's suffix has to
        // bring the line break, as none is added here.
        lista.push_back({d, v.at(0) + QLatin1Char(' ') + QString::number(d, 'g', 6) + sufixo});
    }
    // Equal distances keep the cache's order.
    std::stable_sort(lista.begin(), lista.end(),
                     [](const proximo& a, const proximo& b) { return a.distancia < b.distancia; });
    QString texto = nome + QLatin1Char('\n') + descricao + QLatin1String("\n\n") + tr("Veículos Próximos:") +
                    QLatin1Char('\n');
    // Stops at the end of the list when there are fewer than ten vehicles; with none, the text
    // ends after the heading.
    for (int i = 0; i < lista.size() && i < 10; ++i)
        texto += lista.at(i).linha;
    return texto;
}

// Each static_cast relies on type() alone to tell the class, so a TIPO value must belong to a
// single item class.
QString graphicsViewMapa::textoDica(QGraphicsItem* item) const
{
    const char* log = nullptr;
    QString texto;
    switch (item->type()) {
    case TIPO_PONTO_ROTA: {
        log = "ponto_linhas";
        auto* v = static_cast<graphicsPontoLinhas*>(item);
        texto = v->descricao + QLatin1Char('\n') + latitudeGMS(v->latitude) + QLatin1Char(' ') +
                longitudeGMS(v->longitude);
        break;
    }
    case TIPO_LINHA_DISTANCIA:
        log = "linha_distancia";
        // A line shows the length of its own segment, while a measuring vertex shows the running
        // total.
        texto = static_cast<graphicsLinhaDistancia*>(item)->textoDistancia;
        break;
    case TIPO_PONTO_REFERENCIA: {
        const dadosPontoReferencia& p = static_cast<graphicsImagemPontoReferencia*>(item)->pontoReferencia;
        // Distances are taken from the middle of the rectangle, the mean of its two corners:
        // latitudes -10 and -12 give -11.
        texto = textoVeiculosProximos(p.getNome(), p.getDescricao(), (p.getLatitude1() + p.getLatitude2()) / 2,
                                      (p.getLongitude1() + p.getLongitude2()) / 2, conf->getVeiculosProximos(),
                                      QStringLiteral("km\n"));
        break;
    }
    case TIPO_AREA:
        log = "imagem_area";
        texto = static_cast<graphicsImagemArea*>(item)->nome;
        break;
    case TIPO_VEICULO:
        log = "imagem_veiculo";
        texto = static_cast<graphicsImagemVeiculo*>(item)->nome;
        break;
    case TIPO_AREA_ZPT: {
        log = "imagem_area_zpt";
        const dadosAreaZpt& a = static_cast<graphicsImagemAreaZpt*>(item)->areaZpt;
        texto = textoVeiculosProximos(a.getNome(), a.getDescricao(), (a.getLatitude1() + a.getLatitude2()) / 2,
                                      (a.getLongitude1() + a.getLongitude2()) / 2, conf->getVeiculosProximos(),
                                      QStringLiteral(" km\n"));
        break;
    }
    case TIPO_PONTO_DISTANCIA:
        texto = textoDistanciaTotal;
        break;
    default:
        SLOG("graphicsViewMapa::eventoToolTip", SDebug::ENTRADA, "tooltip type=%u\n", unsigned(item->type()));
        // A null string, not merely an empty one: eventoToolTip tests isNull to decide whether to
        // show anything.
        return QString();
    }
    if (log)
        SLOG("graphicsViewMapa::eventoToolTip", SDebug::ENTRADA, " %s\n", log);
    return texto;
}

// Expects the event's position in viewport pixels. The coordinates under the pointer are shown
// first, so they update even where there is no item.
bool graphicsViewMapa::eventoToolTip(QHelpEvent* evento)
{
    if (mapa) {
        const QPoint p = pixelImagem(evento->pos());
        mapa->mostrarCoordenadas(p.x(), p.y());
    }
    QGraphicsItem* item = itemEm(evento->pos());
    if (!item)
        return true;
    const QString texto = textoDica(item);
    // Names, plates and addresses come from the server: shown as plain text.
    if (!texto.isNull())
        QToolTip::showText(evento->globalPos(), Qt::convertFromPlainText(texto));
    return true;
}

// Tooltips are the map's own: the base class never shows an item's tooltip. A help event reaches
// the viewport first (its position in viewport pixels), or the view itself (in view pixels).
bool graphicsViewMapa::viewportEvent(QEvent* evento)
{
    if (evento->type() == QEvent::ToolTip) {
        eventoToolTip(static_cast<QHelpEvent*>(evento));
        return true;
    }
    return QGraphicsView::viewportEvent(evento);
}

bool graphicsViewMapa::event(QEvent* evento)
{
    if (evento->type() == QEvent::ToolTip) {
        auto* ajuda = static_cast<QHelpEvent*>(evento);
        // The position is converted from view to viewport pixels, because eventoToolTip looks
        // items up in viewport pixels and a frame would shift the result.
        QHelpEvent noViewport(QEvent::ToolTip, viewport()->mapFrom(this, ajuda->pos()), ajuda->globalPos());
        eventoToolTip(&noViewport);
        return true;
    }
    return QGraphicsView::event(evento);
}

// Starts a gesture for one tool. Editing gives way to panning and zoom selection, measuring gives
// way to panning, and panning gives way to centring.
void graphicsViewMapa::mousePressEvent(QMouseEvent* evento)
{
    QGraphicsView::mousePressEvent(evento);
    if (!mapa)
        return;
    const bool esquerdo = evento->button() == Qt::LeftButton;
    // Other buttons go on only while zoom selection is checked, and even then they can do no more
    // than record the start of a pan.
    if (!esquerdo && !ligada(mapa->actZoomSelecao))
        return;
    const QPoint posicao = evento->pos();
    if (ligada(mapa->actEditar) && !ligada(mapa->actDragDrop) && !ligada(mapa->actZoomSelecao)) {
        QGraphicsItem* item = itemEm(posicao);
        if (!item)
            return;
        switch (item->type()) {
        case TIPO_PONTO_ROTA:
            // A route vertex sets both pointers, since mouseMoveEvent checks itemMovido first and
            // then moves the vertex through pontoSelecionado.
            pontoSelecionado = static_cast<graphicsPontoLinhas*>(item);
            itemMovido = item;
            ultimaPosicao = posicao;
            break;
        case TIPO_PONTO_REFERENCIA:
            // Only the reference point being edited can be dragged; a press on another one is just
            // logged. ZPT areas follow the same rule below.
            if (item == mapa->desenhoPontoReferencia) {
                SLOG("graphicsViewMapa::mousePressEvent", SDebug::ENTRADA, " %s\n", "clicou no ponto de ref. editado");
                itemMovido = item;
                ultimaPosicao = posicao;
            } else {
                SLOG("graphicsViewMapa::mousePressEvent", SDebug::ENTRADA, " %s\n", "clicou em outro ponto de ref.");
            }
            break;
        case TIPO_AREA_ZPT:
            if (item == mapa->desenhoAreaZpt) {
                SLOG("graphicsViewMapa::mousePressEvent", SDebug::ENTRADA, " %s\n", "clicou na área ZPT");
                itemMovido = item;
                ultimaPosicao = posicao;
            } else {
                SLOG("graphicsViewMapa::mousePressEvent", SDebug::ENTRADA, " %s\n", "clicou em outra área ZPT");
            }
            break;
        default:
            SLOG("graphicsViewMapa::mousePressEvent", SDebug::ENTRADA, " item->type()=%d\n", item->type());
            pontoSelecionado = nullptr;
            itemMovido = nullptr;
            break;
        }
    } else if (ligada(mapa->actDistancia) && !ligada(mapa->actDragDrop)) {
        // A press outside the image takes no coordinate on release, so it adds no vertex:
        // vertices and measured points stay in step.
        if (!esquerdo || !dentroDaImagem(pixelImagem(posicao)))
            return;
        // The vertex stays hidden until distancia shows it with its line, so a lone first point is
        // not visible.
        auto* v = new graphicsPontoLinhas(cena, this, QString(), 0, 0, 0, true, 1);
        v->setPos(pixelImagem(posicao));
        v->hide();
        // The vertex is recorded three ways: for the final deletion, for pairing with its
        // neighbour, and as pending until the release.
        m_itensDistancia << v;
        lstPontosDistancia << v;
        m_verticePendente = v;
    } else if (ligada(mapa->actDragDrop) && !ligada(mapa->actCentralizar)) {
        inicioArraste = posicao;
    } else if (esquerdo && ligada(mapa->actZoomSelecao)) {
        inicioSelecao = posicao;
        auto* drag = new QDrag(this);
        auto* dados = new QMimeData;
        // A QDrag does not start without mime data. The drag handlers never read this text; they
        // work from inicioSelecao and the pointer position.
        dados->setText(QStringLiteral("application/x-dnditemdata"));
        drag->setMimeData(dados);
        // The drag runs a loop of its own: through the seam, so that it counts as an open prompt
        // (a logout inside it does not delete this view under it).
        InterfaceUsuario::arrastar(drag, Qt::CopyAction);
    }
}

void graphicsViewMapa::mouseMoveEvent(QMouseEvent* evento)
{
    // itemMovido is set by a press and cleared by the release, so plain pointer movement ends
    // here.
    if (!mapa || !ligada(mapa->actEditar) || ligada(mapa->actDragDrop) || !itemMovido)
        return;
    const QPoint pixel = pixelImagem(evento->pos());
    if (pixel.x() < 1 || pixel.y() < 1)
        return;
    QGraphicsView::mouseMoveEvent(evento);
    const QPoint posicao = evento->pos();
    sMapaServidor* s = mapa->servMapa;
    // The size and scale arguments have to match those in medir and mouseDoubleClickEvent, or one
    // pixel would give different coordinates depending on the tool.
    auto coordenada = [this](int x, int y, double* lat, double* lon) {
        mapa->pixelParaCoordenada(x, y, 600, 600, 89500, 114500, *lat, *lon);
    };
    if (itemMovido->type() == TIPO_PONTO_REFERENCIA || itemMovido->type() == TIPO_AREA_ZPT) {
        auto* ret = static_cast<QGraphicsRectItem*>(itemMovido);
        QRectF r = ret->rect();
        r.translate(posicao - ultimaPosicao);
        ret->setRect(r);
        // The shift is measured from the previous event. A press at x 100 followed by moves to 105
        // and 108 shifts by 5 and then 3, 8 in all; with a fixed start it would be 5 and then 8.
        ultimaPosicao = posicao;
        double lat1 = 0, lon1 = 0, lat2 = 0, lon2 = 0;
        // The first coordinate pair comes from the rectangle's top-left corner and the second from
        // its bottom-right, with fractions of a pixel cut off.
        coordenada(int(r.x()), int(r.y()), &lat1, &lon1);
        coordenada(int(r.x() + r.width()), int(r.y() + r.height()), &lat2, &lon2);
        if (itemMovido->type() == TIPO_PONTO_REFERENCIA) {
            auto* p = static_cast<graphicsImagemPontoReferencia*>(itemMovido);
            const dadosPontoReferencia& o = p->pontoReferencia;
            // The whole record is rebuilt with new corners and its other fields carried over. The
            // reference o points at the object being replaced, which works because the new one is
            // complete before the assignment.
            p->pontoReferencia = dadosPontoReferencia(o.getPoreoid(), o.getIdEmbarcado(), o.getNome(), o.getDescricao(),
                                                      lat1, lon1, lat2, lon2, o.getAcao(), o.getEmbarcado(),
                                                      o.getLogin(), o.getJaFoiEmbarcado());
        } else {
            auto* z = static_cast<graphicsImagemAreaZpt*>(itemMovido);
            const dadosAreaZpt& o = z->areaZpt;
            z->areaZpt = dadosAreaZpt(o.getId(), o.getNome(), o.getDescricao(), lat1, lon1, lat2, lon2, o.getLogin(),
                                      o.getDtAlteracao(), o.getRegra());
        }
    } else if (pontoSelecionado) {
        double lat = 0, lon = 0;
        coordenada(pixel.x(), pixel.y(), &lat, &lon);
        pontoSelecionado->latitude = lat;
        pontoSelecionado->longitude = lon;
        // An end vertex has just one neighbouring segment, so each side is tested. Both calls pass
        // vertices that are already linked, so segments are moved and not created.
        if (pontoSelecionado->linhaAnterior)
            ligarPontos(pontoSelecionado->linhaAnterior->pontoInicial, pontoSelecionado, s->longitude, s->latitude,
                        s->zoom);
        if (pontoSelecionado->linhaSeguinte)
            ligarPontos(pontoSelecionado, pontoSelecionado->linhaSeguinte->pontoFinal, s->longitude, s->latitude,
                        s->zoom);
    }
    scene()->update();
}

void graphicsViewMapa::medir(const QPoint& pixel)
{
    // The vertex now gets its coordinate, so the release handler must no longer treat it as one to
    // discard.
    m_verticePendente = nullptr;
    double lat = 0, lon = 0;
    mapa->pixelParaCoordenada(pixel.x(), pixel.y(), 600, 600, 89500, 114500, lat, lon);
    // Zero means that no start has been taken yet. The first point becomes the start and each
    // later one the end.
    if (latitudeInicial == 0) {
        latitudeInicial = lat;
        longitudeInicial = lon;
    } else {
        latitudeFinal = lat;
        longitudeFinal = lon;
    }
    // A single vertex has nothing to be joined to; its coordinate waits as the start of the first
    // segment.
    if (lstPontosDistancia.size() < 2)
        return;
    graphicsPontoLinhas* a = lstPontosDistancia.at(lstPontosDistancia.size() - 2);
    graphicsPontoLinhas* b = lstPontosDistancia.last();
    linhaDistanciaAtual = new graphicsLinhaDistancia(cena, this, a, b);
    m_itensDistancia << linhaDistanciaAtual;
    a->linhaSeguinte = linhaDistanciaAtual;
    b->linhaAnterior = linhaDistanciaAtual;
    a->setBrush(QBrush(Qt::darkGreen, Qt::SolidPattern));
    b->setBrush(QBrush(Qt::darkGreen, Qt::SolidPattern));
    // Needs the line and both coordinate pairs set above, and adds the segment to the total.
    // Segments of 300 m and 500 m leave the total at 800 m.
    distancia();
    lstLinhasDistancia << linhaDistanciaAtual;
    // The end becomes the next start, so clicks at A, B and C measure A-B and then B-C.
    latitudeInicial = latitudeFinal;
    longitudeInicial = longitudeFinal;
}

// Finishes what the press began, for a left release inside the image. Centring is tested first,
// then measuring, editing and panning, so just one tool acts on a release.
void graphicsViewMapa::mouseReleaseEvent(QMouseEvent* evento)
{
    if (mapa) {
        const QPoint pixel = pixelImagem(evento->pos());
        const bool medindo = ligada(mapa->actDistancia) && !ligada(mapa->actDragDrop);
        if (evento->button() == Qt::LeftButton && dentroDaImagem(pixel)) {
            if (ligada(mapa->actCentralizar)) {
                mapa->centralizarPixel(pixel.x(), pixel.y());
            } else if (medindo) {
                medir(pixel);
            } else if (ligada(mapa->actEditar) && !ligada(mapa->actDragDrop)) {
                // Route points come from the map's own command and from double clicks.
                if (ligada(mapa->actDesenharArea))
                    mapa->insPontoArea(pixel);
                else if (ligada(mapa->actDesenharRota))
                    SLOG("graphicsViewMapa::mouseReleaseEvent", SDebug::ENTRADA, " %s\n", "rota");
                else if (ligada(mapa->actDesenharPontoReferencia))
                    mapa->setPontoReferencia(pixel);
                else if (ligada(mapa->actDesenharAreaZpt))
                    mapa->setAreaZpt(pixel);
            } else if (ligada(mapa->actDragDrop)) {
                // A click that did not move is not a pan, so the centre stays and no image is
                // requested.
                if (evento->pos() == inicioArraste)
                    return;
                sMapaServidor* s = mapa->servMapa;
                // Start minus end, so the map follows the hand: dragging left gives a positive dx
                // and moves the centre east.
                const double dx = inicioArraste.x() - evento->pos().x();
                const double dy = inicioArraste.y() - evento->pos().y();
                // With zoom 89500, a drag of 60 pixels to the left adds 1 * 60 / 600 = 0.1 to the
                // longitude. Latitude is subtracted because pixel rows grow downward. Both must
                // change before the new image is requested.
                s->longitude = double(s->zoom) / 89500.0 * (dx / 600.0) + s->longitude;
                s->latitude = s->latitude - double(s->zoom) / 114500.0 * (dy / 600.0);
                mapa->getMapaImagem();
            }
        } else if (medindo && m_verticePendente && lstPontosDistancia.last() == m_verticePendente) {
            // Released outside the image: the press's vertex takes no coordinate; drop it.
            lstPontosDistancia.removeLast();
            // The vertex has to leave both lists before it is deleted, or a later clearing would
            // touch a destroyed item.
            m_itensDistancia.removeOne(m_verticePendente);
            delete m_verticePendente;
            m_verticePendente = nullptr;
        }
    }
    QGraphicsView::mouseReleaseEvent(evento);
    // Ends the edit drag: without itemMovido, further moves are ignored until the next press.
    pontoSelecionado = nullptr;
    itemMovido = nullptr;
}

// Inserts a vertex into a route where one of its segments is double-clicked, while route drawing
// is on in edit mode.
void graphicsViewMapa::mouseDoubleClickEvent(QMouseEvent* evento)
{
    SLOG("graphicsViewMapa::mouseDoubleClickEvent", SDebug::ENTRADA, " %s\n", "mouseDoubleClickEvent()");
    if (evento->button() != Qt::LeftButton) {
        evento->accept();
        return;
    }
    if (!mapa || !ligada(mapa->actEditar) || !ligada(mapa->actDesenharRota))
        return;
    QGraphicsItem* item = itemEm(evento->pos());
    if (!item) {
        evento->ignore();
        return;
    }
    if (item->type() != TIPO_LINHA_PONTOS)
        return;
    auto* segmento = static_cast<graphicsLinhaPontos*>(item);
    const QPoint pixel = pixelImagem(evento->pos());
    sMapaServidor* s = mapa->servMapa;
    double lat = 0, lon = 0;
    mapa->pixelParaCoordenada(pixel.x(), pixel.y(), 600, 600, 89500, 114500, lat, lon);
    // Has to be read before the first ligarPontos call, which aims this same segment at the new
    // vertex and so overwrites pontoFinal.
    graphicsPontoLinhas* fim = segmento->pontoFinal;
    graphicsPontoLinhas* v = criarPontoLinhas(QString(), 0, lon, lat, s->longitude, s->latitude, s->zoom, true);
    // In a chain A-B this shortens the existing segment to A-v; the next call creates v-B and
    // makes it B's previous segment.
    ligarPontos(segmento->pontoInicial, v, s->longitude, s->latitude, s->zoom);
    ligarPontos(v, fim, s->longitude, s->latitude, s->zoom);
    scene()->advance();
}

QGraphicsItem* graphicsViewMapa::itemEm(const QPoint& posicaoView) const
{
    // As itemAt: the items whose shape meets the pixel, topmost first; the layer stands for the
    // icon it paints there, if any.
    for (QGraphicsItem* item : items(posicaoView)) {
        if (item->type() != TIPO_CAMADA_VEICULOS)
            return item;
        // The layer is tested with a rectangle of one scene unit. If it has no icon there the loop
        // goes on, so items beneath the layer can still be found.
        if (graphicsImagemVeiculo* icone =
                static_cast<camadaVeiculos*>(item)->iconeEm(QRectF(mapToScene(posicaoView), QSizeF(1, 1))))
            return icone;
    }
    return nullptr;
}

void graphicsViewMapa::paintEvent(QPaintEvent* evento)
{
    QElapsedTimer t;
    t.start();
    // Only the base class painting lies between start and reading, so that alone is what
    // ultimaPinturaNs holds.
    QGraphicsView::paintEvent(evento);
    ultimaPinturaNs = t.nsecsElapsed();
}

void graphicsViewMapa::wheelEvent(QWheelEvent* evento)
{
    SLOG("graphicsViewMapa::wheelEvent", SDebug::ENTRADA, " %s\n", "wheelEvent()");
    const QPoint d = evento->angleDelta();
    // A mostly horizontal scroll does not zoom.
    if (!mapa || qAbs(d.x()) > qAbs(d.y()))
        return;
    // Only the sign of the movement counts: a large delta zooms by one call, the same as a small
    // one.
    if (d.y() > 0)
        mapa->zoomIn(false);
    else
        mapa->zoomOut(false);
    const QPoint pixel = pixelImagem(evento->position().toPoint());
    // With the pointer beyond the image edge the zoom still happens, but without centring on that
    // pixel.
    if (dentroDaImagem(pixel))
        mapa->centralizarPixel(pixel.x(), pixel.y());
}

template <class M>
void graphicsViewMapa::abrirMenu(QPointer<M>& guardado, M* novo, const QPoint& posicaoGlobal)
{
    // At most one menu of each kind is kept. The previous one is deleted before its pointer is
    // replaced, since otherwise the destructor could no longer reach it.
    delete guardado.data();
    // Stored before the menu opens, so the view already holds it while it is on screen.
    guardado = novo;
    InterfaceUsuario::abrirMenu(novo, posicaoGlobal);
}

void graphicsViewMapa::excluirPontoRota(graphicsPontoLinhas* v)
{
    SLOG("graphicsViewMapa::contextMenuEvent", SDebug::ENTRADA, " %s\n", "excluir ponto");
    // Only a middle vertex goes: its neighbours are joined by its first segment.
    if (v->linhaAnterior && v->linhaSeguinte) {
        graphicsLinhaPontos* anterior = v->linhaAnterior;
        graphicsLinhaPontos* seguinte = v->linhaSeguinte;
        graphicsPontoLinhas* proximo = seguinte->pontoFinal;
        // For A-v-C, the A-v segment is stretched to end at C and becomes C's previous segment;
        // then v-C and v itself are deleted. The neighbour has to be read from v-C before that.
        anterior->pontoFinal = proximo;
        if (proximo)
            proximo->linhaAnterior = anterior;
        delete seguinte;
        v->linhaSeguinte = nullptr;
        // The map's last route point must not keep pointing at a deleted vertex, so it moves on to
        // the next one.
        if (mapa && mapa->ultimoPontoRota == v)
            mapa->ultimoPontoRota = proximo;
        if (pontoSelecionado == v)
            pontoSelecionado = nullptr;
        delete v;
        // The deleted vertex may be the item a press had picked up, so a following move must not
        // use it.
        itemMovido = nullptr;
        if (auto* c = qobject_cast<graphicsSceneMapa*>(scene()))
            c->reajustar();
        scene()->advance();
    } else {
        SLOG("graphicsViewMapa::contextMenuEvent", SDebug::ENTRADA, " %s\n", "ponto da extremidade!");
    }
    SLOG("graphicsViewMapa::contextMenuEvent", SDebug::ENTRADA, " %s\n", "excluiu blz");
}

void graphicsViewMapa::contextMenuEvent(QContextMenuEvent* evento)
{
    SLOG("graphicsViewMapa::contextMenuEvent", SDebug::ENTRADA, " %s\n", "contextMenuEvent()");
    // A disabled map opens no menus and deletes no route vertices.
    if (!mapa || !mapa->isEnabled())
        return;
    const QPoint posicao = evento->pos();
    QGraphicsItem* item = itemEm(posicao);
    if (!item) {
        SLOG("graphicsViewMapa::contextMenuEvent", SDebug::ENTRADA, " %s\n", "mnmapa");
        // The image pixel: the point clicked, also when the view is scrolled.
        const QPoint pixel = pixelImagem(posicao);
        abrirMenu(menuMapa, new sMenuMapa(tr("Menu do mapa"), mapa, pixel.x(), pixel.y()),
                                   evento->globalPos());
        evento->accept();
        return;
    }
    switch (item->type()) {
    case TIPO_PONTO_REFERENCIA:
        SLOG("graphicsViewMapa::contextMenuEvent", SDebug::ENTRADA, " %s\n", "PontoReferencia");
        abrirMenu(
            menuPontoReferencia,
            new sMenuPontoReferencia(tr("Menu do ponto de referência"), static_cast<graphicsImagemPontoReferencia*>(item)),
            evento->globalPos());
        evento->accept();
        break;
    case TIPO_AREA:
        SLOG("graphicsViewMapa::contextMenuEvent", SDebug::ENTRADA, " %s\n", "Area");
        abrirMenu(menuArea, new sMenuArea(tr("Menu da área"), static_cast<graphicsImagemArea*>(item)),
                                   evento->globalPos());
        evento->accept();
        break;
    case TIPO_AREA_ZPT:
        SLOG("graphicsViewMapa::contextMenuEvent", SDebug::ENTRADA, " %s\n", "Area_ZPT");
        abrirMenu(
            menuAreaZpt, new sMenuAreaZpt(tr("Menu da área ZPT"), static_cast<graphicsImagemAreaZpt*>(item)),
            evento->globalPos());
        evento->accept();
        break;
    case TIPO_PONTO_ROTA:
        SLOG("graphicsViewMapa::contextMenuEvent", SDebug::ENTRADA, " %s\n", "rota");
        // There is no menu for a route vertex: the click itself removes it, and only while a route
        // is being edited.
        if (ligada(mapa->actEditar) && ligada(mapa->actDesenharRota))
            excluirPontoRota(static_cast<graphicsPontoLinhas*>(item));
        break;
    default: break;
    }
}

// Both corners are view pixels, so callers add the scroll offset themselves. QRect counts both
// edges: from x 100 to 150 the width is 51, and from 150 back to 100 it is -49.
QRect graphicsViewMapa::retanguloSelecao(const QPoint& posicao) const
{
    // Qt's two-point rectangle, not normalised: a selection dragged leftward has a negative width.
    return QRect(inicioSelecao, posicao);
}

void graphicsViewMapa::dragEnterEvent(QDragEnterEvent* evento)
{
    // Qt sends the move and drop events only after the enter event has been accepted, so refusing
    // here would stop the zoom selection.
    if (evento->mimeData())
        evento->acceptProposedAction();
    else
        evento->ignore();
}

void graphicsViewMapa::dragMoveEvent(QDragMoveEvent* evento)
{
    if (!mapa)
        return;
    const QRect r = retanguloSelecao(evento->pos());
    // The image pixel of the view's origin is just the scroll offset, which moves the rectangle
    // from view to image pixels.
    const QPoint deslocamento = pixelImagem(QPoint(0, 0));
    mapa->setRectZoomSelecao(r.x() + deslocamento.x(), r.y() + deslocamento.y(), r.width(), r.height());
    evento->acceptProposedAction();
}

void graphicsViewMapa::dropEvent(QDropEvent* evento)
{
    if (!mapa)
        return;
    const QPoint h = pixelImagem(QPoint(0, 0));
    const QPoint fim = evento->pos();
    // Middle of the selection in image pixels: a start at 100 and a drop at 300 with a scroll of
    // 20 give (120 + 320) / 2 = 220. It is the same whichever way the drag went.
    const int cx = (inicioSelecao.x() + h.x() + fim.x() + h.x()) / 2;
    const int cy = (inicioSelecao.y() + h.y() + fim.y() + h.y()) / 2;
    const QRect r = retanguloSelecao(fim);
    mapa->setRectZoomSelecao(r.x() + h.x(), r.y() + h.y(), r.width(), r.height());
    // The width keeps its sign, so a leftward selection passes a negative value here.
    mapa->calcularZoomSelecao(cx, cy, r.width());
    evento->acceptProposedAction();
}
