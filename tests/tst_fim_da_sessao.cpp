// The end of a login, through the real main window: a prompt that the end closes is no answer,
// the loss box stays until it is read, the message dock forgets what the ended login wrote, and
// the login's connect never holds the window.

#include "cliconf.h"
#include "conexoesteste.h"
#include "frmmain.h"
#include "frmprogresso.h"
#include "gravadorinterface.h"
#include "interfaceroteiro.h"
#include "interfaceusuario.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "sessaoteste.h"
#include "tcpclient.h"
#include "testsupport.h"
#include "vigialaco.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QTimeZone>
#include <QTimer>
#include <QtTest>

using P = protocoloTeste;
using S = servidorTeste;

namespace {

QSettings* configuracoes()
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"),
                         QStringLiteral("vendaral"));
}

// The whole settings store, key by key.
QMap<QString, QVariant> gravado()
{
    QScopedPointer<QSettings> cfg(configuracoes());
    QMap<QString, QVariant> m;
    for (const QString& k : cfg->allKeys())
        m.insert(k, cfg->value(k));
    return m;
}

QStringList linhasDoca(frmMain* j)
{
    QStringList l;
    for (const QString& s : j->findChild<QTextBrowser*>()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        l << s.mid(9); // without the time
    return l;
}

int contar(const GravadorInterface& ui, const QString& trecho)
{
    int n = 0;
    for (const InterfaceUsuario::Mensagem& m : ui.mensagens)
        if (m.texto.contains(trecho))
            ++n;
    return n;
}

// The codes of the requests the client took a ticket for, from now on.
struct pedidosRegistrados
{
    explicit pedidosRegistrados(cliConf& conf)
    {
        QObject::connect(&conf, &cliConf::comandoRegistrado, &contexto,
                         [this](quint16, quint32 codigo, QObject*) { codigos << codigo; });
    }
    QObject contexto;
    QList<quint32> codigos;
};

} // namespace

class tst_fim_da_sessao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void perdaSobCaixaDaJanelaPrincipal_data();
    void perdaSobCaixaDaJanelaPrincipal();
    void caixaDePerdaFicaAteSerLida();
    void docaEsqueceASessao();
    void conectarNaoPrendeAJanela_data();
    void conectarNaoPrendeAJanela();
};

void tst_fim_da_sessao::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<uint32_t>("uint32_t");
}

// A loss of the events connection comes while one of the main window's own boxes is open and
// unanswered, and the logout that follows closes it. Whatever the box held (a refusal, a ticked
// "Não exibir novamente", an OK), it is no answer: nothing is stored, sent or opened after it,
// and the next login is as if the box had never opened.
void tst_fim_da_sessao::perdaSobCaixaDaJanelaPrincipal_data()
{
    QTest::addColumn<QString>("caixa");
    QTest::newRow("oferta de reinício") << QStringLiteral("reinicio");
    QTest::newRow("aviso de aparência") << QStringLiteral("aparencia");
    QTest::newRow("aviso do login") << QStringLiteral("aviso");
    QTest::newRow("pergunta de saída") << QStringLiteral("saida");
    QTest::newRow("pergunta de logoff") << QStringLiteral("logoff");
}

