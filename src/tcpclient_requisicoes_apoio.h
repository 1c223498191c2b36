#ifndef TCPCLIENT_REQUISICOES_APOIO_H
#define TCPCLIENT_REQUISICOES_APOIO_H

// Small helpers of the request slots: the values kept with a ticket and the texts as
// they go on the wire. Only the request sources of tcpClient include this.

#include "sdebug.h"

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

// The kept list: the given values, then every id of the list in order.
inline QVariant comIds(QVariantList inicio, const QList<uint32_t>& ids)
{
    inicio.reserve(inicio.size() + ids.size());
    for (uint32_t id : ids)
        inicio << uint(id);
    return inicio;
}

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

// A log line of a request slot at level 16 (network): the connection's name stands where
// other classes give their source path. Used inside tcpClient's members.
#define LOGREQUISICAO(funcao, ...)                                                                        \
    do {                                                                                                  \
        SDebug& sdebug_ = SDebug::instancia();                                                            \
        if (sdebug_.ativo())                                                                              \
            sdebug_.escreverLinha(getNome(), QStringLiteral(funcao), __LINE__, SDebug::REDE, __VA_ARGS__); \
    } while (0)

#endif // TCPCLIENT_REQUISICOES_APOIO_H
