// The request slots of vehicle commands, safe mode and ZPT, terminal passwords, operations,
// reports, images, alerts, embedded actions, routes and point groups, against the scripted
// test server: one conformance row per slot (frame bytes, ticket, kept value, rights bit),
// then the payloads, lists, rights, size limits, report formats, texts and quirks.
#include "conformidaderequisicoes.h"
#include "dadosveiculo.h"
#include "dados.h"
#include "ponto.h"
#include "regiaoidioma.h"
#include "sdebug.h"
#include "testsupport.h"

#include <QSet>
#include <QSignalSpy>
#include <QTimeZone>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cstring>

using P = protocoloTeste;
using L = linhaRequisicao;
// Makes the callable a Qt metatype, so QTest can store a lambda in a data column. The _data
// functions add a column of this type and the test bodies take the request back out with QFETCH,
// which is what lets one body drive many different slots.
Q_DECLARE_METATYPE(L::Chamada)

namespace {

// --- expected blocks, written with the test side's encoder ----------------------------------

QByteArray arrayIds(const QList<quint32>& ids)
{
    // Each id becomes a record of its own with a single parameter 0. On the wire a record takes 8
    // bytes (count, id, two length bytes, four value bytes) after a 6-byte array head, so two ids
    // give 6 + 16 = 22 bytes, the 0x16 seen in vetoresDeBytes.
    QList<QByteArray> registros;
    for (quint32 id : ids)
        registros << P::bloco({P::u32(0, id)});
    return P::array(registros);
}

QByteArray arrayPares(const QList<QPair<quint8, quint8>>& pares)
{
    // A pair is one record with the id in parameter 0 and the state in parameter 1, both 8 bits
    // wide. That makes 9 bytes a record, so a single pair gives an array of 15 bytes, the 0F in
    // the setAtuador vector.
    QList<QByteArray> registros;
    for (const auto& p : pares)
        registros << P::bloco({P::u8(0, p.first), P::u8(1, p.second)});
    return P::array(registros);
}

// Builds the list a row expects to find in the registry entry of its ticket. Order counts: the
// values stand in the order in which the slot is expected to keep them.
QVariantList kept(std::initializer_list<QVariant> valores) { return QVariantList(valores); }

// Two route points with everything distinct.
QList<ponto> pontosRota()
{
    // The constructor takes longitude first and latitude second, the reverse of the nested
    // records. Name, radius and both coordinates differ between the two points, so a swapped field
    // or a swapped point shows up as a byte difference.
    ponto a(-46.125, -23.5);
    a.nome = QStringLiteral("Início");
    a.raio = 50;
    ponto b(-46.25, -23.75);
    b.nome = QStringLiteral("P2");
    b.raio = 60;
    return {a, b};
}

QByteArray arrayPontosRota(const QList<ponto>& pontos)
{
    // Expected form of route points nested inside a parameter: name, radius, latitude, longitude.
    // Compare payloadPontosRota, which carries the same points with longitude before latitude and
    // a fixed-width name. Changing one of the two orders must not be copied to the other.
    QList<QByteArray> registros;
    for (const ponto& p : pontos)
        registros << P::bloco({P::latin1(0, p.nome), P::u32(1, p.raio), P::real(2, p.latitude), P::real(3, p.longitude)});
    return P::array(registros);
}

QByteArray arrayVertices(const QList<ponto>& pontos)
{
    // Area vertices nested in a parameter are records of two reals, latitude in 0 and longitude in
    // 1. Each record is 1 + 2 * (3 + 8) = 23 bytes, which is what makes a polygon of 2900 vertices
    // too long for one parameter.
    QList<QByteArray> registros;
    for (const ponto& p : pontos)
        registros << P::bloco({P::real(0, p.latitude), P::real(1, p.longitude)});
    return P::array(registros);
}

QByteArray le32(quint32 v)
{
    // The byte order is fixed here as little-endian whatever the host, so the expected bytes do
    // not depend on the machine that runs the test: 7 becomes 07 00 00 00.
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray leReal(double v)
{
    QByteArray b(8, '\0');
    quint64 bits;
    // The double's bit pattern is copied into an integer of the same size, because the endian
    // conversion works on integers and reading the double through an integer pointer would break
    // the aliasing rules.
    std::memcpy(&bits, &v, 8);
    qToLittleEndian(bits, b.data());
    return b;
}

QByteArray payloadPontosRota(const QList<ponto>& pontos)
{
    // Builds the raw bytes that follow a route frame, with no record heads: 512 bytes of name, 4
    // of radius, 8 of longitude and 8 of latitude, 532 bytes a point. Two points therefore
    // announce 1064 bytes in the size parameter.
    QByteArray b;
    for (const ponto& p : pontos) {
        // The name is cut to 512 Latin-1 bytes before padding. The cut must come first, since the
        // padding count 512 - size would otherwise be negative for a longer name. A name of 512 or
        // more characters fills the field and leaves no zero at its end.
        QByteArray texto = p.nome.toLatin1().left(512);
        texto.append(512 - texto.size(), '\0');
        b += texto + le32(p.raio) + leReal(p.longitude) + leReal(p.latitude);
    }
    return b;
}

QByteArray payloadVertices(const QList<ponto>& pontos)
{
    // Raw vertices are just two doubles, longitude then latitude, 16 bytes each. An empty list
    // gives an empty array, which the row with an empty area relies on.
    QByteArray b;
    for (const ponto& p : pontos)
        b += leReal(p.longitude) + leReal(p.latitude);
    return b;
}

QByteArray payloadIds(const QList<quint32>& ids)
{
    // Ids in a raw payload are bare 32-bit values, 4 bytes each with no count in front. The
    // receiver learns their number only from the size parameter of the frame: three ids announce
    // 12.
    QByteArray b;
    for (quint32 id : ids)
        b += le32(id);
    return b;
}

// --- the alert lines: one family of five slots plus a delete for two of them ---------------

struct linhaAlertas
{
    // Text put into the slot names of this family to form the signatures; the empty suffix stands
    // for the plain names such as inserirEvento. It must match the slot names exactly, since
    // tabelaDeConformidade looks each signature up among the slots of the class.
    const char* sufixo;
    // Command codes in the order insert, update, associate, list, associations. The positional
    // initialisers below depend on this order, and a swapped pair would still compile because all
    // five have the same type.
    quint16 inserir, atualizar, associar, listar, associacoes;
    // Pointers to the family's slots, so one loop can write the rows of every family. A family
    // whose slots had another parameter list would not fit here and would need rows of its own, as
    // the two deletes do.
    void (tcpClient::*slotInserir)(QObject*, QString, QString);
    void (tcpClient::*slotAtualizar)(QObject*, uint32_t, QString, QString);
    void (tcpClient::*slotAssociar)(QObject*, uint32_t, QList<uint32_t>);
    void (tcpClient::*slotListar)(QObject*);
    void (tcpClient::*slotAssociacoes)(QObject*);
};

// One entry per family, codes first and slots after them. The delete codes 18 and 148 are left out
// because only two families have a delete in this table; linhasDeAlertas adds those rows after the
// loop.
const linhaAlertas linhasAlertas[] = {
    {"", 17, 19, 20, 21, 22, &tcpClient::inserirEvento, &tcpClient::atualizarEvento,
     &tcpClient::associarEventoVeiculos, &tcpClient::getEventosEntidade, &tcpClient::getAssociacaoEventoVeiculo},
    {"KRX600", 147, 149, 150, 151, 152, &tcpClient::inserirEventoKRX600, &tcpClient::atualizarEventoKRX600,
     &tcpClient::associarEventoVeiculosKRX600, &tcpClient::getEventosEntidadeKRX600,
     &tcpClient::getAssociacaoEventoVeiculoKRX600},
    {"Yrq", 275, 277, 278, 279, 280, &tcpClient::inserirEventoYrq, &tcpClient::atualizarEventoYrq,
     &tcpClient::associarEventoVeiculosYrq, &tcpClient::getEventosEntidadeYrq,
     &tcpClient::getAssociacaoEventoVeiculoYrq},
    {"Motos", 281, 283, 284, 285, 286, &tcpClient::inserirEventoMotos, &tcpClient::atualizarEventoMotos,
     &tcpClient::associarEventoVeiculosMotos, &tcpClient::getEventosEntidadeMotos,
     &tcpClient::getAssociacaoEventoVeiculoMotos},
    {"Plonvatra", 324, 326, 327, 328, 329, &tcpClient::inserirEventoPlonvatra, &tcpClient::atualizarEventoPlonvatra,
     &tcpClient::associarEventoVeiculosPlonvatra, &tcpClient::getEventosEntidadePlonvatra,
     &tcpClient::getAssociacaoEventoVeiculoPlonvatra},
    {"QuenzilLight", 330, 332, 333, 334, 335, &tcpClient::inserirEventoQuenzilLight,
     &tcpClient::atualizarEventoQuenzilLight, &tcpClient::associarEventoVeiculosQuenzilLight,
     &tcpClient::getEventosEntidadeQuenzilLight, &tcpClient::getAssociacaoEventoVeiculoQuenzilLight},
    {"MoviraDadevorizeri", 339, 341, 342, 343, 344, &tcpClient::inserirEventoMoviraDadevorizeri,
     &tcpClient::atualizarEventoMoviraDadevorizeri, &tcpClient::associarEventoVeiculosMoviraDadevorizeri,
     &tcpClient::getEventosEntidadeMoviraDadevorizeri, &tcpClient::getAssociacaoEventoVeiculoMoviraDadevorizeri},
};

// Expands linhasAlertas into five rows per family and appends the two deletes, 7 * 5 + 2 = 37
// rows, the number tabelaDeConformidade expects for this group. Adding a family means adding 5 to
// that number and to the total of 166.
QList<L> linhasDeAlertas()
{
    QList<L> t;
    const QString g = QStringLiteral("alertas");
    // Every family gets its own block of ten numbers, so ids and texts never repeat between
    // families. The first uses 1601 to 1603, the second 1611 to 1613, and the seventh ends at
    // 1663, well below the 1691 and 1692 of the deletes.
    quint32 base = 1600;
    for (const linhaAlertas& a : linhasAlertas) {
        const QString s = QLatin1String(a.sufixo);
        const QString cond = QStringLiteral("vel>8%1").arg(base);
        // The accented letters make the row depend on the encoding too: the expected block holds
        // this text in Latin-1, one byte per character.
        const QString acao = QStringLiteral("popup %1 Ação").arg(base);
        const quint32 eveoid = base + 1;
        const quint32 v1 = base + 2, v2 = base + 3;
        // Copied into locals so that the [=] lambdas below hold just the member pointer they call.
        // The lambdas run long after this loop, when verificarTodas goes through the finished
        // table.
        const auto ins = a.slotInserir;
        const auto atu = a.slotAtualizar;
        const auto ass = a.slotAssociar;
        const auto lis = a.slotListar;
        const auto aso = a.slotAssociacoes;
        // The insert is expected to keep a third value that is never sent: "op1", the login set by
        // abrirTabela. A session opened with another login would fail these rows although the
        // frame is right.
        t << L{g, QStringLiteral("inserirEvento%1(QObject* solicitante, QString eveevento, QString eveacao)").arg(s),
               [=](tcpClient* c, QObject* o) { (c->*ins)(o, cond, acao); }, a.inserir,
               P::bloco({P::latin1(0, cond), P::latin1(1, acao)}), kept({cond, acao, QStringLiteral("op1")})};
        // The two texts change places compared with the insert row, the action going in as the
        // event and the event as the action. The block and the kept list follow the argument
        // positions, so a slot that mixed them up would fail.
        t << L{g,
               QStringLiteral("atualizarEvento%1(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao)")
                   .arg(s),
               [=](tcpClient* c, QObject* o) { (c->*atu)(o, eveoid, acao, cond); }, a.atualizar,
               P::bloco({P::u32(0, eveoid), P::latin1(1, acao), P::latin1(2, cond)}), kept({eveoid, acao, cond})};
        // The ids travel as a nested array in parameter 1, while the registry is expected to hold
        // them flat: the event id first and then each vehicle id, not a list inside a list.
        t << L{g,
               QStringLiteral("associarEventoVeiculos%1(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid)")
                   .arg(s),
               [=](tcpClient* c, QObject* o) { (c->*ass)(o, eveoid, {v1, v2}); }, a.associar,
               P::bloco({P::u32(0, eveoid), P::bytes(1, arrayIds({v1, v2}))}), kept({eveoid, v1, v2})};
        // This slot takes no argument apart from the requester, yet the frame is expected to carry
        // the 32-bit value 1 in parameter 0. The slot for the associations below sends an empty
        // parameter 0 instead.
        t << L{g, QStringLiteral("getEventosEntidade%1(QObject* solicitante)").arg(s),
               [=](tcpClient* c, QObject* o) { (c->*lis)(o); }, a.listar, P::bloco({P::u32(0, 1)}), QVariant()};
        t << L{g, QStringLiteral("getAssociacaoEventoVeiculo%1(QObject* solicitante)").arg(s),
               [=](tcpClient* c, QObject* o) { (c->*aso)(o); }, a.associacoes, P::bloco({P::vazio(0)}), QVariant()};
        base += 10;
    }
    // The deletes are written by hand with ids outside the numbers of the loop, so a failure that
    // shows 1691 or 1692 points straight at them.
    t << L{g, QStringLiteral("excluirEvento(QObject* solicitante, uint32_t eveoid)"),
           [](tcpClient* c, QObject* o) { c->excluirEvento(o, 1691); }, 18, P::bloco({P::u32(0, 1691)}),
           kept({1691u})};
    t << L{g, QStringLiteral("excluirEventoKRX600(QObject* solicitante, uint32_t eveoid)"),
           [](tcpClient* c, QObject* o) { c->excluirEventoKRX600(o, 1692); }, 148, P::bloco({P::u32(0, 1692)}),
           kept({1692u})};
    return t;
}

// --- the conformance table ------------------------------------------------------------------

#define CH(...) [](tcpClient* c, QObject* s) { c->__VA_ARGS__; }

// Rows read in the order group, signature, call, code, expected block, kept value, rights bit; the
// last two may be left out. Vehicle ids rise from 1001 row by row, so a frame that reached the
// wrong row is recognisable. A code of 0 with an empty block, as in the two masking rows, means
// that the call must send nothing.
QList<L> linhasDeVeiculos()
{
    // The group name is the key under which contarPorGrupo counts the rows, so it has to agree
    // with the map in tabelaDeConformidade.
    const QString g = QStringLiteral("veiculos");
    // Some frames are not a plain copy of the arguments. setSensorInibicao sends a 0 in parameter
    // 1 that the caller never gave, then the inhibit flag, and the sensor last as 16 bits. The
    // time-zone rows use signed values, and the colour row keeps the colour followed by every
    // vehicle id.
    return {
        {g, "setAtuadores(QObject* solicitante, uint32_t veioid, uint8_t[256][2] atuador_estado)",
         [](tcpClient* c, QObject* s) {
             // Only two pairs are given and the other 254 are zeroed by the initialiser. The slot
             // reads until the first id 0, so that zero is what ends the list. The pair {12, 0} is
             // still sent, because it is the id and not the state that ends it.
             uint8_t pares[256][2] = {{197, 1}, {12, 0}};
             c->setAtuadores(s, 1001, pares);
         },
         9, P::bloco({P::u32(0, 1001), P::bytes(1, arrayPares({{197, 1}, {12, 0}}))})},
        {g, "setAtuador(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado)",
         CH(setAtuador(s, 1002, 198, 1)), 9, P::bloco({P::u32(0, 1002), P::bytes(1, arrayPares({{198, 1}}))})},
        {g, "bloquear(QObject* solicitante, uint32_t veioid)", CH(bloquear(s, 1003)), 2, P::bloco({P::u32(0, 1003)})},
        {g, "desbloquear(QObject* solicitante, uint32_t veioid)", CH(desbloquear(s, 1004)), 3,
         P::bloco({P::u32(0, 1004)})},
        {g, "bloquearGradual(QObject* solicitante, uint32_t veioid)", CH(bloquearGradual(s, 1005)), 158,
         P::bloco({P::u32(0, 1005)})},
        {g, "pausarGprs(QObject* solicitante, uint32_t veioid)", CH(pausarGprs(s, 1006)), 10,
         P::bloco({P::u32(0, 1006)})},
        {g, "textoLivreTeclado(QObject* solicitante, uint32_t veioid, QString text)",
         CH(textoLivreTeclado(s, 1007, QStringLiteral("Olá, motorista"))), 11,
         P::bloco({P::u32(0, 1007), P::latin1(1, QStringLiteral("Olá, motorista"))})},
        {g, "tempoEnvioPosicoes(QObject* solicitante, uint32_t veioid, uint16_t tempo)",
         CH(tempoEnvioPosicoes(s, 1008, 61)), 12, P::bloco({P::u32(0, 1008), P::u16(1, 61)})},
        {g, "tempoEnvioPosicoesIgnDesligada(QObject* solicitante, uint32_t veioid, uint16_t tempo)",
         CH(tempoEnvioPosicoesIgnDesligada(s, 1009, 62)), 154, P::bloco({P::u32(0, 1009), P::u16(1, 62)})},
        {g, "tempoEnvioPosicoesPanico(QObject* solicitante, uint32_t veioid, uint16_t tempo)",
         CH(tempoEnvioPosicoesPanico(s, 1010, 63)), 155, P::bloco({P::u32(0, 1010), P::u16(1, 63)})},
        {g, "last(QObject* solicitante, uint32_t veioid)", CH(last(s, 1011)), 7, P::bloco({P::u32(0, 1011)}),
         kept({1011u}), 128},
        {g, "tempoParado(QObject* solicitante, uint32_t veioid, uint16_t tempo)", CH(tempoParado(s, 1012, 64)), 72,
         P::bloco({P::u32(0, 1012), P::u16(1, 64)})},
        {g, "tempoParadoDel(QObject* solicitante, uint32_t veioid)", CH(tempoParadoDel(s, 1013)), 73,
         P::bloco({P::u32(0, 1013)})},
        {g, "velMax(QObject* solicitante, uint32_t veioid, uint8_t tempo)", CH(velMax(s, 1014, 65)), 74,
         P::bloco({P::u32(0, 1014), P::u8(1, 65)})},
        {g, "velMaxDel(QObject* solicitante, uint32_t veioid)", CH(velMaxDel(s, 1015)), 75,
         P::bloco({P::u32(0, 1015)})},
        {g, "atiAnaliseRef(QObject* solicitante, uint32_t veioid)", CH(atiAnaliseRef(s, 1016)), 76,
         P::bloco({P::u32(0, 1016)}), kept({1016u}), 1024},
        {g, "desAnaliseRef(QObject* solicitante, uint32_t veioid)", CH(desAnaliseRef(s, 1017)), 77,
         P::bloco({P::u32(0, 1017)}), kept({1017u}), 1024},
        {g, "setSensorInibicao(QObject* solicitante, uint32_t veioid, uint16_t sensor, uint8_t inibir)",
         CH(setSensorInibicao(s, 1018, 231, 1)), 107,
         P::bloco({P::u32(0, 1018), P::u8(1, 0), P::u8(2, 1), P::u16(3, 231)})},
        {g, "setTempoAnaliseSatelital(QObject* solicitante, uint32_t veioid, uint32_t segundos)",
         CH(setTempoAnaliseSatelital(s, 1019, 600)), 108, P::bloco({P::u32(0, 1019), P::u32(1, 600)})},
        {g, "setTempoReportSatelital(QObject* solicitante, uint32_t veioid, uint32_t segundos)",
         CH(setTempoReportSatelital(s, 1020, 1200)), 109, P::bloco({P::u32(0, 1020), P::u32(1, 1200)})},
        {g, "setHorimetro(QObject* solicitante, uint32_t veioid, uint32_t horimetro)", CH(setHorimetro(s, 1021, 5000)),
         156, P::bloco({P::u32(0, 1021), P::u32(1, 5000)})},
        {g, "setHodometro(QObject* solicitante, uint32_t veioid, uint32_t hodometro)", CH(setHodometro(s, 1022, 7000)),
         157, P::bloco({P::u32(0, 1022), P::u32(1, 7000)})},
        {g, "fusoHorarioRB72(QObject* solicitante, uint32_t veioid, int32_t fuso)", CH(fusoHorarioRB72(s, 1023, -2)),
         159, P::bloco({P::u32(0, 1023), P::i32(1, -2)})},
        {g, "fusoHorarioPRV8(QObject* solicitante, uint32_t veioid, int32_t fuso)", CH(fusoHorarioPRV8(s, 1024, 4)),
         359, P::bloco({P::u32(0, 1024), P::i32(1, 4)})},
        {g, "pausaAutomatica(QObject* solicitante, uint32_t veioid, uint32_t valor)", CH(pausaAutomatica(s, 1025, 1)),
         424, P::bloco({P::u32(0, 1025), P::u32(1, 1)})},
        {g, "configurarCorIconeVeiculos(QObject* solicitante, uint8_t corIcone, QList<uint32_t> lstVeioid)",
         CH(configurarCorIconeVeiculos(s, 7, {1026, 1126})), 274,
         P::bloco({P::u8(0, 7), P::bytes(1, arrayIds({1026, 1126}))}), kept({7, 1026u, 1126u})},
        {g, "mascaramentoEntradas(QObject* solicitante, uint32_t veioid)", CH(mascaramentoEntradas(s, 1027)), 0, {}},
        {g, "mascaramentoSaidas(QObject* solicitante, uint32_t veioid)", CH(mascaramentoSaidas(s, 1028)), 0, {}},
    };
}

// The rows for passwords, alarm state and speed limits keep the bare vehicle id. Of the rest,
// setarSenhaCoacao sends the password but must not keep it, and setVelocidadeMinimaZpt drops its
// last argument: the 3 appears nowhere in the block, while setVelocidadeMaximaZpt sends its type
// as parameter 2.
QList<L> linhasDeModoSeguro()
{
    const QString g = QStringLiteral("modoSeguro");
    // listVeiculosPanicoTeste is called with 346 and 1110, and neither shows up in the frame. What
    // travels is the number of cached vehicles and their ids, so this row fails if abrirTabela
    // fills the cache differently.
    return {
        {g, "setModoSeguroEntradas(QObject* solicitante, uint32_t veioid, uint8_t[256][2] atuador_estado)",
         [](tcpClient* c, QObject* s) {
             // Id 0 in the third, zeroed pair ends the list here as in linhasDeVeiculos. The
             // second pair has state 0 on purpose, to show that an "off" entry is sent.
             uint8_t pares[256][2] = {{3, 1}, {4, 0}};
             c->setModoSeguroEntradas(s, 1101, pares);
         },
         214, P::bloco({P::u32(0, 1101), P::bytes(1, arrayPares({{3, 1}, {4, 0}}))})},
        {g, "setModoSeguroEntrada(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado)",
         CH(setModoSeguroEntrada(s, 1102, 5, 1)), 214, P::bloco({P::u32(0, 1102), P::bytes(1, arrayPares({{5, 1}}))})},
        {g, "setModoSeguroSaidas(QObject* solicitante, uint32_t veioid, uint8_t[256][2] atuador_estado)",
         [](tcpClient* c, QObject* s) {
             // A list of one pair must give the same shape of frame as the single-value slot in
             // the next row, which shares code 215.
             uint8_t pares[256][2] = {{6, 1}};
             c->setModoSeguroSaidas(s, 1103, pares);
         },
         215, P::bloco({P::u32(0, 1103), P::bytes(1, arrayPares({{6, 1}}))})},
        {g, "setModoSeguroSaida(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado)",
         CH(setModoSeguroSaida(s, 1104, 7, 1)), 215, P::bloco({P::u32(0, 1104), P::bytes(1, arrayPares({{7, 1}}))})},
        {g, "setarSenhaCoacao(QObject* solicitante, uint32_t veioid, uint16_t senhaCoacao)",
         CH(setarSenhaCoacao(s, 1105, 4321)), 225, P::bloco({P::u32(0, 1105), P::u16(1, 4321)}), 1105u},
        {g, "resetarEstadoAlarme(QObject* solicitante, uint32_t veioid)", CH(resetarEstadoAlarme(s, 1106)), 223,
         P::bloco({P::u32(0, 1106)}), 1106u},
        {g, "undoEstadoAlarme(QObject* solicitante, uint32_t veioid)", CH(undoEstadoAlarme(s, 1107)), 224,
         P::bloco({P::u32(0, 1107)}), 1107u},
        {g, "insPanicoTeste(QObject* solicitante, uint32_t veioid, QString placa)",
         CH(insPanicoTeste(s, 1108, QStringLiteral("ABC1D23"))), 337,
         P::bloco({P::u32(0, 1108), P::latin1(1, QStringLiteral("ABC1D23"))})},
        {g, "atuPanicoTeste(QObject* solicitante, uint32_t veioid)", CH(atuPanicoTeste(s, 1109)), 336,
         P::bloco({P::u32(0, 1109)})},
        // The cache holds the vehicles 10, 20 and 30 (see linhasComCache).
        {g, "listVeiculosPanicoTeste(QObject* solicitante, uint16_t , uint32_t )",
         CH(listVeiculosPanicoTeste(s, 346, 1110)), 346, P::bloco({P::u32(0, 3), P::bytes(1, arrayIds({10, 20, 30}))}),
         kept({3, 10u, 20u, 30u})},
        {g, "setVelocidadeMaximaZpt(QObject* solicitante, uint32_t veioid, uint8_t velocidade, uint8_t tipo)",
         CH(setVelocidadeMaximaZpt(s, 1111, 90, 2)), 208, P::bloco({P::u32(0, 1111), P::u8(1, 90), P::u8(2, 2)}),
         1111u},
        {g, "setTempoVelocidadeMaximaZpt(QObject* solicitante, uint32_t veioid, uint32_t tempo)",
         CH(setTempoVelocidadeMaximaZpt(s, 1112, 30)), 209, P::bloco({P::u32(0, 1112), P::u32(1, 30)}), 1112u},
        {g, "setVelocidadeMinimaZpt(QObject* solicitante, uint32_t veioid, uint8_t velocidade, uint8_t tipo)",
         CH(setVelocidadeMinimaZpt(s, 1113, 40, 3)), 211, P::bloco({P::u32(0, 1113), P::u8(1, 40)}), 1113u},
        {g, "setTempoVelocidadeMinimaZpt(QObject* solicitante, uint32_t veioid, uint32_t tempo)",
         CH(setTempoVelocidadeMinimaZpt(s, 1114, 45)), 212, P::bloco({P::u32(0, 1114), P::u32(1, 45)}), 1114u},
        {g, "getMensagemAudioZpt(QObject* solicitante)", CH(getMensagemAudioZpt(s)), 210, P::bloco({P::vazio(0)})},
        {g, "disparoAudioZpt(QObject* solicitante, uint32_t veioid, uint16_t mesgoid)", CH(disparoAudioZpt(s, 1116, 9)),
         213, P::bloco({P::u32(0, 1116), P::u16(1, 9)})},
    };
}

// Lays out the 13 state parameters of a counter-password request: eight inputs in parameters 3 to
// 10 and five outputs in 11 to 15. Missing values become 0 and surplus ones are dropped. With
// inputs {1, 0, 1} and no outputs, parameters 3, 4 and 5 hold 1, 0 and 1 and the rest hold 0.
QList<parametroTeste> estadosContraSenha(const QList<qint32>& entradas, const QList<qint32>& saidas)
{
    QList<parametroTeste> p;
    // The frame always carries all eight inputs, so the loop runs over the parameter slots and not
    // over the given list. Ten inputs lose the last two, as the row with vehicle 1206 checks.
    for (int i = 0; i < 8; ++i)
        p << P::i32(3 + i, i < entradas.size() ? entradas.at(i) : 0);
    // Outputs start at 11, right after the last input at 3 + 7 = 10. The ids would collide if the
    // number of inputs changed without this offset.
    for (int i = 0; i < 5; ++i)
        p << P::i32(11 + i, i < saidas.size() ? saidas.at(i) : 0);
    return p;
}

// Every row in this group keeps the vehicle id alone, although most frames carry a password, which
// pins down that passwords do not enter the registry. The pairs of decode and generate slots have
// the same frame layout but separate codes, so each one has its own row.
QList<L> linhasDeSenhas()
{
    const QString g = QStringLiteral("senhas");
    // In the row for vehicle 1206 the alarm value is 0x1FF, but the parameter is 8 bits wide, so
    // the expected value is the low byte 0xFF. The same row passes ten inputs and two outputs to
    // check the cut to eight and the filling up to five.
    return {
        {g, "senhaOffline(QObject* solicitante, uint32_t veioid, QString senha)",
         CH(senhaOffline(s, 1201, QStringLiteral("482913"))), 146,
         P::bloco({P::u32(0, 1201), P::latin1(1, QStringLiteral("482913"))}), 1201u},
        {g,
         "getContraSenhaKRX600(QObject* solicitante, uint32_t veioid, uint8_t removeSegEntrada, uint8_t removeSegSaida, "
         "uint8_t desativaAnalise, QString senha)",
         CH(getContraSenhaKRX600(s, 1202, 1, 0, 2, QStringLiteral("771122"))), 200,
         P::bloco({P::u32(0, 1202), P::u8(1, 1), P::u8(2, 0), P::u8(3, 2), P::latin1(4, QStringLiteral("771122"))}),
         1202u},
        {g, "decodificaSenha(QObject* solicitante, uint32_t veioid, QString senha)",
         CH(decodificaSenha(s, 1203, QStringLiteral("123987"))), 201,
         P::bloco({P::u32(0, 1203), P::latin1(1, QStringLiteral("123987"))}), 1203u},
        {g, "getSenhaMotoPadrao(QObject* solicitante, uint32_t veioid, uint32_t nhistorico)",
         CH(getSenhaMotoPadrao(s, 1204, 5)), 319, P::bloco({P::u32(0, 1204), P::u32(1, 5)}), 1204u},
        {g, "decodificaSenhaTOVLIN(QObject* solicitante, uint32_t veioid, QString senha)",
         CH(decodificaSenhaTOVLIN(s, 1205, QStringLiteral("A1B2"))), 369,
         P::bloco({P::u32(0, 1205), P::latin1(1, QStringLiteral("A1B2"))}), 1205u},
        {g,
         "gerarContraSenhaTOVLIN(QObject* solicitante, uint32_t veioid, QString senha, uint32_t alarme, "
         "QVector<int32_t> vetorEntradas, QVector<int32_t> vetorSaidas)",
         CH(gerarContraSenhaTOVLIN(s, 1206, QStringLiteral("T0V1"), 0x1FF, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {21, 22})),
         370,
         P::bloco(QList<parametroTeste>{P::u32(0, 1206), P::latin1(1, QStringLiteral("T0V1")), P::u8(2, 0xFF)}
                  + estadosContraSenha({1, 2, 3, 4, 5, 6, 7, 8}, {21, 22})),
         1206u},
        {g, "decodificaSenhaVNP830(QObject* solicitante, uint32_t veioid, QString senha)",
         CH(decodificaSenhaVNP830(s, 1207, QStringLiteral("V830"))), 431,
         P::bloco({P::u32(0, 1207), P::latin1(1, QStringLiteral("V830"))}), 1207u},
        {g,
         "gerarContraSenhaVNP830(QObject* solicitante, uint32_t veioid, QString senha, uint32_t alarme, "
         "QVector<int32_t> vetorEntradas, QVector<int32_t> vetorSaidas)",
         CH(gerarContraSenhaVNP830(s, 1208, QStringLiteral("V8"), 2, {1, 0, 1}, {})), 432,
         P::bloco(QList<parametroTeste>{P::u32(0, 1208), P::latin1(1, QStringLiteral("V8")), P::u8(2, 2)}
                  + estadosContraSenha({1, 0, 1}, {})),
         1208u},
    };
}

// The start and end of an operation need rights bit 2, and the note and information rows need bit
// 4; trocarRotaVeiculoOperacao has no bit even though it acts on a running operation. The bits
// given here are what direitosDeComando collects and compares with its fixed list.
QList<L> linhasDeOperacoes()
{
    const QString g = QStringLiteral("operacoes");
    // iniOperacaoYrq shares code 50 with iniOperacao and must still send parameter 3, as an empty
    // text. The occurrence id 4294967297 is 2^32 + 1, so a slot that narrowed it to 32 bits would
    // send 1. The tab in "Frota\tNorte" must be gone in the frame.
    return {
        {g, "iniOperacao(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t grpooid, QString eveacao)",
         CH(iniOperacao(s, 1301, 51, 52, QStringLiteral("Carregar no CD"))), 50,
         P::bloco({P::u32(0, 1301), P::u32(1, 51), P::u32(2, 52), P::latin1(3, QStringLiteral("Carregar no CD"))}),
         QVariant(), 2},
        {g, "iniOperacaoYrq(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t grpooid)",
         CH(iniOperacaoYrq(s, 1302, 53, 54)), 50,
         P::bloco({P::u32(0, 1302), P::u32(1, 53), P::u32(2, 54), P::latin1(3, QString())}), QVariant(), 2},
        {g,
         "iniOperacaoSequenciamentoMacroRb72(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t sqmoid)",
         CH(iniOperacaoSequenciamentoMacroRb72(s, 1303, 55, 56)), 269,
         P::bloco({P::u32(0, 1303), P::u32(1, 55), P::u32(2, 56)}), QVariant(), 2},
        {g, "trocarRotaVeiculoOperacao(QObject* solicitante, uint32_t veioid, uint32_t rotoid)",
         CH(trocarRotaVeiculoOperacao(s, 1304, 57)), 266, P::bloco({P::u32(0, 1304), P::u32(1, 57)}), 1304u},
        {g, "fimOperacao(QObject* solicitante, uint32_t veioid)", CH(fimOperacao(s, 1305)), 51,
         P::bloco({P::u32(0, 1305)}), QVariant(), 2},
        // Sort order 2 and 25 occurrences per request in the client state (see abrirTabela).
        {g, "getOcoPendVeiooid(QObject* solicitante, uint32_t mveioid)", CH(getOcoPendVeiooid(s, 1306)), 405,
         P::bloco({P::u32(0, 2), P::u32(1, 25), P::u32(2, 1306)})},
        {g,
         "atualizarOcorrencias(QObject* solicitante, uint64_t ocooid, uint32_t ocoeveoid, uint32_t ocoveioid, "
         "uint8_t status, QString ocoeventoconf)",
         CH(atualizarOcorrencias(s, Q_UINT64_C(4294967297), 58, 1307, 'C', QStringLiteral("Pânico|Ligar"))), 37,
         P::bloco({P::u64(0, Q_UINT64_C(4294967297)), P::u32(1, 58), P::u32(2, 1307), P::u8(3, 'C'),
                   P::latin1(4, QStringLiteral("Pânico|Ligar"))}),
         kept({qulonglong(4294967297ULL), 58u, 1307u, int('C'), QStringLiteral("Pânico|Ligar")})},
        {g, "getNotas(QObject* solicitante, uint32_t veioid, uint32_t quant)", CH(getNotas(s, 1308, 10)), 58,
         P::bloco({P::u32(0, 1308), P::u32(1, 10)})},
        {g, "inserirNota(QObject* solicitante, uint32_t veioid, QString text)",
         CH(inserirNota(s, 1309, QStringLiteral("Nota do turno"))), 57,
         P::bloco({P::u32(0, 1309), P::latin1(1, QStringLiteral("Nota do turno"))}), QVariant(), 4},
        {g, "inserirInformacao(QObject* solicitante, uint32_t veioid, uint8_t tipo, QString texto)",
         CH(inserirInformacao(s, 1310, 3, QStringLiteral("Frota\tNorte"))), 114,
         P::bloco({P::u32(0, 1310), P::u8(1, 3), P::latin1(2, QStringLiteral("FrotaNorte"))}), QVariant(), 4},
    };
}

// The position of the quantity differs between reports that look alike: relatorioPosicoes sends it
// last, while the message and operation reports send it as parameter 1, before the dates. The
// slots take the same argument order, so only the frame shows the difference.
QList<L> linhasDeRelatorios()
{
    const QString g = QStringLiteral("relatorios");
    // Shared by the call and by the expected values of the getRelatorio2 row. The lambda captures
    // a copy, since the row is used after this function has returned.
    const QStringList datas{QStringLiteral("2024-04-01 00:00"), QStringLiteral("2024-04-30 23:59")};
    // In the getRelatorio2 row the report type moves ahead of the two values, and the values are
    // followed by a 0, the edition, the language and the zone. The kept format is the caller's
    // "ss" plus "Usss" for those four, hence "ssUsss".
    return {
        {g,
         "relatorioPosicoes(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim, uint16_t quantidade)",
         CH(relatorioPosicoes(s, 1401, QStringLiteral("2024-01-01"), QStringLiteral("2024-01-02"), 100)), 15,
         P::bloco({P::u32(0, 1401), P::latin1(1, QStringLiteral("2024-01-01")), P::latin1(2, QStringLiteral("2024-01-02")),
                   P::u16(3, 100)})},
        {g,
         "relatorioMensagens(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim, uint16_t quantidade)",
         CH(relatorioMensagens(s, 1402, QStringLiteral("2024-02-01"), QStringLiteral("2024-02-02"), 101)), 78,
         P::bloco({P::u32(0, 1402), P::u16(1, 101), P::latin1(2, QStringLiteral("2024-02-01")),
                   P::latin1(3, QStringLiteral("2024-02-02"))}),
         kept({1402u})},
        {g,
         "relatorioOperacao(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim, uint16_t quantidade)",
         CH(relatorioOperacao(s, 1403, QStringLiteral("2024-03-01"), QStringLiteral("2024-03-02"), 102)), 80,
         P::bloco({P::u32(0, 1403), P::u16(1, 102), P::latin1(2, QStringLiteral("2024-03-01")),
                   P::latin1(3, QStringLiteral("2024-03-02"))}),
         kept({1403u})},
        {g, "relatorioLoginOnline(QObject* solicitante)", CH(relatorioLoginOnline(s)), 81, P::bloco({P::vazio(0)})},
        // Edition "m", effective language 3, zone "America/Sao_Paulo" (see abrirTabela).
        {g,
         "getRelatorio2(QObject* solicitante, uint32_t reloid, uint32_t veioid, QString strV, QStringList strlValores, "
         "uint8_t reltipo)",
         [datas](tcpClient* c, QObject* s) { c->getRelatorio2(s, 71, 1405, QStringLiteral("ss"), datas, 2); }, 124,
         P::bloco({P::u32(0, 71), P::u32(1, 1405), P::u8(2, 2), P::latin1(3, datas.at(0)), P::latin1(4, datas.at(1)),
                   P::u32(5, 0), P::latin1(6, QStringLiteral("m")), P::latin1(7, QStringLiteral("3")),
                   P::latin1(8, QStringLiteral("America/Sao_Paulo"))}),
         kept({71u, 1405u, QStringLiteral("ssUsss"), datas, 2})},
        {g, "enviarRastreabilidade(QObject* solicitante, uint32_t funcionalidade, QString acaoRealizada)",
         CH(enviarRastreabilidade(s, 73, QStringLiteral("EXIBIR"))), 449,
         P::bloco({P::u32(0, 73), P::latin1(1, QStringLiteral("EXIBIR"))}), 0},
    };
}

// Both map requests use UTF-8 for their texts, unlike most other rows, which are Latin-1. In "São
// Paulo" the ã takes two bytes, so a wrong encoding changes the length as well. The language at
// the end of the address row is "es" from the client state, not the number 3 used by the reports.
QList<L> linhasDeImagens()
{
    const QString g = QStringLiteral("imagens");
    // requisitarImagem is called here with image id 0, in which case count, delay and resolution
    // travel as given. With a known image id the slot replaces those three values, which
    // peculiaridades checks separately.
    return {
        {g, "getUltimaImagem(QObject* solicitante, uint32_t veioid, uint32_t id_imagem)", CH(getUltimaImagem(s, 1501, 0)),
         144, P::bloco({P::u32(0, 1501), P::u32(1, 0)}), 1501u},
        {g,
         "requisitarImagem(QObject* solicitante, uint32_t veioid, uint32_t idImagem, uint8_t nrImagens, uint8_t delay, "
         "uint8_t resolucao, uint8_t nrcamera, uint8_t envioImediato)",
         CH(requisitarImagem(s, 1502, 0, 4, 10, 2, 3, 1)), 145,
         P::bloco({P::u32(0, 1502), P::u32(1, 0), P::u8(2, 4), P::u8(3, 10), P::u8(4, 2), P::u8(5, 3), P::u8(6, 1)}),
         1502u},
        {g,
         "getListaPosImagem(QObject* solicitante, uint32_t veioid, QString dataInicial, QString dataFinal, uint32_t "
         "quantidade)",
         CH(getListaPosImagem(s, 1503, QStringLiteral("2024-05-01"), QStringLiteral("2024-05-02"), 50)), 163,
         P::bloco({P::u32(0, 1503), P::latin1(1, QStringLiteral("2024-05-01")),
                   P::latin1(2, QStringLiteral("2024-05-02")), P::u32(3, 50)})},
        // The client state's user name is "João Silva" (see abrirTabela).
        {g,
         "getMapaImagem(QObject* solicitante, double latitude, double longitude, uint64_t zoom, int width, int height)",
         CH(getMapaImagem(s, -23.5, -46.625, 1250, 250, 251)), 386,
         P::bloco({P::real(0, -23.5), P::real(1, -46.625), P::u64(2, 1250), P::u32(3, 250), P::u32(4, 251),
                   P::utf8(5, QStringLiteral("João Silva"))})},
        {g, "getMapaEndereco(QObject* solicitante, QString uf, QString cidade, QString rua, uint32_t cep)",
         CH(getMapaEndereco(s, QStringLiteral("SP"), QStringLiteral("São Paulo"), QStringLiteral("Rua Augusta"),
                            1305000)),
         106,
         P::bloco({P::utf8(0, QStringLiteral("SP")), P::utf8(1, QStringLiteral("São Paulo")),
                   P::utf8(2, QStringLiteral("Rua Augusta")), P::u32(3, 1305000), P::latin1(4, QStringLiteral("es"))})},
    };
}

// Which id is kept varies between slots that look alike: embarcarAcaoEmbarcada keeps the action
// (1705) and not the vehicle, desembarcarAcaoEmbarcada keeps the vehicle (1706), and
// cancelarComando keeps the 64-bit command id, although it also sends two smaller ids.
QList<L> linhasDeAcoes()
{
    const QString g = QStringLiteral("acoes");
    // The four times of insAcaoEmbarcada are int arguments but 8-bit parameters. 255 is the
    // largest that passes unchanged, and 300 is sent as 300 & 0xFF = 44. The 64-bit ids in this
    // group lie above 2^32, so losing the upper half would be noticed.
    return {
        {g, "getAcaoEmbarcada(QObject* solicitante)", CH(getAcaoEmbarcada(s)), 88, P::bloco({P::vazio(0)})},
        {g, "getDetalhesAcaoEmbarcada(QObject* solicitante, uint32_t acemoid)", CH(getDetalhesAcaoEmbarcada(s, 1701)),
         89, P::bloco({P::u32(0, 1701)}), 1701u},
        {g,
         "insAcaoEmbarcada(QObject* solicitante, uint32_t acemoid, QString acemnome, int tempo1, QString condicao1, "
         "QString acao1, int tempo2, QString condicao2, QString acao2, int tempo3, QString condicao3, QString acao3, "
         "int tempo4, QString condicao4, QString acao4)",
         CH(insAcaoEmbarcada(s, 1702, QStringLiteral("Ação A"), 1, QStringLiteral("c1"), QStringLiteral("a1"), 2,
                             QStringLiteral("c2"), QStringLiteral("a2"), 255, QStringLiteral("c3"), QStringLiteral("a3"),
                             300, QStringLiteral("c4"), QStringLiteral("a4"))),
         86,
         P::bloco({P::u32(0, 1702), P::latin1(1, QStringLiteral("Ação A")), P::u8(2, 1), P::latin1(3, "c1"),
                   P::latin1(4, "a1"), P::u8(5, 2), P::latin1(6, "c2"), P::latin1(7, "a2"), P::u8(8, 255),
                   P::latin1(9, "c3"), P::latin1(10, "a3"), P::u8(11, 300 & 0xFF), P::latin1(12, "c4"),
                   P::latin1(13, "a4")}),
         1702u},
        {g, "excluirAcaoEmbarcada(QObject* solicitante, uint32_t logoid)", CH(excluirAcaoEmbarcada(s, 1703)), 87,
         P::bloco({P::u32(0, 1703)}), 1703u},
        {g, "embarcarAcaoEmbarcada(QObject* solicitante, uint32_t veioid, uint32_t acemoid)",
         CH(embarcarAcaoEmbarcada(s, 1704, 1705)), 92, P::bloco({P::u32(0, 1704), P::u32(1, 1705)}), 1705u},
        {g, "desembarcarAcaoEmbarcada(QObject* solicitante, uint32_t veioid)", CH(desembarcarAcaoEmbarcada(s, 1706)), 91,
         P::bloco({P::u32(0, 1706)}), 1706u},
        {g, "getAcaoEmbarcadaAtual(QObject* solicitante, uint32_t veioid)", CH(getAcaoEmbarcadaAtual(s, 1707)), 90,
         P::bloco({P::u32(0, 1707)})},
        {g, "getComandosPendentes(QObject* solicitante, uint32_t veioid)", CH(getComandosPendentes(s, 1708)), 71,
         P::bloco({P::u32(0, 1708)}), 1708u},
        {g, "cancelarComando(QObject* solicitante, uint64_t comoid, uint32_t logoid, uint32_t veioid)",
         CH(cancelarComando(s, Q_UINT64_C(0x100000002), 1709, 1710)), 70,
         P::bloco({P::u64(0, Q_UINT64_C(0x100000002)), P::u32(1, 1709), P::u32(2, 1710)}), qulonglong(0x100000002ULL)},
        {g, "inserirGrupoComando(QObject* solicitante, uint32_t grcooid, QString grconome, QString grcoconfiguracao)",
         CH(inserirGrupoComando(s, 1711, QStringLiteral("Grupo A"), QStringLiteral("1;2;3"))), 127,
         P::bloco({P::u32(0, 1711), P::latin1(1, QStringLiteral("Grupo A")), P::latin1(2, QStringLiteral("1;2;3"))}),
         1711u},
        {g, "excluirGrupoComando(QObject* solicitante, uint32_t grcooid)", CH(excluirGrupoComando(s, 1712)), 128,
         P::bloco({P::u32(0, 1712)})},
        {g, "getGrupoComando(QObject* solicitante, uint32_t grcooid)", CH(getGrupoComando(s, 1713)), 129,
         P::bloco({P::u32(0, 1713)})},
        {g, "aplicarGrupoComando(QObject* solicitante, uint32_t grcooid, uint32_t veioid)",
         CH(aplicarGrupoComando(s, 1714, 1715)), 130, P::bloco({P::u32(0, 1714), P::u32(1, 1715)})},
        {g, "getConfTempoExp(QObject* solicitante)", CH(getConfTempoExp(s)), 125, P::bloco({P::vazio(0)})},
        {g, "setConfTempoExp(QObject* solicitante, uint32_t tempoGprs, uint32_t tempoSatelital, uint8_t gerarPopUp)",
         CH(setConfTempoExp(s, 2, 5, 1)), 126, P::bloco({P::u32(0, 2), P::u32(1, 5), P::u8(2, 1)})},
        {g, "getDispositivosInibidos(QObject* solicitante, uint32_t veioid)", CH(getDispositivosInibidos(s, 1716)), 131,
         P::bloco({P::u32(0, 1716)}), 1716u},
        {g,
         "inserirPontoRefEvento(QObject* solicitante, uint64_t ocooid, QString porenome, uint32_t porealtura, uint32_t "
         "porelargura)",
         CH(inserirPontoRefEvento(s, Q_UINT64_C(4294967301), QStringLiteral("Pátio"), 600, 700)), 260,
         P::bloco({P::u64(0, Q_UINT64_C(4294967301)), P::latin1(1, QStringLiteral("Pátio")), P::u32(2, 600),
                   P::u32(3, 700)}),
         qlonglong(4294967301LL)},
    };
}

// Routes exist in two wire forms: inserirRota and atualizarRota nest the points in a parameter,
// while the slots ending in 2 send them as raw bytes after the frame. Areas are split too:
// inserirArea uses raw bytes and atualizarArea a nested array. getPontosRota keeps its edit flag
// but does not send it.
QList<L> linhasDeRotasAreas()
{
    const QString g = QStringLiteral("rotasAreas");
    // One copy of the points feeds both the calls and the expected bytes. The lambdas capture it
    // by value because they run after this function returns.
    const QList<ponto> pts = pontosRota();
    // Rows with a raw payload are built as variables, so that the two extra fields can be filled
    // in by name after the usual ones. Parameter 3 announces the payload: 2 points of 532 bytes.
    L inserirRota2{g,
                   "inserirRota2(QObject* solicitante, QString rotnome, uint32_t rotraio, QList<ponto> lstPontos, bool "
                   "forcar)",
                   [pts](tcpClient* c, QObject* s) { c->inserirRota2(s, QStringLiteral("Rota 4"), 103, pts, false); },
                   268,
                   P::bloco({P::latin1(0, QStringLiteral("Rota 4")), P::u32(1, 103), P::u8(2, 0),
                             P::u32(3, 2 * 532)})};
    inserirRota2.payload = payloadPontosRota(pts);
    // Names the parameter that holds the payload size. It must agree with the block above, because
    // the bytes after the frame have no head of their own and would otherwise be taken for the
    // start of the next frame.
    inserirRota2.idTamanhoPayload = 3;
    // The route id comes first here and there is no force flag, so all other parameters shift
    // compared with inserirRota2. The size still ends up as parameter 3.
    L atualizarRota2{g,
                     "atualizarRota2(QObject* solicitante, uint32_t rotoid, QString rotnome, uint32_t rotraio, "
                     "QList<ponto> lstPontos)",
                     [pts](tcpClient* c, QObject* s) { c->atualizarRota2(s, 1802, QStringLiteral("Rota 5"), 104, pts); },
                     267,
                     P::bloco({P::u32(0, 1802), P::latin1(1, QStringLiteral("Rota 5")), P::u32(2, 104),
                               P::u32(3, 2 * 532)})};
    atualizarRota2.payload = payloadPontosRota(pts);
    atualizarRota2.idTamanhoPayload = 3;
    // The rule flag is sent as one byte and the size as parameter 2. Two vertices of 16 bytes
    // announce 32.
    L inserirArea{g, "inserirArea(QObject* solicitante, QString arenome, QList<ponto> lstPontos, bool areregra)",
                  [pts](tcpClient* c, QObject* s) { c->inserirArea(s, QStringLiteral("Área 1"), pts, true); }, 32,
                  P::bloco({P::latin1(0, QStringLiteral("Área 1")), P::u8(1, 1), P::u32(2, 2 * 16)})};
    inserirArea.payload = payloadVertices(pts);
    inserirArea.idTamanhoPayload = 2;
    // The two overloads of inserirRota share a name but use codes 110 and 23, and just the one
    // with the force flag sends it. Their signatures must be written out in full, because the
    // check for duplicate rows compares signatures and not names.
    return {
        {g,
         "inserirRota(QObject* solicitante, QString rotnome, uint32_t rotraio, QList<ponto> lstPontos, bool forcar)",
         [pts](tcpClient* c, QObject* s) { c->inserirRota(s, QStringLiteral("Rota 1"), 100, pts, true); }, 110,
         P::bloco({P::latin1(0, QStringLiteral("Rota 1")), P::u32(1, 100), P::u8(2, 1),
                   P::bytes(3, arrayPontosRota(pts))})},
        {g, "inserirRota(QObject* solicitante, QString rotnome, uint32_t rotraio, QList<ponto> lstPontos)",
         [pts](tcpClient* c, QObject* s) { c->inserirRota(s, QStringLiteral("Rota 2"), 101, pts); }, 23,
         P::bloco({P::latin1(0, QStringLiteral("Rota 2")), P::u32(1, 101), P::bytes(2, arrayPontosRota(pts))})},
        {g,
         "atualizarRota(QObject* solicitante, uint32_t rotoid, QString rotnome, uint32_t rotraio, QList<ponto> "
         "lstPontos)",
         [pts](tcpClient* c, QObject* s) { c->atualizarRota(s, 1801, QStringLiteral("Rota 3"), 102, pts); }, 24,
         P::bloco({P::u32(0, 1801), P::latin1(1, QStringLiteral("Rota 3")), P::u32(2, 102),
                   P::bytes(3, arrayPontosRota(pts))})},
        inserirRota2,
        atualizarRota2,
        {g, "getRotas(QObject* solicitante)", CH(getRotas(s)), 26, P::bloco({P::vazio(0)})},
        {g, "excluirRota(QObject* solicitante, uint32_t rotoid)", CH(excluirRota(s, 1803)), 25,
         P::bloco({P::u32(0, 1803)}), kept({1803u})},
        {g, "getPontosRota(QObject* solicitante, uint32_t rotoid, bool editar)", CH(getPontosRota(s, 1804, true)), 27,
         P::bloco({P::u32(0, 1804)}), kept({1804u, true})},
        inserirArea,
        {g,
         "atualizarArea(QObject* solicitante, uint32_t areoid, QString arenome, QList<ponto> lstPontos, bool areregra)",
         [pts](tcpClient* c, QObject* s) { c->atualizarArea(s, 1805, QStringLiteral("Área 2"), pts, false); }, 33,
         P::bloco({P::u32(0, 1805), P::latin1(1, QStringLiteral("Área 2")), P::u8(2, 0),
                   P::bytes(3, arrayVertices(pts))})},
        {g, "getAreas(QObject* solicitante)", CH(getAreas(s)), 410, P::bloco({P::vazio(0)})},
        {g, "excluirArea(QObject* solicitante, uint32_t areoid)", CH(excluirArea(s, 1806)), 34,
         P::bloco({P::u32(0, 1806)}), kept({1806u})},
        {g, "getPontosArea(QObject* solicitante, uint32_t areoid)", CH(getPontosArea(s, 1807)), 36,
         P::bloco({P::u32(0, 1807)}), kept({1807u})},
    };
}

// Point groups mix three ways to send a list: raw ids after the frame, a nested array of ids, and
// for layouts an array of point and group pairs. The slot names do not tell which one applies, so
// each row spells it out.
QList<L> linhasDePontosGrupos()
{
    const QString g = QStringLiteral("pontosGrupos");
    // The size travels as a signed 32-bit value here, 3 ids * 4 bytes = 12. The kept list is the
    // group id followed by the point ids; the group name is sent but not kept.
    L associar{g,
               "associarGrupoPontos(QObject* solicitante, uint32_t grpooid, QString grponome, QList<uint32_t> lstPontos)",
               CH(associarGrupoPontos(s, 1906, QStringLiteral("G1"), {41, 42, 43})), 44,
               P::bloco({P::u32(0, 1906), P::latin1(1, QStringLiteral("G1")), P::i32(2, 12)}),
               kept({1906u, 41u, 42u, 43u})};
    associar.payload = payloadIds({41, 42, 43});
    associar.idTamanhoPayload = 2;
    // Same payload as associarGrupoPontos, but the target flag takes parameter 2 and pushes the
    // size to parameter 3, so idTamanhoPayload differs between two otherwise similar rows.
    L manipular{g,
                "manipularGrupoPontoAlvo(QObject* solicitante, uint32_t grpooid, QString grponome, QList<uint32_t> "
                "lstPontos, uint8_t alvo)",
                CH(manipularGrupoPontoAlvo(s, 1907, QStringLiteral("G2"), {44, 45}, 1)), 111,
                P::bloco({P::u32(0, 1907), P::latin1(1, QStringLiteral("G2")), P::u8(2, 1), P::i32(3, 8)}),
                kept({1907u, 44u, 45u})};
    manipular.payload = payloadIds({44, 45});
    manipular.idTamanhoPayload = 3;
    // The size sits in the middle of this block: parameter 1 is the length of the file and
    // parameter 2 the layout. Code that took the last parameter for the size would read 3 bytes
    // instead of 5.
    L sequencia{g,
                "embarcarSequenciaPontosZpt(QObject* solicitante, uint32_t veioid, QByteArray byteArrayArquivo, "
                "uint32_t layoutPontos)",
                CH(embarcarSequenciaPontosZpt(s, 1920, QByteArray("\x01\x00seq", 5), 3)), 221,
                P::bloco({P::u32(0, 1920), P::u32(1, 5), P::u32(2, 3)}), 1920u};
    // The length 5 is given explicitly because the data holds a zero byte at its second position;
    // without it the array would stop after the first byte and the zero would go untested.
    sequencia.payload = QByteArray("\x01\x00seq", 5);
    sequencia.idTamanhoPayload = 1;
    // embarcarLayoutGrupoPonto receives vehicle 1916 and then layout 1917 but sends the layout
    // first and keeps it. embarcarGrupo, which looks the same, sends the vehicle first and keeps
    // nothing. insLayoutGrupoPonto pairs its two lists by position: point 61 with group 1, point
    // 62 with group 15.
    return {
        {g, "getPontosReferencia(QObject* solicitante)", CH(getPontosReferencia(s)), 41, P::bloco({P::vazio(0)})},
        {g,
         "inserirPontoReferencia(QObject* solicitante, QString porenome, QString poredescricao, double porelatitude1, "
         "double porelongitude1, double porelatitude2, double porelongitude2, QString poreacao, uint8_t "
         "poreembarcado)",
         CH(inserirPontoReferencia(s, QStringLiteral("PR1"), QStringLiteral("Doca"), -23.125, -46.125, -23.25, -46.25,
                                   QStringLiteral("avisar"), 1)),
         38,
         P::bloco({P::latin1(0, QStringLiteral("PR1")), P::latin1(1, QStringLiteral("Doca")), P::real(2, -23.125),
                   P::real(3, -46.125), P::real(4, -23.25), P::real(5, -46.25), P::latin1(6, QStringLiteral("avisar")),
                   P::u8(7, 1)}),
         kept({QStringLiteral("PR1"), QStringLiteral("Doca"), -23.125, -46.125, -23.25, -46.25,
               QStringLiteral("avisar"), 1})},
        {g,
         "atualizarPontoReferencia(QObject* solicitante, uint32_t poreoid, QString porenome, QString poredescricao, "
         "double porelatitude1, double porelongitude1, double porelatitude2, double porelongitude2, QString poreacao, "
         "uint8_t poreembarcado)",
         CH(atualizarPontoReferencia(s, 1901, QStringLiteral("PR2"), QStringLiteral("Pátio"), -22.5, -45.5, -22.75,
                                     -45.75, QStringLiteral("parar"), 0)),
         39,
         P::bloco({P::u32(0, 1901), P::latin1(1, QStringLiteral("PR2")), P::latin1(2, QStringLiteral("Pátio")),
                   P::real(3, -22.5), P::real(4, -45.5), P::real(5, -22.75), P::real(6, -45.75),
                   P::latin1(7, QStringLiteral("parar")), P::u8(8, 0)}),
         kept({1901u, QStringLiteral("PR2"), QStringLiteral("Pátio"), -22.5, -45.5, -22.75, -45.75,
               QStringLiteral("parar"), 0})},
        {g, "excluirPontoReferencia(QObject* solicitante, uint32_t poreoid)", CH(excluirPontoReferencia(s, 1902)), 40,
         P::bloco({P::u32(0, 1902)}), kept({1902u})},
        {g, "getPontoReferencia(QObject* solicitante, uint32_t poreoid)", CH(getPontoReferencia(s, 1903)), 112,
         P::bloco({P::u32(0, 1903)}), 1903u},
        {g, "getPontosReferenciaEmbarcadosZpt(QObject* solicitante)", CH(getPontosReferenciaEmbarcadosZpt(s)), 219,
         P::bloco({P::vazio(0)})},
        {g, "getGrupo(QObject* solicitante)", CH(getGrupo(s)), 46, P::bloco({P::vazio(0)})},
        {g, "getPontosGrupo(QObject* solicitante, uint32_t grpooid)", CH(getPontosGrupo(s, 1904)), 47,
         P::bloco({P::u32(0, 1904)}), kept({1904u})},
        {g, "excluirGrupo(QObject* solicitante, uint32_t grpooid)", CH(excluirGrupo(s, 1905)), 45,
         P::bloco({P::u32(0, 1905)}), kept({1905u})},
        associar,
        manipular,
        {g, "embarcarGrupo(QObject* solicitante, uint32_t veioid, uint32_t grpooid)", CH(embarcarGrupo(s, 1908, 1909)),
         48, P::bloco({P::u32(0, 1908), P::u32(1, 1909)})},
        {g, "desembarcarGrupo(QObject* solicitante, uint32_t veioid)", CH(desembarcarGrupo(s, 1910)), 49,
         P::bloco({P::u32(0, 1910)}), 1910u},
        {g, "embarcarGrupoPontosMulti(QObject* solicitante, uint32_t grpooid, QList<uint32_t> lstVeioid)",
         CH(embarcarGrupoPontosMulti(s, 1911, {51, 52})), 235,
         P::bloco({P::u32(0, 1911), P::bytes(1, arrayIds({51, 52}))})},
        {g, "desembarcarGrupoPontosMulti(QObject* solicitante, QList<uint32_t> lstVeioid)",
         CH(desembarcarGrupoPontosMulti(s, {53, 54})), 236, P::bloco({P::bytes(0, arrayIds({53, 54}))})},
        {g, "getGrupoAtual(QObject* solicitante, uint32_t veioid)", CH(getGrupoAtual(s, 1912)), 82,
         P::bloco({P::u32(0, 1912)})},
        {g, "getConfigGrupoPonto(QObject* solicitante)", CH(getConfigGrupoPonto(s)), 182, P::bloco({P::vazio(0)})},
        {g, "insConfigGrupoPonto(QObject* solicitante, QString strConfig)",
         CH(insConfigGrupoPonto(s, QStringLiteral("Norte@|@Sul"))), 183,
         P::bloco({P::latin1(0, QStringLiteral("Norte@|@Sul"))})},
        {g, "getLayoutsGrupoPonto(QObject* solicitante)", CH(getLayoutsGrupoPonto(s)), 184, P::bloco({P::vazio(0)})},
        {g,
         "insLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout, QString nomeLayout, QList<uint32_t> lstPontos, "
         "QList<uint16_t> lstGrupos)",
         CH(insLayoutGrupoPonto(s, 1913, QStringLiteral("L1"), {61, 62}, {1, 15})), 185,
         P::bloco({P::u32(0, 1913), P::latin1(1, QStringLiteral("L1")),
                   P::bytes(2, P::array({P::bloco({P::u32(0, 61), P::u32(1, 1)}),
                                         P::bloco({P::u32(0, 62), P::u32(1, 15)})}))})},
        {g, "getDetalheLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout)", CH(getDetalheLayoutGrupoPonto(s, 1914)),
         186, P::bloco({P::u32(0, 1914)}), 1914u},
        {g, "excluirLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout)", CH(excluirLayoutGrupoPonto(s, 1915)),
         189, P::bloco({P::u32(0, 1915)}), 1915u},
        {g, "embarcarLayoutGrupoPonto(QObject* solicitante, uint32_t veioid, uint32_t idLayout)",
         CH(embarcarLayoutGrupoPonto(s, 1916, 1917)), 187, P::bloco({P::u32(0, 1917), P::u32(1, 1916)}), 1917u},
        {g, "desembarcarLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout)",
         CH(desembarcarLayoutGrupoPonto(s, 1918)), 188, P::bloco({P::u32(0, 1918)}), 1918u},
        {g, "getLayoutGruposPontoAtual(QObject* solicitante, uint32_t veioid)", CH(getLayoutGruposPontoAtual(s, 1919)),
         218, P::bloco({P::u32(0, 1919)})},
        sequencia,
    };
}

#undef CH

// Joins the groups into the 166 rows that tabelaDeConformidade and direitosDeComando run in one
// session. Tickets are handed out in this order, but no row states a ticket number, so rows can be
// moved freely.
QList<L> tabelaCompleta()
{
    return linhasDeVeiculos() + linhasDeModoSeguro() + linhasDeSenhas() + linhasDeOperacoes() + linhasDeRelatorios()
           + linhasDeImagens() + linhasDeAlertas() + linhasDeAcoes() + linhasDeRotasAreas() + linhasDePontosGrupos();
}

// --- fixtures ---------------------------------------------------------------------------------

void gravarVeiculos(cliConf& conf, quint32 primeiro, int quantidade, quint32 passo)
{
    // All inserts share one transaction. The limit tests write more than eight thousand vehicles,
    // which would be slow if every insert were committed on its own.
    conf.iniciarTransacao();
    for (int i = 0; i < quantidade; ++i) {
        // Ids run from the first value in equal steps: (10, 3, 10) gives 10, 20 and 30, and (1,
        // 8189, 1) gives 1 to 8189. Apart from the id, the 1 and a numbered text, every field is
        // empty or zero, because the requests tested here read nothing but the ids.
        const dadosVeiculo v(primeiro + quint32(i) * passo, 1, QStringLiteral("AAA%1").arg(i), QString(), QString(),
                             QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             QString(), QString(), QString(), QString(), QString(), QString(), QString(), 0, 0, 0, 0,
                             0);
        conf.bd()->insVeiculo(v, false);
    }
    conf.finalizarTransacao();
}

// A session with the client state every row assumes.
bool abrirTabela(conformidadeRequisicoes& r, int ticketsPrevios = 3)
{
    // These values are part of the expected frames and registry entries. The login appears in the
    // inserted alerts, the user name in the map image, the edition and zone in the generic report,
    // the language in the address, and the order and quantity in the pending occurrences. Changing
    // one here means changing the rows that quote it.
    cliConf& c = r.conf();
    c.setLogin(QStringLiteral("op1"));
    c.setUsuario(QStringLiteral("João Silva"));
    c.setEdicao(QStringLiteral("m"));
    c.setTimeZone(QTimeZone(QByteArrayLiteral("America/Sao_Paulo")));
    c.setIdioma(QStringLiteral("es"));
    // enviarRastreabilidade sends only for such a login. With false here its row in the table
    // would find no frame; peculiaridades switches it off to test exactly that.
    c.setLoginEmail(true);
    c.setOrdemFiltro(2);
    c.setNumOcorrencias(25);
    // iniciarBd answers with a text that is empty on success. The callers wrap this function in
    // QVERIFY, so a failure here stops the test before any request is sent.
    if (!c.iniciarBd().isEmpty())
        return false;
    // The cache can be filled only once the database is open, and it is filled before the session
    // opens. The ids 10, 20 and 30 are the ones the panic-test row expects.
    gravarVeiculos(c, 10, 3, 10);
    // The argument sets how many tickets are already taken. As numbering starts at 0, it is also
    // the ticket of the first request that follows: with 7 the first frame carries 07 00.
    return r.abrir(ticketsPrevios);
}

// Runs every row and collects what failed.
QStringList verificarTodas(conformidadeRequisicoes& r, const QList<L>& linhas)
{
    // Failures are gathered instead of stopping at the first one, so a single run shows every
    // broken row. The caller passes the joined list to QVERIFY2.
    QStringList falhas;
    for (const L& l : linhas) {
        const QString d = r.verificar(l);
        // An empty answer means that the row passed. Otherwise the report gets the slot name in
        // front, the part of the signature before the bracket. The labels in listas that have no
        // bracket are used whole, because left(-1) returns the full text.
        if (!d.isEmpty())
            falhas << l.assinatura.left(l.assinatura.indexOf(QLatin1Char('('))) + QLatin1String(": ") + d;
    }
    return falhas;
}

// One call on the session; its one frame (tipo 0 when none came).
quadroTeste umQuadro(conformidadeRequisicoes& r, const L::Chamada& chamar, quint16 codigo, int idTamanho = -1)
{
    // Fills in only what is needed to send and receive; no block or kept value is compared here,
    // as the callers examine the returned frame themselves. idTamanho stays -1 for frames without
    // a raw payload.
    L l;
    l.chamar = chamar;
    l.codigo = codigo;
    l.idTamanhoPayload = idTamanho;
    // The requester lives only as long as this call. A test that compares the requester in a later
    // comandoNaoEnviado signal must therefore make the call itself with an object of its own, as
    // listas and alemDosLimites do.
    QObject solicitante;
    return r.enviar(l, &solicitante);
}

} // namespace

// Every test opens its own session through abrirTabela, so tickets, rights and cache contents
// never carry over from one test or data row to the next. What the tests do share is global: the
// log settings and the current language, which initTestCase and init set.
class tst_requisicoes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void tabelaDeConformidade();
    void direitosDeComando();
    void vetoresDeBytes();
    void payloads_data();
    void payloads();
    void listas();
    void alemDosLimites_data();
    void alemDosLimites();
    void relatorioGenerico_data();
    void relatorioGenerico();
    void textos_data();
    void textos();
    void peculiaridades();
    void linhasDeEntrada_data();
    void linhasDeEntrada();
    void recusadoSemLinha();
};

