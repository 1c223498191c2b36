#ifndef ROTEIROGRUPOSROTOGRAMA_H
#define ROTEIROGRUPOSROTOGRAMA_H

#include "estruturas.h"
#include "roteiropedidos.h"

#include <QByteArray>
#include <QList>

class roteiroRotograma;
class servidorTeste;

// The central's changes to route-sheet groups, played by the test side and shared with the
// development server, over the groups of a roteiroRotograma (so that its 395 and 414 replies
// follow them): 378 inserts a group (id 0: a new id from 'proximoId') or renames one, and echoes
// the group's record; 379 deletes one and, while 'ecoarExclusao' holds, echoes the deleted record;
// 396 stores a group's actions and 415 its members, each acknowledged with an empty block. While
// 'automatico' is false the requests are only recorded; the test answers them.
class roteiroGruposRotograma : public roteiroPedidos
{
    Q_OBJECT
public:
    // What a 415 carries.
    struct associacao
    {
        quint32 idGrupo = 0;
        QList<quint32> pontos, zpts, poligonos, circulares;
        bool valida = false;
    };

    roteiroGruposRotograma(servidorTeste& servidor, roteiroRotograma& rotograma, QObject* parent = nullptr);

    quint32 proximoId = 700;
    bool ecoarExclusao = true;

    // A reply of these group records (one per array, as the central answers 378 and 379).
    static QByteArray blocoGrupos(const QList<grupoRotograma>& grupos);
    // The actions of a 396 (its 'regra' 0: it does not travel) and the lists of a 415.
    static acoesEmbarcadas acoesDoPedido(const quadroTeste& q);
    static associacao associacaoDoPedido(const quadroTeste& q);

    // Answers one request by the records (refusing it when its code is in 'recusar').
    void responder(const quadroTeste& q) override;

private:
    grupoRotograma* grupo(quint32 id);

    roteiroRotograma& m_rotograma;
};

#endif // ROTEIROGRUPOSROTOGRAMA_H
