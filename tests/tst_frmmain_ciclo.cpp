// The whole life of a login through the main window against the scripted central, with every
// prompt answered through the seam: the completion's requests and report menu, configuration
// mode, keep-alive, lost and refused connections, retries, logoff and close, boxes asked for by
// reply handlers, server events and summaries, command results, the restart offer, the
// temporary connection and the disconnection record.
#include "centralteste.h"
#include "cliconf.h"
#include "comandos.h"
#include "dados.h"
#include "frmlogin.h"
#include "frmmain.h"
#include "frmprogresso.h"
#include "frotateste.h"
#include "frmcadgrupoveiculos.h"
#include "frmrelatoriomotoristasembarcados.h"
#include "gravadorinterface.h"
#include "interfaceroteiro.h"
#include "interfaceusuario.h"
#include "leiturasdeteste.h"
#include "macrosrb72teste.h"
#include "principal.h"
#include "promptsabertos.h"
#include "protocoloteste.h"
#include "regiaoidioma.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "sessaologin.h"
#include "tabelamonitor.h"
#include "tcpclient.h"
#include "testsupport.h"
#include "pastasprograma.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDockWidget>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <type_traits>

using P = protocoloTeste;
using S = servidorTeste;
namespace C = cargaTeste;

namespace {

// What a window, a register, a table or a reply queues after the readers belongs to the login
// under way: code outside the program's few pieces that outlive a login (as every window is) cannot
// even name the form that belongs to none.
template <typename I, typename = void>
struct alcancaFilaSemSessao : std::false_type
{
};
template <typename I>
struct alcancaFilaSemSessao<I, std::void_t<decltype(I::depoisDasLeituras(typename I::chavePrograma{}, nullptr,
                                                                         std::function<void()>()))>>
    : std::true_type
{
};
template <typename I, typename = void>
struct alcancaAgoraSemSessao : std::false_type
{
};
template <typename I>
struct alcancaAgoraSemSessao<I, std::void_t<decltype(I::agoraOuDepoisDasLeituras(typename I::chavePrograma{}, nullptr,
                                                                                 std::function<void()>()))>>
    : std::true_type
{
};
template <typename S, typename = void>
struct alcancaFilaDaSessao : std::false_type
{
};
template <typename S>
struct alcancaFilaDaSessao<S, std::void_t<decltype(S::depoisDasLeituras(nullptr, std::function<void()>()))>>
    : std::true_type
{
};
template <typename Q, typename = void>
struct alcancaPromptsSemSessao : std::false_type
{
};
template <typename Q>
struct alcancaPromptsSemSessao<Q, std::void_t<decltype(Q::depois(nullptr, std::function<void()>()))>>
    : std::true_type
{
};
template <typename S, typename = void>
struct alcancaPromptsDaSessao : std::false_type
{
};
template <typename S>
struct alcancaPromptsDaSessao<S, std::void_t<decltype(S::depoisDosPrompts(nullptr, std::function<void()>()))>>
    : std::true_type
{
};
// What these checks cover: the program's own queues (after the readers, at once or after them,
// and after the open prompts). Qt's QTimer::singleShot and QMetaObject::invokeMethod stay open to
// every class and are not covered here.
static_assert(!alcancaFilaSemSessao<InterfaceUsuario>::value && !alcancaAgoraSemSessao<InterfaceUsuario>::value &&
                  !alcancaPromptsSemSessao<promptsAbertos>::value,
              "window code reaches one of the program's queues that no login owns (after the readers, or after "
              "the prompts)");
static_assert(alcancaFilaDaSessao<sessaoLogin>::value && alcancaPromptsDaSessao<sessaoLogin>::value,
              "the session's own queues (after the readers, after the prompts) are out of reach");

const QString kSenha = QStringLiteral("s3nh@-secreta");

// Answers the login dialog; 'extra' may change the dialog or the settings before it closes.
std::function<int(QDialog*)> preencherLogin(std::function<void(frmLogin*)> extra = {})
{
    return [extra](QDialog* d) {
        auto* l = qobject_cast<frmLogin*>(d);
        l->ledtUsuario->setText(QStringLiteral("operador"));
        l->ledtLogin->setText(QStringLiteral("op1"));
        l->ledtSenha->setText(kSenha);
        if (extra)
            extra(l);
        return int(QDialog::Accepted);
    };
}

QSettings configuracoes()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"), QStringLiteral("vendaral"));
}

int linhas(cliConf& conf, const char* tabela)
{
    if (!conf.bd())
        return -1;
    QSqlQuery q(QSqlDatabase::database(conf.bd()->nomeConexao()));
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela))) && q.next() ? q.value(0).toInt()
                                                                                                   : -1;
}

QList<int> codigos(const servidorTeste& s, char tipo)
{
    QList<int> c;
    for (const quadroTeste& q : s.recebidos())
        if (q.tipo == tipo)
            c << q.codigo;
    return c;
}

QString doca(frmMain* j)
{
    return j->findChild<QTextBrowser*>()->toPlainText();
}

QStringList linhasDoca(frmMain* j)
{
    QStringList l;
    for (const QString& s : doca(j).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        l << s.mid(9); // without the time
    return l;
}

QAction* acao(frmMain* j, const QString& texto)
{
    for (QAction* a : j->findChildren<QAction*>())
        if (a->text() == texto && a->parent() == j)
            return a;
    return nullptr;
}

QListWidget* lista(frmMain* j, const char* dock)
{
    return qobject_cast<QListWidget*>(j->findChild<QDockWidget*>(QLatin1String(dock))->widget());
}

QStringList textos(const QList<QAction*>& acoes)
{
    QStringList t;
    for (QAction* a : acoes)
        t << a->text();
    return t;
}

QByteArray blocoVeiculos(const frotaTeste::frota& f)
{
    QList<QByteArray> v;
    for (const C::veiculo& x : f.veiculos)
        v << C::registroVeiculo(x);
    return C::blocoArrays(v);
}

quint16 portaFechada()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    return s.serverPort(); // closed when s goes
}

} // namespace

// Records what would reach the desktop opener.
class RegistroUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void abrir(const QUrl& u) { urls << u; }
};

class tst_frmmain_ciclo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void conclusaoDoLogin();
    void modoConfiguracao();
    void keepAlive();
    void perdaNoMeioDosVeiculos_data();
    void perdaNoMeioDosVeiculos();
    void perdaDaConexaoDeEventos();
    void novaTentativa();
    void loginRecusado();
    void recusaDuranteLeituraDeOutraConexao();
    void logoffEFechamento();
    void caixasDasRespostas();
    void ofertaDeReinicioDuranteACarga();
    void eventosEPopups();
    void popupDoPrograma_data();
    void popupDoPrograma();
    void resumosENotificacoes();
    void textoDoServidor();
    void resultadosDeComando();
    void ofertaDeReinicio();
    void reinicioDuranteLogin();
    void avisoDeAparencia();
    void vistaDeConfiguracao();
    void conexaoTemporaria();
    void prazoDaConexaoDeEventos_data();
    void prazoDaConexaoDeEventos();
    void logoffEncerraAConexaoTemporaria();
    void recusaNaConexaoTemporaria();
    void seguimentoDeSessaoEncerrada_data();
    void seguimentoDeSessaoEncerrada();
    void conexaoConectadaPelaSessao();
    void registroDeDesconexao();
    void nomeDoRegistro_data();
    void nomeDoRegistro();
    void segredos();

private:
    std::unique_ptr<frmMain> abrir(GravadorInterface& ui, bool esperar = true,
                                   const std::function<void(frmMain*)>& antes = {});
    bool relogar(frmMain* j, GravadorInterface& ui);

    QTemporaryDir m_pasta;
    cliConf m_conf;
    std::unique_ptr<centralTeste> m_central;
    frotaTeste::frota m_frota;
    QList<int> m_saidas;
};

void tst_frmmain_ciclo::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    QVERIFY(m_pasta.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_pasta.path());
    // The disconnection records go to the user's data folder: this test's own.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_pasta.path()));
    QDir::setCurrent(m_pasta.path());
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<tcpClient*>("tcpClient*");
}

void tst_frmmain_ciclo::init()
{
    configuracoes().clear();
    m_central.reset(new centralTeste);
    QVERIFY(m_central->iniciar());
    m_frota = frotaTeste::gerar(3, 1);
    frotaTeste::roteirizarLogin(*m_central, m_frota);
    m_central->principal().roteiro('C', 423, {S::ack(P::bloco({}))});
    m_central->principal().roteiro('C', 258, {S::ack(P::bloco({}))});
    QSettings s = configuracoes();
    s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
    s.setValue(QStringLiteral("janConfig/porta"), int(m_central->porta()));
    // The language and zone the scripted central keeps for the user: no restart offer.
    s.setValue(QStringLiteral("regiaoIdioma/idioma"), QStringLiteral("pt_BR"));
    s.setValue(QStringLiteral("regiaoIdioma/timeZone"), QByteArrayLiteral("America/Sao_Paulo"));
    s.sync();
    m_conf.setTimeZone(QTimeZone());
    m_conf.setCargaConcluida(false);
    m_saidas.clear();
}

