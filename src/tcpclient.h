#ifndef TCPCLIENT_H
#define TCPCLIENT_H

#include "codecparametros.h"
#include "destinoparametro.h"
#include "escritorarray.h"
#include "estruturas.h"
#include "fontebytes.h"
#include "leitorarray.h"
#include "leitorquadro.h"
#include "ponto.h"
#include "valorparametro.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QStringList>
#include <QPointer>
#include <QString>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimeZone>
#include <QTimer>
#include <QVariant>
#include <QVariantList>
#include <QVector>

#include <cstdint>

#include <initializer_list>
#include <memory>

// The source line of the caller, as a default argument (the request slots' log lines).
#if defined(__GNUC__) || defined(__clang__)
#define ORVAN_LINHA_CHAMADOR __builtin_LINE()
#else
#define ORVAN_LINHA_CHAMADOR 0
#endif

class cliConf;
class comandos;

// One TCP connection to the central server.
//
// This class owns the connection's buffers and its codec state and reads and writes
// frames with the codec (codecParametros over memory, leitorQuadro over the socket,
// escritorArray and leitorArray for nested record arrays). On top of it: connecting,
// the login, keep-alive and report frames, the receive loop that hands every frame to
// the dispatcher `comandos`, and one request slot per server command
// (tcpclient_requisicoes.cpp and, by group, tcpclient_requisicoes_*.cpp), all built on one
// generic sender (enviar).
//
// Everything runs on the GUI thread. Reads wait for missing bytes by letting the event
// loop run, so timers and other connections may run in the middle of a frame; they must
// not touch this connection's read state or scratch buffers.
//
// Lost connection: every loss (a socket error, a frame that cannot be recognised, a
// frame that stalls past the read deadline) is announced once per connection attempt
// by conexaoPerdida(). A loss is announced under the rule of the after-reader actions
// (InterfaceUsuario::depoisDasLeituras): at once when no reader runs above the innermost
// open prompt, else as soon as none does, so that whoever tears down the session never does
// so under a running reply handler, and a prompt opened between two frames does not hold
// the announcement for its whole life. The main window wires
// conexaoPerdida (not the socket's raw error signals) to its connection-failure slots.
//
// Deleting: use deleteLater(). A connection asked to go while its own reader waits in
// the event loop goes only once that reader has unwound.
class tcpClient : public QTcpSocket, public fonteBytes
{
    Q_OBJECT

public:
    // Connection kinds, `tipo`.
    enum TipoConexao { PRINCIPAL = 0, EVENTOS = 1, TEMPORARIA = 2 };

    static constexpr int TAMANHO_BUFFER = codecParametros::TAMANHO_BUFFER;
    static constexpr int INTERVALO_KEEPALIVE = 60000;
    // A frame's length is counted in 16 bits.
    static constexpr int MAXIMO_QUADRO = 65535;
    static constexpr int QTD_COMANDOS = 693; // command codes 0-692
    static constexpr int QTD_EVENTOS = 10;   // event codes 0-9
    static constexpr int TEMPO_CONEXAO = 10000;
    // A read that gets no byte for this long in the middle of a frame gives up.
    static constexpr int PRAZO_LEITURA = 60000;
    // The receive loop turns the event loop at least once per this much work, in ns.
    static constexpr qint64 kFatiaNs = 1000000;
    static constexpr int FALHA = -1;

    // One server command as its request slot sends it: the slot's name (the method
    // "tcpClient::nome" of the log line), the code, the format of the parameter block,
    // the bit of the command-rights mask tested before sending (0: none) and the entry
    // message of the log line: nullptr gives " > nome()", "" no line at all, any other
    // text is written after one blank.
    struct requisicao
    {
        const char* nome;
        quint16 codigo;
        const char* formato;
        quint64 direito = 0;
        const char* mensagem = nullptr;
    };
    // An operation of the connection's own command table (executarComando).
    using operacaoComando = int (tcpClient::*)(QObject* solicitante, uint16_t comando, uint32_t veioid);
    // Whether the own command table holds a request of its own for the code.
    static bool temComandoProprio(uint16_t comando);
    // Results of ler_registro_array besides a count of parameters.
    static constexpr int FIM_ARRAY = leitorArray::FIM;
    static constexpr int ERRO_ARRAY = leitorArray::ERRO;

    tcpClient(QObject* parent, cliConf* conf, comandos* cmd, int tipo, QTimer* keepAlive = nullptr);
    ~tcpClient() override;

    // "tcpClientPrincipal", "tcpClientEventos" or "tcpClientTemporaria".
    static QString nomeTipo(int tipo);
    QString getNome() const { return nome; }
    int getTipo() const { return tipo; }
    quint16 getComandoAtual() const { return m_comandoAtual; }
    // The last command code this connection read: what the disconnection record carries.
    quint16 getUltimoComando() const { return m_comandoAtual; }

    // Client-state values that the login and report frames carry; the client state sets them.
    // Version bytes as the client state keeps them (first, second, third, fourth); the
    // login frame sends them in the order fourth, first, second, third.
    void setVersao(quint8 v1, quint8 v2, quint8 v3, quint8 v4);
    void setPid(quint16 pid) { m_pid = pid; }
    quint16 getPid() const { return m_pid; }
    // The 16-byte session value of the login reply; never logged.
    void setSessao(const QByteArray& sessao);
    void setLocalidade(const QString& localidade) { m_localidade = localidade; }
    void setVersaoQt(const QString& versaoQt) { m_versaoQt = versaoQt; }

    // --- buffers -----------------------------------------------------------------------
    // Send buffer, 65536 bytes: every frame but the answers to events is built here.
    quint8* bufferEnvio() { return m_bufferEnvio.get(); }
    // Work buffer, 65536 bytes: the answers to events, the outer parameter of a list
    // reply (parser_array), small payloads.
    quint8* bufferTrabalho() { return m_bufferTrabalho.get(); }
    // Payload buffers of the replies with raw bytes after their block (the second one takes
    // a report once decompressed). They grow with the bytes that arrive: crescerPayload
    // makes room for 'capacidade' bytes in all and keeps those it holds; false when that
    // cannot be allocated (the buffer is then left as it was). getTamanhoPayload is the
    // count the server announced, capacidadePayload what is allocated now.
    bool crescerPayload(quint32 capacidade);
    void liberarPayload();
    // Sends what is still queued, waiting at most 'prazoMs'; true when nothing is left. Inside a
    // reader it waits for nothing (what the socket takes now goes); outside every reader it runs
    // the event loop, the operator's input excluded, until the rest is written or the time is up.
    bool enviarPendentes(int prazoMs);
    quint8* payload() { return m_payload.get(); }
    quint32 capacidadePayload() const { return m_capacidadePayload; }
    quint32 getTamanhoPayload() const { return m_tamanhoPayload; }
    void setTamanhoPayload(quint32 tamanho) { m_tamanhoPayload = tamanho; }
    bool crescerPayload2(quint32 capacidade);
    void liberarPayload2();
    quint8* payload2() { return m_payload2.get(); }
    quint32 getTamanhoPayload2() const { return m_tamanhoPayload2; }

    // Writes a frame: restarts the keep-alive timer when there is one and it runs, then
    // writes the bytes. Returns the socket's result.
    qint64 escrever(const quint8* dados, qint64 tamanho);

