#ifndef DADOS_H
#define DADOS_H

#include <QObject>
#include <QList>
#include <QVector>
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
#include <vector>

class cliConf;
struct sqlite3;
struct sqlite3_stmt;

// The local cache: one SQLite database held in memory, rebuilt at every login.
//
// Bodies live in several files by table group:
//   dados.cpp              life cycle, statement helper, transactions, clears
//   dados_timezone.cpp     time zones and languages
//   dados_veiculos.cpp     clients, vehicles, actuators, positions and their queries
//   dados_eventos.cpp      alerts, occurrences and their queries
//   dados_areas.cpp        routes, areas, reference points, ZPT, point groups
//   dados_logins.cpp       logins, drivers, branches, driver groups
//   dados_terminais.cpp    RB72/PRV8 macros and layouts, keypad messages, sequences
//   dados_acoes.cpp        report definitions, command groups, embedded actions, holidays
//   dados_resumos.cpp      driving-time types, holiday and circular-area readers, summaries
//   dados_presenca.cpp     whether any vehicle of a device model or class exists
//
// Every value from data goes into a statement as a bound value, through dados::executar.
class dados : public QObject
{
    Q_OBJECT
public:
    // Named placeholders and their values: {{":veioid", id}, {":placa", placa}}.
    using Valores = std::initializer_list<std::pair<const char*, QVariant>>;

    // A statement prepared on SQLite's own handle (defined in dados.cpp).
    struct Preparada;

    // The result of dados::executar: the statement while it is read.
    // Releases the statement when it goes out of scope.
    class Resultado
    {
    public:
        Resultado() = default;
        Resultado(QSqlQuery* consulta, std::unique_ptr<QSqlQuery> propria);
        Resultado(Preparada* preparada, bool propria, bool temLinha);
        Resultado(Resultado&& outro) noexcept;
        Resultado& operator=(Resultado&& outro) noexcept;
        Resultado(const Resultado&) = delete;
        Resultado& operator=(const Resultado&) = delete;
        ~Resultado();

        explicit operator bool() const { return m_consulta != nullptr || m_preparada != nullptr; }
        bool next();
        // Position of a column by name in the result (-1 when absent), case-insensitive.
        int coluna(const char* nome) const;
        // INTEGER as qlonglong, REAL as double, TEXT as QString, BLOB as QByteArray, NULL as a null QString.
        QVariant valor(int coluna) const;
        // The column as valor(coluna).toString() gives it; a text or NULL without the QVariant.
        QString texto(int coluna) const;
        int linhasAfetadas() const;
        // Every remaining row as texts, the named columns in the given order (NULL as the empty text).
        QList<QStringList> linhasDeTexto(std::initializer_list<const char*> colunas);

    private:
        void liberar();

        // The Qt path, used only when the connection gives no SQLite handle.
        QSqlQuery* m_consulta = nullptr;
        std::unique_ptr<QSqlQuery> m_propria;
        // The SQLite path: the statement, whether it is ours alone (finalized with us), and the state
        // of the read: the first step ran in executar, so its row waits for the first next().
        Preparada* m_preparada = nullptr;
        bool m_preparadaPropria = false;
        bool m_linhaPendente = false;
        bool m_fim = true;
    };

    // One value bound by position without a QVariant, for the writers that run once per row of
    // a feed: an integer, a real or a text (a null text is stored as the empty one; the text
    // must outlive the call).
    struct ValorSql
    {
        enum Tipo : quint8 { INTEIRO, REAL, TEXTO };
        Tipo tipo = INTEIRO;
        qint64 inteiro = 0;
        double real = 0;
        const QString* texto = nullptr;
        static ValorSql de(qint64 v) { ValorSql x; x.inteiro = v; return x; }
        static ValorSql de(double v) { ValorSql x; x.tipo = REAL; x.real = v; return x; }
        static ValorSql de(const QString& v) { ValorSql x; x.tipo = TEXTO; x.texto = &v; return x; }
    };
    // One bound value: the placeholder name (either Latin-1 text or a QString) and its value.
    struct Vinculo
    {
        const char* nomeLatin1;
        const QString* nome;
        const QVariant* valor;
    };

