/*
 * Takes digits from the low end, then reverses them.
 */
#include "numerodecimal.h"

#include <algorithm>

numeroDecimal::numeroDecimal(quint32 valor)
{
    QChar invertidos[10];
    // Tested last, so 0 still yields one digit.
    do {
        invertidos[m_tamanho++] = QLatin1Char(char('0' + valor % 10));
        valor /= 10;
    } while (valor != 0);
    std::reverse_copy(invertidos, invertidos + m_tamanho, m_digitos);
}