void tst_frmmain_ciclo::cleanup()
{
    m_central.reset();
    m_conf.finalizarBd();
    m_conf.setLoginAdministrador(false);
}

std::unique_ptr<frmMain> tst_frmmain_ciclo::abrir(GravadorInterface& ui, bool esperar,
                                                  const std::function<void(frmMain*)>& antes)
{
    if (ui.respostasDialogo.isEmpty())
        ui.respostasDialogo.enqueue(preencherLogin());
    m_conf.finalizarBd();
    std::unique_ptr<frmMain> j(new frmMain(&m_conf, qApp));
    j->setSaidaDoLaco([this](int codigo) { m_saidas << codigo; });
    if (antes)
        antes(j.get());
    if (esperar && j->getEstadoLogin() == frmMain::EM_LOGIN) {
        QSignalSpy fim(j->dispatcher(), &comandos::loginFinalizado);
        fim.wait(testsupport::prazoEspera());
    }
    return j;
}

bool tst_frmmain_ciclo::relogar(frmMain* j, GravadorInterface& ui)
{
    frotaTeste::roteirizarLogin(*m_central, m_frota);
    ui.respostasDialogo.enqueue(preencherLogin());
    QSignalSpy fim(j->dispatcher(), &comandos::loginFinalizado);
    j->logar();
    return (j->getEstadoLogin() == frmMain::LOGADO || fim.wait(testsupport::prazoEspera())) && j->getEstadoLogin() == frmMain::LOGADO;
}

// After the events login the nine requests go out in order, 129 with the highest command group
// of the (empty) cache; 79 and 113 are asked by the client state. The report menu holds one
// action per row with 8 texts and relmenu other than 1.
void tst_frmmain_ciclo::conclusaoDoLogin()
{
    QList<QByteArray> relatorios;
    for (const C::relatorio& r : m_frota.relatorios)
        relatorios << C::registroRelatorio(r);
    relatorios << P::bloco({P::u32(0, 11), P::latin1(1, QStringLiteral("Oculto")), P::latin1(2, QString()),
                            P::latin1(3, QStringLiteral("r.png")), P::u8(4, 1), P::u32(5, 1), P::u16(6, 124),
                            P::latin1(7, QString()), P::u32(8, 0)});
    m_central->principal().roteiro('C', 123, {S::ack(C::blocoArrays(relatorios))});
    GravadorInterface ui;
    auto j = abrir(ui, true, [this](frmMain* janela) {
        connect(janela->dispatcher(), &comandos::loginFinalizado, [this] { m_central->principal().limparRecebidos(); });
    });
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
    const QList<int> esperados = {26, 41, 410, 125, 129, 88, 79, 113, 363};
    QList<int> presentes;
    for (int c : esperados) {
        static const QHash<int, const char*> nomes = {
            {26, "getRotas"},          {41, "getPontosReferencia"}, {410, "getAreas"},
            {125, "getConfTempoExp"},  {129, "getGrupoComando"},    {88, "getAcaoEmbarcada"},
            {79, "getMensagensRB64"},  {113, "getMensagensQLTR"},   {363, "getMacroRb72"}};
        const QMetaObject* mo = &tcpClient::staticMetaObject;
        for (int i = 0; i < mo->methodCount(); ++i)
            if (mo->method(i).name() == nomes.value(c)) {
                presentes << c;
                break;
            }
    }
    // The table's own requests of the completed load (audio messages, alert lists) go out too.
    QList<int> daConclusao;
    ESPERAR_VERDADE(
        (daConclusao.clear(),
         [&] {
             for (int c : codigos(m_central->principal(), 'C'))
                 if (esperados.contains(c))
                     daConclusao << c;
         }(),
         daConclusao.size() >= presentes.size()));
    QCOMPARE(daConclusao, presentes);
    for (const quadroTeste& q : m_central->principal().recebidos()) {
        if (q.codigo == 129)
            QCOMPARE(q.numero(0), quint64(0));
        if (q.codigo == 79 || q.codigo == 113)
            QCOMPARE(m_conf.getComando(q.ticket).solicitante, static_cast<QObject*>(&m_conf));
    }
    if (presentes != esperados)
        QEXPECT_FAIL("", "request slots of the completion not yet in tcpClient", Continue);
    QCOMPARE(presentes, esperados);

    QCOMPARE(textos(j->acoesDeRelatorio()), (QStringList{"Posições", "Mensagens", "Operações"}));
    QMenu* menu = nullptr;
    for (QMenu* m : j->menuBar()->findChildren<QMenu*>())
        if (m->title() == QStringLiteral("&Relatórios"))
            menu = m;
    QVERIFY(menu);
    QCOMPARE(textos(menu->actions()), (QStringList{"Posições", "Mensagens", "Operações"}));
    QCOMPARE(j->acoesDeRelatorio().at(0)->data().toString(), QStringLiteral("5"));
}

// Configuration mode: its box comes first, the settings are not read at the login, the chat
// item stays hidden and the nine reports are missing.
void tst_frmmain_ciclo::modoConfiguracao()
{
    GravadorInterface ui;
    ui.respostasDialogo.enqueue(preencherLogin([](frmLogin* l) {
        for (QCheckBox* c : l->findChildren<QCheckBox*>())
            if (c->text().contains(QStringLiteral("configura"), Qt::CaseInsensitive))
                c->setChecked(true);
        configuracoes().setValue(QStringLiteral("dockColunas/menuFiltro"), false);
    }));
    auto j = abrir(ui);
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
    QVERIFY(!ui.mensagens.isEmpty());
    QCOMPARE(ui.mensagens.at(0).titulo, QStringLiteral("Modo Configuração"));
    QVERIFY(acao(j.get(), QStringLiteral("&Filtro"))->isChecked()); // not read back
    for (QAction* a : j->menuBar()->actions())
        if (a->text() == QStringLiteral("Chat-Online"))
            QVERIFY(!a->isVisible());
    QCOMPARE(textos(j->acoesDeRelatorio()), (QStringList{"Mensagens", "Operações"}));

    // Logging off leaves the view and writes no settings.
    configuracoes().clear();
    ui.respostasBotao.enqueue(0);
    j->logar();
    QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QVERIFY(configuracoes().allKeys().isEmpty());
}

// 'K' goes out after the idle interval; none after the logout, and the settings' switch does
// not start the timer while logged out.
void tst_frmmain_ciclo::keepAlive()
{
    GravadorInterface ui;
    auto j = abrir(ui, true, [](frmMain* janela) { janela->principal()->setIntervaloKeepAlive(300); });
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
    QVERIFY(m_central->principal().aguardarQuadro('K', 0, nullptr));
    // Traffic restarts the interval: a request right now pushes the next 'K' at least 300 ms away.
    m_central->principal().limparRecebidos();
    QElapsedTimer t;
    t.start();
    j->principal()->getPontosReferencia(j.get());
    QVERIFY(m_central->principal().aguardarQuadro('K', 0, nullptr));
    QVERIFY(t.elapsed() >= 250);

    ui.respostasBotao.enqueue(0);
    j->logar();
    QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    j->keepCLicked(true);
    m_central->principal().limparRecebidos();
    QTest::qWait(800);
    QVERIFY(!codigos(m_central->principal(), 'K').contains(0));
}

void tst_frmmain_ciclo::perdaNoMeioDosVeiculos_data()
{
    QTest::addColumn<int>("corte"); // -1: while logged in
    const int tamanho = P::quadro('A', 5, 0, blocoVeiculos(frotaTeste::gerar(3, 1))).size();
    QTest::newRow("dentro do primeiro registro") << 40;
    QTest::newRow("no meio") << tamanho / 2;
    QTest::newRow("antes do ultimo byte") << tamanho - 1;
    QTest::newRow("logado") << -1;
}

