/*
 * Turns a centre given as text and a size in metres into two opposite corners in decimal degrees.
 * calcular reads the centre through coordenada, lets the datum step move it, then adds and
 * subtracts half of each side. texto formats one resulting value.
 */
#include "retangulo.h"

#include "funcoes.h"

#include <cmath>

namespace retangulo
{

namespace {

double numero(const QString& t)
{
    bool ok = false;
    const double v = t.simplified().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

} // namespace

double coordenada(const QString& graus, const QString& minutos, const QString& segundos)
{
    const QString g = graus.simplified();
    // The sign is dropped here and put back from the text, so the minutes move the value away from
    // zero: "-23", "30", "36" gives 23 + 0.5 + 0.01, returned as -23.51.
    const double v = std::fabs(numero(g)) + numero(minutos) / 60.0 + numero(segundos) / 3600.0;
    return g.startsWith(QLatin1Char('-')) ? -v : v;
}

bool calcular(const QStringList& centro, int altura, int largura, const conversorDatum& datum, cantos* saida)
{
    // The size test comes first because at() needs a valid index. Blank minutes or seconds pass
    // and count as 0.
    if (centro.size() < 6 || centro.at(0).simplified().isEmpty() || centro.at(3).simplified().isEmpty())
        return false;
    double latitude = coordenada(centro.at(0), centro.at(1), centro.at(2));
    double longitude = coordenada(centro.at(3), centro.at(4), centro.at(5));
    // The sign first, then the datum: nothing is negated after the conversion.
    if (datum) {
        double la = 0, lo = 0;
        datum(latitude, longitude, la, lo);
        latitude = la;
        longitude = lo;
    }
    // Dividing as double keeps the half metre: a height of 5 gives 2.5, not 2.
    const double meiaAltura = metrosParaGraus(double(altura) / 2.0);
    const double meiaLargura = metrosParaGraus(double(largura) / 2.0);
    saida->latitude = latitude;
    saida->longitude = longitude;
    // Upper-left is north and west of the centre, so latitude grows while longitude shrinks.
    saida->latSupEsq = latitude + meiaAltura;
    saida->latInfDir = latitude - meiaAltura;
    saida->longSupEsq = longitude - meiaLargura;
    saida->longInfDir = longitude + meiaLargura;
    return true;
}

QString texto(double valor)
{
    // QString::number ignores the locale, so the separator is always a point: -23.51 gives
    // "-23.510000".
    return QString::number(valor, 'f', 6);
}

} // namespace retangulo
