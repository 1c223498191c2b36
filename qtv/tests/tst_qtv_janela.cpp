// The main window, offscreen: placing and linking macros, the command flows with their save
// question, the read-only mode, the status panels, zoom, the description box, the error box,
// saving and opening through the window, and refused files and saves.
#include "aplicacaoqtv.h"
#include "arquivogrupo.h"
#include "canvasgrafo.h"
#include "codificacao.h"
#include "erroqtv.h"
#include "gravadorqtv.h"
#include "gruposteste.h"
#include "janelateste.h"
#include "ligacaomacro.h"
#include "nomacro.h"
#include "rotuloclicavel.h"
#include "tfrmmain.h"
#include "tfrmnovogrupo.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <memory>

using namespace janelateste;

namespace {

// Compared by equality in perguntas(), so it must match the window's question letter for letter,
// spelling included. If the wording changes on one side only, the count drops to zero and
// perguntaDeSalvar fails.
const QString Pergunta = QString::fromUtf8("Ocorreram mudanças nas macros, deseja salvar esta alterações?");
const QString Contato = QStringLiteral("suporte@quandrel.example");

// A file that can't be opened reads as an empty array. Before-and-after comparisons therefore also
// work for files that don't exist, but two missing files compare equal, so callers that need the
// file to be there check its size or existence as well.
QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Bytes go out as given, with no line-end translation. The file is closed when f leaves scope, so
// the data is on disk for the window once this returns. QVERIFY in a helper leaves only the
// helper: the calling test is marked as failed but runs on.
void gravarArquivo(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

// One window per test, with its own program folder and recorder.
struct Ambiente
{
    // Member order matters: the recorder is built before the window and, as destruction runs in
    // reverse, outlives it. The window's constructor also needs the folder.
    QString pasta = gruposteste::pastaTemporaria();
    GravadorQtv g;
    std::unique_ptr<TfrmMain> w;

    Ambiente()
    {
        w = std::make_unique<TfrmMain>(pasta);
        // A fixed size keeps viewport positions and scrolling the same from run to run.
        // novaMacroAVista depends on it to have rows that don't fit.
        w->resize(1000, 700);
        w->show();
        (void)QTest::qWaitForWindowExposed(w.get());
    }
    CanvasGrafo& canvas() { return *w->sgrpMain; }
    bool habilitada(const char* acao) { return w->acao(QLatin1String(acao))->isEnabled(); }
    // Counts only recorded messages whose text is the save question, so error boxes and the
    // replace question in the same recorder don't disturb the result.
    int perguntas() const
    {
        int n = 0;
        for (const auto& m : g.mensagens)
            n += m.texto == Pergunta;
        return n;
    }
    // A small group: Inicio 10 (F0 = 20, F1 = 30), Parada 20, Operação 30.
    void grupoPequeno()
    {
        // Answers are queued before the command that uses them, because the dialog runs inside
        // acionar and takes its answer from the recorder.
        g.dialogos.enqueue(novoGrupo(QStringLiteral("GRUPO"), QStringLiteral("DESCRIÇÃO")));
        acionar(*w, "actNovoGrupo");
        NoMacro* a = incluirMacro(*w, g, 10, QStringLiteral("INI"), 0, true);
        incluirMacro(*w, g, 20, QStringLiteral("PAR"), 1);
        incluirMacro(*w, g, 30, QStringLiteral("OPE"), 2);
        // The slots are changed in the record only; the canvas shows no links until MontarLigacoes
        // reads them. With F0 = 20 and F1 = 30 the group has 3 nodes and 2 links, the 5 objects
        // that paineisEDicas counts.
        a->registro().setProximaNumero(0, 20);
        a->registro().setProximaNumero(1, 30);
        w->MontarLigacoes();
    }
    // Saves through the save-as command, so the group's file becomes `caminho`.
    void salvarComo(const QString& caminho)
    {
        // The command first shows the name dialog and then the file dialog, so both queues need an
        // entry. Confirming the present name and description leaves those header texts as they
        // were.
        g.dialogos.enqueue(novoGrupo(w->nomeGrupo, w->descricaoGrupo));
        g.salvamentos.enqueue(caminho);
        acionar(*w, "actSalvarComo");
    }
    // Everything the refused file or save must leave as it was.
    QStringList estado() const
    {
        // The order is part of the contract: entries 0 to 6 are title, file, labels and group
        // texts, 7 is the modified flag, 8 the object count, and the records follow.
        // gravacoesRecusadas skips the first seven with mid(7), so new text entries have to go in
        // with that number adjusted.
        QStringList e{w->windowTitle(), w->arquivoAtual(), w->lblNome->text(), w->lblData->text(),
                      w->lblDescricao->text(), w->nomeGrupo, w->descricaoGrupo,
                      QString::number(w->sgrpMain->modificado()), QString::number(w->sgrpMain->contarObjetos())};
        // Taking the whole record in hexadecimal catches a change in any field, position included,
        // and a change in node order too, without the test having to know the fields.
        for (NoMacro* no : w->sgrpMain->nos())
            e << QString::fromLatin1(no->registro().bytes().toHex());
        return e;
    }
};

} // namespace

// QtTest runs initTestCase first and then the slots in the order declared, feeding each test the
// rows of the slot with the same name plus _data. Tests build their own window, but the settings
// store, the current directory and the installed translation belong to the process, so a test that
// changes one of them must put it back. Q_OBJECT in a .cpp needs the .moc include at the end.
class TstQtvJanela : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opcoesDoIni();
    void colocacaoPorTipo();
    void novaMacroAVista();
    void ligacoes();
    void somenteLeitura();
    void perguntaDeSalvar_data();
    void perguntaDeSalvar();
    void paineisEDicas();
    void zoomERoda();
    void descricao();
    void removerAcentos_data();
    void removerAcentos();
    void erroDeComando();
    void idaEVoltaPelaJanela_data();
    void idaEVoltaPelaJanela();
    void salvarSemNome();
    void substituirSoPerguntando_data();
    void substituirSoPerguntando();
    void novoEFecharEsquecemOArquivo_data();
    void novoEFecharEsquecemOArquivo();
    void botoesNaLinguaEscolhida_data();
    void botoesNaLinguaEscolhida();
    void arquivosRecusados_data();
    void arquivosRecusados();
    void gravacoesRecusadas_data();
    void gravacoesRecusadas();
    void apagarEInserirRetangulo();
    void textosDoArquivoSemFormatacao();
    void captura();
};

void TstQtvJanela::initTestCase()
{
    // Static because the settings are read long after this function returns; a local directory
    // would be deleted at the closing brace. Redirecting the user scope keeps the tests off the
    // settings of whoever runs them.
    static QTemporaryDir loja;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, loja.path());
    // Organisation and application name choose the ini file, so erroDeComando has to use the same
    // pair to reach this contact.
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quandrel"), QStringLiteral("qtv"));
    s.setValue(QStringLiteral("suporte/contato"), Contato);
}

void TstQtvJanela::opcoesDoIni()
{
    const QString pasta = gruposteste::pastaTemporaria();
    // The byte FA is ú in Windows-1252, so the expected "baú" proves that the file is decoded with
    // that code page and not as UTF-8.
    gravarArquivo(pasta + "/qtv.ini", "[violacao]\r\n1=Porta aberta, ba\xFA\r\n2=Desvio\r\n[reacao]\r\n1=Sirene\r\n"
                                      "[validacao]\r\n1=Senha\r\n[automacao]\r\n1=Trava\r\n3=Fora\r\n");
    GravadorQtv g;
    // The file must be in the folder before this line: the lists are filled by the time the
    // constructor returns, and nothing else is called before they are compared.
    TfrmMain w(pasta);
    QCOMPARE(w.listaViolacao, (QStringList{QString::fromUtf8("Porta aberta, baú"), "Desvio"}));
    QCOMPARE(w.listaReacao, QStringList{"Sirene"});
    QCOMPARE(w.listaValidacao, QStringList{"Senha"});
    // Key 3 comes after a gap at 2 and is not taken into the list, so options have to be numbered
    // without holes.
    QCOMPARE(w.listaAutomacao, QStringList{"Trava"});
}

