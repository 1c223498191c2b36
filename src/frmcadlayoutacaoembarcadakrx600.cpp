/*
 * Keeps named sets of actions, called layouts, and boards one onto a vehicle. Requests leave as
 * signals; the replies bring a ticket, and once it proves to be this window's, the data is read
 * from the cache in cliConf. Choosing a layout row sets laemoid and asks for its detail, whose
 * reply fills both action lists. Each refill of the layout list selects a row and so starts that
 * path again. Boarding takes two steps: the click stores the choice and asks for the drivers, and
 * their reply leads to the question and the final signal.
 */
#include "frmcadlayoutacaoembarcadakrx600.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "dadosveiculo.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"

#include <QCollator>
#include <QLocale>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
constexpr quint64 kDireitoJanela = 0x10000;
constexpr quint32 kDetalhe = 177;
constexpr quint32 kLayouts = 175;
constexpr quint32 kAcoes = 168;
constexpr quint32 kMotoristas = 222;
constexpr uint16_t kPerifericoMotorista = 224;

QRegularExpression padraoNome()
{
    // The group may repeat zero times, so an empty text is acceptable to the validator and
    // pedirNomeNovo has to refuse it itself. Accented letters fall outside the classes: "Acao_1
    // (a)" can be typed, "Ação" cannot.
    return QRegularExpression(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)"));
}

// Rows of the cache with both an id and a name.
QListWidgetItem* novaLinha(const QString& texto, const QVariant& id)
{
    auto* item = new QListWidgetItem(texto);
    // The id keeps the type the caller gives: text for layouts and for the actions of a detail,
    // uint for the actions carregarAcoes offers. Moved rows take theirs along, so one list can
    // hold both types and the ids are read through idDoItem.
    item->setData(Qt::UserRole, id);
    return item;
}

