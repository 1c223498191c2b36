/*
 * Derives the tests' time limits from one scaled bound, and adds temporary paths, a read counter
 * and a FIFO probe. The watchdog polls tempoRestante from its own thread, while exigirDaLinha
 * hands a row's request to it.
 */
#include "testsupport.h"

#include "vigiaexecucao.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtGlobal>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace testsupport {
QString caminhoTemporario(const QString& nome)
{
    // One folder for the whole program, so the same name gives the same path again.
    static QTemporaryDir pasta;
    return QDir(pasta.path()).filePath(nome);
}

int prazoEspera()
{
    static const int prazo = [] {
        bool ok = false;
        const double escala = qEnvironmentVariable("ORVAN_TESTE_ESCALA").toDouble(&ok);
        return int(60000 * (ok && escala > 0 ? escala : 1.0));
    }();
    return prazo;
}

int prazoEspera(int veiculos)
{
    // 2500 vehicles at 60000 ms give 60000 + 15000 = 75000; the 64-bit product keeps large fleets
    // from overflowing before the division.
    return prazoEspera() + int(qint64(prazoEspera()) * qMax(veiculos, 0) / 10000);
}

namespace {
// Started as the support is loaded, before main(): the program's time, as CTest counts it.
const QElapsedTimer g_inicio = [] {
    QElapsedTimer t;
    t.start();
    return t;
}();
} // namespace

int prazoLinha()
{
    return 5 * prazoEspera();
}

void exigirDaLinha(int ms)
{
    vigiaExecucao::exigir(ms);
}

qint64 prazoCTest()
{
    bool ok = false;
    const int s = qEnvironmentVariableIntValue("ORVAN_TEMPO_CTEST", &ok);
    return ok && s > 0 ? qint64(s) * 1000 : 0;
}

qint64 tempoRestante()
{
    const qint64 ctest = prazoCTest();
    if (ctest <= 0)
        return -1;
    // Held at 0, the exact value the watchdog tests for: a negative result could pass for the -1
    // of no time-out.
    return qMax<qint64>(0, ctest - prazoEspera() / 2 - g_inicio.elapsed());
}

int prazoFuncaoNecessario(int veiculos)
{
    return prazoEspera(veiculos) + 4 * prazoEspera();
}

bool esperarAte(const std::function<bool()>& condicao, int ms)
{
    return QTest::qWaitFor(condicao, ms);
}

qint64 bytesLidos()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& linha : io.readAll().split('\n'))
        if (linha.startsWith("rchar:"))
            return linha.mid(6).trimmed().toLongLong();
    return -1;
}

int erroEscritaSemEspera(const QString& fifo)
{
    // Without O_NONBLOCK this open would block until a reader came.
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}
}
