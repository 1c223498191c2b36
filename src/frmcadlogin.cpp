/*
 * Runs the dialog where choosing a login loads its allowed and not-allowed vehicles and groups,
 * entries are moved between the two sides, and the allowed side is sent back as the login's new
 * links. Both sides are held twice: the widgets show rows that a filter may have thinned, while
 * the pares lists keep the full set, and the save reads the pares. Vehicles come in one reply;
 * groups come in two, and the groups listed then ask for their own vehicles. Replies are matched
 * by ticket, and those for a login no longer chosen are dropped. m_logoidVeiculos and
 * m_gruposCompletos decide what the save may send.
 */
#include "frmcadlogin.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "direitos.h"
#include "frmcadlogindetalhe.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"

#include <QHash>
#include <QSet>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>

// Entry lines of the slots: "frmCadLogin::metodo()".
#define ENTRADA(metodo) SLOG("frmCadLogin::" metodo, SDebug::ENTRADA, " %s\n", "frmCadLogin::" metodo "()")

namespace {

// Milliseconds during which the update button stays disabled after a click, so a double click does
// not send the same links twice.
constexpr int kEsperaAtualizar = 2000;

// What a load of a login's groups disables, and what it enables again when the load completes
// (besides moves and the update, which follow the vehicle-direction right).
const char* const kDesabilitadosNaCarga[] = {"btnGrpSelecionar", "btnGrpDesselecionar", "btnAddGrupo",
                                             "btnSelecionar",    "btnDesselecionar",    "btnAtualizar",
                                             "lstwLogins",       "lstwVeicNaoPerm",     "lstwVeicPerm",
                                             "lstGrpVeicNaoPerm", "lstGrpVeicPerm"};
const char* const kHabilitadosAoFimDaCarga[] = {"btnGrpSelecionar", "btnGrpDesselecionar", "btnAddGrupo",
                                                "lstwLogins",       "lstwVeicNaoPerm",     "lstwVeicPerm",
                                                "lstGrpVeicNaoPerm", "lstGrpVeicPerm"};

// One row of a vehicle list: its text and its id as user data.
struct linhaLista
{
    QString texto;
    // Held as it came: a string in rows from the server, a uint in rows rebuilt from the pares.
    // Readers therefore go through apoioJanelas::idDoDado instead of comparing variants.
    QVariant dado;
};

// Appends the rows in one insertion. Their data is set before any view has shown them.
void acrescentar(QListWidget* lista, const QVector<linhaLista>& linhas)
{
    if (linhas.isEmpty())
        return;
    // Rows already present stay, so the new ones start here: with 3 rows in the list, linhas[0]
    // becomes item 3. This holds while the list widget does not sort its rows itself.
    const int base = lista->count();
    QStringList textos;
    textos.reserve(linhas.size());
    for (const linhaLista& l : linhas)
        textos << l.texto;
    lista->addItems(textos);
    // setData makes the model announce a change for the row, which is wasted work in a long list.
    // The block has to come after addItems, because the view learns of the new rows through the
    // model's signals.
    const QSignalBlocker bloqueio(lista->model());
    for (int i = 0; i < linhas.size(); ++i)
        lista->item(base + i)->setData(Qt::UserRole, linhas.at(i).dado);
}

// Splits the rows of 'lista' in one pass: those that 'manter' keeps stay, in their order; the
// others leave the list and are returned in list order.
QVector<linhaLista> separar(QListWidget* lista, const std::function<bool(const QListWidgetItem*)>& manter)
{
    QVector<linhaLista> ficam, saem;
    const int n = lista->count();
    for (int i = 0; i < n; ++i) {
        const QListWidgetItem* item = lista->item(i);
        (manter(item) ? ficam : saem).append({item->text(), item->data(Qt::UserRole)});
    }
    // When nothing leaves, the list is not rebuilt and keeps its items, selection and scroll
    // position.
    if (saem.isEmpty())
        return saem;
    // This deletes the items, so pointers taken earlier, the selection and the current row are
    // gone afterwards. manter has already seen the whole list by now, and the rows live on as
    // copied text and data.
    lista->clear();
    acrescentar(lista, ficam);
    return saem;
}

} // namespace

