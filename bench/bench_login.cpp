// The whole login against the scripted central on 127.0.0.1, through the main window (offscreen,
// its login dialog answered through the prompt seam), at several sizes: for each N the server
// serves N clients (a large monitoring company has thousands), N vehicles, N last positions and 2N
// pending occurrences (plus a few actuators and report definitions). Printed per size: the time
// from the login frame to loginFinalizado and the summaries rebuilt, in thread CPU and in wall
// time, per stage of the load; the clients' cost per row against the vehicles'.
//
// Next to it, the floor: the same rows, read back from the cache afterwards, inserted with the
// plain SQLite C API into the same schema (the cache's own CREATE statements), prepared once,
// one transaction per table; and the ratio login / floor. Two floors: A binds the texts as UTF-8
// encoded beforehand (the least SQLite itself can do), B binds them from QString as UTF-16 that
// SQLite copies and converts (what any binding from this program's strings costs, the Qt driver's
// way too).
//
// Last, one line per size: login and floors, the ratio of each size's login to the 10,000 one
// (linear growth keeps it near the ratio of the sizes), and the process's peak resident memory
// once that size is done (sizes run in increasing order, so it is that size's peak, the bench's
// own copies of the data included).
//
// The server's replies are encoded before the clock starts. What the scripted servers and the
// relay in front of them do while the clock runs (in this same thread) is part of the wall time
// and is left out of the CPU time (tests/support/aplicacaobench.h): on a desk the central is
// another machine. The relay's wall time and the central's CPU are printed on their own. Times are the best of the rounds; the program fails
// only when a login does not produce the expected rows, never on a time.
//
//   bench_login [N[,N...]] [rounds]      (default 1000,10000,50000 and 3)
#include "aplicacaobench.h"
#include "cargateste.h"
#include "centralteste.h"
#include "cliconf.h"
#include "comandos.h"
#include "dados.h"
#include "gravadorinterface.h"
#include "frmlogin.h"
#include "frmmain.h"
#include "protocoloteste.h"
#include "recursos.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "tabelamonitor.h"
#include "tcpclient.h"

#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>

#include <QDockWidget>
#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <vector>

#include <sys/resource.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QSqlDriver>

#ifdef ORVAN_COM_SQLITE3
#include <sqlite3.h>
#endif

