// comandos: the shapes shared by the list and insert replies, and the replies about places:
// routes, polygon and circular areas, reference points, point groups, ZPT areas and their
// groups.

#include "comandos.h"

#include "cliconf.h"
#include "funcoes.h"
#include "sdebug.h"
#include "tcpclient.h"

#include <cstring>

using C = comandos;

namespace {

// The numbers of a circular area travel as decimal texts with a point; anything else reads as 0.
double decimal(const QString& texto)
{
    return texto.toDouble();
}

} // namespace

// ---------------------------------------------------------------------------
// Parallel lists and insert replies

comandos::listas::listas(const campo* campos, int quantidade)
    : m_campos(campos), m_n(quantidade), m_textos(size_t(quantidade)), m_numeros(size_t(quantidade))
{
}

// Adds one record to the columns, one element per field, so that the same index in the columns
// means the same record. Texts and numbers go to separate stores, each with a place for every
// field position; the place in the other store stays empty. A BLOCO field is stored in neither.
// The field table is kept by pointer, so it has to outlive this object; the handlers pass static
// tables.
void comandos::listas::acumular(const layout& registro)
{
    for (int i = 0; i < m_n; ++i) {
        const tipoCampo t = m_campos[i].tipo;
        if (t == tipoCampo::TEXTO || t == tipoCampo::UTF8)
            m_textos[size_t(i)] << registro.texto(i);
        else if (t != tipoCampo::BLOCO)
            m_numeros[size_t(i)] << registro.numero(i);
    }
}

// The index is the field's position in the table, not its rank among the text fields. Asked for a
// numeric position, it returns an empty list.
QStringList comandos::listas::textos(int i) const
{
    return m_textos.at(size_t(i));
}

namespace {

// Numbers are accumulated as 64 bits whatever their field's width and are narrowed here. The cast
// keeps the low bits: as uint16_t, 65537 becomes 1. The accessor chosen should therefore match the
// type declared in the field table.
template <typename T>
QList<T> convertidos(const QList<quint64>& numeros)
{
    QList<T> saida;
    saida.reserve(numeros.size());
    for (quint64 n : numeros)
        saida << T(n);
    return saida;
}

} // namespace

QList<uint32_t> comandos::listas::u32(int i) const
{
    return convertidos<uint32_t>(m_numeros.at(size_t(i)));
}

QList<uint16_t> comandos::listas::u16(int i) const
{
    return convertidos<uint16_t>(m_numeros.at(size_t(i)));
}

QList<uint8_t> comandos::listas::u8(int i) const
{
    return convertidos<uint8_t>(m_numeros.at(size_t(i)));
}

// A real is accumulated as its raw 64 bits, so the bits are copied back instead of converting the
// number. The pattern 0x3FF0000000000000 gives 1.0, where a numeric conversion would give about
// 4.6e18.
QList<double> comandos::listas::reais(int i) const
{
    QList<double> saida;
    for (quint64 bits : m_numeros.at(size_t(i))) {
        double v;
        std::memcpy(&v, &bits, sizeof v);
        saida << v;
    }
    return saida;
}

// Reads a reply of records into columns. The layout is built from the same table as 'saida', which
// is what makes the positions used by acumular() valid for it. Whatever nonzero result lerArrays
// gives becomes 1, and the handlers then emit no signal, so a partly filled list never reaches a
// listener.
int comandos::lerListas(tcpClient* conexao, const char* funcao, listas& saida)
{
    layout r(saida.campos(), saida.quantidade());
    passosArray passos;
    // The lambda refers to locals of this function. That holds because lerArrays calls it before
    // it returns.
    passos.registro = [&] { saida.acumular(r); };
    return lerArrays(conexao, funcao, r, passos) != 0 ? 1 : 0;
}

// Replaces a cache table with the records of a reply. The table is emptied before anything is
// read, so a reply that fails leaves it empty or with the records stored up to that point, and the
// result 1 keeps the caller from announcing it. 'gravar' gets the same layout object for each
// record, so it has to pass the values on during the call.
int comandos::reconstruirTabela(tcpClient* conexao, const char* funcao, const campo* campos, int quantidade,
                                void (cliConf::*limpar)(), const gravacao& gravar, bool pularRuins)
{
    (m_conf->*limpar)();
    layout r(campos, quantidade);
    passosArray passos;
    passos.registro = [&] { gravar(r); };
    passos.pularRegistrosRuins = pularRuins;
    return lerArrays(conexao, funcao, r, passos) != 0 ? 1 : 0;
}

