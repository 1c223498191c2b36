// Request slots of ZPT areas and their groups and layouts, circular areas, areas drawn on
// the web map and the direction arrows of speed areas.
#include "tcpclient.h"
#include "tcpclient_requisicoes_apoio.h"

using namespace requisicoes;

namespace {

using R = tcpClient::requisicao;

// name, code, format[, command-rights bit[, entry message of the log line]]
constexpr R rGetAreasZpt{"getAreasZpt", 190, "0"};
// One id, two texts, four doubles for the two corners and one byte for the rule, which are the
// indices 0 to 7 of the method below.
constexpr R rInserirAtualizarAreaZpt{"inserirAtualizarAreaZpt", 191, "Ussddddu", 0, "inserirAtualizarAreaZpt()"};
constexpr R rExcluirAreaZpt{"excluirAreaZpt", 192, "U"};
constexpr R rGetGrupoAreasZpt{"getGrupoAreasZpt", 193, "0"};
constexpr R rGetAreasZptGrupo{"getAreasZptGrupo", 195, "U"};
constexpr R rInserirGrupoAreasZpt{"inserirGrupoAreasZpt", 194, "Usx"};
constexpr R rExcluirGrupoAreasZpt{"excluirGrupoAreasZpt", 196, "U"};
constexpr R rEmbarcarGrupoAreasZpt{"embarcarGrupoAreasZpt", 197, "UU"};
constexpr R rDesembarcarGrupoAreasZPT{"desembarcarGrupoAreasZPT", 198, "U"};
constexpr R rGetConfigGrupoAreasZpt{"getConfigGrupoAreasZpt", 226, "0"};
constexpr R rInsConfigGrupoAreasZpt{"insConfigGrupoAreasZpt", 227, "s"};
constexpr R rGetLayoutsGrupoAreasZpt{"getLayoutsGrupoAreasZpt", 228, "0"};
constexpr R rGetDetalheLayoutGrupoAreasZpt{"getDetalheLayoutGrupoAreasZpt", 229, "U"};
constexpr R rExcluirLayoutGrupoAreasZpt{"excluirLayoutGrupoAreasZpt", 230, "U"};
constexpr R rInsLayoutGrupoAreasZpt{"insLayoutGrupoAreasZpt", 231, "Usx"};
constexpr R rEmbarcarLayoutGrupoAreasZpt{"embarcarLayoutGrupoAreasZpt", 232, "UU"};
constexpr R rDesembarcarLayoutGrupoAreasZpt{"desembarcarLayoutGrupoAreasZpt", 233, "U"};

constexpr R rGetAreaCircular{"getAreaCircular", 411, "0"};
// Where the ZPT area has a second corner, the circle has a 32-bit radius: UssddUu against
// Ussddddu. The rule therefore has index 6 here and 7 there.
constexpr R rInserirAtualizarAreaCircular{"inserirAtualizarAreaCircular", 417, "UssddUu", 0,
                                          "inserirAtualizarAreaCircular()"};
constexpr R rExcluirAreaCircular{"excluirAreaCircular", 412, "U"};
// The array sits before the last byte, so the vertices are argument 3 and the rule is argument 4.
constexpr R rInserirAtualizarAreaComDescricao{"inserirAtualizarAreaComDescricao", 416, "Ussxu"};
constexpr R rAutenticacaoAreaOnline{"autenticacaoAreaOnline", 413, "0"};
constexpr R rGetAreaSetas{"getAreaSetas", 452, "Uu"};
constexpr R rInserirAtualizarSeta{"inserirAtualizarSeta", 453, "UUUx"};
constexpr R rAutenticacaoAreaSetas{"autenticacaoAreaSetas", 455, "0"};

// One direction arrow as the insert sends it (ids 0-13).
constexpr const char* FORMATO_SETA = "UuuUUUUUuddddd";

} // namespace

// --- ZPT areas and groups ------------------------------------------------------------------

