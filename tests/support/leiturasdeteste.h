#ifndef LEITURASDETESTE_H
#define LEITURASDETESTE_H

#include <QObject>

#include <functional>

// The tests' own marks after the connections' readers: they belong to no login, so that a check
// can wait for the follow-ups of a session that has ended (and been dropped) before it looks.
class leiturasDeTeste
{
public:
    static void depois(QObject* contexto, std::function<void()> acao);
};

#endif // LEITURASDETESTE_H