namespace {

// CPU time of the calling thread, in ms, less the scripted central's (its servers and the relay,
// which run in this thread too).
double cpuMs()
{
    return aplicacaoBench::nsClienteDaThread() / 1e6;
}

// Peak resident memory of the process so far, in MB.
double picoRssMb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// What the windows freed goes back to the system before the floors' copy is read (the rounds
// themselves reuse it, as one login after another would): the peak is that of a login or of
// the copy, not of freed pieces the allocator keeps.
void devolverLivre()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

using P = protocoloTeste;
using S = servidorTeste;
namespace C = cargaTeste;

const char* const kTabelas[] = {"cliente", "atuador", "veiculo", "veiculo_posicao", "ocorrencia", "relatorio"};

// The replies of the load, encoded once.
struct respostas
{
    int n = 0;
    QByteArray login, clientes, atuadores, veiculos, posicoes, ocorrencias, relatorios;
};

respostas montar(int n)
{
    respostas r;
    r.n = n;
    r.login = C::blocoLogin(513);
    QList<QByteArray> lista;
    for (int i = 0; i < n; ++i)
        lista << C::registroCliente(quint32(2000 + i), QStringLiteral("Cliente %1").arg(i));
    r.clientes = C::blocoArrays(lista);
    lista.clear();
    for (int i = 0; i < 200; ++i)
        lista << C::registroAtuador(quint16(500 + i), QStringLiteral("Atuador %1").arg(i));
    r.atuadores = C::blocoArrays(lista);
    lista.clear();
    for (int k = 0; k < n; ++k)
        lista << C::registroVeiculo(C::veiculoN(k));
    r.veiculos = C::blocoArrays(lista);
    lista.clear();
    for (int k = 0; k < n; ++k)
        lista << C::registroPosicao(C::posicaoN(k));
    r.posicoes = C::blocoArrays(lista);
    lista.clear();
    for (int k = 0; k < 2 * n; ++k)
        lista << C::registroOcorrencia(C::ocorrenciaN(k));
    r.ocorrencias = C::blocoArrays(lista);
    lista.clear();
    for (int i = 0; i < 40; ++i)
        lista << C::registroRelatorio(quint32(i + 1), QStringLiteral("Relat\u00f3rio %1").arg(i));
    r.relatorios = C::blocoArrays(lista);
    return r;
}

struct etapas
{
    double aceito = 0, clientes = 0, atuadores = 0, veiculos = 0, posicoes = 0, ocorrencias = 0, fim = 0;
    double cpuFim = 0; // thread CPU from the login frame to the end
    double repasseMs = 0;
    double centralCpuMs = 0; // the scripted central's CPU in the same span, left out of cpuFim
    bool ok = false;
};

// The rows of the cache after the login, per table, for the floor: one flat array of values per
// table, texts in two arenas (UTF-8, and UTF-16 as the program holds them), so that the bench's
// own copy stays small next to what it measures.
struct valor
{
    enum Tipo : quint8 { NULO, INTEIRO, REAL, TEXTO };
    union {
        qint64 inteiro;
        double real;
        struct
        {
            qint32 inicio8, inicio16;
        } texto;
    };
    // 16 bytes a value: the type in the length's top bits (no text of the cache nears 1 GB).
    quint32 tam8 : 30;
    quint32 tipo : 2;
    qint32 tam16 = 0;
    valor() : inteiro(0), tam8(0), tipo(NULO) {}
};
static_assert(sizeof(valor) == 16, "a value of the floor's copy is 16 bytes");
struct tabela
{
    QByteArray nome;
    int colunas = 0;
    int linhas = 0;
    std::vector<valor> valores; // linhas x colunas
    QByteArray utf8;
    std::u16string utf16;
};
struct esquema
{
    QList<QByteArray> criar; // CREATE TABLE and CREATE INDEX statements of the cache
    std::vector<tabela> tabelas;
};

#ifdef ORVAN_COM_SQLITE3
bool exigir(int rc, sqlite3* bd, const char* onde)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "%s: %s\n", onde, sqlite3_errmsg(bd));
        return false;
    }
    return true;
}

// A copy of the cache's database, taken while the window still holds it.
sqlite3* copiarBanco(cliConf& conf)
{
    sqlite3* origem = *static_cast<sqlite3* const*>(
        QSqlDatabase::database(conf.bd()->nomeConexao()).driver()->handle().data());
    sqlite3* copia = nullptr;
    if (!origem || sqlite3_open(":memory:", &copia) != SQLITE_OK)
        return nullptr;
    sqlite3_backup* b = sqlite3_backup_init(copia, "main", origem, "main");
    if (!b || sqlite3_backup_step(b, -1) != SQLITE_DONE) {
        sqlite3_backup_finish(b);
        sqlite3_close(copia);
        return nullptr;
    }
    sqlite3_backup_finish(b);
    return copia;
}

