#ifndef ROTEIROROTOGRAMA_H
#define ROTEIROROTOGRAMA_H

#include "estruturas.h"
#include "roteiropedidos.h"

#include <QList>
#include <QPair>
#include <QString>

class servidorTeste;

// The central's spoken route sheets, played by the test side and shared with the development
// server: the layouts (394), the spoken messages (399), the groups (395) and their members (414)
// from the records below; a layout saved (397: a new id for id 0, else a rename) or deleted (398);
// and the plain acceptance of a boarding and an unboarding (382, 383). While 'automatico' is false
// these requests are only recorded; the test answers them (responder, or the blocks below).
//
// The reference points (41) are answered by a fixed script of the server, because the login asks
// for them too: servirPontos() puts the records of 'pontos' there (replacing the login's own).
class roteiroRotograma : public roteiroPedidos
{
    Q_OBJECT
public:
    struct mensagem
    {
        quint32 id = 0;
        char uso = 'C'; // 'R' on entering, 'r' on leaving, 'C' both
        QString texto;
    };
    struct ponto
    {
        quint32 id = 0;
        QString nome;
        bool embarcado = true;
    };

    explicit roteiroRotograma(servidorTeste& servidor, QObject* parent = nullptr);

    QList<QPair<quint32, QString>> layouts;
    QList<mensagem> mensagens;
    QList<grupoRotograma> grupos; // their member lists are sent by 414
    QList<ponto> pontos;
    // A new id for each layout saved with id 0, from here on.
    quint32 proximoId = 9100;

    // The reply blocks of the records.
    QByteArray blocoLayouts() const;
    QByteArray blocoMensagens() const;
    QByteArray blocoGrupos() const;
    QByteArray blocoMembros() const;
    QByteArray blocoPontos() const;
    static QByteArray blocoMembros(const QList<RelacaoGrupoPontoArea>& membros);
    static QByteArray registroGrupo(const grupoRotograma& g);
    // The members of the groups' lists, in 414's form ("ZPT", "AREA", "CIRCULAR" for the areas).
    QList<RelacaoGrupoPontoArea> membros() const;
    // Puts the 41 reply of 'pontos' into the server's script.
    void servirPontos();
    // Answers one request by the records (refusing it when its code is in 'recusar').
    void responder(const quadroTeste& q) override;

    // A small route sheet: two layouts, three groups (one with the direction rule), over the
    // points and areas given.
    void exemplo(const QList<QPair<quint32, QString>>& areasZpt, const QList<QPair<quint32, QString>>& poligonos,
                 const QList<QPair<quint32, QString>>& circulares);
};

#endif // ROTEIROROTOGRAMA_H
