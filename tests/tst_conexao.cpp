// The server connection against the scripted test server over 127.0.0.1: the login,
// keep-alive and report frames, the requests of the session load with their exact bytes,
// the load-chain wiring, the keep-alive timing, the read deadline, unknown frames, socket
// errors, and how a lost connection is announced.
#include "cargateste.h"
#include "cliconf.h"
#include "comandos.h"
#include "dados.h"
#include "gravadorinterface.h"
#include "leiturasdeteste.h"
#include "interfaceroteiro.h"
#include "protocoloteste.h"
#include "regiaoidioma.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTimeZone>
#include <QtTest>

#include <functional>
#include <memory>

using P = protocoloTeste;
using Acao = std::function<void(tcpClient*, QObject*)>;
Q_DECLARE_METATYPE(Acao)

namespace {

// One client state, its dispatcher, a test server and a connection to it.
struct sessao
{
    cliConf conf;
    comandos cmd{nullptr, &conf};
    servidorTeste servidor;
    std::unique_ptr<tcpClient> c;

    bool abrir(int tipo = tcpClient::PRINCIPAL, QTimer* keepAlive = nullptr)
    {
        if (!servidor.iniciar())
            return false;
        c.reset(new tcpClient(nullptr, &conf, &cmd, tipo, keepAlive));
        c->setServPorta(QStringLiteral("127.0.0.1"), servidor.porta());
        return c->conectar() && servidor.aguardarCliente();
    }
};

// Runs the event loop for a while.
void rodar(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QTest::qWait(10);
}

QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_conexao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void quadroLogin_data();
    void quadroLogin();
    void requisicoes_data();
    void requisicoes();
    void cadeiaDoLogin_data();
    void cadeiaDoLogin();
    void requisicaoAlemDoLimiteNaoSai();
    void direitoDeComando();
    void keepAliveAposOcioso();
    void quadroReport();
    void executarComando();
    void quadroDesconhecidoAborta_data();
    void quadroDesconhecidoAborta();
    void keepAliveDoServidorEDescartado();
    void respostaComFalhaGeraPopup();
    void quadroParadoAbortaNoPrazo();
    void perdaAdiadaAteFimDaLeitura();
    void umaRegraSobUmPrompt_data();
    void umaRegraSobUmPrompt();
    void erroDoCacheNoMeioDeUmQuadro();
    void excluirDuranteLeitura();
    void reconectarDuranteLeitura();
    void reconectarEntreQuadrosDescartaOsLidos();
    void lacoGiraACadaMilissegundo();
    void posicoesGravadasAntesDeEsperar();
    void enviarPendentesDentroDeLeitura();
    void textosDeErro_data();
    void textosDeErro();
    void errosReaisDoSocket();
    void segredosForaDoLog();
};

void tst_conexao::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint16_t>("uint16_t");
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
}

void tst_conexao::init()
{
    stIdioma idioma;
    idioma.setId(1);
    RegiaoIdioma::instancia()->setIdioma(idioma);
    RegiaoIdioma::instancia()->setFusoHorario(QStringLiteral("America/Sao_Paulo"));
}

// The login frame: 'L', code 1, the four version bytes (fourth, first, second, third) and
// the nine parameters "ssssHsssu".
void tst_conexao::quadroLogin_data()
{
    QTest::addColumn<quint16>("pid");
    QTest::newRow("primeiro login") << quint16(0);
    QTest::newRow("conexao de eventos") << quint16(0x1234);
}

void tst_conexao::quadroLogin()
{
    QFETCH(quint16, pid);
    sessao s;
    QVERIFY(s.abrir(pid ? tcpClient::EVENTOS : tcpClient::PRINCIPAL));
    s.conf.setVersao1(3);
    s.conf.setVersao2(25);
    s.conf.setVersao3(5);
    s.conf.setVersao4(1);
    s.conf.setVersaoQt(QStringLiteral("5.7.0"));
    s.conf.setPid(pid);
    const QString senha = QString::fromUtf8("s3nh\u00e1");
    QVERIFY(s.c->login(QStringLiteral("Jo\u00e3o"), QStringLiteral("op1"), senha,
                       QTimeZone(QByteArrayLiteral("America/Sao_Paulo")))
            > 0);

    quadroTeste q;
    QVERIFY(s.servidor.aguardarQuadro('L', 1, &q));
    QCOMPARE(q.versao, P::deHex("01 03 19 05"));
    const QByteArray bloco = P::bloco({P::latin1(0, QStringLiteral("Jo\u00e3o")), P::latin1(1, QStringLiteral("op1")),
                                       P::latin1(2, senha), P::latin1(3, QStringLiteral("127.0.0.1")), P::u16(4, pid),
                                       P::latin1(5, QStringLiteral("pt_BR")), P::latin1(6, QStringLiteral("5.7.0")),
                                       P::latin1(7, QStringLiteral("America/Sao_Paulo")), P::u8(8, 0)});
    QCOMPARE(P::hex(q.bruto), P::hex(QByteArray("L") + P::deHex("01 00 01 03 19 05") + bloco));
    QCOMPARE(q.parametros.size(), 9);
    QCOMPARE(q.texto(2), senha);
}

