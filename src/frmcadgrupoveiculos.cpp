/*
 * Manages vehicle groups and the vehicles linked to them. Choosing a group asks for its available
 * and linked vehicles; the replies fill two list widgets and, beside them, paresDisponiveis and
 * paresVinculados. The pair lists hold the full contents while a filter may shorten the widgets,
 * so clearing a filter and saving both work from the pairs. Moving vehicles changes only this
 * local state until on_btnAtualizar_clicked() sends the linked ids. Adding, renaming and deleting
 * a group are each followed at once by a request for the group list. A list reply counts only if
 * its ticket belongs to this window.
 */
#include "frmcadgrupoveiculos.h"
#include "ui_dlgcadgrupoveiculos.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"

#include <QHash>
#include <QPointer>
#include <QRegularExpression>

namespace {

// The right, bit 29, without which show() neither opens the window nor asks for anything.
constexpr quint64 DIREITO_GRUPOS = quint64(1) << 29;
// The command codes that a reply's ticket is checked against, one for each of the three lists.
constexpr quint32 CMD_GRUPOS = 388;
constexpr quint32 CMD_DISPONIVEIS = 389;
constexpr quint32 CMD_VINCULADOS = 391;
constexpr uint64_t CLIENTE_GRUPOS = 1;
// A name of 255 characters passes and one of 256 is refused, counted in QString's UTF-16 units.
constexpr int MAXIMO_NOME = 255;

// The widgets that a group load keeps disabled until its linked vehicles arrive.
const char* const kControles[] = {
    "btnExcluirGrupo",    "btnEditarGrupo",          "btnAddVeiculoGrupo",         "btnRemoveVeiculoGrupo",
    "btnAtualizar",       "tab_lista_veiculos",      "tab_lista_veiculos_grupo",   "tabListaGrupos",
    "btnFiltrarVeiculos", "btnFiltrarVeiculosGrupo", "btnLimparFiltroVeiculoGrupo", "btnLimparFiltroVeiculos",
};

// The name checks, in order: those of an added group ('novo') and those of a rename.
struct regraNome
{
    // Chooses the set the check belongs to; validarNome() skips the checks of the other set.
    bool novo;
    // Returns true when the name must be refused.
    bool (*falha)(const QString& nome);
    // Stored untranslated, since the table is built once; validarNome() translates it when the
    // check fails.
    const char* mensagem;
};

// A rename is checked only for an empty name, while an added group goes through all three checks
// marked true. The order decides which message appears when several would fail.
const regraNome kRegrasNome[] = {
    {true, [](const QString& n) { return n.isEmpty(); },
     QT_TRANSLATE_NOOP("frmCadGrupoVeiculos", "Favor digitar um nome para o grupo.")},
    {false, [](const QString& n) { return n.isEmpty(); }, QT_TRANSLATE_NOOP("frmCadGrupoVeiculos", "Favor digitar um nome.")},
    {true,
     [](const QString& n) {
         // Refuses lower-case a to z and the listed signs anywhere in the name: "FROTA-1" fails on
         // the hyphen, "FROTA 1" passes because a space is not listed. Being static, the
         // expression is built once.
         static const QRegularExpression kEspeciais(QStringLiteral("([a-z]|[:!?$@#&^<>''%\\-\\*/=,\\.])"));
         return n.contains(kEspeciais);
     },
     QT_TRANSLATE_NOOP("frmCadGrupoVeiculos", "Favor digitar um nome sem caracteres especiais")},
    {true, [](const QString& n) { return n.size() > MAXIMO_NOME; },
     QT_TRANSLATE_NOOP("frmCadGrupoVeiculos", "Esta acima do limite de 255 letras,tente novamente.")},
};

} // namespace

frmCadGrupoVeiculos::frmCadGrupoVeiculos(QWidget* parent, cliConf* conf_)
    : QDialog(parent), classe(QStringLiteral("Frmcadgrupoveiculos")), ui(new Ui::dlgCadGrupoVeiculos), conf(conf_)
{
    ui->setupUi(this);
    setWindowTitle(tr("Cadastro de Grupo de Veículos."));
}

frmCadGrupoVeiculos::~frmCadGrupoVeiculos() { delete ui; }

// ---------------------------------------------------------------------------
// Opening and the three lists

