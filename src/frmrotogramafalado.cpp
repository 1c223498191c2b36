// The route-sheet window: construction, opening, the loading chain, layouts and group pages.

#include "frmrotogramafalado.h"
#include "ui_dlgrotogramafalado.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "dadosareacircular.h"
#include "dadosareazpt.h"
#include "dadospontoreferencia.h"
#include "embarqueaguarde.h"
#include "inputdialog.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <algorithm>

namespace {

// The window right of the route sheets.
constexpr quint64 kDireitoRotograma = quint64(1) << 30;

// Accepts unaccented letters, digits, white space and the signs ! ? * . ( ) - _ in any number,
// none included. An accented letter cannot be typed in the search field.
const char* const kPadraoNome = "(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)";

// The loading chain, in order: each reply of a step sends the request of the next one; the reply
// of the last step ends the load.
struct passoCarga
{
    quint16 codigo; // the request sent, and the reply the step waits for
    void (*pedir)(frmRotogramaFalado* janela);
};

// Order matters at two points. Groups (395) come before their members (414), which are appended to
// them, and the four cache requests come before 414 because the candidates are built when the 411
// reply arrives. A new row also needs a reply slot that checks respostaEsperada and calls
// seguirCarga, or the chain stops there until the timer ends it.
const passoCarga kCadeia[] = {
    {394, [](frmRotogramaFalado* j) { emit j->getInfoSemParametro(j, 394); }}, // layouts
    {399, [](frmRotogramaFalado* j) { emit j->getInfoSemParametro(j, 399); }}, // spoken messages
    {395, [](frmRotogramaFalado* j) { emit j->getInfoSemParametro(j, 395); }}, // groups
    {41, [](frmRotogramaFalado* j) { emit j->getPontosReferencia(j); }},       // into the cache
    {190, [](frmRotogramaFalado* j) { emit j->getAreasZpt(j); }},             // into the cache
    {410, [](frmRotogramaFalado* j) { emit j->getAreas(j); }},                // into the cache
    {411, [](frmRotogramaFalado* j) { emit j->getAreaCircular(j); }},         // into the cache
    {414, [](frmRotogramaFalado* j) { emit j->getInfoSemParametro(j, 414); }}, // group members
};
constexpr int kPassos = int(sizeof(kCadeia) / sizeof(kCadeia[0]));

// The candidate points and areas: one row per cache list, read in this order (a later entry with
// an equal key replaces an earlier one), each into the points' or the areas' map.
struct fonteCandidatos
{
    // First half of each candidate's key. It must match, letter for letter, the text that
    // getPontosAreasRotogramaOk puts in the members' keys; otherwise the pages find no candidate
    // and leave the member out.
    const char* tipo;
    bool areas;
    void (*ler)(cliConf* conf, const QString& tipo, MapPontoArea* mapa);
};

// The number in each infoPontoArea is the vertex count charged to a layout: 4 for a ZPT area or a
// point, 1 for a circle, and the area's own count for "AREA". A group with one point, one circle
// and an area of 10 vertices therefore counts 4 + 1 + 10 = 15.
const fonteCandidatos kFontes[] = {
    {"AREA ZPT", true,
     [](cliConf* conf, const QString& tipo, MapPontoArea* mapa) {
         for (const dadosAreaZpt& a : conf->getAreasZpt())
             mapa->insert(chavePontoArea{tipo, a.getId()}, infoPontoArea{a.getNome(), 4, a.getRegra() != 0});
     }},
    {"PONTO", false,
     [](cliConf* conf, const QString& tipo, MapPontoArea* mapa) {
         // Only the points marked for boarding.
         for (const dadosPontoReferencia& p : conf->getPontosReferencia(true))
             mapa->insert(chavePontoArea{tipo, p.getPoreoid()}, infoPontoArea{p.getNome(), 4, false});
     }},
    {"CIRCULAR", true,
     [](cliConf* conf, const QString& tipo, MapPontoArea* mapa) {
         for (const dadosAreaCircular& a : conf->getAreasCircular())
             mapa->insert(chavePontoArea{tipo, a.getId()}, infoPontoArea{a.getNome(), 1, a.getRegra() != 0});
     }},
    {"AREA", true,
     [](cliConf* conf, const QString& tipo, MapPontoArea* mapa) {
         // Rows of texts: id, name, vertex count, login, date, rule; the first row holds the titles.
         const QList<QStringList> linhas = conf->getAreas();
         for (int i = 1; i < linhas.size(); ++i) {
             const QStringList& l = linhas.at(i);
             // Index 5, the rule, is read below, so a shorter row cannot be used.
             if (l.size() < 6)
                 continue;
             bool ok = false;
             // The ok flag tells an unreadable id from a real 0; without it each bad row would
             // land on the key of id 0.
             const quint32 id = l.at(0).toUInt(&ok);
             if (!ok)
                 continue;
             mapa->insert(chavePontoArea{tipo, id}, infoPontoArea{l.at(1), l.at(2).toInt(), l.at(5).toInt() != 0});
         }
     }},
};

} // namespace