void tst_fim_da_sessao::perdaSobCaixaDaJanelaPrincipal()
{
    QFETCH(QString, caixa);
    sessaoTeste::opcoes o;
    o.roteiro = true;
    const QString aviso = QStringLiteral("Aviso do servidor para op1");
    if (caixa == QLatin1String("aviso"))
        o.mensagem = aviso;
    // The server keeps another time zone for the user: its restart offer opens during the load.
    const QString outroFuso = QTimeZone::systemTimeZoneId() == "Asia/Tokyo" ? QStringLiteral("Europe/Lisbon")
                                                                           : QStringLiteral("Asia/Tokyo");
    if (caixa == QLatin1String("reinicio"))
        o.roteirizarCentral = [outroFuso](centralTeste& c, frotaTeste::frota&) {
            c.principal().roteiro('C', 422, {S::ack(P::bloco({P::u32(0, 1), P::latin1(1, outroFuso)}))});
        };
    sessaoTeste s(o);
    auto& ui = static_cast<InterfaceRoteiro&>(s.prompts());
    pedidosRegistrados pedidos(s.conf());
    QList<int> saidas;
    QMap<QString, QVariant> antes; // the settings as the login left them

    // The first box acts as an operator who has not answered: the events connection is lost
    // under it, and it waits until the logout has ended the login.
    bool perdeu = false;
    auto perderSobACaixa = [&] {
        ui.durante = [&] {
            // During the load the events connection may still be on its way.
            perdeu = s.central().eventos().aguardarCliente();
            s.central().eventos().fechar();
        };
        ui.ate = [&] { return perdeu && s.janela()->getEstadoLogin() == frmMain::DESLOGADO; };
    };
    const QString oferta = QStringLiteral("Gostaria de reinicializar agora?");
    const QString naoExibir = QStringLiteral("Não exibir novamente");

    if (caixa == QLatin1String("reinicio") || caixa == QLatin1String("aviso")) {
        perderSobACaixa();
        // The box's own answer, were it taken: "&Não" to the offer (stored as declined), OK to
        // the notice (and its second box after it).
        ui.respostasBotao.enqueue(1);
        s.iniciar();
        s.janela()->setSaidaDoLaco([&saidas](int c) { saidas << c; });
        ESPERAR_VERDADE(perdeu && ui.esperou);
    } else {
        QVERIFY(s.logar());
        s.janela()->setSaidaDoLaco([&saidas](int c) { saidas << c; });
        antes = gravado();
        perderSobACaixa();
        if (caixa == QLatin1String("aparencia")) {
            s.conf().setNotificaLf(true);
            ui.opcoes.enqueue(true); // the operator ticked the box, and answered nothing
            // The server's context reply with edition 4 brings the notice.
            s.principal().enviarQuadro('A', 450, 77, P::bloco({P::u32(0, 4)}));
            ESPERAR_VERDADE(perdeu && ui.esperou);
        } else if (caixa == QLatin1String("logoff")) {
            ui.respostasBotao.enqueue(0); // the box's "&Sim", were it taken
            s.janela()->logar();
            QVERIFY(perdeu && ui.esperou);
        } else {
            ui.respostasBotao.enqueue(1); // a refusal nobody gave, then "&Sim" when asked again
            ui.respostasBotao.enqueue(0);
            QVERIFY(!s.janela()->close());
            QVERIFY(perdeu && ui.esperou);
        }
    }
    QCOMPARE(s.janela()->getEstadoLogin(), int(frmMain::DESLOGADO));
    ui.durante = nullptr;
    ui.ate = nullptr;

    if (caixa == QLatin1String("saida")) {
        // The close asked for still stands: asked again logged out, "&Sim" ends the program.
        ESPERAR_IGUAL(saidas, QList<int>{0});
        QCOMPARE(contar(ui, QStringLiteral("Tem certeza que deseja sair do sistema?")), 2);
        return;
    }

    // Nothing opened after the box (a late one has its while), nothing sent, nothing stored.
    QVERIFY(s.conferirCaixas(0, {{ui.mensagens.at(0).titulo, ui.mensagens.at(0).texto}}));
    QVERIFY2(!pedidos.codigos.contains(423), "the restart offer's answer was sent");
    QVERIFY2(!pedidos.codigos.contains(271), "a logout record was sent");
    QScopedPointer<QSettings> cfg(configuracoes());
    if (!antes.isEmpty())
        QCOMPARE(gravado(), antes);
    QVERIFY(!cfg->contains(QStringLiteral("regiaoIdioma/recusado")));
    QVERIFY(s.conf().getNotificaLf());
    QVERIFY(saidas.isEmpty());
    if (caixa == QLatin1String("aparencia")) {
        QCOMPARE(ui.textosOpcao, QStringList{naoExibir});
        s.janela()->writeSettings();
        QVERIFY(cfg->value(QStringLiteral("janConfig/notificaLf"), true).toBool());
        return;
    }
    if (caixa == QLatin1String("aviso"))
        QCOMPARE(ui.mensagens.at(0).titulo, QStringLiteral("Aviso"));
    if (caixa != QLatin1String("reinicio"))
        return;
    // The offer was not declined: the next login makes it again.
    QCOMPARE(contar(ui, oferta), 1);
    ui.respostasBotao.enqueue(1);
    QVERIFY(s.relogar());
    ESPERAR_IGUAL(contar(ui, oferta), 2);
}