namespace {

// The log lines of the method "tcpClient::<metodo>" as (source line, message) pairs, from the
// file the calls below wrote with every network line on.
QList<QPair<int, QString>> linhasDoMetodo(const QByteArray& log, const QString& metodo)
{
    // A log line is read by position: a bracket, four characters of source line, two more
    // characters, the method from offset 7, the separator, then the message. For "(0123)
    // tcpClient::last |  > last()" the result is 123 and " > last()", with the leading space kept.
    QList<QPair<int, QString>> saida;
    // The whole name is compared and not just its beginning. Otherwise inserirEvento would also
    // collect the lines of inserirEventoYrq and the other longer names.
    const QByteArray chave = (QStringLiteral("tcpClient::") + metodo).toLatin1();
    for (const QByteArray& linha : log.split('\n')) {
        const int barra = linha.indexOf(" | ");
        // The name field is trimmed before the comparison, because padding may stand between it
        // and the separator. Lines without the opening bracket or the separator, such as the empty
        // one after the last line break, are passed over.
        if (!linha.startsWith('(') || barra < 0 || linha.mid(7, barra - 7).trimmed() != chave)
            continue;
        saida << qMakePair(linha.mid(1, 4).toInt(), QString::fromLatin1(linha.mid(barra + 3)));
    }
    return saida;
}

// Runs the calls with every network log line written to a file and returns the file.
QByteArray registrar(conformidadeRequisicoes& r, const std::function<void(tcpClient*, QObject*)>& chamar)
{
    // Every call uses the same file name, so the file is removed first. Without that, lines from
    // an earlier row or from an earlier run of the program could be counted again.
    const QString arquivo = testsupport::caminhoTemporario(QStringLiteral("requisicoes.log"));
    QFile::remove(arquivo);
    // Logging is switched on only around the call. The session was opened before with logging off,
    // so the file holds the lines of the request and not those of the connection.
    SDebug::instancia().iniciaDebug(SDebug::REDE | SDebug::ERRO | SDebug::ARQUIVO, arquivo);
    QObject janela;
    chamar(r.conexao(), &janela);
    // Logging is switched off before the file is read, so nothing is added while it is examined
    // and the next test starts silent again.
    SDebug::instancia().iniciaDebug(0, QString());
    QFile f(arquivo);
    // The lines are looked at as bytes and decoded later as Latin-1. If the file cannot be opened,
    // the result is an empty array and no method has any line in it.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Runs once before all tests. A mask of 0 with no file keeps the log quiet. The two types are
// registered by name because the spies on comandoNaoEnviado have to store its arguments as
// variants, and the lookup goes by the type names written in the signal.
void tst_requisicoes::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<QObject*>("QObject*");
}

// Qt Test calls this before every test function and every data row. Language id 3 is what the
// generic report must send as the text "3"; it is separate from the "es" that abrirTabela stores
// in the client state.
void tst_requisicoes::init()
{
    stIdioma idioma;
    idioma.setId(3);
    RegiaoIdioma::instancia()->setIdioma(idioma);
}

// One row per slot: the count per group, each signature a slot of the class, and each row's
// frame, ticket and registry entry against the test server.
void tst_requisicoes::tabelaDeConformidade()
{
    // The counts are compared before anything is sent. Whoever adds a slot row has to raise both
    // its group's count and the total of 166, so a row that vanishes by accident cannot go
    // unnoticed.
    const QList<L> linhas = tabelaCompleta();
    const QMap<QString, int> contagem = contarPorGrupo(linhas);
    const QMap<QString, int> esperada{{"veiculos", 28}, {"modoSeguro", 16}, {"senhas", 8},    {"operacoes", 10},
                                      {"relatorios", 6}, {"imagens", 5},    {"alertas", 37}, {"acoes", 17},
                                      {"rotasAreas", 13}, {"pontosGrupos", 26}};
    QCOMPARE(contagem, esperada);
    QCOMPARE(linhas.size(), 166);

    // Checks the table itself: every signature must name a real slot of the class. Failures are
    // collected in normalised form, the same form in which the comparison is made.
    QStringList semSlot;
    QSet<QByteArray> assinaturas;
    for (const L& l : linhas) {
        if (!ehSlotDeTcpClient(l.assinatura))
            semSlot << QString::fromLatin1(assinaturaNormalizada(l.assinatura));
        assinaturas.insert(assinaturaNormalizada(l.assinatura));
    }
    QVERIFY2(semSlot.isEmpty(), qPrintable(semSlot.join(QLatin1Char('\n'))));
    // The set drops equal signatures, so equal sizes prove that no slot has two rows. The two
    // inserirRota overloads count as different because their parameter lists differ.
    QCOMPARE(assinaturas.size(), linhas.size());

    conformidadeRequisicoes r;
    QVERIFY(abrirTabela(r));
    // One session serves all 166 rows, so a slot that left stray bytes or a wrong state behind
    // would also disturb the rows after it.
    const QStringList falhas = verificarTodas(r, linhas);
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
}

// With a command-rights mask of 0 exactly the nine slots with a rights bit show the box and
// send nothing; every other row still sends. With every bit set every row sends.
void tst_requisicoes::direitosDeComando()
{
    // The first part needs no server: it gathers every row with a rights bit as "name:bit" and
    // compares the sorted list with a fixed one. Giving a slot a bit, or taking it away, must be
    // repeated in that list.
    const QList<L> linhas = tabelaCompleta();
    QStringList comDireito;
    for (const L& l : linhas) {
        if (l.direito)
            comDireito << QStringLiteral("%1:%2").arg(l.assinatura.left(l.assinatura.indexOf(QLatin1Char('('))))
                                                 .arg(l.direito);
    }
    // The table order follows the groups, so the list is sorted before it is compared. The colon
    // sorts before letters, which puts "iniOperacao:2" ahead of the longer names that begin the
    // same way.
    std::sort(comDireito.begin(), comDireito.end());
    QCOMPARE(comDireito, QStringList({"atiAnaliseRef:1024", "desAnaliseRef:1024", "fimOperacao:2", "iniOperacao:2",
                                      "iniOperacaoSequenciamentoMacroRb72:2", "iniOperacaoYrq:2",
                                      "inserirInformacao:4", "inserirNota:4", "last:128"}));

    conformidadeRequisicoes r;
    QVERIFY(abrirTabela(r));
    // The rights are changed on the open session, so the check has to read them at the time of
    // each call and not only at login.
    r.conf().setPermComando(0);
    // The frames received so far are remembered, because the session may already hold some from
    // opening; only the difference belongs to the rows.
    const int quadros = r.servidor().recebidos().size();
    QStringList falhas = verificarTodas(r, linhas);
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
    QCOMPARE(r.caixas().mensagens.size(), 9);
    // Of the 166 rows, 9 are refused for lack of rights and 2, the masking slots, never send. That
    // leaves 155 frames.
    QCOMPARE(r.servidor().recebidos().size() - quadros, 166 - 9 - 2);

    // Each bit alone opens exactly its own slots.
    r.conf().setPermComando(2 | 4 | 128 | 1024);
    // The second pass runs with the four bits set together. The number of boxes must still be the
    // nine of the first pass, which shows that no row was refused this time.
    falhas = verificarTodas(r, linhas);
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
    QCOMPARE(r.caixas().mensagens.size(), 9);
}

// The byte vectors given for single requests, under their tickets.
void tst_requisicoes::vetoresDeBytes()
{
    {
        // Seven tickets are used up first, so the vector can contain 07 00. Each block of this
        // test opens its own session, because the expected bytes depend on the ticket.
        conformidadeRequisicoes r;
        QVERIFY(abrirTabela(r, 7));
        quadroTeste q = umQuadro(r, [](tcpClient* c, QObject* s) { c->tempoEnvioPosicoes(s, 1000, 60); }, 12);
        // Read from the left: 43 is the frame type, 0C 00 the code 12, 07 00 the ticket, 02 the
        // number of parameters. Each parameter follows as id, 16-bit length and value: E8 03 00 00
        // is 1000 and 3C 00 is 60. All numbers are little-endian.
        QCOMPARE(q.bruto, P::deHex("43 0C 00 07 00 02 00 04 00 E8 03 00 00 01 02 00 3C 00"));
        q = umQuadro(r, [](tcpClient* c, QObject* s) { c->setAtuador(s, 1000, 197, 1); }, 9);
        // 5 bytes of frame head and 26 of block. The block is 1 count byte, 7 for the vehicle, 3
        // for the head of the list and 15 for the list with its one pair.
        QCOMPARE(q.bruto.size(), 31);
        QCOMPARE(r.blocoDe(q), P::deHex("02 00 04 00 E8 03 00 00 01 0F 00 01 00 02 00 01 00 02 00 01 00 C5 01 01 00 01"));
        q = umQuadro(r, [](tcpClient* c, QObject* s) { c->setSensorInibicao(s, 1000, 231, 1); }, 107);
        QCOMPARE(r.blocoDe(q), P::deHex("04 00 04 00 E8 03 00 00 01 01 00 00 02 01 00 01 03 02 00 E7 00"));
        q = umQuadro(r, [](tcpClient* c, QObject* s) { c->fusoHorarioPRV8(s, 1000, -3); }, 359);
        // A negative time zone goes out as a signed 32-bit number in two's complement, so -3 is FD
        // FF FF FF. Both time-zone slots are checked, since they have separate codes.
        QCOMPARE(q.parametro(1)->valor, P::deHex("FD FF FF FF"));
        q = umQuadro(r, [](tcpClient* c, QObject* s) { c->fusoHorarioRB72(s, 1000, -3); }, 159);
        QCOMPARE(q.parametro(1)->valor, P::deHex("FD FF FF FF"));
        q = umQuadro(r, [](tcpClient* c, QObject* s) { c->setVelocidadeMinimaZpt(s, 1000, 40, 3); }, 211);
        // The count byte is 02: the third argument of the call leaves no trace in the frame. The
        // speed 40 is the single byte 28.
        QCOMPARE(r.blocoDe(q), P::deHex("02 00 04 00 E8 03 00 00 01 01 00 28"));
        q = umQuadro(r, [](tcpClient* c, QObject* s) { c->setVelocidadeMaximaZpt(s, 1000, 255, 0); }, 208);
        // 255 is the largest speed the 8-bit parameter can hold, and 0 must be sent as a value and
        // not be left out.
        QCOMPARE(q.numero(1), quint64(255));
        QCOMPARE(q.numero(2), quint64(0));
        q = umQuadro(r, [](tcpClient* c, QObject* s) { c->setModoSeguroSaida(s, 1000, 5, 0); }, 215);
        // Only the end of the list is compared, which is the record itself: two parameters, id 5,
        // state 0. Switching off has to send the pair with a zero state and not an empty list.
        QVERIFY(q.parametro(1)->valor.endsWith(P::deHex("02 00 01 00 05 01 01 00 00")));
        q = umQuadro(r, [](tcpClient* c, QObject* s) { c->listVeiculosPanicoTeste(s, 0, 0); }, 346);
        QCOMPARE(q.numero(0), quint64(3));
        // 6 bytes of array head and 3 vehicles of 8 bytes each. Both arguments of the call are 0
        // here and other numbers in the table, with the same frame in either case.
        QCOMPARE(q.parametro(1)->valor.size(), 30);
        QCOMPARE(r.conf().getComando(q.ticket).parametros, QVariant(kept({3, 10u, 20u, 30u})));
        q = umQuadro(r, [](tcpClient* c, QObject* s) { c->iniOperacaoYrq(s, 1000, 7, 0); }, 50);
        // The last three bytes, 03 00 00, are parameter 3 with length 0. An empty text is still
        // present as a parameter, so the count byte stays at 04.
        QCOMPARE(r.blocoDe(q), P::deHex("04 00 04 00 E8 03 00 00 01 04 00 07 00 00 00 02 04 00 00 00 00 00 03 00 00"));
        q = umQuadro(
            r, [](tcpClient* c, QObject* s) { c->atualizarOcorrencias(s, Q_UINT64_C(4294967297), 1, 2, 'V', QString()); },
            37);
        // 2^32 + 1 has a 1 in each half, so the loss of either half, or a wrong byte order, would
        // be visible.
        QCOMPARE(q.parametro(0)->valor, P::deHex("01 00 00 00 01 00 00 00"));
        q = umQuadro(r, [](tcpClient* c, QObject* s) { c->cancelarComando(s, Q_UINT64_C(0x0102030405060708), 1, 2); },
                     70);
        // 12 bytes cover the count, the id, the length and the eight bytes of the 64-bit number.
        // Its digits are all different, so the vector shows the complete byte order.
        QCOMPARE(r.blocoDe(q).left(12), P::deHex("03 00 08 00 08 07 06 05 04 03 02 01"));
        // Fifteen empty group names.
        q = umQuadro(r, [](tcpClient* c, QObject* s) { c->insConfigGrupoPonto(s, QStringList(QVector<QString>(15).toList()).join(QStringLiteral("@|@"))); }, 183);
        // Joining 15 empty names leaves only the 14 separators between them, 14 * 3 = 42
        // characters. The empty names must not be dropped, as the position of a name is all that
        // identifies it in this text.
        QCOMPARE(q.texto(0), QString(QStringLiteral("@|@")).repeated(14));
        QCOMPARE(q.texto(0).size(), 42);
    }
    {
        conformidadeRequisicoes r;
        QVERIFY(abrirTabela(r, 3));
        quadroTeste q = umQuadro(r, [](tcpClient* c, QObject* s) { c->associarEventoVeiculos(s, 5, {7, 9}); }, 20);
        // The bars only group the digits for the reader. 16 00 is the list length of 22 bytes: a
        // record with the count 2, followed by one record for each of the ids 7 and 9.
        QCOMPARE(q.bruto, P::deHex("43 14 00 03 00 | 02 | 00 04 00 05 00 00 00 | 01 16 00 | 01 00 02 00 02 00 | "
                                   "01 00 04 00 07 00 00 00 | 01 00 04 00 09 00 00 00"));
    }
    {
        conformidadeRequisicoes r;
        QVERIFY(abrirTabela(r, 3));
        const quadroTeste q = umQuadro(r, [](tcpClient* c, QObject* s) { c->getComandosPendentes(s, 7); }, 71);
        QCOMPARE(q.bruto, P::deHex("43 47 00 03 00 | 01 | 00 04 00 07 00 00 00"));
    }
}

// Raw payloads after the frame: size parameter and bytes, and a request right after each one
// is decoded cleanly.
void tst_requisicoes::payloads_data()
{
    // Each row gives a request, its code, the parameter that announces the payload size, and the
    // exact bytes expected after the frame.
    QTest::addColumn<L::Chamada>("chamar");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<int>("idTamanho");
    QTest::addColumn<QByteArray>("payload");

    // A point without a name must still take the full 512 bytes, all zero, or the fields after it
    // would slide. The radius 7 stands right behind them and would reveal such a shift.
    ponto semNome(-46.5, -23.25);
    semNome.raio = 7;
    // The radius is not set here, and the expected bytes below hold a 0 in its place, so the row
    // also fixes the default of a new point. The name of 600 characters must be cut to 512.
    ponto longo(1.5, 2.5);
    longo.nome = QString(600, QLatin1Char('n'));
    QByteArray esperadoSemNome = QByteArray(512, '\0') + le32(7) + leReal(-46.5) + leReal(-23.25);
    QByteArray esperadoLongo = QByteArray(512, 'n') + le32(0) + leReal(1.5) + leReal(2.5);

    QTest::newRow("inserirArea lon,lat") << L::Chamada([](tcpClient* c, QObject* s) {
        c->inserirArea(s, QStringLiteral("A"), {ponto(-46.5, -23.25), ponto(-46.75, -23.5)}, false);
    }) << 32 << 2 << (leReal(-46.5) + leReal(-23.25) + leReal(-46.75) + leReal(-23.5));
    // An empty list is sent and not refused: the frame announces 0 bytes and nothing follows it.
    // The next request in the test body shows that the stream stays in step.
    QTest::newRow("inserirArea vazia") << L::Chamada([](tcpClient* c, QObject* s) {
        c->inserirArea(s, QStringLiteral("A"), {}, false);
    }) << 32 << 2 << QByteArray();
    // 0x01020304 has four different bytes, so the expected 04 03 02 01 fixes the byte order of the
    // ids, which small ids would show less clearly.
    QTest::newRow("associarGrupoPontos") << L::Chamada([](tcpClient* c, QObject* s) {
        c->associarGrupoPontos(s, 1, QStringLiteral("G"), {0x01020304, 5});
    }) << 44 << 2 << P::deHex("04 03 02 01 05 00 00 00");
    QTest::newRow("manipularGrupoPontoAlvo vazio") << L::Chamada([](tcpClient* c, QObject* s) {
        c->manipularGrupoPontoAlvo(s, 1, QStringLiteral("G"), {}, 1);
    }) << 111 << 3 << QByteArray();
    // 3000 bytes check that a larger payload arrives whole, even if the stream delivers it in
    // several pieces.
    QTest::newRow("embarcarSequenciaPontosZpt") << L::Chamada([](tcpClient* c, QObject* s) {
        c->embarcarSequenciaPontosZpt(s, 1, QByteArray(3000, 'z'), 2);
    }) << 221 << 1 << QByteArray(3000, 'z');
    // An empty point file is refused before it is sent (tst_sequencia_pontos).
    QTest::newRow("atualizarRota2 nome vazio") << L::Chamada([semNome](tcpClient* c, QObject* s) {
        c->atualizarRota2(s, 1, QStringLiteral("R"), 10, {semNome});
    }) << 267 << 3 << esperadoSemNome;
    // The name is cut at the width of the field, so the radius still begins at byte 512. Without
    // the cut, 88 bytes of the name would overwrite or displace the fields that follow.
    QTest::newRow("inserirRota2 nome de 600") << L::Chamada([longo](tcpClient* c, QObject* s) {
        c->inserirRota2(s, QStringLiteral("R"), 10, {longo}, true);
    }) << 268 << 3 << esperadoLongo;
    QTest::newRow("inserirRota2 vazia") << L::Chamada([](tcpClient* c, QObject* s) {
        c->inserirRota2(s, QStringLiteral("R"), 10, {}, false);
    }) << 268 << 3 << QByteArray();
}

void tst_requisicoes::payloads()
{
    QFETCH(L::Chamada, chamar);
    QFETCH(int, codigo);
    QFETCH(int, idTamanho);
    QFETCH(QByteArray, payload);
    conformidadeRequisicoes r;
    QVERIFY(abrirTabela(r));
    // The size parameter is named in the call, because the payload can only be told apart from the
    // next frame by the length announced there.
    const quadroTeste q = umQuadro(r, chamar, quint16(codigo), idTamanho);
    QCOMPARE(int(q.codigo), codigo);
    // Announced size, separated payload and raw end of the frame are checked one by one, so a
    // failure shows whether the number or the bytes are wrong.
    QCOMPARE(q.numero(idTamanho), quint64(payload.size()));
    QCOMPARE(q.payload, payload);
    QVERIFY(q.bruto.endsWith(payload));
    // The next frame follows the payload directly and decodes as it should.
    const quadroTeste seguinte = umQuadro(r, [](tcpClient* c, QObject* s) { c->getPontosArea(s, 4242); }, 36);
    // Had the announced size been too small or too large, this frame would have been read from the
    // wrong byte and neither the code nor the id 4242 would match.
    QCOMPARE(seguinte.codigo, quint16(36));
    QCOMPARE(seguinte.numero(0), quint64(4242));
    // No byte may be left over in the server's buffer once both requests have been read.
    QVERIFY(r.servidor().pendente().isEmpty());
}

// Lists: empty, repeated, cut at the first id 0, nested coordinates latitude first, the
// counter-password state vectors, and layout lists that do not pair up.
void tst_requisicoes::listas()
{
    // All cases share one session. The spy is created before the first request and read at index 0
    // near the end, so it also depends on none of the earlier requests being refused.
    conformidadeRequisicoes r;
    QVERIFY(abrirTabela(r));
    qRegisterMetaType<QObject*>();
    QSignalSpy naoEnviados(&r.cmd(), &comandos::comandoNaoEnviado);

    // These rows are checked like those of the table but are never counted or looked up as slots,
    // so the group is empty and the signature is just a label for the failure message. An empty
    // list must still send its array, with a count of 0: 01 00 02 00 00 00.
    QStringList falhas = verificarTodas(
        r, {{"", "lista vazia (associar)", [](tcpClient* c, QObject* s) { c->associarEventoVeiculosYrq(s, 8, {}); }, 278,
             P::bloco({P::u32(0, 8), P::bytes(1, P::deHex("01 00 02 00 00 00"))}), kept({8u})},
            {"", "lista vazia (cor do ícone)", [](tcpClient* c, QObject* s) { c->configurarCorIconeVeiculos(s, 4, {}); }, 274,
             P::bloco({P::u8(0, 4), P::bytes(1, P::deHex("01 00 02 00 00 00"))}), kept({4})},
            {"", "id repetido", [](tcpClient* c, QObject* s) { c->associarEventoVeiculos(s, 8, {7, 7}); }, 20,
             P::bloco({P::u32(0, 8), P::bytes(1, arrayIds({7, 7}))}), kept({8u, 7u, 7u})},
            {"", "lista vazia (desembarcar)", [](tcpClient* c, QObject* s) { c->desembarcarGrupoPontosMulti(s, {}); }, 236,
             P::bloco({P::bytes(0, P::deHex("01 00 02 00 00 00"))})},
            {"", "pares até o id 0",
             [](tcpClient* c, QObject* s) {
                 // The id 0 in the second place ends the list although its state is 1 and a valid
                 // pair follows. Only {1, 1} may be sent.
                 uint8_t pares[256][2] = {{1, 1}, {0, 1}, {2, 1}};
                 c->setAtuadores(s, 9, pares);
             },
             9, P::bloco({P::u32(0, 9), P::bytes(1, arrayPares({{1, 1}}))})},
            {"", "256 pares sem id 0",
             [](tcpClient* c, QObject* s) {
                 // No id 0 anywhere: at most 256 pairs are read.
                 uint8_t pares[256][2];
                 for (int i = 0; i < 256; ++i) {
                     // The formula avoids 0: i from 0 to 254 gives the ids 1 to 255, and i = 255
                     // gives 1 again. Plain i + 1 would wrap to 0 in the last pair and end the
                     // list after 255.
                     pares[i][0] = uint8_t(i % 255 + 1);
                     pares[i][1] = 1;
                 }
                 c->setAtuadores(s, 9, pares);
             },
             9,
             [] {
                 QList<QPair<quint8, quint8>> pares;
                 // The expected list repeats the formula of the call, so the repeated id 1 at the
                 // end is expected too. The slot must neither drop duplicates nor read past the
                 // 256th pair.
                 for (int i = 0; i < 256; ++i)
                     pares << qMakePair(quint8(i % 255 + 1), quint8(1));
                 return P::bloco({P::u32(0, 9), P::bytes(1, arrayPares(pares))});
             }()},
            {"", "dez entradas e seis saídas",
             [](tcpClient* c, QObject* s) {
                 // Ten inputs and six outputs exceed both limits. The surplus is dropped without a
                 // refusal, leaving eight and five.
                 c->gerarContraSenhaTOVLIN(s, 3, QStringLiteral("x"), 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6});
             },
             370,
             P::bloco(QList<parametroTeste>{P::u32(0, 3), P::latin1(1, "x"), P::u8(2, 1)}
                      + estadosContraSenha({1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5})),
             3u},
            {"", "três entradas",
             [](tcpClient* c, QObject* s) { c->gerarContraSenhaVNP830(s, 3, QStringLiteral("x"), 0, {1, 0, 1}, {}); },
             432,
             P::bloco(QList<parametroTeste>{P::u32(0, 3), P::latin1(1, "x"), P::u8(2, 0)}
                      + estadosContraSenha({1, 0, 1}, {})),
             3u}});
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));

    // The same points: latitude first in the nested records, longitude first in the payload.
    ponto p(-46.5, -23.25);
    // The point is built as longitude -46.5 and latitude -23.25, two values that cannot be
    // mistaken for each other, and is then read back from the nested record with latitude in
    // parameter 0.
    quadroTeste q = umQuadro(r, [p](tcpClient* c, QObject* s) { c->atualizarArea(s, 1, "A", {p}, true); }, 33);
    QList<QList<parametroTeste>> registros;
    QVERIFY(P::lerArray(q.parametro(3)->valor, &registros));
    QCOMPARE(registros.at(0).at(0).real(), -23.25);
    QCOMPARE(registros.at(0).at(1).real(), -46.5);
    // In route records the name and radius come first, so latitude and longitude are parameters 2
    // and 3 here instead of 0 and 1.
    q = umQuadro(r, [p](tcpClient* c, QObject* s) { c->atualizarRota(s, 1, "R", 5, {p}); }, 24);
    QVERIFY(P::lerArray(q.parametro(3)->valor, &registros));
    QCOMPARE(registros.at(0).at(2).real(), -23.25);
    QCOMPARE(registros.at(0).at(3).real(), -46.5);

    // A layout's lists must pair up.
    const int tickets = r.conf().quantidadeComandos();
    // The call is made directly and not through umQuadro, because the requester has to be alive
    // when the signal arrives and is compared with it.
    QObject janela;
    // Three points and two groups: the third point has no partner, so the request is refused as a
    // whole and the two complete pairs are not sent either.
    r.conexao()->insLayoutGrupoPonto(&janela, 1, QStringLiteral("L"), {1, 2, 3}, {1, 2});
    // wait only notices signals that arrive after it starts. The line therefore also shows that
    // the refusal is reported through the event loop, after the slot has returned.
    QVERIFY(naoEnviados.wait(testsupport::prazoEspera()));
    QCOMPARE(naoEnviados.at(0).at(0).value<QObject*>(), &janela);
    QCOMPARE(naoEnviados.at(0).at(1).value<uint16_t>(), uint16_t(185));
    QCOMPARE(r.conf().quantidadeComandos(), tickets);
    // Waits 50 ms for one frame more than those received so far. The wait has to run out, which
    // shows that nothing was sent late.
    QVERIFY(!r.servidor().aguardarQuantidade(r.servidor().recebidos().size() + 1, 50));
}

