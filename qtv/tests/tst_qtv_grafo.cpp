// The graph beyond its group files: printing through the prompt seam, copy, cut and paste in
// the canvas's own format, a graph file given on the command line, and the hidden macro report.
#include "ambienteqtv.h"
#include "aplicacaoqtv.h"
#include "arquivogrupo.h"
#include "canvasgrafo.h"
#include "codificacao.h"
#include "formatografo.h"
#include "gravadorqtv.h"
#include "gruposteste.h"
#include "janelateste.h"
#include "ligacaomacro.h"
#include "nomacro.h"
#include "tfrmmain.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <memory>

using namespace janelateste;

namespace {

// Adds a small ready-made group to the shared environment. A test creates its own, so windows,
// recorders and folders are not carried from one to the next.
struct Ambiente : AmbienteQtv
{
    // Inicio 10 "INI" (F0 = 20), Parada 20 "PAR", Operação 30 "OPE".
    void grupoPequeno()
    {
        NoMacro* ini = incluirMacro(*w, g, 10, QStringLiteral("INI"), 0, true);
        incluirMacro(*w, g, 20, QStringLiteral("PAR"), 1);
        incluirMacro(*w, g, 30, QStringLiteral("OPE"), 2);
        // Slot 0 of INI names the next macro by number and by acronym, and both must agree with
        // PAR.
        ini->registro().setProximaNumero(0, 20);
        ini->registro().setProximaSigla(0, "PAR");
        // The slot was written straight into the record, so the links still have to be built from
        // the records.
        w->MontarLigacoes();
    }
};

// A graph file of two linked macros.
QByteArray grafoDeDois()
{
    // Macro 1 points at macro 2 by number alone, which is enough for linhaDeComando() to find one
    // link.
    TRegistroMacro a = gruposteste::macro(1, QStringLiteral("AAA"), QStringLiteral("PRIMEIRA"), 0, false);
    a.setProximaNumero(0, 2);
    const TRegistroMacro b = gruposteste::macro(2, QStringLiteral("BBB"), QStringLiteral("SEGUNDA"), 3, true);
    // The two rectangles differ in position and size, so swapped nodes or mixed-up fields would
    // show.
    return FormatoGrafo::gravar({{QRect(10, 20, 100, 80), a}, {QRect(300, 20, 120, 90), b}});
}

} // namespace

class TstQtvGrafo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // The clipboard belongs to the whole process. A graph left there by one test would turn Paste
    // on in the next.
    void init() { QGuiApplication::clipboard()->clear(); }
    void imprimir();
    void copiarEColar();
    void recortarEColarRecusado();
    void formatoIdaEVolta();
    void linhaDeComando();
    void linhaDeComandoRecusada_data();
    void linhaDeComandoRecusada();
    void relatorio();
    void relatorioSemArquivo();
};

void TstQtvGrafo::initTestCase()
{
    // Static, so the folder lasts until the program ends and stays valid for every test. The path
    // must be set before a QSettings object is created, since existing ones do not follow the
    // change.
    static QTemporaryDir loja;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, loja.path());
}

void TstQtvGrafo::imprimir()
{
    Ambiente a;
    // Print is off while the canvas is empty.
    QVERIFY(!a.habilitada("actImprimir"));
    a.grupoPequeno();
    QVERIFY(a.habilitada("actImprimir"));

    // Cancelled set-up: nothing is written.
    const QString cancelado = a.pasta + QStringLiteral("/cancelado.pdf");
    // No printer has been queued, which the recorder treats as a cancelled set-up.
    acionar(*a.w, "actImprimir");
    QVERIFY(!QFileInfo::exists(cancelado));
    QVERIFY(a.g.impressoes.isEmpty());

    const QString pdf = a.pasta + QStringLiteral("/grafo.pdf");
    a.g.impressoras.enqueue(pdf);
    // A node is selected before printing, to check at the end that printing did not disturb the
    // selection.
    a.canvas().nos().front()->setSelected(true);
    acionar(*a.w, "actImprimir");
    // The recorder notes a print job as the title, a bar and the path.
    QCOMPARE(a.g.impressoes, QStringList{TfrmMain::tituloAplicacao() + QLatin1Char('|') + pdf});
    const QByteArray dados = lerArquivo(pdf);
    QVERIFY(dados.startsWith("%PDF"));
    // A rough check that the file is more than a bare signature; the drawing itself is not
    // examined.
    QVERIFY(dados.size() > 1000);
    QVERIFY(a.g.mensagens.isEmpty());
    // The selection is left as it was.
    QCOMPARE(a.canvas().selecao().size(), 1);
}

