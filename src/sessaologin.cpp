#include "sessaologin.h"

#include "cliconf.h"
#include "interfaceusuario.h"
#include "promptsabertos.h"
#include "sdebug.h"
#include "tcpclient.h"

namespace {
// One login at a time: the main window ends a session before it starts the next.
QPointer<sessaoLogin> g_atual;
// Starts above the default of estadoDaSessao, so that nothing reads as set before it was.
quint64 g_geracao = 1;

// The code running now: whether it is a session's action (enquantoAtiva), and whether a prompt
// it opened has returned unanswered because that session ended under it.
struct codigoEmCurso
{
    bool emAcao = false;
    bool semResposta = false;
};
codigoEmCurso g_codigo;
}

sessaoLogin::sessaoLogin(QObject* parent, cliConf* conf) : QObject(parent), m_conf(conf)
{
    setObjectName(QStringLiteral("sessaoLogin"));
    g_atual = this;
    ++g_geracao;
    SLOG("sessaoLogin::sessaoLogin", SDebug::TESTE, " %s\n", "sessão iniciada");
}

sessaoLogin::~sessaoLogin() = default;

quint64 sessaoLogin::geracao()
{
    return g_geracao;
}

sessaoLogin* sessaoLogin::atual()
{
    return g_atual && g_atual->ativa() ? g_atual.data() : nullptr;
}

std::function<void()> sessaoLogin::daSessaoAtual(std::function<void()> acao)
{
    sessaoLogin* s = atual();
    if (s)
        return s->enquantoAtiva(std::move(acao));
    return [acao] {
        const foraDoCodigo nenhuma;
        acao();
    };
}

void sessaoLogin::depoisDasLeituras(QObject* contexto, std::function<void()> acao)
{
    InterfaceUsuario::depoisDasLeituras({}, contexto, daSessaoAtual(std::move(acao)));
}

void sessaoLogin::agoraOuDepoisDasLeituras(QObject* contexto, std::function<void()> acao)
{
    InterfaceUsuario::agoraOuDepoisDasLeituras({}, contexto, daSessaoAtual(std::move(acao)));
}

void sessaoLogin::depoisDosPrompts(QObject* contexto, std::function<void()> acao)
{
    promptsAbertos::depois({}, contexto, daSessaoAtual(std::move(acao)));
}

bool sessaoLogin::codigoDeSessaoEncerrada()
{
    return g_codigo.emAcao && g_codigo.semResposta;
}

void sessaoLogin::promptSemResposta()
{
    if (g_codigo.emAcao)
        g_codigo.semResposta = true;
}

sessaoLogin::foraDoCodigo::foraDoCodigo() : m_emAcao(g_codigo.emAcao), m_semResposta(g_codigo.semResposta)
{
    g_codigo = codigoEmCurso();
}

sessaoLogin::foraDoCodigo::~foraDoCodigo()
{
    g_codigo.emAcao = m_emAcao;
    g_codigo.semResposta = m_semResposta;
}

void sessaoLogin::adotar(tcpClient* conexao)
{
    if (!conexao || !m_ativa)
        return;
    m_conexoes.removeAll(QPointer<tcpClient>());
    if (!m_conexoes.contains(conexao))
        m_conexoes << conexao;
    conexao->setDasSessoes();
}

void sessaoLogin::conectarEDepois(tcpClient* conexao, std::function<void()> aoConectar, std::function<void()> aoFalhar)
{
    if (!conexao || !m_ativa)
        return;
    adotar(conexao);
    delete m_esperas.take(conexao);
    auto* espera = new QObject(this);
    m_esperas.insert(conexao, espera);
    // From inside its own slot: out of the table first, so that nothing deletes it under the slot.
    auto terminar = [this, conexao, espera] {
        if (m_esperas.value(conexao) == espera)
            m_esperas.remove(conexao);
        QObject::disconnect(conexao, nullptr, espera, nullptr);
        espera->deleteLater();
    };
    connect(conexao, &QAbstractSocket::connected, espera, [terminar, aoConectar] {
        terminar();
        aoConectar();
    });
    connect(conexao, &tcpClient::conexaoPerdida, espera, [terminar, aoFalhar] {
        terminar();
        if (aoFalhar)
            aoFalhar();
    });
    conexao->conectarSemEsperar();
}

tcpClient* sessaoLogin::temporaria() const
{
    return m_temporaria;
}

void sessaoLogin::trocarTemporaria(tcpClient* nova)
{
    if (tcpClient* velha = m_temporaria) {
        // It may be the connection whose handler runs now: after this it does nothing more, and
        // it goes once control is back in the event loop.
        m_temporaria = nullptr;
        delete m_esperas.take(velha);
        velha->encerrar();
        velha->deleteLater();
    }
    if (m_ticketTemporaria >= 0) {
        // Its handshake's reply, should one still come, has no requester.
        m_conf->esquecerComando(quint16(m_ticketTemporaria));
        m_ticketTemporaria = -1;
    }
    if (nova && !m_ativa) {
        nova->deleteLater();
        nova = nullptr;
    }
    m_temporaria = nova;
}

void sessaoLogin::reservarTicketTemporaria(quint16 ticket)
{
    if (m_ticketTemporaria >= 0 && m_ticketTemporaria != ticket)
        m_conf->esquecerComando(quint16(m_ticketTemporaria));
    m_ticketTemporaria = ticket;
    if (!m_ativa)
        trocarTemporaria(nullptr);
}

std::function<void()> sessaoLogin::enquantoAtiva(std::function<void()> acao)
{
    QPointer<sessaoLogin> eu(this);
    return [eu, acao] {
        if (!eu || !eu->ativa())
            return;
        // The action's code is this session's for as long as it runs.
        const codigoEmCurso antes = g_codigo;
        g_codigo = codigoEmCurso{true, false};
        acao();
        g_codigo = antes;
    };
}

void sessaoLogin::encerrar()
{
    if (!m_ativa)
        return;
    m_ativa = false;
    ++g_geracao;
    SLOG("sessaoLogin::encerrar", SDebug::TESTE, " %s\n", "sessão encerrada");
    // A wait in the table is not running: one that runs has taken itself out.
    qDeleteAll(m_esperas);
    m_esperas.clear();
    // The request connection first, then the events connection, then the temporary one.
    for (const QPointer<tcpClient>& c : qAsConst(m_conexoes))
        if (c)
            c->encerrar();
    m_conexoes.clear();
    trocarTemporaria(nullptr);
    emit terminou();
    deleteLater();
}
