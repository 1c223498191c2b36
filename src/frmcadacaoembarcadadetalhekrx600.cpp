/*
 * Edits one embedded action in a dialog, turning its stored condition and action texts into form
 * controls and rows, and those back into texts on saving. An opening runs through exec(), which
 * blanks the form and asks for the point-group names; the first reply loads the action from the
 * cache, while a refusal or a timeout closes the dialog. The tables of itensAcaoEmbarcada drive
 * both directions, naming the control behind a field and how its value is kept. Macro lists arrive
 * later, layout by layout, so ids still to be selected wait in members. A successful save leaves
 * its result in m_retorno.
 */
#include "frmcadacaoembarcadadetalhekrx600.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "dadoslayoutrb72.h"
#include "dadosmacrorb72.h"
#include "frmbuscar.h"
#include "interfaceusuario.h"
#include "rolagemalemde.h"
#include "sdebug.h"
#include "sessaologin.h"
#include "sframeeventoitemacaozpt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QPushButton>
#include <QTimeEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace
{
// Command codes handed to ehMinhaResposta() with a ticket, so that a reply to some other request
// is left alone.
constexpr quint32 kDetalheLayout = 139;
constexpr quint32 kNomesGrupos = 182;
// A names reply must hold exactly this many entries; an entry's position, 0 to 14, becomes the
// group's id.
constexpr int kGrupos = 15;
constexpr quint8 kPosicaoPropria = 255; // a macro's own entry of a layout
// Menu entries of this type are kept out of the macro lists.
constexpr quint8 kTipoOculto = 1;
// The row kinds given to sFrameEventoItemAcaoZpt, one for the module page and one for the
// actuation page.
constexpr int kLinhaModulo = 0;
constexpr int kLinhaAtuacao = 8;
constexpr char kDispositivo = 3;
// Actuator types offered to module rows (E, S, O, R, G, J, H) and to actuation rows (S), and the
// codes left out of each.
const QList<quint8> kTiposModulo{'E', 'S', 'O', 'R', 'G', 'J', 'H'};
const QList<quint8> kTiposAtuacao{'S'};
// Code 220 is dropped from both kinds of row, 212 from module rows alone and 517 from actuation
// rows alone. The test looks at the code, whatever type letter the actuator was listed under.
const QList<quint32> kForaModulo{212, 219, 220, 224, 227, 228, 229, 535, 541, 651, 660};
const QList<quint32> kForaAtuacao{220, 228, 517};
constexpr quint8 kFamiliaKrx600 = 2;

namespace I = itensAcaoEmbarcada;

// A row's event-combo entry "Nenhuma" (data "-1") chooses nothing.
bool semModulo(const sFrameEventoItemAcaoZpt* r)
{
    // A combo with no current entry gives an invalid QVariant, which toInt() would turn into 0 and
    // so pass for a code; it is therefore tested first.
    const QVariant d = r->cboTipo()->currentData();
    return !d.isValid() || d.toString() == QLatin1String("-1") || d.toInt() == -1;
}
} // namespace

// Builds the form and its fixed limits once. No action data is read here: that waits for exec(),
// which can run more than once on the same object.
frmCadAcaoEmbarcadaDetalheKRX600::frmCadAcaoEmbarcadaDetalheKRX600(QWidget* parent, cliConf* conf, uint32_t aemoid,
                                                                   QString aemnome, bool editando)
    : QDialog(parent), m_conf(conf), m_aemoid(aemoid), m_aemnome(aemnome), m_editando(editando)
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::frmCadAcaoEmbarcadaDetalheKRX600", SDebug::ENTRADA, " %s\n",
         "> Criando objeto");
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // Has to come before any use of ui. It also connects the on_control_signal slots by object
    // name, which is why they have no connect() here; renaming a control or such a slot breaks the
    // link without a compile error. aplicar() and formulario() look controls up by the same names.
    ui.setupUi(this);
    m_layoutModulos = montarJanela(ui.tabModulos, &m_areaModulos, &m_frameModulos);
    m_layoutAtuacao = montarJanela(ui.tabAtuacao, &m_areaAtuacao, &m_frameAtuacao);
    // A QSpinBox silently clamps to its maximum, 99 by default, so a stored time of 300 would load
    // as 99 and be saved that way. The limits below are there for the same reason, 255 for the
    // speed fields and 65535 for the intervals.
    ui.spnTempoAtivacao->setMaximum(65535);
    for (QSpinBox* s : {ui.spnAcaoMaximaUrbana, ui.spnAcaoMaximaUrbanaChuva, ui.spnAcaoMaximaRodoviaria,
                        ui.spnAcaoMaximaRodoviariaChuva})
        s->setMaximum(255);
    for (QSpinBox* s : {ui.spnAcaoIgnicaoLigadaGprs, ui.spnAcaoIgnicaoDesligadaGprs, ui.spnAcaoIgnicaoLigadaSatelital,
                        ui.spnAcaoIgnicaoDesligadaSatelital})
        s->setMaximum(65535);
    // Accepts unaccented letters, digits, white space and ! ? * . ( ) - _. The group may repeat
    // zero times, so an empty name passes here and is caught on saving.
    ui.ledtNome->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), this));
    m_prazoNomes.setObjectName(QStringLiteral("prazoNomes"));
    // One wait per opening: exec() starts the timer, and a reply, a refusal or the closing of the
    // dialog stops it.
    m_prazoNomes.setSingleShot(true);
    m_prazoNomes.setInterval(apoioJanelas::kPrazoResposta);
    connect(&m_prazoNomes, &QTimer::timeout, this, &frmCadAcaoEmbarcadaDetalheKRX600::nomesNaoRecebidos);
    // Whole where the screen has room; on a laptop's the form scrolls, every control in reach.
    new rolagemAlemDe(ui.rolagem, QSize(1280, 700));
}

frmCadAcaoEmbarcadaDetalheKRX600::~frmCadAcaoEmbarcadaDetalheKRX600() = default;

// Fills a tab page with a scroll area and returns the layout that takes the rows. The area and the
// inner frame go back through the pointers, the frame being the parent given to new rows. Meant to
// run once per page, since a widget that already has a layout refuses a second one.
QVBoxLayout* frmCadAcaoEmbarcadaDetalheKRX600::montarJanela(QWidget* pagina, QScrollArea** area, QFrame** frame)
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::montarJanela", SDebug::ENTRADA, " %s\n", "montarJanela()");
    auto* vl = new QVBoxLayout(pagina);
    *area = new QScrollArea(this);
    *frame = new QFrame(this);
    (*area)->setWidget(*frame);
    (*area)->setWidgetResizable(true);
    // Set on the inner frame and not on the page, so that the rows scroll while the page's own
    // layout holds just the scroll area.
    auto* linhas = new QVBoxLayout(*frame);
    // The rows stand at the top of the page, one under the other.
    linhas->setAlignment(Qt::AlignTop);
    // Reparents the area from the dialog to the page, which owns it from then on; setWidget() has
    // already given the frame to the area.
    vl->addWidget(*area);
    return linhas;
}