    // A line of the occurrence summaries: an alert text under one kind and its count, as the cache
    // gives them, and whether every occurrence of that text, of any kind, was viewed.
    struct LinhaResumo
    {
        QString configuracao;
        QString quantidade;
        QString tipo;
        bool visualizada = true;
    };

    // An unsigned id as a bound value: signed 64-bit, because the SQLite driver turns an unsigned value
    // of 2^63 or more into a lossy real. Read back as unsigned, every id round-trips.
    static QVariant vinculoId(quint64 id) { return QVariant(static_cast<qint64>(id)); }

    explicit dados(cliConf* dono, QObject* parent = nullptr);
    ~dados() override;

    QString ultimoErro();
    QString nomeConexao() const;
    void iniciarTransacao();
    void finalizarTransacao();
    // Commits the open transaction; when the commit fails, rolls it back and appends the error to
    // the error text. True when committed.
    bool confirmarTransacao();
    // Inside an open transaction, into an empty table: the table's indexes that are not unique are
    // dropped, and made again from the rows by confirmarTransacao before it commits (a rollback
    // brings them back by itself). One index made from every row costs much less than one kept up
    // row by row. Unique indexes stay: inserts may rely on them for conflicts. Nothing is done
    // when the table holds a row or no transaction is open.
    void adiarIndices(const QString& tabela);
    // Rows inserted, changed or deleted on the connection since it opened; -1 when the driver cannot
    // tell. Two equal readings mean nothing was written in between.
    qint64 totalAlteracoes() const;
    // The position writes of a reader's slice of frames in one transaction: while armed (armarLote,
    // nested, each undone by desarmarLote, which closes the lot), a position written outside any
    // transaction opens one, and fecharLote commits it. A load's transaction (iniciarTransacao) commits it first, and so
    // does any other write on the native path, so that the lot only ever holds positions. When the
    // lot is lost (its commit refused, or SQLite rolled it back after a failed write), its
    // positions are written again one by one.
    void armarLote() { ++m_lotesArmados; }
    bool desarmarLote();
    // True when the lot was lost and written again (its errors, if any, in the error text).
    bool fecharLote();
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
    // Language record in stidioma.h (named here by an elaborated type name; callers include it).
    // The readers report nothing: a failed read gives an invalid zone, an empty list or the default record.
    void insIdioma(const class stIdioma& idioma);
    QTimeZone getTimeZoneById(const QString& id);
    QList<QTimeZone> getListTimezone();
    QList<class stIdioma> getListaIdiomas();
    class stIdioma getIdiomaById(quint16 id);


