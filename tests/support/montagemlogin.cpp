/*
 * Runs the client's login, initial load and logout without the main window, and records what the
 * user would have seen as messages, progress steps and popups. iniciarLogin opens the request
 * connection and sends the credentials; the dispatcher's signals then lead through loginAceito and
 * iniciarSegundaConexao, which opens the event connection, to loginFinalizado. Refusals, lost
 * connections and logoff end in cancelarLogin, which closes both connections and empties the
 * client state. m_loginCancelado stays set until the next iniciarLogin, so that late signals of a
 * cancelled login are ignored. Server and credentials must be set before iniciarLogin.
 */
#include "montagemlogin.h"

#include "cliconf.h"
#include "comandos.h"
#include "filteredtablewidget.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "tabelamonitor.h"
#include "tcpclient.h"

#include <QLineEdit>
#include <QWidget>

MontagemLogin::MontagemLogin(QObject* parent)
    : QObject(parent),
      m_conf(new cliConf)
{
    // What main and the main window's constructor put into the client state.
    m_conf->setVersao1(3);
    m_conf->setVersao2(25);
    m_conf->setVersao3(5);
    m_conf->setVersao4(1);
    m_conf->setEdicao(QStringLiteral("m"));
    m_conf->setVersaoQt(QStringLiteral("5.7.0"));
    // An error text from opening the database is kept in m_erroInicial and not shown here.
    m_erroInicial = m_conf->iniciarBd();

    // The order matters: the dispatcher needs the client state, and both connections need the
    // dispatcher. The keep-alive timer is handed to the request connection alone.
    m_cmd = new comandos(this, m_conf.get());
    // The request connection wires the load chain to the dispatcher itself.
    m_principal = new tcpClient(this, m_conf.get(), m_cmd, tcpClient::PRINCIPAL, &m_timerKeepAlive);
    m_eventos = new tcpClient(this, m_conf.get(), m_cmd, tcpClient::EVENTOS);

    // Notifications: a request that the dispatcher itself asks for at the login.
    connect(m_cmd, &comandos::getNotificacaoMoviraNaoConcluidas, m_principal,
            &tcpClient::getNotificacaoMoviraNaoConcluidas);

    // Login and the initial load.
    connect(m_cmd, &comandos::loginAceito, this, &MontagemLogin::loginAceito);
    connect(m_cmd, &comandos::loginRecusado, this, &MontagemLogin::loginRecusado);
    connect(m_cmd, &comandos::loginProgresso, this, &MontagemLogin::loginProgresso);
    // Events can come from the dispatcher or from either connection; all three sources end in the
    // same list.
    connect(m_cmd, &comandos::novoEvento, this, &MontagemLogin::novoEvento);
    connect(m_eventos, &tcpClient::novoEvento, this, &MontagemLogin::novoEvento);
    connect(m_principal, &tcpClient::novoEvento, this, &MontagemLogin::novoEvento);
    connect(m_cmd, &comandos::iniciarSegundaConexao, this, &MontagemLogin::iniciarSegundaConexao);
    connect(m_cmd, &comandos::loginFinalizado, this, &MontagemLogin::loginFinalizado);
    // Every loss of a connection (socket error, failed connect, unknown frame, stalled
    // frame) arrives once, after any running reader has unwound.
    connect(m_principal, &tcpClient::conexaoPerdida, this, &MontagemLogin::loginErro);
    connect(m_eventos, &tcpClient::conexaoPerdida, this, &MontagemLogin::loginErroRec);

    // Keep-alive and logout record.
    connect(&m_timerKeepAlive, &QTimer::timeout, this, &MontagemLogin::estouroKeep);
    connect(this, &MontagemLogin::sgnKeepAlive, m_principal, &tcpClient::keepAlive);
    connect(this, &MontagemLogin::registraLogout, m_principal, &tcpClient::registraLogout);
}

MontagemLogin::~MontagemLogin()
{
    // These objects are deleted by hand because QObject would delete its children in its own
    // destructor, which runs after the members, and so m_conf, are gone. The connections go before
    // the dispatcher, whose pointer they were given. Deleting a null pointer is harmless, so the
    // panel and the temporary connection need no check.
    m_timerKeepAlive.stop();
    // The table, the connections and the dispatcher go before the client state they point at.
    delete m_painel.data();
    delete m_temporaria.data();
    delete m_eventos;
    delete m_principal;
    delete m_cmd;
}

