/*
 * Builds a login record, blank or complete, keeping the password exactly as passed in.
 */
#include "dadoslogin.h"

// All three masks start at 0, so a blank login has no permission bit set in its 64-bit fields.
dadosLogin::dadosLogin()
    : m_classe(QStringLiteral("dadosLogin")), m_logoid(0), m_permVisualizacao(0), m_permComandos(0),
      m_permEspecial(0)
{
}

dadosLogin::dadosLogin(quint32 logoid, const QString& login, const QString& nome, const QString& email,
                       const QString& senha, quint64 permVisualizacao, quint64 permComandos,
                       quint64 permEspecial)
    : m_classe(QStringLiteral("dadosLogin")), m_logoid(logoid), m_login(login), m_nome(nome),
      m_email(email), m_senha(senha), m_permVisualizacao(permVisualizacao), m_permComandos(permComandos),
      m_permEspecial(permEspecial)
{
}
