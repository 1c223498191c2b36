// The monitoring table under a live feed: N vehicles (default 10000) log in from the scripted
// central on 127.0.0.1 through the main window (its login dialog answered through the prompt
// seam), the window is shown offscreen at 1280x800, the table sorted by Placa, grid switch on
// (colours, sounds and the filters' re-application live), and position events arrive through the
// real path: the events connection, the dispatcher, the client state and its cache, the table.
// Frames are encoded beforehand and written in bursts every 10 ms.
//
// Three feeds, each in a process of its own (the bench runs itself again per feed: the heap an
// earlier feed leaves would slow a later one), on the same client-state signal:
//  - the table;
//  - the peer: a plain QTableWidget with sorting enabled, the same columns and rows, the row found
//    through a hash, the same texts set with setText on every position, no coalescing;
//  - no view at all: the positions applied to the client state and its cache only, the limit that
//    no view can pass.
// The map and the vehicle window are disconnected from the positions in all three, so that each
// view's figures are its own. Beside them, in a process of its own as well, the floor: the same
// positions decoded from memory and written with one prepared UPDATE each through SQLite's C API
// into the cache's own table, on the same thread; each feed's CPU time per position is printed as
// a multiple of it.
//
// Printed per rate and feed: positions applied per second over the feed, the backlog (sent, not
// yet applied) when the feed stops, the time to drain it, and the longest stall of the event loop
// (the largest gap between two runs of a 1 ms timer), beside it the most CPU time the thread spent
// in one such gap: a gap where the thread slept past its timer or another task held its core is
// long on the clock and short on the CPU, and is none of the views' doing. Rates: 2,000 a second
// for 10 s, then 5,000, 10,000, 20,000 and 40,000 a second for 5 s each. Then the highest rate applied without a
// growing backlog, the time per position at saturation (the 40,000/s step, from its start until
// its backlog is drained) and each view's own cost per position (that time less the no-view
// feed's), and the peak resident set. CPU time per position is the client's alone: the scripted
// central runs in this process and thread, and its CPU is timed apart and left out
// (tests/support/aplicacaobench.h); each step is fed a second time without the 1 ms clock, which
// wakes the loop a thousand times a second as the client alone would not, for the client's own
// CPU per position beside the floor.
//
// The stalls are a few ms at every rate, so the machine's own tasks on the two cores show in them:
// for figures of the views, keep the kernel's movable threads off those cores (as root, e.g.
// `taskset -p -c 2-14 <pid of kdamond>` where memory monitoring runs).
//
//   bench_monitor [N] [--so tabela|par|limite|piso] [--juntos] [--paradas] [--pinturas] [--visiveis]
//     --so        that feed (or the floor) alone, in this process, for profiling
//     --juntos    the three feeds in this process, one rate after the other (each rate fed to the
//                 three in turn, so that the machine's load of the moment weighs on all)
//     --paradas   every event timed: what ran in each feed's longest stall and longest stretch of
//                 work, the monotonic times of both (to match a perf record -k CLOCK_MONOTONIC), and
//                 the paints of the view: how many, how long
//     --pinturas  only the cost of a full repaint of each view, no feed
//     --visiveis  only the rows on screen move, every 10 ms: the feed that paints the most
#include "alimentacaoeventos.h"
#include "aplicacaobench.h"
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
#include <QPaintEvent>
#include <QProcess>
#include <QSettings>
#include <QTableWidget>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#ifdef ORVAN_COM_SQLITE3
#include <QSqlDatabase>
#include <QSqlDriver>
#include <sqlite3.h>
#endif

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

// CPU time of the client so far, in us: the process's, less the scripted central's (its servers,
// its relay and the feed's writes, which run in this same thread).
double usCpu()
{
    return aplicacaoBench::nsClienteDoProcesso() / 1e3;
}

// Time per position from the start of a saturated step until its backlog is drained, in us;
// negative when the step was not saturated (nothing left when the feed stopped) or not drained.
double usPorPosicao(const resultado& r)
{
    if (r.atraso <= 0 || !r.escoou || r.enviadas == 0)
        return -1;
    return (r.segundos + r.msEscoamento / 1000.0) * 1e6 / double(r.enviadas);
}

