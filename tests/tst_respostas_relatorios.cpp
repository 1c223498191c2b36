// Replies of reports, report download, images, places, point groups, ZPT areas and embedded
// actions, served by the scripted test server over 127.0.0.1: one table with a reply for each
// handler (signals in order with every argument, cache rows by SQL), the report download into
// the viewer, files and the positions table, the images, and malformed replies.
#include "ambientecomandos.h"
#include "cliconf.h"
#include "comandos.h"
#include "dados.h"
#include "gravadorcomandos.h"
#include "gravadorinterface.h"
#include "protocoloteste.h"
#include "servidorteste.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlError>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QWidget>
#include <QtTest>

#include <atomic>
#include <climits>
#include <cstring>
#include <functional>
#include <vector>

#include <zlib.h>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's allocation interface (its header is not always installed).
extern "C" {
// The two functions are declared by hand, and C linkage carries no argument types, so these
// signatures must match the sanitizer runtime exactly; a mismatch would link and then misbehave.
// The install call gives non-zero on success.
int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t), void (*)(const volatile void*));
size_t __sanitizer_get_allocated_size(const volatile void* p);
}
// Switches on the heap counters and the body of memoriaSegueOsBytes. A build without the address
// sanitizer still compiles the test, which then reports itself as skipped.
#define ORVAN_CONTA_MEMORIA 1
#endif

using P = protocoloTeste;
using respostasTeste::ack;
using respostasTeste::blocoArrays;

