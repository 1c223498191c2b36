#include "regiaoidioma.h"

#include <QLocale>

RegiaoIdioma* RegiaoIdioma::instancia()
{
    static RegiaoIdioma* unica = new RegiaoIdioma();
    return unica;
}

quint16 RegiaoIdioma::getIdiomaEfetivo() const
{
    if (m_idioma.getId() != 1)
        return m_idioma.getId();
    switch (QLocale::system().language()) {
    case QLocale::English:
        return 4;
    case QLocale::Spanish:
        return 3;
    default:
        return 2;
    }
}
