#ifndef VIGIALACO_H
#define VIGIALACO_H

#include <QElapsedTimer>
#include <QTimer>

// Watches the event loop of the thread that builds it, from its construction on: a short timer
// notes each turn the loop serves it. The largest gap between two turns (or from the last turn to
// now) is the longest the loop was held without serving its events, whether the holder read
// gigabytes or nothing at all (a pipe waited on, a sleep).
class vigiaLaco
{
public:
    // The longest hold the tests accept where nothing slow is due: far above any one pass of the
    // loop, far below the waits on a pipe or a network that the tests catch with it.
    static constexpr qint64 LIMITE_MS = 2000;

    vigiaLaco();
    // The largest gap so far, in ms.
    qint64 maiorIntervalo() const;
    // Whether the loop was never held past LIMITE_MS.
    bool semParada() const { return maiorIntervalo() <= LIMITE_MS; }

private:
    QTimer m_batida;
    QElapsedTimer m_relogio;
    qint64 m_ultima = 0;
    qint64 m_maior = 0;
};

#endif
