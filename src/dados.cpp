#include "dados.h"

#include "dadosveiculo_posicao.h"

#include "funcoes.h"
#include "regiaoidioma.h"
#include "sdebug.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QVector>

#ifdef ORVAN_COM_SQLITE3
#include <sqlite3.h>
#endif

#include <QVarLengthArray>

#include <cstring>
#include <iterator>
#include <limits>

// ---------------------------------------------------------------------------
// Statements prepared on SQLite's own handle

#ifdef ORVAN_COM_SQLITE3
struct dados::Preparada
{
    Preparada(sqlite3* bd_, sqlite3_stmt* stmt_) : bd(bd_), stmt(stmt_)
    {
        const int n = sqlite3_bind_parameter_count(stmt);
        nomes.reserve(n);
        for (int i = 1; i <= n; ++i) {
            const char* nome = sqlite3_bind_parameter_name(stmt, i);
            nomes.append(QByteArray(nome ? nome : ""));
        }
        nomesTexto.reserve(n);
        for (const QByteArray& nome : qAsConst(nomes))
            nomesTexto.append(QString::fromUtf8(nome));
        textos.resize(n);
        vinculados.resize(n);
    }
    ~Preparada() { sqlite3_finalize(stmt); }
    Preparada(const Preparada&) = delete;
    Preparada& operator=(const Preparada&) = delete;

    sqlite3* bd;
    sqlite3_stmt* stmt;
    // Placeholder i + 1's name, looked up when a value is bound by name.
    QVector<QByteArray> nomes;
    QVector<QString> nomesTexto;
    // Texts and blobs bound to placeholder i + 1: held here, so SQLite reads them without a copy.
    QVector<QByteArray> textos;
    // What placeholder i + 1 holds from its last bind of a ValorSql. SQLite keeps a statement's
    // values across its resets: a reused statement given an equal value leaves it bound. Any
    // other bind, and every clearing of the values, makes it unknown.
    struct Vinculado
    {
        enum Tipo : quint8 { DESCONHECIDO, INTEIRO, REAL, TEXTO };
        Tipo tipo = DESCONHECIDO;
        quint64 bits = 0; // the integer, or the real's bits
        QString texto;
    };
    std::vector<Vinculado> vinculados;
    void esquecerVinculos()
    {
        for (Vinculado& v : vinculados)
            v.tipo = Vinculado::DESCONHECIDO;
    }
    // Held by a Resultado: an outer operation still reads it, so a nested one prepares its own.
    bool ocupada = false;
    // The static name table found to list the placeholders in order: values given with it are
    // bound by position.
    const char* const* ordemConfirmada = nullptr;
    // Placeholder index by name (the first of equal names), made when a value by name first comes
    // out of the statement's order.
    QHash<QString, int> indicePorNome;
};
#else
struct dados::Preparada
{
};
#endif

