/*
 * Drives an alert register through three states: browsing, adding and editing. show() only sends
 * requests; the association reply rebuilds the alert list from conf and opens the window. Choosing
 * an alert fills the two vehicle lists, which can be rearranged and sent as a whole. Adding or
 * editing builds one row widget per condition and action, and saving turns those rows back into
 * two texts, emits them through the derived class and returns to browsing. entrarEm sets the
 * widgets for each state, and limpar must empty the editor before another edit starts, or its rows
 * would mix with the old ones.
 */
#include "frmcadeventobase.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sframeeventoitem.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimeZone>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The room an item's text keeps on each side of a list's row, in pixels (both sides).
constexpr int kFolgaItem = 8;

QFrame* linhaHorizontal(QWidget* pai)
{
    auto* f = new QFrame(pai);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

QPushButton* botao(QWidget* pai, const QString& texto, const char* icone)
{
    auto* b = new QPushButton(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(icone)), texto, pai);
    // A push button in a dialog is auto-default, so Enter in a field could press it; this turns
    // that off.
    b->setAutoDefault(false);
    return b;
}

// Rows of a cache list after its header row, when it has one.
int linhasDeDados(const QList<QStringList>& lista, const char* primeiraColuna)
{
    // A header row is known by its first column: a header plus two rows gives 2, a header alone or
    // an empty list gives 0.
    const bool cabecalho = !lista.isEmpty() && lista.first().value(0) == QLatin1String(primeiraColuna);
    return lista.size() - (cabecalho ? 1 : 0);
}

} // namespace

frmCadEventoBase::frmCadEventoBase(QWidget* parent, cliConf* conf, const linhaCadEvento& linha)
    : QDialog(parent), m_conf(conf), m_linha(linha)
{
    registrar(linha.classe, linha.classe);
    registrar(linha.classe, "> Criando objeto");
    setWindowTitle(tr(linha.titulo));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_evento.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    m_btnFechar = botao(this, tr("&Fechar"), "fechar.png");
    m_btnSalvar = botao(this, tr("&Salvar"), "salvar.png");
    m_btnAdicionar = botao(this, tr("&Adicionar"), "adicionar.png");
    m_btnEditar = botao(this, tr("&Editar"), "editar.png");
    m_btnExcluir = botao(this, tr("E&xcluir"), "excluir.png");
    m_lstEventos = new QListWidget(this);

    m_associacao = new QFrame(this);
    m_lstFora = new QListWidget(m_associacao);
    m_lstDentro = new QListWidget(m_associacao);
    for (QListWidget* l : {m_lstFora, m_lstDentro})
        l->setSelectionMode(QAbstractItemView::MultiSelection);
    m_lblFora = new QLabel(tr("Veí­culos sem o alerta:"), m_associacao);
    m_lblDentro = new QLabel(linha.rotuloComHifen ? tr("Veí­culos com o alerta:") : tr("Veículos com o alerta:"),
                             m_associacao);
    m_btnFora2Dentro = new QPushButton(tr("&>>"), m_associacao);
    m_btnDentro2Fora = new QPushButton(tr("&<<"), m_associacao);
    m_btnAtualizar = new QPushButton(tr("A&tualizar"), m_associacao);

    auto area = [this](QScrollArea*& a, QFrame*& f, QVBoxLayout*& v) {
        a = new QScrollArea(this);
        a->setWidgetResizable(true);
        f = new QFrame(a);
        v = new QVBoxLayout(f);
        v->setAlignment(Qt::AlignTop);
        a->setWidget(f);
    };
    area(m_areaEventos, m_frmEventos, m_vbloEventos);
    area(m_areaAcoes, m_frmAcoes, m_vbloAcoes);
    m_lblEventos = new QLabel(tr("Alertas:"), this);
    m_lblAcoes = new QLabel(tr("Ações:"), this);

    auto* topo = new QHBoxLayout;
    auto* lista = new QVBoxLayout;
    lista->addWidget(new QLabel(tr("Lista de alertas:"), this));
    lista->addWidget(m_lstEventos);
    topo->addLayout(lista, 1);
    auto* botoes = new QVBoxLayout;
    for (QPushButton* b : {m_btnAdicionar, m_btnEditar, m_btnExcluir, m_btnSalvar, m_btnFechar})
        botoes->addWidget(b);
    botoes->addStretch();
    topo->addLayout(botoes);

    auto* assoc = new QHBoxLayout(m_associacao);
    assoc->setContentsMargins(0, 0, 0, 0);
    auto* fora = new QVBoxLayout;
    fora->addWidget(m_lblFora);
    fora->addWidget(m_lstFora);
    auto* meio = new QVBoxLayout;
    meio->addStretch();
    for (QPushButton* b : {m_btnFora2Dentro, m_btnDentro2Fora, m_btnAtualizar})
        meio->addWidget(b);
    meio->addStretch();
    auto* dentro = new QVBoxLayout;
    dentro->addWidget(m_lblDentro);
    dentro->addWidget(m_lstDentro);
    assoc->addLayout(fora, 1);
    assoc->addLayout(meio);
    assoc->addLayout(dentro, 1);

    auto* v = new QVBoxLayout(this);
    v->addLayout(topo, 1);
    v->addWidget(linhaHorizontal(this));
    v->addWidget(m_associacao, 1);
    v->addWidget(linhaHorizontal(this));
    v->addWidget(m_lblEventos);
    v->addWidget(m_areaEventos, 1);
    v->addWidget(m_lblAcoes);
    v->addWidget(m_areaAcoes, 1);

    // The button, Esc and the window's close box all end in rejected, so each of them empties the
    // editor through fechar.
    connect(this, &QDialog::rejected, this, &frmCadEventoBase::fechar);
    connect(m_btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btnAdicionar, &QPushButton::clicked, this, &frmCadEventoBase::adicionar);
    connect(m_btnEditar, &QPushButton::clicked, this, &frmCadEventoBase::editar);
    connect(m_btnSalvar, &QPushButton::clicked, this, &frmCadEventoBase::salvar);
    connect(m_btnExcluir, &QPushButton::clicked, this, &frmCadEventoBase::excluir);
    connect(m_btnFora2Dentro, &QPushButton::clicked, this, &frmCadEventoBase::veiFora2dentro);
    connect(m_btnDentro2Fora, &QPushButton::clicked, this, &frmCadEventoBase::veiDentro2fora);
    connect(m_btnAtualizar, &QPushButton::clicked, this, &frmCadEventoBase::associarEvento_veiculos);
    connect(m_conf, &cliConf::carregaEventos, this, &frmCadEventoBase::carregaEventos);
    connect(m_lstEventos, &QListWidget::currentItemChanged, this, &frmCadEventoBase::eventoSelecionado);
    if (!linha.codigosEspera.isEmpty())
        m_aguarde = std::make_unique<EmbarqueAguarde>(nullptr);
    entrarEm(estado::navegando);
}

