#ifndef MINISERVIDOR_H
#define MINISERVIDOR_H

#include <QByteArray>
#include <QString>
#include <QWidget>

class cliConf;
class QFile;
class QTcpServer;
class QTcpSocket;
struct veiculoKml;

// The local KML feed: a small HTTP server on 127.0.0.1 that answers a desktop globe viewer with a
// KML document of the cached fleet (one placemark per vehicle), rebuilt for every request and also
// written to "veiculos.kml" in the working folder. It runs on the GUI thread; the widget is never
// shown.
//
// Only what a viewer on this machine asks is answered: GET (or HEAD) of "/" with a Host, when
// given, of the loopback address. The request head is read first, capped in size and time; every
// answer closes its connection. A failure of one connection goes to the log, never to a box.
class miniServidor : public QWidget
{
    Q_OBJECT

public:
    miniServidor(QWidget* parent, cliConf* conf);

    uint16_t getPorta() const { return porta; }
    // The document of the cached fleet; rewrites "veiculos.kml".
    QString montarKml();
    // Saves the truck icon of the placemarks as pasta + "/caminhao_laranja_24px.png".
    bool salvarIcone(const QString& pasta);

    // Longest request head read (bytes) and how long a connection may take to send it (ms).
    static constexpr int MAXIMO_CABECALHO = 8192;
    void setPrazoCabecalho(int ms) { m_prazoCabecalho = ms; }

    // The description of one vehicle's placemark (HTML; every cached value escaped).
    QString descricao(const veiculoKml& v) const;
    // The head of an answer: status line, then Date (English, UTC), Server, Content-Length,
    // Connection: close and, for the document, its type.
    static QByteArray cabecalho(int status, qint64 tamanho, bool documento);

private slots:
    void tratarConexao();

protected:
    // The encoded document of one answer; rewrites "veiculos.kml".
    virtual QByteArray documento();

private:
    // What the head of a request asks for: 0 for the document, else the error status to answer.
    static int avaliarPedido(const QByteArray& cabecalho, bool* semCorpo);
    void lerPedido(QTcpSocket* conexao);
    void responder(QTcpSocket* conexao, int status, bool semCorpo);

    // The translated texts of the descriptions, taken once per document.
    struct textos
    {
        QString tracos, sim, nao, simTextoLivre, de;
    };
    mutable textos m_textos;
    void traduzirTextos() const;

    uint16_t porta = 0;
    cliConf* conf;
    QTcpServer* servidor;
    QFile* arquivo;
    int m_prazoCabecalho = 5000;
    bool m_iconeSalvo = false;
};

#endif // MINISERVIDOR_H
