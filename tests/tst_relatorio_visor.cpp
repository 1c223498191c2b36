// The paged HTML report viewer, opened by a compressed report reply of the scripted central to
// the real main window: the page split as a pure function, moving between pages, zoom, closing
// (size and maximised state kept, also across sessions), replacement by the next report, and
// server HTML that names a pipe or a network address.
#include "cliconf.h"
#include "comandos.h"
#include "documentosemrecursos.h"
#include "frmmain.h"
#include "frmrelatorio.h"
#include "protocoloteste.h"
#include "sessaoteste.h"
#include "tabelamonitor.h"
#include "tcpclient.h"
#include "testsupport.h"
#include "vigialaco.h"

#include <QAction>
#include <QPointer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <zlib.h>

#include <memory>

using P = protocoloTeste;

class tst_relatorio_visor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void divisao_data();
    void divisao();
    void paginas_data();
    void paginas();
    void zoomEntrePaginas();
    void fechar_data();
    void fechar();
    void segundoSubstituiPrimeiro();
    void maximizadoEntreSessoes();
    void nadaCarregado();

private:
    sessaoTeste& s() { return *m_sessao; }
    // Asks a report as the monitoring table does, answers it with these pages and returns the
    // viewer that opened.
    frmRelatorio* abrir(const QByteArray& paginas);
    static QTextEdit* visao(frmRelatorio* v) { return v->findChild<QTextEdit*>(QStringLiteral("edtRelatorio")); }
    static void acionar(frmRelatorio* v, const char* acao) { v->findChild<QAction*>(QLatin1String(acao))->trigger(); }

    std::unique_ptr<sessaoTeste> m_sessao;
};

void tst_relatorio_visor::initTestCase()
{
    m_sessao = std::make_unique<sessaoTeste>();
    QVERIFY(s().logar());
}

void tst_relatorio_visor::cleanupTestCase()
{
    m_sessao.reset();
}

frmRelatorio* tst_relatorio_visor::abrir(const QByteArray& paginas)
{
    comandos* cmd = s().janela()->dispatcher();
    QPointer<QWidget> anterior = cmd->relatorioAberto();
    const bool havia = !anterior.isNull();
    s().janela()->principal()->getRelatorio2(s().janela()->tabela(), 11, 22, QStringLiteral("s"),
                                             {QStringLiteral("1")}, 1);
    quadroTeste q;
    if (!s().aguardarPedido(124, &q))
        return nullptr;
    const QByteArray z = protocoloTeste::comprimir(paginas);
    s().responder(q, P::bloco({P::u32(0, quint32(paginas.size())), P::u32(1, quint32(z.size()))}), z);
    (void)testsupport::esperarAte([&] { return cmd->relatorioAberto() && (!havia || anterior.isNull()); });
    return qobject_cast<frmRelatorio*>(cmd->relatorioAberto());
}

void tst_relatorio_visor::divisao_data()
{
    QTest::addColumn<QByteArray>("bloco");
    QTest::addColumn<QVector<int>>("inicios");
    QTest::newRow("vazio") << QByteArray() << QVector<int>{};
    QTest::newRow("sem NUL") << QByteArray("abc") << QVector<int>{0};
    QTest::newRow("NUL no início") << QByteArray("\0x\0", 3) << QVector<int>{0, 1};
    QTest::newRow("página vazia no meio") << QByteArray("A\0\0B\0", 5) << QVector<int>{0, 2, 3};
    QTest::newRow("último byte não é NUL") << QByteArray("A\0B", 3) << QVector<int>{0, 2};
    QTest::newRow("só NUL") << QByteArray(1, '\0') << QVector<int>{0};
    QVector<int> muitas;
    QByteArray grande;
    for (int i = 0; i < 5000; ++i) {
        muitas << grande.size();
        grande += "<p>" + QByteArray::number(i) + "</p>" + '\0';
    }
    QTest::newRow("5000 páginas") << grande << muitas;
}

void tst_relatorio_visor::divisao()
{
    QFETCH(QByteArray, bloco);
    QFETCH(QVector<int>, inicios);
    const QVector<int> obtidos = frmRelatorio::dividirPaginas(bloco);
    QCOMPARE(obtidos, inicios);
    for (int i = 0; i < obtidos.size(); ++i) {
        QVERIFY(obtidos.at(i) < bloco.size());
        // Each page is the text up to its NUL, never past the block.
        const QString t = frmRelatorio::textoPagina(bloco, obtidos.at(i));
        const int fim = i + 1 < obtidos.size() ? obtidos.at(i + 1) - 1 : bloco.size() - (bloco.endsWith('\0') ? 1 : 0);
        QCOMPARE(t, QString::fromLatin1(bloco.mid(obtidos.at(i), fim - obtidos.at(i))));
    }
    QCOMPARE(frmRelatorio::textoPagina(bloco, bloco.size()), QString());
}

