// tabelaMonitor: column, text and event-summary filters, column hiding and the grid switch.

#include "tabelamonitor.h"

#include "filtromonitor.h"
#include "modelomonitor.h"
#include "sdebug.h"

#include <QHeaderView>

// Applies the column, text and event filters to the grid through m_filtro, and tells the map which
// vehicles to hide through setVeiculoHidden, with the last decision kept in each row's mapaOculto.
// The text and the event list exclude each other: filtrar empties the list and filtroResumoEventos
// empties the text. reaplicarMapa checks given vehicles against the same filter later on.
// disableUpdateGrid and enableUpdateGrid work as a pair around bulk changes.
void tabelaMonitor::filtrarColunas()
{
    QStringList textos;
    if (filtrosColunas) {
        for (QLineEdit* edit : qAsConst(*filtrosColunas))
            textos << (edit ? edit->text() : QString());
    }
    m_filtro->setTextosColunas(textos);
}

void tabelaMonitor::ocultarColuna(int column, bool ocultar)
{
    if (column < 0 || column >= NUM_COLUNAS)
        return;
    // The column number is a position in mapaColunas, while the view and filtrosColunas go by the
    // logical index found there. The column's text is cleared, or a hidden column would go on
    // filtering rows by something the user cannot see.
    const int logica = mapaColunas[column];
    setColumnHidden(logica, ocultar);
    if (filtrosColunas && logica < filtrosColunas->size() && filtrosColunas->at(logica))
        filtrosColunas->at(logica)->clear();
    filtrarColunas();
}

void tabelaMonitor::filtrar(QString texto)
{
    if (texto.isEmpty())
        return;
    textoFiltro = texto;
    listaResumoEventos.clear();
    m_filtro->setFiltros(textoFiltro, listaResumoEventos);
    if (m_modelo->quantidade() == 0)
        return;
    aplicarTextoFiltroNoMapa();
    filtrarColunas();
}

void tabelaMonitor::aplicarTextoFiltroNoMapa()
{
    m_mapaPorAvisar.clear();
    // Vehicle 0 stands for all of them: everything is hidden first, and the second loop shows the
    // matches again.
    emit setVeiculoHidden(0, true);
    for (int i = 0; i < m_modelo->quantidade(); ++i)
        m_modelo->registroNaLinha(i).mapaOculto = true;
    for (int i = 0; i < m_modelo->quantidade(); ++i) {
        registroMonitor& r = m_modelo->registroNaLinha(i);
        if (!filtroMonitor::contemTexto(r, textoFiltro))
            continue;
        r.mapaOculto = false;
        filtroTextoAtivo = true;
        emit setVeiculoHidden(r.veioid, false);
    }
}

void tabelaMonitor::removerFiltro()
{
    m_filtro->removerFiltros();
    m_mapaPorAvisar.clear();
    emit setVeiculoHidden(0, false);
    for (int i = 0; i < m_modelo->quantidade(); ++i)
        m_modelo->registroNaLinha(i).mapaOculto = false;
    textoFiltro.clear();
    listaResumoEventos.clear();
    filtroTextoAtivo = false;
}

void tabelaMonitor::filtroResumoEventos(QList<uint32_t> lstui)
{
    SLOG("tabelaMonitor::filtroResumoEventos", 1, " %s\n", "filtroResumoEventos()");
    if (lstui.isEmpty())
        return;
    listaResumoEventos = lstui;
    textoFiltro.clear();
    m_filtro->setFiltros(textoFiltro, listaResumoEventos);
    m_mapaPorAvisar.clear();
    for (int i = 0; i < m_modelo->quantidade(); ++i) {
        registroMonitor& r = m_modelo->registroNaLinha(i);
        r.mapaOculto = m_filtro->ocultoNoMapa(r);
        emit setVeiculoHidden(r.veioid, r.mapaOculto);
    }
}

void tabelaMonitor::reaplicarMapa(const QVector<uint32_t>& veiculos)
{
    if (!m_filtro->temFiltroMapa()) {
        m_mapaPorAvisar.clear();
        return;
    }
    for (uint32_t veioid : veiculos) {
        registroMonitor* r = m_modelo->registro(veioid);
        if (!r)
            continue;
        const bool oculto = m_filtro->ocultoNoMapa(*r);
        // A vehicle waiting in m_mapaPorAvisar is announced even if its state is the same; the
        // others only on a change. With oculto and mapaOculto both true, only a waiting vehicle
        // gets a signal.
        if (!m_mapaPorAvisar.remove(veioid) && oculto == r->mapaOculto)
            continue;
        r->mapaOculto = oculto;
        emit setVeiculoHidden(veioid, oculto);
    }
}

void tabelaMonitor::horizontalHeader_sectionClicked(int logicalIndex)
{
    Q_UNUSED(logicalIndex) // the view has sorted by it already
    if (!textoFiltro.isEmpty())
        filtrar(textoFiltro);
    if (!listaResumoEventos.isEmpty())
        filtroResumoEventos(listaResumoEventos);
}

void tabelaMonitor::disableUpdateGrid()
{
    // New rows wait outside the model until the switch is on again, and are sorted once then.
    setSortingEnabled(false);
    m_filtro->sort(-1);
    setUpdatesEnabled(false);
    atualizarGrade = false;
}

void tabelaMonitor::enableUpdateGrid()
{
    setUpdatesEnabled(true);
    // The new rows go in before sorting is switched on, because setSortingEnabled(true) sorts at
    // once and so covers them in the same pass.
    m_modelo->anunciarNovas();
    setSortingEnabled(true);
    atualizarGrade = true;
    repintarTabela();
}
