// The area register over a large client, next to its floor and its peer.
//
// N areas, a third of each kind, are in the cache. Timed, as the median of R runs: exibir() and
// the three replies of the real chain (ZPT, polygon, circular) until the table is filled, and one
// filter keystroke ("Filtrar" with a text that keeps about a tenth of the rows). The floor is the
// three cache reads alone; the peer the same rows put into a table whose sorting stays on while
// they are appended. Aims: fill <= 500 ms and <= 4x the floor; filter <= 50 ms.
//
//   bench_cadastro_areas [N] [R]      (defaults 10000 5)
#include "apoiobench.h"
#include "cliconf.h"
#include "embarqueaguarde.h"
#include "frmcadareaonline.h"
#include "interfaceusuario.h"
#include "itemdatahora.h"
#include "sdebug.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <cstdlib>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int repeticoes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    SDebug::instancia().iniciaDebug(0, QString());

    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return 1;
    conf.iniciarTransacao();
    for (int i = 0; i < n; ++i) {
        const QString nome = QStringLiteral("Area %1 cliente %2").arg(i, 5, 10, QLatin1Char('0')).arg(i % 10);
        const QString data = QStringLiteral("2019-%1-%2 10:%3:00")
                                 .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                 .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                 .arg(i % 60, 2, 10, QLatin1Char('0'));
        const QString login = QStringLiteral("op%1").arg(i % 7);
        switch (i % 3) {
        case 0:
            conf.insAreaZpt(quint32(i + 1), nome, QStringLiteral("d"), -25, -49, -25.1, -49.1, login, data, i % 5 == 0);
            break;
        case 1:
            conf.insArea(quint32(i + 1), nome, 4, login, data, i % 5 == 1);
            break;
        default:
            conf.insAreaCircular(i + 1, nome, QStringLiteral("d"), -25, -49, 150, login, data, i % 5 == 2 ? 1 : 0);
            break;
        }
    }
    conf.finalizarTransacao();

    FrmCadAreaOnline w(nullptr, &conf);
    auto* tabela = w.findChild<QTableWidget*>(QStringLiteral("listaAreas"));
    auto* filtro = w.findChild<QLineEdit*>(QStringLiteral("lnFiltro"));
    auto* filtrar = w.findChild<QPushButton*>(QStringLiteral("btnFiltrar"));
    auto carregar = [&] {
        w.exibir();
        w.getAreasZptOk(conf.novoComando(190, QVariant(), &w));
        w.getAreasOk(conf.novoComando(410, QVariant(), &w));
        w.getAreaCircularOk(conf.novoComando(411, QVariant(), &w));
    };
    const double tCarga = apoioBench::mediana(repeticoes, carregar);
    // The first keystroke on a freshly loaded table (it hides nine rows in ten).
    std::vector<double> filtros;
    for (int i = 0; i < repeticoes; ++i) {
        carregar();
        filtro->setText(QStringLiteral("cliente 3"));
        QElapsedTimer t;
        t.start();
        filtrar->click();
        filtros.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(filtros.begin(), filtros.end());
    const double tFiltro = filtros[filtros.size() / 2];
    int visiveis = 0;
    for (int r = 0; r < tabela->rowCount(); ++r)
        visiveis += !tabela->isRowHidden(r);
    const double piso = apoioBench::mediana(repeticoes, [&] {
        const auto zpt = conf.getAreasZpt();
        const auto poligonos = conf.getAreas();
        const auto circulares = conf.getAreasCircular();
        if (zpt.size() + poligonos.size() + circulares.size() < n)
            std::abort();
    });
    // Once: with sorting on every cell set re-sorts the table.
    const double par = apoioBench::mediana(1, [&] {
        QTableWidget t(0, 5);
        t.setSortingEnabled(true);
        t.sortByColumn(3, Qt::DescendingOrder);
        QList<FrmCadAreaOnline::linhaArea> linhas;
        for (const auto& a : conf.getAreasZpt())
            linhas << FrmCadAreaOnline::linhaDe(a);
        const auto poligonos = conf.getAreas();
        for (int i = 1; i < poligonos.size(); ++i)
            linhas << FrmCadAreaOnline::linhaDePoligono(poligonos.at(i));
        for (const auto& a : conf.getAreasCircular())
            linhas << FrmCadAreaOnline::linhaDe(a);
        for (const auto& l : linhas) {
            const int r = t.rowCount();
            t.insertRow(r);
            const QString textos[4] = {l.login, l.nome, l.tipo, l.regra ? QStringLiteral("(Sentido da Via)") : QString()};
            for (int c = 0; c < 4; ++c)
                t.setItem(r, c, new QTableWidgetItem(textos[c]));
            t.setItem(r, 4, new ItemDataHora(l.data));
        }
    });
    std::printf("%d areas (table %d rows), median of %d runs\n", n, tabela->rowCount(), repeticoes);
    std::printf("exibir to filled table %8.2f ms   (aim <= 500 ms, <= 4x floor)\n", tCarga);
    std::printf("filter keystroke       %8.2f ms   (%d rows shown; aim <= 50 ms)\n", tFiltro, visiveis);
    std::printf("floor: three cache reads %8.2f ms   fill / floor %5.2f\n", piso, tCarga / piso);
    std::printf("peer: fill with sorting on %8.2f ms\n", par);
    return 0;
}
