// The whole program at an operator's desk (Release, offscreen): the real main window logged in to
// the sample central (the development server's, tests/support/centraldemonstracao.*) with N
// vehicles (default 10000), shown at 1280x1000, the table sorted by "Data posição" (its header
// clicked), the map shown on the fleet; the central moves a tenth of the fleet each second and the
// bench raises an occurrence every 3 s on the events connection. After a few seconds for the feed
// to settle, the process's CPU time is measured over the feed (default 30 s), and printed per
// second of feed: how much of a core the whole program takes.
//
// Beside it, the same session with no view fed: the table, the map and the vehicle window
// disconnected from the positions and the window hidden, so that what remains is the path from the
// socket to the cache. The sample central runs in this same process and thread; its own CPU (its
// servers, relay and clock, the occurrences handed to it) is timed apart and left out of both
// figures, and printed on its own (tests/support/aplicacaobench.h). Each figure
// comes from a process of its own (the bench runs itself with --so); --comparar runs another
// build's bench_mesa the same way, interleaved with this one's, so that the machine's load of the
// moment weighs on both.
//
//   bench_mesa [N] [seconds] [--so mesa|limite] [--comparar path/to/other/bench_mesa] [--rodadas R]
#include "aplicacaobench.h"
#include "centraldemonstracao.h"
#include "centralteste.h"
#include "cliconf.h"
#include "dadosveiculo_posicao.h"
#include "frmmain.h"
#include "frotateste.h"
#include "recursos.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "sessaoteste.h"
#include "smapa.h"
#include "smapaservidor.h"
#include "tabelamonitor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

constexpr int kSegundosOcorrencia = 3;
constexpr int kSegundosAquecimento = 4;

