// The request slots of ZPT areas, circular areas and arrows, RB72 macros, keypad layouts,
// KRX600 actions, users, vehicle groups, drivers, driving time and route sheets against the
// scripted test server: one conformance row per slot (exact frame, ticket, code, requester
// and kept value), the worked byte vectors, the RB72 records read from the cache, lists,
// raw data, dates and blocks, the requests refused before a ticket, passwords kept out of
// the log, and the wiring by signature of every request slot and request relay.
#include "cliconf.h"
#include "comandos.h"
#include "conformidaderequisicoes.h"
#include "gravadorinterface.h"
#include "ponto.h"
#include "protocoloteste.h"
#include "regiaoidioma.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QFile>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

// ---------------------------------------------------------------------------------------
// The rows, one per slot, written from the command descriptions.

namespace {

using P = protocoloTeste;
using Chamada = linhaRequisicao::Chamada;

// The block of a request without arguments is not zero bytes long: it still holds one parameter,
// with id 0 and length 0. Byte by byte that is 01 (count), 00 (id), 00 00 (length, low byte
// first).
const QByteArray VAZIO = P::deHex("01 00 00 00");

// Ids are expected as unsigned variants. A negative id given to a slot therefore shows up here as
// its unsigned 32-bit form, as in the row that sends -2 and expects 0xFFFFFFFE.
QVariant u(quint32 v) { return QVariant(uint(v)); }

// A nested array of one "U" record per id.
QByteArray arrayIds(const QList<quint32>& ids)
{
    // Order and duplicates of the list are kept and nothing is sorted or merged, so the expected
    // bytes also show that the slot sends the list as it got it. For {7, 9} the result is a 6-byte
    // header holding the count 2, followed by two 8-byte records, 22 bytes in all.
    QList<QByteArray> registros;
    for (quint32 id : ids)
        registros << P::bloco({P::u32(0, id)});
    return P::array(registros);
}

// The menu root that a layout request sends in front when the cache has none first.
QByteArray registroRaiz(quint32 macroInicial)
{
    // Both the entry's own macro and its next macro are the initial macro, and the name and
    // position 255 are what mark an entry as the root. With no initial macro the caller passes 0,
    // and both fields go out as 0.
    return P::bloco({P::u32(0, macroInicial), P::latin1(1, QStringLiteral("Principal")), P::u8(2, 255),
                     P::u32(3, macroInicial), P::u16(4, 0), P::u8(5, 1), P::u32(6, 0), P::u8(7, 0)});
}

// Collects the rows of one group after the other.
struct tabelaLinhas
{
    QList<linhaRequisicao> linhas;
    // Applies to each row added after it is set, until the next assignment. tabela() compares the
    // number of rows per group name, so a row added under the wrong name changes two counts.
    QString grupo;