// A macro's type fixes its row and the number of macros already in that type fixes its column.
// Type 6 lies at y = 50, type 0 at 210 and type 1 at 370; columns start at x = 200 and are 200
// apart. I2 is the fifth macro placed but the second of type 0, so it goes to x = 200 + 200 = 400.
void TstQtvJanela::colocacaoPorTipo()
{
    Ambiente a;
    const QRect p1 = incluirMacro(*a.w, a.g, 1, "P1", 1)->limites();
    const QRect p2 = incluirMacro(*a.w, a.g, 2, "P2", 1)->limites();
    const QRect i1 = incluirMacro(*a.w, a.g, 3, "I1", 0)->limites();
    const QRect e1 = incluirMacro(*a.w, a.g, 4, "E1", 6)->limites();
    const QRect i2 = incluirMacro(*a.w, a.g, 5, "I2", 0)->limites();
    NoMacro* e2 = incluirMacro(*a.w, a.g, 6, "E2", 6, true);
    QCOMPARE(p1, QRect(200, 370, 100, 80));
    QCOMPARE(p2, QRect(400, 370, 100, 80));
    QCOMPARE(i1, QRect(200, 210, 100, 80));
    QCOMPARE(e1, QRect(200, 50, 100, 80));
    QCOMPARE(i2, QRect(400, 210, 100, 80));
    QCOMPARE(e2->limites(), QRect(400, 50, 100, 80));
    // The record carries the same rectangle as the node. Saving relies on this, since the files
    // are written from the records.
    QCOMPARE(e2->registro().posicao(), QRect(400, 50, 100, 80));
    QCOMPARE(e2->cor(), QColor(0xFF, 0xFF, 0xFF));
    // nos() keeps insertion order, so front() is P1, of type 1. Its colour differs from that of
    // E2, of type 6: the type decides the fill.
    QCOMPARE(a.canvas().nos().front()->cor(), QColor(0x80, 0x80, 0x00));
    // Acronym, number and name are each closed by a line feed and then a carriage return, in that
    // unusual order. The status panel shows the same parts with a plain line feed.
    QCOMPARE(e2->legenda(), QStringLiteral("E2\n\r6\n\rE2 NOME\n\r"));
    QCOMPARE(e2->registro().seguranca(), quint8(1));
    QCOMPARE(a.w->ContarMacrosPorTipo(0), 2);
    QCOMPARE(a.w->NumeroPorSigla("I2"), quint16(5));
    QCOMPARE(a.w->SiglaPorNumero(4), QStringLiteral("E1"));
    QCOMPARE(a.w->NoPorSigla("P2"), a.canvas().nos()[1]);
    // An acronym that names no macro gives a null pointer, so callers have to check the result
    // before using it.
    QVERIFY(a.w->NoPorSigla("XX") == nullptr);
    QVERIFY(a.canvas().modificado());
}

// At 100 % the rows of the later types and the later macros of a row lie beyond the window:
// each new macro is scrolled into view where it is placed.
void TstQtvJanela::novaMacroAVista()
{
    Ambiente a;
    // Pins the zoom, because at a smaller scale the rows could fit in the window and the scrolling
    // would go untested.
    QCOMPARE(a.canvas().zoom(), 100);
    // Six macros of type 5 push the row far to the right: at the 200-unit step of colocacaoPorTipo
    // the sixth would start at 200 + 5 * 200 = 1200, past a window 1000 wide. The types after them
    // force the view back to the left and to other rows.
    const int tipos[] = {5, 5, 5, 5, 5, 5, 0, 4, 6, 4, 4, 4, 4};
    quint16 numero = 1;
    for (int tipo : tipos) {
        NoMacro* no = incluirMacro(*a.w, a.g, numero, QStringLiteral("M%1").arg(numero), tipo);
        ++numero;
        // Mapping a scene rectangle to the viewport gives a polygon; its bounding rectangle is
        // what can be compared with the visible area. The test asks for the whole node to be
        // inside, not just a corner.
        const QRect visto = a.canvas().mapFromScene(no->sceneBoundingRect()).boundingRect();
        // numero has already moved on to the next macro here, hence the numero - 1 in the message.
        QVERIFY2(a.canvas().viewport()->rect().contains(visto),
                 qPrintable(QStringLiteral("macro %1 do tipo %2 em (%3, %4) fora da vista")
                                .arg(numero - 1).arg(tipo).arg(no->limites().left()).arg(no->limites().top())));
    }
}

void TstQtvJanela::ligacoes()
{
    Ambiente a;
    NoMacro* x = incluirMacro(*a.w, a.g, 1, "X", 0);
    NoMacro* y = incluirMacro(*a.w, a.g, 2, "Y", 1);
    incluirMacro(*a.w, a.g, 3, "Z", 2);
    x->registro().setProximaNumero(1, 2); // F0 empty: no links at all
    a.w->MontarLigacoes();
    QVERIFY(a.canvas().ligacoes().empty());
    // With F0 filled, the other slots of Y count as well. F0 = 3 links to Z and F1 = 1 links to X,
    // while F2 = 99 finds no macro, so two links are expected. X still gives none because its F0
    // is empty.
    y->registro().setProximaNumero(0, 3);
    y->registro().setProximaNumero(1, 1);
    y->registro().setProximaNumero(2, 99); // no such macro
    a.w->MontarLigacoes();
    QCOMPARE(int(a.canvas().ligacoes().size()), 2);
    // Links stand in slot order, which the indexes below rely on: 0 is F0 and 1 is F1.
    QCOMPARE(a.canvas().ligacoes()[0]->origem(), y);
    QCOMPARE(a.canvas().ligacoes()[0]->destino(), a.canvas().nos()[2]);
    QCOMPARE(a.canvas().ligacoes()[1]->destino(), x);
    QVERIFY(a.canvas().ligacoes()[0]->travada());
    a.w->MontarLigacoes(); // rebuilt, not added
    QCOMPARE(int(a.canvas().ligacoes().size()), 2);

    // A slot of number 0 behind F0 links to a macro numbered 0.
    NoMacro* zero = a.canvas().inserirNo(std::make_unique<TRegistroMacro>(), QRect(0, 0, 100, 80));
    a.w->MontarLigacoes();
    // The inserted record is all zeros, so its number is 0 and its acronym is empty. Y's F3 to F9
    // hold 0 and give 7 links to it. F2 = 99 turns into an empty acronym, which matches this node
    // too, and makes the eighth. The zero node itself adds none, as its own F0 is empty.
    QCOMPARE(int(a.canvas().ligacoes().size()), 2 + 8); // F2 = 99 names no macro: the empty acronym
    QCOMPARE(a.canvas().ligacoes().back()->destino(), zero);

    // A big group links at once, first match wins.
    a.canvas().limpar();
    // Slot k of macro i holds (i + k + 1) % 999 + 1, which stays within 1 to 999 and never names
    // the macro itself. Macro 1 points to 2 through 11, and macro 999 wraps round to 1 through 10.
    // All ten slots of all 999 macros therefore resolve, giving 999 * 10 = 9990 links.
    for (int i = 0; i < 999; ++i) {
        auto r = std::make_unique<TRegistroMacro>();
        r->setNumero(quint16(i + 1));
        r->setSigla(QString::number(i + 1));
        for (int k = 0; k < 10; ++k)
            r->setProximaNumero(k, quint16((i + k + 1) % 999 + 1));
        // Forty nodes to a row at a pitch of 120 by 100, so nodes of 100 by 80 don't overlap. The
        // canvas takes over the record, and r must not be used afterwards.
        a.canvas().inserirNo(std::move(r), QRect((i % 40) * 120, (i / 40) * 100, 100, 80));
    }
    a.w->MontarLigacoes();
    QCOMPARE(int(a.canvas().ligacoes().size()), 9990);
}