namespace {

using R = QList<parametroTeste>;

QByteArray reg(const R& ps)
{
    // The same block form serves as the whole body of a simple reply and as one record inside
    // arrays(), so the cases use reg() for both.
    return P::bloco(ps);
}

// A record-array reply: one outer parameter per array, each a list of records.
QByteArray arrays(const QList<QList<QByteArray>>& listas)
{
    // The nesting matters: {{a, b}} gives one array holding two records, while {{a}, {b}} gives
    // two arrays with one record each. Cases 80, 26 and 176 use the second form to show that the
    // rows of several arrays end up in one result.
    QList<QByteArray> externos;
    for (const QList<QByteArray>& registros : listas)
        externos << P::array(registros);
    return blocoArrays(externos);
}

// --- expected arguments ------------------------------------------------------------------

// Stands for the ticket of the reply, which the kept request gets.
const QVariant TICKET = QVariant(QStringLiteral("<ticket>"));

// These helpers give an expected value the integer type that the signal declares. The cast narrows
// silently, so a literal must fit its type: u8v(256) would become 0 and expect the wrong thing.
QVariant u8v(int v) { return QVariant::fromValue<uint8_t>(uint8_t(v)); }
QVariant u16v(int v) { return QVariant::fromValue<uint16_t>(uint16_t(v)); }
// Takes a 64-bit number so that values above the range of int reach the cast unchanged.
QVariant u32v(qint64 v) { return QVariant::fromValue<uint32_t>(uint32_t(v)); }
// The list helpers hold custom metatypes. Comparing two of them by content depends on the
// comparators registered in initTestCase; a helper for a new list type needs its comparator there
// too.
QVariant l32(const QList<uint32_t>& l) { return QVariant::fromValue(l); }
QVariant l16(const QList<uint16_t>& l) { return QVariant::fromValue(l); }
QVariant l8(const QList<uint8_t>& l) { return QVariant::fromValue(l); }
QVariant ld(const QList<double>& l) { return QVariant::fromValue(l); }
QVariant ls(const QStringList& l) { return QVariant(l); }
QVariant s(const char* t) { return QVariant(QString::fromUtf8(t)); }

struct sinalEsperado
{
    // Normalized signature with its argument types, as the recorder keeps it. The comparison is by
    // bytes, so a space or a differently spelled type makes the case fail.
    QByteArray assinatura;
    // One entry for each signal argument, in order. TICKET may stand at the top level only, since
    // respostas() does not look for it inside nested lists.
    QVariantList argumentos;
};

sinalEsperado aceito(int codigo)
{
    // The code comes first and the ticket second, whereas many of the specific signals put the
    // ticket first.
    return {"comandoAceito(uint16_t,uint16_t)", {u16v(codigo), TICKET}};
}

sinalEsperado soTicket(const char* nome)
{
    return {QByteArray(nome) + "(uint16_t)", {TICKET}};
}

sinalEsperado popup(const char* titulo, const char* texto)
{
    // The event list has two entries here. The pop-up of a saved report has a third one, so
    // relatorioEmArquivo builds its expected value by itself.
    return {"novoEvento(uint16_t,QVariantList)", {u16v(8), QVariantList{s(titulo), s(texto)}}};
}

struct consulta
{
    // Run after the replies were handled. Rows are compared by position, so a query that can give
    // several rows needs an ORDER BY to be repeatable.
    const char* sql;
    QList<QVariantList> linhas;
};

struct caso
{
    // The constructor exists for its two defaults: a case without kept parameters or earlier cache
    // rows leaves them out, which gives an invalid QVariant and an empty function. respostas()
    // checks the function before calling it.
    caso(const char* n, quint16 c, const QByteArray& b, const QList<sinalEsperado>& s, const QList<consulta>& q,
         const QVariant& g = QVariant(), const std::function<void(cliConf&)>& a = {})
        : nome(n), codigo(c), corpo(b), sinais(s), consultas(q), guardado(g), antes(a)
    {
    }
    // Doubles as the name of the test row, so it should be unique; variants of one code add a few
    // words, as in "336 sem estado".
    const char* nome;
    quint16 codigo;
    QByteArray corpo;
    // The exact signals in the order they are sent. An empty list is a check as well: it demands
    // that the reply sends nothing.
    QList<sinalEsperado> sinais;
    QList<consulta> consultas;
    QVariant guardado;                    // parameters of the kept request
    std::function<void(cliConf&)> antes;  // cache rows already there
};

QByteArray png(int largura, int altura)
{
    // The content is one flat colour because the pictures are compared by size alone, see
    // comparaveis().
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return bytes;
}

QByteArray vertice(double longitude, double latitude)
{
    // Sixteen bytes, longitude first and then latitude, copied in the byte order of the machine.
    // The signal for code 36 lists latitudes first, so vertice(-49.0, -25.0) must come out as -25
    // in its first list and -49 in its second.
    QByteArray b(16, '\0');
    std::memcpy(b.data(), &longitude, 8);
    std::memcpy(b.data() + 8, &latitude, 8);
    return b;
}

QList<QVariantList> consultar(const QSqlDatabase& bd, const QString& sql)
{
    QSqlQuery q(bd);
    QList<QVariantList> saida;
    if (!q.exec(sql)) {
        // A failing statement becomes a row with the error text instead of an empty result.
        // Without it, a misspelled table would pass wherever a test expects no rows, as
        // malformados() does.
        saida << QVariantList{QStringLiteral("erro: ") + q.lastError().text()};
        return saida;
    }
    while (q.next()) {
        QVariantList linha;
        // Columns are taken by position, so the expected row follows the order of the SELECT and
        // not that of the reply's fields.
        for (int i = 0; i < q.record().count(); ++i)
            linha << q.value(i);
        saida << linha;
    }
    return saida;
}

// What the recorder kept, made comparable: pictures by their size.
QVariantList comparaveis(const QVariantList& argumentos)
{
    // QPixmap has no equality to compare by, so its size stands for it. A null picture becomes the
    // invalid QSize(), which is -1 by -1, and not the 0 by 0 that a null pixmap reports; case "144
    // só a data" expects exactly that.
    QVariantList saida;
    for (const QVariant& v : argumentos)
        saida << (v.userType() != QMetaType::QPixmap ? v
                  : v.value<QPixmap>().isNull() ? QVariant(QSize()) : QVariant(v.value<QPixmap>().size()));
    return saida;
}

// Ordered by rowid, so the rows must also be stored in the order of the reply. The column order
// differs from the field order near the end: fields 23, 24, 20, 21 and 25 fill the last five
// columns, and fields 18, 19 and 22 have no column here.
const char kPosicoes[] = "SELECT data, velocidade, ignicao, bloqueio, bateria, latitude, longitude, estado, municipio, "
                         "rua, bairro, numero, satelite, memoria, gps, rpm, ponto_referencia, hodometro, temperatura1, "
                         "temperatura2, bateria2, gps2, temperatura3 FROM relatorio_posicoes ORDER BY rowid";
// Shared by cases 168, 169 and 177, which treat the rows already in this table differently: the
// first replaces them, the other two leave unrelated ones in place.
const char kAcoesKrx[] = "SELECT aemoid, aemnome, aemtempo, aemcondicao, aemacao FROM acao_embarcada_krx600 ORDER BY aemoid";

// A report download: the block with both sizes, then the compressed bytes.
QByteArray relatorio(const QByteArray& dados, quint32 anunciado = 0)
{
    // The compressed bytes follow the block and are not a field of it; field 1 is their count and
    // field 0 the size after inflating. A non-zero "anunciado" replaces the true size in field 0,
    // and zero means "use the real one", so an announced size of zero cannot be made with this
    // helper.
    const QByteArray z = protocoloTeste::comprimir(dados);
    return P::bloco({P::u32(0, anunciado ? anunciado : quint32(dados.size())), P::u32(1, quint32(z.size()))}) + z;
}

QVariantList pedidoRelatorio(int tipo)
{
    // What the request keeps until its reply comes. The reply to 124 carries two sizes and the
    // data but no type, so the last entry decides where the report goes: here 16 fills the
    // positions table, 1 opens the viewer, and 2, 4 and 8 save a PDF, CSV or KML file.
    return QVariantList{11, 22, QStringLiteral("U"), QStringList{QStringLiteral("1")}, tipo};
}

std::vector<caso> casos()
{
    // The tests look up cases by index and call this function again each time, so it must build
    // the same list in the same order on each call.
    const QByteArray imagem = png(600, 600);
    // Width and height differ so that swapping them would show.
    const QByteArray pequena = png(2, 3);
    // A line without its time is skipped.
    const QByteArray pos =
        "lat;lon;data\n-23.5;-46.25;2026/01/02 03:04:05\n\n-1;-2\n-22.75;-45.5;2026/01/02 23:59:00\n";
    // A rule seen in many record-array cases: a number missing from a record keeps the value of
    // the record before, while a missing text becomes empty. In case 15 the second record holds
    // only "d1", yet its row shows 11, 12 and -23.5 beside empty texts. Cases 219 and 210 differ
    // and give 0.
    std::vector<caso> c;

    // --- reports -------------------------------------------------------------------------
    c.push_back({"15", 15,
                 arrays({{reg({P::latin1(0, "d0"), P::u8(1, 11), P::u8(2, 12), P::u8(3, 13), P::u8(4, 14),
                               P::real(5, -23.5), P::real(6, -46.25), P::latin1(7, "e7"), P::latin1(8, "m8"),
                               P::latin1(9, "r9"), P::latin1(10, "b10"), P::u16(11, 1011), P::u8(12, 22),
                               P::u8(13, 23), P::u8(14, 24), P::u16(15, 1515), P::latin1(16, "p16"),
                               P::u32(17, 171717), P::u32(18, 18), P::u32(19, 19), P::latin1(20, "b20"),
                               P::latin1(21, "g21"), P::latin1(22, "x22"), P::latin1(23, "t23"), P::latin1(24, "t24"),
                               P::latin1(25, "t25")}),
                          reg({P::latin1(0, "d1")})}}),
                 {aceito(15)},
                 {{kPosicoes,
                   {{"d0", 11, 12, 13, 14, -23.5, -46.25, "e7", "m8", "r9", "b10", 1011, 22, 23, 24, 1515, "p16",
                     171717, "t23", "t24", "b20", "g21", "t25"},
                    {"d1", 11, 12, 13, 14, -23.5, -46.25, "", "", "", "", 1011, 22, 23, 24, 1515, "", 171717, "", "",
                     "", "", ""}}}}});
    // The second record has no field 1. Its place in the second list must still be filled with an
    // empty text, or the three lists would no longer line up by index.
    c.push_back({"78", 78,
                 arrays({{reg({P::latin1(0, "de0"), P::latin1(1, "me0"), P::latin1(2, "or0")}),
                          reg({P::latin1(0, "de1"), P::latin1(2, "or1")})}}),
                 {{"relatorioMensagensOk(uint16_t,QStringList,QStringList,QStringList)",
                   {TICKET, ls({"de0", "de1"}), ls({"me0", ""}), ls({"or0", "or1"})}}},
                 {}});
    c.push_back({"58", 58, arrays({{reg({P::latin1(0, "no0"), P::latin1(1, "da1"), P::latin1(2, "lo2")})}}),
                 {{"getNotasOk(uint16_t,QStringList,QStringList,QStringList)",
                   {TICKET, ls({"no0"}), ls({"da1"}), ls({"lo2"})}}},
                 {}});
    // The values carry over from one array to the next as well: the only record of the second
    // array has no field 0 or 5 and still reports 801 and 805.
    c.push_back({"80", 80,
                 arrays({{reg({P::u32(0, 801), P::latin1(1, "li"), P::latin1(2, "di"), P::latin1(3, "lf"),
                               P::latin1(4, "df"), P::u32(5, 805), P::latin1(6, "rn")})},
                         {reg({P::latin1(1, "li2")})}}),
                 {{"relatorioOperacaoOk(uint16_t,QList<uint32_t>,QStringList,QStringList,QStringList,QStringList,QList<"
                   "uint32_t>,QStringList)",
                   {TICKET, l32({801, 801}), ls({"li", "li2"}), ls({"di", ""}), ls({"lf", ""}), ls({"df", ""}),
                    l32({805, 805}), ls({"rn", ""})}}},
                 {}});
    // Field 5 has no place in the signal and is ignored, so a reply with additional fields is
    // still accepted.
    c.push_back({"81", 81,
                 arrays({{reg({P::u32(0, 811), P::latin1(1, "lg"), P::latin1(2, "ipl"), P::latin1(3, "ipc"),
                               P::latin1(4, "dc"), P::latin1(5, "extra")})}}),
                 {{"relatorioLoginOnlineOk(uint16_t,QList<uint32_t>,QStringList,QStringList,QStringList,QStringList)",
                   {TICKET, l32({811}), ls({"lg"}), ls({"ipl"}), ls({"ipc"}), ls({"dc"})}}},
                 {}});
    c.push_back({"337", 337, reg({P::u32(0, 3370)}), {aceito(337)}, {}});
    c.push_back({"336", 336, reg({P::u32(0, 3360), P::u8(1, 2)}),
                 {{"sig_estadoVeiculoPanicoTeste(uint32_t,uint8_t)", {u32v(3360), u8v(2)}}}, {}});
    // In a reply that is a single block, a missing number counts as 0 and the signal is still
    // sent. The next case shows the same for the vehicle number.
    c.push_back({"336 sem estado", 336, reg({P::u32(0, 3361)}),
                 {{"sig_estadoVeiculoPanicoTeste(uint32_t,uint8_t)", {u32v(3361), u8v(0)}}}, {}});
    c.push_back({"336 so com o estado", 336, reg({P::u8(1, 1)}),
                 {{"sig_estadoVeiculoPanicoTeste(uint32_t,uint8_t)", {u32v(0), u8v(1)}}}, {}});
    // Only records with a non-zero field 1 take part: 12 and 345 are joined by a comma and 99,
    // with 0, is left out. The expected "12,345" is thus two ids and not one number.
    c.push_back({"346", 346,
                 arrays({{reg({P::u32(0, 12), P::u8(1, 1)}), reg({P::u32(0, 99), P::u8(1, 0)}),
                          reg({P::u32(0, 345), P::u8(1, 1)})}}),
                 {{"sig_relatorioVeiculosPanicoTeste(uint16_t,QString)", {TICKET, s("12,345")}}}, {}});
    // With no matching record the signal still goes out with an empty text, so its receiver learns
    // that the answer came.
    c.push_back({"346 nenhum", 346, arrays({{reg({P::u32(0, 7), P::u8(1, 0)})}}),
                 {{"sig_relatorioVeiculosPanicoTeste(uint16_t,QString)", {TICKET, s("")}}}, {}});
    // The times come out three hours later: 03:04:05 becomes 06:04:05, and 23:59:00 on the 2nd
    // becomes 02:59:00 on the 3rd, which also crosses a day. The expected values hold for the UTC
    // zone set in respostas(). The row put there beforehand must be gone, and the columns that the
    // report lacks get 0 or an empty text.
    c.push_back({"124 POS", 124, relatorio(pos), {{"carregarRelatorioPosicoes()", {}}},
                 {{"SELECT data, latitude, longitude, velocidade, estado, hodometro FROM relatorio_posicoes ORDER BY rowid",
                   {{"2026/01/02 06:04:05", -23.5, -46.25, 0, "", 0}, {"2026/01/03 02:59:00", -22.75, -45.5, 0, "", 0}}}},
                 pedidoRelatorio(16),
                 [](cliConf& conf) { conf.insRelatorioPosicoes(dadosRelatorioPosicoes()); }});
    // A heading without lines is a valid, empty report: the old row is removed and the signal is
    // sent, so the count is 0.
    c.push_back({"124 POS só cabeçalho", 124, relatorio("lat;lon;data"), {{"carregarRelatorioPosicoes()", {}}},
                 {{"SELECT COUNT(*) FROM relatorio_posicoes", {{0}}}}, pedidoRelatorio(16),
                 [](cliConf& conf) { conf.insRelatorioPosicoes(dadosRelatorioPosicoes()); }});

    // Type 3 has no destination: no signal is sent and the row already in the table stays, hence a
    // count of 1. The data must still be read off the connection for the next reply to be found.
    c.push_back({"124 tipo desconhecido", 124, relatorio(pos), {}, {{"SELECT COUNT(*) FROM relatorio_posicoes", {{1}}}},
                 pedidoRelatorio(3), [](cliConf& conf) { conf.insRelatorioPosicoes(dadosRelatorioPosicoes()); }});
    // respostas() installs no viewer factory, so there is no window to open. The reply is consumed
    // without a signal or a message box.
    c.push_back({"124 HTML sem visualizador", 124, relatorio("<p>x</p>"), {}, {}, pedidoRelatorio(1)});

    // --- images and map data -------------------------------------------------------------
    c.push_back({"386", 386,
                 reg({P::latin1(0, "Cidade"), P::latin1(1, "UF"), P::u32(2, quint32(imagem.size()))}) + imagem,
                 {{"getMapaImagemOk(uint16_t,QString,QString,QPixmap)", {TICKET, s("Cidade"), s("UF"), QSize(600, 600)}}},
                 {}});
    // Shares its handler with 386, as tabelas() checks. The 2 by 3 picture shows that the size is
    // taken from the image data and not assumed.
    c.push_back({"105", 105,
                 reg({P::latin1(0, "C5"), P::latin1(1, "U5"), P::u32(2, quint32(pequena.size()))}) + pequena,
                 {{"getMapaImagemOk(uint16_t,QString,QString,QPixmap)", {TICKET, s("C5"), s("U5"), QSize(2, 3)}}}, {}});
    // Accented text is sent as UTF-8 and must arrive whole. Field 4 is the longitude and field 5
    // the latitude, and the signal keeps this order.
    c.push_back({"106", 106,
                 arrays({{reg({P::utf8(0, QStringLiteral("SP")), P::utf8(1, QStringLiteral("São Paulo")),
                               P::utf8(2, QStringLiteral("Rua Ação")), P::u32(3, 1234567), P::real(4, -46.6),
                               P::real(5, -23.5)}),
                          reg({P::utf8(0, QStringLiteral("RJ"))})}}),
                 {{"getMapaEnderecoOk(uint16_t,QStringList,QStringList,QStringList,QList<uint32_t>,QList<double>,QList<"
                   "double>)",
                   {TICKET, ls({"SP", "RJ"}), ls({QStringLiteral("São Paulo"), ""}), ls({QStringLiteral("Rua Ação"), ""}),
                    l32({1234567, 1234567}), ld({-46.6, -46.6}), ld({-23.5, -23.5})}}},
                 {}});
    c.push_back({"144", 144, reg({P::latin1(0, "2026-01-01 10:00"), P::u32(1, quint32(pequena.size()))}) + pequena,
                 {{"getUltimaImagemOk(uint16_t,QString,QPixmap)", {TICKET, s("2026-01-01 10:00"), QSize(2, 3)}}}, {}});
    // Without the byte count there is no picture, and the date is then not passed on either: both
    // arguments come out empty, though field 0 was there.
    c.push_back({"144 só a data", 144, reg({P::latin1(0, "2026-01-01 10:00")}),
                 {{"getUltimaImagemOk(uint16_t,QString,QPixmap)", {TICKET, s(""), QSize()}}}, {}});
    // The reverse case: the date is missing but the count is given. The picture is not reported,
    // yet its bytes must be consumed, or the next frame would be read from the middle of a PNG.
    c.push_back({"144 só a contagem", 144, reg({P::u32(1, quint32(pequena.size()))}) + pequena,
                 {{"getUltimaImagemOk(uint16_t,QString,QPixmap)", {TICKET, s(""), QSize()}}}, {}});
    c.push_back({"145", 145, reg({P::u8(0, 1), P::u32(1, 1450)}),
                 {{"requisistarImagemOk(uint16_t,uint8_t,uint32_t)", {TICKET, u8v(1), u32v(1450)}}}, {}});
    // Field 0 is the number of bytes after the block: "<xml/>" has 6.
    c.push_back({"163", 163, reg({P::u32(0, 6)}) + QByteArray("<xml/>"),
                 {{"getListaPosImagemOk(uint16_t,QString)", {TICKET, s("<xml/>")}}}, {}});

    // --- routes, areas, reference points -------------------------------------------------
    for (quint16 codigo : {23, 110, 268})
        c.push_back({codigo == 23 ? "23" : codigo == 110 ? "110" : "268", codigo, reg({P::u32(0, 230)}),
                     {aceito(codigo)}, {}});
    // Replaces the whole table: the route stored beforehand under id 1 is not among the expected
    // rows. The second route lacks the three numbers and takes 262, 263 and 264 from the first.
    c.push_back({"26", 26,
                 arrays({{reg({P::u32(0, 261), P::latin1(1, "rota1"), P::u32(2, 262), P::u16(3, 263), P::u16(4, 264),
                               P::latin1(5, "log1")})},
                         {reg({P::u32(0, 265), P::latin1(1, "rota2")})}}),
                 {soTicket("getRotasOk")},
                 {{"SELECT rotoid, rotnome, rotraio, rotquantveiculos, rotquantpontos, rotlogin FROM rota ORDER BY rotoid",
                   {{261, "rota1", 262, 263, 264, "log1"}, {265, "rota2", 262, 263, 264, ""}}}},
                 QVariant(), [](cliConf& conf) { conf.insRota(1, QStringLiteral("velha"), 1, 1, 1, QString()); }});
    // The reply does not say which route its points belong to. The 2700 in the signal is the first
    // parameter kept with the request, which is why the ticket must belong to a 27.
    c.push_back({"27", 27,
                 arrays({{reg({P::u16(0, 271), P::latin1(1, "p1"), P::u32(2, 272), P::real(3, -23.25),
                               P::real(4, -46.75)})}}),
                 {{"getPontosRotaOk(uint16_t,uint32_t)", {TICKET, u32v(2700)}}, aceito(27)},
                 {{"SELECT ponindice, ponnome, ponraio, ponlatitude, ponlongitude FROM pontos_rota",
                   {{271, "p1", 272, -23.25, -46.75}}}},
                 QVariantList{2700, true}});
    // The specific signal precedes comandoAceito, and the order is checked. Case 87 expects the
    // opposite order.
    c.push_back({"32", 32, reg({P::u32(0, 320)}),
                 {{"inserirAreaOk(uint32_t,uint16_t)", {u32v(320), TICKET}}, aceito(32)}, {}});
    // Field 4 is text and becomes "ontem" for the second area, while its missing number of points
    // and rule repeat 4102 and 1.
    c.push_back({"410", 410,
                 arrays({{reg({P::u32(0, 4101), P::latin1(1, "area1"), P::u16(2, 4102), P::latin1(3, "log"),
                               P::latin1(4, "2026-01-01 00:00"), P::u8(5, 1)}),
                          reg({P::u32(0, 4103), P::latin1(4, "ontem")})}}),
                 {soTicket("getAreasOk")},
                 {{"SELECT areoid, arenome, arequantpontos, arelogin, aredt_alteracao, areregra FROM area ORDER BY areoid",
                   {{4101, "area1", 4102, "log", "2026-01-01 00:00", 1}, {4103, "", 4102, "", "ontem", 1}}}}});
    // The 40 bytes hold two vertices of 16 and 8 left over. The remainder makes no vertex, so two
    // points are reported, but the 8 bytes are consumed too because the count includes them. The
    // area id 3600 comes from the kept request.
    c.push_back({"36", 36,
                 reg({P::u32(0, 40)}) + vertice(-49.0, -25.0) + vertice(-48.0, -24.0) + QByteArray(8, '\x7f'),
                 {{"getPontosAreaOk(uint16_t,uint32_t,QList<double>,QList<double>)",
                   {TICKET, u32v(3600), ld({-25.0, -24.0}), ld({-49.0, -48.0})}},
                  aceito(36)},
                 {}, QVariantList{3600}});
    c.push_back({"38", 38, reg({P::u32(0, 380)}),
                 {{"inserirPontoReferenciaOk(uint32_t,uint16_t)", {u32v(380), TICKET}}, aceito(38)}, {}});
    // The four coordinates and the two numbers around "login" all differ, so storing a field in a
    // neighbouring column would be noticed.
    c.push_back({"41", 41,
                 arrays({{reg({P::u32(0, 411), P::u32(1, 412), P::latin1(2, "nome"), P::latin1(3, "desc"),
                               P::real(4, -23.1), P::real(5, -46.1), P::real(6, -23.2), P::real(7, -46.2),
                               P::latin1(8, "acao"), P::u8(9, 1), P::latin1(10, "login"), P::u8(11, 2)})}}),
                 {soTicket("getPontosReferenciaOk")},
                 {{"SELECT poreoid, poreid_embarcado, porenome, poredescricao, porelatitude1, porelongitude1, "
                   "porelatitude2, porelongitude2, poreacao, poreembarcado, porelogin, porejafoiembarcado FROM "
                   "ponto_referencia",
                   {{411, 412, "nome", "desc", -23.1, -46.1, -23.2, -46.2, "acao", 1, "login", 2}}}}});
    c.push_back({"112", 112, reg({P::latin1(0, "Ponto")}),
                 {{"getPontoReferenciaOk(uint16_t,QString)", {TICKET, s("Ponto")}}}, {}});
    // An empty block is a valid answer and yields an empty name, not an unexpected-reply error.
    c.push_back({"112 vazio", 112, reg({}), {{"getPontoReferenciaOk(uint16_t,QString)", {TICKET, s("")}}}, {}});
    // Coordinates and radius arrive as text here. Text that is not a number with a decimal point
    // gives 0.0: both "abc" and "1,5" do so, and the row is stored all the same. The rule is a
    // real number field and repeats 4113.
    c.push_back({"411", 411,
                 arrays({{reg({P::u32(0, 4111), P::latin1(1, "circ"), P::latin1(2, "d"), P::latin1(3, "-23.25"),
                               P::latin1(4, "-46.5"), P::latin1(5, "1.5"), P::latin1(6, "lg"),
                               P::latin1(7, "2026-01-01"), P::u32(8, 4113)}),
                          reg({P::u32(0, 4112), P::latin1(3, "abc"), P::latin1(5, "1,5")})}}),
                 {soTicket("getAreaCircularOk")},
                 {{"SELECT id_area, nome, descricao, latitude, longitude, raio, login, data_alteracao, regra FROM "
                   "area_circular ORDER BY id_area",
                   {{4111, "circ", "d", -23.25, -46.5, 1.5, "lg", "2026-01-01", 4113},
                    {4112, "", "", 0.0, 0.0, 0.0, "", "", 4113}}}}});
    c.push_back({"413", 413, reg({P::u32(0, 4130), P::latin1(1, "chave"), P::latin1(2, "https://areas")}),
                 {{"autenticacaoAreaOnlineOk(uint16_t,uint32_t,QString,QString)",
                   {TICKET, u32v(4130), s("chave"), s("https://areas")}}},
                 {}});
    // The value reported is field 1; the 999 in field 0 is there to show that it is not mistaken
    // for it. The signal carries no ticket.
    c.push_back({"457", 457, reg({P::u32(0, 999), P::u32(1, 4570)}),
                 {{"getAreaMinimaOk(uint32_t)", {u32v(4570)}}}, {}});

    // --- point groups --------------------------------------------------------------------
    c.push_back({"44", 44, reg({P::u32(0, 440)}), {{"inserirGrupoOk(uint16_t,uint32_t)", {TICKET, u32v(440)}}, aceito(44)}, {}});
    // Another handler than 44, but with the same two signals, so receivers cannot tell the two
    // from the signal name alone.
    c.push_back({"111", 111, reg({P::u32(0, 1110)}),
                 {{"inserirGrupoOk(uint16_t,uint32_t)", {TICKET, u32v(1110)}}, aceito(111)}, {}});
    // Fields 2 and 3 are not reported. The second record leaves them out and the ids, names and
    // flags still line up.
    c.push_back({"46", 46,
                 arrays({{reg({P::u32(0, 461), P::latin1(1, "g1"), P::u32(2, 9), P::latin1(3, "x"), P::u8(4, 1)}),
                          reg({P::u32(0, 462), P::latin1(1, "g2"), P::u8(4, 0)})}}),
                 {{"getGrupoOk(uint16_t,QList<uint32_t>,QStringList,QList<uint8_t>)",
                   {TICKET, l32({461, 462}), ls({"g1", "g2"}), l8({1, 0})}}},
                 {}});
    c.push_back({"47", 47,
                 arrays({{reg({P::u32(0, 471), P::latin1(1, "pn"), P::latin1(2, "pd"), P::latin1(3, "pa")})}}),
                 {{"getPontosGrupoOk(uint16_t,QList<uint32_t>,QStringList,QStringList,QStringList)",
                   {TICKET, l32({471}), ls({"pn"}), ls({"pd"}), ls({"pa"})}}},
                 {}});
    c.push_back({"82", 82, reg({P::u32(0, 1), P::latin1(1, "Grupo <b>X</b>")}), {popup("Grupo Atual", "Grupo <b>X</b>")}, {}});
    // Without the text in field 1 the pop-up shows a fixed sentence; the id alone is not enough.
    c.push_back({"82 só o id", 82, reg({P::u32(0, 1)}), {popup("Grupo Atual", "Nenhum grupo de pontos embarcado.")}, {}});
    // One text field carries a list separated by "@|@". Empty parts are kept: "a@|@@|@b" gives
    // "a", "" and "b", so the positions of the later entries do not shift.
    c.push_back({"182", 182, reg({P::latin1(0, "a@|@@|@b")}),
                 {{"getConfigGrupoPontoOk(uint16_t,QStringList)", {TICKET, ls({"a", "", "b"})}}}, {}});
    c.push_back({"184", 184, arrays({{reg({P::u32(0, 1841), P::latin1(1, "L1")}), reg({P::u32(0, 1842), P::latin1(1, "L2")})}}),
                 {{"getLayoutsGrupoPontoOk(uint16_t,QStringList,QList<uint32_t>)", {TICKET, ls({"L1", "L2"}), l32({1841, 1842})}}},
                 {}});
    // A name of 1023 characters must come through whole, not cut.
    c.push_back({"186", 186, arrays({{reg({P::u32(0, 1861), P::latin1(1, QString(1023, QLatin1Char('n'))), P::u16(2, 3)})}}),
                 {{"getDetalheLayoutGrupoPontoOk(uint16_t,QStringList,QList<uint32_t>,QList<uint16_t>)",
                   {TICKET, ls({QString(1023, QLatin1Char('n'))}), l32({1861}), l16({3})}}},
                 {}});
    // The id and name of the layout are single values and end up as those of the last record, 2182
    // and "Lay2", while fields 2, 3 and 4 are gathered into lists from both.
    c.push_back({"218", 218,
                 arrays({{reg({P::u32(0, 2181), P::latin1(1, "Lay"), P::u32(2, 2183), P::latin1(3, "pt"), P::latin1(4, "grp")}),
                          reg({P::u32(0, 2182), P::latin1(1, "Lay2"), P::u32(2, 2184), P::latin1(3, "pt2"),
                               P::latin1(4, "grp2")})}}),
                 {{"getLayoutGruposPontoAtualOk(uint16_t,uint32_t,QString,QList<uint32_t>,QStringList,QStringList)",
                   {TICKET, u32v(2182), s("Lay2"), l32({2183, 2184}), ls({"pt", "pt2"}), ls({"grp", "grp2"})}}},
                 {}});
    // With no array at all the signal is still sent, with 0, an empty name and empty lists.
    c.push_back({"218 vazio", 218, blocoArrays({}),
                 {{"getLayoutGruposPontoAtualOk(uint16_t,uint32_t,QString,QList<uint32_t>,QStringList,QStringList)",
                   {TICKET, u32v(0), s(""), l32({}), ls({}), ls({})}}},
                 {}});
    // The id is narrowed to 16 bits on its way into the table: 70000 - 65536 = 4464. A missing id
    // gives 0 here and does not repeat the previous one. The old row is replaced, and no signal is
    // sent, so the table is the only visible result.
    c.push_back({"219", 219, arrays({{reg({P::u32(0, 70000), P::latin1(1, "n1")}), reg({P::latin1(1, "n2")})}}), {},
                 {{"SELECT lgpdporeoid, porenome FROM pontosReferenciaEmbarcadosZpt ORDER BY rowid",
                   {{4464, "n1"}, {0, "n2"}}}},
                 QVariant(), [](cliConf& conf) { conf.insPontoReferenciaEmbarcadoZpt(5, QStringLiteral("velho")); }});
    // The content of the block plays no part in the result; the signal carries just the ticket.
    c.push_back({"221", 221, reg({P::u8(3, 1)}), {soTicket("embarcarSequenciaPontosZptOk")}, {}});
    c.push_back({"235", 235, reg({P::latin1(0, "embarque")}),
                 {{"embarcarGrupoPontosMultiOk(uint16_t,QString)", {TICKET, s("embarque")}}}, {}});
    c.push_back({"236", 236, reg({P::latin1(0, "desembarque")}),
                 {{"desembarcarGrupoPontosMultiOk(uint16_t,QString)", {TICKET, s("desembarque")}}}, {}});

    // --- ZPT areas and area groups ---------------------------------------------------------
    c.push_back({"190", 190,
                 arrays({{reg({P::u32(0, 1901), P::latin1(1, "z1"), P::latin1(2, "zd"), P::real(3, -23.1),
                               P::real(4, -46.1), P::real(5, -23.2), P::real(6, -46.2), P::latin1(7, "zl"),
                               P::latin1(8, "zt"), P::u32(9, 256)}),
                          reg({P::u32(0, 1902), P::u32(9, 0)})}}),
                 {soTicket("getAreasZptOk")},
                 {{"SELECT arezptoid, arezptnome, arezptdescricao, arezptlatitude1, arezptlongitude1, arezptlatitude2, "
                   "arezptlongitude2, arezptlogin, arezptdt_alteracao, arezptregra FROM area_zpt ORDER BY arezptoid",
                   {{1901, "z1", "zd", -23.1, -46.1, -23.2, -46.2, "zl", "zt", 1},
                    {1902, "", "", -23.1, -46.1, -23.2, -46.2, "", "", 0}}}}});
    c.push_back({"191", 191, reg({P::u32(0, 1910), P::u8(1, 1)}),
                 {{"inserirAtualizarAreasZptOk(uint32_t,uint16_t)", {u32v(1910), TICKET}}, aceito(191)}, {}});
    // inserirAtualizarAreasZptOk needs a non-zero field 1. With 0, as here, or without the field,
    // as in the next case, only comandoAceito is sent, although the id is present.
    c.push_back({"191 com 0", 191, reg({P::u32(0, 1911), P::u8(1, 0)}), {aceito(191)}, {}});
    c.push_back({"191 sem resultado", 191, reg({P::u32(0, 1912)}), {aceito(191)}, {}});
    c.push_back({"193", 193,
                 arrays({{reg({P::u32(0, 1931), P::latin1(1, "G"), P::u32(2, 5), P::latin1(3, "x"), P::latin1(4, "id4")})}}),
                 {{"getGrupoAreasZptOk(uint16_t,QList<uint32_t>,QStringList)", {TICKET, l32({1931}), ls({"G"})}}}, {}});
    c.push_back({"194", 194, reg({P::u32(0, 1940)}),
                 {{"inserirGrupoAreasZptOk(uint16_t,uint32_t)", {TICKET, u32v(1940)}}, aceito(194)}, {}});
    c.push_back({"195", 195, arrays({{reg({P::u32(0, 1951), P::latin1(1, "A"), P::latin1(2, "D")})}}),
                 {{"getAreasZptGrupoOk(uint16_t,QList<uint32_t>,QStringList,QStringList)",
                   {TICKET, l32({1951}), ls({"A"}), ls({"D"})}}},
                 {}});
    // Same narrowing as in 219: 70000 is stored as 4464 and the missing id as 0.
    c.push_back({"210", 210, arrays({{reg({P::u32(0, 70000), P::latin1(1, "m1")}), reg({P::latin1(1, "m2")})}}), {},
                 {{"SELECT mesgoid, mesgnome FROM audioZpt ORDER BY rowid", {{4464, "m1"}, {0, "m2"}}}}});
    c.push_back({"226", 226, reg({P::latin1(0, "x@|@y")}),
                 {{"getConfigGrupoAreasZptOk(uint16_t,QStringList)", {TICKET, ls({"x", "y"})}}}, {}});
    c.push_back({"228", 228, arrays({{reg({P::u32(0, 2281), P::latin1(1, "LA")})}}),
                 {{"getLayoutsGrupoAreasZptOk(uint16_t,QStringList,QList<uint32_t>)", {TICKET, ls({"LA"}), l32({2281})}}},
                 {}});
    c.push_back({"229", 229, arrays({{reg({P::u32(0, 2291), P::latin1(1, "AN"), P::u16(2, 7)})}}),
                 {{"getDetalheLayoutGrupoAreasZptOk(uint16_t,QStringList,QList<uint32_t>,QList<uint16_t>)",
                   {TICKET, ls({"AN"}), l32({2291}), l16({7})}}},
                 {}});

    // --- embedded actions ------------------------------------------------------------------
    c.push_back({"86", 86, reg({P::u32(0, 860)}),
                 {{"insAcaoEmbarcadaOk(uint16_t,uint32_t)", {TICKET, u32v(860)}}, aceito(86)}, {}});
    // comandoAceito comes first here, before the specific signal, unlike 86 above. Receivers may
    // see the two in either order depending on the code.
    c.push_back({"87", 87, reg({P::u8(2, 1)}), {aceito(87), soTicket("excluirAcaoEmbarcadaOk")}, {}});
    // The old action is replaced, and a record with nothing but its id is stored with empty texts.
    c.push_back({"88", 88,
                 arrays({{reg({P::u32(0, 881), P::latin1(1, "ac1"), P::latin1(2, "lg1")}), reg({P::u32(0, 882)})}}),
                 {soTicket("getAcaoEmbarcadaOk")},
                 {{"SELECT acemoid, acemnome, acemlogin FROM acao_embarcada ORDER BY acemoid",
                   {{881, "ac1", "lg1"}, {882, "", ""}}}},
                 QVariant(), [](cliConf& conf) { conf.insAcaoEmbarcada(1, QStringLiteral("velha"), QString()); }});
    // A name followed by four groups of number, condition and action. The numbers travel as one
    // unsigned byte and are reported as int: 250 must stay 250 and not turn into -6.
    c.push_back({"89", 89,
                 reg({P::latin1(0, "nome"), P::u8(1, 1), P::latin1(2, "c1"), P::latin1(3, "a1"), P::u8(4, 2),
                      P::latin1(5, "c2"), P::latin1(6, "a2"), P::u8(7, 3), P::latin1(8, "c3"), P::latin1(9, "a3"),
                      P::u8(10, 250), P::latin1(11, "c4"), P::latin1(12, "a4")}),
                 {{"getAcaoEmbarcadaDetalheOk(uint16_t,QString,int,QString,QString,int,QString,QString,int,QString,"
                   "QString,int,QString,QString)",
                   {TICKET, s("nome"), 1, s("c1"), s("a1"), 2, s("c2"), s("a2"), 3, s("c3"), s("a3"), 250, s("c4"),
                    s("a4")}}},
                 {}});
    c.push_back({"90", 90, reg({P::u32(0, 1), P::latin1(1, "descrição")}), {popup("Ação Embarcada Atual", "descrição")}, {}});
    // The empty block leads to the fixed sentence, as with 82, but here not even the id is sent.
    c.push_back({"90 vazio", 90, reg({}), {popup("Ação Embarcada Atual", "Nenhuma Ação Embarcada.")}, {}});
    // Unlike 86, this reply is not followed by comandoAceito.
    c.push_back({"166", 166, reg({P::u32(0, 1660)}),
                 {{"insAcaoEmbarcadaKRX600Ok(uint16_t,uint32_t)", {TICKET, u32v(1660)}}}, {}});
    // Replaces the list of actions and also leaves no links in layout_acao_krx600. The reply has
    // just ids and names, so the other columns start at 0 or empty until 169 brings the details.
    c.push_back({"168", 168, arrays({{reg({P::u32(0, 1681), P::latin1(1, "k1")}), reg({P::u32(0, 1682), P::latin1(1, "k2")})}}),
                 {soTicket("getAcaoEmbarcadaKRX600Ok")},
                 {{kAcoesKrx, {{1681, "k1", 0, "", ""}, {1682, "k2", 0, "", ""}}},
                  {"SELECT COUNT(*) FROM layout_acao_krx600", {{0}}}},
                 QVariant(),
                 [](cliConf& conf) { conf.insAcaoEmbarcadaKRX600(0, 1, QStringLiteral("velha"), 1, QString(), QString()); }});
    // Updates one action in place: the row 1691 gets the new name, condition, action and time, and
    // "outra" stays as it was. Field 2 does not appear in the table, and field 5 is the 30 in the
    // time column.
    c.push_back({"169", 169,
                 arrays({{reg({P::u32(0, 1691), P::latin1(1, "novo"), P::u8(2, 9), P::latin1(3, "cond"),
                               P::latin1(4, "acao"), P::u16(5, 30)})}}),
                 {soTicket("getAcaoEmbarcadaDetalheKRX600Ok")},
                 {{kAcoesKrx, {{1, "outra", 1, "", ""}, {1691, "novo", 30, "cond", "acao"}}}},
                 QVariant(), [](cliConf& conf) {
                     conf.insAcaoEmbarcadaKRX600(0, 1, QStringLiteral("outra"), 1, QString(), QString());
                     conf.insAcaoEmbarcadaKRX600(0, 1691, QStringLiteral("velho"), 1, QStringLiteral("c"),
                                                 QStringLiteral("a"));
                 }});
    // The longest text in this table, 4095 characters; it must arrive uncut.
    c.push_back({"170", 170, reg({P::latin1(0, QString(4095, QLatin1Char('h')))}),
                 {{"getAcaoEmbarcadaAtualKRX600Ok(uint16_t,QString)", {TICKET, QString(4095, QLatin1Char('h'))}}}, {}});
    c.push_back({"175", 175, arrays({{reg({P::u32(0, 1751), P::latin1(1, "lay")})}}),
                 {soTicket("getLayoutAcaoEmbarcadaKRX600Ok")},
                 {{"SELECT laemoid, laemnome FROM layout_acao_embarcada_krx600", {{1751, "lay"}}}},
                 QVariant(), [](cliConf& conf) { conf.insLayoutAcaoEmbarcadaKRX600(1, QStringLiteral("velho")); }});
    // Each array holds a pair: a first record with a letter and a description, then a record with
    // the row itself. The rows add up over the arrays, with the number turned into text, while the
    // letter and description are those of the last array, 'E' and "d2".
    c.push_back({"176", 176,
                 arrays({{reg({P::u8(0, 'P'), P::latin1(1, "d1")}), reg({P::latin1(0, "c0"), P::u32(1, 1761), P::latin1(2, "n1")})},
                         {reg({P::u8(0, 'E'), P::latin1(1, "d2")}), reg({P::latin1(0, "c1"), P::u32(1, 1762), P::latin1(2, "n2")})}}),
                 {{"getLayoutAcaoEmbarcadaAtualKRX600Ok(uint16_t,QList<QStringList>,char,QString)",
                   {TICKET,
                    QVariant::fromValue(QList<QStringList>{{"c0", "1761", "n1"}, {"c1", "1762", "n2"}}),
                    QVariant::fromValue('E'), s("d2")}}},
                 {}});
    // Without arrays the letter is 'N' and the description is empty; a receiver can tell this from
    // a real letter such as the 'E' above.
    c.push_back({"176 vazio", 176, blocoArrays({}),
                 {{"getLayoutAcaoEmbarcadaAtualKRX600Ok(uint16_t,QList<QStringList>,char,QString)",
                   {TICKET, QVariant::fromValue(QList<QStringList>{}), QVariant::fromValue('N'), s("")}}},
                 {}});
    // Fills two tables at once: the links from layout 1771 to actions 1772 and 1773, and the
    // actions themselves. Action 9 was there before and stays, but the link table holds the new
    // links alone.
    c.push_back({"177", 177,
                 arrays({{reg({P::u32(0, 1771), P::u32(1, 1772), P::latin1(2, "n2"), P::u8(3, 1), P::latin1(4, "c2"),
                               P::latin1(5, "a2"), P::u16(6, 5)}),
                          reg({P::u32(0, 1771), P::u32(1, 1773), P::latin1(2, "n3"), P::latin1(4, "c3"),
                               P::latin1(5, "a3"), P::u16(6, 6)})}}),
                 {soTicket("getLayoutAcaoEmbarcadaDetalheKRX600Ok")},
                 {{"SELECT lamlaemoid, lamaemoid FROM layout_acao_krx600 ORDER BY lamaemoid", {{1771, 1772}, {1771, 1773}}},
                  {kAcoesKrx, {{9, "x", 1, "", ""}, {1772, "n2", 5, "c2", "a2"}, {1773, "n3", 6, "c3", "a3"}}}},
                 QVariant(), [](cliConf& conf) { conf.insAcaoEmbarcadaKRX600(9, 9, QStringLiteral("x"), 1, QString(), QString()); }});
    return c;
}

// A comandos with a real receive loop on its connection: what the operator sees of a failed
// reply (the connection's pop-up) and of a lost connection.
using ambienteLeitura = ambienteComandos;

// The heap the process holds, counted through the address sanitizer's allocation hooks, and
// the most it held since the last mark.
#ifdef ORVAN_CONTA_MEMORIA
std::atomic<qint64> g_emUso{0};
// Highest value of g_emUso since the last mark. Blocks obtained before the hooks were installed
// lower the count when freed, so neither counter means anything by itself; only the difference
// from the base given by marcarMemoria() does.
std::atomic<qint64> g_pico{0};

// Runs inside each allocation, on whatever thread makes it, hence the atomics. It must not
// allocate anything itself, as that would enter the hook again.
void aoAlocar(const volatile void*, size_t n)
{
    const qint64 agora = g_emUso += qint64(n);
    qint64 pico = g_pico;
    // Raises the peak without a lock. A failed exchange reloads "pico", so the loop tries again
    // while this thread's value is still the larger. With 500 in use and a peak of 300, another
    // thread writing 400 causes one more try, and one writing 600 ends the loop. A spurious
    // failure just costs another round.
    while (agora > pico && !g_pico.compare_exchange_weak(pico, agora)) {
    }
}

void aoLiberar(const volatile void* p)
{
    // Freeing null is legal and has no size to look up. For a real block, the size is asked while
    // the sanitizer still knows it.
    if (p)
        g_emUso -= qint64(__sanitizer_get_allocated_size(p));
}

// The bytes in use now, from where the most since now will be measured.
qint64 marcarMemoria()
{
    // A static, so the hooks are installed once for the process. Installing them again for the
    // second test row would count each allocation twice.
    static const bool instalados = __sanitizer_install_malloc_and_free_hooks(aoAlocar, aoLiberar) != 0;
    Q_UNUSED(instalados);
    // Drops an earlier peak down to the present use, so what a previous row reached does not carry
    // over into this measurement.
    g_pico = g_emUso.load();
    return g_pico;
}
#endif

// Stand-in for the paged report viewer: keeps its pages.
class visorTeste : public QWidget
{
public:
    // The parent passed in owns the window if there is one. The pages are copied so that the test
    // can compare them after the handler has returned.
    explicit visorTeste(const QByteArray& p, QWidget* pai) : QWidget(pai), paginas(p) {}
    QByteArray paginas;
};

} // namespace

