#ifndef COLUMNALIGNEDLAYOUT_H
#define COLUMNALIGNEDLAYOUT_H

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>

// A horizontal layout whose items sit exactly under the sections of a header view: item i
// takes the left edge and the width of section i, following resizing, moving, hiding and
// scrolling. An item whose section is hidden is hidden with it. The row asks for no width of its
// own: the header decides it.
class ColumnAlignedLayout : public QHBoxLayout
{
    Q_OBJECT
public:
    ColumnAlignedLayout();
    explicit ColumnAlignedLayout(QWidget* parent);

    void setHeaderView(QHeaderView* headerView) { m_headerView = headerView; }
    QHeaderView* headerView() const { return m_headerView; }

    void setGeometry(const QRect& r) override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;

private:
    QPointer<QHeaderView> m_headerView;
};

#endif // COLUMNALIGNEDLAYOUT_H
