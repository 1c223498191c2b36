/*
 * Checks the debug logger by writing to real temporary files and comparing the text read back.
 * Apart from the source-path check, which needs no instance, the tests create an SDebug of their
 * own and call iniciaDebug with a bit mask and a path before they write or inspect anything. Where
 * they write, escreverLinha then adds entries whose level is matched against the mask. The helper
 * ler reads the file while the logger is still alive, so the text has to be on disk by then and
 * not held back until the object is destroyed.
 */
#include "sdebug.h"
#include "testsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

class tst_SDebug : public QObject
{
    Q_OBJECT

    static QString ler(const QString& caminho)
    {
        QFile f(caminho);
        // A file that cannot be opened gives a marker instead of an empty string, so a comparison
        // can tell it from an empty log.
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("<ausente>");
        return QString::fromUtf8(f.readAll());
    }

private slots:
    void linhasDoArquivo()
    {
        const QString caminho = testsupport::caminhoTemporario("mascara37.log");
        SDebug log;
        // The mask is 32 + 4 + 1 = 37: to file, plus levels 4 and 1. The spaces round the path
        // must be gone from arquivo() afterwards.
        log.iniciaDebug(32 | 4 | 1, QStringLiteral("  ") + caminho + QStringLiteral(" "));
        QCOMPARE(log.arquivo(), caminho);

        const QString inicio = ler(caminho);
        QVERIFY(inicio.startsWith(QString::fromUtf8("In\u00edcio do debug.\n")));
        QVERIFY(inicio.contains(QStringLiteral("|  iniciaDebug( )\n")));
        QVERIFY(inicio.contains(QString::fromUtf8(
            "|  Debug bit  0(1)  ativo: Entrada e sa\u00ed\u00adda dos m\u00e9todos e fun\u00e7\u00f5es\n")));
        QVERIFY(inicio.contains(QString::fromUtf8("|  Debug bit  2(4)  ativo: Manipula\u00e7\u00e3o de Bancos de Dados\n")));
        QVERIFY(inicio.contains(QStringLiteral("|  Debug bit 5(32)  ativo: Escrever em arquivo\n")));
        // Bit 1 has the value 2 and 37 & 2 is 0, so the opening list must leave it out.
        QVERIFY(!inicio.contains(QStringLiteral("Debug bit  1(2)")));

        // Lines after configuration: compare the exact text they add.
        log.escreverLinha("src/dados", "dados::getRotas", 3242, 4, " %s%s\n", "erro=", "T");
        // This text has no line break, yet the next entry is expected on a line of its own.
        log.escreverLinha("src/dados", "dados::x", 7, 1, " sem quebra");
        // Level 0 shares no bit with a mask, so this entry is dropped, as is the next one, since
        // 37 & 8 is 0.
        log.escreverLinha("src/dados", "dados::nivelZero", 8, 0, " nunca no arquivo\n");
        log.escreverLinha("src/outro", "outro::teste", 9, 8, " fora da mascara\n");
        log.escreverLinha("src/outro", "outro::depois", 12345, 1, " %d%%\n", 50);
        // The name has 41 characters. Shorter names are padded to 35 columns, but a longer one is
        // written whole and pushes the bar to the right.
        log.escreverLinha("src/outro", "Classe::umNomeDeMetodoMuitoMaisLongoQue35", 10, 1, " x\n");

        // Line numbers are padded to four digits, so 7 becomes 0007, while 12345 keeps its five.
        // The text has a single source heading, src/dados, and none before the entries from
        // src/outro.
        const QString esperado = QStringLiteral(
            "\nsrc/dados\n"
            "(3242) dados::getRotas                     |  erro=T\n"
            "(0007) dados::x                            |  sem quebra\n"
            "(12345) outro::depois                       |  50%\n"
            "(0010) Classe::umNomeDeMetodoMuitoMaisLongoQue35 |  x\n");
        // Both reads are decoded from UTF-8 before measuring, so the accented letters in the
        // opening text do not shift the cut.
        QCOMPARE(ler(caminho).mid(inicio.size()), esperado);

        // Owner-only permissions on the log file.
        const QFileDevice::Permissions p = QFileInfo(caminho).permissions();
        QVERIFY(p & QFileDevice::ReadOwner);
        QVERIFY(!(p & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther)));
    }

    void argumentosSaoLiterais()
    {
        const QString caminho = testsupport::caminhoTemporario("literal.log");
        SDebug log;
        log.iniciaDebug(32 | 2, caminho);
        const int antes = ler(caminho).size();
        // Passed as an argument, not as the format, so its percent signs must reach the file
        // unchanged.
        const QByteArray perigoso = "100% %s %n %x";
        // Ten kilobytes in one argument must come out whole, which a small fixed buffer could not
        // do.
        const QByteArray grande(10 * 1024, 'k');
        log.escreverLinha("src/a", "a::b", 1, 2, " %s\n", perigoso.constData());
        log.escreverLinha("src/a", "a::b", 2, 2, " %s\n", grande.constData());
        const QString depois = ler(caminho).mid(antes);
        QVERIFY(depois.contains(QStringLiteral("|  100% %s %n %x\n")));
        QVERIFY(depois.contains(QStringLiteral("|  ") + QString::fromLatin1(grande) + QStringLiteral("\n")));
    }

    void mascaras_data()
    {
        QTest::addColumn<int>("mascara");
        QTest::addColumn<bool>("arquivoCriado");
        QTest::addColumn<bool>("temInicio");
        QTest::newRow("zero") << 0 << false << false;
        QTest::newRow("so tela") << 64 << false << false;
        // Bit 32 alone creates the file; the opening text needs bit 1 as well, as in 33 = 32 + 1.
        QTest::newRow("arquivo sem bit 1") << 32 << true << false;
        QTest::newRow("arquivo com bit 1") << 33 << true << true;
    }
    void mascaras()
    {
        QFETCH(int, mascara);
        QFETCH(bool, arquivoCriado);
        QFETCH(bool, temInicio);
        // The mask in the name keeps one row from finding the file that another row created.
        const QString caminho = testsupport::caminhoTemporario(QStringLiteral("m%1.log").arg(mascara));
        SDebug log;
        log.iniciaDebug(quint8(mascara), caminho);
        // Level 4 is in none of the masks 0, 64, 32 and 33, so this text must not appear even
        // where a file exists.
        log.escreverLinha("src/a", "a::b", 1, 4, " banco\n");
        QCOMPARE(QFile::exists(caminho), arquivoCriado);
        if (arquivoCriado) {
            const QString texto = ler(caminho);
            QCOMPARE(texto.contains(QString::fromUtf8("In\u00edcio do debug.")), temInicio);
            QVERIFY(!texto.contains(QStringLiteral("banco")));
        }
        // Mask 64 counts as active although it creates no file.
        QCOMPARE(log.ativo(), mascara != 0);
    }

    void arquivoTruncado()
    {
        const QString caminho = testsupport::caminhoTemporario("truncar.log");
        {
            // The inner scope closes this file, and so flushes it, before the logger opens the
            // same path.
            QFile f(caminho);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("conteudo antigo\n");
        }
        SDebug log;
        log.iniciaDebug(32 | 8, caminho);
        QVERIFY(!ler(caminho).contains(QStringLiteral("conteudo antigo")));
    }

    void caminhoFonte()
    {
        // What precedes src/ and the .cpp suffix are both cut off; a path that already starts at
        // src/ loses just the suffix.
        QCOMPARE(SDebug::caminhoFonte("/x/orvan/src/dados.cpp"), QStringLiteral("src/dados"));
        QCOMPARE(SDebug::caminhoFonte("src/tcpclient.cpp"), QStringLiteral("src/tcpclient"));
    }
};

QTEST_GUILESS_MAIN(tst_SDebug)
#include "tst_sdebug.moc"
