#include "funcoes.h"

#include "deslocamentofuso.h"

#include <QMetaObject>
#include <QObject>

#include <QtMath>

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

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
    // One formatting pass (the table and the map write one per position): "23° 05' 12.34\" S".
    char texto[80];
    const int n = std::snprintf(texto, sizeof texto, "%d\xB0 %02d' %lld.%02lld\" %s", d, m,
                                static_cast<long long>(centesimos / 100), static_cast<long long>(centesimos % 100),
                                valor < 0 ? negativo : positivo);
    return QString::fromLatin1(texto, n);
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
// The usual format of the server's dates: read and written digit by digit (deslocamentoFuso),
// since the general parser costs tens of microseconds a date and the map and the tables convert
// one per position.
static const QString& formatoPadraoDataHora()
{
    static const QString f = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    return f;
}

static QDateTime lerComoUtc(const QString& texto, const QString& formato)
{
    QDateTime dataHora = QDateTime::fromString(texto + QStringLiteral(" Z"), formato + QStringLiteral(" t"));
    if (dataHora.isValid())
        return QDateTime(dataHora.date(), dataHora.time(), Qt::UTC);
    dataHora = QDateTime::fromString(texto, formato);
    if (dataHora.isValid())
        return QDateTime(dataHora.date(), dataHora.time(), Qt::UTC);
    return QDateTime();
}

// The offsets of the zones last asked for on this thread, each remembered over the stretch
// between two of its transitions (the zone's own lookup allocates on every call): the dates of a
// live feed find their offset there.
static deslocamentoFuso& deslocamentoDe(const QTimeZone& fuso)
{
    constexpr int kFusos = 4;
    thread_local std::vector<deslocamentoFuso> fusos;
    thread_local int proximo = 0;
    const QByteArray id = fuso.id();
    for (deslocamentoFuso& d : fusos)
        if (d.fuso().id() == id && d.fuso().isValid() == fuso.isValid())
            return d;
    if (int(fusos.size()) < kFusos) {
        fusos.emplace_back(fuso);
        return fusos.back();
    }
    deslocamentoFuso& d = fusos[size_t(proximo)];
    proximo = (proximo + 1) % kFusos;
    d = deslocamentoFuso(fuso);
    return d;
}

// The moment that a wall-clock text of the zone names, as a UTC date-time (invalid when the
// text does not match the format).
static QDateTime momentoUtc(const QString& texto, const QString& formato, const QTimeZone& fuso)
{
    deslocamentoFuso& d = deslocamentoDe(fuso);
    qint64 ms = 0;
    if (formato == formatoPadraoDataHora() && d.lerData(texto, &ms))
        return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    QDateTime u = lerComoUtc(texto, formato);
    if (!u.isValid())
        return u;
    const int o1 = d.em(u.toMSecsSinceEpoch());
    u = u.addSecs(-o1);
    const int o2 = d.em(u.toMSecsSinceEpoch());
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
    deslocamentoFuso& d = deslocamentoDe(destino);
    QString texto2;
    if (formato == formatoPadraoDataHora() && d.escreverData(u.toMSecsSinceEpoch(), &texto2))
        return texto2;
    return u.addSecs(d.em(u.toMSecsSinceEpoch())).toString(formato);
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
