#ifndef MONTAGEMLOGIN_H
#define MONTAGEMLOGIN_H

#include "filteredtablewidget.h"
#include "tabelamonitor.h"
#include "tcpclient.h"

#include <QAbstractSocket>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QTimer>
#include <QVariantList>

#include <cstdint>
#include <memory>

class cliConf;
class comandos;

// The objects of a session, built and joined the way the main window builds and joins
// them for the login life cycle, without any window:
// - the client state with its cache, the dispatcher, the keep-alive timer, and the two
//   long-lived connections "tcpClientPrincipal" (requests, with the timer) and
//   "tcpClientEventos" (server events);
// - the connections: the load chain (made by "tcpClientPrincipal" itself), the dispatcher's
//   login signals to the slots below, each connection's lost-connection signal to its
//   failure slot, the pop-ups of the dispatcher and of both connections, the keep-alive;
// - the slots of the life cycle: start, acceptance, progress, the events connection,
//   completion, refusal, connection failures, cancellation and logoff, and the one-off
//   "tcpClientTemporaria" of a download.
//
// What the main window shows is recorded instead: the lines of the message dock
// (mensagens(), also announced by mensagemNova), the pop-ups (popups()), the load
// progress (progresso()); boxes go through InterfaceUsuario. The monitoring table, with its
// column-filter bar, is built on request (montarTabela: it needs a widget application) and then
// joined as the main window joins it. Everything else of the main window (forms, menus, map,
// settings, disconnection log) is left out.
class MontagemLogin : public QObject
{
    Q_OBJECT

public:
    // Login state: 0 logged out, 1 logged in, 2 login in progress.
    enum EstadoLogin { DESLOGADO = 0, LOGADO = 1, EM_LOGIN = 2 };

    struct passo
    {
        int lidos;
        int total;
        QString rotulo;
    };
    struct popup
    {
        uint16_t codigo;
        QVariantList dados;
    };

    // Builds everything and opens the cache, as the main window's constructor does; the
    // cache's error text, empty on success, is kept in erroInicial().
    explicit MontagemLogin(QObject* parent = nullptr);
    ~MontagemLogin() override;

    QString erroInicial() const { return m_erroInicial; }

    cliConf& conf() { return *m_conf; }
    comandos& cmd() { return *m_cmd; }
    tcpClient& principal() { return *m_principal; }
    tcpClient& eventos() { return *m_eventos; }
    tcpClient* temporaria() const { return m_temporaria; }

    // Builds the monitoring table and its column-filter bar under 'pai' and joins them to the
    // client state, the dispatcher, the request connection and the login life cycle: the table
    // is emptied when a login starts, emptied and unfiltered when it ends, and told that the
    // load is finished (row 0 then selected) when it completes. Built once; later calls return it.
    tabelaMonitor* montarTabela(QWidget* pai = nullptr);
    tabelaMonitor* tabela() const { return m_tabela; }
    // The filter bar (holds the table) and its edits, one per column.
    FilteredTableWidget* painelTabela() const { return m_painel; }
    const QList<QLineEdit*>& filtrosColunas() const { return m_filtros; }
    QTimer& timerKeepAlive() { return m_timerKeepAlive; }

    // What the login dialog would put into the client state.
    void definirServidor(const QString& servidor, uint16_t porta);
    void definirCredenciais(const QString& usuario, const QString& login, const QString& senha,
                            const QTimeZone& fuso);

    int estadoLogin() const { return m_estadoLogin; }
    bool loginCancelado() const { return m_loginCancelado; }
    int falhasConexaoAvisadas() const { return m_falhasConexaoAvisadas; }
    // Disconnection causes added by the failure slots (request connection: refused 4,
    // closed 1, not found 2, other 8; events connection: 64, 16, 32, 8).
    int motivosDesconexao() const { return m_motivosDesconexao; }
    const QStringList& mensagens() const { return m_mensagens; }
    const QList<popup>& popups() const { return m_popups; }
    const QList<passo>& progresso() const { return m_progresso; }
    void limparRegistros();

public slots:
    // Start of a login once the login dialog closed with logar (1: accepted).
    void iniciarLogin(int logar = 1);
    // The operator confirmed the logoff: the logout record, then the end of the login.
    void logoff();
    // End of a login: connections closed, cache rebuilt empty, back to logged out.
    void cancelarLogin(bool silencioso = false);
    // An object asks for a one-off connection: the previous one is dropped, a new
    // "tcpClientTemporaria" connects and sends the report frame with the requester.
    void report(QObject* solicitante);

    void loginAceito(uint16_t pid, QString mensagem);
    void loginRecusado(QString msg);
    void loginProgresso(int bytesRead, int totalBytes, QString sLabel);
    void iniciarSegundaConexao();
    void loginFinalizado(bool error);
    void loginErro(QAbstractSocket::SocketError socketError);
    void loginErroRec(QAbstractSocket::SocketError socketError);
    void estouroKeep();
    void novoEvento(uint16_t comando, QVariantList lstDados);

signals:
    // A line of the message dock.
    void mensagemNova(QString texto, bool negrito);
    void sgnKeepAlive(QObject* solicitante);
    void registraLogout(QObject* solicitante);

private:
    void escreverMensagem(const QString& texto, bool negrito = false);
    QString textoFalha(QAbstractSocket::SocketError erro, const tcpClient& conexao, bool segunda);

    std::unique_ptr<cliConf> m_conf;
    comandos* m_cmd;
    QTimer m_timerKeepAlive;
    tcpClient* m_principal;
    tcpClient* m_eventos;
    QPointer<tcpClient> m_temporaria;
    QPointer<tabelaMonitor> m_tabela;
    QPointer<FilteredTableWidget> m_painel;
    QList<QLineEdit*> m_filtros;
    QString m_erroInicial;

    int m_estadoLogin = DESLOGADO;
    bool m_loginCancelado = false;
    int m_falhasConexaoAvisadas = 0;
    int m_motivosDesconexao = 0;
    QStringList m_mensagens;
    QList<popup> m_popups;
    QList<passo> m_progresso;
};

#endif // MONTAGEMLOGIN_H