// The schema and the rows of the tables of the load, from that copy.
esquema lerCopia(sqlite3* bd)
{
    esquema e;
    for (const char* t : kTabelas) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(bd, "SELECT sql FROM sqlite_master WHERE tbl_name = ? AND sql IS NOT NULL ORDER BY type DESC",
                           -1, &s, nullptr);
        sqlite3_bind_text(s, 1, t, -1, SQLITE_STATIC);
        while (sqlite3_step(s) == SQLITE_ROW)
            e.criar << QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        tabela tb;
        tb.nome = t;
        const QByteArray contar = "SELECT COUNT(*) FROM " + tb.nome;
        sqlite3_prepare_v2(bd, contar.constData(), -1, &s, nullptr);
        const qint64 linhas = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
        sqlite3_finalize(s);
        const QByteArray sql = "SELECT * FROM " + tb.nome;
        sqlite3_prepare_v2(bd, sql.constData(), -1, &s, nullptr);
        tb.colunas = sqlite3_column_count(s);
        tb.valores.reserve(size_t(linhas) * size_t(tb.colunas));
        while (sqlite3_step(s) == SQLITE_ROW) {
            ++tb.linhas;
            for (int i = 0; i < tb.colunas; ++i) {
                valor x;
                switch (sqlite3_column_type(s, i)) {
                case SQLITE_INTEGER:
                    x.tipo = valor::INTEIRO;
                    x.inteiro = sqlite3_column_int64(s, i);
                    break;
                case SQLITE_FLOAT:
                    x.tipo = valor::REAL;
                    x.real = sqlite3_column_double(s, i);
                    break;
                case SQLITE_NULL:
                    x.tipo = valor::NULO;
                    x.inteiro = 0;
                    break;
                default: {
                    x.tipo = valor::TEXTO;
                    const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
                    const int tamanho = sqlite3_column_bytes(s, i);
                    const QString qt = QString::fromUtf8(texto, tamanho);
                    x.texto.inicio8 = tb.utf8.size();
                    x.tam8 = quint32(tamanho);
                    tb.utf8.append(texto, tamanho);
                    x.texto.inicio16 = qint32(tb.utf16.size());
                    x.tam16 = qt.size();
                    tb.utf16.append(reinterpret_cast<const char16_t*>(qt.utf16()), size_t(qt.size()));
                    break;
                }
                }
                tb.valores.push_back(x);
            }
        }
        sqlite3_finalize(s);
        tb.valores.shrink_to_fit();
        tb.utf16.shrink_to_fit();
        e.tabelas.push_back(std::move(tb));
    }
    return e;
}

// Inserts every row of every table, prepared once per table, one transaction per table.
// Returns the time of the inserts alone, per table (wall and thread CPU, in ms); empty on
// failure. Texts are bound as UTF-8 prepared beforehand (utf16 false: the least SQLite can do),
// or as a Qt program holds them, UTF-16 copied by SQLite (utf16 true: what the Qt driver does).
struct tempo
{
    double parede = 0, cpu = 0;
};

std::vector<tempo> medirPiso(const esquema& e, bool utf16)
{
    std::vector<tempo> tempos;
    sqlite3* bd = nullptr;
    if (!exigir(sqlite3_open(":memory:", &bd), bd, "open"))
        return {};
    for (const QByteArray& sql : e.criar)
        if (!exigir(sqlite3_exec(bd, sql.constData(), nullptr, nullptr, nullptr), bd, sql.constData()))
            return {};
    for (const tabela& t : e.tabelas) {
        QByteArray sql = "INSERT INTO " + t.nome + " VALUES (";
        for (int i = 0; i < t.colunas; ++i)
            sql += i ? ", ?" : "?";
        sql += ")";
        sqlite3_stmt* s = nullptr;
        if (!exigir(sqlite3_prepare_v2(bd, sql.constData(), -1, &s, nullptr), bd, sql.constData()))
            return {};
        QElapsedTimer relogio;
        relogio.start();
        const double cpu0 = cpuMs();
        exigir(sqlite3_exec(bd, "BEGIN", nullptr, nullptr, nullptr), bd, "begin");
        for (int linha = 0; linha < t.linhas; ++linha) {
            sqlite3_reset(s);
            const valor* l = t.valores.data() + size_t(linha) * size_t(t.colunas);
            for (int i = 0; i < t.colunas; ++i) {
                const valor& x = l[i];
                switch (valor::Tipo(x.tipo)) {
                case valor::NULO: sqlite3_bind_null(s, i + 1); break;
                case valor::INTEIRO: sqlite3_bind_int64(s, i + 1, x.inteiro); break;
                case valor::REAL: sqlite3_bind_double(s, i + 1, x.real); break;
                case valor::TEXTO:
                    if (utf16)
                        sqlite3_bind_text16(s, i + 1, t.utf16.data() + x.texto.inicio16, x.tam16 * 2,
                                            SQLITE_TRANSIENT);
                    else
                        sqlite3_bind_text(s, i + 1, t.utf8.constData() + x.texto.inicio8, int(x.tam8), SQLITE_STATIC);
                    break;
                }
            }
            if (!exigir(sqlite3_step(s), bd, t.nome.constData()))
                return {};
        }
        exigir(sqlite3_exec(bd, "COMMIT", nullptr, nullptr, nullptr), bd, "commit");
        tempos.push_back({relogio.nsecsElapsed() / 1e6, cpuMs() - cpu0});
        sqlite3_finalize(s);
    }
    sqlite3_close(bd);
    return tempos;
}
#endif

