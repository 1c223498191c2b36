// sMapa: the drawing tools (route, polygon area, reference point, ZPT area) and the route chain.
#include "smapa.h"

#include "graphicsimagemarea.h"
#include "graphicsimagemareazpt.h"
#include "graphicsimagempontoreferencia.h"
#include "graphicslinhapontos.h"
#include "graphicspontolinhas.h"
#include "graphicsscenemapa.h"
#include "graphicsviewmapa.h"
#include "sdebug.h"
#include "smapaservidor.h"

#include <QAction>
#include <QPen>

#include <cmath>

namespace {

// A null action is skipped. When the state really changes, setChecked emits toggled, so slots
// still connected to it run inside this call.
void marcar(QAction* a, bool marcada)
{
    if (a)
        a->setChecked(marcada);
}

// Largest side of the growing ZPT square: past it the square stops growing (a view whose pixels
// all read the same coordinate never reaches any area).
constexpr int kLadoMaximoZpt = 100000;

} // namespace

// How each tool starts: the items it makes, then the check states, in order.
struct sMapa::inicioFerramenta
{
    const char* nome;
    // A route opened for editing leaves the map first.
    bool tiraRotaEmEdicao;
    // Steps run in table order, and a null entry is skipped, so a tool with a single step pads the
    // rest with nullptr.
    void (sMapa::*itens[3])();
    struct marca
    {
        // Pointer to member rather than an action, because the tables are constants shared by
        // every map; iniciarFerramenta resolves it on its own instance.
        QAction* sMapa::*acao;
        bool ligada;
    } marcas[8];
};

namespace {

using F = sMapa;

// The route flag can be false because the first step empties the chain whatever its id.
// insPontoRota must come last: iniciaRota empties the chain again and would delete the first
// vertex, which is placed at the centre of the view.
const sMapa::inicioFerramenta kRota = {
    "adicionarRota",
    false,
    {&F::removerPontosRota, &F::iniciaRota, &F::insPontoRota},
    {{&F::actDesenharRota, true}, {&F::actDesenharArea, false}, {&F::actDesenharPontoReferencia, false},
     {&F::actDesenharAreaZpt, false}, {&F::actEditar, true}, {&F::actCentralizar, false}, {&F::actDistancia, false},
     {&F::actDragDrop, false}}};
// With the flag set, only a route with a nonzero id is removed. A route still being drawn has id 0
// and stays on the map beside the new area, since iniciaArea does not touch the chain.
const sMapa::inicioFerramenta kArea = {
    "adicionarArea",
    true,
    {&F::iniciaArea, nullptr, nullptr},
    {{&F::actDesenharArea, true}, {&F::actDesenharRota, false}, {&F::actDesenharPontoReferencia, false},
     {&F::actDesenharAreaZpt, false}, {&F::actEditar, true}, {&F::actCentralizar, false}, {&F::actDistancia, false},
     {&F::actDragDrop, false}}};
const sMapa::inicioFerramenta kPontoReferencia = {
    "adicionarPontoReferencia",
    true,
    {&F::iniciaPontoReferencia, nullptr, nullptr},
    {{&F::actDesenharPontoReferencia, true}, {&F::actDesenharArea, false}, {&F::actDesenharRota, false},
     {&F::actDesenharAreaZpt, false}, {&F::actEditar, true}, {&F::actCentralizar, false}, {&F::actDistancia, false},
     {&F::actDragDrop, false}}};
const sMapa::inicioFerramenta kAreaZpt = {
    "adicionarAreaZpt",
    true,
    {&F::iniciaAreaZpt, nullptr, nullptr},
    {{&F::actDesenharAreaZpt, true}, {&F::actDesenharArea, false}, {&F::actDesenharRota, false},
     {&F::actDesenharPontoReferencia, false}, {&F::actEditar, true}, {&F::actCentralizar, false},
     {&F::actDistancia, false}, {&F::actDragDrop, false}}};

} // namespace