frmCadEventoBase::~frmCadEventoBase() = default;

void frmCadEventoBase::registrar(const char* funcao, const char* texto) const
{
    SDebug& d = SDebug::instancia();
    // Skips building the strings when logging is off. The text goes in as an argument of "%s", so
    // a percent sign in it is not read as a format.
    if (d.ativo())
        d.escreverLinha(QLatin1String(m_linha.fonte),
                        QLatin1String(m_linha.classe) + QStringLiteral("::") + QLatin1String(funcao), __LINE__, 1,
                        "%s", texto);
}

// ---------------------------------------------------------------------------
// Opening and lists

void frmCadEventoBase::show()
{
    registrar("show", m_linha.logShow);
    // Without the right nothing is requested, so the window does not open: it is
    // associacaoRecebida that shows it.
    if (!apoioJanelas::exigirDireito(m_conf, 2, tr("Restrição")))
        return;
    // The widgets are hidden one by one, not through their frame, because entrarEm shows the frame
    // again on each return to browsing.
    const bool associacao = m_linha.ignoraModoConfiguracao || !m_conf->getLoginAdministrador();
    for (QWidget* w : {static_cast<QWidget*>(m_btnFora2Dentro), static_cast<QWidget*>(m_btnDentro2Fora),
                       static_cast<QWidget*>(m_btnAtualizar), static_cast<QWidget*>(m_lstFora),
                       static_cast<QWidget*>(m_lstDentro), static_cast<QWidget*>(m_lblFora),
                       static_cast<QWidget*>(m_lblDentro)})
        w->setVisible(associacao);
    // Forgets tickets of an earlier opening, so a late reply to them is handled as a fresh list
    // and not as one that keeps the selection.
    m_listasMantendo.clear();
    pedirAoAbrir();
}

