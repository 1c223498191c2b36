#ifndef SESSAOLOGIN_H
#define SESSAOLOGIN_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class cliConf;
class tcpClient;

// What one login starts, with one owner that the end of the login ends.
//
// The main window makes a session at the start of every login and ends it at every end of a
// login (logoff, cancellation, lost connection, refusal, restart). Everything the login starts
// belongs to it: the attempts of the request and events connections (a connect under way and its
// time-out), the temporary connection with the ticket kept for its handshake, and whatever else
// is tied to terminou(). Ending the session ends them together, so that no piece has to remember
// to be stopped on its own.
//
// A late event of an ended session (a connect that completes, a time-out, a reply, a queued
// call) is recognised in one way: what waits for it runs through enquantoAtiva() and does nothing
// once the session has ended. What a reply, a timer or a queued call of the session asks to run
// after the connections' readers (a box, a dialog, the end of the login) goes through
// depoisDasLeituras() below, which ties it to the session under way.
class sessaoLogin : public QObject
{
    Q_OBJECT

public:
    sessaoLogin(QObject* parent, cliConf* conf);
    ~sessaoLogin() override;

    bool ativa() const { return m_ativa; }
    // The session under way, none while logged out: the newest one that has not ended.
    static sessaoLogin* atual();
    // Changes at the start and at the end of every session: each login, and each stretch logged
    // out between two, has a number of its own.
    static quint64 geracao();

    // InterfaceUsuario::depoisDasLeituras and agoraOuDepoisDasLeituras for what the session under
    // way asks: the action belongs to that session and does nothing once it has ended, even if a
    // newer one has started. Asked while logged out, it belongs to none and runs as asked.
    static void depoisDasLeituras(QObject* contexto, std::function<void()> acao);
    static void agoraOuDepoisDasLeituras(QObject* contexto, std::function<void()> acao);
    // Runs 'acao' from the event loop once no prompt is open (a window that a prompt may have
    // been opened from is destroyed only then), tied as depoisDasLeituras is: asked by the
    // session under way it belongs to that session; asked while logged out (the logout's own
    // steps) it belongs to none and runs as asked.
    static void depoisDosPrompts(QObject* contexto, std::function<void()> acao);

    // Whether the code running now is an action of a session (see enquantoAtiva) that ended under
    // a prompt the action opened: the action goes on after that prompt returned. A prompt its
    // session's end closes is no answer, so such code opens no further prompt (InterfaceUsuario),
    // sends nothing (tcpClient), queues no pop-up and writes nothing to the message dock. (An
    // action that ends its session itself, as a refused login's does, still shows its box.)
    static bool codigoDeSessaoEncerrada();
    // The prompt seam says so when a prompt returns unanswered: its session ended under it.
    static void promptSemResposta();

    // While one lives, the code running is no session's action. What an open prompt's event loop
    // runs is not the code that opened it (the prompt seam holds one around each prompt), nor is
    // what the program's own queues run for no login.
    class foraDoCodigo
    {
    public:
        foraDoCodigo();
        ~foraDoCodigo();
        foraDoCodigo(const foraDoCodigo&) = delete;
        foraDoCodigo& operator=(const foraDoCodigo&) = delete;

    private:
        bool m_emAcao;
        bool m_semResposta;
    };

    // A connection whose attempts end with the session.
    void adotar(tcpClient* conexao);
    // Connects without waiting (the connection is adopted, see adotar) and runs 'aoConectar' once connected;
    // when the attempt fails before that, 'aoFalhar' (when given) runs once no reader is in the
    // middle of a frame. A newer call for the same connection drops the older one's wait; the end
    // of the session drops every wait.
    void conectarEDepois(tcpClient* conexao, std::function<void()> aoConectar,
                         std::function<void()> aoFalhar = {});

    // The temporary connection: at most one at a time. trocarTemporaria ends the one there is,
    // with the ticket of its handshake, and keeps the new one (or none).
    tcpClient* temporaria() const;
    void trocarTemporaria(tcpClient* nova);
    // The ticket reserved for the handshake of the temporary connection: forgotten with it.
    void reservarTicketTemporaria(quint16 ticket);

    // The action, made to run only while this session lasts. While it runs, it is this session's
    // code (codigoDeSessaoEncerrada): should the session end under a prompt it opens, the rest of
    // it opens, sends and writes nothing.
    std::function<void()> enquantoAtiva(std::function<void()> acao);

    // Ends everything the session started: the attempts of the adopted connections, the
    // temporary connection and its ticket, every wait; then emits terminou() and goes. A second
    // call does nothing.
    void encerrar();

signals:
    // Once, when the session ends: what else it started ends here.
    void terminou();

private:
    // The action tied to the session under way, when there is one.
    static std::function<void()> daSessaoAtual(std::function<void()> acao);

    cliConf* m_conf;
    bool m_ativa = true;
    QList<QPointer<tcpClient>> m_conexoes;
    QHash<tcpClient*, QPointer<QObject>> m_esperas;
    QPointer<tcpClient> m_temporaria;
    int m_ticketTemporaria = -1;
};

// State that waits for a follow-up of the session under way (a list open, a request pending, a
// drain queued): it holds what was set while the session that set it lasts, and reads as its
// default from the end of that session on, whatever became of the follow-up. A follow-up the
// session's end drops can then leave nothing set for the next login.
template <typename T>
class estadoDaSessao
{
public:
    explicit estadoDaSessao(T padrao = T()) : m_padrao(padrao), m_valor(padrao) {}
    estadoDaSessao& operator=(const T& valor)
    {
        m_valor = valor;
        m_geracao = sessaoLogin::geracao();
        return *this;
    }
    T valor() const { return m_geracao == sessaoLogin::geracao() ? m_valor : m_padrao; }
    operator T() const { return valor(); }

private:
    T m_padrao;
    T m_valor;
    quint64 m_geracao = 0;
};

#endif // SESSAOLOGIN_H
