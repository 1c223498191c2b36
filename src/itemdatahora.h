#ifndef ITEMDATAHORA_H
#define ITEMDATAHORA_H

#include <QTableWidgetItem>

// A table cell holding a change date: built from the text "yyyy-MM-dd HH:mm:ss", it shows the
// date in the short format of the locale in use (the system's unless the program chose one) and
// keeps the date-time itself in Qt::UserRole, so the column sorts chronologically whatever the
// shown format. A text of another form gives an empty cell (sorted first). No time-zone conversion.
class ItemDataHora : public QTableWidgetItem
{
public:
    explicit ItemDataHora(const QString& texto);

    bool operator<(const QTableWidgetItem& outro) const override;
};

#endif // ITEMDATAHORA_H