// Brings the form back to its blank state before a load. The order matters in places: the lists
// are refilled before their indexes are reset, and both row layouts end up empty, which
// carregarDados() relies on when it decides whether to add a blank row.
void frmCadAcaoEmbarcadaDetalheKRX600::limpar()
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::limpar", SDebug::ENTRADA, " %s\n", "limpar()");
    // 1, 2: first pages; the telemetry conditions are never offered.
    ui.tbwItens->setCurrentIndex(0);
    ui.tabTelemetria->setEnabled(false);
    // indexOf() gives -1 from the second opening on, because the tab is already gone. removeTab()
    // does not delete the page, so its controls can still be reset here and found by name.
    const int telemetria = ui.tbwItens->indexOf(ui.tabTelemetria);
    if (telemetria >= 0)
        ui.tbwItens->removeTab(telemetria);
    ui.tbwAcoes->setCurrentIndex(0);
    // 3 to 5
    ui.ledtNome->clear();
    ui.spnTempoAtivacao->setValue(0);
    preencherCombos();
    removerTodosItens(m_layoutModulos);
    // 6: driver state
    ui.rbtnItemNenhum->setChecked(true);
    // 7: the item macro list
    ui.cmbItemLayout->setCurrentIndex(0);
    // preencherCombos() refills the layout combo with its signals blocked and leaves it at entry
    // 0, so setting index 0 again emits nothing. The macro list is therefore emptied by hand
    // instead of through layoutEscolhido().
    ui.cmbItemMacro->clear();
    ui.cmbItemMacro->addItem(tr("Selecione..."));
    // 8 to 11: operation values, condition combos, areas and points, telemetry
    ui.spnItemHorimetro->setValue(0);
    ui.dspntemOdometro->setValue(0.0);
    ui.tedtItemHorarioInicial->setTime(QTime(0, 0));
    ui.tedtItemHorarioFinal->setTime(QTime(0, 0));
    for (QLineEdit* l : {ui.ledtItemArea, ui.ledtItemCercaRota, ui.ledtItemPontos, ui.ledtItemGrupoPontos})
        l->clear();
    for (QCheckBox* c : {ui.chkItemFalhaPressaoOleo, ui.chkItemIgnicaoSemGiro, ui.chkItemExcessoRotacao,
                         ui.chkItemEmbreagem, ui.chkItemExcessoMarchaLenta, ui.chkItemFalhaTempArref,
                         ui.chkItemBanguela, ui.chkItemExcessoVelocidade, ui.chkItemTensaoAltenador,
                         // 13, 15: action settings, driver actions
                         ui.chkAcaoZerarContadoresAcoes, ui.chkAcaoExecAcoesFinal, ui.chkAcaoLogoff})
        c->setChecked(false);
    // 12: the actuation rows
    removerTodosItens(m_layoutAtuacao);
    for (QSpinBox* s : {ui.spnAcaoMaximaUrbana, ui.spnAcaoMaximaUrbanaChuva, ui.spnAcaoMaximaRodoviaria,
                        ui.spnAcaoMaximaRodoviariaChuva, ui.spnAcaoIgnicaoLigadaGprs, ui.spnAcaoIgnicaoDesligadaGprs,
                        ui.spnAcaoIgnicaoLigadaSatelital, ui.spnAcaoIgnicaoDesligadaSatelital})
        s->setValue(0);
    // An index that really changes here runs that combo's slot; going back to 0 on an area or
    // point kind, for example, also clears its name field.
    for (QComboBox* c :
         {ui.cmbItemOperacao, ui.cmbItemIdentificacao, ui.cmbItemDesengate, ui.cmbItemSensorPortaMotorista,
          ui.cmbItemSensorPortas, ui.cmbItemSensorPortaCarona, ui.cmbItemSensorBau, ui.cmbItemSensorBauTraseiro,
          ui.cmbItemTrava5Roda, ui.cmbItemSensorBauLateral, ui.cmbItemTravaBau, ui.cmbItemTravaBauLateral,
          ui.cmbItemTravaBauTraseiro, ui.cmbItemBloqueio, ui.cmbItemSirene, ui.cmbItemBuzzer, ui.cmbItemPisca,
          ui.cmbItemArea, ui.cmbItemCercaRota, ui.cmbItemPontos, ui.cmbItemGrupoPontos, ui.cmbItemLimpador,
          ui.cmbItemFreioMotor, ui.cmbItemCaixaMarcha, ui.cmbItemSaida, ui.cmbItemMotorFuncionando,
          ui.cmbAcaoDeltaTelemetria, ui.cmbAcaoUrbanoRodoviario, ui.cmbAcaoPosicao, ui.cmbAcaoDesengate,
          ui.cmbAcaoSensorPortaMotorista, ui.cmbAcaoSensorPortas, ui.cmbAcaoSensorPortaCarona, ui.cmbAcaoSensorBau,
          ui.cmbAcaoSensorBauTraseiro, ui.cmbAcaoTrava5Roda, ui.cmbAcaoSensorBauLateral, ui.cmbAcaoBauLateral,
          ui.cmbAcaoTravaBau, ui.cmbAcaoTravaBauTraseiro, ui.cmbAcaoBloqueio, ui.cmbAcaoSirene, ui.cmbAcaoBuzzer,
          ui.cmbAcaoPisca, ui.cmbAcaoLayout, ui.cmbAcaoDispararAudio, ui.cmbAcaoControleImagem,
          ui.cmbAcaoCameras})
        c->setCurrentIndex(0);
    // 15: the action macro list
    ui.cmbAcaoMacro->clear();
    ui.cmbAcaoMacro->addItem(tr("Selecione..."));
    // 16: cameras
    ui.spnAcaoIntervaloImagens->setValue(0);
    ui.spnAcaoQuantidadeImagens->setValue(0);
    // Disabled directly, because the slot of cmbAcaoControleImagem runs only when its index
    // changes and would not run on a form already at 0.
    for (QWidget* w : {static_cast<QWidget*>(ui.cmbAcaoCameras), static_cast<QWidget*>(ui.spnAcaoIntervaloImagens),
                       static_cast<QWidget*>(ui.spnAcaoQuantidadeImagens)})
        w->setEnabled(false);
}