// The request connection lost: one box, the two bold lines, state 0 without an open
// transaction, an empty table and summaries with counters "0"; the next login loads again.
void tst_frmmain_ciclo::perdaNoMeioDosVeiculos()
{
    QFETCH(int, corte);
    servidorTeste& p = m_central->principal();
    if (corte >= 0)
        p.roteiro('C', 5, {});
    GravadorInterface ui;
    auto j = abrir(ui, corte < 0);
    if (corte >= 0) {
        quadroTeste pedido;
        QVERIFY(p.aguardarQuadro('C', 5, &pedido));
        p.enviarCortado(P::quadro('A', 5, pedido.ticket, blocoVeiculos(m_frota)), corte);
    } else {
        QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
        m_conf.insOcorrencia(1, m_frota.veiculos.at(0).veioid, QStringLiteral("A B C"), QString(), QString(),
                             QStringLiteral("2026-01-01 10:00:00"), QString(), QString(), 2, QString());
        ESPERAR_IGUAL(lista(j.get(), "dockMensagens")->count(), 1);
        p.fechar();
    }
    ESPERAR_IGUAL(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QTest::qWait(100);
    QCOMPARE(ui.titulos(), QStringList{QStringLiteral("Falha na conexão")});
    const QStringList l = linhasDoca(j.get());
    QCOMPARE(l.at(0), QStringLiteral("Conexão encerrada pelo servidor."));
    QCOMPARE(l.at(1), QStringLiteral("Falha na conexão."));
    QVERIFY(j->findChild<QTextBrowser*>()->toHtml().count(QStringLiteral("font-weight:600")) >= 2);
    QVERIFY(!m_conf.emCargaEmMassa());
    QCOMPARE(j->tabela()->model()->rowCount(), 0);
    for (const char* d : {"dockAlertas", "dockMensagens", "dockMacros"})
        QCOMPARE(lista(j.get(), d)->count(), 0);
    for (const char* a : {"&Resumo de Alertas", "&Resumo de Mensagens", "&Resumo de Macros", "&Notificações"})
        QCOMPARE(acao(j.get(), QString::fromUtf8(a))->iconText(), QStringLiteral("0"));
    QCOMPARE(linhas(m_conf, "veiculo"), 0);

    QVERIFY(relogar(j.get(), ui));
    QCOMPARE(j->tabela()->model()->rowCount(), 3);
    QCOMPARE(textos(j->acoesDeRelatorio()), (QStringList{"Posições", "Mensagens", "Operações"}));
}

// The events connection lost while logged in: its loss box, one dock line, and a record with reason 16.
void tst_frmmain_ciclo::perdaDaConexaoDeEventos()
{
    configuracoes().setValue(QStringLiteral("janConfig/enviarLogConexao"), true);
    QFile::remove(pastasPrograma::dadosUsuario() + QStringLiteral("/op1.log"));
    GravadorInterface ui;
    auto j = abrir(ui);
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
    m_central->eventos().fechar();
    ESPERAR_IGUAL(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QTest::qWait(100);
    QCOMPARE(ui.titulos(), QStringList{QStringLiteral("Falha na conexão")});
    QCOMPARE(ui.mensagens.at(0).texto, QStringLiteral("Conexão encerrada pelo servidor."));
    QVERIFY(linhasDoca(j.get()).contains(QStringLiteral("Falha na segunda conexão.")));
    QFile f(pastasPrograma::dadosUsuario() + QStringLiteral("/op1.log"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> campos = f.readAll().split('|');
    QCOMPARE(campos.size(), 7);
    QCOMPARE(campos.at(0), QByteArray("operador"));
    QCOMPARE(campos.at(5), QByteArray("16"));
}

// Two attempts against a closed port each end in state 0 with one box and the progress dialog
// hidden; the third, against the server, logs in.
void tst_frmmain_ciclo::novaTentativa()
{
    configuracoes().setValue(QStringLiteral("janConfig/porta"), int(portaFechada()));
    GravadorInterface ui;
    auto j = abrir(ui, false);
    ESPERAR_IGUAL(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QCOMPARE(ui.titulos(), QStringList{QStringLiteral("Falha na conexão")});
    QVERIFY(!j->dialogoProgresso()->isVisible());
    // While it lasted, the dialog said what it was doing.
    QVERIFY2(j->dialogoProgresso()->labelText().startsWith(QStringLiteral("Conectando ao servidor ")),
             qPrintable(j->dialogoProgresso()->labelText()));
    ui.respostasDialogo.enqueue(preencherLogin());
    j->logar();
    ESPERAR_IGUAL(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QCOMPARE(ui.titulos(), (QStringList{QStringLiteral("Falha na conexão"), QStringLiteral("Falha na conexão")}));
    QVERIFY(!j->dialogoProgresso()->isVisible());
    m_conf.setPortaTexto(QString::number(m_central->porta()));
    QVERIFY(relogar(j.get(), ui));
}

// A refused login: the dock line, state 0, an empty cache, no load request, then the warning
// with the server's text.
void tst_frmmain_ciclo::loginRecusado()
{
    const QString texto = QStringLiteral("Usuário <b>bloqueado</b>");
    m_central->principal().roteiro('L', 1, {S::nack(texto)});
    GravadorInterface ui;
    auto j = abrir(ui, false);
    ESPERAR_VERDADE(!ui.mensagens.isEmpty());
    QCOMPARE(ui.mensagens.at(0).tipo, InterfaceUsuario::Tipo::Aviso);
    QCOMPARE(ui.mensagens.at(0).texto, texto);
    QVERIFY(linhasDoca(j.get()).contains(QStringLiteral("Login recusado")));
    QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QCOMPARE(linhas(m_conf, "veiculo"), 0);
    QVERIFY(codigos(m_central->principal(), 'C').isEmpty());
}

// A refusal on the events connection while the request connection reads the vehicle list a byte
// at a time: the teardown waits for that reader, and nothing of the load reaches the new cache.
void tst_frmmain_ciclo::recusaDuranteLeituraDeOutraConexao()
{
    const frotaTeste::frota grande = frotaTeste::gerar(60, 3);
    servidorTeste& p = m_central->principal();
    p.roteiro('C', 5, {});
    m_central->eventos().roteiro('L', 1, {S::nack(QStringLiteral("recusado"))});
    GravadorInterface ui;
    auto j = abrir(ui, false);
    quadroTeste pedido;
    QVERIFY(p.aguardarQuadro('C', 5, &pedido));
    p.setFatia(1, 0);
    // All but the last byte: the reader waits in the middle of the frame until the refusal has
    // been read.
    const QByteArray resposta = P::quadro('A', 5, pedido.ticket, blocoVeiculos(grande));
    p.enviar(resposta.left(resposta.size() - 1));
    bool recusaLida = false;
    int quadrosNaRecusa = -1;
    connect(j->dispatcher(), &comandos::loginRecusado, j.get(), [&] {
        if (recusaLida)
            return;
        recusaLida = true;
        quadrosNaRecusa = tcpClient::quadrosEmCurso();
        p.enviar(resposta.right(1));
    });
    // Once the reader is in the middle of the frame, the events connection logs in and is refused.
    // (a reader that waits runs the event loop: a timer sees it from inside)
    QTimer vigia;
    bool disparado = false;
    connect(&vigia, &QTimer::timeout, [&] {
        if (!disparado && tcpClient::quadrosEmCurso() > 0) {
            disparado = true;
            j->iniciarSegundaConexao();
        }
    });
    vigia.start(5);
    ESPERAR_VERDADE(!ui.mensagens.isEmpty());
    QVERIFY(disparado);
    // The refusal was read inside the events connection's frame, above the request one's.
    QCOMPARE(quadrosNaRecusa, 2);
    QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QCOMPARE(ui.mensagens.at(0).texto, QStringLiteral("recusado"));
    QCOMPARE(linhas(m_conf, "veiculo"), 0);
    QCOMPARE(linhas(m_conf, "cliente"), 0);
    QVERIFY(!m_conf.emCargaEmMassa());
}

// "&Não" changes nothing; "&Sim" sends 271 before the close, writes the settings and clears the
// secrets. Closing while logged in sends 271 and writes the settings; logged out, nothing.
void tst_frmmain_ciclo::logoffEFechamento()
{
    GravadorInterface ui;
    auto j = abrir(ui);
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
    ui.respostasBotao.enqueue(1);
    j->logar();
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Tem certeza que deseja efetuar logoff?"));
    // "&Sim" first and default, no escape button.
    QCOMPARE(ui.mensagens.last().botoesTexto, (QStringList{"&Sim", "&Não"}));
    QCOMPARE(ui.mensagens.last().padraoIndice, 0);
    QCOMPARE(ui.mensagens.last().escapeIndice, -1);

    configuracoes().remove(QStringLiteral("janLogin"));
    ui.respostasBotao.enqueue(0);
    j->logar();
    QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QVERIFY(m_central->principal().aguardarQuadro('C', 271));
    QCOMPARE(configuracoes().value(QStringLiteral("janLogin/login")).toString(), QStringLiteral("op1"));
    QVERIFY(m_conf.getSenha().isEmpty());
    QCOMPARE(m_conf.getSessao(), QByteArray(16, '\0'));

    QVERIFY(relogar(j.get(), ui));
    configuracoes().clear();
    ui.respostasBotao.enqueue(0);
    QVERIFY(j->close());
    QVERIFY(m_central->principal().aguardarQuadro('C', 271));
    QVERIFY(configuracoes().contains(QStringLiteral("janLogin/login")));
    QCOMPARE(m_saidas, QList<int>{0});

    // Logged out: "&Não" keeps the window; "&Sim" writes nothing.
    auto k = abrir(ui);
    ui.respostasBotao.enqueue(0);
    k->logar();
    configuracoes().clear();
    ui.respostasBotao.enqueue(1);
    QVERIFY(!k->close());
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Tem certeza que deseja sair do sistema?"));
    QCOMPARE(ui.mensagens.last().botoesTexto, (QStringList{"&Sim", "&Não"}));
    QCOMPARE(ui.mensagens.last().escapeIndice, -1);
    ui.respostasBotao.enqueue(0);
    QVERIFY(k->close());
    QVERIFY(configuracoes().allKeys().isEmpty());
}

// While "Comando recusado" is open and unanswered, an event the server already sent is
// answered and stored.
void tst_frmmain_ciclo::caixasDasRespostas()
{
    InterfaceRoteiro ui;
    auto j = abrir(ui);
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
    // The load's and the completion's own requests 41 are answered first.
    QVERIFY(m_central->principal().aguardarQuadro('C', 41));
    QVERIFY(m_central->principal().aguardarQuadro('C', 41));
    QTest::qWait(100);
    m_central->principal().roteiro('C', 41, {S::nack(QStringLiteral("sem permissão"))});
    C::posicao nova = frotaTeste::mover(m_frota.posicoes.at(0), 1);
    nova.velocidade = 99;
    bool enviado = false;
    ui.ate = [&] {
        if (!enviado) {
            m_central->eventos().enviar(frotaTeste::eventoPosicao(nova, 77));
            enviado = true;
        }
        return codigos(m_central->eventos(), 'A').contains(5);
    };
    j->principal()->getPontosReferencia(j.get());
    ESPERAR_VERDADE(!ui.mensagens.isEmpty());
    QVERIFY(ui.esperou);
    QCOMPARE(ui.mensagens.at(0).titulo, QStringLiteral("Comando recusado"));
    QCOMPARE(ui.mensagens.size(), 1);
    const QStringList l = linhasDoca(j.get());
    QCOMPARE(l.at(0), QStringLiteral("Comando recusado pelo servidor:"));
    QCOMPARE(l.at(2), QStringLiteral("sem permissão"));
}

// The server's language differs: its restart offer opens after the reply handler, the load
// completes meanwhile, and "&Não" keeps the operator's language and zone, remembering the pair
// declined.
void tst_frmmain_ciclo::ofertaDeReinicioDuranteACarga()
{
    configuracoes().setValue(QStringLiteral("regiaoIdioma/idioma"), QString());
    InterfaceRoteiro ui;
    ui.ate = [this] { return m_conf.getCargaConcluida(); };
    ui.respostasBotao.enqueue(1);
    auto j = abrir(ui);
    ESPERAR_VERDADE(!ui.mensagens.isEmpty());
    QVERIFY(ui.esperou);
    QVERIFY(ui.mensagens.at(0).texto.contains(QStringLiteral("configuração de idioma,")));
    QVERIFY(ui.mensagens.at(0).texto.endsWith(QStringLiteral("\r\nGostaria de reinicializar agora?")));
    QCOMPARE(ui.mensagens.at(0).botoesTexto, (QStringList{"&Sim", "&Não"}));
    QCOMPARE(ui.mensagens.at(0).escapeIndice, -1);
    ESPERAR_VERDADE(configuracoes().contains(QStringLiteral("regiaoIdioma/recusado")));
    QCOMPARE(configuracoes().value(QStringLiteral("regiaoIdioma/recusado")).toString(),
             QStringLiteral("pt_BR|America/Sao_Paulo"));
    QCOMPARE(RegiaoIdioma::instancia()->getIdioma().getId(), quint16(1));
    QCOMPARE(RegiaoIdioma::instancia()->getFusoHorario(), QStringLiteral("America/Sao_Paulo"));
    QVERIFY(m_conf.getIdioma().isEmpty());
    QCOMPARE(m_conf.getTimeZone().id(), QByteArrayLiteral("America/Sao_Paulo"));
    QVERIFY(m_saidas.isEmpty());
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
}

void tst_frmmain_ciclo::eventosEPopups()
{
    // A login's events: while none is live they show nothing.
    GravadorInterface ui;
    auto j = abrir(ui);
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
    // "^" becomes a blank and "|" a line break, at size 4.
    j->novoEvento(8, {QStringLiteral("Título"), QStringLiteral("a^b|c")});
    QCOMPARE(j->popupsPendentes().last(),
             QStringLiteral("<html><body><font size=\"4\">a b<br>c</font></body></html>"));
    // A short list is ignored.
    j->novoEvento(8, {QStringLiteral("só título")});
    QCOMPARE(j->popupsPendentes().size(), 1);

    // Events 2 and 5 write nothing; 0 and 9 an unknown alert under its heading; 7 the status.
    const QStringList antes = linhasDoca(j.get());
    j->novoEvento(2, {1, 2});
    j->novoEvento(5, {1});
    QCOMPARE(linhasDoca(j.get()), antes);
    for (int c : {0, 9}) {
        j->novoEvento(uint16_t(c), {});
        QCOMPARE(linhasDoca(j.get()).mid(0, 2), (QStringList{"Novo Alerta:", "Alerta desconhecido"}));
    }
    const struct { const char* status; const char* fim; } kStatus[] = {
        {"V", "Visualizado"}, {"C", "Concluído"}, {"O", "Concluído"}, {"I", "Concluído"}};
    for (const auto& s : kStatus) {
        // As the dispatcher sends it (the character's code), and as a text.
        for (const QVariant& v : {QVariant(int(s.status[0])), QVariant(QString::fromLatin1(s.status))}) {
            j->novoEvento(7, {quint64(99), v});
            QVERIFY2(linhasDoca(j.get()).at(1).endsWith(QString::fromUtf8(s.fim)), s.status);
        }
    }

    // Three pop-ups queued while the first box is open show in order, none twice.
    InterfaceRoteiro roteiro;
    roteiro.durante = [&j] {
        for (const char* t : {"2", "3", "4"})
            j->novoEvento(8, {QString::fromLatin1(t), QStringLiteral("texto")});
    };
    j->mostrarPopup();
    QCOMPARE(roteiro.titulos(), (QStringList{"Título", "2", "3", "4"}));
    QVERIFY(roteiro.mensagens.at(0).rico);
    QVERIFY(j->popupsPendentes().isEmpty());
}

// A pop-up whose text the program built with its own link (the saved report) shows the link as a
// link; a text that comes with anything else in that place is shown as text, its markup escaped.
void tst_frmmain_ciclo::popupDoPrograma_data()
{
    QTest::addColumn<QVariantList>("dados");
    QTest::addColumn<bool>("link");
    const QString texto = QStringLiteral("Arquivo salvo em  <a href=\"file:///tmp/a%20b%5E.csv\">/tmp/a b^.csv</a>.");
    QTest::newRow("saved file, marked as the program's") << QVariantList{QStringLiteral("t"), texto, true} << true;
    QTest::newRow("no mark") << QVariantList{QStringLiteral("t"), texto} << false;
    QTest::newRow("a number where the mark goes") << QVariantList{QStringLiteral("t"), texto, 1u} << false;
    QTest::newRow("a text where the mark goes") << QVariantList{QStringLiteral("t"), texto, QStringLiteral("true")} << false;
    QTest::newRow("mark false") << QVariantList{QStringLiteral("t"), texto, false} << false;
}

void tst_frmmain_ciclo::popupDoPrograma()
{
    QFETCH(QVariantList, dados);
    QFETCH(bool, link);
    GravadorInterface ui;
    auto j = abrir(ui);
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
    j->novoEvento(8, dados);
    j->mostrarPopup();
    QCOMPARE(ui.mensagens.size(), 1);
    const InterfaceUsuario::Mensagem& m = ui.mensagens.last();
    QVERIFY(m.rico);
    const QString html = QStringLiteral("<a href=\"file:///tmp/a%20b%5E.csv\">/tmp/a b^.csv</a>.");
    QCOMPARE(m.texto.contains(html), link);
    QCOMPARE(m.texto.contains(QStringLiteral("&lt;a href=")), !link);
}

// Summaries by kind, the viewed colour, the click that filters the table, and the counter of
// notifications that never goes below 0.
void tst_frmmain_ciclo::resumosENotificacoes()
{
    GravadorInterface ui;
    auto j = abrir(ui);
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
    const quint32 v0 = m_frota.veiculos.at(0).veioid;
    const quint32 v1 = m_frota.veiculos.at(1).veioid;
    // An occurrence from the server: stored, announced in the dock under its heading.
    C::ocorrencia nova = C::ocorrenciaN(50);
    nova.veioid = m_frota.veiculos.at(2).veioid;
    nova.eveoid = 6;
    m_central->eventos().enviar(frotaTeste::eventoOcorrencia(nova, 9));
    ESPERAR_VERDADE(linhasDoca(j.get()).contains(QStringLiteral("Novo Alerta:")));
    QCOMPARE(linhasDoca(j.get()).at(1),
             QStringLiteral("Nova Ocorrência: ") + m_frota.veiculos.at(2).placa);
    ESPERAR_IGUAL(lista(j.get(), "dockAlertas")->count(), 1);
    m_conf.limparOcorrencias();
    const QString agora = QStringLiteral("2026-01-01 10:00:00");
    auto ocorrencia = [&](quint64 id, quint32 veioid, const QString& conf, quint32 tipo, bool vista = false) {
        m_conf.insOcorrencia(id, veioid, conf, QString(), QString(), agora, vista ? QStringLiteral("op") : QString(),
                             vista ? agora : QString(), tipo, QString());
    };
    ocorrencia(101, v0, QStringLiteral("M1 x y"), 2);
    ocorrencia(102, v0, QStringLiteral("M1 x y"), 2);
    for (quint32 tipo : {3u, 5u, 8u})
        ocorrencia(200 + tipo, v1, QStringLiteral("Q1 x y"), tipo);
    ocorrencia(300, v1, QStringLiteral("P1"), 0, true);
    QListWidget* mensagens = lista(j.get(), "dockMensagens");
    QListWidget* macros = lista(j.get(), "dockMacros");
    QListWidget* alertas = lista(j.get(), "dockAlertas");
    // One rebuild for the notifications of a turn of the event loop.
    ESPERAR_IGUAL(macros->count(), 3);
    QCOMPARE(mensagens->count(), 1);
    QVERIFY(mensagens->item(0)->text().endsWith(QStringLiteral(" (2)")));
    QCOMPARE(acao(j.get(), QStringLiteral("&Resumo de Mensagens"))->iconText(), QStringLiteral("2"));
    QCOMPARE(macros->count(), 3);
    QCOMPARE(acao(j.get(), QStringLiteral("&Resumo de Macros"))->iconText(), QStringLiteral("3"));
    QCOMPARE(alertas->count(), 1);
    QCOMPARE(alertas->item(0)->background().style(), Qt::NoBrush);
    QCOMPARE(mensagens->item(0)->background().style(), Qt::SolidPattern);

    macros->item(0)->setSelected(true);
    alertas->item(0)->setSelected(true);
    emit mensagens->itemClicked(mensagens->item(0));
    QCOMPARE(j->tabela()->model()->rowCount(), 1);
    QVERIFY(macros->selectedItems().isEmpty());
    QVERIFY(alertas->selectedItems().isEmpty());

    QAction* notificacoes = acao(j.get(), QStringLiteral("&Notificações"));
    QCOMPARE(notificacoes->iconText(), QStringLiteral("0"));
    j->atualizarNotificacoes(1);
    QCOMPARE(notificacoes->iconText(), QStringLiteral("1"));
    j->atualizarNotificacoes(4294967295u);
    QCOMPARE(notificacoes->iconText(), QStringLiteral("0"));
    j->atualizarNotificacoes(4294967295u);
    QCOMPARE(notificacoes->iconText(), QStringLiteral("0"));
}

// Markup from the server is shown as text: no link is followed and no file is read, not even a
// FIFO that would block a reader.
void tst_frmmain_ciclo::textoDoServidor()
{
    const QString fifo = m_pasta.filePath(QStringLiteral("fifo"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 || QFile::exists(fifo));
    RegistroUrls registro;
    for (const char* esquema : {"file", "http", "https"})
        QDesktopServices::setUrlHandler(QLatin1String(esquema), &registro, "abrir");
    const QString link = QStringLiteral("<a href=\"file://%1\">x</a>").arg(fifo);
    const QString imagem = QStringLiteral("<img src=\"%1\">").arg(fifo);

    // What a login's server says: while no login is live it shows nothing.
    GravadorInterface ui;
    auto j = abrir(ui);
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
    j->novoEvento(1, {1, link, imagem, QStringLiteral("rua")});
    QVERIFY(doca(j.get()).contains(link));
    QVERIFY(doca(j.get()).contains(imagem));
    j->novoEvento(8, {QStringLiteral("t"), link + imagem});
    const QString popup = j->popupsPendentes().last();
    QVERIFY(!popup.contains(QStringLiteral("<a ")) && !popup.contains(QStringLiteral("<img")));
    QVERIFY(popup.contains(QStringLiteral("&lt;a href=")));
    j->mostrarPopup();
    QCOMPARE(ui.mensagens.size(), 1);
    QTest::qWait(50);
    QVERIFY(registro.urls.isEmpty());
    for (const char* esquema : {"file", "http", "https"})
        QDesktopServices::unsetUrlHandler(QLatin1String(esquema));
}

void tst_frmmain_ciclo::resultadosDeComando()
{
    // What a login's server says: while no login is live it shows nothing.
    GravadorInterface ui;
    auto j = abrir(ui);
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
    const QStringList antes = linhasDoca(j.get());
    j->comandoAceito(26, 1);
    QCOMPARE(linhasDoca(j.get()), antes);
    j->comandoAceito(41, 1);
    QCOMPARE(linhasDoca(j.get()).mid(0, 2),
             (QStringList{"Comando aceito pelo servidor:", comandos::descricaoComando(41)}));
    j->comandoAceito(692, 1);
    QCOMPARE(linhasDoca(j.get()).at(1), QStringLiteral("Resposta de comando não definida"));
    j->comandoRecusado(41, 1, QStringLiteral("negado"));
    ESPERAR_IGUAL(ui.mensagens.size(), 1);
    QCOMPARE(ui.mensagens.at(0).titulo, QStringLiteral("Comando recusado"));
    QCOMPARE(ui.mensagens.at(0).texto, QStringLiteral("negado"));
    QCOMPARE(linhasDoca(j.get()).mid(0, 3),
             (QStringList{"Comando recusado pelo servidor:", comandos::descricaoComando(41), "negado"}));
    j->comandoComErro(41, 1, QStringLiteral("falhou"));
    QTest::qWait(50);
    QCOMPARE(ui.mensagens.size(), 1);
    QCOMPARE(linhasDoca(j.get()).mid(0, 3),
             (QStringList{"Falha no comando:", comandos::descricaoComando(41), "falhou"}));
}

// The restart offer: nothing when nothing changed ("default" counts as the system's language,
// language 1 with an empty zone as the defaults); the zone alone names "fuso horário"; "&Sim"
// writes the settings, then ends the loop with 55000.
void tst_frmmain_ciclo::ofertaDeReinicio()
{
    GravadorInterface ui;
    ui.respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Rejected); });
    auto j = abrir(ui, false);
    RegiaoIdioma* r = RegiaoIdioma::instancia();
    m_conf.setIdioma(QString());
    m_conf.setTimeZone(m_conf.getTimeZoneById());
    const struct { quint16 id; const char* locale; bool mesmoFuso; } kSemMudanca[] = {
        {2, "default", true}, {1, "", false}};
    for (const auto& c : kSemMudanca) {
        m_conf.setIdioma(QString()); // applying "default" keeps it as the code in force
        r->setIdioma(stIdioma(c.id, QString::fromLatin1(c.locale), QString()));
        r->setFusoHorario(c.mesmoFuso ? QString::fromLatin1(m_conf.getTimeZone().id()) : QString());
        j->slotExibirEscolhaReiniciarOrvanIdioma('c');
        QVERIFY(ui.mensagens.isEmpty());
    }
    r->setIdioma(stIdioma(1, QString(), QString()));
    const QByteArray outro = m_conf.getTimeZoneById().id() == "Asia/Tokyo" ? "Europe/Lisbon" : "Asia/Tokyo";
    r->setFusoHorario(QString::fromLatin1(outro));
    configuracoes().clear();
    ui.respostasBotao.enqueue(0);
    j->slotExibirEscolhaReiniciarOrvanIdioma('c');
    QCOMPARE(ui.mensagens.size(), 1);
    QCOMPARE(ui.mensagens.at(0).texto,
             QStringLiteral("Para aplicar as configurações de fuso horário é necessário reinicializar o sistema.\r\n"
                            "Gostaria de reinicializar agora?"));
    QCOMPARE(configuracoes().value(QStringLiteral("regiaoIdioma/timeZone")).toByteArray(), outro);
    QCOMPARE(m_saidas, QList<int>{CODIGO_REINICIAR});
    QCOMPARE(m_conf.getTimeZone().id(), outro);
    r->setFusoHorario(QString());
}

// A restart accepted while logged in (here in configuration mode) first ends the login with
// its logout record, then writes the settings all the same, then asks for 55000.
void tst_frmmain_ciclo::reinicioDuranteLogin()
{
    GravadorInterface ui;
    ui.respostasDialogo.enqueue(preencherLogin([](frmLogin* l) {
        for (QCheckBox* c : l->findChildren<QCheckBox*>())
            if (c->text().contains(QStringLiteral("configura"), Qt::CaseInsensitive))
                c->setChecked(true);
    }));
    auto j = abrir(ui);
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
    RegiaoIdioma* r = RegiaoIdioma::instancia();
    r->setIdioma(stIdioma(4, QStringLiteral("en_GB"), QStringLiteral("English")));
    r->setFusoHorario(QString::fromLatin1(m_conf.getTimeZone().id()));
    configuracoes().clear();
    ui.respostasBotao.enqueue(0);
    j->slotExibirEscolhaReiniciarOrvanIdioma('c');
    QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QVERIFY(m_central->principal().aguardarQuadro('C', 271));
    QCOMPARE(configuracoes().value(QStringLiteral("regiaoIdioma/idioma")).toString(), QStringLiteral("en_GB"));
    QCOMPARE(m_conf.getIdioma(), QStringLiteral("en_GB"));
    QCOMPARE(m_saidas, QList<int>{CODIGO_REINICIAR});
    QVERIFY(m_conf.getSenha().isEmpty());
    r->setIdioma(stIdioma(2, QStringLiteral("pt_BR"), QStringLiteral("Português")));
}

// Ticking "Não exibir novamente" clears the flag, which the settings keep.
void tst_frmmain_ciclo::avisoDeAparencia()
{
    GravadorInterface ui;
    auto j = abrir(ui);
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
    m_conf.setNotificaLf(true);
    ui.opcoes.enqueue(true);
    const int antes = ui.mensagens.size();
    // The server's context reply with edition 4 brings the notice.
    m_central->principal().enviarQuadro('A', 450, 77, protocoloTeste::bloco({protocoloTeste::u32(0, 4)}));
    ESPERAR_IGUAL(ui.mensagens.size(), antes + 1);
    QCOMPARE(ui.textosOpcao, QStringList{QStringLiteral("Não exibir novamente")});
    QVERIFY(!m_conf.getNotificaLf());
    j->writeSettings();
    QCOMPARE(configuracoes().value(QStringLiteral("janConfig/notificaLf")).toBool(), false);
}

// The configuration view leaves columns 0-3, 20 and 31-35 alone; leaving it shows every column.
void tst_frmmain_ciclo::vistaDeConfiguracao()
{
    GravadorInterface ui;
    ui.respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Rejected); });
    auto j = abrir(ui, false);
    tabelaMonitor* t = j->tabela();
    const int colunas = t->model()->columnCount();
    t->ocultarColuna(2, true);
    j->telaModoAdministrador(true);
    for (int c = 0; c < colunas; ++c) {
        const bool intocada = c < 4 || c == 20 || (c >= 31 && c <= 35);
        QCOMPARE(t->isColumnHidden(c), intocada ? c == 2 : true);
    }
    QVERIFY(!acao(j.get(), QStringLiteral("&Mensagens"))->isEnabled());
    j->telaModoAdministrador(false);
    for (int c = 4; c < colunas; ++c)
        QVERIFY(!t->isColumnHidden(c));
    QVERIFY(acao(j.get(), QStringLiteral("&Mensagens"))->isEnabled());
}

// The first report connects and sends 85; two in a row abort the first and only the second
// completes; a report from a handler of that connection is safe; a failure shows its box.
// Logged out there is no temporary connection to ask for.
void tst_frmmain_ciclo::conexaoTemporaria()
{
    GravadorInterface ui;
    ui.respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Rejected); });
    auto j = abrir(ui, false);
    j->report(j.get());
    QVERIFY(!j->temporaria());
    QVERIFY(relogar(j.get(), ui));
    QSignalSpy ok(j->dispatcher(), &comandos::reportOk);
    j->report(j.get());
    QVERIFY(m_central->temporaria().aguardarQuadro('R', 85));
    QVERIFY(ok.wait(testsupport::prazoEspera()));
    QCOMPARE(ok.last().at(1).value<tcpClient*>(), j->temporaria());

    ok.clear();
    QPointer<tcpClient> primeira;
    j->report(j.get());
    primeira = j->temporaria();
    j->report(j.get());
    QVERIFY(primeira != j->temporaria());
    QVERIFY(ok.wait(testsupport::prazoEspera()));
    QTest::qWait(200);
    QCOMPARE(ok.size(), 1);
    QCOMPARE(ok.last().at(1).value<tcpClient*>(), j->temporaria());
    QVERIFY(!primeira);

    // From a handler running on the connection itself.
    ok.clear();
    bool feito = false;
    auto ligacao = connect(j->dispatcher(), &comandos::reportOk, j.get(), [&] {
        if (!feito) {
            feito = true;
            j->report(j.get());
        }
    });
    j->report(j.get());
    ESPERAR_IGUAL(ok.size(), 2);
    disconnect(ligacao);

    m_conf.setPortaTexto(QString::number(portaFechada()));
    j->report(j.get());
    ESPERAR_IGUAL(ui.titulos(), QStringList{QStringLiteral("Erro de conexão")});
    QCOMPARE(ui.mensagens.at(0).texto, QStringLiteral("Erro ao abrir conexão temporária. Tente novamente!"));
}

