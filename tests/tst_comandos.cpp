// The dispatcher against the scripted test server over a real socket: the tables, server
// events and their answers, refusals, codes without a handler, the initial load into the
// cache, malformed and cut replies, payload limits and long texts.
//
// The connection is made without a dispatcher, so its own receive loop stays out of the way:
// each test reads a frame's header itself and hands the frame to comandos::despachar.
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

#include <QHostAddress>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <QSqlDriver>

#include <climits>
#include <iterator>
#include <memory>

#include <sqlite3.h>

using P = protocoloTeste;

namespace {

using ambiente = ambienteComandos;
using respostasTeste::ack;
using respostasTeste::blocoArrays;
using respostasTeste::contar;
using respostasTeste::linha;

// --- wire layouts of the protocol, written out here apart from the program's own --------

enum tipoTeste { U8, U16, U32, U64, REAL, TXT };

// The position of an entry in the tables below is its wire id, so entries must not be reordered.
// tipo decides both how the value is encoded and how igual compares it with the stored column.
struct colunaTeste
{
    tipoTeste tipo;
    const char* coluna;
};

// Vehicle: wire id -> column of table veiculo.
const colunaTeste kVeiculo[44] = {
    {U32, "veioid"},       {U32, "veiclioid"},      {TXT, "veiplaca"},      {TXT, "veimodelo_marca"},
    {TXT, "veicor"},       {TXT, "veidescricao"},   {U8, "porta_panico"},   {U8, "porta_bloqueio"},
    {U8, "veiserial0"},    {U8, "veiserial1"},      {U8, "veisensor1"},     {U8, "veisensor2"},
    {U8, "veisensor3"},    {U8, "veisensor4"},      {U8, "veisensor5"},     {U8, "veisensor6"},
    {U8, "veisensor7"},    {U8, "veisensor8"},      {U8, "veiatuador1"},    {U8, "veiatuador2"},
    {U8, "veiatuador3"},   {U8, "veiatuador4"},     {U8, "veiatuador5"},    {U8, "veiatuador6"},
    {U8, "veiatuador7"},   {U8, "veiatuador8"},     {U8, "veisatelital"},   {U8, "veioperacao"},
    {TXT, "veirota"},      {TXT, "veinota1"},       {TXT, "veinota2"},      {TXT, "veidescr1"},
    {TXT, "veidescr2"},    {TXT, "veifrota"},       {TXT, "veigrupo"},      {U8, "veiEquipModelo"},
    {U8, "veisensor9"},    {U8, "veisensor10"},     {U8, "veisensor11"},    {U8, "veisensor12"},
    {U8, "veicameras"},    {U8, "veiEquipClasse"},  {U8, "mpba"},           {U8, "veiCorIcone"},
};

// Position: wire id -> column of table veiculo_posicao.
const colunaTeste kPosicao[50] = {
    {U32, "veipveioid"},      {TXT, "veipdata"},       {U8, "veipvelocidade"},   {U8, "veipignicao"},
    {U8, "veipbloqueio"},     {U8, "veipbateria"},     {REAL, "veiplatitude"},   {REAL, "veiplongitude"},
    {TXT, "veipestado"},      {TXT, "veipmunicipio"},  {TXT, "veiprua"},         {TXT, "veipbairro"},
    {TXT, "veippais"},        {U16, "veipnumero"},     {U8, "veipsatelite"},     {U8, "veipmemoria"},
    {TXT, "veipporenome"},    {U16, "sensor1"},        {U16, "sensor2"},         {U16, "sensor3"},
    {U16, "sensor4"},         {U16, "atuador1"},       {U16, "atuador2"},        {U16, "atuador3"},
    {U16, "atuador4"},        {U8, "gps"},             {TXT, "veiphodometro"},   {TXT, "veiprpm"},
    {TXT, "veiptemperatura1"}, {TXT, "veiptemperatura2"}, {U32, "veippontoreferencia_cod"},
    {U32, "veippontoreferencia_dist"}, {U16, "veippontoreferencia_graus"},
    {U16, "sensor5"},         {U16, "sensor6"},        {U16, "sensor7"},         {U16, "sensor8"},
    {U16, "sensor9"},         {U16, "sensor10"},       {U16, "sensor11"},        {U16, "sensor12"},
    {U16, "atuador5"},        {U16, "atuador6"},       {U16, "atuador7"},        {U16, "atuador8"},
    {U32, "veiphorimetro"},   {TXT, "veiptemperatura3"}, {U32, "veipmotoristalogin"},
    {TXT, "veipBateria2"},    {TXT, "veipGps2"},
};

// Value of wire id i of record k: distinct per id, and per record.
QVariant valorTeste(tipoTeste tipo, char prefixo, int i, int k)
{
    // Examples: U8 with i = 2, k = 1 gives 2 + 1 + 50 = 53, and text with prefix 'v', i = 3, k = 0
    // gives "v0c3". Ids stay below 50, so the U8 ranges of two records never meet, and with 44 ids
    // a byte is enough up to k = 4 (44 + 200 = 244).
    switch (tipo) {
    case U8: return int(i + 1 + 50 * k);
    case U16: return int(300 + 7 * i + 1000 * k);
    case U32: return qint64(100000 + 13 * i + k);
    case U64: return qint64(0x0102030405060000LL + 16 * i + k);
    case REAL: return -23.5 - 0.001 * i - k;
    case TXT: return QStringLiteral("%1%2c%3").arg(QLatin1Char(prefixo)).arg(k).arg(i);
    }
    return QVariant();
}

// Encodes the value in exactly the width that the column's type asks for. Tests that need a wrong
// width put their own P:: parameter in place of the one made here.
parametroTeste parametro(tipoTeste tipo, int id, const QVariant& v)
{
    switch (tipo) {
    case U8: return P::u8(id, quint8(v.toInt()));
    case U16: return P::u16(id, quint16(v.toInt()));
    case U32: return P::u32(id, quint32(v.toLongLong()));
    case U64: return P::u64(id, quint64(v.toLongLong()));
    case REAL: return P::real(id, v.toDouble());
    case TXT: return P::latin1(id, v.toString());
    }
    return P::vazio(id);
}

// Ids 0 and 1 leave the general pattern so that records refer to each other: vehicle 1000 + k
// belongs to client 2000 + k, and valorPosicao uses the same 1000 + k for its position.
QVariant valorVeiculo(int i, int k)
{
    if (i == 0)
        return qint64(1000 + k);
    if (i == 1)
        return qint64(2000 + k);
    return valorTeste(kVeiculo[i].tipo, 'v', i, k);
}

QVariant valorPosicao(int i, int k)
{
    if (i == 0)
        return qint64(1000 + k);
    // Sent as text: record 0 gives "123450", which the cache must hold as "12345.0".
    if (i == 26) // the odometer: tenths of a km
        return QString::number(123450 + k);
    return valorTeste(kPosicao[i].tipo, 'p', i, k);
}

// What the cache keeps of it: the odometer in km with one decimal.
QVariant posicaoGravada(int i, int k)
{
    // Record 1 sends 123451 and must be stored as "12345.1". The other columns are expected
    // exactly as they were sent.
    if (i == 26)
        return QString::number((123450 + k) / 10.0, 'f', 1);
    return valorPosicao(i, k);
}

// quantidade cuts the record after that many ids and must not exceed the 44 entries of kVeiculo.
QByteArray registroVeiculo(int k, int quantidade = 44)
{
    QList<parametroTeste> ps;
    for (int i = 0; i < quantidade; ++i)
        ps << parametro(kVeiculo[i].tipo, i, valorVeiculo(i, k));
    return P::bloco(ps);
}

// Returns the parameters before they are packed, so a test can replace one of them, for example
// with a wrong width or another vehicle id, and then call P::bloco.
QList<parametroTeste> parametrosPosicao(int k, int quantidade = 50)
{
    QList<parametroTeste> ps;
    for (int i = 0; i < quantidade; ++i)
        ps << parametro(kPosicao[i].tipo, i, valorPosicao(i, k));
    return ps;
}

// conf is the only free text, since its "|" separators matter to the tests. The other texts and
// the event number 70 + k come from k, so a value that slipped from one record into another is
// visible.
QByteArray registroOcorrencia(quint64 ocooid, quint32 veioid, const QString& conf, int k)
{
    return P::bloco({P::u64(0, ocooid), P::u32(1, veioid), P::latin1(2, conf), P::latin1(3, QStringLiteral("ev%1").arg(k)),
                     P::latin1(4, QStringLiteral("ac%1").arg(k)), P::latin1(5, QStringLiteral("dt%1").arg(k)),
                     P::latin1(6, QStringLiteral("lg%1").arg(k)), P::latin1(7, QStringLiteral("dv%1").arg(k)),
                     P::u32(8, 70 + k)});
}

// What the client state announced.
struct anuncios
{
    // Positions of a load arrive in one signal that carries a list, so the number of signals and
    // the number of positions are counted apart.
    int veiculos = 0;
    int cargasDePosicoes = 0;
    int posicoes = 0;
    int ocorrencias = 0;
};

// The lambdas keep a reference to the counters, so these must exist for as long as conf may emit.
// Call this before the frames are dispatched, as earlier announcements are not counted.
void observar(cliConf& conf, anuncios& a)
{
    // insVeiculo and insOcorrencia are overloaded, so qOverload picks the version that takes the
    // record object, which is the signal.
    QObject::connect(&conf, qOverload<dadosVeiculo&>(&cliConf::insVeiculo), [&a](dadosVeiculo&) { ++a.veiculos; });
    QObject::connect(&conf, &cliConf::insVeiculo_posicao_carga_inicial, [&a](QList<dadosVeiculo_posicao>& l) {
        ++a.cargasDePosicoes;
        a.posicoes += l.size();
    });
    QObject::connect(&conf, qOverload<dadosOcorrencia&>(&cliConf::insOcorrencia),
                     [&a](dadosOcorrencia&) { ++a.ocorrencias; });
}

// SQLite may hand a number back in another type than the one sent, so numbers are compared as
// doubles. A missing column converts to 0 or to an empty text, and none of the generated values is
// either, so it fails the comparison.
bool igual(tipoTeste tipo, const QVariant& armazenado, const QVariant& esperado)
{
    if (tipo == TXT)
        return armazenado.toString() == esperado.toString();
    return qFuzzyCompare(armazenado.toDouble(), esperado.toDouble());
}

// A complete login block: pid, welcome text, three 64-bit permission masks, two class numbers and
// a 16-byte session. The first mask has its highest and lowest bits set, so a cut to 32 bits or a
// detour through a double would change it.
QByteArray blocoLogin(quint16 pid)
{
    return P::bloco({P::u16(0, pid), P::latin1(1, QStringLiteral("bem-vindo")), P::u64(2, 0x8000000000000001ULL),
                     P::u64(3, 7), P::u64(4, 3), P::u32(5, 11), P::u32(6, 22), P::bytes(7, QByteArray(16, 'T'))});
}

} // namespace

