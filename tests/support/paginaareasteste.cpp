/*
 * Serves one HTML page from the compiled resources over a minimal HTTP exchange on the local
 * machine. Each accepted socket gets its own buffer, which fills until the request headers are
 * complete; then one reply is written and the connection is closed. Requests for the page also
 * update the public counter and last request line that tests read.
 */
#include "paginaareasteste.h"

#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>

#include <memory>

// The explicit call keeps the resource registered even when it is linked from a static library.
// The macro does not work inside a namespace, hence a plain function at file level.
static void iniciarRecursoPagina()
{
    Q_INIT_RESOURCE(paginaareas);
}

paginaAreasTeste::paginaAreasTeste(QObject* parent) : QObject(parent)
{
    iniciarRecursoPagina();
    connect(&m_servidor, &QTcpServer::newConnection, this, &paginaAreasTeste::novaConexao);
}

// Once listening, a further call succeeds and ignores its port. Port 0 lets the system choose a
// free one, so build the address with endereco() after this has succeeded.
bool paginaAreasTeste::iniciar(quint16 porta)
{
    return m_servidor.isListening() || m_servidor.listen(QHostAddress::LocalHost, porta);
}

QString paginaAreasTeste::endereco() const
{
    return QStringLiteral("http://127.0.0.1:%1/mapa_areas.html").arg(porta());
}

// Being static, it may run before any object exists, so it registers the resource itself. An
// unreadable resource gives an empty body.
QByteArray paginaAreasTeste::pagina()
{
    iniciarRecursoPagina();
    QFile f(QStringLiteral(":/teste/mapa_areas.html"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void paginaAreasTeste::novaConexao()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* s = m_servidor.nextPendingConnection()) {
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        auto entrada = std::make_shared<QByteArray>();
        connect(s, &QTcpSocket::readyRead, this, [this, s, entrada] {
            *entrada += s->readAll();
            // A request may arrive in pieces; nothing is answered before the blank line that ends
            // its headers.
            const int fim = entrada->indexOf("\r\n\r\n");
            if (fim < 0)
                return;
            const QByteArray linha = entrada->left(entrada->indexOf("\r\n"));
            const QList<QByteArray> partes = linha.split(' ');
            const QByteArray caminho = partes.value(1);
            // "GET /mapa_areas.html?x=1 HTTP/1.1" gives "/mapa_areas.html" here. A line without a
            // second word gives an empty path and so a 404.
            const QByteArray semConsulta = caminho.left(caminho.indexOf('?') < 0 ? caminho.size() : caminho.indexOf('?'));
            QByteArray resposta;
            if (partes.value(0) == "GET" && semConsulta == "/mapa_areas.html") {
                ++pedidos;
                ultimoPedido = linha;
                const QByteArray corpo = pagina();
                resposta = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
                           "Connection: close\r\nContent-Length: "
                           + QByteArray::number(corpo.size()) + "\r\n\r\n" + corpo;
            } else {
                const QByteArray corpo = "not found";
                resposta = "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: "
                           + QByteArray::number(corpo.size()) + "\r\n\r\n" + corpo;
            }
            entrada->clear();
            s->write(resposta);
            // Closes after the pending bytes have been sent, so the reply is not cut short.
            s->disconnectFromHost();
        });
    }
}