void TstQtvJanela::somenteLeitura()
{
    Ambiente a;
    a.grupoPequeno();
    const QString caminho = a.pasta + "/leitura.mcr";
    a.w->GravarGrupo(caminho);
    // The second value is the read-only choice of the open dialog. The same file is opened again
    // below with false, so the differences come from this flag alone.
    a.g.aberturas.enqueue({caminho, true});
    acionar(*a.w, "actAbrir");
    QCOMPARE(a.w->textoPainel(0), QString::fromUtf8("Apenas visualização"));
    QVERIFY(a.w->somenteLeitura);
    QCOMPARE(int(a.canvas().nos().size()), 3);
    // Something is selected, so the disabled delete command below comes from the read-only mode
    // and not from an empty selection.
    a.canvas().nos().front()->setSelected(true);
    QVERIFY(!a.habilitada("actApagar"));
    QVERIFY(!a.habilitada("actSelecionarTudo"));
    QVERIFY(!a.habilitada("actInserirRetangulo"));
    QVERIFY(a.habilitada("actNovaMacro"));
    QVERIFY(a.w->acao("actModoSelecao")->isChecked());
    // Triggering the disabled command must do nothing either, whatever path leads to it: the three
    // nodes stay.
    acionar(*a.w, "actApagar");
    QCOMPARE(int(a.canvas().nos().size()), 3);
    a.canvas().setModo(CanvasGrafo::Modo::Pan);
    acionar(*a.w, "actModoSelecao"); // Esc goes back to view-only
    QCOMPARE(a.canvas().modo(), CanvasGrafo::Modo::SomenteVisualizacao);
    QCOMPARE(a.w->windowTitle(), caminho + " - QTV - Quandrel - 1.0.0.3");
    // An opened group is labelled "Grupo de Macros:", whereas a group named through the dialog
    // gets "Nome da Macro:", as perguntaDeSalvar and salvarSemNome check. The two prefixes are not
    // interchangeable.
    QCOMPARE(a.w->lblNome->text(), QStringLiteral("Grupo de Macros: GRUPO"));
    QCOMPARE(a.w->lblDescricao->text(), QString::fromUtf8("Descrição: DESCRIÇÃO"));

    // Opened for editing, the same group is editable again.
    a.g.aberturas.enqueue({caminho, false});
    acionar(*a.w, "actAbrir");
    QCOMPARE(a.w->textoPainel(0), QStringLiteral("Editando"));
    a.canvas().nos().front()->setSelected(true);
    QVERIFY(a.habilitada("actApagar"));
}

// Four commands with six rows each make 24 cases. "No" is tried only with a moved macro; the
// description rows cover Yes and Cancel.
void TstQtvJanela::perguntaDeSalvar_data()
{
    QTest::addColumn<QString>("acao");
    QTest::addColumn<int>("resposta"); // 0 = no changes, else the button
    QTest::addColumn<bool>("descricao"); // the change is a new description, not a moved macro
    for (const char* acao : {"actNovoGrupo", "actAbrir", "actFechar", "actSair"}) {
        QTest::addRow("%s sem mudanças", acao) << acao << 0 << false;
        QTest::addRow("%s sim", acao) << acao << int(QMessageBox::Yes) << false;
        QTest::addRow("%s não", acao) << acao << int(QMessageBox::No) << false;
        QTest::addRow("%s cancelar", acao) << acao << int(QMessageBox::Cancel) << false;
        QTest::addRow("%s descrição, sim", acao) << acao << int(QMessageBox::Yes) << true;
        QTest::addRow("%s descrição, cancelar", acao) << acao << int(QMessageBox::Cancel) << true;
    }
}

void TstQtvJanela::perguntaDeSalvar()
{
    QFETCH(QString, acao);
    QFETCH(int, resposta);
    QFETCH(bool, descricao);
    Ambiente a;
    a.grupoPequeno();
    const QString caminho = a.pasta + "/pergunta";
    a.salvarComo(caminho);
    const QString outro = a.pasta + "/outro.mcr";
    // GravarGrupo writes a second file for actAbrir to open without making it the current one: Yes
    // further down still lands in the file chosen in salvarComo.
    a.w->GravarGrupo(outro);
    QVERIFY(!a.habilitada("actSalvar"));
    if (descricao) {
        a.g.textos.enqueue(QStringLiteral("NOVA"));
        // The click takes the queued text, so the change goes through the label just as it does
        // for a user.
        QTest::mouseClick(a.w->lblDescricao, Qt::LeftButton);
    } else if (resposta != 0) {
        // Left = 10 is the value looked for in the saved file below.
        a.canvas().nos().front()->setLimites(QRect(10, 10, 100, 80));
    }
    QCOMPARE(a.canvas().modificado(), resposta != 0);
    QCOMPARE(a.habilitada("actSalvar"), resposta != 0);
    const QByteArray antes = lerArquivo(caminho + ".mcr");
    const QStringList estado = a.estado();
    // An answer is queued only when a question is expected; in the rows without changes,
    // perguntas() must come out as 0.
    if (resposta != 0)
        a.g.respostas.enqueue(QMessageBox::StandardButton(resposta));
    // Yes saves first; a group without a file asks its name.
    a.g.dialogos.enqueue(novoGrupo(caminho, QStringLiteral("D")));
    a.g.dialogos.enqueue(cancelar());
    // Queued for all four commands although actAbrir is the one that uses it; what is left in the
    // queues goes away with the recorder at the end of the row.
    a.g.aberturas.enqueue({outro, false});
    acionar(*a.w, qPrintable(acao));

    QCOMPARE(a.perguntas(), resposta != 0 ? 1 : 0);
    if (resposta == QMessageBox::Cancel) {
        // Cancel stops the whole command: title, labels, records and modified flag stay as they
        // were, and so does the file on disk.
        QCOMPARE(a.estado(), estado);
        QVERIFY(a.w->isVisible());
        QCOMPARE(lerArquivo(caminho + ".mcr"), antes);
        return;
    }
    if (resposta == QMessageBox::Yes) {
        const QByteArray depois = lerArquivo(caminho + ".mcr");
        // The creation date changes with a save, so plain inequality would prove nothing. Ignoring
        // the date, the files must still differ.
        QCOMPARE(gruposteste::iguaisForaData(depois, antes), false);
        // The description field starts at byte 73 and takes 296 bytes, up to the end of the header
        // at 369. A moved macro shows instead 112 bytes into the first record, where its left edge
        // is stored as a 32-bit integer.
        if (descricao)
            QCOMPARE(Codificacao::lerTextoAteZero(depois, 73, 296), QByteArray("NOVA"));
        else
            QCOMPARE(Codificacao::i32(depois, 369 + 112), 10);
    } else {
        QCOMPARE(lerArquivo(caminho + ".mcr"), antes);
    }
    if (acao == "actSair") {
        QVERIFY(!a.w->isVisible());
        QVERIFY(a.canvas().nos().empty());
    } else if (acao == "actAbrir") {
        QCOMPARE(a.w->arquivoAtual(), outro);
        QCOMPARE(int(a.canvas().nos().size()), 3);
        QVERIFY(!a.canvas().modificado());
    } else if (acao == "actNovoGrupo") {
        // The new group has its name, but no file yet.
        QVERIFY(a.canvas().nos().empty());
        QCOMPARE(a.w->lblNome->text(), "Nome da Macro: " + caminho);
        QCOMPARE(a.w->arquivoAtual(), TfrmMain::semGrupo());
        QCOMPARE(a.w->windowTitle(), TfrmMain::tituloAplicacao());
    } else {
        QVERIFY(a.canvas().nos().empty());
        QCOMPARE(a.w->lblNome->text(), QStringLiteral("Grupo de Macros:"));
        QCOMPARE(a.w->windowTitle(), TfrmMain::tituloAplicacao());
        QCOMPARE(a.w->arquivoAtual(), QStringLiteral("Sem Grupo"));
    }
}

