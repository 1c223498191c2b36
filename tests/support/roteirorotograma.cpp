/*
 * Encodes the route-sheet records held in the public lists as reply blocks and answers requests
 * from them. responder() picks a block, or changes 'layouts', by request code and then sends one
 * reply under the request's own code and ticket, so a saved or deleted layout shows in the next
 * 394. The points take another way: servirPontos() stores their encoded block in the server's
 * script. exemplo() fills the other lists but reads 'pontos', so that one has to be filled first.
 */
#include "roteirorotograma.h"

#include "cargateste.h"
#include "servidorteste.h"

namespace {

using P = protocoloTeste;

} // namespace

// Six of these codes have a case of their own in responder(); 382 and 383 fall to its default, as
// would a code added here without a case.
roteiroRotograma::roteiroRotograma(servidorTeste& servidor, QObject* parent)
    : roteiroPedidos(servidor, {394, 399, 395, 414, 397, 398, 382, 383}, parent)
{
}

QByteArray roteiroRotograma::blocoLayouts() const
{
    QList<QByteArray> r;
    for (const auto& l : layouts)
        r << P::bloco({P::u32(0, l.first), P::utf8(1, l.second)});
    return cargaTeste::blocoArrays(r);
}

QByteArray roteiroRotograma::blocoMensagens() const
{
    QList<QByteArray> r;
    for (const mensagem& m : mensagens)
        r << P::bloco({P::u32(0, m.id), P::u8(1, quint8(m.uso)), P::latin1(2, m.texto)});
    return cargaTeste::blocoArrays(r);
}

// One group as 414's counterpart in 395: the lists 'pontos' and 'areas' are left out and travel as
// membros(). The casts keep the 32-bit pattern, so a -1 would go out as 4294967295.
QByteArray roteiroRotograma::registroGrupo(const grupoRotograma& g)
{
    const acoesEmbarcadas& a = g.acoes;
    return P::bloco({P::u32(0, g.id), P::u32(1, g.idLayout), P::utf8(2, g.nome), P::u32(3, quint32(a.velEntradaSeco)),
                     P::u32(4, quint32(a.velEntradaChuva)), P::u32(5, quint32(a.tempoAtivar)),
                     P::u32(6, quint32(a.audioEntrar)), P::u32(7, quint32(a.limiteVelocidadeEntrada)),
                     P::u32(8, quint32(a.velSaidaSeco)), P::u32(9, quint32(a.velSaidaChuva)),
                     P::u32(10, quint32(a.audioSair)), P::u32(11, quint32(a.limiteVelocidadeSaida)),
                     P::u8(12, a.restaurarConfPadrao), P::u32(13, quint32(a.regra))});
}

QByteArray roteiroRotograma::blocoGrupos() const
{
    QList<QByteArray> r;
    for (const grupoRotograma& g : grupos)
        r << registroGrupo(g);
    return cargaTeste::blocoArrays(r);
}

// Flattens the groups in list order, the points of each before its areas. A group with both lists
// empty gives no row, so it shows in 395 but not in 414.
QList<RelacaoGrupoPontoArea> roteiroRotograma::membros() const
{
    QList<RelacaoGrupoPontoArea> r;
    for (const grupoRotograma& g : grupos) {
        for (const chavePontoArea& c : g.pontos)
            r << RelacaoGrupoPontoArea{g.id, 'P', QString(), c.id};
        for (const chavePontoArea& c : g.areas) {
            // Only this kind is spelled differently in a group's list and in 414; "AREA" and
            // "CIRCULAR" pass unchanged.
            const QString tipo = c.tipo == QLatin1String("AREA ZPT") ? QStringLiteral("ZPT") : c.tipo;
            r << RelacaoGrupoPontoArea{g.id, 'A', tipo, c.id};
        }
    }
    return r;
}

// Encodes the list as given, so a caller can send rows that no group in 'grupos' holds.
QByteArray roteiroRotograma::blocoMembros(const QList<RelacaoGrupoPontoArea>& membros)
{
    QList<QByteArray> r;
    for (const RelacaoGrupoPontoArea& m : membros)
        r << P::bloco({P::u32(0, m.idGrupo), P::u32(1, m.idItem), P::u8(2, quint8(m.tipo)), P::utf8(3, m.tipoArea)});
    return cargaTeste::blocoArrays(r);
}

QByteArray roteiroRotograma::blocoMembros() const
{
    return blocoMembros(membros());
}

// Each point gets the same fixed coordinates, so points differ only by id, name and 'embarcado',
// which sets both parameter 9 and parameter 11.
QByteArray roteiroRotograma::blocoPontos() const
{
    QList<QByteArray> r;
    for (const ponto& p : pontos)
        r << P::bloco({P::u32(0, p.id), P::u32(1, p.id), P::latin1(2, p.nome), P::latin1(3, QString()),
                       P::real(4, -25.4), P::real(5, -49.2), P::real(6, -25.5), P::real(7, -49.3),
                       P::latin1(8, QString()), P::u8(9, p.embarcado ? 1 : 0), P::latin1(10, QStringLiteral("op1")),
                       P::u8(11, p.embarcado ? 1 : 0)});
    return cargaTeste::blocoArrays(r);
}