    // The last three arguments are optional. An omitted guardado leaves an invalid QVariant, which
    // is different from an empty QVariantList, and the rows below use both. An omitted
    // idTamanhoPayload stays -1, meaning that no parameter carries the length of raw data after
    // the block.
    void operator()(const char* assinatura, Chamada chamar, quint16 codigo, const QByteArray& bloco,
                    const QVariant& guardado = QVariant(), const QByteArray& payload = QByteArray(),
                    int idTamanhoPayload = -1)
    {
        linhaRequisicao l;
        l.grupo = grupo;
        l.assinatura = QString::fromLatin1(assinatura);
        l.chamar = std::move(chamar);
        l.codigo = codigo;
        l.bloco = bloco;
        l.guardado = guardado;
        l.payload = payload;
        l.idTamanhoPayload = idTamanhoPayload;
        linhas << l;
    }
};

// Builds both the signature text and the call from the same token, so the two can't drift apart.
// The row expects the empty block, and the slot's parameter must be declared as "QObject*
// solicitante" for the text to match the declaration.
#define SEM_PARAMETRO(t, nome, codigo, guardado)                                                             \
    t(#nome "(QObject* solicitante)", [](tcpClient* c, QObject* s) { c->nome(s); }, codigo, VAZIO, guardado)

// The 52 seconds are there on purpose: the driver group rows expect the text "14:37:00", which
// proves that the slot drops the seconds and does not just copy the time.
const QDateTime DATA_HORA(QDate(2024, 3, 5), QTime(14, 37, 52));

// Each numeric field gets a value different from the others where it matters for order, so two
// swapped parameters change the frame. Type "E" with number 2 is expected on the wire as side 0
// and number 2.
areaSeta setaExemplo()
{
    areaSeta a;
    a.id = 1;
    a.tipo = QStringLiteral("E");
    a.numero = 2;
    a.angulo = 45.5;
    a.velocidadeSeco = 80;
    a.velocidadeChuva = 60;
    a.espera = 10;
    a.audio = 5;
    a.valor = 9;
    a.flag = 1;
    a.valor1 = 1.5;
    a.valor2 = 2.5;
    a.valor3 = 3.5;
    a.valor4 = 4.5;
    return a;
}

// Side and number are passed in instead of being derived from the arrow, since the slot converts
// both: the type text becomes 0 or 1, and the number is cut to one byte. Working them out here
// would repeat the conversion under test. The angle goes last, as id 13, although it comes early
// in the struct.
QByteArray registroSeta(const areaSeta& a, quint8 lado, quint8 numero)
{
    return P::bloco({P::u32(0, a.id), P::u8(1, lado), P::u8(2, numero), P::u32(3, quint32(a.velocidadeSeco)),
                     P::u32(4, quint32(a.velocidadeChuva)), P::u32(5, quint32(a.espera)), P::u32(6, quint32(a.audio)),
                     P::u32(7, quint32(a.valor)), P::u8(8, a.flag), P::real(9, a.valor1), P::real(10, a.valor2),
                     P::real(11, a.valor3), P::real(12, a.valor4), P::real(13, a.angulo)});
}

// The limits differ from each other, so the expected block pins the order in which they are sent.
// The value 0x1FF for jornada doesn't fit in one byte, which shows that a limit needs more than a
// single byte on the wire.
stTempoDirecaoRegra regraExemplo()
{
    stTempoDirecaoRegra r;
    r.id = 201;
    r.nome = QStringLiteral("Regra");
    r.jornada = 0x1FF;
    r.conducaoDiaria = 2;
    r.conducaoContinua = 3;
    r.descansoAnterior = 4;
    r.paradas = 5;
    r.jornadasSemana = 6;
    r.descansoSemana = 7;
    r.trocaJornada = 8;
    r.almoco = 9;
    r.hrsTrabSemana = 10;
    r.hrsDirSemana = 11;
    r.limJornada = 12;
    r.trocaTurno = 13;
    r.motoristasVinculados = 99; // never sent
    r.hrExPermTbt = 14;
    r.ativa = 1;
    return r;
}

// The rule block: acao, id, name, the nine limits, [the active flag in 4 bytes,] the five others.
QByteArray blocoRegra(quint8 acao, const stTempoDirecaoRegra& r, bool comAtiva)
{
    // The id of each later parameter is the current size of the list, so the ids stay consecutive
    // whether or not the active flag is included. The nine limits take ids 3 to 11.
    QList<parametroTeste> p{P::u8(0, acao), P::u32(1, r.id), P::latin1(2, r.nome)};
    for (qint32 v : {r.jornada, r.conducaoDiaria, r.conducaoContinua, r.descansoAnterior, r.paradas, r.jornadasSemana,
                     r.descansoSemana, r.trocaJornada, r.almoco})
        p << P::u32(p.size(), quint32(v));
    // With the flag, it gets id 12 and the remaining five limits move to 13 to 17. Without it
    // those five take 12 to 16. Inserting a rule uses the first form and altering one uses the
    // second, so the two blocks are not interchangeable.
    if (comAtiva)
        p << P::u32(p.size(), r.ativa);
    for (qint32 v : {r.hrsTrabSemana, r.hrsDirSemana, r.limJornada, r.trocaTurno, r.hrExPermTbt})
        p << P::u32(p.size(), quint32(v));
    return P::bloco(p);
}

// Carries two negative values, the driver group and the last entry of jornada, to show that -1
// travels as the four bytes FF FF FF FF. The output flags mix 0 and 1, so a shifted flag is likely
// to change the block.
stRotinaAgendada rotinaExemplo()
{
    stRotinaAgendada r;
    r.grupoMotoristas = -1;
    r.diaInicial = 1;
    r.diaFinal = 28;
    r.id = 301;
    r.tabelaFeriados = 302;
    r.analiticoCsv = 1;
    r.analiticoPdf = 0;
    r.consolidadoCsv = 1;
    r.consolidadoPdf = 1;
    r.eventoCsv = 0;
    r.eventoPdf = 1;
    r.eventoPorMotorista = 1;
    r.detalhadoCsv = 0;
    r.detalhadoPdf = 1;
    r.diaProcessamento = 5;
    r.nome = QStringLiteral("Rotina m\u00eas");
    // The first six entries differ by one, which makes a wrong index visible in the frame. The
    // seventh is -1, the negative case.
    for (int i = 0; i < 7; ++i)
        r.jornada[i] = i == 6 ? -1 : 28800 + i;
    r.gerarAjustes = 1;
    r.analiticoColunasCsv = 1;
    r.analiticoColunasPdf = 0;
    r.valorExtra = 303;
    // Sets each third flag, starting with the first: 0, 3, 6 and so on up to 69. The uneven
    // pattern makes a shift by one position change the bytes, which a block of equal flags would
    // hide.
    for (int i = 0; i < 70; ++i)
        r.colunas[i] = quint8(i % 3 == 0);
    return r;
}

// The language is an argument because it is not part of the routine: the slot takes it from the
// client's regional settings. The result has 99 parameters with ids 0 to 98, and their order
// differs from the order of the struct's fields.
QByteArray blocoRotina(quint8 acao, const stRotinaAgendada& r, quint16 idioma)
{
    QList<parametroTeste> p{P::u8(0, acao), P::u32(1, r.id), P::latin1(2, r.nome), P::u32(3, quint32(r.grupoMotoristas)),
                            P::u32(4, quint32(r.tabelaFeriados)), P::u32(5, quint32(r.diaProcessamento)),
                            P::u32(6, quint32(r.diaInicial)), P::u32(7, quint32(r.diaFinal)), P::u8(8, r.analiticoCsv),
                            P::u8(9, r.analiticoPdf), P::u8(10, r.consolidadoCsv), P::u8(11, r.consolidadoPdf)};
    // The seven entries take ids 12 to 18, between the first group of output flags and the event
    // flags that start at 19.
    for (int i = 0; i < 7; ++i)
        p << P::u32(12 + i, quint32(r.jornada[i]));
    p << P::u8(19, r.eventoCsv) << P::u8(20, r.eventoPdf) << P::u8(21, r.eventoPorMotorista)
      << P::u8(22, r.detalhadoCsv) << P::u8(23, r.detalhadoPdf) << P::u16(24, idioma) << P::u8(25, r.gerarAjustes)
      << P::u8(26, r.analiticoColunasCsv) << P::u8(27, r.analiticoColunasPdf) << P::u32(28, quint32(r.valorExtra));
    // The 70 flags take ids 29 to 98, one byte each. They are separate parameters, not one array
    // or bit mask.
    for (int i = 0; i < 70; ++i)
        p << P::u8(29 + i, r.colunas[i]);
    return P::bloco(p);
}

// The values run from 1 to 11 in field order, so the expected frame can be read as a permutation.
// The wire order of this sample is 1, 2, 6, 7, 9, 4, 3, 8, 10, 5.
acoesEmbarcadas acoesExemplo()
{
    acoesEmbarcadas a;
    a.velEntradaSeco = 1;
    a.velEntradaChuva = 2;
    a.velSaidaChuva = 3;
    a.velSaidaSeco = 4;
    a.restaurarConfPadrao = 5;
    a.tempoAtivar = 6;
    a.audioEntrar = 7;
    a.audioSair = 8;
    a.limiteVelocidadeEntrada = 9;
    a.limiteVelocidadeSaida = 10;
    a.regra = 11; // never sent
    return a;
}

// Numbers the texts from 0, so textos("m", 15) gives m0 to m14. A text that lands in the wrong
// parameter can be recognised by its own number.
QStringList textos(const char* prefixo, int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QString::fromLatin1(prefixo) + QString::number(i);
    return l;
}

// The RB64 block: id, name and the 35 texts, a missing one empty.
QByteArray blocoRb64(quint32 id, const QString& nome, const QStringList& mens, const QStringList& def,
                     const QStringList& pre)
{
    // The parameter count is fixed: the first fifteen texts take ids 2 to 16, the next fifteen 17
    // to 31 and the last five 32 to 36. QStringList::value() gives an empty string beyond the end,
    // so short lists are filled up, and texts beyond the fixed number are ignored.
    QList<parametroTeste> p{P::u32(0, id), P::latin1(1, nome)};
    for (int i = 0; i < 15; ++i)
        p << P::latin1(2 + i, mens.value(i));
    for (int i = 0; i < 15; ++i)
        p << P::latin1(17 + i, def.value(i));
    for (int i = 0; i < 5; ++i)
        p << P::latin1(32 + i, pre.value(i));
    return P::bloco(p);
}

// Each text is a record of its own with a single parameter, id 0. An empty text still gives a
// record, of 4 bytes, and so still counts.
QByteArray arrayTextos(const QStringList& l)
{
    QList<QByteArray> registros;
    for (const QString& t : l)
        registros << P::bloco({P::latin1(0, t)});
    return P::array(registros);
}

QList<linhaRequisicao> linhasB()
{
    tabelaLinhas t;
    // Accented letters that Latin-1 holds in one byte each. If a slot encoded the name as UTF-8
    // they would take two bytes, and both the length and the content of the parameter would
    // differ.
    const QString acento = QStringLiteral("\u00c1rea S\u00e3o Jo\u00e3o");

    t.grupo = QStringLiteral("areas ZPT");
    SEM_PARAMETRO(t, getAreasZpt, 190, QVariant());
    // All the arguments after the requester are kept with the ticket in their order of
    // declaration, so here the kept list mirrors the block. Many other rows keep just an id, so
    // the kept value has to be stated per row.
    t("inserirAtualizarAreaZpt(QObject* solicitante, uint32_t arezptoid, QString arezptnome, QString arezptdescricao, "
      "double arezptlatitude1, double arezptlongitude1, double arezptlatitude2, double arezptlongitude2, bool arezptregra)",
      [acento](tcpClient* c, QObject* s) {
          c->inserirAtualizarAreaZpt(s, 11, acento, QStringLiteral("Desc"), -23.5, -46.6, -23.6, -46.7, true);
      },
      191,
      P::bloco({P::u32(0, 11), P::latin1(1, acento), P::latin1(2, QStringLiteral("Desc")), P::real(3, -23.5),
                P::real(4, -46.6), P::real(5, -23.6), P::real(6, -46.7), P::u8(7, 1)}),
      QVariantList{u(11), acento, QStringLiteral("Desc"), -23.5, -46.6, -23.6, -46.7, true});
    t("excluirAreaZpt(QObject* solicitante, uint32_t arezptoid)",
      [](tcpClient* c, QObject* s) { c->excluirAreaZpt(s, 12); }, 192, P::bloco({P::u32(0, 12)}), QVariantList{u(12)});
    SEM_PARAMETRO(t, getGrupoAreasZpt, 193, QVariant());
    t("getAreasZptGrupo(QObject* solicitante, uint32_t gprarezptoid)",
      [](tcpClient* c, QObject* s) { c->getAreasZptGrupo(s, 13); }, 195, P::bloco({P::u32(0, 13)}),
      QVariantList{u(13)});
    // The kept list is flat: the group id comes first and then the area ids, with the name left
    // out. {21, 22} in group 14 gives 14, 21, 22.
    t("inserirGrupoAreasZpt(QObject* solicitante, uint32_t gprarezptoid, QString gprarezptnome, QList<uint32_t> "
      "lstAreasZpt)",
      [](tcpClient* c, QObject* s) { c->inserirGrupoAreasZpt(s, 14, QStringLiteral("Grupo"), {21, 22}); }, 194,
      P::bloco({P::u32(0, 14), P::latin1(1, QStringLiteral("Grupo")), P::bytes(2, arrayIds({21, 22}))}),
      QVariantList{u(14), u(21), u(22)});
    t("excluirGrupoAreasZpt(QObject* solicitante, uint32_t gprarezptoid)",
      [](tcpClient* c, QObject* s) { c->excluirGrupoAreasZpt(s, 15); }, 196, P::bloco({P::u32(0, 15)}),
      QVariantList{u(15)});
    // The vehicle goes first here, and no kept value is expected. The layout version of this
    // request further down uses the opposite order.
    t("embarcarGrupoAreasZpt(QObject* solicitante, uint32_t veioid, uint32_t gprarezptoid)",
      [](tcpClient* c, QObject* s) { c->embarcarGrupoAreasZpt(s, 7, 16); }, 197,
      P::bloco({P::u32(0, 7), P::u32(1, 16)}));
    // The kept value is the bare vehicle id, not a list with one element. The two shapes are
    // different variants, and a reader of the ticket has to use the matching one.
    t("desembarcarGrupoAreasZPT(QObject* solicitante, uint32_t veioid)",
      [](tcpClient* c, QObject* s) { c->desembarcarGrupoAreasZPT(s, 7); }, 198, P::bloco({P::u32(0, 7)}), u(7));
    SEM_PARAMETRO(t, getConfigGrupoAreasZpt, 226, QVariant());
    // The configuration is sent as one text, with its separator characters unchanged.
    t("insConfigGrupoAreasZpt(QObject* solicitante, QString strConfig)",
      [](tcpClient* c, QObject* s) { c->insConfigGrupoAreasZpt(s, QStringLiteral("A@|@B")); }, 227,
      P::bloco({P::latin1(0, QStringLiteral("A@|@B"))}));
    SEM_PARAMETRO(t, getLayoutsGrupoAreasZpt, 228, QVariant());
    t("getDetalheLayoutGrupoAreasZpt(QObject* solicitante, uint32_t idLayout)",
      [](tcpClient* c, QObject* s) { c->getDetalheLayoutGrupoAreasZpt(s, 17); }, 229, P::bloco({P::u32(0, 17)}), u(17));
    t("excluirLayoutGrupoAreasZpt(QObject* solicitante, uint32_t idLayout)",
      [](tcpClient* c, QObject* s) { c->excluirLayoutGrupoAreasZpt(s, 18); }, 230, P::bloco({P::u32(0, 18)}), u(18));
    // The two lists are joined by position into one array of records: area 31 goes with 1 and area
    // 32 with 15. The second value is 16 bits wide in the argument but 4 bytes on the wire. Lists
    // of different length can't be paired, and recusas() checks that such a request is refused.
    t("insLayoutGrupoAreasZpt(QObject* solicitante, uint32_t idLayout, QString nomeLayout, QList<uint32_t> "
      "lstAreasZpt, QList<uint16_t> lstGruposAreasZpt)",
      [](tcpClient* c, QObject* s) { c->insLayoutGrupoAreasZpt(s, 19, QStringLiteral("Layout"), {31, 32}, {1, 15}); },
      231,
      P::bloco({P::u32(0, 19), P::latin1(1, QStringLiteral("Layout")),
                P::bytes(2, P::array({P::bloco({P::u32(0, 31), P::u32(1, 1)}),
                                      P::bloco({P::u32(0, 32), P::u32(1, 15)})}))}));
    // The layout goes first in the block although the vehicle is the first argument: (7, 20) is
    // sent as 20, 7. The kept value is the layout id.
    t("embarcarLayoutGrupoAreasZpt(QObject* solicitante, uint32_t veioid, uint32_t idLayout)",
      [](tcpClient* c, QObject* s) { c->embarcarLayoutGrupoAreasZpt(s, 7, 20); }, 232,
      P::bloco({P::u32(0, 20), P::u32(1, 7)}), u(20));
    t("desembarcarLayoutGrupoAreasZpt(QObject* solicitante, uint32_t idLayout)",
      [](tcpClient* c, QObject* s) { c->desembarcarLayoutGrupoAreasZpt(s, 7); }, 233, P::bloco({P::u32(0, 7)}), u(7));

    t.grupo = QStringLiteral("areas circulares e setas");
    SEM_PARAMETRO(t, getAreaCircular, 411, QVariant());
    // The radius travels as a 32-bit integer between the coordinates, which are doubles, and the
    // rule flag, which is one byte. The kept list also holds it as an unsigned integer.
    t("inserirAtualizarAreaCircular(QObject* solicitante, uint32_t arecoid, QString arecnome, QString arecdescricao, "
      "double areclatitude, double areclongitude, uint32_t raio, bool arecregra)",
      [acento](tcpClient* c, QObject* s) {
          c->inserirAtualizarAreaCircular(s, 21, acento, QStringLiteral("Desc"), -23.5, -46.6, 500, false);
      },
      417,
      P::bloco({P::u32(0, 21), P::latin1(1, acento), P::latin1(2, QStringLiteral("Desc")), P::real(3, -23.5),
                P::real(4, -46.6), P::u32(5, 500), P::u8(6, 0)}),
      QVariantList{u(21), acento, QStringLiteral("Desc"), -23.5, -46.6, u(500), false});
    t("excluirAreaCircular(QObject* solicitante, uint32_t arezptoid)",
      [](tcpClient* c, QObject* s) { c->excluirAreaCircular(s, 22); }, 412, P::bloco({P::u32(0, 22)}),
      QVariantList{u(22)});
    // A ponto is built with the longitude first, but each vertex record sends the latitude as id 0
    // and the longitude as id 1. So ponto(-46.6, -23.5) must arrive as -23.5, -46.6. The flag
    // comes after the array, with id 4.
    t("inserirAtualizarAreaComDescricao(QObject* solicitante, uint32_t id, QString arenome, QString aredescricao, "
      "QList<ponto> lstPontos, bool areregra)",
      [](tcpClient* c, QObject* s) {
          c->inserirAtualizarAreaComDescricao(s, 23, QStringLiteral("Pol"), QStringLiteral("Desc"),
                                              {ponto(-46.6, -23.5), ponto(-46.7, -23.6)}, true);
      },
      416,
      P::bloco({P::u32(0, 23), P::latin1(1, QStringLiteral("Pol")), P::latin1(2, QStringLiteral("Desc")),
                P::bytes(3, P::array({P::bloco({P::real(0, -23.5), P::real(1, -46.6)}),
                                      P::bloco({P::real(0, -23.6), P::real(1, -46.7)})})),
                P::u8(4, 1)}));
    // Expects an empty list as the kept value, where the other parameterless rows of this group up
    // to here expect an invalid variant.
    SEM_PARAMETRO(t, autenticacaoAreaOnline, 413, QVariantList());
    // The area type is sent in one byte here, while the request that saves arrows sends it in
    // four. In the kept list it appears as an int beside the unsigned area id.
    t("getAreaSetas(QObject* solicitante, uint32_t areaiod, uint8_t areaType)",
      [](tcpClient* c, QObject* s) { c->getAreaSetas(s, 24, 3); }, 452, P::bloco({P::u32(0, 24), P::u8(1, 3)}),
      QVariantList{u(24), 3});
    {
        const areaSeta seta = setaExemplo();
        // The block gives the number of arrows as id 2 in addition to the array that holds them.
        t("inserirAtualizarSeta(QObject* solicitante, uint32_t idArea, uint8_t tipoArea, QList<areaSeta>& setas)",
          [seta](tcpClient* c, QObject* s) {
              // The slot takes a non-const reference, which can't bind to the captured list
              // element or a temporary. Each call therefore works on a list of its own, and the
              // row can be run again with the same input.
              QList<areaSeta> setas{seta};
              c->inserirAtualizarSeta(s, 25, 2, setas);
          },
          453,
          P::bloco({P::u32(0, 25), P::u32(1, 2), P::u32(2, 1), P::bytes(3, P::array({registroSeta(seta, 0, 2)}))}));
    }
    SEM_PARAMETRO(t, autenticacaoAreaSetas, 455, QVariantList());

    t.grupo = QStringLiteral("RB72");
    // Without a cache the macro and the layout are unknown (see the cache fixture below).
    t("insMacroRb72(QObject* solicitante, uint32_t mttdoid)", [](tcpClient* c, QObject* s) { c->insMacroRb72(s, 41); },
      132, P::bloco({P::u32(0, 0), P::latin1(1, QString()), P::latin1(2, QString()), P::latin1(3, QString())}),
      u(41));
    // Deleting needs nothing from the cache, so the id goes out as given, unlike the insert
    // request above, which sends id 0 for a macro it can't find.
    t("delMacroRb72(QObject* solicitante, uint32_t mttdoid)", [](tcpClient* c, QObject* s) { c->delMacroRb72(s, 42); },
      133, P::bloco({P::u32(0, 42)}), u(42));
    SEM_PARAMETRO(t, getMacroRb72, 363, QVariant());
    // The kept value is the vehicle, which is the second argument here, not the macro.
    t("getMacroRb72Atual(QObject* solicitante, uint32_t mttdoid, uint32_t veioid)",
      [](tcpClient* c, QObject* s) { c->getMacroRb72Atual(s, 43, 7); }, 165, P::bloco({P::u32(0, 43), P::u32(1, 7)}),
      u(7));
    t("getDetalheMacroRb72(QObject* solicitante, uint32_t mttdoid)",
      [](tcpClient* c, QObject* s) { c->getDetalheMacroRb72(s, 44); }, 135, P::bloco({P::u32(0, 44)}), u(44));
    // With no cache the layout goes out with id 0 and an empty name, and its array still has the
    // root entry, built with initial macro 0. The ticket keeps the id that was asked for, 45, not
    // the 0 that was sent.
    t("insLayoutRb72(QObject* solicitante, uint32_t lttdoid)", [](tcpClient* c, QObject* s) { c->insLayoutRb72(s, 45); },
      136, P::bloco({P::u32(0, 0), P::latin1(1, QString()), P::bytes(2, P::array({registroRaiz(0)}))}), u(45));
    t("delLayoutRb72(QObject* solicitante, uint32_t lttdoid)", [](tcpClient* c, QObject* s) { c->delLayoutRb72(s, 46); },
      137, P::bloco({P::u32(0, 46)}), u(46));
    SEM_PARAMETRO(t, getLayoutRb72, 138, QVariant());
    t("getDetalheLayoutRb72(QObject* solicitante, uint32_t lttdoid)",
      [](tcpClient* c, QObject* s) { c->getDetalheLayoutRb72(s, 47); }, 139, P::bloco({P::u32(0, 47)}), u(47));
    t("embarcarLayoutRb72(QObject* solicitante, uint32_t veioid, uint32_t lttdoid)",
      [](tcpClient* c, QObject* s) { c->embarcarLayoutRb72(s, 7, 48); }, 140, P::bloco({P::u32(0, 7), P::u32(1, 48)}));
    t("desembarcarLayoutRb72(QObject* solicitante, uint32_t veioid)",
      [](tcpClient* c, QObject* s) { c->desembarcarLayoutRb72(s, 7); }, 141, P::bloco({P::u32(0, 7)}), u(7));
    t("getLayoutAtualRb72(QObject* solicitante, uint32_t veioid)",
      [](tcpClient* c, QObject* s) { c->getLayoutAtualRb72(s, 8); }, 142, P::bloco({P::u32(0, 8)}), u(8));
    // The block carries all four arguments, but the ticket keeps the vehicle alone.
    t("enviarFormularioMacroRb72(QObject* solicitante, uint32_t veioid, uint32_t mttdoid, uint32_t oidResposta, "
      "QString dados)",
      [acento](tcpClient* c, QObject* s) { c->enviarFormularioMacroRb72(s, 7, 49, 50, acento); }, 143,
      P::bloco({P::u32(0, 7), P::u32(1, 49), P::u32(2, 50), P::latin1(3, acento)}), u(7));
    SEM_PARAMETRO(t, getMensagensRB72, 153, QVariant());
    // The file follows the block as raw bytes, and parameter 0 gives its length, which is why the
    // last argument of the row is 0. The zero byte inside the data, with the explicit length of 6,
    // shows that the file is not treated as a C string, which would stop after "AB".
    t("uploadSequenciaMacroRb72(QObject* solicitante, QList<uint32_t> lstVeioid, QByteArray byteArrayArquivo)",
      [](tcpClient* c, QObject* s) { c->uploadSequenciaMacroRb72(s, {7, 9}, QByteArray("AB\0CDE", 6)); }, 220,
      P::bloco({P::u32(0, 6), P::bytes(1, arrayIds({7, 9}))}), QVariantList{u(7), u(9)}, QByteArray("AB\0CDE", 6), 0);
    SEM_PARAMETRO(t, getSequenciaMacroRb72, 261, QVariant());
    t("getDetalheSequenciaMacroRb72(QObject* solicitante, uint32_t sqmoid)",
      [](tcpClient* c, QObject* s) { c->getDetalheSequenciaMacroRb72(s, 51); }, 262, P::bloco({P::u32(0, 51)}), u(51));
    t("excluirSequenciaMacroRb72(QObject* solicitante, uint32_t sqmoid)",
      [](tcpClient* c, QObject* s) { c->excluirSequenciaMacroRb72(s, 52); }, 263, P::bloco({P::u32(0, 52)}), u(52));
    // The sequence id goes before the vehicle list, matching the argument order.
    t("embarcarSequenciaMacroRb72(QObject* solicitante, uint32_t sqmoid, QList<uint32_t> lstVeioid)",
      [](tcpClient* c, QObject* s) { c->embarcarSequenciaMacroRb72(s, 53, {7, 9}); }, 264,
      P::bloco({P::u32(0, 53), P::bytes(1, arrayIds({7, 9}))}));
    // Vehicle 7 appears twice and must be sent twice: the slot does not remove duplicates, so the
    // array has three records.
    t("desembarcarSequenciaMacroRb72(QObject* solicitante, QList<uint32_t> lstVeioid)",
      [](tcpClient* c, QObject* s) { c->desembarcarSequenciaMacroRb72(s, {7, 9, 7}); }, 265,
      P::bloco({P::bytes(0, arrayIds({7, 9, 7}))}));

    t.grupo = QStringLiteral("teclados");
    {
        // The lists have exactly the sizes that the block has room for. Shorter and longer lists
        // are covered in casos_data().
        const QStringList mens = textos("m", 15), def = textos("d", 15), pre = textos("p", 5);
        // The kept value is a list with the layout id alone, since the name and the 35 texts are
        // not needed with the ticket.
        t("atualizarLayoutTeclado(QObject* solicitante, uint32_t lateoid, QString latenome, QStringList lstlatemens, "
          "QStringList lstlatedef, QStringList lstlatepreconf)",
          [=](tcpClient* c, QObject* s) { c->atualizarLayoutTeclado(s, 61, QStringLiteral("Teclado"), mens, def, pre); },
          52, blocoRb64(61, QStringLiteral("Teclado"), mens, def, pre), QVariantList{u(61)});
    }
    t("excluirLayoutTeclado(QObject* solicitante, uint32_t lateoid)",
      [](tcpClient* c, QObject* s) { c->excluirLayoutTeclado(s, 62); }, 53, P::bloco({P::u32(0, 62)}),
      QVariantList{u(62)});
    SEM_PARAMETRO(t, getLayoutTeclado, 54, QVariant());
    t("getDetalhesLayoutTeclado(QObject* solicitante, uint32_t lateoid)",
      [](tcpClient* c, QObject* s) { c->getDetalhesLayoutTeclado(s, 63); }, 55, P::bloco({P::u32(0, 63)}),
      QVariantList{u(63)});
    t("embarcarLayoutTeclado(QObject* solicitante, uint32_t veioid, uint32_t lateoid)",
      [](tcpClient* c, QObject* s) { c->embarcarLayoutTeclado(s, 7, 64); }, 56, P::bloco({P::u32(0, 7), P::u32(1, 64)}));
    t("getLayoutAtual(QObject* solicitante, uint32_t veioid)", [](tcpClient* c, QObject* s) { c->getLayoutAtual(s, 7); },
      64, P::bloco({P::u32(0, 7)}));
    SEM_PARAMETRO(t, getMensagensRB64, 79, QVariant());
    // Here the lines of the layout are a single text, not a parameter per line as in the request
    // for the other keypad above.
    t("atualizarTecladoPRV8(QObject* solicitante, uint32_t lateoid, QString latenome, QString lstlatemens)",
      [](tcpClient* c, QObject* s) { c->atualizarTecladoPRV8(s, 65, QStringLiteral("PRV8"), QStringLiteral("linhas")); },
      352, P::bloco({P::u32(0, 65), P::latin1(1, QStringLiteral("PRV8")), P::latin1(2, QStringLiteral("linhas"))}),
      QVariantList{u(65)});
    SEM_PARAMETRO(t, getLayoutPRV8, 353, QVariantList());
    // The name is not sent: the block has just the id. It is kept with the ticket beside the id,
    // so it is still at hand when the reply comes.
    t("getDetalhesLayoutPRV8(QObject* solicitante, uint32_t oid, QString nome)",
      [](tcpClient* c, QObject* s) { c->getDetalhesLayoutPRV8(s, 66, QStringLiteral("Nome")); }, 354,
      P::bloco({P::u32(0, 66)}), QVariantList{u(66), QStringLiteral("Nome")});
    t("excluirLayoutTecladoPRV8(QObject* solicitante, uint32_t lateoid)",
      [](tcpClient* c, QObject* s) { c->excluirLayoutTecladoPRV8(s, 67); }, 355, P::bloco({P::u32(0, 67)}),
      QVariantList{u(67)});
    t("buscarVeiculosEmbarcadosPRV8(QObject* solicitante, uint32_t lateoid)",
      [](tcpClient* c, QObject* s) { c->buscarVeiculosEmbarcadosPRV8(s, 68); }, 356, P::bloco({P::u32(0, 68)}),
      QVariantList{u(68)});
    t("embarcarTecladoPRV8(QObject* solicitante, uint32_t veioid, uint32_t lateoid)",
      [](tcpClient* c, QObject* s) { c->embarcarTecladoPRV8(s, 7, 69); }, 357, P::bloco({P::u32(0, 7), P::u32(1, 69)}));
    t("desembarcarLayoutPRV8(QObject* solicitante, uint32_t veioid)",
      [](tcpClient* c, QObject* s) { c->desembarcarLayoutPRV8(s, 7); }, 358, P::bloco({P::u32(0, 7)}), u(7));
    // The password goes to the server as given, dashes included, but the ticket keeps the vehicle
    // alone.
    t("decodificaSenhaPRV8(QObject* solicitante, uint32_t veioid, QString senha)",
      [](tcpClient* c, QObject* s) { c->decodificaSenhaPRV8(s, 7, QStringLiteral("ABCDE-12345-XYZ99")); }, 360,
      P::bloco({P::u32(0, 7), P::latin1(1, QStringLiteral("ABCDE-12345-XYZ99"))}), u(7));
    t("getLayoutAtualPRV8(QObject* solicitante, uint32_t veioid)",
      [](tcpClient* c, QObject* s) { c->getLayoutAtualPRV8(s, 7); }, 361, P::bloco({P::u32(0, 7)}));
    t("insLayoutMacro(QObject* solicitante, uint32_t acemoid, QString acemnome, QString configuracao)",
      [](tcpClient* c, QObject* s) { c->insLayoutMacro(s, 71, QStringLiteral("QLTR"), QStringLiteral("cfg")); }, 97,
      P::bloco({P::u32(0, 71), P::latin1(1, QStringLiteral("QLTR")), P::latin1(2, QStringLiteral("cfg"))}),
      QVariantList{u(71)});
    t("excluirLayoutMacro(QObject* solicitante, uint32_t oid)",
      [](tcpClient* c, QObject* s) { c->excluirLayoutMacro(s, 72); }, 98, P::bloco({P::u32(0, 72)}), u(72));
    SEM_PARAMETRO(t, getLayoutMacro, 99, QVariant());
    t("getDetalhesLayoutMacro(QObject* solicitante, uint32_t oid, QString nome)",
      [](tcpClient* c, QObject* s) { c->getDetalhesLayoutMacro(s, 73, QStringLiteral("Nome")); }, 100,
      P::bloco({P::u32(0, 73)}), QVariantList{u(73), QStringLiteral("Nome")});
    // Keeps the layout id, 74, while the matching request to remove a layout keeps the vehicle.
    // Code that reads the ticket can't treat the two alike.
    t("embarcarLayoutMacro(QObject* solicitante, uint32_t veioid, uint32_t oid)",
      [](tcpClient* c, QObject* s) { c->embarcarLayoutMacro(s, 7, 74); }, 101, P::bloco({P::u32(0, 7), P::u32(1, 74)}),
      u(74));
    t("desembarcarLayoutMacro(QObject* solicitante, uint32_t veioid)",
      [](tcpClient* c, QObject* s) { c->desembarcarLayoutMacro(s, 7); }, 104, P::bloco({P::u32(0, 7)}), u(7));
    t("getLayoutQLTRAtual(QObject* solicitante, uint32_t veioid)",
      [](tcpClient* c, QObject* s) { c->getLayoutQLTRAtual(s, 7); }, 103, P::bloco({P::u32(0, 7)}), u(7));
    t("getLayoutMacroAtual(QObject* solicitante, uint32_t veioid)",
      [](tcpClient* c, QObject* s) { c->getLayoutMacroAtual(s, 7); }, 90, P::bloco({P::u32(0, 7)}));
    t("enviarFormularioQLTR(QObject* solicitante, uint32_t veioid, uint32_t latmoid, QString configuracao)",
      [](tcpClient* c, QObject* s) { c->enviarFormularioQLTR(s, 7, 75, QStringLiteral("form")); }, 102,
      P::bloco({P::u32(0, 7), P::u32(1, 75), P::latin1(2, QStringLiteral("form"))}), u(7));
    SEM_PARAMETRO(t, getMensagensQLTR, 113, QVariant());
    // Name and texts are variable in size: the texts go as an array with one record each, so their
    // number comes from the array header and not from fixed ids.
    t("insLayoutAvl(QObject* solicitante, uint32_t layavloid, QString layavlnome, QStringList lstlayavlmacros)",
      [](tcpClient* c, QObject* s) { c->insLayoutAvl(s, 76, QStringLiteral("AVL"), textos("M", 2)); }, 115,
      P::bloco({P::u32(0, 76), P::latin1(1, QStringLiteral("AVL")), P::bytes(2, arrayTextos(textos("M", 2)))}));
    t("delLayoutAvl(QObject* solicitante, uint32_t layavloid)", [](tcpClient* c, QObject* s) { c->delLayoutAvl(s, 77); },
      116, P::bloco({P::u32(0, 77)}), QVariantList{u(77)});
    SEM_PARAMETRO(t, getLayoutAvl, 117, QVariant());
    t("getDetalheLayoutAvl(QObject* solicitante, uint32_t layavloid)",
      [](tcpClient* c, QObject* s) { c->getDetalheLayoutAvl(s, 78); }, 118, P::bloco({P::u32(0, 78)}),
      QVariantList{u(78)});
    t("embarcarLayoutAvl(QObject* solicitante, uint32_t veioid, uint32_t layavloid)",
      [](tcpClient* c, QObject* s) { c->embarcarLayoutAvl(s, 7, 79); }, 119, P::bloco({P::u32(0, 7), P::u32(1, 79)}));
    t("desembarcarLayoutAvl(QObject* solicitante, uint32_t veioid)",
      [](tcpClient* c, QObject* s) { c->desembarcarLayoutAvl(s, 7); }, 120, P::bloco({P::u32(0, 7)}), u(7));
    t("getLayoutAtualAvl(QObject* solicitante, uint32_t veioid)",
      [](tcpClient* c, QObject* s) { c->getLayoutAtualAvl(s, 7); }, 121, P::bloco({P::u32(0, 7)}), u(7));
    // The line index is sent plus one: 4 becomes 5. The result is cut to one byte, and the byte
    // vectors in exemplos_data() show both ends of that range.
    t("enviarFormularioAvl(QObject* solicitante, uint32_t veioid, uint8_t layavlind)",
      [](tcpClient* c, QObject* s) { c->enviarFormularioAvl(s, 7, 4); }, 122, P::bloco({P::u32(0, 7), P::u8(1, 5)}),
      u(7));

    t.grupo = QStringLiteral("KRX600");
    // Parameter 2 is a constant zero byte that comes from no argument, so the ids don't follow the
    // argument list. The time is the third data argument but goes last, as id 5, and 300 needs
    // both of its two bytes (2C 01).
    t("insAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t aemoid, QString aemnome, uint16_t aemtempo, QString "
      "aemcondicao, QString aemacao)",
      [acento](tcpClient* c, QObject* s) {
          c->insAcaoEmbarcadaKRX600(s, 81, acento, 300, QStringLiteral("cond"), QStringLiteral("acao"));
      },
      166,
      P::bloco({P::u32(0, 81), P::latin1(1, acento), P::u8(2, 0), P::latin1(3, QStringLiteral("cond")),
                P::latin1(4, QStringLiteral("acao")), P::u16(5, 300)}));
    t("excluirAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t aemoid)",
      [](tcpClient* c, QObject* s) { c->excluirAcaoEmbarcadaKRX600(s, 82); }, 167, P::bloco({P::u32(0, 82)}), u(82));
    SEM_PARAMETRO(t, getAcaoEmbarcadaKRX600, 168, QVariant());
    t("getAcaoEmbarcadaDetalheKRX600(QObject* solicitante, uint32_t aemoid)",
      [](tcpClient* c, QObject* s) { c->getAcaoEmbarcadaDetalheKRX600(s, 83); }, 169, P::bloco({P::u32(0, 83)}), u(83));
    // Both ids are sent, and the vehicle is the one that is kept.
    t("getAcaoEmbarcadaAtualKRX600(QObject* solicitante, uint32_t veioid, uint32_t aemoid)",
      [](tcpClient* c, QObject* s) { c->getAcaoEmbarcadaAtualKRX600(s, 7, 84); }, 170,
      P::bloco({P::u32(0, 7), P::u32(1, 84)}), u(7));
    t("desembarcarLayoutAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t veioid)",
      [](tcpClient* c, QObject* s) { c->desembarcarLayoutAcaoEmbarcadaKRX600(s, 7); }, 171, P::bloco({P::u32(0, 7)}),
      u(7));
    // Here the kept value is the layout, 85, not the vehicle as in the two rows before.
    t("embarcarLayoutAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t veioid, uint32_t laemoid)",
      [](tcpClient* c, QObject* s) { c->embarcarLayoutAcaoEmbarcadaKRX600(s, 7, 85); }, 172,
      P::bloco({P::u32(0, 7), P::u32(1, 85)}), u(85));
    // The ids of the actions are one text, passed on unchanged: the repeated "1" and the space at
    // the end both have to reach the server.
    t("insLayoutAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t laemoid, QString laemnome, QString aemoids)",
      [](tcpClient* c, QObject* s) {
          c->insLayoutAcaoEmbarcadaKRX600(s, 86, QStringLiteral("Layout"), QStringLiteral("1 2 1 "));
      },
      173, P::bloco({P::u32(0, 86), P::latin1(1, QStringLiteral("Layout")), P::latin1(2, QStringLiteral("1 2 1 "))}),
      u(86));
    t("excluirLayoutAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t laemoid)",
      [](tcpClient* c, QObject* s) { c->excluirLayoutAcaoEmbarcadaKRX600(s, 87); }, 174, P::bloco({P::u32(0, 87)}),
      u(87));
    SEM_PARAMETRO(t, getLayoutAcaoEmbarcadaKRX600, 175, QVariant());
    t("getLayoutAcaoEmbarcadaAtualKRX600(QObject* solicitante, uint32_t veioid)",
      [](tcpClient* c, QObject* s) { c->getLayoutAcaoEmbarcadaAtualKRX600(s, 7); }, 176, P::bloco({P::u32(0, 7)}),
      u(7));
    t("getLayoutAcaoEmbarcadaDetalheKRX600(QObject* solicitante, uint32_t laemoid)",
      [](tcpClient* c, QObject* s) { c->getLayoutAcaoEmbarcadaDetalheKRX600(s, 88); }, 177, P::bloco({P::u32(0, 88)}),
      u(88));

    t.grupo = QStringLiteral("logins");
    // Each mask has bits set in both 32-bit halves, so a slot that cut a mask to 32 bits would
    // fail. The second also has bit 63 set, the sign bit if the value were handled as signed.
    const quint64 m1 = Q_UINT64_C(0x100000001), m2 = Q_UINT64_C(0x8000000200000002), m3 = Q_UINT64_C(0x300000003);
    // No kept value is expected, so neither password stays with the ticket. senhasForaDoLog()
    // checks the same on a real ticket.
    t("alterarSenha(QObject* solicitante, QString senhaAtual, QString senhaNova)",
      [](tcpClient* c, QObject* s) { c->alterarSenha(s, QStringLiteral("velha"), QStringLiteral("nova")); }, 60,
      P::bloco({P::latin1(0, QStringLiteral("velha")), P::latin1(1, QStringLiteral("nova"))}));
    SEM_PARAMETRO(t, getLogins, 62, QVariant());
    t("excluirLogin(QObject* solicitante, uint32_t logoid)", [](tcpClient* c, QObject* s) { c->excluirLogin(s, 91); },
      61, P::bloco({P::u32(0, 91)}), QVariantList{u(91)});
    // The kept list has the seven values in argument order, with the password at index 3.
    // senhasForaDoLog() reads that index, so both places change together if the order changes.
    t("inserirLogin(QObject* solicitante, QString login, QString nome, QString email, QString senha, uint64_t "
      "perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial)",
      [=](tcpClient* c, QObject* s) {
          c->inserirLogin(s, QStringLiteral("op"), acento, QStringLiteral("e@x"), QStringLiteral("senha"), m1, m2, m3);
      },
      59,
      P::bloco({P::latin1(0, QStringLiteral("op")), P::latin1(1, acento), P::latin1(2, QStringLiteral("e@x")),
                P::latin1(3, QStringLiteral("senha")), P::u64(4, m1), P::u64(5, m2), P::u64(6, m3)}),
      QVariantList{QStringLiteral("op"), acento, QStringLiteral("e@x"), QStringLiteral("senha"), qulonglong(m1),
                   qulonglong(m2), qulonglong(m3)});
    // Differs from the insert in its first parameter: a 32-bit id takes the place of the login
    // text, and the login itself is not sent.
    t("atualizarLogin(QObject* solicitante, uint32_t logoid, QString nome, QString email, QString senha, uint64_t "
      "perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial)",
      [=](tcpClient* c, QObject* s) {
          c->atualizarLogin(s, 92, acento, QStringLiteral("e@x"), QStringLiteral("senha"), m1, m2, m3);
      },
      66,
      P::bloco({P::u32(0, 92), P::latin1(1, acento), P::latin1(2, QStringLiteral("e@x")),
                P::latin1(3, QStringLiteral("senha")), P::u64(4, m1), P::u64(5, m2), P::u64(6, m3)}),
      QVariantList{u(92), acento, QStringLiteral("e@x"), QStringLiteral("senha"), qulonglong(m1), qulonglong(m2),
                   qulonglong(m3)});
    t("getAssociacaoLoginVeiculo(QObject* solicitante, uint32_t logoid)",
      [](tcpClient* c, QObject* s) { c->getAssociacaoLoginVeiculo(s, 93); }, 68, P::bloco({P::u32(0, 93)}),
      QVariantList{u(93)});
    // The kept list starts with the user and goes on with the vehicles, without a count or
    // separator between them.
    t("associarLoginVeiculos(QObject* solicitante, uint32_t logoid, QList<uint32_t> lstVeioid)",
      [](tcpClient* c, QObject* s) { c->associarLoginVeiculos(s, 94, {7, 9}); }, 67,
      P::bloco({P::u32(0, 94), P::bytes(1, arrayIds({7, 9}))}), QVariantList{u(94), u(7), u(9)});
    SEM_PARAMETRO(t, getPerfilRestricao, 372, QVariant());
    t("getIpsRestricao(QObject* solicitante, uint32_t peroid)",
      [](tcpClient* c, QObject* s) { c->getIpsRestricao(s, 95); }, 373, P::bloco({P::u32(0, 95)}));
    t("getLoginsRestricao(QObject* solicitante, uint32_t peroid)",
      [](tcpClient* c, QObject* s) { c->getLoginsRestricao(s, 96); }, 371, P::bloco({P::u32(0, 96)}));
    {
        const QStringList ips{QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2")};
        // The kept list is again flat: profile id, name, then one element per address. A reader
        // has to skip two elements to reach the addresses.
        t("insertUpdatePerfilRestracaoIP(QObject* solicitante, uint32_t codPerfil, QString nomePerfil, QList<QString> "
          "listaIps)",
          [ips](tcpClient* c, QObject* s) { c->insertUpdatePerfilRestracaoIP(s, 97, QStringLiteral("Perfil"), ips); },
          374, P::bloco({P::u32(0, 97), P::latin1(1, QStringLiteral("Perfil")), P::bytes(2, arrayTextos(ips))}),
          QVariantList{u(97), QStringLiteral("Perfil"), ips.at(0), ips.at(1)});
    }
    t("setLoginsRestricao(QObject* solicitante, uint32_t codPerfil, QList<uint32_t> listalogin)",
      [](tcpClient* c, QObject* s) { c->setLoginsRestricao(s, 98, {91, 92}); }, 375,
      P::bloco({P::u32(0, 98), P::bytes(1, arrayIds({91, 92}))}), QVariantList{u(98), u(91), u(92)});
    t("removePerfilRestricao(QObject* solicitante, uint32_t peroid)",
      [](tcpClient* c, QObject* s) { c->removePerfilRestricao(s, 99); }, 376, P::bloco({P::u32(0, 99)}));
    // The dates are texts from the caller and are sent as they are. The empty plate still goes out
    // as parameter 2 with length 0, so the number of parameters stays at three.
    t("getNotificacaoMovira(QObject* solicitante, QString dtIni, QString dtFim, QString placa)",
      [](tcpClient* c, QObject* s) {
          c->getNotificacaoMovira(s, QStringLiteral("2024-03-01 00:00"), QStringLiteral("2024-03-31 23:59"), QString());
      },
      377,
      P::bloco({P::latin1(0, QStringLiteral("2024-03-01 00:00")), P::latin1(1, QStringLiteral("2024-03-31 23:59")),
                P::latin1(2, QString())}));
    SEM_PARAMETRO(t, getNotificacaoMoviraNaoConcluidas, 385, QVariant());
    t("concluirNotificacoes(QObject* solicitante, uint32_t id)",
      [](tcpClient* c, QObject* s) { c->concluirNotificacoes(s, 100); }, 384, P::bloco({P::u32(0, 100)}));

    t.grupo = QStringLiteral("grupos de veiculos");
    // The id is sent whole in 8 bytes, but the kept value has just its lower 32 bits: 0x100000005
    // is kept as 5. The same split appears in the other rows of this group that take a 64-bit id.
    t("carregarGrupoVeiculos(QObject* solicitante, uint64_t clioid)",
      [](tcpClient* c, QObject* s) { c->carregarGrupoVeiculos(s, Q_UINT64_C(0x100000005)); }, 388,
      P::bloco({P::u64(0, Q_UINT64_C(0x100000005))}), QVariantList{u(5)});
    // The name comes before the id in the block, as in the argument list. The kept id is
    // 0x200000006 cut to 6.
    t("inserirGrupoVeiculos(QObject* solicitante, QString nome, uint64_t clioid)",
      [](tcpClient* c, QObject* s) { c->inserirGrupoVeiculos(s, QStringLiteral("Frota"), Q_UINT64_C(0x200000006)); },
      387, P::bloco({P::latin1(0, QStringLiteral("Frota")), P::u64(1, Q_UINT64_C(0x200000006))}),
      QVariantList{QStringLiteral("Frota"), u(6)});
    t("atualizarGrupoVeiculos(QObject* solicitante, QString nome, uint64_t grupoId)",
      [](tcpClient* c, QObject* s) { c->atualizarGrupoVeiculos(s, QStringLiteral("Nova"), Q_UINT64_C(0x300000007)); },
      400, P::bloco({P::latin1(0, QStringLiteral("Nova")), P::u64(1, Q_UINT64_C(0x300000007))}),
      QVariantList{QStringLiteral("Nova"), u(7)});
    t("checkLoginsAntesDeExcluir(QObject* solicitante, uint32_t grupoId)",
      [](tcpClient* c, QObject* s) { c->checkLoginsAntesDeExcluir(s, 101); }, 393, P::bloco({P::u32(0, 101)}),
      QVariantList{u(101)});
    t("excluirGrupoVeiculos(QObject* solicitante, uint32_t grupoId)",
      [](tcpClient* c, QObject* s) { c->excluirGrupoVeiculos(s, 102); }, 392, P::bloco({P::u32(0, 102)}),
      QVariantList{u(102)});
    t("carregarVeiculosGruposVeiculos(QObject* solicitante, uint32_t grupoId)",
      [](tcpClient* c, QObject* s) { c->carregarVeiculosGruposVeiculos(s, 103); }, 389, P::bloco({P::u32(0, 103)}),
      QVariantList{u(103)});
    t("carregarVeiculosGruposVeiculosSelecionados(QObject* solicitante, uint32_t grupoId)",
      [](tcpClient* c, QObject* s) { c->carregarVeiculosGruposVeiculosSelecionados(s, 104); }, 391,
      P::bloco({P::u32(0, 104)}), QVariantList{u(104)});
    // The slot's declaration leaves these two parameters unnamed, so the text here has types
    // without names after the requester.
    t("associarVeiculosGruposVeiculos(QObject* solicitante, uint32_t, QList<uint32_t>)",
      [](tcpClient* c, QObject* s) { c->associarVeiculosGruposVeiculos(s, 105, {7, 9}); }, 390,
      P::bloco({P::u32(0, 105), P::bytes(1, arrayIds({7, 9}))}), QVariantList{u(105), u(7), u(9)});
    t("carregarGrupoVeiculosLogin(QObject* solicitante, uint64_t logoid)",
      [](tcpClient* c, QObject* s) { c->carregarGrupoVeiculosLogin(s, Q_UINT64_C(0x100000008)); }, 401,
      P::bloco({P::u64(0, Q_UINT64_C(0x100000008))}), QVariantList{u(8)});
    t("carregarGrupoVeiculosSelecionadosLogin(QObject* solicitante, uint64_t logoid)",
      [](tcpClient* c, QObject* s) { c->carregarGrupoVeiculosSelecionadosLogin(s, Q_UINT64_C(0x100000009)); }, 402,
      P::bloco({P::u64(0, Q_UINT64_C(0x100000009))}), QVariantList{u(9)});
    // The index and the selection mark are sent, but just the group id is kept with the ticket.
    t("carregarFilhosGruposVeiculos(QObject* solicitante, uint32_t grupoId, uint32_t index, uint32_t selecionados)",
      [](tcpClient* c, QObject* s) { c->carregarFilhosGruposVeiculos(s, 106, 3, 1); }, 404,
      P::bloco({P::u32(0, 106), P::u32(1, 3), P::u32(2, 1)}), QVariantList{u(106)});
    t("associarGruposVeiculosLogin(QObject* solicitante, uint32_t, QList<uint32_t>)",
      [](tcpClient* c, QObject* s) { c->associarGruposVeiculosLogin(s, 107, {105, 106}); }, 403,
      P::bloco({P::u32(0, 107), P::bytes(1, arrayIds({105, 106}))}), QVariantList{u(107), u(105), u(106)});
    // The rule id is signed. -2 is sent as FE FF FF FF and kept as the unsigned value 4294967294,
    // so code that reads the ticket has to convert it back to get the sign.
    t("carregarGrupoVeiculosRegra1(QObject* solicitante, int32_t regraid)",
      [](tcpClient* c, QObject* s) { c->carregarGrupoVeiculosRegra1(s, -2); }, 443, P::bloco({P::i32(0, -2)}),
      QVariantList{u(0xFFFFFFFEu)});
    t("carregarGrupoVeiculosRegra2(QObject* solicitante, int32_t regraid)",
      [](tcpClient* c, QObject* s) { c->carregarGrupoVeiculosRegra2(s, 12); }, 444, P::bloco({P::i32(0, 12)}),
      QVariantList{u(12)});
    t("insertGrupoRegra(QObject* solicitante, int32_t regraid, int32_t idmoto)",
      [](tcpClient* c, QObject* s) { c->insertGrupoRegra(s, 13, 14); }, 445, P::bloco({P::i32(0, 13), P::i32(1, 14)}),
      QVariantList{u(13), u(14)});

    t.grupo = QStringLiteral("motoristas");
    SEM_PARAMETRO(t, getFiltrosMotorista, 178, QVariant());
    SEM_PARAMETRO(t, getMotoristas, 317, QVariant());
    SEM_PARAMETRO(t, getFiliais, 206, QVariant());
    SEM_PARAMETRO(t, getListaMotoristas, 316, QVariant());
    t("getDetalheMotorista(QObject* solicitante, uint32_t motooid)",
      [](tcpClient* c, QObject* s) { c->getDetalheMotorista(s, 111); }, 315, P::bloco({P::u32(0, 111)}), u(111));
    {
        // Five bytes with a zero inside, sent with a stated size of 4. The result must be the
        // first four bytes including the zero: neither the whole photo nor a text cut at the zero
        // would match.
        const QByteArray foto("\xFF\xD8\xFF\x00\xE0", 5);
        // The stated size is sent as parameter 15 and decides how many bytes of the photo go into
        // parameter 16. The key id is the one 64-bit value of the block. Of all these arguments,
        // the ticket keeps the driver id alone.
        t("inserirAtualizarMotorista(QObject* solicitante, uint32_t motooid, QString motonome, uint8_t mototp_mot, "
          "QString motodt_contratacao, uint8_t mototp_chave, QString motochave, QString mototp_cnh, QString "
          "motodt_cnhvenc, QString motofone, QString motocel, uint32_t motofilioid, uint32_t motomogroid, uint64_t "
          "motochaveirooid, uint32_t motologin, uint32_t motosenha, uint32_t tam_motofoto, QByteArray motofoto, "
          "uint8_t motoGenerico, uint32_t motopaisid, uint32_t inativacao)",
          [=](tcpClient* c, QObject* s) {
              c->inserirAtualizarMotorista(s, 112, acento, 1, QStringLiteral("2020-01-02"), 2, QStringLiteral("chave"),
                                           QStringLiteral("AB"), QStringLiteral("2030-05-06"), QStringLiteral("1111"),
                                           QStringLiteral("2222"), 3, 4, Q_UINT64_C(0x100000005), 12345678, 54321, 4,
                                           foto, 1, 55, 0);
          },
          314,
          P::bloco({P::u32(0, 112), P::latin1(1, acento), P::u8(2, 1), P::latin1(3, QStringLiteral("2020-01-02")),
                    P::u8(4, 2), P::latin1(5, QStringLiteral("chave")), P::latin1(6, QStringLiteral("AB")),
                    P::latin1(7, QStringLiteral("2030-05-06")), P::latin1(8, QStringLiteral("1111")),
                    P::latin1(9, QStringLiteral("2222")), P::u32(10, 3), P::u32(11, 4),
                    P::u64(12, Q_UINT64_C(0x100000005)), P::u32(13, 12345678), P::u32(14, 54321), P::u32(15, 4),
                    P::bytes(16, foto.left(4)), P::u8(17, 1), P::u32(18, 55), P::u32(19, 0)}),
          u(112));
    }
    t("excluirCadastroMotorista(QObject* solicitante, uint32_t motooid)",
      [](tcpClient* c, QObject* s) { c->excluirCadastroMotorista(s, 113); }, 205, P::bloco({P::u32(0, 113)}), u(113));
    t("exibirSenhaMotorista(QObject* solicitante, uint32_t motooid)",
      [](tcpClient* c, QObject* s) { c->exibirSenhaMotorista(s, 114); }, 216, P::bloco({P::u32(0, 114)}), u(114));
    // The kept value is the vehicle and not the keypad login, which is sent as the second
    // parameter.
    t("getMotorista(QObject* solicitante, uint32_t veioid, uint32_t motologin)",
      [](tcpClient* c, QObject* s) { c->getMotorista(s, 7, 12345678); }, 217,
      P::bloco({P::u32(0, 7), P::u32(1, 12345678)}), u(7));
    t("getMotoristasEmbarcados(QObject* solicitante, uint32_t veioid)",
      [](tcpClient* c, QObject* s) { c->getMotoristasEmbarcados(s, 7); }, 222, P::bloco({P::u32(0, 7)}), u(7));
    // Keeps the vehicle but not the list of drivers, unlike the request that assigns vehicles to a
    // user, which keeps its whole list.
    t("associarMotoristasVeiculo(QObject* solicitante, uint32_t veioid, QList<uint32_t> lstIds)",
      [](tcpClient* c, QObject* s) { c->associarMotoristasVeiculo(s, 7, {111, 112}); }, 180,
      P::bloco({P::u32(0, 7), P::bytes(1, arrayIds({111, 112}))}), u(7));
    t("desassociarMotoristasVeiculo(QObject* solicitante, uint32_t veioid)",
      [](tcpClient* c, QObject* s) { c->desassociarMotoristasVeiculo(s, 7); }, 181, P::bloco({P::u32(0, 7)}), u(7));
    SEM_PARAMETRO(t, getGrupoMotoristas, 207, QVariant());
    t("getMotoristaGrupo(QObject* solicitante, int32_t idgrupo, int32_t idcliente)",
      [](tcpClient* c, QObject* s) { c->getMotoristaGrupo(s, 115, 116); }, 439,
      P::bloco({P::u32(0, 115), P::u32(1, 116)}));
    // The time is sent as text with the seconds set to 00: 14:37:52 becomes "2024-03-05 14:37:00".
    // The client goes before the group, the reverse of getMotoristaGrupo above.
    t("salvarEditarGrupoMotorista(QObject* solicitante, int32_t idcliente, int32_t idgrupo, QString descricao, "
      "QDateTime data)",
      [acento](tcpClient* c, QObject* s) { c->salvarEditarGrupoMotorista(s, 116, 117, acento, DATA_HORA); }, 437,
      P::bloco({P::u32(0, 116), P::u32(1, 117), P::latin1(2, acento),
                P::latin1(3, QStringLiteral("2024-03-05 14:37:00"))}));
    t("excluirGrupoMotorista(QObject* solicitante, int32_t idcliente, int32_t grupo, QDateTime data)",
      [](tcpClient* c, QObject* s) { c->excluirGrupoMotorista(s, 116, 117, DATA_HORA); }, 438,
      P::bloco({P::u32(0, 116), P::u32(1, 117), P::latin1(2, QStringLiteral("2024-03-05 14:37:00"))}));
    SEM_PARAMETRO(t, getDadosMotoristas, 440, QVariant());
    t("setGrupoMotorista(QObject* solicitante, uint32_t motooid, uint32_t idGrupoOLD, uint32_t idGrupoNEW)",
      [](tcpClient* c, QObject* s) { c->setGrupoMotorista(s, 111, 117, 118); }, 441,
      P::bloco({P::u32(0, 111), P::u32(1, 117), P::u32(2, 118)}));

    t.grupo = QStringLiteral("tempo de direcao");
    const stTempoDirecaoRegra regra = regraExemplo();
    const stRotinaAgendada rotina = rotinaExemplo();
    const QDate dia(2024, 3, 5);
    // The 10 seconds are neither 00 nor 59, so the rows that use this time can tell whether a slot
    // rounds the seconds down, up, or passes them on.
    const QDateTime ajuste(dia, QTime(8, 15, 10));
    SEM_PARAMETRO(t, getTiposTempoDirecao, 362, QVariant());
    t("setTipoTempoDirecaoMacroRb72(QObject* solicitante, int macroId, int tipo)",
      [](tcpClient* c, QObject* s) { c->setTipoTempoDirecaoMacroRb72(s, 121, 3); }, 364,
      P::bloco({P::u32(0, 121), P::u32(1, 3)}));
    SEM_PARAMETRO(t, getTempoDirecaoRegras, 420, QVariant());
    SEM_PARAMETRO(t, getTDRegras, 442, QVariant());
    // The action is sent as one byte and kept as an int. The rule is copied inside the call
    // because the slot wants a pointer to a modifiable rule, and the captured one is const within
    // the lambda.
    t("insereRegraTempoDirecao(QObject* solicitante, int acao, stTempoDirecaoRegra* regra)",
      [regra](tcpClient* c, QObject* s) {
          stTempoDirecaoRegra r = regra;
          c->insereRegraTempoDirecao(s, 1, &r);
      },
      418, blocoRegra(1, regra, true), QVariant(1));
    // Same rule as in the insert, but the block has no active flag, so the five last limits start
    // at id 12.
    t("alteraRegraTempoDirecao(QObject* solicitante, int acao, stTempoDirecaoRegra* regra)",
      [regra](tcpClient* c, QObject* s) {
          stTempoDirecaoRegra r = regra;
          c->alteraRegraTempoDirecao(s, 2, &r);
      },
      436, blocoRegra(2, regra, false), QVariant(2));
    // Of the rule, just the id and the name are sent, followed by a fixed byte 0xFF as parameter 3
    // in place of the limits.
    t("excluirRegraTempoDirecao(QObject* solicitante, int acao, stTempoDirecaoRegra* regra)",
      [regra](tcpClient* c, QObject* s) {
          stTempoDirecaoRegra r = regra;
          c->excluirRegraTempoDirecao(s, 3, &r);
      },
      419, P::bloco({P::u8(0, 3), P::u32(1, regra.id), P::latin1(2, regra.nome), P::u8(3, 0xFF)}), QVariant(3));
    SEM_PARAMETRO(t, getRotinasAgendadas, 367, QVariant());
    // The language expected in the block is 3, the one that init() sets before each test. Without
    // that step the result would depend on the settings left by an earlier test.
    t("inserirAtualizaRotinaAgendada(QObject* solicitante, int acao, stRotinaAgendada* rotina)",
      [rotina](tcpClient* c, QObject* s) {
          stRotinaAgendada r = rotina;
          c->inserirAtualizaRotinaAgendada(s, 2, &r);
      },
      366, blocoRotina(2, rotina, 3), QVariant(2));
    SEM_PARAMETRO(t, getRelatoriosTDgerados, 350, QVariant());
    t("logDtDownload(QObject* solicitante, uint32_t tdroid)", [](tcpClient* c, QObject* s) { c->logDtDownload(s, 122); },
      451, P::bloco({P::u32(0, 122)}));
    SEM_PARAMETRO(t, getGruposFeriados, 347, QVariant());
    SEM_PARAMETRO(t, getFeriados, 348, QVariant());
    // The list is passed by pointer and is a local of the lambda, so it lives until the slot
    // returns and no longer. The date goes out as the text "2024-12-25", without a time.
    t("insereAtualizaGrupoFeriado(QObject* solicitante, int acao, int id, QString nome, QList<stFeriado>* feriados)",
      [acento](tcpClient* c, QObject* s) {
          QList<stFeriado> feriados{stFeriado{1, acento, QDate(2024, 12, 25)}};
          c->insereAtualizaGrupoFeriado(s, 1, 123, QStringLiteral("Tabela"), &feriados);
      },
      349,
      P::bloco({P::u8(0, 1), P::u32(1, 123), P::latin1(2, QStringLiteral("Tabela")),
                P::bytes(3, P::array({P::bloco({P::u32(0, 1), P::latin1(1, acento),
                                                P::latin1(2, QStringLiteral("2024-12-25"))})}))}),
      QVariant(1));
    SEM_PARAMETRO(t, getJustificativasAusencia, 433, QVariant());
    // Two plain dates become the start and the end of a period: the first gets 00:00:00 and the
    // second 23:59:59, so the last day counts in full. The type is the fourth data argument but is
    // sent last, as id 5.
    t("salvarEditarExcluirAusencia(QObject* solicitante, int32_t idAusencia, int32_t idMotorista, int32_t "
      "justAusencia, int32_t tipo, QDate dtInicial, QDate dtFinal)",
      [dia](tcpClient* c, QObject* s) { c->salvarEditarExcluirAusencia(s, 124, 125, 126, 2, dia, dia.addDays(1)); },
      434,
      P::bloco({P::u32(0, 124), P::u32(1, 125), P::u32(2, 126), P::latin1(3, QStringLiteral("2024-03-05 00:00:00")),
                P::latin1(4, QStringLiteral("2024-03-06 23:59:59")), P::u32(5, 2)}));
    // With the same day at both ends the period is still a whole day, from 00:00:00 to 23:59:59,
    // not an empty one.
    t("getAusencias(QObject* solicitante, int32_t idmotorista, QDate dtInicial, QDate dtFinal)",
      [dia](tcpClient* c, QObject* s) { c->getAusencias(s, 125, dia, dia); }, 435,
      P::bloco({P::u32(0, 125), P::latin1(1, QStringLiteral("2024-03-05 00:00:00")),
                P::latin1(2, QStringLiteral("2024-03-05 23:59:59"))}));
    SEM_PARAMETRO(t, carregarJustificativas, 425, QVariant());
    t("atualizaJustificativas(QObject* solicitante, int32_t justidicativa, QString nome)",
      [acento](tcpClient* c, QObject* s) { c->atualizaJustificativas(s, 127, acento); }, 426,
      P::bloco({P::u32(0, 127), P::latin1(1, acento)}));
    t("apagaJustificativas(QObject* solicitante, int32_t justidicativa)",
      [](tcpClient* c, QObject* s) { c->apagaJustificativas(s, 127); }, 427, P::bloco({P::u32(0, 127)}));
    // The period is widened to whole minutes. The start 08:15:10 goes down to 08:15:00 and the end
    // 09:15:10 goes up to 09:15:59, so records within the first and last minute are included.
    t("buscaMacroAjusteTempoDirecao(QObject* solicitante, int32_t motorista, QDateTime inicial, QDateTime final)",
      [ajuste](tcpClient* c, QObject* s) { c->buscaMacroAjusteTempoDirecao(s, 125, ajuste, ajuste.addSecs(3600)); },
      428,
      P::bloco({P::u32(0, 125), P::latin1(1, QStringLiteral("2024-03-05 08:15:00")),
                P::latin1(2, QStringLiteral("2024-03-05 09:15:59"))}));
    // An insert has the same code and layout as an update, with origin and macro id both 0. The
    // time is set to the end of its minute: 08:15:10 becomes 08:15:59.
    const QByteArray blocoAjuste = P::bloco({P::u32(0, 0), P::u32(1, 0), P::latin1(2, QStringLiteral("2024-03-05 08:15:59")),
                                             P::u32(3, 125), P::u32(4, 7), P::u32(5, 4), P::u32(6, 127)});
    // Uses code 429 like the insert in the next row, and differs just in the first two parameters,
    // here 1 and 128. The server can tell the two apart by those values alone.
    t("atualizaMacroAjuste(QObject* solicitante, int32_t origem, int32_t idMacro, QDateTime data_macro, int32_t "
      "motorista, int32_t veiculo, int32_t tipo_tempo_direcao, int32_t justificativa)",
      [ajuste](tcpClient* c, QObject* s) { c->atualizaMacroAjuste(s, 1, 128, ajuste, 125, 7, 4, 127); }, 429,
      P::bloco({P::u32(0, 1), P::u32(1, 128), P::latin1(2, QStringLiteral("2024-03-05 08:15:59")), P::u32(3, 125),
                P::u32(4, 7), P::u32(5, 4), P::u32(6, 127)}));
    t("insereMacroAjuste(QObject* solicitante, QDateTime data_macro, int32_t motorista, int32_t veiculo, int32_t "
      "tipo_tempo_direcao, int32_t justificativa)",
      [ajuste](tcpClient* c, QObject* s) { c->insereMacroAjuste(s, ajuste, 125, 7, 4, 127); }, 429, blocoAjuste);
    // The order is origin, macro, justification, and the time of the macro is not part of the
    // request.
    t("excluirMacroAjuste(QObject* solicitante, int32_t origem, int32_t idMacro, int32_t justificativa)",
      [](tcpClient* c, QObject* s) { c->excluirMacroAjuste(s, 1, 128, 127); }, 430,
      P::bloco({P::u32(0, 1), P::u32(1, 128), P::u32(2, 127)}));

    t.grupo = QStringLiteral("rotograma");
    // The status filter is sent as text even when it is a single letter.
    t("carregaFrases(QObject* solicitante, QString status)",
      [](tcpClient* c, QObject* s) { c->carregaFrases(s, QStringLiteral("A")); }, 446,
      P::bloco({P::latin1(0, QStringLiteral("A"))}));
    t("atualizaFrases(QObject* solicitante, int32_t id, QString status, QString titulo, QString frase)",
      [acento](tcpClient* c, QObject* s) { c->atualizaFrases(s, 131, QStringLiteral("I"), acento, QStringLiteral("Frase")); },
      447,
      P::bloco({P::u32(0, 131), P::latin1(1, QStringLiteral("I")), P::latin1(2, acento),
                P::latin1(3, QStringLiteral("Frase"))}));
    t("apagaFrases(QObject* solicitante, int32_t id)", [](tcpClient* c, QObject* s) { c->apagaFrases(s, 131); }, 448,
      P::bloco({P::u32(0, 131)}));
    // The code is an argument of the slot, so this row also checks that the code given is the one
    // in the frame header. The block is the usual empty one.
    t("getInfoSemParametro(QObject* solicitante, uint16_t comando)",
      [](tcpClient* c, QObject* s) { c->getInfoSemParametro(s, 399); }, 399, VAZIO);
    // The code in the frame is again the caller's. An empty name is sent as a parameter of length
    // 0 and not left out.
    t("iuLayoutRotograma(QObject* solicitante, uint16_t comando, uint32_t id, QString nome)",
      [](tcpClient* c, QObject* s) { c->iuLayoutRotograma(s, 398, 132, QString()); }, 398,
      P::bloco({P::u32(0, 132), P::latin1(1, QString())}));
    // The block has the group first and its layout second, then the name and the rule. The code is
    // an argument here too and is not repeated in the block.
    t("iuGrupoRotograma(QObject* solicitante, uint16_t comando, uint32_t id, uint32_t idLayout, QString nome, "
      "uint32_t regra)",
      [](tcpClient* c, QObject* s) { c->iuGrupoRotograma(s, 378, 133, 132, QStringLiteral("Grupo"), 1); }, 378,
      P::bloco({P::u32(0, 133), P::u32(1, 132), P::latin1(2, QStringLiteral("Grupo")), P::u32(3, 1)}));
    // The wire order is not the struct's order: after the group id come the entry values 1 and 2,
    // then 6, 7 and 9, then the exit values 4, 3, 8 and 10. The last, 5, is one byte wide where
    // the others take four.
    t("setAcoesRotograma(QObject* solicitante, uint32_t idGrupo, acoesEmbarcadas& ae)",
      [](tcpClient* c, QObject* s) {
          acoesEmbarcadas ae = acoesExemplo();
          c->setAcoesRotograma(s, 133, ae);
      },
      396,
      P::bloco({P::u32(0, 133), P::u32(1, 1), P::u32(2, 2), P::u32(3, 6), P::u32(4, 7), P::u32(5, 9), P::u32(6, 4),
                P::u32(7, 3), P::u32(8, 8), P::u32(9, 10), P::u8(10, 5)}));
    // The four lists are joined into one array in argument order, and their sizes are sent before
    // it as ids 1 to 4. For {1, 2}, {}, {3}, {4} the sizes are 2, 0, 1, 1, which is what lets the
    // receiver split 1, 2, 3, 4 again.
    t("associarPontoAreaGrupoRotograma(QObject* solicitante, uint32_t grupoid, QList<uint32_t> lstPontos, "
      "QList<uint32_t> lstAreasZpt, QList<uint32_t> lstAreas, QList<uint32_t> lstAreasCircular)",
      [](tcpClient* c, QObject* s) { c->associarPontoAreaGrupoRotograma(s, 134, {1, 2}, {}, {3}, {4}); }, 415,
      P::bloco({P::u32(0, 134), P::u32(1, 2), P::u32(2, 0), P::u32(3, 1), P::u32(4, 1),
                P::bytes(5, arrayIds({1, 2, 3, 4}))}),
      QVariantList());
    // Expects an empty list as kept value, not an invalid one: neither the layout nor the vehicles
    // stay with the ticket.
    t("embarqueLayoutRotograma(QObject* solicitante, uint16_t comando, uint32_t layoutId, QList<uint32_t> veioids)",
      [](tcpClient* c, QObject* s) { c->embarqueLayoutRotograma(s, 383, 132, {7, 9}); }, 383,
      P::bloco({P::u32(0, 132), P::bytes(1, arrayIds({7, 9}))}), QVariantList());
    t("getRotogramaEmbarque(QObject* solicitante, uint32_t idLayout)",
      [](tcpClient* c, QObject* s) { c->getRotogramaEmbarque(s, 132); }, 454, P::bloco({P::u32(0, 132)}));

    return t.linhas;
}

} // namespace

// ---------------------------------------------------------------------------------------

namespace {

// A row with what its case needs in the client state first (a cache fixture, a language).
struct caso
{
    // May be empty, so casos() tests it before the call. It gets the client state of the harness
    // and runs before the connection is opened.
    std::function<void(cliConf&)> preparar;
    linhaRequisicao linha;
};

// Changes a setting shared by the whole process, not by one test object. What a case sets here
// stays in force until the next call, which is why init() sets it again before each test and each
// data row.
void definirIdioma(int id)
{
    stIdioma idioma;
    idioma.setId(quint16(id));
    RegiaoIdioma::instancia()->setIdioma(idioma);
}

// Makes a row without group and signature, for cases that are run by name and not counted. The
// call is the first argument because the rest can be left at its default.
linhaRequisicao linhaCom(linhaRequisicao::Chamada chamar, quint16 codigo, const QByteArray& bloco,
                         const QVariant& guardado = QVariant(), const QByteArray& payload = QByteArray(),
                         int idTamanhoPayload = -1)
{
    linhaRequisicao l;
    l.chamar = std::move(chamar);
    l.codigo = codigo;
    l.bloco = bloco;
    l.guardado = guardado;
    l.payload = payload;
    l.idTamanhoPayload = idTamanhoPayload;
    return l;
}

// --- the RB72 cache fixture ---
// Macro 1 is the initial macro with two fields, macro 2 has none. Layouts: 10 with its root
// first and a second root further down, 11 with the root third, 12 without a root, 13 with
// no entries. The cache orders a layout's entries by their macro.
void cacheRb72(cliConf& c, bool comInicial)
{
    // QCOMPARE leaves the function it stands in when it fails, so this helper has to return void,
    // and nothing is inserted if the database can't be started.
    QCOMPARE(c.iniciarBd(), QString());
    // The flag that comInicial controls makes macro 1 the initial macro. Without it no macro is
    // the initial one, and a root entry built for a request carries macro 0.
    c.insMacroRb72(1, QStringLiteral("Inicial"), QStringLiteral("Conte\u00fado"), QStringLiteral("[A]"),
                   comInicial ? 1 : 0, 0, 0);
    // The values after the macro id are type, function, column and the mandatory mark, as the log
    // line checked in layoutRb72NaoMudaCache() shows. Column 300 doesn't fit in one byte.
    c.insMacroRb72Campo(1, 7, 2, 300, 1);
    c.insMacroRb72Campo(1, 8, 0, 5, 0);
    c.insMacroRb72(2, QStringLiteral("Vazia"), QString(), QStringLiteral("M"), 0, 0, 0);
    for (quint32 l : {10u, 11u, 12u, 13u})
        c.insLayoutRb72(l, QStringLiteral("Layout %1").arg(l));
    // The values after the name are position, next macro, shortcut, type, default next macro and
    // the send mark, the same order as in registroMenu(). This entry is a root since it has both
    // the name "Principal" and position 255.
    c.insLayoutRb72Menu(10, 1, QStringLiteral("Principal"), 255, 1, 0, 1, 0, 0);
    c.insLayoutRb72Menu(10, 2, QStringLiteral("Um"), 1, 3, 11, 0, 2, 1);
    c.insLayoutRb72Menu(10, 3, QStringLiteral("Principal"), 255, 3, 0, 1, 0, 0);
    // Macro 1 puts this entry ahead of the root, which has macro 3. That is how the fixture gets a
    // layout whose root is not first, given the order by macro.
    c.insLayoutRb72Menu(11, 1, QStringLiteral("Um"), 1, 2, 11, 0, 2, 1);
    c.insLayoutRb72Menu(11, 2, QStringLiteral("Dois"), 2, 0, 12, 2, 0, 0);
    // The 9s can't be mistaken for the values of a newly built root. If the request just moved
    // this cached entry to the front, they would appear in the frame and the case would fail.
    c.insLayoutRb72Menu(11, 3, QStringLiteral("Principal"), 255, 9, 9, 9, 9, 9);
    c.insLayoutRb72Menu(12, 2, QStringLiteral("Principal"), 254, 0, 0, 0, 0, 0); // not a root: position
    c.insLayoutRb72Menu(12, 3, QStringLiteral("principal"), 255, 0, 0, 0, 0, 0); // not a root: name
}

// Takes the fields in wire order, so an expected entry can be compared by eye with the
// insLayoutRb72Menu() call that put it in the cache; there the layout id comes first and is not
// part of the entry.
QByteArray registroMenu(quint32 macro, const QString& nome, quint8 pos, quint32 prox, quint16 atalho, quint8 tipo,
                        quint32 proxDefault, quint8 enviar)
{
    return P::bloco({P::u32(0, macro), P::latin1(1, nome), P::u8(2, pos), P::u32(3, prox), P::u16(4, atalho),
                     P::u8(5, tipo), P::u32(6, proxDefault), P::u8(7, enviar)});
}

// The name is derived from the id in the same way as cacheRb72() does it, so the two have to
// change together.
QByteArray blocoLayout(quint32 id, const QList<QByteArray>& registros)
{
    return P::bloco({P::u32(0, id), P::latin1(1, QStringLiteral("Layout %1").arg(id)), P::bytes(2, P::array(registros))});
}

// The layouts as the cache holds them, to see that a request leaves them as they were.
QString retratoLayouts(cliConf& c)
{
    // Covers macro, name and position of each entry in the order in which the cache gives them. An
    // added, removed, renamed or moved entry changes the text; a change to the other fields would
    // not show here.
    QStringList r;
    for (quint32 l : {10u, 11u, 12u, 13u})
        for (const dadosLayoutRb72Menu& m : c.getLayoutRb72(l).getMenus())
            r << QStringLiteral("%1:%2:%3:%4").arg(l).arg(m.getMacroId()).arg(m.getNome()).arg(m.getPos());
    return r.join(QLatin1Char(' '));
}

} // namespace

// Needed to put the row type into a QVariant, which is how Qt Test stores the columns read by
// QFETCH. The macro has to stand outside the unnamed namespace, since it specialises a template of
// Qt.
Q_DECLARE_METATYPE(caso)
Q_DECLARE_METATYPE(linhaRequisicao::Chamada)

class tst_requisicoes_b : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in this order. A slot whose name ends in _data supplies the
    // rows for the slot of the same name and is not a test in itself.
    void initTestCase();
    void init();
    void tabela();
    void todosOsSlots();
    void relaysDoCliConf();
    void exemplos_data();
    void exemplos();
    void casos_data();
    void casos();
    void layoutRb72NaoMudaCache();
    void recusas_data();
    void recusas();
    void senhasForaDoLog();

private:
    // Kept out of the private slots, since Qt Test would otherwise look at it as a possible test
    // function.
    void adicionarCaso(const char* nome, const linhaRequisicao& linha, std::function<void(cliConf&)> preparar = {});
};

// Turns logging off for the whole run, so the tests that need a log switch it on for themselves
// and off again. The type name uint16_t is registered as text because a signal declared with it
// must be resolved by name when a QSignalSpy records its arguments.
void tst_requisicoes_b::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint16_t>("uint16_t");
}