namespace {

#ifdef ORVAN_COM_SQLITE3
// A text's UTF-8 written into 'destino', whose memory is kept from row to row: the same bytes as
// QString::toUtf8(). False for a text with a surrogate ('destino' then undefined): toUtf8 takes it.
bool utf8Reaproveitado(const QString& texto, QByteArray& destino)
{
    const int n = texto.size();
    if (n > (std::numeric_limits<int>::max() - 1) / 3)
        return false;
    destino.resize(3 * n);
    char* const inicio = destino.data();
    char* d = inicio;
    const ushort* u = reinterpret_cast<const ushort*>(texto.constData());
    for (int i = 0; i < n; ++i) {
        const ushort c = u[i];
        if (c < 0x80) {
            *d++ = char(c);
        } else if (c < 0x800) {
            *d++ = char(0xc0 | (c >> 6));
            *d++ = char(0x80 | (c & 0x3f));
        } else if (c >= 0xd800 && c < 0xe000) {
            return false;
        } else {
            *d++ = char(0xe0 | (c >> 12));
            *d++ = char(0x80 | ((c >> 6) & 0x3f));
            *d++ = char(0x80 | (c & 0x3f));
        }
    }
    destino.resize(int(d - inicio));
    return true;
}

// Binds a text to placeholder j + 1 as UTF-8, held by the statement until its next bind; a null
// text is bound as the empty one.
int vincularTextoUtf8(dados::Preparada* p, int j, const QString& texto)
{
    if (texto.isNull())
        return sqlite3_bind_text(p->stmt, j + 1, "", 0, SQLITE_STATIC);
    QByteArray& t = p->textos[j];
    if (!utf8Reaproveitado(texto, t))
        t = texto.toUtf8();
    return sqlite3_bind_text(p->stmt, j + 1, t.constData(), t.size(), SQLITE_STATIC);
}

int vincularValor(dados::Preparada* p, int j, const dados::ValorSql& valor)
{
    using V = dados::Preparada::Vinculado;
    V& antes = p->vinculados[size_t(j)];
    int rc = SQLITE_OK;
    switch (valor.tipo) {
    case dados::ValorSql::INTEIRO:
    case dados::ValorSql::REAL: {
        // A real by its bits: -0.0 and 0.0 are bound apart, as are NaNs.
        const bool inteiro = valor.tipo == dados::ValorSql::INTEIRO;
        const V::Tipo tipo = inteiro ? V::INTEIRO : V::REAL;
        quint64 bits = quint64(valor.inteiro);
        if (!inteiro)
            std::memcpy(&bits, &valor.real, sizeof bits);
        if (antes.tipo == tipo && antes.bits == bits)
            return SQLITE_OK;
        rc = inteiro ? sqlite3_bind_int64(p->stmt, j + 1, valor.inteiro) : sqlite3_bind_double(p->stmt, j + 1, valor.real);
        antes.tipo = tipo;
        antes.bits = bits;
        break;
    }
    case dados::ValorSql::TEXTO: {
        // A null text is bound as the empty one: the two are the same value here.
        const QString nulo;
        const QString& texto = valor.texto ? *valor.texto : nulo;
        if (antes.tipo == V::TEXTO && antes.texto.size() == texto.size() && antes.texto == texto)
            return SQLITE_OK;
        rc = vincularTextoUtf8(p, j, texto);
        antes.tipo = V::TEXTO;
        antes.texto = texto;
        break;
    }
    }
    if (rc != SQLITE_OK)
        antes.tipo = V::DESCONHECIDO;
    return rc;
}

// Whether the values given with the static name table 'nomes' go to the statement's placeholders
// in order; checked once per statement and table.
bool valoresEmOrdem(dados::Preparada* p, const char* const* nomes, int quantidade, bool propria)
{
    if (quantidade != p->nomes.size())
        return false;
    if (p->ordemConfirmada == nomes)
        return true;
    for (int j = 0; j < quantidade; ++j) {
        const QByteArray& nome = p->nomes.at(j);
        if (!nome.startsWith(':') || qstrcmp(nome.constData() + 1, nomes[j]) != 0)
            return false;
    }
    if (!propria)
        p->ordemConfirmada = nomes;
    return true;
}

// Binds one value to placeholder j + 1 with the type the Qt driver gives it; texts are stored as
// the empty text, never as NULL. Texts and blobs are held by the statement until its next bind.
int vincularValor(dados::Preparada* p, int j, const QVariant& valor)
{
    p->vinculados[size_t(j)].tipo = dados::Preparada::Vinculado::DESCONHECIDO;
    sqlite3_stmt* stmt = p->stmt;
    auto vincularTexto = [&](QByteArray utf8) {
        p->textos[j] = std::move(utf8);
        const QByteArray& t = p->textos.at(j);
        return sqlite3_bind_text(stmt, j + 1, t.constData(), t.size(), SQLITE_STATIC);
    };
    // The writers bind thousands of values per load: a number or a text is read where the value holds
    // it, without the conversion calls (a number made null of its type is still bound as NULL).
    static_assert(QT_VERSION < QT_VERSION_CHECK(6, 0, 0), "the value's storage as Qt 5 lays it out");
    const QVariant::Private& d = valor.data_ptr();
    const int tipo = int(d.type);
    switch (tipo) {
    case QMetaType::Int:
        return d.is_null ? sqlite3_bind_null(stmt, j + 1) : sqlite3_bind_int64(stmt, j + 1, d.data.i);
    case QMetaType::Bool:
        return d.is_null ? sqlite3_bind_null(stmt, j + 1) : sqlite3_bind_int64(stmt, j + 1, d.data.b ? 1 : 0);
    case QMetaType::UInt:
        return d.is_null ? sqlite3_bind_null(stmt, j + 1) : sqlite3_bind_int64(stmt, j + 1, d.data.u);
    case QMetaType::LongLong:
        return d.is_null ? sqlite3_bind_null(stmt, j + 1) : sqlite3_bind_int64(stmt, j + 1, d.data.ll);
    case QMetaType::ULongLong:
        return d.is_null ? sqlite3_bind_null(stmt, j + 1)
                         : sqlite3_bind_int64(stmt, j + 1, static_cast<qint64>(d.data.ull));
    case QMetaType::Double:
        return d.is_null ? sqlite3_bind_null(stmt, j + 1) : sqlite3_bind_double(stmt, j + 1, d.data.d);
    case QMetaType::QString: {
        const QString& texto = *static_cast<const QString*>(d.is_shared ? d.data.shared->ptr : &d.data.ptr);
        return vincularTextoUtf8(p, j, d.is_null ? QString() : texto);
    }
    default:
        break;
    }
    if (valor.isNull())
        return sqlite3_bind_null(stmt, j + 1);
    switch (tipo) {
    case QMetaType::QByteArray: {
        p->textos[j] = valor.toByteArray();
        const QByteArray& b = p->textos.at(j);
        return sqlite3_bind_blob(stmt, j + 1, b.constData(), b.size(), SQLITE_STATIC);
    }
    case QMetaType::QDateTime:
        return vincularTexto(valor.toDateTime().toString(Qt::ISODateWithMs).toUtf8());
    case QMetaType::QTime:
        return vincularTexto(valor.toTime().toString(QStringLiteral("hh:mm:ss.zzz")).toUtf8());
    default:
        return vincularTexto(valor.toString().toUtf8());
    }
}

// Value j of an array of T bound to placeholder j + 1.
template <typename T>
int vincularEm(dados::Preparada* p, int j, const void* valores)
{
    return vincularValor(p, j, static_cast<const T*>(valores)[j]);
}

// A TEXT column of the current row. Empty texts are common (a vehicle's unused notes): they share
// the empty text instead of allocating one.
QString textoSqlite(sqlite3_stmt* stmt, int coluna)
{
    const char* texto = reinterpret_cast<const char*>(sqlite3_column_text(stmt, coluna));
    const int bytes = sqlite3_column_bytes(stmt, coluna);
    if (bytes == 0 && texto)
        return QString::fromLatin1("", 0);
    return QString::fromUtf8(texto, bytes);
}

// The error texts as the Qt driver words them (QSqlError::text(): the SQLite text, a space, Qt's text).
QString textoErroSqlite(sqlite3* bd, const char* textoQt)
{
    return QString::fromUtf8(sqlite3_errmsg(bd)) + QLatin1Char(' ')
           + QCoreApplication::translate("QSQLiteResult", textoQt);
}
#else
template <typename T>
int vincularEm(dados::Preparada*, int, const void*)
{
    return 0;
}
#endif

} // namespace

// ---------------------------------------------------------------------------
// Resultado

dados::Resultado::Resultado(QSqlQuery* consulta, std::unique_ptr<QSqlQuery> propria)
    : m_consulta(consulta), m_propria(std::move(propria))
{
}