// The floor of the no-view feed: the same positions decoded from memory and written with one
// prepared UPDATE each through SQLite's C API, into the cache's own table on its own connection,
// on this thread. What the work needs, without a socket, an event loop, a signal or a C++ record.
// Returns the CPU time per position in us, or -1 when the cache gives no SQLite handle.
double usPiso(const std::vector<QByteArray>& bursts)
{
#ifdef ORVAN_COM_SQLITE3
    const QSqlDatabase bd = QSqlDatabase::database(QStringLiteral(":memory:"), false);
    const QVariant handle = bd.isValid() ? bd.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return -1;
    sqlite3* db = *static_cast<sqlite3* const*>(handle.constData());
    // The column of each wire id of a position event.
    static const char* const coluna[50] = {
        "veipveioid", "veipdata", "veipvelocidade", "veipignicao", "veipbloqueio", "veipbateria", "veiplatitude",
        "veiplongitude", "veipestado", "veipmunicipio", "veiprua", "veipbairro", "veippais", "veipnumero",
        "veipsatelite", "veipmemoria", "veipporenome", "sensor1", "sensor2", "sensor3", "sensor4", "atuador1",
        "atuador2", "atuador3", "atuador4", "gps", "veiphodometro", "veiprpm", "veiptemperatura1",
        "veiptemperatura2", "veippontoreferencia_cod", "veippontoreferencia_dist", "veippontoreferencia_graus",
        "sensor5", "sensor6", "sensor7", "sensor8", "sensor9", "sensor10", "sensor11", "sensor12", "atuador5",
        "atuador6", "atuador7", "atuador8", "veiphorimetro", "veiptemperatura3", "veipmotoristalogin",
        "veipBateria2", "veipGps2"};
    // 'd' a double, 't' a Latin-1 text, 's' a signed 16-bit state, otherwise an unsigned number.
    static const char tipo[51] = "utuuuudd"
                                 "tttttuuut"
                                 "ssssssss"
                                 "utttt"
                                 "uuu"
                                 "ssssssssssss"
                                 "utu"
                                 "tt";
    static_assert(sizeof tipo == 51, "one type per wire id");
    QByteArray sql("update veiculo_posicao set ");
    for (int id = 1; id < 50; ++id)
        sql += QByteArray(coluna[id]) + " = ?" + QByteArray::number(id + 1) + (id < 49 ? ", " : "");
    sql += " where veipveioid = ?1";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), sql.size() + 1, &stmt, nullptr) != SQLITE_OK)
        return -1;
    char utf8[50][1024];
    qint64 quantas = 0;
    const double antes = usCpu();
    for (const QByteArray& rajada : bursts) {
        const quint8* b = reinterpret_cast<const quint8*>(rajada.constData());
        const quint8* fim = b + rajada.size();
        while (b + 6 <= fim) {
            b += 5; // the frame's header
            const int n = *b++;
            for (int i = 0; i < n && b + 3 <= fim; ++i) {
                const int id = b[0];
                const int t = b[1] | (b[2] << 8);
                const quint8* v = b + 3;
                b = v + t;
                if (id >= 50)
                    continue;
                quint64 u = 0;
                for (int k = 0; k < t && k < 8; ++k)
                    u |= quint64(v[k]) << (8 * k);
                switch (tipo[id]) {
                case 'd': {
                    double d;
                    std::memcpy(&d, &u, sizeof d);
                    sqlite3_bind_double(stmt, id + 1, d);
                    break;
                }
                case 't': {
                    // Latin-1 to UTF-8.
                    char* o = utf8[id];
                    for (int k = 0; k < t && k < 511; ++k) {
                        if (v[k] < 0x80) {
                            *o++ = char(v[k]);
                        } else {
                            *o++ = char(0xc0 | (v[k] >> 6));
                            *o++ = char(0x80 | (v[k] & 0x3f));
                        }
                    }
                    sqlite3_bind_text(stmt, id + 1, utf8[id], int(o - utf8[id]), SQLITE_STATIC);
                    break;
                }
                case 's': sqlite3_bind_int64(stmt, id + 1, qint16(u)); break;
                default: sqlite3_bind_int64(stmt, id + 1, qint64(u)); break;
                }
            }
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
            ++quantas;
        }
    }
    const double us = (usCpu() - antes) / double(std::max<qint64>(1, quantas));
    sqlite3_finalize(stmt);
    return us;