// Requests beyond a frame's or an array's limits take no ticket and write nothing; the
// requester is told once, after the slot returns; the next request goes out normally.
void tst_requisicoes::alemDosLimites_data()
{
    QTest::addColumn<L::Chamada>("chamar");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<int>("veiculosNoCache");
    QTest::addColumn<int>("tamanhoQuadro"); // 0: refused

    // Gives n consecutive ids starting at 100. Only their number matters here, as each takes 8
    // bytes whatever its value.
    auto ids = [](int n) {
        QList<uint32_t> l;
        for (int i = 0; i < n; ++i)
            l << uint32_t(100 + i);
        return l;
    };
    // The largest list that fits: 5 bytes of frame head, 1 count byte, 7 for the event, 3 for the
    // head of the list and 6 + 8 * 8189 for the list make 65534 bytes.
    QTest::newRow("associar 8189") << L::Chamada([ids](tcpClient* c, QObject* s) {
        c->associarEventoVeiculos(s, 1, ids(8189));
    }) << 20 << 0 << 65534;
    // One more id would make 65542 bytes, more than a 16-bit size can express. The list on its
    // own, 65526 bytes, would still fit, so it is the whole frame that decides.
    QTest::newRow("associar 8190") << L::Chamada([ids](tcpClient* c, QObject* s) {
        c->associarEventoVeiculos(s, 1, ids(8190));
    }) << 20 << 0 << 0;
    // The same limit reached through the cache: the number of vehicles stored decides the size,
    // not an argument. The count parameter takes the 7 bytes that the event id takes above, so the
    // frame has the same length.
    QTest::newRow("panico 8189") << L::Chamada([](tcpClient* c, QObject* s) { c->listVeiculosPanicoTeste(s, 0, 0); })
                                 << 346 << 8189 << 65534;
    QTest::newRow("panico 8190") << L::Chamada([](tcpClient* c, QObject* s) { c->listVeiculosPanicoTeste(s, 0, 0); })
                                 << 346 << 8190 << 0;
    // A text of 65536 bytes is one more than the 16-bit length of a parameter can hold, so it must
    // be refused and not wrap round to a length of 0.
    QTest::newRow("acao de 65536") << L::Chamada([](tcpClient* c, QObject* s) {
        c->iniOperacao(s, 1, 2, 3, QString(65536, QLatin1Char('a')));
    }) << 50 << 0 << 0;
    // No list forms no request.
    QTest::newRow("atuadores sem lista") << L::Chamada([](tcpClient* c, QObject* s) { c->setAtuadores(s, 1, nullptr); })
                                         << 9 << 0 << 0;
    QTest::newRow("modo seguro de entradas sem lista")
        << L::Chamada([](tcpClient* c, QObject* s) { c->setModoSeguroEntradas(s, 1, nullptr); }) << 214 << 0 << 0;
    QTest::newRow("modo seguro de saidas sem lista")
        << L::Chamada([](tcpClient* c, QObject* s) { c->setModoSeguroSaidas(s, 1, nullptr); }) << 215 << 0 << 0;
    // 2900 vertices of 23 bytes and the 6-byte array head make 66706 bytes, too long for one
    // parameter. The raw form used by inserirArea would need only 2900 * 16 = 46400 bytes.
    QTest::newRow("poligono de 2900") << L::Chamada([](tcpClient* c, QObject* s) {
        QList<ponto> pontos;
        for (int i = 0; i < 2900; ++i)
            pontos << ponto(-46.0 - i * 1e-4, -23.0);
        c->atualizarArea(s, 1, QStringLiteral("A"), pontos, false);
    }) << 33 << 0 << 0;
}