void frmCadGrupoVeiculos::show()
{
    if (!apoioJanelas::exigirDireito(conf, DIREITO_GRUPOS, tr("Restrição")))
        return;
    // Forgets a group saved in an earlier opening, so that the first list chooses its first row.
    m_idSalvo = 0;
    m_nomeSalvo.clear();
    ui->tabListaGrupos->clear();
    emit carregarGrupoVeiculos(this, CLIENTE_GRUPOS);
    ui->tab_lista_veiculos->clear();
    ui->tab_lista_veiculos_grupo->clear();
    QDialog::show();
}

void frmCadGrupoVeiculos::recarregarGrupos()
{
    // The list is asked for right behind the change, without waiting for a confirmation, so it
    // shows the change only if the server handles the two requests in order. Callers set m_idSalvo
    // and m_nomeSalvo before this.
    ui->tabListaGrupos->clear();
    emit carregarGrupoVeiculos(this, CLIENTE_GRUPOS);
}

bool frmCadGrupoVeiculos::grupoAtual(uint32_t* id) const
{
    // With no current group the result is false and *id keeps its old value.
    const QListWidgetItem* item = ui->tabListaGrupos->currentItem();
    if (!item)
        return false;
    *id = apoioJanelas::idDoItem(item);
    return true;
}

bool frmCadGrupoVeiculos::respostaDoGrupoAtual(uint16_t ticket, quint32 codigo) const
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, ticket, codigo))
        return false;
    // A list asked for an earlier group never fills the lists of the current one.
    uint32_t atual = 0;
    // The stored parameters start with the group id the request was made for. If the list was
    // asked for group 5 and group 8 is now current, the reply is dropped. An empty parameter list
    // is refused before first() would read it.
    const QVariantList guardado = conf->getComando(ticket).parametros.toList();
    return grupoAtual(&atual) && !guardado.isEmpty() && apoioJanelas::idDoDado(guardado.first()) == atual;
}

void frmCadGrupoVeiculos::carregarGrupoVeiculosOk(uint16_t ticket, QList<QStringList> lstGruposVeiculos)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, ticket, CMD_GRUPOS))
        return;
    // Each reply is the whole list: two lists in flight never show the groups twice.
    ui->tabListaGrupos->clear();
    // A row is the id followed by the name; shorter rows are skipped.
    for (const QStringList& linha : qAsConst(lstGruposVeiculos)) {
        if (linha.size() < 2)
            continue;
        auto* item = new QListWidgetItem(linha.at(1));
        item->setData(Qt::UserRole, linha.at(0));
        ui->tabListaGrupos->addItem(item);
    }
    // The group just saved stays chosen; otherwise the first one.
    if (!apoioJanelas::reselecionar(ui->tabListaGrupos, m_idSalvo, m_nomeSalvo))
        ui->tabListaGrupos->setCurrentRow(0);
    // Choosing a row above can run on_tabListaGrupos_currentItemChanged(), whose disableButton()
    // also covers these two buttons. Setting them here, after the choice, makes delete and rename
    // available while the vehicles are still loading.
    const bool temGrupos = ui->tabListaGrupos->count() > 0;
    ui->btnExcluirGrupo->setEnabled(temGrupos);
    ui->btnEditarGrupo->setEnabled(temGrupos);
    if (!temGrupos) {
        ui->btnAddVeiculoGrupo->setEnabled(false);
        ui->btnRemoveVeiculoGrupo->setEnabled(false);
        ui->btnAtualizar->setEnabled(false);
    }
}

void frmCadGrupoVeiculos::on_tabListaGrupos_currentItemChanged(QListWidgetItem* current, QListWidgetItem*)
{
    if (ui->tabListaGrupos->count() == 0) {
        ui->btnAddVeiculoGrupo->setEnabled(false);
        ui->btnRemoveVeiculoGrupo->setEnabled(false);
        ui->btnAtualizar->setEnabled(false);
    } else {
        ui->btnAddVeiculoGrupo->setEnabled(true);
        ui->btnAtualizar->setEnabled(true);
    }
    ui->tab_lista_veiculos->clear();
    ui->veiculosfiltro->clear();
    ui->tab_lista_veiculos_grupo->clear();
    ui->veiculosGrupofiltro->clear();
    // With no current group the lists stay empty and nothing is asked.
    if (!current)
        return;
    const uint32_t id = apoioJanelas::idDoItem(current);
    // Also disables the group list itself, so the user cannot change groups by it while this one
    // is loading.
    disableButton();
    ui->grpBoxFiltroVeicNaoDisp->setTitle(tr("Veículos vinculado: %1").arg(0));
    ui->grpBoxFiltroVeicDisp->setTitle(tr("Veículos disponíveis: %1").arg(0));
    // Two separate requests. The reply to the second, the linked vehicles, is the one that enables
    // the controls again.
    emit carregarVeiculosGruposVeiculos(this, id);
    emit carregarVeiculosGruposVeiculosSelecionados(this, id);
}

