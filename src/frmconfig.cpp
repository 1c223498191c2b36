// The settings dialog: its opening and closing, the options of every tab, the editions and the
// widget style, and the region and language tab.
#include "frmconfig.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "frmmain.h"
#include "interfaceusuario.h"
#include "pastasprograma.h"
#include "qdtable.h"
#include "regiaoidioma.h"
#include "sdebug.h"
#include "stidioma.h"
#include "ui_dlgconfig.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QVBoxLayout>
#include <QListView>
#include <QPixmap>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleFactory>
#include <QTimeZone>

#include <algorithm>

#ifndef ORVAN_SERVIDOR_EMBUTIDO
// A build may define its own host; otherwise the loopback address is used. exec() puts this host
// into conf at every opening.
#define ORVAN_SERVIDOR_EMBUTIDO "127.0.0.1"
#endif

namespace {

// Shared by all instances of the dialog. A change made through definirServidorEmbutidoParaTestes()
// reaches conf only at the next exec(), which copies both values.
QString g_servidor = QStringLiteral(ORVAN_SERVIDOR_EMBUTIDO);
quint16 g_porta = 8515;

constexpr quint16 kComandoTempoExp = 125;
constexpr uint32_t kRastreabilidadeConfigurar = 101;
// Bits 0-3 of the special-rights mask: the analysis releases this dialog edits.
constexpr uint64_t kBitsAnalise = 0xF;

// The position in this table is also the index in both expiry combos, so a new entry appears in
// them without further code. The last entry has a second role: it stands for a time that is not
// listed and for a combo without a selection. The texts are only marked for translation here and
// pass through tr() where they are used.
const frmConfig::expiracao kExpiracao[] = {
    {QT_TRANSLATE_NOOP("frmConfig", "15 minutos"), 15}, {QT_TRANSLATE_NOOP("frmConfig", "30 minutos"), 30},
    {QT_TRANSLATE_NOOP("frmConfig", "1 hora"), 60},     {QT_TRANSLATE_NOOP("frmConfig", "6 horas"), 360},
    {QT_TRANSLATE_NOOP("frmConfig", "12 horas"), 720},  {QT_TRANSLATE_NOOP("frmConfig", "24 horas"), 1440},
    {QT_TRANSLATE_NOOP("frmConfig", "48 horas"), 2880},
};

// An entry without an application name, such as code 2, has only a letter: configurarLookAndFeel()
// stores the letter and returns before it reads the remaining pointers. An entry that has an
// application name must therefore fill the other texts too.
const frmConfig::edicao kEdicoes[] = {
    {1, "s", "orvan", ":/main/imagens/orvan.png", QT_TRANSLATE_NOOP("frmConfig", "&Notificações Movira"),
     QT_TRANSLATE_NOOP("frmConfig", "Movira Gerenciador de Cargas - ")},
    {2, "m", nullptr, nullptr, nullptr, nullptr},
    {3, "f", "kestrevane", ":/main/imagens/brevalto.png", QT_TRANSLATE_NOOP("frmConfig", "&Notificações KestreVane"),
     QT_TRANSLATE_NOOP("frmConfig", "Kestrevane by Movira Gestão de Carga - ")},
};

} // namespace

QString frmConfig::servidorEmbutido() { return g_servidor; }
quint16 frmConfig::portaEmbutida() { return g_porta; }

void frmConfig::definirServidorEmbutidoParaTestes(const QString& host, quint16 porta)
{
    g_servidor = host;
    g_porta = porta;
}

// The count goes out through n, which must not be null. The table is static, so the pointer stays
// valid and must not be freed.
const frmConfig::expiracao* frmConfig::tabelaExpiracao(int* n)
{
    *n = int(sizeof kExpiracao / sizeof kExpiracao[0]);
    return kExpiracao;
}

// Turns a time in minutes into a combo index: 60 gives 2. An unlisted time, such as 45, gives 6,
// the last entry.
int frmConfig::indiceExpiracao(uint32_t minutos)
{
    int n = 0;
    const expiracao* t = tabelaExpiracao(&n);
    for (int i = 0; i < n; ++i)
        if (t[i].minutos == minutos)
            return i;
    return n - 1;
}

// Returns null for a code without an entry, such as 4, so callers must test the result.
const frmConfig::edicao* frmConfig::edicaoDe(uint16_t codigo)
{
    for (const edicao& e : kEdicoes)
        if (e.codigo == codigo)
            return &e;
    return nullptr;
}