void tst_requisicoes::alemDosLimites()
{
    QFETCH(L::Chamada, chamar);
    QFETCH(int, codigo);
    QFETCH(int, veiculosNoCache);
    QFETCH(int, tamanhoQuadro);
    conformidadeRequisicoes r;
    QVERIFY(abrirTabela(r));
    if (veiculosNoCache) {
        // The three vehicles from abrirTabela are removed first, so the number in the row is the
        // exact number of ids in the frame.
        r.conf().esvaziarTabela(QStringLiteral("veiculo"));
        gravarVeiculos(r.conf(), 1, veiculosNoCache, 1);
    }
    QSignalSpy naoEnviados(&r.cmd(), &comandos::comandoNaoEnviado);
    const int tickets = r.conf().quantidadeComandos();
    const int quadros = r.servidor().recebidos().size();
    // Declared here so that it outlives the wait below; the refusal must name this very object.
    QObject janela;
    chamar(r.conexao(), &janela);
    // Straight after the call nothing may have been reported yet. A requester told from inside its
    // own call could react before the slot has finished.
    QCOMPARE(naoEnviados.count(), 0);
    // A size in the row means that the request has to go out: exactly one frame of that length,
    // one new ticket, and after a short pause still no refusal.
    if (tamanhoQuadro) {
        QVERIFY(r.servidor().aguardarQuantidade(quadros + 1));
        QCOMPARE(int(r.servidor().recebidos().last().codigo), codigo);
        QCOMPARE(r.servidor().recebidos().last().bruto.size(), tamanhoQuadro);
        QCOMPARE(r.conf().quantidadeComandos(), tickets + 1);
        // Gives the event loop time to deliver a refusal that was queued by mistake; without the
        // pause the next check would pass too early.
        QTest::qWait(20);
        QCOMPARE(naoEnviados.count(), 0);
    } else {
        // Checked before the wait and again after it: a refused request must not take a ticket and
        // give it back later either.
        QCOMPARE(r.conf().quantidadeComandos(), tickets);
        QVERIFY(naoEnviados.wait(testsupport::prazoEspera()));
        QTest::qWait(20);
        // Exactly one report after an additional 20 ms, so a second one for the same request would
        // be caught.
        QCOMPARE(naoEnviados.count(), 1);
        QCOMPARE(naoEnviados.at(0).at(0).value<QObject*>(), &janela);
        QCOMPARE(int(naoEnviados.at(0).at(1).value<uint16_t>()), codigo);
        QCOMPARE(r.conf().quantidadeComandos(), tickets);
        QCOMPARE(r.servidor().recebidos().size(), quadros);
    }
    const quadroTeste seguinte = umQuadro(r, [](tcpClient* c, QObject* s) { c->bloquear(s, 77); }, 2);
    QCOMPARE(seguinte.numero(0), quint64(77));
    // Tickets count from 0, so the newest ticket equals the number of tickets minus one. A refused
    // request that had used up a number would break this.
    QCOMPARE(int(seguinte.ticket), r.conf().quantidadeComandos() - 1);
    QVERIFY(r.servidor().pendente().isEmpty());
}

