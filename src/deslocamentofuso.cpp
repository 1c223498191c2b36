/*
 * Converts between UTC instants in milliseconds and the 19-character wall-clock text of one zone.
 * Both directions take the offset from em(), which calls ler() when the instant falls outside the
 * half-open span [m_inicio, m_fim). Reading and writing share that span but keep separate last
 * days. These members change without a lock, so one object must not serve two threads at once.
 */
#include "deslocamentofuso.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

namespace {

// n as 'largura' decimal digits, zero-padded.
void digitos(QChar*& saida, int n, int largura)
{
    // Filled from the right because n % 10 yields the lowest digit first: n = 7 with largura = 2
    // gives "07".
    for (int i = largura - 1; i >= 0; --i) {
        saida[i] = QLatin1Char(char('0' + n % 10));
        n /= 10;
    }
    saida += largura;
}

} // namespace

void deslocamentoFuso::ler(qint64 msUtc)
{
    const QDateTime u = QDateTime::fromMSecsSinceEpoch(msUtc, Qt::UTC);
    m_segundos = m_fuso.offsetFromUtc(u);
    // Without the zone's transitions only this instant is known.
    m_inicio = msUtc;
    m_fim = msUtc + 1;
    if (m_fuso.hasTransitions()) {
        // previousTransition() looks strictly before its argument; the added millisecond makes a
        // change exactly at msUtc the start of the span.
        const QTimeZone::OffsetData antes = m_fuso.previousTransition(u.addMSecs(1));
        const QTimeZone::OffsetData depois = m_fuso.nextTransition(u);
        m_inicio = antes.atUtc.isValid() ? antes.atUtc.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
        m_fim = depois.atUtc.isValid() ? depois.atUtc.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    } else if (m_fuso.isValid() && !m_fuso.hasDaylightTime()) {
        m_inicio = std::numeric_limits<qint64>::min();
        m_fim = std::numeric_limits<qint64>::max();
    }
}

bool deslocamentoFuso::lerData(const QString& texto, qint64* ms)
{
    if (texto.size() != 19)
        return false;
    const QChar* c = texto.constData();
    static const char kForma[] = "dddd-dd-dd dd:dd:dd";
    int campos[6] = {0, 0, 0, 0, 0, 0};
    int campo = 0;
    for (int i = 0; i < 19; ++i) {
        const ushort u = c[i].unicode();
        if (kForma[i] == 'd') {
            // Only ASCII digits pass; digits of other scripts are refused.
            if (u < '0' || u > '9')
                return false;
            campos[campo] = campos[campo] * 10 + int(u - '0');
        } else if (u != ushort(kForma[i])) {
            return false;
        } else {
            ++campo;
        }
    }
    if (campos[3] > 23 || campos[4] > 59 || campos[5] > 59)
        return false;
    // The day is worked out once for the dates of a run that fall on it.
    const int dia = campos[0] * 10000 + campos[1] * 100 + campos[2];
    // 2024-03-05 becomes 20240305. The key is stored only after QDate accepts the date, so a match
    // needs no second check.
    if (dia != m_diaLido) {
        const QDate data(campos[0], campos[1], campos[2]);
        if (!data.isValid())
            return false;
        m_diaLido = dia;
        m_inicioDiaLido = QDateTime(data, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    }
    const qint64 parede = m_inicioDiaLido + ((campos[3] * 60 + campos[4]) * 60 + campos[5]) * qint64(1000);
    // The wall clock is first taken as if it were UTC to guess the offset. If the zone goes from
    // -5 h to -4 h at 07:00 UTC, the text 05:00 gives o1 = -18000 and u = 10:00; there o2 =
    // -14400, and the correction moves u to 09:00.
    const int o1 = em(parede);
    qint64 u = parede - qint64(o1) * 1000;
    const int o2 = em(u);
    if (o2 != o1) // a daylight-time change lies between the two instants
        u += qint64(o1 - o2) * 1000;
    *ms = u;
    return true;
}

bool deslocamentoFuso::escreverData(qint64 ms, QString* texto)
{
    const qint64 parede = ms + qint64(em(ms)) * 1000;
    // The day is worked out once for the instants of a run that fall on it.
    if (parede < m_inicioDiaEscrito || parede - m_inicioDiaEscrito >= kMsDia) {
        const QDate d = QDateTime::fromMSecsSinceEpoch(parede, Qt::UTC).date();
        if (d.year() < 0 || d.year() > 9999)
            return false;
        // Set only after the year check, so a refused year leaves the remembered day and its text
        // intact.
        m_inicioDiaEscrito = QDateTime(d, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        QChar* c = m_diaEscrito;
        digitos(c, d.year(), 4);
        *c++ = QLatin1Char('-');
        digitos(c, d.month(), 2);
        *c++ = QLatin1Char('-');
        digitos(c, d.day(), 2);
    }
    const int segundos = int((parede - m_inicioDiaEscrito) / 1000);
    // Every one of the 19 characters must be written below, since none is initialised.
    QString t(19, Qt::Uninitialized);
    QChar* c = t.data();
    std::copy(m_diaEscrito, m_diaEscrito + 10, c);
    c += 10;
    *c++ = QLatin1Char(' ');
    digitos(c, segundos / 3600, 2);
    *c++ = QLatin1Char(':');
    digitos(c, segundos / 60 % 60, 2);
    *c++ = QLatin1Char(':');
    digitos(c, segundos % 60, 2);
    *texto = t;
    return true;
}