// The usual course of a test: start an ambiente, let the scripted server send frames, and call
// a.proximo() once for each frame to have it dispatched. The result is the handler's: 0 when all
// went well, -1 for a block it could not use, 1 for a list in which a bad record was skipped. A
// harmless frame sent after the tested one shows whether the stream is still aligned.
class tst_comandos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tabelas();
    void descricoes_data();
    void descricoes();
    void eventoPosicao_data();
    void eventoPosicao();
    void posicoesSeguidas();
    void eventosDeOcorrencia();
    void notificacaoDaCentral_data();
    void notificacaoDaCentral();
    void gravadorDeSinais();
    void recusas_data();
    void recusas();
    void recusaDeLogin_data();
    void recusaDeLogin();
    void semTratadorConsomeBloco_data();
    void semTratadorConsomeBloco();
    void loginPorConexao_data();
    void loginPorConexao();
    void cargaInicial();
    void ocorrenciasNaoCarregadas();
    void malformados_data();
    void malformados();
    void registrosRuinsNaoParamALista_data();
    void registrosRuinsNaoParamALista();
    void idRepetidoSobrescreve();
    void falhasDeUmaRespostaNumaCaixa();
    void cargaAninhadaEntreConexoes();
    void quadroCortado_data();
    void quadroCortado();
    void payloadAnunciado_data();
    void payloadAnunciado();
    void pedidoGuardado();
    void textoLongoChegaInteiro();
    void textosDeRegistrosSeguidos();
    void configuracoesDoUsuario();
    void contexto_data();
    void contexto();
};

void tst_comandos::initTestCase()
{
    // The signal spies store arguments by the type name in the signal's signature, so these names
    // must be registered before a spy can record and return them.
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<notificacaoMovira>("notificacaoMovira");
    qRegisterMetaType<tcpClient*>("tcpClient*");
}

void tst_comandos::tabelas()
{
    cliConf conf;
    comandos cmd(nullptr, &conf);
    // This client is never connected. The lookups do not need it, and the frames passed to
    // despachar at the end are refused before anything is read.
    tcpClient c(nullptr, &conf, nullptr, tcpClient::PRINCIPAL);

    int genericos = 0;
    for (int codigo = 0; codigo < comandos::QTD_COMANDOS; ++codigo)
        genericos += cmd.nomeTratador('A', quint16(codigo)) == QLatin1String("ack_generico");
    // Pins how many reply codes use the generic handler. Giving a code its own handler, or taking
    // one away, changes this number and must be a deliberate step.
    QCOMPARE(genericos, 147);

    // Every code the protocol knows has its reply handler, but for the codes that no request
    // of this client sends.
    QList<int> semTratador;
    for (int codigo = 0; codigo < comandos::QTD_COMANDOS; ++codigo)
        if (comandos::protocoloConhece(quint16(codigo)) &&
            cmd.nomeTratador('A', quint16(codigo)) == QLatin1String("stub_comando"))
            semTratador << codigo;
    QCOMPARE(semTratador, (QList<int>{0, 16, 43, 83, 84}));

    // nome and disponivel are checked separately, though they agree in each row: a code whose
    // handler is "stub_comando" counts as not available.
    struct caso
    {
        char tipo;
        quint16 codigo;
        const char* nome;
        bool disponivel;
    };
    // A code can have a handler for its reply and none for its refusal: 374 has no 'N' handler.
    // Refusals also split by use: 1 and 42 go to nack_login, while the load replies 368 and 8 go
    // to nack_processaLogin.
    const caso casos[] = {
        {'A', 0, "stub_comando", false},          {'A', 16, "stub_comando", false},
        {'A', 43, "stub_comando", false},         {'A', 83, "stub_comando", false},
        {'A', 1, "ack_login", true},              {'A', 2, "ack_generico", true},
        {'A', 4, "ack_getClientes", true},        {'A', 368, "ack_getClientes", true},
        {'A', 5, "ack_getVeiculos", true},        {'A', 85, "ack_report", true},
        {'A', 405, "ack_getOcoPendVeiooid", true}, {'A', 274, "ack_configurarCorIconeVeiculos", true},
        {'A', 17, "ack_inserirEvento", true},    {'A', 110, "ack_inserirRota", true},
        {'A', 281, "ack_inserirEventoYrq", true}, {'A', 344, "ack_getAssociacaoEventoVeiculoYrq", true},
        {'A', 276, "ack_excluirEventoYrq", true}, {'A', 457, "ack_getAreaMinima", true},
        {'A', 458, "stub_comando", false},        {'A', 35, "stub_comando", false},
        {'N', 17, "nack_generico", true},         {'N', 0, "stub_comando", false},
        {'N', 43, "stub_comando", false},         {'N', 374, "stub_comando", false},
        {'N', 1, "nack_login", true},             {'N', 42, "nack_login", true},
        {'N', 368, "nack_processaLogin", true},   {'N', 8, "nack_processaLogin", true},
        {'N', 220, "nack_generico_erro_traduzido", true}, {'N', 35, "stub_comando", false},
        {'E', 0, "stub_comando", false},          {'E', 5, "evt_posicao", true},
        {'E', 9, "evt_notificacao_movira", true},
    };
    for (const caso& k : casos) {
        QCOMPARE(cmd.nomeTratador(k.tipo, k.codigo), QString::fromLatin1(k.nome));
        QCOMPARE(cmd.tratadorDisponivel(k.tipo, k.codigo), k.disponivel);
    }

    // Frames without a table, or codes outside it, are not dispatched at all.
    QCOMPARE(cmd.despachar('K', &c, 0, 1), comandos::DESPACHO_INVALIDO);
    // DESPACHO_INVALIDO differs from the result for a code that is inside the table but has only
    // the stub: semTratadorConsomeBloco shows that code 458 returns -1 and has its block consumed.
    QCOMPARE(cmd.despachar('A', &c, 693, 1), comandos::DESPACHO_INVALIDO);
    QCOMPARE(cmd.despachar('N', &c, 693, 1), comandos::DESPACHO_INVALIDO);
    QCOMPARE(cmd.despachar('E', &c, 10, 1), comandos::DESPACHO_INVALIDO);
}

void tst_comandos::descricoes_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("descricao");
    const QString indefinida = QStringLiteral("Resposta de comando não definida");
    QTest::newRow("42") << 42 << QStringLiteral("Comando de solicitação ocorrências pendentes");
    QTest::newRow("457") << 457 << QStringLiteral("Comando para buscar o valor da área minima");
    QTest::newRow("343 como 334") << 343 << QStringLiteral("Comando de alertas Quenzil Light");
    // No text of its own in the protocol's table: named as its neighbours are, since the point
    // group register saves through it.
    QTest::newRow("111") << 111 << QStringLiteral("Comando de gravar grupo de pontos");
    // Three ways to end at the same default text: a known code without a description, a code with
    // no handler, and 999, which the reply table does not reach, so the lookup must cope with any
    // number.
    QTest::newRow("43 sem texto") << 43 << indefinida;
    QTest::newRow("458") << 458 << indefinida;
    QTest::newRow("999") << 999 << indefinida;
}

void tst_comandos::descricoes()
{
    QFETCH(int, codigo);
    QFETCH(QString, descricao);
    QCOMPARE(comandos::descricaoComando(quint16(codigo)), descricao);
}

void tst_comandos::eventoPosicao_data()
{
    QTest::addColumn<int>("parametros");
    QTest::addColumn<bool>("configuracao");
    // The middle row leaves out the last parameter, id 49. A position event is accepted only with
    // all 50.
    QTest::newRow("50 parametros") << 50 << false;
    QTest::newRow("49 parametros") << 49 << false;
    QTest::newRow("modo configuracao") << 50 << true;
}

// Follows one position event to its three effects: the answer to the server, the row in the cache
// and the novoEvento signal. An incomplete event is refused, and neither it nor one in
// configuration mode reaches the cache or the signal.
void tst_comandos::eventoPosicao()
{
    QFETCH(int, parametros);
    QFETCH(bool, configuracao);
    ambiente a;
    QVERIFY(a.iniciar(tcpClient::EVENTOS));
    a.conf.setLoginAdministrador(configuracao);
    QSignalSpy eventos(a.cmd.get(), &comandos::novoEvento);

    a.servidor.enviarEvento(5, 321, P::bloco(parametrosPosicao(0, parametros)));
    const int r = a.proximo();

    // Only the number of parameters decides between 'A' and 'N'. Configuration mode suppresses the
    // storing and the signal, but the event is still acknowledged, with a bare 5-byte header.
    const bool completo = parametros == 50;
    QCOMPARE(r, completo ? 0 : -1);
    quadroTeste resposta;
    QVERIFY(a.servidor.aguardarQuadro(completo ? 'A' : 'N', 5, &resposta));
    QCOMPARE(resposta.ticket, quint16(321));
    if (completo) {
        QCOMPARE(resposta.bruto.size(), 5);
    } else {
        QCOMPARE(resposta.parametros.size(), 1);
        QCOMPARE(resposta.texto(0), QStringLiteral("Erro na quantidade de parametros"));
    }

    // Vehicle 1000 is record 0 of valorPosicao. An empty map means that no row was written for it.
    const QVariantMap p = linha(a.bd(), QStringLiteral("veiculo_posicao"), QStringLiteral("veipveioid"), 1000);
    if (!completo || configuracao) {
        QVERIFY(p.isEmpty());
        QCOMPARE(eventos.count(), 0);
        return;
    }
    for (int i = 0; i < 50; ++i)
        QVERIFY2(igual(kPosicao[i].tipo, p.value(QLatin1String(kPosicao[i].coluna)), posicaoGravada(i, 0)),
                 kPosicao[i].coluna);
    QCOMPARE(eventos.count(), 1);
    QCOMPARE(eventos.at(0).at(0).value<uint16_t>(), uint16_t(5));
    // The announcement carries two values, the vehicle id and wire id 4, the blocking state. For
    // record 0 the latter is 4 + 1 = 5.
    const QVariantList lista = eventos.at(0).at(1).toList();
    QCOMPARE(lista.value(0).toUInt(), 1000u);
    QCOMPARE(lista.value(1).toInt(), valorPosicao(4, 0).toInt());
}

