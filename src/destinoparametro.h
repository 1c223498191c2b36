#ifndef DESTINOPARAMETRO_H
#define DESTINOPARAMETRO_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <type_traits>

// Where a block reader puts one parameter's value. The readers take a list of these,
// one per position: the parameter with id k lands in the k-th.
//
//     quint32 veioid = 0; QString nome; double lat = 0;
//     tcp->parser({&veioid, &nome, nullptr, &lat});
//
// - a number (8, 16, 32 or 64 bits, signed or not, or a double) takes the parameter's bytes
//   in wire order (little-endian) into its low-order bytes, at most its own width; a shorter
//   parameter leaves the high-order bytes as they were;
// - a text (QString as Latin-1, QByteArray as bytes, utf8() as UTF-8) takes the whole value
//   up to its first zero byte, whatever its length;
// - bytes() takes the whole value as it is; bloco() fills a fixed raw block, at most its size;
// - nullptr drops the parameter.
// Nothing is ever written past a destination.
class destinoParametro
{
public:
    enum Tipo : quint8 { NENHUM, NUMERO, REAL, TEXTO_BYTES, TEXTO_LATIN1, TEXTO_UTF8, BRUTO, BLOCO };

    destinoParametro(std::nullptr_t = nullptr) : m_tipo(NENHUM), m_ptr(nullptr), m_tamanho(0) {}

    template <typename T,
              typename std::enable_if<std::is_integral<T>::value && !std::is_same<T, bool>::value
                                          && !std::is_same<T, char>::value,
                                      int>::type = 0>
    destinoParametro(T* numero) : m_tipo(numero ? NUMERO : NENHUM), m_ptr(numero), m_tamanho(int(sizeof(T)))
    {
    }
    destinoParametro(double* real) : m_tipo(real ? REAL : NENHUM), m_ptr(real), m_tamanho(8) {}
    destinoParametro(QByteArray* texto) : m_tipo(texto ? TEXTO_BYTES : NENHUM), m_ptr(texto), m_tamanho(0) {}
    destinoParametro(QString* texto) : m_tipo(texto ? TEXTO_LATIN1 : NENHUM), m_ptr(texto), m_tamanho(0) {}

    static destinoParametro utf8(QString* texto);
    static destinoParametro bytes(QByteArray* dados);
    static destinoParametro bloco(void* dados, int tamanho);

    Tipo tipo() const { return m_tipo; }
    bool vazio() const { return m_tipo == NENHUM; }

    // Stores one parameter's value (tamanho bytes at valor) into the destination.
    void gravar(const quint8* valor, int tamanho) const;

private:
    destinoParametro(Tipo tipo, void* ptr, int tamanho) : m_tipo(ptr ? tipo : NENHUM), m_ptr(ptr), m_tamanho(tamanho) {}

    Tipo m_tipo;
    void* m_ptr;
    int m_tamanho; // width of a number, size of a raw block
};

#endif // DESTINOPARAMETRO_H
