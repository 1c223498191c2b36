// The wire codec over memory: golden byte vectors of every frame and block that the
// client builds, the writer's refusals, and the readers (memory and stream) against
// blocks and arrays made by the test side's own encoder.
#include "codecparametros.h"
#include "escritorarray.h"
#include "fontebytesmemoria.h"
#include "leitorarray.h"
#include "leitorquadro.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sequenciacodec.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QFile>
#include <QtTest>

#include <cstring>
#include <functional>
#include <vector>

using P = protocoloTeste;

// QtTest keeps column values in QVariant, so the type has to be known to the meta-type system
// before idsLeitor_data can have a QList<parametroTeste> column. The macro must stand outside any
// namespace.
Q_DECLARE_METATYPE(parametroTeste)

namespace {

// The spaces and bars in the vectors set off their parts for the reader and stand for no byte.
QByteArray H(const char* hex)
{
    return P::deHex(hex);
}

// A send buffer filled with 0xAA, so that a byte written by mistake stands out against the
// filling. recusas compares the whole buffer with a copy taken before the call.
struct bufferEnvio
{
    QByteArray dados = QByteArray(codecParametros::TAMANHO_BUFFER, '\xAA');
    // data() detaches a shared QByteArray, so a copy of dados taken earlier keeps the old bytes
    // when the codec writes through this pointer.
    quint8* p() { return reinterpret_cast<quint8*>(dados.data()); }
    // The builders return a length, or -1 for a refusal. The marker text makes a refused build
    // show up as such in a failed comparison.
    QByteArray ate(int n) const { return n < 0 ? QByteArray("RECUSADO") : dados.left(n); }
};

// Encodes one parameter block. A parameter is an id byte, a 16-bit length with its low byte first,
// and the value; with comContagem a count byte leads the block. For example "UU" with 1 and 10
// gives 02, then 00 04 00 01 00 00 00, then 01 04 00 0A 00 00 00.
QByteArray bloco(const char* formato, std::initializer_list<valorParametro> valores, bool comContagem = true)
{
    bufferEnvio b;
    return b.ate(codecParametros::montar_parametros(formato, b.p(), codecParametros::TAMANHO_BUFFER, comContagem, valores));
}

// A 'C' frame as the request slots write it: header, then the counted block.
QByteArray quadroC(quint16 codigo, quint16 ticket, const char* formato, std::initializer_list<valorParametro> valores)
{
    bufferEnvio b;
    const int h = codecParametros::montar_cabecalho(b.p(), codecParametros::TAMANHO_BUFFER, 'C', codigo, ticket);
    // The block starts right behind the header and gets the capacity that is left, so header and
    // block together stay within the buffer.
    const int n = codecParametros::montar_parametros(formato, b.p() + h, codecParametros::TAMANHO_BUFFER - h, true, valores);
    return n < 0 ? QByteArray("RECUSADO") : b.ate(h + n);
}

// Builds an array with one single-number record per id. The array has a 6-byte header and such a
// record takes 8 bytes (count 1, id and length 3, value 4), so two ids make 22 bytes, the 16 00
// seen as a length in the vectors.
QByteArray arrayU(const QList<quint32>& ids)
{
    bufferEnvio b;
    escritorArray e;
    // iniciar has to come first, since it sets the buffer and limit that the records are added to,
    // and finalizar gives the total length or -1.
    e.iniciar(b.p(), codecParametros::TAMANHO_BUFFER);
    for (quint32 id : ids)
        e.adicionarRegistro("U", {{id, 0}});
    return b.ate(e.finalizar());
}

// One golden vector. Both sides are callables, so making the list of row names encodes nothing;
// the bytes are built when golden runs the row.
struct caso
{
    const char* nome;
    std::function<QByteArray()> construir;
    std::function<QByteArray()> esperado;
};

const std::vector<caso>& casosGolden()
{
    // The first row shows the common frame start: 4B is 'K', 00 00 the code and 05 00 the ticket,
    // low byte first. The 01 00 00 00 behind it is the same block that format "0" gives, one
    // parameter with id 0 and no value bytes.
    static const std::vector<caso> casos = {
        {"keep-alive ticket 5", [] { bufferEnvio b; return b.ate(codecParametros::montar_keepalive(b.p(), 9, 5)); },
         [] { return H("4B 00 00 05 00 01 00 00 00"); }},
        {"bloco vazio", [] { return bloco("", {}); }, [] { return H("00"); }},
        {"bloco \"0\"", [] { return bloco("0", {{0, 0}}); }, [] { return H("01 00 00 00"); }},
        {"texto vazio sem contagem", [] { return bloco("s", {{"", 3}}, false); }, [] { return H("03 00 00"); }},
        {"array vazio", [] { return arrayU({}); }, [] { return H("01 00 02 00 00 00"); }},
        {"tempoEnvioPosicoes", [] { return quadroC(12, 7, "UH", {{quint32(1000), 0}, {quint16(60), 1}}); },
         [] { return H("43 0C 00 07 00 02 00 04 00 E8 03 00 00 01 02 00 3C 00"); }},
        {"setAtuadores (197,1)",
         [] {
             // The array is built in a buffer of its own and then travels as the value of an 'x'
             // parameter. Its one record takes 9 bytes and the array header 6, hence the length 0F
             // 00 in the vector.
             bufferEnvio a;
             escritorArray e;
             e.iniciar(a.p(), codecParametros::TAMANHO_BUFFER);
             e.adicionarRegistro("uu", {{quint8(197), 0}, {quint8(1), 1}});
             const QByteArray array = a.ate(e.finalizar());
             return quadroC(9, 7, "Ux", {{quint32(1000), 0}, {array, 1}});
         },
         [] { return H("43 09 00 07 00 | 02 00 04 00 E8 03 00 00 01 0F 00 01 00 02 00 01 00 02 00 01 00 C5 01 01 00 01"); }},
        {"getOcorrenciasPendentes", [] { return bloco("UU", {{quint32(1), 0}, {quint32(10), 1}}); },
         [] { return H("02 00 04 00 01 00 00 00 01 04 00 0A 00 00 00"); }},
        {"setPermissaoEspecial", [] { return bloco("L", {{quint64(5), 0}}); },
         [] { return H("01 00 08 00 05 00 00 00 00 00 00 00"); }},
        {"setSensorInibicao",
         [] { return bloco("UuuH", {{quint32(1000), 0}, {0, 1}, {quint8(1), 2}, {quint16(231), 3}}); },
         [] { return H("04 00 04 00 E8 03 00 00 01 01 00 00 02 01 00 01 03 02 00 E7 00"); }},
        {"fusoHorarioPRV8 -3", [] { return bloco("Ui", {{quint32(7), 0}, {qint32(-3), 1}}); },
         [] { return H("02 00 04 00 07 00 00 00 01 04 00 FD FF FF FF"); }},
        {"setVelocidadeMinimaZpt", [] { return bloco("Uu", {{quint32(1000), 0}, {quint8(40), 1}}); },
         [] { return H("02 00 04 00 E8 03 00 00 01 01 00 28"); }},
        {"registro de setModoSeguroSaida", [] { return bloco("uu", {{quint8(5), 0}, {quint8(0), 1}}); },
         [] { return H("02 00 01 00 05 01 01 00 00"); }},
        {"iniOperacaoYrq", [] { return bloco("UUUs", {{quint32(1000), 0}, {quint32(7), 1}, {quint32(0), 2}, {"", 3}}); },
         [] { return H("04 00 04 00 E8 03 00 00 01 04 00 07 00 00 00 02 04 00 00 00 00 00 03 00 00"); }},
        {"atualizarOcorrencias 2^32+1",
         [] {
             // 2^32 + 1 has a 1 in both halves, so an id cut to 32 bits would show as a missing
             // second 01. The character 'C' goes out as its one-byte code, 43.
             return bloco("LUUus", {{quint64(4294967297ull), 0}, {quint32(2), 1}, {quint32(3), 2}, {quint8('C'), 3},
                                    {"ok", 4}});
         },
         [] { return H("05 | 00 08 00 01 00 00 00 01 00 00 00 | 01 04 00 02 00 00 00 | 02 04 00 03 00 00 00 | 03 01 00 43 | 04 02 00 6F 6B"); }},
        {"associarEventoVeiculos", [] { return quadroC(20, 3, "Ux", {{quint32(5), 0}, {arrayU({7, 9}), 1}}); },
         [] {
             // The outer block counts 2 parameters, while the array inside carries its own record
             // count, 02 00, at the end of its header.
             return H("43 14 00 03 00 | 02 | 00 04 00 05 00 00 00 | 01 16 00 | 01 00 02 00 02 00 | "
                      "01 00 04 00 07 00 00 00 | 01 00 04 00 09 00 00 00");
         }},
        {"getComandosPendentes", [] { return quadroC(71, 3, "U", {{quint32(7), 0}}); },
         [] { return H("43 47 00 03 00 | 01 | 00 04 00 07 00 00 00"); }},
        {"cancelarComando",
         [] { return quadroC(70, 3, "LUU", {{quint64(0x0102030405060708ull), 0}, {quint32(9), 1}, {quint32(7), 2}}); },
         [] { return H("43 46 00 03 00 | 03 | 00 08 00 08 07 06 05 04 03 02 01 | 01 04 00 09 00 00 00 | 02 04 00 07 00 00 00"); }},
        {"desembarcarSequenciaMacroRb72", [] { return quadroC(265, 3, "x", {{arrayU({7, 9}), 0}}); },
         [] {
             // Code 265 is 0x0109 and travels as 09 01. A code above 255 is what shows the byte
             // order of this field.
             return H("43 09 01 03 00 | 01 | 00 16 00 | 01 00 02 00 02 00 | 01 00 04 00 07 00 00 00 | 01 00 04 00 09 00 00 00");
         }},
        {"uploadSequenciaMacroRb72", [] { return quadroC(220, 3, "Ux", {{quint32(1000), 0}, {arrayU({7}), 1}}); },
         [] { return H("43 DC 00 03 00 | 02 | 00 04 00 E8 03 00 00 | 01 0E 00 | 01 00 02 00 01 00 | 01 00 04 00 07 00 00 00"); }},
        {"embarcarLayoutAvl", [] { return quadroC(119, 3, "UU", {{quint32(7), 0}, {quint32(12), 1}}); },
         [] { return H("43 77 00 03 00 | 02 | 00 04 00 07 00 00 00 | 01 04 00 0C 00 00 00"); }},
        {"enviarFormularioAvl", [] { return quadroC(122, 3, "Uu", {{quint32(7), 0}, {quint8(1), 1}}); },
         [] { return H("43 7A 00 03 00 | 02 | 00 04 00 07 00 00 00 | 01 01 00 01"); }},
        {"getLayoutTeclado", [] { return quadroC(54, 3, "0", {{0, 0}}); }, [] { return H("43 36 00 03 00 | 01 00 00 00"); }},
        {"insAcaoEmbarcadaKRX600",
         [] {
             // The values follow the format letter by letter. An empty text still takes its place
             // as an id with length 0, such as 03 00 00, and the number 30 closes the block as 1E
             // 00.
             return quadroC(166, 3, "Usussh",
                            {{quint32(5), 0}, {"AB", 1}, {quint8(0), 2}, {"", 3}, {"", 4}, {quint16(30), 5}});
         },
         [] { return H("43 A6 00 03 00 | 06 | 00 04 00 05 00 00 00 | 01 02 00 41 42 | 02 01 00 00 | 03 00 00 | 04 00 00 | 05 02 00 1E 00"); }},
        {"carregarGrupoVeiculos (8 bytes do id)", [] { return bloco("L", {{quint64(5), 0}}); },
         [] { return H("01 00 08 00 05 00 00 00 00 00 00 00"); }},
        {"resposta 'A' a evento", [] { bufferEnvio b; return b.ate(codecParametros::montar_ack(b.p(), 5, 9, 6)); },
         [] { return H("41 06 00 09 00"); }},
        {"recusa 'N' de evento",
         [] {
             // The call passes 9 before 6, but on the wire 6 comes first, in the place where the
             // header holds the code. The text has 32 bytes, hence 20 00.
             bufferEnvio b;
             return b.ate(codecParametros::montar_nack(b.p(), 4096, 9, 6, "Erro na quantidade de parametros"));
         },
         [] { return H("4E 06 00 09 00 01 00 20 00") + QByteArray("Erro na quantidade de parametros"); }},
        {"report 23 bytes",
         [] {
             // Type, code, ticket and the 16-bit value take 7 bytes, and the 16 bytes of the last
             // argument bring the frame to exactly the 23 allowed here.
             bufferEnvio b;
             return b.ate(codecParametros::montar_report(b.p(), 23, 4, 0x1234, H("00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F")));
         },
         [] { return H("52 55 00 04 00 34 12 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F"); }},
        {"login 3.25.5 quarto byte 1",
         [] {
             // The setters have to run before montar_login, because the version, process number,
             // locale and Qt version in the frame come from the client object and not from the
             // call.
             tcpClient c(nullptr, nullptr, nullptr, tcpClient::PRINCIPAL);
             c.setVersao(3, 25, 5, 1);
             c.setPid(0);
             c.setLocalidade(QStringLiteral("pt_BR"));
             c.setVersaoQt(QStringLiteral("5.7.0"));
             const int n = c.montar_login(c.bufferEnvio(), tcpClient::TAMANHO_BUFFER, QStringLiteral("ana"),
                                          QStringLiteral("op1"), QStringLiteral("s3"), QStringLiteral("127.0.0.1"),
                                          QStringLiteral("America/Sao_Paulo"));
             // The copy is needed because the bytes lie in the client's own buffer, which goes
             // away with c at the end of this function.
             return n < 0 ? QByteArray("RECUSADO") : QByteArray(reinterpret_cast<const char*>(c.bufferEnvio()), n);
         },
         [] {
             // The login has no ticket. After 4C 01 00 come four version bytes, with the fourth
             // argument of setVersao first: 01, then 3, 25 (19 in hex) and 5. Nine parameters
             // follow with ids 0 to 8; the process number takes two bytes even when it is 0.
             return H("4C 01 00 01 03 19 05 | 09 | 00 03 00 61 6E 61 | 01 03 00 6F 70 31 | 02 02 00 73 33 | "
                      "03 09 00 31 32 37 2E 30 2E 30 2E 31 | 04 02 00 00 00 | 05 05 00 70 74 5F 42 52 | "
                      "06 05 00 35 2E 37 2E 30 | "
                      "07 11 00 41 6D 65 72 69 63 61 2F 53 61 6F 5F 50 61 75 6C 6F | 08 01 00 00");
         }},
    };
    // The list is built at the first call and then shared, so an index handed out by golden_data
    // means the same row in golden.
    return casos;
}

// A reader result for one block read through memory or through a stream.
struct leitura
{
    int resultado = 0;
    int consumidos = 0;
};

// What a destination holds before a read. It differs from the values that the test blocks carry,
// so finding it afterwards means that nothing was stored.
const quint32 PRESET = 0xEEEEEEEEu;

} // namespace