void TstQtvGrafo::copiarEColar()
{
    Ambiente a;
    a.grupoPequeno();
    // The group is there but nothing is selected, so there is nothing to copy. Paste is off
    // because init() emptied the clipboard.
    QVERIFY(!a.habilitada("actCopiar"));
    QVERIFY(!a.habilitada("actColar"));
    a.selecionar({a.canvas().nos()[0], a.canvas().nos()[1]});
    QVERIFY(a.habilitada("actCopiar"));
    acionar(*a.w, "actCopiar");
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(FormatoGrafo::tipoMime()));
    QVERIFY(a.habilitada("actColar"));

    // The bytes and the rectangle are kept by value before the paste, so the copies are compared
    // with the state at the time of copying.
    const QByteArray ini = a.canvas().nos()[0]->registro().bytes();
    const QByteArray par = a.canvas().nos()[1]->registro().bytes();
    const QRect limites = a.canvas().nos()[0]->limites();
    // Cleared so that the check further down can be met by the paste alone.
    a.canvas().setModificado(false);
    acionar(*a.w, "actColar");
    // Three macros plus two copies. The copies go to the end in the order of the originals, hence
    // positions 3 and 4.
    QCOMPARE(int(a.canvas().nos().size()), 5);
    NoMacro* copiaIni = a.canvas().nos()[3];
    NoMacro* copiaPar = a.canvas().nos()[4];
    // The record is pasted unchanged, number included, so the canvas now holds two macros 10 and
    // two macros 20.
    QCOMPARE(copiaIni->registro().bytes(), ini);
    QCOMPARE(copiaPar->registro().bytes(), par);
    // The copy is moved 20 to the right and 20 down, so it does not hide the original.
    QCOMPARE(copiaIni->limites(), limites.translated(20, 20));
    QCOMPARE(copiaIni->legenda(), copiaIni->registro().legenda());
    QCOMPARE(copiaIni->cor(), NoMacro::corDoTipo(0));
    // The selection passes from the originals to the copies.
    QVERIFY(copiaIni->isSelected() && copiaPar->isSelected() && !a.canvas().nos()[0]->isSelected());
    QVERIFY(a.canvas().modificado());
    // Links are rebuilt from the slots: both INI macros lead to the first PAR.
    QCOMPARE(int(a.canvas().ligacoes().size()), 2);
    for (LigacaoMacro* l : a.canvas().ligacoes())
        QCOMPARE(l->destino(), a.canvas().nos()[1]);

    // Read-only: no paste.
    a.w->somenteLeitura = true;
    // The flag is a plain field and setting it updates nothing by itself; this call brings the
    // actions into line with it.
    a.w->atualizarAcoes();
    QVERIFY(!a.habilitada("actColar"));
    QVERIFY(!a.habilitada("actRecortar"));
    QVERIFY(a.habilitada("actCopiar"));
}

