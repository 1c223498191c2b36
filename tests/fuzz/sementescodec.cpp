/*
 * Builds the seed list for the codec's fuzz target, each seed being one head byte followed by raw
 * data. The data is either hex text decoded by P::deHex or something composed with P::bloco,
 * P::array and P::quadro, often with a count or length that contradicts what follows.
 * sementesCodec wraps each of them through semente, which records how the data is to be read.
 * Well-formed inputs come first, then their truncations and the malformed cases, so the mutations
 * have both to start from.
 */
#include "sementescodec.h"

#include "protocoloteste.h"
#include "sequenciacodec.h"

using P = protocoloTeste;

namespace {

// The values must stay within 0 to 3, since semente keeps them in the two low bits of the head
// byte.
enum Modo : char { FLUXO = 0, BLOCO = 1, ARRAY = 2, ESCRITA = 3 };

// The slice goes above the two mode bits: BLOCO with slice 3 gives 1 | 12 = 13, and FLUXO with
// slice 17 gives 68. A slice above 63 would not fit in the byte.
QByteArray semente(Modo modo, int fatia, const QByteArray& dados)
{
    return QByteArray(1, char(modo | (fatia << 2))) + dados;
}

// Blocks and frames that the client builds (as golden vectors), as byte strings.
const char* const kBlocosGolden[] = {
    "00",
    "01 00 00 00",
    "01 00 02 00 00 00",
    "02 00 04 00 E8 03 00 00 01 0F 00 01 00 02 00 01 00 02 00 01 00 C5 01 01 00 01",
    "02 00 04 00 01 00 00 00 01 04 00 0A 00 00 00",
    "01 00 08 00 05 00 00 00 00 00 00 00",
    "04 00 04 00 E8 03 00 00 01 01 00 00 02 01 00 01 03 02 00 E7 00",
    "02 00 04 00 07 00 00 00 01 04 00 FD FF FF FF",
    "02 00 04 00 E8 03 00 00 01 01 00 28",
    "02 00 01 00 05 01 01 00 00",
    "04 00 04 00 E8 03 00 00 01 04 00 07 00 00 00 02 04 00 00 00 00 00 03 00 00",
    "02 00 04 00 05 00 00 00 01 16 00 01 00 02 00 02 00 01 00 04 00 07 00 00 00 01 00 04 00 09 00 00 00",
    "06 00 04 00 05 00 00 00 01 02 00 41 42 02 01 00 00 03 00 00 04 00 00 05 02 00 1E 00",
    "09 00 03 00 61 6E 61 01 03 00 6F 70 31 02 02 00 73 33 03 09 00 31 32 37 2E 30 2E 30 2E 31 04 02 00 00 00 "
    "05 05 00 70 74 5F 42 52 06 05 00 35 2E 37 2E 30 07 03 00 55 54 43 08 01 00 00",
};

// Whole frames, unlike the blocks above: they go in FLUXO mode with slice 0, one seed each and
// without cuts.
const char* const kQuadrosGolden[] = {
    "4B 00 00 05 00 01 00 00 00",
    "43 0C 00 07 00 02 00 04 00 E8 03 00 00 01 02 00 3C 00",
    "43 14 00 03 00 02 00 04 00 05 00 00 00 01 16 00 01 00 02 00 02 00 01 00 04 00 07 00 00 00 01 00 04 00 09 00 00 00",
    "41 06 00 09 00",
    "52 55 00 04 00 34 12 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F",
};

// The letters repeat every 26 bytes, so texto(28) ends in "zab". Unlike a run of one letter, a
// lost or shifted byte changes the text.
QByteArray texto(int n)
{
    QByteArray t(n, 'a');
    for (int i = 0; i < n; ++i)
        t[i] = char('a' + i % 26);
    return t;
}

} // namespace

