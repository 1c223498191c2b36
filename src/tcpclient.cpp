#include "tcpclient.h"

#include "cliconf.h"
#include "comandos.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <QHostAddress>
#include <QLocale>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <cstring>
#include <new>

// Every log line of a connection gives its name where other classes give their source path.
#define LOGTCP(funcao, nivel, ...)                                                           \
    do {                                                                                     \
        SDebug& sdebug_ = SDebug::instancia();                                               \
        if (sdebug_.ativo())                                                                 \
            sdebug_.escreverLinha(nome, QStringLiteral(funcao), __LINE__, (nivel), __VA_ARGS__); \
    } while (0)

tcpClient::tcpClient(QObject* parent, cliConf* conf, comandos* cmd, int tipo_, QTimer* keepAlive)
    : QTcpSocket(parent),
      m_bufferEnvio(new quint8[TAMANHO_BUFFER]),
      m_bufferTrabalho(new quint8[TAMANHO_BUFFER]),
      m_tamanhoPayload(0),
      m_tamanhoPayload2(0),
      nome(nomeTipo(tipo_)),
      tipo(tipo_),
      m_conf(conf),
      m_cmd(cmd),
      m_keepAlive(keepAlive),
      m_comandoAtual(0),
      m_tamanhoArrayTrabalho(0),
      m_leitor(this, nome),
      m_versao{0, 0, 0, 0},
      m_pid(0),
      m_porta(0),
      m_bufferArray(new quint8[TAMANHO_BUFFER]),
      m_prazoLeitura(PRAZO_LEITURA),
      m_intervaloKeepAlive(INTERVALO_KEEPALIVE),
      m_prazoConexao(new QTimer(this)),
      m_geracao(0),
      m_geracaoLeitura(0),
      m_lendo(false),
      m_noQuadro(false),
      m_nivelLeitura(0),
      m_excluirAoTerminar(false),
      m_perdaRelatada(false)
{
    setObjectName(nome);
    LOGTCP("tcpClient::tcpClient", SDebug::REDE, " %s\n", "> Criando objeto");
    // Only wakes a read that waits for bytes, so that it can look at its deadline.
    m_despertador.setSingleShot(true);
    m_prazoConexao->setObjectName(QStringLiteral("prazoConexao"));
    m_prazoConexao->setSingleShot(true);
    m_prazoConexao->setInterval(TEMPO_CONEXAO);
    connect(m_prazoConexao, &QTimer::timeout, this, &tcpClient::esgotarConexao);
    connect(this, &QAbstractSocket::connected, m_prazoConexao, &QTimer::stop);

    // channelReadyRead, not readyRead: the socket does not signal readyRead again while a slot
    // of it runs, and a modal loop opened between two frames must still get this connection's
    // replies (the reader below it is whole there).
    connect(this, &QIODevice::channelReadyRead, this, [this](int) { receberPacote(); });
    connect(this, &QAbstractSocket::errorOccurred, this, &tcpClient::displayError);
    connect(this, &QAbstractSocket::stateChanged, this, &tcpClient::status);
    // Frames are parsed from what the reader read ahead; what it holds goes with the socket's
    // own buffer when the socket closes (an abort, a close).
    m_leitor.setAntecipar(true);
    connect(this, &QIODevice::aboutToClose, this, [this] { m_leitor.descartarPendentes(); });
    if (tipo == PRINCIPAL && m_cmd)
        ligarCadeiaLogin();
}

tcpClient::~tcpClient()
{
    LOGTCP("tcpClient::~tcpClient", SDebug::REDE, " %s\n", "> Destruindo objeto");
    if (m_lendo)
        LOGTCP("tcpClient::~tcpClient", SDebug::ERRO | SDebug::REDE, " %s\n",
               "Conexão destruída durante a leitura de um quadro: use deleteLater().");
    leitores().removeAll(this);
    // The socket's own destructor still signals its closing; this part is gone by then.
    disconnect(this, nullptr, this, nullptr);
}

QString tcpClient::nomeTipo(int tipo)
{
    switch (tipo) {
    case PRINCIPAL: return QStringLiteral("tcpClientPrincipal");
    case EVENTOS: return QStringLiteral("tcpClientEventos");
    case TEMPORARIA: return QStringLiteral("tcpClientTemporaria");
    default: return QStringLiteral("tcpClient");
    }
}

void tcpClient::setVersao(quint8 v1, quint8 v2, quint8 v3, quint8 v4)
{
    m_versao[0] = v1;
    m_versao[1] = v2;
    m_versao[2] = v3;
    m_versao[3] = v4;
}

