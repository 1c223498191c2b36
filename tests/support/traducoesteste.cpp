/*
 * Streams through a Qt .ts file, pairing each translation with the source read just before it; a
 * file that cannot be opened gives an empty set.
 */
#include "traducoesteste.h"

#include <QFile>
#include <QXmlStreamReader>

QSet<QString> traducoesTeste::fontesTraduzidas(const QString& locale)
{
    QFile f(QStringLiteral(ORVAN_DIR_TRADUCOES "/orvan_") + locale + QStringLiteral(".ts"));
    QSet<QString> fontes;
    if (!f.open(QIODevice::ReadOnly))
        return fontes;
    QXmlStreamReader x(&f);
    QString fonte;
    while (!x.atEnd()) {
        // False at a closing tag too, so the loop goes on to the next sibling.
        if (!x.readNextStartElement())
            continue;
        if (x.name() == QLatin1String("source")) {
            fonte = x.readElementText();
        } else if (x.name() == QLatin1String("translation")) {
            // Finished translations carry no type; unfinished or obsolete ones do.
            const bool valida = x.attributes().value(QLatin1String("type")).isEmpty();
            // A plural message holds its forms as child elements.
            const QString traducao = x.readElementText(QXmlStreamReader::IncludeChildElements);
            if (valida && !traducao.isEmpty() && traducao != fonte)
                fontes.insert(fonte);
        }
    }
    return fontes;
}
