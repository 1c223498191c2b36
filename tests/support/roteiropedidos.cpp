/*
 * Subscribes to a server's received frames, records the matching requests and hands them to the
 * derived class's responder.
 */
#include "roteiropedidos.h"

#include "servidorteste.h"

roteiroPedidos::roteiroPedidos(servidorTeste& servidor, const QList<quint16>& codigos, QObject* parent)
    : QObject(parent), m_servidor(servidor)
{
    connect(&m_servidor, &servidorTeste::quadroRecebido, this, [this, codigos](const quadroTeste& q) {
        if (q.tipo != 'C' || !codigos.contains(q.codigo))
            return;
        pedidos << q;
        if (automatico)
            responder(q);
    });
}

bool roteiroPedidos::recusado(const quadroTeste& q)
{
    // remove() is false when the code is absent; otherwise the entry is now gone, so it refuses
    // one request.
    if (!recusar.remove(q.codigo))
        return false;
    m_servidor.enviarRecusa(q.codigo, q.ticket, QStringLiteral("Recusado pelo roteiro"));
    return true;
}
