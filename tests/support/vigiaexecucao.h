#ifndef VIGIAEXECUCAO_H
#define VIGIAEXECUCAO_H

#include <QByteArray>

// The test programs' watchdog (started by tests/support/vigiafuncao.cpp, which every test program
// links). A thread of its own looks, a few times a second, at:
// - the running data row of a test function, which the test thread publishes where Qt Test ends
//   each row (loop or no loop) and as the event loop turns: a row that runs longer than its time
//   (testsupport::prazoLinha, or what it asked for with testsupport::exigirDaLinha) is a hang;
// - the program's time under CTest: once CTest's time-out is near (testsupport::tempoRestante),
//   the program would be killed without a word.
// Either way it says why and which function and row run, prints the test thread's stack (from that
// thread, interrupted by a signal) and ends the program through Qt Test's fatal message, which
// names the function and row once more and closes the log. Qt's own function watchdog is set
// beyond CTest's time-out: it may carry its time over several rows (it sees a row end only when
// it wakes), so it could stop a row that follows failing ones before that row says what failed.
class vigiaExecucao
{
public:
    // Starts the watchdog once, on the test thread, with the application object built.
    static void iniciar();
    // Gives the running row at least ms from now (no effect before iniciar()).
    static void exigir(int ms);
    // For a program that runs no test functions (a driver of scenes): the stage now under way,
    // given ms from now; the watchdog names it when it ends the program, for its time or for
    // CTest's (no effect before iniciar()).
    static void etapa(const QByteArray& nome, int ms);
};

#endif // VIGIAEXECUCAO_H
