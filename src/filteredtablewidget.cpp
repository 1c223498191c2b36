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
        edit->setPlaceholderText(QStringLiteral("(") + tr("Filtro") + QLatin1Char(' ') + tituloColuna(tabela, i)
                                 + QStringLiteral(")"));
        edit->setProperty("INDICE", i);
        connect(edit, &QLineEdit::editingFinished, this, &FilteredTableWidget::realizarPesquisa);
        connect(edit, &QLineEdit::textChanged, this, &FilteredTableWidget::limparCampo);
        m_layoutAlinhado->addWidget(edit);
    }

    linhaFiltro->setLayout(m_layoutAlinhado);
    m_layoutAlinhado->setHeaderView(cabecalho);

    connect(cabecalho, &QHeaderView::sectionResized, this, &FilteredTableWidget::invalidateAlignedLayout);
    connect(cabecalho, &QHeaderView::sectionMoved, this, &FilteredTableWidget::invalidateAlignedLayout);
    connect(tabela->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &FilteredTableWidget::invalidateAlignedLayout);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(linhaFiltro);
    layout->addWidget(tabela);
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
    if (m_tabela)
        disconnect(m_tabela->horizontalScrollBar(), nullptr, this, nullptr);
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