// Common start of the four tools; everything that differs between them comes from the table entry.
// It drops the previous edit, switches drawing on, makes the items and finally sets the check
// states.
void sMapa::iniciarFerramenta(const inicioFerramenta& f)
{
    SLOG_EM(f.nome, SDebug::ENTRADA, " %s\n", f.nome);
    // Must be tested before the ids are cleared below, or an edited route could no longer be told
    // from a new one and would stay on the map.
    if (f.tiraRotaEmEdicao && rotoidEdicao != 0)
        removerPontosRota();
    areoidEdicao = 0;
    rotraioEdicao = 0;
    rotoidEdicao = 0;
    rotnomeEdicao.clear();
    arenomeEdicao.clear();
    show();
    // Has to be set before the steps run: insPontoRota returns without adding a vertex while
    // drawing is off.
    visao->desenhoAtivo = true;
    modoEdicao = true;
    for (void (sMapa::*passo)() : f.itens)
        if (passo)
            (this->*passo)();
    // The marks come after the items, so a slot that reacts to a toggle finds the new item in
    // place and the edit ids already cleared.
    for (const inicioFerramenta::marca& m : f.marcas)
        marcar(this->*m.acao, m.ligada);
}

void sMapa::adicionarRota()
{
    iniciarFerramenta(kRota);
}

void sMapa::adicionarArea()
{
    iniciarFerramenta(kArea);
}

// With desenhar true the mouse tool starts. Otherwise the save step runs at once: a missing item
// is created, an item left while the tool is unchecked has its data reset, and a point being drawn
// with the tool checked keeps its data.
void sMapa::adicionarPontoReferencia(bool desenhar)
{
    if (desenhar) {
        iniciarFerramenta(kPontoReferencia);
        return;
    }
    // By hand: the editor on the drawn point, or empty, to type the coordinates in.
    SLOG("sMapa::adicionarPontoReferencia", SDebug::ENTRADA, " %s\n", "adicionarPontoReferencia()");
    if (!desenhoPontoReferencia)
        iniciaPontoReferencia();
    else if (!actDesenharPontoReferencia->isChecked())
        desenhoPontoReferencia->pontoReferencia = dadosPontoReferencia();
    salvar_ponto_referencia();
}

void sMapa::adicionarPontoReferencia()
{
    adicionarPontoReferencia(false);
}

// Same choice as for the reference point: the data of an existing item survives only while its
// tool is checked.
void sMapa::adicionarAreaZpt(bool desenhar)
{
    if (desenhar) {
        iniciarFerramenta(kAreaZpt);
        return;
    }
    SLOG("sMapa::adicionarAreaZpt", SDebug::ENTRADA, " %s\n", "adicionarAreaZpt()");
    if (!desenhoAreaZpt)
        iniciaAreaZpt();
    else if (!actDesenharAreaZpt->isChecked())
        desenhoAreaZpt->areaZpt = dadosAreaZpt();
    salvar_area_zpt();
}

void sMapa::adicionarAreaZpt()
{
    adicionarAreaZpt(false);
}

// Removes the three single-item drawings but not the route chain. Deleting a graphics item also
// takes it out of its scene, and deleting a null pointer does nothing. itemMovido is cleared
// because it could still point to one of the deleted items.
void sMapa::apagarDesenhos()
{
    delete desenhoArea;
    desenhoArea = nullptr;
    delete desenhoPontoReferencia;
    desenhoPontoReferencia = nullptr;
    delete desenhoAreaZpt;
    desenhoAreaZpt = nullptr;
    visao->itemMovido = nullptr;
}

void sMapa::iniciaRota()
{
    removerPontosRota();
    // The ZPT item stays.
    delete desenhoArea;
    desenhoArea = nullptr;
    delete desenhoPontoReferencia;
    desenhoPontoReferencia = nullptr;
    visao->itemMovido = nullptr;
    cena->advance();
}

