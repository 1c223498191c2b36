// The generated driving-time reports: a reports reply of N reports (half of them generated,
// shown as link labels) filled and sorted by the window; beside it, in the same run, the floor:
// the same rows as plain items (no link labels) in a bare table with the same four sorts.
// Medians of R runs.
//
//   bench_relatorios_td [R]      (default 7; N is 2,000 and 10,000)
#include "apoiobench.h"
#include "cliconf.h"
#include "frmrelatoriostdgerados.h"
#include "sdebug.h"

#include <QApplication>
#include <QTableWidget>

#include <cstdio>
#include <cstdlib>

namespace {

QList<stRelatoriosGerados> relatorios(int n)
{
    QList<stRelatoriosGerados> lista;
    static const char kStatus[] = {'G', 'A', 'G', 'E', 'G', 'S'};
    for (int i = 0; i < n; ++i) {
        stRelatoriosGerados r;
        r.tdroid = quint32(i + 1);
        r.arquivo = QStringLiteral("Relatorio jornada %1").arg(i % 997);
        r.link = QStringLiteral("https://relatorios.example/td/%1.pdf").arg(i + 1);
        r.grupoMotoristas = quint32(i % 12);
        r.status = i % 2 == 0 ? 'G' : kStatus[(i / 2) % 6 | 1];
        r.inicioPeriodo = QDate(2024, 1, 1).addMonths(i % 24);
        r.fimPeriodo = r.inicioPeriodo.addDays(30);
        r.dataProcessamento = QDate(2024, 2, 5).addDays(i % 400);
        lista.append(r);
    }
    return lista;
}

// The same rows, every cell a plain item, in a bare table, with the same sorts.
void piso(QTableWidget& t, cliConf& conf, const QList<stRelatoriosGerados>& lista)
{
    t.setRowCount(0);
    t.clear();
    t.setRowCount(lista.size());
    for (int i = 0; i < lista.size(); ++i) {
        const stRelatoriosGerados& r = lista.at(i);
        t.setItem(i, 0, new QTableWidgetItem(r.dataProcessamento.toString(QStringLiteral("yyyyMMdd"))));
        t.setItem(i, 1, new QTableWidgetItem(r.dataProcessamento.toString(QStringLiteral("dd/MM/yyyy"))));
        t.setItem(i, 2, new QTableWidgetItem(frmRelatoriosTDgerados::textoStatus(r.status)));
        t.setItem(i, 3, new QTableWidgetItem(r.grupoMotoristas ? conf.getNomeGrupoMotorista(qint32(r.grupoMotoristas), true)
                                                                : QStringLiteral("Todos os Motoristas")));
        t.setItem(i, 4, new QTableWidgetItem(r.inicioPeriodo.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" até ")
                                             + r.fimPeriodo.toString(QStringLiteral("dd/MM/yyyy"))));
        t.setItem(i, 5, new QTableWidgetItem(r.arquivo));
    }
    t.sortItems(5, Qt::AscendingOrder);
    t.sortItems(4, Qt::AscendingOrder);
    t.sortItems(3, Qt::AscendingOrder);
    t.sortItems(0, Qt::DescendingOrder);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    const int r = argc > 1 ? std::atoi(argv[1]) : 7;

    cliConf conf;
    conf.iniciarBd();
    for (int g = 1; g < 12; ++g)
        conf.insGrupoMotorista(uint32_t(g), QStringLiteral("Grupo %1").arg(g), 1, g % 4 == 0 ? 1 : 0);

    frmRelatoriosTDgerados janela(nullptr, &conf);
    janela.QDialog::show();
    QTableWidget t;
    t.setColumnCount(6);
    t.show();
    for (int n : {2000, 10000}) {
        QList<stRelatoriosGerados> lista = relatorios(n);
        const double resposta = apoioBench::mediana(r, [&] {
            janela.getRelatoriosTDgeradosOK(0, &lista);
            QCoreApplication::processEvents(); // the old rows' labels are deleted here
        });
        const double chao = apoioBench::mediana(r, [&] {
            piso(t, conf, lista);
            QCoreApplication::processEvents();
        });
        std::printf("reports reply of %5d (half generated): %8.2f ms\n", n, resposta);
        std::printf("floor, plain items, same sorts:         %8.2f ms (ratio %5.2f)\n", chao, resposta / chao);
    }
    conf.finalizarBd();
    return 0;
}
