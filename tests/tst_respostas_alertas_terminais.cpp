// Replies of the alert registers, command management and keypad terminals, served by the
// scripted test server over 127.0.0.1 and handed to the dispatcher frame by frame: one row
// per reply code with its signals and cache rows, then the cases that need more than one
// frame or a closer look, and a table of malformed replies.
#include "ambientecomandos.h"
#include "cliconf.h"
#include "comandos.h"
#include "dadosmacrorb72.h"
#include "gravadorcomandos.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "testsupport.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimeZone>
#include <QtTest>

#include <climits>
#include <functional>
#include <vector>

// Runs replies through the real dispatcher and compares what comes out as plain text. Two tables
// of caso rows, built once, feed executar, which builds a fresh bancada per row, obtains the
// ticket from the cache, serves the reply with a trailing generic frame and calls the dispatcher
// twice. Recorded signals are turned into strings by valor and emitidos, with "%T" in the
// expectation replaced by the ticket, and cache tables are read back as joined rows. The client
// state must be seeded before the ticket is taken, and the ticket before the frame is sent,
// because handlers look up stored parameters by it. The remaining slots build their own bench for
// sequences, time zones, cut replies and the asynchronous receive loop.
Q_DECLARE_METATYPE(dadosMacroRb72)

using P = protocoloTeste;
using ambiente = ambienteComandos;
using respostasTeste::ack;
using respostasTeste::blocoArrays;