// Refills the lists whose entries come from the cache or are fixed in this code. A cached row has
// its id in column 0 and its text in column 1, and rows with fewer than two columns are skipped.
// Entry 0 carries data 0, which stands for no choice.
void frmCadAcaoEmbarcadaDetalheKRX600::preencherCombos()
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::preencherCombos", SDebug::ENTRADA, " %s\n", "preencherCombos()");
    const QString selecione = tr("Selecione...");
    // The run-time lists: each starts with "Selecione..." (data 0), then its fixed entries or the
    // cache's rows (text column, data column, whether the data is kept as a number).
    struct lista
    {
        QComboBox* combo;
        QList<QPair<QString, int>> fixas;
    };
    // The data, not the position, identifies a kind of analysis. In the point-group list below the
    // order differs: data 1 sits at index 3 there, but at index 1 in the area and point lists.
    const QList<QPair<QString, int>> analise{
        {tr("Analisa se está dentro"), 1}, {tr("Analisa se entrou"), 2}, {tr("Analisa se saiu"), 3}};
    const lista fixas[] = {
        {ui.cmbItemArea, analise},
        {ui.cmbItemPontos, analise},
        {ui.cmbItemGrupoPontos,
         {{tr("Analisa se entrou em qualquer ponto"), 2},
          {tr("Analisa se saiu de qualquer ponto"), 3},
          {tr("Analisa se está em qualquer ponto"), 1}}},
        {ui.cmbAcaoPosicao, {{tr("Envio GPRS ou satelital"), 2}}},
    };
    ui.cmbItemIdentificacao->clear();
    ui.cmbItemIdentificacao->addItem(selecione, 0);
    for (const QStringList& m : m_conf->getMotoristas())
        if (m.size() >= 2)
            ui.cmbItemIdentificacao->addItem(m.at(1), m.at(0));
    for (const lista& l : fixas) {
        l.combo->clear();
        l.combo->addItem(selecione, 0);
        for (const auto& e : l.fixas)
            l.combo->addItem(e.first, e.second);
    }
    ui.cmbAcaoDispararAudio->clear();
    ui.cmbAcaoDispararAudio->addItem(selecione, 0);
    for (const QStringList& a : m_conf->getAudioZpt())
        if (a.size() >= 2)
            ui.cmbAcaoDispararAudio->addItem(m_conf->traduzirTexto(a.at(1)), a.at(0));
    // Both layout lists from one read; refilling them must not ask for macros.
    const QSignalBlocker b1(ui.cmbItemLayout);
    // The blockers last until the function returns, so they also cover the loop that fills both
    // combos. Without them, a change of index during the refill would reach layoutEscolhido().
    const QSignalBlocker b2(ui.cmbAcaoLayout);
    ui.cmbAcaoLayout->clear();
    ui.cmbItemLayout->clear();
    ui.cmbItemLayout->addItem(selecione, 0);
    ui.cmbAcaoLayout->addItem(selecione, 0);
    const QList<QStringList> layouts = m_conf->getLayoutRb72();
    // Layout ids are stored as numbers, while driver and audio ids stay text; idDoDado() is what
    // the rest of the editor uses to read either form as an id.
    for (QComboBox* c : {ui.cmbItemLayout, ui.cmbAcaoLayout})
        for (const QStringList& l : layouts)
            if (l.size() >= 2)
                c->addItem(l.at(1), l.at(0).toUInt());
}

// Goes from the last item to the first, so that taking one does not shift those still to be
// visited. takeAt() hands over the layout item alone, hence the separate delete for its widget.
// Deletion is immediate, so this must not be called from a signal of one of the rows;
// removerLinha() covers that case.
void frmCadAcaoEmbarcadaDetalheKRX600::removerTodosItens(QLayout* layout)
{
    for (int i = layout->count() - 1; i >= 0; --i) {
        QLayoutItem* item = layout->takeAt(i);
        delete item->widget();
        delete item;
    }
}

// Runs one opening from start to end and returns the dialog's result. It resets what an earlier
// opening left waiting, blanks the form, asks for the group names and then blocks until the dialog
// closes; the action itself is loaded by getConfigGrupoPontoOk() in the meantime.
int frmCadAcaoEmbarcadaDetalheKRX600::exec()
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::exec", SDebug::ENTRADA, " %s\n", "exec()");
    setWindowTitle(tr("Cadastro de Ações Embarcadas - ZPT ") + m_aemnome);
    // Nothing waited for in an earlier use is selected in this one.
    m_layoutItemPendente = m_macroItemReselecionar = 0;
    m_layoutAcaoPendente = m_macroAcaoReselecionar = 0;
    // Makes the first row of this opening read the actuators from the cache again; later rows
    // reuse those lists.
    m_entradasLidas = false;
    limpar();
    ui.ledtNome->setText(m_aemnome);
    // Nothing is saved before the action is loaded: its rows come with the names of the point groups.
    ui.btnSalvar->setEnabled(false);
    // Raised before the request goes out, so that even an immediate reply finds the editor waiting
    // and loads the action.
    m_aguardandoNomes = true;
    m_prazoNomes.start();
    emit getConfigGrupoPonto(this);
    m_lgpoid = 0;
    const int resultado = InterfaceUsuario::executar(this);
    // The user may have closed the dialog before the names came. With the flag down, a late reply
    // can refresh the groups but no longer loads anything, and the stopped timer cannot reject a
    // closed dialog.
    m_aguardandoNomes = false;
    m_prazoNomes.stop();
    return resultado;
}

// Stores the group names and, while an opening is waiting for them, starts the load. The names go
// in first because aplicar() looks up the chosen group's name in m_gruposPontos.
void frmCadAcaoEmbarcadaDetalheKRX600::getConfigGrupoPontoOk(uint16_t ticket, QStringList stlConfig)
{
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kNomesGrupos))
        return;
    // Names at positions 0 to 14 become pairs such as {"0", name} and {"14", name}. A reply of
    // another size leaves the earlier list as it was.
    if (stlConfig.size() == kGrupos) {
        m_gruposPontos.clear();
        for (int i = 0; i < kGrupos; ++i)
            m_gruposPontos.append({QString::number(i), m_conf->traduzirNomeGrupoPonto(stlConfig.at(i))});
    } else {
        sessaoLogin::depoisDasLeituras(this, [this] {
            InterfaceUsuario::informacao(this, windowTitle(), tr("Erro na recepção dos nomes dos grupos!"));
        });
    }
    // The action is loaded by the first names reply of an opening, well formed or not; later
    // ones only refresh the point groups.
    if (m_aguardandoNomes) {
        // Lowered before the load so that a second reply cannot load again: carregarItens() and
        // carregarAcoes() append rows, and a repeat would double them.
        m_aguardandoNomes = false;
        m_prazoNomes.stop();
        carregarDados();
        ui.btnSalvar->setEnabled(true);
    }
}

// Reacts to a refused names request alone. The command code is compared as well as the ticket, so
// a refused layout request does not close the editor.
void frmCadAcaoEmbarcadaDetalheKRX600::comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString)
{
    // The main window shows the server's text; the editor says what the refusal leaves it.
    if (nrComando == kNomesGrupos && apoioJanelas::ehMinhaResposta(m_conf, this, nrTicket, kNomesGrupos))
        nomesNaoRecebidos();
}

