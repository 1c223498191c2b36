// The local KML feed: a real HTTP client against the server of a logged-in main window (the
// scripted central serves the fleet), bad requests over raw sockets, and the server's life.
#include "cliconf.h"
#include "frmconfig.h"
#include "frmmain.h"
#include "frotateste.h"
#include "gravadorinterface.h"
#include "miniservidor.h"
#include "pastasprograma.h"
#include "programaabridorteste.h"
#include "sessaoteste.h"
#include "testsupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtTest>

#include <climits>
#include <memory>

namespace {

// The plate mixes markup, an ampersand, a quote, the sequence that ends a CDATA section and
// U+0001, which XML 1.0 does not allow at all. documentoPorHttp expects each printable character
// back in escaped form and the control character dropped.
const QString kPlacaHostil = QStringLiteral("<b>&\"]]>") + QChar(0x0001) + QStringLiteral("X");

// Three vehicles: one over satellite with an accented client and description, one with 125
// minutes on its hour meter and the point -7 nearby, one with a hostile plate and the
// nearest-point code INT32_MIN.
void ajustar(frotaTeste::frota& f)
{
    f.clientes[0].second = QStringLiteral("A & B");
    f.clientes << qMakePair(quint32(2001), QStringLiteral("Transportes São João"));
    // The first vehicle moves to the client added just above, so the client's name is enough to
    // find its description later.
    f.veiculos[0].clioid = 2001;
    f.veiculos[0].descricao = QStringLiteral("Caminhão baú");
    f.veiculos[2].placa = kPlacaHostil;
    // Positions are matched to vehicles by veioid, not by their place in the list. The lambda
    // returns a reference, so the assignments below change the fleet itself.
    auto posicao = [&f](int k) -> cargaTeste::posicao& {
        for (cargaTeste::posicao& p : f.posicoes)
            if (p.veioid == f.veiculos.at(k).veioid)
                return p;
        // Reached when no position carries the vehicle's id; the list must then have more than k
        // entries.
        return f.posicoes[k];
    };
    posicao(0).satelite = 2;
    posicao(1).satelite = 0;
    // 125 minutes is 2 × 60 + 5, so the document must read "2 h 5 m".
    posicao(1).horimetro = 125;
    // Negative on purpose: the test stores the point's name under 7 and still expects it to be
    // found for -7.
    posicao(1).pontoCodigo = -7;
    posicao(1).pontoDistancia = 1500;
    // The negation of INT_MIN does not fit in an int, so this code has no positive counterpart to
    // look a name up by.
    posicao(2).pontoCodigo = INT_MIN;
}

// What one raw exchange gave. A status of 0 means that no HTTP/1.1 status line arrived; fechada
// tells a server that closed the connection from a wait that ran out.
struct respostaHttp
{
    QByteArray bruto;
    int status = 0;
    QByteArray corpo;
    bool fechada = false;
};

// Sends raw bytes and collects what comes back until the server closes (or 'ms' pass).
respostaHttp pedirBruto(quint16 porta, const QByteArray& pedido, int ms = testsupport::prazoEspera())
{
    respostaHttp r;
    QTcpSocket s;
    // The slot runs while the waits below turn the event loop. The reply is declared before the
    // socket, so it outlives the connection that writes into it.
    QObject::connect(&s, &QTcpSocket::readyRead, [&] { r.bruto += s.readAll(); });
    s.connectToHost(QHostAddress::LocalHost, porta);
    // Without a connection the caller gets the defaults: status 0, no body, fechada false.
    if (!testsupport::esperarAte([&] { return s.state() == QAbstractSocket::ConnectedState; }))
        return r;
    s.write(pedido);
    // qWaitFor gives false at the deadline, so fechada stays false for a connection still open
    // after 'ms'.
    r.fechada = QTest::qWaitFor([&] { return s.state() == QAbstractSocket::UnconnectedState; }, ms);
    r.bruto += s.readAll();
    // Twenty bytes are enough, as "HTTP/1.1 200 " takes thirteen. An empty reply does not match
    // and leaves 0, the value the row "nunca termina" expects.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^HTTP/1\\.1 (\\d{3}) ")).match(QString::fromLatin1(r.bruto.left(20)));
    r.status = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int fim = r.bruto.indexOf("\r\n\r\n");
    // The body starts after the four bytes of the blank line; with no blank line there is no body.
    r.corpo = fim < 0 ? QByteArray() : r.bruto.mid(fim + 4);
    return r;
}

struct documentoLido
{
    QStringList descricoes;
    QStringList coordenadas;
    QString erro;
};

// Walks the XML once and keeps the text of each description and coordinates element, in document
// order. The parser undoes one level of escaping, so an entity still seen in a description belongs
// to the HTML inside it.
documentoLido lerDocumento(const QByteArray& corpo)
{
    documentoLido d;
    QXmlStreamReader x(corpo);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("description"))
            d.descricoes << x.readElementText();
        else if (x.isStartElement() && x.name() == QLatin1String("coordinates"))
            d.coordenadas << x.readElementText();
    }
    // atEnd() is also true after an error, so malformed XML ends the loop; the lists then hold
    // only what came before it.
    if (x.hasError())
        d.erro = x.errorString();
    return d;
}

} // namespace

