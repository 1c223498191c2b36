// The main window: construction, the login road and the small slots of the filter bar and
// the column chooser. Its interface builders are in frmmain_interface.cpp, the settings store
// in frmmain_config.cpp and the wiring table in frmmain_ligacoes.cpp.
#include "frmmain.h"

#include "cliconf.h"
#include "comandos.h"
#include "enderecoexterno.h"
#include "filteredtablewidget.h"
#include "frmchatlogin.h"
#include "frmconfig.h"
#include "frmlogin.h"
#include "frmprogresso.h"
#include "frmrelatorio.h"
#include "interfaceusuario.h"
#include "janelasdasessao.h"
#include "miniservidor.h"
#include "pastasprograma.h"
#include "scheckcoluna.h"
#include "sdebug.h"
#include "smapa.h"
#include "stoolbar.h"
#include "tabelamonitor.h"
#include "tcpclient.h"

#include <QAction>
#include <QCloseEvent>
#include <QMetaMethod>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHostAddress>
#include <QScreen>
#include <QSet>
#include <QSignalBlocker>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMenu>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString versao()
{
    return QStringLiteral("%1.%2.%3").arg(3).arg(25).arg(5);
}

} // namespace

QStringList frmMain::janelasPendentes()
{
    QStringList l;
    int n = 0;
    const descricaoJanela* t = tabelaJanelas(&n);
    for (int i = 0; i < n; ++i)
        if (t[i].linhaRoster > 0 && !fabricaDe(t[i]))
            l << QString::fromLatin1(t[i].classe);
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
    ligarGrupo(G_FILTRO);
    layoutCentral->addWidget(filtroColunas, 0);
    fraMonitor->setLayout(layoutCentral);

    estadoLogin = DESLOGADO;
    conf->setOcorrenciasCarregadas(false);
    loginCancelado = false;

    janLogin = new frmLogin(this, conf);
    construirPasso(PASSO_CONFIG);
    // Without the settings dialog its button has nothing to open.
    janLogin->btnConfigurar->setEnabled(janela("frmConfig") != nullptr);
    cmd = new comandos(this, conf);
    // Each HTML report of the server opens in a new viewer, which replaces the previous one.
    cmd->setFabricaRelatorio([](const QByteArray& paginas, QWidget* pai, cliConf* c) -> QWidget* {
        return new frmRelatorio(paginas, pai, c);
    });
    timerKeepAlive = new QTimer(this);
    tcpClientPrincipal = new tcpClient(this, conf, cmd, tcpClient::PRINCIPAL, timerKeepAlive);
    tcpClientEventos = new tcpClient(this, conf, cmd, tcpClient::EVENTOS);

    construirPasso(PASSO_ROSTER_A);
    // The chat page: the Argentine template for a Spanish locale, the general one otherwise.
    m_chat = enderecosChat::modelo(QLocale().language() == QLocale::Spanish);
    construirPasso(PASSO_CHAT);
    construirPasso(PASSO_ROSTER_B);

    criarDockWindows();
    criarActions();
    // The driving-time, absence and phrase windows and the look-and-feel notices are wired
    // with the actions.
    ligarGrupo(G_ACOES);
    criarMenus();
    criarToolBars();
    criarStatusBar();
    ligarAcoesDeJanelas();
    exigirJanelas();

    ligarGrupo(G_PRINCIPAL);
    timerPopup = new QTimer(this);
    ligarGrupo(G_POPUP);
    timerPopup->start(1000);
    ligarGrupo(G_FINAL);
    for (const pendencia& p : m_pendencias)
        SLOG("frmMain::frmMain", SDebug::TESTE, " %s%s\n", "ligação pendente: ", qPrintable(p.texto));

    readSettings(true);
    // Until a login completes, the map and its tools have no one to ask.
    if (sMapa* m = janela<sMapa>())
        m->setEnabled(false);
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
    qDeleteAll(janelasMapa);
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
    // What the login under way writes (its alerts, clients, commands and notices) goes with it:
    // the next operator reads none of it. Code of a login that has already ended writes nothing.
    if (sessaoLogin::codigoDeSessaoEncerrada())
        return;
    // While no login is live nothing writes as a login: the logins' own story is
    // mensagemDoLogin's.
    if (!m_sessao)
        return;
    escreverLinha(texto, negrito, true);
}

void frmMain::mensagemDoLogin(const QString& texto, bool negrito)
{
    // The story of the logins themselves (entered, logged in, why each ended) stays.
    escreverLinha(texto, negrito, false);
}

