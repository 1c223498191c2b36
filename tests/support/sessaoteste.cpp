/*
 * Builds and drives a complete client session for window tests. The constructor prepares the
 * temporary settings, the scripted central and the fleet; iniciar or logar then creates the main
 * window, whose login dialog takes an answer queued beforehand in the prompt recorder. After that
 * a test triggers actions, reads requests from the central and answers them, or waits for scripted
 * replies to be handled. Waits run the event loop on the calling thread, so client and central
 * progress together. The fleet's size sets the login's time limit.
 */
#include "sessaoteste.h"

#include "cargateste.h"
#include "frmconfig.h"
#include "frmlogin.h"
#include "interfaceroteiro.h"
#include "protocoloteste.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

QSettings* configuracoes()
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"),
                         QStringLiteral("vendaral"));
}

} // namespace

sessaoTeste::sessaoTeste() : sessaoTeste(opcoes()) {}

sessaoTeste::sessaoTeste(const opcoes& o) : m_opcoes(o)
{
    qRegisterMetaType<uint16_t>("uint16_t");
    // QSettings objects that already exist keep their old path, so this comes before the first one
    // is created. Otherwise the clear() below would empty the user's real store.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_pasta.path());
    QScopedPointer<QSettings> s(configuracoes());
    s->clear();
    m_central.reset(new centralTeste);
    m_central->iniciar();
    m_frota = frotaTeste::gerar(o.veiculos, o.semente);
    // The hook changes m_frota before the login is scripted from it; a later change would leave
    // the central's login replies describing a different fleet.
    if (o.ajustarFrota)
        o.ajustarFrota(m_frota);
    frotaTeste::roteirizarLogin(*m_central, m_frota, 7, o.mensagem);
    m_central->principal().roteiro(
        'L', 1,
        {servidorTeste::ack(cargaTeste::blocoLogin(7, o.mensagem, o.permVisualizacao, o.permComando, o.permEspecial))});
    // Runs last of the scripting, with the central listening and the login scripted, so the hook
    // can build on both.
    if (o.roteirizarCentral)
        o.roteirizarCentral(*m_central, m_frota);
    // The settings dialog puts the built-in central into the client state at every opening.
    frmConfig::definirServidorEmbutidoParaTestes(QStringLiteral("127.0.0.1"), m_central->porta());
    // The port can be stored only now: the central picks a free one when it starts listening.
    s->setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
    s->setValue(QStringLiteral("janConfig/porta"), int(m_central->porta()));
    // The language and zone the scripted central keeps for the user: no restart offer.
    s->setValue(QStringLiteral("regiaoIdioma/idioma"), QStringLiteral("pt_BR"));
    s->setValue(QStringLiteral("regiaoIdioma/timeZone"), QByteArrayLiteral("America/Sao_Paulo"));
    s->sync();
    m_prompts.reset(o.roteiro ? new InterfaceRoteiro : new GravadorInterface);
}

sessaoTeste::~sessaoTeste()
{
    // The window goes first: its connections, then the central they talk to.
    m_janela.reset();
    m_central.reset();
    m_conf.finalizarBd();
    m_prompts.reset();
}

void sessaoTeste::responderLogin(bool configuracao)
{
    const QString login = m_opcoes.login;
    // The callback runs later, when the dialog opens, so it captures the login name by value. It
    // fills the fields and returns Accepted as the dialog's result.
    m_prompts->respostasDialogo.enqueue([configuracao, login](QDialog* d) {
        auto* l = qobject_cast<frmLogin*>(d);
        l->ledtUsuario->setText(QStringLiteral("operador"));
        l->ledtLogin->setText(login);
        l->ledtSenha->setText(QStringLiteral("s3nh@-secreta"));
        if (auto* modo = l->findChild<QCheckBox*>(QStringLiteral("chkModoConfiguracao")))
            modo->setChecked(configuracao);
        return int(QDialog::Accepted);
    });
}

bool sessaoTeste::relogar(bool configuracao)
{
    // The watchdog check stands last because it also extends the running row's time, which should
    // not happen when there is no window or the session is not logged off.
    if (!m_janela || m_janela->getEstadoLogin() != frmMain::DESLOGADO || !vigiaCobreFrota())
        return false;
    responderLogin(configuracao);
    m_janela->logar();
    return aguardarLogado();
}

bool sessaoTeste::vigiaCobreFrota() const
{
    // The login waits up to the fleet's bound: CTest must leave it that time, so that a load that
    // fails says so itself (what follows it, the watchdog names should CTest's time-out come first).
    // The row gets the time of a function that loads the fleet from the watchdog.
    const int veiculos = m_frota.veiculos.size();
    const int necessario = prazoDaFrota();
    const qint64 restante = testsupport::tempoRestante();
    // A negative remaining time is treated as no limit. Otherwise the whole need must fit: with
    // 60000 ms needed, 60000 left passes and 59999 is refused.
    if (restante < 0 || restante >= necessario) {
        testsupport::exigirDaLinha(testsupport::prazoFuncaoNecessario(veiculos));
        return true;
    }
    qWarning("%s", qPrintable(QStringLiteral("sessaoTeste: CTest leaves this program %1 ms, less than a fleet of %2 "
                                             "vehicles needs (%3 ms)")
                                  .arg(restante)
                                  .arg(veiculos)
                                  .arg(necessario)));
    return false;
}

