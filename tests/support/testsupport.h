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
// The longest one data row of a test function runs before the test support's watchdog
// (tests/support/vigiafuncao.cpp) names it, prints the test thread's stack and ends the program
// (ms): five shared bounds, as Qt's own five minutes are to 60 s, or more when the row asked for
// more (exigirDaLinha). A failed wait of the QTRY_ macros takes three bounds, so each failing row
// still ends with its own message; the next row has its own time.
int prazoLinha();
// Gives the running data row at least ms from now before the watchdog ends it.
void exigirDaLinha(int ms);
// CTest's time-out of this program (ms), which tests/CMakeLists.txt passes in the environment
// variable ORVAN_TEMPO_CTEST (s); 0 when the program does not run under CTest.
qint64 prazoCTest();
// How long this program may still run before the watchdog ends it ahead of CTest's time-out (ms):
// CTest's time-out, less the time run so far and half a shared bound kept to say where the program
// stands; -1 without a time-out (a bench, a harness, a run by hand).
qint64 tempoRestante();
// The time a test function that loads a fleet of this size needs to end with its own message: the
// fleet's bound and three shared bounds (a failed wait of Qt's QTRY_ macros takes three), plus one
// bound for the rest of the function.
int prazoFuncaoNecessario(int veiculos);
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
// How long a test waits to see that no box comes late, once the boxes it expects have come (ms):
// a box can follow its cause by the main window's pop-up timer (a second) or behind a slow step,
// so it spans two of the timer's turns.
constexpr int ESPERA_CAIXA_TARDIA = 2000;
// Opens the FIFO for writing without waiting: 0 when that succeeded (some reader holds the pipe
// open), else the error (ENXIO: nobody reads it).
int erroEscritaSemEspera(const QString& fifo);
}

// Waits until the condition holds, under the shared bound; fails the test otherwise.
// Qt's QTRY_ macros look again for twice the bound before they fail, so a failed wait takes three
// bounds: a row's time (prazoLinha) is longer, and the failure keeps its message.
#define ESPERAR_VERDADE(condicao) QTRY_VERIFY_WITH_TIMEOUT((condicao), testsupport::prazoEspera())
#define ESPERAR_VERDADE2(condicao, mensagem) QTRY_VERIFY2_WITH_TIMEOUT((condicao), (mensagem), testsupport::prazoEspera())
#define ESPERAR_IGUAL(valor, esperado) QTRY_COMPARE_WITH_TIMEOUT((valor), (esperado), testsupport::prazoEspera())

#endif
