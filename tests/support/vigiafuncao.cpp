// Linked into every test program: Qt's watchdog of a test function (five minutes unless the
// environment variable QTEST_FUNCTION_TIMEOUT says otherwise) is set at CTest's time-out or above
// (testsupport::prazoFuncao), so every failing wait, in every data row, ends with its own message
// before any watchdog stops the program. Set before the first test function starts; a value given
// in the environment stands.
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