// Runs before each test function and each data row. The language is part of the block of a
// scheduled routine, so a fixed value makes that frame the same on any machine, and it undoes what
// the automatic language case sets.
void tst_requisicoes_b::init()
{
    definirIdioma(3);
}

// Every row on one connection, with a command-rights mask of 0: no row tests a rights bit,
// so every row sends with no box.
void tst_requisicoes_b::tabela()
{
    const QList<linhaRequisicao> linhas = linhasB();
    const QMap<QString, int> grupos = contarPorGrupo(linhas);
    QCOMPARE(linhas.size(), 174);
    QCOMPARE(grupos.value(QStringLiteral("areas ZPT")), 17);
    QCOMPARE(grupos.value(QStringLiteral("areas circulares e setas")), 8);
    QCOMPARE(grupos.value(QStringLiteral("RB72")), 20);
    QCOMPARE(grupos.value(QStringLiteral("teclados")), 34);
    QCOMPARE(grupos.value(QStringLiteral("KRX600")), 12);
    QCOMPARE(grupos.value(QStringLiteral("logins")), 16);
    QCOMPARE(grupos.value(QStringLiteral("grupos de veiculos")), 15);
    QCOMPARE(grupos.value(QStringLiteral("motoristas")), 18);
    QCOMPARE(grupos.value(QStringLiteral("tempo de direcao")), 24);
    QCOMPARE(grupos.value(QStringLiteral("rotograma")), 10);

    conformidadeRequisicoes c;
    QVERIFY(c.abrir());
    c.conf().setPermComando(0);
    // Failures are collected instead of stopping at the first one, so a single run names each slot
    // that differs.
    QStringList falhas;
    QSet<QByteArray> assinaturas;
    for (const linhaRequisicao& l : linhas) {
        // The rows keep the parameter names for the reader, but the comparison needs the form Qt
        // uses. Without it, two rows for the same slot with a different spelling would not be
        // found to be the same.
        const QByteArray a = assinaturaNormalizada(l.assinatura);
        if (assinaturas.contains(a))
            falhas << QStringLiteral("%1: linha repetida").arg(l.assinatura);
        assinaturas << a;
        if (!ehSlotDeTcpClient(l.assinatura))
            falhas << QStringLiteral("%1: nao e slot de tcpClient").arg(l.assinatura);
        // Sends the request on the shared connection, so the rows depend on each other to the
        // extent that each takes a ticket from the same sequence.
        const QString erro = c.verificar(l);
        if (!erro.isEmpty())
            falhas << QStringLiteral("%1: %2").arg(l.assinatura, erro);
    }
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
    // Checked once after all the rows: a message box from any of them would be recorded by now.
    QVERIFY(c.caixas().mensagens.isEmpty());
}

