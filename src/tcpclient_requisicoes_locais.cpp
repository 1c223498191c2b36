// Request slots of tcpClient: routes, polygon areas, reference points, point groups,
// point-group layouts and point sequences.
#include "tcpclient.h"

#include <QtEndian>

#include <cstring>

namespace {

using R = tcpClient::requisicao;

// name, code, format[, command-rights bit[, entry message of the log line]]
constexpr R rInserirRotaForcar{"inserirRota", 110, "sUux", 0, ""};
// The letters of a format stand for the values in the same order as the list given to enviar().
// Here "sUx" is the name as text, the radius as a 32-bit number and the nested array of points. A
// slot that gains or loses a value needs its format and its indexes changed together.
constexpr R rInserirRota{"inserirRota", 23, "sUx"};
constexpr R rAtualizarRota{"atualizarRota", 24, "UsUx"};
// The final U is the byte count of the raw point records, which are handed to enviar() separately
// as a payload. The array-based route requests above end in x instead and carry the points as a
// parameter.
constexpr R rInserirRota2{"inserirRota2", 268, "sUuU"};
constexpr R rAtualizarRota2{"atualizarRota2", 267, "UsUU"};
constexpr R rGetRotas{"getRotas", 26, "0"};
constexpr R rExcluirRota{"excluirRota", 25, "U"};
constexpr R rGetPontosRota{"getPontosRota", 27, "U"};
// Insert and update of an area use different layouts: the insert announces a raw payload by its
// size (U), the update carries a nested array (x). The vertex order differs too, so the two cannot
// share one builder.
constexpr R rInserirArea{"inserirArea", 32, "suU"};
constexpr R rAtualizarArea{"atualizarArea", 33, "Usux"};
constexpr R rGetAreas{"getAreas", 410, "0"};
constexpr R rExcluirArea{"excluirArea", 34, "U"};
constexpr R rGetPontosArea{"getPontosArea", 36, "U"};

// The 0 fills the rights field so that the entry message after it can be given.
constexpr R rInserirPontoReferencia{"inserirPontoReferencia", 38, "ssddddsu", 0, "inserirPontoReferencia()"};
constexpr R rAtualizarPontoReferencia{"atualizarPontoReferencia", 39, "Ussddddsu", 0, "atualizarPontoReferencia()"};
constexpr R rExcluirPontoReferencia{"excluirPontoReferencia", 40, "U"};
constexpr R rGetPontoReferencia{"getPontoReferencia", 112, "U"};
constexpr R rGetPontosReferenciaEmbarcadosZpt{"getPontosReferenciaEmbarcadosZpt", 219, "0", 0, ""};
constexpr R rGetGrupo{"getGrupo", 46, "0"};
constexpr R rGetPontosGrupo{"getPontosGrupo", 47, "U"};
constexpr R rExcluirGrupo{"excluirGrupo", 45, "U"};
// The payload size is signed here (i), and the slot casts it to qint32 to match. The route and
// area requests declare theirs as U.
constexpr R rAssociarGrupoPontos{"associarGrupoPontos", 44, "Usi"};
// The entry message is empty because the slot writes its own log line, which also shows alvo.
constexpr R rManipularGrupoPontoAlvo{"manipularGrupoPontoAlvo", 111, "Usui", 0, ""};
constexpr R rEmbarcarGrupo{"embarcarGrupo", 48, "UU"};
constexpr R rDesembarcarGrupo{"desembarcarGrupo", 49, "U"};
constexpr R rEmbarcarGrupoPontosMulti{"embarcarGrupoPontosMulti", 235, "Ux"};
constexpr R rDesembarcarGrupoPontosMulti{"desembarcarGrupoPontosMulti", 236, "x"};
constexpr R rGetConfigGrupoPonto{"getConfigGrupoPonto", 182, "0"};
constexpr R rInsConfigGrupoPonto{"insConfigGrupoPonto", 183, "s"};
constexpr R rGetLayoutsGrupoPonto{"getLayoutsGrupoPonto", 184, "0"};
constexpr R rInsLayoutGrupoPonto{"insLayoutGrupoPonto", 185, "Usx"};
constexpr R rGetDetalheLayoutGrupoPonto{"getDetalheLayoutGrupoPonto", 186, "U"};
constexpr R rExcluirLayoutGrupoPonto{"excluirLayoutGrupoPonto", 189, "U"};
// Both values are U, so the format cannot reveal a swapped pair: the layout is parameter 0 and the
// vehicle parameter 1, the reverse of embarcarGrupo, which puts the vehicle first.
constexpr R rEmbarcarLayoutGrupoPonto{"embarcarLayoutGrupoPonto", 187, "UU"};
constexpr R rDesembarcarLayoutGrupoPonto{"desembarcarLayoutGrupoPonto", 188, "U"};
constexpr R rGetLayoutGruposPontoAtual{"getLayoutGruposPontoAtual", 218, "U", 0, ""};
constexpr R rEmbarcarSequenciaPontosZpt{"embarcarSequenciaPontosZpt", 221, "UUU", 0, ""};

// Raw payloads after the frame: their records and fields, little-endian.
constexpr int TEXTO_PONTO_ROTA = 512;
// 532 bytes a point, so a route of two points makes a payload of 1064 bytes. The fixed size lets
// records follow one another without separators.
constexpr int REGISTRO_PONTO_ROTA = TEXTO_PONTO_ROTA + 4 + 8 + 8;
// 16 bytes a vertex: a triangle takes 48.
constexpr int REGISTRO_VERTICE = 8 + 8;

// Writes the lowest byte first whatever the byte order of the host: 1000 (0x3E8) becomes E8 03 00
// 00.
void anexarU32(QByteArray& destino, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    destino.append(b, 4);
}

// Sends the bit pattern of the double unchanged, with no rounding or text form: 1.0 ends up as six
// zero bytes, then F0 3F.
void anexarReal(QByteArray& destino, double v)
{
    // The bits are copied with memcpy because reading a double through an integer pointer is
    // undefined behaviour in C++.
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    char b[8];
    qToLittleEndian(bits, b);
    destino.append(b, 8);
}

// Route points: the text in a zero-filled 512-byte field (cut to 512 bytes, then with no
// ending zero), the radius, longitude, latitude.
QByteArray payloadPontosRota(const QList<ponto>& pontos)
{
    QByteArray payload;
    payload.reserve(pontos.size() * REGISTRO_PONTO_ROTA);
    for (const ponto& p : pontos) {
        // The cut comes after the conversion, so it counts bytes as they are sent. It also keeps
        // the padding count on the next line from going negative.
        QByteArray texto = p.nome.toLatin1().left(TEXTO_PONTO_ROTA);
        // Pads to the full field so that the radius starts at offset 512 of its record: a 5-byte
        // name gets 507 zeros, a 512-byte name gets none.
        texto.append(TEXTO_PONTO_ROTA - texto.size(), '\0');
        payload.append(texto);
        anexarU32(payload, p.raio);
        // Longitude goes before latitude in the raw records, while the nested arrays built further
        // down put latitude first. Swapping them would still give a payload of the right size, so
        // no length check would notice.
        anexarReal(payload, p.longitude);
        anexarReal(payload, p.latitude);
    }
    return payload;
}

// Polygon vertices: longitude, latitude.
QByteArray payloadVertices(const QList<ponto>& pontos)
{
    QByteArray payload;
    payload.reserve(pontos.size() * REGISTRO_VERTICE);
    for (const ponto& p : pontos) {
        anexarReal(payload, p.longitude);
        anexarReal(payload, p.latitude);
    }
    return payload;
}

// Ids are packed back to back, 4 bytes apiece and without a count: three ids make 12 bytes. An
// empty list gives an empty payload, and the size sent with it is then 0.
QByteArray payloadIds(const QList<uint32_t>& ids)
{
    QByteArray payload;
    payload.reserve(ids.size() * 4);
    for (uint32_t id : ids)
        anexarU32(payload, id);
    return payload;
}

// Route points as a nested array of "sUdd" records: text, radius, latitude, longitude.
int montarArrayPontosRota(tcpClient& c, const QList<ponto>& pontos)
{
    // The return value is the array's length in bytes for the later enviar() call; the content
    // itself is fetched there through bufferArray(). The number beside each value is its position
    // in the record, matching the letters of "sUdd". Unlike the raw payload, the name is neither
    // cut nor padded here.
    return c.montarArray(pontos.size(), [&](int i) {
        const ponto& p = pontos.at(i);
        return c.adicionar_registro_array("sUdd",
                                          {{p.nome.toLatin1(), 0}, {p.raio, 1}, {p.latitude, 2}, {p.longitude, 3}});
    });
}

// Polygon vertices as a nested array of "dd" records: latitude, longitude.
int montarArrayVertices(tcpClient& c, const QList<ponto>& pontos)
{
    return c.montarArray(pontos.size(), [&](int i) {
        const ponto& p = pontos.at(i);
        return c.adicionar_registro_array("dd", {{p.latitude, 0}, {p.longitude, 1}});
    });
}

} // namespace

