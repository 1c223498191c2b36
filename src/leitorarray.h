#ifndef LEITORARRAY_H
#define LEITORARRAY_H

#include "codecparametros.h"
#include "destinoparametro.h"

#include <QtGlobal>

#include <initializer_list>

// Walks one nested record array held in memory, record by record, never past the
// length of the parameter that carried it.
class leitorArray
{
public:
    static constexpr int FIM = -1;  // every record has been read
    static constexpr int ERRO = -2; // the array is malformed: a record runs past its end

    leitorArray();

    // Opens the array of tamanho bytes at dados and returns its record count, or FALHA
    // (-1) when the header does not fit. The count is the 16-bit value at offset 4; the
    // first records start after the whole value of the header's parameter.
    int abrir(const quint8* dados, int tamanho);
    // Reads the next record into the destinations as a parameter block is read. Returns
    // the number of parameters stored (0 or more), FIM after the last record, or ERRO when
    // the array could not be opened or a record crosses the array's end (then for good).
    int lerRegistro(const destinoParametro* destinos, int quantidade);
    int lerRegistro(std::initializer_list<destinoParametro> destinos)
    {
        return lerRegistro(destinos.begin(), int(destinos.size()));
    }
    // The same with each value left in the array (codecParametros::parser_valores): the
    // places are valid while the array's bytes are.
    int lerRegistro(codecParametros::valorBruto* valores, int quantidade);

    int registros() const { return m_total; }
    int lidos() const { return m_lidos; }
    int posicao() const { return m_cursor; }

private:
    // One record through 'ler' (a codecParametros reader of (origem, disponivel, consumidos)).
    template <typename Leitura>
    int lerCom(Leitura&& ler);

    const quint8* m_dados;
    int m_tamanho;
    int m_cursor;
    int m_lidos;
    int m_total;
    bool m_falhou;
};

#endif // LEITORARRAY_H
