// The group files as bytes: round trips of a table of groups, the device records, refused
// files, file names, qtv.ini, and mutants of the table's files replayed through the reader.
#include "arquivogrupo.h"
#include "codificacao.h"
#include "gruposteste.h"
#include "leitorini.h"
#include "tregistroterminal.h"

#include <QtTest>

using namespace gruposteste;
using Resultado = ArquivoGrupo::Leitura::Resultado;

// QtTest runs the private slots in declaration order and feeds each test the rows of the slot with
// the same name plus _data.
class TstQtvArquivos : public QObject
{
    Q_OBJECT

private slots:
    void idaEVolta_data();
    void idaEVolta();
    void arquivosRecusados_data();
    void arquivosRecusados();
    void nomesDosArquivos_data();
    void nomesDosArquivos();
    void anexarEmBlocos();
    void opcoesIni_data();
    void opcoesIni();
    void mutantesNaoDerrubamOLeitor();
};

namespace {

QByteArray registroBin(const QByteArray& bin, int i)
{
    // The index counts device records, not macros. In "seguranca7" index 1 is the confirmation
    // 5007, and macro 12 is found at index 2.
    return bin.mid(TCabecalhoGrupo::TamanhoUsado + i * TRegistroTerminal::Tamanho, TRegistroTerminal::Tamanho);
}

// Checks of one group of the table, on the files written.
void conferir(const Grupo& g, const ArquivoGrupo::Arquivos& a)
{
    using namespace Codificacao;
    // A failed comparison returns from this function only; the calling test goes on. The offsets
    // are written as plain numbers so that they check the layout independently of the constants in
    // the code.
    if (g.nome == QLatin1String("vazio")) {
        QCOMPARE(a.mcr.right(3), QByteArray(3, '\0'));
        QCOMPARE(a.bin.right(3), QByteArray(3, '\0'));
    } else if (g.nome == QLatin1String("informacao")) {
        const QByteArray r = registroBin(a.bin, 0);
        // Length byte 2, two characters and 38 zeros. The literal is split because "\x02AB" would
        // be read as one long hex escape.
        QCOMPARE(a.mcr.mid(369 + 4, 41), QByteArray("\x02" "AB") + QByteArray(38, '\0'));
        QCOMPARE(r.mid(4, 40), QByteArray("AB") + QByteArray(38, '\0'));
        QCOMPARE(u16(r, 2), quint16(0));
        // A macro without confirmation keeps its ten 6-byte slots in the form record.
        QCOMPARE(r.mid(50, 60), a.mcr.mid(369 + 52, 60));
        QCOMPARE(r.mid(45, 3), QByteArray("INF"));
    } else if (g.nome == QLatin1String("seguranca7")) {
        const QByteArray r7 = registroBin(a.bin, 0), r5007 = registroBin(a.bin, 1), r12 = registroBin(a.bin, 2);
        QCOMPARE(u16(r7, 0), quint16(7));
        QCOMPARE(u16(r7, 2), quint16(5007));
        // The slots of a security macro are absent here and turn up in record 5007 below.
        QCOMPARE(r7.mid(50, 60), QByteArray(60, '\0'));
        QCOMPARE(r7.at(162), 'F');
        QCOMPARE(u8(r7, 48), quint8(1));
        QCOMPARE(u16(r5007, 0), quint16(5007));
        QCOMPARE(u16(r5007, 2), quint16(0));
        QCOMPARE(u16(r5007, 50), quint16(12));
        QCOMPARE(r5007.mid(52, 3), QByteArray("DOZ"));
        // Shortcut, acronym and security byte, offsets 44-48, stay zero in a confirmation.
        QCOMPARE(r5007.mid(44, 5), QByteArray(5, '\0'));
        QCOMPARE(r5007.mid(4, 40), r7.mid(4, 40));
        QCOMPARE(r5007.at(162), 'K');
        QCOMPARE(u16(r12, 0), quint16(12));
    } else if (g.nome == QLatin1String("reacao")) {
        // Stored as 0x03 and shifted once in both records; the violation byte is copied unshifted.
        QCOMPARE(u8(registroBin(a.bin, 0), 130), quint8(0x01));
        QCOMPARE(u8(registroBin(a.bin, 1), 130), quint8(0x01));
        QCOMPARE(u8(registroBin(a.bin, 0), 110), quint8(1));
    } else if (g.nome == QLatin1String("tela")) {
        const QByteArray tela = registroBin(a.bin, 0).mid(162);
        // Two letters, 43 filled gaps, the letter in cell 45, then 754 untouched zeros: 800 in
        // all.
        QCOMPARE(tela, QByteArray("AB") + QByteArray(43, ' ') + "C" + QByteArray(754, '\0'));
    } else if (g.nome == QLatin1String("textos")) {
        const QByteArray r0 = registroBin(a.bin, 0), r1 = registroBin(a.bin, 1);
        QCOMPARE(r0.mid(4, 40), para1252(QString::fromUtf8("ÇÃO456789012345678901234567890123456789Ã")));
        QCOMPARE(r0.mid(45, 3), para1252(QString::fromUtf8("ÇÃO")));
        // "NOME ANTIGO E LONGO" was shortened to "AB", and the old characters from the third on
        // are still written. The same happens to "XYZ" shortened to "Q".
        QCOMPARE(r1.mid(4, 40), QByteArray("ABME ANTIGO E LONGO") + QByteArray(21, '\0'));
        QCOMPARE(r1.mid(45, 3), QByteArray("QYZ"));
        QCOMPARE(a.mcr.mid(369 + 2036 + 2, 1), QByteArray("\x5A"));
        QCOMPARE(a.mcr.mid(23, 50), para1252(QString::fromUtf8("GRUPO AÇÃO 45678901234567890123456789012345678901234")).left(50));
    } else if (g.nome == QLatin1String("trinta")) {
        // 30 forms plus 15 confirmations.
        QCOMPARE(a.bin.size(), 369 + 962 * 45);
    }
}

} // namespace

