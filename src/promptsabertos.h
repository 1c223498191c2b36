#ifndef PROMPTSABERTOS_H
#define PROMPTSABERTOS_H

#include "interfaceusuario.h"

#include <functional>

class QObject;

// The prompts the seam (InterfaceUsuario) has open, and what waits until none is: destroying a
// window that a prompt may have been opened from, whose handler goes on when that prompt returns.
class promptsAbertos
{
public:
    // How many prompts are open now.
    static int quantos();
    // The seam counts each prompt while it is open.
    static void contar(int passo);
    // Runs 'acao' from the event loop once no prompt is open; dropped when 'contexto' is gone by
    // then. It belongs to no login: only the program's own pieces can ask for it (windows ask
    // sessaoLogin::depoisDosPrompts, which ties it to the login under way).
    static void depois(InterfaceUsuario::chavePrograma chave, QObject* contexto, std::function<void()> acao);
};

#endif // PROMPTSABERTOS_H