// conf_ must not be null, since the initialisers already read from it; janelaPrincipal_ may be
// null and is tested before use. The constructor fills the widgets first, connects them afterwards
// and ends in the logged-out state.
frmConfig::frmConfig(QWidget* parent, cliConf* conf_, QApplication* aplicacao_, frmMain* janelaPrincipal_,
                     const QString& versao_)
    : QDialog(parent),
      ui(new Ui::dlgConfig),
      nomeClasse(QStringLiteral("frmConfig")),
      conf(conf_),
      aplicacao(aplicacao_),
      janelaPrincipal(janelaPrincipal_),
      versao(versao_),
      tempoUpdateGoogle(0, 1, 0),
      corOcorrencia(conf_->getCorOcorrencia()),
      corSemSinal(conf_->getCorSemSinal()),
      tempoAnaliseSemSinal(conf_->getTempoAnaliseSemSinal())
{
    ui->setupUi(this);
    SLOG("frmConfig::frmConfig", 1, " %s\n", "Criando objeto");
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/configurar.png")));
    ui->btnOk->setIcon(QIcon(QStringLiteral(":/main/imagens/ok.png")));
    ui->btnCancelar->setIcon(QIcon(QStringLiteral(":/main/imagens/cancelar.png")));
    // Within a laptop's screen; each tab scrolls when the dialog is made smaller than its contents.
    resize(800, 700);
    setMinimumWidth(540);

    // The styles the platform offers; filling the combo applies none.
    {
        // Adding the first entry selects it, and that change would reach
        // on_cmbEstilo_currentIndexChanged() and restyle the whole application.
        const QSignalBlocker bloqueio(ui->cmbEstilo);
        ui->cmbEstilo->addItems(QStyleFactory::keys());
    }
    QColorDialog::setCustomColor(0, QColor(255, 255, 192));

    ui->spbTempoAnaliseSemSinal->setValue(conf->getTempoAnaliseSemSinal());
    ui->grbConfiguracaoSom->setEnabled(true);
    habilitarAba(ui->tabOcorrencia, true);
    ui->ledtMapaMapServerEnd->setText(conf->getMapaMapServerEnd());
    ui->ledtMapaGeoportalEnd->setText(conf->getMapaGeoportalEnd());

    int n = 0;
    const expiracao* t = tabelaExpiracao(&n);
    for (int i = 0; i < n; ++i) {
        ui->cmbTempoExpGprs->addItem(tr(t[i].texto));
        ui->cmbTempoExpSatelital->addItem(tr(t[i].texto));
    }
    traduzirTextosDoCodigo();

    // The profile panel starts without a profile being edited.
    ui->lineEditNomePerfil->hide();
    ui->labelNomePerfil->hide();
    ui->scrollArea->hide();

    lerOrdemOcorrencias();

    // toggled also fires when exec() sets the radio from conf, so each address field follows its
    // own radio at opening as well as on a click.
    connect(ui->rbtnMapaMapServer, &QRadioButton::toggled, ui->ledtMapaMapServerEnd, &QWidget::setEnabled);
    connect(ui->rbtnMapaGeoportal, &QRadioButton::toggled, ui->ledtMapaGeoportalEnd, &QWidget::setEnabled);
    connect(ui->rbtnMapaOrvan, &QRadioButton::clicked, this, [this](bool ligado) {
        if (!ligado)
            return;
        ui->ledtMapaMapServerEnd->setEnabled(false);
        ui->ledtMapaGeoportalEnd->setEnabled(false);
    });
    connect(ui->radioBtCrescente, &QRadioButton::clicked, this, &frmConfig::setRadioCrescenteChanged);
    connect(ui->radioBtDecrescente, &QRadioButton::clicked, this, &frmConfig::setRadioDecrescenteChanged);
    connect(ui->rbKestrevane, &QRadioButton::clicked, this, &frmConfig::setLookAndFeelKestrevane);
    connect(ui->rbMovira, &QRadioButton::clicked, this, &frmConfig::setLookAndFeelMovira);
    connect(ui->pushButtonA, &QPushButton::clicked, this, &frmConfig::novoPerfil);
    connect(ui->pushButtonB, &QPushButton::clicked, this, &frmConfig::editarPerfil);

    // The profile panel: address rows laid out in the scroll area, the logins table.
    frameIps = new QFrame(this);
    frameIps->hide();
    layoutIps = new QVBoxLayout(ui->scrollAreaIP);
    layoutIps->setAlignment(Qt::AlignTop);
    tabelaLogins = new QDTable(ui->tabRestringirIP);
    tabelaLogins->setObjectName(QStringLiteral("tabelaLogins"));
    tabelaLogins->setSelectionMode(QAbstractItemView::MultiSelection);
    tabelaLogins->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelaLogins->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->verticalLayoutLogins->addWidget(tabelaLogins);
    cabecalhosLogins();
    setModoPerfil(0);

    // Last, because it switches tabs and groups off; logon() is what turns them on again.
    logoff();
}

// Sets the texts that come from the code and not from the form. The combo entries are rewritten in
// place, because clearing and refilling would lose the current selection when the language changes
// with the dialog open.
void frmConfig::traduzirTextosDoCodigo()
{
    // The name of the built-in map server of this edition.
    ui->rbtnMapaOrvan->setText(tr("Vendaral"));
    int n = 0;
    const expiracao* t = tabelaExpiracao(&n);
    // Both expiry combos are filled in one loop and have the same count, so testing one of them
    // covers both.
    for (int i = 0; i < n && i < ui->cmbTempoExpGprs->count(); ++i) {
        ui->cmbTempoExpGprs->setItemText(i, tr(t[i].texto));
        ui->cmbTempoExpSatelital->setItemText(i, tr(t[i].texto));
    }
    if (ui->cmbIdioma->count() > 0)
        ui->cmbIdioma->setItemText(0, tr("Selecione..."));
    // The constructor calls this method before it creates the logins table, so the table's texts
    // are set only when it exists.
    if (tabelaLogins) {
        textosDoModo();
        cabecalhosLogins();
    }
}

void frmConfig::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::LanguageChange) {
        // The form's texts go first, because the next call replaces some of them, such as the
        // label of rbtnMapaOrvan; in the other order the form's label would win.
        ui->retranslateUi(this);
        traduzirTextosDoCodigo();
    }
    QDialog::changeEvent(evento);
}

frmConfig::~frmConfig()
{
    delete ui;
}

void frmConfig::lerOrdemOcorrencias()
{
    // Only 0 and 1 are known orders; with another value the radios stay as they were.
    if (conf->getOrdemFiltro() == 1) {
        ui->radioBtCrescente->setChecked(true);
        ui->radioBtDecrescente->setChecked(false);
    } else if (conf->getOrdemFiltro() == 0) {
        ui->radioBtCrescente->setChecked(false);
        ui->radioBtDecrescente->setChecked(true);
    }
    ui->textMaxNumOcorrencias->setValue(conf->getNumOcorrencias());
}

void frmConfig::habilitarAba(QWidget* aba, bool habilitada)
{
    // indexOf() gives -1 for a page that logon() has taken out of the tab widget. There is then no
    // tab to switch, so the state goes to the page itself.
    const int i = ui->tbwConfiguracao->indexOf(aba);
    if (i >= 0)
        ui->tbwConfiguracao->setTabEnabled(i, habilitada);
    else
        aba->setEnabled(habilitada);
}