void frmCadAcaoEmbarcadaDetalheKRX600::nomesNaoRecebidos()
{
    // Both the timer and a refusal lead here. Whichever comes first lowers the flag, and the other
    // then finds nothing to do, as it also does when the names arrived in time.
    if (!m_aguardandoNomes)
        return;
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::nomesNaoRecebidos", SDebug::ERRO, " %s%u\n",
         "nomes dos grupos de pontos não recebidos: ação não carregada ", unsigned(m_aemoid));
    m_aguardandoNomes = false;
    m_prazoNomes.stop();
    // Nothing was loaded: the editor closes, so that nothing half-loaded is saved.
    reject();
    // Handed to depoisDasLeituras() rather than shown here, after reject() has already ended the
    // dialog.
    sessaoLogin::depoisDasLeituras(this, [this] {
        InterfaceUsuario::aviso(
            this, windowTitle(),
            tr("A ação embarcada não pôde ser carregada: os nomes dos grupos de pontos não foram recebidos. "
               "Abra o editor novamente."));
    });
}

// Serves both macro lists with one reply, since the ticket does not say which layout combo asked.
// Each list looks up its own pending layout in the cache and is left alone when it has none.
void frmCadAcaoEmbarcadaDetalheKRX600::getDetalheLayoutRb72Ok(uint16_t nrTicket)
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::getDetalheLayoutRb72Ok", SDebug::ENTRADA, " %s\n",
         "getDetalheLayoutRb72Ok()");
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, nrTicket, kDetalheLayout))
        return;
    preencherMacros(ui.cmbItemMacro, m_layoutItemPendente, m_macroItemReselecionar);
    preencherMacros(ui.cmbAcaoMacro, m_layoutAcaoPendente, m_macroAcaoReselecionar);
}

// Rebuilds one macro list from the cached layout and selects the macro waiting for it. pendente
// and reselecionar refer to the caller's members and are zeroed only when that macro is found.
// Otherwise the layout stays pending, and the next layout reply rebuilds the list again.
void frmCadAcaoEmbarcadaDetalheKRX600::preencherMacros(QComboBox* macros, uint32_t& pendente, uint32_t& reselecionar)
{
    if (pendente == 0)
        return;
    const dadosLayoutRb72 layout = m_conf->getLayoutRb72(pendente);
    macros->clear();
    macros->addItem(tr("Selecione..."));
    int indice = 0;
    int listadas = 0;
    for (const dadosLayoutRb72Menu& m : layout.getMenus()) {
        const QString nome = m_conf->getMacroRb72(m.getMacroId()).getNome().simplified();
        // Keeps a menu entry only if its macro has a name, it is not of the hidden type and its
        // position is 255, the mark of a macro's own entry.
        if (nome.isEmpty() || m.getTipo() == kTipoOculto || m.getPos() != kPosicaoPropria)
            continue;
        // Counts listed entries, not menus, because "Selecione..." holds index 0. With menus A,
        // hidden B and C, and C waiting, A is counted 1 and C 2, so indice becomes 2, which is
        // where C stands in the combo.
        ++listadas;
        macros->addItem(nome, m.getMacroId());
        if (m.getMacroId() == reselecionar) {
            indice = listadas;
            reselecionar = 0;
            pendente = 0;
        }
    }
    // indice is still 0 when the waiting macro was not in the layout, which leaves "Selecione..."
    // showing.
    macros->setCurrentIndex(indice);
}

// Common answer to both layout combos. Index 0 empties the macro list, -1 (no current entry)
// changes nothing, and a real layout is requested from the server, its macros being filled in when
// getDetalheLayoutRb72Ok() runs.
void frmCadAcaoEmbarcadaDetalheKRX600::layoutEscolhido(int index, QComboBox* layouts, QComboBox* macros,
                                                       QComboBox* outrasMacros, uint32_t& pendente,
                                                       uint32_t& outroReselecionar)
{
    if (index == 0) {
        macros->clear();
        macros->addItem(tr("Selecione..."));
    }
    if (index <= 0)
        return;
    // The coming reply may also rebuild the other macro list, if its layout is still pending, and
    // would drop the macro chosen there; its id is noted so that preencherMacros() can select it
    // again. An id already waiting, such as one set by aplicar(), is not overwritten.
    if (outrasMacros->currentIndex() > 0 && outroReselecionar == 0)
        outroReselecionar = apoioJanelas::idDoDado(outrasMacros->currentData());
    // Stored before the request is emitted, because the reply uses it to know which layout to
    // read.
    pendente = apoioJanelas::idDoDado(layouts->itemData(index));
    emit getDetalheLayoutRb72(this, pendente);
}

void frmCadAcaoEmbarcadaDetalheKRX600::on_cmbItemLayout_currentIndexChanged(int index)
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::on_cmbItemLayout_currentIndexChanged", SDebug::ENTRADA, " %s\n",
         "on_cmbItemLayout_currentIndexChanged()");
    // The arguments cross on purpose: the item side passes its own pending layout but the action
    // side's macro to reselect. on_cmbAcaoLayout_currentIndexChanged() does the mirror image.
    layoutEscolhido(index, ui.cmbItemLayout, ui.cmbItemMacro, ui.cmbAcaoMacro, m_layoutItemPendente,
                    m_macroAcaoReselecionar);
}

void frmCadAcaoEmbarcadaDetalheKRX600::on_cmbAcaoLayout_currentIndexChanged(int index)
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::on_cmbAcaoLayout_currentIndexChanged", SDebug::ENTRADA, " %s\n",
         "on_cmbAcaoLayout_currentIndexChanged()");
    layoutEscolhido(index, ui.cmbAcaoLayout, ui.cmbAcaoMacro, ui.cmbItemMacro, m_layoutAcaoPendente,
                    m_macroItemReselecionar);
}

void frmCadAcaoEmbarcadaDetalheKRX600::on_cmbAcaoControleImagem_currentIndexChanged(int index)
{
    // Index 0 and -1 both mean no image control. The camera fields then go back to 0 before being
    // disabled, so that no leftover setting stays in a field the user can no longer reach.
    const bool ativo = index > 0;
    if (!ativo) {
        ui.cmbAcaoCameras->setCurrentIndex(0);
        ui.spnAcaoIntervaloImagens->setValue(0);
        ui.spnAcaoQuantidadeImagens->setValue(0);
    }
    ui.cmbAcaoCameras->setEnabled(ativo);
    ui.spnAcaoIntervaloImagens->setEnabled(ativo);
    ui.spnAcaoQuantidadeImagens->setEnabled(ativo);
}

// ---- the area page's pickers ---------------------------------------------------------------------

