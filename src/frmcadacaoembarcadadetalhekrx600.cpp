#include "frmcadacaoembarcadadetalhekrx600.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "dadoslayoutrb72.h"
#include "dadosmacrorb72.h"
#include "frmbuscar.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace
{
constexpr quint32 kDetalheLayout = 139;
constexpr quint32 kNomesGrupos = 182;
constexpr int kGrupos = 15;
constexpr quint8 kPosicaoPropria = 255; // a macro's own entry of a layout
constexpr quint8 kTipoOculto = 1;
} // namespace

frmCadAcaoEmbarcadaDetalheKRX600::frmCadAcaoEmbarcadaDetalheKRX600(QWidget* parent, cliConf* conf, uint32_t aemoid,
                                                                   QString aemnome, bool editando)
    : QDialog(parent), m_conf(conf), m_aemoid(aemoid), m_aemnome(aemnome), m_editando(editando)
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::frmCadAcaoEmbarcadaDetalheKRX600", SDebug::ENTRADA, " %s\n",
         "> Criando objeto");
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    ui.setupUi(this);
    m_layoutModulos = montarJanela(ui.tabModulos, &m_areaModulos, &m_frameModulos);
    m_layoutAtuacao = montarJanela(ui.tabAtuacao, &m_areaAtuacao, &m_frameAtuacao);
    ui.spnTempoAtivacao->setMaximum(65535);
    for (QSpinBox* s : {ui.spnAcaoMaximaUrbana, ui.spnAcaoMaximaUrbanaChuva, ui.spnAcaoMaximaRodoviaria,
                        ui.spnAcaoMaximaRodoviariaChuva})
        s->setMaximum(255);
    for (QSpinBox* s : {ui.spnAcaoIgnicaoLigadaGprs, ui.spnAcaoIgnicaoDesligadaGprs, ui.spnAcaoIgnicaoLigadaSatelital,
                        ui.spnAcaoIgnicaoDesligadaSatelital})
        s->setMaximum(65535);
    ui.ledtNome->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), this));
}

frmCadAcaoEmbarcadaDetalheKRX600::~frmCadAcaoEmbarcadaDetalheKRX600() = default;

QVBoxLayout* frmCadAcaoEmbarcadaDetalheKRX600::montarJanela(QWidget* pagina, QScrollArea** area, QFrame** frame)
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::montarJanela", SDebug::ENTRADA, " %s\n", "montarJanela()");
    auto* vl = new QVBoxLayout(pagina);
    *area = new QScrollArea(this);
    *frame = new QFrame(this);
    (*area)->setWidget(*frame);
    (*area)->setWidgetResizable(true);
    auto* linhas = new QVBoxLayout(*frame);
    vl->addWidget(*area);
    return linhas;
}

void frmCadAcaoEmbarcadaDetalheKRX600::limpar()
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::limpar", SDebug::ENTRADA, " %s\n", "limpar()");
    // 1, 2: first pages; the telemetry conditions are never offered.
    ui.tbwItens->setCurrentIndex(0);
    ui.tabTelemetria->setEnabled(false);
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
    for (QWidget* w : {static_cast<QWidget*>(ui.cmbAcaoCameras), static_cast<QWidget*>(ui.spnAcaoIntervaloImagens),
                       static_cast<QWidget*>(ui.spnAcaoQuantidadeImagens)})
        w->setEnabled(false);
}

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
    const QSignalBlocker b2(ui.cmbAcaoLayout);
    ui.cmbAcaoLayout->clear();
    ui.cmbItemLayout->clear();
    ui.cmbItemLayout->addItem(selecione, 0);
    ui.cmbAcaoLayout->addItem(selecione, 0);
    const QList<QStringList> layouts = m_conf->getLayoutRb72();
    for (QComboBox* c : {ui.cmbItemLayout, ui.cmbAcaoLayout})
        for (const QStringList& l : layouts)
            if (l.size() >= 2)
                c->addItem(l.at(1), l.at(0).toUInt());
}

void frmCadAcaoEmbarcadaDetalheKRX600::removerTodosItens(QLayout* layout)
{
    for (int i = layout->count() - 1; i >= 0; --i) {
        QLayoutItem* item = layout->takeAt(i);
        delete item->widget();
        delete item;
    }
}

int frmCadAcaoEmbarcadaDetalheKRX600::exec()
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::exec", SDebug::ENTRADA, " %s\n", "exec()");
    setWindowTitle(tr("Cadastro de Ações Embarcadas - ZPT ") + m_aemnome);
    // Nothing waited for in an earlier use is selected in this one.
    m_layoutItemPendente = m_macroItemReselecionar = 0;
    m_layoutAcaoPendente = m_macroAcaoReselecionar = 0;
    limpar();
    ui.ledtNome->setText(m_aemnome);
    emit getConfigGrupoPonto(this);
    m_lgpoid = 0;
    return InterfaceUsuario::executar(this);
}

void frmCadAcaoEmbarcadaDetalheKRX600::getConfigGrupoPontoOk(uint16_t ticket, QStringList stlConfig)
{
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kNomesGrupos))
        return;
    if (stlConfig.size() == kGrupos) {
        m_gruposPontos.clear();
        for (int i = 0; i < kGrupos; ++i)
            m_gruposPontos.append({QString::number(i), m_conf->traduzirNomeGrupoPonto(stlConfig.at(i))});
    } else {
        InterfaceUsuario::depoisDasLeituras(this, [this] {
            InterfaceUsuario::informacao(this, windowTitle(), tr("Erro na recepção dos nomes dos grupos!"));
        });
    }
}

void frmCadAcaoEmbarcadaDetalheKRX600::getDetalheLayoutRb72Ok(uint16_t nrTicket)
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::getDetalheLayoutRb72Ok", SDebug::ENTRADA, " %s\n",
         "getDetalheLayoutRb72Ok()");
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, nrTicket, kDetalheLayout))
        return;
    preencherMacros(ui.cmbItemMacro, m_layoutItemPendente, m_macroItemReselecionar);
    preencherMacros(ui.cmbAcaoMacro, m_layoutAcaoPendente, m_macroAcaoReselecionar);
}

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
        if (nome.isEmpty() || m.getTipo() == kTipoOculto || m.getPos() != kPosicaoPropria)
            continue;
        ++listadas;
        macros->addItem(nome, m.getMacroId());
        if (m.getMacroId() == reselecionar) {
            indice = listadas;
            reselecionar = 0;
            pendente = 0;
        }
    }
    macros->setCurrentIndex(indice);
}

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
    if (outrasMacros->currentIndex() > 0 && outroReselecionar == 0)
        outroReselecionar = apoioJanelas::idDoDado(outrasMacros->currentData());
    pendente = apoioJanelas::idDoDado(layouts->itemData(index));
    emit getDetalheLayoutRb72(this, pendente);
}

void frmCadAcaoEmbarcadaDetalheKRX600::on_cmbItemLayout_currentIndexChanged(int index)
{
    SLOG("frmCadAcaoEmbarcadaDetalheKRX600::on_cmbItemLayout_currentIndexChanged", SDebug::ENTRADA, " %s\n",
         "on_cmbItemLayout_currentIndexChanged()");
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
    if (busca.exec() != QDialog::Accepted)
        return;
    *p.id = busca.getId();
    p.campo->clear();
    if (p.modo == frmBuscar::GRUPOS_PONTOS)
        m_lgpoid = busca.getIdLayoutGrupoPontos();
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
