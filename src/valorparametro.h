#ifndef VALORPARAMETRO_H
#define VALORPARAMETRO_H

#include <QByteArray>
#include <QtGlobal>

#include <type_traits>

// One typed value for the parameter-block writer, with the id it travels under.
//
//     codecParametros::montar_parametros("UHs", p, cap, true, {{veioid, 0}, {tempo, 1}, {texto, 2}});
//
// The writer compares each value's kind with its format character and refuses the
// whole block on a mismatch, so a wrong format can never read or write past its values.
// Texts travel as bytes: the caller picks the encoding (Latin-1 on the wire, UTF-8 where
// a command says so); there is deliberately no QString constructor.
class valorParametro
{
public:
    enum Tipo : quint8 {
        INTEIRO, // 'c' 'u' 'h' 'H' 'i' 'U' 'L': the low bytes of the value, little-endian
        REAL,    // 'd': the 8 bytes of the binary64 value
        TEXTO,   // 's' only: a zero-terminated text
        DADOS,   // 's' (cut at its first zero byte) or 'x' (whole)
        BYTES    // 'x' only: a pointer and a length
    };

    template <typename T,
              typename std::enable_if<std::is_integral<T>::value || std::is_enum<T>::value, int>::type = 0>
    valorParametro(T valor, int id)
        : m_tipo(INTEIRO), m_id(id), m_inteiro(paraInteiro(valor))
    {
    }
    valorParametro(double valor, int id);
    // A zero-terminated text; nullptr is the empty text.
    valorParametro(const char* texto, int id);
    // Bytes of known length: as 's' the text ends at the first zero byte, as 'x' all of them go.
    valorParametro(const QByteArray& dados, int id);
    // 'x': that many bytes copied from the pointer.
    valorParametro(const void* dados, int id, int tamanho);

    Tipo tipo() const { return m_tipo; }
    int id() const { return m_id; }
    quint64 inteiro() const { return m_inteiro; }
    double real() const { return m_real; }
    // The bytes of a text or byte value (never null for those kinds).
    const char* bytes() const { return m_tipo == DADOS ? m_dados.constData() : m_ptr; }
    // Length that the value would have under format character 's' or 'x'; -1 when it does not apply.
    int tamanhoTexto() const;
    int tamanhoBytes() const;

private:
    template <typename T, bool E = std::is_enum<T>::value>
    struct base { using tipo = T; };
    template <typename T>
    struct base<T, true> { using tipo = typename std::underlying_type<T>::type; };

    template <typename T>
    static quint64 paraInteiro(T valor)
    {
        using B = typename base<T>::tipo;
        // Signed values are widened with their sign, so -3 as 'i' gives FD FF FF FF.
        if constexpr (std::is_signed<B>::value)
            return static_cast<quint64>(static_cast<qint64>(static_cast<B>(valor)));
        else
            return static_cast<quint64>(static_cast<B>(valor));
    }

    Tipo m_tipo;
    int m_id;
    quint64 m_inteiro = 0;
    double m_real = 0.0;
    const char* m_ptr = nullptr;
    qint64 m_tamanho = 0;
    QByteArray m_dados; // keeps the bytes of a QByteArray value alive
};

#endif // VALORPARAMETRO_H
