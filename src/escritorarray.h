#ifndef ESCRITORARRAY_H
#define ESCRITORARRAY_H

#include "valorparametro.h"

#include <QtGlobal>

#include <initializer_list>

// Builds one nested record array in a caller's buffer. The array is the value of one
// parameter, so it holds at most 65535 bytes:
//
//     01 00 02 00 | record count (16 bits) | records, each a parameter block with its count byte
//
// A record that does not fit, or does not match its format, spoils the whole array:
// finalizar() then refuses it (FALHA), so a list is never sent cut short.
class escritorArray
{
public:
    escritorArray();

    // Starts an array at buffer; writes the 6-byte header and returns 6 (FALHA without room).
    int iniciar(quint8* buffer, int capacidade);
    // Appends one record built from the format and values; returns its size or FALHA.
    int adicionarRegistro(const char* formato, const valorParametro* valores, int quantidade);
    int adicionarRegistro(const char* formato, std::initializer_list<valorParametro> valores)
    {
        return adicionarRegistro(formato, valores.begin(), int(valores.size()));
    }
    // Appends already built bytes as one record; returns their length or FALHA.
    int adicionarBytes(const void* origem, int tamanho);
    // Writes the record count into the header and returns the array's size, or FALHA
    // when the array was not started or a record was refused.
    int finalizar();

    int registros() const { return m_registros; }
    int tamanho() const { return m_tamanho; }
    int somaRegistros() const { return m_somaRegistros; }
    bool falhou() const { return m_falhou; }

private:
    bool aberto() const { return m_buffer && !m_falhou; }

    quint8* m_buffer;
    int m_capacidade;
    int m_registros;
    int m_tamanho;
    int m_somaRegistros;
    bool m_falhou;
};

#endif // ESCRITORARRAY_H