void frmCadEventoBase::pedirMantendoSelecao(const std::function<void()>& pedir)
{
    // Remembers the ticket of this request so that associacaoRecebida keeps the chosen alert when
    // its reply comes. A negative result stands for no ticket and is not stored: cast to quint16,
    // -1 would become 65535 and could match another reply.
    const int ticket = apoioJanelas::ticketDoEnvio(m_conf, this, m_linha.codigoListaAssociacao, pedir);
    if (ticket >= 0)
        m_listasMantendo.insert(quint16(ticket));
}

bool frmCadEventoBase::associacaoRecebida(quint16 ticket, const char* funcao)
{
    registrar(funcao, qPrintable(QLatin1String(funcao) + QStringLiteral("( )")));
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, m_linha.codigoListaAssociacao)) {
        registrar(funcao, "resposta de outro pedido: ignorada");
        return false;
    }
    // remove() comes first so the ticket is used up whatever the state. The selection is kept only
    // for a browsing register with a saved alert chosen, since "*novo" and no selection both give
    // id 0.
    const bool manter = m_listasMantendo.remove(ticket) && m_estado == estado::navegando && eventoAtual() != 0;
    recarregarEventos(manter);
    // An alert being added or edited stays in the editor: only a browsing register starts over.
    if (m_estado == estado::navegando && !manter) {
        m_lstFora->clear();
        m_lstDentro->clear();
        // The alert just saved is preferred; otherwise the first row is chosen. Either choice
        // makes eventoSelecionado run, which fills the vehicle lists emptied above.
        if (!escolherSalvo() && m_lstEventos->count() > 0)
            m_lstEventos->setCurrentRow(0);
        limpar();
    }
    // Named in full because this class's own show() would send the requests again.
    QDialog::show();
    m_esperaPendente = false;
    fecharEspera();
    return true;
}

void frmCadEventoBase::abrirEspera()
{
    // If fecharEspera has already run, the flag is down and the wait window must not open after
    // the reply.
    if (!m_aguarde || !m_esperaPendente)
        return;
    m_aguarde->abrir();
}

void frmCadEventoBase::fecharEspera()
{
    m_esperaPendente = false;
    if (m_aguarde && m_aguarde->aberta())
        m_aguarde->fechar();
}

void frmCadEventoBase::comandoRecusado(uint16_t, uint16_t nrTicket, QString)
{
    if (m_linha.codigosEspera.isEmpty())
        return;
    // The ticket leads back to the command, so a refusal closes the wait only when this dialog
    // sent it and its code is one waited for.
    const stComando c = m_conf->getComando(nrTicket);
    if (c.solicitante == this && m_linha.codigosEspera.contains(quint16(c.codigo)))
        fecharEspera();
}

void frmCadEventoBase::comandoNaoEnviado(QObject* solicitante, uint16_t, QString)
{
    if (!m_linha.codigosEspera.isEmpty() && solicitante == this)
        fecharEspera();
}

void frmCadEventoBase::carregaEventos()
{
    recarregarEventos(true);
}

void frmCadEventoBase::recarregarEventos(bool manterSelecao)
{
    registrar("carregaEventos", "carregaEventos()");
    const uint32_t selecionado = manterSelecao && m_estado == estado::navegando ? eventoAtual() : 0;
    // The alert put back is the one the vehicle lists already show: they are not read again.
    QSignalBlocker bloqueio(selecionado ? m_lstEventos : nullptr);
    m_lstEventos->clear();
    const cliConf::loteTextosAlerta lote(*m_conf);
    const QList<QStringList> eventos = m_conf->getEventos(m_linha.familia);
    for (int i = 0; i < eventos.size(); ++i) {
        const QStringList& e = eventos.at(i);
        if (i == 0 && e.value(0) == QLatin1String("eveoid"))
            continue;
        // Column 0 is the id, 1 the condition, 2 the action and 3 the leading text, so a row reads
        // "3: 1 _>>_ 2", with condition and action passed through conf's text builders.
        const QString texto = e.value(3) + QStringLiteral(": ")
                              + m_conf->montarTextoAlertaFuso(e.value(1), false, e.value(4), false)
                              + QStringLiteral(" _>>_ ") + m_conf->montarTextoAlerta(e.value(2), true, false);
        auto* item = new QListWidgetItem(texto, m_lstEventos);
        item->setData(Qt::UserRole, e.value(0).toUInt());
        if (selecionado && item->data(Qt::UserRole).toUInt() == selecionado)
            m_lstEventos->setCurrentItem(item);
    }
    bloqueio.unblock();
    // The kept alert is gone from the new list, so the vehicles still on show belong to nothing.
    if (selecionado && !m_lstEventos->currentItem()) {
        m_lstFora->clear();
        m_lstDentro->clear();
    }
    remarcarEdicao();
}

