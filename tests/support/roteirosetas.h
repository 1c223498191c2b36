#ifndef ROTEIROSETAS_H
#define ROTEIROSETAS_H

#include "estruturas.h"
#include "roteiropedidos.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

class servidorTeste;

// The central's speed areas, played by the test side and shared with the development server: the
// speed-area page access (455: login, key and address), the arrows of an area by id and kind
// (452) from the records below, and the saving of an area's arrows (453: decoded, kept in
// 'gravacoes' and written back into the records). While 'automatico' is false the requests are
// only recorded; the test answers them.
class roteiroSetas : public roteiroPedidos
{
    Q_OBJECT
public:
    explicit roteiroSetas(servidorTeste& servidor, QObject* parent = nullptr);

    // The arrows of each area, by (area id, kind code).
    QMap<QPair<quint32, quint8>, QList<areaSeta>> setas;
    // The 455 answer.
    quint32 login = 1234;
    QString chave = QStringLiteral("k+y&z#1");
    QString endereco;

    // One save as the central decoded it.
    struct gravacao
    {
        quint32 idArea = 0;
        quint32 tipoArea = 0;
        quint32 quantidade = 0;
        QList<areaSeta> setas; // 'tipo' "E" for side 0, "S" otherwise
    };
    QList<gravacao> gravacoes;

    // Two arrows of each direction around a circle, as the examples use them.
    static QList<areaSeta> exemplo();

    QByteArray blocoAcesso() const;
    static QByteArray blocoSetas(const QList<areaSeta>& setas);
    // The save request's arrows; false when malformed.
    static bool lerGravacao(const quadroTeste& q, gravacao* g);
    // Answers one request by the records (refusing it when its code is in 'recusar').
    void responder(const quadroTeste& q) override;
};

#endif // ROTEIROSETAS_H
