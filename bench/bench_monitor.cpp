// The monitoring table under a live feed: N vehicles (default 10000) log in from the scripted
// central on 127.0.0.1 through the main window (its login dialog answered through the prompt
// seam), the window is shown offscreen at 1280x800, the table sorted by Placa, grid switch on,
// and position events arrive through the real path: the events connection, the dispatcher, the
// client state and its cache, the table. Frames are encoded beforehand and written in bursts
// every 10 ms.
//
// Printed per feed: positions applied per second over the feed, the backlog (sent, not yet
// applied) when the feed stops, the time to drain it, and the longest stall of the event loop
// (the largest gap between two runs of a 1 ms timer). First 2,000 positions a second for 10 s,
// then 5,000, 10,000 and 20,000 a second for 5 s each; then the highest rate applied without a
// growing backlog.
//
// The peer, in the same run and on the same client-state signal: a plain QTableWidget with
// sorting enabled, the same columns and rows, the row found through a hash, the same texts set
// with setText on every position, no coalescing.
//
//   bench_monitor [N]
#include "alimentacaoeventos.h"
#include "cargateste.h"
#include "centralteste.h"
#include "cliconf.h"
#include "comandos.h"
#include "frmlogin.h"
#include "frmmain.h"
#include "funcoes.h"
#include "gravadorinterface.h"
#include "modelomonitor.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "tabelamonitor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QSettings>
#include <QTableWidget>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using P = protocoloTeste;
using S = servidorTeste;
namespace C = cargaTeste;
using namespace alimentacaoEventos;

