/*
 * Builds a keypad layout, which starts without entries and gains them one at a time through
 * insMenu.
 */
#include "dadoslayoutrb72.h"

#include <utility>

dadosLayoutRb72::dadosLayoutRb72() : m_classe(QStringLiteral("dadosLayoutRb72")), m_id(0) {}

dadosLayoutRb72::dadosLayoutRb72(quint32 id, const QString& nome)
    : m_classe(QStringLiteral("dadosLayoutRb72")), m_id(id), m_nome(nome)
{
}

void dadosLayoutRb72::insMenu(dadosLayoutRb72Menu menu)
{
    // The by-value parameter is already a private copy, so moving it avoids a second one.
    m_menus.append(std::move(menu));
}