// Shared by the insert handlers here. It writes '*id' only on success, which is why the callers
// set theirs to 0 first and use it only after a true result.
bool comandos::lerIdInserido(tcpClient* conexao, const char* funcao, const char* prefixoErro, uint16_t codigo,
                             quint32* id)
{
    static const campo kId[] = {campoU32("id", OBRIGATORIO)};
    layout l(kId);
    const int r = l.lerBloco(conexao);
    // Covers both a negative result and a block that was read without storing the id.
    if (r < 1) {
        SLOG("comandos::lerIdInserido", SDebug::ERRO | SDebug::REDE, " %s%s%d (comando %u) %s\n", funcao, prefixoErro,
             r, unsigned(codigo), qPrintable(l.motivo()));
        return false;
    }
    *id = l.u32(0);
    return true;
}

// ---------------------------------------------------------------------------
// Routes, areas, reference points

int comandos::ack_inserirRota(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_inserirRota", SDebug::REDE, " %s\n", "> ack_inserirRota()");
    // The id is read because a reply without it counts as a failure. Unlike the area and reference
    // point handlers, this one has no signal that carries it.
    quint32 rotoid = 0;
    if (!lerIdInserido(conexao, "comandos::ack_inserirRota", " erro ret = ", codigo, &rotoid))
        return -1;
    emit comandoAceito(codigo, ticket);
    return 0;
}

int comandos::ack_inserirArea(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_inserirArea", SDebug::REDE, " %s\n", "> ack_inserirArea()");
    quint32 areoid = 0;
    if (!lerIdInserido(conexao, "comandos::ack_inserirArea", " erro ret = ", codigo, &areoid))
        return -1;
    // The signal with the id comes before the general acceptance, so a directly connected listener
    // can link the ticket to the new area before the command is reported as done.
    emit inserirAreaOk(areoid, ticket);
    emit comandoAceito(codigo, ticket);
    return 0;
}

int comandos::ack_inserirPontoReferencia(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_inserirPontoReferencia", SDebug::REDE, " %s\n", "> ack_inserirPontoReferencia()");
    quint32 poreoid = 0;
    if (!lerIdInserido(conexao, "comandos::ack_inserirPontoReferencia", " erro ret = ", codigo, &poreoid))
        return -1;
    emit inserirPontoReferenciaOk(poreoid, ticket);
    emit comandoAceito(codigo, ticket);
    return 0;
}

int comandos::ack_getRota(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    // The order is that of the parameters in the reply, and 'gravar' below picks them by position.
    // A field inserted in the middle shifts the indexes after it.
    static const campo kRota[] = {
        campoU32("rotoid", OBRIGATORIO), campoTexto("rotnome"),         campoU32("rotraio"),
        campoU16("rotquantveiculos"),    campoU16("rotquantpontos"),    campoTexto("rotlogin"),
    };
    SLOG("comandos::ack_getRota", SDebug::REDE, " %s\n", "> ack_getRota()");
    const gravacao gravar = [this](const layout& r) {
        m_conf->insRota(r.u32(0), r.texto(1), r.u32(2), r.u16(3), r.u16(4), r.texto(5));
    };
    // On failure no signal goes out, although the old routes have already been cleared.
    if (reconstruirTabela(conexao, "comandos::ack_getRota", kRota, &cliConf::limparRotas, gravar) != 0)
        return 1;
    emit getRotasOk(ticket);
    return 0;
}

int comandos::ack_getPontosRota(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    static const campo kPonto[] = {
        campoU16("ponindice"), campoTexto("ponnome"), campoU32("ponraio"), campoReal("ponlatitude"),
        campoReal("ponlongitude"),
    };
    SLOG("comandos::ack_getPontosRota", SDebug::REDE, " %s\n", "> ack_getPontosRota()");
    // The route is the one of the request kept with the ticket; without it nothing is stored.
    QVariantList pedido;
    // Looks up the request by ticket and code. Its first value is the route id that the signal
    // below sends on.
    const bool guardado = pedidoGuardado(ticket, codigo, 1, &pedido);
    layout r(kPonto);
    passosArray passos;
    // With no stored request the arrays aren't opened, but lerArrays still runs over the reply, so
    // that the connection is left at the next one.
    passos.abrir = [guardado] { return guardado; };
    passos.registro = [&] { m_conf->insPontoRota(r.u16(0), r.texto(1), r.u32(2), r.real(3), r.real(4)); };
    // lerArrays has to be the first operand. With the test of 'guardado' in front, a missing
    // request would skip the call and leave the reply unread on the connection.
    if (lerArrays(conexao, "comandos::ack_getPontosRota", r, passos) != 0 || !guardado)
        return 1;
    emit getPontosRotaOk(ticket, pedido.at(0).toUInt());
    emit comandoAceito(codigo, ticket);
    return 0;
}

