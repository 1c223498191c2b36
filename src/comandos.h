#ifndef COMANDOS_H
#define COMANDOS_H

#include "dadosmacrorb72.h"
#include "destinoparametro.h"
#include "notificacaomovira.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class cliConf;
class tcpClient;

// The receiving side of the protocol: three tables indexed by command code (replies,
// refusals, server events) whose entries are handler methods of this class, and the
// description text of every code. One object serves every connection: each call carries
// the connection the frame came on.
//
// Every entry reads the frame's body from that connection and returns 0 when it was
// handled; anything else makes the connection report an unexpected reply. An entry never
// leaves part of a block unread when the stream still holds it, so after a failure the
// next frame is read from its start.
//
// Reply handlers are written against a layout: one description per reply that says, per
// parameter position, what the parameter is (see campo and layout below). The layout reads
// the block or the record, checks it and keeps the values; the handler only says what to do
// with them.
class comandos : public QObject
{
    Q_OBJECT

public:
    // A table entry: (connection, code, ticket) -> 0 handled, anything else failed.
    using Tratador = int (comandos::*)(tcpClient*, uint16_t, uint16_t);

    static constexpr int QTD_COMANDOS = 693; // codes 0-692
    static constexpr int QTD_EVENTOS = 10;   // event codes 0-9
    // despachar(): the frame type has no table, or the code is outside its table.
    static constexpr int DESPACHO_INVALIDO = -1000;

    // Caps on sizes the server announces.
    static constexpr quint32 LIMITE_IMAGEM = 32u * 1024u * 1024u;
    static constexpr quint32 LIMITE_RELATORIO = 256u * 1024u * 1024u;
    // Small payloads go to the connection's work buffer and end with a zero byte.
    static constexpr quint32 LIMITE_PAYLOAD_PEQUENO = 65535u;
    // The initial load announces its steps out of this total.
    static constexpr int TOTAL_PASSOS_CARGA = 7;

    comandos(QObject* parent, cliConf* conf);
    ~comandos() override;

    // Calls the entry of the reply ('A'), refusal ('N') or event ('E') table for the code
    // and returns its result.
    int despachar(char tipo, tcpClient* conexao, uint16_t codigo, uint16_t ticket);

    // Translated description of a code, "Resposta de comando não definida" when it has none.
    static QString descricaoComando(uint16_t codigo);

    // The handler a table holds for a code, by name ("ack_getClientes", "stub_comando"...),
    // and whether it is written yet. A handler that is not written yet stands in the table
    // as stub_comando, which consumes the block and fails the reply.
    QString nomeTratador(char tipo, uint16_t codigo) const;
    bool tratadorDisponivel(char tipo, uint16_t codigo) const;

    // Last file names chosen for report downloads (settings keys "fileNameKml", ...).
    void setFileNameKml(const QString& nome) { m_fileNameKml = nome; }
    void setFileNamePdf(const QString& nome) { m_fileNamePdf = nome; }
    void setFileNameCsv(const QString& nome) { m_fileNameCsv = nome; }
    QString getFileNameKml() const { return m_fileNameKml; }
    QString getFileNamePdf() const { return m_fileNamePdf; }
    QString getFileNameCsv() const { return m_fileNameCsv; }

    // ---------------------------------------------------------------------------------
    // Reply layouts

    enum class tipoCampo : quint8 {
        U8, U16, U32, U64, // unsigned little-endian numbers of that width
        REAL,              // IEEE double
        TEXTO,             // Latin-1 text, up to its first zero byte
        UTF8,              // UTF-8 text, up to its first zero byte
        BLOCO              // raw bytes of at most 'tamanho'
    };
    enum regraCampo : quint8 {
        OPCIONAL = 0,
        OBRIGATORIO = 1, // the block or record is malformed without it
        ZERAR = 2        // a number that goes back to 0 after each record
    };
    // One parameter position: what the parameter with that id is. 'tamanho' is the size
    // of a raw block; for a text it is the buffer the server side sizes it by, which is
    // only a hint: texts arrive whole.
    struct campo
    {
        tipoCampo tipo;
        quint8 regras;
        quint16 tamanho;
        const char* nome;
    };

