#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QString>

// Small shared helpers of the tests.
namespace testsupport {
// A fresh temporary file path inside the test's own temporary folder.
QString caminhoTemporario(const QString& nome);
}

#endif
