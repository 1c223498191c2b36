// Addresses and files handed to the desktop through the real main window: the chat's address and
// the vehicles' network-link file; when nothing on the desktop opens them, the person is told with
// the address or the file's path.
#include "enderecoexterno.h"
#include "frmchatlogin.h"
#include "gravadorinterface.h"
#include "sessaoteste.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

class tst_enderecosExternos : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { enderecoExterno::instalar({}); }
    void abrir_data();
    void abrir();
};

void tst_enderecosExternos::abrir_data()
{
    QTest::addColumn<bool>("chat"); // else "&Ver veículos no Google Earth"
    QTest::addColumn<bool>("abre"); // the desktop has a program for it
    QTest::newRow("chat, sem navegador") << true << false;
    QTest::newRow("chat, com navegador") << true << true;
    QTest::newRow("Google Earth, sem programa") << false << false;
    QTest::newRow("Google Earth, com programa") << false << true;
}

void tst_enderecosExternos::abrir()
{
    QFETCH(bool, chat);
    QFETCH(bool, abre);
    // The network-link file goes to the working folder: one of this test's own.
    const QString anterior = QDir::currentPath();
    QTemporaryDir pasta;
    QVERIFY(QDir::setCurrent(pasta.path()));
    QList<QUrl> pedidos;
    enderecoExterno::instalar([&pedidos, abre](const QUrl& url) {
        pedidos << url;
        return abre;
    });
    {
        sessaoTeste s;
        QVERIFY(s.logar());
        const int antes = s.prompts().mensagens.size();
        QString titulo;
        if (chat) {
            auto* w = s.janela<frmChatLogin>();
            QVERIFY(w);
            w->mostraTelaLogin(QStringLiteral("ABC-1234"));
            w->findChild<QLineEdit*>(QStringLiteral("edtNome"))->setText(QStringLiteral("Ana Maria"));
            titulo = w->windowTitle();
            w->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            QCOMPARE(pedidos.size(), 1);
            QCOMPARE(pedidos.first().scheme(), QStringLiteral("http"));
            QVERIFY(!w->isVisible());
        } else {
            QVERIFY(s.acionar(QStringLiteral("&Ver veículos no Google Earth")));
            titulo = QStringLiteral("Ver veículos no Google Earth");
            QCOMPARE(pedidos.size(), 1);
            QCOMPARE(pedidos.first().toLocalFile(), QDir(pasta.path()).absoluteFilePath("posicao_veiculos.kml"));
        }
        const QList<GravadorInterface::Mensagem> caixas = s.prompts().mensagens.mid(antes);
        if (abre) {
            QVERIFY(caixas.isEmpty());
        } else {
            QCOMPARE(caixas.size(), 1);
            QCOMPARE(caixas.first().titulo, titulo);
            QCOMPARE(caixas.first().texto, enderecoExterno::textoFalha(pedidos.first()));
            const QString onde = chat ? QStringLiteral("ci=Ana%20Maria")
                                      : QDir::toNativeSeparators(pedidos.first().toLocalFile());
            QVERIFY2(caixas.first().texto.contains(onde), qPrintable(caixas.first().texto));
        }
    }
    QDir::setCurrent(anterior);
}

QTEST_MAIN(tst_enderecosExternos)
#include "tst_enderecos_externos.moc"
