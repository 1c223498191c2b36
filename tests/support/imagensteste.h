#ifndef IMAGENSTESTE_H
#define IMAGENSTESTE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

class servidorTeste;

// The camera-image report's server side: the XML answer to 163 (one `linha` per position) and
// small PNG pictures for 144. Shared by the tests and the development server.
namespace imagensTeste {

// The values of one `linha`; empty ones are left out of the element.
struct campos
{
    QString data = QStringLiteral("2019-03-01 07:05:09");
    QString velocidade = QStringLiteral("62");
    QString ignicao = QStringLiteral("1");
    QString uf = QStringLiteral("SP");
    QString cidade = QStringLiteral("Campinas");
    QString ponto = QStringLiteral("41");
    QString distancia = QStringLiteral("1250");
    QString angulo = QStringLiteral("90");
    QString entradas; // the whole <entradas> element, or empty
    QString saidas;   // the whole <saidas> element, or empty
    QString resolucao = QStringLiteral("1");
    QString cameras = QStringLiteral("1");
    QString imagemok = QStringLiteral("0");
    QString imagemref = QStringLiteral("77");
};

// One `linha` element.
QString linha(const campos& c);
// The whole answer: the count element, then the lines.
QString resposta(int total, const QStringList& linhas);
// A PNG picture of this size.
QByteArray png(int largura, int altura);

// The block and payload of each answer.
QByteArray blocoLista(const QString& xml);                      // 163: the text's size
QByteArray blocoImagem(const QString& data, const QByteArray& png); // 144: date and size
QByteArray blocoRequisicao(quint8 resposta, quint32 idImagem);  // 145
QByteArray blocoPonto(const QString& nome);                     // 112

// A central that answers every search with three positions (the second without image, the
// third of all cameras), every image with a picture, every request with "requested" and every
// point with "Posto Sul".
void roteirizar(servidorTeste& s);

} // namespace imagensTeste

#endif // IMAGENSTESTE_H