// Qt Test runs initTestCase first and then the slots in the order declared, calling a slot once
// for each row of its _data partner. The tests that handle replies each make their own
// environment, so no cache row, ticket or connection passes from one to the next.
class tst_respostas_relatorios : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tabelas();
    void respostas_data();
    void respostas();
    void relatorioHtml();
    void relatorioEmArquivo_data();
    void relatorioEmArquivo();
    void relatorioCancelado();
    void relatorioPdfTentaDeNovo();
    void relatorioCortado();
    void imagemInvalida_data();
    void imagemInvalida();
    void listaPosImagemNoLimite();
    void malformados_data();
    void malformados();
    void contagemIlegivel_data();
    void contagemIlegivel();
    void memoriaSegueOsBytes_data();
    void memoriaSegueOsBytes();
};

void tst_respostas_relatorios::initTestCase()
{
    // Registered under the names written in the signal signatures, since recorded arguments are
    // looked up by type name. An unregistered type could not be copied out of the signal.
    qRegisterMetaType<uint8_t>("uint8_t");
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
    qRegisterMetaType<QList<uint16_t>>("QList<uint16_t>");
    qRegisterMetaType<QList<uint8_t>>("QList<uint8_t>");
    qRegisterMetaType<QList<double>>("QList<double>");
    qRegisterMetaType<QList<QStringList>>("QList<QStringList>");
    // Without a comparator, two variants that hold equal lists would not compare equal, and the
    // cases with list arguments would fail though the values match.
    QMetaType::registerEqualsComparator<QList<uint32_t>>();
    QMetaType::registerEqualsComparator<QList<uint16_t>>();
    QMetaType::registerEqualsComparator<QList<uint8_t>>();
    QMetaType::registerEqualsComparator<QList<double>>();
    QMetaType::registerEqualsComparator<QList<QStringList>>();
}