frmRotogramaFalado::frmRotogramaFalado(QWidget* parent, cliConf* c)
    : QDialog(parent), ui(new Ui::dlgRotogramaFalado), conf(c), aguarde(nullptr), temporizadorCarga(nullptr)
{
    ui->setupUi(this);
    aguarde = new EmbarqueAguarde(this);
    temporizadorCarga = new QTimer(this);
    temporizadorCarga->setObjectName(QStringLiteral("temporizadorCarga"));
    temporizadorCarga->setSingleShot(true);
    // Runs when a step's reply has not come within prazoCarga. The load is abandoned, not retried.
    connect(temporizadorCarga, &QTimer::timeout, this, [this] {
        if (!carregando)
            return;
        // Logged before encerrarCarga, which sets passoPendente to -1 and so loses the code of the
        // missing reply.
        SLOG("frmRotogramaFalado::temporizadorCarga", SDebug::ERRO, " %s%u\n", "resposta não recebida: ",
             unsigned(passoPendente >= 0 ? kCadeia[passoPendente].codigo : 0));
        encerrarCarga();
        QPointer<frmRotogramaFalado> eu(this);
        // A reload can run while this window is hidden, so the message then takes the parent
        // widget as its owner.
        sessaoLogin::depoisDasLeituras(this, [eu] {
            if (eu)
                InterfaceUsuario::critica(eu->isVisible() ? static_cast<QWidget*>(eu) : eu->parentWidget(),
                                          eu->windowTitle(), tr("Dados do Rotograma Falado não recebidos."));
        });
    });
    connect(ui->btnFechar, &QPushButton::clicked, this, &QDialog::accept);

    ui->lblMensagemErro->hide();
    // Shown as plain text, so nothing in the message is read as markup.
    ui->lblMensagemErro->setTextFormat(Qt::PlainText);
    for (QTreeWidget* arvore : {ui->treeAcoesEntrar, ui->treeAcoesSair}) {
        arvore->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        arvore->expandAll();
    }
    // No layout yet: the designer's page goes and the layout buttons are disabled.
    on_lstwLayouts_currentItemChanged(nullptr, nullptr);
    ui->lePesquisar->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QLatin1String(kPadraoNome)), ui->lePesquisar));
    totalVertices = 0;
}

frmRotogramaFalado::~frmRotogramaFalado()
{
    delete ui;
}

// Both maps are emptied before conf is checked, so a null conf leaves them empty instead of
// holding old candidates. Each source then fills the map its areas flag selects.
void frmRotogramaFalado::montarCandidatos(cliConf* conf, MapPontoArea* pontos, MapPontoArea* areas)
{
    pontos->clear();
    areas->clear();
    if (!conf)
        return;
    for (const fonteCandidatos& f : kFontes)
        f.ler(conf, QString::fromLatin1(f.tipo), f.areas ? areas : pontos);
}

// ---- opening and the loading chain ------------------------------------------------------------

