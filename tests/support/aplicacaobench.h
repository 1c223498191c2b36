#ifndef APLICACAOBENCH_H
#define APLICACAOBENCH_H

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QSet>

#include <utility>
#include <vector>

// The application of a benchmark, which tells the scripted central's CPU apart from the client's.
// The central (its servers, the relay in front of them, the sample central) runs in the client's
// own thread, as in every test; on an operator's desk it is another machine. The bench names the
// central's objects (contarComoCentral); every event delivered to one of them, or to an object below
// one of them (their sockets, the sockets' notifiers, their timers), is timed in the thread's CPU
// time, as is the work the bench itself hands the central (medirCentral: a feed's writes, an event
// it raises). What a bench prints as the client's CPU is the thread's or the process's less this.
//
// With 'medirEventos' on, every event delivered is timed, its own time apart from the events
// delivered inside it (the readers turn the loop inside their reading); those of more than 0.2 ms
// are kept, and every paint's own time and height, so that a feed's longest stall can be told
// apart into what ran in it (relatarParadas).
class aplicacaoBench : public QApplication
{
public:
    struct eventoLongo
    {
        qint64 inicio, fim, proprio; // on nsRelogio()
        const char* classe;
        const char* pai; // the receiver's parent's class
        int tipo, nivel;
        int altura; // of a paint, the height of its region's bounds; -1 for other events
        int retangulos; // and the rectangles in it
        bool daCentral; // delivered to the central's objects
    };

    aplicacaoBench(int& argc, char** argv);
    ~aplicacaoBench() override;

    // The running bench's application, or null (a test, or a bench on a plain QApplication).
    static aplicacaoBench* instancia();

    // Events to 'o' and to the objects below it are the central's from now on.
    void contarComoCentral(const QObject* o);
    void contarComoCentral(const QList<const QObject*>& objetos);

    // Runs f, its CPU time counted as the central's (when a bench application runs).
    template<class F>
    static void medirCentral(F&& f)
    {
        aplicacaoBench* a = instancia();
        if (!a || a->m_profundidade > 0) {
            std::forward<F>(f)();
            return;
        }
        const qint64 antes = nsCpuDaThread();
        ++a->m_profundidade;
        std::forward<F>(f)();
        --a->m_profundidade;
        a->m_nsCentral += nsCpuDaThread() - antes;
    }

    // The central's CPU time so far, in ns.
    qint64 nsCpuCentral() const { return m_nsCentral; }

    static qint64 nsCpuDaThread();
    static qint64 nsCpuDoProcesso();
    // The running bench's central's CPU time so far (0 without a bench application), and the
    // client's: the thread's or the process's less it, in ns.
    static qint64 nsCentral() { return instancia() ? instancia()->m_nsCentral : 0; }
    static qint64 nsClienteDaThread() { return nsCpuDaThread() - nsCentral(); }
    static qint64 nsClienteDoProcesso() { return nsCpuDoProcesso() - nsCentral(); }

    bool notify(QObject* receptor, QEvent* evento) override;

    bool medirEventos = false;
    std::vector<eventoLongo> longos;
    std::vector<std::pair<qint64, int>> pinturas; // every paint: its own time and height
    // Since the application started, in ns; and CLOCK_MONOTONIC at that start (for perf -k
    // CLOCK_MONOTONIC).
    qint64 nsRelogio() const { return m_relogio.nsecsElapsed(); }
    qint64 nsMonotonicoNoInicio() const { return m_monoInicio; }
    // Prints what ran in the stall that ended 'msFim' after 'nsInicio' (on nsRelogio()) and lasted
    // 'msDuracao': every kept event in it, their sum, its monotonic window.
    void relatarParada(const char* qual, qint64 nsInicio, double msFim, double msDuracao) const;
    // Prints the paints kept since the last call (count, mean, 99th percentile, longest) and
    // forgets them.
    void relatarPinturas();

private:
    bool daCentral(const QObject* o) const;
    bool entregar(QObject* receptor, QEvent* evento);

    QElapsedTimer m_relogio;
    qint64 m_monoInicio = 0;
    std::vector<qint64> m_filhos;

    QSet<const QObject*> m_raizes;
    qint64 m_nsCentral = 0;
    int m_profundidade = 0; // inside the central's work: nested deliveries are already counted
};

#endif // APLICACAOBENCH_H