namespace {

// --- what the dispatcher emitted, as text ---------------------------------------------

QString aspas(const QString& s)
{
    // Quoting makes an empty text visible as "" and keeps a text such as 12 distinct from the
    // number 12 in the expected strings.
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Joins the items with commas inside square brackets, each one rendered by the given function; an
// empty list gives "[]". Other code strips exactly one character from each end, so the brackets
// must stay single characters.
template <typename L, typename F>
QString lista(const L& itens, F&& texto)
{
    QStringList partes;
    for (const auto& i : itens)
        partes << texto(i);
    return QLatin1Char('[') + partes.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString textos(const QStringList& l)
{
    return lista(l, aspas);
}

// Renders a recorded argument according to its exact metatype, and calls itself for a
// QVariantList. The type tells a char from a uchar: 'S' comes out quoted as a character while a
// uchar 83 would come out as the number 83. Types without a branch fall to QVariant::toString,
// which gives an empty string when no conversion exists, so a new signal argument type may need a
// branch here.
QString valor(const QVariant& v)
{
    const int t = v.userType();
    // An invalid variant gets its own marker, so that it can't pass for an empty text or for a
    // type whose conversion gives nothing.
    if (!v.isValid())
        return QStringLiteral("<sem valor>");
    if (t == QMetaType::QString)
        return aspas(v.toString());
    if (t == QMetaType::QStringList)
        return textos(v.toStringList());
    if (t == QMetaType::QVariantList)
        return lista(v.toList(), valor);
    if (t == QMetaType::Char)
        return QStringLiteral("'%1'").arg(QChar::fromLatin1(v.value<char>()));
    if (t == QMetaType::UChar)
        return QString::number(v.value<uchar>());
    // The list metatypes have ids assigned at run time, so they are compared through qMetaTypeId
    // and not through the fixed QMetaType constants used above.
    if (t == qMetaTypeId<QList<uint32_t>>())
        return lista(v.value<QList<uint32_t>>(), [](uint32_t n) { return QString::number(n); });
    if (t == qMetaTypeId<QList<uint64_t>>())
        return lista(v.value<QList<uint64_t>>(), [](uint64_t n) { return QString::number(n); });
    if (t == qMetaTypeId<QList<QStringList>>())
        return lista(v.value<QList<QStringList>>(), textos);
    if (t == qMetaTypeId<dadosMacroRb72>()) {
        const dadosMacroRb72 m = v.value<dadosMacroRb72>();
        // The two arg calls with several steps fill the markers in ascending order: the id takes
        // %1, the three quoted texts take %2 to %4 together in one call, and the initial flag
        // takes %5. Passing the texts in one call keeps a percent sign inside one of them from
        // being taken for a marker.
        return QStringLiteral("macro(%1,%2,%3,%4,%5)")
            .arg(m.getId())
            .arg(aspas(m.getNome()), aspas(m.getConteudo()), aspas(m.getMacro()))
            .arg(m.getInicial());
    }
    return v.toString();
}

// "nome(arg,arg)" per recorded signal, in order.
QStringList emitidos(const GravadorComandos& g)
{
    // The arguments go through lista, whose outer brackets are then cut off by mid(1) and
    // chopped(1): "[77,5]" becomes "77,5" and the entry reads "nome(77,5)". A signal without
    // arguments ends as "nome()".
    QStringList saida;
    for (const GravadorComandos::sinal& s : g.sinais)
        saida << QString::fromLatin1(s.nome) + QLatin1Char('(')
                     + lista(s.argumentos, valor).mid(1).chopped(1) + QLatin1Char(')');
    return saida;
}

// Rows of a query, columns joined by '|'.
QStringList consultar(const QSqlDatabase& bd, const QString& sql)
{
    // A query that fails returns one row holding the marker and the SQL, so a mistyped table shows
    // up in the comparison and isn't mistaken for an empty table. A NULL column reads as an empty
    // text, the same as a stored empty string.
    QSqlQuery q(bd);
    QStringList saida;
    if (!q.exec(sql))
        return {QStringLiteral("<erro> ") + sql};
    while (q.next()) {
        QStringList colunas;
        for (int i = 0; i < q.record().count(); ++i)
            colunas << q.value(i).toString();
        saida << colunas.join(QLatin1Char('|'));
    }
    return saida;
}

// The names are registered as well as the types because signal parameter types are looked up by
// their written name, and uint8_t and the other aliases are spelled that way in the signatures. It
// has to run before signals with these arguments are recorded.
void registrarTipos()
{
    qRegisterMetaType<uint8_t>("uint8_t");
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint64_t>("uint64_t");
    qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
    qRegisterMetaType<QList<uint64_t>>("QList<uint64_t>");
    qRegisterMetaType<QList<QStringList>>("QList<QStringList>");
    qRegisterMetaType<dadosMacroRb72>("dadosMacroRb72");
}

// The alert replies reach the client state as the main window wires them.
void ligarAlertas(comandos* c, cliConf* conf)
{
    QObject::connect(c, &comandos::inserirEventoOk, conf, &cliConf::inserirEventoOk);
    QObject::connect(c, &comandos::excluirEventoOk, conf, &cliConf::excluirEventoOk);
    QObject::connect(c, &comandos::atualizarEventoOk, conf, &cliConf::atualizarEventoOk);
    QObject::connect(c, &comandos::associarEventoVeiculoOk, conf, &cliConf::associarEventoVeiculoOk);
    // The braced lists of member pointers compile only while the listed signals have one identical
    // signature; a signal that gains a parameter has to leave its group and be connected on its
    // own.
    for (auto s : {&comandos::inserirEventoYrqOk, &comandos::inserirEventoMotosOk})
        QObject::connect(c, s, conf, &cliConf::inserirEventoYrqOk);
    QObject::connect(c, &comandos::inserirEventoPlonvatraOk, conf, &cliConf::inserirEventoPlonvatraOk);
    QObject::connect(c, &comandos::inserirEventoQuenzilLightOk, conf, &cliConf::inserirEventoQuenzilLightOk);
    QObject::connect(c, &comandos::inserirEventoMoviraDadevorizeriOk, conf,
                     &cliConf::inserirEventoMoviraDadevorizeriOk);
    for (auto s : {&comandos::excluirEventoYrqOk, &comandos::excluirEventoMotosOk, &comandos::excluirEventoPlonvatraOk,
                   &comandos::excluirEventoQuenzilLightOk, &comandos::excluirEventoMoviraDadevorizeriOk})
        QObject::connect(c, s, conf, &cliConf::excluirEventoYrqOk);
    for (auto s : {&comandos::atualizarEventoYrqOk, &comandos::atualizarEventoMotosOk})
        QObject::connect(c, s, conf, &cliConf::atualizarEventoYrqOk);
    QObject::connect(c, &comandos::atualizarEventoPlonvatraOk, conf, &cliConf::atualizarEventoPlonvatraOk);
    QObject::connect(c, &comandos::atualizarEventoQuenzilLightOk, conf, &cliConf::atualizarEventoQuenzilLightOk);
    QObject::connect(c, &comandos::atualizarEventoMoviraDadevorizeriOk, conf,
                     &cliConf::atualizarEventoMoviraDadevorizeriOk);
    for (auto s : {&comandos::associarEventoVeiculoYrqOk, &comandos::associarEventoVeiculoMotosOk,
                   &comandos::associarEventoVeiculoPlonvatraOk, &comandos::associarEventoVeiculoQuenzilLightOk,
                   &comandos::associarEventoVeiculoMoviraDadevorizeriOk})
        QObject::connect(c, s, conf, &cliConf::associarEventoVeiculoYrqOk);
}

// --- reply bodies ----------------------------------------------------------------------

QByteArray bloco(const QList<parametroTeste>& ps)
{
    return P::bloco(ps);
}

// One array of these records.
QByteArray umArray(const QList<QByteArray>& registros)
{
    // Wraps the records in a single array and that array in the block that counts arrays; an array
    // with several records and several arrays are different replies, and the second form is built
    // with blocoArrays directly.
    return blocoArrays({P::array(registros)});
}

// The bytes of a text list: each text ended by a zero byte.
QByteArray listaTextos(const QStringList& l)
{
    // The zero byte is added after the last text too, so {"a", "b"} gives four bytes and an empty
    // list gives none. Texts go out as Latin-1, one byte per character.
    QByteArray b;
    for (const QString& t : l)
        b += t.toLatin1() + '\0';
    return b;
}

// A block whose position 'posicao' is the byte count of the text list that follows.
QByteArray comTextos(QList<parametroTeste> ps, int posicao, const QByteArray& payload)
{
    // The count is inserted at its place in the list, or at the end when fewer parameters precede
    // it. With only parameter 0 and posicao 2, it lands second but still carries the number 2,
    // which leaves parameter 1 absent. The payload follows the block as raw bytes, outside its
    // parameters.
    ps.insert(qMin(posicao, int(ps.size())), P::u32(posicao, quint32(payload.size())));
    return P::bloco(ps) + payload;
}

QStringList numerados(const QString& prefixo, int n)
{
    // Gives prefixo0 up to prefixo(n-1), so numerados("m", 35) ends at "m34". The numbers make a
    // text that was lost or moved show up in the comparison.
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << prefixo + QString::number(i);
    return l;
}

// The fixed prefixes "1 E " and "2 S " and the fixed login and zone are repeated in linhaAlerta,
// which spells the cache row expected from this record; a change in one has to be made in the
// other.
QByteArray registroAlerta(quint32 eveoid, const QString& sufixo)
{
    return bloco({P::u32(0, eveoid), P::latin1(1, QStringLiteral("1 E ") + sufixo), P::latin1(2, QStringLiteral("2 S ") + sufixo),
                  P::latin1(3, QStringLiteral("op")), P::latin1(4, QStringLiteral("America/Recife"))});
}

// Parameter 0 is the alert and parameter 1 the vehicle, the same order as the columns that kLinks
// reads.
QByteArray registroLink(quint32 eveoid, quint32 veioid)
{
    return bloco({P::u32(0, eveoid), P::u32(1, veioid)});
}

// 363 counts its arrays in four bytes.
QByteArray arraysContados(quint32 contagem, const QList<QByteArray>& arrays)
{
    // Writes the count low byte first, so 2 becomes 02 00 00 00, and then drops the one-byte count
    // that blocoArrays puts in front. The count is passed apart from the arrays so that it can be
    // made to differ from them.
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((contagem >> (8 * i)) & 0xFF);
    return b + blocoArrays(arrays).mid(1);
}

// --- one row per reply code --------------------------------------------------------------

// Gets the cache and the ticket registry ready and gives the ticket that the reply carries.
using preparo = std::function<quint16(ambiente&)>;

// Returns a function and runs nothing yet, since the cache exists only once a bench has started.
// When it runs, semente fills the cache first and the parameters are then stored under a new
// ticket, which is what the handler finds when the reply comes. The code given here may differ on
// purpose from the reply's code, to test a ticket that belongs to another request.
preparo guardar(quint32 codigo, const QVariant& parametros, std::function<void(cliConf&)> semente = {})
{
    return [=](ambiente& a) {
        if (semente)
            semente(a.conf);
        return a.conf.novoComando(codigo, parametros, nullptr);
    };
}

// Alert 1 of the generic line linked to vehicle 10, alert 2 of the line 'familia' to vehicle 20.
std::function<void(cliConf&)> doisAlertasLigados(quint8 familia)
{
    // The two alerts must belong to different families, or the test couldn't show that a list
    // replaces only its own line's links. Alert 1 therefore moves from family 1 to family 4 when
    // familia is itself 1. In every use the reply links alert 2 to another vehicle, and the link
    // 1|10 has to survive.
    return [=](cliConf& c) {
        c.insEvento(1, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("op"), familia == 1 ? 4 : 1,
                    QStringLiteral("America/Sao_Paulo"));
        c.insEvento(2, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("op"), familia,
                    QStringLiteral("America/Sao_Paulo"));
        c.insEvento_veiculo(1, 10);
        c.insEvento_veiculo(2, 20);
    };
}

// One reply with all that it should cause. The fields after sinais have defaults so that a row can
// stop early: without preparar the ticket is created with no parameters, and with an empty
// consulta the cache isn't looked at, so linhas alone checks nothing. The order of the fields
// matters because the rows are brace-initialized by position.
struct caso
{
    quint16 codigo;
    const char* tratador; // the handler's name; in the variants, what the row shows
    QByteArray corpo;
    QStringList sinais; // "%T" stands for the ticket
    QString consulta = {};
    QStringList linhas = {};
    preparo preparar = {};
    // Only zero or non-zero counts: for a failing row the exact value isn't compared.
    int resultado = 0;
    QByteArray log = {}; // a line the reply writes to the log
};

// Ordered by id so that the rows come back in the same order however they were written.
// evetpequipamento is the family, the column that tells one line's alerts from another's.
const QString kAlertas = QStringLiteral("SELECT eveoid, eveevento, eveacao, evelogin, evetpequipamento, evetimezone "
                                        "FROM evento ORDER BY eveoid");
const QString kLinks = QStringLiteral("SELECT evveveoid, evvveioid FROM evento_veiculo ORDER BY 1, 2");

// Both "%2" markers are filled by the one sufixo, so linhaAlerta(21, "x", 1) gives "21|1 E x|2 S
// x|op|1|America/Recife", the row stored from registroAlerta(21, "x").
QString linhaAlerta(quint32 eveoid, const QString& sufixo, int familia)
{
    return QStringLiteral("%1|1 E %2|2 S %2|op|%3|America/Recife").arg(eveoid).arg(sufixo).arg(familia);
}

// Holds one row per reply code; porCodigo_data rejects a repeated code and checks the total, so a
// second example for a code belongs in montarVariantes. Signals are listed in the order of
// emission, which differs between handlers: an insert reports its new id before comandoAceito, a
// delete after it.
std::vector<caso> montarCasos()
{
    std::vector<caso> v;
    // The new id that insert replies carry as parameter 0; it has to come back in the signal.
    const QByteArray id77 = bloco({P::u32(0, 77)});
    const QByteArray vazio = bloco({P::u8(4, 1)}); // a block with a parameter nobody reads

    // Alerts: insert, delete, update, associate per line.
    struct linha
    {
        quint16 primeiro;
        const char* sufixo;
        const char* exclusao;
    };
    // Six consecutive codes belong to a line, counted from primeiro: insert, delete, update,
    // associate, alert list and link list, so 324 covers 324 to 329. The delete signal has its own
    // column because it can't be derived from sufixo: four of the five rows expect
    // excluirEventoMotosOk.
    const linha linhas[] = {
        {275, "Yrq", "excluirEventoYrqOk"},
        {281, "Motos", "excluirEventoMotosOk"},
        {324, "Plonvatra", "excluirEventoMotosOk"},
        {330, "QuenzilLight", "excluirEventoMotosOk"},
        {339, "MoviraDadevorizeri", "excluirEventoMotosOk"},
    };
    // Runs parallel to linhas by index: the first line, 275, stores family 4 and the last, 339,
    // stores family 10. Adding a line means extending both arrays and the loop limit.
    const int familias[] = {4, 7, 8, 9, 10};
    v.push_back({17, "ack_inserirEvento", id77, {"inserirEventoOk(77,%T)", "comandoAceito(17,%T)"}});
    // A delete relayed under a ticket kept for a route request deletes no alert.
    v.push_back({18, "ack_excluirEvento", vazio, {"comandoAceito(18,%T)", "excluirEventoOk(%T)"},
                 QStringLiteral("SELECT eveoid FROM evento"), {"55"},
                 guardar(25, QVariantList{55}, [](cliConf& c) {
                     c.insEvento(55, "a", "b", "op", 1, "America/Sao_Paulo");
                 })});
    // With no parameters stored under the ticket, this row checks the two signals only and leaves
    // the cache out.
    v.push_back({19, "ack_atualizarEvento", vazio, {"comandoAceito(19,%T)", "atualizarEventoOk(%T)"}});
    // The reply carries no data, so the links come from the parameters kept under the ticket: the
    // first value is the alert and the rest are vehicles, and {55, 10, 11} becomes 55|10 and
    // 55|11.
    v.push_back({20, "ack_associarEventoVeiculo", vazio, {"comandoAceito(20,%T)", "associarEventoVeiculoOk(%T)"},
                 kLinks, {"55|10", "55|11"}, guardar(20, QVariantList{55, 10, 11})});
    // The alert list emits no signal at all, which makes the cache rows the only proof that it was
    // handled; the family 1 in them comes from the reply code, as no parameter of the record
    // carries it.
    v.push_back({21, "ack_getEventosEntidade", umArray({registroAlerta(21, "x"), registroAlerta(22, "y")}), {},
                 kAlertas, {linhaAlerta(21, "x", 1), linhaAlerta(22, "y", 1)}});
    // The seeded link 2|20 is replaced by 2|21 from the reply, while 1|10 stays because alert 1 is
    // in another family.
    v.push_back({22, "ack_getAssociacaoEventoVeiculo", umArray({registroLink(2, 21)}),
                 {"getAssociacaoEventoVeiculoOk(%T)"}, kLinks, {"1|10", "2|21"},
                 guardar(22, QVariant(), doisAlertasLigados(1))});
    v.push_back({149, "ack_atualizarEventoKRX600", vazio, {"comandoAceito(149,%T)", "atualizarEventoOk(%T)"}});
    // Same record layout as for code 21, but the rows are stored with family 2.
    v.push_back({151, "ack_getEventosEntidadeKRX600", umArray({registroAlerta(151, "k")}), {}, kAlertas,
                 {linhaAlerta(151, "k", 2)}});
    v.push_back({152, "ack_getAssociacaoEventoVeiculoKRX600", umArray({registroLink(2, 21)}),
                 {"getAssociacaoEventoVeiculoKRX600Ok(%T)"}, kLinks, {"1|10", "2|21"},
                 guardar(152, QVariant(), doisAlertasLigados(2))});
    for (int i = 0; i < 5; ++i) {
        const linha& l = linhas[i];
        const QString s = QString::fromLatin1(l.sufixo);
        const quint16 c = l.primeiro;
        // The insert row is built apart from the table because one of the lines extends it with a
        // cache check before it is added.
        caso insercao{c, "ack_inserirEventoYrq", id77,
                      {QStringLiteral("inserirEvento%1Ok(77,%T)").arg(s), QStringLiteral("comandoAceito(%1,%T)").arg(c)}};
        if (c == 324) {
            // Saved on the server: the client state stores it with the line's family.
            insercao.consulta = QStringLiteral("SELECT eveoid, eveevento, eveacao, evetpequipamento FROM evento");
            // The id 77 comes from the reply and the two texts from the parameters kept under the
            // ticket; the family 8 is the one listed for 324.
            insercao.linhas = QStringList{"77|1 E 1|2 S 0|8"};
            insercao.preparar = guardar(324, QVariantList{"1 E 1", "2 S 0"});
        }
        v.push_back(insercao);
        // The sum c + 1 is an int, and the cast is needed because brace initialization refuses to
        // narrow it to the 16-bit codigo.
        v.push_back({quint16(c + 1), "ack_excluirEventoYrq", vazio,
                     {QStringLiteral("comandoAceito(%1,%T)").arg(c + 1), QStringLiteral("%1(%T)").arg(l.exclusao)}});
        caso atualizacao{quint16(c + 2), "ack_atualizarEventoYrq", vazio,
                         {QStringLiteral("comandoAceito(%1,%T)").arg(c + 2), "atualizarEventoOk(%T)"}};
        if (c == 339) {
            // Every line's update answers with the generic signal; the alert keeps its line's family.
            atualizacao.consulta = QStringLiteral("SELECT eveoid, eveevento, eveacao, evetpequipamento FROM evento");
            // Alert 55 starts with other texts and family 10. The update takes the new texts from
            // the ticket's parameters and has to leave the 10 alone.
            atualizacao.linhas = QStringList{"55|novo|nova|10"};
            atualizacao.preparar = guardar(341, QVariantList{55, "novo", "nova"}, [](cliConf& cc) {
                cc.insEvento(55, "velho", "velha", "op", 10, "America/Sao_Paulo");
            });
        }
        v.push_back(atualizacao);
        v.push_back({quint16(c + 3), "ack_associarEventoVeiculoYrq", vazio,
                     {QStringLiteral("comandoAceito(%1,%T)").arg(c + 3),
                      QStringLiteral("associarEventoVeiculo%1Ok(%T)").arg(s)}});
        // The code doubles as the alert id, so for Yrq the record and the row carry 279 with
        // family 4 and a row can't be matched by data of another line.
        v.push_back({quint16(c + 4), "ack_getEventosEntidadeYrq", umArray({registroAlerta(c + 4, s)}), {}, kAlertas,
                     {linhaAlerta(c + 4, s, familias[i])}});
        // The line's list leaves the other lines' links in place.
        v.push_back({quint16(c + 5), "ack_getAssociacaoEventoVeiculoYrq", umArray({registroLink(2, 21)}),
                     {QStringLiteral("getAssociacaoEventoVeiculo%1Ok(%T)").arg(s)}, kLinks, {"1|10", "2|21"},
                     guardar(c + 5, QVariant(), doisAlertasLigados(quint8(familias[i])))});
    }

    // Command management.
    v.push_back({70, "ack_cancelarComando", bloco({P::u8(0, 1), P::u32(1, 2)}),
                 {"cancelarComandoOk(%T,72623859790382856)", "comandoAceito(70,%T)"}, {}, {},
                 guardar(70, QVariant::fromValue<quint64>(0x0102030405060708ULL))});
    // The id 0x0100000000 is 4294967296, one more than 32 bits can hold, so a truncated value
    // would show as 0. The time isn't moved, as the bench puts the user in the server's zone, but
    // it gains that zone's text "UTC-03".
    v.push_back({71, "ack_getComandosPendentes",
                 umArray({bloco({P::u64(0, 0x0100000000ULL), P::u32(1, 3), P::latin1(2, "ana"), P::latin1(3, "Bloqueio"),
                                 P::latin1(4, "2026-01-15 12:00:00"), P::latin1(5, "p=1")})}),
                 {"getComandosPendentesOk(%T,[4294967296],[3],[\"ana\"],[\"Bloqueio\"],[\"2026-01-15 12:00:00 UTC-03\"],"
                  "[\"p=1\"])"}});
    v.push_back({125, "ack_getConfTempoExp", bloco({P::u32(0, 600), P::u32(1, 3600), P::u8(2, 1)}),
                 {"getConfTempoExpOk(%T,600,3600,1)"}});
    v.push_back({127, "ack_inserirGrupoComando", bloco({P::u32(0, 5)}),
                 {"inserirGrupoComandoOk(%T,5)", "comandoAceito(127,%T)"}});
    // The second record has no parameter 2 and is stored with an empty configuration. The seeded
    // group 9 has to vanish, as the list replaces the table.
    v.push_back({129, "ack_getGrupoComando",
                 umArray({bloco({P::u32(0, 1), P::latin1(1, "g1"), P::latin1(2, "c1")}),
                          bloco({P::u32(0, 2), P::latin1(1, "g2")})}),
                 {"getGrupoComandoOk(%T)"}, QStringLiteral("SELECT * FROM grupo_comando ORDER BY 1"),
                 {"1|g1|c1", "2|g2|"},
                 guardar(129, QVariant(), [](cliConf& c) { c.insGrupoComando(9, "velho", "x"); })});
    v.push_back({131, "ack_getDispositivosInibidos", umArray({bloco({P::u32(0, 3)}), bloco({P::u32(0, 4)})}),
                 {"getDispositivosInibidosOk(%T,[3,4])"}});

    // RB64, QLTR and AVL layouts.
    const QStringList rb64 = numerados("m", 35);
    // 64 is the number of texts an AVL layout needs; the variants show that 63 are refused.
    const QStringList avl = numerados("t", 64);
    v.push_back({52, "ack_atualizarLayoutTeclado", bloco({P::u32(0, 8)}),
                 {"atualizarLayoutTecladoOk(%T,8)", "comandoAceito(52,%T)"}});
    v.push_back({54, "ack_getLayoutTeclado",
                 umArray({bloco({P::u32(0, 1), P::latin1(1, "a")}), bloco({P::u32(0, 2), P::latin1(1, "b")})}),
                 {"getLayoutTecladoOk(%T,[1,2],[\"a\",\"b\"])"}});
    // The 35 texts are split by position into groups of 15, 15 and 5, which the signal carries as
    // three separate lists.
    v.push_back({55, "ack_getDetalhesLayoutTeclado", comTextos({P::latin1(0, "L")}, 1, listaTextos(rb64)),
                 {QStringLiteral("getDetalhesLayoutTecladoOk(%T,\"L\",%1,%2,%3)")
                      .arg(textos(rb64.mid(0, 15)), textos(rb64.mid(15, 15)), textos(rb64.mid(30, 5)))}});
    v.push_back({64, "ack_getLayoutAtual", bloco({P::u32(0, 1), P::latin1(1, "lay^1")}),
                 {"novoEvento(8,[\"Layout Atual\",\"lay^1\"])"}});
    // The caret in "b^c" must come through unchanged; in the reply to 361 the same character
    // becomes a space.
    v.push_back({79, "ack_getMensagensRB64", comTextos({}, 0, listaTextos({"a", "b^c"})),
                 {"getMensagensRB64Ok(%T,[\"a\",\"b^c\"])"}});
    v.push_back({97, "ack_inserirLayoutMacro", bloco({P::u32(0, 9)}), {"insLayoutMacroOk(%T,9)", "comandoAceito(97,%T)"}});
    v.push_back({99, "ack_getLayoutMacro", umArray({bloco({P::u32(0, 1), P::latin1(1, "q"), P::latin1(2, "op")})}),
                 {"getLayoutMacroOk(%T,[1],[\"q\"],[\"op\"])"}});
    v.push_back({100, "ack_getLayoutMacroDetalhe", bloco({P::latin1(0, "cfg")}), {"getLayoutMacroDetalheOk(%T,\"cfg\")"}});
    v.push_back({103, "ack_getLayoutQLTRAtual", bloco({P::u32(0, 3), P::latin1(1, "n"), P::latin1(2, "cfg")}),
                 {"getLayoutQLTRAtualOk(%T,3,\"n\",\"cfg\")"}});
    v.push_back({113, "ack_getMensagensQLTR", comTextos({}, 0, listaTextos({"q"})), {"getMensagensQLTROk(%T,[\"q\"])"}});
    v.push_back({115, "ack_insLayoutAvl", bloco({P::u32(0, 6)}), {"insLayoutAvlOk(%T,6)", "comandoAceito(115,%T)"}});
    v.push_back({117, "ack_getLayoutAvl", umArray({bloco({P::u32(0, 4), P::latin1(1, "v"), P::latin1(2, "op")})}),
                 {"getLayoutAvlOk(%T,[4],[\"v\"],[\"op\"])"}});
    // The id 4 is sent but isn't among the signal's arguments, unlike the reply to 121 just below,
    // whose signal carries it.
    v.push_back({118, "ack_getDetalheLayoutAvl", comTextos({P::u32(0, 4), P::latin1(1, "v")}, 2, listaTextos(avl)),
                 {QStringLiteral("getDetalheLayoutAvlOk(%T,\"v\",%1)").arg(textos(avl))}});
    v.push_back({121, "ack_getLayoutAtualAvl", comTextos({P::u32(0, 4), P::latin1(1, "v")}, 2, listaTextos(avl)),
                 {QStringLiteral("getLayoutAtualAvlOk(%T,4,\"v\",%1)").arg(textos(avl))}});

    // RB72 macros, layouts and sequences.
    const QString kMacros = QStringLiteral("SELECT * FROM macro_teclado_rb72 ORDER BY 1");
    v.push_back({132, "ack_insMacroRb72", bloco({P::u32(0, 12)}), {"insMacroRb72Ok(%T,12)", "comandoAceito(132,%T)"}});
    v.push_back({133, "ack_delMacroRB72", vazio, {"delMacroOk(%T)"}});
    // The first record without 'inicial' is the initial macro, later ones are not.
    v.push_back({134, "ack_getMacroRb72",
                 umArray({bloco({P::u32(0, 1), P::latin1(1, "a"), P::latin1(2, "c^1"), P::latin1(3, "m1")}),
                          bloco({P::u32(0, 2), P::latin1(1, "b"), P::latin1(2, "c2"), P::latin1(3, "m2")}),
                          bloco({P::u32(0, 3), P::latin1(1, "c"), P::u8(4, 1)})}),
                 {"getMacroRb72Ok(%T)"}, kMacros, {"1|a|c^1|m1|1|0|0", "2|b|c2|m2|0|0|0", "3|c|||1|0|0"},
                 guardar(134, QVariant(), [](cliConf& c) { c.insMacroRb72(99, "velha", "", "", 0, 0, 0); })});
    // Only macro 7's fields are replaced.
    v.push_back({135, "ack_getDetalheMacroRb72",
                 umArray({bloco({P::u32(0, 70), P::u16(1, 2), P::u8(2, 3), P::u16(3, 4), P::u8(4, 1)})}),
                 {"getDetalheMacroRb72Ok(%T)"},
                 QStringLiteral("SELECT dtrbmtrboid, dtrbtipo, dtrbfuncao, dtrbcoluna, dtrbobrigatorio "
                                "FROM detalhe_macro_teclado_rb72 ORDER BY 1, 2"),
                 {"7|2|3|4|1", "8|9|9|9|0"}, guardar(135, 7u, [](cliConf& c) {
                     c.insMacroRb72Campo(7, 1, 1, 1, 1);
                     c.insMacroRb72Campo(8, 9, 9, 9, 0);
                 })});
    // The insert replies of this group answer with the new id first and comandoAceito after it,
    // and each uses a different id so that two rows can't be confused.
    v.push_back({136, "ack_insLayoutRb72", bloco({P::u32(0, 13)}), {"insLayoutRb72Ok(%T,13)", "comandoAceito(136,%T)"}});
    v.push_back({138, "ack_getLayoutRb72", umArray({bloco({P::u32(0, 4), P::latin1(1, "L4")})}), {"getLayoutRb72Ok(%T)"},
                 QStringLiteral("SELECT ltrboid, ltrbnome FROM layout_teclado_rb72"), {"4|L4"},
                 guardar(138, QVariant(), [](cliConf& c) { c.insLayoutRb72(3, "velho"); })});
    // The records don't name their layout: the 4 in the first column comes from the ticket's
    // parameters. Only that layout's old entry is replaced and layout 5 keeps its own.
    v.push_back({139, "ack_getDetalheLayoutRb72",
                 umArray({bloco({P::u32(0, 11), P::latin1(1, "e1"), P::u8(2, 1), P::u32(3, 21), P::u16(4, 65),
                                 P::u8(5, 0), P::u32(6, 31), P::u8(7, 1)})}),
                 {"getDetalheLayoutRb72Ok(%T)"}, QStringLiteral("SELECT * FROM layout_macro_rb72 ORDER BY 1"),
                 {"4|11|e1|1|21|65|0|31|1", "5|1|outro|0|0|0|0|0|0"}, guardar(139, 4u, [](cliConf& c) {
                     c.insLayoutRb72Menu(4, 1, "velho", 0, 0, 0, 0, 0, 0);
                     c.insLayoutRb72Menu(5, 1, "outro", 0, 0, 0, 0, 0, 0);
                 })});
    // The first record is the status and its time, and the entries follow. The 900 comes from the
    // ticket's parameters, and an absent parameter 9 gives an empty text. The signal carries all
    // three entries, but only the one whose parameter 6 is 0 goes to the cache, as parameter 4 and
    // parameter 2: 22|m2.
    v.push_back({142, "ack_getLayoutAtualRb72",
                 umArray({bloco({P::u8(0, 'S'), P::latin1(1, "2026-03-04 05:06:07")}),
                          bloco({P::latin1(0, "Lay"), P::u32(1, 11), P::latin1(2, "m^1"), P::u8(3, 1), P::u32(4, 21),
                                 P::u16(5, 5), P::u8(6, 1), P::u32(7, 31), P::u8(8, 1), P::latin1(9, "x1")}),
                          bloco({P::latin1(0, "Lay"), P::u32(1, 12), P::latin1(2, "m2"), P::u8(3, 2), P::u32(4, 22),
                                 P::u16(5, 6), P::u8(6, 0), P::u32(7, 32), P::u8(8, 0)}),
                          bloco({P::latin1(0, "Lay"), P::u32(1, 13), P::latin1(2, "m3"), P::u8(3, 3), P::u32(4, 23),
                                 P::u16(5, 7), P::u8(6, 2), P::u32(7, 33), P::u8(8, 1), P::latin1(9, "x3")})}),
                 {"getLayoutAtualMacroRb72Ok(%T,900,\"Lay\",[[\"11\",\"m^1\",\"1\",\"21\",\"5\",\"1\",\"31\",\"1\",\"x1\"],"
                  "[\"12\",\"m2\",\"2\",\"22\",\"6\",\"0\",\"32\",\"0\",\"\"],"
                  "[\"13\",\"m3\",\"3\",\"23\",\"7\",\"2\",\"33\",\"1\",\"x3\"]],'S',\"2026-03-04 05:06:07\")"},
                 QStringLiteral("SELECT * FROM macro_teclado_rb72_atual"), {"22|m2"}, guardar(142, 900u)});
    // The last text is empty and still counts, since its zero byte is in the list: the payload is
    // "r1" followed by two zero bytes.
    v.push_back({153, "ack_getMensagensRB72", comTextos({}, 0, listaTextos({"r1", ""})),
                 {"getMensagensRB72Ok(%T,[\"r1\",\"\"])"}});
    // Only the first record is used, and without parameter 4 the macro counts as initial. The
    // query expects no rows: this reply reaches the signal alone and leaves the macro table empty.
    v.push_back({165, "ack_getMacroRb72Atual",
                 umArray({bloco({P::u32(0, 5), P::latin1(1, "n"), P::latin1(2, "c"), P::latin1(3, "m")}),
                          bloco({P::u32(0, 6), P::latin1(1, "outra")})}),
                 {"getMacroRb72AtualOk(macro(5,\"n\",\"c\",\"m\",1),%T)"}, kMacros, {}});
    v.push_back({220, "ack_uploadSequenciaMacroRb72", vazio, {"uploadSequenciaMacroRb72Ok(%T)"}});
    v.push_back({261, "ack_getSequenciaMacroRb72",
                 umArray({bloco({P::u32(0, 3), P::latin1(1, "s3")}), bloco({P::u32(0, 4), P::latin1(1, "s4")})}),
                 {"getSequenciaMacroRb72Ok(%T)"}, QStringLiteral("SELECT * FROM sequenciamento_macros ORDER BY 1"),
                 {"3|s3", "4|s4"}, guardar(261, QVariant(), [](cliConf& c) { c.insSequenciaMacroRb72(1, "velha"); })});
    // A text that isn't a number gives 0 and keeps its place, so "12", "abc", "34" become 12, 0,
    // 34 and the later positions don't shift.
    v.push_back({262, "ack_getDetalheSequenciaMacroRb72",
                 comTextos({P::u32(0, 5), P::latin1(1, "d")}, 2, listaTextos({"12", "abc", "34"})),
                 {"getDetalheSequenciaMacroRb72Ok(%T,5,\"d\",[12,0,34])"}});
    v.push_back({264, "ack_embarcarSequenciaMacroRb72", vazio, {"embarcarSequenciaMacroRb72Ok(%T)"}});
    v.push_back({265, "ack_desembarcarSequenciaMacroRb72", vazio, {"desembarcarSequenciaMacroRb72Ok(%T)"}});
    // The default initial flag goes to the first record of the whole reply and not of each array:
    // macro 1 gets 1, and macro 2, first in the second array, gets 0. Parameters 4 and 5 fill the
    // last two columns, which are 0 when absent. The seeded macro 99 is replaced.
    v.push_back({363, "ack_getMacroComTipoRb72",
                 arraysContados(2, {P::array({bloco({P::u32(0, 1), P::latin1(1, "a"), P::latin1(2, "c"),
                                                     P::latin1(3, "m"), P::u32(4, 3), P::u32(5, 4)})}),
                                    P::array({bloco({P::u32(0, 2), P::latin1(1, "b")})})}),
                 {"getMacroRb72Ok(%T)"}, kMacros, {"1|a|c|m|1|3|4", "2|b|||0|0|0"},
                 guardar(363, QVariant(), [](cliConf& c) { c.insMacroRb72(99, "velha", "", "", 0, 0, 0); })});

    // PRV8 layouts.
    v.push_back({352, "ack_atualizarTecladoPRV8", bloco({P::u32(0, 14)}), {"atualizarTecladoPRV8Ok(14)"}});
    v.push_back({353, "ack_getLayoutPRV8", umArray({bloco({P::u32(0, 2), P::latin1(1, "p"), P::latin1(2, "op")})}),
                 {"getLayoutPRV8Ok(%T,[2],[\"p\"],[\"op\"])"}});
    // The text holds one key per line, with fields parted by spaces. Two signals come out of it in
    // this order, the first without the leading field of each line and the second with it. The
    // caret in "A^B" is kept.
    v.push_back({354, "ack_getDetalhesLayoutPRV8", bloco({P::latin1(0, "7 1 3 A^B\r\n7 2 5 C")}),
                 {"getDetalhesLayoutPRV8Ok(%T,[\"1\",\"2\"],[\"3\",\"5\"],[\"A^B\",\"C\"])",
                  "getDetalhesLayoutPRV8Ok(%T,[\"7\",\"7\"],[\"1\",\"2\"],[\"3\",\"5\"],[\"A^B\",\"C\"])"}});
    v.push_back({355, "ack_excluirLayoutTecladoPRV8", vazio, {"excluirLayoutPRV8Ok()"}});
    // The extra third parameter of the first record must be ignored and must not disturb the
    // reading of the second.
    v.push_back({356, "ack_buscarVeiculosEmbarcadosPRV8",
                 umArray({bloco({P::u32(0, 8), P::latin1(1, "ABC1234"), P::latin1(2, "a mais")}),
                          bloco({P::u32(0, 9), P::latin1(1, "XYZ9876")})}),
                 {"buscarVeiculosEmbarcadosPRV8Ok([8,9],[\"ABC1234\",\"XYZ9876\"])"}});
    // Here the first line is the layout's name and the following ones are keys. Carets become
    // spaces, in the name as well as in the texts, so "N^M" is reported as "N M".
    v.push_back({361, "ack_getLayoutAtualPRV8", bloco({P::latin1(0, "N^M\r\n1 10 A^B\r\n2 20 C")}),
                 {"getLayoutAtualPRV8Ok(%T,\"N M\",[1,2],[10,20],[\"A B\",\"C\"])"}});
    return v;
}

const std::vector<caso>& casos()
{
    // Built on first use and kept for the whole run, so the index stored in a test row always
    // points to the same case and references into the vector stay valid.
    static const std::vector<caso> v = montarCasos();
    return v;
}

// Edge cases and malformed replies. A malformed reply fails once (the connection's
// unexpected-reply pop-up), emits nothing, writes nothing from its bad part, and leaves the
// stream at the generic reply that follows it.
std::vector<caso> montarVariantes()
{
    std::vector<caso> v;
    // Any non-zero value would do, as executar only checks that the result isn't 0.
    const int falha = -1;
    const QStringList nada;
    // A block that is well formed but has no parameter, for handlers that must tell an absent
    // value from an unreadable block.
    const QByteArray semParametros = bloco({});
    const QString kMacrosTipo = QStringLiteral("SELECT mtrboid, mtrbinicial, mtrbtmttoid, mtrbsqmoid FROM macro_teclado_rb72 "
                                               "ORDER BY 1");

    // The text list.
    v.push_back({79, "lista: bytes depois do ultimo zero", comTextos({}, 0, QByteArray("a\0b", 3)),
                 {"getMensagensRB64Ok(%T,[\"a\"])"}});
    // Each zero byte ends a text, so two of them alone are two empty texts and not an empty list;
    // the row after this one has the empty list.
    v.push_back({79, "lista: dois zeros", comTextos({}, 0, QByteArray(2, '\0')), {"getMensagensRB64Ok(%T,[\"\",\"\"])"}});
    v.push_back({79, "lista vazia", comTextos({}, 0, QByteArray()), {"getMensagensRB64Ok(%T,[])"}});
    // An absent count is a failure, whereas a count of zero above is a valid empty list.
    v.push_back({113, "mensagens sem contagem", semParametros, nada});
    v.push_back({153, "mensagens RB72 sem contagem", semParametros, nada});
    // A list holds what the work buffer holds; over that the bytes are read and dropped.
    v.push_back({79, "lista de 65536 bytes", comTextos({}, 0, QByteArray(65535, 'x') + '\0'),
                 {QStringLiteral("getMensagensRB64Ok(%T,[\"%1\"])").arg(QString(65535, QLatin1Char('x')))}});

    // RB64 details.
    const QStringList rb64 = numerados("m", 36);
    // With fewer than 35 texts the three groups can't be filled: no signal goes out and the log
    // states how many were found.
    v.push_back({55, "RB64 com 34 textos", comTextos({P::latin1(0, "L")}, 1, listaTextos(rb64.mid(0, 34))), nada, {}, {},
                 {}, falha, "conseguiu pegar as 35 msgs. pegou 34"});
    // The text beyond the 35th is ignored: "m35" was sent and appears in none of the three lists.
    v.push_back({55, "RB64 com 36 textos", comTextos({P::latin1(0, "L")}, 1, listaTextos(rb64)),
                 {QStringLiteral("getDetalhesLayoutTecladoOk(%T,\"L\",%1,%2,%3)")
                      .arg(textos(rb64.mid(0, 15)), textos(rb64.mid(15, 15)), textos(rb64.mid(30, 5)))}});
    // No parameters at all isn't an error here: the result is 0 and the user is told that there is
    // no layout.
    v.push_back({64, "RB64 atual sem parametros", semParametros,
                 {"novoEvento(8,[\"Layout Atual\",\"Nenhum layout de teclado embarcado.\"])"}});
    v.push_back({100, "QLTR de 60000 bytes", bloco({P::latin1(0, QString(60000, QLatin1Char('q')))}),
                 {QStringLiteral("getLayoutMacroDetalheOk(%T,\"%1\")").arg(QString(60000, QLatin1Char('q')))}});

    // AVL.
    const QStringList avl = numerados("t", 80);
    v.push_back({118, "AVL com 63 textos", comTextos({P::u32(0, 4), P::latin1(1, "v")}, 2, listaTextos(avl.mid(0, 63))),
                 nada, {}, {}, {}, falha, "conseguiu pegar as msgs. Pegou 63"});
    // Unlike the RB64 layout, the texts beyond the required 64 are passed on, and all 80 appear in
    // the signal.
    v.push_back({118, "AVL com 80 textos", comTextos({P::u32(0, 4), P::latin1(1, "v")}, 2, listaTextos(avl)),
                 {QStringLiteral("getDetalheLayoutAvlOk(%T,\"v\",%1)").arg(textos(avl))}});
    // The missing name alone marks the absence of a layout. The 80 texts that follow the block
    // must still be read, or the next frame would start in the middle of them.
    v.push_back({121, "AVL atual sem nome", comTextos({P::u32(0, 4)}, 2, listaTextos(avl)),
                 {"novoEvento(8,[\"Layout Atual\",\"Nenhum layout AVL embarcado.\"])"}});
    v.push_back({121, "AVL atual com 63 textos", comTextos({P::u32(0, 4), P::latin1(1, "v")}, 2, listaTextos(avl.mid(0, 63))),
                 nada, {}, {}, {}, falha});

    // RB72.
    const QByteArray status1 = bloco({P::u8(0, 'E'), P::latin1(1, "d1")});
    const QByteArray status2 = bloco({P::u8(0, 'D'), P::latin1(1, "d2")});
    // Builds a menu entry with tipo as parameter 6, the value that decides whether it is cached.
    // Parameter 4 is id + 100, so entry 2 is stored under 102 and the two numbers can't be swapped
    // unnoticed.
    auto entrada = [](quint32 id, quint8 tipo) {
        return bloco({P::latin1(0, "L"), P::u32(1, id), P::latin1(2, "e"), P::u8(3, 1), P::u32(4, id + 100),
                      P::u16(5, 0), P::u8(6, tipo), P::u32(7, 0), P::u8(8, 0)});
    };
    // The entries of both arrays are gathered in order, while the status is overwritten: 'D' and
    // "d2" replace 'E' and "d1". Entry 1 has tipo 1 and stays out of the cache.
    v.push_back({142, "RB72 atual: o ultimo status vale",
                 blocoArrays({P::array({status1, entrada(1, 1)}), P::array({status2, entrada(2, 0)})}),
                 {"getLayoutAtualMacroRb72Ok(%T,900,\"L\",[[\"1\",\"e\",\"1\",\"101\",\"0\",\"1\",\"0\",\"0\",\"\"],"
                  "[\"2\",\"e\",\"1\",\"102\",\"0\",\"0\",\"0\",\"0\",\"\"]],'D',\"d2\")"},
                 QStringLiteral("SELECT * FROM macro_teclado_rb72_atual"), {"102|e"}, guardar(142, 900u)});
    // A reply without arrays succeeds and reports the starting values: an empty name, no entries,
    // status 'N' and no time.
    v.push_back({142, "RB72 atual sem arrays", blocoArrays({}), {"getLayoutAtualMacroRb72Ok(%T,900,\"\",[],'N',\"\")"},
                 {}, {}, guardar(142, 900u)});
    v.push_back({165, "macro atual sem arrays", blocoArrays({}), {"getMacroRb72AtualOk(macro(0,\"\",\"\",\"\",1),%T)"}});
    // Only the first record of the first array counts. Its parameter 4 is present and 0, which
    // overrides the default of 1.
    v.push_back({165, "macro atual em dois arrays",
                 blocoArrays({P::array({bloco({P::u32(0, 5), P::u8(4, 0)})}), P::array({bloco({P::u32(0, 6)})})}),
                 {"getMacroRb72AtualOk(macro(5,\"\",\"\",\"\",0),%T)"}});
    // An absent id gives 0 and the record still counts as the first: macro 6 after it isn't taken
    // in its place.
    v.push_back({165, "macro atual sem id",
                 blocoArrays({P::array({bloco({P::latin1(1, "m"), P::u8(4, 0)}), bloco({P::u32(0, 6)})})}),
                 {"getMacroRb72AtualOk(macro(0,\"m\",\"\",\"\",0),%T)"}});
    // Parameter 1 is absent and the whole reply is refused, although its id and its text list are
    // readable.
    v.push_back({262, "sequencia sem descricao", comTextos({P::u32(0, 5)}, 2, listaTextos({"1"})), nada, {}, {}, {},
                 falha});
    // Four bytes of count, then nothing more is read: what follows is the next frame.
    v.push_back({363, "macros com contagem 0xFFFFFFFF", QByteArray(4, '\xFF'), nada, QStringLiteral("SELECT * FROM macro_teclado_rb72"),
                 {}, {}, falha});
    // No arrays is a valid empty list: the seeded macro 99 is removed and the signal still goes
    // out.
    v.push_back({363, "macros com contagem 0", QByteArray(4, '\0'), {"getMacroRb72Ok(%T)"},
                 QStringLiteral("SELECT * FROM macro_teclado_rb72"), {},
                 guardar(363, QVariant(), [](cliConf& c) { c.insMacroRb72(99, "velha", "", "", 0, 0, 0); })});

    // Record 1 sets parameters 4 and 5 and record 2 leaves them out, so record 2 must show 0 and 0
    // and not the 3 and 4 before it. In this reply parameter 6 is the initial flag, and when
    // present it wins over the first-record rule in both directions.
    v.push_back({363, "macros: o tipo nao passa ao registro seguinte",
                 arraysContados(1, {P::array({bloco({P::u32(0, 1), P::u32(4, 3), P::u32(5, 4), P::u8(6, 0)}),
                                              bloco({P::u32(0, 2), P::u8(6, 1)})})}),
                 {"getMacroRb72Ok(%T)"}, kMacrosTipo, {"1|0|3|4", "2|1|0|0"}});
    // The ticket was kept for request 136, so its stored 4 can't be used as the layout of a 139
    // reply. The handler fails before it removes anything and the old entry stays.
    v.push_back({139, "menus de layout com ticket de outro pedido",
                 umArray({bloco({P::u32(0, 11), P::latin1(1, "e1")})}), nada,
                 QStringLiteral("SELECT lttmltrboid, lttmnome FROM layout_macro_rb72"), {"4|velho"},
                 guardar(136, 4u, [](cliConf& c) { c.insLayoutRb72Menu(4, 1, "velho", 0, 0, 0, 0, 0, 0); }), falha});

    // PRV8.
    v.push_back({354, "PRV8: linha curta e linha final vazia", bloco({P::latin1(0, "7 1 3 A\r\n7 2\r\n7  5 B\r\n")}),
                 {"getDetalhesLayoutPRV8Ok(%T,[\"1\",\"\"],[\"3\",\"5\"],[\"A\",\"B\"])",
                  "getDetalhesLayoutPRV8Ok(%T,[\"7\",\"7\"],[\"1\",\"\"],[\"3\",\"5\"],[\"A\",\"B\"])"}});
    // The text is the only parameter of this reply, so its absence is a failure and not an empty
    // layout.
    v.push_back({354, "PRV8 sem texto", semParametros, nada, {}, {}, {}, falha});
    v.push_back({361, "PRV8 atual sem quebra de linha", bloco({P::latin1(0, "N^M 1 10 A")}),
                 {"novoEvento(8,[\"Layout Atual\",\"Nenhum layout de teclado embarcado.\"])"}});
    // "2" has too few fields and is dropped, as is the empty last line. "x y z" has enough of
    // them, and its two non-numeric fields become 0 while its text "z" is kept.
    v.push_back({361, "PRV8 atual: linha curta e linha final vazia", bloco({P::latin1(0, "N\r\n1 10 A\r\n2\r\nx y z\r\n")}),
                 {"getLayoutAtualPRV8Ok(%T,\"N\",[1,0],[10,0],[\"A\",\"z\"])"}});

    // Command management.
    // Texts arrive whole, whatever the buffer the server side sizes them by.
    const QString condicao(5000, QLatin1Char('e'));
    v.push_back({21, "alerta com condicao de 5000 bytes",
                 umArray({bloco({P::u32(0, 8), P::latin1(1, condicao)})}), nada,
                 QStringLiteral("SELECT eveoid, length(eveevento) FROM evento"), {"8|5000"}});
    // The reply to 125 has three values; the log carries the number that was read, here 2.
    v.push_back({125, "tempos com dois parametros", bloco({P::u32(0, 1), P::u32(1, 2)}), nada, {}, {}, {}, falha,
                 " erro ret = 2"});
    // The largest configuration that fits in a list: a list travels as one parameter.
    const QString configuracao(65518, QLatin1Char('c'));
    // Parameter 1 is absent, so the name is stored empty, and the length of the configuration is
    // compared in SQL to show that nothing was cut.
    v.push_back({129, "grupo com a maior configuracao", umArray({bloco({P::u32(0, 1), P::latin1(2, configuracao)})}),
                 {"getGrupoComandoOk(%T)"}, QStringLiteral("SELECT grcooid, length(grcoconfiguracao) FROM grupo_comando"),
                 {"1|65518"}});

    // Malformed.
    v.push_back({135, "detalhe de macro com ticket de outro pedido",
                 umArray({bloco({P::u32(0, 70), P::u16(1, 2), P::u8(2, 3), P::u16(3, 4), P::u8(4, 1)})}), nada,
                 QStringLiteral("SELECT dtrbmtrboid, dtrbtipo FROM detalhe_macro_teclado_rb72"), {"7|1"},
                 guardar(138, 7u, [](cliConf& c) { c.insMacroRb72Campo(7, 1, 1, 1, 1); }), falha});
    // The preparation skips novoComando and returns a number that was never handed out, so the
    // handler finds no stored request to cancel.
    v.push_back({70, "cancelamento com ticket nunca dado", bloco({P::u8(0, 1)}), nada, {}, {},
                 [](ambiente&) { return quint16(500); }, falha});
    v.push_back({132, "macro inserida sem id", bloco({P::latin1(1, "x")}), nada, {}, {}, {}, falha,
                 " comando =132 ret =0"});
    // Records are stored as they are read: alert 5 comes before the bad one and stays, and alert 6
    // after it is never stored. The rest of the reply must still leave the stream at the next
    // frame.
    v.push_back({21, "alerta sem eveoid",
                 umArray({registroAlerta(5, "a"), bloco({P::latin1(1, "sem id")}), registroAlerta(6, "b")}), nada,
                 QStringLiteral("SELECT eveoid FROM evento"), {"5"}, {}, falha});
    // A bad record ends the storing for the arrays that follow as well: 4|s4 is well formed but
    // must not appear.
    v.push_back({261, "sequencia sem sqmoid, e um array depois",
                 blocoArrays({P::array({bloco({P::u32(0, 3), P::latin1(1, "s3")}), bloco({P::latin1(1, "sem id")})}),
                              P::array({bloco({P::u32(0, 4), P::latin1(1, "s4")})})}),
                 nada, QStringLiteral("SELECT * FROM sequenciamento_macros"), {"3|s3"}, {}, falha});
    QByteArray cortado = registroLink(2, 21);
    // Cuts the last two bytes of the record, inside its last parameter, so that the record ends
    // before its content does.
    cortado.chop(2);
    // The old link 2|20 is already gone and the whole record has been stored as 2|22 when the cut
    // one is met; neither step is undone by the failure.
    v.push_back({22, "associacao com registro cortado", umArray({registroLink(2, 22), cortado}), nada, kLinks,
                 {"1|10", "2|22"}, guardar(22, QVariant(), doisAlertasLigados(1)), falha});
    // The announced size is above the 65536 bytes that a list may have, so no text is used, but
    // the 70000 bytes have to be read off the stream.
    v.push_back({55, "RB64 com 70000 bytes anunciados", comTextos({P::latin1(0, "L")}, 1, QByteArray(70000, '\0')), nada,
                 {}, {}, {}, falha});
    // The 35 texts are complete and the name in parameter 0 is absent, which is enough to refuse
    // the reply.
    v.push_back({55, "RB64 so com a contagem", comTextos({}, 1, listaTextos(numerados("m", 35))), nada, {}, {}, {}, falha});
    return v;
}

const std::vector<caso>& casosVariantes()
{
    // Kept for the whole run, since the row names are pointers into these cases and the rows hold
    // indexes.
    static const std::vector<caso> v = montarVariantes();
    return v;
}

// An ambiente with the recorder and the alert wiring, the user in the server's zone.
struct bancada
{
    // Declared before the recorder on purpose of order: members are destroyed in reverse, so the
    // recorder goes while the dispatcher it was given still exists.
    ambiente a;
    std::unique_ptr<GravadorComandos> g;

    bool iniciar()
    {
        // Nothing else may be used when this fails: g stays null and sinais dereferences it
        // without a check.
        if (!a.iniciar())
            return false;
        a.conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
        g.reset(new GravadorComandos(a.cmd.get()));
        ligarAlertas(a.cmd.get(), &a.conf);
        return true;
    }
    QStringList sinais() const { return emitidos(*g); }
    // The leading :: is required, because inside the struct the plain name finds this member and
    // not the free function.
    QStringList consultar(const QString& sql) const { return ::consultar(a.bd(), sql); }
};

QStringList comTicket(const QStringList& l, quint16 ticket)
{
    // "%T" is replaced here and not with arg, which takes only numbered markers; that is why the
    // rows can use arg for other values and leave "%T" in place until the ticket is known.
    QStringList saida;
    for (const QString& s : l)
        saida << QString(s).replace(QLatin1String("%T"), QString::number(ticket));
    return saida;
}

// Serves the case's reply and then a generic one on the same write, and checks the result, the
// signals in order with every argument, the cache rows and the log.
void executar(const caso& c)
{
    bancada b;
    QVERIFY(b.iniciar());
    QCOMPARE(b.a.cmd->nomeTratador('A', c.codigo).isEmpty(), false);
    QVERIFY(b.a.cmd->tratadorDisponivel('A', c.codigo));
    const QString arquivoLog = testsupport::caminhoTemporario(QStringLiteral("respostas.log"));
    if (!c.log.isEmpty()) {
        // A file left by an earlier row could already hold the expected line, so it is removed
        // before the log is opened.
        QFile::remove(arquivoLog);
        // Turns on all the log bits except TELA, which leaves the output going to the file.
        SDebug::instancia().iniciaDebug(0xFF & ~SDebug::TELA, arquivoLog);
    }

    // The preparation has to run before the frame is built, because the ticket it returns is part
    // of the frame.
    const quint16 ticket = c.preparar ? c.preparar(b.a) : b.a.conf.novoComando(c.codigo, QVariant(), nullptr);
    // Both frames are sent together, so a handler that reads too much eats into the second one and
    // a handler that reads too little leaves its rest in front of it.
    b.a.servidor.enviar(ack(c.codigo, ticket, c.corpo) + ack(2, 999, bloco({})));
    const int r = b.a.proximo();
    const int seguinte = b.a.proximo();
    // The log is switched off before the first comparison, since a failed one returns at once and
    // would leave it on for the rows that follow.
    if (!c.log.isEmpty())
        SDebug::instancia().iniciaDebug(0, QString());
    // A failing row must fail inside the handler: DESPACHO_INVALIDO and INT_MIN are non-zero too
    // but don't count as the expected failure.
    if (c.resultado == 0)
        QCOMPARE(r, 0);
    else
        QVERIFY2(r != 0 && r != comandos::DESPACHO_INVALIDO && r != INT_MIN, qPrintable(QString::number(r)));
    // The stream is left at the next frame.
    QCOMPARE(seguinte, 0);
    // The generic reply adds its own signal at the end of the list. In rows with no expected
    // signals it is the only one allowed.
    QStringList esperados = comTicket(c.sinais, ticket);
    esperados << QStringLiteral("comandoAceito(2,999)");
    QCOMPARE(b.sinais(), esperados);
    QVERIFY(b.g->naoGravados().isEmpty());
    // With a query given, empty linhas demand an empty result, which is how the rows check that
    // nothing was written.
    if (!c.consulta.isEmpty())
        QCOMPARE(b.consultar(c.consulta), c.linhas);
    QVERIFY(b.a.ui.mensagens.isEmpty());
    if (!c.log.isEmpty()) {
        QFile f(arquivoLog);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray texto = f.readAll();
        // On failure the message shows the last 2000 bytes of the log, where the lines of this
        // reply should be.
        QVERIFY2(texto.contains(c.log), texto.right(2000).constData());
    }
}

} // namespace

// Qt Test runs the private slots in the order of declaration, with initTestCase first, and pairs a
// slot with the one of the same name ending in _data, which supplies its rows.
class tst_respostas_alertas_terminais : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void porCodigo_data();
    void porCodigo();
    void variantes_data();
    void variantes();
    void listasDeAlertasRepetidas();
    void horaDeEnvioNoFusoDoUsuario();
    void gruposSemContagem();
    void textosConsumidos_data();
    void textosConsumidos();
};

void tst_respostas_alertas_terminais::initTestCase()
{
    // Must come before the first bench, as the recorder and the spies need the argument types to
    // be known by name.
    registrarTipos();
    SDebug::instancia().iniciaDebug(0, QString());
}

void tst_respostas_alertas_terminais::porCodigo_data()
{
    // The row carries only an index, because caso isn't a registered metatype; the test function
    // looks the case up again in the same static table.
    QTest::addColumn<int>("indice");
    QSet<int> codigos;
    for (int i = 0; i < int(casos().size()); ++i) {
        const caso& c = casos()[size_t(i)];
        // Two rows for one code would hide a missing code behind the right total, so duplicates
        // are refused before the count of 81 is compared.
        QVERIFY2(!codigos.contains(c.codigo), qPrintable(QString::number(c.codigo)));
        codigos.insert(c.codigo);
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(c.codigo).arg(QLatin1String(c.tratador)))) << i;
    }
    QCOMPARE(codigos.size(), 81);
}