int comandos::ack_getArea(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kArea[] = {
        campoU32("areoid", OBRIGATORIO), campoTexto("arenome"),         campoU16("arequantpontos"),
        campoTexto("arelogin"),          campoTexto("aredt_alteracao"), campoU8("areregra"),
    };
    SLOG("comandos::ack_getArea", SDebug::REDE, " %s\n", "> ack_getArea()");
    const gravacao gravar = [this](const layout& r) {
        m_conf->insArea(r.u32(0), r.texto(1), r.u16(2), r.texto(3), r.texto(4), r.u8(5));
    };
    // As with the routes, the cache is cleared first, and the signal goes out only after a
    // complete read.
    if (reconstruirTabela(conexao, "comandos::ack_getArea", kArea, &cliConf::limparAreas, gravar) != 0)
        return 1;
    emit getAreasOk(ticket);
    return 0;
}

// The reply is a block with a byte count, followed by that many raw bytes of vertices. The
// vertices go to the listeners through the signal and are not stored in the cache here. Each way
// out before the signal returns -1, so a requester never gets a partial outline.
int comandos::ack_getPontosArea(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    static const campo kTamanho[] = {campoU32("bytes", OBRIGATORIO)};
    SLOG("comandos::ack_getPontosArea", SDebug::REDE, " %s\n", "> ack_getPontosArea()");
    layout l(kTamanho);
    const int r = l.lerBloco(conexao);
    quint32 n = 0;
    // Runs before the test of 'r' because it takes the count from the block and also judges the
    // block's result. The test after it then stops a block that came without the count.
    if (!contagemPayload(conexao, "comandos::ack_getPontosArea", l, r, 0, &n))
        return -1;
    if (r < 1)
        return -1;
    conexao->setTamanhoPayload(n);
    // The vertices go to the connection's work buffer, and the area is the one of the request
    // kept with the ticket: otherwise the bytes are read and dropped.
    QVariantList pedido;
    // The size is tested first, so an oversized reply is dropped without looking up its request.
    // The limit is what keeps the read below within the work buffer.
    if (n > quint32(tcpClient::TAMANHO_BUFFER) || !pedidoGuardado(ticket, codigo, 1, &pedido)) {
        SLOG("comandos::ack_getPontosArea", SDebug::ERRO | SDebug::REDE, " %s%u\n", "vértices descartados: bytes=", n);
        // The bytes are on the stream even though nobody can use them. Left there, they would be
        // taken for the start of the next reply.
        descartar(conexao, n);
        return -1;
    }
    quint8* bytes = conexao->bufferTrabalho();
    // With fewer bytes than announced, the last vertex could be cut or filled with old contents of
    // the buffer, so nothing is emitted.
    if (conexao->leia(bytes, qint64(n)) != qint64(n))
        return -1;
    QList<double> latitudes;
    QList<double> longitudes;
    // Each vertex takes 16 bytes. With n = 40, the steps at 0 and 16 give two vertices; at 32 the
    // test 48 <= 40 fails and the last 8 bytes are ignored.
    for (quint32 i = 0; i + 16 <= n; i += 16) {
        double longitude;
        double latitude;
        // On the wire the longitude comes first, while the signal takes the latitudes first.
        // memcpy is used because the buffer is a plain byte array with no alignment promised for a
        // double.
        std::memcpy(&longitude, bytes + i, 8);
        std::memcpy(&latitude, bytes + i + 8, 8);
        latitudes << latitude;
        longitudes << longitude;
    }
    emit getPontosAreaOk(ticket, pedido.at(0).toUInt(), latitudes, longitudes);
    emit comandoAceito(codigo, ticket);
    return 0;
}

