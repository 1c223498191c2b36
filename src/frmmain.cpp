// The main window: construction, the login road and the small slots of the filter bar and
// the column chooser. Its interface builders are in frmmain_interface.cpp, the settings store
// in frmmain_config.cpp and the wiring table in frmmain_ligacoes.cpp.
#include "frmmain.h"

#include "cliconf.h"
#include "comandos.h"
#include "filteredtablewidget.h"
#include "frmlogin.h"
#include "frmprogresso.h"
#include "interfaceusuario.h"
#include "scheckcoluna.h"
#include "sdebug.h"
#include "stoolbar.h"
#include "tabelamonitor.h"
#include "tcpclient.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMenu>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The windows the main window builds once, in creation order. None of these classes is part
// of the program yet: each stays null, and what would open it stays disabled.
const char* const kRoster[] = {
    "frmCadEvento", "frmRelatorioPosicoes", "frmCadLayoutTeclado", "frmCadGrupo", "frmSenha",
    "frmassociarmotoristasgrupos", "frmCadLogin", "frmCadGrupoVeiculos", "frmCadAcaoEmbarcada",
    "frmCancelarComando", "frmCadLayoutMacro", "frmCadLayoutAvl", "frmCadGrupoComando", "frmVeiculo",
    "frmCadMacroRb72", "frmRotinasAgendadas", "frmCadGrupoFeriado", "frmCadGrupoTDParametros",
    "frmRelatoriosTDgerados", "FrmCadJustificativaTempoDirecao", "frmRegrasxMotoristas", "frmCadTipoMacroRb72",
    "frmCadLayoutMacroRb72", "frmCadAcaoEmbarcadaDetalheKRX600", "frmCadAcaoEmbarcadaKRX600",
    "frmCadLayoutAcaoEmbarcadaKRX600", "frmCadEventoKRX600", "frmRelatorioImagens", "frmLayoutEmbarcado",
    "frmEnviarFormularioRB72", "frmConfigGrupoPonto", "frmLayoutPonto", "frmCadGrupoAreasZPT", "frmCadMotorista",
    "frmCadSequenciaMacroRb72", "frmCadSequenciaPontos", "frmRelatorioAcaoEmbarcadaZpt", "frmConfigGrupoAreasZpt",
    "frmLayoutAreasZpt", "frmLog", "frmConfigurarIconeVeiculo", "frmCadEventoYrq", "frmCadEventoMotos",
    "frmCadGrpMotorista", "frmCadFrase", "frmChatLogin", "frmCadTecladoPRV8", "FrmCadAreaOnline",
    "frmRotogramaFalado", "frmEmbarqueMultiplosMotoristas", "frmRegrasXMotGrupo", "frmCadEventoPlonvatra",
    "frmCadEventoQuenzilLight", "frmNotificacaoMovira", "frmCadEventoMoviraDadevorizeri",
};

QString versao()
{
    return QStringLiteral("%1.%2.%3").arg(3).arg(25).arg(5);
}

} // namespace

QStringList frmMain::janelasPendentes()
{
    QStringList l;
    for (const char* c : kRoster)
        l << QString::fromLatin1(c);
    return l;
}

