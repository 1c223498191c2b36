#include "vigiaexecucao.h"

#include "testsupport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QEvent>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>

#include <execinfo.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

// The sanitizers' stack printer, when the program carries them: symbolised, with files and lines.
extern "C" void __sanitizer_print_stack_trace() __attribute__((weak));

namespace {

constexpr int kSinalPilha = SIGUSR2;
// How often the watchdog looks, and arms the test thread's mark again.
constexpr int kIntervaloMs = 200;

void escrever(const char* texto)
{
    if (!texto)
        return;
    size_t n = std::strlen(texto);
    while (n > 0) {
        const ssize_t w = ::write(STDERR_FILENO, texto, n);
        if (w <= 0)
            return;
        texto += w;
        n -= size_t(w);
    }
}

std::atomic<bool> g_pilhaImpressa{false};

// Runs on the test thread, interrupted wherever it stands (only calls that bear it).
void imprimirPilha(int)
{
    const int erro = errno;
    escrever("\n=== vigia: the test thread stands in ");
    const char* funcao = QTest::currentTestFunction();
    escrever(funcao ? funcao : "(no test function)");
    if (const char* linha = QTest::currentDataTag()) {
        escrever("(");
        escrever(linha);
        escrever(")");
    }
    escrever(", at:\n");
    if (&__sanitizer_print_stack_trace) {
        __sanitizer_print_stack_trace();
    } else {
        void* quadros[128];
        backtrace_symbols_fd(quadros, backtrace(quadros, 128), STDERR_FILENO);
    }
    escrever("=== end of the test thread's stack ===\n");
    g_pilhaImpressa = true;
    // Held while the watchdog ends the program, so that nothing the test prints cuts into the
    // report; let go after a while, should the ending wait for something this thread holds.
    for (int i = 0; i < 100; ++i) {
        timespec d{0, 100 * 1000 * 1000};
        nanosleep(&d, nullptr);
    }
    errno = erro;
}

class vigia;
vigia* g_vigia = nullptr;

// The test thread's mark: a deferred deletion that the watchdog posts to it, which the test thread
// handles where Qt Test ends each data row (it deletes what was left for later, loop or no loop)
// and at every turn of an event loop, so that a row is seen as it ends or turns the loop, not when
// a timer of the test thread gets its turn. It is not deleted: it tells the watchdog, which posts
// it again.
class marcaLinha : public QObject
{
public:
    bool event(QEvent* e) override;
};

class vigia
{
public:
    vigia() : m_testes(pthread_self())
    {
        m_relogio.start();
        publicar(true);
        m_fio = std::thread([this] { rodar(); });
    }

    void parar()
    {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            m_parar = true;
        }
        m_mudou.notify_all();
        if (m_fio.joinable())
            m_fio.join();
    }

    // On the test thread: the running function and row, published when they change.
    void publicar(bool forcar = false)
    {
        const char* funcao = QTest::currentTestFunction();
        const char* linha = QTest::currentDataTag();
        const QByteArray chave = QByteArray(funcao) + '(' + QByteArray(linha) + ')';
        if (!forcar && chave == m_chave && (linha != nullptr) == m_comLinha)
            return;
        m_chave = chave;
        m_comLinha = linha != nullptr;
        std::lock_guard<std::mutex> l(m_mutex);
        m_inicio = m_relogio.elapsed();
        m_fim = m_inicio + testsupport::prazoLinha();
    }

    void exigir(int ms)
    {
        publicar();
        std::lock_guard<std::mutex> l(m_mutex);
        m_fim = qMax(m_fim, m_relogio.elapsed() + ms);
    }

    // On the test thread, when the mark posted last has been handled.
    void marcada()
    {
        publicar();
        std::lock_guard<std::mutex> l(m_mutex);
        m_armada = false;
    }

    void etapa(const QByteArray& nome, int ms)
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_etapa = nome;
        m_inicio = m_relogio.elapsed();
        m_fim = m_inicio + ms;
    }

private:
    void rodar()
    {
        std::unique_lock<std::mutex> l(m_mutex);
        while (!m_parar) {
            m_mudou.wait_for(l, std::chrono::milliseconds(kIntervaloMs));
            if (m_parar)
                return;
            if (!m_armada) {
                m_armada = true;
                l.unlock();
                QCoreApplication::postEvent(&m_marca, new QDeferredDeleteEvent);
                l.lock();
            }
            const qint64 agora = m_relogio.elapsed();
            QByteArray motivo;
            if (testsupport::tempoRestante() == 0)
                motivo = "CTest's time-out of this program (" + QByteArray::number(testsupport::prazoCTest() / 1000)
                         + " s) is near";
            else if (agora >= m_fim)
                motivo = QByteArray(m_etapa.isEmpty() ? "the running row" : "the stage") + " has run "
                         + QByteArray::number(agora - m_inicio) + " ms, over its "
                         + QByteArray::number(m_fim - m_inicio) + " ms";
            if (motivo.isEmpty())
                continue;
            if (!m_etapa.isEmpty())
                motivo += " (" + m_etapa + ")";
            l.unlock();
            encerrar(motivo);
            return;
        }
    }

    // The running function and row are read on the test thread (the stack's heading) and by Qt
    // Test's fatal message: a row that hangs before it turns the event loop has not been published.
    void encerrar(const QByteArray& motivo)
    {
        escrever(QByteArray("\n=== vigia: " + motivo + "; the program ends ===\n").constData());
        g_pilhaImpressa = false;
        pthread_kill(m_testes, kSinalPilha);
        // A symbolised stack may take a while on a busy machine.
        for (int i = 0; i < 300 && !g_pilhaImpressa; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Qt Test's fatal message names the function and row once more and closes the log.
        qFatal("vigia: %s", motivo.constData());
    }

    const pthread_t m_testes;
    // Made with the watchdog, on the test thread; its posted mark goes with it.
    marcaLinha m_marca;
    bool m_armada = false;
    QElapsedTimer m_relogio;
    std::thread m_fio;
    std::mutex m_mutex;
    std::condition_variable m_mudou;
    bool m_parar = false;
    qint64 m_inicio = 0;
    qint64 m_fim = 0;
    QByteArray m_etapa;
    // The test thread's own: the row last published.
    QByteArray m_chave;
    bool m_comLinha = false;
};

bool marcaLinha::event(QEvent* e)
{
    if (e->type() != QEvent::DeferredDelete)
        return QObject::event(e);
    if (g_vigia)
        g_vigia->marcada();
    return true;
}

void pararVigia()
{
    if (!g_vigia)
        return;
    g_vigia->parar();
    delete g_vigia;
    g_vigia = nullptr;
}

} // namespace

void vigiaExecucao::iniciar()
{
    if (g_vigia || !QCoreApplication::instance())
        return;
    // Loaded now, not first inside the signal handler.
    void* quadros[4];
    backtrace(quadros, 4);
    struct sigaction acao;
    std::memset(&acao, 0, sizeof acao);
    acao.sa_handler = imprimirPilha;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    sigaction(kSinalPilha, &acao, nullptr);
    g_vigia = new vigia;
    qAddPostRoutine(pararVigia);
}

void vigiaExecucao::exigir(int ms)
{
    if (g_vigia)
        g_vigia->exigir(ms);
}

void vigiaExecucao::etapa(const QByteArray& nome, int ms)
{
    if (g_vigia)
        g_vigia->etapa(nome, ms);
}
