// The end of a login, through the real main window: a prompt that the end closes is no answer,
// the loss box stays until it is read, the message dock forgets what the ended login wrote, and
// the login's connect never holds the window.

#include "cargateste.h"
#include "cliconf.h"
#include "conexoesteste.h"
#include "frmcadgrpmotorista.h"
#include "frmcadgrupoveiculos.h"
#include "frmmain.h"
#include "frmprogresso.h"
#include "gravadorinterface.h"
#include "interfaceroteiro.h"
#include "interfaceusuario.h"
#include "protocoloteste.h"
#include "registrojanelas.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "sessaologin.h"
#include "sessaoteste.h"
#include "tcpclient.h"
#include "testsupport.h"
#include "vigialaco.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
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

// The codes of the requests the client took a ticket for, from now on; apart, those taken while
// no login was live.
struct pedidosRegistrados
{
    explicit pedidosRegistrados(cliConf& conf, const sessaoTeste* s = nullptr)
    {
        QObject::connect(&conf, &cliConf::comandoRegistrado, &contexto, [this, s](quint16, quint32 codigo, QObject*) {
            codigos << codigo;
            if (s && s->janela() && !s->janela()->sessao())
                semLogin << codigo;
        });
    }
    QObject contexto;
    QList<quint32> codigos;
    QList<quint32> semLogin;
};

// Holds the first prompt that opens from now on (as an operator who has not answered) while the
// login it belongs to is lost and the next login completes; then it returns. The boxes of that
// end and of the next login are answered at once. 'feito' says whether the next login completed.
void sobOLoginSeguinte(sessaoTeste& s, InterfaceRoteiro& ui, bool* feito)
{
    *feito = false;
    ui.durante = [&s, &ui, feito] {
        ui.ate = nullptr;
        s.central().eventos().aguardarCliente();
        s.central().eventos().fechar();
        *feito = testsupport::esperarAte([&s] { return s.janela()->getEstadoLogin() == frmMain::DESLOGADO; }) &&
                 s.relogar();
        ui.ate = [] { return true; };
    };
    ui.ate = [] { return true; };
}

int contarPedidos(servidorTeste& central, quint16 codigo, int desde = 0)
{
    int n = 0;
    for (int i = desde; i < central.recebidos().size(); ++i)
        n += central.recebidos().at(i).tipo == 'C' && central.recebidos().at(i).codigo == codigo ? 1 : 0;
    return n;
}

} // namespace

class tst_fim_da_sessao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void perdaSobCaixaDaJanelaPrincipal_data();
    void perdaSobCaixaDaJanelaPrincipal();
    void caixaDePerdaFicaAteSerLida_data();
    void caixaDePerdaFicaAteSerLida();
    void docaEsqueceASessao_data();
    void docaEsqueceASessao();
    void fimDentroDeUmaLeituraEntrega_data();
    void fimDentroDeUmaLeituraEntrega();
    void nadaFalaSemLogin_data();
    void nadaFalaSemLogin();
    void entregaForaDoPrazoEDita();
    void cancelarSobLoginConcluido();
    void respostaSobOLoginSeguinte_data();
    void respostaSobOLoginSeguinte();
    void conectarNaoPrendeAJanela_data();
    void conectarNaoPrendeAJanela();
};

void tst_fim_da_sessao::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<int32_t>("int32_t");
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

    // Nothing opened after the box but the loss's own, which opened under it (a late one has its
    // while); nothing sent, nothing stored.
    const GravadorInterface::caixa perda{QStringLiteral("Falha na conexão"), QStringLiteral("Conexão encerrada pelo servidor.")};
    const QList<GravadorInterface::caixa> abertas = ui.caixasDesde(0);
    QVERIFY(!abertas.isEmpty());
    const GravadorInterface::caixa primeira = abertas.at(0) == perda ? abertas.value(1) : abertas.at(0);
    QVERIFY(s.conferirCaixas(0, {primeira, perda}));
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
        QCOMPARE(primeira.first, QStringLiteral("Aviso"));
    if (caixa != QLatin1String("reinicio"))
        return;
    // The offer was not declined: the next login makes it again.
    QCOMPARE(contar(ui, oferta), 1);
    ui.respostasBotao.enqueue(1);
    QVERIFY(s.relogar());
    ESPERAR_IGUAL(contar(ui, oferta), 2);
}

