// The map: projection and view state, the image source, the window and its tools, the items,
// the scene and the view, the context menus; then the image end to end through the main window.
#include "camadaveiculos.h"
#include "cliconf.h"
#include "dadosareazpt.h"
#include "dadosrelatorioposicoes.h"
#include "dadosveiculo.h"
#include "dadosveiculo_posicao.h"
#include "funcoes.h"
#include "gravadorinterface.h"
#include "graphicsimagemarea.h"
#include "graphicsimagemareazpt.h"
#include "graphicsimagempontoreferencia.h"
#include "graphicsimagemveiculo.h"
#include "graphicslinhadistancia.h"
#include "graphicslinhapontos.h"
#include "graphicspontolinhas.h"
#include "graphicsscenemapa.h"
#include "graphicsviewmapa.h"
#include "projecaomapa.h"
#include "recursos.h"
#include "sdebug.h"
#include "smapa.h"
#include "frmlocalizarendereco.h"
#include "smapaservidor.h"
#include "smenuarea.h"
#include "smenumapa.h"
#include "stoolbar.h"
#include "testsupport.h"

#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimeZone>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// The centre a new map starts from. Tests that set no centre compute their expected pixels and
// coordinates from this pair, so a different starting centre in the map breaks them all at once.
// With the starting zoom of 10000000 the 600-pixel image spans about 111.73 degrees of longitude
// and 87.34 of latitude.
constexpr double kLon0 = -49.199663;
constexpr double kLat0 = -25.53875;

// A map of its own, shown, with the view sized to the whole image and its report requests counted.
struct mapaSolto
{
    // The view keeps a fixed size, since the tests give viewport points as image pixels. Sizes
    // other than the default make room beside the image or force scrolling.
    explicit mapaSolto(QSize visao = QSize(602, 602))
    {
        mapa.reset(new sMapa(nullptr, &conf));
        mapa->visao->setFixedSize(visao);
        mapa->show();
        QVERIFY(QTest::qWaitForWindowExposed(mapa.get(), testsupport::prazoEspera()));
        // The spy is attached after the window is exposed, so requests emitted while the map is
        // built and shown are not counted and each test starts from zero.
        pedidos.reset(new QSignalSpy(mapa.get(), &sMapa::report));
    }
    // Follows servMapa at each call instead of keeping a reference, so after a change of image
    // source it reads the server now in use.
    sMapaServidor& v() { return *mapa->servMapa; }
    QWidget* tela() { return mapa->visao->viewport(); }

    // Declared before the map on purpose of lifetime: members are destroyed in reverse order, so
    // the map, which was given a pointer to this state, goes first.
    cliConf conf;
    std::unique_ptr<sMapa> mapa;
    std::unique_ptr<QSignalSpy> pedidos;
};

// Works on its own copy of the text and takes out each soft hyphen (U+00AD). Some labels carry one
// after an accented i, invisible on screen but enough to make a plain comparison fail.
QString semHifen(QString s)
{
    return s.remove(QChar(0x00AD));
}

// The recorder, with something that happens while the next menu is open, before its choice.
class gravadorMenus : public GravadorInterface
{
public:
    // Runs at most once for each assignment; leave it empty for a menu during which nothing
    // happens.
    std::function<void()> duranteMenu;

    QAction* executarMenu(QMenu* menu, const QPoint& posicao) override
    {
        // The callback is moved out and the member emptied before the call, so a menu opened from
        // inside the callback would not run it again. The base class then supplies the queued
        // choice, which means the choice is applied to a state the callback may already have
        // changed.
        if (duranteMenu)
            std::exchange(duranteMenu, nullptr)();
        return GravadorInterface::executarMenu(menu, posicao);
    }
};

} // namespace

class tst_mapa : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row,
    // so a renamed test must have its data slot renamed with it.
    void projecao_data();
    void projecao();
    void pixelParaCoordenada_data();
    void pixelParaCoordenada();
    void escadaDeZoom_data();
    void escadaDeZoom();
    void verMapaSoAproxima();
    void deslocamentos_data();
    void deslocamentos();
    void zoomPorSelecao_data();
    void zoomPorSelecao();
    void soltarSelecaoSintetizada();
    void areaRetangulo();
    void itensPorTipoEPosicao_data();
    void itensPorTipoEPosicao();
    void coordenadaSemPixelDeixaItemOculto();

    void estruturaAcoes();
    void barraDeFerramentasEGrade();
    void exclusaoDeFerramentas_data();
    void exclusaoDeFerramentas();
    void camadasEBarraDeStatus();

    void servidores_data();
    void servidores();
    void urls();
    void ticketForaDoLog();

    void medicao();
    void distanciasTexto_data();
    void distanciasTexto();
    void mouseCentralizaERoda_data();
    void mouseCentralizaERoda();
    void arrastarMapa();
    void cadeiaBotaoDireito_data();
    void cadeiaBotaoDireito();
    void duploCliqueInsereVertice();
    void menus();
    void limparTiraMedicao();

    void textoDoVeiculo_data();
    void textoDoVeiculo();
    void numerosDoTexto_data();
    void numerosDoTexto();
    void iconesDeVeiculos();
    void pinturaDosIcones();
    void iconesRecompostosEmParte();
    void posicoesAgrupadas();
    void cargaInicialNumaPassada();
    void trilhaDoRelatorio();
    void iniciarFerramentas_data();
    void iniciarFerramentas();
    void cadeiaDeRota();
    void desenhoPorCliques();
    void criarRotaPontos();
    void veiculosProximos_data();
    void veiculosProximos();
    void dicas();

private:
    // One recorder serves the whole run. Its list of menus and its queue of choices outlive each
    // test, so a test that counts menus starts by clearing the list, and one that queues choices
    // must leave none behind for the next.
    gravadorMenus* m_prompts = nullptr;
};

void tst_mapa::initTestCase()
{
    // The toolbar icons and the vehicle pictures are read from resource paths under
    // :/main/imagens, so the resources have to be ready before the first map is built.
    iniciarRecursos();
    m_prompts = new gravadorMenus;
}

// ---- projection -----------------------------------------------------------------------------

void tst_mapa::projecao_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<double>("cLon");
    QTest::addColumn<double>("cLat");
    QTest::addColumn<quint64>("zoom");
    QTest::addColumn<bool>("temPixel");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // The centre of the view falls on pixel (300, 300) whatever the zoom, because its offset is
    // zero.
    QTest::newRow("centro") << kLat0 << kLon0 << kLon0 << kLat0 << quint64(10000000) << true << 300 << 300;
    QTest::newRow("0,001 a leste e ao sul, rua")
        << kLat0 - 0.001 << kLon0 + 0.001 << kLon0 << kLat0 << quint64(610) << true << 388 << 412;
    // Half the image's width in degrees, 10000000 / 89500 / 2 = 55.87, is 300 pixels, so the point
    // lands on column 0: the formula 300 + (lon - cLon) * 89500 / zoom * 600 gives 300 - 300.
    QTest::newRow("meia imagem a oeste")
        << kLat0 << kLon0 - 0.5 * (10000000 / 89500.0) << kLon0 << kLat0 << quint64(10000000) << true << 0 << 300;
    // At zoom 1 a difference of 100 degrees would be 100 * 89500 * 600, over five thousand million
    // pixels and beyond an int. The result must saturate before the conversion. Eastward the
    // expected value is the limit itself.
    QTest::newRow("longe no zoom 1: limitado") << kLat0 << kLon0 + 100 << kLon0 << kLat0 << quint64(1) << true
                                               << int(projecaoMapa::kLimitePixel) << 300;
    // To the north and west the expected value is 300 minus the limit, not the negated limit: the
    // two directions do not saturate at mirrored pixels, so a change to the clamp must keep both
    // rows.
    QTest::newRow("longe no zoom 1, a noroeste") << kLat0 + 100 << kLon0 - 100 << kLon0 << kLat0 << quint64(1) << true
                                                 << 300 - int(projecaoMapa::kLimitePixel)
                                                 << 300 - int(projecaoMapa::kLimitePixel);
    QTest::newRow("latitude NaN") << kNaN << kLon0 << kLon0 << kLat0 << quint64(610) << false << 0 << 0;
    QTest::newRow("longitude +inf") << kLat0 << kInf << kLon0 << kLat0 << quint64(610) << false << 0 << 0;
    QTest::newRow("longitude -inf") << kLat0 << -kInf << kLon0 << kLat0 << quint64(610) << false << 0 << 0;
    // Zoom is the divisor of the scale, so 0 has no pixel and is reported as such, like a
    // coordinate that is not finite.
    QTest::newRow("zoom 0") << kLat0 << kLon0 << kLon0 << kLat0 << quint64(0) << false << 0 << 0;
}

void tst_mapa::projecao()
{
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(double, cLon);
    QFETCH(double, cLat);
    QFETCH(quint64, zoom);
    // The value -7 is a marker: when there is no pixel, the call must leave both outputs as they
    // were, and a stray 0 would look like a real column or row.
    int x = -7, y = -7;
    QTEST(projecaoMapa::paraPixel(lat, lon, cLon, cLat, zoom, &x, &y), "temPixel");
    QFETCH(bool, temPixel);
    if (temPixel) {
        QTEST(x, "x");
        QTEST(y, "y");
    } else {
        QCOMPARE(x, -7);
        QCOMPARE(y, -7);
    }
}

void tst_mapa::pixelParaCoordenada_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::newRow("centro") << 300 << 300 << kLat0 << kLon0;
    // The corner is half a span from the centre: -49.199663 + 55.865921787709 = 6.666258787709,
    // and -25.53875 - 43.668122270742 = -69.206872270742. Rows grow downwards while latitude grows
    // northwards, hence the minus sign on the latitude.
    QTest::newRow("canto sudeste") << 600 << 600 << -69.206872270742 << 6.666258787709;
    QTest::newRow("canto noroeste") << 0 << 0 << kLat0 + 0.5 * 10000000 / 114500.0 << kLon0 - 0.5 * 10000000 / 89500.0;
}

void tst_mapa::pixelParaCoordenada()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(double, lat);
    QFETCH(double, lon);
    cliConf conf;
    sMapa mapa(nullptr, &conf);
    double a = 0, b = 0;
    mapa.pixelParaCoordenada(x, y, 600, 600, 89500, 114500, a, b);
    QVERIFY2(qAbs(a - lat) < 1e-9, qPrintable(QString::number(a, 'f', 12)));
    QVERIFY2(qAbs(b - lon) < 1e-9, qPrintable(QString::number(b, 'f', 12)));
}

// ---- view state -------------------------------------------------------------------------------

void tst_mapa::escadaDeZoom_data()
{
    QTest::addColumn<quint64>("inicio");
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<quint64>("fim");
    QTest::addColumn<int>("pedidos");
    // The expected values follow a ladder of eight levels, from 0 to 7: 610, 1220, 2441, 9765,
    // 39062, 625000, 1250000, 10000000. A smaller number is a closer view, so zooming in from
    // 10000000 goes one step down, to 1250000, and asks for one new image.
    QTest::newRow("aproximar do máximo") << quint64(10000000) << "in" << quint64(1250000) << 1;
    QTest::newRow("aproximar de Estado") << quint64(625000) << "in" << quint64(39062) << 1;
    QTest::newRow("afastar de Rodovia") << quint64(39062) << "out" << quint64(625000) << 1;
    // At either end of the ladder the step changes nothing, and then no image is requested either.
    QTest::newRow("aproximar na Rua") << quint64(610) << "in" << quint64(610) << 0;
    QTest::newRow("afastar no máximo") << quint64(10000000) << "out" << quint64(10000000) << 0;
    // The form used by the wheel moves the zoom but leaves the request to the centring that
    // follows, so that one turn of the wheel does not ask for two images.
    QTest::newRow("roda aproxima sem pedir") << quint64(2441) << "in-" << quint64(1220) << 0;
    QTest::newRow("roda afasta sem pedir") << quint64(2441) << "out-" << quint64(9765) << 0;
    // The value 19531 lies between 9765 and 39062 and is not on the ladder. A step looks for the
    // current value among the levels, finds none and stays put, rather than jumping to the nearest
    // level.
    QTest::newRow("fora da escada: parado (in)") << quint64(19531) << "in" << quint64(19531) << 0;
    QTest::newRow("fora da escada: parado (out)") << quint64(19531) << "out" << quint64(19531) << 0;
    QTest::newRow("nível 0") << quint64(19531) << "nivel 0" << quint64(610) << 1;
    QTest::newRow("nível 6") << quint64(610) << "nivel 6" << quint64(1250000) << 1;
    // Choosing the level already in force, or a level outside 0 to 7, neither changes the zoom nor
    // asks for an image.
    QTest::newRow("nível igual") << quint64(1220) << "nivel 1" << quint64(1220) << 0;
    QTest::newRow("nível 8") << quint64(1220) << "nivel 8" << quint64(1220) << 0;
    QTest::newRow("nível -1") << quint64(1220) << "nivel -1" << quint64(1220) << 0;
}

void tst_mapa::escadaDeZoom()
{
    QFETCH(quint64, inicio);
    QFETCH(QString, operacao);
    mapaSolto m;
    // Written directly to the server state, so setting the starting zoom makes no request of its
    // own. In the branches below, the two actions go through the form that requests an image,
    // while false asks for the silent one.
    m.v().zoom = inicio;
    if (operacao == QLatin1String("in"))
        m.mapa->actZoomIn->trigger();
    else if (operacao == QLatin1String("out"))
        m.mapa->actZoomOut->trigger();
    else if (operacao == QLatin1String("in-"))
        m.mapa->zoomIn(false);
    else if (operacao == QLatin1String("out-"))
        m.mapa->zoomOut(false);
    else
        m.mapa->setZoom(operacao.section(QLatin1Char(' '), 1).toInt());
    QTEST(m.v().zoom, "fim");
    QTEST(m.pedidos->count(), "pedidos");
}

void tst_mapa::verMapaSoAproxima()
{
    mapaSolto m;
    // The zoom passed to verMapa is only a ceiling: at 1220 the view is already closer than
    // 1250000, so it stays at 1220 while the centre moves and an image is still requested.
    m.v().zoom = 1220;
    m.mapa->verMapa(-23.5, -46.6, false, 1250000);
    QCOMPARE(m.v().zoom, quint64(1220));
    QCOMPARE(m.v().latitude, -23.5);
    QCOMPARE(m.v().longitude, -46.6);
    QCOMPARE(m.pedidos->count(), 1);
    // The three-argument form uses 1220, and a request is made even when nothing changed.
    m.v().zoom = 10000000;
    m.mapa->verMapa(-23.5, -46.6, false);
    QCOMPARE(m.v().zoom, quint64(1220));
    m.mapa->verMapa(-23.5, -46.6, false);
    QCOMPARE(m.pedidos->count(), 3);
}

void tst_mapa::deslocamentos_data()
{
    QTest::addColumn<QString>("botao");
    QTest::addColumn<int>("sLon");
    QTest::addColumn<int>("sLat");
    // Each button is given as a pair of signs, longitude then latitude: east and north are
    // positive. The northwest button, for instance, is -1 and 1.
    for (auto b : {std::make_tuple("btnNO", -1, 1), std::make_tuple("btnN", 0, 1), std::make_tuple("btnNE", 1, 1),
                   std::make_tuple("btnO", -1, 0), std::make_tuple("btnL", 1, 0), std::make_tuple("btnSO", -1, -1),
                   std::make_tuple("btnS", 0, -1), std::make_tuple("btnSE", 1, -1)})
        QTest::newRow(std::get<0>(b)) << QString::fromLatin1(std::get<0>(b)) << std::get<1>(b) << std::get<2>(b);
}

void tst_mapa::deslocamentos()
{
    QFETCH(QString, botao);
    QFETCH(int, sLon);
    QFETCH(int, sLat);
    mapaSolto m;
    QPushButton* const botoes[] = {m.mapa->btnNO, m.mapa->btnN, m.mapa->btnNE, m.mapa->btnO,
                                   m.mapa->btnL,  m.mapa->btnSO, m.mapa->btnS, m.mapa->btnSE};
    const QStringList nomes = {"btnNO", "btnN", "btnNE", "btnO", "btnL", "btnSO", "btnS", "btnSE"};
    // The button is found by its place in the list of names, so the array and the list must keep
    // the same order.
    QTest::mouseClick(botoes[nomes.indexOf(botao)], Qt::LeftButton);
    // Half an image at the widest zoom: 55.865921787709 degrees of longitude, 43.668122270742 of latitude;
    // no clamping at the poles.
    QVERIFY(qAbs(m.v().longitude - (kLon0 + sLon * 55.865921787709)) < 1e-9);
    QVERIFY(qAbs(m.v().latitude - (kLat0 + sLat * 43.668122270742)) < 1e-9);
    QCOMPARE(m.v().zoom, quint64(10000000));
    QCOMPARE(m.pedidos->count(), 1);
}

