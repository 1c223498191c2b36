/*
 * Answers the phrase commands from the public list frases, which a test may fill or inspect
 * directly. responder handles a refusal first, then a 446 through listar and resposta. A 447 or
 * 448 changes the list before its acknowledgement goes out, so the next 446 shows the change.
 */
#include "roteirofrases.h"

#include "protocoloteste.h"
#include "servidorteste.h"

using P = protocoloTeste;

roteiroFrases::roteiroFrases(servidorTeste& servidor, QObject* parent)
    : roteiroPedidos(servidor, {446, 447, 448}, parent)
{
}

void roteiroFrases::responder(const quadroTeste& q)
{
    if (recusado(q))
        return;
    if (q.codigo == 446) {
        m_servidor.enviarQuadro('A', 446, q.ticket, resposta(listar(q.texto(0))));
        return;
    }
    const qint32 id = qint32(q.numero(0));
    // i ends at frases.size() when no phrase has the id. A deletion or an edit then changes
    // nothing, yet is still acknowledged.
    int i = 0;
    while (i < frases.size() && frases.at(i).id != id)
        ++i;
    if (q.codigo == 448) {
        if (i < frases.size())
            frases.removeAt(i);
    } else if (id == 0) {
        // The maximum covers the predefined items too, so the new id is above every id in the
        // list. With the phrases of exemplo() the highest is 10004 and the new one gets 10005.
        qint32 maior = 0;
        for (const frase& f : qAsConst(frases))
            maior = qMax(maior, f.id);
        frases << frase{maior + 1, q.texto(1), q.texto(2), q.texto(3)};
    } else if (i < frases.size()) {
        frases[i].status = q.texto(1);
        frases[i].titulo = q.texto(2);
        frases[i].texto = q.texto(3);
    }
    m_servidor.enviarQuadro('A', q.codigo, q.ticket, P::bloco({}));
}

QByteArray roteiroFrases::resposta(const QList<frase>& frases)
{
    QList<QByteArray> registros;
    for (const frase& f : frases)
        registros << P::bloco({P::u32(0, quint32(f.id)), P::latin1(1, f.status), P::latin1(2, f.titulo),
                               P::latin1(3, f.texto)});
    return P::bloco({P::bytes(0, P::array(registros))});
}

QList<roteiroFrases::frase> roteiroFrases::listar(const QString& status) const
{
    QList<frase> r;
    for (const frase& f : frases)
        if (f.status == status)
            r << f;
    for (const frase& f : frases)
        if (f.status == QLatin1String("P"))
            r << f;
    return r;
}

QList<roteiroFrases::frase> roteiroFrases::exemplo()
{
    return {
        {10001, QStringLiteral("A"), QStringLiteral("Bom dia"), QStringLiteral("Bom dia, motorista.")},
        {10002, QStringLiteral("A"), QStringLiteral("Boa viagem"), QStringLiteral("Boa viagem e atenção à estrada.")},
        {10003, QStringLiteral("A"), QStringLiteral("Chuva"), QStringLiteral("Pista molhada: reduza a velocidade.")},
        {10004, QStringLiteral("I"), QStringLiteral("Obras"), QStringLiteral("Obras na pista.")},
        {1, QStringLiteral("P"), QStringLiteral("Curva perigosa"), QString()},
        {2, QStringLiteral("P"), QStringLiteral("Escola"), QString()},
    };
}
