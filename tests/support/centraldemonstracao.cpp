#include "centraldemonstracao.h"

#include "acoesembarcadasteste.h"
#include "amostrasteste.h"
#include "cachealertas.h"
#include "centralteste.h"
#include "comandos.h"
#include "estruturas.h"
#include "imagensteste.h"
#include "layoutspontosteste.h"
#include "layoutstecladoteste.h"
#include "macrosrb72teste.h"
#include "objetosmapateste.h"
#include "qltrteste.h"
#include "servidorteste.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTcpSocket>
#include <QTimeZone>

#include <algorithm>
#include <iterator>

namespace {

using P = protocoloTeste;

// The one command the central refuses: the odometer adjustment.
constexpr quint16 kCodigoRecusado = 157;
// The list of the RB72 macros, which travels in a layout of its own: one array per macro,
// counted in four bytes.
constexpr quint16 kListaMacrosRb72 = 363;
// The lists answered by the block of their one record, not by an array (the names of the
// fifteen point groups and of the fifteen ZPT area groups, one text; the command-expiry times; the
// user's language and zone): a save replaces the record.
constexpr quint16 kListasDeUmRegistro[] = {182, 226, 125, 422};

bool deUmRegistro(quint16 lista)
{
    return std::find(std::begin(kListasDeUmRegistro), std::end(kListasDeUmRegistro), lista)
           != std::end(kListasDeUmRegistro);
}
// A list answered by the parent its request names (its value 0): the records saved for a parent
// hold it in the field 'pai', and a parent none were saved for keeps the sample's records; the
// list 'outros' (if any) holds the records of both lists that the parent's list lacks (the
// vehicles of a vehicle group and those it may still take, the vehicle groups a login sees and the
// others; the vehicles a login sees; the points of a point group, the areas of a ZPT area group,
// the placements of a point-group layout and of a ZPT area-group layout; the points of a route; the
// keys of an RB72 macro layout).
struct listaPorPai
{
    quint16 lista, outros;
    int pai;
};
constexpr listaPorPai kListasPorPai[] = {{391, 389, 3}, {402, 401, 2}, {68, 0, 1},  {47, 0, 4},
                                         {195, 0, 3},   {186, 0, 3},   {229, 0, 3}, {222, 0, 5},
                                         {27, 0, 5},    {139, 0, 8}};

const listaPorPai* porPai(quint16 lista)
{
    for (const listaPorPai& l : kListasPorPai)
        if (lista && (l.lista == lista || l.outros == lista))
            return &l;
    return nullptr;
}
// A list answered for the value its request names first (a driver's absences and time-clock
// adjustment macros, the addresses of an IP-restriction profile, the driver groups of a
// driving-time rule): the records of the kept list 'base' whose field 'campo' holds that value,
// without that field; -1 asks for all of them. A list of marks ('marcas': the logins and the
// IP-restriction profile each is bound to) answers all its records, the field kept where it holds
// that value and 0 elsewhere; a request that replaces a parent's children there moves the marks.
struct listaFiltrada
{
    quint16 lista, base;
    int campo;
    bool marcas = false;
};
constexpr listaFiltrada kListasFiltradas[] = {
    {435, 435, 4}, {428, 428, 7}, {373, 373, 2}, {443, 443, 2}, {444, 443, 2}, {371, 371, 3, true}};

const listaFiltrada* filtrada(quint16 lista)
{
    for (const listaFiltrada& l : kListasFiltradas)
        if (lista && l.lista == lista)
            return &l;
    return nullptr;
}
// The drivers boarded on a vehicle: after a status record, one record per driver.
constexpr quint16 kListaMotoristasEmbarcados = 222;
// The raw payload after a request's block, kept as a request value of this id.
constexpr int kValorPayload = 255;
// A child's place in the array or payload that carries it, from 1, as a value of this id.
constexpr int kPosicaoFilho = 254;
// A report asked over the temporary connection.
constexpr quint16 kCodigoRelatorio = 124;
// The fleet raises an occurrence now and then: a command's answer stays in sight meanwhile.
constexpr quint32 kSegundosOcorrencia = 90;

// --- saves and deletions --------------------------------------------------------------------
// Every save or deletion a window sends is answered as the central answers it and changes the
// list it belongs to, so that the list asked again shows the change. One row per request:
// the list it changes, where the record's id travels and which request values become which
// fields of the record (a new record takes the other fields of the list's first one).

// A value of the request kept as a field of the record: copied as it came, or read as Latin-1
// and kept as UTF-8 ('u'), or a date yyyy-MM-dd kept as dd/MM/yyyy ('d'), or a date-time
// yyyy-MM-dd hh:mm:ss kept as its date yyyy-MM-dd ('a'), or a number kept in 16 bits ('s') or in one
// byte ('b'), or the
// name an MCX file gives ('m'; a file of the older kind names none). A value that is the id of a
// record of another list ('nomeDe') is kept as that record's name, its field 1.
struct campoGravado
{
    int pedido;
    int registro;
    char conversao = 0;
    quint16 nomeDe = 0;
};
using camposGravados = QList<campoGravado>;

// A field of the fixed-size records of a request's raw payload, in their order: its width in
// bytes and the id of the field it stands for in an array's record (a text ends at its first
// zero byte).
struct campoPayload
{
    int largura;
    int id;
    bool texto = false;
};

// The request values pedido..ate kept from the record's field 'registro' on.
camposGravados faixa(int pedido, int ate, int registro)
{
    camposGravados r;
    for (int i = pedido; i <= ate; ++i)
        r << campoGravado{i, registro + i - pedido};
    return r;
}

// What the central answers a save: the record's id, the id and the flag that announces a new
// driver, an empty block, the header alone, the record as the list now keeps it, or the result
// code 0 (done).
enum class respostaGravacao { ID, ID_ANUNCIADO, VAZIO, NADA, REGISTRO, FEITO };

struct gravacao
{
    quint16 codigo = 0;
    quint16 lista = 0;   // the list whose record it saves or deletes (0: only the children below)
    bool exclusao = false;
    int id = -1;         // the request's value with the record's id (-1: always a new record)
    respostaGravacao resposta = respostaGravacao::VAZIO;
    camposGravados campos;
    int acao = -1;       // a request value that, when 3, makes the request a deletion
    // An array of the request that replaces the record's children in another list (the
    // vehicles of an alert, the holidays of a table): the child's field holding the parent,
    // and the fields of each array record kept (a child whose id field 0 is 0 takes a new id).
    int filhos = -1;
    quint16 listaFilhos = 0;
    int pai = 0;
    camposGravados camposFilhos;
    // The list whose record with a child's id gives the child its other fields (a point's or an
    // area's name): the field of that record first, the child's second.
    quint16 fonteFilhos = 0;
    camposGravados camposFonte;
    // The detail request of one record, answered from then on with these saved values.
    quint16 detalhe = 0;
    camposGravados camposDetalhe;
    // The record's field that holds its id (the first one but in a few lists).
    int chave = 0;
    // The request value with the size of the raw payload that follows its block (-1: none), and
    // the layout of the records it carries when they are the children (kFilhosDoPayload).
    int payload = -1;
    QList<campoPayload> registroPayload;
    // A request value added to the ids of the record's fields (which of a vehicle's texts it
    // replaces; -1: none).
    int tipoCampo = -1;
    // The event that announces the changed record to the client (0: none).
    quint16 evento = 0;
    // The children outlive the parent's deletion, the parent field cleared (drivers of a deleted
    // group, groups of a deleted rule); other requests leave them.
    bool soltarFilhos = false;
    // The fields a new record starts with 0 instead of the first record's (nothing linked).
    QList<int> zerados;
};

gravacao salvar(quint16 codigo, quint16 lista, int id, respostaGravacao resposta, const camposGravados& campos)
{
    gravacao g;
    g.codigo = codigo;
    g.lista = lista;
    g.id = id;
    g.resposta = resposta;
    g.campos = campos;
    return g;
}

gravacao excluir(quint16 codigo, quint16 lista, int id)
{
    gravacao g = salvar(codigo, lista, id, respostaGravacao::VAZIO, {});
    g.exclusao = true;
    return g;
}

gravacao comFilhos(gravacao g, int filhos, quint16 lista, int pai, const camposGravados& campos,
                   quint16 fonte = 0, const camposGravados& camposFonte = {})
{
    g.filhos = filhos;
    g.listaFilhos = lista;
    g.pai = pai;
    g.camposFilhos = campos;
    g.fonteFilhos = fonte;
    g.camposFonte = camposFonte;
    return g;
}

gravacao comDetalhe(gravacao g, quint16 detalhe, const camposGravados& campos)
{
    g.detalhe = detalhe;
    g.camposDetalhe = campos;
    return g;
}

gravacao comChave(gravacao g, int chave)
{
    g.chave = chave;
    return g;
}

gravacao comAcao(gravacao g, int acao)
{
    g.acao = acao;
    return g;
}
// On the parent's deletion only, its children in this list lose the parent field.
gravacao soltando(quint16 codigo, int id, quint16 lista, int pai, int acao = -1)
{
    gravacao g = comAcao(comFilhos(salvar(codigo, 0, id, respostaGravacao::VAZIO, {}), -1, lista, pai, {}), acao);
    g.exclusao = acao < 0;
    g.soltarFilhos = true;
    return g;
}
// A request that makes a new record of a list answered by parent: the record starts with none.
gravacao semFilhos(gravacao g, quint16 lista, int pai)
{
    return comFilhos(g, -1, lista, pai, {});
}
gravacao comPayload(gravacao g, int tamanho, const QList<campoPayload>& registro = {})
{
    g.payload = tamanho;
    g.registroPayload = registro;
    return g;
}

// The children whose records travel as the request's raw payload, not in an array.
constexpr int kFilhosDoPayload = -2;

// The alert lists of the device lines: one table of alerts, so one space of ids.
constexpr quint16 kListasAlertas[] = {21, 151, 279, 285, 328, 334, 343};

// The lists whose records take their ids from the same space as this list's.
QList<quint16> mesmoEspaco(quint16 lista)
{
    if (std::find(std::begin(kListasAlertas), std::end(kListasAlertas), lista) != std::end(kListasAlertas))
        return QList<quint16>(std::begin(kListasAlertas), std::end(kListasAlertas));
    return {lista};
}

// The lists whose records name the login that saved them last, and that field: the general
// embedded actions, the QLTR, AVL and PRV8 layouts, the reference points and the alerts.
int campoAutor(quint16 lista)
{
    switch (lista) {
    case 88:
    case 99:
    case 117:
    case 353:
        return 2;
    case 41:
        return 10;
    default:
        return std::find(std::begin(kListasAlertas), std::end(kListasAlertas), lista) != std::end(kListasAlertas) ? 3 : -1;
    }
}

const QList<gravacao>& tabelaGravacoes()
{
    using R = respostaGravacao;
    static const QList<gravacao> t = [] {
        QList<gravacao> r;
        // The alert registers of every device line: insert, delete, update and the vehicles
        // of an alert, and the two lists they change.
        const struct
        {
            quint16 inserir, excluir, atualizar, associar, lista, associacoes;
        } linhas[] = {{17, 18, 19, 20, 21, 22},       {147, 148, 149, 150, 151, 152}, {275, 276, 277, 278, 279, 280},
                      {281, 282, 283, 284, 285, 286}, {324, 325, 326, 327, 328, 329}, {330, 331, 332, 333, 334, 335},
                      {339, 340, 341, 342, 343, 344}};
        for (const auto& l : linhas) {
            r << salvar(l.inserir, l.lista, -1, R::ID, {{0, 1}, {1, 2}})
              << salvar(l.atualizar, l.lista, 0, R::VAZIO, {{1, 1}, {2, 2}})
              << semFilhos(excluir(l.excluir, l.lista, 0), l.associacoes, 0)
              << comFilhos(salvar(l.associar, 0, 0, R::VAZIO, {}), 1, l.associacoes, 0, {{0, 1}});
            // The alerts share one table: the plain line's delete takes the alert of that id
            // wherever it is (the later lines delete through it).
            if (l.excluir != linhas[0].excluir)
                r << semFilhos(excluir(linhas[0].excluir, l.lista, 0), l.associacoes, 0);
        }
        // Drivers (the detail keeps what the editor sent), driver groups, logins, vehicle groups.
        r << comDetalhe(salvar(314, 316, 0, R::ID_ANUNCIADO, {{1, 1}}), 315,
                        {{1, 0}, {3, 2}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 8}, {10, 9}, {11, 10}, {12, 11},
                         {13, 12}, {14, 13}, {17, 15}, {18, 16}})
          << excluir(205, 316, 0);
        // A new driver is in no driver group yet; a deleted one leaves its group.
        {
            gravacao g = salvar(314, 440, 0, R::ID_ANUNCIADO, {});
            g.zerados = {1};
            r << g << excluir(205, 440, 0);
        }
        // A driver group is also one of the groups a rule may take (bound to none when new); its
        // deletion leaves its drivers in no group.
        {
            gravacao g = salvar(437, 443, 1, R::VAZIO, {{2, 1}});
            g.zerados = {2};
            r << salvar(437, 207, 1, R::VAZIO, {{2, 1}, {0, 2}}) << g << excluir(438, 207, 1)
              << excluir(438, 443, 1) << soltando(438, 1, 440, 1);
        }
        // A login's and a vehicle group's vehicles and groups go with them, and a new one has none.
        r << semFilhos(salvar(59, 62, -1, R::ID, faixa(0, 6, 1)), 68, 1) << semFilhos(salvar(59, 0, -1, R::ID, {}), 402, 2)
          << salvar(66, 62, 0, R::VAZIO, faixa(1, 6, 2)) << semFilhos(excluir(61, 62, 0), 68, 1)
          << semFilhos(excluir(61, 0, 0), 402, 2) << comFilhos(salvar(403, 0, 0, R::FEITO, {}), 1, 402, 2, {{0, 0}})
          << comFilhos(salvar(67, 0, 0, R::VAZIO, {}), 1, 68, 1, {{0, 0}});
        r << semFilhos(salvar(387, 388, -1, R::VAZIO, {{0, 1, 'u'}}), 391, 3) << salvar(400, 388, 1, R::VAZIO, {{0, 1, 'u'}})
          << semFilhos(excluir(392, 388, 0), 391, 3) << comFilhos(salvar(390, 0, 0, R::FEITO, {}), 1, 391, 3, {{0, 0}});
        // Driving time: holiday tables with their holidays, justifications, monthly jobs, rules
        // (in both lists of rules).
        {
            gravacao g = comFilhos(salvar(349, 347, 1, R::NADA, {{2, 1}}), 3, 348, 2, {{0, 0}, {1, 1}, {2, 3, 'd'}});
            g.acao = 0;
            r << g;
        }
        r << salvar(426, 425, 0, R::VAZIO, {{1, 1}}) << excluir(427, 425, 0);
        {
            gravacao g = salvar(366, 367, 1, R::NADA, faixa(2, 23, 1));
            g.acao = 0;
            r << g;
        }
        // A rule's deletion (419, or 418 with action 3) binds its driver groups to the default rule.
        // 418 carries the active flag (its value 12, in 32 bits): an activation (action 2, one
        // request per rule, the default rule's id 0 too) sets each rule's flag where it is.
        for (quint16 lista : {420, 442})
            r << comAcao(salvar(418, lista, 1, R::NADA, faixa(2, 11, 1) << campoGravado{12, 11, 'b'}), 0)
              << salvar(436, lista, 1, R::NADA, faixa(2, 11, 1)) << excluir(419, lista, 1);
        r << soltando(418, 1, 443, 2, 0) << soltando(419, 1, 443, 2);
        // Embedded actions (their detail is the request's values), command groups, KRX600
        // embedded actions and their layouts.
        r << comDetalhe(salvar(86, 88, 0, R::ID, {{1, 1}}), 89, faixa(1, 13, 0)) << excluir(87, 88, 0);
        r << salvar(127, 129, 0, R::ID, {{1, 1}, {2, 2}}) << excluir(128, 129, 0);
        // A ZPT embedded action's detail keeps what its editor sent: name, time and both item texts.
        r << comDetalhe(salvar(166, 168, 0, R::ID, {{1, 1}}), 169, faixa(1, 5, 1))
          << comDetalhe(excluir(167, 168, 0), 169, {});
        r << comDetalhe(salvar(173, 175, 0, R::VAZIO, {{1, 1}}), 177, {{2, 0}})
          << comDetalhe(excluir(174, 175, 0), 177, {});
        // Keypad layouts of the QLTR, AVL, RB64, PRV8 and RB72 terminals.
        // A QLTR layout's buttons (its configuration text) and an AVL layout's macros are kept as
        // their registers sent them.
        r << comDetalhe(salvar(97, 99, 0, R::ID, {{1, 1}}), 100, {{2, 0}}) << comDetalhe(excluir(98, 99, 0), 100, {});
        r << comDetalhe(salvar(115, 117, 0, R::ID, {{1, 1}}), 118, {{2, 2}})
          << comDetalhe(excluir(116, 117, 0), 118, {});
        r << comDetalhe(salvar(52, 54, 0, R::ID, {{1, 1}}), 55, faixa(1, 36, 0)) << comDetalhe(excluir(53, 54, 0), 55, {});
        // A PRV8 layout's texts are kept as its register sent them.
        r << comDetalhe(salvar(352, 353, 0, R::ID, {{1, 1}}), 354, {{2, 0}}) << comDetalhe(excluir(355, 353, 0), 354, {});
        // An RB72 macro layout: its name, and its keys (the array of value 2) by layout.
        r << comFilhos(salvar(136, 138, 0, R::ID, {{1, 1}}), 2, 139, 8, faixa(0, 7, 0))
          << comFilhos(excluir(137, 138, 0), -1, 139, 8, {});
        // RB72 macros: name, form and macro text.
        r << salvar(132, kListaMacrosRb72, 0, R::ID, faixa(1, 3, 1)) << excluir(133, kListaMacrosRb72, 0);
        // Reference points.
        r << salvar(38, 41, -1, R::ID, faixa(0, 7, 2)) << salvar(39, 41, 0, R::VAZIO, faixa(1, 8, 2))
          << excluir(40, 41, 0);
        // Driver absences, time-clock adjustment macros, a driver's group, the driver groups of a
        // rule, IP-restriction profiles with their addresses and logins.
        r << comAcao(salvar(434, 435, 0, R::VAZIO, {{1, 4}, {2, 1, 0, 433}, {3, 2, 'a'}, {4, 3, 'a'}}), 5);
        r << comChave(salvar(429, 428, 1, R::VAZIO, {{0, 0}, {2, 4}, {3, 7}, {5, 3}, {6, 6}}), 1)
          << comChave(excluir(430, 428, 1), 1);
        r << salvar(441, 440, 0, R::REGISTRO, {{2, 1}});
        r << salvar(445, 443, 1, R::NADA, {{0, 2}, {1, 1, 0, 207}});
        r << comFilhos(salvar(374, 372, 0, R::VAZIO, {{1, 1}}), 2, 373, 2, {{0, 1}})
          << comFilhos(excluir(376, 372, 0), -1, 373, 2, {}) << comFilhos(excluir(376, 0, 0), -1, 371, 3, {})
          << comFilhos(salvar(375, 0, 0, R::VAZIO, {}), 1, 371, 3, {{0, 0}});
        // Point groups (their points' ids follow the block) and ZPT area groups with their points and
        // areas, the names of the fifteen groups of both, and the layouts that place points and areas
        // in those groups: points and areas named as the reference points (41) and the ZPT areas (190)
        // name them.
        {
            const auto grupoPontos = [](quint16 codigo, const camposGravados& campos, int tamanho) {
                return comPayload(comFilhos(salvar(codigo, 46, 0, R::ID, campos), kFilhosDoPayload, 47, 4, {{0, 0}}, 41,
                                            {{2, 1}, {3, 2}, {8, 3}}),
                                  tamanho, {{4, 0}});
            };
            r << grupoPontos(44, {{1, 1}}, 2) << grupoPontos(111, {{1, 1}, {2, 4}}, 3)
              << comFilhos(excluir(45, 46, 0), -1, 47, 4, {});
        }
        r << comFilhos(salvar(194, 193, 0, R::ID, {{1, 1}}), 2, 195, 3, {{0, 0}}, 190, {{1, 1}, {2, 2}})
          << comFilhos(excluir(196, 193, 0), -1, 195, 3, {});
        r << salvar(183, 182, -1, R::VAZIO, {{0, 0}}) << salvar(227, 226, -1, R::VAZIO, {{0, 0}});
        const struct
        {
            quint16 salvar, excluir, lista, detalhe, fonte;
            int nome;
        } layouts[] = {{185, 189, 184, 186, 41, 2}, {231, 230, 228, 229, 190, 1}};
        for (const auto& l : layouts)
            r << comFilhos(salvar(l.salvar, l.lista, 0, R::VAZIO, {{1, 1}}), 2, l.detalhe, 3, {{0, 0}, {1, 2, 's'}},
                           l.fonte, {{l.nome, 1}})
              << comFilhos(excluir(l.excluir, l.lista, 0), -1, l.detalhe, 3, {});
        // Routes, vehicle texts, boarded drivers, macro sequences, macro types, expiry times, user settings.
        // Routes: name, radius and points, numbered in their order (27, by route). The points
        // travel as an array of records "text, value, latitude, longitude" (23, 110, 24) or as
        // 532-byte records after the block: text in 512 bytes, value, longitude, latitude (268, 267).
        {
            const auto rota = [](gravacao g, int filhos) {
                return comFilhos(g, filhos, 27, 5, {{kPosicaoFilho, 0, 's'}, {0, 1}, {1, 2}, {2, 3}, {3, 4}});
            };
            const QList<campoPayload> ponto{{512, 0, true}, {4, 1}, {8, 3}, {8, 2}};
            r << rota(salvar(23, 26, -1, R::ID, {{0, 1}, {1, 2}}), 2)
              << rota(salvar(110, 26, -1, R::ID, {{0, 1}, {1, 2}}), 3)
              << comPayload(rota(salvar(268, 26, -1, R::ID, {{0, 1}, {1, 2}}), kFilhosDoPayload), 3, ponto)
              << rota(salvar(24, 26, 0, R::VAZIO, {{1, 1}, {2, 2}}), 3)
              << comPayload(rota(salvar(267, 26, 0, R::VAZIO, {{1, 1}, {2, 2}}), kFilhosDoPayload), 3, ponto)
              << rota(excluir(25, 26, 0), -1);
        }
        // A vehicle's notes, descriptions, fleet and group: the text of its kind (value 1) in the
        // vehicle's record, announced by the vehicle's update event.
        {
            gravacao g = salvar(114, 5, 0, R::VAZIO, {{2, 29}});
            g.tipoCampo = 1;
            g.evento = 2;
            r << g;
        }
        // The drivers boarded on a vehicle: the whole list, or none.
        r << comFilhos(salvar(180, 0, 0, R::FEITO, {}), 1, kListaMotoristasEmbarcados, 5, {{0, 0}})
          << comFilhos(salvar(181, 0, 0, R::FEITO, {}), -1, kListaMotoristasEmbarcados, 5, {});
        // RB72 macro sequences: the name the uploaded file gives; the driving-time type of a macro.
        r << comPayload(salvar(220, 261, -1, R::VAZIO, {{kValorPayload, 1, 'm'}}), 0) << excluir(263, 261, 0)
          << salvar(364, kListaMacrosRb72, 0, R::VAZIO, {{1, 4}});
        // The command-expiry times and the user's language and zone.
        r << salvar(126, 125, -1, R::VAZIO, faixa(0, 2, 0)) << salvar(423, 422, -1, R::VAZIO, faixa(0, 1, 0));
        return r;
    }();
    return t;
}