// Every code of these replies has its handler, under the name its request gives.
void tst_respostas_relatorios::tabelas()
{
    // No connection is needed, since only the handler table is asked and no reply is read.
    cliConf conf;
    comandos cmd(nullptr, &conf);
    const struct
    {
        quint16 codigo;
        const char* nome;
    } nomes[] = {
        {15, "ack_relatorioPosicoes"}, {78, "ack_relatorioMensagens"}, {58, "ack_getNotas"},
        {80, "ack_relatorioOperacao"}, {81, "ack_relatorioLoginOnline"}, {337, "ack_panicoTeste"},
        {336, "ack_atuPanicoTeste"}, {346, "ack_listVeiculosPanicoTeste"}, {124, "ack_getRelatorio2"},
        {386, "ack_getMapaImagem"}, {105, "ack_getMapaImagem"}, {106, "ack_getMapaEndereco"},
        {144, "ack_getUltimaImagem"}, {145, "ack_RequisitarImagem"}, {163, "ack_listaPosImagem"},
        {23, "ack_inserirRota"}, {110, "ack_inserirRota"}, {268, "ack_inserirRota"}, {26, "ack_getRota"},
        {27, "ack_getPontosRota"}, {32, "ack_inserirArea"}, {410, "ack_getArea"}, {36, "ack_getPontosArea"},
        {38, "ack_inserirPontoReferencia"}, {41, "ack_getPontosReferencia"}, {112, "ack_getPontoReferencia"},
        {411, "ack_getAreaCircular"}, {413, "ack_autenticacaoAreaOnline"}, {457, "ack_getAreaMinima"},
        {44, "ack_inserirGrupo"}, {111, "ack_manipularGrupoPontoAlvo"}, {46, "ack_getGrupo"},
        {47, "ack_getPontosGrupo"}, {82, "ack_getGrupoAtual"}, {182, "ack_getConfigGrupoPonto"},
        {184, "ack_getLayoutsGrupoPonto"}, {186, "ack_getDetalheLayoutGrupoPonto"},
        {218, "ack_getLayoutGruposPontoAtual"}, {219, "ack_getPontosReferenciaEmbarcadosZpt"},
        {221, "ack_embarcarSequenciaPontosZpt"}, {235, "ack_embarcarGrupoPontosMulti"},
        {236, "ack_desembarcarGrupoPontosMulti"}, {190, "ack_getAreasZpt"}, {191, "ack_inserirAtualizarAreaZpt"},
        {193, "ack_getGrupoAreasZpt"}, {194, "ack_inserirGrupoAreasZpt"}, {195, "ack_getAreasZptGrupo"},
        {210, "ack_getMensagemAudioZpt"}, {226, "ack_getConfigGrupoAreasZpt"}, {228, "ack_getLayoutsGrupoAreasZpt"},
        {229, "ack_getDetalheLayoutGrupoAreasZpt"}, {86, "ack_insAcaoEmbarcada"}, {87, "ack_delAcaoEmbarcada"},
        {88, "ack_getAcaoEmbarcada"}, {89, "ack_getAcaoEmbarcadaDetalhe"}, {90, "ack_getAcaoEmbarcadaAtual"},
        {166, "ack_insAcaoEmbarcadaKRX600"}, {168, "ack_getAcaoEmbarcadaKRX600"},
        {169, "ack_getAcaoEmbarcadaDetalheKRX600"}, {170, "ack_getAcaoEmbarcadaAtualKRX600"},
        {175, "ack_getLayoutAcaoEmbarcadaKRX600"}, {176, "ack_getLayoutAcaoEmbarcadaAtualKRX600"},
        {177, "ack_getLayoutAcaoEmbarcadaDetalheKRX600"},
    };
    // Guards the list itself: a row dropped or added by mistake is noticed. Change the number
    // together with the rows.
    QCOMPARE(int(sizeof nomes / sizeof nomes[0]), 63);
    for (const auto& n : nomes) {
        // The name and the presence of a handler are checked apart, because a code may be known by
        // name without having a function behind it.
        QCOMPARE(cmd.nomeTratador('A', n.codigo), QString::fromLatin1(n.nome));
        QVERIFY2(cmd.tratadorDisponivel('A', n.codigo), n.nome);
    }
}

