#ifndef IMPORTACAOROTAS_H
#define IMPORTACAOROTAS_H

#include "ponto.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// Readers of the two fixed-column route files, apart from any window. Coordinates are degrees,
// minutes and whole seconds with a hemisphere letter; "S" and "W" (upper case only) make the
// value negative, and the signed value goes through the datum conversion (nothing is negated
// after it).
namespace importacaoRotas
{

// Signed latitude and longitude in; the converted pair out.
using conversorDatum =
    std::function<void(double latitude, double longitude, double& latitudeSaida, double& longitudeSaida)>;

// The lines of a file's bytes: decoded as UTF-8, cut at the first NUL, split at every line
// feed (a final line break gives an empty last line; a carriage return stays in its line).
QStringList linhas(const QByteArray& conteudo);

// One degree, minute or second field: a number only when it holds decimal digits between
// blanks; anything else (letters, signs, exponents, "nan", "inf"), or a field beyond the end of
// the line, counts 0.
double campo(const QString& linha, int coluna, int largura);

// Single-route file: the first line is a header; each further line of at least 11 characters
// gives one point (latitude in columns 0-6, longitude in 11-18).
void lerRotaUnica(const QStringList& linhas, const conversorDatum& converter, QList<double>* latitudes,
                  QList<double>* longitudes);

struct rota
{
    QString nome;
    QList<ponto> pontos;
};

// Multi-route file: the name in columns 0-19 (blanks around it removed), the latitude in 50-56
// and the longitude in 57-64 of lines of at least 57 characters. Consecutive lines of the same
// name (compared exactly) make one route; the last route is given also without a final line
// break; a route without any point is left out (and counted in 'semPontos', when given). Each
// point carries the route radius.
QList<rota> lerVariasRotas(const QStringList& linhas, const conversorDatum& converter, uint32_t raio,
                           int* semPontos = nullptr);

} // namespace importacaoRotas

#endif // IMPORTACAOROTAS_H
