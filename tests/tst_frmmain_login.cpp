// A login through the main window and its dialog against the scripted central: the progress
// of the load, a cancel in the middle of it, the reply's boxes opening after the handler, and
// the secrets that never reach the log or the settings store. The cache failure at start-up
// runs first, before the database driver is ever loaded.
#include "centralteste.h"
#include "cliconf.h"
#include "dados.h"
#include "comandos.h"
#include "frmlogin.h"
#include "frmmain.h"
#include "frmprogresso.h"
#include "frotateste.h"
#include "gravadorinterface.h"
#include "interfaceroteiro.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "tabelamonitor.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString kSenha = QStringLiteral("s3nh@-secreta");
const QByteArray kToken = QByteArrayLiteral("TOKEN-0123456789");

// Answers the login dialog with fixed credentials.
std::function<int(QDialog*)> preencherLogin()
{
    return [](QDialog* d) {
        auto* l = qobject_cast<frmLogin*>(d);
        l->ledtUsuario->setText(QStringLiteral("operador"));
        l->ledtLogin->setText(QStringLiteral("op1"));
        l->ledtSenha->setText(kSenha);
        return int(QDialog::Accepted);
    };
}

int linhas(cliConf& conf, const char* tabela)
{
    if (!conf.bd())
        return -1;
    QSqlQuery q(QSqlDatabase::database(conf.bd()->nomeConexao()));
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela))) && q.next() ? q.value(0).toInt() : -1;
}

} // namespace

class tst_frmmain_login : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void falhaDoCacheNaPartida();
    void init();
    void cleanup();
    void progressoDaCarga();
    void cancelarDuranteCarga();
    void caixaDaMensagemAposOTratador_data();
    void caixaDaMensagemAposOTratador();
    void segredosForaDoLogEDasConfiguracoes();

private:
    // Builds the window, whose login dialog (answered by the test) starts the login; 'antes'
    // runs as soon as the window exists, before any reply is read.
    std::unique_ptr<frmMain> logar(bool esperarFim = true, const std::function<void(frmMain*)>& antes = {});

    QTemporaryDir m_pasta;
    cliConf m_conf;
    std::unique_ptr<centralTeste> m_central;
};

void tst_frmmain_login::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    QVERIFY(m_pasta.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_pasta.path());
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    qRegisterMetaType<uint16_t>("uint16_t");
}

// Without its database driver the cache cannot open: one critical box titled with the window
// title, no login dialog, and the flag that makes main end with exit code 1.
void tst_frmmain_login::falhaDoCacheNaPartida()
{
    const QStringList caminhos = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    GravadorInterface ui;
    {
        frmMain j(&m_conf, qApp);
        QVERIFY(j.falhaInicial());
        QCOMPARE(ui.mensagens.size(), 1);
        QCOMPARE(ui.mensagens.at(0).tipo, InterfaceUsuario::Tipo::Critico);
        QCOMPARE(ui.mensagens.at(0).titulo, QStringLiteral("Vendaral - 3.25.5"));
        QVERIFY(ui.dialogos.isEmpty());
        QVERIFY(!j.isVisible());
    }
    m_conf.finalizarBd();
    QCoreApplication::setLibraryPaths(caminhos);
}

void tst_frmmain_login::init()
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"), QStringLiteral("vendaral")).clear();
    m_central.reset(new centralTeste);
    QVERIFY(m_central->iniciar());
    frotaTeste::roteirizarLogin(*m_central, frotaTeste::gerar(3, 1));
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"), QStringLiteral("vendaral"));
    s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
    s.setValue(QStringLiteral("janConfig/porta"), int(m_central->porta()));
    // The language and zone the scripted central keeps for the user: no restart offer.
    s.setValue(QStringLiteral("regiaoIdioma/idioma"), QStringLiteral("pt_BR"));
    s.setValue(QStringLiteral("regiaoIdioma/timeZone"), QByteArrayLiteral("America/Sao_Paulo"));
}

void tst_frmmain_login::cleanup()
{
    m_central.reset();
    m_conf.finalizarBd();
}

std::unique_ptr<frmMain> tst_frmmain_login::logar(bool esperarFim, const std::function<void(frmMain*)>& antes)
{
    m_conf.finalizarBd();
    std::unique_ptr<frmMain> j(new frmMain(&m_conf, qApp));
    if (antes)
        antes(j.get());
    if (esperarFim && j->getEstadoLogin() != frmMain::LOGADO) {
        QSignalSpy fim(j->dispatcher(), &comandos::loginFinalizado);
        fim.wait(testsupport::prazoEspera());
    }
    return j;
}

