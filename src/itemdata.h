#ifndef ITEMDATA_H
#define ITEMDATA_H

#include <QTableWidgetItem>

// A table cell holding a date typed or shown as "dd/MM/yyyy" (day and month of one or two
// digits read too): the column sorts by the date, not by its text, whatever the cell is edited
// to. A cell that holds no valid date sorts after every date; two such cells by their text.
class ItemData : public QTableWidgetItem
{
public:
    explicit ItemData(const QString& texto);

    bool operator<(const QTableWidgetItem& outro) const override;
};

#endif // ITEMDATA_H
