// The report windows.
//  1. The positions report at 1,000, 5,000 and 20,000 cached rows: the rows turned into HTML and
//     set on the view (the window's own rebuild, and the builder alone on rows in memory), next
//     to the floor measured in the same run: setHtml of the same text built beforehand.
//  2. Printing the 5,000-row report to a PDF file.
//  3. The page split of a 100 MB block of 5,000 pages, next to QByteArray::count('\0') on it.
// Prints the median of the runs and the ratios.
//
//   bench_relatorios
#include "apoiobench.h"
#include "cliconf.h"
#include "dados.h"
#include "dadosrelatorioposicoes.h"
#include "frmrelatorio.h"
#include "frmrelatorioposicoes.h"
#include "sdebug.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimeZone>

#include <cstdio>

namespace {

dadosRelatorioPosicoes posicao(int i)
{
    return dadosRelatorioPosicoes(QStringLiteral("2024-03-05 14:%1:09").arg(i % 60, 2, 10, QLatin1Char('0')),
                                  quint8(i % 120), quint8(i % 2), 0, 1, -23.5505199 + i * 1e-5, -46.6333094 - i * 1e-5,
                                  QStringLiteral("SP"), QStringLiteral("S\u00e3o Paulo"), QStringLiteral("Rua Augusta"),
                                  QStringLiteral("Consola\u00e7\u00e3o"), quint16(i % 1000), quint8(i % 3), 1, 1, 0,
                                  QStringLiteral("Posto Sul"), 0, QStringLiteral("21.5"), QStringLiteral("22"),
                                  QStringLiteral("12.4"), QStringLiteral("1"), QStringLiteral("-3"));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());

    cliConf conf;
    const QString erro = conf.iniciarBd();
    if (!erro.isEmpty()) {
        std::fprintf(stderr, "cache: %s\n", qPrintable(erro));
        return 1;
    }
    conf.setTimeZone(QTimeZone("America/Manaus"));
    frmRelatorioPosicoes janela(nullptr, &conf);
    auto* visao = janela.findChild<QTextEdit*>(QStringLiteral("edtPosicoes"));
    auto data = [&conf](const QString& d) {
        const QString fmt = QStringLiteral("dd-MM-yyyy hh:mm:ss");
        const QString u = conf.horaServidorParaUsuario(d, fmt);
        const QDateTime l = QDateTime::fromString(u, fmt);
        return u + QLatin1String(" (") + conf.getTextoUtcData(QDateTime(l.date(), l.time(), conf.getTimeZone())) +
               QLatin1Char(')');
    };

    std::printf("positions report (median of 3 runs, ms)\n");
    std::printf("%8s %12s %12s %10s %12s %10s\n", "rows", "rebuild", "rows->view", "floor", "rebuild/fl",
                "view/fl");
    int feitas = 0;
    double razao20k = 0;
    for (const int n : {1000, 5000, 20000}) {
        dados* bd = conf.bd();
        bd->iniciarTransacao();
        for (; feitas < n; ++feitas)
            bd->insRelatorioPosicoes(posicao(feitas));
        bd->finalizarTransacao();
        const QList<QStringList> linhas = conf.getRelatorioPosicoes();
        const QString pronto = frmRelatorioPosicoes::montarRelatorio(linhas, QStringLiteral("PLC00001"), data);
        const double reconstruir = apoioBench::mediana(3, [&] { janela.gerarRelatorioPosicoes(); });
        const double linhasVisao = apoioBench::mediana(3, [&] {
            visao->setHtml(frmRelatorioPosicoes::montarRelatorio(linhas, QStringLiteral("PLC00001"), data));
        });
        const double piso = apoioBench::mediana(3, [&] { visao->setHtml(pronto); });
        std::printf("%8d %12.1f %12.1f %10.1f %12.2f %10.2f\n", n, reconstruir, linhasVisao, piso, reconstruir / piso,
                    linhasVisao / piso);
        if (n == 20000)
            razao20k = linhasVisao / piso;
        if (n == 5000) {
            janela.gerarRelatorioPosicoes();
            QTemporaryDir pasta;
            QPrinter impressora(QPrinter::ScreenResolution);
            impressora.setOutputFileName(pasta.filePath(QStringLiteral("p.pdf")));
            QElapsedTimer t;
            t.start();
            visao->document()->print(&impressora);
            std::printf("printing 5000 rows to PDF: %.1f ms (%lld bytes)\n", t.nsecsElapsed() / 1e6,
                        static_cast<long long>(QFileInfo(impressora.outputFileName()).size()));
        }
    }
    std::printf("rows->view within 1.5x of the floor at 20,000 rows: %s (%.2f)\n", razao20k <= 1.5 ? "yes" : "NO",
                razao20k);

    // 100 MB in 5,000 pages of 20,000 bytes, the last byte of each a NUL.
    QByteArray bloco(100 * 1000 * 1000, 'x');
    for (int p = 1; p <= 5000; ++p)
        bloco[p * 20000 - 1] = '\0';
    int paginas = 0;
    const double divisao = apoioBench::mediana(5, [&] { paginas = frmRelatorio::dividirPaginas(bloco).size(); });
    int nuls = 0;
    const double contagem = apoioBench::mediana(5, [&] { nuls = bloco.count('\0'); });
    std::printf("split of 100 MB, %d pages: %.1f ms; count('\\0') = %d: %.1f ms; ratio %.2f; under 0.5 s and "
                "within 2x: %s\n",
                paginas, divisao, nuls, contagem, divisao / contagem,
                divisao < 500 && divisao <= 2 * contagem ? "yes" : "NO");
    return 0;
}