void frmCadGrupoVeiculos::preencherVeiculos(QListWidget* lista, QList<par>& pares, const QList<QStringList>& linhas)
{
    static const QString kSeparador = QStringLiteral(" - ");
    // The pairs are replaced but the widget is only appended to, so it must be empty on entry; the
    // group change clears it before asking for the vehicles.
    pares.clear();
    pares.reserve(linhas.size());
    lista->setUpdatesEnabled(false);
    for (const QStringList& linha : linhas) {
        // A row needs an id and two texts: {"12", "ABC1234", "CAMINHAO"} becomes the item "ABC1234
        // - CAMINHAO" and the pair (12, "ABC1234 - CAMINHAO"). Shorter rows enter neither list.
        if (linha.size() < 3)
            continue;
        const QString texto = linha.at(1) + kSeparador + linha.at(2);
        auto* item = new QListWidgetItem(texto);
        // The id is stored here as text and in reconstruir() as a number; read it through
        // idDoItem(), as the other methods do.
        item->setData(Qt::UserRole, linha.at(0));
        lista->addItem(item);
        pares << par(linha.at(0).toUInt(), texto);
    }
    lista->setUpdatesEnabled(true);
    lista->setCurrentRow(-1);
}

void frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosOk(uint16_t ticket, QList<QStringList> linhas)
{
    if (!respostaDoGrupoAtual(ticket, CMD_DISPONIVEIS))
        return;
    preencherVeiculos(ui->tab_lista_veiculos, paresDisponiveis, linhas);
    // With nothing available there is nothing to add to the group.
    if (ui->tab_lista_veiculos->count() == 0)
        ui->btnAddVeiculoGrupo->setEnabled(false);
    ui->grpBoxFiltroVeicDisp->setTitle(tr("Veículos disponíveis: %1").arg(ui->tab_lista_veiculos->count()));
}

void frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosSelecionadosOk(uint16_t ticket, QList<QStringList> linhas)
{
    SLOG("frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosSelecionadosOk", SDebug::ENTRADA, " %s\n",
         "carregarVeiculosGruposVeiculosSelecionadosOk()");
    if (!respostaDoGrupoAtual(ticket, CMD_VINCULADOS))
        return;
    preencherVeiculos(ui->tab_lista_veiculos_grupo, paresVinculados, linhas);
    ui->grpBoxFiltroVeicNaoDisp->setTitle(tr("Veículos vinculado: %1").arg(ui->tab_lista_veiculos_grupo->count()));
    enableButton();
}

void frmCadGrupoVeiculos::setHabilitados(bool habilitados)
{
    // The widgets are found by object name at run time. One renamed in the form but not in
    // kControles is passed over without any error.
    for (const char* nome : kControles)
        if (QWidget* w = findChild<QWidget*>(QLatin1String(nome)))
            w->setEnabled(habilitados);
}

void frmCadGrupoVeiculos::enableButton() { setHabilitados(true); }

void frmCadGrupoVeiculos::disableButton() { setHabilitados(false); }

// ---------------------------------------------------------------------------
// Add, rename, delete

QString frmCadGrupoVeiculos::validarNome(const QString& nome, bool novo)
{
    // The first failing check of the chosen set gives the message. "A/B" is refused for a new
    // group but accepted in a rename; an accepted name returns an empty string.
    for (const regraNome& r : kRegrasNome) {
        if (r.novo != novo)
            continue;
        if (r.falha(nome))
            return tr(r.mensagem);
    }
    return QString();
}

