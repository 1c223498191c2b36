// Addresses and files handed to the desktop through the real main window: the chat's address and
// the vehicles' network-link file go to the desktop's opener program as its one argument; when it
// fails (no browser, no program for the file, no opener, killed), the person is told with the
// address or the file's path once it has ended, and not when the login it was started in is over.
#include "enderecoexterno.h"
#include "frmchatlogin.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "programaabridorteste.h"
#include "sessaoteste.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

class tst_enderecosExternos : public QObject
{
    Q_OBJECT

private slots:
    void abrir_data();
    void abrir();
    void linkDoArquivoSalvo_data();
    void linkDoArquivoSalvo();
    void enterDepoisDoLink();
    void fimDaSessao();

private:
    // Types a name in the chat window and presses "Ok"; its title.
    static QString entrarNoChat(sessaoTeste& s)
    {
        auto* w = s.janela<frmChatLogin>();
        w->mostraTelaLogin(QStringLiteral("ABC-1234"));
        w->findChild<QLineEdit*>(QStringLiteral("edtNome"))->setText(QStringLiteral("Ana Maria"));
        w->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        return w->windowTitle();
    }
};

void tst_enderecosExternos::abrir_data()
{
    QTest::addColumn<bool>("chat"); // else "&Ver veículos no Google Earth"
    QTest::addColumn<int>("saida"); // the opener's exit status; negative: killed by that signal
    QTest::addColumn<bool>("semPrograma"); // no opener program at all
    QTest::newRow("chat, abre") << true << 0 << false;
    QTest::newRow("chat, sem navegador") << true << 3 << false;
    QTest::newRow("chat, abridor morto") << true << -9 << false;
    QTest::newRow("chat, sem abridor") << true << 0 << true;
    QTest::newRow("Google Earth, abre") << false << 0 << false;
    QTest::newRow("Google Earth, sem programa") << false << 4 << false;
    QTest::newRow("Google Earth, sem abridor") << false << 0 << true;
}

void tst_enderecosExternos::abrir()
{
    QFETCH(bool, chat);
    QFETCH(int, saida);
    QFETCH(bool, semPrograma);
    // The network-link file goes to the user's data folder: one of this test's own.
    const QString anterior = QDir::currentPath();
    const QByteArray dadosAnteriores = qgetenv("XDG_DATA_HOME");
    QTemporaryDir pasta;
    qputenv("XDG_DATA_HOME", QFile::encodeName(pasta.path()));
    QVERIFY(QDir::setCurrent(pasta.path()));
    programaAbridorTeste abridor(saida);
    if (semPrograma)
        enderecoExterno::instalarPrograma(pasta.filePath(QStringLiteral("nenhum")));
    {
        sessaoTeste s;
        QVERIFY(s.logar());
        const int antes = s.prompts().mensagens.size();
        QString titulo;
        if (chat) {
            titulo = entrarNoChat(s);
            QVERIFY(!s.janela<frmChatLogin>()->isVisible());
        } else {
            QVERIFY(s.acionar(QStringLiteral("&Ver veículos no Google Earth")));
            titulo = QStringLiteral("Ver veículos no Google Earth");
        }
        const QStringList chamadas = abridor.aoFim();
        QUrl url;
        if (semPrograma) {
            QVERIFY(chamadas.isEmpty());
            url = chat ? QUrl(QStringLiteral("http://x/?ci=Ana%20Maria"))
                       : QUrl::fromLocalFile(QDir(pasta.path()).absoluteFilePath("orvan/posicao_veiculos.kml"));
        } else {
            // One call, the address its one argument.
            QCOMPARE(chamadas.size(), 1);
            QVERIFY2(!chamadas.first().contains(QLatin1Char('\t')), qPrintable(chamadas.first()));
            url = QUrl(chamadas.first(), QUrl::StrictMode);
            if (chat)
                QCOMPARE(url.scheme(), QStringLiteral("http"));
            else
                QCOMPARE(url.toLocalFile(), QDir(pasta.path()).absoluteFilePath("orvan/posicao_veiculos.kml"));
        }
        const QList<GravadorInterface::Mensagem> caixas = s.prompts().mensagens.mid(antes);
        if (saida == 0 && !semPrograma) {
            QVERIFY(caixas.isEmpty());
        } else {
            QCOMPARE(caixas.size(), 1);
            QCOMPARE(caixas.first().titulo, titulo);
            QCOMPARE(caixas.first().tipo, InterfaceUsuario::Tipo::Aviso);
            const QString onde = chat ? QStringLiteral("ci=Ana%20Maria") : QDir::toNativeSeparators(url.toLocalFile());
            QVERIFY2(caixas.first().texto.contains(onde), qPrintable(caixas.first().texto));
            if (!semPrograma)
                QCOMPARE(caixas.first().texto, enderecoExterno::textoFalha(url));
        }
    }
    QDir::setCurrent(anterior);
    qputenv("XDG_DATA_HOME", dadosAnteriores);
}

void tst_enderecosExternos::linkDoArquivoSalvo_data()
{
    QTest::addColumn<int>("saida");
    QTest::addColumn<bool>("semPrograma");
    QTest::newRow("abre") << 0 << false;
    QTest::newRow("sem programa para o arquivo") << 4 << false;
    QTest::newRow("sem abridor") << 0 << true;
}