// Adds many rows to a sorted list at once. An empty list is filled in the order the list itself
// keeps (the locale's collation, as its own comparison uses), sorted once through collation keys;
// rows added to a filled list are sorted in with the others.
void adicionarOrdenado(QListWidget* lista, const QList<QListWidgetItem*>& itens)
{
    const bool ordenada = lista->isSortingEnabled();
    if (!ordenada) {
        for (QListWidgetItem* item : itens)
            lista->addItem(item);
        return;
    }
    // With sorting on, each insertion would look for its own place; the rows go in unsorted and
    // are put in order in one step.
    lista->setSortingEnabled(false);
    if (lista->count() == 0) {
        const QCollator colacao(QLocale::system().collation());
        std::vector<std::pair<QCollatorSortKey, QListWidgetItem*>> chaves;
        chaves.reserve(size_t(itens.size()));
        for (QListWidgetItem* item : itens)
            chaves.emplace_back(colacao.sortKey(item->text()), item);
        // Stable, so that names which collate as equal keep the order they have in 'itens'.
        std::stable_sort(chaves.begin(), chaves.end(),
                         [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
        for (const auto& c : chaves)
            lista->addItem(c.second);
        lista->setSortingEnabled(true);
        return;
    }
    for (QListWidgetItem* item : itens)
        lista->addItem(item);
    lista->setSortingEnabled(true);
    // The flag governs later insertions and does not reorder rows already there, hence the
    // explicit sort. It is ascending, like the order made for an empty list.
    lista->sortItems();
}
} // namespace

frmCadLayoutAcaoEmbarcadaKRX600::frmCadLayoutAcaoEmbarcadaKRX600(QWidget* parent, cliConf* conf)
    : QDialog(parent), m_conf(conf)
{
    SLOG("frmCadLayoutAcaoEmbarcadaKRX600::frmCadLayoutAcaoEmbarcadaKRX600", SDebug::TESTE, " %s\n",
         "> Criando objeto");
    // setupUi also connects the on_... slots by the object names of the controls. Renaming a
    // control or a slot alone breaks the link without a compile error.
    ui.setupUi(this);
    setWindowTitle(tr("Cadastro de Layouts de Ações Embarcadas - ZPT"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_acao_embarcada.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    ui.ledtNome->setValidator(new QRegularExpressionValidator(padraoNome(), ui.ledtNome));
}

// Has to be called on this type: QWidget::show is not virtual, and through a base pointer the
// loading below would not run.
void frmCadLayoutAcaoEmbarcadaKRX600::show()
{
    SLOG("frmCadLayoutAcaoEmbarcadaKRX600::show", SDebug::ENTRADA, " %s\n", "show()");
    if (!apoioJanelas::exigirDireito(m_conf, kDireitoJanela, tr("Restrição")))
        return;
    // An administrator login gets only the upkeep of the layouts; the vehicle box and the two
    // boarding buttons are hidden.
    const bool configuracao = m_conf->getLoginAdministrador();
    ui.cmbVeiculos->setVisible(!configuracao);
    ui.btnEmbarcar->setVisible(!configuracao);
    ui.btnDesembarcar->setVisible(!configuracao);
    // limpar empties the vehicle box too, so it must come before carregarVeiculos. It leaves the
    // saved layout alone, so that is forgotten here, or the first list could select a row from an
    // earlier use of the window.
    limpar();
    m_idSalvo = 0;
    m_nomeSalvo.clear();
    carregarVeiculos();
    emit getLayoutAcaoEmbarcadaKRX600(this);
    emit getAcaoEmbarcadaKRX600(this);
    QDialog::show();
}

void frmCadLayoutAcaoEmbarcadaKRX600::limpar()
{
    SLOG("frmCadLayoutAcaoEmbarcadaKRX600::limpar", SDebug::TESTE, " %s\n", "limpar()");
    ui.lstwLayouts->clear();
    // Counted like a reload because clear() destroys the items, and on_btnSalvar_clicked may hold
    // a pointer to one while its question is open.
    ++m_geracaoLayouts;
    ui.ledtNome->clear();
    ui.lstwAcoes->clear();
    ui.lstwAcoesEmbarcadas->clear();
    ui.cmbVeiculos->clear();
    // A detail still on its way is then ignored when it arrives, although laemoid keeps its old
    // value.
    m_aguardandoDetalhe = false;
}

void frmCadLayoutAcaoEmbarcadaKRX600::carregarVeiculos()
{
    ui.cmbVeiculos->clear();
    // This entry carries no id. Index 0 therefore means that no vehicle is chosen, which is why
    // the boarding methods test for an index of at least 1.
    ui.cmbVeiculos->addItem(tr("Selecione"));
    for (const dadosVeiculo& v : m_conf->getVeiculosRb72()) {
        const int classe = v.getEquipClasse();
        if (classe == 107 || classe == 108)
            continue;
        ui.cmbVeiculos->addItem(v.getPlaca(), QVariant::fromValue<uint>(v.getVeioid()));
    }
}

// Fills no list itself: Q_UNUSED still evaluates the ticket check and drops only its result.
void frmCadLayoutAcaoEmbarcadaKRX600::getAcaoEmbarcadaKRX600Ok(uint16_t ticket)
{
    SLOG("frmCadLayoutAcaoEmbarcadaKRX600::getAcaoEmbarcadaKRX600Ok", SDebug::ENTRADA, " %s\n",
         "getAcaoEmbarcadaKRX600Ok(uint16_t ticket)");
    // The cached actions are read again whenever a layout's detail arrives.
    Q_UNUSED(apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kAcoes));
}

void frmCadLayoutAcaoEmbarcadaKRX600::getLayoutAcaoEmbarcadaKRX600Ok(uint16_t ticket)
{
    SLOG("frmCadLayoutAcaoEmbarcadaKRX600::getLayoutAcaoEmbarcadaKRX600Ok", SDebug::ENTRADA, " %s\n",
         "getLayoutAcaoEmbarcadaKRX600Ok(uint16_t ticket)");
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kLayouts))
        return;
    // carregarLayouts selects by the saved id and name, so they are dropped only after it.
    // on_btnSalvar_clicked has already filled the list once with the same values.
    carregarLayouts();
    m_idSalvo = 0;
    m_nomeSalvo.clear();
}

void frmCadLayoutAcaoEmbarcadaKRX600::getLayoutAcaoEmbarcadaDetalheKRX600Ok(uint16_t ticket)
{
    SLOG("frmCadLayoutAcaoEmbarcadaKRX600::getLayoutAcaoEmbarcadaDetalheKRX600Ok", SDebug::ENTRADA, " %s\n",
         "getLayoutAcaoEmbarcadaDetalheKRX600Ok(uint16_t ticket)");
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kDetalhe))
        return;
    // Only the detail of the row now current fills the lists, and only once: an earlier row's
    // detail would make the layout look as if it held another layout's actions.
    const uint32_t pedido = apoioJanelas::idDoDado(m_conf->getComando(ticket).parametros);
    // If layout 5 is chosen and then layout 8, laemoid is 8: the reply for 5 is dropped and the
    // flag stays up. The reply for 8 passes and lowers the flag, so a second reply for 8 is
    // dropped as well.
    if (!m_aguardandoDetalhe || pedido != laemoid) {
        SLOG("frmCadLayoutAcaoEmbarcadaKRX600::getLayoutAcaoEmbarcadaDetalheKRX600Ok", SDebug::TESTE, " %s%u\n",
             "detalhe de outro layout ignorado: ", unsigned(pedido));
        return;
    }
    m_aguardandoDetalhe = false;
    // The order matters: carregarAcoes leaves out the ids it finds in the list that
    // carregarAcoesEmbarcadas fills.
    carregarAcoesEmbarcadas();
    carregarAcoes();
}

