// tabelaMonitor: columns, rows, the nearest-point texts and the flush of changes to the view.

#include "tabelamonitor.h"

#include "apoiojanelas.h"
#include "cabecalholinhasmonitor.h"
#include "cliconf.h"
#include "deslocamentofuso.h"
#include "filtromonitor.h"
#include "funcoes.h"
#include "modelomonitor.h"
#include "numerodecimal.h"
#include "sdebug.h"
#include "tocadorsom.h"

#include <QAccessible>
#include <QDateTime>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QStringBuilder>
#include <QTimeZone>

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

const QString kFormatoData = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString kTracos = QStringLiteral("- -");

// The 1 is widened to 64 bits before the shift because column numbers run up to 37; a shift by 32
// or more on a 32-bit value would be undefined.
uint64_t bit(int coluna)
{
    return uint64_t(1) << coluna;
}

const QTimeZone& fusoServidor()
{
    // Built at the first call and shared by later ones, so the zone is looked up once per run.
    static const QTimeZone fuso(QByteArrayLiteral("America/Sao_Paulo"));
    return fuso;
}

// The instant as a wall-clock text of the zone, "yyyy-MM-dd HH:mm:ss".
QString textoDataNoFuso(qint64 ms, deslocamentoFuso& fuso)
{
    // The offset object gets the first try. When it declines, the instant is moved by the zone's
    // offset and read as if it were UTC: instant 0 with an offset of -10800 seconds gives
    // 1969-12-31 21:00:00.
    QString texto;
    if (fuso.escreverData(ms, &texto))
        return texto;
    const QDateTime u = QDateTime::fromMSecsSinceEpoch(ms + qint64(fuso.em(ms)) * 1000, Qt::UTC);
    const QDate d = u.date();
    const QTime h = u.time();
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), h.hour(), h.minute(),
                             h.second());
}

// Codes of either sign map to one id, so -7 and 7 both give 7. Widening before taking the absolute
// value keeps the lowest 32-bit code in range; its result, 2147483648, still fits the unsigned
// type.
uint32_t idDoCodigo(int32_t codigo)
{
    return uint32_t(std::llabs(int64_t(codigo)));
}

} // namespace

// What every row fill shares: the fixed texts, translated once, and the offsets of the user's
// and the server's zones, remembered between transitions.
struct tabelaMonitor::textosPreenchimento
{
    explicit textosPreenchimento(const QTimeZone& fusoUsuario)
        : sim(tr("Sim")),
          nao(tr("Não")),
          simTextoLivre(tr("Sim - TEXTOLIVRE")),
          km(tr(" km")),
          fuso(fusoUsuario),
          usuario(fusoUsuario),
          servidor(fusoServidor())
    {
    }

    const QString sim, nao, simTextoLivre, km;
    // Kept so that textosAtuais can tell whether the user's zone has changed since these texts
    // were made.
    const QTimeZone fuso;
    deslocamentoFuso usuario, servidor;
    // The last position date's text: the rows of one instant share it.
    qint64 msUltimaData = 0;
    // Null until the first date is written, so an instant of 0 is not mistaken for a remembered
    // one.
    QString ultimaData;
};

// The deferred position texts of the rows, made as the fill made them before: with the fill's
// texts and zone (made again, by esquecerOrigemPosicoes, before either changes).
struct tabelaMonitor::fazedorTextos : fazedorTextosMonitor
{
    explicit fazedorTextos(tabelaMonitor* tabela) : t(tabela) {}

    QString texto(const posicaoMonitor& p, int coluna) override
    {
        // Existing texts are taken without comparing zones. When textosAtuais finds a new zone, it
        // has the pending texts made while the old object is still in place; asking textosAtuais
        // again from here would see the same difference and recurse.
        textosPreenchimento& passo = t->m_textos ? *t->m_textos : t->textosAtuais();
        switch (coluna) {
        case COL_DATA:
            if (passo.ultimaData.isNull() || passo.msUltimaData != p.ms) {
                passo.ultimaData = textoDataNoFuso(p.ms, passo.usuario);
                passo.msUltimaData = p.ms;
            }
            return passo.ultimaData;
        case 5:
            // The explicit QString gives both arms of the conditional one type and turns the
            // concatenation into a real string before its temporaries go away.
            return p.livre ? kTracos : QString(numeroDecimal(p.velocidade).texto() % QLatin1String(" km/h"));
        case 8:
            // The battery value arrives as text; "n/d" is shown as dashes instead of getting a
            // unit.
            return p.livre || p.bateria == QLatin1String("n/d") ? kTracos : QString(p.bateria % QLatin1String(" V"));
        case 9:
            return latitudeGMS(p.latitude);
        case 10:
            return longitudeGMS(p.longitude);
        case 16:
            return numeroDecimal(p.numero).texto().toString();
        case 25: {
            bool ok = false;
            const double km = p.hodometro.toDouble(&ok);
            // Text that is not a number, a non-finite value and anything that truncates to zero
            // count as no odometer: "0.9" gives dashes, while "12.34" gives 12.3 with the unit.
            const bool semOdometro = p.livre || !ok || !std::isfinite(km) || std::trunc(km) == 0;
            return semOdometro ? kTracos : QString(QString::number(km, 'f', 1) % passo.km);
        }
        case 26:
            // The value is split by 60, so 125 reads "2 h 5 m".
            return p.livre ? kTracos
                           : QString(numeroDecimal(p.horimetro / 60).texto() % QLatin1String(" h ")
                                     % numeroDecimal(p.horimetro % 60).texto() % QLatin1String(" m"));
        // Columns without a deferred text get a null string.
        default:
            return QString();
        }
    }

