#include "filteredtablewidget.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The header text of a column: a table widget's header item (none: no text), otherwise the
// model's header data.
QString tituloColuna(QTableView* tabela, int coluna)
{
    if (auto* widget = qobject_cast<QTableWidget*>(tabela)) {
        const QTableWidgetItem* item = widget->horizontalHeaderItem(coluna);
        return item ? item->text() : QString();
    }
    return tabela->model() ? tabela->model()->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString()
                           : QString();
}

} // namespace

FilteredTableWidget::FilteredTableWidget(QWidget* parent, QTableView* tabela, QWidget* linhaFiltro,
                                         QList<QLineEdit*>& filtros)
    : QWidget(parent), m_layoutAlinhado(new ColumnAlignedLayout()), m_linhaFiltro(linhaFiltro), m_tabela(tabela)
{
    m_layoutAlinhado->setContentsMargins(0, 0, 0, 0);

    QHeaderView* cabecalho = tabela->horizontalHeader();
    for (int i = 0; i < cabecalho->count(); ++i) {
        auto* edit = new QLineEdit(this);
        filtros.append(edit);
        m_filtros.append(edit);
        edit->setProperty("INDICE", i);
        connect(edit, &QLineEdit::editingFinished, this, &FilteredTableWidget::realizarPesquisa);
        connect(edit, &QLineEdit::textChanged, this, &FilteredTableWidget::limparCampo);
        m_layoutAlinhado->addWidget(edit);
    }

    nomearFiltros();
    // The placeholders follow the header's titles (a new language renames the columns).
    if (tabela->model())
        connect(tabela->model(), &QAbstractItemModel::headerDataChanged, this, &FilteredTableWidget::nomearFiltros);
    linhaFiltro->setLayout(m_layoutAlinhado);
    m_layoutAlinhado->setHeaderView(cabecalho);

    connect(cabecalho, &QHeaderView::sectionResized, this, &FilteredTableWidget::invalidateAlignedLayout);
    connect(cabecalho, &QHeaderView::sectionMoved, this, &FilteredTableWidget::invalidateAlignedLayout);
    connect(tabela->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &FilteredTableWidget::invalidateAlignedLayout);
    // The row header widens as the row numbers grow, which moves every column to the right;
    // the table has moved its header by the time this runs (it connected first).
    connect(tabela->verticalHeader(), &QHeaderView::geometriesChanged, this,
            &FilteredTableWidget::invalidateAlignedLayout);
    connect(cabecalho, &QHeaderView::geometriesChanged, this, &FilteredTableWidget::invalidateAlignedLayout);

    // The row of edits sits under the table, flush with it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tabela, 1);
    layout->addWidget(linhaFiltro, 0);
}

FilteredTableWidget::~FilteredTableWidget()
{
    // The edits, the header and the scroll bar die after this object's own part: an edit
    // that loses the focus then still finishes editing. Nothing may reach the slots by then.
    for (const QPointer<QLineEdit>& edit : qAsConst(m_filtros)) {
        if (edit)
            disconnect(edit, nullptr, this, nullptr);
    }
    if (m_layoutAlinhado && m_layoutAlinhado->headerView())
        disconnect(m_layoutAlinhado->headerView(), nullptr, this, nullptr);
    if (m_tabela) {
        disconnect(m_tabela->horizontalScrollBar(), nullptr, this, nullptr);
        disconnect(m_tabela->verticalHeader(), nullptr, this, nullptr);
    }
}

void FilteredTableWidget::nomearFiltros()
{
    if (!m_tabela)
        return;
    for (int i = 0; i < m_filtros.size(); ++i)
        if (QLineEdit* edit = m_filtros.at(i))
            edit->setPlaceholderText(QStringLiteral("(") + tr("Filtro") + QLatin1Char(' ') + tituloColuna(m_tabela, i)
                                     + QStringLiteral(")"));
}

void FilteredTableWidget::limparFiltros()
{
    for (const QPointer<QLineEdit>& edit : qAsConst(m_filtros)) {
        if (edit)
            edit->clear();
    }
}

void FilteredTableWidget::invalidateAlignedLayout()
{
    if (m_layoutAlinhado)
        m_layoutAlinhado->invalidate();
}

void FilteredTableWidget::realizarPesquisa()
{
    emit filtrarColunas();
}

void FilteredTableWidget::limparCampo(QString texto)
{
    Q_UNUSED(texto)
    emit filtrarColunas();
}

#include "moc_filteredtablewidget.cpp"