// --- routes and polygon areas ----------------------------------------------------------------

void tcpClient::inserirRota(QObject* solicitante, QString rotnome, uint32_t rotraio, QList<ponto> lstPontos,
                            bool forcar)
{
    // Logged by hand, before anything is built, because the request's own entry message is empty
    // and this line also has to show the flag.
    logRequisicao(rInserirRotaForcar.nome, QByteArray("> inserirRota() forçar =") + (forcar ? "1" : "0"));
    // The array has to be built before enviar(), since its length is one of the arguments.
    // bufferArray() takes no argument saying which array is meant, so do not build another one
    // between these two steps.
    const int tamanho = montarArrayPontosRota(*this, lstPontos);
    enviar(rInserirRotaForcar, solicitante, QVariant(),
           {{rotnome.toLatin1(), 0}, {rotraio, 1}, {quint8(forcar ? 1 : 0), 2}, {bufferArray(), 3, tamanho}});
}

// This overload is a request of its own, with code 23 and no flag on the wire. It does not forward
// to the one above with forcar set to false.
void tcpClient::inserirRota(QObject* solicitante, QString rotnome, uint32_t rotraio, QList<ponto> lstPontos)
{
    const int tamanho = montarArrayPontosRota(*this, lstPontos);
    enviar(rInserirRota, solicitante, QVariant(), {{rotnome.toLatin1(), 0}, {rotraio, 1}, {bufferArray(), 2, tamanho}});
}

