#ifndef ROTEIROFRASES_H
#define ROTEIROFRASES_H

#include "roteiropedidos.h"

#include <QByteArray>
#include <QList>
#include <QString>

class servidorTeste;

// The custom phrases the central keeps, played by the test side on the request connection:
// 446 lists the phrases of the status asked ("A" or "I") followed by every predefined audio
// item (status "P"); 447 writes one (id 0: a new phrase with the next free id) and 448 deletes
// one, each acknowledged with an empty block. While 'automatico' is false the requests are only
// recorded; the test answers them.
class roteiroFrases : public roteiroPedidos
{
    Q_OBJECT
public:
    struct frase
    {
        qint32 id = 0;
        QString status;
        QString titulo;
        QString texto;
    };

    explicit roteiroFrases(servidorTeste& servidor, QObject* parent = nullptr);

    // The 446 reply of these rows, in this order.
    static QByteArray resposta(const QList<frase>& frases);
    // A few phrases of each status for a session to show.
    static QList<frase> exemplo();
    // What a 446 of this status returns from 'frases'.
    QList<frase> listar(const QString& status) const;

    QList<frase> frases;

    // Answers one request by the records (refusing it when its code is in 'recusar').
    void responder(const quadroTeste& q) override;
};

#endif // ROTEIROFRASES_H
