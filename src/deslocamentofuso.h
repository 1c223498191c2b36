#ifndef DESLOCAMENTOFUSO_H
#define DESLOCAMENTOFUSO_H

#include <QString>
#include <QTimeZone>

#include <limits>

// The UTC offset of a zone, remembered over the span between two of its transitions: the
// instants of a run of dates (a pass over the rows, a bulk load) fall almost all in one span.
class deslocamentoFuso
{
public:
    explicit deslocamentoFuso(const QTimeZone& fuso) : m_fuso(fuso) {}

    const QTimeZone& fuso() const { return m_fuso; }
    // Seconds east of UTC at the instant (ms since the epoch).
    int em(qint64 msUtc)
    {
        if (msUtc < m_inicio || msUtc >= m_fim)
            ler(msUtc);
        return m_segundos;
    }

    // A text "yyyy-MM-dd HH:mm:ss" as a wall-clock time of the zone, as the instant it names
    // (ms since the epoch). False when the text is not exactly of that form or names no valid
    // date and time; the general conversions then take it.
    bool lerData(const QString& texto, qint64* ms);
    // The instant as a wall-clock text of the zone, "yyyy-MM-dd HH:mm:ss". False, and nothing
    // written, for a year before 0 or after 9999.
    bool escreverData(qint64 ms, QString* texto);

private:
    void ler(qint64 msUtc);

    static constexpr qint64 kMsDia = 86400000;

    QTimeZone m_fuso;
    qint64 m_inicio = 0, m_fim = 0;
    int m_segundos = 0;
    // The last day read (yyyymmdd, -1: none) and its first instant as a UTC wall clock.
    int m_diaLido = -1;
    qint64 m_inicioDiaLido = 0;
    // The last day written, its first instant as a UTC wall clock (none yet: an empty span) and its
    // text "yyyy-MM-dd".
    qint64 m_inicioDiaEscrito = std::numeric_limits<qint64>::max();
    QChar m_diaEscrito[10];
};

#endif // DESLOCAMENTOFUSO_H