// The positions' texts as the table writes them, for the peer.
QStringList textosPosicao(cliConf& conf, const dadosVeiculo_posicao& p)
{
    const bool livre = p.getSatelite() == 2;
    const QString t = QStringLiteral("- -");
    const QString sim = QStringLiteral("Sim"), nao = QStringLiteral("N\u00e3o");
    auto sn = [&](bool v) { return livre ? t : (v ? sim : nao); };
    const double km = p.getHodometro().toDouble();
    const quint32 min = quint32(p.getHorimetro());
    return {conf.horaServidorParaUsuario(p.getData(), QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            livre ? t : QString::number(p.getVelocidade()) + QStringLiteral(" km/h"), sn(p.getIgnicao()),
            sn(p.getBloqueio()), p.getBateria2() + QStringLiteral(" V"), latitudeGMS(p.getLatitude()),
            longitudeGMS(p.getLongitude()), p.getPais(), p.getEstado(), p.getMunicipio(), p.getRua(), p.getBairro(),
            QString::number(p.getNumero()), p.getSatelite() ? sim : nao, sn(p.getMemoria()), QString(), QString(),
            QString(), p.getPorenome(), p.getGps2() == QLatin1String("0") ? nao : sim, QString(),
            QString::number(km, 'f', 1) + QStringLiteral(" km"),
            QString::number(min / 60) + QStringLiteral(" h ") + QString::number(min % 60) + QStringLiteral(" m"),
            p.getRpm(), p.getTemperatura1(), p.getTemperatura2(), p.getTemperatura3(), QString()};
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint16_t>("uint16_t");
    const int n = argc > 1 ? std::max(100, std::atoi(argv[1])) : 10000;

    QTemporaryDir pasta; // the window's settings store
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path());
    GravadorInterface caixas;
    centralTeste central;
    if (!pasta.isValid() || !central.iniciar()) {
        std::fprintf(stderr, "could not start the test central\n");
        return 1;
    }
    {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"), QStringLiteral("vendaral"));
        s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("janConfig/porta"), int(central.porta()));
        s.setValue(QStringLiteral("regiaoIdioma/timeZone"), QByteArrayLiteral("America/Sao_Paulo"));
        s.sync();
    }
    QElapsedTimer relogio;
    caixas.respostasDialogo.enqueue([&relogio](QDialog* d) {
        auto* l = qobject_cast<frmLogin*>(d);
        l->ledtUsuario->setText(QStringLiteral("operador"));
        l->ledtLogin->setText(QStringLiteral("op1"));
        l->ledtSenha->setText(QStringLiteral("senha"));
        relogio.start();
        return int(QDialog::Accepted);
    });

    QList<QByteArray> veiculos, posicoes;
    for (int k = 0; k < n; ++k) {
        veiculos << C::registroVeiculo(C::veiculoN(k));
        posicoes << C::registroPosicao(C::posicaoN(k));
    }
    QList<QByteArray> clientes;
    for (int i = 0; i < 7; ++i)
        clientes << C::registroCliente(quint32(2000 + i), QStringLiteral("Cliente %1").arg(i));
    servidorTeste& p = central.principal();
    p.roteiro('L', 1, {S::ack(C::blocoLogin(513))});
    p.roteiro('C', 368, {S::ack(C::blocoArrays(clientes))});
    p.roteiro('C', 8, {S::ack(C::blocoArrays({C::registroAtuador(516, QStringLiteral("Hor\u00e1rio"))}))});
    p.roteiro('C', 5, {S::ack(C::blocoArrays(veiculos))});
    p.roteiro('C', 6, {S::ack(C::blocoArrays(posicoes))});
    p.roteiro('C', 42, {S::ack(C::blocoArrays({}))});
    p.roteiro('C', 123, {S::ack(C::blocoArrays({}))});
    p.roteiro('C', 345, {S::ack(P::bloco({P::u32(0, 1)}))});
    p.roteiro('C', 338, {S::ack(P::bloco({P::u32(0, 0)}))});
    p.roteiro('C', 422, {S::ack(P::bloco({P::u32(0, 2), P::latin1(1, QStringLiteral("America/Sao_Paulo"))}))});
    p.roteiro('C', 385, {S::ack(C::blocoArrays({}))});
    central.eventos().roteiro('L', 1, {S::ack(C::blocoLogin(513))});

    // The window's login dialog starts the login; the replies come once the constructor is done.
    cliConf conf;
    frmMain m(&conf, qApp);
    m.setSaidaDoLaco([](int) {});
    if (m.falhaInicial()) {
        std::fprintf(stderr, "could not open the cache\n");
        return 1;
    }
    m.showNormal();
    m.resize(1280, 800);
    tabelaMonitor* tabela = m.tabela();
    QEventLoop laco;
    QObject::connect(m.dispatcher(), &comandos::loginFinalizado, &laco, &QEventLoop::quit);
    QTimer::singleShot(300000, &laco, &QEventLoop::quit);
    if (m.getEstadoLogin() == frmMain::EM_LOGIN)
        laco.exec();
    tabela->descarregar();
    QApplication::processEvents();
    if (m.getEstadoLogin() != frmMain::LOGADO || tabela->model()->rowCount() != n) {
        std::fprintf(stderr, "login did not complete (state %d, rows %d)\n", m.getEstadoLogin(),
                     tabela->model()->rowCount());
        return 1;
    }
    std::printf("login of %d vehicles with the table shown: %.1f ms\n", n, relogio.nsecsElapsed() / 1e6);

    qint64 aplicadas = 0;
    // Counted after the table (connected before) has applied the position.
    QObject::connect(&conf, qOverload<dadosVeiculo_posicao&>(&cliConf::insVeiculo_posicao),
                     [&aplicadas](dadosVeiculo_posicao&) { ++aplicadas; });

    // 2,000 a second for 10 s, then the steps of 5 s each; the same positions for both.
    const std::pair<int, int> serie[] = {{2000, 10}, {5000, 5}, {10000, 5}, {20000, 5}};
    auto rodar = [&](const char* quem, std::vector<resultado>& saida) {
        int semente = 0;
        for (const auto& passo : serie) {
            const auto b = rajadas(n, passo.first, passo.second, &semente);
            saida.push_back(alimentar(central, b, passo.first, aplicadas));
            imprimir(quem, saida.back());
        }
    };
    std::vector<resultado> nossos, pares;
    std::printf("table (modeloMonitor behind a sort/filter proxy, changes flushed at most every 40 ms):\n");
    rodar("table", nossos);

    // The peer: the same rows in a QTableWidget, sorted by Placa, fed by the same signal.
    QObject::disconnect(&conf, nullptr, tabela, nullptr);
    m.hide();
    QTableWidget par;
    par.setColumnCount(38);
    par.setRowCount(n);
    QStringList titulos;
    for (int c = 0; c < 38; ++c)
        titulos << tabela->model()->headerData(c, Qt::Horizontal).toString();
    par.setHorizontalHeaderLabels(titulos);
    QHash<uint32_t, QTableWidgetItem*> placas;
    const modeloMonitor& mod = tabela->modelo();
    for (int i = 0; i < mod.quantidade(); ++i) {
        const registroMonitor& r = mod.registroNaLinha(i);
        for (int c = 0; c < 38; ++c) {
            auto* item = new QTableWidgetItem(r.textos[c]);
            if (c == 1) {
                item->setData(Qt::UserRole, r.veioid);
                placas.insert(r.veioid, item);
            }
            par.setItem(i, c, item);
        }
    }
    par.setSortingEnabled(true);
    par.sortByColumn(1, Qt::AscendingOrder);
    par.resize(1280, 800);
    par.show();
    QApplication::processEvents();
    // The peer counts what it applied itself.
    QObject::disconnect(&conf, qOverload<dadosVeiculo_posicao&>(&cliConf::insVeiculo_posicao), nullptr, nullptr);
    QObject::connect(&conf, qOverload<dadosVeiculo_posicao&>(&cliConf::insVeiculo_posicao), &par,
                     [&](dadosVeiculo_posicao& pos) {
                         QTableWidgetItem* placa = placas.value(pos.getVeioid());
                         if (!placa)
                             return;
                         const QStringList textos = textosPosicao(conf, pos);
                         for (int c = 4; c < 32; ++c) {
                             if (!textos.at(c - 4).isNull())
                                 par.item(placa->row(), c)->setText(textos.at(c - 4));
                         }
                         ++aplicadas;
                     });
    std::printf("peer (QTableWidget, sorting enabled, setText per cell, no coalescing):\n");
    rodar("QTableWidget", pares);

    // Highest rate without a growing backlog: what is left when the feed stops is at most 100 ms
    // of the feed.
    auto melhor = [](const std::vector<resultado>& rs) {
        const resultado* m = nullptr;
        for (const resultado& r : rs)
            if (r.escoou && r.atraso <= r.taxa / 10 && (!m || r.taxa > m->taxa))
                m = &r;
        return m;
    };
    std::printf("highest rate applied with no growing backlog:\n");
    for (auto par2 : {std::make_pair("table", &nossos), std::make_pair("QTableWidget", &pares)}) {
        const resultado* r = melhor(*par2.second);
        if (r)
            std::printf("  %-12s %6d/s (longest stall %.1f ms)\n", par2.first, r->taxa, r->maiorParadaMs);
        else
            std::printf("  %-12s none of the rates\n", par2.first);
    }
    std::printf("aim: table >= 2000/s with no stall over 50 ms; >= 10000/s without a growing backlog\n");
    for (const GravadorInterface::Mensagem& msg : caixas.mensagens)
        std::fprintf(stderr, "box: %s: %s\n", qPrintable(msg.titulo), qPrintable(msg.texto.left(200)));
    return 0;
}