void tcpClient::getAreasZpt(QObject* solicitante) { enviar(rGetAreasZpt, solicitante, QVariant()); }

void tcpClient::inserirAtualizarAreaZpt(QObject* solicitante, uint32_t arezptoid, QString arezptnome,
                                        QString arezptdescricao, double arezptlatitude1, double arezptlongitude1,
                                        double arezptlatitude2, double arezptlongitude2, bool arezptregra)
{
    // The kept list holds the texts as the caller gave them, while the request carries their
    // latin1() form. Its order, id, name, description, both corners and the rule, matters to
    // whoever reads it back by position. The rule stays a bool here and is turned into a byte only
    // for the send, where the format has u.
    const QVariantList guardado{uint(arezptoid),  arezptnome,       arezptdescricao,  arezptlatitude1,
                                arezptlongitude1, arezptlatitude2, arezptlongitude2, arezptregra};
    enviar(rInserirAtualizarAreaZpt, solicitante, guardado,
           {{arezptoid, 0},
            {latin1(arezptnome), 1},
            {latin1(arezptdescricao), 2},
            {arezptlatitude1, 3},
            {arezptlongitude1, 4},
            {arezptlatitude2, 5},
            {arezptlongitude2, 6},
            {quint8(arezptregra), 7}});
}

void tcpClient::excluirAreaZpt(QObject* solicitante, uint32_t arezptoid)
{
    enviar(rExcluirAreaZpt, solicitante, QVariantList{uint(arezptoid)}, {{arezptoid, 0}});
}

void tcpClient::getGrupoAreasZpt(QObject* solicitante) { enviar(rGetGrupoAreasZpt, solicitante, QVariant()); }

void tcpClient::getAreasZptGrupo(QObject* solicitante, uint32_t gprarezptoid)
{
    // The group id is kept as well as sent, so the areas that come back can be matched with the
    // group they were asked for.
    enviar(rGetAreasZptGrupo, solicitante, QVariantList{uint(gprarezptoid)}, {{gprarezptoid, 0}});
}

void tcpClient::inserirGrupoAreasZpt(QObject* solicitante, uint32_t gprarezptoid, QString gprarezptnome,
                                     QList<uint32_t> lstAreasZpt)
{
    // Packing comes first because the send below reads the array and this length together. What is
    // kept is the group id with the area ids; the group's name is sent but not kept.
    const int tamanho = montarArrayIds(lstAreasZpt);
    enviar(rInserirGrupoAreasZpt, solicitante, listaComIds(gprarezptoid, lstAreasZpt),
           {{gprarezptoid, 0}, {latin1(gprarezptnome), 1}, {bufferArray(), 2, tamanho}});
}

void tcpClient::excluirGrupoAreasZpt(QObject* solicitante, uint32_t gprarezptoid)
{
    enviar(rExcluirGrupoAreasZpt, solicitante, QVariantList{uint(gprarezptoid)}, {{gprarezptoid, 0}});
}

// The vehicle goes first and the group second, the reverse of embarcarLayoutGrupoAreasZpt. Both
// are 32-bit ids, so a swap would fit the format and go unnoticed.
void tcpClient::embarcarGrupoAreasZpt(QObject* solicitante, uint32_t veioid, uint32_t gprarezptoid)
{
    enviar(rEmbarcarGrupoAreasZpt, solicitante, QVariant(), {{veioid, 0}, {gprarezptoid, 1}});
}

// No group id is sent: the vehicle is the only thing this request can name.
void tcpClient::desembarcarGrupoAreasZPT(QObject* solicitante, uint32_t veioid)
{
    enviar(rDesembarcarGrupoAreasZPT, solicitante, id32(veioid), {{veioid, 0}});
}

// --- names and layouts of the 15 ZPT area groups ------------------------------------------

void tcpClient::getConfigGrupoAreasZpt(QObject* solicitante)
{
    enviar(rGetConfigGrupoAreasZpt, solicitante, QVariant());
}

