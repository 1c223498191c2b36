/*
 * Splits the benchmark's CPU time between the scripted central and the client, and records where
 * long events spend their time. Qt delivers events through notify(), which times them while
 * medirEventos is on; entregar() then charges the thread's CPU time to the central when the
 * receiver is a registered object or lies below one. medirCentral() shares the depth counter with
 * entregar(), so work nested in either is charged once. The two reports print what notify() has
 * collected.
 */
#include "aplicacaobench.h"

#include <QPaintEvent>

#include <time.h>

#include <algorithm>
#include <cstdio>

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
    m_relogio.start();
    // Taking off the time already elapsed gives the monotonic reading at the timer's zero, so
    // adding any nsRelogio() value to it yields a monotonic time.
    m_monoInicio = ns(CLOCK_MONOTONIC) - m_relogio.nsecsElapsed();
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
    // Returning early for a known object also avoids connecting to its destroyed signal twice.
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
    if (!medirEventos)
        return entregar(receptor, evento);
    const qint64 t0 = m_relogio.nsecsElapsed();
    // Each delivery in progress has an entry that sums the time of the events delivered directly
    // inside it. If an outer event takes 10 ms and an inner one 4 ms of that, the outer one's own
    // time is 6 ms.
    m_filhos.push_back(0);
    // What describes the receiver and the event is read before delivery, since handling an event
    // may delete its receiver.
    const int tipo = evento->type();
    const char* classe = receptor->metaObject()->className();
    const char* pai = receptor->parent() ? receptor->parent()->metaObject()->className() : "";
    int altura = -1, retangulos = 0;
    if (tipo == QEvent::Paint) {
        altura = static_cast<QPaintEvent*>(evento)->region().boundingRect().height();
        retangulos = static_cast<QPaintEvent*>(evento)->region().rectCount();
    }
    const bool central = !m_raizes.isEmpty() && daCentral(receptor);
    const bool r = entregar(receptor, evento);
    const qint64 t1 = m_relogio.nsecsElapsed();
    const qint64 proprio = t1 - t0 - m_filhos.back();
    m_filhos.pop_back();
    // The enclosing event is charged the whole duration, not just the own time, because deeper
    // events were added only to this one's entry.
    if (!m_filhos.empty())
        m_filhos.back() += t1 - t0;
    if (altura >= 0)
        pinturas.push_back({proprio, altura});
    if (proprio > 200000)
        longos.push_back({t0, t1, proprio, classe, pai, tipo, int(m_filhos.size()), altura, retangulos, central});
    return r;
}

bool aplicacaoBench::entregar(QObject* receptor, QEvent* evento)
{
    // Inside the central's work the outer measurement is already running, so a nested delivery is
    // passed on untimed, even one to a client object.
    if (m_profundidade > 0 || m_raizes.isEmpty() || !daCentral(receptor))
        return QApplication::notify(receptor, evento);
    const qint64 antes = nsCpuDaThread();
    ++m_profundidade;
    const bool r = QApplication::notify(receptor, evento);
    --m_profundidade;
    m_nsCentral += nsCpuDaThread() - antes;
    return r;
}

void aplicacaoBench::relatarParada(const char* qual, qint64 nsInicio, double msFim, double msDuracao) const
{
    const qint64 fim = nsInicio + qint64(msFim * 1e6), comeco = fim - qint64(msDuracao * 1e6);
    qint64 soma = 0;
    for (const eventoLongo& e : longos) {
        // An event that merely overlaps the window is kept with its full own time, so the sum can
        // exceed the stall's length.
        if (e.fim < comeco || e.inicio > fim)
            continue;
        soma += e.proprio;
        std::printf("      %s: %s's %s in %-20s event %4d depth %d  own %6.2f ms (at %+.1f ms)", qual,
                    e.daCentral ? "central" : "client", e.classe, e.pai, e.tipo, e.nivel, e.proprio / 1e6,
                    (e.inicio - comeco) / 1e6);
        if (e.altura >= 0)
            std::printf(" region %d px high in %d rects", e.altura, e.retangulos);
        std::printf("\n");
    }
    std::printf("      %s: %.2f ms, events over 0.2 ms in it %.2f ms; monotonic %.6f to %.6f s\n", qual, msDuracao,
                soma / 1e6, (m_monoInicio + comeco) / 1e9, (m_monoInicio + fim) / 1e9);
}

void aplicacaoBench::relatarPinturas()
{
    std::vector<std::pair<qint64, int>> p;
    // Swapping with an empty vector takes the paints and clears the member in one step, so the
    // next call starts afresh.
    p.swap(pinturas);
    if (p.empty())
        return;
    // Pairs sort by time first, which puts the longest paint last. With 200 paints the 99th
    // percentile is index 198, and the index stays below the size for any count.
    std::sort(p.begin(), p.end());
    double soma = 0, px = 0;
    for (const auto& x : p) {
        soma += x.first;
        px += x.second;
    }
    std::printf("      paints: %zu, mean %.2f ms over %.0f px, 99th %.2f ms, longest %.2f ms over %d px\n", p.size(),
                soma / p.size() / 1e6, px / p.size(), p[p.size() * 99 / 100].first / 1e6, p.back().first / 1e6,
                p.back().second);
}
