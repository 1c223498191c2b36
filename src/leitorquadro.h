#ifndef LEITORQUADRO_H
#define LEITORQUADRO_H

#include "codecparametros.h"
#include "destinoparametro.h"

#include <QString>
#include <QtGlobal>

#include <initializer_list>
#include <memory>
#include <vector>

class fonteBytes;

// Reads frames from a byte stream as they arrive: exact reads that wait for the missing
// bytes, frame headers, parameter blocks and single parameters. It is the reading half of
// a connection (tcpClient), kept apart so that it can run over memory as well.
//
// A read that comes up short (the stream broke or ended in the middle of a frame) makes
// the reader fail; the part that arrived is never stored into a destination.
// Every value goes through the reader's own scratch area of 65536 bytes first, which is
// enough for any parameter, since a length field reaches 65535.
//
// A reader that reads ahead takes from the stream whatever it holds, up to 65536 bytes at a
// time, and parses the frames from that memory: one read of the stream for many frames
// instead of two per parameter. Only for a stream that no one else reads from.
class leitorQuadro
{
public:
    static constexpr int FALHA = -1;

    // nome is what the log lines give as their source: the connection's name.
    explicit leitorQuadro(fonteBytes* fonte, const QString& nome = QString());
    ~leitorQuadro();
    leitorQuadro(const leitorQuadro&) = delete;
    leitorQuadro& operator=(const leitorQuadro&) = delete;

    void setNome(const QString& nome) { m_nome = nome; }
    void setFonte(fonteBytes* fonte) { m_fonte = fonte; }
    void setAntecipar(bool antecipar);
    // Bytes read ahead from the stream and not consumed yet.
    qint64 pendentes() const { return m_fim - m_inicio; }
    // Drops them: the stream they came from is gone.
    void descartarPendentes() { m_inicio = m_fim = 0; }

    // Reads exactly n bytes, waiting for them; returns how many arrived (n, or fewer when
    // the stream failed first; then the bytes at destino are not to be used).
    qint64 leia(void* destino, qint64 n);
    // Reads a 5-byte frame header; the outputs are set only when all of it arrived.
    bool lerCabecalho(quint8* tipo, quint16* codigo, quint16* ticket);
    // Reads one parameter block: parameter id k into destination k (see destinoParametro
    // and codecParametros::casamento for the matching). Every parameter is consumed, also
    // the dropped ones. Returns the number stored, or FALHA when the block came up short.
    int parser(const destinoParametro* destinos, int quantidade);
    int parser(std::initializer_list<destinoParametro> destinos)
    {
        return parser(destinos.begin(), int(destinos.size()));
    }
    // Reads one parameter block as parser does, each stored value copied into 'area' (its
    // capacity kept from block to block): parameter id k's place and length go to valores[k],
    // valid until the area changes; the positions that get no parameter are left empty.
    // Returns the number stored, or FALHA when the block came up short.
    int lerBlocoBruto(codecParametros::valorBruto* valores, int quantidade, std::vector<quint8>& area);
    // Reads one parameter (id, length, value) after the block's count byte, its value into
    // destino (capacidade bytes) and its length into *tamanho. Returns the id, 0-255, or
    // FALHA when it came up short or does not fit (the value is still consumed then).
    int parser_array(quint8* destino, int capacidade, quint16* tamanho);
    // Reads one parameter, its length into *tamanho and its value into the destination;
    // returns the id or FALHA.
    int ler_parametro(quint16* tamanho, const destinoParametro& destino);

    // How many times a read had to wait for bytes.
    quint64 esperas() const { return m_esperas; }

private:
    // Reads one block's count byte and parameters: guardar(k, length) takes a parameter that
    // matches destination k, reading its value itself (1 stored, 0 leave it to be dropped, -1
    // short). Returns the number stored, or FALHA.
    template <typename Guardar>
    int lerParametros(int quantidade, Guardar guardar);
    // Reads one parameter's header and value into the scratch area; false when short.
    bool lerParametro(int* id, int* tamanho);

    fonteBytes* m_fonte;
    QString m_nome;
    std::unique_ptr<quint8[]> m_rascunho;
    quint64 m_esperas;
    // What was read ahead: bytes m_inicio to m_fim of m_entrada are not consumed yet.
    std::unique_ptr<quint8[]> m_entrada;
    qint64 m_inicio = 0;
    qint64 m_fim = 0;
};

#endif // LEITORQUADRO_H