// The route id leads and shifts the other parameters by one compared with the insert. Nothing is
// kept with the ticket, as the empty QVariant shows.
void tcpClient::atualizarRota(QObject* solicitante, uint32_t rotoid, QString rotnome, uint32_t rotraio,
                              QList<ponto> lstPontos)
{
    const int tamanho = montarArrayPontosRota(*this, lstPontos);
    enviar(rAtualizarRota, solicitante, QVariant(),
           {{rotoid, 0}, {rotnome.toLatin1(), 1}, {rotraio, 2}, {bufferArray(), 3, tamanho}});
}

// Unlike inserirRota, the points go as fixed 532-byte records after the frame, and parameter 3
// tells how many bytes follow. With two points that parameter is 1064.
void tcpClient::inserirRota2(QObject* solicitante, QString rotnome, uint32_t rotraio, QList<ponto> lstPontos,
                             bool forcar)
{
    const QByteArray payload = payloadPontosRota(lstPontos);
    // The size sent and the payload passed must come from the same byte array, otherwise the
    // announced length and the bytes that follow would disagree.
    enviar(rInserirRota2, solicitante, QVariant(),
           {{rotnome.toLatin1(), 0}, {rotraio, 1}, {quint8(forcar ? 1 : 0), 2}, {quint32(payload.size()), 3}},
           payload);
}

// Same raw records as inserirRota2, but the route id comes first and there is no forcar flag,
// hence the size is again parameter 3.
void tcpClient::atualizarRota2(QObject* solicitante, uint32_t rotoid, QString rotnome, uint32_t rotraio,
                               QList<ponto> lstPontos)
{
    const QByteArray payload = payloadPontosRota(lstPontos);
    enviar(rAtualizarRota2, solicitante, QVariant(),
           {{rotoid, 0}, {rotnome.toLatin1(), 1}, {rotraio, 2}, {quint32(payload.size()), 3}}, payload);
}

// A request without parameters pairs the format "0" with a call that gives no value list.
void tcpClient::getRotas(QObject* solicitante) { enviar(rGetRotas, solicitante, QVariant()); }

// The id is used twice: parameter 0 goes to the server, and the copy in the list stays with the
// ticket. The list form matters to whoever reads it back, because some other requests keep a bare
// value instead.
void tcpClient::excluirRota(QObject* solicitante, uint32_t rotoid)
{
    enviar(rExcluirRota, solicitante, QVariantList{rotoid}, {{rotoid, 0}});
}