void frmCadGrupoVeiculos::on_btnAdicionarGrupo_clicked()
{
    bool aceito = false;
    // Upper case comes before the checks, so "frota sul" becomes "FROTA SUL" and is not refused
    // for its lower-case letters.
    const QString nome =
        InterfaceUsuario::textoDigitado(this, tr("Cadastro de Grupo"), tr("Digite o nome do grupo:"), QString(), &aceito)
            .toUpper();
    if (!aceito)
        return;
    const QString erro = validarNome(nome, true);
    if (!erro.isEmpty()) {
        InterfaceUsuario::aviso(this, tr("Atenção!"), erro);
        return;
    }
    // A new group has no id yet: 0 leaves only the name to find it by in the reloaded list.
    m_idSalvo = 0;
    m_nomeSalvo = nome;
    emit inserirGrupoVeiculos(this, nome, CLIENTE_GRUPOS);
    recarregarGrupos();
}

void frmCadGrupoVeiculos::on_btnEditarGrupo_clicked()
{
    // The id is taken before the name is typed, so the rename goes to the group that was current
    // when the button was clicked, even if the list changes meanwhile.
    uint32_t id = 0;
    if (!grupoAtual(&id))
        return;
    bool aceito = false;
    const QString nome = InterfaceUsuario::textoDigitado(this, tr("Cadastro de Grupo"), tr("Digite o nome do grupo:"),
                                                         ui->tabListaGrupos->currentItem()->text(), &aceito)
                             .toUpper();
    if (!aceito)
        return;
    const QString erro = validarNome(nome, false);
    if (!erro.isEmpty()) {
        InterfaceUsuario::aviso(this, tr("Atenção!"), erro);
        return;
    }
    m_idSalvo = id;
    m_nomeSalvo = nome;
    emit atualizarGrupoVeiculos(this, nome, uint64_t(id));
    recarregarGrupos();
}

void frmCadGrupoVeiculos::on_btnExcluirGrupo_clicked()
{
    uint32_t id = 0;
    if (!grupoAtual(&id))
        return;
    // The answer carries no ticket: the window remembers which group it asked about.
    m_grupoAExcluir = id;
    m_exclusaoPendente = true;
    emit checkLoginsAntesDeExcluir(this, id);
}

void frmCadGrupoVeiculos::checkloginsOk(uint32_t tipo_msg)
{
    // An answer that arrives when this window has asked about no group is ignored.
    if (!m_exclusaoPendente)
        return;
    // The pending state is used up before the question, so a repeated answer cannot ask twice. The
    // id goes on in a local copy, which the deferred function captures by value.
    m_exclusaoPendente = false;
    const uint32_t id = m_grupoAExcluir;
    m_grupoAExcluir = 0;
    QString pergunta;
    // Types 1 and 2 differ only in the wording of the question; any other type ends the deletion
    // without a message.
    if (tipo_msg == 1)
        pergunta = tr("O grupo que deseja excluir está sendo utilizado por outro login, confirma a exclusão?");
    else if (tipo_msg == 2)
        pergunta = tr("Tem certeza que deseja excluir esse grupo?");
    else
        return;
    // The question runs later, through depoisDasLeituras(), when the window may already be gone;
    // the guarded pointer then stops it.
    QPointer<frmCadGrupoVeiculos> eu(this);
    sessaoLogin::depoisDasLeituras(this, [eu, id, pergunta] {
        if (!eu || !apoioJanelas::perguntar(eu, eu->windowTitle(), pergunta))
            return;
        emit eu->excluirGrupoVeiculos(eu, id);
        eu->recarregarGrupos();
    });
}

// ---------------------------------------------------------------------------
// Moving vehicles and saving

void frmCadGrupoVeiculos::retirarPares(QList<par>& pares, const QList<par>& retirar)
{
    if (retirar.isEmpty())
        return;
    // Counts how many copies of each pair must go. Taking A and C out of A, B, A, C leaves B, A:
    // the first A uses up its count, so the second one stays. Counting takes one pass over each
    // list instead of a search per pair.
    QHash<par, int> faltam;
    for (const par& p : retirar)
        ++faltam[p];
    QList<par> restantes;
    restantes.reserve(pares.size());
    for (const par& p : qAsConst(pares)) {
        auto it = faltam.find(p);
        if (it != faltam.end() && *it > 0) {
            --*it;
            continue;
        }
        restantes << p;
    }
    pares.swap(restantes);
}

