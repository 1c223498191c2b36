// The membership windows over many cached records: a group of embedded points and a group of ZPT
// areas, next to the literal form.
//
// With N cached records (embedded points, then ZPT areas) and a group of M of them, times, as the
// median of R runs: the member reply (the outside list filled from the cache, the members moved
// inside) and one ">>" of M selected entries. Beside them, in the same run, the peer: the literal
// form, which scans the outside list for each id and takes the entry out.
//
//   bench_grupos_pontos [N] [M] [R]      (defaults 10000 800 9)
#include "apoiobench.h"
#include "cliconf.h"
#include "frmcadgrupo.h"
#include "frmcadgrupoareaszpt.h"
#include "gravadorinterface.h"
#include "sdebug.h"
#include "ui_dlgcadgrupoareaszpt.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using apoioBench::mediana;

// The literal form: for each id, a scan of the outside list, the entry taken out and appended inside.
void literal(const QStringList& nomes, const QList<uint32_t>& membros)
{
    QListWidget fora, dentro;
    for (int i = 0; i < nomes.size(); ++i) {
        auto* item = new QListWidgetItem(nomes.at(i), &fora);
        item->setData(Qt::UserRole, quint32(i + 1));
    }
    for (uint32_t id : membros)
        for (int i = 0; i < fora.count(); ++i)
            if (fora.item(i)->data(Qt::UserRole).toUInt() == id) {
                dentro.addItem(fora.takeItem(i));
                break;
            }
}

void selecionar(QListWidget* l, int quantos)
{
    l->clearSelection();
    for (int i = 0; i < quantos && i < l->count(); ++i)
        l->item(l->count() - 1 - 2 * i)->setSelected(true);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    GravadorInterface caixas;
    const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int m = argc > 2 ? std::atoi(argv[2]) : 800;
    const int repeticoes = argc > 3 ? std::atoi(argv[3]) : 9;

    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return 1;
    QStringList nomes;
    conf.iniciarTransacao();
    for (int i = 1; i <= n; ++i) {
        nomes << QStringLiteral("Registro %1").arg(i, 5, 10, QLatin1Char('0'));
        conf.insPontoReferencia(quint32(i), quint32(i), nomes.last(), QStringLiteral("d"), -23.5, -46.6, -23.6, -46.7,
                                QString(), 1, QStringLiteral("op"), 1);
        conf.insAreaZpt(quint32(i), nomes.last(), QStringLiteral("d"), -23.5, -46.6, -23.6, -46.7, QStringLiteral("op"),
                        QStringLiteral("2026-01-01 00:00:00"), 0);
    }
    conf.finalizarTransacao();
    QList<uint32_t> membros;
    for (int i = 0; i < m; ++i)
        membros << quint32(n - 3 * i);

    frmCadGrupo pontos(nullptr, &conf);
    pontos.getGrupoOk(conf.novoComando(46, QVariant(), &pontos), {61}, {QStringLiteral("G")}, {0});
    pontos.lstGrupos->setCurrentRow(0);
    const double respostaPontos = mediana(repeticoes, [&] {
        pontos.getPontosGrupoOk(conf.novoComando(47, QVariantList{61u}, &pontos), membros, {}, {}, {});
    });
    std::vector<double> tempos;
    for (int i = 0; i < repeticoes; ++i) {
        pontos.carregaPontosFora();
        selecionar(pontos.lstFora, m);
        QElapsedTimer t;
        t.start();
        pontos.btnParaDentro->click();
        tempos.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(tempos.begin(), tempos.end());
    const double moverPontos = tempos[tempos.size() / 2];
    const double preencher = mediana(repeticoes, [&] { pontos.carregaPontosFora(); });

    frmCadGrupoAreasZPT areas(nullptr, &conf);
    areas.getGrupoAreasZptOk(conf.novoComando(193, QVariant(), &areas), {81}, {QStringLiteral("G")});
    areas.ui->lstwGrupoAreasZpt->setCurrentRow(0);
    const double respostaAreas = mediana(repeticoes, [&] {
        areas.getAreasZptGrupoOk(conf.novoComando(195, QVariantList{81u}, &areas), membros, {}, {});
    });

    const double peer = mediana(repeticoes, [&] { literal(nomes, membros); });
    std::printf("%d cached records, a group of %d, median of %d\n", n, m, repeticoes);
    std::printf("points: member reply  %8.2f ms   (aim <= 100 ms)\n", respostaPontos);
    std::printf("points: outside fill  %8.2f ms   (the cache read and %d entries)\n", preencher, n);
    std::printf("points: one \">>\"      %8.2f ms   (aim <= 100 ms)\n", moverPontos);
    std::printf("ZPT areas: member reply %6.2f ms   (aim <= 100 ms)\n", respostaAreas);
    std::printf("peer: literal form    %8.2f ms   (a scan of the outside list per id)\n", peer);
    return 0;
}
