#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>

// Small shared helpers of the tests.
namespace testsupport {
// A fresh temporary file path inside the test's own temporary folder.
QString caminhoTemporario(const QString& nome);

// The one bound of every wait on a condition in the tests (ms): generous, since it costs time only
// when a test fails, so a busy machine never turns a slow pass into a failure. 60 s, multiplied by
// the environment variable ORVAN_TESTE_ESCALA (a positive number) when it is set.
int prazoEspera();
// The bound of a wait whose work grows with the fleet it handles (a login that loads it): the shared
// bound, and a tenth of it more for each thousand vehicles.
int prazoEspera(int veiculos);
// Qt's watchdog of a test function (QTEST_FUNCTION_TIMEOUT, ms): five times the shared bound, as
// Qt's own five minutes are to 60 s; a failed wait, even one on a fleet of 20,000 vehicles, has
// said what failed well before it.
int prazoFuncao();
// Runs the event loop until the condition holds, under that bound (or ms when given); false when it
// never held. For waits outside a test function's own macros (fixtures, helpers returning bool).
bool esperarAte(const std::function<bool()>& condicao, int ms = prazoEspera());

// Bytes this process has passed through read calls so far (files, pipes, devices, sockets; Linux's
// /proc/self/io), -1 when unknown: a file that must not be read shows here, whatever the time.
qint64 bytesLidos();

// Deletes a test's cache and removes its database connection, as the client state does at logout,
// so the next test starts from an empty database.
template <typename Cache>
void fecharCache(std::unique_ptr<Cache>& cache)
{
    if (!cache)
        return;
    const QString nome = cache->nomeConexao();
    cache.reset();
    QSqlDatabase::removeDatabase(nome);
}
}

namespace testsupport {
// How long a test waits to see that nothing (more) happens (ms): short, since every pass waits it
// out; what it looks for comes at once when it comes at all (a request already sent, a box
// already queued).
constexpr int ESPERA_NADA = 300;
// Opens the FIFO for writing without waiting: 0 when that succeeded (some reader holds the pipe
// open), else the error (ENXIO: nobody reads it).
int erroEscritaSemEspera(const QString& fifo);
}

// Waits until the condition holds, under the shared bound; fails the test otherwise.
// Qt's QTRY_ macros look again for twice the bound before they fail, so a failed wait takes three
// bounds: the function watchdog (prazoFuncao) is longer, and the failure keeps its message.
#define ESPERAR_VERDADE(condicao) QTRY_VERIFY_WITH_TIMEOUT((condicao), testsupport::prazoEspera())
#define ESPERAR_VERDADE2(condicao, mensagem) QTRY_VERIFY2_WITH_TIMEOUT((condicao), (mensagem), testsupport::prazoEspera())
#define ESPERAR_IGUAL(valor, esperado) QTRY_COMPARE_WITH_TIMEOUT((valor), (esperado), testsupport::prazoEspera())

#endif