// Every slot that the connection declares is a request slot with a conformance row, or one
// of the connection's own seven.
void tst_requisicoes_b::todosOsSlots()
{
    static const QSet<QByteArray> proprios{"setServPorta(QString,uint16_t)", "keepAlive(QObject*)", "report(QObject*)",
                                           "receberPacote()", "displayError(QAbstractSocket::SocketError)",
                                           "status(QAbstractSocket::SocketState)",
                                           "executarComando(QObject*,uint16_t,uint32_t)"};
    // Works on the compiled class description, not on an instance, so no connection is needed and
    // a newly declared slot is noticed without being listed anywhere.
    const QMetaObject& mo = tcpClient::staticMetaObject;
    QSet<QByteArray> requisicoes;
    int achados = 0;
    // Starting at methodOffset() leaves out the slots inherited from QObject, such as
    // deleteLater(), which would otherwise be taken for requests.
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        if (m.methodType() != QMetaMethod::Slot)
            continue;
        if (proprios.contains(m.methodSignature())) {
            ++achados;
            continue;
        }
        // A request slot has to be public and take the requester first, as the relays connect on
        // that basis. A slot of another shape fails here and has to be added to the connection's
        // own set if it is not a request.
        QVERIFY2(m.access() == QMetaMethod::Public, m.methodSignature().constData());
        QVERIFY2(m.parameterCount() >= 1 && m.parameterTypes().first() == "QObject*", m.methodSignature().constData());
        requisicoes << m.methodSignature();
    }
    // Without this check a name in the list that no longer matches a slot would go unnoticed,
    // since the loop just skips the slots it finds there.
    QCOMPARE(achados, proprios.size());
    // 357 is made up of the 174 rows of this table, the 17 slots of the session load and 166 in
    // the first table. A new request slot changes this number and has to get a row in one of them.
    QCOMPARE(requisicoes.size(), 357);

    // This table's rows are request slots; the slots of the session load have their rows with
    // the connection's tests, and the other 166 theirs in the first conformance table.
    QSet<QByteArray> desta;
    for (const linhaRequisicao& l : linhasB()) {
        const QByteArray a = assinaturaNormalizada(l.assinatura);
        // Catches a row whose signature is not that of a declared request slot, for example after
        // a parameter type has changed.
        QVERIFY2(requisicoes.contains(a), a.constData());
        desta << a;
    }
    // A set drops duplicates, so a size equal to the number of rows also means that no slot has
    // two rows.
    QCOMPARE(desta.size(), 174);
    static const QSet<QByteArray> cargaDaSessao{
        "getClientes(QObject*)", "getAtuadores(QObject*)", "getVeiculos(QObject*)", "getLastVeiculos(QObject*)",
        "getOcorrenciasPendentes(QObject*)", "getRelatorios2(QObject*)", "getAutorizacaoChat(QObject*)",
        "isLoginGerenciadora(QObject*)", "getListaIdiomas(QObject*)", "getUserConfigs(QObject*)",
        "setUserConfigs(QObject*)", "getContexto(QObject*)", "getVeiculosGerenciadora(QObject*)",
        "setPermissaoEspecial(QObject*,uint64_t)", "getAreaMinima(QObject*)",
        "logDesconexao(QObject*,QString,QString,uint32_t,uint32_t,QString,uint8_t,QString)",
        "registraLogout(QObject*)"};
    // The second check keeps the groups apart. If a slot were in both, the subtraction below would
    // count it twice and the remainder would no longer be the size of the other table.
    for (const QByteArray& a : cargaDaSessao) {
        QVERIFY2(requisicoes.contains(a), a.constData());
        QVERIFY2(!desta.contains(a), a.constData());
    }
    QCOMPARE(requisicoes.size() - desta.size() - cargaDaSessao.size(), 166);
}