void tcpClient::getPontosRota(QObject* solicitante, uint32_t rotoid, bool editar)
{
    // editar stays here for the reply; it does not travel.
    enviar(rGetPontosRota, solicitante, QVariantList{rotoid, editar}, {{rotoid, 0}});
}

// The vertices go raw after the frame, longitude first, with their size as parameter 2. A triangle
// announces 48 bytes.
void tcpClient::inserirArea(QObject* solicitante, QString arenome, QList<ponto> lstPontos, bool areregra)
{
    const QByteArray payload = payloadVertices(lstPontos);
    enviar(rInserirArea, solicitante, QVariant(),
           {{arenome.toLatin1(), 0}, {quint8(areregra ? 1 : 0), 1}, {quint32(payload.size()), 2}}, payload);
}

// Here the vertices go inside the frame as a nested array, latitude first, so a change to the
// vertex form must be made both here and in inserirArea.
void tcpClient::atualizarArea(QObject* solicitante, uint32_t areoid, QString arenome, QList<ponto> lstPontos,
                              bool areregra)
{
    const int tamanho = montarArrayVertices(*this, lstPontos);
    enviar(rAtualizarArea, solicitante, QVariant(),
           {{areoid, 0}, {arenome.toLatin1(), 1}, {quint8(areregra ? 1 : 0), 2}, {bufferArray(), 3, tamanho}});
}

void tcpClient::getAreas(QObject* solicitante) { enviar(rGetAreas, solicitante, QVariant()); }

void tcpClient::excluirArea(QObject* solicitante, uint32_t areoid)
{
    enviar(rExcluirArea, solicitante, QVariantList{areoid}, {{areoid, 0}});
}

void tcpClient::getPontosArea(QObject* solicitante, uint32_t areoid)
{
    enviar(rGetPontosArea, solicitante, QVariantList{areoid}, {{areoid, 0}});
}

// --- reference points --------------------------------------------------------------------------

void tcpClient::inserirPontoReferencia(QObject* solicitante, QString porenome, QString poredescricao,
                                       double porelatitude1, double porelongitude1, double porelatitude2,
                                       double porelongitude2, QString poreacao, uint8_t poreembarcado)
{
    // The values are given twice: once as they were received, to stay with the ticket, and once
    // for the wire, with the texts in Latin-1. A character outside Latin-1 is lost on the wire but
    // kept in the ticket's copy. The two lists follow the same order, and a new field belongs in
    // both.
    enviar(rInserirPontoReferencia, solicitante,
           QVariantList{porenome, poredescricao, porelatitude1, porelongitude1, porelatitude2, porelongitude2,
                        poreacao, int(poreembarcado)},
           {{porenome.toLatin1(), 0},
            {poredescricao.toLatin1(), 1},
            {porelatitude1, 2},
            {porelongitude1, 3},
            {porelatitude2, 4},
            {porelongitude2, 5},
            {poreacao.toLatin1(), 6},
            {poreembarcado, 7}});
}

void tcpClient::atualizarPontoReferencia(QObject* solicitante, uint32_t poreoid, QString porenome,
                                         QString poredescricao, double porelatitude1, double porelongitude1,
                                         double porelatitude2, double porelongitude2, QString poreacao,
                                         uint8_t poreembarcado)
{
    // The point id goes to the front of both lists, so every other field sits one index higher
    // than in the insert: the name is 1 here and 0 there.
    enviar(rAtualizarPontoReferencia, solicitante,
           QVariantList{poreoid, porenome, poredescricao, porelatitude1, porelongitude1, porelatitude2,
                        porelongitude2, poreacao, int(poreembarcado)},
           {{poreoid, 0},
            {porenome.toLatin1(), 1},
            {poredescricao.toLatin1(), 2},
            {porelatitude1, 3},
            {porelongitude1, 4},
            {porelatitude2, 5},
            {porelongitude2, 6},
            {poreacao.toLatin1(), 7},
            {poreembarcado, 8}});
}

void tcpClient::excluirPontoReferencia(QObject* solicitante, uint32_t poreoid)
{
    enviar(rExcluirPontoReferencia, solicitante, QVariantList{poreoid}, {{poreoid, 0}});
}