    // ---- clients, vehicles, actuators, positions (dados_veiculos.cpp) ----
    // [dados_veiculos: declarations]
    // Row classes in dadoscliente.h, dadosveiculo.h, dadosveiculo_posicao.h, dadosatuador.h and
    // dadosrelatorioposicoes.h (named here by elaborated type names; callers include those headers).
    // Removing a client or a vehicle also removes the vehicle's position and occurrences.
    void insCliente(const class dadosCliente& cliente);
    void insVeiculo(const class dadosVeiculo& vei, bool excluirAntes);
    void insAtuador(const class dadosAtuador& atuador);
    void remCliente(quint32 clioid);
    void remVeiculo(quint32 veioid);
    void remTodosVeiculos();
    void atuCorIconeVeiculo(uint8_t corIcone, quint32 veioid);
    // Writes the vehicle's position (updates its row, or inserts one); with 'gravada', also gives the
    // row as the cache holds it now, with its conversions. A slice's lot keeps the position itself.
    void insVeiculo_posicao(class dadosVeiculo_posicao veip, class dadosVeiculo_posicao* gravada = nullptr);
    void insRelatorioPosicoes(const class dadosRelatorioPosicoes& relatorio);
    void limparRelatorioPosicoes();
    class dadosVeiculo_posicao getVeiculo_posicao(quint32 veioid);
    // Every stored position.
    QList<class dadosVeiculo_posicao> getVeiculos_posicao();
    // A title row, then one row of 19 texts per report row (dates as "dd-MM-yyyy hh:mm:ss").
    QList<QStringList> getRelatorioPosicoes();
    // Plate, latitude and longitude of every vehicle with a position.
    QList<QStringList> getVeiculosProximos();
    // Client, plate, date, speed, ignition, state, city and street of the listed vehicles ("1, 2,3"),
    // by plate. A list with anything but decimal ids gives an empty result and a failure report.
    QList<QStringList> getPosicoesVeiculos(const QString& lstveioids);
    QList<class dadosVeiculo> getVeiculos();
    // Every vehicle, by plate, with only what the map shows filled in (id, plate, model, colour,
    // description, note 1, satellite, operation and icon colour); the rest at the default record's values.
    QList<class dadosVeiculo> getVeiculosMapa();
    // The given vehicles with what the map shows, filled as getVeiculosMapa fills them, by id; an id
    // without a vehicle is left out. A failed read leaves its error and gives what was read before it.
    using VeiculoPorId = QHash<quint32, class dadosVeiculo>;
    VeiculoPorId getVeiculosMapaPorId(const QList<quint32>& veioids);
    // Every vehicle as getVeiculosMapa gives it, by id; of rows that share an id, the last of that read.
    using FrotaDoMapa = class frotaMapa;
    FrotaDoMapa getFrotaDoMapa();
    // The vehicles after 'cursor' in the order by plate (at most 'quantos'), with their clients'
    // names, last positions and occurrence counts, each row read whole in one query; 'cursor' moves
    // to the last one given. Fewer than 'quantos' (none on a failed read): the fleet is all read.
    QVector<struct veiculoKml> getVeiculosKml(struct cursorVeiculoKml& cursor, int quantos);
    class dadosVeiculo getVeiculo(quint32 veioid);
    QList<class dadosVeiculo> getVeiculosRb72();
    // Id and plate of the RB72 vehicles, by plate: what a vehicle choice shows.
    QList<QStringList> getPlacasVeiculosRb72();
    QList<class dadosVeiculo> getVeiculosTovlin();
    QList<class dadosVeiculo> getVeiculosRB64();
    // Text rows: the first 31 columns of veiculo (veioid to veisatelital) as texts.
    QList<QStringList> getVeiculosQLTR();
    // [veioid, veiplaca] of the same vehicles (the layout register's combo).
    QList<QStringList> getPlacasVeiculosQLTR();
    QList<QStringList> getVeiculosPRV8();
    QList<QStringList> getVeiculosLayoutAvl();
    // Every client's name by id.
    QHash<quint32, QString> getNomesClientes();
    // Every cached position into 'lista' when there are at most 'limite' of them; false, with no
    // error text left, when there are more or a read fails.
    bool getVeiculos_posicaoAte(int limite, QList<class dadosVeiculo_posicao>* lista);
    QList<class dadosCliente> getClientes();
    class dadosCliente getCliente(quint32 clioid);
    QStringList getVeiculosCliente(quint32 clioid);
    // Id, description, kind and families of the actuators of one kind (0: every kind) whose families
    // share a bit with 'tpEquipamento'.
    QList<QStringList> getAtuadores(quint8 tipo, quint8 tpEquipamento);
    class dadosAtuador getAtuador(quint16 id);


