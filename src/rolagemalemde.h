#ifndef ROLAGEMALEMDE_H
#define ROLAGEMALEMDE_H

#include <QObject>
#include <QSize>

class QScrollArea;

// Keeps a scroll area asking for the whole of its contents up to a bound, and scrolling beyond it:
// its window opens with the contents whole where they fit and still shrinks to a laptop's screen
// with every control in reach. The contents' minimum is taken again whenever it can change (the
// area shown, a style or font change, the contents' layout asking again), so that a style chosen
// after the window was built does not leave the contents wider than the room asked for them.
class rolagemAlemDe : public QObject
{
public:
    // Owned by the area.
    rolagemAlemDe(QScrollArea* area, const QSize& limite);

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ajustar();

    QScrollArea* m_area;
    QSize m_limite;
};

#endif // ROLAGEMALEMDE_H