void frmCadLayoutAcaoEmbarcadaKRX600::carregarLayouts()
{
    SLOG("frmCadLayoutAcaoEmbarcadaKRX600::carregarLayouts", SDebug::TESTE, " %s\n", "carregarLayouts()");
    ui.lstwLayouts->clear();
    ++m_geracaoLayouts;
    for (const QStringList& l : m_conf->getLayoutAcaoEmbarcadaKRX600()) {
        if (l.size() < 2)
            continue;
        ui.lstwLayouts->addItem(novaLinha(l.at(1), l.at(0)));
    }
    // The layout just saved stays in view; otherwise the first one.
    if (apoioJanelas::selecionar(ui.lstwLayouts, m_idSalvo, m_nomeSalvo))
        return;
    // Selecting the row runs on_lstwLayouts_currentRowChanged, which sets laemoid and asks for the
    // detail.
    if (ui.lstwLayouts->count() > 0)
        ui.lstwLayouts->setCurrentRow(0);
    else
        m_aguardandoDetalhe = false; // no row: no detail to wait for
}

void frmCadLayoutAcaoEmbarcadaKRX600::carregarAcoesEmbarcadas()
{
    SLOG("frmCadLayoutAcaoEmbarcadaKRX600::carregarAcoesEmbarcadas", SDebug::TESTE, " %s\n",
         "carregarAcoesEmbarcadas()");
    // Read by laemoid; the caller has already made sure that the detail which arrived is that
    // layout's.
    const QList<QStringList> linhas = m_conf->getLayoutAcaoEmbarcadaDetalheKRX600(laemoid);
    ui.lstwAcoesEmbarcadas->clear();
    QList<QListWidgetItem*> itens;
    itens.reserve(linhas.size());
    for (const QStringList& l : linhas)
        if (l.size() >= 2)
            itens << novaLinha(l.at(1), l.at(0));
    adicionarOrdenado(ui.lstwAcoesEmbarcadas, itens);
}

void frmCadLayoutAcaoEmbarcadaKRX600::carregarAcoes()
{
    SLOG("frmCadLayoutAcaoEmbarcadaKRX600::carregarAcoes", SDebug::TESTE, " %s\n", "carregarAcoes()");
    const QList<QStringList> linhas = m_conf->getAcaoEmbarcadaKRX600();
    ui.lstwAcoes->clear();
    // The ids come from the rows on screen and go into a set, so that the layout's list is not
    // searched again for each cached action. With actions 1, 2 and 3 in the cache and 2 in the
    // layout, 1 and 3 are offered.
    QSet<uint32_t> noLayout;
    noLayout.reserve(ui.lstwAcoesEmbarcadas->count());
    for (int i = 0; i < ui.lstwAcoesEmbarcadas->count(); ++i)
        noLayout.insert(apoioJanelas::idDoItem(ui.lstwAcoesEmbarcadas->item(i)));
    QList<QListWidgetItem*> itens;
    itens.reserve(linhas.size());
    for (const QStringList& l : linhas) {
        if (l.size() < 2)
            continue;
        const uint32_t id = l.at(0).toUInt();
        if (noLayout.contains(id))
            continue;
        itens << novaLinha(l.at(1), QVariant::fromValue<uint>(id));
    }
    adicionarOrdenado(ui.lstwAcoes, itens);
}