void tst_frmmain_login::progressoDaCarga()
{
    GravadorInterface ui;
    ui.respostasDialogo.enqueue(preencherLogin());
    QStringList rotulos;
    auto j = logar(true, [&rotulos](frmMain* janela) {
        QObject::connect(janela->dispatcher(), &comandos::loginProgresso, [&rotulos](int lidos, int total, QString rotulo) {
            rotulos << QStringLiteral("%1/%2 %3").arg(lidos).arg(total).arg(rotulo);
        });
    });
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
    QCOMPARE(rotulos, (QStringList{"1/7 Obtendo dados: Clientes", "2/7 Obtendo dados: Atuadores",
                                   "3/7 Obtendo dados: Veículos", "4/7 Obtendo dados: últimas posições dos veículos",
                                   "5/7 Obtendo dados: Ocorrências pendentes",
                                   "6/7 Obtendo dados: Cadastro de relatórios"}));
    frmProgresso* p = j->dialogoProgresso();
    QVERIFY(p);
    QCOMPARE(p->windowTitle(), QStringLiteral("Processo de login"));
    QCOMPARE(p->maximum(), 7);
    QCOMPARE(p->value(), 6);
    QCOMPARE(p->labelText(), QStringLiteral("Obtendo dados: Cadastro de relatórios"));
    QVERIFY(!p->isVisible());
    QCOMPARE(j->tabela()->model()->rowCount(), 3);
}

void tst_frmmain_login::cancelarDuranteCarga()
{
    GravadorInterface ui;
    ui.respostasDialogo.enqueue(preencherLogin());
    // The vehicles never come: the login waits in the middle of its load.
    m_central->principal().roteiro('C', 5, {});
    auto j = logar(false);
    QVERIFY(m_central->principal().aguardarQuadro('C', 5));
    frmProgresso* p = j->dialogoProgresso();
    QVERIFY(p && p->isVisible());
    emit p->canceled();
    QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QVERIFY(!p->isVisible());
    QVERIFY(j->findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("Login cancelado")));

    // The next login loads.
    frotaTeste::roteirizarLogin(*m_central, frotaTeste::gerar(3, 1));
    ui.respostasDialogo.enqueue(preencherLogin());
    QSignalSpy fim(j->dispatcher(), &comandos::loginFinalizado);
    j->logar();
    QVERIFY(fim.wait(testsupport::prazoEspera()));
    QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
    QVERIFY(j->dialogoProgresso() != p);
    QCOMPARE(j->tabela()->model()->rowCount(), 3);
}

// The login reply's boxes open after its handler has returned: while the first is still
// unanswered, the load goes on and the vehicles reach the cache. The first carries the
// edition's picture (edition 2: the standard icon), the second the standard icon.
void tst_frmmain_login::caixaDaMensagemAposOTratador_data()
{
    QTest::addColumn<int>("edicao");
    QTest::addColumn<QString>("imagem");
    QTest::newRow("edicao 1") << 1 << ":/main/imagens/orvan.png";
    QTest::newRow("edicao 2") << 2 << "";
}

void tst_frmmain_login::caixaDaMensagemAposOTratador()
{
    QFETCH(int, edicao);
    QFETCH(QString, imagem);
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"), QStringLiteral("vendaral"))
        .setValue(QStringLiteral("janConfig/lookAndFeel"), edicao);
    frotaTeste::roteirizarLogin(*m_central, frotaTeste::gerar(3, 1), 7, QStringLiteral("Bem-vindo <b>operador</b>"));
    InterfaceRoteiro ui;
    ui.respostasDialogo.enqueue(preencherLogin());
    // The whole load, to its end, runs while the box waits for its answer.
    ui.ate = [this] { return m_conf.getCargaConcluida() && linhas(m_conf, "veiculo") == 3; };

    auto j = logar();
    ESPERAR_VERDADE(ui.mensagens.size() >= 1);
    QVERIFY(ui.esperou);
    QCOMPARE(ui.mensagens.at(0).titulo, QStringLiteral("Aviso"));
    QCOMPARE(ui.mensagens.at(0).imagemIcone, imagem);
    ESPERAR_IGUAL(ui.mensagens.size(), 2);
    QVERIFY(ui.mensagens.at(1).imagemIcone.isEmpty());
    // The server's text is plain text in the dock too.
    QVERIFY(j->findChild<QTextBrowser*>()->toHtml().contains(QStringLiteral("&lt;b&gt;operador")));
}

void tst_frmmain_login::segredosForaDoLogEDasConfiguracoes()
{
    const QString log = m_pasta.filePath(QStringLiteral("orvan.log"));
    SDebug::instancia().iniciaDebug(255, log);
    GravadorInterface ui;
    ui.respostasDialogo.enqueue(preencherLogin());
    {
        auto j = logar();
        QCOMPARE(j->getEstadoLogin(), int(frmMain::LOGADO));
        j->writeSettings();
    }
    SDebug::instancia().iniciaDebug(0, QString());
    for (const QString& arquivo :
         {log, QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"), QStringLiteral("vendaral"))
                   .fileName()}) {
        QFile f(arquivo);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(arquivo));
        const QByteArray conteudo = f.readAll();
        QVERIFY(!conteudo.isEmpty());
        QVERIFY2(!conteudo.contains(kSenha.toUtf8()) && !conteudo.contains(kSenha.toLatin1()), qPrintable(arquivo));
        QVERIFY2(!conteudo.contains(kToken), qPrintable(arquivo));
    }
}

QTEST_MAIN(tst_frmmain_login)
#include "tst_frmmain_login.moc"