// The block is encoded now, not when the request comes: after a change to 'pontos' this has to be
// called again.
void roteiroRotograma::servirPontos()
{
    m_servidor.roteiro('C', 41, {servidorTeste::ack(blocoPontos())});
}

void roteiroRotograma::responder(const quadroTeste& q)
{
    if (recusado(q))
        return;
    QByteArray corpo;
    switch (q.codigo) {
    case 394:
        corpo = blocoLayouts();
        break;
    case 399:
        corpo = blocoMensagens();
        break;
    case 395:
        corpo = blocoGrupos();
        break;
    case 414:
        corpo = blocoMembros();
        break;
    case 397: {
        // Id 0 asks for a new layout: with proximoId at 9100 the first one becomes 9100 and the
        // next 9101. A nonzero id that no layout has is added under that same id, without moving
        // proximoId.
        quint32 id = quint32(q.numero(0));
        const QString nome = q.texto(1);
        bool achou = false;
        for (auto& l : layouts) {
            if (id != 0 && l.first == id) {
                l.second = nome;
                achou = true;
            }
        }
        if (!achou) {
            if (id == 0)
                id = proximoId++;
            layouts << qMakePair(id, nome);
        }
        // The reply carries the final id, which is how the sender of an id 0 learns the number
        // given.
        corpo = P::bloco({P::u32(0, id), P::utf8(1, nome)});
        break;
    }
    case 398: {
        // The loop below runs backwards because removeAt() shifts the later entries down. Only
        // 'layouts' changes; 'grupos' is left as it is.
        const quint32 id = quint32(q.numero(0));
        for (int i = layouts.size() - 1; i >= 0; --i)
            if (layouts.at(i).first == id)
                layouts.removeAt(i);
        corpo = P::bloco({});
        break;
    }
    default: // 382, 383
        corpo = P::bloco({});
        break;
    }
    m_servidor.enviarQuadro('A', q.codigo, q.ticket, corpo);
}

// Replaces 'layouts', 'mensagens' and 'grupos' and sends nothing. Only the ids of the areas given
// are used, not their names.
void roteiroRotograma::exemplo(const QList<QPair<quint32, QString>>& areasZpt,
                               const QList<QPair<quint32, QString>>& poligonos,
                               const QList<QPair<quint32, QString>>& circulares)
{
    layouts = {{11, QStringLiteral("Rota Litoral")}, {12, QStringLiteral("Serra do Mar")}};
    mensagens = {{1, 'C', QStringLiteral("Reduza a velocidade")},
                 {2, 'R', QStringLiteral("Entrada em área escolar")},
                 {3, 'r', QStringLiteral("Fim da área escolar")}};
    grupoRotograma entregas;
    entregas.id = 21;
    entregas.idLayout = 11;
    entregas.nome = QStringLiteral("Entregas");
    entregas.acoes.limiteVelocidadeEntrada = 1;
    entregas.acoes.velEntradaSeco = 60;
    entregas.acoes.velEntradaChuva = 40;
    entregas.acoes.tempoAtivar = 10;
    // Matches the id of the entering message above, as audioSair = 3 below matches the leaving
    // one.
    entregas.acoes.audioEntrar = 2;
    for (const ponto& p : pontos)
        if (p.embarcado)
            entregas.pontos << chavePontoArea{QStringLiteral("PONTO"), p.id};
    grupoRotograma areas;
    areas.id = 22;
    areas.idLayout = 11;
    areas.nome = QStringLiteral("Areas urbanas");
    areas.acoes.limiteVelocidadeSaida = 1;
    areas.acoes.restaurarConfPadrao = 1;
    areas.acoes.audioSair = 3;
    for (const auto& a : areasZpt)
        areas.areas << chavePontoArea{QStringLiteral("AREA ZPT"), a.first};
    for (const auto& a : circulares)
        areas.areas << chavePontoArea{QStringLiteral("CIRCULAR"), a.first};
    grupoRotograma serra;
    serra.id = 23;
    serra.idLayout = 11;
    serra.nome = QStringLiteral("Serra");
    serra.acoes.regra = 1;
    for (const auto& a : poligonos)
        serra.areas << chavePontoArea{QStringLiteral("AREA"), a.first};
    // The case of a group without members, and the only group of layout 12.
    grupoRotograma vazio;
    vazio.id = 24;
    vazio.idLayout = 12;
    vazio.nome = QStringLiteral("Descida");
    grupos = {entregas, areas, serra, vazio};
}