    // ---- alerts and occurrences (dados_eventos.cpp) ----
    // [dados_eventos: declarations]
    // Row classes in dadosevento.h and dadosocorrencia.h (named here by elaborated type names, which
    // declare them at namespace scope; callers include those headers).
    // Status letters are the server's: 'V' marks the id and the earlier ones viewed, 'C' concludes them.
    void insEvento(const class dadosEvento& evento);
    void insEvento_veiculo(quint32 eveoid, quint32 veioid);
    void insOcorrencia(const class dadosOcorrencia& ocorrencia);
    void atuOcorrencia(quint64 ocooid, const QString& eventoConf, const QString& login,
                       const QString& dtVisualizado, char status);
    void remOcorrencia(quint64 ocooid, const QString& eventoConf, char status);
    void remOcorrenciasComandoExpirado(quint64 ocooid);
    void remOcorrenciaVeiculo(quint32 veioid);
    void remEvento(quint32 eveoid);
    void remEventoTodos();
    void remEvento_veiculo(quint32 eveoid);
    void remEvento_veiculo_Todos();
    void limparOcorrencias();
    QList<QStringList> getEventos(int tpEquipamento);
    QList<QStringList> getEventoVeiculosFora(quint32 eveoid, quint8 tpEquipamento);
    QList<QStringList> getEventoVeiculosDentro(quint32 eveoid, quint8 tpEquipamento);
    dadosEvento getEvento(quint32 eveoid);
    QStringList getEvento_veiculo(quint32 eveoid);
    QList<dadosOcorrencia> getOcorrencias(quint64 veioid);
    dadosOcorrencia getOcorrencia(quint64 ocooid);
    dadosOcorrencia getUltimaMacro(quint32 veioid);
    QList<QStringList> getOcorrenciasResumo();
    // The summary lines with, for each, whether every occurrence of its text (of any kind) was viewed.
    QList<LinhaResumo> getResumoOcorrencias();
    // Per vehicle: the configuration text of its last terminal macro (what getUltimaMacro gives), and
    // how many occurrences it has; vehicles without any are left out.
    using TextoPorId = QHash<quint32, QString>;
    using ContagemPorVeiculo = QHash<quint32, int>;
    TextoPorId getUltimasMacros();
    ContagemPorVeiculo getContagemOcorrencias();
    QList<QStringList> getOcorrenciasNaoVisualizadas(quint64 veioid);
    QList<uint32_t> getOcorrenciasResumoFiltro(const QString& eventoConf);
    bool isOcorrenciaVisualizada(const QString& eventoConf);


    // ---- routes, areas, reference points, ZPT, point groups (dados_areas.cpp) ----
    // [dados_areas: declarations]
    // Row classes in dadospontoreferencia.h, dadosareazpt.h and dadosareacircular.h (named here by
    // elaborated type names, which declare them at namespace scope; callers include those headers).
    void insRota(quint32 rotoid, const QString& nome, quint32 raio, quint16 quantVeiculos, quint16 quantPontos,
                 const QString& login);
    void insPontoRota(quint16 indice, const QString& nome, quint32 raio, double latitude, double longitude);
    void insArea(quint32 areoid, const QString& nome, quint16 quantPontos, const QString& login,
                 const QString& dtAlteracao, quint8 regra);
    void insPontoArea(quint16 indice, double latitude, double longitude);
    void insPontoReferencia(const class dadosPontoReferencia& ponto);
    void remPontoReferencia(quint32 poreoid);
    void limparRotas();
    void limparPontosRota();
    void limparAreas();
    void limparPontosArea();
    void limparPontosReferencia();
    void insAreaZpt(const class dadosAreaZpt& area);
    // Ids and names go together by position; lists of unequal length are refused whole.
    void insLayoutGrupoPonto(const QList<quint32>& ids, const QStringList& nomes);
    void insAudioZpt(quint16 mesgoid, const QString& nome);
    void insPontoReferenciaEmbarcadoZpt(quint16 poreoid, const QString& nome);
    void insAreaCircular(const class dadosAreaCircular& area);
    void remAreaZpt(quint32 arezptoid);
    void limparAreasZpt();
    void limparLayoutGrupoPonto();
    void limparAudioZpt();
    void limparPontosReferenciaEmbarcadosZpt();
    void limparAreasCircular();
    // Text rows; coordinates of the point lists carry 102 decimals so that they convert back exactly.
    QList<QStringList> getRotas();
    QList<QStringList> getPontosRota();
    QStringList getRota(quint32 rotoid);
    QList<QStringList> getAreas();
    QList<QStringList> getPontosArea();
    QStringList getArea(quint32 areoid);
    QList<QStringList> getPontosReferenciaEmb();
    QList<dadosPontoReferencia> getPontosReferencia(bool somenteEmbarcados);
    dadosPontoReferencia getPontoReferencia(quint32 poreoid);
    QList<dadosAreaZpt> getAreasZpt();
    dadosAreaZpt getAreaZpt(quint32 arezptoid);
    QList<QStringList> getAudioZpt();
    QList<QStringList> getPontosReferenciaEmbarcadosZpt();
    QList<QStringList> getLayoutGrupoPonto();
    QStringList getLayoutGrupoPonto(quint32 lgpoid);


