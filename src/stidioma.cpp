/*
 * Builds a language record, either empty with id 0 or filled.
 */
#include "stidioma.h"

stIdioma::stIdioma() : m_id(0) {}

stIdioma::stIdioma(quint16 id, const QString& locale, const QString& nome)
    : m_id(id), m_locale(locale), m_nome(nome)
{
}
