/*
 * Builds a ZPT area either blank or from a full set of column values, stored as given.
 */
#include "dadosareazpt.h"

dadosAreaZpt::dadosAreaZpt()
    : m_classe(QStringLiteral("dadosAreaZpt")), m_id(0), m_latitude1(0), m_longitude1(0), m_latitude2(0),
      m_longitude2(0), m_regra(0)
{
}

// The corners are not sorted or range-checked, so corner 1 may lie north or south of corner 2.
// Swapped doubles would still compile.
dadosAreaZpt::dadosAreaZpt(quint32 id, const QString& nome, const QString& descricao, double latitude1,
                           double longitude1, double latitude2, double longitude2, const QString& login,
                           const QString& dtAlteracao, quint8 regra)
    : m_classe(QStringLiteral("dadosAreaZpt")), m_id(id), m_nome(nome), m_descricao(descricao), m_login(login),
      m_dtAlteracao(dtAlteracao), m_latitude1(latitude1), m_longitude1(longitude1), m_latitude2(latitude2),
      m_longitude2(longitude2), m_regra(regra)
{
}
