#ifndef ROTEIROMAPA_H
#define ROTEIROMAPA_H

#include "protocoloteste.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class centralTeste;

// The map image the central draws, played by the test side: command 386 on the temporary
// connection is answered with our own 600 x 600 PNG of the requested view (a white ground with
// grid lines at round coordinates, each labelled and placed by the projection written here
// apart from the program's), the city and the state; command 457 on the request connection
// with the minimum area, 0 the first time and 20000 after that.
class roteiroMapa : public QObject
{
    Q_OBJECT
public:
    explicit roteiroMapa(centralTeste& central, QObject* parent = nullptr);

    // The picture of a view, and where the projection puts a coordinate on it.
    static QByteArray desenhar(double latitude, double longitude, quint64 zoom, int largura, int altura);
    static int pixelX(double longitude, double centroLongitude, quint64 zoom);
    static int pixelY(double latitude, double centroLatitude, quint64 zoom);
    // The grid step of a view (degrees) and the first line east of / south of the west / north edge.
    static double passoGrade(quint64 zoom);
    static const QColor kCorGrade;

    QString cidade = QStringLiteral("Curitiba");
    QString uf = QStringLiteral("PR");
    // Replaces the image bytes of the next answers (null: the drawn picture).
    std::function<QByteArray(const quadroTeste&)> imagem;
    // While false, 386 requests are kept in 'pendentes' and answered by responder().
    bool automatico = true;
    QList<quadroTeste> pendentes;
    void responder(const quadroTeste& pedido);

    int pedidosImagem = 0;
    int pedidosAreaMinima = 0;
    QList<quadroTeste> pedidos; // every 386 received

private:
    centralTeste& m_central;
};

#endif // ROTEIROMAPA_H