void frmConfig::pintarAmostra(QLabel* amostra, uint32_t cor, int altura)
{
    QPixmap p(149, altura);
    // This QColor constructor ignores the alpha part, so the sample is opaque even when the colour
    // held in the field is partly transparent.
    p.fill(QColor(QRgb(cor)));
    amostra->setPixmap(p);
}

// ---- opening and closing --------------------------------------------------------------

int frmConfig::exec()
{
    // Each opening refills the widgets from conf and from the dialog's own fields, because
    // reject() empties several of them. A new option has to be loaded here as well, or it would
    // show what the last use left.
    SLOG("frmConfig::exec", 1, " %s\n", "exec()");
    // Always the built-in central, whatever the store or the command line said.
    conf->setServidor(servidorEmbutido());
    conf->setPortaTexto(QString::number(portaEmbutida()));
    ui->ledtServidor->setText(conf->getServidor());
    ui->spnbPorta->setValue(conf->getPorta());

    // A style this platform lacks is replaced in conf by the first one offered, so the next line
    // reads a name the combo has. The index is then kept for reject(), as choosing a style applies
    // it at once.
    setEstilo(conf->getEstilo());
    ui->cmbEstilo->setCurrentText(conf->getEstilo());
    indiceEstilo = ui->cmbEstilo->currentIndex();

    // Working copies: the colour buttons change these two, and conf gets them only in aplicar(),
    // so a cancel leaves the stored colours alone.
    corOcorrencia = conf->getCorOcorrencia();
    corSemSinal = conf->getCorSemSinal();
    pintarAmostra(ui->lblCorOcorrencia, corOcorrencia, 25);
    pintarAmostra(ui->lblCorSemSinal, corSemSinal, 25);

    ui->spbTempoAnaliseSemSinal->setValue(conf->getTempoAnaliseSemSinal());
    ui->ledtAlertaSom->setText(conf->getSomAlerta());
    ui->ledtPanicoSom->setText(conf->getSomPanico());
    ui->ledtTextoLivreSom->setText(conf->getSomTextoLivre());
    ui->ledtMacroSom->setText(conf->getSomMacro());
    ui->chkAlertaSom->setChecked(conf->getSomAlertaHabilitado());
    ui->chkPanicoSom->setChecked(conf->getSomPanicoHabilitado());
    ui->chkTextoLivreSom->setChecked(conf->getSomTextoLivreHabilitado());
    ui->chkMacroSom->setChecked(conf->getSomMacroHabilitado());

    // The codes 0, 1 and 2 are written back by aplicar() with the same meaning, so both places
    // must change together.
    ui->rbtnMapaOrvan->setChecked(conf->getTipoServidorMapa() == 0);
    ui->rbtnMapaMapServer->setChecked(conf->getTipoServidorMapa() == 1);
    ui->rbtnMapaGeoportal->setChecked(conf->getTipoServidorMapa() == 2);
    ui->rbtnPortaAutomatica->setChecked(conf->getTipoPortaGoogle() == 0);
    ui->rbtnPortaPadrao->setChecked(conf->getTipoPortaGoogle() == 1);
    ui->spnbPortaPadrao->setValue(conf->getVlrPortaPadraoGoogle());
    ui->ledtMapaMapServerEnd->setText(conf->getMapaMapServerEnd());
    ui->ledtMapaGeoportalEnd->setText(conf->getMapaGeoportalEnd());

    ui->chkAjusteColunas->setChecked(ajustarColunas);
    ui->chkAjusteLinhas->setChecked(ajustarLinhas);
    ui->chkKeepAlive->setChecked(keepAlive);
    ui->chkEnviarLogConexao->setChecked(enviarLogConexao);
    {
        // A stored interval is shown as it is; only the operator's edits are checked at once.
        const QSignalBlocker bloqueio(ui->tmedtTempoUpdateGoogle);
        ui->tmedtTempoUpdateGoogle->setTime(tempoUpdateGoogle);
    }

    for (QCheckBox* c : {ui->chkAnalisarAlertaItemCondicao, ui->chkAnalisarAlertaItemAcao,
                         ui->chkAnalisarAcaoItemCondicao, ui->chkAnalisarAcaoItemAcao})
        c->setChecked(false);
    lerOrdemOcorrencias();

    // Off at every opening; it is turned on further down for a logged-in user whom
    // perfisPermitidos() accepts.
    habilitarAba(ui->tabRestringirIP, false);
    carregarRegiaoIdioma();
    const bool regional = conf->getFlagConfiguracoesRegionais();
    // The casts give the list a single element type, without which the loop does not compile.
    for (QWidget* w : {static_cast<QWidget*>(ui->grbFusoHorario), static_cast<QWidget*>(ui->cmbTz),
                       static_cast<QWidget*>(ui->rbTzDiferente)})
        w->setVisible(regional);

    // Logged out, the dialog runs here and its result is returned. Logged in, the method goes on
    // to ask for the expiry times and returns 0 before the dialog is visible, so the return value
    // then says nothing about OK or cancel.
    if (!logado)
        return InterfaceUsuario::executar(this);

    // One bit per box: a mask of 0x5 ticks the first and the third and leaves the other two clear.
    const uint64_t especial = conf->getPermEspecial();
    ui->chkAnalisarAlertaItemCondicao->setChecked(especial & 0x1);
    ui->chkAnalisarAlertaItemAcao->setChecked(especial & 0x2);
    ui->chkAnalisarAcaoItemCondicao->setChecked(especial & 0x4);
    ui->chkAnalisarAcaoItemAcao->setChecked(especial & 0x8);
    // The access profiles: the administrator's only; the list is asked for once.
    const bool administrador = perfisPermitidos();
    habilitarAba(ui->tabRestringirIP, administrador);
    if (administrador)
        setModoPerfil(0);
    // Shown when the server's command-expiry times for this request arrive.
    emit getConfTempoExp(this);
    return 0;
}