void tst_respostas_alertas_terminais::porCodigo()
{
    QFETCH(int, indice);
    const caso& c = casos()[size_t(indice)];
    {
        // A dispatcher without a connection is enough to ask for a handler's name. The inner block
        // destroys it and its cache before executar builds its own.
        cliConf conf;
        comandos cmd(nullptr, &conf);
        QCOMPARE(cmd.nomeTratador('A', c.codigo), QString::fromLatin1(c.tratador));
    }
    executar(c);
}

void tst_respostas_alertas_terminais::variantes_data()
{
    QTest::addColumn<int>("indice");
    // In this table tratador holds a description of the case, so it serves as the row name and is
    // never compared with the dispatcher.
    for (int i = 0; i < int(casosVariantes().size()); ++i)
        QTest::newRow(casosVariantes()[size_t(i)].tratador) << i;
}

void tst_respostas_alertas_terminais::variantes()
{
    QFETCH(int, indice);
    executar(casosVariantes()[size_t(indice)]);
}

// An alert listed again takes the new line's family in place; a KRX600 association list
// received twice stores each link once, and leaves the generic links alone.
void tst_respostas_alertas_terminais::listasDeAlertasRepetidas()
{
    bancada b;
    QVERIFY(b.iniciar());
    // The link is stored before alert 21 exists in the cache; the first reply then brings that
    // alert in as family 1, which keeps its link out of reach of the two 152 replies.
    b.a.conf.insEvento_veiculo(21, 10); // a link of a generic alert
    // Alert 30 arrives first in the generic list with family 1 and then again under 151, which
    // must change it to 2 without adding a second row.
    const QByteArray alertas = umArray({registroAlerta(21, "x"), registroAlerta(30, "k")});
    const QByteArray links = umArray({registroLink(30, 7), registroLink(30, 8)});
    b.a.servidor.enviar(ack(21, 1, alertas) + ack(151, 2, umArray({registroAlerta(30, "k")})) + ack(152, 3, links)
                        + ack(152, 4, links));
    // Nothing new is sent here: the four frames are already on their way, and the call handles
    // four of them and returns their results in order.
    QCOMPARE(b.a.servir(QByteArray(), 4), (QList<int>{0, 0, 0, 0}));
    QCOMPARE(b.consultar(kAlertas), (QStringList{linhaAlerta(21, "x", 1), linhaAlerta(30, "k", 2)}));
    QCOMPARE(b.consultar(kLinks), (QStringList{"21|10", "30|7", "30|8"}));
    // Neither alert list emits a signal, so only the two association replies appear, with their
    // tickets 3 and 4.
    QCOMPARE(b.sinais(), (QStringList{"getAssociacaoEventoVeiculoKRX600Ok(3)", "getAssociacaoEventoVeiculoKRX600Ok(4)"}));
}