int comandos::ack_getPontosReferencia(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kPonto[] = {
        campoU32("poreoid", OBRIGATORIO), campoU32("poreid_embarcado"), campoTexto("porenome"),
        campoTexto("poredescricao"),      campoReal("porelatitude1"),   campoReal("porelongitude1"),
        campoReal("porelatitude2"),       campoReal("porelongitude2"),  campoTexto("poreacao"),
        campoU8("poreembarcado"),         campoTexto("porelogin"),      campoU8("porejafoiembarcado"),
    };
    SLOG("comandos::ack_getPontosReferencia", SDebug::REDE, " %s\n", "> ack_getPontosReferencia()");
    // Twelve fields go to the cache in table order. The two pairs of coordinates are positions 4
    // to 7, each with the latitude before the longitude.
    const gravacao gravar = [this](const layout& r) {
        m_conf->insPontoReferencia(r.u32(0), r.u32(1), r.texto(2), r.texto(3), r.real(4), r.real(5), r.real(6),
                                   r.real(7), r.texto(8), r.u8(9), r.texto(10), r.u8(11));
    };
    // Requested by the login itself: a bad record is skipped, the others are stored.
    if (reconstruirTabela(conexao, "comandos::ack_getPontosReferencia", kPonto, &cliConf::limparPontosReferencia,
                          gravar, true)
        != 0)
        return 1;
    emit getPontosReferenciaOk(ticket);
    return 0;
}

int comandos::ack_getPontoReferencia(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kNome[] = {campoTexto("porenome")};
    SLOG("comandos::ack_getPontoReferencia", SDebug::REDE, " %s\n", "> ack_getPontoReferencia()");
    layout l(kNome);
    const int r = l.lerBloco(conexao);
    // CURTO is the one result that ends without a signal. Any other result still answers the
    // requester below.
    if (r == layout::CURTO)
        return -1;
    if (r < 1)
        SLOG("comandos::ack_getPontoReferencia", SDebug::REDE, " ack_getPontoReferencia ret = %d\n", r);
    // A reply without a name is announced as an empty text, so whoever waits on this ticket isn't
    // left without an answer.
    emit getPontoReferenciaOk(ticket, r < 1 ? QString() : l.texto(0));
    return 0;
}

int comandos::ack_getAreaCircular(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    // Latitude, longitude and radius come as texts here, unlike the ZPT areas, whose coordinates
    // are binary reals. They pass through decimal() before being stored.
    static const campo kArea[] = {
        campoU32("id_area", OBRIGATORIO), campoTexto("nome"),      campoTexto("descricao"),
        campoTexto("latitude", 32),       campoTexto("longitude", 32), campoTexto("raio", 32),
        campoTexto("login"),              campoTexto("data_alteracao", 32), campoU32("regra"),
    };
    SLOG("comandos::ack_getAreaCircular", SDebug::REDE, " %s\n", "> ack_getAreasZpt()");
    // The id and the rule are read as unsigned and stored as signed 32-bit numbers, so 4294967295
    // on the wire is stored as -1.
    const gravacao gravar = [this](const layout& r) {
        m_conf->insAreaCircular(int32_t(r.u32(0)), r.texto(1), r.texto(2), decimal(r.texto(3)), decimal(r.texto(4)),
                                decimal(r.texto(5)), r.texto(6), r.texto(7), int32_t(r.u32(8)));
    };
    if (reconstruirTabela(conexao, "comandos::ack_getAreaCircular", kArea, &cliConf::limparAreasCircular, gravar) != 0)
        return 1;
    emit getAreaCircularOk(ticket);
    return 0;
}

int comandos::ack_autenticacaoAreaOnline(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kAutenticacao[] = {campoU32("login"), campoTexto("chave"), campoTexto("url")};
    // The key is never logged.
    SLOG("comandos::ack_autenticacaoAreaOnline", SDebug::REDE, " %s\n", "> ack_autenticacaoAreaOnline()");
    // All three parameters are needed: with two of them the result is below 3, and the handler
    // returns 1 without a signal.
    layout l(kAutenticacao, layout::TODOS);
    if (l.lerBloco(conexao) < 3)
        return 1;
    emit autenticacaoAreaOnlineOk(ticket, l.u32(0), l.texto(1), l.texto(2));
    return 0;
}

