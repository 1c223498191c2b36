// The map through the real main window against the scripted central: the image of the dock map
// over the temporary connection, its boxes and bad input, extra map windows, the settings group
// and the logout.
#include "frmlogin.h"
#include "frmmain.h"
#include "graphicsscenemapa.h"
#include "graphicsviewmapa.h"
#include "protocoloteste.h"
#include "roteiromapa.h"
#include "sessaoteste.h"
#include "smapa.h"
#include "smapaservidor.h"

#include <QtTest>

#include <QAction>
#include <QDockWidget>
#include <QGraphicsItem>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QMainWindow>
#include <QSettings>

#include <zlib.h>

using P = protocoloTeste;

namespace {

// A valid PNG whose header declares a picture of this size (the pixels do not follow).
QByteArray pngDeclarando(quint32 largura, quint32 altura)
{
    QByteArray png = roteiroMapa::desenhar(0, 0, 10000000, 1, 1);
    // IHDR: after the 8-byte signature, length (4), "IHDR", width (4), height (4) ..., CRC over type and data.
    auto be = [](quint32 v) {
        QByteArray b(4, 0);
        for (int i = 0; i < 4; ++i)
            b[i] = char(v >> (24 - 8 * i));
        return b;
    };
    png.replace(16, 4, be(largura));
    png.replace(20, 4, be(altura));
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(png.constData() + 12), 17));
    png.replace(29, 4, be(crc));
    return png;
}

QSettings* configuracoes()
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"),
                         QStringLiteral("vendaral"));
}

} // namespace

class tst_mapaSessao : public QObject
{
    Q_OBJECT

private slots:
    void imagemPeloTemporario();
    void textosCortados();
    void soASegundaImagemAparece();
    void outroMapaIgnoraOsTicketsDoPrimeiro();
    void imagemRuimNaoMudaOMapa_data();
    void imagemRuimNaoMudaOMapa();
    void grupoDockMapa();
    void sairLimpaEVoltaComAVista();
};

void tst_mapaSessao::imagemPeloTemporario()
{
    sessaoTeste s;
    roteiroMapa r(s.central());
    QVERIFY(s.logar());
    auto* mapa = s.janela<sMapa>();
    QVERIFY(mapa);
    QCOMPARE(mapa->parentWidget(), s.janela()->findChild<QDockWidget*>(QStringLiteral("dockMapa")));
    QVERIFY(mapa->isEnabled());
    servidorTeste& t = s.central().temporaria();
    quadroTeste relatorio, pedido;
    QVERIFY(t.aguardarQuadro('R', 85, &relatorio));
    QVERIFY(t.aguardarQuadro('C', 386, &pedido));
    // Latitude, longitude, zoom, width, height and the user, byte for byte.
    const QByteArray esperado = P::quadro(
        'C', 386, pedido.ticket,
        P::bloco({P::real(0, -25.53875), P::real(1, -49.199663), P::u64(2, 10000000), P::u32(3, 600), P::u32(4, 600),
                  P::latin1(5, s.conf().getUsuario())}));
    QCOMPARE(P::hex(pedido.bruto), P::hex(esperado));
    QCOMPARE(s.conf().getComando(pedido.ticket).solicitante.data(), static_cast<QObject*>(mapa));
    QTRY_VERIFY(!mapa->imagemMapa.isNull());
    QCOMPARE(mapa->lblCidade->text(), QStringLiteral("Curitiba-PR"));
    QCOMPARE(mapa->imagemMapa.size(), QSize(600, 600));
    // The grid line where the projection puts it, on screen.
    const double passo = roteiroMapa::passoGrade(10000000);
    const double lon = std::ceil(-49.199663 / passo) * passo;
    const int x = roteiroMapa::pixelX(lon, -49.199663, 10000000);
    mapa->visao->setFixedSize(602, 602);
    const QImage tela = mapa->visao->viewport()->grab().toImage();
    QCOMPARE(QColor(tela.pixel(x, 450)), roteiroMapa::kCorGrade);
    QVERIFY(QColor(tela.pixel(x + 3, 450)) != roteiroMapa::kCorGrade);
    // The minimum area follows each image until it is not 0: 0 first, then 20000, then no more.
    QTRY_COMPARE(r.pedidosAreaMinima, 1);
    QCOMPARE(mapa->areaMinima, 0u);
    mapa->zoomIn();
    QTRY_COMPARE(r.pedidosImagem, 2);
    QTRY_COMPARE(r.pedidosAreaMinima, 2);
    QTRY_COMPARE(mapa->areaMinima, 20000u);
    mapa->zoomIn();
    QTRY_COMPARE(r.pedidosImagem, 3);
    QTRY_COMPARE(mapa->barraStatus->currentMessage(), QStringLiteral("Imagem recebida."));
    QCOMPARE(r.pedidosAreaMinima, 2);
}