void frmConfig::logon()
{
    logado = true;
    QWidget* grupos[] = {ui->grbConfiguracaoGrid, ui->grbConfiguracaoSom, ui->grbAnalisarAlerta, ui->grbAnalisarAcao};
    // Taking pages out depends on getLoginAdministrador(), while the release groups at the end
    // depend on ehLoginAdministrador(); a change to one test does not move the other.
    if (conf->getLoginAdministrador()) {
        // The flag keeps a second administrator login from removing the pages again. removeTab()
        // does not delete a page, so the two pointers kept here are what a later login uses to put
        // them back.
        if (!paginasRemovidas) {
            paginaComandos = ui->tabComandos;
            paginaGoogleEarth = ui->tabGoogle;
            ui->tbwConfiguracao->removeTab(ui->tbwConfiguracao->indexOf(paginaComandos));
            ui->tbwConfiguracao->removeTab(ui->tbwConfiguracao->indexOf(paginaGoogleEarth));
            paginasRemovidas = true;
            for (QWidget* g : grupos)
                g->hide();
        }
    } else if (paginasRemovidas) {
        paginasRemovidas = false;
        for (QWidget* g : grupos)
            g->show();
        // Positions are counted from the maps tab: if that is at index 2, the commands page goes
        // to 3 and the Google Earth page to 4, which restores their order.
        const int depoisDeMapas = ui->tbwConfiguracao->indexOf(ui->tabMapas) + 1;
        // The form's own labels (and their translations).
        ui->tbwConfiguracao->insertTab(depoisDeMapas, paginaComandos,
                                       QCoreApplication::translate("dlgConfig", "Comandos"));
        ui->tbwConfiguracao->insertTab(depoisDeMapas + 1, paginaGoogleEarth,
                                       QCoreApplication::translate("dlgConfig", "Google Earth"));
    }
    // Comes after the pages are put back, so that each has its tab again. It undoes what logoff()
    // disabled, except for the access tab, which exec() decides at each opening.
    for (QWidget* aba : {ui->tabOcorrencia, ui->tabMapas, ui->tabComandos, ui->tabGoogle, ui->tabRegiaoIdioma})
        habilitarAba(aba, true);
    const bool administrador = conf->ehLoginAdministrador();
    ui->grbAnalisarAlerta->setEnabled(administrador);
    ui->grbAnalisarAcao->setEnabled(administrador);
}

void frmConfig::logoff()
{
    // Pages that an administrator's login removed stay out here; the next login that is not an
    // administrator's brings them back.
    logado = false;
    ui->rbtnMapaOrvan->setChecked(true);
    // Disabled directly, because the radio raises no toggled signal when its state does not
    // change.
    ui->ledtMapaMapServerEnd->setEnabled(false);
    ui->ledtMapaGeoportalEnd->setEnabled(false);
    for (QWidget* aba : {ui->tabMapas, ui->tabComandos, ui->tabGoogle, ui->tabRestringirIP})
        habilitarAba(aba, false);
    ui->grbAnalisarAlerta->setEnabled(false);
    ui->grbAnalisarAcao->setEnabled(false);
}

// ---- command expiry -----------------------------------------------------------------------

void frmConfig::getConfTempoExpOk(uint16_t ticketAtual, uint32_t tempoGprs, uint32_t tempoSatelital,
                                  uint8_t gerarPopUp)
{
    ui->cmbTempoExpGprs->setCurrentIndex(indiceExpiracao(tempoGprs));
    ui->cmbTempoExpSatelital->setCurrentIndex(indiceExpiracao(tempoSatelital));
    ui->chkTempoExpGerarPopUp->setChecked(gerarPopUp != 0);
    // Goes to conf with every reply, even one that does not open the dialog.
    conf->setGerarPopUp(gerarPopUp != 0);
    // The main window asks for the same times after the login: its replies only fill the widgets.
    if (!apoioJanelas::ehMinhaResposta(conf, this, ticketAtual, kComandoTempoExp))
        return;
    // Completes the opening that exec() began for a logged-in user. raise() and activateWindow()
    // bring the dialog forward if it was already open behind another window.
    setModal(false);
    show();
    raise();
    activateWindow();
}

void frmConfig::confTempoExp()
{
    int n = 0;
    const expiracao* t = tabelaExpiracao(&n);
    // The reverse of indiceExpiracao(): index 2 sends 60 minutes. A combo without a selection has
    // index -1 and sends the last entry, 2880.
    auto minutos = [t, n](const QComboBox* c) {
        const int i = c->currentIndex();
        return i >= 0 && i < n ? t[i].minutos : t[n - 1].minutos;
    };
    emit setConfTempoExp(this, minutos(ui->cmbTempoExpGprs), minutos(ui->cmbTempoExpSatelital),
                         uint8_t(ui->chkTempoExpGerarPopUp->isChecked() ? 1 : 0));
}

// ---- OK and Cancelar ----------------------------------------------------------------------

QString frmConfig::validar() const
{
    // All problems are gathered, one line each, so the operator sees them together; an empty text
    // means that the values may be applied.
    QString erros;
    const QString porta = QString::number(ui->spnbPorta->value());
    // The pattern alone would accept 70000, which has five digits, so the upper limit is tested
    // separately; a negative value fails the pattern because of its sign.
    if (ui->spnbPorta->value() > 65535 ||
        !QRegularExpression(QStringLiteral("^[0-9]{1,5}$")).match(porta).hasMatch())
        erros += tr("Porta inválida!") + QLatin1Char('\n');
    if (ui->rbtnPortaPadrao->isChecked() && ui->spnbPortaPadrao->value() < 1)
        erros += tr("Número da porta padrão para Google Earth deve ser informada!") + QLatin1Char('\n');
    // Compared in automatic mode too, since the field keeps its number while it is disabled.
    if (ui->spnbPortaPadrao->value() == ui->spnbPorta->value())
        erros += tr("Porta padrão para Google Earth não pode ser a mesma porta de conexão do sistema!") +
                 QLatin1Char('\n');
    if (ui->tmedtTempoUpdateGoogle->time() < QTime(0, 1, 0))
        erros += tr("Tempo de atualização do Google Earth deve ser no mínimo 1 min") + QLatin1Char('\n');
    return erros;
}

