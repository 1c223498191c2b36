// How the local KML feed makes and hands out its document, through the real main window and the
// scripted central: the document in pieces, one per slice of the fleet, each reader given every
// piece; and across the life of a session, a document whose fleet is being read when that fleet
// goes (a logoff, a new load of the vehicles) is neither served nor saved, and its request gets the
// document of the fleet that follows.
#include "cargateste.h"
#include "cliconf.h"
#include "frmmain.h"
#include "frotateste.h"
#include "miniservidor.h"
#include "pastasprograma.h"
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
#include <vector>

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

sessaoTeste::opcoes quatroVeiculos()
{
    sessaoTeste::opcoes o;
    o.veiculos = 4;
    return o;
}

// Logs the session in; its feed, reading one vehicle a slice (null when something failed).
miniServidor* feedPorVeiculo(sessaoTeste& s)
{
    if (!s.logar())
        return nullptr;
    auto* servidor = s.janela()->findChild<miniServidor*>();
    if (servidor)
        servidor->setVeiculosPorFatia(1);
    return servidor;
}

QStringList placas(const QList<cargaTeste::veiculo>& veiculos)
{
    QStringList l;
    for (const cargaTeste::veiculo& v : veiculos)
        l << v.placa;
    return l;
}

} // namespace

class tst_kml_construcao : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cadaLeitorTodasAsPecas();
    void documentoDaFrotaSeguinte_data();
    void documentoDaFrotaSeguinte();

private:
    std::unique_ptr<QTemporaryDir> m_pasta;
    QString m_anterior;
    QByteArray m_dadosAnteriores;
};

void tst_kml_construcao::init()
{
    // The files of the feed go to the user's data folder: one of our own per test.
    m_anterior = QDir::currentPath();
    m_dadosAnteriores = qgetenv("XDG_DATA_HOME");
    m_pasta = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_pasta->path()));
    QVERIFY(QDir::setCurrent(m_pasta->path()));
}

void tst_kml_construcao::cleanup()
{
    QDir::setCurrent(m_anterior);
    qputenv("XDG_DATA_HOME", m_dadosAnteriores);
    m_pasta.reset();
}

void tst_kml_construcao::cadaLeitorTodasAsPecas()
{
    sessaoTeste s(quatroVeiculos());
    // One vehicle a slice: the document is five pieces (the head with the first vehicle, one per
    // vehicle after it, the end).
    miniServidor* servidor = feedPorVeiculo(s);
    QVERIFY(servidor);
    // Readers asking at once, one of them for the head alone.
    const QList<QByteArray> pedidos = {"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HEAD / HTTP/1.1\r\n\r\n",
                                       "GET / HTTP/1.0\r\n\r\n"};
    std::vector<std::unique_ptr<QTcpSocket>> leitores;
    QList<QByteArray> respostas;
    for (int i = 0; i < pedidos.size(); ++i) {
        leitores.push_back(std::make_unique<QTcpSocket>());
        respostas << QByteArray();
        QTcpSocket* l = leitores.back().get();
        connect(l, &QTcpSocket::readyRead, [l, &respostas, i] { respostas[i] += l->readAll(); });
        connect(l, &QTcpSocket::connected, [l, pedido = pedidos.at(i)] { l->write(pedido); });
        l->connectToHost(QHostAddress::LocalHost, servidor->getPorta());
    }
    for (const auto& l : leitores)
        ESPERAR_IGUAL(l->state(), QAbstractSocket::UnconnectedState);

    QFile arquivo(pastasPrograma::dadosUsuario() + QStringLiteral("/veiculos.kml"));
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QByteArray documento = arquivo.readAll();
    QCOMPARE(placas(documento).size(), 4);
    QVERIFY(documento.endsWith("</Document>\n</kml>\n"));
    const QByteArray comprimento = "\r\nContent-Length: " + QByteArray::number(documento.size()) + "\r\n";
    for (int i = 0; i < respostas.size(); ++i) {
        const QByteArray& r = respostas.at(i);
        const int fim = r.indexOf("\r\n\r\n");
        QVERIFY2(r.startsWith("HTTP/1.1 200 OK\r\n") && fim > 0, r.left(200).constData());
        QVERIFY2(r.left(fim + 2).contains(comprimento), r.left(fim).constData());
        QCOMPARE(r.mid(fim + 4), pedidos.at(i).startsWith("HEAD") ? QByteArray() : documento);
    }
    s.sair();
}

// What takes the session's fleet away while a document of it is being read; it gives the plates of
// the fleet that follows.
using mudanca = std::function<QStringList(sessaoTeste&)>;
Q_DECLARE_METATYPE(mudanca)

void tst_kml_construcao::documentoDaFrotaSeguinte_data()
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

void tst_kml_construcao::documentoDaFrotaSeguinte()
{
    QFETCH(mudanca, mudar);
    sessaoTeste s(quatroVeiculos());
    miniServidor* servidor = feedPorVeiculo(s);
    QVERIFY(servidor);
    auto* proximaFatia = servidor->findChild<QTimer*>(QStringLiteral("kmlProximaFatia"));
    QVERIFY(proximaFatia);
    // The document is held after its second slice, with slices left, while the session's fleet
    // changes.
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
    // The file holds the document served, not the one dropped, nor anything of it beside.
    QFile arquivo(pastasPrograma::dadosUsuario() + QStringLiteral("/veiculos.kml"));
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    QCOMPARE(arquivo.readAll(), corpo);
    ESPERAR_IGUAL(QDir(pastasPrograma::dadosUsuario()).entryList({QStringLiteral("veiculos.kml*")}, QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("veiculos.kml")});
    s.sair();
}

QTEST_MAIN(tst_kml_construcao)
#include "tst_kml_construcao.moc"