void frmCadEventoBase::remarcarEdicao()
{
    // The rebuild dropped the "*novo" row or the asterisk on the edited alert; they are put back
    // here so the editor keeps its row. If the edited id is no longer listed, no row is marked.
    if (m_estado == estado::adicionando) {
        novoItem();
    } else if (m_estado == estado::editandoAlerta) {
        for (int i = 0; i < m_lstEventos->count(); ++i) {
            QListWidgetItem* item = m_lstEventos->item(i);
            if (item->data(Qt::UserRole).toUInt() == m_eventoEditado) {
                item->setText(QLatin1Char('*') + item->text());
                m_lstEventos->setCurrentItem(item);
                break;
            }
        }
    }
}

bool frmCadEventoBase::escolherSalvo()
{
    if (!m_salvo.pendente)
        return false;
    // Cleared on the first try, so a later reload does not jump back to the saved alert.
    m_salvo.pendente = false;
    uint32_t eveoid = m_salvo.eveoid;
    // An edited alert has its id; a new one was saved with 0 and is found as an id that was not
    // listed before and has both texts equal. With 4 and 7 listed before and 4, 7 and 9 now, 9 is
    // taken if its texts match. Should several match, the last wins.
    if (!eveoid)
        for (const QStringList& e : m_conf->getEventos(m_linha.familia)) {
            const uint32_t id = e.value(0).toUInt();
            if (id && !m_salvo.antes.contains(id) && e.value(1) == m_salvo.evento && e.value(2) == m_salvo.acao)
                eveoid = id;
        }
    return eveoid && apoioJanelas::selecionar(m_lstEventos, eveoid);
}

void frmCadEventoBase::novoItem()
{
    auto* item = new QListWidgetItem(QStringLiteral("*novo"), m_lstEventos);
    // Id 0 marks a row not saved yet; excluir looks for it to drop the row on cancel.
    item->setData(Qt::UserRole, 0u);
    m_lstEventos->setCurrentItem(item);
}

void frmCadEventoBase::eventoSelecionado(QListWidgetItem* current, QListWidgetItem*)
{
    registrar("eventoSelecionado", "eventoSelecionado()");
    if (!current)
        return;
    const uint32_t eveoid = current->data(Qt::UserRole).toUInt();
    m_lstFora->clear();
    m_lstDentro->clear();
    auto encher = [](QListWidget* lista, const QList<QStringList>& veiculos) {
        for (const QStringList& v : veiculos) {
            auto* item = new QListWidgetItem(v.value(2) + QStringLiteral(" - ") + v.value(1), lista);
            item->setData(Qt::UserRole, v.value(0).toUInt());
        }
    };
    encher(m_lstFora, m_conf->getEventoVeiculosFora(eveoid, m_linha.familia));
    encher(m_lstDentro, m_conf->getEventoVeiculosDentro(eveoid, m_linha.familia));
    // Both lists are wide enough for the longest vehicle text of either (vehicles move between
    // them): a person reads each one whole.
    int largura = 0;
    for (QListWidget* l : {m_lstFora, m_lstDentro})
        for (int i = 0; i < l->count(); ++i)
            largura = qMax(largura, l->fontMetrics().horizontalAdvance(l->item(i)->text()));
    // For a 200-pixel text, a frame of 1, a scroll bar of 16 and a focus margin of 3, the width is
    // 200 + 2 + 16 + 6 + 8 = 232 pixels.
    for (QListWidget* l : {m_lstFora, m_lstDentro})
        l->setMinimumWidth(largura + 2 * l->frameWidth() + l->verticalScrollBar()->sizeHint().width()
                           + l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) * 2 + kFolgaItem);
}