void frmCadGrupoVeiculos::mover(QListWidget* origem, QList<par>& paresOrigem, QListWidget* destino,
                                QList<par>& paresDestino)
{
    // Works on the selected items only. Each is copied to the end of the destination widget and
    // its pair to the end of the destination pairs, so the widget and its pairs change together.
    // Nothing is sent to the server here.
    const QList<QListWidgetItem*> selecionados = origem->selectedItems();
    QList<par> movidos;
    movidos.reserve(selecionados.size());
    destino->setUpdatesEnabled(false);
    origem->setUpdatesEnabled(false);
    for (const QListWidgetItem* item : selecionados) {
        auto* novo = new QListWidgetItem(item->text());
        novo->setData(Qt::UserRole, item->data(Qt::UserRole));
        destino->addItem(novo);
        const par p(apoioJanelas::idDoItem(item), item->text());
        paresDestino << p;
        movidos << p;
    }
    // The pairs are matched by value, not by row, because a filtered widget has fewer rows than
    // its pair list.
    retirarPares(paresOrigem, movidos);
    // Deleting an item also removes it from its list widget. It comes last because the loop above
    // still reads the text and id of the originals.
    qDeleteAll(selecionados);
    origem->setUpdatesEnabled(true);
    destino->setUpdatesEnabled(true);
}

void frmCadGrupoVeiculos::on_btnAddVeiculoGrupo_clicked()
{
    const int n = ui->tab_lista_veiculos->selectedItems().size();
    // With nothing selected the question is not asked. After a yes the move is local and still has
    // to be saved.
    if (n == 0 || !apoioJanelas::perguntar(this, windowTitle(), tr("Tem certeza que deseja adicionar %1 veículos?").arg(n)))
        return;
    mover(ui->tab_lista_veiculos, paresDisponiveis, ui->tab_lista_veiculos_grupo, paresVinculados);
    if (ui->tab_lista_veiculos->count() == 0)
        ui->btnAddVeiculoGrupo->setEnabled(false);
    if (ui->tab_lista_veiculos_grupo->count() > 0) {
        ui->btnRemoveVeiculoGrupo->setEnabled(true);
        ui->tab_lista_veiculos_grupo->setCurrentRow(-1);
    }
    ui->tab_lista_veiculos->setCurrentRow(-1);
}

void frmCadGrupoVeiculos::on_btnRemoveVeiculoGrupo_clicked()
{
    const int n = ui->tab_lista_veiculos_grupo->selectedItems().size();
    if (n == 0 || !apoioJanelas::perguntar(this, windowTitle(), tr("Tem certeza que deseja remover %1 veículos?").arg(n)))
        return;
    mover(ui->tab_lista_veiculos_grupo, paresVinculados, ui->tab_lista_veiculos, paresDisponiveis);
    // Mirrors the add slot: the button of an emptied list goes off, and the button of the list
    // that received vehicles comes on.
    if (ui->tab_lista_veiculos_grupo->count() == 0)
        ui->btnRemoveVeiculoGrupo->setEnabled(false);
    if (ui->tab_lista_veiculos->count() > 0) {
        ui->btnAddVeiculoGrupo->setEnabled(true);
        ui->tab_lista_veiculos->setCurrentRow(-1);
    }
    ui->tab_lista_veiculos_grupo->setCurrentRow(-1);
}

void frmCadGrupoVeiculos::on_btnAtualizar_clicked()
{
    SLOG("frmCadGrupoVeiculos::on_btnAtualizar_clicked", SDebug::ENTRADA, " %s\n", "associarVeiculosGrupoVeiculos()");
    disableButton();
    uint32_t id = 0;
    if (grupoAtual(&id)) {
        // Every linked vehicle, whatever the filter shows.
        QList<uint32_t> ids;
        // The request carries the complete linked set, not the changes since loading. A group left
        // without vehicles sends an empty list.
        ids.reserve(paresVinculados.size());
        for (const par& p : qAsConst(paresVinculados))
            ids << p.first;
        emit associarVeiculosGruposVeiculos(this, id, ids);
    }
    ui->btnAddVeiculoGrupo->setEnabled(true);
    ui->btnRemoveVeiculoGrupo->setEnabled(true);
    atualizarTitulos();
    // The controls return as soon as the request is emitted, without waiting for a confirmation,
    // and the lists are not read again.
    enableButton();
}

void frmCadGrupoVeiculos::atualizarTitulos()
{
    // Counts the widget rows: with 10 vehicles and a filter showing 3, the title says 3. Moving
    // and filtering leave the titles alone, so they are recounted on saving.
    ui->grpBoxFiltroVeicDisp->setTitle(tr("Veículos disponíveis: %1").arg(ui->tab_lista_veiculos->count()));
    ui->grpBoxFiltroVeicNaoDisp->setTitle(tr("Veículos vinculado: %1").arg(ui->tab_lista_veiculos_grupo->count()));
}