void TstQtvGrafo::recortarEColarRecusado()
{
    Ambiente a;
    a.grupoPequeno();
    a.selecionar({a.canvas().nos()[2]});
    // Kept before the cut, which takes the node off the canvas.
    const QByteArray ope = a.canvas().nos()[2]->registro().bytes();
    acionar(*a.w, "actRecortar");
    // Cut leaves two macros and the paste brings the count back to three, with the same record
    // bytes as before.
    QCOMPARE(int(a.canvas().nos().size()), 2);
    acionar(*a.w, "actColar");
    QCOMPARE(int(a.canvas().nos().size()), 3);
    QCOMPARE(a.canvas().nos().back()->registro().bytes(), ope);

    // Plain text on the clipboard: Paste is off. Broken content of our type: the error box, nothing pasted.
    QGuiApplication::clipboard()->setText(QStringLiteral("texto"));
    QVERIFY(!a.habilitada("actColar"));
    QByteArray quebrado = grafoDeDois();
    // Removes the end of the last node while the header still announces two.
    quebrado.chop(10);
    auto* dados = new QMimeData;
    dados->setData(FormatoGrafo::tipoMime(), quebrado);
    // The clipboard takes ownership of the object, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(dados);
    // Paste is enabled by the type of the content, which is not read until the command runs. That
    // is why the damage shows up as an error box.
    QVERIFY(a.habilitada("actColar"));
    acionar(*a.w, "actColar");
    QCOMPARE(int(a.canvas().nos().size()), 3);
    QCOMPARE(a.g.mensagens.size(), 1);
    QCOMPARE(a.g.mensagens.front().tipo, InterfaceQtv::Tipo::Erro);
}

void TstQtvGrafo::formatoIdaEVolta()
{
    const QByteArray dados = grafoDeDois();
    // The format has a fixed size: one header and one block of equal length per node, with nothing
    // between or after them.
    QCOMPARE(dados.size(), FormatoGrafo::TamanhoCabecalho + 2 * FormatoGrafo::TamanhoNo);
    const FormatoGrafo::Leitura l = FormatoGrafo::ler(dados);
    QVERIFY(l.ok);
    QCOMPARE(int(l.nos.size()), 2);
    QCOMPARE(l.nos[1].limites, QRect(300, 20, 120, 90));
    // Writing what was read must give back the same bytes, so nothing is lost on the way.
    QCOMPARE(FormatoGrafo::gravar(l.nos), dados);
    // A graph with no nodes is valid and is not taken for a damaged file.
    QVERIFY(FormatoGrafo::ler(FormatoGrafo::gravar({})).ok);
}

void TstQtvGrafo::linhaDeComando()
{
    Ambiente a;
    const QString caminho = a.pasta + QStringLiteral("/grafo.qtvg");
    gravarArquivo(caminho, grafoDeDois());
    // The argument below is a bare file name, so it has to be resolved against the current folder.
    QDir::setCurrent(a.pasta);
    QVERIFY(a.w->carregarArgumento(QStringLiteral("grafo.qtvg")));
    QCOMPARE(int(a.canvas().nos().size()), 2);
    QCOMPARE(a.canvas().nos()[1]->limites(), QRect(300, 20, 120, 90));
    // The caption is the acronym, the number and the name, each closed by a line feed followed by
    // a carriage return, in that order.
    QCOMPARE(a.canvas().nos()[1]->legenda(), QStringLiteral("BBB\n\r2\n\rSEGUNDA\n\r"));
    QCOMPARE(int(a.canvas().ligacoes().size()), 1);
    // Loading builds nodes and links but must not leave the graph marked as changed.
    QVERIFY(!a.canvas().modificado());
    const QString completo = QFileInfo(caminho).absoluteFilePath();
    // The window keeps the absolute path, although the argument was relative.
    QCOMPARE(a.w->arquivoAtual(), completo);
    QCOMPARE(a.w->windowTitle(), completo + QStringLiteral(" - ") + TfrmMain::tituloAplicacao());
    QVERIFY(a.g.mensagens.isEmpty());

    // A group file opens as the open command opens it, for editing.
    const std::vector<TRegistroMacro> registros{
        gruposteste::macro(10, QStringLiteral("INI"), QStringLiteral("INICIO"), 0, true),
        gruposteste::macro(20, QStringLiteral("PAR"), QStringLiteral("PARADA"), 1, false)};
    gravarArquivo(a.pasta + QStringLiteral("/grupo.mcr"),
                  ArquivoGrupo::montar(gruposteste::cabecalho(QStringLiteral("LINHA")), registros).mcr);
    QVERIFY(a.w->carregarArgumento(QStringLiteral("grupo.mcr")));
    // The two macros of the graph opened before are replaced: with them still there, the count
    // would be four.
    QCOMPARE(int(a.canvas().nos().size()), 2);
    QCOMPARE(a.w->nomeGrupo, QStringLiteral("LINHA"));
    QCOMPARE(a.w->arquivoAtual(), QFileInfo(a.pasta + QStringLiteral("/grupo.mcr")).absoluteFilePath());
    QCOMPARE(a.canvas().modo(), CanvasGrafo::Modo::Edicao);
    QVERIFY(!a.w->somenteLeitura);
    QVERIFY(a.g.mensagens.isEmpty());
    // One of another version is refused with the open command's message.
    QByteArray versao = ArquivoGrupo::montar(gruposteste::cabecalho(), registros).mcr;
    // Overwrites the number at the start of the file and leaves the rest as it was, so nothing
    // else can cause the refusal.
    Codificacao::setI32(versao, 0, 1002);
    gravarArquivo(a.pasta + QStringLiteral("/velho.mcr"), versao);
    QVERIFY(!a.w->carregarArgumento(a.pasta + QStringLiteral("/velho.mcr")));
    QCOMPARE(a.g.mensagens.size(), 1);
    QVERIFY(a.g.mensagens.front().texto.startsWith(QString::fromUtf8("Este Arquivo não pode ser aberto")));
}

