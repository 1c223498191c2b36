// The chat login window through the real main window: the address it hands to the desktop for
// each template, name, plate and kind of login, the encoding that keeps server values from
// rewriting the query, and what the fields accept.
#include "frmchatlogin.h"
#include "gravadorinterface.h"
#include "programaabridorteste.h"
#include "sessaoteste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

const QString kGeral = enderecosChat::modelo(false);
const QString kArgentina = enderecosChat::modelo(true);
// Types each character as a key press (accented ones with their text, as a keyboard sends them).
void digitar(QWidget* w, const QString& texto)
{
    for (const QChar c : texto) {
        if (c.unicode() < 128)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

const QString kPagina = QStringLiteral("http://chat.orvan.com.br/interact_chatclient/chat.php?");

} // namespace

class tst_chat : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void enderecos();
    void valoresDoServidor();
    void nomeObrigatorio();
    void aberturas();
    void campos();
    void modeloPeloIdioma();

private:
    frmChatLogin* janela() const { return m_sessao->janela<frmChatLogin>(); }
    template <class T>
    T* filho(QWidget* w, const char* nome) const
    {
        return w->findChild<T*>(QLatin1String(nome));
    }
    // Shows the window with this plate, types the name and presses "Ok".
    void entrar(frmChatLogin* w, const QString& nome, const QString& placa)
    {
        w->mostraTelaLogin(placa);
        filho<QLineEdit>(w, "edtNome")->setText(nome);
        filho<QPushButton>(w, "btnOk")->click();
    }

    // Notes every address handed to the desktop's opener.
    programaAbridorTeste m_registro;
    std::unique_ptr<sessaoTeste> m_sessao;
};

void tst_chat::init()
{
    m_registro.limpar();
    m_sessao = std::make_unique<sessaoTeste>();
    QVERIFY(m_sessao->logar());
    QVERIFY(janela());
}

void tst_chat::cleanup()
{
    m_sessao->sair();
    m_sessao.reset();
}

// Template, name, plate and login kind → the exact address opened.
void tst_chat::enderecos()
{
    const QString cssGeral = QStringLiteral("&css=http://chat.orvan.com.br/includes/css/chat.css&notif=1");
    const struct
    {
        const char* caso;
        QString modelo;
        const char* nome;
        const char* placa;
        int login; // 0 none, 1 client, 2 managing company
        QString esperado;
    } casos[] = {
        {"geral, gerenciadora", kGeral, " Ana Maria ", " ABC-1234 ", 2,
         kPagina + QStringLiteral("ci=Ana%20Maria&servico=Gerenciadora&da=ABC-1234") + cssGeral},
        {"geral, cliente, sem placa", kGeral, "Ana", "", 1, kPagina + QStringLiteral("ci=Ana&servico=Quenzil&da=") + cssGeral},
        {"geral, sem login", kGeral, "Ana", "X1", 0, kPagina + QStringLiteral("ci=Ana&servico=Quenzil&da=X1") + cssGeral},
        {"espanhol: a placa nunca", kArgentina, "Ana", "ABC-1234", 2,
         kPagina + QStringLiteral("ci=Ana&servico=Argentina%2520ORVAN&notif=1"
                                  "&css=https://portal.orvan.com.br/css/main_chat.css&locale=es")},
        {"sem marcador", QStringLiteral("http://outro.example/chat.php?fixo=1&y=$(OUTRO)"), "Ana", "X", 1,
         QStringLiteral("http://outro.example/chat.php?fixo=1&y=$(OUTRO)")},
        {"site do prestador", QStringLiteral("https://outro.example/?v=$(POS_ATENDIMENTO)&n=$(NOME)$(NOME)"), "Bia", "", 1,
         QStringLiteral("https://outro.example/?v=https%3A%2F%2Fwww.orvan.com.br&n=BiaBia")},
        {"só http e https", QStringLiteral("file:///tmp/chat?ci=$(NOME)"), "Ana", "", 1, QString()},
    };
    for (const auto& c : casos) {
        m_registro.limpar();
        cliConf semLogin;
        cliConf* conf = &m_sessao->conf();
        if (c.login == 0)
            conf = &semLogin;
        else
            conf->setGerenciadora(c.login == 2);
        frmChatLogin w(m_sessao->janela(), c.modelo, conf);
        entrar(&w, QString::fromUtf8(c.nome), QString::fromUtf8(c.placa));
        QCOMPARE(m_registro.aoFim(), c.esperado.isEmpty() ? QStringList() : QStringList{c.esperado});
        QVERIFY2(!w.isVisible(), c.caso);
    }
}

