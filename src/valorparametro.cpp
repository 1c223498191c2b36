/*
 * Stores one typed value and tells the length it would have as text or as bytes. Both length
 * methods give -1 for a kind that does not apply and 0x10000 for anything above 0xFFFF.
 */
#include "valorparametro.h"

#include <cstring>

valorParametro::valorParametro(double valor, int id) : m_tipo(REAL), m_id(id), m_real(valor)
{
}

// Only the pointer is kept, so the text must outlive this value.
valorParametro::valorParametro(const char* texto, int id)
    : m_tipo(TEXTO), m_id(id), m_ptr(texto ? texto : ""), m_tamanho(texto ? qint64(std::strlen(texto)) : 0)
{
}

valorParametro::valorParametro(const QByteArray& dados, int id)
    : m_tipo(DADOS), m_id(id), m_tamanho(dados.size()), m_dados(dados)
{
}

// The bytes are not copied here either and must stay valid while the value is used.
valorParametro::valorParametro(const void* dados, int id, int tamanho)
    : m_tipo(BYTES), m_id(id), m_ptr(static_cast<const char*>(dados)), m_tamanho(tamanho)
{
    if (!m_ptr || tamanho < 0) {
        // No bytes to copy: a negative length is refused by the writer, a null pointer is empty.
        m_tamanho = (tamanho < 0) ? -1 : 0;
        m_ptr = "";
    }
}

int valorParametro::tamanhoTexto() const
{
    if (m_tipo == TEXTO)
        return m_tamanho > 0xFFFF ? 0x10000 : int(m_tamanho);
    if (m_tipo == DADOS) {
        const char* p = m_dados.constData();
        // The bytes "ab", zero, "c" have length 2 as text but 4 in tamanhoBytes.
        const void* zero = m_tamanho > 0 ? std::memchr(p, 0, size_t(m_tamanho)) : nullptr;
        const qint64 n = zero ? static_cast<const char*>(zero) - p : m_tamanho;
        return n > 0xFFFF ? 0x10000 : int(n);
    }
    return -1;
}

int valorParametro::tamanhoBytes() const
{
    if (m_tipo != DADOS && m_tipo != BYTES)
        return -1;
    if (m_tamanho < 0)
        return -1;
    return m_tamanho > 0xFFFF ? 0x10000 : int(m_tamanho);
}
