// The monitoring table under a live feed: N vehicles (default 10000) log in from the scripted
// central on 127.0.0.1 through the main window (its login dialog answered through the prompt
// seam), the window is shown offscreen at 1280x800, the table sorted by Placa, grid switch on
// (colours, sounds and the filters' re-application live), and position events arrive through the
// real path: the events connection, the dispatcher, the client state and its cache, the table.
// Frames are encoded beforehand and written in bursts every 10 ms.
//
// Three feeds in the same run, on the same client-state signal, one rate after the other (each
// rate is fed to the three in turn, so that the machine's load of the moment weighs on all):
//  - the table;
//  - the peer: a plain QTableWidget with sorting enabled, the same columns and rows, the row found
//    through a hash, the same texts set with setText on every position, no coalescing;
//  - no view at all: the positions applied to the client state and its cache only, the limit that
//    no view can pass.
// The map and the vehicle window are disconnected from the positions in all three, so that each
// view's figures are its own.
//
// Printed per rate and feed: positions applied per second over the feed, the backlog (sent, not
// yet applied) when the feed stops, the time to drain it, and the longest stall of the event loop
// (the largest gap between two runs of a 1 ms timer). Rates: 2,000 a second for 10 s, then 5,000,
// 10,000, 20,000 and 40,000 a second for 5 s each. Then the highest rate applied without a
// growing backlog, the time per position at saturation (the 40,000/s step, from its start until
// its backlog is drained) and each view's own cost per position (that time less the no-view
// feed's), and the peak resident set.
//
//   bench_monitor [N] [--so tabela|par|limite]   (--so: that feed alone, for profiling)
#include "alimentacaoeventos.h"
#include "cargateste.h"
#include "centralteste.h"
#include "cliconf.h"
#include "comandos.h"
#include "frmlogin.h"
#include "frmmain.h"
#include "funcoes.h"
#include "gravadorinterface.h"
#include "modelomonitor.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "tabelamonitor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QSettings>
#include <QTableWidget>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using P = protocoloTeste;
using S = servidorTeste;
namespace C = cargaTeste;
using namespace alimentacaoEventos;

// The positions' texts as the table writes them, for the peer.
QStringList textosPosicao(cliConf& conf, const dadosVeiculo_posicao& p)
{
    const bool livre = p.getSatelite() == 2;
    const QString t = QStringLiteral("- -");
    const QString sim = QStringLiteral("Sim"), nao = QStringLiteral("N\u00e3o");
    auto sn = [&](bool v) { return livre ? t : (v ? sim : nao); };
    const double km = p.getHodometro().toDouble();
    const quint32 min = quint32(p.getHorimetro());
    return {conf.horaServidorParaUsuario(p.getData(), QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            livre ? t : QString::number(p.getVelocidade()) + QStringLiteral(" km/h"), sn(p.getIgnicao()),
            sn(p.getBloqueio()), p.getBateria2() + QStringLiteral(" V"), latitudeGMS(p.getLatitude()),
            longitudeGMS(p.getLongitude()), p.getPais(), p.getEstado(), p.getMunicipio(), p.getRua(), p.getBairro(),
            QString::number(p.getNumero()), p.getSatelite() ? sim : nao, sn(p.getMemoria()), QString(), QString(),
            QString(), p.getPorenome(), p.getGps2() == QLatin1String("0") ? nao : sim, QString(),
            QString::number(km, 'f', 1) + QStringLiteral(" km"),
            QString::number(min / 60) + QStringLiteral(" h ") + QString::number(min % 60) + QStringLiteral(" m"),
            p.getRpm(), p.getTemperatura1(), p.getTemperatura2(), p.getTemperatura3(), QString()};
}

// Peak resident set of the process so far, in MB.
double picoRssMb()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss / 1024.0;
}

// Resident set now, in MB.
double rssAtualMb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> campos = f.readAll().split(' ');
    return campos.size() > 1 ? campos.at(1).toDouble() * 4096 / (1024.0 * 1024.0) : 0;
}

