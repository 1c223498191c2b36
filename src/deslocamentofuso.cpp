#include "deslocamentofuso.h"

#include <QDateTime>

#include <limits>

namespace {

// n as 'largura' decimal digits, zero-padded.
void digitos(QChar*& saida, int n, int largura)
{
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
            if (u < '0' || u > '9')
                return false;
            campos[campo] = campos[campo] * 10 + int(u - '0');
        } else if (u != ushort(kForma[i])) {
            return false;
        } else {
            ++campo;
        }
    }
    const QDate data(campos[0], campos[1], campos[2]);
    const QTime hora(campos[3], campos[4], campos[5]);
    if (!data.isValid() || !hora.isValid())
        return false;
    const qint64 parede = QDateTime(data, hora, Qt::UTC).toMSecsSinceEpoch();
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
    const QDateTime u = QDateTime::fromMSecsSinceEpoch(ms + qint64(em(ms)) * 1000, Qt::UTC);
    const QDate d = u.date();
    const QTime h = u.time();
    if (d.year() < 0 || d.year() > 9999)
        return false;
    QString t(19, Qt::Uninitialized);
    QChar* c = t.data();
    digitos(c, d.year(), 4);
    *c++ = QLatin1Char('-');
    digitos(c, d.month(), 2);
    *c++ = QLatin1Char('-');
    digitos(c, d.day(), 2);
    *c++ = QLatin1Char(' ');
    digitos(c, h.hour(), 2);
    *c++ = QLatin1Char(':');
    digitos(c, h.minute(), 2);
    *c++ = QLatin1Char(':');
    digitos(c, h.second(), 2);
    *texto = t;
    return true;
}