// The send time of a pending command is the server's time in the user's zone, followed by that
// zone's offset text, which marks daylight saving time when the zone is in it now.
void tst_respostas_alertas_terminais::horaDeEnvioNoFusoDoUsuario()
{
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    QTimeZone fuso;
    // The list mixes both hemispheres, so that a zone in daylight saving time can be found in
    // different parts of the year; isValid skips the zones that the system's database doesn't
    // have.
    for (const char* id : {"Australia/Sydney", "America/New_York", "Europe/Berlin", "Pacific/Auckland", "America/Santiago"}) {
        const QTimeZone z(id);
        if (z.isValid() && z.isDaylightTime(agora)) {
            fuso = z;
            break;
        }
    }
    if (!fuso.isValid())
        QSKIP("no zone of the list is in daylight saving time now");
    bancada b;
    QVERIFY(b.iniciar());
    // Replaces the zone that iniciar set, and has to happen before the reply is served because the
    // time is converted while it is handled.
    b.a.conf.setTimeZone(fuso);
    const QString formato = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    // Noon in this zone on that day is 15:00 UTC. In Sydney it reads 2026-01-16 02:00:00, so the
    // date can change too; in New York it reads 10:00:00 of the same day, with the offset of
    // January even when the test runs in summer.
    const QDateTime noServidor(QDate(2026, 1, 15), QTime(12, 0), QTimeZone("America/Sao_Paulo"));
    const QString textoFuso = b.a.conf.getTextoFusoUsuario();
    // Checks the premise first: without the daylight saving mark in the text, the comparison below
    // would pass and prove nothing about it.
    QVERIFY2(textoFuso.endsWith(QStringLiteral(" * Horário de Verão")), qPrintable(textoFuso));

    const quint16 ticket = b.a.conf.novoComando(71, QVariant(), nullptr);
    // Only the id and the time are sent, so the expected signal shows 0 and empty texts for the
    // other four fields.
    b.a.servidor.enviar(ack(71, ticket, umArray({bloco({P::u64(0, 1), P::latin1(4, noServidor.toString(formato))})})));
    QCOMPARE(b.a.proximo(), 0);
    const QString esperado = noServidor.toTimeZone(fuso).toString(formato) + QLatin1Char(' ') + textoFuso;
    QCOMPARE(b.sinais(), QStringList{QStringLiteral("getComandosPendentesOk(%1,[1],[0],[\"\"],[\"\"],[\"%2\"],[\"\"])")
                                         .arg(ticket)
                                         .arg(esperado)});
}