void tcpClient::setSessao(const QByteArray& sessao)
{
    m_sessao = sessao.left(codecParametros::TAMANHO_SESSAO);
}

namespace {

// The buffer with room for 'capacidade' bytes, holding the 'guardados' it held; false (and
// the buffer as it was) when the room cannot be allocated.
bool crescer(std::unique_ptr<quint8[]>& buffer, quint32 guardados, quint32 capacidade)
{
    std::unique_ptr<quint8[]> novo(new (std::nothrow) quint8[capacidade ? capacidade : 1]);
    if (!novo)
        return false;
    if (buffer && guardados > 0)
        std::memcpy(novo.get(), buffer.get(), std::min(guardados, capacidade));
    buffer = std::move(novo);
    return true;
}

} // namespace

bool tcpClient::crescerPayload(quint32 capacidade)
{
    if (m_payload && capacidade <= m_capacidadePayload)
        return true;
    if (!crescer(m_payload, m_payload ? m_capacidadePayload : 0, capacidade))
        return false;
    m_capacidadePayload = capacidade;
    return true;
}

void tcpClient::liberarPayload()
{
    m_payload.reset();
    m_capacidadePayload = 0;
}

bool tcpClient::crescerPayload2(quint32 capacidade)
{
    if (m_payload2 && capacidade <= m_tamanhoPayload2)
        return true;
    if (!crescer(m_payload2, m_payload2 ? m_tamanhoPayload2 : 0, capacidade))
        return false;
    m_tamanhoPayload2 = capacidade;
    return true;
}

void tcpClient::liberarPayload2()
{
    m_payload2.reset();
    m_tamanhoPayload2 = 0;
}

qint64 tcpClient::escrever(const quint8* dados, qint64 tamanho)
{
    if (m_keepAlive && m_keepAlive->isActive())
        m_keepAlive->start(m_intervaloKeepAlive);
    if (!dados || tamanho <= 0)
        return 0;
    return write(reinterpret_cast<const char*>(dados), tamanho);
}

// --- writers ---------------------------------------------------------------------------

int tcpClient::montar_parametros(const char* formato, quint8* destino, int capacidade, bool comContagem,
                                 std::initializer_list<valorParametro> valores)
{
    return montar_parametros(formato, destino, capacidade, comContagem, valores.begin(), int(valores.size()));
}

int tcpClient::montar_parametros(const char* formato, quint8* destino, int capacidade, bool comContagem,
                                 const valorParametro* valores, int quantidade)
{
    const int n = codecParametros::montar_parametros(formato, destino, capacidade, comContagem, valores, quantidade);
    if (n < 0)
        // Only the format: values may be secrets.
        LOGTCP("tcpClient::montar_parametros", SDebug::ERRO | SDebug::REDE, " %s%s\n",
               "Bloco recusado (valores, tamanho ou capacidade), formato=", formato ? formato : "");
    return n;
}

int tcpClient::iniciar_array(quint8* buffer, int capacidade)
{
    return m_arrayEscrita.iniciar(buffer, capacidade);
}

int tcpClient::adicionar_registro_array(const char* formato, std::initializer_list<valorParametro> valores)
{
    return adicionar_registro_array(formato, valores.begin(), int(valores.size()));
}

int tcpClient::adicionar_registro_array(const char* formato, const valorParametro* valores, int quantidade)
{
    const int n = m_arrayEscrita.adicionarRegistro(formato, valores, quantidade);
    if (n < 0)
        LOGTCP("tcpClient::adicionar_registro_array", SDebug::ERRO | SDebug::REDE, " %s%s\n",
               "Registro recusado, formato=", formato ? formato : "");
    return n;
}

int tcpClient::adicionar_bytes_array(const void* origem, int tamanho)
{
    return m_arrayEscrita.adicionarBytes(origem, tamanho);
}

int tcpClient::finalizar_array()
{
    const int n = m_arrayEscrita.finalizar();
    if (n < 0)
        LOGTCP("tcpClient::finalizar_array", SDebug::ERRO | SDebug::REDE, " %s\n",
               "Array recusado: registro que não coube ou fora do formato.");
    return n;
}

int tcpClient::montar_ack(quint8* destino, int capacidade, quint16 ticket, quint16 codigo)
{
    return codecParametros::montar_ack(destino, capacidade, ticket, codigo);
}

int tcpClient::montar_nack(quint8* destino, int capacidade, quint16 ticket, quint16 codigo, const QString& texto)
{
    return codecParametros::montar_nack(destino, capacidade, ticket, codigo, texto.toLatin1());
}

