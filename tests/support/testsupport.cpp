#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <limits>
#include <fcntl.h>
#include <unistd.h>

namespace testsupport {
QString caminhoTemporario(const QString& nome)
{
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
    return prazoEspera() + int(qint64(prazoEspera()) * qMax(veiculos, 0) / 10000);
}

int prazoFuncao()
{
#ifdef ORVAN_TEMPO_TESTE_S
    const qint64 ctest = qint64(ORVAN_TEMPO_TESTE_S) * 1000;
#else
    const qint64 ctest = 0;
#endif
    return int(qMin<qint64>(qMax<qint64>(ctest, 10 * qint64(prazoEspera())), std::numeric_limits<int>::max()));
}

int prazoFuncaoEmVigor()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &ok);
    return ok && ms > 0 ? ms : 5 * 60 * 1000;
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
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}
}
