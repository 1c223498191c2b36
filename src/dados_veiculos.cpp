// Clients, vehicles, actuators and positions of the cache, with their queries.
#include "dados.h"

#include "dadosatuador.h"
#include "dadoscliente.h"
#include "dadosrelatorioposicoes.h"
#include "dadosveiculo.h"
#include "dadosveiculo_posicao.h"
#include "veiculokml.h"
#include "frotamapa.h"
#include "veiculomapa.h"
#include "sdebug.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSet>
#include <QVarLengthArray>
#include <QVector>

#ifdef ORVAN_COM_SQLITE3
#include <sqlite3.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace {

// ---------------------------------------------------------------------------
// Column lists, in table order. Statements are built from them once; values are always bound.

const char* const kColunasVeiculo[] = {
    "veioid", "veiclioid", "veiplaca", "veimodelo_marca", "veicor", "veidescricao", "porta_panico",
    "porta_bloqueio", "veiserial0", "veiserial1", "veisensor1", "veisensor2", "veisensor3", "veisensor4",
    "veisensor5", "veisensor6", "veisensor7", "veisensor8", "veisensor9", "veisensor10", "veisensor11",
    "veisensor12", "veiatuador1", "veiatuador2", "veiatuador3", "veiatuador4", "veiatuador5", "veiatuador6",
    "veiatuador7", "veiatuador8", "veisatelital", "veioperacao", "veirota", "veinota1", "veinota2", "veidescr1",
    "veidescr2", "veifrota", "veigrupo", "veiEquipModelo", "veicameras", "veiEquipClasse", "mpba", "veiCorIcone",
};
constexpr int kNumColunasVeiculo = int(std::size(kColunasVeiculo));
static_assert(kNumColunasVeiculo == 44, "veiculo has 44 columns");
// The vehicle text row holds the first 31 columns (veioid to veisatelital).
constexpr int kNumColunasTextoVeiculo = 31;

const char* const kColunasPosicao[] = {
    "veipveioid", "veipdata", "veipvelocidade", "veipignicao", "veipbloqueio", "veipbateria", "veiplatitude",
    "veiplongitude", "veippais", "veipestado", "veipmunicipio", "veiprua", "veipbairro", "veipnumero",
    "veipsatelite", "veipmemoria", "veipporenome", "sensor1", "sensor2", "sensor3", "sensor4", "sensor5",
    "sensor6", "sensor7", "sensor8", "sensor9", "sensor10", "sensor11", "sensor12", "atuador1", "atuador2",
    "atuador3", "atuador4", "atuador5", "atuador6", "atuador7", "atuador8", "gps", "veiphodometro",
    "veiphorimetro", "veiprpm", "veiptemperatura1", "veiptemperatura2", "veiptemperatura3",
    "veippontoreferencia_cod", "veippontoreferencia_dist", "veippontoreferencia_graus", "veipmotoristalogin",
    "veipGps2", "veipBateria2",
};
constexpr int kNumColunasPosicao = int(std::size(kColunasPosicao));
static_assert(kNumColunasPosicao == 50, "veiculo_posicao has 50 columns");

const char* const kColunasRelatorio[] = {
    "data", "velocidade", "ignicao", "bloqueio", "bateria", "latitude", "longitude", "estado", "municipio",
    "rua", "bairro", "numero", "satelite", "memoria", "gps", "rpm", "ponto_referencia", "hodometro",
    "temperatura1", "temperatura2", "bateria2", "gps2", "temperatura3",
};
static_assert(std::size(kColunasRelatorio) == 23, "relatorio_posicoes has 23 columns");

// "a, b, c" from column names, each with an optional prefix (":" for placeholders).
template <size_t N>
QString listaColunas(const char* const (&colunas)[N], const char* prefixo = "", int quantas = int(N))
{
    QString texto;
    for (int i = 0; i < quantas; ++i) {
        if (i > 0)
            texto += QLatin1String(", ");
        texto += QLatin1String(prefixo) + QLatin1String(colunas[i]);
    }
    return texto;
}

// Placeholder names (":veioid" ...) built once, so a write allocates no names per row.
template <size_t N>
QVector<QString> nomesParametros(const char* const (&colunas)[N])
{
    QVector<QString> nomes;
    nomes.reserve(int(N));
    for (const char* c : colunas)
        nomes.append(QLatin1Char(':') + QLatin1String(c));
    return nomes;
}

// Values of a write, bound by placeholder name in column order, then any extra named values.
// Kept in one inline array: a wide row is written without an allocation per value.
class Parametros
{
public:
    explicit Parametros(const QVector<QString>& nomes) : m_nomes(nomes) {}
    Parametros& operator<<(const QVariant& valor)
    {
        m_valores.append(valor);
        return *this;
    }
    // A value made for the list is moved in, not copied.
    Parametros& operator<<(QVariant&& valor)
    {
        m_valores.append(std::move(valor));
        return *this;
    }
    // After the columns; 'nome' must outlive the write (the callers' names are static).
    void extra(const QString& nome, const QVariant& valor)
    {
        m_extras.append(&nome);
        m_valores.append(valor);
    }
    int quantidade() const { return m_valores.size(); }
    // Placeholder of value i: the column's name, or the name given with an extra value.
    const QString& nome(int i) const
    {
        const int c = colunas();
        return i < c ? m_nomes.at(i) : *m_extras.at(i - c);
    }
    const QVariant& valor(int i) const { return m_valores.at(i); }
    const QVariant* valores() const { return m_valores.constData(); }
    QList<std::pair<QString, QVariant>> lista() const
    {
        QList<std::pair<QString, QVariant>> l;
        for (int i = 0; i < quantidade(); ++i)
            l.append({nome(i), valor(i)});
        return l;
    }

private:
    int colunas() const { return m_valores.size() - m_extras.size(); }

    const QVector<QString>& m_nomes;
    QVarLengthArray<QVariant, 64> m_valores;
    QVarLengthArray<const QString*, 8> m_extras;
};

// A text of decimal digits with an optional sign, and nothing else: the common case of the
// numbers below, read without the general conversion. False for any other text.
bool lerInteiroSimples(const QString& texto, qint64* valor)
{
    const int n = texto.size();
    const QChar* c = texto.constData();
    int i = n > 0 && (c[0] == QLatin1Char('-') || c[0] == QLatin1Char('+')) ? 1 : 0;
    if (n - i < 1 || n - i > 15)
        return false;
    qint64 v = 0;
    for (int k = i; k < n; ++k) {
        const ushort u = c[k].unicode();
        if (u < '0' || u > '9')
            return false;
        v = v * 10 + (u - '0');
    }
    if (c[0] == QLatin1Char('-') && v == 0)
        return false; // a negative zero, as the general conversion gives it
    *valor = c[0] == QLatin1Char('-') ? -v : v;
    return true;
}

// A number in the text (decimals allowed), as the sensors and the odometer send them.
bool lerNumero(const QString& texto, double* valor)
{
    qint64 inteiro = 0;
    if (lerInteiroSimples(texto, &inteiro)) {
        if (valor)
            *valor = double(inteiro);
        return true;
    }
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    if (valor)
        *valor = v;
    return true;
}

// A temperature of -125 means that the sensor reported nothing: stored as the empty text.
QString temperaturaGravada(const QString& texto)
{
    double v = 0;
    if (lerNumero(texto, &v) && v == -125.0)
        return QString();
    return texto;
}

// The odometer arrives in tenths of a km and is kept in km, in fixed notation (never in exponent
// form) with the decimals the quotient has: at least one, at most six ("123456.7", "2600.06",
// "10000000.0").
QString hodometroGravado(double decimosKm)
{
    // A whole number of tenths: its digits with the point before the last one.
    if (decimosKm == std::trunc(decimosKm) && !std::signbit(decimosKm) && decimosKm < 1e9) {
        qint64 v = qint64(decimosKm);
        char digitos[24];
        char* fim = digitos + sizeof digitos;
        char* d = fim;
        *--d = char('0' + v % 10);
        *--d = '.';
        v /= 10;
        do {
            *--d = char('0' + v % 10);
            v /= 10;
        } while (v > 0);
        return QString::fromLatin1(d, int(fim - d));
    }
    QString texto = QString::number(decimosKm / 10.0, 'f', 6);
    int fim = texto.size();
    const int ponto = texto.indexOf(QLatin1Char('.'));
    while (fim > ponto + 2 && texto.at(fim - 1) == QLatin1Char('0'))
        --fim;
    texto.truncate(fim);
    return texto;
}