void frmMain::escreverLinha(const QString& texto, bool negrito, bool daSessao)
{
    // Markup in texto is the caller's own: values from the server are escaped by the caller.
    QString linha = conf->dataHoraAtualUsuario().toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ');
    linha += negrito ? QStringLiteral("<b>") + texto + QStringLiteral("</b>") : texto;
    // Newest first; whole lines only, at most 10000 characters in all.
    linhasMensagens.prepend({linha + QStringLiteral("<br>"), daSessao});
    int total = 0;
    int manter = 0;
    while (manter < linhasMensagens.size() && total + linhasMensagens.at(manter).texto.size() <= 10000)
        total += linhasMensagens.at(manter++).texto.size();
    while (linhasMensagens.size() > qMax(manter, 1))
        linhasMensagens.removeLast();
    mostrarLinhas();
}

void frmMain::mostrarLinhas()
{
    QString html;
    for (const linhaMensagem& l : qAsConst(linhasMensagens))
        html += l.texto;
    txtMensagensSistema->setHtml(html);
}

void frmMain::esquecerLinhasDaSessao()
{
    const int antes = linhasMensagens.size();
    linhasMensagens.erase(std::remove_if(linhasMensagens.begin(), linhasMensagens.end(),
                                         [](const linhaMensagem& l) { return l.daSessao; }),
                          linhasMensagens.end());
    if (linhasMensagens.size() != antes)
        mostrarLinhas();
}

// ---- login road ----------------------------------------------------------------------

namespace {

// Causes of a lost connection: the dock text and what each connection adds to the reason code.
struct causaFalha
{
    QAbstractSocket::SocketError erro; // UnknownSocketError: any other
    const char* texto;                 // nullptr: the connection's own error text
    uint32_t principal;
    uint32_t eventos;
};

const causaFalha kCausas[] = {
    {QAbstractSocket::ConnectionRefusedError,
     QT_TRANSLATE_NOOP("frmMain", "Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos."), 4,
     64},
    {QAbstractSocket::RemoteHostClosedError, QT_TRANSLATE_NOOP("frmMain", "Conexão encerrada pelo servidor."), 1, 16},
    {QAbstractSocket::HostNotFoundError,
     QT_TRANSLATE_NOOP("frmMain", "Servidor não encontrado. Por favor verifique o servidor e a porta."), 2, 32},
    {QAbstractSocket::UnknownSocketError, nullptr, 8, 8},
};

// Requests of a completed login, in order, by the request connection's slot name; the second
// argument, when there is one, is the highest command-group id of the cache.
struct requisicaoConclusao
{
    const char* slot;
    bool solicitanteConf; // the client state asks, not the window
};

const requisicaoConclusao kConclusao[] = {
    {"getRotas", false},         {"getPontosReferencia", false}, {"getAreas", false},
    {"getConfTempoExp", false},  {"getGrupoComando", false},     {"getAcaoEmbarcada", false},
    {"getMensagensRB64", true},  {"getMensagensQLTR", true},     {"getMacroRb72", false},
};

// Reports hidden in configuration mode.
const char* const kRelatoriosConfiguracao[] = {"2", "4", "5", "10", "12", "16", "36", "42", "43"};

} // namespace

void frmMain::sair(int codigo)
{
    m_codigoSaida = codigo;
    if (m_sair)
        m_sair(codigo);
    else
        QCoreApplication::exit(codigo);
}

bool frmMain::confirmar(const QString& texto)
{
    return InterfaceUsuario::perguntaSimNao(this, windowTitle(), texto);
}

void frmMain::logar()
{
    SLOG("frmMain::logar", SDebug::TESTE, " %s\n", "logar()");
    if (estadoLogin == LOGADO) {
        if (!confirmar(tr("Tem certeza que deseja efetuar logoff?")))
            return;
        emit registraLogout(this);
        mensagemDoLogin(tr("Logoff"), false);
        if (!conf->getLoginAdministrador())
            writeSettings();
        cancelarLogin(true);
    } else if (estadoLogin == EM_LOGIN) {
        // The load goes on under the question: only a login still under way is cancelled, and
        // one that completed meanwhile is left alone.
        if (confirmar(tr("Tem certeza que deseja cancelar o login?")) && estadoLogin == EM_LOGIN)
            cancelarLogin(false);
    } else if (m_fimPendente) {
        // The end of the last login still delivers what it was asked: the login dialog opens
        // once it is over.
        m_loginAposFim = true;
    } else {
        janLogin->exec();
    }
}

