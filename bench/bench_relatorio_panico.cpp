// The panic-test report for N cached vehicles (default 10000): the cache query, the HTML and the
// text widget's setHtml, next to its floor measured in the same run: the same query and setHtml
// of the same text built beforehand. Prints the median of 5 runs of each and their ratio.
//
//   bench_relatorio_panico [N]
#include "apoiobench.h"
#include "cliconf.h"
#include "dados.h"
#include "dadoscliente.h"
#include "dadosveiculo.h"
#include "dadosveiculo_posicao.h"
#include "frmmain.h"
#include "sdebug.h"

#include <QApplication>
#include <QTextEdit>
#include <QTimeZone>

#include <cstdio>
#include <cstdlib>

namespace {

// Builds the position row of vehicle i from i alone, so each run gets the same data. The
// remainders keep the narrow casts lossless: i = 250 gives 250 % 120 = 10 for the quint8 and 250 %
// 1000 = 250 for the quint16.
dadosVeiculo_posicao posicao(int i)
{
    return dadosVeiculo_posicao(quint32(i), QStringLiteral("2024-03-05 14:07:09"), quint8(i % 120), 1, 0, 1,
                                -23.5505199 + i * 1e-5, -46.6333094 - i * 1e-5, QStringLiteral("BR"),
                                QStringLiteral("SP"), QStringLiteral("S\u00e3o Paulo"), QStringLiteral("Rua A"),
                                QStringLiteral("Centro"), quint16(i % 1000), 0, 0, QStringLiteral("Base"), 1, 0, 1,
                                0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 1, QString::number(1234567 + i),
                                i, QStringLiteral("1800"), QStringLiteral("21"), QStringLiteral("-125"),
                                QStringLiteral("23"), 9, 150, 90, i % 2, QStringLiteral("g2"), QStringLiteral("b2"));
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    // atoi gives 0 for text that is not a number; the clamp to 1 keeps at least one vehicle, so
    // the id list below is never empty.
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;

    cliConf conf;
    const QString erro = conf.iniciarBd();
    if (!erro.isEmpty()) {
        std::fprintf(stderr, "cache: %s\n", qPrintable(erro));
        return 1;
    }
    conf.setTimeZone(QTimeZone("Europe/Lisbon"));
    dados* bd = conf.bd();
    bd->iniciarTransacao();
    // Ids 0 to 49 cover each i % 50 given to the vehicles below; vehicles 50 and 100, for example,
    // both get 0.
    for (int c = 0; c < 50; ++c)
        bd->insCliente(dadosCliente(quint32(c), QStringLiteral("Cliente %1").arg(c), QString(), QString()));
    QString ids;
    for (int i = 1; i <= n; ++i) {
        bd->insVeiculo(apoioBench::veiculo(i, {quint32(i), quint32(i % 50)}), false);
        bd->insVeiculo_posicao(posicao(i));
        ids += QString::number(i) + QLatin1Char(',');
    }
    bd->finalizarTransacao();
    // Drops the trailing comma: with n = 3, "1,2,3," becomes "1,2,3".
    ids.chop(1);

    QTextEdit texto;
    auto hora = [&conf](const QString& h) { return conf.horaServidorParaUsuario(h, QStringLiteral("yyyy-MM-dd HH:mm:ss")); };
    int linhas = 0;
    const double relatorio = apoioBench::mediana(5, [&] {
        const QList<QStringList> l = conf.getPosicoesVeiculos(ids);
        linhas = l.size();
        texto.setHtml(frmMain::htmlPanicoTeste(l, hora));
    });
    // Built outside the timed steps with the same ids and time converter, so the floor sets equal
    // text without paying for its construction.
    const QString pronto = frmMain::htmlPanicoTeste(conf.getPosicoesVeiculos(ids), hora);
    const double piso = apoioBench::mediana(5, [&] {
        const QList<QStringList> l = conf.getPosicoesVeiculos(ids);
        linhas = qMax(linhas, l.size());
        texto.setHtml(pronto);
    });
    // A report of 150 ms over a floor of 100 ms prints 1.50x. The aim is only printed: missing it
    // does not change the exit code.
    std::printf("%d vehicles (%d rows): report %.1f ms, floor (query + setHtml of a built text) %.1f ms, "
                "ratio %.2fx (aim: within 1.5x)\n",
                n, linhas, relatorio, piso, relatorio / piso);
    conf.finalizarBd();
    return 0;
}