// Positions one after another through the event's kept layout: each row holds its own event's
// values (a text that comes again as it came last, too), and each announcement keeps its own list
// after the next position.
void tst_comandos::posicoesSeguidas()
{
    ambiente a;
    QVERIFY(a.iniciar(tcpClient::EVENTOS));
    QSignalSpy eventos(a.cmd.get(), &comandos::novoEvento);
    // Vehicle 1000 with vehicle 1001's values: its texts come as the event before last gave them.
    QList<parametroTeste> repetida = parametrosPosicao(1);
    // Only the vehicle id is changed. All other values, texts included, are the same as in the
    // event just before.
    repetida[0] = parametro(kPosicao[0].tipo, 0, valorPosicao(0, 0));
    const QList<QList<parametroTeste>> envios = {parametrosPosicao(0), parametrosPosicao(1), repetida};
    // Each event is dispatched and its answer taken before the next is sent, so the three updates
    // happen strictly in the order 1000, 1001, 1000.
    for (int e = 0; e < envios.size(); ++e) {
        a.servidor.enviarEvento(5, quint16(400 + e), P::bloco(envios.at(e)));
        QCOMPARE(a.proximo(), 0);
        QVERIFY(a.servidor.aguardarQuadro('A', 5));
    }
    for (int k : {0, 1}) {
        const QVariantMap p = linha(a.bd(), QStringLiteral("veiculo_posicao"), QStringLiteral("veipveioid"), 1000 + k);
        // Starts at 1 because id 0 is the key the row was found by.
        for (int i = 1; i < 50; ++i) {
            // Vehicle 1000's row was updated: a text that is not a number keeps its rpm and temperatures.
            const QLatin1String coluna(kPosicao[i].coluna);
            const bool mantida = coluna == QLatin1String("veiprpm") || coluna.startsWith(QLatin1String("veiptemperatura"));
            // Vehicle 1000 received record 0 and then record 1. The later texts for rpm and
            // temperatures, such as "p1c27", are not numbers, so the row keeps "p0c27" there and
            // takes record 1 everywhere else. Vehicle 1001 was written once and has only record 1.
            QVERIFY2(igual(kPosicao[i].tipo, p.value(coluna), posicaoGravada(i, k == 0 && mantida ? 0 : 1)),
                     kPosicao[i].coluna);
        }
    }
    QCOMPARE(eventos.count(), 3);
    // The record each event's blocking state came from: 0 gives 5 and 1 gives 4 + 1 + 50 = 55. The
    // lists are checked only after all three events, so a list shared between announcements would
    // show the last values in the first one.
    const int bloqueios[] = {0, 1, 1};
    for (int e = 0; e < 3; ++e) {
        const QVariantList lista = eventos.at(e).at(1).toList();
        QCOMPARE(lista.size(), 2);
        QCOMPARE(lista.value(0).toUInt(), e == 1 ? 1001u : 1000u);
        QCOMPARE(lista.value(1).toInt(), valorPosicao(4, bloqueios[e]).toInt());
    }
}

void tst_comandos::eventosDeOcorrencia()
{
    ambiente a;
    QVERIFY(a.iniciar(tcpClient::EVENTOS));
    // With pop-ups enabled, the event below produces a second announcement, with code 8, after the
    // one for the occurrence itself.
    a.conf.setGerarPopUp(true);
    QSignalSpy eventos(a.cmd.get(), &comandos::novoEvento);

    // A new occurrence of kind 4 (an expired command) also gives the "Comando expirado" pop-up.
    a.servidor.enviarEvento(6, 1, P::bloco({P::u64(0, 0x123456789ULL), P::u32(1, 1000),
                                            P::latin1(2, QStringLiteral("cfg|macro|resto")),
                                            P::latin1(3, QStringLiteral("x")), P::latin1(4, QStringLiteral("acao")),
                                            P::latin1(5, QStringLiteral("2024-01-02 03:04:05")), P::u32(6, 4)}));
    QCOMPARE(a.proximo(), 0);
    QVERIFY(a.servidor.aguardarQuadro('A', 6));
    // The order counts: first code 6 with the occurrence id, then code 8 with the title. The id
    // 0x123456789 needs more than 32 bits, so a narrowed value would be noticed here.
    QCOMPARE(eventos.count(), 2);
    QCOMPARE(eventos.at(0).at(0).value<uint16_t>(), uint16_t(6));
    QCOMPARE(eventos.at(0).at(1).toList().value(0).toULongLong(), 0x123456789ULL);
    QCOMPARE(eventos.at(1).at(0).value<uint16_t>(), uint16_t(8));
    QCOMPARE(eventos.at(1).at(1).toList().value(0).toString(), QStringLiteral("Comando expirado"));
    const QVariantMap o = linha(a.bd(), QStringLiteral("ocorrencia"), QStringLiteral("ocooid"), 0x123456789LL);
    // Wire id 2 holds several parts separated by "|". The first goes to ocoeventoconf and the
    // second to ocotextomacro; "resto" ends up in neither.
    QCOMPARE(o.value(QStringLiteral("ocoeventoconf")).toString(), QStringLiteral("cfg"));
    QCOMPARE(o.value(QStringLiteral("ocotextomacro")).toString(), QStringLiteral("macro"));
    QCOMPARE(o.value(QStringLiteral("ocoeveoid")).toInt(), 4);

    // An update with an unknown state letter is answered and announced, and changes nothing.
    eventos.clear();
    a.servidor.enviarEvento(7, 2, P::bloco({P::u64(0, 0x123456789ULL), P::u8(1, 'X'), P::latin1(2, QStringLiteral("cfg")),
                                            P::latin1(3, QStringLiteral("op")), P::latin1(4, QStringLiteral("agora")),
                                            P::u32(5, 4)}));
    QCOMPARE(a.proximo(), 0);
    QVERIFY(a.servidor.aguardarQuadro('A', 7));
    QCOMPARE(eventos.count(), 1);
    const QVariantList lista = eventos.at(0).at(1).toList();
    // The state letter is passed on as its character code, so listeners see 'X' although the cache
    // ignored it.
    QCOMPARE(lista.value(1).toInt(), int('X'));
    QCOMPARE(lista.value(3).toString(), QStringLiteral("op"));
    QCOMPARE(contar(a.bd(), QStringLiteral("ocorrencia")), 1);
    // The update carried "op" as the viewer's login. An empty column shows that the unknown letter
    // kept the whole update away from the row.
    QVERIFY(linha(a.bd(), QStringLiteral("ocorrencia"), QStringLiteral("ocooid"), 0x123456789LL)
                .value(QStringLiteral("ocologinvisualizador")).toString().isEmpty());

    // 'O' closes only this occurrence.
    a.servidor.enviarEvento(7, 3, P::bloco({P::u64(0, 0x123456789ULL), P::u8(1, 'O'), P::latin1(2, QStringLiteral("cfg")),
                                            P::latin1(3, QStringLiteral("op")), P::latin1(4, QStringLiteral("agora")),
                                            P::u32(5, 1)}));
    // The occurrence is removed from the table, not marked as closed.
    QCOMPARE(a.proximo(), 0);
    QCOMPARE(contar(a.bd(), QStringLiteral("ocorrencia")), 0);
}

void tst_comandos::notificacaoDaCentral_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("insere");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("textos");
    // The text reads id|type|text1|text2 and so on, and places that do not come are left empty. A
    // positive id asks for an insertion; zero or a negative one asks for a removal.
    QTest::newRow("seis campos") << "12|3|a|b|c|d" << true << 12 << 3 << QStringList{"a", "b", "c", "d", "", ""};
    QTest::newRow("id zero") << "0|3|a|b|c|d" << false << 0 << 3 << QStringList{"a", "b", "c", "d", "", ""};
    // The empty place between two bars must be kept. If it were dropped, "c" would move up to
    // become the second text.
    QTest::newRow("id negativo") << "-5|3|a||c|d" << false << -5 << 3 << QStringList{"a", "", "c", "d", "", ""};
    QTest::newRow("dois campos") << "7|2" << true << 7 << 2 << QStringList{"", "", "", "", "", ""};
    // An id that is not a number reads as 0 and so takes the removal path.
    QTest::newRow("numero invalido") << "x|2|a" << false << 0 << 2 << QStringList{"a", "", "", "", "", ""};
}

void tst_comandos::notificacaoDaCentral()
{
    QFETCH(QString, texto);
    QFETCH(bool, insere);
    QFETCH(int, id);
    QFETCH(int, tipo);
    QFETCH(QStringList, textos);
    ambiente a;
    QVERIFY(a.iniciar(tcpClient::EVENTOS));
    QSignalSpy inseridas(a.cmd.get(), &comandos::insereNotificacaoMovira);
    QSignalSpy removidas(a.cmd.get(), &comandos::removeNotificacaoMovira);

    a.servidor.enviarEvento(9, 4, P::bloco({P::latin1(0, texto)}));
    QCOMPARE(a.proximo(), 0);
    QVERIFY(a.servidor.aguardarQuadro('A', 9));
    // Exactly one of the two signals is emitted, never both. The notification is then taken from
    // whichever spy must have caught it.
    QCOMPARE(inseridas.count(), insere ? 1 : 0);
    QCOMPARE(removidas.count(), insere ? 0 : 1);
    const notificacaoMovira n = (insere ? inseridas : removidas).at(0).at(0).value<notificacaoMovira>();
    QCOMPARE(n.getId(), id);
    QCOMPARE(n.getTipo(), tipo);
    QCOMPARE((QStringList{n.getTexto1(), n.getTexto2(), n.getTexto3(), n.getTexto4(), n.getTexto5(), n.getTexto6()}),
             textos);
}

// The shared recorder of the reply tests keeps every signal in order, arguments copied.
void tst_comandos::gravadorDeSinais()
{
    ambiente a;
    QVERIFY(a.iniciar(tcpClient::EVENTOS));
    // Has to exist before the frames are dispatched, because it records only what is emitted while
    // it is connected.
    GravadorComandos g(a.cmd.get());
    // A reply and an event go out in one write, so the recorded order is the order of dispatching
    // and does not depend on when the data arrived.
    a.servidor.enviar(ack(2, 7, P::bloco({})) + P::quadro('E', 9, 4, P::bloco({P::latin1(0, QStringLiteral("5|1|a"))})));
    QCOMPARE(a.proximo(), 0);
    QCOMPARE(a.proximo(), 0);
    QCOMPARE(g.nomes(), (QList<QByteArray>{"comandoAceito", "insereNotificacaoMovira"}));
    // The signature keeps the name uint16_t as declared, and the arguments come in signal order:
    // code 2, then ticket 7.
    QCOMPARE(g.sinais.at(0).assinatura, QByteArray("comandoAceito(uint16_t,uint16_t)"));
    QCOMPARE(g.sinais.at(0).argumentos, (QVariantList{QVariant::fromValue<uint16_t>(2), QVariant::fromValue<uint16_t>(7)}));
    QCOMPARE(g.com("insereNotificacaoMovira").size(), 1);
    QCOMPARE(g.sinais.at(1).argumentos.at(0).value<notificacaoMovira>().getId(), 5);
    QVERIFY(g.naoGravados().isEmpty());
}

void tst_comandos::recusas_data()
{
    QTest::addColumn<QByteArray>("bloco");
    QTest::addColumn<int>("resultado");
    QTest::addColumn<QString>("texto");
    QTest::newRow("com texto") << P::bloco({P::latin1(0, QStringLiteral("Veículo inválido"))}) << 0
                               << QStringLiteral("Veículo inválido");
    // A text parameter that is present but empty is a valid refusal and is announced. A block
    // without the parameter, as in the next row, gives -1 and no signal.
    QTest::newRow("texto vazio") << P::bloco({P::vazio(0)}) << 0 << QString();
    QTest::newRow("sem parametro") << P::bloco({}) << -1 << QString();
    QTest::newRow("texto alem de 512 bytes") << P::bloco({P::latin1(0, QString(2000, QLatin1Char('r')))}) << 0
                                             << QString(2000, QLatin1Char('r'));
}

