#ifndef TRADUCAO_H
#define TRADUCAO_H

#include <QLocale>
#include <QString>

class QCoreApplication;

// Loads the program's own translation and Qt's translation for a locale, and maps any
// locale to one of the three the program supports (pt_BR, es_AR, en_GB).
class Traducao
{
public:
    // Serves only for the locale mapping.
    Traducao();
    // The program's files are pasta + base + "_" + locale name (":/translations/", "orvan").
    // The translators go to the given application, or to the running one when none is given.
    Traducao(const QString& pasta, const QString& base, QCoreApplication* aplicacao = nullptr);

    // Loads and installs both translators; true only when both loaded. A translator that
    // did not load is not installed; installed ones are never removed.
    bool carregar(const QLocale& locale);

    // "en..." gives en_GB, "es..." gives es_AR, anything else pt_BR.
    static QLocale localeSuportado(const QLocale& locale);

private:
    QString m_pasta;
    QString m_base;
    QCoreApplication* m_aplicacao;
};

#endif // TRADUCAO_H