int tcpClient::montar_login(quint8* destino, int capacidade, const QString& usuario, const QString& login,
                            const QString& senha, const QString& endereco, const QString& fuso)
{
    LOGTCP("tcpClient::montar_login", SDebug::REDE, " %s\n", "> montar_login()");
    const quint8 versao[4] = {m_versao[3], m_versao[0], m_versao[1], m_versao[2]};
    return codecParametros::montar_login(destino, capacidade, versao, usuario.toLatin1(), login.toLatin1(),
                                         senha.toLatin1(), endereco.toLatin1(), m_pid, m_localidade.toLatin1(),
                                         m_versaoQt.toLatin1(), fuso.toLatin1());
}

int tcpClient::montar_keepalive(quint8* destino, int capacidade, quint16 ticket)
{
    return codecParametros::montar_keepalive(destino, capacidade, ticket);
}

int tcpClient::montar_report(quint8* destino, int capacidade, quint16 ticket)
{
    return codecParametros::montar_report(destino, capacidade, ticket, m_pid, m_sessao);
}

// --- readers ---------------------------------------------------------------------------

qint64 tcpClient::leia(void* destino, qint64 n)
{
    return m_leitor.leia(destino, n);
}

bool tcpClient::lerCabecalho(quint8* tipoQuadro, quint16* codigo, quint16* ticket)
{
    return m_leitor.lerCabecalho(tipoQuadro, codigo, ticket);
}

int tcpClient::parser(std::initializer_list<destinoParametro> destinos)
{
    return m_leitor.parser(destinos.begin(), int(destinos.size()));
}

int tcpClient::parser(const destinoParametro* destinos, int quantidade)
{
    return m_leitor.parser(destinos, quantidade);
}

int tcpClient::lerBlocoBruto(codecParametros::valorBruto* valores, int quantidade, std::vector<quint8>& area)
{
    return m_leitor.lerBlocoBruto(valores, quantidade, area);
}

int tcpClient::parser_buffer(const quint8* origem, int disponivel, int* consumidos,
                             std::initializer_list<destinoParametro> destinos)
{
    return codecParametros::parser_buffer(origem, disponivel, consumidos, destinos);
}

int tcpClient::parser_array(quint8* destino, int capacidade, quint16* tamanho)
{
    return m_leitor.parser_array(destino, capacidade, tamanho);
}

int tcpClient::parser_array()
{
    quint16 tamanho = 0;
    m_tamanhoArrayTrabalho = 0;
    const int id = m_leitor.parser_array(m_bufferTrabalho.get(), TAMANHO_BUFFER, &tamanho);
    if (id >= 0)
        m_tamanhoArrayTrabalho = tamanho;
    return id;
}

int tcpClient::ler_parametro(quint16* tamanho, const destinoParametro& destino)
{
    return m_leitor.ler_parametro(tamanho, destino);
}

int tcpClient::abrir_array(const quint8* dados, int tamanho)
{
    return m_arrayLeitura.abrir(dados, tamanho);
}

int tcpClient::abrir_array()
{
    return m_arrayLeitura.abrir(m_bufferTrabalho.get(), m_tamanhoArrayTrabalho);
}

int tcpClient::ler_registro_array(std::initializer_list<destinoParametro> destinos)
{
    return ler_registro_array(destinos.begin(), int(destinos.size()));
}

int tcpClient::ler_registro_array(const destinoParametro* destinos, int quantidade)
{
    const int n = m_arrayLeitura.lerRegistro(destinos, quantidade);
    if (n == ERRO_ARRAY)
        LOGTCP("tcpClient::ler_registro_array", SDebug::ERRO | SDebug::REDE, " %s\n",
               "Registro ultrapassa o fim do array.");
    return n;
}

int tcpClient::ler_registro_array(codecParametros::valorBruto* valores, int quantidade)
{
    const int n = m_arrayLeitura.lerRegistro(valores, quantidade);
    if (n == ERRO_ARRAY)
        LOGTCP("tcpClient::ler_registro_array", SDebug::ERRO | SDebug::REDE, " %s\n",
               "Registro ultrapassa o fim do array.");
    return n;
}

// --- byte stream of the reader ----------------------------------------------------------

qint64 tcpClient::lerBytes(char* destino, qint64 maximo)
{
    // A reconnection under a running reader: the rest of its frame is gone for good, and
    // the new connection's bytes are not its to take.
    if (m_lendo && m_geracaoLeitura != m_geracao)
        return -1;
    if (!isOpen())
        return -1;
    if (bytesAvailable() <= 0)
        return state() == QAbstractSocket::ConnectedState ? 0 : -1;
    const qint64 n = read(destino, maximo);
    if (n > 0)
        m_semDados.invalidate();
    return n;
}

