#ifndef FILTEREDTABLEWIDGET_H
#define FILTEREDTABLEWIDGET_H

#include "columnalignedlayout.h"

#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTableView>
#include <QWidget>

// A row of filter edits under a table, one edit per column, each kept in line with its column
// while the user resizes, moves, hides or scrolls the columns and while the row header widens. Each edit carries its column
// number (from 0) in its property "INDICE".
class FilteredTableWidget : public QWidget
{
    Q_OBJECT
public:
    // Appends one edit per column of the table to filtros (the edits are children of this
    // widget), puts them in linhaFiltro and lays out linhaFiltro under the table. Each edit's
    // placeholder names its column by the model's header text.
    FilteredTableWidget(QWidget* parent, QTableView* tabela, QWidget* linhaFiltro, QList<QLineEdit*>& filtros);
    ~FilteredTableWidget() override;

signals:
    // Emitted at every change of an edit's text and again when an edit finishes editing.
    void filtrarColunas();

public slots:
    void limparFiltros();

private slots:
    void nomearFiltros();
    void invalidateAlignedLayout();
    void realizarPesquisa();
    void limparCampo(QString texto);

private:
    QPointer<ColumnAlignedLayout> m_layoutAlinhado;
    QPointer<QWidget> m_linhaFiltro;
    QPointer<QTableView> m_tabela;
    // The edits this widget made: the caller's list may change or go away, these do not.
    QList<QPointer<QLineEdit>> m_filtros;
};

#endif // FILTEREDTABLEWIDGET_H