int comandos::ack_getAreaMinima(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    // The first parameter is not used, but it keeps its place in the table so that the value stays
    // at position 1.
    static const campo kAreaMinima[] = {campoU32("naoUsado"), campoU32("valorAreaMinima")};
    SLOG("comandos::ack_getAreaMinima", SDebug::REDE, " %s\n", "> ack_getAreaMinima()");
    layout l(kAreaMinima, layout::TODOS);
    if (l.lerBloco(conexao) < 2)
        return 1;
    // The signal carries no ticket, so a listener can't tell which request the value answers.
    emit getAreaMinimaOk(l.u32(1));
    return 0;
}

// ---------------------------------------------------------------------------
// Point groups

int comandos::ack_inserirGrupo(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_inserirGrupo", SDebug::REDE, " %s\n", "> ack_inserirGrupo()");
    quint32 grpooid = 0;
    if (!lerIdInserido(conexao, "comandos::ack_inserirGrupo", " erro ret = ", codigo, &grpooid))
        return -1;
    // The ticket comes first here and the id second, the reverse of inserirAreaOk. Both are
    // integers, so swapped arguments would compile without an error.
    emit inserirGrupoOk(ticket, grpooid);
    emit comandoAceito(codigo, ticket);
    return 0;
}

// The reply has the same shape as the group insert. 'codigo' is passed through, so comandoAceito
// reports this command's own code, and inserirGrupoOk is emitted here as well.
int comandos::ack_manipularGrupoPontoAlvo(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    return ack_inserirGrupo(conexao, codigo, ticket);
}

int comandos::ack_getGrupo(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    // The two unused fields have to stay: the records carry them, and without them the target flag
    // would no longer be at position 4.
    static const campo kGrupo[] = {
        campoU32("grpooid"), campoTexto("grponome"), campoU32("naoUsado"), campoTexto("naoUsado"), campoU8("grpoalvo"),
    };
    SLOG("comandos::ack_getGrupo", SDebug::REDE, " %s\n", "> ack_getGrupo()");
    listas l(kGrupo);
    if (lerListas(conexao, "comandos::ack_getGrupo", l) != 0)
        return 1;
    // The three lists run in parallel, with element k of each taken from record k. A reply without
    // records gives three empty lists.
    emit getGrupoOk(ticket, l.u32(0), l.textos(1), l.u8(4));
    return 0;
}

int comandos::ack_getPontosGrupo(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kPonto[] = {
        campoU32("poreoid"), campoTexto("porenome"), campoTexto("poredescricao"), campoTexto("poreacao"),
    };
    SLOG("comandos::ack_getPontosGrupo", SDebug::REDE, " %s\n", "> ack_getPontosGrupo()");
    listas l(kPonto);
    if (lerListas(conexao, "comandos::ack_getPontosGrupo", l) != 0)
        return 1;
    // Sent without comandoAceito, as in the other list replies of groups: this signal alone tells
    // the requester that the list is complete.
    emit getPontosGrupoOk(ticket, l.u32(0), l.textos(1), l.textos(2), l.textos(3));
    return 0;
}

int comandos::ack_getGrupoAtual(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    static const campo kGrupo[] = {campoU32("naoUsado"), campoTexto("nome")};
    SLOG("comandos::ack_getGrupoAtual", SDebug::REDE, " %s\n", "> ack_getGrupoAtual()");
    // Both parameters are asked for because the name is the second. If the block was read but has
    // fewer than two, the message below says that no group is on board.
    layout l(kGrupo, layout::TODOS);
    const int r = l.lerBloco(conexao);
    if (r == layout::CURTO)
        return -1;
    // The name is the server's text, passed on as received.
    emit novoEvento(8, QVariantList{tr("Grupo Atual"), r >= 2 ? l.texto(1) : tr("Nenhum grupo de pontos embarcado.")});
    return 0;
}

// Serves two commands with the same reply shape, the point groups and the ZPT area groups. The
// code picks the signal, so both handlers have to hand their own code on unchanged.
int comandos::ack_getConfigGrupoPonto(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    static const campo kConfiguracao[] = {campoTexto("configuracao", 4096, OBRIGATORIO)};
    const bool areas = codigo == 226;
    if (areas)
        SLOG("comandos::ack_getConfigGrupoAreasZpt", SDebug::REDE, " %s\n", "ack_getConfigGrupoAreasZpt()");
    else
        SLOG("comandos::ack_getConfigGrupoPonto", SDebug::REDE, " %s\n", "ack_getConfigGrupoPonto()");
    layout l(kConfiguracao);
    const int r = l.lerBloco(conexao);
    // Without the text the requester still gets its (empty) list.
    const QStringList nomes =
        r >= 1 ? separarNomesGrupos(l.texto(0)) : QStringList();
    // The signal goes out whether or not the text came, unlike the layout lists below, which stay
    // silent after a failure. The return value then still reports the missing text as 1.
    if (areas)
        emit getConfigGrupoAreasZptOk(ticket, nomes);
    else
        emit getConfigGrupoPontoOk(ticket, nomes);
    return r >= 1 ? 0 : 1;
}

