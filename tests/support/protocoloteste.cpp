/*
 * Builds and reads the binary frames that the tests exchange with the client, in little-endian
 * order. A frame is a five-byte header (type, code, ticket) and a body; a block is a count byte
 * followed by parameters, each an id byte, a two-byte length and the value. The builders take
 * ready parameters and blocks and join them outwards, and the readers go the other way, with
 * lerBloco as the step shared by arrays and client frames. Reading gives its result only when a
 * whole unit is present, so a caller can keep adding bytes and try again.
 */
#include "protocoloteste.h"

#include <zlib.h>

#include <QDataStream>
#include <QIODevice>

namespace {

// A width other than 1, 2 or 4 writes eight bytes, and higher bits that do not fit are dropped.
// The value 300 in two bytes is 2C 01.
QByteArray numeroLe(quint64 v, int largura)
{
    QByteArray saida;
    QDataStream s(&saida, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    switch (largura) {
    case 1: s << quint8(v); break;
    case 2: s << quint16(v); break;
    case 4: s << quint32(v); break;
    default: s << quint64(v); break;
    }
    return saida;
}

} // namespace

// Zero bytes are added up to eight, so one reader serves all widths: 2C 01 gives 300 and an empty
// value gives 0. No sign is restored, so an i32 of -1 reads as 4294967295.
quint64 parametroTeste::numero() const
{
    QByteArray oito = valor.left(8);
    oito.append(QByteArray(8 - oito.size(), '\0'));
    QDataStream s(oito);
    s.setByteOrder(QDataStream::LittleEndian);
    quint64 v = 0;
    s >> v;
    return v;
}

double parametroTeste::real() const
{
    QDataStream s(valor);
    s.setByteOrder(QDataStream::LittleEndian);
    s.setFloatingPointPrecision(QDataStream::DoublePrecision);
    double v = 0;
    s >> v;
    return v;
}

// Text ends at the first zero byte, or at the end of the value if there is none.
QString parametroTeste::latin1() const
{
    const int zero = valor.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? valor : valor.left(zero));
}

QString parametroTeste::utf8() const
{
    const int zero = valor.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? valor : valor.left(zero));
}

// With a repeated id the first one wins. The pointer leads into this frame's own list, so it must
// not be kept after the frame changes or goes away.
const parametroTeste* quadroTeste::parametro(int id) const
{
    for (const parametroTeste& p : parametros)
        if (p.id == id)
            return &p;
    return nullptr;
}

// A missing parameter and one holding zero both give 0; use parametro() where the difference
// matters.
quint64 quadroTeste::numero(int id) const
{
    const parametroTeste* p = parametro(id);
    return p ? p->numero() : 0;
}

QString quadroTeste::texto(int id) const
{
    const parametroTeste* p = parametro(id);
    return p ? p->latin1() : QString();
}

parametroTeste protocoloTeste::u8(int id, quint8 v) { return {quint8(id), numeroLe(v, 1)}; }
parametroTeste protocoloTeste::u16(int id, quint16 v) { return {quint8(id), numeroLe(v, 2)}; }
parametroTeste protocoloTeste::u32(int id, quint32 v) { return {quint8(id), numeroLe(v, 4)}; }
parametroTeste protocoloTeste::u64(int id, quint64 v) { return {quint8(id), numeroLe(v, 8)}; }
parametroTeste protocoloTeste::i32(int id, qint32 v) { return {quint8(id), numeroLe(quint32(v), 4)}; }