// Every request of the session load and the user settings: code, the ticket registered
// with the client state, the exact block, and the value kept with the ticket.
void tst_conexao::requisicoes_data()
{
    QTest::addColumn<Acao>("acao");
    QTest::addColumn<quint16>("codigo");
    QTest::addColumn<QByteArray>("bloco");
    QTest::addColumn<QVariant>("guardado");

    const QByteArray vazio = P::deHex("01 00 00 00");
    struct semParametro
    {
        const char* nome;
        quint16 codigo;
        void (tcpClient::*slot)(QObject*);
    };
    const semParametro simples[] = {
        {"getClientes", 368, &tcpClient::getClientes},
        {"getAtuadores", 8, &tcpClient::getAtuadores},
        {"getVeiculos", 5, &tcpClient::getVeiculos},
        {"getLastVeiculos", 6, &tcpClient::getLastVeiculos},
        {"getRelatorios2", 123, &tcpClient::getRelatorios2},
        {"getAutorizacaoChat", 345, &tcpClient::getAutorizacaoChat},
        {"isLoginGerenciadora", 338, &tcpClient::isLoginGerenciadora},
        {"getListaIdiomas", 421, &tcpClient::getListaIdiomas},
        {"getUserConfigs", 422, &tcpClient::getUserConfigs},
        {"getVeiculosGerenciadora", 257, &tcpClient::getVeiculosGerenciadora},
        {"registraLogout", 271, &tcpClient::registraLogout},
        {"getPontosReferencia", 41, &tcpClient::getPontosReferencia},
        {"getMotoristas", 317, &tcpClient::getMotoristas},
        {"getNotificacaoMoviraNaoConcluidas", 385, &tcpClient::getNotificacaoMoviraNaoConcluidas},
        {"relatorioLoginOnline", 81, &tcpClient::relatorioLoginOnline},
    };
    for (const semParametro& r : simples) {
        auto slot = r.slot;
        QTest::newRow(r.nome) << Acao([slot](tcpClient* c, QObject* o) { (c->*slot)(o); }) << r.codigo << vazio
                              << QVariant();
    }

    QTest::newRow("getOcorrenciasPendentes ordem 1, 10 ocorrencias")
        << Acao([](tcpClient* c, QObject* o) { c->getOcorrenciasPendentes(o); }) << quint16(42)
        << P::deHex("02 00 04 00 01 00 00 00 01 04 00 0A 00 00 00") << QVariant();
    QTest::newRow("setPermissaoEspecial 5")
        << Acao([](tcpClient* c, QObject* o) { c->setPermissaoEspecial(o, 5); }) << quint16(259)
        << P::deHex("01 00 08 00 05 00 00 00 00 00 00 00") << QVariant();
    QTest::newRow("setUserConfigs automatico")
        << Acao([](tcpClient* c, QObject* o) { c->setUserConfigs(o); }) << quint16(423)
        << P::bloco({P::u16(0, 1), P::latin1(1, QStringLiteral("America/Sao_Paulo"))}) << QVariant();
    QTest::newRow("setUserConfigs fuso cortado em 127")
        << Acao([](tcpClient* c, QObject* o) {
               RegiaoIdioma::instancia()->setFusoHorario(QString(200, QLatin1Char('z')));
               stIdioma idioma;
               idioma.setId(4);
               RegiaoIdioma::instancia()->setIdioma(idioma);
               c->setUserConfigs(o);
           })
        << quint16(423) << P::bloco({P::u16(0, 4), P::latin1(1, QString(127, QLatin1Char('z')))}) << QVariant();
    QTest::newRow("getContexto") << Acao([](tcpClient* c, QObject* o) { c->getContexto(o); }) << quint16(450)
                                 << P::deHex("01 00 02 00 01 00") << QVariant(0);
    QTest::newRow("getAreaMinima") << Acao([](tcpClient* c, QObject* o) { c->getAreaMinima(o); }) << quint16(457)
                                   << vazio << QVariant(QVariantList());
    QTest::newRow("getGrupoAtual") << Acao([](tcpClient* c, QObject* o) { c->getGrupoAtual(o, 1000); }) << quint16(82)
                                   << P::deHex("01 00 04 00 E8 03 00 00") << QVariant();
    QTest::newRow("getAcaoEmbarcadaAtual")
        << Acao([](tcpClient* c, QObject* o) { c->getAcaoEmbarcadaAtual(o, 7); }) << quint16(90)
        << P::deHex("01 00 04 00 07 00 00 00") << QVariant();

    const QString data600 = QString(600, QLatin1Char('9'));
    QTest::newRow("logDesconexao, data cortada em 511")
        << Acao([data600](tcpClient* c, QObject* o) {
               c->logDesconexao(o, QStringLiteral("Jo\u00e3o"), QStringLiteral("op1"), 42, 5, data600, 2,
                                QStringLiteral("10.0.0.2"));
           })
        << quint16(258)
        << P::bloco({P::latin1(0, QStringLiteral("Jo\u00e3o")), P::latin1(1, QStringLiteral("op1")), P::u32(2, 42),
                     P::u32(3, 5), P::latin1(4, data600.left(511)), P::u8(5, 2),
                     P::latin1(6, QStringLiteral("10.0.0.2"))})
        << QVariant();
}

void tst_conexao::requisicoes()
{
    QFETCH(Acao, acao);
    QFETCH(quint16, codigo);
    QFETCH(QByteArray, bloco);
    QFETCH(QVariant, guardado);
    sessao s;
    QVERIFY(s.abrir());
    s.conf.setOrdemFiltro(1);
    s.conf.setNumOcorrencias(10);
    for (int i = 0; i < 3; ++i) // a ticket other than 0
        s.conf.novoComando(999, QVariant(), nullptr);
    QObject solicitante;
    acao(s.c.get(), &solicitante);

    quadroTeste q;
    QVERIFY(s.servidor.aguardarQuadro('C', codigo, &q));
    QCOMPARE(q.ticket, quint16(3));
    QCOMPARE(P::hex(q.bruto), P::hex(P::quadro('C', codigo, 3, bloco)));
    const stComando registrado = s.conf.getComando(3);
    QCOMPARE(registrado.codigo, quint32(codigo));
    QCOMPARE(registrado.solicitante.data(), &solicitante);
    QCOMPARE(registrado.parametros, guardado);
    QCOMPARE(s.conf.quantidadeComandos(), 4);
    QVERIFY(!s.servidor.aguardarQuantidade(2, 50)); // one frame per request
}

// The load chain that the request connection wires to the dispatcher: each reply signal
// asks for the next step with the dispatcher as requester; configuration mode and the
// "do not load occurrences" option skip straight to the report definitions.
void tst_conexao::cadeiaDoLogin_data()
{
    QTest::addColumn<Acao>("sinal");
    QTest::addColumn<bool>("modoConfiguracao");
    QTest::addColumn<bool>("carregarOcorrencias");
    QTest::addColumn<QList<int>>("codigos");

    auto emitir = [](void (comandos::*sinal)(QObject*)) {
        return Acao([sinal](tcpClient*, QObject* cmd) { (static_cast<comandos*>(cmd)->*sinal)(cmd); });
    };
    QTest::newRow("logado") << emitir(&comandos::logado) << false << true << QList<int>{368, 41};
    QTest::newRow("clientes") << emitir(&comandos::loginClientesOk) << false << true << QList<int>{8};
    QTest::newRow("atuadores") << emitir(&comandos::loginAtuadoresOk) << false << true << QList<int>{5};
    QTest::newRow("veiculos") << emitir(&comandos::loginVeiculosOk) << false << true << QList<int>{6};
    QTest::newRow("veiculos, modo configuracao")
        << emitir(&comandos::loginVeiculosOk) << true << true << QList<int>{123};
    QTest::newRow("ultimas posicoes") << emitir(&comandos::loginLastVeiculosOk) << false << true << QList<int>{42};
    QTest::newRow("ultimas posicoes, sem ocorrencias")
        << emitir(&comandos::loginLastVeiculosOk) << false << false << QList<int>{123};
    QTest::newRow("ocorrencias") << emitir(&comandos::loginOcorrenciasPendentesOk) << false << true << QList<int>{123};
    QTest::newRow("relatorios") << emitir(&comandos::loginAutorizacaoChat) << false << true << QList<int>{345};
    QTest::newRow("gerenciadora") << emitir(&comandos::loginIsGerenciadora) << false << true << QList<int>{338};
    QTest::newRow("motoristas") << emitir(&comandos::getMotoristas) << false << true << QList<int>{317};
    QTest::newRow("idiomas") << emitir(&comandos::getListaIdiomas) << false << true << QList<int>{421};
    QTest::newRow("configuracoes") << emitir(&comandos::getUserConfigs) << false << true << QList<int>{422};
}

