// Linked into every test program: Qt's watchdog of a test function (five minutes unless the
// environment variable QTEST_FUNCTION_TIMEOUT says otherwise) grows with the shared wait bound,
// so a wait that fails on a slow machine ends its function with its own message before the
// watchdog stops the program. Set before the first test function starts; a value given in the
// environment stands.
#include "testsupport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

namespace {

void escalarVigia()
{
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(testsupport::prazoFuncao()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(escalarVigia)
