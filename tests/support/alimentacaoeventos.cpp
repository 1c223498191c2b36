#include "alimentacaoeventos.h"

#include "aplicacaobench.h"
#include "cargateste.h"
#include "centralteste.h"
#include "protocoloteste.h"
#include "servidorteste.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <cstdio>

namespace alimentacaoEventos {

using P = protocoloTeste;
namespace C = cargaTeste;

namespace {

// CPU time of the calling thread, in ns.
qint64 nsCpuDaThread()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

} // namespace

// Bursts of position events (one burst per 10 ms) for 'segundos' at 'taxa' a second, over
// vehicles 0..n-1 in turn; every position differs from the vehicle's previous one.
std::vector<QByteArray> rajadas(int n, int taxa, int segundos, int* semente)
{
    const int porRajada = std::max(1, taxa / 100);
    std::vector<QByteArray> saida;
    saida.reserve(size_t(segundos) * 100);
    for (int r = 0; r < segundos * 100; ++r) {
        QByteArray rajada;
        for (int i = 0; i < porRajada; ++i) {
            const int k = (*semente)++;
            C::posicao p = C::posicaoN(k % n);
            const int volta = k / n + 1;
            p.velocidade = quint8((k * 7 + volta) % 120);
            p.data = QStringLiteral("2024-03-05 %1:%2:%3")
                         .arg(15 + volta / 3600 % 8, 2, 10, QLatin1Char('0'))
                         .arg(volta / 60 % 60, 2, 10, QLatin1Char('0'))
                         .arg(volta % 60, 2, 10, QLatin1Char('0'));
            p.latitude -= volta * 1e-5;
            p.hodometro = QString::number(123450 + k);
            rajada += P::quadro('E', 5, quint16(k), C::registroPosicao(p));
        }
        saida.push_back(rajada);
    }
    return saida;
}

// Feeds the bursts into the events connection, one every 10 ms (catching up when the loop was
// late), and measures what the client applied. The connection reads on while bytes are waiting
// and turns the event loop between frames, so the timers below run inside its reading: they take
// every measure themselves, at the moment it is due.
resultado alimentar(centralTeste& central, const std::vector<QByteArray>& bursts, int taxa, const qint64& aplicadas,
                    bool relogioDeParadas)
{
    resultado r;
    r.taxa = taxa;
    r.enviadas = qint64(bursts.size()) * std::max(1, taxa / 100);
    QTcpSocket* s = central.eventos().cliente();
    const qint64 inicio = aplicadas;
    QElapsedTimer relogio;
    relogio.start();
    size_t enviadas = 0;
    qint64 nsFimFeed = -1;

    QEventLoop laco;
    QTimer marca;
    marca.setTimerType(Qt::PreciseTimer);
    qint64 ultimaMarca = 0, maiorParada = 0, ultimaCpu = 0, maiorParadaCpu = 0;
    QObject::connect(&marca, &QTimer::timeout, [&] {
        const qint64 t = relogio.nsecsElapsed();
        const qint64 cpu = nsCpuDaThread();
        if (ultimaMarca > 0 && t - ultimaMarca > maiorParada) {
            maiorParada = t - ultimaMarca;
            r.msParadaEm = t / 1e6;
        }
        if (ultimaMarca > 0 && cpu - ultimaCpu > maiorParadaCpu) {
            maiorParadaCpu = cpu - ultimaCpu;
            r.msParadaCpuEm = t / 1e6;
            r.msParadaCpuParede = (t - ultimaMarca) / 1e6;
        }
        ultimaMarca = t;
        ultimaCpu = cpu;
        if (nsFimFeed < 0 || !marca.isActive())
            return;
        if (aplicadas - inicio >= r.enviadas || t - nsFimFeed > qint64(60) * 1000000000) {
            r.escoou = aplicadas - inicio >= r.enviadas;
            r.msEscoamento = (t - nsFimFeed) / 1e6;
            r.maiorParadaMs = relogioDeParadas ? maiorParada / 1e6 : -1;
            r.maiorParadaCpuMs = relogioDeParadas ? maiorParadaCpu / 1e6 : -1;
            marca.stop();
            laco.quit();
        }
    });
    QTimer envio;
    envio.setTimerType(Qt::PreciseTimer);
    QObject::connect(&envio, &QTimer::timeout, [&] {
        const size_t devidas = std::min(bursts.size(), size_t(relogio.elapsed() / 10 + 1));
        // The central's writing, not the client's.
        aplicacaoBench::medirCentral([&] {
            while (enviadas < devidas)
                s->write(bursts[enviadas++]);
        });
        if (enviadas == bursts.size()) {
            envio.stop();
            nsFimFeed = relogio.nsecsElapsed();
            r.segundos = nsFimFeed / 1e9;
            r.aplicadas = aplicadas - inicio;
            r.atraso = r.enviadas - r.aplicadas;
        }
    });
    marca.start(relogioDeParadas ? 1 : 10);
    envio.start(10);
    laco.exec();
    central.eventos().limparRecebidos();
    return r;
}

void imprimir(const char* quem, const resultado& r)
{
    std::printf("  %-12s %6d/s for %4.1f s: applied %8.0f/s  backlog at stop %7lld  drained in %7.1f ms%s  "
                "longest stall %6.1f ms (at %.0f ms), on CPU %5.1f ms (at %.0f ms)\n",
                quem, r.taxa, r.segundos, r.aplicadas / r.segundos, static_cast<long long>(r.atraso), r.msEscoamento,
                r.escoou ? "" : " (NOT drained)", r.maiorParadaMs, r.msParadaEm, r.maiorParadaCpuMs, r.msParadaCpuEm);
}

} // namespace alimentacaoEventos
