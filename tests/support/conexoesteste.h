#ifndef CONEXOESTESTE_H
#define CONEXOESTESTE_H

#include <QTcpSocket>
#include <QtGlobal>

// A listener on 127.0.0.1 whose accept queue is full (a backlog of 0 and one connection waiting
// in it): a new connect to it is neither accepted nor refused, it just waits.
struct servidorSemAceite
{
    int fd = -1;
    quint16 porta = 0;
    QTcpSocket fila;

    bool iniciar();
    ~servidorSemAceite();
};

// A port of 127.0.0.1 that was free a moment ago and is closed now: a connect to it is refused.
quint16 portaFechada();

#endif // CONEXOESTESTE_H