// A central goes down: one of its connections is lost, then the other, in either order. The loss
// that ends the login shows one box, naming its cause, and it stays on screen until the operator
// reads it.
void tst_fim_da_sessao::caixaDePerdaFicaAteSerLida_data()
{
    QTest::addColumn<bool>("eventosPrimeiro");
    QTest::newRow("pedidos primeiro") << false;
    QTest::newRow("eventos primeiro") << true;
}

void tst_fim_da_sessao::caixaDePerdaFicaAteSerLida()
{
    QFETCH(bool, eventosPrimeiro);
    sessaoTeste s;
    QVERIFY(s.logar());
    frmMain* j = s.janela();
    InterfaceUsuario::instalar(nullptr); // the real boxes
    servidorTeste& primeira = eventosPrimeiro ? s.central().eventos() : s.central().principal();
    servidorTeste& segunda = eventosPrimeiro ? s.central().principal() : s.central().eventos();
    tcpClient* conexaoSegunda = eventosPrimeiro ? j->principal() : j->eventos();
    QPointer<QMessageBox> caixa;
    QSet<QMessageBox*> vistas; // every loss box seen on screen
    QString texto;
    bool vista = false;
    bool ficou = false;
    bool lida = false;
    auto procurar = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMessageBox*>(w);
                m && m->isVisible() && m->windowTitle() == QStringLiteral("Falha na conexão")) {
                vistas.insert(m);
                if (!caixa)
                    caixa = m;
            }
    };
    QTimer vigia;
    vigia.setObjectName(QStringLiteral("vigiaDaCaixa"));
    connect(&vigia, &QTimer::timeout, this, [&] {
        procurar();
        if (!caixa || vista)
            return;
        vista = true;
        texto = caixa->text();
        segunda.fechar();
        // What the loss of the other connection would do is done once that connection is
        // down on the client's side; a box that goes, or a second one, has its while.
        testsupport::esperarAte([&] { return conexaoSegunda->state() == QAbstractSocket::UnconnectedState; });
        testsupport::esperarAte([&] { return !caixa || !caixa->isVisible(); }, testsupport::ESPERA_CAIXA_TARDIA);
        procurar();
        ficou = caixa && caixa->isVisible();
        if (caixa) {
            caixa->accept();
            lida = true;
        }
    });
    vigia.start(10);
    primeira.fechar();
    ESPERAR_VERDADE(lida || (vista && (!caixa || !caixa->isVisible())));
    // A box that would come after the first was read has its while too.
    testsupport::esperarAte([&] { procurar(); return vistas.size() > 1; }, testsupport::ESPERA_CAIXA_TARDIA);
    vigia.stop();
    InterfaceUsuario::instalar(&s.prompts());
    QVERIFY2(ficou, "the loss box left the screen before it was read");
    QCOMPARE(vistas.size(), 1);
    QCOMPARE(texto, QStringLiteral("Conexão encerrada pelo servidor."));
    QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
}

// The dock keeps the logins' story and forgets what a login wrote: after the end of a login
// (a logoff, a loss, a refusal, a cancel) and the next login, none of its clients, alerts, command
// results or notices shows.
void tst_fim_da_sessao::docaEsqueceASessao_data()
{
    QTest::addColumn<QString>("fim");
    QTest::newRow("logoff") << QStringLiteral("logoff");
    QTest::newRow("perda") << QStringLiteral("perda");
    QTest::newRow("recusa") << QStringLiteral("recusa");
    QTest::newRow("cancelamento") << QStringLiteral("cancelamento");
}