void frmMain::iniciarLogin(int logar)
{
    SLOG("frmMain::iniciarLogin", SDebug::TESTE, " %s\n", "iniciarLogin()");
    if (logar != 1)
        return;
    if (conf->getLoginAdministrador()) {
        InterfaceUsuario::informacao(this, tr("Modo Configuração"),
                                     tr("Modo configuração ativado, neste modo não há atualização de posições, os "
                                        "recursos são limitados a cadastros e configurações."));
        telaModoAdministrador(true);
    } else {
        readSettings(false);
    }
    if (progressoLogin)
        progressoLogin->deleteLater();
    progressoLogin = new frmProgresso(this, conf);
    estadoLogin = EM_LOGIN;
    loginCancelado = false;
    // Each attempt reports its own first failure.
    falhasConexaoAvisadas = 0;
    progressoLogin->conectando(conf->getServidor(), conf->getPorta());
    progressoLogin->show();
    tbMonitor->limpar();
    mensagemDoLogin(tr("Efetuando login no sistema"), false);
    tcpClientPrincipal->setServPorta(conf->getServidor(), conf->getPorta());
    conf->setPid(0);
    connect(progressoLogin, &QProgressDialog::canceled, this, qOverload<>(&frmMain::cancelarLogin));
    // What this login starts belongs to its session; a session still running ends first.
    encerrarSessao();
    m_sessao = new sessaoLogin(this, conf);
    m_sessao->adotar(tcpClientPrincipal);
    m_sessao->adotar(tcpClientEventos);
    // A feed document under way reads this session's fleet: it ends with the session. So do the
    // answers of the desktop's openers this session started (chat, globe viewer, report links).
    connect(m_sessao, &sessaoLogin::terminou, this, [this] {
        if (servidorKml)
            servidorKml->recomecarDocumento();
        enderecoExterno::esquecerAberturas();
    });
    // The connect does not wait: the window keeps running, and the progress dialog's Cancel ends
    // the attempt at once (the session's end drops the connect under way and its time-out). A
    // failed connect, a time-out included, is announced by the connection's conexaoPerdida.
    if (tcpClient::leituraDeConexaoViva())
        SLOG("frmMain::iniciarLogin", SDebug::ERRO, " %s\n", "login iniciado sob a leitura de uma conexão");
    m_sessao->conectarEDepois(tcpClientPrincipal, [this] {
        if (loginCancelado)
            return;
        if (progressoLogin)
            progressoLogin->aguardandoResposta();
        tcpClientPrincipal->login(conf->getUsuario(), conf->getLogin(), conf->getSenha(), conf->getTimeZone());
        conf->setLoginEmail(conf->getUsuario().contains(QLatin1Char('@')));
    });
}


void frmMain::loginAceito(uint16_t pid, QString mensagem)
{
    Q_UNUSED(pid); // the dispatcher stored it in the client state
    estadoLogin = EM_LOGIN;
    // The local address of this login, for its disconnection record.
    ipLocal = tcpClientPrincipal->localAddress().toString();
    if (!mensagem.isEmpty()) {
        const QString texto =
            conf->getLookAndFeel() == 2
                ? tr("Sua versão está desatualizada. Por favor, atualize a aplicação pelos canais oficiais da Calvarro.")
                : mensagem;
        // The boxes open after the reply handler has returned, so the connection keeps reading,
        // and only while this login lasts; the server's text is plain text in both the dock and
        // the boxes.
        // The notice carries the edition's picture; edition 2 the standard information icon.
        const int edicao = conf->getLookAndFeel();
        const QString imagem = edicao == 2   ? QString()
                               : edicao == 3 ? QStringLiteral(":/main/imagens/brevalto.png")
                                             : QStringLiteral(":/main/imagens/orvan.png");
        QPointer<frmMain> eu(this);
        sessaoLogin::depoisDasLeituras(this, [eu, texto, mensagem, imagem] {
            if (!eu)
                return;
            eu->mensagemNova(texto.toHtmlEscaped(), true);
            if (imagem.isEmpty())
                InterfaceUsuario::informacao(eu, tr("Aviso"), texto);
            else
                InterfaceUsuario::informacaoComImagem(eu, tr("Aviso"), texto, imagem);
            if (!eu)
                return;
            eu->mensagemNova(mensagem.toHtmlEscaped(), true);
            InterfaceUsuario::informacao(eu, tr("Aviso"), mensagem);
        });
    }
    iniciarServidorKml();
    falhasConexaoAvisadas = 0;
}

void frmMain::iniciarServidorKml()
{
    if (!servidorKml)
        servidorKml = new miniServidor(this, conf);
}