dados::Resultado::Resultado(Preparada* preparada, bool propria, bool temLinha)
    : m_preparada(preparada), m_preparadaPropria(propria), m_linhaPendente(temLinha), m_fim(!temLinha)
{
}

dados::Resultado::Resultado(Resultado&& outro) noexcept
    : m_consulta(outro.m_consulta), m_propria(std::move(outro.m_propria)), m_preparada(outro.m_preparada),
      m_preparadaPropria(outro.m_preparadaPropria), m_linhaPendente(outro.m_linhaPendente), m_fim(outro.m_fim)
{
    outro.m_consulta = nullptr;
    outro.m_preparada = nullptr;
}

dados::Resultado& dados::Resultado::operator=(Resultado&& outro) noexcept
{
    if (this != &outro) {
        liberar();
        m_consulta = outro.m_consulta;
        m_propria = std::move(outro.m_propria);
        m_preparada = outro.m_preparada;
        m_preparadaPropria = outro.m_preparadaPropria;
        m_linhaPendente = outro.m_linhaPendente;
        m_fim = outro.m_fim;
        outro.m_consulta = nullptr;
        outro.m_preparada = nullptr;
    }
    return *this;
}

dados::Resultado::~Resultado()
{
    liberar();
}

void dados::Resultado::liberar()
{
    if (m_consulta)
        m_consulta->finish();
    m_consulta = nullptr;
#ifdef ORVAN_COM_SQLITE3
    if (m_preparada) {
        if (m_preparadaPropria) {
            delete m_preparada;
        } else {
            // Back to the cache, reset: no read left open on the connection.
            sqlite3_reset(m_preparada->stmt);
            m_preparada->ocupada = false;
        }
    }
#endif
    m_preparada = nullptr;
    m_fim = true;
    m_linhaPendente = false;
}

bool dados::Resultado::next()
{
    if (m_consulta)
        return m_consulta->next();
#ifdef ORVAN_COM_SQLITE3
    if (!m_preparada || m_fim)
        return false;
    // The first step ran in executar: its row is the first one read.
    if (m_linhaPendente) {
        m_linhaPendente = false;
        return true;
    }
    const int rc = sqlite3_step(m_preparada->stmt);
    if (rc == SQLITE_ROW)
        return true;
    m_fim = true;
    if (rc != SQLITE_DONE) {
        SLOG("dados::Resultado::next", 4, " %s%s\n", "erro=",
             qPrintable(textoErroSqlite(m_preparada->bd, "Unable to fetch row")));
        sqlite3_reset(m_preparada->stmt);
    }
#endif
    return false;
}

int dados::Resultado::coluna(const char* nome) const
{
    if (m_consulta)
        return m_consulta->record().indexOf(QLatin1String(nome));
#ifdef ORVAN_COM_SQLITE3
    if (m_preparada) {
        // Case-insensitive, as a Qt record looks names up.
        const int n = sqlite3_column_count(m_preparada->stmt);
        for (int i = 0; i < n; ++i) {
            const char* c = sqlite3_column_name(m_preparada->stmt, i);
            if (c && sqlite3_stricmp(c, nome) == 0)
                return i;
        }
    }
#endif
    return -1;
}

QVariant dados::Resultado::valor(int coluna) const
{
    if (m_consulta)
        return m_consulta->value(coluna);
#ifdef ORVAN_COM_SQLITE3
    // Only on a row, and only a column of it; otherwise an invalid value, as Qt gives.
    if (!m_preparada || m_fim || m_linhaPendente || coluna < 0)
        return QVariant();
    sqlite3_stmt* stmt = m_preparada->stmt;
    if (coluna >= sqlite3_column_count(stmt))
        return QVariant();
    switch (sqlite3_column_type(stmt, coluna)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt, coluna)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, coluna));
    case SQLITE_NULL:
        // As the Qt driver gives NULL: a null text.
        return QVariant(QString());
    case SQLITE_BLOB: {
        const char* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, coluna));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(stmt, coluna)));
    }
    default:
        return QVariant(textoSqlite(stmt, coluna));
    }
#else
    Q_UNUSED(coluna)
    return QVariant();
#endif
}

QString dados::Resultado::texto(int coluna) const
{
#ifdef ORVAN_COM_SQLITE3
    if (!m_consulta && m_preparada && !m_fim && !m_linhaPendente && coluna >= 0
        && coluna < sqlite3_column_count(m_preparada->stmt)) {
        switch (sqlite3_column_type(m_preparada->stmt, coluna)) {
        case SQLITE_TEXT:
            return textoSqlite(m_preparada->stmt, coluna);
        case SQLITE_NULL:
            return QString();
        default:
            break;
        }
    }
#endif
    return valor(coluna).toString();
}

int dados::Resultado::linhasAfetadas() const
{
    if (m_consulta)
        return m_consulta->numRowsAffected();
#ifdef ORVAN_COM_SQLITE3
    if (m_preparada)
        return sqlite3_changes(m_preparada->bd);
#endif
    return 0;
}

QList<QStringList> dados::Resultado::linhasDeTexto(std::initializer_list<const char*> colunas)
{
    QList<QStringList> linhas;
    if (!*this)
        return linhas;
    QVector<int> indices;
    indices.reserve(int(colunas.size()));
    for (const char* c : colunas)
        indices.append(coluna(c));
    while (next()) {
        QStringList linha;
        linha.reserve(indices.size());
        for (int i : indices)
            linha.append(i >= 0 ? texto(i) : QString());
        linhas.append(linha);
    }
    return linhas;
}

// ---------------------------------------------------------------------------
// Life cycle