void frmCadLayoutAcaoEmbarcadaKRX600::on_lstwLayouts_currentRowChanged(int currentRow)
{
    SLOG("frmCadLayoutAcaoEmbarcadaKRX600::on_lstwLayouts_currentRowChanged", SDebug::REDE, " %s\n",
         "on_lstwLayouts_currentRowChanged(int currentRow) ");
    // A row of -1 means that no layout is current. Nothing is requested and laemoid keeps its last
    // value.
    if (currentRow < 0)
        return;
    QListWidgetItem* item = ui.lstwLayouts->item(currentRow);
    // Set before the request, because a detail is accepted only when it was asked for this id.
    laemoid = apoioJanelas::idDoItem(item);
    ui.ledtNome->setText(item->text());
    emit getLayoutAcaoEmbarcadaDetalheKRX600(this, laemoid);
    if (laemoid == 0) {
        // Not saved yet: no detail of the server belongs to it; every cached action is offered.
        m_aguardandoDetalhe = false;
        ui.lstwAcoesEmbarcadas->clear();
        carregarAcoes();
        return;
    }
    m_aguardandoDetalhe = true;
    // The former layout's actions must not stand under the new name while the detail is on its
    // way.
    ui.lstwAcoesEmbarcadas->clear();
    ui.lstwAcoes->clear();
}

QString frmCadLayoutAcaoEmbarcadaKRX600::pedirNomeNovo()
{
    // An accepted name that is blank after simplified() opens a fresh dialog. A cancel, a usable
    // name or the destruction of the dialog ends the loop; the first and the last give a null
    // string.
    for (;;) {
        QPointer<QDialog> dialogo = new QDialog(this);
        dialogo->setObjectName(QStringLiteral("dlgNovoLayout"));
        dialogo->setWindowTitle(tr("Novo layout"));
        auto* caixa = new QVBoxLayout(dialogo);
        auto* linhaNome = new QHBoxLayout;
        linhaNome->addWidget(new QLabel(tr("Nome:"), dialogo));
        auto* nome = new QLineEdit(dialogo);
        nome->setObjectName(QStringLiteral("nome"));
        nome->setValidator(new QRegularExpressionValidator(padraoNome(), nome));
        linhaNome->addWidget(nome);
        caixa->addLayout(linhaNome);
        auto* linhaBotoes = new QHBoxLayout;
        auto* ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), dialogo);
        ok->setObjectName(QStringLiteral("btnOk"));
        ok->setDefault(true);
        auto* cancelar =
            new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), dialogo);
        cancelar->setObjectName(QStringLiteral("btnCancelar"));
        linhaBotoes->addWidget(ok);
        linhaBotoes->addWidget(cancelar);
        caixa->addLayout(linhaBotoes);
        connect(ok, &QPushButton::clicked, dialogo, &QDialog::accept);
        connect(cancelar, &QPushButton::clicked, dialogo, &QDialog::reject);
        const int r = InterfaceUsuario::executar(dialogo);
        // Null when the dialog was destroyed while it ran, for instance together with this window.
        // The line edit is its child and is gone too, which is also why the text is read before
        // the delete below.
        if (!dialogo)
            return QString();
        const QString texto = nome->text().simplified();
        delete dialogo;
        if (r != QDialog::Accepted)
            return QString();
        if (!texto.isEmpty())
            return texto;
    }
}

void frmCadLayoutAcaoEmbarcadaKRX600::on_btnAdicionar_clicked()
{
    const QString nome = pedirNomeNovo();
    if (nome.isEmpty())
        return;
    // No id: the layout is new until it is saved.
    ui.lstwLayouts->addItem(nome);
    // The last index is the new row only as long as the list keeps the order of insertion.
    // Selecting it runs the row slot with id 0, the case of a layout not saved yet.
    ui.lstwLayouts->setCurrentRow(ui.lstwLayouts->count() - 1);
}

void frmCadLayoutAcaoEmbarcadaKRX600::moverSelecionadas(QListWidget* origem, QListWidget* destino)
{
    if (m_aguardandoDetalhe || !origem->currentItem())
        return;
    QList<int> linhas;
    QList<QListWidgetItem*> novos;
    for (int i = 0; i < origem->count(); ++i) {
        QListWidgetItem* item = origem->item(i);
        if (!item->isSelected())
            continue;
        linhas << i;
        // A list widget item belongs to one list, so the destination gets a new one with the same
        // text and id.
        novos << novaLinha(item->text(), item->data(Qt::UserRole));
    }
    adicionarOrdenado(destino, novos);
    // Rows are removed from the bottom up, so that no removal shifts an index still to be used:
    // with rows 1 and 3 selected, 3 goes first and 1 keeps its place. takeItem hands the item
    // over, so it is deleted here.
    for (int i = linhas.size() - 1; i >= 0; --i)
        delete origem->takeItem(linhas.at(i));
}