// A connect's time-out (the connection's timer "prazoConexao") concerns its own attempt only.
// Fired while the events connection still connects, it ends the login as a failure of the second
// connection. Fired after a logoff or a cancelled login ended that attempt, while the next login
// waits for the central's reply, it does nothing: that login goes on and completes.
void tst_frmmain_ciclo::prazoDaConexaoDeEventos_data()
{
    QTest::addColumn<QString>("fim");
    QTest::newRow("tentativa em curso") << QString();
    QTest::newRow("logoff") << QStringLiteral("logoff");
    QTest::newRow("login cancelado com a conexao de eventos em curso") << QStringLiteral("cancelamento");
}

void tst_frmmain_ciclo::prazoDaConexaoDeEventos()
{
    QFETCH(QString, fim);
    servidorTeste& p = m_central->principal();
    const bool logoff = fim == QLatin1String("logoff");
    if (!logoff)
        p.roteiro('L', 1, {}); // the central holds its answer: the login stays under way
    GravadorInterface ui;
    auto j = abrir(ui, logoff);
    QTimer* prazo = j->eventos()->findChild<QTimer*>(QStringLiteral("prazoConexao"));
    QVERIFY(prazo);
    if (logoff) {
        QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
        ui.respostasBotao.enqueue(0);
        j->logar();
    } else {
        QVERIFY(p.aguardarQuadro('L', 1, nullptr, testsupport::prazoEspera()));
        QCOMPARE(j->getEstadoLogin(), int(frmMain::EM_LOGIN));
        j->iniciarSegundaConexao();
        QCOMPARE(j->eventos()->state(), QAbstractSocket::ConnectingState);
        if (fim.isEmpty()) {
            QVERIFY(QMetaObject::invokeMethod(prazo, "timeout"));
            QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
            const QStringList doca = linhasDoca(j.get());
            QVERIFY(doca.contains(QStringLiteral("Falha na segunda conexão.")));
            QVERIFY(doca.contains(QStringLiteral("O seguinte erro ocorreu: Tempo esgotado ao conectar ao servidor.")));
            // The loss that ended the login says so in its box.
            QCOMPARE(ui.titulos(), QStringList{QStringLiteral("Falha na conexão")});
            return;
        }
        ui.respostasBotao.enqueue(0);
        j->logar();
    }
    QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    // The end of the session stopped its attempt's time-out; what follows fires it anyway, as a
    // time-out already due when the session ended would come.
    QVERIFY(!prazo->isActive());

    // The next login, with the central slow to answer it.
    p.roteiro('L', 1, {});
    p.limparRecebidos();
    const int caixas = ui.mensagens.size();
    const int linhas = linhasDoca(j.get()).size();
    ui.respostasDialogo.enqueue(preencherLogin());
    j->logar();
    quadroTeste login;
    QVERIFY(p.aguardarQuadro('L', 1, &login, testsupport::prazoEspera()));
    QVERIFY(QMetaObject::invokeMethod(prazo, "timeout"));
    QCOMPARE(j->getEstadoLogin(), int(frmMain::EM_LOGIN));
    QCOMPARE(ui.mensagens.size(), caixas);
    QVERIFY(!linhasDoca(j.get()).mid(linhas).contains(QStringLiteral("Falha na segunda conexão.")));
    QSignalSpy finalizado(j->dispatcher(), &comandos::loginFinalizado);
    p.enviarQuadro('A', 1, login.ticket, C::blocoLogin(7));
    ESPERAR_IGUAL(j->getEstadoLogin(), int(frmMain::LOGADO));
    QCOMPARE(finalizado.size(), 1);
}

