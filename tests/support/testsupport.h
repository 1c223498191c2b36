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
// Qt's watchdog of a test function (QTEST_FUNCTION_TIMEOUT, ms): no shorter than CTest's time-out of
// the whole program, nor than ten shared bounds. Qt 5.15's watchdog may not see one data row end
// and the next begin (it reads the change only when it wakes), so its time can run over several
// rows: a watchdog shorter than CTest's time-out could stop a row that follows a long or failing
// one before the row says what failed. CTest's time-out bounds the run as a whole instead.
int prazoFuncao();
// The watchdog Qt applies to the test functions of this run (ms): QTEST_FUNCTION_TIMEOUT as set,
// or Qt's own five minutes.
int prazoFuncaoEmVigor();
// The shortest watchdog under which a test function that loads a fleet of this size still ends
// with its own message: the fleet's bound and three shared bounds (a failed wait of Qt's QTRY_
// macros takes three), plus one bound for the rest of the function.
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
// bounds: the function watchdog (prazoFuncao) is longer, and the failure keeps its message.
#define ESPERAR_VERDADE(condicao) QTRY_VERIFY_WITH_TIMEOUT((condicao), testsupport::prazoEspera())
#define ESPERAR_VERDADE2(condicao, mensagem) QTRY_VERIFY2_WITH_TIMEOUT((condicao), (mensagem), testsupport::prazoEspera())
#define ESPERAR_IGUAL(valor, esperado) QTRY_COMPARE_WITH_TIMEOUT((valor), (esperado), testsupport::prazoEspera())

#endif