// Checks the panels by number: 0 mode, 1 position, 2 size, 3 selection, 4 modified state, 5 zoom,
// 6 mouse position and 7 hint. The steps build on one another, so a selection or a move made early
// on shows up in later expectations.
void TstQtvJanela::paineisEDicas()
{
    Ambiente a;
    QCOMPARE(a.w->textoPainel(0), QStringLiteral("Editando"));
    QCOMPARE(a.w->textoPainel(5), QStringLiteral("100%"));
    QCOMPARE(a.w->textoPainel(4), QString());
    // With an empty canvas there is nothing to save, so both save commands are off until the group
    // has macros.
    QVERIFY(!a.habilitada("actSalvar"));
    QVERIFY(!a.habilitada("actSalvarComo"));
    a.grupoPequeno();
    QCOMPARE(a.w->textoPainel(4), QStringLiteral("Modificando"));
    QVERIFY(a.habilitada("actSalvar"));
    QVERIFY(a.habilitada("actSalvarComo"));
    QVERIFY(!a.habilitada("actApagar"));

    NoMacro* ini = a.canvas().nos().front();
    ini->setSelected(true);
    QCOMPARE(a.w->textoPainel(1), QStringLiteral("(200, 210)"));
    QCOMPARE(a.w->textoPainel(2), QStringLiteral("100 x 80"));
    QCOMPARE(a.w->textoPainel(3), QStringLiteral("INI\n10\nINI NOME\n"));
    QVERIFY(a.habilitada("actApagar"));
    // Moving a selected node refreshes the panel by itself, with no new selection. The tool tip
    // checked further down also carries these coordinates.
    ini->setLimites(QRect(240, 260, 100, 80));
    QCOMPARE(a.w->textoPainel(1), QStringLiteral("(240, 260)"));
    a.canvas().nos()[1]->setSelected(true);
    QCOMPARE(a.w->textoPainel(3), QStringLiteral("2 objetos selecionados"));
    // Position and size describe a single object; with two selected, the position panel goes blank
    // and panel 3 gives the count.
    QCOMPARE(a.w->textoPainel(1), QString());
    // Links count as objects too: 3 nodes + 2 links = 5. With everything selected the command has
    // nothing left to do and switches itself off.
    acionar(*a.w, "actSelecionarTudo");
    QCOMPARE(a.w->textoPainel(3), QStringLiteral("5 objetos selecionados"));
    QVERIFY(!a.habilitada("actSelecionarTudo"));
    a.canvas().scene()->clearSelection();
    a.canvas().ligacoes().front()->setSelected(true);
    // For a link the size panel gives its number of points, and the position panel stays empty.
    QCOMPARE(a.w->textoPainel(2), QStringLiteral("2 pontos(s)"));
    QCOMPARE(a.w->textoPainel(1), QString());

    // Mouse press: canvas coordinates in panel 6.
    QTest::mousePress(a.canvas().viewport(), Qt::LeftButton, {}, QPoint(30, 40));
    QTest::mouseRelease(a.canvas().viewport(), Qt::LeftButton, {}, QPoint(30, 40));
    // The expected text is worked out with the canvas's own mapping, so the check holds at
    // whatever scroll offset the earlier steps have left.
    const QPoint p = a.canvas().mapToScene(QPoint(30, 40)).toPoint();
    QCOMPARE(a.w->textoPainel(6), QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()));

    // Hints: tool tip = short part, panel 7 = long part (or the whole hint).
    QAction* novo = a.w->acao("actNovoGrupo");
    QCOMPARE(novo->toolTip(), QStringLiteral("Novo grupo"));
    auto* barra = a.w->findChild<QToolBar*>("tlbMain");
    // showStatusText sends a status tip event to the toolbar button, as hovering does. The text
    // must find its way from there up to the window's panel.
    QVERIFY(novo->showStatusText(barra->widgetForAction(novo)));
    QCOMPARE(a.w->textoPainel(7), QStringLiteral("Criar novo grupo de macros"));
    QAction* zoom = a.w->acao("actZoomMais");
    // This hint has no separate long part, so the panel takes the whole of it.
    QVERIFY(zoom->showStatusText(barra->widgetForAction(zoom)));
    QCOMPARE(a.w->textoPainel(7), QStringLiteral("Zoom mais"));
    // The menu has its own action for opening, apart from the toolbar's actAbrir, with a hint of
    // its own.
    QAction* menuAbrir = a.w->findChild<QAction*>("actAbrirMenu");
    QVERIFY(menuAbrir->showStatusText(a.w.get()));
    QCOMPARE(a.w->textoPainel(7), QStringLiteral("Opens an existing graph."));
    QCOMPARE(a.w->acao("actSalvarComo")->shortcut(), QKeySequence("Ctrl+Shift+S"));

    // Tips of canvas objects.
    QCOMPARE(CanvasGrafo::dica(ini), QStringLiteral("Rectangular Node: INI\n\r10\n\rINI NOME\n\r\r\n"
                                                    "Origem: 240, 260; tamanho: 100 x 80"));
    const QString dicaLigacao = CanvasGrafo::dica(a.canvas().ligacoes().front());
    QVERIFY2(dicaLigacao.startsWith(QString::fromUtf8("Link: \r\nPonto inicial é: (")), qPrintable(dicaLigacao));
    QVERIFY(dicaLigacao.endsWith(QStringLiteral("Inibido\r\nNumero de Breakpoints: 0")));

    // Modes and their checked buttons.
    acionar(*a.w, "actInserirRetangulo");
    QCOMPARE(a.w->textoPainel(0), QStringLiteral("Inserindo Node"));
    // The mode buttons exclude one another: entering a mode checks its button and releases the one
    // before.
    QVERIFY(a.w->acao("actInserirRetangulo")->isChecked());
    QVERIFY(!a.w->acao("actModoSelecao")->isChecked());
    acionar(*a.w, "actInserirLigacao");
    QCOMPARE(a.w->textoPainel(0), QStringLiteral("Inserindo Link"));
    acionar(*a.w, "actModoSelecao");
    QCOMPARE(a.w->textoPainel(0), QStringLiteral("Editando"));
    // The grid is on from the start, so one trigger turns it off. Canvas and button are both
    // checked because they could drift apart.
    QVERIFY(a.w->acao("actGrade")->isChecked());
    acionar(*a.w, "actGrade");
    QVERIFY(!a.canvas().grade());
    QVERIFY(!a.w->acao("actGrade")->isChecked());
}

