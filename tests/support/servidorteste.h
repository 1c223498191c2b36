#ifndef SERVIDORTESTE_H
#define SERVIDORTESTE_H

#include "protocoloteste.h"
#include "testsupport.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// A scripted stand-in for the central server, listening on 127.0.0.1 on a free port.
// It serves one client at a time (the latest connection):
// - records every frame the client sends (decoded with protocoloTeste) and can wait
//   for one that matches;
// - answers by script: per (type, code) of a client frame, the frames to send back,
//   each with the client frame's code and ticket;
// - pushes 'E' events and any other frame or raw bytes (malformed on purpose);
// - delivers whole, in chunks down to one byte, or several frames coalesced into one
//   write; and can close or stall in the middle of what it sends.
// Everything runs on the caller's thread, driven by the event loop.
class servidorTeste : public QObject
{
    Q_OBJECT

public:
    // A frame to send in answer: type and body; the header takes the code and ticket of
    // the client frame answered. A raw answer (tipo 0) is sent as it is, without a header.
    struct resposta
    {
        char tipo = 'A';
        QByteArray corpo;
    };
    static resposta ack(const QByteArray& bloco, const QByteArray& payload = QByteArray());
    static resposta nack(const QString& texto);
    static resposta bruta(const QByteArray& bytes);

    explicit servidorTeste(QObject* parent = nullptr);
    ~servidorTeste() override;

    bool iniciar();
    quint16 porta() const;
    bool aguardarCliente(int ms = testsupport::prazoEspera());
    QTcpSocket* cliente() const { return m_cliente; }

    // --- delivery ---
    // 0: every send goes out in one write; n: in writes of n bytes, one per turn of the
    // event loop (intervaloMs apart), so the client sees the pieces one by one.
    void setFatia(int bytes, int intervaloMs = 0);
    void enviar(const QByteArray& bytes);
    void enviarQuadro(char tipo, quint16 codigo, quint16 ticket, const QByteArray& corpo = QByteArray());
    void enviarEvento(quint16 codigo, quint16 ticket, const QByteArray& bloco);
    void enviarRecusa(quint16 codigo, quint16 ticket, const QString& texto);
    // Several frames in one write, whatever the chunk size.
    void enviarAgrupado(const QList<QByteArray>& quadros);
    // Sends the first corte bytes, then either closes the connection (msParada < 0) or
    // stalls msParada milliseconds and sends the rest.
    void enviarCortado(const QByteArray& bytes, int corte, int msParada = -1);
    void fechar();
    // True once everything queued has been written.
    bool ocioso() const { return m_fila.isEmpty(); }
    // How many sends (frames, raw bytes, closes) were queued so far: a frame received that
    // leaves it unchanged was not answered.
    int envios() const { return m_envios; }
    bool aguardarEnvio(int ms = testsupport::prazoEspera());

    // A central that reads late: while set it reads nothing the client sends (its socket takes no
    // more than a small receive buffer of the kernel's), so what the client sends beyond what the
    // loopback holds waits in the client's own queue. Cleared, it reads from the next turn of the
    // event loop on, as before. Only the test decides when it reads.
    void lerTarde(bool tarde);
    bool lendoTarde() const { return m_lerTarde; }

    // --- scripts ---
    void roteiro(char tipo, quint16 codigo, const QList<resposta>& respostas);
    bool temRoteiro(char tipo, quint16 codigo) const;
    // The answers scripted for this type and code (none when it has no script).
    QList<resposta> respostas(char tipo, quint16 codigo) const;
    // Client frames of this code carry a raw payload after their block, sized by the
    // parameter with this id.
    void esperarPayload(quint16 codigo, int idTamanho);

    // --- what the client sent ---
    const QList<quadroTeste>& recebidos() const { return m_recebidos; }
    // How many answers were queued to the frame at this index of recebidos(): the sends queued
    // while that frame was handled (by its script or a handler of quadroRecebido) that carry its
    // code and ticket (a frame of another code or ticket, an event or a close answers nothing; a
    // grouped send counts each of its frames). A follow-up the client sends of its own is another
    // frame, with answers of its own.
    int respostasA(int indice) const { return m_respostas.value(indice); }
    // The objects whose events are this server's work (itself and its listening socket and timer;
    // its client's socket is its child), for benchmarks that leave the central's CPU out.
    QList<const QObject*> objetos() const { return {this, &m_servidor, &m_relogio}; }
    void limparRecebidos();
    QByteArray brutoRecebido() const { return m_bruto; }
    // Bytes received that are not (yet) a whole frame, or that follow an unknown type.
    QByteArray pendente() const { return m_entrada; }
    // Waits for a frame of this type and code that was not yet taken by an earlier wait.
    bool aguardarQuadro(char tipo, quint16 codigo, quadroTeste* quadro = nullptr, int ms = testsupport::prazoEspera());
    bool aguardarQuantidade(int quantidade, int ms = testsupport::prazoEspera());
    // The client's state, the last frames received and what waits, for a failure's log.
    QString estado() const;

signals:
    void quadroRecebido(const quadroTeste& quadro);
    // lerTarde changed (a relay in front of this server reads late with it).
    void leituraMudou(bool tarde);

private:
    struct operacao
    {
        enum Tipo { BYTES, PARADA, FECHAR } tipo = BYTES;
        QByteArray bytes;
        bool inteiro = false; // one write, whatever the chunk size
        int ms = 0;
    };

    void novaConexao();
    void lerCliente();
    void enfileirar(const operacao& op);
    // Counts the frame (whole, or its head) as an answer to the frame being handled when it
    // carries that frame's code and ticket.
    void creditar(const QByteArray& quadro);
    void passo();

    QTcpServer m_servidor;
    QPointer<QTcpSocket> m_cliente;
    QTimer m_relogio;
    QQueue<operacao> m_fila;
    int m_fatia = 0;
    int m_intervalo = 0;
    bool m_parado = false;
    bool m_lerTarde = false;
    void aplicarLeitura();
    int m_envios = 0;

    QHash<quint32, QList<resposta>> m_roteiros;
    QHash<quint16, int> m_payloads;
    QByteArray m_entrada;
    QByteArray m_bruto;
    QList<quadroTeste> m_recebidos;
    QList<bool> m_tomados;
    QList<int> m_respostas; // per frame of m_recebidos: the answers queued to it
    int m_respondendo = -1; // the index of the frame being answered, -1 outside its handling
};

#endif // SERVIDORTESTE_H
