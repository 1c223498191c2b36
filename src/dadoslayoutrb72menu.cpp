/*
 * Builds keypad menu entries, blank or from given values, without checking position or kind.
 */
#include "dadoslayoutrb72menu.h"

// Kind starts at 2 while the other numbers start at 0, so a blank entry is neither a plain one
// (kind 0) nor a main menu one (position 255).
dadosLayoutRb72Menu::dadosLayoutRb72Menu()
    : m_classe(QStringLiteral("dadosLayoutRb72Menu")), m_layoutId(0), m_macroId(0), m_pos(0),
      m_lttmmtrboidprox(0), m_atalho(0), m_tipo(2), m_proxDefault(0), m_enviar(0)
{
}

dadosLayoutRb72Menu::dadosLayoutRb72Menu(quint32 layoutId, quint32 macroId, const QString& nome, quint8 pos,
                                         quint32 lttmmtrboidprox, quint16 atalho, quint8 tipo,
                                         quint32 proxDefault, quint8 enviar)
    : m_classe(QStringLiteral("dadosLayoutRb72Menu")), m_layoutId(layoutId), m_macroId(macroId), m_nome(nome),
      m_pos(pos), m_lttmmtrboidprox(lttmmtrboidprox), m_atalho(atalho), m_tipo(tipo),
      m_proxDefault(proxDefault), m_enviar(enviar)
{
}
