/*
 * Applies the group commands directly to the list inside the roteiroRotograma it refers to, so
 * that object must exist for as long as requests are answered. responder looks up the group by
 * parameter 0 before it turns to the command, changes the record in place and replies under the
 * request's code and ticket. The static helpers decode requests and build record replies without
 * touching that list.
 */
#include "roteirogruposrotograma.h"

#include "cargateste.h"
#include "roteirorotograma.h"
#include "servidorteste.h"

namespace {

using P = protocoloTeste;

} // namespace

roteiroGruposRotograma::roteiroGruposRotograma(servidorTeste& servidor, roteiroRotograma& rotograma, QObject* parent)
    : roteiroPedidos(servidor, {378, 379, 396, 415}, parent), m_rotograma(rotograma)
{
}

QByteArray roteiroGruposRotograma::blocoGrupos(const QList<grupoRotograma>& grupos)
{
    QList<QList<QByteArray>> arrays;
    for (const grupoRotograma& g : grupos)
        arrays << QList<QByteArray>{roteiroRotograma::registroGrupo(g)};
    return cargaTeste::blocoDeArrays(arrays);
}

acoesEmbarcadas roteiroGruposRotograma::acoesDoPedido(const quadroTeste& q)
{
    acoesEmbarcadas a;
    a.velEntradaSeco = qint32(q.numero(1));
    a.velEntradaChuva = qint32(q.numero(2));
    a.tempoAtivar = qint32(q.numero(3));
    a.audioEntrar = qint32(q.numero(4));
    a.limiteVelocidadeEntrada = qint32(q.numero(5));
    a.velSaidaSeco = qint32(q.numero(6));
    a.velSaidaChuva = qint32(q.numero(7));
    a.audioSair = qint32(q.numero(8));
    a.limiteVelocidadeSaida = qint32(q.numero(9));
    a.restaurarConfPadrao = quint8(q.numero(10));
    return a;
}

// Returns with valida false and only idGrupo set when the list is missing or malformed, or when
// its length differs from the sum of the four counts.
roteiroGruposRotograma::associacao roteiroGruposRotograma::associacaoDoPedido(const quadroTeste& q)
{
    associacao a;
    a.idGrupo = quint32(q.numero(0));
    QList<QList<parametroTeste>> registros;
    const parametroTeste* lista = q.parametro(5);
    if (!lista || !P::lerArray(lista->valor, &registros))
        return a;
    QList<quint32> ids;
    // A record without parameters counts as id 0 instead of being dropped, which keeps the later
    // ids at their positions.
    for (const QList<parametroTeste>& r : registros)
        ids << (r.isEmpty() ? 0u : quint32(r.first().numero()));
    const int n[4] = {int(q.numero(1)), int(q.numero(2)), int(q.numero(3)), int(q.numero(4))};
    if (n[0] + n[1] + n[2] + n[3] != ids.size())
        return a;
    // The ids come in one list, cut at the running sums of the counts. Counts 1, 0, 2, 1 over ids
    // 5, 8, 9, 7 give point 5, no ZPT, polygons 8 and 9, and circular area 7.
    a.pontos = ids.mid(0, n[0]);
    a.zpts = ids.mid(n[0], n[1]);
    a.poligonos = ids.mid(n[0] + n[1], n[2]);
    a.circulares = ids.mid(n[0] + n[1] + n[2], n[3]);
    a.valida = true;
    return a;
}

// The pointer refers into the list itself, so it must not be used after a group is added or
// removed.
grupoRotograma* roteiroGruposRotograma::grupo(quint32 id)
{
    for (grupoRotograma& g : m_rotograma.grupos)
        if (g.id == id)
            return &g;
    return nullptr;
}

void roteiroGruposRotograma::responder(const quadroTeste& q)
{
    if (recusado(q))
        return;
    const quint32 id = quint32(q.numero(0));
    grupoRotograma* g = id != 0 ? grupo(id) : nullptr;
    // A group to delete or to give actions is one the central has (id 0 names none).
    if (!g && (id != 0 || q.codigo == 379 || q.codigo == 396)) {
        m_servidor.enviarRecusa(q.codigo, q.ticket, QStringLiteral("Grupo inexistente"));
        return;
    }
    QByteArray corpo = P::bloco({});
    switch (q.codigo) {
    case 378:
        if (!g) {
            grupoRotograma novo;
            novo.id = proximoId++;
            novo.idLayout = quint32(q.numero(1));
            novo.acoes.regra = qint32(q.numero(3));
            m_rotograma.grupos << novo;
            // g has to point at the stored copy, or the name set below would be lost with novo.
            g = &m_rotograma.grupos.last();
        }
        g->nome = q.texto(2);
        corpo = blocoGrupos({*g});
        break;
    case 379: {
        // The copy is taken first because g stops being valid once elements are removed. The loop
        // runs backwards so that a removal does not shift the indexes still to be visited.
        const grupoRotograma excluido = *g;
        for (int i = m_rotograma.grupos.size() - 1; i >= 0; --i)
            if (m_rotograma.grupos.at(i).id == id)
                m_rotograma.grupos.removeAt(i);
        if (ecoarExclusao)
            corpo = blocoGrupos({excluido});
        break;
    }
    case 396: {
        // The next line replaces the whole structure, so the stored regra is kept aside and put
        // back.
        const qint32 regra = g->acoes.regra;
        g->acoes = acoesDoPedido(q);
        g->acoes.regra = regra;
        break;
    }
    case 415: {
        const associacao a = associacaoDoPedido(q);
        if (!a.valida) {
            m_servidor.enviarRecusa(q.codigo, q.ticket, QStringLiteral("Lista inválida"));
            return;
        }
        g->pontos.clear();
        g->areas.clear();
        for (quint32 p : a.pontos)
            g->pontos << chavePontoArea{QStringLiteral("PONTO"), p};
        for (quint32 z : a.zpts)
            g->areas << chavePontoArea{QStringLiteral("AREA ZPT"), z};
        for (quint32 p : a.poligonos)
            g->areas << chavePontoArea{QStringLiteral("AREA"), p};
        for (quint32 c : a.circulares)
            g->areas << chavePontoArea{QStringLiteral("CIRCULAR"), c};
        break;
    }
    default:
        break;
    }
    m_servidor.enviarQuadro('A', q.codigo, q.ticket, corpo);
}
