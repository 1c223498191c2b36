#ifndef QDTABLE_H
#define QDTABLE_H

#include <QTableWidget>

// A table whose "select all" toggles: the first use selects every row, the next clears the
// selection.
class QDTable : public QTableWidget
{
    Q_OBJECT
public:
    explicit QDTable(QWidget* parent = nullptr);
    bool todosSelecionados() const { return m_todos; }

public slots:
    void selectAll() override;

private:
    bool m_todos = false;
};

#endif // QDTABLE_H