void tst_mapa::zoomPorSelecao_data()
{
    QTest::addColumn<quint64>("inicio");
    QTest::addColumn<double>("largura");
    QTest::addColumn<quint64>("fim");
    QTest::addColumn<int>("pedidos");
    // The new zoom is the old one divided by 600 / width: 39062 / (600 / 300) = 19531. The sign of
    // the width, which comes from the direction of the drag, is dropped.
    QTest::newRow("metade") << quint64(39062) << 300.0 << quint64(19531) << 1;
    QTest::newRow("metade, arrastada para a esquerda") << quint64(39062) << -300.0 << quint64(19531) << 1;
    // The result would be 10000000 / (600 / 1200) = 20000000, past the widest zoom, so the zoom is
    // kept and no image is requested. A width of zero or NaN is refused in the same way, before it
    // can become a divisor or a zoom.
    QTest::newRow("o dobro do máximo: recusado") << quint64(10000000) << 1200.0 << quint64(10000000) << 0;
    QTest::newRow("largura zero: recusado") << quint64(39062) << 0.0 << quint64(39062) << 0;
    QTest::newRow("600: o mesmo zoom") << quint64(39062) << 600.0 << quint64(39062) << 0;
    QTest::newRow("largura NaN: recusado") << quint64(39062) << kNaN << quint64(39062) << 0;
}

void tst_mapa::zoomPorSelecao()
{
    QFETCH(quint64, inicio);
    QFETCH(double, largura);
    mapaSolto m;
    m.v().zoom = inicio;
    m.mapa->setRectZoomSelecao(10, 10, largura, 40); // the first call only builds the rectangle, hidden
    // The rectangle exists after the first call but is not shown yet; a second call is needed
    // before it can be seen and before its hiding can be tested.
    QVERIFY(m.mapa->retZoomSelecao && !m.mapa->retZoomSelecao->isVisible());
    m.mapa->setRectZoomSelecao(10, 10, largura, 40);
    QVERIFY(m.mapa->retZoomSelecao->isVisible());
    m.mapa->calcularZoomSelecao(450, 150, largura);
    QTEST(m.v().zoom, "fim");
    QTEST(m.pedidos->count(), "pedidos");
    QVERIFY(!m.mapa->retZoomSelecao->isVisible());
    // The centre moved to the pixel in every case.
    double lat = 0, lon = 0;
    // The expected centre is worked out with the zoom in force before the selection, as the pixel
    // was picked on the image drawn at that zoom. A refused zoom still moves the centre.
    projecaoMapa::paraCoordenada(450, 150, 600, 600, 89500, 114500, kLon0, kLat0, inicio, &lat, &lon);
    QCOMPARE(m.v().latitude, lat);
    QCOMPARE(m.v().longitude, lon);
    // Off the ladder, the ladder is frozen until a level is chosen.
    if (m.v().zoom == 19531) {
        m.mapa->zoomIn();
        m.mapa->zoomOut();
        QCOMPARE(m.v().zoom, quint64(19531));
        // The signal is emitted by hand, as if the user had picked entry 4. It takes the zoom back
        // to 39062, a ladder value, and from there one step in reaches 9765 again.
        m.mapa->cmbZoom->activated(4);
        QCOMPARE(m.v().zoom, quint64(39062));
        m.mapa->zoomIn();
        QCOMPARE(m.v().zoom, quint64(9765));
    }
}

void tst_mapa::soltarSelecaoSintetizada()
{
    mapaSolto m;
    m.v().zoom = 39062;
    m.mapa->actZoomSelecao->setChecked(true);
    // No mouse press is sent here, so the corner that a press would have stored is set by hand;
    // the drop then measures the selection from it.
    m.mapa->visao->inicioSelecao = QPoint(100, 100);
    QMimeData dados;
    // The format name travels as the text of the data. The view looks at the drag's data when
    // deciding whether to accept it, as the check after the enter event shows.
    dados.setText(QStringLiteral("application/x-dnditemdata"));
    QDragEnterEvent entrar(QPoint(100, 100), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m.tela(), &entrar);
    QVERIFY(entrar.isAccepted());
    // The move builds the selection rectangle while the button is held. The drop below then does
    // the zoom from the end point, so both events are needed to follow the path of a real drag.
    QDragMoveEvent mover(QPoint(250, 180), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m.tela(), &mover);
    QVERIFY(m.mapa->retZoomSelecao);
    QDropEvent soltar(QPointF(400, 200), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m.tela(), &soltar);
    // Centre: the middle of the two points; width 301 (Qt's two-point rectangle is inclusive).
    double lat = 0, lon = 0;
    projecaoMapa::paraCoordenada(250, 150, 600, 600, 89500, 114500, kLon0, kLat0, 39062, &lat, &lon);
    QCOMPARE(m.v().latitude, lat);
    QCOMPARE(m.v().longitude, lon);
    // The float arithmetic is repeated on purpose of matching: 39062 / (600 / 301) is about
    // 19596.1 and is cut to 19596. Taking 300 as the width would give 19531 instead.
    QCOMPARE(m.v().zoom, quint64(std::trunc(float(39062) / (600.0f / 301.0f))));
    QCOMPARE(m.pedidos->count(), 1);
}

void tst_mapa::areaRetangulo()
{
    cliConf conf;
    sMapa mapa(nullptr, &conf);
    // About 50 km a side near the equator: the product of the two whole sides, beyond 32 bits.
    const dadosAreaZpt z(1, "z", "", 0.0, 0.0, 0.4496, 0.4496, "", "", false);
    const double h = graphicsViewMapa::distanciaEntrePontos(0.0, 0.0, 0.4496, 0.0);
    const double w = graphicsViewMapa::distanciaEntrePontos(0.0, 0.0, 0.0, 0.4496);
    // Each side is cut to whole metres before the product. Both sides are about 50001 metres here,
    // so the area is near 2500100001, above the 32-bit maximum of 2147483647: the product must be
    // made in 64 bits.
    const qint64 esperado = qint64(h) * qint64(w);
    QVERIFY(esperado > std::numeric_limits<qint32>::max());
    QCOMPARE(mapa.calcularAreaRetangulo(z), double(esperado));
    QCOMPARE(graphicsViewMapa::distanciaEntrePontos(-25.5, -49.2, -25.5, -49.2), 0.0);
}

// ---- items ------------------------------------------------------------------------------------

void tst_mapa::itensPorTipoEPosicao_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QRectF>("geometria"); // after a re-lay at the start view, in scene pixels
    // A vertex is an 8 by 8 square centred on its pixel, so for pixel (300, 300) its position is
    // (296, 296). The type numbers count up from Qt's first user type, 65536.
    QTest::newRow("vértice de rota") << "rota" << 65546 << QRectF(296, 296, 8, 8);
    QTest::newRow("vértice de medida") << "medida" << 65547 << QRectF(296, 296, 8, 8);
    // A vertex built with kind 2 is left out when the scene is laid again, and so stays at the
    // origin.
    QTest::newRow("vértice tipo 2: não recolocado") << "tipo2" << 65544 << QRectF(0, 0, 8, 8);
    QTest::newRow("segmento") << "segmento" << 65538 << QRectF();
    QTest::newRow("segmento medido") << "distancia" << 65539 << QRectF();
    // The first corner given is the southeast one, yet the rectangle starts at (310, 320) and
    // spans 10 by 20: it runs right and down from the first corner by the absolute differences.
    QTest::newRow("ponto de referência, 1º canto a sudeste") << "ponto" << 65540 << QRectF(310, 320, 10, 20);
    QTest::newRow("área ZPT") << "zpt" << 65548 << QRectF(290, 280, 10, 20);
    QTest::newRow("área") << "area" << 65541 << QRectF(300, 300, 10, 20);
    QTest::newRow("área vazia") << "areaVazia" << 65541 << QRectF();
    QTest::newRow("veículo: canto sobre o ponto") << "veiculo" << 65543 << QRectF(310, 320, 4, 4);
}

namespace {

// Coordinates whose pixel at the start view is (300 + dx, 300 + dy): the middle of the pixel.
double lonDe(double dx)
{
    // The half pixel is added away from the centre, so that rounding errors cannot tip the value
    // into the neighbouring pixel. The offset is cut towards zero: -10.5 becomes -10, hence pixel
    // 290, and 10.5 becomes 10, hence 310. It holds only for the starting centre and zoom.
    return kLon0 + (dx + (dx < 0 ? -0.5 : 0.5)) * (10000000 / 89500.0) / 600.0;
}

double latDe(double dy)
{
    // Subtracted, because a positive dy is a lower row and therefore a lower latitude.
    return kLat0 - (dy + (dy < 0 ? -0.5 : 0.5)) * (10000000 / 114500.0) / 600.0;
}

QRectF geometria(QGraphicsItem* i)
{
    // Items are placed in two ways: vertices and vehicles by their position, rectangles and areas
    // by the geometry they hold while the position stays put. The casts are valid only because the
    // type number has been matched first; segments fall to the default and compare as an empty
    // rectangle.
    switch (i->type()) {
    case 65544:
    case 65546:
    case 65547: return QRectF(i->pos(), QSizeF(8, 8));
    case 65540:
    case 65548: return static_cast<QGraphicsRectItem*>(i)->rect();
    case 65541: return static_cast<QGraphicsPolygonItem*>(i)->polygon().boundingRect();
    case 65543: return QRectF(i->pos(), static_cast<QGraphicsPixmapItem*>(i)->pixmap().size());
    default: return QRectF();
    }
}

} // namespace

void tst_mapa::itensPorTipoEPosicao()
{
    QFETCH(QString, item);
    cliConf conf;
    sMapa mapa(nullptr, &conf);
    graphicsSceneMapa* cena = mapa.cena;
    graphicsViewMapa* v = mapa.visao;
    QGraphicsItem* criado = nullptr;
    if (item == "rota" || item == "medida" || item == "tipo2") {
        criado = new graphicsPontoLinhas(cena, v, QString(), 0, kLon0, kLat0, true,
                                         item == "rota" ? 0 : item == "medida" ? 1 : 2);
    } else if (item == "segmento" || item == "distancia") {
        auto* a = new graphicsPontoLinhas(cena, v, QString(), 0, kLon0, kLat0, true, 0);
        auto* b = new graphicsPontoLinhas(cena, v, QString(), 0, lonDe(100), latDe(50), true, 0);
        if (item == "segmento") {
            v->ligarPontos(a, b, kLon0, kLat0, 10000000);
            criado = a->linhaSeguinte;
            QCOMPARE(b->linhaAnterior, a->linhaSeguinte);
            // Segments join the pixels themselves, not the corners of the vertices: the line
            // starts at (300, 300) although the first vertex is positioned at (296, 296).
            QCOMPARE(a->linhaSeguinte->line(), QLineF(300, 300, 400, 350));
        } else {
            criado = new graphicsLinhaDistancia(cena, v, a, b);
        }
    } else if (item == "ponto") {
        auto* p = new graphicsImagemPontoReferencia(cena, v);
        p->pontoReferencia =
            dadosPontoReferencia(1, 0, "p", "", latDe(20), lonDe(10), latDe(0), lonDe(0), "", 0, "", 0);
        cena->addItem(p);
        criado = p;
    } else if (item == "zpt") {
        auto* z = new graphicsImagemAreaZpt(cena, v);
        z->areaZpt = dadosAreaZpt(1, "z", "", latDe(-20), lonDe(-10), latDe(0), lonDe(0), "", "", false);
        cena->addItem(z);
        criado = z;
    } else if (item == "area" || item == "areaVazia") {
        auto* a = new graphicsImagemArea(cena, v);
        if (item == "area")
            a->lstPontos << ponto(lonDe(0), latDe(0)) << ponto(lonDe(10), latDe(0)) << ponto(lonDe(10), latDe(20));
        cena->addItem(a);
        criado = a;
    } else {
        QImage img(4, 4, QImage::Format_ARGB32);
        img.fill(Qt::red);
        auto* i = new graphicsImagemVeiculo(img, cena);
        i->longitude = lonDe(10);
        // The scene owns an item once it is added, so nothing here deletes the ones made with new.
        i->latitude = latDe(20);
        cena->addItem(i);
        criado = i;
    }
    QTEST(criado->type(), "tipo");
    cena->reajustar();
    QTEST(geometria(criado), "geometria");
    if (item == "areaVazia")
        QVERIFY(static_cast<graphicsImagemArea*>(criado)->poligono.isEmpty());
}

void tst_mapa::coordenadaSemPixelDeixaItemOculto()
{
    cliConf conf;
    sMapa mapa(nullptr, &conf);
    auto* p = new graphicsPontoLinhas(mapa.cena, mapa.visao, QString(), 0, kLon0, kLat0, true, 0);
    auto* q = new graphicsPontoLinhas(mapa.cena, mapa.visao, QString(), 0, kLon0, kLat0, true, 0);
    mapa.visao->ligarPontos(p, q, kLon0, kLat0, 10000000);
    auto* a = new graphicsImagemArea(mapa.cena, mapa.visao);
    // One vertex without a number is enough to hide the whole area; drawing only the remaining
    // vertices would show a different shape.
    a->lstPontos << ponto(kLon0, kLat0) << ponto(kNaN, kLat0);
    mapa.cena->addItem(a);
    mapa.cena->reajustar();
    QVERIFY(p->isVisible());
    // The coordinate goes bad after a good lay, which is what lets the test see that the position
    // is kept and only the visibility changes.
    p->latitude = kInf;
    mapa.cena->reajustar();
    QVERIFY(!p->isVisible());
    // A segment needs both its ends, so it is hidden along with the bad one, while the vertex at
    // its other end stays visible.
    QVERIFY(!p->linhaSeguinte->isVisible());
    QCOMPARE(p->pos(), QPointF(296, 296)); // the last good position stays
    QVERIFY(!a->isVisible());
    QVERIFY(q->isVisible());
}

// ---- window and tools -------------------------------------------------------------------------

