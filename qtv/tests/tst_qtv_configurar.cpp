// The macro configuration form, opened from the main window as a double click does: what OK
// writes, what the first activation restores, Validar, and a group built through the form that
// survives saving, reopening and OK without edits byte for byte.
#include "ambienteqtv.h"
#include "aplicacaoqtv.h"
#include "arquivogrupo.h"
#include "canvasgrafo.h"
#include "gradecaracteres.h"
#include "gravadorqtv.h"
#include "gruposteste.h"
#include "janelateste.h"
#include "ligacaomacro.h"
#include "modelotela.h"
#include "nomacro.h"
#include "roteirotela.h"
#include "tfrmconfigurar.h"
#include "tfrmmain.h"
#include "tfrmnovogrupo.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace janelateste;

namespace {

// The counts are chosen to sit just past the limits: ten automations where nine are permitted, and
// nine reactions where a violation's mask has eight bits. List positions in the form start at 0
// while these codes start at 1.
const QByteArray Ini = "[violacao]\r\n1=Porta aberta\r\n2=Desvio de rota\r\n3=Parada longa\r\n"
                       "[reacao]\r\n1=Sirene\r\n2=Bloqueio\r\n3=Alerta\r\n4=Foto\r\n5=Audio\r\n6=Luz\r\n"
                       "7=Trava\r\n8=Mensagem\r\n9=Nona\r\n"
                       "[validacao]\r\n1=Senha\r\n2=Placa\r\n3=Motorista\r\n"
                       "[automacao]\r\n1=A1\r\n2=A2\r\n3=A3\r\n4=A4\r\n5=A5\r\n6=A6\r\n7=A7\r\n8=A8\r\n"
                       "9=A9\r\n10=A10\r\n";
// Counted by whole-text equality in contar(), so it has to match the program's message to the
// letter, accents included.
const QString NoveAutomacoes = QString::fromUtf8("Somente 9 automações são permitidas!");

using Acao = std::function<void(TfrmConfigurar&)>;

// `i` is a position from 0, so tick(lista, 4) on the automation list stands for code 5.
void tick(QListWidget* lista, int i)
{
    lista->item(i)->setCheckState(Qt::Checked);
}

// `violacao` and `reacoes` are positions from 0. The violation is ticked before its reactions, and
// an empty list ticks the violation alone.
void tick(QTreeWidget* arvore, int violacao, std::initializer_list<int> reacoes)
{
    QTreeWidgetItem* no = arvore->topLevelItem(violacao);
    no->setCheckState(0, Qt::Checked);
    for (int k : reacoes)
        no->child(k)->setCheckState(0, Qt::Checked);
}

// Runs a script on one of the form's screens (steps as in the screen tests).
void tela(ModeloTela& m, const QString& roteiro)
{
    // A failing QVERIFY returns only from this helper: the failure is recorded, but the calling
    // lambda goes on with its next step.
    QVERIFY(executarRoteiro(m, roteiro).isEmpty());
}

// Joins the main window, the canvas and the recorder `g` of the base with the two ways into the
// form: editar() for free actions and ok() for those that end on OK.
struct Ambiente : AmbienteQtv
{
    Ambiente() : AmbienteQtv(Ini) {}
    // Inicio 10 "INI" (Segurança), Parada 20 "PAR", Operação 30 "OPE".
    void grupoPequeno()
    {
        // The order matters: tests take INI as nos().front() and PAR as nos()[1], and the acronyms
        // typed in the slots resolve to the numbers 10, 20 and 30.
        incluirMacro(*w, g, 10, QStringLiteral("INI"), 0, true);
        incluirMacro(*w, g, 20, QStringLiteral("PAR"), 1);
        incluirMacro(*w, g, 30, QStringLiteral("OPE"), 2);
    }
    // Opens the form on `no` as a double click does; `acao` works on the shown form. Gives the
    // form's result.
    int editar(NoMacro* no, const Acao& acao)
    {
        // Stays -1 when no dialog was run, which differs from both Rejected (0) and Accepted (1).
        int resultado = -1;
        // The queued function takes the place of the modal loop. It captures locals by reference,
        // which holds because editarMacro() below runs it before editar() returns. The cast to a
        // reference throws if a different dialog arrives.
        g.dialogos.enqueue([&](QDialog& d) {
            auto& f = dynamic_cast<TfrmConfigurar&>(d);
            // The form has to be visible before the action, since it loads the record on its first
            // activation and the tests read isVisible() to learn whether a button closed it.
            f.show();
            acao(f);
            // Read once the action is over. A refused OK or Cancel leaves the form open, so it is
            // hidden here to end the run in either case.
            resultado = f.result();
            f.hide();
            return resultado;
        });
        // editarMacro() works on the selected macro, so the selection has to come first; with
        // nothing selected no form opens.
        selecionar({no});
        w->editarMacro();
        return resultado;
    }
    int ok(NoMacro* no, const Acao& acao = Acao())
    {
        // The edits run first and the click on OK comes last. A failed check inside `acao` leaves
        // only that lambda, so OK is still clicked.
        return editar(no, [&](TfrmConfigurar& f) {
            // The default is an empty function, meaning OK without edits; calling it would throw,
            // hence the test.
            if (acao)
                acao(f);
            f.btnOk->click();
        });
    }
    QByteArray binDe(const TRegistroMacro& r)
    {
        // A group of this one record, so its bytes begin straight after the 369-byte header.
        return ArquivoGrupo::montar(gruposteste::cabecalho(), {r}).bin;
    }
    // Counts whole messages equal to `texto`; a longer message that merely contains it does not
    // count.
    int contar(const QString& texto) const { return g.textosMensagens().count(texto); }
};

} // namespace

// Apart from the settings folder and the clipboard, the tests share no changing state: each builds
// its own Ambiente. A slot named with _data supplies the rows for the slot of the same name.
class TstQtvConfigurar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void okTabela_data();
    void okTabela();
    void numeroInvalidoMantemFormulario_data();
    void numeroInvalidoMantemFormulario();
    void cancelar_data();
    void cancelar();
    void mudancaSoSeMudou_data();
    void mudancaSoSeMudou();
    void colarSegueAsRegras_data();
    void colarSegueAsRegras();
    void duploClique();
    void primeiraAtivacao();
    void tipoInformacaoEsconde();
    void validar();
    void teclasNoFormulario();
    void idaEVolta();
    void captura();
};

void TstQtvConfigurar::initTestCase()
{
    // Static because the folder is deleted with the object: a plain local would be gone on return,
    // while the tests that follow still need the path. Redirecting user settings keeps the tests
    // from reading or changing those of the person running them.
    static QTemporaryDir loja;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, loja.path());
}