dados::dados(cliConf* dono, QObject* parent)
    : QObject(parent), m_classe(QStringLiteral("dados")), m_dono(dono)
{
    SLOG("dados::dados", 4, " %s\n", "> Criando objeto");
    m_nomeBd = QStringLiteral(":memory:");

    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        m_erro += tr("O driver sqlite não está disponível.\nDetalhes: ") + m_bd.lastError().text();
        return;
    }

    m_bd = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nomeBd);
    m_bd.setDatabaseName(m_nomeBd);
    if (!m_bd.isOpen() && !m_bd.open()) {
        m_erro += tr("Erro ao tentar abrir a base em memória.\nDetalhes: ") + m_bd.lastError().text();
        return;
    }

    QString versao;
    {
        QSqlQuery q(m_bd);
        if (q.exec(QStringLiteral("SELECT sqlite_version()")) && q.next())
            versao = q.value(0).toString();
    }
    SLOG("dados::dados", 4, " %s - %s\n", "> Versao SQLITE", qPrintable(versao));

#ifdef ORVAN_COM_SQLITE3
    // Statements run on SQLite's own handle of this connection: the driver's per-value work and
    // per-run bookkeeping cost more than the statements themselves.
    const QVariant handle = m_bd.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        m_sqlite = *static_cast<sqlite3* const*>(handle.constData());
    // A rollback while a slice's lot is open (SQLite's own after a failed write, a refused commit,
    // another writer's) takes the lot's positions with it: they are written again.
    if (m_sqlite)
        sqlite3_rollback_hook(
            m_sqlite,
            [](void* eu) {
                auto* d = static_cast<dados*>(eu);
                if (d->m_loteAberto)
                    d->m_loteDesfeito = true;
                // The indexes a load dropped are back with the rollback.
                d->m_indicesAdiados.clear();
            },
            this);
#endif

    criarTabelas();
    carregarTimezones();
}

dados::~dados()
{
    SLOG("dados::~dados", 4, " %s\n", "> Destruindo objeto");
    m_lotesArmados = 0;
    fecharLote();
#ifdef ORVAN_COM_SQLITE3
    for (sqlite3_stmt*& stmt : m_sqlLote) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    if (m_sqlite)
        sqlite3_rollback_hook(m_sqlite, nullptr, nullptr);
#endif
    // Every statement finalized before the connection closes (an unfinalized one keeps it open).
    for (NativaRecente& recente : m_nativasRecentes)
        recente = NativaRecente();
    qDeleteAll(m_nativas);
    m_nativas.clear();
    qDeleteAll(m_preparadas);
    m_preparadas.clear();
    if (m_bd.isOpen())
        m_bd.close();
    m_bd = QSqlDatabase();
}

QString dados::ultimoErro()
{
    QString erro = m_erro;
    m_erro.clear();
    return erro;
}

QString dados::nomeConexao() const
{
    return m_nomeBd;
}

const QStringList& dados::tabelas()
{
    static const QStringList lista = {
        QStringLiteral("timezone"), QStringLiteral("cliente"), QStringLiteral("veiculo"),
        QStringLiteral("veiculo_posicao"), QStringLiteral("atuador"), QStringLiteral("relatorio_posicoes"),
        QStringLiteral("evento"), QStringLiteral("evento_veiculo"), QStringLiteral("rota"),
        QStringLiteral("pontos_rota"), QStringLiteral("area"), QStringLiteral("pontos_area"),
        QStringLiteral("ocorrencia"), QStringLiteral("ponto_referencia"), QStringLiteral("login"),
        QStringLiteral("login_veiculo"), QStringLiteral("mensagem_teclado"), QStringLiteral("relatorio"),
        QStringLiteral("grupo_comando"), QStringLiteral("acao_embarcada"), QStringLiteral("macro_teclado_rb72"),
        QStringLiteral("detalhe_macro_teclado_rb72"), QStringLiteral("layout_teclado_rb72"),
        QStringLiteral("layout_macro_rb72"), QStringLiteral("macro_teclado_rb72_atual"),
        QStringLiteral("tipo_macro_tempo_direcao"), QStringLiteral("layout_acao_embarcada_krx600"),
        QStringLiteral("layout_acao_krx600"), QStringLiteral("acao_embarcada_krx600"),
        QStringLiteral("motorista"), QStringLiteral("area_zpt"), QStringLiteral("layout_grupo_ponto"),
        QStringLiteral("filial"), QStringLiteral("grupoMotorista"), QStringLiteral("audioZpt"),
        QStringLiteral("pontosReferenciaEmbarcadosZpt"), QStringLiteral("veiculo_gerenciadora"),
        QStringLiteral("sequenciamento_macros"), QStringLiteral("macros_PRV8"),
        QStringLiteral("macros_detalhe_PRV8"), QStringLiteral("feriado_grupo"), QStringLiteral("feriado"),
        QStringLiteral("area_circular"), QStringLiteral("idioma"),
    };
    return lista;
}

void dados::criarTabelas()
{
    criarTabelaTimeZone();
    criarTabelaCliente();
    criarTabelaVeiculo();
    criarTabelaVeiculo_posicao();
    criarTabelaAtuador();
    criarTabelaRelatorio_posicoes();
    criarTabelaEvento();
    criarTabelaEvento_veiculo();
    criarTabelaRota();
    criarTabelaPontosRota();
    criarTabelaArea();
    criarTabelaPontosArea();
    criarTabelaOcorrencia();
    criarTabelaPontoReferencia();
    criarTabelaLogin();
    criarTabelaLogin_veiculo();
    criarTabelaMensagem_teclado();
    criarTabelaRelatorio();
    criarTabelaGrupoComando();
    criarTabelaAcaoEmbarcada();
    criarTabelasRb72();
    criarTabelasAcaoEmbarcadaKRX600();
    criarTabelaMotorista();
    criarTabelaAreaZpt();
    criarTabelaLayoutGrupoPonto();
    criarTabelaFilial();
    criarTabelaGrupoMotorista();
    criarTabelaAudioZpt();
    criarTabelaPontosReferenciaEmbarcadosZpt();
    criarTabelaVeiculoGerenciadora();
    criarTabelaSequenciaMacroRb72();
    criarTabelaMacroPRV8();
    criarTabelaFeriados();
    criarTabelaAreaCircular();
    criarTabelaIdioma();
}