void TstQtvJanela::zoomERoda()
{
    Ambiente a;
    acionar(*a.w, "actZoomMais");
    QCOMPARE(a.canvas().zoom(), 110);
    QCOMPARE(a.w->textoPainel(5), QStringLiteral("110%"));
    // The command steps by 10, and 12 - 10 = 2 lies under the lower limit, so the zoom stops at 5
    // and the command is disabled. The upper end works the same way: 36860 + 10 is cut to 36863.
    a.canvas().setZoom(12);
    acionar(*a.w, "actZoomMenos");
    QCOMPARE(a.canvas().zoom(), 5);
    QVERIFY(!a.habilitada("actZoomMenos"));
    acionar(*a.w, "actZoomMenos");
    QCOMPARE(a.canvas().zoom(), 5);
    a.canvas().setZoom(36860);
    acionar(*a.w, "actZoomMais");
    QCOMPARE(a.canvas().zoom(), 36863);
    QVERIFY(!a.habilitada("actZoomMais"));
    QVERIFY(a.habilitada("actZoomMenos"));

    a.canvas().setZoom(100);
    const QPoint centro = a.canvas().viewport()->rect().center();
    // Builds a wheel event by hand and delivers it at once to the viewport. Position and delta are
    // free, so a position outside the viewport can be tried as well.
    auto roda = [&](int delta, QPoint onde) {
        QWheelEvent e(onde, a.canvas().viewport()->mapToGlobal(onde), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(a.canvas().viewport(), &e);
    };
    // Read before the wheel turns: the scene point under the cursor has to stay there while the
    // scale changes. The tolerance of 2 units allows for scroll bars that move in whole pixels.
    const QPointF antes = a.canvas().mapToScene(centro);
    roda(120, centro);
    QCOMPARE(a.canvas().zoom(), 105);
    QVERIFY(QLineF(a.canvas().mapToScene(centro), antes).length() < 2);
    // One notch is a delta of 120 and changes the zoom by 5, half the step of the commands. Two
    // notches down from 105 give 95.
    roda(-240, centro);
    QCOMPARE(a.canvas().zoom(), 95);
    roda(120, QPoint(-50, -50)); // outside the client area: left to the window
    QCOMPARE(a.canvas().zoom(), 95);
}

void TstQtvJanela::descricao()
{
    Ambiente a;
    a.w->descricaoGrupo = QStringLiteral("ANTIGA");
    a.g.textos.enqueue(QString()); // cancelled
    QTest::mouseClick(a.w->lblDescricao, Qt::LeftButton);
    // The recorder joins title, prompt and offered text with bars, so this also proves that the
    // box opens with the present description.
    QCOMPARE(a.g.rotulosTexto, QStringList{QString::fromUtf8("Descrição|Entre com a Descrição:|ANTIGA")});
    QCOMPARE(a.w->descricaoGrupo, QStringLiteral("ANTIGA"));
    QCOMPARE(a.w->lblDescricao->text(), QString::fromUtf8("Descrição: ANTIGA"));
    a.g.textos.enqueue(QStringLiteral("ANTIGA")); // answered with the same text
    QTest::mouseClick(a.w->lblDescricao, Qt::LeftButton);
    // Confirming the same text is not a change; otherwise a click on the label followed by OK
    // would bring up the save question.
    QVERIFY(!a.canvas().modificado());
    // Markup in the answer has to reach field and label as plain characters.
    // textosDoArquivoSemFormatacao checks the label format behind this.
    a.g.textos.enqueue(QStringLiteral("NOVA <b>1</b>"));
    QTest::mouseClick(a.w->lblDescricao, Qt::LeftButton);
    QCOMPARE(a.w->descricaoGrupo, QStringLiteral("NOVA <b>1</b>"));
    QCOMPARE(a.w->lblDescricao->text(), QString::fromUtf8("Descrição: NOVA <b>1</b>"));
    // A new description is a change like any other.
    QVERIFY(a.canvas().modificado());
    QVERIFY(a.habilitada("actSalvar"));
    QCOMPARE(a.w->textoPainel(4), QStringLiteral("Modificando"));
}

void TstQtvJanela::removerAcentos_data()
{
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("saida");
    QTest::newRow("ã") << QString::fromUtf8("ã") << "a";
    QTest::newRow("apóstrofo") << "D'AGUA" << "D AGUA";
    // Fourteen accented letters in lower case, the same fourteen in upper case, and the
    // apostrophe, which becomes a space. That is why the expected text ends in a blank.
    QTest::newRow("tabela") << QString::fromUtf8("àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ'")
                            << "aaeouaoaeioucuAAEOUAOAEIOUCU ";
    // Letters outside that table pass through untouched, è and ñ among them, so the result is not
    // guaranteed to be ASCII.
    QTest::newRow("outros ficam") << QString::fromUtf8("èñ x") << QString::fromUtf8("èñ x");
}

void TstQtvJanela::removerAcentos()
{
    QFETCH(QString, entrada);
    QFETCH(QString, saida);
    QCOMPARE(TfrmMain::RemoverAcentos(entrada), saida);
}

void TstQtvJanela::erroDeComando()
{
    Ambiente a;
    a.grupoPequeno();
    a.g.dialogos.enqueue(novoGrupo(QStringLiteral("X"), QString()));
    // The folder doesn't exist, so the write fails after both dialogs were confirmed.
    a.g.salvamentos.enqueue(a.pasta + "/nao/existe/grupo");
    acionar(*a.w, "actSalvarComo");
    QCOMPARE(a.g.mensagens.size(), 1);
    const auto m = a.g.mensagens.constFirst();
    QCOMPARE(m.tipo, InterfaceQtv::Tipo::Erro);
    QVERIFY2(m.texto.startsWith(QStringLiteral("O seguinte erro ocorreu: \n\n")), qPrintable(m.texto));
    // The message names the real file, with the suffix that the typed name lacked.
    QVERIFY(m.texto.contains(a.pasta + "/nao/existe/grupo.mcr"));
    QVERIFY(m.texto.endsWith(QString::fromUtf8("\n\nSuporte técnico: ") + Contato));
    // A failed save must leave the group marked as modified, or the user could close it without
    // being asked and lose the work.
    QVERIFY(a.canvas().modificado());
    {
        // Without a support contact, no support line.
        QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quandrel"), QStringLiteral("qtv"));
        s.setValue(QStringLiteral("suporte/contato"), QString());
        // sync() writes the empty value out, so that it can be seen through other QSettings
        // objects on the same file.
        s.sync();
        TfrmMain::TratarExcecao(QStringLiteral("sem contato"));
        // The contact is put back before the comparison: the store is shared by the whole run, and
        // a failing QCOMPARE would leave the function before a later restore.
        s.setValue(QStringLiteral("suporte/contato"), Contato);
        s.sync();
        // takeLast also removes this message, so the recorder is back to the one error from the
        // save, and the count of 2 below stays right.
        QCOMPARE(a.g.mensagens.takeLast().texto, QStringLiteral("O seguinte erro ocorreu: \n\nsem contato"));
    }

    // An error escaping an event handler ends in the same box; the program goes on.
    struct Lancador : QObject
    {
        bool event(QEvent* e) override
        {
            if (e->type() == QEvent::User)
                throw ErroQtv(QStringLiteral("falha de teste"));
            return QObject::event(e);
        }
    } lancador;
    QEvent evento(QEvent::User);
    // Qt doesn't support exceptions passing through its event delivery, so the throw has to be
    // caught in the application object. sendEvent then returns false, as if the event had not been
    // handled.
    QVERIFY(!QApplication::sendEvent(&lancador, &evento));
    QCOMPARE(a.g.mensagens.size(), 2);
    QVERIFY(a.g.mensagens.constLast().texto.contains(QStringLiteral("falha de teste")));
    // The window must still work after the error: a fourth macro goes in as usual.
    incluirMacro(*a.w, a.g, 40, "QUA", 3);
    QCOMPARE(int(a.canvas().nos().size()), 4);
}

void TstQtvJanela::idaEVoltaPelaJanela_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("mcr");
    QTest::addColumn<QString>("bin");
    for (const gruposteste::NomeArquivo& n : gruposteste::nomesDeArquivo())
        QTest::newRow(qPrintable(n.caminho)) << n.caminho << n.mcr << n.bin;
}

void TstQtvJanela::idaEVoltaPelaJanela()
{
    QFETCH(QString, nome);
    QFETCH(QString, mcr);
    QFETCH(QString, bin);
    Ambiente a;
    QDir(a.pasta).mkpath("p.v2");
    QDir(a.pasta).mkpath("q.mcr");
    a.grupoPequeno();
    a.g.dialogos.enqueue(novoGrupo(QStringLiteral("GRUPO"), QString::fromUtf8("DESCRIÇÃO")));
    a.g.salvamentos.enqueue(a.pasta + "/" + nome);
    acionar(*a.w, "actSalvarComo");
    QVERIFY2(a.g.mensagens.isEmpty(), qPrintable(a.g.textosMensagens().join('|')));
    QCOMPARE(a.g.titulosArquivo.constLast(), QStringLiteral("Salvar Grupo de macros como..."));
    // Each row gives the name typed and the two files that must result, which fixes how suffixes
    // are added or replaced.
    const QByteArray m1 = lerArquivo(a.pasta + "/" + mcr), b1 = lerArquivo(a.pasta + "/" + bin);
    // A header of 369 bytes and 2036 for each macro. The .bin uses records of 962 bytes and holds
    // four for these three macros, so its size can't be derived from the macro count alone.
    QCOMPARE(m1.size(), 369 + 3 * 2036);
    QCOMPARE(b1.size(), 369 + 4 * 962);
    QVERIFY(!a.canvas().modificado());
    // The title keeps the name as it was typed, not the name of the file that was written.
    QCOMPARE(a.w->windowTitle(), a.pasta + "/" + nome + " - QTV - Quandrel - 1.0.0.3");
    QVERIFY(a.w->lblData->text().startsWith(QString::fromUtf8("Data de Criação: ")));
    // Neither of these two kinds of work file may be left in the folder after a save.
    QVERIFY(QDir(a.pasta).entryList({"*.cpm", "*.cpb"}).isEmpty());

    a.g.aberturas.enqueue({a.pasta + "/" + mcr, false});
    acionar(*a.w, "actAbrir");
    QCOMPARE(a.g.titulosArquivo.constLast(), QStringLiteral("Open Graph"));
    QCOMPARE(int(a.canvas().nos().size()), 3);
    QCOMPARE(int(a.canvas().ligacoes().size()), 2);
    QCOMPARE(a.canvas().zoom(), 100);
    // The date is the 19 bytes from offset 4 up to 23, where the name begins. The window shows it
    // in a day-month-year form made from those characters.
    QCOMPARE(a.w->dataGrupo, TCabecalhoGrupo::dataDiaMesAno(QString::fromLatin1(m1.mid(4, 19))));
    // The group just read is saved again under the name and description it came with. Anything
    // lost or altered on reading shows up as a difference in the copies, with the date left out.
    a.g.dialogos.enqueue(novoGrupo(a.w->nomeGrupo, a.w->descricaoGrupo));
    a.g.salvamentos.enqueue(a.pasta + "/copia");
    acionar(*a.w, "actSalvarComo");
    QVERIFY(gruposteste::iguaisForaData(lerArquivo(a.pasta + "/copia.mcr"), m1));
    QVERIFY(gruposteste::iguaisForaData(lerArquivo(a.pasta + "/copia.bin"), b1));
}

