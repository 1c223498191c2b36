// Vehicles and positions through the cache, next to a plain SQLite loop over the same schema.
//
// Inserts N vehicles and N positions inside one transaction, then reads every vehicle back with
// getVeiculos and every position with getVeiculo_posicao, and prints rows per second for each side
// and the ratio of the times (cache / plain loop).
//
//   bench_cache_veiculos [N]      (default 10000)
#include "apoiobench.h"
#include "dados.h"
#include "dadosveiculo.h"
#include "dadosveiculo_posicao.h"
#include "sdebug.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#ifdef ORVAN_COM_SQLITE3
#include <sqlite3.h>
#endif

namespace {

// Vehicle i takes i as its id, and posicao(i) uses the same id, which is what pairs the two rows
// when they are read back. The client id cycles through 0 to 49. Only these two fields are given,
// so the serial, model and class keep the defaults of campos.
dadosVeiculo veiculo(int i)
{
    return apoioBench::veiculo(i, {quint32(i), quint32(i % 50)});
}

dadosVeiculo_posicao posicao(int i)
{
    return dadosVeiculo_posicao(quint32(i), QStringLiteral("2024-03-05 14:07:09"), quint8(i % 120), 1, 0, 1,
                                -23.5505199 + i * 1e-5, -46.6333094 - i * 1e-5, QStringLiteral("BR"),
                                QStringLiteral("SP"), QStringLiteral("S\u00e3o Paulo"), QStringLiteral("Rua A"),
                                QStringLiteral("Centro"), quint16(i % 1000), 0, 0, QStringLiteral("Base"), 1, 0, 1,
                                0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 1, QString::number(1234567 + i),
                                i, QStringLiteral("1800"), QStringLiteral("21"), QStringLiteral("-125"),
                                QStringLiteral("23"), 9, 150, 90, 0, QStringLiteral("g2"), QStringLiteral("b2"));
}

// The result of one side, filled alike by medirCache and medirSqlite so that imprimir and the
// ratios in main can treat them the same.
struct Medida
{
    // Covers the n vehicle and n position inserts together, with the start and the commit of their
    // transaction.
    double insercaoMs = 0;
    double leituraMs = 0;
    // Vehicles read plus positions matched to them: 2n when everything comes back, so a lower
    // figure means that rows were lost and the read time is not comparable.
    qint64 lidos = 0;
};

// The rate uses 2n because each of the n steps handles one vehicle and one position. With n =
// 10000 and 100 ms, that is 20000 rows in 0.1 s, or 200000 rows/s.
void imprimir(const char* nome, const Medida& m, int n)
{
    std::printf("%-12s insert %9.1f ms (%10.0f rows/s)   read %9.1f ms (%10.0f rows/s)   rows read %lld\n", nome,
                m.insercaoMs, 2.0 * n / (m.insercaoMs / 1000.0), m.leituraMs, 2.0 * n / (m.leituraMs / 1000.0),
                static_cast<long long>(m.lidos));
}

// Times the dados cache: all inserts in one transaction, then the full vehicle list and one
// position lookup per vehicle. medirSqlite repeats the same steps, so a change to the work done
// here needs its counterpart there.
Medida medirCache(int n)
{
    Medida m;
    // Held by pointer so that the cache can be destroyed before its database connection is removed
    // at the end of this function.
    auto cache = std::make_unique<dados>(nullptr);
    const QString erro = cache->ultimoErro();
    if (!erro.isEmpty()) {
        std::fprintf(stderr, "cache: %s\n", qPrintable(erro));
        std::exit(1);
    }
    // Rows built beforehand: only the cache's own work is timed.
    QList<dadosVeiculo> veiculos;
    QList<dadosVeiculo_posicao> posicoes;
    for (int i = 1; i <= n; ++i) {
        veiculos.append(veiculo(i));
        posicoes.append(posicao(i));
    }

    QElapsedTimer t;
    t.start();
    // One transaction around all the inserts, matching the begin and commit of the plain loop; the
    // commit is inside the timed span on both sides.
    cache->iniciarTransacao();
    for (int i = 0; i < n; ++i) {
        cache->insVeiculo(veiculos.at(i), false);
        cache->insVeiculo_posicao(posicoes.at(i));
    }
    cache->finalizarTransacao();
    m.insercaoMs = t.nsecsElapsed() / 1e6;

    t.restart();
    const QList<dadosVeiculo> lidos = cache->getVeiculos();
    m.lidos = lidos.size();
    for (const dadosVeiculo& v : lidos) {
        // The id is compared because a position object is returned whatever the lookup finds; only
        // one that belongs to this vehicle counts as read.
        if (cache->getVeiculo_posicao(v.getVeioid()).getVeioid() == v.getVeioid())
            ++m.lidos;
    }
    m.leituraMs = t.nsecsElapsed() / 1e6;

    // Checked after the clock has been read. An error here is reported but the measured figures
    // are still returned, unlike an error at opening, which ends the program.
    const QString erroFinal = cache->ultimoErro();
    if (!erroFinal.isEmpty())
        std::fprintf(stderr, "cache: %s\n", qPrintable(erroFinal));
    // The name is copied while the cache still exists. Qt wants a connection out of use before
    // removeDatabase, so the order is name, destruction, removal.
    const QString conexao = cache->nomeConexao();
    cache.reset();
    QSqlDatabase::removeDatabase(conexao);
    return m;
}

#ifdef ORVAN_COM_SQLITE3
// 44 columns. Their order is a contract: the insert gives values by position and the read uses
// "select *" with fixed column numbers, so a column added or moved here must be changed in the
// binds, the placeholder count and the reads.
const char* const kCriarVeiculo =
    "create table veiculo(veioid INTEGER, veiclioid INTEGER, veiplaca TEXT, veimodelo_marca TEXT, veicor TEXT, "
    "veidescricao TEXT, porta_panico INTEGER, porta_bloqueio INTEGER, veiserial0 INTEGER, veiserial1 INTEGER, "
    "veisensor1 INTEGER, veisensor2 INTEGER, veisensor3 INTEGER, veisensor4 INTEGER, veisensor5 INTEGER, "
    "veisensor6 INTEGER, veisensor7 INTEGER, veisensor8 INTEGER, veisensor9 INTEGER, veisensor10 INTEGER, "
    "veisensor11 INTEGER, veisensor12 INTEGER, veiatuador1 INTEGER, veiatuador2 INTEGER, veiatuador3 INTEGER, "
    "veiatuador4 INTEGER, veiatuador5 INTEGER, veiatuador6 INTEGER, veiatuador7 INTEGER, veiatuador8 INTEGER, "
    "veisatelital INTEGER, veioperacao INTEGER, veirota TEXT, veinota1 TEXT, veinota2 TEXT, veidescr1 TEXT, "
    "veidescr2 TEXT, veifrota TEXT, veigrupo TEXT, veiEquipModelo INTEGER, veicameras INTEGER, "
    "veiEquipClasse INTEGER, mpba INTEGER, veiCorIcone INTEGER)";
// 50 columns, with the same dependence on order as the vehicle table. The first one links the row
// to its vehicle.
const char* const kCriarPosicao =
    "create table veiculo_posicao(veipveioid INTEGER, veipdata TEXT, veipvelocidade REAL, veipignicao INTEGER, "
    "veipbloqueio INTEGER, veipbateria INTEGER, veiplatitude REAL, veiplongitude REAL, veippais TEXT, "
    "veipestado TEXT, veipmunicipio TEXT, veiprua TEXT, veipbairro TEXT, veipnumero INTEGER, veipsatelite INTEGER, "
    "veipmemoria INTEGER, veipporenome TEXT, sensor1 INTEGER, sensor2 INTEGER, sensor3 INTEGER, sensor4 INTEGER, "
    "sensor5 INTEGER, sensor6 INTEGER, sensor7 INTEGER, sensor8 INTEGER, sensor9 INTEGER, sensor10 INTEGER, "
    "sensor11 INTEGER, sensor12 INTEGER, atuador1 INTEGER, atuador2 INTEGER, atuador3 INTEGER, atuador4 INTEGER, "
    "atuador5 INTEGER, atuador6 INTEGER, atuador7 INTEGER, atuador8 INTEGER, gps INTEGER, veiphodometro TEXT, "
    "veiphorimetro INT, veiprpm TEXT, veiptemperatura1 TEXT, veiptemperatura2 TEXT, veiptemperatura3 TEXT, "
    "veippontoreferencia_cod INTEGER, veippontoreferencia_dist INTEGER, veippontoreferencia_graus INTEGER, "
    "veipmotoristalogin INTEGER, veipGps2 TEXT, veipBateria2 TEXT)";

// Takes the three results that mean success, since exec and prepare return OK, a finished step
// DONE and a step with a row ROW. Anything else prints SQLite's message with the given label and
// ends the program.
void exigir(int rc, sqlite3* bd, const char* onde)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "%s: %s\n", onde, sqlite3_errmsg(bd));
        std::exit(1);
    }
}

