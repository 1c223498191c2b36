#include "interfaceroteiro.h"

#include <QCoreApplication>
#include <QElapsedTimer>

QMessageBox::StandardButton InterfaceRoteiro::mostrar(QWidget* pai, const Mensagem& m)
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
    return GravadorInterface::mostrar(pai, m);
}
