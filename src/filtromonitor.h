#ifndef FILTROMONITOR_H
#define FILTROMONITOR_H

#include <QHash>
#include <QList>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

#include <cstdint>

class modeloMonitor;
struct registroMonitor;
struct chaveOrdemMonitor;

// Order and visibility of the monitoring table's rows over modeloMonitor.
//
// Rows sort by their keys in the sorted column (modeloMonitor::chaveOrdem): numeric columns by
// value (equal values, and cells without a number, by text), the others by text compared
// case-sensitively; rows without that cell go last in either order, and so do numeric cells
// without a number. Row numbers count the shown rows. A row is visible when it passes every
// active filter at once: the text filter (the text occurs in one of its cells, hidden columns
// included, ignoring case), the event-summary list (its vehicle is in the list) and each
// non-empty column text (occurs in that column's cell, ignoring case).
class filtroMonitor : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit filtroMonitor(modeloMonitor* modelo, QObject* parent = nullptr);

    // Each setter re-applies the filters.
    void setTextoFiltro(const QString& texto);
    void setListaResumo(const QList<uint32_t>& lista);
    // Both at once (at most one of them is active).
    void setFiltros(const QString& texto, const QList<uint32_t>& lista);
    void setTextosColunas(const QStringList& textos);
    // Drops the text and list filters and forgets the column texts (until the next setter).
    void removerFiltros();

    QString textoFiltro() const { return m_texto; }
    bool temFiltroMapa() const { return !m_texto.isEmpty() || !m_lista.isEmpty(); }

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A new column or order: every row's key is taken from its cells as they are now, then all
    // are sorted. Between such sorts the rows compare by the keys the model's notices gave them.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    bool visivel(const registroMonitor& r) const;
    // What the map shows of a vehicle under the active text or list filter.
    bool ocultoNoMapa(const registroMonitor& r) const;
    static bool contemTexto(const registroMonitor& r, const QString& texto);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& esquerda, const QModelIndex& direita) const override;

private:
    bool menor(const chaveOrdemMonitor& a, const chaveOrdemMonitor& b, int coluna) const;

    modeloMonitor* m_modelo;
    QString m_texto;
    QList<uint32_t> m_lista;
    QHash<uint32_t, bool> m_naLista;
    QStringList m_colunas; // entry i: text of logical column i; empty: no filter
    bool m_temColunas = false;
};

#endif // FILTROMONITOR_H
