/*
 * Builds a test server's answers for the camera-image report and loads them into its script. linha
 * turns a campos into XML, resposta wraps the lines, and the bloco functions encode the parameters
 * that go with a payload or form a short answer by themselves. For 163 and 144 the block states
 * the payload's size, so roteirizar makes both from the same data.
 */
#include "imagensteste.h"

#include "protocoloteste.h"
#include "servidorteste.h"

#include <QBuffer>
#include <QImage>

namespace imagensTeste {

namespace {

QString atributo(const char* elemento, const QString& valor)
{
    return QStringLiteral("<%1 val=\"%2\"/>").arg(QLatin1String(elemento), valor.toHtmlEscaped());
}

} // namespace

// entradas and saidas go in as raw markup, so the caller supplies well-formed elements; the other
// values are escaped. The three-value arg() replaces in one pass, so a "%2" inside ponto stays
// plain text.
QString linha(const campos& c)
{
    return QStringLiteral("<linha>") + atributo("data", c.data) + atributo("velocidade", c.velocidade) +
           atributo("ignicao", c.ignicao) + atributo("uf", c.uf) + atributo("cidade", c.cidade) +
           QStringLiteral("<ponto_ref id=\"%1\" distancia=\"%2\" angulo=\"%3\"/>")
               .arg(c.ponto.toHtmlEscaped(), c.distancia.toHtmlEscaped(), c.angulo.toHtmlEscaped()) +
           c.entradas + c.saidas + atributo("resolucao", c.resolucao) + atributo("cameras", c.cameras) +
           atributo("imagemok", c.imagemok) + atributo("imagemref", c.imagemref) + QStringLiteral("</linha>");
}

// total is written as given, not counted from linhas.
QString resposta(int total, const QStringList& linhas)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><imagens><total val=\"%1\"/>").arg(total) +
           linhas.join(QString()) + QStringLiteral("</imagens>");
}

QByteArray png(int largura, int altura)
{
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(QColor(30, 120, 200));
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    imagem.save(&b, "PNG");
    return bytes;
}

// The size is taken after conversion to Latin-1, as the payload in roteirizar is; a UTF-8 count
// would be larger for a letter such as "ã".
QByteArray blocoLista(const QString& xml)
{
    return protocoloTeste::bloco({protocoloTeste::u32(0, quint32(xml.toLatin1().size()))});
}

QByteArray blocoImagem(const QString& data, const QByteArray& png)
{
    return protocoloTeste::bloco({protocoloTeste::latin1(0, data), protocoloTeste::u32(1, quint32(png.size()))});
}

QByteArray blocoRequisicao(quint8 resposta, quint32 idImagem)
{
    return protocoloTeste::bloco({protocoloTeste::u8(0, resposta), protocoloTeste::u32(1, idImagem)});
}

QByteArray blocoPonto(const QString& nome)
{
    return protocoloTeste::bloco({protocoloTeste::latin1(0, nome)});
}

void roteirizar(servidorTeste& s)
{
    campos a;
    a.imagemok = QStringLiteral("1");
    a.entradas = QStringLiteral("<entradas><entrada val='5'/></entradas>");
    // b and c start as copies of a, so they keep its entradas unless changed here.
    campos b = a;
    b.data = QStringLiteral("2019-03-01 08:00:00");
    b.imagemok = QStringLiteral("0");
    campos c = a;
    c.data = QStringLiteral("2019-03-01 09:30:00");
    c.cameras = QStringLiteral("5");
    const QString xml = resposta(3, {linha(a), linha(b), linha(c)});
    s.roteiro('C', 163, {servidorTeste::ack(blocoLista(xml), xml.toLatin1())});
    const QByteArray imagem = png(320, 240);
    s.roteiro('C', 144, {servidorTeste::ack(blocoImagem(QStringLiteral("01/03/2019 07:05:09"), imagem), imagem)});
    s.roteiro('C', 145, {servidorTeste::ack(blocoRequisicao(2, 0))});
    s.roteiro('C', 112, {servidorTeste::ack(blocoPonto(QStringLiteral("Posto Sul")))});
}

} // namespace imagensTeste