bool tcpClient::aguardarBytes()
{
    if (m_lendo && m_geracaoLeitura != m_geracao)
        return false;
    if (state() != QAbstractSocket::ConnectedState)
        return false;
    // A server that stops in the middle of a frame must not hold the client forever.
    if (!m_semDados.isValid())
        m_semDados.start();
    const qint64 resta = qint64(m_prazoLeitura) - m_semDados.elapsed();
    if (resta <= 0) {
        LOGTCP("tcpClient::aguardarBytes", SDebug::ERRO | SDebug::REDE, " %s%d%s\n",
               "Nenhum dado do servidor em ", m_prazoLeitura, " ms no meio de um quadro: conexão abortada.");
        m_semDados.invalidate();
        abortarConexao(QAbstractSocket::SocketTimeoutError, tr("Tempo esgotado aguardando dados do servidor"));
        return false;
    }
    m_despertador.start(int(resta));
    // The cache's writes of the frames so far are committed before anything else may run.
    if (m_conf)
        m_conf->fecharLoteEscritas();
    // Wait for the next event (the socket's data, a timer, another connection) and handle it.
    // The operator's input waits for the end of the frame: a click handled here could open a
    // modal loop that this connection, stopped in the middle of a frame, would never end.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents
                                    | QEventLoop::ExcludeUserInputEvents);
    return true;
}

bool tcpClient::enviarPendentes(int prazoMs)
{
    QElapsedTimer relogio;
    relogio.start();
    // Inside a reader nothing may wait: the server could be waiting for us to read before it
    // takes more. What the socket takes now goes; the rest is logged as not sent.
    if (s_leiturasAtivas > 0) {
        if (state() == QAbstractSocket::ConnectedState)
            flush();
        if (bytesToWrite() > 0)
            LOGTCP("tcpClient::enviarPendentes", SDebug::ERRO | SDebug::REDE, " %s%lld%s\n",
                   "dentro de uma leitura: ", static_cast<long long>(bytesToWrite()), " bytes não enviados");
        return bytesToWrite() == 0;
    }
    if (state() == QAbstractSocket::ConnectedState)
        flush();
    if (state() != QAbstractSocket::ConnectedState || bytesToWrite() == 0)
        return bytesToWrite() == 0;
    // The loop turns while the socket takes the rest, so that a server that reads only when this
    // thread lets it (and the kernel's buffers as it drains them) is not held; the operator's
    // input waits for the end.
    QEventLoop laco;
    QTimer prazo;
    prazo.setSingleShot(true);
    connect(&prazo, &QTimer::timeout, &laco, &QEventLoop::quit);
    const QMetaObject::Connection escrito =
        connect(this, &QIODevice::bytesWritten, &laco, [this, &laco] {
            if (bytesToWrite() == 0)
                laco.quit();
        });
    const QMetaObject::Connection estado = connect(this, &QAbstractSocket::stateChanged, &laco, &QEventLoop::quit);
    while (state() == QAbstractSocket::ConnectedState && bytesToWrite() > 0) {
        const qint64 resta = qint64(prazoMs) - relogio.elapsed();
        if (resta <= 0)
            break;
        prazo.start(int(resta));
        laco.exec(QEventLoop::ExcludeUserInputEvents);
    }
    disconnect(escrito);
    disconnect(estado);
    if (bytesToWrite() > 0)
        LOGTCP("tcpClient::enviarPendentes", SDebug::ERRO | SDebug::REDE, " %s%lld%s%d%s\n", "",
               static_cast<long long>(bytesToWrite()), " bytes não enviados em ", prazoMs, " ms");
    return bytesToWrite() == 0;
}

// --- connection ------------------------------------------------------------------------

int tcpClient::s_leiturasAtivas = 0;
int tcpClient::s_quadrosEmCurso = 0;
bool tcpClient::s_entradaRetida = false;
int tcpClient::s_promptsAbertos = 0;

namespace {
// The readers that were running when each open prompt opened, innermost last.
QVector<int>& leiturasSobPrompts()
{
    static QVector<int> bases;
    return bases;
}
}

void tcpClient::promptAberto(int passo)
{
    s_promptsAbertos += passo;
    if (passo > 0) {
        // Only readers that are whole, between two frames, may be left beneath a prompt. One
        // opened over a reader in the middle of a frame (a fault, which the test build reports)
        // takes none of them: what waits for the readers goes on waiting inside it.
        const int base = leiturasSobPrompts().isEmpty() ? 0 : leiturasSobPrompts().last();
        leiturasSobPrompts().append(s_quadrosEmCurso > 0 ? base : s_leiturasAtivas);
    } else if (!leiturasSobPrompts().isEmpty()) {
        leiturasSobPrompts().removeLast();
    }
}