// The generic report: the format from the types, the values, 0 in the 32-bit parameter
// after them, edition, language and zone; only text types with one value each.
void tst_requisicoes::relatorioGenerico_data()
{
    QTest::addColumn<QString>("tipos");
    QTest::addColumn<QStringList>("valores");
    // Seven parameters are always present: report, vehicle and type in front, then the 0, edition,
    // language and zone at the end. Each value adds one, so two texts give 9 and eight give 15.
    QTest::addColumn<int>("parametros"); // 0: refused

    QTest::newRow("sem tipos") << QString() << QStringList() << 7;
    QTest::newRow("dois textos") << QStringLiteral("ss") << QStringList{"2024-01-01", "2024-01-31"} << 9;
    QStringList oito;
    for (int i = 0; i < 8; ++i)
        oito << QStringLiteral("valor %1").arg(i);
    QTest::newRow("oito textos") << QStringLiteral("ssssssss") << oito << 15;
    // The numbers of types and values agree here, so only the U can be the cause of the refusal: a
    // caller may ask for text types and nothing else.
    QTest::newRow("tipo que não é texto") << QStringLiteral("sU") << QStringList{"a", "1"} << 0;
    // The two rows from here on check the count in both directions, a value too few and a value
    // too many. Neither may send a shortened report.
    QTest::newRow("valor faltando") << QStringLiteral("ss") << QStringList{"a"} << 0;
    QTest::newRow("valor a mais") << QStringLiteral("s") << QStringList{"a", "b"} << 0;
}