void tst_relatorio_visor::paginas_data()
{
    // Steps: n next, p previous, i first, u last. After the opening and after each step: the
    // page index and the text shown.
    QTest::addColumn<QByteArray>("bloco");
    QTest::addColumn<QString>("passos");
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<QStringList>("textos");
    QTest::newRow("A, vazia, B") << QByteArray("A\0\0B\0", 5) << "nnn" << QList<int>{0, 1, 2, 2}
                                 << QStringList{"A", "", "B", "B"};
    QTest::newRow("primeira vazia") << QByteArray("\0x\0", 3) << "n" << QList<int>{0, 1} << QStringList{"", "x"};
    QTest::newRow("uma página") << QByteArray("<p>s\xf3</p>\0", 10) << "npiu" << QList<int>{0, 0, 0, 0, 0}
                                << QStringList{"s\u00f3", "s\u00f3", "s\u00f3", "s\u00f3", "s\u00f3"};
    QTest::newRow("última e primeira") << QByteArray("1\0" "2\0" "3\0" "4\0", 8) << "puipn"
                                       << QList<int>{0, 0, 3, 0, 0, 1} << QStringList{"1", "1", "4", "1", "1", "2"};
    // The reply makes the last byte the end of a page.
    QTest::newRow("sem NUL final") << QByteArray("A\0B!", 4) << "nn" << QList<int>{0, 1, 1}
                                   << QStringList{"A", "B", "B"};
}

void tst_relatorio_visor::paginas()
{
    QFETCH(QByteArray, bloco);
    QFETCH(QString, passos);
    QFETCH(QList<int>, indices);
    QFETCH(QStringList, textos);
    frmRelatorio* v = abrir(bloco);
    QVERIFY(v);
    ESPERAR_VERDADE(v->isVisible());
    QCOMPARE(v->windowTitle(), QStringLiteral("Relatório"));
    QList<int> i{v->getPaginaAtual()};
    QStringList t{visao(v)->toPlainText()};
    for (const QChar c : passos) {
        acionar(v, c == 'n' ? "actPgProx" : c == 'p' ? "actPgAnt" : c == 'i' ? "actPgIni" : "actPgUlt");
        i << v->getPaginaAtual();
        t << visao(v)->toPlainText();
    }
    QCOMPARE(i, indices);
    QCOMPARE(t, textos);
    QVERIFY(visao(v)->isReadOnly());
}

void tst_relatorio_visor::zoomEntrePaginas()
{
    frmRelatorio* v = abrir(QByteArray("<p>um</p>\0<p>dois</p>\0", 22));
    QVERIFY(v);
    const qreal inicial = visao(v)->font().pointSizeF();
    acionar(v, "actZoomMais");
    acionar(v, "actZoomMais");
    const qreal ampliado = visao(v)->font().pointSizeF();
    QCOMPARE(ampliado, inicial + 2);
    acionar(v, "actPgProx");
    QCOMPARE(visao(v)->toPlainText(), QStringLiteral("dois"));
    QCOMPARE(visao(v)->font().pointSizeF(), ampliado);
    acionar(v, "actZoomMenos");
    QCOMPARE(visao(v)->font().pointSizeF(), inicial + 1);
}

void tst_relatorio_visor::fechar_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("maximizado");
    QTest::newRow("Escape") << true << false;
    QTest::newRow("Fechar") << false << false;
    QTest::newRow("Escape maximizado") << true << true;
}

