/*
 * Builds the byte blocks of the keypad-layout replies and loads them into a servidorTeste as
 * answers to 'C' requests. The bloco functions encode their arguments and keep no state, so a test
 * can call them on their own or let roteirizar combine them. Lists go out as one block per record,
 * wrapped by cargaTeste::blocoArrays, while the two detail replies append raw text after a block
 * that states its length. roteirizar computes the replies when it is called, so later changes to
 * the lists do not reach the server.
 */
#include "layoutstecladoteste.h"

#include "cargateste.h"
#include "protocoloteste.h"
#include "servidorteste.h"

namespace layoutsTecladoTeste {

using P = protocoloTeste;

namespace {
// Each text ends in its own NUL, so an empty one still takes a byte and later texts keep their
// position: {"ab", ""} gives 4 bytes.
QByteArray textosNul(const QStringList& textos)
{
    QByteArray b;
    for (const QString& t : textos)
        b += t.toLatin1() + '\0';
    return b;
}
} // namespace

QByteArray blocoLista(const QList<layout>& layouts, bool comLogin)
{
    QList<QByteArray> registros;
    for (const layout& l : layouts) {
        QList<parametroTeste> ps{P::u32(0, l.id), P::latin1(1, l.nome)};
        if (comLogin)
            ps << P::latin1(2, l.login);
        registros << P::bloco(ps);
    }
    return cargaTeste::blocoArrays(registros);
}

QByteArray blocoDetalheAvl(const QString& nome, const QStringList& textos)
{
    const QByteArray payload = textosNul(textos);
    // Field 2 is the byte length of the payload that follows the block, terminators included, so
    // it has to be taken after the texts are joined.
    return P::bloco({P::u32(0, 0), P::latin1(1, nome), P::u32(2, quint32(payload.size()))}) + payload;
}

QByteArray blocoDetalheRb64(const QString& nome, const QStringList& textos)
{
    const QByteArray payload = textosNul(textos);
    return P::bloco({P::latin1(0, nome), P::u32(1, quint32(payload.size()))}) + payload;
}

QStringList textosRb64Exemplo()
{
    // Position carries the meaning: index 0 is "SAIDA", index 15 "PNEU FURADO" and 30 to 34 the
    // last five, so the empty texts between must stay.
    QStringList textos;
    for (int i = 1; i <= 15; ++i)
        textos << (i == 1 ? QStringLiteral("SAIDA") : QString());
    for (int i = 1; i <= 15; ++i)
        textos << (i == 1 ? QStringLiteral("PNEU FURADO") : QString());
    textos << QStringLiteral("SOS VIA") << QStringLiteral("SOS VEICULOS") << QStringLiteral("LIGAR")
           << QStringLiteral("ACEITO") << QStringLiteral("RECUSO");
    return textos;
}

QByteArray blocoId(quint32 id)
{
    return P::bloco({P::u32(0, id)});
}

QByteArray blocoTexto(const QString& texto)
{
    return P::bloco({P::latin1(0, texto)});
}

QByteArray blocoEmbarcados(const QList<quint32>& ids, const QStringList& placas)
{
    QList<QByteArray> registros;
    // The ids decide how many records there are; a missing plate goes out as an empty text.
    for (int i = 0; i < ids.size(); ++i)
        registros << P::bloco({P::u32(0, ids.at(i)), P::latin1(1, placas.value(i))});
    return cargaTeste::blocoArrays(registros);
}

QStringList macrosAvlExemplo()
{
    QStringList macros;
    for (int i = 1; i <= 64; ++i)
        macros << (i <= 3 ? QStringLiteral("Macro %1").arg(i) : QString());
    return macros;
}

void roteirizar(servidorTeste& s, const QList<layout>& avl, const QList<layout>& rb64, const QList<layout>& prv8)
{
    using S = servidorTeste;
    s.roteiro('C', 115, {S::ack(blocoId(901))});
    s.roteiro('C', 117, {S::ack(blocoLista(avl))});
    // value(0) yields a default layout when the list is empty, so the detail then has an empty
    // name.
    s.roteiro('C', 118, {S::ack(blocoDetalheAvl(avl.value(0).nome, macrosAvlExemplo()))});
    const QStringList rb64Textos = textosRb64Exemplo();
    s.roteiro('C', 52, {S::ack(blocoId(902))});
    s.roteiro('C', 54, {S::ack(blocoLista(rb64, false))});
    s.roteiro('C', 55, {S::ack(blocoDetalheRb64(rb64.value(0).nome, rb64Textos))});
    s.roteiro('C', 352, {S::ack(blocoId(903))});
    s.roteiro('C', 353, {S::ack(blocoLista(prv8))});
    // The rows of 354 start with the id of the first PRV8 layout, or 0 without one; 361 sends the
    // same rows without it, after a line with the name.
    const QString id = QString::number(prv8.value(0).id);
    s.roteiro('C', 354, {S::ack(blocoTexto(id + QStringLiteral(" 1 1 Sim\r\n") + id + QStringLiteral(" 1 2 Em^viagem\r\n")
                                           + id + QStringLiteral(" 3 1 Parada^longa")))});
    s.roteiro('C', 355, {S::ack(P::bloco({}))});
    s.roteiro('C', 356, {S::ack(blocoEmbarcados({}, {}))});
    s.roteiro('C', 361, {S::ack(blocoTexto(QStringLiteral("Rota^Sul\r\n1 1 Sim\r\n1 2 Em^viagem\r\n3 1 Parada^longa")))});
    for (quint16 c : {quint16(53), quint16(56), quint16(116), quint16(119), quint16(120), quint16(357), quint16(358)})
        s.roteiro('C', c, {S::ack(P::bloco({}))});
}

} // namespace layoutsTecladoTeste