// The table is optional, which is why the other methods test m_tabela first. A second call returns
// the existing table, ignores the new parent and so avoids connecting every signal twice. Signals
// emitted before the first call do not reach the table.
tabelaMonitor* MontagemLogin::montarTabela(QWidget* pai)
{
    if (m_tabela)
        return m_tabela;
    cliConf* conf = m_conf.get();
    m_tabela = new tabelaMonitor(pai, conf, &m_filtros);
    // Table and panel are given the same m_filtros, so both work on one set of filters.
    m_painel = new FilteredTableWidget(pai, m_tabela, new QWidget, m_filtros);
    tabelaMonitor* t = m_tabela;

    // The client state's announcements.
    connect(conf, qOverload<dadosVeiculo&>(&cliConf::insVeiculo), t, &tabelaMonitor::insVeiculo);
    connect(conf, qOverload<dadosVeiculo_posicao&>(&cliConf::insVeiculo_posicao), t,
            &tabelaMonitor::insVeiculo_posicao);
    connect(conf, &cliConf::insVeiculo_posicao_carga_inicial, t, &tabelaMonitor::insVeiculo_posicao_carga_inicial);
    connect(conf, &cliConf::removerVeiculo, t, &tabelaMonitor::removerVeiculo);
    connect(conf, qOverload<dadosOcorrencia&>(&cliConf::insOcorrencia), t, &tabelaMonitor::insOcorrencia);
    connect(conf, &cliConf::atualizarOcorrencia, t, &tabelaMonitor::atualizarOcorrencia);
    connect(conf, &cliConf::removerOcorrencia, t, &tabelaMonitor::atualizarOcorrencia);
    connect(conf, &cliConf::disableUpdateGrid, t, &tabelaMonitor::disableUpdateGrid);
    connect(conf, &cliConf::enableUpdateGrid, t, &tabelaMonitor::enableUpdateGrid);
    // The dispatcher's and the request connection's grid switch.
    connect(m_cmd, &comandos::disableUpdateGrid, t, &tabelaMonitor::disableUpdateGrid);
    connect(m_cmd, &comandos::enableUpdateGrid, t, &tabelaMonitor::enableUpdateGrid);
    connect(m_principal, &tcpClient::disableUpdateGrid, t, &tabelaMonitor::disableUpdateGrid);
    // The filter bar.
    connect(m_painel, &FilteredTableWidget::filtrarColunas, t, &tabelaMonitor::filtrarColunas);
    return m_tabela;
}

void MontagemLogin::definirServidor(const QString& servidor, uint16_t porta)
{
    m_conf->setServidor(servidor);
    m_conf->setPorta(porta);
}

// The values are read when each connection logs in, not copied at iniciarLogin. A change made
// between the two logins would therefore send different credentials on the second one.
void MontagemLogin::definirCredenciais(const QString& usuario, const QString& login, const QString& senha,
                                       const QTimeZone& fuso)
{
    m_conf->setUsuario(usuario);
    m_conf->setLogin(login);
    m_conf->setSenha(senha);
    m_conf->setTimeZone(fuso);
}

// Clears the records alone; the login state, the failure counter and the disconnection reasons
// stay as they are.
void MontagemLogin::limparRegistros()
{
    m_mensagens.clear();
    m_popups.clear();
    m_progresso.clear();
}

void MontagemLogin::escreverMensagem(const QString& texto, bool negrito)
{
    // The bold flag is passed on in the signal but not recorded, so tests that read m_mensagens
    // see the text without it.
    m_mensagens.append(texto);
    emit mensagemNova(texto, negrito);
}

void MontagemLogin::iniciarLogin(int logar)
{
    SLOG("MontagemLogin::iniciarLogin", SDebug::TESTE, " %s\n", "iniciarLogin()");
    // Any value other than 1 leaves the current session and state untouched.
    if (logar != 1)
        return;
    m_estadoLogin = EM_LOGIN;
    // Lets progress and completion signals through again after an earlier cancellation.
    m_loginCancelado = false;
    escreverMensagem(tr("Efetuando login no sistema"));
    if (m_tabela)
        m_tabela->limpar();
    m_principal->setServPorta(m_conf->getServidor(), m_conf->getPorta());
    // Drops the id of an earlier session before the new login; the dispatcher stores the new one
    // on acceptance.
    m_conf->setPid(0);
    // A failed connect is announced by conexaoPerdida, which runs loginErro.
    if (m_principal->conectar()) {
        m_principal->login(m_conf->getUsuario(), m_conf->getLogin(), m_conf->getSenha(), m_conf->getTimeZone());
        m_conf->setLoginEmail(m_conf->getUsuario().contains(QLatin1Char('@')));
    }
}

