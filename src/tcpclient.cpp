#include "tcpclient.h"

#include "sdebug.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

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
      m_pid(0)
{
    setObjectName(nome);
    LOGTCP("tcpClient::tcpClient", SDebug::REDE, " %s\n", "> Criando objeto");
}

tcpClient::~tcpClient()
{
    LOGTCP("tcpClient::~tcpClient", SDebug::REDE, " %s\n", "> Destruindo objeto");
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

bool tcpClient::alocarPayload(quint32 tamanho)
{
    liberarPayload();
    m_payload.reset(new (std::nothrow) quint8[tamanho ? tamanho : 1]);
    if (!m_payload)
        return false;
    m_tamanhoPayload = tamanho;
    return true;
}

void tcpClient::liberarPayload()
{
    m_payload.reset();
}

bool tcpClient::alocarPayload2(quint32 tamanho)
{
    liberarPayload2();
    m_payload2.reset(new (std::nothrow) quint8[tamanho ? tamanho : 1]);
    if (!m_payload2)
        return false;
    m_tamanhoPayload2 = tamanho;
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
        m_keepAlive->start(INTERVALO_KEEPALIVE);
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

// --- byte stream of the reader ----------------------------------------------------------

qint64 tcpClient::lerBytes(char* destino, qint64 maximo)
{
    if (!isOpen())
        return -1;
    if (bytesAvailable() <= 0)
        return state() == QAbstractSocket::ConnectedState ? 0 : -1;
    return read(destino, maximo);
}

bool tcpClient::aguardarBytes()
{
    if (state() != QAbstractSocket::ConnectedState)
        return false;
    // Wait for the next event (the socket's data, a timer, a user action) and handle it.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return true;
}