// Every request relay of the client state (a signal whose first argument is the requester)
// connects by its signature text to the request slot of the same name.
void tst_requisicoes_b::relaysDoCliConf()
{
    conformidadeRequisicoes c;
    QVERIFY(c.abrir());
    // The relays are found through the signals of the class, so a new relay is checked without
    // being added to a list.
    const QMetaObject& mo = cliConf::staticMetaObject;
    QStringList ligados;
    QStringList falhas;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QMetaMethod sinal = mo.method(i);
        // Signals without a requester as first argument are notifications of the client state, not
        // requests, and have no slot to match.
        if (sinal.methodType() != QMetaMethod::Signal || sinal.parameterCount() < 1
            || sinal.parameterTypes().first() != "QObject*")
            continue;
        // The one relay whose name differs from its slot's: the signal has a prefix that the slot
        // lacks. For the others the same name is used on both sides.
        QByteArray nome = sinal.name();
        if (nome == "sigGetDispositivosInibidos")
            nome = "getDispositivosInibidos";
        // Builds the slot's signature from the signal's own parameter types, so the connection
        // succeeds just when name and types agree exactly, for example
        // carregaFrases(QObject*,QString).
        const QByteArray slot = nome + '(' + sinal.parameterTypes().join(',') + ')';
        // This is the text that the SIGNAL() and SLOT() macros produce: a code digit in front of
        // the signature. Writing it by hand allows a connection by names that are known just at
        // run time. A mismatch gives an invalid connection, which tests as false.
        const QByteArray textoSinal = QByteArray::number(QSIGNAL_CODE) + sinal.methodSignature();
        const QByteArray textoSlot = QByteArray::number(QSLOT_CODE) + slot;
        if (QObject::connect(&c.conf(), textoSinal.constData(), c.conexao(), textoSlot.constData()))
            ligados << QString::fromLatin1(sinal.name());
        else
            falhas << QString::fromLatin1(sinal.methodSignature());
    }
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
    // The loop can't miss what isn't there: a relay that was removed would simply not be visited.
    // These names must therefore be among the connected ones.
    for (const char* relay :
         {"sigGetDispositivosInibidos", "getLogins", "carregarGrupoVeiculos", "carregarJustificativas",
          "getTiposTempoDirecao", "buscaMacroAjusteTempoDirecao", "insereMacroAjuste", "atualizaMacroAjuste",
          "excluirMacroAjuste", "salvarEditarGrupoMotorista", "excluirGrupoMotorista", "getMotoristaGrupo",
          "carregaFrases", "enviarRastreabilidade", "getJustificativasAusencia", "salvarEditarExcluirAusencia",
          "getAusencias"})
        QVERIFY2(ligados.contains(QLatin1String(relay)), relay);

    // A relay emitted reaches the server as its request.
    QObject janela;
    // Goes the whole way from the signal through the connection made above to the server, where
    // the frame with code 446 must arrive. A plain QObject can stand for the window, since just
    // its address is used.
    emit c.conf().carregaFrases(&janela, QStringLiteral("I"));
    quadroTeste q;
    QVERIFY(c.servidor().aguardarQuadro('C', 446, &q));
    QCOMPARE(conformidadeRequisicoes::blocoDe(q), P::bloco({P::latin1(0, QStringLiteral("I"))}));
    // The ticket in the frame leads back to the requester. That link is what lets a reply find the
    // window that asked.
    QCOMPARE(c.conf().getComando(q.ticket).solicitante, &janela);
}

