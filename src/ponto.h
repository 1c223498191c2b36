#ifndef PONTO_H
#define PONTO_H

#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>

// A map point: a plain value, copied whole, in lists too. Route and area vertices travel
// as QList<ponto> between the map, the route and area windows and the request slots.
// Coordinates are degrees, longitude first.
class ponto
{
public:
    ponto();
    // Both texts empty, radius 0.
    ponto(double longitude, double latitude);

    bool operator==(const ponto& o) const
    {
        return nome == o.nome && longitude == o.longitude && latitude == o.latitude && raio == o.raio
               && complemento == o.complemento;
    }
    bool operator!=(const ponto& o) const { return !(*this == o); }

    QString nome;        // name or label; a vehicle icon keeps its tooltip text here
    double longitude = 0.0;
    double latitude = 0.0;
    uint32_t raio = 0;   // radius in metres (route points)
    QString complemento; // a second text, carried along; the map neither fills nor reads it
};

Q_DECLARE_METATYPE(ponto)
Q_DECLARE_METATYPE(QList<ponto>)

#endif // PONTO_H