// The SQL text doubles as the error label. The caller owns the statement and must finalize it
// before closing the database.
sqlite3_stmt* preparar(sqlite3* bd, const char* sql)
{
    sqlite3_stmt* s = nullptr;
    exigir(sqlite3_prepare_v2(bd, sql, -1, &s, nullptr), bd, sql);
    return s;
}

// Binds to parameter i, counted from 1. SQLite wants the length in bytes, hence two per UTF-16
// unit: "Rua A" has 5 units and 10 bytes. SQLITE_TRANSIENT makes SQLite copy the text at once,
// which is needed because callers pass temporary strings that are gone before the step.
void texto(sqlite3_stmt* s, int i, const QString& t)
{
    sqlite3_bind_text16(s, i, t.utf16(), t.size() * 2, SQLITE_TRANSIENT);
}

// The yardstick: the same rows through the SQLite C interface, with nothing between the row
// objects and the prepared statements.
Medida medirSqlite(int n)
{
    Medida m;
    sqlite3* bd = nullptr;
    // The database lives in memory and belongs to this connection, so it vanishes when the
    // connection is closed.
    exigir(sqlite3_open(":memory:", &bd), bd, "open");
    exigir(sqlite3_exec(bd, kCriarVeiculo, nullptr, nullptr, nullptr), bd, "create veiculo");
    exigir(sqlite3_exec(bd, kCriarPosicao, nullptr, nullptr, nullptr), bd, "create veiculo_posicao");
    // The read looks up one position per vehicle. Without this index each lookup would scan the
    // whole table, about 100 million row visits for n = 10000, and the plain side would look far
    // slower than it need be.
    exigir(sqlite3_exec(bd, "create index veiculo_posicao_veipveioid on veiculo_posicao(veipveioid)", nullptr,
                        nullptr, nullptr),
           bd, "create index");

    QList<dadosVeiculo> veiculos;
    QList<dadosVeiculo_posicao> posicoes;
    for (int i = 1; i <= n; ++i) {
        veiculos.append(veiculo(i));
        posicoes.append(posicao(i));
    }

    QString marcas;
    // Builds "?, ?, ?" with one mark per column and no leading comma. The limit must equal the
    // column count of the table, or the prepare fails.
    for (int i = 0; i < 44; ++i)
        marcas += i ? QStringLiteral(", ?") : QStringLiteral("?");
    // Both inserts are prepared once, before the clock starts, and reused for every row.
    sqlite3_stmt* insVeiculo =
        preparar(bd, ("insert into veiculo values (" + marcas.toStdString() + ")").c_str());
    marcas.clear();
    for (int i = 0; i < 50; ++i)
        marcas += i ? QStringLiteral(", ?") : QStringLiteral("?");
    sqlite3_stmt* insPosicao =
        preparar(bd, ("insert into veiculo_posicao values (" + marcas.toStdString() + ")").c_str());

    QElapsedTimer t;
    t.start();
    exigir(sqlite3_exec(bd, "begin", nullptr, nullptr, nullptr), bd, "begin");
    for (int k = 0; k < n; ++k) {
        const dadosVeiculo& v = veiculos.at(k);
        // A statement that has been stepped refuses new bindings until it is reset. Old bindings
        // survive the reset, but every parameter is bound again below.
        sqlite3_reset(insVeiculo);
        // Running parameter number, from 1. Each bind advances it, so the order of the groups
        // below must follow the columns exactly.
        int c = 1;
        sqlite3_bind_int64(insVeiculo, c++, v.getVeioid());
        sqlite3_bind_int64(insVeiculo, c++, v.getClioid());
        texto(insVeiculo, c++, v.getPlaca());
        texto(insVeiculo, c++, v.getModeloMarca());
        texto(insVeiculo, c++, v.getCor());
        texto(insVeiculo, c++, v.getDescricao());
        // The 26 byte-sized columns in table order, filling parameters 7 to 32.
        const quint8 bytes1[] = {v.getPortaPanico(), v.getPortaBloqueio(), v.getSerial0(), v.getSerial1(),
                                 v.getSensor1(), v.getSensor2(), v.getSensor3(), v.getSensor4(), v.getSensor5(),
                                 v.getSensor6(), v.getSensor7(), v.getSensor8(), v.getSensor9(), v.getSensor10(),
                                 v.getSensor11(), v.getSensor12(), v.getAtuador1(), v.getAtuador2(), v.getAtuador3(),
                                 v.getAtuador4(), v.getAtuador5(), v.getAtuador6(), v.getAtuador7(), v.getAtuador8(),
                                 v.getSatelital(), v.getOperacao()};
        for (quint8 b : bytes1)
            sqlite3_bind_int(insVeiculo, c++, b);
        for (const QString& s : {v.getRota(), v.getNota1(), v.getNota2(), v.getDescr1(), v.getDescr2(), v.getFrota(),
                                 v.getGrupo()})
            texto(insVeiculo, c++, s);
        for (quint8 b : {v.getEquipModelo(), v.getCameras(), v.getEquipClasse(), v.getMpba(), v.getCorIcone()})
            sqlite3_bind_int(insVeiculo, c++, b);
        exigir(sqlite3_step(insVeiculo), bd, "insert veiculo");

        const dadosVeiculo_posicao& p = posicoes.at(k);
        sqlite3_reset(insPosicao);
        c = 1;
        sqlite3_bind_int64(insPosicao, c++, p.getVeioid());
        texto(insPosicao, c++, p.getData());
        // The casts give the braced list a single element type, which the loop needs to compile.
        for (int b : {int(p.getVelocidade()), int(p.getIgnicao()), int(p.getBloqueio()), int(p.getBateria())})
            sqlite3_bind_int(insPosicao, c++, b);
        sqlite3_bind_double(insPosicao, c++, p.getLatitude());
        sqlite3_bind_double(insPosicao, c++, p.getLongitude());
        for (const QString& s : {p.getPais(), p.getEstado(), p.getMunicipio(), p.getRua(), p.getBairro()})
            texto(insPosicao, c++, s);
        for (int b : {int(p.getNumero()), int(p.getSatelite()), int(p.getMemoria())})
            sqlite3_bind_int(insPosicao, c++, b);
        texto(insPosicao, c++, p.getPorenome());
        for (int b : {p.getSensor1(), p.getSensor2(), p.getSensor3(), p.getSensor4(), p.getSensor5(), p.getSensor6(),
                      p.getSensor7(), p.getSensor8(), p.getSensor9(), p.getSensor10(), p.getSensor11(),
                      p.getSensor12(), p.getAtuador1(), p.getAtuador2(), p.getAtuador3(), p.getAtuador4(),
                      p.getAtuador5(), p.getAtuador6(), p.getAtuador7(), p.getAtuador8()})
            sqlite3_bind_int(insPosicao, c++, b);
        sqlite3_bind_int(insPosicao, c++, p.getGps());
        // The odometer text is divided by ten and stored with one decimal: vehicle 1 has
        // "1234568", stored as "123456.8".
        texto(insPosicao, c++, QString::number(p.getHodometro().toDouble() / 10.0, 'f', 1));
        sqlite3_bind_int(insPosicao, c++, p.getHorimetro());
        for (const QString& s : {p.getRpm(), p.getTemperatura1(), p.getTemperatura2(), p.getTemperatura3()})
            texto(insPosicao, c++, s);
        sqlite3_bind_int(insPosicao, c++, p.getPontoReferenciaCod());
        // Bound as 64 bits because an unsigned 32-bit value may not fit in an int.
        sqlite3_bind_int64(insPosicao, c++, p.getPontoReferenciaDist());
        sqlite3_bind_int(insPosicao, c++, p.getPontoReferenciaGraus());
        sqlite3_bind_int64(insPosicao, c++, p.getMotoristaLogin());
        texto(insPosicao, c++, p.getGps2());
        texto(insPosicao, c++, p.getBateria2());
        exigir(sqlite3_step(insPosicao), bd, "insert veiculo_posicao");
    }
    exigir(sqlite3_exec(bd, "commit", nullptr, nullptr, nullptr), bd, "commit");
    m.insercaoMs = t.nsecsElapsed() / 1e6;

    // Reading: every column into a row object, as the cache does.
    t.restart();
    // The clock is already running, so preparing the two selects counts as read time, as does
    // sorting by plate, for which no index exists.
    sqlite3_stmt* todos = preparar(bd, "select * from veiculo order by veiplaca");
    sqlite3_stmt* umaPosicao = preparar(bd, "select * from veiculo_posicao where veipveioid = ?");
    // Columns count from 0 here, while parameters count from 1. Both calls ask for UTF-16, so the
    // byte count halved is the length in units, whichever call is evaluated first.
    auto tx = [](sqlite3_stmt* s, int i) {
        return QString::fromUtf16(static_cast<const char16_t*>(sqlite3_column_text16(s, i)),
                                  sqlite3_column_bytes16(s, i) / 2);
    };
    QList<dadosVeiculo> lidos;
    while (sqlite3_step(todos) == SQLITE_ROW) {
        auto u8 = [&](int i) { return quint8(sqlite3_column_int64(todos, i)); };
        // Columns 0 to 43 in the order of the table, converted in full so that the cost of
        // building the row objects is part of the measurement.
        lidos.append(dadosVeiculo(quint32(sqlite3_column_int64(todos, 0)), quint32(sqlite3_column_int64(todos, 1)),
                                  tx(todos, 2), tx(todos, 3), tx(todos, 4), tx(todos, 5), u8(6), u8(7), u8(8), u8(9),
                                  u8(10), u8(11), u8(12), u8(13), u8(14), u8(15), u8(16), u8(17), u8(18), u8(19),
                                  u8(20), u8(21), u8(22), u8(23), u8(24), u8(25), u8(26), u8(27), u8(28), u8(29),
                                  u8(30), u8(31), tx(todos, 32), tx(todos, 33), tx(todos, 34), tx(todos, 35),
                                  tx(todos, 36), tx(todos, 37), tx(todos, 38), u8(39), u8(40), u8(41), u8(42),
                                  u8(43)));
    }
    m.lidos = lidos.size();
    for (const dadosVeiculo& v : lidos) {
        // Releases the previous vehicle's result so that the next id can be bound.
        sqlite3_reset(umaPosicao);
        sqlite3_bind_int64(umaPosicao, 1, v.getVeioid());
        // A vehicle without a position is skipped and leaves the count of rows read short by one.
        if (sqlite3_step(umaPosicao) != SQLITE_ROW)
            continue;
        sqlite3_stmt* s = umaPosicao;
        auto in = [&](int i) { return sqlite3_column_int64(s, i); };
        const dadosVeiculo_posicao p(
            v.getVeioid(), tx(s, 1), quint8(in(2)), quint8(in(3)), quint8(in(4)), quint8(in(5)),
            sqlite3_column_double(s, 6), sqlite3_column_double(s, 7), tx(s, 8), tx(s, 9), tx(s, 10), tx(s, 11),
            tx(s, 12), quint16(in(13)), quint8(in(14)), quint8(in(15)), tx(s, 16), qint16(in(17)), qint16(in(18)),
            qint16(in(19)), qint16(in(20)), qint16(in(21)), qint16(in(22)), qint16(in(23)), qint16(in(24)),
            qint16(in(25)), qint16(in(26)), qint16(in(27)), qint16(in(28)), qint16(in(29)), qint16(in(30)),
            qint16(in(31)), qint16(in(32)), qint16(in(33)), qint16(in(34)), qint16(in(35)), qint16(in(36)),
            quint8(in(37)), tx(s, 38), qint32(in(39)), tx(s, 40), tx(s, 41), tx(s, 42), tx(s, 43), qint32(in(44)),
            quint32(in(45)), quint16(in(46)), quint32(in(47)), tx(s, 48), tx(s, 49));
        if (p.getVeioid() == v.getVeioid())
            ++m.lidos;
    }
    m.leituraMs = t.nsecsElapsed() / 1e6;

    // All four statements go first: sqlite3_close refuses to close a connection that still has
    // unfinalized statements.
    sqlite3_finalize(todos);
    sqlite3_finalize(umaPosicao);
    sqlite3_finalize(insVeiculo);
    sqlite3_finalize(insPosicao);
    sqlite3_close(bd);
    return m;
}
#endif

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    // At least 1, so a zero, negative or non-numeric argument still times one row of each kind.
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;

    std::printf("%d vehicles and %d positions, inserted in one transaction and read back\n", n, n);
    const Medida cache = medirCache(n);
    imprimir("cache", cache, n);
#ifdef ORVAN_COM_SQLITE3
    const Medida plano = medirSqlite(n);
    imprimir("sqlite3 C", plano, n);
    // Ratios of times, so above 1 the cache is the slower side: 300 ms against 120 ms gives 2.50x.
    const double razaoIns = cache.insercaoMs / plano.insercaoMs;
    const double razaoLei = cache.leituraMs / plano.leituraMs;
    // Sums the times before dividing, so the longer phase weighs more. Inserts of 300 against 100
    // ms and reads of 400 against 400 ms give 700 / 500 = 1.40x, not the 2.00x of averaging the
    // two ratios.
    const double razaoTotal = (cache.insercaoMs + cache.leituraMs) / (plano.insercaoMs + plano.leituraMs);
    std::printf("ratio cache/plain: insert %.2fx, read %.2fx, total %.2fx (aim: within 3x)\n", razaoIns, razaoLei,
                razaoTotal);
#else
    std::printf("sqlite3.h not available: plain loop skipped\n");
#endif
    return 0;
}
