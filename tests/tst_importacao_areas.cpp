// The area import file as pure calls: the reader and the checker over the seed files of
// tests/dados/importacao_areas (one per case), the line numbers of a large file, and a replay of
// the seeds, their halves and mutants in which every row is accounted for and no flagged row
// could reach the save.
#include "importacaoareas.h"
#include "recursos.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

QString pasta()
{
    // The macro must expand to a string literal, because it is joined to the folder name at
    // compile time.
    return QStringLiteral(ORVAN_DIR_DADOS_TESTE "/importacao_areas");
}

QByteArray semente(const QString& nome)
{
    QFile f(pasta() + QLatin1Char('/') + nome + QStringLiteral(".txt"));
    // A file that cannot be opened gives an empty array, so callers check the content or its size;
    // otherwise a missing seed would pass for an empty import.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Non-empty lines after the CR removal, as the reader counts them.
int linhasNaoVazias(const QByteArray& b)
{
    int n = 0;
    for (const QByteArray& l : b.split('\n')) {
        // Every CR is removed, not just one at the end, so a line made only of CRs counts as
        // empty: "a\r\n\r\nb" gives 2.
        QByteArray s = l;
        s.replace('\r', QByteArray());
        n += !s.isEmpty();
    }
    return n;
}

// The names registered per kind, given as "kind:name" (0 circular, 1 ZPT, 2 polygon).
importacaoAreas::nomesDoTipo registrados(const QStringList& nomes, int* leituras = nullptr)
{
    // The names are captured by copy, but the counter is a bare pointer: the caller's array must
    // outlive the returned function and have a slot for each kind asked for.
    return [nomes, leituras](qint32 tipo) {
        if (leituras)
            ++leituras[tipo];
        QSet<QString> r;
        // "1:Existente" splits into kind 1 and the name "Existente". The second section runs to
        // the end of the text, so a name may itself contain colons.
        for (const QString& n : nomes)
            if (n.section(QLatin1Char(':'), 0, 0).toInt() == tipo)
                r.insert(n.section(QLatin1Char(':'), 1));
        return r;
    };
}

quint64 xorshift(quint64& s)
{
    // The state is advanced in place, so the same start value always yields the same sequence. A
    // state of zero would stay zero.
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
}

} // namespace

class tst_importacao_areas : public QObject
{
    Q_OBJECT

private slots:
    void arquivos_data();
    void arquivos();
    void exemploCompleto();
    void textosDosBits();
    void linhasDeArquivoGrande();
    void repeticaoDeSementes();
};

void tst_importacao_areas::arquivos_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QStringList>("registrados");
    QTest::addColumn<QList<int>>("mascaras");
    QTest::addColumn<bool>("atencao");

    const struct
    {
        const char* caso;
        // Seed name without its extension. Two cases may share one seed and differ only in the
        // registered names, as the two "duplicado" rows do.
        const char* arquivo;
        QStringList registrados;
        // One mask per row the reader returns, in file order, with 0 for a clean row. {0x0002,
        // 0x0040 | 0x0200, 0} expects three rows, the second with two errors at once.
        QList<int> mascaras;
        // The value validar() must return. It can be true with every mask at 0: a ZPT name that is
        // already registered asks for attention without setting an error bit.
        bool atencao;
    } casos[] = {
        {"exemplo", "exemplo", {}, {0, 0, 0}, false},
        {"LF como CRLF", "lf", {}, {0, 0, 0}, false},
        {"linha so com CR", "cr_so", {}, {0, 0}, false},
        {"BOM", "bom", {}, {0x0100}, true},
        {"aspas curvas", "aspas_curvas", {}, {0}, false},
        {"ZPT com ; no fim", "zpt_ponto_virgula", {}, {0x0004 | 0x0800}, true},
        {"CIR com ; no fim", "cir_ponto_virgula", {}, {0x0100}, true},
        {"raio 65000", "raio_65000", {}, {0}, false},
        {"raios fora", "raios_ruins", {}, {8, 8, 8, 8, 8, 8}, true},
        {"coordenadas", "coordenadas", {}, {0, 0x0800, 0x0800, 0x0800}, true},
        {"latitudes ZPT", "zpt_latitudes", {}, {0, 0x1000}, true},
        {"poligono de uma latitude", "poligono_uma_latitude", {}, {0x2000}, true},
        // Vertices are compared as numbers: -25.10,-49.2 repeats -25.1,-49.20, and -0.0 repeats 0.0.
        {"poligono com vertice repetido", "poligono_vertice_repetido", {}, {0x2000, 0x2000, 0, 0x2000}, true},
        {"nomes", "nomes", {}, {0x0002, 0x0040 | 0x0200, 0}, true},
        {"nome de ZPT registrada", "duplicado", {"1:Existente"}, {0}, true},
        {"nome de circular registrada", "duplicado", {"0:Existente", "2:Existente"}, {0}, false},
    };
    for (const auto& c : casos)
        QTest::newRow(c.caso) << QString::fromLatin1(c.arquivo) << c.registrados << c.mascaras << c.atencao;
}

