/*
 * Keeps one shared language setting and resolves its automatic id 1 against the system locale at
 * each request, without storing the result.
 */
#include "regiaoidioma.h"

RegiaoIdioma* RegiaoIdioma::instancia()
{
    // Created on first use and never deleted.
    static RegiaoIdioma* unica = new RegiaoIdioma();
    return unica;
}

quint16 RegiaoIdioma::getIdiomaEfetivo() const
{
    if (m_idioma.getId() != 1)
        return m_idioma.getId();
    return idiomaEfetivo(m_idioma.getId(), QLocale::system().language());
}

quint16 RegiaoIdioma::idiomaEfetivo(quint16 id, QLocale::Language idiomaSistema)
{
    if (id != 1)
        return id;
    switch (idiomaSistema) {
    case QLocale::English:
        return 4;
    case QLocale::Spanish:
        return 3;
    default:
        return 2;
    }
}