namespace {
// One case of the OK table: what is done on the form, then what the record must hold.
struct CasoOk
{
    // Becomes the row name in the test output, so it should be unique within the table.
    const char* nome;
    // Optional. Changes the record or the group before the form opens, so that the first
    // activation already loads the changed state.
    std::function<void(Ambiente&, NoMacro*)> antes;
    Acao acao;
    // Runs after OK has closed the form, so it sees the written record and the rebuilt canvas.
    std::function<void(Ambiente&, NoMacro*)> verificar;
};

// Gives `valores` followed by zeros up to `tamanho`: bytes({2}, 20) is 02 and nineteen zeros.
// There must be no more values than `tamanho`, as the loop does not check.
QByteArray bytes(std::initializer_list<int> valores, int tamanho)
{
    QByteArray b(tamanho, '\0');
    int i = 0;
    for (int v : valores)
        b[i++] = char(v);
    return b;
}

const std::vector<CasoOk>& casosOk()
{
    // Built once on first use, so an index handed out by okTabela_data() still names the same case
    // in okTabela().
    static const std::vector<CasoOk> casos = {
        {"ten automations store nine and warn once", nullptr,
         [](TfrmConfigurar& f) {
             // Positions 0 to 9 are codes 1 to 10. The first nine are kept, and the last of the
             // field's ten bytes stays 0.
             for (int i = 0; i < 10; ++i)
                 tick(f.chklstAutomacao, i);
         },
         [](Ambiente& a, NoMacro* no) {
             QCOMPARE(no->registro().automacoes(), bytes({1, 2, 3, 4, 5, 6, 7, 8, 9}, 10));
             QCOMPARE(a.contar(NoveAutomacoes), 1);
         }},
        {"violation 2 with reactions 1 and 3", nullptr,
         [](TfrmConfigurar& f) { tick(f.tvViolacao, 1, {0, 2}); },
         [](Ambiente& a, NoMacro* no) {
             // Position 1 is violation code 2. Reactions at positions 0 and 2 set bits 0 and 2 of
             // its mask: 1 + 4 = 0x05.
             QCOMPARE(no->registro().violacoes(), bytes({2}, 20));
             QCOMPARE(no->registro().reacoes(), bytes({0x05}, 20));
             const QByteArray bin = a.binDe(no->registro());
             // Pins the place in the written file as well: 369 header bytes, then byte 130 of the
             // record holds the first violation code.
             QCOMPARE(int(bin.at(369 + 130)), 0x02);
         }},
        {"all eight reaction bits, none beyond", nullptr,
         [](TfrmConfigurar& f) { tick(f.tvViolacao, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}); },
         [](Ambiente&, NoMacro* no) { QCOMPARE(no->registro().reacoes(), bytes({0xFF}, 20)); }},
        {"a violation without reactions ticked still counts", nullptr,
         [](TfrmConfigurar& f) {
             // The empty list leaves violation 1 ticked with no reaction, which must not drop it
             // from the list or shift the masks that follow.
             tick(f.tvViolacao, 0, {});
             tick(f.tvViolacao, 2, {1});
         },
         [](Ambiente&, NoMacro* no) {
             // Codes and masks run in parallel by order in the list, not by code: violation 3
             // comes second, so its mask for reaction position 1 (1 << 1 = 0x02) is the second
             // byte, and the first is 0.
             QCOMPARE(no->registro().violacoes(), bytes({1, 3}, 20));
             QCOMPARE(no->registro().reacoes(), bytes({0, 0x02}, 20));
         }},
        {"three fields with one deleted give two descriptors", nullptr,
         [](TfrmConfigurar& f) {
             tela(*f.telaFormulario, "@0,0 A:D @1,0 A:E @2,0 A:H");
             // A descriptor takes six bytes, so 12 is where the third starts. Its byte 2 is the
             // row (2), byte 3 the column (0) and byte 4 the field type (7).
             QCOMPARE(f.telaFormulario->descritores().mid(12, 6), bytes({0, 0, 2, 0, 7, 0}, 6));
             // The cursor stands inside the second field, not on its opening bracket; deleting
             // still takes the whole field.
             f.telaFormulario->setCursor(1, 1);
             f.ApagarCampo();
         },
         [](Ambiente&, NoMacro* no) {
             // The descriptors close up: the field of row 2 moves from the third place to the
             // second, and the rest of the 240 bytes is zero.
             QCOMPARE(no->registro().campos(),
                      bytes({0, 0, 0, 0, 10, 0, 0, 0, 2, 0, 7, 0}, 240));
             // The first field keeps the 'd' of its "[dd/mm/aa]", while the cell inside the
             // deleted field becomes a zero byte, not a space.
             QCOMPARE(no->registro().celulaFormulario(0, 1), 'd');
             QCOMPARE(no->registro().celulaFormulario(1, 1), '\0');
         }},
        {"Informação still writes the hidden parts", nullptr,
         [](TfrmConfigurar& f) {
             // Chosen before the ticks, so the lists are changed while they are hidden. OK has to
             // write their content whatever the type shows.
             f.rbInformacao->setChecked(true);
             tick(f.chklstValidacao, 2);
             tick(f.chklstAutomacao, 4);
             tick(f.tvViolacao, 0, {1});
             tela(*f.telaConfirmacao, "t:SIM");
         },
         [](Ambiente&, NoMacro* no) {
             const TRegistroMacro& r = no->registro();
             QCOMPARE(r.seguranca(), quint8(0));
             // Position 2 sets bit 2, that is 0x04; the automation at position 4 is stored as code
             // 5.
             QCOMPARE(r.validacoes(), quint16(0x04));
             QCOMPARE(r.automacoes(), bytes({5}, 10));
             QCOMPARE(r.violacoes(), bytes({1}, 20));
             QCOMPARE(r.reacoes(), bytes({0x02}, 20));
             // The cell after the typed text is stored as a zero byte.
             QCOMPARE(r.confirmacao().left(4), QByteArray("SIM\0", 4));
         }},
        {"an empty slot gives 0, beside a macro without acronym",
         [](Ambiente& a, NoMacro* no) {
             // With a macro of empty acronym in the group, a plain search for the text of an empty
             // slot would find it and store 77. The slot must give 0 instead.
             TRegistroMacro semSigla = gruposteste::macro(77, QString(), QStringLiteral("SEM"), 1, false);
             a.canvas().inserirNo(std::make_unique<TRegistroMacro>(semSigla), QRect(0, 600, 100, 80));
             no->registro().setProximaNumero(0, 20);
             no->registro().setProximaSigla(0, "PAR");
             no->registro().setProximaNumero(4, 99); // names no macro of the group
             no->registro().setProximaSigla(4, "XYZ");
         },
         [](TfrmConfigurar& f) {
             // A slot shows an acronym only where its number leads to a macro: 20 gives PAR, while
             // the stored "XYZ" beside 99 is not shown.
             QCOMPARE(f.medtF[0]->text(), QStringLiteral("PAR"));
             QCOMPARE(f.medtF[4]->text(), QString());
             f.medtF[0]->clear();
             // An acronym that names no macro is kept as typed, with the number 0.
             f.medtF[1]->setText(QStringLiteral("NAO"));
         },
         [](Ambiente&, NoMacro* no) {
             const TRegistroMacro& r = no->registro();
             // Slot 0 was cleared by hand and slot 4 was already shown empty; in both, OK zeroes
             // the number and the three acronym bytes.
             for (int k : {0, 4}) {
                 QCOMPARE(r.proximaNumero(k), quint16(0));
                 QCOMPARE(r.proximaSigla(k), QByteArray(3, '\0'));
             }
             QCOMPARE(r.proximaNumero(1), quint16(0));
             QCOMPARE(r.proximaSigla(1), QByteArray("NAO"));
         }},
        {"texts are zero-filled, masks behind the last violation cleared",
         [](Ambiente&, NoMacro* no) {
             // Violations 1 and 2 with masks 0x01 and 0x07, plus a mask at position 5 that belongs
             // to no listed violation.
             no->registro().bytes()[TRegistroMacro::OffViolacoes] = 1;
             no->registro().bytes()[TRegistroMacro::OffViolacoes + 1] = 2;
             no->registro().bytes()[TRegistroMacro::OffReacoes] = 0x01;
             no->registro().bytes()[TRegistroMacro::OffReacoes + 1] = 0x07;
             no->registro().bytes()[TRegistroMacro::OffReacoes + 5] = 0x09; // behind, left by older tools
             no->registro().setProximaNumero(2, 30);
             no->registro().setProximaSigla(2, "OPE");
         },
         [](TfrmConfigurar& f) {
             f.EdtNome->setText(QStringLiteral("AB"));
             f.medtSigla->setText(QStringLiteral("Q"));
             f.medtF[2]->setText(QStringLiteral("PA"));
             // The list shrinks to violation 1, so both the 0x07 at position 1 and the 0x09 at
             // position 5 have to become zero.
             f.tvViolacao->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
         },
         [](Ambiente&, NoMacro* no) {
             const TRegistroMacro& r = no->registro();
             // The name field is 40 bytes wide, so two letters are followed by 38 zeros; the
             // acronyms are filled up to three.
             QCOMPARE(r.nomeBytes(), QByteArray("AB") + QByteArray(38, '\0'));
             QCOMPARE(r.siglaBytes(), QByteArray("Q\0\0", 3));
             QCOMPARE(r.proximaSigla(2), QByteArray("PA\0", 3));
             QCOMPARE(r.violacoes(), bytes({1}, 20));
             QCOMPARE(r.reacoes(), bytes({0x01}, 20));
         }},
        {"after OK the links are rebuilt, the caption and colour follow", nullptr,
         [](TfrmConfigurar& f) {
             // The slots name the macros in the reverse of group order, which shows that each
             // number is looked up by acronym: F0 gets 30 and F1 gets 20.
             f.medtF[0]->setText(QStringLiteral("OPE"));
             f.medtF[1]->setText(QStringLiteral("PAR"));
             f.EdtNome->setText(QStringLiteral("NOVO NOME"));
             f.medtSigla->setText(QStringLiteral("NOV"));
             f.edtNumero->setText(QStringLiteral("70000"));
             f.edtAtalho->setText(QStringLiteral("300"));
             f.cbbtipo->setCurrentIndex(3);
         },
         [](Ambiente& a, NoMacro* no) {
             const TRegistroMacro& r = no->registro();
             // Numbers that fit 32 bits but not the field are cut to its width: 70000 - 65536 =
             // 4464 in two bytes, and 300 - 256 = 44 in one.
             QCOMPARE(r.numero(), quint16(70000 & 0xFFFF));
             QCOMPARE(r.atalho(), quint8(300 & 0xFF));
             QCOMPARE(r.proximaNumero(0), quint16(30));
             QCOMPARE(r.proximaNumero(1), quint16(20));
             // One link for each of the two filled slots; the other macros of the group have none.
             QCOMPARE(int(a.canvas().ligacoes().size()), 2);
             QCOMPARE(a.canvas().ligacoes().front()->origem(), no);
             // The caption carries 4464, the stored number, and not the 70000 that was typed.
             QCOMPARE(no->legenda(), QStringLiteral("NOV\n\r4464\n\rNOVO NOME\n\r"));
             QCOMPARE(no->cor(), NoMacro::corDoTipo(3));
             QVERIFY(a.canvas().modificado());
         }},
    };
    return casos;
}
} // namespace