// The request connection is lost and its box opens; the events connection is lost under it, as
// when a central goes down. The box stays on screen until the operator reads it.
void tst_fim_da_sessao::caixaDePerdaFicaAteSerLida()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    frmMain* j = s.janela();
    InterfaceUsuario::instalar(nullptr); // the real boxes
    QPointer<QMessageBox> caixa;
    bool vista = false;
    bool ficou = false;
    bool lida = false;
    QTimer vigia;
    vigia.setObjectName(QStringLiteral("vigiaDaCaixa"));
    connect(&vigia, &QTimer::timeout, this, [&] {
        if (caixa)
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMessageBox*>(w);
                m && m->isVisible() && m->windowTitle() == QStringLiteral("Falha na conexão"))
                caixa = m;
        if (!caixa)
            return;
        vista = true;
        vigia.stop();
        s.central().eventos().fechar();
        // What the loss of the events connection would do is done once that connection is
        // down on the client's side; a box that goes has its while.
        testsupport::esperarAte([&] { return j->eventos()->state() == QAbstractSocket::UnconnectedState; });
        testsupport::esperarAte([&] { return !caixa || !caixa->isVisible(); }, testsupport::ESPERA_CAIXA_TARDIA);
        ficou = caixa && caixa->isVisible();
        if (caixa) {
            caixa->accept();
            lida = true;
        }
    });
    vigia.start(10);
    s.central().principal().fechar();
    ESPERAR_VERDADE(lida || (vista && (!caixa || !caixa->isVisible())));
    InterfaceUsuario::instalar(&s.prompts());
    QVERIFY2(ficou, "the loss box left the screen before it was read");
    QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
}

// The dock keeps the logins' story and forgets what a login wrote: after a logoff and the next
// login, none of its clients, alerts, command results or notices shows.
void tst_fim_da_sessao::docaEsqueceASessao()
{
    sessaoTeste::opcoes o;
    o.mensagem = QStringLiteral("Aviso de manutenção para op1");
    sessaoTeste s(o);
    QVERIFY(s.logar());
    frmMain* j = s.janela();
    ESPERAR_VERDADE(linhasDoca(j).join(QLatin1Char('\n')).contains(o.mensagem));
    const QString cliente = QStringLiteral("Transportes Andrade");
    const QString telefone = QStringLiteral("(11) 5555-0101");
    j->novoEvento(1, {1, cliente, telefone, QStringLiteral("Rua das Flores, 10")});
    j->novoEvento(6, {quint64(5), s.frota().veiculos.at(0).veioid, 0, QString(), QString()});
    j->comandoAceito(41, 9);
    const QString antes = linhasDoca(j).join(QLatin1Char('\n'));
    for (const QString& t : {cliente, telefone, QStringLiteral("Nova Ocorrência"), QStringLiteral("Comando aceito")})
        QVERIFY2(antes.contains(t), qPrintable(t));

    s.prompts().respostasBotao.enqueue(0);
    j->logar();
    QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    // A pop-up queued once the login has ended (code of it that ran on) never reaches the next one.
    j->novoEvento(8, {QStringLiteral("Aviso tardio"), QStringLiteral("texto do login encerrado")});
    const int caixasAntes = s.prompts().mensagens.size();
    QVERIFY(s.relogar());
    QVERIFY(j->popupsPendentes().isEmpty());
    QVERIFY(!s.prompts().titulos().mid(caixasAntes).contains(QStringLiteral("Aviso tardio")));
    const QStringList depois = linhasDoca(j);
    const QString texto = depois.join(QLatin1Char('\n'));
    for (const QString& t : {cliente, telefone, QStringLiteral("Nova Ocorrência"), QStringLiteral("Comando aceito")})
        QVERIFY2(!texto.contains(t), qPrintable(t + QStringLiteral(" in:\n") + texto));
    // This login's own notice only, and the story of both logins.
    QCOMPARE(texto.count(o.mensagem), antes.count(o.mensagem));
    QVERIFY(depois.contains(QStringLiteral("Logoff")));
    QCOMPARE(depois.count(QStringLiteral("Logado com sucesso")), 2);
    QVERIFY(depois.contains(QStringLiteral("Entrada no sistema")));
}

