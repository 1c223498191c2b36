/*
 * Builds an alert record, blank or complete. Condition and action rows are kept as unparsed text,
 * so their format is not checked here.
 */
#include "dadosevento.h"

dadosEvento::dadosEvento()
    : m_classe(QStringLiteral("dadosEvento")), m_eveoid(0), m_tpEquipamento(0)
{
}

dadosEvento::dadosEvento(quint32 eveoid, const QString& evento, const QString& acao, const QString& login,
                         quint8 tpEquipamento, const QString& timezone)
    : m_classe(QStringLiteral("dadosEvento")),
      m_eveoid(eveoid),
      m_evento(evento),
      m_acao(acao),
      m_login(login),
      m_tpEquipamento(tpEquipamento),
      m_timezone(timezone)
{
}
