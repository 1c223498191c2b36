#ifndef PROJECAOMAPA_H
#define PROJECAOMAPA_H

#include <QtGlobal>

// The projection between the pixels of a map image and degrees. An image is drawn by the
// server for a centre (degrees) and a zoom: it spans zoom / 89500 degrees of longitude and
// zoom / 114500 degrees of latitude over 600 x 600 pixels; x grows eastward, y southward,
// and the centre falls on pixel (300, 300). Every map class places and reads through these
// two functions.
namespace projecaoMapa {

constexpr double kLado = 600.0;        // image side in pixels
constexpr int kMeioLado = 300;         // half the side
constexpr double kDivisorLongitude = 89500.0;
constexpr double kDivisorLatitude = 114500.0;
constexpr double kMeio = 0.5;
constexpr double kLimitePixel = 1073741824.0; // 2^30: farther pixels are clamped

// The pixel of a coordinate. Computed in double, clamped to +-2^30 and cut toward zero.
// False (and x, y untouched) when the result is not a finite number: a NaN or infinite
// coordinate, centre or a zoom of 0.
bool paraPixel(double latitude, double longitude, double centroLongitude, double centroLatitude, quint64 zoom,
               int* x, int* y);

// The coordinate of a pixel, for an image of w x h pixels and the given divisors.
void paraCoordenada(int x, int y, int w, int h, int divisorLongitude, int divisorLatitude, double centroLongitude,
                    double centroLatitude, quint64 zoom, double* latitude, double* longitude);

// The rectangle of two corners: the first corner's pixel is its top-left, its sides the
// absolute pixel differences. False when a corner has no pixel.
bool paraRetangulo(double latitude1, double longitude1, double latitude2, double longitude2, double centroLongitude,
                   double centroLatitude, quint64 zoom, int* x, int* y, int* largura, int* altura);

} // namespace projecaoMapa

#endif // PROJECAOMAPA_H