    static constexpr campo campoU8(const char* nome, quint8 regras = OPCIONAL) { return {tipoCampo::U8, regras, 0, nome}; }
    static constexpr campo campoU16(const char* nome, quint8 regras = OPCIONAL) { return {tipoCampo::U16, regras, 0, nome}; }
    static constexpr campo campoU32(const char* nome, quint8 regras = OPCIONAL) { return {tipoCampo::U32, regras, 0, nome}; }
    static constexpr campo campoU64(const char* nome, quint8 regras = OPCIONAL) { return {tipoCampo::U64, regras, 0, nome}; }
    static constexpr campo campoReal(const char* nome, quint8 regras = OPCIONAL) { return {tipoCampo::REAL, regras, 0, nome}; }
    static constexpr campo campoTexto(const char* nome, quint16 tamanho = 512, quint8 regras = OPCIONAL)
    {
        return {tipoCampo::TEXTO, regras, tamanho, nome};
    }
    static constexpr campo campoUtf8(const char* nome, quint16 tamanho = 512, quint8 regras = OPCIONAL)
    {
        return {tipoCampo::UTF8, regras, tamanho, nome};
    }
    static constexpr campo campoBloco(const char* nome, quint16 tamanho, quint8 regras = OPCIONAL)
    {
        return {tipoCampo::BLOCO, regras, tamanho, nome};
    }

    // Reads blocks or records by a list of positions and keeps the values of the last one.
    // A read is malformed when a required position is missing, a number is wider than its
    // destination or a raw block longer than its size; nothing is taken from a malformed read.
    // A repeated id is not malformed: the later value replaces the earlier one (and counts
    // as one more parameter stored). In a layout whose positions are all required, a missing
    // position is malformed only when fewer parameters were stored than the layout has. A number shorter than its destination replaces only its low-order
    // bytes. Texts start empty for each record; numbers keep the previous record's value
    // unless their position says ZERAR.
    class layout
    {
    public:
        enum Resultado { CURTO = -1, MALFORMADO = -2, FIM = -3, CORTADO = -4 };
        // Every position required, whatever its rule (server events need all of them).
        static constexpr bool TODOS = true;

        template <std::size_t N>
        explicit layout(const campo (&campos)[N], bool todosObrigatorios = false)
            : layout(campos, int(N), todosObrigatorios)
        {
        }
        layout(const campo* campos, int quantidade, bool todosObrigatorios = false);
        ~layout();
        layout(const layout&) = delete;
        layout& operator=(const layout&) = delete;

        // One parameter block from the connection: the number of parameters stored, CURTO
        // when the stream ended inside it, MALFORMADO. The block is consumed whole unless
        // the stream ended.
        int lerBloco(tcpClient* conexao);
        // The next record of the array open on the connection: the number of parameters
        // stored, FIM after the last one, MALFORMADO (the record was consumed whole: the next
        // one can be read), CORTADO when the record crosses the end of the array.
        int lerRegistro(tcpClient* conexao);
        // Texts back to empty, ZERAR numbers back to 0: called after each record.
        void proximoRegistro();

        int quantidade() const { return m_n; }
        bool presente(int i) const;
        quint64 numero(int i) const;
        quint8 u8(int i) const { return quint8(numero(i)); }
        quint16 u16(int i) const { return quint16(numero(i)); }
        quint32 u32(int i) const { return quint32(numero(i)); }
        quint64 u64(int i) const { return numero(i); }
        double real(int i) const;
        QString texto(int i) const;
        QByteArray bloco(int i) const;
        // A value set before the read (a preset); the read replaces it when present.
        void definir(int i, quint64 valor);
        void definirReal(int i, double valor);
        // Why the last read was malformed, for the log.
        QString motivo() const { return m_motivo; }

    private:
        void prepararLeitura();
        int concluirLeitura(int gravados);

        const campo* m_campos;
        int m_n;
        bool m_todosObrigatorios;
        std::vector<QByteArray> m_brutos;
        std::vector<destinoParametro> m_destinos;
        std::vector<quint64> m_numeros;
        std::vector<QString> m_textos;
        std::vector<bool> m_presentes;
        QString m_motivo;
    };

