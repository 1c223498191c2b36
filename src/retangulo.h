#ifndef RETANGULO_H
#define RETANGULO_H

#include <QString>
#include <QStringList>

#include <functional>

// The rectangle of the reference point and ZPT area editors, from its centre in degrees,
// minutes and seconds and its size in metres. Pure: no widget, no state.
namespace retangulo
{

// A signed latitude and longitude in; the converted pair out (the ZPT editor's WGS84 to SAD69).
using conversorDatum =
    std::function<void(double latitude, double longitude, double& latitudeSaida, double& longitudeSaida)>;

struct cantos
{
    double latitude = 0, longitude = 0;   // the centre (after the datum step, when there is one)
    double latSupEsq = 0, longSupEsq = 0; // upper-left
    double latInfDir = 0, longInfDir = 0; // lower-right
};

// One coordinate from its three texts (whitespace simplified): |degrees| + minutes / 60 +
// seconds / 3600, negative when the degrees text begins with "-" (so "-00" 30 is -0.5). A text
// that is not a finite number counts 0.
double coordenada(const QString& graus, const QString& minutos, const QString& segundos);

// The six centre texts (latitude degrees, minutes, seconds, then the longitude's), the height
// (north-south) and width (east-west) in metres, and an optional datum step applied to the
// signed centre. False, and *saida untouched, when either degrees text is empty.
bool calcular(const QStringList& centro, int altura, int largura, const conversorDatum& datum, cantos* saida);

// A corner as the editors show it: fixed notation, six decimals.
QString texto(double valor);

} // namespace retangulo

#endif // RETANGULO_H