struct rodada
{
    etapas e;
    void* copia = nullptr; // the sqlite3 copy of the cache, last round only
    int linhasCliente = 0, linhasVeiculo = 0, linhasPosicao = 0, linhasOcorrencia = 0;
    int linhasTabela = 0, itensResumo = 0;
    int caixas = 0, popups = 0;
};

int itensDosResumos(frmMain& m)
{
    int itens = 0;
    for (const char* doca : {"dockAlertas", "dockMensagens", "dockMacros"})
        if (auto* d = m.findChild<QDockWidget*>(QLatin1String(doca)))
            if (auto* l = qobject_cast<QListWidget*>(d->widget()))
                itens += l->count();
    return itens;
}

rodada logar(const respostas& r, bool copiar)
{
    rodada saida;
    GravadorInterface caixas;
    centralTeste central;
    if (!central.iniciar()) {
        std::fprintf(stderr, "the test servers could not listen\n");
        std::exit(1);
    }
    if (aplicacaoBench* a = aplicacaoBench::instancia())
        a->contarComoCentral(central.objetos());
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"), QStringLiteral("vendaral"));
    s.clear();
    s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
    s.setValue(QStringLiteral("janConfig/porta"), int(central.porta()));
    s.setValue(QStringLiteral("regiaoIdioma/timeZone"), QByteArrayLiteral("America/Sao_Paulo"));
    // As many occurrences as the load carries.
    s.setValue(QStringLiteral("janConfig/numOcorrencias"), QString::number(2 * r.n));
    s.sync();
    QElapsedTimer relogio;
    double cpu0 = 0, central0 = 0;
    // The clock starts as the dialog closes, right before the login frame goes out.
    caixas.respostasDialogo.enqueue([&relogio, &cpu0, &central0](QDialog* d) {
        auto* l = qobject_cast<frmLogin*>(d);
        l->ledtUsuario->setText(QStringLiteral("operador"));
        l->ledtLogin->setText(QStringLiteral("op1"));
        l->ledtSenha->setText(QStringLiteral("senha"));
        relogio.start();
        cpu0 = cpuMs();
        central0 = aplicacaoBench::nsCentral() / 1e6;
        return int(QDialog::Accepted);
    });

    servidorTeste& p = central.principal();
    p.roteiro('L', 1, {S::ack(r.login)});
    p.roteiro('C', 368, {S::ack(r.clientes)});
    p.roteiro('C', 8, {S::ack(r.atuadores)});
    p.roteiro('C', 5, {S::ack(r.veiculos)});
    p.roteiro('C', 6, {S::ack(r.posicoes)});
    p.roteiro('C', 42, {S::ack(r.ocorrencias)});
    p.roteiro('C', 123, {S::ack(r.relatorios)});
    p.roteiro('C', 345, {S::ack(P::bloco({P::u32(0, 1)}))});
    p.roteiro('C', 338, {S::ack(P::bloco({P::u32(0, 0)}))});
    p.roteiro('C', 422, {S::ack(P::bloco({P::u32(0, 2), P::latin1(1, QStringLiteral("America/Sao_Paulo"))}))});
    p.roteiro('C', 385, {S::ack(C::blocoArrays({}))});
    central.eventos().roteiro('L', 1, {S::ack(r.login)});

    // The replies are read once the constructor is done: the marks below see every stage.
    cliConf conf;
    frmMain m(&conf, qApp);
    m.setSaidaDoLaco([](int) {});
    if (m.falhaInicial()) {
        std::fprintf(stderr, "cache: %s\n", "could not be opened");
        std::exit(1);
    }
    etapas& e = saida.e;
    comandos* cmd = m.dispatcher();
    auto marcar = [&relogio](double& destino) { return [&relogio, &destino] { destino = relogio.nsecsElapsed() / 1e6; }; };
    QObject::connect(cmd, &comandos::loginAceito, marcar(e.aceito));
    QObject::connect(cmd, &comandos::loginClientesOk, marcar(e.clientes));
    QObject::connect(cmd, &comandos::loginAtuadoresOk, marcar(e.atuadores));
    QObject::connect(cmd, &comandos::loginVeiculosOk, marcar(e.veiculos));
    QObject::connect(cmd, &comandos::loginLastVeiculosOk, marcar(e.posicoes));
    QObject::connect(cmd, &comandos::loginOcorrenciasPendentesOk, marcar(e.ocorrencias));
    QEventLoop laco;
    QObject::connect(cmd, &comandos::loginFinalizado, [&](bool erro) {
        e.ok = !erro;
        laco.quit();
    });
    QObject::connect(m.principal(), &tcpClient::conexaoPerdida, &laco, &QEventLoop::quit);
    QTimer prazo;
    prazo.setSingleShot(true);
    QObject::connect(&prazo, &QTimer::timeout, &laco, &QEventLoop::quit);
    prazo.start(600000);

    if (m.getEstadoLogin() == frmMain::EM_LOGIN)
        laco.exec();
    // What the window left for the next turns of the event loop (the summaries, the table's
    // flush) is part of the login.
    QCoreApplication::processEvents();
    m.tabela()->descarregar();
    e.fim = relogio.nsecsElapsed() / 1e6;
    e.cpuFim = cpuMs() - cpu0;
    e.ok = e.ok && m.getEstadoLogin() == frmMain::LOGADO;
    e.repasseMs = central.nsRepasse() / 1e6;
    e.centralCpuMs = aplicacaoBench::nsCentral() / 1e6 - central0;

    QSqlDatabase bd = QSqlDatabase::database(conf.bd()->nomeConexao());
    auto contar = [&bd](const char* t) {
        QSqlQuery q(bd);
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t)) && q.next() ? q.value(0).toInt() : -1;
    };
    saida.linhasCliente = contar("cliente");
    saida.linhasVeiculo = contar("veiculo");
    saida.linhasPosicao = contar("veiculo_posicao");
    saida.linhasOcorrencia = contar("ocorrencia");
    saida.linhasTabela = m.tabela()->model()->rowCount();
    saida.itensResumo = itensDosResumos(m);
    saida.caixas = caixas.mensagens.size();
    for (const GravadorInterface::Mensagem& msg : caixas.mensagens)
        std::fprintf(stderr, "box: %s: %s\n", qPrintable(msg.titulo), qPrintable(msg.texto.left(200)));
    saida.popups = m.popupsPendentes().size();