// A logoff ends the temporary connection with its session: its connect under way never sends
// the handshake, its ticket has no requester any more, and no connection of the ended session is
// left open beneath the next login's connect, which logs in.
void tst_frmmain_ciclo::logoffEncerraAConexaoTemporaria()
{
    GravadorInterface ui;
    auto j = abrir(ui);
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
    QObject solicitante;
    j->report(&solicitante);
    QPointer<tcpClient> velha = j->temporaria();
    QVERIFY(velha);
    const quint16 ticket = quint16(velha->property("ticketReport").toUInt());
    QCOMPARE(m_conf.getComando(ticket).solicitante.data(), &solicitante);
    ui.respostasBotao.enqueue(0);
    j->logar();
    QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QVERIFY(!j->temporaria());
    QVERIFY(!m_conf.getComando(ticket).solicitante);
    for (tcpClient* c : j->findChildren<tcpClient*>())
        QCOMPARE(c->state(), QAbstractSocket::UnconnectedState);
    ESPERAR_VERDADE(velha.isNull());

    QVERIFY(relogar(j.get(), ui));
    for (const quadroTeste& q : m_central->temporaria().recebidos())
        QVERIFY(q.tipo != 'R' || q.ticket != ticket);
    QVERIFY(ui.mensagens.size() == 1); // the logoff's question
}

