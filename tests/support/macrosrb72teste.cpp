#include "macrosrb72teste.h"

#include "cargateste.h"
#include "protocoloteste.h"
#include "servidorteste.h"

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

} // namespace macrosRb72Teste
