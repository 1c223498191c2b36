#ifndef CENTRALTESTE_H
#define CENTRALTESTE_H

#include "servidorteste.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// The central server as a whole session sees it: one address and port that every
// connection of the client uses, behind which three scripted servers (servidorTeste) stand,
// one per role. A servidorTeste serves one client at a time, while a login keeps the
// request and the events connection open together and a download opens a third one.
//
// Each accepted connection is held until its first whole frame has arrived, routed by it,
// and from then on relayed both ways byte for byte:
// - 'R' (report frame): the temporary connection's server;
// - 'L' with the session id 0 (parameter 4): the request connection's server;
// - 'L' with any other session id: the events connection's server;
// - anything else: the request connection's server.
// A close on either side is passed on after the bytes still in flight, so that a server
// that closes in the middle of a frame is seen by the client exactly so.
class centralTeste : public QObject
{
    Q_OBJECT

public:
    explicit centralTeste(QObject* parent = nullptr);
    ~centralTeste() override;

    // Starts the three servers and the front port on 127.0.0.1 (a free port when 0).
    bool iniciar(quint16 portaFrente = 0);
    // The port the client connects to.
    quint16 porta() const;

    servidorTeste& principal() { return m_principal; }
    servidorTeste& eventos() { return m_eventos; }
    servidorTeste& temporaria() { return m_temporaria; }

    // The objects whose events are the central's work: itself (the relay's sockets are its
    // children), the front port, the three servers.
    QList<const QObject*> objetos() const
    {
        QList<const QObject*> o{this, &m_frente};
        for (const servidorTeste* s : {&m_principal, &m_eventos, &m_temporaria})
            o += s->objetos();
        return o;
    }
    // Connections accepted on the front port so far.
    int conexoesAceitas() const { return m_aceitas; }
    // Time spent relaying bytes, for benchmarks that want to leave it out.
    qint64 nsRepasse() const { return m_nsRepasse; }

private:
    struct rota
    {
        QPointer<QTcpSocket> cliente;
        QPointer<QTcpSocket> servidor;
        QByteArray inicio; // bytes of the client before its first frame was whole
        servidorTeste* alvo = nullptr;
    };
    // The relay reads the client of a server that reads late (servidorTeste::lerTarde) late too.
    void lerTarde(rota* r);

    void novaConexao();
    void doCliente(rota* r);
    void doServidor(rota* r);
    void clienteFechou(rota* r);
    void servidorFechou(rota* r);
    servidorTeste& destino(const QByteArray& inicio, bool* completo);

    servidorTeste m_principal;
    servidorTeste m_eventos;
    servidorTeste m_temporaria;
    QTcpServer m_frente;
    QList<rota*> m_rotas;
    int m_aceitas = 0;
    qint64 m_nsRepasse = 0;
};

#endif // CENTRALTESTE_H