QVector<tcpClient*>& tcpClient::leitores()
{
    static QVector<tcpClient*> lendo;
    return lendo;
}

bool tcpClient::leituraDeConexaoViva()
{
    for (const tcpClient* c : qAsConst(leitores()))
        if (c->m_geracaoLeitura == c->m_geracao)
            return true;
    return false;
}

int tcpClient::leiturasAcimaDosPrompts()
{
    return s_leiturasAtivas - (leiturasSobPrompts().isEmpty() ? 0 : leiturasSobPrompts().last());
}

void tcpClient::ligarCadeiaLogin()
{
    // Each reply of the session load asks for the next step, with comandos as requester.
    connect(m_cmd, &comandos::logado, this, &tcpClient::getClientes);
    connect(m_cmd, &comandos::loginClientesOk, this, &tcpClient::getAtuadores);
    connect(m_cmd, &comandos::loginAtuadoresOk, this, &tcpClient::getVeiculos);
    connect(m_cmd, &comandos::logado, this, &tcpClient::getPontosReferencia);
    connect(m_cmd, &comandos::loginVeiculosOk, this, &tcpClient::getLastVeiculos);
    connect(m_cmd, &comandos::loginLastVeiculosOk, this, &tcpClient::getOcorrenciasPendentes);
    connect(m_cmd, &comandos::loginOcorrenciasPendentesOk, this, &tcpClient::getRelatorios2);
    connect(m_cmd, &comandos::loginAutorizacaoChat, this, &tcpClient::getAutorizacaoChat);
    connect(m_cmd, &comandos::loginIsGerenciadora, this, &tcpClient::isLoginGerenciadora);
    connect(m_cmd, &comandos::getMotoristas, this, &tcpClient::getMotoristas);
    connect(m_cmd, &comandos::getListaIdiomas, this, &tcpClient::getListaIdiomas);
    connect(m_cmd, &comandos::getUserConfigs, this, &tcpClient::getUserConfigs);
}

void tcpClient::setServPorta(QString servidor, uint16_t porta)
{
    m_servidor = servidor;
    m_porta = porta;
}