    // ---- logins, drivers, branches, driver groups (dados_logins.cpp) ----
    // [dados_logins: declarations]
    // Logins of the client company (masks cached as the decimal text of their unsigned value).
    // 'class dadosLogin' names the row class of dadoslogin.h, which the callers include.
    void insLogin(const class dadosLogin& login);
    void atuLogin(quint32 logoid, const QString& nome, const QString& email, const QString& senha,
                  quint64 permVisualizacao, quint64 permComandos, quint64 permEspecial);
    void remLogin(quint32 logoid);
    void limparLogins();
    void insLogin_veiculo(quint32 logoid, quint32 veioid);
    void remLogin_veiculo(quint32 logoid);
    void limparLogin_veiculo();
    void insVeiculoGerenciadora(quint32 veioid, const QString& placa, const QString& clinome);
    void limparVeiculoGerenciadora();
    QList<QStringList> getLogins();
    class dadosLogin getLogin(quint32 logoid);
    QStringList getLogin_veiculo(quint32 logoid);
    QList<QStringList> getLoginVeiculosFora(quint32 logoid);
    QList<QStringList> getLoginVeiculosDentro(quint32 logoid);
    // Drivers, branches and driver groups.
    void insMotorista(quint32 motoid, const QString& nome, quint32 generico, const QString& tipoDoc,
                      const QString& numDoc, quint32 login, quint32 clioid);
    void remMotorista(quint32 motoid);
    void limparMotoristas();
    void limparTabelaMotorista();
    void insFilial(quint32 filioid, const QString& nome, quint32 clioid);
    void limparFiliais();
    void insGrupoMotorista(quint32 mogroid, const QString& nome, quint32 clioid, quint32 excluido);
    void limparGrupoMotorista();
    QList<QStringList> getMotoristas();
    QStringList validaMotorista(const QString& numDoc, const QString& tipoDoc, quint32 login, quint32 motoid,
                                quint32 filioid);
    QList<QStringList> getFiliais(qint32 filioid);
    QList<QStringList> getGrupoMotorista();
    QList<QStringList> getGrupoMotoristaClioid(quint32 filioid);
    QString getNomeGrupoMotorista(qint32 mogroid, bool comExcluidos);
    // The client a driver group belongs to (0 for an unknown group).
    quint32 getClienteGrupoMotorista(quint32 mogroid);


    // ---- RB72/PRV8 terminals, keypad messages, macro sequences (dados_terminais.cpp) ----
    // [dados_terminais: declarations]
    // The row classes are named with "class" at their first use: that declares them at namespace
    // scope without this header including theirs (dadosmacrorb72.h, dadoslayoutrb72.h,
    // dadossequenciamacrorb72.h), which the callers include.
    //
    // RB72 macros, their fields, keypad layouts and their menu entries.
    void insMacroRb72(quint32 id, const QString& nome, const QString& conteudo, const QString& macro,
                      quint8 inicial, qint32 tipoTempoDirecao = 0, qint32 sequencia = 0);
    void insMacroRb72Campo(quint32 macroId, quint16 tipo, quint8 funcao, quint16 coluna, quint8 obrigatorio);
    void insLayoutRb72(quint32 id, const QString& nome);
    // Changes the entry at (layout, macro, position) when it has the same kind; otherwise adds one.
    void insLayoutRb72Menu(quint32 layoutId, quint32 macroId, const QString& nome, quint8 pos, quint32 proximo,
                           quint16 atalho, quint8 tipo, quint32 proxDefault, quint8 enviar);
    void insMacroRb72Atual(quint32 id, const QString& nome);
    // 'tmttoid' is the decimal text that the server sends.
    void insTipoMacroTempoDirecao(const QString& tmttoid, const QString& descricao);
    void remMacroRb72Campos(quint32 macroId);
    void remLayoutRb72Menus(quint32 layoutId);
    // Removes the macro's entries from the layout and, when 'macroPai' > 0, the parent's key entry
    // at 'pos' that led to it. False at the first failing delete.
    bool remLayoutRb72MacroMenu(quint32 layoutId, quint32 macroId, qint32 pos, quint32 macroPai);
    void limparMacroRb72();
    void limparLayoutRb72();

