#ifndef ROTEIROAREAS_H
#define ROTEIROAREAS_H

#include "roteiropedidos.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class servidorTeste;

// The central's areas, played by the test side and shared with the development server: the ZPT
// (190), polygon (410) and circular (411) area lists from the records below, the web-map address
// (413), the vertices of a polygon (36), and the acceptance of saves and deletions (191, 416, 417,
// 192, 34, 412). While 'automatico' is false the requests are only recorded; the test answers them.
class roteiroAreas : public roteiroPedidos
{
    Q_OBJECT
public:
    struct zpt
    {
        quint32 id = 0;
        QString nome;
        QString descricao;
        double latitude1 = 0, longitude1 = 0, latitude2 = 0, longitude2 = 0;
        QString login = QStringLiteral("op1");
        QString data = QStringLiteral("2019-01-02 10:00:00");
        quint32 regra = 0;
    };
    struct poligono
    {
        quint32 id = 0;
        QString nome;
        QString login = QStringLiteral("op1");
        QString data = QStringLiteral("2019-01-02 10:00:00");
        quint8 regra = 0;
        QList<QPair<double, double>> vertices; // latitude, longitude
    };
    struct circular
    {
        quint32 id = 0;
        QString nome;
        QString descricao;
        QString latitude = QStringLiteral("-25.4");
        QString longitude = QStringLiteral("-49.2");
        QString raio = QStringLiteral("100");
        QString login = QStringLiteral("op1");
        QString data = QStringLiteral("2019-01-02 10:00:00");
        quint32 regra = 0;
    };

    explicit roteiroAreas(servidorTeste& servidor, QObject* parent = nullptr);

    QList<zpt> zpts;
    QList<poligono> poligonos;
    QList<circular> circulares;
    // The 413 answer: login, key and address (the stand-in page's, when one is served).
    quint32 login = 1234;
    QString chave = QStringLiteral("k+y&z#1");
    QString endereco;
    // A new id for each saved area, from here on.
    quint32 proximoId = 9000;

    // The reply blocks (and, for 36, the payload) of the records.
    QByteArray blocoZpt() const;
    QByteArray blocoPoligonos() const;
    QByteArray blocoCirculares() const;
    QByteArray blocoAutenticacao() const;
    // A polygon of 'vertices' points along a short line (counts matter, not the shape).
    static poligono poligonoDe(quint32 id, const QString& nome, int vertices, quint8 regra = 0);
    static QByteArray blocoVertices(const QList<QPair<double, double>>& vertices, QByteArray* payload);
    // Answers one request by the records (refusing it when its code is in 'recusar').
    void responder(const quadroTeste& q) override;
};

#endif // ROTEIROAREAS_H
