#include "funcoes.h"

#include <QMetaObject>
#include <QObject>

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

double metrosParaGraus(double metros)
{
    return metros / 111212.37993707867;
}

QString pontoCardeal(quint32 graus)
{
    const quint32 h = graus % 360;
    if (h <= 22 || h >= 338)
        return QStringLiteral("N");
    if (h <= 67)
        return QStringLiteral("NE");
    if (h <= 112)
        return QStringLiteral("E");
    if (h <= 157)
        return QStringLiteral("SE");
    if (h <= 202)
        return QStringLiteral("S");
    if (h <= 247)
        return QStringLiteral("SO");
    if (h <= 292)
        return QStringLiteral("O");
    return QStringLiteral("NO");
}

// Degrees, minutes and seconds of |valor|. The seconds are rounded to the two decimals shown
// before anything is written, and a rounding that reaches 60 carries into the minutes (and those
// into the degrees), so no text ever shows 60 seconds or minutes. False when the value is not a
// number or its degrees do not fit an int.
static bool partesGMS(double valor, int* d, int* m, qint64* centesimos)
{
    if (!std::isfinite(valor) || std::fabs(valor) >= static_cast<double>(std::numeric_limits<int>::max()))
        return false;
    const double a = std::fabs(valor);
    *d = static_cast<int>(a);
    const double m0 = (a - *d) * 60.0;
    *m = static_cast<int>(m0);
    *centesimos = qRound64((m0 - *m) * 60.0 * 100.0);
    if (*centesimos >= 6000) {
        *centesimos -= 6000;
        ++*m;
    }
    if (*m >= 60) {
        *m -= 60;
        ++*d;
    }
    return true;
}

static QString textoSegundos(qint64 centesimos)
{
    char texto[32];
    const int n = std::snprintf(texto, sizeof texto, "%lld.%02lld", static_cast<long long>(centesimos / 100),
                                static_cast<long long>(centesimos % 100));
    return QString::fromLatin1(texto, n);
}

static QString textoGMS(double valor, const char* positivo, const char* negativo)
{
    int d = 0, m = 0;
    qint64 centesimos = 0;
    if (!partesGMS(valor, &d, &m, &centesimos))
        return QString();
    return QStringLiteral("%1\u00B0 %2' %3\" %4")
        .arg(d)
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(textoSegundos(centesimos), QLatin1String(valor < 0 ? negativo : positivo));
}

grausMinutosSegundos decomporGMS(double valor)
{
    int d = 0, m = 0;
    qint64 centesimos = 0;
    if (!partesGMS(valor, &d, &m, &centesimos))
        return {};
    const QString graus = QString::number(d);
    return {valor < 0 ? QLatin1Char('-') + graus : graus, QString::number(m), textoSegundos(centesimos)};
}

QString latitudeGMS(double latitude)
{
    return textoGMS(latitude, "N", "S");
}

QString longitudeGMS(double longitude)
{
    return textoGMS(longitude, "E", "W");
}

QString textoDeslocamentoUtc(qint32 segundos)
{
    // 64 bits: the absolute value of the most negative 32-bit offset does not fit 32 bits.
    const qint64 absoluto = std::llabs(static_cast<qint64>(segundos));
    const qint64 horas = absoluto / 3600;
    const qint64 minutos = (absoluto % 3600) / 60;
    QString texto = QString::asprintf("%s%02lld", segundos < 0 ? "-" : "+", static_cast<long long>(horas));
    if (minutos != 0)
        texto += QString::asprintf(":%02lld", static_cast<long long>(minutos));
    return texto;
}

QString textoFusoHorario(const QTimeZone& fuso, bool comHorarioVerao)
{
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    const int deslocamento = comHorarioVerao ? fuso.offsetFromUtc(agora) : fuso.standardTimeOffset(agora);
    return QStringLiteral("UTC") + textoDeslocamentoUtc(deslocamento);
}

QString textoFusoHorarioData(const QDateTime& dataHora, const QTimeZone& fuso)
{
    return QStringLiteral("UTC") + textoDeslocamentoUtc(fuso.offsetFromUtc(dataHora));
}