frmCadLogin::frmCadLogin(QWidget* parent, cliConf* conf_)
    : QDialog(parent), nomeClasse(QStringLiteral("frmCadLogin")), conf(conf_)
{
    ENTRADA("frmCadLogin");
    // Besides creating the widgets, setupUi connects the on_object_signal slots by name. Renaming
    // a widget or one of those slots breaks the link without a compile error.
    setupUi(this);
    detalhe = new frmCadLoginDetalhe(this, conf);
    setWindowTitle(tr("Cadastro de Logins"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_login.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    lstGrpVeicNaoPerm->setHeaderLabel(tr("Grupos de veículos não permitidos:"));
    lstGrpVeicPerm->setHeaderLabel(tr("Grupos de veículos permitidos:"));
    // The editor's signals pass through the two Emit slots, which note the login to choose after
    // the reload and send the request on with this window as requester.
    connect(detalhe, &frmCadLoginDetalhe::inserirLogin, this, &frmCadLogin::inserirLoginEmit);
    connect(detalhe, &frmCadLoginDetalhe::atualizarLogin, this, &frmCadLogin::atualizarLoginEmit);
}

frmCadLogin::~frmCadLogin() { ENTRADA("~frmCadLogin"); }

// With several bits joined by |, holding one of them is enough, as in show. Without a conf there
// are no rights.
bool frmCadLogin::temDireito(quint64 bit) const { return conf && (conf->getPermVisualizacao() & bit) != 0; }

// A right tested again at the click: the controls follow the rights, but a click is the act.
bool frmCadLogin::exigir(quint64 bit) { return apoioJanelas::exigirDireito(conf, bit, tr("Restrição")); }

// Returns 0 when no row is current. The callers read 0 as "no login", so it must not be sent as an
// id.
uint32_t frmCadLogin::logoidAtual() const
{
    const int linha = lstwLogins->currentRow();
    return linha < 0 ? 0 : apoioJanelas::idDoItem(lstwLogins->item(linha));
}

void frmCadLogin::show()
{
    ENTRADA("show");
    if (!temDireito(direitos::JANELA_CAD_LOGIN | direitos::JANELA_DIRECIONAMENTO_VEICULO)) {
        InterfaceUsuario::critica(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    // Nothing of an earlier opening (or an earlier session) is shown while the list is asked for.
    {
        // Blocked so that emptying the list does not run the selection handler and its requests.
        const QSignalBlocker bloqueio(lstwLogins);
        lstwLogins->clear();
    }
    paresVeicPerm.clear();
    paresVeicNaoPerm.clear();
    m_logoidVeiculos = 0;
    m_idSalvo = 0;
    m_textoSalvo.clear();
    emit getLogins(this);
    lstwVeicPerm->clear();
    lstwVeicNaoPerm->clear();
    // limpar turns the add, edit and delete buttons on without looking at the rights, so the lines
    // that turn them off again must come after it.
    limpar();
    if (!temDireito(direitos::JANELA_CAD_LOGIN)) {
        btnAdicionar->setEnabled(false);
        btnEditar->setEnabled(false);
        btnExcluir->setEnabled(false);
    }
    const bool direcionar = temDireito(direitos::JANELA_DIRECIONAMENTO_VEICULO);
    btnSelecionar->setEnabled(direcionar);
    btnDesselecionar->setEnabled(direcionar);
    acertarAtualizar();
    if (conf)
        conf->limparVeiculoGerenciadora();
    emit getVeiculosGerenciadora(this);
    QDialog::show();
}

void frmCadLogin::getLoginsOk(uint16_t ticket)
{
    ENTRADA("getLoginsOk");
    // The list's reply, and the acknowledgements of this window's insert, update and delete.
    const stComando c = conf ? conf->getComando(ticket) : stComando();
    // Replies meant for another window stop here. Rebuilding the list for them would change the
    // selection and load vehicles and groups again, losing moves not yet saved.
    if (!c.solicitante || c.solicitante.data() != this)
        return;
    carregarLogins();
}

// Rebuilds the list with its signals blocked and chooses a row after they are released. The choice
// then runs on_lstwLogins_currentItemChanged, which loads that login's vehicles and groups; during
// the rebuild it would run for passing rows.
void frmCadLogin::carregarLogins()
{
    ENTRADA("carregarLogins");
    QSignalBlocker bloqueio(lstwLogins);
    lstwLogins->clear();
    const QList<QStringList> linhas = conf ? conf->getLogins() : QList<QStringList>();
    const bool todos = temDireito(direitos::JANELA_CAD_LOGIN);
    const QString proprio = conf ? conf->getLogin() : QString();
    // Row 0 of the cached rows is left out: 4 rows give at most 3 entries. The columns used are
    // id, login, name and e-mail, and a row with fewer than four is skipped.
    for (int i = 1; i < linhas.size(); ++i) {
        const QStringList& l = linhas.at(i);
        if (l.size() < 4)
            continue;
        if (!todos && l.at(1).compare(proprio, Qt::CaseInsensitive) != 0)
            continue;
        auto* item = new QListWidgetItem(textoDaEntrada(l.at(1), l.at(2), l.at(3)));
        item->setData(Qt::UserRole, l.at(0));
        lstwLogins->addItem(item);
    }
    // With no current row, choosing row 0 below counts as a change and triggers the load. If a row
    // were already current, choosing it again would emit nothing.
    lstwLogins->setCurrentRow(-1);
    bloqueio.unblock();
    // The login just saved is chosen; otherwise the first one.
    if (apoioJanelas::selecionar(lstwLogins, m_idSalvo, m_textoSalvo)) {
        m_idSalvo = 0;
        m_textoSalvo.clear();
        return;
    }
    // On an empty list this selects nothing, and no load starts.
    lstwLogins->setCurrentRow(0);
}

// Builds the entries of the list and also the text remembered for a new login, whose id is not yet
// known. Both must come from here, since the new entry is looked for by this text.
QString frmCadLogin::textoDaEntrada(const QString& login, const QString& nome, const QString& email)
{
    return login + QStringLiteral(": ") + nome + QStringLiteral(", ") + email;
}

void frmCadLogin::on_lstwLogins_currentItemChanged(QListWidgetItem* current, QListWidgetItem*)
{
    ENTRADA("on_lstwLogins_currentItemChanged");
    // There is no current item when the list is emptied, and so no login to load.
    if (!current)
        return;
    const uint32_t logoid = apoioJanelas::idDoItem(current);
    // Until this login's links arrive, the lists hold no one's vehicles and cannot be saved.
    m_logoidVeiculos = 0;
    paresVeicPerm.clear();
    paresVeicNaoPerm.clear();
    lstwVeicPerm->clear();
    lstwVeicNaoPerm->clear();
    acertarAtualizar();
    // The vehicle state is cleared before this request goes out. If the reply were handled inside
    // the emit, clearing afterwards would wipe what it had just filled in.
    emit getAssociacaoLoginVeiculo(this, logoid);
    // A new load of groups: nothing heard before belongs to it.
    m_logoidGrupos = logoid;
    // While m_gruposCompletos is false the save sends no groups, so a half-loaded list cannot
    // replace the login's real ones.
    m_naoPermRecebidos = m_permRecebidos = m_gruposCompletos = false;
    // Replies still due for the previous login's groups no longer find their request here and are
    // ignored, unless this load asks for the same group and side.
    m_filhosPendentes.clear();
    paresGrpNaoPerm.clear();
    paresGrpPerm.clear();
    lstGrpVeicNaoPerm->clear();
    emit carregarGrupoVeiculosLogin(this, quint64(logoid));
    lstGrpVeicPerm->clear();
    emit carregarGrupoVeiculosSelecionadosLogin(this, quint64(logoid));
}

void frmCadLogin::getAssociacaoLoginVeiculoOk(uint16_t ticket, uint32_t logoid)
{
    ENTRADA("getAssociacaoLoginVeiculoOk");
    if (!apoioJanelas::ehMinhaResposta(conf, this, ticket, 68))
        return;
    // The links of a login selected earlier are not the current login's.
    if (logoid == 0 || logoid != logoidAtual()) {
        SLOG("frmCadLogin::getAssociacaoLoginVeiculoOk", SDebug::ENTRADA, " %s%u\n",
             "vinculos de outro login: ignorados, logoid=", unsigned(logoid));
        return;
    }
    // The reply carries just the login id. The rows themselves are read from conf, those outside
    // the login for the left-out side and those inside for the allowed side.
    preencherVeiculos(lstwVeicNaoPerm, paresVeicNaoPerm, conf->getLoginVeiculosFora(logoid));
    preencherVeiculos(lstwVeicPerm, paresVeicPerm, conf->getLoginVeiculosDentro(logoid));
    // Set once both sides are filled, because this value is what lets acertarAtualizar offer the
    // save.
    m_logoidVeiculos = logoid;
    acertarAtualizar();
}

// Fills the widget and its pares from the same rows. A row {"7", "ABC", "12"} is shown as "12 -
// ABC" and kept as the pair (7, "12 - ABC").
void frmCadLogin::preencherVeiculos(QListWidget* lista, QList<par>& pares, const QList<QStringList>& linhas)
{
    lista->clear();
    pares.clear();
    pares.reserve(linhas.size());
    QVector<linhaLista> itens;
    itens.reserve(linhas.size());
    for (const QStringList& l : linhas) {
        // A short row is dropped from both the widget and the pares, so the two stay in step.
        if (l.size() < 3)
            continue;
        // mover later rebuilds the pair from the row's id and text and looks for an equal one, so
        // the text in the pair must be exactly the text shown.
        const QString texto = l.at(2) + QStringLiteral(" - ") + l.at(1);
        itens.append({texto, l.at(0)});
        pares.append(par(apoioJanelas::idDoDado(l.at(0)), texto));
    }
    acrescentar(lista, itens);
}

// Moves the selected rows in the widgets and then the same entries in the pares. Rows hidden by a
// filter cannot be selected, so their pairs stay on the origin side.
void frmCadLogin::mover(QListWidget* origem, QListWidget* destino, QList<par>& paresOrigem, QList<par>& paresDestino)
{
    // The rows selected when the button is pressed, in list order.
    const QList<QListWidgetItem*> selecionados = origem->selectedItems();
    if (selecionados.isEmpty())
        return;
    // A set makes the test for a selected row a hash lookup, where searching the list for each row
    // would grow quadratic with large selections.
    const QSet<const QListWidgetItem*> mover(selecionados.cbegin(), selecionados.cend());
    // separar deletes the origin's items, so the pointers in selecionados and in the set must not
    // be used after this call. The moved rows come back as copies.
    const QVector<linhaLista> movidos =
        separar(origem, [&mover](const QListWidgetItem* i) { return !mover.contains(i); });
    acrescentar(destino, movidos); // not selected in their new list
    // Counts the pairs to remove, since equal rows may occur more than once. With origin pairs A,
    // B, A and one A moved, the count for A is 1: the first A is taken out and B, A remain. With
    // both moved the count is 2 and just B remains.
    QHash<par, int> retirar;
    for (const linhaLista& l : movidos) {
        const par p(apoioJanelas::idDoDado(l.dado), l.texto);
        paresDestino.append(p);
        ++retirar[p];
    }
    // The first equal pair of each moved row leaves the other side, in one pass.
    QList<par> restantes;
    restantes.reserve(paresOrigem.size());
    for (const par& p : qAsConst(paresOrigem)) {
        auto i = retirar.find(p);
        if (i != retirar.end() && i.value() > 0)
            --i.value();
        else
            restantes.append(p);
    }
    paresOrigem.swap(restantes);
}

void frmCadLogin::on_btnSelecionar_clicked()
{
    ENTRADA("on_btnSelecionar_clicked");
    mover(lstwVeicNaoPerm, lstwVeicPerm, paresVeicNaoPerm, paresVeicPerm);
}

void frmCadLogin::on_btnDesselecionar_clicked()
{
    ENTRADA("on_btnDesselecionar_clicked");
    mover(lstwVeicPerm, lstwVeicNaoPerm, paresVeicPerm, paresVeicNaoPerm);
}

// Thins the widget and leaves the pares alone, so hidden vehicles are still part of the save. A
// second filter searches what the first one left, until limparFiltro restores the list.
void frmCadLogin::filtrar(QLineEdit* campo, QListWidget* lista)
{
    // The typed text is raised to upper case: "ab" becomes "AB" and finds "12 - ABC".
    const QString filtro = campo->text().toUpper();
    if (filtro.isEmpty()) {
        InterfaceUsuario::informacao(nullptr, tr("Aviso"), tr("É necessário digitar um texto para filtrar!"));
        return;
    }
    // Case-sensitive on the text as shown: lower-case letters of a row never match.
    separar(lista, [&filtro](const QListWidgetItem* i) { return i->text().contains(filtro); });
}

// Rebuilds the widget from the pares, so moves made while the filter was on are kept. Moved
// vehicles appear at the end, where mover appended their pairs.
void frmCadLogin::limparFiltro(QLineEdit* campo, QListWidget* lista, const QList<par>& pares)
{
    campo->clear();
    lista->clear();
    QVector<linhaLista> itens;
    itens.reserve(pares.size());
    for (const par& p : pares)
        itens.append({p.second, uint(p.first)});
    acrescentar(lista, itens);
}

void frmCadLogin::on_btnFiltrarVeicNaoPerm_clicked()
{
    ENTRADA("on_btnFiltrarVeicNaoPerm_clicked");
    filtrar(ledtTextoVeicNaoPerm, lstwVeicNaoPerm);
}

void frmCadLogin::on_btnFiltroLimparVeicNaoPerm_clicked()
{
    ENTRADA("on_btnFiltroLimparVeicNaoPerm_clicked");
    limparFiltro(ledtTextoVeicNaoPerm, lstwVeicNaoPerm, paresVeicNaoPerm);
}

void frmCadLogin::on_btnFiltrarVeicPerm_clicked()
{
    ENTRADA("on_btnFiltrarVeicPerm_clicked");
    filtrar(ledtTextoVeicPerm, lstwVeicPerm);
}

void frmCadLogin::on_btnFiltroLimparVeicPerm_clicked()
{
    ENTRADA("on_btnFiltroLimparVeicPerm_clicked");
    limparFiltro(ledtTextoVeicPerm, lstwVeicPerm, paresVeicPerm);
}

void frmCadLogin::acertarAtualizar()
{
    // The test against 0 is needed because logoidAtual is also 0 when no login is chosen, and 0 ==
    // 0 would then enable the button. Whoever changes one of these values calls this method
    // afterwards, or the button keeps its old state.
    btnAtualizar->setEnabled(!m_atualizando && !m_carregandoGrupos && m_logoidVeiculos != 0 && m_logoidVeiculos == logoidAtual() &&
                             temDireito(direitos::JANELA_DIRECIONAMENTO_VEICULO));
}

void frmCadLogin::on_btnAtualizar_clicked()
{
    ENTRADA("on_btnAtualizar_clicked");
    btnAtualizar->setEnabled(false);
    btnAtualizar->setText(tr("Atualizando"));
    m_atualizando = true;
    // Started before the checks below, so the button also comes back when one of them returns
    // early. With this window as context object, the timer does not fire into a destroyed dialog.
    QTimer::singleShot(kEsperaAtualizar, this, &frmCadLogin::reenable_btnAtualizar);
    if (!exigir(direitos::JANELA_DIRECIONAMENTO_VEICULO))
        return;
    const uint32_t logoid = logoidAtual();
    if (logoid == 0)
        return;
    // The lists do not yet belong to the chosen login, and sending them would give it another
    // login's vehicles or none.
    if (logoid != m_logoidVeiculos) {
        SLOG("frmCadLogin::on_btnAtualizar_clicked", SDebug::ENTRADA, " %s%u\n",
             "veiculos do login ainda nao recebidos: nada enviado, logoid=", unsigned(logoid));
        return;
    }
    // Taken from the pares and not from the widget, so a filter does not cut vehicles from the
    // login. When no vehicle is allowed, the empty list is still sent.
    QList<uint32_t> veiculos;
    veiculos.reserve(paresVeicPerm.size());
    for (const par& p : qAsConst(paresVeicPerm))
        veiculos.append(p.first);
    emit associarLoginVeiculos(this, logoid, veiculos);
    // The allowed groups replace the login's: only the groups loaded for this very login.
    if (m_logoidGrupos != logoid || !m_gruposCompletos) {
        SLOG("frmCadLogin::on_btnAtualizar_clicked", SDebug::ENTRADA, " %s%u\n",
             "grupos do login ainda nao carregados: grupos nao enviados, logoid=", unsigned(logoid));
        return;
    }
    QList<uint32_t> grupos;
    grupos.reserve(paresGrpPerm.size());
    for (const par& p : qAsConst(paresGrpPerm))
        grupos.append(p.first);
    // The signal declares its parameters as grupoId and lstVeioid, but what travels here is the
    // login id and the list of group ids.
    emit associarGruposVeiculosLogin(this, logoid, grupos);
}

// Ends the wait begun by the click. The flag must fall before acertarAtualizar tests it, and the
// button still stays disabled if groups are loading or the chosen login's vehicles have not come.
void frmCadLogin::reenable_btnAtualizar()
{
    ENTRADA("reenable_btnAtualizar");
    m_atualizando = false;
    btnAtualizar->setText(tr("Atualizar"));
    acertarAtualizar();
}

void frmCadLogin::comandoNaoEnviado(QObject* solicitante, uint16_t comando, QString motivo)
{
    if (solicitante != this)
        return;
    SLOG("frmCadLogin::comandoNaoEnviado", SDebug::ERRO, " %s%u\n", "comando nao enviado: ", unsigned(comando));
    // motivo is captured by value, because the message may be shown after this slot has returned.
    sessaoLogin::depoisDasLeituras(this, [this, motivo] {
        InterfaceUsuario::critica(this, tr("Comando recusado"), motivo);
    });
}

void frmCadLogin::on_btnAdicionar_clicked()
{
    ENTRADA("on_btnAdicionar_clicked");
    // Id 0 with false opens the editor for a new login; on_btnEditar_clicked passes the chosen id
    // with true.
    if (exigir(direitos::JANELA_CAD_LOGIN))
        detalhe->exec(0, false);
}

void frmCadLogin::on_btnEditar_clicked()
{
    ENTRADA("on_btnEditar_clicked");
    if (!exigir(direitos::JANELA_CAD_LOGIN))
        return;
    const uint32_t logoid = logoidAtual();
    if (logoid == 0) {
        InterfaceUsuario::informacao(nullptr, tr("Aviso"), tr("Deve ser selecionado um login!"));
        return;
    }
    detalhe->exec(logoid, true);
}

void frmCadLogin::on_btnExcluir_clicked()
{
    ENTRADA("on_btnExcluir_clicked");
    QListWidgetItem* item = lstwLogins->currentItem();
    if (!item)
        return;
    if (!exigir(direitos::JANELA_CAD_LOGIN))
        return;
    // A convenience only: the server decides which logins may go.
    if (item->text().startsWith(QLatin1Char('*'))) {
        limpar();
        return;
    }
    // The id is copied before the question is asked. While the question is open a reply may
    // rebuild the list and delete the item, so item must not be used after it.
    const uint32_t logoid = apoioJanelas::idDoItem(item);
    if (!apoioJanelas::perguntar(this, windowTitle(), tr("Tem certeza que deseja excluir este login?")))
        return;
    // The entry is not taken out here. It goes when the acknowledgement reaches getLoginsOk and
    // the list is rebuilt.
    emit excluirLogin(this, logoid);
    limpar();
}

void frmCadLogin::inserirLoginEmit(QString login, QString nome, QString email, QString senha,
                                   uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial)
{
    ENTRADA("inserirLoginEmit");
    // A new login has no id yet, so it is remembered by its text. At most one of m_idSalvo and
    // m_textoSalvo is set at a time, and both are written before the emit so that the reply finds
    // them.
    m_idSalvo = 0;
    m_textoSalvo = textoDaEntrada(login, nome, email);
    emit inserirLogin(this, login, nome, email, senha, perm_visualizacao, perm_comandos, perm_especial);
}

void frmCadLogin::atualizarLoginEmit(uint32_t logoid, QString nome, QString email, QString senha,
                                     uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial)
{
    ENTRADA("atualizarLoginEmit");
    // An edit may change the name or e-mail and with them the entry's text, so the id is what
    // finds the login again.
    m_idSalvo = logoid;
    m_textoSalvo.clear();
    emit atualizarLogin(this, logoid, nome, email, senha, perm_visualizacao, perm_comandos, perm_especial);
}

// Empties the vehicle widgets but not paresVeicPerm and paresVeicNaoPerm. A caller that must
// forget the vehicles clears those itself, as show and esquecerSessao do.
void frmCadLogin::limpar()
{
    ENTRADA("limpar");
    lstwLogins->setEnabled(true);
    btnAdicionar->setEnabled(true);
    btnEditar->setEnabled(true);
    btnExcluir->setEnabled(true);
    ledtTextoVeicPerm->clear();
    ledtTextoVeicNaoPerm->clear();
    lstwVeicNaoPerm->clear();
    lstwVeicPerm->clear();
}

void frmCadLogin::esquecerSessao()
{
    ENTRADA("esquecerSessao");
    {
        const QSignalBlocker bloqueio(lstwLogins);
        lstwLogins->clear();
    }
    limpar();
    paresVeicPerm.clear();
    paresVeicNaoPerm.clear();
    paresGrpPerm.clear();
    paresGrpNaoPerm.clear();
    lstGrpVeicNaoPerm->clear();
    lstGrpVeicPerm->clear();
    ledtTextoGrpVeicNaoPerm->clear();
    ledtTextoGrpVeicPerm->clear();
    numGruposNaoPerm = numGruposPerm = filhosRecebidos = 0;
    // With no login on record here and no pending group requests, replies to the ended session's
    // group requests match nothing and are ignored.
    m_logoidGrupos = 0;
    m_naoPermRecebidos = m_permRecebidos = m_gruposCompletos = m_carregandoGrupos = false;
    m_filhosPendentes.clear();
    m_logoidVeiculos = 0;
    acertarAtualizar();
    detalhe->limpar();
}

void frmCadLogin::on_btnFechar_clicked()
{
    ENTRADA("on_btnFechar_clicked");
    lstGrpVeicNaoPerm->clear();
    lstGrpVeicPerm->clear();
    close();
}

// ---- vehicle groups of the selected login ---------------------------------------------------

void frmCadLogin::desabilitarCarga()
{
    // Set along with the disabled controls, because the vehicle reply or the end of the update
    // wait may call acertarAtualizar during the load, and that call must not turn the button on.
    m_carregandoGrupos = true;
    // Widgets are found by object name, so one renamed in the form is passed over silently. These
    // names have to be changed together with the form.
    for (const char* nome : kDesabilitadosNaCarga)
        if (auto* w = findChild<QWidget*>(QLatin1String(nome)))
            w->setEnabled(false);
}

// Undoes desabilitarCarga. The loading flag falls first, since acertarAtualizar reads it at the
// end, and the buttons that move vehicles come back just for those with the vehicle-direction
// right.
void frmCadLogin::habilitarCarga()
{
    m_carregandoGrupos = false;
    for (const char* nome : kHabilitadosAoFimDaCarga)
        if (auto* w = findChild<QWidget*>(QLatin1String(nome)))
            w->setEnabled(true);
    const bool direcionar = temDireito(direitos::JANELA_DIRECIONAMENTO_VEICULO);
    btnSelecionar->setEnabled(direcionar);
    btnDesselecionar->setEnabled(direcionar);
    acertarAtualizar();
}

QTreeWidgetItem* frmCadLogin::novoGrupo(QTreeWidget* arvore, const QString& texto, const QVariant& id)
{
    // Names are shown as they came, as plain text.
    auto* item = new QTreeWidgetItem(arvore, QStringList{texto});
    // Marks the row with its group id, by which moverGrupo rebuilds the pair and an arriving
    // vehicle reply finds its group.
    item->setData(0, Qt::UserRole, id);
    return item;
}

void frmCadLogin::pedirFilhos(uint32_t grupo, int index, uint32_t lado)
{
    // Counted before the emit, so that a reply handled inside it already finds its request. A new
    // key starts at 0 and becomes 1; asking again for the same group and side gives 2, and then
    // two replies are awaited.
    ++m_filhosPendentes[pedidoFilhos(grupo, lado)];
    emit carregarFilhosGruposVeiculos(this, grupo, uint32_t(index), lado);
}

// A group list of this window's own request for the login whose groups load now.
bool frmCadLogin::gruposDaCargaRecebidos(uint16_t ticket, uint32_t codigo, const char* funcao)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, ticket, codigo))
        return false;
    // The reply names no login, so the id is read from the parameters kept with the request's
    // ticket.
    const uint32_t logoid = conf->getComando(ticket).parametros.toList().value(0).toUInt();
    if (logoid != m_logoidGrupos) {
        SLOG_EM(funcao, SDebug::ENTRADA, " %s%u\n", "grupos de outro login: ignorados, logoid=", unsigned(logoid));
        return false;
    }
    return true;
}

// Lists the groups of one side and asks for the vehicles of each: 5 groups mean 5 requests, and
// the load stays open until they are answered. Missing columns read as empty strings here, so a
// short row still makes a group.
void frmCadLogin::preencherGrupos(QTreeWidget* arvore, QList<par>& pares, const QList<QStringList>& linhas,
                                  uint32_t lado)
{
    pares.clear();
    for (int i = 0; i < linhas.size(); ++i) {
        const QStringList& l = linhas.at(i);
        const uint32_t id = apoioJanelas::idDoDado(l.value(0));
        novoGrupo(arvore, l.value(1), l.value(0));
        pares.append(par(id, l.value(1)));
        pedirFilhos(id, i, lado);
    }
    if (arvore->topLevelItemCount() > 0)
        arvore->setCurrentItem(arvore->topLevelItem(0));
}

void frmCadLogin::carregarGrupoVeiculosLoginOk(uint16_t ticket, QList<QStringList> lstGruposVeiculosLogin)
{
    ENTRADA("carregarGrupoVeiculosLoginOk");
    filhosRecebidos = 0;
    numGruposPerm = 0;
    desabilitarCarga();
    if (!gruposDaCargaRecebidos(ticket, 401, "frmCadLogin::carregarGrupoVeiculosLoginOk"))
        return;
    numGruposNaoPerm = uint16_t(lstGruposVeiculosLogin.size());
    lstGrpVeicNaoPerm->clear();
    preencherGrupos(lstGrpVeicNaoPerm, paresGrpNaoPerm, lstGruposVeiculosLogin, 0);
    if (lstGruposVeiculosLogin.isEmpty())
        btnGrpSelecionar->setEnabled(false);
    // Raised after the loop has recorded its requests. Were it set earlier, a vehicle reply
    // arriving during the loop could end the load with groups still to be asked for.
    m_naoPermRecebidos = true;
    // Needed here too, because an empty group list asks for no vehicles and no later reply of its
    // own would close the load.
    verificarFimCarga();
}

// Counterpart for the allowed side. The load ends when both lists and their vehicles are in,
// whichever list comes first.
void frmCadLogin::carregarGrupoVeiculosSelecionadosLoginOk(uint16_t ticket, QList<QStringList> lstGruposVeiculosLogin)
{
    ENTRADA("carregarGrupoVeiculosSelecionadosLoginOk");
    if (!gruposDaCargaRecebidos(ticket, 402, "frmCadLogin::carregarGrupoVeiculosSelecionadosLoginOk"))
        return;
    lstGrpVeicPerm->clear();
    preencherGrupos(lstGrpVeicPerm, paresGrpPerm, lstGruposVeiculosLogin, 1);
    numGruposPerm = uint16_t(lstGruposVeiculosLogin.size());
    if (lstGruposVeiculosLogin.isEmpty())
        btnGrpDesselecionar->setEnabled(false);
    m_permRecebidos = true;
    verificarFimCarga();
}

void frmCadLogin::carregarFilhosGruposVeiculosOk(uint16_t ticket, QList<QStringList> lstVeiculosGruposVeiculosSelecionados,
                                                 uint32_t, uint32_t selecionados)
{
    ENTRADA("carregarFilhosGruposVeiculosOk");
    if (!apoioJanelas::ehMinhaResposta(conf, this, ticket, 404))
        return;
    // The group is the one the request kept; the side the one the server echoed (an empty reply
    // echoes none), else the other side this load asked that group for.
    const uint32_t grupo = conf->getComando(ticket).parametros.toList().value(0).toUInt();
    // For group 9 on the allowed side a normal reply echoes 1 and gives (9, 1). An empty reply
    // echoes 0 and gives (9, 0); if that is not pending, the side is turned over and (9, 1) is
    // found.
    pedidoFilhos chave(grupo, selecionados != 0 ? 1 : 0);
    if (!m_filhosPendentes.contains(chave))
        chave.second = 1 - chave.second;
    auto pendente = m_filhosPendentes.find(chave);
    if (pendente == m_filhosPendentes.end()) {
        SLOG("frmCadLogin::carregarFilhosGruposVeiculosOk", SDebug::ENTRADA, " %s%u\n",
             "veiculos de um grupo que esta carga nao pediu: ignorados, grupo=", unsigned(grupo));
        return;
    }
    // A key that reaches 0 is removed, because verificarFimCarga waits for the hash to be empty
    // and a leftover zero would hold the load open.
    if (--pendente.value() == 0)
        m_filhosPendentes.erase(pendente);
    // The side the group was asked for is searched first, then the other, since the user may have
    // moved the group while its vehicles were on the way.
    QTreeWidget* arvores[] = {chave.second ? lstGrpVeicPerm : lstGrpVeicNaoPerm,
                              chave.second ? lstGrpVeicNaoPerm : lstGrpVeicPerm};
    QTreeWidgetItem* linha = nullptr;
    for (QTreeWidget* arvore : arvores)
        for (int i = 0; !linha && i < arvore->topLevelItemCount(); ++i)
            if (apoioJanelas::idDoDado(arvore->topLevelItem(i)->data(0, Qt::UserRole)) == grupo)
                linha = arvore->topLevelItem(i);
    // A filter may have taken the group's row away. The vehicles are then discarded, but the reply
    // still counts towards the end of the load.
    if (linha) {
        // Old children are deleted first, so a group answered twice does not show its vehicles
        // twice. takeChildren hands over their ownership, hence the explicit delete.
        qDeleteAll(linha->takeChildren());
        QList<QTreeWidgetItem*> veiculos;
        veiculos.reserve(lstVeiculosGruposVeiculosSelecionados.size());
        for (const QStringList& v : qAsConst(lstVeiculosGruposVeiculosSelecionados))
            veiculos << new QTreeWidgetItem(QStringList{v.value(1) + QStringLiteral(" - ") + v.value(2)});
        linha->addChildren(veiculos);
    }
    ++filhosRecebidos;
    verificarFimCarga();
}

// Called after each accepted reply, and does nothing until both group lists are in and no vehicle
// request is open. It runs again when a cleared filter's requests are answered, which just repeats
// the release.
void frmCadLogin::verificarFimCarga()
{
    if (!m_naoPermRecebidos || !m_permRecebidos || !m_filhosPendentes.isEmpty())
        return;
    m_gruposCompletos = true;
    habilitarCarga();
}

void frmCadLogin::moverGrupo(QTreeWidget* origem, QTreeWidget* destino, QList<par>& paresOrigem,
                             QList<par>& paresDestino)
{
    // A vehicle row moves its group: a group always moves whole, once.
    QList<QTreeWidgetItem*> grupos;
    // Selecting group 9 together with two of its vehicles yields one entry, not three. The
    // uniqueness matters: a repeated group would be used below after its deletion.
    for (QTreeWidgetItem* item : origem->selectedItems()) {
        QTreeWidgetItem* grupo = item->parent() ? item->parent() : item;
        if (!grupos.contains(grupo))
            grupos << grupo;
    }
    for (QTreeWidgetItem* grupo : qAsConst(grupos)) {
        // Id and text are copied now, as the row is deleted at the end of the pass.
        const par p(apoioJanelas::idDoDado(grupo->data(0, Qt::UserRole)), grupo->text(0));
        QTreeWidgetItem* novo = novoGrupo(destino, grupo->text(0), grupo->data(0, Qt::UserRole));
        paresDestino.append(p);
        paresOrigem.removeAll(p);
        // The vehicle rows are made anew because deleting the old group also deletes its children.
        // They carry text and no id, since what is saved is the group.
        QList<QTreeWidgetItem*> veiculos;
        for (int i = 0; i < grupo->childCount(); ++i)
            veiculos << new QTreeWidgetItem(QStringList{grupo->child(i)->text(0)});
        novo->addChildren(veiculos);
        delete grupo;
    }
}

void frmCadLogin::on_btnGrpSelecionar_clicked()
{
    ENTRADA("on_btnGrpSelecionar_clicked");
    if (lstGrpVeicNaoPerm->selectedItems().isEmpty())
        return;
    moverGrupo(lstGrpVeicNaoPerm, lstGrpVeicPerm, paresGrpNaoPerm, paresGrpPerm);
    if (lstGrpVeicNaoPerm->selectedItems().isEmpty())
        btnGrpSelecionar->setEnabled(false);
    // The destination now holds at least one group, so moving back becomes possible.
    btnGrpDesselecionar->setEnabled(true);
    lstGrpVeicPerm->setCurrentItem(nullptr);
}

void frmCadLogin::on_btnGrpDesselecionar_clicked()
{
    ENTRADA("on_btnGrpDesselecionar_clicked");
    if (lstGrpVeicPerm->selectedItems().isEmpty())
        return;
    moverGrupo(lstGrpVeicPerm, lstGrpVeicNaoPerm, paresGrpPerm, paresGrpNaoPerm);
    if (lstGrpVeicPerm->selectedItems().isEmpty())
        btnGrpDesselecionar->setEnabled(false);
    btnGrpSelecionar->setEnabled(true);
    lstGrpVeicNaoPerm->setCurrentItem(nullptr);
}

// Hides groups in the tree while the pares keep them, so they are still saved. The walk goes from
// the last row to the first because taking a row out shifts the indexes after it, and the taken
// row no longer belongs to the tree and must be deleted.
void frmCadLogin::filtrarGrupos(QLineEdit* campo, QTreeWidget* arvore)
{
    const QString filtro = campo->text().toUpper();
    if (filtro.isEmpty()) {
        InterfaceUsuario::informacao(nullptr, tr("Aviso"), tr("É necessário digitar um texto para filtrar!"));
        return;
    }
    // Group rows only, case-sensitive: a group that stays keeps all its vehicles.
    for (int i = arvore->topLevelItemCount() - 1; i >= 0; --i)
        if (!arvore->topLevelItem(i)->text(0).contains(filtro))
            delete arvore->takeTopLevelItem(i);
}

// The pares keep a group's id and name but not its vehicles, so after a filter these are asked for
// again. m_gruposCompletos is left as it was, so a save meanwhile still sends the groups, which it
// reads from the pares.
void frmCadLogin::limparFiltroGrupos(QLineEdit* campo, QTreeWidget* arvore, const QList<par>& pares, uint32_t lado)
{
    arvore->clear();
    // What this side asked for earlier is asked for again; an earlier answer counts as this one's.
    for (auto i = m_filhosPendentes.begin(); i != m_filhosPendentes.end();)
        i = i.key().second == lado ? m_filhosPendentes.erase(i) : std::next(i);
    for (int i = 0; i < pares.size(); ++i) {
        arvore->setCurrentItem(novoGrupo(arvore, pares.at(i).second, uint(pares.at(i).first)));
        pedirFilhos(pares.at(i).first, i, lado);
    }
    if (arvore->topLevelItemCount() > 0)
        arvore->setCurrentItem(arvore->topLevelItem(0));
    campo->clear();
}

void frmCadLogin::on_btnGrpFiltrarVeicNaoPerm_clicked()
{
    ENTRADA("on_btnGrpFiltrarVeicNaoPerm_clicked");
    filtrarGrupos(ledtTextoGrpVeicNaoPerm, lstGrpVeicNaoPerm);
}

void frmCadLogin::on_btnFiltroLimparGrpVeicNaoPerm_clicked()
{
    ENTRADA("on_btnFiltroLimparGrpVeicNaoPerm_clicked");
    limparFiltroGrupos(ledtTextoGrpVeicNaoPerm, lstGrpVeicNaoPerm, paresGrpNaoPerm, 0);
    // Moving the last selected group disables this button; with groups listed again there is
    // something to move.
    if (!paresGrpNaoPerm.isEmpty())
        btnGrpSelecionar->setEnabled(true);
}

void frmCadLogin::on_btnGrpFiltrarVeicPerm_clicked()
{
    ENTRADA("on_btnGrpFiltrarVeicPerm_clicked");
    filtrarGrupos(ledtTextoGrpVeicPerm, lstGrpVeicPerm);
}

void frmCadLogin::on_btnFiltroLimparGrpVeicPerm_clicked()
{
    ENTRADA("on_btnFiltroLimparGrpVeicPerm_clicked");
    limparFiltroGrupos(ledtTextoGrpVeicPerm, lstGrpVeicPerm, paresGrpPerm, 1);
}

void frmCadLogin::on_btnAddGrupo_clicked()
{
    ENTRADA("on_btnAddGrupo_clicked");
    // Carries no requester, unlike the other requests, as this window awaits no reply and closes
    // right away.
    emit showCadGruposVeiculos();
    close();
}