int comandos::ack_getLayoutsGrupoPonto(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    // The records bring the id before the name, while both signals below take the names first.
    static const campo kLayout[] = {campoU32("id"), campoTexto("nome", 1024)};
    // Code 228 is the area variant; any other code is treated as point groups.
    const bool areas = codigo == 228;
    const char* funcao = areas ? "comandos::ack_getLayoutsGrupoAreasZpt" : "comandos::ack_getLayoutsGrupoPonto";
    // Adding 10 skips the ten characters of "comandos::", so the log shows the bare method name.
    // Both texts above have to keep that prefix.
    SLOG("comandos::ack_getLayoutsGrupoPonto", SDebug::REDE, " > %s()\n", funcao + 10);
    listas l(kLayout);
    if (lerListas(conexao, funcao, l) != 0)
        return 1;
    if (areas)
        emit getLayoutsGrupoAreasZptOk(ticket, l.textos(1), l.u32(0));
    else
        emit getLayoutsGrupoPontoOk(ticket, l.textos(1), l.u32(0));
    return 0;
}

// The same arrangement as the layout list, with a group number for each record. A layout whose
// points are in several groups can therefore appear as several records, told apart by index.
int comandos::ack_getDetalheLayoutGrupoPonto(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    static const campo kDetalhe[] = {campoU32("id"), campoTexto("nome", 1024), campoU16("grupo")};
    const bool areas = codigo == 229;
    const char* funcao =
        areas ? "comandos::ack_getDetalheLayoutGrupoAreasZpt" : "comandos::ack_getDetalheLayoutGrupoPonto";
    SLOG("comandos::ack_getDetalheLayoutGrupoPonto", SDebug::REDE, " > %s()\n", funcao + 10);
    listas l(kDetalhe);
    if (lerListas(conexao, funcao, l) != 0)
        return 1;
    // Names, ids and groups are parallel lists. The group is read with u16(), as position 2 is
    // declared with campoU16.
    if (areas)
        emit getDetalheLayoutGrupoAreasZptOk(ticket, l.textos(1), l.u32(0), l.u16(2));
    else
        emit getDetalheLayoutGrupoPontoOk(ticket, l.textos(1), l.u32(0), l.u16(2));
    return 0;
}

int comandos::ack_getLayoutGruposPontoAtual(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kPonto[] = {
        campoU32("lgpoid"), campoTexto("nomeLayout"), campoU32("poreoid"), campoTexto("porenome"),
        campoTexto("grupo"),
    };
    SLOG("comandos::ack_getLayoutGruposPontoAtual", SDebug::REDE, " %s\n", "> ack_getLayoutGruposPontoAtual()");
    // The layout and the columns are built from one table. lerListas isn't used because the
    // handler also needs single values from the records, and that method keeps its layout to
    // itself.
    layout r(kPonto);
    listas l(kPonto);
    // The layout is the one of the last record.
    quint32 lgpoid = 0;
    // With no records the id stays 0 and the name empty, and the signal is still emitted with
    // empty lists.
    QString nome;
    passosArray passos;
    // Each record repeats the layout's id and name, so these two are overwritten every time, while
    // the point columns grow. Records (5, "A", 10) and (5, "A", 11) give layout 5, "A" and points
    // 10 and 11.
    passos.registro = [&] {
        l.acumular(r);
        lgpoid = r.u32(0);
        nome = r.texto(1);
    };
    passos.errosSemEspaco = true;
    if (lerArrays(conexao, "comandos::ack_getLayoutGruposPontoAtual", r, passos) != 0)
        return 1;
    // Columns 0 and 1 are accumulated too but not sent, since the single id and name stand for
    // them.
    emit getLayoutGruposPontoAtualOk(ticket, lgpoid, nome, l.u32(2), l.textos(3), l.textos(4));
    return 0;
}

