#ifndef MINISERVIDOR_H
#define MINISERVIDOR_H

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QThreadPool>
#include <QVector>
#include <QWidget>

#include "veiculokml.h"

#include <memory>

class cliConf;
class QFile;
class QTcpServer;
class QTcpSocket;
class QTimer;

// The local KML feed: a small HTTP server on 127.0.0.1 that answers a desktop globe viewer with a
// KML document of the cached fleet (one placemark per vehicle), rebuilt for every request and also
// written to "veiculos.kml" in the user's data folder (pastasPrograma::dadosUsuario, with the truck
// icon its placemarks show). The widget is never shown.
//
// Only what a viewer on this machine asks is answered: GET (or HEAD) of "/" with a Host, when
// given, of the loopback address. The request head is read first, capped in size and time; an
// answer must keep moving while it is written; every answer closes its connection. A failure of
// one connection goes to the log, never to a box.
//
// The GUI thread only reads the fleet from the cache, a slice of vehicles at a time with the
// events that came meanwhile handled between two slices; the document is written (UTF-8, every
// field escaped as it is written) and saved on a thread of the server's own as the slices come,
// so the live table and the map go on while a large fleet is served. Each vehicle is read whole
// in one query; a document may join slices read at different moments (a vehicle changed meanwhile
// shows as its slice read it). Requests that come while a document is being made wait for the
// next one, which reads the cache again. A document is kept as the pieces it was written in, one
// per slice, and each answer hands them to its connection one at a time as the reader takes them:
// no step of the event loop copies a whole document. A document never joins two fleets: when the
// cached fleet starts over (a logout, a new cache, its vehicles emptied for a load) the one under
// way is dropped and its requests get the next one.
class miniServidor : public QWidget
{
    Q_OBJECT

public:
    miniServidor(QWidget* parent, cliConf* conf);
    ~miniServidor() override;

    uint16_t getPorta() const { return porta; }
    // The document of the cached fleet, built on the calling thread; rewrites "veiculos.kml".
    QString montarKml();
    // Saves the truck icon of the placemarks as pasta + "/caminhao_laranja_24px.png".
    bool salvarIcone(const QString& pasta);

    // Longest request head read (bytes); how long a connection may take to send it, and how long
    // an answer may go without any byte taken by the reader (ms).
    static constexpr int MAXIMO_CABECALHO = 8192;
    void setPrazoCabecalho(int ms) { m_prazoCabecalho = ms; }

    // The head of an answer: status line, then Date (English, UTC), Server, Content-Length,
    // Connection: close and, for the document, its type.
    static QByteArray cabecalho(int status, qint64 tamanho, bool documento);

    // Vehicles read in one step of the GUI thread (at least 1).
    void setVeiculosPorFatia(int n) { m_veiculosPorFatia = qMax(1, n); }

public slots:
    // The fleet being read is no longer the cache's (a logout, or the cache or its fleet rebuilt):
    // the document under way is dropped (its slices not yet read are never read, and it is
    // neither served nor saved), and the requests it was for wait for a new one, made once the
    // event loop is back and there is a cache to read.
    void recomecarDocumento();

private slots:
    void tratarConexao();

private:
    // What one document is made of: a read of the cache and of the client state, taken on the GUI
    // thread and not shared with it afterwards.
    struct foto;

    // What the head of a request asks for: 0 for the document, else the error status to answer.
    static int avaliarPedido(const QByteArray& cabecalho, bool* semCorpo);
    void lerPedido(QTcpSocket* conexao);
    // The head, then the body's pieces handed to the connection as it takes them.
    void responder(QTcpSocket* conexao, int status, bool semCorpo, const QVector<QByteArray>& corpo = {});

    // The texts and names of a document, read on the GUI thread (the icon saved beside it).
    std::shared_ptr<foto> tirarFoto();
    // The waiting requests get the next document: its read of the cache a slice at a time, its
    // writing on the server's thread.
    void construirProximo();
    // Reads the next slice of the document being made and hands it to the server's thread; the
    // slice after it comes once the events waiting meanwhile are handled.
    void lerFatia();
    // A document is the pieces it was written in, one per slice: served and saved a piece at a
    // time, never joined.
    void documentoPronto(const std::shared_ptr<foto>& f, const QVector<QByteArray>& documento, const QString& erroArquivo);
    // Starts the next document when requests wait, none is under way and the cache is there.
    void construirSeEsperam();

    struct pedido
    {
        QPointer<QTcpSocket> conexao;
        bool semCorpo;
    };
    QList<pedido> m_esperando;
    QList<pedido> m_emConstrucao;
    bool m_construindo = false;
    int m_veiculosPorFatia = 1000;
    // The document being made, from its first slice until it is served; the same document while
    // its fleet is being read (m_lendo), where that read stands and what runs its next slice.
    std::shared_ptr<foto> m_emCurso;
    std::shared_ptr<foto> m_lendo;
    cursorVeiculoKml m_cursor;
    QTimer* m_proximaFatia;
    // Starts the document of the requests left by a dropped one.
    QTimer* m_recomeco;
    // The largest piece of the last document: those of the next one are about the same.
    int m_tamanhoPeca = 0;

    uint16_t porta = 0;
    cliConf* conf;
    QTcpServer* servidor;
    QFile* arquivo;
    int m_prazoCabecalho = 5000;
    bool m_iconeSalvo = false;
    // One thread: documents are written, and the file saved, in the order they were asked for.
    QThreadPool m_trabalho;
};

#endif // MINISERVIDOR_H