void TstQtvArquivos::idaEVolta_data()
{
    QTest::addColumn<int>("indice");
    const std::vector<Grupo> t = tabela();
    // A row carries just the index; the test builds the table again, which gives the same groups.
    for (size_t i = 0; i < t.size(); ++i)
        QTest::newRow(qPrintable(t[i].nome)) << int(i);
}

void TstQtvArquivos::idaEVolta()
{
    QFETCH(int, indice);
    const Grupo g = tabela()[size_t(indice)];
    const ArquivoGrupo::Arquivos a = ArquivoGrupo::montar(g.cabecalho, g.registros);
    const int n = int(g.registros.size());
    int seguranca = 0;
    for (const TRegistroMacro& r : g.registros)
        seguranca += r.seguranca() == 1;
    // A group without macros is still 372 bytes long: the 369 header bytes and three zeros.
    QCOMPARE(a.mcr.size(), n == 0 ? 372 : 369 + 2036 * n);
    QCOMPARE(a.bin.size(), n == 0 ? 372 : 369 + 962 * (n + seguranca));
    // Both files begin with the same header.
    QCOMPARE(a.mcr.left(369), a.bin.left(369));
    QCOMPARE(Codificacao::i32(a.mcr, 0), 1003);
    conferir(g, a);

    const ArquivoGrupo::Leitura l = ArquivoGrupo::ler(a.mcr);
    QCOMPARE(int(l.resultado), int(Resultado::Ok));
    QCOMPARE(int(l.registros.size()), n);
    // Compares whole records, so bytes without an accessor count too.
    for (int i = 0; i < n; ++i)
        QCOMPARE(l.registros[size_t(i)].bytes(), g.registros[size_t(i)].bytes());
    TCabecalhoGrupo novo = l.cabecalho;
    // Saving again under another date may change nothing but the 19 date characters at offsets
    // 4-22.
    novo.setData(QDateTime(QDate(2027, 12, 31), QTime(23, 59, 58)));
    const ArquivoGrupo::Arquivos b = ArquivoGrupo::montar(novo, l.registros);
    QVERIFY(iguaisForaData(a.mcr, b.mcr));
    QVERIFY(iguaisForaData(a.bin, b.bin));
    QCOMPARE(b.mcr.mid(4, 19), QByteArray("2027/12/31 23:59:58"));
}

