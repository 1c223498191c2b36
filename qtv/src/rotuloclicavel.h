#ifndef ROTULOCLICAVEL_H
#define ROTULOCLICAVEL_H

#include <QLabel>

// A label that reports a left click.
class RotuloClicavel : public QLabel
{
    Q_OBJECT

public:
    explicit RotuloClicavel(QWidget* pai = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;
};

#endif