// Reads the wall-clock text as a UTC date-time. The text is read as UTC directly: read as
// the system's local time, a wall time that falls in a daylight-time gap of the system's
// own zone would not parse at all.
// The usual format of the server's dates, read and written digit by digit: the general parser
// costs tens of microseconds a date, and the map and the tables convert one per position.
static const QString& formatoPadraoDataHora()
{
    static const QString f = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    return f;
}

// "yyyy-MM-dd HH:mm:ss" exactly (19 characters, every digit in its place) as a valid UTC
// date-time; false for any other text, which then takes the general parser.
static bool lerPadraoComoUtc(const QString& texto, QDateTime* saida)
{
    if (texto.size() != 19)
        return false;
    const QChar* c = texto.constData();
    static const char kModelo[] = "dddd-dd-dd dd:dd:dd";
    for (int i = 0; i < 19; ++i) {
        const ushort u = c[i].unicode();
        if (kModelo[i] == 'd' ? (u < '0' || u > '9') : u != ushort(kModelo[i]))
            return false;
    }
    auto numero = [c](int inicio, int digitos) {
        int n = 0;
        for (int i = inicio; i < inicio + digitos; ++i)
            n = n * 10 + (c[i].unicode() - '0');
        return n;
    };
    const QDate data(numero(0, 4), numero(5, 2), numero(8, 2));
    const QTime hora(numero(11, 2), numero(14, 2), numero(17, 2));
    if (numero(0, 4) < 1000 || !data.isValid() || !hora.isValid())
        return false;
    *saida = QDateTime(data, hora, Qt::UTC);
    return true;
}

// The date-time's wall clock in "yyyy-MM-dd HH:mm:ss"; false when its year has not four digits.
static bool escreverPadrao(const QDateTime& u, QString* saida)
{
    const QDate d = u.date();
    const QTime t = u.time();
    if (d.year() < 1000 || d.year() > 9999)
        return false;
    QChar b[19];
    auto por = [&b](int inicio, int digitos, int valor) {
        for (int i = inicio + digitos - 1; i >= inicio; --i, valor /= 10)
            b[i] = QLatin1Char(char('0' + valor % 10));
    };
    por(0, 4, d.year());
    b[4] = QLatin1Char('-');
    por(5, 2, d.month());
    b[7] = QLatin1Char('-');
    por(8, 2, d.day());
    b[10] = QLatin1Char(' ');
    por(11, 2, t.hour());
    b[13] = QLatin1Char(':');
    por(14, 2, t.minute());
    b[16] = QLatin1Char(':');
    por(17, 2, t.second());
    *saida = QString(b, 19);
    return true;
}

static QDateTime lerComoUtc(const QString& texto, const QString& formato)
{
    QDateTime padrao;
    if (formato == formatoPadraoDataHora() && lerPadraoComoUtc(texto, &padrao))
        return padrao;
    QDateTime dataHora = QDateTime::fromString(texto + QStringLiteral(" Z"), formato + QStringLiteral(" t"));
    if (dataHora.isValid())
        return QDateTime(dataHora.date(), dataHora.time(), Qt::UTC);
    dataHora = QDateTime::fromString(texto, formato);
    if (dataHora.isValid())
        return QDateTime(dataHora.date(), dataHora.time(), Qt::UTC);
    return QDateTime();
}

namespace {

// A stretch of time [inicio, fim) (ms since the epoch) in which a zone keeps one offset.
struct faixaFuso
{
    QByteArray id;
    qint64 inicio = 0;
    qint64 fim = 0;
    int deslocamento = 0;
};

} // namespace

