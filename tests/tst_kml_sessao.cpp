// The local KML feed across the life of a session, through the real main window and the scripted
// central: a document whose fleet is being read when that fleet goes (a logoff, a new load of the
// vehicles) is neither served nor saved, and its request gets the document of the fleet that
// follows.
#include "cargateste.h"
#include "cliconf.h"
#include "frmmain.h"
#include "frotateste.h"
#include "miniservidor.h"
#include "sessaoteste.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The plates of a document's placemarks, in its order.
QStringList placas(const QByteArray& corpo)
{
    QStringList l;
    static const QRegularExpression equipamento(QStringLiteral("<body><b>Equipamento: ([^<]*)</b>"));
    for (auto it = equipamento.globalMatch(QString::fromUtf8(corpo)); it.hasNext();)
        l << it.next().captured(1);
    return l;
}

QStringList placas(const QList<cargaTeste::veiculo>& veiculos)
{
    QStringList l;
    for (const cargaTeste::veiculo& v : veiculos)
        l << v.placa;
    return l;
}

} // namespace

class tst_kml_sessao : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void documentoDaFrotaSeguinte_data();
    void documentoDaFrotaSeguinte();

private:
    std::unique_ptr<QTemporaryDir> m_pasta;
    QString m_anterior;
};

void tst_kml_sessao::init()
{
    // The files of the feed go to the working folder: one of our own per test.
    m_anterior = QDir::currentPath();
    m_pasta = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir::setCurrent(m_pasta->path()));
}

void tst_kml_sessao::cleanup()
{
    QDir::setCurrent(m_anterior);
    m_pasta.reset();
}

// What takes the session's fleet away while a document of it is being read; it gives the plates of
// the fleet that follows.
using mudanca = std::function<QStringList(sessaoTeste&)>;
Q_DECLARE_METATYPE(mudanca)

void tst_kml_sessao::documentoDaFrotaSeguinte_data()
{
    QTest::addColumn<mudanca>("mudar");
    QTest::newRow("logoff") << mudanca([](sessaoTeste& s) {
        s.prompts().respostasBotao.enqueue(0);
        s.janela()->logar();
        [&] { ESPERAR_IGUAL(s.janela()->getEstadoLogin(), frmMain::DESLOGADO); }();
        return QStringList();
    });
    QTest::newRow("nova carga dos veículos") << mudanca([](sessaoTeste& s) {
        // The central sends the vehicle list again, as at a login, with other plates.
        QList<cargaTeste::veiculo> novos = s.frota().veiculos;
        QList<QByteArray> registros;
        for (int i = 0; i < novos.size(); ++i) {
            novos[i].placa = QStringLiteral("NOVA-%1").arg(i);
            registros << cargaTeste::registroVeiculo(novos.at(i));
        }
        s.principal().enviarQuadro('A', 5, 0x7F00, cargaTeste::blocoArrays(registros));
        QStringList esperadas = placas(novos);
        std::sort(esperadas.begin(), esperadas.end());
        auto cache = [&s] {
            QStringList l;
            for (const dadosVeiculo& v : s.conf().getVeiculos())
                l << v.getPlaca();
            return l;
        };
        [&] { ESPERAR_IGUAL(cache(), esperadas); }();
        return esperadas;
    });
}

void tst_kml_sessao::documentoDaFrotaSeguinte()
{
    QFETCH(mudanca, mudar);
    sessaoTeste::opcoes o;
    o.veiculos = 4;
    sessaoTeste s(o);
    QVERIFY(s.logar());
    auto* servidor = s.janela()->findChild<miniServidor*>();
    QVERIFY(servidor);
    auto* proximaFatia = servidor->findChild<QTimer*>(QStringLiteral("kmlProximaFatia"));
    QVERIFY(proximaFatia);
    // One vehicle a slice; the document is held after its second slice, with slices left, while the
    // session's fleet changes.
    servidor->setVeiculosPorFatia(1);
    int fatias = 0;
    const QMetaObject::Connection gancho = connect(proximaFatia, &QTimer::timeout, [&] {
        if (++fatias == 1)
            proximaFatia->stop();
    });

    QTcpSocket leitor;
    QByteArray resposta;
    connect(&leitor, &QTcpSocket::readyRead, [&] { resposta += leitor.readAll(); });
    leitor.connectToHost(QHostAddress::LocalHost, servidor->getPorta());
    ESPERAR_IGUAL(leitor.state(), QAbstractSocket::ConnectedState);
    leitor.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    ESPERAR_IGUAL(fatias, 1);
    QVERIFY(!proximaFatia->isActive());
    const QStringList antigas = placas(s.frota().veiculos);

    const QStringList seguintes = mudar(s);
    if (QTest::currentTestFailed())
        return;
    // Whatever was held goes on as the feed sees fit.
    disconnect(gancho);
    proximaFatia->start();

    ESPERAR_IGUAL(leitor.state(), QAbstractSocket::UnconnectedState);
    resposta += leitor.readAll();
    QVERIFY2(resposta.startsWith("HTTP/1.1 200 OK\r\n"), resposta.left(200).constData());
    const QByteArray corpo = resposta.mid(resposta.indexOf("\r\n\r\n") + 4);
    QVERIFY(corpo.endsWith("</Document>\n</kml>\n"));
    const QStringList servidas = placas(corpo);
    for (const QString& p : antigas)
        QVERIFY2(!servidas.contains(p), qPrintable(QStringLiteral("placa da frota anterior: ") + p));
    QCOMPARE(servidas, seguintes);
    // The file holds the document served, not the one dropped.
    QFile arquivo(QStringLiteral("veiculos.kml"));
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    QCOMPARE(arquivo.readAll(), corpo);
    s.sair();
}

QTEST_MAIN(tst_kml_sessao)
#include "tst_kml_sessao.moc"
