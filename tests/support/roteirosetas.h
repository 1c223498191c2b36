#ifndef ROTEIROSETAS_H
#define ROTEIROSETAS_H

#include "estruturas.h"
#include "protocoloteste.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>

class servidorTeste;

// The central's speed areas, played by the test side and shared with the development server: the
// speed-area page access (455: login, key and address), the arrows of an area by id and kind
// (452) from the records below, and the saving of an area's arrows (453: decoded, kept in
// 'gravacoes' and written back into the records). While 'automatico' is false the requests are
// only recorded; the test answers them.
class roteiroSetas : public QObject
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
    bool automatico = true;
    // Codes whose next request is refused (once each).
    QSet<quint16> recusar;

    // One save as the central decoded it.
    struct gravacao
    {
        quint32 idArea = 0;
        quint32 tipoArea = 0;
        quint32 quantidade = 0;
        QList<areaSeta> setas; // 'tipo' "E" for side 0, "S" otherwise
    };
    QList<gravacao> gravacoes;
    QList<quadroTeste> pedidos; // every request of the three codes, in order

    // Two arrows of each direction around a circle, as the examples use them.
    static QList<areaSeta> exemplo();

    QByteArray blocoAcesso() const;
    static QByteArray blocoSetas(const QList<areaSeta>& setas);
    // The save request's arrows; false when malformed.
    static bool lerGravacao(const quadroTeste& q, gravacao* g);
    // Answers one request by the records (refusing it when its code is in 'recusar').
    void responder(const quadroTeste& q);

private:
    servidorTeste& m_servidor;
};

#endif // ROTEIROSETAS_H
