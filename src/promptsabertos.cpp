/*
 * Counts open prompts and holds back an action until that count is zero, provided its context
 * object still exists.
 */
#include "promptsabertos.h"

#include "sessaologin.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace {
int g_abertos = 0;
}

int promptsAbertos::quantos()
{
    return g_abertos;
}

void promptsAbertos::contar(int passo)
{
    g_abertos += passo;
}

void promptsAbertos::depois(InterfaceUsuario::chavePrograma chave, QObject* contexto, std::function<void()> acao)
{
    QPointer<QObject> dono(contexto);
    if (!dono)
        return;
    // Inside a prompt's own loop: look again a little later, until it has returned.
    QTimer::singleShot(g_abertos > 0 ? 10 : 0, contexto, [chave, dono, acao]() mutable {
        if (!dono)
            return;
        // A prompt may have opened since the timer was set, so the count is read again and the
        // wait repeated.
        if (g_abertos > 0) {
            depois(chave, dono, std::move(acao));
        } else {
            const sessaoLogin::foraDoCodigo nenhuma;
            acao();
        }
    });
}
