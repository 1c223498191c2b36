#include "leitorquadro.h"

#include "codecparametros.h"
#include "fontebytes.h"
#include "sdebug.h"

#include <cstring>

// The reader logs as its connection does: the connection's name in place of the source path.
#define LOGQUADRO(funcao, nivel, ...)                                                          \
    do {                                                                                       \
        SDebug& sdebug_ = SDebug::instancia();                                                 \
        if (sdebug_.ativo())                                                                   \
            sdebug_.escreverLinha(m_nome, QStringLiteral(funcao), __LINE__, (nivel), __VA_ARGS__); \
    } while (0)

leitorQuadro::leitorQuadro(fonteBytes* fonte, const QString& nome)
    : m_fonte(fonte), m_nome(nome), m_rascunho(new quint8[codecParametros::TAMANHO_BUFFER]), m_esperas(0)
{
}

leitorQuadro::~leitorQuadro() = default;

qint64 leitorQuadro::leia(void* destino, qint64 n)
{
    if (n <= 0 || !destino || !m_fonte)
        return 0;
    char* d = static_cast<char*>(destino);
    qint64 total = 0;
    for (;;) {
        const qint64 lidos = m_fonte->lerBytes(d + total, n - total);
        if (lidos < 0) {
            LOGQUADRO("tcpClient::leia", SDebug::REDE, " Erro grave na leitura dos dados na rede!\n");
            return total;
        }
        total += lidos;
        if (total >= n)
            return total;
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

int leitorQuadro::parser(const destinoParametro* destinos, int quantidade)
{
    LOGQUADRO("tcpClient::parser", SDebug::REDE, " %s\n", "parser()");
    if (quantidade < 0 || (quantidade > 0 && !destinos))
        return FALHA;
    quint8 parametros = 0;
    if (leia(&parametros, 1) != 1)
        return FALHA;
    if (parametros == 0) {
        LOGQUADRO("tcpClient::parser", SDebug::REDE, " %s\n", "não existem parâmetros");
        return 0;
    }
    codecParametros::casamento casar(quantidade);
    int gravados = 0;
    for (int i = 0; i < parametros; ++i) {
        int id = 0;
        int tamanho = 0;
        if (!lerParametro(&id, &tamanho))
            return FALHA;
        const int k = casar.destino(id);
        if (k >= 0 && !destinos[k].vazio()) {
            destinos[k].gravar(m_rascunho.get(), tamanho);
            ++gravados;
        }
    }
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