void tst_respostas_relatorios::respostas_data()
{
    // A row carries just the index, as caso is not a metatype that QFETCH could hand over. The
    // test builds the list again and takes the same position.
    QTest::addColumn<int>("indice");
    const std::vector<caso> c = casos();
    for (int i = 0; i < int(c.size()); ++i)
        QTest::newRow(c[size_t(i)].nome) << i;
}

void tst_respostas_relatorios::respostas()
{
    QFETCH(int, indice);
    const caso k = casos()[size_t(indice)];
    // A new environment for each row: the cache holds nothing but what "antes" puts there.
    ambienteComandos a;
    QVERIFY(a.iniciar());
    // Fixes the zone so that the report times expected in the table do not depend on the machine.
    a.conf.setTimeZone(QTimeZone("UTC"));
    // Done before the reply is sent, so a case can show whether the handler replaces, updates or
    // leaves older rows. Calling an empty function would throw.
    if (k.antes)
        k.antes(a.conf);
    // A second request waits besides the one under test, so the handler has to find the right one
    // by its ticket.
    a.conf.novoComando(0, QVariant(), this);
    // The request's ticket, with what it keeps.
    const quint16 ticket = a.conf.novoComando(k.codigo, k.guardado, this);
    GravadorComandos g(a.cmd.get());

    // The second frame is a plain acknowledgement whose sole purpose is to follow the reply. If
    // the handler left bytes unread or took too many, this frame would not be recognised.
    a.servidor.enviar(ack(k.codigo, ticket, k.corpo) + ack(2, 999, P::bloco({})));
    QCOMPARE(a.proximo(), 0);
    // The reply was read to its end: the next frame is read from its start.
    QCOMPARE(a.proximo(), 0);
    QVERIFY(g.naoGravados().isEmpty());
    // One more than the case lists, for the comandoAceito of the closing frame. This is also how a
    // case without expected signals proves that its reply sent none.
    QCOMPARE(g.sinais.size(), k.sinais.size() + 1);
    for (int i = 0; i < k.sinais.size(); ++i) {
        QCOMPARE(g.sinais.at(i).assinatura, k.sinais.at(i).assinatura);
        QVariantList esperados = k.sinais.at(i).argumentos;
        // The ticket is known only now, so the placeholder is swapped here on a copy of the
        // expected arguments.
        for (QVariant& v : esperados)
            if (v == TICKET)
                v = u16v(ticket);
        QCOMPARE(comparaveis(g.sinais.at(i).argumentos), esperados);
    }
    for (const consulta& q : k.consultas) {
        const QList<QVariantList> linhas = consultar(a.bd(), QString::fromLatin1(q.sql));
        // Comparing the sizes first keeps the at() calls below within range, since a failed
        // QCOMPARE leaves the function.
        QCOMPARE(linhas.size(), q.linhas.size());
        for (int i = 0; i < linhas.size(); ++i)
            QCOMPARE(linhas.at(i), q.linhas.at(i));
    }
    // Pop-ups sent as novoEvento were compared above; this excludes real message boxes.
    QVERIFY(a.ui.mensagens.isEmpty());
}

