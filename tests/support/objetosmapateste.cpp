/*
 * Scripts a test server with a small fixed set of map objects and answers the requests about them.
 * The lists (codes 41, 190, 410 and 26) are fixed replies handed over as scripts, while the codes
 * whose reply depends on the request are answered by a handler on the server's frame signal. That
 * handler takes its coordinates from the same helpers the lists must agree with, so a count in a
 * list and the points behind it have to change together. The address search is separate, with one
 * reply for code 106.
 */
#include "objetosmapateste.h"

#include "cargateste.h"
#include "protocoloteste.h"
#include "servidorteste.h"

#include <QObject>

#include <cstring>

namespace objetosMapaTeste
{

namespace {

using P = protocoloTeste;

// Gives the double's eight bytes bare, with no id or length before them, unlike P::real. The
// vertex reply of code 36 is a plain run of such values after its block.
QByteArray real8(double v)
{
    QByteArray b(8, 0);
    std::memcpy(b.data(), &v, 8);
    return b;
}

// Area vertices (longitude, latitude) by area id: a square, and a triangle.
QList<QPair<double, double>> vertices(quint32 areoid)
{
    // Area 5 has four vertices; any other id, even an unknown one, gets the triangle. These sizes
    // are repeated as parameter 2 of the 410 records (4 for area 5, 3 for areas 7 and 8), so
    // change both together.
    if (areoid == 5)
        return {{-46.66, -23.57}, {-46.63, -23.57}, {-46.63, -23.60}, {-46.66, -23.60}};
    return {{-46.60, -23.57}, {-46.58, -23.57}, {-46.59, -23.59}};
}

} // namespace

// Latitude comes first here, the reverse of vertices(). Route 3 has four points and any other id
// gets the same two, which is what parameter 4 of the 26 records announces: 4 for route 3, 2 for
// routes 4 and 6.
QList<pontoRotaTeste> pontosRota(quint32 rotoid)
{
    if (rotoid == 3)
        return {{-23.63, -46.67}, {-23.62, -46.64}, {-23.615, -46.61}, {-23.625, -46.58}};
    return {{-23.58, -46.61}, {-23.56, -46.59}};
}

// Each point becomes one record whose parameter 0 is its position from 1, so route 3 gives records
// 1 to 4 and route 4 gives 1 and 2. An unknown id still gets a reply of two points.
QByteArray respostaPontosRota(quint32 rotoid)
{
    QList<QByteArray> registros;
    const QList<pontoRotaTeste> pontos = pontosRota(rotoid);
    for (int i = 0; i < pontos.size(); ++i)
        // No name: the map, where routes are drawn and saved, names none of their points.
        registros << P::bloco({P::u16(0, quint16(i + 1)), P::latin1(1, QString()),
                               P::u32(2, 200), P::real(3, pontos.at(i).latitude), P::real(4, pontos.at(i).longitude)});
    return cargaTeste::blocoArrays(registros);
}

// Call it once per server: a second call would connect a second handler, and a request such as 36
// would then be answered twice. The ids in the four lists run from 3 to 14 and none occurs in two
// lists, so an id alone tells which kind of object it belongs to.
void roteirizar(servidorTeste& s)
{
    s.roteiro('C', 41,
              {servidorTeste::ack(cargaTeste::blocoArrays(
                  {P::bloco({P::u32(0, 11), P::u32(1, 0), P::latin1(2, QStringLiteral("Posto Central")),
                             P::latin1(3, QStringLiteral("Abastecimento")), P::real(4, -23.585), P::real(5, -46.615),
                             P::real(6, -23.589), P::real(7, -46.611), P::latin1(8, QString()), P::u8(9, 0),
                             P::latin1(10, QStringLiteral("operador")), P::u8(11, 0)}),
                   P::bloco({P::u32(0, 12), P::u32(1, 0), P::latin1(2, QStringLiteral("Base Norte")),
                             P::latin1(3, QString()), P::real(4, -23.610), P::real(5, -46.665), P::real(6, -23.614),
                             P::real(7, -46.661), P::latin1(8, QString()), P::u8(9, 0),
                             P::latin1(10, QStringLiteral("operador")), P::u8(11, 0)}),
                   P::bloco({P::u32(0, 13), P::u32(1, 0), P::latin1(2, QStringLiteral("Garagem Leste")),
                             P::latin1(3, QString()), P::real(4, -23.595), P::real(5, -46.575), P::real(6, -23.599),
                             P::real(7, -46.571), P::latin1(8, QString()), P::u8(9, 0),
                             P::latin1(10, QStringLiteral("supervisor")), P::u8(11, 0)})}))});
    s.roteiro('C', 190,
              {servidorTeste::ack(cargaTeste::blocoArrays(
                  {P::bloco({P::u32(0, 9), P::latin1(1, QStringLiteral("Patio")), P::latin1(2, QStringLiteral("ZPT")),
                             P::real(3, -23.635), P::real(4, -46.600), P::real(5, -23.640), P::real(6, -46.590),
                             P::latin1(7, QStringLiteral("operador")), P::latin1(8, QString()), P::u32(9, 1)}),
                   P::bloco({P::u32(0, 10), P::latin1(1, QStringLiteral("Doca")), P::latin1(2, QString()),
                             P::real(3, -23.580), P::real(4, -46.650), P::real(5, -23.584), P::real(6, -46.644),
                             P::latin1(7, QStringLiteral("operador")), P::latin1(8, QString()), P::u32(9, 0)}),
                   P::bloco({P::u32(0, 14), P::latin1(1, QStringLiteral("Portaria")), P::latin1(2, QString()),
                             P::real(3, -23.620), P::real(4, -46.610), P::real(5, -23.623), P::real(6, -46.605),
                             P::latin1(7, QStringLiteral("supervisor")), P::latin1(8, QString()), P::u32(9, 0)})}))});
    // Parameter 2 is the number of vertices that code 36 later returns for the same id, so it must
    // follow vertices().
    s.roteiro('C', 410,
              {servidorTeste::ack(cargaTeste::blocoArrays(
                  {P::bloco({P::u32(0, 5), P::latin1(1, QStringLiteral("Centro")), P::u16(2, 4),
                             P::latin1(3, QStringLiteral("operador")), P::latin1(4, QString()), P::u8(5, 0)}),
                   P::bloco({P::u32(0, 7), P::latin1(1, QStringLiteral("Norte")), P::u16(2, 3),
                             P::latin1(3, QStringLiteral("operador")), P::latin1(4, QString()), P::u8(5, 0)}),
                   P::bloco({P::u32(0, 8), P::latin1(1, QStringLiteral("Sul")), P::u16(2, 3),
                             P::latin1(3, QStringLiteral("supervisor")), P::latin1(4, QString()), P::u8(5, 0)})}))});
    // Parameter 4 is the number of points that code 27 later returns for the same route, so it
    // must follow pontosRota().
    s.roteiro('C', 26,
              {servidorTeste::ack(cargaTeste::blocoArrays(
                  {P::bloco({P::u32(0, 3), P::latin1(1, QStringLiteral("Entregas Sul")), P::u32(2, 200),
                             P::u16(3, 0), P::u16(4, 4), P::latin1(5, QStringLiteral("operador"))}),
                   P::bloco({P::u32(0, 4), P::latin1(1, QStringLiteral("Coleta")), P::u32(2, 300), P::u16(3, 0),
                             P::u16(4, 2), P::latin1(5, QStringLiteral("operador"))}),
                   P::bloco({P::u32(0, 6), P::latin1(1, QStringLiteral("Transferencia")), P::u32(2, 500),
                             P::u16(3, 0), P::u16(4, 2), P::latin1(5, QStringLiteral("supervisor"))})}))});
    // The server is both sender and context of this connection, so the handler goes away with it
    // and the captured reference cannot outlive it.
    QObject::connect(&s, &servidorTeste::quadroRecebido, &s, [&s](const quadroTeste& q) {
        // A code given a script of its own later is answered by that script.
        if (q.tipo != 'C' || s.temRoteiro(q.tipo, q.codigo))
            return;
        // Static, so the count goes on across requests and across servers in the same process. It
        // is raised before use: the first new id is 1001, well above the listed ids, and a test
        // should not expect a given value after earlier inserts.
        static quint32 novoId = 1000;
        switch (q.codigo) {
        // The block carries only the byte count and the vertices follow it as raw data. Area 5
        // gives 4 x 16 = 64 bytes, a triangle 48. A request without parameter 0 reads as id 0 and
        // gets the triangle.
        case 36: {
            QByteArray bytes;
            for (const auto& v : vertices(quint32(q.numero(0))))
                bytes += real8(v.first) + real8(v.second);
            s.enviarQuadro('A', 36, q.ticket, P::bloco({P::u32(0, quint32(bytes.size()))}) + bytes);
            break;
        }
        case 27:
            s.enviarQuadro('A', 27, q.ticket, respostaPontosRota(quint32(q.numero(0))));
            break;
        // These three share one reply, a fresh id, whatever the request carries; nothing is
        // stored, so the lists above stay as they were.
        case 32:
        case 38:
        case 268:
            s.enviarQuadro('A', q.codigo, q.ticket, P::bloco({P::u32(0, ++novoId)}));
            break;
        // A nonzero parameter 0 is sent back unchanged, as for an update of area 9, while zero or
        // a missing one takes a new id.
        case 191:
            s.enviarQuadro('A', 191, q.ticket,
                           P::bloco({P::u32(0, q.numero(0) ? quint32(q.numero(0)) : ++novoId), P::u8(1, 1)}));
            break;
        default:
            break;
        }
    });
}

QList<enderecoTeste> enderecos()
{
    return {{QStringLiteral("SP"), QStringLiteral("São Paulo"), QStringLiteral("Avenida Paulista"), -23.5613, -46.6565},
            {QStringLiteral("SP"), QStringLiteral("Campinas"), QStringLiteral("Rua Barão de Jaguara"), -22.9056,
             -47.0608},
            {QStringLiteral("PR"), QStringLiteral("Curitiba"), QStringLiteral("Rua XV de Novembro"), -25.4296,
             -49.2713}};
}

// Texts go out as UTF-8 so that "São Paulo" and "Barão" keep their accents. Longitude is parameter
// 4 and latitude 5, the opposite order to the route points, so swapping them would move the
// addresses.
QByteArray respostaEnderecos(const QList<enderecoTeste>& lista)
{
    QList<QByteArray> registros;
    for (const enderecoTeste& e : lista)
        registros << P::bloco({P::utf8(0, e.uf), P::utf8(1, e.cidade), P::utf8(2, e.rua), P::u32(3, 0),
                               P::real(4, e.longitude), P::real(5, e.latitude)});
    return cargaTeste::blocoArrays(registros);
}

void roteirizarEnderecos(servidorTeste& temporaria)
{
    temporaria.roteiro('C', 106, {servidorTeste::ack(respostaEnderecos(enderecos()))});
}

} // namespace objetosMapaTeste
