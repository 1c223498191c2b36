/*
 * Builds an actuator record, either blank with zero codes and an empty description or from the
 * four given values.
 */
#include "dadosatuador.h"

dadosAtuador::dadosAtuador() : m_classe(QStringLiteral("dadosAtuador")), m_id(0), m_tipo(0), m_tpEquipamento(0)
{
}

dadosAtuador::dadosAtuador(quint16 id, const QString& descricao, quint8 tipo, quint8 tpEquipamento)
    : m_classe(QStringLiteral("dadosAtuador")), m_id(id), m_descricao(descricao), m_tipo(tipo),
      m_tpEquipamento(tpEquipamento)
{
}