// Sends a refusal and a good reply together. The second dispatch succeeds only if the first
// consumed its whole block, including in the row that ends in an error and in the one with 2000
// letters.
void tst_comandos::recusas()
{
    QFETCH(QByteArray, bloco);
    QFETCH(int, resultado);
    QFETCH(QString, texto);
    ambiente a;
    QVERIFY(a.iniciar());
    QSignalSpy recusados(a.cmd.get(), &comandos::comandoRecusado);
    QSignalSpy aceitos(a.cmd.get(), &comandos::comandoAceito);

    a.servidor.enviar(P::quadro('N', 17, 44, bloco) + ack(2, 45, P::bloco({})));
    QCOMPARE(a.proximo(), resultado);
    QCOMPARE(recusados.count(), resultado == 0 ? 1 : 0);
    if (resultado == 0) {
        // The signal carries the code and ticket of the refused request, so that the requester can
        // be found, followed by the text.
        QCOMPARE(recusados.at(0).at(0).value<uint16_t>(), uint16_t(17));
        QCOMPARE(recusados.at(0).at(1).value<uint16_t>(), uint16_t(44));
        QCOMPARE(recusados.at(0).at(2).toString(), texto);
    }
    // The stream is where it should be.
    QCOMPARE(a.proximo(), 0);
    QCOMPARE(aceitos.count(), 1);
}

void tst_comandos::recusaDeLogin_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("codigo");
    // Rows 1 and 42 on the main connection share the login refusal. Code 5 comes through the
    // load's refusal and keeps its accents. The temporary connection reports in a box instead of a
    // signal.
    QTest::newRow("login principal") << int(tcpClient::PRINCIPAL) << 1;
    QTest::newRow("ocorrencias pendentes") << int(tcpClient::PRINCIPAL) << 42;
    QTest::newRow("conexao temporaria") << int(tcpClient::TEMPORARIA) << 1;
    QTest::newRow("carga de veiculos") << int(tcpClient::PRINCIPAL) << 5;
}

void tst_comandos::recusaDeLogin()
{
    QFETCH(int, tipo);
    QFETCH(int, codigo);
    ambiente a;
    QVERIFY(a.iniciar(tipo));
    QSignalSpy recusados(a.cmd.get(), &comandos::loginRecusado);

    // The accents and the bold tags are there to show what the handlers change: the accents go in
    // a login refusal, while the tags stay in each case.
    a.servidor.enviarRecusa(quint16(codigo), 1, QStringLiteral("Login n\u00e3o permitido at\u00e9 <b>amanh\u00e3</b>"));
    QCOMPARE(a.proximo(), 0);
    if (tipo == tcpClient::TEMPORARIA) {
        QCOMPARE(recusados.count(), 0);
        // The box opens after the handler has returned.
        QVERIFY(a.ui.mensagens.isEmpty());
        // The check just above found no box directly after the dispatch, so this one waits while
        // the event loop runs and opens it.
        ESPERAR_IGUAL(a.ui.titulos(), QStringList{QStringLiteral("Conexão")});
        return;
    }
    QCOMPARE(recusados.count(), 1);
    // The login refusal is a catalogue key without the accents; the load's refusal is passed on.
    QCOMPARE(recusados.at(0).at(0).toString(), codigo == 5 ? QStringLiteral("Login n\u00e3o permitido at\u00e9 <b>amanh\u00e3</b>")
                                                           : QStringLiteral("Login nao permitido ate <b>amanha</b>"));
    // On the main connection the refusal is only signalled. Showing it is left to whoever receives
    // loginRecusado.
    QVERIFY(a.ui.mensagens.isEmpty());
}

// Five ways to reach a code that nothing handles, spread over the reply, refusal and event tables.
void tst_comandos::semTratadorConsomeBloco_data()
{
    QTest::addColumn<char>("tipo");
    QTest::addColumn<int>("codigo");
    QTest::newRow("resposta de codigo sem tratador escrito") << 'A' << 84;
    QTest::newRow("resposta sem codigo na tabela") << 'A' << 458;
    QTest::newRow("resposta de codigo sem tratador") << 'A' << 16;
    QTest::newRow("recusa sem tratador") << 'N' << 374;
    QTest::newRow("evento 0") << 'E' << 0;
}

// A frame nobody handles must still be read to its end, because the block has no total length to
// jump over. The next frame can be found only by walking through each parameter.
void tst_comandos::semTratadorConsomeBloco()
{
    QFETCH(char, tipo);
    QFETCH(int, codigo);
    ambiente a;
    QVERIFY(a.iniciar());
    QSignalSpy aceitos(a.cmd.get(), &comandos::comandoAceito);

    // Mixed on purpose: a number, a text, 3000 raw bytes and an id that skips from 2 to 7.
    // Skipping must depend on the length fields alone and not on a known layout.
    const QByteArray bloco = P::bloco({P::u32(0, 9), P::latin1(1, QStringLiteral("texto")),
                                       P::bytes(2, QByteArray(3000, 'z')), P::u8(7, 1)});
    a.servidor.enviar(P::quadro(tipo, quint16(codigo), 5, bloco) + ack(2, 6, P::bloco({P::u8(0, 1)})));
    QCOMPARE(a.proximo(), -1);
    QCOMPARE(a.proximo(), 0);
    QCOMPARE(aceitos.count(), 1);
    // Ticket 6 belongs to the second frame, so the signal cannot have come from the first.
    QCOMPARE(aceitos.at(0).at(1).value<uint16_t>(), uint16_t(6));
    QVERIFY(a.servidor.recebidos().isEmpty()); // no answer to a frame that was not understood
}

void tst_comandos::loginPorConexao_data()
{
    QTest::addColumn<int>("tipo");
    QTest::newRow("principal") << int(tcpClient::PRINCIPAL);
    QTest::newRow("eventos") << int(tcpClient::EVENTOS);
    QTest::newRow("temporaria") << int(tcpClient::TEMPORARIA);
}

// The same login reply means different things on each connection. Only the main one takes over
// pid, permissions and session and announces the login; the events connection just reports that
// its login is finished; the temporary one does neither.
void tst_comandos::loginPorConexao()
{
    QFETCH(int, tipo);
    ambiente a;
    QVERIFY(a.iniciar(tipo));
    // A value unlike the 513 in the reply, so the check for 77 further down proves that a login on
    // another connection left the configuration alone.
    a.conf.setPid(77);
    QSignalSpy aceitos(a.cmd.get(), &comandos::loginAceito);
    QSignalSpy logado(a.cmd.get(), &comandos::logado);
    QSignalSpy finalizado(a.cmd.get(), &comandos::loginFinalizado);
    QSignalSpy relatorio(a.cmd.get(), &comandos::reportOk);

    // The middle reply, code 85, is just the 5 header bytes. A handler that tried to read a
    // parameter count would swallow the 'A' of the next frame, and the third dispatch would fail.
    a.servidor.enviar(ack(1, 9, blocoLogin(513)) + P::cabecalho('A', 85, 10) + ack(2, 11, P::bloco({})));
    QCOMPARE(a.proximo(), 0);
    // The reply that opens a temporary connection is a header only.
    QCOMPARE(a.proximo(), 0);
    QCOMPARE(relatorio.count(), 1);
    QCOMPARE(relatorio.at(0).at(0).value<uint16_t>(), uint16_t(10));
    // The signal names the connection as well as the ticket, as several temporary connections may
    // be opening at once.
    QCOMPARE(relatorio.at(0).at(1).value<tcpClient*>(), a.c.get());
    QCOMPARE(a.proximo(), 0);

    if (tipo == tcpClient::PRINCIPAL) {
        QCOMPARE(aceitos.count(), 1);
        QCOMPARE(aceitos.at(0).at(0).value<uint16_t>(), uint16_t(513));
        QCOMPARE(aceitos.at(0).at(1).toString(), QStringLiteral("bem-vindo"));
        QCOMPARE(logado.count(), 1);
        QCOMPARE(logado.at(0).at(0).value<QObject*>(), static_cast<QObject*>(a.cmd.get()));
        QCOMPARE(a.conf.getPid(), uint16_t(513));
        QCOMPARE(a.conf.getPermVisualizacao(), quint64(0x8000000000000001ULL));
        QCOMPARE(a.conf.getPermComando(), quint64(7));
        QCOMPARE(a.conf.getPermEspecial(), quint64(3));
        QCOMPARE(a.conf.getClasseServidor(), 11u);
        QCOMPARE(a.conf.classe_local, 22u);
        QCOMPARE(a.conf.getSessao(), QByteArray(16, 'T'));
        // On the main connection the login reply is only the start, since the loads tested in
        // cargaInicial follow it. For that reason loginFinalizado does not come here, while the
        // events connection emits it at once with false.
        QCOMPARE(finalizado.count(), 0);
    } else {
        QCOMPARE(aceitos.count(), 0);
        QCOMPARE(logado.count(), 0);
        QCOMPARE(a.conf.getPid(), uint16_t(77));
        QCOMPARE(a.conf.getSessao(), QByteArray(16, '\0'));
        QCOMPARE(finalizado.count(), tipo == tcpClient::EVENTOS ? 1 : 0);
        if (tipo == tcpClient::EVENTOS)
            QCOMPARE(finalizado.at(0).at(0).toBool(), false);
    }
}

