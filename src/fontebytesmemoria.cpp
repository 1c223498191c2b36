/*
 * Serves bytes from memory through a read position and a release limit: reads stop at the limit,
 * and each wait moves it one slice on until it reaches the size.
 */
#include "fontebytesmemoria.h"

#include <cstring>

fonteBytesMemoria::fonteBytesMemoria(const QByteArray& dados, int fatia)
    : m_ptr(nullptr), m_tamanho(0), m_pos(0), m_liberado(0), m_fatia(0), m_esperas(0)
{
    definir(dados, fatia);
}

void fonteBytesMemoria::definir(const QByteArray& dados, int fatia)
{
    m_dados = dados;
    definir(m_dados.constData(), m_dados.size(), fatia);
}

void fonteBytesMemoria::definir(const char* dados, qint64 tamanho, int fatia)
{
    // When called from the copying overload, dados points into m_dados itself, so clearing it
    // would pull the bytes away.
    if (dados != m_dados.constData())
        m_dados.clear();
    m_ptr = dados;
    m_tamanho = (dados && tamanho > 0) ? tamanho : 0;
    m_pos = 0;
    m_fatia = fatia > 0 ? fatia : 0;
    m_liberado = m_fatia > 0 ? qMin<qint64>(m_fatia, m_tamanho) : m_tamanho;
    m_esperas = 0;
}

qint64 fonteBytesMemoria::lerBytes(char* destino, qint64 maximo)
{
    const qint64 n = qMin(maximo, m_liberado - m_pos);
    if (n <= 0)
        return 0;
    std::memcpy(destino, m_ptr + m_pos, size_t(n));
    m_pos += n;
    return n;
}

bool fonteBytesMemoria::aguardarBytes()
{
    ++m_esperas;
    if (m_liberado >= m_tamanho)
        return false;
    // Size 10 with slice 4 gives limits 4, 8 and 10; the next wait returns false.
    m_liberado = qMin(m_tamanho, m_liberado + (m_fatia > 0 ? m_fatia : m_tamanho));
    return true;
}