// A request value as the field of a record keeps it.
parametroTeste convertido(const parametroTeste& valor, int id, char conversao)
{
    switch (conversao) {
    case 'u':
        return P::utf8(id, valor.latin1());
    case 'd': {
        const QDate d = QDate::fromString(valor.latin1(), QStringLiteral("yyyy-MM-dd"));
        return P::latin1(id, d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : valor.latin1());
    }
    case 'a':
        return P::latin1(id, valor.latin1().left(10));
    case 's':
        return P::u16(id, quint16(valor.numero()));
    case 'b':
        return P::u8(id, quint8(valor.numero()));
    case 'm':
        return P::latin1(id, QJsonDocument::fromJson(valor.valor)
                                 .object()
                                 .value(QStringLiteral("name"))
                                 .toString(QStringLiteral("Sequência sem nome")));
    default:
        parametroTeste p = valor;
        p.id = quint8(id);
        return p;
    }
}

// Sets the field of this id in the record (in its place, or at the end).
void definir(QList<parametroTeste>& registro, const parametroTeste& campo)
{
    for (parametroTeste& p : registro)
        if (p.id == campo.id) {
            p = campo;
            return;
        }
    registro << campo;
}

bool temCampo(const QList<parametroTeste>& registro, int id)
{
    return std::any_of(registro.begin(), registro.end(), [id](const parametroTeste& p) { return p.id == id; });
}

quint64 campoNumerico(const QList<parametroTeste>& registro, int id)
{
    for (const parametroTeste& p : registro)
        if (p.id == id)
            return p.numero();
    return 0;
}

// The records of every array the block carries.
QList<QList<parametroTeste>> registrosDoBloco(const QByteArray& bloco)
{
    QList<parametroTeste> externos;
    QList<QList<parametroTeste>> r;
    if (P::lerBloco(bloco, 0, &externos) < 0)
        return r;
    for (const parametroTeste& e : externos) {
        QList<QList<parametroTeste>> registros;
        if (P::lerArray(e.valor, &registros))
            r << registros;
    }
    return r;
}

QString campoTexto(const QList<parametroTeste>& registro, int id)
{
    for (const parametroTeste& p : registro)
        if (p.id == id)
            return p.latin1();
    return QString();
}

// A text field of the record of this id (field 0) among these records; empty when none has it.
QString textoDoRegistro(const QList<QList<parametroTeste>>& registros, quint32 id, int campo)
{
    QString texto;
    for (const QList<parametroTeste>& r : registros)
        if (campoNumerico(r, 0) == id)
            texto = campoTexto(r, campo);
    return texto;
}

// The records of a filtered list for the value asked for.
QList<QList<parametroTeste>> filtrados(const listaFiltrada& f, const QList<QList<parametroTeste>>& base, quint32 valor)
{
    QList<QList<parametroTeste>> r;
    for (QList<parametroTeste> x : base)
        if (f.marcas) {
            if (quint32(campoNumerico(x, f.campo)) != valor)
                definir(x, P::u32(f.campo, 0));
            r << x;
        } else if (valor == quint32(-1) || quint32(campoNumerico(x, f.campo)) == valor) {
            x.erase(std::remove_if(x.begin(), x.end(), [&f](const parametroTeste& p) { return p.id == f.campo; }), x.end());
            r << x;
        }
    return r;
}

// The records of a list as its answer carries them.
QList<QList<parametroTeste>> registrosDaLista(quint16 lista, const QByteArray& corpo)
{
    if (deUmRegistro(lista)) {
        QList<parametroTeste> registro;
        if (P::lerBloco(corpo, 0, &registro) < 0)
            return QList<QList<parametroTeste>>();
        return QList<QList<parametroTeste>>{registro};
    }
    // The status record first.
    if (lista == kListaMotoristasEmbarcados) {
        QList<QList<parametroTeste>> r = registrosDoBloco(corpo);
        return r.mid(1);
    }
    if (lista != kListaMacrosRb72)
        return registrosDoBloco(corpo);
    // The four-byte count read as a block's one-byte count (the sample holds few macros).
    return corpo.size() < 4 ? QList<QList<parametroTeste>>() : registrosDoBloco(corpo.left(1) + corpo.mid(4));
}

// The answer of a list holding these records.
QByteArray corpoDaLista(quint16 lista, const QList<QList<parametroTeste>>& registros)
{
    if (deUmRegistro(lista))
        return P::bloco(registros.value(0));
    if (lista == kListaMacrosRb72) {
        QList<macrosRb72Teste::macro> macros;
        for (const QList<parametroTeste>& r : registros)
            macros << macrosRb72Teste::macro{quint32(campoNumerico(r, 0)), campoTexto(r, 1),
                                             campoTexto(r, 2),         campoTexto(r, 3),
                                             quint32(campoNumerico(r, 4)), quint32(campoNumerico(r, 5)),
                                             quint8(campoNumerico(r, 6))};
        return macrosRb72Teste::blocoMacros(macros);
    }
    QList<QByteArray> blocos;
    for (const QList<parametroTeste>& r : registros)
        blocos << P::bloco(r);
    return cargaTeste::blocoArrays(blocos);
}

// The point group and the general embedded action the sample boarded on every vehicle.
constexpr quint32 kGrupoPontosAmostra = 61;
constexpr quint32 kAcaoEmbarcadaAmostra = 4;

// The sample's RB72 macro menu, the keys of every layout not saved since: its root, and a key for
// each of the first two macros.
QList<macrosRb72Teste::entrada> entradasRb72()
{
    return {{11, QStringLiteral("Principal"), 255, 11, 0, 1, 0, 0},
            {11, QStringLiteral("Ent"), 0, 11, 0, 0, 0, 1},
            {11, QStringLiteral("Par"), 1, 12, 0, 0, 0, 1}};
}

} // namespace

QString centralDemonstracao::fuso()
{
    return QStringLiteral("America/Sao_Paulo");
}

QDate centralDemonstracao::dia()
{
    static const QDate hoje = QDate::currentDate();
    return hoje;
}

QList<int> centralDemonstracao::prepararFrota(frotaTeste::frota& f)
{
    const QList<int> parados = frotaTeste::estacionarNaGrade(f);
    // The reports of the Relatórios menu and of the vehicle menu: each asks for a period (two
    // date-times on row 0) and comes as an HTML page or a CSV table.
    for (const auto& r : {qMakePair(11u, QStringLiteral("Percurso")), qMakePair(12u, QStringLiteral("Paradas"))}) {
        cargaTeste::relatorio d;
        d.reloid = r.first;
        d.nome = r.second;
        d.menu = 1;
        f.relatorios << d;
    }
    for (cargaTeste::relatorio& r : f.relatorios) {
        r.parametros = QStringLiteral("06xx0000,06xx0001");
        r.tipo = 1 | 4;
        r.comando = 0;
    }
    struct unidade { quint8 modelo, classe, serial0, serial1; };
    // The next three give the alert registers of the plain KRX, the motorcycle and the Movira
    // Dadevorizeri lines vehicles to offer: model 0 not of class 24, class 103, class 116 (the
    // generated fleet has none of them). The last three give every line a second vehicle, so
    // that each alert register shows vehicles both linked to its alert and not.
    const unidade unidades[] = {{1, 50, 224, 0}, {10, 41, 203, 0}, {3, 41, 235, 0},  {3, 106, 236, 0},
                                {15, 0, 202, 0}, {22, 0, 224, 0},  {0, 24, 0, 0},    {5, 0, 235, 224},
                                {8, 107, 0, 0},  {0, 41, 0, 0},    {3, 103, 0, 0},   {15, 116, 0, 0},
                                {0, 103, 0, 0},  {3, 34, 0, 0},    {8, 108, 0, 0}};
    for (int i = 0; i < int(std::size(unidades)) && i < f.veiculos.size(); ++i) {
        cargaTeste::veiculo& v = f.veiculos[i];
        v.modelo = unidades[i].modelo;
        v.classe = unidades[i].classe;
        v.serial0 = unidades[i].serial0;
        v.serial1 = unidades[i].serial1;
        v.cameras = quint8(i % 16);
        v.mpba = i % 2 ? 1 : 0;
    }
    // The devices the alert registers offer, typed for their lines (a code listed there takes the
    // place of the plain one of the generated list).
    QSet<quint16> codigos;
    for (const cacheAlertas::atuador& a : cacheAlertas::atuadores()) {
        codigos.insert(a.codigo);
        f.registrosAtuadores << cargaTeste::registroAtuador(a.codigo, QString::fromUtf8(a.descricao), a.letra, a.mascara);
    }
    for (int i = f.atuadores.size() - 1; i >= 0; --i)
        if (codigos.contains(f.atuadores.at(i).first))
            f.atuadores.removeAt(i);
    for (const auto& a : f.atuadores)
        codigos.insert(a.first);
    for (const cargaTeste::veiculo& v : f.veiculos) {
        QList<quint8> usados = {v.serial0, v.serial1};
        for (quint8 c : v.sensores)
            usados << c;
        for (quint8 c : v.atuadores)
            usados << c;
        for (quint8 c : usados) {
            if (c != 0 && !codigos.contains(c)) {
                codigos.insert(c);
                f.atuadores << qMakePair(quint16(c), QStringLiteral("Dispositivo %1").arg(c));
            }
        }
    }
    return parados;
}