    tabelaMonitor* t;
};

tabelaMonitor::textosPreenchimento& tabelaMonitor::textosAtuais()
{
    // The zone is compared at each call, so a changed user setting takes effect at the next fill
    // without a notification. The reference returned dies when the texts are replaced, so it must
    // not be kept across anything that may run the event loop.
    const QTimeZone fuso = conf->getTimeZone();
    if (!m_textos || !(m_textos->fuso == fuso)) {
        // The dates of the rows were written for the other zone.
        if (m_textos)
            esquecerOrigemPosicoes();
        // Replaced after the pending texts have been made, because making them reads the old
        // object through m_textos.
        m_textos.reset(new textosPreenchimento(fuso));
    }
    return *m_textos;
}

void tabelaMonitor::esquecerOrigemPosicoes()
{
    // The texts still to make are made now, in the zone and language of their positions.
    m_modelo->fixarTextos();
    for (int i = 0; i < m_modelo->quantidade(); ++i)
        m_modelo->registroNaLinha(i).origem = registroMonitor::origemPosicao::DESCONHECIDA;
}

tabelaMonitor::tabelaMonitor(QWidget* parent, cliConf* conf_, QList<QLineEdit*>* filtros)
    : QTableView(parent),
      classe(QStringLiteral("tabelaMonitor")),
      conf(conf_),
      filtrosColunas(filtros),
      m_modelo(new modeloMonitor(this)),
      m_filtro(new filtroMonitor(m_modelo, this)),
      m_tocadorPadrao(new tocadorSom(this)),
      m_relogio(&msAtual),
      m_fazedor(new fazedorTextos(this))
{
    SLOG("tabelaMonitor::tabelaMonitor", 1, " %s\n", "> Criando objeto");
    m_tocar = [this](const QString& arquivo) { m_tocadorPadrao->tocar(arquivo); };
    // Single shot, because agendarDescarga works out a new delay for each flush.
    m_temporizadorDescarga.setSingleShot(true);
    connect(&m_temporizadorDescarga, &QTimer::timeout, this, &tabelaMonitor::descarregar);
    m_temporizadorParte.setSingleShot(true);
    // A zero interval fires at a later turn of the event loop, which lets other waiting events in
    // between two shares.
    m_temporizadorParte.setInterval(0);
    connect(&m_temporizadorParte, &QTimer::timeout, this, &tabelaMonitor::pintarProximaParte);
    setVerticalHeader(new cabecalhoLinhasMonitor(this));
    // The view is attached to the filter, not to the model, so its row numbers are sorted and
    // filtered ones. They must go through mapToSource before they can index a record.
    setModel(m_filtro);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Comes after setModel, since the header has no sections to title, size or sort until a model
    // is attached.
    criarColunas();
    menu = nullptr;
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &tabelaMonitor::horizontalHeader_sectionClicked);
    connect(this, &QAbstractItemView::doubleClicked, this, &tabelaMonitor::on_tbMonitor_itemDoubleClicked);
}

// Defined here because the unique_ptr members point to structs that are complete in this file but
// merely declared in the header.
tabelaMonitor::~tabelaMonitor() = default;

void tabelaMonitor::setTocador(std::function<void(const QString&)> tocar)
{
    m_tocar = std::move(tocar);
}

void tabelaMonitor::setRelogio(std::function<qint64()> relogio)
{
    m_relogio = std::move(relogio);
}

void tabelaMonitor::criarColunas()
{
    // Starts as the identity. The entries are logical indexes; where the user drags a column is
    // kept by the header, and getPosicaoColuna asks it there.
    for (int i = 0; i < NUM_COLUNAS; ++i)
        mapaColunas[i] = i;
    // Sorted, every title has room for the sort arrow beside it.
    horizontalHeader()->setSortIndicatorShown(true);
    titular();
    horizontalHeader()->setSectionsMovable(true);
    setSortingEnabled(true);
    sortByColumn(COL_PLACA, Qt::AscendingOrder);
}