void TstQtvConfigurar::okTabela_data()
{
    QTest::addColumn<int>("caso");
    // The row carries only the index, because a struct of functions would first need registering
    // as a meta type to be test data.
    for (size_t i = 0; i < casosOk().size(); ++i)
        QTest::newRow(casosOk()[i].nome) << int(i);
}

void TstQtvConfigurar::okTabela()
{
    QFETCH(int, caso);
    const CasoOk& c = casosOk()[size_t(caso)];
    Ambiente a;
    a.grupoPequeno();
    NoMacro* no = a.canvas().nos().front();
    // Cleared after the group is built, so a set flag in `verificar` can only come from what
    // follows.
    a.canvas().setModificado(false);
    if (c.antes)
        c.antes(a, no);
    QCOMPARE(a.ok(no, c.acao), int(QDialog::Accepted));
    c.verificar(a, no);
}

void TstQtvConfigurar::numeroInvalidoMantemFormulario_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("atalho");
    QTest::addColumn<QString>("citado"); // what the error names
    // An empty Número is refused, whereas an empty Atalho is accepted: the mended form below is
    // written with one.
    QTest::newRow("empty Número") << "" << "5" << "''";
    QTest::newRow("Atalho not a number") << "12" << "ABC" << "'ABC'";
    // 99999999999 is above 2^32 = 4294967296 and is refused, unlike 70000 in the OK table, which
    // is merely cut.
    QTest::newRow("Número beyond 32 bits") << "99999999999" << "" << "'99999999999'";
}