    // Rows of six texts: mtrboid, mtrbnome, mtrbconteudo, mtrbmacro, mtrbinicial, mtrbsqmoid.
    QList<QStringList> getMacroRb72();
    class dadosMacroRb72 getMacroRb72(quint32 id);
    dadosMacroRb72 getMacroRb72Inicial();
    // Rows of two texts: ltrboid, ltrbnome.
    QList<QStringList> getLayoutRb72();
    class dadosLayoutRb72 getLayoutRb72(quint32 id);
    class dadosLayoutRb72Menu getLayoutRb72Menu(quint32 layoutId, quint32 macroId, quint8 pos);
    // True and the name in 'nome' when the macro is in the layout now on a vehicle; 'nome' is
    // left as it was otherwise.
    bool getMacroRb72Atual(quint32 id, QString& nome);

    // Keypad messages by kind (0 RB64, 1 QLTR, 2 RB72) and RB72 macro sequences.
    void insMensagem_teclado(const QString& mensagem, qint32 tipo);
    void limparMensagem_teclado(qint32 tipo);
    void insSequenciaMacroRb72(quint32 id, const QString& nome);
    void limparSequenciaMacroRb72();
    // Kind -1 gives the messages of every kind.
    QStringList getMensagensTeclado(qint32 tipo);
    QList<class dadosSequenciaMacroRb72> getSequenciaMacroRb72();
    QString getSeqnomeBySqmoid(qint32 sqmoid);

    // PRV8 keypad layouts and their keys. Each reports a failure in the error text too.
    bool inserirLayoutMacroPRV8(qint32 id, const QString& nome, const QString& login);
    bool inserirDetalheMacroPRV8(qint32 layoutId, qint32 tecla, qint32 macro, const QString& texto);
    // Empties both tables: the keys of every layout go too.
    bool apagarLayoutMacroPRV8();
    bool apagarDetalheMacroPRV8(qint32 layoutId);
    // Rows of two texts: ltpsoid, ltpsnome.
    QList<QStringList> getLayoutMacroPRV8();
    // Rows of three texts: ltpdnr_tecla, ltpdnr_macro, ltpdtexto.
    QList<QStringList> getDetalheMacroPRV8(qint32 layoutId);


    // ---- report definitions, command groups, embedded actions, holidays (dados_acoes.cpp) ----
    // [dados_acoes: declarations]
    void insRelatorio(quint32 reloid, const QString& relnome, const QString& relparametros,
                      const QString& relicone, quint8 reltipo, quint32 relmenu, quint16 relcomando,
                      const QString& reldispositivos, qint32 equipamento);
    void insGrupoComando(quint32 grcooid, const QString& grconome, const QString& grcoconfiguracao);
    void limparGrupoComando();
    // Definition rows: reloid, relnome, relparametros, relicone, reltipo, relmenu, relcomando,
    // reldispositivos (as texts).
    QList<QStringList> getRelatorios();
    QStringList getRelatorio(quint32 reloid);
    // Command-group rows: grcooid, grconome, grcoconfiguracao.
    QList<QStringList> getGrupoComando();
    // Every matching row's texts; id, "[excluído]" and "" when the group is not cached.
    QStringList getGrupoComando(quint32 grcooid);
    // Id for the command-group request: always 0, so the server sends the whole list.
    quint32 getGrupoComandoUltimo();