void dados::carregarTimezones()
{
    insTimezonesSuportados();
}

void dados::criarTabela(const char* funcao, const QString& sql, const QString& tabela, const QString& mensagem)
{
    SLOG("dados::criarTabela", 4, " %s\n", funcao);
    QSqlQuery q(m_bd);
    q.exec(sql);
    if (!m_bd.tables(QSql::AllTables).contains(tabela, Qt::CaseSensitive)) {
        SLOG("dados::criarTabela", 4, " %s %s\n", funcao, qPrintable(m_bd.lastError().text()));
        m_erro += mensagem;
    }
}

// ---------------------------------------------------------------------------
// Statements

dados::Resultado dados::executar(const QString& sql, Valores valores, const char* mensagem,
                                 const char* funcaoLinhaErro)
{
    QVarLengthArray<Vinculo, 32> vinculos;
    for (const auto& v : valores)
        vinculos.append(Vinculo{v.first, nullptr, &v.second});
    return executarVinculos(sql, vinculos.constData(), vinculos.size(), mensagem, funcaoLinhaErro);
}

dados::Resultado dados::executar(const QString& sql, const QList<std::pair<QString, QVariant>>& valores,
                                 const char* mensagem, const char* funcaoLinhaErro)
{
    QVarLengthArray<Vinculo, 32> vinculos;
    for (const auto& v : valores)
        vinculos.append(Vinculo{nullptr, &v.first, &v.second});
    return executarVinculos(sql, vinculos.constData(), vinculos.size(), mensagem, funcaoLinhaErro);
}

dados::Resultado dados::executarVinculos(const QString& sql, const Vinculo* vinculos, int quantidade,
                                         const char* mensagem, const char* funcaoLinhaErro)
{
    if (m_sqlite) {
        bool propria = false;
        Preparada* p = prepararNativa(sql, propria, mensagem, funcaoLinhaErro);
        if (!p)
            return Resultado();
        return rodarNativa(p, propria, vinculos, quantidade, mensagem, funcaoLinhaErro);
    }
    std::unique_ptr<QSqlQuery> propria;
    QSqlQuery* q = preparar(sql, propria, mensagem, funcaoLinhaErro);
    if (!q)
        return Resultado();
    for (int i = 0; i < quantidade; ++i) {
        const Vinculo& v = vinculos[i];
        vincular(*q, v.nome ? *v.nome : QString(QLatin1String(v.nomeLatin1)), *v.valor);
    }
    return rodar(q, std::move(propria), mensagem, funcaoLinhaErro);
}

bool dados::executarNativaEmOrdem(const QString& sql, const char* const* nomes, int quantidade,
                                  int (*vincular)(Preparada*, int, const void*), const void* valores,
                                  const char* mensagem, const char* funcaoLinhaErro, Resultado* resultado)
{
#ifdef ORVAN_COM_SQLITE3
    if (!m_sqlite)
        return false;
    bool propria = false;
    Preparada* p = prepararNativa(sql, propria, mensagem, funcaoLinhaErro);
    if (!p) {
        *resultado = Resultado();
        return true;
    }
    if (!valoresEmOrdem(p, nomes, quantidade, propria)) {
        if (propria)
            delete p;
        return false;
    }
    for (int j = 0; j < quantidade; ++j) {
        if (vincular(p, j, valores) != SQLITE_OK) {
            falhar(mensagem, textoErroSqlite(p->bd, "Unable to bind parameters"), funcaoLinhaErro);
            sqlite3_clear_bindings(p->stmt);
            p->esquecerVinculos();
            if (propria)
                delete p;
            *resultado = Resultado();
            return true;
        }
    }
    *resultado = passoNativo(p, propria, mensagem, funcaoLinhaErro);
    return true;
#else
    Q_UNUSED(sql) Q_UNUSED(nomes) Q_UNUSED(quantidade) Q_UNUSED(vincular) Q_UNUSED(valores) Q_UNUSED(mensagem)
    Q_UNUSED(funcaoLinhaErro) Q_UNUSED(resultado)
    return false;
#endif
}

dados::Resultado dados::executarEmOrdem(const QString& sql, const char* const* nomes, const QVariant* valores,
                                        int quantidade, const char* mensagem, const char* funcaoLinhaErro)
{
    Resultado nativo;
    if (executarNativaEmOrdem(sql, nomes, quantidade, &vincularEm<QVariant>, valores, mensagem, funcaoLinhaErro, &nativo))
        return nativo;
    // Another order: by name.
    QVarLengthArray<QString, 64> nomesTexto;
    QVarLengthArray<Vinculo, 64> vinculos;
    nomesTexto.reserve(quantidade);
    for (int i = 0; i < quantidade; ++i)
        nomesTexto.append(QLatin1Char(':') + QLatin1String(nomes[i]));
    for (int i = 0; i < quantidade; ++i)
        vinculos.append(Vinculo{nullptr, &nomesTexto[i], &valores[i]});
    return executarVinculos(sql, vinculos.constData(), vinculos.size(), mensagem, funcaoLinhaErro);
}

dados::Resultado dados::executarEmOrdem(const QString& sql, const char* const* nomes, const ValorSql* valores,
                                        int quantidade, const char* mensagem, const char* funcaoLinhaErro)
{
    Resultado nativo;
    if (executarNativaEmOrdem(sql, nomes, quantidade, &vincularEm<ValorSql>, valores, mensagem, funcaoLinhaErro, &nativo))
        return nativo;
    // Another order, or no SQLite handle: as values of the Qt path.
    QVarLengthArray<QVariant, 64> variantes;
    for (int i = 0; i < quantidade; ++i) {
        const ValorSql& v = valores[i];
        variantes.append(v.tipo == ValorSql::INTEIRO ? QVariant(qlonglong(v.inteiro))
                         : v.tipo == ValorSql::REAL  ? QVariant(v.real)
                                                     : QVariant(v.texto ? *v.texto : QString()));
    }
    return executarEmOrdem(sql, nomes, variantes.constData(), quantidade, mensagem, funcaoLinhaErro);
}

