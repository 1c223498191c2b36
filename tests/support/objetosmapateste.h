#ifndef OBJETOSMAPATESTE_H
#define OBJETOSMAPATESTE_H

#include <QByteArray>
#include <QList>
#include <QString>

class servidorTeste;

// Saved map objects played by the test side of the request connection, around the test fleet
// (centre -23.60, -46.62, all of them in view at the zoom 9765): reference
// points (41), ZPT areas (190), polygon areas (410) with their vertices (36, by the id asked),
// routes (26) with their points (27, by the id asked), and the inserts and updates of routes,
// areas, points and ZPT areas answered with new ids. The development server and the screenshots
// use it.
namespace objetosMapaTeste
{
void roteirizar(servidorTeste& servidor);
// Route 3's points (latitude, longitude) in the order the central sends them.
struct pontoRotaTeste
{
    double latitude, longitude;
};
QList<pontoRotaTeste> pontosRota(quint32 rotoid);
// The answer of 27 for that route: its points, numbered from 1, unnamed (as the map saves them), 200 m each.
QByteArray respostaPontosRota(quint32 rotoid);

// The address search on the temporary connection: 106 answered with three addresses (one with
// accents), whatever was asked.
struct enderecoTeste
{
    QString uf, cidade, rua;
    double latitude, longitude;
};
QList<enderecoTeste> enderecos();
QByteArray respostaEnderecos(const QList<enderecoTeste>& enderecos);
void roteirizarEnderecos(servidorTeste& temporaria);
} // namespace objetosMapaTeste

#endif // OBJETOSMAPATESTE_H
