#ifndef TCPCLIENT_H
#define TCPCLIENT_H

#include "codecparametros.h"
#include "destinoparametro.h"
#include "escritorarray.h"
#include "fontebytes.h"
#include "leitorarray.h"
#include "leitorquadro.h"
#include "valorparametro.h"

#include <QByteArray>
#include <QString>
#include <QTcpSocket>

#include <initializer_list>
#include <memory>

class QTimer;
class cliConf;
class comandos;

// One TCP connection to the central server.
//
// This class owns the connection's buffers and its codec state and reads and writes
// frames with the codec (codecParametros over memory, leitorQuadro over the socket,
// escritorArray and leitorArray for nested record arrays). The connection itself (login,
// keep-alive, the receive loop and its dispatch) and the request slots are added on top.
//
// Everything runs on the GUI thread. Reads wait for missing bytes by letting the event
// loop run, so timers and other connections may run in the middle of a frame; they must
// not touch this connection's read state or scratch buffers.
class tcpClient : public QTcpSocket, public fonteBytes
{
    Q_OBJECT

public:
    // Connection kinds, `tipo`.
    enum TipoConexao { PRINCIPAL = 0, EVENTOS = 1, TEMPORARIA = 2 };

    static constexpr int TAMANHO_BUFFER = codecParametros::TAMANHO_BUFFER;
    static constexpr int INTERVALO_KEEPALIVE = 60000;
    static constexpr int FALHA = -1;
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
    // Payload buffers of the replies with raw bytes after their block. alocarPayload frees
    // the previous block first; false when the size cannot be allocated.
    bool alocarPayload(quint32 tamanho);
    void liberarPayload();
    quint8* payload() { return m_payload.get(); }
    quint32 getTamanhoPayload() const { return m_tamanhoPayload; }
    void setTamanhoPayload(quint32 tamanho) { m_tamanhoPayload = tamanho; }
    bool alocarPayload2(quint32 tamanho);
    void liberarPayload2();
    quint8* payload2() { return m_payload2.get(); }
    quint32 getTamanhoPayload2() const { return m_tamanhoPayload2; }

    // Writes a frame: restarts the keep-alive timer when there is one and it runs, then
    // writes the bytes. Returns the socket's result.
    qint64 escrever(const quint8* dados, qint64 tamanho);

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

    // How many times a read of this connection had to wait for bytes.
    quint64 esperasLeitura() const { return m_leitor.esperas(); }

    // fonteBytes: the socket as the reader's byte stream.
    qint64 lerBytes(char* destino, qint64 maximo) override;
    bool aguardarBytes() override;

private:
    std::unique_ptr<quint8[]> m_bufferEnvio;
    std::unique_ptr<quint8[]> m_payload;
    std::unique_ptr<quint8[]> m_payload2;
    std::unique_ptr<quint8[]> m_bufferTrabalho;
    quint32 m_tamanhoPayload;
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
};

#endif // TCPCLIENT_H
