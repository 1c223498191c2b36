// The speed-area editor's real view under Xvfb: it loads the stand-in page served on 127.0.0.1
// with the address the route-sheet window builds, and after the load asks the page to draw the
// area and start the map; nothing of the address or the key reaches the log.
#include "frmitensanaliserotogramavelocidadearea.h"
#include "frmrotogramafalado.h"
#include "paginaareasteste.h"
#include "sdebug.h"
#include "testsupport.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtTest>

namespace {

// The value of a JavaScript expression in the page (invalid after 5 s without an answer).
QVariant avaliar(QWebEnginePage* pagina, const QString& expressao)
{
    // The answer comes through a callback after runJavaScript has returned, so the wait below is
    // what gives it time to fill valor. Both locals are captured by reference, and valor stays an
    // invalid QVariant when no answer arrives.
    QVariant valor;
    bool pronto = false;
    pagina->runJavaScript(expressao, [&](const QVariant& v) {
        valor = v;
        pronto = true;
    });
    (void)testsupport::esperarAte([&] { return pronto; });
    return valor;
}

// The '-' tells a page that has not run its script yet from one that ran it and got no calls,
// which gives "[]". No answer gives an empty string, so a waiting comparison can ask again.
QString chamadas(QWebEnginePage* pagina)
{
    return avaliar(pagina, QStringLiteral("window.calls === undefined ? '-' : JSON.stringify(window.calls)")).toString();
}

areaSeta seta(const char* tipo, qint32 numero)
{
    areaSeta s;
    s.tipo = QString::fromLatin1(tipo);
    s.numero = numero;
    s.velocidadeSeco = 60;
    s.velocidadeChuva = 40;
    return s;
}

} // namespace

// One page server serves every data row. The editor gets the arrows and messages by address, so
// they are members here and outlive it.
class tst_web_area_setas : public QObject
{
    Q_OBJECT

    paginaAreasTeste m_pagina;
    QList<areaSeta> m_setas = {seta("E", 1), seta("S", 2)};
    MapIntStr m_mensagens{{12, QStringLiteral("Atenção")}};

private slots:
    void initTestCase() { QVERIFY(m_pagina.iniciar()); }
    void chamadasDaPagina_data();
    void chamadasDaPagina();
};

// The expected text is the exact output of JSON.stringify, so it also fixes the order: the area is
// drawn before the map starts. Type 2 draws area 17 by add_circular; type 7 leads to no drawing
// call, yet initMap still runs.
void tst_web_area_setas::chamadasDaPagina_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("circular") << 2 << QStringLiteral("[\"add_circular:17\",\"initMap\"]");
    QTest::newRow("outro tipo") << 7 << QStringLiteral("[\"initMap\"]");
}

void tst_web_area_setas::chamadasDaPagina()
{
    QFETCH(int, tipo);
    QFETCH(QString, esperado);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("log.txt"));
    SDebug::instancia().iniciaDebug(0xFF & ~SDebug::TELA, arquivo);

    // The key holds characters with a meaning in a query: unescaped, '+' would be read as a space,
    // '&' would end the value and '#' would start the fragment, so the page would see only "k y".
    const QString chave = QStringLiteral("k+y&z#1");
    const QUrl url = frmRotogramaFalado::enderecoPaginaSetas(m_pagina.endereco(), 1234, chave, QLocale::system());
    QVERIFY(url.isValid());
    {
        // The block destroys the editor before the log is closed and read, so lines written while
        // it goes down are searched too.
        frmItensAnaliseRotogramaVelocidadeArea e(nullptr, nullptr);
        e.setSetas(&m_setas);
        e.setArea(17, tipo);
        e.setUrl(url.toString(QUrl::FullyEncoded));
        e.setListasAudio(&m_mensagens, &m_mensagens);
        e.carregarSetas();
        e.show();
        auto* view = e.findChild<QWebEngineView*>(QStringLiteral("wvAreasOnline"));
        QVERIFY(view);
        // This wait also shows that the load has ended, which the direct questions to the page
        // below rely on.
        ESPERAR_IGUAL(chamadas(view->page()), esperado);
        // The page got the query as built: every value intact.
        QCOMPARE(avaliar(view->page(), QStringLiteral("window.consulta")).toString(),
                 QLatin1Char('?') + url.query(QUrl::FullyEncoded));
        // The page's own parser undoes the escapes, so this compares with the raw key, not its
        // encoded form.
        QCOMPARE(avaliar(view->page(), QStringLiteral("new URLSearchParams(window.consulta).get('key')")).toString(),
                 chave);
        QCOMPARE(avaliar(view->page(), QStringLiteral("new URLSearchParams(window.consulta).get('areaSeta')")).toString(),
                 QStringLiteral("true"));
        QVERIFY(m_pagina.ultimoPedido.startsWith("GET /mapa_areas.html?orvan=true&locale="));
        // The page opens no window and reaches no local file.
        const QWebEngineSettings* ajustes = view->page()->settings();
        QVERIFY(!ajustes->testAttribute(QWebEngineSettings::JavascriptCanOpenWindows));
        QVERIFY(!ajustes->testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls));
        QVERIFY(!ajustes->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));
        QVERIFY(view->page()->profile()->isOffTheRecord());
        QVERIFY(!view->page()->webChannel());
        e.reject();
    }
    SDebug::instancia().iniciaDebug(0, QString());
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray log = f.readAll();
    // An empty log would pass the search below, so a line known to come from this run must be
    // there first.
    QVERIFY(log.contains("carregarSetas"));
    for (const QByteArray& segredo :
         {QByteArray("k+y&z#1"), QByteArray("k%2By"), QByteArray("mapa_areas"), QByteArray("127.0.0.1")})
        QVERIFY2(!log.contains(segredo), segredo.constData());
}

int main(int argc, char** argv)
{
    // Chromium reads these flags when the engine starts, so they are set before the application
    // exists; flags already in the environment win.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    // Qt needs this attribute before the application object is built.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    registrarEstruturas();
    tst_web_area_setas t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_web_area_setas.moc"