void tst_requisicoes::relatorioGenerico()
{
    QFETCH(QString, tipos);
    QFETCH(QStringList, valores);
    QFETCH(int, parametros);
    conformidadeRequisicoes r;
    QVERIFY(abrirTabela(r));
    QSignalSpy naoEnviados(&r.cmd(), &comandos::comandoNaoEnviado);
    const int tickets = r.conf().quantidadeComandos();
    // The expected code is 0 for a refused report, which tells the helper not to count on a frame.
    // The helper's own requester is gone when it returns, so only the code in the signal is
    // compared below.
    const quadroTeste q = umQuadro(
        r, [&](tcpClient* c, QObject* s) { c->getRelatorio2(s, 9, 8, tipos, valores, 1); }, parametros ? 124 : 0);
    if (!parametros) {
        QCOMPARE(q.tipo, char(0));
        QCOMPARE(r.conf().quantidadeComandos(), tickets);
        // The refusal arrives through the event loop after the call, so the count is awaited and
        // not read once.
        ESPERAR_IGUAL(naoEnviados.count(), 1);
        QCOMPARE(int(naoEnviados.at(0).at(1).value<uint16_t>()), 124);
        return;
    }
    // Every position after the values depends on their number: with k values they fill parameters
    // 3 to k + 2, and the fixed tail begins at k + 3.
    const int k = valores.size();
    QCOMPARE(q.parametros.size(), parametros);
    QCOMPARE(q.numero(0), quint64(9));
    QCOMPARE(q.numero(1), quint64(8));
    QCOMPARE(q.numero(2), quint64(1));
    for (int i = 0; i < k; ++i)
        QCOMPARE(q.texto(3 + i), valores.at(i));
    // Compared as four raw bytes, so the width is checked along with the value. This is the
    // parameter described by the U in the kept format.
    QCOMPARE(q.parametro(k + 3)->valor, QByteArray(4, '\0'));
    QCOMPARE(q.texto(k + 4), QStringLiteral("m"));
    QCOMPARE(q.texto(k + 5), QStringLiteral("3"));
    QCOMPARE(q.texto(k + 6), QStringLiteral("America/Sao_Paulo"));
    // The kept format is the caller's types plus "Usss" for the four parameters the slot adds.
    // With no types at all it is just "Usss", and the kept list of values is empty.
    QCOMPARE(r.conf().getComando(q.ticket).parametros,
             QVariant(kept({9u, 8u, tipos + QStringLiteral("Usss"), valores, 1})));
}