void frmRotogramaFalado::exibir()
{
    SLOG("frmRotogramaFalado::exibir", SDebug::ENTRADA, " %s\n", "exibir()");
    // Without the right nothing is shown and no request is sent.
    if (!apoioJanelas::exigirDireito(conf, kDireitoRotograma, tr("Restrição de acesso")))
        return;
    show();
    raise();
    iniciarCarga(true);
    // A request refused before it left ends the load at once: then there is nothing to wait for.
    if (carregando && carregandoComAguarde)
        aguarde->abrir();
}

void frmRotogramaFalado::updateDadosDeRotograma()
{
    SLOG("frmRotogramaFalado::updateDadosDeRotograma", SDebug::ENTRADA, " %s\n", "updateDadosDeRotograma()");
    // Marks that someone waits for the result: encerrarCarga then emits atualizaAreasGrupos even
    // when the load fails, as seguirCarga does when it succeeds.
    recargaPendente = true;
    iniciarCarga(false);
}

// Restarts the chain from step 0. If the load being replaced had the wait box, the new one
// inherits it, so a background reload in the middle of an opening does not lose track of the box.
void frmRotogramaFalado::iniciarCarga(bool comAguarde)
{
    // A load still running is replaced: its late replies are not the step waited for.
    carregandoComAguarde = comAguarde || (carregando && carregandoComAguarde);
    carregando = true;
    pedirPasso(0);
}

// The step and the timer are set before the request goes out, because a refusal can come back
// during the emission. encerrarCarga then stops the timer and resets the step; setting them
// afterwards would revive a load that has ended.
void frmRotogramaFalado::pedirPasso(int passo)
{
    passoPendente = passo;
    // Restarting the timer gives each step its own deadline, so a slow chain may take up to eight
    // times prazoCarga in all.
    temporizadorCarga->start(prazoCarga);
    kCadeia[passo].pedir(this);
}

// True only for the reply the running load waits for. The test on passoPendente also keeps -1 from
// being used as an index into kCadeia.
bool frmRotogramaFalado::respostaEsperada(quint16 codigo) const
{
    return carregando && passoPendente >= 0 && kCadeia[passoPendente].codigo == codigo;
}

// Called by each reply slot once its data is stored. With 8 steps, indexes 0 to 6 send the next
// request and index 7, the group members, completes the load.
void frmRotogramaFalado::seguirCarga()
{
    if (passoPendente + 1 < kPassos) {
        pedirPasso(passoPendente + 1);
        return;
    }
    // The last reply: the load is complete.
    temporizadorCarga->stop();
    carregando = false;
    carregandoComAguarde = false;
    recargaPendente = false;
    passoPendente = -1;
    emit atualizaAreasGrupos(grupos);
    fecharAguarde();
    // With no layouts at all, the current item is null before and after, so the handler runs with
    // null and disables the layout buttons.
    QListWidgetItem* antes = ui->lstwLayouts->currentItem();
    ui->lstwLayouts->setCurrentRow(0);
    // The groups and candidates changed: the pages are built again even when row 0 was current.
    if (ui->lstwLayouts->currentItem() == antes)
        on_lstwLayouts_currentItemChanged(antes, nullptr);
}

// Ends a load that did not complete: timeout, refusal, request not sent, or window closed. Data
// already received stays in place, and the pages are not rebuilt.
void frmRotogramaFalado::encerrarCarga()
{
    temporizadorCarga->stop();
    // Copied because the flag is cleared before the signal goes out.
    const bool recarga = recargaPendente;
    carregando = false;
    carregandoComAguarde = false;
    recargaPendente = false;
    passoPendente = -1;
    fecharAguarde();
    // The area editor waits for this window's reload with its own box open.
    if (recarga)
        emit atualizaAreasGrupos(grupos);
}

void frmRotogramaFalado::fecharAguarde()
{
    // Loads started by updateDadosDeRotograma may have no box, and both ways of ending a load come
    // through here.
    if (!aguarde->aberta() && !aguarde->isVisible())
        return;
    aguarde->setPodeFechar(true);
    aguarde->fechar();
}

