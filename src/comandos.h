#ifndef COMANDOS_H
#define COMANDOS_H

#include "codecparametros.h"
#include "dadosmacrorb72.h"
#include "destinoparametro.h"
#include "estruturas.h"
#include "notificacaomovira.h"
#include "stcomando.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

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
    // The same for the request of this ticket: a request that inserts with id 0 and updates the
    // record of its id otherwise is described as an update when it carried an id.
    static QString descricaoComando(uint16_t codigo, const stComando& pedido);

    // The handler a table holds for a code, by name ("ack_getClientes", "stub_comando"...),
    // and whether it is written yet. A handler that is not written yet stands in the table
    // as stub_comando, which consumes the block and fails the reply.
    QString nomeTratador(char tipo, uint16_t codigo) const;
    // Whether the protocol knows the code (it has a description entry).
    static bool protocoloConhece(uint16_t codigo);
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
        // Every position as in a layout just made (numbers 0, texts null), for the next block:
        // a layout kept from one event to the next.
        void reiniciar();

        int quantidade() const { return m_n; }
        bool presente(int i) const;
        quint64 numero(int i) const;
        quint8 u8(int i) const { return quint8(numero(i)); }
        quint16 u16(int i) const { return quint16(numero(i)); }
        quint32 u32(int i) const { return quint32(numero(i)); }
        quint64 u64(int i) const { return numero(i); }
        double real(int i) const;
        // The text of position i, valid until the next read or proximoRegistro().
        const QString& texto(int i) const;
        QByteArray bloco(int i) const;
        // A value set before the read (a preset); the read replaces it when present.
        void definir(int i, quint64 valor);
        void definirReal(int i, double valor);
        // Why the last read was malformed, for the log.
        QString motivo() const { return m_motivo; }
        // A number position of the last read as it came, whatever the read's result (a
        // malformed read keeps nothing, but a byte count in it must still be known):
        // NAO_VEIO, LIDO with *valor, or LARGO when it is wider than its destination.
        enum EstadoLido { NAO_VEIO, LIDO, LARGO };
        EstadoLido numeroLido(int i, quint64* valor) const;

    private:
        void prepararLeitura();
        int concluirLeitura(int gravados);

        const campo* m_campos;
        int m_n;
        bool m_todosObrigatorios;
        // What a layout keeps per position, in one allocation (a layout is made per reply or event).
        struct posicao
        {
            QString texto;
            QString anterior;  // the last text made here: a record that repeats it shares it, not a copy
            quint64 numero = 0;
            int largura = -1;  // the most bytes the position takes, -1 for no limit
            bool presente = false;
        };
        std::vector<posicao> m_pos;
        // A block read from the stream is copied here whole (m_valores point into it).
        std::vector<quint8> m_bloco;
        // The values of the last read, wherever they lie (dados null: not in it). A record of
        // an array is not copied: its values are read where the array lies.
        std::vector<codecParametros::valorBruto> m_valores;
        QString m_motivo;
        // False from reiniciar() until a read has set every text again: texto() gives null.
        bool m_textosValidos = true;
    };

    // What a record-array reply does at its steps; each may be empty.
    struct passosArray
    {
        std::function<void()> aposContagem; // the count byte was read
        std::function<bool()> abrir;        // per outer parameter: read its records? (default yes)
        std::function<void()> registro;     // one record, held by the layout
        // The login's lists skip a bad record and go on; every other list is malformed by it.
        bool pularRegistrosRuins = false;
        // The count and array error lines without their leading blank (a few replies write them so).
        bool errosSemEspaco = false;
    };
    // The record-array shape: count byte, then per outer parameter one nested array whose
    // records go one by one to passos.registro.
    // - Strict (the default): a malformed record, or an array whose header or records are cut,
    //   makes the reply malformed: the rest of the block is still read and dropped, and 1 is
    //   returned, so the handler stores and emits nothing more.
    // - pularRegistrosRuins: the bad record is logged and skipped and the others are still
    //   read and stored; a cut array is dropped from there on. The reply reports one
    //   unexpected-reply pop-up when its handler has ended, and 0 is returned.
    // 1 also when the stream ended inside the block.
    int lerArrays(tcpClient* conexao, const char* funcao, layout& registro, const passosArray& passos);

    // The raw payload after a reply's block, 'tamanho' bytes, into the connection's payload
    // buffer, which grows as they arrive. The bytes are consumed in every case: -1 when
    // 'tamanho' is over 'limite', when the buffer cannot be allocated (an "Erro grave" box)
    // or when the stream ended.
    int lerPayload(tcpClient* conexao, quint32 tamanho, quint32 limite);
    // The next size of a buffer that grows towards 'total' and holds 'atual' bytes.
    static quint32 passoCrescimento(quint32 atual, quint32 total);
    // The same into the connection's work buffer, ended by a zero byte; at most
    // LIMITE_PAYLOAD_PEQUENO bytes.
    int lerPayloadPequeno(tcpClient* conexao, quint32 tamanho);
    // Reads and drops n bytes; false when the stream ended first.
    static bool descartar(tcpClient* conexao, quint64 n);
    // The byte count of the raw bytes that follow a block, position 'posicao' of the block
    // that 'l' has just read ('lido' the read's result). A count that came whole is taken
    // even when another parameter made the block malformed, so that its bytes are consumed
    // on every way out: true with *n (0 when no count came). False when the stream ended
    // inside the block or the count itself cannot be read: nothing then says where the next
    // frame starts, so the connection is ended as lost, with one log line.
    static bool contagemPayload(tcpClient* conexao, const char* funcao, const layout& l, int lido, int posicao,
                                quint32* n);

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

    // Builds the paged report viewer of an HTML report from its pages (each ended by a zero
    // byte, the last byte zero), its parent and the client state. Until one is set, an HTML
    // report is logged and not shown.
    using fabricaRelatorio = std::function<QWidget*(const QByteArray& paginas, QWidget* pai, cliConf* conf)>;
    void setFabricaRelatorio(fabricaRelatorio fabrica);
    // The report viewer open now, if any: one at a time, the next HTML report replaces it.
    QWidget* relatorioAberto() const;

    int ack_relatorioPosicoes(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_relatorioMensagens(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getNotas(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_relatorioOperacao(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_relatorioLoginOnline(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_panicoTeste(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_atuPanicoTeste(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_listVeiculosPanicoTeste(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getRelatorio2(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getMapaImagem(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    static bool decodificarImagem(const quint8* dados, quint32 tamanho, QPixmap* imagem);
    int ack_getMapaEndereco(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getUltimaImagem(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_RequisitarImagem(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_listaPosImagem(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_inserirRota(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getRota(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getPontosRota(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_inserirArea(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getArea(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getPontosArea(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_inserirPontoReferencia(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getPontosReferencia(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getPontoReferencia(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getAreaCircular(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_autenticacaoAreaOnline(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getAreaMinima(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_inserirGrupo(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_manipularGrupoPontoAlvo(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getGrupo(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getPontosGrupo(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getGrupoAtual(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getConfigGrupoPonto(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getLayoutsGrupoPonto(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getDetalheLayoutGrupoPonto(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getLayoutGruposPontoAtual(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getPontosReferenciaEmbarcadosZpt(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_embarcarSequenciaPontosZpt(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_embarcarGrupoPontosMulti(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_desembarcarGrupoPontosMulti(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getAreasZpt(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_inserirAtualizarAreaZpt(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getGrupoAreasZpt(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_inserirGrupoAreasZpt(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getAreasZptGrupo(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getMensagemAudioZpt(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getConfigGrupoAreasZpt(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getLayoutsGrupoAreasZpt(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getDetalheLayoutGrupoAreasZpt(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_insAcaoEmbarcada(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_delAcaoEmbarcada(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getAcaoEmbarcada(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getAcaoEmbarcadaDetalhe(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getAcaoEmbarcadaAtual(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_insAcaoEmbarcadaKRX600(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getAcaoEmbarcadaKRX600(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getAcaoEmbarcadaDetalheKRX600(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getAcaoEmbarcadaAtualKRX600(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getLayoutAcaoEmbarcadaKRX600(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getLayoutAcaoEmbarcadaAtualKRX600(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getLayoutAcaoEmbarcadaDetalheKRX600(tcpClient* conexao, uint16_t codigo, uint16_t ticket);

private:
    // Parallel lists of a list reply: one list per position of its record, one entry per
    // record, in arrival order.
    class listas
    {
    public:
        template <std::size_t N>
        explicit listas(const campo (&campos)[N]) : listas(campos, int(N))
        {
        }
        listas(const campo* campos, int quantidade);
        void acumular(const layout& registro);
        QStringList textos(int i) const;
        QList<uint32_t> u32(int i) const;
        QList<uint16_t> u16(int i) const;
        QList<uint8_t> u8(int i) const;
        QList<double> reais(int i) const;
        const campo* campos() const { return m_campos; }
        int quantidade() const { return m_n; }

    private:
        const campo* m_campos;
        int m_n;
        std::vector<QStringList> m_textos;
        std::vector<QList<quint64>> m_numeros;
    };
    // A list reply into its parallel lists: 0 handled, 1 failed.
    int lerListas(tcpClient* conexao, const char* funcao, listas& saida);
    // A list reply that rebuilds a cache table: the table is emptied through the client state
    // before the count byte is read, then each record is stored. 0 handled, 1 failed.
    // 'pularRuins' as passosArray::pularRegistrosRuins (the lists the login requests).
    using gravacao = std::function<void(const layout& registro)>;
    template <std::size_t N>
    int reconstruirTabela(tcpClient* conexao, const char* funcao, const campo (&campos)[N], void (cliConf::*limpar)(),
                          const gravacao& gravar, bool pularRuins = false)
    {
        return reconstruirTabela(conexao, funcao, campos, int(N), limpar, gravar, pularRuins);
    }
    int reconstruirTabela(tcpClient* conexao, const char* funcao, const campo* campos, int quantidade,
                          void (cliConf::*limpar)(), const gravacao& gravar, bool pularRuins = false);
    // The reply of an insert: the new id at position 0, required. False when it did not come
    // (logged with 'prefixoErro' and the number of parameters stored).
    bool lerIdInserido(tcpClient* conexao, const char* funcao, const char* prefixoErro, uint16_t codigo,
                       quint32* id);
    // The payload of a report download, once decompressed, by its type.
    void abrirRelatorio(QByteArray paginas);
    void salvarRelatorio(quint8 tipo, const QByteArray& bytes);
    void carregarPosicoesRelatorio(const QByteArray& bytes);

public:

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
    int ack_inserirLogin(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_excluirLogin(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getLogins(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_atualizarLogin(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getAssociacaoLoginVeiculo(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getLoginsRestricao(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getPerfilRestricao(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getIpsRestricao(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_carregarGrupoVeiculos(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_carregarVeiculosGruposVeiculos(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_associarVeiculosGruposVeiculos(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_carregarVeiculosGruposVeiculosSelecionados(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_checkLoginsAssociadosAGrupo(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_carregarGrupoVeiculosLogin(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_carregarGrupoVeiculosSelecionadosLogin(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_associarGruposVeiculosLogin(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_carregarFilhosGruposVeiculos(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_carregarGrupoVeiculosRegra1(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_carregarGrupoVeiculosRegra2(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getFiltrosMotorista(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getMotoristas(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getDadosMotoristas(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_setGrupoMotorista(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getListaMotoristas(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getDetalheMotorista(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_inserirAtualizarMotorista(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getFiliais(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getGrupoMotoristas(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getMotorista(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getMotoristasEmbarcados(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_embarquemot_multiplo(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_senhaOffline(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getContraSenha(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_decodificaSenha(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_decodificaSenhaPRV8(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_decodificaSenhaTOVLIN(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_gerarContraSenhaTOVLIN(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_decodificaSenhaVNP830(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_gerarContraSenhaVNP830(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getSenhaMotoristaPadrao(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getTiposTempoDirecao(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_inserirAtualizarRotinaAgendada(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getRotinasAgendadas(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getRelatoriosTDgerados(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getFeriados(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getGrupoFeriados(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_insereAtualizaGrupoFeriado(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getRegrasTempoDirecao(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getRegrasTD(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_inserirAtualizarRegraTempoDirecao(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_insertGrupoRegraOk(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_atualizarRegraTempoDirecao(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getJustificativaTempoDirecao(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getMacrosAjuste(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getJustificativasAusencia(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getAusencias(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getRotogramas(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getGruposRotograma(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_iuLayoutRotograma(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_iuGrupoRotograma(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getPontosAreasRotograma(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getMensagensRotogramas(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getFrase(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getAreaSetas(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_getLayoutRotogramaEmbarcado(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    int ack_autenticacaoAreaSetas(tcpClient* conexao, uint16_t codigo, uint16_t ticket);
    // Shared by the list replies above: every record of a record-array reply becomes one
    // row, one text per position (numbers in unsigned decimal), in arrival order.
    int lerLinhas(tcpClient* conexao, const char* funcao, const campo* campos, int quantidade,
                  QList<QStringList>* linhas, bool pularRuins = false);
    // A critical box (no parent, Ok) shown once the running handler has returned, so that
    // the connection goes on reading while it is open.
    void criticaAdiada(const QString& titulo, const QString& texto);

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
    // A request that the connection refused to send (its data beyond what one message can
    // carry, or values that form no request): no ticket was taken. Queued, once, after the
    // request slot has returned; solicitante is the requester the slot was given.
    void comandoNaoEnviado(QObject* solicitante, uint16_t nrComando, QString erro);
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
    void relatorioMensagensOk(uint16_t nrTicket, QStringList lstdatasenvio, QStringList lstmensagens,
                              QStringList lstorigens);
    void getNotasOk(uint16_t nrTicket, QStringList lstnotas, QStringList lstdatas, QStringList lstlogins);
    void relatorioOperacaoOk(uint16_t nrTicket, QList<uint32_t> lstveioid, QStringList lstloginini,
                             QStringList lstdataini, QStringList lstloginfim, QStringList lstdatafim,
                             QList<uint32_t> lstrotaoid, QStringList lstrotanome);
    void relatorioLoginOnlineOk(uint16_t nrTicket, QList<uint32_t> lstlogoid, QStringList lstloglogin,
                                QStringList lstip_login, QStringList lstip_conexao, QStringList lstdataconexao);
    void sig_estadoVeiculoPanicoTeste(uint32_t veioid, uint8_t estado);
    void sig_relatorioVeiculosPanicoTeste(uint16_t nrTicket, QString veioids);
    void carregarRelatorioPosicoes();
    void getMapaImagemOk(uint16_t nrTicket, QString cidade, QString uf, QPixmap pixImg);
    void getMapaEnderecoOk(uint16_t nrTicket, QStringList ufs, QStringList cidades, QStringList ruas,
                           QList<uint32_t> ceps, QList<double> longitudes, QList<double> latitudes);
    void getUltimaImagemOk(uint16_t nrTicket, QString data, QPixmap pixImg);
    void requisistarImagemOk(uint16_t nrTicket, uint8_t resposta, uint32_t idImagem);
    void getListaPosImagemOk(uint16_t nrTicket, QString xml);
    void getRotasOk(uint16_t nrTicket);
    void getPontosRotaOk(uint16_t nrTicket, uint32_t rotoid);
    void inserirAreaOk(uint32_t areoid, uint16_t nrTicket);
    void getAreasOk(uint16_t nrTicket);
    void getPontosAreaOk(uint16_t nrTicket, uint32_t areoid, QList<double> lstlatitudes, QList<double> lstlongitudes);
    void inserirPontoReferenciaOk(uint32_t poreoid, uint16_t nrTicket);
    void getPontosReferenciaOk(uint16_t nrTicket);
    void getPontoReferenciaOk(uint16_t nrTicket, QString porenome);
    void getAreaCircularOk(uint16_t nrTicket);
    void autenticacaoAreaOnlineOk(uint16_t nrTicket, uint32_t login, QString chave, QString url);
    void getAreaMinimaOk(uint32_t valorAreaMinima);
    void inserirGrupoOk(uint16_t nrTicket, uint32_t grpooid);
    void getGrupoOk(uint16_t nrTicket, QList<uint32_t> grpooids, QStringList grponomes, QList<uint8_t> grpoalvos);
    void getPontosGrupoOk(uint16_t nrTicket, QList<uint32_t> poreoids, QStringList porenomes,
                          QStringList poredescricoes, QStringList poreacoes);
    void getConfigGrupoPontoOk(uint16_t nrTicket, QStringList strConfig);
    void getLayoutsGrupoPontoOk(uint16_t nrTicket, QStringList stlNomes, QList<uint32_t> lstIds);
    void getDetalheLayoutGrupoPontoOk(uint16_t nrTicket, QStringList stlNomePonto, QList<uint32_t> lstPontoId,
                                      QList<uint16_t> lstGrupoId);
    void getLayoutGruposPontoAtualOk(uint16_t nrTicket, uint32_t lgpoid, QString nomeLayout,
                                     QList<uint32_t> lytGrpPontosAtuaisIds, QStringList lytGrpPontosAtuaisNomes,
                                     QStringList gprNomelayoutPontosAtuais);
    void embarcarSequenciaPontosZptOk(uint16_t nrTicket);
    void embarcarGrupoPontosMultiOk(uint16_t nrTicket, QString mensagem);
    void desembarcarGrupoPontosMultiOk(uint16_t nrTicket, QString mensagem);
    void getAreasZptOk(uint16_t nrTicket);
    void inserirAtualizarAreasZptOk(uint32_t poreoid, uint16_t nrTicket);
    void getGrupoAreasZptOk(uint16_t nrTicket, QList<uint32_t> gprarezptoids, QStringList gprarezptnomes);
    void inserirGrupoAreasZptOk(uint16_t nrTicket, uint32_t gprarezptoid);
    void getAreasZptGrupoOk(uint16_t nrTicket, QList<uint32_t> arezptoids, QStringList arezptnomes,
                            QStringList arezptdescricoes);
    // Declared for its receivers; no reply emits it (the messages go to the cache).
    void getMensagemAudioZptOk(uint16_t nrTicket, QList<QStringList> lstMensagens);
    void getConfigGrupoAreasZptOk(uint16_t nrTicket, QStringList strConfig);
    void getLayoutsGrupoAreasZptOk(uint16_t nrTicket, QStringList stlNomes, QList<uint32_t> lstIds);
    void getDetalheLayoutGrupoAreasZptOk(uint16_t nrTicket, QStringList stlAreaZptNome,
                                         QList<uint32_t> lstAreaZptId, QList<uint16_t> lstGrupoId);
    void insAcaoEmbarcadaOk(uint16_t nrTicket, uint32_t acemoid);
    void excluirAcaoEmbarcadaOk(uint16_t nrTicket);
    void getAcaoEmbarcadaOk(uint16_t nrTicket);
    void getAcaoEmbarcadaDetalheOk(uint16_t nrTicket, QString nome, int tempo1, QString condicao1, QString acao1,
                                   int tempo2, QString condicao2, QString acao2, int tempo3, QString condicao3,
                                   QString acao3, int tempo4, QString condicao4, QString acao4);
    void insAcaoEmbarcadaKRX600Ok(uint16_t nrTicket, uint32_t aemoid);
    void getAcaoEmbarcadaKRX600Ok(uint16_t nrTicket);
    void getAcaoEmbarcadaDetalheKRX600Ok(uint16_t nrTicket);
    void getAcaoEmbarcadaAtualKRX600Ok(uint16_t nrTicket, QString html);
    // Declared for their receivers; no reply emits them.
    void getAcaoEmbarcadaAtualKRX600Ok(uint16_t nrTicket);
    void excluirAcaoEmbarcadaKRX600Ok(uint16_t nrTicket);
    void getLayoutAcaoEmbarcadaKRX600Ok(uint16_t nrTicket);
    void getLayoutAcaoEmbarcadaAtualKRX600Ok(uint16_t nrTicket, QList<QStringList> lstAcaoEmbarcada,
                                             char embarqueStatus, QString dtEmbStatus);
    void getLayoutAcaoEmbarcadaDetalheKRX600Ok(uint16_t nrTicket);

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
    // Signals carrying a pointer or a reference hand over the handler's own container: it is
    // valid only while the signal is being delivered, and receivers copy what they keep.
    void getLoginsOk(uint16_t nrTicket);
    void getAssociacaoLoginVeiculoOk(uint16_t nrTicket, uint32_t logoid);
    void getLoginsRestricaoOk(int16_t nrTicket, QList<QStringList> lstLoginsRestricao);
    void getPerfilRestricaoOk(int16_t nrTicket, QList<QStringList> lstPerfilIp);
    void getIpsRestricaoOk(int16_t nrTicket, QList<QStringList> lstIpsRestricao);
    void carregarGrupoVeiculosOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void carregarVeiculosGruposVeiculosOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void carregarVeiculosGruposVeiculosSelecionadosOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void checkloginsOk(uint32_t valueReturn);
    void carregarGrupoVeiculosLoginOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void carregarGrupoVeiculosSelecionadosLoginOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void carregarFilhosGruposVeiculosOk(uint16_t nrTicket, QList<QStringList> lstRetorno, uint32_t index,
                                        uint32_t selecionados);
    void carregarGrupoVeiculosRegra1Ok(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void carregarGrupoVeiculosRegra2Ok(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void getFiltrosMotoristaOk(uint16_t nrTicket, QStringList stlTipoMotorista, QStringList stlTipoLogin);
    void getMotoristasOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void getDadosMotoristasOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void setGrupoMotoristaOk(uint16_t nrTicket, uint32_t motoid, uint32_t mogroid);
    void getListaMotoristasOk(QList<QStringList> lstRetorno, uint16_t nrTicket);
    void getDetalheMotoristaOk(uint16_t nrTicket, QString motonome, QString mototp_mot, QString motodt_contratacao,
                               QString mototp_chave, QString motochave, QString mototp_cnh, QString motodt_cnhvenc,
                               QString motofone, QString motocel, uint32_t motofilioid, uint32_t motomogroid,
                               uint64_t motochaveirooid, uint32_t motologin, uint32_t motosenha, QPixmap pixImgMapa,
                               bool motoGenerico, uint32_t motopaisid, QString dt_invalidacao);
    void inserirAtualizarMotoristaOk(uint32_t motooid, uint16_t nrTicket);
    void grupoMotoristaOk(uint16_t nrComando, uint16_t nrTicket);
    void getMotoristaOk(uint16_t nrTicket, QString motonome);
    void getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> lstMotoristasEmbarcadosIds,
                                   QStringList lstMotoristasEmbarcadosNomes, QList<uint32_t> lstMotoristasEmbarcadosLogins,
                                   QStringList lstMotoristasEmbarcadosCliente,
                                   QStringList lstMotoristasEmbarcadosGerenciadora, char embStatus,
                                   QString embDtStatus);
    void comandoAceitoEmbarqueMotoristaMultiplo(uint16_t nrComando, uint16_t nrTicket, uint32_t tipo);
    void senhaOfflineOk(uint16_t nrTicket, QString contrasenha);
    void contraSenhaOk(uint16_t nrTicket, QString contraSenha);
    void decodificaSenhaOk(uint16_t nrTicket, double latitude, double longitude, uint8_t dia, QString hora,
                           uint8_t entradaSaidaTipo, uint8_t entradaSaida, uint8_t seqMacro);
    void decodificaSenhaPRV8Ok(uint32_t nrTicket, QString contraSenha, uint32_t dia, QString hora, double latitude,
                               double longitude, uint32_t saida);
    void decodificaSenhaTOVLINOk(uint16_t nrTicket, uint8_t dia, QString hora, double latitude, double longitude,
                                 QVector<int32_t> entradas, QVector<int32_t> saidas, uint8_t alarme);
    void gerarContraSenhaTOVLINOk(uint16_t nrTicket, QString contraSenha);
    void decodificaSenhaVNP830Ok(uint16_t nrTicket, uint8_t dia, QString hora, double latitude, double longitude,
                                 QVector<int32_t> entradas, QVector<int32_t> saidas, uint8_t alarme);
    void gerarContraSenhaVNP830Ok(uint16_t nrTicket, QString contraSenha);
    void getSenhaMotoristaPadraoOk(uint16_t nrTicket, QList<uint32_t>& lstLogins, QList<uint32_t>& lstSenhas);
    void getTiposTempoDirecaoOk(uint16_t nrTicket);
    void inserirAtualizarRotinaAgendadaOK(uint16_t nrTicket);
    void getRotinasAgendadasOK(uint16_t nrTicket, QList<stRotinaAgendada>* lista);
    void getRelatoriosTDgeradosOK(uint16_t nrTicket, QList<stRelatoriosGerados>* lista);
    void getFeriadosOk(uint16_t nrTicket);
    void getGrupoFeriadosOk(uint16_t nrTicket);
    void insereAtualizaGrupoFeriadoOK(uint16_t nrTicket);
    void getRegrasTempoDirecaoOk(uint16_t nrTicket, QList<stTempoDirecaoRegra>* regras);
    void getRegrasTDOk(uint16_t nrTicket, QList<stTempoDirecaoRegra>* regras);
    void inserirAtualizarRegraTempoDirecaoOK(uint16_t nrTicket);
    void insertGrupoRegraOk(uint16_t nrTicket);
    void atualizarRegraTempoDirecaoOK(uint16_t nrTicket);
    void getJustificativaTempoDirecaoOk(uint16_t nrTicket, QList<stJustificativa> lista);
    void getMacrosAjusteOk(uint16_t nrTicket, QList<stMacroAjustes> lista);
    void getJustificativasAusenciaOk(uint16_t nrTicket, QList<stJustificativa> lista);
    void getAusenciaOk(uint16_t nrTicket, QList<stAusencia> lista);
    void getRotogramasOk(MapIntStr& layouts);
    void getGruposRotogramaOk(GruposRotograma& grupos);
    void iuLayoutRotogramaOk(uint32_t id, QString name);
    void iuGrupoRotogramaOk(grupoRotograma& grupo);
    void getPontosAreasRotogramaOk(QList<RelacaoGrupoPontoArea>& list);
    void getMensagensRotogramasOk(MapIntStr& lstEntrada, MapIntStr& lstSaida);
    void getFraseOk(uint16_t nrTicket, QList<stFrase> lista);
    void getAreaSetasOK(QList<areaSeta>& setas);
    void getRotogramaEmbarqueOk(QMap<uint32_t, rotogramaEmbarque>& rotogramasEmbarque);
    void autenticacaoAreaSetasOk(uint16_t nrTicket, uint32_t login, QString chave, QString url);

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
    // An event's layout, made once per event code and lent to each event of that code. An
    // event read while another of its code is half-way through its frame (on another
    // connection, whose reader waits for bytes) is lent a layout of its own.
    class layoutDoEvento
    {
    public:
        template <std::size_t N>
        layoutDoEvento(comandos& c, uint16_t codigo, const campo (&campos)[N])
            : layoutDoEvento(c, codigo, campos, int(N))
        {
        }
        ~layoutDoEvento();
        layoutDoEvento(const layoutDoEvento&) = delete;
        layoutDoEvento& operator=(const layoutDoEvento&) = delete;
        layout& operator*() { return *m_layout; }
        layout* operator->() { return m_layout; }

    private:
        layoutDoEvento(comandos& c, uint16_t codigo, const campo* campos, int quantidade);
        bool* m_emUso = nullptr;
        std::unique_ptr<layout> m_proprio;
        layout* m_layout = nullptr;
    };
    struct layoutGuardado
    {
        std::unique_ptr<layout> l;
        bool emUso = false;
    };
    // Refusal text (parameter 0): false when it did not come.
    bool lerTextoRecusa(tcpClient* conexao, QByteArray* texto, const char* funcao);
    // A server text as a translation key of this class: its translation, or the text
    // itself (Latin-1) when there is none.
    static QString traduzirTextoServidor(const QByteArray& texto);

    Tratador m_tabelaAck[QTD_COMANDOS];
    Tratador m_tabelaNack[QTD_COMANDOS];
    Tratador m_tabelaEvento[QTD_EVENTOS];
    layoutGuardado m_layoutsEventos[QTD_EVENTOS];
    // The values a position's novoEvento carries, reused from one position to the next while no
    // receiver holds the list (a receiver that keeps it keeps its own values).
    QVariantList m_dadosPosicao;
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