// Each row damages the good graph in one way or supplies a different file. The second column is a
// piece of text the error message must quote.
void TstQtvGrafo::linhaDeComandoRecusada_data()
{
    QTest::addColumn<QByteArray>("dados");
    QTest::addColumn<QString>("citado");
    const QByteArray bom = grafoDeDois();
    // One byte short: the header still promises two macros, and the message quotes that count.
    QTest::newRow("truncated") << bom.left(bom.size() - 1) << "2 macros";
    // Ten bytes end before the count, which is at offset 12, so the header cannot be read whole.
    QTest::newRow("only the header") << bom.left(10) << "grafo";
    QTest::newRow("a group file") << ArquivoGrupo::montar(gruposteste::cabecalho(), {}).mcr << "grafo";
    QByteArray versao = bom;
    Codificacao::setI32(versao, 8, 2);
    QTest::newRow("another version") << versao << "2";
    QByteArray contagem = bom;
    Codificacao::setI32(contagem, 12, -1);
    QTest::newRow("negative count") << contagem << "-1";
    QByteArray nome = bom;
    // A node begins with 16 bytes of rectangle, followed by the record. This sets the length byte
    // of the first node's name to 41, one more than the 40 characters the new-macro dialog lets
    // through.
    nome[FormatoGrafo::TamanhoCabecalho + 16 + TRegistroMacro::OffNome] = char(41);
    QTest::newRow("name length") << nome << "41";
    QByteArray tamanho = bom;
    // Skips the header and the first node, then 8 bytes to the width of the second. Its height of
    // 90 stays, hence "0 x 90" in the message.
    Codificacao::setI32(tamanho, FormatoGrafo::TamanhoCabecalho + FormatoGrafo::TamanhoNo + 8, 0);
    QTest::newRow("node of no width") << tamanho << "0 x 90";
    // Empty data tells the test to write no file at all.
    QTest::newRow("missing file") << QByteArray() << "grafo.qtvg";
}

void TstQtvGrafo::linhaDeComandoRecusada()
{
    QFETCH(QByteArray, dados);
    QFETCH(QString, citado);
    Ambiente a;
    const QString caminho = a.pasta + QStringLiteral("/grafo.qtvg");
    if (!dados.isEmpty())
        gravarArquivo(caminho, dados);
    QVERIFY(!a.w->carregarArgumento(caminho));
    QCOMPARE(a.g.mensagens.size(), 1);
    QCOMPARE(a.g.mensagens.front().tipo, InterfaceQtv::Tipo::Erro);
    QVERIFY2(a.g.mensagens.front().texto.contains(citado), qPrintable(a.g.mensagens.front().texto));
    // Nothing may be loaded halfway. In the row with no width the first node is good, and still
    // the canvas must stay empty.
    QCOMPARE(a.canvas().contarObjetos(), 0);
    QCOMPARE(a.w->windowTitle(), TfrmMain::tituloAplicacao());
    QCOMPARE(a.w->arquivoAtual(), TfrmMain::semGrupo());
}