QTime frmMain::tempoUpdateGoogle() const
{
    // The settings dialog's refresh time; its initial value when there is no dialog.
    if (frmConfig* c = janela<frmConfig>())
        return c->getTempoUpdateGoogle();
    return QTime(0, 1, 0);
}

void frmMain::chamarGoogleEarth()
{
    SLOG("frmMain::chamarGoogleEarth", SDebug::TESTE, " %s\n", " FUNCTION chamarGoogleEarth()");
    iniciarServidorKml();
    if (servidorKml->getPorta() == 0) {
        InterfaceUsuario::informacao(this, miniServidor::tr("MINI SERVER"),
                                     miniServidor::tr("Servidor Interno não pode ser inicializado. Informe outra porta."));
        return;
    }
    const QTime t = tempoUpdateGoogle();
    const int intervalo = t.hour() * 3600 + t.minute() * 60 + t.second();
    const QString link = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<kml xmlns=\"http://earth.google.com/kml/2.2\">\n"
                                        "<NetworkLink>\n"
                                        "<name>Posi\u00e7\u00e3o dos ve\u00ed\u00adculos</name>\n"
                                        "<refreshVisibility>0</refreshVisibility>\n"
                                        "<flyToView>0</flyToView>\n"
                                        "<Link>\n"
                                        "<href>http://127.0.0.1:%1/</href>\n"
                                        "<refreshMode>onInterval</refreshMode>\n"
                                        "<refreshInterval>%2</refreshInterval>\n"
                                        "<viewRefreshMode>never</viewRefreshMode>\n"
                                        "</Link>\n"
                                        "</NetworkLink>\n"
                                        "</kml>\n")
                             .arg(servidorKml->getPorta())
                             .arg(intervalo);
    // Beside the document it links to, in the user's data folder.
    QFile arquivo(pastasPrograma::dadosUsuario() + QStringLiteral("/posicao_veiculos.kml"));
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(link.toUtf8()) < 0) {
        InterfaceUsuario::critica(this, tr("Erro"),
                                  tr("Não foi possível gravar o arquivo %1: %2").arg(arquivo.fileName(), arquivo.errorString()));
        return;
    }
    arquivo.close();
    // An absolute file URL: a relative one names no file to the desktop.
    enderecoExterno::abrir(this, actGoogleEarth->iconText(),
                           QUrl::fromLocalFile(QFileInfo(arquivo).absoluteFilePath()));
}

void frmMain::loginRecusado(QString msg)
{
    SLOG("frmMain::loginRecusado", SDebug::TESTE, " %s\n", "loginRecusado()");
    mensagemDoLogin(tr("Login recusado"), false);
    // Late replies of this login are ignored from now on; the teardown waits for every reader
    // in the middle of a frame, so nothing of the aborted load reaches the fresh cache. A login
    // that has ended meanwhile (a lost connection) is not ended again, nor is the refusal shown
    // over the next one.
    loginCancelado = true;
    QPointer<frmMain> eu(this);
    sessaoLogin::depoisDasLeituras(this, [eu, msg] {
        if (!eu)
            return;
        eu->cancelarLogin(true);
        InterfaceUsuario::aviso(eu, eu->windowTitle(), msg);
    });
}

void frmMain::loginErro(QAbstractSocket::SocketError socketError)
{
    SLOG("frmMain::loginErro", SDebug::TESTE, " %s\n", "loginErro()");
    falhaConexao(false, socketError);
}

void frmMain::loginErroRec(QAbstractSocket::SocketError socketError)
{
    SLOG("frmMain::loginErroRec", SDebug::TESTE, " %s\n", "loginErroRec()");
    falhaConexao(true, socketError);
}

void frmMain::falhaConexao(bool eventos, QAbstractSocket::SocketError erro)
{
    mensagemDoLogin(eventos ? tr("Falha na segunda conexão.") : tr("Falha na conexão."), true);
    const causaFalha* causa = &kCausas[sizeof kCausas / sizeof kCausas[0] - 1];
    for (const causaFalha& c : kCausas)
        if (c.erro == erro) {
            causa = &c;
            break;
        }
    tcpClient* conexao = eventos ? tcpClientEventos : tcpClientPrincipal;
    const QString texto = causa->texto ? tr(causa->texto)
                                       : tr("O seguinte erro ocorreu: ") + conexao->errorString() + QLatin1Char('.');
    motivosDesconexao += eventos ? causa->eventos : causa->principal;
    mensagemDoLogin(texto.toHtmlEscaped(), true);
    // The loss of the events connection always ends the login; a second loss of the request
    // connection since the login was accepted writes only its lines.
    if (!eventos && falhasConexaoAvisadas != 0)
        return;
    // A loss that ends the login says so in one box, whichever connection's loss comes first
    // (the other's is then dropped with the session).
    const bool avisar = falhasConexaoAvisadas == 0;
    if (avisar)
        ++falhasConexaoAvisadas;
    // The login ends first: the box then belongs to no login, and nothing of the ended one (the
    // loss of its other connection, the logout's last step) can close it before it is read.
    cancelarLogin(true);
    if (avisar)
        InterfaceUsuario::critica(this, tr("Falha na conexão"), texto);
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
    QCoreApplication::processEvents(tcpClient::eventosPermitidos());
}

