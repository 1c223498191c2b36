#include "pastasprograma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// The data folder and the site's configuration folder relative to the folder the binary is
// installed in, the site's own data folder, and the name of the data folders of the desktop; the
// build gives them (CMakeLists.txt).
#ifndef ORVAN_DADOS_RELATIVOS
#define ORVAN_DADOS_RELATIVOS "../share/orvan"
#endif
#ifndef ORVAN_CONFIGURACAO_RELATIVA
#define ORVAN_CONFIGURACAO_RELATIVA "../../etc/orvan"
#endif
#ifndef ORVAN_DADOS_LOCAIS
#define ORVAN_DADOS_LOCAIS "/usr/local/share/orvan"
#endif
#ifndef ORVAN_NOME_DADOS
#define ORVAN_NOME_DADOS "orvan"
#endif

QString pastasPrograma::programa()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Before the application object (the informative options): the kernel's own link.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString pastasPrograma::dadosInstalados()
{
    return QDir::cleanPath(programa() + QLatin1Char('/') + QStringLiteral(ORVAN_DADOS_RELATIVOS));
}

QString pastasPrograma::configuracaoSistema()
{
    return QDir::cleanPath(programa() + QLatin1Char('/') + QStringLiteral(ORVAN_CONFIGURACAO_RELATIVA));
}

namespace {
// The desktop's folders of a kind, each with "orvan" appended: the first is the user's own
// (XDG_*_HOME), the others the site's (XDG_*_DIRS).
QStringList pastasDoDesktop(QStandardPaths::StandardLocation tipo)
{
    QStringList pastas;
    for (const QString& p : QStandardPaths::standardLocations(tipo))
        pastas << QDir::cleanPath(p + QStringLiteral("/" ORVAN_NOME_DADOS));
    return pastas;
}

// 'pastas' then 'pacote', each folder once: a desktop folder that is also the package's own
// (/usr/share/orvan is in XDG_DATA_DIRS) counts as the package's, last.
QStringList semRepetir(const QStringList& pastas, const QStringList& pacote)
{
    QStringList r;
    for (const QString& p : pastas)
        if (!pacote.contains(p) && !r.contains(p))
            r << p;
    for (const QString& p : pacote)
        if (!r.contains(p))
            r << p;
    return r;
}

QString localizarEm(const QStringList& pastas, const QString& nome)
{
    // A name that climbs out of the folder is no file of the program.
    const QString limpo = QDir::cleanPath(nome);
    if (limpo.isEmpty() || QDir::isAbsolutePath(limpo) || limpo == QLatin1String("..") ||
        limpo.startsWith(QLatin1String("../")))
        return QString();
    for (const QString& pasta : pastas) {
        const QString caminho = pasta + QLatin1Char('/') + limpo;
        if (QFileInfo::exists(caminho))
            return caminho;
    }
    return QString();
}
} // namespace

QStringList pastasPrograma::buscaDados()
{
    // The user's, then the site's (the local one first), then the package's.
    QStringList desktop = pastasDoDesktop(QStandardPaths::GenericDataLocation);
    desktop.insert(desktop.isEmpty() ? 0 : 1, QStringLiteral(ORVAN_DADOS_LOCAIS));
    return semRepetir(desktop, {programa(), dadosInstalados()});
}

QStringList pastasPrograma::buscaConfiguracao()
{
    // The user's and the desktop's, then the site's, then the package's.
    return semRepetir(pastasDoDesktop(QStandardPaths::GenericConfigLocation) << configuracaoSistema(),
                      {programa(), dadosInstalados()});
}

QString pastasPrograma::localizar(const QString& nome)
{
    return localizarEm(buscaDados(), nome);
}

QString pastasPrograma::localizarConfiguracao(const QString& nome)
{
    return localizarEm(buscaConfiguracao(), nome);
}

QString pastasPrograma::dadosUsuario()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return QString();
    const QString pasta = QDir::cleanPath(base + QStringLiteral("/" ORVAN_NOME_DADOS));
    // Private to its user: it holds the fleet's positions and the connection logs. A folder that
    // cannot be made is still named: the write into it fails and says where.
    if (!QFileInfo(pasta).isDir() && QDir().mkpath(pasta))
        QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return pasta;
}

QString pastasPrograma::documentos()
{
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!pasta.isEmpty() && QFileInfo(pasta).isDir())
        return pasta;
    return QDir::homePath();
}