void tst_fim_da_sessao::docaEsqueceASessao()
{
    QFETCH(QString, fim);
    sessaoTeste::opcoes o;
    o.mensagem = QStringLiteral("Aviso de manutenção para op1");
    sessaoTeste s(o);
    const bool cancelar = fim == QLatin1String("cancelamento");
    QList<servidorTeste::resposta> veiculos;
    if (cancelar) {
        // The vehicles do not come until the cancel: the login waits in the middle of its load.
        veiculos = s.principal().respostas('C', 5);
        s.principal().roteiro('C', 5, {});
        s.iniciar();
        QVERIFY(s.principal().aguardarQuadro('C', 5));
    } else {
        QVERIFY(s.logar());
    }
    frmMain* j = s.janela();
    if (!cancelar)
        ESPERAR_VERDADE(linhasDoca(j).join(QLatin1Char('\n')).contains(o.mensagem));
    const QString cliente = QStringLiteral("Transportes Andrade");
    const QString telefone = QStringLiteral("(11) 5555-0101");
    j->novoEvento(1, {1, cliente, telefone, QStringLiteral("Rua das Flores, 10")});
    j->novoEvento(6, {quint64(5), s.frota().veiculos.at(0).veioid, 0, QString(), QString()});
    j->comandoAceito(41, 9);
    const QString antes = linhasDoca(j).join(QLatin1Char('\n'));
    for (const QString& t : {cliente, telefone, QStringLiteral("Nova Ocorrência"), QStringLiteral("Comando aceito")})
        QVERIFY2(antes.contains(t), qPrintable(t));

    if (fim == QLatin1String("logoff")) {
        s.prompts().respostasBotao.enqueue(0);
        j->logar();
    } else if (fim == QLatin1String("perda")) {
        s.central().eventos().fechar();
    } else if (fim == QLatin1String("recusa")) {
        s.principal().enviarRecusa(4, 0, QStringLiteral("Sessao encerrada pelo servidor"));
    } else {
        QVERIFY(j->dialogoProgresso());
        emit j->dialogoProgresso()->canceled();
        s.principal().roteiro('C', 5, veiculos);
    }
    ESPERAR_IGUAL(j->getEstadoLogin(), int(frmMain::DESLOGADO));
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
    // This login's own notice only (its line of the server's text), and the story of both logins.
    QCOMPARE(texto.count(o.mensagem), 1);
    QCOMPARE(depois.count(QStringLiteral("Logado com sucesso")), cancelar ? 1 : 2);
    QVERIFY(depois.contains(QStringLiteral("Entrada no sistema")));
    const QString motivo = fim == QLatin1String("logoff")   ? QStringLiteral("Logoff")
                           : fim == QLatin1String("perda")  ? QStringLiteral("Falha na segunda conexão.")
                           : fim == QLatin1String("recusa") ? QStringLiteral("Login recusado")
                                                            : QStringLiteral("Login cancelado");
    QVERIFY2(depois.contains(motivo), qPrintable(texto));
}

// A logoff or a close answered between two frames of a busy events connection (the operator's
// input is handled there) runs on top of that reader. What was asked before it, far more than the
// loopback holds while the central reads late, and the logout record after it, all reach the
// central: nothing is thrown away with the connection.
void tst_fim_da_sessao::fimDentroDeUmaLeituraEntrega_data()
{
    QTest::addColumn<bool>("fechar");
    QTest::newRow("logoff") << false;
    QTest::newRow("fechamento") << true;
}

void tst_fim_da_sessao::fimDentroDeUmaLeituraEntrega()
{
    QFETCH(bool, fechar);
    sessaoTeste s;
    QVERIFY(s.logar());
    frmMain* j = s.janela();
    QList<int> saidas;
    j->setSaidaDoLaco([&saidas](int c) { saidas << c; });
    servidorTeste& central = s.principal();
    central.esperarPayload(221, 1);
    const int desde = central.recebidos().size();
    // Uploads of the largest point file the central takes: 16 MB in all.
    const QByteArray arquivo(524288, 'p');
    const int envios = 32;
    int leituras = 0;
    qint64 naFila = 0;
    bool escondida = false;
    central.lerTarde(true);
    QVERIFY(s.entreQuadrosDosEventos([&] {
        for (int i = 0; i < envios; ++i)
            j->principal()->embarcarSequenciaPontosZpt(j, 1000 + i, arquivo, 7);
        j->principal()->flush();
        naFila = j->principal()->bytesToWrite();
        leituras = tcpClient::leiturasAtivas();
        s.prompts().respostasBotao.enqueue(0); // "&Sim"
        if (fechar)
            j->close();
        else
            j->logar();
        escondida = !j->isVisible();
        // From the next turn of the loop on the central reads.
        central.lerTarde(false);
    }));
    QVERIFY(leituras > 0);
    QVERIFY2(naFila > arquivo.size(), qPrintable(QStringLiteral("only %1 bytes left queued").arg(naFila)));
    // Every upload, then the logout record.
    ESPERAR_VERDADE(contarPedidos(central, 221, desde) == envios && contarPedidos(central, 271, desde) == 1);
    int ultimoEnvio = -1;
    int logout = -1;
    for (int i = desde; i < central.recebidos().size(); ++i) {
        if (central.recebidos().at(i).codigo == 221)
            ultimoEnvio = i;
        else if (central.recebidos().at(i).codigo == 271)
            logout = i;
    }
    QVERIFY(ultimoEnvio < logout);
    for (int i = desde; i < central.recebidos().size(); ++i)
        if (central.recebidos().at(i).codigo == 221)
            QCOMPARE(central.recebidos().at(i).payload.size(), arquivo.size());
    if (fechar) {
        QVERIFY(escondida);
        ESPERAR_IGUAL(saidas, QList<int>{0});
    } else {
        ESPERAR_IGUAL(j->getEstadoLogin(), int(frmMain::DESLOGADO));
        ESPERAR_VERDADE(j->principal()->state() == QAbstractSocket::UnconnectedState);
        QVERIFY(saidas.isEmpty());
        QVERIFY(!linhasDoca(j).join(QLatin1Char('\n')).contains(QStringLiteral("não recebeu")));
    }
}

