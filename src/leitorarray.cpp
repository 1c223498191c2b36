/*
 * Steps through a nested record array that already sits in memory. abrir checks the header and
 * puts the cursor on the first record; each lerRegistro then goes through lerCom, which gives a
 * codecParametros parser the remaining bytes and advances by what it consumed. Until abrir
 * succeeds, reads answer ERRO.
 */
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
    // The value starts at byte 4 and must end inside the array: with tamanho 10, a length of 2 to
    // 6 passes.
    if (tamanhoContagem < 2 || tamanhoContagem > tamanho - 4)
        return codecParametros::FALHA;
    m_total = codecParametros::lerU16(dados + 4);
    m_cursor = 4 + tamanhoContagem;
    m_falhou = false;
    return m_total;
}

template <typename Leitura>
int leitorArray::lerCom(Leitura&& ler)
{
    if (m_falhou)
        return ERRO;
    if (m_lidos >= m_total)
        return FIM;
    int consumidos = 0;
    const int gravados = ler(m_dados + m_cursor, m_tamanho - m_cursor, &consumidos);
    // The start of the next record is now unknown, so the failure sticks until abrir runs again.
    if (gravados < 0) {
        m_falhou = true;
        return ERRO;
    }
    m_cursor += consumidos;
    ++m_lidos;
    return gravados;
}

int leitorArray::lerRegistro(const destinoParametro* destinos, int quantidade)
{
    return lerCom([&](const quint8* origem, int disponivel, int* consumidos) {
        return codecParametros::parser_buffer(origem, disponivel, consumidos, destinos, quantidade);
    });
}

int leitorArray::lerRegistro(codecParametros::valorBruto* valores, int quantidade)
{
    return lerCom([&](const quint8* origem, int disponivel, int* consumidos) {
        return codecParametros::parser_valores(origem, disponivel, consumidos, valores, quantidade);
    });
}