// --- report download ---------------------------------------------------------------------------

void tst_respostas_relatorios::relatorioHtml()
{
    ambienteComandos a;
    QVERIFY(a.iniciar(tcpClient::TEMPORARIA));
    a.conf.setTamanhoJanRelatorio(QSize(640, 480));
    a.conf.setMaximizadoJanRelatorio(false);
    QList<QByteArray> recebidas;
    // Takes the place of the real viewer and records the pages it is given. It returns null for a
    // foreign configuration object, which would make the checks on the open window fail.
    a.cmd->setFabricaRelatorio([&](const QByteArray& paginas, QWidget* pai, cliConf* conf) -> QWidget* {
        recebidas << paginas;
        return conf == &a.conf ? new visorTeste(paginas, pai) : nullptr;
    });
    // Each page ends with a zero byte. It is appended as a char, since a string literal would end
    // there.
    const QByteArray paginas = QByteArray("<p>um</p>") + '\0' + QByteArray("<p>dois</p>") + '\0';
    const quint16 t1 = a.conf.novoComando(124, pedidoRelatorio(1), this);
    a.servidor.enviar(ack(124, t1, relatorio(paginas)));
    QCOMPARE(a.proximo(), 0);
    QCOMPARE(recebidas, QList<QByteArray>{paginas});
    // The QPointer turns null when the window is destroyed, which lets the check after the second
    // report tell a deleted window from a hidden one.
    QPointer<QWidget> primeiro = a.cmd->relatorioAberto();
    QVERIFY(primeiro);
    QCOMPARE(primeiro->size(), QSize(640, 480));
    QVERIFY(primeiro->isVisible());
    QVERIFY(!primeiro->isMaximized());

    // The next one replaces it, with the flag as stored now; the last byte is the end of a page.
    a.conf.setMaximizadoJanRelatorio(true);
    const quint16 t2 = a.conf.novoComando(124, pedidoRelatorio(1), this);
    a.servidor.enviar(ack(124, t2, relatorio("<p>tres</p>!")));
    QCOMPARE(a.proximo(), 0);
    QVERIFY(!primeiro);
    QVERIFY(a.cmd->relatorioAberto());
    // The "!" sent last has been overwritten by the zero, not followed by it: the data keeps its
    // length. The cast is valid because the factory above makes no other kind of window.
    QCOMPARE(static_cast<visorTeste*>(a.cmd->relatorioAberto())->paginas, QByteArray("<p>tres</p>") + '\0');
    // windowState() is a set of flags, so the bit is tested and not the whole value.
    QVERIFY(a.cmd->relatorioAberto()->windowState() & Qt::WindowMaximized);
    QVERIFY(a.ui.mensagens.isEmpty());
}

void tst_respostas_relatorios::relatorioEmArquivo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("gravado");
    // The pop-up text has two spaces before the link for CSV and PDF and one for KML; the column
    // keeps that difference explicit.
    QTest::addColumn<QString>("separador");
    QTest::newRow("csv") << 4 << "relatorio.csv" << "relatorio.csv" << "  ";
    // The space must become %20 in the link, and the "&" must be escaped for HTML in both the link
    // and the text shown.
    QTest::newRow("pdf com espaço") << 2 << "meu relatorio & cia.pdf" << "meu relatorio & cia.pdf" << "  ";
    // A name without an extension gets the filter's, as the file dialogs do; one with any is kept.
    QTest::newRow("pdf sem extensão") << 2 << "x" << "x.pdf" << "  ";
    QTest::newRow("csv sem extensão") << 4 << "relatorio" << "relatorio.csv" << "  ";
    QTest::newRow("csv com outra extensão") << 4 << "dados.txt" << "dados.txt" << "  ";
    QTest::newRow("kml sem extensão") << 8 << "x" << "x.kml" << " ";
    // For KML the extension is recognised in lower case only, so "x.KML" gets another one and is
    // saved as "x.KML.kml". This differs from the CSV row above, where any extension is kept.
    QTest::newRow("kml em maiúsculas") << 8 << "x.KML" << "x.KML.kml" << " ";
    QTest::newRow("kml") << 8 << "mapa.kml" << "mapa.kml" << " ";
}

