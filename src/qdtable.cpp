/*
 * Toggles select-all by its own flag, not by the actual selection.
 */
#include "qdtable.h"

QDTable::QDTable(QWidget* parent) : QTableWidget(parent) {}

void QDTable::selectAll()
{
    m_todos = !m_todos;
    if (m_todos)
        QTableWidget::selectAll();
    else
        clearSelection();
}
