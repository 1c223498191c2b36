// sMapa: saved reference points, ZPT areas, polygon areas and routes shown on the map, taken off
// again, or handed to the editors.
#include "smapa.h"

#include "cliconf.h"
#include "dadospontoreferencia.h"
#include "graphicsimagemarea.h"
#include "graphicsimagemareazpt.h"
#include "graphicsimagempontoreferencia.h"
#include "graphicsscenemapa.h"
#include "graphicsviewmapa.h"
#include "sdebug.h"
#include "smapaservidor.h"

#include "frmcadarea.h"
#include "frmcadrota.h"

#include <QAction>

namespace {

// The zoom a shown object is seen at (the level "Cidade").
constexpr quint64 kZoomObjeto = 9765;

// Reference points and ZPT areas are twins: a rectangle between the two corners of a cached
// record. What differs between them is here.
struct gemeoPonto
{
    using Item = graphicsImagemPontoReferencia;
    using Registro = dadosPontoReferencia;
    static constexpr const char* kExibir = "exibirPontoReferencia";
    static constexpr const char* kRemover = "removerPontoReferencia";
    static constexpr const char* kEditar = "editar_ponto_referencia()";
    static constexpr uint32_t kAuditoria = 102;
    static QList<Item*>& lista(sMapa* m) { return m->lstPontosReferencia; }
    static QAction* camada(sMapa* m) { return m->actVisPontosReferencia; }
    static Registro ler(cliConf* c, uint32_t id) { return c->getPontoReferencia(id); }
    // Returns a reference, because the templates below both read the record and assign a new one
    // through it.
    static Registro& registro(Item* i) { return i->pontoReferencia; }
    static uint32_t id(const Registro& r) { return r.getPoreoid(); }
    // Starts a drawing and hands back the item the map then holds, which may be null;
    // editarRetangulo() checks for that.
    static Item* iniciar(sMapa* m)
    {
        m->iniciaPontoReferencia();
        return m->desenhoPontoReferencia;
    }
    static void salvar(sMapa* m) { m->salvar_ponto_referencia(); }
    static void atualizarLista(sMapa* m) { emit m->getPontosReferencia(m); }
};

struct gemeoAreaZpt
{
    using Item = graphicsImagemAreaZpt;
    using Registro = dadosAreaZpt;
    static constexpr const char* kExibir = "exibirAreaZpt";
    static constexpr const char* kRemover = "removerAreaZpt";
    static constexpr const char* kEditar = "editarAreaZpt()";
    static constexpr uint32_t kAuditoria = 103;
    static QList<Item*>& lista(sMapa* m) { return m->lstAreasZpt; }
    static QAction* camada(sMapa* m) { return m->actVisAreasZpt; }
    static Registro ler(cliConf* c, uint32_t id) { return c->getAreaZpt(id); }
    static Registro& registro(Item* i) { return i->areaZpt; }
    static uint32_t id(const Registro& r) { return r.getId(); }
    static Item* iniciar(sMapa* m)
    {
        m->iniciaAreaZpt();
        return m->desenhoAreaZpt;
    }
    static void salvar(sMapa* m) { m->salvar_area_zpt(); }
    static void atualizarLista(sMapa* m) { emit m->getAreasZpt(m); }
};

// Compares the id inside each item's record, so an item can be found only once its record has been
// assigned. Returns null when the object is not on the map.
template <class G>
typename G::Item* itemDe(sMapa* m, uint32_t id)
{
    for (typename G::Item* i : G::lista(m))
        if (G::id(G::registro(i)) == id)
            return i;
    return nullptr;
}

// Draws each cached record as one item, then moves the map once, after the loop, to the last
// record found. Ids that are absent from the cache are logged and skipped without stopping the
// others.
template <class G>
void exibirRetangulos(sMapa* m, const QList<uint32_t>& ids)
{
    SLOG_EM(G::kExibir, SDebug::ENTRADA, " %s\n", G::kExibir);
    sMapaServidor* s = m->servMapa;
    bool centrar = false;
    typename G::Registro ultimo;
    for (uint32_t id : ids) {
        const typename G::Registro r = G::ler(m->conf, id);
        // A record the cache does not hold reads with id 0: nothing to draw at (0, 0).
        if (G::id(r) == 0) {
            SLOG_EM(G::kExibir, SDebug::ERRO, " %s %u\n", "ausente do cache:", id);
            continue;
        }
        // An object already on the map keeps its item, so showing it again, or repeating an id in
        // the list, never makes a second rectangle.
        typename G::Item* item = itemDe<G>(m, G::id(r));
        if (!item) {
            item = new typename G::Item(m->visao->scene(), m->visao);
            G::lista(m).append(item);
        }
        // Must come before the next lookup, which searches by this record. It also refreshes an
        // item already shown with what the cache holds now.
        G::registro(item) = r;
        // Qt warns when an item is added to the scene it is already in, so only an item from
        // elsewhere is added.
        if (item->scene() != m->visao->scene())
            m->visao->scene()->addItem(item);
        // With the layer switched off the item is still created and listed, only hidden.
        item->setVisible(G::camada(m)->isChecked());
        item->ajustarPosicao(s->longitude, s->latitude, s->zoom);
        ultimo = r;
        centrar = true;
    }
    // With ids 3, 9 and 4, where 4 is absent from the cache, the map goes to the first corner of
    // 9. If none was found, the position and zoom stay as they were.
    if (centrar) {
        s->longitude = ultimo.getLongitude1();
        s->latitude = ultimo.getLatitude1();
        s->zoom = kZoomObjeto;
        m->getMapaImagem();
    }
    m->cena->advance();
}

template <class G>
void removerRetangulos(sMapa* m, const QList<uint32_t>& ids)
{
    SLOG_EM(G::kRemover, SDebug::ENTRADA, " %s\n", G::kRemover);
    for (uint32_t id : ids) {
        // Ids that are not on the map are passed over. The item leaves the list before it is
        // deleted, so the list never keeps a dangling pointer, and the destructor of a graphics
        // item takes it off its scene.
        if (typename G::Item* item = itemDe<G>(m, id)) {
            G::lista(m).removeOne(item);
            delete item;
        }
    }
    // Recorded even when nothing was shown.
    emit m->enviarRastreabilidade(m, G::kAuditoria, QStringLiteral("REMOVER DO MAPA"));
    m->cena->advance();
}

// Editing reuses the drawing path: a fresh drawing receives the stored record and goes through the
// same save as a new one. The record must be in place before that call, because the save copies it
// and takes its non-zero id as the sign of an existing object.
template <class G>
void editarRetangulo(sMapa* m, const typename G::Registro& r)
{
    SLOG_EM(G::kEditar, SDebug::ENTRADA, " %s\n", G::kEditar);
    if (typename G::Item* desenho = G::iniciar(m)) {
        G::registro(desenho) = r;
        G::salvar(m);
    }
    // Whatever the operator chose, the list is asked again.
    G::atualizarLista(m);
}

} // namespace