// CPU time of the process so far, in us.
double usCpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// Time per position from the start of a saturated step until its backlog is drained, in us;
// negative when the step was not saturated (nothing left when the feed stopped) or not drained.
double usPorPosicao(const resultado& r)
{
    if (r.atraso <= 0 || !r.escoou || r.enviadas == 0)
        return -1;
    return (r.segundos + r.msEscoamento / 1000.0) * 1e6 / double(r.enviadas);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint16_t>("uint16_t");
    int n = 10000;
    bool feeds[3] = {true, true, true}; // table, peer, no view
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--so") == 0 && i + 1 < argc) {
            const char* quem = argv[++i];
            feeds[0] = std::strcmp(quem, "tabela") == 0;
            feeds[1] = std::strcmp(quem, "par") == 0;
            feeds[2] = std::strcmp(quem, "limite") == 0;
        } else {
            n = std::max(100, std::atoi(argv[i]));
        }
    }

    QTemporaryDir pasta; // the window's settings store
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path());
    GravadorInterface caixas;
    centralTeste central;
    if (!pasta.isValid() || !central.iniciar()) {
        std::fprintf(stderr, "could not start the test central\n");
        return 1;
    }
    {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"), QStringLiteral("vendaral"));
        s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("janConfig/porta"), int(central.porta()));
        s.setValue(QStringLiteral("regiaoIdioma/timeZone"), QByteArrayLiteral("America/Sao_Paulo"));
        s.sync();
    }
    QElapsedTimer relogio;
    caixas.respostasDialogo.enqueue([&relogio](QDialog* d) {
        auto* l = qobject_cast<frmLogin*>(d);
        l->ledtUsuario->setText(QStringLiteral("operador"));
        l->ledtLogin->setText(QStringLiteral("op1"));
        l->ledtSenha->setText(QStringLiteral("senha"));
        relogio.start();
        return int(QDialog::Accepted);
    });

    QList<QByteArray> veiculos, posicoes;
    for (int k = 0; k < n; ++k) {
        veiculos << C::registroVeiculo(C::veiculoN(k));
        posicoes << C::registroPosicao(C::posicaoN(k));
    }
    QList<QByteArray> clientes;
    for (int i = 0; i < 7; ++i)
        clientes << C::registroCliente(quint32(2000 + i), QStringLiteral("Cliente %1").arg(i));
    servidorTeste& p = central.principal();
    p.roteiro('L', 1, {S::ack(C::blocoLogin(513))});
    p.roteiro('C', 368, {S::ack(C::blocoArrays(clientes))});
    p.roteiro('C', 8, {S::ack(C::blocoArrays({C::registroAtuador(516, QStringLiteral("Hor\u00e1rio"))}))});
    p.roteiro('C', 5, {S::ack(C::blocoArrays(veiculos))});
    p.roteiro('C', 6, {S::ack(C::blocoArrays(posicoes))});
    p.roteiro('C', 42, {S::ack(C::blocoArrays({}))});
    p.roteiro('C', 123, {S::ack(C::blocoArrays({}))});
    p.roteiro('C', 345, {S::ack(P::bloco({P::u32(0, 1)}))});
    p.roteiro('C', 338, {S::ack(P::bloco({P::u32(0, 0)}))});
    p.roteiro('C', 422, {S::ack(P::bloco({P::u32(0, 2), P::latin1(1, QStringLiteral("America/Sao_Paulo"))}))});
    p.roteiro('C', 385, {S::ack(C::blocoArrays({}))});
    central.eventos().roteiro('L', 1, {S::ack(C::blocoLogin(513))});

    // The window's login dialog starts the login; the replies come once the constructor is done.
    cliConf conf;
    frmMain m(&conf, qApp);
    m.setSaidaDoLaco([](int) {});
    if (m.falhaInicial()) {
        std::fprintf(stderr, "could not open the cache\n");
        return 1;
    }
    m.showNormal();
    m.resize(1280, 800);
    tabelaMonitor* tabela = m.tabela();
    QEventLoop laco;
    QObject::connect(m.dispatcher(), &comandos::loginFinalizado, &laco, &QEventLoop::quit);
    QTimer::singleShot(300000, &laco, &QEventLoop::quit);
    if (m.getEstadoLogin() == frmMain::EM_LOGIN)
        laco.exec();
    tabela->descarregar();
    QApplication::processEvents();
    if (m.getEstadoLogin() != frmMain::LOGADO || tabela->model()->rowCount() != n) {
        std::fprintf(stderr, "login did not complete (state %d, rows %d)\n", m.getEstadoLogin(),
                     tabela->model()->rowCount());
        return 1;
    }
    std::printf("login of %d vehicles with the table shown: %.1f ms; resident %.0f MB\n", n,
                relogio.nsecsElapsed() / 1e6, rssAtualMb());

    // The peer: the same rows in a QTableWidget, sorted by Placa, fed by the same signal.
    QTableWidget par;
    QHash<uint32_t, QTableWidgetItem*> placas;
    if (feeds[1]) {
        par.setColumnCount(38);
        par.setRowCount(n);
        QStringList titulos;
        for (int c = 0; c < 38; ++c)
            titulos << tabela->model()->headerData(c, Qt::Horizontal).toString();
        par.setHorizontalHeaderLabels(titulos);
        const modeloMonitor& mod = tabela->modelo();
        for (int i = 0; i < mod.quantidade(); ++i) {
            const registroMonitor& r = mod.registroNaLinha(i);
            for (int c = 0; c < 38; ++c) {
                auto* item = new QTableWidgetItem(r.texto(c));
                if (c == 1) {
                    item->setData(Qt::UserRole, r.veioid);
                    placas.insert(r.veioid, item);
                }
                par.setItem(i, c, item);
            }
        }
        par.setSortingEnabled(true);
        par.sortByColumn(1, Qt::AscendingOrder);
        par.resize(1280, 800);
        std::printf("the peer's rows made: resident %.0f MB\n", rssAtualMb());
    }

    // Every receiver of the positions (the table, the map, the vehicle window) is disconnected;
    // each feed connects its own view, then the counter.
    const auto sinal = qOverload<dadosVeiculo_posicao&>(&cliConf::insVeiculo_posicao);
    QObject::disconnect(&conf, sinal, nullptr, nullptr);
    qint64 aplicadas = 0;
    QObject contador;
    auto contar = [&] {
        QObject::connect(&conf, sinal, &contador, [&aplicadas](dadosVeiculo_posicao&) { ++aplicadas; });
    };
    enum Feed { TABELA, PAR, LIMITE };
    const char* const nomes[3] = {"table", "QTableWidget", "no view"};
    auto preparar = [&](Feed f) {
        QObject::disconnect(&conf, sinal, nullptr, nullptr);
        if (f == TABELA) {
            par.hide();
            m.showNormal();
            QObject::connect(&conf, sinal, tabela, &tabelaMonitor::insVeiculo_posicao);
            contar();
        } else if (f == PAR) {
            m.hide();
            par.show();
            // The peer counts what it applied itself.
            QObject::connect(&conf, sinal, &par, [&](dadosVeiculo_posicao& pos) {
                QTableWidgetItem* placa = placas.value(pos.getVeioid());
                if (!placa)
                    return;
                const QStringList textos = textosPosicao(conf, pos);
                for (int c = 4; c < 32; ++c) {
                    if (!textos.at(c - 4).isNull())
                        par.item(placa->row(), c)->setText(textos.at(c - 4));
                }
                ++aplicadas;
            });
        } else {
            m.hide();
            par.hide();
            contar();
        }
        // The windows shown and laid out before the feed starts.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };

    // 2,000 a second for 10 s, then the steps of 5 s each; the same positions for all feeds.
    const std::pair<int, int> serie[] = {{2000, 10}, {5000, 5}, {10000, 5}, {20000, 5}, {40000, 5}};
    std::vector<resultado> res[3];
    std::vector<double> cpu[3]; // CPU time per position sent, us: what the machine's other load leaves out
    int sementes[3] = {0, 0, 0};
    std::printf("feeds: table (modeloMonitor behind a sort/filter proxy, changes flushed at most every 40 ms), "
                "peer (QTableWidget, sorting enabled, setText per cell, no coalescing), no view (client state and "
                "cache only)\n");
    for (const auto& passo : serie) {
        for (int f = TABELA; f <= LIMITE; ++f) {
            if (!feeds[f])
                continue;
            preparar(Feed(f));
            const auto b = rajadas(n, passo.first, passo.second, &sementes[f]);
            const double antes = usCpu();
            res[f].push_back(alimentar(central, b, passo.first, aplicadas));
            cpu[f].push_back((usCpu() - antes) / double(std::max<qint64>(1, res[f].back().enviadas)));
            imprimir(nomes[f], res[f].back());
        }
    }
    QObject::disconnect(&conf, sinal, nullptr, nullptr);

    std::printf("\nby rate           applied/s               backlog at stop          drained in ms            "
                "longest stall ms\n");
    std::printf("%8s  %7s %7s %7s   %7s %7s %7s   %7s %7s %7s   %6s %6s %6s\n", "rate", "table", "peer", "limit",
                "table", "peer", "limit", "table", "peer", "limit", "table", "peer", "limit");
    for (size_t i = 0; i < sizeof serie / sizeof serie[0]; ++i) {
        auto v = [&](int f, auto campo) -> double {
            return feeds[f] && i < res[f].size() ? campo(res[f][i]) : -1.0;
        };
        auto aplic = [](const resultado& r) { return r.aplicadas / r.segundos; };
        auto atraso = [](const resultado& r) { return double(r.atraso); };
        auto escoa = [](const resultado& r) { return r.escoou ? r.msEscoamento : -1.0; };
        auto parada = [](const resultado& r) { return r.maiorParadaMs; };
        std::printf("%6d/s  %7.0f %7.0f %7.0f   %7.0f %7.0f %7.0f   %7.1f %7.1f %7.1f   %6.1f %6.1f %6.1f\n",
                    serie[i].first, v(0, aplic), v(1, aplic), v(2, aplic), v(0, atraso), v(1, atraso), v(2, atraso),
                    v(0, escoa), v(1, escoa), v(2, escoa), v(0, parada), v(1, parada), v(2, parada));
    }

    // Highest rate without a growing backlog: what is left when the feed stops is at most 100 ms
    // of the feed.
    auto melhor = [](const std::vector<resultado>& rs) {
        const resultado* m = nullptr;
        for (const resultado& r : rs)
            if (r.escoou && r.atraso <= r.taxa / 10 && (!m || r.taxa > m->taxa))
                m = &r;
        return m;
    };
    std::printf("highest rate applied with no growing backlog:\n");
    for (int f = TABELA; f <= LIMITE; ++f) {
        if (!feeds[f])
            continue;
        const resultado* r = melhor(res[f]);
        if (r)
            std::printf("  %-12s %6d/s (longest stall %.1f ms)\n", nomes[f], r->taxa, r->maiorParadaMs);
        else
            std::printf("  %-12s none of the rates\n", nomes[f]);
    }

    // Cost per position at saturation: the last step, from its start until its backlog is gone.
    double us[3] = {-1, -1, -1};
    for (int f = TABELA; f <= LIMITE; ++f)
        if (feeds[f] && !res[f].empty())
            us[f] = usPorPosicao(res[f].back());
    std::printf("time per position at saturation (%d/s for %d s, until drained):\n", serie[4].first, serie[4].second);
    for (int f = TABELA; f <= LIMITE; ++f) {
        if (!feeds[f])
            continue;
        if (us[f] < 0) {
            std::printf("  %-12s not saturated\n", nomes[f]);
            continue;
        }
        if (f != LIMITE && us[LIMITE] >= 0)
            std::printf("  %-12s %6.1f us, its own cost %6.1f us\n", nomes[f], us[f], us[f] - us[LIMITE]);
        else
            std::printf("  %-12s %6.1f us\n", nomes[f], us[f]);
    }
    if (us[TABELA] >= 0 && us[PAR] >= 0 && us[LIMITE] >= 0 && us[PAR] > us[LIMITE])
        std::printf("  own cost, table / peer: %.2f\n", (us[TABELA] - us[LIMITE]) / (us[PAR] - us[LIMITE]));
    // The same in CPU time of the process (feed, relay, reading, cache and view alike), from the
    // start of each step until its backlog is drained: a busy machine stretches the wall-clock
    // figures above, not these.
    std::printf("CPU time per position (us), own cost beside it:\n");
    for (size_t i = 0; i < sizeof serie / sizeof serie[0]; ++i) {
        auto c = [&](int f) { return feeds[f] && i < cpu[f].size() ? cpu[f][i] : -1.0; };
        const double l = c(LIMITE);
        std::printf("  %6d/s  table %6.1f (%5.1f)  peer %6.1f (%5.1f)  no view %6.1f", serie[i].first, c(TABELA),
                    l >= 0 && c(TABELA) >= 0 ? c(TABELA) - l : -1.0, c(PAR), l >= 0 && c(PAR) >= 0 ? c(PAR) - l : -1.0,
                    l);
        if (l >= 0 && c(TABELA) >= 0 && c(PAR) > l)
            std::printf("  table / peer %.2f", (c(TABELA) - l) / (c(PAR) - l));
        std::printf("\n");
    }
    std::printf("peak resident set: %.0f MB\n", picoRssMb());
    std::printf("aim: at saturation the table's own cost at most half the peer's; its backlog drained no slower; "
                "its longest stall at 2,000/s and 10,000/s no longer than the peer's and under 50 ms\n");
    for (const GravadorInterface::Mensagem& msg : caixas.mensagens)
        std::fprintf(stderr, "box: %s: %s\n", qPrintable(msg.titulo), qPrintable(msg.texto.left(200)));
    return 0;
}