void TstQtvConfigurar::numeroInvalidoMantemFormulario()
{
    QFETCH(QString, numero);
    QFETCH(QString, atalho);
    QFETCH(QString, citado);
    Ambiente a;
    a.grupoPequeno();
    NoMacro* no = a.canvas().nos().front();
    const QByteArray antes = no->registro().bytes();
    bool aberto = false;
    const int resultado = a.editar(no, [&](TfrmConfigurar& f) {
        // setText() puts the text in directly, without passing the filters for keys and pasting,
        // so letters can reach the check made by OK.
        f.edtNumero->setText(numero);
        f.edtAtalho->setText(atalho);
        f.EdtNome->setText(QStringLiteral("EDITADO"));
        tick(f.chklstAutomacao, 0);
        f.btnOk->click();
        // Noted here because the second OK closes the form.
        aberto = f.isVisible();
        QCOMPARE(f.EdtNome->text(), QStringLiteral("EDITADO"));
        QCOMPARE(f.edtNumero->text(), numero);
        QVERIFY(f.chklstAutomacao->item(0)->checkState() == Qt::Checked);
        // Mended, OK then writes.
        f.edtNumero->setText(QStringLiteral("11"));
        f.edtAtalho->setText(QString());
        // The name and the automation were valid, yet none of it was written by the first OK: the
        // numbers are checked before the record is touched.
        QCOMPARE(no->registro().bytes(), antes);
        f.btnOk->click();
    });
    QVERIFY(aberto);
    QCOMPARE(resultado, int(QDialog::Accepted));
    // One error in all, so the refused OK stops at the first bad number and the second OK reports
    // none.
    QCOMPARE(a.g.mensagens.size(), 1);
    QCOMPARE(a.g.mensagens.front().tipo, InterfaceQtv::Tipo::Erro);
    QVERIFY2(a.g.mensagens.front().texto.contains(citado), qPrintable(a.g.mensagens.front().texto));
    QCOMPARE(no->registro().numero(), quint16(11));
    QCOMPARE(no->registro().nome(), QStringLiteral("EDITADO"));
}

void TstQtvConfigurar::cancelar_data()
{
    QTest::addColumn<QString>("mudanca"); // "" none, "dados" name and a field, "F3" typed in slot F3,
                                          // "desfeita" a key typed and erased
    QTest::addColumn<QString>("saida");   // "cancelar", "fechar" (the window's button), "esc"
    QTest::addColumn<int>("resposta");    // to the question, when one is asked
    QTest::addColumn<bool>("pergunta");
    QTest::addColumn<bool>("fica");       // the form stays open with its edits
    const int sim = QMessageBox::Yes, nao = QMessageBox::No;
    // An answer of 0 in the rows below means that none is queued, because no question is expected.
    QTest::newRow("cancelar com mudanças, sim") << "dados" << "cancelar" << sim << true << false;
    QTest::newRow("cancelar com mudanças, não") << "dados" << "cancelar" << nao << true << true;
    QTest::newRow("cancelar sem mudanças") << "" << "cancelar" << 0 << false << false;
    // What counts is whether the content differs, not whether a key was pressed: "x" typed and
    // erased leaves nothing to ask about.
    QTest::newRow("cancelar, mudança desfeita") << "desfeita" << "cancelar" << 0 << false << false;
    QTest::newRow("fechar a janela com mudanças, não") << "F3" << "fechar" << nao << true << true;
    // Esc in a line edit neither closes the form nor asks, and the typed text stays.
    QTest::newRow("Esc no F3") << "F3" << "esc" << 0 << false << true;
    QTest::newRow("Esc no Nome") << "desfeita" << "esc" << 0 << false << true;
}

void TstQtvConfigurar::cancelar()
{
    QFETCH(QString, mudanca);
    QFETCH(QString, saida);
    QFETCH(int, resposta);
    QFETCH(bool, pergunta);
    QFETCH(bool, fica);
    Ambiente a;
    a.grupoPequeno();
    NoMacro* no = a.canvas().nos().front();
    a.canvas().setModificado(false);
    // Leaves only the messages that the form itself causes to be counted.
    a.g.mensagens.clear();
    const QByteArray antes = no->registro().bytes();
    bool aberto = false;
    QString f3, nome;
    const int resultado = a.editar(no, [&](TfrmConfigurar& f) {
        f.activateWindow();
        QWidget* foco = f.EdtNome;
        if (mudanca == "dados") {
            f.EdtNome->setText(QStringLiteral("OUTRO"));
            tela(*f.telaFormulario, "A:D");
        } else if (mudanca == "F3") {
            // The slots are on page 4; it has to be the current page for F3 to be visible when the
            // keys are sent.
            f.pgcMacro->setCurrentIndex(4);
            foco = f.medtF[3];
            // Typed in lower case and expected as "PAR" below, so the field itself turns the
            // letters to capitals.
            QTest::keyClicks(foco, QStringLiteral("par"));
        } else if (mudanca == "desfeita") {
            QTest::keyClicks(foco, QStringLiteral("x"));
            // Takes back the "x" just typed, wherever the cursor stood in the name.
            QTest::keyClick(foco, Qt::Key_Backspace);
        }
        if (resposta)
            a.g.respostas.enqueue(QMessageBox::StandardButton(resposta));
        if (saida == "cancelar")
            f.btnCancelar->click();
        else if (saida == "fechar")
            f.close();
        else
            QTest::keyClick(foco, Qt::Key_Escape);
        // The state is copied out here, since editar() hides the form right after this function
        // and the form may not outlive it.
        aberto = f.isVisible();
        f3 = f.medtF[3]->text();
        nome = f.EdtNome->text();
    });
    QCOMPARE(a.g.mensagens.size(), pergunta ? 1 : 0);
    if (pergunta) {
        QCOMPARE(a.g.mensagens.constFirst().texto,
                 QString::fromUtf8("As alterações feitas nesta macro serão perdidas. Deseja descartá-las?"));
        // The default button is No, so a hasty Enter keeps the edits.
        QCOMPARE(a.g.mensagens.constFirst().padrao, QMessageBox::No);
    }
    QCOMPARE(aberto, fica);
    // When the form refused to close, it was editar() that hid it, so its result says nothing;
    // only the kept texts are checked.
    if (fica) {
        QCOMPARE(f3, mudanca == "F3" ? QStringLiteral("PAR") : QString());
        QCOMPARE(nome, mudanca == "dados" ? QStringLiteral("OUTRO") : QStringLiteral("INI NOME"));
        return;
    }
    QCOMPARE(resultado, int(QDialog::Rejected));
    QCOMPARE(no->registro().bytes(), antes);
    QVERIFY(!a.canvas().modificado()); // the macro is as it was: nothing to save
    QCOMPARE(no->legenda(), no->registro().legenda());
}

void TstQtvConfigurar::mudancaSoSeMudou_data()
{
    QTest::addColumn<QString>("saida"); // "ok", "cancelar"
    QTest::addColumn<bool>("mudar");    // the name is changed in the form
    QTest::addColumn<bool>("pergunta"); // the save question follows
    QTest::newRow("aberto e cancelado") << "cancelar" << false << false;
    // OK without a change must not set the modified flag, so writing the same bytes again does not
    // count as an edit.
    QTest::newRow("aberto e OK sem mudar") << "ok" << false << false;
    QTest::newRow("nome mudado e OK") << "ok" << true << true;
}

