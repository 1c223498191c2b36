#ifndef ROTEIROGRUPOSROTOGRAMA_H
#define ROTEIROGRUPOSROTOGRAMA_H

#include "estruturas.h"
#include "protocoloteste.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

class servidorTeste;

// The central's route-sheet groups, played by the test side and shared with the development
// server: 378 inserts a group (id 0, a new id from 'proximoId') or renames one, and echoes the
// group's record; 379 deletes one and, while 'ecoarExclusao' holds, echoes the deleted record as
// well; 396 stores a group's actions and 415 its members, each acknowledged with an empty block.
// While 'automatico' is false the requests are only recorded; the test answers them.
class roteiroGruposRotograma : public QObject
{
    Q_OBJECT
public:
    struct grupo
    {
        quint32 id = 0;
        quint32 idLayout = 0;
        QString nome;
        acoesEmbarcadas acoes;
        // Members by kind, in the order the last association sent them.
        QList<quint32> pontos, zpts, poligonos, circulares;
    };
    // What a 415 carries.
    struct associacao
    {
        quint32 idGrupo = 0;
        QList<quint32> pontos, zpts, poligonos, circulares;
        bool valida = false;
    };

    explicit roteiroGruposRotograma(servidorTeste& servidor, QObject* parent = nullptr);

    QMap<quint32, grupo> grupos;
    quint32 proximoId = 700;
    bool automatico = true;
    bool ecoarExclusao = true;
    // Codes whose next request is refused (once each).
    QSet<quint16> recusar;

    // One group record (fourteen values) and a reply of these records.
    static QByteArray registro(const grupo& g);
    static QByteArray blocoGrupos(const QList<grupo>& grupos);
    // The 395 reply of every group held, and the 414 reply of their members.
    QByteArray blocoTodos() const;
    QByteArray blocoMembros() const;
    // The actions of a 396 (regra 0: it does not travel) and the lists of a 415.
    static acoesEmbarcadas acoesDoPedido(const quadroTeste& q);
    static associacao associacaoDoPedido(const quadroTeste& q);

    // Answers one request by the records (refusing it when its code is in 'recusar').
    void responder(const quadroTeste& q);

    QList<quadroTeste> pedidos; // every 378, 379, 396 and 415, in order

private:
    servidorTeste& m_servidor;
};

#endif // ROTEIROGRUPOSROTOGRAMA_H