void tabelaMonitor::titular()
{
    // The position in this array is the column number, so the order must match the Coluna values
    // and the numbers used by the row fill. QT_TR_NOOP merely marks the texts; tr translates them
    // below, at each call.
    static const char* const kTitulos[NUM_COLUNAS] = {
        QT_TR_NOOP("Cliente"), QT_TR_NOOP("Placa"), QT_TR_NOOP("Modelo"), QT_TR_NOOP("Cor"),
        QT_TR_NOOP("Data posição"), QT_TR_NOOP("Velocidade"), QT_TR_NOOP("Ignição"), QT_TR_NOOP("Bloqueio"),
        QT_TR_NOOP("Bateria"), QT_TR_NOOP("Latitude"), QT_TR_NOOP("Longitude"), QT_TR_NOOP("Pais"),
        QT_TR_NOOP("Estado"), QT_TR_NOOP("Município"), QT_TR_NOOP("Rua"), QT_TR_NOOP("Bairro"),
        QT_TR_NOOP("Número"), QT_TR_NOOP("Satélite"), QT_TR_NOOP("Memória"), QT_TR_NOOP("Operação"),
        QT_TR_NOOP("Rota"), QT_TR_NOOP("Nota1"), QT_TR_NOOP("Ponto de referência embarcado"), QT_TR_NOOP("GPS"),
        QT_TR_NOOP("Alertas"), QT_TR_NOOP("Odômetro"), QT_TR_NOOP("Horímetro"), QT_TR_NOOP("RPM"),
        QT_TR_NOOP("Temper. 1"), QT_TR_NOOP("Temper. 2"), QT_TR_NOOP("Temper. 3"),
        QT_TR_NOOP("Ponto de referência próximo"), QT_TR_NOOP("Nota2"), QT_TR_NOOP("Descrição1"),
        QT_TR_NOOP("Descrição2"), QT_TR_NOOP("Frota"), QT_TR_NOOP("Grupo"), QT_TR_NOOP("Macro")};
    // This runs again at each language change; without the clear, a second run would leave 76
    // titles instead of 38.
    titulosColunas.clear();
    for (int i = 0; i < NUM_COLUNAS; ++i)
        titulosColunas << tr(kTitulos[i]);
    m_modelo->setTitulos(titulosColunas);
    // Every column starts at least as wide as its title in the language in use.
    apoioJanelas::alargarAosTitulos(this);
}

void tabelaMonitor::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::LanguageChange) {
        titular();
        // The order matters: the pending texts are finished with the old translations first, then
        // the texts are dropped, and the next fill makes them in the new language.
        esquecerOrigemPosicoes();
        m_textos.reset();
    }
    QTableView::changeEvent(evento);
}

int tabelaMonitor::getPosicaoColuna(int coluna)
{
    // An unknown column gives -1, which is also what the header gives for a section it does not
    // have.
    if (coluna < 0 || coluna >= NUM_COLUNAS)
        return -1;
    return horizontalHeader()->visualIndex(mapaColunas[coluna]);
}

void tabelaMonitor::setPosicaoColuna(int coluna, int posicao)
{
    if (coluna < 0 || coluna >= NUM_COLUNAS || posicao < 0 || posicao >= NUM_COLUNAS)
        return;
    QHeaderView* cabecalho = horizontalHeader();
    const int atual = cabecalho->visualIndex(mapaColunas[coluna]);
    // The two columns trade places and the others stay where they are: with the order A B C,
    // asking for C at position 0 gives C B A.
    if (atual != posicao)
        cabecalho->swapSections(atual, posicao);
}

uint32_t tabelaMonitor::getVeioidSelecionado()
{
    const QModelIndex atual = currentIndex();
    if (!atual.isValid())
        return 0;
    // The current index belongs to the sorted and filtered view; the record is found by its row in
    // the source model. Without a usable row the result is 0, which stands for no vehicle.
    const QModelIndex origem = m_filtro->mapToSource(atual);
    if (!origem.isValid() || origem.row() >= m_modelo->rowCount())
        return 0;
    return m_modelo->registroNaLinha(origem.row()).veioid;
}

// ---------------------------------------------------------------------------
// Rows

void tabelaMonitor::insVeiculo(dadosVeiculo& vei)
{
    // For an administrator login the position, operation, alert and macro cells are left out, and
    // the position cache is not consulted.
    const bool configuracao = conf->getLoginAdministrador();
    const uint32_t id = vei.getVeioid();
    const QString cliente = conf->getNomeCliente(vei.getClioid());
    int linha = m_modelo->linhaDe(id);
    if (linha < 0) {
        // A bulk load announces its vehicles one after another: room for the rest at once.
        if (const int resto = conf->veiculosPorAnunciar())
            m_modelo->reservar(m_modelo->quantidade() + 1 + resto);
        linha = m_modelo->criar(id);
        if (m_filtro->temFiltroMapa())
            m_mapaPorAvisar.insert(id);
    }
    modeloMonitor& m = *m_modelo;
    registroMonitor& r = m.registroNaLinha(linha);
    m.escrever(r, 0, cliente);
    m.escrever(r, 1, vei.getPlaca());
    m.escrever(r, 2, vei.getModeloMarca());
    m.escrever(r, 3, vei.getCor());
    if (!configuracao) {
        // These cells have to exist before a position arrives. An update of a known vehicle leaves
        // their texts as they are.
        for (int c : {6, 7, 17, 18})
            m.garantir(r, c);
        m.escrever(r, 19, vei.getOperacao() != 0 ? tr("Sim") : tr("Não"));
        m.escrever(r, 20, vei.getRota());
    }
    m.escrever(r, 21, vei.getNota1());
    if (!configuracao) {
        m.garantir(r, 22);
        m.garantir(r, 23);
        // Written just for a row without the cell, so that updating a known vehicle does not reset
        // its alert count.
        if (!r.existe(COL_ALERTAS))
            m.escrever(r, COL_ALERTAS, QStringLiteral("0"));
        for (int c = 25; c <= COL_PONTO; ++c)
            m.garantir(r, c);
        // Takes the vehicle out of the point index as well, so a name that arrives later for the
        // old point is not written into this row. A cached position, filled in below, links it
        // again.
        indexarPonto(r, 0);
    }
    m.escrever(r, 32, vei.getNota2());
    m.escrever(r, 33, vei.getDescr1());
    m.escrever(r, 34, vei.getDescr2());
    m.escrever(r, 35, vei.getFrota());
    m.escrever(r, 36, vei.getGrupo());
    if (!configuracao)
        m.garantir(r, COL_MACRO);
    // Measured once in the next flush instead of once per vehicle, which matters during a bulk
    // load.
    m_redimensionarPendente = true;
    if (!configuracao) {
        // The point was just cleared: without a cached position the cells no longer show one.
        r.origem = registroMonitor::origemPosicao::DESCONHECIDA;
        preencherDoCache(id, true);
    }
    agendarDescarga();
}

