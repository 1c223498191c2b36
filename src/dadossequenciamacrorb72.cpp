/*
 * Pairs a sequence's id with its name; the default object has id 0 and no name.
 */
#include "dadossequenciamacrorb72.h"

dadosSequenciaMacroRb72::dadosSequenciaMacroRb72()
    : m_classe(QStringLiteral("dadosSequenciaMacroRb72")), m_id(0)
{
}

dadosSequenciaMacroRb72::dadosSequenciaMacroRb72(quint32 id, const QString& nome)
    : m_classe(QStringLiteral("dadosSequenciaMacroRb72")), m_id(id), m_nome(nome)
{
}