centralDemonstracao::centralDemonstracao(centralTeste& central, frotaTeste::frota& frota, QObject* parent)
    : QObject(parent),
      m_central(central),
      m_frota(frota),
      m_mapa(central),
      m_frases(central.principal()),
      m_areas(central.principal()),
      m_rotogramas(central.principal()),
      m_setas(central.principal()),
      m_gruposRotograma(central.principal(), m_rotogramas)
{
    // The sample is dated from here on.
    dia();
    roteirizar();
    // Frames that need no answer: replies and acknowledgements of the client, the requests the
    // parts above answer themselves, and the notices the central only records.
    static const QSet<int> semAnuncio = {27,  32,  34,  36,  38,  124, 165, 190, 191, 192, 262, 268, 336, 378, 379,
                                         382, 383, 386, 394, 395, 396, 397, 398, 399, 404, 410, 411, 412, 413, 414,
                                         415, 416, 417, 446, 447, 448, 452, 453, 455, 457};
    // Every command whose answer is a plain acceptance is accepted, but the odometer
    // adjustment, which the central refuses, so that both paths show.
    const comandos tabelas(nullptr, nullptr);
    QSet<quint16> aceitos;
    for (int codigo = 1; codigo < comandos::QTD_COMANDOS; ++codigo)
        if (tabelas.nomeTratador('A', quint16(codigo)) == QLatin1String("ack_generico"))
            aceitos.insert(quint16(codigo));
    for (servidorTeste* s : {&m_central.principal(), &m_central.eventos(), &m_central.temporaria()}) {
        connect(s, &servidorTeste::quadroRecebido, this, [this, s, aceitos](const quadroTeste& q) {
            if (q.tipo == 'A' || s->temRoteiro(q.tipo, q.codigo) || semAnuncio.contains(q.codigo))
                return;
            if (q.tipo == 'C' && q.codigo == kCodigoRecusado) {
                s->enviarRecusa(q.codigo, q.ticket, QStringLiteral("Odômetro fora dos limites aceitos pela central"));
                return;
            }
            if (q.tipo == 'C' && aceitos.contains(q.codigo)) {
                s->enviarQuadro('A', q.codigo, q.ticket, P::bloco({}));
                return;
            }
            const QString pedido = QStringLiteral("%1 %2 (ticket %3)").arg(QChar(q.tipo)).arg(q.codigo).arg(q.ticket);
            m_semResposta << pedido;
            emit pedidoSemResposta(pedido);
        });
    }
}

centralDemonstracao::~centralDemonstracao() = default;

void centralDemonstracao::roteirizar()
{
    servidorTeste& s = m_central.principal();
    objetosMapaTeste::roteirizar(s);
    // The address search: the sample's places that match what was typed.
    m_central.temporaria().roteiro('C', 106, {});
    connect(&m_central.temporaria(), &servidorTeste::quadroRecebido, this, [this](const quadroTeste& q) {
        if (q.tipo != 'C' || q.codigo != 106)
            return;
        // The fields come in UTF-8.
        QStringList campos;
        for (int i = 0; i < 3; ++i)
            campos << (q.parametro(i) ? q.parametro(i)->utf8() : QString());
        m_central.temporaria().enviarQuadro(
            'A', 106, q.ticket, objetosMapaTeste::respostaEnderecos(enderecos(campos.at(0), campos.at(1), campos.at(2))));
    });
    // The languages a user may choose, and the user's own: the program's own language (1) and
    // the fleet's zone.
    s.roteiro('C', 421, {servidorTeste::ack(cargaTeste::blocoArrays(
                            {P::bloco({P::u16(0, 2), P::latin1(1, QStringLiteral("pt_BR")), P::latin1(2, QStringLiteral("Português"))}),
                             P::bloco({P::u16(0, 3), P::latin1(1, QStringLiteral("es_AR")), P::latin1(2, QStringLiteral("Español"))}),
                             P::bloco({P::u16(0, 4), P::latin1(1, QStringLiteral("en_GB")), P::latin1(2, QStringLiteral("English"))})}))});
    s.roteiro('C', 422, {servidorTeste::ack(P::bloco({P::u32(0, 1), P::latin1(1, fuso())}))});
    // The vehicle window: no inhibited device, one driver's name, the panic-test state of the
    // vehicle asked for (off), and its password tools.
    s.roteiro('C', 131, {servidorTeste::ack(cargaTeste::blocoArrays({}))});
    s.roteiro('C', 217, {servidorTeste::ack(P::bloco({P::latin1(0, QStringLiteral("Motorista de teste"))}))});
    // The keypad passwords: every decoding is a position in São Paulo made on the first of the
    // month at noon, asking for output 1; every counter-password is "ABC12".
    {
        const QByteArray contraSenha = P::bloco({P::latin1(0, QStringLiteral("ABC12"))});
        for (quint16 codigo : {146, 200, 370, 432})
            s.roteiro('C', codigo, {servidorTeste::ack(contraSenha)});
        s.roteiro('C', 201, {servidorTeste::ack(P::bloco({P::real(0, -23.5505), P::real(1, -46.6333), P::u8(2, 1),
                                                          P::latin1(3, QStringLiteral("12:00")), P::u8(4, 'S'),
                                                          P::u8(5, 1), P::u8(6, 0)}))});
        s.roteiro('C', 360, {servidorTeste::ack(P::bloco({P::latin1(0, QStringLiteral("ABC12")), P::u8(1, 1),
                                                          P::latin1(2, QStringLiteral("12:00")), P::real(3, -23.5505),
                                                          P::real(4, -46.6333), P::u8(5, 1)}))});
        QList<parametroTeste> tovlin{P::u8(0, 1), P::latin1(1, QStringLiteral("12:00")), P::real(2, -23.5505),
                                     P::real(3, -46.6333), P::u8(4, 0)};
        for (int i = 0; i < 13; ++i)
            tovlin << P::i32(5 + i, i == 0 ? -1 : i == 8 ? 2 : 0);
        for (quint16 codigo : {369, 431})
            s.roteiro('C', codigo, {servidorTeste::ack(P::bloco(tovlin))});
        s.roteiro('C', 319, {servidorTeste::ack(cargaTeste::blocoArrays(
                                 {P::bloco({P::u32(0, 1001), P::u32(1, 4321)}), P::bloco({P::u32(0, 1001), P::u32(1, 8765)})}))});
    }
    // The vehicle window's occurrences and free text: status changes, reference points and free
    // texts accepted; a vehicle's pending list asked again comes back empty.
    for (quint16 codigo : {37, 260, 11})
        s.roteiro('C', codigo, {servidorTeste::ack(P::bloco({}))});
    s.roteiro('C', 405, {servidorTeste::ack(cargaTeste::blocoArrays({}))});
    // The panic test asked of a vehicle: done at once.
    connect(&s, &servidorTeste::quadroRecebido, this, [&s](const quadroTeste& q) {
        if (q.tipo == 'C' && q.codigo == 336)
            s.enviar(P::quadro('A', 336, q.ticket, P::bloco({P::u32(0, quint32(q.numero(0))), P::u8(1, 0)})));
    });
    acoesEmbarcadasTeste::roteirizar(s);
    // The camera-image report: a search, its points, images and image requests.
    imagensTeste::roteirizar(s);
    // The last image of a vehicle, asked over the temporary connection.
    {
        const QByteArray imagem = imagensTeste::png(320, 240);
        m_central.temporaria().roteiro(
            'C', 144, {servidorTeste::ack(imagensTeste::blocoImagem(QStringLiteral("01/03/2019 07:05:09"), imagem), imagem)});
    }
    m_frases.frases = roteiroFrases::exemplo();
    // The area register: one area of each kind, and the stand-in area-map page on 127.0.0.1.
    if (m_paginaAreas.iniciar())
        m_areas.endereco = m_paginaAreas.endereco();
    {
        roteiroAreas::zpt z;
        z.id = 7;
        z.nome = QStringLiteral("ZPT Centro");
        z.descricao = QStringLiteral("Centro da cidade");
        z.latitude1 = -25.42;
        z.longitude1 = -49.28;
        z.latitude2 = -25.44;
        z.longitude2 = -49.26;
        z.regra = 1;
        roteiroAreas::poligono p;
        p.id = 5;
        p.nome = QStringLiteral("Pátio Norte");
        p.vertices = {{-25.40, -49.30}, {-25.41, -49.29}, {-25.42, -49.31}};
        roteiroAreas::circular c;
        c.id = 9;
        c.nome = QStringLiteral("Cliente Sul");
        c.descricao = QStringLiteral("Raio de entrega");
        c.raio = QStringLiteral("350");
        m_areas.zpts = {z};
        m_areas.poligonos = {p};
        m_areas.circulares = {c};
    }
    // The spoken route sheets: two layouts over those areas and the boarded points below.
    m_rotogramas.pontos = {{501, QStringLiteral("Deposito Central")}, {502, QStringLiteral("Cliente Norte")},
                           {503, QStringLiteral("Posto Rodovia")}, {504, QStringLiteral("Oficina"), false}};
    m_rotogramas.exemplo({{7, QStringLiteral("ZPT Centro")}}, {{5, QStringLiteral("Pátio Norte")}},
                         {{9, QStringLiteral("Cliente Sul")}});
    // The speed areas: arrows on each example area, drawn on the same stand-in page.
    m_setas.endereco = m_areas.endereco;
    for (const auto& area : {qMakePair(quint32(9), quint8(2)), qMakePair(quint32(7), quint8(1)),
                             qMakePair(quint32(5), quint8(0))})
        m_setas.setas.insert(area, roteiroSetas::exemplo());
    macrosRb72Teste::roteirizar(s, macrosRb72Teste::exemplos());
    macrosRb72Teste::roteirizarLayouts(s, {{5, QStringLiteral("Rota Sul")}, {6, QStringLiteral("Coleta Norte")}},
                                       entradasRb72());
    layoutsTecladoTeste::roteirizar(s, {{5, QStringLiteral("Rota Sul"), QStringLiteral("operador")}},
                                    {{8, QStringLiteral("Padrao"), QString()}},
                                    {{7, QStringLiteral("Entregas"), QStringLiteral("operador")}});
    // A keypad layout's texts as its register saved them last (RB64: 55, PRV8: 354, AVL: 118).
    for (quint16 codigo : {55, 354, 118})
        s.roteiro('C', codigo, {});
    connect(&s, &servidorTeste::quadroRecebido, this, [this, &s](const quadroTeste& q) {
        if (q.tipo == 'C' && q.codigo == 354)
            s.enviarQuadro('A', 354, q.ticket, textosPrv8(quint32(q.numero(0))));
        else if (q.tipo == 'C' && q.codigo == 55)
            s.enviarQuadro('A', 55, q.ticket, textosRb64(quint32(q.numero(0))));
        else if (q.tipo == 'C' && q.codigo == 118)
            s.enviarQuadro('A', 118, q.ticket, macrosAvl(quint32(q.numero(0))));
    });
    qltrTeste::roteirizar(s, {{5, QStringLiteral("Entregas"), QStringLiteral("operador"), qltrTeste::configuracaoExemplo()}});
    const QList<QPair<quint32, QString>> pontosDoGrupo{{502, QStringLiteral("Cliente Norte")},
                                                       {503, QStringLiteral("Posto Rodovia")}};
    const QList<QPair<quint32, QString>> areasDoGrupo{{702, QStringLiteral("Patio de manobras")}};
    layoutsPontosTeste::roteirizar(
        s, layoutsPontosTeste::nomesExemplo(), {{31, QStringLiteral("Entregas Sul")}},
        {{501, QStringLiteral("Deposito Central"), 1}, {502, QStringLiteral("Cliente Norte"), 6}},
        {{501, QStringLiteral("Deposito Central")}, {502, QStringLiteral("Cliente Norte")},
         {503, QStringLiteral("Posto Rodovia")}, {504, QStringLiteral("Oficina"), false}},
        {{61, QStringLiteral("Clientes Zona Sul")}}, {{61, pontosDoGrupo}});
    layoutsPontosTeste::roteirizarZpt(
        s, nomesGruposAreasZpt(), {{41, QStringLiteral("Distribuicao Sul")}},
        {{701, QStringLiteral("Doca 3"), 1}, {703, QStringLiteral("Centro Campinas"), 2}},
        {{701, QStringLiteral("Doca 3")}, {702, QStringLiteral("Patio de manobras")}, {703, QStringLiteral("Centro Campinas")}},
        {{81, QStringLiteral("Areas de risco")}}, {{81, areasDoGrupo}});
    // The points of a point group and the areas of a ZPT area group are kept by group (their saves
    // change them): the sample's are those of its groups, and the answerers the builders left for
    // them give way.
    for (const char* nome : {"roteiroPontosGrupo", "roteiroAreasZptGrupo"})
        delete s.findChild<QObject*>(QLatin1String(nome), Qt::FindDirectChildrenOnly);
    filhosDaAmostra(47, 61, layoutsPontosTeste::blocoPontosGrupo(pontosDoGrupo));
    filhosDaAmostra(195, 81, layoutsPontosTeste::blocoAreasZptGrupo(areasDoGrupo));
    // The points of a route are kept by route as well: route 3 has its own, every other route the
    // same two.
    m_listas.insert(27, registrosDoBloco(objetosMapaTeste::respostaPontosRota(0)));
    filhosDaAmostra(27, 3, objetosMapaTeste::respostaPontosRota(3));
    QList<quint32> veiculosRb72;
    for (const cargaTeste::veiculo& v : m_frota.veiculos)
        veiculosRb72 << v.veioid;
    macrosRb72Teste::roteirizarEmbarcados(s, macrosRb72Teste::exemplos(),
                                          {{1, QStringLiteral("Sequência de entregas")}, {2, QStringLiteral("Coleta")}},
                                          veiculosRb72);
    // The RB72 layout boarded on a vehicle: the sample's, or the one boarded since.
    s.roteiro('C', 142, {});
    roteirizarCadastros();
    roteirizarGravacoes();
}

namespace {

// The sample's people and groups, named the same wherever a window shows them.
struct motorista
{
    quint32 id;
    const char* nome;
    quint32 grupo; // its driver group, 0: none
};
const motorista kMotoristas[] = {{1, "Ana Souza", 5},    {2, "Bruno Lima", 5},  {3, "Carla Dias", 6},
                                 {4, "Davi Rocha", 0},   {5, "Elisa Prado", 6}, {6, "Fabio Nunes", 0}};
const struct
{
    quint32 id;
    const char* nome;
} kGruposMotoristas[] = {{5, "Norte Turno A"}, {6, "Sul Turno B"}};
// The logins of the client company: the first is the administrator's (the program's default
// name for it), the one login whose settings show the IP-restriction profiles.
const struct
{
    quint32 id;
    const char* login;
    const char* nome;
} kLogins[] = {{4, "zvk", "Administrador"}, {5, "ana", "Ana Souza"},        {6, "bruno", "Bruno Lima"},
               {7, "carla", "Carla Dias"},     {8, "daniel", "Daniel Rocha"}};

// The driver groups, of the client whose head office the sample's drivers work at.
QByteArray gruposMotoristas(quint32 cliente)
{
    QList<amostrasTeste::grupoMotoristas> r;
    for (const auto& g : kGruposMotoristas)
        r << amostrasTeste::grupoMotoristas{g.id, g.nome, cliente, 0};
    return amostrasTeste::blocoGruposMotoristas(r);
}

QList<stTempoDirecaoRegra> regras()
{
    QList<stTempoDirecaoRegra> r;
    quint32 id = 0;
    for (const char* n : {"Padrão", "Lei 13.103 - longa distância", "Urbano diurno"}) {
        stTempoDirecaoRegra g = amostrasTeste::regra(id, n);
        g.ativa = id == 1;
        r << g;
        ++id;
    }
    return r;
}

} // namespace

