// The password change through the real main window against the scripted central: the local
// checks in one box, the 32-character limit, logins by e-mail, closing without sending, the
// password the next change is checked against, and a log that holds no password.
#include "cliconf.h"
#include "frmmain.h"
#include "frmsenha.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "sessaoteste.h"
#include "testsupport.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Must equal the password that sessaoTeste logs in with. The same text is written out again in the
// log check of trocasSeguidas, so the two have to change together.
const QString kSenhaLogin = QStringLiteral("s3nh@-secreta"); // the session's login password

} // namespace

// The tests log in with sessions of their own, because an accepted change replaces the password
// held by the session and would affect what follows.
class tst_senha : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void verificacoes_data();
    void verificacoes();
    void limiteEFechamento();
    void loginPorEmail();
    void trocasSeguidas();

private:
    // Opens the window through the main window's menu, as a user would. It gives null when the
    // action is missing or the window does not show. Reopening yields the same window object, so a
    // pointer or spy taken earlier stays valid within the session.
    frmSenha* abrir(sessaoTeste& s)
    {
        if (!s.acionar(QStringLiteral("&Alterar senha")))
            return nullptr;
        auto* d = s.janela<frmSenha>();
        return d && d->isVisible() ? d : nullptr;
    }
    void preencher(frmSenha* d, const QString& atual, const QString& nova, const QString& repetida)
    {
        d->ledtSenhaAtual->setText(atual);
        d->ledtNovaSenha->setText(nova);
        d->ledtRepitaSenha->setText(repetida);
    }
};

void tst_senha::initTestCase()
{
    // Makes the type known by this name to Qt, which queued signals and spies need in order to
    // carry it.
    qRegisterMetaType<uint16_t>("uint16_t");
}

void tst_senha::verificacoes_data()
{
    // The expected texts pass through the window's own translation, so the comparison holds
    // whichever language is loaded.
    const QString atual = frmSenha::tr("A senha atual não confere!");
    const QString curta = frmSenha::tr("A nova senha tem menos de ") + QStringLiteral("5") + frmSenha::tr(" caracteres!");
    const QString repetida = frmSenha::tr("A nova senha não confere com a nova senha repetida!");
    QTest::addColumn<QString>("atual");
    QTest::addColumn<QString>("nova");
    QTest::addColumn<QString>("repetida");
    QTest::addColumn<QStringList>("erros");
    // The errors are gathered, not stopped at the first: a wrong current password, 4 characters
    // where 5 are needed, and a repetition that differs. Their order here is the order in the box.
    QTest::newRow("as três") << "errada" << "abcd" << "abce" << QStringList({atual, curta, repetida});
    QTest::newRow("quatro caracteres") << kSenhaLogin << "abcd" << "abcd" << QStringList({curta});
    // Five characters is the lowest accepted length, one more than in the row above.
    QTest::newRow("cinco caracteres") << kSenhaLogin << "abcde" << "abcde" << QStringList();
    QTest::newRow("maiúsculas contam") << kSenhaLogin.toUpper() << "abcde" << "ABCDE" << QStringList({atual, repetida});
    // A new password equal to the current one passes the local checks and is sent.
    QTest::newRow("igual à atual") << kSenhaLogin << kSenhaLogin << kSenhaLogin << QStringList();
}

void tst_senha::verificacoes()
{
    QFETCH(QString, atual);
    QFETCH(QString, nova);
    QFETCH(QString, repetida);
    QFETCH(QStringList, erros);
    sessaoTeste s;
    QVERIFY(s.logar());
    frmSenha* d = abrir(s);
    QVERIFY(d);
    // alterarSenha is overloaded, so the signature has to be spelled out to choose the signal to
    // watch.
    QSignalSpy envio(d, qOverload<QObject*, QString, QString>(&frmSenha::alterarSenha));
    preencher(d, atual, nova, repetida);
    // Drops what the login may have recorded, so the counts below refer to this click.
    s.prompts().mensagens.clear();
    d->btnOk->click();
    // With no errors there is no box, the window closes, and request 60 carries the current
    // password first and the new one second.
    if (erros.isEmpty()) {
        QVERIFY(s.prompts().mensagens.isEmpty());
        QVERIFY(!d->isVisible());
        quadroTeste q;
        QVERIFY(s.aguardarPedido(60, &q));
        QCOMPARE(q.texto(0), atual);
        QCOMPARE(q.texto(1), nova);
        // The fields do not keep what was typed.
        QVERIFY(d->ledtNovaSenha->text().isEmpty());
        return;
    }
    QCOMPARE(envio.size(), 0);
    QCOMPARE(s.prompts().mensagens.size(), 1);
    const auto& m = s.prompts().mensagens.first();
    QCOMPARE(m.tipo, InterfaceUsuario::Tipo::Critico);
    QCOMPARE(m.titulo, frmSenha::tr("Erro ao alterar a senha"));
    // One box lists the errors one to a line, and the last also ends in a line break: a single
    // error gives its text plus "\n".
    QCOMPARE(m.texto, erros.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    QVERIFY(d->isVisible());
    // After an error the window stays open with the typed text, so the user can correct it.
    QCOMPARE(d->ledtNovaSenha->text(), nova);
}

void tst_senha::limiteEFechamento()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    frmSenha* d = abrir(s);
    QVERIFY(d);
    QSignalSpy envio(d, qOverload<QObject*, QString, QString>(&frmSenha::alterarSenha));
    for (QLineEdit* e : {d->ledtSenhaAtual, d->ledtNovaSenha, d->ledtRepitaSenha}) {
        QCOMPARE(e->echoMode(), QLineEdit::Password);
        // The 33rd character must be dropped by the field, leaving 32.
        QTest::keyClicks(e, QString(33, QLatin1Char('x')));
        QCOMPARE(e->text().size(), 32);
    }
    // Cancel, Escape and the close button: nothing sent, the next opening empty.
    const std::function<void(frmSenha*)> fechos[] = {
        [](frmSenha* f) { f->btnCancelar->click(); },
        [](frmSenha* f) { QTest::keyClick(f, Qt::Key_Escape); },
        [](frmSenha* f) { f->close(); },
    };
    // In the first round the window is still open, with 32 characters in each field. Triggering
    // the menu again must empty them too, so the clearing cannot depend on a previous close.
    for (const auto& fechar : fechos) {
        d = abrir(s);
        QVERIFY(d);
        QVERIFY(d->ledtSenhaAtual->text().isEmpty() && d->ledtNovaSenha->text().isEmpty() &&
                d->ledtRepitaSenha->text().isEmpty());
        // These values would pass the checks, so if nothing is sent it is because of the way the
        // window was closed.
        preencher(d, kSenhaLogin, QStringLiteral("outra1"), QStringLiteral("outra1"));
        fechar(d);
        QVERIFY(!d->isVisible());
    }
    QCOMPARE(envio.size(), 0);
}