void esperar(int ms)
{
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

// One feed in this process; prints "resultado <CPU ms per s> <positions per s> <occurrences>".
int rodarFeed(int n, int segundos, bool semVisao)
{
    QList<int> parados;
    std::unique_ptr<centralDemonstracao> demo;
    sessaoTeste::opcoes o;
    o.veiculos = n;
    o.ajustarFrota = [&parados](frotaTeste::frota& f) { parados = centralDemonstracao::prepararFrota(f); };
    o.roteirizarCentral = [&demo](centralTeste& c, frotaTeste::frota& f) {
        demo.reset(new centralDemonstracao(c, f));
        c.principal().roteiro('C', 422, {servidorTeste::ack(protocoloTeste::bloco(
                                            {protocoloTeste::u32(0, 2),
                                             protocoloTeste::latin1(1, centralDemonstracao::fuso())}))});
    };
    sessaoTeste s(o);
    QElapsedTimer relogio;
    relogio.start();
    const bool logado = s.logar();
    frmMain* m = s.janela();
    auto* mapa = s.janela<sMapa>();
    if (!logado || !mapa) {
        std::fprintf(stderr, "login did not complete\n");
        return 1;
    }
    std::fprintf(stderr, "login of %d vehicles: %.0f ms\n", n, relogio.nsecsElapsed() / 1e6);
    if (aplicacaoBench* a = aplicacaoBench::instancia()) {
        a->contarComoCentral(s.central().objetos());
        a->contarComoCentral(demo->objetos());
    }
    m->showNormal();
    m->resize(1280, 1000);
    QApplication::processEvents();
    // The operator's click on the header of "Data posição".
    tabelaMonitor* tabela = m->tabela();
    QHeaderView* cabecalho = tabela->horizontalHeader();
    const int coluna = 4;
    tabela->scrollTo(tabela->model()->index(0, coluna));
    QApplication::processEvents();
    const int x = cabecalho->sectionViewportPosition(coluna) + cabecalho->sectionSize(coluna) / 2;
    QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, cabecalho->height() / 2));
    if (cabecalho->sortIndicatorSection() != coluna) {
        std::fprintf(stderr, "the table is not sorted by column %d\n", coluna);
        return 1;
    }
    mapa->verMapa(-23.55, -46.63, false, 625000);
    {
        QElapsedTimer t;
        t.start();
        while (mapa->servMapa->zoom != 625000 && t.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    cliConf& conf = s.conf();
    const auto sinal = qOverload<dadosVeiculo_posicao&>(&cliConf::insVeiculo_posicao);
    if (semVisao) {
        QObject::disconnect(&conf, sinal, nullptr, nullptr);
        m->hide();
        mapa->hide();
    }
    qint64 aplicadas = 0;
    QObject contador;
    QObject::connect(&conf, sinal, &contador, [&aplicadas](dadosVeiculo_posicao&) { ++aplicadas; });

    // An occurrence every few seconds, on vehicles spread over the fleet.
    const frotaTeste::frota& f = s.frota();
    quint16 ticket = 50000;
    quint64 ocooid = 0x0300000000ULL;
    int ocorrencias = 0;
    QTimer ocorrencia;
    QObject::connect(&ocorrencia, &QTimer::timeout, [&] {
        QTcpSocket* c = s.central().eventos().cliente();
        if (!c || c->state() != QAbstractSocket::ConnectedState)
            return;
        cargaTeste::ocorrencia oc = cargaTeste::ocorrenciaN(ocorrencias);
        oc.ocooid = ocooid++;
        oc.veioid = f.veiculos.at((ocorrencias * 7919) % f.veiculos.size()).veioid;
        aplicacaoBench::medirCentral(
            [&] { s.central().eventos().enviarAgrupado({frotaTeste::eventoOcorrencia(oc, ticket++)}); });
        ++ocorrencias;
    });
    demo->moverFrota(parados);
    ocorrencia.start(kSegundosOcorrencia * 1000);
    esperar(kSegundosAquecimento * 1000);

    const qint64 aplicadas0 = aplicadas;
    const int ocorrencias0 = ocorrencias;
    // The program's CPU, less the sample central's (its servers, relay and clock, and the
    // occurrences the bench hands it), which runs in this same thread.
    const double cpu0 = aplicacaoBench::nsClienteDoProcesso() / 1e6, central0 = aplicacaoBench::nsCentral() / 1e6;
    QElapsedTimer t;
    t.start();
    esperar(segundos * 1000);
    const double cpu = aplicacaoBench::nsClienteDoProcesso() / 1e6 - cpu0,
                 central = aplicacaoBench::nsCentral() / 1e6 - central0;
    const double s_ = t.nsecsElapsed() / 1e9;
    std::printf("resultado %.3f %.1f %d %.3f\n", cpu / s_, (aplicadas - aplicadas0) / s_, ocorrencias - ocorrencias0,
                central / s_);
    std::fflush(stdout);
    ocorrencia.stop();
    return 0;
}

struct figura
{
    bool ok = false;
    double cpuPorSegundo = 0, posicoesPorSegundo = 0, centralPorSegundo = 0;
    int ocorrencias = 0;
};

figura filho(const QString& programa, int n, int segundos, const char* modo)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(programa, {QString::number(n), QString::number(segundos), QStringLiteral("--so"), QLatin1String(modo)});
    figura r;
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return r;
    for (const QByteArray& linha : p.readAllStandardOutput().split('\n'))
        if (linha.startsWith("resultado ")) {
            const QList<QByteArray> c = linha.split(' ');
            if (c.size() >= 4) {
                r.cpuPorSegundo = c.at(1).toDouble();
                r.posicoesPorSegundo = c.at(2).toDouble();
                r.ocorrencias = c.at(3).toInt();
                r.centralPorSegundo = c.size() >= 5 ? c.at(4).toDouble() : 0.0;
                r.ok = true;
            }
        }
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    aplicacaoBench app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QStringList a = app.arguments();
    int n = 10000, segundos = 30, rodadas = 1;
    QString so, outro;
    for (int i = 1, posicional = 0; i < a.size(); ++i) {
        if (a.at(i) == QLatin1String("--so") && i + 1 < a.size())
            so = a.at(++i);
        else if (a.at(i) == QLatin1String("--comparar") && i + 1 < a.size())
            outro = a.at(++i);
        else if (a.at(i) == QLatin1String("--rodadas") && i + 1 < a.size())
            rodadas = std::max(1, a.at(++i).toInt());
        else if (posicional++ == 0)
            n = std::max(100, a.at(i).toInt());
        else
            segundos = std::max(5, a.at(i).toInt());
    }
    if (!so.isEmpty()) {
        iniciarRecursos();
        // The program's log off, as at an operator's desk by default.
        SDebug::instancia().iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        return rodarFeed(n, segundos, so == QLatin1String("limite"));
    }

    std::printf("%d vehicles, a tenth moving each second, an occurrence every %d s, table sorted by Data posicao, "
                "map shown; %d s of feed after %d s, each figure from a process of its own\n",
                n, kSegundosOcorrencia, segundos, kSegundosAquecimento);
    struct programa
    {
        QString caminho, nome;
    };
    QList<programa> programas{{app.applicationFilePath(), QStringLiteral("this build")}};
    if (!outro.isEmpty())
        programas.prepend({outro, QStringLiteral("other build")});
    std::printf("%-12s %5s %22s %22s %10s %10s %12s\n", "build", "round", "desk CPU ms/s (pos/s)",
                "no view ms/s (pos/s)", "desk/none", "desk-none", "central ms/s");
    bool ok = true;
    for (int r = 1; r <= rodadas; ++r)
        for (const programa& p : programas) {
            const figura mesa = filho(p.caminho, n, segundos, "mesa");
            const figura limite = filho(p.caminho, n, segundos, "limite");
            if (!mesa.ok || !limite.ok) {
                std::fprintf(stderr, "%s: a feed failed\n", qPrintable(p.nome));
                ok = false;
                continue;
            }
            std::printf("%-12s %5d %13.1f (%6.0f) %13.1f (%6.0f) %9.2fx %10.1f %12.1f\n", qPrintable(p.nome), r,
                        mesa.cpuPorSegundo, mesa.posicoesPorSegundo, limite.cpuPorSegundo, limite.posicoesPorSegundo,
                        mesa.cpuPorSegundo / std::max(1e-9, limite.cpuPorSegundo),
                        mesa.cpuPorSegundo - limite.cpuPorSegundo, mesa.centralPorSegundo);
        }
    std::printf("(CPU ms per second of feed: 10 ms/s is 1 %% of a core; the central's own work is in neither, "
                "its figure beside)\n");
    return ok ? 0 : 1;
}
