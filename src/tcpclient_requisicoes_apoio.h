#ifndef TCPCLIENT_REQUISICOES_APOIO_H
#define TCPCLIENT_REQUISICOES_APOIO_H

// Small helpers of the request slots: the values kept with a ticket and the texts as
// they go on the wire. Only the request sources of tcpClient include this.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdint>

namespace requisicoes {

// A 32-bit id as the reply side reads it back: an unsigned integer.
inline QVariant id32(uint32_t id) { return QVariant(uint(id)); }
// The low 32 bits of a 64-bit id.
inline QVariant baixo32(uint64_t id) { return QVariant(uint(quint32(id))); }

// A text as it goes on the wire: Latin-1 (it ends at its first zero character).
inline QByteArray latin1(const QString& texto) { return texto.toLatin1(); }
// A text copied into a zero-filled buffer of that many bytes before it is sent: at most
// one byte less than the buffer.
inline QByteArray latin1Cortado(const QString& texto, int buffer) { return texto.toLatin1().left(buffer - 1); }

// Dates with a literal time part, as the driving-time and driver-group requests send them.
inline QByteArray dataHora(const QDate& data, const char* hora)
{
    return data.toString(QStringLiteral("yyyy-MM-dd")).toLatin1() + ' ' + hora;
}
// "yyyy-MM-dd hh:mm:" and the given seconds.
inline QByteArray dataMinuto(const QDateTime& data, const char* segundos)
{
    return data.toString(QStringLiteral("yyyy-MM-dd hh:mm:")).toLatin1() + segundos;
}

} // namespace requisicoes

#endif // TCPCLIENT_REQUISICOES_APOIO_H
