#ifndef DADOSLAYOUTRB72_H
#define DADOSLAYOUTRB72_H

#include "dadoslayoutrb72menu.h"

#include <QList>
#include <QString>

// One RB72 keypad layout (table layout_teclado_rb72) with its menu entries, in the order appended.
class dadosLayoutRb72
{
public:
    dadosLayoutRb72();
    dadosLayoutRb72(quint32 id, const QString& nome);

    quint32 getId() const { return m_id; }
    QString getNome() const { return m_nome; }
    QList<dadosLayoutRb72Menu> getMenus() const { return m_menus; }

    // Appends one entry at the end of the list.
    void insMenu(dadosLayoutRb72Menu menu);

private:
    QString m_classe;
    quint32 m_id;
    QString m_nome;
    QList<dadosLayoutRb72Menu> m_menus;
};

#endif // DADOSLAYOUTRB72_H
