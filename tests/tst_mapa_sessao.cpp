// The map through the real main window against the scripted central: the image of the dock map
// over the temporary connection, its boxes and bad input, extra map windows, the settings group
// and the logout.
#include "frmlogin.h"
#include "frmmain.h"
#include "frotateste.h"
#include "graphicsimagemveiculo.h"
#include "graphicslinhapontos.h"
#include "graphicspontolinhas.h"
#include "graphicsscenemapa.h"
#include "graphicsviewmapa.h"
#include "interfaceroteiro.h"
#include "leiturasdeteste.h"
#include "protocoloteste.h"
#include "roteiromapa.h"
#include "sessaoteste.h"
#include "smapa.h"
#include "smapaservidor.h"
#include "tabelamonitor.h"
#include "testsupport.h"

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

// Where the central's own drawing puts a coordinate in the map's current view.
QPointF pixelDe(sMapa* m, double latitude, double longitude)
{
    return QPointF(roteiroMapa::pixelX(longitude, m->servMapa->longitude, m->servMapa->zoom),
                   roteiroMapa::pixelY(latitude, m->servMapa->latitude, m->servMapa->zoom));
}

// A positions report (type 16) as the central sends it: "lat;lon;time" lines after a header.
QByteArray relatorioPosicoes(const QList<QPointF>& pontos)
{
    QByteArray texto = "lat;lon;data\n";
    for (int i = 0; i < pontos.size(); ++i)
        texto += QByteArray::number(pontos.at(i).y(), 'f', 6) + ';' + QByteArray::number(pontos.at(i).x(), 'f', 6) +
                 ';' + QStringLiteral("2026/01/02 03:%1:00").arg(i, 2, 10, QLatin1Char('0')).toLatin1() + '\n';
    uLongf tamanho = compressBound(uLong(texto.size()));
    QByteArray z(int(tamanho), 0);
    compress(reinterpret_cast<Bytef*>(z.data()), &tamanho, reinterpret_cast<const Bytef*>(texto.constData()),
             uLong(texto.size()));
    z.resize(int(tamanho));
    return P::bloco({P::u32(0, quint32(texto.size())), P::u32(1, quint32(z.size()))}) + z;
}

// The extra map window the main window's "& Janela de mapa" opened, or null.
QMainWindow* janelaDeMapaExtra(sessaoTeste& s)
{
    QMainWindow* janela = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w); m && m != s.janela() && m->findChild<sMapa*>())
            janela = m;
    return janela;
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
    void frotaNoMapa();
    void filtroAntesDaPrimeiraPosicao_data();
    void filtroAntesDaPrimeiraPosicao();
    void linhaDepoisDoFiltro();
    void perdaDuranteArrasteDeZoom();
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
    ESPERAR_VERDADE(!mapa->imagemMapa.isNull());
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
    ESPERAR_IGUAL(r.pedidosAreaMinima, 1);
    QCOMPARE(mapa->areaMinima, 0u);
    mapa->zoomIn();
    ESPERAR_IGUAL(r.pedidosImagem, 2);
    ESPERAR_IGUAL(r.pedidosAreaMinima, 2);
    ESPERAR_IGUAL(mapa->areaMinima, 20000u);
    mapa->zoomIn();
    ESPERAR_IGUAL(r.pedidosImagem, 3);
    ESPERAR_IGUAL(mapa->barraStatus->currentMessage(), QStringLiteral("Imagem recebida."));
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
    ESPERAR_VERDADE(!mapa->imagemMapa.isNull());
    QCOMPARE(mapa->lblCidade->text(), QString(48, QLatin1Char('c')) + "-" + QString(16, QLatin1Char('u')));
    // Server text is never taken as markup.
    r.cidade = "<b>x</b>";
    mapa->getMapaImagem();
    ESPERAR_IGUAL(mapa->lblCidade->text(), QStringLiteral("<b>x</b>-") + QString(16, QLatin1Char('u')));
    QCOMPARE(mapa->lblCidade->textFormat(), Qt::PlainText);
}

