// Linked into every test program: a prompt that opens while a connection's reader is in the
// middle of a frame fails the running test, named by the prompt's title. In the program such a
// modal loop would wait for a reply that its own connection cannot read.
#include "interfaceusuario.h"

#include <QCoreApplication>
#include <QTest>

namespace {

void vigiarAberturas()
{
    InterfaceUsuario::vigiarAberturas([](const QString& titulo) {
        const QByteArray texto = "Modal prompt opened while a connection reader is inside a frame: \""
                                 + titulo.toUtf8() + '"';
        QTest::qFail(texto.constData(), __FILE__, __LINE__);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(vigiarAberturas)