QList<QByteArray> sementesCodec()
{
    QList<QByteArray> sementes;

    // Server frames of every shape, whole and cut at every offset, in several slice sizes.
    QByteArray sequencia;
    // The cut runs up to and including the full size, so a frame of 9 bytes gives ten seeds, from
    // nothing to the whole frame. The same loop joins the frames into the sequence used next.
    for (const QByteArray& q : sequenciaCodec::quadros()) {
        sequencia += q;
        for (int corte = 0; corte <= q.size(); ++corte)
            sementes << semente(FLUXO, 1, q.left(corte));
    }
    // All the frames in one stream, so that slices can end inside a frame or span two of them.
    for (int fatia : {0, 1, 3, 17})
        sementes << semente(FLUXO, fatia, sequencia);
    for (const char* hex : kQuadrosGolden)
        sementes << semente(FLUXO, 0, P::deHex(hex));

    // Golden blocks, whole and cut at every offset; read as blocks and as arrays.
    for (const char* hex : kBlocosGolden) {
        const QByteArray b = P::deHex(hex);
        // The slice follows the cut, going round 0 to 3, which varies it without multiplying the
        // seeds: a cut at 6 uses slice 2.
        for (int corte = 0; corte <= b.size(); ++corte)
            sementes << semente(BLOCO, corte % 4, b.left(corte));
        sementes << semente(ARRAY, 0, b);
    }

    // Counts 0 and 255 with few parameters; lengths 0 and 65535 with short data.
    const QByteArray poucos = P::bloco({P::u32(0, 1), P::u16(1, 2)});
    // The second argument of P::bloco replaces the real count, so two parameters can be announced
    // as 255. The hex line with FF FF declares 65535 bytes and brings ten. In the last seed poucos
    // loses its count byte to FF, which announces 255 parameters where two exist.
    sementes << semente(BLOCO, 0, P::bloco({}, 0)) << semente(BLOCO, 0, P::bloco({P::u8(0, 1)}, 0))
             << semente(BLOCO, 0, P::bloco({P::u8(0, 1), P::u8(1, 2)}, 255))
             << semente(BLOCO, 2, P::bloco({P::vazio(0), P::vazio(1), P::vazio(2)}))
             << semente(BLOCO, 0, P::deHex("01 00 FF FF 01 02 03 04 05 06 07 08 09 0A"))
             << semente(BLOCO, 1, P::deHex("02 00 00 00 01 FF FF 41 42"))
             << semente(FLUXO, 0, P::quadro('A', 4, 1, P::bloco({P::u8(0, 1)}, 255)))
             << semente(FLUXO, 1, P::quadro('A', 8, 1, P::deHex("01 00 FF FF 01 02 03")))
             << semente(FLUXO, 0, P::quadro('A', 5, 1, P::deHex("FF") + poucos.mid(1)));

    // Descending and repeated ids.
    sementes << semente(BLOCO, 0, P::bloco({P::u32(3, 3), P::u32(2, 2), P::u32(1, 1), P::u32(0, 0)}))
             << semente(BLOCO, 1, P::bloco({P::u32(0, 1), P::u32(0, 2), P::u32(0, 3), P::u32(1, 4), P::u32(1, 5)}))
             << semente(BLOCO, 0, P::bloco({P::u32(0, 1), P::u32(2, 2), P::u32(3, 3), P::u32(255, 9), P::u32(4, 4)}))
             << semente(FLUXO, 2, P::quadro('E', 6, 3, P::bloco({P::u64(1, 7), P::u64(0, 9), P::latin1(2, "x")})));

    // Texts of 511, 512, 513 and 65535 bytes.
    for (int n : {511, 512, 513}) {
        // The three sizes stand just below, at and just above 512, each tried both as a bare block
        // and inside a frame.
        sementes << semente(BLOCO, 0, P::bloco({P::u8(0, 1), P::bytes(6, texto(n))}))
                 << semente(FLUXO, 0, P::quadro('N', 3, 3, P::bloco({P::bytes(0, texto(n))})));
    }
    // 65535 is the largest length that 16 bits can hold. In the frame a small parameter follows
    // the long text, so its position depends on the full length being skipped. The last text has
    // 601 bytes with a zero at offset 300, where a reader of C strings would stop.
    sementes << semente(BLOCO, 0, P::bloco({P::bytes(6, texto(65535))}))
             << semente(FLUXO, 0, P::quadro('A', 0, 1, P::bloco({P::bytes(6, texto(65535)), P::u16(12, 7)})))
             << semente(BLOCO, 0, P::bloco({P::bytes(8, texto(300) + QByteArray(1, '\0') + texto(300))}));

    // Array headers with lengths 0, 1, 3 and 65535; counts beyond the records present.
    const QByteArray registro = P::bloco({P::u32(0, 5), P::latin1(1, "r")});
    // The second argument of P::array replaces the record count, as in one record announced as
    // three. The last entry loses its final two bytes, so its second record is incomplete. A seed
    // further down takes entry 1 by index, so new entries belong after it.
    const QList<QByteArray> arrays = {
        P::array({}),
        P::array({registro, registro}),
        P::array({registro}, 3),
        P::array({registro}, 0xFFFF),
        P::array({P::bloco({}), registro}),
        P::deHex("01 00 00 00") + registro,
        P::deHex("01 00 01 00 01") + registro,
        P::deHex("01 00 03 00 01 00 FF") + registro,
        P::deHex("01 00 FF FF 01 00") + registro,
        P::array({P::deHex("01 00 FF FF 01 02")}),
        P::array({registro, registro}).left(P::array({registro, registro}).size() - 2),
    };
    for (const QByteArray& a : arrays) {
        sementes << semente(ARRAY, 0, a);
        // The same array as a parameter of a frame, followed by a well-formed one, so that a bad
        // array is also read with valid data behind it.
        sementes << semente(FLUXO, 0, P::quadro('A', 1, 2, P::bloco({P::bytes(0, a), P::bytes(1, P::array({registro}))})));
    }
    // The count byte 1 is replaced by 2, so the block promises a second parameter that never
    // comes.
    sementes << semente(FLUXO, 1, P::quadro('A', 1, 2, P::deHex("02") + P::bloco({P::bytes(0, arrays.at(1))}).mid(1)));

    // Payload replies, parameters read one by one, an unknown frame and a keep-alive byte.
    sementes << semente(FLUXO, 0, P::quadro('A', 2, 1, P::bloco({P::u32(0, 5)}) + "HELLO"))
             << semente(FLUXO, 0, P::quadro('A', 2, 1, P::bloco({P::u32(0, 0xFFFFFFF0u)}) + "HE"))
             << semente(FLUXO, 0, P::quadro('A', 3, 1, P::bloco({P::u8(0, 1), P::bytes(1, "abc")})))
             << semente(FLUXO, 0, P::quadro('Z', 1, 1, "resto") + P::quadro('A', 0, 1, P::bloco({})))
             << semente(FLUXO, 0, P::quadro('K', 0, 0, "x") + P::quadro('K', 1, 0, "x"));

    // Writer round trips: capacity (3 bytes), count, then per parameter a format selector,
    // an id and a value.
    sementes << semente(ESCRITA, 0, P::deHex("FF FF 00 04 06 00 E8 03 00 00 00 00 00 00 03 01 3C 00 00 00 00 00 00 00 "
                                             "09 02 02 41 42 0A 03 03 01 02 03 0B 04"))
             << semente(ESCRITA, 0, P::deHex("10 00 00 03 00 00 08 01 00 00 00 00 00 00 F0 3F 09 02 FF FF FF") + texto(64))
             << semente(ESCRITA, 0, P::deHex("FF FF FF 02 09 00 FF FF FF") + texto(300));
    return sementes;
}