void frmCadGrupoVeiculos::comandoNaoEnviado(QObject* solicitante, uint16_t, QString motivo)
{
    // Refusals meant for other requesters are ignored.
    if (solicitante != this)
        return;
    QPointer<frmCadGrupoVeiculos> eu(this);
    sessaoLogin::depoisDasLeituras(this, [eu, motivo] {
        if (eu)
            InterfaceUsuario::critica(eu, eu->windowTitle(), motivo);
    });
}

// ---------------------------------------------------------------------------
// Filters

void frmCadGrupoVeiculos::filtrar(QListWidget* lista, const QString& filtro)
{
    if (filtro.isEmpty()) {
        InterfaceUsuario::informacao(nullptr, tr("Aviso"), tr("É necessário digitar um texto para filtrar!"));
        return;
    }
    // The first item carrying each id that fails goes, as many times as that id failed.
    QHash<uint32_t, int> falharam;
    // Reads the items now shown, so a second filter narrows the result of the first. The pair
    // lists are not touched, which is what lets a filter be undone.
    for (int i = 0, n = lista->count(); i < n; ++i)
        if (!lista->item(i)->text().contains(filtro, Qt::CaseSensitive))
            ++falharam[apoioJanelas::idDoItem(lista->item(i))];
    // Every item matches, so the widget is left as it is.
    if (falharam.isEmpty())
        return;
    lista->setUpdatesEnabled(false);
    QList<QListWidgetItem*> ficam;
    ficam.reserve(lista->count());
    while (lista->count() > 0) {
        // takeItem() hands the item over to this code, so each one must later be deleted or added
        // back. Taking from the end and prepending keeps the original order.
        QListWidgetItem* item = lista->takeItem(lista->count() - 1);
        ficam.prepend(item);
    }
    for (QListWidgetItem* item : qAsConst(ficam)) {
        auto it = falharam.find(apoioJanelas::idDoItem(item));
        if (it != falharam.end() && *it > 0) {
            --*it;
            delete item;
        } else {
            lista->addItem(item);
        }
    }
    lista->setUpdatesEnabled(true);
}

void frmCadGrupoVeiculos::on_btnFiltrarVeiculos_clicked()
{
    // The typed text is put in upper case for a case-sensitive search: "abc" finds "ABC1234".
    filtrar(ui->tab_lista_veiculos, ui->veiculosfiltro->text().toUpper());
}

void frmCadGrupoVeiculos::on_btnFiltrarVeiculosGrupo_clicked()
{
    // The text is searched exactly as typed, upper and lower case included.
    filtrar(ui->tab_lista_veiculos_grupo, ui->veiculosGrupofiltro->text());
}

void frmCadGrupoVeiculos::reconstruir(QListWidget* lista, const QList<par>& pares, QLineEdit* filtro)
{
    lista->setUpdatesEnabled(false);
    // Rebuilding from the pairs brings back the filtered items and also respects vehicles moved
    // while the filter was on. Any selection in the widget is lost.
    lista->clear();
    for (const par& p : pares) {
        auto* item = new QListWidgetItem(p.second);
        item->setData(Qt::UserRole, p.first);
        lista->addItem(item);
    }
    lista->setUpdatesEnabled(true);
    filtro->clear();
}

void frmCadGrupoVeiculos::on_btnLimparFiltroVeiculos_clicked()
{
    reconstruir(ui->tab_lista_veiculos, paresDisponiveis, ui->veiculosfiltro);
}

void frmCadGrupoVeiculos::on_btnLimparFiltroVeiculoGrupo_clicked()
{
    reconstruir(ui->tab_lista_veiculos_grupo, paresVinculados, ui->veiculosGrupofiltro);
}

// Enter gives the focus to the filter button; the slot itself does not call the filter.
void frmCadGrupoVeiculos::on_veiculosfiltro_returnPressed() { ui->btnFiltrarVeiculos->setFocus(); }

void frmCadGrupoVeiculos::on_veiculosGrupofiltro_returnPressed() { ui->btnFiltrarVeiculosGrupo->setFocus(); }

void frmCadGrupoVeiculos::on_btnVincular_clicked()
{
    emit showCadLogin();
    close();
}

void frmCadGrupoVeiculos::on_btnFechar_clicked() { close(); }