void TstQtvJanela::salvarSemNome()
{
    Ambiente a;
    const QString anterior = QDir::currentPath();
    // Without a name the group is written to the relative path "Sem Grupo", hence into the current
    // directory. Moving there keeps the files within the test's own folder.
    QDir::setCurrent(a.pasta);
    incluirMacro(*a.w, a.g, 1, "UM", 0);
    a.g.dialogos.enqueue(cancelar());
    // Cancelling the name dialog doesn't cancel the save: the group is still written, under the
    // default name and description.
    acionar(*a.w, "actSalvar");
    // Restored before the first check, because a failing QCOMPARE returns at once and would leave
    // the later tests in this folder.
    QDir::setCurrent(anterior);
    QCOMPARE(a.g.dialogosExecutados.constLast(), QStringLiteral("frmNovoGrupo"));
    const QByteArray mcr = lerArquivo(a.pasta + "/Sem Grupo.mcr");
    QCOMPARE(mcr.size(), 369 + 2036);
    QCOMPARE(lerArquivo(a.pasta + "/Sem Grupo.bin").size(), 369 + 962);
    // The name field takes 50 bytes from offset 23, which brings it up to the description at 73.
    // Both texts are stored in Windows-1252.
    QCOMPARE(Codificacao::lerTextoAteZero(mcr, 23, 50), QByteArray("Sem Grupo"));
    QCOMPARE(Codificacao::lerTextoAteZero(mcr, 73, 296), Codificacao::para1252(QString::fromUtf8("(Sem Descrição)")));
    QCOMPARE(a.w->windowTitle(), QStringLiteral("Sem Grupo - QTV - Quandrel - 1.0.0.3"));

    // With the dialog confirmed, the group takes the name typed.
    a.canvas().nos().front()->setLimites(QRect(0, 0, 100, 80));
    // The move above made the group modified again; without it the save command would be disabled
    // and the dialog would never open.
    a.g.dialogos.enqueue(novoGrupo(a.pasta + "/nomeado", QStringLiteral("D")));
    acionar(*a.w, "actSalvar");
    QCOMPARE(lerArquivo(a.pasta + "/nomeado.mcr").size(), 369 + 2036);
    QCOMPARE(a.w->arquivoAtual(), a.pasta + "/nomeado");
    QCOMPARE(a.w->lblNome->text(), "Nome da Macro: " + a.pasta + "/nomeado");
}

// The rows cross the way of saving with what is already on disk. One existing file of the pair is
// enough to ask; the group's own files are replaced without a question.
void TstQtvJanela::substituirSoPerguntando_data()
{
    QTest::addColumn<bool>("salvarComo");     // else Save of a group without a file
    QTest::addColumn<QStringList>("existentes"); // files of another group already there
    QTest::addColumn<bool>("proprio");        // the open group was read from those files
    QTest::addColumn<int>("resposta");        // to the question, when one is asked
    QTest::addColumn<bool>("pergunta");
    const QStringList bin{"X.bin"}, ambos{"X.mcr", "X.bin"};
    const int sim = QMessageBox::Yes, nao = QMessageBox::No;
    QTest::newRow("como: X.bin de outro grupo, não") << true << bin << false << nao << true;
    QTest::newRow("como: X.bin de outro grupo, sim") << true << bin << false << sim << true;
    QTest::newRow("como: os dois de outro grupo, não") << true << ambos << false << nao << true;
    QTest::newRow("como: nada existe") << true << QStringList() << false << 0 << false;
    QTest::newRow("como: os arquivos do próprio grupo") << true << ambos << true << 0 << false;
    QTest::newRow("salvar sem arquivo: X.bin de outro grupo, não") << false << bin << false << nao << true;
    QTest::newRow("salvar sem arquivo: X.mcr de outro grupo, sim") << false << QStringList{"X.mcr"} << false << sim
                                                                 << true;
}

void TstQtvJanela::substituirSoPerguntando()
{
    QFETCH(bool, salvarComo);
    QFETCH(QStringList, existentes);
    QFETCH(bool, proprio);
    QFETCH(int, resposta);
    QFETCH(bool, pergunta);
    Ambiente a;
    const QString x = a.pasta + "/X";
    // Gives the bytes of both files of a foreign group with a single macro, so that a wrongly
    // replaced file can be told from the original.
    const ArquivoGrupo::Arquivos outro = ArquivoGrupo::montar(
        gruposteste::cabecalho(QStringLiteral("OUTRO")), {gruposteste::macro(7, "OUT", "OUTRA", 1, false)});
    for (const QString& f : existentes)
        gravarArquivo(a.pasta + "/" + f, f.endsWith(".mcr") ? outro.mcr : outro.bin);
    if (proprio) {
        // Opening X.mcr makes the pair the group's own. The macro added next gives the save
        // something to write and raises the .bin to two records.
        a.g.aberturas.enqueue({x + ".mcr", false});
        acionar(*a.w, "actAbrir");
        incluirMacro(*a.w, a.g, 99, "NOV", 1);
    } else {
        a.grupoPequeno();
    }
    const QByteArray mcrAntes = lerArquivo(x + ".mcr"), binAntes = lerArquivo(x + ".bin");
    // Cleared so that the count below covers the save alone.
    a.g.mensagens.clear();
    if (resposta)
        a.g.respostas.enqueue(QMessageBox::StandardButton(resposta));
    if (salvarComo) {
        a.salvarComo(x + ".mcr"); // "X" typed in the dialog, which adds its suffix
        QCOMPARE(a.g.sufixosArquivo.constLast(), QStringLiteral("mcr"));
    } else {
        a.g.dialogos.enqueue(novoGrupo(x, QStringLiteral("D")));
        acionar(*a.w, "actSalvar");
    }

    QCOMPARE(a.g.mensagens.size(), pergunta ? 1 : 0);
    if (pergunta) {
        const InterfaceQtv::Mensagem m = a.g.mensagens.constFirst();
        QCOMPARE(m.tipo, InterfaceQtv::Tipo::Pergunta);
        // No is the default button, so pressing Enter without reading doesn't replace anything.
        QCOMPARE(m.padrao, QMessageBox::No);
        for (const QString& f : existentes)
            QVERIFY2(m.texto.contains(a.pasta + "/" + f), qPrintable(m.texto));
    }
    const bool gravado = !pergunta || resposta == QMessageBox::Yes;
    if (gravado) {
        // The name field holds 50 bytes, so a longer name, such as a full path typed into the
        // dialog, is stored cut off.
        QCOMPARE(Codificacao::lerTextoAteZero(lerArquivo(x + ".mcr"), 23, 50),
                 Codificacao::para1252(a.w->nomeGrupo.left(50)));
        QCOMPARE(lerArquivo(x + ".bin").size(), 369 + (proprio ? 2 : 4) * 962);
        QVERIFY(!a.canvas().modificado());
    } else {
        QCOMPARE(lerArquivo(x + ".mcr"), mcrAntes);
        QCOMPARE(lerArquivo(x + ".bin"), binAntes);
        // A refusal must not create the missing half either: with just X.bin there and the answer
        // No, X.mcr still doesn't exist afterwards.
        QCOMPARE(QFile::exists(x + ".mcr"), existentes.contains("X.mcr"));
        QVERIFY(a.canvas().modificado());
    }
}

void TstQtvJanela::novoEFecharEsquecemOArquivo_data()
{
    QTest::addColumn<bool>("fechar");    // Close group first
    QTest::addColumn<QString>("novo");   // the name confirmed in the new-group dialog; null = cancelled
    QTest::newRow("novo cancelado") << false << QString();
    QTest::newRow("novo confirmado") << false << QStringLiteral("NOVO");
    QTest::newRow("fechar, novo cancelado") << true << QString();
}

// A new or closed group must not keep the path of the one before it. If it did, the next save
// would write the new macros over G.mcr without asking.
void TstQtvJanela::novoEFecharEsquecemOArquivo()
{
    QFETCH(bool, fechar);
    QFETCH(QString, novo);
    Ambiente a;
    const QString anterior = QDir::currentPath();
    QDir::setCurrent(a.pasta);
    a.grupoPequeno();
    a.salvarComo(a.pasta + "/G");
    // Kept for the check further down that G.mcr comes through byte for byte, date included.
    const QByteArray g = lerArquivo(a.pasta + "/G.mcr");
    QVERIFY(!g.isEmpty());
    if (fechar)
        acionar(*a.w, "actFechar");
    a.g.dialogos.enqueue(novo.isNull() ? cancelar() : novoGrupo(novo, QString()));
    acionar(*a.w, "actNovoGrupo");
    // The file is forgotten even when the new-group dialog is cancelled, so in that case too the
    // window has no group open.
    QCOMPARE(a.w->arquivoAtual(), TfrmMain::semGrupo());
    QCOMPARE(a.w->windowTitle(), TfrmMain::tituloAplicacao());
    incluirMacro(*a.w, a.g, 1, "UM", 0);

    // Save asks for a name (offering the group's own), and cancelled writes "Sem Grupo".
    a.g.dialogosExecutados.clear();
    QString oferecido;
    // Instead of a fixed answer, this one looks into the open dialog, notes the name it offers and
    // then rejects it. It runs inside actSalvar below, while the captured locals are alive. The
    // cast to a reference throws if some other dialog turns up.
    a.g.dialogos.enqueue([&](QDialog& d) {
        oferecido = dynamic_cast<TfrmNovoGrupo&>(d).edtNome->text();
        d.reject();
        return d.result();
    });
    acionar(*a.w, "actSalvar");
    QDir::setCurrent(anterior);
    QCOMPARE(a.g.dialogosExecutados, QStringList{"frmNovoGrupo"});
    QCOMPARE(oferecido, novo.isNull() ? QString() : novo);
    QCOMPARE(lerArquivo(a.pasta + "/G.mcr"), g);
    const QByteArray semGrupo = lerArquivo(a.pasta + "/Sem Grupo.mcr");
    QCOMPARE(semGrupo.size(), 369 + 2036);
    // A cancelled save dialog doesn't erase the name given earlier: the file is called "Sem
    // Grupo.mcr", but its header says "NOVO" when the group was created under that name.
    QCOMPARE(Codificacao::lerTextoAteZero(semGrupo, 23, 50), novo.isNull() ? QByteArray("Sem Grupo") : novo.toLatin1());
    QCOMPARE(Codificacao::lerTextoAteZero(semGrupo, 73, 296),
             Codificacao::para1252(QString::fromUtf8("(Sem Descrição)")));
}