// The ticket keeps the bare id here, not a list of one as in excluirPontoReferencia. Code reading
// it back has to expect a plain number.
void tcpClient::getPontoReferencia(QObject* solicitante, uint32_t poreoid)
{
    enviar(rGetPontoReferencia, solicitante, poreoid, {{poreoid, 0}});
}

void tcpClient::getPontosReferenciaEmbarcadosZpt(QObject* solicitante)
{
    enviar(rGetPontosReferenciaEmbarcadosZpt, solicitante, QVariant());
}

// --- point groups -------------------------------------------------------------------------------

void tcpClient::getGrupo(QObject* solicitante) { enviar(rGetGrupo, solicitante, QVariant()); }

void tcpClient::getPontosGrupo(QObject* solicitante, uint32_t grpooid)
{
    enviar(rGetPontosGrupo, solicitante, QVariantList{grpooid}, {{grpooid, 0}});
}

void tcpClient::excluirGrupo(QObject* solicitante, uint32_t grpooid)
{
    enviar(rExcluirGrupo, solicitante, QVariantList{grpooid}, {{grpooid, 0}});
}

// The group id and the point ids are both kept with the ticket through listaComIds(), while the
// wire gets the ids as a raw payload. For three points parameter 2 is 12, a count of bytes and not
// of points.
void tcpClient::associarGrupoPontos(QObject* solicitante, uint32_t grpooid, QString grponome,
                                    QList<uint32_t> lstPontos)
{
    const QByteArray payload = payloadIds(lstPontos);
    enviar(rAssociarGrupoPontos, solicitante, listaComIds(grpooid, lstPontos),
           {{grpooid, 0}, {grponome.toLatin1(), 1}, {qint32(payload.size()), 2}}, payload);
}

void tcpClient::manipularGrupoPontoAlvo(QObject* solicitante, uint32_t grpooid, QString grponome,
                                        QList<uint32_t> lstPontos, uint8_t alvo)
{
    // QByteArray::number() writes alvo as digits; appended directly, the 8-bit value could be
    // taken for a character.
    logRequisicao(rManipularGrupoPontoAlvo.nome, "> manipularGrupoPontoAlvo() alvo =" + QByteArray::number(alvo));
    const QByteArray payload = payloadIds(lstPontos);
    // alvo sits between the name and the size, so the size is parameter 3 here and parameter 2 in
    // associarGrupoPontos.
    enviar(rManipularGrupoPontoAlvo, solicitante, listaComIds(grpooid, lstPontos),
           {{grpooid, 0}, {grponome.toLatin1(), 1}, {alvo, 2}, {qint32(payload.size()), 3}}, payload);
}

// Nothing is kept with the ticket, so neither the vehicle nor the group can be recovered from it.
void tcpClient::embarcarGrupo(QObject* solicitante, uint32_t veioid, uint32_t grpooid)
{
    enviar(rEmbarcarGrupo, solicitante, QVariant(), {{veioid, 0}, {grpooid, 1}});
}

void tcpClient::desembarcarGrupo(QObject* solicitante, uint32_t veioid)
{
    enviar(rDesembarcarGrupo, solicitante, veioid, {{veioid, 0}});
}

// The list holds vehicle ids and goes as a nested array inside the frame, not as the raw payload
// used for point ids. Its length comes from montarArrayIds() and must be taken before enviar() is
// called.
void tcpClient::embarcarGrupoPontosMulti(QObject* solicitante, uint32_t grpooid, QList<uint32_t> lstVeioid)
{
    const int tamanho = montarArrayIds(lstVeioid);
    enviar(rEmbarcarGrupoPontosMulti, solicitante, QVariant(), {{grpooid, 0}, {bufferArray(), 1, tamanho}});
}

// No group is named, so the array of vehicles is parameter 0.
void tcpClient::desembarcarGrupoPontosMulti(QObject* solicitante, QList<uint32_t> lstVeioid)
{
    const int tamanho = montarArrayIds(lstVeioid);
    enviar(rDesembarcarGrupoPontosMulti, solicitante, QVariant(), {{bufferArray(), 0, tamanho}});
}

// --- point-group names, layouts, point sequences -------------------------------------------------

void tcpClient::getConfigGrupoPonto(QObject* solicitante) { enviar(rGetConfigGrupoPonto, solicitante, QVariant()); }

