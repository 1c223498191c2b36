/*
 * Splits one input into a control byte and a body, and drives the codec's readers and writers with
 * it, aborting on the first broken invariant. Modes 0 to 2 treat the body as wire data; mode 3
 * treats it as instructions for building a block, which is then read back. The reading modes share
 * destinosCompletos, whose presets and guard bytes reveal stores that should not have happened.
 * The modes keep no state between inputs, so a failing input can be replayed alone.
 */
#include "alvocodec.h"

#include "codecparametros.h"
#include "escritorarray.h"
#include "fontebytesmemoria.h"
#include "leitorarray.h"
#include "leitorquadro.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// Stays active in builds that define NDEBUG, unlike assert. Some conditions below make the call
// under test themselves, such as iniciar and adicionarBytes, so compiling the macro out would also
// drop that work. It is a macro so that the message carries the caller's line and the text of the
// condition.
#define EXIGIR(condicao)                                                                     \
    do {                                                                                     \
        if (!(condicao)) {                                                                   \
            std::fprintf(stderr, "alvocodec: invariante violada em %s:%d: %s\n", __FILE__, __LINE__, #condicao); \
            std::abort();                                                                    \
        }                                                                                    \
    } while (0)

namespace {

// Counts the mode byte too; executarAlvoCodec ignores a longer input instead of cutting it.
constexpr int TAMANHO_MAXIMO_ENTRADA = 1 << 20;
constexpr quint32 PAYLOAD_MAXIMO = 1 << 17; // the harness's own bound on raw payloads

// A decoded text must fit in one parameter and hold no NUL.
bool textoValido(const QByteArray& t)
{
    return t.size() <= codecParametros::MAXIMO_PARAMETRO && !t.contains('\0');
}

// The same rule for decoded text, with the size counted in UTF-16 units instead of bytes.
bool textoValido(const QString& t)
{
    return t.size() <= codecParametros::MAXIMO_PARAMETRO && !t.contains(QChar(0));
}

// Every kind of destination, preset to recognisable values.
struct destinosCompletos
{
    // The presets are not zero, so a destination left alone differs from one that received a zero.
    // bloco() relies on this when it compares against a fresh object.
    quint8 u8 = 0xA1;
    quint16 u16 = 0xA2A2;
    quint32 u32 = 0xA3A3A3A3u;
    quint64 u64 = 0xA4A4A4A4A4A4A4A4ull;
    qint32 i32 = -5;
    double real = 0.25;
    QString latin1 = QStringLiteral("preset");
    QString utf8 = QStringLiteral("preset");
    QByteArray texto = "preset";
    QByteArray bruto = "preset";
    // Only 16 bytes are offered to the reader; the last two are guards that verificar() checks.
    quint8 bloco[18];
    quint16 ultimo = 0xA5A5;

    // The array has no initialiser of its own. Filling it gives the guards a known value and lets
    // operator== compare all 18 bytes.
    destinosCompletos() { std::memset(bloco, 0x5C, sizeof bloco); }

    // The entries point into this object, so it must outlive the list and stay where it is. There
    // are 13, with a null one in tenth place so that a position without a destination is exercised
    // as well; bloco() uses 13 as its full count.
    std::vector<destinoParametro> lista()
    {
        return {&u8,      &u16, &u32, &u64, &i32, &real, &latin1, destinoParametro::utf8(&utf8), &texto,
                nullptr,  destinoParametro::bytes(&bruto), destinoParametro::bloco(bloco, 16), &ultimo};
    }

    // Holds after a failed read too, since a field then has either its preset or a decoded value.
    // bruto is checked for size only, because raw bytes may contain NUL.
    void verificar() const
    {
        EXIGIR(textoValido(latin1));
        EXIGIR(textoValido(utf8));
        EXIGIR(textoValido(texto));
        EXIGIR(bruto.size() <= codecParametros::MAXIMO_PARAMETRO);
        EXIGIR(bloco[16] == 0x5C && bloco[17] == 0x5C); // never past the raw block
    }

    bool operator==(const destinosCompletos& o) const
    {
        // Compare doubles by their bits: a NaN from the wire equals itself here.
        return u8 == o.u8 && u16 == o.u16 && u32 == o.u32 && u64 == o.u64 && i32 == o.i32
               && std::memcmp(&real, &o.real, sizeof real) == 0 && latin1 == o.latin1 && utf8 == o.utf8
               && texto == o.texto && bruto == o.bruto && std::memcmp(bloco, o.bloco, sizeof bloco) == 0
               && ultimo == o.ultimo;
    }
};

// Mode 0: a run of frames, read as the reply, refusal and event handlers read them.
void fluxo(const quint8* d, int n, int fatia)
{
    // fatia reaches the source here, so the same bytes can arrive in different portions and test
    // reads that stop in the middle of a field.
    fonteBytesMemoria fonte;
    fonte.definir(reinterpret_cast<const char*>(d), n, fatia);
    leitorQuadro leitor(&fonte);
    std::vector<quint8> buffer(codecParametros::TAMANHO_BUFFER);

    // The cap bounds the work one input can cause; normally the loop ends when a header cannot be
    // read.
    for (int quadro = 0; quadro < 4096; ++quadro) {
        quint8 tipo = 0;
        quint16 codigo = 0, ticket = 0;
        if (!leitor.lerCabecalho(&tipo, &codigo, &ticket))
            break;
        EXIGIR(fonte.posicao() <= n);
        // The remainder of codigo only spreads the 'A' frames over four ways of reading: 8 goes to
        // the full destination list, 9 to record arrays, 10 to a payload and 11 to single
        // parameters.
        if (tipo == 'A' && codigo % 4 == 0) {
            destinosCompletos dest;
            const std::vector<destinoParametro> lista = dest.lista();
            // A negative result does not leave the loop here: the next header read decides whether
            // the stream can go on.
            const int r = leitor.parser(lista.data(), int(lista.size()));
            EXIGIR(r >= -1 && r <= 255);
            dest.verificar();
        } else if (tipo == 'A' && codigo % 4 == 1) {
            // Record-array reply: count byte, outer parameters, records.
            quint8 externos = 0;
            if (leitor.leia(&externos, 1) != 1)
                break;
            // A break inside the parameter loop leaves only that loop; the flag carries the
            // failure to the frame loop.
            bool falhou = false;
            for (int e = 0; e < externos && !falhou; ++e) {
                quint16 tamanho = 0;
                const int id = leitor.parser_array(buffer.data(), int(buffer.size()), &tamanho);
                EXIGIR(id >= -1 && id <= 255);
                if (id < 0) {
                    falhou = true;
                    break;
                }
                leitorArray array;
                // The walk below runs even when abrir returns -1, so lerRegistro is also tried on
                // an array that did not open.
                const int total = array.abrir(buffer.data(), tamanho);
                EXIGIR(total >= -1 && total <= 0xFFFF);
                destinosCompletos dest;
                const std::vector<destinoParametro> lista = dest.lista();
                int r;
                int registros = 0;
                while ((r = array.lerRegistro(lista.data(), int(lista.size()))) >= 0) {
                    ++registros;
                    EXIGIR(array.posicao() <= tamanho);
                    dest.verificar();
                }
                EXIGIR(r == leitorArray::FIM || r == leitorArray::ERRO);
                // A clean end is accepted only when the records read match the announced total: an
                // array announcing 5 that yields 3 must finish with ERRO, not FIM.
                EXIGIR(r != leitorArray::FIM || registros == total);
                EXIGIR(array.lerRegistro(lista.data(), int(lista.size())) == r); // the end or the fault stays
            }
            if (falhou)
                break;
        } else if (tipo == 'A' && codigo % 4 == 2) {
            // Payload reply: a byte count, then that many raw bytes.
            quint32 tamanho = 0;
            QString nome;
            if (leitor.parser({&tamanho, &nome}) < 0)
                break;
            // The size comes from the input, so it is limited before it decides an allocation.
            if (tamanho > PAYLOAD_MAXIMO)
                break;
            // The extra byte keeps the vector from being empty when tamanho is 0, so data() points
            // to real storage.
            std::vector<char> payload(tamanho + 1);
            const qint64 lidos = leitor.leia(payload.data(), tamanho);
            // A short read is legal, as the stream may end inside the payload; it just ends the
            // run.
            EXIGIR(lidos >= 0 && lidos <= qint64(tamanho));
            if (lidos != qint64(tamanho))
                break;
        } else if (tipo == 'A') {
            // Parameters one at a time after the count byte.
            quint8 parametros = 0;
            if (leitor.leia(&parametros, 1) != 1)
                break;
            for (int i = 0; i < parametros; ++i) {
                quint16 tamanho = 0;
                QByteArray valor;
                const int id = leitor.ler_parametro(&tamanho, destinoParametro::bytes(&valor));
                EXIGIR(id >= -1 && id <= 255);
                // Leaves only the parameter loop; the frame loop then tries another header.
                if (id < 0)
                    break;
                // The length reported and the bytes delivered must agree, including for an empty
                // value.
                EXIGIR(valor.size() == tamanho);
            }
        } else if (tipo == 'N') {
            QString texto;
            const int r = leitor.parser({&texto});
            EXIGIR(r >= -1 && r <= 255);
            EXIGIR(textoValido(texto));
            if (r < 0)
                break;
        } else if (tipo == 'E') {
            quint64 ocooid = 0;
            quint32 veioid = 0;
            QString a, b;
            // The null fourth entry leaves one position without a destination between two texts.
            const int r = leitor.parser({&ocooid, &veioid, &a, nullptr, &b});
            EXIGIR(r >= -1 && r <= 255);
            if (r < 0)
                break;
        } else if (tipo == 'K' && codigo == 0) {
            quint8 descarte;
            if (leitor.leia(&descarte, 1) != 1)
                break;
        } else {
            // Unknown frame: it cannot be skipped; drain byte by byte until the stream fails.
            quint8 byte;
            while (leitor.leia(&byte, 1) == 1) {
            }
            break;
        }
    }
    EXIGIR(fonte.posicao() <= n);
}

// Mode 1: the memory reader and the stream reader must agree on one block.
void bloco(const quint8* d, int n, int fatia)
{
    // A block has at least its count byte, so with n equal to 0 only -1 passes the check below.
    const int tamanho = codecParametros::tamanho_bloco(d, n);
    EXIGIR(tamanho == -1 || (tamanho >= 1 && tamanho <= n));

    // Goes from no destination at all to the whole list, so blocks are read with fewer and with
    // more destinations than they have parameters.
    for (int quantidade : {0, 1, 3, 13}) {
        destinosCompletos memoria, corrente;
        const destinosCompletos preset;
        std::vector<destinoParametro> lm = memoria.lista(), lf = corrente.lista();
        lm.resize(size_t(quantidade));
        lf.resize(size_t(quantidade));

        // Starts at a value neither outcome accepts: a refusal must set it to 0 and a success to
        // the block's size.
        int consumidos = -1;
        const int rm = codecParametros::parser_buffer(d, n, &consumidos, lm.data(), quantidade);
        if (rm < 0) {
            // Whether the block is complete must not depend on how many destinations were passed,
            // hence the comparison with tamanho_bloco.
            EXIGIR(rm == -1 && consumidos == 0 && tamanho == -1);
            EXIGIR(memoria == preset); // a block that runs short stores nothing
        } else {
            EXIGIR(consumidos == tamanho);
            EXIGIR(rm <= d[0]);
        }
        memoria.verificar();

        fonteBytesMemoria fonte;
        fonte.definir(reinterpret_cast<const char*>(d), n, fatia);
        leitorQuadro leitor(&fonte);
        const int rf = leitor.parser(lf.data(), quantidade);
        EXIGIR(rf == rm);
        // After a failure the stream side is held only to the same result and to verificar(); the
        // rule that nothing is stored applies to the memory reader alone.
        if (rm >= 0) {
            EXIGIR(fonte.posicao() == consumidos);
            EXIGIR(corrente == memoria);
        }
        corrente.verificar();
    }
}

// Mode 2: one nested array, its length being the whole input.
void array(const quint8* d, int n)
{
    leitorArray leitor;
    const int total = leitor.abrir(d, n);
    EXIGIR(total >= -1 && total <= 0xFFFF);
    destinosCompletos dest;
    const std::vector<destinoParametro> lista = dest.lista();
    int r;
    int registros = 0;
    int posicao = leitor.posicao();
    while ((r = leitor.lerRegistro(lista.data(), int(lista.size()))) >= 0) {
        ++registros;
        // The position must grow with every record accepted, which also guarantees that this loop
        // ends within n bytes.
        EXIGIR(leitor.posicao() > posicao && leitor.posicao() <= n);
        posicao = leitor.posicao();
        dest.verificar();
    }
    EXIGIR(r == leitorArray::FIM || r == leitorArray::ERRO);
    // An array that failed to open must report ERRO, not look like an empty one that reached its
    // end.
    EXIGIR(total >= 0 || r == leitorArray::ERRO);
    EXIGIR(r != leitorArray::FIM || registros == total);
    EXIGIR(registros <= total || total < 0);
}

// Mode 3: values taken from the input, written by the codec and read back unchanged.
struct valorEsperado
{
    char formato;
    // For 'd' this holds the raw bits of the double, which are what the read-back compares.
    quint64 inteiro;
    double real;
    QByteArray bytes;
};

// Builds a format and its values from the input, writes them as a block, checks the bytes by hand,
// then packs copies of the block into an array and walks it with leitorArray.
void escrita(const quint8* d, int n)
{
    static const char kFormatos[] = "0cuhHiULdsx?";
    int pos = 0;
    // Reads little-endian and supplies zeros once the input ends, so callers need no length
    // checks: bytes 34 12 (hex) with largura 2 give 0x1234.
    auto proximo = [&](int largura) {
        quint64 v = 0;
        for (int i = 0; i < largura; ++i)
            v |= quint64(pos < n ? d[pos++] : 0) << (8 * i);
        return v;
    };
    const int capacidade = int(proximo(2)) + int(proximo(1)) * 256; // up to 65280+255
    const int quantidade = int(proximo(1));

    QByteArray formato;
    std::vector<valorParametro> valores;
    std::vector<valorEsperado> esperados;
    std::vector<QByteArray> guardados;
    // Reserving for the largest possible count keeps the stored arrays from being moved by
    // push_back while valores, built from them, is in use.
    guardados.reserve(size_t(quantidade));
    for (int i = 0; i < quantidade && pos < n; ++i) {
        // The subtraction leaves out the string's terminator, giving 12 letters: a byte of 13
        // selects index 1, 'c'.
        const char c = kFormatos[proximo(1) % (sizeof kFormatos - 1)];
        formato += c;
        // Read before the '?' test, so '?' consumes an id byte too although it adds no value.
        const int id = int(proximo(1));
        if (c == '?')
            continue; // writes nothing and takes no value
        if (c == 'd') {
            // Any bit pattern is allowed, NaNs and infinities included, so the check later
            // compares bits and not numbers.
            const quint64 bits = proximo(8);
            double real;
            std::memcpy(&real, &bits, 8);
            valores.emplace_back(real, id);
            esperados.push_back({c, bits, real, QByteArray()});
        } else if (c == 's' || c == 'x') {
            int t = int(proximo(1));
            if (t == 255)
                t = int(proximo(2)); // now and then a long one
            QByteArray b(t, '\0');
            for (int k = 0; k < t; ++k)
                b[k] = char(proximo(1));
            guardados.push_back(b);
            valores.emplace_back(guardados.back(), id);
            // An 's' is expected to stop at its first NUL while an 'x' keeps everything: the four
            // bytes a, b, NUL, c come back as two for 's' and four for 'x'.
            esperados.push_back({c, 0, 0, c == 's' ? b.left(b.indexOf('\0') < 0 ? b.size() : b.indexOf('\0')) : b});
        } else {
            // Eight bytes are taken whatever the letter's width, so narrow formats also receive
            // values too large for them.
            const quint64 v = proximo(8);
            valores.emplace_back(v, id);
            esperados.push_back({c, v, 0, QByteArray()});
        }
    }

    // The 16 extra bytes lie beyond any limit passed to the writer, and the fill value makes a
    // stray write visible.
    std::vector<quint8> buffer(codecParametros::TAMANHO_BUFFER + 16, 0xC3);
    const int limite = qMin(capacidade, codecParametros::TAMANHO_BUFFER);
    const int escrito = codecParametros::montar_parametros(formato.constData(), buffer.data(), limite, true,
                                                           valores.data(), int(valores.size()));
    // On a refusal escrito is negative and the scan starts at 0, so the whole buffer must be
    // untouched.
    for (int i = qMax(escrito, 0); i < int(buffer.size()); ++i)
        EXIGIR(buffer[size_t(i)] == 0xC3); // nothing beyond what was written, nothing at all on a refusal
    if (escrito < 0)
        return;
    EXIGIR(escrito <= limite && escrito <= codecParametros::MAXIMO_PARAMETRO);
    // The size computed in advance, the size written and the size the reader measures must be the
    // same number.
    EXIGIR(escrito == codecParametros::tamanho_parametros(formato.constData(), true, valores.data(), int(valores.size())));
    EXIGIR(codecParametros::tamanho_bloco(buffer.data(), escrito) == escrito);
    // '?' entries are in formato but not in esperados, so they must not be counted in the block.
    EXIGIR(size_t(buffer[0]) == esperados.size());

    // Read back parameter by parameter: each is at its place with its id and its bytes.
    int p = 1;
    for (size_t i = 0; i < esperados.size(); ++i) {
        const valorEsperado& e = esperados[i];
        EXIGIR(buffer[size_t(p)] == quint8(valores[i].id()));
        const int t = codecParametros::lerU16(&buffer[size_t(p + 1)]);
        const quint8* v = &buffer[size_t(p + 3)];
        // A parameter is one id byte, two length bytes and the value: the first starts at 1, so
        // with a two-byte value the next starts at 6.
        p += 3 + t;
        if (e.formato == 's' || e.formato == 'x') {
            EXIGIR(QByteArray(reinterpret_cast<const char*>(v), t) == e.bytes);
        } else if (e.formato == 'd') {
            quint64 bits = 0;
            for (int k = 0; k < 8; ++k)
                bits |= quint64(v[k]) << (8 * k);
            EXIGIR(t == 8 && bits == e.inteiro);
        } else {
            quint64 lido = 0;
            for (int k = 0; k < t; ++k)
                lido |= quint64(v[k]) << (8 * k);
            // Only the low t bytes travel: 0x12345 written in two bytes must read back as 0x2345.
            // Eight bytes need their own case because shifting a 64-bit value by 64 is undefined.
            const quint64 mascara = t >= 8 ? ~quint64(0) : ((quint64(1) << (8 * t)) - 1);
            EXIGIR(lido == (e.inteiro & mascara));
        }
    }
    EXIGIR(p == escrito);

    // The same block as a record, repeated: blocks of some size until the array is full
    // (the record that does not fit spoils it), small ones a few times.
    escritorArray arrayEscrito;
    std::vector<quint8> arrayBuffer(codecParametros::TAMANHO_BUFFER);
    // With at least 64 bytes per block, 70000 records would take over 4 MB, so the array fills
    // long before that; small blocks stop at three to keep the run short.
    const int alvo = escrito >= 64 ? 70000 : 3;
    EXIGIR(arrayEscrito.iniciar(arrayBuffer.data(), int(arrayBuffer.size())) == 6);
    int registros = 0;
    while (registros < alvo && arrayEscrito.adicionarBytes(buffer.data(), escrito) == escrito)
        ++registros;
    // The loop stopped on a refused record, which must make finalizar fail. The array is then
    // rebuilt with just the records that fitted, possibly none, so the checks below have a valid
    // one.
    if (registros < alvo) {
        EXIGIR(arrayEscrito.finalizar() == -1);
        arrayEscrito.iniciar(arrayBuffer.data(), int(arrayBuffer.size()));
        for (int i = 0; i < registros; ++i)
            EXIGIR(arrayEscrito.adicionarBytes(buffer.data(), escrito) == escrito);
    }
    const int tamanhoArray = arrayEscrito.finalizar();
    // Six header bytes come before the records: three blocks of 10 bytes make 36.
    EXIGIR(tamanhoArray == 6 + registros * escrito && tamanhoArray <= codecParametros::MAXIMO_PARAMETRO);
    leitorArray arrayLido;
    EXIGIR(arrayLido.abrir(arrayBuffer.data(), tamanhoArray) == registros);
    int lidos = 0;
    // No destinations are passed, so this tests that records are stepped over correctly by their
    // own lengths.
    while (arrayLido.lerRegistro({}) >= 0)
        ++lidos;
    EXIGIR(lidos == registros && arrayLido.posicao() == tamanhoArray);
}

} // namespace

int executarAlvoCodec(const uint8_t* dados, size_t tamanho)
{
    // An empty input has no mode byte to read.
    if (tamanho < 1 || tamanho > size_t(TAMANHO_MAXIMO_ENTRADA))
        return 0;
    // A first byte of 13 gives mode 1 and slices of 3.
    const int modo = dados[0] & 3;
    const int fatia = dados[0] >> 2;
    const quint8* d = dados + 1;
    const int n = int(tamanho - 1);
    switch (modo) {
    case 0: fluxo(d, n, fatia); break;
    case 1: bloco(d, n, fatia); break;
    case 2: array(d, n); break;
    default: escrita(d, n); break;
    }
    return 0;
}