    // --- connection ------------------------------------------------------------------
    // Aborts whatever the socket does, connects to the host and port of setServPorta and
    // waits at most TEMPO_CONEXAO ms. A failure (refused, not found, timed out) is always
    // announced by conexaoPerdida(), once; the caller need not report it again. The wait holds
    // the thread: the program's own logins connect through conectarSemEsperar
    // (sessaoLogin::conectarEDepois); this serves tools and tests that have nothing else to run.
    bool conectar();
    // The same without waiting: connected() follows, or a failure announced by conexaoPerdida(),
    // once (past TEMPO_CONEXAO as a time-out). The time-out is the timer "prazoConexao", a child
    // of the connection; it concerns only its own attempt: connected, failed or ended, the attempt
    // has nothing left to time out.
    void conectarSemEsperar();
    // Ends the attempt under way or the connection, as the end of a session does: stops the connect's
    // time-out, drops what is queued and unread, closes (see guardarEnvios), and makes every late event of the attempt do
    // nothing (a reader still waiting on it stops, a loss still to be announced is dropped, no loss of
    // it is announced).
    void encerrar();
    // While set, encerrar() keeps the connection open with what is queued for it: it reads and
    // announces nothing more, and the sends already queued go on. The end of a login sets it so
    // that what was asked before the end (the logout record, a save just before it) is delivered
    // by a bounded wait outside every reader; clearing it and calling encerrar() again closes.
    void guardarEnvios(bool guardar) { m_guardarEnvios = guardar; }
    // A connection that logins adopt (sessaoLogin::adotar) registers and writes no request while
    // no login is live, whoever asks.
    void setDasSessoes() { m_dasSessoes = true; }
    bool guardandoEnvios() const { return m_guardarEnvios; }
    // Writes the login frame: the three texts, the socket's local IPv4 address, and the
    // client state's version bytes, session id and Qt version text, the default locale's
    // name and the zone's id. Returns the write's result (FALHA when it cannot be built).
    qint64 login(const QString& usuario, const QString& login, const QString& senha, const QTimeZone& fuso);
    // Announces a failed reply, refusal or event handler as the pop-up of event 8.
    void erroComando(uint16_t codigo);
    // Aborts the connection and announces the loss with this error and text (a reply whose
    // end cannot be found, a stalled or unknown frame).
    void abortarConexao(QAbstractSocket::SocketError erro, const QString& texto);
    // Readers of all connections running now (a modal loop opened between two frames runs
    // inside one), and those of them that are in the middle of a frame: no modal loop and no
    // blocking wait may start while one is, for its connection cannot be read until it ends.
    static int leiturasAtivas() { return s_leiturasAtivas; }
    static int quadrosEmCurso() { return s_quadrosEmCurso; }
    // Whether one of those readers reads a connection still in the attempt it started on: the
    // reader of a connection ended or connected again since then reads nothing more, it only
    // unwinds.
    static bool leituraDeConexaoViva();
    // What an event processing may handle now: while a reader is in the middle of a frame, the
    // operator's input waits for its end (a click could open a modal loop over that reader).
    static QEventLoop::ProcessEventsFlags eventosPermitidos()
    {
        return s_quadrosEmCurso > 0 ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents;
    }
    // The prompt seam counts the prompts it has open (a stand-in for a modal loop may answer
    // without one): a reader between two frames beneath one is read again from inside it.
    static void promptAberto(int passo);
    // The readers running above the innermost open prompt: those beneath it are between two
    // frames, whole, and what waits for the readers may run inside the prompt. A prompt opened
    // over a reader in the middle of a frame leaves every reader above it. The one rule of
    // what waits for the readers (after-reader actions, lost connections): it runs while
    // this is 0.
    static int leiturasAcimaDosPrompts();
    // The log text of a socket error.
    static QString textoErroSocket(QAbstractSocket::SocketError erro, const QString& textoSocket);

    // Deadlines, settable for tests.
    void setPrazoLeitura(int ms) { m_prazoLeitura = ms; }
    int prazoLeitura() const { return m_prazoLeitura; }
    void setIntervaloKeepAlive(int ms) { m_intervaloKeepAlive = ms; }
    // How long the end of a login or of the program waits for what is queued to reach the server.
    void setPrazoEntrega(int ms) { m_prazoEntrega = ms; }
    int prazoEntrega() const { return m_prazoEntrega; }
    int intervaloKeepAlive() const { return m_intervaloKeepAlive; }

    // --- requests ----------------------------------------------------------------------
    // The generic sender of every request slot: tests the rights bit (a clear bit shows
    // "Permissão negada!", logs nothing and sends nothing), logs the entry, builds the block from the
    // format and the values, and only then takes a ticket with the kept value and the
    // requester, writes 'C', code, ticket and the block, then the raw payload when there
    // is one. Returns the ticket, or FALHA when nothing was sent. A request whose block
    // cannot be built (a value, an array or the frame beyond the protocol's limits) takes
    // no ticket and writes nothing: it is refused as recusarEnvio says.
    // 'linha' is the calling slot's source line, which its log line carries.
    int enviar(const requisicao& r, QObject* solicitante, const QVariant& guardado,
               std::initializer_list<valorParametro> valores = {}, const QByteArray& payload = QByteArray(),
               int linha = ORVAN_LINHA_CHAMADOR);
    int enviar(const requisicao& r, QObject* solicitante, const QVariant& guardado, const valorParametro* valores,
               int quantidade, const QByteArray& payload = QByteArray(), int linha = ORVAN_LINHA_CHAMADOR);
    // Refuses a request that was not sent: logs its code and size (never its values) and,
    // after the slot has returned, tells the requester once through comandoNaoEnviado of
    // the dispatcher. tamanho is the frame's size in bytes, or -1 when the values do not
    // form a request at all (the text then says so).
    void recusarEnvio(const requisicao& r, QObject* solicitante, qint64 tamanho);
    // A nested array of one "U" record per id, built in the requests' own array buffer;
    // returns its size or FALHA. bufferArray() holds it until the next request.
    int montarArrayIds(const QList<uint32_t>& ids);
    const quint8* bufferArray() const { return m_bufferArray.get(); }
    // A nested array of `quantidade` records in the same buffer: registro(i) appends record i
    // (adicionar_registro_array) and returns its result; returns the size or FALHA.
    template <typename Registro>
    int montarArray(int quantidade, Registro registro)
    {
        if (iniciar_array(m_bufferArray.get(), TAMANHO_BUFFER) < 0)
            return FALHA;
        for (int i = 0; i < quantidade; ++i) {
            if (registro(i) < 0)
                break; // the array is spoilt; finalizar_array refuses it
        }
        return finalizar_array();
    }
    // A request's own log line (level network) with this message, for the requests whose
    // line says more than the entry (or is written by a slot that sends through another).
    void logRequisicao(const char* nome, const QByteArray& mensagem, int linha = ORVAN_LINHA_CHAMADOR);
    // The kept list of a request about a list of ids: the first value, then every id in order.
    static QVariantList listaComIds(const QVariant& primeiro, const QList<uint32_t>& ids);
    // A nested array of one "uu" record per (id, state) pair, up to the first pair whose id
    // is 0 and at most 256 pairs.
    int montarArrayPares(const uint8_t pares[][2]);

