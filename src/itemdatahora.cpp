#include "itemdatahora.h"

#include <QDateTime>
#include <QLocale>

ItemDataHora::ItemDataHora(const QString& texto) : QTableWidgetItem(0)
{
    const QDateTime quando = QDateTime::fromString(texto, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (quando.isValid()) {
        setText(QLocale().toString(quando, QLocale::ShortFormat));
        setData(Qt::UserRole, quando);
    }
}

bool ItemDataHora::operator<(const QTableWidgetItem& outro) const
{
    const QDateTime a = data(Qt::UserRole).toDateTime();
    const QDateTime b = outro.data(Qt::UserRole).toDateTime();
    if (!a.isValid() || !b.isValid())
        return !a.isValid() && b.isValid();
    return a < b;
}