void frmConfig::on_btnOk_clicked()
{
    const QString erros = validar();
    // Returning here keeps the dialog open with what was typed, and nothing has been written to
    // conf yet.
    if (!erros.isEmpty()) {
        InterfaceUsuario::critica(this, windowTitle(), erros);
        return;
    }
    emit enviarRastreabilidade(this, kRastreabilidadeConfigurar, QStringLiteral("CONFIGURAR"));
    aplicar();
}

void frmConfig::aplicar()
{
    conf->setServidor(ui->ledtServidor->text());
    // The narrowing to 16 bits relies on validar() having refused a port above 65535.
    conf->setPorta(uint16_t(ui->spnbPorta->value()));
    conf->setVlrPortaPadraoGoogle(uint16_t(ui->spnbPortaPadrao->value()));
    conf->setEstilo(ui->cmbEstilo->currentText());
    // Its mask holds only a numeric address: a host name shown there would come back mangled, so
    // the field is written back only when the operator could edit it and did.
    if (ui->ledtMapaMapServerEnd->isEnabled() && ui->ledtMapaMapServerEnd->isModified())
        conf->setMapaMapServerEnd(ui->ledtMapaMapServerEnd->text());
    conf->setMapaGeoportalEnd(ui->ledtMapaGeoportalEnd->text());
    conf->setCorOcorrencia(corOcorrencia);
    conf->setCorSemSinal(corSemSinal);
    tempoAnaliseSemSinal = ui->spbTempoAnaliseSemSinal->value();
    conf->setTempoAnaliseSemSinal(tempoAnaliseSemSinal);
    conf->setSomAlerta(ui->ledtAlertaSom->text());
    conf->setSomPanico(ui->ledtPanicoSom->text());
    conf->setSomTextoLivre(ui->ledtTextoLivreSom->text());
    conf->setSomMacro(ui->ledtMacroSom->text());
    conf->setSomAlertaHabilitado(ui->chkAlertaSom->isChecked());
    conf->setSomPanicoHabilitado(ui->chkPanicoSom->isChecked());
    conf->setSomTextoLivreHabilitado(ui->chkTextoLivreSom->isChecked());
    conf->setSomMacroHabilitado(ui->chkMacroSom->isChecked());
    if (ui->rbtnMapaOrvan->isChecked())
        conf->setTipoServidorMapa(0);
    else if (ui->rbtnMapaMapServer->isChecked())
        conf->setTipoServidorMapa(1);
    else if (ui->rbtnMapaGeoportal->isChecked())
        conf->setTipoServidorMapa(2);
    if (ui->rbtnPortaAutomatica->isChecked())
        conf->setTipoPortaGoogle(0);
    else if (ui->rbtnPortaPadrao->isChecked())
        conf->setTipoPortaGoogle(1);

    // These are kept in the dialog's own fields, which exec() reads at the next opening.
    ajustarColunas = ui->chkAjusteColunas->isChecked();
    ajustarLinhas = ui->chkAjusteLinhas->isChecked();
    keepAlive = ui->chkKeepAlive->isChecked();
    enviarLogConexao = ui->chkEnviarLogConexao->isChecked();
    tempoUpdateGoogle = ui->tmedtTempoUpdateGoogle->time();

    // The edition radios have already put their code into conf; this call carries it over to the
    // application name, the icon and the window title.
    configurarLookAndFeel(conf->getLookAndFeel());

    numOcorrencias = ui->textMaxNumOcorrencias->value();
    conf->setNumOcorrencias(numOcorrencias);
    if (ui->radioBtCrescente->isChecked())
        conf->setOrdemFiltro(1);
    else if (ui->radioBtDecrescente->isChecked())
        conf->setOrdemFiltro(0);

    confTempoExp();

    // The release boxes show the logged user's bits only while logged in (the opening clears
    // them otherwise), so only then do they replace bits 0-3; the server decides whether it
    // takes them.
    if (logado && conf->ehLoginAdministrador()) {
        // Only the low four bits are replaced. With 0x35 stored, the masking leaves 0x30; ticking
        // the first and the last box adds 0x1 and 0x8, and 0x39 is stored and sent.
        uint64_t mascara = conf->getPermEspecial() & ~kBitsAnalise;
        if (ui->chkAnalisarAlertaItemCondicao->isChecked())
            mascara |= 0x1;
        if (ui->chkAnalisarAlertaItemAcao->isChecked())
            mascara |= 0x2;
        if (ui->chkAnalisarAcaoItemCondicao->isChecked())
            mascara |= 0x4;
        if (ui->chkAnalisarAcaoItemAcao->isChecked())
            mascara |= 0x8;
        conf->setPermEspecial(mascara);
        emit setPermissaoEspecial(this, mascara);
    }

    aplicarRegiaoIdioma();
    // Emitted once conf holds the new values, so a receiver that reads the colours from it gets
    // the ones just chosen.
    emit repintarTabela();
    accept();
}

void frmConfig::on_btnCancelar_clicked()
{
    reject();
}

void frmConfig::reject()
{
    // Escape and the window's close button also end here. Only widgets are emptied, not conf, and
    // exec() fills them again.
    ui->ledtServidor->clear();
    ui->spnbPorta->setValue(0);
    // Goes back to the style noted at opening; the index change runs
    // on_cmbEstilo_currentIndexChanged(), which applies it to the application again.
    ui->cmbEstilo->setCurrentIndex(indiceEstilo);
    for (QCheckBox* c : {ui->chkAjusteColunas, ui->chkAjusteLinhas, ui->chkResetarConfiguracoes, ui->chkKeepAlive,
                         ui->chkEnviarLogConexao})
        c->setChecked(false);
    {
        // With signals blocked, emptying the field cannot bring up the message about the minimum
        // time.
        const QSignalBlocker bloqueio(ui->tmedtTempoUpdateGoogle);
        ui->tmedtTempoUpdateGoogle->clear();
    }
    for (QCheckBox* c : {ui->chkAnalisarAlertaItemCondicao, ui->chkAnalisarAlertaItemAcao,
                         ui->chkAnalisarAcaoItemCondicao, ui->chkAnalisarAcaoItemAcao})
        c->setChecked(true);
    QDialog::reject();
}

