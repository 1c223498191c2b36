// tabelaMonitor: occurrences, row colours and alert sounds.

#include "tabelamonitor.h"

#include "cliconf.h"
#include "modelomonitor.h"
#include "sdebug.h"

#include <QHash>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A load's occurrences read the cache per vehicle when they touch fewer vehicles than this, or
// less than an eighth of the rows; otherwise each read covers the whole cache at once.
constexpr int kMinimoLeituraEmLote = 64;

} // namespace

void tabelaMonitor::insOcorrencia(dadosOcorrencia& oco)
{
    // The occurrences of a bulk load come again, together, to insOcorrencia_carga.
    if (conf->anunciandoCarga())
        return;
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

void tabelaMonitor::insOcorrencia_carga(QList<dadosOcorrencia>& ocorrencias)
{
    SLOG("tabelaMonitor::insOcorrencia_carga", 1, " %s%d\n", "insOcorrencia_carga() ", int(ocorrencias.size()));
    // The vehicles with a row, in the order of their first occurrence, and how many each got.
    QVector<uint32_t> veiculos;
    QHash<uint32_t, int> chegadas;
    for (const dadosOcorrencia& o : qAsConst(ocorrencias)) {
        tocarSomOcorrencia(int(o.getEveoid()));
        const uint32_t id = o.getVeioid();
        if (!m_modelo->registro(id))
            continue;
        if (chegadas[id]++ == 0)
            veiculos.append(id);
    }
    if (veiculos.isEmpty())
        return;

    // A row that shows the position the cache holds needs no reading of it: filled again from
    // it, only what the cache fill shows differently changes (see refazerComoCache). Free-text
    // rows filled by a load hide their temperatures, which the row does not keep: they read it.
    using origem = registroMonitor::origemPosicao;
    textosAtuais(); // a new zone since the rows were filled: none of them counts as the cache's
    auto mostraCache = [](const registroMonitor& r) {
        return r.origem == origem::CACHE || (r.origem == origem::CARGA && !r.iconeTextoLivre);
    };

    // Cache reads first: a box shown by one of them may run the event loop. A row without its
    // alert count takes the cache's count of the vehicle's occurrences.
    struct leitura
    {
        const dadosVeiculo_posicao* posicao = nullptr; // in 'posicoes'; none without a cached position
        bool mostraCache = false;                      // the row showed the cached position
        QString macro;
        bool semContagem = false;
        int noCache = 0;
    };
    QHash<uint32_t, leitura> lidos;
    lidos.reserve(veiculos.size());
    bool semContagem = false;
    int aLer = 0;
    for (uint32_t id : qAsConst(veiculos)) {
        leitura& l = lidos[id];
        const registroMonitor& r = *m_modelo->registro(id);
        l.semContagem = !r.existe(COL_ALERTAS);
        l.mostraCache = mostraCache(r);
        semContagem = semContagem || l.semContagem;
        aLer += l.mostraCache ? 0 : 1;
    }
    // The positions read, pointed at by the readings rather than copied (the list keeps each
    // record in place).
    QList<dadosVeiculo_posicao> posicoes;
    auto temPosicao = [](const leitura& l) {
        return l.mostraCache || (l.posicao && l.posicao->getVeioid() != 0);
    };
    auto emLote = [this](int n) { return n >= kMinimoLeituraEmLote && n * 8 >= m_modelo->quantidade(); };
    if (emLote(aLer)) {
        posicoes = conf->getVeiculos_posicao();
        for (const dadosVeiculo_posicao& p : qAsConst(posicoes)) {
            const auto it = lidos.find(p.getVeioid());
            if (it != lidos.end() && !it->mostraCache)
                it->posicao = &p;
        }
    } else if (aLer > 0) {
        for (auto it = lidos.begin(); it != lidos.end(); ++it) {
            if (it->mostraCache)
                continue;
            posicoes.append(conf->getVeiculo_posicao(it.key()));
            it->posicao = &posicoes.last();
        }
    }
    if (emLote(veiculos.size())) {
        const dados::TextoPorId macros = conf->getUltimasMacros();
        const dados::ContagemPorVeiculo contagens = semContagem ? conf->getContagemOcorrencias() : dados::ContagemPorVeiculo();
        for (auto it = lidos.begin(); it != lidos.end(); ++it) {
            if (temPosicao(*it))
                it->macro = conf->montarTextoAlerta(macros.value(it.key()), false, false);
            it->noCache = contagens.value(it.key());
        }
    } else {
        for (auto it = lidos.begin(); it != lidos.end(); ++it) {
            if (temPosicao(*it))
                it->macro = conf->montarTextoAlerta(conf->getUltimaMacro(it.key()).getEventoConf(), false, false);
            if (it->semContagem)
                it->noCache = conf->getOcorrencias(it.key()).size();
        }
    }

    // Each vehicle's k occurrences, one by one, would count from its current count (or the
    // cache's count less one) up by k; the one that brought the count to 1 or left it below
    // painted the row and filled it again from the cached position.
    QVector<uint32_t> refazer;
    // One brush for every row it paints.
    const QBrush corOcorrencia(QColor(QRgb(conf->getCorOcorrencia())));
    const QBrush transparente(Qt::transparent);
    for (uint32_t id : qAsConst(veiculos)) {
        registroMonitor* r = m_modelo->registro(id);
        if (!r)
            continue;
        const leitura& l = lidos[id];
        const int k = chegadas.value(id);
        m_modelo->escrever(*r, COL_MACRO, l.macro);
        const int antes = r->existe(COL_ALERTAS) ? r->textos[COL_ALERTAS].toInt() : l.noCache - 1;
        m_modelo->escrever(*r, COL_ALERTAS, QString::number(antes + k));
        if (antes > 0)
            continue;
        // As pintarPorContagem: the count the row reached at its painting is 1 or below.
        m_modelo->setPincel(*r, antes + std::min(k, 1 - antes) == 1 ? corOcorrencia : transparente);
        if (temPosicao(l))
            refazer.append(id);
    }
    if (!refazer.isEmpty())
        m_redimensionarPendente = true;
    for (uint32_t id : qAsConst(refazer)) {
        const leitura& l = lidos[id];
        if (!l.mostraCache) {
            preencherLinha(*l.posicao, m_modelo->linhaDe(id));
            continue;
        }
        registroMonitor* r = m_modelo->registro(id);
        if (!r)
            continue;
        if (mostraCache(*r)) {
            refazerComoCache(*r);
            continue;
        }
        // A live position came while a box ran the event loop: the cache holds it now.
        const dadosVeiculo_posicao p = conf->getVeiculo_posicao(id);
        if (p.getVeioid() != 0)
            preencherLinha(p, m_modelo->linhaDe(id));
    }
    agendarDescarga();
}

void tabelaMonitor::refazerComoCache(registroMonitor& r)
{
    // Filled from the cached position, a row shows what it shows now but for the cells that the
    // live fill of a load writes differently: the nearest point of code 0 ("- -", not empty).
    // The point's text is made again as well, for a name that came meanwhile.
    preencherPontoProximo(r, r.papelPonto, r.distanciaPonto, r.grausPonto, false);
    r.origem = registroMonitor::origemPosicao::CACHE;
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
    pintar(true);
    agendarDescarga();
}


void tabelaMonitor::pintar(bool completo)
{
    if (conf->getLoginAdministrador()) {
        repintarTabelaModoAdministrador();
        return;
    }
    const qint64 limite = m_relogio() - qint64(conf->getTempoAnaliseSemSinal()) * 60000;
    const QRgb corOcorrencia = QRgb(conf->getCorOcorrencia());
    const QRgb corSemSinal = QRgb(conf->getCorSemSinal());
    const bool mesmasCores = m_coresPintadas && corOcorrencia == m_corOcorrenciaPintada
                             && corSemSinal == m_corSemSinalPintada;
    m_coresPintadas = true;
    m_corOcorrenciaPintada = corOcorrencia;
    m_corSemSinalPintada = corSemSinal;
    // Every row follows the rule below. A row that nothing changed since the last pass keeps
    // its colour unless its position has grown too old since (the oldest transparent row tells
    // when), the limit went back, the colours changed, or a brush came from elsewhere: only
    // then does the pass run over every row.
    const bool avulso = m_modelo->tomarPincelAvulso();
    completo = completo || !mesmasCores || avulso || limite < m_limitePintado || limite > m_proximoEnvelhecimento;
    m_limitePintado = limite;
    enum : uint8_t { OCORRENCIA = 1, SEM_SINAL, TRANSPARENTE };
    const QBrush pinceis[] = {QBrush(), QBrush(QColor(corOcorrencia)), QBrush(QColor(corSemSinal)),
                              QBrush(Qt::transparent)};
    auto pintarLinha = [&](registroMonitor& r) {
        r.porPintar = false;
        if (!r.existe(COL_DATA))
            return;
        uint8_t pintura = TRANSPARENTE;
        if (r.existe(COL_ALERTAS) && r.alertasPositivas)
            pintura = OCORRENCIA;
        else if (r.msPosicao == 0 || r.msPosicao < limite)
            pintura = SEM_SINAL;
        else
            m_proximoEnvelhecimento = std::min(m_proximoEnvelhecimento, r.msPosicao);
        if (mesmasCores && r.pintura == pintura)
            return;
        m_modelo->setPincel(r, pinceis[pintura], pintura);
        r.porPintar = false;
    };
    const QVector<uint32_t> mudados = m_modelo->tomarPorPintar();
    if (completo) {
        m_proximoEnvelhecimento = std::numeric_limits<qint64>::max();
        for (int i = 0; i < m_modelo->quantidade(); ++i)
            pintarLinha(m_modelo->registroNaLinha(i));
    } else {
        for (uint32_t veioid : mudados) {
            registroMonitor* r = m_modelo->registro(veioid);
            if (r && r->porPintar)
                pintarLinha(*r);
        }
    }
    // Brushes set by this pass mark their rows again: nothing left to look at.
    m_modelo->tomarPorPintar();
}

void tabelaMonitor::repintarTabelaModoAdministrador()
{
    const QBrush vermelho(Qt::red);
    for (int i = 0; i < m_modelo->quantidade(); ++i)
        m_modelo->setPincel(m_modelo->registroNaLinha(i), vermelho);
    agendarDescarga();
}
