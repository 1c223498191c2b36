#ifndef SDOCKWIDGET_H
#define SDOCKWIDGET_H

#include <QDockWidget>

// A dock of the main window that announces every change of its visibility.
class sDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit sDockWidget(const QString& titulo, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    void visible(bool visible);

public slots:
    void setVisible(bool visible) override;
};

#endif // SDOCKWIDGET_H