// While no login is live nothing of a login speaks: a pop-up pushed, a dock line written, a
// refusal of a send queued in the logoff's own turn, a register that reloads after its editor was
// closed by the logoff. No box opens, no line is written, no request takes a ticket.
void tst_fim_da_sessao::nadaFalaSemLogin_data()
{
    QTest::addColumn<QString>("quem");
    QTest::newRow("pop-up") << QStringLiteral("popup");
    QTest::newRow("linha da doca") << QStringLiteral("linha");
    QTest::newRow("envio recusado na vez do logoff") << QStringLiteral("recusa");
    QTest::newRow("grupos de motoristas após o editor") << QStringLiteral("grupoMotoristas");
    QTest::newRow("pedido sem login") << QStringLiteral("pedido");
    QTest::newRow("ausências após o editor") << QStringLiteral("ausencias");
    QTest::newRow("manutenção do ponto após o editor") << QStringLiteral("manutencao");
}

void tst_fim_da_sessao::nadaFalaSemLogin()
{
    QFETCH(QString, quem);
    sessaoTeste s;
    QVERIFY(s.logar());
    frmMain* j = s.janela();
    pedidosRegistrados pedidos(s.conf(), &s);
    GravadorInterface& ui = s.prompts();
    auto logoff = [&] {
        ui.respostasBotao.enqueue(0);
        j->logar();
    };
    const int inicio = ui.mensagens.size();
    QList<GravadorInterface::caixa> esperadas{{j->windowTitle(), QStringLiteral("Tem certeza que deseja efetuar logoff?")}};
    QPointer<QListWidget> grupos;
    if (quem == QLatin1String("popup")) {
        logoff();
        j->novoEvento(8, {QStringLiteral("Aviso tardio"), QStringLiteral("texto sem login")});
    } else if (quem == QLatin1String("linha")) {
        logoff();
        j->novoEvento(1, {1, QStringLiteral("Transportes Andrade"), QStringLiteral("(11) 5555-0101"), QString()});
    } else if (quem == QLatin1String("recusa")) {
        // An empty point file is refused before it takes a ticket; the refusal is told later.
        j->principal()->embarcarSequenciaPontosZpt(j, 1, QByteArray(), 7);
        logoff();
    } else if (quem == QLatin1String("ausencias") || quem == QLatin1String("manutencao")) {
        // The absence list or the point maintenance (run from its filter) adds an absence; its
        // editor is open when the logoff comes. The window asks for its absences again only
        // after an editor that was answered.
        const bool lista = quem == QLatin1String("ausencias");
        s.conf().insMotorista(21, QStringLiteral("Carla Dias"), 0, QStringLiteral("CPF"), QStringLiteral("3"), 0, 1);
        contextoJanela c;
        c.janela = j;
        c.pai = j;
        c.conf = j->getConf();
        const descricaoJanela* d = descricaoDe(lista ? "frmFiltroCadAusencia" : "frmFiltroAjusteTempoDirecao");
        QVERIFY(d && fabricaDe(*d));
        QScopedPointer<QDialog> filtro(qobject_cast<QDialog*>(fabricaDe(*d)(c)));
        QVERIFY(filtro);
        auto* motoristas = filtro->findChild<QComboBox*>(QStringLiteral("cbMotorista"));
        motoristas->setCurrentIndex(motoristas->findData(QStringLiteral("21")));
        filtro->findChild<QDateTimeEdit*>(lista ? QStringLiteral("dtInicio") : QStringLiteral("dtDataInicio"))
            ->setDateTime(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
        filtro->findChild<QDateTimeEdit*>(lista ? QStringLiteral("dtFinal") : QStringLiteral("dtDataFim"))
            ->setDateTime(QDateTime(QDate(2024, 3, 15), QTime(18, 0)));
        int pedidosDaLista = -1;
        ui.respostasDialogo.enqueue([&](QDialog* janela) {
            QSignalSpy pedidas(janela, SIGNAL(getAusencias(QObject*, int32_t, QDate, QDate)));
            ui.respostasDialogo.enqueue([&](QDialog*) {
                logoff();
                return int(QDialog::Accepted);
            });
            janela->findChild<QPushButton*>(lista ? QStringLiteral("btnAdicionar") : QStringLiteral("btnAdicionarAusencia"))
                ->click();
            pedidosDaLista = pedidas.isValid() ? pedidas.count() : -1;
            return int(QDialog::Rejected);
        });
        filtro->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        QCOMPARE(pedidosDaLista, 0);
    } else if (quem == QLatin1String("pedido")) {
        logoff();
        j->principal()->embarcarSequenciaPontosZpt(j, 1, QByteArray(16, 'p'), 7);
    } else {
        QVERIFY(s.acionar(QStringLiteral("&Grupo de Motoristas")));
        quadroTeste q;
        QVERIFY(s.aguardarPedido(207, &q));
        s.responder(q, cargaTeste::blocoArrays({P::bloco({P::u32(0, 3), P::latin1(1, QStringLiteral("Turno A")),
                                                          P::u32(2, 1), P::u32(3, 0)})}));
        grupos = j->findChild<QListWidget*>(QStringLiteral("lstwGrupos"));
        QVERIFY(grupos);
        ESPERAR_IGUAL(grupos->count(), 1);
        // The editor is open when the logoff comes; the logout closes it.
        ui.respostasDialogo.enqueue([&](QDialog*) {
            logoff();
            return int(QDialog::Accepted);
        });
        auto* adicionar = s.janela<frmCadGrpMotorista>()->findChild<QPushButton*>(QStringLiteral("btnAdicionar"));
        QVERIFY(adicionar);
        adicionar->click();
    }
    QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QVERIFY(s.conferirCaixas(inicio, esperadas));
    QVERIFY(j->popupsPendentes().isEmpty());
    const QStringList linhas = linhasDoca(j);
    QVERIFY(!linhas.isEmpty());
    QVERIFY2(linhas.first() == QStringLiteral("Logoff"), qPrintable(linhas.join(QLatin1Char('\n'))));
    QVERIFY2(pedidos.semLogin.isEmpty(), qPrintable(QString::number(pedidos.semLogin.value(0))));
    // The register did not start a reload after the closed editor (a reload empties its list first).
    if (grupos)
        QCOMPARE(grupos->count(), 1);
}

// The central reads nothing while the logoff waits for what is queued: once the wait's bound has
// passed the logout goes on, and the dock and the log say that the central did not get it all.
void tst_fim_da_sessao::entregaForaDoPrazoEDita()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    frmMain* j = s.janela();
    QTemporaryDir pasta;
    const QString log = pasta.filePath(QStringLiteral("entrega.log"));
    s.principal().lerTarde(true);
    j->principal()->setPrazoEntrega(200);
    for (int i = 0; i < 32; ++i)
        j->principal()->embarcarSequenciaPontosZpt(j, 1000 + i, QByteArray(524288, 'p'), 7);
    SDebug::instancia().iniciaDebug(255, log);
    s.prompts().respostasBotao.enqueue(0);
    j->logar();
    SDebug::instancia().iniciaDebug(0, QString());
    QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QCOMPARE(j->principal()->state(), QAbstractSocket::UnconnectedState);
    const QString aviso = QStringLiteral("O servidor não recebeu a tempo tudo o que foi pedido antes do fim do login.");
    QVERIFY2(linhasDoca(j).contains(aviso), qPrintable(linhasDoca(j).join(QLatin1Char('\n'))));
    QFile f(log);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray registro = f.readAll();
    QVERIFY(registro.contains("bytes do fim do login n") && registro.contains("ao servidor em 200 ms"));
    // The next login goes on as usual.
    s.principal().lerTarde(false);
    QVERIFY(s.relogar());
}

