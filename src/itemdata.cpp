/*
 * Sorts table cells by parsing both texts again at each comparison, so no stored date can go stale
 * after an edit.
 */
#include "itemdata.h"

#include <QDate>

namespace {

QDate lerData(const QString& texto)
{
    return QDate::fromString(texto, QStringLiteral("d/M/yyyy"));
}

} // namespace

ItemData::ItemData(const QString& texto) : QTableWidgetItem(texto) {}

bool ItemData::operator<(const QTableWidgetItem& outro) const
{
    const QDate a = lerData(text());
    const QDate b = lerData(outro.text());
    if (a.isValid() && b.isValid())
        return a < b;
    // Exactly one valid date here means it goes first.
    if (a.isValid() != b.isValid())
        return a.isValid();
    return text() < outro.text();
}
