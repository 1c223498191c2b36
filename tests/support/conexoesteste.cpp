/*
 * Provides two loopback endpoints for tests of failing connects: a raw listening socket whose
 * queue is taken up by a connection that is not accepted here, and a port number whose listener
 * has just been destroyed.
 */
#include "conexoesteste.h"

#include "testsupport.h"

#include <QHostAddress>
#include <QTcpServer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

bool servidorSemAceite::iniciar()
{
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    // The port in the address is 0, so bind lets the kernel choose one and getsockname reads it
    // back for the filling connect below.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 0) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) != 0)
        return false;
    porta = ntohs(a.sin_port);
    fila.connectToHost(QHostAddress::LocalHost, porta);
    return fila.waitForConnected(testsupport::prazoEspera());
}

servidorSemAceite::~servidorSemAceite()
{
    fila.abort();
    if (fd >= 0)
        ::close(fd);
}

quint16 portaFechada()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    return s.serverPort(); // closed when s goes
}