// ---- options that act at once -----------------------------------------------------------

void frmConfig::on_chkAjusteColunas_clicked(bool checked) { emit ajustarTamColunas(checked); }
// setupUi() connects slots of this form by their names, so renaming the widget or the slot alone
// breaks the link without a compile error.
void frmConfig::on_chkAjusteLinhas_clicked(bool checked) { emit ajustarTamLinhas(checked); }

void frmConfig::on_chkKeepAlive_clicked(bool checked)
{
    // Stored on the click itself, without waiting for OK; the field keepAlive follows only in
    // aplicar().
    conf->setKeepAlive(checked);
    emit keepCLicked(checked);
}

void frmConfig::on_chkEnviarLogConexao_clicked(bool checked) { conf->setEnviarLogConexao(checked); }

void frmConfig::on_rbtnPortaPadrao_toggled(bool checked) { ui->spnbPortaPadrao->setEnabled(checked); }

void frmConfig::on_tmedtTempoUpdateGoogle_timeChanged(QTime time)
{
    // Only warns and leaves the typed time in place; validar() is what stops OK while it is under
    // one minute.
    if (time < QTime(0, 1, 0))
        InterfaceUsuario::critica(this, tr("Erro"), tr("Tempo de atualização do Google Earth deve ser no mínimo 1 min"));
}

void frmConfig::setRadioCrescenteChanged(bool)
{
    // The order goes to conf on the click; aplicar() later writes the same value from the radios.
    ordemBuscaOcorrencia = 1;
    conf->setOrdemFiltro(1);
}

void frmConfig::setRadioDecrescenteChanged(bool)
{
    ordemBuscaOcorrencia = 0;
    conf->setOrdemFiltro(0);
}

// ---- colours and sounds -----------------------------------------------------------------

namespace {

// The colour chooser through the prompt seam; false when it was cancelled.
bool escolherCor(uint32_t* cor)
{
    // fromRgba() keeps the alpha part: 0x80FF0000 opens the chooser on a half-transparent red. On
    // cancel, or when no valid colour comes back, *cor is left untouched and the callers do not
    // repaint the sample.
    QColorDialog dialogo(QColor::fromRgba(QRgb(*cor)));
    dialogo.setOption(QColorDialog::ShowAlphaChannel);
    if (InterfaceUsuario::executar(&dialogo) != QDialog::Accepted || !dialogo.selectedColor().isValid())
        return false;
    *cor = uint32_t(dialogo.selectedColor().rgba());
    return true;
}

} // namespace

void frmConfig::on_tbtnCorOcorrencia_clicked()
{
    if (escolherCor(&corOcorrencia))
        pintarAmostra(ui->lblCorOcorrencia, corOcorrencia, 24);
}

void frmConfig::on_tbtCorSemSinal_clicked()
{
    if (escolherCor(&corSemSinal))
        pintarAmostra(ui->lblCorSemSinal, corSemSinal, 24);
}

void frmConfig::escolherArquivoSom(QLineEdit* destino)
{
    // The sounds shipped with the program, beside it or where it is installed.
    QString pasta = pastasPrograma::localizar(QStringLiteral("som"));
    // When no sound folder is found, the chooser starts in the documents folder.
    if (pasta.isEmpty())
        pasta = pastasPrograma::documentos();
    const QString arquivo = InterfaceUsuario::atual().arquivoParaAbrir(this, tr("Escolha o arquivo"), pasta, tr("Wav (*.wav)"));
    // A cancelled choice comes back empty, and the field then keeps its earlier file.
    if (!arquivo.isEmpty() && QFile::exists(arquivo))
        destino->setText(arquivo);
}

void frmConfig::on_tbtnAlertaSom_clicked() { escolherArquivoSom(ui->ledtAlertaSom); }
void frmConfig::on_tbtnPanicoSom_clicked() { escolherArquivoSom(ui->ledtPanicoSom); }
void frmConfig::on_tbtnTextoLivreSom_clicked() { escolherArquivoSom(ui->ledtTextoLivreSom); }
void frmConfig::on_tbtnMacroSom_clicked() { escolherArquivoSom(ui->ledtMacroSom); }

void frmConfig::on_chkAlertaSom_toggled(bool ligado)
{
    // The four sound slots answer to toggled, so loading the boxes in exec() also sets the fields
    // whenever a box changes state, not only a click.
    ui->ledtAlertaSom->setEnabled(ligado);
    ui->tbtnAlertaSom->setEnabled(ligado);
}

void frmConfig::on_chkPanicoSom_toggled(bool ligado)
{
    ui->ledtPanicoSom->setEnabled(ligado);
    ui->tbtnPanicoSom->setEnabled(ligado);
}

void frmConfig::on_chkTextoLivreSom_toggled(bool ligado)
{
    ui->ledtTextoLivreSom->setEnabled(ligado);
    ui->tbtnTextoLivreSom->setEnabled(ligado);
}

void frmConfig::on_chkMacroSom_toggled(bool ligado)
{
    ui->ledtMacroSom->setEnabled(ligado);
    ui->tbtnMacroSom->setEnabled(ligado);
}

// ---- the dialog's own fields --------------------------------------------------------------

void frmConfig::setAjustarColunas(bool v)
{
    // Sets the field and the box together, as exec() copies the field over the box. setChecked()
    // raises no clicked signal, so ajustarTamColunas is not emitted from here.
    ajustarColunas = v;
    ui->chkAjusteColunas->setChecked(v);
}