void tst_respostas_relatorios::relatorioEmArquivo()
{
    QFETCH(int, tipo);
    QFETCH(QString, digitado);
    QFETCH(QString, gravado);
    QFETCH(QString, separador);
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    ambienteComandos a;
    QVERIFY(a.iniciar(tcpClient::TEMPORARIA));
    GravadorComandos g(a.cmd.get());
    a.ui.arquivos.enqueue(pasta.filePath(digitado));
    QByteArray dados;
    // Makes 23,890 bytes of changing numbers, so a lost, repeated or misplaced part would show
    // when the file is compared.
    for (int i = 0; i < 5000; ++i)
        dados += QByteArray::number(i) + ";";

    const quint16 t = a.conf.novoComando(124, pedidoRelatorio(tipo), this);
    a.servidor.enviar(ack(124, t, relatorio(dados)) + ack(2, 5, P::bloco({})));
    QCOMPARE(a.proximo(), 0);
    // The dialog opens only after the reply was read.
    QCOMPARE(a.ui.arquivos.size(), 1);
    // Reads the closing frame while the save is still pending. The dialog comes from the event
    // loop later, so the wait below is needed before looking at the file.
    QCOMPARE(a.proximo(), 0);
    ESPERAR_VERDADE(a.ui.arquivos.isEmpty());
    ESPERAR_IGUAL(g.com("novoEvento").size(), 1);

    const QString caminho = pasta.filePath(gravado);
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), dados);
    // The link uses the percent-encoded address, while the visible text is the plain path. Both
    // are escaped for HTML because the pop-up shows rich text.
    const QString endereco = QUrl::fromLocalFile(caminho).toEncoded();
    QCOMPARE(g.com("novoEvento").at(0).argumentos,
             (QVariantList{u16v(8), QVariantList{QStringLiteral("Salvar o relatório no arquivo"),
                                                 QStringLiteral("Arquivo salvo em") + separador + "<a href=\""
                                                     + endereco.toHtmlEscaped() + "\">" + caminho.toHtmlEscaped()
                                                     + "</a>.",
                                                 true}}));
    if (digitado.contains(QLatin1Char(' '))) {
        QVERIFY(endereco.contains(QLatin1String("%20")));
        QVERIFY(!endereco.contains(QLatin1Char(' ')));
    }
    // The last file name is kept apart for each of the three formats, and it must be the final
    // path with any added extension.
    const QString ultimo = tipo == 8 ? a.cmd->getFileNameKml() : tipo == 2 ? a.cmd->getFileNamePdf() : a.cmd->getFileNameCsv();
    QCOMPARE(ultimo, caminho);
    QVERIFY(a.ui.mensagens.isEmpty());
}

void tst_respostas_relatorios::relatorioCancelado()
{
    for (int tipo : {2, 4, 8}) {
        QTemporaryDir pasta;
        ambienteComandos a;
        QVERIFY(a.iniciar(tcpClient::TEMPORARIA));
        GravadorComandos g(a.cmd.get());
        const quint16 t = a.conf.novoComando(124, pedidoRelatorio(tipo), this);
        a.servidor.enviar(ack(124, t, relatorio("dados")));
        QCOMPARE(a.proximo(), 0);
        // The dialog opens from the event loop after the reply, so the test lets it run before
        // checking that nothing came of it.
        QTest::qWait(20);
        QCoreApplication::processEvents();
        QVERIFY(g.sinais.isEmpty());
        QVERIFY(a.ui.mensagens.isEmpty());
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files), QStringList());
    }
}

void tst_respostas_relatorios::relatorioPdfTentaDeNovo()
{
    QTemporaryDir pasta;
    ambienteComandos a;
    QVERIFY(a.iniciar(tcpClient::TEMPORARIA));
    GravadorComandos g(a.cmd.get());
    // The folder "falta" does not exist, so opening the first file fails; the second path is for
    // the dialog that comes after the operator answers "yes".
    a.ui.arquivos << pasta.filePath(QStringLiteral("falta/r.pdf")) << pasta.filePath(QStringLiteral("r.pdf"));
    a.ui.respostas << QMessageBox::Yes;
    const quint16 t = a.conf.novoComando(124, pedidoRelatorio(2), this);
    a.servidor.enviar(ack(124, t, relatorio("%PDF-1.4")));
    QCOMPARE(a.proximo(), 0);
    ESPERAR_IGUAL(g.com("novoEvento").size(), 1);
    QCOMPARE(a.ui.mensagens.size(), 1);
    QCOMPARE(a.ui.mensagens.at(0).titulo, QStringLiteral("Erro"));
    QCOMPARE(a.ui.mensagens.at(0).texto, QStringLiteral("Não foi possível salvar o arquivo! Deseja tentar novamente?"));
    QFile f(pasta.filePath(QStringLiteral("r.pdf")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("%PDF-1.4"));
    // A failed save must not create the missing folder on the way.
    QVERIFY(!QDir(pasta.filePath(QStringLiteral("falta"))).exists());

    // Answered "no": nothing more is asked or written.
    a.ui.mensagens.clear();
    // A single path is queued: after the "no" a second dialog would have nothing to take.
    a.ui.arquivos << pasta.filePath(QStringLiteral("falta/s.pdf"));
    a.ui.respostas << QMessageBox::No;
    const quint16 t2 = a.conf.novoComando(124, pedidoRelatorio(2), this);
    a.servidor.enviar(ack(124, t2, relatorio("%PDF-1.5")));
    QCOMPARE(a.proximo(), 0);
    ESPERAR_IGUAL(a.ui.mensagens.size(), 1);
    QTest::qWait(20);
    QCOMPARE(a.ui.mensagens.size(), 1);
    // Still the one pop-up of the first, successful save.
    QCOMPARE(g.com("novoEvento").size(), 1);
}

// The server goes away in the middle of the compressed bytes: one lost connection, no file.
void tst_respostas_relatorios::relatorioCortado()
{
    QTemporaryDir pasta;
    ambienteLeitura a;
    // Unlike proximo(), which reads a single reply on demand, the receive loop also reports
    // failures through the signals of the connection, which is what this test watches.
    QVERIFY(a.iniciarLeitura());
    QSignalSpy perdas(a.c.get(), &tcpClient::conexaoPerdida);
    QSignalSpy popups(a.c.get(), &tcpClient::novoEvento);
    a.ui.arquivos.enqueue(pasta.filePath(QStringLiteral("r.csv")));
    QByteArray dados(20000, 'x');
    for (int i = 0; i < dados.size(); ++i)
        dados[i] = char(i * 7 % 251);
    const quint16 t = a.conf.novoComando(124, pedidoRelatorio(4), this);
    const QByteArray quadro = ack(124, t, relatorio(dados));
    a.servidor.enviarCortado(quadro, quadro.size() - 100);
    ESPERAR_IGUAL(perdas.count(), 1);
    // Leaves time for a second report of the same loss, which would be an error.
    QTest::qWait(50);
    QCOMPARE(perdas.count(), 1);
    QCOMPARE(popups.count(), 0);
    // The queued path is still there, so the file dialog was not opened for the incomplete report.
    QCOMPARE(a.ui.arquivos.size(), 1);
    QCOMPARE(QDir(pasta.path()).entryList(QDir::Files), QStringList());
}

// --- images -------------------------------------------------------------------------------------

void tst_respostas_relatorios::imagemInvalida_data()
{
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("titulo");
    // The byte count sent with it is right, so the frame itself is well formed and just the
    // decoding of the picture can fail.
    const QByteArray lixo("isto não é uma imagem");
    QTest::newRow("mapa") << reg({P::latin1(0, "c"), P::latin1(1, "u"), P::u32(2, quint32(lixo.size()))}) + lixo << 386
                          << "Imagem do mapa";
    QTest::newRow("última imagem") << reg({P::latin1(0, "d"), P::u32(1, quint32(lixo.size()))}) + lixo << 144
                                   << "última imagem";
}

void tst_respostas_relatorios::imagemInvalida()
{
    QFETCH(QByteArray, corpo);
    QFETCH(int, codigo);
    QFETCH(QString, titulo);
    ambienteComandos a;
    QVERIFY(a.iniciar(tcpClient::TEMPORARIA));
    GravadorComandos g(a.cmd.get());
    a.servidor.enviar(ack(quint16(codigo), 3, corpo) + ack(2, 4, P::bloco({})));
    QCOMPARE(a.proximo(), 0);
    // The box waits until the handler has returned.
    QVERIFY(a.ui.mensagens.isEmpty());
    QCOMPARE(a.proximo(), 0);
    ESPERAR_IGUAL(a.ui.mensagens.size(), 1);
    QCOMPARE(a.ui.mensagens.at(0).titulo, titulo);
    // The one signal is that of the closing frame: a picture that cannot be decoded is not
    // reported as received.
    QCOMPARE(g.nomes(), QList<QByteArray>{"comandoAceito"});
}

void tst_respostas_relatorios::listaPosImagemNoLimite()
{
    ambienteComandos a;
    QVERIFY(a.iniciar(tcpClient::TEMPORARIA));
    GravadorComandos g(a.cmd.get());
    // 65529 filler bytes and the 6 of "</xml>" make 65535, the largest length accepted. The next
    // frame has one byte more.
    const QByteArray xml = QByteArray(65535 - 6, 'x') + "</xml>";
    a.servidor.enviar(ack(163, 1, reg({P::u32(0, 65535)}) + xml) + ack(163, 2, reg({P::u32(0, 65536)}) + xml + "y")
                      + ack(2, 3, P::bloco({})));
    QCOMPARE(a.proximo(), 0);
    // The longer list is refused, but its 65536 bytes are consumed: the third frame right after it
    // is read without trouble.
    QVERIFY(a.proximo() != 0);
    QCOMPARE(a.proximo(), 0);
    QCOMPARE(g.nomes(), (QList<QByteArray>{"getListaPosImagemOk", "comandoAceito"}));
    QCOMPARE(g.sinais.at(0).argumentos.at(1).toString(), QString::fromLatin1(xml));
}

// --- malformed replies -------------------------------------------------------------------------

void tst_respostas_relatorios::malformados_data()
{
    QTest::addColumn<int>("codigo");
    // The code of the request kept under the ticket. Where it differs from the reply's code, the
    // content is well formed and the mismatch alone must cause the refusal.
    QTest::addColumn<int>("codigoGuardado");
    QTest::addColumn<QVariant>("guardado");
    QTest::addColumn<QByteArray>("corpo");
    // What must hold no rows afterwards: a table name to count, a complete SELECT, or nothing to
    // check when empty.
    QTest::addColumn<QString>("tabela");

    const QByteArray ponto = reg({P::u16(0, 1), P::latin1(1, "p"), P::u32(2, 2), P::real(3, 1), P::real(4, 2)});
    QTest::newRow("27 com ticket de 26") << 27 << 26 << QVariant() << arrays({{ponto}}) << "pontos_rota";
    QTest::newRow("124 com ticket de 123") << 124 << 123 << QVariant(pedidoRelatorio(16)) << relatorio("a\n1;2;x") << "";
    QTest::newRow("32 sem id") << 32 << 32 << QVariant() << reg({P::latin1(1, "x")}) << "";
    // The records before the bad one remain stored, and those after it are not: area 1 may be
    // there, while area 3 must not. The query therefore leaves out id 1 and expects no rows.
    QTest::newRow("410 sem areoid") << 410 << 410 << QVariant()
                                    << arrays({{reg({P::u32(0, 1), P::latin1(1, "a")}), reg({P::latin1(1, "sem id")}),
                                                reg({P::u32(0, 3), P::latin1(1, "c")})}})
                                    << "SELECT areoid FROM area WHERE areoid <> 1";
    QTest::newRow("36 com ticket de 41") << 36 << 41 << QVariant(QVariantList{7}) << reg({P::u32(0, 16)}) + QByteArray(16, 'v')
                                         << "";
    // 70000 is exactly 4375 vertices of 16 bytes, so no remainder is involved: it is the size that
    // is refused. The bytes are still consumed.
    QTest::newRow("36 com 70000 bytes") << 36 << 36 << QVariant(QVariantList{7}) << reg({P::u32(0, 70000)}) + QByteArray(70000, 'v')
                                        << "";
    // One byte above the limit, with all the bytes really sent, so the handler must pass over them
    // to reach the next reply.
    QTest::newRow("386 acima de 32 MiB")
        << 386 << 386 << QVariant()
        << reg({P::latin1(0, "c"), P::latin1(1, "u"), P::u32(2, comandos::LIMITE_IMAGEM + 1)})
               + QByteArray(int(comandos::LIMITE_IMAGEM + 1), 'i')
        << "";
    // The compressed data is small and valid; only the announced size is absurd.
    QTest::newRow("124 anunciando 4 GiB") << 124 << 124 << QVariant(pedidoRelatorio(16))
                                          << relatorio("a\n1;2;x", 0xFFFFFFFFu) << "relatorio_posicoes";
    const QByteArray z = protocoloTeste::comprimir("a\n1;2;2026/01/01 00:00:00");
    QByteArray corrompido = z;
    corrompido[corrompido.size() / 2] = char(corrompido.at(corrompido.size() / 2) ^ 0x55);
    // The third byte is the first after the two-byte zlib header. With 0xff its low bits name the
    // reserved block type of deflate, so inflating fails at the very start, while the header still
    // looks right.
    corrompido[2] = char(0xff);
    // 25 is the true length of the text, so the sizes agree and the damaged data is the sole
    // fault.
    QTest::newRow("124 corrompido") << 124 << 124 << QVariant(pedidoRelatorio(16))
                                    << P::bloco({P::u32(0, 25), P::u32(1, quint32(corrompido.size()))}) + corrompido
                                    << "relatorio_posicoes";
    // A malformed block whose byte count came whole: the bytes (a zlib stream starts with 0x78,
    // no frame type) are consumed, the connection stays.
    const QByteArray doRelatorio = protocoloTeste::comprimir("a\n1;2;2026/01/01 00:00:00");
    QTest::newRow("124 com o primeiro campo largo")
        << 124 << 124 << QVariant(pedidoRelatorio(16))
        << P::bloco({P::bytes(0, QByteArray(5, '\1')), P::u32(1, quint32(doRelatorio.size()))}) + doRelatorio
        << "relatorio_posicoes";
    // The text inflates to 25 bytes where 40 were announced. A report shorter than promised is
    // refused as a whole, and no row of it is stored.
    QTest::newRow("124 menor que o anunciado") << 124 << 124 << QVariant(pedidoRelatorio(16))
                                               << relatorio("a\n1;2;2026/01/01 00:00:00", 40) << "relatorio_posicoes";
}

// Each gives one unexpected-reply pop-up and nothing of its bad part; the next reply is handled.
void tst_respostas_relatorios::malformados()
{
    QFETCH(int, codigo);
    QFETCH(int, codigoGuardado);
    QFETCH(QVariant, guardado);
    QFETCH(QByteArray, corpo);
    QFETCH(QString, tabela);
    ambienteLeitura a;
    QVERIFY(a.iniciarLeitura());
    // A path that would be taken if a save dialog opened; the queue must still hold it at the end.
    a.ui.arquivos.enqueue(QStringLiteral("/nao/deve/abrir"));
    GravadorComandos g(a.cmd.get());
    QSignalSpy popups(a.c.get(), &tcpClient::novoEvento);
    QSignalSpy perdas(a.c.get(), &tcpClient::conexaoPerdida);
    const quint16 ticket = a.conf.novoComando(quint32(codigoGuardado), guardado, this);
    a.servidor.enviar(ack(quint16(codigo), ticket, corpo) + ack(2, 4321, P::bloco({})));
    // The closing frame is the one that gives a signal, with its own ticket 4321. Waiting for it
    // also ensures that the malformed reply has been dealt with.
    ESPERAR_IGUAL(g.sinais.size(), 1);
    QCOMPARE(g.nomes(), QList<QByteArray>{"comandoAceito"});
    QCOMPARE(g.sinais.at(0).argumentos.at(1).value<uint16_t>(), uint16_t(4321));
    QCOMPARE(popups.count(), 1);
    QCOMPARE(popups.at(0).at(1).toList().value(0).toString(), QStringLiteral("Resposta inesperada do servidor"));
    QCOMPARE(perdas.count(), 0);
    QCOMPARE(a.ui.arquivos.size(), 1);
    QVERIFY(a.ui.mensagens.isEmpty());
    // A complete query must give no rows, and a plain table name must count zero.
    if (tabela.startsWith(QLatin1String("SELECT")))
        QCOMPARE(consultar(a.bd(), tabela), QList<QVariantList>());
    else if (!tabela.isEmpty())
        QCOMPARE(respostasTeste::contar(a.bd(), tabela), 0);
}

// A count that cannot be read (wider than its field) leaves nothing to find the next frame by:
// the connection ends as lost, once, without the unexpected-reply pop-up, and nothing after it
// is taken for a frame.
void tst_respostas_relatorios::contagemIlegivel_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    // Five bytes where a count has four. The length is passed explicitly because the value
    // contains zeros, at which a plain literal would stop.
    const QByteArray largo("\x10\0\0\0\1", 5);
    // In these rows the fields before the count are valid, so the refusal comes from the count and
    // not from an earlier field.
    QTest::newRow("124") << 124 << P::bloco({P::u32(0, 10), P::bytes(1, largo)}) + QByteArray("\x78\x9c", 2);
    QTest::newRow("386") << 386 << P::bloco({P::latin1(0, "c"), P::latin1(1, "u"), P::bytes(2, largo)});
    QTest::newRow("144") << 144 << P::bloco({P::latin1(0, "d"), P::bytes(1, largo)});
    QTest::newRow("163") << 163 << P::bloco({P::bytes(0, largo)});
}

