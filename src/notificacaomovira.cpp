/*
 * Fills a notification once, at construction: the class has no setters, and a default-built one
 * has id 0, type 0 and null texts.
 */
#include "notificacaomovira.h"

notificacaoMovira::notificacaoMovira() : m_id(0), m_tipo(0)
{
}

notificacaoMovira::notificacaoMovira(qint32 id, qint32 tipo, const QString& texto1, const QString& texto2,
                                     const QString& texto3, const QString& texto4, const QString& texto5,
                                     const QString& texto6)
    : m_id(id), m_tipo(tipo), m_texto1(texto1), m_texto2(texto2), m_texto3(texto3), m_texto4(texto4),
      m_texto5(texto5), m_texto6(texto6)
{
}
