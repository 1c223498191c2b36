/*
 * A local front port passes each client connection through to one of three scripted servers, so a
 * program that knows a single address reaches them all. A route holds the client's first bytes
 * until its first frame can be judged; that frame picks the server for the rest of the connection.
 * From then on bytes are copied both ways unchanged, and either side closing closes the other.
 * Routes stay in the list until the destructor, so the callbacks that capture one can still use it
 * after its sockets close.
 */
#include "centralteste.h"

#include "protocoloteste.h"

#include <QHostAddress>

centralTeste::centralTeste(QObject* parent) : QObject(parent)
{
    connect(&m_frente, &QTcpServer::newConnection, this, &centralTeste::novaConexao);
    for (servidorTeste* s : {&m_principal, &m_eventos, &m_temporaria})
        connect(s, &servidorTeste::leituraMudou, this, [this, s](bool tarde) {
            for (rota* r : qAsConst(m_rotas))
                if (r->alvo == s) {
                    // Bytes already waiting in the socket may raise no further readyRead, so the
                    // end of late reading queues a doCliente by hand.
                    lerTarde(r);
                    if (!tarde)
                        QMetaObject::invokeMethod(this, [this, r] { doCliente(r); }, Qt::QueuedConnection);
                }
        });
}

void centralTeste::lerTarde(rota* r)
{
    if (!r->cliente || !r->alvo)
        return;
    const bool tarde = r->alvo->lendoTarde();
    // As servidorTeste does: one byte taken, then nothing asked of the kernel, whose receive
    // buffer is held small.
    r->cliente->setReadBufferSize(tarde ? 1 : 0);
    if (tarde)
        r->cliente->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 64 * 1024);
}

centralTeste::~centralTeste()
{
    // The sockets go before the servers they talk to, and without calling back into routes
    // that are being taken apart.
    for (rota* r : qAsConst(m_rotas)) {
        for (QTcpSocket* s : {r->cliente.data(), r->servidor.data()}) {
            if (!s)
                continue;
            disconnect(s, nullptr, this, nullptr);
            s->abort();
            delete s;
        }
        delete r;
    }
    m_rotas.clear();
}

bool centralTeste::iniciar(quint16 portaFrente)
{
    // The front listens last, so no client is accepted before its servers are up; the first
    // failure ends the chain and gives false. Port 0 lets the system choose, and porta() tells
    // which.
    return m_principal.iniciar() && m_eventos.iniciar() && m_temporaria.iniciar()
           && m_frente.listen(QHostAddress::LocalHost, portaFrente);
}

quint16 centralTeste::porta() const
{
    return m_frente.serverPort();
}

void centralTeste::novaConexao()
{
    while (QTcpSocket* s = m_frente.nextPendingConnection()) {
        ++m_aceitas;
        s->setParent(this);
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        rota* r = new rota;
        r->cliente = s;
        m_rotas.append(r);
        connect(s, &QTcpSocket::readyRead, this, [this, r] { doCliente(r); });
        connect(s, &QTcpSocket::disconnected, this, [this, r] { clienteFechou(r); });
        if (s->bytesAvailable() > 0)
            doCliente(r);
    }
}

servidorTeste& centralTeste::destino(const QByteArray& inicio, bool* completo)
{
    quadroTeste q;
    // Zero means the frame needs more bytes. A negative result counts as complete, so an
    // unreadable start goes to the main server instead of waiting forever.
    const int n = protocoloTeste::lerQuadroCliente(inicio, &q);
    *completo = n != 0;
    if (n < 0)
        return m_principal;
    if (q.tipo == 'R')
        return m_temporaria;
    if (q.tipo == 'L' && q.numero(4) != 0)
        return m_eventos;
    return m_principal;
}

void centralTeste::doCliente(rota* r)
{
    // While the server reads late the bytes stay in the client's socket, so the delay reaches the
    // sender.
    if (!r->cliente || (r->alvo && r->alvo->lendoTarde()))
        return;
    QElapsedTimer t;
    t.start();
    const QByteArray dados = r->cliente->readAll();
    if (r->servidor) {
        r->servidor->write(dados);
    } else {
        // A first frame split over two reads stays here after the first; the second completes it
        // and both go on together.
        r->inicio += dados;
        bool completo = false;
        servidorTeste& alvo = destino(r->inicio, &completo);
        if (completo) {
            QTcpSocket* s = new QTcpSocket(this);
            s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            r->servidor = s;
            r->alvo = &alvo;
            // Late reading may have begun before this route had a target.
            lerTarde(r);
            connect(s, &QTcpSocket::readyRead, this, [this, r] { doServidor(r); });
            connect(s, &QTcpSocket::disconnected, this, [this, r] { servidorFechou(r); });
            s->connectToHost(QHostAddress::LocalHost, alvo.porta());
            // Written once connected.
            s->write(r->inicio);
            r->inicio.clear();
        }
    }
    m_nsRepasse += t.nsecsElapsed();
}

void centralTeste::doServidor(rota* r)
{
    if (!r->servidor)
        return;
    QElapsedTimer t;
    t.start();
    const QByteArray dados = r->servidor->readAll();
    if (r->cliente && !dados.isEmpty())
        r->cliente->write(dados);
    m_nsRepasse += t.nsecsElapsed();
}

void centralTeste::clienteFechou(rota* r)
{
    if (r->servidor && r->cliente) {
        // Read directly, since doCliente would leave these last bytes behind during late reading.
        const QByteArray resto = r->cliente->readAll();
        if (!resto.isEmpty())
            r->servidor->write(resto);
    }
    if (r->servidor && r->servidor->state() != QAbstractSocket::UnconnectedState)
        r->servidor->disconnectFromHost();
}

void centralTeste::servidorFechou(rota* r)
{
    doServidor(r);
    // disconnectFromHost sends what is still queued before it closes.
    if (r->cliente && r->cliente->state() != QAbstractSocket::UnconnectedState)
        r->cliente->disconnectFromHost();
}