class tst_codec : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void golden_data();
    void golden();
    void recusas_data();
    void recusas();
    void limitesEscrita();
    void arrayEscrita();

    void idsLeitor_data();
    void idsLeitor();
    void destinos();
    void truncado();
    void arrays_data();
    void arrays();
    void arrayIdaEVolta();
    void parserArray();
    void leitorEmFatias_data();
    void leitorEmFatias();
    void blocoBrutoComoParser_data();
    void blocoBrutoComoParser();

    void segredosForaDoLog();
};

void tst_codec::initTestCase()
{
    // Level 0 and an empty file name keep the codec's logging quiet. segredosForaDoLog raises the
    // level for its own calls and then returns to this setting.
    SDebug::instancia().iniciaDebug(0, QString());
}

void tst_codec::golden_data()
{
    // The row carries just its index, since a caso holds functions and could not be a column
    // without being registered as a type.
    QTest::addColumn<int>("indice");
    for (int i = 0; i < int(casosGolden().size()); ++i)
        QTest::newRow(casosGolden()[size_t(i)].nome) << i;
}

void tst_codec::golden()
{
    QFETCH(int, indice);
    const caso& c = casosGolden()[size_t(indice)];
    const QByteArray obtido = c.construir();
    const QByteArray esperado = c.esperado();
    // Both byte strings are printed in hex, because a plain comparison of binary data would be
    // hard to read when it fails.
    QVERIFY2(obtido == esperado, qPrintable(QStringLiteral("\nobtido:   %1\nesperado: %2")
                                                .arg(QString::fromLatin1(P::hex(obtido)), QString::fromLatin1(P::hex(esperado)))));
    // The test side's decoder reads the client frames back the same way.
    if (obtido.size() >= 5 && QByteArray("CKLNAR").contains(obtido.at(0))) {
        // Bare blocks and arrays do not come here, as they begin with a small count or id and not
        // with one of the six letters. Reading must use up the whole frame, so bytes too many at
        // its end are found as well.
        quadroTeste q;
        QCOMPARE(P::lerQuadroCliente(obtido, &q), obtido.size());
        // The login is laid out differently from the other frames, so its version bytes and the
        // time zone in parameter 7 are checked by themselves.
        if (q.tipo == 'L') {
            QCOMPARE(q.versao, H("01 03 19 05"));
            QCOMPARE(q.texto(7), QStringLiteral("America/Sao_Paulo"));
        }
    }
}