void tst_mapaSessao::soASegundaImagemAparece()
{
    sessaoTeste s;
    roteiroMapa r(s.central());
    QVERIFY(s.logar());
    auto* mapa = s.janela<sMapa>();
    ESPERAR_VERDADE(!mapa->imagemMapa.isNull());
    r.automatico = false;
    r.imagem = [](const quadroTeste& q) {
        return roteiroMapa::desenhar(q.parametro(0)->real(), q.parametro(1)->real(), q.numero(2), 600, 600);
    };
    const int antes = r.pedidosImagem;
    mapa->btnN->click();
    mapa->btnL->click();
    const double latFinal = mapa->servMapa->latitude;
    const double lonFinal = mapa->servMapa->longitude;
    ESPERAR_VERDADE(!r.pendentes.isEmpty() && r.pendentes.last().parametro(1)->real() == lonFinal);
    // The first request's connection was dropped for the second: only the second is answered.
    QVERIFY(r.pedidosImagem - antes <= 2);
    r.cidade = "Segunda";
    r.responder(r.pendentes.last());
    ESPERAR_IGUAL(mapa->lblCidade->text(), QStringLiteral("Segunda-PR"));
    QCOMPARE(r.pendentes.last().parametro(0)->real(), latFinal);
}

void tst_mapaSessao::outroMapaIgnoraOsTicketsDoPrimeiro()
{
    sessaoTeste s;
    roteiroMapa r(s.central());
    QVERIFY(s.logar());
    auto* doca = s.janela<sMapa>();
    ESPERAR_VERDADE(!doca->imagemMapa.isNull());
    const qint64 chave = doca->imagemMapa.cacheKey();
    r.cidade = "Outra";
    QVERIFY(s.acionar("& Janela de mapa"));
    QMainWindow* janela = janelaDeMapaExtra(s);
    QVERIFY(janela);
    auto* outro = qobject_cast<sMapa*>(janela->centralWidget());
    QVERIFY(outro && outro != doca);
    QCOMPARE(janela->windowTitle(), QStringLiteral("Mapa"));
    QVERIFY(janela->isVisible());
    QVERIFY(outro->isEnabled());
    ESPERAR_IGUAL(outro->lblCidade->text(), QStringLiteral("Outra-PR"));
    QCOMPARE(doca->lblCidade->text(), QStringLiteral("Curitiba-PR"));
    QCOMPARE(doca->imagemMapa.cacheKey(), chave);
    // Its own windows go with the logout.
    QPointer<QMainWindow> guarda(janela);
    s.sair();
    ESPERAR_VERDADE(!guarda);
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
    ESPERAR_VERDADE(!mapa->imagemMapa.isNull());
    const qint64 chave = mapa->imagemMapa.cacheKey();
    const int caixas = s.prompts().mensagens.size();
    r.imagem = [bytes](const quadroTeste&) { return bytes; };
    mapa->getMapaImagem();
    const QString titulo = QStringLiteral("Imagem do mapa");
    ESPERAR_VERDADE(!s.prompts().textosDesde(caixas, titulo).isEmpty());
    QCOMPARE(s.prompts().textosDesde(caixas, titulo), QStringList{QStringLiteral("Erro ao obter imagem do mapa.")});
    QCOMPARE(mapa->imagemMapa.cacheKey(), chave);
    // The connection read past it: the next image arrives.
    r.imagem = nullptr;
    r.cidade = "Depois";
    mapa->getMapaImagem();
    ESPERAR_IGUAL(mapa->lblCidade->text(), QStringLiteral("Depois-PR"));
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
    ESPERAR_VERDADE(!mapa->imagemMapa.isNull());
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
    ESPERAR_IGUAL(r.pedidos.last().numero(2), quint64(39062));
    const double lat = mapa->servMapa->latitude, lon = mapa->servMapa->longitude;

    s.prompts().respostasBotao.enqueue(0);
    s.janela()->logar();
    ESPERAR_IGUAL(s.janela()->getEstadoLogin(), frmMain::DESLOGADO);
    QVERIFY(!mapa->isEnabled());
    // No measurement is left for the next login, perhaps of another company.
    for (QGraphicsItem* i : mapa->cena->items())
        QVERIFY(i->type() != 65539 && i->type() != 65547);
    QVERIFY(mapa->actCentralizar->isChecked());

    const int antes = r.pedidos.size();
    s.responderLogin();
    s.janela()->logar();
    ESPERAR_IGUAL(s.janela()->getEstadoLogin(), frmMain::LOGADO);
    ESPERAR_VERDADE(r.pedidos.size() > antes);
    // The view kept from before.
    QCOMPARE(r.pedidos.last().parametro(0)->real(), lat);
    QCOMPARE(r.pedidos.last().parametro(1)->real(), lon);
    QCOMPARE(r.pedidos.last().numero(2), quint64(39062));
    QVERIFY(mapa->isEnabled());
}

