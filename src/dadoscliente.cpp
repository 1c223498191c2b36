/*
 * Builds a client record, blank or complete; the text fields are copied without trimming or
 * validation.
 */
#include "dadoscliente.h"

dadosCliente::dadosCliente() : m_classe(QStringLiteral("dadosCliente")), m_clioid(0)
{
}

dadosCliente::dadosCliente(quint32 clioid, const QString& nome, const QString& telefone, const QString& endereco)
    : m_classe(QStringLiteral("dadosCliente")), m_clioid(clioid), m_nome(nome), m_telefone(telefone),
      m_endereco(endereco)
{
}
