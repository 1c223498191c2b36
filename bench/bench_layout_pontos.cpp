// The point-group layout editor over many boarded points and a large layout, next to its peer.
//
// With P boarded reference points in the cache and a layout of L placements spread over the
// fifteen groups, times, as the median of R runs: the layout's detail reply (the lists cleared
// and filled) and the "Adicionar Ponto" candidate list (cache read, the placed points left out,
// the picker filled; the picker is answered at once). Beside them, in the same run, the peer: the
// literal search that scans the fifteen lists for each of the P points.
//
//   bench_layout_pontos [P] [L] [R]      (defaults 10000 5000 9)
#include "apoiobench.h"
#include "cliconf.h"
#include "frmlayoutponto.h"
#include "gravadorinterface.h"
#include "sdebug.h"
#include "ui_dlglayoutponto.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace {

using apoioBench::mediana;

// The literal search: every list, every entry, until the id is found.
bool existeLiteral(const QList<QListWidget*>& listas, uint32_t id)
{
    for (QListWidget* l : listas)
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->data(Qt::UserRole).toUInt() == id)
                return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    GravadorInterface caixas;
    const int nPontos = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int nColocados = argc > 2 ? std::atoi(argv[2]) : 5000;
    const int repeticoes = argc > 3 ? std::atoi(argv[3]) : 9;

    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return 1;
    conf.iniciarTransacao();
    for (int i = 1; i <= nPontos; ++i)
        conf.insPontoReferencia(quint32(i), quint32(i), QStringLiteral("Ponto %1").arg(i, 5, 10, QLatin1Char('0')),
                                QString(), -23.5, -46.6, -23.6, -46.7, QString(), 1, QStringLiteral("op"), 1);
    conf.finalizarTransacao();
    QStringList nomes;
    QList<uint32_t> ids;
    QList<uint16_t> grupos;
    for (int i = 1; i <= nColocados; ++i) {
        ids << quint32(i * 2 <= nPontos ? i * 2 : i);
        nomes << QStringLiteral("Ponto %1").arg(ids.last(), 5, 10, QLatin1Char('0'));
        grupos << quint16(1 + i % 15);
    }

    frmLayoutPonto w(nullptr, &conf);
    const uint32_t idLayout = 7;
    w.getLayoutsGrupoPontoOk(conf.novoComando(184, QVariant(), &w), {QStringLiteral("Grande")}, {idLayout});

    const double detalhe = mediana(repeticoes, [&] {
        w.limpar();
        w.getDetalheLayoutGrupoPontoOk(conf.novoComando(186, QVariant(idLayout), &w), nomes, ids, grupos);
    });

    // Editing the layout: its placements in the enabled lists.
    w.ui->btnEditar->click();
    w.getDetalheLayoutGrupoPontoOk(conf.novoComando(186, QVariant(idLayout), &w), nomes, ids, grupos);
    const double oferta = mediana(repeticoes, [&] { w.ui->btnAdicionarPonto->click(); });

    const QList<QListWidget*> listas = w.findChildren<QListWidget*>(QRegularExpression(QStringLiteral("^lstwPontos")));
    int naoColocados = 0;
    QElapsedTimer t;
    t.start();
    for (int i = 1; i <= nPontos; ++i)
        naoColocados += existeLiteral(listas, quint32(i)) ? 0 : 1;
    const double literal = t.nsecsElapsed() / 1e6;

    std::printf("%d boarded points, a layout of %d placements (%d points not placed)\n", nPontos, nColocados,
                naoColocados);
    std::printf("detail reply          %9.2f ms   (aim <= 100 ms)\n", detalhe);
    std::printf("\"Adicionar Ponto\"     %9.2f ms   (aim <= 100 ms)\n", oferta);
    std::printf("peer: literal search  %9.2f ms   (the fifteen lists scanned for each point)\n", literal);
    return 0;
}