void frmRotogramaFalado::closeEvent(QCloseEvent* event)
{
    // Stops the timer as well, so closing the window in the middle of a load does not bring up the
    // timeout message later.
    if (carregando)
        encerrarCarga();
    QDialog::closeEvent(event);
}

void frmRotogramaFalado::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // Page titles are built in code with translated words, so retranslateUi does not reach them;
    // the pages are rebuilt for the current layout.
    on_lstwLayouts_currentItemChanged(ui->lstwLayouts->currentItem(), nullptr);
}

void frmRotogramaFalado::ackGetRotogramas(MapIntStr& list)
{
    // This reply carries no ticket, so the step waited for is the only filter: a list that arrives
    // outside its turn is ignored.
    if (!respostaEsperada(394))
        return;
    // The list is filled with every layout again, so an old search text would no longer match what
    // is shown.
    ui->lePesquisar->clear();
    layouts = list;
    preencherLayouts();
    seguirCarga();
}

void frmRotogramaFalado::ackGetMensagensRotogramas(MapIntStr& listEntrada, MapIntStr& listSaida)
{
    if (!respostaEsperada(399))
        return;
    mensagensEntrada = listEntrada;
    mensagensSaida = listSaida;
    seguirCarga();
}

void frmRotogramaFalado::ackGetGruposRotograma(GruposRotograma& list)
{
    if (!respostaEsperada(395))
        return;
    // Replaces the groups together with their member lists. The 414 reply only appends, so a group
    // kept from the previous load would end up with each member twice.
    grupos = list;
    gruposExcluidos.clear();
    seguirCarga();
}

void frmRotogramaFalado::getPontosReferenciaOk(uint16_t nrTicket)
{
    // Two tests: the ticket must belong to a request of this window, and the chain must be at this
    // step. The other three cache replies are checked the same way.
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, 41) || !respostaEsperada(41))
        return;
    seguirCarga();
}

void frmRotogramaFalado::getAreasZptOk(uint16_t nrTicket)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, 190) || !respostaEsperada(190))
        return;
    seguirCarga();
}

void frmRotogramaFalado::getAreasOk(uint16_t nrTicket)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, 410) || !respostaEsperada(410))
        return;
    seguirCarga();
}

void frmRotogramaFalado::getAreaCircularOk(uint16_t nrTicket)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, 411) || !respostaEsperada(411))
        return;
    // Points, ZPT areas and plain areas arrived in earlier steps and circles just now, so this is
    // the first moment when all four sources are up to date.
    montarCandidatos(conf, &pontosDisponiveis, &areasDisponiveis);
    seguirCarga();
}

void frmRotogramaFalado::getPontosAreasRotogramaOk(QList<RelacaoGrupoPontoArea>& list)
{
    if (!respostaEsperada(414))
        return;
    const QString ponto = QStringLiteral("PONTO");
    const QString zpt = QStringLiteral("AREA ZPT");
    const QString area = QStringLiteral("AREA");
    const QString circular = QStringLiteral("CIRCULAR");
    // Type 'P' is a point; type 'A' is told apart by tipoArea. A row of another kind adds no
    // member.
    for (const RelacaoGrupoPontoArea& r : list) {
        grupoRotograma& g = grupos[r.idGrupo];
        if (r.tipo == 'P')
            g.pontos.append(chavePontoArea{ponto, r.idItem});
        else if (r.tipo == 'A' && r.tipoArea == QLatin1String("ZPT"))
            g.areas.append(chavePontoArea{zpt, r.idItem});
        else if (r.tipo == 'A' && r.tipoArea == QLatin1String("AREA"))
            g.areas.append(chavePontoArea{area, r.idItem});
        else if (r.tipo == 'A' && r.tipoArea == QLatin1String("CIRCULAR"))
            g.areas.append(chavePontoArea{circular, r.idItem});
    }
    seguirCarga();
}

void frmRotogramaFalado::comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro)
{
    Q_UNUSED(erro);
    // A refusal carries the ticket but not the requester, so the stored command tells whether it
    // was this window's.
    const stComando c = conf->getComando(nrTicket);
    if (c.solicitante.data() != this)
        return;
    // The main window shows the server's text.
    SLOG("frmRotogramaFalado::comandoRecusado", SDebug::ERRO, " %s%u\n", "recusado: ", unsigned(nrComando));
    // Applies to any refused command of this window, saving a layout as well as a step of the
    // load: the load ends and the window closes.
    encerrarCarga();
    reject();
}

