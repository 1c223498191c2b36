#include "filtromonitor.h"

#include "modelomonitor.h"

filtroMonitor::filtroMonitor(modeloMonitor* modelo, QObject* parent)
    : QSortFilterProxyModel(parent), m_modelo(modelo)
{
    setSourceModel(modelo);
    setSortRole(modeloMonitor::kPapelOrdem);
    setDynamicSortFilter(true);
}

QVariant filtroMonitor::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row numbers count the rows as shown, 1 to N, whatever the order and the filters.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

void filtroMonitor::setTextoFiltro(const QString& texto)
{
    setFiltros(texto, m_lista);
}

void filtroMonitor::setListaResumo(const QList<uint32_t>& lista)
{
    setFiltros(m_texto, lista);
}

void filtroMonitor::setFiltros(const QString& texto, const QList<uint32_t>& lista)
{
    m_texto = texto;
    m_lista = lista;
    m_naLista.clear();
    for (uint32_t v : lista)
        m_naLista.insert(v, true);
    invalidateFilter();
}

void filtroMonitor::setTextosColunas(const QStringList& textos)
{
    m_colunas = textos;
    m_temColunas = false;
    for (const QString& t : textos)
        m_temColunas = m_temColunas || !t.isEmpty();
    invalidateFilter();
}

void filtroMonitor::removerFiltros()
{
    m_texto.clear();
    m_lista.clear();
    m_naLista.clear();
    m_colunas.clear();
    m_temColunas = false;
    invalidateFilter();
}

bool filtroMonitor::contemTexto(const registroMonitor& r, const QString& texto)
{
    for (int c = 0; c < registroMonitor::kColunas; ++c) {
        if (r.existe(c) && r.textos[c].contains(texto, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool filtroMonitor::ocultoNoMapa(const registroMonitor& r) const
{
    if (!m_texto.isEmpty())
        return !contemTexto(r, m_texto);
    if (!m_lista.isEmpty())
        return !m_naLista.contains(r.veioid);
    return r.mapaOculto;
}

bool filtroMonitor::visivel(const registroMonitor& r) const
{
    if (!m_texto.isEmpty() && !contemTexto(r, m_texto))
        return false;
    if (!m_lista.isEmpty() && !m_naLista.contains(r.veioid))
        return false;
    if (m_temColunas) {
        const int n = qMin(m_colunas.size(), int(registroMonitor::kColunas));
        for (int c = 0; c < n; ++c) {
            const QString& t = m_colunas.at(c);
            if (!t.isEmpty() && !r.textos[c].contains(t, Qt::CaseInsensitive))
                return false;
        }
    }
    return true;
}

bool filtroMonitor::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sourceParent.isValid() || sourceRow < 0 || sourceRow >= m_modelo->rowCount())
        return false;
    const registroMonitor& r = m_modelo->registroNaLinha(sourceRow);
    if (m_modelo->emAvisoAmplo() && !r.noAviso)
        return mapFromSource(m_modelo->index(sourceRow, 0)).isValid();
    return visivel(r);
}

void filtroMonitor::sort(int column, Qt::SortOrder order)
{
    // Asked again for the same order, the proxy does not sort: the keys stay as they were.
    if (column != sortColumn() || order != sortOrder() || !dynamicSortFilter())
        m_modelo->setColunaOrdem(column);
    QSortFilterProxyModel::sort(column, order);
}

bool filtroMonitor::lessThan(const QModelIndex& esquerda, const QModelIndex& direita) const
{
    const int c = esquerda.column();
    // The keys of the sorted column as the notices gave them; any other column as it is now.
    if (c == m_modelo->colunaOrdem())
        return menor(m_modelo->chaveNaLinha(esquerda.row()), m_modelo->chaveNaLinha(direita.row()), c);
    return menor(modeloMonitor::chaveOrdem(m_modelo->registroNaLinha(esquerda.row()), c),
                 modeloMonitor::chaveOrdem(m_modelo->registroNaLinha(direita.row()), c), c);
}

bool filtroMonitor::menor(const chaveOrdemMonitor& a, const chaveOrdemMonitor& b, int c) const
{
    const bool temA = a.existe, temB = b.existe;
    // Rows without the cell stay below the others in both orders (a descending sort asks
    // lessThan with the two rows swapped).
    if (!temA || !temB) {
        if (temA == temB)
            return false;
        return temA == (sortOrder() == Qt::AscendingOrder);
    }
    if (sortRole() == modeloMonitor::kPapelOrdem && modeloMonitor::colunaNumerica(c)) {
        // Numbers by value; a cell without a number goes below the numbers in both orders.
        if (a.numero && b.numero && a.valor != b.valor)
            return a.valor < b.valor;
        if (a.numero != b.numero)
            return a.numero == (sortOrder() == Qt::AscendingOrder);
    }
    // One text shared by both (as the dates of one instant are) is equal to itself.
    if (a.texto.constData() == b.texto.constData())
        return false;
    return a.texto < b.texto;
}

#include "moc_filtromonitor.cpp"
