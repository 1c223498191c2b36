/*
 * Keeps the row header's size hint between calls, so that sizeHint() measures the sections again
 * only after a change that can alter their width. setModel() ties the model's header and reset
 * signals to that memory, and event() drops it on font, style and language changes.
 */
#include "cabecalholinhasmonitor.h"

#include <QEvent>

cabecalhoLinhasMonitor::cabecalhoLinhasMonitor(QWidget* parent) : QHeaderView(Qt::Vertical, parent)
{
    // As the table view's own row header.
    setSectionsClickable(true);
    setHighlightSections(true);
}

void cabecalhoLinhasMonitor::setModel(QAbstractItemModel* model)
{
    if (QAbstractItemModel* antigo = this->model())
        disconnect(antigo, nullptr, this, nullptr);
    esquecer();
    QHeaderView::setModel(model);
    if (!model)
        return;
    connect(model, &QAbstractItemModel::headerDataChanged, this, &cabecalhoLinhasMonitor::esquecer);
    connect(model, &QAbstractItemModel::modelReset, this, &cabecalhoLinhasMonitor::esquecer);
}

QSize cabecalhoLinhasMonitor::sizeHint() const
{
    const int secoes = count(), ocultas = hiddenSectionCount();
    // count() is never negative, so the -1 left by esquecer() always fails this test and forces a
    // new measure.
    if (m_secoes != secoes || m_ocultas != ocultas) {
        m_dica = QHeaderView::sizeHint();
        m_secoes = secoes;
        m_ocultas = ocultas;
    }
    return m_dica;
}

bool cabecalhoLinhasMonitor::event(QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::LocaleChange:
    case QEvent::LanguageChange:
    case QEvent::Polish:
        esquecer();
        break;
    default:
        break;
    }
    return QHeaderView::event(evento);
}
