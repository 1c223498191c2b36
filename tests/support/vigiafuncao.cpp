// Linked into every test program: the test support's watchdog (vigiaExecucao) starts with the
// application object. It gives each data row its own time and says, before CTest's time-out,
// where the program stands; Qt's own function watchdog (QTEST_FUNCTION_TIMEOUT) is set beyond both
// unless the environment gives it: it may carry its time over several rows, so it could stop a row
// that follows failing ones before that row says what failed.
#include "vigiaexecucao.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

namespace {

void iniciarVigia()
{
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(24 * 60 * 60 * 1000));
    vigiaExecucao::iniciar();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(iniciarVigia)
