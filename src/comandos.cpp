#include "comandos.h"

#include "cliconf.h"
#include "tcpclient.h"

comandos::comandos(QObject* parent, cliConf* conf) : QObject(parent), m_conf(conf)
{
    for (int i = 0; i < QTD_COMANDOS; ++i) {
        m_tabelaAck[i] = nullptr;
        m_tabelaNack[i] = nullptr;
    }
    for (int i = 0; i < QTD_EVENTOS; ++i)
        m_tabelaEvento[i] = nullptr;
}

comandos::~comandos() = default;

int comandos::despachar(char tipo, tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Tratador t = nullptr;
    if (tipo == 'A' && codigo < QTD_COMANDOS)
        t = m_tabelaAck[codigo];
    else if (tipo == 'N' && codigo < QTD_COMANDOS)
        t = m_tabelaNack[codigo];
    else if (tipo == 'E' && codigo < QTD_EVENTOS)
        t = m_tabelaEvento[codigo];
    if (!t)
        return DESPACHO_INVALIDO;
    return (this->*t)(conexao, codigo, ticket);
}

QString comandos::descricaoComando(uint16_t)
{
    return tr("Resposta de comando não definida");
}
