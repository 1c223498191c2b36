/*
 * Passes the action on to InterfaceUsuario::depoisDasLeituras with an empty first argument.
 */
#include "leiturasdeteste.h"

#include "interfaceusuario.h"

void leiturasDeTeste::depois(QObject* contexto, std::function<void()> acao)
{
    InterfaceUsuario::depoisDasLeituras({}, contexto, std::move(acao));
}