void frmMain::iniciarSegundaConexao()
{
    SLOG("frmMain::iniciarSegundaConexao", SDebug::TESTE, " %s\n", "segundaConexao()");
    if (loginCancelado)
        return;
    tcpClientEventos->setServPorta(conf->getServidor(), conf->getPorta());
    // Asked inside the login's reply: the connect does not wait there. It is the session's: its
    // end drops the connect under way and its time-out.
    if (!m_sessao)
        return;
    m_sessao->conectarEDepois(tcpClientEventos, [this] {
        if (!loginCancelado)
            tcpClientEventos->login(conf->getUsuario(), conf->getLogin(), conf->getSenha(), conf->getTimeZone());
    });
}

void frmMain::enviarRequisicoesConclusao()
{
    const QMetaObject* mo = tcpClientPrincipal->metaObject();
    for (const requisicaoConclusao& r : kConclusao) {
        int indice = -1;
        for (int i = mo->methodOffset(); i < mo->methodCount() && indice < 0; ++i)
            if (mo->method(i).methodType() == QMetaMethod::Slot && mo->method(i).name() == r.slot)
                indice = i;
        if (indice < 0) {
            SLOG("frmMain::loginFinalizado", SDebug::ERRO, " %s%s\n", "requisição ainda não disponível: ", r.slot);
            continue;
        }
        const QMetaMethod m = mo->method(indice);
        QObject* solicitante = r.solicitanteConf ? static_cast<QObject*>(conf) : this;
        const uint32_t grupo = m.parameterCount() > 1 ? conf->getGrupoComandoUltimo() : 0;
        const QByteArray tipoGrupo = m.parameterCount() > 1 ? m.parameterTypes().at(1) : QByteArray();
        if (m.parameterCount() > 1)
            m.invoke(tcpClientPrincipal, Qt::DirectConnection, Q_ARG(QObject*, solicitante),
                     QGenericArgument(tipoGrupo.constData(), &grupo));
        else
            m.invoke(tcpClientPrincipal, Qt::DirectConnection, Q_ARG(QObject*, solicitante));
    }
}

void frmMain::montarMenuRelatorios()
{
    const bool configuracao = conf->getLoginAdministrador();
    // Reports share a few icons: each file is read once.
    QHash<QString, QIcon> icones;
    // The report windows open from the monitoring table, when it offers them.
    const bool abrem = tbMonitor->metaObject()->indexOfSlot("montarJanRelatorio(QAction*)") >= 0;
    for (const QStringList& r : conf->getRelatorios()) {
        if (r.size() != 8 || r.at(5) == QLatin1String("1"))
            continue;
        if (configuracao && std::any_of(std::begin(kRelatoriosConfiguracao), std::end(kRelatoriosConfiguracao),
                                        [&r](const char* id) { return r.at(0) == QLatin1String(id); }))
            continue;
        // The server's name as it came: a "&" in it is shown, not taken for a mnemonic.
        auto icone = icones.find(r.at(3));
        if (icone == icones.end())
            icone = icones.insert(r.at(3), QIcon(QStringLiteral(":/main/imagens/") + r.at(3)));
        auto* a = new QAction(*icone, QString(r.at(1)).replace(QLatin1Char('&'), QStringLiteral("&&")), this);
        a->setData(r.at(0));
        a->setEnabled(abrem);
        acoesRelatorio << a;
        menuRelatorios->addAction(a);
    }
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
        loginCancelado = true;
        // Once the readers are done, and only when nothing else has ended this login meanwhile.
        QPointer<frmMain> eu(this);
        sessaoLogin::depoisDasLeituras(this, [eu] {
            if (!eu)
                return;
            eu->cancelarLogin(false);
            eu->enviarLogDesconexao();
        });
        return;
    }
    estadoLogin = LOGADO;
    habilitarChat(!conf->getLoginAdministrador());
    if (progressoLogin)
        progressoLogin->hide();
    SLOG("frmMain::loginFinalizado", SDebug::TESTE, " %s%d%s\n", "***************** logado com sucesso: ",
         tbMonitor->model()->rowCount(), " linhas na tabela ********************");
    mensagemDoLogin(tr("Logado com sucesso"), true);
    lblFusoHorario->setText(textoFuso());
    lblLogin->setText(tr("Login") + QStringLiteral(": ") + conf->getUsuario() + QStringLiteral(" / ") +
                      conf->getLogin());
    habilitar(actJanelaMapa, true);
    habilitar(actGoogleEarth, !conf->getLoginAdministrador());
    habilitar(actVinculoMotoristasGrupo, true);
    habilitar(actLogins, true);
    habilitar(actAlterarSenha, true);
    enviarRequisicoesConclusao();
    // The settings dialog: each completed login hides the edition choice until the server
    // offers it again.
    if (frmConfig* c = janela<frmConfig>()) {
        c->setLookAndFeel(2);
        c->logon();
    }
    if (sMapa* m = janela<sMapa>()) {
        m->configServMapa();
        m->setEnabled(true);
        m->getMapaImagem();
    }
    tbMonitor->finalizarCarga(true);
    tbMonitor->selectRow(0);
    montarMenuRelatorios();
    if (conf->getKeepAlive())
        timerKeepAlive->start(tcpClientPrincipal->intervaloKeepAlive());
    conf->setCargaConcluida(true);
    enviarLogDesconexao();
}