void tst_importacao_areas::arquivos()
{
    QFETCH(QString, arquivo);
    QFETCH(QStringList, registrados);
    QFETCH(QList<int>, mascaras);
    QFETCH(bool, atencao);
    const QByteArray bytes = semente(arquivo);
    // Catches a missing or unreadable seed, which semente() reports as empty.
    QVERIFY(!bytes.isEmpty());
    QList<stAreaImportacao> linhas = importacaoAreas::ler(bytes);
    int leituras[3] = {0, 0, 0};
    // The fetched column hides the helper of the same name, so the leading :: is needed to reach
    // the function.
    QCOMPARE(importacaoAreas::validar(linhas, ::registrados(registrados, leituras)), atencao);
    QList<int> obtidas;
    for (int i = 0; i < linhas.size(); ++i) {
        obtidas << linhas.at(i).erros;
        // The number is zero-based and equals the position in the list, so skipped empty lines
        // leave no gap.
        QCOMPARE(linhas.at(i).linha, quint32(i));
    }
    QCOMPARE(obtidas, mascaras);
    // The registered names of a kind are read once per run at most.
    for (int n : leituras)
        QVERIFY(n <= 1);
}

void tst_importacao_areas::exemploCompleto()
{
    iniciarRecursos();
    QFile recurso(QStringLiteral(":/arquivos/Exemplo_Importacao_Areas_Diversas.txt"));
    QVERIFY(recurso.open(QIODevice::ReadOnly));
    const QByteArray bytes = recurso.readAll();
    QCOMPARE(bytes.size(), 302);
    QCOMPARE(bytes, semente(QStringLiteral("exemplo")));
    // Single-byte encoding of the accented letters; a resource saved again as UTF-8 would fail
    // here and in the size check.
    QVERIFY(bytes.contains("Descri\xe7\xe3o"));
    QList<stAreaImportacao> l = importacaoAreas::ler(bytes);
    QVERIFY(!importacaoAreas::validar(l, registrados({})));
    QCOMPARE(l.size(), 3);
    QCOMPARE(l.at(0).tipo, 0);
    // The reader keeps the surrounding quotes as part of the name, and does the same with the
    // description below.
    QCOMPARE(l.at(0).nome, QStringLiteral("\"CIRAD01\""));
    QCOMPARE(l.at(0).raio, quint16(90));
    QCOMPARE(l.at(0).coordenadas, QStringList({"-83.429688,-21.289374"}));
    QCOMPARE(l.at(1).tipo, 1);
    QCOMPARE(l.at(1).coordenadas.size(), 2);
    QCOMPARE(l.at(2).tipo, 2);
    QCOMPARE(l.at(2).coordenadas.size(), 3);
    QCOMPARE(l.at(2).descricao, QStringLiteral("\"Descrição da Área Poligonal de exemplo\""));
    double lat = 0, lon = 0;
    QVERIFY(importacaoAreas::coordenada(l.at(0).coordenadas.first(), &lat, &lon));
    // The number before the comma is the latitude and the one after it the longitude.
    QCOMPARE(lat, -83.429688);
    QCOMPARE(lon, -21.289374);
}

void tst_importacao_areas::textosDosBits()
{
    // Fourteen texts, in ascending bit order, each bit once.
    quint32 vistos = 0;
    quint16 anterior = 0;
    for (const importacaoAreas::bitErro& b : importacaoAreas::tabelaErros()) {
        // Strictly rising values, each with a single bit set, rule out both repeated and combined
        // entries.
        QVERIFY(b.bit > anterior);
        QVERIFY(qPopulationCount(b.bit) == 1);
        vistos |= b.bit;
        anterior = b.bit;
    }
    // All sixteen bits except 0x0010 and 0x0080, which leaves the fourteen that have a text.
    QCOMPARE(vistos, 0xFFFFu & ~0x0090u);
}