void frmRotogramaFalado::comandoNaoEnviado(QObject* solicitante, uint16_t nrComando, QString erro)
{
    // No ticket is used here; the requester itself is compared.
    if (solicitante != this)
        return;
    SLOG("frmRotogramaFalado::comandoNaoEnviado", SDebug::ERRO, " %s%u\n", "não enviado: ", unsigned(nrComando));
    encerrarCarga();
    reject();
    QPointer<frmRotogramaFalado> eu(this);
    sessaoLogin::depoisDasLeituras(this, [eu, erro] {
        // The parent owns the message because reject() has already hidden this window.
        if (eu)
            InterfaceUsuario::critica(eu->parentWidget(), tr("Comando não enviado"), erro);
    });
}

// ---- layouts ----------------------------------------------------------------------------------

void frmRotogramaFalado::preencherLayouts()
{
    QListWidget* lista = ui->lstwLayouts;
    lista->clear();
    // Ascending id, the id read as unsigned.
    QList<quint32> ids;
    ids.reserve(layouts.size());
    // Keys are signed in the map but ordered as unsigned: -1 becomes 4294967295 and goes last, not
    // first. The cast back to qint32 below finds the same entry again.
    for (auto it = layouts.constBegin(); it != layouts.constEnd(); ++it)
        ids << quint32(it.key());
    std::sort(ids.begin(), ids.end());
    for (quint32 id : ids) {
        auto* item = new QListWidgetItem(layouts.value(qint32(id)));
        item->setData(Qt::UserRole, id);
        lista->addItem(item);
    }
}

uint32_t frmRotogramaFalado::layoutAtual() const
{
    return apoioJanelas::idDoItem(ui->lstwLayouts->currentItem());
}

// The comparison is exact, so names that differ only in case count as different. The message is
// shown here; callers just stop on true.
bool frmRotogramaFalado::layoutJaCadastrado(const QString& nome, const QString& mensagem)
{
    // Only the listed items count: a search may have hidden some.
    const QListWidget* lista = ui->lstwLayouts;
    for (int i = 0; i < lista->count(); ++i) {
        if (lista->item(i)->text() == nome) {
            InterfaceUsuario::informacao(this, tr("Nome já cadastrado"), mensagem);
            return true;
        }
    }
    return false;
}

void frmRotogramaFalado::on_btnPesquisar_clicked()
{
    QListWidget* lista = ui->lstwLayouts;
    const QString texto = ui->lePesquisar->text();
    if (!texto.isEmpty()) {
        // Runs from the end because takeItem shifts the later rows up. The items leave the widget
        // but stay in layouts, from which on_btnLimpar_clicked restores them; until then, a second
        // search narrows the first.
        for (int i = lista->count() - 1; i >= 0; --i) {
            if (!lista->item(i)->text().contains(texto, Qt::CaseInsensitive))
                delete lista->takeItem(i);
        }
    }
    // The search may have removed the current item; choosing the first one left gives the pages a
    // layout again.
    if (!lista->currentItem() && lista->count() > 0)
        lista->setCurrentRow(0);
}

void frmRotogramaFalado::on_btnLimpar_clicked()
{
    ui->lePesquisar->clear();
    QListWidget* lista = ui->lstwLayouts;
    // Equal counts mean the search hid nothing, so the list, its selection and the pages stay as
    // they are.
    if (lista->count() == layouts.size())
        return;
    // Taken before the refill, which deletes the items; the layout is then found again by its id.
    const quint32 escolhido = layoutAtual();
    preencherLayouts();
    for (int i = 0; i < lista->count(); ++i) {
        if (apoioJanelas::idDoItem(lista->item(i)) == escolhido) {
            lista->setCurrentRow(i);
            break;
        }
    }
    if (!lista->currentItem() && lista->count() > 0)
        lista->setCurrentRow(0);
}