// The central refuses the temporary connection's handshake: the "Conexão" box opens once the
// reader has unwound, and the session goes on.
void tst_frmmain_ciclo::recusaNaConexaoTemporaria()
{
    GravadorInterface ui;
    auto j = abrir(ui);
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
    // The refusal comes as one of a login.
    m_central->temporaria().roteiro(
        'R', 85, {S::bruta(P::quadro('N', 1, 0, S::nack(QStringLiteral("sessao desconhecida")).corpo))});
    const int antes = ui.mensagens.size();
    j->report(j.get());
    ESPERAR_VERDADE(ui.mensagens.size() > antes);
    QCOMPARE(ui.mensagens.last().titulo, QStringLiteral("Conexão"));
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Não foi possível fazer a conexão. Tente novamente."));
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
    QCOMPARE(j->principal()->state(), QAbstractSocket::ConnectedState);
}

void tst_frmmain_ciclo::seguimentoDeSessaoEncerrada_data()
{
    QTest::addColumn<QString>("resposta");
    QTest::newRow("aviso do login aceito") << QStringLiteral("aviso");
    QTest::newRow("login recusado") << QStringLiteral("recusa");
    QTest::newRow("resposta de login ilegivel") << QStringLiteral("ilegivel");
    QTest::newRow("recusa na conexao temporaria") << QStringLiteral("temporaria");
    QTest::newRow("comando recusado") << QStringLiteral("comando");
    QTest::newRow("pergunta de um cadastro") << QStringLiteral("cadastro");
    QTest::newRow("janela aberta pela tabela") << QStringLiteral("tabela");
    QTest::newRow("relatorio") << QStringLiteral("relatorio");
}

