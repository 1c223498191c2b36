#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>

namespace testsupport {
QString caminhoTemporario(const QString& nome)
{
    static QTemporaryDir pasta;
    return QDir(pasta.path()).filePath(nome);
}
}