void tst_relatorio_visor::fechar()
{
    QFETCH(bool, escape);
    QFETCH(bool, maximizado);
    s().conf().setMaximizadoJanRelatorio(false);
    QPointer<frmRelatorio> v = abrir(QByteArray("<p>x</p>\0", 9));
    QVERIFY(v);
    ESPERAR_VERDADE(v->isVisible());
    if (maximizado) {
        v->showMaximized();
        ESPERAR_VERDADE(v->isMaximized());
    } else {
        v->resize(710, 520);
    }
    const QSize tamanho = v->size();
    if (escape)
        QTest::keyClick(visao(v), Qt::Key_Escape);
    else
        acionar(v, "actFechar");
    ESPERAR_VERDADE(!v->isVisible());
    QVERIFY(v); // hidden, not deleted
    QCOMPARE(s().conf().getTamanhoJanRelatorio(), tamanho);
    QCOMPARE(s().conf().getMaximizadoJanRelatorio(), maximizado);
    // The next one opens as this one closed.
    frmRelatorio* proximo = abrir(QByteArray("<p>y</p>\0", 9));
    QVERIFY(proximo);
    ESPERAR_VERDADE(proximo->isVisible());
    QCOMPARE(proximo->isMaximized(), maximizado);
    if (!maximizado)
        QCOMPARE(proximo->size(), tamanho);
    proximo->close();
}

void tst_relatorio_visor::segundoSubstituiPrimeiro()
{
    QPointer<frmRelatorio> primeiro = abrir(QByteArray("1\0" "2\0", 4));
    QVERIFY(primeiro);
    acionar(primeiro, "actPgProx");
    frmRelatorio* segundo = abrir(QByteArray("3\0" "4\0", 4));
    QVERIFY(segundo);
    QVERIFY(primeiro.isNull());
    // A new viewer starts on its first page.
    QCOMPARE(segundo->getPaginaAtual(), 0);
    QCOMPARE(visao(segundo)->toPlainText(), QStringLiteral("3"));
}

void tst_relatorio_visor::maximizadoEntreSessoes()
{
    frmRelatorio* v = abrir(QByteArray("<p>m</p>\0", 9));
    QVERIFY(v);
    v->showMaximized();
    ESPERAR_VERDADE(v->isMaximized());
    v->close();
    QVERIFY(s().conf().getMaximizadoJanRelatorio());
    // Logout writes the state; a new main window reads it back from the same settings store.
    s().sair();
    s().conf().setMaximizadoJanRelatorio(false);
    QVERIFY(s().logar());
    QVERIFY(s().conf().getMaximizadoJanRelatorio());
    frmRelatorio* novo = abrir(QByteArray("<p>n</p>\0", 9));
    QVERIFY(novo);
    ESPERAR_VERDADE(novo->isMaximized());
    novo->close();
    s().conf().setMaximizadoJanRelatorio(false);
}

void tst_relatorio_visor::nadaCarregado()
{
    QTemporaryDir pasta;
    const QString fifo = pasta.filePath(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QTcpServer http;
    QVERIFY(http.listen(QHostAddress::LocalHost));
    int conexoes = 0;
    connect(&http, &QTcpServer::newConnection, this, [&conexoes] { ++conexoes; });
    const QByteArray pagina1 = QStringLiteral("<p>cano</p><img src=\"file://%1\"><a href=\"file://%1\">l</a>")
                                   .arg(fifo)
                                   .toLatin1();
    const QByteArray pagina2 =
        QStringLiteral("<p>rede</p><img src=\"http://127.0.0.1:%1/x.png\">").arg(http.serverPort()).toLatin1();
    const qint64 lidosAntes = testsupport::bytesLidos();
    const vigiaLaco laco;
    frmRelatorio* v = abrir(pagina1 + '\0' + pagina2 + '\0');
    QVERIFY(v);
    ESPERAR_VERDADE(v->isVisible());
    acionar(v, "actPgProx");
    QCOMPARE(visao(v)->toPlainText().left(4), QStringLiteral("rede"));
    QCoreApplication::processEvents();
    // A viewer that waits on the pipe or the network holds the event loop, reading or not; what it
    // read or reached shows here and below (bench_espera_conexao times the opening).
    QVERIFY2(laco.semParada(), qPrintable(QString::number(laco.maiorIntervalo())));
    const qint64 lidos = testsupport::bytesLidos() - lidosAntes;
    QVERIFY2(lidos < 16 * 1024 * 1024, qPrintable(QString::number(lidos)));
    auto* doc = qobject_cast<documentoSemRecursos*>(visao(v)->document());
    QVERIFY(doc);
    // No reader holds the pipe open: a writer that does not wait finds nobody.
    QCOMPARE(testsupport::erroEscritaSemEspera(fifo), ENXIO);
    QTest::qWait(50);
    QCOMPARE(conexoes, 0);
    v->close();
}

QTEST_MAIN(tst_relatorio_visor)
#include "tst_relatorio_visor.moc"