void frmCadAcaoEmbarcadaDetalheKRX600::escolher(int linha)
{
    // mode, name field, the id it sets, whether a chosen id 0 still shows its name (group 0 is a
    // group), and whether the picker takes the point groups and their layout.
    struct picker
    {
        quint8 modo;
        QLineEdit* campo;
        uint32_t* id;
        bool zeroValido;
    };
    // The row order is fixed by the on_tbtnItem handlers, which pass 0 for areas, 1 for points, 2
    // for point groups and 3 for route fences. The index is not checked, so a new row needs a
    // handler with the matching number.
    const picker tabela[] = {
        {frmBuscar::AREAS, ui.ledtItemArea, &m_arezptoid, false},
        {frmBuscar::PONTOS, ui.ledtItemPontos, &m_poreoid, false},
        {frmBuscar::GRUPOS_PONTOS, ui.ledtItemGrupoPontos, &m_grupoPontos, true},
        {frmBuscar::CERCAS_ROTA, ui.ledtItemCercaRota, &m_cercaRota, false},
    };
    const picker& p = tabela[linha];
    frmBuscar busca(this, m_conf, p.modo);
    if (p.modo == frmBuscar::GRUPOS_PONTOS) {
        busca.setGruposPontos(m_gruposPontos);
        busca.setIdLayoutGrupoPontos(m_lgpoid);
    }
    // Cancelling leaves both the id and the name shown as they were.
    if (busca.exec() != QDialog::Accepted)
        return;
    *p.id = busca.getId();
    p.campo->clear();
    if (p.modo == frmBuscar::GRUPOS_PONTOS)
        m_lgpoid = busca.getIdLayoutGrupoPontos();
    // Id 0 for an area leaves the field blank, while id 0 for a point group shows its name, as the
    // groups are numbered from 0.
    if (*p.id != 0 || p.zeroValido)
        p.campo->setText(busca.getTexto());
}

void frmCadAcaoEmbarcadaDetalheKRX600::on_tbtnItemArea_clicked()
{
    escolher(0);
}

void frmCadAcaoEmbarcadaDetalheKRX600::on_tbtnItemPontos_clicked()
{
    escolher(1);
}

void frmCadAcaoEmbarcadaDetalheKRX600::on_tbtnItemGrupoPontos_clicked()
{
    escolher(2);
}

void frmCadAcaoEmbarcadaDetalheKRX600::on_tbtnItemCercaRota_clicked()
{
    escolher(3);
}

// Empties the name when the kind of analysis goes back to "Selecione...". The id member keeps its
// value, but formulario() reports a field with blank text as 0.
void frmCadAcaoEmbarcadaDetalheKRX600::limparNome(QLineEdit* campo, int index)
{
    if (index == 0)
        campo->clear();
}

void frmCadAcaoEmbarcadaDetalheKRX600::on_cmbItemArea_currentIndexChanged(int index)
{
    limparNome(ui.ledtItemArea, index);
}

void frmCadAcaoEmbarcadaDetalheKRX600::on_cmbItemPontos_currentIndexChanged(int index)
{
    limparNome(ui.ledtItemPontos, index);
}

void frmCadAcaoEmbarcadaDetalheKRX600::on_cmbItemGrupoPontos_currentIndexChanged(int index)
{
    limparNome(ui.ledtItemGrupoPontos, index);
}

void frmCadAcaoEmbarcadaDetalheKRX600::on_cmbItemCercaRota_currentIndexChanged(int index)
{
    limparNome(ui.ledtItemCercaRota, index);
}

// ---- the module and actuation rows ----------------------------------------------------------------

QList<sFrameEventoItemAcaoZpt*> frmCadAcaoEmbarcadaDetalheKRX600::linhas(const QLayout* layout)
{
    // Collects the row widgets in display order. A null layout gives an empty list, and
    // qobject_cast drops items that hold no row.
    QList<sFrameEventoItemAcaoZpt*> r;
    for (int i = 0; layout && i < layout->count(); ++i)
        if (auto* l = qobject_cast<sFrameEventoItemAcaoZpt*>(layout->itemAt(i)->widget()))
            r << l;
    return r;
}

// Returns the event entries for one kind of row, as text and code pairs. The first call of an
// opening fills both lists, so adding more rows does not query the cache again. The reference is
// to a member and stays valid, but its contents are replaced after the next exec().
const QList<QPair<QString, QString>>& frmCadAcaoEmbarcadaDetalheKRX600::entradasEvento(bool modulo)
{
    if (!m_entradasLidas) {
        m_entradasLidas = true;
        for (bool m : {true, false}) {
            QList<QPair<QString, QString>>& e = m ? m_entradasModulo : m_entradasAtuacao;
            // "Nenhuma" comes first, so index 0 is the blank choice that semModulo() recognises by
            // its "-1".
            e = {{tr("Nenhuma"), QStringLiteral("-1")}};
            const QList<quint32>& fora = m ? kForaModulo : kForaAtuacao;
            // Entries follow the order of the type letters, and within a type the order given by
            // the cache.
            for (quint8 tipo : m ? kTiposModulo : kTiposAtuacao)
                for (const QStringList& a : m_conf->getAtuadores(tipo, kFamiliaKrx600))
                    if (a.size() >= 2 && !fora.contains(a.at(0).toUInt()))
                        e.append({a.at(1), a.at(0)});
        }
    }
    return modulo ? m_entradasModulo : m_entradasAtuacao;
}

// Adds one row at the end of a page: builds it, fills its event combo, connects it and then loads
// the stored text or sets it blank. The combo is filled first so that the entries are there when
// the row is loaded.
void frmCadAcaoEmbarcadaDetalheKRX600::adicionarLinha(bool modulo, const QString& eveevento)
{
    QVBoxLayout* layout = modulo ? m_layoutModulos : m_layoutAtuacao;
    QFrame* frame = modulo ? m_frameModulos : m_frameAtuacao;
    auto* linha = new sFrameEventoItemAcaoZpt(frame, m_conf, modulo ? kLinhaModulo : kLinhaAtuacao, kDispositivo);
    layout->addWidget(linha);
    QComboBox* eventos = linha->cboTipo();
    for (const auto& e : entradasEvento(modulo))
        eventos->addItem(e.first, e.second);
    if (modulo) {
        // qOverload<> picks the version without arguments, so the button adds a blank row and its
        // checked flag is dropped. Module rows ask for removal through removerItemEvento,
        // actuation rows through removerItemAcao.
        connect(linha->btnAdd(), &QPushButton::clicked, this, qOverload<>(&frmCadAcaoEmbarcadaDetalheKRX600::adicionarItemModulo));
        connect(linha, &sFrameEventoItemAbstract::removerItemEvento, this, &frmCadAcaoEmbarcadaDetalheKRX600::removerItemModulo);
    } else {
        connect(linha->btnAdd(), &QPushButton::clicked, this, qOverload<>(&frmCadAcaoEmbarcadaDetalheKRX600::adicionarItemAtuacao));
        connect(linha, &sFrameEventoItemAbstract::removerItemAcao, this, &frmCadAcaoEmbarcadaDetalheKRX600::removerItemAtuacao);
    }
    // The row is the context object, so the connection, and the pointer captured by the lambda,
    // end with the row.
    connect(eventos, qOverload<int>(&QComboBox::activated), linha, [linha](int index) { linha->cboEventoAtivado(index); });
    if (eveevento.isEmpty()) {
        eventos->setCurrentIndex(0);
        // activated is emitted for a choice by the user and not for setCurrentIndex(), so a blank
        // row has to be told of its first entry by hand.
        linha->cboEventoAtivado(0, QString(), QString());
    } else {
        linha->carregar(eveevento);
    }
}

void frmCadAcaoEmbarcadaDetalheKRX600::adicionarItemModulo(QString eveevento)
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::adicionarItemModulo", SDebug::ENTRADA, " %s\n", "adicionarItemModulo()");
    adicionarLinha(true, eveevento);
}