    // --- writers (see codecParametros) --------------------------------------------------
    int montar_parametros(const char* formato, quint8* destino, int capacidade, bool comContagem,
                          std::initializer_list<valorParametro> valores);
    int montar_parametros(const char* formato, quint8* destino, int capacidade, bool comContagem,
                          const valorParametro* valores, int quantidade);
    int iniciar_array(quint8* buffer, int capacidade = TAMANHO_BUFFER);
    int adicionar_registro_array(const char* formato, std::initializer_list<valorParametro> valores);
    int adicionar_registro_array(const char* formato, const valorParametro* valores, int quantidade);
    int adicionar_bytes_array(const void* origem, int tamanho);
    int finalizar_array();
    int montar_ack(quint8* destino, int capacidade, quint16 ticket, quint16 codigo);
    int montar_nack(quint8* destino, int capacidade, quint16 ticket, quint16 codigo, const QString& texto);
    // The 'L' frame from the Latin-1 bytes of the texts and this connection's version
    // bytes, session id, locale name and Qt version text.
    int montar_login(quint8* destino, int capacidade, const QString& usuario, const QString& login,
                     const QString& senha, const QString& endereco, const QString& fuso);
    int montar_keepalive(quint8* destino, int capacidade, quint16 ticket);
    int montar_report(quint8* destino, int capacidade, quint16 ticket);

    // --- readers ----------------------------------------------------------------------
    qint64 leia(void* destino, qint64 n);
    bool lerCabecalho(quint8* tipo, quint16* codigo, quint16* ticket);
    int parser(std::initializer_list<destinoParametro> destinos);
    int parser(const destinoParametro* destinos, int quantidade);
    // One block with its stored values copied into 'area' (see leitorQuadro::lerBlocoBruto).
    int lerBlocoBruto(codecParametros::valorBruto* valores, int quantidade, std::vector<quint8>& area);
    int parser_buffer(const quint8* origem, int disponivel, int* consumidos,
                      std::initializer_list<destinoParametro> destinos);
    // One outer parameter of a list reply into destino; returns its id or FALHA.
    int parser_array(quint8* destino, int capacidade, quint16* tamanho);
    // The same into the work buffer, remembering the length for abrir_array().
    int parser_array();
    int ler_parametro(quint16* tamanho, const destinoParametro& destino);
    // Opens a nested array; returns its record count or FALHA.
    int abrir_array(const quint8* dados, int tamanho);
    // Opens the array that parser_array() left in the work buffer.
    int abrir_array();
    // Next record: parameters stored, FIM_ARRAY after the last, ERRO_ARRAY when malformed.
    int ler_registro_array(std::initializer_list<destinoParametro> destinos);
    int ler_registro_array(const destinoParametro* destinos, int quantidade);
    // The same with the values left in the work buffer (valid until the next parser_array()).
    int ler_registro_array(codecParametros::valorBruto* valores, int quantidade);

    // Bytes received and not read yet: the socket's and those its reader read ahead.
    qint64 bytesPendentes() const { return bytesAvailable() + m_leitor.pendentes(); }
    // How many times a read of this connection had to wait for bytes.
    quint64 esperasLeitura() const { return m_leitor.esperas(); }

    // fonteBytes: the socket as the reader's byte stream.
    qint64 lerBytes(char* destino, qint64 maximo) override;
    bool aguardarBytes() override;

signals:
    // The connection's own pop-ups: code 8 with [title, text].
    void novoEvento(uint16_t nrComando, QVariantList lstDados);
    void disableUpdateGrid();
    void fecharJanelaAguardeZPT();
    void fecharJanelaAguardeYRQ();
    // The connection is lost (see the class comment); once per connection attempt.
    void conexaoPerdida(QAbstractSocket::SocketError socketError);
    // A frame of this type ('A', 'N' or 'E'), code and ticket was read whole and its handler has
    // run: what the frame brings is in place.
    void quadroTratado(quint8 tipo, quint16 codigo, quint16 ticket);

public slots:
    void setServPorta(QString servidor, uint16_t porta);
    void keepAlive(QObject* solicitante);
    void report(QObject* solicitante);
    void receberPacote();
    void displayError(QAbstractSocket::SocketError socketError);
    void status(QAbstractSocket::SocketState socketState);
    // Runs the own command table's entry for the code; 0 for a code above 692.
    int executarComando(QObject* solicitante, uint16_t comando, uint32_t veioid);

    // Login data load, user settings and end of a login.
    void getClientes(QObject* solicitante);
    void getAtuadores(QObject* solicitante);
    void getVeiculos(QObject* solicitante);
    void getLastVeiculos(QObject* solicitante);
    void getOcorrenciasPendentes(QObject* solicitante);
    void getRelatorios2(QObject* solicitante);
    void getAutorizacaoChat(QObject* solicitante);
    void isLoginGerenciadora(QObject* solicitante);
    void getListaIdiomas(QObject* solicitante);
    void getUserConfigs(QObject* solicitante);
    void setUserConfigs(QObject* solicitante);
    void getContexto(QObject* solicitante);
    void getVeiculosGerenciadora(QObject* solicitante);
    void setPermissaoEspecial(QObject* solicitante, uint64_t logpermissao_especial);
    void getAreaMinima(QObject* solicitante);
    void logDesconexao(QObject* solicitante, QString logdusuario, QString logdlogin, uint32_t logdcomando,
                       uint32_t logdevento, QString logddt_desconexao, uint8_t logdmotivo, QString logdiplocal);
    void registraLogout(QObject* solicitante);
    // Further requests of the login's path.
    void getPontosReferencia(QObject* solicitante);
    void getMotoristas(QObject* solicitante);
    void getNotificacaoMoviraNaoConcluidas(QObject* solicitante);
    // Requests of the own command table.
    void relatorioLoginOnline(QObject* solicitante);
    void getGrupoAtual(QObject* solicitante, uint32_t veioid);
    void getAcaoEmbarcadaAtual(QObject* solicitante, uint32_t veioid);
    void listVeiculosPanicoTeste(QObject* solicitante, uint16_t comando, uint32_t veioid);