bool tabelaMonitor::preencherDoCache(uint32_t veioid, bool repintar)
{
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(veioid);
    // A position with vehicle id 0 is the cache's way of saying it holds none. True therefore
    // means that a cached position was found, not that a row was written.
    if (posicao.getVeioid() == 0)
        return false;
    preencherLinha(posicao, m_modelo->linhaDe(veioid));
    if (repintar && atualizarGrade)
        m_repintarPendente = true;
    return true;
}

void tabelaMonitor::insVeiculo_posicao(dadosVeiculo_posicao& veip)
{
    const int linha = m_modelo->linhaDe(veip.getVeioid());
    // A position for a vehicle that has no row is dropped; it does not create one.
    if (linha < 0)
        return;
    preencherLinha(veip, linha, true);
    if (atualizarGrade)
        m_repintarPendente = true;
}

void tabelaMonitor::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& veipl)
{
    // A load announces what the cache held after each write, in order: a vehicle's last one is
    // the position the cache holds now.
    bool preencheu = false;
    for (dadosVeiculo_posicao& p : veipl) {
        // A vehicle may be in the list more than once. Its entries are written in order, so the
        // last one stays in the row.
        const uint32_t id = p.getVeioid();
        const int linha = m_modelo->linhaDe(id);
        if (linha < 0)
            continue;
        preencherLinha(p, linha, true);
        preencheu = true;
        // Looked up again by id because the fill may have run the event loop, after which the old
        // row number could belong to another vehicle. The live fill has just marked the origin
        // unknown; this replaces it, since the row now matches the cache.
        if (registroMonitor* r = m_modelo->registro(id))
            r->origem = registroMonitor::origemPosicao::CARGA;
    }
    if (preencheu && atualizarGrade)
        m_repintarPendente = true;
}

void tabelaMonitor::removerVeiculo(uint32_t veioid)
{
    registroMonitor* r = m_modelo->registro(veioid);
    if (!r)
        return;
    // The index entry has to go before the record does, because the record holds the code needed
    // to find it. A point left without vehicles is removed too.
    if (r->temPapelPonto && r->papelPonto != 0) {
        auto it = m_veiculosPorPonto.find(idDoCodigo(r->papelPonto));
        if (it != m_veiculosPorPonto.end()) {
            it->remove(veioid);
            if (it->isEmpty())
                m_veiculosPorPonto.erase(it);
        }
    }
    // The record pointer must not be used after this call.
    m_modelo->remover(veioid);
    m_redimensionarPendente = true;
    agendarDescarga();
}

void tabelaMonitor::limpar()
{
    fecharDialogoComando();
    SLOG("tabelaMonitor::limpar", 1, " %s\n", "limpar()");
    pontosReferencia.clear();
    // Cleared together with the list and the names, so that the next session reads the reference
    // points again.
    m_pontosLidos = false;
    m_iniciandoOperacao = false;
    m_veiculoOperacao = 0;
    m_gruposIds.clear();
    m_gruposNomes.clear();
    m_gruposAlvos.clear();
    m_mapaPorAvisar.clear();
    listaResumoEventos.clear();
    // The list filter has just been emptied, but the text filter is passed on unchanged and stays
    // active for the next login.
    m_filtro->setFiltros(textoFiltro, listaResumoEventos);
    conf->limparNomesPontosReferencia();
    m_modelo->limpar();
    m_veiculosPorPonto.clear();
    m_repintarPendente = false;
    m_redimensionarPendente = false;
    // Has to run before cargaFinalizada is cleared, because redimensionar does nothing without
    // that flag; this way the columns are fitted to the emptied table.
    redimensionar();
    cargaFinalizada = false;
    sortByColumn(COL_PLACA, Qt::AscendingOrder);
}

void tabelaMonitor::finalizarCarga(bool carregado)
{
    // Set before the resize, which returns at once while the load is not finished. The four
    // requests below go out whether or not the load succeeded.
    cargaFinalizada = carregado;
    if (carregado)
        redimensionar();
    emit getMensagemAudioZpt(this);
    emit getEventosEntidadeKRX600(this);
    emit getEventosEntidade(this);
    emit getEventosEntidadeYrq(this);
}

void tabelaMonitor::on_tbMonitor_itemDoubleClicked(const QModelIndex& item)
{
    Q_UNUSED(item)
    SLOG("tabelaMonitor::on_tbMonitor_itemDoubleClicked", 1, " %s\n", "on_tbMonitor_itemDoubleClicked()");
    // The vehicle comes from the current row, not from the index in the signal; without one the id
    // passed is 0.
    conf->pedirMostrarVeiculo(getVeioidSelecionado());
}