void tcpClient::iniciarConexao()
{
    LOGTCP("tcpClient::conectar", SDebug::REDE, " %s\n", "conectar()");
    m_prazoConexao->stop();
    m_guardarEnvios = false;
    abort();
    // A new attempt: a reader still waiting on the old one stops, and a loss of the old
    // one that is still waiting to be announced is dropped.
    ++m_geracao;
    m_leitor.descartarPendentes();
    m_perdaRelatada = false;
    m_semDados.invalidate();
    connectToHost(m_servidor, m_porta, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void tcpClient::conectarSemEsperar()
{
    iniciarConexao();
    // The socket's own connect has no deadline: past TEMPO_CONEXAO the attempt is dropped and
    // announced as a time-out. A refusal or a host not found is announced by displayError.
    m_prazoConexao->start();
}

void tcpClient::esgotarConexao()
{
    // Only an attempt still connecting times out: one that connected, failed or was ended (a
    // logout, a newer attempt) is no concern of this deadline.
    const QAbstractSocket::SocketState s = state();
    if (m_perdaRelatada || (s != QAbstractSocket::HostLookupState && s != QAbstractSocket::ConnectingState))
        return;
    abort();
    setSocketError(QAbstractSocket::SocketTimeoutError);
    setErrorString(tr("Tempo esgotado ao conectar ao servidor"));
    relatarPerda(QAbstractSocket::SocketTimeoutError);
}

void tcpClient::encerrar()
{
    LOGTCP("tcpClient::encerrar", SDebug::REDE, " %s\n", "encerrar()");
    m_prazoConexao->stop();
    if (!m_guardarEnvios) {
        abort();
        close();
    }
    // As a new attempt would: a reader still waiting on this one stops and a loss of it still
    // waiting to be announced is dropped; and nothing of it is announced from now on.
    ++m_geracao;
    m_leitor.descartarPendentes();
    m_perdaRelatada = true;
    m_semDados.invalidate();
}

bool tcpClient::conectar()
{
    iniciarConexao();
    if (waitForConnected(TEMPO_CONEXAO))
        return true;
    // Every failed attempt is announced, a time-out too; an attempt still under way is
    // dropped, so that nothing connects later behind the caller's back.
    const QAbstractSocket::SocketError erro = error();
    const QString texto = errorString();
    if (state() != QAbstractSocket::UnconnectedState) {
        abort();
        setSocketError(erro);
        setErrorString(texto);
    }
    relatarPerda(erro);
    return false;
}

void tcpClient::sincronizarSessao()
{
    if (!m_conf)
        return;
    setVersao(m_conf->getVersao1(), m_conf->getVersao2(), m_conf->getVersao3(), m_conf->getVersao4());
    setPid(m_conf->getPid());
    setVersaoQt(m_conf->getVersaoQt());
    setSessao(m_conf->getSessao());
}

qint64 tcpClient::login(const QString& usuario, const QString& login, const QString& senha, const QTimeZone& fuso)
{
    LOGTCP("tcpClient::login", SDebug::REDE, " %s\n", "> login()");
    bool ipv4 = false;
    const quint32 endereco = localAddress().toIPv4Address(&ipv4);
    const QString textoEndereco = ipv4 ? QHostAddress(endereco).toString() : QString();
    sincronizarSessao();
    setLocalidade(QLocale().name());
    quint8* b = m_bufferEnvio.get();
    const int n = montar_login(b, MAXIMO_QUADRO, usuario, login, senha, textoEndereco, QString::fromLatin1(fuso.id()));
    if (n < 0) {
        LOGTCP("tcpClient::login", SDebug::ERRO | SDebug::REDE, " %s\n",
               "Quadro de login não montado: textos além do limite.");
        return FALHA;
    }
    return escrever(b, n);
}

void tcpClient::keepAlive(QObject* solicitante)
{
    LOGTCP("tcpClient::keepAlive", SDebug::REDE, " %s\n", "> keepAlive()");
    if (!m_conf)
        return;
    const quint16 ticket = m_conf->novoComando(0, QVariant(), solicitante);
    const int n = montar_keepalive(m_bufferEnvio.get(), TAMANHO_BUFFER, ticket);
    if (n > 0)
        escrever(m_bufferEnvio.get(), n);
}

void tcpClient::report(QObject* solicitante)
{
    LOGTCP("tcpClient::report", SDebug::REDE, " %s\n", "> report()");
    if (!m_conf)
        return;
    sincronizarSessao();
    // The ticket may have been taken when this connection was asked for (the requester looks it
    // up at once, before the connection is made); otherwise a new one.
    const QVariant reservado = property("ticketReport");
    setProperty("ticketReport", QVariant());
    const quint16 ticket =
        reservado.isValid() ? quint16(reservado.toUInt()) : m_conf->novoComando(85, QVariant(), solicitante);
    const int n = montar_report(m_bufferEnvio.get(), TAMANHO_BUFFER, ticket);
    if (n > 0)
        escrever(m_bufferEnvio.get(), n);
}

// --- receive loop ----------------------------------------------------------------------

bool tcpClient::event(QEvent* e)
{
    // deleteLater() while this connection's reader waits in the event loop: the reader
    // still uses the object, so it goes once the reader has unwound.
    if (e->type() == QEvent::DeferredDelete && m_lendo) {
        m_excluirAoTerminar = true;
        return true;
    }
    return QTcpSocket::event(e);
}

void tcpClient::receberPacote()
{
    LOGTCP("tcpClient::receberPacote", SDebug::REDE, " %s\n", "> receberPacote()");
    // Never inside a frame of this same connection, nor from the running reader's own event
    // processing: bytes that come meanwhile are read by the running loop. Between two frames
    // the reader's state is whole, so a modal loop opened there reads this connection on its
    // own. Without a dispatcher the frames are left to the caller.
    const int nivel = QThread::currentThread()->loopLevel() + s_promptsAbertos;
    // A connection that only delivers what was queued before its login ended reads nothing.
    if (m_guardarEnvios)
        return;
    if (m_noQuadro || (m_lendo && nivel <= m_nivelLeitura) || !m_cmd)
        return;
    LOGTCP("tcpClient::receberPacote", SDebug::REDE, " %s\n", "inicio:");
    QPointer<tcpClient> eu(this);
    const bool aninhada = m_lendo;
    const quint32 geracaoAnterior = m_geracaoLeitura;
    const int nivelAnterior = m_nivelLeitura;
    m_nivelLeitura = nivel;
    m_lendo = true;
    if (!aninhada)
        leitores().append(this);
    m_geracaoLeitura = m_geracao;
    ++s_leiturasAtivas;
    // The positions a slice writes go to the cache in one transaction, committed before the loop
    // turns (the connection may be gone by the end, its client state not).
    QPointer<cliConf> conf(m_conf);
    if (conf)
        conf->armarLoteEscritas();
    // The loop turns once per slice of work: when a millisecond has gone by since it last
    // turned, and when every frame that has come is handled. The answers the handlers wrote in
    // the slice leave together at that turn.
    QElapsedTimer fatia;
    fatia.start();
    while (bytesPendentes() > 0 && m_geracaoLeitura == m_geracao) {
        LOGTCP("tcpClient::receberPacote", SDebug::REDE, " %s\n", "inicio:");
        m_noQuadro = true;
        ++s_quadrosEmCurso;
        const bool seguir = tratarQuadro();
        // The input held during the frames of a slice is let go once, before the loop turns.
        if (--s_quadrosEmCurso == 0)
            s_entradaRetida = true;
        if (!eu)
            break;
        m_noQuadro = false;
        if (!seguir)
            break;
        if (fatia.nsecsElapsed() < kFatiaNs && bytesPendentes() > 0)
            continue;
        if (conf)
            conf->fecharLoteEscritas();
        liberarEntrada();
        // While another connection is in the middle of a frame beneath this reader, the
        // operator's input waits for it too.
        QCoreApplication::processEvents(eventosPermitidos());
        if (!eu)
            break;
        fatia.restart();
    }
    if (conf)
        conf->desarmarLoteEscritas();
    liberarEntrada();
    --s_leiturasAtivas;
    if (eu && aninhada) {
        // The reader below this one goes on with the frames that are left.
        m_geracaoLeitura = geracaoAnterior;
        m_nivelLeitura = nivelAnterior;
    } else if (eu) {
        m_lendo = false;
        leitores().removeOne(this);
        if (m_excluirAoTerminar) {
            m_excluirAoTerminar = false;
            deleteLater();
        } else if (m_geracaoLeitura != m_geracao && bytesPendentes() > 0) {
            // Connected again under this reader: the new connection's first bytes came
            // while it was unwinding and their readyRead was not taken.
            QMetaObject::invokeMethod(this, &tcpClient::receberPacote, Qt::QueuedConnection);
        }
    }
}

void tcpClient::liberarEntrada()
{
    // Only once the last frame in progress has ended, and once for all the frames that ended since.
    if (!s_entradaRetida || s_quadrosEmCurso > 0)
        return;
    s_entradaRetida = false;
    // The operator's input skipped inside the frame stays in the window system's queue, and
    // with the default dispatcher on X11 nothing wakes the event loop for it: a click or a key
    // would wait for the next mouse move. Wake it now that input may be handled.
    if (QAbstractEventDispatcher* despachante = QAbstractEventDispatcher::instance())
        despachante->wakeUp();
}

bool tcpClient::tratarQuadro()
{
    quint8 tipoQuadro = 0;
    quint16 codigo = 0;
    quint16 ticket = 0;
    if (!lerCabecalho(&tipoQuadro, &codigo, &ticket))
        return false; // the connection broke; its loss is announced by its own path

    const char* ok = nullptr;
    switch (tipoQuadro) {
    case 'A': ok = "PKT_ACK ok"; break;
    case 'N': ok = "PKT_NACK ok"; break;
    case 'E': ok = "PKT_EVENTO ok"; break;
    case 'K':
        if (codigo == 0) {
            quint8 descartado = 0;
            return leia(&descartado, 1) == 1;
        }
        break;
    default: break;
    }

    int resultado = comandos::DESPACHO_INVALIDO;
    if (ok) {
        m_comandoAtual = codigo;
        const quint32 geracao = m_geracao;
        resultado = m_cmd->despachar(char(tipoQuadro), this, codigo, ticket);
        if (resultado == 0) {
            LOGTCP("tcpClient::receberPacote", SDebug::REDE, " %s\n", ok);
            emit quadroTratado(tipoQuadro, codigo, ticket);
            return true;
        }
        if (resultado != comandos::DESPACHO_INVALIDO) {
            // A handler cut short by the loss of the connection did not meet an unexpected
            // reply: the loss is announced on its own.
            if (geracao != m_geracao || state() != QAbstractSocket::ConnectedState)
                return false;
            erroComando(codigo);
            return true;
        }
    }

    // Nothing says how long an unknown frame is, so the stream cannot be resynchronised.
    LOGTCP("tcpClient::receberPacote", SDebug::ERRO | SDebug::REDE, " %s%lld\n",
           "PKT_DESCONHECIDO XXXXXXXXXXXXXXXXXXXX bytesAvailable = ", static_cast<long long>(bytesPendentes()));
    LOGTCP("tcpClient::receberPacote", SDebug::ERRO | SDebug::REDE, " %s%u%s%u\n",
           "PKT_DESCONHECIDO XXXXXXXXXXXXXXXXXXXX tipo = ", unsigned(tipoQuadro), " codigo = ", unsigned(codigo));
    abortarConexao(QAbstractSocket::UnknownSocketError,
                   tr("Quadro não reconhecido recebido do servidor (tipo %1, código %2)")
                       .arg(unsigned(tipoQuadro))
                       .arg(codigo));
    return false;
}

void tcpClient::erroComando(uint16_t codigo)
{
    const QString descricao = comandos::descricaoComando(codigo);
    LOGTCP("tcpClient::erroComando", SDebug::ERRO | SDebug::REDE, " %s%s\n", "erroComando( )",
           descricao.toLatin1().constData());
    // The pop-up breaks its lines at "|"; markup in it is shown as text.
    emit novoEvento(8, QVariantList{tr("Resposta inesperada do servidor"),
                                    tr("Ocorreu uma resposta inesperada do servidor ao executar o comando: ")
                                        + QStringLiteral("|") + descricao});
}

// --- lost connection -------------------------------------------------------------------

void tcpClient::abortarConexao(QAbstractSocket::SocketError erro, const QString& texto)
{
    // As at a socket error: wait windows close.
    emit fecharJanelaAguardeZPT();
    emit fecharJanelaAguardeYRQ();
    abort();
    // After abort(), which may clear them: what the connection-failure handler shows.
    setSocketError(erro);
    setErrorString(texto);
    relatarPerda(erro);
}

void tcpClient::relatarPerda(QAbstractSocket::SocketError erro)
{
    if (m_perdaRelatada)
        return;
    m_perdaRelatada = true;
    // The session must not be torn down under a handler: the loss is announced under the rule
    // of every after-reader action, once each running reader has unwound or waits, whole,
    // beneath an open prompt. Dropped when the connection is gone or has been connected again
    // by then.
    if (leiturasAcimaDosPrompts() > 0)
        LOGTCP("tcpClient::relatarPerda", SDebug::REDE, " %s\n", "Perda da conexão adiada até o fim da leitura.");
    const quint32 geracao = m_geracao;
    InterfaceUsuario::agoraOuDepoisDasLeituras({}, this, [this, geracao, erro] {
        if (geracao == m_geracao)
            emit conexaoPerdida(erro);
    });
}

QString tcpClient::textoErroSocket(QAbstractSocket::SocketError erro, const QString& textoSocket)
{
    switch (erro) {
    case QAbstractSocket::ConnectionRefusedError:
        return tr("Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.");
    case QAbstractSocket::RemoteHostClosedError:
        return tr("Conexão encerrada pelo servidor.");
    case QAbstractSocket::HostNotFoundError:
        return tr("Servidor não encontrado. Por favor verifique o servidor e a porta.");
    default:
        return tr("O seguinte erro ocorreu: %1.").arg(textoSocket);
    }
}

void tcpClient::displayError(QAbstractSocket::SocketError socketError)
{
    emit fecharJanelaAguardeZPT();
    emit fecharJanelaAguardeYRQ();
    LOGTCP("tcpClient::displayError", SDebug::ERRO | SDebug::REDE, " %s%d\n", "displayError() ", int(socketError));
    const QString texto = textoErroSocket(socketError, errorString());
    // The log takes Latin-1 bytes.
    LOGTCP("tcpClient::displayError", SDebug::ERRO | SDebug::REDE, " %s\n", texto.toLatin1().constData());
    relatarPerda(socketError);
}

void tcpClient::status(QAbstractSocket::SocketState socketState)
{
    const char* texto = "socketState=?";
    switch (socketState) {
    case QAbstractSocket::UnconnectedState: texto = "socketState=UnconnectedState"; break;
    case QAbstractSocket::HostLookupState: texto = "socketState=HostLookupState"; break;
    case QAbstractSocket::ConnectingState: texto = "socketState=ConnectingState"; break;
    case QAbstractSocket::ConnectedState: texto = "socketState=ConnectedState"; break;
    case QAbstractSocket::BoundState: texto = "socketState=BoundState"; break;
    case QAbstractSocket::ListeningState: texto = "socketState=ListeningState"; break;
    case QAbstractSocket::ClosingState: texto = "socketState=ClosingState"; break;
    }
    LOGTCP("tcpClient::status", SDebug::REDE, " %s %s\n", "status()", texto);
}

#include "moc_tcpclient.cpp"