// The registers of people, groups and the driving time, and the lists the registers of alerts,
// embedded actions and command groups read before they show.
void centralDemonstracao::roteirizarCadastros()
{
    servidorTeste& s = m_central.principal();
    // Drivers, their groups and photos.
    QList<QByteArray> lista, membros;
    for (const motorista& m : kMotoristas) {
        lista << P::bloco({P::u32(0, m.id), P::latin1(1, QString::fromUtf8(m.nome)), P::latin1(2, QString()), P::u32(3, 0)});
        membros << P::bloco({P::u32(0, m.id), P::u32(1, m.grupo)});
    }
    s.roteiro('C', 316, {servidorTeste::ack(cargaTeste::blocoArrays(lista))});
    // The drivers the embedded-action editor offers are the register's, as it keeps them.
    s.roteiro('C', 317, {});
    connect(&s, &servidorTeste::quadroRecebido, this, [this, &s](const quadroTeste& q) {
        if (q.tipo == 'C' && q.codigo == 317)
            s.enviarQuadro('A', 317, q.ticket, motoristasCadastrados());
    });
    s.roteiro('C', 207, {servidorTeste::ack(gruposMotoristas(m_frota.clientes.value(0).first))});
    s.roteiro('C', 440, {servidorTeste::ack(cargaTeste::blocoArrays(membros))});
    const QByteArray foto = amostrasTeste::fotoMotorista();
    // A driver's details: the sample's, with what the editor saved since.
    s.roteiro('C', 315, {});
    connect(&s, &servidorTeste::quadroRecebido, this, [this, &s, foto](const quadroTeste& q) {
        if (q.tipo != 'C' || q.codigo != 315)
            return;
        QString nome = QStringLiteral("Ana Souza");
        for (const motorista& m : kMotoristas)
            if (m.id == quint32(q.numero(0)))
                nome = QString::fromUtf8(m.nome);
        // Each sample driver works at the first client's head office (a branch the editor offers),
        // in the group the group register binds it to, with the keypad login the boarding lists give.
        QByteArray base = amostrasTeste::detalheMotorista(nome, foto);
        QList<parametroTeste> campos;
        const int tamanho = P::lerBloco(base, 0, &campos);
        if (tamanho >= 0) {
            const quint32 id = quint32(q.numero(0));
            quint32 grupo = 0;
            for (const QList<parametroTeste>& m : m_listas.value(440))
                if (campoNumerico(m, 0) == id)
                    grupo = quint32(campoNumerico(m, 1));
            definir(campos, P::u32(9, 1));
            definir(campos, P::u32(10, grupo));
            definir(campos, P::u32(12, 100 + id));
            base = P::bloco(campos) + base.mid(tamanho);
        }
        s.enviarQuadro('A', 315, q.ticket, detalhe(315, quint32(q.numero(0)), base));
    });
    // Logins with their rights, the fleet's vehicles they may be given, the first ones given.
    QList<QByteArray> logins, veiculos, vinculos;
    for (const auto& l : kLogins)
        logins << P::bloco({P::u32(0, l.id), P::latin1(1, QString::fromLatin1(l.login)),
                            P::latin1(2, QString::fromUtf8(l.nome)),
                            P::latin1(3, QStringLiteral("%1@transportes.com").arg(QString::fromLatin1(l.login))),
                            P::latin1(4, QStringLiteral("senha")), P::u64(5, 0x1F0000E1ull), P::u64(6, 0x8C3),
                            P::u64(7, 0)});
    QList<QByteArray> gruposVeiculos, disponiveis, vinculados;
    const char* const nomesGrupos[] = {"LEITE", "GRÃOS", "FRIGORÍFICOS"};
    for (int i = 0; i < 3; ++i)
        gruposVeiculos << P::bloco({P::u32(0, quint32(70 + i)), P::utf8(1, QString::fromUtf8(nomesGrupos[i]))});
    for (int i = 0; i < m_frota.veiculos.size(); ++i) {
        const cargaTeste::veiculo& v = m_frota.veiculos.at(i);
        QString cliente;
        for (const auto& c : m_frota.clientes)
            if (c.first == v.clioid)
                cliente = c.second;
        veiculos << P::bloco({P::u32(0, v.veioid), P::latin1(1, v.placa), P::latin1(2, cliente)});
        if (i % 3 == 0)
            vinculos << P::bloco({P::u32(0, v.veioid)});
        if (i < 40)
            (i % 3 == 0 ? vinculados : disponiveis) << P::bloco({P::u32(0, v.veioid), P::utf8(1, v.placa),
                                                                 P::utf8(2, v.modeloMarca)});
    }
    s.roteiro('C', 62, {servidorTeste::ack(cargaTeste::blocoArrays(logins))});
    s.roteiro('C', 257, {servidorTeste::ack(cargaTeste::blocoArrays(veiculos))});
    s.roteiro('C', 68, {servidorTeste::ack(cargaTeste::blocoArrays(vinculos))});
    s.roteiro('C', 388, {servidorTeste::ack(cargaTeste::blocoArrays(gruposVeiculos))});
    s.roteiro('C', 389, {servidorTeste::ack(cargaTeste::blocoArrays(disponiveis))});
    s.roteiro('C', 391, {servidorTeste::ack(cargaTeste::blocoArrays(vinculados))});
    // The settings dialog: the command-expiry times kept by the central.
    s.roteiro('C', 125, {servidorTeste::ack(P::bloco({P::u32(0, 60), P::u32(1, 1440), P::u8(2, 1)}))});
    // Driving time: holidays, justifications, jobs, generated reports, rules and the groups
    // bound to them, the RB72 macro types.
    s.roteiro('C', 347, {servidorTeste::ack(amostrasTeste::blocoNomes(
                            {QStringLiteral("Nacionais"), QStringLiteral("Municipais Campinas")}, 4))});
    {
        // The holidays of the year the central started in.
        const struct
        {
            quint32 id, grupo;
            const char* nome;
            int mes, dia;
        } feriados[] = {{1, 4, "Confraternização Universal", 1, 1}, {2, 4, "Tiradentes", 4, 21},
                        {3, 4, "Dia do Trabalho", 5, 1},             {4, 4, "Natal", 12, 25},
                        {5, 5, "Nossa Senhora da Conceição", 12, 8}};
        QList<QByteArray> registros;
        for (const auto& f : feriados)
            registros << P::bloco({P::u32(0, f.id), P::latin1(1, QString::fromUtf8(f.nome)), P::u32(2, f.grupo),
                                   P::latin1(3, QDate(dia().year(), f.mes, f.dia).toString(QStringLiteral("dd/MM/yyyy")))});
        s.roteiro('C', 348, {servidorTeste::ack(cargaTeste::blocoArrays(registros))});
    }
    // Justification names are words of letters and digits (no accents): the register takes no other.
    s.roteiro('C', 425, {servidorTeste::ack(amostrasTeste::blocoNomes(
                            {QStringLiteral("Abastecimento"), QStringLiteral("Consulta medica"),
                             QStringLiteral("Fiscalizacao rodoviaria"), QStringLiteral("Manutencao do veiculo")}))});
    {
        QList<stRotinaAgendada> rotinas;
        const struct
        {
            quint32 id;
            const char* nome;
            qint32 grupo, inicio, fim;
        } linhas[] = {{1, "Fechamento mensal", 0, 1, 31}, {2, "Norte quinzena", 5, 16, 15}, {3, "Sul jornada", 6, 21, 20}};
        for (const auto& l : linhas)
            rotinas << amostrasTeste::rotina(l.id, l.nome, l.grupo, l.inicio, l.fim);
        s.roteiro('C', 367, {servidorTeste::ack(cargaTeste::blocoRotinas(rotinas))});
    }
    s.roteiro('C', 350, {servidorTeste::ack(amostrasTeste::blocoRelatoriosGerados(
                            {{11, "Fechamento mensal - janeiro", 0, 'G', "01/01/2024", "31/01/2024", "05/02/2024"},
                             {12, "Norte quinzena", 5, 'G', "16/01/2024", "15/02/2024", "20/02/2024"},
                             {13, "Sul jornada", 6, 'S', "21/01/2024", "20/02/2024", "25/02/2024"}},
                            QStringLiteral("http://127.0.0.1/td/")))});
    s.roteiro('C', 420, {servidorTeste::ack(cargaTeste::blocoRegras(regras()))});
    s.roteiro('C', 442, {servidorTeste::ack(cargaTeste::blocoRegras(regras(), true))});
    {
        // The driver groups with the rule each is bound to (field 2): the north to the law's
        // rule, the south to the standard one. Both lists answer a rule's groups, or all of them.
        QList<QByteArray> grupos;
        for (const auto& g : kGruposMotoristas)
            grupos << P::bloco({P::u32(0, g.id), P::latin1(1, QString::fromUtf8(g.nome)), P::u32(2, g.id == 5 ? 1 : 0)});
        s.roteiro('C', 443, {servidorTeste::ack(cargaTeste::blocoArrays(grupos))});
    }
    {
        // The types of driving time, named as the time-clock macros of that type (the adjustment
        // editor shows a macro's type by its name).
        const struct
        {
            int id;
            const char* nome;
        } tiposTempo[] = {{1, "Início de jornada"}, {2, "Refeição"}, {3, "Direção"}, {4, "Espera"}, {7, "Fim de jornada"}};
        QList<QByteArray> tipos;
        for (const auto& t : tiposTempo)
            tipos << P::bloco({P::latin1(0, QString::number(t.id)), P::latin1(1, QString::fromUtf8(t.nome))});
        s.roteiro('C', 362, {servidorTeste::ack(cargaTeste::blocoArrays(tipos))});
    }
    // The alert registers of every device line: one alert each, over devices the fleet's
    // device list types for it, linked to the first of the line's vehicles (by its place in the
    // fleet).
    const struct
    {
        quint16 lista, associacoes;
        quint32 eveoid;
        const char* condicao;
        const char* acao;
        int veiculo;
    } linhas[] = {{21, 22, 41, "502 < 90", "21 O 1", 9},       {151, 152, 42, "502 < 90 516 > 22:00", "21 O 1", 0},
                  {279, 280, 43, "505 < 60", "22 O 1", 2},     {285, 286, 44, "505 < 60", "520 I 5", 10},
                  {328, 329, 45, "505 < 60", "520 I 5", 3},    {334, 335, 46, "516 > 08:30", "517 O 1", 8},
                  {343, 344, 47, "516 > 08:30", "517 O 1", 1}};
    for (const auto& l : linhas) {
        s.roteiro('C', l.lista, {servidorTeste::ack(cacheAlertas::lista({cacheAlertas::alerta(
                                    l.eveoid, QString::fromLatin1(l.condicao), QString::fromLatin1(l.acao))}))});
        QList<QByteArray> vinculos;
        if (l.veiculo < m_frota.veiculos.size())
            vinculos << P::bloco({P::u32(0, l.eveoid), P::u32(1, m_frota.veiculos.at(l.veiculo).veioid)});
        s.roteiro('C', l.associacoes, {servidorTeste::ack(cacheAlertas::lista(vinculos))});
    }
    // The keypad messages of the terminals the registers offer: none of their own.
    for (quint16 codigo : {79, 113, 153})
        s.roteiro('C', codigo, {servidorTeste::ack(P::bloco({}))});
    // The general embedded actions and command groups.
    s.roteiro('C', 88, {servidorTeste::ack(cargaTeste::blocoArrays(
                           {P::bloco({P::u32(0, 4), P::latin1(1, QStringLiteral("Abertura de bau")),
                                      P::latin1(2, QStringLiteral("ana"))}),
                            P::bloco({P::u32(0, 9), P::latin1(1, QStringLiteral("Engate")),
                                      P::latin1(2, QStringLiteral("bruno"))})}))});
    // The detail of each of them: its name, its first condition and action, the other three unused.
    {
        const auto acao = [](const QString& nome, quint8 tempo, const QString& condicao, const QString& acao) {
            return P::bloco({P::latin1(0, nome), P::u8(1, tempo), P::latin1(2, condicao), P::latin1(3, acao),
                             P::u8(4, 255), P::latin1(5, QString()), P::latin1(6, QStringLiteral(" E 0")), P::u8(7, 1),
                             P::latin1(8, QString()), P::latin1(9, QStringLiteral(" E 0")), P::u8(10, 1),
                             P::latin1(11, QString()), P::latin1(12, QStringLiteral(" E 0"))});
        };
        s.roteiro('C', 89, {servidorTeste::ack(acao(QStringLiteral("Abertura de bau"), 30, QStringLiteral("5 E 1"),
                                                     QStringLiteral("516 O 1")))});
        m_amostrasDetalhe.insert(qMakePair(quint16(89), 9u),
                                 acao(QStringLiteral("Engate"), 20, QStringLiteral("7 E 1"), QStringLiteral("517 O 1")));
    }
    s.roteiro('C', 129, {servidorTeste::ack(cargaTeste::blocoArrays(
                            {P::bloco({P::u32(0, 3), P::latin1(1, QStringLiteral("Entrega segura")),
                                       P::latin1(2, QStringLiteral("5 S 1"))})}))});
    // The ZPT embedded-action layouts: the first holds one of the central's two ZPT embedded
    // actions (the other is offered beside it), the second holds both; each action by the name
    // the ZPT embedded-action register keeps for it now (a deleted one is in no layout).
    s.roteiro('C', 177, {});
    connect(&s, &servidorTeste::quadroRecebido, this, [this, &s](const quadroTeste& q) {
        if (q.tipo != 'C' || q.codigo != 177)
            return;
        QList<QByteArray> detalhe;
        for (const QList<parametroTeste>& l : m_listas.value(175)) {
            const quint32 layout = quint32(campoNumerico(l, 0));
            for (quint32 acao : acoesDoLayoutZpt(layout)) {
                const QList<parametroTeste> a = acaoZpt(acao);
                if (!a.isEmpty())
                    detalhe << P::bloco({P::u32(0, layout), P::u32(1, acao), P::latin1(2, campoTexto(a, 1)), P::u8(3, 0),
                                         P::latin1(4, campoTexto(a, 3)), P::latin1(5, campoTexto(a, 4)),
                                         P::u16(6, quint16(campoNumerico(a, 5)))});
            }
        }
        s.enviarQuadro('A', 177, q.ticket, cargaTeste::blocoArrays(detalhe));
    });
    // The ZPT points boarded on the equipment, the branches of the fleet's clients, the vehicle
    // groups a login may see and those it sees.
    s.roteiro('C', 219, {servidorTeste::ack(cargaTeste::blocoArrays(
                            {P::bloco({P::u32(0, 701), P::latin1(1, QStringLiteral("Doca 3"))}),
                             P::bloco({P::u32(0, 702), P::latin1(1, QStringLiteral("Patio de manobras"))}),
                             P::bloco({P::u32(0, 703), P::latin1(1, QStringLiteral("Centro Campinas"))})}))});
    {
        QList<QByteArray> filiais;
        quint32 id = 1;
        for (const auto& c : m_frota.clientes)
            filiais << P::bloco({P::u32(0, id++), P::latin1(1, QStringLiteral("Matriz %1").arg(c.second)), P::u32(2, c.first)});
        s.roteiro('C', 206, {servidorTeste::ack(cargaTeste::blocoArrays(filiais))});
    }
    // Every login sees the vehicle group LEITE until its groups are saved (401 and 402 answer from
    // the vehicle-group register).
    m_listas.insert(402, {{P::u32(0, 70)}});
    // A vehicle's notes: the same two for every vehicle; the Movira notifications asked at once
    // (none, as those not yet concluded); the vehicles of the panic-test report (none in a test).
    s.roteiro('C', 58, {servidorTeste::ack(cargaTeste::blocoArrays(
                           {P::bloco({P::latin1(0, QStringLiteral("Trocar óleo na próxima parada")),
                                      P::latin1(1, QStringLiteral("01/02/2026 08:00:00")), P::latin1(2, QStringLiteral("ana"))}),
                            P::bloco({P::latin1(0, QStringLiteral("Motorista avisado do desvio")),
                                      P::latin1(1, QStringLiteral("01/02/2026 10:30:00")),
                                      P::latin1(2, QStringLiteral("bruno"))})}))});
    s.roteiro('C', 377, {servidorTeste::ack(cargaTeste::blocoArrays({}))});
    s.roteiro('C', 346, {servidorTeste::ack(cargaTeste::blocoArrays({}))});
    // What is boarded on a vehicle now, the same for every vehicle until a boarding changes it:
    // RB64 keypad layout "Padrao", point group "Clientes Zona Sul", embedded action "Abertura de
    // bau", the ZPT action layout "Frota urbana" with "Bloqueio noturno" (its boarding executed,
    // 'E', on 01/02/2026 at 08:00), no AVL layout, the point layout "Entregas Sul" with its client,
    // and no route sheet. A boarding asked since is pending from the moment it was asked.
    s.roteiro('C', 64, {});
    connect(&s, &servidorTeste::quadroRecebido, this, [this, &s](const quadroTeste& q) {
        if (q.tipo == 'C' && q.codigo == 64)
            s.enviarQuadro('A', 64, q.ticket, layoutTecladoAtual(quint32(q.numero(0))));
        else if (q.tipo == 'C' && q.codigo == 142)
            s.enviarQuadro('A', 142, q.ticket, layoutRb72Atual(quint32(q.numero(0))));
        else if (q.tipo == 'C')
            embarcar(q);
        else if (q.tipo == 'L')
            m_login = q.texto(1);
    });
    // The point group boarded: the sample's, or the one boarded since, by its name in its register.
    s.roteiro('C', 82, {});
    connect(&s, &servidorTeste::quadroRecebido, this, [this, &s](const quadroTeste& q) {
        if (q.tipo != 'C' || q.codigo != 82)
            return;
        const quint32 grupo = m_gruposPontosEmbarcados.value(quint32(q.numero(0)), kGrupoPontosAmostra);
        QByteArray resposta = P::bloco({});
        for (const QList<parametroTeste>& g : m_listas.value(46))
            if (grupo && campoNumerico(g, 0) == grupo)
                resposta = P::bloco({P::u32(0, 0), P::latin1(1, campoTexto(g, 1))});
        s.enviarQuadro('A', 82, q.ticket, resposta);
    });
    // The embedded action boarded: the general register's first, or the one boarded since, by the
    // name it keeps now (none: taken off, or deleted since).
    s.roteiro('C', 90, {});
    connect(&s, &servidorTeste::quadroRecebido, this, [this, &s](const quadroTeste& q) {
        if (q.tipo != 'C' || q.codigo != 90)
            return;
        const quint32 acao = m_acoesEmbarcadas.value(quint32(q.numero(0)), kAcaoEmbarcadaAmostra);
        QByteArray resposta = P::bloco({});
        for (const QList<parametroTeste>& a : m_listas.value(88))
            if (acao && campoNumerico(a, 0) == acao)
                resposta = P::bloco({P::u32(0, 0), P::latin1(1, campoTexto(a, 1))});
        s.enviarQuadro('A', 90, q.ticket, resposta);
    });
    // A ZPT embedded action: its detail, its description, and those of the layout on a vehicle.
    for (quint16 codigo : {169, 170, 176})
        s.roteiro('C', codigo, {});
    connect(&s, &servidorTeste::quadroRecebido, this, [this, &s](const quadroTeste& q) {
        if (q.tipo != 'C')
            return;
        if (q.codigo == 169) {
            const QList<parametroTeste> a = acaoZpt(quint32(q.numero(0)));
            s.enviarQuadro('A', 169, q.ticket, cargaTeste::blocoArrays(a.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{P::bloco(a)}));
        } else if (q.codigo == 170) {
            s.enviarQuadro('A', 170, q.ticket, descricaoAcaoZpt(quint32(q.numero(1))));
        } else if (q.codigo == 176) {
            s.enviarQuadro('A', 176, q.ticket, acoesZptEmbarcadas(quint32(q.numero(0))));
        }
    });
    s.roteiro('C', 121, {servidorTeste::ack(P::bloco({}))});
    s.roteiro('C', 218, {});
    connect(&s, &servidorTeste::quadroRecebido, this, [this, &s](const quadroTeste& q) {
        if (q.tipo == 'C' && q.codigo == 218)
            s.enviarQuadro('A', 218, q.ticket, layoutPontosAtual());
    });
    s.roteiro('C', 454, {servidorTeste::ack(cargaTeste::blocoArrays({}))});
    // A point group boarded on or taken off vehicles: sent to them.
    for (quint16 codigo : {235, 236})
        s.roteiro('C', codigo, {servidorTeste::ack(P::bloco({P::latin1(0, QStringLiteral("Comando enviado aos veículos."))}))});
    // A pending command cancelled; the keypad-message, operation and online-login reports of a
    // period (none: the sample keeps no history of them); the driver and login types of the driver
    // filters; the edition the program starts in.
    s.roteiro('C', 70, {servidorTeste::ack(P::bloco({}))});
    for (quint16 codigo : {78, 80, 81})
        s.roteiro('C', codigo, {servidorTeste::ack(cargaTeste::blocoArrays({}))});
    s.roteiro('C', 178, {servidorTeste::ack(P::bloco({P::latin1(0, QStringLiteral("Motorista$|$Ajudante")),
                                                       P::latin1(1, QStringLiteral("Operador$|$Supervisor"))}))});
    s.roteiro('C', 450, {servidorTeste::ack(P::bloco({P::u32(0, 2)}))});
    // Before a vehicle group is deleted: whether a login sees it (1) or none does (2).
    s.roteiro('C', 393, {});
    connect(&s, &servidorTeste::quadroRecebido, this, [this, &s](const quadroTeste& q) {
        if (q.tipo != 'C' || q.codigo != 393)
            return;
        bool visto = false;
        for (const QList<parametroTeste>& login : m_listas.value(62))
            for (const QList<parametroTeste>& grupo : gruposDoLogin(402, quint32(campoNumerico(login, 0))))
                visto = visto || campoNumerico(grupo, 0) == q.numero(0);
        s.enviarQuadro('A', 393, q.ticket, P::bloco({P::u32(0, visto ? 1 : 2)}));
    });
    // The vehicles' icon colours are taken.
    s.roteiro('C', 274, {servidorTeste::ack(P::bloco({}))});
    // The positions report of a vehicle (the monitor's command): its way over the last minutes,
    // as many positions as asked (ten at most); none for a vehicle the fleet does not have.
    s.roteiro('C', 15, {});
    connect(&s, &servidorTeste::quadroRecebido, this, [this, &s](const quadroTeste& q) {
        if (q.tipo != 'C' || q.codigo != 15)
            return;
        QList<QByteArray> registros;
        for (const cargaTeste::posicao& inicio : m_frota.posicoes) {
            if (inicio.veioid != quint32(q.numero(0)))
                continue;
            cargaTeste::posicao x = inicio;
            for (int i = 0; i < qMin<int>(int(q.numero(3)), 10); ++i, x = frotaTeste::mover(x, 60))
                registros << P::bloco({P::latin1(0, x.data), P::u8(1, x.velocidade), P::u8(2, x.ignicao),
                                       P::u8(3, x.bloqueio), P::u8(4, 1), P::real(5, x.latitude),
                                       P::real(6, x.longitude), P::latin1(7, x.estado), P::latin1(8, x.municipio),
                                       P::latin1(9, x.rua), P::latin1(10, QStringLiteral("Centro")), P::u16(11, 100),
                                       P::u8(12, x.satelite), P::u8(13, 0), P::u8(14, 1), P::u16(15, x.rpm.toUShort()),
                                       P::latin1(16, QString()), P::u32(17, x.hodometro.toUInt()),
                                       P::latin1(18, QString()), P::latin1(19, QString()), P::latin1(20, x.bateria2),
                                       P::latin1(21, x.gps2), P::latin1(22, QString()), P::latin1(23, x.temperatura1),
                                       P::latin1(24, x.temperatura2), P::latin1(25, x.temperatura3)});
            break;
        }
        s.enviarQuadro('A', 15, q.ticket, cargaTeste::blocoArrays(registros));
    });
    // A report asked over the temporary connection: a page in HTML, or a table in CSV.
    connect(&m_central.temporaria(), &servidorTeste::quadroRecebido, this, [this](const quadroTeste& q) {
        if (q.tipo == 'C' && q.codigo == kCodigoRelatorio)
            responderRelatorio(q);
    });
    // The vehicles of a vehicle group, for the logins register's trees (the tree's index and side
    // come back with each vehicle): those the vehicle-group register gives the group.
    connect(&s, &servidorTeste::quadroRecebido, this, [this, &s](const quadroTeste& q) {
        if (q.tipo == 'C' && q.codigo == 404)
            s.enviarQuadro('A', 404, q.ticket, veiculosDoGrupo(q));
    });
    // The commands still pending for a vehicle, that may be cancelled.
    s.roteiro('C', 71, {servidorTeste::ack(amostrasTeste::blocoPendentes(
                           {{7, "ana", "Bloqueio", "Progressivo", "2026-01-15 12:00:00"},
                            {8, "bruno", "Sirene", "Ligar", "2026-01-15 12:05:30"}}))});
    // The panic test asked for a vehicle is taken.
    s.roteiro('C', 337, {servidorTeste::ack(P::bloco({P::u32(0, 0)}))});
    s.roteiro('C', 175, {servidorTeste::ack(macrosRb72Teste::blocoLayouts(
                            {{5, QStringLiteral("Frota urbana")}, {6, QStringLiteral("Rodovia")}}))});
    // Driver absences with their justifications, and the time-clock adjustment macros of a day
    // of each driver (both lists answered for the driver asked for, its id in the last field).
    s.roteiro('C', 433, {servidorTeste::ack(amostrasTeste::blocoNomes(
                            {QStringLiteral("Férias"), QStringLiteral("Atestado médico"),
                             QStringLiteral("Folga compensatória"), QStringLiteral("Licença")}))});
    {
        // Within the week before the day the central started (the filters' own default span):
        // holidays from six to two days before, a medical leave of that day, the time-clock macros
        // of the day before.
        const auto data = [](int dias) { return dia().addDays(dias).toString(Qt::ISODate); };
        QList<QByteArray> ausencias, macros;
        quint32 ausencia = 1, macro = 101;
        for (const motorista& m : kMotoristas) {
            ausencias << P::bloco({P::u32(0, ausencia++), P::latin1(1, QStringLiteral("Férias")),
                                   P::latin1(2, data(-6)), P::latin1(3, data(-2)), P::u32(4, m.id)})
                      << P::bloco({P::u32(0, ausencia++), P::latin1(1, QStringLiteral("Atestado médico")),
                                   P::latin1(2, data(0)), P::latin1(3, data(0)), P::u32(4, m.id)});
            const struct
            {
                const char* texto;
                quint32 tipo;
                const char* hora;
                quint32 justificativa;
            } dia[] = {{"Início de jornada", 1, "07:00:00", 0}, {"Refeição", 2, "12:00:00", 1},
                       {"Fim de jornada", 7, "17:00:00", 0}};
            for (const auto& d : dia)
                macros << P::bloco({P::u32(0, 1), P::u32(1, macro++), P::latin1(2, QString::fromUtf8(d.texto)),
                                    P::u32(3, d.tipo), P::latin1(4, data(-1) + QLatin1Char(' ') + QLatin1String(d.hora)),
                                    P::u32(5, 0), P::u32(6, d.justificativa), P::u32(7, m.id)});
        }
        s.roteiro('C', 435, {servidorTeste::ack(cargaTeste::blocoArrays(ausencias))});
        s.roteiro('C', 428, {servidorTeste::ack(cargaTeste::blocoArrays(macros))});
    }
    // The IP-restriction profiles of the settings dialog, the addresses of each (answered for the
    // profile asked for, its id in field 2), and the logins with the profile each is bound to.
    s.roteiro('C', 372, {servidorTeste::ack(cargaTeste::blocoArrays(
                            {P::bloco({P::u32(0, 1), P::latin1(1, QStringLiteral("Matriz"))}),
                             P::bloco({P::u32(0, 2), P::latin1(1, QStringLiteral("Filial Campinas"))})}))});
    s.roteiro('C', 373, {servidorTeste::ack(cargaTeste::blocoArrays(
                            {P::bloco({P::u32(0, 1), P::latin1(1, QStringLiteral("200.160.2.3")), P::u32(2, 1)}),
                             P::bloco({P::u32(0, 2), P::latin1(1, QStringLiteral("189.45.100.17")), P::u32(2, 1)}),
                             P::bloco({P::u32(0, 3), P::latin1(1, QStringLiteral("177.12.40.9")), P::u32(2, 2)})}))});
    {
        QList<QByteArray> r;
        for (const auto& l : kLogins)
            r << P::bloco({P::u32(0, l.id), P::latin1(1, QString::fromLatin1(l.login)), P::latin1(2, QString::fromUtf8(l.nome)),
                           P::u32(3, l.id == 5 ? 1 : l.id == 6 ? 2 : 0)});
        s.roteiro('C', 371, {servidorTeste::ack(cargaTeste::blocoArrays(r))});
    }
}