// Plays the whole start of the main connection: the login reply, six load replies and the chat
// permission. It then checks the signals that drive the chain, the held-back announcements and
// each stored vehicle and position column.
void tst_comandos::cargaInicial()
{
    ambiente a;
    QVERIFY(a.iniciar());
    QSignalSpy progresso(a.cmd.get(), &comandos::loginProgresso);
    QSignalSpy clientes(a.cmd.get(), &comandos::loginClientesOk);
    QSignalSpy atuadores(a.cmd.get(), &comandos::loginAtuadoresOk);
    QSignalSpy veiculosOk(a.cmd.get(), &comandos::loginVeiculosOk);
    QSignalSpy posicoesOk(a.cmd.get(), &comandos::loginLastVeiculosOk);
    QSignalSpy ocorrenciasOk(a.cmd.get(), &comandos::loginOcorrenciasPendentesOk);
    QSignalSpy relatoriosOk(a.cmd.get(), &comandos::loginAutorizacaoChat);
    QSignalSpy chat(a.cmd.get(), &comandos::habilitarChat);
    QSignalSpy segunda(a.cmd.get(), &comandos::iniciarSegundaConexao);
    // Counts the client state's own signals, apart from those of the dispatcher. During a load
    // these are held back until its transaction has ended.
    anuncios anunciados;
    observar(a.conf, anunciados);

    // The client has id 2000, the one that valorVeiculo gives to vehicle 0, and a name with an
    // accent to test the Latin-1 conversion on the way into the database.
    const QByteArray clientesBloco = blocoArrays(
        {P::array({P::bloco({P::u32(0, 2000), P::latin1(1, QStringLiteral("Jos\u00e9")), P::latin1(2, QStringLiteral("tel")),
                             P::latin1(3, QStringLiteral("rua"))})})});
    const QByteArray atuadoresBloco = blocoArrays(
        {P::array({P::bloco({P::u16(0, 31), P::latin1(1, QStringLiteral("sirene")), P::u8(2, 'S'), P::u8(3, 1)})})});
    // Vehicles and positions in two arrays, to see that several arrays make one list.
    const QByteArray veiculosBloco =
        blocoArrays({P::array({registroVeiculo(0), registroVeiculo(1)}), P::array({registroVeiculo(2)})});
    const QByteArray posicoesBloco = blocoArrays({P::array({P::bloco(parametrosPosicao(0)), P::bloco(parametrosPosicao(1)),
                                                            P::bloco(parametrosPosicao(2))})});
    // The first id uses all eight bytes, each of them different, so a lost half or a swapped order
    // would make the later lookup fail. The second record has no "|" in its configuration text.
    const QByteArray ocorrenciasBloco =
        blocoArrays({P::array({registroOcorrencia(0x0102030405060708ULL, 1000, QStringLiteral("c0|m0|extra"), 0),
                               registroOcorrencia(9, 1001, QStringLiteral("c1"), 1)})});
    // The second definition has nothing but its id, so each other field must fall back to a
    // default and not to the value of the definition before it.
    const QByteArray relatoriosBloco = blocoArrays(
        {P::array({P::bloco({P::u32(0, 5), P::latin1(1, QStringLiteral("Posições")), P::latin1(2, QStringLiteral("p")),
                             P::latin1(3, QStringLiteral("i")), P::u8(4, 2), P::u32(5, 3), P::u16(6, 15),
                             P::latin1(7, QStringLiteral("d")), P::u32(8, 6)}),
                   P::bloco({P::u32(0, 6)})})});
    // All eight replies go out in one write and lie one behind the other in the socket. Each
    // proximo must take exactly one.
    a.servidor.enviarAgrupado({ack(1, 1, blocoLogin(1)), ack(368, 2, clientesBloco), ack(8, 3, atuadoresBloco),
                               ack(5, 4, veiculosBloco), ack(6, 5, posicoesBloco), ack(42, 6, ocorrenciasBloco),
                               ack(123, 7, relatoriosBloco), ack(345, 8, P::bloco({P::u32(0, 1)}))});
    for (int i = 0; i < 8; ++i)
        QCOMPARE(a.proximo(), 0);

    // Steps 1 to 6 of 7, one per load reply.
    QCOMPARE(progresso.count(), 6);
    // The login reply and the chat permission do not count as steps, so six signals are expected
    // for eight replies. The total is 7, so this part of the chain stops one short of the end.
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(progresso.at(i).at(0).toInt(), i + 1);
        QCOMPARE(progresso.at(i).at(1).toInt(), 7);
    }
    QCOMPARE(progresso.at(2).at(2).toString(), QStringLiteral("Obtendo dados: Veículos"));
    // Each link of the chain is announced exactly once. A repeated signal would request the next
    // load twice.
    for (QSignalSpy* s : {&clientes, &atuadores, &veiculosOk, &posicoesOk, &ocorrenciasOk, &relatoriosOk, &segunda})
        QCOMPARE(s->count(), 1);
    QCOMPARE(chat.at(0).at(0).toBool(), true);
    QVERIFY(a.conf.getAutorizacaoChat());
    QCOMPARE(a.conf.getQtdVeiculos(), 3);
    QVERIFY(a.conf.getOcorrenciasCarregadas() && a.conf.getCargaConcluida());

    // Every load ended its transaction and delivered what it held back.
    QVERIFY(!a.conf.emCargaEmMassa());
    // Vehicles and occurrences are announced one by one, positions as a single list of three. The
    // vehicles came in two arrays, which must not split or repeat the announcements.
    QCOMPARE(anunciados.veiculos, 3);
    QCOMPARE(anunciados.cargasDePosicoes, 1);
    QCOMPARE(anunciados.posicoes, 3);
    QCOMPARE(anunciados.ocorrencias, 2);

    const QSqlDatabase bd = a.bd();
    QCOMPARE(contar(bd, QStringLiteral("veiculo")), 3);
    QCOMPARE(contar(bd, QStringLiteral("veiculo_posicao")), 3);
    // Records 0 to 2 are vehicles 1000 to 1002. As the values differ by id and by record, a
    // swapped column or a value taken from a neighbour fails with the name of the column.
    for (int k = 0; k < 3; ++k) {
        const QVariantMap v = linha(bd, QStringLiteral("veiculo"), QStringLiteral("veioid"), 1000 + k);
        for (int i = 0; i < 44; ++i)
            QVERIFY2(igual(kVeiculo[i].tipo, v.value(QLatin1String(kVeiculo[i].coluna)), valorVeiculo(i, k)),
                     qPrintable(QStringLiteral("veiculo %1 %2").arg(k).arg(QLatin1String(kVeiculo[i].coluna))));
        const QVariantMap p = linha(bd, QStringLiteral("veiculo_posicao"), QStringLiteral("veipveioid"), 1000 + k);
        for (int i = 0; i < 50; ++i)
            QVERIFY2(igual(kPosicao[i].tipo, p.value(QLatin1String(kPosicao[i].coluna)), posicaoGravada(i, k)),
                     qPrintable(QStringLiteral("posicao %1 %2").arg(k).arg(QLatin1String(kPosicao[i].coluna))));
    }
    const QVariantMap o0 = linha(bd, QStringLiteral("ocorrencia"), QStringLiteral("ocooid"), 0x0102030405060708LL);
    const QVariantMap o1 = linha(bd, QStringLiteral("ocorrencia"), QStringLiteral("ocooid"), 9);
    const QStringList colunas = {"ocoveioid", "ocoeventoconf", "ocoevento", "ocoacao", "ocodt_ocorrencia",
                                 "ocologinvisualizador", "ocodt_visualizado", "ocoeveoid", "ocotextomacro"};
    // The configuration text "c0|m0|extra" gives "c0" and the macro text "m0", and "c1" alone
    // gives an empty macro. The values are compared as text, so the column types do not matter.
    const QVariantList esperado0 = {1000, "c0", "ev0", "ac0", "dt0", "lg0", "dv0", 70, "m0"};
    const QVariantList esperado1 = {1001, "c1", "ev1", "ac1", "dt1", "lg1", "dv1", 71, ""};
    for (int i = 0; i < colunas.size(); ++i) {
        QCOMPARE(o0.value(colunas.at(i)).toString(), esperado0.at(i).toString());
        QCOMPARE(o1.value(colunas.at(i)).toString(), esperado1.at(i).toString());
    }
    QCOMPARE(linha(bd, QStringLiteral("cliente"), QStringLiteral("clioid"), 2000).value(QStringLiteral("clinome")).toString(),
             QStringLiteral("Jos\u00e9"));
    QCOMPARE(linha(bd, QStringLiteral("atuador"), QStringLiteral("atuoid"), 31).value(QStringLiteral("atudescricao")).toString(),
             QStringLiteral("sirene"));
    const QVariantMap r = linha(bd, QStringLiteral("relatorio"), QStringLiteral("reloid"), 5);
    // Wire id 6 holds the command number 15 and wire id 8 the equipment 6.
    QCOMPARE(r.value(QStringLiteral("relcomando")).toInt(), 15);
    QCOMPARE(r.value(QStringLiteral("equipamento")).toInt(), 6);
    // A definition without its equipment is for none, not the previous one's.
    QCOMPARE(linha(bd, QStringLiteral("relatorio"), QStringLiteral("reloid"), 6).value(QStringLiteral("equipamento")).toInt(), 0);

    // A later pending-occurrence reply refreshes the table and does not continue the chain.
    QSignalSpy atualizar(a.cmd.get(), &comandos::requestUpdateOccurrences);
    a.servidor.enviar(ack(42, 9, blocoArrays({P::array({registroOcorrencia(11, 1002, QStringLiteral("c"), 2)})})));
    QCOMPARE(a.proximo(), 0);
    QCOMPARE(atualizar.count(), 1);
    QCOMPARE(ocorrenciasOk.count(), 1);
    // The new list replaced the old one: two occurrences were stored before and only number 11 is
    // left.
    QCOMPARE(contar(bd, QStringLiteral("ocorrencia")), 1);
    QCOMPARE(progresso.count(), 6);
}

void tst_comandos::ocorrenciasNaoCarregadas()
{
    ambiente a;
    QVERIFY(a.iniciar());
    a.conf.setNaoCarregarOcorrencias(true);
    // Puts an occurrence in the table first, so the count of 0 after the reply shows that the old
    // entry went and the new one was not stored.
    a.conf.insOcorrencia(1, 1000, QStringLiteral("c"), QString(), QString(), QString(), QString(), QString(), 1, QString());
    QSignalSpy ok(a.cmd.get(), &comandos::loginOcorrenciasPendentesOk);

    // The lists are read and dropped; a vehicle's own list (405) does not look at the option.
    a.servidor.enviar(ack(42, 1, blocoArrays({P::array({registroOcorrencia(2, 1000, QStringLiteral("c"), 0)})}))
                      + ack(405, 2, blocoArrays({P::array({})}))
                      + ack(405, 3, blocoArrays({P::array({registroOcorrencia(3, 1001, QStringLiteral("c"), 0)})})));
    QCOMPARE(a.proximo(), 0);
    // The load chain must go on even when the list is dropped, so the signal still comes.
    QCOMPARE(ok.count(), 1);
    QCOMPARE(contar(a.bd(), QStringLiteral("ocorrencia")), 0);
    // An occurrence of vehicle 1001 for the two replies to come: the empty list must leave it, and
    // the list with occurrence 3 must replace it.
    a.conf.insOcorrencia(4, 1001, QStringLiteral("c"), QString(), QString(), QString(), QString(), QString(), 1, QString());
    QCOMPARE(a.proximo(), 0); // no records: the vehicle's occurrences stay
    QCOMPARE(contar(a.bd(), QStringLiteral("ocorrencia")), 1);
    QCOMPARE(a.proximo(), 0);
    QCOMPARE(contar(a.bd(), QStringLiteral("ocorrencia")), 1);
    // The count is 1 before and after the last reply, so only the id shows that occurrence 4 gave
    // way to occurrence 3.
    QVERIFY(!linha(a.bd(), QStringLiteral("ocorrencia"), QStringLiteral("ocooid"), 3).isEmpty());
    QVERIFY(!a.conf.emCargaEmMassa());
}

void tst_comandos::malformados_data()
{
    QTest::addColumn<QByteArray>("quadro");

    // A login that would be accepted. The rows derived from it each break a single rule, so the
    // error can have no other cause.
    QList<parametroTeste> login = {P::u16(0, 1), P::latin1(1, QStringLiteral("m")), P::u64(2, 1), P::u64(3, 1),
                                   P::u64(4, 1), P::u32(5, 1), P::u32(6, 1), P::bytes(7, QByteArray(16, 'T'))};
    QTest::newRow("login sem o id 7") << ack(1, 1, P::bloco(login.mid(0, 7)));
    QList<parametroTeste> largo = login;
    // The same number in four bytes instead of two. A width that does not match the layout is an
    // error even when the value would fit.
    largo[0] = P::u32(0, 1);
    QTest::newRow("login com pid largo") << ack(1, 1, P::bloco(largo));
    QList<parametroTeste> tokenLongo = login;
    // One byte more than the 16 of a session.
    tokenLongo[7] = P::bytes(7, QByteArray(17, 'T'));
    QTest::newRow("login com token longo") << ack(1, 1, P::bloco(tokenLongo));

    QTest::newRow("chat com valor largo") << ack(345, 6, P::bloco({P::u64(0, 1)}));
    QTest::newRow("configuracoes sem fuso") << ack(422, 7, P::bloco({P::u32(0, 3)}));
    QTest::newRow("contexto vazio") << ack(450, 7, P::bloco({}));
    // Wire id 2, the speed, is a single byte in the layout and is sent here with two. The lambda
    // is called on the spot to alter one parameter of an otherwise complete position.
    QTest::newRow("evento de posicao com numero largo") << P::quadro('E', 5, 8, [] {
        QList<parametroTeste> ps = parametrosPosicao(0);
        ps[2] = P::u16(2, 1);
        return P::bloco(ps);
    }());
    QTest::newRow("recusa sem texto") << P::quadro('N', 17, 10, P::bloco({}));
}