void frmCadAcaoEmbarcadaDetalheKRX600::adicionarItemModulo()
{
    adicionarItemModulo(QString());
}

void frmCadAcaoEmbarcadaDetalheKRX600::adicionarItemAtuacao(QString eveevento)
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::adicionarItemAtuacao", SDebug::ENTRADA, " %s\n", "adicionarItemAtuacao()");
    adicionarLinha(false, eveevento);
}

void frmCadAcaoEmbarcadaDetalheKRX600::adicionarItemAtuacao()
{
    adicionarItemAtuacao(QString());
}

// Takes one row off a page on request. A widget that is not in this layout is ignored.
void frmCadAcaoEmbarcadaDetalheKRX600::removerLinha(QVBoxLayout* layout, QWidget* w)
{
    // The last row stays; the row asked from its own signal goes once that signal is delivered.
    if (layout->count() <= 1 || layout->indexOf(w) < 0)
        return;
    // Out of the layout at once, so linhas() and count() no longer see the row although its
    // deletion waits. It is still a child of the frame until then, hence the hide().
    layout->removeWidget(w);
    w->hide();
    w->deleteLater();
}

void frmCadAcaoEmbarcadaDetalheKRX600::removerItemModulo(QWidget* w)
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::removerItemModulo", SDebug::ENTRADA, " %s\n", "removerItemModulo()");
    removerLinha(m_layoutModulos, w);
}

void frmCadAcaoEmbarcadaDetalheKRX600::removerItemAtuacao(QWidget* w)
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::removerItemAtuacao", SDebug::ENTRADA, " %s\n", "removerItemAtuacao()");
    removerLinha(m_layoutAtuacao, w);
}

// ---- loading an action ------------------------------------------------------------------------------

void frmCadAcaoEmbarcadaDetalheKRX600::carregarDados()
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::carregarDados", SDebug::ENTRADA, " carregarDados() %u\n", m_aemoid);
    // A new action skips the cache and goes straight to the blank rows below; its name was already
    // set by exec().
    if (m_editando) {
        // The cached row holds id, name, activation time, condition text and action text, in the
        // order on_btnSalvar_clicked() writes them to m_retorno. Fewer than five columns means the
        // action cannot be loaded.
        const QStringList acao = m_conf->getAcaoEmbarcadaKRX600(m_aemoid);
        if (acao.size() < 5) {
            // Nothing to edit: the editor closes, so nothing is saved over the server's copy.
            reject();
            sessaoLogin::depoisDasLeituras(this, [this] {
                InterfaceUsuario::informacao(this, windowTitle(),
                                             tr("A ação embarcada não está disponível. Abra a lista de ações novamente."));
            });
            return;
        }
        ui.ledtNome->setText(acao.at(1));
        ui.spnTempoAtivacao->setValue(I::tempoAtivacao(acao.at(2)));
        carregarItens(acao.at(3));
        carregarAcoes(acao.at(4));
    }
    // A page must not stay without rows, because the button that adds a row sits on the rows
    // themselves. This covers new actions as well as stored ones whose texts held no row items.
    if (m_layoutModulos->count() == 0)
        adicionarItemModulo(QString());
    if (m_layoutAtuacao->count() == 0)
        adicionarItemAtuacao(QString());
}

void frmCadAcaoEmbarcadaDetalheKRX600::carregarItens(QString aemcondicao)
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::carregarItens", SDebug::ENTRADA, " %s\n", "carregarItens()");
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::carregarItens", SDebug::ENTRADA, " aemcondicao = %s\n",
         aemcondicao.toLatin1().constData());
    // ler() is used here for the log alone; the form is filled from the result of carregar()
    // below.
    for (const I::item& it : I::ler(aemcondicao, true))
        SLOG("frmCadAcaoEmbarcadaDetalheKRX600::carregarItens", SDebug::ENTRADA,
             " codigo = %d, tipo = %s, evento = %d,  obrigatorio = %d\n", int(it.codigo), it.tipo.toLatin1().constData(),
             int(it.evento), int(it.obrigatorio));
    // Splits the text in two: items shown as module rows come back in l.linhas, and the values of
    // fixed controls in l.valores. kLetrasModulo is what tells carregar() about the module rows,
    // and the actuation side passes kLetrasAtuacao.
    const I::leitura l = I::carregar(aemcondicao, I::tabelaCondicao(), QLatin1String(I::kLetrasModulo), true);
    for (const QString& linha : l.linhas)
        adicionarItemModulo(linha);
    aplicar(I::tabelaCondicao(), l.valores);
}

void frmCadAcaoEmbarcadaDetalheKRX600::carregarAcoes(QString aemacao)
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::carregarAcoes", SDebug::ENTRADA, " %s\n", "carregarAcoes()");
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::carregarAcoes", SDebug::ENTRADA, " aemacao = %s\n",
         aemacao.toLatin1().constData());
    // Mirrors carregarItens() for the action text, with the action table and actuation rows.
    const I::leitura l = I::carregar(aemacao, I::tabelaAcao(), QLatin1String(I::kLetrasAtuacao), false);
    for (const QString& linha : l.linhas)
        adicionarItemAtuacao(linha);
    aplicar(I::tabelaAcao(), l.valores);
}

namespace
{
// The first entry from 'desde' whose user data, as an unsigned number, is 'dado'; -1 when none.
int entradaDoDado(const QComboBox* c, qint64 dado, int desde = 0)
{
    // Compares ids as numbers, so a combo that stores the text "12" and one that stores the number
    // 12 both match 12.
    for (int i = desde; i < c->count(); ++i)
        if (qint64(apoioJanelas::idDoDado(c->itemData(i))) == dado)
            return i;
    return -1;
}
} // namespace