// ---------------------------------------------------------------------------
// Row filler

void tabelaMonitor::preencherLinha(const dadosVeiculo_posicao& p, int linha, bool aoVivo)
{
    if (p.getPontoReferenciaCod() != 0) {
        // Done before any reference to a record or to the shared texts is taken, because the rows
        // and the texts may be replaced while the points are read.
        carregarPontos();
        // A box shown by that cache read runs the event loop: the rows may have changed meanwhile.
        if (linha >= 0 && (linha >= m_modelo->quantidade() || m_modelo->registroNaLinha(linha).veioid != p.getVeioid()))
            linha = m_modelo->linhaDe(p.getVeioid());
    }
    if (linha >= 0 && linha < m_modelo->quantidade()) {
        modeloMonitor& m = *m_modelo;
        registroMonitor& r = m.registroNaLinha(linha);
        // After the cache read above, which may have run the event loop.
        textosPreenchimento* passo = &textosAtuais();
        // A satellite value of 2 marks a free-text position. Many of its readings are shown as
        // dashes, while the address cells are still written.
        const bool livre = p.getSatelite() == 2;
        const QString& sim = passo->sim;
        const QString& nao = passo->nao;
        auto simNao = [&](bool v) { return livre ? kTracos : (v ? sim : nao); };

        if (!r.existe(COL_DATA)) {
            r.temPapelData = true;
            r.papelData = p.getVeioid();
        }
        // The cell is marked on a real change of the icon, so that repeated positions of the same
        // kind do not cause extra painting.
        if (r.iconeTextoLivre != livre) {
            r.iconeTextoLivre = livre;
            m.marcar(r, bit(COL_DATA));
        }
        // The date in the user's zone; the instant is kept for the no-signal test. The cells
        // whose texts take work get the position's values; their texts are made when read.
        posicaoMonitor valores;
        // Starts with every column whose text can wait; a column written directly in this fill
        // must have its bit cleared before escreverPosicao.
        uint64_t adiadas = textosMonitor::kAdiaveis;
        qint64 ms = 0;
        if (!passo->servidor.lerData(p.getData(), &ms)) {
            m.escrever(r, COL_DATA, conf->horaServidorParaUsuario(p.getData(), kFormatoData));
            ms = dataHoraTextoParaMs(p.getData(), kFormatoData, fusoServidor());
            // The fast reader refused the date, so its text was written above by the slower
            // conversion. Without clearing the bit, the deferred text would take the place of that
            // one.
            adiadas &= ~bit(COL_DATA);
        }
        r.msPosicao = ms;
        valores.ms = ms;
        valores.livre = livre;
        valores.velocidade = p.getVelocidade();
        valores.bateria = p.getBateria2();
        valores.latitude = p.getLatitude();
        valores.longitude = p.getLongitude();
        valores.numero = p.getNumero();
        valores.hodometro = p.getHodometro();
        valores.horimetro = quint32(p.getHorimetro());
        m.escreverPosicao(r, valores, adiadas, m_fazedor.get());
        m.escrever(r, 6, simNao(p.getIgnicao() != 0));
        m.escrever(r, 7, simNao(p.getBloqueio() != 0));
        m.escrever(r, 11, p.getPais());
        m.escrever(r, 12, p.getEstado());
        m.escrever(r, 13, p.getMunicipio());
        m.escrever(r, 14, p.getRua());
        m.escrever(r, 15, p.getBairro());
        // Three outcomes: 0 is no, 2 is yes with the free-text mark, and any other value is a
        // plain yes.
        m.escrever(r, 17, p.getSatelite() == 0 ? nao : (livre ? passo->simTextoLivre : sim));
        m.escrever(r, 18, simNao(p.getMemoria() != 0));
        m.escrever(r, 22, p.getPorenome());
        const QString gps = p.getGps2();
        // "n/d" or a free-text position gives dashes, "0" gives no, and any other text gives yes.
        m.escrever(r, 23, livre || gps == QLatin1String("n/d") ? kTracos : (gps == QLatin1String("0") ? nao : sim));
        m.escrever(r, 27, livre ? kTracos : p.getRpm());
        // Temperatures turn into dashes for a live free-text position; a fill from the cache shows
        // the stored values even then.
        const bool semTemperatura = aoVivo && livre;
        m.escrever(r, 28, semTemperatura ? kTracos : p.getTemperatura1());
        m.escrever(r, 29, semTemperatura ? kTracos : p.getTemperatura2());
        m.escrever(r, 30, semTemperatura ? kTracos : p.getTemperatura3());
        preencherPontoProximo(r, p.getPontoReferenciaCod(), p.getPontoReferenciaDist(), p.getPontoReferenciaGraus(),
                              aoVivo);
        // Set last, once the cells are complete. A live position is not assumed to equal the
        // cached one; insVeiculo_posicao_carga_inicial corrects this for its own rows.
        r.origem = aoVivo ? registroMonitor::origemPosicao::DESCONHECIDA : registroMonitor::origemPosicao::CACHE;
    }
    // Reached even when no row was written, so an index below 0 still schedules a flush.
    m_redimensionarPendente = true;
    agendarDescarga();
}

