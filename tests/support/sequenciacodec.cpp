/*
 * Holds the frames and their expected descriptions as two lists matched by position. ler() must
 * turn frame i of quadros() into line i of esperado(), so a change to a frame, to their order or
 * to the wording in ler() needs the same change in the other places.
 */
#include "sequenciacodec.h"

namespace sequenciaCodec {

using P = protocoloTeste;

QList<QByteArray> quadros()
{
    auto registro = [](quint32 id, const char* texto, double v) {
        return P::bloco({P::u32(0, id), P::latin1(1, QString::fromLatin1(texto)), P::real(2, v)});
    };
    const QByteArray array1 = P::array({registro(1, "um", 1.5), registro(2, "dois", 2.5)});
    // The escape is the Latin-1 byte of "ê", which fromLatin1() needs; esperado() writes the same
    // text in UTF-8.
    const QByteArray array2 = P::array({registro(3, "tr\xeas", 3.5)});

    // Some values are chosen to catch a wrong reader: the bytes begin with zero, hence the
    // explicit length 3; the 5 announces the length of "HELLO" after the block; and 4294967297 is
    // 2^32 + 1, which would read as 1 if cut to 32 bits.
    return {
        P::quadro('A', 10, 1,
                  P::bloco({P::u32(0, 1000), P::latin1(1, QString::fromUtf8("Ação")), P::u16(2, 60),
                            P::real(3, -23.5), P::bytes(4, QByteArray("\x00\x01\x02", 3))})),
        P::quadro('A', 20, 2, P::bloco({P::bytes(0, array1), P::bytes(1, array2)})),
        P::quadro('A', 30, 3, P::bloco({P::u32(0, 5)}) + QByteArray("HELLO")),
        P::quadro('N', 10, 4, P::bloco({P::latin1(0, QStringLiteral("Recusado"))})),
        P::quadro('E', 6, 5, P::bloco({P::u64(0, 4294967297ull), P::u32(1, 7), P::latin1(2, QStringLiteral("x"))})),
        P::quadro('K', 0, 0, QByteArray(1, '\x7f')),
        P::quadro('A', 40, 6, P::bloco({})),
    };
}

QStringList esperado()
{
    return {
        QString::fromUtf8("A 10 1 n=5 veioid=1000 nome=Ação tempo=60 lat=-23.5 bruto=000102"),
        QString::fromUtf8("A 20 2 {2}[1:um:1.5][2:dois:2.5] {1}[3:três:3.5]"),
        QStringLiteral("A 30 3 payload=HELLO lidos=5"),
        QStringLiteral("N 10 4 n=1 Recusado"),
        QStringLiteral("E 6 5 n=3 ocooid=4294967297 veioid=7 x"),
        QStringLiteral("K 0 0 lidos=1"),
        QStringLiteral("A 40 6 n=0"),
    };
}

} // namespace sequenciaCodec
