#include "interfaceroteiro.h"

#include <QCoreApplication>
#include <QElapsedTimer>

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

void InterfaceRoteiro::esperar()
{
    if (durante) {
        auto f = std::move(durante);
        durante = nullptr;
        f();
    }
    if (ate) {
        QElapsedTimer t;
        t.start();
        while (!ate() && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        esperou = ate();
    }
}
