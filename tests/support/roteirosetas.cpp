/*
 * Plays the speed-area requests over one shared map, 'setas', keyed by area id and kind. A 453 is
 * decoded by lerGravacao() and replaces the area's list, and a later 452 encodes that list again,
 * so a client reads back what it saved. The 455 answer comes from the public fields as they stand
 * when the request is handled.
 */
#include "roteirosetas.h"

#include "cargateste.h"
#include "servidorteste.h"

namespace {

using P = protocoloTeste;

} // namespace

roteiroSetas::roteiroSetas(servidorTeste& servidor, QObject* parent) : roteiroPedidos(servidor, {452, 453, 455}, parent)
{
}

QList<areaSeta> roteiroSetas::exemplo()
{
    // Fields the helper does not take, such as 'valor' and 'flag', keep the defaults of areaSeta.
    auto seta = [](quint32 id, const char* tipo, qint32 numero, double angulo, qint32 seco, qint32 chuva,
                   qint32 espera, qint32 audio) {
        areaSeta s;
        s.id = id;
        s.tipo = QString::fromLatin1(tipo);
        s.numero = numero;
        s.angulo = angulo;
        s.velocidadeSeco = seco;
        s.velocidadeChuva = chuva;
        s.espera = espera;
        s.audio = audio;
        return s;
    };
    return {seta(501, "E", 1, 37.9, 60, 40, 5, 12), seta(502, "E", 2, 217.5, 80, 60, 0, 13),
            seta(503, "S", 3, -37.9, 100, 80, 10, 21)};
}

QByteArray roteiroSetas::blocoAcesso() const
{
    return P::bloco({P::u32(0, login), P::latin1(1, chave), P::latin1(2, endereco)});
}

// The layout differs from the one lerGravacao() reads: here the angle is parameter 3 and the
// direction is text, while a save has the angle last, at position 13, and the direction as a
// number. The two can't share one field table.
QByteArray roteiroSetas::blocoSetas(const QList<areaSeta>& lista)
{
    QList<QByteArray> r;
    for (const areaSeta& s : lista)
        r << P::bloco({P::u32(0, s.id), P::latin1(1, s.tipo), P::u32(2, quint32(s.numero)), P::real(3, s.angulo),
                       P::u32(4, quint32(s.velocidadeSeco)), P::u32(5, quint32(s.velocidadeChuva)),
                       P::u32(6, quint32(s.espera)), P::u32(7, quint32(s.audio)), P::u32(8, quint32(s.valor)),
                       P::u8(9, s.flag), P::real(10, s.valor1), P::real(11, s.valor2), P::real(12, s.valor3),
                       P::real(13, s.valor4)});
    return cargaTeste::blocoArrays(r);
}

// On false *g may be partly filled, so the caller must drop it. 'quantidade' is kept as sent and
// not compared with the number of records.
bool roteiroSetas::lerGravacao(const quadroTeste& q, gravacao* g)
{
    if (!q.parametro(0) || !q.parametro(1) || !q.parametro(2) || !q.parametro(3))
        return false;
    g->idArea = quint32(q.numero(0));
    g->tipoArea = quint32(q.numero(1));
    g->quantidade = quint32(q.numero(2));
    g->setas.clear();
    QList<QList<parametroTeste>> registros;
    if (!P::lerArray(q.parametro(3)->valor, &registros))
        return false;
    for (const QList<parametroTeste>& r : registros) {
        // Positions 0 to 13 are read below, so a shorter record would be read past its end; extra
        // fields are ignored.
        if (r.size() < 14)
            return false;
        areaSeta s;
        s.id = quint32(r.at(0).numero());
        s.tipo = r.at(1).numero() == 0 ? QStringLiteral("E") : QStringLiteral("S");
        s.numero = qint32(r.at(2).numero());
        s.velocidadeSeco = qint32(r.at(3).numero());
        s.velocidadeChuva = qint32(r.at(4).numero());
        s.espera = qint32(r.at(5).numero());
        s.audio = qint32(r.at(6).numero());
        s.valor = qint32(r.at(7).numero());
        s.flag = quint8(r.at(8).numero());
        s.valor1 = r.at(9).real();
        s.valor2 = r.at(10).real();
        s.valor3 = r.at(11).real();
        s.valor4 = r.at(12).real();
        s.angulo = r.at(13).real();
        g->setas << s;
    }
    return true;
}

void roteiroSetas::responder(const quadroTeste& q)
{
    if (recusado(q))
        return;
    QByteArray corpo;
    switch (q.codigo) {
    case 455:
        corpo = blocoAcesso();
        break;
    case 452:
        // An area without an entry gives an empty list, hence an array with no records rather than
        // a refusal.
        corpo = blocoSetas(setas.value(qMakePair(quint32(q.numero(0)), quint8(q.numero(1)))));
        break;
    case 453: {
        // A malformed save changes neither 'gravacoes' nor 'setas' but gets the same empty
        // acceptance, so a test has to look at 'gravacoes' to know that it was decoded.
        gravacao g;
        if (lerGravacao(q, &g)) {
            gravacoes << g;
            setas[qMakePair(g.idArea, quint8(g.tipoArea))] = g.setas;
        }
        corpo = P::bloco({});
        break;
    }
    default:
        corpo = P::bloco({});
        break;
    }
    m_servidor.enviarQuadro('A', q.codigo, q.ticket, corpo);
}