// Each case writes into a buffer of given capacity; a refusal returns -1 and leaves the buffer as it was.
void tst_codec::recusas_data()
{
    QTest::addColumn<int>("indice");
    // The position of a name is the case number in the switch of recusas, so a new entry needs its
    // case at the same index.
    const char* nomes[] = {"inteiro para 'd'", "real para 'U'", "inteiro para 's'", "texto terminado em zero para 'x'",
                           "bytes sem tamanho para 's'", "valores de menos", "valores demais", "id 256", "id negativo",
                           "texto de 65536 bytes", "bloco acima de 65535", "capacidade um byte curta",
                           "256 parametros contados", "formato nulo", "tamanho negativo em 'x'",
                           "array acima de 65535 em 'x'"};
    for (int i = 0; i < int(sizeof nomes / sizeof *nomes); ++i)
        QTest::newRow(nomes[i]) << i;
}

void tst_codec::recusas()
{
    QFETCH(int, indice);
    bufferEnvio b;
    // The copy shares its data with b until b.p() is called, which detaches b and leaves these
    // bytes as they were.
    const QByteArray antes = b.dados;
    // One text of 40000 bytes fits a block, but two need 1 + 2 * (3 + 40000) = 80007 bytes, above
    // the limit of 65535.
    const QByteArray grande(40000, 'a');
    // One byte more than a 16-bit length can state.
    const QByteArray enorme(65536, 'a');
    const int cap = codecParametros::TAMANHO_BUFFER;
    // An index without a case would leave 0 here and fail the comparison with -1 at the end.
    int r = 0;
    switch (indice) {
    // The kind of value must match the letter. An integer is not turned into a double for 'd', nor
    // a double into an integer for 'U' in the next case.
    case 0: r = codecParametros::montar_parametros("d", b.p(), cap, true, {{quint64(5), 0}}); break;
    case 1: r = codecParametros::montar_parametros("U", b.p(), cap, true, {{1.5, 0}}); break;
    case 2: r = codecParametros::montar_parametros("s", b.p(), cap, true, {{7, 0}}); break;
    // 'x' needs a stated length, which a plain zero-terminated text does not bring along.
    case 3: r = codecParametros::montar_parametros("x", b.p(), cap, true, {{"abc", 0}}); break;
    // The cast picks the form with a pointer and a length. 'x' accepts that form, as
    // limitesEscrita shows, but 's' does not.
    case 4: r = codecParametros::montar_parametros("s", b.p(), cap, true, {{static_cast<const void*>("abc"), 0, 3}}); break;
    case 5: r = codecParametros::montar_parametros("UU", b.p(), cap, true, {{1, 0}}); break;
    case 6: r = codecParametros::montar_parametros("U", b.p(), cap, true, {{1, 0}, {2, 1}}); break;
    // The id travels in one byte. 256 has to be refused rather than wrap round to 0.
    case 7: r = codecParametros::montar_parametros("U", b.p(), cap, true, {{1, 256}}); break;
    case 8: r = codecParametros::montar_parametros("U", b.p(), cap, true, {{1, -1}}); break;
    case 9: r = codecParametros::montar_parametros("s", b.p(), cap, false, {{enorme, 0}}); break;
    case 10: r = codecParametros::montar_parametros("ss", b.p(), cap, true, {{grande, 0}, {grande, 1}}); break;
    // The whole block needs 1 + 7 + 5 = 13 bytes. The count and the first parameter would fit in
    // 10, so the untouched buffer shows that the size is checked before the first byte is written.
    case 11: r = codecParametros::montar_parametros("UH", b.p(), 10, true, {{1, 0}, {2, 1}}); break;
    case 12: {
        std::vector<valorParametro> v;
        // The ids stay within 0 to 255 and the values are empty, so the number of parameters is
        // the one thing to refuse: 256 does not fit the count byte.
        for (int i = 0; i < 256; ++i)
            v.emplace_back(0, i % 256);
        // The temporary format string lives until the end of the whole call, so its pointer stays
        // valid while the block is built.
        r = codecParametros::montar_parametros(QByteArray(256, '0').constData(), b.p(), cap, true, v.data(), 256);
        break;
    }
    case 13: r = codecParametros::montar_parametros(nullptr, b.p(), cap, true, {}); break;
    case 14: r = codecParametros::montar_parametros("x", b.p(), cap, true, {{static_cast<const void*>("abc"), 0, -1}}); break;
    case 15: r = codecParametros::montar_parametros("x", b.p(), cap, true, {{enorme, 0}}); break;
    }
    QCOMPARE(r, -1);
    // A refusal must not leave half a block behind, so the buffer is compared over its full length
    // and not just at its start.
    QVERIFY(b.dados == antes);
}

