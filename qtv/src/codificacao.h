#ifndef CODIFICACAO_H
#define CODIFICACAO_H

#include <QByteArray>
#include <QString>

// Single-byte texts of the group files and of qtv.ini (Windows-1252), and the little-endian
// integers of the records.
namespace Codificacao {

QByteArray para1252(const QString& texto);
QString de1252(const QByteArray& bytes);
// True when the character has its own byte in Windows-1252 (it would be saved as "?" otherwise).
bool cabeEm1252(QChar c);

quint8 u8(const QByteArray& b, int pos);
quint16 u16(const QByteArray& b, int pos);
qint32 i32(const QByteArray& b, int pos);
void setU8(QByteArray& b, int pos, quint8 v);
void setU16(QByteArray& b, int pos, quint16 v);
void setI32(QByteArray& b, int pos, qint32 v);

// Writes a text into a fixed-width field: at most `largura` bytes, the bytes behind it untouched.
void escreverTexto(QByteArray& b, int pos, int largura, const QByteArray& texto);
// The bytes of a fixed-width field up to its first zero byte.
QByteArray lerTextoAteZero(const QByteArray& b, int pos, int largura);

} // namespace Codificacao

#endif
