#ifndef SENTRADATERMINAL_H
#define SENTRADATERMINAL_H

#include <QTextEdit>

#include <functional>

// The entry box of a terminal screen text. A paste or a drop is not inserted as it comes: the
// box hands the whole text it would give (and the cursor after it) to 'aoColar', which filters,
// breaks and sets it once, so that a large paste of characters the terminal cannot show is never
// laid out. Without a receiver it behaves as a plain text box.
class sEntradaTerminal : public QTextEdit
{
    Q_OBJECT
public:
    explicit sEntradaTerminal(QWidget* parent = nullptr);

    std::function<void(const QString& texto, int cursor)> aoColar;

protected:
    void insertFromMimeData(const QMimeData* fonte) override;
};

#endif // SENTRADATERMINAL_H