void dados::falhar(const char* mensagem, const QString& detalhes, const char* funcaoLinhaErro)
{
    relatarFalha(mensagem, detalhes);
    if (funcaoLinhaErro)
        linhaErro(funcaoLinhaErro);
}

dados::Preparada* dados::prepararNativa(const QString& sql, bool& propria, const char* mensagem,
                                        const char* funcaoLinhaErro)
{
#ifdef ORVAN_COM_SQLITE3
    NativaRecente& recente = m_nativasRecentes[(quintptr(sql.constData()) >> 4) % std::size(m_nativasRecentes)];
    Preparada* achada = nullptr;
    if (recente.p && recente.sql.constData() == sql.constData() && recente.sql.size() == sql.size()) {
        achada = recente.p;
    } else {
        auto it = m_nativas.constFind(sql);
        if (it != m_nativas.constEnd()) {
            achada = *it;
            recente.sql = sql;
            recente.p = achada;
        }
    }
    if (achada && !achada->ocupada) {
        propria = false;
        return achada;
    }

    // Not prepared yet, or being read by an outer operation: prepare a statement of our own.
    const QByteArray texto = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* resto = nullptr;
    const int rc = sqlite3_prepare_v2(m_sqlite, texto.constData(), texto.size() + 1, &stmt, &resto);
    if (rc != SQLITE_OK || !stmt) {
        sqlite3_finalize(stmt);
        falhar(mensagem, textoErroSqlite(m_sqlite, "Unable to execute statement"), funcaoLinhaErro);
        return nullptr;
    }
    // One statement per text, as the Qt driver demands.
    if (resto && !QString::fromUtf8(resto).trimmed().isEmpty()) {
        sqlite3_finalize(stmt);
        falhar(mensagem, textoErroSqlite(m_sqlite, "Unable to execute multiple statements at a time"),
               funcaoLinhaErro);
        return nullptr;
    }
    auto* p = new Preparada(m_sqlite, stmt);
    propria = achada != nullptr;
    if (!propria)
        m_nativas.insert(sql, p);
    return p;
#else
    Q_UNUSED(sql) Q_UNUSED(propria) Q_UNUSED(mensagem) Q_UNUSED(funcaoLinhaErro)
    return nullptr;
#endif
}

dados::Resultado dados::rodarNativa(Preparada* p, bool propria, const Vinculo* vinculos, int quantidade,
                                    const char* mensagem, const char* funcaoLinhaErro)
{
#ifdef ORVAN_COM_SQLITE3
    sqlite3_stmt* stmt = p->stmt;
    // Placeholders given no value are NULL, whatever an earlier run bound.
    sqlite3_clear_bindings(stmt);
    p->esquecerVinculos();
    const int n = p->nomes.size();
    auto mesmoNome = [p](int j, const Vinculo& v) {
        return v.nome ? p->nomesTexto.at(j) == *v.nome : qstrcmp(p->nomes.at(j).constData(), v.nomeLatin1) == 0;
    };
    // Values usually come in the statement's order: try the next placeholder first.
    int dica = 0;
    for (int i = 0; i < quantidade; ++i) {
        const Vinculo& v = vinculos[i];
        int j = -1;
        if (dica < n && mesmoNome(dica, v)) {
            j = dica;
        } else if (v.nome) {
            if (p->indicePorNome.isEmpty()) {
                p->indicePorNome.reserve(n);
                for (int k = n - 1; k >= 0; --k)
                    p->indicePorNome.insert(p->nomesTexto.at(k), k);
            }
            j = p->indicePorNome.value(*v.nome, -1);
        } else {
            for (int k = 0; k < n; ++k) {
                if (mesmoNome(k, v)) {
                    j = k;
                    break;
                }
            }
        }
        if (j < 0)
            continue; // a name the statement does not use, ignored as the Qt driver does
        dica = j + 1;

        const int rc = vincularValor(p, j, *v.valor);
        if (rc != SQLITE_OK) {
            falhar(mensagem, textoErroSqlite(p->bd, "Unable to bind parameters"), funcaoLinhaErro);
            sqlite3_clear_bindings(stmt);
            p->esquecerVinculos();
            if (propria)
                delete p;
            return Resultado();
        }
    }

    return passoNativo(p, propria, mensagem, funcaoLinhaErro);
#else
    Q_UNUSED(p) Q_UNUSED(propria) Q_UNUSED(vinculos) Q_UNUSED(quantidade) Q_UNUSED(mensagem)
    Q_UNUSED(funcaoLinhaErro)
    return Resultado();
#endif
}

bool dados::lerNativa(const QString& sql, const std::function<bool(sqlite3_stmt*)>& ler)
{
#ifdef ORVAN_COM_SQLITE3
    if (!m_sqlite)
        return false;
    const int tamanhoErro = m_erro.size();
    bool propria = false;
    Preparada* p = prepararNativa(sql, propria, nullptr, nullptr);
    if (!p) {
        // The general path words its own failure.
        m_erro.truncate(tamanhoErro);
        return false;
    }
    if (!propria)
        p->ocupada = true;
    const bool lida = ler(p->stmt);
    if (propria) {
        delete p;
    } else {
        sqlite3_reset(p->stmt);
        p->ocupada = false;
    }
    return lida;
#else
    Q_UNUSED(sql) Q_UNUSED(ler)
    return false;
#endif
}

