#ifndef DADOS_H
#define DADOS_H

#include <QObject>
#include <QList>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class cliConf;

// The local cache: one SQLite database held in memory, rebuilt at every login.
//
// Bodies live in several files by table group:
//   dados.cpp              life cycle, statement helper, transactions, clears
//   dados_tabelas.cpp      the 44 table creators and the time-zone fill
//   dados_timezone.cpp     time zones and languages
//   dados_veiculos.cpp     clients, vehicles, actuators, positions and their queries
//   dados_eventos.cpp      alerts, occurrences and their queries
//   dados_areas.cpp        routes, areas, reference points, ZPT, point groups
//   dados_logins.cpp       logins, drivers, branches, driver groups
//   dados_terminais.cpp    RB72/PRV8 macros and layouts, keypad messages, sequences
//   dados_acoes.cpp        report definitions, command groups, embedded actions, holidays
//
// Every value from data goes into a statement as a bound value, through dados::executar.
class dados : public QObject
{
    Q_OBJECT
public:
    // Named placeholders and their values: {{":veioid", id}, {":placa", placa}}.
    using Valores = std::initializer_list<std::pair<const char*, QVariant>>;

    // The result of dados::executar: the statement's query while it is read.
    // Releases the statement when it goes out of scope.
    class Resultado
    {
    public:
        Resultado() = default;
        Resultado(QSqlQuery* consulta, std::unique_ptr<QSqlQuery> propria);
        Resultado(Resultado&& outro) noexcept;
        Resultado& operator=(Resultado&& outro) noexcept;
        Resultado(const Resultado&) = delete;
        Resultado& operator=(const Resultado&) = delete;
        ~Resultado();

        explicit operator bool() const { return m_consulta != nullptr; }
        QSqlQuery* operator->() const { return m_consulta; }
        QSqlQuery& consulta() const { return *m_consulta; }
        bool next() { return m_consulta && m_consulta->next(); }
        // Position of a column by name in the result's record (-1 when absent).
        int coluna(const char* nome) const;
        QVariant valor(int coluna) const { return m_consulta->value(coluna); }
        int linhasAfetadas() const { return m_consulta ? m_consulta->numRowsAffected() : 0; }

    private:
        QSqlQuery* m_consulta = nullptr;
        std::unique_ptr<QSqlQuery> m_propria;
    };

    explicit dados(cliConf* dono, QObject* parent = nullptr);
    ~dados() override;

    QString ultimoErro();
    QString nomeConexao() const;
    void iniciarTransacao();
    void finalizarTransacao();
    void esvaziarTabela(const QString& tabela);
    void limparTabela(const QString& tabela);

    // The 44 tables in creation order.
    static const QStringList& tabelas();

    // Conversion of a server date-time text (given format) to the user's zone. The client state
    // installs its own; until then the text is converted from the server zone to the zone held by
    // the language and region settings.
    using ConversorHora = std::function<QString(const QString& texto, const QString& formato)>;
    void setConversorHora(ConversorHora conversor) { m_conversorHora = std::move(conversor); }
    QString horaServidorParaUsuario(const QString& texto, const QString& formato) const;

    // ---- time zones and languages (dados_timezone.cpp) ----
    // [dados_timezone: declarations]

    // ---- clients, vehicles, actuators, positions (dados_veiculos.cpp) ----
    // [dados_veiculos: declarations]

    // ---- alerts and occurrences (dados_eventos.cpp) ----
    // [dados_eventos: declarations]

    // ---- routes, areas, reference points, ZPT, point groups (dados_areas.cpp) ----
    // [dados_areas: declarations]

    // ---- logins, drivers, branches, driver groups (dados_logins.cpp) ----
    // [dados_logins: declarations]

    // ---- RB72/PRV8 terminals, keypad messages, macro sequences (dados_terminais.cpp) ----
    // [dados_terminais: declarations]

    // ---- report definitions, command groups, embedded actions, holidays (dados_acoes.cpp) ----
    // [dados_acoes: declarations]

protected:
    // Prepares the statement (once per text, then reused), binds the values and runs it.
    // On failure: appends tr(mensagem) and the query's own error text to the error text, writes the
    // error line " %s%s\n" ("erro=" and the whole error text) when 'funcaoLinhaErro' is given, and
    // returns an empty Resultado. 'mensagem' is marked with QT_TR_NOOP at the call site.
    Resultado executar(const QString& sql, Valores valores, const char* mensagem,
                       const char* funcaoLinhaErro = nullptr);
    // Same, with values in a list built at run time (one per placeholder name).
    Resultado executar(const QString& sql, const QList<std::pair<QString, QVariant>>& valores,
                       const char* mensagem, const char* funcaoLinhaErro = nullptr);
    // Appends tr(mensagem) followed by 'detalhes' to the error text.
    void relatarFalha(const char* mensagem, const QString& detalhes);
    // Writes the error line for 'funcao': "erro=" and the whole error text, at level 4.
    void linhaErro(const char* funcao, bool comEspaco = false);
    // Runs one CREATE TABLE and checks that the table exists; appends 'mensagem' when it does not.
    void criarTabela(const char* funcao, const QString& sql, const QString& tabela, const QString& mensagem);

    QSqlDatabase& bd() { return m_bd; }

private:
    void criarTabelas();
    void carregarTimezones();

    // The creators, in creation order (bodies in dados_tabelas.cpp).
    void criarTabelaTimeZone();
    void criarTabelaCliente();
    void criarTabelaVeiculo();
    void criarTabelaVeiculo_posicao();
    void criarTabelaAtuador();
    void criarTabelaRelatorio_posicoes();
    void criarTabelaEvento();
    void criarTabelaEvento_veiculo();
    void criarTabelaRota();
    void criarTabelaPontosRota();
    void criarTabelaArea();
    void criarTabelaPontosArea();
    void criarTabelaOcorrencia();
    void criarTabelaPontoReferencia();
    void criarTabelaLogin();
    void criarTabelaLogin_veiculo();
    void criarTabelaMensagem_teclado();
    void criarTabelaRelatorio();
    void criarTabelaGrupoComando();
    void criarTabelaAcaoEmbarcada();
    void criarTabelasRb72();
    void criarTabelasAcaoEmbarcadaKRX600();
    void criarTabelaMotorista();
    void criarTabelaAreaZpt();
    void criarTabelaLayoutGrupoPonto();
    void criarTabelaFilial();
    void criarTabelaGrupoMotorista();
    void criarTabelaAudioZpt();
    void criarTabelaPontosReferenciaEmbarcadosZpt();
    void criarTabelaVeiculoGerenciadora();
    void criarTabelaSequenciaMacroRb72();
    void criarTabelaMacroPRV8();
    void criarTabelaFeriados();
    void criarTabelaAreaCircular();
    void criarTabelaIdioma();
    void insTimezonesSuportados();

    QString m_erro;
    QString m_classe;
    QString m_nomeBd;
    QSqlDatabase m_bd;
    cliConf* m_dono;
    ConversorHora m_conversorHora;
    QHash<QString, QSqlQuery*> m_preparadas;
};

// Reading a column into a member: integers cut to the member's width, NULL or non-numeric as 0.
template <typename T>
inline T dadosInteiro(const QVariant& v)
{
    return static_cast<T>(v.toLongLong());
}
template <>
inline quint64 dadosInteiro<quint64>(const QVariant& v)
{
    return v.toULongLong();
}

#endif // DADOS_H