void tst_codec::limitesEscrita()
{
    bufferEnvio b;
    const int cap = codecParametros::TAMANHO_BUFFER;
    // A counted block of one text reaches 65535 bytes with a text of 65531.
    QCOMPARE(codecParametros::montar_parametros("s", b.p(), cap, true, {{QByteArray(65531, 'a'), 0}}), 65535);
    // 1 count byte, 3 bytes of id and length and 65532 of text make 65536, one too many.
    QCOMPARE(codecParametros::montar_parametros("s", b.p(), cap, true, {{QByteArray(65532, 'a'), 0}}), -1);
    // Without the count byte the same parameter may take one byte more.
    QCOMPARE(codecParametros::montar_parametros("x", b.p(), cap, false, {{QByteArray(65532, 'a'), 0}}), 65535);
    // Exactly the capacity is accepted; one byte less is refused.
    QCOMPARE(codecParametros::montar_parametros("UH", b.p(), 13, true, {{1, 0}, {2, 1}}), 13);
    QCOMPARE(codecParametros::montar_parametros("UH", b.p(), 12, true, {{1, 0}, {2, 1}}), -1);
    // 255 counted parameters are fine.
    std::vector<valorParametro> v;
    // i serves as value and as id, so the ids reach 255, the highest that one byte can hold.
    for (int i = 0; i < 255; ++i)
        v.emplace_back(quint8(i), i);
    // Each of these parameters takes 4 bytes, id, two of length and one of value, so the block has
    // 1021 bytes.
    QCOMPARE(codecParametros::montar_parametros(QByteArray(255, 'u').constData(), b.p(), cap, true, v.data(), 255), 1 + 255 * 4);
    QCOMPARE(int(b.p()[0]), 255);
    // A text ends at its first zero; characters outside the format table take no value.
    QCOMPARE(bloco("s", {{QByteArray("ab\0cd", 5), 0}}), H("01 00 02 00 61 62"));
    // The blank and the dash are passed over, so the one value given belongs to the U.
    QCOMPARE(bloco(" U-", {{quint32(1), 0}}), H("01 00 04 00 01 00 00 00"));
    // 'x' sends every byte, zeros included, and accepts a pointer with its length.
    QCOMPARE(bloco("x", {{QByteArray("a\0b", 3), 0}}), H("01 00 03 00 61 00 62"));
    // The second number is the id and the third the length, so two of the three bytes are sent,
    // under id 4.
    QCOMPARE(bloco("x", {{static_cast<const void*>("xyz"), 4, 2}}), H("01 04 02 00 78 79"));
    // A double travels as its binary64 bytes.
    QCOMPARE(bloco("d", {{-23.5, 0}}), H("01 00 08 00 00 00 00 00 00 80 37 C0"));
    // Frames that do not fit their buffer are refused before anything is written.
    QCOMPARE(codecParametros::montar_keepalive(b.p(), 8, 1), -1);
    // The report needs 23 bytes and the bare answer below needs 5; both get one byte less.
    QCOMPARE(codecParametros::montar_report(b.p(), 22, 1, 1, QByteArray()), -1);
    QCOMPARE(codecParametros::montar_ack(b.p(), 4, 1, 1), -1);
    // The refusal frame takes 5 bytes of header, 1 of count, 3 of id and length and 32 of text.
    // With 31 in the sum, the capacity is one byte short.
    QCOMPARE(codecParametros::montar_nack(b.p(), 5 + 1 + 3 + 31, 1, 1, "Erro na quantidade de parametros"), -1);
    // A login whose texts do not fit one block is refused.
    const quint8 versao[4] = {1, 3, 25, 5};
    // Either text of 40000 bytes would fit a block alone; it is the two together that exceed the
    // limit.
    QCOMPARE(codecParametros::montar_login(b.p(), cap, versao, QByteArray(40000, 'u'), QByteArray(40000, 'l'), "s",
                                           "", 0, "pt_BR", "5.7.0", "UTC"),
             -1);
}

void tst_codec::arrayEscrita()
{
    bufferEnvio b;
    escritorArray e;
    // An array fills up to 65535 bytes, however large the buffer.
    QCOMPARE(e.iniciar(b.p(), codecParametros::TAMANHO_BUFFER), 6);
    // The record takes 1 + 3 + 65525 = 65529 bytes, and the 6 of the array header bring the total
    // to exactly 65535.
    QCOMPARE(e.adicionarRegistro("x", {{QByteArray(65525, 'r'), 0}}), 65529);
    QCOMPARE(e.finalizar(), 65535);
    // The record count lies at offset 4 of the array header, low byte first.
    QCOMPARE(codecParametros::lerU16(b.p() + 4), quint16(1));

    // One byte more spoils the whole array: it is refused, never sent cut short.
    e.iniciar(b.p(), codecParametros::TAMANHO_BUFFER);
    QCOMPARE(e.adicionarRegistro("x", {{QByteArray(65525, 'r'), 0}}), 65529);
    QCOMPARE(e.adicionarBytes("\0", 1), -1);
    // The error sticks: the record that did fit is lost too, because finalizar refuses the array
    // as a whole.
    QCOMPARE(e.finalizar(), -1);

    // A record whose values do not match its format spoils it as well.
    e.iniciar(b.p(), codecParametros::TAMANHO_BUFFER);
    QCOMPARE(e.adicionarRegistro("U", {{1, 0}}), 8);
    QCOMPARE(e.adicionarRegistro("U", {{1.0, 0}}), -1);
    // This record is well formed, but after a refused one the writer accepts nothing until iniciar
    // is called again.
    QCOMPARE(e.adicionarRegistro("U", {{2, 0}}), -1);
    QCOMPARE(e.finalizar(), -1);

    // A small buffer limits the array too; no buffer, no array.
    QCOMPARE(e.iniciar(b.p(), 14), 6);
    // 14 bytes hold the header of 6 and one record of 8, so the second record has no room left.
    QCOMPARE(e.adicionarRegistro("U", {{1, 0}}), 8);
    QCOMPARE(e.adicionarRegistro("U", {{2, 0}}), -1);
    // A failed iniciar also leaves nothing to finish, so finalizar answers -1 and does not return
    // the array that was open before.
    QCOMPARE(e.iniciar(nullptr, 100), -1);
    QCOMPARE(e.finalizar(), -1);

    // Raw records are counted like built ones (adicionar_bytes_array).
    e.iniciar(b.p(), codecParametros::TAMANHO_BUFFER);
    // The five bytes are a complete record: one parameter with id 0, length 1 and value 5. The
    // caller answers for that form, as the bytes are added as given.
    QCOMPARE(e.adicionarBytes("\x01\x00\x01\x00\x05", 5), 5);
    // Zero bytes are accepted even without a pointer and still count as a record. The finished
    // array therefore has 6 + 5 = 11 bytes, but a count of 2.
    QCOMPARE(e.adicionarBytes(nullptr, 0), 0);
    QCOMPARE(e.finalizar(), 11);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(b.p()), 11), H("01 00 02 00 02 00 01 00 01 00 05"));
}

// Ids against destinations, through memory and through a stream delivered byte by byte.
void tst_codec::idsLeitor_data()
{
    QTest::addColumn<QList<parametroTeste>>("parametros");
    QTest::addColumn<int>("destinos");
    // A null destination stands for a value that the caller does not want. It is passed over and
    // not counted among the stored ones.
    QTest::addColumn<int>("ausente"); // index of a null destination, or -1
    QTest::addColumn<int>("gravados");
    QTest::addColumn<QList<quint32>>("valores");

    const quint32 S = PRESET;
    // A missing id leaves its destination alone and does not shift the later ones, since a value
    // goes to the place that its id names.
    QTest::newRow("ids 0,2,3 em 4") << QList<parametroTeste>{P::u32(0, 100), P::u32(2, 102), P::u32(3, 103)} << 4 << -1 << 3
                                    << QList<quint32>{100, S, 102, 103};
    // When an id comes twice the later value replaces the earlier one, and both count: three
    // stored for two destinations filled.
    QTest::newRow("ids 0,1,1") << QList<parametroTeste>{P::u32(0, 100), P::u32(1, 101), P::u32(1, 111)} << 3 << -1 << 3
                               << QList<quint32>{100, 111, S};
    // The ids may stay equal or rise. The 1 after the 2 is lower, so it is not stored.
    QTest::newRow("ids 2,1 em 3") << QList<parametroTeste>{P::u32(2, 102), P::u32(1, 101)} << 3 << -1 << 1
                                  << QList<quint32>{S, S, 102};
    // Id 5 has no place among three destinations. It is read past and not counted.
    QTest::newRow("ids 0,5 em 3") << QList<parametroTeste>{P::u32(0, 100), P::u32(5, 105)} << 3 << -1 << 1
                                  << QList<quint32>{100, S, S};
    // The first lower id ends the storing for the rest of the block: id 2 is dropped as well,
    // although it is higher than the 1 stored before.
    QTest::newRow("descendo 1,0,2") << QList<parametroTeste>{P::u32(1, 101), P::u32(0, 100), P::u32(2, 102)} << 3 << -1
                                    << 1 << QList<quint32>{S, 101, S};
    // With nowhere to store, the block still has to be consumed to its end.
    QTest::newRow("sem destinos") << QList<parametroTeste>{P::u32(0, 100), P::u32(1, 101)} << 0 << -1 << 0
                                  << QList<quint32>{};
    QTest::newRow("bloco vazio") << QList<parametroTeste>{} << 3 << -1 << 0 << QList<quint32>{S, S, S};
    QTest::newRow("destino ausente") << QList<parametroTeste>{P::u32(0, 100), P::u32(1, 101), P::u32(2, 102)} << 3 << 1
                                     << 2 << QList<quint32>{100, S, 102};
}