// Puts loaded values into the controls named by the table. A control the text said nothing about
// is skipped and keeps the blank state given by limpar(). The casts below trust the table, so an
// entry's kind must fit the class of its control.
void frmCadAcaoEmbarcadaDetalheKRX600::aplicar(const QList<I::linha>& tabela, const I::formulario& v)
{
    for (const I::linha& l : tabela) {
        const QString nome = QString::fromLatin1(l.controle);
        QWidget* w = findChild<QWidget*>(nome);
        const bool temValor = v.contains(nome);
        const bool temDado = v.contains(I::chaveDado(l.controle));
        if (!w || (!temValor && !temDado))
            continue;
        const qint64 valor = v.value(nome);
        const qint64 dado = v.value(I::chaveDado(l.controle));
        switch (l.v) {
        case I::valor::POSICAO:
            // A position the combo lacks shows no entry.
            static_cast<QComboBox*>(w)->setCurrentIndex(int(valor));
            break;
        case I::valor::DADO: {
            auto* c = static_cast<QComboBox*>(w);
            // Unlike POSICAO, data that the list does not hold leaves the current entry alone.
            const int i = entradaDoDado(c, dado);
            if (i >= 0)
                c->setCurrentIndex(i);
            break;
        }
        case I::valor::MARCADO:
            static_cast<QAbstractButton*>(w)->setChecked(valor == 1);
            break;
        case I::valor::NUMERO:
            // Cut to INT_MAX before the narrowing, since a larger 64-bit value could turn
            // negative; the spin box then applies its own maximum.
            static_cast<QSpinBox*>(w)->setValue(int(qMin<qint64>(valor, INT_MAX)));
            break;
        case I::valor::DECIMOS:
            // Stored in tenths: 23 shows as 2.3.
            static_cast<QDoubleSpinBox*>(w)->setValue(valor / 10.0);
            break;
        case I::valor::MINUTOS:
            // Stored as minutes since midnight: 495 gives 495 / 60 = 8 and 495 % 60 = 15, so
            // 08:15.
            static_cast<QTimeEdit*>(w)->setTime(QTime(int(valor / 60), int(valor % 60)));
            break;
        case I::valor::LAYOUT_MACRO: {
            // The macro is selected when the chosen layout's macros arrive.
            const bool item = w == ui.cmbItemMacro;
            (item ? m_macroItemReselecionar : m_macroAcaoReselecionar) = uint32_t(dado);
            // l.segundo names the layout combo. The search starts at entry 1 because entry 0 has
            // data 0 and would match a missing layout. Setting the index runs layoutEscolhido(),
            // which requests the macros, so the macro id had to be stored first.
            auto* layouts = findChild<QComboBox*>(QString::fromLatin1(l.segundo));
            const int i = entradaDoDado(layouts, v.value(I::chaveDado(l.segundo)), 1);
            if (i >= 0)
                layouts->setCurrentIndex(i);
            break;
        }
        case I::valor::ESCOLHIDO: {
            auto* c = static_cast<QComboBox*>(w);
            // l.segundo names the field that shows the chosen name. The text carries just the id,
            // so the name is looked up again and the id is kept in the member that formulario()
            // reads.
            auto* campo = findChild<QLineEdit*>(QString::fromLatin1(l.segundo));
            const uint32_t id = uint32_t(v.value(I::chaveDado(l.segundo)));
            if (campo == ui.ledtItemArea) {
                m_arezptoid = id;
                campo->setText(m_conf->getAreaZpt(id).getNome());
            } else if (campo == ui.ledtItemPontos) {
                m_poreoid = id;
                campo->setText(m_conf->getPontoReferencia(id).getNome());
            } else {
                m_grupoPontos = id;
                if (v.contains(QString::fromLatin1(I::kLayoutGrupo)))
                    m_lgpoid = int(v.value(QString::fromLatin1(I::kLayoutGrupo)));
                // Finds the name among the groups received in this or an earlier opening; an id
                // not in the list leaves the field without a name.
                for (const QStringList& g : m_gruposPontos)
                    if (g.value(0).toUInt() == id) {
                        campo->setText(g.value(1));
                        break;
                    }
            }
            const int i = entradaDoDado(c, dado);
            if (i >= 0) {
                // Choosing the kind must not clear the name just put back.
                const QString nome = campo->text();
                c->setCurrentIndex(i);
                campo->setText(nome);
            }
            break;
        }
        case I::valor::IMAGEM:
            // The image control goes first: its slot enables the camera combo, and on a return to
            // 0 it resets that combo, which would wipe a camera set earlier.
            static_cast<QComboBox*>(w)->setCurrentIndex(int(valor));
            findChild<QComboBox*>(QString::fromLatin1(l.segundo))->setCurrentIndex(int(v.value(QString::fromLatin1(l.segundo))));
            break;
        }
    }
}

// ---- building the texts and saving ---------------------------------------------------------------------

I::formulario frmCadAcaoEmbarcadaDetalheKRX600::formulario(const QList<I::linha>& tabela) const
{
    // The reverse of aplicar(): reads the controls named by the table into values keyed by control
    // name. A combo gives both its position and its data under separate keys, so the writer can
    // take whichever the table's kind calls for.
    I::formulario f;
    auto dadoDe = [](const QComboBox* c) { return qint64(apoioJanelas::idDoDado(c->currentData())); };
    for (const I::linha& l : tabela) {
        const QString nome = QString::fromLatin1(l.controle);
        const QWidget* w = findChild<QWidget*>(nome);
        if (auto* c = qobject_cast<const QComboBox*>(w)) {
            f.insert(nome, c->currentIndex());
            f.insert(I::chaveDado(l.controle), dadoDe(c));
        } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
            // QAbstractButton covers check boxes and radio buttons alike.
            f.insert(nome, b->isChecked() ? 1 : 0);
        } else if (auto* s = qobject_cast<const QSpinBox*>(w)) {
            f.insert(nome, s->value());
        } else if (auto* d = qobject_cast<const QDoubleSpinBox*>(w)) {
            // The field holds tenths: rounded, so that 2.3 is 23 and not 22.
            f.insert(nome, qRound64(d->value() * 10.0));
        } else if (auto* t = qobject_cast<const QTimeEdit*>(w)) {
            // 08:15 becomes 8 * 60 + 15 = 495, which aplicar() turns back into the same time.
            f.insert(nome, t->time().hour() * 60 + t->time().minute());
        }
        // Just the table entries that pair two controls go further, such as a macro with its
        // layout or a kind of analysis with its chosen name.
        if (!l.segundo)
            continue;
        const QString segundo = QString::fromLatin1(l.segundo);
        if (auto* c = findChild<QComboBox*>(segundo)) {
            f.insert(segundo, c->currentIndex());
            f.insert(I::chaveDado(l.segundo), dadoDe(c));
        } else if (auto* campo = findChild<QLineEdit*>(segundo)) {
            // 1 means that something was picked. A field with nothing but spaces counts as empty,
            // whatever id its member still holds.
            f.insert(segundo, campo->text().simplified().isEmpty() ? 0 : 1);
            f.insert(I::chaveDado(l.segundo), campo == ui.ledtItemArea     ? m_arezptoid
                                              : campo == ui.ledtItemPontos ? m_poreoid
                                                                           : m_grupoPontos);
        }
    }
    // Added for either table, as the group layout has no control of its own in the form.
    f.insert(QString::fromLatin1(I::kLayoutGrupo), m_lgpoid);
    return f;
}

QString frmCadAcaoEmbarcadaDetalheKRX600::gerarItensCampos() const
{
    // The same table serves loading and saving, so a field added there is handled in both
    // directions.
    return I::escreverCampos(I::tabelaCondicao(), formulario(I::tabelaCondicao()));
}

QString frmCadAcaoEmbarcadaDetalheKRX600::gerarAcoesCampos() const
{
    return I::escreverCampos(I::tabelaAcao(), formulario(I::tabelaAcao()));
}