// A plate the table takes from the server never passes the validator: encoding keeps the query
// keys as the template has them, whatever the value holds.
void tst_chat::valoresDoServidor()
{
    m_sessao->conf().setGerenciadora(false);
    const struct
    {
        const char* placa;
        const char* da; // the value as it travels
    } casos[] = {
        {"AB&C#1%2", "AB%26C%231%252"},
        {"$(SERVICO)", "%24%28SERVICO%29"},
        {"a=b&ci=x", "a%3Db%26ci%3Dx"},
    };
    for (const auto& c : casos) {
        m_registro.limpar();
        entrar(janela(), QStringLiteral("Ana"), QString::fromUtf8(c.placa));
        QCOMPARE(m_registro.aoFim().size(), 1);
        const QUrl url(m_registro.aoFim().first());
        QStringList chaves;
        for (const auto& par : QUrlQuery(url).queryItems())
            chaves << par.first;
        QCOMPARE(chaves, QStringList({"ci", "servico", "da", "css", "notif"}));
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("servico")), QStringLiteral("Quenzil"));
        QVERIFY2(m_registro.aoFim().first().contains(QStringLiteral("&da=") + QLatin1String(c.da) + QStringLiteral("&css=")),
                 qPrintable(m_registro.aoFim().first()));
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("da"), QUrl::FullyDecoded), QString::fromUtf8(c.placa));
    }
}

// A name of blanks only is refused in the red line, the window stays and nothing opens.
void tst_chat::nomeObrigatorio()
{
    frmChatLogin* w = janela();
    w->mostraTelaLogin(QStringLiteral("ABC-1234"));
    QCOMPARE(filho<QLabel>(w, "lblMsgError")->text(), QString());
    filho<QLineEdit>(w, "edtNome")->setText(QStringLiteral("   "));
    filho<QPushButton>(w, "btnOk")->click();
    QCOMPARE(filho<QLabel>(w, "lblMsgError")->text(), QStringLiteral("O Campo Nome é Obrigatório!"));
    QVERIFY(w->isVisible());
    QVERIFY(m_registro.aoFim().isEmpty());
    QVERIFY(filho<QWidget>(w, "gbxLogin")->isEnabled());
    QVERIFY(!filho<QWidget>(w, "pnlChat")->isVisible());
    filho<QPushButton>(w, "btnCancelar")->click();
    QVERIFY(!w->isVisible());
    QVERIFY(m_registro.aoFim().isEmpty());
}

// Opened from the table with a plate, then from "Chat-Online": plate and name empty again.
void tst_chat::aberturas()
{
    frmChatLogin* w = janela();
    w->mostraTelaLogin(QStringLiteral("ABC-1234"));
    QVERIFY(w->isVisible());
    QCOMPARE(filho<QLineEdit>(w, "edtPlaca")->text(), QStringLiteral("ABC-1234"));
    filho<QLineEdit>(w, "edtNome")->setText(QStringLiteral("Ana"));
    m_sessao->janela()->habilitarChat(true);
    QVERIFY(m_sessao->acionar(QStringLiteral("Chat-Online")));
    QVERIFY(w->isVisible());
    QCOMPARE(filho<QLineEdit>(w, "edtPlaca")->text(), QString());
    QCOMPARE(filho<QLineEdit>(w, "edtNome")->text(), QString());
    QVERIFY(filho<QWidget>(w, "wvChat"));
}

// Typed text: the name takes unaccented letters, digits and blanks; the plate no blank.
void tst_chat::campos()
{
    frmChatLogin* w = janela();
    w->mostraTelaLogin();
    auto* nome = filho<QLineEdit>(w, "edtNome");
    auto* placa = filho<QLineEdit>(w, "edtPlaca");
    digitar(nome, QStringLiteral("Jo é!s 2"));
    QCOMPARE(nome->text(), QStringLiteral("Jo s 2"));
    digitar(placa, QStringLiteral("AB 1-2é"));
    QCOMPARE(placa->text(), QStringLiteral("AB1-2"));
}

// The main window hands the Argentine template when the default locale is Spanish.
void tst_chat::modeloPeloIdioma()
{
    QCOMPARE(janela()->modelo(), kGeral);
    m_sessao->sair();
    m_sessao.reset();
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    m_sessao = std::make_unique<sessaoTeste>();
    m_sessao->iniciar();
    QLocale::setDefault(antes);
    QVERIFY(janela());
    QCOMPARE(janela()->modelo(), kArgentina);
}

QTEST_MAIN(tst_chat)
#include "tst_chat.moc"