void tst_respostas_relatorios::contagemIlegivel()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    ambienteLeitura a;
    QVERIFY(a.iniciarLeitura());
    GravadorComandos g(a.cmd.get());
    QSignalSpy popups(a.c.get(), &tcpClient::novoEvento);
    QSignalSpy perdas(a.c.get(), &tcpClient::conexaoPerdida);
    const quint16 ticket = a.conf.novoComando(quint32(codigo), QVariant(pedidoRelatorio(16)), this);
    // The second frame is valid and would give a comandoAceito if it were read; the check for zero
    // signals at the end relies on it.
    a.servidor.enviar(ack(quint16(codigo), ticket, corpo) + ack(2, 4321, P::bloco({})));
    ESPERAR_IGUAL(perdas.count(), 1);
    // The server's end must see the closing too. Its socket may already be gone by then, so null
    // counts as closed.
    ESPERAR_VERDADE(a.servidor.cliente() == nullptr || a.servidor.cliente()->state() != QAbstractSocket::ConnectedState);
    QCoreApplication::processEvents();
    QCOMPARE(perdas.count(), 1);
    QCOMPARE(popups.count(), 0);
    QCOMPARE(g.sinais.size(), 0);
}

// A report whose announced sizes never arrive costs only the bytes that did arrive: the
// compressed bytes are taken as they come, the output grows as it is inflated.
void tst_respostas_relatorios::memoriaSegueOsBytes_data()
{
    QTest::addColumn<QByteArray>("corpo");
    // Tells how the row ends. When bytes are missing, the client waits until the server closes and
    // then reports a loss; when the frame is complete, it refuses the reply and keeps the
    // connection.
    QTest::addColumn<bool>("servidorFecha");
    const quint32 mib200 = 200u * 1024u * 1024u;
    QTest::newRow("200 MiB compactados anunciados, 12 bytes chegam")
        << P::bloco({P::u32(0, 1000), P::u32(1, mib200)}) + QByteArray(12, 'z') << true;
    const QByteArray z = protocoloTeste::comprimir("a\n1;2;x");
    // Here the frame is complete and the inflated size is the false one: 200 MiB are announced for
    // a text of 7 bytes.
    QTest::newRow("200 MiB descompactados anunciados sobre poucos bytes")
        << P::bloco({P::u32(0, mib200), P::u32(1, quint32(z.size()))}) + z << false;
}

void tst_respostas_relatorios::memoriaSegueOsBytes()
{
#ifndef ORVAN_CONTA_MEMORIA
    QSKIP("the heap is counted through the address sanitizer");
#else
    QFETCH(QByteArray, corpo);
    QFETCH(bool, servidorFecha);
    ambienteLeitura a;
    QVERIFY(a.iniciarLeitura());
    QSignalSpy popups(a.c.get(), &tcpClient::novoEvento);
    QSignalSpy perdas(a.c.get(), &tcpClient::conexaoPerdida);
    const quint16 ticket = a.conf.novoComando(124, QVariant(pedidoRelatorio(16)), this);
    // Marked just before sending, so the environment, the database and the spies do not count.
    // What is measured is the reply on its way through the process.
    const qint64 base = marcarMemoria();
    a.servidor.enviar(ack(124, ticket, corpo));
    if (servidorFecha) {
        a.servidor.fechar();
        ESPERAR_IGUAL(perdas.count(), 1);
    } else {
        ESPERAR_IGUAL(popups.count(), 1);
    }
    const qint64 pico = g_pico - base;
    // One MiB leaves room for buffers and for other work in the process, yet is 200 times less
    // than the announced size, so a buffer reserved from the announcement would exceed it.
    QVERIFY2(pico < 1024 * 1024, qPrintable(QStringLiteral("pico de %1 bytes").arg(pico)));
    QCOMPARE(respostasTeste::contar(a.bd(), QStringLiteral("relatorio_posicoes")), 0);
#endif
}

// Pixmaps and windows need a full widget application, which this macro creates when the Widgets
// module is in use. The moc include after it is required because the Q_OBJECT class is defined in
// a source file and not in a header.
QTEST_MAIN(tst_respostas_relatorios)
#include "tst_respostas_relatorios.moc"