// The login connects without waiting: with a central that never completes the connect the loop
// keeps running and Cancel ends the attempt at once; a refused connect and a connect that times
// out (the connection's timer "prazoConexao", fired) still report their failure.
void tst_fim_da_sessao::conectarNaoPrendeAJanela_data()
{
    QTest::addColumn<QString>("central");
    QTest::addColumn<QString>("falha"); // the box's text, empty: none
    QTest::newRow("sem aceite, cancelado") << QStringLiteral("semAceite") << QString();
    QTest::newRow("sem aceite, tempo esgotado")
        << QStringLiteral("esgotado") << QStringLiteral("Tempo esgotado ao conectar ao servidor");
    QTest::newRow("recusada") << QStringLiteral("recusada") << QStringLiteral("recusada");
}

void tst_fim_da_sessao::conectarNaoPrendeAJanela()
{
    QFETCH(QString, central);
    QFETCH(QString, falha);
    sessaoTeste s;
    servidorSemAceite semAceite;
    quint16 porta = 0;
    if (central == QLatin1String("recusada")) {
        porta = portaFechada();
    } else {
        QVERIFY(semAceite.iniciar());
        porta = semAceite.porta;
    }
    QVERIFY(porta != 0);
    {
        QScopedPointer<QSettings> cfg(configuracoes());
        cfg->setValue(QStringLiteral("janConfig/porta"), int(porta));
    }
    GravadorInterface& ui = s.prompts();
    s.iniciar();
    // From the login under way on (the window's own construction is no concern here).
    const vigiaLaco laco;
    frmMain* j = s.janela();
    tcpClient* p = j->principal();
    auto* progresso = j->findChild<frmProgresso*>();
    QVERIFY(progresso);
    QTimer* prazo = p->findChild<QTimer*>(QStringLiteral("prazoConexao"));
    QVERIFY(prazo);

    if (central == QLatin1String("recusada")) {
        ESPERAR_VERDADE(j->getEstadoLogin() == frmMain::DESLOGADO);
    } else {
        // The connect is under way and the window runs.
        QCOMPARE(j->getEstadoLogin(), int(frmMain::EM_LOGIN));
        QVERIFY(p->state() == QAbstractSocket::ConnectingState || p->state() == QAbstractSocket::HostLookupState);
        QVERIFY(prazo->isActive());
        QTest::qWait(50);
        // The loop ran while the connect was under way.
        QVERIFY2(laco.semParada(), qPrintable(QStringLiteral("loop held %1 ms").arg(laco.maiorIntervalo())));
        if (falha.isEmpty()) {
            auto* cancelar = progresso->findChild<QPushButton*>();
            QVERIFY(cancelar);
            cancelar->click();
            QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
            QCOMPARE(p->state(), QAbstractSocket::UnconnectedState);
            QVERIFY(!prazo->isActive());
            // A time-out still to come does nothing.
            QVERIFY(QMetaObject::invokeMethod(prazo, "timeout"));
        } else {
            QVERIFY(QMetaObject::invokeMethod(prazo, "timeout"));
            ESPERAR_VERDADE(j->getEstadoLogin() == frmMain::DESLOGADO);
        }
    }
    if (falha.isEmpty()) {
        QVERIFY(s.conferirCaixas(0, {}));
        QVERIFY(linhasDoca(j).contains(QStringLiteral("Login cancelado")));
        return;
    }
    ESPERAR_IGUAL(ui.titulos(), QStringList{QStringLiteral("Falha na conexão")});
    QVERIFY2(ui.mensagens.at(0).texto.contains(falha, Qt::CaseInsensitive), qPrintable(ui.mensagens.at(0).texto));
    QVERIFY(s.conferirCaixas(0, {{ui.mensagens.at(0).titulo, ui.mensagens.at(0).texto}}));
}

QTEST_MAIN(tst_fim_da_sessao)
#include "tst_fim_da_sessao.moc"