void frmRotogramaFalado::on_btnNovoLayout_clicked()
{
    adicionandoGrupo = false;
    const QString nome = InputDialog::pedirTexto(this, tr("Cadastrar Layout Rotograma Falado"),
                                                 tr("Digite o nome do novo Layout:"), 50, QString());
    if (nome.isEmpty())
        return;
    if (layoutJaCadastrado(nome, tr("Nome de Layout de Rotograma Falado já cadastrado.")))
        return;
    // Id 0 asks for a new layout, while a rename sends the same command with an existing id. The
    // new item appears when iuLayoutRotogramaOk brings the id the server gave it.
    emit iuLayoutRotograma(this, 397, 0, nome);
}

void frmRotogramaFalado::on_btnRenomearLayout_clicked()
{
    QListWidgetItem* item = ui->lstwLayouts->currentItem();
    if (!item)
        return;
    adicionandoGrupo = false;
    const QString antigo = item->text();
    const QString nome = InputDialog::pedirTexto(this, tr("Renomear Layout Rotograma Falado"),
                                                 tr("Digite o novo nome do Layout:"), 50, antigo);
    // A cancelled, empty or unchanged name sends nothing. Leaving here when unchanged also keeps
    // the item from being reported as a duplicate of itself.
    if (nome.isEmpty() || nome == antigo)
        return;
    if (layoutJaCadastrado(nome, tr("Nome de Layout de Rotograma Falado já cadastrado.")))
        return;
    // Shown at once, before the server answers.
    const quint32 id = apoioJanelas::idDoItem(item);
    item->setText(nome);
    // Keeps the map in step with the item; otherwise clearing a search, which refills from
    // layouts, would bring the old name back.
    layouts.insert(qint32(id), nome);
    emit iuLayoutRotograma(this, 397, id, nome);
}

void frmRotogramaFalado::on_btnExcluirLayout_clicked()
{
    QListWidgetItem* item = ui->lstwLayouts->currentItem();
    if (!item)
        return;
    if (!apoioJanelas::perguntar(this, tr("Excluir Layout Rotograma Falado"),
                                 tr("Deseja realmente excluir o Layout %1?").arg(item->text())))
        return;
    // The id is needed after the item has been deleted, to remove the layout from the map.
    const quint32 id = apoioJanelas::idDoItem(item);
    emit iuLayoutRotograma(this, 398, id, QString());
    // The next layout becomes current and shows its pages. The deleted layout's groups stay in
    // 'grupos' until the next load.
    delete ui->lstwLayouts->takeItem(ui->lstwLayouts->row(item));
    // Without this, clearing a search would list the deleted layout again, and the counts compared
    // in on_btnLimpar_clicked would differ.
    layouts.remove(qint32(id));
}

void frmRotogramaFalado::iuLayoutRotogramaOk(uint32_t id, QString name)
{
    // A renamed layout is already in the map, so its confirmation ends here; a new id goes on to
    // be listed.
    if (id == 0 || layouts.contains(qint32(id)))
        return;
    auto* item = new QListWidgetItem(name);
    item->setData(Qt::UserRole, id);
    ui->lstwLayouts->addItem(item);
    // Selecting the item runs the page handler, which empties the page area unless groups of this
    // layout are already loaded.
    ui->lstwLayouts->setCurrentItem(item);
    layouts.insert(qint32(id), name);
}

// ---- layout selection and pages ---------------------------------------------------------------