    void insAcaoEmbarcada(quint32 acemoid, const QString& acemnome, const QString& acemlogin);
    void insAcaoEmbarcadaKRX600(quint32 laemoid, quint32 aemoid, const QString& aemnome, quint16 aemtempo,
                                const QString& aemcondicao, const QString& aemacao);
    void insLayoutAcaoEmbarcadaKRX600(quint32 laemoid, const QString& laemnome);
    void remLayoutAcaoEmbarcadaKRX600(quint32 laemoid);
    void insFeriado(const QString& feroid, const QString& ferfegoid, const QString& fernome,
                    const QString& ferdt_feriado);
    void insGrupoFeriado(const QString& fegoid, const QString& fegdescricao);
    void limparAcaoEmbarcada();
    void limparAcaoEmbarcadaKRX600();
    void limparLayoutAcaoEmbarcadaKRX600();
    void limparLayoutAcaoKRX600();
    // General action rows: acemoid, acemnome, acemlogin.
    QList<QStringList> getAcaoEmbarcada();
    // Every matching row's texts; id, "[excluído]" and "[login]" when the action is not cached.
    QStringList getAcaoEmbarcada(quint32 acemoid);
    // KRX600 name rows: aemoid, aemnome.
    QList<QStringList> getAcaoEmbarcadaKRX600();
    // aemoid, aemnome, aemtempo, aemcondicao, aemacao of every matching row; empty when not cached.
    QStringList getAcaoEmbarcadaKRX600(quint32 aemoid);
    // Layout rows: laemoid, laemnome.
    QList<QStringList> getLayoutAcaoEmbarcadaKRX600();
    // The actions linked to one layout (five texts per row, as above).
    QList<QStringList> getLayoutAcaoEmbarcadaDetalheKRX600(quint32 laemoid);


    // ---- driving-time types, holidays, circular areas and summaries (dados_resumos.cpp) ----
    // [dados_resumos: declarations]
    QList<QStringList> getTiposTempoDirecao();
    // The driving-time type of an RB72 macro; 0 when the cache has no such macro.
    int getTipoMacroRb72(int mtrboid);
    QList<QStringList> getGruposFeriado();
    QList<QStringList> getFeriadosByGrupo(int fegoid);
    QList<class dadosAreaCircular> getAreasCircular();
    // True when the vehicle has an occurrence of the panic alert (alert id 0).
    bool emPanico(quint32 veioid);
    // A header row ("Nome", "Telefone", "Endereço"), then one row per client.
    QList<QStringList> cadClientes();
    QList<uint32_t> getListaVeioids();


    // ---- presence of device models and classes among the vehicles (dados_presenca.cpp) ----
    // [dados_presenca: declarations]
    bool isKRX();
    bool isKRX600();
    bool isKRX550();
    bool isKRX700();
    bool isLMUCarga();
    bool isVNP830();
    bool isYRQGSM();
    bool isMotos();
    bool isPlonvatra();
    bool isXordel();
    bool isQuenzilLight();
    bool isMoviraDadevorizeri();
    bool temTecladoPRV8();
    // The tests above, in their order, answered by one pass over the vehicles: bit i of the result
    // (i a Presenca) is set when test i would answer true. A failed read leaves its error and
    // answers 0.
    enum Presenca {
        PresencaKRX,
        PresencaKRX600,
        PresencaKRX550,
        PresencaKRX700,
        PresencaLMUCarga,
        PresencaVNP830,
        PresencaYRQGSM,
        PresencaMotos,
        PresencaPlonvatra,
        PresencaXordel,
        PresencaQuenzilLight,
        PresencaMoviraDadevorizeri,
        PresencaTecladoPRV8,
        NumPresencas
    };
    quint32 presencasVeiculos();

    // ---- alerts: vehicle links by equipment family (dados_alertas.cpp) ----
    // Removes the vehicle links of the alerts of one equipment family; the links of other
    // families' alerts stay.
    void remEvento_veiculo_Familia(quint8 tpEquipamento);
private:
    // The one query path of the tests above: true when the test's query yields a row.
    bool existeVeiculoDoTeste(int teste);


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
    // Same, with the values in the statement's placeholder order: valores[i] goes to placeholder i + 1.
    // 'nomes' names them in that order, without the ':', and is a static table: it is checked against
    // the statement once; when the two differ, the values are bound by name as by executar.
    Resultado executarEmOrdem(const QString& sql, const char* const* nomes, const QVariant* valores, int quantidade,
                              const char* mensagem, const char* funcaoLinhaErro = nullptr);
    // Same as executarEmOrdem, with such values.
    Resultado executarEmOrdem(const QString& sql, const char* const* nomes, const ValorSql* valores, int quantidade,
                              const char* mensagem, const char* funcaoLinhaErro = nullptr);
    // Appends tr(mensagem) followed by 'detalhes' to the error text.
    void relatarFalha(const char* mensagem, const QString& detalhes);
    // Writes the error line for 'funcao': "erro=" and the whole error text, at level 4.
    void linhaErro(const char* funcao, bool comEspaco = false);
    // Runs one CREATE TABLE and checks that the table exists; appends 'mensagem' when it does not.
    void criarTabela(const char* funcao, const QString& sql, const QString& tabela, const QString& mensagem);