parametroTeste protocoloTeste::real(int id, double v)
{
    QByteArray saida;
    QDataStream s(&saida, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.setFloatingPointPrecision(QDataStream::DoublePrecision);
    s << v;
    return {quint8(id), saida};
}

parametroTeste protocoloTeste::latin1(int id, const QString& texto) { return {quint8(id), texto.toLatin1()}; }
parametroTeste protocoloTeste::utf8(int id, const QString& texto) { return {quint8(id), texto.toUtf8()}; }
parametroTeste protocoloTeste::bytes(int id, const QByteArray& valor) { return {quint8(id), valor}; }
parametroTeste protocoloTeste::vazio(int id) { return {quint8(id), QByteArray()}; }

// A contagem of zero or more replaces the real count, which lets a test build a block whose count
// disagrees with its content. The count has one byte and each length two, so more than 255
// parameters or 65535 bytes do not fit. One u16 of value 1 with id 0 gives 01 00 02 00 01 00.
QByteArray protocoloTeste::bloco(const QList<parametroTeste>& parametros, int contagem)
{
    QByteArray saida;
    QDataStream s(&saida, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s << quint8(contagem < 0 ? parametros.size() : contagem);
    for (const parametroTeste& p : parametros) {
        s << p.id << quint16(p.valor.size());
        // Raw writing matters: streaming the QByteArray itself would put a four-byte length before
        // the data.
        s.writeRawData(p.valor.constData(), p.valor.size());
    }
    return saida;
}

// The records must already be blocks. They follow a leading block whose single two-byte parameter
// is their number, so two records start with 01 00 02 00 02 00, the form lerArray expects.
QByteArray protocoloTeste::array(const QList<QByteArray>& registros, int contagem)
{
    QByteArray saida;
    QDataStream s(&saida, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s << quint8(1) << quint8(0) << quint16(2) << quint16(contagem < 0 ? registros.size() : contagem);
    for (const QByteArray& r : registros)
        s.writeRawData(r.constData(), r.size());
    return saida;
}

QByteArray protocoloTeste::cabecalho(char tipo, quint16 codigo, quint16 ticket)
{
    QByteArray saida;
    QDataStream s(&saida, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s << quint8(tipo) << codigo << ticket;
    return saida;
}

QByteArray protocoloTeste::quadro(char tipo, quint16 codigo, quint16 ticket, const QByteArray& corpo)
{
    return cabecalho(tipo, codigo, ticket) + corpo;
}

// Returns the bytes used, counting the count byte, so an empty block gives 1. Data that ends too
// early gives -1 and leaves the output list untouched.
int protocoloTeste::lerBloco(const QByteArray& dados, int pos, QList<parametroTeste>* parametros)
{
    if (pos < 0 || pos >= dados.size())
        return -1;
    QDataStream s(dados);
    s.setByteOrder(QDataStream::LittleEndian);
    s.skipRawData(pos);
    quint8 contagem = 0;
    s >> contagem;
    QList<parametroTeste> lidos;
    for (int i = 0; i < contagem; ++i) {
        parametroTeste p;
        quint16 tamanho = 0;
        s >> p.id >> tamanho;
        // Checked before the size is used, since a cut-off id or length would otherwise pass as an
        // empty parameter.
        if (s.status() != QDataStream::Ok)
            return -1;
        p.valor.resize(tamanho);
        if (tamanho > 0 && s.readRawData(p.valor.data(), tamanho) != tamanho)
            return -1;
        lidos.append(p);
    }
    if (s.status() != QDataStream::Ok)
        return -1;
    if (parametros)
        *parametros = lidos;
    // The stream counts from the start of the data, so the starting offset is taken off.
    return int(s.device()->pos()) - pos;
}

bool protocoloTeste::lerArray(const QByteArray& valor, QList<QList<parametroTeste>>* registros)
{
    QList<parametroTeste> cab;
    const int n = lerBloco(valor, 0, &cab);
    // The leading block must hold exactly one two-byte parameter; its id is not checked. Bytes
    // after the last record are ignored.
    if (n < 0 || cab.size() != 1 || cab.first().valor.size() != 2)
        return false;
    const int contagem = int(cab.first().numero());
    QList<QList<parametroTeste>> lista;
    int pos = n;
    for (int i = 0; i < contagem; ++i) {
        QList<parametroTeste> r;
        const int t = lerBloco(valor, pos, &r);
        if (t < 0)
            return false;
        pos += t;
        lista.append(r);
    }
    if (registros)
        *registros = lista;
    return true;
}

// Returns the frame's length, 0 when more bytes are needed, or -1 when the first byte is no known
// type. The caller drops that many bytes and calls again for a following frame; the output is
// filled only on a positive result.
int protocoloTeste::lerQuadroCliente(const QByteArray& dados, quadroTeste* quadro, int idTamanhoPayload)
{
    // A short buffer is judged by its first byte alone, so an unknown type is refused at once.
    // This list must match the cases of the switch below.
    if (dados.size() < 5)
        return dados.isEmpty() || QByteArray("CKLRAN").contains(dados.at(0)) ? 0 : -1;
    quadroTeste q;
    QDataStream s(dados);
    s.setByteOrder(QDataStream::LittleEndian);
    quint8 tipo = 0;
    s >> tipo >> q.codigo >> q.ticket;
    q.tipo = char(tipo);
    int fim = 5;
    switch (q.tipo) {
    case 'A':
        break;
    case 'R': {
        // Five header bytes, two of pid and sixteen of session make 23.
        if (dados.size() < 23)
            return 0;
        s >> q.pid;
        q.sessao = dados.mid(7, 16);
        fim = 23;
        break;
    }
    case 'L':
        // Four version bytes where the ticket would be: the header is 7 bytes.
        if (dados.size() < 7)
            return 0;
        // The common header read has already put the first two of these bytes in q.ticket, so for
        // this type that field is no ticket.
        q.versao = dados.mid(3, 4);
        fim = 7;
        Q_FALLTHROUGH();
    case 'C':
    case 'K':
    case 'N': {
        const int n = lerBloco(dados, fim, &q.parametros);
        // A block that cannot be read whole counts as not yet arrived, not as an error.
        if (n < 0)
            return 0;
        fim += n;
        // The named parameter gives the size of the raw bytes after the block. With one u32 saying
        // 100, the frame takes 5 + 8 + 100 = 113 bytes. A negative id means no payload is
        // expected, and a missing parameter counts as size 0.
        if (q.tipo == 'C' && idTamanhoPayload >= 0) {
            const int tamanho = int(q.numero(idTamanhoPayload));
            if (dados.size() < fim + tamanho)
                return 0;
            q.payload = dados.mid(fim, tamanho);
            fim += tamanho;
        }
        break;
    }
    default:
        return -1;
    }
    // Cut at the frame's end, as the buffer may already hold the start of the next one.
    q.bruto = dados.left(fim);
    if (quadro)
        *quadro = q;
    return fim;
}

// The session of an R frame and parameter 2 of an L frame are replaced by a mark, and a payload
// shows only its size. Keep these exceptions when adding fields, because the text is meant for
// reading.
QString protocoloTeste::descrever(const quadroTeste& quadro)
{
    QString saida = QStringLiteral("%1 codigo=%2 ticket=%3").arg(QChar::fromLatin1(quadro.tipo)).arg(quadro.codigo).arg(quadro.ticket);
    if (quadro.tipo == 'R')
        return saida + QStringLiteral(" pid=%1 sessao=<oculta>").arg(quadro.pid);
    for (const parametroTeste& p : quadro.parametros) {
        const bool segredo = quadro.tipo == 'L' && p.id == 2;
        saida += QStringLiteral(" [%1:%2]").arg(p.id).arg(segredo ? QStringLiteral("<oculta>")
                                                                  : QString::fromLatin1(hex(p.valor)));
    }
    if (!quadro.payload.isEmpty())
        saida += QStringLiteral(" payload=%1 bytes").arg(quadro.payload.size());
    return saida;
}

QByteArray protocoloTeste::hex(const QByteArray& dados)
{
    return dados.toHex(' ').toUpper();
}

// Spaces and bars only group the digits: "43 | 29 00" gives the three bytes 43 29 00.
QByteArray protocoloTeste::deHex(const char* texto)
{
    QByteArray limpo(texto);
    limpo.replace(' ', "").replace('|', "");
    return QByteArray::fromHex(limpo);
}

QByteArray protocoloTeste::comprimir(const QByteArray& dados)
{
    // n goes in as the room available, the worst case for this input, and comes back as the size
    // really used, hence the final resize. The result is a plain zlib stream, without the
    // four-byte length that qCompress puts first.
    uLongf n = compressBound(uLong(dados.size()));
    QByteArray saida(int(n), '\0');
    compress(reinterpret_cast<Bytef*>(saida.data()), &n, reinterpret_cast<const Bytef*>(dados.constData()),
             uLong(dados.size()));
    saida.resize(int(n));
    return saida;
}