// The cancel question of a login under way stays unanswered while the load goes on under it and
// the login completes; "&Sim" then cancels nothing: the login that completed stays.
void tst_fim_da_sessao::cancelarSobLoginConcluido()
{
    sessaoTeste::opcoes o;
    o.roteiro = true;
    sessaoTeste s(o);
    auto& ui = static_cast<InterfaceRoteiro&>(s.prompts());
    s.iniciar();
    frmMain* j = s.janela();
    QCOMPARE(j->getEstadoLogin(), int(frmMain::EM_LOGIN));
    ui.ate = [j] { return j->getEstadoLogin() == frmMain::LOGADO; };
    ui.respostasBotao.enqueue(0); // "&Sim"
    j->logar();
    QVERIFY(ui.esperou);
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Tem certeza que deseja cancelar o login?"));
    ui.ate = nullptr;
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
    QVERIFY(j->sessao());
    QVERIFY(!linhasDoca(j).contains(QStringLiteral("Login cancelado")));
    QCOMPARE(j->principal()->state(), QAbstractSocket::ConnectedState);
}

// A prompt of a login stays unanswered while that login is lost and the next one completes: it
// returns while a login is live again, but not its own. What follows it in the code that opened it
// acts on nothing: the login notice's second dock line, a tied action that sends or pushes without
// asking whether it was answered (only the tie's own check in the sender or the pop-up queue keeps
// it back), the name typed for a new vehicle group.
void tst_fim_da_sessao::respostaSobOLoginSeguinte_data()
{
    QTest::addColumn<QString>("caso");
    QTest::newRow("aviso do login") << QStringLiteral("aviso");
    QTest::newRow("envio amarrado") << QStringLiteral("envio");
    QTest::newRow("pop-up amarrado") << QStringLiteral("popup");
    QTest::newRow("nome de grupo de veículos") << QStringLiteral("grupoVeiculos");
}

