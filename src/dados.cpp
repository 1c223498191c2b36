#include "dados.h"

#include "funcoes.h"
#include "regiaoidioma.h"
#include "sdebug.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QVector>

// ---------------------------------------------------------------------------
// Resultado

dados::Resultado::Resultado(QSqlQuery* consulta, std::unique_ptr<QSqlQuery> propria)
    : m_consulta(consulta), m_propria(std::move(propria))
{
}

dados::Resultado::Resultado(Resultado&& outro) noexcept
    : m_consulta(outro.m_consulta), m_propria(std::move(outro.m_propria))
{
    outro.m_consulta = nullptr;
}

dados::Resultado& dados::Resultado::operator=(Resultado&& outro) noexcept
{
    if (this != &outro) {
        if (m_consulta)
            m_consulta->finish();
        m_consulta = outro.m_consulta;
        m_propria = std::move(outro.m_propria);
        outro.m_consulta = nullptr;
    }
    return *this;
}

dados::Resultado::~Resultado()
{
    if (m_consulta)
        m_consulta->finish();
}

int dados::Resultado::coluna(const char* nome) const
{
    return m_consulta ? m_consulta->record().indexOf(QLatin1String(nome)) : -1;
}

QList<QStringList> dados::Resultado::linhasDeTexto(std::initializer_list<const char*> colunas)
{
    QList<QStringList> linhas;
    if (!m_consulta)
        return linhas;
    QVector<int> indices;
    indices.reserve(int(colunas.size()));
    for (const char* c : colunas)
        indices.append(coluna(c));
    while (m_consulta->next()) {
        QStringList linha;
        linha.reserve(indices.size());
        for (int i : indices)
            linha.append(i >= 0 ? m_consulta->value(i).toString() : QString());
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

    criarTabelas();
    carregarTimezones();
}

dados::~dados()
{
    SLOG("dados::~dados", 4, " %s\n", "> Destruindo objeto");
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
    std::unique_ptr<QSqlQuery> propria;
    QSqlQuery* q = preparar(sql, propria, mensagem, funcaoLinhaErro);
    if (!q)
        return Resultado();
    for (const auto& v : valores)
        vincular(*q, QLatin1String(v.first), v.second);
    return rodar(q, std::move(propria), mensagem, funcaoLinhaErro);
}

dados::Resultado dados::executar(const QString& sql, const QList<std::pair<QString, QVariant>>& valores,
                                 const char* mensagem, const char* funcaoLinhaErro)
{
    std::unique_ptr<QSqlQuery> propria;
    QSqlQuery* q = preparar(sql, propria, mensagem, funcaoLinhaErro);
    if (!q)
        return Resultado();
    for (const auto& v : valores)
        vincular(*q, v.first, v.second);
    return rodar(q, std::move(propria), mensagem, funcaoLinhaErro);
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
    const bool ok = m_bd.transaction();
    SLOG("dados::iniciarTransacao", 0, " %s\n",
         ok ? "transacao iniciada" : qPrintable(m_bd.lastError().text()));
}

void dados::finalizarTransacao()
{
    const bool ok = m_bd.commit();
    SLOG("dados::finalizarTransacao", 0, " %s\n",
         ok ? "transacao finalizada" : qPrintable(m_bd.lastError().text()));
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