void frmMain::encerrarSessao()
{
    // Pop-ups and the dock's lines name the session's vehicles, clients and commands: none
    // reaches the next operator, whichever way the login ended.
    popupTitulos.clear();
    popupTextos.clear();
    esquecerLinhasDaSessao();
    sessaoLogin* s = m_sessao;
    m_sessao = nullptr;
    if (s)
        s->encerrar();
}

void frmMain::limparSegredos()
{
    conf->setSenha(QString());
    conf->setSessao(QByteArray());
    for (tcpClient* c : {tcpClientPrincipal, tcpClientEventos})
        c->setSessao(QByteArray());
    // The dialog's field feeds the client state's password.
    janLogin->ledtSenha->clear();
}

void frmMain::cancelarLogin(bool silencioso)
{
    SLOG("frmMain::cancelarLogin", SDebug::TESTE, " %s\n", "cancelarLogin()");
    estadoLogin = DESLOGADO;
    habilitarChat(false);
    if (silencioso)
        criarArquivoLogDesconexao();
    else
        mensagemDoLogin(tr("Login cancelado"), false);
    loginCancelado = true;
    if (progressoLogin)
        progressoLogin->hide();
    timerKeepAlive->stop();
    lstResumoAlertas->clear();
    lstResumoMensagens->clear();
    lstResumoMacros->clear();
    for (QAction* a : {actResumoAlertas, actResumoMensagens, actResumoMacros, actNotificacoes})
        a->setIconText(QStringLiteral("0"));
    emit clearNotificacoes();
    // An end already finishing does the rest.
    if (m_fimPendente)
        return;

    // What was asked before the end (the logout record, a save just before it) goes out before
    // the request connection closes: the session ends now, and that connection keeps what is
    // queued for it and reads nothing more. The bounded wait for it may not run inside a reader
    // (a logoff answered between two frames): there the rest of the end runs once every reader
    // has unwound.
    tcpClientPrincipal->guardarEnvios(true);
    encerrarSessao();
    limparSegredos();
    m_fimPendente = true;
    if (tcpClient::leiturasAtivas() > 0 && tcpClientPrincipal->state() == QAbstractSocket::ConnectedState &&
        (tcpClientPrincipal->flush(), tcpClientPrincipal->bytesToWrite() > 0))
        QTimer::singleShot(0, this, &frmMain::concluirFimDoLogin);
    else
        fimDoLogin();
}

bool frmMain::entregarPendentes()
{
    tcpClient* c = tcpClientPrincipal;
    const bool entregue = c->state() != QAbstractSocket::ConnectedState || c->enviarPendentes(c->prazoEntrega());
    if (!entregue) {
        SLOG("frmMain::entregarPendentes", SDebug::ERRO, " %lld%s%d%s\n", static_cast<long long>(c->bytesToWrite()),
             " bytes do fim do login não entregues ao servidor em ", c->prazoEntrega(), " ms");
        mensagemDoLogin(tr("O servidor não recebeu a tempo tudo o que foi pedido antes do fim do login."), true);
    }
    c->guardarEnvios(false);
    c->encerrar();
    return entregue;
}