void tst_importacao_areas::linhasDeArquivoGrande()
{
    // 70,000 lines: a 16-bit line number would wrap and point at other rows.
    QByteArray b;
    for (int i = 0; i < 70000; ++i)
        b += "\"CIR\";\"A" + QByteArray::number(i) + "\";\"d\";10;-25.4,-49.2\r\n";
    QList<stAreaImportacao> l = importacaoAreas::ler(b);
    QCOMPARE(l.size(), 70000);
    // In 16 bits this number would have wrapped to 69999 - 65536 = 4463.
    QCOMPARE(l.last().linha, 69999u);
    // The worst file the import reads: 262,144 one-character lines, each a layout error.
    const QByteArray pior = semente(QStringLiteral("pior_caso"));
    // Two bytes per line, the character and its line break: 262,144 * 2 = 524,288.
    QCOMPARE(pior.size(), 524288);
    l = importacaoAreas::ler(pior);
    QCOMPARE(l.size(), 262144);
    QVERIFY(importacaoAreas::validar(l, registrados({})));
    QCOMPARE(l.last().linha, 262143u);
    QCOMPARE(l.last().erros, quint16(0x0100));
}

void tst_importacao_areas::repeticaoDeSementes()
{
    QList<QByteArray> entradas;
    const QDir d(pasta());
    for (const QString& nome : d.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        // Left out because of its size: it would add 43 inputs of up to half a megabyte, and
        // linhasDeArquivoGrande() already reads it.
        if (nome == QLatin1String("pior_caso.txt"))
            continue;
        QFile f(d.filePath(nome));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        // The cut falls at a byte position, so a half may begin or end in the middle of a row.
        entradas << b << b.left(b.size() / 2) << b.mid(b.size() / 2);
        // Derived from the file size alone, so every run builds the same mutants and a failure can
        // be repeated.
        quint64 s = 0x9E3779B97F4A7C15ull ^ quint64(b.size());
        for (int m = 0; m < 40; ++m) {
            QByteArray x = b;
            const int trocas = 1 + int(xorshift(s) % 4);
            for (int k = 0; k < trocas && !x.isEmpty(); ++k) {
                // The modulo is taken on the unsigned value before narrowing to int, which keeps
                // the position inside the array and never negative.
                const int pos = int(xorshift(s) % quint64(x.size()));
                static const char kBytes[] = {';', ',', '.', '"', '\r', '\n', '\x93', '-', '0', '9', 'x', '\xe7', ' '};
                // Bytes are overwritten, never inserted, so the length stays the same. Separators,
                // quotes and line breaks among them can join, split or malform rows.
                x[pos] = kBytes[xorshift(s) % sizeof(kBytes)];
            }
            entradas << x;
        }
    }
    // Each seed gives 3 + 40 = 43 inputs, so at least three seeds must be found. Without this
    // check an empty folder would pass with nothing tested.
    QVERIFY(entradas.size() > 100);
    for (const QByteArray& b : entradas) {
        QList<stAreaImportacao> l = importacaoAreas::ler(b);
        // The reader may neither drop a malformed row nor invent one.
        QCOMPARE(l.size(), linhasNaoVazias(b));
        // Checked in one direction only: a flagged row requires attention, but attention may also
        // come from a registered name such as Z1 while every mask is 0.
        const bool atencao = importacaoAreas::validar(l, registrados({"1:Z1", "0:C1"}));
        for (int i = 0; i < l.size(); ++i) {
            const stAreaImportacao& a = l.at(i);
            QCOMPARE(a.linha, quint32(i));
            if (a.erros != 0) {
                // Flagged rows go to the user, never straight to the save.
                QVERIFY(atencao);
                continue;
            }
            // A clean row can be sent as it is.
            QVERIFY(a.tipo >= 0 && a.tipo <= 2);
            QVERIFY(importacaoAreas::nomeValido(a.nome));
            // The radius limits apply to circular areas (kind 0) only; other kinds pass whatever
            // value the field has.
            QVERIFY(a.tipo != 0 || (a.raio >= 1 && a.raio <= 65000));
            for (const QString& c : a.coordenadas) {
                double lat = 0, lon = 0;
                // The offending text is printed on failure, since the mutated input is not stored
                // anywhere.
                QVERIFY2(importacaoAreas::coordenada(c, &lat, &lon), qPrintable(c));
                // Latitude stops at 85 degrees, not at 90.
                QVERIFY(lat >= -85 && lat <= 85 && lon >= -180 && lon <= 180);
            }
        }
    }
}

QTEST_MAIN(tst_importacao_areas)
#include "tst_importacao_areas.moc"