void tst_senha::loginPorEmail()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    // Set after the login and before the window opens, since the button must already be disabled
    // on opening.
    s.conf().setLoginEmail(true);
    frmSenha* d = abrir(s);
    QVERIFY(d);
    QVERIFY(!d->btnOk->isEnabled());
    QSignalSpy envio(d, qOverload<QObject*, QString, QString>(&frmSenha::alterarSenha));
    preencher(d, kSenhaLogin, QStringLiteral("abcde"), QStringLiteral("abcde"));
    // Return in the last field is another way to confirm. The values are valid, so what has to
    // stop the send is the login by e-mail.
    QTest::keyClick(d->ledtRepitaSenha, Qt::Key_Return);
    QCOMPARE(envio.size(), 0);
}

void tst_senha::trocasSeguidas()
{
    QTemporaryDir pasta;
    const QString log = pasta.filePath(QStringLiteral("orvan.log"));
    // Started before the session, so that the login itself is logged too. The logger is a single
    // shared instance and stays on until it is switched off below.
    SDebug::instancia().iniciaDebug(SDebug::ENTRADA | SDebug::ERRO | SDebug::BANCO | SDebug::TESTE | SDebug::REDE |
                                        SDebug::ARQUIVO,
                                    log);
    sessaoTeste s;
    QVERIFY(s.logar());

    // Accepted: the next change is checked against the new password.
    frmSenha* d = abrir(s);
    QVERIFY(d);
    preencher(d, kSenhaLogin, QStringLiteral("Nova-Um1"), QStringLiteral("Nova-Um1"));
    d->btnOk->click();
    quadroTeste q;
    QVERIFY(s.aguardarPedido(60, &q));
    // An empty block is the central's acceptance. The stored password is compared only after the
    // window stops waiting, because the answer arrives asynchronously.
    s.responder(q, protocoloTeste::bloco({}));
    ESPERAR_VERDADE(!d->aguardandoResposta());
    QCOMPARE(s.conf().getSenha(), QStringLiteral("Nova-Um1"));
    QVERIFY(abrir(s));
    // The login password is no longer the current one, so this attempt must end in one error box.
    // The next attempt, with Nova-Um1, goes out.
    preencher(d, kSenhaLogin, QStringLiteral("Nova-Dois2"), QStringLiteral("Nova-Dois2"));
    s.prompts().mensagens.clear();
    d->btnOk->click();
    QCOMPARE(s.prompts().mensagens.size(), 1);
    preencher(d, QStringLiteral("Nova-Um1"), QStringLiteral("Nova-Dois2"), QStringLiteral("Nova-Dois2"));
    d->btnOk->click();
    QVERIFY(s.aguardarPedido(60, &q));

    // Refused: the password held stays the one before.
    s.recusar(q, QStringLiteral("Senha recusada"));
    ESPERAR_VERDADE(!d->aguardandoResposta());
    QCOMPARE(s.conf().getSenha(), QStringLiteral("Nova-Um1"));

    // Mask 0 turns the shared logger off before the file is read and the temporary folder removed.
    SDebug::instancia().iniciaDebug(0, QString());
    QFile arquivo(log);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QByteArray linhas = arquivo.readAll();
    // An empty log would pass the search below without proving anything.
    QVERIFY(!linhas.isEmpty());
    // Covers the login password, the accepted one and the refused one, since they passed through
    // the program by different paths.
    for (const char* senha : {"s3nh@-secreta", "Nova-Um1", "Nova-Dois2"})
        QVERIFY2(!linhas.contains(senha), senha);
}

QTEST_MAIN(tst_senha)
#include "tst_senha.moc"
