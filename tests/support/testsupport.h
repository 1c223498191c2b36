#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QSqlDatabase>
#include <QString>

#include <memory>

// Small shared helpers of the tests.
namespace testsupport {
// A fresh temporary file path inside the test's own temporary folder.
QString caminhoTemporario(const QString& nome);

// Deletes a test's cache and removes its database connection, as the client state does at logout,
// so the next test starts from an empty database.
template <typename Cache>
void fecharCache(std::unique_ptr<Cache>& cache)
{
    if (!cache)
        return;
    const QString nome = cache->nomeConexao();
    cache.reset();
    QSqlDatabase::removeDatabase(nome);
}
}

#endif