dados::Resultado dados::passoNativo(Preparada* p, bool propria, const char* mensagem, const char* funcaoLinhaErro)
{
#ifdef ORVAN_COM_SQLITE3
    // Only positions go in a slice's lot: any other write commits it first.
    if (m_loteAberto && !m_gravandoPosicao && !sqlite3_stmt_readonly(p->stmt))
        fecharLote();
    const int rc = sqlite3_step(p->stmt);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
        if (!propria)
            p->ocupada = true;
        return Resultado(p, propria, rc == SQLITE_ROW);
    }
    // The Qt driver words a failed run as a failed fetch.
    const QString detalhes = textoErroSqlite(p->bd, "Unable to fetch row");
    sqlite3_reset(p->stmt);
    if (propria)
        delete p;
    falhar(mensagem, detalhes, funcaoLinhaErro);
    return Resultado();
#else
    Q_UNUSED(p) Q_UNUSED(propria) Q_UNUSED(mensagem) Q_UNUSED(funcaoLinhaErro)
    return Resultado();
#endif
}

QSqlQuery* dados::preparar(const QString& sql, std::unique_ptr<QSqlQuery>& propria, const char* mensagem,
                           const char* funcaoLinhaErro)
{
    auto it = m_preparadas.constFind(sql);
    if (it != m_preparadas.constEnd() && !(*it)->isActive())
        return *it;

    // Not prepared yet, or being read by an outer operation: prepare a query of our own.
    auto nova = std::make_unique<QSqlQuery>(m_bd);
    nova->setForwardOnly(true);
    if (!nova->prepare(sql)) {
        relatarFalha(mensagem, nova->lastError().text());
        if (funcaoLinhaErro)
            linhaErro(funcaoLinhaErro);
        return nullptr;
    }
    if (it == m_preparadas.constEnd()) {
        QSqlQuery* q = nova.release();
        m_preparadas.insert(sql, q);
        return q;
    }
    propria = std::move(nova);
    return propria.get();
}

void dados::vincular(QSqlQuery& q, const QString& nome, const QVariant& valor)
{
    // Texts are stored as the empty text, never as NULL, whatever the caller's QString holds.
    static const QVariant textoVazio(QString::fromLatin1(""));
    if (valor.userType() == QMetaType::QString && valor.isNull())
        q.bindValue(nome, textoVazio);
    else
        q.bindValue(nome, valor);
}

dados::Resultado dados::rodar(QSqlQuery* q, std::unique_ptr<QSqlQuery> propria, const char* mensagem,
                              const char* funcaoLinhaErro)
{
    if (!q->exec()) {
        relatarFalha(mensagem, q->lastError().text());
        q->finish();
        if (funcaoLinhaErro)
            linhaErro(funcaoLinhaErro);
        return Resultado();
    }
    return Resultado(q, std::move(propria));
}

void dados::relatarFalha(const char* mensagem, const QString& detalhes)
{
    m_erro += QCoreApplication::translate("dados", mensagem) + detalhes;
}

void dados::linhaErro(const char* funcao, bool comEspaco)
{
    const QByteArray erro = m_erro.toLatin1();
    SDebug& log = SDebug::instancia();
    if (log.ativo())
        log.escreverLinha(SDebug::caminhoFonte(__FILE__), QString::fromLatin1(funcao), __LINE__, 4,
                          comEspaco ? " %s %s\n" : " %s%s\n", "erro=", erro.constData());
}

// ---------------------------------------------------------------------------
// Transactions and clears

void dados::iniciarTransacao()
{
    // A load's transaction never holds a slice's positions, nor they the load.
    fecharLote();
    const bool ok = m_bd.transaction();
    SLOG("dados::iniciarTransacao", 0, " %s\n",
         ok ? "transacao iniciada" : qPrintable(m_bd.lastError().text()));
}

void dados::finalizarTransacao()
{
    QString erro;
    const bool ok = refazerIndices(&erro) && m_bd.commit();
    if (!erro.isEmpty())
        m_bd.rollback();
    SLOG("dados::finalizarTransacao", 0, " %s\n",
         ok ? "transacao finalizada" : qPrintable(m_bd.lastError().text()));
}

bool dados::desarmarLote()
{
    if (m_lotesArmados > 0)
        --m_lotesArmados;
    return fecharLote();
}

bool dados::fecharLote()
{
    return terminarLote();
}