void tst_mapaSessao::textosCortados()
{
    sessaoTeste s;
    roteiroMapa r(s.central());
    r.cidade = QString(60, QLatin1Char('c'));
    r.uf = QString(20, QLatin1Char('u'));
    QVERIFY(s.logar());
    auto* mapa = s.janela<sMapa>();
    QTRY_VERIFY(!mapa->imagemMapa.isNull());
    QCOMPARE(mapa->lblCidade->text(), QString(48, QLatin1Char('c')) + "-" + QString(16, QLatin1Char('u')));
    // Server text is never taken as markup.
    r.cidade = "<b>x</b>";
    mapa->getMapaImagem();
    QTRY_COMPARE(mapa->lblCidade->text(), QStringLiteral("<b>x</b>-") + QString(16, QLatin1Char('u')));
    QCOMPARE(mapa->lblCidade->textFormat(), Qt::PlainText);
}

void tst_mapaSessao::soASegundaImagemAparece()
{
    sessaoTeste s;
    roteiroMapa r(s.central());
    QVERIFY(s.logar());
    auto* mapa = s.janela<sMapa>();
    QTRY_VERIFY(!mapa->imagemMapa.isNull());
    r.automatico = false;
    r.imagem = [](const quadroTeste& q) {
        return roteiroMapa::desenhar(q.parametro(0)->real(), q.parametro(1)->real(), q.numero(2), 600, 600);
    };
    const int antes = r.pedidosImagem;
    mapa->btnN->click();
    mapa->btnL->click();
    const double latFinal = mapa->servMapa->latitude;
    const double lonFinal = mapa->servMapa->longitude;
    QTRY_VERIFY(!r.pendentes.isEmpty() && r.pendentes.last().parametro(1)->real() == lonFinal);
    // The first request's connection was dropped for the second: only the second is answered.
    QVERIFY(r.pedidosImagem - antes <= 2);
    r.cidade = "Segunda";
    r.responder(r.pendentes.last());
    QTRY_COMPARE(mapa->lblCidade->text(), QStringLiteral("Segunda-PR"));
    QCOMPARE(r.pendentes.last().parametro(0)->real(), latFinal);
}

void tst_mapaSessao::outroMapaIgnoraOsTicketsDoPrimeiro()
{
    sessaoTeste s;
    roteiroMapa r(s.central());
    QVERIFY(s.logar());
    auto* doca = s.janela<sMapa>();
    QTRY_VERIFY(!doca->imagemMapa.isNull());
    const qint64 chave = doca->imagemMapa.cacheKey();
    r.cidade = "Outra";
    QVERIFY(s.acionar("& Janela de mapa"));
    QMainWindow* janela = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w); m && m != s.janela() && m->findChild<sMapa*>())
            janela = m;
    QVERIFY(janela);
    auto* outro = qobject_cast<sMapa*>(janela->centralWidget());
    QVERIFY(outro && outro != doca);
    QCOMPARE(janela->windowTitle(), QStringLiteral("Mapa"));
    QVERIFY(janela->isVisible());
    QVERIFY(outro->isEnabled());
    QTRY_COMPARE(outro->lblCidade->text(), QStringLiteral("Outra-PR"));
    QCOMPARE(doca->lblCidade->text(), QStringLiteral("Curitiba-PR"));
    QCOMPARE(doca->imagemMapa.cacheKey(), chave);
    // Its own windows go with the logout.
    QPointer<QMainWindow> guarda(janela);
    s.sair();
    QTRY_VERIFY(!guarda);
}

void tst_mapaSessao::imagemRuimNaoMudaOMapa_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("não é imagem") << QByteArray("isto não é uma imagem", 22);
    QTest::newRow("PNG de 20000 x 20000") << pngDeclarando(20000, 20000);
    QTest::newRow("BMP pequeno") << [] {
        QImage i(2, 2, QImage::Format_RGB32);
        QByteArray b;
        QBuffer buf(&b);
        buf.open(QIODevice::WriteOnly);
        i.save(&buf, "BMP");
        return b;
    }();
}

