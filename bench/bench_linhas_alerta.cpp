// Condition rows over large cache lists, next to a plain combo box filled with the same texts.
//
// Times, as the median of R runs: an area row ('r') set up over A areas, a point row ('p') over
// P boarded points, and a general condition type list filled from the actuator catalogue; each
// beside a plain QComboBox that gets the same texts, and prints the ratio (row / plain).
//
//   bench_linhas_alerta [A] [P] [R]      (defaults 5000 10000 9)
#include "apoiobench.h"
#include "cliconf.h"
#include "sdebug.h"
#include "sframeeventoitem.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using apoioBench::mediana;

// The plain combo alone, and with the cache read that gives it its texts.
void comparar(const char* nome, double linha, double simples, double leitura)
{
    std::printf("%-30s row %8.2f ms   plain combo %8.2f ms (ratio %5.2f)   cache read + plain combo %8.2f ms "
                "(ratio %5.2f)\n",
                nome, linha, simples, linha / simples, leitura + simples, linha / (leitura + simples));
}

// A plain combo box given the texts, sized as a layout would size it.
double simples(int repeticoes, const QStringList& textos)
{
    return mediana(repeticoes, [&] {
        QComboBox c;
        c.addItems(textos);
        c.sizeHint();
    });
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int areas = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int pontos = argc > 2 ? std::atoi(argv[2]) : 10000;
    const int repeticoes = argc > 3 ? std::max(1, std::atoi(argv[3])) : 9;
    SDebug::instancia().iniciaDebug(0, QString());

    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return 1;
    conf.iniciarTransacao();
    conf.insAtuador(70, QStringLiteral("Area"), 'r', 1);
    conf.insAtuador(71, QStringLiteral("Ponto"), 'p', 1);
    const char letras[] = "ESO<Ic";
    for (int i = 0; i < 600; ++i)
        conf.insAtuador(quint16(1000 + i), QStringLiteral("Sensor %1").arg(i), quint8(letras[i % 6]), 1);
    for (int i = 0; i < areas; ++i)
        conf.insArea(quint32(i + 1), QStringLiteral("Area %1 zona").arg(i), 4, QStringLiteral("ana"),
                     QStringLiteral("2026-01-01"), false);
    for (int i = 0; i < pontos; ++i)
        conf.insPontoReferencia(quint32(i + 1), quint32(i + 1), QStringLiteral("Ponto %1").arg(i), QString(), -23,
                                -46, -23.1, -46.1, QString(), 1, QStringLiteral("ana"), 1);
    conf.finalizarTransacao();

    auto linhaMontada = [&](const QString& codigo) {
        return mediana(repeticoes, [&] {
            sFrameEventoItem linha(nullptr, &conf, 0, 3);
            linha.cboTipo()->addItem(QStringLiteral("codigo"), codigo);
            linha.cboEventoAtivado(0);
            linha.sizeHint();
        });
    };
    auto textos = [](const QList<QStringList>& linhas, int coluna, int pular) {
        QStringList t;
        for (int i = pular; i < linhas.size(); ++i)
            t << linhas.at(i).value(coluna);
        return t;
    };

    comparar("area row ('r')", linhaMontada(QStringLiteral("70")), simples(repeticoes, textos(conf.getAreas(), 1, 1)),
             mediana(repeticoes, [&] { conf.getAreas(); }));
    comparar("point row ('p')", linhaMontada(QStringLiteral("71")),
             simples(repeticoes, textos(conf.getPontosReferenciaEmb(), 2, 1)),
             mediana(repeticoes, [&] { conf.getPontosReferenciaEmb(); }));

    QStringList tipos;
    const double lista = mediana(repeticoes, [&] {
        sFrameEventoItem linha(nullptr, &conf, 0, 3);
        tipos.clear();
        for (char letra : {'E', 'S', 'O', '<', 'I', 'c', 'r', 'p'})
            for (const QStringList& a : conf.getAtuadores(quint8(letra), 1)) {
                linha.cboTipo()->addItem(a.value(1), a.value(0));
                tipos << a.value(1);
            }
        linha.cboEventoAtivado(0);
        linha.sizeHint();
    });
    comparar("general condition type list", lista, simples(repeticoes, tipos), mediana(repeticoes, [&] {
                 for (char letra : {'E', 'S', 'O', '<', 'I', 'c', 'r', 'p'})
                     conf.getAtuadores(quint8(letra), 1);
             }));
    return 0;
}