void sMapa::exibirPontoReferencia(QList<uint32_t> poreoids)
{
    exibirRetangulos<gemeoPonto>(this, poreoids);
}

void sMapa::removerPontoReferencia(QList<uint32_t> poreoids)
{
    removerRetangulos<gemeoPonto>(this, poreoids);
}

void sMapa::editar_ponto_referencia(dadosPontoReferencia& pore)
{
    editarRetangulo<gemeoPonto>(this, pore);
}

void sMapa::exibirAreaZpt(QList<uint32_t> arezptoids)
{
    exibirRetangulos<gemeoAreaZpt>(this, arezptoids);
}

void sMapa::removerAreaZpt(QList<uint32_t> arezptoids)
{
    removerRetangulos<gemeoAreaZpt>(this, arezptoids);
}

void sMapa::editarAreaZpt(dadosAreaZpt& areaZpt)
{
    editarRetangulo<gemeoAreaZpt>(this, areaZpt);
}

// The list windows ask for area vertices and route points on the map's behalf; without its
// window, the map asks for itself.
QObject* sMapa::solicitanteAreas()
{
    // The reply handler calls this function again and compares the result with the ticket's
    // requester. A reply is therefore accepted only while the same object is still the one
    // returned here.
    if (janCadArea)
        return janCadArea;
    return this;
}

QObject* sMapa::solicitanteRotas()
{
    if (janCadRota)
        return janCadRota;
    return this;
}

// Only sends one request per area; the drawing happens in getPontosAreaOk() as each reply comes.
// For ids 4, 7 and 9 the last id noted is 9, and its reply is the one that moves the map.
void sMapa::exibirArea(QList<uint32_t> areoids)
{
    SLOG("sMapa::exibirArea", SDebug::ENTRADA, " %s\n", "exibirArea()");
    qtdAreasSolicitadas = areoids.size();
    qtdAreasRecebidas = 0;
    for (uint32_t id : qAsConst(areoids)) {
        emit getPontosArea(solicitanteAreas(), id);
        ultimoAreoidSolicitado = id;
    }
}