double seisDecimais(double grau)
{
    return std::round(grau * 1e6) / 1e6;
}

// The statements of this file select their columns in the order of the arrays above, so the
// column named at index i of an array is at position i of every row: no per-row name lookups.
// 'base' is the position of veioid in the row (a join puts other columns after the vehicle's).
dadosVeiculo lerVeiculo(const dados::Resultado& r, quint32 veioid, int base = 0)
{
    auto u8 = [&](int i) { return dadosInteiro<quint8>(r.valor(base + i)); };
    auto tx = [&](int i) { return r.texto(base + i); };
    return dadosVeiculo(veioid, dadosInteiro<quint32>(r.valor(base + 1)), tx(2), tx(3), tx(4), tx(5), u8(6), u8(7), u8(8),
                        u8(9), u8(10), u8(11), u8(12), u8(13), u8(14), u8(15), u8(16), u8(17), u8(18), u8(19),
                        u8(20), u8(21), u8(22), u8(23), u8(24), u8(25), u8(26), u8(27), u8(28), u8(29), u8(30),
                        u8(31), tx(32), tx(33), tx(34), tx(35), tx(36), tx(37), tx(38), u8(39), u8(40), u8(41),
                        u8(42), u8(43));
}

QString selecaoVeiculos(const char* condicaoEOrdem)
{
    return QStringLiteral("select ") + listaColunas(kColunasVeiculo) + QStringLiteral(" from veiculo ")
           + QLatin1String(condicaoEOrdem);
}

QString selecaoTextoVeiculos(const char* condicao)
{
    return QStringLiteral("select ") + listaColunas(kColunasVeiculo, "", kNumColunasTextoVeiculo)
           + QStringLiteral(" from veiculo ") + QLatin1String(condicao);
}