void frmRotogramaFalado::on_lstwLayouts_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    Q_UNUSED(previous);
    const bool comLayout = current != nullptr;
    for (QWidget* b : {static_cast<QWidget*>(ui->btnRenomearLayout), static_cast<QWidget*>(ui->btnExcluirLayout),
                       static_cast<QWidget*>(ui->btnEmbarcarLayout), static_cast<QWidget*>(ui->btnAdicionarGrupo)})
        b->setEnabled(comLayout);
    // Also sets totalVertices to 0, which the loop below adds to; without it each selection would
    // add to the previous layout's total.
    removerPaginas();
    if (!comLayout) {
        limparAcoes();
        return;
    }
    const quint32 idLayout = apoioJanelas::idDoItem(current);
    const QString vertices = tr("vértices");
    const QString sentido = tr(" ( SENTIDO DA VIA )");
    QToolBox* caixa = ui->tbGrupos;
    // Holds back repainting while the pages are added one by one; it is turned on again right
    // after the loop.
    caixa->setUpdatesEnabled(false);
    for (auto g = grupos.constBegin(); g != grupos.constEnd(); ++g) {
        if (g->idLayout != idLayout)
            continue;
        QListWidget* pagina = criarPagina();
        int verticesPagina = 0;
        auto acrescentar = [&](const QList<chavePontoArea>& chaves, const MapPontoArea& candidatos) {
            for (const chavePontoArea& chave : chaves) {
                const auto c = candidatos.constFind(chave);
                // A member the cache no longer holds is neither shown nor counted.
                if (c == candidatos.constEnd())
                    continue;
                verticesPagina += c->qtdVertices;
                auto* item = new QListWidgetItem(c->nome);
                // The key is stored as text with the item, since the visible name does not
                // identify a point or area.
                item->setData(kPapelChave, chave.texto());
                pagina->addItem(item);
            }
        };
        acrescentar(g->pontos, pontosDisponiveis);
        acrescentar(g->areas, areasDisponiveis);
        totalVertices += verticesPagina;
        // All three values go into one arg() call, so a group name that contains "%2" is left as
        // it is. A group "A" of 15 vertices gets "A (15 vértices)".
        QString titulo = QStringLiteral("%1 (%2 %3)").arg(g->nome, QString::number(verticesPagina), vertices);
        if (g->acoes.regra)
            titulo += sentido;
        // count() is read before addItem, so it equals the index the new page is about to get.
        // This holds as long as pages are appended at the end.
        idsGrupos.insert(caixa->count(), g.key());
        caixa->addItem(pagina, paraTitulo(titulo));
    }
    caixa->setUpdatesEnabled(true);
    // A total equal to kMaxVertices is still accepted; with 3 more, the message asks for a
    // reduction of 3.
    const bool excedido = totalVertices > kMaxVertices;
    if (excedido)
        ui->lblMensagemErro->setText(
            tr("Limite de vértices atingido. Favor reduzir %n vértices do Layout", nullptr, totalVertices - kMaxVertices));
    // Decided after the loop, overriding the enabling done at the top of this method for any
    // layout.
    ui->btnEmbarcarLayout->setEnabled(!excedido);
    ui->lblMensagemErro->setVisible(excedido);
    if (caixa->count() > 0) {
        // The first page added is already current, so setCurrentIndex(0) may emit nothing; the
        // handler is called directly to make sure the actions of the first group are shown.
        caixa->setCurrentIndex(0);
        on_tbGrupos_currentChanged(0);
    } else {
        limparAcoes();
    }
}

void frmRotogramaFalado::removerPaginas()
{
    totalVertices = 0;
    // Emptied before the pages go, so that no index still leads to a group whose page is being
    // removed.
    idsGrupos.clear();
    QToolBox* caixa = ui->tbGrupos;
    while (caixa->count() > 0) {
        const int ultima = caixa->count() - 1;
        QWidget* pagina = caixa->widget(ultima);
        caixa->removeItem(ultima);
        // QToolBox::removeItem takes the page out but does not delete it, so without this line the
        // pages would pile up as hidden children.
        delete pagina;
    }
}

QListWidget* frmRotogramaFalado::criarPagina()
{
    // Created as a child of the toolbox, so it has an owner even before addItem; removerPaginas
    // deletes it.
    auto* pagina = new QListWidget(ui->tbGrupos);
    pagina->setSelectionMode(QAbstractItemView::SingleSelection);
    pagina->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pagina->setStyleSheet(QStringLiteral("@QScrollBar:horizontal { height: 0px; width: 0px; } "
                                         "QScrollBar:vertical { height: 75px; width: 15px; }@"));
    return pagina;
}