void sMapa::iniciaArea()
{
    apagarDesenhos();
    desenhoArea = new graphicsImagemArea(visao->scene(), visao);
    desenhoArea->areoid = 0;
    desenhoArea->nome = tr("Nova área");
    desenhoArea->show();
    // The polygon enters the scene while still empty; insPontoArea gives it its vertices click by
    // click.
    visao->scene()->addItem(desenhoArea);
    cena->advance();
}

void sMapa::iniciaPontoReferencia()
{
    apagarDesenhos();
    desenhoPontoReferencia = new graphicsImagemPontoReferencia(visao->scene(), visao);
    visao->scene()->addItem(desenhoPontoReferencia);
    cena->advance();
}

void sMapa::iniciaAreaZpt()
{
    apagarDesenhos();
    // It enters the scene at the first click.
    desenhoAreaZpt = new graphicsImagemAreaZpt(visao->scene(), visao);
    desenhoAreaZpt->nome = tr("Nova área ZPT");
    cena->advance();
}

// Appends a vertex to the chain and moves the view's centre onto it. The vertex and its line are
// both placed with the old centre, so the centre may change only after ligarPontos. Note the
// order: this method takes latitude first, criarPontoLinhas longitude first.
void sMapa::inserirPontoRota(QString descricao, uint32_t raio, double latit, double longit, bool mostrarLinha,
                             bool mostrarJanela)
{
    sMapaServidor* s = servMapa;
    graphicsPontoLinhas* v =
        visao->criarPontoLinhas(descricao, raio, longit, latit, s->longitude, s->latitude, s->zoom, mostrarLinha);
    if (ultimoPontoRota)
        visao->ligarPontos(ultimoPontoRota, v, s->longitude, s->latitude, s->zoom);
    // The chain is held by its last vertex alone; earlier ones are reached through linhaAnterior
    // and its pontoInicial.
    ultimoPontoRota = v;
    // A point without a number stays hidden and leaves the view where it is.
    if (std::isfinite(latit) && std::isfinite(longit)) {
        s->longitude = longit;
        s->latitude = latit;
    }
    if (mostrarJanela) {
        show();
        setFocus();
        getMapaImagem();
    }
}

void sMapa::inserirPontoRota(QString descricao, uint32_t raio, double latit, double longit, bool mostrarLinha)
{
    inserirPontoRota(descricao, raio, latit, longit, mostrarLinha, false);
}

void sMapa::inserirPontoRota(QString descricao, uint32_t raio, double latit, double longit)
{
    inserirPontoRota(descricao, raio, latit, longit, true, false);
}

void sMapa::insPontoRota()
{
    if (!visao->desenhoAtivo)
        return;
    inserirPontoRota(QString(), 0, servMapa->latitude, servMapa->longitude, true, false);
    cena->advance();
}

// Deletes from the tail. For A-B-C it deletes line BC and C, then line AB and B, then A, which has
// no line before it. An empty chain only advances the scene, so repeated calls do no harm.
void sMapa::removerPontosRota()
{
    graphicsPontoLinhas* p = ultimoPontoRota;
    if (p) {
        // Either pointer may refer to a vertex about to be deleted.
        visao->pontoSelecionado = nullptr;
        visao->itemMovido = nullptr;
    }
    while (p) {
        // Read before the line is deleted, as the line is the only way back to the previous
        // vertex.
        graphicsPontoLinhas* anterior = p->linhaAnterior ? p->linhaAnterior->pontoInicial : nullptr;
        delete p->linhaAnterior;
        if (anterior)
            anterior->linhaSeguinte = nullptr;
        delete p;
        p = anterior;
    }
    ultimoPontoRota = nullptr;
    cena->advance();
}