void tst_codec::idsLeitor()
{
    QFETCH(QList<parametroTeste>, parametros);
    QFETCH(int, destinos);
    QFETCH(int, ausente);
    QFETCH(int, gravados);
    QFETCH(QList<quint32>, valores);

    const QByteArray b = P::bloco(parametros);
    // A readable frame follows the block: the stream must stay aligned.
    const QByteArray seguinte = P::quadro('A', 77, 5, P::bloco({P::u16(0, 0xBEEF)}));

    // The same block goes through three readers: 0 parses from memory, 1 from a stream that gives
    // one byte at a time, and 2 leaves the values in place and stores them afterwards.
    for (int via = 0; via < 3; ++via) {
        QVector<quint32> v(destinos, PRESET);
        QVector<destinoParametro> d;
        // The destinations point into v, so v must keep its size and storage from here on.
        for (int i = 0; i < destinos; ++i)
            d.append(i == ausente ? destinoParametro() : destinoParametro(&v[i]));

        if (via == 2) {
            // The values left in place: each position points at its last parameter's value.
            QVector<codecParametros::valorBruto> lugares(destinos);
            int consumidos = -1;
            const int n = codecParametros::parser_valores(reinterpret_cast<const quint8*>(b.constData()), b.size(),
                                                          &consumidos, lugares.data(), lugares.size());
            // Even where storing stopped early, as with falling ids, the block counts as consumed
            // in full.
            QCOMPARE(consumidos, b.size());
            for (int i = 0; i < destinos; ++i) {
                const codecParametros::valorBruto& l = lugares.at(i);
                // A place is either unset or lies inside the block behind the count byte, so no
                // pointer may lead past the bytes handed in.
                QVERIFY(!l.dados || (l.dados > reinterpret_cast<const quint8*>(b.constData())
                                     && l.dados + l.tamanho <= reinterpret_cast<const quint8*>(b.constData()) + b.size()));
                if (l.dados && i != ausente)
                    d.at(i).gravar(l.dados, l.tamanho);
            }
            // This reader knows nothing of the null destination and counts its value too. In the
            // row "destino ausente" it returns 3 where the others return 2.
            QCOMPARE(n, gravados + (ausente >= 0 && lugares.at(ausente).dados ? 1 : 0));
        } else if (via == 0) {
            int consumidos = -1;
            QCOMPARE(codecParametros::parser_buffer(reinterpret_cast<const quint8*>(b.constData()), b.size(), &consumidos,
                                                    d.constData(), d.size()),
                     gravados);
            QCOMPARE(consumidos, b.size());
        } else {
            fonteBytesMemoria fonte(b + seguinte, 1);
            leitorQuadro leitor(&fonte);
            QCOMPARE(leitor.parser(d.constData(), d.size()), gravados);
            quint8 tipo = 0;
            quint16 codigo = 0, ticket = 0, valor = 0;
            // Reading the next frame correctly is the proof that the block was left at its exact
            // end; one byte too many or too few would garble this header.
            QVERIFY(leitor.lerCabecalho(&tipo, &codigo, &ticket));
            QCOMPARE(tipo, quint8('A'));
            QCOMPARE(codigo, quint16(77));
            QCOMPARE(ticket, quint16(5));
            QCOMPARE(leitor.parser({&valor}), 1);
            QCOMPARE(valor, quint16(0xBEEF));
            QCOMPARE(fonte.restantes(), 0);
        }
        QCOMPARE(QList<quint32>(v.begin(), v.end()), valores);
    }
}

// Texts take their whole value up to the first zero, numbers at most their width, raw
// blocks at most their size; through both readers.
void tst_codec::destinos()
{
    // The letters run from a to z and start over, so a piece that is lost or shifted changes the
    // text and not just its length.
    auto texto = [](int n) {
        QByteArray t(n, 'x');
        for (int i = 0; i < n; ++i)
            t[i] = char('a' + i % 26);
        return t;
    };
    // Lengths just below, at and just above 512, and the longest that a 16-bit length can state.
    // The block for the last has 65539 bytes, more than the codec's own writer accepts, so it
    // comes from the test side's encoder.
    const QByteArray t511 = texto(511), t512 = texto(512), t513 = texto(513), t65535 = texto(65535);
    // 300 letters, a zero and 299 more letters. A text destination has to stop at the zero with
    // 300.
    const QByteArray comZero = texto(300) + QByteArray(1, '\0') + texto(299);
    const QByteArray latin1("A\xe7\xe3o", 4); // "Ação" in Latin-1
    const QByteArray vinte = texto(20);

    // The blocks and the destination lists further down belong together by index.
    const QList<QByteArray> blocos = {
        P::bloco({P::bytes(0, t511), P::bytes(1, t512), P::bytes(2, t513)}),
        P::bloco({P::bytes(0, t65535)}),
        P::bloco({P::bytes(0, comZero), P::bytes(1, latin1), P::utf8(2, QString::fromUtf8("Ação"))}),
        P::bloco({P::u32(0, 0x12345678), P::u8(1, 5), P::i32(2, -3), P::real(3, 1.5), P::u64(4, 0x0102030405060708ull),
                  P::bytes(5, vinte), P::bytes(6, QByteArray("a\0b", 3)), P::u16(7, 0xABCD)}),
    };

    for (int via = 0; via < 2; ++via) {
        QByteArray a, b2, c;
        QString s1, s2;
        quint16 estreito = 0;
        // Starts with all bits set so that a one-byte value shows how much it writes: the 5
        // changes the low byte and leaves 0xFFFFFF05.
        quint32 largo = 0xFFFFFFFFu;
        qint32 negativo = 0;
        double real = 0;
        quint64 oito = 0;
        // Two bytes longer than the 16 offered to the reader. The spare ones keep their 0x55
        // unless the 20-byte value runs over.
        quint8 bloco16[18];
        std::memset(bloco16, 0x55, sizeof bloco16);
        QByteArray bruto;
        quint16 ultimo = 0;

        // a is a destination in the first three lists, so each block's results have to be checked
        // before the next block is read.
        const QList<QVector<destinoParametro>> destinos = {
            {&a, &b2, &c},
            {&a},
            {&a, &s1, destinoParametro::utf8(&s2)},
            {&estreito, &largo, &negativo, &real, &oito, destinoParametro::bloco(bloco16, 16), destinoParametro::bytes(&bruto),
             &ultimo},
        };
        QList<int> resultados;
        for (int i = 0; i < blocos.size(); ++i) {
            const QByteArray& dados = blocos.at(i);
            if (via == 0) {
                int consumidos = 0;
                resultados << codecParametros::parser_buffer(reinterpret_cast<const quint8*>(dados.constData()), dados.size(),
                                                             &consumidos, destinos.at(i).constData(), destinos.at(i).size());
                QCOMPARE(consumidos, dados.size());
            } else {
                // Slices of 1000 bytes make the long values arrive in several pieces that the
                // reader has to join.
                fonteBytesMemoria fonte(dados, 1000);
                leitorQuadro leitor(&fonte);
                resultados << leitor.parser(destinos.at(i).constData(), destinos.at(i).size());
                QCOMPARE(fonte.restantes(), 0);
            }
            if (i == 0) {
                QCOMPARE(a, t511);
                QCOMPARE(b2, t512);
                QCOMPARE(c, t513);
            } else if (i == 1) {
                QCOMPARE(a, t65535);
            } else if (i == 2) {
                QCOMPARE(a, texto(300));
                QCOMPARE(s1, QString::fromUtf8("Ação"));
                QCOMPARE(s2, QString::fromUtf8("Ação"));
            }
        }
        // The number stored for each block; in the last one all eight parameters count, including
        // those cut to the width of their destination.
        QCOMPARE(resultados, (QList<int>{3, 1, 3, 8}));
        QCOMPARE(estreito, quint16(0x5678));  // at most its width
        QCOMPARE(largo, 0xFFFFFF05u);         // low byte only; the rest kept
        QCOMPARE(negativo, qint32(-3));
        QCOMPARE(real, 1.5);
        QCOMPARE(oito, 0x0102030405060708ull);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(bloco16), 16), vinte.left(16));
        QCOMPARE(bloco16[16], quint8(0x55)); // nothing past the block
        QCOMPARE(bruto, QByteArray("a\0b", 3));
        QCOMPARE(ultimo, quint16(0xABCD)); // the parameters after a wide one are still read
    }
}