void tst_fim_da_sessao::respostaSobOLoginSeguinte()
{
    QFETCH(QString, caso);
    sessaoTeste::opcoes o;
    o.roteiro = true;
    const QString aviso = QStringLiteral("Aviso do servidor para op1");
    if (caso == QLatin1String("aviso"))
        o.mensagem = aviso;
    sessaoTeste s(o);
    auto& ui = static_cast<InterfaceRoteiro&>(s.prompts());
    pedidosRegistrados pedidos(s.conf());
    bool seguinte = false;
    const QString titulo = QStringLiteral("Pergunta da sessão");
    int primeira = 0;
    if (caso == QLatin1String("aviso")) {
        sobOLoginSeguinte(s, ui, &seguinte);
        s.iniciar();
        ESPERAR_VERDADE(seguinte && ui.esperou);
    } else {
        QVERIFY(s.logar());
        frmMain* j = s.janela();
        primeira = ui.mensagens.size();
        bool voltou = false;
        if (caso == QLatin1String("grupoVeiculos")) {
            QVERIFY(s.acionar(QStringLiteral("&Grupos de Veículos")));
            QVERIFY(s.aguardarPedido(388));
            ui.respostasTexto.enqueue(QStringLiteral("FROTA LESTE"));
            sobOLoginSeguinte(s, ui, &seguinte);
            auto* adicionar = s.janela<frmCadGrupoVeiculos>()->findChild<QPushButton*>(QStringLiteral("btnAdicionarGrupo"));
            QVERIFY(adicionar);
            adicionar->click();
            voltou = true;
        } else {
            sobOLoginSeguinte(s, ui, &seguinte);
            const bool envio = caso == QLatin1String("envio");
            sessaoLogin::depoisDasLeituras(j, [&, j, envio] {
                InterfaceUsuario::informacao(j, titulo, QStringLiteral("Uma pergunta que ninguém respondeu"));
                if (envio)
                    j->principal()->embarcarSequenciaPontosZpt(j, 1, QByteArray(16, 'p'), 7);
                else
                    j->novoEvento(8, {QStringLiteral("Aviso tardio"), QStringLiteral("texto do login encerrado")});
                voltou = true;
            });
        }
        ESPERAR_VERDADE(voltou);
        QVERIFY(seguinte && ui.esperou);
    }
    ui.ate = nullptr;
    frmMain* j = s.janela();
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
    if (caso == QLatin1String("aviso")) {
        // The next login's notice (its line of the server's text, after the edition's own
        // notice), and nothing of the first one's.
        QCOMPARE(linhasDoca(j).count(aviso), 1);
        return;
    }
    QVERIFY(!pedidos.codigos.contains(221));
    QVERIFY(!pedidos.codigos.contains(387));
    QVERIFY(j->popupsPendentes().isEmpty());
    // The boxes after the first: the loss's, those of the next login, and no other.
    const QStringList depois = ui.titulos().mid(primeira + 1);
    QVERIFY2(!depois.contains(QStringLiteral("Aviso tardio")) && !depois.contains(QStringLiteral("Atenção!")),
             qPrintable(depois.join(QLatin1Char(','))));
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
