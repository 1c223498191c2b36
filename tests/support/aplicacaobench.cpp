#include "aplicacaobench.h"

#include <time.h>

namespace {

aplicacaoBench* s_instancia = nullptr;

qint64 ns(clockid_t relogio)
{
    timespec t{};
    clock_gettime(relogio, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

} // namespace

aplicacaoBench::aplicacaoBench(int& argc, char** argv) : QApplication(argc, argv)
{
    s_instancia = this;
}

aplicacaoBench::~aplicacaoBench()
{
    s_instancia = nullptr;
}

aplicacaoBench* aplicacaoBench::instancia()
{
    return s_instancia;
}

void aplicacaoBench::contarComoCentral(const QObject* o)
{
    if (!o || m_raizes.contains(o))
        return;
    m_raizes.insert(o);
    // A later object at the same address is not the central's.
    connect(o, &QObject::destroyed, this, [this, o] { m_raizes.remove(o); });
}

void aplicacaoBench::contarComoCentral(const QList<const QObject*>& objetos)
{
    for (const QObject* o : objetos)
        contarComoCentral(o);
}

qint64 aplicacaoBench::nsCpuDaThread()
{
    return ns(CLOCK_THREAD_CPUTIME_ID);
}

qint64 aplicacaoBench::nsCpuDoProcesso()
{
    return ns(CLOCK_PROCESS_CPUTIME_ID);
}

bool aplicacaoBench::daCentral(const QObject* o) const
{
    for (; o; o = o->parent())
        if (m_raizes.contains(o))
            return true;
    return false;
}

bool aplicacaoBench::notify(QObject* receptor, QEvent* evento)
{
    if (m_profundidade > 0 || m_raizes.isEmpty() || !daCentral(receptor))
        return QApplication::notify(receptor, evento);
    const qint64 antes = nsCpuDaThread();
    ++m_profundidade;
    const bool r = QApplication::notify(receptor, evento);
    --m_profundidade;
    m_nsCentral += nsCpuDaThread() - antes;
    return r;
}