// Keeps two parallel lists: pixels in poligono for painting and coordinates in lstPontos. Each
// click must add to both, or their indexes no longer match. ponto takes the longitude first,
// unlike pixelParaCoordenada.
void sMapa::insPontoArea(QPoint p)
{
    if (!desenhoArea)
        return;
    desenhoArea->poligono << p;
    double latitude = 0, longitude = 0;
    pixelParaCoordenada(p.x(), p.y(), 600, 600, 89500, 114500, latitude, longitude);
    desenhoArea->lstPontos << ponto(longitude, latitude);
    desenhoArea->setPolygon(desenhoArea->poligono);
    // Qt warns when an item is added to a scene it already belongs to, hence the test.
    if (desenhoArea->scene() != visao->scene())
        visao->scene()->addItem(desenhoArea);
    desenhoArea->show();
    cena->advance();
}

// An empty name marks the first click. A click at (100, 150) makes a 20 x 20 rectangle with its
// second corner at (120, 170) and sets a name, so the next click resizes: at (180, 200) it becomes
// 80 x 50, with the first corner unchanged.
void sMapa::setPontoReferencia(QPoint p)
{
    if (!desenhoPontoReferencia)
        return;
    const int x = p.x(), y = p.y();
    graphicsImagemPontoReferencia* item = desenhoPontoReferencia;
    const dadosPontoReferencia& o = item->pontoReferencia;
    double lat1 = 0, lon1 = 0, lat2 = 0, lon2 = 0;
    if (o.getNome().isEmpty()) {
        SLOG("sMapa::setPontoReferencia", SDebug::ENTRADA, " %s\n", "criando ponto ref imagem");
        pixelParaCoordenada(x, y, 600, 600, 89500, 114500, lat1, lon1);
        item->setRect(x, y, 20, 20);
        pixelParaCoordenada(x + 20, y + 20, 600, 600, 89500, 114500, lat2, lon2);
        item->pontoReferencia =
            dadosPontoReferencia(0, 1, tr("novo"), QString(), lat1, lon1, lat2, lon2, QString(), 1, QString(), 0);
    } else {
        SLOG("sMapa::setPontoReferencia", SDebug::ENTRADA, " %s\n", "movendo ponto ref imagem");
        const QRectF r = item->rect();
        item->setRect(r.left(), r.top(), std::abs(x - r.left()), std::abs(y - r.top()));
        pixelParaCoordenada(x, y, 600, 600, 89500, 114500, lat2, lon2);
        // o refers to the very object being assigned. This works because the new value is built
        // completely from the old fields before the assignment.
        item->pontoReferencia =
            dadosPontoReferencia(o.getPoreoid(), o.getIdEmbarcado(), o.getNome(), o.getDescricao(), o.getLatitude1(),
                                 o.getLongitude1(), lat2, lon2, o.getAcao(), o.getEmbarcado(), o.getLogin(),
                                 o.getJaFoiEmbarcado());
    }
    if (item->scene() != visao->scene())
        visao->scene()->addItem(item);
    item->show();
    cena->advance();
}