// A form only opened and closed leaves a saved group saved; a change it writes does not.
void TstQtvConfigurar::mudancaSoSeMudou()
{
    QFETCH(QString, saida);
    QFETCH(bool, mudar);
    QFETCH(bool, pergunta);
    Ambiente a;
    a.grupoPequeno();
    a.canvas().setModificado(false);
    NoMacro* no = a.canvas().nos().front();
    a.editar(no, [&](TfrmConfigurar& f) {
        if (mudar)
            f.EdtNome->setText(QStringLiteral("OUTRO"));
        if (saida == QLatin1String("ok"))
            f.btnOk->click();
        else
            f.btnCancelar->click();
    });
    a.g.mensagens.clear();
    a.g.respostas.clear();
    // Cancel is answered if the save question comes, and ConfirmarSalvar() then gives 2. With no
    // changes it gives 0 without asking, and the answer stays in the queue unused.
    a.g.respostas.enqueue(QMessageBox::Cancel);
    QCOMPARE(a.canvas().modificado(), pergunta);
    QCOMPARE(a.w->ConfirmarSalvar(), pergunta ? 2 : 0);
    QCOMPARE(a.g.mensagens.size(), pergunta ? 1 : 0);
}

void TstQtvConfigurar::colarSegueAsRegras_data()
{
    QTest::addColumn<QString>("campo");   // object name in the configuration form or the new-group dialog
    QTest::addColumn<QString>("via");     // "ctrl+v", "shift+insert" or "menu" (the context menu's entry)
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("colado");
    QTest::addColumn<QString>("fica");
    const auto u = [](const char* t) { return QString::fromUtf8(t); };
    QTest::newRow("Número: abc recusado") << "edtNumero" << "ctrl+v" << "" << "abc" << "";
    // setText() leaves the cursor at the end, so the digits kept from "1a2-3" follow the 9, giving
    // "9123".
    QTest::newRow("Número: só os dígitos") << "edtNumero" << "shift+insert" << "9" << "1a2-3" << "9123";
    QTest::newRow("Atalho: só os dígitos") << "edtAtalho" << "menu" << "" << "x7" << "7";
    // Accents are stripped and the apostrophe turns into a space, not into nothing.
    QTest::newRow("Nome: maiúsculas sem acentos") << "EdtNome" << "ctrl+v" << "" << u("ação d'água") << "ACAO D AGUA";
    // The letter outside the code page and the tab are both dropped, while the letters around them
    // are kept.
    QTest::newRow("Nome: fora do 1252") << "EdtNome" << "menu" << "" << u("aőb	c") << "ABC";
    QTest::newRow("Sigla: três maiúsculas") << "medtSigla" << "ctrl+v" << "" << "abcd" << "ABC";
    QTest::newRow("F0: maiúsculas") << "medtF0" << "ctrl+v" << "" << "ope" << "OPE";
    // A text containing ".." is refused whole, not filtered down to "x". In the next row the
    // earlier text survives the refused paste.
    QTest::newRow("grupo: ../x* recusado") << "edtNome" << "ctrl+v" << "" << "../x*" << "";
    QTest::newRow("grupo: recusado, o texto fica") << "edtNome" << "menu" << "rota" << "/../x" << "rota";
    // Without "..", separators and wildcards are taken out one by one and the rest is pasted; a
    // single dot is kept, as the next row shows.
    QTest::newRow("grupo: barras e curingas fora") << "edtNome" << "ctrl+v" << "" << u("a\\b/c?d*") << "abcd";
    QTest::newRow("grupo: um ponto passa") << "edtNome" << "ctrl+v" << "" << "rota.v2" << "rota.v2";
    // The line break becomes a space, and "õ" stays because the code page has it.
    QTest::newRow("descrição: quebras viram espaço") << "mmoDescricao" << "ctrl+v" << "" << u("um\ndois õ")
                                                     << u("um dois õ");
    QTest::newRow("descrição: fora do 1252") << "mmoDescricao" << "menu" << "" << u("aőb") << "ab";
}

void TstQtvConfigurar::colarSegueAsRegras()
{
    QFETCH(QString, campo);
    QFETCH(QString, via);
    QFETCH(QString, inicial);
    QFETCH(QString, colado);
    QFETCH(QString, fica);
    Ambiente a;
    TfrmConfigurar formulario(a.w.get());
    TfrmNovoGrupo grupo(a.w.get());
    // The names are compared with case, so "EdtNome" is found in this form while "edtNome" is not
    // and falls through to the new-group dialog.
    QWidget* w = formulario.findChild<QWidget*>(campo);
    if (!w)
        w = grupo.findChild<QWidget*>(campo);
    QVERIFY(w);
    // Shows only the window that holds the field, so the shortcut keys reach a visible widget.
    w->window()->show();
    auto* linha = qobject_cast<QLineEdit*>(w);
    auto* texto = qobject_cast<QPlainTextEdit*>(w);
    // Each tested field is either a line edit or a plain text edit, so exactly one of the two
    // pointers is set. A row naming another kind of widget would end in a null pointer here.
    if (linha)
        linha->setText(inicial);
    else
        texto->setPlainText(inicial);
    QGuiApplication::clipboard()->setText(colado);
    // For the menu, "paste" is looked up by name on the object's real class, so a slot redeclared
    // there is the one that runs. QVERIFY fails if there is no such slot.
    if (via == "ctrl+v")
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    else if (via == "shift+insert")
        QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
    else
        QVERIFY(QMetaObject::invokeMethod(w, "paste"));
    QCOMPARE(linha ? linha->text() : texto->toPlainText(), fica);
}