// Any error value will do for the broken frame, but not DESPACHO_INVALIDO: the code has a handler,
// and it is the content that is wrong. No chain or refusal signal may be emitted and no load may
// stay open.
void tst_comandos::malformados()
{
    QFETCH(QByteArray, quadro);
    ambiente a;
    QVERIFY(a.iniciar());
    QSignalSpy aceitos(a.cmd.get(), &comandos::comandoAceito);
    QSignalSpy cadeia(a.cmd.get(), &comandos::loginClientesOk);
    QSignalSpy veiculos(a.cmd.get(), &comandos::loginVeiculosOk);
    QSignalSpy recusados(a.cmd.get(), &comandos::comandoRecusado);

    // The good reply behind the broken frame has ticket 77, which the last check looks for. It can
    // be read only if the bad block was consumed completely.
    a.servidor.enviar(quadro + ack(2, 77, P::bloco({P::u8(3, 1)})));
    const int r = a.proximo();
    QVERIFY2(r != 0 && r != comandos::DESPACHO_INVALIDO && r != INT_MIN, qPrintable(QString::number(r)));
    QCOMPARE(cadeia.count() + veiculos.count() + recusados.count(), 0);
    QVERIFY(!a.conf.emCargaEmMassa());
    // One error, and the next frame is read from its start.
    QCOMPARE(a.proximo(), 0);
    QCOMPARE(aceitos.count(), 1);
    QCOMPARE(aceitos.at(0).at(1).value<uint16_t>(), uint16_t(77));
}

// Bad records of a list reply are skipped; the good ones around them are stored, the reply is
// reported once (the handler's result) and still emits its signal, so the load chain goes on.
void tst_comandos::registrosRuinsNaoParamALista_data()
{
    // guardados is the number of rows left in tabela, and sinais the number of load signals among
    // the four that the test watches.
    QTest::addColumn<QByteArray>("quadro");
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<int>("guardados");
    QTest::addColumn<int>("sinais");

    // Two complete clients to put around the bad record. If both are stored, the reader went on
    // after the fault and did not merely stop in front of it.
    const QByteArray clienteBom = P::bloco({P::u32(0, 1), P::latin1(1, QStringLiteral("a"))});
    const QByteArray clienteBom2 = P::bloco({P::u32(0, 2), P::latin1(1, QStringLiteral("b"))});
    const QString cliente = QStringLiteral("cliente");
    // The middle client has a name and a phone but no id 0, which is required, so it is skipped
    // and the other two are stored.
    QTest::newRow("cliente sem clioid")
        << ack(368, 2, blocoArrays({P::array({clienteBom, P::bloco({P::latin1(1, QStringLiteral("x")),
                                                                     P::latin1(2, QStringLiteral("y"))}),
                                              clienteBom2})}))
        << cliente << 2 << 1;
    // Both records present are stored. The missing third one counts as the single fault of the
    // reply.
    QTest::newRow("contagem maior que os registros")
        << ack(368, 2, blocoArrays({P::array({clienteBom, clienteBom2}, 3)})) << cliente << 2 << 1;
    // The first array has 2 bytes, fewer than the 6 of an array header, and is skipped as a whole.
    // The client in the array after it is still stored.
    QTest::newRow("cabecalho de array curto")
        << ack(368, 2, blocoArrays({QByteArray::fromHex("0100"), P::array({clienteBom2})})) << cliente << 1 << 1;
    // Two records announced; the second says three parameters and ends inside the first.
    QTest::newRow("registro que cruza o fim do array")
        << ack(368, 2, blocoArrays({QByteArray::fromHex("010002000200") + clienteBom + QByteArray::fromHex("0300040001"),
                                    P::array({clienteBom2})}))
        << cliente << 2 << 1;

    // A vehicle whose id comes in eight bytes instead of four, with the other 43 parameters
    // correct. The record is rejected for its id alone.
    const QByteArray veiculoLargo = P::bloco(QList<parametroTeste>{P::u64(0, 1000)} + [] {
        QList<parametroTeste> ps;
        for (int i = 1; i < 44; ++i)
            ps << parametro(kVeiculo[i].tipo, i, valorVeiculo(i, 0));
        return ps;
    }());
    QTest::newRow("veiculo com veioid largo")
        << ack(5, 3, blocoArrays({P::array({registroVeiculo(1), veiculoLargo, registroVeiculo(2)})}))
        << QStringLiteral("veiculo") << 2 << 1;
    // The second vehicle starts at wire id 1, so the required id 0 is missing. Only the first one
    // is stored.
    QTest::newRow("veiculo sem veioid")
        << ack(5, 3, blocoArrays({P::array({registroVeiculo(1), [] {
                                                QList<parametroTeste> ps;
                                                for (int i = 1; i < 44; ++i)
                                                    ps << parametro(kVeiculo[i].tipo, i, valorVeiculo(i, 0));
                                                return P::bloco(ps);
                                            }()})}))
        << QStringLiteral("veiculo") << 1 << 1;
    // Wire id 17 is a two-byte sensor and is sent with four bytes. This spoils the position of
    // vehicle 1000 but not that of vehicle 1001.
    QTest::newRow("posicao com sensor largo") << ack(6, 4, blocoArrays({P::array({[] {
                                                     QList<parametroTeste> ps = parametrosPosicao(0);
                                                     ps[17] = P::u32(17, 1);
                                                     return P::bloco(ps);
                                                 }(), P::bloco(parametrosPosicao(1))})}))
                                              << QStringLiteral("veiculo_posicao") << 1 << 1;
    QTest::newRow("ocorrencia sem veioid")
        << ack(42, 5, blocoArrays({P::array({P::bloco({P::u64(0, 1)}),
                                             registroOcorrencia(9, 1001, QStringLiteral("c1"), 1)})}))
        << QStringLiteral("ocorrencia") << 1 << 1;
    // 70000 does not fit the 16-bit language id and is sent with four bytes. Nothing is stored,
    // and no signal is counted because none of the four load signals belongs to code 421.
    QTest::newRow("idioma com numero largo")
        << ack(421, 5, blocoArrays({P::array({P::bloco({P::u32(0, 70000)})})})) << QStringLiteral("idioma") << 0 << 0;
}

// Unlike a malformed single reply, a list with one bad record still completes its load. The result
// 1 reports the fault, while the stored rows and the load's signal are the same as for a clean
// list.
void tst_comandos::registrosRuinsNaoParamALista()
{
    QFETCH(QByteArray, quadro);
    QFETCH(QString, tabela);
    QFETCH(int, guardados);
    QFETCH(int, sinais);
    ambiente a;
    QVERIFY(a.iniciar());
    QSignalSpy aceitos(a.cmd.get(), &comandos::comandoAceito);
    QSignalSpy clientes(a.cmd.get(), &comandos::loginClientesOk);
    QSignalSpy veiculos(a.cmd.get(), &comandos::loginVeiculosOk);
    QSignalSpy posicoes(a.cmd.get(), &comandos::loginLastVeiculosOk);
    QSignalSpy ocorrencias(a.cmd.get(), &comandos::loginOcorrenciasPendentesOk);

    a.servidor.enviar(quadro + ack(2, 77, P::bloco({P::u8(3, 1)})));
    QCOMPARE(a.proximo(), 1);
    QCOMPARE(contar(a.bd(), tabela), guardados);
    // At most one of the four signals belongs to the reply under test, so the sum is enough and
    // the test need not know which.
    QCOMPARE(clientes.count() + veiculos.count() + posicoes.count() + ocorrencias.count(), sinais);
    QVERIFY(!a.conf.emCargaEmMassa());
    // A skipped record is reported through the result only and must not interrupt the user with a
    // box.
    QVERIFY(a.ui.mensagens.isEmpty());
    QCOMPARE(a.proximo(), 0);
    QCOMPARE(aceitos.count(), 1);
}

// A later parameter with the same id replaces the earlier one: in a list record, and in a server
// event, which is then answered 'A'.
void tst_comandos::idRepetidoSobrescreve()
{
    ambiente a;
    QVERIFY(a.iniciar(tcpClient::EVENTOS));
    QSignalSpy clientes(a.cmd.get(), &comandos::loginClientesOk);
    // The record has id 1 twice, "a" and then "b", and the client must be stored under the later
    // name.
    a.servidor.enviar(ack(368, 2, blocoArrays({P::array({P::bloco({P::u32(0, 1), P::latin1(1, QStringLiteral("a")),
                                                                   P::latin1(1, QStringLiteral("b"))})})})));
    QCOMPARE(a.proximo(), 0);
    QCOMPARE(clientes.count(), 1);
    QCOMPARE(linha(a.bd(), QStringLiteral("cliente"), QStringLiteral("clioid"), 1).value(QStringLiteral("clinome")).toString(),
             QStringLiteral("b"));

    QSignalSpy eventos(a.cmd.get(), &comandos::novoEvento);
    // Five parameters arrive for four ids. The extra one must not trigger the refusal for a wrong
    // parameter count, and client 2, the later id, is the one stored and announced.
    a.servidor.enviarEvento(1, 9, P::bloco({P::u32(0, 1), P::u32(0, 2), P::latin1(1, QStringLiteral("a")),
                                            P::latin1(2, QStringLiteral("b")), P::latin1(3, QStringLiteral("c"))}));
    QCOMPARE(a.proximo(), 0);
    quadroTeste resposta;
    QVERIFY(a.servidor.aguardarQuadro('A', 1, &resposta));
    QCOMPARE(resposta.ticket, quint16(9));
    QCOMPARE(eventos.count(), 1);
    QCOMPARE(eventos.at(0).at(1).toList().value(0).toUInt(), 2u);
    QCOMPARE(linha(a.bd(), QStringLiteral("cliente"), QStringLiteral("clioid"), 2).value(QStringLiteral("clinome")).toString(),
             QStringLiteral("a"));
}

// A language list of 1,000 records with one id: 999 failed writes, one box when the reply ends.
void tst_comandos::falhasDeUmaRespostaNumaCaixa()
{
    ambiente a;
    QVERIFY(a.iniciar());
    QList<QByteArray> registros;
    // All records have language id 2. The first one is inserted and each later one violates the
    // unique key.
    for (int i = 0; i < 1000; ++i)
        registros << P::bloco({P::u16(0, 2), P::latin1(1, QStringLiteral("pt_BR")), P::latin1(2, QStringLiteral("P"))});
    a.servidor.enviar(ack(421, 3, blocoArrays({P::array(registros)})));
    // Failed writes do not count as bad records: the result is 0, and the user learns of them from
    // the single box.
    QCOMPARE(a.proximo(), 0);
    QCOMPARE(a.ui.titulos(), QStringList{QStringLiteral("Erro")});
    QCOMPARE(contar(a.bd(), QStringLiteral("idioma")), 1);
    QVERIFY(!a.conf.emCargaEmMassa());
}

