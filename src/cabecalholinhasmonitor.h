#ifndef CABECALHOLINHASMONITOR_H
#define CABECALHOLINHASMONITOR_H

#include <QHeaderView>
#include <QSize>

// The monitoring table's row header (the row numbers, 1 to N as shown). Its size hint is made
// from the sections' contents, which a re-sort leaves as they were: it is made again only when
// the number of rows or of hidden rows, the model's header data, the font or the style change,
// not at every re-sort of a live feed.
class cabecalhoLinhasMonitor : public QHeaderView
{
    Q_OBJECT

public:
    explicit cabecalhoLinhasMonitor(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    QSize sizeHint() const override;

protected:
    bool event(QEvent* evento) override;

private:
    void esquecer() { m_secoes = -1; }

    mutable QSize m_dica;
    mutable int m_secoes = -1; // -1: no hint kept
    mutable int m_ocultas = 0;
};

#endif // CABECALHOLINHASMONITOR_H