void frmCadLayoutAcaoEmbarcadaKRX600::on_btnAdicionarAcao_clicked()
{
    SLOG("frmCadLayoutAcaoEmbarcadaKRX600::on_btnAdicionarAcao_clicked", SDebug::REDE, " %s %d\n",
         "on_btnAdicionarAcao_clicked()", int(ui.lstwAcoes->selectedItems().size()));
    moverSelecionadas(ui.lstwAcoes, ui.lstwAcoesEmbarcadas);
}

void frmCadLayoutAcaoEmbarcadaKRX600::on_btnRemoverAcao_clicked()
{
    SLOG("frmCadLayoutAcaoEmbarcadaKRX600::on_btnRemoverAcao_clicked", SDebug::REDE, " %s %d\n",
         "on_btnRemoverAcao_clicked()", int(ui.lstwAcoesEmbarcadas->selectedItems().size()));
    moverSelecionadas(ui.lstwAcoesEmbarcadas, ui.lstwAcoes);
}

QString frmCadLayoutAcaoEmbarcadaKRX600::idsAcoesEmbarcadas() const
{
    QString ids;
    // Ids 4 and 9 give "4 9 ", with the blank at the end; a layout without actions gives an empty
    // string.
    for (int i = 0; i < ui.lstwAcoesEmbarcadas->count(); ++i)
        ids += QString::number(apoioJanelas::idDoItem(ui.lstwAcoesEmbarcadas->item(i))) + QLatin1Char(' ');
    return ids;
}

void frmCadLayoutAcaoEmbarcadaKRX600::on_btnSalvar_clicked()
{
    QListWidgetItem* item = ui.lstwLayouts->currentItem();
    if (!item || m_aguardandoDetalhe)
        return;
    // What is saved is taken now: replies handled while the question is open may reload the lists.
    const uint32_t id = apoioJanelas::idDoItem(item);
    const QString nome = ui.ledtNome->text().simplified();
    const QString ids = idsAcoesEmbarcadas();
    const quint32 geracao = m_geracaoLayouts;
    if (!apoioJanelas::perguntar(this, windowTitle(),
                                 tr("Tem certeza que deseja alterar o layout \"%1\"?").arg(item->text())))
        return;
    // The counter is tested first because after a rebuild the pointer is dead. Comparing pointers
    // alone would not do: a new item may lie at the old address.
    if (geracao == m_geracaoLayouts && ui.lstwLayouts->currentItem() == item)
        item->setText(nome);
    // Set before the refill below, which selects the saved row by these values. A layout not saved
    // before has id 0 here.
    m_idSalvo = id;
    m_nomeSalvo = nome;
    // The save is emitted before the request for the layouts. The list is then refilled from the
    // cache without waiting, and once more when the reply comes.
    emit insLayoutAcaoEmbarcadaKRX600(this, id, nome, ids);
    emit getLayoutAcaoEmbarcadaKRX600(this);
    carregarLayouts();
}

void frmCadLayoutAcaoEmbarcadaKRX600::on_btnExcluir_clicked()
{
    QListWidgetItem* item = ui.lstwLayouts->currentItem();
    if (!item)
        return;
    // Id and name are copied before the question, since a reply handled while it is open can
    // rebuild the list and destroy the item.
    const uint32_t id = apoioJanelas::idDoItem(item);
    const QString nome = item->text();
    if (!apoioJanelas::perguntar(
            this, windowTitle(), tr("Tem certeza que deseja excluir o layout de ação embarcada \"%1\"?").arg(nome)))
        return;
    // The cache goes first; the server is told afterwards.
    m_conf->exlcuirLayoutAcaoEmbarcadaKRX600O(id);
    emit excluirLayoutAcaoEmbarcadaKRX600(this, id);
    carregarLayouts();
}

void frmCadLayoutAcaoEmbarcadaKRX600::on_btnEmbarcar_clicked()
{
    QListWidgetItem* item = ui.lstwLayouts->currentItem();
    if (ui.cmbVeiculos->currentIndex() < 1 || !item) {
        InterfaceUsuario::informacao(this, windowTitle(),
                                     tr("Você deve selecionar um layout e um veículo para embarcar!"));
        return;
    }
    // Tested before the count: while the detail is on its way the list is empty for any layout,
    // and the message about missing actions would be wrong.
    if (m_aguardandoDetalhe)
        return;
    if (ui.lstwAcoesEmbarcadas->count() == 0) {
        InterfaceUsuario::informacao(this, windowTitle(), tr("O layout deve conter pelo menos uma ação embarcada!"));
        return;
    }
    // Stored because the boarding goes on only in getMotoristasEmbarcadosOk. Another click
    // replaces the choice, and a reply for the former vehicle no longer matches.
    m_embarque.veioid = apoioJanelas::idDoItem(ui.cmbVeiculos);
    m_embarque.placa = ui.cmbVeiculos->currentText();
    m_embarque.laemoid = apoioJanelas::idDoItem(item);
    m_embarque.nome = item->text();
    emit getMotoristasEmbarcados(this, m_embarque.veioid);
}

