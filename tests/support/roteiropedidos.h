#ifndef ROTEIROPEDIDOS_H
#define ROTEIROPEDIDOS_H

#include "protocoloteste.h"

#include <QList>
#include <QObject>
#include <QSet>

class servidorTeste;

// A part of the central played by the test side on one connection: every request ('C') of its
// codes is recorded in 'pedidos' and, while 'automatico' holds, answered at once by responder();
// otherwise the test answers it (responder, or a reply of its own).
class roteiroPedidos : public QObject
{
    Q_OBJECT
public:
    bool automatico = true;
    // Codes whose next request is refused (once each).
    QSet<quint16> recusar;
    QList<quadroTeste> pedidos; // every request of the codes, in order
    // How many requests of 'codigo' came so far.
    int quantos(quint16 codigo) const
    {
        int n = 0;
        for (const quadroTeste& q : pedidos)
            n += q.codigo == codigo;
        return n;
    }

    // Answers one request by the records (refusing it when its code is in 'recusar').
    virtual void responder(const quadroTeste& q) = 0;

protected:
    roteiroPedidos(servidorTeste& servidor, const QList<quint16>& codigos, QObject* parent);

    // Sends the refusal of 'q' when its code is in 'recusar' (taking it out); true when refused.
    bool recusado(const quadroTeste& q);

    servidorTeste& m_servidor;
};

#endif // ROTEIROPEDIDOS_H