frmMain::frmMain(cliConf* conf_, QApplication* app_, QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), classe(QStringLiteral("frmMain >")), conf(conf_), app(app_)
{
    SLOG("frmMain::frmMain", SDebug::TESTE, " %s", "Criando objeto");
    versaoTexto = versao();

    fraMonitor = new QFrame(this);
    fraMonitor->setObjectName(QStringLiteral("fraMonitor"));
    setCentralWidget(fraMonitor);
    setWindowTitle(tr("Vendaral") + QStringLiteral(" - ") + versao());

    const QString erro = conf->iniciarBd();
    if (!erro.isEmpty()) {
        InterfaceUsuario::critica(this, windowTitle(), erro);
        // main ends the program with exit code 1 before its event loop.
        m_falhaInicial = true;
        return;
    }
    conf->setVersaoQt(QStringLiteral("5.7.0"));
    lerFeatureToggles();
    lerRegiaoIdioma();

    tbMonitor = new tabelaMonitor(fraMonitor, conf, &editsFiltro);
    auto* layoutCentral = new QVBoxLayout;
    layoutCentral->setContentsMargins(0, 0, 0, 0);
    layoutCentral->setSpacing(0);
    linhaFiltrosColunas = new QWidget(this);
    filtroColunas = new FilteredTableWidget(this, tbMonitor, linhaFiltrosColunas, editsFiltro);
    layoutCentral->addWidget(filtroColunas, 0);
    fraMonitor->setLayout(layoutCentral);

    estadoLogin = DESLOGADO;
    conf->setOcorrenciasCarregadas(false);
    loginCancelado = false;

    janLogin = new frmLogin(this, conf);
    // The settings dialog is not part of the program yet: its button stays disabled.
    janLogin->btnConfigurar->setEnabled(false);
    cmd = new comandos(this, conf);
    timerKeepAlive = new QTimer(this);
    tcpClientPrincipal = new tcpClient(this, conf, cmd, tcpClient::PRINCIPAL, timerKeepAlive);
    tcpClientEventos = new tcpClient(this, conf, cmd, tcpClient::EVENTOS);
    conexaoTemporaria = nullptr;

    for (const char* janela : kRoster)
        SLOG("frmMain::frmMain", SDebug::TESTE, " %s%s\n", "janela ainda não disponível: ", janela);

    criarDockWindows();
    criarActions();
    criarMenus();
    criarToolBars();
    criarStatusBar();

    // Every connection, in the table's order (frmmain_ligacoes.cpp).
    timerPopup = new QTimer(this);
    fazerLigacoes();
    timerPopup->start(1000);

    readSettings(true);
    habilitar(actJanelaMapa, false);
    habilitar(actGoogleEarth, false);
    habilitar(actVinculoMotoristasGrupo, false);
    habilitar(actLogins, false);
    habilitar(actAlterarSenha, false);
    // Without a window manager a maximised window keeps its size: take the screen's space.
    if (QScreen* tela = QGuiApplication::primaryScreen())
        setGeometry(tela->availableGeometry());
    showMaximized();
    // The login dialog runs modally here; a confirmed dialog starts the login at once.
    logar();
}

frmMain::~frmMain()
{
    SLOG("frmMain::~frmMain", SDebug::TESTE, " %s", "Destruindo objeto");
    if (timerKeepAlive)
        timerKeepAlive->stop();
    // The connections and the dispatcher go before the table and the docks they feed.
    delete tcpClientEventos;
    delete tcpClientPrincipal;
    delete cmd;
}

void frmMain::foraDaLeitura(std::function<void()> acao)
{
    // A reply handler runs inside a connection's reader, and a reader that waits for bytes
    // lets the event loop run: a box opened there would hold that reader until answered.
    QTimer::singleShot(tcpClient::leiturasAtivas() > 0 ? 10 : 0, this, [this, acao]() mutable {
        if (tcpClient::leiturasAtivas() > 0)
            foraDaLeitura(std::move(acao));
        else
            acao();
    });
}

void frmMain::habilitar(QAction* acao, bool habilitada)
{
    if (acao)
        acao->setEnabled(habilitada && !m_semAlvo.contains(acao));
}

QString frmMain::textoFuso() const
{
    return conf->traduzirFuso(conf->getTimeZone()) + QStringLiteral(" (") + conf->getTextoFusoUsuario() +
           QStringLiteral(")");
}

void frmMain::mensagemNova(QString texto, bool negrito)
{
    // Markup in texto is the caller's own: values from the server are escaped by the caller.
    QString linha = conf->dataHoraAtualUsuario().toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ');
    linha += negrito ? QStringLiteral("<b>") + texto + QStringLiteral("</b>") : texto;
    // Newest first; whole lines only, at most 10000 characters in all.
    linhasMensagens.prepend(linha + QStringLiteral("<br>"));
    int total = 0;
    int manter = 0;
    while (manter < linhasMensagens.size() && total + linhasMensagens.at(manter).size() <= 10000)
        total += linhasMensagens.at(manter++).size();
    while (linhasMensagens.size() > qMax(manter, 1))
        linhasMensagens.removeLast();
    txtMensagensSistema->setHtml(linhasMensagens.join(QString()));
}

// ---- login road ----------------------------------------------------------------------

void frmMain::logar()
{
    SLOG("frmMain::logar", SDebug::TESTE, " %s\n", "logar()");
    if (estadoLogin == DESLOGADO)
        janLogin->exec();
}