void tcpClient::insConfigGrupoAreasZpt(QObject* solicitante, QString strConfig)
{
    // The whole configuration is one text argument, passed on without being parsed or checked
    // here.
    enviar(rInsConfigGrupoAreasZpt, solicitante, QVariant(), {{latin1(strConfig), 0}});
}

void tcpClient::getLayoutsGrupoAreasZpt(QObject* solicitante)
{
    enviar(rGetLayoutsGrupoAreasZpt, solicitante, QVariant());
}

void tcpClient::getDetalheLayoutGrupoAreasZpt(QObject* solicitante, uint32_t idLayout)
{
    enviar(rGetDetalheLayoutGrupoAreasZpt, solicitante, id32(idLayout), {{idLayout, 0}});
}

void tcpClient::excluirLayoutGrupoAreasZpt(QObject* solicitante, uint32_t idLayout)
{
    enviar(rExcluirLayoutGrupoAreasZpt, solicitante, id32(idLayout), {{idLayout, 0}});
}

void tcpClient::insLayoutGrupoAreasZpt(QObject* solicitante, uint32_t idLayout, QString nomeLayout,
                                       QList<uint32_t> lstAreasZpt, QList<uint16_t> lstGruposAreasZpt)
{
    // The two lists are parallel: lists of different lengths form no layout.
    if (lstAreasZpt.size() != lstGruposAreasZpt.size()) {
        // With 3 areas and 2 groups no layout request is sent. Returning here also protects the
        // loop below, which takes its length from the first list and uses the same index on the
        // second. Two empty lists pass the check.
        recusarEnvio(rInsLayoutGrupoAreasZpt, solicitante, -1);
        return;
    }
    // Builds one record for each index, pairing the area with the group at the same position. The
    // 16-bit group number is widened to 32 bits because the record format is UU.
    const int tamanho = montarArray(lstAreasZpt.size(), [&](int i) {
        return adicionar_registro_array("UU", {{lstAreasZpt.at(i), 0}, {quint32(lstGruposAreasZpt.at(i)), 1}});
    });
    enviar(rInsLayoutGrupoAreasZpt, solicitante, QVariant(),
           {{idLayout, 0}, {latin1(nomeLayout), 1}, {bufferArray(), 2, tamanho}});
}

void tcpClient::embarcarLayoutGrupoAreasZpt(QObject* solicitante, uint32_t veioid, uint32_t idLayout)
{
    // The layout goes first, the vehicle second.
    enviar(rEmbarcarLayoutGrupoAreasZpt, solicitante, id32(idLayout), {{idLayout, 0}, {veioid, 1}});
}

void tcpClient::desembarcarLayoutGrupoAreasZpt(QObject* solicitante, uint32_t idLayout)
{
    // The window passes the vehicle's id here.
    enviar(rDesembarcarLayoutGrupoAreasZpt, solicitante, id32(idLayout), {{idLayout, 0}});
}

// --- circular areas, areas of the web map, arrows ------------------------------------------

void tcpClient::getAreaCircular(QObject* solicitante) { enviar(rGetAreaCircular, solicitante, QVariant()); }

void tcpClient::inserirAtualizarAreaCircular(QObject* solicitante, uint32_t arecoid, QString arecnome,
                                             QString arecdescricao, double areclatitude, double areclongitude,
                                             uint32_t raio, bool arecregra)
{
    // Seven values are kept, one fewer than for a ZPT area: the radius is at position 5 and the
    // rule at 6. Code that reads both kinds back cannot use the same positions.
    const QVariantList guardado{uint(arecoid), arecnome, arecdescricao, areclatitude,
                                areclongitude, uint(raio), arecregra};
    enviar(rInserirAtualizarAreaCircular, solicitante, guardado,
           {{arecoid, 0},
            {latin1(arecnome), 1},
            {latin1(arecdescricao), 2},
            {areclatitude, 3},
            {areclongitude, 4},
            {raio, 5},
            {quint8(arecregra), 6}});
}

