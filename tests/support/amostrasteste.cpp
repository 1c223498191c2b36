/*
 * Turns plain rows into the bytes of sample replies. The list builders encode one block of
 * numbered parameters per row and wrap the rows with cargaTeste::blocoArrays, except for the
 * pending commands, which travel inside a single array parameter. The parameter numbers give the
 * order on the wire, which need not be the order of the struct's members. rotina() and regra()
 * fill client structures instead of bytes, and nothing here keeps state between calls.
 */
#include "amostrasteste.h"

#include "cargateste.h"
#include "frmrotinasagendadas.h"
#include "protocoloteste.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>

namespace amostrasTeste {

using P = protocoloTeste;

QByteArray fotoMotorista()
{
    QImage img(160, 200, QImage::Format_RGB32);
    img.fill(QColor(200, 215, 230));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(90, 110, 140));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(80, 75), 38, 45);
    // The shoulders run from y 130 to 210 in an image 200 high, so the last 10 pixels are clipped
    // and the bust meets the lower edge.
    p.drawRoundedRect(QRect(25, 130, 110, 80), 40, 40);
    // The painter is ended before the image is encoded, so that all drawing is finished and the
    // image is no longer in use.
    p.end();
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPEG");
    return bytes;
}

QByteArray detalheMotorista(const QString& nome, const QByteArray& foto)
{
    // Parameter 14 announces the photo's length, and the raw photo follows the block outside any
    // parameter. The two must agree, or a reader would stop short or run into the next frame; an
    // empty photo gives 0 and no extra bytes.
    return P::bloco({P::latin1(0, nome), P::latin1(1, QStringLiteral("F")), P::latin1(2, QStringLiteral("2019-03-11")),
                     P::latin1(3, QStringLiteral("C")), P::latin1(4, QStringLiteral("04512345678")),
                     P::latin1(5, QStringLiteral("AB")), P::latin1(6, QStringLiteral("2029-08-30")),
                     P::latin1(7, QStringLiteral("(11) 3333-4444")), P::latin1(8, QStringLiteral("(11) 99876-5432")),
                     P::u32(9, 0), P::u32(10, 0), P::u64(11, 0x1a2b3c), P::u32(12, 4321), P::u32(13, 1234),
                     P::u32(14, quint32(foto.size())), P::u8(15, 0), P::u32(16, 1), P::latin1(17, QString())}) +
           foto;
}

QByteArray blocoGruposMotoristas(const QList<grupoMotoristas>& grupos)
{
    QList<QByteArray> r;
    // The names are UTF-8 bytes and are decoded as such first; read as Latin-1, an accented letter
    // would turn into two characters.
    for (const grupoMotoristas& g : grupos)
        r << P::bloco({P::u32(0, g.id), P::latin1(1, QString::fromUtf8(g.nome)), P::u32(2, g.cliente),
                       P::u32(3, g.excluido)});
    return cargaTeste::blocoArrays(r);
}

QByteArray blocoNomes(const QStringList& nomes, quint32 primeiro)
{
    QList<QByteArray> r;
    // The counter is this function's own copy, so the caller's value stays as it was: two names
    // starting from 5 get the ids 5 and 6.
    for (const QString& n : nomes)
        r << P::bloco({P::u32(0, primeiro++), P::latin1(1, n)});
    return cargaTeste::blocoArrays(r);
}

QByteArray blocoFeriados(const QList<feriado>& feriados)
{
    QList<QByteArray> r;
    // The name goes out before the group, although the struct holds the group first; rows are
    // initialised in the struct's order.
    for (const feriado& f : feriados)
        r << P::bloco({P::u32(0, f.id), P::latin1(1, QString::fromUtf8(f.nome)), P::u32(2, f.grupo),
                       P::latin1(3, QString::fromLatin1(f.data))});
    return cargaTeste::blocoArrays(r);
}

stRotinaAgendada rotina(quint32 id, const char* nome, qint32 grupo, qint32 inicio, qint32 fim)
{
    // Starting from the window's own new job gives the fields not set below the values that a job
    // created there would have.
    stRotinaAgendada r = frmRotinasAgendadas::rotinaNova();
    r.id = id;
    r.nome = QString::fromUtf8(nome);
    r.grupoMotoristas = grupo;
    r.diaInicial = inicio;
    r.diaFinal = fim;
    r.diaProcessamento = 5;
    r.tabelaFeriados = 4;
    r.consolidadoPdf = 1;
    r.eventoPdf = 1;
    return r;
}

QByteArray blocoRelatoriosGerados(const QList<relatorioGerado>& relatorios, const QString& endereco)
{
    QList<QByteArray> r;
    for (const relatorioGerado& l : relatorios)
        r << P::bloco({P::u32(0, l.id), P::latin1(1, QString::fromUtf8(l.nome)), P::u32(2, l.grupo),
                       P::u8(3, quint8(l.status)), P::latin1(4, QString::fromLatin1(l.inicio)),
                       P::latin1(5, QString::fromLatin1(l.fim)), P::latin1(6, QString::fromLatin1(l.processamento)),
                       P::latin1(7, QStringLiteral("%1%2.pdf").arg(endereco).arg(l.id))});
    return cargaTeste::blocoArrays(r);
}

stTempoDirecaoRegra regra(quint32 id, const char* nome)
{
    stTempoDirecaoRegra g;
    g.id = id;
    g.nome = QString::fromUtf8(nome);
    // Id 1 gives 510 minutes and id 4 gives 600. The other limits are the same for every rule, so
    // the working day is what tells two sample rules apart besides id and name.
    g.jornada = 480 + int(id) * 30;
    g.conducaoDiaria = 600;
    g.conducaoContinua = 330;
    g.descansoAnterior = 660;
    g.paradas = 30;
    g.jornadasSemana = 6;
    g.descansoSemana = 2100;
    g.trocaJornada = 120;
    g.almoco = 60;
    g.hrsTrabSemana = 2640;
    g.hrsDirSemana = 3360;
    g.hrExPermTbt = 120;
    return g;
}

QByteArray blocoTiposMacro()
{
    // The ids here are text parameters, not the 32-bit numbers that blocoNomes() sends.
    return cargaTeste::blocoArrays(
        {P::bloco({P::latin1(0, QStringLiteral("1")), P::latin1(1, QStringLiteral("Direção"))}),
         P::bloco({P::latin1(0, QStringLiteral("2")), P::latin1(1, QStringLiteral("Espera"))}),
         P::bloco({P::latin1(0, QStringLiteral("3")), P::latin1(1, QStringLiteral("Refeição"))})});
}

QByteArray blocoPendentes(const QList<pendente>& pendentes)
{
    QList<QByteArray> r;
    for (const pendente& p : pendentes)
        r << P::bloco({P::u64(0, p.comoid), P::u32(1, 3), P::latin1(2, QString::fromLatin1(p.login)),
                       P::latin1(3, QString::fromUtf8(p.comando)), P::latin1(4, QString::fromLatin1(p.envio)),
                       P::latin1(5, QString::fromLatin1(p.parametros))});
    // All the records share one outer parameter, so an empty list still yields a block with that
    // parameter, around an empty array.
    return P::bloco({P::bytes(0, P::array(r))});
}

} // namespace amostrasTeste
