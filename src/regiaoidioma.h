#ifndef REGIAOIDIOMA_H
#define REGIAOIDIOMA_H

#include "stidioma.h"

#include <QLocale>
#include <QString>

// The one program-wide holder of the user's language and time-zone id.
class RegiaoIdioma
{
public:
    static RegiaoIdioma* instancia();

    void setIdioma(const stIdioma& idioma) { m_idioma = idioma; }
    stIdioma getIdioma() const { return m_idioma; }
    stIdioma& idioma() { return m_idioma; }
    // The language id with "automatic" (1) resolved from the system's locale.
    quint16 getIdiomaEfetivo() const;
    // The rule behind getIdiomaEfetivo, for a given system language: an id other than 1 is
    // kept; 1 gives 4 for English, 3 for Spanish and 2 for any other language.
    static quint16 idiomaEfetivo(quint16 id, QLocale::Language idiomaSistema);
    QString getFusoHorario() const { return m_fusoHorario; }
    void setFusoHorario(const QString& fuso) { m_fusoHorario = fuso; }

private:
    RegiaoIdioma() = default;
    stIdioma m_idioma;
    QString m_fusoHorario;
};

#endif // REGIAOIDIOMA_H
