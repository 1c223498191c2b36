#ifndef DADOSLAYOUTRB72MENU_H
#define DADOSLAYOUTRB72MENU_H

#include <QString>

// One menu entry of an RB72 keypad layout (table layout_macro_rb72).
// Position 255 is a macro's own entry in the layout's main menu, other positions are keys.
// Kind 0 is a plain entry, kind 2 a named function; an entry not read from the cache has kind 2.
class dadosLayoutRb72Menu
{
public:
    dadosLayoutRb72Menu();
    dadosLayoutRb72Menu(quint32 layoutId, quint32 macroId, const QString& nome, quint8 pos,
                        quint32 lttmmtrboidprox, quint16 atalho, quint8 tipo, quint32 proxDefault,
                        quint8 enviar);

    quint32 getLayoutId() const { return m_layoutId; }
    quint32 getMacroId() const { return m_macroId; }
    QString getNome() const { return m_nome; }
    quint8 getPos() const { return m_pos; }
    quint32 getLttmmtrboidprox() const { return m_lttmmtrboidprox; }
    quint16 getAtalho() const { return m_atalho; }
    quint8 getTipo() const { return m_tipo; }
    quint32 getProxDefault() const { return m_proxDefault; }
    quint8 getEnviar() const { return m_enviar; }

private:
    QString m_classe;
    quint32 m_layoutId;
    quint32 m_macroId;
    QString m_nome;
    quint8 m_pos;
    quint32 m_lttmmtrboidprox;
    quint16 m_atalho;
    quint8 m_tipo;
    quint32 m_proxDefault;
    quint8 m_enviar;
};

#endif // DADOSLAYOUTRB72MENU_H
