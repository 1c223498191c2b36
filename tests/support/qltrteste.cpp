/*
 * Builds the reply blocks for the QLTR layout commands and loads them into a test server's script.
 * The block builders share no state; roteirizar calls them once while the script is set up, so its
 * replies are fixed then and do not follow later changes to the list passed in.
 */
#include "qltrteste.h"

#include "layoutstecladoteste.h"
#include "protocoloteste.h"
#include "servidorteste.h"

namespace qltrTeste {

using P = protocoloTeste;

QString macroEntrega()
{
    return QStringLiteral("020301:Entrega:Nota:* Hora:|Obs:|[0005N0610019H0510104C050]");
}

QString configuracaoExemplo()
{
    return QStringLiteral("{ { 010101:Inicio de viagem:Inicio de viagem|[0000C000] } { ") + macroEntrega()
           + QStringLiteral(" } }");
}

QByteArray blocoLista(const QList<layout>& layouts)
{
    QList<layoutsTecladoTeste::layout> l;
    for (const layout& x : layouts)
        l << layoutsTecladoTeste::layout{x.id, x.nome, x.login};
    return layoutsTecladoTeste::blocoLista(l, true);
}

QByteArray blocoDetalhe(const QString& configuracao)
{
    return P::bloco({P::latin1(0, configuracao)});
}

QByteArray blocoAtual(quint32 id, const QString& nome, const QString& configuracao)
{
    return P::bloco({P::u32(0, id), P::latin1(1, nome), P::latin1(2, configuracao)});
}

void roteirizar(servidorTeste& s, const QList<layout>& layouts, quint32 novoId)
{
    // value(0) yields a default layout for an empty list, so 100 then carries an empty
    // configuration and 103 the id 0, instead of an index out of range.
    const layout primeiro = layouts.value(0);
    s.roteiro('C', 99, {servidorTeste::ack(blocoLista(layouts))});
    s.roteiro('C', 100, {servidorTeste::ack(blocoDetalhe(primeiro.configuracao))});
    s.roteiro('C', 97, {servidorTeste::ack(layoutsTecladoTeste::blocoId(novoId))});
    for (quint16 c : {quint16(98), quint16(101), quint16(102), quint16(104)})
        s.roteiro('C', c, {servidorTeste::ack(P::bloco({}))});
    s.roteiro('C', 103, {servidorTeste::ack(blocoAtual(primeiro.id, primeiro.nome, primeiro.configuracao))});
}

} // namespace qltrTeste
