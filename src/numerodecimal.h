#ifndef NUMERODECIMAL_H
#define NUMERODECIMAL_H

#include <QStringView>

// An unsigned whole number in decimal digits, as QString::number writes it, held here without
// allocating: the table and the map write several per position.
class numeroDecimal
{
public:
    explicit numeroDecimal(quint32 valor);
    QStringView texto() const { return QStringView(m_digitos, m_tamanho); }

private:
    QChar m_digitos[10];
    int m_tamanho = 0;
};

#endif // NUMERODECIMAL_H