// A block cut at any offset: the memory reader stores nothing; the stream reader fails and
// never stores a part of a value.
void tst_codec::truncado()
{
    const QByteArray dados = P::bloco({P::u32(0, 0x11223344), P::latin1(1, QStringLiteral("texto")), P::u16(2, 0x5566),
                                       P::bytes(3, QByteArray(40, 'z'))});
    // Tries every proper beginning of the block, from no byte at all to all but the last one.
    for (int corte = 0; corte < dados.size(); ++corte) {
        const QByteArray parte = dados.left(corte);
        for (int via = 0; via < 2; ++via) {
            quint32 a = PRESET;
            QString t = QStringLiteral("antes");
            quint16 c = 0x7777;
            QByteArray z = "antes";
            int r;
            if (via == 0) {
                int consumidos = -1;
                r = codecParametros::parser_buffer(reinterpret_cast<const quint8*>(parte.constData()), parte.size(),
                                                   &consumidos, {&a, &t, &c, destinoParametro::bytes(&z)});
                // The memory reader reports 0 consumed and leaves the destinations as they were,
                // so the caller may try again with more bytes.
                QCOMPARE(consumidos, 0);
                QCOMPARE(a, PRESET);
                QCOMPARE(t, QStringLiteral("antes"));
            } else {
                fonteBytesMemoria fonte(parte, 3);
                leitorQuadro leitor(&fonte);
                r = leitor.parser({&a, &t, &c, destinoParametro::bytes(&z)});
                // The stream reader stores values as they arrive, so parameters ahead of the cut
                // may be set. Each one holds its old or its complete value, nothing in between.
                QVERIFY(a == PRESET || a == 0x11223344u);
                QVERIFY(t == QStringLiteral("antes") || t == QStringLiteral("texto"));
            }
            QVERIFY2(r == -1, qPrintable(QStringLiteral("corte %1 via %2").arg(corte).arg(via)));
            QVERIFY(c == 0x7777 || c == 0x5566);
            // The last value is never complete, since each cut takes away at least its final byte.
            QCOMPARE(z, QByteArray("antes"));
        }
        // Values left in place: a cut block leaves no place set, not even of the parameters before the cut.
        codecParametros::valorBruto lugares[4];
        // The places start out set, so finding them empty afterwards shows that the failed call
        // cleared them and did not just leave them alone.
        for (auto& l : lugares)
            l = {reinterpret_cast<const quint8*>(dados.constData()), 1};
        int consumidos = -1;
        QCOMPARE(codecParametros::parser_valores(reinterpret_cast<const quint8*>(parte.constData()), parte.size(),
                                                 &consumidos, lugares, 4),
                 -1);
        QCOMPARE(consumidos, 0);
        for (const auto& l : lugares)
            QVERIFY2(!l.dados && l.tamanho == 0, qPrintable(QStringLiteral("corte %1").arg(corte)));
    }
}

void tst_codec::arrays_data()
{
    QTest::addColumn<QByteArray>("dados");
    QTest::addColumn<int>("contagem");
    // What lerRegistro returns call by call: 0 or more is the number of values stored, -1 the
    // regular end and -2 a malformed array. Both negative results repeat when the call is made
    // again.
    QTest::addColumn<QList<int>>("resultados");
    QTest::addColumn<QList<quint32>>("ids");

    auto r = [](quint32 id, const char* texto) { return P::bloco({P::u32(0, id), P::latin1(1, QString::fromLatin1(texto))}); };
    const QByteArray dois = P::array({r(1, "a"), r(2, "b")});
    QTest::newRow("vazio") << P::array({}) << 0 << QList<int>{-1, -1} << QList<quint32>{};
    QTest::newRow("dois registros") << dois << 2 << QList<int>{2, 2, -1} << QList<quint32>{1, 2};
    // A record without parameters gives 0, which is not the end. The id keeps its preset and the
    // next record is read as usual.
    QTest::newRow("registro sem parametros") << P::array({P::bloco({}), r(5, "x")}) << 2 << QList<int>{0, 2, -1}
                                             << QList<quint32>{PRESET, 5};
    // The count announces three records but the bytes hold one. Running out of data early is an
    // error, not the end.
    QTest::newRow("contagem maior que os registros") << P::array({r(1, "a")}, 3) << 3 << QList<int>{2, -2, -2}
                                                     << QList<quint32>{1};
    QTest::newRow("contagem 255 com um registro") << P::array({r(1, "a")}, 255) << 255 << QList<int>{2, -2}
                                                  << QList<quint32>{1};
    // Without its last byte the second record reaches past the end, while the first is still read.
    QTest::newRow("registro cruza o fim") << dois.left(dois.size() - 1) << 2 << QList<int>{2, -2, -2} << QList<quint32>{1};
    // Bytes 2 and 3 hold the length of the header data, which must cover the two count bytes. 0
    // and 1 are too short, so abrir refuses and the reads that follow fail too.
    QTest::newRow("cabecalho de comprimento 0") << H("01 00 00 00 01 00 00") << -1 << QList<int>{-2} << QList<quint32>{};
    QTest::newRow("cabecalho de comprimento 1") << H("01 00 01 00 01 00") << -1 << QList<int>{-2} << QList<quint32>{};
    // A longer header is accepted: the count is taken from its first two bytes, the extra FF is
    // skipped and the record begins behind it.
    QTest::newRow("cabecalho de comprimento 3") << H("01 00 03 00 01 00 FF") + r(9, "z") << 1 << QList<int>{2, -1}
                                                << QList<quint32>{9};
    QTest::newRow("cabecalho de comprimento 65535") << H("01 00 FF FF 05 00 01 02") << -1 << QList<int>{-2}
                                                    << QList<quint32>{};
    QTest::newRow("menor que o cabecalho") << H("01 00 02 00 01") << -1 << QList<int>{-2} << QList<quint32>{};
    // The header is in order, so abrir gives its count. The fault shows when the record's
    // parameter announces 65535 bytes and two are there.
    QTest::newRow("parametro de 65535 com dados curtos") << P::array({H("01 00 FF FF 01 02")}, 1) << 1 << QList<int>{-2}
                                                         << QList<quint32>{};
}