// The parameter is named as for the ZPT areas, but the request is the one for circular areas, code
// 412 and not 192.
void tcpClient::excluirAreaCircular(QObject* solicitante, uint32_t arezptoid)
{
    enviar(rExcluirAreaCircular, solicitante, QVariantList{uint(arezptoid)}, {{arezptoid, 0}});
}

void tcpClient::inserirAtualizarAreaComDescricao(QObject* solicitante, uint32_t id, QString arenome,
                                                 QString aredescricao, QList<ponto> lstPontos, bool areregra)
{
    // Vertices latitude first; the rule comes after them.
    const int tamanho = montarArray(lstPontos.size(), [&](int i) {
        // A vertex is a record of two doubles. The number of vertices is not sent as an argument
        // of its own, unlike the number of arrows in inserirAtualizarSeta.
        return adicionar_registro_array("dd", {{lstPontos.at(i).latitude, 0}, {lstPontos.at(i).longitude, 1}});
    });
    enviar(rInserirAtualizarAreaComDescricao, solicitante, QVariant(),
           {{id, 0}, {latin1(arenome), 1}, {latin1(aredescricao), 2}, {bufferArray(), 3, tamanho}, {quint8(areregra), 4}});
}

void tcpClient::autenticacaoAreaOnline(QObject* solicitante)
{
    // An empty list is kept, not an empty QVariant as in getAreaCircular. The two differ for a
    // reader: a QVariant holding an empty list is valid, a default one is not.
    // autenticacaoAreaSetas does the same.
    enviar(rAutenticacaoAreaOnline, solicitante, QVariantList());
}

void tcpClient::getAreaSetas(QObject* solicitante, uint32_t areaiod, uint8_t areaType)
{
    // Area and type are kept together, the type as an int although it is sent as a byte.
    enviar(rGetAreaSetas, solicitante, QVariantList{uint(areaiod), int(areaType)}, {{areaiod, 0}, {areaType, 1}});
}

// The list comes in by non-const reference but is only read here. Each arrow becomes one record,
// and the records travel behind the area, its type and their count.
void tcpClient::inserirAtualizarSeta(QObject* solicitante, uint32_t idArea, uint8_t tipoArea, QList<areaSeta>& setas)
{
    const int tamanho = montarArray(setas.size(), [&](int i) {
        // The test on the side is case-sensitive and looks at the first letter only, so an empty
        // type or a lower-case "e" also gives side 1.
        const areaSeta& s = setas.at(i);
        // Side 0 on entering ("E..."), 1 for anything else; the number's low byte.
        const quint8 lado = s.tipo.startsWith(QLatin1Char('E')) ? 0 : 1;
        // The indices follow FORMATO_SETA letter by letter: the id, two bytes, five 32-bit values,
        // one byte and five doubles. A new field needs a letter there and an index here. An arrow
        // numbered 258 goes out as 2.
        return adicionar_registro_array(FORMATO_SETA, {{s.id, 0},
                                                          {lado, 1},
                                                          {quint8(s.numero), 2},
                                                          {s.velocidadeSeco, 3},
                                                          {s.velocidadeChuva, 4},
                                                          {s.espera, 5},
                                                          {s.audio, 6},
                                                          {s.valor, 7},
                                                          {s.flag, 8},
                                                          {s.valor1, 9},
                                                          {s.valor2, 10},
                                                          {s.valor3, 11},
                                                          {s.valor4, 12},
                                                          {s.angulo, 13}});
    });
    // The format is UUUx, so the 8-bit type and the list's size are both widened to 32 bits;
    // getAreaSetas sends the type as a single byte instead.
    enviar(rInserirAtualizarSeta, solicitante, QVariant(),
           {{idArea, 0}, {quint32(tipoArea), 1}, {quint32(setas.size()), 2}, {bufferArray(), 3, tamanho}});
}

void tcpClient::autenticacaoAreaSetas(QObject* solicitante)
{
    enviar(rAutenticacaoAreaSetas, solicitante, QVariantList());
}