void sMapa::getPontosAreaOk(uint16_t ticket, uint32_t areoid, QList<double> lstlatitudes,
                            QList<double> lstlongitudes)
{
    SLOG("sMapa::getPontosAreaOk", SDebug::ENTRADA, " %s\n", "getPontosAreaOk()");
    ++qtdAreasRecebidas;
    const stComando c = conf->getComando(ticket);
    // Replies to requests made by others, or whose requester no longer exists, are not drawn.
    if (!c.solicitante || c.solicitante.data() != solicitanteAreas())
        return;
    SLOG("sMapa::getPontosAreaOk", SDebug::ENTRADA, " %s\n", "continuando");
    const QStringList linha = conf->getArea(areoid);
    graphicsImagemArea* item = nullptr;
    for (graphicsImagemArea* a : qAsConst(lstAreas))
        if (a->areoid == areoid) {
            item = a;
            break;
        }
    if (item) {
        // A repeated reply replaces the vertices; without the clearing they would be appended to
        // the old ones.
        item->poligono.clear();
        item->lstPontos.clear();
    } else {
        item = new graphicsImagemArea(visao->scene(), visao);
        item->areoid = areoid;
        // value() gives an empty name when the cache has no such row, where at() would read out of
        // range.
        item->nome = linha.value(1);
        lstAreas.append(item);
    }
    sMapaServidor* s = servMapa;
    // The shorter list sets the count, so five latitudes with four longitudes give four vertices
    // and no read past the end.
    const int n = std::min(lstlatitudes.size(), lstlongitudes.size());
    for (int j = 0; j < n; ++j)
        item->lstPontos.append(ponto(lstlongitudes.at(j), lstlatitudes.at(j)));
    if (item->scene() != visao->scene())
        visao->scene()->addItem(item);
    item->setVisible(actVisAreas->isChecked());
    // The polygon in pixels, from the vertices (hidden when one has no pixel).
    item->ajustarPosicao(s->longitude, s->latitude, s->zoom);
    // Only the last area asked moves the map.
    if (areoid == ultimoAreoidSolicitado && n > 0) {
        // n above 0 means both lists have a first element, which first() requires.
        s->longitude = lstlongitudes.first();
        s->latitude = lstlatitudes.first();
        s->zoom = kZoomObjeto;
        getMapaImagem();
    }
    cena->advance();
}

void sMapa::removerArea(QList<uint32_t> areoids)
{
    SLOG("sMapa::removerArea", SDebug::ENTRADA, " %s\n", "removerArea()");
    for (uint32_t id : qAsConst(areoids)) {
        for (graphicsImagemArea* a : qAsConst(lstAreas))
            if (a->areoid == id) {
                // The removal changes the list being walked, so the break has to follow at once.
                // The pointer was copied into a, so it is still good for the delete.
                lstAreas.removeOne(a);
                delete a;
                break;
            }
    }
    cena->advance();
}

void sMapa::editarArea(uint32_t areoid)
{
    Q_UNUSED(areoid);
    // Polygon areas are not edited on the map.
    SLOG("sMapa::editarArea", SDebug::ENTRADA, " %s\n", "editarArea()");
}

// Puts the route points held in the cache on the map, either only to be seen or as a drawing to be
// edited. In the second case the route tool is switched on and the route's id, name and radius are
// kept for salvarRota().
void sMapa::getPontosRotaOk(uint16_t ticket, uint32_t rotoid)
{
    SLOG("sMapa::getPontosRotaOk", SDebug::ENTRADA, " %s\n", "getPontosRotaOk()");
    const stComando c = conf->getComando(ticket);
    if (!c.solicitante || c.solicitante.data() != solicitanteRotas())
        return;
    SLOG("sMapa::getPontosRotaOk", SDebug::ENTRADA, " %s\n", "continuando");
    // The edit flag is the second value kept with a route-points request.
    const QVariantList parametros = c.parametros.toList();
    // The size is checked before the edit flag is read, since at(1) needs two elements.
    if (c.codigo != 27 || parametros.size() < 2) {
        SLOG("sMapa::getPontosRotaOk", SDebug::ENTRADA, " erro nos parametros %d\n", int(parametros.size()));
        return;
    }
    const bool editar = parametros.at(1).toBool();
    show();
    if (editar) {
        // Checking the route tool starts it; what it drew goes below.
        actDesenharRota->setChecked(true);
        actDesenharArea->setChecked(false);
        actDesenharPontoReferencia->setChecked(false);
        actEditar->setChecked(true);
        actCentralizar->setChecked(false);
        actDistancia->setChecked(false);
        actDragDrop->setChecked(false);
        // salvar() returns at once while this is false, so an edited route could not be saved
        // without it.
        visao->desenhoAtivo = true;
        modoEdicao = true;
    }
    // The points already on the map go first, otherwise the loaded ones would be mixed with them.
    removerPontosRota();
    iniciaRota();
    if (editar) {
        // Assigned after the old points are removed and the route is started, so neither step can
        // overwrite it. A non-zero value makes salvarRota() update this route.
        rotoidEdicao = rotoid;
        const QStringList rota = conf->getRota(rotoid);
        if (rota.size() > 4) {
            rotnomeEdicao = rota.at(1);
            rotraioEdicao = rota.at(2).toUInt();
        }
    }
    // The cache's order (highest index first); one advance at the end, not per point.
    const QList<QStringList> pontos = conf->getPontosRota();
    for (const QStringList& p : pontos) {
        // Columns 1 to 4 are read below, so a shorter row is skipped.
        if (p.size() < 5)
            continue;
        inserirPontoRota(p.at(1), p.at(2).toUInt(), p.at(3).toDouble(), p.at(4).toDouble(), true, false);
    }
    cena->advance();
    cena->reajustar();
    getMapaImagem();
    // A route that is only shown keeps no id, so salvarRota() would treat its points as a new
    // route.
    if (!editar)
        rotoidEdicao = 0;
}

void sMapa::removerRota()
{
    removerPontosRota();
}
