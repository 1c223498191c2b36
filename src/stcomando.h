#ifndef STCOMANDO_H
#define STCOMANDO_H

#include <QObject>
#include <QPointer>
#include <QVariant>

// One pending request, kept under its ticket until the answer comes back.
struct stComando
{
    stComando() = default;
    stComando(quint32 codigo_, quint16 ticket_, const QVariant& parametros_, QObject* solicitante_)
        : codigo(codigo_), ticket(ticket_), parametros(parametros_), solicitante(solicitante_)
    {
    }

    quint32 codigo = 0;
    quint16 ticket = 0;
    QVariant parametros;
    // Guarded: once the requester is deleted it reads null, so a reply can never be taken by a new
    // object built later at the same address.
    QPointer<QObject> solicitante;
};

#endif // STCOMANDO_H
