#ifndef STIDIOMA_H
#define STIDIOMA_H

#include <QString>

// One language: id (1 automatic, 2 Portuguese, 3 Spanish, 4 English), locale and display name.
class stIdioma
{
public:
    stIdioma();
    stIdioma(quint16 id, const QString& locale, const QString& nome);

    quint16 getId() const { return m_id; }
    QString getLocale() const { return m_locale; }
    QString getNome() const { return m_nome; }
    void setId(quint16 id) { m_id = id; }
    void setLocale(const QString& locale) { m_locale = locale; }
    void setNome(const QString& nome) { m_nome = nome; }

private:
    quint16 m_id;
    QString m_locale;
    QString m_nome;
};

#endif // STIDIOMA_H
