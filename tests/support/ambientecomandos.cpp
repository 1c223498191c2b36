/*
 * Plays the central on a loopback socket, runs its frames through the dispatcher and lets a test
 * look at what ended up in the cache. A test calls iniciar() and then servir() or proximo(), which
 * take frames off the socket one at a time, or calls iniciarLeitura() and leaves the reading to
 * the connection. The respostasTeste helpers build reply frames and read tables back, through a
 * connection such as the one bd() returns.
 */
#include "ambientecomandos.h"

#include "dados.h"
#include "testsupport.h"

#include <QHostAddress>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpSocket>
#include <QTest>

#include <climits>

bool ambienteComandos::iniciar(int tipo)
{
    if (!conf.iniciarBd().isEmpty())
        return false;
    // The dispatcher and both connections keep to this one conf, so its database is opened before
    // any of them is built.
    cmd.reset(new comandos(nullptr, &conf));
    if (!servidor.iniciar())
        return false;
    c.reset(new tcpClient(nullptr, &conf, nullptr, tipo));
    c->connectToHost(QHostAddress::LocalHost, servidor.porta());
    // The client can be connected before the server has accepted it, so both ends are awaited;
    // otherwise servidor.cliente() might not be there yet for the first send.
    return c->waitForConnected(testsupport::prazoEspera()) && servidor.aguardarCliente();
}

bool ambienteComandos::iniciarLeitura(int tipo)
{
    if (!iniciar(tipo))
        return false;
    // Replacing c drops the connection made by iniciar(), but the server may still hold its old
    // socket for a moment. Remembering that socket lets the wait below end only once the new one
    // has taken its place.
    QTcpSocket* anterior = servidor.cliente();
    c.reset(new tcpClient(nullptr, &conf, cmd.get(), tipo));
    c->connectToHost(QHostAddress::LocalHost, servidor.porta());
    return c->waitForConnected(testsupport::prazoEspera())
           && testsupport::esperarAte([&] { return servidor.cliente() && servidor.cliente() != anterior; });
}

int ambienteComandos::proximo()
{
    quint8 tipo = 0;
    quint16 codigo = 0;
    quint16 ticket = 0;
    if (!c->lerCabecalho(&tipo, &codigo, &ticket))
        return INT_MIN;
    return cmd->despachar(char(tipo), c.get(), codigo, ticket);
}

QList<int> ambienteComandos::servir(const QByteArray& bytes, int quadros)
{
    servidor.enviar(bytes);
    QList<int> resultados;
    // A frame without a readable header does not end the loop: it leaves INT_MIN in its place, so
    // the list has one entry per requested frame.
    for (int i = 0; i < quadros; ++i)
        resultados << proximo();
    return resultados;
}

QSqlDatabase ambienteComandos::bd() const
{
    return QSqlDatabase::database(conf.bd()->nomeConexao());
}

namespace respostasTeste {

QByteArray ack(quint16 codigo, quint16 ticket, const QByteArray& corpo)
{
    return protocoloTeste::quadro('A', codigo, ticket, corpo);
}

QByteArray blocoArrays(const QList<QByteArray>& arrays)
{
    QList<parametroTeste> externos;
    for (int i = 0; i < arrays.size(); ++i)
        externos << protocoloTeste::bytes(i, arrays.at(i));
    return protocoloTeste::bloco(externos);
}

QVariantMap linha(const QSqlDatabase& bd, const QString& tabela, const QString& chave, qint64 valor)
{
    QSqlQuery q(bd);
    // Placeholders can stand for values but not for table or column names, so only the key's value
    // is bound.
    q.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = :v").arg(tabela, chave));
    q.bindValue(QStringLiteral(":v"), valor);
    QVariantMap saida;
    if (q.exec() && q.next()) {
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            saida.insert(r.fieldName(i), q.value(i));
    }
    return saida;
}

QList<QVariantMap> linhas(const QSqlDatabase& bd, const QString& tabelaOuSql)
{
    QSqlQuery q(bd);
    const QString sql = tabelaOuSql.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)
                            ? tabelaOuSql
                            : QStringLiteral("SELECT * FROM %1").arg(tabelaOuSql);
    QList<QVariantMap> saida;
    // A failed query gives the same empty list as an empty table; contar() tells the two apart
    // with -1.
    if (!q.exec(sql))
        return saida;
    while (q.next()) {
        const QSqlRecord r = q.record();
        QVariantMap l;
        // The map holds one value per column name, so in a join with two columns of the same name
        // the later one replaces the earlier.
        for (int i = 0; i < r.count(); ++i)
            l.insert(r.fieldName(i), q.value(i));
        saida << l;
    }
    return saida;
}

int contar(const QSqlDatabase& bd, const QString& tabela)
{
    QSqlQuery q(bd);
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)) && q.next() ? q.value(0).toInt() : -1;
}

} // namespace respostasTeste