void tst_mapaSessao::imagemRuimNaoMudaOMapa()
{
    QFETCH(QByteArray, bytes);
    sessaoTeste s;
    roteiroMapa r(s.central());
    QVERIFY(s.logar());
    auto* mapa = s.janela<sMapa>();
    QTRY_VERIFY(!mapa->imagemMapa.isNull());
    const qint64 chave = mapa->imagemMapa.cacheKey();
    const int caixas = s.prompts().mensagens.size();
    r.imagem = [bytes](const quadroTeste&) { return bytes; };
    mapa->getMapaImagem();
    QTRY_COMPARE(s.prompts().mensagens.size(), caixas + 1);
    QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Imagem do mapa"));
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Erro ao obter imagem do mapa."));
    QCOMPARE(mapa->imagemMapa.cacheKey(), chave);
    // The connection read past it: the next image arrives.
    r.imagem = nullptr;
    r.cidade = "Depois";
    mapa->getMapaImagem();
    QTRY_COMPARE(mapa->lblCidade->text(), QStringLiteral("Depois-PR"));
    QVERIFY(mapa->imagemMapa.cacheKey() != chave);
    QCOMPARE(s.prompts().mensagens.size(), caixas + 1);
}

void tst_mapaSessao::grupoDockMapa()
{
    {
        sessaoTeste s;
        roteiroMapa r(s.central());
        QVERIFY(s.logar());
        auto* mapa = s.janela<sMapa>();
        // Absent keys read false.
        QVERIFY(!mapa->actVisBotDirecao->isChecked());
        QVERIFY(!mapa->actVisStatusBar->isChecked());
        mapa->actVisBotDirecao->setChecked(true);
        s.sair();
        QScopedPointer<QSettings> c(configuracoes());
        QCOMPARE(c->value("dockMapa/direcoes").toBool(), true);
        QCOMPARE(c->value("dockMapa/statusBar").toBool(), false);
        c->setValue("dockMapa/statusBar", true);
        c->setValue("dockMapa/direcoes", false);
        c->sync();
        s.logar();
        mapa = s.janela<sMapa>();
        QVERIFY(!mapa->actVisBotDirecao->isChecked());
        QVERIFY(!mapa->btnN->isVisibleTo(mapa));
        QVERIFY(mapa->actVisStatusBar->isChecked());
        QVERIFY(mapa->barraStatus->isVisibleTo(mapa));
    }
}

void tst_mapaSessao::sairLimpaEVoltaComAVista()
{
    sessaoTeste s;
    roteiroMapa r(s.central());
    QVERIFY(s.logar());
    auto* mapa = s.janela<sMapa>();
    QTRY_VERIFY(!mapa->imagemMapa.isNull());
    mapa->visao->setFixedSize(602, 602);
    mapa->actDistancia->setChecked(true);
    for (QPoint p : {QPoint(100, 100), QPoint(200, 200)}) {
        QTest::mousePress(mapa->visao->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(mapa->visao->viewport(), Qt::LeftButton, {}, p);
    }
    QCOMPARE(mapa->visao->lstLinhasDistancia.size(), 1);
    mapa->actCentralizar->setChecked(true);
    mapa->setZoom(4);
    mapa->btnN->click();
    QTRY_COMPARE(r.pedidos.last().numero(2), quint64(39062));
    const double lat = mapa->servMapa->latitude, lon = mapa->servMapa->longitude;

    s.prompts().respostasBotao.enqueue(0);
    s.janela()->logar();
    QTRY_COMPARE(s.janela()->getEstadoLogin(), frmMain::DESLOGADO);
    QVERIFY(!mapa->isEnabled());
    // No measurement is left for the next login, perhaps of another company.
    for (QGraphicsItem* i : mapa->cena->items())
        QVERIFY(i->type() != 65539 && i->type() != 65547);
    QVERIFY(mapa->actCentralizar->isChecked());

    const int antes = r.pedidos.size();
    s.prompts().respostasDialogo.enqueue([](QDialog* d) {
        auto* l = qobject_cast<frmLogin*>(d);
        l->ledtUsuario->setText(QStringLiteral("operador"));
        l->ledtLogin->setText(QStringLiteral("op1"));
        l->ledtSenha->setText(QStringLiteral("s3nh@-secreta"));
        return int(QDialog::Accepted);
    });
    s.janela()->logar();
    QTRY_COMPARE_WITH_TIMEOUT(s.janela()->getEstadoLogin(), frmMain::LOGADO, 10000);
    QTRY_VERIFY(r.pedidos.size() > antes);
    // The view kept from before.
    QCOMPARE(r.pedidos.last().parametro(0)->real(), lat);
    QCOMPARE(r.pedidos.last().parametro(1)->real(), lon);
    QCOMPARE(r.pedidos.last().numero(2), quint64(39062));
    QVERIFY(mapa->isEnabled());
}

QTEST_MAIN(tst_mapaSessao)
#include "tst_mapa_sessao.moc"