void TstQtvArquivos::arquivosRecusados_data()
{
    QTest::addColumn<QByteArray>("dados");
    QTest::addColumn<int>("resultado");
    QTest::addColumn<QString>("falha");
    for (const ArquivoRuim& r : arquivosRuins())
        QTest::newRow(r.nome) << r.dados << int(r.versao ? Resultado::VersaoInvalida : Resultado::Invalido) << r.falha;
}

void TstQtvArquivos::arquivosRecusados()
{
    QFETCH(QByteArray, dados);
    QFETCH(int, resultado);
    QFETCH(QString, falha);
    const ArquivoGrupo::Leitura l = ArquivoGrupo::ler(dados);
    QCOMPARE(int(l.resultado), resultado);
    // The message needs to contain the expected fragment, not to match it in full.
    QVERIFY2(l.falha.contains(falha), qPrintable(l.falha));
    // A refused file must not hand over records read before the fault was found.
    QVERIFY(l.registros.empty());
}

void TstQtvArquivos::nomesDosArquivos_data()
{
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<QString>("mcr");
    QTest::addColumn<QString>("bin");
    for (const NomeArquivo& n : nomesDeArquivo())
        QTest::newRow(qPrintable(n.caminho)) << "/x/" + n.caminho << "/x/" + n.mcr << "/x/" + n.bin;
    QTest::newRow("sem pasta") << "a.b.mcr" << "a.b.mcr" << "a.bin";
}

void TstQtvArquivos::nomesDosArquivos()
{
    QFETCH(QString, caminho);
    QFETCH(QString, mcr);
    QFETCH(QString, bin);
    const ArquivoGrupo::Nomes n = ArquivoGrupo::nomes(caminho);
    QCOMPARE(n.mcr, mcr);
    QCOMPARE(n.bin, bin);
    // Removes ".bin" from the expected name, so "a.bin" gives "a.cpm".
    QCOMPARE(n.cpm, bin.chopped(4) + ".cpm");
}

void TstQtvArquivos::anexarEmBlocos()
{
    QByteArray origem(10000, '\0');
    // As 7 is odd, the pattern repeats only after 256 bytes, so a block copied to a slightly wrong
    // place shows up.
    for (int i = 0; i < origem.size(); ++i)
        origem[i] = char(i * 7);
    QByteArray destino = cabecalho().bytes();
    ArquivoGrupo::anexar(destino, origem);
    // The data has to begin at offset 369, directly behind the used part of the header.
    QCOMPARE(destino.size(), 369 + 10000);
    QCOMPARE(destino.mid(369), origem);
    QCOMPARE(destino.left(369), cabecalho().bytes().left(369));
    QByteArray vazio = cabecalho().bytes();
    ArquivoGrupo::anexar(vazio, QByteArray());
    // Appending nothing leaves the header buffer exactly as it was.
    QCOMPARE(vazio, cabecalho().bytes());
}

