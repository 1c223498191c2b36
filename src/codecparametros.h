#ifndef CODECPARAMETROS_H
#define CODECPARAMETROS_H

#include "destinoparametro.h"
#include "valorparametro.h"

#include <QByteArray>
#include <QtGlobal>

#include <initializer_list>

// The wire codec over memory: frame headers, parameter blocks and the fixed frames.
//
// A frame is a 5-byte header (type letter, 16-bit code, 16-bit ticket, little-endian)
// followed by a body whose extent is known only by parsing it. Most bodies are one
// parameter block: a count byte, then per parameter an id byte, a 16-bit length and
// that many value bytes.
//
// Every writer checks its capacity and its values before it writes anything and
// returns the bytes written, or FALHA (nothing written). Every reader checks each
// length against the bytes that remain and fails rather than read past them.
// No state, no allocation: the connection (tcpClient) owns the buffers.
class codecParametros
{
public:
    static constexpr int TAMANHO_BUFFER = 65536;   // send and work buffers of a connection
    static constexpr int MAXIMO_PARAMETRO = 65535; // reach of a 16-bit length field
    static constexpr int TAMANHO_CABECALHO = 5;
    static constexpr int TAMANHO_CABECALHO_LOGIN = 7; // 'L', code, four version bytes
    static constexpr int TAMANHO_REPORT = 23;
    static constexpr int TAMANHO_SESSAO = 16;
    static constexpr int FALHA = -1;

    // Which destination a parameter goes to. Ids are expected in rising order; a repeated
    // id goes to the same destination again; an id lower than the position reached, or
    // not below the number of destinations, ends the matching for the rest of the block.
    class casamento
    {
    public:
        explicit casamento(int destinos) : m_k(0), m_n(destinos), m_ativo(destinos > 0) {}
        // The destination index for this id, or -1 when the parameter is dropped.
        int destino(int id)
        {
            if (!m_ativo)
                return -1;
            if (id == m_k)
                return m_k;
            if (id > m_k && id < m_n) {
                m_k = id;
                return m_k;
            }
            m_ativo = false;
            return -1;
        }

    private:
        int m_k;
        int m_n;
        bool m_ativo;
    };

    static quint16 lerU16(const quint8* p) { return quint16(p[0] | (p[1] << 8)); }
    static void escreverU16(quint8* p, quint16 v)
    {
        p[0] = quint8(v);
        p[1] = quint8(v >> 8);
    }

    // --- writers ---------------------------------------------------------------------

    // One parameter block from a format string and its typed values (see valorParametro).
    // With comContagem the count byte comes first and is included in the result.
    // Refused (FALHA, nothing written) when the values do not match the format, an id is
    // not 0-255, a text or byte value exceeds 65535 bytes, the block would exceed 65535
    // bytes, a counted block would hold more than 255 parameters, or it does not fit
    // in capacidade.
    static int montar_parametros(const char* formato, quint8* destino, int capacidade, bool comContagem,
                                 const valorParametro* valores, int quantidade);
    static int montar_parametros(const char* formato, quint8* destino, int capacidade, bool comContagem,
                                 std::initializer_list<valorParametro> valores)
    {
        return montar_parametros(formato, destino, capacidade, comContagem, valores.begin(), int(valores.size()));
    }
    // Size that montar_parametros would write, or FALHA when it would refuse (capacity aside).
    static int tamanho_parametros(const char* formato, bool comContagem, const valorParametro* valores,
                                  int quantidade);

    static int montar_cabecalho(quint8* destino, int capacidade, char tipo, quint16 codigo, quint16 ticket);
    // 'A', the answer to a server event: the five header bytes.
    static int montar_ack(quint8* destino, int capacidade, quint16 ticket, quint16 codigo);
    // 'N', the refusal of a server event: the header and a block with the text as parameter 0.
    static int montar_nack(quint8* destino, int capacidade, quint16 ticket, quint16 codigo, const QByteArray& texto);
    // 'K' code 0 with the block "0": 4B 00 00 tt tt 01 00 00 00.
    static int montar_keepalive(quint8* destino, int capacidade, quint16 ticket);
    // 'R' code 85: ticket, session id and the 16-byte session value (shorter values are
    // padded with zeros); 23 bytes, no block.
    static int montar_report(quint8* destino, int capacidade, quint16 ticket, quint16 pid, const QByteArray& sessao);
    // 'L' code 1: four version bytes (in wire order) where other frames carry the 16-bit
    // ticket, so a 7-byte header; then the block "ssssHsssu". Texts come encoded (Latin-1).
    static int montar_login(quint8* destino, int capacidade, const quint8 versao[4], const QByteArray& usuario,
                            const QByteArray& login, const QByteArray& senha, const QByteArray& endereco,
                            quint16 pid, const QByteArray& localidade, const QByteArray& versaoQt,
                            const QByteArray& fuso);

    // --- readers ---------------------------------------------------------------------

    // Size of the complete block at origem, or FALHA when it runs past disponivel.
    static int tamanho_bloco(const quint8* origem, int disponivel);
    // Reads one block from memory into the destinations (parameter id k into destino k).
    // Returns the number of parameters stored, and the bytes the block took in *consumidos.
    // A block that runs past disponivel stores nothing, consumes nothing and gives FALHA.
    static int parser_buffer(const quint8* origem, int disponivel, int* consumidos,
                             const destinoParametro* destinos, int quantidade);
    static int parser_buffer(const quint8* origem, int disponivel, int* consumidos,
                             std::initializer_list<destinoParametro> destinos)
    {
        return parser_buffer(origem, disponivel, consumidos, destinos.begin(), int(destinos.size()));
    }

    // Where a parameter's value lies in the block it came in, without a copy: dados is null
    // when the parameter did not come; a value of length 0 that came has dados set.
    struct valorBruto
    {
        const quint8* dados = nullptr;
        int tamanho = 0;
    };
    // The same walk as parser_buffer, each value left where it is: parameter id k's place and
    // length go to valores[k] (the positions that get no parameter are left as they were).
    // The places point into origem and are valid while it is. A block that runs past
    // disponivel consumes nothing, gives FALHA and leaves every position empty.
    static int parser_valores(const quint8* origem, int disponivel, int* consumidos, valorBruto* valores,
                              int quantidade);
};

#endif // CODECPARAMETROS_H
