#include "columnalignedlayout.h"

#include <QHeaderView>
#include <QWidget>

ColumnAlignedLayout::ColumnAlignedLayout() : QHBoxLayout()
{
}

ColumnAlignedLayout::ColumnAlignedLayout(QWidget* parent) : QHBoxLayout(parent)
{
}

QSize ColumnAlignedLayout::minimumSize() const
{
    return QSize(0, QHBoxLayout::minimumSize().height());
}

QSize ColumnAlignedLayout::sizeHint() const
{
    return QSize(m_headerView ? m_headerView->length() : 0, QHBoxLayout::sizeHint().height());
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

    // The header starts after the row header (whose width grows with the row numbers) and the
    // table's frame: its left edge in the parent's coordinates.
    const int deslocamento = m_headerView->mapToGlobal(QPoint(0, 0)).x() - pai->mapToGlobal(QPoint(0, 0)).x();
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        QRect geometria = item->geometry();
        geometria.moveLeft(m_headerView->sectionViewportPosition(i) + deslocamento);
        geometria.setWidth(m_headerView->sectionSize(i));
        // A widget is placed directly: the layout item would pull a column scrolled off to
        // the left back to x 0 and shrink it, so its edit would no longer sit under it.
        if (QWidget* widget = item->widget()) {
            const bool oculta = m_headerView->isSectionHidden(i);
            if (widget->isHidden() != oculta)
                widget->setHidden(oculta);
            widget->setGeometry(geometria);
        } else {
            item->setGeometry(geometria);
        }
    }
}

#include "moc_columnalignedlayout.cpp"