int comandos::ack_getPontosReferenciaEmbarcadosZpt(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    static const campo kPonto[] = {campoU32("lgpdporeoid", ZERAR), campoTexto("porenome")};
    // The equipment knows the points by 16-bit ids.
    const gravacao gravar = [this](const layout& r) {
        // The cast keeps the low 16 bits, so an id of 65537 would be stored as 1.
        m_conf->insPontoReferenciaEmbarcadoZpt(uint16_t(r.u32(0)), r.texto(1));
    };
    // The outcome is returned directly and no signal is emitted. Listeners aren't told here that
    // the table was rebuilt.
    return reconstruirTabela(conexao, "comandos::ack_getPontosReferenciaEmbarcadosZpt", kPonto,
                             &cliConf::limparPontosReferenciaEmbarcadosZpt, gravar);
}

int comandos::ack_embarcarSequenciaPontosZpt(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_embarcarSequenciaPontosZpt", SDebug::REDE, " %s\n", "> ack_uploadSequenciaPontos()");
    // The reply carries nothing of use: the parameters are read without a destination, so that the
    // connection moves past them. A negative result suppresses the signal.
    if (conexao->parser(nullptr, 0) < 0)
        return -1;
    emit embarcarSequenciaPontosZptOk(ticket);
    return 0;
}

// Handles both the loading and the unloading of groups, whose replies are a single message text.
// Code 235 is the loading; any other code is reported as unloading.
int comandos::ack_embarcarGrupoPontosMulti(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    static const campo kMensagem[] = {campoTexto("mensagem", 4096, OBRIGATORIO)};
    const bool embarque = codigo == 235;
    const char* funcao =
        embarque ? "comandos::ack_embarcarGrupoPontosMulti" : "comandos::ack_desembarcarGrupoPontosMulti";
    SLOG("comandos::ack_embarcarGrupoPontosMulti", SDebug::REDE, " > %s()\n", funcao + 10);
    layout l(kMensagem);
    // Without the message neither signal is emitted, so the listener never gets an empty text in
    // place of a missing one.
    if (l.lerBloco(conexao) < 1)
        return 1;
    if (embarque)
        emit embarcarGrupoPontosMultiOk(ticket, l.texto(0));
    else
        emit desembarcarGrupoPontosMultiOk(ticket, l.texto(0));
    return 0;
}

// Depends on 'codigo' being other than 235; with 235 the signal for loading would go out.
int comandos::ack_desembarcarGrupoPontosMulti(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    return ack_embarcarGrupoPontosMulti(conexao, codigo, ticket);
}

// ---------------------------------------------------------------------------
// ZPT areas and area groups

int comandos::ack_getAreasZpt(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kArea[] = {
        campoU32("arezptoid", OBRIGATORIO), campoTexto("arezptnome"),      campoTexto("arezptdescricao"),
        campoReal("arezptlatitude1"),       campoReal("arezptlongitude1"), campoReal("arezptlatitude2"),
        campoReal("arezptlongitude2"),      campoTexto("arezptlogin"),     campoTexto("arezptdt_alteracao"),
        campoU32("arezptregra"),
    };
    SLOG("comandos::ack_getAreasZpt", SDebug::REDE, " %s\n", "> ack_getAreasZpt()");
    // The rule is reduced to 0 or 1 before it is stored: 0 stays 0, and a value such as 7 becomes
    // 1. The four coordinates keep their wire order, each latitude before its longitude.
    const gravacao gravar = [this](const layout& r) {
        m_conf->insAreaZpt(r.u32(0), r.texto(1), r.texto(2), r.real(3), r.real(4), r.real(5), r.real(6), r.texto(7),
                           r.texto(8), r.u32(9) != 0 ? 1 : 0);
    };
    if (reconstruirTabela(conexao, "comandos::ack_getAreasZpt", kArea, &cliConf::limparAreasZpt, gravar) != 0)
        return 1;
    emit getAreasZptOk(ticket);
    return 0;
}

