// tabelaMonitor: occurrences, row colours and alert sounds.

#include "tabelamonitor.h"

#include "cliconf.h"
#include "modelomonitor.h"
#include "sdebug.h"

#include <cmath>

void tabelaMonitor::insOcorrencia(dadosOcorrencia& oco)
{
    SLOG("tabelaMonitor::insOcorrencia", 1, " %s\n", "insOcorrencia()");
    tocarSomOcorrencia(int(oco.getEveoid()));
    const uint32_t id = oco.getVeioid();
    const registroMonitor* antes = m_modelo->registro(id);
    if (!antes)
        return;
    const bool temAlertas = antes->existe(COL_ALERTAS);
    // Cache reads first: a box shown by one of them may run the event loop.
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(id);
    const QString macro = posicao.getVeioid() != 0
                              ? conf->montarTextoAlerta(conf->getUltimaMacro(posicao.getVeioid()).getEventoConf(),
                                                        false, false)
                              : QString();
    const int noCache = temAlertas ? 0 : conf->getOcorrencias(id).size();

    registroMonitor* r = m_modelo->registro(id);
    if (!r)
        return;
    m_modelo->escrever(*r, COL_MACRO, macro);
    const int contagem = (temAlertas && r->existe(COL_ALERTAS) ? r->textos[COL_ALERTAS].toInt() : noCache - 1) + 1;
    m_modelo->escrever(*r, COL_ALERTAS, QString::number(contagem));
    agendarDescarga();
    if (!pintarPorContagem(*r, contagem))
        return;
    if (posicao.getVeioid() != 0)
        preencherLinha(posicao, m_modelo->linhaDe(id));
}

void tabelaMonitor::atualizarOcorrencia(dadosOcorrencia& oco)
{
    SLOG("tabelaMonitor::atualizarOcorrencia", 1, " %s\n", "atualizarOcorrencia()");
    const uint32_t id = oco.getVeioid();
    if (id == 0 || m_modelo->linhaDe(id) < 0)
        return;
    const int contagem = conf->getOcorrencias(id).size();
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(id);
    registroMonitor* r = m_modelo->registro(id);
    if (!r)
        return;
    m_modelo->escrever(*r, COL_ALERTAS, QString::number(contagem));
    agendarDescarga();
    if (!pintarPorContagem(*r, contagem))
        return;
    const double latitude = posicao.getLatitude();
    if (std::isfinite(latitude) && std::trunc(latitude) != 0)
        preencherLinha(posicao, m_modelo->linhaDe(id));
}

bool tabelaMonitor::pintarPorContagem(registroMonitor& r, int contagem)
{
    if (contagem > 1)
        return false;
    m_modelo->setPincel(r, contagem == 1 ? QBrush(QColor(QRgb(conf->getCorOcorrencia()))) : QBrush(Qt::transparent));
    return true;
}

void tabelaMonitor::tocarSomOcorrencia(int tipo)
{
    if (!conf->getCargaConcluida())
        return;
    QString arquivo;
    bool habilitado = false;
    switch (tipo) {
    case 0:
        arquivo = conf->getSomPanico();
        habilitado = conf->getSomPanicoHabilitado();
        break;
    case 1:
    case 3:
    case 5:
        arquivo = conf->getSomMacro();
        habilitado = conf->getSomMacroHabilitado();
        break;
    case 2:
        arquivo = conf->getSomTextoLivre();
        habilitado = conf->getSomTextoLivreHabilitado();
        break;
    default:
        arquivo = conf->getSomAlerta();
        habilitado = conf->getSomAlertaHabilitado();
        break;
    }
    if (!arquivo.isEmpty() && habilitado && m_tocar)
        m_tocar(arquivo);
}

void tabelaMonitor::repintarTabela()
{
    pintar();
    agendarDescarga();
}

void tabelaMonitor::pintar()
{
    if (conf->getLoginAdministrador()) {
        repintarTabelaModoAdministrador();
        return;
    }
    const qint64 limite = m_relogio() - qint64(conf->getTempoAnaliseSemSinal()) * 60000;
    const QBrush ocorrencia(QColor(QRgb(conf->getCorOcorrencia())));
    const QBrush semSinal(QColor(QRgb(conf->getCorSemSinal())));
    const QBrush transparente(Qt::transparent);
    for (int i = 0; i < m_modelo->quantidade(); ++i) {
        registroMonitor& r = m_modelo->registroNaLinha(i);
        if (!r.existe(COL_DATA))
            continue;
        bool ok = false;
        const uint alertas = r.existe(COL_ALERTAS) ? r.textos[COL_ALERTAS].toUInt(&ok) : 0;
        if (ok && alertas > 0)
            m_modelo->setPincel(r, ocorrencia);
        else if (r.msPosicao == 0 || r.msPosicao < limite)
            m_modelo->setPincel(r, semSinal);
        else
            m_modelo->setPincel(r, transparente);
    }
}

void tabelaMonitor::repintarTabelaModoAdministrador()
{
    const QBrush vermelho(Qt::red);
    for (int i = 0; i < m_modelo->quantidade(); ++i)
        m_modelo->setPincel(m_modelo->registroNaLinha(i), vermelho);
    agendarDescarga();
}