// Text cuts, filters and encodings.
void tst_requisicoes::textos_data()
{
    // Each row names one parameter of one request and the exact bytes it must hold. The limits
    // belong to the single slot and not to the protocol, which is why long texts are tried slot by
    // slot.
    QTest::addColumn<L::Chamada>("chamar");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("bytes");

    // The free text is cut at 1023 bytes, while the notes and information further down stop at
    // 511.
    QTest::newRow("teclado 2000") << L::Chamada([](tcpClient* c, QObject* s) {
        c->textoLivreTeclado(s, 1, QString(2000, QLatin1Char('t')));
    }) << 11 << 1 << QByteArray(1023, 't');
    QTest::newRow("relatorioOperacao 700") << L::Chamada([](tcpClient* c, QObject* s) {
        c->relatorioOperacao(s, 1, QString(700, QLatin1Char('d')), QStringLiteral("fim"), 5);
    }) << 80 << 2 << QByteArray(511, 'd');
    // The counterpart to the operation report above: 300 characters lie below that report's limit
    // of 511 and must arrive here without any loss.
    QTest::newRow("relatorioMensagens 300") << L::Chamada([](tcpClient* c, QObject* s) {
        c->relatorioMensagens(s, 1, QString(300, QLatin1Char('d')), QStringLiteral("fim"), 5);
    }) << 78 << 2 << QByteArray(300, 'd');
    QTest::newRow("informacao quebra de linha") << L::Chamada([](tcpClient* c, QObject* s) {
        c->inserirInformacao(s, 1, 2, QStringLiteral("a\nb"));
    }) << 114 << 2 << QByteArray("ab");
    // The euro sign has no place in Latin-1 and the tab is a control character; both vanish
    // without a substitute, while ç and é stay as the single bytes E7 and E9.
    QTest::newRow("informacao fora do Latin-1") << L::Chamada([](tcpClient* c, QObject* s) {
        c->inserirInformacao(s, 1, 2, QStringLiteral("ç\u20ACé\tz"));
    }) << 114 << 2 << QByteArray("\xE7\xE9z");
    QTest::newRow("informacao 600") << L::Chamada([](tcpClient* c, QObject* s) {
        c->inserirInformacao(s, 1, 2, QString(600, QLatin1Char('i')));
    }) << 114 << 2 << QByteArray(511, 'i');
    QTest::newRow("nota 600") << L::Chamada([](tcpClient* c, QObject* s) {
        c->inserirNota(s, 1, QString(600, QLatin1Char('n')));
    }) << 57 << 1 << QByteArray(511, 'n');
    // The same kind of letter takes two bytes here, C3 A3, because the address texts go out as
    // UTF-8. The empty street and the 0 in the call do not matter to this row.
    QTest::newRow("endereco em UTF-8") << L::Chamada([](tcpClient* c, QObject* s) {
        c->getMapaEndereco(s, QStringLiteral("SP"), QStringLiteral("ã"), QString(), 0);
    }) << 106 << 1 << QByteArray("\xC3\xA3");
    QTest::newRow("usuario do mapa em UTF-8") << L::Chamada([](tcpClient* c, QObject* s) {
        c->getMapaImagem(s, 1, 2, 1250, 250, 250);
    }) << 386 << 5 << QByteArray("Jo\xC3\xA3o Silva");
    // A zero inside the text ends it: "AB", zero, "CD" is sent as "AB", and the length of the
    // parameter is 2, not 5.
    QTest::newRow("texto termina no zero") << L::Chamada([](tcpClient* c, QObject* s) {
        c->insPanicoTeste(s, 1, QStringLiteral("AB") + QChar(0) + QStringLiteral("CD"));
    }) << 337 << 1 << QByteArray("AB");
}