// A list reply on the events connection while the main connection is in the middle of the vehicle
// list (delivered one byte at a time): only the outer load commits, and every notification, the
// inner load's too, goes out after that commit, with no transaction left open.
void tst_comandos::cargaAninhadaEntreConexoes()
{
    GravadorInterface ui;
    cliConf conf;
    QCOMPARE(conf.iniciarBd(), QString());
    // This dispatcher is given to both clients, unlike in the other tests, so their own receive
    // loops read and dispatch the frames. Nothing here calls proximo; the event loop does the
    // work.
    comandos cmd(nullptr, &conf);
    servidorTeste servidorPrincipal, servidorEventos;
    QVERIFY(servidorPrincipal.iniciar() && servidorEventos.iniciar());
    tcpClient principal(nullptr, &conf, &cmd, tcpClient::PRINCIPAL);
    tcpClient eventos(nullptr, &conf, &cmd, tcpClient::EVENTOS);
    principal.connectToHost(QHostAddress::LocalHost, servidorPrincipal.porta());
    eventos.connectToHost(QHostAddress::LocalHost, servidorEventos.porta());
    QVERIFY(principal.waitForConnected(testsupport::prazoEspera()) && servidorPrincipal.aguardarCliente());
    QVERIFY(eventos.waitForConnected(testsupport::prazoEspera()) && servidorEventos.aguardarCliente());

    // The driver's handle is a QVariant that contains an sqlite3 pointer, so data() gives the
    // address of that pointer and one more dereference is needed. The raw handle allows asking
    // SQLite itself whether a transaction is open.
    sqlite3* bd = *static_cast<sqlite3* const*>(
        QSqlDatabase::database(conf.bd()->nomeConexao()).driver()->handle().data());
    QStringList linhaDoTempo;
    // Autocommit is off while a transaction is open. A notification sent too early would get the
    // suffix " aberta" and so differ from the expected list.
    auto anotar = [&](const QString& o) {
        linhaDoTempo << o + (sqlite3_get_autocommit(bd) && !conf.emCargaEmMassa() ? QString() : QStringLiteral(" aberta"));
    };
    connect(&conf, qOverload<dadosVeiculo&>(&cliConf::insVeiculo), this,
            [&](dadosVeiculo& v) { anotar(QStringLiteral("veiculo %1").arg(v.getVeioid())); });
    connect(&conf, qOverload<dadosOcorrencia&>(&cliConf::insOcorrencia), this,
            [&](dadosOcorrencia& o) { anotar(QStringLiteral("ocorrencia %1").arg(o.getOcooid())); });
    // The inner reply emits this signal when it ends, so the text records whether the outer load
    // was still running at that moment.
    connect(&cmd, &comandos::requestUpdateOccurrences, this, [&] {
        linhaDoTempo << (conf.emCargaEmMassa() ? QStringLiteral("interna durante a externa")
                                               : QStringLiteral("interna fora da externa"));
    });
    // The events connection's list goes out once the vehicle list has begun to be read.
    bool enviada = false;
    // The vehicle reply emits its progress when its handling starts, which is the moment to bring
    // in the second list. The flag keeps it to one sending if more progress signals come.
    connect(&cmd, &comandos::loginProgresso, this, [&] {
        if (enviada)
            return;
        enviada = true;
        servidorEventos.enviar(
            ack(405, 2, blocoArrays({P::array({registroOcorrencia(7, 1000, QStringLiteral("c"), 0)})})));
    });
    QSignalSpy veiculosOk(&cmd, &comandos::loginVeiculosOk);
    // One byte at a time forces the main connection to wait again and again in the middle of its
    // list, and in those waits the events connection can deliver and handle its own reply.
    servidorPrincipal.setFatia(1);
    servidorPrincipal.enviar(ack(5, 1, blocoArrays({P::array({registroVeiculo(0), registroVeiculo(1)})})));
    // wait runs the event loop until the vehicle load has ended or the time limit is reached. Both
    // connections do their reading inside it.
    QVERIFY(veiculosOk.wait(testsupport::prazoEspera()));

    // The inner load ends first, yet its occurrence is announced last: the held-back notifications
    // go out after the outer commit, the vehicles before the occurrence.
    QCOMPARE(linhaDoTempo, (QStringList{QStringLiteral("interna durante a externa"), QStringLiteral("veiculo 1000"),
                                        QStringLiteral("veiculo 1001"), QStringLiteral("ocorrencia 7")}));
    QVERIFY(sqlite3_get_autocommit(bd));
    QVERIFY(!conf.emCargaEmMassa());
    // The inner load made no commit of its own, so this row shows that the outer commit covered
    // its write too.
    QCOMPARE(contar(QSqlDatabase::database(conf.bd()->nomeConexao()), QStringLiteral("ocorrencia")), 1);
    QVERIFY(ui.mensagens.isEmpty());
}

void tst_comandos::quadroCortado_data()
{
    QTest::addColumn<QByteArray>("quadro");
    QTest::addColumn<int>("corte");
    QTest::addColumn<int>("veiculosAnunciados");

    const QByteArray login = ack(1, 1, blocoLogin(3));
    // The session is the last parameter, so cutting 4 bytes from the end leaves it with 12 of its
    // 16 bytes.
    QTest::newRow("login") << login << login.size() - 4 << 0;
    // The frame is only a header, and all 5 bytes of it arrive. The connection closes where the
    // parameter count should come.
    QTest::newRow("antes da contagem") << ack(5, 2, QByteArray()) << 5 << 0;
    const QByteArray veiculos =
        ack(5, 2, blocoArrays({P::array({registroVeiculo(0)}), P::array({registroVeiculo(1), registroVeiculo(2)})}));
    QTest::newRow("dentro do primeiro array") << veiculos << 40 << 0;
    // The first array came whole: its vehicle is stored and announced when the load ends.
    const int primeiro = 5 + 1 + 3 + P::array({registroVeiculo(0)}).size();
    QTest::newRow("depois do primeiro array") << veiculos << primeiro + 10 << 1;
    const QByteArray evento = P::quadro('E', 5, 3, P::bloco(parametrosPosicao(0)));
    QTest::newRow("evento") << evento << evento.size() / 2 << 0;
}

// A connection lost in the middle of a frame must end the load as cleanly as a complete reply
// does: an error is returned, the transaction is closed and what was already stored is announced.
void tst_comandos::quadroCortado()
{
    QFETCH(QByteArray, quadro);
    QFETCH(int, corte);
    QFETCH(int, veiculosAnunciados);
    ambiente a;
    QVERIFY(a.iniciar());
    anuncios anunciados;
    observar(a.conf, anunciados);
    QSignalSpy finalizado(a.cmd.get(), &comandos::loginFinalizado);

    a.servidor.enviarCortado(quadro, corte);
    const int r = a.proximo();
    QVERIFY2(r != 0 && r != comandos::DESPACHO_INVALIDO && r != INT_MIN, qPrintable(QString::number(r)));
    // No transaction stays open, nothing stays held back.
    QVERIFY(!a.conf.emCargaEmMassa());
    QCOMPARE(anunciados.veiculos, veiculosAnunciados);
    // The number of vehicles is set only when the list is complete, so it stays 0 even in the row
    // where one vehicle was stored.
    QCOMPARE(a.conf.getQtdVeiculos(), 0);
    // Byte 1 is the low byte of the code, so this picks the row with the login reply. A login cut
    // short must still be reported as finished, or whoever waits for it would not learn that it
    // ended.
    if (quadro.at(0) == 'A' && quadro.at(1) == 1)
        QCOMPARE(finalizado.count(), 1);
}

void tst_comandos::payloadAnunciado_data()
{
    QTest::addColumn<bool>("pequeno");
    QTest::addColumn<quint32>("tamanho");
    QTest::addColumn<int>("resultado");
    QTest::newRow("imagem") << false << quint32(100000) << 0;
    QTest::newRow("imagem acima do limite") << false << quint32(comandos::LIMITE_IMAGEM + 1) << -1;
    // 65535 is the largest size accepted by lerPayloadPequeno. The test also finds a zero byte
    // behind the data, which brings the use of the buffer to 65536 bytes.
    QTest::newRow("pequeno no limite") << true << quint32(65535) << 0;
    QTest::newRow("pequeno acima do limite") << true << quint32(65536) << -1;
}

// Covers the raw bytes that follow a reply's block. A payload above the limit is refused with -1
// but still read off the socket, as the frame behind it could not be found otherwise.
void tst_comandos::payloadAnunciado()
{
    QFETCH(bool, pequeno);
    QFETCH(quint32, tamanho);
    QFETCH(int, resultado);
    ambiente a;
    QVERIFY(a.iniciar(tcpClient::TEMPORARIA));
    QSignalSpy aceitos(a.cmd.get(), &comandos::comandoAceito);

    QByteArray payload(int(tamanho), '\0');
    // Repeats the alphabet so that a lost or doubled byte shifts the pattern and shows up in the
    // comparison.
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char('a' + i % 26);
    a.servidor.enviar(ack(144, 1, P::bloco({P::u32(0, tamanho)})) + payload + ack(2, 2, P::bloco({})));

    quint8 tipo = 0;
    quint16 codigo = 0;
    quint16 ticket = 0;
    // The header is read by hand, without proximo, because the test calls the payload functions
    // directly and not through a handler.
    QVERIFY(a.c->lerCabecalho(&tipo, &codigo, &ticket));
    static const comandos::campo kTamanho[] = {comandos::campoU32("tamanho", comandos::OBRIGATORIO)};
    comandos::layout l(kTamanho);
    // The block has to be read first: it holds the size and stands before the payload in the
    // stream. The 1 is the number of parameters read.
    QCOMPARE(l.lerBloco(a.c.get()), 1);
    const int r = pequeno ? a.cmd->lerPayloadPequeno(a.c.get(), l.u32(0))
                          : a.cmd->lerPayload(a.c.get(), l.u32(0), comandos::LIMITE_IMAGEM);
    QCOMPARE(r, resultado);
    if (r == 0) {
        // The small variant leaves its data in the work buffer, where later frame building may
        // overwrite it. The large one has a store of its own, reached through payload().
        const quint8* dados = pequeno ? a.c->bufferTrabalho() : a.c->payload();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(dados), int(tamanho)), payload);
        if (pequeno)
            QCOMPARE(dados[tamanho], quint8(0));
    }
    // The payload was consumed either way.
    QCOMPARE(a.proximo(), 0);
    QCOMPARE(aceitos.count(), 1);
}

