#ifndef PROTOCOLOTESTE_H
#define PROTOCOLOTESTE_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// The test side's own encoder and decoder of the wire protocol, written apart from the
// program's codec (it builds and reads everything through QDataStream), so that tests
// compare two independent readings of the protocol instead of restating the code.
//
//     frame  = type letter, 16-bit code, 16-bit ticket (little-endian), then the body
//     block  = count byte, then per parameter: id byte, 16-bit length, value bytes
//     array  = 01 00 02 00, 16-bit record count, records (each a block)

struct parametroTeste
{
    quint8 id = 0;
    QByteArray valor;

    bool operator==(const parametroTeste& o) const { return id == o.id && valor == o.valor; }
    // Value as an unsigned little-endian number of up to 8 bytes.
    quint64 numero() const;
    double real() const;
    QString latin1() const;
    QString utf8() const;
};

// One frame that the client sent, as the test server decoded it.
struct quadroTeste
{
    char tipo = 0;
    quint16 codigo = 0;
    quint16 ticket = 0;      // 'L': the first two version bytes
    QByteArray versao;       // 'L': the four bytes after the code (a 7-byte header)
    QList<parametroTeste> parametros;
    quint16 pid = 0;         // 'R'
    QByteArray sessao;       // 'R'
    QByteArray payload;      // raw bytes after a 'C' frame's block (see servidorTeste::esperarPayload)
    QByteArray bruto;        // every byte of the frame, payload included

    const parametroTeste* parametro(int id) const;
    quint64 numero(int id) const;
    QString texto(int id) const;
};

class protocoloTeste
{
public:
    // --- encoder ---
    static parametroTeste u8(int id, quint8 v);
    static parametroTeste u16(int id, quint16 v);
    static parametroTeste u32(int id, quint32 v);
    static parametroTeste u64(int id, quint64 v);
    static parametroTeste i32(int id, qint32 v);
    static parametroTeste real(int id, double v);
    static parametroTeste latin1(int id, const QString& texto);
    static parametroTeste utf8(int id, const QString& texto);
    static parametroTeste bytes(int id, const QByteArray& valor);
    static parametroTeste vazio(int id);

    // A block with its count byte. The count is the number of parameters unless given.
    static QByteArray bloco(const QList<parametroTeste>& parametros, int contagem = -1);
    // A nested record array of these records (each a complete block); the record count
    // is theirs unless given.
    static QByteArray array(const QList<QByteArray>& registros, int contagem = -1);
    static QByteArray cabecalho(char tipo, quint16 codigo, quint16 ticket);
    static QByteArray quadro(char tipo, quint16 codigo, quint16 ticket, const QByteArray& corpo = QByteArray());

    // --- decoder ---
    // Decodes one block at pos. Returns the bytes it took, or -1 when the data ends first.
    static int lerBloco(const QByteArray& dados, int pos, QList<parametroTeste>* parametros);
    // Decodes a nested array value into its records; false when malformed.
    static bool lerArray(const QByteArray& valor, QList<QList<parametroTeste>>* registros);
    // Decodes one client frame at the start of dados. Returns the bytes it took, 0 when
    // more bytes are needed, -1 when the type is not one a client sends. idTamanhoPayload
    // >= 0 says that a raw payload follows the block, sized by that parameter.
    static int lerQuadroCliente(const QByteArray& dados, quadroTeste* quadro, int idTamanhoPayload = -1);

    // A readable one-line description of a client frame, with the password of a login
    // and the session value of a report masked.
    static QString descrever(const quadroTeste& quadro);
    // The bytes zlib-compressed, as the central sends a report's or a file's payload.
    static QByteArray comprimir(const QByteArray& dados);
    static QByteArray hex(const QByteArray& dados); // "4B 00 00 05 ..."
    static QByteArray deHex(const char* texto);     // the reverse; blanks and '|' are ignored
};

#endif // PROTOCOLOTESTE_H