void tabelaMonitor::carregarPontos()
{
    if (!pontosReferencia.isEmpty() || m_pontosLidos)
        return;
    // Set before the read, so that a nested call made while the read runs the event loop returns
    // at once. It also keeps an empty answer from being asked for again at each position.
    m_pontosLidos = true;
    pontosReferencia = conf->getPontosReferencia(false);
    for (const dadosPontoReferencia& p : qAsConst(pontosReferencia))
        conf->adicionarNomePontoReferencia(p.getPoreoid(), p.getNome());
}

void tabelaMonitor::indexarPonto(registroMonitor& r, int32_t codigo)
{
    // A row that has had no point yet counts as id 0, which is not kept in the index.
    const uint32_t antigo = r.temPapelPonto ? idDoCodigo(r.papelPonto) : 0;
    const uint32_t novo = idDoCodigo(codigo);
    if (antigo != novo) {
        if (antigo != 0) {
            auto it = m_veiculosPorPonto.find(antigo);
            if (it != m_veiculosPorPonto.end()) {
                it->remove(r.veioid);
                if (it->isEmpty())
                    m_veiculosPorPonto.erase(it);
            }
        }
        if (novo != 0)
            m_veiculosPorPonto[novo].insert(r.veioid, true);
    }
    // The signed code is compared here, not the id. Going from 7 to -7 leaves the index alone,
    // since both are id 7, but the stored code changes and the cell is marked.
    if (!r.temPapelPonto || r.papelPonto != codigo) {
        r.temPapelPonto = true;
        r.papelPonto = codigo;
        m_modelo->marcar(r, bit(COL_PONTO));
    }
}

QString tabelaMonitor::textoPontoProximo(uint32_t distancia, uint16_t graus, const QString& nome) const
{
    // A distance of 1234 reads "1.23 km ao ", followed by the compass point, " de " and the name.
    return QString::number(distancia / 1000.0, 'f', 2) + QStringLiteral(" km ao ") + pontoCardeal(graus) + tr(" de ")
           + nome;
}

void tabelaMonitor::preencherPontoProximo(registroMonitor& r, int32_t codigo, uint32_t distancia, uint16_t graus,
                                          bool aoVivo)
{
    indexarPonto(r, codigo);
    // Stored even while the name is unknown, because getPontoReferenciaOk builds the text from
    // them when the answer arrives.
    r.distanciaPonto = distancia;
    r.grausPonto = graus;
    if (codigo == 0) {
        // Code 0 means no point nearby: a live position empties the cell, a cached one shows
        // dashes.
        m_modelo->escrever(r, COL_PONTO, aoVivo ? QString() : kTracos);
        return;
    }
    const uint32_t id = idDoCodigo(codigo);
    const int i = conf->indiceNomePontoReferencia(id);
    if (i >= 0) {
        m_modelo->escrever(r, COL_PONTO, textoPontoProximo(r.distanciaPonto, r.grausPonto,
                                                           conf->pontosReferenciaNomes.value(i)));
        return;
    }
    // The cell keeps its text until the name arrives; each id is asked for once per login.
    m_modelo->garantir(r, COL_PONTO);
    if (conf->marcarPontoReferenciaPedido(id))
        emit getPontoReferencia(this, id);
}

void tabelaMonitor::getPontoReferenciaOk(uint16_t ticket, QString porenome)
{
    SLOG("tabelaMonitor::getPontoReferenciaOk", 1, " %s\n", "getPontoReferenciaOk()");
    const stComando pedido = conf->getComando(ticket);
    // If the requester has been deleted its pointer reads null, so such a reply is refused here as
    // well.
    if (pedido.solicitante != this) {
        SLOG("tabelaMonitor::getPontoReferenciaOk", 1, " %s%u\n", "ticket de outro solicitante: ", unsigned(ticket));
        return;
    }
    SLOG("tabelaMonitor::getPontoReferenciaOk", 1, " %s\n", "continuando");
    bool ok = false;
    // The parameter kept with the request is the point's id; the reply itself brings just the
    // name.
    const uint32_t id = pedido.parametros.toUInt(&ok);
    if (pedido.codigo != 112 || !ok || id == 0) {
        SLOG("tabelaMonitor::getPontoReferenciaOk", 2, " %s%u\n", "pedido sem ponto de referencia, codigo ",
             unsigned(pedido.codigo));
        return;
    }
    conf->insPontoReferencia(id, 0, porenome, QString(), 0.0, 0.0, 0.0, 0.0, QString(), 0, QString(), 0);
    // Adds the name if the previous call left none, so the list does not get a second entry for
    // one id.
    if (conf->indiceNomePontoReferencia(id) < 0)
        conf->adicionarNomePontoReferencia(id, porenome);
    // A copy of the keys, so the loop does not depend on the index staying unchanged. An id that
    // no vehicle holds gives an empty list.
    const QList<uint32_t> veiculos = m_veiculosPorPonto.value(id).keys();
    for (uint32_t veioid : veiculos) {
        registroMonitor* r = m_modelo->registro(veioid);
        // The row may have gone, or moved on to another point, since the request was made.
        if (r && r->existe(COL_PONTO) && r->temPapelPonto && idDoCodigo(r->papelPonto) == id)
            m_modelo->escrever(*r, COL_PONTO, textoPontoProximo(r->distanciaPonto, r->grausPonto, porenome));
    }
    agendarDescarga();
}