    // What a record-array reply does at its steps; each may be empty.
    struct passosArray
    {
        std::function<void()> aposContagem; // the count byte was read
        std::function<bool()> abrir;        // per outer parameter: read its records? (default yes)
        std::function<void()> registro;     // one record, held by the layout
    };
    // The record-array shape: count byte, then per outer parameter one nested array whose
    // records go one by one to passos.registro. A malformed record is logged and skipped and
    // the others are still read and stored; an array whose header or records are cut is
    // dropped from there on. Either makes the reply report one unexpected-reply pop-up when
    // its handler has ended, and the handler goes on (emits its signal). 0 handled; 1 the
    // stream ended inside the block.
    int lerArrays(tcpClient* conexao, const char* funcao, layout& registro, const passosArray& passos);

    // The raw payload after a reply's block, 'tamanho' bytes, into the connection's payload
    // buffer. The bytes are consumed in every case: -1 when 'tamanho' is over 'limite',
    // when the buffer cannot be allocated (an "Erro grave" box) or when the stream ended.
    int lerPayload(tcpClient* conexao, quint32 tamanho, quint32 limite);
    // The same into the connection's work buffer, ended by a zero byte; at most
    // LIMITE_PAYLOAD_PEQUENO bytes.
    int lerPayloadPequeno(tcpClient* conexao, quint32 tamanho);
    // Reads and drops n bytes; false when the stream ended first.
    static bool descartar(tcpClient* conexao, quint64 n);

    // The parameters kept with a reply's ticket, as a list (a single value becomes a list
    // of one). False, and the reply is to be taken as malformed, when the ticket holds
    // another command or fewer than 'minimo' values.
    bool pedidoGuardado(uint16_t ticket, uint16_t codigo, int minimo, QVariantList* parametros,
                        QObject** solicitante = nullptr) const;

    // ---------------------------------------------------------------------------------
    // Table entries

    // Every code without a handler of its own (see nomeTratador): reads and drops the
    // block and fails.
    int stub_comando(tcpClient* conexao, uint16_t codigo, uint16_t ticket);

