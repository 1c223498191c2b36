/*
 * Writes a header, appends records behind it and fills in their count at the end. Any failure sets
 * a flag that makes later appends and finalizar fail until iniciar starts afresh.
 */
#include "escritorarray.h"

#include "codecparametros.h"

#include <cstring>

escritorArray::escritorArray()
    : m_buffer(nullptr), m_capacidade(0), m_registros(0), m_tamanho(0), m_somaRegistros(0), m_falhou(false)
{
}

int escritorArray::iniciar(quint8* buffer, int capacidade)
{
    m_capacidade = qMin(capacidade, codecParametros::MAXIMO_PARAMETRO);
    m_registros = 0;
    m_tamanho = 0;
    m_somaRegistros = 0;
    m_falhou = false;
    m_buffer = buffer;
    if (!buffer || m_capacidade < 6) {
        m_buffer = nullptr;
        m_falhou = true;
        return codecParametros::FALHA;
    }
    const quint8 cabecalho[6] = {1, 0, 2, 0, 0, 0};
    std::memcpy(buffer, cabecalho, 6);
    m_tamanho = 6;
    return 6;
}

int escritorArray::adicionarRegistro(const char* formato, const valorParametro* valores, int quantidade)
{
    // The count field has 16 bits: record 65535 is the last accepted.
    if (!aberto() || m_registros >= 0xFFFF) {
        m_falhou = true;
        return codecParametros::FALHA;
    }
    const int n = codecParametros::montar_parametros(formato, m_buffer + m_tamanho, m_capacidade - m_tamanho, true,
                                                     valores, quantidade);
    if (n < 0) {
        m_falhou = true;
        return codecParametros::FALHA;
    }
    // The size includes the header and the sum does not: after records of 10 and 4 bytes they are
    // 20 and 14.
    m_tamanho += n;
    m_somaRegistros += n;
    ++m_registros;
    return n;
}

int escritorArray::adicionarBytes(const void* origem, int tamanho)
{
    // Comparing with the room left, rather than adding to the size, keeps a huge length from
    // overflowing.
    if (!aberto() || m_registros >= 0xFFFF || tamanho < 0 || tamanho > m_capacidade - m_tamanho
        || (tamanho > 0 && !origem)) {
        m_falhou = true;
        return codecParametros::FALHA;
    }
    if (tamanho > 0)
        std::memcpy(m_buffer + m_tamanho, origem, size_t(tamanho));
    m_tamanho += tamanho;
    m_somaRegistros += tamanho;
    ++m_registros;
    return tamanho;
}

int escritorArray::finalizar()
{
    if (!aberto())
        return codecParametros::FALHA;
    // Bytes 4 and 5 stay zero until this call.
    codecParametros::escreverU16(m_buffer + 4, quint16(m_registros));
    return m_tamanho;
}