void MontagemLogin::logoff()
{
    // The logout record must be requested before cancelarLogin, which sends what is still queued
    // and then aborts the connection.
    emit registraLogout(this);
    escreverMensagem(tr("Logoff"), true);
    cancelarLogin(true);
}

void MontagemLogin::loginAceito(uint16_t pid, QString mensagem)
{
    Q_UNUSED(pid); // the dispatcher stored it in the client state
    m_estadoLogin = EM_LOGIN;
    if (!mensagem.isEmpty()) {
        const QString texto =
            m_conf->getLookAndFeel() == 2
                ? tr("Sua versão está desatualizada. Por favor, atualize a aplicação pelos canais oficiais da Calvarro.")
                : mensagem;
        escreverMensagem(texto, true);
        InterfaceUsuario::informacao(nullptr, tr("Aviso"), texto);
        escreverMensagem(mensagem, true);
        InterfaceUsuario::informacao(nullptr, tr("Aviso"), mensagem);
    }
    // An accepted login lets loginErro show its dialog and cancel again at the next failure.
    m_falhasConexaoAvisadas = 0;
}

void MontagemLogin::loginRecusado(QString msg)
{
    SLOG("MontagemLogin::loginRecusado", SDebug::TESTE, " %s\n", "loginRecusado()");
    escreverMensagem(tr("Login recusado"));
    // The session is torn down before the warning appears, so whatever runs while the dialog is
    // open already finds the client logged off.
    cancelarLogin(true);
    InterfaceUsuario::aviso(nullptr, tr("Login"), msg);
}

void MontagemLogin::loginProgresso(int bytesRead, int totalBytes, QString sLabel)
{
    if (m_loginCancelado)
        return;
    m_progresso.append({bytesRead, totalBytes, sLabel});
}

void MontagemLogin::iniciarSegundaConexao()
{
    SLOG("MontagemLogin::iniciarSegundaConexao", SDebug::TESTE, " %s\n", "segundaConexao()");
    m_eventos->setServPorta(m_conf->getServidor(), m_conf->getPorta());
    // A failed connect is announced by conexaoPerdida, which runs loginErroRec.
    if (!m_eventos->conectar())
        return;
    // The session id that the acceptance stored travels in this frame.
    m_eventos->login(m_conf->getUsuario(), m_conf->getLogin(), m_conf->getSenha(), m_conf->getTimeZone());
}

// There are three outcomes: a login already cancelled is left alone, an error cancels it with a
// message, and success starts the keep-alive, if enabled, and marks the load as complete. The
// table, if there is one, then ends its load and selects its first row.
void MontagemLogin::loginFinalizado(bool error)
{
    SLOG("MontagemLogin::loginFinalizado", SDebug::TESTE, " %s\n", "loginFinalizado()");
    if (m_loginCancelado) {
        SLOG("MontagemLogin::loginFinalizado", SDebug::TESTE, " %s\n",
             "***************** erro no login ********************");
        return;
    }
    if (error) {
        cancelarLogin(false);
        return;
    }
    m_estadoLogin = LOGADO;
    escreverMensagem(tr("Logado com sucesso"), true);
    if (m_conf->getKeepAlive())
        m_timerKeepAlive.start(m_principal->intervaloKeepAlive());
    m_conf->setCargaConcluida(true);
    if (m_tabela) {
        m_tabela->finalizarCarga(true);
        m_tabela->selectRow(0);
    }
}

// Adds a number for the failure to m_motivosDesconexao and returns the text to show. The tables
// are indexed by Qt's first three socket errors: refused (0), closed by the remote host (1) and
// host not found (2). If the event connection is closed (16) and the request connection then
// refused (4), the sum grows by 20.
QString MontagemLogin::textoFalha(QAbstractSocket::SocketError erro, const tcpClient& conexao, bool segunda)
{
    static const int kPrincipal[] = {4, 1, 2};
    static const int kEventos[] = {64, 16, 32};
    const int indice = int(erro);
    // Qt's unknown error is -1, so the lower bound is needed too; errors outside the tables add 8
    // for either connection.
    if (indice >= 0 && indice < 3)
        m_motivosDesconexao += segunda ? kEventos[indice] : kPrincipal[indice];
    else
        m_motivosDesconexao += 8;
    return tcpClient::textoErroSocket(erro, conexao.errorString());
}

