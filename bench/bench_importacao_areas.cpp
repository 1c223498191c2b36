// The area import over large files, next to the literal checker.
//
// Timed, as the median of R runs:
//  - reading and checking a 512 KiB file of one-character lines (262,144 layout errors);
//  - reading and checking a 512 KiB file of one polygon line (about 23,800 distinct vertices);
//  - checking 2,700 polygons of 10 vertices against 10,000 registered names of each kind;
//  - filling the inconsistencies dialog with 5,000 flagged rows.
// Beside them, the peer: the same polygons checked by scanning the registered names, with the
// quotes stripped at each comparison. Aims: <= 0.5 s, <= 0.5 s, <= 150 ms and <= 300 ms.
//
//   bench_importacao_areas [R]      (default 5)
#include "apoiobench.h"
#include "cliconf.h"
#include "frmimpareainconsistencias.h"
#include "importacaoareas.h"
#include "sdebug.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeticoes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    SDebug::instancia().iniciaDebug(0, QString());

    QByteArray umCaractere;
    for (int i = 0; i < 262144; ++i)
        umCaractere += "x\n";
    const double tArquivo = apoioBench::mediana(repeticoes, [&] {
        QList<stAreaImportacao> l = importacaoAreas::ler(umCaractere);
        importacaoAreas::validar(l, [](qint32) { return QSet<QString>(); });
    });

    // One polygon line as long as the import reads, every vertex distinct: each one is looked up
    // among all those before it.
    QByteArray umPoligono = "\"POL\";\"Grande\";\"d\"";
    for (int v = 0;; ++v) {
        const QByteArray vertice = ";-25." + QByteArray::number(100000 + v) + ",-49." + QByteArray::number(900000 - v);
        if (umPoligono.size() + vertice.size() > 524288)
            break;
        umPoligono += vertice;
    }
    int vertices = 0;
    const double tPoligono = apoioBench::mediana(repeticoes, [&] {
        QList<stAreaImportacao> l = importacaoAreas::ler(umPoligono);
        importacaoAreas::validar(l, [](qint32) { return QSet<QString>(); });
        vertices = l.value(0).coordenadas.size();
    });

    // 2,700 polygons of 10 vertices, and 10,000 registered names of each kind.
    QByteArray poligonos;
    for (int i = 0; i < 2700; ++i) {
        poligonos += "\"POL\";\"Poligono " + QByteArray::number(i) + "\";\"desc\"";
        for (int v = 0; v < 10; ++v)
            poligonos += ";-25." + QByteArray::number(100000 + v * 7 + i) + ",-49." + QByteArray::number(200000 + v * 13);
        poligonos += "\r\n";
    }
    const QList<stAreaImportacao> lidas = importacaoAreas::ler(poligonos);
    QStringList nomes[3];
    QSet<QString> conjuntos[3];
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < 10000; ++i)
            nomes[k] << QStringLiteral("Registrada %1 %2").arg(k).arg(i);
        conjuntos[k] = QSet<QString>(nomes[k].begin(), nomes[k].end());
    }
    const double tChecagem = apoioBench::mediana(repeticoes, [&] {
        QList<stAreaImportacao> l = lidas;
        importacaoAreas::validar(l, [&](qint32 tipo) { return conjuntos[tipo]; });
    });
    const double tPar = apoioBench::mediana(repeticoes, [&] {
        QList<stAreaImportacao> l = lidas;
        importacaoAreas::validar(l, [](qint32) { return QSet<QString>(); });
        int iguais = 0;
        for (const stAreaImportacao& a : l) {
            if (a.erros != 0)
                continue;
            for (const QString& n : nomes[a.tipo]) {
                QString semAspas = a.nome;
                semAspas.remove(QLatin1Char('"'));
                iguais += semAspas == n;
            }
        }
        if (iguais < 0)
            std::abort();
    });

    // 5,000 flagged rows in the dialog (half on each page).
    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return 1;
    QList<stAreaImportacao> base;
    for (int i = 0; i < 5000; ++i) {
        stAreaImportacao a;
        a.tipo = 0;
        a.linha = quint32(i);
        a.nome = i % 2 ? QStringLiteral("\"Nome%1\xe7\"").arg(i) : QStringLiteral("\"Nome%1\"").arg(i);
        a.erros = i % 2 ? 0x0002 : 0x0008;
        base << a;
    }
    const double tDialogo = apoioBench::mediana(repeticoes, [&] {
        QList<stAreaImportacao> l = base;
        frmImpAreaInconsistencias d(nullptr, &conf, &l, QStringLiteral("arquivo.txt"));
    });

    std::printf("median of %d runs\n", repeticoes);
    std::printf("512 KiB of one-character lines, read and checked %8.2f ms   (aim <= 500 ms)\n", tArquivo);
    std::printf("512 KiB polygon line (%d vertices), read and checked %8.2f ms   (aim <= 500 ms)\n", vertices, tPoligono);
    std::printf("2,700 polygons vs 10,000 names per kind          %8.2f ms   (aim <= 150 ms)\n", tChecagem);
    std::printf("  peer: literal scan, quotes stripped each time  %8.2f ms\n", tPar);
    std::printf("dialog filled with 5,000 flagged rows            %8.2f ms   (aim <= 300 ms)\n", tDialogo);
    return 0;
}