void frmMain::concluirFimDoLogin()
{
    // The bounded wait runs outside every reader.
    if (tcpClient::leiturasAtivas() > 0) {
        QTimer::singleShot(10, this, &frmMain::concluirFimDoLogin);
        return;
    }
    fimDoLogin();
}

void frmMain::fimDoLogin()
{
    entregarPendentes();
    m_fimPendente = false;

    conf->setOcorrenciasCarregadas(false);
    conf->finalizarBd();
    const QString erro = conf->iniciarBd();
    const bool cacheAberto = erro.isEmpty();
    if (!cacheAberto) {
        InterfaceUsuario::critica(this, windowTitle(), erro);
        sair(1);
    }
    tbMonitor->limpar();
    if (sMapa* m = janela<sMapa>()) {
        m->limpar();
        m->setEnabled(false);
    }
    habilitar(actJanelaMapa, false);
    habilitar(actGoogleEarth, false);
    habilitar(actVinculoMotoristasGrupo, false);
    habilitar(actLogins, false);
    habilitar(actAlterarSenha, false);
    // Without a cache every further call would only show its error again.
    if (cacheAberto) {
        conf->limparAreas();
        conf->limparLogin_veiculo();
        conf->limparLogins();
        conf->limparPontosArea();
        conf->limparPontosReferencia();
        conf->limparPontosRota();
        conf->limparRelatorioPosicoes();
        conf->limparRotas();
        conf->limparOcorrencias();
    }
    lstResumoAlertas->clear();
    lstResumoMensagens->clear();
    lstResumoMacros->clear();
    edtFiltro->clear();
    tbMonitor->removerFiltro();
    fecharJanelasMapa();
    limparJanelas();
    fecharJanelasDaSessao();
    menuCadastro->clear();
    if (cacheAberto)
        conf->remTodosVeiculos();
    menuCadastro->addAction(actLogins);
    menuCadastro->addAction(actAlterarSenha);
    qDeleteAll(acoesRelatorio);
    acoesRelatorio.clear();
    lblLogin->setText(tr("Login:"));
    conf->setCargaConcluida(false);
    telaModoAdministrador(false);
    if (m_loginAposFim) {
        m_loginAposFim = false;
        QTimer::singleShot(0, this, [this] {
            if (estadoLogin == DESLOGADO)
                logar();
        });
    }
}

void frmMain::limparJanelas()
{
    // The long-lived windows in the order of their logout rows; windows that are not built are
    // skipped.
    int n = 0;
    const descricaoJanela* t = tabelaJanelas(&n);
    QVector<int> ordem;
    for (int i = 0; i < n; ++i)
        if (t[i].ordemLogout > 0)
            ordem << i;
    std::sort(ordem.begin(), ordem.end(), [t](int a, int b) { return t[a].ordemLogout < t[b].ordemLogout; });
    auto invocar = [](QObject* w, const char* classe, const QByteArray& assinatura, QGenericArgument arg = {}) {
        const QByteArray nome = assinatura.left(assinatura.indexOf('('));
        const bool ok = arg.data() ? QMetaObject::invokeMethod(w, nome.constData(), arg)
                                   : QMetaObject::invokeMethod(w, nome.constData());
        if (!ok)
            SLOG("frmMain::limparJanelas", SDebug::ERRO, " %s%s::%s\n", "passo de logout falhou: ", classe,
                 assinatura.constData());
    };
    for (int i : ordem) {
        const descricaoJanela& d = t[i];
        QWidget* w = qstrcmp(d.classe, "frmProgresso") == 0 ? static_cast<QWidget*>(progressoLogin)
                                                            : qobject_cast<QWidget*>(m_janelas.janela(i));
        // The map replaces its editors at each use: its row asks the map for the current one.
        if (d.passo == PASSO_MAPA && qstrcmp(d.classe, "sMapa") != 0)
            if (const fabricaJanela f = fabricaDe(d)) {
                w = f(contextoFabricas());
                m_janelas.definir(i, w);
            }
        if (!w)
            continue; // not built
        const QByteArray extra = d.passoLogout ? QByteArray(d.passoLogout) : QByteArray();
        if (extra.startsWith('<'))
            invocar(w, d.classe, extra.mid(1));
        if (d.limpar == limpezaJanela::LIMPAR)
            invocar(w, d.classe, "limpar()");
        else if (d.limpar == limpezaJanela::LIMPAR_TRUE)
            invocar(w, d.classe, "limpar(bool)", Q_ARG(bool, true));
        if (d.fechar) {
            // Closing the progress dialog would announce a cancel of its own.
            const QSignalBlocker bloqueio(w);
            w->close();
        }
        if (extra.startsWith('>'))
            invocar(w, d.classe, extra.mid(1));
    }
}