    // Replies
    int ack_generico(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_login(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_report(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getClientes(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getAtuadores(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getVeiculos(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getLastVeiculos(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getOcorrenciasPendentes(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getOcoPendVeiooid(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getRelatorios2(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getAutorizacaoChat(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_isLoginGerenciadora(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getListaIdiomas(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getVeiculosGerenciadora(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getNotificacaoMovira(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getNotificacaoMoviraNaoConcluidas(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_configurarCorIconeVeiculos(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getUserConfigs(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getContexto(tcpClient* conexao, uint16_t codigo, uint16_t ticket);

    // Reports, images, places, point groups, ZPT areas, embedded actions

    // Alerts, command management, keypad terminals
    int ack_inserirEvento(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_excluirEvento(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_atualizarEvento(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_associarEventoVeiculo(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getEventosEntidade(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getAssociacaoEventoVeiculo(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_atualizarEventoKRX600(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getEventosEntidadeKRX600(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getAssociacaoEventoVeiculoKRX600(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_inserirEventoYrq(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_excluirEventoYrq(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_atualizarEventoYrq(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_associarEventoVeiculoYrq(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getEventosEntidadeYrq(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getAssociacaoEventoVeiculoYrq(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_cancelarComando(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getComandosPendentes(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getConfTempoExp(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_inserirGrupoComando(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getGrupoComando(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getDispositivosInibidos(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_atualizarLayoutTeclado(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getLayoutTeclado(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getDetalhesLayoutTeclado(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getLayoutAtual(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getMensagensRB64(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_inserirLayoutMacro(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getLayoutMacro(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getLayoutMacroDetalhe(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getLayoutQLTRAtual(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getMensagensQLTR(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_insLayoutAvl(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getLayoutAvl(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getDetalheLayoutAvl(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getLayoutAtualAvl(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_insMacroRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_delMacroRB72(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getMacroRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getDetalheMacroRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_insLayoutRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getLayoutRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getDetalheLayoutRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getLayoutAtualRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getMensagensRB72(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getMacroRb72Atual(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_uploadSequenciaMacroRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getSequenciaMacroRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getDetalheSequenciaMacroRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_embarcarSequenciaMacroRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_desembarcarSequenciaMacroRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getMacroComTipoRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_atualizarTecladoPRV8(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getLayoutPRV8(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getDetalhesLayoutPRV8(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_excluirLayoutTecladoPRV8(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_buscarVeiculosEmbarcadosPRV8(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getLayoutAtualPRV8(tcpClient* conexao, uint16_t codigo, uint16_t ticket);

    // Users, vehicle groups, drivers, terminal passwords, driving time, route sheets

    // Refusals
    int nack_generico(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int nack_generico_erro_traduzido(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int nack_login(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int nack_processaLogin(tcpClient* conexao, uint16_t codigo, uint16_t ticket);

    // Server events
    int evt_atuCliente(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int evt_atuVeiculo(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int evt_remCliente(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int evt_remVeiculo(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int evt_posicao(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int evt_ocorrencia(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int evt_atuOcorrencia(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int evt_popup(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int evt_notificacao_movira(tcpClient* conexao, uint16_t codigo, uint16_t ticket);

signals:
    // Results of requests
    void comandoAceito(uint16_t nrComando, uint16_t nrTicket);
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro);
    void comandoComErro(uint16_t nrComando, uint16_t nrTicket, QString erro);
    void progresso(uint16_t nrComando, uint16_t nrTicket, QString texto);
    void novoEvento(uint16_t nrComando, QVariantList lstDados);

    // Login and the initial load; the QObject is this dispatcher, the requester of the
    // request that the signal starts.
    void loginAceito(uint16_t pid, QString mensagem);
    void loginRecusado(QString msg);
    void loginFinalizado(bool erro);
    void loginProgresso(int bytesRead, int bytesTotal, QString sLabel);
    void logado(QObject* solicitante);
    void loginIsGerenciadora(QObject* solicitante);
    void getMotoristas(QObject* solicitante);
    void getNotificacaoMoviraNaoConcluidas(QObject* solicitante);
    void getListaIdiomas(QObject* solicitante);
    void getUserConfigs(QObject* solicitante);
    void loginClientesOk(QObject* solicitante);
    void loginAtuadoresOk(QObject* solicitante);
    void loginVeiculosOk(QObject* solicitante);
    void loginLastVeiculosOk(QObject* solicitante);
    void loginOcorrenciasPendentesOk(QObject* solicitante);
    void loginAutorizacaoChat(QObject* solicitante);
    void requestUpdateOccurrences();
    void habilitarChat(bool habilitar);
    void enableUpdateGrid();
    void disableUpdateGrid();
    void iniciarSegundaConexao();
    void reportOk(uint16_t nrTicket, tcpClient* client);

    // Notifications of the central, user settings, edition
    void getNotificacaoMoviraOk(notificacaoMovira notificacao);
    void insereNotificacaoMovira(notificacaoMovira notificacao);
    void removeNotificacaoMovira(notificacaoMovira notificacao);
    void configurarCorIconeVeiculosOk(uint16_t nrTicket);
    void tratarConfiguracoesLogin(uint16_t idIdioma, QString timezone);
    void tratarLookAndFeel(uint16_t iLookAndFeel);
    void notificarLookAndFeel();

    // Reports, images, places, point groups, ZPT areas, embedded actions

    // Alerts, command management, keypad terminals
    // alert lists and acceptances, by device line
    void inserirEventoOk(uint32_t eveoid, uint16_t nrTicket);
    void excluirEventoOk(uint16_t nrTicket);
    void atualizarEventoOk(uint16_t nrTicket);
    void associarEventoVeiculoOk(uint16_t nrTicket);
    void getAssociacaoEventoVeiculoOk(uint16_t nrTicket);
    void getAssociacaoEventoVeiculoKRX600Ok(uint16_t nrTicket);
    void inserirEventoYrqOk(uint32_t eveoid, uint16_t nrTicket);
    void inserirEventoMotosOk(uint32_t eveoid, uint16_t nrTicket);
    void inserirEventoPlonvatraOk(uint32_t eveoid, uint16_t nrTicket);
    void inserirEventoQuenzilLightOk(uint32_t eveoid, uint16_t nrTicket);
    void inserirEventoMoviraDadevorizeriOk(uint32_t eveoid, uint16_t nrTicket);
    void excluirEventoYrqOk(uint16_t nrTicket);
    void excluirEventoMotosOk(uint16_t nrTicket);
    void associarEventoVeiculoYrqOk(uint16_t nrTicket);
    void associarEventoVeiculoMotosOk(uint16_t nrTicket);
    void associarEventoVeiculoPlonvatraOk(uint16_t nrTicket);
    void associarEventoVeiculoQuenzilLightOk(uint16_t nrTicket);
    void associarEventoVeiculoMoviraDadevorizeriOk(uint16_t nrTicket);
    void getAssociacaoEventoVeiculoYrqOk(uint16_t nrTicket);
    void getAssociacaoEventoVeiculoMotosOk(uint16_t nrTicket);
    void getAssociacaoEventoVeiculoPlonvatraOk(uint16_t nrTicket);
    void getAssociacaoEventoVeiculoQuenzilLightOk(uint16_t nrTicket);
    void getAssociacaoEventoVeiculoMoviraDadevorizeriOk(uint16_t nrTicket);
    // Declared for the windows that connect them; every line's update answers with
    // atualizarEventoOk and the later lines' deletes with excluirEventoMotosOk.
    void atualizarEventoYrqOk(uint16_t nrTicket);
    void atualizarEventoMotosOk(uint16_t nrTicket);
    void atualizarEventoPlonvatraOk(uint16_t nrTicket);
    void atualizarEventoQuenzilLightOk(uint16_t nrTicket);
    void atualizarEventoMoviraDadevorizeriOk(uint16_t nrTicket);
    void excluirEventoPlonvatraOk(uint16_t nrTicket);
    void excluirEventoQuenzilLightOk(uint16_t nrTicket);
    void excluirEventoMoviraDadevorizeriOk(uint16_t nrTicket);
    // commands waiting for vehicles, expiry times, command groups, inhibited devices
    void cancelarComandoOk(uint16_t nrTicket, uint64_t comoid);
    void getComandosPendentesOk(uint16_t nrTicket, QList<uint64_t> lstComoids, QList<uint32_t> lstLogoids,
                                QStringList lstLogins, QStringList lstComandos, QStringList lstDtEnvio,
                                QStringList lstParametros);
    void getConfTempoExpOk(uint16_t nrTicket, uint32_t tempoGprs, uint32_t tempoSatelital, uint8_t gerarPopUp);
    void inserirGrupoComandoOk(uint16_t nrTicket, uint32_t oid);
    void getGrupoComandoOk(uint16_t nrTicket);
    void getDispositivosInibidosOk(uint16_t nrTicket, QList<uint32_t> lstatg);
    // RB64, QLTR and AVL keypad layouts
    void atualizarLayoutTecladoOk(uint16_t nrTicket, uint32_t lateoid);
    void getLayoutTecladoOk(uint16_t nrTicket, QList<uint32_t> lateoids, QStringList latenomes);
    void getDetalhesLayoutTecladoOk(uint16_t nrTicket, QString latenome, QStringList lstlatemens,
                                    QStringList lstlatedef, QStringList lstlatepreconf);
    void getMensagensRB64Ok(uint16_t nrTicket, QStringList lsttodas);
    void insLayoutMacroOk(uint16_t nrTicket, uint32_t oid);
    void getLayoutMacroOk(uint16_t nrTicket, QList<uint32_t> oids, QStringList nomes, QStringList logins);
    void getLayoutMacroDetalheOk(uint16_t nrTicket, QString configuracao);
    void getLayoutQLTRAtualOk(uint16_t nrTicket, uint32_t oid, QString nome, QString configuracao);
    void getMensagensQLTROk(uint16_t nrTicket, QStringList lsttodas);
    void insLayoutAvlOk(uint16_t nrTicket, uint32_t oid);
    void getLayoutAvlOk(uint16_t nrTicket, QList<uint32_t> oids, QStringList nomes, QStringList logins);
    void getDetalheLayoutAvlOk(uint16_t nrTicket, QString nome, QStringList lsttodas);
    void getLayoutAtualAvlOk(uint16_t nrTicket, uint32_t oid, QString nome, QStringList lsttodas);
    // RB72 macros, layouts and sequences; getMacroRb72AtualOk carries its ticket last
    void insMacroRb72Ok(uint16_t nrTicket, uint32_t mttdoid);
    void delMacroOk(uint16_t nrTicket);
    void getMacroRb72Ok(uint16_t nrTicket);
    void getDetalheMacroRb72Ok(uint16_t nrTicket);
    void insLayoutRb72Ok(uint16_t nrTicket, uint32_t lttdoid);
    void getLayoutRb72Ok(uint16_t nrTicket);
    void getDetalheLayoutRb72Ok(uint16_t nrTicket);
    void getLayoutAtualMacroRb72Ok(uint16_t ticketAtual, uint32_t layavloid, QString nome,
                                   QList<QStringList> lsttodas, char embStatus, QString embDtStatus);
    void getMensagensRB72Ok(uint16_t nrTicket, QStringList lsttodas);
    void getMacroRb72AtualOk(dadosMacroRb72 mttd, uint16_t nrTicket);
    void uploadSequenciaMacroRb72Ok(uint16_t nrTicket);
    void getSequenciaMacroRb72Ok(uint16_t nrTicket);
    void getDetalheSequenciaMacroRb72Ok(uint16_t nrTicket, uint32_t sqmoid, QString sqmdescricao,
                                        QList<uint32_t> lstVeioids);
    void embarcarSequenciaMacroRb72Ok(uint16_t nrTicket);
    void desembarcarSequenciaMacroRb72Ok(uint16_t nrTicket);
    // PRV8 keypad layouts; three of them carry no ticket
    void atualizarTecladoPRV8Ok(uint32_t oid);
    void getLayoutPRV8Ok(uint16_t nrTicket, QList<uint32_t> oids, QStringList nomes, QStringList logins);
    void getDetalhesLayoutPRV8Ok(uint16_t nrTicket, QStringList lstTecla, QStringList lstMacro,
                                 QStringList lstTexto);
    void getDetalhesLayoutPRV8Ok(uint16_t nrTicket, QStringList lstLayout, QStringList lstTecla,
                                 QStringList lstMacro, QStringList lstTextoMacros);
    void excluirLayoutPRV8Ok();
    void buscarVeiculosEmbarcadosPRV8Ok(QList<uint32_t> veioids, QStringList placas);
    void getLayoutAtualPRV8Ok(uint32_t nrTicket, QString nomeLayout, QList<uint32_t> listaIdTecla,
                              QList<uint32_t> listaIdMacro, QStringList listaTextoMacro);

    // Users, vehicle groups, drivers, terminal passwords, driving time, route sheets

private:
    // Keeps the cache in one bulk load while it lives, so that the load ends on every way
    // out of a handler: no transaction stays open, no notification stays held back.
    class cargaEmMassa
    {
    public:
        explicit cargaEmMassa(cliConf* conf);
        ~cargaEmMassa();
        cargaEmMassa(const cargaEmMassa&) = delete;
        cargaEmMassa& operator=(const cargaEmMassa&) = delete;
        void terminar();

    private:
        cliConf* m_conf;
    };

    void preencherTabelas();
    // The vehicle and position layouts, shared by the initial load and the server events,
    // and their writes into the cache through the client state.
    static const campo kVeiculo[44];
    static const campo kPosicao[50];
    void gravarVeiculo(const layout& v, bool substituir);
    void gravarPosicao(const layout& p);
    // Next step of the initial load, announced with its label.
    void passoCarga(const char* rotulo);
    // The answer to a server event, on the connection it came on: 'A', or 'N' with
    // "Erro na quantidade de parametros".
    void responderEvento(tcpClient* conexao, uint16_t codigo, uint16_t ticket, bool aceito);
    // Reads an event's block by its layout and answers it; true when every parameter came.
    bool lerEvento(tcpClient* conexao, uint16_t codigo, uint16_t ticket, layout& parametros, const char* funcao);
    // Refusal text (parameter 0): false when it did not come.
    bool lerTextoRecusa(tcpClient* conexao, QByteArray* texto, const char* funcao);
    // A server text as a translation key of this class: its translation, or the text
    // itself (Latin-1) when there is none.
    static QString traduzirTextoServidor(const QByteArray& texto);

    Tratador m_tabelaAck[QTD_COMANDOS];
    Tratador m_tabelaNack[QTD_COMANDOS];
    Tratador m_tabelaEvento[QTD_EVENTOS];
    // Names of the handlers the tables mean (also of those not written yet).
    QByteArray m_nomeAck[QTD_COMANDOS];
    QByteArray m_nomeNack[QTD_COMANDOS];
    QByteArray m_nomeEvento[QTD_EVENTOS];
    QString m_classe;
    cliConf* m_conf;
    quint32 m_palavraDownload;
    qint32 m_passoCarga;
    // Records of the reply being handled were skipped (lerArrays): the reply is reported once.
    bool m_registrosIgnorados;
    QString m_fileNameKml;
    QString m_fileNamePdf;
    QString m_fileNameCsv;
};

#endif // COMANDOS_H