void TstQtvJanela::botoesNaLinguaEscolhida_data()
{
    QTest::addColumn<QString>("local");
    QTest::addColumn<QStringList>("botoes"); // Yes, No, Cancel
    QTest::addColumn<QString>("pergunta");
    QTest::addColumn<QString>("tituloAbrir");
    // The Portuguese row expects "estas alterações", while Pergunta has "esta": once a translation
    // is installed, the question comes from it even for pt_BR.
    QTest::newRow("pt_BR") << "pt_BR" << QStringList{"Sim", QString::fromUtf8("Não"), "Cancelar"}
                           << QString::fromUtf8("Ocorreram mudanças nas macros, deseja salvar estas alterações?")
                           << "Abrir Grupo de Macros";
    QTest::newRow("es_AR") << "es_AR" << QStringList{QString::fromUtf8("Sí"), "No", "Cancelar"}
                           << QString::fromUtf8("Hubo cambios en las macros, ¿desea guardar estos cambios?")
                           << "Abrir Grupo de Macros";
    QTest::newRow("en_GB") << "en_GB" << QStringList{"Yes", "No", "Cancel"}
                           << "The macros have changed, do you want to save these changes?" << "Open Macro Group";
}

void TstQtvJanela::botoesNaLinguaEscolhida()
{
    QFETCH(QString, local);
    QFETCH(QStringList, botoes);
    QFETCH(QString, pergunta);
    QFETCH(QString, tituloAbrir);
    // Installed before the window is built, so that texts set during construction are translated
    // too.
    AplicacaoQtv::instalarTraducao(QLocale(local));
    // Results are gathered inside the block and compared after the translation is removed. A
    // QCOMPARE that failed in between would return early and leave the language installed for the
    // tests that follow.
    QStringList textos;
    QString perguntaVista, tituloVisto;
    {
        Ambiente a;
        incluirMacro(*a.w, a.g, 1, "UM", 0);
        // Cancel leaves the changed group open, so that actAbrir asks the question a second time.
        a.g.respostas.enqueue(QMessageBox::Cancel);
        acionar(*a.w, "actFechar");
        if (a.g.mensagens.size() == 1) {
            perguntaVista = a.g.mensagens.constFirst().texto;
            // The recorder shows no box of its own, so a real one is built from the recorded
            // message to read its buttons. The ampersand marking the shortcut key is not part of
            // the word.
            const auto caixa = InterfaceQtv::criarCaixa(nullptr, a.g.mensagens.constFirst());
            for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                textos << caixa->button(b)->text().remove(QLatin1Char('&'));
        }
        a.g.respostas.enqueue(QMessageBox::No);
        acionar(*a.w, "actAbrir"); // the open dialog is cancelled
        // value(0) gives an empty string when no file dialog was opened, so the comparison fails
        // cleanly instead of reading past the list.
        tituloVisto = a.g.titulosArquivo.value(0);
    }
    AplicacaoQtv::removerTraducao();
    QCOMPARE(textos, botoes);
    QCOMPARE(perguntaVista, pergunta);
    QCOMPARE(tituloVisto, tituloAbrir);
}

void TstQtvJanela::arquivosRecusados_data()
{
    QTest::addColumn<QByteArray>("dados");
    QTest::addColumn<QString>("mensagem");
    // Files refused for their version share one general message; the others have to name their own
    // fault.
    for (const gruposteste::ArquivoRuim& r : gruposteste::arquivosRuins())
        QTest::newRow(r.nome) << r.dados
                              << (r.versao ? QString::fromUtf8("Este Arquivo não pode ser aberto, provavelmente esteja\n"
                                                               "corrompido ou não esteja no formato especificado para leitura.")
                                           : r.falha);
}

void TstQtvJanela::arquivosRecusados()
{
    QFETCH(QByteArray, dados);
    QFETCH(QString, mensagem);
    Ambiente a;
    a.grupoPequeno();
    a.w->GravarGrupo(a.pasta + "/aberto");
    // The refused file must not cost the user this unsaved move, even though the save question is
    // answered No. The old group may be dropped only once the new file has been read.
    a.canvas().nos().front()->setLimites(QRect(0, 0, 100, 80)); // unsaved change
    const QStringList estado = a.estado();
    const QString ruim = a.pasta + "/ruim.mcr";
    gravarArquivo(ruim, dados);
    a.g.respostas.enqueue(QMessageBox::No); // the save question
    // Asks for read-only mode, which must not take effect when the file is refused; the mode
    // checks at the end depend on this.
    a.g.aberturas.enqueue({ruim, true});
    acionar(*a.w, "actAbrir");
    // First the save question, then the error: two messages in that order, so constLast() is the
    // error.
    QCOMPARE(a.g.mensagens.size(), 2);
    const auto m = a.g.mensagens.constLast();
    QCOMPARE(m.tipo, InterfaceQtv::Tipo::Erro);
    QVERIFY2(m.texto.contains(mensagem), qPrintable(m.texto));
    if (!mensagem.startsWith(QStringLiteral("Este")))
        QVERIFY(m.texto.contains(ruim));
    QCOMPARE(a.estado(), estado);
    QVERIFY(!a.w->somenteLeitura);
    QCOMPARE(a.canvas().modo(), CanvasGrafo::Modo::Edicao);
}

void TstQtvJanela::gravacoesRecusadas_data()
{
    QTest::addColumn<QString>("caso");
    QTest::newRow("pasta inexistente") << "inexistente";
    QTest::newRow("pasta no lugar do .mcr") << "pasta mcr";
    QTest::newRow("pasta no lugar do .bin") << "pasta bin";
    QTest::newRow("falha ao substituir o .bin") << "falha .bin";
    QTest::newRow("falha ao substituir o .mcr") << "falha .mcr";
}

