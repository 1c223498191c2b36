// The map's vehicles (Release, offscreen).
//
// 1. First load: 1,000, 5,000 and 20,000 vehicles written into the real client state and cache in
//    one bulk load, whose single list reaches a shown map with an image (its whole fleet inside the
//    view) through insVeiculo_posicao_carga_inicial; timed until the event loop is idle after the
//    view's first paint. Beside it the peer, the per-item form of the same work: for each position
//    one vehicle read from the cache, a linear search of the icon list, the picture loaded and
//    compared, and one scene advance().
// 2. Live feed: 20,000 vehicles log in through the main window from the scripted central; 2,000
//    positions a second for 10 s then arrive through the real path (events connection, dispatcher,
//    client state and cache, table and map), frames encoded beforehand and written every 10 ms.
//    Printed: the rate applied, the backlog when the feed stops and the longest stall of the event
//    loop, for the map and for the peer in its place. Before the feed, one repaint of the view as it
//    is and one after a single icon moved (what a repaint costs when the icons changed).
//
// The peer's work per position grows with its fleet (its linear search of the icons, the scene's
// advance over all of them, a repaint of every icon): its first load stops after a time
// (kLimitePar) and gives its rate, and its live feed runs on a smaller fleet, the first
// kFrotaPar vehicles (a figure better than the peer would reach with the whole fleet): at
// 20,000 icons it applies some 50 positions a second and its backlog kept the event loop busy for
// minutes after the feed.
//
//   bench_mapa [vehicles of the feed, default 20000] [--sem-par: the map alone, for profiling]
//              [--paradas: the events that ran in the map's longest stall, each with its own time]
#include "alimentacaoeventos.h"
#include "aplicacaobench.h"
#include "cargateste.h"
#include "centralteste.h"
#include "cliconf.h"
#include "comandos.h"
#include "dadosveiculo.h"
#include "dadosveiculo_posicao.h"
#include "frmmain.h"
#include "frotateste.h"
#include "graphicsimagemveiculo.h"
#include "graphicsscenemapa.h"
#include "graphicsviewmapa.h"
#include "projecaomapa.h"
#include "recursos.h"
#include "roteiromapa.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "smapa.h"
#include "smapaservidor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGraphicsScene>
#include <QImage>
#include <QPixmap>
#include <QTimeZone>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

namespace A = alimentacaoEventos;

// The peer's first load stops after this long; its live feed moves this many vehicles at most.
constexpr qint64 kLimitePar = 60000;
constexpr int kFrotaPar = 2000;

// The per-item form: what a position costs when each one is handled on its own.
class mapaPar
{
public:
    explicit mapaPar(sMapa* mapa) : m_mapa(mapa) {}

    void posicao(cliConf& conf, const dadosVeiculo_posicao& p, bool avancar = true)
    {
        const dadosVeiculo v = conf.getVeiculo(p.getVeioid());
        graphicsImagemVeiculo* icone = nullptr;
        for (graphicsImagemVeiculo* i : qAsConst(m_icones))
            if (i->veioid == p.getVeioid()) {
                icone = i;
                break;
            }
        const QImage figura(QStringLiteral(":/main/imagens/veiculo_%1.png").arg(v.getCorIcone()));
        if (!icone) {
            icone = new graphicsImagemVeiculo(figura, m_mapa->cena);
            icone->veioid = p.getVeioid();
            m_mapa->cena->addItem(icone);
            m_icones << icone;
        } else if (icone->QGraphicsPixmapItem::pixmap().toImage() != figura) {
            icone->setPixmap(QPixmap::fromImage(figura));
        }
        icone->nome = m_mapa->textoVeiculo(v, p);
        icone->latitude = p.getLatitude();
        icone->longitude = p.getLongitude();
        int x = 0, y = 0;
        const sMapaServidor* s = m_mapa->servMapa;
        if (projecaoMapa::paraPixel(p.getLatitude(), p.getLongitude(), s->longitude, s->latitude, s->zoom, &x, &y))
            icone->setPos(x, y);
        icone->show();
        if (avancar)
            m_mapa->cena->advance();
    }
    // The positions of a list one by one; false when 'limiteMs' ran out first ('feitas' tells how far).
    bool carga(cliConf& conf, const QList<dadosVeiculo_posicao>& lista, bool avancar, qint64 limiteMs, int* feitas)
    {
        QElapsedTimer t;
        t.start();
        for (*feitas = 0; *feitas < lista.size(); ++*feitas) {
            if (t.elapsed() > limiteMs)
                return false;
            posicao(conf, lista.at(*feitas), avancar);
        }
        return true;
    }
    void limpar()
    {
        qDeleteAll(m_icones);
        m_icones.clear();
    }

private:
    sMapa* m_mapa;
    QList<graphicsImagemVeiculo*> m_icones;
};