void frmMain::iniciarLogin(int logar)
{
    SLOG("frmMain::iniciarLogin", SDebug::TESTE, " %s\n", "iniciarLogin()");
    if (logar != 1)
        return;
    if (conf->getLoginAdministrador())
        InterfaceUsuario::informacao(this, tr("Modo Configuração"),
                                     tr("Modo configuração ativado, neste modo não há atualização de posições, os "
                                        "recursos são limitados a cadastros e configurações."));
    else
        readSettings(false);
    if (progressoLogin)
        progressoLogin->deleteLater();
    progressoLogin = new frmProgresso(this, conf);
    estadoLogin = EM_LOGIN;
    loginCancelado = false;
    progressoLogin->show();
    tbMonitor->limpar();
    mensagemNova(tr("Efetuando login no sistema"), false);
    tcpClientPrincipal->setServPorta(conf->getServidor(), conf->getPorta());
    conf->setPid(0);
    // A failed connect is announced by the connection's conexaoPerdida.
    if (tcpClientPrincipal->conectar()) {
        tcpClientPrincipal->login(conf->getUsuario(), conf->getLogin(), conf->getSenha(), conf->getTimeZone());
        conf->setLoginEmail(conf->getUsuario().contains(QLatin1Char('@')));
    }
    connect(progressoLogin, &QProgressDialog::canceled, this, qOverload<>(&frmMain::cancelarLogin));
}

void frmMain::loginAceito(uint16_t pid, QString mensagem)
{
    Q_UNUSED(pid); // the dispatcher stored it in the client state
    estadoLogin = EM_LOGIN;
    if (!mensagem.isEmpty()) {
        const QString texto =
            conf->getLookAndFeel() == 2
                ? tr("Sua versão está desatualizada. Por favor, atualize a aplicação pelos canais oficiais da Calvarro.")
                : mensagem;
        // The boxes open after the reply handler has returned, so the connection keeps reading;
        // the server's text is plain text in both the dock and the boxes.
        QPointer<frmMain> eu(this);
        foraDaLeitura([eu, texto, mensagem] {
            if (!eu)
                return;
            eu->mensagemNova(texto.toHtmlEscaped(), true);
            InterfaceUsuario::informacao(eu, tr("Aviso"), texto);
            if (!eu)
                return;
            eu->mensagemNova(mensagem.toHtmlEscaped(), true);
            InterfaceUsuario::informacao(eu, tr("Aviso"), mensagem);
        });
    }
    falhasConexaoAvisadas = 0;
}