void TstQtvGrafo::relatorio()
{
    Ambiente a;
    // The menu exists but is hidden, so the report is reached below through its action.
    QVERIFY(!a.w->menuBar()->findChild<QMenu*>(QStringLiteral("mniRelatorio"))->menuAction()->isVisible());
    const std::vector<TRegistroMacro> registros{
        gruposteste::macro(10, QStringLiteral("INI"), QStringLiteral("INICIO <B>"), 0, true),
        gruposteste::macro(20, QStringLiteral("PAR"), QStringLiteral("PARADA"), 1, false),
        gruposteste::macro(300, QStringLiteral("OPE"), QString::fromUtf8("OPERAÇÃO"), 2, false)};
    const QString caminho = a.pasta + QStringLiteral("/rel.mcr");
    std::vector<TRegistroMacro> gravados = registros;
    // One shortcut differs from 0, so the report is seen to take the value from the right macro.
    gravados[1].setAtalho(7);
    gravarArquivo(caminho, ArquivoGrupo::montar(gruposteste::cabecalho(QStringLiteral("GRUPO R"),
                                                                         QStringLiteral("DESC R")),
                                                gravados)
                               .mcr);
    a.g.aberturas.enqueue({caminho, false});
    acionar(*a.w, "actAbrir");
    // The report takes the window's group date, not the one in the file.
    a.w->dataGrupo = QStringLiteral("01/02/2003 04:05:06");
    const QString pdf = a.pasta + QStringLiteral("/rel.pdf");
    // Queues the file that receives the preview, which is read back below as a PDF.
    a.g.visualizacoes.enqueue(pdf);
    acionar(*a.w, "actRelatorioMacro");
    QVERIFY(a.g.mensagens.isEmpty());
    // Date, group and description come once, then number, name, shortcut and acronym for each
    // macro, in file order: 3 + 3 x 4 = 15 calls.
    QCOMPARE(a.w->relatorio.chamadas(),
             (QStringList{"data=01/02/2003 04:05:06", "grupo=GRUPO R", "descricao=DESC R", "numero=10",
                          "macro=INICIO <B>", "atalho=0", "sigla=INI", "numero=20", "macro=PARADA", "atalho=7",
                          "sigla=PAR", "numero=300", QString::fromUtf8("macro=OPERAÇÃO"), "atalho=0",
                          "sigla=OPE"}));
    QCOMPARE(a.g.titulosVisualizacao, QStringList{QString::fromUtf8("Relatório de Macros")});
    QVERIFY(lerArquivo(pdf).startsWith("%PDF"));
    QTextDocument documento;
    // Builds the report again in a text document, where its words can be searched, which the PDF
    // does not easily allow.
    a.w->relatorio.montar(documento);
    const QString texto = documento.toPlainText();
    for (const char* esperado : {"INICIO <B>", "PARADA", "OPERAÇÃO", "300", "GRUPO R", "DESC R", "01/02/2003"})
        QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);

    // Run again: the report is closed first, so it holds one group only.
    acionar(*a.w, "actRelatorioMacro");
    // Without the closing, the second run would add to the first and give 30 calls and 6 lines.
    QCOMPARE(a.w->relatorio.chamadas().size(), 15);
    QCOMPARE(int(a.w->relatorio.linhas().size()), 3);
}

void TstQtvGrafo::relatorioSemArquivo()
{
    // No file was ever chosen in the open dialog: the error box, no report.
    Ambiente a;
    // Moves to this test's own folder, so that a file left in the current folder by another test
    // cannot be picked up.
    QDir::setCurrent(a.pasta);
    acionar(*a.w, "actRelatorioMacro");
    QCOMPARE(a.g.mensagens.size(), 1);
    QCOMPARE(a.g.mensagens.front().tipo, InterfaceQtv::Tipo::Erro);
    // No preview title was recorded, so the command stopped before it opened the preview.
    QVERIFY(a.g.titulosVisualizacao.isEmpty());
}

QTEST_MAIN(TstQtvGrafo)
#include "tst_qtv_grafo.moc"