void TstQtvConfigurar::duploClique()
{
    Ambiente a;
    a.grupoPequeno();
    a.canvas().setModificado(false);
    // Emptied so that the list below holds only the dialogs opened by the clicks.
    a.g.dialogosExecutados.clear();
    NoMacro* par = a.canvas().nos()[1];
    QString sigla;
    a.g.dialogos.enqueue([&](QDialog& d) {
        auto& f = dynamic_cast<TfrmConfigurar&>(d);
        f.show();
        sigla = f.medtSigla->text();
        f.reject();
        return f.result();
    });
    // From scene to view coordinates, because the mouse events go to the viewport and not to the
    // item.
    const QPoint centro = a.canvas().mapFromScene(par->sceneBoundingRect().center());
    // A user's double click reaches the view after an ordinary click, so both are sent.
    QTest::mouseClick(a.canvas().viewport(), Qt::LeftButton, Qt::NoModifier, centro);
    QTest::mouseDClick(a.canvas().viewport(), Qt::LeftButton, Qt::NoModifier, centro);
    QCOMPARE(a.g.dialogosExecutados, QStringList{"frmConfigurar"});
    QCOMPARE(sigla, QStringLiteral("PAR"));
    QVERIFY(!a.canvas().modificado()); // only looked at

    // Nothing opens for an empty spot, nor when no macro is selected.
    QTest::mouseDClick(a.canvas().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // No further dialog function is queued: the count staying at 1 shows that neither the empty
    // spot nor the empty selection opened the form.
    a.selecionar({});
    a.w->editarMacro();
    QCOMPARE(a.g.dialogosExecutados.size(), 1);
}

void TstQtvConfigurar::primeiraAtivacao()
{
    // A record written by bytes: a field across a row end and a descriptor off the screen,
    // validations 1 and 3, violation 2 with reactions 1 and 8, violation 3 with reaction 2,
    // automations 3 and 1, F0 naming macro 20 and F2 macro 30.
    TRegistroMacro r = gruposteste::macro(10, "INI", "INICIO", 0, true);
    // A reference to the record's own bytes, so the replacements below and the setters of `r` work
    // on the same data.
    QByteArray& b = r.bytes();
    // Rows have 40 cells: "[c" fills columns 38 and 39 of row 0, and "c]Y" continues in columns 0
    // to 2 of row 1.
    b.replace(TRegistroMacro::OffFormulario + 38, 5, "[cc]Y");
    // 200 = 5 * 40, the start of row 5. It is plain text without a descriptor, so no cell of that
    // row may be marked as a field.
    b.replace(TRegistroMacro::OffFormulario + 200, 3, "ABC");
    // 41 = 40 + 1, that is row 1, column 1, which is why the form shows " OK" with a blank in
    // front.
    b.replace(TRegistroMacro::OffConfirmacao + 41, 2, "OK");
    // Two descriptors of six bytes: the first has row 0, column 38 and type 4, the second has 25
    // as its row, which is off the screen.
    b.replace(TRegistroMacro::OffCampos, 12, bytes({0, 0, 0, 38, 4, 0, 1, 0, 25, 0, 3, 0}, 12));
    r.setValidacoes(0x05);
    b.replace(TRegistroMacro::OffViolacoes, 2, bytes({2, 3}, 2));
    // 0x81 has bits 0 and 7 set, for reactions 1 and 8; 0x02 has bit 1, for reaction 2.
    b.replace(TRegistroMacro::OffReacoes, 2, bytes({0x81, 0x02}, 2));
    // Stored out of order on purpose. The ticks in a list cannot keep an order, so OK writes the
    // codes ascending.
    b.replace(TRegistroMacro::OffAutomacoes, 2, bytes({3, 1}, 2));
    r.setProximaNumero(0, 20);
    r.setProximaSigla(0, "PAR");
    r.setProximaNumero(2, 30);
    r.setProximaSigla(2, "OPE");
    r.setAtalho(7);
    const std::vector<TRegistroMacro> registros{
        r, gruposteste::macro(20, "PAR", "PARADA", 1, false, QRect(200, 370, 100, 80)),
        gruposteste::macro(30, "OPE", "OPERA", 2, false, QRect(200, 530, 100, 80))};
    Ambiente a;
    const QString caminho = a.pasta + QStringLiteral("/grupo.mcr");
    gravarArquivo(caminho, ArquivoGrupo::montar(gruposteste::cabecalho(), registros).mcr);
    QVERIFY(a.w->LerGrupo(caminho));
    NoMacro* no = a.canvas().nos().front();
    // Taken after the file has been read, so the comparison at the end shows only what the form
    // changes, not what reading does.
    const QByteArray lido = no->registro().bytes();

    const int resultado = a.ok(no, [](TfrmConfigurar& f) {
        QCOMPARE(f.edtNumero->text(), QStringLiteral("10"));
        QCOMPARE(f.EdtNome->text(), QStringLiteral("INICIO"));
        QCOMPARE(f.edtAtalho->text(), QStringLiteral("7"));
        QCOMPARE(f.medtSigla->text(), QStringLiteral("INI"));
        QCOMPARE(f.cbbtipo->currentIndex(), 0);
        QVERIFY(f.rbSeguranca->isChecked());
        const ModeloTela& t = *f.telaFormulario;
        // "x" marks a cell that belongs to a field. The field covers columns 38 and 39 here and
        // columns 0 and 1 of the next row; the "Y" behind it is outside.
        QCOMPARE(t.marcasLinha(0, 37, 3), QStringLiteral(".xx"));
        QCOMPARE(t.marcasLinha(1, 0, 3), QStringLiteral("xx."));
        QCOMPARE(t.textoLinha(1, 0, 3), QStringLiteral("c]Y"));
        QCOMPARE(t.textoLinha(5, 0, 3), QStringLiteral("ABC"));
        QCOMPARE(t.marcasLinha(5), QString(40, QLatin1Char('.')));
        QCOMPARE(f.telaConfirmacao->textoLinha(1, 0, 3), QStringLiteral(" OK"));
        QCOMPARE(f.chklstValidacao->item(0)->checkState(), Qt::Checked);
        QCOMPARE(f.chklstValidacao->item(1)->checkState(), Qt::Unchecked);
        QCOMPARE(f.chklstValidacao->item(2)->checkState(), Qt::Checked);
        QCOMPARE(f.tvViolacao->topLevelItem(0)->checkState(0), Qt::Unchecked);
        QTreeWidgetItem* v2 = f.tvViolacao->topLevelItem(1);
        QCOMPARE(v2->checkState(0), Qt::Checked);
        // The ninth reaction has no bit in the mask, so it can only come back unticked.
        for (int k = 0; k < 9; ++k)
            QCOMPARE(v2->child(k)->checkState(0), k == 0 || k == 7 ? Qt::Checked : Qt::Unchecked);
        QTreeWidgetItem* v3 = f.tvViolacao->topLevelItem(2);
        QCOMPARE(v3->checkState(0), Qt::Checked);
        QCOMPARE(v3->child(1)->checkState(0), Qt::Checked);
        QCOMPARE(v3->child(0)->checkState(0), Qt::Unchecked);
        QList<int> automacoes;
        for (int i = 0; i < f.chklstAutomacao->count(); ++i)
            if (f.chklstAutomacao->item(i)->checkState() == Qt::Checked)
                automacoes << i;
        // Codes 3 and 1 are positions 2 and 0, read here from top to bottom.
        QCOMPARE(automacoes, (QList<int>{0, 2}));
        QStringList proximas;
        for (QLineEdit* e : f.medtF)
            proximas << e->text();
        QCOMPARE(proximas, (QStringList{"PAR", "", "OPE", "", "", "", "", "", "", ""}));
    });
    QCOMPARE(resultado, int(QDialog::Accepted));
    // OK without edits: only the descriptor off the screen and the automation order change.
    QByteArray esperado = lido;
    // Bytes 6 to 11 are the second descriptor, which is off the screen and is written back as
    // zeros.
    esperado.replace(TRegistroMacro::OffCampos + 6, 6, QByteArray(6, '\0'));
    esperado.replace(TRegistroMacro::OffAutomacoes, 2, bytes({1, 3}, 2));
    // Compared as hexadecimal text, so a failure prints readable bytes.
    QCOMPARE(no->registro().bytes().toHex(), esperado.toHex());
}

void TstQtvConfigurar::tipoInformacaoEsconde()
{
    Ambiente a;
    incluirMacro(*a.w, a.g, 5, QStringLiteral("INF"), 2, false);
    a.editar(a.canvas().nos().front(), [](TfrmConfigurar& f) {
        QVERIFY(f.rbInformacao->isChecked());
        for (QWidget* controle :
             std::initializer_list<QWidget*>{f.chklstValidacao, f.chklstAutomacao, f.tvViolacao, f.grdvwConfirma}) {
            // Each hidden part sits in a stack of its own, where page 1 takes its place for
            // Informação. A part is found through its parent, so it has to stay a direct page of
            // the stack.
            auto* pilha = qobject_cast<QStackedWidget*>(controle->parentWidget());
            QVERIFY(pilha);
            QCOMPARE(pilha->currentIndex(), 1);
        }
        // Choosing Segurança brings the part itself back at once, without reopening the form.
        f.rbSeguranca->setChecked(true);
        QCOMPARE(qobject_cast<QStackedWidget*>(f.tvViolacao->parentWidget())->currentWidget(),
                 static_cast<QWidget*>(f.tvViolacao));
        f.reject();
    });
}

void TstQtvConfigurar::validar()
{
    Ambiente a;
    a.grupoPequeno();
    a.editar(a.canvas().nos().front(), [](TfrmConfigurar& f) {
        // F1 names an existing macro and must give no message, and neither must the slots left
        // empty; F3 and F7 name none.
        f.medtF[1]->setText(QStringLiteral("PAR"));
        f.medtF[3]->setText(QStringLiteral("ZZZ"));
        f.medtF[7]->setText(QStringLiteral("XY"));
        // Enter in the form therefore validates and does not write the macro.
        QVERIFY(f.btnValidar->isDefault());
        f.btnValidar->click();
        f.reject(); // edited: asks before the edits are dropped
    });
    // The faults come in slot order, and the closing message follows even when some were found.
    QCOMPARE(a.g.textosMensagens(),
             (QStringList{QString::fromUtf8("Sigla da função F3 não existe!"),
                          QString::fromUtf8("Sigla da função F7 não existe!"),
                          QString::fromUtf8("Verificação concluida!"),
                          QString::fromUtf8("As alterações feitas nesta macro serão perdidas. Deseja descartá-las?")}));
    QCOMPARE(a.g.mensagens.at(2).tipo, InterfaceQtv::Tipo::Informacao);
}

void TstQtvConfigurar::teclasNoFormulario()
{
    // Real keys through the form's grids: Alt+D and Alt+M are not taken by the dialog's
    // mnemonics, "ç" writes nothing, the confirmation grid refuses "[", the status shows the field.
    Ambiente a;
    a.grupoPequeno();
    a.ok(a.canvas().nos().front(), [](TfrmConfigurar& f) {
        f.activateWindow();
        f.grdvwForm->setFocus();
        // Alt+D writes the ten cells of "[dd/mm/aa]" and leaves the cursor behind them. Alt+C then
        // opens a text field that grows with each key: "xy" gives "[cc]".
        QTest::keyClick(f.grdvwForm, Qt::Key_D, Qt::AltModifier);
        QTest::keyClick(f.grdvwForm, Qt::Key_C, Qt::AltModifier);
        QCOMPARE(f.paineisStatus[0]->text(), QStringLiteral("Inserido Campo TEXTO"));
        QTest::keyClicks(f.grdvwForm, QStringLiteral("xy"));
        // Built by hand so that the letter arrives only as the event's text, with no key code of
        // its own.
        QKeyEvent cedilha(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ç"));
        QApplication::sendEvent(f.grdvwForm, &cedilha);
        QTest::keyClick(f.grdvwForm, Qt::Key_Escape);
        QVERIFY(f.isVisible()); // Esc went to the grid, not to the dialog
        QCOMPARE(f.paineisStatus[0]->text(), QString());
        // Return moves to the next row, where the text starts in column 1; that is why " ab " is
        // expected below, with a blank in column 0.
        QTest::keyClick(f.grdvwForm, Qt::Key_Return);
        QTest::keyClicks(f.grdvwForm, QStringLiteral("ab"));
        QKeyEvent cedilha2(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ç"));
        QApplication::sendEvent(f.grdvwForm, &cedilha2);
        QCOMPARE(f.telaFormulario->textoLinha(0, 0, 15), QStringLiteral("[dd/mm/aa][cc] "));
        // The status panel holds every field type's text whole.
        for (int tipo = 0; tipo < ModeloTela::NumeroTiposCampo; ++tipo)
            QVERIFY(f.paineisStatus[0]->fontMetrics().horizontalAdvance(ModeloTela::textoStatus(tipo))
                    <= f.paineisStatus[0]->contentsRect().width());
        QCOMPARE(f.telaFormulario->textoLinha(1, 0, 4), QStringLiteral(" ab "));
        QTest::keyClick(f.grdvwForm, Qt::Key_M, Qt::AltModifier);
        // The menu may appear only after further events are processed, so this waits for it
        // instead of testing once.
        QTRY_VERIFY(f.pmCampo->isVisible());
        // An open popup would take the keys that follow.
        f.pmCampo->hide();

        f.pgcMacro->setCurrentIndex(5);
        f.grdvwConfirma->setFocus();
        QTest::keyClicks(f.grdvwConfirma, QStringLiteral("a[b]c"));
        QCOMPARE(f.telaConfirmacao->textoLinha(0, 0, 4), QStringLiteral("abc "));
        // A press on the form grid ends an open field.
        f.pgcMacro->setCurrentIndex(0);
        QTest::keyClick(f.grdvwForm, Qt::Key_N, Qt::AltModifier);
        // Alt+N opens a field of type 2; the 0 after the click means that no field is open.
        QCOMPARE(f.tipoCampo(), 2);
        QTest::mouseClick(f.grdvwForm->viewport(), Qt::LeftButton, Qt::NoModifier,
                          f.grdvwForm->visualRect(f.telaFormulario->index(4, 4)).center());
        QCOMPARE(f.tipoCampo(), 0);
        QCOMPARE(f.telaFormulario->linha(), 4);
    });
    const TRegistroMacro& r = a.canvas().nos().front()->registro();
    // The cell behind the two fields reads as a space in the screen model but is stored as a zero
    // byte.
    QCOMPARE(r.formulario().left(15), QByteArray("[dd/mm/aa][cc]\0", 15));
}

void TstQtvConfigurar::idaEVolta()
{
    // A group whose macros are all set through the form.
    Ambiente a;
    a.grupoPequeno();
    incluirMacro(*a.w, a.g, 40, QStringLiteral("FIM"), 5, true);
    // A copy of the list, used only until the group is reopened; after that the macros are asked
    // from the canvas again.
    const std::vector<NoMacro*> nos = a.canvas().nos();
    // One script for each macro, in group order. In the last one, "abc" with its brackets needs
    // five cells from column 36, so the field runs over into the next row.
    const QStringList roteiros = {
        "A:C t:abc ESC t:_ A:N t:12 ESC A:F t:1 ESC @1,0 A:D @1,12 A:H @2,0 A:E A:R @3,0 A:L @3,10 M:8 @4,0 A:S "
        "@4,2 OB @5,0 t:NOME: @5,6 A:C t:xxxx",
        "@19,36 A:C t:abc",
        "t:SEM_CAMPOS",
        "@0,36 A:C t:abc A:E @10,5 A:D @10,7 OB",
    };
    // The slots of each macro from F0 on: 2 + 3 + 1 + 1 = 7 links. All four macros exist before
    // the loop, so a slot may name one that is edited later.
    const QStringList proximasMacros = {"PAR,OPE", "OPE,FIM,INI", "FIM", "INI"};
    for (size_t i = 0; i < nos.size(); ++i) {
        QCOMPARE(a.ok(nos[i], [&](TfrmConfigurar& f) {
            tela(*f.telaFormulario, roteiros.at(int(i)));
            tela(*f.telaConfirmacao, QStringLiteral("t:CONFIRMA_%1 ENT t:OK").arg(i));
            tick(f.chklstValidacao, int(i) % 3);
            tick(f.chklstAutomacao, int(i));
            // Gives the pairs 0 and 9, 1 and 8, 2 and 7, 3 and 6, two different automations for
            // each macro and well below the limit.
            tick(f.chklstAutomacao, 9 - int(i));
            // Position 8 has no bit and is lost on writing. For i = 0 the mask is therefore bits 0
            // and 2, 0x05, and the form reopens without the ninth tick but writes the same byte.
            tick(f.tvViolacao, int(i) % 3, {0, int(i) + 2, 8});
            if (i == 0)
                tick(f.tvViolacao, 2, {7});
            const QStringList s = proximasMacros.at(int(i)).split(QLatin1Char(','));
            for (int k = 0; k < s.size(); ++k)
                f.medtF[k]->setText(s.at(k));
        }),
                 int(QDialog::Accepted));
    }
    QCOMPARE(int(a.canvas().ligacoes().size()), 7);

    const QString primeiro = a.pasta + QStringLiteral("/primeiro.mcr");
    // The answers are queued before the action, because saving runs the group dialog and the file
    // choice while acionar() is still executing.
    a.g.dialogos.enqueue(novoGrupo(QStringLiteral("IDA"), QStringLiteral("E VOLTA")));
    a.g.salvamentos.enqueue(primeiro);
    acionar(*a.w, "actSalvarComo");
    const QByteArray mcr = lerArquivo(primeiro);
    const QByteArray bin = lerArquivo(a.pasta + QStringLiteral("/primeiro.bin"));
    QCOMPARE(mcr.size(), 369 + 4 * TRegistroMacro::Tamanho);

    a.g.aberturas.enqueue({primeiro, false});
    acionar(*a.w, "actAbrir");
    QCOMPARE(int(a.canvas().nos().size()), 4);
    for (NoMacro* no : a.canvas().nos()) {
        const QByteArray antes = no->registro().bytes();
        // OK without edits on a record that the form itself wrote has to be byte-neutral,
        // descriptors and automation order included.
        QCOMPARE(a.ok(no), int(QDialog::Accepted));
        QCOMPARE(no->registro().bytes().toHex(), antes.toHex());
    }
    QCOMPARE(a.contar(NoveAutomacoes), 0);

    const QString segundo = a.pasta + QStringLiteral("/segundo.mcr");
    // The same name and description as in the first save, so the two files can agree outside the
    // date.
    a.g.dialogos.enqueue(novoGrupo(QStringLiteral("IDA"), QStringLiteral("E VOLTA")));
    a.g.salvamentos.enqueue(segundo);
    acionar(*a.w, "actSalvarComo");
    QVERIFY(gruposteste::iguaisForaData(lerArquivo(segundo), mcr));
    QVERIFY(gruposteste::iguaisForaData(lerArquivo(a.pasta + QStringLiteral("/segundo.bin")), bin));
}

void TstQtvConfigurar::captura()
{
    Ambiente a;
    a.grupoPequeno();
    a.editar(a.canvas().nos().front(), [](TfrmConfigurar& f) {
        // Gives the form its preferred size before the picture; the checks below then require that
        // size to show the whole grid.
        f.adjustSize();
        tela(*f.telaFormulario, "t:MOTORISTA: @0,11 A:C t:abcdefgh ESC @1,0 t:DATA: @1,6 A:D @2,0 t:HORA: "
                                "@2,6 A:H @3,0 t:SENHA: @3,7 A:S @3,7 OB @4,0 t:PLACA_OK? @4,10 A:E @6,0 t:KM: "
                                "@6,4 A:N t:123456 ESC @6,16 t:VALOR: @6,23 A:F t:1234 ESC");
        // Moves to an empty row below the sample, then refreshes the status by hand, since the
        // cursor is set on the model and not through the grid.
        f.telaFormulario->setCursor(7, 0);
        f.MostrarStatusCampo();
        // The whole screen is in view.
        QVERIFY(f.grdvwForm->viewport()->width() >= f.grdvwForm->horizontalHeader()->length());
        QVERIFY(f.grdvwForm->viewport()->height() >= f.grdvwForm->verticalHeader()->length());
        // Lets pending layout and paint events run before the form is grabbed.
        QTest::qWait(50);
        const QImage imagem = f.grab().toImage();
        // QTV_ARTEFATOS must be a string literal, as it is joined to the file name at compile
        // time. The folder is created first because saving does not create it.
        QDir().mkpath(QStringLiteral(QTV_ARTEFATOS));
        QVERIFY(imagem.save(QStringLiteral(QTV_ARTEFATOS "/qtv_configurar.png")));
        f.reject();
    });
}

// Supplies main() with an application object. The .moc file has to be included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstQtvConfigurar)
#include "tst_qtv_configurar.moc"
