#include "traducao.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

Traducao::Traducao() : m_aplicacao(nullptr)
{
}

Traducao::Traducao(const QString& pasta, const QString& base, QCoreApplication* aplicacao)
    : m_pasta(pasta), m_base(base), m_aplicacao(aplicacao)
{
}

// The translators stay installed as long as the application lives (they are its children):
// a later language step installs new ones on top of them, and those are searched first.
static bool instalarTraducao(QCoreApplication* aplicacao, const QString& arquivo, const QString& pasta)
{
    if (!aplicacao)
        return false;
    auto* tradutor = new QTranslator(aplicacao);
    if (!tradutor->load(arquivo, pasta)) {
        delete tradutor;
        return false;
    }
    aplicacao->installTranslator(tradutor);
    return true;
}

// Qt's own catalogue of the locale, or of its language where the locale has none of its own
// (es_AR and en_GB take qt_es and qt_en).
static bool instalarTraducaoQt(QCoreApplication* aplicacao, const QLocale& locale)
{
    if (!aplicacao)
        return false;
    auto* tradutor = new QTranslator(aplicacao);
    if (!tradutor->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
        delete tradutor;
        return false;
    }
    aplicacao->installTranslator(tradutor);
    return true;
}

bool Traducao::carregar(const QLocale& locale)
{
    QCoreApplication* aplicacao = m_aplicacao ? m_aplicacao : QCoreApplication::instance();
    const bool programa = instalarTraducao(aplicacao, m_base + QLatin1Char('_') + locale.name(), m_pasta);
    const bool qt = instalarTraducaoQt(aplicacao, locale);
    return programa && qt;
}

QLocale Traducao::localeSuportado(const QLocale& locale)
{
    const QString nome = locale.name();
    if (nome.startsWith(QLatin1String("en")))
        return QLocale(QStringLiteral("en_GB"));
    if (nome.startsWith(QLatin1String("es")))
        return QLocale(QStringLiteral("es_AR"));
    return QLocale(QStringLiteral("pt_BR"));
}
