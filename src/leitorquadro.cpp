/*
 * Pulls frames out of a byte source, with every read going through leia, which blocks until the
 * requested bytes are there or the source fails. A caller reads the frame header first and then
 * the parameter block or single parameters, in stream order, because nothing can be read twice.
 * Values pass through one shared scratch buffer, or into the caller's area for raw blocks. With
 * reading ahead on, leia is served from a second buffer, and a raw block lying whole in it is
 * parsed in place.
 */
#include "leitorquadro.h"

#include "codecparametros.h"
#include "fontebytes.h"
#include "sdebug.h"

#include <algorithm>
#include <climits>
#include <cstring>

// The reader logs as its connection does: the connection's name in place of the source path.
#define LOGQUADRO(funcao, nivel, ...)                                                          \
    do {                                                                                       \
        SDebug& sdebug_ = SDebug::instancia();                                                 \
        if (sdebug_.ativo())                                                                   \
            sdebug_.escreverLinha(m_nome, QStringLiteral(funcao), __LINE__, (nivel), __VA_ARGS__); \
    } while (0)

// No read-ahead buffer exists yet, so reads go straight to the source until setAntecipar(true) is
// called.
leitorQuadro::leitorQuadro(fonteBytes* fonte, const QString& nome)
    : m_fonte(fonte), m_nome(nome), m_rascunho(new quint8[codecParametros::TAMANHO_BUFFER]), m_esperas(0)
{
}

leitorQuadro::~leitorQuadro() = default;

void leitorQuadro::setAntecipar(bool antecipar)
{
    // Turning reading ahead off while bytes are pending keeps the buffer, since freeing it would
    // lose bytes already taken from the source; leia goes on filling it as long as it exists.
    if (antecipar && !m_entrada)
        m_entrada.reset(new quint8[codecParametros::TAMANHO_BUFFER]);
    else if (!antecipar && pendentes() == 0)
        m_entrada.reset();
}

// Serves pending bytes first, then the source, looping until n are gathered. With 4 pending and n
// = 10, it copies 4, refills, and if 100 bytes arrive copies 6 and leaves 94 pending for the next
// call. A zero-length request returns 0 at once, so callers comparing the result with the length
// accept empty values.
qint64 leitorQuadro::leia(void* destino, qint64 n)
{
    if (n <= 0 || !destino || !m_fonte)
        return 0;
    char* d = static_cast<char*>(destino);
    qint64 total = 0;
    for (;;) {
        if (m_inicio < m_fim) {
            const qint64 m = std::min(n - total, m_fim - m_inicio);
            std::memcpy(d + total, m_entrada.get() + m_inicio, size_t(m));
            m_inicio += m;
            total += m;
            if (total >= n)
                return total;
        }
        // Nothing read ahead: a short read fills the buffer, a long one goes straight to its place.
        qint64 lidos;
        // The buffer is drained at this point, so refilling it from its start overwrites nothing
        // pending. The full capacity is requested, not just the missing bytes, which is what lets
        // later reads skip the source.
        if (m_entrada && n - total < qint64(codecParametros::TAMANHO_BUFFER)) {
            lidos = m_fonte->lerBytes(reinterpret_cast<char*>(m_entrada.get()), codecParametros::TAMANHO_BUFFER);
            if (lidos > 0) {
                m_inicio = 0;
                m_fim = lidos;
                continue;
            }
        } else {
            lidos = m_fonte->lerBytes(d + total, n - total);
            total += std::max<qint64>(0, lidos);
            if (total >= n)
                return total;
        }
        if (lidos < 0) {
            LOGQUADRO("tcpClient::leia", SDebug::REDE, " Erro grave na leitura dos dados na rede!\n");
            return total;
        }
        // Zero means no bytes yet, not the end: the loop tries again after a successful wait, and
        // only a failed wait gives up with the partial count.
        if (lidos == 0) {
            ++m_esperas;
            if (!m_fonte->aguardarBytes()) {
                LOGQUADRO("tcpClient::leia", SDebug::REDE, " Erro grave na leitura dos dados na rede!\n");
                return total;
            }
        }
    }
}