bool sessaoTeste::aguardarLogado()
{
    if (testsupport::esperarAte([this] { return m_janela->getEstadoLogin() == frmMain::LOGADO; }, prazoDaFrota()))
        return true;
    qWarning("%s", qPrintable(QStringLiteral("sessaoTeste: not logged in (state %1); principal: %2; events: %3")
                                  .arg(m_janela->getEstadoLogin())
                                  .arg(m_central->principal().estado(), m_central->eventos().estado())));
    return false;
}

void sessaoTeste::iniciar()
{
    // Queued before the window is built, so the answer is already there whenever the login dialog
    // opens.
    responderLogin(m_opcoes.configuracao);
    m_conf.finalizarBd();
    m_janela.reset(new frmMain(&m_conf, qApp));
    // The test ends the loop itself.
    m_janela->setSaidaDoLaco([](int) {});
}

bool sessaoTeste::logar()
{
    if (!vigiaCobreFrota())
        return false;
    iniciar();
    // The login may have completed while the window was being built; then there is nothing to wait
    // for.
    if (m_janela->getEstadoLogin() == frmMain::LOGADO)
        return true;
    return aguardarLogado();
}

QAction* sessaoTeste::acao(const QString& texto) const
{
    if (!m_janela)
        return nullptr;
    // Accepts the translated text or the text as given, so callers can use the source text in any
    // language. The first match wins.
    for (QAction* a : m_janela->findChildren<QAction*>())
        if (a->text() == QCoreApplication::translate("frmMain", texto.toUtf8().constData()) || a->text() == texto)
            return a;
    return nullptr;
}

bool sessaoTeste::acionar(const QString& texto)
{
    QAction* a = acao(texto);
    if (!a || !a->isEnabled())
        return false;
    a->trigger();
    return true;
}

bool sessaoTeste::aguardarPedido(quint16 codigo, quadroTeste* q, int ms)
{
    return principal().aguardarQuadro('C', codigo, q, ms);
}

bool sessaoTeste::aguardarRespostas(QObject* solicitante, const std::function<void()>& acao, int ms)
{
    // The requester is only compared by address, not dereferenced, so it may be deleted during the
    // wait.
    return aguardarRespostas([solicitante](const QObject* quem) { return quem == solicitante; }, acao, ms);
}

bool sessaoTeste::aguardarRespostas(const char* classe, const std::function<void()>& acao, int ms)
{
    // A request may come without a requester, hence the null test. inherits also accepts
    // subclasses of the named class.
    return aguardarRespostas([classe](const QObject* quem) { return quem && quem->inherits(classe); }, acao, ms);
}

// Keeps a table of open requests: comandoRegistrado adds a ticket when deQuem accepts its
// requester, and quadroTratado removes it when the answer or refusal has been handled. The wait
// ends when the table is empty, so an action that sends no matching request succeeds at once.
bool sessaoTeste::aguardarRespostas(const std::function<bool(const QObject*)>& deQuem,
                                    const std::function<void()>& acao, int ms)
{
    QHash<quint16, quint32> pendentes; // ticket -> code
    // Owns the connections below. It is declared after pendentes and so destroyed before it, which
    // disconnects the lambdas before the table they refer to is gone.
    QObject contexto;
    QObject::connect(&m_conf, &cliConf::comandoRegistrado, &contexto,
                     [&pendentes, &deQuem](quint16 ticket, quint32 codigo, QObject* quem) {
                         if (deQuem(quem))
                             pendentes.insert(ticket, codigo);
                     });
    // Every connection of the window, also one opened meanwhile.
    QSet<tcpClient*> ouvidas;
    // Called again at every poll to pick up new connections; the set keeps a client from being
    // connected twice.
    const auto ouvir = [&] {
        for (tcpClient* c : m_janela->findChildren<tcpClient*>()) {
            if (ouvidas.contains(c))
                continue;
            ouvidas.insert(c);
            QObject::connect(c, &tcpClient::quadroTratado, &contexto,
                             [&pendentes](quint8 tipo, quint16 codigo, quint16 ticket) {
                                 const auto i = pendentes.constFind(ticket);
                                 // Ticket and code must both match. If ticket 12 was registered
                                 // for code 442, an 'A' with ticket 12 and code 422 leaves it
                                 // pending, while an 'A' or 'N' for 442 removes it.
                                 if ((tipo == 'A' || tipo == 'N') && i != pendentes.constEnd() && i.value() == codigo)
                                     pendentes.remove(ticket);
                             });
        }
    };
    // Listening starts before the action runs, so a reply handled during the action is not missed.
    ouvir();
    acao();
    if (testsupport::esperarAte(
            [&] {
                ouvir();
                return pendentes.isEmpty();
            },
            ms))
        return true;
    QStringList codigos;
    for (auto i = pendentes.constBegin(); i != pendentes.constEnd(); ++i)
        codigos << QStringLiteral("%1 (bilhete %2)").arg(i.value()).arg(i.key());
    qWarning("sem resposta lida: %s", qPrintable(codigos.join(QStringLiteral(", "))));
    return false;
}