// ---------------------------------------------------------------------------
// Flush

void tabelaMonitor::agendarDescarga()
{
    // Changes that arrive before the flush share the one already scheduled.
    if (m_descargaAgendada)
        return;
    m_descargaAgendada = true;
    const qint64 passou = m_ultimaDescarga.isValid() ? m_ultimaDescarga.elapsed() : kIntervaloDescargaMs;
    // With an interval of 40, a flush 15 ms ago leaves 25 ms to wait; one 100 ms ago, or none so
    // far, gives 0, which still means a later turn of the loop and not this call.
    m_temporizadorDescarga.start(int(qBound<qint64>(0, kIntervaloDescargaMs - passou, kIntervaloDescargaMs)));
}

void tabelaMonitor::descarregar()
{
    // The slot can also be called directly while the timer is running; stopping it avoids a second
    // flush for the same changes.
    m_temporizadorDescarga.stop();
    m_descargaAgendada = false;
    // The scheduled mark is already clear at this point, so the release can schedule the flush
    // again. The timer is not restarted here, which would merely poll a held button.
    if (m_botoesPressionados != Qt::NoButton) {
        m_descargaAdiada = true;
        return;
    }
    m_descargaAdiada = false;
    m_ultimaDescarga.start();
    // While the grid switch is off, new rows are not announced and a pending repaint stays
    // pending, but the other changes still go out through the model's flush.
    if (atualizarGrade) {
        m_modelo->anunciarNovas();
        if (m_repintarPendente) {
            m_repintarPendente = false;
            pintar(false);
        }
    }
    // The model returns the vehicles it flushed, and the map is brought up to date for those
    // alone.
    reaplicarMapa(m_modelo->descarregar());
    // Comes last, so that the columns are measured with the contents just handed to the view. The
    // flag is cleared before the work, so a request made during it is kept for the next flush.
    if (m_redimensionarPendente) {
        m_redimensionarPendente = false;
        redimensionar();
    }
}

void tabelaMonitor::mousePressEvent(QMouseEvent* evento)
{
    // Only the left button selects and drags; a right press opens a menu, which takes the release.
    m_botoesPressionados = evento->buttons() & Qt::LeftButton;
    // The table may have been placed in another window since the last press. The filter moves with
    // it, so one window at a time is watched.
    if (m_botoesPressionados != Qt::NoButton && m_janelaVigiada != window()) {
        if (m_janelaVigiada)
            m_janelaVigiada->removeEventFilter(this);
        m_janelaVigiada = window();
        m_janelaVigiada->installEventFilter(this);
    }
    // Called after the button is recorded, so that a flush started by anything this press sets off
    // already sees it held.
    QTableView::mousePressEvent(evento);
}

bool tabelaMonitor::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_janelaVigiada && evento->type() == QEvent::WindowBlocked
        && m_botoesPressionados != Qt::NoButton) {
        m_botoesPressionados = Qt::NoButton;
        if (m_descargaAdiada)
            agendarDescarga();
    }
    // The event is observed and passed on, so the window still handles its own blocking.
    return QTableView::eventFilter(objeto, evento);
}

void tabelaMonitor::mouseReleaseEvent(QMouseEvent* evento)
{
    m_botoesPressionados = evento->buttons() & Qt::LeftButton;
    // The base class finishes the click or drag on the rows as they stand; the delayed flush,
    // which may re-sort them, is scheduled afterwards.
    QTableView::mouseReleaseEvent(evento);
    if (m_botoesPressionados == Qt::NoButton && m_descargaAdiada)
        agendarDescarga();
}

void tabelaMonitor::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    // An active accessibility client needs the notifications that Qt's own handler sends, so the
    // shortcut below is skipped for it, as it is for invalid or nested indexes.
    if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.parent().isValid() || QAccessible::isActive()) {
        QTableView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    if (!isVisible() || !updatesEnabled())
        return;
    const int altura = viewport()->height();
    const int primeiraVisivel = rowAt(0);
    if (primeiraVisivel < 0)
        return; // no row on screen
    int ultimaVisivel = rowAt(altura - 1);
    // No row at the bottom edge means that the rows end above it, so the last one is on screen.
    if (ultimaVisivel < 0)
        ultimaVisivel = model()->rowCount() - 1;
    const int de = qMax(topLeft.row(), primeiraVisivel);
    const int ate = qMin(bottomRight.row(), ultimaVisivel);
    if (de > ate)
        return;
    const QPair<int, int> colunas(topLeft.column(), bottomRight.column());
    // One visible row with nothing queued is painted directly. With a share of 1, two rows (a
    // difference of 1) already take the queue.
    if (m_linhasPorPintar.empty() && !m_parteEmPintura && ate - de < kLinhasPorPintura) {
        QRegion area;
        for (int i = de; i <= ate; ++i)
            area += retanguloMudado(i, colunas);
        viewport()->update(area);
        return;
    }
    for (int i = de; i <= ate; ++i) {
        // A row already waiting gets one range covering both changes: columns 3 to 5 and then 9
        // become 3 to 9.
        auto existente = m_linhasPorPintar.find(i);
        if (existente == m_linhasPorPintar.end())
            m_linhasPorPintar.emplace(i, colunas);
        else
            existente->second = qMakePair(qMin(existente->second.first, colunas.first),
                                          qMax(existente->second.second, colunas.second));
    }
    // If a share is being painted, viewportEvent starts the next one; starting it here too would
    // put two shares into one paint.
    if (!m_parteEmPintura)
        pintarProximaParte();
}