#ifdef ORVAN_COM_SQLITE3
    if (copiar)
        saida.copia = copiarBanco(conf);
#else
    Q_UNUSED(copiar);
#endif
    return saida;
}

void imprimirEtapa(const char* nome, double ms, int linhas)
{
    if (linhas > 0)
        std::printf("  %-12s %9.1f ms  %8d rows  %10.0f rows/s\n", nome, ms, linhas, linhas / (ms / 1000.0));
    else
        std::printf("  %-12s %9.1f ms\n", nome, ms);
}

struct tamanho
{
    int n = 0;
    double cpu = 0, parede = 0;       // login, best of the rounds
    double pisoA = 0, pisoB = 0;      // thread CPU
    double pisoAParede = 0, pisoBParede = 0;
    double picoMb = 0;
};

// Logs in 'rodadas' times with n vehicles and measures the floors; false on a wrong result.
bool medirTamanho(int n, int rodadas, tamanho& t)
{
    t.n = n;
    std::printf("\n== login with %d clients, %d vehicles, %d positions, %d occurrences (200 actuators, 40 reports)\n",
                n, n, n, 2 * n);
    QElapsedTimer relogio;
    relogio.start();
    const respostas r = montar(n);
    std::printf("server replies encoded beforehand in %.1f ms (%.1f MB)\n", relogio.nsecsElapsed() / 1e6,
                (r.clientes.size() + r.atuadores.size() + r.veiculos.size() + r.posicoes.size() + r.ocorrencias.size()
                 + r.relatorios.size())
                    / 1e6);

    rodada melhor;
    void* banco = nullptr;
    for (int i = 0; i < rodadas; ++i) {
        const bool ultima = i == rodadas - 1;
        rodada x = logar(r, ultima);
        if (!x.e.ok || x.linhasCliente != n || x.linhasVeiculo != n || x.linhasPosicao != n
            || x.linhasOcorrencia != 2 * n || x.linhasTabela != n || x.itensResumo != 2 * n) {
            std::fprintf(stderr, "round %d: login did not complete as expected (clients %d, vehicles %d, "
                                 "positions %d, occurrences %d, table rows %d, summary items %d)\n",
                         i + 1, x.linhasCliente, x.linhasVeiculo, x.linhasPosicao, x.linhasOcorrencia, x.linhasTabela,
                         x.itensResumo);
            return false;
        }
        std::printf("round %d: login %.1f ms CPU, %.1f ms wall (relay %.1f ms wall; the central's own CPU, left "
                    "out: %.1f ms)\n",
                    i + 1, x.e.cpuFim, x.e.fim, x.e.repasseMs, x.e.centralCpuMs);
        t.parede = i == 0 ? x.e.fim : std::min(t.parede, x.e.fim);
        if (ultima)
            banco = x.copia;
        if (i == 0 || x.e.cpuFim < melhor.e.cpuFim)
            melhor = std::move(x);
    }
    t.cpu = melhor.e.cpuFim;

    const etapas& e = melhor.e;
    std::printf("round of least CPU, wall time per stage:\n");
    imprimirEtapa("clients", e.clientes - e.aceito, n);
    imprimirEtapa("actuators", e.atuadores - e.clientes, 200);
    imprimirEtapa("vehicles", e.veiculos - e.atuadores, n);
    imprimirEtapa("positions", e.posicoes - e.veiculos, n);
    imprimirEtapa("occurrences", e.ocorrencias - e.posicoes, 2 * n);
    imprimirEtapa("rest", e.aceito + (e.fim - e.ocorrencias), 0);
    imprimirEtapa("total", e.fim, 0);
    std::printf("  (relay between client and scripted servers: %.1f ms of it; boxes %d, pop-ups %d)\n", e.repasseMs,
                melhor.caixas, melhor.popups);
    // A client row is a quarter of a vehicle's size: per row it must cost no more than 3 vehicle rows.
    std::printf("clients per row / vehicles per row: %.2fx (aim: within 3x)\n",
                (e.clientes - e.aceito) / std::max(1e-9, e.veiculos - e.atuadores));

#ifdef ORVAN_COM_SQLITE3
    if (!banco) {
        std::fprintf(stderr, "the cache could not be copied\n");
        return false;
    }
    devolverLivre();
    const esquema copia = lerCopia(static_cast<sqlite3*>(banco));
    sqlite3_close(static_cast<sqlite3*>(banco));
    // Each floor is run a few times; the best counts.
    for (bool utf16 : {false, true}) {
        std::vector<tempo> piso;
        auto total = [](const std::vector<tempo>& v, double tempo::*campo) {
            double soma = 0;
            for (const tempo& x : v)
                soma += x.*campo;
            return soma;
        };
        for (int i = 0; i < 3; ++i) {
            const std::vector<tempo> x = medirPiso(copia, utf16);
            if (x.empty())
                return false;
            if (piso.empty() || total(x, &tempo::cpu) < total(piso, &tempo::cpu))
                piso = x;
        }
        std::printf("floor%s: plain SQLite C API, the same rows into the same schema, texts bound %s:\n",
                    utf16 ? " B" : " A", utf16 ? "from QString (UTF-16, copied)" : "as UTF-8 prepared beforehand");
        for (size_t i = 0; i < piso.size(); ++i)
            std::printf("  %-16s %8.1f ms CPU %8.1f ms wall  %8d rows\n", copia.tabelas[i].nome.constData(),
                        piso[i].cpu, piso[i].parede, copia.tabelas[i].linhas);
        const double cpu = total(piso, &tempo::cpu), parede = total(piso, &tempo::parede);
        std::printf("  %-16s %8.1f ms CPU %8.1f ms wall\n", "total", cpu, parede);
        std::printf("ratio login / floor%s: %.2fx CPU, %.2fx wall\n", utf16 ? " B" : " A", t.cpu / cpu,
                    t.parede / parede);
        (utf16 ? t.pisoB : t.pisoA) = cpu;
        (utf16 ? t.pisoBParede : t.pisoAParede) = parede;
    }
#else
    std::printf("sqlite3.h not available: floor skipped\n");
#endif
    t.picoMb = picoRssMb();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    aplicacaoBench app(argc, argv);
    iniciarRecursos(); // the icons, as the program has them
    // The offscreen platform says this for every window shown; nothing else is dropped.
    static const QtMessageHandler anterior = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
        if (!texto.contains(QLatin1String("propagateSizeHints")))
            anterior(tipo, contexto, texto);
    });
    QTemporaryDir pasta; // the settings store of the runs
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path());
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint16_t>("uint16_t");
    std::vector<int> tamanhos;
    for (const QString& x : QString::fromLocal8Bit(argc > 1 ? argv[1] : "1000,10000,50000").split(QLatin1Char(',')))
        if (x.toInt() > 0)
            tamanhos.push_back(x.toInt());
    if (tamanhos.empty())
        tamanhos.push_back(10000);
    std::sort(tamanhos.begin(), tamanhos.end());
    const int rodadas = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

    std::vector<tamanho> medidas;
    for (int n : tamanhos) {
        tamanho t;
        if (!medirTamanho(n, rodadas, t))
            return 1;
        medidas.push_back(t);
    }

    // The 10,000 login is the reference; the nearest size stands in when it was not run.
    const tamanho* ref = &medidas.front();
    for (const tamanho& t : medidas)
        if (std::abs(t.n - 10000) < std::abs(ref->n - 10000))
            ref = &t;
    std::printf("\n== summary (best of %d; times in ms; floors in thread CPU)\n", rodadas);
    std::printf("%9s %10s %10s %9s %9s %8s %8s %12s %12s %10s %9s\n", "vehicles", "login CPU", "login wall", "floor A",
                "floor B", "/ A", "/ B", "CPU / ref", "wall / ref", "peak MB", "MB/1000");
    for (const tamanho& t : medidas)
        std::printf("%9d %10.1f %10.1f %9.1f %9.1f %7.2fx %7.2fx %11.2fx %11.2fx %10.0f %9.1f\n", t.n, t.cpu, t.parede,
                    t.pisoA, t.pisoB, t.pisoA > 0 ? t.cpu / t.pisoA : 0.0, t.pisoB > 0 ? t.cpu / t.pisoB : 0.0,
                    t.cpu / ref->cpu, t.parede / ref->parede, t.picoMb, t.picoMb / (t.n / 1000.0));
    std::printf("reference: %d vehicles. Aims: %d login within 2.5x floor A in thread CPU; 50,000 within 5x the "
                "10,000 login; peak memory of the 50,000 run within 8 MB per 1,000 vehicles.\n",
                ref->n, ref->n);
    return 0;
}