namespace {

// A text compared as a person types it: without accents or case.
QString semAcentos(const QString& texto)
{
    QString r;
    for (const QChar c : texto.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            r += c.toLower();
    return r.simplified();
}

} // namespace

QList<objetosMapaTeste::enderecoTeste> centralDemonstracao::enderecos(const QString& uf, const QString& cidade,
                                                                       const QString& rua)
{
    static const QList<objetosMapaTeste::enderecoTeste> lugares = {
        {QStringLiteral("SP"), QStringLiteral("São Paulo"), QStringLiteral("Avenida Paulista"), -23.5613, -46.6565},
        {QStringLiteral("SP"), QStringLiteral("São Paulo"), QStringLiteral("Rua Augusta"), -23.5534, -46.6581},
        {QStringLiteral("SP"), QStringLiteral("São Paulo"), QStringLiteral("Avenida Brigadeiro Faria Lima"), -23.5781, -46.6867},
        {QStringLiteral("SP"), QStringLiteral("São Paulo"), QStringLiteral("Rua da Consolação"), -23.5517, -46.6506},
        {QStringLiteral("SP"), QStringLiteral("Campinas"), QStringLiteral("Rua Barão de Jaguara"), -22.9056, -47.0608},
        {QStringLiteral("SP"), QStringLiteral("Campinas"), QStringLiteral("Avenida Norte-Sul"), -22.8920, -47.0530},
        {QStringLiteral("SP"), QStringLiteral("Santos"), QStringLiteral("Avenida Ana Costa"), -23.9647, -46.3322},
        {QStringLiteral("PR"), QStringLiteral("Curitiba"), QStringLiteral("Rua XV de Novembro"), -25.4296, -49.2713},
        {QStringLiteral("PR"), QStringLiteral("Curitiba"), QStringLiteral("Avenida Sete de Setembro"), -25.4380, -49.2790},
        {QStringLiteral("PR"), QStringLiteral("Londrina"), QStringLiteral("Avenida Higienópolis"), -23.3120, -51.1610},
        {QStringLiteral("RJ"), QStringLiteral("Rio de Janeiro"), QStringLiteral("Avenida Rio Branco"), -22.9035, -43.1770},
        {QStringLiteral("RJ"), QStringLiteral("Niterói"), QStringLiteral("Rua da Conceição"), -22.8950, -43.1240},
        {QStringLiteral("MG"), QStringLiteral("Belo Horizonte"), QStringLiteral("Avenida Afonso Pena"), -19.9245, -43.9352},
        {QStringLiteral("RS"), QStringLiteral("Porto Alegre"), QStringLiteral("Rua dos Andradas"), -30.0290, -51.2300},
    };
    QList<objetosMapaTeste::enderecoTeste> r;
    for (const objetosMapaTeste::enderecoTeste& e : lugares)
        if (semAcentos(e.uf).contains(semAcentos(uf)) && semAcentos(e.cidade).contains(semAcentos(cidade)) &&
            semAcentos(e.rua).contains(semAcentos(rua)))
            r << e;
    return r;
}

QStringList centralDemonstracao::nomesGruposAreasZpt()
{
    QStringList r{QStringLiteral("ÁREA DE RISCO"), QStringLiteral("CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)")};
    for (int g = 3; g <= 15; ++g)
        r << QStringLiteral("Grupo ZPT %1").arg(g);
    return r;
}

QList<quint16> centralDemonstracao::gravacoes()
{
    QList<quint16> r;
    for (const gravacao& g : tabelaGravacoes())
        if (!r.contains(g.codigo))
            r << g.codigo;
    return r;
}

void centralDemonstracao::manterLista(quint16 lista)
{
    if (lista == 0 || m_listas.contains(lista))
        return;
    const QList<servidorTeste::resposta> respostas = m_central.principal().respostas('C', lista);
    m_listas.insert(lista, respostas.isEmpty() ? QList<QList<parametroTeste>>()
                                               : registrosDaLista(lista, respostas.first().corpo));
}

void centralDemonstracao::publicarLista(quint16 lista)
{
    if (porPai(lista) || filtrada(lista))
        return; // answered by the parent or the value asked for
    m_central.principal().roteiro('C', lista, {servidorTeste::ack(corpoDaLista(lista, m_listas.value(lista)))});
}

void centralDemonstracao::roteirizarGravacoes()
{
    servidorTeste& s = m_central.principal();
    QSet<quint16> detalhes;
    for (const gravacao& g : tabelaGravacoes()) {
        manterLista(g.lista);
        manterLista(g.listaFilhos);
        for (const campoGravado& c : g.campos)
            manterLista(c.nomeDe);
        manterLista(g.fonteFilhos);
        // The request is answered here: its script, if a part above gave it one, answers nothing.
        s.roteiro('C', g.codigo, {});
        if (g.payload >= 0)
            s.esperarPayload(g.codigo, g.payload);
        if (g.detalhe)
            detalhes.insert(g.detalhe);
        // The sample's ids are given already.
        for (quint16 lista : mesmoEspaco(g.lista))
            for (const QList<parametroTeste>& r : m_listas.value(lista))
                m_ultimoId[lista] = qMax(m_ultimoId.value(lista), quint32(campoNumerico(r, g.chave)));
    }
    // A detail with a script of its own keeps it for the records not saved since.
    for (quint16 codigo : detalhes) {
        const QList<servidorTeste::resposta> base = s.respostas('C', codigo);
        if (base.isEmpty())
            continue;
        s.roteiro('C', codigo, {});
        const QByteArray corpo = base.first().corpo;
        connect(&s, &servidorTeste::quadroRecebido, this, [this, &s, codigo, corpo](const quadroTeste& q) {
            if (q.tipo != 'C' || q.codigo != codigo)
                return;
            const quint32 id = quint32(q.numero(0));
            s.enviarQuadro('A', codigo, q.ticket,
                           detalhe(codigo, id, m_amostrasDetalhe.value(qMakePair(codigo, id), corpo)));
        });
    }
    for (const listaPorPai& l : kListasPorPai)
        for (quint16 lista : {l.lista, l.outros})
            if (lista) {
                manterLista(lista);
                s.roteiro('C', lista, {});
            }
    for (const listaFiltrada& f : kListasFiltradas) {
        manterLista(f.base);
        s.roteiro('C', f.lista, {});
    }
    connect(&s, &servidorTeste::quadroRecebido, this, [this, &s](const quadroTeste& q) {
        if (q.tipo != 'C')
            return;
        seguirLogins();
        if (q.codigo == 401 || q.codigo == 402)
            s.enviarQuadro('A', q.codigo, q.ticket, corpoDaLista(q.codigo, gruposDoLogin(q.codigo, quint32(q.numero(0)))));
        else if (q.codigo == kListaMotoristasEmbarcados)
            s.enviarQuadro('A', q.codigo, q.ticket, motoristasEmbarcados(quint32(q.numero(0))));
        else if (porPai(q.codigo))
            s.enviarQuadro('A', q.codigo, q.ticket, corpoDaLista(q.codigo, registrosDoPai(q.codigo, quint32(q.numero(0)))));
        if (const listaFiltrada* f = filtrada(q.codigo))
            s.enviarQuadro('A', q.codigo, q.ticket,
                           corpoDaLista(q.codigo, filtrados(*f, m_listas.value(f->base), quint32(q.numero(0)))));
        gravar(q);
    });
}

void centralDemonstracao::gravar(const quadroTeste& pedido)
{
    QList<const gravacao*> linhas;
    for (const gravacao& g : tabelaGravacoes())
        if (g.codigo == pedido.codigo)
            linhas << &g;
    if (linhas.isEmpty())
        return;
    quadroTeste q = pedido;
    if (!q.payload.isEmpty())
        q.parametros << P::bytes(kValorPayload, q.payload);
    // One id for the new record in every list the request changes (the children of a list
    // answered by parent hold the ids of other records), never one given before in the run.
    quint32 novo = 0;
    QList<quint16> espacos;
    for (const gravacao* g : linhas) {
        for (quint16 lista : mesmoEspaco(g->lista)) {
            espacos << lista;
            for (const QList<parametroTeste>& r : m_listas.value(lista))
                novo = qMax(novo, quint32(campoNumerico(r, g->chave)));
        }
        if (!porPai(g->listaFilhos)) {
            espacos << g->listaFilhos;
            for (const QList<parametroTeste>& r : m_listas.value(g->listaFilhos))
                novo = qMax(novo, quint32(campoNumerico(r, 0)));
        }
    }
    for (quint16 lista : espacos)
        novo = qMax(novo, m_ultimoId.value(lista));
    ++novo;
    // Action 1 of a request that carries one asks for a new record, whatever id it names; action 2
    // changes the record it names, whatever its id (the default driving-time rule's is 0).
    auto nomeia = [&q](const gravacao* g) {
        const quint64 acao = g->acao >= 0 ? q.numero(g->acao) : 0;
        return g->id >= 0 && (q.numero(g->id) || acao == 2) && acao != 1;
    };
    auto idDaLinha = [&q, &nomeia, novo](const gravacao* g) { return nomeia(g) ? quint32(q.numero(g->id)) : novo; };
    auto exclui = [&q](const gravacao* g) { return g->exclusao || (g->acao >= 0 && q.numero(g->acao) == 3); };
    // An update of a record the list lacks is refused, and changes nothing.
    for (const gravacao* g : linhas) {
        const quint32 pedido = idDaLinha(g);
        if (!g->lista || deUmRegistro(g->lista) || !nomeia(g) || exclui(g))
            continue;
        const QList<QList<parametroTeste>> lista = m_listas.value(g->lista);
        if (std::none_of(lista.begin(), lista.end(),
                         [g, pedido](const QList<parametroTeste>& r) { return campoNumerico(r, g->chave) == pedido; })) {
            m_central.principal().enviarRecusa(q.codigo, q.ticket, QStringLiteral("Registro não encontrado"));
            return;
        }
    }
    // A value naming a record of another list is kept as that record's name.
    auto valor = [this](const campoGravado& c, const parametroTeste& v) {
        if (!c.nomeDe)
            return convertido(v, c.registro, c.conversao);
        for (const QList<parametroTeste>& r : m_listas.value(c.nomeDe))
            if (campoNumerico(r, 0) == v.numero())
                return P::latin1(c.registro, campoTexto(r, 1));
        return P::latin1(c.registro, QString());
    };
    quint32 id = 0;
    QList<parametroTeste> gravado;
    for (const gravacao* g : linhas) {
        id = idDaLinha(g);
        const bool exclusao = exclui(g);
        if (!nomeia(g) && !exclusao)
            for (quint16 lista : espacos)
                m_ultimoId.insert(lista, novo);
        if (g->lista) {
            QList<QList<parametroTeste>>& lista = m_listas[g->lista];
            // A list of one record keeps no id: the save replaces the record's values.
            const bool unico = deUmRegistro(g->lista);
            int i = 0;
            while (!unico && i < lista.size() && campoNumerico(lista.at(i), g->chave) != id)
                ++i;
            if (exclusao) {
                if (i < lista.size())
                    lista.removeAt(i);
            } else {
                if (i == lista.size()) {
                    QList<parametroTeste> modelo = lista.isEmpty() ? QList<parametroTeste>() : lista.first();
                    for (int campo : g->zerados)
                        if (temCampo(modelo, campo))
                            definir(modelo, P::u32(campo, 0));
                    lista << modelo;
                }
                QList<parametroTeste>& registro = lista[i];
                if (!unico) {
                    const parametroTeste& idAtual = registro.isEmpty() ? P::u32(0, id) : registro.first();
                    definir(registro, idAtual.valor.size() == 8 ? P::u64(g->chave, id) : P::u32(g->chave, id));
                }
                const int desvio = g->tipoCampo >= 0 ? int(q.numero(g->tipoCampo)) : 0;
                for (campoGravado c : g->campos)
                    if (const parametroTeste* v = q.parametro(c.pedido)) {
                        c.registro += desvio;
                        definir(registro, valor(c, *v));
                    }
                if (campoAutor(g->lista) >= 0 && !m_login.isEmpty())
                    definir(registro, P::latin1(campoAutor(g->lista), m_login));
                gravado = registro;
                if (g->evento)
                    m_central.eventos().enviarEvento(g->evento, m_ticket++, P::bloco(registro));
            }
            publicarLista(g->lista);
        }
        if (g->listaFilhos && (!g->soltarFilhos || exclusao)) {
            QList<QList<parametroTeste>>& filhos = m_listas[g->listaFilhos];
            // A list of marks keeps its records: the parent's marks move to those of the array.
            const listaFiltrada* filtro = filtrada(g->listaFilhos);
            const bool marcas = (filtro && filtro->marcas) || g->soltarFilhos;
            for (int i = filhos.size() - 1; i >= 0; --i)
                if (campoNumerico(filhos.at(i), g->pai) == id) {
                    if (marcas)
                        definir(filhos[i], P::u32(g->pai, 0));
                    else
                        filhos.removeAt(i);
                }
            QList<QList<parametroTeste>> novos;
            const parametroTeste* array = exclusao ? nullptr : q.parametro(g->filhos);
            if (array)
                P::lerArray(array->valor, &novos);
            for (const QList<parametroTeste>& n : marcas ? novos : QList<QList<parametroTeste>>())
                for (QList<parametroTeste>& x : filhos)
                    if (campoNumerico(x, 0) == campoNumerico(n, 0))
                        definir(x, P::u32(g->pai, id));
            if (marcas)
                novos.clear();
            // The payload's records read as an array's.
            int tamanho = 0;
            for (const campoPayload& c : g->registroPayload)
                tamanho += c.largura;
            for (int k = 0; !exclusao && g->filhos == kFilhosDoPayload && tamanho && k + tamanho <= q.payload.size();
                 k += tamanho) {
                QList<parametroTeste> n;
                int desvio = k;
                for (const campoPayload& c : g->registroPayload) {
                    QByteArray v = q.payload.mid(desvio, c.largura);
                    desvio += c.largura;
                    if (c.texto && v.contains('\0'))
                        v.truncate(v.indexOf('\0'));
                    n << P::bytes(c.id, v);
                }
                novos << n;
            }
            quint32 proximo = 0;
            for (const QList<parametroTeste>& f : filhos)
                proximo = qMax(proximo, quint32(campoNumerico(f, 0)));
            const listaPorPai* l = porPai(g->listaFilhos);
            if (l)
                m_pais.insert(qMakePair(l->lista, id));
            for (int k = 0; k < novos.size(); ++k) {
                const QList<parametroTeste> n = novos.at(k) + QList<parametroTeste>{P::u32(kPosicaoFilho, quint32(k + 1))};
                QList<parametroTeste> filho{P::u32(g->pai, id)};
                for (const campoGravado& c : g->camposFilhos)
                    for (const parametroTeste& v : n)
                        if (v.id == c.pedido)
                            definir(filho, convertido(v, c.registro, c.conversao));
                if (campoNumerico(filho, 0) == 0)
                    definir(filho, P::u32(0, ++proximo));
                for (const QList<parametroTeste>& r : m_listas.value(g->fonteFilhos))
                    if (campoNumerico(r, 0) == campoNumerico(filho, 0))
                        for (const campoGravado& c : g->camposFonte)
                            for (const parametroTeste& v : r)
                                if (v.id == c.pedido)
                                    definir(filho, convertido(v, c.registro, c.conversao));
                // A child of a list answered by parent takes the other fields of the sample's
                // record with its id.
                for (quint16 c : l ? QList<quint16>{l->lista, l->outros} : QList<quint16>())
                    for (const QList<parametroTeste>& r : m_listas.value(c))
                        if (!temCampo(r, l->pai) && campoNumerico(r, 0) == campoNumerico(filho, 0))
                            for (const parametroTeste& p : r)
                                if (!temCampo(filho, p.id))
                                    filho << p;
                std::sort(filho.begin(), filho.end(),
                          [](const parametroTeste& a, const parametroTeste& b) { return a.id < b.id; });
                filhos << filho;
            }
            publicarLista(g->listaFilhos);
        }
        if (g->detalhe) {
            const QPair<quint16, quint32> chave(g->detalhe, id);
            if (exclusao) {
                m_detalhes.remove(chave);
            } else {
                QList<parametroTeste> d;
                for (const campoGravado& c : g->camposDetalhe)
                    if (const parametroTeste* v = q.parametro(c.pedido))
                        d << convertido(*v, c.registro, c.conversao);
                // A driver's photo travels as the detail's payload, its size in field 14.
                if (g->codigo == 314 && q.parametro(16) && !q.parametro(16)->valor.isEmpty())
                    d << P::bytes(200, q.parametro(16)->valor);
                m_detalhes.insert(chave, d);
            }
        }
    }
    servidorTeste& s = m_central.principal();
    switch (linhas.first()->resposta) {
    case respostaGravacao::ID:
        s.enviarQuadro('A', q.codigo, q.ticket, P::bloco({P::u32(0, id)}));
        break;
    case respostaGravacao::ID_ANUNCIADO:
        s.enviarQuadro('A', q.codigo, q.ticket, P::bloco({P::u32(0, id), P::u8(1, 1)}));
        break;
    case respostaGravacao::VAZIO:
        s.enviarQuadro('A', q.codigo, q.ticket, P::bloco({}));
        break;
    case respostaGravacao::NADA:
        s.enviarQuadro('A', q.codigo, q.ticket);
        break;
    case respostaGravacao::REGISTRO:
        s.enviarQuadro('A', q.codigo, q.ticket, P::bloco(gravado));
        break;
    case respostaGravacao::FEITO:
        s.enviarQuadro('A', q.codigo, q.ticket, P::bloco({P::u32(0, 0)}));
        break;
    }
}

QList<QList<parametroTeste>> centralDemonstracao::registrosDoPai(quint16 lista, quint32 pai) const
{
    const listaPorPai* l = porPai(lista);
    QList<QList<parametroTeste>> r;
    if (!m_pais.contains(qMakePair(l->lista, pai))) {
        for (const QList<parametroTeste>& x : m_listas.value(lista))
            if (!temCampo(x, l->pai))
                r << x;
        return r;
    }
    QList<QList<parametroTeste>> doPai;
    QSet<quint64> ids;
    for (QList<parametroTeste> x : m_listas.value(l->lista))
        if (temCampo(x, l->pai) && campoNumerico(x, l->pai) == pai) {
            x.erase(std::remove_if(x.begin(), x.end(), [l](const parametroTeste& p) { return p.id == l->pai; }), x.end());
            ids.insert(campoNumerico(x, 0));
            doPai << x;
        }
    if (lista == l->lista)
        return doPai;
    for (quint16 c : {l->lista, l->outros})
        for (const QList<parametroTeste>& x : m_listas.value(c))
            if (!temCampo(x, l->pai) && !ids.contains(campoNumerico(x, 0))) {
                ids.insert(campoNumerico(x, 0));
                r << x;
            }
    return r;
}

QList<QList<parametroTeste>> centralDemonstracao::gruposDoLogin(quint16 lista, quint32 login) const
{
    QSet<quint64> dados;
    for (const QList<parametroTeste>& g : registrosDoPai(402, login))
        dados.insert(campoNumerico(g, 0));
    QList<QList<parametroTeste>> r;
    for (const QList<parametroTeste>& g : m_listas.value(388)) {
        if (dados.contains(campoNumerico(g, 0)) != (lista == 402))
            continue;
        QList<parametroTeste> grupo{P::u32(0, quint32(campoNumerico(g, 0)))};
        for (const parametroTeste& p : g)
            if (p.id == 1)
                grupo << p;
        r << grupo;
    }
    return r;
}

QByteArray centralDemonstracao::veiculosDoGrupo(const quadroTeste& q) const
{
    QList<QByteArray> r;
    for (QList<parametroTeste> v : registrosDoPai(391, quint32(q.numero(0)))) {
        v.erase(std::remove_if(v.begin(), v.end(), [](const parametroTeste& p) { return p.id > 2; }), v.end());
        r << P::bloco(v << P::u32(3, quint32(q.numero(1))) << P::u32(4, quint32(q.numero(2))));
    }
    return cargaTeste::blocoArrays(r);
}

QHash<quint32, QString> centralDemonstracao::nomesMotoristas() const
{
    QHash<quint32, QString> r;
    for (const QList<parametroTeste>& m : m_listas.value(316))
        r.insert(quint32(campoNumerico(m, 0)), campoTexto(m, 1));
    return r;
}

QString centralDemonstracao::nomeAcaoZpt(quint32 id) const
{
    for (const QList<parametroTeste>& a : m_listas.value(168))
        if (campoNumerico(a, 0) == id)
            return campoTexto(a, 1);
    return QString();
}

namespace {

// The central's moment, as it dates a boarding.
QString agora()
{
    return QDateTime::currentDateTime()
        .toTimeZone(QTimeZone(centralDemonstracao::fuso().toLatin1()))
        .toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

// What the sample boarded on every vehicle: the RB64 layout, the ZPT action layout, the RB72
// macro layout and when.
constexpr quint32 kTecladoAmostra = 8;
constexpr quint32 kLayoutZptAmostra = 5;
constexpr quint32 kLayoutRb72Amostra = 5;
const char kEmbarqueAmostra[] = "01/02/2026 08:00:00";
// The sample's PRV8 layout and its texts, as its register writes them.
constexpr quint32 kPrv8Amostra = 7;
// The sample's AVL layout, whose macros are the example's until a save changes them.
constexpr quint32 kAvlAmostra = 5;
const char kTextosPrv8Amostra[] = "1 1 Sim\r\n1 2 Em^viagem\r\n3 1 Parada^longa";

} // namespace

QList<quint32> centralDemonstracao::acoesDoLayoutZpt(quint32 layout) const
{
    const auto salvo = m_detalhes.constFind(qMakePair(quint16(177), layout));
    if (salvo == m_detalhes.constEnd())
        return layout == 5 ? QList<quint32>{31} : layout == 6 ? QList<quint32>{31, 32} : QList<quint32>();
    QList<quint32> r;
    for (const QString& id : campoTexto(*salvo, 0).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        r << id.toUInt();
    return r;
}

QList<parametroTeste> centralDemonstracao::acaoZpt(quint32 id) const
{
    const QList<QList<parametroTeste>> lista = m_listas.value(168);
    const auto registro = std::find_if(lista.begin(), lista.end(),
                                       [id](const QList<parametroTeste>& a) { return campoNumerico(a, 0) == id; });
    if (registro == lista.end())
        return {};
    acoesEmbarcadasTeste::acao amostra{id, QString()};
    for (const acoesEmbarcadasTeste::acao& a : acoesEmbarcadasTeste::exemplos())
        if (a.id == id)
            amostra = a;
    QList<parametroTeste> r{P::u32(0, id), P::latin1(1, campoTexto(*registro, 1)), P::u8(2, 0),
                            P::latin1(3, amostra.condicao), P::latin1(4, amostra.acao), P::u16(5, amostra.tempo)};
    for (const parametroTeste& p : m_detalhes.value(qMakePair(quint16(169), id)))
        definir(r, p);
    return r;
}

QByteArray centralDemonstracao::descricaoAcaoZpt(quint32 id) const
{
    const QList<parametroTeste> a = acaoZpt(id);
    if (a.isEmpty())
        return P::bloco({P::latin1(0, QStringLiteral("<html><body>Ação embarcada %1 não cadastrada.</body></html>").arg(id))});
    return P::bloco({P::latin1(0, QStringLiteral("<html><body><b>%1</b><br>Tempo: %2<br>Itens de análise: %3<br>"
                                                 "Atuações: %4</body></html>")
                                      .arg(campoTexto(a, 1).toHtmlEscaped())
                                      .arg(campoNumerico(a, 5))
                                      .arg(campoTexto(a, 3).toHtmlEscaped(), campoTexto(a, 4).toHtmlEscaped()))});
}

QByteArray centralDemonstracao::acoesZptEmbarcadas(quint32 veioid) const
{
    const embarque e = m_acoesZptEmbarcadas.value(veioid, embarque{kLayoutZptAmostra, 'E', QLatin1String(kEmbarqueAmostra)});
    QList<QByteArray> r{P::bloco({P::u8(0, quint8(e.status)), P::latin1(1, e.data)})};
    for (quint32 acao : acoesDoLayoutZpt(e.id)) {
        const QList<parametroTeste> a = acaoZpt(acao);
        if (!a.isEmpty())
            r << P::bloco({P::latin1(0, QString::number(e.id)), P::u32(1, acao), P::latin1(2, campoTexto(a, 1))});
    }
    return cargaTeste::blocoArrays(r);
}

QByteArray centralDemonstracao::layoutTecladoAtual(quint32 veioid) const
{
    const quint32 id = m_tecladoEmbarcado.value(veioid, kTecladoAmostra);
    for (const QList<parametroTeste>& l : m_listas.value(54))
        if (campoNumerico(l, 0) == id)
            return P::bloco({P::u32(0, id), P::latin1(1, campoTexto(l, 1))});
    // None boarded, or a layout deleted since.
    return P::bloco({});
}

QByteArray centralDemonstracao::layoutRb72Atual(quint32 veioid) const
{
    const embarque e = m_layoutsRb72Embarcados.value(veioid, embarque{kLayoutRb72Amostra, 'E', QLatin1String(kEmbarqueAmostra)});
    QString nome;
    bool existe = false;
    for (const QList<parametroTeste>& l : m_listas.value(138))
        if (campoNumerico(l, 0) == e.id) {
            nome = campoTexto(l, 1);
            existe = true;
        }
    // None boarded, or a layout deleted since: the status alone.
    QList<macrosRb72Teste::embarcada> entradas;
    if (e.id && existe) {
        QHash<quint32, QString> macros;
        for (const QList<parametroTeste>& m : m_listas.value(kListaMacrosRb72))
            macros.insert(quint32(campoNumerico(m, 0)), campoTexto(m, 1));
        // Its keys as its register keeps them, each by the name the macros register keeps for the
        // macro it opens.
        for (const QList<parametroTeste>& r : registrosDoPai(139, e.id)) {
            macrosRb72Teste::entrada x{quint32(campoNumerico(r, 0)), campoTexto(r, 1),  quint8(campoNumerico(r, 2)),
                                       quint32(campoNumerico(r, 3)), quint16(campoNumerico(r, 4)), quint8(campoNumerico(r, 5)),
                                       quint32(campoNumerico(r, 6)), quint8(campoNumerico(r, 7))};
            entradas << macrosRb72Teste::embarcada{x, x.tipo == 0 ? macros.value(x.proximo) : QString()};
        }
    }
    return macrosRb72Teste::blocoLayoutAtual(e.status, e.data, nome, entradas);
}

QByteArray centralDemonstracao::textosPrv8(quint32 id) const
{
    const auto salvo = m_detalhes.constFind(qMakePair(quint16(354), id));
    const QString textos = salvo != m_detalhes.constEnd() ? campoTexto(*salvo, 0)
                           : id == kPrv8Amostra         ? QLatin1String(kTextosPrv8Amostra)
                                                        : QString();
    // Each line named by its layout.
    QStringList linhas;
    for (const QString& l : textos.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        linhas << QString::number(id) + QLatin1Char(' ') + l;
    return layoutsTecladoTeste::blocoTexto(linhas.join(QStringLiteral("\r\n")));
}

QByteArray centralDemonstracao::textosRb64(quint32 id) const
{
    const QString nome = textoDoRegistro(m_listas.value(54), id, 1);
    const auto salvo = m_detalhes.constFind(qMakePair(quint16(55), id));
    if (salvo == m_detalhes.constEnd())
        return layoutsTecladoTeste::blocoDetalheRb64(nome, layoutsTecladoTeste::textosRb64Exemplo());
    QStringList textos;
    for (int i = 1; i <= 35; ++i)
        textos << campoTexto(*salvo, i);
    return layoutsTecladoTeste::blocoDetalheRb64(nome, textos);
}

QByteArray centralDemonstracao::layoutPontosAtual() const
{
    // The sample's boarded point layout and the client placed in it.
    constexpr quint32 kLayout = 31;
    constexpr quint32 kCliente = 502;
    const QString layout = textoDoRegistro(m_listas.value(184), kLayout, 1);
    const QString cliente = textoDoRegistro(m_listas.value(41), kCliente, 2);
    QList<QByteArray> registros;
    for (const QList<parametroTeste>& c : layout.isEmpty() ? QList<QList<parametroTeste>>() : registrosDoPai(186, kLayout))
        if (campoNumerico(c, 0) == kCliente)
            registros << P::bloco({P::u32(0, kLayout), P::latin1(1, layout), P::u32(2, kCliente), P::latin1(3, cliente),
                                   P::latin1(4, QString::number(campoNumerico(c, 2)))});
    return cargaTeste::blocoArrays(registros);
}

QByteArray centralDemonstracao::macrosAvl(quint32 id) const
{
    const QString nome = textoDoRegistro(m_listas.value(117), id, 1);
    const auto salvo = m_detalhes.constFind(qMakePair(quint16(118), id));
    // The macros as the save's array carried them (a text each), in their order; the layout's
    // other keys hold none.
    QStringList macros;
    if (salvo == m_detalhes.constEnd() && id == kAvlAmostra)
        macros = layoutsTecladoTeste::macrosAvlExemplo();
    for (const parametroTeste& p : salvo == m_detalhes.constEnd() ? QList<parametroTeste>() : *salvo) {
        QList<QList<parametroTeste>> registros;
        if (p.id == 2 && P::lerArray(p.valor, &registros))
            for (const QList<parametroTeste>& r : registros)
                macros << campoTexto(r, 0);
    }
    while (macros.size() < layoutsTecladoTeste::macrosAvlExemplo().size())
        macros << QString();
    return layoutsTecladoTeste::blocoDetalheAvl(nome, macros);
}

QList<parametroTeste> centralDemonstracao::detalheGuardado(quint16 detalhe, quint32 id) const
{
    if (detalhe == 169)
        return acaoZpt(id).mid(1);
    if (detalhe == 27)
        return rotaGuardada(id);
    if (detalhe == 139) {
        // An RB72 macro layout's keys, as the array its save (136) carries in value 2.
        QList<QByteArray> teclas;
        for (const QList<parametroTeste>& r : registrosDoPai(139, id))
            teclas << P::bloco(r);
        return {P::bytes(2, P::array(teclas))};
    }
    if (detalhe != 354)
        return {};
    const auto salvo = m_detalhes.constFind(qMakePair(quint16(354), id));
    if (salvo != m_detalhes.constEnd())
        return {P::latin1(2, campoTexto(*salvo, 0))};
    return id == kPrv8Amostra ? QList<parametroTeste>{P::latin1(2, QLatin1String(kTextosPrv8Amostra))} : QList<parametroTeste>();
}

QList<parametroTeste> centralDemonstracao::rotaGuardada(quint32 id) const
{
    const QList<QList<parametroTeste>> rotas = m_listas.value(26);
    const auto rota = std::find_if(rotas.begin(), rotas.end(),
                                   [id](const QList<parametroTeste>& r) { return campoNumerico(r, 0) == id; });
    if (rota == rotas.end())
        return {};
    const auto campo = [](const QList<parametroTeste>& r, int c) {
        for (const parametroTeste& p : r)
            if (p.id == c)
                return p.valor;
        return QByteArray();
    };
    // Its points in their order, each a 532-byte record: text in 512 bytes, radius, longitude, latitude.
    QList<QList<parametroTeste>> pontos = registrosDoPai(27, id);
    std::sort(pontos.begin(), pontos.end(), [](const QList<parametroTeste>& a, const QList<parametroTeste>& b) {
        return campoNumerico(a, 0) < campoNumerico(b, 0);
    });
    QByteArray payload;
    for (const QList<parametroTeste>& p : pontos) {
        const QByteArray nome = campo(p, 1).left(512);
        payload += nome + QByteArray(512 - nome.size(), '\0') + campo(p, 2) + campo(p, 4) + campo(p, 3);
    }
    return {P::u32(0, id), parametroTeste{1, campo(*rota, 1)}, parametroTeste{2, campo(*rota, 2)},
            P::u32(3, quint32(payload.size())), P::bytes(kValorPayload, payload)};
}

quint32 centralDemonstracao::loginMotorista(quint32 id) const
{
    for (const parametroTeste& p : m_detalhes.value(qMakePair(quint16(315), id)))
        if (p.id == 12)
            return quint32(p.numero());
    return 100 + id;
}

QByteArray centralDemonstracao::motoristasEmbarcados(quint32 veioid) const
{
    const QList<QList<parametroTeste>> motoristas = registrosDoPai(kListaMotoristasEmbarcados, veioid);
    // None: a vehicle never boarded, or its drivers taken off.
    if (motoristas.isEmpty())
        return P::bloco({});
    const embarque e = m_motoristasEmbarcados.value(veioid, embarque{0, 'E', QLatin1String(kEmbarqueAmostra)});
    const QHash<quint32, QString> nomes = nomesMotoristas();
    QList<QByteArray> registros{P::bloco({P::u8(0, quint8(e.status)), P::latin1(1, e.data)})};
    for (const QList<parametroTeste>& r : motoristas) {
        const quint32 id = quint32(campoNumerico(r, 0));
        registros << P::bloco({P::u32(0, id), P::u32(1, loginMotorista(id)),
                               P::latin1(2, nomes.value(id, QStringLiteral("Motorista %1").arg(id))),
                               P::latin1(3, QStringLiteral("Transportes")), P::latin1(4, QString())});
    }
    return cargaTeste::blocoArrays(registros);
}

void centralDemonstracao::embarcar(const quadroTeste& q)
{
    const quint32 veioid = quint32(q.numero(0));
    switch (q.codigo) {
    case 56: // an RB64 keypad layout
        m_tecladoEmbarcado.insert(veioid, quint32(q.numero(1)));
        break;
    case 172: // a ZPT action layout, or none
    case 171:
        m_acoesZptEmbarcadas.insert(veioid, embarque{q.codigo == 172 ? quint32(q.numero(1)) : 0u, 'P', agora()});
        break;
    case 140: // an RB72 macro layout, or none
    case 141:
        m_layoutsRb72Embarcados.insert(veioid, embarque{q.codigo == 140 ? quint32(q.numero(1)) : 0u, 'P', agora()});
        break;
    case 92: // a general embedded action, or none
    case 91:
        m_acoesEmbarcadas.insert(veioid, q.codigo == 92 ? quint32(q.numero(1)) : 0u);
        break;
    case 48: // a point group, or none
    case 49:
        m_gruposPontosEmbarcados.insert(veioid, q.codigo == 48 ? quint32(q.numero(1)) : 0u);
        break;
    case 235: // a point group on several vehicles, or none on them
    case 236: {
        const parametroTeste* veiculos = q.parametro(q.codigo == 235 ? 1 : 0);
        QList<QList<parametroTeste>> ids;
        if (veiculos)
            P::lerArray(veiculos->valor, &ids);
        for (const QList<parametroTeste>& v : ids)
            m_gruposPontosEmbarcados.insert(quint32(campoNumerico(v, 0)), q.codigo == 235 ? quint32(q.numero(0)) : 0u);
        break;
    }
    case 180: // drivers, or none
    case 181:
        m_motoristasEmbarcados.insert(veioid, embarque{0, 'P', agora()});
        break;
    default:
        break;
    }
}

QByteArray centralDemonstracao::motoristasCadastrados() const
{
    // Each with its keypad login.
    QList<QByteArray> r;
    for (const QList<parametroTeste>& m : m_listas.value(316)) {
        const quint32 id = quint32(campoNumerico(m, 0));
        QList<parametroTeste> campos;
        P::lerBloco(acoesEmbarcadasTeste::registroMotorista(id, campoTexto(m, 1)), 0, &campos);
        definir(campos, P::u32(8, loginMotorista(id)));
        r << P::bloco(campos);
    }
    return cargaTeste::blocoArrays(r);
}

void centralDemonstracao::seguirLogins()
{
    QHash<quint64, quint32> perfis;
    for (const QList<parametroTeste>& x : m_listas.value(371))
        perfis.insert(campoNumerico(x, 0), quint32(campoNumerico(x, 3)));
    QList<QList<parametroTeste>> r;
    for (const QList<parametroTeste>& l : m_listas.value(62))
        r << QList<parametroTeste>{P::u32(0, quint32(campoNumerico(l, 0))), P::latin1(1, campoTexto(l, 1)),
                                   P::latin1(2, campoTexto(l, 2)), P::u32(3, perfis.value(campoNumerico(l, 0)))};
    m_listas.insert(371, r);
}

void centralDemonstracao::filhosDaAmostra(quint16 lista, quint32 pai, const QByteArray& resposta)
{
    const listaPorPai* l = porPai(lista);
    for (QList<parametroTeste> r : registrosDoBloco(resposta)) {
        r << P::u32(l->pai, pai);
        m_listas[lista] << r;
    }
    m_pais.insert(qMakePair(lista, pai));
}

QByteArray centralDemonstracao::detalhe(quint16 codigo, quint32 id, const QByteArray& base) const
{
    const auto kept = m_detalhes.constFind(qMakePair(codigo, id));
    if (kept == m_detalhes.constEnd())
        return base;
    QList<parametroTeste> campos;
    const int tamanho = P::lerBloco(base, 0, &campos);
    if (tamanho < 0)
        return base;
    QByteArray payload = base.mid(tamanho);
    for (const parametroTeste& p : *kept) {
        if (p.id == 200) {
            payload = p.valor;
            definir(campos, P::u32(14, quint32(payload.size())));
        } else {
            definir(campos, p);
        }
    }
    return P::bloco(campos) + payload;
}

namespace {

// A report as the central lays it out: its title, its columns and its rows.
struct tabelaRelatorio
{
    QString titulo;
    QStringList colunas;
    QList<QStringList> linhas;
};

// Rows of an HTML report page; a longer report takes more pages.
constexpr int kLinhasPagina = 40;

// The logs of the Logs menu, by their report id.
QString tituloLog(quint32 reloid)
{
    switch (reloid) {
    case 27: return QStringLiteral("Log de associação de veículos");
    case 28: return QStringLiteral("Log de erro ao embarcar ação embarcada ZPT");
    case 29: return QStringLiteral("Log de tempo de expiração de comando GPRS e satelital");
    case 30: return QStringLiteral("Log de configuração de restrição de condição e ação de alerta e ação embarcada");
    case 46: return QStringLiteral("Log de associação de Grupos de veículos");
    default: return QString();
    }
}

// The period a report asks for (its first two values, in the central's zone); a period that
// cannot be read is the sample's day.
QPair<QDateTime, QDateTime> periodo(const quadroTeste& q)
{
    const QString fmt = QStringLiteral("dd/MM/yyyy hh:mm:ss");
    QDateTime de = QDateTime::fromString(q.texto(3), fmt);
    QDateTime ate = QDateTime::fromString(q.texto(4), fmt);
    if (!de.isValid())
        de = QDateTime(centralDemonstracao::dia(), QTime(6, 0));
    if (!ate.isValid() || ate <= de)
        ate = de.addSecs(12 * 3600);
    return qMakePair(de, ate);
}

// The values a report request carries for its filters, in their order (between the request's
// first three values and the four that end it).
QStringList valoresDoRelatorio(const quadroTeste& q)
{
    QStringList r;
    for (int i = 3; i < q.parametros.size() - 4; ++i)
        r << q.texto(i);
    return r;
}

// A log of the Logs menu as the central keeps it: its own columns, and its entries of the period
// (a quarter of an hour apart) for the vehicle and the embedded action asked for ("%": any), the
// newest first, at most the quantity asked for.
void lerLog(quint32 reloid, const quadroTeste& q, const QPair<QDateTime, QDateTime>& p,
            const QList<cargaTeste::veiculo>& veiculos, tabelaRelatorio& t)
{
    const QString fmt = QStringLiteral("dd/MM/yyyy hh:mm:ss");
    const QStringList v = valoresDoRelatorio(q);
    const QString veiculo = reloid == 27 || reloid == 28 || reloid == 46 ? v.value(2) : QString();
    const QString acao = reloid == 28 ? v.value(3) : QString();
    const int quantidade = v.value(v.size() - 1).toInt();
    const QStringList logins{QStringLiteral("ana"), QStringLiteral("bruno"), QStringLiteral("carla")};
    const QStringList grupos{QStringLiteral("LEITE"), QStringLiteral("GRÃOS"), QStringLiteral("FRIGORÍFICOS")};
    const QList<QPair<QString, QString>> acoes{{QStringLiteral("31"), QStringLiteral("Bloqueio noturno")},
                                               {QStringLiteral("32"), QStringLiteral("Aviso de porta")}};
    const QStringList erros{QStringLiteral("Equipamento sem resposta"), QStringLiteral("Memória de ações cheia"),
                            QStringLiteral("Versão do equipamento não aceita a ação")};
    const QStringList restricoes{QStringLiteral("Condição de alerta"), QStringLiteral("Ação de alerta"),
                                 QStringLiteral("Ação embarcada")};
    const QStringList valoresRestricao{QStringLiteral("502 < 90"), QStringLiteral("21 O 1"), QStringLiteral("516 O 1")};
    switch (reloid) {
    case 27:
        t.colunas = QStringList{QStringLiteral("Data"), QStringLiteral("Login"), QStringLiteral("Placa"),
                                QStringLiteral("Login associado"), QStringLiteral("Operação")};
        break;
    case 28:
        t.colunas = QStringList{QStringLiteral("Data"), QStringLiteral("Placa"), QStringLiteral("Ação embarcada ZPT"),
                                QStringLiteral("Erro")};
        break;
    case 29:
        t.colunas = QStringList{QStringLiteral("Data"), QStringLiteral("Login"), QStringLiteral("Expiração GPRS (min)"),
                                QStringLiteral("Expiração satelital (min)")};
        break;
    case 30:
        t.colunas = QStringList{QStringLiteral("Data"), QStringLiteral("Login"), QStringLiteral("Restrição"),
                                QStringLiteral("Valor"), QStringLiteral("Situação")};
        break;
    default:
        t.colunas = QStringList{QStringLiteral("Data"), QStringLiteral("Login"), QStringLiteral("Grupo de veículos"),
                                QStringLiteral("Placa"), QStringLiteral("Operação")};
        break;
    }
    for (int i = 0; i < 48 && !veiculos.isEmpty() && (quantidade <= 0 || t.linhas.size() < quantidade); ++i) {
        const QDateTime quando = p.second.addSecs(-i * 900);
        if (quando < p.first)
            break;
        const cargaTeste::veiculo& x = veiculos.at(i % veiculos.size());
        const QPair<QString, QString>& a = acoes.at(i % acoes.size());
        if ((!veiculo.isEmpty() && veiculo != QLatin1String("%") && veiculo != QString::number(x.veioid))
            || (!acao.isEmpty() && acao != QLatin1String("%") && acao != a.first))
            continue;
        const QString data = quando.toString(fmt);
        const QString operacao = i % 3 ? QStringLiteral("Associado") : QStringLiteral("Desassociado");
        switch (reloid) {
        case 27:
            t.linhas << QStringList{data, logins.at(i % 3), x.placa, logins.at((i + 1) % 3), operacao};
            break;
        case 28:
            t.linhas << QStringList{data, x.placa, a.second, erros.at(i % erros.size())};
            break;
        case 29:
            t.linhas << QStringList{data, logins.at(i % 3), QString::number(30 * (1 + i % 4)),
                                    QString::number(720 * (1 + i % 2))};
            break;
        case 30:
            t.linhas << QStringList{data, logins.at(i % 3), restricoes.at(i % 3), valoresRestricao.at(i % 3),
                                    i % 2 ? QStringLiteral("Liberada") : QStringLiteral("Restrita")};
            break;
        default:
            t.linhas << QStringList{data, logins.at(i % 3), grupos.at(i % 3), x.placa, operacao};
            break;
        }
    }
}

} // namespace

void centralDemonstracao::responderRelatorio(const quadroTeste& q)
{
    const quint32 reloid = quint32(q.numero(0));
    const quint32 veioid = quint32(q.numero(1));
    tabelaRelatorio t;
    t.titulo = QStringLiteral("Relatório %1").arg(reloid);
    for (const cargaTeste::relatorio& r : m_frota.relatorios)
        if (r.reloid == reloid)
            t.titulo = r.nome;
    if (!tituloLog(reloid).isEmpty())
        t.titulo = tituloLog(reloid);
    int indice = 0; // the vehicle asked for, else the first
    for (int i = 0; i < m_frota.veiculos.size(); ++i)
        if (m_frota.veiculos.at(i).veioid == veioid)
            indice = i;
    const int frota = qMin(m_frota.veiculos.size(), m_frota.posicoes.size());
    const QString fmt = QStringLiteral("dd/MM/yyyy hh:mm:ss");
    const QPair<QDateTime, QDateTime> p = periodo(q);
    const QStringList logins{QStringLiteral("ana"), QStringLiteral("bruno"), QStringLiteral("carla")};
    // The routes as their register keeps them now.
    QStringList rotas;
    for (const QList<parametroTeste>& r : m_listas.value(26))
        rotas << campoTexto(r, 1);
    if (rotas.isEmpty())
        rotas << QString();
    switch (reloid) {
    case 5: // the last position of every vehicle
        t.colunas = QStringList{QStringLiteral("Placa"), QStringLiteral("Data"), QStringLiteral("Velocidade"),
                                QStringLiteral("Município"), QStringLiteral("Rua")};
        for (int i = 0; i < frota && i < 120; ++i) {
            const cargaTeste::posicao& x = m_frota.posicoes.at(i);
            t.linhas << QStringList{m_frota.veiculos.at(i).placa, x.data, QStringLiteral("%1 km/h").arg(x.velocidade),
                                    x.municipio, x.rua};
        }
        break;
    case 7: { // the keypad messages of the fleet
        const QStringList mensagens{QStringLiteral("Início de jornada"), QStringLiteral("Chegada ao cliente"),
                                    QStringLiteral("Aguardando descarga"), QStringLiteral("Parada para refeição"),
                                    QStringLiteral("Fim de jornada")};
        t.colunas = QStringList{QStringLiteral("Placa"), QStringLiteral("Data"), QStringLiteral("Mensagem"),
                                QStringLiteral("Origem")};
        for (int i = 0; i < 60 && frota > 0; ++i)
            t.linhas << QStringList{m_frota.veiculos.at(i % frota).placa, p.first.addSecs(i * 600).toString(fmt),
                                    mensagens.at(i % mensagens.size()),
                                    i % 3 ? QStringLiteral("Teclado") : QStringLiteral("Central")};
        break;
    }
    case 9: // the operations started and ended
        t.colunas = QStringList{QStringLiteral("Placa"), QStringLiteral("Início"), QStringLiteral("Login de início"),
                                QStringLiteral("Fim"), QStringLiteral("Login de fim"), QStringLiteral("Rota")};
        for (int i = 0; i < 30 && frota > 0; ++i)
            t.linhas << QStringList{m_frota.veiculos.at(i % frota).placa, p.first.addSecs(i * 1800).toString(fmt),
                                    logins.at(i % 3), p.first.addSecs(i * 1800 + 5400).toString(fmt),
                                    logins.at((i + 1) % 3), rotas.at(i % rotas.size())};
        break;
    case 11: // the route of the vehicle asked for: a position every five minutes of the period
        t.titulo = QStringLiteral("%1 - %2").arg(t.titulo, m_frota.veiculos.value(indice).placa);
        t.colunas = QStringList{QStringLiteral("Data"), QStringLiteral("Latitude"), QStringLiteral("Longitude"),
                                QStringLiteral("Velocidade"), QStringLiteral("Ignição")};
        if (indice < frota) {
            cargaTeste::posicao x = m_frota.posicoes.at(indice);
            quint32 passo = 1;
            for (QDateTime d = p.first; d <= p.second && t.linhas.size() < 150; d = d.addSecs(300), ++passo) {
                x = frotaTeste::mover(x, passo);
                t.linhas << QStringList{d.toString(fmt), QString::number(x.latitude, 'f', 5),
                                        QString::number(x.longitude, 'f', 5), QStringLiteral("%1 km/h").arg(x.velocidade),
                                        x.velocidade ? QStringLiteral("Ligada") : QStringLiteral("Desligada")};
            }
        }
        break;
    case 12: // the stops of the vehicle asked for
        t.titulo = QStringLiteral("%1 - %2").arg(t.titulo, m_frota.veiculos.value(indice).placa);
        t.colunas = QStringList{QStringLiteral("Início"), QStringLiteral("Fim"), QStringLiteral("Duração"),
                                QStringLiteral("Local")};
        for (QDateTime d = p.first.addSecs(3600); d < p.second && t.linhas.size() < 20; d = d.addSecs(3 * 3600))
            t.linhas << QStringList{d.toString(fmt), d.addSecs(1200).toString(fmt), QStringLiteral("00:20:00"),
                                    rotas.at(t.linhas.size() % rotas.size()) + QStringLiteral(" - pátio")};
        break;
    case 27:
    case 28:
    case 29:
    case 30:
    case 46:
        lerLog(reloid, q, p, m_frota.veiculos, t);
        break;
    default: // a log: who did what, when
        t.colunas = QStringList{QStringLiteral("Data"), QStringLiteral("Login"), QStringLiteral("Placa"),
                                QStringLiteral("Descrição")};
        for (int i = 0; i < 25 && frota > 0; ++i)
            t.linhas << QStringList{p.first.addSecs(i * 900).toString(fmt), logins.at(i % 3),
                                    m_frota.veiculos.at(i % frota).placa,
                                    i % 2 ? QStringLiteral("Associação incluída") : QStringLiteral("Configuração alterada")};
        break;
    }
    // The pages travel in Latin-1, each ended by a zero byte; a table in CSV is one text.
    QByteArray dados;
    if (q.numero(2) == 4) {
        QString texto = t.colunas.join(QLatin1Char(';')) + QLatin1Char('\n');
        for (const QStringList& l : t.linhas)
            texto += l.join(QLatin1Char(';')) + QLatin1Char('\n');
        dados = texto.toLatin1() + '\0';
    } else {
        const int paginas = qMax(1, int((t.linhas.size() + kLinhasPagina - 1) / kLinhasPagina));
        for (int k = 0; k < paginas; ++k) {
            QString pagina = QStringLiteral("<html><body><h2>%1</h2><p>Página %2 de %3</p><table border=\"1\"><tr>")
                                 .arg(t.titulo.toHtmlEscaped())
                                 .arg(k + 1)
                                 .arg(paginas);
            for (const QString& c : t.colunas)
                pagina += QStringLiteral("<th>%1</th>").arg(c.toHtmlEscaped());
            pagina += QStringLiteral("</tr>");
            for (const QStringList& l : t.linhas.mid(k * kLinhasPagina, kLinhasPagina)) {
                pagina += QStringLiteral("<tr>");
                for (const QString& c : l)
                    pagina += QStringLiteral("<td>%1</td>").arg(c.toHtmlEscaped());
                pagina += QStringLiteral("</tr>");
            }
            if (t.linhas.isEmpty())
                pagina += QStringLiteral("<tr><td colspan=\"%1\">Nenhum registro no período.</td></tr>").arg(t.colunas.size());
            pagina += QStringLiteral("</table></body></html>");
            dados += pagina.toLatin1() + '\0';
        }
    }
    const QByteArray z = qCompress(dados).mid(4); // zlib's stream, without Qt's length prefix
    m_central.temporaria().enviarQuadro(
        'A', kCodigoRelatorio, q.ticket, P::bloco({P::u32(0, quint32(dados.size())), P::u32(1, quint32(z.size()))}) + z);
}

void centralDemonstracao::moverFrota(const QList<int>& parados)
{
    m_parados = parados;
    connect(&m_relogio, &QTimer::timeout, this, &centralDemonstracao::passo, Qt::UniqueConnection);
    m_relogio.start(1000);
}

void centralDemonstracao::passo()
{
    QTcpSocket* c = m_central.eventos().cliente();
    if (!c || c->state() != QAbstractSocket::ConnectedState)
        return;
    ++m_passo;
    QList<QByteArray> quadros;
    const int n = m_frota.posicoes.size();
    for (int k = int(m_passo % 10); k < n; k += 10) {
        if (m_parados.contains(k))
            continue;
        m_frota.posicoes[k] = frotaTeste::mover(m_frota.posicoes.at(k), m_passo);
        quadros << frotaTeste::eventoPosicao(m_frota.posicoes.at(k), m_ticket++);
    }
    if (m_passo % kSegundosOcorrencia == 0) {
        cargaTeste::ocorrencia o = cargaTeste::ocorrenciaN(int(m_passo));
        o.ocooid = m_proximaOcorrencia++;
        o.veioid = m_frota.veiculos.at(int(m_passo * 13 % quint32(n))).veioid;
        quadros << frotaTeste::eventoOcorrencia(o, m_ticket++);
    }
    m_central.eventos().enviarAgrupado(quadros);
}