void tst_requisicoes::textos()
{
    QFETCH(L::Chamada, chamar);
    QFETCH(int, codigo);
    QFETCH(int, id);
    QFETCH(QByteArray, bytes);
    conformidadeRequisicoes r;
    QVERIFY(abrirTabela(r));
    const quadroTeste q = umQuadro(r, chamar, quint16(codigo));
    QCOMPARE(int(q.codigo), codigo);
    // The parameter must exist before its value is read, since the next line dereferences the
    // result.
    QVERIFY(q.parametro(id));
    QCOMPARE(q.parametro(id)->valor, bytes);
}

// The image order for one known image, the command group's argument order, tracing only for
// e-mail logins, and the duress and terminal passwords kept out of the registry.
void tst_requisicoes::peculiaridades()
{
    conformidadeRequisicoes r;
    QVERIFY(abrirTabela(r));
    // With the image id 55 the count, delay and resolution are each sent as 1 instead of the 4, 10
    // and 2 passed in. Camera 3 and the immediate flag are left as given.
    quadroTeste q = umQuadro(r, [](tcpClient* c, QObject* s) { c->requisitarImagem(s, 1, 55, 4, 10, 2, 3, 1); }, 145);
    QCOMPARE(q.numero(2), quint64(1));
    QCOMPARE(q.numero(3), quint64(1));
    QCOMPARE(q.numero(4), quint64(1));
    QCOMPARE(q.numero(5), quint64(3));
    QCOMPARE(q.numero(6), quint64(1));
    // The same call with image id 0 shows the other branch: the three values now travel unchanged.
    q = umQuadro(r, [](tcpClient* c, QObject* s) { c->requisitarImagem(s, 1, 0, 4, 10, 2, 3, 1); }, 145);
    QCOMPARE(q.numero(2), quint64(4));
    QCOMPARE(q.numero(3), quint64(10));
    QCOMPARE(q.numero(4), quint64(2));

    // The command-group window passes the vehicle first.
    q = umQuadro(r, [](tcpClient* c, QObject* s) { c->aplicarGrupoComando(s, 4001, 12); }, 130);
    // The slot sends its arguments in the order of the call: 4001 becomes parameter 0 and 12
    // parameter 1, whatever the parameters are called in the signature. Swapping them inside the
    // slot would break the caller mentioned above.
    QCOMPARE(q.numero(0), quint64(4001));
    QCOMPARE(q.numero(1), quint64(12));

    // The session was opened with an e-mail login. From here on the request must give neither a
    // frame nor a ticket, and the two lines after the call check both.
    r.conf().setLoginEmail(false);
    const int tickets = r.conf().quantidadeComandos();
    q = umQuadro(r, [](tcpClient* c, QObject* s) { c->enviarRastreabilidade(s, 101, QStringLiteral("CONFIGURAR")); },
                 0);
    QCOMPARE(q.tipo, char(0));
    QCOMPARE(r.conf().quantidadeComandos(), tickets);

    // Passwords travel but are never kept.
    q = umQuadro(r, [](tcpClient* c, QObject* s) { c->setarSenhaCoacao(s, 31, 54321); }, 225);
    // 54321 fits into 16 bits but not into 15, so a signed 16-bit conversion on the way would be
    // noticed.
    QCOMPARE(q.numero(1), quint64(54321));
    // A single id and no list: had the slot kept the password as well, this comparison would fail.
    QCOMPARE(r.conf().getComando(q.ticket).parametros, QVariant(31u));
    q = umQuadro(r, [](tcpClient* c, QObject* s) { c->getContraSenhaKRX600(s, 32, 1, 0, 1, QStringLiteral("SEGREDO")); },
                 200);
    QCOMPARE(q.texto(4), QStringLiteral("SEGREDO"));
    QCOMPARE(r.conf().getComando(q.ticket).parametros, QVariant(32u));
}

// The entry lines that differ from " > name()", and the slots that write none. Each row
// gives the slot's method and the messages of its lines, in order.
void tst_requisicoes::linhasDeEntrada_data()
{
    // Each row is one call, the method whose log lines are wanted and the exact messages. An empty
    // list means that the method must write nothing under its own name.
    QTest::addColumn<L::Chamada>("chamar");
    QTest::addColumn<QString>("metodo");
    QTest::addColumn<QStringList>("mensagens");
    using C = L::Chamada;
    // The lambdas capture these by value, because the rows run after this function has ended.
    // Their contents do not matter, as only the log is examined.
    const QString e = QStringLiteral("e");
    const QString a = QStringLiteral("a");
    const QVector<int32_t> v{1, 2};
    // A small record so that the table below can be written as a list; the loop after it turns
    // every entry into a test row.
    struct linha
    {
        const char* metodo;
        C chamar;
        QStringList mensagens;
    };
    // The messages are compared letter by letter, with leading spaces, closing semicolons and the
    // spelling used in the log. Correcting a message in a slot means correcting it here too.
    // getAssociacaoEventoVeiculoKRX600 is the one entry with two lines, on entering and on
    // leaving.
    const QList<linha> linhas{
        {"bloquear", C([](tcpClient* c, QObject* s) { c->bloquear(s, 1); }), {" > bloquear()"}},
        {"getLastVeiculos", C([](tcpClient* c, QObject* s) { c->getLastVeiculos(s); }), {" > getLastVeiculo()"}},
        {"setAtuador", C([](tcpClient* c, QObject* s) { c->setAtuador(s, 1, 2, 1); }), {}},
        {"mascaramentoEntradas", C([](tcpClient* c, QObject* s) { c->mascaramentoEntradas(s, 1); }), {}},
        {"mascaramentoSaidas", C([](tcpClient* c, QObject* s) { c->mascaramentoSaidas(s, 1); }), {}},
        {"setVelocidadeMaximaZpt", C([](tcpClient* c, QObject* s) { c->setVelocidadeMaximaZpt(s, 1, 80, 0); }), {}},
        {"setTempoVelocidadeMaximaZpt", C([](tcpClient* c, QObject* s) { c->setTempoVelocidadeMaximaZpt(s, 1, 9); }), {}},
        {"setVelocidadeMinimaZpt", C([](tcpClient* c, QObject* s) { c->setVelocidadeMinimaZpt(s, 1, 10, 0); }), {}},
        {"setTempoVelocidadeMinimaZpt", C([](tcpClient* c, QObject* s) { c->setTempoVelocidadeMinimaZpt(s, 1, 9); }), {}},
        {"getMensagemAudioZpt", C([](tcpClient* c, QObject* s) { c->getMensagemAudioZpt(s); }), {}},
        {"disparoAudioZpt", C([](tcpClient* c, QObject* s) { c->disparoAudioZpt(s, 1, 3); }), {}},
        {"senhaOffline", C([](tcpClient* c, QObject* s) { c->senhaOffline(s, 1, "x"); }), {" senhaOffline()"}},
        {"getContraSenhaKRX600", C([](tcpClient* c, QObject* s) { c->getContraSenhaKRX600(s, 1, 0, 0, 0, "x"); }), {}},
        {"decodificaSenha", C([](tcpClient* c, QObject* s) { c->decodificaSenha(s, 1, "x"); }), {}},
        {"getSenhaMotoPadrao", C([](tcpClient* c, QObject* s) { c->getSenhaMotoPadrao(s, 1, 3); }), {}},
        {"decodificaSenhaTOVLIN", C([](tcpClient* c, QObject* s) { c->decodificaSenhaTOVLIN(s, 1, "x"); }), {}},
        {"gerarContraSenhaTOVLIN", C([v](tcpClient* c, QObject* s) { c->gerarContraSenhaTOVLIN(s, 1, "x", 2, v, v); }), {}},
        {"decodificaSenhaVNP830", C([](tcpClient* c, QObject* s) { c->decodificaSenhaVNP830(s, 1, "x"); }), {}},
        {"gerarContraSenhaVNP830", C([v](tcpClient* c, QObject* s) { c->gerarContraSenhaVNP830(s, 1, "x", 2, v, v); }), {}},
        {"getOcoPendVeiooid", C([](tcpClient* c, QObject* s) { c->getOcoPendVeiooid(s, 1); }), {" getOcoPendVeiooid()"}},
        {"trocarRotaVeiculoOperacao", C([](tcpClient* c, QObject* s) { c->trocarRotaVeiculoOperacao(s, 1, 2); }),
         {" trocarRotaVeiculoOperacao()"}},
        {"atualizarOcorrencias", C([e](tcpClient* c, QObject* s) { c->atualizarOcorrencias(s, 4294967297ULL, 2, 3, 1, e); }),
         {" > atualizarOcorrencias()1"}},
        {"inserirEvento", C([e, a](tcpClient* c, QObject* s) { c->inserirEvento(s, e, a); }), {" > inserirEvetos()"}},
        {"excluirEvento", C([](tcpClient* c, QObject* s) { c->excluirEvento(s, 1); }), {" > excluirEvetos()"}},
        {"atualizarEvento", C([e, a](tcpClient* c, QObject* s) { c->atualizarEvento(s, 1, e, a); }), {" > atualizarEveto()"}},
        {"inserirEventoKRX600", C([e, a](tcpClient* c, QObject* s) { c->inserirEventoKRX600(s, e, a); }),
         {" > inserirEvetoKRX600()"}},
        {"excluirEventoKRX600", C([](tcpClient* c, QObject* s) { c->excluirEventoKRX600(s, 1); }), {" > excluirEvetoKRX600()"}},
        {"atualizarEventoKRX600", C([e, a](tcpClient* c, QObject* s) { c->atualizarEventoKRX600(s, 1, e, a); }),
         {" > atualizarEvetoKRX600()"}},
        {"inserirEventoYrq", C([e, a](tcpClient* c, QObject* s) { c->inserirEventoYrq(s, e, a); }), {" > inserirEvetosYrq()"}},
        {"atualizarEventoYrq", C([e, a](tcpClient* c, QObject* s) { c->atualizarEventoYrq(s, 1, e, a); }),
         {" > atualizarEvetoYrq()"}},
        {"inserirEventoPlonvatra", C([e, a](tcpClient* c, QObject* s) { c->inserirEventoPlonvatra(s, e, a); }),
         {" > inserirEvetosPlonvatra()"}},
        {"inserirEventoQuenzilLight", C([e, a](tcpClient* c, QObject* s) { c->inserirEventoQuenzilLight(s, e, a); }),
         {" > inserirEvetosQuenzilLight()"}},
        {"inserirEventoMoviraDadevorizeri",
         C([e, a](tcpClient* c, QObject* s) { c->inserirEventoMoviraDadevorizeri(s, e, a); }),
         {" > inserirEvetosMoviraDadevorizeri()"}},
        {"atualizarEventoMoviraDadevorizeri",
         C([e, a](tcpClient* c, QObject* s) { c->atualizarEventoMoviraDadevorizeri(s, 1, e, a); }),
         {" > atualizarEventoMoviraDadevorizeri();"}},
        {"associarEventoVeiculosMoviraDadevorizeri",
         C([](tcpClient* c, QObject* s) { c->associarEventoVeiculosMoviraDadevorizeri(s, 1, {2, 3}); }),
         {" > associarEventoVeiculosMoviraDadevorizeri();"}},
        {"getAssociacaoEventoVeiculoMoviraDadevorizeri",
         C([](tcpClient* c, QObject* s) { c->getAssociacaoEventoVeiculoMoviraDadevorizeri(s); }),
         {" > getAssociacaoEventoVeiculoMoviraDadevorizeri();"}},
        {"getAssociacaoEventoVeiculoKRX600", C([](tcpClient* c, QObject* s) { c->getAssociacaoEventoVeiculoKRX600(s); }),
         {" > getAssociacaoEventoVeiculoKRX600()", " > getAssociacaoEventoVeiculoKRX600() saindo"}},
        {"inserirPontoRefEvento", C([e](tcpClient* c, QObject* s) { c->inserirPontoRefEvento(s, 1, e, 2, 3); }),
         {" inserirPontoRefEvento()"}},
    };
    // The method name also serves as the name of the row, so it must stay unique in the list and a
    // single slot can be run by its name.
    for (const linha& l : linhas)
        QTest::newRow(l.metodo) << l.chamar << QString::fromLatin1(l.metodo) << l.mensagens;
}

void tst_requisicoes::linhasDeEntrada()
{
    QFETCH(L::Chamada, chamar);
    QFETCH(QString, metodo);
    QFETCH(QStringList, mensagens);
    conformidadeRequisicoes r;
    QVERIFY(abrirTabela(r));
    // The session is opened before logging starts, so the lines found belong to the one call under
    // test.
    const QByteArray log = registrar(r, chamar);
    QStringList escritas;
    for (const auto& l : linhasDoMetodo(log, metodo))
        escritas << l.second;
    // Comparing whole lists checks the number and order of the lines as well as their text, and
    // makes an empty expectation as strict as the others.
    QCOMPARE(escritas, mensagens);
}

// A request refused for want of rights writes no entry line; allowed, it writes its line,
// which carries the source line of its own slot (two slots, two lines), not the sender's.
void tst_requisicoes::recusadoSemLinha()
{
    conformidadeRequisicoes r;
    QVERIFY(abrirTabela(r));
    // last needs bit 128, so with a mask of 0 it is refused. The one box counted below shows that
    // the call did reach the rights check.
    r.conf().setPermComando(0);
    QByteArray log = registrar(r, [](tcpClient* c, QObject* s) { c->last(s, 5); });
    QCOMPARE(linhasDoMetodo(log, QStringLiteral("last")).size(), 0);
    QCOMPARE(r.caixas().mensagens.size(), 1);

    // All bits are set, which allows last as well. The log file is started afresh by registrar, so
    // nothing from the refused call can mix with the new lines.
    r.conf().setPermComando(~0ULL);
    log = registrar(r, [](tcpClient* c, QObject* s) {
        c->last(s, 5);
        c->bloquear(s, 5);
    });
    // Both slots are called in the same recording, so their lines come from one file and the
    // source line numbers can be compared directly.
    const auto last = linhasDoMetodo(log, QStringLiteral("last"));
    const auto bloquear = linhasDoMetodo(log, QStringLiteral("bloquear"));
    QCOMPARE(last.size(), 1);
    QCOMPARE(last.at(0).second, QStringLiteral(" > last()"));
    QCOMPARE(bloquear.size(), 1);
    // A number above 0 shows that the source line was really written and read; 0 is what the
    // conversion gives for text that is not a number.
    QVERIFY(last.at(0).first > 0);
    // If the line were taken from a common sending function, both slots would carry the same
    // number.
    QVERIFY(last.at(0).first != bloquear.at(0).first);
}

// Supplies main with an application object, whose event loop the spies and the test server need.
// The moc output is included afterwards because the class with Q_OBJECT is declared in this source
// file and not in a header.
QTEST_MAIN(tst_requisicoes)
#include "tst_requisicoes.moc"
