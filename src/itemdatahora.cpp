/*
 * Parses a fixed-layout timestamp once, at construction, into the cell's shown text and a stored
 * date-time. Comparison reads just the stored value, so changing the text later leaves the sort
 * order as it was.
 */
#include "itemdatahora.h"

#include <QDateTime>
#include <QLocale>

namespace {

// "yyyy-MM-dd HH:mm:ss" read by position (a table of thousands of rows builds one per row).
QDateTime lerDataHora(const QString& t)
{
    // The length test comes first: it keeps every at() here and in numero within range.
    if (t.size() != 19 || t.at(4) != QLatin1Char('-') || t.at(7) != QLatin1Char('-') || t.at(10) != QLatin1Char(' ')
        || t.at(13) != QLatin1Char(':') || t.at(16) != QLatin1Char(':'))
        return QDateTime();
    auto numero = [&t](int inicio, int tamanho, bool* ok) {
        int n = 0;
        for (int i = inicio; i < inicio + tamanho; ++i) {
            const ushort c = t.at(i).unicode();
            if (c < '0' || c > '9') {
                *ok = false;
                return 0;
            }
            n = n * 10 + (c - '0');
        }
        return n;
    };
    // The three-part reads share this flag, which numero clears but never sets again, so one bad
    // digit rejects the whole text.
    bool ok = true;
    const QDate data(numero(0, 4, &ok), numero(5, 2, &ok), numero(8, 2, &ok));
    const QTime hora(numero(11, 2, &ok), numero(14, 2, &ok), numero(17, 2, &ok));
    if (!ok || !data.isValid() || !hora.isValid())
        return QDateTime();
    return QDateTime(data, hora);
}

// The short date-and-time format of the locale in use, looked up once per locale.
QString formatoCurto()
{
    static QString nome;
    static QString formato;
    const QLocale l;
    // The empty test forces the lookup on the first call.
    if (l.name() != nome || formato.isEmpty()) {
        nome = l.name();
        formato = l.dateTimeFormat(QLocale::ShortFormat);
    }
    return formato;
}

} // namespace

// The 0 is the item type, not a text.
ItemDataHora::ItemDataHora(const QString& texto) : QTableWidgetItem(0)
{
    const QDateTime quando = lerDataHora(texto);
    if (quando.isValid()) {
        setText(QLocale().toString(quando, formatoCurto()));
        setData(Qt::UserRole, quando);
    }
}

bool ItemDataHora::operator<(const QTableWidgetItem& outro) const
{
    const QDateTime a = data(Qt::UserRole).toDateTime();
    const QDateTime b = outro.data(Qt::UserRole).toDateTime();
    // Two cells without a date give false both ways, as a sort's strict ordering requires.
    if (!a.isValid() || !b.isValid())
        return !a.isValid() && b.isValid();
    return a < b;
}