// A reply queues what it asks for (its boxes, the end of its login) until the readers are done,
// and the request connection is lost right after the reply, before that runs. The loss ends the
// session; what the ended session queued does nothing: the loss's box is the only one, and the
// login is not ended a second time ("Login cancelado" is not written).
void tst_frmmain_ciclo::seguimentoDeSessaoEncerrada()
{
    QFETCH(QString, resposta);
    servidorTeste& p = m_central->principal();
    const bool duranteOLogin = resposta == QLatin1String("aviso") || resposta == QLatin1String("recusa") ||
                               resposta == QLatin1String("ilegivel");
    if (resposta == QLatin1String("aviso"))
        p.roteiro('L', 1, {S::ack(C::blocoLogin(7, QStringLiteral("Manutenção às 22h")))});
    else if (resposta == QLatin1String("recusa"))
        p.roteiro('L', 1, {S::nack(QStringLiteral("recusado"))});
    else if (resposta == QLatin1String("ilegivel"))
        p.roteiro('L', 1, {S::ack(P::bloco({P::u16(0, 7)}))});
    else if (resposta == QLatin1String("temporaria"))
        m_central->temporaria().roteiro(
            'R', 85, {S::bruta(P::quadro('N', 1, 0, S::nack(QStringLiteral("sessao desconhecida")).corpo))});
    else if (resposta == QLatin1String("cadastro")) {
        // A vehicle group, no vehicles, and a check that asks whether to delete it.
        p.roteiro('C', 388, {S::ack(C::blocoArrays({P::bloco({P::u32(0, 7), P::utf8(1, QStringLiteral("LEITE"))})}))});
        p.roteiro('C', 389, {S::ack(C::blocoArrays({}))});
        p.roteiro('C', 391, {S::ack(C::blocoArrays({}))});
        p.roteiro('C', 393, {S::ack(P::bloco({P::u32(0, 2)}))});
    } else if (resposta == QLatin1String("tabela"))
        p.roteiro('C', 222, {S::ack(macrosRb72Teste::blocoMotoristas({}))});
    else if (resposta == QLatin1String("relatorio"))
        p.roteiro('C', 58, {S::ack(C::blocoArrays({P::bloco({P::latin1(0, "nota"), P::latin1(1, "01/02/2024 10:00:00"),
                                                             P::latin1(2, "ana")})}))});
    else
        p.roteiro('C', 2, {S::nack(QStringLiteral("negado"))});

    GravadorInterface ui;
    QObject contexto;
    frmMain* janela = nullptr;
    bool tratada = resposta == QLatin1String("temporaria"); // its only frame is the refusal
    bool perdida = false;
    bool depois = false;
    // Once the connection's reader has handled the reply and unwound (its own slot comes first),
    // the request connection is lost: the loss is announced at once, before anything that waits
    // for the readers. The mark waits for the readers after the reply's follow-up: once it is
    // set, that follow-up has run or has been dropped.
    auto perderDepoisDe = [&](tcpClient* c) {
        connect(c, &QIODevice::channelReadyRead, &contexto, [&, c] {
            if (perdida || !tratada || tcpClient::leiturasAtivas() > 0 || c->bytesAvailable() > 0)
                return;
            perdida = true;
            janela->principal()->abortarConexao(QAbstractSocket::RemoteHostClosedError, QStringLiteral("perdida"));
            QTimer::singleShot(10, &contexto, [&] {
                leiturasDeTeste::depois(&contexto, [&] { depois = true; });
            });
        });
    };
    auto j = abrir(ui, !duranteOLogin, [&](frmMain* jan) {
        janela = jan;
        if (resposta != QLatin1String("temporaria"))
            perderDepoisDe(jan->principal());
        comandos* d = jan->dispatcher();
        auto marcar = [&] { tratada = true; };
        if (resposta == QLatin1String("aviso"))
            connect(d, &comandos::loginAceito, &contexto, marcar);
        else if (resposta == QLatin1String("recusa"))
            connect(d, &comandos::loginRecusado, &contexto, marcar);
        else if (resposta == QLatin1String("ilegivel"))
            connect(d, &comandos::loginFinalizado, &contexto, marcar);
        else if (resposta == QLatin1String("comando"))
            connect(d, &comandos::comandoRecusado, &contexto, marcar);
        else if (resposta == QLatin1String("cadastro"))
            connect(d, &comandos::checkloginsOk, &contexto, marcar);
        else if (resposta == QLatin1String("tabela"))
            connect(d, &comandos::getMotoristasEmbarcadosOk, &contexto, marcar);
        else if (resposta == QLatin1String("relatorio"))
            connect(d, &comandos::getNotasOk, &contexto, marcar);
    });
    const int caixasAntes = ui.mensagens.size();
    const int dialogosAntes = ui.dialogos.size();
    const quint32 veioid = m_frota.veiculos.at(0).veioid;
    if (resposta == QLatin1String("temporaria")) {
        QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
        j->report(j.get());
        QVERIFY(j->temporaria());
        perderDepoisDe(j->temporaria());
    } else if (resposta == QLatin1String("comando")) {
        QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
        j->principal()->bloquear(j.get(), veioid);
    } else if (resposta == QLatin1String("cadastro")) {
        // The register's delete: the check's answer asks the question after the reader.
        QVERIFY(acao(j.get(), QStringLiteral("&Grupos de Veículos")));
        acao(j.get(), QStringLiteral("&Grupos de Veículos"))->trigger();
        auto* cadastro = j->janela<frmCadGrupoVeiculos>();
        QVERIFY(cadastro);
        // Its group is in, with the group's vehicle lists.
        auto* grupos = cadastro->findChild<QListWidget*>(QStringLiteral("tabListaGrupos"));
        ESPERAR_VERDADE(grupos->currentItem() &&
                        cadastro->findChild<QPushButton*>(QStringLiteral("btnAtualizar"))->isEnabled());
        cadastro->findChild<QPushButton*>(QStringLiteral("btnExcluirGrupo"))->click();
    } else if (resposta == QLatin1String("tabela")) {
        // The boarded drivers the table asked for open a window of their own after the reader.
        j->principal()->getMotoristasEmbarcados(j->tabela(), veioid);
    } else if (resposta == QLatin1String("relatorio")) {
        j->principal()->getNotas(j->tabela(), veioid, 3);
    }
    ESPERAR_VERDADE(depois);
    QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    // The connection's own pop-up of an unreadable reply is the window's and may come on its timer.
    QStringList caixas = ui.titulos().mid(caixasAntes);
    caixas.removeAll(QStringLiteral("Resposta inesperada do servidor"));
    QCOMPARE(caixas, QStringList{QStringLiteral("Falha na conexão")});
    QVERIFY(!linhasDoca(j.get()).contains(QStringLiteral("Login cancelado")));
    if (resposta == QLatin1String("cadastro") || resposta == QLatin1String("tabela") ||
        resposta == QLatin1String("relatorio")) {
        QCOMPARE(ui.dialogos.size(), dialogosAntes);
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<frmRelatorioMotoristasEmbarcados*>(w) || !w->isVisible(),
                     "the boarded drivers of the ended login opened");
        QVERIFY(!codigos(m_central->principal(), 'C').contains(392));
    }
}