void frmMain::fecharJanelasDaSessao()
{
    // The windows of the registry end as their rows say (limparJanelas). What else of the ended
    // session is still on screen closes here: a window made for one reply or report that no end of
    // a session reached, a dialog a reply runs modally (its exec() returns rejected, and the code
    // after it ends its work), the pickers and editors those windows open, the windows of the
    // extra maps. Only the main window, the login dialog, its docks and the registry's windows that
    // janelasQueFicam names stay. The boarded drivers and the point groups of a vehicle, made per
    // reply, are destroyed as they close.
    QSet<const QWidget*> doRegistro{progressoLogin};
    int n = 0;
    tabelaJanelas(&n);
    for (int i = 0; i < n; ++i)
        if (auto* w = qobject_cast<QWidget*>(m_janelas.janela(i)))
            doRegistro.insert(w);
    QList<QPointer<QWidget>> restantes;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != this && w != janLogin && !doRegistro.contains(w) &&
            !(w->parentWidget() == this && ficaNoLogout(w->metaObject()->className())))
            restantes << w;
    // Ending one may end or destroy another (a picker goes with its window).
    for (const QPointer<QWidget>& w : qAsConst(restantes)) {
        if (!w || !w->isVisible())
            continue;
        SLOG("frmMain::fecharJanelasDaSessao", SDebug::TESTE, " %s%s\n", "janela da sessão fechada no logout: ",
             w->metaObject()->className());
        janelasDaSessao::encerrar(w);
    }
}

void frmMain::closeEvent(QCloseEvent* evento)
{
    if (!confirmar(tr("Tem certeza que deseja sair do sistema?"))) {
        evento->ignore();
        // The end of the login closed the question before the operator answered it: the close
        // asked for still stands, and is asked again once the boxes of that end are answered.
        if (!InterfaceUsuario::respondida()) {
            QPointer<frmMain> eu(this);
            sessaoLogin::depoisDosPrompts(this, [eu] {
                if (eu)
                    eu->close();
            });
        }
        return;
    }
    if (conf->getLoginAdministrador())
        telaModoAdministrador(false);
    if (estadoLogin == LOGADO) {
        emit registraLogout(this);
        if (!conf->getLoginAdministrador())
            writeSettings();
    }
    // What is queued (the logout record among it) is delivered before the program ends, bounded
    // as at logout; inside a reader that wait may not run: the window goes now and the program
    // ends once every reader has unwound and the wait is over.
    if (m_fimPendente || (tcpClient::leiturasAtivas() > 0 &&
                          tcpClientPrincipal->state() == QAbstractSocket::ConnectedState &&
                          (tcpClientPrincipal->flush(), tcpClientPrincipal->bytesToWrite() > 0))) {
        evento->ignore();
        hide();
        QTimer::singleShot(0, this, &frmMain::concluirFechamento);
        return;
    }
    evento->accept();
    encerrarPrograma();
}

void frmMain::concluirFechamento()
{
    if (tcpClient::leiturasAtivas() > 0 || m_fimPendente) {
        QTimer::singleShot(10, this, &frmMain::concluirFechamento);
        return;
    }
    encerrarPrograma();
}

void frmMain::encerrarPrograma()
{
    // Nothing more is read from the server: a reader waiting for the rest of a frame (the
    // logout's acknowledgement among them) gives up at once instead of holding the end of the
    // process until its time-out. The request connection only delivers what it holds.
    tcpClientEventos->abort();
    tcpClientPrincipal->guardarEnvios(true);
    tcpClientPrincipal->encerrar();
    entregarPendentes();
    tcpClientPrincipal->abort();
    sair(0);
}

void frmMain::habilitarChat(bool habilitar_)
{
    habilitar(actChatOnline, habilitar_);
    // Without a chat window its entry stays hidden.
    actChatOnline->setVisible(habilitar_ && !m_semAlvo.contains(actChatOnline));
}

void frmMain::habilitaChat(bool habilitar_)
{
    if (!conf->getLoginAdministrador())
        habilitarChat(habilitar_);
}

void frmMain::estouroKeep()
{
    timerKeepAlive->stop();
    emit sgnKeepAlive(this);
    timerKeepAlive->start(tcpClientPrincipal->intervaloKeepAlive());
}

void frmMain::keepCLicked(bool ligado)
{
    if (!ligado)
        timerKeepAlive->stop();
    else if (estadoLogin == LOGADO)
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

#include "moc_frmmain.cpp"
