/*
 * Encodes the RB72 macro, menu-layout and macro-sequence replies and sets up a servidorTeste to
 * send them. Most requests get a fixed reply, computed when the roteirizar functions run, while
 * 165 and 262 are answered by handlers on quadroRecebido because their reply depends on a
 * parameter of the request. The field numbers and integer widths passed to protocoloTeste are the
 * wire format, so a changed index or width changes what the client reads. The three roteirizar
 * functions cover different request codes and can be combined on one server.
 */
#include "macrosrb72teste.h"

#include "cargateste.h"
#include "protocoloteste.h"
#include "servidorteste.h"

#include <QObject>

namespace macrosRb72Teste {

using P = protocoloTeste;

QByteArray blocoMacros(const QList<macro>& macros)
{
    QList<QByteArray> registros;
    for (const macro& m : macros)
        registros << P::bloco({P::u32(0, m.id), P::latin1(1, m.nome), P::latin1(2, m.conteudo), P::latin1(3, m.texto),
                               P::u32(4, m.tipo), P::u32(5, m.sequencia), P::u8(6, m.inicial)});
    // One array per macro, counted in four bytes.
    QList<QList<QByteArray>> arrays;
    for (const QByteArray& r : registros)
        arrays << QList<QByteArray>{r};
    // The count is written low byte first and takes the place of the first byte of blocoDeArrays,
    // which mid(1) drops. With 300 macros (0x012C) the block starts 2C 01 00 00.
    const quint32 n = quint32(arrays.size());
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((n >> (8 * i)) & 0xFF);
    return b + cargaTeste::blocoDeArrays(arrays).mid(1);
}

QByteArray blocoCampos(const QList<campo>& campos)
{
    QList<QByteArray> registros;
    for (const campo& c : campos)
        registros << P::bloco({P::u32(0, c.id), P::u16(1, c.tipo), P::u8(2, c.funcao), P::u16(3, c.coluna),
                               P::u8(4, c.obrigatorio)});
    return cargaTeste::blocoArrays(registros);
}

QList<macro> exemplos()
{
    // In conteudo the fields are blanks, while texto holds the same lines with the bracketed field
    // marks. roteirizarEmbarcados names ids 11 and 12 in its layout, so they must keep their
    // meaning here.
    return {
        {11, QStringLiteral("Entrega"), QStringLiteral("Nota:           \nOk? [ ]"),
         QStringLiteral("Nota:[CCCCCCCCCC]\nOk? [e]"), 0, 0, 1},
        {12, QStringLiteral("Parada"), QStringLiteral("Motivo ( ) ( )\nHora     "),
         QStringLiteral("Motivo [r] [R]\nHora [hh:hh]"), 0, 0, 0},
        {13, QStringLiteral("Abastecimento"), QStringLiteral("Litros    \nValor     "),
         QStringLiteral("Litros [NNNN]\nValor [fff,ff]"), 0, 0, 0},
        {14, QStringLiteral("Fim de jornada"), QStringLiteral("Senha      "),
         QStringLiteral("Senha [SSSSS][especial]L"), 0, 0, 0},
        {15, QStringLiteral("Sequencia"), QStringLiteral("Passo 1"), QStringLiteral("Passo 1"), 0, 5, 0},
    };
}

void roteirizar(servidorTeste& s, const QList<macro>& macros, quint32 novoId)
{
    s.roteiro('C', 363, {servidorTeste::ack(blocoMacros(macros))});
    s.roteiro('C', 135, {servidorTeste::ack(blocoCampos({}))});
    s.roteiro('C', 132, {servidorTeste::ack(P::bloco({P::u32(0, novoId)}))});
    s.roteiro('C', 133, {servidorTeste::ack(P::bloco({}))});
}

QByteArray blocoLayouts(const QList<QPair<quint32, QString>>& layouts)
{
    QList<QByteArray> registros;
    for (const auto& l : layouts)
        registros << P::bloco({P::u32(0, l.first), P::latin1(1, l.second)});
    return cargaTeste::blocoArrays(registros);
}

QByteArray blocoEntradas(const QList<entrada>& entradas)
{
    QList<QByteArray> registros;
    for (const entrada& e : entradas)
        registros << P::bloco({P::u32(0, e.macro), P::latin1(1, e.nome), P::u8(2, e.pos), P::u32(3, e.proximo),
                               P::u16(4, e.atalho), P::u8(5, e.tipo), P::u32(6, e.proxDefault), P::u8(7, e.enviar)});
    return cargaTeste::blocoArrays(registros);
}

QByteArray blocoMotoristas(const QList<quint32>& motoristas)
{
    // With no driver even the status record is left out, so the reply is an empty block and not a
    // list with one record.
    if (motoristas.isEmpty())
        return P::bloco({});
    QList<QByteArray> registros{P::bloco({P::u8(0, 'E'), P::latin1(1, QStringLiteral("01/02/2026"))})};
    // The second number is derived from the first to keep the two apart: driver 5 gives 5, 1005
    // and "Motorista 5".
    for (quint32 m : motoristas)
        registros << P::bloco({P::u32(0, m), P::u32(1, m + 1000), P::latin1(2, QStringLiteral("Motorista %1").arg(m)),
                               P::latin1(3, QStringLiteral("cliente")), P::latin1(4, QString())});
    return cargaTeste::blocoArrays(registros);
}

void roteirizarLayouts(servidorTeste& s, const QList<QPair<quint32, QString>>& layouts,
                       const QList<entrada>& entradas, quint32 novoId)
{
    s.roteiro('C', 138, {servidorTeste::ack(blocoLayouts(layouts))});
    s.roteiro('C', 139, {servidorTeste::ack(blocoEntradas(entradas))});
    s.roteiro('C', 136, {servidorTeste::ack(P::bloco({P::u32(0, novoId)}))});
    for (quint16 c : {quint16(137), quint16(140), quint16(141)})
        s.roteiro('C', c, {servidorTeste::ack(P::bloco({}))});
    s.roteiro('C', 222, {servidorTeste::ack(blocoMotoristas({}))});
}

QByteArray blocoLayoutAtual(char status, const QString& data, const QString& nome, const QList<embarcada>& entradas)
{
    // The status record and the entries share a single array, the status first. The layout's name
    // is repeated in every entry, which moves the entry fields one index up from blocoEntradas;
    // with no entries the name is not sent at all.
    QList<QByteArray> registros{P::bloco({P::u8(0, quint8(status)), P::latin1(1, data)})};
    for (const embarcada& x : entradas) {
        const entrada& e = x.e;
        registros << P::bloco({P::latin1(0, nome), P::u32(1, e.macro), P::latin1(2, e.nome), P::u8(3, e.pos),
                               P::u32(4, e.proximo), P::u16(5, e.atalho), P::u8(6, e.tipo), P::u32(7, e.proxDefault),
                               P::u8(8, e.enviar), P::latin1(9, x.texto)});
    }
    return cargaTeste::blocoDeArrays({registros});
}

QByteArray blocoMacroAtual(const macro& m)
{
    // Unlike in blocoMacros, type and sequence are left out, so field 4 is here the one-byte
    // inicial.
    return cargaTeste::blocoDeArrays({{P::bloco({P::u32(0, m.id), P::latin1(1, m.nome), P::latin1(2, m.conteudo),
                                                 P::latin1(3, m.texto), P::u8(4, m.inicial)})}});
}

QByteArray blocoSequencias(const QList<QPair<quint32, QString>>& sequencias)
{
    QList<QByteArray> registros;
    for (const auto& s : sequencias)
        registros << P::bloco({P::u32(0, s.first), P::latin1(1, s.second)});
    return cargaTeste::blocoArrays(registros);
}

QByteArray blocoDetalheSequencia(quint32 sqmoid, const QString& descricao, const QList<quint32>& veiculos)
{
    // The vehicle ids travel as decimal texts, each ended by a NUL, after a block whose field 2
    // gives their total size. Vehicles 7 and 12 make "7", NUL, "12", NUL: 5 bytes.
    QByteArray ids;
    for (quint32 v : veiculos)
        ids += QByteArray::number(v) + '\0';
    return P::bloco({P::u32(0, sqmoid), P::latin1(1, descricao), P::u32(2, quint32(ids.size()))}) + ids;
}

// Each call connects two more handlers to the server, so a second call on the same server would
// make 165 and 262 be answered twice.
void roteirizarEmbarcados(servidorTeste& s, const QList<macro>& macros,
                          const QList<QPair<quint32, QString>>& sequencias, const QList<quint32>& veiculos)
{
    // All three entries belong to macro 11 in their first field; the first has position 255, and
    // the other two, at 0 and 1, point to 11 and 12 as next.
    s.roteiro('C', 142,
              {servidorTeste::ack(blocoLayoutAtual('E', QStringLiteral("01/02/2026 10:20:30"), QStringLiteral("Rota Sul"),
                                                   {{{11, QStringLiteral("Principal"), 255, 11, 0, 1, 0, 0}, QString()},
                                                    {{11, QStringLiteral("Ent"), 0, 11, 0, 0, 0, 1},
                                                     QStringLiteral("Entrega")},
                                                    {{11, QStringLiteral("Par"), 1, 12, 0, 0, 0, 1},
                                                     QStringLiteral("Parada")}}))});
    // The macro asked for (parameter 0), as the list of macros has it.
    QObject::connect(&s, &servidorTeste::quadroRecebido, &s, [&s, macros](const quadroTeste& q) {
        if (q.tipo != 'C' || q.codigo != 165)
            return;
        // An id that is not in the list leaves the default macro, so the reply has id 0 and empty
        // texts. If an id occurs twice, the last one wins. The list is captured by value because
        // the handler outlives this call.
        macro m;
        for (const macro& x : macros)
            if (x.id == q.numero(0))
                m = x;
        s.enviarQuadro('A', 165, q.ticket, blocoMacroAtual(m));
    });
    s.roteiro('C', 143, {servidorTeste::ack(P::bloco({}))});
    s.esperarPayload(220, 0);
    s.roteiro('C', 261, {servidorTeste::ack(blocoSequencias(sequencias))});
    QObject::connect(&s, &servidorTeste::quadroRecebido, &s, [&s, veiculos](const quadroTeste& q) {
        if (q.tipo == 'C' && q.codigo == 262)
            s.enviarQuadro('A', 262, q.ticket,
                           blocoDetalheSequencia(quint32(q.numero(0)), QStringLiteral("(Sem Descrição)"),
                                                 veiculos.mid(0, 2)));
    });
    for (quint16 c : {quint16(220), quint16(263), quint16(264), quint16(265)})
        s.roteiro('C', c, {servidorTeste::ack(P::bloco({}))});
}

} // namespace macrosRb72Teste