// Runs the event loop until the view has painted and nothing is left to do.
void esperarPintura(QWidget* tela)
{
    struct vigia : QObject
    {
        bool pintou = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                pintou = true;
            return false;
        }
    } v;
    tela->installEventFilter(&v);
    tela->update();
    while (!v.pintou)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
    tela->removeEventFilter(&v);
}

// A shown map on the view of the fleet at "Estado", with the central's picture of that view.
std::unique_ptr<sMapa> mapaMostrado(cliConf& conf)
{
    std::unique_ptr<sMapa> m(new sMapa(nullptr, &conf));
    m->servMapa->latitude = -23.55;
    m->servMapa->longitude = -46.63;
    m->servMapa->zoom = 625000;
    QPixmap imagem;
    imagem.loadFromData(roteiroMapa::desenhar(-23.55, -46.63, 625000, 600, 600), "PNG");
    m->imagemMapa = imagem;
    m->cena->setBackgroundBrush(QBrush(imagem));
    m->visao->setFixedSize(602, 602);
    m->show();
    esperarPintura(m->visao->viewport());
    return m;
}

bool g_semPar = false;

void primeiraCarga(int n)
{
    cliConf conf;
    conf.iniciarBd();
    conf.setTimeZone(QTimeZone(QByteArrayLiteral("America/Sao_Paulo")));
    const frotaTeste::frota f = frotaTeste::gerar(n);
    QList<dadosVeiculo_posicao> lista;
    QObject::connect(&conf, &cliConf::insVeiculo_posicao_carga_inicial,
                     [&lista](QList<dadosVeiculo_posicao>& l) { lista = l; });
    conf.iniciarTransacao();
    for (const cargaTeste::veiculo& v : f.veiculos)
        conf.insVeiculo(v.veioid, v.clioid, v.placa, QStringLiteral("Volvo FH"), QStringLiteral("Branco"),
                        v.descricao, 0, 0, v.serial0, v.serial1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, v.satelital, v.operacao, QString(), QStringLiteral("nota"), QString(), QString(),
                        QString(), QString(), QString(), v.modelo, 0, v.classe, v.mpba, v.corIcone, true);
    for (const cargaTeste::posicao& p : f.posicoes)
        conf.insVeiculo_posicao(p.veioid, p.data, p.velocidade, 1, 0, 0, p.latitude, p.longitude, p.pais,
                                QStringLiteral("SP"), p.municipio, QStringLiteral("Av. Paulista"),
                                QStringLiteral("Bela Vista"), 100, 0, 0, QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                0, 0, 0, 0, 0, 0, 0, 0, 0, 1, p.hodometro, 0, QString(), QString(), QString(),
                                QString(), 0, 0, 0, 0, QString(), QString());
    conf.finalizarTransacao();
    if (lista.size() != n) {
        std::fprintf(stderr, "the bulk load gave %d positions\n", int(lista.size()));
        std::exit(1);
    }
    double ms[2] = {0, 0};
    int feitas = n;
    bool completo = true;
    for (int lado = 0; lado < (g_semPar ? 1 : 2); ++lado) {
        std::unique_ptr<sMapa> m = mapaMostrado(conf);
        mapaPar par(m.get());
        QElapsedTimer t;
        t.start();
        if (lado == 0)
            m->insVeiculo_posicao_carga_inicial(lista);
        else
            completo = par.carga(conf, lista, true, kLimitePar, &feitas);
        esperarPintura(m->visao->viewport());
        ms[lado] = t.nsecsElapsed() / 1e6;
        par.limpar();
    }
    if (completo)
        std::printf("  %6d vehicles: map %8.1f ms   peer %9.1f ms\n", n, ms[0], ms[1]);
    else
        std::printf("  %6d vehicles: map %8.1f ms   peer stopped after %.0f ms with %d of %d positions (%.0f a "
                    "second)\n",
                    n, ms[0], ms[1], feitas, n, feitas / (ms[1] / 1000.0));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    aplicacaoBench app(argc, argv);
    // Each line as it comes: a run cut short keeps what it measured.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    iniciarRecursos();
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint16_t>("uint16_t");
    int n = 20000;
    bool paradas = false;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--sem-par") == 0)
            g_semPar = true;
        else if (qstrcmp(argv[i], "--paradas") == 0)
            paradas = true;
        else
            n = std::max(100, std::atoi(argv[i]));
    }

    std::printf("first load through insVeiculo_posicao_carga_inicial, until idle after the first paint:\n");
    for (int k : {1000, 5000, 20000})
        primeiraCarga(k);
    std::printf("aim: map <= 600 ms at 20000\n");

    // The live feed through the main window.
    sessaoTeste::opcoes o;
    o.veiculos = n;
    sessaoTeste s(o);
    roteiroMapa r(s.central());
    QElapsedTimer relogio;
    relogio.start();
    s.iniciar();
    {
        QEventLoop laco;
        QObject::connect(s.janela()->dispatcher(), &comandos::loginFinalizado, &laco, &QEventLoop::quit);
        QTimer::singleShot(300000, &laco, &QEventLoop::quit);
        if (s.janela()->getEstadoLogin() == frmMain::EM_LOGIN)
            laco.exec();
    }
    auto* mapa = s.janela<sMapa>();
    if (s.janela()->getEstadoLogin() != frmMain::LOGADO || !mapa) {
        std::fprintf(stderr, "login did not complete\n");
        return 1;
    }
    s.janela()->showNormal();
    s.janela()->resize(1280, 1000);
    mapa->verMapa(-23.55, -46.63, false, 625000);
    while (r.pedidos.isEmpty() || r.pedidos.last().numero(2) != 625000 || mapa->servMapa->zoom != 625000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    esperarPintura(mapa->visao->viewport());
    std::printf("login of %d vehicles with the map shown: %.1f ms, %d icons\n", n, relogio.nsecsElapsed() / 1e6,
                int(mapa->lstVeiculos.size()));
    {
        qint64 melhor = -1, melhorMovido = -1;
        for (int k = 0; k < 3; ++k) {
            esperarPintura(mapa->visao->viewport());
            if (melhor < 0 || mapa->visao->ultimaPinturaNs < melhor)
                melhor = mapa->visao->ultimaPinturaNs;
        }
        graphicsImagemVeiculo* icone = mapa->lstVeiculos.value(mapa->lstVeiculos.size() / 2);
        for (int k = 0; icone && k < 3; ++k) {
            icone->setPos(icone->pos() + QPointF(k % 2 ? -1 : 1, 0));
            esperarPintura(mapa->visao->viewport());
            if (melhorMovido < 0 || mapa->visao->ultimaPinturaNs < melhorMovido)
                melhorMovido = mapa->visao->ultimaPinturaNs;
        }
        std::printf("one repaint of the view with its icons: %.1f ms, after one icon moved %.1f ms (best of 3)\n",
                    melhor / 1e6, melhorMovido / 1e6);
    }

    cliConf& conf = s.conf();
    qint64 aplicadas = 0;
    // Counted after the map (connected before) has applied the position.
    auto contar = QObject::connect(&conf, qOverload<dadosVeiculo_posicao&>(&cliConf::insVeiculo_posicao),
                                   [&aplicadas](dadosVeiculo_posicao&) { ++aplicadas; });
    int semente = 0;
    const auto b = A::rajadas(n, 2000, 10, &semente);
    std::printf("2000 positions a second for 10 s:\n");
    app.medirEventos = paradas;
    const qint64 nsInicio = app.nsRelogio();
    const A::resultado nosso = A::alimentar(s.central(), b, 2000, aplicadas);
    app.medirEventos = false;
    A::imprimir("map", nosso);
    if (paradas) {
        app.relatarParada("stall", nsInicio, nosso.msParadaEm, nosso.maiorParadaMs);
        app.relatarParada("on CPU", nsInicio, nosso.msParadaCpuEm, nosso.msParadaCpuParede);
    }

    if (g_semPar)
        return 0;
    // The peer in the map's place, its icons laid first.
    QObject::disconnect(&conf, nullptr, mapa, nullptr);
    QObject::disconnect(contar);
    mapa->limpar();
    mapaPar par(mapa);
    const int frotaPar = std::min(n, kFrotaPar);
    QList<dadosVeiculo_posicao> inicio;
    for (int k = 0; k < frotaPar; ++k)
        inicio << conf.getVeiculo_posicao(cargaTeste::posicaoN(k).veioid);
    int feitas = 0;
    par.carga(conf, inicio, false, kLimitePar, &feitas);
    std::printf("the peer's feed on its first %d vehicles (%d icons laid)\n", frotaPar, feitas);
    QObject::connect(&conf, qOverload<dadosVeiculo_posicao&>(&cliConf::insVeiculo_posicao),
                     [&](dadosVeiculo_posicao& p) {
                         par.posicao(conf, p);
                         ++aplicadas;
                     });
    const auto b2 = A::rajadas(frotaPar, 2000, 10, &semente);
    const A::resultado peer = A::alimentar(s.central(), b2, 2000, aplicadas);
    A::imprimir("peer", peer);
    par.limpar();
    std::printf("aim: map >= 2000/s and no stall over 50 ms\n");
    return 0;
}