void frmConfig::setAjustarLinhas(bool v)
{
    ajustarLinhas = v;
    ui->chkAjusteLinhas->setChecked(v);
}

void frmConfig::setKeepAlive(bool v)
{
    keepAlive = v;
    ui->chkKeepAlive->setChecked(v);
}

void frmConfig::setEnviarLogConexao(bool v)
{
    enviarLogConexao = v;
    ui->chkEnviarLogConexao->setChecked(v);
}

// The box is the only place that holds this choice: OK leaves it ticked, so it can be read after
// the dialog closes, while reject() clears it.
bool frmConfig::getResetar() const { return ui->chkResetarConfiguracoes->isChecked(); }

void frmConfig::setTempoUpdateGoogle(const QTime& t)
{
    // An invalid time is ignored and the present interval stays.
    if (!t.isValid())
        return;
    tempoUpdateGoogle = t;
    // Without this, an interval under one minute set by code would open the error message.
    const QSignalBlocker bloqueio(ui->tmedtTempoUpdateGoogle);
    ui->tmedtTempoUpdateGoogle->setTime(t);
}

// ---- editions and style -------------------------------------------------------------------

void frmConfig::setLookAndFeel(uint16_t pLayout)
{
    if (janelaPrincipal)
        if (auto* notificacoes = janelaPrincipal->findChild<QAction*>(QStringLiteral("actNotificacoes")))
            notificacoes->setVisible(conf->isGerenciadora());
    // Codes 1 and 3 fix the edition, so its radio is ticked and the choice is hidden. Code 4 shows
    // the group and leaves the radios as they are, for the operator to choose. Other codes clear
    // both radios and hide the group.
    switch (pLayout) {
    case 1:
        ui->rbMovira->setChecked(true);
        ui->rbKestrevane->setChecked(false);
        ui->grbMudancaLayout->hide();
        break;
    case 3:
        ui->rbMovira->setChecked(false);
        ui->rbKestrevane->setChecked(true);
        ui->grbMudancaLayout->hide();
        break;
    case 4:
        ui->grbMudancaLayout->show();
        break;
    default: {
        // Exclusive radios can only be cleared together with exclusivity off.
        ui->rbMovira->setAutoExclusive(false);
        ui->rbKestrevane->setAutoExclusive(false);
        ui->rbMovira->setChecked(false);
        ui->rbKestrevane->setChecked(false);
        ui->rbMovira->setAutoExclusive(true);
        ui->rbKestrevane->setAutoExclusive(true);
        ui->grbMudancaLayout->hide();
        break;
    }
    }
}

void frmConfig::configurarLookAndFeel(uint16_t pLayout)
{
    const edicao* e = edicaoDe(pLayout);
    if (!e)
        return;
    // The letter is stored even for an edition without an application name; the look and feel in
    // conf changes only for the others.
    conf->setEdicao(QString::fromLatin1(e->letra));
    if (!e->aplicacao)
        return;
    conf->setLookAndFeel(pLayout);
    QCoreApplication::setApplicationName(QString::fromLatin1(e->aplicacao));
    const QIcon icone(QString::fromLatin1(e->icone));
    QApplication::setWindowIcon(icone);
    if (!janelaPrincipal)
        return;
    // The action is found by its object name, so renaming it in the main window would leave its
    // icon and text unchanged here.
    if (auto* notificacoes = janelaPrincipal->findChild<QAction*>(QStringLiteral("actNotificacoes"))) {
        notificacoes->setIcon(icone);
        notificacoes->setText(tr(e->textoNotificacoes));
    }
    janelaPrincipal->setWindowTitle(tr(e->prefixoTitulo) + versao);
}

void frmConfig::tratarLookAndFeel(uint16_t iLookAndFeel)
{
    // Two independent steps: the first sets the controls of this dialog, the second the
    // application. Code 4 has no edition entry, so it only offers the choice; code 2 hides the
    // choice and stores its letter.
    setLookAndFeel(iLookAndFeel);
    configurarLookAndFeel(iLookAndFeel);
}

// Only records the choice; the application name, icon and title change when aplicar() reads it
// back from conf.
void frmConfig::setLookAndFeelMovira(bool) { conf->setLookAndFeel(1); }
void frmConfig::setLookAndFeelKestrevane(bool) { conf->setLookAndFeel(3); }
QWidget* frmConfig::getGrbMudancaLayout() { return ui->grbMudancaLayout; }

void frmConfig::setEstilo(QString posEstilo)
{
    // The name must match exactly, upper and lower case included. Without a match the first style
    // is chosen and stored, so conf does not keep a name that cannot be applied.
    const int i = ui->cmbEstilo->findText(posEstilo, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) {
        ui->cmbEstilo->setCurrentIndex(i);
        return;
    }
    ui->cmbEstilo->setCurrentIndex(0);
    conf->setEstilo(ui->cmbEstilo->currentText());
}

void frmConfig::on_cmbEstilo_currentIndexChanged(int estilo)
{
    // A combo without a selection reports -1.
    if (estilo < 0)
        return;
    // create() gives null for a style it cannot build, and the present one then stays. setStyle()
    // takes ownership of the new object, so it is not deleted here.
    if (QStyle* s = QStyleFactory::create(ui->cmbEstilo->itemText(estilo)))
        QApplication::setStyle(s);
}

// ---- region and language ------------------------------------------------------------------

