#ifndef AMBIENTECOMANDOS_H
#define AMBIENTECOMANDOS_H

#include "cliconf.h"
#include "comandos.h"
#include "gravadorinterface.h"
#include "protocoloteste.h"
#include "servidorteste.h"
#include "tcpclient.h"

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

#include <memory>

// The dispatcher against the scripted test server over a real socket, with the client state
// and its cache. The connection is made without a dispatcher, so its own receive loop stays
// out of the way: each test reads a frame's header itself and hands the frame to
// comandos::despachar (proximo()).
struct ambienteComandos
{
    GravadorInterface ui;
    cliConf conf;
    std::unique_ptr<comandos> cmd;
    servidorTeste servidor;
    std::unique_ptr<tcpClient> c;

    // Opens the cache, builds the dispatcher and connects to the server. False on failure.
    bool iniciar(int tipo = tcpClient::PRINCIPAL);
    // The same, with a connection that reads its frames itself through its own receive loop
    // and the dispatcher, as in the program (proximo() is then not used).
    bool iniciarLeitura(int tipo = tcpClient::TEMPORARIA);
    // Reads the next frame's header and hands the frame to the dispatcher; INT_MIN when no
    // header could be read.
    int proximo();
    // Serves raw bytes and dispatches frames until 'quadros' frames were handled; the results
    // of each dispatch, in order.
    QList<int> servir(const QByteArray& bytes, int quadros = 1);

    QSqlDatabase bd() const;
};

namespace respostasTeste {
// An acknowledgement frame with this block (and anything after it, such as a payload).
QByteArray ack(quint16 codigo, quint16 ticket, const QByteArray& corpo);
// A record-array reply's block: count byte, then one outer parameter per array.
QByteArray blocoArrays(const QList<QByteArray>& arrays);
// The row of a table whose key column holds the value, as column -> value (empty when none).
QVariantMap linha(const QSqlDatabase& bd, const QString& tabela, const QString& chave, qint64 valor);
// Every row of a table (or of a query, when 'sql' starts with SELECT), each as column -> value.
QList<QVariantMap> linhas(const QSqlDatabase& bd, const QString& tabelaOuSql);
// Rows of a table, -1 when the query fails.
int contar(const QSqlDatabase& bd, const QString& tabela);
}

#endif