void sessaoTeste::responder(const quadroTeste& q, const QByteArray& bloco, const QByteArray& payload)
{
    principal().enviarQuadro('A', q.codigo, q.ticket, bloco + payload);
}

void sessaoTeste::recusar(const quadroTeste& q, const QString& texto)
{
    principal().enviarRecusa(q.codigo, q.ticket, texto);
}

// Polls with a timer that can fire inside the reader's own event processing. An active read with
// no frame in progress means the client stands between two frames, and the action runs there.
bool sessaoTeste::entreQuadrosDosEventos(const std::function<void()>& acao)
{
    QList<QByteArray> posicoes;
    // Each position moves on from the previous one: the first event is already one step from the
    // fleet's first position and numbered 1, the last is twenty steps away and numbered 20.
    cargaTeste::posicao p = m_frota.posicoes.at(0);
    for (int i = 0; i < 20; ++i)
        posicoes << frotaTeste::eventoPosicao(p = frotaTeste::mover(p, 10), quint16(i + 1));
    bool feito = false;
    QTimer passo;
    QObject::connect(&passo, &QTimer::timeout, [&] {
        if (tcpClient::leiturasAtivas() > 0 && tcpClient::quadrosEmCurso() == 0) {
            // Stopped before the action, which may run an event loop of its own; a further tick
            // there would run it a second time.
            passo.stop();
            acao();
            feito = true;
        } else if (tcpClient::leiturasAtivas() == 0 && m_central->eventos().ocioso()) {
            // Sent in one write so that several frames are likely to wait in the same read. A new
            // batch goes out only once the central's queue is empty and no read is active.
            m_central->eventos().enviarAgrupado(posicoes);
        }
    });
    // Not 0: a timer of 0 ms would keep the sockets from being read.
    passo.start(1);
    return QTest::qWaitFor([&] { return feito; }, testsupport::prazoEspera());
}

bool sessaoTeste::conferirCaixas(int inicio, const QList<GravadorInterface::caixa>& esperadas)
{
    GravadorInterface& ui = prompts();
    // Waits for at least the expected number, since extra boxes may already be there; the
    // comparison below rejects them.
    bool ok = testsupport::esperarAte([&] { return ui.mensagens.size() - inicio >= esperadas.size(); });
    if (ok) {
        // The pop-ups queued so far show at once; then a box that comes late (a pop-up queued
        // meanwhile, a box opened once a slow step has ended) has its while, and the pop-ups
        // queued during it show too, so that each is counted.
        if (m_janela)
            m_janela->mostrarPopup();
        QTest::qWait(testsupport::ESPERA_CAIXA_TARDIA);
        if (m_janela)
            m_janela->mostrarPopup();
        QCoreApplication::processEvents();
    }
    QList<GravadorInterface::caixa> abertas = ui.caixasDesde(inicio);
    QList<GravadorInterface::caixa> ordenadas = esperadas;
    // Both copies are sorted, so order is ignored but repeats still count: B, A matches A, B,
    // while A, A, B does not.
    std::sort(abertas.begin(), abertas.end());
    std::sort(ordenadas.begin(), ordenadas.end());
    if (ok && abertas == ordenadas)
        return true;
    auto lista = [](const QList<GravadorInterface::caixa>& c) {
        QStringList l;
        for (const GravadorInterface::caixa& x : c)
            l << QStringLiteral("[%1] %2").arg(x.first, x.second);
        return l.join(QStringLiteral("; "));
    };
    qWarning("%s", qPrintable(QStringLiteral("sessaoTeste: boxes opened: %1; expected: %2")
                                  .arg(lista(ui.caixasDesde(inicio)), lista(esperadas))));
    return false;
}

// conferirCaixas compares title and text exactly, markup included, so this must stay identical to
// what the client shows.
GravadorInterface::caixa sessaoTeste::respostaInesperada()
{
    return {QStringLiteral("Resposta inesperada do servidor"),
            QStringLiteral("<html><body><font size=\"4\">Ocorreu uma resposta inesperada do servidor ao executar o "
                           "comando: <br>Resposta de comando não definida</font></body></html>")};
}

void sessaoTeste::sair()
{
    if (!m_janela)
        return;
    if (m_janela->getEstadoLogin() == frmMain::LOGADO) {
        // Button answer for the logoff question, queued first because logar() on a logged-in
        // window asks it.
        m_prompts->respostasBotao.enqueue(0);
        m_janela->logar();
    }
    m_janela.reset();
}