int comandos::ack_inserirAtualizarAreaZpt(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    static const campo kResultado[] = {campoU32("arezptoid", OBRIGATORIO), campoU8("resultado")};
    SLOG("comandos::ack_inserirAtualizarAreaZpt", SDebug::REDE, " %s\n", "> ack_inserirAtualizarAreaZpt()");
    layout l(kResultado);
    const int r = l.lerBloco(conexao);
    // Only the id is required. A reply with the id and no result parameter passes this test and is
    // sorted out below.
    if (r < 1) {
        SLOG("comandos::ack_inserirAtualizarAreaZpt", SDebug::ERRO | SDebug::REDE, " erro retorno = %d %s\n", r,
             qPrintable(l.motivo()));
        return -1;
    }
    // The signal with the id needs a result that came and equals 1. With another result, or none,
    // the command is still reported as accepted, but no area id is announced.
    if (l.presente(1) && l.u8(1) == 1)
        emit inserirAtualizarAreasZptOk(l.u32(0), ticket);
    emit comandoAceito(codigo, ticket);
    return 0;
}

int comandos::ack_getGrupoAreasZpt(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    // The last two fields are not used. They describe what each record holds, so that the layout
    // matches its full length.
    static const campo kGrupo[] = {
        campoU32("gprarezptoid"), campoTexto("nome"), campoU32("naoUsado"), campoTexto("naoUsado"),
    };
    SLOG("comandos::ack_getGrupoAreasZpt", SDebug::REDE, " %s\n", "> ack_getGrupoAreasZpt()");
    listas l(kGrupo);
    if (lerListas(conexao, "comandos::ack_getGrupoAreasZpt", l) != 0)
        return 1;
    // Sends just the ids and names, ticket first. Columns 2 and 3 are filled while reading and
    // then discarded along with 'l'.
    emit getGrupoAreasZptOk(ticket, l.u32(0), l.textos(1));
    return 0;
}

int comandos::ack_inserirGrupoAreasZpt(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_inserirGrupoAreasZpt", SDebug::REDE, " %s\n", "> ack_inserirGrupoAreasZpt()");
    quint32 id = 0;
    // The helper has already logged the failure with its result and code, so the handler just
    // returns.
    if (!lerIdInserido(conexao, "comandos::ack_inserirGrupoAreasZpt", " erro retorno=", codigo, &id))
        return -1;
    // Takes the ticket before the id, as inserirGrupoOk does and inserirAreaOk does not.
    emit inserirGrupoAreasZptOk(ticket, id);
    emit comandoAceito(codigo, ticket);
    return 0;
}

int comandos::ack_getAreasZptGrupo(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kArea[] = {campoU32("arezptoid"), campoTexto("nome"), campoTexto("descricao")};
    SLOG("comandos::ack_getAreasZptGrupo", SDebug::REDE, " %s\n", "> ack_getAreasZptGrupo()");
    listas l(kArea);
    if (lerListas(conexao, "comandos::ack_getAreasZptGrupo", l) != 0)
        return 1;
    // Three parallel lists, emitted only after the whole reply was read. The cache of areas isn't
    // touched, unlike in ack_getAreasZpt.
    emit getAreasZptGrupoOk(ticket, l.u32(0), l.textos(1), l.textos(2));
    return 0;
}

int comandos::ack_getMensagemAudioZpt(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    static const campo kMensagem[] = {campoU32("mesgoid", ZERAR), campoTexto("mesgnome")};
    // The equipment knows the messages by 16-bit ids.
    const gravacao gravar = [this](const layout& r) { m_conf->insAudioZpt(uint16_t(r.u32(0)), r.texto(1)); };
    // As with the on-board points, the table is cleared first and the result is returned with no
    // signal. After a 1, the table holds only what was stored before the failure.
    return reconstruirTabela(conexao, "comandos::ack_getMensagemAudioZpt", kMensagem, &cliConf::limparAudioZpt, gravar);
}

// Reaches the area signal only when called with code 226, because the shared handler decides by
// the code and not by who called it.
int comandos::ack_getConfigGrupoAreasZpt(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    return ack_getConfigGrupoPonto(conexao, codigo, ticket);
}

// The shared handler takes the area branch for code 228. With another code, the list would go out
// as a list of point layouts.
int comandos::ack_getLayoutsGrupoAreasZpt(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    return ack_getLayoutsGrupoPonto(conexao, codigo, ticket);
}

// Here the code that leads to the area signal is 229. The ticket passes through unchanged, so the
// answer still matches its request.
int comandos::ack_getDetalheLayoutGrupoAreasZpt(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    return ack_getDetalheLayoutGrupoPonto(conexao, codigo, ticket);
}