// A reply handler finds the request it belongs to by its ticket. The lookup succeeds only if the
// ticket is known, the code matches and at least the demanded number of parameters was stored.
void tst_comandos::pedidoGuardado()
{
    cliConf conf;
    comandos cmd(nullptr, &conf);
    // The list has five entries, one of them an invalid QVariant. That entry counts towards the
    // length and keeps its place, so index 4 must still give 5.
    const quint16 lista = conf.novoComando(124, QVariantList{1, 2, "x", QVariant(), 5}, this);
    const quint16 valor = conf.novoComando(70, quint64(99), this);
    QVariantList parametros;
    QObject* solicitante = nullptr;
    QVERIFY(cmd.pedidoGuardado(lista, 124, 5, &parametros, &solicitante));
    QCOMPARE(parametros.value(4).toInt(), 5);
    QCOMPARE(solicitante, static_cast<QObject*>(this));
    QVERIFY(!cmd.pedidoGuardado(lista, 123, 5, &parametros));
    // Asks for one parameter more than was stored. The refusal spares handlers from checking the
    // length before they use an index.
    QVERIFY(!cmd.pedidoGuardado(lista, 124, 6, &parametros));
    // The request was stored with a single value instead of a list, and the lookup returns it as a
    // list of one, so handlers read both kinds alike.
    QVERIFY(cmd.pedidoGuardado(valor, 70, 1, &parametros));
    QCOMPARE(parametros.value(0).toULongLong(), quint64(99));
    // The next ticket has not been given out yet, so there is nothing to find under it.
    QVERIFY(!cmd.pedidoGuardado(quint16(valor + 1), 70, 1, &parametros));
}

void tst_comandos::textoLongoChegaInteiro()
{
    ambiente a;
    QVERIFY(a.iniciar(tcpClient::EVENTOS));
    QSignalSpy eventos(a.cmd.get(), &comandos::novoEvento);
    // The three lengths of 100, 3010 and 600 take three paths: a language record, a pop-up event
    // and a report definition. None of the texts may be cut on the way.
    const QString locale(100, QLatin1Char('l'));
    const QString popup = QString(3000, QLatin1Char('p')) + QStringLiteral("<b>fim</b>");
    const QString relatorio(600, QLatin1Char('r'));

    a.servidor.enviar(ack(421, 1, blocoArrays({P::array({P::bloco({P::u16(0, 2), P::latin1(1, locale),
                                                                    P::latin1(2, QStringLiteral("Português"))})})}))
                      + P::quadro('E', 8, 2, P::bloco({P::latin1(0, popup)}))
                      + ack(123, 3, blocoArrays({P::array({P::bloco({P::u32(0, 1), P::latin1(1, relatorio)})})})));
    QCOMPARE(a.proximo(), 0);
    QCOMPARE(a.proximo(), 0);
    QCOMPARE(a.proximo(), 0);
    QVERIFY(!a.conf.emCargaEmMassa());
    const QVariantMap idioma = linha(a.bd(), QStringLiteral("idioma"), QStringLiteral("idioid"), 2);
    QCOMPARE(idioma.value(QStringLiteral("idilocale")).toString(), locale);
    QCOMPARE(idioma.value(QStringLiteral("idinome")).toString(), QStringLiteral("Português"));
    QCOMPARE(eventos.count(), 1);
    // The list holds a title and the text, whose last characters prove that the end arrived. The
    // bold tags are passed on as they came.
    QCOMPARE(eventos.at(0).at(1).toList(), (QVariantList{QStringLiteral("Pop-up"), popup}));
    QCOMPARE(linha(a.bd(), QStringLiteral("relatorio"), QStringLiteral("reloid"), 1).value(QStringLiteral("relnome")).toString(),
             relatorio);
}

// One column's texts from record to record of a list: a text equal to the previous one, one of
// the same length or a prefix of it, empty, absent, cut at a zero byte, accented; and the
// configuration and macro texts split at their first two "|".
void tst_comandos::textosDeRegistrosSeguidos()
{
    // One record of the list and what must come out of it. The order of the cases matters, as each
    // text is meant to be compared with the one of the record before.
    struct caso
    {
        const char* evento; // nullptr: the parameter does not come
        int tamanhoEvento;  // bytes on the wire (a zero byte may be inside)
        const char* conf;   // nullptr: the parameter does not come
        QString esperadoEvento, esperadoConf, esperadoMacro;
    };
    // A null text stands for a parameter or part that did not come, an empty one for a part that
    // came without content. "a" has no bar and gives a null macro; "a|" has one and gives an empty
    // macro.
    const QString nulo;
    const QString vazio = QStringLiteral("");
    // Some of the splits: "|b" gives an empty configuration and the macro "b", "a|b|c" gives "a"
    // and "b" and drops the rest, and "a||b" gives "a" and an empty macro. The text with a zero
    // byte is 8 bytes on the wire and must end after "Ana".
    const caso casos[] = {
        {"Ana", 3, "a", QStringLiteral("Ana"), QStringLiteral("a"), nulo},
        {"Ana", 3, "a|", QStringLiteral("Ana"), QStringLiteral("a"), vazio},
        {"Anb", 3, "|b", QStringLiteral("Anb"), vazio, QStringLiteral("b")},
        {"An", 2, "a|b|c", QStringLiteral("An"), QStringLiteral("a"), QStringLiteral("b")},
        {"", 0, "", vazio, vazio, nulo},
        {nullptr, 0, nullptr, nulo, nulo, nulo},
        {"Ana", 3, "a||b", QStringLiteral("Ana"), QStringLiteral("a"), vazio},
        {"Ana\0lixo", 8, "|", QStringLiteral("Ana"), vazio, vazio},
        {"Ana", 3, "a|b", QStringLiteral("Ana"), QStringLiteral("a"), QStringLiteral("b")},
        {"S\xe3o", 3, "a|b", QStringLiteral("S\u00e3o"), QStringLiteral("a"), QStringLiteral("b")},
        {"S\xe3o", 3, "a|b", QStringLiteral("S\u00e3o"), QStringLiteral("a"), QStringLiteral("b")},
        {"Sao", 3, nullptr, QStringLiteral("Sao"), nulo, nulo},
    };
    QList<QByteArray> registros;
    for (int k = 0; k < int(std::size(casos)); ++k) {
        QList<parametroTeste> ps{P::u64(0, quint64(k + 1)), P::u32(1, 1000)};
        if (casos[k].conf)
            ps << P::bytes(2, QByteArray(casos[k].conf));
        // The size is given explicitly so that the bytes after the zero are sent as well. Without
        // it QByteArray would stop at the zero and the case would equal a plain "Ana".
        if (casos[k].evento)
            ps << P::bytes(3, QByteArray(casos[k].evento, casos[k].tamanhoEvento));
        ps << P::u32(8, 70);
        registros << P::bloco(ps);
    }

    ambiente a;
    QVERIFY(a.iniciar());
    // Keeps copies of the announced records, because null and empty texts must be told apart here
    // and the signal still has that difference.
    QList<dadosOcorrencia> anunciadas;
    QObject::connect(&a.conf, qOverload<dadosOcorrencia&>(&cliConf::insOcorrencia),
                     [&anunciadas](dadosOcorrencia& o) { anunciadas << o; });
    a.servidor.enviar(ack(42, 1, blocoArrays({P::array(registros)})));
    QCOMPARE(a.proximo(), 0);
    QCOMPARE(anunciadas.size(), int(std::size(casos)));
    // QString's == treats null and empty as equal, so isNull has to be compared as well.
    auto mesmo = [](const QString& a, const QString& b) { return a == b && a.isNull() == b.isNull(); };
    for (int k = 0; k < anunciadas.size(); ++k) {
        const dadosOcorrencia& o = anunciadas.at(k);
        const caso& c = casos[k];
        QCOMPARE(o.getOcooid(), quint64(k + 1));
        QVERIFY2(mesmo(o.getEvento(), c.esperadoEvento), qPrintable(QStringLiteral("evento %1: %2").arg(k).arg(o.getEvento())));
        QVERIFY2(mesmo(o.getEventoConf(), c.esperadoConf), qPrintable(QStringLiteral("conf %1: %2").arg(k).arg(o.getEventoConf())));
        QVERIFY2(mesmo(o.getTextoMacro(), c.esperadoMacro), qPrintable(QStringLiteral("macro %1: %2").arg(k).arg(o.getTextoMacro())));
    }
    // Occurrence 11 is case 10, the second of the two equal accented texts. The stored row must
    // hold the converted text even though the record repeats the one before it.
    QCOMPARE(linha(a.bd(), QStringLiteral("ocorrencia"), QStringLiteral("ocooid"), 11).value(QStringLiteral("ocoevento")).toString(),
             QStringLiteral("S\u00e3o"));
}

// The time zone "0" means that none is set and is delivered as an empty text, while a real zone
// name is passed on unchanged. The first parameter arrives with 32 bits and is signalled as a
// uint16_t.
void tst_comandos::configuracoesDoUsuario()
{
    ambiente a;
    QVERIFY(a.iniciar());
    QSignalSpy configuracoes(a.cmd.get(), &comandos::tratarConfiguracoesLogin);
    a.servidor.enviar(ack(422, 1, P::bloco({P::u32(0, 3), P::latin1(1, QStringLiteral("0"))}))
                      + ack(422, 2, P::bloco({P::u32(0, 4), P::latin1(1, QStringLiteral("Europe/London"))})));
    QCOMPARE(a.proximo(), 0);
    QCOMPARE(a.proximo(), 0);
    QCOMPARE(configuracoes.count(), 2);
    QCOMPARE(configuracoes.at(0).at(0).value<uint16_t>(), uint16_t(3));
    QCOMPARE(configuracoes.at(0).at(1).toString(), QString());
    QCOMPARE(configuracoes.at(1).at(1).toString(), QStringLiteral("Europe/London"));
}

void tst_comandos::contexto_data()
{
    // edicao is the number sent by the server, while avisar and lookAndFeel are set in the
    // configuration beforehand. The notice is expected only for 4 with the warning on and a stored
    // value of 2, so each other row breaks one of these conditions.
    QTest::addColumn<int>("edicao");
    QTest::addColumn<bool>("avisar");
    QTest::addColumn<int>("lookAndFeel");
    QTest::addColumn<bool>("notifica");
    QTest::newRow("4, aviso ligado, edicao 2") << 4 << true << 2 << true;
    QTest::newRow("4, aviso ligado, edicao 3") << 4 << true << 3 << false;
    QTest::newRow("4, aviso desligado") << 4 << false << 2 << false;
    QTest::newRow("1") << 1 << true << 2 << false;
}

// tratarLookAndFeel is emitted once in each row with the number received. notificarLookAndFeel
// depends on the configuration, which is therefore filled before the reply is sent.
void tst_comandos::contexto()
{
    QFETCH(int, edicao);
    QFETCH(bool, avisar);
    QFETCH(int, lookAndFeel);
    QFETCH(bool, notifica);
    ambiente a;
    QVERIFY(a.iniciar());
    a.conf.setNotificaLookAndFeel(avisar);
    a.conf.setLookAndFeel(uint16_t(lookAndFeel));
    QSignalSpy tratar(a.cmd.get(), &comandos::tratarLookAndFeel);
    QSignalSpy notificar(a.cmd.get(), &comandos::notificarLookAndFeel);
    a.servidor.enviar(ack(450, 1, P::bloco({P::u32(0, quint32(edicao))})));
    QCOMPARE(a.proximo(), 0);
    QCOMPARE(tratar.count(), 1);
    QCOMPARE(tratar.at(0).at(0).value<uint16_t>(), uint16_t(edicao));
    QCOMPARE(notificar.count(), notifica ? 1 : 0);
}

// Uses the full test application, unlike the codec test, because some of the handlers exercised
// here open message boxes.
QTEST_MAIN(tst_comandos)
#include "tst_comandos.moc"
