#include "columnalignedlayout.h"

#include <QHeaderView>
#include <QWidget>

ColumnAlignedLayout::ColumnAlignedLayout() : QHBoxLayout()
{
}

ColumnAlignedLayout::ColumnAlignedLayout(QWidget* parent) : QHBoxLayout(parent)
{
}

void ColumnAlignedLayout::setGeometry(const QRect& r)
{
    QHBoxLayout::setGeometry(r);

    // Until the header and the items match one to one, the plain box layout stands.
    if (!m_headerView || m_headerView->count() != count())
        return;
    QWidget* pai = parentWidget();
    if (!pai)
        return;

    const int deslocamento = m_headerView->mapToGlobal(QPoint(0, 0)).x() - pai->mapToGlobal(QPoint(0, 0)).x();
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        QRect geometria = item->geometry();
        geometria.moveLeft(m_headerView->sectionViewportPosition(i) + deslocamento);
        geometria.setWidth(m_headerView->sectionSize(i));
        // A widget is placed directly: the layout item would pull a column scrolled off to
        // the left back to x 0 and shrink it, so its edit would no longer sit under it.
        if (QWidget* widget = item->widget())
            widget->setGeometry(geometria);
        else
            item->setGeometry(geometria);
    }
}

#include "moc_columnalignedlayout.cpp"