#else
    Q_UNUSED(bursts)
    return -1;
#endif
}

enum Feed { TABELA, PAR, LIMITE };
const char* const nomes[3] = {"table", "QTableWidget", "no view"};
// 2,000 a second for 10 s, then the steps of 5 s each; the same positions for all feeds.
const std::pair<int, int> kSerie[] = {{2000, 10}, {5000, 5}, {10000, 5}, {20000, 5}, {40000, 5}};
constexpr size_t kPassos = sizeof kSerie / sizeof kSerie[0];

// The figures of the feeds side by side: by rate, the highest rate kept up with, the cost per
// position at saturation and in CPU time, the peak resident set (one, or one per feed when each
// ran in its own process).
void relatar(const bool feeds[3], const std::vector<resultado> res[3], const std::vector<double> cpu[3],
             const std::vector<double> cpuSemRelogio[3],
             const double* pico, int picos, double piso)
{
    std::printf("\nby rate           applied/s               backlog at stop          drained in ms            "
                "longest stall ms       of it on CPU ms\n");
    std::printf("%8s  %7s %7s %7s   %7s %7s %7s   %7s %7s %7s   %6s %6s %6s   %6s %6s %6s\n", "rate", "table", "peer",
                "limit", "table", "peer", "limit", "table", "peer", "limit", "table", "peer", "limit", "table", "peer",
                "limit");
    for (size_t i = 0; i < kPassos; ++i) {
        auto v = [&](int f, auto campo) -> double {
            return feeds[f] && i < res[f].size() ? campo(res[f][i]) : -1.0;
        };
        auto aplic = [](const resultado& r) { return r.aplicadas / r.segundos; };
        auto atraso = [](const resultado& r) { return double(r.atraso); };
        auto escoa = [](const resultado& r) { return r.escoou ? r.msEscoamento : -1.0; };
        auto parada = [](const resultado& r) { return r.maiorParadaMs; };
        auto paradaCpu = [](const resultado& r) { return r.maiorParadaCpuMs; };
        std::printf("%6d/s  %7.0f %7.0f %7.0f   %7.0f %7.0f %7.0f   %7.1f %7.1f %7.1f   %6.1f %6.1f %6.1f   %6.1f %6.1f "
                    "%6.1f\n",
                    kSerie[i].first, v(0, aplic), v(1, aplic), v(2, aplic), v(0, atraso), v(1, atraso), v(2, atraso),
                    v(0, escoa), v(1, escoa), v(2, escoa), v(0, parada), v(1, parada), v(2, parada), v(0, paradaCpu),
                    v(1, paradaCpu), v(2, paradaCpu));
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
    std::printf("time per position at saturation (%d/s for %d s, until drained):\n", kSerie[kPassos - 1].first, kSerie[kPassos - 1].second);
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
    // The same in CPU time of the client (reading, dispatch, cache and view alike; the scripted
    // central's work in this process left out), from the start of each step until its backlog is
    // drained: a busy machine stretches the wall-clock figures above, not these. Twice: in the run
    // above, whose 1 ms clock for the stalls wakes the loop a thousand times a second, and in a run
    // of the same step right after it without that clock (the client's own cost).
    auto tabelaCpu = [&](const char* titulo, const std::vector<double>* c_) {
        std::printf("%s\n", titulo);
        for (size_t i = 0; i < kPassos; ++i) {
            auto c = [&](int f) { return feeds[f] && i < c_[f].size() ? c_[f][i] : -1.0; };
            const double l = c(LIMITE);
            std::printf("  %6d/s  table %6.1f (%5.1f)  peer %6.1f (%5.1f)  no view %6.1f", kSerie[i].first, c(TABELA),
                        l >= 0 && c(TABELA) >= 0 ? c(TABELA) - l : -1.0, c(PAR),
                        l >= 0 && c(PAR) >= 0 ? c(PAR) - l : -1.0, l);
            if (l >= 0 && c(TABELA) >= 0 && c(PAR) > l)
                std::printf("  table / peer %.2f", (c(TABELA) - l) / (c(PAR) - l));
            if (piso > 0)
                std::printf("  x floor: table %5.2f  peer %5.2f  no view %5.2f", c(TABELA) / piso, c(PAR) / piso,
                            l / piso);
            std::printf("\n");
        }
    };
    if (piso > 0)
        std::printf("floor (decoded from memory, one prepared UPDATE each through SQLite's C API): %.2f us CPU per "
                    "position\n",
                    piso);
    tabelaCpu("CPU time per position of the client (us; the scripted central's left out), own cost beside it, "
              "with the bench's 1 ms clock:",
              cpu);
    tabelaCpu("the same without the bench's 1 ms clock (the client's own cost):", cpuSemRelogio);
    if (picos == 1) {
        std::printf("peak resident set: %.0f MB\n", pico[0]);
    } else {
        std::printf("peak resident set, each feed in its own process:");
        for (int f = TABELA; f <= LIMITE; ++f)
            if (feeds[f])
                std::printf("  %s %.0f MB", nomes[f], pico[f]);
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    aplicacaoBench app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint16_t>("uint16_t");
    int n = 10000;
    bool feeds[3] = {true, true, true}; // table, peer, no view
    bool pinturas = false, visiveis = false, separados = true, piso = false;
    QString saida; // a child of --separados: where its figures go
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--so") == 0 && i + 1 < argc) {
            const char* quem = argv[++i];
            feeds[0] = std::strcmp(quem, "tabela") == 0;
            feeds[1] = std::strcmp(quem, "par") == 0;
            feeds[2] = std::strcmp(quem, "limite") == 0;
            piso = std::strcmp(quem, "piso") == 0;
            separados = false;
        } else if (std::strcmp(argv[i], "--juntos") == 0) {
            separados = false;
        } else if (std::strcmp(argv[i], "--paradas") == 0) {
            app.medirEventos = true;
        } else if (std::strcmp(argv[i], "--pinturas") == 0) {
            pinturas = true;
            separados = false;
        } else if (std::strcmp(argv[i], "--visiveis") == 0) {
            visiveis = true;
            separados = false;
        } else if (std::strcmp(argv[i], "--separados") == 0) {
            separados = true;
        } else if (std::strcmp(argv[i], "--saida") == 0 && i + 1 < argc) {
            saida = QString::fromLocal8Bit(argv[++i]);
        } else {
            n = std::max(100, std::atoi(argv[i]));
        }
    }

    if (separados) {
        // Each feed in a process of its own, one after the other: no feed runs beside the memory
        // of another's rows.
        std::vector<resultado> res[3];
        std::vector<double> cpu[3], cpuSemRelogio[3];
        double pico[3] = {0, 0, 0};
        double usPisoLido = -1;
        // The floor last, in a process of its own too.
        const char* const so[4] = {"tabela", "par", "limite", "piso"};
        const char* const nomesFilhos[4] = {nomes[0], nomes[1], nomes[2], "floor"};
        QTemporaryDir pastaSaida;
        for (int f = TABELA; f <= LIMITE + 1; ++f) {
            if (f <= LIMITE && !feeds[f])
                continue;
            std::fflush(stdout);
            const QString arquivo = pastaSaida.filePath(QString::fromLatin1(so[f]));
            QProcess filho;
            filho.setProcessChannelMode(QProcess::ForwardedChannels);
            filho.start(QCoreApplication::applicationFilePath(),
                        {QString::number(n), QStringLiteral("--so"), QString::fromLatin1(so[f]), QStringLiteral("--saida"),
                         arquivo});
            if (!filho.waitForFinished(-1) || filho.exitCode() != 0) {
                std::fprintf(stderr, "the %s feed's process failed\n", nomesFilhos[f]);
                return 1;
            }
            QFile figuras(arquivo);
            if (!figuras.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "the %s feed's figures are missing\n", nomesFilhos[f]);
                return 1;
            }
            const QList<QByteArray> linhas = figuras.readAll().split('\n');
            if (f > LIMITE) {
                for (const QByteArray& linha : linhas)
                    if (linha.startsWith("piso "))
                        usPisoLido = linha.mid(5).toDouble();
                continue;
            }
            for (const QByteArray& linha : linhas) {
                const QList<QByteArray> c = linha.split(' ');
                if (c.size() == 1 && !c.at(0).isEmpty()) {
                    pico[f] = c.at(0).toDouble();
                } else if (c.size() == 14) {
                    resultado r;
                    r.taxa = c.at(0).toInt();
                    r.segundos = c.at(1).toDouble();
                    r.enviadas = c.at(2).toLongLong();
                    r.aplicadas = c.at(3).toLongLong();
                    r.atraso = c.at(4).toLongLong();
                    r.msEscoamento = c.at(5).toDouble();
                    r.maiorParadaMs = c.at(6).toDouble();
                    r.msParadaEm = c.at(7).toDouble();
                    r.maiorParadaCpuMs = c.at(8).toDouble();
                    r.msParadaCpuEm = c.at(9).toDouble();
                    r.msParadaCpuParede = c.at(10).toDouble();
                    r.escoou = c.at(11) == "1";
                    res[f].push_back(r);
                    cpu[f].push_back(c.at(12).toDouble());
                    cpuSemRelogio[f].push_back(c.at(13).toDouble());
                }
            }
            if (res[f].size() != kPassos) {
                std::fprintf(stderr, "the %s feed's figures are incomplete\n", nomes[f]);
                return 1;
            }
        }
        relatar(feeds, res, cpu, cpuSemRelogio, pico, 3, usPisoLido);
        std::printf("aim: at saturation the table's own cost at most half the peer's; its backlog drained no slower; "
                    "its longest stall at 2,000/s and 10,000/s no longer than the peer's and under 50 ms\n");
        return 0;
    }

    QTemporaryDir pasta; // the window's settings store
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path());
    GravadorInterface caixas;
    centralTeste central;
    if (!pasta.isValid() || !central.iniciar()) {
        std::fprintf(stderr, "could not start the test central\n");
        return 1;
    }
    app.contarComoCentral(central.objetos());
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

    if (piso) {
        // The floor over the positions of every step, as the feeds get them.
        int semente = 0;
        std::vector<QByteArray> todas;
        for (const auto& passo : kSerie) {
            const auto b = rajadas(n, passo.first, passo.second, &semente);
            todas.insert(todas.end(), b.begin(), b.end());
        }
        const double us = usPiso(todas);
        std::printf("  %-12s %.2f us CPU per position\n", "floor", us);
        if (!saida.isEmpty()) {
            QFile figuras(saida);
            if (!figuras.open(QIODevice::WriteOnly))
                return 1;
            figuras.write("piso " + QByteArray::number(us, 'g', 10) + '\n');
        }
        return us > 0 ? 0 : 1;
    }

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

    // A full screen of each view painted again and again: its cost apart from any feed.
    if (pinturas) {
        auto repintar = [](QWidget* janela, QWidget* vista, const char* quem) {
            janela->show();
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            QElapsedTimer t;
            t.start();
            const int vezes = 300;
            for (int i = 0; i < vezes; ++i)
                vista->repaint();
            std::printf("full repaint of the %s (%dx%d): %.3f ms\n", quem, vista->width(), vista->height(),
                        t.nsecsElapsed() / 1e6 / vezes);
            janela->hide();
        };
        repintar(&m, tabela->viewport(), "table");
        if (feeds[1])
            repintar(&par, par.viewport(), "peer");
        return 0;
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

    // With --paradas: what ran in a feed's longest stall and in its longest stretch of own work.
    auto relatarParadas = [&app](const resultado& r, qint64 nsInicio) {
        if (!app.medirEventos)
            return;
        app.relatarParada("stall", nsInicio, r.msParadaEm, r.maiorParadaMs);
        app.relatarParada("on CPU", nsInicio, r.msParadaCpuEm, r.msParadaCpuParede);
        app.relatarPinturas();
    };

    if (visiveis) {
        // Only the rows on screen move, each at every burst: what a paint of changed rows costs.
        for (int f = TABELA; f <= LIMITE; ++f) {
            if (!feeds[f])
                continue;
            preparar(Feed(f));
            int semente = 0;
            const auto b = rajadas(40, 4000, 5, &semente);
            app.longos.clear();
            app.pinturas.clear();
            const qint64 nsInicio = app.nsRelogio();
            const resultado r = alimentar(central, b, 4000, aplicadas);
            imprimir(nomes[f], r);
            relatarParadas(r, nsInicio);
        }
        return 0;
    }

    std::vector<resultado> res[3];
    std::vector<double> cpu[3]; // CPU time per position sent, us: what the machine's other load leaves out
    std::vector<double> cpuSemRelogio[3]; // the same, in a run of the step without the 1 ms clock
    int sementes[3] = {0, 0, 0};
    std::printf("feeds: table (modeloMonitor behind a sort/filter proxy, changes flushed at most every 40 ms), "
                "peer (QTableWidget, sorting enabled, setText per cell, no coalescing), no view (client state and "
                "cache only)\n");
    for (const auto& passo : kSerie) {
        for (int f = TABELA; f <= LIMITE; ++f) {
            if (!feeds[f])
                continue;
            preparar(Feed(f));
            const auto b = rajadas(n, passo.first, passo.second, &sementes[f]);
            const double antes = usCpu();
            app.longos.clear();
            app.pinturas.clear();
            const qint64 nsInicio = app.nsRelogio();
            res[f].push_back(alimentar(central, b, passo.first, aplicadas));
            cpu[f].push_back((usCpu() - antes) / double(std::max<qint64>(1, res[f].back().enviadas)));
            imprimir(nomes[f], res[f].back());
            relatarParadas(res[f].back(), nsInicio);
            // The same step again, new positions, without the 1 ms clock: the client's own CPU.
            const auto b2 = rajadas(n, passo.first, passo.second, &sementes[f]);
            const double antes2 = usCpu();
            const resultado r2 = alimentar(central, b2, passo.first, aplicadas, false);
            cpuSemRelogio[f].push_back(r2.escoou ? (usCpu() - antes2) / double(std::max<qint64>(1, r2.enviadas)) : -1.0);
        }
    }
    QObject::disconnect(&conf, sinal, nullptr, nullptr);

    const double rss = picoRssMb();
    if (!saida.isEmpty()) {
        // For the parent of --separados: a line per step, then the peak resident set.
        QFile figuras(saida);
        if (!figuras.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(saida));
            return 1;
        }
        for (int f = TABELA; f <= LIMITE; ++f) {
            for (size_t i = 0; feeds[f] && i < res[f].size(); ++i) {
                const resultado& r = res[f][i];
                figuras.write(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13 %14\n")
                                  .arg(r.taxa)
                                  .arg(r.segundos, 0, 'g', 10)
                                  .arg(r.enviadas)
                                  .arg(r.aplicadas)
                                  .arg(r.atraso)
                                  .arg(r.msEscoamento, 0, 'g', 10)
                                  .arg(r.maiorParadaMs, 0, 'g', 10)
                                  .arg(r.msParadaEm, 0, 'g', 10)
                                  .arg(r.maiorParadaCpuMs, 0, 'g', 10)
                                  .arg(r.msParadaCpuEm, 0, 'g', 10)
                                  .arg(r.msParadaCpuParede, 0, 'g', 10)
                                  .arg(r.escoou ? 1 : 0)
                                  .arg(cpu[f][i], 0, 'g', 10)
                                  .arg(cpuSemRelogio[f][i], 0, 'g', 10)
                                  .toLatin1());
            }
        }
        figuras.write(QByteArray::number(rss, 'g', 10) + '\n');
        return 0;
    }
    relatar(feeds, res, cpu, cpuSemRelogio, &rss, 1, -1);
    std::printf("aim: at saturation the table's own cost at most half the peer's; its backlog drained no slower; "
                "its longest stall at 2,000/s and 10,000/s no longer than the peer's and under 50 ms\n");
    for (const GravadorInterface::Mensagem& msg : caixas.mensagens)
        std::fprintf(stderr, "box: %s: %s\n", qPrintable(msg.titulo), qPrintable(msg.texto.left(200)));
    return 0;
}
