#ifndef PAGINAAREASTESTE_H
#define PAGINAAREASTESTE_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>

// The stand-in of the client's area-map page, served over HTTP on 127.0.0.1: GET
// /mapa_areas.html (any query) gives the page (tests/web/mapa_areas.html, compiled into the test
// support), anything else 404. The page records the program's calls in window.calls and draws
// what it was asked for.
class paginaAreasTeste : public QObject
{
    Q_OBJECT
public:
    explicit paginaAreasTeste(QObject* parent = nullptr);

    bool iniciar(quint16 porta = 0);
    quint16 porta() const { return m_servidor.serverPort(); }
    // http://127.0.0.1:<port>/mapa_areas.html
    QString endereco() const;
    static QByteArray pagina();

    int pedidos = 0;         // requests answered with the page
    QByteArray ultimoPedido; // the request line of the last one

private:
    void novaConexao();

    QTcpServer m_servidor;
};

#endif // PAGINAAREASTESTE_H