// The byte vectors of the command descriptions, ticket 3.
void tst_requisicoes_b::exemplos_data()
{
    // The types and names of these columns have to match the QFETCH lines in exemplos(), or the
    // fetch fails at run time.
    QTest::addColumn<linhaRequisicao::Chamada>("chamar");
    QTest::addColumn<quint16>("codigo");
    QTest::addColumn<int>("idTamanhoPayload");
    QTest::addColumn<QByteArray>("quadro");

    // A step of 7 modulo 256 goes through all 256 byte values, zero included, and so shows that
    // the file is sent without any conversion.
    QByteArray arquivo(1000, '\0');
    for (int i = 0; i < arquivo.size(); ++i)
        arquivo[i] = char(i * 7);
    // 43 is the letter C, 09 01 is 265 and 03 00 the ticket, each low byte first. Then comes one
    // parameter, id 0, of 0x16 = 22 bytes: 6 for the array header with the count 2 and 8 for each
    // vehicle.
    QTest::newRow("desembarcarSequenciaMacroRb72 7 e 9")
        << linhaRequisicao::Chamada([](tcpClient* c, QObject* s) { c->desembarcarSequenciaMacroRb72(s, {7, 9}); })
        << quint16(265) << -1
        << P::deHex("43 09 01 03 00 | 01 | 00 16 00 | 01 00 02 00 02 00 | 01 00 04 00 07 00 00 00 | "
                    "01 00 04 00 09 00 00 00");
    // DC 00 is 220. Parameter 0 holds E8 03 00 00 = 1000, the length of the file, and parameter 1
    // has 0x0E = 14 bytes, a header of 6 and one record of 8. The file follows directly, with no
    // length or id of its own.
    QTest::newRow("uploadSequenciaMacroRb72 de 1000 bytes para o veiculo 7")
        << linhaRequisicao::Chamada([arquivo](tcpClient* c, QObject* s) { c->uploadSequenciaMacroRb72(s, {7}, arquivo); })
        << quint16(220) << 0
        << P::deHex("43 DC 00 03 00 | 02 | 00 04 00 E8 03 00 00 | 01 0E 00 | 01 00 02 00 01 00 | "
                    "01 00 04 00 07 00 00 00") + arquivo;
    // 77 00 is 119. Two parameters of 4 bytes each: the vehicle as id 0 and the layout, 12 = 0C,
    // as id 1.
    QTest::newRow("embarcarLayoutAvl 12 no veiculo 7")
        << linhaRequisicao::Chamada([](tcpClient* c, QObject* s) { c->embarcarLayoutAvl(s, 7, 12); }) << quint16(119)
        << -1 << P::deHex("43 77 00 03 00 | 02 | 00 04 00 07 00 00 00 | 01 04 00 0C 00 00 00");
    // The lowest index gives the byte 01, since the line is counted from 1 on the wire.
    QTest::newRow("enviarFormularioAvl linha 0")
        << linhaRequisicao::Chamada([](tcpClient* c, QObject* s) { c->enviarFormularioAvl(s, 7, 0); }) << quint16(122)
        << -1 << P::deHex("43 7A 00 03 00 | 02 | 00 04 00 07 00 00 00 | 01 01 00 01");
    // The highest index wraps: 255 + 1 = 256, which leaves 00 in one byte. The request is sent all
    // the same.
    QTest::newRow("enviarFormularioAvl linha 255")
        << linhaRequisicao::Chamada([](tcpClient* c, QObject* s) { c->enviarFormularioAvl(s, 7, 255); }) << quint16(122)
        << -1 << P::deHex("43 7A 00 03 00 | 02 | 00 04 00 07 00 00 00 | 01 01 00 00");
    // The smallest complete request: a header of 5 bytes and the 4 bytes of the empty block.
    QTest::newRow("getLayoutTeclado")
        << linhaRequisicao::Chamada([](tcpClient* c, QObject* s) { c->getLayoutTeclado(s); }) << quint16(54) << -1
        << P::deHex("43 36 00 03 00 | 01 00 00 00");
    // 06 is the number of parameters. The two empty texts have length 00 00 but keep their ids 3
    // and 4, the constant byte is id 2, and the time 30 is sent as 1E 00 in id 5.
    QTest::newRow("insAcaoEmbarcadaKRX600 5 AB 30")
        << linhaRequisicao::Chamada([](tcpClient* c, QObject* s) {
               c->insAcaoEmbarcadaKRX600(s, 5, QStringLiteral("AB"), 30, QString(), QString());
           })
        << quint16(166) << -1
        << P::deHex("43 A6 00 03 00 | 06 | 00 04 00 05 00 00 00 | 01 02 00 41 42 | 02 01 00 00 | 03 00 00 | "
                    "04 00 00 | 05 02 00 1E 00");
    // Even a small id takes 8 bytes here: 05 followed by seven zero bytes, with the length 08 00
    // before it.
    QTest::newRow("carregarGrupoVeiculos 5")
        << linhaRequisicao::Chamada([](tcpClient* c, QObject* s) { c->carregarGrupoVeiculos(s, 5); }) << quint16(388)
        << -1 << P::deHex("43 84 01 03 00 | 01 | 00 08 00 05 00 00 00 00 00 00 00");
}

