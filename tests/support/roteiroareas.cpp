/*
 * Keeps three lists of area records in memory and builds the replies from them. responder checks
 * for a refusal first, then picks the body by the request's code and sends one 'A' frame with the
 * same code and ticket. A save with id 0 appends a record, so the next list request includes it;
 * saves of another id and the remaining codes are acknowledged without changing the lists.
 */
#include "roteiroareas.h"

#include "cargateste.h"
#include "servidorteste.h"

#include <cstring>

namespace {

using P = protocoloTeste;

} // namespace

roteiroAreas::roteiroAreas(servidorTeste& servidor, QObject* parent)
    : roteiroPedidos(servidor, {190, 410, 411, 413, 36, 191, 416, 417, 192, 34, 412}, parent)
{
}

QByteArray roteiroAreas::blocoZpt() const
{
    QList<QByteArray> r;
    for (const zpt& a : zpts)
        r << P::bloco({P::u32(0, a.id), P::latin1(1, a.nome), P::latin1(2, a.descricao), P::real(3, a.latitude1),
                       P::real(4, a.longitude1), P::real(5, a.latitude2), P::real(6, a.longitude2),
                       P::latin1(7, a.login), P::latin1(8, a.data), P::u32(9, a.regra)});
    return cargaTeste::blocoArrays(r);
}

// Parameter 2 carries the number of vertices, not the points themselves. It is 16 bits wide, so up
// to 65535 vertices are reported exactly.
QByteArray roteiroAreas::blocoPoligonos() const
{
    QList<QByteArray> r;
    for (const poligono& a : poligonos)
        r << P::bloco({P::u32(0, a.id), P::latin1(1, a.nome), P::u16(2, quint16(a.vertices.size())),
                       P::latin1(3, a.login), P::latin1(4, a.data), P::u8(5, a.regra)});
    return cargaTeste::blocoArrays(r);
}

QByteArray roteiroAreas::blocoCirculares() const
{
    QList<QByteArray> r;
    for (const circular& a : circulares)
        r << P::bloco({P::u32(0, a.id), P::latin1(1, a.nome), P::latin1(2, a.descricao), P::latin1(3, a.latitude),
                       P::latin1(4, a.longitude), P::latin1(5, a.raio), P::latin1(6, a.login), P::latin1(7, a.data),
                       P::u32(8, a.regra)});
    return cargaTeste::blocoArrays(r);
}

QByteArray roteiroAreas::blocoAutenticacao() const
{
    return P::bloco({P::u32(0, login), P::latin1(1, chave), P::latin1(2, endereco)});
}

// Writes 16 bytes per point into payload, replacing what it held, and returns a block whose
// parameter 0 is the payload's size: 3 points give 48. The caller has to append the payload after
// the block.
QByteArray roteiroAreas::blocoVertices(const QList<QPair<double, double>>& vertices, QByteArray* payload)
{
    payload->clear();
    for (const auto& v : vertices) {
        char b[16];
        // Longitude first, then latitude, as the server sends them.
        std::memcpy(b, &v.second, 8);
        std::memcpy(b + 8, &v.first, 8);
        payload->append(b, 16);
    }
    return P::bloco({P::u32(0, quint32(payload->size()))});
}

void roteiroAreas::responder(const quadroTeste& q)
{
    if (recusado(q))
        return;
    QByteArray corpo;
    switch (q.codigo) {
    case 190:
        corpo = blocoZpt();
        break;
    case 410:
        corpo = blocoPoligonos();
        break;
    case 411:
        corpo = blocoCirculares();
        break;
    case 413:
        corpo = blocoAutenticacao();
        break;
    case 36: {
        const quint32 id = quint32(q.numero(0));
        // An id without a record leaves this empty, and the reply is then a size of 0 with no
        // payload.
        QList<QPair<double, double>> vertices;
        for (const poligono& a : poligonos)
            if (a.id == id)
                vertices = a.vertices;
        QByteArray payload;
        corpo = blocoVertices(vertices, &payload) + payload;
        break;
    }
    case 191: {
        quint32 id = quint32(q.numero(0));
        if (id == 0) {
            zpt z;
            // One counter serves the three kinds of area: with the default start the first save
            // gets 9000 and the next 9001, even when their kinds differ.
            z.id = id = proximoId++;
            z.nome = q.texto(1);
            z.descricao = q.texto(2);
            z.latitude1 = q.parametro(3) ? q.parametro(3)->real() : 0;
            z.longitude1 = q.parametro(4) ? q.parametro(4)->real() : 0;
            z.latitude2 = q.parametro(5) ? q.parametro(5)->real() : 0;
            z.longitude2 = q.parametro(6) ? q.parametro(6)->real() : 0;
            zpts << z;
        }
        corpo = P::bloco({P::u32(0, id), P::u8(1, 1)});
        break;
    }
    case 417:
        if (q.numero(0) == 0) {
            circular c;
            c.id = proximoId++;
            c.nome = q.texto(1);
            c.descricao = q.texto(2);
            c.raio = QString::number(q.numero(5));
            circulares << c;
        }
        corpo = P::bloco({});
        break;
    case 416:
        if (q.numero(0) == 0) {
            poligono a;
            a.id = proximoId++;
            a.nome = q.texto(1);
            QList<QList<parametroTeste>> registros;
            // A missing or malformed array still saves the polygon, but without vertices. The pair
            // keeps the order of the record's values, and records with fewer than two values are
            // skipped.
            if (q.parametro(3) && P::lerArray(q.parametro(3)->valor, &registros))
                for (const QList<parametroTeste>& r : registros)
                    if (r.size() >= 2)
                        a.vertices << qMakePair(r.at(0).real(), r.at(1).real());
            poligonos << a;
        }
        corpo = P::bloco({});
        break;
    default:
        corpo = P::bloco({});
        break;
    }
    m_servidor.enviarQuadro('A', q.codigo, q.ticket, corpo);
}

roteiroAreas::poligono roteiroAreas::poligonoDe(quint32 id, const QString& nome, int vertices, quint8 regra)
{
    poligono p;
    p.id = id;
    p.nome = nome;
    p.regra = regra;
    // Each point lies 0.00001 degree south of the one before: three vertices have latitudes -25,
    // -25.00001 and -25.00002, at longitude -49.
    for (int i = 0; i < vertices; ++i)
        p.vertices << qMakePair(-25.0 - i * 1e-5, -49.0);
    return p;
}