void MontagemLogin::loginErro(QAbstractSocket::SocketError socketError)
{
    SLOG("MontagemLogin::loginErro", SDebug::TESTE, " %s\n", "loginErro()");
    escreverMensagem(tr("Falha na conexão."), true);
    // Called before the early return below so that repeated failures are still counted and written
    // as messages.
    const QString texto = textoFalha(socketError, *m_principal, false);
    escreverMensagem(texto, true);
    // After the first failure, further ones until an accepted login write their messages but
    // neither show a dialog nor cancel again.
    if (m_falhasConexaoAvisadas != 0)
        return;
    ++m_falhasConexaoAvisadas;
    InterfaceUsuario::critica(nullptr, tr("Falha na conexão"), texto);
    cancelarLogin(true);
}

// A loss of the event connection ends the whole session, without a dialog and without touching the
// counter that loginErro uses.
void MontagemLogin::loginErroRec(QAbstractSocket::SocketError socketError)
{
    SLOG("MontagemLogin::loginErroRec", SDebug::TESTE, " %s\n", "loginErroRec()");
    escreverMensagem(tr("Falha na segunda conexão."), true);
    escreverMensagem(textoFalha(socketError, *m_eventos, true), true);
    cancelarLogin(true);
}

void MontagemLogin::cancelarLogin(bool silencioso)
{
    SLOG("MontagemLogin::cancelarLogin", SDebug::TESTE, " %s\n", "cancelarLogin()");
    m_estadoLogin = DESLOGADO;
    if (!silencioso)
        escreverMensagem(tr("Login cancelado"));
    // Set before the connections are closed, so that progress or completion signals arriving from
    // here on are dropped.
    m_loginCancelado = true;

    // A logout record still queued goes out before the connections close.
    if (m_principal->state() == QAbstractSocket::ConnectedState && m_principal->bytesToWrite() > 0)
        m_principal->waitForBytesWritten(30000);
    m_principal->abort();
    m_eventos->abort();
    m_principal->close();
    m_eventos->close();

    m_conf->setOcorrenciasCarregadas(false);
    // The database is closed and opened again so that the next login starts afresh; a failure to
    // reopen is shown, and the clearing below goes on.
    m_conf->finalizarBd();
    const QString erro = m_conf->iniciarBd();
    if (!erro.isEmpty())
        InterfaceUsuario::critica(nullptr, tr("Erro"), erro);
    m_conf->limparAreas();
    m_conf->limparLogin_veiculo();
    m_conf->limparLogins();
    m_conf->limparPontosArea();
    m_conf->limparPontosReferencia();
    m_conf->limparPontosRota();
    m_conf->limparRelatorioPosicoes();
    m_conf->limparRotas();
    m_conf->limparOcorrencias();
    m_conf->remTodosVeiculos();
    m_conf->setCargaConcluida(false);
    if (m_tabela) {
        m_tabela->limpar();
        m_tabela->removerFiltro();
    }
}

// Each report gets a new temporary connection, and one still open from an earlier report is
// aborted first. Its conexaoPerdida is not connected here, so a failed connect is reported on the
// spot and does not end the session.
void MontagemLogin::report(QObject* solicitante)
{
    if (m_temporaria) {
        m_temporaria->abort();
        m_temporaria->close();
        // It may be in the middle of a frame: it goes once its reader has unwound.
        m_temporaria->deleteLater();
        // deleteLater leaves the object alive for now, so the pointer is cleared before the new
        // connection takes its place.
        m_temporaria.clear();
    }
    m_temporaria = new tcpClient(this, m_conf.get(), m_cmd, tcpClient::TEMPORARIA);
    m_temporaria->setServPorta(m_conf->getServidor(), m_conf->getPorta());
    if (!m_temporaria->conectar()) {
        InterfaceUsuario::critica(nullptr, tr("Erro de conexão"), tr("Erro ao abrir conexão temporária. Tente novamente!"));
        return;
    }
    m_temporaria->report(solicitante);
}

// Restarting the timer counts the next interval from after the send and reads its length again, so
// a changed interval applies from the next round.
void MontagemLogin::estouroKeep()
{
    m_timerKeepAlive.stop();
    emit sgnKeepAlive(this);
    m_timerKeepAlive.start(m_principal->intervaloKeepAlive());
}

void MontagemLogin::novoEvento(uint16_t comando, QVariantList lstDados)
{
    m_popups.append({comando, lstDados});
}