void tst_codec::arrays()
{
    QFETCH(QByteArray, dados);
    QFETCH(int, contagem);
    QFETCH(QList<int>, resultados);
    QFETCH(QList<quint32>, ids);

    // The array lies in a larger buffer followed by bytes that would make a valid record:
    // they lie beyond the parameter's length and must never be read.
    QByteArray buffer = dados + P::bloco({P::u32(0, 4242), P::latin1(1, QStringLiteral("fora"))});
    leitorArray leitor;
    // The reader is told the length of the array alone, not that of the larger buffer around it.
    QCOMPARE(leitor.abrir(reinterpret_cast<const quint8*>(buffer.constData()), dados.size()), contagem);
    QList<int> obtidos;
    QList<quint32> lidos;
    for (int i = 0; i < resultados.size(); ++i) {
        // Set anew for each record, so a record that stores nothing cannot pass on the id of the
        // one before.
        quint32 id = PRESET;
        QString texto;
        const int n = leitor.lerRegistro({&id, &texto});
        obtidos << n;
        if (n >= 0)
            lidos << id;
        QVERIFY(texto != QStringLiteral("fora"));
    }
    QCOMPARE(obtidos, resultados);
    QCOMPARE(lidos, ids);

    // The same walk with each record's values left in the array.
    QCOMPARE(leitor.abrir(reinterpret_cast<const quint8*>(buffer.constData()), dados.size()), contagem);
    obtidos.clear();
    lidos.clear();
    for (int i = 0; i < resultados.size(); ++i) {
        codecParametros::valorBruto lugares[2];
        const int n = leitor.lerRegistro(lugares, 2);
        obtidos << n;
        quint32 id = PRESET;
        // Storing through destinoParametro applies the same conversion as the direct read, so the
        // two walks can be compared value by value.
        if (lugares[0].dados)
            destinoParametro(&id).gravar(lugares[0].dados, lugares[0].tamanho);
        if (n >= 0)
            lidos << id;
        for (const auto& l : lugares)
            QVERIFY(!l.dados || l.dados + l.tamanho <= reinterpret_cast<const quint8*>(buffer.constData()) + dados.size());
    }
    QCOMPARE(obtidos, resultados);
    QCOMPARE(lidos, ids);
}

// Records written by the codec read back whole through the test decoder and the codec reader.
void tst_codec::arrayIdaEVolta()
{
    bufferEnvio b;
    tcpClient c(nullptr, nullptr, nullptr, tcpClient::PRINCIPAL);
    // The client offers the array calls as well, and iniciar_array reports the 6 header bytes like
    // escritorArray.
    QCOMPARE(c.iniciar_array(b.p()), 6);
    for (int i = 0; i < 1000; ++i) {
        const QByteArray nome = "v" + QByteArray::number(i);
        // The names differ in length from "v0" to "v999", so the records do too, and one misread
        // length would throw off those after it. Halves are exact in binary, so the doubles can be
        // compared directly.
        QVERIFY(c.adicionar_registro_array("UsHd", {{quint32(i), 0}, {nome, 1}, {quint16(i * 3), 2}, {i * 0.5, 3}}) > 0);
    }
    const int tamanho = c.finalizar_array();
    QVERIFY(tamanho > 6);
    const QByteArray array(reinterpret_cast<const char*>(b.p()), tamanho);

    QList<QList<parametroTeste>> registros;
    QVERIFY(P::lerArray(array, &registros));
    QCOMPARE(registros.size(), 1000);
    QCOMPARE(registros.at(999).at(1).latin1(), QStringLiteral("v999"));

    QCOMPARE(c.abrir_array(b.p(), tamanho), 1000);
    quint32 id = 0;
    QString nome;
    quint16 h = 0;
    double d = 0;
    int i = 0, n;
    // Stops at the first negative result. The checks after the loop tell the regular end from an
    // error and make sure that no record was skipped.
    while ((n = c.ler_registro_array({&id, &nome, &h, &d})) >= 0) {
        QCOMPARE(n, 4);
        QCOMPARE(id, quint32(i));
        QCOMPARE(nome, QStringLiteral("v%1").arg(i));
        QCOMPARE(h, quint16(i * 3));
        QCOMPARE(d, i * 0.5);
        ++i;
    }
    QCOMPARE(n, int(tcpClient::FIM_ARRAY));
    QCOMPARE(i, 1000);
}

// parser_array gives the id, 0 to 255, or -1 when the parameter comes up short: an id of 1
// is not a failure.
void tst_codec::parserArray()
{
    // parser_array reads a single parameter (id, length, value) and not a block, which is why
    // mid(1) drops the count byte from the blocks below.
    const QByteArray array = P::array({P::bloco({P::u32(0, 7)})});
    struct linha { QByteArray dados; int id; };
    const QList<linha> linhas = {
        {P::bloco({P::bytes(1, array)}).mid(1), 1},
        {P::bloco({P::bytes(255, array)}).mid(1), 255},
        {P::bloco({P::bytes(0, QByteArray())}).mid(1), 0},
        {QByteArray(), -1},                                 // no id
        {H("01 05"), -1},                                   // length cut
        {H("01 05 00 01 02"), -1},                          // value cut
        {H("01 FF FF") + QByteArray(100, 'a'), -1},         // 65535 announced, 100 there
    };
    // Larger than the 65536 bytes offered to the reader, so a write past that limit would change
    // the filling.
    QByteArray destino(70000, '\x33');
    for (const linha& l : linhas) {
        fonteBytesMemoria fonte(l.dados, 2);
        leitorQuadro leitor(&fonte);
        quint16 tamanho = 0xFFFF;
        destino.fill('\x33');
        QCOMPARE(leitor.parser_array(reinterpret_cast<quint8*>(destino.data()), 65536, &tamanho), l.id);
        if (l.id < 0)
            QCOMPARE(destino, QByteArray(70000, '\x33')); // nothing from the truncated part
    }
    // A value larger than the destination is consumed and refused.
    fonteBytesMemoria fonte(P::bloco({P::bytes(3, QByteArray(50, 'q')), P::u8(4, 9)}).mid(1));
    leitorQuadro leitor(&fonte);
    quint16 tamanho = 0;
    // The 50 bytes do not fit in 10, but they are still taken from the stream. That is why the
    // next call finds the parameter with id 4 and not the middle of this value.
    QCOMPARE(leitor.parser_array(reinterpret_cast<quint8*>(destino.data()), 10, &tamanho), -1);
    QCOMPARE(leitor.parser_array(reinterpret_cast<quint8*>(destino.data()), 10, &tamanho), 4);
    QCOMPARE(tamanho, quint16(1));
}

// The same frames read through a stream that delivers them whole or in any slice size.
void tst_codec::leitorEmFatias_data()
{
    QTest::addColumn<int>("fatia");
    QTest::addColumn<bool>("adiante"); // the reader reads ahead and parses from its memory
    // Two ways of reading times six slice sizes give twelve rows.
    for (bool adiante : {false, true})
        for (int f : {0, 1, 2, 3, 7, 64})
            QTest::newRow(qPrintable(QStringLiteral("fatia %1%2").arg(f).arg(adiante ? " adiante" : ""))) << f
                                                                                                       << adiante;
}

void tst_codec::leitorEmFatias()
{
    QFETCH(int, fatia);
    QFETCH(bool, adiante);
    QByteArray tudo;
    // The frames follow one another without a gap, so a reader that takes one byte too many or too
    // few in one frame misreads the next.
    for (const QByteArray& q : sequenciaCodec::quadros())
        tudo += q;
    fonteBytesMemoria fonte(tudo, fatia);
    leitorQuadro leitor(&fonte);
    leitor.setAntecipar(adiante);
    QCOMPARE(sequenciaCodec::ler(leitor, sequenciaCodec::quadros().size()), sequenciaCodec::esperado());
    QCOMPARE(fonte.restantes(), 0);
    // Nothing may be left over in the memory that was read ahead, either.
    QCOMPARE(leitor.pendentes(), qint64(0));
    // With one byte at a time the reader has to wait for each byte but possibly one, so the number
    // of waits is known to be at least this high.
    if (fatia == 1)
        QVERIFY(leitor.esperas() >= quint64(tudo.size() - 1));
    // The stream has ended: the next header fails and sets nothing.
    quint8 tipo = 0x5A;
    // The null pointers stand for header fields that the caller does not need.
    QVERIFY(!leitor.lerCabecalho(&tipo, nullptr, nullptr));
    QCOMPARE(tipo, quint8(0x5A));
}

