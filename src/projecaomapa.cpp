/*
 * Converts between degrees and the pixels of a map image whose centre and zoom are known. Placing
 * goes through paraPixel, which scales the distance from the centre, cuts it to an integer and
 * shifts it to the middle of the image; paraRetangulo does this for two corners. Reading goes
 * through paraCoordenada, which checks nothing, so sides and divisors must not be 0.
 */
#include "projecaomapa.h"

#include <cmath>

namespace projecaoMapa {

namespace {

bool cortar(double v, int* saida)
{
    // Tested first, because converting a NaN to int is undefined.
    if (!std::isfinite(v))
        return false;
    *saida = int(std::trunc(qBound(-kLimitePixel, v, kLimitePixel)));
    return true;
}

} // namespace

bool paraPixel(double latitude, double longitude, double centroLongitude, double centroLatitude, quint64 zoom,
               int* x, int* y)
{
    // With zoom 89500 the image spans 1 degree of longitude: a point 0.25 degrees east of the
    // centre gives dx = -150 and x = 300 + 150 = 450.
    const double z = double(zoom);
    // Each term is cut on its own, as the image's own arithmetic does.
    const double dx = (centroLongitude - longitude) * kLado / (z / kDivisorLongitude);
    const double dy = (centroLatitude - latitude) * kLado / (z / kDivisorLatitude);
    int ix = 0, iy = 0;
    if (!cortar(dx, &ix) || !cortar(dy, &iy))
        return false;
    *x = int(qBound(-kLimitePixel, double(kMeioLado) - ix, kLimitePixel));
    *y = int(qBound(-kLimitePixel, double(iy) + kMeioLado, kLimitePixel));
    return true;
}

void paraCoordenada(int x, int y, int w, int h, int divisorLongitude, int divisorLatitude, double centroLongitude,
                    double centroLatitude, quint64 zoom, double* latitude, double* longitude)
{
    const double spanLon = double(zoom) / double(divisorLongitude);
    const double spanLat = double(zoom) / double(divisorLatitude);
    *longitude = centroLongitude - spanLon * kMeio + spanLon * (double(x) / double(w));
    *latitude = centroLatitude + spanLat * kMeio - spanLat * (double(y) / double(h));
}

bool paraRetangulo(double latitude1, double longitude1, double latitude2, double longitude2, double centroLongitude,
                   double centroLatitude, quint64 zoom, int* x, int* y, int* largura, int* altura)
{
    // Locals take both corners, so a failure at the second leaves the caller's values untouched.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!paraPixel(latitude1, longitude1, centroLongitude, centroLatitude, zoom, &x1, &y1) ||
        !paraPixel(latitude2, longitude2, centroLongitude, centroLatitude, zoom, &x2, &y2))
        return false;
    *x = x1;
    *y = y1;
    *largura = int(qAbs(qint64(x1) - qint64(x2)) > qint64(kLimitePixel) ? qint64(kLimitePixel) : qAbs(qint64(x1) - qint64(x2)));
    *altura = int(qAbs(qint64(y1) - qint64(y2)) > qint64(kLimitePixel) ? qint64(kLimitePixel) : qAbs(qint64(y1) - qint64(y2)));
    return true;
}

} // namespace projecaoMapa
