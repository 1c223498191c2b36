/*
 * Builds the protocol blocks for layouts of points and of ZPT areas, scripts a test server to
 * answer with them, and decodes the layout a client saves. Lists are encoded as one record per
 * item and packed by cargaTeste::blocoArrays, except the group names, which travel as one text.
 * roteirizar and roteirizarZpt set fixed answers, plus a live answerer for the request whose reply
 * depends on the group asked for. lerLayout goes the other way, from a received frame to a
 * layoutSalvo.
 */
#include "layoutspontosteste.h"

#include "cargateste.h"
#include "protocoloteste.h"
#include "servidorteste.h"

#include <QObject>

namespace layoutsPontosTeste {

using P = protocoloTeste;

// A name's place in the text is its group number, counted from 1, so unnamed groups must stay as
// empty items. nomesExemplo gives "PONTO DE CHECAGEM", four separators in a row, then "COLETA" as
// the sixth.
QByteArray blocoNomes(const QStringList& nomes)
{
    return P::bloco({P::latin1(0, nomes.join(QStringLiteral("@|@")))});
}

QStringList nomesExemplo()
{
    // Groups 3 to 5 left unnamed, as a central leaves the groups a client does not use.
    return {QStringLiteral("PONTO PARADA NO CLIENTE"), QStringLiteral("PONTO DE CHECAGEM"), QString(), QString(),
            QString(), QStringLiteral("COLETA"), QStringLiteral("ENTREGA"), QStringLiteral("POSTO DE COMBUSTIVEL"),
            QStringLiteral("PARADA AUTORIZADA"), QStringLiteral("PERNOITE"), QStringLiteral("OFICINA"),
            QStringLiteral("BALANCA"), QStringLiteral("PEDAGIO"), QStringLiteral("ALFANDEGA"),
            QStringLiteral("FIM DE ROTA")};
}

QByteArray blocoLayouts(const QList<QPair<quint32, QString>>& layouts)
{
    QList<QByteArray> registros;
    for (const auto& l : layouts)
        registros << P::bloco({P::u32(0, l.first), P::latin1(1, l.second)});
    return cargaTeste::blocoArrays(registros);
}

// Serves both families: the answer to 186 for points and to 229 for ZPT areas.
QByteArray blocoDetalhe(const QList<colocacao>& colocacoes)
{
    QList<QByteArray> registros;
    for (const colocacao& c : colocacoes)
        registros << P::bloco({P::u32(0, c.ponto), P::latin1(1, c.nome), P::u16(2, c.grupo)});
    return cargaTeste::blocoArrays(registros);
}

// Id, name and embarcado vary; the rest is the same for all points. The id fills parameters 0 and
// 1, and embarcado fills 9 and 11, so a test cannot tell the two of a pair apart by value.
QByteArray blocoPontos(const QList<ponto>& pontos)
{
    QList<QByteArray> registros;
    for (const ponto& p : pontos)
        registros << P::bloco({P::u32(0, p.id), P::u32(1, p.id), P::latin1(2, p.nome), P::latin1(3, QString()),
                               P::real(4, -23.5), P::real(5, -46.6), P::real(6, -23.6), P::real(7, -46.7),
                               P::latin1(8, QString()), P::u8(9, p.embarcado ? 1 : 0), P::latin1(10, QStringLiteral("op1")),
                               P::u8(11, p.embarcado ? 1 : 0)});
    return cargaTeste::blocoArrays(registros);
}

QByteArray blocoGrupos(const QList<QPair<quint32, QString>>& grupos)
{
    QList<QByteArray> registros;
    for (const auto& g : grupos)
        registros << P::bloco({P::u32(0, g.first), P::latin1(1, g.second), P::u32(2, 0), P::latin1(3, QString()),
                               P::u8(4, 0)});
    return cargaTeste::blocoArrays(registros);
}

QByteArray blocoPontosGrupo(const QList<QPair<quint32, QString>>& pontos)
{
    QList<QByteArray> registros;
    for (const auto& p : pontos)
        registros << P::bloco({P::u32(0, p.first), P::latin1(1, p.second), P::latin1(2, QString()),
                               P::latin1(3, QString())});
    return cargaTeste::blocoArrays(registros);
}

// A wrong code or a missing parameter 0, 1 or 2 returns false with layout untouched. Past that
// check its fields are overwritten, so a list that fails to decode returns false with id and nome
// already set and registros empty.
bool lerLayout(const quadroTeste& q, layoutSalvo* layout)
{
    const parametroTeste* lista = q.parametro(2);
    if ((q.codigo != 185 && q.codigo != 231) || !q.parametro(0) || !q.parametro(1) || !lista)
        return false;
    layout->id = quint32(q.numero(0));
    layout->nome = q.texto(1);
    layout->registros.clear();
    QList<QList<parametroTeste>> registros;
    if (!P::lerArray(lista->valor, &registros))
        return false;
    for (const QList<parametroTeste>& r : registros) {
        // Both restart at 0 for each record, so an absent parameter reads as 0; the order does not
        // matter and other ids are ignored. Parameter 0 = 41 and parameter 1 = 7 give the pair
        // (41, 7).
        quint32 ponto = 0, grupo = 0;
        for (const parametroTeste& p : r) {
            if (p.id == 0)
                ponto = quint32(p.numero());
            else if (p.id == 1)
                grupo = quint32(p.numero());
        }
        layout->registros << qMakePair(ponto, grupo);
    }
    return true;
}

void roteirizar(servidorTeste& s, const QStringList& nomes, const QList<QPair<quint32, QString>>& layouts,
                const QList<colocacao>& colocacoes, const QList<ponto>& pontos,
                const QList<QPair<quint32, QString>>& grupos,
                const QList<QPair<quint32, QList<QPair<quint32, QString>>>>& pontosDosGrupos)
{
    using S = servidorTeste;
    s.roteiro('C', 182, {S::ack(blocoNomes(nomes))});
    s.roteiro('C', 184, {S::ack(blocoLayouts(layouts))});
    s.roteiro('C', 186, {S::ack(blocoDetalhe(colocacoes))});
    s.roteiro('C', 41, {S::ack(blocoPontos(pontos))});
    s.roteiro('C', 46, {S::ack(blocoGrupos(grupos))});
    // These requests get a bare acknowledgement, with no parameters in the block.
    for (quint16 c : {quint16(183), quint16(185), quint16(187), quint16(188), quint16(189), quint16(221)})
        s.roteiro('C', c, {S::ack(P::bloco({}))});
    s.esperarPayload(221, 1); // the point file follows the block
    // 47 names the group: its own points come back. A later call replaces the earlier answerer.
    delete s.findChild<QObject*>(QStringLiteral("roteiroPontosGrupo"), Qt::FindDirectChildrenOnly);
    // The connection ends with contexto, which is why deleting the named child above removes the
    // earlier answerer; otherwise a second call would leave two, and one 47 would get two replies.
    // As a child of s, it also goes away with the server that the lambda holds by reference.
    auto* contexto = new QObject(&s);
    contexto->setObjectName(QStringLiteral("roteiroPontosGrupo"));
    QObject::connect(&s, &servidorTeste::quadroRecebido, contexto, [&s, pontosDosGrupos](const quadroTeste& q) {
        if (q.tipo != 'C' || q.codigo != 47)
            return;
        // A group that is not listed still gets a reply, with no points. The loop does not stop at
        // a match, so for a group listed twice the last entry counts.
        QList<QPair<quint32, QString>> dele;
        for (const auto& g : pontosDosGrupos)
            if (g.first == quint32(q.numero(0)))
                dele = g.second;
        s.enviarQuadro('A', 47, q.ticket, blocoPontosGrupo(dele));
    });
}

// As in blocoPontos, the id and name vary and the other fields are constants.
QByteArray blocoAreasZpt(const QList<QPair<quint32, QString>>& areas)
{
    QList<QByteArray> registros;
    for (const auto& a : areas)
        registros << P::bloco({P::u32(0, a.first), P::latin1(1, a.second), P::latin1(2, QString()), P::real(3, -23.5),
                               P::real(4, -46.6), P::real(5, -23.6), P::real(6, -46.7), P::latin1(7, QStringLiteral("op1")),
                               P::latin1(8, QStringLiteral("2026-01-01 00:00:00")), P::u32(9, 0)});
    return cargaTeste::blocoArrays(registros);
}

QByteArray blocoGruposAreasZpt(const QList<QPair<quint32, QString>>& grupos)
{
    QList<QByteArray> registros;
    for (const auto& g : grupos)
        registros << P::bloco({P::u32(0, g.first), P::latin1(1, g.second)});
    return cargaTeste::blocoArrays(registros);
}

QByteArray blocoAreasZptGrupo(const QList<QPair<quint32, QString>>& areas)
{
    QList<QByteArray> registros;
    for (const auto& a : areas)
        registros << P::bloco({P::u32(0, a.first), P::latin1(1, a.second), P::latin1(2, QString())});
    return cargaTeste::blocoArrays(registros);
}

// Follows roteirizar with codes of its own, sharing the blocks for names, layouts and detail. The
// answerer's object name differs, so both functions can script one server without deleting each
// other's.
void roteirizarZpt(servidorTeste& s, const QStringList& nomes, const QList<QPair<quint32, QString>>& layouts,
                   const QList<colocacao>& colocacoes, const QList<QPair<quint32, QString>>& areas,
                   const QList<QPair<quint32, QString>>& grupos,
                   const QList<QPair<quint32, QList<QPair<quint32, QString>>>>& areasDosGrupos)
{
    using S = servidorTeste;
    s.roteiro('C', 226, {S::ack(blocoNomes(nomes))});
    s.roteiro('C', 228, {S::ack(blocoLayouts(layouts))});
    s.roteiro('C', 229, {S::ack(blocoDetalhe(colocacoes))});
    s.roteiro('C', 190, {S::ack(blocoAreasZpt(areas))});
    s.roteiro('C', 193, {S::ack(blocoGruposAreasZpt(grupos))});
    for (quint16 c : {quint16(227), quint16(230), quint16(231), quint16(232), quint16(233)})
        s.roteiro('C', c, {S::ack(P::bloco({}))});
    // Has to come before the new object takes this name, or findChild could return the new one.
    delete s.findChild<QObject*>(QStringLiteral("roteiroAreasZptGrupo"), Qt::FindDirectChildrenOnly);
    auto* contexto = new QObject(&s);
    contexto->setObjectName(QStringLiteral("roteiroAreasZptGrupo"));
    QObject::connect(&s, &servidorTeste::quadroRecebido, contexto, [&s, areasDosGrupos](const quadroTeste& q) {
        if (q.tipo != 'C' || q.codigo != 195)
            return;
        // Same lookup as for 47: unlisted groups give an empty reply, and the last duplicate wins.
        QList<QPair<quint32, QString>> dele;
        for (const auto& g : areasDosGrupos)
            if (g.first == quint32(q.numero(0)))
                dele = g.second;
        s.enviarQuadro('A', 195, q.ticket, blocoAreasZptGrupo(dele));
    });
}

} // namespace layoutsPontosTeste