    QSqlDatabase& bd() { return m_bd; }

    // The core of both executar: the values given as an array of name/value pairs.
    Resultado executarVinculos(const QString& sql, const Vinculo* vinculos, int quantidade, const char* mensagem,
                               const char* funcaoLinhaErro);

private:
    Preparada* prepararNativa(const QString& sql, bool& propria, const char* mensagem, const char* funcaoLinhaErro);
    // Runs 'ler' on the SQLite statement of a read without values, prepared once per cache and
    // reset after it; false, leaving no error, when there is no SQLite handle, the statement does
    // not prepare or 'ler' gives false (the caller then reads through the general path).
    bool lerNativa(const QString& sql, const std::function<bool(sqlite3_stmt*)>& ler);
    Resultado rodarNativa(Preparada* p, bool propria, const Vinculo* vinculos, int quantidade,
                          const char* mensagem, const char* funcaoLinhaErro);
    Resultado passoNativo(Preparada* p, bool propria, const char* mensagem, const char* funcaoLinhaErro);
    // The SQLite part of both executarEmOrdem: vincular(p, j, valores) binds value j. True when it
    // ran (its result in *resultado), false when the values are to be bound by name instead.
    bool executarNativaEmOrdem(const QString& sql, const char* const* nomes, int quantidade,
                               int (*vincular)(Preparada*, int, const void*), const void* valores,
                               const char* mensagem, const char* funcaoLinhaErro, Resultado* resultado);
    void falhar(const char* mensagem, const QString& detalhes, const char* funcaoLinhaErro);
    QSqlQuery* preparar(const QString& sql, std::unique_ptr<QSqlQuery>& propria, const char* mensagem,
                        const char* funcaoLinhaErro);
    static void vincular(QSqlQuery& q, const QString& nome, const QVariant& valor);
    Resultado rodar(QSqlQuery* q, std::unique_ptr<QSqlQuery> propria, const char* mensagem,
                    const char* funcaoLinhaErro);

private:
    void criarTabelas();
    void carregarTimezones();

    // The creators, in creation order (each body in its table group's file).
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
    // The connection's own SQLite handle (null when the driver gives none: then the Qt path runs).
    sqlite3* m_sqlite = nullptr;
    QHash<QString, Preparada*> m_nativas;
    // Statements last found, by the address of their text's characters (the text is held here, so
    // the address stays its own): a text kept in a static is found again without hashing it.
    struct NativaRecente
    {
        QString sql;
        Preparada* p = nullptr;
    };
    NativaRecente m_nativasRecentes[8];
    // The position writer's last outcome: a vehicle's row was updated. The live feed updates rows
    // that exist, a login's load inserts new ones: the writer tries first what it did last.
    bool m_posicaoAtualizada = false;
    // The write of one position (insVeiculo_posicao without the lot).
    void gravarPosicao(const class dadosVeiculo_posicao& veip, class dadosVeiculo_posicao* gravada);
    // Writes the lot's positions again outside any transaction: the lot was rolled back.
    void regravarLote();
    // Runs one of the lot's own statements (begin, commit, rollback), prepared once; true when done.
    bool passoLote(int qual);
    // Ends the lot: committed, or written again when it was rolled back. True when written again.
    bool terminarLote();
    int m_lotesArmados = 0;
    bool m_loteAberto = false;
    // Set by SQLite's rollback hook while the lot is open: its positions are not in the cache.
    bool m_loteDesfeito = false;
    sqlite3_stmt* m_sqlLote[3] = {nullptr, nullptr, nullptr};
    // Set while a position is being written: its own statements do not close the lot.
    bool m_gravandoPosicao = false;
    std::vector<class dadosVeiculo_posicao> m_posicoesDoLote;
    // The statements of the indexes adiarIndices dropped, made again before the commit.
    QStringList m_indicesAdiados;
    // Makes the dropped indexes again; false (with the error in 'erro') when one cannot be made.
    bool refazerIndices(QString* erro);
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