void frmMain::loginProgresso(int bytesRead, int totalBytes, QString sLabel)
{
    if (!progressoLogin)
        return;
    if (loginCancelado) {
        progressoLogin->hide();
        return;
    }
    progressoLogin->setMaximum(totalBytes);
    progressoLogin->setValue(bytesRead);
    if (!sLabel.isEmpty())
        progressoLogin->setLabelText(sLabel);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void frmMain::iniciarSegundaConexao()
{
    SLOG("frmMain::iniciarSegundaConexao", SDebug::TESTE, " %s\n", "segundaConexao()");
    tcpClientEventos->setServPorta(conf->getServidor(), conf->getPorta());
    // A failed connect is announced by the connection's conexaoPerdida.
    if (!tcpClientEventos->conectar())
        return;
    tcpClientEventos->login(conf->getUsuario(), conf->getLogin(), conf->getSenha(), conf->getTimeZone());
}

void frmMain::loginFinalizado(bool error)
{
    SLOG("frmMain::loginFinalizado", SDebug::TESTE, " %s\n", "loginFinalizado()");
    if (loginCancelado) {
        SLOG("frmMain::loginFinalizado", SDebug::TESTE, " %s\n",
             "***************** erro no login ********************");
        return;
    }
    if (error) {
        cancelarLogin(false);
        return;
    }
    estadoLogin = LOGADO;
    habilitarChat(!conf->getLoginAdministrador());
    if (progressoLogin)
        progressoLogin->hide();
    SLOG("frmMain::loginFinalizado", SDebug::TESTE, " %s\n",
         "***************** logado com sucesso ********************");
    mensagemNova(tr("Logado com sucesso"), true);
    lblFusoHorario->setText(textoFuso());
    lblLogin->setText(tr("Login") + QStringLiteral(": ") + conf->getUsuario() + QStringLiteral(" / ") +
                      conf->getLogin());
    habilitar(actJanelaMapa, true);
    habilitar(actGoogleEarth, !conf->getLoginAdministrador());
    habilitar(actVinculoMotoristasGrupo, true);
    habilitar(actLogins, true);
    habilitar(actAlterarSenha, true);
    tbMonitor->finalizarCarga(true);
    tbMonitor->selectRow(0);
    if (conf->getKeepAlive())
        timerKeepAlive->start(tcpClientPrincipal->intervaloKeepAlive());
    conf->setCargaConcluida(true);
}

void frmMain::cancelarLogin(bool silencioso)
{
    SLOG("frmMain::cancelarLogin", SDebug::TESTE, " %s\n", "cancelarLogin()");
    estadoLogin = DESLOGADO;
    habilitarChat(false);
    if (!silencioso)
        mensagemNova(tr("Login cancelado"), false);
    loginCancelado = true;
    if (progressoLogin)
        progressoLogin->hide();
    timerKeepAlive->stop();

    // A logout record still queued goes out before the connections close.
    if (tcpClientPrincipal->state() == QAbstractSocket::ConnectedState && tcpClientPrincipal->bytesToWrite() > 0)
        tcpClientPrincipal->waitForBytesWritten(30000);
    tcpClientPrincipal->abort();
    tcpClientEventos->abort();
    tcpClientPrincipal->close();
    tcpClientEventos->close();

    conf->setOcorrenciasCarregadas(false);
    conf->finalizarBd();
    const QString erro = conf->iniciarBd();
    if (!erro.isEmpty()) {
        InterfaceUsuario::critica(this, windowTitle(), erro);
        QCoreApplication::exit(1);
    }
    tbMonitor->limpar();
    habilitar(actJanelaMapa, false);
    habilitar(actGoogleEarth, false);
    habilitar(actVinculoMotoristasGrupo, false);
    habilitar(actLogins, false);
    habilitar(actAlterarSenha, false);
    conf->limparAreas();
    conf->limparLogin_veiculo();
    conf->limparLogins();
    conf->limparPontosArea();
    conf->limparPontosReferencia();
    conf->limparPontosRota();
    conf->limparRelatorioPosicoes();
    conf->limparRotas();
    conf->limparOcorrencias();
    lstResumoAlertas->clear();
    lstResumoMensagens->clear();
    lstResumoMacros->clear();
    edtFiltro->clear();
    tbMonitor->removerFiltro();
    conf->remTodosVeiculos();
    lblLogin->setText(tr("Login:"));
    conf->setCargaConcluida(false);
}

void frmMain::habilitarChat(bool habilitar_)
{
    habilitar(actChatOnline, habilitar_);
    // The chat window is not part of the program yet: its entry stays hidden.
    actChatOnline->setVisible(habilitar_ && !m_semAlvo.contains(actChatOnline));
}

void frmMain::estouroKeep()
{
    timerKeepAlive->stop();
    emit sgnKeepAlive(this);
    timerKeepAlive->start(tcpClientPrincipal->intervaloKeepAlive());
}

// ---- filter bar, column chooser and settings relays ------------------------------------

void frmMain::colunaAlterado(sCheckColuna* item, int state)
{
    const int coluna = lstCheckColunas.indexOf(item);
    if (coluna < 0)
        return;
    tbMonitor->ocultarColuna(coluna, state != Qt::Checked);
}

void frmMain::filtrar()
{
    emit filtrar(edtFiltro->text());
    emit filtrarColunas();
}

void frmMain::processarFiltros()
{
    const bool texto = actBarraFiltro->isChecked();
    const bool colunas = actBarraFiltroColunas->isChecked();
    toolBarFiltro->setVisible(texto || colunas);
    linhaFiltrosColunas->setVisible(colunas);
    if (texto)
        stkFiltro->setCurrentIndex(0);
    else if (colunas)
        stkFiltro->setCurrentIndex(1);
    if (!colunas)
        filtroColunas->limparFiltros();
}

void frmMain::limparFiltros()
{
    edtFiltro->clear();
}

void frmMain::slotEnviarUserConfigs()
{
    tcpClientPrincipal->setUserConfigs(this);
}

void frmMain::slotWriteSettings()
{
    writeSettings();
}