void TstQtvJanela::gravacoesRecusadas()
{
    QFETCH(QString, caso);
    Ambiente a;
    a.grupoPequeno();
    const QString base = a.pasta + "/grupo";
    a.salvarComo(base);
    const QByteArray mcrAntes = lerArquivo(base + ".mcr"), binAntes = lerArquivo(base + ".bin");
    a.canvas().nos().front()->setLimites(QRect(0, 0, 100, 80));
    QString destino = base;
    if (caso == "inexistente") {
        destino = a.pasta + "/nao/existe/grupo";
    } else if (caso == "pasta mcr") {
        // The old .mcr steps aside as .velho and a folder takes its name, so the final replacement
        // can't succeed. That is why the .velho file is on the list of allowed files at the end.
        QVERIFY(QFile::rename(base + ".mcr", base + ".velho") && QDir(a.pasta).mkdir("grupo.mcr"));
    } else if (caso == "pasta bin") {
        QVERIFY(QFile::remove(base + ".bin") && QDir(a.pasta).mkdir("grupo.bin"));
    } else {
        // The disk fails as one file is about to replace its old one.
        const QString alvo = caso.mid(6);
        // The window calls this hook with the path of a file it is about to replace, and throwing
        // there stands for a disk error at the worst moment. The suffix is captured by value
        // because the hook outlives this block.
        a.w->antesDeSubstituir = [alvo](const QString& arquivo) {
            if (arquivo.endsWith(alvo))
                throw ErroQtv(QString::fromUtf8("Não foi possível gravar o arquivo \"%1\": disco cheio").arg(arquivo));
        };
    }
    const QStringList estado = a.estado();
    a.g.dialogos.enqueue(novoGrupo(a.w->nomeGrupo, a.w->descricaoGrupo));
    a.g.salvamentos.enqueue(destino);
    acionar(*a.w, "actSalvarComo");
    QCOMPARE(a.g.mensagens.size(), 1);
    QVERIFY2(a.g.mensagens.constFirst().texto.contains(QString::fromUtf8("Não foi possível gravar o arquivo")),
             qPrintable(a.g.mensagens.constFirst().texto));
    QVERIFY(a.canvas().modificado());
    // Skips the seven text entries of estado() and compares the modified flag, the object count
    // and the records.
    QCOMPARE(a.estado().mid(7), estado.mid(7));
    // The pair is replaced as a whole or not at all: when one file fails, the other must still
    // have its old bytes, or the two would describe different groups.
    if (caso != "pasta mcr")
        QCOMPARE(lerArquivo(base + ".mcr"), mcrAntes);
    if (caso != "pasta bin")
        QCOMPARE(lerArquivo(base + ".bin"), binAntes);
    // No temporary or work file is left behind.
    for (const QString& arquivo : QDir(a.pasta).entryList(QDir::Files))
        QVERIFY2(QStringList({"grupo.mcr", "grupo.bin", "grupo.velho"}).contains(arquivo), qPrintable(arquivo));
}

void TstQtvJanela::apagarEInserirRetangulo()
{
    Ambiente a;
    a.grupoPequeno();
    NoMacro* par = a.canvas().nos()[1];
    par->setSelected(true);
    acionar(*a.w, "actApagar");
    QCOMPARE(int(a.canvas().nos().size()), 2);
    // Deleting a node takes its links with it: the one from Inicio to Parada goes, the one from
    // Inicio to Operação stays.
    QCOMPARE(int(a.canvas().ligacoes().size()), 1);
    // The slot in the record still says 20 after the macro has gone. Deletion doesn't clean up the
    // numbers that point to it, so code that follows a slot has to expect a number without a
    // macro.
    QCOMPARE(a.canvas().nos().front()->registro().proximaNumero(0), quint16(20));
    QVERIFY(a.w->ExisteNumero(30));
    QVERIFY(!a.w->ExisteNumero(20));

    // Insert rectangle: a press on the canvas puts a node with its own zero-filled record.
    acionar(*a.w, "actInserirRetangulo");
    QTest::mouseClick(a.canvas().viewport(), Qt::LeftButton, {}, a.canvas().mapFromScene(QPointF(600, 600)));
    QCOMPARE(int(a.canvas().nos().size()), 3);
    NoMacro* novo = a.canvas().nos().back();
    QCOMPARE(novo->registro().bytes(), TRegistroMacro().bytes());
    QCOMPARE(novo->legenda(), QStringLiteral("\n\r0\n\r\n\r"));
    // Insertion works for a single press; after that the canvas is back in edit mode.
    QCOMPARE(a.canvas().modo(), CanvasGrafo::Modo::Edicao);
    const QString caminho = a.pasta + "/com_retangulo";
    a.w->GravarGrupo(caminho);
    QCOMPARE(lerArquivo(caminho + ".mcr").size(), 369 + 3 * 2036);

    // Insert link: press on one node, release on another.
    acionar(*a.w, "actInserirLigacao");
    const QPoint de = a.canvas().mapFromScene(a.canvas().nos()[0]->limites().center());
    const QPoint para = a.canvas().mapFromScene(novo->limites().center());
    QTest::mousePress(a.canvas().viewport(), Qt::LeftButton, {}, de);
    QTest::mouseRelease(a.canvas().viewport(), Qt::LeftButton, {}, para);
    // One link was left after the deletion, and the drag adds the second. Drawing it on the canvas
    // needs no MontarLigacoes.
    QCOMPARE(int(a.canvas().ligacoes().size()), 2);
    QCOMPARE(a.canvas().ligacoes().back()->destino(), novo);

    // Select all and delete empties the canvas.
    acionar(*a.w, "actSelecionarTudo");
    acionar(*a.w, "actApagar");
    QCOMPARE(a.canvas().contarObjetos(), 0);
    QVERIFY(!a.habilitada("actSalvarComo"));
}

void TstQtvJanela::textosDoArquivoSemFormatacao()
{
    Ambiente a;
    TCabecalhoGrupo c = gruposteste::cabecalho(QStringLiteral("<b>negrito</b>"), QStringLiteral("<i>x</i>"));
    TRegistroMacro m = gruposteste::macro(1, "<a>", "<img src=x>", 0, false);
    const QString caminho = a.pasta + "/html.mcr";
    // The .mcr alone is written, which shows that opening a group doesn't need its .bin.
    gravarArquivo(caminho, ArquivoGrupo::montar(c, {m}).mcr);
    a.g.aberturas.enqueue({caminho, false});
    acionar(*a.w, "actAbrir");
    QCOMPARE(a.w->lblNome->text(), QStringLiteral("Grupo de Macros: <b>negrito</b>"));
    // A label's default format detects markup by itself, so a group name from a file could be
    // drawn as rich text or load an image. Going through every label covers those added later as
    // well.
    for (QLabel* l : a.w->findChildren<QLabel*>())
        QCOMPARE(l->textFormat(), Qt::PlainText);
    a.canvas().nos().front()->setSelected(true);
    QCOMPARE(a.w->textoPainel(3), QStringLiteral("<a>\n1\n<img src=x>\n"));
}

void TstQtvJanela::captura()
{
    Ambiente a;
    a.w->resize(1280, 1024);
    QTest::qWait(20);
    a.grupoPequeno();
    NoMacro* fim = incluirMacro(*a.w, a.g, 40, "FIM", 5, false, QString::fromUtf8("FIM DA VIAGEM"));
    incluirMacro(*a.w, a.g, 50, "ESP", 6);
    // Both middle macros lead to FIM, and FIM leads back to INI, so the picture also shows links
    // that join and one that closes a circle.
    a.canvas().nos()[1]->registro().setProximaNumero(0, 40);
    a.canvas().nos()[2]->registro().setProximaNumero(0, 40);
    fim->registro().setProximaNumero(0, 10);
    a.w->MontarLigacoes();
    a.canvas().nos()[1]->setLimites(QRect(420, 370, 100, 80));
    a.canvas().nos()[2]->setLimites(QRect(60, 530, 100, 80));
    a.canvas().nos()[1]->setSelected(true);
    a.canvas().setZoom(65);
    a.canvas().horizontalScrollBar()->setValue(0);
    a.canvas().verticalScrollBar()->setValue(0);
    a.canvas().setModo(CanvasGrafo::Modo::SomenteVisualizacao);
    // Every panel shows its text whole.
    QCOMPARE(a.w->textoPainel(0), QString::fromUtf8("Apenas visualização"));
    QCOMPARE(a.w->textoPainel(4), QStringLiteral("Modificando"));
    for (int i = 0; i < TfrmMain::NumeroPaineis; ++i) {
        QLabel* painel = a.w->painel(i);
        QCOMPARE(painel->text(), a.w->textoPainel(i));
        // The selection text has several lines, and only the first is measured against the width
        // of the panel.
        const QString linha = painel->text().section('\n', 0, 0);
        QVERIFY2(painel->fontMetrics().horizontalAdvance(linha) <= painel->contentsRect().width(), qPrintable(linha));
    }
    // Gives the event loop time to paint the last changes before the screen is read.
    QTest::qWait(50);
    const QPixmap imagem = a.w->screen()->grabWindow(a.w->winId());
    QVERIFY(!imagem.isNull());
    // QTV_ARTEFATOS has to be a string literal set by the build, since it is joined to the file
    // name at compile time. Saving doesn't create folders, so the path is made first.
    QDir().mkpath(QStringLiteral(QTV_ARTEFATOS));
    QVERIFY(imagem.save(QStringLiteral(QTV_ARTEFATOS "/qtv_grupo.png")));
}

int main(int argc, char** argv)
{
    // A main of its own, because the tests need the program's application class: erroDeComando
    // counts on it to turn an escaped exception into an error box. It must exist before the first
    // window is made.
    AplicacaoQtv aplicacao(argc, argv);
    TstQtvJanela teste;
    return QTest::qExec(&teste, argc, argv);
}
#include "tst_qtv_janela.moc"