// A block read into raw values holds what parser stores, in every matching case, whether the
// block lies whole in what was read ahead with its frame's header or comes in pieces; the values stay where they are
// while the reader goes on reading, and what follows the block is read from its first byte.
void tst_codec::blocoBrutoComoParser_data()
{
    QTest::addColumn<QByteArray>("bloco");
    QTest::addColumn<int>("destinos");
    // The length is given so that the literal keeps its zero: 5 letters, the zero and 5 more. Raw
    // destinations must not stop there as texts do.
    const QByteArray v = QByteArray("valor\0resto", 11);
    QTest::newRow("ids 0 2 3 de 4") << P::bloco({P::u32(0, 7), P::bytes(2, v), P::u8(3, 9)}) << 4;
    QTest::newRow("id repetido") << P::bloco({P::u8(0, 1), P::latin1(1, QStringLiteral("a")), P::latin1(1, QStringLiteral("bb"))}) << 3;
    QTest::newRow("ids 2 1 de 3") << P::bloco({P::u8(2, 2), P::u8(1, 1)}) << 3;
    QTest::newRow("ids 0 5 de 3") << P::bloco({P::u8(0, 4), P::bytes(5, v)}) << 3;
    QTest::newRow("vazio") << P::bloco({}) << 2;
    QTest::newRow("sem destinos") << P::bloco({P::bytes(0, v), P::u16(1, 3)}) << 0;
    // An empty value must stay distinct from one that did not come, in this row and in the next.
    QTest::newRow("valor vazio") << P::bloco({P::bytes(0, QByteArray()), P::u8(1, 5)}) << 2;
    QTest::newRow("so um valor vazio") << P::bloco({P::bytes(0, QByteArray())}) << 1;
    QTest::newRow("largo") << P::bloco({P::bytes(0, QByteArray(3000, 'x')), P::u8(1, 6)}) << 2;
    // Nine bytes hold the count, the 7 bytes of the first parameter and just the id of the second.
    QTest::newRow("cortado") << P::bloco({P::u32(0, 7), P::bytes(1, v)}).left(9) << 2;
}

void tst_codec::blocoBrutoComoParser()
{
    QFETCH(QByteArray, bloco);
    QFETCH(int, destinos);
    const QByteArray depois(300, '\x5A'); // what comes after the block
    // As parser stores it: each destination's bytes, null when it got nothing.
    QVector<QByteArray> esperado(destinos);
    int resultadoEsperado = 0;
    {
        // parser gives the reference result, against which each combination of slice size and
        // reading ahead is compared below.
        fonteBytesMemoria fonte(bloco);
        leitorQuadro leitor(&fonte);
        QVector<destinoParametro> d;
        for (QByteArray& e : esperado)
            d << destinoParametro::bytes(&e);
        resultadoEsperado = leitor.parser(d.constData(), d.size());
    }
    // A cut block is sent with nothing behind it. The bytes of depois would otherwise fill up the
    // missing part and the block would no longer be cut.
    const bool cortado = resultadoEsperado < 0;
    for (int fatia : {0, 1, 3, 64}) {
        for (bool adiante : {false, true}) {
            const QString caso = QStringLiteral("fatia %1%2").arg(fatia).arg(adiante ? " adiante" : "");
            // The block behind a frame's header, as a handler reads it.
            fonteBytesMemoria fonte(P::quadro('E', 5, 1, bloco) + (cortado ? QByteArray() : depois), fatia);
            leitorQuadro leitor(&fonte);
            leitor.setAntecipar(adiante);
            // The header has to be read first. When reading ahead, this may bring in the block
            // along with it, which is one of the cases meant to be covered.
            QVERIFY(leitor.lerCabecalho(nullptr, nullptr, nullptr));
            std::vector<codecParametros::valorBruto> valores(static_cast<size_t>(destinos));
            // Handed over together with valores and declared beside it, so it lives as long as the
            // values are looked at.
            std::vector<quint8> area;
            const int r = leitor.lerBlocoBruto(valores.data(), destinos, area);
            QVERIFY2(r == resultadoEsperado, qPrintable(caso));
            // After a failure there are no values to compare, and no bytes follow the block.
            if (cortado)
                continue;
            // The reader reads on (reading ahead again over the same memory) before the values are looked at.
            QByteArray resto(depois.size(), '\0');
            QVERIFY2(leitor.leia(resto.data(), resto.size()) == resto.size() && resto == depois, qPrintable(caso));
            for (int k = 0; k < destinos; ++k) {
                const codecParametros::valorBruto& b = valores[size_t(k)];
                // A pointer with length 0 makes an empty array that is not null, while an unset
                // place makes a null one. The isNull comparison below rests on that difference.
                const QByteArray lido = b.dados ? QByteArray(reinterpret_cast<const char*>(b.dados), b.tamanho) : QByteArray();
                QVERIFY2(lido.isNull() == esperado.at(k).isNull() && lido == esperado.at(k),
                         qPrintable(caso + QStringLiteral(" destino %1").arg(k)));
            }
        }
    }
}

// Password and session value are never written to the log, at any level.
void tst_codec::segredosForaDoLog()
{
    const QString arquivo = testsupport::caminhoTemporario(QStringLiteral("codec.log"));
    // Switches on every level bit of the byte but the one for the screen, and sends the log to the
    // file.
    SDebug::instancia().iniciaDebug(0xFF & ~SDebug::TELA, arquivo);
    {
        tcpClient c(nullptr, nullptr, nullptr, tcpClient::TEMPORARIA);
        // Exactly 16 characters, the size of the session field in a report, so the value shows up
        // whole in the frame checked below.
        c.setSessao(QByteArray("SESSAO-SECRETA-1"));
        c.setPid(77);
        QVERIFY(c.montar_login(c.bufferEnvio(), tcpClient::TAMANHO_BUFFER, QStringLiteral("ana"), QStringLiteral("op1"),
                               QStringLiteral("SenhaSecreta#9"), QString(), QStringLiteral("UTC"))
                > 0);
        QCOMPARE(c.montar_report(c.bufferEnvio(), tcpClient::TAMANHO_BUFFER, 3), 23);
        // The session value does go out in the frame, behind the first 7 bytes, so the client
        // really handled it while logging was on.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(c.bufferEnvio()) + 7, 16), QByteArray("SESSAO-SECRETA-1"));
        // A refused block logs its format only.
        QCOMPARE(c.montar_parametros("U", c.bufferEnvio(), 65536, true, {{"SenhaSecreta#9", 0}}), -1);
    }
    SDebug::instancia().iniciaDebug(0, QString());
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray log = f.readAll();
    // These two checks show that the calls were in fact logged. Without them an empty file would
    // pass the checks for the secrets.
    QVERIFY(log.contains("montar_login"));
    QVERIFY(log.contains("formato=U"));
    QVERIFY(!log.contains("SenhaSecreta"));
    QVERIFY(!log.contains("SESSAO-SECRETA"));

    // The test side's frame description masks them too.
    quadroTeste q;
    tcpClient c(nullptr, nullptr, nullptr, tcpClient::PRINCIPAL);
    const int n = c.montar_login(c.bufferEnvio(), tcpClient::TAMANHO_BUFFER, QStringLiteral("ana"), QStringLiteral("op1"),
                                 QStringLiteral("SenhaSecreta#9"), QString(), QStringLiteral("UTC"));
    QCOMPARE(P::lerQuadroCliente(QByteArray(reinterpret_cast<const char*>(c.bufferEnvio()), n), &q), n);
    // No version was set on this client, so the four version bytes are zero.
    QCOMPARE(q.versao, H("00 00 00 00"));
    // The decoder does hold the password, as parameter 2. The description made from the same frame
    // must leave it out, both as text and in hex.
    QCOMPARE(q.texto(2), QStringLiteral("SenhaSecreta#9"));
    QVERIFY(!P::descrever(q).contains(QStringLiteral("SenhaSecreta")));
    QVERIFY(!P::descrever(q).contains(QString::fromLatin1(P::hex("SenhaSecreta#9"))));
}

// Creates a QCoreApplication without any GUI, which is enough for a codec that works on memory.
QTEST_GUILESS_MAIN(tst_codec)
#include "tst_codec.moc"
