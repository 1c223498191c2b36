// The area web map's real view under Xvfb: it loads the stand-in page served on 127.0.0.1 and
// makes its calls after each load, with the key intact in the query; a window closed before the
// load makes none.
#include "frmcadareaonlinewebframe.h"
#include "paginaareasteste.h"
#include "testsupport.h"

#include <QApplication>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

using A = frmCadAreaOnlineWebFrame::Areas;

namespace {

// The value of a JavaScript expression in the page (invalid after 5 s without an answer).
QVariant avaliar(QWebEnginePage* pagina, const QString& expressao)
{
    QVariant valor;
    bool pronto = false;
    pagina->runJavaScript(expressao, [&](const QVariant& v) {
        valor = v;
        pronto = true;
    });
    testsupport::esperarAte([&] { return pronto; });
    return valor;
}

QString chamadas(QWebEnginePage* pagina)
{
    return avaliar(pagina, QStringLiteral("window.calls === undefined ? '-' : JSON.stringify(window.calls)")).toString();
}

} // namespace

class tst_web_mapa_areas : public QObject
{
    Q_OBJECT

    paginaAreasTeste m_pagina;

private slots:
    void initTestCase() { QVERIFY(m_pagina.iniciar()); }
    void carregaEChama();
    void fechadaAntesDaCarga();
};

void tst_web_mapa_areas::carregaEChama()
{
    const QList<A> areas = {{7, QStringLiteral("AREA ZPT")}, {9, QStringLiteral("CIRCULAR")}};
    frmCadAreaOnlineWebFrame w(nullptr, &areas, 1234, QStringLiteral("k+y&z#1"), m_pagina.endereco());
    w.show();
    auto* view = w.findChild<QWebEngineView*>(QStringLiteral("wvAreasOnline"));
    QVERIFY(view);
    const QString esperado = QStringLiteral("[\"add_area_zpt:7\",\"add_circular:9\",\"initMap\"]");
    ESPERAR_IGUAL(chamadas(view->page()), esperado);
    QCOMPARE(avaliar(view->page(), QStringLiteral("new URLSearchParams(window.consulta).get('key')")).toString(),
             QStringLiteral("k+y&z#1"));
    QCOMPARE(avaliar(view->page(), QStringLiteral("new URLSearchParams(window.consulta).get('login')")).toString(),
             QStringLiteral("1234"));
    QVERIFY(m_pagina.ultimoPedido.startsWith("GET /mapa_areas.html?orvan=true&locale="));
    // A reload runs the calls again on the new page.
    const int pedidos = m_pagina.pedidos;
    avaliar(view->page(), QStringLiteral("window.calls.push('antes'); 0"));
    view->reload();
    ESPERAR_VERDADE(m_pagina.pedidos > pedidos);
    ESPERAR_IGUAL(chamadas(view->page()), esperado);
}

void tst_web_mapa_areas::fechadaAntesDaCarga()
{
    const QList<A> areas = {{5, QStringLiteral("AREA")}};
    frmCadAreaOnlineWebFrame w(nullptr, &areas, 1, QStringLiteral("k"), m_pagina.endereco());
    auto* view = w.findChild<QWebEngineView*>(QStringLiteral("wvAreasOnline"));
    QSignalSpy fim(view, &QWebEngineView::loadFinished);
    w.show();
    w.reject();
    // The closing stopped the load; a load that finishes after it (here the page loaded again)
    // runs nothing in the page.
    const int pedidos = m_pagina.pedidos;
    view->load(QUrl(m_pagina.endereco()));
    ESPERAR_VERDADE(m_pagina.pedidos > pedidos && !fim.isEmpty() && fim.last().first().toBool());
    QCOMPARE(chamadas(view->page()), QStringLiteral("[]"));
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    tst_web_mapa_areas t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_web_mapa_areas.moc"