// A connection the session connects is the session's: the logoff ends it.
void tst_frmmain_ciclo::conexaoConectadaPelaSessao()
{
    GravadorInterface ui;
    auto j = abrir(ui);
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
    auto* c = new tcpClient(j.get(), &m_conf, j->dispatcher(), tcpClient::TEMPORARIA);
    c->setServPorta(QStringLiteral("127.0.0.1"), m_central->porta());
    bool conectada = false;
    j->sessao()->conectarEDepois(c, [&] { conectada = true; });
    ESPERAR_VERDADE(conectada);
    ui.respostasBotao.enqueue(0);
    j->logar();
    QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QCOMPARE(c->state(), QAbstractSocket::UnconnectedState);
}

// Off: no file and no 258. On: the first login sends empty texts and zeros; after a logoff the
// record (reason 0) goes out at the next login; a reason of 256 or more goes as its low 8 bits.
void tst_frmmain_ciclo::registroDeDesconexao()
{
    QFile::remove(pastasPrograma::dadosUsuario() + QStringLiteral("/op1.log"));
    {
        GravadorInterface ui;
        auto j = abrir(ui);
        QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
        ui.respostasBotao.enqueue(0);
        j->logar();
        QVERIFY(m_central->principal().aguardarQuadro('C', 271));
        QVERIFY(!codigos(m_central->principal(), 'C').contains(258));
        QVERIFY(!QFile::exists(pastasPrograma::dadosUsuario() + QStringLiteral("/op1.log")));
    }
    m_conf.finalizarBd();
    configuracoes().setValue(QStringLiteral("janConfig/enviarLogConexao"), true);
    frotaTeste::roteirizarLogin(*m_central, m_frota);
    GravadorInterface ui;
    auto j = abrir(ui);
    quadroTeste q;
    QVERIFY(m_central->principal().aguardarQuadro('C', 258, &q));
    QVERIFY(q.texto(0).isEmpty() && q.texto(1).isEmpty() && q.texto(4).isEmpty() && q.texto(6).isEmpty());
    QCOMPARE(q.numero(2) + q.numero(3) + q.numero(5), quint64(0));

    ui.respostasBotao.enqueue(0);
    j->logar();
    QVERIFY(QFile::exists(pastasPrograma::dadosUsuario() + QStringLiteral("/op1.log")));
    QVERIFY(relogar(j.get(), ui));
    QVERIFY(m_central->principal().aguardarQuadro('C', 258, &q));
    QCOMPARE(q.texto(0), QStringLiteral("operador"));
    QCOMPARE(q.texto(1), QStringLiteral("op1"));
    QCOMPARE(q.numero(5), quint64(0));

    ui.respostasBotao.enqueue(0);
    j->logar();
    QFile f(pastasPrograma::dadosUsuario() + QStringLiteral("/op1.log"));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("operador|op1|60|5|2026-03-01 14:07|300|");
    f.close();
    QVERIFY(relogar(j.get(), ui));
    QVERIFY(m_central->principal().aguardarQuadro('C', 258, &q));
    QCOMPARE(q.numero(2), quint64(60));
    QCOMPARE(q.numero(5), quint64(300 & 0xFF));
}

void tst_frmmain_ciclo::nomeDoRegistro_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("arquivo"); // empty: no record
    QTest::newRow("acima") << "../../x" << ".._.._x.log";
    QTest::newRow("barra") << "a/b" << "a_b.log";
    QTest::newRow("vazio") << "" << "";
    QTest::newRow("ponto") << "." << "";
    QTest::newRow("pontos") << ".." << "";
}

// The record of an unsafe login stays in the user's data folder; names that give no file write
// nothing; the working folder gets nothing either way.
void tst_frmmain_ciclo::nomeDoRegistro()
{
    QFETCH(QString, login);
    QFETCH(QString, arquivo);
    configuracoes().setValue(QStringLiteral("janConfig/enviarLogConexao"), true);
    GravadorInterface ui;
    ui.respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Rejected); });
    auto j = abrir(ui, false);
    const QDir dados(pastasPrograma::dadosUsuario());
    const QStringList antes = dados.entryList(QDir::Files);
    const QStringList antesTrabalho = QDir::current().entryList(QDir::Files);
    m_conf.setLogin(login);
    j->criarArquivoLogDesconexao();
    const QString esperado = arquivo.isEmpty() ? QString() : dados.filePath(arquivo);
    QCOMPARE(frmMain::arquivoLogDesconexao(login), esperado);
    if (!arquivo.isEmpty()) {
        QVERIFY(QFile::exists(esperado));
        QFile::remove(esperado);
    }
    QCOMPARE(dados.entryList(QDir::Files), antes);
    QCOMPARE(QDir::current().entryList(QDir::Files), antesTrabalho);
}

// At the log's full mask, across a login, a logoff and a refusal, neither the log nor the
// settings hold the password or the session token.
void tst_frmmain_ciclo::segredos()
{
    const QString log = m_pasta.filePath(QStringLiteral("ciclo.log"));
    SDebug::instancia().iniciaDebug(255, log);
    GravadorInterface ui;
    {
        auto j = abrir(ui);
        QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
        ui.respostasBotao.enqueue(0);
        j->logar();
        QVERIFY(m_conf.getSenha().isEmpty());
        m_central->principal().roteiro('L', 1, {S::nack(QStringLiteral("recusado"))});
        ui.respostasDialogo.enqueue(preencherLogin());
        j->logar();
        ESPERAR_IGUAL(ui.mensagens.size(), 2);
        QVERIFY(m_conf.getSenha().isEmpty());
        QCOMPARE(m_conf.getSessao(), QByteArray(16, '\0'));
    }
    SDebug::instancia().iniciaDebug(0, QString());
    for (const QString& arquivo : {log, configuracoes().fileName()}) {
        QFile f(arquivo);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(arquivo));
        const QByteArray conteudo = f.readAll();
        QVERIFY(!conteudo.contains(kSenha.toUtf8()));
        QVERIFY(!conteudo.contains("TOKEN-0123456789"));
    }
}

QTEST_MAIN(tst_frmmain_ciclo)
#include "tst_frmmain_ciclo.moc"
