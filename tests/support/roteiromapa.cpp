/*
 * Draws a map picture for a requested view and sends it as a PNG behind a small reply block. A 386
 * on the temporary connection goes through responder, while a 457 on the principal one is answered
 * in its handler. desenhar takes the grid step from passoGrade and the line positions from pixelX
 * and pixelY, so a test can call the same functions to learn where a line falls.
 */
#include "roteiromapa.h"

#include "centralteste.h"
#include "servidorteste.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <cmath>

using P = protocoloTeste;

const QColor roteiroMapa::kCorGrade = QColor(0, 90, 200);

roteiroMapa::roteiroMapa(centralTeste& central, QObject* parent) : QObject(parent), m_central(central)
{
    connect(&central.temporaria(), &servidorTeste::quadroRecebido, this, [this](const quadroTeste& q) {
        if (q.tipo != 'C' || q.codigo != 386)
            return;
        ++pedidosImagem;
        pedidos << q;
        if (automatico)
            responder(q);
        else
            pendentes << q;
    });
    connect(&central.principal(), &servidorTeste::quadroRecebido, this, [this](const quadroTeste& q) {
        if (q.tipo != 'C' || q.codigo != 457)
            return;
        const quint32 area = pedidosAreaMinima++ == 0 ? 0 : 20000;
        m_central.principal().enviarQuadro('A', 457, q.ticket, P::bloco({P::u32(0, 0), P::u32(1, area)}));
    });
}

void roteiroMapa::responder(const quadroTeste& q)
{
    const auto real = [&q](int id) { return q.parametro(id) ? q.parametro(id)->real() : 0.0; };
    const QByteArray png = imagem ? imagem(q)
                                  : desenhar(real(0), real(1), q.numero(2), int(q.numero(3)), int(q.numero(4)));
    const QByteArray bloco = P::bloco({P::latin1(0, cidade), P::latin1(1, uf), P::u32(2, quint32(png.size()))});
    m_central.temporaria().enviarQuadro('A', 386, q.ticket, servidorTeste::ack(bloco, png).corpo);
}

// The view is zoom / 89500 degrees wide over 600 pixels, with its centre at 300. Zoom 89500 spans
// one degree, so a point 0.25 degree west of the centre falls at 150. zoom must be above 0.
int roteiroMapa::pixelX(double longitude, double centroLongitude, quint64 zoom)
{
    return 300 - int((centroLongitude - longitude) * 600.0 / (double(zoom) / 89500.0));
}

// Rows grow southwards: with zoom 114500, a point 0.25 degree north of the centre falls at 150.
int roteiroMapa::pixelY(double latitude, double centroLatitude, quint64 zoom)
{
    return int((centroLatitude - latitude) * 600.0 / (double(zoom) / 114500.0)) + 300;
}

double roteiroMapa::passoGrade(quint64 zoom)
{
    // About four lines across: 1, 2 or 5 times a power of ten.
    const double alvo = double(zoom) / 89500.0 / 4.0;
    // Zoom 89500 gives a target of 0.25 and a base of 0.1; 0.1 and 0.2 are too small, so the step
    // is 0.5.
    const double base = std::pow(10.0, std::floor(std::log10(alvo)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (base * m >= alvo)
            return base * m;
    return base * 10.0;
}

QByteArray roteiroMapa::desenhar(double latitude, double longitude, quint64 zoom, int largura, int altura)
{
    QImage img(qBound(1, largura, 2000), qBound(1, altura, 2000), QImage::Format_RGB32);
    img.fill(QColor(245, 243, 235));
    // With zoom 0 the step and the projection cannot be computed, so the image stays plain. The
    // painter lives inside this block and has therefore finished with the image before it is
    // saved.
    if (zoom > 0) {
        QPainter p(&img);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(10);
        p.setFont(f);
        const double passo = passoGrade(zoom);
        const double meiaLon = double(zoom) / 89500.0 / 2.0;
        const double meiaLat = double(zoom) / 114500.0 / 2.0;
        const int casas = std::max(0, int(-std::floor(std::log10(passo))));
        // Rounding up starts at the first multiple of the step inside the view: centre -49.2 with
        // zoom 89500 reaches from -49.7 to -48.7, giving lines at -49.5 and -49.0.
        for (double lon = std::ceil((longitude - meiaLon) / passo) * passo; lon <= longitude + meiaLon; lon += passo) {
            const int x = pixelX(lon, longitude, zoom);
            p.setPen(kCorGrade);
            p.drawLine(x, 0, x, img.height() - 1);
            p.setPen(Qt::black);
            p.drawText(x + 2, 12, QString::number(lon, 'f', casas));
        }
        for (double lat = std::ceil((latitude - meiaLat) / passo) * passo; lat <= latitude + meiaLat; lat += passo) {
            const int y = pixelY(lat, latitude, zoom);
            p.setPen(kCorGrade);
            p.drawLine(0, y, img.width() - 1, y);
            p.setPen(Qt::black);
            p.drawText(2, y - 2, QString::number(lat, 'f', casas));
        }
    }
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return png;
}