    // Vehicle commands, safe mode and ZPT, terminal passwords, operations, reports, images,
    // alerts, embedded actions, routes and point groups.
    // Vehicle commands. Pair lists end at the first pair whose id is 0, after at most 256.
    void setAtuadores(QObject* solicitante, uint32_t veioid, uint8_t atuador_estado[256][2]);
    void setAtuador(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado);
    void bloquear(QObject* solicitante, uint32_t veioid);
    void desbloquear(QObject* solicitante, uint32_t veioid);
    void bloquearGradual(QObject* solicitante, uint32_t veioid);
    void pausarGprs(QObject* solicitante, uint32_t veioid);
    void textoLivreTeclado(QObject* solicitante, uint32_t veioid, QString text);
    void tempoEnvioPosicoes(QObject* solicitante, uint32_t veioid, uint16_t tempo);
    void tempoEnvioPosicoesIgnDesligada(QObject* solicitante, uint32_t veioid, uint16_t tempo);
    void tempoEnvioPosicoesPanico(QObject* solicitante, uint32_t veioid, uint16_t tempo);
    void last(QObject* solicitante, uint32_t veioid);
    void tempoParado(QObject* solicitante, uint32_t veioid, uint16_t tempo);
    void tempoParadoDel(QObject* solicitante, uint32_t veioid);
    void velMax(QObject* solicitante, uint32_t veioid, uint8_t tempo);
    void velMaxDel(QObject* solicitante, uint32_t veioid);
    void atiAnaliseRef(QObject* solicitante, uint32_t veioid);
    void desAnaliseRef(QObject* solicitante, uint32_t veioid);
    void setSensorInibicao(QObject* solicitante, uint32_t veioid, uint16_t sensor, uint8_t inibir);
    void setTempoAnaliseSatelital(QObject* solicitante, uint32_t veioid, uint32_t segundos);
    void setTempoReportSatelital(QObject* solicitante, uint32_t veioid, uint32_t segundos);
    void setHorimetro(QObject* solicitante, uint32_t veioid, uint32_t horimetro);
    void setHodometro(QObject* solicitante, uint32_t veioid, uint32_t hodometro);
    void fusoHorarioRB72(QObject* solicitante, uint32_t veioid, int32_t fuso);
    void fusoHorarioPRV8(QObject* solicitante, uint32_t veioid, int32_t fuso);
    void pausaAutomatica(QObject* solicitante, uint32_t veioid, uint32_t valor);
    void configurarCorIconeVeiculos(QObject* solicitante, uint8_t corIcone, QList<uint32_t> lstVeioid);
    // Kept as slots of the monitoring table's menu; they send nothing.
    void mascaramentoEntradas(QObject* solicitante, uint32_t veioid);
    void mascaramentoSaidas(QObject* solicitante, uint32_t veioid);
    // Safe mode, alarm state, panic test and ZPT settings.
    void setModoSeguroEntradas(QObject* solicitante, uint32_t veioid, uint8_t atuador_estado[256][2]);
    void setModoSeguroEntrada(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado);
    void setModoSeguroSaidas(QObject* solicitante, uint32_t veioid, uint8_t atuador_estado[256][2]);
    void setModoSeguroSaida(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado);
    void setarSenhaCoacao(QObject* solicitante, uint32_t veioid, uint16_t senhaCoacao);
    void resetarEstadoAlarme(QObject* solicitante, uint32_t veioid);
    void undoEstadoAlarme(QObject* solicitante, uint32_t veioid);
    void insPanicoTeste(QObject* solicitante, uint32_t veioid, QString placa);
    void atuPanicoTeste(QObject* solicitante, uint32_t veioid);
    void setVelocidadeMaximaZpt(QObject* solicitante, uint32_t veioid, uint8_t velocidade, uint8_t tipo);
    void setTempoVelocidadeMaximaZpt(QObject* solicitante, uint32_t veioid, uint32_t tempo);
    void setVelocidadeMinimaZpt(QObject* solicitante, uint32_t veioid, uint8_t velocidade, uint8_t tipo);
    void setTempoVelocidadeMinimaZpt(QObject* solicitante, uint32_t veioid, uint32_t tempo);
    void getMensagemAudioZpt(QObject* solicitante);
    void disparoAudioZpt(QObject* solicitante, uint32_t veioid, uint16_t mesgoid);
    // Terminal passwords. Passwords travel as given and are never logged or kept.
    void senhaOffline(QObject* solicitante, uint32_t veioid, QString senha);
    void getContraSenhaKRX600(QObject* solicitante, uint32_t veioid, uint8_t removeSegEntrada, uint8_t removeSegSaida,
                              uint8_t desativaAnalise, QString senha);
    void decodificaSenha(QObject* solicitante, uint32_t veioid, QString senha);
    void getSenhaMotoPadrao(QObject* solicitante, uint32_t veioid, uint32_t nhistorico);
    void decodificaSenhaTOVLIN(QObject* solicitante, uint32_t veioid, QString senha);
    void gerarContraSenhaTOVLIN(QObject* solicitante, uint32_t veioid, QString senha, uint32_t alarme,
                                QVector<int32_t> vetorEntradas, QVector<int32_t> vetorSaidas);
    void decodificaSenhaVNP830(QObject* solicitante, uint32_t veioid, QString senha);
    void gerarContraSenhaVNP830(QObject* solicitante, uint32_t veioid, QString senha, uint32_t alarme,
                                QVector<int32_t> vetorEntradas, QVector<int32_t> vetorSaidas);
    // Operations, occurrences and notes.
    void iniOperacao(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t grpooid, QString eveacao);
    void iniOperacaoYrq(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t grpooid);
    void iniOperacaoSequenciamentoMacroRb72(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t sqmoid);
    void trocarRotaVeiculoOperacao(QObject* solicitante, uint32_t veioid, uint32_t rotoid);
    void fimOperacao(QObject* solicitante, uint32_t veioid);
    void getOcoPendVeiooid(QObject* solicitante, uint32_t mveioid);
    void atualizarOcorrencias(QObject* solicitante, uint64_t ocooid, uint32_t ocoeveoid, uint32_t ocoveioid,
                              uint8_t status, QString ocoeventoconf);
    void getNotas(QObject* solicitante, uint32_t veioid, uint32_t quant);
    void inserirNota(QObject* solicitante, uint32_t veioid, QString text);
    void inserirInformacao(QObject* solicitante, uint32_t veioid, uint8_t tipo, QString texto);
    // Reports.
    void relatorioPosicoes(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim, uint16_t quantidade);
    void relatorioMensagens(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim, uint16_t quantidade);
    void relatorioOperacao(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim, uint16_t quantidade);
    // Only text parameters ("s" types), one value per type; anything else is refused.
    void getRelatorio2(QObject* solicitante, uint32_t reloid, uint32_t veioid, QString strV, QStringList strlValores,
                       uint8_t reltipo);
    void enviarRastreabilidade(QObject* solicitante, uint32_t funcionalidade, QString acaoRealizada);
    // Camera images, map images, address search.
    void getUltimaImagem(QObject* solicitante, uint32_t veioid, uint32_t id_imagem);
    void requisitarImagem(QObject* solicitante, uint32_t veioid, uint32_t idImagem, uint8_t nrImagens, uint8_t delay,
                          uint8_t resolucao, uint8_t nrcamera, uint8_t envioImediato);
    void getListaPosImagem(QObject* solicitante, uint32_t veioid, QString dataInicial, QString dataFinal,
                           uint32_t quantidade);
    void getMapaImagem(QObject* solicitante, double latitude, double longitude, uint64_t zoom, int width, int height);
    void getMapaEndereco(QObject* solicitante, QString uf, QString cidade, QString rua, uint32_t cep);
    // Alerts of every device line (the lines without a delete of their own delete through
    // excluirEvento).
    void inserirEvento(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEvento(QObject* solicitante, uint32_t eveoid);
    void atualizarEvento(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculos(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidade(QObject* solicitante);
    void getAssociacaoEventoVeiculo(QObject* solicitante);
    void inserirEventoKRX600(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEventoKRX600(QObject* solicitante, uint32_t eveoid);
    void atualizarEventoKRX600(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculosKRX600(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidadeKRX600(QObject* solicitante);
    void getAssociacaoEventoVeiculoKRX600(QObject* solicitante);
    void inserirEventoYrq(QObject* solicitante, QString eveevento, QString eveacao);
    void atualizarEventoYrq(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculosYrq(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidadeYrq(QObject* solicitante);
    void getAssociacaoEventoVeiculoYrq(QObject* solicitante);
    void inserirEventoMotos(QObject* solicitante, QString eveevento, QString eveacao);
    void atualizarEventoMotos(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculosMotos(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidadeMotos(QObject* solicitante);
    void getAssociacaoEventoVeiculoMotos(QObject* solicitante);
    void inserirEventoPlonvatra(QObject* solicitante, QString eveevento, QString eveacao);
    void atualizarEventoPlonvatra(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculosPlonvatra(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidadePlonvatra(QObject* solicitante);
    void getAssociacaoEventoVeiculoPlonvatra(QObject* solicitante);
    void inserirEventoQuenzilLight(QObject* solicitante, QString eveevento, QString eveacao);
    void atualizarEventoQuenzilLight(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculosQuenzilLight(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidadeQuenzilLight(QObject* solicitante);
    void getAssociacaoEventoVeiculoQuenzilLight(QObject* solicitante);
    void inserirEventoMoviraDadevorizeri(QObject* solicitante, QString eveevento, QString eveacao);
    void atualizarEventoMoviraDadevorizeri(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculosMoviraDadevorizeri(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidadeMoviraDadevorizeri(QObject* solicitante);
    void getAssociacaoEventoVeiculoMoviraDadevorizeri(QObject* solicitante);
    // Embedded actions, pending commands, command groups, command expiry.
    void getAcaoEmbarcada(QObject* solicitante);
    void getDetalhesAcaoEmbarcada(QObject* solicitante, uint32_t acemoid);
    void insAcaoEmbarcada(QObject* solicitante, uint32_t acemoid, QString acemnome, int tempo1, QString condicao1,
                          QString acao1, int tempo2, QString condicao2, QString acao2, int tempo3,
                          QString condicao3, QString acao3, int tempo4, QString condicao4, QString acao4);
    // logoid carries the embedded action's id.
    void excluirAcaoEmbarcada(QObject* solicitante, uint32_t logoid);
    void embarcarAcaoEmbarcada(QObject* solicitante, uint32_t veioid, uint32_t acemoid);
    void desembarcarAcaoEmbarcada(QObject* solicitante, uint32_t veioid);
    void getComandosPendentes(QObject* solicitante, uint32_t veioid);
    void cancelarComando(QObject* solicitante, uint64_t comoid, uint32_t logoid, uint32_t veioid);
    void inserirGrupoComando(QObject* solicitante, uint32_t grcooid, QString grconome, QString grcoconfiguracao);
    void excluirGrupoComando(QObject* solicitante, uint32_t grcooid);
    void getGrupoComando(QObject* solicitante, uint32_t grcooid);
    // The first id argument travels as parameter 0 (the command-group window passes the
    // vehicle there), the second as parameter 1.
    void aplicarGrupoComando(QObject* solicitante, uint32_t grcooid, uint32_t veioid);
    void getConfTempoExp(QObject* solicitante);
    void setConfTempoExp(QObject* solicitante, uint32_t tempoGprs, uint32_t tempoSatelital, uint8_t gerarPopUp);
    void getDispositivosInibidos(QObject* solicitante, uint32_t veioid);
    void inserirPontoRefEvento(QObject* solicitante, uint64_t ocooid, QString porenome, uint32_t porealtura,
                               uint32_t porelargura);
    // Routes and polygon areas.
    void inserirRota(QObject* solicitante, QString rotnome, uint32_t rotraio, QList<ponto> lstPontos, bool forcar);
    void inserirRota(QObject* solicitante, QString rotnome, uint32_t rotraio, QList<ponto> lstPontos);
    void atualizarRota(QObject* solicitante, uint32_t rotoid, QString rotnome, uint32_t rotraio,
                       QList<ponto> lstPontos);
    void inserirRota2(QObject* solicitante, QString rotnome, uint32_t rotraio, QList<ponto> lstPontos, bool forcar);
    void atualizarRota2(QObject* solicitante, uint32_t rotoid, QString rotnome, uint32_t rotraio,
                        QList<ponto> lstPontos);
    void getRotas(QObject* solicitante);
    void excluirRota(QObject* solicitante, uint32_t rotoid);
    void getPontosRota(QObject* solicitante, uint32_t rotoid, bool editar);
    void inserirArea(QObject* solicitante, QString arenome, QList<ponto> lstPontos, bool areregra);
    void atualizarArea(QObject* solicitante, uint32_t areoid, QString arenome, QList<ponto> lstPontos, bool areregra);
    void getAreas(QObject* solicitante);
    void excluirArea(QObject* solicitante, uint32_t areoid);
    void getPontosArea(QObject* solicitante, uint32_t areoid);
    // Reference points, point groups, point-group layouts and point sequences.
    void inserirPontoReferencia(QObject* solicitante, QString porenome, QString poredescricao, double porelatitude1,
                                double porelongitude1, double porelatitude2, double porelongitude2, QString poreacao,
                                uint8_t poreembarcado);
    void atualizarPontoReferencia(QObject* solicitante, uint32_t poreoid, QString porenome, QString poredescricao,
                                  double porelatitude1, double porelongitude1, double porelatitude2,
                                  double porelongitude2, QString poreacao, uint8_t poreembarcado);
    void excluirPontoReferencia(QObject* solicitante, uint32_t poreoid);
    void getPontoReferencia(QObject* solicitante, uint32_t poreoid);
    void getPontosReferenciaEmbarcadosZpt(QObject* solicitante);
    void getGrupo(QObject* solicitante);
    void getPontosGrupo(QObject* solicitante, uint32_t grpooid);
    void excluirGrupo(QObject* solicitante, uint32_t grpooid);
    void associarGrupoPontos(QObject* solicitante, uint32_t grpooid, QString grponome, QList<uint32_t> lstPontos);
    void manipularGrupoPontoAlvo(QObject* solicitante, uint32_t grpooid, QString grponome, QList<uint32_t> lstPontos,
                                 uint8_t alvo);
    void embarcarGrupo(QObject* solicitante, uint32_t veioid, uint32_t grpooid);
    void desembarcarGrupo(QObject* solicitante, uint32_t veioid);
    void embarcarGrupoPontosMulti(QObject* solicitante, uint32_t grpooid, QList<uint32_t> lstVeioid);
    void desembarcarGrupoPontosMulti(QObject* solicitante, QList<uint32_t> lstVeioid);
    void getConfigGrupoPonto(QObject* solicitante);
    void insConfigGrupoPonto(QObject* solicitante, QString strConfig);
    void getLayoutsGrupoPonto(QObject* solicitante);
    // The two lists pair up element by element; lists of unequal length are refused.
    void insLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout, QString nomeLayout, QList<uint32_t> lstPontos,
                             QList<uint16_t> lstGrupos);
    void getDetalheLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout);
    void excluirLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout);
    void embarcarLayoutGrupoPonto(QObject* solicitante, uint32_t veioid, uint32_t idLayout);
    // idLayout carries the vehicle's id.
    void desembarcarLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout);
    void getLayoutGruposPontoAtual(QObject* solicitante, uint32_t veioid);
    void embarcarSequenciaPontosZpt(QObject* solicitante, uint32_t veioid, QByteArray byteArrayArquivo,
                                    uint32_t layoutPontos);

    // ZPT areas, circular areas and arrows, RB72 macros, keypad layouts, KRX600 actions,
    // users, vehicle groups, drivers, driving time and route sheets.
    // ZPT areas and ZPT area groups, their names and layouts.
    void getAreasZpt(QObject* solicitante);
    void inserirAtualizarAreaZpt(QObject* solicitante, uint32_t arezptoid, QString arezptnome, QString arezptdescricao,
                                 double arezptlatitude1, double arezptlongitude1, double arezptlatitude2,
                                 double arezptlongitude2, bool arezptregra);
    void excluirAreaZpt(QObject* solicitante, uint32_t arezptoid);
    void getGrupoAreasZpt(QObject* solicitante);
    void getAreasZptGrupo(QObject* solicitante, uint32_t gprarezptoid);
    void inserirGrupoAreasZpt(QObject* solicitante, uint32_t gprarezptoid, QString gprarezptnome,
                              QList<uint32_t> lstAreasZpt);
    void excluirGrupoAreasZpt(QObject* solicitante, uint32_t gprarezptoid);
    void embarcarGrupoAreasZpt(QObject* solicitante, uint32_t veioid, uint32_t gprarezptoid);
    void desembarcarGrupoAreasZPT(QObject* solicitante, uint32_t veioid);
    void getConfigGrupoAreasZpt(QObject* solicitante);
    void insConfigGrupoAreasZpt(QObject* solicitante, QString strConfig);
    void getLayoutsGrupoAreasZpt(QObject* solicitante);
    void getDetalheLayoutGrupoAreasZpt(QObject* solicitante, uint32_t idLayout);
    void excluirLayoutGrupoAreasZpt(QObject* solicitante, uint32_t idLayout);
    // Refused (not sent) when the two lists differ in length.
    void insLayoutGrupoAreasZpt(QObject* solicitante, uint32_t idLayout, QString nomeLayout,
                                QList<uint32_t> lstAreasZpt, QList<uint16_t> lstGruposAreasZpt);
    void embarcarLayoutGrupoAreasZpt(QObject* solicitante, uint32_t veioid, uint32_t idLayout);
    // idLayout carries the vehicle's id.
    void desembarcarLayoutGrupoAreasZpt(QObject* solicitante, uint32_t idLayout);

    // Circular areas, areas drawn on the web map, direction arrows.
    void getAreaCircular(QObject* solicitante);
    void inserirAtualizarAreaCircular(QObject* solicitante, uint32_t arecoid, QString arecnome, QString arecdescricao,
                                      double areclatitude, double areclongitude, uint32_t raio, bool arecregra);
    void excluirAreaCircular(QObject* solicitante, uint32_t arezptoid);
    void inserirAtualizarAreaComDescricao(QObject* solicitante, uint32_t id, QString arenome, QString aredescricao,
                                          QList<ponto> lstPontos, bool areregra);
    void autenticacaoAreaOnline(QObject* solicitante);
    void getAreaSetas(QObject* solicitante, uint32_t areaiod, uint8_t areaType);
    void inserirAtualizarSeta(QObject* solicitante, uint32_t idArea, uint8_t tipoArea, QList<areaSeta>& setas);
    void autenticacaoAreaSetas(QObject* solicitante);

    // RB72 macros, macro-menu layouts, forms and macro sequences. insMacroRb72 and
    // insLayoutRb72 send the record that the cache holds under the id.
    void insMacroRb72(QObject* solicitante, uint32_t mttdoid);
    void delMacroRb72(QObject* solicitante, uint32_t mttdoid);
    void getMacroRb72(QObject* solicitante);
    void getMacroRb72Atual(QObject* solicitante, uint32_t mttdoid, uint32_t veioid);
    void getDetalheMacroRb72(QObject* solicitante, uint32_t mttdoid);
    void insLayoutRb72(QObject* solicitante, uint32_t lttdoid);
    void delLayoutRb72(QObject* solicitante, uint32_t lttdoid);
    void getLayoutRb72(QObject* solicitante);
    void getDetalheLayoutRb72(QObject* solicitante, uint32_t lttdoid);
    void embarcarLayoutRb72(QObject* solicitante, uint32_t veioid, uint32_t lttdoid);
    void desembarcarLayoutRb72(QObject* solicitante, uint32_t veioid);
    void getLayoutAtualRb72(QObject* solicitante, uint32_t veioid);
    void enviarFormularioMacroRb72(QObject* solicitante, uint32_t veioid, uint32_t mttdoid, uint32_t oidResposta,
                                   QString dados);
    void getMensagensRB72(QObject* solicitante);
    // The file's bytes follow the frame raw.
    void uploadSequenciaMacroRb72(QObject* solicitante, QList<uint32_t> lstVeioid, QByteArray byteArrayArquivo);
    void getSequenciaMacroRb72(QObject* solicitante);
    void getDetalheSequenciaMacroRb72(QObject* solicitante, uint32_t sqmoid);
    void excluirSequenciaMacroRb72(QObject* solicitante, uint32_t sqmoid);
    void embarcarSequenciaMacroRb72(QObject* solicitante, uint32_t sqmoid, QList<uint32_t> lstVeioid);
    void desembarcarSequenciaMacroRb72(QObject* solicitante, QList<uint32_t> lstVeioid);

    // Keypad layouts of RB64, PRV8, QLTR and AVL terminals.
    // Sends element 0-14, 0-14 and 0-4 of the three lists; a missing element goes as an empty text.
    void atualizarLayoutTeclado(QObject* solicitante, uint32_t lateoid, QString latenome, QStringList lstlatemens,
                                QStringList lstlatedef, QStringList lstlatepreconf);
    void excluirLayoutTeclado(QObject* solicitante, uint32_t lateoid);
    void getLayoutTeclado(QObject* solicitante);
    void getDetalhesLayoutTeclado(QObject* solicitante, uint32_t lateoid);
    void embarcarLayoutTeclado(QObject* solicitante, uint32_t veioid, uint32_t lateoid);
    void getLayoutAtual(QObject* solicitante, uint32_t veioid);
    void getMensagensRB64(QObject* solicitante);
    void atualizarTecladoPRV8(QObject* solicitante, uint32_t lateoid, QString latenome, QString lstlatemens);
    void getLayoutPRV8(QObject* solicitante);
    void getDetalhesLayoutPRV8(QObject* solicitante, uint32_t oid, QString nome);
    void excluirLayoutTecladoPRV8(QObject* solicitante, uint32_t lateoid);
    void buscarVeiculosEmbarcadosPRV8(QObject* solicitante, uint32_t lateoid);
    void embarcarTecladoPRV8(QObject* solicitante, uint32_t veioid, uint32_t lateoid);
    void desembarcarLayoutPRV8(QObject* solicitante, uint32_t veioid);
    void decodificaSenhaPRV8(QObject* solicitante, uint32_t veioid, QString senha);
    void getLayoutAtualPRV8(QObject* solicitante, uint32_t veioid);
    void insLayoutMacro(QObject* solicitante, uint32_t acemoid, QString acemnome, QString configuracao);
    void excluirLayoutMacro(QObject* solicitante, uint32_t oid);
    void getLayoutMacro(QObject* solicitante);
    void getDetalhesLayoutMacro(QObject* solicitante, uint32_t oid, QString nome);
    void embarcarLayoutMacro(QObject* solicitante, uint32_t veioid, uint32_t oid);
    void desembarcarLayoutMacro(QObject* solicitante, uint32_t veioid);
    void getLayoutQLTRAtual(QObject* solicitante, uint32_t veioid);
    void getLayoutMacroAtual(QObject* solicitante, uint32_t veioid);
    void enviarFormularioQLTR(QObject* solicitante, uint32_t veioid, uint32_t latmoid, QString configuracao);
    void getMensagensQLTR(QObject* solicitante);
    // Sends the first 64 macro texts.
    void insLayoutAvl(QObject* solicitante, uint32_t layavloid, QString layavlnome, QStringList lstlayavlmacros);
    void delLayoutAvl(QObject* solicitante, uint32_t layavloid);
    void getLayoutAvl(QObject* solicitante);
    void getDetalheLayoutAvl(QObject* solicitante, uint32_t layavloid);
    void embarcarLayoutAvl(QObject* solicitante, uint32_t veioid, uint32_t layavloid);
    void desembarcarLayoutAvl(QObject* solicitante, uint32_t veioid);
    void getLayoutAtualAvl(QObject* solicitante, uint32_t veioid);
    void enviarFormularioAvl(QObject* solicitante, uint32_t veioid, uint8_t layavlind);

    // KRX600 embedded actions and action layouts.
    void insAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t aemoid, QString aemnome, uint16_t aemtempo,
                                QString aemcondicao, QString aemacao);
    void excluirAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t aemoid);
    void getAcaoEmbarcadaKRX600(QObject* solicitante);
    void getAcaoEmbarcadaDetalheKRX600(QObject* solicitante, uint32_t aemoid);
    void getAcaoEmbarcadaAtualKRX600(QObject* solicitante, uint32_t veioid, uint32_t aemoid);
    void desembarcarLayoutAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t veioid);
    void embarcarLayoutAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t veioid, uint32_t laemoid);
    void insLayoutAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t laemoid, QString laemnome, QString aemoids);
    void excluirLayoutAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t laemoid);
    void getLayoutAcaoEmbarcadaKRX600(QObject* solicitante);
    void getLayoutAcaoEmbarcadaAtualKRX600(QObject* solicitante, uint32_t veioid);
    void getLayoutAcaoEmbarcadaDetalheKRX600(QObject* solicitante, uint32_t laemoid);

    // Users (logins), the vehicles they see, IP-restriction profiles, notifications.
    // Passwords travel only in their frame and, for 59 and 66, in the kept list that the
    // reply writes into the cached login; they are never logged.
    void alterarSenha(QObject* solicitante, QString senhaAtual, QString senhaNova);
    void getLogins(QObject* solicitante);
    void excluirLogin(QObject* solicitante, uint32_t logoid);
    void inserirLogin(QObject* solicitante, QString login, QString nome, QString email, QString senha,
                      uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void atualizarLogin(QObject* solicitante, uint32_t logoid, QString nome, QString email, QString senha,
                        uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void getAssociacaoLoginVeiculo(QObject* solicitante, uint32_t logoid);
    void associarLoginVeiculos(QObject* solicitante, uint32_t logoid, QList<uint32_t> lstVeioid);
    void getPerfilRestricao(QObject* solicitante);
    void getIpsRestricao(QObject* solicitante, uint32_t peroid);
    void getLoginsRestricao(QObject* solicitante, uint32_t peroid);
    void insertUpdatePerfilRestracaoIP(QObject* solicitante, uint32_t codPerfil, QString nomePerfil,
                                       QList<QString> listaIps);
    void setLoginsRestricao(QObject* solicitante, uint32_t codPerfil, QList<uint32_t> listalogin);
    void removePerfilRestricao(QObject* solicitante, uint32_t peroid);
    void getNotificacaoMovira(QObject* solicitante, QString dtIni, QString dtFim, QString placa);
    void concluirNotificacoes(QObject* solicitante, uint32_t id);

    // Vehicle groups. The 64-bit ids are kept with the ticket as their low 32 bits.
    void carregarGrupoVeiculos(QObject* solicitante, uint64_t clioid);
    void inserirGrupoVeiculos(QObject* solicitante, QString nome, uint64_t clioid);
    void atualizarGrupoVeiculos(QObject* solicitante, QString nome, uint64_t grupoId);
    void checkLoginsAntesDeExcluir(QObject* solicitante, uint32_t grupoId);
    void excluirGrupoVeiculos(QObject* solicitante, uint32_t grupoId);
    void carregarVeiculosGruposVeiculos(QObject* solicitante, uint32_t grupoId);
    void carregarVeiculosGruposVeiculosSelecionados(QObject* solicitante, uint32_t grupoId);
    // The vehicle group and its vehicles.
    void associarVeiculosGruposVeiculos(QObject* solicitante, uint32_t, QList<uint32_t>);
    void carregarGrupoVeiculosLogin(QObject* solicitante, uint64_t logoid);
    void carregarGrupoVeiculosSelecionadosLogin(QObject* solicitante, uint64_t logoid);
    void carregarFilhosGruposVeiculos(QObject* solicitante, uint32_t grupoId, uint32_t index, uint32_t selecionados);
    // The login and its vehicle groups.
    void associarGruposVeiculosLogin(QObject* solicitante, uint32_t, QList<uint32_t>);
    void carregarGrupoVeiculosRegra1(QObject* solicitante, int32_t regraid);
    void carregarGrupoVeiculosRegra2(QObject* solicitante, int32_t regraid);
    void insertGrupoRegra(QObject* solicitante, int32_t regraid, int32_t idmoto);

    // Drivers and driver groups.
    void getFiltrosMotorista(QObject* solicitante);
    void getFiliais(QObject* solicitante);
    void getListaMotoristas(QObject* solicitante);
    void getDetalheMotorista(QObject* solicitante, uint32_t motooid);
    // Sends the first tam_motofoto bytes of motofoto; refused when the photo has 65536
    // bytes or more or tam_motofoto exceeds it.
    void inserirAtualizarMotorista(QObject* solicitante, uint32_t motooid, QString motonome, uint8_t mototp_mot,
                                   QString motodt_contratacao, uint8_t mototp_chave, QString motochave,
                                   QString mototp_cnh, QString motodt_cnhvenc, QString motofone, QString motocel,
                                   uint32_t motofilioid, uint32_t motomogroid, uint64_t motochaveirooid,
                                   uint32_t motologin, uint32_t motosenha, uint32_t tam_motofoto, QByteArray motofoto,
                                   uint8_t motoGenerico, uint32_t motopaisid, uint32_t inativacao);
    void excluirCadastroMotorista(QObject* solicitante, uint32_t motooid);
    void exibirSenhaMotorista(QObject* solicitante, uint32_t motooid);
    void getMotorista(QObject* solicitante, uint32_t veioid, uint32_t motologin);
    void getMotoristasEmbarcados(QObject* solicitante, uint32_t veioid);
    void associarMotoristasVeiculo(QObject* solicitante, uint32_t veioid, QList<uint32_t> lstIds);
    void desassociarMotoristasVeiculo(QObject* solicitante, uint32_t veioid);
    void getGrupoMotoristas(QObject* solicitante);
    void getMotoristaGrupo(QObject* solicitante, int32_t idgrupo, int32_t idcliente);
    void salvarEditarGrupoMotorista(QObject* solicitante, int32_t idcliente, int32_t idgrupo, QString descricao,
                                    QDateTime data);
    void excluirGrupoMotorista(QObject* solicitante, int32_t idcliente, int32_t grupo, QDateTime data);
    void getDadosMotoristas(QObject* solicitante);
    void setGrupoMotorista(QObject* solicitante, uint32_t motooid, uint32_t idGrupoOLD, uint32_t idGrupoNEW);

    // Driving time: rules, scheduled report jobs, holidays, absences, justifications and
    // time-clock adjustment macros. A null rule or job is refused; a null holiday list
    // sends no holiday.
    void getTiposTempoDirecao(QObject* solicitante);
    void setTipoTempoDirecaoMacroRb72(QObject* solicitante, int macroId, int tipo);
    void getTempoDirecaoRegras(QObject* solicitante);
    void getTDRegras(QObject* solicitante);
    void insereRegraTempoDirecao(QObject* solicitante, int acao, stTempoDirecaoRegra* regra);
    void alteraRegraTempoDirecao(QObject* solicitante, int acao, stTempoDirecaoRegra* regra);
    void excluirRegraTempoDirecao(QObject* solicitante, int acao, stTempoDirecaoRegra* regra);
    void getRotinasAgendadas(QObject* solicitante);
    void inserirAtualizaRotinaAgendada(QObject* solicitante, int acao, stRotinaAgendada* rotina);
    void getRelatoriosTDgerados(QObject* solicitante);
    void logDtDownload(QObject* solicitante, uint32_t tdroid);
    void getGruposFeriados(QObject* solicitante);
    void getFeriados(QObject* solicitante);
    void insereAtualizaGrupoFeriado(QObject* solicitante, int acao, int id, QString nome, QList<stFeriado>* feriados);
    void getJustificativasAusencia(QObject* solicitante);
    void salvarEditarExcluirAusencia(QObject* solicitante, int32_t idAusencia, int32_t idMotorista,
                                     int32_t justAusencia, int32_t tipo, QDate dtInicial, QDate dtFinal);
    void getAusencias(QObject* solicitante, int32_t idmotorista, QDate dtInicial, QDate dtFinal);
    void carregarJustificativas(QObject* solicitante);
    void atualizaJustificativas(QObject* solicitante, int32_t justidicativa, QString nome);
    void apagaJustificativas(QObject* solicitante, int32_t justidicativa);
    void buscaMacroAjusteTempoDirecao(QObject* solicitante, int32_t motorista, QDateTime inicial, QDateTime final);
    void atualizaMacroAjuste(QObject* solicitante, int32_t origem, int32_t idMacro, QDateTime data_macro,
                             int32_t motorista, int32_t veiculo, int32_t tipo_tempo_direcao, int32_t justificativa);
    // A new macro: atualizaMacroAjuste with origem 0 and idMacro 0.
    void insereMacroAjuste(QObject* solicitante, QDateTime data_macro, int32_t motorista, int32_t veiculo,
                           int32_t tipo_tempo_direcao, int32_t justificativa);
    void excluirMacroAjuste(QObject* solicitante, int32_t origem, int32_t idMacro, int32_t justificativa);

    // Phrases and spoken route sheets. getInfoSemParametro, iuLayoutRotograma,
    // iuGrupoRotograma and embarqueLayoutRotograma send the caller's command code.
    void carregaFrases(QObject* solicitante, QString status);
    void atualizaFrases(QObject* solicitante, int32_t id, QString status, QString titulo, QString frase);
    void apagaFrases(QObject* solicitante, int32_t id);
    void getInfoSemParametro(QObject* solicitante, uint16_t comando);
    void iuLayoutRotograma(QObject* solicitante, uint16_t comando, uint32_t id, QString nome);
    void iuGrupoRotograma(QObject* solicitante, uint16_t comando, uint32_t id, uint32_t idLayout, QString nome,
                          uint32_t regra);
    void setAcoesRotograma(QObject* solicitante, uint32_t idGrupo, acoesEmbarcadas& ae);
    void associarPontoAreaGrupoRotograma(QObject* solicitante, uint32_t grupoid, QList<uint32_t> lstPontos,
                                         QList<uint32_t> lstAreasZpt, QList<uint32_t> lstAreas,
                                         QList<uint32_t> lstAreasCircular);
    void embarqueLayoutRotograma(QObject* solicitante, uint16_t comando, uint32_t layoutId, QList<uint32_t> veioids);
    void getRotogramaEmbarque(QObject* solicitante, uint32_t idLayout);

protected:
    bool event(QEvent* e) override;

private:
    // Entries of the own command table.
    int stub_comando(QObject* solicitante, uint16_t comando, uint32_t veioid);
    int cmdRelatorioLoginOnline(QObject* solicitante, uint16_t comando, uint32_t veioid);
    int cmdGetGrupoAtual(QObject* solicitante, uint16_t comando, uint32_t veioid);
    int cmdGetAcaoEmbarcadaAtual(QObject* solicitante, uint16_t comando, uint32_t veioid);
    int cmdListVeiculosPanicoTeste(QObject* solicitante, uint16_t comando, uint32_t veioid);
    static const operacaoComando* tabelaComandos();

    void ligarCadeiaLogin();
    // One frame of the receive loop; false when the loop must stop.
    bool tratarQuadro();
    void iniciarConexao();
    // The time-out of conectarSemEsperar.
    void esgotarConexao();
    void relatarPerda(QAbstractSocket::SocketError erro);
    // After the end of the last frame in progress: the operator's input may be handled again.
    static void liberarEntrada();
    void sincronizarSessao();

    // Readers of every connection that are running, those in the middle of a frame, and the
    // prompts open.
    static int s_leiturasAtivas;
    static int s_quadrosEmCurso;
    // A frame has ended since the held input was last let go.
    static bool s_entradaRetida;
    // The connections whose reader runs now.
    static QVector<tcpClient*>& leitores();
    static int s_promptsAbertos;

    std::unique_ptr<quint8[]> m_bufferEnvio;
    std::unique_ptr<quint8[]> m_payload;
    std::unique_ptr<quint8[]> m_payload2;
    std::unique_ptr<quint8[]> m_bufferTrabalho;
    quint32 m_tamanhoPayload;
    quint32 m_capacidadePayload = 0;
    quint32 m_tamanhoPayload2;
    QString nome;
    int tipo;
    cliConf* m_conf;
    comandos* m_cmd;
    QTimer* m_keepAlive;
    quint16 m_comandoAtual;

    // Codec state: the nested array being written or read, the socket reader.
    escritorArray m_arrayEscrita;
    leitorArray m_arrayLeitura;
    int m_tamanhoArrayTrabalho;
    leitorQuadro m_leitor;

    // Client-state values of the login and report frames.
    quint8 m_versao[4];
    quint16 m_pid;
    QByteArray m_sessao;
    QString m_localidade;
    QString m_versaoQt;

    // Connection.
    QString m_servidor;
    quint16 m_porta;
    std::unique_ptr<quint8[]> m_bufferArray; // nested arrays of the requests
    int m_prazoLeitura;
    int m_intervaloKeepAlive;
    QElapsedTimer m_semDados;  // since the last byte that a waiting read got
    QTimer m_despertador;      // wakes a waiting read at its deadline
    QTimer* m_prazoConexao;    // the time-out of a connect that does not wait
    quint32 m_geracao;         // counts connection attempts
    quint32 m_geracaoLeitura;  // the attempt that the running reader reads from
    bool m_lendo;
    bool m_noQuadro;     // the running reader is in the middle of a frame
    int m_nivelLeitura;  // the event-loop and prompt level that the running reader was started from
    bool m_excluirAoTerminar;
    bool m_perdaRelatada;
    bool m_guardarEnvios = false;
    bool m_dasSessoes = false;
    int m_prazoEntrega = 30000;
};

#endif // TCPCLIENT_H