void tst_requisicoes_b::exemplos()
{
    QFETCH(linhaRequisicao::Chamada, chamar);
    QFETCH(quint16, codigo);
    QFETCH(int, idTamanhoPayload);
    QFETCH(QByteArray, quadro);
    conformidadeRequisicoes c;
    // Opens the connection so that the next request gets ticket 3, the number written into the
    // expected frames.
    QVERIFY(c.abrir(3));
    QObject solicitante;
    // The expected block is left empty because enviar() is used here to send and return the frame,
    // and the comparison below covers the frame as a whole. The payload id still has to be given
    // for the upload.
    const quadroTeste q = c.enviar(linhaCom(chamar, codigo, QByteArray(), QVariant(), QByteArray(), idTamanhoPayload),
                                   &solicitante);
    QCOMPARE(q.ticket, quint16(3));
    // Compared as hex text, so a failure prints the two frames in a readable form instead of raw
    // bytes.
    QCOMPARE(P::hex(q.bruto), P::hex(quadro));
}

void tst_requisicoes_b::adicionarCaso(const char* nome, const linhaRequisicao& linha,
                                      std::function<void(cliConf&)> preparar)
{
    // The preparation is stored in the row and not run now. All the rows are created before the
    // first case runs, so a setting made here would not be the one in force for its own case.
    QTest::newRow(nome) << caso{std::move(preparar), linha};
}

// Records read from the cache, lists, raw data and blocks.
void tst_requisicoes_b::casos_data()
{
    QTest::addColumn<caso>("c");
    using C = linhaRequisicao::Chamada;
    // The two differ just in whether macro 1 is marked as initial, which decides the macro number
    // in a root entry added by the request.
    const auto comInicial = [](cliConf& c) { cacheRb72(c, true); };
    const auto semInicial = [](cliConf& c) { cacheRb72(c, false); };

    // --- RB72 records from the cache ---
    const QByteArray campos = P::array({P::bloco({P::u16(0, 7), P::u8(1, 2), P::u16(2, 300), P::u8(3, 1)}),
                                        P::bloco({P::u16(0, 8), P::u8(1, 0), P::u16(2, 5), P::u8(3, 0)})});
    // Checks the helper itself: 1 byte for the count, two parameters of 3 + 2 bytes and two of 3 +
    // 1 make 1 + 10 + 8 = 19.
    QCOMPARE(P::bloco({P::u16(0, 7), P::u8(1, 2), P::u16(2, 300), P::u8(3, 1)}).size(), 19);
    // The fields go as an array in parameter 4, in the order in which they were put in the cache.
    adicionarCaso("macro com dois campos",
                  linhaCom(C([](tcpClient* c, QObject* s) { c->insMacroRb72(s, 1); }), 132,
                           P::bloco({P::u32(0, 1), P::latin1(1, QStringLiteral("Inicial")),
                                     P::latin1(2, QStringLiteral("Conte\u00fado")), P::latin1(3, QStringLiteral("[A]")),
                                     P::bytes(4, campos)}),
                           u(1)),
                  comInicial);
    // A macro with no fields has four parameters: the array is left out altogether, not sent
    // empty.
    adicionarCaso("macro sem campos",
                  linhaCom(C([](tcpClient* c, QObject* s) { c->insMacroRb72(s, 2); }), 132,
                           P::bloco({P::u32(0, 2), P::latin1(1, QStringLiteral("Vazia")), P::latin1(2, QString()),
                                     P::latin1(3, QStringLiteral("M"))}),
                           u(2)),
                  comInicial);
    // Same frame as with no cache at all: id 0 and three empty texts. The kept value is still the
    // id asked for, 99.
    adicionarCaso("macro desconhecida",
                  linhaCom(C([](tcpClient* c, QObject* s) { c->insMacroRb72(s, 99); }), 132,
                           P::bloco({P::u32(0, 0), P::latin1(1, QString()), P::latin1(2, QString()),
                                     P::latin1(3, QString())}),
                           u(99)),
                  comInicial);
    const QByteArray raiz10 = registroMenu(1, QStringLiteral("Principal"), 255, 1, 0, 1, 0, 0);
    const QByteArray um10 = registroMenu(2, QStringLiteral("Um"), 1, 3, 11, 0, 2, 1);
    const QByteArray segunda10 = registroMenu(3, QStringLiteral("Principal"), 255, 3, 0, 1, 0, 0);
    // Just the first entry decides. It is a root, so the three entries go out unchanged, including
    // the second root at the end, which is neither removed nor moved.
    adicionarCaso("layout com a raiz primeiro fica como esta",
                  linhaCom(C([](tcpClient* c, QObject* s) { c->insLayoutRb72(s, 10); }), 136,
                           blocoLayout(10, {raiz10, um10, segunda10}), u(10)),
                  comInicial);
    const QByteArray um11 = registroMenu(1, QStringLiteral("Um"), 1, 2, 11, 0, 2, 1);
    const QByteArray dois11 = registroMenu(2, QStringLiteral("Dois"), 2, 0, 12, 2, 0, 0);
    // The cached root is left out of its third place and a new one with standard values goes in
    // front, so the number of entries stays at three. Its macro is 1, the initial macro of the
    // cache.
    adicionarCaso("layout com a raiz em terceiro, com macro inicial",
                  linhaCom(C([](tcpClient* c, QObject* s) { c->insLayoutRb72(s, 11); }), 136,
                           blocoLayout(11, {registroRaiz(1), um11, dois11}), u(11)),
                  comInicial);
    // Same layout, but no macro is marked as initial: the new root has macro 0 and next macro 0.
    adicionarCaso("layout com a raiz em terceiro, sem macro inicial",
                  linhaCom(C([](tcpClient* c, QObject* s) { c->insLayoutRb72(s, 11); }), 136,
                           blocoLayout(11, {registroRaiz(0), um11, dois11}), u(11)),
                  semInicial);
    // An entry is a root when it has the exact name and position 255 together. One entry has
    // position 254 and the other a small first letter, so both stay as ordinary entries behind the
    // new root.
    adicionarCaso("layout sem raiz",
                  linhaCom(C([](tcpClient* c, QObject* s) { c->insLayoutRb72(s, 12); }), 136,
                           blocoLayout(12, {registroRaiz(1), registroMenu(2, QStringLiteral("Principal"), 254, 0, 0, 0, 0, 0),
                                            registroMenu(3, QStringLiteral("principal"), 255, 0, 0, 0, 0, 0)}),
                           u(12)),
                  comInicial);
    // The layout exists but is empty, so its id and name are sent with an array of one entry, the
    // root.
    adicionarCaso("layout sem entradas",
                  linhaCom(C([](tcpClient* c, QObject* s) { c->insLayoutRb72(s, 13); }), 136,
                           blocoLayout(13, {registroRaiz(1)}), u(13)),
                  comInicial);
    // Id and name are blank as the layout isn't found, yet the root has macro 1: the initial macro
    // is looked up among the macros and does not depend on the layout.
    adicionarCaso("layout desconhecido",
                  linhaCom(C([](tcpClient* c, QObject* s) { c->insLayoutRb72(s, 99); }), 136,
                           P::bloco({P::u32(0, 0), P::latin1(1, QString()), P::bytes(2, P::array({registroRaiz(1)}))}),
                           u(99)),
                  comInicial);

    // --- arrows ---
    {
        // Four arrows in one request cover the conversion of the side: "E" and "Ent" give 0, "S"
        // and an empty type give 1. Number 256 is cut to one byte and becomes 0.
        areaSeta e = setaExemplo(), s = setaExemplo(), vazio = setaExemplo(), entrada = setaExemplo();
        s.tipo = QStringLiteral("S");
        s.numero = 256;
        vazio.tipo.clear();
        vazio.numero = 3;
        entrada.tipo = QStringLiteral("Ent");
        // Values carried back as the reply gave them.
        entrada.valor = -5;
        // A flag above 1 has to be sent as it is, not reduced to 0 or 1. The doubles that follow
        // include a very large value and a negative zero, which a bytewise comparison tells apart
        // from 0.0.
        entrada.flag = 200;
        entrada.valor1 = -1e300;
        entrada.valor2 = 0.1;
        entrada.valor3 = -0.0;
        entrada.valor4 = 123456.789;
        const QList<areaSeta> setas{e, s, vazio, entrada};
        adicionarCaso("setas: lados E, S e vazio, numero 256, campos devolvidos",
                      linhaCom(C([setas](tcpClient* c, QObject* o) {
                                   QList<areaSeta> l = setas;
                                   c->inserirAtualizarSeta(o, 25, 2, l);
                               }),
                               453,
                               P::bloco({P::u32(0, 25), P::u32(1, 2), P::u32(2, 4),
                                         P::bytes(3, P::array({registroSeta(e, 0, 2), registroSeta(s, 1, 0),
                                                               registroSeta(vazio, 1, 3),
                                                               registroSeta(entrada, 0, 2)}))})));
        // 1 byte for the count, 14 x 3 for ids and lengths, 6 x 4 for the integers, 3 single bytes
        // and 5 x 8 for the doubles: 1 + 42 + 24 + 3 + 40 = 110.
        QCOMPARE(registroSeta(e, 0, 2).size(), 110);
    }
    adicionarCaso("setas: lista vazia",
                  linhaCom(C([](tcpClient* c, QObject* o) {
                               // A named list is needed even when it is empty, because of the
                               // non-const reference. The frame has the count 0 and an array with
                               // no records, so parameter 3 is still present.
                               QList<areaSeta> l;
                               c->inserirAtualizarSeta(o, 25, 2, l);
                           }),
                           453, P::bloco({P::u32(0, 25), P::u32(1, 2), P::u32(2, 0), P::bytes(3, P::array({}))})));
    adicionarCaso("area com descricao sem vertices: regra depois do array",
                  linhaCom(C([](tcpClient* c, QObject* s) {
                               // With no vertices the array is sent empty and the flag keeps its
                               // id 4, so the receiver finds it at the same id in both cases.
                               c->inserirAtualizarAreaComDescricao(s, 23, QString(), QString(), {}, false);
                           }),
                           416,
                           P::bloco({P::u32(0, 23), P::latin1(1, QString()), P::latin1(2, QString()),
                                     P::bytes(3, P::array({})), P::u8(4, 0)})));

    // --- keypad layouts ---
    const QStringList avl65 = textos("macro ", 65);
    // The 65th text is dropped without a refusal, and the array header says 64. A caller with more
    // texts gets no sign of it from the request.
    adicionarCaso("AVL com 65 textos envia os 64 primeiros",
                  linhaCom(C([avl65](tcpClient* c, QObject* s) { c->insLayoutAvl(s, 76, QStringLiteral("AVL"), avl65); }),
                           115,
                           P::bloco({P::u32(0, 76), P::latin1(1, QStringLiteral("AVL")),
                                     P::bytes(2, arrayTextos(avl65.mid(0, 64)))})));
    // The header is written out in hex here, which pins the form of an empty array: one parameter,
    // id 0, 2 bytes long, with the value 0.
    adicionarCaso("AVL sem textos",
                  linhaCom(C([](tcpClient* c, QObject* s) { c->insLayoutAvl(s, 76, QString(), {}); }), 115,
                           P::bloco({P::u32(0, 76), P::latin1(1, QString()), P::bytes(2, P::deHex("01 00 02 00 00 00"))})));
    // One blank text is not the same as no text: the count is 1 and the record is 01 00 00 00, an
    // empty parameter 0.
    adicionarCaso("AVL com um texto em branco: registro de 4 bytes",
                  linhaCom(C([](tcpClient* c, QObject* s) { c->insLayoutAvl(s, 76, QString(), {QString()}); }), 115,
                           P::bloco({P::u32(0, 76), P::latin1(1, QString()),
                                     P::bytes(2, P::deHex("01 00 02 00 01 00 | 01 00 00 00"))})));
    {
        // These lists have the full number of elements, each a null string. The expected block is
        // built from lists with no elements, so the case also shows that blank and missing texts
        // give the same bytes.
        const QStringList branco15 = QVector<QString>(15).toList(), branco5 = QVector<QString>(5).toList();
        adicionarCaso("RB64 com os 35 textos em branco",
                      linhaCom(C([=](tcpClient* c, QObject* s) {
                                   c->atualizarLayoutTeclado(s, 61, QString(), branco15, branco15, branco5);
                               }),
                               52, blocoRb64(61, QString(), {}, {}, {}), QVariantList{u(61)}));
        // The short list fills ids 2 to 4 and leaves 5 to 16 empty. Of the 20 texts of the long
        // one the first five are sent, as ids 32 to 36, and the rest are dropped.
        const QStringList curta = textos("c", 3), longa = textos("l", 20);
        adicionarCaso("RB64 com listas curtas e longas",
                      linhaCom(C([=](tcpClient* c, QObject* s) {
                                   c->atualizarLayoutTeclado(s, 61, QStringLiteral("T"), curta, {}, longa);
                               }),
                               52, blocoRb64(61, QStringLiteral("T"), curta, {}, longa.mid(0, 5)), QVariantList{u(61)}));
        // 1 byte for the count, 37 x 3 for the ids and lengths and 4 for the layout id: 1 + 111 +
        // 4 = 116. The texts add nothing as they are empty.
        QCOMPARE(blocoRb64(61, QString(), {}, {}, {}).size(), 116);
    }

    // --- other lists ---
    adicionarCaso("perfil de IP sem enderecos",
                  linhaCom(C([](tcpClient* c, QObject* s) { c->insertUpdatePerfilRestracaoIP(s, 97, QStringLiteral("P"), {}); }),
                           374, P::bloco({P::u32(0, 97), P::latin1(1, QStringLiteral("P")), P::bytes(2, P::array({}))}),
                           QVariantList{u(97), QStringLiteral("P")}));
    // The kept list shrinks to the group id when there are no areas.
    adicionarCaso("grupo de areas ZPT sem areas",
                  linhaCom(C([](tcpClient* c, QObject* s) { c->inserirGrupoAreasZpt(s, 14, QStringLiteral("G"), {}); }),
                           194, P::bloco({P::u32(0, 14), P::latin1(1, QStringLiteral("G")), P::bytes(2, P::array({}))}),
                           QVariantList{u(14)}));
    // An empty list is a valid request and is sent with an empty array, with just the group id
    // kept.
    adicionarCaso("grupo de veiculos sem veiculos",
                  linhaCom(C([](tcpClient* c, QObject* s) { c->associarVeiculosGruposVeiculos(s, 105, {}); }), 390,
                           P::bloco({P::u32(0, 105), P::bytes(1, P::array({}))}), QVariantList{u(105)}));
    // The four sizes are sent even when all are 0, so the array keeps id 5.
    adicionarCaso("pontos e areas de um grupo: quatro listas vazias",
                  linhaCom(C([](tcpClient* c, QObject* s) { c->associarPontoAreaGrupoRotograma(s, 134, {}, {}, {}, {}); }),
                           415,
                           P::bloco({P::u32(0, 134), P::u32(1, 0), P::u32(2, 0), P::u32(3, 0), P::u32(4, 0),
                                     P::bytes(5, P::array({}))}),
                           QVariantList()));
    // A null list is accepted here and sent as an empty array. The requests with a null rule or
    // routine behave differently: they are refused, as recusas_data() shows.
    adicionarCaso("tabela de feriados excluida: sem lista",
                  linhaCom(C([](tcpClient* c, QObject* s) { c->insereAtualizaGrupoFeriado(s, 3, 123, QString(), nullptr); }),
                           349,
                           P::bloco({P::u8(0, 3), P::u32(1, 123), P::latin1(2, QString()), P::bytes(3, P::array({}))}),
                           QVariant(3)));
    {
        const QList<stFeriado> feriados{stFeriado{1, QStringLiteral("Natal"), QDate(2024, 12, 25)},
                                        stFeriado{2, QStringLiteral("Ano novo"), QDate(2025, 1, 1)}};
        // Two records in list order, each with its id, name and date. The second date is in the
        // next year, which shows that the day and month keep their leading zeros: "2025-01-01".
        adicionarCaso("tabela de feriados com dois feriados",
                      linhaCom(C([feriados](tcpClient* c, QObject* s) {
                                   QList<stFeriado> l = feriados;
                                   c->insereAtualizaGrupoFeriado(s, 2, 123, QStringLiteral("T"), &l);
                               }),
                               349,
                               P::bloco({P::u8(0, 2), P::u32(1, 123), P::latin1(2, QStringLiteral("T")),
                                         P::bytes(3, P::array({P::bloco({P::u32(0, 1), P::latin1(1, QStringLiteral("Natal")),
                                                                          P::latin1(2, QStringLiteral("2024-12-25"))}),
                                                               P::bloco({P::u32(0, 2),
                                                                         P::latin1(1, QStringLiteral("Ano novo")),
                                                                         P::latin1(2, QStringLiteral("2025-01-01"))})}))}),
                               QVariant(2)));
    }

    // --- raw data ---
    {
        const QByteArray arquivo(1000, 'z');
        // The vehicle array is empty, but the stated length of 1000 and the file itself are sent
        // in full. The kept value is an empty list.
        adicionarCaso("upload sem veiculos ainda envia o arquivo",
                      linhaCom(C([arquivo](tcpClient* c, QObject* s) { c->uploadSequenciaMacroRb72(s, {}, arquivo); }),
                               220, P::bloco({P::u32(0, 1000), P::bytes(1, P::array({}))}), QVariantList(), arquivo, 0));
    }
    // Returns a call with size and photo captured by copy, since the row is run long after this
    // function has ended. The other fields are blank or 0 apart from the name, the type and the
    // last mark.
    const auto motorista = [](uint32_t tamanho, const QByteArray& foto) {
        return C([tamanho, foto](tcpClient* c, QObject* s) {
            c->inserirAtualizarMotorista(s, 0, QStringLiteral("Ana"), 1, QString(), 0, QString(), QString(), QString(),
                                         QString(), QString(), 0, 0, 0, 0, 0, tamanho, foto, 0, 0, 1);
        });
    };
    // Builds the block that belongs to the call above, so the two have to be changed together. The
    // photo has to be given here as it is expected on the wire, already cut to its stated size.
    const auto blocoMotorista = [](quint32 tamanho, const QByteArray& foto) {
        QList<parametroTeste> p{P::u32(0, 0), P::latin1(1, QStringLiteral("Ana")), P::u8(2, 1)};
        p << P::latin1(3, QString()) << P::u8(4, 0);
        // The five texts from the key to the second phone number, ids 5 to 9, are all empty but
        // present.
        for (int id = 5; id <= 9; ++id)
            p << P::latin1(id, QString());
        p << P::u32(10, 0) << P::u32(11, 0) << P::u64(12, 0) << P::u32(13, 0) << P::u32(14, 0) << P::u32(15, tamanho)
          << P::bytes(16, foto) << P::u8(17, 0) << P::u32(18, 0) << P::u32(19, 1);
        return P::bloco(p);
    };
    // Without a photo the size is 0 and parameter 16 has length 0. The kept value is the driver id
    // 0, not an invalid variant.
    adicionarCaso("motorista sem foto", linhaCom(motorista(0, QByteArray()), 314, blocoMotorista(0, QByteArray()), u(0)));
    {
        // A size well above 255 that still fits in the 16-bit length of a parameter, with all byte
        // values in turn.
        QByteArray foto(20000, '\0');
        for (int i = 0; i < foto.size(); ++i)
            foto[i] = char(i);
        adicionarCaso("motorista com foto de 20000 bytes",
                      linhaCom(motorista(20000, foto), 314, blocoMotorista(20000, foto), u(0)));
    }

    // --- blocks ---
    adicionarCaso("rotina com o idioma automatico: o idioma efetivo",
                  linhaCom(C([](tcpClient* c, QObject* s) {
                               // This case runs with language setting 1. The block must not carry
                               // that number but the language worked out from it and the system's
                               // own, so the expected value is computed on the machine that runs
                               // the test.
                               stRotinaAgendada r = rotinaExemplo();
                               c->inserirAtualizaRotinaAgendada(s, 1, &r);
                           }),
                           366,
                           blocoRotina(1, rotinaExemplo(),
                                       RegiaoIdioma::idiomaEfetivo(1, QLocale::system().language())),
                           QVariant(1)),
                  [](cliConf&) { definirIdioma(1); });
    // The caller's code is the one difference from a slot without arguments; the block is the same
    // as theirs.
    adicionarCaso("getInfoSemParametro 394 igual a um pedido sem parametros",
                  linhaCom(C([](tcpClient* c, QObject* s) { c->getInfoSemParametro(s, 394); }), 394, VAZIO));
    adicionarCaso("regra inativa: a marca em 4 bytes no id 12",
                  linhaCom(C([](tcpClient* c, QObject* s) {
                               // An inactive rule still sends its flag, as four zero bytes, after
                               // the nine limits with ids 3 to 11. The action is 3 here to show
                               // that it comes from the argument and is not tied to the slot.
                               stTempoDirecaoRegra r = regraExemplo();
                               r.ativa = 0;
                               c->insereRegraTempoDirecao(s, 3, &r);
                           }),
                           418,
                           [] {
                               stTempoDirecaoRegra r = regraExemplo();
                               r.ativa = 0;
                               return blocoRegra(3, r, true);
                           }(),
                           QVariant(3)));
}

