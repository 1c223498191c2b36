#include "leitorarray.h"

#include "codecparametros.h"

leitorArray::leitorArray() : m_dados(nullptr), m_tamanho(0), m_cursor(0), m_lidos(0), m_total(0), m_falhou(true)
{
}

int leitorArray::abrir(const quint8* dados, int tamanho)
{
    m_dados = dados;
    m_tamanho = tamanho;
    m_cursor = 0;
    m_lidos = 0;
    m_total = 0;
    m_falhou = true;
    if (!dados || tamanho < 6)
        return codecParametros::FALHA;
    // Count byte and id are not checked; the count parameter must hold its 16 bits.
    const int tamanhoContagem = codecParametros::lerU16(dados + 2);
    if (tamanhoContagem < 2 || tamanhoContagem > tamanho - 4)
        return codecParametros::FALHA;
    m_total = codecParametros::lerU16(dados + 4);
    m_cursor = 4 + tamanhoContagem;
    m_falhou = false;
    return m_total;
}

int leitorArray::lerRegistro(const destinoParametro* destinos, int quantidade)
{
    if (m_falhou)
        return ERRO;
    if (m_lidos >= m_total)
        return FIM;
    int consumidos = 0;
    const int gravados = codecParametros::parser_buffer(m_dados + m_cursor, m_tamanho - m_cursor, &consumidos,
                                                        destinos, quantidade);
    if (gravados < 0) {
        m_falhou = true;
        return ERRO;
    }
    m_cursor += consumidos;
    ++m_lidos;
    return gravados;
}

int leitorArray::lerRegistro(codecParametros::valorBruto* valores, int quantidade)
{
    if (m_falhou)
        return ERRO;
    if (m_lidos >= m_total)
        return FIM;
    int consumidos = 0;
    const int gravados =
        codecParametros::parser_valores(m_dados + m_cursor, m_tamanho - m_cursor, &consumidos, valores, quantidade);
    if (gravados < 0) {
        m_falhou = true;
        return ERRO;
    }
    m_cursor += consumidos;
    ++m_lidos;
    return gravados;
}