bool leitorQuadro::lerCabecalho(quint8* tipo, quint16* codigo, quint16* ticket)
{
    quint8 cabecalho[codecParametros::TAMANHO_CABECALHO];
    // Read into a local array first, so a header cut short leaves the caller's outputs untouched.
    // Byte 0 is the type, bytes 1-2 the code and 3-4 the ticket; a null output is skipped.
    if (leia(cabecalho, sizeof cabecalho) != qint64(sizeof cabecalho))
        return false;
    if (tipo)
        *tipo = cabecalho[0];
    if (codigo)
        *codigo = codecParametros::lerU16(cabecalho + 1);
    if (ticket)
        *ticket = codecParametros::lerU16(cabecalho + 3);
    return true;
}

bool leitorQuadro::lerParametro(int* id, int* tamanho)
{
    quint8 cabecalho[3];
    if (leia(cabecalho, 3) != 3)
        return false;
    *id = cabecalho[0];
    *tamanho = codecParametros::lerU16(cabecalho + 1);
    return leia(m_rascunho.get(), *tamanho) == *tamanho;
}

template <typename Guardar>
int leitorQuadro::lerParametros(int quantidade, Guardar guardar)
{
    quint8 parametros = 0;
    if (leia(&parametros, 1) != 1)
        return FALHA;
    if (parametros == 0) {
        LOGQUADRO("tcpClient::parser", SDebug::REDE, " %s\n", "não existem parâmetros");
        return 0;
    }
    // The matching state lives for one block only, so each block is matched afresh.
    codecParametros::casamento casar(quantidade);
    int gravados = 0;
    for (int i = 0; i < parametros; ++i) {
        quint8 cabecalho[3];
        if (leia(cabecalho, 3) != 3)
            return FALHA;
        const int tamanho = codecParametros::lerU16(cabecalho + 1);
        const int k = casar.destino(cabecalho[0]);
        // guardar must consume the whole value when it returns 1 and none of it when it returns 0,
        // because the drop below then reads all tamanho bytes. Breaking this would make the next
        // parameter header start at the wrong byte.
        const int r = k >= 0 ? guardar(k, tamanho) : 0;
        if (r < 0)
            return FALHA;
        if (r > 0) {
            ++gravados;
            continue;
        }
        // Dropped: its bytes are consumed all the same.
        if (leia(m_rascunho.get(), tamanho) != tamanho)
            return FALHA;
    }
    return gravados;
}

// Parameters stored before a block is cut short stay in their destinations even though FALHA is
// returned.
int leitorQuadro::parser(const destinoParametro* destinos, int quantidade)
{
    LOGQUADRO("tcpClient::parser", SDebug::REDE, " %s\n", "parser()");
    if (quantidade < 0 || (quantidade > 0 && !destinos))
        return FALHA;
    return lerParametros(quantidade, [&](int k, int tamanho) {
        // Answering 0 before touching the stream leaves the value for lerParametros to discard.
        if (destinos[k].vazio())
            return 0;
        if (leia(m_rascunho.get(), tamanho) != tamanho)
            return -1;
        destinos[k].gravar(m_rascunho.get(), tamanho);
        return 1;
    });
}

