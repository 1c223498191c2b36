/*
 * Stores the bytes of one parameter in a caller's variable according to its kind. Construction
 * turns a null pointer into NENHUM, so gravar() can use m_ptr in the other cases without testing
 * it. Numbers are read, merged with the new bytes and written back, while strings are replaced
 * whole. The pointer is borrowed: the variable must still exist when gravar() runs.
 */
#include "destinoparametro.h"

#include <cstring>

namespace {

// The value as an unsigned number of its width, independent of the host's byte order.
quint64 carregar(const void* p, int largura)
{
    // Copying through a variable of the exact width spares p any alignment need.
    switch (largura) {
    case 1: { quint8 v; std::memcpy(&v, p, 1); return v; }
    case 2: { quint16 v; std::memcpy(&v, p, 2); return v; }
    case 4: { quint32 v; std::memcpy(&v, p, 4); return v; }
    default: { quint64 v; std::memcpy(&v, p, 8); return v; }
    }
}

void guardar(void* p, int largura, quint64 valor)
{
    switch (largura) {
    case 1: { const quint8 v = quint8(valor); std::memcpy(p, &v, 1); break; }
    case 2: { const quint16 v = quint16(valor); std::memcpy(p, &v, 2); break; }
    case 4: { const quint32 v = quint32(valor); std::memcpy(p, &v, 4); break; }
    default: std::memcpy(p, &valor, 8); break;
    }
}

// Replaces the low-order bytes of a number with the wire bytes (little-endian), at most its width.
quint64 comBytes(quint64 antigo, int largura, const quint8* valor, int tamanho)
{
    // With antigo = 0x11223344 and the bytes CD AB, novo is 0xABCD, the mask 0xFFFF and the result
    // 0x1122ABCD.
    const int m = tamanho < largura ? tamanho : largura;
    quint64 novo = 0;
    for (int i = 0; i < m; ++i)
        novo |= quint64(valor[i]) << (8 * i);
    // Shifting a 64-bit number by 64 is undefined, so eight bytes get their mask apart.
    const quint64 mascara = (m >= 8) ? ~quint64(0) : ((quint64(1) << (8 * m)) - 1);
    return (antigo & ~mascara) | novo;
}

int ateZero(const quint8* valor, int tamanho)
{
    if (tamanho <= 0)
        return 0;
    const void* zero = std::memchr(valor, 0, size_t(tamanho));
    return zero ? int(static_cast<const quint8*>(zero) - valor) : tamanho;
}

} // namespace

destinoParametro destinoParametro::utf8(QString* texto)
{
    return destinoParametro(TEXTO_UTF8, texto, 0);
}

destinoParametro destinoParametro::bytes(QByteArray* dados)
{
    return destinoParametro(BRUTO, dados, 0);
}

destinoParametro destinoParametro::bloco(void* dados, int tamanho)
{
    // A size of zero or less becomes NENHUM, which keeps a negative size out of the size_t
    // conversion in gravar().
    return destinoParametro(BLOCO, tamanho > 0 ? dados : nullptr, tamanho);
}

void destinoParametro::gravar(const quint8* valor, int tamanho) const
{
    if (tamanho < 0 || (tamanho > 0 && !valor))
        return;
    static const quint8 vazio = 0;
    // A non-null pointer makes an empty value produce empty strings, not null ones; numbers and
    // blocks stay unchanged.
    if (tamanho == 0)
        valor = &vazio;
    const char* texto = reinterpret_cast<const char*>(valor);
    switch (m_tipo) {
    case NENHUM:
        break;
    case NUMERO:
        guardar(m_ptr, m_tamanho, comBytes(carregar(m_ptr, m_tamanho), m_tamanho, valor, tamanho));
        break;
    case REAL: {
        quint64 bits;
        // The double is merged through its bit pattern, so a short value replaces only its
        // low-order bytes.
        std::memcpy(&bits, m_ptr, 8);
        bits = comBytes(bits, 8, valor, tamanho);
        std::memcpy(m_ptr, &bits, 8);
        break;
    }
    case TEXTO_BYTES:
        *static_cast<QByteArray*>(m_ptr) = QByteArray(texto, ateZero(valor, tamanho));
        break;
    case TEXTO_LATIN1:
        *static_cast<QString*>(m_ptr) = QString::fromLatin1(texto, ateZero(valor, tamanho));
        break;
    case TEXTO_UTF8:
        *static_cast<QString*>(m_ptr) = QString::fromUtf8(texto, ateZero(valor, tamanho));
        break;
    case BRUTO:
        *static_cast<QByteArray*>(m_ptr) = QByteArray(texto, tamanho);
        break;
    case BLOCO:
        // A value shorter than the block leaves the rest of it as it was.
        std::memcpy(m_ptr, valor, size_t(tamanho < m_tamanho ? tamanho : m_tamanho));
        break;
    }
}