void tst_mapaSessao::frotaNoMapa()
{
    sessaoTeste::opcoes o;
    o.veiculos = 12;
    sessaoTeste s(o);
    roteiroMapa r(s.central());
    QVERIFY(s.logar());
    auto* mapa = s.janela<sMapa>();
    ESPERAR_VERDADE(!mapa->imagemMapa.isNull());
    const frotaTeste::frota& f = s.frota();
    auto conferir = [&] {
        QCOMPARE(mapa->lstVeiculos.size(), f.posicoes.size());
        for (const cargaTeste::posicao& p : f.posicoes) {
            graphicsImagemVeiculo* i = mapa->iconeVeiculo(p.veioid);
            QVERIFY(i);
            QCOMPARE(i->pos(), pixelDe(mapa, p.latitude, p.longitude));
        }
    };
    // After login: one icon per vehicle, at its pixel, with its plate on the tooltip's first line.
    conferir();
    QCOMPARE(mapa->iconeVeiculo(f.veiculos.at(3).veioid)->nome.section(QLatin1Char('\n'), 0, 0),
             f.veiculos.at(3).placa);
    // A new view re-places them from their coordinates.
    mapa->verMapa(-23.55, -46.63, false, 39062);
    ESPERAR_IGUAL(r.pedidos.last().numero(2), quint64(39062));
    ESPERAR_IGUAL(mapa->iconeVeiculo(f.posicoes.first().veioid)->pos(),
                 pixelDe(mapa, f.posicoes.first().latitude, f.posicoes.first().longitude));
    conferir();

    // Position events move them.
    QList<cargaTeste::posicao> novas;
    for (int k = 0; k < 3; ++k) {
        novas << frotaTeste::mover(f.posicoes.at(k), 1);
        s.central().eventos().enviar(frotaTeste::eventoPosicao(novas.last(), quint16(900 + k)));
    }
    for (const cargaTeste::posicao& p : novas)
        ESPERAR_IGUAL(mapa->iconeVeiculo(p.veioid)->pos(), pixelDe(mapa, p.latitude, p.longitude));

    // The table's text filter hides the others; the layer action hides them all.
    auto visiveis = [&] {
        QList<uint32_t> v;
        for (graphicsImagemVeiculo* i : mapa->lstVeiculos)
            if (i->isVisible())
                v << i->veioid;
        return v;
    };
    tabelaMonitor* t = s.janela()->tabela();
    t->filtrar(f.veiculos.at(5).placa);
    ESPERAR_IGUAL(visiveis(), QList<uint32_t>{f.veiculos.at(5).veioid});
    // A hidden vehicle that moves stays hidden.
    novas << frotaTeste::mover(f.posicoes.at(6), 2);
    s.central().eventos().enviar(frotaTeste::eventoPosicao(novas.last(), 950));
    ESPERAR_IGUAL(mapa->iconeVeiculo(novas.last().veioid)->pos(),
                 pixelDe(mapa, novas.last().latitude, novas.last().longitude));
    QCOMPARE(visiveis(), QList<uint32_t>{f.veiculos.at(5).veioid});
    t->removerFiltro();
    ESPERAR_IGUAL(visiveis().size(), f.veiculos.size());
    mapa->actVisVeiculos->trigger();
    QVERIFY(visiveis().isEmpty());
    mapa->actVisVeiculos->trigger();
    QCOMPARE(visiveis().size(), f.veiculos.size());

    // A removed vehicle's icon goes.
    const uint32_t removido = f.veiculos.at(2).veioid;
    s.central().eventos().enviarEvento(4, 951, P::bloco({P::u32(0, removido), P::u32(1, 0)}));
    ESPERAR_VERDADE(!mapa->iconeVeiculo(removido));
    QCOMPARE(mapa->lstVeiculos.size(), f.veiculos.size() - 1);

    // A positions report draws its trail, the view on its last position at "Estado".
    QList<QPointF> pontos;
    for (int i = 0; i < 15; ++i)
        pontos << QPointF(-46.7 + 0.01 * i, -23.6 + 0.005 * i);
    const int pedidos = r.pedidosImagem;
    const QVariantList pedido{11, 22, QStringLiteral("U"), QStringList{QStringLiteral("1")}, 16};
    quint16 ticket = s.conf().novoComando(124, pedido, s.janela());
    s.principal().enviarQuadro('A', 124, ticket, servidorTeste::ack(relatorioPosicoes(pontos)).corpo);
    ESPERAR_VERDADE(mapa->ultimoPontoRelatorio);
    QList<graphicsPontoLinhas*> trilha;
    for (graphicsPontoLinhas* p = mapa->ultimoPontoRelatorio; p; p = p->linhaAnterior ? p->linhaAnterior->pontoInicial : nullptr)
        trilha.prepend(p);
    QCOMPARE(trilha.size(), 15);
    QCOMPARE(trilha.first()->descricao, QStringLiteral("02-01-2026 03:00:00"));
    QCOMPARE(trilha.last()->latitude, pontos.last().y());
    QCOMPARE(trilha.last()->brush().color(), QColor(Qt::blue));
    ESPERAR_VERDADE(r.pedidosImagem > pedidos);
    QCOMPARE(r.pedidos.last().numero(2), quint64(625000));
    QCOMPARE(r.pedidos.last().parametro(0)->real(), pontos.last().y());
    for (const GravadorInterface::Mensagem& m : s.prompts().mensagens)
        QVERIFY(m.titulo != QStringLiteral("Alerta"));
    // With the dock map closed, the operator is told, once the reply was read.
    auto* dock = s.janela()->findChild<QDockWidget*>(QStringLiteral("dockMapa"));
    dock->hide();
    ticket = s.conf().novoComando(124, pedido, s.janela());
    s.principal().enviarQuadro('A', 124, ticket, servidorTeste::ack(relatorioPosicoes(pontos.mid(0, 3))).corpo);
    ESPERAR_VERDADE(!s.prompts().mensagens.isEmpty() && s.prompts().mensagens.last().titulo == QStringLiteral("Alerta"));
    QCOMPARE(s.prompts().mensagens.last().texto,
             QStringLiteral("O Mapa do Monitor esta Fechado. É necessário que esteja aberto para apresentar o "
                            "relatório de posições no mapa"));
    dock->show();

    // A route being drawn and a measurement, then the logout: nothing of this login is left.
    mapa->actDesenharRota->setChecked(true);
    mapa->insPontoRota();
    mapa->actDistancia->setChecked(true);
    mapa->visao->setFixedSize(602, 602);
    for (QPoint p : {QPoint(100, 100), QPoint(200, 200)}) {
        QTest::mousePress(mapa->visao->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(mapa->visao->viewport(), Qt::LeftButton, {}, p);
    }
    QCOMPARE(mapa->visao->lstLinhasDistancia.size(), 1);
    s.prompts().respostasBotao.enqueue(0);
    s.janela()->logar();
    ESPERAR_IGUAL(s.janela()->getEstadoLogin(), frmMain::DESLOGADO);
    QVERIFY(mapa->lstVeiculos.isEmpty());
    QVERIFY(!mapa->ultimoPontoRota && !mapa->ultimoPontoRelatorio);
    for (QGraphicsItem* i : mapa->cena->items())
        QVERIFY2(false, qPrintable(QString::number(i->type())));
    // The next login shows its own fleet, from the view kept.
    s.prompts().respostasDialogo.enqueue([](QDialog* d) {
        auto* l = qobject_cast<frmLogin*>(d);
        l->ledtUsuario->setText(QStringLiteral("operador"));
        l->ledtLogin->setText(QStringLiteral("op1"));
        l->ledtSenha->setText(QStringLiteral("senha"));
        return int(QDialog::Accepted);
    });
    const int antes = r.pedidos.size();
    s.janela()->logar();
    ESPERAR_IGUAL(s.janela()->getEstadoLogin(), frmMain::LOGADO);
    ESPERAR_VERDADE(r.pedidos.size() > antes);
    QCOMPARE(r.pedidos.last().numero(2), quint64(625000));
    ESPERAR_IGUAL(mapa->lstVeiculos.size(), f.veiculos.size());
}

void tst_mapaSessao::filtroAntesDaPrimeiraPosicao_data()
{
    QTest::addColumn<bool>("porTexto");
    QTest::newRow("texto") << true;
    QTest::newRow("resumo") << false;
}

// Two vehicles have no position yet when a filter keeps one of them: their first positions, read
// live, give the kept one a shown icon and the other a hidden one, until the filter goes.
void tst_mapaSessao::filtroAntesDaPrimeiraPosicao()
{
    QFETCH(bool, porTexto);
    sessaoTeste::opcoes o;
    o.veiculos = 6;
    QList<cargaTeste::posicao> semPosicao;
    o.ajustarFrota = [&semPosicao](frotaTeste::frota& f) {
        for (int i : {4, 5})
            for (int k = 0; k < f.posicoes.size(); ++k)
                if (f.posicoes.at(k).veioid == f.veiculos.at(i).veioid)
                    semPosicao << f.posicoes.takeAt(k);
    };
    sessaoTeste s(o);
    roteiroMapa r(s.central());
    QVERIFY(s.logar());
    QCOMPARE(semPosicao.size(), 2);
    auto* mapa = s.janela<sMapa>();
    ESPERAR_VERDADE(!mapa->imagemMapa.isNull());
    const uint32_t fora = semPosicao.at(0).veioid, mantido = semPosicao.at(1).veioid;
    QVERIFY(!mapa->iconeVeiculo(fora) && !mapa->iconeVeiculo(mantido));

    tabelaMonitor* t = s.janela()->tabela();
    if (porTexto)
        t->filtrar(s.frota().veiculos.at(5).placa);
    else
        t->filtroResumoEventos({mantido});
    quint16 ticket = 960;
    for (const cargaTeste::posicao& p : semPosicao)
        s.central().eventos().enviar(frotaTeste::eventoPosicao(p, ticket++));
    ESPERAR_VERDADE(mapa->iconeVeiculo(fora) && mapa->iconeVeiculo(mantido));
    ESPERAR_IGUAL(mapa->iconeVeiculo(mantido)->pos(),
                 pixelDe(mapa, semPosicao.at(1).latitude, semPosicao.at(1).longitude));
    QVERIFY(mapa->iconeVeiculo(mantido)->isVisible());
    QVERIFY(!mapa->iconeVeiculo(fora)->isVisible());
    QVERIFY(mapa->iconeVeiculo(fora)->isOculto());
    t->removerFiltro();
    QVERIFY(mapa->iconeVeiculo(fora)->isVisible());
}

// Two vehicles have an icon (their positions came first) but no table row yet when the text filter
// hides every icon; their records come next: the one whose row passes the filter shows its icon,
// the other stays hidden, until the filter goes.
void tst_mapaSessao::linhaDepoisDoFiltro()
{
    sessaoTeste s;
    roteiroMapa r(s.central());
    QVERIFY(s.logar());
    auto* mapa = s.janela<sMapa>();
    ESPERAR_VERDADE(!mapa->imagemMapa.isNull());
    const frotaTeste::frota& f = s.frota();
    QList<cargaTeste::veiculo> novos;
    quint16 ticket = 970;
    for (const char* placa : {"NOV-0001", "OUT-0002"}) {
        cargaTeste::veiculo v = f.veiculos.first();
        v.veioid = 9000 + novos.size();
        v.placa = QString::fromLatin1(placa);
        novos << v;
        cargaTeste::posicao p = f.posicoes.first();
        p.veioid = v.veioid;
        s.central().eventos().enviar(frotaTeste::eventoPosicao(p, ticket++));
    }
    const uint32_t mantido = novos.at(0).veioid, fora = novos.at(1).veioid;
    ESPERAR_VERDADE(mapa->iconeVeiculo(mantido) && mapa->iconeVeiculo(fora));

    tabelaMonitor* t = s.janela()->tabela();
    t->filtrar(QStringLiteral("NOV-0001"));
    QVERIFY(!mapa->iconeVeiculo(mantido)->isVisible() && !mapa->iconeVeiculo(fora)->isVisible());
    for (const cargaTeste::veiculo& v : novos)
        s.central().eventos().enviarEvento(2, ticket++, cargaTeste::registroVeiculo(v));
    ESPERAR_VERDADE(mapa->iconeVeiculo(mantido)->isVisible());
    QVERIFY(!mapa->iconeVeiculo(mantido)->isOculto());
    QVERIFY(!mapa->iconeVeiculo(fora)->isVisible());
    QVERIFY(mapa->iconeVeiculo(fora)->isOculto());
    for (const auto& v : f.veiculos)
        QVERIFY(!mapa->iconeVeiculo(v.veioid)->isVisible());
    t->removerFiltro();
    QVERIFY(mapa->iconeVeiculo(fora)->isVisible());
}

// The zoom selection drags in a loop of its own, which counts as an open prompt. The events
// connection is lost while the operator still holds the drag in an extra map window: the logout
// takes the window off the screen, but the window, its view and the drag stay until the drag has
// ended, and go after it.
void tst_mapaSessao::perdaDuranteArrasteDeZoom()
{
    sessaoTeste::opcoes o;
    o.roteiro = true;
    sessaoTeste s(o);
    roteiroMapa r(s.central());
    QVERIFY(s.logar());
    QVERIFY(s.acionar("& Janela de mapa"));
    QMainWindow* janela = janelaDeMapaExtra(s);
    QVERIFY(janela);
    auto* mapa = qobject_cast<sMapa*>(janela->centralWidget());
    QVERIFY(mapa);
    auto* vista = mapa->findChild<graphicsViewMapa*>();
    QVERIFY(vista);
    mapa->actZoomSelecao->trigger();
    QVERIFY(mapa->actZoomSelecao->isChecked());
    QPointer<QMainWindow> viva(janela);
    auto& ui = static_cast<InterfaceRoteiro&>(s.prompts());
    bool escondidaSobOArraste = false;
    bool viveuAteOFim = false;
    QObject contexto;
    bool depoisDaPerda = false;
    ui.durante = [&] { s.central().eventos().fechar(); };
    ui.ate = [&] {
        if (s.janela()->getEstadoLogin() != frmMain::DESLOGADO)
            return false;
        // What the logout queued runs before the mark: a deletion under the drag has happened by then.
        if (!depoisDaPerda) {
            depoisDaPerda = true;
            leiturasDeTeste::depois(&contexto, [&] {
                escondidaSobOArraste = viva && !viva->isVisible();
                viveuAteOFim = !viva.isNull();
            });
        }
        return escondidaSobOArraste || (depoisDaPerda && viva.isNull());
    };
    QTest::mousePress(vista->viewport(), Qt::LeftButton, {}, vista->viewport()->rect().center());
    QCOMPARE(ui.arrastes, 1);
    QVERIFY(ui.esperou);
    QVERIFY(viveuAteOFim);
    QVERIFY(escondidaSobOArraste);
    ESPERAR_VERDADE(viva.isNull());
}

QTEST_MAIN(tst_mapaSessao)
#include "tst_mapa_sessao.moc"