bool dados::passoLote(int qual)
{
#ifdef ORVAN_COM_SQLITE3
    static const char* const sqls[3] = {"begin", "commit", "rollback"};
    sqlite3_stmt*& stmt = m_sqlLote[qual];
    if (!stmt && sqlite3_prepare_v2(m_sqlite, sqls[qual], -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
        return false;
    }
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
#else
    Q_UNUSED(qual)
    return false;
#endif
}

bool dados::terminarLote()
{
#ifdef ORVAN_COM_SQLITE3
    if (!m_loteAberto)
        return false;
    // Still open unless someone else ended it (then the rollback hook tells whether it was kept).
    if (!m_loteDesfeito && m_sqlite && !sqlite3_get_autocommit(m_sqlite) && !passoLote(1)) {
        SLOG("dados::fecharLote", 4, " %s%s\n", "commit recusado: ", sqlite3_errmsg(m_sqlite));
        if (!sqlite3_get_autocommit(m_sqlite))
            passoLote(2);
        m_loteDesfeito = true;
    }
    m_loteAberto = false;
    if (m_loteDesfeito) {
        regravarLote();
        return true;
    }
    m_posicoesDoLote.clear();
#endif
    return false;
}

void dados::regravarLote()
{
    m_loteAberto = false;
    m_loteDesfeito = false;
    std::vector<dadosVeiculo_posicao> posicoes;
    posicoes.swap(m_posicoesDoLote);
    const int armados = m_lotesArmados;
    m_lotesArmados = 0;
    for (const dadosVeiculo_posicao& p : posicoes)
        gravarPosicao(p, nullptr);
    m_lotesArmados = armados;
}

qint64 dados::totalAlteracoes() const
{
#ifdef ORVAN_COM_SQLITE3
    if (m_sqlite)
        return qint64(sqlite3_total_changes64(m_sqlite));
#endif
    return -1;
}

void dados::adiarIndices(const QString& tabela)
{
#ifdef ORVAN_COM_SQLITE3
    if (!m_sqlite || sqlite3_get_autocommit(m_sqlite) || !tabelas().contains(tabela, Qt::CaseSensitive))
        return;
    QSqlQuery q(m_bd);
    if (!q.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM ") + tabela + QStringLiteral(")")) || !q.next()
        || q.value(0).toInt() != 0)
        return;
    // A statement still open on the schema would lock it against the drops.
    q.finish();
    // Only the indexes made by a statement of their own (origin 'c'), not unique.
    QSqlQuery indices(m_bd);
    indices.prepare(QStringLiteral("SELECT l.name, m.sql FROM pragma_index_list(?) AS l JOIN sqlite_master AS m "
                                   "ON m.name = l.name WHERE l.origin = 'c' AND NOT l.\"unique\" AND m.sql IS NOT NULL"));
    indices.addBindValue(tabela);
    if (!indices.exec())
        return;
    QStringList nomes, sqls;
    while (indices.next()) {
        nomes << indices.value(0).toString();
        sqls << indices.value(1).toString();
    }
    indices.finish();
    for (int i = 0; i < nomes.size(); ++i) {
        QSqlQuery remover(m_bd);
        if (!remover.exec(QStringLiteral("DROP INDEX \"") + nomes[i] + QStringLiteral("\""))) {
            SLOG("dados::adiarIndices", 4, " %s%s\n", "indice mantido: ", qPrintable(remover.lastError().text()));
            continue;
        }
        m_indicesAdiados << sqls[i];
    }
#else
    Q_UNUSED(tabela)
#endif
}

bool dados::refazerIndices(QString* erro)
{
    QStringList sqls;
    sqls.swap(m_indicesAdiados);
#ifdef ORVAN_COM_SQLITE3
    // Rolled back already (the rollback hook emptied the list too): the indexes came back with it.
    if (!m_sqlite || sqlite3_get_autocommit(m_sqlite))
        return true;
#endif
    if (sqls.isEmpty())
        return true;
    // Each index is made by sorting every row: within the page cache's size the sort stays in
    // memory, beyond it it goes through temporary files. The cache's pages are all in memory
    // anyway, so only the sort sees a larger size, while the indexes are made.
    QSqlQuery q(m_bd);
    const QString tamanhoAntes =
        q.exec(QStringLiteral("PRAGMA cache_size")) && q.next() ? q.value(0).toString() : QString();
    q.finish();
    if (!tamanhoAntes.isEmpty())
        q.exec(QStringLiteral("PRAGMA cache_size = -65536"));
    bool feitos = true;
    for (const QString& sql : qAsConst(sqls)) {
        if (!q.exec(sql)) {
            *erro = q.lastError().text();
            feitos = false;
            break;
        }
    }
    if (!tamanhoAntes.isEmpty())
        q.exec(QStringLiteral("PRAGMA cache_size = ") + tamanhoAntes);
    return feitos;
}

bool dados::confirmarTransacao()
{
    QString detalhes;
    if (refazerIndices(&detalhes) && m_bd.commit()) {
        SLOG("dados::confirmarTransacao", 0, " %s\n", "transacao finalizada");
        return true;
    }
    if (detalhes.isEmpty())
        detalhes = m_bd.lastError().text();
    // A transaction left open would swallow every later write of the session.
    const bool desfeita = m_bd.rollback();
    SLOG("dados::confirmarTransacao", 4, " %s%s%s\n", "commit recusado: ", qPrintable(detalhes),
         desfeita ? " (desfeita)" : "");
    m_erro += tr("Erro ao gravar a carga no cache; ela foi desfeita.\nDetalhes: ") + detalhes;
    return false;
}

void dados::esvaziarTabela(const QString& tabela)
{
    if (!tabelas().contains(tabela, Qt::CaseSensitive)) {
        m_erro += tr("Erro ao limpar a tabela %1.\nDetalhes: ").arg(tabela) + tr("tabela desconhecida");
        return;
    }
    QSqlQuery q(m_bd);
    if (!q.prepare(QStringLiteral("delete from ") + tabela) || !q.exec())
        m_erro += tr("Erro ao limpar a tabela %1.\nDetalhes: ").arg(tabela) + q.lastError().text();
}

void dados::limparTabela(const QString& tabela)
{
    if (!tabelas().contains(tabela, Qt::CaseSensitive)) {
        m_erro += QStringLiteral("Erro ao limpar a tabela %1.\nDetalhes: ").arg(tabela)
                  + tr("tabela desconhecida");
        SLOG("dados::limparTabela", 4, "erro = %s", qPrintable(m_erro));
        return;
    }
    QSqlQuery q(m_bd);
    if (!q.exec(QStringLiteral("delete from ") + tabela)) {
        m_erro += QStringLiteral("Erro ao limpar a tabela %1.\nDetalhes: ").arg(tabela) + q.lastError().text();
        SLOG("dados::limparTabela", 4, "erro = %s", qPrintable(m_erro));
    }
}

QString dados::horaServidorParaUsuario(const QString& texto, const QString& formato) const
{
    if (m_conversorHora)
        return m_conversorHora(texto, formato);
    if (QDateTime::fromString(texto, formato).isValid() == false)
        return QString();
    const QByteArray fuso = RegiaoIdioma::instancia()->getFusoHorario().toLatin1();
    const QTimeZone destino = fuso.isEmpty() ? QTimeZone::systemTimeZone() : QTimeZone(fuso);
    return converterDataHoraFuso(texto, formato, QTimeZone("America/Sao_Paulo"), destino);
}

#include "moc_dados.cpp"