// The zone's offset from UTC at the instant u. The zone's own lookup allocates on every call (for
// most zones, dates past their table go through the zone's rule text): the stretches between two
// transitions last asked for are kept, so that the dates of a live feed find their offset there.
static int deslocamentoUtc(const QTimeZone& fuso, const QDateTime& u)
{
    if (!fuso.isValid() || !u.isValid())
        return fuso.offsetFromUtc(u);
    constexpr int kFaixas = 4;
    thread_local faixaFuso faixas[kFaixas];
    thread_local int proxima = 0;
    const qint64 ms = u.toMSecsSinceEpoch();
    const QByteArray id = fuso.id();
    for (const faixaFuso& f : faixas)
        if (ms >= f.inicio && ms < f.fim && f.id == id)
            return f.deslocamento;
    const int deslocamento = fuso.offsetFromUtc(u);
    qint64 inicio = ms;
    qint64 fim = ms + 1;
    if (fuso.hasTransitions()) {
        const QTimeZone::OffsetData antes = fuso.previousTransition(u);
        const QTimeZone::OffsetData depois = fuso.nextTransition(u);
        // A transition exactly at u that changed the offset leaves the stretch starting at u.
        if (antes.atUtc.isValid() && antes.offsetFromUtc == deslocamento)
            inicio = std::min(ms, antes.atUtc.toMSecsSinceEpoch());
        fim = depois.atUtc.isValid() ? std::max(ms + 1, depois.atUtc.toMSecsSinceEpoch())
                                     : std::numeric_limits<qint64>::max();
    }
    faixaFuso& f = faixas[proxima];
    proxima = (proxima + 1) % kFaixas;
    f.id = id;
    f.inicio = inicio;
    f.fim = fim;
    f.deslocamento = deslocamento;
    return deslocamento;
}

// The moment that a wall-clock text of the zone names, as a UTC date-time (invalid when the
// text does not match the format).
static QDateTime momentoUtc(const QString& texto, const QString& formato, const QTimeZone& fuso)
{
    QDateTime u = lerComoUtc(texto, formato);
    if (!u.isValid())
        return u;
    const int o1 = deslocamentoUtc(fuso, u);
    u = u.addSecs(-o1);
    const int o2 = deslocamentoUtc(fuso, u);
    if (o2 != o1) // a daylight-time change lies between the two instants
        u = u.addSecs(o1 - o2);
    return u;
}

QString converterDataHoraFuso(const QString& texto, const QString& formato, const QTimeZone& origem,
                              const QTimeZone& destino)
{
    QDateTime u = momentoUtc(texto, formato, origem);
    if (!u.isValid())
        return QString();
    u = u.addSecs(deslocamentoUtc(destino, u));
    QString texto2;
    if (formato == formatoPadraoDataHora() && escreverPadrao(u, &texto2))
        return texto2;
    return u.toString(formato);
}

QDateTime dataHoraAtualFuso(const QTimeZone& fuso)
{
    const QTimeZone zona = fuso.id().isEmpty() ? QTimeZone::systemTimeZone() : fuso;
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    const QDateTime local = agora.addSecs(zona.offsetFromUtc(agora));
    return QDateTime(local.date(), local.time(), zona);
}

qint64 dataHoraTextoParaMs(const QString& texto, const QString& formato, const QTimeZone& fuso)
{
    const QDateTime u = momentoUtc(texto, formato, fuso);
    return u.isValid() ? u.toMSecsSinceEpoch() : 0;
}

qint64 msAtual()
{
    return QDateTime::currentMSecsSinceEpoch();
}

bool ligarSeExiste(QObject* emissor, const char* sinal, QObject* receptor, const char* slot)
{
    const QByteArray normalizado = QMetaObject::normalizedSignature(slot);
    if (!receptor || receptor->metaObject()->indexOfSlot(normalizado.constData()) < 0)
        return false;
    const QByteArray s = QByteArray("2") + sinal;
    const QByteArray r = QByteArray("1") + normalizado;
    return QObject::connect(emissor, s.constData(), receptor, r.constData());
}

namespace
{
const QString& separadorNomesGrupos()
{
    static const QString s = QStringLiteral("@|@");
    return s;
}
} // namespace

QString juntarNomesGrupos(const QStringList& nomes)
{
    return nomes.join(separadorNomesGrupos());
}

QStringList separarNomesGrupos(const QString& texto)
{
    return texto.split(separadorNomesGrupos(), Qt::KeepEmptyParts, Qt::CaseSensitive);
}
