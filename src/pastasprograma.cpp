#include "pastasprograma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// The data folder relative to the folder the binary is installed in, and the name of the data
// folders of the desktop; the build gives both (CMakeLists.txt).
#ifndef ORVAN_DADOS_RELATIVOS
#define ORVAN_DADOS_RELATIVOS "../share/orvan"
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

QStringList pastasPrograma::buscaDados()
{
    QStringList pastas{programa(), dadosInstalados()};
    const QStringList desktop = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& p : desktop) {
        const QString pasta = QDir::cleanPath(p + QStringLiteral("/" ORVAN_NOME_DADOS));
        if (!pastas.contains(pasta))
            pastas << pasta;
    }
    return pastas;
}

QString pastasPrograma::localizar(const QString& nome)
{
    // A name that climbs out of the data folder is no data of the program.
    const QString limpo = QDir::cleanPath(nome);
    if (limpo.isEmpty() || QDir::isAbsolutePath(limpo) || limpo == QLatin1String("..") ||
        limpo.startsWith(QLatin1String("../")))
        return QString();
    for (const QString& pasta : buscaDados()) {
        const QString caminho = pasta + QLatin1Char('/') + limpo;
        if (QFileInfo::exists(caminho))
            return caminho;
    }
    return QString();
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
