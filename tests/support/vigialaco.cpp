/*
 * Measures loop stalls by the gaps between a 20 ms timer's firings.
 */
#include "vigialaco.h"

#include <QtGlobal>

vigiaLaco::vigiaLaco()
{
    m_relogio.start();
    m_batida.setTimerType(Qt::PreciseTimer);
    m_batida.setInterval(20);
    QObject::connect(&m_batida, &QTimer::timeout, [this] {
        const qint64 agora = m_relogio.elapsed();
        m_maior = qMax(m_maior, agora - m_ultima);
        m_ultima = agora;
    });
    m_batida.start();
}

qint64 vigiaLaco::maiorIntervalo() const
{
    // Counts the gap still open, as the timer may not have fired since.
    return qMax(m_maior, m_relogio.elapsed() - m_ultima);
}