// Every id of the list ("1, 2 ,3") as a number; false when any piece is not a decimal 32-bit number.
bool lerListaIds(const QString& texto, QList<quint32>* ids, QString* invalido)
{
    const QStringList partes = texto.split(QLatin1Char(','));
    QSet<quint32> vistos;
    for (const QString& parte : partes) {
        const QString t = parte.trimmed();
        bool ok = !t.isEmpty() && t.size() <= 10
                  && std::all_of(t.cbegin(), t.cend(), [](QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); });
        const quint32 id = ok ? t.toUInt(&ok, 10) : 0;
        if (!ok) {
            *invalido = t.left(40);
            return false;
        }
        if (!vistos.contains(id)) {
            vistos.insert(id);
            ids->append(id);
        }
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Tables

void dados::criarTabelaCliente()
{
    criarTabela("dados::criarTabelaCliente",
                QStringLiteral("create table cliente(clioid INTEGER, clinome TEXT, clitelefone TEXT, cliendereco TEXT)"),
                QStringLiteral("cliente"), tr("Erro ao criar tabela cliente"));
    // One row per client: a write replaces the row of its id (and finds it without visiting the others).
    QSqlQuery(m_bd).exec(QStringLiteral("create unique index cliente_clioid on cliente(clioid)"));
}

void dados::criarTabelaVeiculo()
{
    criarTabela("dados::criarTabelaVeiculo",
                QStringLiteral("create table veiculo(veioid INTEGER, veiclioid INTEGER, veiplaca TEXT, "
                               "veimodelo_marca TEXT, veicor TEXT, veidescricao TEXT, porta_panico INTEGER, "
                               "porta_bloqueio INTEGER, veiserial0 INTEGER, veiserial1 INTEGER, "
                               "veisensor1 INTEGER, veisensor2 INTEGER, veisensor3 INTEGER, veisensor4 INTEGER, "
                               "veisensor5 INTEGER, veisensor6 INTEGER, veisensor7 INTEGER, veisensor8 INTEGER, "
                               "veisensor9 INTEGER, veisensor10 INTEGER, veisensor11 INTEGER, veisensor12 INTEGER, "
                               "veiatuador1 INTEGER, veiatuador2 INTEGER, veiatuador3 INTEGER, veiatuador4 INTEGER, "
                               "veiatuador5 INTEGER, veiatuador6 INTEGER, veiatuador7 INTEGER, veiatuador8 INTEGER, "
                               "veisatelital INTEGER, veioperacao INTEGER, veirota TEXT, veinota1 TEXT, "
                               "veinota2 TEXT, veidescr1 TEXT, veidescr2 TEXT, veifrota TEXT, veigrupo TEXT, "
                               "veiEquipModelo INTEGER, veicameras INTEGER, veiEquipClasse INTEGER, mpba INTEGER, "
                               "veiCorIcone INTEGER)"),
                QStringLiteral("veiculo"), tr("Erro ao criar tabela veiculo"));
    // A vehicle is read by its id for every position the map and the windows show, and every write
    // of a vehicle deletes its id first: without an index each of them scans the whole fleet.
    QSqlQuery(m_bd).exec(QStringLiteral("create index veiculo_veioid on veiculo(veioid)"));
    // The local KML feed reads the fleet by plate a slice at a time: each slice seeks its place
    // here instead of sorting the whole fleet again.
    QSqlQuery(m_bd).exec(QStringLiteral("create index veiculo_veiplaca on veiculo(veiplaca)"));
}

void dados::criarTabelaVeiculo_posicao()
{
    criarTabela("dados::criarTabelaVeiculo_posicao",
                QStringLiteral("create table veiculo_posicao(veipveioid INTEGER, veipdata TEXT, veipvelocidade REAL, "
                               "veipignicao INTEGER, veipbloqueio INTEGER, veipbateria INTEGER, veiplatitude REAL, "
                               "veiplongitude REAL, veippais TEXT, veipestado TEXT, veipmunicipio TEXT, veiprua TEXT, "
                               "veipbairro TEXT, veipnumero INTEGER, veipsatelite INTEGER, veipmemoria INTEGER, "
                               "veipporenome TEXT, sensor1 INTEGER, sensor2 INTEGER, sensor3 INTEGER, "
                               "sensor4 INTEGER, sensor5 INTEGER, sensor6 INTEGER, sensor7 INTEGER, sensor8 INTEGER, "
                               "sensor9 INTEGER, sensor10 INTEGER, sensor11 INTEGER, sensor12 INTEGER, "
                               "atuador1 INTEGER, atuador2 INTEGER, atuador3 INTEGER, atuador4 INTEGER, "
                               "atuador5 INTEGER, atuador6 INTEGER, atuador7 INTEGER, atuador8 INTEGER, gps INTEGER, "
                               "veiphodometro TEXT, veiphorimetro INT, veiprpm TEXT, veiptemperatura1 TEXT, "
                               "veiptemperatura2 TEXT, veiptemperatura3 TEXT, veippontoreferencia_cod INTEGER, "
                               "veippontoreferencia_dist INTEGER, veippontoreferencia_graus INTEGER, "
                               "veipmotoristalogin INTEGER, veipGps2 TEXT, veipBateria2 TEXT)"),
                QStringLiteral("veiculo_posicao"), tr("Erro ao criar tabela veiculo_posicao"));
    // Every write and read of a position looks its vehicle up: without an index each one scans the
    // whole table, and a login's load of N positions costs N^2 row visits. A vehicle has one row at
    // most, and the index says so: the write of a vehicle's first position is one insert that does
    // nothing when the vehicle already has a row.
    QSqlQuery(m_bd).exec(QStringLiteral("create unique index veiculo_posicao_veipveioid on veiculo_posicao(veipveioid)"));
}

void dados::criarTabelaAtuador()
{
    criarTabela("dados::criarTabelaAtuador()",
                QStringLiteral("create table atuador(atuoid INTEGER, atudescricao TEXT, atutipo INTEGER, "
                               "atutpequipamento INTEGER)"),
                QStringLiteral("atuador"), tr("Erro ao criar tabela atuador"));
}

void dados::criarTabelaRelatorio_posicoes()
{
    criarTabela("dados::criarTabelaRelatorio_posicoes",
                QStringLiteral("create table relatorio_posicoes(data TEXT, velocidade INTEGER, ignicao INTEGER, "
                               "bloqueio INTEGER, bateria INTEGER, latitude REAL, longitude REAL, estado TEXT, "
                               "municipio TEXT, rua TEXT, bairro TEXT, numero INTEGER, satelite INTEGER, "
                               "memoria INTEGER, gps INTEGER, rpm INTEGER, ponto_referencia TEXT, hodometro INTEGER, "
                               "temperatura1 TEXT, temperatura2 TEXT, bateria2 TEXT, gps2 TEXT, temperatura3 TEXT)"),
                QStringLiteral("relatorio_posicoes"), tr("Erro ao criar tabela relatorio_posicoes"));
}

// ---------------------------------------------------------------------------
// Clients, vehicles and actuators: writers

void dados::insCliente(const dadosCliente& cliente)
{
    // The row of the same id is replaced in the same statement: the id's index is unique, and only
    // this writer adds clients. A login's load of N clients costs N statements, not 2N.
    QString nome = cliente.getNome();
    nome.replace(QLatin1Char('\''), QLatin1Char(' '));
    static const char* const colunas[] = {"clioid", "clinome", "clitelefone", "cliendereco"};
    static const QString sql = QStringLiteral("insert or replace into cliente(") + listaColunas(colunas)
                               + QStringLiteral(") values (") + listaColunas(colunas, ":") + QStringLiteral(")");
    const QVariant valores[] = {vinculoId(cliente.getClioid()), nome, cliente.getTelefone(), cliente.getEndereco()};
    executarEmOrdem(sql, colunas, valores, int(std::size(valores)),
                    QT_TR_NOOP("Erro ao inserir dados na tabela cliente.\nDetalhes: "));
}

void dados::insVeiculo(const dadosVeiculo& vei, bool excluirAntes)
{
    static const QString sqlInsert = QStringLiteral("insert into veiculo(") + listaColunas(kColunasVeiculo)
                                     + QStringLiteral(") values (") + listaColunas(kColunasVeiculo, ":")
                                     + QStringLiteral(")");
    static const QVector<QString> nomes = nomesParametros(kColunasVeiculo);

    if (excluirAntes) {
        const int tamanhoErro = m_erro.size();
        executar(QStringLiteral("delete from veiculo where veioid = :veioid"), {{":veioid", vinculoId(vei.getVeioid())}},
                 nullptr);
        m_erro.truncate(tamanhoErro);
    }

    Parametros p(nomes);
    p << vinculoId(vei.getVeioid()) << vinculoId(vei.getClioid()) << vei.getPlaca() << vei.getModeloMarca() << vei.getCor()
      << vei.getDescricao() << int(vei.getPortaPanico()) << int(vei.getPortaBloqueio()) << int(vei.getSerial0())
      << int(vei.getSerial1()) << int(vei.getSensor1()) << int(vei.getSensor2()) << int(vei.getSensor3())
      << int(vei.getSensor4()) << int(vei.getSensor5()) << int(vei.getSensor6()) << int(vei.getSensor7())
      << int(vei.getSensor8()) << int(vei.getSensor9()) << int(vei.getSensor10()) << int(vei.getSensor11())
      << int(vei.getSensor12()) << int(vei.getAtuador1()) << int(vei.getAtuador2()) << int(vei.getAtuador3())
      << int(vei.getAtuador4()) << int(vei.getAtuador5()) << int(vei.getAtuador6()) << int(vei.getAtuador7())
      << int(vei.getAtuador8()) << int(vei.getSatelital()) << int(vei.getOperacao()) << vei.getRota()
      << vei.getNota1() << vei.getNota2() << vei.getDescr1() << vei.getDescr2() << vei.getFrota() << vei.getGrupo()
      << int(vei.getEquipModelo()) << int(vei.getCameras()) << int(vei.getEquipClasse()) << int(vei.getMpba())
      << int(vei.getCorIcone());
    executarEmOrdem(sqlInsert, kColunasVeiculo, p.valores(), p.quantidade(),
                    QT_TR_NOOP("Erro ao inserir dados na tabela veiculo.\nDetalhes: "));
}

void dados::insAtuador(const dadosAtuador& atuador)
{
    executar(QStringLiteral("insert into atuador(atuoid, atudescricao, atutipo, atutpequipamento) "
                            "values (:atuoid, :atudescricao, :atutipo, :atutpequipamento)"),
             {{":atuoid", int(atuador.getId())}, {":atudescricao", atuador.getDescricao()},
              {":atutipo", int(atuador.getTipo())}, {":atutpequipamento", int(atuador.getTpEquipamento())}},
             QT_TR_NOOP("Erro ao inserir dados na tabela atuador.\nDetalhes: "));
}

void dados::remCliente(quint32 clioid)
{
    // The client's vehicles go with it, and with them their positions and occurrences, so that no
    // vehicle of a removed client lingers in the pickers, counts or boarding lists.
    const char* const sqls[] = {
        "delete from ocorrencia where ocoveioid in (select veioid from veiculo where veiclioid = :clioid)",
        "delete from veiculo_posicao where veipveioid in (select veioid from veiculo where veiclioid = :clioid)",
        "delete from veiculo where veiclioid = :clioid",
        "delete from cliente where clioid = :clioid",
    };
    for (const char* sql : sqls)
        executar(QLatin1String(sql), {{":clioid", vinculoId(clioid)}},
                 QT_TR_NOOP("Não foi possível excluir o cliente.\nDetalhes: "), "dados::remCliente");
}

void dados::remVeiculo(quint32 veioid)
{
    // The vehicle first; its position and occurrences go with it.
    const char* const sqls[] = {
        "delete from veiculo where veioid = :veioid",
        "delete from veiculo_posicao where veipveioid = :veioid",
        "delete from ocorrencia where ocoveioid = :veioid",
    };
    for (const char* sql : sqls) {
        if (!executar(QLatin1String(sql), {{":veioid", vinculoId(veioid)}},
                      QT_TR_NOOP("Não foi possível excluir o veículo.\nDetalhes: ")))
            linhaErro("dados::remVeiculo", true);
    }
}

void dados::remTodosVeiculos()
{
    const char* const sqls[] = {
        "delete from veiculo",
        "delete from veiculo_posicao",
        "delete from ocorrencia",
    };
    for (const char* sql : sqls) {
        if (!executar(QLatin1String(sql), {}, QT_TR_NOOP("Não foi possível excluir o veículo.\nDetalhes: ")))
            linhaErro("dados::remTodosVeiculos", true);
    }
}

void dados::atuCorIconeVeiculo(uint8_t corIcone, quint32 veioid)
{
    executar(QStringLiteral("update veiculo set veiCorIcone = :veiCorIcone where veioid = :veioid"),
             {{":veiCorIcone", int(corIcone)}, {":veioid", vinculoId(veioid)}},
             QT_TR_NOOP("Erro ao atualizar dados na tabela veiculo.\nDetalhes: "));
}

// ---------------------------------------------------------------------------
// Positions: writers

namespace {

// The update of a position: every column but the key from its value, the columns it may keep
// (odometer, hour meter, engine speed, temperatures) only when their flag is set. Its
// placeholders in the order they appear in it, each a column's name or a flag ("atu_" and the
// column); every column's value is bound in that order.
struct atualizacaoPosicao
{
    QString sql;
    std::vector<QByteArray> nomes;
    std::vector<const char*> ordem; // nomes as a static table for executarEmOrdem
    // Per placeholder: the column's index in kColunasPosicao, or -1 - that index for its flag.
    std::vector<int> origem;
};

bool podeManter(const QLatin1String& coluna)
{
    return coluna == QLatin1String("veiphodometro") || coluna == QLatin1String("veiphorimetro")
           || coluna == QLatin1String("veiprpm") || coluna.startsWith(QLatin1String("veiptemperatura"));
}

atualizacaoPosicao montarAtualizacao(bool podeManterColunas)
{
    atualizacaoPosicao u;
    u.sql = QStringLiteral("update veiculo_posicao set ");
    auto marcador = [&u](const QByteArray& nome, int origem) {
        u.nomes.push_back(nome);
        u.origem.push_back(origem);
    };
    for (int i = 1; i < kNumColunasPosicao; ++i) {
        const QLatin1String coluna(kColunasPosicao[i]);
        if (i > 1)
            u.sql += QLatin1String(", ");
        if (podeManterColunas && podeManter(coluna)) {
            u.sql += coluna + QLatin1String(" = case when :atu_") + coluna + QLatin1String(" then :") + coluna
                     + QLatin1String(" else ") + coluna + QLatin1String(" end");
            marcador(QByteArray("atu_") + kColunasPosicao[i], -1 - i);
        } else {
            u.sql += coluna + QLatin1String(" = :") + coluna;
        }
        marcador(QByteArray(kColunasPosicao[i]), i);
    }
    u.sql += QStringLiteral(" where veipveioid = :veipveioid");
    marcador(QByteArray(kColunasPosicao[0]), 0);
    for (const QByteArray& n : u.nomes)
        u.ordem.push_back(n.constData());
    return u;
}

// The update that may keep columns, and the plain one for a position that sets them all.
const atualizacaoPosicao& atualizacao(bool podeManterColunas)
{
    static const atualizacaoPosicao mantendo = montarAtualizacao(true);
    static const atualizacaoPosicao simples = montarAtualizacao(false);
    return podeManterColunas ? mantendo : simples;
}

} // namespace

void dados::insVeiculo_posicao(dadosVeiculo_posicao veip, dadosVeiculo_posicao* gravada)
{
#ifdef ORVAN_COM_SQLITE3
    // A lot ended under its back (another writer's commit or rollback) is over.
    if (m_loteAberto && sqlite3_get_autocommit(m_sqlite))
        terminarLote();
    if (m_lotesArmados > 0 && !m_loteAberto && m_sqlite && sqlite3_get_autocommit(m_sqlite)) {
        m_loteDesfeito = false;
        m_loteAberto = passoLote(0);
    }
    if (m_loteAberto) {
        const int tamanhoErro = m_erro.size();
        m_gravandoPosicao = true;
        gravarPosicao(veip, gravada);
        m_gravandoPosicao = false;
        if (!m_loteDesfeito) {
            m_posicoesDoLote.push_back(std::move(veip));
            return;
        }
        // The write failed and SQLite rolled the lot back with it: the lot's earlier positions
        // again, then this one, each on its own.
        m_erro.truncate(tamanhoErro);
        regravarLote();
    }
#endif
    gravarPosicao(veip, gravada);
}

void dados::gravarPosicao(const dadosVeiculo_posicao& veip, dadosVeiculo_posicao* gravada)
{
    static const QString sqlInsert = QStringLiteral("insert into veiculo_posicao(") + listaColunas(kColunasPosicao)
                                     + QStringLiteral(") values (") + listaColunas(kColunasPosicao, ":")
                                     + QStringLiteral(")");
    // The insert of a vehicle that has no row yet: it inserts nothing when the vehicle has a row.
    static const QString sqlInsertNovo = QStringLiteral("insert into veiculo_posicao(") + listaColunas(kColunasPosicao)
                                         + QStringLiteral(") values (") + listaColunas(kColunasPosicao, ":")
                                         + QStringLiteral(") on conflict(veipveioid) do nothing");
    // What an update kept, read only when it may have kept something.
    static const QString sqlMantidas = QStringLiteral(
        "select veiphodometro, veiphorimetro, veiprpm, veiptemperatura1, veiptemperatura2, veiptemperatura3 "
        "from veiculo_posicao where veipveioid = :veipveioid");

    double hodometro = 0;
    const bool hodometroLido = lerNumero(veip.getHodometro(), &hodometro);
    const QString hodometroConvertido = hodometroGravado(hodometroLido ? hodometro : 0);
    // Each temperature read once: whether it is a number (the update's flag), and -125 stored empty.
    const QString* const temperaturasLidas[3] = {&veip.getTemperatura1(), &veip.getTemperatura2(),
                                                 &veip.getTemperatura3()};
    const QString nula;
    const QString* temperaturas[3];
    bool temperaturaNumero[3];
    for (int i = 0; i < 3; ++i) {
        double v = 0;
        temperaturaNumero[i] = lerNumero(*temperaturasLidas[i], &v);
        temperaturas[i] = temperaturaNumero[i] && v == -125.0 ? &nula : temperaturasLidas[i];
    }

    // The values in column order; an insert binds them as they are. The texts are the record's own.
    const QString* const textos[] = {&veip.getData(),     &veip.getPais(),     &veip.getEstado(),
                                     &veip.getMunicipio(), &veip.getRua(),      &veip.getBairro(),
                                     &veip.getPorenome(),  &veip.getRpm(),      &veip.getGps2(),
                                     &veip.getBateria2()};
    auto n = [](qint64 v) { return ValorSql::de(v); };
    auto d = [](double v) { return ValorSql::de(v); };
    auto t = [](const QString& v) { return ValorSql::de(v); };
    const ValorSql colunas[kNumColunasPosicao] = {
        n(veip.getVeioid()), t(*textos[0]), n(veip.getVelocidade()), n(veip.getIgnicao()), n(veip.getBloqueio()),
        n(veip.getBateria()), d(veip.getLatitude()), d(veip.getLongitude()), t(*textos[1]), t(*textos[2]),
        t(*textos[3]), t(*textos[4]), t(*textos[5]), n(veip.getNumero()), n(veip.getSatelite()), n(veip.getMemoria()),
        t(*textos[6]), n(veip.getSensor1()), n(veip.getSensor2()), n(veip.getSensor3()), n(veip.getSensor4()),
        n(veip.getSensor5()), n(veip.getSensor6()), n(veip.getSensor7()), n(veip.getSensor8()),
        n(veip.getSensor9()), n(veip.getSensor10()), n(veip.getSensor11()), n(veip.getSensor12()),
        n(veip.getAtuador1()), n(veip.getAtuador2()), n(veip.getAtuador3()), n(veip.getAtuador4()),
        n(veip.getAtuador5()), n(veip.getAtuador6()), n(veip.getAtuador7()), n(veip.getAtuador8()),
        n(veip.getGps()), t(hodometroConvertido), n(veip.getHorimetro()), t(*textos[7]), t(*temperaturas[0]),
        t(*temperaturas[1]), t(*temperaturas[2]), n(veip.getPontoReferenciaCod()),
        n(veip.getPontoReferenciaDist()), n(veip.getPontoReferenciaGraus()), n(veip.getMotoristaLogin()),
        t(*textos[8]), t(*textos[9])};
    auto indice = [](const char* coluna) {
        for (int i = 0; i < kNumColunasPosicao; ++i)
            if (qstrcmp(kColunasPosicao[i], coluna) == 0)
                return i;
        return -1;
    };
    static const int iLatitude = indice("veiplatitude"), iLongitude = indice("veiplongitude");
    static const int iHodometro = indice("veiphodometro"), iHorimetro = indice("veiphorimetro");
    static const int iRpm = indice("veiprpm"), iTemperatura1 = indice("veiptemperatura1");
    // The update's flags, by column: the columns it may keep are assigned only when set.
    auto flag = [&](int coluna) {
        if (coluna == iHodometro)
            return hodometroLido;
        if (coluna == iHorimetro)
            return veip.getHorimetro() != 0;
        if (coluna == iRpm)
            return lerNumero(*textos[7], nullptr);
        return temperaturaNumero[coluna - iTemperatura1];
    };

    // What a write stores: the values as bound, with these for the columns it converts or may keep.
    auto comoGravada = [&](double latitude, double longitude, const QString& hodometroTexto, int32_t horimetro,
                           const QString& rpm, const QString& t1, const QString& t2, const QString& t3) {
        dadosVeiculo_posicao r(veip);
        r.definirGravadas(latitude, longitude, hodometroTexto, horimetro, rpm, t1, t2, t3);
        return r;
    };
    // An insert: the odometer and temperatures converted.
    auto comoInserida = [&] {
        return comoGravada(veip.getLatitude(), veip.getLongitude(), hodometroConvertido,
                           veip.getHorimetro(), veip.getRpm(), *temperaturas[0], *temperaturas[1], *temperaturas[2]);
    };

    // A vehicle without a row (the first position, the whole login load) is inserted at once.
    // Otherwise its row is updated; when no row was updated, insert (after a delete when the update
    // failed). Failures before the last insert are not reported: that insert stands in for them. The
    // writer starts with what the last position needed: the insert while a load fills new rows, the
    // update in the live feed; either way, a row ends updated when it exists and inserted when it
    // does not.
    const int tamanhoErro = m_erro.size();
    if (!m_posicaoAtualizada) {
        Resultado r = executarEmOrdem(sqlInsertNovo, kColunasPosicao, colunas, kNumColunasPosicao, nullptr);
        if (r && r.linhasAfetadas() > 0) {
            if (gravada)
                *gravada = comoInserida();
            return;
        }
    }
    m_erro.truncate(tamanhoErro);
    bool falhou = false;
    {
        // The update stores the coordinates rounded.
        const ValorSql latitude = ValorSql::de(seisDecimais(veip.getLatitude()));
        const ValorSql longitude = ValorSql::de(seisDecimais(veip.getLongitude()));
        // The plain update when every column it may keep is set.
        bool todasDefinidas = true;
        for (const int o : atualizacao(true).origem)
            todasDefinidas = todasDefinidas && (o >= 0 || flag(-1 - o));
        const atualizacaoPosicao& atu = atualizacao(!todasDefinidas);
        QVarLengthArray<ValorSql, 64> valores;
        bool manteve = false;
        for (const int o : atu.origem) {
            if (o < 0) {
                const bool f = flag(-1 - o);
                manteve = manteve || !f;
                valores.append(ValorSql::de(qint64(f)));
            } else {
                valores.append(o == iLatitude ? latitude : o == iLongitude ? longitude : colunas[o]);
            }
        }
        Resultado r = executarEmOrdem(atu.sql, atu.ordem.data(), valores.constData(), valores.size(), nullptr);
        if (r && r.linhasAfetadas() > 0) {
            m_posicaoAtualizada = true;
            if (!gravada)
                return;
            const double lat = seisDecimais(veip.getLatitude()), lon = seisDecimais(veip.getLongitude());
            if (!manteve) {
                *gravada = comoGravada(lat, lon, hodometroConvertido, veip.getHorimetro(), veip.getRpm(),
                                       *temperaturas[0], *temperaturas[1], *temperaturas[2]);
                return;
            }
            r = Resultado();
            // Some columns kept their stored values: read back as they are now.
            Resultado m = executar(sqlMantidas, {{":veipveioid", vinculoId(veip.getVeioid())}}, nullptr);
            if (m && m.next()) {
                *gravada = comoGravada(lat, lon, m.valor(0).toString(), dadosInteiro<qint32>(m.valor(1)),
                                       m.valor(2).toString(), m.valor(3).toString(), m.valor(4).toString(),
                                       m.valor(5).toString());
                return;
            }
            m_erro.truncate(tamanhoErro);
            *gravada = comoGravada(lat, lon, hodometroConvertido, veip.getHorimetro(), veip.getRpm(),
                                   *temperaturas[0], *temperaturas[1], *temperaturas[2]);
            return;
        }
        falhou = !r;
    }
    m_posicaoAtualizada = false;
    if (falhou)
        executar(QStringLiteral("delete from veiculo_posicao where veipveioid = :veipveioid"),
                 {{":veipveioid", vinculoId(veip.getVeioid())}}, nullptr);
    m_erro.truncate(tamanhoErro);
    if (executarEmOrdem(sqlInsert, kColunasPosicao, colunas, kNumColunasPosicao,
                        QT_TR_NOOP("Erro ao inserir dados na tabela veiculo_posicao.\nDetalhes: "))) {
        if (gravada)
            *gravada = comoInserida();
    }
}

void dados::insRelatorioPosicoes(const dadosRelatorioPosicoes& rel)
{
    static const QString sql = QStringLiteral("insert into relatorio_posicoes(") + listaColunas(kColunasRelatorio)
                               + QStringLiteral(") values (") + listaColunas(kColunasRelatorio, ":")
                               + QStringLiteral(")");
    static const QVector<QString> nomes = nomesParametros(kColunasRelatorio);
    Parametros p(nomes);
    p << rel.getData() << int(rel.getVelocidade()) << int(rel.getIgnicao()) << int(rel.getBloqueio())
      << int(rel.getBateria()) << rel.getLatitude() << rel.getLongitude() << rel.getEstado() << rel.getMunicipio()
      << rel.getRua() << rel.getBairro() << int(rel.getNumero()) << int(rel.getSatelite()) << int(rel.getMemoria())
      << int(rel.getGps()) << int(rel.getRpm()) << rel.getPontoReferencia() << vinculoId(rel.getHodometro())
      << temperaturaGravada(rel.getTemperatura1()) << temperaturaGravada(rel.getTemperatura2()) << rel.getBateria2()
      << rel.getGps2() << temperaturaGravada(rel.getTemperatura3());
    executar(sql, p.lista(), QT_TR_NOOP("Erro ao inserir dados na tabela relatorio_posicoes\nDetalhes: "));
}

void dados::limparRelatorioPosicoes()
{
    executar(QStringLiteral("delete from relatorio_posicoes"), {},
             QT_TR_NOOP("Erro ao limpar a tabela relatorio_posicoes.\nDetalhes: "), "dados::limparRelatorioPosicoes");
}

// ---------------------------------------------------------------------------
// Positions: queries

namespace {

// A row of veiculo_posicao, its columns in the order of kColunasPosicao from position 'base'.
dadosVeiculo_posicao lerPosicao(const dados::Resultado& r, int base = 0)
{
    auto tx = [&](int i) { return r.texto(base + i); };
    auto u8 = [&](int i) { return dadosInteiro<quint8>(r.valor(base + i)); };
    auto i16 = [&](int i) { return dadosInteiro<qint16>(r.valor(base + i)); };
    auto u16 = [&](int i) { return dadosInteiro<quint16>(r.valor(base + i)); };
    auto i32 = [&](int i) { return dadosInteiro<qint32>(r.valor(base + i)); };
    auto u32 = [&](int i) { return dadosInteiro<quint32>(r.valor(base + i)); };
    auto dbl = [&](int i) { return r.valor(base + i).toDouble(); };
    return dadosVeiculo_posicao(u32(0), tx(1), u8(2), u8(3), u8(4), u8(5), dbl(6), dbl(7), tx(8), tx(9), tx(10),
                                tx(11), tx(12), u16(13), u8(14), u8(15), tx(16), i16(17), i16(18), i16(19), i16(20),
                                i16(21), i16(22), i16(23), i16(24), i16(25), i16(26), i16(27), i16(28), i16(29),
                                i16(30), i16(31), i16(32), i16(33), i16(34), i16(35), i16(36), u8(37), tx(38), i32(39),
                                tx(40), tx(41), tx(42), tx(43), i32(44), u32(45), u16(46), u32(47), tx(48), tx(49));
}

} // namespace

dadosVeiculo_posicao dados::getVeiculo_posicao(quint32 veioid)
{
    static const QString sql = QStringLiteral("select ") + listaColunas(kColunasPosicao)
                               + QStringLiteral(" from veiculo_posicao where veipveioid = :veipveioid");
    Resultado r = executar(sql, {{":veipveioid", vinculoId(veioid)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela veiculo_posicao.\nDetalhes: "),
                           "dados::getVeiculo_posicao");
    if (!r || !r.next())
        return dadosVeiculo_posicao();
    return lerPosicao(r);
}

bool dados::getVeiculos_posicaoAte(int limite, QList<dadosVeiculo_posicao>* lista)
{
    const int tamanhoErro = m_erro.size();
    bool ok = false;
    {
        Resultado r = executar(QStringLiteral("select count(*) from veiculo_posicao"), {}, nullptr);
        ok = r && r.next() && dadosInteiro<qint64>(r.valor(0)) <= limite;
    }
    if (ok) {
        *lista = getVeiculos_posicao();
        ok = m_erro.size() == tamanhoErro;
    }
    m_erro.truncate(tamanhoErro);
    return ok;
}

QList<dadosVeiculo_posicao> dados::getVeiculos_posicao()
{
    static const QString sql = QStringLiteral("select ") + listaColunas(kColunasPosicao)
                               + QStringLiteral(" from veiculo_posicao");
    QList<dadosVeiculo_posicao> lista;
    Resultado r = executar(sql, {}, QT_TR_NOOP("Erro ao obter dados da tabela veiculo_posicao.\nDetalhes: "),
                           "dados::getVeiculos_posicao");
    if (r) {
        while (r.next())
            lista.append(lerPosicao(r));
    }
    return lista;
}

QList<QStringList> dados::getRelatorioPosicoes()
{
    SLOG("dados::getRelatorioPosicoes", 4, " %s\n", "getRelatorioPosicoes()");
    QList<QStringList> lista;
    // "Município" carries a soft hyphen after the í, where a narrow column may break it.
    lista.append(QStringList{tr("Data"), tr("Velocidade"), tr("Ignição"), tr("Bloqueio"), tr("Bateria"),
                             tr("Latitude"), tr("Longitude"), tr("Estado"), tr("Munic\u00ed\u00adpio"), tr("Rua"),
                             tr("Bairro"), tr("Número"), tr("Satélite"), tr("Memória"), tr("GPS"),
                             tr("Ponto Ref. Emb."), tr("Temp. 1"), tr("Temp. 2"), tr("Temp. 3")});

    static const char* const colunas[] = {
        "data", "velocidade", "ignicao", "bloqueio", "bateria2", "latitude", "longitude", "estado", "municipio",
        "rua", "bairro", "numero", "satelite", "memoria", "gps2", "ponto_referencia", "temperatura1",
        "temperatura2", "temperatura3",
    };
    constexpr int n = int(std::size(colunas));
    static const QString sql = QStringLiteral("select ") + listaColunas(colunas)
                               + QStringLiteral(" from relatorio_posicoes order by rowid");
    Resultado r = executar(sql, {}, QT_TR_NOOP("Erro ao obter dados da tabela relatorio_posicoes.\nDetalhes: "),
                           "dados::getRelatorioPosicoes");
    if (!r)
        return lista;
    while (r.next()) {
        QStringList linha;
        linha.reserve(n);
        const QString texto = r.valor(0).toString();
        QDateTime data = QDateTime::fromString(texto, Qt::ISODate);
        if (!data.isValid())
            data = QDateTime::fromString(texto, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        linha.append(data.isValid() ? data.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")) : QString());
        for (int i = 1; i < n; ++i)
            linha.append(r.texto(i));
        lista.append(linha);
    }
    return lista;
}

QList<QStringList> dados::getVeiculosProximos()
{
    QList<QStringList> lista;
    Resultado r = executar(QStringLiteral("select veiplaca, veiplatitude, veiplongitude from veiculo "
                                          "inner join veiculo_posicao on veioid = veipveioid"),
                           {}, QT_TR_NOOP("Erro ao obter dados da tabela veiculo_posicao.\nDetalhes: "),
                           "dados::getVeiculosProximos");
    if (!r)
        return lista;
    const int cPlaca = r.coluna("veiplaca");
    const int cLat = r.coluna("veiplatitude");
    const int cLon = r.coluna("veiplongitude");
    while (r.next())
        lista.append(QStringList{r.valor(cPlaca).toString(), r.valor(cLat).toString(), r.valor(cLon).toString()});
    return lista;
}

QList<QStringList> dados::getPosicoesVeiculos(const QString& lstveioids)
{
    QList<QStringList> lista;
    if (lstveioids.trimmed().isEmpty())
        return lista;

    QList<quint32> ids;
    QString invalido;
    if (!lerListaIds(lstveioids, &ids, &invalido)) {
        relatarFalha(QT_TR_NOOP("Erro ao obter dados da tabela veiculo_posicao.\nDetalhes: "),
                     tr("código de veículo inválido: \"%1\"").arg(invalido));
        linhaErro("dados::getPosicoesVeiculos");
        return lista;
    }

    // One placeholder per id, in groups small enough for any build of the database.
    constexpr int kPorConsulta = 500;
    for (int inicio = 0; inicio < ids.size(); inicio += kPorConsulta) {
        const int fim = std::min<int>(ids.size(), inicio + kPorConsulta);
        QString marcadores;
        for (int i = inicio; i < fim; ++i)
            marcadores += (i > inicio ? QStringLiteral(", :id") : QStringLiteral(":id")) + QString::number(i - inicio);
        QSqlQuery q(m_bd);
        q.setForwardOnly(true);
        // A failed statement only gives no rows here.
        if (!q.prepare(QStringLiteral("select clinome, veiplaca, veipdata, veipvelocidade, veipignicao, veipestado, "
                                      "veipmunicipio, veiprua from veiculo_posicao "
                                      "inner join veiculo on veipveioid = veioid "
                                      "inner join cliente on veiclioid = clioid "
                                      "where veioid in (")
                       + marcadores + QStringLiteral(") order by veiplaca")))
            continue;
        for (int i = inicio; i < fim; ++i)
            q.bindValue(QStringLiteral(":id") + QString::number(i - inicio), vinculoId(ids.at(i)));
        if (!q.exec())
            continue;
        while (q.next()) {
            QStringList linha;
            linha.reserve(8);
            for (int i = 0; i < 8; ++i)
                linha.append(q.value(i).toString());
            lista.append(linha);
        }
    }
    if (ids.size() > kPorConsulta) {
        // Several groups: merge them in the database's plate order (byte by byte).
        std::stable_sort(lista.begin(), lista.end(), [](const QStringList& a, const QStringList& b) {
            return a.at(1).toUtf8() < b.at(1).toUtf8();
        });
    }
    return lista;
}

// ---------------------------------------------------------------------------
// Vehicle queries

namespace {
QList<dadosVeiculo> lerVeiculos(dados::Resultado& r)
{
    QList<dadosVeiculo> lista;
    if (!r)
        return lista;
    while (r.next())
        lista.append(lerVeiculo(r, dadosInteiro<quint32>(r.valor(0))));
    return lista;
}

QList<QStringList> lerTextoVeiculos(dados::Resultado& r)
{
    QList<QStringList> lista;
    if (!r)
        return lista;
    while (r.next()) {
        QStringList linha;
        linha.reserve(kNumColunasTextoVeiculo);
        for (int i = 0; i < kNumColunasTextoVeiculo; ++i)
            linha.append(r.texto(i));
        lista.append(linha);
    }
    return lista;
}

const char* const kErroVeiculo = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela veiculo.\nDetalhes: ");
} // namespace

QList<dadosVeiculo> dados::getVeiculos()
{
    static const QString sql = selecaoVeiculos("order by veiplaca");
    Resultado r = executar(sql, {}, kErroVeiculo, "dados::getVeiculos");
    return lerVeiculos(r);
}

namespace {
// The placemark's columns of the vehicles of a slice: the vehicle, its client's name, its last
// position (NULLs, read as empty texts and zeros, when it has none) and how many occurrences it
// holds. Texts come first, in the order of veiculoKml::Texto; the sort key last.
#define ORVAN_VEICULOS_KML(CONDICAO)                                                                                  \
    "select v.veiplaca, v.veimodelo_marca, v.veicor, v.veidescricao, v.veirota, v.veinota1, v.veinota2, "            \
    "v.veidescr1, v.veidescr2, v.veifrota, v.veigrupo, "                                                           \
    "p.veipdata, p.veipestado, p.veipmunicipio, p.veiprua, p.veipbairro, p.veipporenome, p.veiphodometro, "        \
    "p.veiprpm, p.veiptemperatura1, p.veiptemperatura2, p.veiptemperatura3, p.veipGps2, p.veipBateria2, "          \
    "c.clinome, "                                                                                                  \
    "v.veioperacao, p.veipvelocidade, p.veipignicao, p.veipbloqueio, p.veipbateria, p.veiplatitude, "              \
    "p.veiplongitude, p.veipnumero, p.veipsatelite, p.veipmemoria, p.veiphorimetro, "                              \
    "p.veippontoreferencia_cod, p.veippontoreferencia_dist, p.veippontoreferencia_graus, "                         \
    "(select count(*) from ocorrencia o where o.ocoveioid = v.veioid), v.veiplaca, v.rowid "                       \
    "from veiculo v "                                                                                              \
    "left join cliente c on c.clioid = v.veiclioid "                                                               \
    "left join veiculo_posicao p on p.veipveioid = v.veioid " CONDICAO
} // namespace

QVector<veiculoKml> dados::getVeiculosKml(cursorVeiculoKml& cursor, int quantos)
{
    // The order by plate (vehicles without a plate first, equal plates by row) is the order of the
    // plate's index: a slice seeks its cursor there and reads on from it, so the whole fleet read in
    // slices costs one pass over the index, however many slices it takes. The vehicles without a
    // plate are the index's first run, by row; a slice that ends that run goes on into the plates.
    static const QString semPlaca = QStringLiteral(ORVAN_VEICULOS_KML(
        "where v.veiplaca is null and v.rowid > :linha order by v.rowid limit :quantos"));
    // Every plate is a text (the column's affinity) or a blob, and sorts from the empty text on.
    // The cursor's plate is read on in two seeks, each straight to its first row: the rest of the
    // cursor's own run of equal plates (many vehicles may share a plate, or have an empty one),
    // then the plates after it. One seek for both would walk the run from its start at every
    // slice.
    static const QString mesmaPlaca = QStringLiteral(ORVAN_VEICULOS_KML(
        "where v.veiplaca = :placa and v.rowid > :linha order by v.veiplaca, v.rowid limit :quantos"));
    static const QString placasSeguintes = QStringLiteral(ORVAN_VEICULOS_KML(
        "where v.veiplaca > :placa order by v.veiplaca, v.rowid limit :quantos"));
    QVector<veiculoKml> lista;
    if (quantos <= 0)
        return lista;
    lista.reserve(quantos);
    constexpr int n = veiculoKml::NumTextos;
    auto ler = [&](Resultado& r) {
        while (r.next()) {
            lista.append(veiculoKml());
            veiculoKml& l = lista.last();
            for (int i = 0; i < n; ++i)
                l.textos[i] = r.texto(i);
            l.operacao = dadosInteiro<quint8>(r.valor(n));
            l.velocidade = dadosInteiro<quint8>(r.valor(n + 1));
            l.ignicao = dadosInteiro<quint8>(r.valor(n + 2));
            l.bloqueio = dadosInteiro<quint8>(r.valor(n + 3));
            l.bateria = dadosInteiro<quint8>(r.valor(n + 4));
            l.latitude = r.valor(n + 5).toDouble();
            l.longitude = r.valor(n + 6).toDouble();
            l.numero = dadosInteiro<quint16>(r.valor(n + 7));
            l.satelite = dadosInteiro<quint8>(r.valor(n + 8));
            l.memoria = dadosInteiro<quint8>(r.valor(n + 9));
            l.horimetro = dadosInteiro<qint32>(r.valor(n + 10));
            l.pontoReferenciaCod = dadosInteiro<qint32>(r.valor(n + 11));
            l.pontoReferenciaDist = dadosInteiro<quint32>(r.valor(n + 12));
            l.pontoReferenciaGraus = dadosInteiro<quint16>(r.valor(n + 13));
            l.ocorrencias = dadosInteiro<qint32>(r.valor(n + 14));
            if (cursor.comPlaca > 0)
                cursor.placa = r.valor(n + 15);
            cursor.linha = r.valor(n + 16).toLongLong();
        }
    };
    if (cursor.comPlaca <= 0) {
        if (cursor.comPlaca < 0) {
            cursor.comPlaca = 0;
            cursor.linha = -1;
        }
        Resultado r = executar(semPlaca, {{":linha", cursor.linha}, {":quantos", quantos}}, kErroVeiculo,
                               "dados::getVeiculosKml");
        if (!r)
            return lista;
        ler(r);
        if (lista.size() == quantos)
            return lista;
        // The vehicles without a plate are done: the plates follow, from the first.
        cursor.comPlaca = 1;
        cursor.placa = QStringLiteral("");
        cursor.linha = -1;
    }
    {
        Resultado r = executar(mesmaPlaca,
                               {{":placa", cursor.placa}, {":linha", cursor.linha}, {":quantos", quantos - lista.size()}},
                               kErroVeiculo, "dados::getVeiculosKml");
        if (!r)
            return lista;
        ler(r);
    }
    if (lista.size() == quantos)
        return lista;
    Resultado r = executar(placasSeguintes, {{":placa", cursor.placa}, {":quantos", quantos - lista.size()}},
                           kErroVeiculo, "dados::getVeiculosKml");
    if (r)
        ler(r);
    return lista;
}
#undef ORVAN_VEICULOS_KML

dadosVeiculo dados::getVeiculo(quint32 veioid)
{
    static const QString sql = selecaoVeiculos("where veioid = :veioid");
    Resultado r = executar(sql, {{":veioid", vinculoId(veioid)}}, kErroVeiculo, "dados::getVeiculo");
    if (!r || !r.next())
        return dadosVeiculo();
    return lerVeiculo(r, veioid);
}

QList<dadosVeiculo> dados::getVeiculosRb72()
{
    static const QString sql = selecaoVeiculos("where veiEquipModelo in (1, 8, 13, 22) order by veiplaca");
    Resultado r = executar(sql, {}, kErroVeiculo, "dados::getVeiculosRb72");
    return lerVeiculos(r);
}

QList<QStringList> dados::getPlacasVeiculosRb72()
{
    Resultado r = executar(QStringLiteral("select veioid, veiplaca from veiculo where veiEquipModelo in (1, 8, 13, 22) "
                                          "order by veiplaca"),
                           {}, kErroVeiculo, "dados::getPlacasVeiculosRb72");
    return r.linhasDeTexto({"veioid", "veiplaca"});
}

QList<dadosVeiculo> dados::getVeiculosTovlin()
{
    static const QString sql = selecaoVeiculos("where veiEquipModelo in (15, 18) order by veiplaca");
    Resultado r = executar(sql, {}, kErroVeiculo, "dados::getVeiculosTovlin");
    return lerVeiculos(r);
}

QList<dadosVeiculo> dados::getVeiculosRB64()
{
    static const QString sql = selecaoVeiculos("where (veiserial0 = 235 or veiserial1 = 235) "
                                               "and veiEquipClasse <> 24 and veiEquipClasse <> 106 "
                                               "order by veiplaca");
    Resultado r = executar(sql, {}, kErroVeiculo, "dados::getVeiculosRB64");
    return lerVeiculos(r);
}

QList<QStringList> dados::getVeiculosQLTR()
{
    static const QString sql = selecaoTextoVeiculos("where (veiserial0 = 238 or veiserial1 = 238) "
                                                    "and veiEquipClasse <> 24");
    Resultado r = executar(sql, {}, kErroVeiculo, "dados::getVeiculosQLTR");
    return lerTextoVeiculos(r);
}

// [veioid, veiplaca] of the vehicles getVeiculosQLTR gives, in the same order.
QList<QStringList> dados::getPlacasVeiculosQLTR()
{
    Resultado r = executar(QStringLiteral("select veioid, veiplaca from veiculo where (veiserial0 = 238 or veiserial1 = 238) "
                                          "and veiEquipClasse <> 24"),
                           {}, kErroVeiculo, "dados::getPlacasVeiculosQLTR");
    return r.linhasDeTexto({"veioid", "veiplaca"});
}

QList<QStringList> dados::getVeiculosPRV8()
{
    static const QString sql = selecaoTextoVeiculos("where (veiserial0 = 203 or veiserial1 = 203) "
                                                    "and veiEquipClasse <> 24");
    Resultado r = executar(sql, {}, kErroVeiculo, "dados::getVeiculosPRV8");
    return lerTextoVeiculos(r);
}

QList<QStringList> dados::getVeiculosLayoutAvl()
{
    static const QString sql = selecaoTextoVeiculos("where veisatelital <> 0 and (veiserial0 = 235 or veiserial1 = 235)");
    Resultado r = executar(sql, {}, kErroVeiculo, "dados::getVeiculosLayoutAvl");
    return lerTextoVeiculos(r);
}

// ---------------------------------------------------------------------------
// The vehicles as the map shows them

namespace {
// Only the columns the map's icons use (getVeiculosMapa, getVeiculoMapa): a login's first load of
// the map reads the fleet once, and each flush of live positions reads their vehicles; the other 35
// columns would only be read to be dropped.
#define ORVAN_COLUNAS_VEICULO_MAPA                                                                                    \
    "select veioid, veiplaca, veimodelo_marca, veicor, veidescricao, veisatelital, veioperacao, veinota1, "          \
    "veiCorIcone from veiculo "

veiculoMapa lerFrotaMapa(dados::Resultado& r)
{
    auto u8 = [&r](int i) { return dadosInteiro<quint8>(r.valor(i)); };
    return {dadosInteiro<quint32>(r.valor(0)), r.texto(1), r.texto(2), r.texto(3), r.texto(4), r.texto(7),
            u8(5), u8(6), u8(8)};
}

dadosVeiculo lerVeiculoMapa(dados::Resultado& r)
{
    const veiculoMapa v = lerFrotaMapa(r);
    const QString vazio;
    return dadosVeiculo(v.veioid, 0, v.placa, v.modeloMarca, v.cor, v.descricao, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, v.satelital, v.operacao, vazio, v.nota1, vazio, vazio, vazio,
                        vazio, vazio, 0, 0, 0, 0, v.corIcone);
}
} // namespace

QList<dadosVeiculo> dados::getVeiculosMapa()
{
    static const QString sql = QStringLiteral(ORVAN_COLUNAS_VEICULO_MAPA "order by veiplaca");
    QList<dadosVeiculo> lista;
    Resultado r = executar(sql, {}, kErroVeiculo, "dados::getVeiculosMapa");
    if (!r)
        return lista;
    while (r.next())
        lista.append(lerVeiculoMapa(r));
    return lista;
}

dados::FrotaDoMapa dados::getFrotaDoMapa()
{
    // Read as the table holds it, not sorted by plate: which row counts matters only where an id
    // repeats, and then the fleet is read again in getVeiculosMapa's order.
    static const QString sql = QStringLiteral(ORVAN_COLUNAS_VEICULO_MAPA);
    std::vector<veiculoMapa> lidos;
    {
        Resultado r = executar(sql, {}, kErroVeiculo, "dados::getFrotaDoMapa");
        while (r && r.next())
            lidos.push_back(lerFrotaMapa(r));
    }
    const size_t quantos = lidos.size();
    frotaMapa veiculos(std::move(lidos));
    if (size_t(veiculos.size()) == quantos)
        return veiculos;
    std::vector<veiculoMapa> porPlaca;
    for (const dadosVeiculo& v : getVeiculosMapa())
        porPlaca.push_back(veiculoMapa::de(v));
    return frotaMapa(std::move(porPlaca));
}

dados::VeiculoPorId dados::getVeiculosMapaPorId(const QList<quint32>& veioids)
{
    // The ids go in groups through one prepared statement; the places past a group's last id hold
    // NULL, which matches no vehicle. Of rows that share an id, the first written counts, as in a
    // read of that id alone.
    constexpr int kGrupo = 64;
    static const std::array<QByteArray, kGrupo> nomes = [] {
        std::array<QByteArray, kGrupo> n;
        for (int i = 0; i < kGrupo; ++i)
            n[size_t(i)] = "v" + QByteArray::number(i);
        return n;
    }();
    static const auto ponteiros = [] {
        std::array<const char*, kGrupo> p;
        for (int i = 0; i < kGrupo; ++i)
            p[size_t(i)] = nomes[size_t(i)].constData();
        return p;
    }();
    static const QString sql = [] {
        QString s = QStringLiteral(ORVAN_COLUNAS_VEICULO_MAPA "where veioid in (");
        for (int i = 0; i < kGrupo; ++i)
            s += (i ? QLatin1String(", :") : QLatin1String(":")) + QLatin1String(nomes[size_t(i)]);
        return s + QStringLiteral(") order by rowid");
    }();
    VeiculoPorId veiculos;
    veiculos.reserve(veioids.size());
    for (int inicio = 0; inicio < veioids.size(); inicio += kGrupo) {
        QVariant valores[kGrupo];
        const int n = std::min(kGrupo, int(veioids.size()) - inicio);
        for (int i = 0; i < n; ++i)
            valores[i] = vinculoId(veioids.at(inicio + i));
        Resultado r = executarEmOrdem(sql, ponteiros.data(), valores, kGrupo, kErroVeiculo, "dados::getVeiculosMapaPorId");
        if (!r)
            return veiculos;
        while (r.next()) {
            dadosVeiculo v = lerVeiculoMapa(r);
            if (!veiculos.contains(v.getVeioid()))
                veiculos.insert(v.getVeioid(), v);
        }
    }
    return veiculos;
}
#undef ORVAN_COLUNAS_VEICULO_MAPA

// ---------------------------------------------------------------------------
// Client and actuator queries

QHash<quint32, QString> dados::getNomesClientes()
{
    QHash<quint32, QString> nomes;
    Resultado r = executar(QStringLiteral("select clioid, clinome from cliente"), {},
                           QT_TR_NOOP("Erro ao obter dados da tabela cliente.\nDetalhes: "), "dados::getNomesClientes");
    if (r) {
        while (r.next())
            nomes.insert(dadosInteiro<quint32>(r.valor(0)), r.texto(1));
    }
    return nomes;
}

QList<dadosCliente> dados::getClientes()
{
    QList<dadosCliente> lista;
    Resultado r = executar(QStringLiteral("select clioid, clinome, clitelefone, cliendereco from cliente order by clinome"),
                           {}, QT_TR_NOOP("Erro ao obter dados da tabela cliente.\nDetalhes: "), "dados::getClientes");
    if (!r)
        return lista;
    const int cId = r.coluna("clioid");
    const int cNome = r.coluna("clinome");
    const int cTelefone = r.coluna("clitelefone");
    const int cEndereco = r.coluna("cliendereco");
    while (r.next())
        lista.append(dadosCliente(dadosInteiro<quint32>(r.valor(cId)), r.valor(cNome).toString(),
                                  r.valor(cTelefone).toString(), r.valor(cEndereco).toString()));
    return lista;
}

dadosCliente dados::getCliente(quint32 clioid)
{
    Resultado r = executar(QStringLiteral("select clinome, clitelefone, cliendereco from cliente where clioid = :clioid"),
                           {{":clioid", vinculoId(clioid)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela cliente.\nDetalhes: "), "dados::getCliente");
    if (!r || !r.next())
        return dadosCliente();
    return dadosCliente(clioid, r.valor(r.coluna("clinome")).toString(), r.valor(r.coluna("clitelefone")).toString(),
                        r.valor(r.coluna("cliendereco")).toString());
}

QStringList dados::getVeiculosCliente(quint32 clioid)
{
    QStringList lista;
    Resultado r = executar(QStringLiteral("select veioid from veiculo where veiclioid = :veiclioid"),
                           {{":veiclioid", vinculoId(clioid)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela veiculo.\nDetalhes: "), "dados::getVeiculosCliente");
    if (!r)
        return lista;
    const int cId = r.coluna("veioid");
    while (r.next())
        lista.append(r.valor(cId).toString());
    return lista;
}

QList<QStringList> dados::getAtuadores(quint8 tipo, quint8 tpEquipamento)
{
    QList<QStringList> lista;
    Resultado r = tipo != 0
                      ? executar(QStringLiteral("select atuoid, atudescricao, atutipo, atutpequipamento from atuador "
                                                "where atutipo = :atutipo order by atutipo, upper(atudescricao)"),
                                 {{":atutipo", int(tipo)}},
                                 QT_TR_NOOP("Erro ao obter dados da tabela atuador.\nDetalhes: "), "dados::getAtuadores")
                      : executar(QStringLiteral("select atuoid, atudescricao, atutipo, atutpequipamento from atuador "
                                                "order by atutipo, upper(atudescricao)"),
                                 {}, QT_TR_NOOP("Erro ao obter dados da tabela atuador.\nDetalhes: "),
                                 "dados::getAtuadores");
    if (!r)
        return lista;
    const int cId = r.coluna("atuoid");
    const int cDescricao = r.coluna("atudescricao");
    const int cTipo = r.coluna("atutipo");
    const int cTpEquipamento = r.coluna("atutpequipamento");
    while (r.next()) {
        // Only actuators of the editor's equipment families.
        const QVariant familias = r.valor(cTpEquipamento);
        if ((familias.toULongLong() & tpEquipamento) == 0)
            continue;
        lista.append(QStringList{r.valor(cId).toString(), r.valor(cDescricao).toString(), r.valor(cTipo).toString(),
                                 familias.toString()});
    }
    return lista;
}

dadosAtuador dados::getAtuador(quint16 id)
{
    Resultado r = executar(QStringLiteral("select atudescricao, atutipo, atutpequipamento from atuador "
                                          "where atuoid = :atuoid"),
                           {{":atuoid", int(id)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela atuador.\nDetalhes: "), "dados::getAtuador");
    if (!r || !r.next())
        return dadosAtuador();
    return dadosAtuador(id, r.valor(r.coluna("atudescricao")).toString(),
                        dadosInteiro<quint8>(r.valor(r.coluna("atutipo"))),
                        dadosInteiro<quint8>(r.valor(r.coluna("atutpequipamento"))));
}