int leitorQuadro::lerBlocoBruto(codecParametros::valorBruto* valores, int quantidade, std::vector<quint8>& area)
{
    LOGQUADRO("tcpClient::parser", SDebug::REDE, " %s\n", "parser()");
    if (quantidade < 0 || (quantidade > 0 && !valores))
        return FALHA;
    area.clear();
    // Never without storage: an empty value's place must not be null, which means absent.
    area.reserve(256);
    std::fill(valores, valores + quantidade, codecParametros::valorBruto());
    // The whole block already read ahead: walked where it lies, then copied at once.
    if (m_inicio < m_fim) {
        const quint8* origem = m_entrada.get() + m_inicio;
        int consumidos = 0;
        const int r = codecParametros::parser_valores(origem, int(std::min<qint64>(m_fim - m_inicio, INT_MAX)),
                                                      &consumidos, valores, quantidade);
        // On FALHA m_inicio has not moved, so the parameter-by-parameter path below starts again
        // at the same count byte.
        if (r != codecParametros::FALHA) {
            m_inicio += consumidos;
            if (origem[0] == 0) {
                LOGQUADRO("tcpClient::parser", SDebug::REDE, " %s\n", "não existem parâmetros");
                return 0;
            }
            area.assign(origem, origem + consumidos);
            // Moves each place from the read-ahead buffer to the copy by keeping its offset: the
            // first parameter's value, after the count byte and a 3-byte header, sits at offset 4
            // in both. Without this, the next refill would overwrite the values. Absent ones stay
            // null.
            for (int k = 0; k < quantidade; ++k)
                if (valores[k].dados)
                    valores[k].dados = area.data() + (valores[k].dados - origem);
            return r;
        }
    }
    // Otherwise parameter by parameter as the bytes come; the places are fixed at the end, when
    // the area has stopped growing.
    std::vector<std::pair<int, int>> lugares(size_t(quantidade), {-1, 0});
    // Offsets are recorded instead of pointers because resize may move the storage. The first
    // value stored has offset 0, which is why absence is marked with -1.
    const int gravados = lerParametros(quantidade, [&](int k, int tamanho) {
        const size_t lugar = area.size();
        area.resize(lugar + size_t(tamanho));
        if (tamanho > 0 && leia(area.data() + lugar, tamanho) != tamanho)
            return -1;
        // Reached only once the value has arrived whole, so one cut in the middle keeps its -1 and
        // is not reported.
        lugares[size_t(k)] = {int(lugar), tamanho};
        return 1;
    });
    // Also after a block cut short: what came whole before the cut is known, as with parser.
    for (int k = 0; k < quantidade; ++k)
        if (lugares[size_t(k)].first >= 0)
            valores[k] = {area.data() + lugares[size_t(k)].first, lugares[size_t(k)].second};
    return gravados;
}

int leitorQuadro::parser_array(quint8* destino, int capacidade, quint16* tamanho)
{
    LOGQUADRO("tcpClient::parser_array", SDebug::REDE, " %s\n", "parser_array()");
    quint8 id = 0;
    if (leia(&id, 1) != 1) {
        LOGQUADRO("tcpClient::parser_array", SDebug::REDE, " %s\n", "Erro ao obter parâmetro.");
        return FALHA;
    }
    quint8 campo[2];
    if (leia(campo, 2) != 2) {
        LOGQUADRO("tcpClient::parser_array", SDebug::REDE, " %s\n", "Erro ao obter tamanho do parâmetro.");
        return FALHA;
    }
    const int n = codecParametros::lerU16(campo);
    if (leia(m_rascunho.get(), n) != n) {
        LOGQUADRO("tcpClient::parser_array", SDebug::REDE, " %s\n", "Erro ao obter tamanho do parâmetro.");
        return FALHA;
    }
    // Tested after the value was read into the scratch area, so a value too large for destino
    // still leaves the stream at the next parameter.
    if (n > capacidade || (n > 0 && !destino)) {
        LOGQUADRO("tcpClient::parser_array", SDebug::REDE, " %s\n", "Erro ao obter tamanho do parâmetro.");
        return FALHA;
    }
    if (n > 0)
        std::memcpy(destino, m_rascunho.get(), size_t(n));
    if (tamanho)
        *tamanho = quint16(n);
    return id;
}

// Starts at the id byte, so a block's count byte must have been consumed before, as for
// parser_array.
int leitorQuadro::ler_parametro(quint16* tamanho, const destinoParametro& destino)
{
    int id = 0;
    int n = 0;
    if (!lerParametro(&id, &n))
        return FALHA;
    destino.gravar(m_rascunho.get(), n);
    if (tamanho)
        *tamanho = quint16(n);
    return id;
}