// Each test, and each data row, runs between init() and cleanup(), which move the data folder and
// the working folder into a fresh temporary one and back. Only m_sessao outlives a row.
class tst_kml : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    // Needed when pedidosRuins is the last test run, as no later init() is there to drop the
    // session.
    void cleanupTestCase() { m_sessao.reset(); }
    void documentoPorHttp();
    void pedidosRuins_data();
    void pedidosRuins();
    void vidaDoServidor();
    void portaOcupada();
    void leitorLento();

private:
    std::unique_ptr<QTemporaryDir> m_pasta;
    QString m_anterior;
    QByteArray m_dadosAnteriores;
    // A file of the feed in the user's data folder.
    static QString doUsuario(const QString& nome) { return pastasPrograma::dadosUsuario() + QLatin1Char('/') + nome; }
    // The working folder stays as the program found it.
    static bool trabalhoVazio() { return QDir::current().isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }
    // Created by the first row of pedidosRuins and reused by the rest; init() drops it before any
    // other test.
    std::unique_ptr<sessaoTeste> m_sessao;
};

void tst_kml::init()
{
    // The rows of the bad requests share one session; no other test runs beside it.
    if (QTest::currentTestFunction() != QByteArray("pedidosRuins"))
        m_sessao.reset();
    // The files of the feed go to the user's data folder, never to the working folder: one of
    // each of our own per test.
    m_anterior = QDir::currentPath();
    m_dadosAnteriores = qgetenv("XDG_DATA_HOME");
    m_pasta = std::make_unique<QTemporaryDir>();
    // Two sibling folders keep the checks apart: "trabalho" is the working folder and must stay
    // empty, "dados" receives the feed's files.
    QVERIFY(QDir().mkpath(m_pasta->filePath(QStringLiteral("trabalho"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_pasta->filePath(QStringLiteral("dados"))));
    QVERIFY(QDir::setCurrent(m_pasta->filePath(QStringLiteral("trabalho"))));
}

void tst_kml::cleanup()
{
    // The working folder is left before m_pasta deletes it.
    QDir::setCurrent(m_anterior);
    qputenv("XDG_DATA_HOME", m_dadosAnteriores);
    m_pasta.reset();
    // Undoes the pt_BR default of documentoPorHttp here, so that it is also undone when an
    // assertion ends that test early.
    QLocale::setDefault(QLocale::c());
}

// Fetches the feed with a real HTTP client and checks it from the outside in: headers, XML
// structure, the text of each vehicle, the copy on disk, and finally the answer for an empty
// cache.
void tst_kml::documentoPorHttp()
{
    sessaoTeste::opcoes o;
    o.ajustarFrota = ajustar;
    sessaoTeste s(o);
    QVERIFY(s.logar());
    auto* servidor = s.janela()->findChild<miniServidor*>();
    QVERIFY(servidor);
    QVERIFY(servidor->getPorta() != 0);
    // The angle brackets show whether names taken from the cache are escaped on their way into the
    // HTML.
    s.conf().adicionarNomePontoReferencia(7, QStringLiteral("Posto <Sete>"));
    // Brazilian Portuguese writes decimals with a comma. The coordinates, the "1.50 km" and the
    // Date header must come out the same under it, so it is set before the request.
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));

    QNetworkAccessManager rede;
    // The query string is there to show that "/?x=1" is still served as "/".
    std::unique_ptr<QNetworkReply> resposta(
        rede.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/?x=1").arg(servidor->getPorta())))));
    ESPERAR_VERDADE(resposta->isFinished());
    QCOMPARE(resposta->error(), QNetworkReply::NoError);
    QCOMPARE(resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    const QByteArray corpo = resposta->readAll();
    // The length counts bytes, not characters: an accented letter such as "ã" takes two in UTF-8.
    QCOMPARE(resposta->rawHeader("Content-Length").toLongLong(), qint64(corpo.size()));
    QCOMPARE(resposta->rawHeader("Connection"), QByteArray("close"));
    QCOMPARE(resposta->rawHeader("Content-type"), QByteArray("text/kml"));
    // HTTP dates use English names and GMT whatever the locale, with a two-digit day.
    QVERIFY2(QRegularExpression(QStringLiteral("^(Mon|Tue|Wed|Thu|Fri|Sat|Sun), \\d\\d (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \\d{4} \\d\\d:\\d\\d:\\d\\d GMT$"))
                 .match(QString::fromLatin1(resposta->rawHeader("Date")))
                 .hasMatch(),
             resposta->rawHeader("Date").constData());

    const documentoLido d = lerDocumento(corpo);
    QVERIFY2(d.erro.isEmpty(), qPrintable(d.erro));
    QCOMPARE(d.descricoes.size(), 3);
    QCOMPARE(d.coordenadas.size(), 3);
    const QList<dadosVeiculo> veiculos = s.conf().getVeiculos(); // by plate, as the document
    for (int i = 0; i < veiculos.size(); ++i) {
        const dadosVeiculo_posicao p = s.conf().getVeiculo_posicao(veiculos.at(i).getVeioid());
        // KML puts longitude before latitude. QString::number ignores the default locale, and 'g'
        // with 6 keeps six significant digits: -23.550123 becomes "-23.5501".
        QCOMPARE(d.coordenadas.at(i), QString::number(p.getLongitude(), 'g', 6) + QLatin1Char(',')
                                          + QString::number(p.getLatitude(), 'g', 6));
        QVERIFY(d.descricoes.at(i).startsWith(QStringLiteral("<body><b>Equipamento: ")));
        // The group closes the description; [^<]* keeps the match inside that one field.
        QVERIFY(d.descricoes.at(i).contains(QRegularExpression(QStringLiteral("<br/>Grupo: [^<]*<br/>$"))));
    }
    // Gives the first description that contains the excerpt, or a null string, which is why each
    // use is followed by an isEmpty() check.
    auto de = [&](const QString& trecho) {
        for (const QString& t : d.descricoes)
            if (t.contains(trecho))
                return t;
        return QString();
    };
    // Over satellite: dashes, "Sim - TEXTOLIVRE", the accented texts whole.
    const QString satelite = de(QStringLiteral("Cliente: Transportes São João<br/>"));
    QVERIFY(!satelite.isEmpty());
    QVERIFY(satelite.contains(QStringLiteral("<br/>Descrição: Caminhão baú<br/>")));
    for (const char* trecho : {"<br/>Velocidade: - -<br/>", "<br/>Ignição: - -<br/>", "<br/>Satélite: Sim - TEXTOLIVRE<br/>",
                               "<br/>Horímetro: - -<br/>", "<br/>Temperatura1: - -<br/>", "<br/>Operação: - -<br/>"})
        QVERIFY2(satelite.contains(QString::fromUtf8(trecho)), trecho);
    // The hour meter and the nearest point -7, whose name is escaped like every cached text.
    const QString terrestre = de(QStringLiteral("<br/>Horímetro: 2 h 5 m<br/>"));
    QVERIFY(!terrestre.isEmpty());
    QVERIFY(terrestre.contains(QStringLiteral("<br/>Satélite: Não<br/>")));
    // 1500 metres must read "1.50 km", with a point in spite of the pt_BR locale. The direction
    // after "ao" is left unchecked.
    QVERIFY(terrestre.contains(QStringLiteral("<br/>Ponto Referência próximo: 1.50 km ao ")));
    QVERIFY(terrestre.contains(QStringLiteral("Posto &lt;Sete&gt;<br/>")));
    // The hostile plate and client are shown literally; the control character is gone; the
    // point INT32_MIN has no name, so no label.
    const QString hostil = de(QStringLiteral("<body><b>Equipamento: &lt;b&gt;&amp;&quot;]]&gt;X</b>"));
    QVERIFY2(!hostil.isEmpty(), qPrintable(d.descricoes.join(QLatin1Char('\n'))));
    QVERIFY(hostil.contains(QStringLiteral("Cliente: A &amp; B<br/>")));
    QVERIFY(!hostil.contains(QStringLiteral("Ponto Referência próximo")));
    QVERIFY(!corpo.contains('\x01'));

    // The same document in the file, readable by its owner alone.
    QFile arquivo(doUsuario(QStringLiteral("veiculos.kml")));
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    QCOMPARE(arquivo.readAll(), corpo);
    // The mask keeps only the read and write bits of group and others; the owner's own bits do not
    // matter here.
    QCOMPARE(arquivo.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    QVERIFY(QFile::exists(doUsuario(QStringLiteral("caminhao_laranja_24px.png"))));
    QVERIFY(trabalhoVazio());
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    QVERIFY2(!xmllint.isEmpty(), "xmllint (libxml2-utils) is needed");
    // A second, independent parser reads the file; with --noout it prints no document, and exit
    // code 0 means well-formed.
    QCOMPARE(QProcess::execute(xmllint, {QStringLiteral("--noout"), doUsuario(QStringLiteral("veiculos.kml"))}), 0);

    // An empty cache: the head of the document and its closing tags.
    s.conf().esvaziarTabela(QStringLiteral("veiculo"));
    // The same server is asked again without a restart, so its answer has to follow the cache as
    // it now stands.
    const respostaHttp vazio = pedirBruto(servidor->getPorta(), "GET / HTTP/1.1\r\nHost: localhost\r\n\r\n");
    QCOMPARE(vazio.status, 200);
    const documentoLido dv = lerDocumento(vazio.corpo);
    QVERIFY(dv.erro.isEmpty());
    QVERIFY(dv.descricoes.isEmpty());
    QVERIFY(vazio.corpo.contains("<Style id=\"estilo1\">"));
    QVERIFY(vazio.corpo.trimmed().endsWith("</Document>\n</kml>"));
}

void tst_kml::pedidosRuins_data()
{
    // The column names and types must match the QFETCH calls in pedidosRuins.
    QTest::addColumn<QByteArray>("pedido");
    QTest::addColumn<int>("status");

    QTest::newRow("host alheio") << QByteArray("GET / HTTP/1.1\r\nHost: evil.example\r\n\r\n") << 403;
    QTest::newRow("host alheio com porta") << QByteArray("GET / HTTP/1.1\r\nHost: evil.example:8080\r\n\r\n") << 403;
    // The first Host alone would be accepted; a second one makes the request ambiguous, hence 400
    // and not 200 or 403.
    QTest::newRow("dois hosts") << QByteArray("GET / HTTP/1.1\r\nHost: localhost\r\nHost: evil.example\r\n\r\n") << 400;
    QTest::newRow("sem host") << QByteArray("GET / HTTP/1.0\r\n\r\n") << 200;
    // Covers three things at once: a header name in lower case, a bracketed IPv6 address, and a
    // port that need not be the server's.
    QTest::newRow("host ipv6") << QByteArray("GET / HTTP/1.1\r\nhost: [::1]:80\r\n\r\n") << 200;
    QTest::newRow("post") << QByteArray("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\n\r\nabcde") << 405;
    // 1 << 20 is 1,048,576 bytes with no line end, so the refusal has to come from the size, not
    // from a finished request line.
    QTest::newRow("linha gigante") << QByteArray("GET /" + QByteArray(1 << 20, 'a')) << 431;
    QTest::newRow("outro caminho") << QByteArray("GET /x HTTP/1.1\r\n\r\n") << 404;
    // The document does exist on disk under this name, yet it is handed out only at "/".
    QTest::newRow("o arquivo") << QByteArray("GET /veiculos.kml HTTP/1.1\r\n\r\n") << 404;
    QTest::newRow("subindo") << QByteArray("GET /../veiculos.kml HTTP/1.1\r\n\r\n") << 404;
    QTest::newRow("sem linha de pedido") << QByteArray("hello\r\n\r\n") << 400;
    QTest::newRow("cabeçalho sem dois pontos") << QByteArray("GET / HTTP/1.1\r\nHost\r\n\r\n") << 400;
    // The blank line that ends the head never comes. The server must close at its deadline without
    // a reply, which pedirBruto reports as status 0.
    QTest::newRow("nunca termina") << QByteArray("GET / HTTP/1.1\r\nHost: localhost\r\n") << 0;
}

void tst_kml::pedidosRuins()
{
    QFETCH(QByteArray, pedido);
    QFETCH(int, status);
    // One session for every row.
    std::unique_ptr<sessaoTeste>& s = m_sessao;
    if (!s) {
        sessaoTeste::opcoes o;
        o.ajustarFrota = ajustar;
        s = std::make_unique<sessaoTeste>(o);
        QVERIFY(s->logar());
    }
    auto* servidor = s->janela()->findChild<miniServidor*>();
    QVERIFY(servidor);
    // Milliseconds, set before the connection is made: short enough for the unfinished head to be
    // dropped while pedirBruto is still waiting.
    servidor->setPrazoCabecalho(300);
    const respostaHttp r = pedirBruto(servidor->getPorta(), pedido);
    QCOMPARE(r.status, status);
    QVERIFY(r.fechada);
    // A refusal must not carry any piece of the document, neither a placemark nor a vehicle's
    // text.
    if (status != 200)
        QVERIFY2(!r.bruto.contains("Placemark") && !r.bruto.contains("Equipamento"), r.bruto.left(200).constData());
    if (status == 405)
        QVERIFY(r.bruto.contains("\r\nAllow: GET, HEAD\r\n"));
    // Whatever came before, a plain request is still served.
    const respostaHttp normal = pedirBruto(servidor->getPorta(), "GET / HTTP/1.1\r\nHost: 127.0.0.1:1\r\n\r\n");
    QCOMPARE(normal.status, 200);
    QVERIFY(normal.corpo.contains("Placemark"));
}

// Follows one server through login, logoff and a second login, then checks the network link file
// that the menu entry writes.
void tst_kml::vidaDoServidor()
{
    sessaoTeste s;
    s.iniciar();
    QVERIFY(s.acao(QStringLiteral("&Ver veículos no Google Earth")));
    // Before the login the entry exists but cannot be used.
    QVERIFY(!s.acao(QStringLiteral("&Ver veículos no Google Earth"))->isEnabled());
    QVERIFY(s.logar());
    QVERIFY(s.acao(QStringLiteral("&Ver veículos no Google Earth"))->isEnabled());
    auto* servidor = s.janela()->findChild<miniServidor*>();
    QVERIFY(servidor);
    const quint16 porta = servidor->getPorta();

    // Logged off and in again: the same server on the same port.
    s.janela()->logar();
    ESPERAR_IGUAL(s.janela()->getEstadoLogin(), frmMain::DESLOGADO);
    // The central's script and the login answers are prepared again before the second logar(),
    // which goes through the whole login once more.
    frotaTeste::roteirizarLogin(s.central(), s.frota());
    s.responderLogin();
    s.janela()->logar();
    ESPERAR_IGUAL(s.janela()->getEstadoLogin(), frmMain::LOGADO);
    // The count rules out a second server left beside the first; the pointer and the port rule out
    // a replacement. A link already open in the viewer depends on that port.
    QCOMPARE(s.janela()->findChildren<miniServidor*>().size(), 1);
    QCOMPARE(s.janela()->findChild<miniServidor*>(), servidor);
    QCOMPARE(servidor->getPorta(), porta);

    // The entry writes the network link and hands it to the desktop.
    programaAbridorTeste abridor;
    QVERIFY(s.acionar(QStringLiteral("&Ver veículos no Google Earth")));
    QCOMPARE(abridor.aoFim().size(), 1);
    QCOMPARE(QUrl(abridor.aoFim().at(0)).toLocalFile(), doUsuario(QStringLiteral("posicao_veiculos.kml")));
    QVERIFY(trabalhoVazio());
    QFile link(doUsuario(QStringLiteral("posicao_veiculos.kml")));
    QVERIFY(link.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(link.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(linhas.size(), 15); // 14 lines, each ended by a line feed
    QCOMPARE(linhas.at(0), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // The name holds an invisible soft hyphen, U+00AD, between "veí" and "culos"; it is spelled
    // out so that an editor cannot lose it.
    QCOMPARE(linhas.at(3), QStringLiteral("<name>Posição dos veí") + QChar(0x00AD) + QStringLiteral("culos</name>"));
    QCOMPARE(linhas.at(7), QStringLiteral("<href>http://127.0.0.1:%1/</href>").arg(porta));
    QCOMPARE(linhas.at(9), QStringLiteral("<refreshInterval>60</refreshInterval>"));
    QCOMPARE(linhas.at(13), QStringLiteral("</kml>"));
    // Closed here because the same QFile is opened again below, after the entry has rewritten the
    // file.
    link.close();

    // The interval is the settings dialog's refresh time.
    auto* config = s.janela<frmConfig>();
    QVERIFY(config);
    // 2 min 30 s is 2 × 60 + 30 = 150 seconds, the unit of refreshInterval.
    config->setTempoUpdateGoogle(QTime(0, 2, 30));
    QVERIFY(s.acionar(QStringLiteral("&Ver veículos no Google Earth")));
    // The list of opened documents keeps growing, so the second use of the entry makes it two.
    QCOMPARE(abridor.aoFim().size(), 2);
    QVERIFY(link.open(QIODevice::ReadOnly));
    // value(9) gives an empty string when the file is too short, so the comparison fails instead
    // of reading past the end.
    QCOMPARE(QString::fromUtf8(link.readAll()).split(QLatin1Char('\n')).value(9),
             QStringLiteral("<refreshInterval>150</refreshInterval>"));
    s.sair();
}

void tst_kml::portaOcupada()
{
    // Port 0 lets the system pick a free port. The listener lives to the end of the test, so the
    // port stays taken for the login and for the menu entry.
    QTcpServer ocupante;
    QVERIFY(ocupante.listen(QHostAddress::LocalHost, 0));
    sessaoTeste s;
    {
        // The inner block destroys the QSettings, which writes the values out before logar() runs.
        QSettings config(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"), QStringLiteral("vendaral"));
        config.setValue(QStringLiteral("janConfig/tipoPortaGoogle"), 1);
        config.setValue(QStringLiteral("janConfig/vlrPortaPadraoGoogle"), int(ocupante.serverPort()));
    }
    QVERIFY(s.logar());
    auto* servidor = s.janela()->findChild<miniServidor*>();
    QVERIFY(servidor);
    // The server object exists even when it could not listen; port 0 is how it says so.
    QCOMPARE(servidor->getPorta(), quint16(0));
    const QString texto = QStringLiteral("Servidor Interno não pode ser inicializado. Informe outra porta.");
    // Counts the messages with exactly this text, reading the list afresh at each call.
    auto caixas = [&] {
        int n = 0;
        for (const auto& m : s.prompts().mensagens)
            n += m.texto == texto;
        return n;
    };
    ESPERAR_IGUAL(caixas(), 1);
    // The entry says so again instead of writing a link to no port.
    programaAbridorTeste abridor;
    QVERIFY(s.acionar(QStringLiteral("&Ver veículos no Google Earth")));
    QVERIFY(abridor.aoFim().isEmpty());
    // One message from the login and one from the entry.
    QCOMPARE(caixas(), 2);
    QVERIFY(!QFile::exists(doUsuario(QStringLiteral("posicao_veiculos.kml"))));
    s.sair();
}

void tst_kml::leitorLento()
{
    // A globe viewer that takes its time over the document of a large fleet: the transfer lasts
    // well past the time a request head is given, and the whole body still arrives.
    cliConf conf;
    QVERIFY(conf.iniciarBd().isEmpty());
    // One transaction around the 20,000 vehicle and position inserts spares a commit for each of
    // them.
    conf.iniciarTransacao();
    conf.insCliente(2000, QStringLiteral("Transportes São João"), QStringLiteral("11 5555"), QStringLiteral("Rua A"));
    for (int i = 1; i <= 10000; ++i) {
        // Padding to five digits gives PLC00001 to PLC10000, so sorting by plate is also sorting
        // by number.
        conf.insVeiculo(quint32(i), 2000, QStringLiteral("PLC%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Modelo"),
                        QStringLiteral("Branco"), QStringLiteral("Caminhão %1").arg(i), 1, 2, 235, 0, 1, 2, 3, 4, 5, 6, 7, 8,
                        9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 1, 1, QStringLiteral("rota"), QStringLiteral("nota1"),
                        QStringLiteral("nota2"), QStringLiteral("descr1"), QStringLiteral("descr2"), QStringLiteral("frota"),
                        QStringLiteral("grupo"), 13, 2, 5, 0, 3, false);
        // Each vehicle moves 0.00001 degree from the one before, so the last is 0.1 degree away:
        // latitude -23.45, longitude -46.73.
        conf.insVeiculo_posicao(quint32(i), QStringLiteral("2024-03-05 14:07:09"), 60, 1, 0, 12, -23.55 + i * 1e-5,
                                -46.63 - i * 1e-5, QStringLiteral("BR"), QStringLiteral("SP"), QStringLiteral("São Paulo"),
                                QStringLiteral("Avenida Paulista"), QStringLiteral("Bela Vista"), 1000, 1, 0,
                                QStringLiteral("Base"), 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 1,
                                QStringLiteral("123456.7"), i, QStringLiteral("1800"), QStringLiteral("21"),
                                QStringLiteral("22"), QStringLiteral("23"), 0, 0, 0, 0, QStringLiteral("1"), QStringLiteral("12"));
    }
    conf.finalizarTransacao();
    // No parent, as the server lives on the stack. It is declared after the cache it is given, so
    // it is destroyed first.
    miniServidor servidor(nullptr, &conf);
    QVERIFY(servidor.getPorta() != 0);

    // About 1.3 MB/s: 64 KiB every 50 ms, and no more than that held by the reader's socket.
    constexpr int kPorVez = 64 * 1024;
    QTcpSocket leitor;
    // Limits what Qt itself buffers. Without a limit the socket would take in the document as fast
    // as it is sent, and the reader would not be slow at all.
    leitor.setReadBufferSize(kPorVez);
    leitor.connectToHost(QHostAddress::LocalHost, servidor.getPorta());
    QVERIFY(testsupport::esperarAte([&] { return leitor.state() == QAbstractSocket::ConnectedState; }));
    // Asks for a small buffer on the system's side too, once there is a connected socket to apply
    // it to.
    leitor.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, kPorVez);
    leitor.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray recebido;
    QTimer ritmo;
    // Each read frees room for at most 64 KiB more; twenty a second make 1,310,720 bytes per
    // second.
    connect(&ritmo, &QTimer::timeout, [&] { recebido += leitor.read(kPorVez); });
    ritmo.start(50);
    // The socket can be disconnected with bytes still unread, so both conditions are needed before
    // the timer may stop.
    QVERIFY(testsupport::esperarAte([&] { return leitor.state() == QAbstractSocket::UnconnectedState && leitor.bytesAvailable() == 0; }));
    ritmo.stop();
    recebido += leitor.readAll();

    const int fim = recebido.indexOf("\r\n\r\n");
    QVERIFY(fim > 0);
    // The cut at fim + 2 keeps the line end of the last header, so the pattern matches even if
    // Content-Length comes last.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("\r\nContent-Length: (\\d+)\r\n")).match(QString::fromLatin1(recebido.left(fim + 2)));
    QVERIFY(m.hasMatch());
    const qint64 tamanho = m.captured(1).toLongLong();
    // Large enough that this pace takes well over the head's 5 s.
    QVERIFY2(tamanho > 10 * 1000 * 1000, QByteArray::number(tamanho).constData());
    // What follows the head and its four-byte separator must be exactly the announced length.
    QCOMPARE(qint64(recebido.size() - fim - 4), tamanho);
    QVERIFY(recebido.endsWith("</Document>\n</kml>\n"));
}

QTEST_MAIN(tst_kml)
#include "tst_kml.moc"