void tst_conexao::cadeiaDoLogin()
{
    QFETCH(Acao, sinal);
    QFETCH(bool, modoConfiguracao);
    QFETCH(bool, carregarOcorrencias);
    QFETCH(QList<int>, codigos);
    sessao s;
    QVERIFY(s.abrir());
    s.conf.setLoginAdministrador(modoConfiguracao);
    s.conf.setNaoCarregarOcorrencias(!carregarOcorrencias);
    QSignalSpy semGrade(s.c.get(), &tcpClient::disableUpdateGrid);
    sinal(s.c.get(), &s.cmd);

    QVERIFY(s.servidor.aguardarQuantidade(codigos.size()));
    QVERIFY(!s.servidor.aguardarQuantidade(codigos.size() + 1, 50));
    for (int i = 0; i < codigos.size(); ++i) {
        const quadroTeste& q = s.servidor.recebidos().at(i);
        QCOMPARE(q.tipo, 'C');
        QCOMPARE(int(q.codigo), codigos.at(i));
        QCOMPARE(s.conf.getComando(q.ticket).solicitante.data(), static_cast<QObject*>(&s.cmd));
    }
    QCOMPARE(semGrade.count(), codigos.contains(368) ? 1 : 0);

    // The events connection does not run the chain.
    tcpClient eventos(nullptr, &s.conf, &s.cmd, tcpClient::EVENTOS);
    QSignalSpy semGradeEventos(&eventos, &tcpClient::disableUpdateGrid);
    sinal(&eventos, &s.cmd);
    QCOMPARE(semGradeEventos.count(), 0);
}

// A request beyond the protocol's limits takes no ticket and writes nothing; its requester
// hears of it once, by name, after the slot has returned.
void tst_conexao::requisicaoAlemDoLimiteNaoSai()
{
    qRegisterMetaType<QObject*>("QObject*");
    sessao s;
    QVERIFY(s.abrir());
    QSignalSpy naoEnviados(&s.cmd, &comandos::comandoNaoEnviado);
    QSignalSpy recusas(&s.cmd, &comandos::comandoRecusado);
    QObject solicitante;
    s.c->registraLogout(&solicitante); // a ticket taken before
    QVERIFY(s.servidor.aguardarQuadro('C', 271));
    const int registrados = s.conf.quantidadeComandos();
    // One byte beyond a frame's 65535 (the header and the rest of the block take 55).
    s.c->logDesconexao(&solicitante, QString(65481, QLatin1Char('u')), QStringLiteral("op1"), 1, 2,
                       QStringLiteral("2024-01-01 10:00"), 0, QString());
    QCOMPARE(naoEnviados.count(), 0); // after the slot has returned, as a reply would come
    QCOMPARE(s.conf.quantidadeComandos(), registrados);
    QVERIFY(naoEnviados.wait(testsupport::prazoEspera()));
    rodar(50);
    QCOMPARE(naoEnviados.count(), 1);
    QCOMPARE(naoEnviados.at(0).at(0).value<QObject*>(), &solicitante);
    QCOMPARE(naoEnviados.at(0).at(1).value<uint16_t>(), uint16_t(258));
    QVERIFY(!naoEnviados.at(0).at(2).toString().isEmpty());
    QCOMPARE(recusas.count(), 0);
    QCOMPARE(s.conf.quantidadeComandos(), registrados);
    QCOMPARE(s.servidor.recebidos().size(), 1);

    // A frame of exactly 65535 bytes goes out; the connection goes on normally.
    s.c->logDesconexao(&solicitante, QString(65480, QLatin1Char('u')), QStringLiteral("op1"), 1, 2,
                       QStringLiteral("2024-01-01 10:00"), 0, QString());
    quadroTeste q;
    QVERIFY(s.servidor.aguardarQuadro('C', 258, &q));
    QCOMPARE(q.bruto.size(), 65535);
    QCOMPARE(int(q.ticket), registrados);
    QCOMPARE(s.servidor.recebidos().size(), 2);

    // A requester gone before the news would come is not told.
    {
        QObject breve;
        s.c->logDesconexao(&breve, QString(70000, QLatin1Char('u')), QString(), 1, 2, QString(), 0, QString());
    }
    rodar(50);
    QCOMPARE(naoEnviados.count(), 1);
}

// A command with a rights bit: with the bit clear the user is told and nothing is sent or
// registered; with it set the request goes out.
void tst_conexao::direitoDeComando()
{
    sessao s;
    QVERIFY(s.abrir());
    GravadorInterface caixas;
    const tcpClient::requisicao ultima{"last", 7, "U", 128};
    QObject tabela;
    s.conf.setPermComando(~quint64(128));
    QCOMPARE(s.c->enviar(ultima, &tabela, QVariant(), {{quint32(1000), 0}}), -1);
    QCOMPARE(caixas.mensagens.size(), 1);
    QCOMPARE(caixas.mensagens.at(0).tipo, InterfaceUsuario::Tipo::Critico);
    QCOMPARE(caixas.mensagens.at(0).titulo, QStringLiteral("Restrição"));
    QCOMPARE(caixas.mensagens.at(0).texto, QStringLiteral("Permissão negada!"));
    QCOMPARE(s.conf.quantidadeComandos(), 0);

    s.conf.setPermComando(128);
    QCOMPARE(s.c->enviar(ultima, &tabela, QVariant(), {{quint32(1000), 0}}), 0);
    quadroTeste q;
    QVERIFY(s.servidor.aguardarQuadro('C', 7, &q));
    QCOMPARE(q.numero(0), quint64(1000));
    QCOMPARE(caixas.mensagens.size(), 1);
    QCOMPARE(s.servidor.recebidos().size(), 1);
}