void tst_mapa::estruturaAcoes()
{
    // Typed from the map's description: icon, text, parent (w widget, t toolbar), checkable,
    // checked, tool tip = text, status tip, enabled (the four lists are built with the map).
    struct linha
    {
        // A pointer to member, so one loop can read each action out of the map under test; the
        // expected row is written independently of the map's own construction.
        QAction* sMapa::*membro;
        const char* icone;
        const char* texto;
        char pai;
        bool checavel, marcada, dica;
        const char* status;
        bool habilitada;
    };
    const linha kTabela[] = {
        {&sMapa::actCadastroPontoReferencia, "cadastro_ponto_referencia.png", "&Cadastro de Pontos de referências", 'w',
         false, false, false, "Janela para cadastro de pontos de referências", true},
        {&sMapa::actCadastroArea, "cadastro_area.png", "&Cadastro de Áreas", 'w', false, false, false,
         "Janela para cadastro de áreas", true},
        {&sMapa::actCadastroRota, "cadastro_rota.png", "&Cadastro de Rotas", 'w', false, false, false,
         "Janela para cadastro de rotas", true},
        {&sMapa::actZoomIn, "zoom_in.png", "Aproximar", 't', false, false, false, "", true},
        {&sMapa::actZoomOut, "zoom_out.png", "Afastar", 't', false, false, false, "", true},
        {&sMapa::actZoomSelecao, "zoom_selecao.png", "Zoom por seleção", 't', true, false, false, "", true},
        {&sMapa::actDesenharPontoReferencia, "desenhar_ponto_referencia.png", "Desenhar ponto de referência", 't', true,
         false, true, "", true},
        {&sMapa::actDesenharArea, "desenhar_area.png", "Desenhar área", 't', true, false, true, "", true},
        {&sMapa::actDesenharRota, "desenhar_rota.png", "Desenhar Rota", 't', true, false, true, "", true},
        {&sMapa::actCriarRotaComPontos, "criar_rota_pontos_atuais.png", "Criar rota com os pontos atuais", 't', false,
         false, true, "", true},
        {&sMapa::actInsPontoRota, "inserir_novo_ponto.png", "Insere um novo ponto na rota", 't', false, false, true, "",
         true},
        {&sMapa::actSalvar, "salvar_mapa.png", "Salvar", 't', false, false, true, "", true},
        {&sMapa::actEditar, "editar_mapa.png", "Modo de edição", 't', true, false, true, "", true},
        {&sMapa::actDistancia, "distancia.png", "Medir a distância", 't', true, false, true, "", true},
        {&sMapa::actCentralizar, "centralizar.png", "Centralizar com um clique", 't', true, true, false, "", true},
        {&sMapa::actVisVeiculos, "visualizar_veiculos.png", "Visualizar ve\u00ed\u00adculos", 't', true, true, false, "",
         true},
        {&sMapa::actVisPontosReferencia, "visualizar_pontos_referencia.png", "Visualizar pontos de referência", 't',
         true, true, false, "", true},
        {&sMapa::actVisAreas, "visualizar_areas.png", "Visualizar áreas", 't', true, true, false, "", true},
        {&sMapa::actVisBotDirecao, "visualizar_botoes_direcao.png", "Visualizar botões de direção", 't', true, true,
         false, "", true},
        {&sMapa::actVisStatusBar, "visualizar_barra_status.png", "Visualizar barra de status", 't', true, true, false,
         "", true},
        {&sMapa::actCadastroAreaZpt, "cadastro_area_zpt.png", "&Cadastro de Áreas ZPT", 'w', false, false, false,
         "Janela para cadastro de áreas ZPT", true},
        {&sMapa::actDesenharAreaZpt, "desenhar_area_zpt.png", "Desenhar área ZPT", 't', true, false, true, "", true},
        {&sMapa::actVisAreasZpt, "visualizar_areas_zpt.png", "Visualizar áreas ZPT", 't', true, true, false, "", true},
        {&sMapa::actDragDrop, "hand_open.png", "Aplicar Drag and Drop no mapa", 't', true, false, false, "", true},
    };
    cliConf conf;
    sMapa mapa(nullptr, &conf);
    QCOMPARE(mapa.windowTitle(), QStringLiteral("Mapa"));
    // Collects the actions met, so the count at the end proves that each row names a different
    // one: two rows pointing at the same action would make the set smaller than the table.
    QSet<QAction*> vistas;
    for (const linha& l : kTabela) {
        QAction* a = mapa.*l.membro;
        QVERIFY2(a, l.texto);
        vistas << a;
        QCOMPARE(a->text(), QString::fromUtf8(l.texto));
        QCOMPARE(a->parent(), l.pai == 'w' ? static_cast<QObject*>(&mapa) : mapa.barraFerramentas);
        QCOMPARE(a->isCheckable(), l.checavel);
        QCOMPARE(a->isChecked(), l.marcada);
        QCOMPARE(a->statusTip(), QString::fromUtf8(l.status));
        QCOMPARE(a->isEnabled(), l.habilitada);
        QVERIFY(a->shortcut().isEmpty());
        // Checked only where the row asks for it; a row with false says nothing about what the
        // tool tip is.
        if (l.dica)
            QCOMPARE(a->toolTip(), a->text());
        QCOMPARE(a->icon().cacheKey() != 0, true);
        // Both sides through an icon of the file (see figura()).
        const QIcon esperado(QStringLiteral(":/main/imagens/") + QLatin1String(l.icone));
        // The comparison uses a size the picture really has, and both sides go through the same
        // conversion, so neither scaling nor pixel format can make equal pictures differ.
        const QSize tamanho = esperado.availableSizes().value(0);
        QVERIFY2(!tamanho.isEmpty(), l.icone);
        QCOMPARE(a->icon().pixmap(tamanho).toImage().convertToFormat(QImage::Format_ARGB32),
                 esperado.pixmap(tamanho).toImage().convertToFormat(QImage::Format_ARGB32));
    }
    QCOMPARE(vistas.size(), 24);
    QCOMPARE(mapa.lblCidade->textFormat(), Qt::PlainText);
    QCOMPARE(mapa.lblCoordenadas->textFormat(), Qt::PlainText);
    QCOMPARE(mapa.lblCidade->text(), QStringLiteral(" UF-Cidade "));
    QCOMPARE(mapa.barraStatus->currentMessage(), QStringLiteral("Iniciando..."));
    QVERIFY(!mapa.barraProgresso->isVisibleTo(&mapa));
    QCOMPARE(mapa.barraProgresso->maximumWidth(), 100);
    // A new map starts on the central server, at the widest zoom and with an image of 600 by 600
    // pixels, the figures the projection tests are worked with.
    QCOMPARE(mapa.servMapa, mapa.servMapaPadrao);
    QCOMPARE(mapa.servMapa->zoom, quint64(10000000));
    QCOMPARE(mapa.servMapa->largura, 600);
    QCOMPARE(mapa.servMapa->altura, 600);
    for (QPushButton* b : {mapa.btnNO, mapa.btnN, mapa.btnNE, mapa.btnO, mapa.btnL, mapa.btnSO, mapa.btnS, mapa.btnSE}) {
        QCOMPARE(b->size(), QSize(20, 20));
        QVERIFY(b->text().isEmpty());
        QVERIFY(!b->icon().isNull());
    }
}

void tst_mapa::barraDeFerramentasEGrade()
{
    cliConf conf;
    sMapa mapa(nullptr, &conf);
    QCOMPARE(mapa.barraFerramentas->windowTitle(), QStringLiteral("Ferramentas de mapa"));
    QVERIFY(mapa.barraFerramentas->fixo());
    // The toolbar in order: "|" a separator, "#" the zoom combo.
    const QStringList esperado = {
        "&Cadastro de Pontos de referências", "&Cadastro de Áreas", "&Cadastro de Áreas ZPT", "&Cadastro de Rotas", "|",
        "Desenhar ponto de referência", "Desenhar área", "Desenhar área ZPT", "Desenhar Rota",
        "Criar rota com os pontos atuais", "Insere um novo ponto na rota", "|", "Salvar", "Modo de edição",
        "Medir a distância", "Centralizar com um clique", "Aplicar Drag and Drop no mapa", "|", "#", "Aproximar",
        "Afastar", "Zoom por seleção", "|", "Visualizar veículos", "Visualizar pontos de referência",
        "Visualizar áreas", "Visualizar áreas ZPT", "Visualizar botões de direção", "Visualizar barra de status"};
    QStringList visto;
    // A separator also is an action, and the combo sits in the toolbar behind an action of its
    // own, so each is recognised before the text is read. The result checks order as well as
    // presence.
    for (QAction* a : mapa.barraFerramentas->actions()) {
        if (a->isSeparator())
            visto << "|";
        else if (mapa.barraFerramentas->widgetForAction(a) == mapa.cmbZoom)
            visto << "#";
        else
            visto << semHifen(a->text());
    }
    QCOMPARE(visto, esperado);
    QStringList niveis;
    for (int i = 0; i < mapa.cmbZoom->count(); ++i) {
        niveis << mapa.cmbZoom->itemText(i);
        // The entries carry no data: the position in the list is the zoom level, which is why
        // their order has to follow the ladder from the closest view to the widest.
        QVERIFY(!mapa.cmbZoom->itemData(i).isValid());
    }
    QCOMPARE(niveis, QStringList({"Rua", "Avenida", "Bairro", "Cidade", "Rodovia", "Estado",
                                  QString::fromUtf8("Pa\u00ed\u00ads"), "Máximo"}));
    QCOMPARE(mapa.cmbZoom->currentIndex(), 7);
    QCOMPARE(mapa.cmbZoom->toolTip(), QString::fromUtf8("N\u00ed\u00advel de zoom"));

    // The grid: row, column, spans, alignment.
    struct celula
    {
        QWidget* w;
        int linha, coluna, linhas, colunas;
        Qt::Alignment alinhamento;
    };
    const celula kGrade[] = {
        {mapa.barraFerramentas, 0, 0, 1, 3, {}},
        {mapa.btnNO, 1, 0, 1, 1, Qt::AlignRight | Qt::AlignBottom},
        {mapa.btnN, 1, 1, 1, 1, Qt::AlignHCenter | Qt::AlignBottom},
        {mapa.btnNE, 1, 2, 1, 1, Qt::AlignLeft | Qt::AlignBottom},
        {mapa.btnO, 2, 0, 1, 1, Qt::AlignRight | Qt::AlignVCenter},
        {mapa.visao, 2, 1, 1, 1, Qt::AlignCenter},
        {mapa.btnL, 2, 2, 1, 1, Qt::AlignLeft | Qt::AlignVCenter},
        {mapa.btnSO, 3, 0, 1, 1, Qt::AlignRight | Qt::AlignTop},
        {mapa.btnS, 3, 1, 1, 1, Qt::AlignHCenter | Qt::AlignTop},
        {mapa.btnSE, 3, 2, 1, 1, Qt::AlignLeft | Qt::AlignTop},
        {mapa.barraStatus, 6, 0, 1, 3, {}},
    };
    QGridLayout* g = mapa.layoutGrade;
    QCOMPARE(mapa.layout(), g);
    for (const celula& c : kGrade) {
        // indexOf gives -1 for a widget that is not in the layout, and that would be no valid
        // index for the calls below.
        const int i = g->indexOf(c.w);
        QVERIFY(i >= 0);
        int l = 0, col = 0, ls = 0, cs = 0;
        g->getItemPosition(i, &l, &col, &ls, &cs);
        QCOMPARE(QList<int>({l, col, ls, cs}), QList<int>({c.linha, c.coluna, c.linhas, c.colunas}));
        QCOMPARE(g->itemAt(i)->alignment(), c.alinhamento);
    }
    // The legend: under the view, three balls and their texts.
    QLayoutItem* legenda = g->itemAtPosition(5, 1);
    QVERIFY(legenda && legenda->layout());
    QCOMPARE(legenda->alignment(), Qt::Alignment(Qt::AlignLeft));
    QStringList textos;
    // A label holding a picture is written as "o" and the others as their text, so the colours of
    // the balls are not compared, only their places between the texts.
    for (int i = 0; i < legenda->layout()->count(); ++i)
        if (auto* l = qobject_cast<QLabel*>(legenda->layout()->itemAt(i)->widget()))
            textos << (l->pixmap() && !l->pixmap()->isNull() ? QStringLiteral("o") : l->text());
    QCOMPARE(textos, QStringList({"o", "Posição GPRS  | ", "o", "Posição de Memória  | ", "o", "Posição Satelital"}));
    QVERIFY(!g->itemAtPosition(4, 1));
}

void tst_mapa::exclusaoDeFerramentas_data()
{
    // Actions by letter: C centralizar, D distância, E editar, A desenhar área, R desenhar rota,
    // P desenhar ponto, Z desenhar ZPT, H drag and drop, S zoom por seleção. "+X" checks X, "-X"
    // unchecks it; the result lists the checked ones.
    QTest::addColumn<QString>("passos");
    QTest::addColumn<QString>("marcadas");
    QTest::newRow("início") << "" << "C";
    // The expected letters are in alphabetical order, because the test reads the tools back from a
    // map sorted by key, not in the order of the steps.
    QTest::newRow("distância tira centralizar") << "+D" << "D";
    QTest::newRow("editar tira centralizar e distância") << "+D +E" << "E";
    QTest::newRow("distância não tira desenho") << "+A +D" << "AD";
    // Starting to draw turns editing on and turns off measuring, panning and centring, so of +D +H
    // +R only E and R remain.
    QTest::newRow("desenho liga editar, tira o resto") << "+D +H +R" << "ER";
    QTest::newRow("trocar de desenho") << "+R +A" << "AE";
    QTest::newRow("centralizar termina o desenho") << "+Z +C" << "C";
    QTest::newRow("desmarcar desenho termina") << "+P -P" << "C";
    QTest::newRow("seleção tira arrastar e centralizar") << "+H +S" << "S";
    QTest::newRow("desmarcar seleção centraliza") << "+E +D +S -S" << "C";
    // The tool checked last ends up off. Checking H unchecks S; unchecking S checks C, as the row
    // above shows; and C turns panning off again, leaving C alone.
    QTest::newRow("arrastar tira seleção, que recentraliza") << "+S +H" << "C";
    QTest::newRow("arrastar e medir") << "+H +D" << "D";
}