void TstQtvArquivos::opcoesIni_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QStringList>("violacao");
    QTest::addColumn<QStringList>("reacao");
    // Reading stops at the first missing number, so key 4 is ignored once 3 is absent. The row
    // also mixes LF and CR LF line ends.
    QTest::newRow("chaves 1, 2, 4") << QByteArray("[violacao]\n1=A\n2=B\n4=D\n[reacao]\r\n1=X\r\n")
                                    << QStringList{"A", "B"} << QStringList{"X"};
    // An empty value ends the list just as a missing key does, and section names match in either
    // case.
    QTest::newRow("chave 3 vazia") << QByteArray("[VIOLACAO]\n1=A\n2=B\n3=\n4=D\n")
                                   << QStringList{"A", "B"} << QStringList();
    // A comma does not split the value, and byte 0xFA has to be decoded as "ú".
    QTest::newRow("virgula e acentos") << QByteArray("[violacao]\n1=Porta aberta, ba\xFA ou cabine\n")
                                       << QStringList{QString::fromUtf8("Porta aberta, baú ou cabine")}
                                       << QStringList();
}

void TstQtvArquivos::opcoesIni()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(QStringList, violacao);
    QFETCH(QStringList, reacao);
    const QString caminho = pastaTemporaria() + "/qtv.ini";
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
    // Closing flushes the data before the reader opens the same path.
    f.close();
    const ListasOpcoes o = ListasOpcoes::ler(LeitorIni::doArquivo(caminho));
    QCOMPARE(o.violacao, violacao);
    QCOMPARE(o.reacao, reacao);
    QVERIFY(o.validacao.isEmpty() && o.automacao.isEmpty());

    // A new folder holds no qtv.ini; a missing file must give four empty lists.
    const ListasOpcoes nenhum = ListasOpcoes::ler(LeitorIni::doArquivo(pastaTemporaria() + "/qtv.ini"));
    QVERIFY(nenhum.violacao.isEmpty() && nenhum.validacao.isEmpty() && nenhum.reacao.isEmpty()
            && nenhum.automacao.isEmpty());
}

void TstQtvArquivos::mutantesNaoDerrubamOLeitor()
{
    // Every truncation of the smaller files, and flipped bytes of all of them: the reader either
    // refuses the file or reads records that write back to the same bytes.
    auto replay = [](const QByteArray& d) {
        // A failed check leaves only this lambda, so the remaining mutants are still played.
        const ArquivoGrupo::Leitura l = ArquivoGrupo::ler(d);
        if (l.resultado != Resultado::Ok)
            return;
        const ArquivoGrupo::Arquivos a = ArquivoGrupo::montar(l.cabecalho, l.registros);
        // In a 372-byte file the three bytes behind the header are filler, written back as zeros,
        // so a change there is allowed to disappear.
        QVERIFY(a.mcr == d || (d.size() == 372 && a.mcr.left(369) == d.left(369)));
        // Builds the caption just to run its code on odd but accepted records.
        for (const TRegistroMacro& r : l.registros)
            (void)r.legenda();
    };
    int casos = 0;
    for (const Grupo& g : tabela()) {
        const QByteArray base = ArquivoGrupo::montar(g.cabecalho, g.registros).mcr;
        // The 61449-byte file of "trinta" is cut at every 97th length to keep the run short.
        const int passo = base.size() > 10000 ? 97 : 1;
        for (int corte = 0; corte < base.size(); corte += passo, ++casos)
            replay(base.left(corte));
        // The fixed seed restarts for each group, so a failing mutant can be reproduced.
        quint32 semente = 12345;
        for (int i = 0; i < 400; ++i, ++casos) {
            QByteArray d = base;
            // One to four bit flips per mutant. Position and bit come from different parts of the
            // generator's value, whose 32-bit overflow is intended.
            for (int k = 0; k < 1 + i % 4; ++k) {
                semente = semente * 1103515245u + 12345u;
                const int pos = int((semente >> 8) % quint32(d.size()));
                d[pos] = char(d.at(pos) ^ char(1 << ((semente >> 4) % 8)));
            }
            replay(d);
        }
    }
    // Guards against loops that silently shrink; the present table gives 19903 cases.
    QVERIFY(casos > 5000);
}

// Runs without a GUI application, as these tests open no window. The moc include is needed because
// the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TstQtvArquivos)
#include "tst_qtv_arquivos.moc"