// The command groups are emptied before the count byte: a reply that ends there leaves none.
void tst_respostas_alertas_terminais::gruposSemContagem()
{
    bancada b;
    QVERIFY(b.iniciar());
    // Without a group in the table beforehand, the final count of 0 would hold even if the handler
    // never emptied it.
    b.a.conf.insGrupoComando(9, QStringLiteral("velho"), QStringLiteral("x"));
    b.a.servidor.enviarCortado(ack(129, 1, QByteArray()), 5);
    const int r = b.a.proximo();
    QVERIFY2(r != 0 && r != comandos::DESPACHO_INVALIDO && r != INT_MIN, qPrintable(QString::number(r)));
    // The failure doesn't bring the old group back, and no signal announces the change.
    QCOMPARE(respostasTeste::contar(b.a.bd(), QStringLiteral("grupo_comando")), 0);
    QVERIFY(b.sinais().isEmpty());
}

// Through the connection's own receive loop: a block made malformed by another parameter still
// has its text list consumed (the next reply is handled, the connection stays); a block whose
// byte count itself cannot be read ends the connection, once, without the pop-up.
void tst_respostas_alertas_terminais::textosConsumidos_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<bool>("perdida");
    // Five bytes where a 32-bit value has four, so the parameter is present and well delimited but
    // can't be read as a number of that size.
    const QByteArray largo("\x01\0\0\0\0", 5);
    // Text bytes that would be no frame at all if taken for one.
    const QByteArray textos = QByteArray("\x78\x9c") + listaTextos(numerados("t", 70));
    // These three replies share the layout needed here: an id at 0, a name or description at 1 and
    // the byte count of the list at 2.
    for (int codigo : {118, 121, 262}) {
        const QByteArray n = QByteArray::number(codigo);
        QTest::newRow((n + " com o id largo").constData())
            << codigo << P::bloco({P::bytes(0, largo), P::latin1(1, "v"), P::u32(2, quint32(textos.size()))}) + textos
            << false;
        // With the count unreadable there is no telling where the texts end and the next frame
        // begins, which is why this form ends the connection and the one above doesn't.
        QTest::newRow((n + " com a contagem larga").constData())
            << codigo << P::bloco({P::u32(0, 4), P::latin1(1, "v"), P::bytes(2, largo)}) + textos << true;
    }
}