// The keep-alive goes out after the idle interval, and every frame written on the request
// connection postpones it by a whole interval.
void tst_conexao::keepAliveAposOcioso()
{
    // A whole interval no busy machine runs out between two steps; the timer is fired by hand.
    const int intervalo = tcpClient::INTERVALO_KEEPALIVE;
    QTimer timer;
    sessao s;
    QVERIFY(s.abrir(tcpClient::PRINCIPAL, &timer));
    s.c->setIntervaloKeepAlive(intervalo);
    QObject janela;
    // As the main window does on expiry: stop, ask for the keep-alive, start again.
    connect(&timer, &QTimer::timeout, s.c.get(), [&] {
        timer.stop();
        s.c->keepAlive(&janela);
        timer.start(intervalo);
    });

    // Traffic: each frame written puts the next keep-alive a whole interval away, however near
    // it was; none goes out.
    for (int i = 0; i < 6; ++i) {
        timer.start(intervalo);
        timer.setInterval(1);
        s.c->getRelatorios2(&janela);
        QCOMPARE(timer.interval(), intervalo);
        QVERIFY2(timer.remainingTime() > intervalo / 2, qPrintable(QString::number(timer.remainingTime())));
    }
    QVERIFY(s.servidor.aguardarQuantidade(6));
    rodar(100);
    QCOMPARE(s.servidor.recebidos().size(), 6);
    for (const quadroTeste& q : s.servidor.recebidos())
        QCOMPARE(q.tipo, 'C');

    // Idle: the keep-alive goes out when the interval runs out.
    timer.start(0);
    quadroTeste k;
    QVERIFY(s.servidor.aguardarQuadro('K', 0, &k));
    QCOMPARE(P::hex(k.bruto), P::hex(P::quadro('K', 0, k.ticket, P::deHex("01 00 00 00"))));
    const stComando registrado = s.conf.getComando(k.ticket);
    QCOMPARE(registrado.codigo, quint32(0));
    QCOMPARE(registrado.solicitante.data(), &janela);
    // ... and again one interval later.
    QVERIFY(timer.isActive());
    QCOMPARE(timer.interval(), intervalo);
    timer.start(0);
    QVERIFY(s.servidor.aguardarQuadro('K', 0, nullptr));
}

void tst_conexao::quadroReport()
{
    sessao s;
    QVERIFY(s.abrir(tcpClient::TEMPORARIA));
    s.conf.setPid(0x0102);
    const QByteArray valor = QByteArrayLiteral("0123456789ABCDEF");
    s.conf.setSessao(valor);
    QObject solicitante;
    s.c->report(&solicitante);
    quadroTeste q;
    QVERIFY(s.servidor.aguardarQuadro('R', 85, &q));
    QCOMPARE(q.bruto.size(), 23);
    QCOMPARE(q.pid, quint16(0x0102));
    QCOMPARE(q.sessao, valor);
    QCOMPARE(s.conf.getComando(q.ticket).codigo, quint32(85));
    QCOMPARE(s.conf.getComando(q.ticket).solicitante.data(), &solicitante);
}

// The monitoring table's commands by code: 90 sends, a code without an entry reaches the
// stub (-1), a code beyond the table does nothing (0); 346 with no cached vehicle sends nothing.
void tst_conexao::executarComando()
{
    sessao s;
    QVERIFY(s.abrir());
    QVERIFY(s.conf.iniciarBd().isEmpty());
    QObject tabela;
    QCOMPARE(s.c->executarComando(&tabela, 90, 77), 0);
    quadroTeste q;
    QVERIFY(s.servidor.aguardarQuadro('C', 90, &q));
    QCOMPARE(q.numero(0), quint64(77));
    QCOMPARE(s.c->executarComando(&tabela, 500, 77), -1);
    QCOMPARE(s.c->executarComando(&tabela, 700, 77), 0);
    const int tickets = s.conf.quantidadeComandos();
    QCOMPARE(s.c->executarComando(&tabela, 346, 0), 0);
    QCOMPARE(s.conf.quantidadeComandos(), tickets);
    QVERIFY(!s.servidor.aguardarQuantidade(2, 100));

    // The array of the vehicle list, as the request sends it.
    const int n = s.c->montarArrayIds({10, 20, 30});
    QCOMPARE(n, 30);
    QCOMPARE(P::hex(QByteArray(reinterpret_cast<const char*>(s.c->bufferArray()), n)),
             P::hex(P::array({P::bloco({P::u32(0, 10)}), P::bloco({P::u32(0, 20)}), P::bloco({P::u32(0, 30)})})));
}

// A frame that cannot be recognised cannot be skipped: the connection is aborted and the
// loss announced once, as a socket error would be.
void tst_conexao::quadroDesconhecidoAborta_data()
{
    QTest::addColumn<QByteArray>("quadro");
    QTest::newRow("tipo desconhecido") << P::quadro('Z', 1, 2, P::deHex("01 00 00 00"));
    QTest::newRow("K com codigo 1") << P::quadro('K', 1, 0, P::deHex("00"));
    QTest::newRow("resposta com codigo 693") << P::quadro('A', 693, 3, P::deHex("00"));
    QTest::newRow("recusa com codigo 693") << P::quadro('N', 693, 3, P::deHex("00"));
    QTest::newRow("evento com codigo 10") << P::quadro('E', 10, 3, P::deHex("00"));
}

