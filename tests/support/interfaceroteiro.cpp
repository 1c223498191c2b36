/*
 * Puts a wait in front of the recorder's answers: the overrides call esperar and then the base
 * method, so a prompt enters the lists after the wait, not while it is pending.
 */
#include "interfaceroteiro.h"

#include "testsupport.h"

QMessageBox::StandardButton InterfaceRoteiro::mostrar(QWidget* pai, const Mensagem& m)
{
    esperar();
    return GravadorInterface::mostrar(pai, m);
}

int InterfaceRoteiro::mostrarBotoes(QWidget* pai, const Mensagem& m)
{
    esperar();
    return GravadorInterface::mostrarBotoes(pai, m);
}

QString InterfaceRoteiro::lerTexto(QWidget* pai, const QString& titulo, const QString& rotulo, const QString& inicial,
                                  bool* aceito)
{
    esperar();
    return GravadorInterface::lerTexto(pai, titulo, rotulo, inicial, aceito);
}

Qt::DropAction InterfaceRoteiro::executarArraste(QDrag* arraste, Qt::DropActions acoes)
{
    esperar();
    return GravadorInterface::executarArraste(arraste, acoes);
}

void InterfaceRoteiro::esperar()
{
    // Cleared before the call, so a prompt that f itself opens does not run it again. ate stays
    // set for later prompts.
    if (durante) {
        auto f = std::move(durante);
        durante = nullptr;
        f();
    }
    if (ate)
        esperou = testsupport::esperarAte(ate);
}