void tst_respostas_alertas_terminais::textosConsumidos()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    QFETCH(bool, perdida);
    ambiente a;
    // This start lets the connection read by itself from the event loop, so the test waits for
    // effects and doesn't call proximo as the other cases do.
    QVERIFY(a.iniciarLeitura());
    GravadorComandos g(a.cmd.get());
    // Watches the connection object and not the dispatcher, as the pop-up and the loss are
    // reported there and the recorder wouldn't see them.
    QSignalSpy popups(a.c.get(), &tcpClient::novoEvento);
    QSignalSpy perdas(a.c.get(), &tcpClient::conexaoPerdida);
    const quint16 ticket = a.conf.novoComando(quint32(codigo), QVariant(), nullptr);
    a.servidor.enviar(ack(quint16(codigo), ticket, corpo) + ack(2, 999, bloco({})));
    if (perdida) {
        ESPERAR_IGUAL(perdas.count(), 1);
        // The server side has to see the end as well: either it no longer has a client or that
        // socket isn't connected.
        ESPERAR_VERDADE(!a.servidor.cliente() || a.servidor.cliente()->state() != QAbstractSocket::ConnectedState);
        // Gives a second loss notice the chance to arrive, since waiting for a count of 1 stops at
        // the first.
        QCoreApplication::processEvents();
        QCOMPARE(perdas.count(), 1);
        QCOMPARE(popups.count(), 0);
        QCOMPARE(emitidos(g), QStringList());
    } else {
        // The only signal is the one of the generic reply, which shows that the bad reply emitted
        // nothing and that its text bytes were consumed up to the next frame.
        ESPERAR_IGUAL(emitidos(g), QStringList{QStringLiteral("comandoAceito(2,999)")});
        QCOMPARE(popups.count(), 1);
        QCOMPARE(perdas.count(), 0);
    }
}

QTEST_MAIN(tst_respostas_alertas_terminais)
#include "tst_respostas_alertas_terminais.moc"