void tst_requisicoes_b::casos()
{
    QFETCH(caso, c);
    conformidadeRequisicoes s;
    // Has to come before the connection is opened, so the cache and the language are in place when
    // the request is built.
    if (c.preparar)
        c.preparar(s.conf());
    QVERIFY(s.abrir());
    // Gives an empty text when the request matched the row in all points, and otherwise a
    // description that becomes the message of the failure.
    const QString erro = s.verificar(c.linha);
    QVERIFY2(erro.isEmpty(), qPrintable(erro));
}

// The root entry travels with the request only: the cached layouts stay as they were.
void tst_requisicoes_b::layoutRb72NaoMudaCache()
{
    conformidadeRequisicoes c;
    cacheRb72(c.conf(), true);
    QVERIFY(c.abrir());
    // Taken after the connection is open, so changes made while opening it could not be mistaken
    // for an effect of the requests.
    const QString antes = retratoLayouts(c.conf());
    // Makes sure that the fixture is the interesting one: layout 11 has a root that is not in
    // first place. With a cache that failed to load, the comparison at the end would hold for two
    // empty texts.
    QVERIFY(antes.contains(QStringLiteral("11:3:Principal:255")));
    const QString log = testsupport::caminhoTemporario(QStringLiteral("rb72.log"));
    // The log is turned on after the connection has been opened, with the network level and the
    // file as its target, so the file holds mainly what the requests below write.
    SDebug::instancia().iniciaDebug(SDebug::REDE | SDebug::ARQUIVO, log);
    QObject solicitante;
    // Covers a root in first place, one further down, none, a layout without entries and an
    // unknown id, that is, each path that might add a root to the cache by mistake.
    for (quint32 l : {10u, 11u, 12u, 13u, 99u}) {
        c.conexao()->insLayoutRb72(&solicitante, l);
        // Waiting for each frame makes sure that the request was built and sent before the next
        // one, and before the cache is compared.
        QVERIFY(c.servidor().aguardarQuadro('C', 136));
    }
    c.conexao()->insMacroRb72(&solicitante, 1);
    QVERIFY(c.servidor().aguardarQuadro('C', 132));
    // Switches the log off before the file is read below, so nothing more is written to it in the
    // meantime.
    SDebug::instancia().iniciaDebug(0, QString());
    QCOMPARE(retratoLayouts(c.conf()), antes);
    QVERIFY(c.caixas().mensagens.isEmpty());

    // One log line per entry and per field sent.
    QFile f(log);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    // This is the entry "Um" of layout 11, recognisable by its macro 1 and next macro 2. The entry
    // of the same name in layout 10 has macro 2 and next macro 3.
    QVERIFY(texto.contains("lttmmttdoid=1 lttmnome=Um lttmpos=1 lttmmttdoidprox=2 atalho=11 tipo=0 prox_default=2 enviar=1 "));
    // The first field of macro 1, with the same four values that cacheRb72() stored: 7, 2, 300 and
    // 1.
    QVERIFY(texto.contains(" dttdtipo=7 dttdfuncao=2 dttdcoluna=300 dttdobrigatorio=1"));
}

// Requests that cannot go: no frame, no ticket, the requester told once after the slot has
// returned, and the connection sends the next request normally.
void tst_requisicoes_b::recusas_data()
{
    QTest::addColumn<linhaRequisicao::Chamada>("chamar");
    QTest::addColumn<quint16>("codigo");
    using C = linhaRequisicao::Chamada;

    // One byte more than the 65535 that the 16-bit length of a parameter can express.
    const QByteArray foto(65536, 'f');
    const auto motorista = [](uint32_t tamanho, const QByteArray& f) {
        return C([tamanho, f](tcpClient* c, QObject* s) {
            c->inserirAtualizarMotorista(s, 1, QStringLiteral("Ana"), 1, QString(), 0, QString(), QString(), QString(),
                                         QString(), QString(), 0, 0, 0, 0, 0, tamanho, f, 0, 0, 0);
        });
    };
    // The stated size of 100 would fit, but the photo itself is too long, and the request is
    // refused on that ground. Cutting first and checking afterwards would let it pass.
    QTest::newRow("foto de 65536 bytes") << motorista(100, foto) << quint16(314);
    QTest::newRow("foto de 65536 bytes, inteira") << motorista(65536, foto) << quint16(314);
    // The stated size is one more than the five bytes that exist, so the block would promise data
    // that isn't there.
    QTest::newRow("tamanho da foto alem da foto") << motorista(6, QByteArray(5, 'f')) << quint16(314);
    // Each text fits by itself, but not all together: a record takes 1 + 3 + 1100 = 1104 bytes,
    // and 64 of them 70656, more than the 65535 that the array parameter can hold. The number of
    // texts is the allowed 64, so the size is the reason for the refusal.
    const QStringList grandes = QVector<QString>(64, QString(1100, QLatin1Char('m'))).toList();
    QTest::newRow("layout AVL alem do quadro")
        << C([grandes](tcpClient* c, QObject* s) { c->insLayoutAvl(s, 1, QStringLiteral("AVL"), grandes); })
        << quint16(115);
    // Here a single text is too long by one character, as Latin-1 takes one byte for each.
    QTest::newRow("frase de 65536 caracteres")
        << C([](tcpClient* c, QObject* s) {
               c->atualizaFrases(s, 1, QStringLiteral("A"), QStringLiteral("T"), QString(65536, QLatin1Char('x')));
           })
        << quint16(447);
    // Two areas and one group: the second area has no partner, and nothing is sent rather than a
    // shortened list.
    QTest::newRow("listas de layout ZPT desiguais")
        << C([](tcpClient* c, QObject* s) { c->insLayoutGrupoAreasZpt(s, 1, QStringLiteral("L"), {1, 2}, {1}); })
        << quint16(231);
    // The three rule requests and the routine request each get a null pointer. The slot has to
    // notice it before it reads the struct, and then report it like any other refusal.
    QTest::newRow("regra nula ao inserir")
        << C([](tcpClient* c, QObject* s) { c->insereRegraTempoDirecao(s, 1, nullptr); }) << quint16(418);
    QTest::newRow("regra nula ao alterar")
        << C([](tcpClient* c, QObject* s) { c->alteraRegraTempoDirecao(s, 2, nullptr); }) << quint16(436);
    QTest::newRow("regra nula ao excluir")
        << C([](tcpClient* c, QObject* s) { c->excluirRegraTempoDirecao(s, 3, nullptr); }) << quint16(419);
    QTest::newRow("rotina nula") << C([](tcpClient* c, QObject* s) { c->inserirAtualizaRotinaAgendada(s, 1, nullptr); })
                                 << quint16(366);
}

void tst_requisicoes_b::recusas()
{
    QFETCH(linhaRequisicao::Chamada, chamar);
    QFETCH(quint16, codigo);
    conformidadeRequisicoes c;
    QVERIFY(c.abrir());
    // Set up before the call, so a report that came too early, from within the slot, would be
    // recorded as well.
    QSignalSpy naoEnviado(&c.cmd(), &comandos::comandoNaoEnviado);
    // Both numbers are taken after the connection has been opened, as opening it may already use
    // tickets and send frames. What counts below is the difference.
    const int tickets = c.conf().quantidadeComandos();
    const int quadros = c.servidor().recebidos().size();
    QObject solicitante;

    chamar(c.conexao(), &solicitante);
    QCOMPARE(naoEnviado.count(), 0); // told only after the slot has returned
    // A ticket without a frame would wait for a reply that can't come, so a refused request must
    // not take one.
    QCOMPARE(c.conf().quantidadeComandos(), tickets);
    // The report arrives through the event loop, so the test has to wait for it here instead of
    // reading the count at once.
    ESPERAR_IGUAL(naoEnviado.count(), 1);
    // The three arguments are the requester, the code of the request and a reason. The wording of
    // the reason is free, but it can't be empty.
    QCOMPARE(naoEnviado.at(0).at(0).value<QObject*>(), &solicitante);
    QCOMPARE(naoEnviado.at(0).at(1).value<uint16_t>(), codigo);
    QVERIFY(!naoEnviado.at(0).at(2).toString().isEmpty());
    QVERIFY(c.caixas().mensagens.isEmpty());

    // The next request goes out whole, under the next ticket, with nothing before it.
    linhaRequisicao proxima = linhaCom([](tcpClient* t, QObject* s) { t->getLayoutTeclado(s); }, 54, VAZIO);
    // verificar() checks frame and ticket of a normal request on the same connection. Remains of
    // the refused one, in the buffer or in the ticket sequence, would show up here.
    const QString erro = c.verificar(proxima);
    QVERIFY2(erro.isEmpty(), qPrintable(erro));
    // Exactly one frame more than before the refusal: the normal request and nothing else.
    QCOMPARE(c.servidor().recebidos().size(), quadros + 1);
    // No bytes are left over at the server that don't form a complete frame, as a partly written
    // request would leave behind.
    QVERIFY(c.servidor().pendente().isEmpty());
    // Still one report, so the refusal was not told a second time while the next request was
    // running.
    QCOMPARE(naoEnviado.count(), 1);
}

// With every log level on, no password of a login, of the password change, of the PRV8
// keypad or of a driver's keypad reaches the log.
void tst_requisicoes_b::senhasForaDoLog()
{
    const QString log = testsupport::caminhoTemporario(QStringLiteral("senhas.log"));
    // Turns on all the level bits except the one for the screen, so the secrets would end up in
    // the file if some level wrote them. This happens before the connection is opened, so its own
    // lines are in the file too.
    SDebug::instancia().iniciaDebug(0xFF & ~SDebug::TELA, log);
    conformidadeRequisicoes c;
    QVERIFY(c.abrir());
    QObject s;
    tcpClient* t = c.conexao();
    // Each secret is a text of its own that appears nowhere else in the calls, so a hit in the log
    // points to the request it came from.
    t->inserirLogin(&s, QStringLiteral("op"), QStringLiteral("Ana"), QStringLiteral("a@x"),
                    QStringLiteral("SenhaLogin59"), 1, 2, 3);
    t->alterarSenha(&s, QStringLiteral("SenhaAtual60"), QStringLiteral("SenhaNova60"));
    t->atualizarLogin(&s, 5, QStringLiteral("Ana"), QStringLiteral("a@x"), QStringLiteral("SenhaLogin66"), 1, 2, 3);
    t->decodificaSenhaPRV8(&s, 7, QStringLiteral("QWERT-97531-ZXCVB"));
    t->inserirAtualizarMotorista(&s, 1, QStringLiteral("Ana"), 1, QString(), 0, QString(), QString(), QString(),
                                 QString(), QString(), 0, 0, 0, 11223344, 86420, 0, QByteArray(), 0, 0, 0);
    t->exibirSenhaMotorista(&s, 1);
    // Six requests are sent here, and three frames are counted for what came before them. Waiting
    // for all nine makes sure that the log lines of the sending side have been written.
    QVERIFY(c.servidor().aguardarQuantidade(3 + 6));
    SDebug::instancia().iniciaDebug(0, QString());

    QFile f(log);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    // Proves that the log was working and that these slots do write to it. Without such a check an
    // empty file would pass the search for passwords.
    QVERIFY(texto.contains("> inserirLogin()"));
    QVERIFY(texto.contains("> alterarSenha()"));
    // The driver's keypad password is a number in the call, so it is looked for in its decimal
    // form.
    for (const QByteArray& segredo : {QByteArray("SenhaLogin59"), QByteArray("SenhaAtual60"), QByteArray("SenhaNova60"),
                                      QByteArray("SenhaLogin66"), QByteArray("QWERT-97531-ZXCVB"), QByteArray("86420")}) {
        QVERIFY2(!texto.contains(segredo), segredo.constData());
        // The log may show a frame as hex, where the plain text would not be found, so the hex
        // form of each secret is searched for as well.
        QVERIFY2(!texto.contains(P::hex(segredo)), segredo.constData());
    }
    // The passwords the reply side needs stay with their tickets; the password change keeps none.
    QCOMPARE(c.conf().getComando(3).parametros.toList().at(3).toString(), QStringLiteral("SenhaLogin59"));
    // The password change was the second request, hence ticket 4, one after the insertion of the
    // user with ticket 3. An invalid variant means that nothing at all was kept.
    QVERIFY(!c.conf().getComando(4).parametros.isValid());
}

// Supplies main() with an application object, which the sockets and the deferred signals need for
// their event loop. The .moc file has to be included because the class with Q_OBJECT is declared
// in a source file and not in a header.
QTEST_MAIN(tst_requisicoes_b)
#include "tst_requisicoes_b.moc"
