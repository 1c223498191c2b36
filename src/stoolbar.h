#ifndef STOOLBAR_H
#define STOOLBAR_H

#include <QToolBar>

// A tool bar that announces every change of its visibility; a pinned one cannot be hidden.
class sToolBar : public QToolBar
{
    Q_OBJECT
public:
    sToolBar(const QString& titulo, QWidget* parent = nullptr, quint8 fixo = 0);

    quint8 fixo() const { return m_fixo; }

signals:
    void visible(bool visible);

public slots:
    // A pinned bar stays visible whatever is asked; the signal carries the value applied.
    void setVisible(bool visible) override;

private:
    const quint8 m_fixo;
};

#endif // STOOLBAR_H