void frmCadLayoutAcaoEmbarcadaKRX600::getMotoristasEmbarcadosOk(
    uint16_t nrTicket, QList<uint32_t> lstMotoristasEmbarcadosIds, QStringList lstMotoristasEmbarcadosNomes,
    QList<uint32_t> lstMotoristasEmbarcadosLogins, QStringList lstMotoristasEmbarcadosCliente,
    QStringList lstMotoristasEmbarcadosGerenciadora, char embStatus, QString embDtStatus)
{
    Q_UNUSED(lstMotoristasEmbarcadosNomes);
    Q_UNUSED(lstMotoristasEmbarcadosLogins);
    Q_UNUSED(lstMotoristasEmbarcadosCliente);
    Q_UNUSED(lstMotoristasEmbarcadosGerenciadora);
    Q_UNUSED(embStatus);
    Q_UNUSED(embDtStatus);
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, nrTicket, kMotoristas))
        return;
    const uint32_t pedido = apoioJanelas::idDoDado(m_conf->getComando(nrTicket).parametros);
    const uint32_t escolhido = ui.cmbVeiculos->currentIndex() >= 1 ? apoioJanelas::idDoItem(ui.cmbVeiculos) : 0;
    // The vehicle asked about, the one now in the box and the stored one must agree. If vehicle 12
    // was asked about and the box has moved to 15, the reply is dropped. Zero is refused
    // separately, since an empty box and an empty m_embarque would both agree with a request for
    // 0.
    if (pedido != escolhido || pedido != m_embarque.veioid || m_embarque.veioid == 0) {
        SLOG("frmCadLayoutAcaoEmbarcadaKRX600::getMotoristasEmbarcadosOk", SDebug::TESTE, " %s\n",
             "motoristas embarcados de um veiculo diferente do selecionado");
        return;
    }
    const pedidoEmbarque embarque = m_embarque;
    // Emptied at once, so that a second reply for the same vehicle finds veioid 0 and stops: one
    // click leads to one question at most.
    m_embarque = pedidoEmbarque();
    // The lack of a driver holds back only a vehicle for which temAcessorio reports the
    // kPerifericoMotorista accessory; other vehicles go on without one.
    const bool semMotorista =
        lstMotoristasEmbarcadosIds.isEmpty() && m_conf->temAcessorio(embarque.veioid, kPerifericoMotorista);
    // The choice and the driver result are captured by value, because m_embarque is already empty
    // and may be filled by another click before the question is answered.
    sessaoLogin::depoisDasLeituras(this, [this, embarque, semMotorista] {
        if (semMotorista) {
            InterfaceUsuario::informacao(
                this, QStringLiteral("Atenção"),
                tr("Para Embarque de Layout de Ações Embarcadas é necessário embarcar motorista."));
            return;
        }
        if (!apoioJanelas::perguntarNoVeiculo(this, windowTitle(),
                                              tr("Tem certeza que deseja embarcar \"%1\" no veículo \"%2\"?"),
                                              embarque.nome, embarque.placa))
            return;
        emit embarcarLayoutAcaoEmbarcadaKRX600(this, embarque.veioid, embarque.laemoid);
        // Back to the entry without a vehicle, so the next boarding needs a fresh choice.
        ui.cmbVeiculos->setCurrentIndex(0);
    });
}

// Needs only a vehicle: unlike boarding, it asks for no layout and no drivers, and the signal goes
// out right after the question.
void frmCadLayoutAcaoEmbarcadaKRX600::on_btnDesembarcar_clicked()
{
    if (ui.cmbVeiculos->currentIndex() < 1) {
        InterfaceUsuario::informacao(this, windowTitle(), tr("Você deve selecionar um veículo para desembarcar!"));
        return;
    }
    const uint32_t veioid = apoioJanelas::idDoItem(ui.cmbVeiculos);
    if (!apoioJanelas::perguntar(this, windowTitle(), tr("Tem certeza que deseja remover esta ação embarcada?")))
        return;
    emit desembarcarLayoutAcaoEmbarcadaKRX600(this, veioid);
    ui.cmbVeiculos->setCurrentIndex(0);
}