void tst_conexao::quadroDesconhecidoAborta()
{
    QFETCH(QByteArray, quadro);
    sessao s;
    QVERIFY(s.abrir());
    QSignalSpy perdas(s.c.get(), &tcpClient::conexaoPerdida);
    QSignalSpy janelas(s.c.get(), &tcpClient::fecharJanelaAguardeYRQ);
    s.servidor.enviar(quadro + P::quadro('K', 0, 0, P::deHex("00")));
    QVERIFY(perdas.wait(testsupport::prazoEspera()));
    rodar(100);
    QCOMPARE(perdas.count(), 1);
    QCOMPARE(perdas.at(0).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::UnknownSocketError);
    QVERIFY2(s.c->errorString().contains(QStringLiteral("não reconhecido")), qPrintable(s.c->errorString()));
    QCOMPARE(s.c->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(janelas.count(), 1);
}

// The server's own keep-alive ('K', code 0, one byte) is read and dropped; the connection
// reads on.
void tst_conexao::keepAliveDoServidorEDescartado()
{
    sessao s;
    QVERIFY(s.abrir());
    QSignalSpy perdas(s.c.get(), &tcpClient::conexaoPerdida);
    s.servidor.setFatia(1);
    s.servidor.enviar(P::quadro('K', 0, 0, P::deHex("07")) + P::quadro('K', 0, 0, P::deHex("08")));
    QVERIFY(s.servidor.aguardarEnvio());
    rodar(100);
    QCOMPARE(s.c->bytesAvailable(), qint64(0));
    QCOMPARE(s.c->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(perdas.count(), 0);
}

// A handler that fails makes the connection show "Resposta inesperada do servidor" with the
// command's description; the connection reads on.
void tst_conexao::respostaComFalhaGeraPopup()
{
    sessao s;
    QVERIFY(s.abrir());
    QSignalSpy eventos(s.c.get(), &tcpClient::novoEvento);
    QSignalSpy perdas(s.c.get(), &tcpClient::conexaoPerdida);
    // A reply with code 0 reaches the stub, which reads nothing and fails.
    s.servidor.enviar(P::quadro('A', 0, 5, P::bloco({})) + P::quadro('K', 0, 0, P::deHex("00")));
    QVERIFY(eventos.wait(testsupport::prazoEspera()));
    QCOMPARE(eventos.at(0).at(0).value<uint16_t>(), uint16_t(8));
    const QVariantList lista = eventos.at(0).at(1).toList();
    QCOMPARE(lista.value(0).toString(), QStringLiteral("Resposta inesperada do servidor"));
    QCOMPARE(lista.value(1).toString(),
             QStringLiteral("Ocorreu uma resposta inesperada do servidor ao executar o comando: |")
                 + comandos::descricaoComando(0));
    rodar(100);
    QCOMPARE(s.c->getComandoAtual(), quint16(0));
    QCOMPARE(s.c->bytesAvailable(), qint64(0));
    QCOMPARE(perdas.count(), 0);
}

// A server that stops in the middle of a frame: after the deadline the connection is
// aborted and the loss announced once, after the reader has unwound.
void tst_conexao::quadroParadoAbortaNoPrazo()
{
    sessao s;
    QVERIFY(s.abrir());
    s.c->setPrazoLeitura(300);
    int leiturasNoAnuncio = -1;
    connect(s.c.get(), &tcpClient::conexaoPerdida, this, [&] { leiturasNoAnuncio = tcpClient::leiturasAtivas(); });
    QSignalSpy perdas(s.c.get(), &tcpClient::conexaoPerdida);
    QElapsedTimer relogio;
    relogio.start();
    s.servidor.enviarCortado(P::quadro('K', 0, 0, P::deHex("00")), 3, 5000);
    QVERIFY(perdas.wait(testsupport::prazoEspera()));
    QVERIFY2(relogio.elapsed() >= 280, qPrintable(QString::number(relogio.elapsed())));
    rodar(200);
    QCOMPARE(perdas.count(), 1);
    QCOMPARE(perdas.at(0).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::SocketTimeoutError);
    QCOMPARE(leiturasNoAnuncio, 0);
    QCOMPARE(s.c->state(), QAbstractSocket::UnconnectedState);
    QVERIFY(!s.c->errorString().isEmpty());
}

// The events connection is lost while the request connection waits in the middle of a
// frame: the loss is announced only when that reader has finished its frame.
void tst_conexao::perdaAdiadaAteFimDaLeitura()
{
    sessao principal;
    QVERIFY(principal.abrir());
    sessao eventos;
    QVERIFY(eventos.abrir(tcpClient::EVENTOS));
    QSignalSpy perdaPrincipal(principal.c.get(), &tcpClient::conexaoPerdida);
    QSignalSpy perdaEventos(eventos.c.get(), &tcpClient::conexaoPerdida);
    int leiturasNoAnuncio = -1;
    bool restoNoAnuncio = false;
    bool restoEnviado = false;
    connect(eventos.c.get(), &tcpClient::conexaoPerdida, this, [&] {
        leiturasNoAnuncio = tcpClient::leiturasAtivas();
        restoNoAnuncio = restoEnviado;
    });

    // The header of the server's keep-alive; once the request connection's reader waits for its
    // last byte, the events server closes; once the events connection has seen the close (its
    // loss not yet announced), the last byte comes.
    const QByteArray k = P::quadro('K', 0, 0, P::deHex("00"));
    enum { ESPERA_LEITOR, ESPERA_FECHO, FEITO } fase = ESPERA_LEITOR;
    int perdasNoFecho = -1;
    QTimer passo;
    connect(&passo, &QTimer::timeout, this, [&] {
        if (fase == ESPERA_LEITOR && tcpClient::quadrosEmCurso() > 0) {
            fase = ESPERA_FECHO;
            eventos.servidor.fechar();
        } else if (fase == ESPERA_FECHO && eventos.c->state() != QAbstractSocket::ConnectedState) {
            fase = FEITO;
            passo.stop();
            perdasNoFecho = perdaEventos.count();
            restoEnviado = true;
            principal.servidor.enviar(k.mid(5));
        }
    });
    principal.servidor.enviar(k.left(5));
    passo.start(1);
    QVERIFY(perdaEventos.wait(testsupport::prazoEspera()));
    QCOMPARE(perdaEventos.at(0).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::RemoteHostClosedError);
    QCOMPARE(int(fase), int(FEITO));
    QCOMPARE(perdasNoFecho, 0);
    QCOMPARE(leiturasNoAnuncio, 0);
    QVERIFY(restoNoAnuncio);
    rodar(100);
    QCOMPARE(perdaEventos.count(), 1);
    QCOMPARE(perdaPrincipal.count(), 0);
    QCOMPARE(principal.c->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(principal.c->bytesAvailable(), qint64(0));
}

void tst_conexao::umaRegraSobUmPrompt_data()
{
    QTest::addColumn<bool>("noMeioDoQuadro");
    QTest::newRow("aberto entre dois quadros") << false;
    QTest::newRow("aberto no meio de um quadro") << true;
}

// A prompt opens while the request connection's reader runs, and inside it the events
// connection is lost and an after-reader action is asked for. One rule judges both: they run
// inside the prompt when the reader beneath it is between two frames, and both wait for the
// end of the frame when the prompt opened in the middle of one.
void tst_conexao::umaRegraSobUmPrompt()
{
    QFETCH(bool, noMeioDoQuadro);
    sessao principal;
    QVERIFY(principal.abrir());
    sessao eventos;
    QVERIFY(eventos.abrir(tcpClient::EVENTOS));
    // A prompt opened in the middle of a frame is a fault, which the test build reports: here it
    // is made on purpose, and counted.
    int abertasNoQuadro = 0;
    auto vigia = InterfaceUsuario::vigiarAberturas([&](const QString&) { ++abertasNoQuadro; });
    const auto devolver = qScopeGuard([&vigia] { InterfaceUsuario::vigiarAberturas(vigia); });

    struct momento
    {
        bool ocorreu = false;
        bool naCaixa = false;
        int quadros = -1;
    } perda, acao;
    bool naCaixa = false;
    auto marcar = [&](momento& m) {
        m.ocorreu = true;
        m.naCaixa = naCaixa;
        m.quadros = tcpClient::quadrosEmCurso();
    };
    connect(eventos.c.get(), &tcpClient::conexaoPerdida, this, [&] { marcar(perda); });
    QObject contexto;
    InterfaceRoteiro ui;
    int voltas = 0;
    ui.durante = [&] {
        eventos.servidor.fechar();
        leiturasDeTeste::depois(&contexto, [&] { marcar(acao); });
    };
    // Until both ran, or the loop has turned a while after the close was seen without them.
    ui.ate = [&] {
        return (perda.ocorreu && acao.ocorreu)
               || (eventos.c->state() != QAbstractSocket::ConnectedState && ++voltas > 20);
    };

    const QByteArray k = P::quadro('K', 0, 0, P::deHex("00"));
    bool aberta = false;
    int leiturasNaAbertura = -1;
    int quadrosNaAbertura = -1;
    auto abrirCaixa = [&] {
        aberta = true;
        leiturasNaAbertura = tcpClient::leiturasAtivas();
        quadrosNaAbertura = tcpClient::quadrosEmCurso();
        naCaixa = true;
        InterfaceUsuario::informacao(nullptr, QStringLiteral("Caixa"), QStringLiteral("aberta"));
        naCaixa = false;
    };
    QTimer passo;
    if (noMeioDoQuadro) {
        // The header of a keep-alive: the reader waits for its last byte until the prompt has
        // opened (a reader that waits runs the event loop: a timer sees it from inside).
        connect(&passo, &QTimer::timeout, this, [&] {
            if (tcpClient::quadrosEmCurso() == 0)
                return;
            passo.stop();
            abrirCaixa();
            principal.servidor.enviar(k.mid(5));
        });
        principal.servidor.enviar(k.left(5));
        passo.start(1);
    } else {
        // An acceptance and two keep-alives in one write: the acceptance's signal, queued, is
        // delivered where the reader turns the event loop after that frame, before the next.
        connect(
            &principal.cmd, &comandos::comandoAceito, this, [&] { abrirCaixa(); }, Qt::QueuedConnection);
        principal.servidor.enviarAgrupado({P::quadro('A', 11, 1, P::bloco({})), k, k});
    }
    ESPERAR_VERDADE(aberta && perda.ocorreu && acao.ocorreu && tcpClient::leiturasAtivas() == 0);
    passo.stop();
    QCOMPARE(leiturasNaAbertura, 1);
    QCOMPARE(quadrosNaAbertura, noMeioDoQuadro ? 1 : 0);
    QCOMPARE(abertasNoQuadro, noMeioDoQuadro ? 1 : 0);
    QCOMPARE(perda.naCaixa, !noMeioDoQuadro);
    QCOMPARE(acao.naCaixa, !noMeioDoQuadro);
    QCOMPARE(perda.quadros, 0);
    QCOMPARE(acao.quadros, 0);
    QCOMPARE(principal.c->state(), QAbstractSocket::ConnectedState);
}

// A cache read of a timer fails while the connection waits in the middle of a frame: its error
// box opens once the frame has ended, never over it.
void tst_conexao::erroDoCacheNoMeioDeUmQuadro()
{
    sessao s;
    QVERIFY(s.abrir());
    QCOMPARE(s.conf.iniciarBd(), QString());
    QVERIFY(QSqlQuery(QSqlDatabase::database(s.conf.bd()->nomeConexao())).exec(QStringLiteral("drop table rota")));
    GravadorInterface ui;
    const QByteArray k = P::quadro('K', 0, 0, P::deHex("00"));
    bool lido = false;
    QTimer passo;
    connect(&passo, &QTimer::timeout, this, [&] {
        if (tcpClient::quadrosEmCurso() > 0) {
            passo.stop();
            lido = true;
            s.conf.getRotas();
            s.servidor.enviar(k.mid(5));
        }
    });
    s.servidor.enviar(k.left(5));
    passo.start(1);
    ESPERAR_VERDADE(lido && !ui.mensagens.isEmpty());
    QCOMPARE(ui.titulos(), QStringList{QStringLiteral("Erro")});
    QCOMPARE(ui.leiturasNaAbertura, QList<int>{0});
    s.conf.finalizarBd();
}

// deleteLater() while the connection's reader waits: the object goes after the reader.
void tst_conexao::excluirDuranteLeitura()
{
    cliConf conf;
    comandos cmd(nullptr, &conf);
    servidorTeste servidor;
    QVERIFY(servidor.iniciar());
    QPointer<tcpClient> c = new tcpClient(nullptr, &conf, &cmd, tcpClient::TEMPORARIA);
    c->setServPorta(QStringLiteral("127.0.0.1"), servidor.porta());
    QVERIFY(c->conectar());
    QVERIFY(servidor.aguardarCliente());
    // The first two bytes of a keep-alive; once the reader waits for the rest, the connection is
    // deleted later and the rest comes.
    const QByteArray k = P::quadro('K', 0, 0, P::deHex("00"));
    int leiturasNaExclusao = -1;
    int leiturasAoSair = -1;
    connect(c.data(), &QObject::destroyed, this, [&] { leiturasAoSair = tcpClient::leiturasAtivas(); });
    QTimer passo;
    connect(&passo, &QTimer::timeout, this, [&] {
        if (tcpClient::quadrosEmCurso() == 0)
            return;
        passo.stop();
        leiturasNaExclusao = tcpClient::leiturasAtivas();
        c->deleteLater();
        servidor.enviar(k.mid(2));
    });
    servidor.enviar(k.left(2));
    passo.start(1);
    ESPERAR_VERDADE(c.isNull());
    QCOMPARE(leiturasNaExclusao, 1);
    QCOMPARE(leiturasAoSair, 0);
    QCOMPARE(tcpClient::leiturasAtivas(), 0);
}

// Connecting again while a reader waits on the old connection: the reader stops, takes
// none of the new connection's bytes, no loss of the old one is announced, and the new
// connection's frames are read.
void tst_conexao::reconectarDuranteLeitura()
{
    sessao s;
    QVERIFY(s.abrir());
    servidorTeste segundo;
    QVERIFY(segundo.iniciar());
    QSignalSpy perdas(s.c.get(), &tcpClient::conexaoPerdida);
    QSignalSpy eventos(s.c.get(), &tcpClient::novoEvento);
    // The first two bytes of a reply, whose rest never comes: once the reader waits for it, the
    // connection is made again from inside that wait.
    s.servidor.enviar(P::quadro('A', 0, 1, P::bloco({})).left(2));
    bool reconectou = false;
    int leiturasNaReconexao = -1;
    QTimer passo;
    connect(&passo, &QTimer::timeout, s.c.get(), [&] {
        if (tcpClient::quadrosEmCurso() == 0)
            return;
        passo.stop();
        leiturasNaReconexao = tcpClient::leiturasAtivas();
        s.c->setServPorta(QStringLiteral("127.0.0.1"), segundo.porta());
        reconectou = s.c->conectar();
    });
    passo.start(1);
    ESPERAR_VERDADE(reconectou);
    QCOMPARE(leiturasNaReconexao, 1);
    QVERIFY(segundo.aguardarCliente());
    segundo.enviar(P::quadro('A', 0, 9, P::bloco({})));
    QVERIFY(eventos.wait(testsupport::prazoEspera())); // the stub's pop-up: the new frame was read whole
    rodar(100);
    QCOMPARE(eventos.count(), 1);
    QCOMPARE(perdas.count(), 0);
    QCOMPARE(s.c->state(), QAbstractSocket::ConnectedState);
}

// Frames that came in one read and were read ahead belong to the connection they came on: a
// connection made again by a handler of the first frame does not handle the second one.
void tst_conexao::reconectarEntreQuadrosDescartaOsLidos()
{
    sessao s;
    QVERIFY(s.abrir());
    servidorTeste segundo;
    QVERIFY(segundo.iniciar());
    QSignalSpy perdas(s.c.get(), &tcpClient::conexaoPerdida);
    int popups = 0;
    bool reconectou = false;
    connect(s.c.get(), &tcpClient::novoEvento, s.c.get(), [&](uint16_t, QVariantList) {
        if (++popups > 1)
            return;
        s.c->setServPorta(QStringLiteral("127.0.0.1"), segundo.porta());
        reconectou = s.c->conectar();
    });
    // Two replies the stub fails, in one write: the first one's pop-up connects again.
    s.servidor.enviar(P::quadro('A', 0, 1, P::bloco({})) + P::quadro('A', 0, 2, P::bloco({})));
    ESPERAR_VERDADE(reconectou);
    QVERIFY(segundo.aguardarCliente());
    segundo.enviar(P::quadro('A', 0, 3, P::bloco({})));
    ESPERAR_IGUAL(popups, 2);
    rodar(100);
    QCOMPARE(popups, 2);
    QCOMPARE(perdas.count(), 0);
    QCOMPARE(s.c->bytesPendentes(), qint64(0));
    QCOMPARE(s.c->state(), QAbstractSocket::ConnectedState);
}

// Frames that keep coming do not keep the event loop waiting: it turns at least once per
// millisecond of their handling, so that what is queued meanwhile (the operator's input, the
// other connection, timers) runs between two frames of the same read.
void tst_conexao::lacoGiraACadaMilissegundo()
{
    sessao s;
    QVERIFY(s.abrir());
    const int quadros = 30;
    int vistos = 0, vistosNaVolta = -1;
    connect(s.c.get(), &tcpClient::novoEvento, s.c.get(), [&](uint16_t, QVariantList) {
        if (++vistos == 1)
            QMetaObject::invokeMethod(
                s.c.get(), [&] { vistosNaVolta = vistos; }, Qt::QueuedConnection);
        // Each frame's handling takes 2 ms of the clock.
        QElapsedTimer t;
        t.start();
        while (t.nsecsElapsed() < 2000000) {
        }
    });
    QByteArray todos;
    for (int i = 0; i < quadros; ++i)
        todos += P::quadro('A', 0, quint16(i), P::bloco({}));
    s.servidor.enviar(todos);
    ESPERAR_IGUAL(vistos, quadros);
    ESPERAR_VERDADE(vistosNaVolta >= 0);
    QVERIFY2(vistosNaVolta < quadros, qPrintable(QString::number(vistosNaVolta)));
}

// The cache's writes of a slice of frames are committed before the reader lets anything else
// run: while it waits for the rest of a frame, no transaction of the cache is left open (a load
// on the other connection, a prompt, a timer may write or begin their own meanwhile).
void tst_conexao::posicoesGravadasAntesDeEsperar()
{
    sessao s;
    QVERIFY(s.abrir(tcpClient::EVENTOS));
    QCOMPARE(s.conf.iniciarBd(), QString());
    cargaTeste::posicao p = cargaTeste::posicaoN(7);
    // The vehicle's row made first, so that the slice below is short: its position is written
    // and the reader waits before a millisecond has gone by.
    s.servidor.enviar(P::quadro('E', 5, 1, cargaTeste::registroPosicao(p)));
    ESPERAR_IGUAL(s.conf.getVeiculo_posicao(p.veioid).getVeioid(), p.veioid);
    p.velocidade = 99;
    const QByteArray segundo = P::quadro('E', 5, 3, cargaTeste::registroPosicao(cargaTeste::posicaoN(8)));
    QSqlDatabase bd = QSqlDatabase::database(s.conf.bd()->nomeConexao());
    bool visto = false, livre = false;
    QTimer passo;
    connect(&passo, &QTimer::timeout, s.c.get(), [&] {
        if (tcpClient::quadrosEmCurso() == 0 || s.conf.getVeiculo_posicao(p.veioid).getVelocidade() != 99)
            return;
        passo.stop();
        visto = true;
        livre = bd.transaction();
        if (livre)
            bd.commit();
        s.servidor.enviar(segundo.mid(2));
    });
    passo.start(1);
    // A whole position, then the first bytes of the next one.
    s.servidor.enviar(P::quadro('E', 5, 2, cargaTeste::registroPosicao(p)) + segundo.left(2));
    ESPERAR_VERDADE(visto);
    QVERIFY(livre);
    const quint32 outro = cargaTeste::posicaoN(8).veioid;
    ESPERAR_IGUAL(s.conf.getVeiculo_posicao(outro).getVeioid(), outro);
    QVERIFY(bd.transaction());
    QVERIFY(bd.commit());
}

// The logout's "send what is queued" never waits inside a reader: the server may be waiting for
// the client to read before it takes more. From inside a reader that waits for the rest of a frame,
// with more queued than the loopback takes (the server, in this thread, reads nothing meanwhile),
// it returns at once, leaving the rest unsent; the reader then reads its frame whole, and once out
// of the reader the loop sends the rest.
void tst_conexao::enviarPendentesDentroDeLeitura()
{
    sessao s;
    QVERIFY(s.abrir());
    QSignalSpy eventos(s.c.get(), &tcpClient::novoEvento);
    const QByteArray k = P::quadro('A', 0, 1, P::bloco({}));
    s.servidor.enviar(k.left(2));
    // Bytes of a type no client sends: the server keeps them as they are, unparsed.
    const QByteArray muito(32 * 1024 * 1024, '\0');
    bool feito = false, enviou = true;
    int leituras = -1;
    qint64 ms = -1, restaram = 0;
    QTimer passo;
    connect(&passo, &QTimer::timeout, s.c.get(), [&] {
        if (tcpClient::quadrosEmCurso() == 0)
            return;
        passo.stop();
        leituras = tcpClient::leiturasAtivas();
        s.c->write(muito);
        QElapsedTimer relogio;
        relogio.start();
        // Given twice the suite's bound: a wait would hold the thread until it ran out.
        enviou = s.c->enviarPendentes(2 * testsupport::prazoEspera());
        ms = relogio.elapsed();
        restaram = s.c->bytesToWrite();
        feito = true;
        s.servidor.enviar(k.mid(2));
    });
    passo.start(1);
    ESPERAR_VERDADE(feito);
    QCOMPARE(leituras, 1);
    QVERIFY(!enviou);
    QVERIFY(restaram > 0);
    QVERIFY2(ms < testsupport::prazoEspera(), qPrintable(QStringLiteral("held %1 ms inside a reader").arg(ms)));
    ESPERAR_IGUAL(eventos.count(), 1); // the stub's pop-up: the frame was read whole
    ESPERAR_IGUAL(tcpClient::leiturasAtivas(), 0);
    // Nothing was lost: with the loop turning, the rest goes out and the server has it all.
    ESPERAR_VERDADE(s.c->bytesToWrite() == 0 && s.servidor.pendente().size() >= muito.size());
}

void tst_conexao::textosDeErro_data()
{
    QTest::addColumn<QAbstractSocket::SocketError>("erro");
    QTest::addColumn<QString>("texto");
    QTest::newRow("recusada") << QAbstractSocket::ConnectionRefusedError
                              << QStringLiteral("Conexão recusada pelo servidor. Verifique se o nome e a porta do "
                                                "servidor estão corretos.");
    QTest::newRow("encerrada") << QAbstractSocket::RemoteHostClosedError
                               << QStringLiteral("Conexão encerrada pelo servidor.");
    QTest::newRow("nao encontrado") << QAbstractSocket::HostNotFoundError
                                    << QStringLiteral("Servidor não encontrado. Por favor verifique o servidor e a "
                                                      "porta.");
    QTest::newRow("outro") << QAbstractSocket::SocketTimeoutError
                           << QStringLiteral("O seguinte erro ocorreu: texto do socket.");
}

void tst_conexao::textosDeErro()
{
    QFETCH(QAbstractSocket::SocketError, erro);
    QFETCH(QString, texto);
    QCOMPARE(tcpClient::textoErroSocket(erro, QStringLiteral("texto do socket")), texto);
}

// Real socket errors: each is logged with its text, closes the wait windows and is
// announced once as a lost connection.
void tst_conexao::errosReaisDoSocket()
{
    const QString log = testsupport::caminhoTemporario(QStringLiteral("erros.log"));
    SDebug::instancia().iniciaDebug(SDebug::REDE | SDebug::ERRO | SDebug::ARQUIVO, log);

    cliConf conf;
    comandos cmd(nullptr, &conf);
    // A port that nobody listens on.
    QTcpServer fechado;
    QVERIFY(fechado.listen(QHostAddress::LocalHost, 0));
    const quint16 porta = fechado.serverPort();
    fechado.close();
    tcpClient c(nullptr, &conf, &cmd, tcpClient::PRINCIPAL);
    QSignalSpy perdas(&c, &tcpClient::conexaoPerdida);
    QSignalSpy zpt(&c, &tcpClient::fecharJanelaAguardeZPT);
    c.setServPorta(QStringLiteral("127.0.0.1"), porta);
    QVERIFY(!c.conectar());
    ESPERAR_IGUAL(perdas.count(), 1);
    QCOMPARE(perdas.at(0).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::ConnectionRefusedError);
    QCOMPARE(zpt.count(), 1);

    // The same connection, now to a server that closes it.
    servidorTeste servidor;
    QVERIFY(servidor.iniciar());
    c.setServPorta(QStringLiteral("127.0.0.1"), servidor.porta());
    QVERIFY(c.conectar());
    QVERIFY(servidor.aguardarCliente());
    servidor.fechar();
    ESPERAR_IGUAL(perdas.count(), 2);
    QCOMPARE(perdas.at(1).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::RemoteHostClosedError);
    rodar(100);
    QCOMPARE(perdas.count(), 2);

    SDebug::instancia().iniciaDebug(0, QString());
    const QString texto = QString::fromUtf8(lerArquivo(log));
    QVERIFY(texto.contains(QStringLiteral("Conexão recusada pelo servidor.")));
    QVERIFY(texto.contains(QStringLiteral("Conexão encerrada pelo servidor.")));
    QVERIFY(texto.contains(QStringLiteral("socketState=ConnectedState")));
}

// With every log level on, neither the password nor the session value reaches the log.
void tst_conexao::segredosForaDoLog()
{
    const QString log = testsupport::caminhoTemporario(QStringLiteral("segredos.log"));
    SDebug::instancia().iniciaDebug(0xFF, log);
    sessao s;
    QVERIFY(s.abrir());
    const QString senha = QStringLiteral("SenhaMuitoSecreta");
    const QByteArray valor = QByteArrayLiteral("SESSAO0123456789");
    s.conf.setSessao(valor);
    QVERIFY(s.c->login(QStringLiteral("ana"), QStringLiteral("op1"), senha, QTimeZone(QByteArrayLiteral("UTC"))) > 0);
    QObject solicitante;
    s.c->report(&solicitante);
    QVERIFY(s.servidor.aguardarQuadro('L', 1));
    QVERIFY(s.servidor.aguardarQuadro('R', 85));

    // The terminal passwords and the duress password travel, but never reach the log.
    const QStringList senhas{QStringLiteral("Offline7391"), QStringLiteral("Krx6004417"), QStringLiteral("Decod8852"),
                             QStringLiteral("Tovlin3306"), QStringLiteral("GeraTov5519"), QStringLiteral("Vnp8302264"),
                             QStringLiteral("GeraVnp6607")};
    const quint16 coacao = 48213;
    s.c->senhaOffline(&solicitante, 1, senhas.at(0));
    s.c->getContraSenhaKRX600(&solicitante, 1, 1, 0, 1, senhas.at(1));
    s.c->decodificaSenha(&solicitante, 1, senhas.at(2));
    s.c->decodificaSenhaTOVLIN(&solicitante, 1, senhas.at(3));
    s.c->gerarContraSenhaTOVLIN(&solicitante, 1, senhas.at(4), 2, {1}, {0});
    s.c->decodificaSenhaVNP830(&solicitante, 1, senhas.at(5));
    s.c->gerarContraSenhaVNP830(&solicitante, 1, senhas.at(6), 2, {1}, {0});
    s.c->setarSenhaCoacao(&solicitante, 1, coacao);
    for (quint16 codigo : {146, 200, 201, 369, 370, 431, 432, 225})
        QVERIFY(s.servidor.aguardarQuadro('C', codigo));
    SDebug::instancia().iniciaDebug(0, QString());

    const QByteArray texto = lerArquivo(log);
    QVERIFY(texto.contains("> login()"));
    QVERIFY(texto.contains("> report()"));
    QVERIFY(texto.contains("senhaOffline()"));
    QVERIFY(texto.contains("> setarSenhaCoacao()"));
    QVERIFY(!texto.contains(senha.toLatin1()));
    QVERIFY(!texto.contains(valor));
    QVERIFY(!texto.contains(P::hex(valor)));
    for (const QString& s : senhas) {
        QVERIFY2(!texto.contains(s.toLatin1()), qPrintable(s));
        QVERIFY2(!texto.contains(P::hex(s.toLatin1())), qPrintable(s));
    }
    QVERIFY(!texto.contains(QByteArray::number(coacao)));
    QVERIFY(!texto.contains(P::hex(QByteArray::fromHex("55BC")))); // 48213, little-endian
}

QTEST_MAIN(tst_conexao)
#include "tst_conexao.moc"