uint32_t frmCadEventoBase::eventoAtual() const
{
    const QListWidgetItem* item = m_lstEventos->currentItem();
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

// ---------------------------------------------------------------------------
// Editor

void frmCadEventoBase::entrarEm(estado e)
{
    // The vehicle frame and the editor areas take turns: one set is visible only while the other
    // is not. The list is disabled outside browsing so that a click cannot move away from the
    // edited row.
    const bool navegando = e == estado::navegando;
    m_lstEventos->setEnabled(navegando);
    m_btnAdicionar->setEnabled(navegando);
    m_btnEditar->setEnabled(navegando);
    // The same button cancels an addition or edit; excluir tells the two uses apart by m_estado,
    // not by this text.
    m_btnExcluir->setText(navegando ? tr("E&xcluir") : tr("&Cancelar"));
    m_btnSalvar->setEnabled(!navegando);
    for (QWidget* w : {static_cast<QWidget*>(m_lblEventos), static_cast<QWidget*>(m_areaEventos),
                       static_cast<QWidget*>(m_lblAcoes), static_cast<QWidget*>(m_areaAcoes)})
        w->setVisible(!navegando);
    m_associacao->setVisible(navegando);
    m_editando = e == estado::editandoAlerta;
    m_estado = e;
}

void frmCadEventoBase::adicionar()
{
    // Set before the first condition row is made, because adicionarLinha hands m_fuso to it.
    m_fuso = QString::fromLatin1(m_conf->getTimeZone().id());
    adicionarItemEvento();
    adicionarItemAcao();
    novoItem();
    entrarEm(estado::adicionando);
}

QStringList frmCadEventoBase::itensParaEditar(const QString& texto, bool) const
{
    return textoAlerta::itens(texto);
}

void frmCadEventoBase::editar()
{
    registrar("editar", "editar()");
    QListWidgetItem* item = m_lstEventos->currentItem();
    if (m_editando || !item)
        return;
    m_eventoEditado = eventoAtual();
    const dadosEvento evento = m_conf->getEvento(m_eventoEditado);
    m_editando = true;
    // An alert saved without a time zone is edited in that of conf.
    m_fuso = evento.getTimezone().isEmpty() ? QString::fromLatin1(m_conf->getTimeZone().id()) : evento.getTimezone();
    for (const QString& i : itensParaEditar(evento.getEvento(), false))
        adicionarItemEvento(i);
    for (const QString& i : itensParaEditar(evento.getAcao(), true))
        adicionarItemAcao(i);
    item->setText(QLatin1Char('*') + item->text());
    entrarEm(estado::editandoAlerta);
}

sFrameEventoItemAbstract* frmCadEventoBase::novaLinha(QWidget* pai, int tipo)
{
    return new sFrameEventoItem(pai, m_conf, tipo, 3);
}

bool frmCadEventoBase::portaoAberto(passoTipo::portao p)
{
    // Decides whether a type step may be offered, by whether conf holds what it refers to: an area
    // list with only its header row gives 0 and closes the gate. The message lists need at least
    // two entries, so a single one keeps theirs closed. A value outside the cases is closed too.
    switch (p) {
    case passoTipo::sempre:
        return true;
    case passoTipo::haArea:
        return linhasDeDados(m_conf->getAreas(), "areoid") > 0;
    case passoTipo::haPonto:
        return linhasDeDados(m_conf->getPontosReferenciaEmb(), "poreoid") > 0;
    case passoTipo::haMensagensRb64:
        return m_conf->getMensagensTeclado(0).size() > 1;
    case passoTipo::haMensagensQltr:
        return m_conf->getMensagensTeclado(1).size() > 1;
    case passoTipo::haPontoZpt:
        return !m_conf->getPontosReferenciaEmbarcadosZpt().isEmpty();
    case passoTipo::haMensagensRb72:
        return m_conf->getMensagensTeclado(2).size() > 1;
    }
    return false;
}

void frmCadEventoBase::encherTipos(sFrameEventoItemAbstract* linha, bool acao)
{
    QComboBox* tipos = linha->cboTipo();
    if (acao) {
        const bool t = m_linha.iniciaisTraduzidas;
        tipos->addItem(t ? tr("Nenhuma") : QStringLiteral("Nenhuma"), QStringLiteral("-1"));
        if (m_linha.iniciaisAcao > 1)
            tipos->addItem(t ? tr("Todos os sensores") : QStringLiteral("Todos os Sensores"), QStringLiteral("0"));
    }
    const QVector<passoTipo>& passos = acao ? m_linha.acoes : m_linha.condicoes;
    // Codes in fora are left out, and the list named so, when not empty, lets only its own codes
    // in. With fora {219} and so empty, 219 is dropped and 300 kept; with so {300}, 300 is the
    // only one left.
    const QVector<quint16>& fora = acao ? m_linha.foraAcoes : m_linha.foraCondicoes;
    const QVector<quint16>& so = acao ? m_linha.soAcoes : m_linha.soCondicoes;
    for (const passoTipo& p : passos) {
        if (!portaoAberto(p.condicao))
            continue;
        for (const QStringList& a : m_conf->getAtuadores(quint8(p.letra), p.mascara ? p.mascara : m_linha.mascara)) {
            const quint16 codigo = a.value(0).toUShort();
            if ((p.codigo && codigo != p.codigo) || fora.contains(codigo) || (!so.isEmpty() && !so.contains(codigo)))
                continue;
            tipos->addItem(a.value(1), a.value(0));
        }
    }
    // Only conditions are sorted, so "Nenhuma" stays first among the actions, where adicionarLinha
    // picks index 0 for a new row.
    if (!acao && m_linha.ordenarCondicoes)
        tipos->model()->sort(0);
}

void frmCadEventoBase::adicionarLinha(const QString& item, bool acao)
{
    QVBoxLayout* vblo = acao ? m_vbloAcoes : m_vbloEventos;
    if (m_linha.limiteLinhas > 0 && vblo->count() >= m_linha.limiteLinhas)
        return;
    sFrameEventoItemAbstract* linha = novaLinha(acao ? m_frmAcoes : m_frmEventos, acao ? 1 : 0);
    vblo->addWidget(linha);
    // The types must be in the box before a row is loaded or its index 0 chosen below.
    encherTipos(linha, acao);
    if (!acao)
        linha->setFusoHorario(m_fuso);
    if (acao) {
        connect(linha->btnAdd(), &QPushButton::clicked, this, [this] { adicionarItemAcao(); });
        connect(linha, &sFrameEventoItemAbstract::removerItemAcao, this, &frmCadEventoBase::removerItemAcao);
    } else {
        connect(linha->btnAdd(), &QPushButton::clicked, this, [this] { adicionarItemEvento(); });
        connect(linha, &sFrameEventoItemAbstract::removerItemEvento, this, &frmCadEventoBase::removerItemEvento);
    }
    // activated fires only when the user picks an entry, not on setCurrentIndex, which is why the
    // empty row calls cboEventoAtivado itself below. With the row as context, the connection ends
    // when the row is deleted.
    connect(linha->cboTipo(), qOverload<int>(&QComboBox::activated), linha,
            [linha](int i) { linha->cboEventoAtivado(i); });
    if (item.isEmpty()) {
        if (!acao)
            condicaoVazia(linha);
        linha->cboTipo()->setCurrentIndex(0);
        linha->cboEventoAtivado(0, QString(), QString());
    } else {
        linha->carregar(item);
    }
    if (!acao)
        condicaoAdicionada(linha);
}

void frmCadEventoBase::adicionarItemEvento(QString eveevento)
{
    if (m_linha.limiteLinhas > 0 && m_vbloEventos->count() >= m_linha.limiteLinhas)
        return;
    registrar("adicionarItemEvento", "adicionarItemEvento()");
    adicionarLinha(eveevento, false);
}

void frmCadEventoBase::adicionarItemAcao(QString eveacao)
{
    registrar("adicionarItemAcao", "adicionarItemAcao()");
    adicionarLinha(eveacao, true);
}

bool frmCadEventoBase::removerLinha(QVBoxLayout* vblo, QWidget* w)
{
    // The last row stays, so the editor keeps at least one condition and one action: with two rows
    // the removal goes through, with one it returns false. A widget not in this layout is refused
    // as well.
    if (vblo->count() < 2 || vblo->indexOf(w) < 0)
        return false;
    // The row asked from inside its own button's click: it goes once that returns.
    vblo->removeWidget(w);
    // Out of the layout the row would still be drawn until the deferred deletion runs.
    w->hide();
    w->deleteLater();
    return true;
}

void frmCadEventoBase::removerItemEvento(QWidget* w)
{
    registrar("removerItemEvento", "removerItemEvento()");
    if (removerLinha(m_vbloEventos, w))
        condicaoRemovida();
}

void frmCadEventoBase::removerItemAcao(QWidget* w)
{
    registrar("removerItemAcao", "removerItemAcao()");
    removerLinha(m_vbloAcoes, w);
}

QList<sFrameEventoItemAbstract*> frmCadEventoBase::linhas(QVBoxLayout* vblo)
{
    QList<sFrameEventoItemAbstract*> lista;
    // Follows the layout's order, on which the line number in an error message depends; items that
    // are not rows are skipped.
    for (int i = 0; i < vblo->count(); ++i)
        if (auto* l = qobject_cast<sFrameEventoItemAbstract*>(vblo->itemAt(i)->widget()))
            lista << l;
    return lista;
}

QString frmCadEventoBase::texto(const QList<sFrameEventoItemAbstract*>& linhas, textoAlerta::forma f, bool acao,
                                bool* ok)
{
    QList<estadoLinhaEvento> estados;
    for (sFrameEventoItemAbstract* l : linhas) {
        estados << l->estado();
        if (!acao && estados.last().operadorDados.startsWith(QLatin1Char('p')))
            registrar("salvar", qPrintable(estados.last().operadorDados + QLatin1Char('\n')));
    }
    const textoAlerta::escrito e = textoAlerta::escrever(f, estados);
    *ok = e.ok();
    if (!e.ok())
        InterfaceUsuario::critica(this, windowTitle(),
                                  (acao ? tr("Há uma ação incompleta na linha %1.")
                                        : tr("Há uma condição incompleta na linha %1."))
                                      .arg(e.linhaIncompleta + 1));
    return e.texto;
}

void frmCadEventoBase::salvar()
{
    registrar("salvar", "salvar()");
    // The checks come before anything is changed or sent, so a refused save leaves the editor as
    // it was.
    const QList<sFrameEventoItemAbstract*> condicoes = linhasCondicao();
    if (condicoes.isEmpty()) {
        InterfaceUsuario::critica(this, windowTitle(), tr("Não há nenhum alerta!"));
        return;
    }
    bool ok = false;
    const QString evento = texto(condicoes, m_linha.formaCondicao, false, &ok);
    if (!ok)
        return;
    const QList<sFrameEventoItemAbstract*> acoes = linhasAcao();
    if (acoes.isEmpty()) {
        InterfaceUsuario::critica(this, windowTitle(), tr("Não há nenhuma ação!"));
        return;
    }
    const QString acao = texto(acoes, formaAcao(), true, &ok);
    if (!ok || !acoesValidas(acoes))
        return;
    // Kept for escolherSalvo: the id of the edited alert, or 0 for a new one, both texts, and
    // below the ids listed now, against which the new id will stand out.
    m_salvo = alertaSalvo{true, m_editando ? m_eventoEditado : 0, evento, acao, {}};
    for (int i = 0; i < m_lstEventos->count(); ++i)
        m_salvo.antes.insert(m_lstEventos->item(i)->data(Qt::UserRole).toUInt());
    if (m_editando)
        emitirAtualizar(m_eventoEditado, evento, acao);
    else
        emitirInserir(evento, acao);
    limpar();
    depoisDeSalvar();
}

void frmCadEventoBase::excluir()
{
    registrar("excluir", "excluir()");
    // "&Cancelar" of an addition or an edit: whatever the list went through meanwhile, it asks and
    // sends nothing.
    if (m_estado != estado::navegando) {
        // Read before limpar, which puts the state back to browsing.
        const bool editando = m_estado == estado::editandoAlerta;
        const uint32_t editado = m_eventoEditado;
        limpar();
        if (editando) {
            // Rebuilding from conf takes the asterisk off; the loop then chooses the same alert
            // again by id.
            recarregarEventos(false);
            for (int i = 0; i < m_lstEventos->count(); ++i)
                if (m_lstEventos->item(i)->data(Qt::UserRole).toUInt() == editado)
                    m_lstEventos->setCurrentRow(i);
        } else {
            // Goes from the end, as takeItem shifts the rows after the one removed. The text and
            // id 0 together identify the unsaved row.
            for (int i = m_lstEventos->count() - 1; i >= 0; --i)
                if (m_lstEventos->item(i)->text() == QLatin1String("*novo")
                    && m_lstEventos->item(i)->data(Qt::UserRole).toUInt() == 0)
                    delete m_lstEventos->takeItem(i);
        }
        depoisDeExcluir();
        return;
    }
    QListWidgetItem* item = m_lstEventos->currentItem();
    if (!item)
        return;
    if (!apoioJanelas::perguntar(this, windowTitle(), tr("Tem certeza que deseja excluir este alerta?")))
        return;
    // Sent while the row is still current, since eventoAtual reads it; takeItem then hands the
    // item over, so it has to be deleted here.
    emitirExcluir(eventoAtual());
    delete m_lstEventos->takeItem(m_lstEventos->row(item));
    limpar();
    depoisDeExcluir();
}

void frmCadEventoBase::limpar()
{
    registrar("limpar", "limpar()");
    m_editando = false;
    for (QVBoxLayout* vblo : {m_vbloEventos, m_vbloAcoes})
        while (vblo->count() > 0) {
            // takeAt releases the layout item but not its widget, so both are deleted. This
            // happens at once, so limpar must not run from inside a signal of a row.
            QLayoutItem* item = vblo->takeAt(vblo->count() - 1);
            delete item->widget();
            delete item;
        }
    entrarEm(estado::navegando);
}

void frmCadEventoBase::fechar()
{
    limpar();
}

// ---------------------------------------------------------------------------
// Vehicles

void frmCadEventoBase::veiFora2dentro()
{
    registrar("veiFora2dentro", "vaifora2dentro()");
    // The selection is a copied list, so taking items out inside the loop does not disturb it. The
    // moves change only the two lists: they are sent by associarEvento_veiculos, and choosing
    // another alert discards them.
    QList<QListWidgetItem*> selecionados = m_lstFora->selectedItems();
    if (selecionados.isEmpty()) {
        InterfaceUsuario::critica(this, tr("Erro"), tr("Selecione ao menos um veículo."));
        return;
    }
    if (!m_lstEventos->currentItem()) {
        InterfaceUsuario::critica(this, tr("Erro"), tr("Selecione um alerta."));
        return;
    }
    const uint64_t especiais = m_conf->getPermEspecial();
    const uint32_t eveoid = eventoAtual();
    QString relatorio;
    for (QListWidgetItem* item : selecionados) {
        // A set bit turns its flag off: 0 passes true and true, 1 passes false and true, 3 passes
        // false and false.
        if (m_conf->veiculoAceitaEvento(item->data(Qt::UserRole).toUInt(), eveoid, (especiais & 1) == 0,
                                        (especiais & 2) == 0)) {
            m_lstFora->takeItem(m_lstFora->row(item));
            m_lstDentro->addItem(item);
            item->setSelected(false);
        } else {
            relatorio += item->text() + QLatin1Char('\n');
        }
    }
    if (!relatorio.isEmpty())
        InterfaceUsuario::informacao(this, tr("Adicionar veículo a alerta"),
                                     tr("Veículo não tem a configuração mínima") + QStringLiteral(":\n") + relatorio);
}

void frmCadEventoBase::veiDentro2fora()
{
    registrar("veiDentro2fora", "vaiDentro2fora()");
    for (QListWidgetItem* item : m_lstDentro->selectedItems()) {
        m_lstDentro->takeItem(m_lstDentro->row(item));
        m_lstFora->addItem(item);
        // Deselected so that the opposite arrow does not move it straight back.
        item->setSelected(false);
    }
}

void frmCadEventoBase::associarEvento_veiculos()
{
    registrar("associarEvento_veiculos", "associarEvento_veiculos()");
    if (!m_lstEventos->currentItem())
        return;
    // Sends the whole list of vehicles with the alert, not the changes; an empty one is sent too.
    QList<uint32_t> veiculos;
    for (int i = 0; i < m_lstDentro->count(); ++i)
        veiculos << m_lstDentro->item(i)->data(Qt::UserRole).toUInt();
    emitirAssociar(eventoAtual(), veiculos);
    depoisDeAssociar();
}
