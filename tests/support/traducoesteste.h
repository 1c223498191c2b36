#ifndef TRADUCOESTESTE_H
#define TRADUCOESTESTE_H

#include <QSet>
#include <QString>

namespace traducoesTeste {
// The source texts that the language's translation file (resources/orvan_<locale>.ts) translates
// into something else: a window in that language that shows one of them shows it untranslated.
QSet<QString> fontesTraduzidas(const QString& locale);
} // namespace traducoesTeste

#endif // TRADUCOESTESTE_H