// Writes the module rows as items separated by spaces, leaving out rows still at "Nenhuma". A
// layout with no rows at all shows a message and gives a null string.
QString frmCadAcaoEmbarcadaDetalheKRX600::gerarItens(QLayout* layout)
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::gerarItens", SDebug::ENTRADA, " %s\n", "gerarItens()");
    if (layout->count() == 0) {
        InterfaceUsuario::critica(this, windowTitle(), tr("Não há nenhum alerta!"));
        return QString();
    }
    QStringList itens;
    for (sFrameEventoItemAcaoZpt* r : linhas(layout)) {
        if (semModulo(r))
            continue;
        const QComboBox* valor = r->cboOperador();
        // The value goes in twice, as the entry's data and as its position, followed by the
        // position chosen in the required combo.
        itens << I::itemModulo(apoioJanelas::idDoDado(r->cboTipo()->currentData()), valor->currentData().toString(),
                               valor->currentIndex(), r->cboObrigatorio()->currentIndex());
        SLOG("frmCadAcaoEmbarcadaDetalheKRX600::gerarItens", SDebug::ENTRADA, " eveevento = %s\n",
             itens.join(QLatin1Char(' ')).toLatin1().constData());
    }
    // The trailing space separates the last row from the field items the caller appends. With no
    // row chosen the result is a single space, which simplified() removes on saving.
    return itens.join(QLatin1Char(' ')) + QLatin1Char(' ');
}

QString frmCadAcaoEmbarcadaDetalheKRX600::gerarAcoes(QLayout* layout)
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::gerarAcoes", SDebug::ENTRADA, " %s\n", "gerarAcoes()");
    if (layout->count() == 0) {
        InterfaceUsuario::critica(this, windowTitle(), tr("Não há nenhuma ação!"));
        return QString();
    }
    QStringList itens;
    // Stricter than gerarItens(): a row is written only when its value entry has the data "S", and
    // rows with another value are left out without a message.
    for (sFrameEventoItemAcaoZpt* r : linhas(layout))
        if (!semModulo(r) && r->cboOperador()->currentData().toString() == QLatin1String("S"))
            itens << I::itemAtuacao(apoioJanelas::idDoDado(r->cboTipo()->currentData()), r->cboOperador()->currentIndex());
    return itens.join(QLatin1Char(' ')) + QLatin1Char(' ');
}

// Returns the first row that has an event but no usable value, or null when there is none. Rows at
// "Nenhuma" do not count, since they are not written. The row still belongs to its page.
sFrameEventoItemAcaoZpt* frmCadAcaoEmbarcadaDetalheKRX600::linhaSemValor(const QLayout* layout) const
{
    for (sFrameEventoItemAcaoZpt* r : linhas(layout))
        if (!semModulo(r) && (r->cboOperador()->currentIndex() < 0 || r->cboOperador()->currentData().toString().isEmpty()))
            return r;
    return nullptr;
}

// Checks the form in steps and stops at the first failure, leaving the dialog open. It sends
// nothing itself: the result goes into m_retorno and accept() ends exec(). An action being edited
// also needs the user's confirmation.
void frmCadAcaoEmbarcadaDetalheKRX600::on_btnSalvar_clicked()
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::on_btnSalvar_clicked", SDebug::ENTRADA, " %s\n", "on_btnSalvar_clicked()");
    const QString titulo = windowTitle();
    if (ui.ledtNome->text().simplified().isEmpty()) {
        InterfaceUsuario::informacao(this, titulo, tr("é neccessário digitar um nome para a ação!"));
        return;
    }
    struct intervalo
    {
        QSpinBox* campo;
        QString texto;
        int limite;
    };
    const intervalo intervalos[] = {
        {ui.spnAcaoIgnicaoLigadaGprs, tr("O valor de ignição ligada GPRS deve ser maior ou igual a "), 10},
        {ui.spnAcaoIgnicaoDesligadaGprs, tr("O valor de ignição desligada GPRS deve ser maior ou igual a "), 10},
        {ui.spnAcaoIgnicaoLigadaSatelital, tr("O valor de ignição ligada satelital deve ser maior ou igual a "), 300},
        {ui.spnAcaoIgnicaoDesligadaSatelital, tr("O valor de ignição desligada satelital deve ser maior ou igual a "), 900},
    };
    for (const intervalo& i : intervalos) {
        const int v = i.campo->value();
        // 0 passes and means the interval is not set. In a GPRS field 9 is refused and 10 passes;
        // in the satellite field for ignition off, 899 is refused and 900 passes.
        if (v != 0 && v < i.limite) {
            // The tab is changed before setFocus(), so that the field is visible when it takes the
            // focus.
            ui.tbwAcoes->setCurrentIndex(1);
            i.campo->setFocus();
            InterfaceUsuario::informacao(this, titulo, i.texto + QString::number(i.limite) + tr(" segundos!"));
            return;
        }
    }
    // A layout alone is enough to be refused, even with no macro chosen yet.
    if (ui.spnTempoAtivacao->value() != 0 && (ui.cmbItemMacro->currentIndex() > 0 || ui.cmbItemLayout->currentIndex() > 0)) {
        InterfaceUsuario::informacao(this, titulo,
                                     tr("Ações Embarcadas associadas a macro devem ter tempo de ativação igual a 0!"));
        ui.tbwItens->setCurrentIndex(1);
        ui.cmbItemMacro->setFocus();
        return;
    }
    // A row whose value is not one of its list's would write an item the next load cannot read.
    for (bool modulo : {true, false}) {
        // Module rows are checked before actuation rows, and the first page of the matching tab
        // widget is brought up to show the row at fault.
        if (sFrameEventoItemAcaoZpt* r = linhaSemValor(modulo ? m_layoutModulos : m_layoutAtuacao)) {
            (modulo ? ui.tbwItens : ui.tbwAcoes)->setCurrentIndex(0);
            r->cboOperador()->setFocus();
            InterfaceUsuario::informacao(this, titulo,
                                         tr("Escolha um valor para \"%1\" antes de salvar.").arg(r->cboTipo()->currentText()));
            return;
        }
    }
    if (m_editando && !apoioJanelas::perguntar(this, titulo, tr("Tem certeza que deseja alterar esta ação embarcada?")))
        return;
    // Rows come first, then the fixed fields. simplified() trims the ends and reduces runs of
    // spaces to one, so a side with nothing chosen becomes an empty string for the test below.
    const QString aemcondicao = (gerarItens(m_layoutModulos) + gerarItensCampos()).simplified();
    const QString aemacao = (gerarAcoes(m_layoutAtuacao) + gerarAcoesCampos()).simplified();
    // Filled before the last check, so it can hold a rejected attempt; read it only after exec()
    // returns Accepted.
    m_retorno = QStringList{QString::number(m_aemoid), ui.ledtNome->text(), QString::number(ui.spnTempoAtivacao->value()),
                            aemcondicao, aemacao};
    // Both sides are required: an action with conditions but nothing to do, or the reverse, is not
    // accepted.
    if (aemcondicao.isEmpty() || aemacao.isEmpty()) {
        InterfaceUsuario::informacao(this, titulo,
                                     tr("Deve ser selecionado itens de analise e ações para salvar a ação embarcada!"));
        return;
    }
    accept();
}