void tcpClient::insConfigGrupoPonto(QObject* solicitante, QString strConfig)
{
    enviar(rInsConfigGrupoPonto, solicitante, QVariant(), {{strConfig.toLatin1(), 0}});
}

void tcpClient::getLayoutsGrupoPonto(QObject* solicitante) { enviar(rGetLayoutsGrupoPonto, solicitante, QVariant()); }

void tcpClient::insLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout, QString nomeLayout,
                                    QList<uint32_t> lstPontos, QList<uint16_t> lstGrupos)
{
    // One group per point: lists that do not pair up are not sent.
    if (lstPontos.size() != lstGrupos.size()) {
        // This path returns before enviar(), so the entry line is written by hand with the same
        // text that the other requests use.
        logRequisicao(rInsLayoutGrupoPonto.nome, "> insLayoutGrupoPonto()");
        // No frame was built, so there is no size to report and -1 is passed in its place.
        recusarEnvio(rInsLayoutGrupoPonto, solicitante, -1);
        return;
    }
    // Pairs the two lists by position: points 7 and 9 with groups 1 and 2 give the records (7, 1)
    // and (9, 2). The size check above is what makes lstGrupos.at(i) valid for every index. The
    // 16-bit group is widened because the record format declares it as U. Two empty lists pass the
    // check and give an array without records.
    const int tamanho = montarArray(lstPontos.size(), [&](int i) {
        return adicionar_registro_array("UU", {{lstPontos.at(i), 0}, {quint32(lstGrupos.at(i)), 1}});
    });
    enviar(rInsLayoutGrupoPonto, solicitante, QVariant(),
           {{idLayout, 0}, {nomeLayout.toLatin1(), 1}, {bufferArray(), 2, tamanho}});
}

void tcpClient::getDetalheLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout)
{
    enviar(rGetDetalheLayoutGrupoPonto, solicitante, idLayout, {{idLayout, 0}});
}

void tcpClient::excluirLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout)
{
    enviar(rExcluirLayoutGrupoPonto, solicitante, idLayout, {{idLayout, 0}});
}

// The ticket keeps the layout id and not the vehicle.
void tcpClient::embarcarLayoutGrupoPonto(QObject* solicitante, uint32_t veioid, uint32_t idLayout)
{
    // The layout travels first.
    enviar(rEmbarcarLayoutGrupoPonto, solicitante, idLayout, {{idLayout, 0}, {veioid, 1}});
}

void tcpClient::desembarcarLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout)
{
    enviar(rDesembarcarLayoutGrupoPonto, solicitante, idLayout, {{idLayout, 0}});
}

// The vehicle is sent but not kept, so the ticket does not tell which vehicle the answer belongs
// to.
void tcpClient::getLayoutGruposPontoAtual(QObject* solicitante, uint32_t veioid)
{
    enviar(rGetLayoutGruposPontoAtual, solicitante, QVariant(), {{veioid, 0}});
}

void tcpClient::embarcarSequenciaPontosZpt(QObject* solicitante, uint32_t veioid, QByteArray byteArrayArquivo,
                                           uint32_t layoutPontos)
{
    // The server takes a point file of 1 to 524288 bytes: anything else is refused before it takes
    // a ticket (and its bytes never reach the log).
    constexpr int kMaximoArquivo = 524288;
    // Both limits are inclusive: 1 byte and 524288 bytes pass, 0 and 524289 do not.
    if (byteArrayArquivo.isEmpty() || byteArrayArquivo.size() > kMaximoArquivo) {
        // An empty file is refused with -1, an oversized one with the size of the header plus the
        // file, so the two cases can be told apart.
        recusarEnvio(rEmbarcarSequenciaPontosZpt, solicitante,
                     byteArrayArquivo.isEmpty() ? -1 : codecParametros::TAMANHO_CABECALHO + byteArrayArquivo.size());
        return;
    }
    // The check above bounds the size, so the cast to quint32 loses nothing. The file itself
    // follows the frame as a payload, and parameter 1 gives its length.
    enviar(rEmbarcarSequenciaPontosZpt, solicitante, veioid,
           {{veioid, 0}, {quint32(byteArrayArquivo.size()), 1}, {layoutPontos, 2}}, byteArrayArquivo);
}
