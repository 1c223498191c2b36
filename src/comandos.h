#ifndef COMANDOS_H
#define COMANDOS_H

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>

class cliConf;
class tcpClient;

// The receiving side of the protocol: three tables indexed by command code (replies,
// refusals, server events) whose entries are handler methods of this class, and the
// description text of every code. One object serves every connection: each call carries
// the connection the frame came on.
class comandos : public QObject
{
    Q_OBJECT

public:
    // A table entry: (connection, code, ticket) -> 0 handled, anything else failed.
    using Tratador = int (comandos::*)(tcpClient*, uint16_t, uint16_t);

    static constexpr int QTD_COMANDOS = 693; // codes 0-692
    static constexpr int QTD_EVENTOS = 10;   // event codes 0-9
    // despachar(): the frame type has no table, or the code is outside its table.
    static constexpr int DESPACHO_INVALIDO = -1000;

    comandos(QObject* parent, cliConf* conf);
    ~comandos() override;

    // Calls the entry of the reply ('A'), refusal ('N') or event ('E') table for the code.
    int despachar(char tipo, tcpClient* conexao, uint16_t codigo, uint16_t ticket);

    // Translated description of a code, "Resposta de comando não definida" when it has none.
    static QString descricaoComando(uint16_t codigo);

signals:
    void comandoAceito(uint16_t nrComando, uint16_t nrTicket);
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro);
    void loginRecusado(QString msg);
    void novoEvento(uint16_t nrComando, QVariantList lstDados);

private:
    Tratador m_tabelaAck[QTD_COMANDOS];
    Tratador m_tabelaNack[QTD_COMANDOS];
    Tratador m_tabelaEvento[QTD_EVENTOS];
    cliConf* m_conf;
};

#endif // COMANDOS_H