void tst_mapa::exclusaoDeFerramentas()
{
    QFETCH(QString, passos);
    cliConf conf;
    sMapa mapa(nullptr, &conf);
    const QMap<QChar, QAction*> a = {{'C', mapa.actCentralizar},  {'D', mapa.actDistancia},
                                     {'E', mapa.actEditar},       {'A', mapa.actDesenharArea},
                                     {'R', mapa.actDesenharRota}, {'P', mapa.actDesenharPontoReferencia},
                                     {'Z', mapa.actDesenharAreaZpt}, {'H', mapa.actDragDrop},
                                     {'S', mapa.actZoomSelecao}};
    // The first character of a step is the sign and the second the letter. Setting the state by
    // code fires the same toggle signals as a click, so the exclusions run between one step and
    // the next.
    for (const QString& p : passos.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        a.value(p.at(1))->setChecked(p.at(0) == QLatin1Char('+'));
    QString marcadas;
    for (auto i = a.constBegin(); i != a.constEnd(); ++i)
        if (i.value()->isChecked())
            marcadas += i.key();
    QTEST(marcadas, "marcadas");
    // The drag mode of the view must follow the state of the tool at the end, also when another
    // tool switched panning off.
    QCOMPARE(mapa.visao->dragMode(), mapa.actDragDrop->isChecked() ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
    // The four drawing connections are back in place after every drawing slot.
    mapa.actCentralizar->setChecked(true);
    // Centring, drawing, centring again: each switch has to undo the former one a second time. A
    // drawing slot that cut its connections and did not restore them would pass the steps above
    // and fail here.
    mapa.actDesenharArea->setChecked(true);
    QVERIFY(mapa.actEditar->isChecked());
    mapa.actCentralizar->setChecked(true);
    QVERIFY(!mapa.actDesenharArea->isChecked());
}

void tst_mapa::camadasEBarraDeStatus()
{
    mapaSolto m;
    QImage img(4, 4, QImage::Format_ARGB32);
    auto* veiculo = new graphicsImagemVeiculo(img, m.mapa->cena);
    m.mapa->cena->addItem(veiculo);
    // Each item goes both into the scene and into the map's own list, as the map keeps the loaded
    // ones, so that the layer switches find it.
    m.mapa->lstVeiculos << veiculo;
    auto* area = new graphicsImagemArea(m.mapa->cena, m.mapa->visao);
    m.mapa->cena->addItem(area);
    m.mapa->lstAreas << area;
    m.mapa->actVisVeiculos->setChecked(false);
    QVERIFY(!veiculo->isVisible());
    QVERIFY(area->isVisible());
    m.mapa->actVisAreas->setChecked(false);
    QVERIFY(!area->isVisible());
    m.mapa->actVisVeiculos->setChecked(true);
    QVERIFY(veiculo->isVisible());
    m.mapa->actVisStatusBar->setChecked(false);
    // The city label goes with the status bar that holds it.
    QVERIFY(!m.mapa->barraStatus->isVisible());
    QVERIFY(!m.mapa->lblCidade->isVisible());
    m.mapa->actVisBotDirecao->setChecked(false);
    for (QPushButton* b : {m.mapa->btnNO, m.mapa->btnS, m.mapa->btnSE})
        QVERIFY(!b->isVisible());
    m.mapa->actVisBotDirecao->setChecked(true);
    QVERIFY(m.mapa->btnN->isVisible());
    // The toolbar is pinned.
    m.mapa->barraFerramentas->setVisible(false);
    QVERIFY(m.mapa->barraFerramentas->isVisible());
    // Hiding the widget says so.
    QSignalSpy visivel(m.mapa.get(), &sMapa::visible);
    m.mapa->setVisible(false);
    QCOMPARE(visivel.count(), 1);
    QCOMPARE(visivel.at(0).at(0).toBool(), false);
}

// ---- image source -----------------------------------------------------------------------------

void tst_mapa::servidores_data()
{
    QTest::addColumn<int>("escolhido");  // the settings' kind: 0 central, 1 MapServer, 2 Geoportal
    QTest::addColumn<quint32>("classe"); // classe_local
    QTest::addColumn<int>("tipoAtual");  // sMapaServidor::tipo of the current server
    QTest::addColumn<int>("gravado");    // the kind written back
    QTest::addColumn<QString>("host");
    for (int escolhido = 0; escolhido < 3; ++escolhido) {
        for (quint32 classe = 0; classe < 4; ++classe) {
            int tipo = 1, gravado = 0;
            QString host;
            // The class is a set of bits: bit 0 allows the MapServer kind and bit 1 the Geoportal
            // one. Kind 2 with class 1 has no bit 1, so it falls back to the central server and 0
            // is written back. Note that the settings and the server number the kinds differently:
            // settings 1 is type 2, and settings 2 is type 0.
            if (escolhido == 1 && (classe & 1)) {
                tipo = 2;
                gravado = 1;
                // The address stored below has no port; the expected host has one, so it is joined
                // to the address when the source is configured.
                host = "ms.exemplo:8080";
            } else if (escolhido == 2 && (classe & 2)) {
                tipo = 0;
                gravado = 2;
                host = "gp.exemplo";
            }
            QTest::addRow("tipo %d classe %u", escolhido, classe) << escolhido << classe << tipo << gravado << host;
        }
    }
}

void tst_mapa::servidores()
{
    QFETCH(int, escolhido);
    QFETCH(quint32, classe);
    mapaSolto m;
    m.conf.setMapaMapServerEnd("ms.exemplo");
    m.conf.setMapaGeoportalEnd("gp.exemplo");
    m.conf.setTipoServidorMapa(escolhido);
    m.conf.setClasseLocal(classe);
    m.v().zoom = 9765;
    m.v().latitude = -23.5;
    m.v().longitude = -46.6;
    // The view was set on the server in use before this call. Zoom and centre must be copied to
    // the newly chosen one, so that a change of source shows the same place.
    m.mapa->configServMapa();
    QTEST(m.mapa->servMapa->tipo, "tipoAtual");
    QTEST(m.conf.getTipoServidorMapa(), "gravado");
    QCOMPARE(m.v().zoom, quint64(9765));
    QCOMPARE(m.v().latitude, -23.5);
    QCOMPARE(m.v().longitude, -46.6);
    QCOMPARE(m.v().largura, 600);
    QFETCH(QString, host);
    if (!host.isEmpty())
        QCOMPARE(m.v().host, host);
    // A web kind fetches nothing; the central server is asked through a one-off connection.
    m.mapa->getMapaImagem();
    QCOMPARE(m.mapa->barraStatus->currentMessage(), QStringLiteral("Solicitando mapa..."));
    // The message appears for each kind, but the report signal goes out only for type 1, the
    // central server.
    QCOMPARE(m.pedidos->count(), m.v().tipo == 1 ? 1 : 0);
    // Back to the central server: the view survives.
    m.conf.setTipoServidorMapa(0);
    m.mapa->configServMapa();
    QCOMPARE(m.mapa->servMapa, m.mapa->servMapaPadrao);
    QCOMPARE(m.v().zoom, quint64(9765));
    QCOMPARE(m.v().longitude, -46.6);
}

void tst_mapa::urls()
{
    cliConf conf;
    sMapa mapa(nullptr, &conf);
    sMapaServidor* ms = mapa.servMapaMapServer;
    ms->setHost("h:8080");
    ms->longitude = kLon0;
    ms->latitude = kLat0;
    ms->zoom = 10000000;
    ms->altura = ms->largura = 600;
    // Coordinates are written with six significant digits, so -49.199663 becomes -49.1997 and
    // -25.53875 becomes -25.5388. Fields without a value keep their names, and their order is part
    // of what is compared.
    QCOMPARE(ms->getUrl(), QStringLiteral("http://h:8080/MapServer/xservmapa1?&CX=-49.1997&CY=-25.5388&Z=10000000"
                                          "&H=600&W=600&N=0&P1=&X1=0&Y1=0&RT1=&E1=&PICFRM=PNG"));
    QCOMPARE(ms->url, ms->getUrl());
    ms->setHost("h");
    QCOMPARE(ms->getUrlGeocode("Rua XV"), QStringLiteral("http://h/xinfo1Rua%20XV"));
    // Values are encoded, never taken as query syntax.
    ms->p1 = "a&Z=1";
    // Without the encoding the & would end P1 and the rest would be read as a second Z, overriding
    // the zoom.
    QVERIFY(ms->getUrl().contains("&P1=a%26Z%3D1&"));
    // The central server is not reached by URL, so both builders give an empty text for it.
    QCOMPARE(mapa.servMapaPadrao->getUrl(), QString());
    QCOMPARE(mapa.servMapaPadrao->getUrlGeocode("x"), QString());
    // The arguments are the host, the picture format and the kind. Format 2 gives JPG and kind 0
    // gives the name ending in GP.
    sMapaServidor gp("g.exemplo", 2, 0);
    gp.setTicket("0A1B2C3D-0000-1111-2222-333344445555");
    QCOMPARE(gp.nome, QStringLiteral("sMapaServidor_GP"));
    QCOMPARE(gp.formatoTexto, QStringLiteral("JPG"));
    QVERIFY(gp.getUrl().startsWith("http://g.exemplo/mapapp/avl/xservmapa1.asp?Ticket=0A1B2C3D-0000-1111-2222-"
                                   "333344445555&CX=0&CY=0&Z=0&H=0&W=0&N=0&P1=&X1=0&Y1=0&RT1=&E1=&PICFRM=JPG"));
    QCOMPARE(gp.getUrlGeocode(" a"), QStringLiteral("http://g.exemplo/mapapp/geocode/xgeocode1.asp?TICKET="
                                                    "0A1B2C3D-0000-1111-2222-333344445555%20a"));
    // Values outside the known ones are not an error: an unknown kind leaves the name without an
    // ending and an unknown format falls back to PNG.
    QCOMPARE(sMapaServidor("x", 7, 9).nome, QStringLiteral("sMapaServidor_"));
    QCOMPARE(sMapaServidor("x", 7, 9).formatoTexto, QStringLiteral("PNG"));
    QCOMPARE(sMapaServidor("x", 0, 1).formatoTexto, QStringLiteral("GIF"));
    // A host that would move the request elsewhere gives no URL.
    for (const char* ruim : {"h/x", "u@h", "h?a=1", "h#f", "h x", "", "h:porta"}) {
        gp.setHost(QString::fromLatin1(ruim));
        QVERIFY2(gp.getUrl().isEmpty(), ruim);
        // The stored URL has to be emptied as well. The earlier calls left a good one there, and
        // keeping it would let a request go to the former host.
        QVERIFY2(gp.url.isEmpty(), ruim);
        QVERIFY2(gp.getUrlGeocode("r").isEmpty(), ruim);
    }
}

void tst_mapa::ticketForaDoLog()
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("log.txt");
    SDebug::instancia().iniciaDebug(255, arquivo);
    const QString ticket = "9F8E7D6C-1111-2222-3333-444455556666";
    sMapaServidor gp("g.exemplo", 1, 0);
    gp.setTicket(ticket);
    QVERIFY(gp.getUrl().contains(ticket));
    gp.getUrlGeocode("x");
    // Logging is turned off before the file is read, which also keeps this file from receiving the
    // lines of later tests.
    SDebug::instancia().iniciaDebug(0, QString());
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray log = f.readAll();
    // This line proves that the URL was in fact logged, with the ticket blanked. Without it, an
    // empty log would satisfy the check that the ticket is absent.
    QVERIFY(log.contains("url=http://g.exemplo/mapapp/avl/xservmapa1.asp?Ticket=&CX="));
    QVERIFY(!log.contains(ticket.toLatin1()));
}

// ---- scene and view ---------------------------------------------------------------------------

namespace {

int contarTipo(QGraphicsScene* cena, int tipo)
{
    // The scene lists hidden items too, so the count tells whether an item still exists and not
    // whether it can be seen.
    int n = 0;
    for (QGraphicsItem* i : cena->items())
        n += i->type() == tipo;
    return n;
}

void clicar(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
{
    QTest::mousePress(w, b, {}, p);
    QTest::mouseRelease(w, b, {}, p);
}

void menuEm(QWidget* w, QPoint p)
{
    // The event is sent by itself, as a simulated press of the right button brings no menu with
    // it.
    QContextMenuEvent e(QContextMenuEvent::Mouse, p, w->mapToGlobal(p));
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

void tst_mapa::medicao()
{
    mapaSolto m(QSize(702, 702)); // room to press beside the image
    m.mapa->actDistancia->setChecked(true);
    graphicsViewMapa* v = m.mapa->visao;
    clicar(m.tela(), QPoint(100, 100));
    QCOMPARE(v->lstPontosDistancia.size(), 1);
    QVERIFY(v->lstLinhasDistancia.isEmpty());
    // A nonzero starting latitude goes with a measurement in progress; ending the tool sets it
    // back to 0.
    QVERIFY(v->latitudeInicial != 0);
    // The same point again: 0 m, not NaN.
    clicar(m.tela(), QPoint(100, 100));
    // Two clicks on one spot still make a segment. Rounding can push the cosine of a zero angle
    // just past 1, whose arc cosine is not a number, so this case needs its own check.
    QCOMPARE(v->lstLinhasDistancia.size(), 1);
    QCOMPARE(v->lstLinhasDistancia.last()->textoDistancia, QStringLiteral("Distância = 0 metros"));
    // A press outside the image adds no vertex.
    clicar(m.tela(), QPoint(650, 100));
    QCOMPARE(v->lstPontosDistancia.size(), 2);
    // Inside again: one segment from the last point, vertices and points in step.
    clicar(m.tela(), QPoint(100, 400));
    QCOMPARE(v->lstPontosDistancia.size(), 3);
    QCOMPARE(v->lstLinhasDistancia.size(), 2);
    graphicsLinhaDistancia* l = v->lstLinhasDistancia.last();
    double lat1 = 0, lon1 = 0, lat2 = 0, lon2 = 0;
    m.mapa->pixelParaCoordenada(100, 100, 600, 600, 89500, 114500, lat1, lon1);
    m.mapa->pixelParaCoordenada(100, 400, 600, 600, 89500, 114500, lat2, lon2);
    const double d = graphicsViewMapa::distanciaEntrePontos(lat1, lon1, lat2, lon2);
    QCOMPARE(l->textoDistancia, QStringLiteral("Distância = %1 km").arg(d / 1000, 0, 'f', 2));
    // The total equals the last segment because the first one measured 0 metres.
    QCOMPARE(v->textoDistanciaTotal, QStringLiteral("Distância Total = %1 km").arg(d / 1000, 0, 'f', 2));
    QCOMPARE(l->pontoInicial->latitude, lat1);
    QCOMPARE(l->pontoFinal->latitude, lat2);
    QVERIFY(l->isVisible() && l->pontoInicial->isVisible() && l->pontoFinal->isVisible());
    int px = 0, py = 0;
    QVERIFY(projecaoMapa::paraPixel(lat2, lon2, kLon0, kLat0, 10000000, &px, &py));
    QCOMPARE(l->pontoFinal->pos(), QPointF(px - 4, py - 4));
    // Measuring clicks must not recentre the map, so no image is asked for.
    QCOMPARE(m.pedidos->count(), 0);
    // Unchecking the tool hides the measurement (the segment made transparent); its items stay.
    m.mapa->actDistancia->setChecked(false);
    QCOMPARE(l->pen().brush().color(), QColor(Qt::transparent));
    QVERIFY(!l->pontoFinal->isVisible());
    // The list of points is emptied but the items are still owned by the scene, which is why the
    // segment can still be read here. Only clearing the map removes them.
    QVERIFY(v->lstPontosDistancia.isEmpty());
    QCOMPARE(v->latitudeInicial, 0.0);
}

void tst_mapa::distanciasTexto_data()
{
    QTest::addColumn<double>("dLat");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("total");
    // A latitude step of d metres on one meridian.
    const auto graus = [](double metros) { return metros / 6372000.0 / 0.017453292519943295; };
    QTest::newRow("igual") << 0.0 << "Distância = 0 metros" << "Distância Total = 0 metros";
    // Fractions of a metre are cut, not rounded: 5000.7 is shown as 5000. Above the switch to
    // kilometres the value is rounded to two places, so 12345.6 becomes 12.35.
    QTest::newRow("metros, cortados") << graus(5000.7) << "Distância = 5000 metros" << "Distância Total = 5000 metros";
    QTest::newRow("km com duas casas") << graus(12345.6) << "Distância = 12.35 km" << "Distância Total = 12.35 km";
    QTest::newRow("10000,5 m em km") << graus(10000.5) << "Distância = 10.00 km" << "Distância Total = 10.00 km";
}

void tst_mapa::distanciasTexto()
{
    QFETCH(double, dLat);
    cliConf conf;
    sMapa mapa(nullptr, &conf);
    graphicsViewMapa* v = mapa.visao;
    auto* a = new graphicsPontoLinhas(mapa.cena, v, QString(), 0, 0, 0, true, 1);
    auto* b = new graphicsPontoLinhas(mapa.cena, v, QString(), 0, 0, 0, true, 1);
    // The segment is made by hand and set as the current one, as a second click would leave it;
    // distancia() then writes its text there. The vertices have the measuring kind, 1, and are
    // joined to the segment on both sides.
    v->linhaDistanciaAtual = new graphicsLinhaDistancia(mapa.cena, v, a, b);
    a->linhaSeguinte = b->linhaAnterior = v->linhaDistanciaAtual;
    // Both points lie on the same meridian, so the distance depends on the latitude step alone and
    // the expected figures need no cosine of the latitude.
    v->latitudeInicial = -10;
    v->longitudeInicial = -50;
    v->latitudeFinal = -10 + dLat;
    v->longitudeFinal = -50;
    v->distancia();
    QTEST(v->linhaDistanciaAtual->textoDistancia, "texto");
    QTEST(v->textoDistanciaTotal, "total");
}

void tst_mapa::mouseCentralizaERoda_data()
{
    QTest::addColumn<QPoint>("rolagem");
    QTest::newRow("sem rolagem") << QPoint(0, 0);
    QTest::newRow("rolado") << QPoint(120, 70);
}

void tst_mapa::mouseCentralizaERoda()
{
    QFETCH(QPoint, rolagem);
    // A view smaller than the image is needed to have anything to scroll. At 302 pixels about half
    // of the 600 remains out of sight, enough for offsets of 120 and 70.
    mapaSolto m(rolagem.isNull() ? QSize(602, 602) : QSize(302, 302));
    graphicsViewMapa* v = m.mapa->visao;
    v->horizontalScrollBar()->setValue(rolagem.x());
    v->verticalScrollBar()->setValue(rolagem.y());
    QCOMPARE(v->pixelImagem(QPoint(0, 0)), rolagem);
    const QPoint tela(150, 100);
    // The pixel of the image is the viewport point plus the scroll offset: with the offset (120,
    // 70), a click at (150, 100) is pixel (270, 170). Forgetting the offset passes the first row
    // and fails the second.
    const QPoint pixel = tela + rolagem;
    double lat = 0, lon = 0;
    projecaoMapa::paraCoordenada(pixel.x(), pixel.y(), 600, 600, 89500, 114500, kLon0, kLat0, 10000000, &lat, &lon);
    clicar(m.tela(), tela);
    QCOMPARE(m.v().latitude, lat);
    QCOMPARE(m.v().longitude, lon);
    QCOMPARE(m.pedidos->count(), 1);
    // A right click does not centre.
    clicar(m.tela(), tela, Qt::RightButton);
    QCOMPARE(m.pedidos->count(), 1);

    // The wheel: one ladder step, then centring on the pixel under the pointer.
    auto roda = [&](QPoint delta, QPoint em) {
        // The given delta is passed as the angle, with an empty pixel delta. Its y part decides
        // the direction: 120 zooms in, and a value that is not positive zooms out, unless the turn
        // is horizontal.
        QWheelEvent e(QPointF(em), QPointF(m.tela()->mapToGlobal(em)), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m.tela(), &e);
    };
    roda(QPoint(0, 120), tela);
    QCOMPARE(m.v().zoom, quint64(1250000));
    // One click and one turn of the wheel: two requests. The zoom step stays silent and the
    // centring asks.
    QCOMPARE(m.pedidos->count(), 2);
    projecaoMapa::paraCoordenada(pixel.x(), pixel.y(), 600, 600, 89500, 114500, lon, lat, 1250000, &lat, &lon);
    roda(QPoint(0, 0), tela); // no delta zooms out
    QCOMPARE(m.v().zoom, quint64(10000000));
    roda(QPoint(120, 0), tela); // a horizontal wheel does nothing
    QCOMPARE(m.v().zoom, quint64(10000000));
    QCOMPARE(m.pedidos->count(), 3);
    // The mouse's pixel goes to the coordinates label on a tooltip request.
    QHelpEvent ajuda(QEvent::ToolTip, tela, m.tela()->mapToGlobal(tela));
    QCoreApplication::sendEvent(m.tela(), &ajuda);
    double la = 0, lo = 0;
    // Worked out with the map's present centre and zoom, which the turns of the wheel have moved,
    // so the label must follow the current view.
    m.mapa->pixelParaCoordenada(pixel.x(), pixel.y(), 600, 600, 89500, 114500, la, lo);
    QCOMPARE(m.mapa->lblCoordenadas->text(), latitudeGMS(la) + " " + longitudeGMS(lo));
}

void tst_mapa::arrastarMapa()
{
    mapaSolto m;
    m.mapa->actDragDrop->setChecked(true);
    QVERIFY(!m.mapa->actCentralizar->isChecked());
    // Press and release at the same spot is a drag of length zero: the centre stays and no image
    // is asked for.
    QTest::mousePress(m.tela(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseRelease(m.tela(), Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(m.pedidos->count(), 0);
    QTest::mousePress(m.tela(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseRelease(m.tela(), Qt::LeftButton, {}, QPoint(150, 130));
    QCOMPARE(m.pedidos->count(), 1);
    // The image follows the hand, so the centre moves the other way. Dragging 50 pixels right and
    // 30 down takes 111.73 * 50 / 600 = 9.31 degrees off the longitude, giving about -58.51, and
    // adds 87.34 * 30 / 600 = 4.37 to the latitude, giving about -21.17.
    QCOMPARE(m.v().longitude, 10000000 / 89500.0 * (-50 / 600.0) + kLon0);
    QCOMPARE(m.v().latitude, kLat0 - 10000000 / 114500.0 * (-30 / 600.0));
}

void tst_mapa::cadeiaBotaoDireito_data()
{
    QTest::addColumn<int>("vertice");
    QTest::addColumn<bool>("editando");
    QTest::addColumn<bool>("sai");
    // Only a vertex with a neighbour on each side is taken out, and only while a route is being
    // drawn. With three vertices that is number 1.
    QTest::newRow("meio") << 1 << true << true;
    QTest::newRow("primeiro") << 0 << true << false;
    QTest::newRow("último") << 2 << true << false;
    QTest::newRow("meio, fora do desenho de rota") << 1 << false << false;
}

void tst_mapa::cadeiaBotaoDireito()
{
    QFETCH(int, vertice);
    QFETCH(bool, editando);
    mapaSolto m;
    graphicsViewMapa* v = m.mapa->visao;
    if (editando) {
        m.mapa->actDesenharRota->setChecked(true);
        // The tool's own first point goes: the test lays its chain.
        m.mapa->removerPontosRota();
    }
    QCOMPARE(m.mapa->actEditar->isChecked(), editando);
    QList<graphicsPontoLinhas*> p;
    // The vertices land on pixels (200, 300), (300, 350) and (400, 400), well apart, so a click on
    // one cannot hit another.
    for (int i = 0; i < 3; ++i)
        p << v->criarPontoLinhas(QString(), 0, lonDe(-100 + 100 * i), latDe(50 * i), kLon0, kLat0, 10000000, true);
    v->ligarPontos(p[0], p[1], kLon0, kLat0, 10000000);
    v->ligarPontos(p[1], p[2], kLon0, kLat0, 10000000);
    // The map reaches a route through its last vertex only and walks back from there, so a chain
    // laid by hand must be announced here; otherwise removerPontosRota would not find it.
    m.mapa->ultimoPontoRota = p[2];
    QCOMPARE(contarTipo(m.mapa->cena, 65538), 2);
    // Adding 4 to the corner of the 8 by 8 vertex gives its middle.
    menuEm(m.tela(), (p[vertice]->pos() + QPointF(4, 4)).toPoint());
    QVERIFY(m_prompts->menus.isEmpty() || m_prompts->menus.last().texto != "x");
    QFETCH(bool, sai);
    QCOMPARE(contarTipo(m.mapa->cena, 65546), sai ? 2 : 3);
    QCOMPARE(contarTipo(m.mapa->cena, 65538), sai ? 1 : 2);
    if (sai) {
        // The two segments of the removed vertex are replaced by one that joins its neighbours,
        // and both of them must point to that same segment. Its line runs straight from (200, 300)
        // to (400, 400).
        QCOMPARE(p[0]->linhaSeguinte->pontoFinal, p[2]);
        QCOMPARE(p[2]->linhaAnterior, p[0]->linhaSeguinte);
        QCOMPARE(p[0]->linhaSeguinte->line(), QLineF(200, 300, 400, 400));
    }
    // The chain still walks back from its last vertex to its first.
    int n = 1;
    // Goes through linhaAnterior and pontoInicial until a vertex has no segment before it. A link
    // left pointing to the removed vertex would change the count or end in freed memory.
    for (graphicsPontoLinhas* q = m.mapa->ultimoPontoRota; q->linhaAnterior; q = q->linhaAnterior->pontoInicial)
        ++n;
    QCOMPARE(n, sai ? 2 : 3);
    m.mapa->removerPontosRota();
    QCOMPARE(contarTipo(m.mapa->cena, 65546) + contarTipo(m.mapa->cena, 65538), 0);
    QVERIFY(!m.mapa->ultimoPontoRota);
}

void tst_mapa::duploCliqueInsereVertice()
{
    mapaSolto m;
    graphicsViewMapa* v = m.mapa->visao;
    m.mapa->actDesenharRota->setChecked(true);
    m.mapa->removerPontosRota();
    auto* a = v->criarPontoLinhas(QString(), 0, lonDe(-100), latDe(0), kLon0, kLat0, 10000000, true);
    auto* b = v->criarPontoLinhas(QString(), 0, lonDe(100), latDe(0), kLon0, kLat0, 10000000, true);
    v->ligarPontos(a, b, kLon0, kLat0, 10000000);
    // The point lies halfway along the only segment, which runs from (200, 300) to (400, 300).
    QTest::mouseDClick(m.tela(), Qt::LeftButton, {}, QPoint(300, 300));
    QCOMPARE(contarTipo(m.mapa->cena, 65546), 3);
    // The new vertex is found from the first one, and then the links are checked in both
    // directions: a broken backward link would go unseen in a forward walk, although the map's own
    // walks go backwards.
    graphicsPontoLinhas* meio = a->linhaSeguinte->pontoFinal;
    QVERIFY(meio != b);
    QCOMPARE(meio->linhaSeguinte->pontoFinal, b);
    QCOMPARE(b->linhaAnterior, meio->linhaSeguinte);
    QCOMPARE(meio->linhaAnterior, a->linhaSeguinte);
    QCOMPARE(meio->pos(), QPointF(296, 296));
    QCOMPARE(m.pedidos->count(), 0);
}

void tst_mapa::menus()
{
    mapaSolto m;
    graphicsViewMapa* v = m.mapa->visao;
    m_prompts->menus.clear();
    // Empty map: "Centralizar" centres on the clicked pixel.
    m_prompts->escolhasMenu.enqueue({QString(), QVariant(0u)});
    // The queued choice has an empty text and the data value 0, which picks the entry by its data:
    // "Centralizar" on this menu and "Ocultar" on that of an area.
    menuEm(m.tela(), QPoint(450, 150));
    QCOMPARE(m_prompts->menus.size(), 1);
    QCOMPARE(m_prompts->menus.last().texto, QStringLiteral("Menu do mapa"));
    QCOMPARE(m_prompts->menus.last().textos(), QStringList({"Centralizar", "Pesquisar..."}));
    double lat = 0, lon = 0;
    projecaoMapa::paraCoordenada(450, 150, 600, 600, 89500, 114500, kLon0, kLat0, 10000000, &lat, &lon);
    QCOMPARE(m.v().latitude, lat);
    QCOMPARE(m.v().longitude, lon);
    QCOMPARE(m.pedidos->count(), 1);
    // "Pesquisar..." opens the map's address search.
    QPointer<sMenuMapa> anterior = v->menuMapa;
    // A QPointer becomes null when its object is destroyed, so it can show later that opening a
    // new menu of the kind deletes the former one and none piles up.
    QVERIFY(anterior);
    QVERIFY(anterior->actions().at(1)->isEnabled());
    QVERIFY(!m.mapa->janLocalizarEndereco->isVisible());
    m_prompts->escolhasMenu.enqueue({QStringLiteral("Pesquisar..."), QVariant()});
    menuEm(m.tela(), QPoint(450, 150));
    QVERIFY(m.mapa->janLocalizarEndereco->isVisible());
    m.mapa->janLocalizarEndereco->close();
    anterior = v->menuMapa;
    QCOMPARE(m.pedidos->count(), 1);
    // Row 0 is ignored; the earlier menu of the kind is gone.
    m_prompts->escolhasMenu.enqueue({QString(), QVariant(0u)});
    menuEm(m.tela(), QPoint(0, 150));
    QVERIFY(!anterior);
    QCOMPARE(m.pedidos->count(), 1);

    // An area: "Ocultar" hides it; a re-lay keeps it hidden.
    m.v().longitude = kLon0;
    // The centring above moved the view. It goes back to the start because lonDe and latDe only
    // give the wanted pixels there.
    m.v().latitude = kLat0;
    auto* area = new graphicsImagemArea(m.mapa->cena, v);
    area->lstPontos << ponto(lonDe(-50), latDe(-50)) << ponto(lonDe(50), latDe(-50)) << ponto(lonDe(0), latDe(50));
    m.mapa->cena->addItem(area);
    m.mapa->lstAreas << area;
    m.mapa->cena->reajustar();
    m_prompts->escolhasMenu.enqueue({QString(), QVariant(0u)});
    menuEm(m.tela(), QPoint(301, 301));
    QCOMPARE(m_prompts->menus.last().texto, QStringLiteral("Menu da área"));
    QCOMPARE(m_prompts->menus.last().textos(), QStringList({"Ocultar"}));
    QVERIFY(!area->isVisible());
    m.mapa->cena->reajustar();
    QVERIFY(!area->isVisible());
    // Hiding does not take the area off the list; it only stops being drawn.
    QCOMPARE(m.mapa->lstAreas.size(), 1);
    // The map is cleared (a logout) while the item's menu is open: "Ocultar" touches nothing.
    area->show();
    // The item is destroyed while its own menu is waiting for a choice. The menu must notice this
    // after it closes and must not use the pointer it was opened with.
    m_prompts->duranteMenu = [&m] { m.mapa->limpar(); };
    m_prompts->escolhasMenu.enqueue({QString(), QVariant(0u)});
    menuEm(m.tela(), QPoint(301, 301));
    QCOMPARE(m_prompts->menus.last().texto, QStringLiteral("Menu da área"));
    QVERIFY(m.mapa->lstAreas.isEmpty());
    // An empty queue shows that the choice was really taken, so the path after the menu did run.
    QVERIFY(m_prompts->escolhasMenu.isEmpty());

    // A vehicle icon: no menu.
    QImage img(20, 20, QImage::Format_ARGB32);
    img.fill(Qt::red);
    auto* veiculo = new graphicsImagemVeiculo(img, m.mapa->cena);
    veiculo->longitude = lonDe(-200);
    veiculo->latitude = latDe(-200);
    m.mapa->cena->addItem(veiculo);
    m.mapa->cena->reajustar();
    const int antes = m_prompts->menus.size();
    // The icon covers pixels 100 to 119 on both axes, so the point lies on it. Neither a menu of
    // its own nor that of the map beneath may open.
    menuEm(m.tela(), QPoint(105, 105));
    QCOMPARE(m_prompts->menus.size(), antes);
    // A disabled map opens none.
    m.mapa->setEnabled(false);
    menuEm(m.tela(), QPoint(450, 450));
    QCOMPARE(m_prompts->menus.size(), antes);
    // Choices left in the shared recorder would be taken by the next test that opens a menu.
    m_prompts->escolhasMenu.clear();
}

void tst_mapa::limparTiraMedicao()
{
    mapaSolto m;
    m.mapa->actDistancia->setChecked(true);
    clicar(m.tela(), QPoint(100, 100));
    clicar(m.tela(), QPoint(200, 200));
    m.mapa->actDistancia->setChecked(false); // hidden, still in the scene
    // Two measurements are in the scene now. The first was dropped from the view's list when the
    // tool was unchecked, so clearing by that list would leave it behind; the counts at the end
    // find both.
    m.mapa->actDistancia->setChecked(true);
    clicar(m.tela(), QPoint(300, 100));
    auto* area = new graphicsImagemArea(m.mapa->cena, m.mapa->visao);
    m.mapa->cena->addItem(area);
    m.mapa->lstAreas << area;
    QVERIFY(contarTipo(m.mapa->cena, 65547) > 0);
    m.mapa->limpar();
    QCOMPARE(contarTipo(m.mapa->cena, 65547), 0);
    QCOMPARE(contarTipo(m.mapa->cena, 65539), 0);
    QCOMPARE(contarTipo(m.mapa->cena, 65541), 0);
    QVERIFY(m.mapa->lstAreas.isEmpty());
    QVERIFY(m.mapa->actCentralizar->isChecked());
    QVERIFY(!m.mapa->actDistancia->isChecked());
    QCOMPARE(m.v().zoom, quint64(10000000));
}

// ---- vehicles -------------------------------------------------------------------------------

namespace {

// A map of its own over a cache of its own: vehicles and report rows are written through the
// client state; the user's zone is UTC, three hours after the server's.
struct mapaComFrota : mapaSolto
{
    mapaComFrota()
    {
        // The cache has to be set up before vehicles are written to it. The time zone is set
        // afterwards, and dates in the texts come out three hours later: 14:00 is shown as 17:00.
        conf.iniciarBd();
        conf.setTimeZone(QTimeZone(QByteArrayLiteral("UTC")));
    }
    // Writes the vehicle to the cache only; its icon is made by its first position. The long run
    // of zeros stands for fields these tests do not look at.
    void veiculo(uint32_t id, const QString& placa, uint8_t cor = 0, uint8_t operacao = 1, uint8_t satelital = 0)
    {
        conf.insVeiculo(id, 1, placa, QStringLiteral("Volvo FH"), QStringLiteral("Branco"), QStringLiteral("Carreta"),
                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, satelital, operacao,
                        QStringLiteral("rota"), QStringLiteral("n1"), QStringLiteral("n2"), QString(), QString(),
                        QString(), QString(), 1, 0, 0, 0, cor, true);
    }
    // Gives null while the vehicle has no icon, which the tests use to tell that one was not made
    // or was removed. The pointer is good only until that removal.
    graphicsImagemVeiculo* icone(uint32_t id) { return mapa->iconeVeiculo(id); }
};

struct posicaoTeste
{
    // Defaults to vehicle 1 at the centre of the start view, so a test states only the fields it
    // is about.
    uint32_t veioid = 1;
    double latitude = latDe(0), longitude = lonDe(0);
    QString data = QStringLiteral("2024-03-05 14:00:00");
    quint8 satelite = 0, memoria = 0, ignicao = 1, bloqueio = 0, velocidade = 62;
    quint16 numero = 1578;

    // Into the cache through the client state (as the login's load and the events do).
    void gravar(cliConf& c) const
    {
        // This reaches the cache and not the map: no icon is made or moved. It is for the tests
        // that read the positions back, such as the list of vehicles close to a point.
        c.insVeiculo_posicao(veioid, data, velocidade, ignicao, bloqueio, 0, latitude, longitude, "BR", "SP", "", "",
                             "", 0, satelite, memoria, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             1, "", 0, "", "", "", "", 0, 0, 0, 0, "", "");
    }
    dadosVeiculo_posicao registro() const
    {
        // Must stay in step with the fields above: velocidade, numero, satelite and memoria go by
        // position in a long list, and numbers put one place off would still compile.
        return dadosVeiculo_posicao(veioid, data, velocidade, ignicao, bloqueio, 0, latitude, longitude,
                                    QStringLiteral("BR"), QStringLiteral("SP"), QStringLiteral("S\u00e3o Paulo"),
                                    QStringLiteral("Av. Paulista"), QStringLiteral("Bela Vista"), numero, satelite,
                                    memoria, QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
                                    QString(), 0, QString(), QString(), QString(), QString(), 0, 0, 0, 0, QString(),
                                    QString());
    }
};

posicaoTeste em(uint32_t veioid, double dx, double dy)
{
    posicaoTeste p;
    p.veioid = veioid;
    p.longitude = lonDe(dx);
    p.latitude = latDe(dy);
    return p;
}

// One position, on the map at once (without waiting for the flush).
void aplicar(sMapa* mapa, const posicaoTeste& p)
{
    // The first call only queues the position; the second does at once what the map would
    // otherwise do on its own a little later.
    dadosVeiculo_posicao r = p.registro();
    mapa->insVeiculo_posicao(r);
    mapa->aplicarPosicoesPendentes();
}

// The picture of a colour code, read through the same path as the icon's (a pixmap, then an image):
// a semi-transparent pixel's round trip through a premultiplied pixmap rounds by the processor's
// own code, so an image read straight from the file may differ from it in the last bit.
QImage figura(int codigo)
{
    return QPixmap(QStringLiteral(":/main/imagens/veiculo_%1.png").arg(codigo)).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage figuraDe(graphicsImagemVeiculo* i)
{
    // The qualified name takes the picture held by Qt's own item class, which is the one the
    // comparison is about.
    return i->QGraphicsPixmapItem::pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

QList<graphicsPontoLinhas*> cadeia(graphicsPontoLinhas* ultimo)
{
    QList<graphicsPontoLinhas*> pontos;
    // Each point is put in front of those found before, so the result runs from the first vertex
    // to the last although the walk goes backwards. A null argument gives an empty list.
    for (graphicsPontoLinhas* p = ultimo; p; p = p->linhaAnterior ? p->linhaAnterior->pontoInicial : nullptr)
        pontos.prepend(p);
    return pontos;
}

} // namespace

void tst_mapa::textoDoVeiculo_data()
{
    QTest::addColumn<bool>("noCache");
    QTest::addColumn<int>("operacao");
    QTest::addColumn<int>("satelital");
    QTest::addColumn<int>("satelite");
    QTest::addColumn<int>("memoria");
    QTest::addColumn<int>("ignicao");
    QTest::addColumn<int>("bloqueio");
    QTest::addColumn<QStringList>("linhas");
    const QString veiculo = QStringLiteral("Volvo FH Branco - Carreta - n1");
    const QString data = QStringLiteral("2024-03-05 17:00:00");
    const QString local = QStringLiteral("SP S\u00e3o Paulo Bela Vista - Av. Paulista, 1578");
    // The text has eleven lines, always in the same places: plate, vehicle, operation, hybrid
    // mark, date, address, speed, memory mark, satellite mark, ignition and block. A line without
    // content is kept empty so that the rest do not shift.
    QTest::newRow("rede, em operação, ligado")
        << true << 1 << 0 << 0 << 0 << 1 << 0
        << QStringList{"ABC-1234", veiculo, "Em operação", "", data, local, "62 km/h", "", "", "Ligado",
                       "Desbloqueado"};
    QTest::newRow("memória, parado, híbrido, bloqueado")
        << true << 0 << 1 << 0 << 1 << 0 << 1
        << QStringList{"ABC-1234", veiculo, "Fora de operação", "H\u00ed\u00adbrido", data, local, "62 km/h",
                       "Posição de memória", "", "Desligado", "Bloqueado"};
    QTest::newRow("satélite") << true << 1 << 1 << 1 << 0 << 1 << 0
                              << QStringList{"ABC-1234", veiculo, "Em operação", "H\u00ed\u00adbrido", data, local,
                                             "62 km/h", "", "Posição satelital", "Ligado", "Desbloqueado"};
    // With satellite value 2 the fields that such a position does not bring are shown as "- -",
    // even though the record holds values for them: memory, ignition and block are all 1 here.
    QTest::newRow("satélite, texto livre")
        << true << 1 << 1 << 2 << 1 << 1 << 1
        << QStringList{"ABC-1234", veiculo, "- -", "H\u00ed\u00adbrido", data, local, "- -", "- -",
                       "Posição satelital - TEXTOLIVRE", "- -", "- -"};
    // A vehicle missing from the cache reads as the default record.
    QTest::newRow("fora do cache") << false << 1 << 1 << 0 << 0 << 1 << 0
                                   << QStringList{"", "  -  - ", "Fora de operação", "", data, local, "62 km/h", "",
                                                  "", "Ligado", "Desbloqueado"};
}

void tst_mapa::textoDoVeiculo()
{
    QFETCH(bool, noCache);
    QFETCH(int, operacao);
    QFETCH(int, satelital);
    mapaComFrota m;
    if (noCache)
        m.veiculo(1, QStringLiteral("ABC-1234"), 7, uint8_t(operacao), uint8_t(satelital));
    posicaoTeste p;
    QFETCH(int, satelite);
    QFETCH(int, memoria);
    QFETCH(int, ignicao);
    QFETCH(int, bloqueio);
    p.satelite = quint8(satelite);
    p.memoria = quint8(memoria);
    p.ignicao = quint8(ignicao);
    p.bloqueio = quint8(bloqueio);
    aplicar(m.mapa.get(), p);
    graphicsImagemVeiculo* i = m.icone(1);
    QVERIFY(i);
    QTEST(i->nome.split(QLatin1Char('\n')), "linhas");
    // The picture comes from the cached colour code, 7 here; the default record used for an
    // unknown vehicle has code 0.
    QCOMPARE(figuraDe(i), figura(noCache ? 7 : 0));
}

// The street number and the speed, at the ends of their widths.
void tst_mapa::numerosDoTexto_data()
{
    QTest::addColumn<int>("velocidade");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("linhaVelocidade");
    QTest::newRow("zeros") << 0 << 0 << "Av. Paulista, 0" << "0 km/h";
    QTest::newRow("um dígito a mais") << 10 << 10000 << "Av. Paulista, 10000" << "10 km/h";
    // The largest values the two fields can hold, 8 bits for the speed and 16 for the number. They
    // give the longest text, while the rows above cover a lone zero and a digit added.
    QTest::newRow("máximos") << 255 << 65535 << "Av. Paulista, 65535" << "255 km/h";
}

void tst_mapa::numerosDoTexto()
{
    QFETCH(int, velocidade);
    QFETCH(int, numero);
    mapaComFrota m;
    m.veiculo(1, QStringLiteral("ABC-1234"));
    posicaoTeste p;
    p.velocidade = quint8(velocidade);
    p.numero = quint16(numero);
    aplicar(m.mapa.get(), p);
    const QStringList linhas = m.icone(1)->nome.split(QLatin1Char('\n'));
    QCOMPARE(linhas.size(), 11);
    // Keeps what follows the last " - " of the address line, dropping the state, city and
    // district.
    QTEST(linhas.at(5).section(QStringLiteral(" - "), -1), "local");
    QTEST(linhas.at(6), "linhaVelocidade");
}

void tst_mapa::posicoesAgrupadas()
{
    mapaComFrota m;
    sMapa* mapa = m.mapa.get();
    for (uint32_t v : {1u, 2u, 3u})
        m.veiculo(v, QStringLiteral("AAA-000%1").arg(v));
    aplicar(mapa, em(1, 0, 0));
    const QPointF antes = m.icone(1)->pos();
    // Positions wait for the flush: nothing moves, no icon is made.
    auto chegar = [mapa](const posicaoTeste& p) {
        // Only queues, unlike aplicar, so the test can look at the map between the arrival and the
        // flush.
        dadosVeiculo_posicao r = p.registro();
        mapa->insVeiculo_posicao(r);
    };
    chegar(em(3, 30, 30));
    chegar(em(1, 10, 10));
    chegar(em(2, 20, 20));
    chegar(em(1, 40, 40));
    chegar(em(3, 50, 50));
    // The queue must not touch existing icons: vehicle 1 stays where it was although two newer
    // positions of it are waiting.
    QCOMPARE(m.icone(1)->pos(), antes);
    QVERIFY(!m.icone(2) && !m.icone(3));
    // A removed vehicle's waiting position does not bring its icon back.
    mapa->removerVeiculo(3);
    // At the flush: the last position of each, new icons in the order their vehicles came.
    ESPERAR_VERDADE(m.icone(2));
    // Of the two positions of vehicle 1 only the later one, (40, 40), is used, hence pixel 340.
    // Vehicle 3 came first in the queue but was removed, so the list ends as 1 and then 2.
    QCOMPARE(m.icone(1)->pos(), QPointF(340, 340));
    QCOMPARE(m.icone(2)->pos(), QPointF(320, 320));
    QVERIFY(!m.icone(3));
    QCOMPARE(mapa->lstVeiculos, (QList<graphicsImagemVeiculo*>{m.icone(1), m.icone(2)}));
    // Logout drops what waits.
    chegar(em(2, 0, 0));
    // The position queued just before must go with the clearing. The wait lets a flush already
    // scheduled run; without it, an icon that came back afterwards would be missed.
    mapa->limpar();
    QTest::qWait(100);
    QVERIFY(mapa->lstVeiculos.isEmpty());
}

void tst_mapa::iconesDeVeiculos()
{
    mapaComFrota m;
    sMapa* mapa = m.mapa.get();
    m.veiculo(1, QStringLiteral("AAA-0001"), 3);
    m.veiculo(2, QStringLiteral("BBB-0002"), 5);
    // There is no picture for code 99; the vehicle is still expected to get an icon, placed but
    // empty.
    m.veiculo(3, QStringLiteral("CCC-0003"), 99);
    for (uint32_t v : {1u, 2u, 3u})
        aplicar(mapa, em(v, -100 + 50 * int(v), 40));

    // Two positions of one vehicle: one icon, at the second, with the second's text.
    posicaoTeste p = em(1, 120, 60);
    p.data = QStringLiteral("2024-03-05 15:30:00");
    // A pixmap keeps its cache key until it is replaced or changed, so an equal key after the next
    // position proves that the picture was not loaded again.
    const qint64 figuraAntes = m.icone(1)->QGraphicsPixmapItem::pixmap().cacheKey();
    aplicar(mapa, p);
    QCOMPARE(mapa->lstVeiculos.size(), 3);
    QCOMPARE(m.icone(1)->pos(), QPointF(420, 360));
    QVERIFY(m.icone(1)->nome.contains(QStringLiteral("2024-03-05 18:30:00")));
    QCOMPARE(m.icone(1)->latitude, p.latitude);
    // The picture follows the colour code, and only its changes.
    QCOMPARE(m.icone(1)->QGraphicsPixmapItem::pixmap().cacheKey(), figuraAntes);
    QCOMPARE(figuraDe(m.icone(1)), figura(3));
    // The arguments are the colour and then the vehicle. The position applied next is the same as
    // before, so only the picture can differ.
    m.conf.atuCorIconeVeiculo(4, 1);
    aplicar(mapa, p);
    QCOMPARE(figuraDe(m.icone(1)), figura(4));
    // A code without a picture: placed, empty.
    QVERIFY(m.icone(3)->QGraphicsPixmapItem::pixmap().isNull());
    QCOMPARE(m.icone(3)->pos(), QPointF(350, 340));
    QVERIFY(m.icone(3)->isVisible());

    // A hidden vehicle that moves stays hidden, the layer on.
    mapa->setVeiculoHidden(2, true);
    // An icon shows only if three things agree: it is not marked as hidden, the layer is on and
    // its coordinate has a pixel. The mark is kept apart, in isOculto, so that changes in the
    // other two do not lose it.
    QVERIFY(!m.icone(2)->isVisible());
    aplicar(mapa, em(2, 10, 10));
    QCOMPARE(m.icone(2)->pos(), QPointF(310, 310));
    QVERIFY(mapa->actVisVeiculos->isChecked());
    QVERIFY(!m.icone(2)->isVisible());
    QVERIFY(m.icone(2)->isOculto());
    // 0 shows every icon and clears every mark.
    mapa->setVeiculoHidden(1, true);
    // Id 0 stands for all vehicles, so no real vehicle can be addressed by it. Here it also undoes
    // the single mark set just above.
    mapa->setVeiculoHidden(0, false);
    for (graphicsImagemVeiculo* i : mapa->lstVeiculos)
        QVERIFY(i->isVisible() && !i->isOculto());
    mapa->setVeiculoHidden(0, true);
    for (graphicsImagemVeiculo* i : mapa->lstVeiculos)
        QVERIFY(!i->isVisible() && i->isOculto());
    mapa->setVeiculoHidden(0, false);

    // The layer hides every icon, new ones and moved ones too.
    mapa->actVisVeiculos->setChecked(false);
    // Moving and creating icons are the two paths that could set an icon visible by mistake while
    // the layer is off, so both are tried.
    aplicar(mapa, em(1, 0, 0));
    m.veiculo(4, QStringLiteral("DDD-0004"));
    aplicar(mapa, em(4, 5, 5));
    for (graphicsImagemVeiculo* i : mapa->lstVeiculos)
        QVERIFY(!i->isVisible());
    mapa->actVisVeiculos->setChecked(true);
    for (graphicsImagemVeiculo* i : mapa->lstVeiculos)
        QVERIFY(i->isVisible());

    // A coordinate without a pixel hides that icon only, until a good one comes.
    posicaoTeste ruim = em(1, 0, 0);
    ruim.latitude = kNaN;
    aplicar(mapa, ruim);
    QVERIFY(!m.icone(1)->isVisible());
    QVERIFY(m.icone(2)->isVisible() && m.icone(4)->isVisible());
    // The bad position must not reach the view's centre either.
    QCOMPARE(mapa->servMapa->latitude, kLat0);
    // Showing all clears the marks but cannot give the icon a place: vehicle 1 stays hidden until
    // a position with a real pixel arrives.
    mapa->setVeiculoHidden(0, false);
    QVERIFY(!m.icone(1)->isVisible());
    aplicar(mapa, em(1, 1, 1));
    QVERIFY(m.icone(1)->isVisible());

    // Removal: an unknown id changes nothing; a known one takes its icon away.
    mapa->removerVeiculo(77);
    QCOMPARE(mapa->lstVeiculos.size(), 4);
    mapa->removerVeiculo(2);
    QCOMPARE(mapa->lstVeiculos.size(), 3);
    QVERIFY(!m.icone(2));
    QCOMPARE(contarTipo(mapa->cena, 65543), 3);
    // The scene re-places the icons from their coordinates with the next image.
    mapa->servMapa->longitude = lonDe(100);
    mapa->cena->reajustar();
    // The centre is now 100.5 pixels to the east and the icon 1.5, so it lies 1.5 - 100.5 = -99
    // pixels from the middle, at 201. The row is unchanged at 301.
    QCOMPARE(m.icone(1)->pos(), QPointF(201, 301));

    // Vehicles without an icon: what the table said of them holds for the icon their first
    // position makes; a vehicle the cache gets after a hide of all is not meant by it.
    m.veiculo(5, QStringLiteral("EEE-0005"));
    m.veiculo(6, QStringLiteral("FFF-0006"));
    // Vehicles 5 and 6 have no icon yet, so the choice has to be remembered by vehicle. The order
    // of calls matters: 7 enters the cache after the hide of all and is shown, while 8 is hidden
    // by a call of its own.
    mapa->setVeiculoHidden(0, true);
    mapa->setVeiculoHidden(6, false);
    m.veiculo(7, QStringLiteral("GGG-0007"));
    m.veiculo(8, QStringLiteral("HHH-0008"));
    mapa->setVeiculoHidden(8, true);
    for (uint32_t v : {5u, 6u, 7u, 8u})
        aplicar(mapa, em(v, 20 * int(v), 0));
    QVERIFY(!m.icone(5)->isVisible() && m.icone(5)->isOculto());
    QVERIFY(m.icone(6)->isVisible() && !m.icone(6)->isOculto());
    QVERIFY(m.icone(7)->isVisible());
    QVERIFY(!m.icone(8)->isVisible() && m.icone(8)->isOculto());
}

// What the view shows of the icons, read from the screen: each one's picture where it lies, the
// later one over the earlier, none of a hidden or removed vehicle, after every kind of change; and
// the tooltip of the icon on top.
void tst_mapa::pinturaDosIcones()
{
    mapaComFrota m;
    sMapa* mapa = m.mapa.get();
    m.veiculo(1, QStringLiteral("AAA-0001"), 3);
    m.veiculo(2, QStringLiteral("BBB-0002"), 5);
    m.veiculo(3, QStringLiteral("CCC-0003"), 3);
    aplicar(mapa, em(1, -100, -100));
    aplicar(mapa, em(2, -96, -100)); // over 1, 4 pixels to its right
    aplicar(mapa, em(3, 100, 100));
    // The middle pixel of the pictures is opaque: it shows the picture's own colour.
    const QPoint meio(12, 12);
    // The comparisons below are exact, so the sampled pixels must be fully opaque; a translucent
    // one would be mixed with whatever lies beneath. The two pictures must also differ there, or
    // the test could not tell which is on top.
    QCOMPARE(qAlpha(figura(3).pixel(meio)), 255);
    QCOMPARE(qAlpha(figura(5).pixel(meio)), 255);
    QVERIFY(figura(3).pixel(meio) != figura(5).pixel(meio));
    QCOMPARE(qAlpha(figura(3).pixel(meio - QPoint(2, 0))), 255);
    QCOMPARE(qAlpha(figura(5).pixel(meio - QPoint(6, 0))), 255);
    auto naTela = [&](const QPointF& cena) {
        // Grabbing the viewport paints it, so what is read is the result of the real drawing and
        // not of the items' stored state.
        const QImage tela = m.tela()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        return tela.pixel(mapa->visao->mapFromScene(cena));
    };
    auto fundo = [&] { return naTela(QPointF(550, 20)); };
    const QPointF sobreposto = QPointF(200, 200) + meio - QPointF(2, 0); // inside both icons
    // The point is (210, 212). Icon 1 starts at (200, 200), so it is its pixel (10, 12); icon 2
    // starts at (204, 200), so it is its pixel (6, 12). Whichever is drawn on top decides the
    // colour.
    QCOMPARE(naTela(sobreposto), figura(5).pixel(meio - QPoint(6, 0)));
    QCOMPARE(naTela(m.icone(3)->pos() + meio), figura(3).pixel(meio));
    // The tooltip there is the upper icon's.
    auto dica = [&](const QPointF& cena) {
        const QPoint p = mapa->visao->mapFromScene(cena);
        // A known text is shown first, so a tooltip left over from an earlier question cannot pass
        // for the answer.
        QToolTip::showText(m.tela()->mapToGlobal(p), QStringLiteral("(nenhuma)"));
        QHelpEvent e(QEvent::ToolTip, p, m.tela()->mapToGlobal(p));
        QCoreApplication::sendEvent(m.tela(), &e);
        return QToolTip::text();
    };
    QCOMPARE(dica(sobreposto), Qt::convertFromPlainText(m.icone(2)->nome));

    // Moved: shown at the new place, gone from the old.
    const QPointF antes = m.icone(3)->pos() + meio;
    aplicar(mapa, em(3, 150, 50));
    // The background is read from a place no icon covers, at scene point (550, 20), so the old
    // place of the icon must look just like an untouched part of the view.
    QCOMPARE(naTela(antes), fundo());
    QCOMPARE(naTela(m.icone(3)->pos() + meio), figura(3).pixel(meio));
    // Hidden: the icon under it shows, and has the tooltip.
    mapa->setVeiculoHidden(2, true);
    QCOMPARE(naTela(sobreposto), figura(3).pixel(meio - QPoint(2, 0)));
    QCOMPARE(dica(sobreposto), Qt::convertFromPlainText(m.icone(1)->nome));
    mapa->setVeiculoHidden(2, false);
    QCOMPARE(naTela(sobreposto), figura(5).pixel(meio - QPoint(6, 0)));
    // Another colour: the other picture.
    m.conf.atuCorIconeVeiculo(5, 3);
    aplicar(mapa, em(3, 150, 50));
    QCOMPARE(naTela(m.icone(3)->pos() + meio), figura(5).pixel(meio));
    // Re-placed by the scene for another centre.
    const QPointF antesDoCentro = m.icone(3)->pos() + meio;
    mapa->servMapa->longitude = lonDe(100);
    // The change of centre alone moves nothing; the icons go to their new pixels when the scene is
    // laid again.
    mapa->cena->reajustar();
    QCOMPARE(naTela(antesDoCentro), fundo());
    QCOMPARE(naTela(m.icone(3)->pos() + meio), figura(5).pixel(meio));
    // Removed: nothing there.
    const QPointF ultimo = m.icone(3)->pos() + meio;
    mapa->removerVeiculo(3);
    QCOMPARE(naTela(ultimo), fundo());
    // The layer off, then on.
    const QPointF primeiro = m.icone(2)->pos() + meio - QPointF(6, 0);
    mapa->actVisVeiculos->setChecked(false);
    QCOMPARE(naTela(primeiro), fundo());
    mapa->actVisVeiculos->setChecked(true);
    QCOMPARE(naTela(primeiro), figura(5).pixel(meio - QPoint(6, 0)));
    // A logout's clearing leaves an empty view.
    mapa->limpar();
    QCOMPARE(naTela(primeiro), fundo());

    // A view that shows a part of the scene: the icon of another part shows once it scrolls there.
    m.veiculo(5, QStringLiteral("EEE-0005"), 3);
    m.veiculo(6, QStringLiteral("FFF-0006"), 5);
    aplicar(mapa, em(5, -150, -150));
    aplicar(mapa, em(6, 150, 150));
    // The view now shows about 150 pixels of the 600, so the two icons, 300 pixels apart on each
    // axis, cannot be in sight together. Each scroll has to bring up the part holding its icon.
    mapa->visao->setFixedSize(152, 152);
    for (uint32_t v : {5u, 6u}) {
        mapa->visao->centerOn(m.icone(v)->pos() + meio);
        QCOMPARE(naTela(m.icone(v)->pos() + meio), figura(v == 5 ? 3 : 5).pixel(meio));
    }
}

// A crowd of overlapping icons of every colour, some moved, hidden and shown again a few at a
// time (the picture is then composed again only where they were and are): after each step the
// view shows, pixel for pixel, what a composition of the whole picture shows.
void tst_mapa::iconesRecompostosEmParte()
{
    mapaComFrota m;
    sMapa* mapa = m.mapa.get();
    struct lugar
    {
        int dx, dy;
    };
    std::vector<lugar> frota;
    // Around the middle, and at the view's corner (the picture's edge tiles).
    for (int v = 1; v <= 40; ++v) {
        // One vehicle in four goes to the lower left corner, in columns 0 to 6 and rows 586 to
        // 590, where its picture runs past the edge; the others crowd within 15 pixels of the
        // centre so that they overlap. The colour codes run from 0 to 10.
        frota.push_back(v % 4 == 0 ? lugar{-300 + v % 7, 290 - v % 5} : lugar{(v * 7) % 31 - 15, (v * 13) % 29 - 14});
        m.veiculo(uint32_t(v), QStringLiteral("P-%1").arg(v), uint8_t(v % 11));
        aplicar(mapa, em(uint32_t(v), frota.back().dx, frota.back().dy));
    }
    camadaVeiculos* camada = nullptr;
    for (QGraphicsItem* i : mapa->cena->items())
        if (i->type() == TIPO_CAMADA_VEICULOS)
            camada = static_cast<camadaVeiculos*>(i);
    QVERIFY(camada);
    auto tela = [&] { return m.tela()->grab().toImage().convertToFormat(QImage::Format_ARGB32); };
    const QImage inicio = tela();
    quint32 semente = 7;
    auto sorteio = [&semente](int n) {
        // A fixed seed and unsigned arithmetic that wraps make the same moves on each run, so a
        // failing step can be repeated. The upper bits are used because the low bits of such a
        // generator repeat after few steps.
        semente = semente * 1103515245u + 12345u;
        return int((semente >> 16) % quint32(n));
    };
    QSet<uint32_t> ocultos;
    for (int passo = 0; passo < 8; ++passo) {
        for (int k = 0; k < 5; ++k) {
            const int i = sorteio(int(frota.size()));
            // Shifts each coordinate by -9 to 9 pixels, usually less than the width of a picture,
            // so the old and the new place tend to overlap. The same vehicle may be drawn twice in
            // a step.
            frota[size_t(i)].dx += sorteio(19) - 9;
            frota[size_t(i)].dy += sorteio(19) - 9;
            aplicar(mapa, em(uint32_t(i + 1), frota[size_t(i)].dx, frota[size_t(i)].dy));
        }
        const uint32_t v = uint32_t(sorteio(int(frota.size())) + 1);
        const bool ocultar = !ocultos.contains(v);
        if (ocultar)
            ocultos.insert(v);
        else
            ocultos.remove(v);
        // The set mirrors the marks held by the map, so a vehicle drawn again is shown again
        // instead of hidden twice.
        mapa->setVeiculoHidden(v, ocultar);
        const QImage parte = tela();
        // The partial result has been grabbed above, and must be, since this call marks the whole
        // picture for a new composition. The next grab is then the reference to compare with.
        camada->sujar();
        QVERIFY2(parte == tela(), qPrintable(QStringLiteral("step %1").arg(passo)));
    }
    // Guards against a comparison that means nothing: if no step changed the view, the partial and
    // the full picture would agree all the same.
    QVERIFY(tela() != inicio);
}

void tst_mapa::cargaInicialNumaPassada()
{
    mapaComFrota m;
    sMapa* mapa = m.mapa.get();
    QList<dadosVeiculo_posicao> lista;
    for (uint32_t v = 1; v <= 40; ++v) {
        m.veiculo(v, QStringLiteral("P-%1").arg(v), uint8_t(v % 11));
        lista << em(v, int(v) * 5 - 100, 50 - int(v)).registro();
    }
    // Out of id order, and one vehicle the cache does not hold.
    std::reverse(lista.begin(), lista.end());
    lista << em(500, 0, 0).registro();
    // The icons are there when this returns, with no flush to wait for, unlike positions that
    // arrive one by one.
    mapa->insVeiculo_posicao_carga_inicial(lista);
    QCOMPARE(mapa->lstVeiculos.size(), 41);
    for (int i = 0; i < lista.size(); ++i) {
        // The icons keep the order of the list received, here from vehicle 40 down to 1 and then
        // 500, and not the order of the ids.
        graphicsImagemVeiculo* icone = mapa->lstVeiculos.at(i);
        QCOMPARE(icone->veioid, lista.at(i).getVeioid());
        const dadosVeiculo v = m.conf.getVeiculo(icone->veioid);
        QCOMPARE(icone->nome, mapa->textoVeiculo(v, lista.at(i)));
        QCOMPARE(figuraDe(icone), figura(v.getCorIcone()));
        QVERIFY(icone->isVisible());
    }
    QCOMPARE(mapa->lstVeiculos.last()->nome.section(QLatin1Char('\n'), 0, 0), QString());
    // The same list again moves the icons, adds none.
    mapa->insVeiculo_posicao_carga_inicial(lista);
    QCOMPARE(contarTipo(mapa->cena, 65543), 41);
}

void tst_mapa::trilhaDoRelatorio()
{
    mapaComFrota m;
    sMapa* mapa = m.mapa.get();
    int minuto = 0;
    // Each call takes the next minute, so the rows are in time order and their descriptions
    // differ, which lets the chain be checked point by point.
    auto linha = [&m, &minuto](int dx, int dy, quint8 satelite, quint8 memoria) {
        m.conf.insRelatorioPosicoes(dadosRelatorioPosicoes(QStringLiteral("2024-03-05 10:%1:00").arg(minuto++, 2, 10,
                                                                                                       QLatin1Char('0')),
                                                           0, 0, 0, 0, latDe(dy), lonDe(dx), "", "", "", "", 0,
                                                           satelite, memoria, 0, 0, "", 0, "", "", "", "", ""));
    };
    // A route being drawn, two points.
    mapa->actDesenharRota->setChecked(true);
    // Checking the route tool lays a first point and this command adds the second; both belong to
    // the route and must survive the loading of the trail.
    mapa->insPontoRota();
    graphicsPontoLinhas* rota = mapa->ultimoPontoRota;
    QCOMPARE(cadeia(rota).size(), 2);
    linha(-100, 0, 2, 0);
    linha(-50, 20, 0, 1);
    linha(0, 40, 0, 0);
    linha(50, 60, 1, 1);
    const int pedidos = m.pedidos->count();
    mapa->carregarRelatorioPosicoes();
    QList<graphicsPontoLinhas*> trilha = cadeia(mapa->ultimoPontoRelatorio);
    QCOMPARE(trilha.size(), 4);
    // The source sets the colour: satellite values 1 and 2 give green, memory gives cyan and
    // neither gives blue. The fourth row has both marks and is green, so the satellite is tested
    // first.
    const QList<QColor> cores{Qt::green, Qt::cyan, Qt::blue, Qt::green};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(trilha.at(i)->brush(), QBrush(cores.at(i), Qt::SolidPattern));
        // The date is only rearranged, day first. It is not moved to the user's zone as the dates
        // of vehicle positions are: 10:00 stays 10:00.
        QCOMPARE(trilha.at(i)->descricao, QStringLiteral("05-03-2024 10:0%1:00").arg(i));
        QCOMPARE(trilha.at(i)->raio, 0u);
        if (i > 0) {
            const QPen pen = trilha.at(i)->linhaAnterior->pen();
            QCOMPARE(pen.brush(), QBrush(Qt::blue, Qt::Dense4Pattern));
            QCOMPARE(pen.widthF(), 4.0);
        }
    }
    QVERIFY(!trilha.first()->linhaAnterior);
    // The route is untouched; the view goes to the last row at "Estado" and asks an image.
    QCOMPARE(mapa->ultimoPontoRota, rota);
    QCOMPARE(cadeia(rota).size(), 2);
    QCOMPARE(mapa->servMapa->zoom, quint64(625000));
    QCOMPARE(mapa->servMapa->latitude, latDe(60));
    QCOMPARE(m.pedidos->count(), pedidos + 1);
    QVERIFY(m_prompts->mensagens.isEmpty() || m_prompts->mensagens.last().titulo != QStringLiteral("Alerta"));

    // The next report replaces the trail only; one with no rows still clears it.
    m.conf.limparRelatorioPosicoes();
    linha(10, 10, 0, 0);
    mapa->carregarRelatorioPosicoes();
    // Two points of the route and the single one of the new trail. The route's vertices have the
    // same type, so a trail cleared by type would take them away too.
    QCOMPARE(contarTipo(mapa->cena, 65546), 3);
    m.conf.limparRelatorioPosicoes();
    mapa->servMapa->zoom = 610;
    mapa->carregarRelatorioPosicoes();
    QVERIFY(!mapa->ultimoPontoRelatorio);
    QCOMPARE(contarTipo(mapa->cena, 65546), 2);
    // The report sets this zoom outright, from the closer 610 outwards; verMapa by contrast keeps
    // a view that is already closer. It does so, and asks for an image, also when there are no
    // rows.
    QCOMPARE(mapa->servMapa->zoom, quint64(625000));
    QCOMPARE(m.pedidos->count(), pedidos + 3);

    // The trail turned into the route: red, and no longer a trail.
    for (int i = 0; i < 4; ++i)
        linha(-100 + 50 * i, 10 * i, 0, 0);
    mapa->carregarRelatorioPosicoes();
    graphicsPontoLinhas* ultimo = mapa->ultimoPontoRelatorio;
    // The vertices are handed over, not copied: the trail's last point becomes the route's and the
    // trail's pointer is emptied, so the same items never belong to both. The former two-point
    // route is removed, leaving four vertices.
    mapa->criarRotaComPontos();
    QVERIFY(!mapa->ultimoPontoRelatorio);
    QCOMPARE(mapa->ultimoPontoRota, ultimo);
    trilha = cadeia(ultimo);
    QCOMPARE(trilha.size(), 4);
    QCOMPARE(contarTipo(mapa->cena, 65546), 4);
    for (graphicsPontoLinhas* p : trilha) {
        QCOMPARE(p->brush(), QBrush(Qt::red, Qt::SolidPattern));
        if (p->linhaAnterior)
            QCOMPARE(p->linhaAnterior->pen().brush(), QBrush(Qt::red, Qt::Dense4Pattern));
    }
    // With no trail there is no route.
    mapa->criarRotaComPontos();
    // The old route is cleared before the trail is looked at, so calling this twice in a row
    // leaves no route at all.
    QVERIFY(!mapa->ultimoPontoRota);
    QCOMPARE(contarTipo(mapa->cena, 65546), 0);
}

// ---- drawing --------------------------------------------------------------------------------

void tst_mapa::iniciarFerramentas_data()
{
    QTest::addColumn<QString>("ferramenta");
    QTest::addColumn<bool>("pelaAcao");
    QTest::addColumn<QString>("marcadas");
    // Each tool is started in both ways, by its toolbar action and by the call a window makes. The
    // two must end in the same state, hence the same expected letters.
    for (bool acao : {true, false}) {
        const char* via = acao ? "pela ação" : "pela janela";
        QTest::addRow("rota, %s", via) << "R" << acao << "ER";
        QTest::addRow("área, %s", via) << "A" << acao << "AE";
        QTest::addRow("ponto, %s", via) << "P" << acao << "EP";
        QTest::addRow("ZPT, %s", via) << "Z" << acao << "EZ";
    }
}

void tst_mapa::iniciarFerramentas()
{
    QFETCH(QString, ferramenta);
    QFETCH(bool, pelaAcao);
    mapaSolto m;
    sMapa* mapa = m.mapa.get();
    const QMap<QChar, QAction*> a = {{'C', mapa->actCentralizar},  {'D', mapa->actDistancia},
                                     {'E', mapa->actEditar},       {'A', mapa->actDesenharArea},
                                     {'R', mapa->actDesenharRota}, {'P', mapa->actDesenharPontoReferencia},
                                     {'Z', mapa->actDesenharAreaZpt}, {'H', mapa->actDragDrop}};
    // A ZPT area drawn, a route opened for editing, panning on.
    mapa->actDesenharAreaZpt->setChecked(true);
    mapa->setAreaZpt(QPoint(10, 10));
    {
        // Off without ending the drawing, as a save's end leaves it.
        const QSignalBlocker b(mapa->actDesenharAreaZpt);
        // With signals blocked no slot runs, so the area item and the editing state stay although
        // the action reads as off.
        mapa->actDesenharAreaZpt->setChecked(false);
    }
    mapa->inserirPontoRota("a", 100, latDe(0), lonDe(0));
    mapa->inserirPontoRota("b", 100, latDe(10), lonDe(10));
    mapa->rotoidEdicao = 9;
    mapa->rotraioEdicao = 100;
    mapa->rotnomeEdicao = "r";
    mapa->areoidEdicao = 4;
    mapa->arenomeEdicao = "a";
    mapa->actDragDrop->setChecked(true);
    mapa->servMapa->longitude = kLon0;
    mapa->servMapa->latitude = kLat0;
    const QChar f = ferramenta.at(0);
    // Only the letter's own action is set. Whatever else must change, such as panning going off or
    // the edited route going away, has to come from the code under test.
    if (pelaAcao)
        a.value(f)->setChecked(true);
    else if (f == 'R')
        mapa->adicionarRota();
    else if (f == 'A')
        mapa->adicionarArea();
    else if (f == 'P')
        mapa->adicionarPontoReferencia(true);
    else
        mapa->adicionarAreaZpt(true);
    QString marcadas;
    for (auto i = a.constBegin(); i != a.constEnd(); ++i)
        if (i.value()->isChecked())
            marcadas += i.key();
    QTEST(marcadas, "marcadas");
    QCOMPARE(mapa->visao->dragMode(), QGraphicsView::NoDrag);
    QVERIFY(mapa->modoEdicao && mapa->visao->desenhoAtivo);
    // The ids and the radius are unsigned, so no negative value can cancel another and the sum of
    // 0 means that each was reset. A leftover id would make the next save overwrite the item
    // edited before.
    QCOMPARE(mapa->rotoidEdicao + mapa->rotraioEdicao + mapa->areoidEdicao, 0u);
    QVERIFY(mapa->rotnomeEdicao.isEmpty() && mapa->arenomeEdicao.isEmpty());
    // The route opened for editing is gone; the route tool starts with one point at the centre.
    const QList<graphicsPontoLinhas*> rota = cadeia(mapa->ultimoPontoRota);
    QCOMPARE(contarTipo(mapa->cena, 65546), f == 'R' ? 1 : 0);
    QCOMPARE(rota.size(), f == 'R' ? 1 : 0);
    if (f == 'R')
        QCOMPARE(rota.first()->pos(), QPointF(296, 296));
    QCOMPARE(mapa->desenhoArea != nullptr, f == 'A');
    QCOMPARE(mapa->desenhoPontoReferencia != nullptr, f == 'P');
    // The ZPT item survives the route tool; a fresh one enters the scene at its first click.
    QCOMPARE(mapa->desenhoAreaZpt != nullptr, f == 'R' || f == 'Z');
    // The checks stop at the tools that make an item when they start. The route has none of its
    // own besides its vertices, already counted above.
    if (f == 'A') {
        QCOMPARE(mapa->desenhoArea->nome, QStringLiteral("Nova área"));
        QCOMPARE(mapa->desenhoArea->scene(), mapa->cena);
    } else if (f == 'P') {
        QCOMPARE(mapa->desenhoPontoReferencia->scene(), mapa->cena);
        QVERIFY(mapa->desenhoPontoReferencia->pontoReferencia.getNome().isEmpty());
    } else if (f == 'Z') {
        QCOMPARE(mapa->desenhoAreaZpt->nome, QStringLiteral("Nova área ZPT"));
        QVERIFY(!mapa->desenhoAreaZpt->scene());
    }
}

void tst_mapa::cadeiaDeRota()
{
    mapaSolto m;
    sMapa* mapa = m.mapa.get();
    // Without a drawing, the command adds nothing.
    mapa->insPontoRota();
    QVERIFY(!mapa->ultimoPontoRota);
    QCOMPARE(contarTipo(mapa->cena, 65546), 0);
    // The points have radii 10, 20, 30 and so on, so both the order and the radius of each can be
    // read off the finished chain.
    mapa->inserirPontoRota("p0", 10, latDe(0), lonDe(0), true, false);
    mapa->inserirPontoRota("p1", 20, latDe(10), lonDe(20), false);
    mapa->inserirPontoRota("p2", 30, latDe(20), lonDe(40));
    QCOMPARE(m.pedidos->count(), 0);
    mapa->inserirPontoRota("p3", 40, latDe(30), lonDe(60), true, true);
    // Of the four points placed so far only the last was added with a true final argument, and
    // only that one asks for an image. Loading a long route this way costs a single request.
    QCOMPARE(m.pedidos->count(), 1);
    // A point without a number: hidden, the view stays.
    mapa->inserirPontoRota("p4", 50, kNaN, lonDe(80));
    // The centre is still that of p3, the last point with a usable coordinate. The bad point
    // nevertheless stays in the chain, so a route keeps its number of points.
    QCOMPARE(mapa->servMapa->latitude, latDe(30));
    QCOMPARE(mapa->servMapa->longitude, lonDe(60));
    const QList<graphicsPontoLinhas*> c = cadeia(mapa->ultimoPontoRota);
    QCOMPARE(c.size(), 5);
    QCOMPARE(contarTipo(mapa->cena, 65546), 5);
    QCOMPARE(contarTipo(mapa->cena, 65538), 4);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(c.at(i)->descricao, QStringLiteral("p%1").arg(i));
        QCOMPARE(c.at(i)->raio, uint32_t(10 * (i + 1)));
    }
    // Placed for the view in force when each was added, centred on its pixel.
    QCOMPARE(c.at(0)->pos(), QPointF(296, 296));
    QVERIFY(!c.at(4)->isVisible());
    QVERIFY(!c.at(3)->linhaSeguinte->isVisible());
    QVERIFY(c.at(1)->linhaSeguinte->isVisible());
    mapa->removerPontosRota();
    QVERIFY(!mapa->ultimoPontoRota);
    QCOMPARE(contarTipo(mapa->cena, 65546) + contarTipo(mapa->cena, 65538), 0);
}

void tst_mapa::desenhoPorCliques()
{
    mapaSolto m;
    sMapa* mapa = m.mapa.get();
    double lat = 0, lon = 0, lat2 = 0, lon2 = 0;
    // Reference point: a 20-pixel square at the first click, stretched by the next.
    mapa->actDesenharPontoReferencia->setChecked(true);
    // The first click fixes one corner at (100, 120) and makes up the opposite one 20 pixels
    // further on each axis, at (120, 140), so the item can be seen before a second click.
    clicar(m.tela(), QPoint(100, 120));
    graphicsImagemPontoReferencia* p = mapa->desenhoPontoReferencia;
    QCOMPARE(p->rect(), QRectF(100, 120, 20, 20));
    QCOMPARE(p->pontoReferencia.getNome(), QStringLiteral("novo"));
    QCOMPARE(p->pontoReferencia.getIdEmbarcado(), 1u);
    QCOMPARE(p->pontoReferencia.getEmbarcado(), quint8(1));
    mapa->pixelParaCoordenada(100, 120, 600, 600, 89500, 114500, lat, lon);
    mapa->pixelParaCoordenada(120, 140, 600, 600, 89500, 114500, lat2, lon2);
    QCOMPARE(p->pontoReferencia.getLatitude1(), lat);
    QCOMPARE(p->pontoReferencia.getLongitude2(), lon2);
    clicar(m.tela(), QPoint(150, 200));
    // The later click moves only the second corner: 150 - 100 = 50 wide and 200 - 120 = 80 high.
    // The first corner and the data already set stay as they were.
    QCOMPARE(p->rect(), QRectF(100, 120, 50, 80));
    mapa->pixelParaCoordenada(150, 200, 600, 600, 89500, 114500, lat2, lon2);
    QCOMPARE(p->pontoReferencia.getLatitude1(), lat);
    QCOMPARE(p->pontoReferencia.getLatitude2(), lat2);
    QCOMPARE(p->pontoReferencia.getLongitude2(), lon2);
    QCOMPARE(p->pontoReferencia.getNome(), QStringLiteral("novo"));
    // Left of and above the first corner: still drawn right and down.
    clicar(m.tela(), QPoint(60, 100));
    // Absolute differences from the first corner: 100 - 60 = 40 and 120 - 100 = 20.
    QCOMPARE(p->rect(), QRectF(100, 120, 40, 20));

    // ZPT area: a 40-pixel square while the minimum area is 0; a larger minimum grows it.
    mapa->servMapa->zoom = 610;
    // At zoom 610 a pixel is about a metre, so the areas below have a few thousand square metres
    // at most and a square can grow to meet the minimum within the image.
    mapa->actDesenharAreaZpt->setChecked(true);
    QVERIFY(!mapa->desenhoPontoReferencia);
    clicar(m.tela(), QPoint(200, 200));
    graphicsImagemAreaZpt* z = mapa->desenhoAreaZpt;
    QCOMPARE(z->rect(), QRectF(200, 200, 40, 40));
    QCOMPARE(z->areaZpt.getNome(), QStringLiteral("novaArea"));
    QCOMPARE(z->scene(), mapa->cena);
    clicar(m.tela(), QPoint(260, 230));
    QCOMPARE(z->rect(), QRectF(200, 200, 60, 30));
    // The rectangle of 60 by 30 pixels is roughly 68 by 29 metres, so the minimum becomes close to
    // 7900 square metres. The usual 40-pixel square has only about 1800 and has to be enlarged.
    mapa->areaMinima = 4 * quint32(mapa->calcularAreaRetangulo(z->areaZpt));
    mapa->adicionarAreaZpt(true);
    clicar(m.tela(), QPoint(200, 200));
    // Starting the tool anew replaced the item, so the pointer taken earlier must not be used
    // again.
    z = mapa->desenhoAreaZpt;
    const int lado = int(z->rect().width());
    QVERIFY2(lado > 40, qPrintable(QString::number(lado)));
    QCOMPARE(z->rect().height(), double(lado));
    QVERIFY(mapa->calcularAreaRetangulo(z->areaZpt) >= mapa->areaMinima);

    // Polygon area: vertices in click order, pixels and coordinates.
    mapa->actDesenharArea->setChecked(true);
    const QList<QPoint> cliques{{100, 100}, {300, 120}, {200, 320}};
    for (QPoint c : cliques)
        clicar(m.tela(), c);
    graphicsImagemArea* a = mapa->desenhoArea;
    // The polygon is drawn in scene pixels and lstPontos keeps the coordinates of the same
    // vertices, in the same order. The coordinates are what allows the area to be laid again for
    // another view.
    QCOMPARE(a->polygon(), QPolygonF(QPolygon(QVector<QPoint>(cliques.begin(), cliques.end()))));
    QCOMPARE(a->lstPontos.size(), 3);
    mapa->pixelParaCoordenada(200, 320, 600, 600, 89500, 114500, lat, lon);
    QCOMPARE(a->lstPontos.at(2).latitude, lat);
    QCOMPARE(a->lstPontos.at(2).longitude, lon);

    // Route: clicks add nothing; the command adds a point at the centre.
    mapa->actDesenharRota->setChecked(true);
    clicar(m.tela(), QPoint(400, 400));
    QCOMPARE(contarTipo(mapa->cena, 65546), 1);
    // The command works where a click does not: the tool has laid its first point at the centre,
    // and this adds the second.
    mapa->actInsPontoRota->trigger();
    QCOMPARE(contarTipo(mapa->cena, 65546), 2);
    // Unchecking the tool ends it: no route, no drawing.
    mapa->actDesenharRota->setChecked(false);
    QCOMPARE(contarTipo(mapa->cena, 65546), 0);
    QVERIFY(!mapa->visao->desenhoAtivo);
}

void tst_mapa::criarRotaPontos()
{
    mapaSolto m;
    sMapa* mapa = m.mapa.get();
    mapa->criarRotaPontos({latDe(0), latDe(50), latDe(100)}, {lonDe(0), lonDe(50), lonDe(100)});
    const QList<graphicsPontoLinhas*> c = cadeia(mapa->ultimoPontoRota);
    // Three and not four: the point the route tool lays when it starts must not remain in front of
    // the imported ones.
    QCOMPARE(c.size(), 3);
    QCOMPARE(contarTipo(mapa->cena, 65546), 3);
    for (graphicsPontoLinhas* p : c)
        QCOMPARE(p->raio, 100u);
    QCOMPARE(mapa->rotnomeEdicao, QStringLiteral("Rota importada"));
    QCOMPARE(mapa->rotraioEdicao, 100u);
    QCOMPARE(mapa->rotoidEdicao, 0u);
    QVERIFY(mapa->actDesenharRota->isChecked() && mapa->actEditar->isChecked());
    QVERIFY(!mapa->actCentralizar->isChecked());
    // The view ends on the last point given, not on the first, and the whole chain is laid again
    // for that centre.
    QCOMPARE(mapa->servMapa->longitude, lonDe(100));
    QVERIFY(m.pedidos->count() >= 1);
    // Re-placed for the new centre: the last point in the middle.
    QCOMPARE(c.last()->pos(), QPointF(296, 296));
}

// ---- tooltips -------------------------------------------------------------------------------

void tst_mapa::veiculosProximos_data()
{
    QTest::addColumn<QList<QStringList>>("veiculos");
    QTest::addColumn<QString>("sufixo");
    QTest::addColumn<QString>("esperado");
    const QString cab = QStringLiteral("Base\nPátio\n\nVeículos Próximos:\n");
    // With nothing to list the heading is still shown; callers get a text that is never empty.
    QTest::newRow("sem veículos") << QList<QStringList>{} << "km\n" << cab;
    QList<QStringList> quinze;
    QString dez;
    // The vehicles are given from the farthest to the nearest, so the right answer requires
    // sorting. V11 to V15 are the ones left out.
    for (int i = 15; i >= 1; --i)
        quinze << QStringList{QStringLiteral("V%1").arg(i), "0", QString::number(i * 0.01)};
    for (int i = 1; i <= 10; ++i)
        dez += QStringLiteral("V%1 %2km\n")
                   .arg(i)
                   .arg(QString::number(graphicsViewMapa::distanciaEntrePontos(0, 0, 0, i * 0.01) / 1000, 'g', 6));
    QTest::newRow("os 10 mais próximos de 15") << quinze << "km\n" << cab + dez;
    // A and C are at the same distance, 0.01 degree or 1.11212 km, on opposite sides. C stands
    // first in the input and must stay first, so the sort has to be stable. The row named "curto"
    // has two fields instead of three and is skipped.
    QTest::newRow("empates na ordem do cache, ZPT")
        << QList<QStringList>{{"B", "0", "0.02"}, {"C", "0", "-0.01"}, {"A", "0", "0.01"}, {"curto", "0"}}
        << " km\n"
        << cab + QStringLiteral("C 1.11212 km\nA 1.11212 km\nB 2.22425 km\n");
    // Distances are written with six significant digits, so the number of decimals shrinks as they
    // grow: 6672.74 for 60 degrees and 19907 for 179.
    QTest::newRow("longe: 6 algarismos") << QList<QStringList>{{"X", "0", "179"}, {"Y", "60", "0"}} << "km\n"
                                         << cab + QStringLiteral("Y 6672.74km\nX 19907km\n");
}

void tst_mapa::veiculosProximos()
{
    QFETCH(QList<QStringList>, veiculos);
    QFETCH(QString, sufixo);
    QTEST(graphicsViewMapa::textoVeiculosProximos("Base", "Pátio", 0, 0, veiculos, sufixo), "esperado");
}

void tst_mapa::dicas()
{
    mapaComFrota m;
    sMapa* mapa = m.mapa.get();
    // The tooltip a rest of the pointer shows; empty when it shows none.
    auto dica = [&](QPoint p) {
        // The marker tells a tooltip that was not replaced from one that was. If the view hides
        // the tooltip, the text is already empty, and both cases come out as an empty answer.
        const QString nenhuma = QStringLiteral("(nenhuma)");
        QToolTip::showText(m.tela()->mapToGlobal(p), nenhuma);
        QHelpEvent e(QEvent::ToolTip, p, m.tela()->mapToGlobal(p));
        QCoreApplication::sendEvent(m.tela(), &e);
        return QToolTip::text() == nenhuma ? QString() : QToolTip::text();
    };
    // Empty map: the coordinates, no tooltip.
    QCOMPARE(dica(QPoint(500, 500)), QString());
    double lat = 0, lon = 0;
    mapa->pixelParaCoordenada(500, 500, 600, 600, 89500, 114500, lat, lon);
    QCOMPARE(mapa->lblCoordenadas->text(), latitudeGMS(lat) + " " + longitudeGMS(lon));
    // A vehicle: its text, never taken as markup.
    m.veiculo(1, QStringLiteral("<b>x</b>"));
    aplicar(mapa, em(1, -200, -200));
    QString t = dica(QPoint(108, 110));
    QCOMPARE(t, Qt::convertFromPlainText(m.icone(1)->nome));
    // The plate is shown with its angle brackets escaped. Qt would otherwise take the text for
    // markup and show a bold x.
    QVERIFY(t.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
    // Hidden: not found.
    mapa->setVeiculoHidden(1, true);
    QCOMPARE(dica(QPoint(108, 110)), QString());
    // A route vertex: its description, then its coordinates.
    mapa->inserirPontoRota("<i>ponto</i>", 0, latDe(100), lonDe(100));
    QCOMPARE(dica(QPoint(400, 400)),
             Qt::convertFromPlainText("<i>ponto</i>\n" + latitudeGMS(latDe(100)) + " " + longitudeGMS(lonDe(100))));
    // An area: its name.
    mapa->servMapa->longitude = kLon0;
    mapa->servMapa->latitude = kLat0;
    mapa->adicionarArea();
    for (QPoint c : {QPoint(150, 400), QPoint(250, 400), QPoint(200, 500)})
        mapa->insPontoArea(c);
    QCOMPARE(dica(QPoint(200, 430)), Qt::convertFromPlainText("Nova área"));
    // A reference point: the vehicles of the cache nearest to its centre.
    m.veiculo(2, QStringLiteral("BBB-0002"));
    em(1, -200, -200).gravar(m.conf);
    // The positions go to the cache because the list of vehicles is read from there; the icons on
    // the map play no part in it.
    em(2, 240, -240).gravar(m.conf);
    mapa->adicionarPontoReferencia(true);
    mapa->setPontoReferencia(QPoint(500, 100));
    const dadosPontoReferencia& p = mapa->desenhoPontoReferencia->pontoReferencia;
    // The distances are counted from the middle of the two corners. The suffix has no space before
    // km for a reference point, unlike the one the ZPT row of veiculosProximos uses.
    const QString esperado = graphicsViewMapa::textoVeiculosProximos(
        "novo", "", (p.getLatitude1() + p.getLatitude2()) / 2, (p.getLongitude1() + p.getLongitude2()) / 2,
        m.conf.getVeiculosProximos(), "km\n");
    QCOMPARE(m.conf.getVeiculosProximos().size(), 2);
    // The first click made a square from (500, 100) to (520, 120), so this point is inside it.
    QCOMPARE(dica(QPoint(510, 110)), Qt::convertFromPlainText(esperado));
    QVERIFY(esperado.contains(QStringLiteral("BBB-0002 ")));
}

QTEST_MAIN(tst_mapa)
#include "tst_mapa.moc"