// Works like setPontoReferencia, except that the first click sizes the square by areaMinima. Later
// clicks move the second corner without applying that minimum.
void sMapa::setAreaZpt(QPoint p)
{
    if (!desenhoAreaZpt)
        return;
    const int x = p.x(), y = p.y();
    graphicsImagemAreaZpt* item = desenhoAreaZpt;
    const dadosAreaZpt& o = item->areaZpt;
    double lat2 = 0, lon2 = 0;
    if (o.getNome().isEmpty()) {
        SLOG("sMapa::setAreaZpt", SDebug::ENTRADA, " %s\n", "criando área ZPT");
        double lat1 = 0, lon1 = 0;
        pixelParaCoordenada(x, y, 600, 600, 89500, 114500, lat1, lon1);
        const QString nome = tr("novaArea");
        int lado = 40;
        // Grows the square one pixel at a time until its area reaches areaMinima: if 40 is too
        // small and 41 is enough, the side is 41. The negated comparison also ends the loop when
        // the area is not a number.
        for (;;) {
            pixelParaCoordenada(x + lado, y + lado, 600, 600, 89500, 114500, lat2, lon2);
            item->areaZpt = dadosAreaZpt(0, nome, QString(), lat1, lon1, lat2, lon2, QString(), QString(), false);
            if (!(double(areaMinima) > calcularAreaRetangulo(item->areaZpt)) || lado >= kLadoMaximoZpt)
                break;
            ++lado;
        }
        item->setRect(x, y, lado, lado);
    } else {
        SLOG("sMapa::setAreaZpt", SDebug::ENTRADA, " %s\n", "movendo área ZPT");
        const QRectF r = item->rect();
        item->setRect(r.left(), r.top(), std::abs(x - r.left()), std::abs(y - r.top()));
        pixelParaCoordenada(x, y, 600, 600, 89500, 114500, lat2, lon2);
        item->areaZpt = dadosAreaZpt(o.getId(), o.getNome(), o.getDescricao(), o.getLatitude1(), o.getLongitude1(),
                                     lat2, lon2, o.getLogin(), o.getDtAlteracao(), o.getRegra());
    }
    if (item->scene() != visao->scene())
        visao->scene()->addItem(item);
    item->show();
    cena->advance();
}

// Builds a new, unsaved route from coordinate pairs; with three latitudes and two longitudes, two
// vertices are made.
void sMapa::criarRotaPontos(QList<double> lstLatitudes, QList<double> lstLongitudes)
{
    SLOG("sMapa::criarRotaPontos", SDebug::ENTRADA, " %s\n", "criarRotaPontos()");
    show();
    marcar(actDesenharRota, true);
    marcar(actDesenharArea, false);
    marcar(actDesenharPontoReferencia, false);
    marcar(actEditar, true);
    marcar(actCentralizar, false);
    marcar(actDistancia, false);
    marcar(actDragDrop, false);
    visao->desenhoAtivo = true;
    modoEdicao = true;
    // Comes after the check states, so anything added to the chain while the actions were toggled
    // is gone before the import.
    removerPontosRota();
    iniciaRota();
    rotoidEdicao = 0;
    rotnomeEdicao = tr("Rota importada");
    rotraioEdicao = 100;
    // Lists of different lengths: the pairs that exist.
    const int n = std::min(lstLatitudes.size(), lstLongitudes.size());
    for (int i = 0; i < n; ++i) {
        inserirPontoRota(QString(), 100, lstLatitudes.at(i), lstLongitudes.at(i), true, false);
        cena->advance();
    }
    // Each insertion moved the centre, so the vertices were placed against different centres. The
    // image is requested once here, not per vertex, because the loop passes mostrarJanela as
    // false.
    cena->reajustar();
    getMapaImagem();
}

// Turns the report's chain into the route by handing over its last vertex; no point is copied.
// Without a report chain the route is left empty.
void sMapa::criarRotaComPontos()
{
    SLOG("sMapa::criarRotaComPontos", SDebug::ENTRADA, " %s\n", "criarRotaComPontos()");
    visao->desenhoAtivo = true;
    modoEdicao = true;
    marcar(actDesenharRota, true);
    marcar(actEditar, true);
    marcar(actCentralizar, false);
    marcar(actDistancia, false);
    // The old route must go before its tail pointer is overwritten, or its items could no longer
    // be reached from here.
    removerPontosRota();
    ultimoPontoRota = ultimoPontoRelatorio;
    // The chain may have only one holder; otherwise removing the route would leave the report
    // pointing to deleted vertices.
    ultimoPontoRelatorio = nullptr;
    const QPen caneta(QBrush(Qt::red, Qt::Dense4Pattern), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    for (graphicsPontoLinhas* p = ultimoPontoRota; p; p = p->linhaAnterior ? p->linhaAnterior->pontoInicial : nullptr) {
        p->setBrush(QBrush(Qt::red, Qt::SolidPattern));
        if (p->linhaAnterior)
            p->linhaAnterior->setPen(caneta);
    }
    cena->advance();
}