QRect tabelaMonitor::retanguloMudado(int linha, const QPair<int, int>& colunas) const
{
    // The changed columns where the header shows them now (moved, hidden or scrolled off).
    int esquerda = INT_MAX, direita = INT_MIN;
    // Neighbouring column numbers may be far apart on screen once moved, so the result spans from
    // the leftmost to the rightmost of them, including whatever lies between.
    for (int c = colunas.first; c <= colunas.second; ++c) {
        if (isColumnHidden(c))
            continue;
        const int x = columnViewportPosition(c);
        esquerda = qMin(esquerda, x);
        direita = qMax(direita, x + columnWidth(c));
    }
    const QRect faixa(0, rowViewportPosition(linha), viewport()->width(), rowHeight(linha));
    // With all the columns hidden, the starting limits are still crossed and the result is empty.
    if (esquerda >= direita)
        return QRect();
    // Cuts the span to the width of the viewport; columns scrolled off sideways leave nothing to
    // paint.
    return faixa.intersected(QRect(esquerda, faixa.top(), direita - esquerda, faixa.height()));
}

void tabelaMonitor::pintarProximaParte()
{
    // Cleared first, so that the early returns leave the next dataChanged free to start a share.
    m_parteEmPintura = false;
    if (!isVisible()) {
        m_linhasPorPintar.clear();
        return;
    }
    // The rows of the share where they are now: a scroll or a sort may have moved them.
    const int primeiraVisivel = rowAt(0);
    int ultimaVisivel = rowAt(viewport()->height() - 1);
    if (ultimaVisivel < 0)
        ultimaVisivel = model()->rowCount() - 1;
    QRegion area;
    int tomadas = 0;
    while (!m_linhasPorPintar.empty() && tomadas < kLinhasPorPintura) {
        const auto primeira = m_linhasPorPintar.begin();
        const int linha = primeira->first;
        const QPair<int, int> colunas = primeira->second;
        // Removed before the visibility checks, so a row that has scrolled off is dropped without
        // using up the share, and the loop moves on to the next one.
        m_linhasPorPintar.erase(primeira);
        if (primeiraVisivel < 0 || linha < primeiraVisivel || linha > ultimaVisivel)
            continue;
        const QRect r = retanguloMudado(linha, colunas);
        if (r.isEmpty())
            continue;
        area += r;
        ++tomadas;
    }
    if (area.isEmpty())
        return;
    // Stays set until the paint asked for below reaches viewportEvent; meanwhile dataChanged just
    // adds to the queue.
    m_parteEmPintura = true;
    viewport()->update(area);
}

bool tabelaMonitor::viewportEvent(QEvent* evento)
{
    // The base class paints first, and the queue is then compared with what that paint covered.
    const bool tratado = QTableView::viewportEvent(evento);
    if (evento->type() == QEvent::Paint && !m_linhasPorPintar.empty()) {
        // Rows this paint covered, for a share or any other reason, are done.
        const QRegion pintada = static_cast<QPaintEvent*>(evento)->region();
        for (auto i = m_linhasPorPintar.begin(); i != m_linhasPorPintar.end();) {
            const QRect mudado = retanguloMudado(i->first, i->second);
            // A row leaves the queue if no part of its changed cells lies outside the painted
            // region; a partly covered row stays. An empty rectangle counts as covered.
            i = QRegion(mudado).subtracted(pintada).isEmpty() ? m_linhasPorPintar.erase(i) : std::next(i);
        }
    }
    if (evento->type() == QEvent::Paint && m_parteEmPintura) {
        // The next share at a later turn of the loop, so that what waits meanwhile (a reader's next
        // frame, a timer) runs in between.
        m_parteEmPintura = false;
        if (!m_linhasPorPintar.empty()) {
            // Set again while the timer waits, so that changes arriving in between join the queue
            // instead of starting a share of their own.
            m_parteEmPintura = true;
            m_temporizadorParte.start();
        }
    }
    return tratado;
}

void tabelaMonitor::hideEvent(QHideEvent* evento)
{
    // Shown again, the whole view is painted.
    m_linhasPorPintar.clear();
    // A hidden view may not get the paint it was waiting for. Left set, the flag would make
    // dataChanged queue rows without starting to paint them.
    m_parteEmPintura = false;
    m_temporizadorParte.stop();
    QTableView::hideEvent(evento);
}

void tabelaMonitor::redimensionar()
{
    // While a load is running the contents keep changing, so nothing is measured; finalizarCarga
    // calls this once the load is done.
    if (!cargaFinalizada)
        return;
    // Columns and rows have separate switches, both off at the start, since measuring the contents
    // takes longer as the table grows.
    if (ajustarColunas)
        resizeColumnsToContents();
    if (ajustarLinhas)
        resizeRowsToContents();
}

#include "moc_tabelamonitor.cpp"
