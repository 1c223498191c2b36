/*
 * Converts texts to and from Windows-1252, and reads and writes integers, lowest byte first, and
 * fixed-width texts inside a byte array. The caller passes positions whose whole field lies inside
 * the array.
 */
#include "codificacao.h"

#include <QTextCodec>

namespace Codificacao {

namespace {
QTextCodec* codec1252()
{
    static QTextCodec* const codec = QTextCodec::codecForName("windows-1252");
    return codec;
}
}

QByteArray para1252(const QString& texto)
{
    return codec1252()->fromUnicode(texto);
}

QString de1252(const QByteArray& bytes)
{
    return codec1252()->toUnicode(bytes);
}

bool cabeEm1252(QChar c)
{
    if (c.unicode() == 0)
        return false;
    // A character without a byte of its own does not survive the round trip; "€" becomes one byte
    // and comes back as itself.
    const QByteArray b = para1252(QString(c));
    return b.size() == 1 && de1252(b) == QString(c);
}

quint8 u8(const QByteArray& b, int pos)
{
    return static_cast<quint8>(b.at(pos));
}

quint16 u16(const QByteArray& b, int pos)
{
    return static_cast<quint16>(u8(b, pos) | (u8(b, pos + 1) << 8));
}

qint32 i32(const QByteArray& b, int pos)
{
    // Each byte is widened before its shift, since 128 or more shifted by 24 would overflow a
    // signed int.
    const quint32 v = quint32(u8(b, pos)) | (quint32(u8(b, pos + 1)) << 8) | (quint32(u8(b, pos + 2)) << 16)
                      | (quint32(u8(b, pos + 3)) << 24);
    return static_cast<qint32>(v);
}

void setU8(QByteArray& b, int pos, quint8 v)
{
    b[pos] = static_cast<char>(v);
}

void setU16(QByteArray& b, int pos, quint16 v)
{
    b[pos] = static_cast<char>(v & 0xFF);
    b[pos + 1] = static_cast<char>(v >> 8);
}

void setI32(QByteArray& b, int pos, qint32 v)
{
    const quint32 u = static_cast<quint32>(v);
    for (int i = 0; i < 4; ++i)
        b[pos + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

void escreverTexto(QByteArray& b, int pos, int largura, const QByteArray& texto)
{
    // No terminator is written: "AB" over "WXYZ" leaves "ABYZ", so lerTextoAteZero returns just
    // "AB" only if the field held zeros before.
    const int n = qMin(largura, texto.size());
    for (int i = 0; i < n; ++i)
        b[pos + i] = texto.at(i);
}

QByteArray lerTextoAteZero(const QByteArray& b, int pos, int largura)
{
    QByteArray campo = b.mid(pos, largura);
    const int zero = campo.indexOf('\0');
    if (zero >= 0)
        campo.truncate(zero);
    return campo;
}

} // namespace Codificacao
