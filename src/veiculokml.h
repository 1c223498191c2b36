#ifndef VEICULOKML_H
#define VEICULOKML_H

#include <QString>
#include <QVariant>

// One vehicle of the local KML feed: what its placemark shows of the cached vehicle, its client's
// name, its last position (empty texts and zeros when it has none) and the number of its cached
// occurrences. Numbers are cut to the widths of the vehicle and position records.
struct veiculoKml
{
    enum Texto {
        Placa, ModeloMarca, Cor, Descricao, Rota, Nota1, Nota2, Descr1, Descr2, Frota, Grupo, // the vehicle's
        Data, Estado, Municipio, Rua, Bairro, Porenome, Hodometro, Rpm, Temperatura1, Temperatura2, Temperatura3,
        Gps2, Bateria2, // the position's
        Cliente,
        NumTextos
    };
    QString textos[NumTextos];
    double latitude = 0;
    double longitude = 0;
    qint32 horimetro = 0;
    qint32 pontoReferenciaCod = 0;
    qint32 ocorrencias = 0;
    quint32 pontoReferenciaDist = 0;
    quint16 numero = 0;
    quint16 pontoReferenciaGraus = 0;
    quint8 operacao = 0;
    quint8 velocidade = 0;
    quint8 ignicao = 0;
    quint8 bloqueio = 0;
    quint8 bateria = 0;
    quint8 satelite = 0;
    quint8 memoria = 0;
};

// Where a read of the feed's fleet in slices stands: the place, in the order by plate (vehicles
// without a plate first, equal plates by row), of the last vehicle read. A new cursor stands
// before the first.
struct cursorVeiculoKml
{
    qint64 comPlaca = -1;
    QVariant placa = QString();
    qint64 linha = -1;
};

#endif // VEICULOKML_H