// The link of the pop-up that tells where a report was saved ("Arquivo salvo em"), clicked in the
// real box over the main window, goes to the same opener; when nothing opens the file, the person
// is told with its path, under the pop-up's title.
void tst_enderecosExternos::linkDoArquivoSalvo()
{
    QFETCH(int, saida);
    QFETCH(bool, semPrograma);
    QTemporaryDir pasta;
    programaAbridorTeste abridor(saida);
    if (semPrograma)
        enderecoExterno::instalarPrograma(pasta.filePath(QStringLiteral("nenhum")));
    sessaoTeste s;
    QVERIFY(s.logar());
    const QUrl url = QUrl::fromLocalFile(pasta.filePath(QStringLiteral("relatorio 1.pdf")));
    const QString titulo = QStringLiteral("Relatório de posições");
    const int antes = s.prompts().mensagens.size();
    bool clicado = false;
    InterfaceUsuario::instalar(nullptr);
    QTimer::singleShot(0, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (auto* rotulo = caixa ? caixa->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr)
            clicado = QMetaObject::invokeMethod(rotulo, "linkActivated", Q_ARG(QString, url.toString()));
        InterfaceUsuario::instalar(&s.prompts());
        if (caixa)
            caixa->accept();
    });
    InterfaceUsuario::atual().mostrar(s.janela(), {InterfaceUsuario::Tipo::Informacao, titulo,
                                                   QStringLiteral("Arquivo salvo em <a href=\"%1\">relatorio 1.pdf</a>.")
                                                       .arg(QString::fromLatin1(url.toEncoded())),
                                                   QMessageBox::Ok, QMessageBox::NoButton, true});
    InterfaceUsuario::instalar(&s.prompts());
    QVERIFY(clicado);
    const QStringList chamadas = abridor.aoFim();
    if (!semPrograma)
        QCOMPARE(chamadas, QStringList{QString::fromLatin1(url.toEncoded())});
    const QList<GravadorInterface::Mensagem> caixas = s.prompts().mensagens.mid(antes);
    if (saida == 0 && !semPrograma) {
        QVERIFY(caixas.isEmpty());
    } else {
        QCOMPARE(caixas.size(), 1);
        QCOMPARE(caixas.first().titulo, titulo);
        QCOMPARE(caixas.first().tipo, InterfaceUsuario::Tipo::Aviso);
        QCOMPARE(caixas.first().texto, enderecoExterno::textoFalha(url));
    }
}

// After a click on the link of the real box, Enter presses the box's button: it closes the box
// and does not open the file a second time.
void tst_enderecosExternos::enterDepoisDoLink()
{
    QTemporaryDir pasta;
    programaAbridorTeste abridor(0);
    sessaoTeste s;
    QVERIFY(s.logar());
    const QUrl url = QUrl::fromLocalFile(pasta.filePath(QStringLiteral("relatorio.csv")));
    int cliques = -1;
    bool abertaDepoisDoEnter = true;
    InterfaceUsuario::instalar(nullptr);
    QTimer::singleShot(0, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        auto* rotulo = caixa ? caixa->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
        if (!rotulo)
            return;
        QSignalSpy link(rotulo, &QLabel::linkActivated);
        // The box as the desktop gives it: the active window, whose widgets take the keys.
        QApplication::setActiveWindow(caixa);
        // The link's place in the text is the style's: look for it along the line.
        const int meio = rotulo->contentsRect().center().y();
        for (int x = rotulo->contentsRect().left() + 2; x < rotulo->contentsRect().right() && link.isEmpty(); x += 4)
            QTest::mouseClick(rotulo, Qt::LeftButton, Qt::NoModifier, QPoint(x, meio));
        cliques = link.size();
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco ? foco : caixa, Qt::Key_Return);
        abertaDepoisDoEnter = caixa->isVisible();
        if (abertaDepoisDoEnter)
            caixa->reject();
    });
    const QMessageBox::StandardButton botao = InterfaceUsuario::atual().mostrar(
        s.janela(), {InterfaceUsuario::Tipo::Informacao, QStringLiteral("Salvar o relatório no arquivo"),
                     QStringLiteral("<a href=\"%1\">relatorio.csv</a>").arg(QString::fromLatin1(url.toEncoded())),
                     QMessageBox::Ok, QMessageBox::NoButton, true});
    InterfaceUsuario::instalar(&s.prompts());
    QCOMPARE(cliques, 1);
    QVERIFY(!abertaDepoisDoEnter);
    QCOMPARE(botao, QMessageBox::Ok);
    QCOMPARE(abridor.aoFim(), QStringList{QString::fromLatin1(url.toEncoded())});
}

// An opener still running when its login ends: its late failure tells nothing; the next login's
// opener still does.
void tst_enderecosExternos::fimDaSessao()
{
    programaAbridorTeste abridor(3);
    abridor.segurar();
    sessaoTeste s;
    QVERIFY(s.logar());
    entrarNoChat(s);
    // The window goes on while the opener runs.
    ESPERAR_IGUAL(abridor.chamadas().size(), 1);
    QCOMPARE(enderecoExterno::aberturasEmCurso(), 1);
    s.janela()->logar();
    ESPERAR_IGUAL(s.janela()->getEstadoLogin(), frmMain::DESLOGADO);
    const int depoisDoLogout = s.prompts().mensagens.size();
    abridor.soltar();
    QCOMPARE(abridor.aoFim().size(), 1);
    QCOMPARE(s.prompts().mensagens.size(), depoisDoLogout);

    QVERIFY(s.relogar());
    entrarNoChat(s);
    QCOMPARE(abridor.aoFim().size(), 2);
    QCOMPARE(s.prompts().mensagens.size(), depoisDoLogout + 1);
    QCOMPARE(s.prompts().mensagens.last().texto, enderecoExterno::textoFalha(QUrl(abridor.chamadas().last())));
}

QTEST_MAIN(tst_enderecosExternos)
#include "tst_enderecos_externos.moc"