void frmConfig::carregarRegiaoIdioma()
{
    // Only the tab is switched off. The lists are still filled, because aplicar() reads the zone
    // selection even when nobody is logged in.
    if (!logado)
        habilitarAba(ui->tabRegiaoIdioma, false);

    // Zones by standard offset; equal offsets keep the cache's order.
    struct fuso
    {
        int deslocamento;
        QTimeZone zona;
    };
    QVector<fuso> fusos;
    // One instant for all zones, so their offsets are comparable. The offsets are in seconds and
    // leave out daylight saving: -10800 sorts before 0, and 0 before 3600.
    const QDateTime agora = QDateTime::currentDateTime();
    for (const QTimeZone& z : conf->getListTimezone())
        fusos.push_back({z.standardTimeOffset(agora), z});
    std::stable_sort(fusos.begin(), fusos.end(),
                     [](const fuso& a, const fuso& b) { return a.deslocamento < b.deslocamento; });

    ui->cmbTz->clear();
    // Three columns per zone: offset, zone id and the text shown. The combo displays the third,
    // while selecionarFusoAtual() and aplicarRegiaoIdioma() work with the id in the second, so the
    // column order must be kept.
    modeloFusos = new QStandardItemModel(0, 3, ui->cmbTz);
    for (const fuso& f : fusos) {
        QList<QStandardItem*> linha;
        linha << new QStandardItem(QString::number(f.deslocamento))
              << new QStandardItem(QString::fromLatin1(f.zona.id()))
              << new QStandardItem(QStringLiteral("(") + conf->getTextoUtc(f.zona) + QStringLiteral(") ") +
                                   conf->traduzirFuso(f.zona));
        modeloFusos->appendRow(linha);
    }
    // The combo deletes the model and the view it had before.
    ui->cmbTz->setModel(modeloFusos);
    listaFusos = new QListView;
    ui->cmbTz->setView(listaFusos);
    ui->cmbTz->setModelColumn(2);
    listaFusos->setModelColumn(2);
    listaFusos->setSelectionMode(QAbstractItemView::SingleSelection);
    listaFusos->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Taken after setView(), which gives the view its model and thereby its selection model. It
    // has to be fetched again on every refill, because the earlier view and its selection are
    // gone.
    selecaoFusos = listaFusos->selectionModel();

    // The slots are called directly, since setChecked() raises no clicked signal. An empty stored
    // zone stands for the default one.
    if (RegiaoIdioma::instancia()->getFusoHorario().isEmpty())
        on_rbTzPadrao_clicked();
    else
        on_rbTzDiferente_clicked();

    ui->cmbIdioma->clear();
    // The placeholder carries id 1, the id that stands for the default language, so leaving it
    // selected makes aplicarRegiaoIdioma() ask for language 1.
    ui->cmbIdioma->addItem(tr("Selecione..."), 1);
    for (const stIdioma& i : conf->getListaIdiomas())
        ui->cmbIdioma->addItem(i.getNome(), i.getId());

    if (RegiaoIdioma::instancia()->getIdioma().getId() == 1)
        on_rbIdiomaPadrao_clicked();
    else
        on_rbIdiomaDiferente_clicked();
}

void frmConfig::selecionarFusoAtual()
{
    if (!modeloFusos || !selecaoFusos)
        return;
    // Keeps two things in step: the combo's index, which the operator sees, and the view's current
    // row, which aplicarRegiaoIdioma() saves. If the zone in conf is not in the list, both are
    // cleared.
    selecaoFusos->clearSelection();
    const QString id = QString::fromLatin1(conf->getTimeZone().id());
    for (int r = 0; r < modeloFusos->rowCount(); ++r) {
        if (modeloFusos->item(r, 1)->text() != id)
            continue;
        ui->cmbTz->setCurrentIndex(r);
        const QModelIndex i = modeloFusos->index(r, 2);
        selecaoFusos->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
    ui->cmbTz->setCurrentIndex(-1);
    selecaoFusos->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
}

void frmConfig::on_rbTzPadrao_clicked()
{
    ui->rbTzPadrao->setChecked(true);
    // The combo is locked but still shows the zone in use.
    ui->cmbTz->setEnabled(false);
    selecionarFusoAtual();
}

void frmConfig::on_rbTzDiferente_clicked()
{
    ui->rbTzDiferente->setChecked(true);
    ui->cmbTz->setEnabled(true);
    selecionarFusoAtual();
}

void frmConfig::on_rbIdiomaPadrao_clicked()
{
    ui->rbIdiomaPadrao->setChecked(true);
    ui->cmbIdioma->setEnabled(false);
    ui->cmbIdioma->setCurrentIndex(0);
}

void frmConfig::on_rbIdiomaDiferente_clicked()
{
    ui->rbIdiomaDiferente->setChecked(true);
    ui->cmbIdioma->setEnabled(true);
    const quint16 id = RegiaoIdioma::instancia()->getIdioma().getId();
    // A stored language missing from the list gives -1, which qMax() turns into 0, the
    // placeholder.
    const int i = id == 1 ? 0 : ui->cmbIdioma->findData(id);
    ui->cmbIdioma->setCurrentIndex(qMax(0, i));
}

void frmConfig::aplicarRegiaoIdioma()
{
    RegiaoIdioma* r = RegiaoIdioma::instancia();
    if (ui->rbTzDiferente->isChecked()) {
        const QModelIndex atual = selecaoFusos ? selecaoFusos->currentIndex() : QModelIndex();
        // With another zone asked for but none selected, the stored zone is kept and only a
        // warning is shown; the rest of the saving goes on.
        if (atual.isValid())
            r->setFusoHorario(modeloFusos->item(atual.row(), 1)->text());
        else
            InterfaceUsuario::aviso(this, tr("Aviso"), tr("Nenhum fuso horário foi selecionado."));
    } else if (ui->rbTzPadrao->isChecked()) {
        // An empty zone is what carregarRegiaoIdioma() later reads as the default choice.
        r->setFusoHorario(QString());
    }
    if (!logado)
        return;
    // A combo without a current entry gives 0, which the next line turns into 1. The language
    // radios need no test here, because choosing the default one moves the combo to the
    // placeholder.
    const quint16 id = quint16(ui->cmbIdioma->currentData().toUInt());
    r->setIdioma(conf->getIdiomaById(id == 0 ? 1 : id));
    // Both signals follow setIdioma(), so a receiver that reads RegiaoIdioma finds the new zone
    // and language.
    emit signalEnviarUserConfigs();
    emit signalExibirEscolhaReiniciarOrvanIdioma('c');
}
