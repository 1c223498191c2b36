// RB72 macros: the field syntax, the macro editor, the register through the real main window and
// the scripted central, and the form built from a stored macro.
#include "cliconf.h"
#include "dadosmacrorb72.h"
#include "frmcadmacrorb72.h"
#include "frmenviarformulariorb72.h"
#include "frmmacrorb72.h"
#include "gravadorinterface.h"
#include "macrosrb72teste.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "sintaxerb72.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

namespace S = sintaxeRb72;
using P = protocoloTeste;
using L = S::linhaCampo;
using M = InterfaceUsuario::Mensagem;

// addColumn() and QFETCH carry the expected rows inside a QVariant, so the list type must be a
// declared metatype. The macro specialises a Qt template, which is why it stands outside the
// anonymous namespace and before the first table that uses the type.
Q_DECLARE_METATYPE(QList<sintaxeRb72::linhaCampo>)

namespace {

// The separator goes between the copies and not after the last one: linhas(24) has 23 breaks and
// is exactly 24 lines. A caller that adds one more break, even with nothing behind it, has a text
// of 25 lines.
QString linhas(int n, const QString& linha = QStringLiteral("a"))
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << linha;
    return l.join(QLatin1Char('\n'));
}

QString repetir(const QString& s, int n)
{
    return s.repeated(n);
}

// --- the editor's passes, one step at a time, as the operator's change sets them off ---------
// One disallowed character (every occurrence) per pass, the cursor kept; then one break per long
// line per pass, the cursor one on; every pass first refuses a text of more than 24 lines.
struct passos
{
    QString texto;
    // Position in the text as it stands at this moment, so it must never pass the size of texto.
    int cursor = 0;
    // Boxes expected for a text of more than 24 lines. The two counters are kept apart because
    // this refusal leaves the text in the box, while the one for 900 characters puts the former
    // text back.
    int caixasLinhas = 0;
    int caixasLimite = 0;
};

// Plain ASCII ranges are compared on purpose: QChar::isLetter() would also let in accented
// letters, which the editor takes out. Line break and carriage return are accepted, so a removal
// pass never joins two lines.
bool aceito(QChar c)
{
    static const QString outros = QStringLiteral(",.;:?![]\n\r _-/$%");
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || outros.contains(c);
}

// Reference model that the real editor is compared with. It repeats passes until one changes
// nothing or the line limit stops it. A line of 102 characters becomes 40 and 62 in one pass, then
// 40, 40 and 22 in the next, and the third pass finds nothing to do and returns.
void passarUmaVez(passos& p)
{
    for (;;) {
        // The limit is tested before the pass does any work, so a text can end half broken. With
        // 24 lines and one of 111 characters, the pass still breaks it into 40 and 71; the next
        // one sees 25 lines, counts a box and leaves the 71 as they are.
        if (p.texto.split(QLatin1Char('\n')).size() > 24) {
            ++p.caixasLinhas;
            return;
        }
        bool removeu = false;
        for (QChar c : p.texto)
            if (!aceito(c)) {
                // remove() takes out all occurrences of c and changes the string that the loop is
                // walking through, so the loop has to end here. The next pass starts again from
                // the first character.
                p.texto.remove(c);
                // The cursor is not moved back by the characters removed before it, it is just
                // held inside the text. In "palavra acentuada" it starts at 16 of 18 characters
                // and is drawn in to 16, 14, 13 and 12 as ç, ã, é and á go, ending behind the
                // final "bc".
                p.cursor = qMin(p.cursor, int(p.texto.size()));
                removeu = true;
                break;
            }
        // No line is broken in a pass that removed something: lengths are measured once the
        // disallowed characters are gone, otherwise a line could be broken for characters that do
        // not stay.
        if (removeu)
            continue;
        QStringList ls = p.texto.split(QLatin1Char('\n'));
        bool quebrou = false;
        // All long lines are handled in the same pass, but each gets a single break. The new break
        // sits inside the list element, and becomes a line of its own when the joined text is
        // split in the next pass.
        for (QString& l : ls)
            if (l.size() > 40) {
                l.insert(40, QLatin1Char('\n'));
                quebrou = true;
            }
        if (!quebrou)
            return;
        p.texto = ls.join(QLatin1Char('\n'));
        // One step per pass, whatever the number of lines broken in it and wherever the cursor is.
        // Two long lines broken together therefore move it by one and not by two.
        ++p.cursor;
    }
}

// A change of an accepted text: its passes, then the 900-character counter.
passos referencia(const QString& antes, int cursorAntes, const QString& depois, int cursorDepois)
{
    passos p{depois, cursorDepois};
    passarUmaVez(p);
    // The count is made on the text after its passes, breaks included. In "901 caracteres" the 819
    // characters gain 90 digits once the é are gone, and three breaks bring them to 912, so the
    // whole change is undone along with the cursor.
    if (p.texto.size() > 900) {
        p.texto = antes;
        p.cursor = cursorAntes;
        ++p.caixasLimite;
    }
    return p;
}

// The recorder keeps its messages from one test to the next, so a caller passes the size of the
// list before its action as desde and counts just the boxes that came after.
int contar(const GravadorInterface& g, const QString& trecho, int desde = 0)
{
    int n = 0;
    for (int i = desde; i < g.mensagens.size(); ++i)
        if (g.mensagens.at(i).texto.contains(trecho))
            ++n;
    return n;
}

template <class T>
T* filho(QObject* o, const char* nome)
{
    // The search goes through all levels below o and gives null when the type or the object name
    // does not match. Callers use the result unchecked, so renaming a widget in a form means
    // changing its name here too.
    return o->findChild<T*>(QString::fromLatin1(nome));
}

QTextEdit* entrada(QDialog* d) { return filho<QTextEdit>(d, "tedtMacroEntrada"); }

// Clicks OK and gives the dialog's result: the checks run as for the operator.
int clicarOk(QDialog* d, const char* botao = "btnOk")
{
    // click() runs the connected slots before it returns, so the result is already set on the next
    // line. A dialog that was never accepted has result 0, which equals QDialog::Rejected; the
    // lambdas given to the recorder return this value as the outcome of the dialog.
    filho<QPushButton>(d, botao)->click();
    return d->result();
}

// The cached macro rows as the table rows they are.
QList<L> linhasDe(const dadosMacroRb72& m)
{
    // The four values are set by position: type, function, column, required. linhasDoQuadro() uses
    // the same order, so that the cache, the sent frame and the syntax can be compared with one
    // expected list.
    QList<L> r;
    for (const dadosMacroRb72Campo& c : m.getCampos())
        r << L{c.getTipo(), c.getFuncao(), c.getColuna(), c.getObrigatorio()};
    return r;
}

// The HuHu records of a 132 frame.
QList<L> linhasDoQuadro(const quadroTeste& q)
{
    QList<QList<parametroTeste>> regs;
    // Parameter 4 carries the rows as an array. If it is absent or cannot be read the list is
    // empty, and the comparison in the caller fails with a readable difference instead of a crash.
    const parametroTeste* a = q.parametro(4);
    if (!a || !P::lerArray(a->valor, &regs))
        return {};
    QList<L> r;
    // value() gives a default parameter where a record is too short, while at() would assert. The
    // casts bring the decoded numbers to the widths of the row's fields.
    for (const auto& reg : regs)
        r << L{quint16(reg.value(0).numero()), quint8(reg.value(1).numero()), quint16(reg.value(2).numero()),
               quint8(reg.value(3).numero())};
    return r;
}

// The preview's coloured runs: text and colour name of each fragment drawn in a colour.
QStringList trechosColoridos(QTextEdit* e)
{
    QStringList r;
    for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QBrush cor = f.charFormat().foreground();
            // A fragment without a colour of its own has a foreground brush of style NoBrush,
            // whose colour would still read as black. Both that and an explicit black count as
            // ordinary text and are left out.
            if (cor.style() != Qt::NoBrush && cor.color() != QColor(Qt::black))
                r << f.text().trimmed() + QLatin1Char('/') + cor.color().name();
        }
    return r;
}

} // namespace

// Qt Test runs init() and cleanup() around each row of a data table and not just around each
// function, so every row starts with a new client state and no editor. The recorder is the one
// object shared by the whole run, which is why the tests measure its messages from a count taken
// beforehand.
class tst_macrosRb72 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void campos_data();
    void campos();
    void verificacao_data();
    void verificacao();
    void conteudoENome();
    void tokens_data();
    void tokens();

    void umaPassada_data();
    void umaPassada();
    void dialogo();

    void cadastro();
    void cadastroSemDireito();

    void formulario_data();
    void formulario();
    void formularioObrigatorios();
    void formularioAlemDoTerminal_data();
    void formularioAlemDoTerminal();
    void formularioMensagemERespostas();

private:
    frmMacroRb72* editor(const QString& texto = QString(), const QString& nome = QStringLiteral("Teste"));
    std::unique_ptr<GravadorInterface> m_ui;
    std::unique_ptr<cliConf> m_conf;
    // Declared after m_conf because the dialog holds a raw pointer to it: members are destroyed in
    // reverse order, so the editor goes first. The cleanup functions keep the same order by hand.
    std::unique_ptr<frmMacroRb72> m_editor;
};

void tst_macrosRb72::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    // Types are looked up by name when a signal's arguments are queued or recorded, and the
    // fixed-width aliases are not known under these spellings until they are registered.
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint16_t>("uint16_t");
    m_ui = std::make_unique<GravadorInterface>();
}

// A session's own recorder puts the real boxes back when it goes; a session's client state takes
// the cache's connection: each function has its own.
void tst_macrosRb72::init()
{
    // Installed again before each test, since a sessaoTeste brings its own recorder, and once that
    // one is gone m_ui would no longer receive the boxes.
    InterfaceUsuario::instalar(m_ui.get());
    m_conf = std::make_unique<cliConf>();
    QCOMPARE(m_conf->iniciarBd(), QString());
}

void tst_macrosRb72::cleanup()
{
    m_editor.reset();
    m_conf.reset();
}

void tst_macrosRb72::cleanupTestCase()
{
    m_editor.reset();
    m_conf.reset();
    m_ui.reset();
}

frmMacroRb72* tst_macrosRb72::editor(const QString& texto, const QString& nome)
{
    // The new dialog is built first and the previous one is deleted after it. Any widget pointer
    // taken from an earlier call dangles from here on, so the tests fetch their children again
    // after each editor().
    m_editor.reset(new frmMacroRb72(nullptr, m_conf.get(), 0, nome, texto));
    return m_editor.get();
}

// --- the syntax ---------------------------------------------------------------------------

void tst_macrosRb72::campos_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("logout");
    QTest::addColumn<QList<L>>("esperado");
    // Columns count positions in the text as displayed. The ten letters start at 5 and end at 14,
    // the line break takes 15, "fg " takes 16 to 18, and the check keeps its brackets, so its
    // inner place is 20. The displayed text has 22 characters, and the logout row is placed at 23.
    const QString exemplo = QStringLiteral("abcde[cccccccccc]\nfg [e]");
    QTest::newRow("exemplo") << exemplo << false << QList<L>{{34, 10, 5, 0}, {38, 0, 20, 0}};
    QTest::newRow("exemplo de logout") << exemplo << true << QList<L>{{34, 10, 5, 0}, {38, 0, 20, 0}, {257, 0, 23, 1}};
    // A selection is displayed as "( )", three characters with the mark in the middle. The first
    // is at 1, the next starts after a space at 4 and has its mark at 5, the last at 9. The second
    // value numbers them in order, and the capital R sets the required flag.
    QTest::newRow("seleções numeradas") << QStringLiteral("[r] [r] [R]") << false
                                       << QList<L>{{39, 1, 1, 0}, {39, 2, 5, 0}, {39, 3, 9, 1}};
    // Both lengths of a decimal share one number: 3 × 8 + 2 = 26. That leaves three bits for the
    // digits after the comma and five for those before it, which agrees with the limits of 7 and
    // 31 checked in verificacao.
    QTest::newRow("decimal 3,2") << QStringLiteral("[FFF,FF]") << false << QList<L>{{41, 26, 0, 1}};
    // The widths add up without gaps: the date takes 8 columns, the time 5, the login 6 and the
    // password 5, giving starts at 0, 8, 13, 19 and 24. The second value is the length for login
    // and password and stays 0 for the others here.
    QTest::newRow("tipos fixos") << QStringLiteral("[DD/DD/DD][hh:hh][LLLLLL][sssss][o]") << false
                                 << QList<L>{{36, 0, 0, 1}, {37, 0, 8, 0}, {256, 6, 13, 1}, {32, 5, 19, 0}, {35, 0, 24, 0}};
    // A field of unknown type gives no row, yet its three characters still push what follows: the
    // numeric field begins at 3. Empty brackets take no column at all.
    QTest::newRow("sem tipo: colunas sem linha") << QStringLiteral("[x..][][nn]") << false << QList<L>{{33, 2, 3, 0}};
    QTest::newRow("texto que termina em e") << QStringLiteral("[cce][c]") << false << QList<L>{{34, 3, 0, 0}, {34, 1, 4, 0}};
}

void tst_macrosRb72::campos()
{
    QFETCH(QString, texto);
    QFETCH(bool, logout);
    QFETCH(QList<L>, esperado);
    QCOMPARE(S::linhas(texto, logout), esperado);

    // The editor's save pass writes the same rows.
    frmMacroRb72* e = editor(texto);
    // setChecked() emits toggled() but not clicked(), so it does not stand for an operator's
    // click. The question about the logout macro is tested with click() in dialogo, where an
    // answer is queued for it.
    if (logout)
        filho<QCheckBox>(e, "chkLogout")->setChecked(true);
    m_conf->insMacroRb72(77, QStringLiteral("m"), QString(), texto, 0, 0, 0);
    // Macro 77 has to exist to be read back by its code, and its rows are cleared first so that
    // the ones compared below can come from gravar() alone.
    m_conf->remMacroRb72Campos(77);
    e->gravar(77);
    QCOMPARE(linhasDe(m_conf->getMacroRb72(77)), esperado);
    m_conf->remMacroRb72Campos(77);
}

void tst_macrosRb72::verificacao_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("erro");
    const QString n = QStringLiteral("Nome");
    QTest::newRow("24 linhas") << n << linhas(24) << "";
    // The added break opens a 25th line that is empty, and it counts all the same.
    QTest::newRow("25 linhas") << n << linhas(24) + QLatin1Char('\n') << "Número máximo de linhas igual a: 24";
    QTest::newRow("40 colunas") << n << repetir(QStringLiteral("a"), 40) << "";
    QTest::newRow("41 colunas") << n << repetir(QStringLiteral("a"), 41)
                                << "A linha 1 excede o número de colunas. Máximo de: 40";
    QTest::newRow("checagem e seleção") << n << QStringLiteral("[e] [R]") << "";
    // Lines are numbered from 1 in the messages, and the faulty field is placed on the second line
    // to show that the number follows the field.
    QTest::newRow("checagem de duas letras") << n << QStringLiteral("a\n[ee]") << "Campo checagem mal formado na linha 2.";
    QTest::newRow("seleção de duas letras") << n << QStringLiteral("[rR]") << "Campo seleção mal formado na linha 1.";
    QTest::newRow("colchete dentro de campo") << n << QStringLiteral("[[c]")
                                              << "Campo mal formado na linha 1. Faltando caracter ']' ";
    QTest::newRow("decimal") << n << QStringLiteral("[f,f]") << "";
    QTest::newRow("decimal sem vírgula") << n << QStringLiteral("[ff]") << "Campo decimal deve ter vírgula.";
    // The comma has to be inside the brackets of the decimal field itself; one further along in
    // the same line does not satisfy the check.
    QTest::newRow("vírgula fora do campo") << n << QStringLiteral("[f]a,f") << "Campo decimal deve ter vírgula.";
    QTest::newRow("dígito após a vírgula") << n << QStringLiteral("[f,1]") << "Campo decimal inválido.";
    QTest::newRow("32 antes da vírgula") << n << QStringLiteral("[%1,f]").arg(repetir(QStringLiteral("f"), 32))
                                         << "Campo decimal inválido, ele comporta no máximo 31 caracteres antes da "
                                            "vírgula, e 7 depois.";
    QTest::newRow("7 depois da vírgula") << n << QStringLiteral("[F,FFFFFFF]") << "";
    // Both values are missing here and just the title is reported: verificar() gives back one
    // message, so rows with two faults fix the order of the checks.
    QTest::newRow("sem nome nem texto") << "" << "" << "A macro não pode ficar sem título!";
    QTest::newRow("sem texto") << n << "  \n " << "A macro não pode ficar em branco!";
    // A name made of spaces gets a different message from a name that is not there at all.
    QTest::newRow("nome em branco") << "   " << QStringLiteral("a") << "Nome inválido!";
    QTest::newRow("tamanho antes do texto") << QStringLiteral("N") << linhas(24, QStringLiteral("[cccccccccccccccccccccccccccccccccccccc]"))
                                            << "O tamanho máximo da macro deve ser de 900 caracteres. Esta macro está com "
                                               "937 caracteres.";
}

void tst_macrosRb72::verificacao()
{
    QFETCH(QString, nome);
    QFETCH(QString, texto);
    QFETCH(QString, erro);
    QCOMPARE(S::verificar(nome, texto), erro);
}

void tst_macrosRb72::conteudoENome()
{
    const QString exemplo = QStringLiteral("abcde[cccccccccc]\nfg [e]");
    QCOMPARE(S::conteudo(exemplo), QStringLiteral("abcde          \nfg [ ]"));
    QCOMPARE(S::conteudo(exemplo).size(), 22);
    // The selection shows its parentheses, while the date leaves 8 blanks and the field of unknown
    // type 3. That field still occupies its place on the display although it makes no row.
    QCOMPARE(S::conteudo(QStringLiteral("[r][dd/dd/dd][x..]")), QStringLiteral("( )") + QString(8 + 3, QLatin1Char(' ')));
    QCOMPARE(S::nomeGuardado(QStringLiteral(" a  b ")), QStringLiteral("a b"));

    // The field count: rows the field pass makes, "[c.]" included; the 31st is refused first.
    const QString trinta = repetir(QStringLiteral("[c.]"), 10) + QLatin1Char('\n') + repetir(QStringLiteral("[n]"), 10)
                           + QLatin1Char('\n') + repetir(QStringLiteral("[e]"), 10);
    QCOMPARE(S::contarCampos(trinta), 30);
    QCOMPARE(S::verificarQuantidade(trinta), QString());
    // "[x]" makes no row and is not counted, so it is "[c.]" that comes as number 31 and exceeds
    // the limit.
    QCOMPARE(S::verificarQuantidade(trinta + QStringLiteral("[x][c.]")), QStringLiteral("Limite de 30 campos excedido!"));

    frmMacroRb72* e = editor(trinta + QStringLiteral("[c.]"), QString());
    const int antes = m_ui->mensagens.size();
    // This editor has two faults, 31 fields and no name. A single box with the text about the
    // fields shows that the quantity is checked first and that the other checks do not run after
    // it.
    QCOMPARE(clicarOk(e), int(QDialog::Rejected));
    QCOMPARE(m_ui->mensagens.size(), antes + 1);
    QCOMPARE(m_ui->mensagens.last().tipo, InterfaceUsuario::Tipo::Informacao);
    QCOMPARE(m_ui->mensagens.last().texto, QStringLiteral("Limite de 30 campos excedido!"));
}

void tst_macrosRb72::tokens_data()
{
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("token");
    // The token keeps the letter, and so its case, followed by the length of the field in three
    // digits. Kinds with a fixed shape, such as date, selection and check, get 000.
    QTest::newRow("texto") << "[cccccccccc]" << "[c,010]";
    QTest::newRow("numérico") << "a [NN] b" << "a [N,002] b";
    QTest::newRow("data") << "[dd/dd/dd]" << "[d,000]";
    QTest::newRow("seleção") << "[R]" << "[R,000]";
    // The comma is part of the length: "f,f" counts 3, and "FFF,FF" in the next row counts 6.
    QTest::newRow("decimal") << "[f,f]" << "[f,003]";
    QTest::newRow("decimal 3,2") << "[FFF,FF]" << "[F,006]";
    // A field that mixes upper and lower case matches no decimal pattern and is left as written.
    // The hour in the next row and the non-ASCII letter in the last one are left untouched as
    // well.
    QTest::newRow("decimal de caixas mistas") << "[Ff,f]" << "[Ff,f]";
    QTest::newRow("hora") << "[hh:hh]" << "[hh:hh]";
    QTest::newRow("login e senha") << "[llllll][SSSSS]" << "[l,006][S,005]";
    // The marker of a logout macro is the special field together with the letter L, and it
    // vanishes whole. With another letter behind it, as in the next row, the field is an ordinary
    // check and the letter stays as text.
    QTest::newRow("logout") << "x[especial]L" << "x";
    QTest::newRow("especial") << "[especial]X" << "[e,000]X";
    QTest::newRow("letra não ASCII") << "[cçc]" << "[cçc]";
}

void tst_macrosRb72::tokens()
{
    QFETCH(QString, linha);
    QFETCH(QString, token);
    QCOMPARE(S::normalizarCampos(linha), token);
}

// --- the editor -----------------------------------------------------------------------------

void tst_macrosRb72::umaPassada_data()
{
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("colado");
    const QString cheia = repetir(QStringLiteral("b"), 40);
    QTest::newRow("palavra acentuada") << "abc" << 1 << QStringLiteral("Ação é já, ação");
    // The cursor is at 41 after the insertion and the break goes in before the x, so it ends at
    // 42, still behind the x.
    QTest::newRow("41º caractere") << cheia << 40 << "x";
    // Two characters before the cursor and 100 pasted make a line of 102. It takes two breaking
    // passes, and the cursor goes from 102 to 104.
    QTest::newRow("linha de 100 colada") << "ab\ncd" << 2 << repetir(QStringLiteral("0123456789"), 10);
    // The 150 letters land at the start of the second line and make it 151 long. The first pass
    // gives 24 lines, the second 25, and the third reports the excess and stops with a line of 71
    // still unbroken.
    QTest::newRow("passa de 24 linhas") << linhas(23) << 2 << repetir(QStringLiteral("xyz"), 50);
    QTest::newRow("901 caracteres") << linhas(20, cheia) << 40 << repetir(QStringLiteral("é1"), 90);
    // The cut at 500 keeps 250 different characters, each followed by a z. Each needs a removal
    // pass of its own, and the 252 accepted characters that remain are then broken six times. The
    // row shows that the editor goes through hundreds of passes for one change.
    QTest::newRow("milhares de distintos") << "ok" << 2 << [] {
        QString s;
        for (int c = 0x100; c < 0x100 + 3000; ++c)
            s += QChar(c) + QStringLiteral("z");
        return s.left(500);
    }();
}

void tst_macrosRb72::umaPassada()
{
    QFETCH(QString, inicial);
    QFETCH(int, cursor);
    QFETCH(QString, colado);
    QString depois = inicial;
    depois.insert(cursor, colado);
    // The starting cursor is the one right after the insertion, before any pass, which is where
    // both typing and pasting leave it.
    const passos r = referencia(inicial, cursor, depois, cursor + int(colado.size()));

    // Typed into the box, and pasted from the clipboard: the same end.
    for (bool colar : {false, true}) {
        frmMacroRb72* e = editor(inicial);
        QTextEdit* t = entrada(e);
        QTextCursor c = t->textCursor();
        c.setPosition(cursor);
        // textCursor() returns a copy, so moving it has no effect on the box until it is set back.
        t->setTextCursor(c);
        const QString contadorAntes = filho<QLabel>(e, "lblContador")->text();
        const int caixas = m_ui->mensagens.size();
        if (colar) {
            QApplication::clipboard()->setText(colado);
            t->paste();
        } else {
            t->insertPlainText(colado);
        }
        QCOMPARE(t->toPlainText(), r.texto);
        QCOMPARE(t->textCursor().position(), r.cursor);
        QCOMPARE(contar(*m_ui, QStringLiteral("Agora a macro está com"), caixas), r.caixasLinhas);
        QCOMPARE(contar(*m_ui, QStringLiteral("Limite de 900 caracteres excedido!"), caixas), r.caixasLimite);
        // When the change is undone the counter must keep the label it had before. Otherwise it
        // shows the size of the text after the passes, breaks included.
        if (r.caixasLimite)
            QCOMPARE(filho<QLabel>(e, "lblContador")->text(), contadorAntes);
        else
            QCOMPARE(filho<QLabel>(e, "lblContador")->text(), QStringLiteral("Caracteres: %1").arg(r.texto.size()));
    }
}

void tst_macrosRb72::dialogo()
{
    // Date button: the form follows "O&brigatório".
    frmMacroRb72* e = editor();
    QCOMPARE(filho<QLabel>(e, "lblContador")->text(), QStringLiteral("Caracteres: 0"));
    QVERIFY(filho<QPushButton>(e, "btnOculto")->isHidden());
    filho<QPushButton>(e, "btnData")->click();
    filho<QCheckBox>(e, "chkObrigatorio")->setChecked(true);
    filho<QPushButton>(e, "btnData")->click();
    QCOMPARE(e->texto(), QStringLiteral("[dd/dd/dd][DD/DD/DD]"));

    // The logout box: "&Sim" leaves an empty last line; "&Não" unticks; unticking asks nothing.
    QCheckBox* logout = filho<QCheckBox>(e, "chkLogout");
    int antes = m_ui->mensagens.size();
    // Answers are button indexes, 0 for "&Sim" and 1 for "&Não". They have to be queued before the
    // click, because the box is asked and answered while click() is still running.
    m_ui->respostasBotao.enqueue(0);
    logout->click();
    QVERIFY(logout->isChecked());
    QCOMPARE(e->texto(), QStringLiteral("[dd/dd/dd][DD/DD/DD]\n"));
    QCOMPARE(m_ui->mensagens.size(), antes + 1);
    QCOMPARE(m_ui->mensagens.last().texto,
             QStringLiteral("Tem certeza que deseja transformar esta macro em uma macro de logout?"));
    QCOMPARE(m_ui->mensagens.last().botoesTexto, QStringList({QStringLiteral("&Sim"), QStringLiteral("&Não")}));
    logout->click();
    QVERIFY(!logout->isChecked());
    QCOMPARE(m_ui->mensagens.size(), antes + 1);
    m_ui->respostasBotao.enqueue(1);
    logout->click();
    QVERIFY(!logout->isChecked());
    // The empty last line comes from the earlier "&Sim". Unticking did not take it away, and the
    // refused question did not add another.
    QCOMPARE(e->texto(), QStringLiteral("[dd/dd/dd][DD/DD/DD]\n"));

    // A stored logout macro ticks the box without asking and shows no marker.
    antes = m_ui->mensagens.size();
    e = editor(QStringLiteral("Fim[especial]L"));
    QVERIFY(filho<QCheckBox>(e, "chkLogout")->isChecked());
    QCOMPARE(e->texto(), QStringLiteral("Fim"));
    QCOMPARE(m_ui->mensagens.size(), antes);

    // The preview: text in red letters, check "[E]" in gray, login seven letters whatever its body.
    e = editor(QStringLiteral("Nome [ccc]\nOk [E] [LL]"));
    QTextEdit* sim = filho<QTextEdit>(e, "tedtMacroFinal");
    QCOMPARE(trechosColoridos(sim), QStringList({QStringLiteral("ccc/#ff0000"), QStringLiteral("[E]/#808080"),
                                                 QStringLiteral("LLLLLLL/#ff0000")}));
    QCOMPARE(sim->toPlainText().split(QLatin1Char('\n')).first().trimmed(), QStringLiteral("Nome ccc"));
    e = editor(QStringLiteral("Sem campos\nduas linhas"));
    QCOMPARE(filho<QTextEdit>(e, "tedtMacroFinal")->toPlainText(), QStringLiteral("Sem campos\nduas linhas"));

    // OK runs the checks and accepts only a sound macro.
    e = editor(QStringLiteral("[ee]"));
    antes = m_ui->mensagens.size();
    QCOMPARE(clicarOk(e), int(QDialog::Rejected));
    // Read at the index noted before the click, so this is the first box the click produced and
    // not just the latest.
    QCOMPARE(m_ui->mensagens.at(antes).titulo, QStringLiteral("Erro"));
    QCOMPARE(m_ui->mensagens.at(antes).texto, QStringLiteral("Campo checagem mal formado na linha 1."));
    // The same dialog is corrected and confirmed again: a refusal leaves it usable, and its result
    // changes from rejected to accepted.
    entrada(e)->setPlainText(QStringLiteral("[e]"));
    QCOMPARE(clicarOk(e), int(QDialog::Accepted));
}

// --- the register, through the main window and the central ---------------------------------

void tst_macrosRb72::cadastro()
{
    m_conf.reset(); // the session's own client state holds the cache
    sessaoTeste s;
    QVERIFY(s.logar());
    GravadorInterface& ui = s.prompts();
    quadroTeste q;
    QVERIFY(s.aguardarPedido(363, &q)); // the login's own
    const QList<macrosRb72Teste::macro> macros = macrosRb72Teste::exemplos();
    s.responder(q, macrosRb72Teste::blocoMacros(macros));

    auto* w = s.janela<frmCadMacroRb72>();
    QVERIFY(w);
    QVERIFY(s.acionar(QStringLiteral("&Macros RB72")));
    QVERIFY(s.aguardarPedido(363, &q));
    s.responder(q, macrosRb72Teste::blocoMacros(macros));
    QListWidget* lista = filho<QListWidget>(w, "lstwLista");
    // The macro of a macro sequence (15, sequence 5) is not listed.
    ESPERAR_IGUAL(lista->count(), 4);
    QVERIFY(w->isVisible());
    QCOMPARE(lista->currentRow(), 0);
    QCOMPARE(lista->item(3)->text(), QStringLiteral("Fim de jornada"));

    // Add, Cancel: the "*novo" item goes, nothing is sent.
    const int dialogos = ui.dialogos.size();
    // The recorder calls this function in place of running the dialog, so it must be queued before
    // the button is clicked. What it returns is taken as the dialog's result.
    ui.respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Rejected); });
    filho<QPushButton>(w, "btnAdicionar")->click();
    QCOMPARE(ui.dialogos.size(), dialogos + 1);
    QCOMPARE(lista->count(), 4);

    // Add, OK: macro 0 with its rows in the cache, then 132 with id 0 and the rows typed.
    ui.respostasDialogo.enqueue([](QDialog* d) {
        filho<QLineEdit>(d, "ledtNome")->setText(QStringLiteral(" Nova  macro "));
        entrada(d)->setPlainText(QStringLiteral("abcde[cccccccccc]\nfg [e]"));
        return clicarOk(d);
    });
    filho<QPushButton>(w, "btnAdicionar")->click();
    QCOMPARE(lista->count(), 5);
    QCOMPARE(lista->currentItem()->text(), QStringLiteral("*novo"));
    // Code 0 is the place in the cache of a macro the central has not numbered yet. The same 0
    // goes out as the first parameter of request 132.
    const dadosMacroRb72 nova = s.conf().getMacroRb72(0);
    QCOMPARE(nova.getNome(), QStringLiteral("Nova macro"));
    QCOMPARE(nova.getConteudo(), QStringLiteral("abcde          \nfg [ ]"));
    const QList<L> exemplo{{34, 10, 5, 0}, {38, 0, 20, 0}};
    QCOMPARE(linhasDe(nova), exemplo);
    QVERIFY(s.aguardarPedido(132, &q));
    QCOMPARE(q.numero(0), quint64(0));
    QCOMPARE(q.texto(1), QStringLiteral("Nova macro"));
    QCOMPARE(q.texto(3), QStringLiteral("abcde[cccccccccc]\nfg [e]"));
    QCOMPARE(linhasDoQuadro(q), exemplo);

    // Changing the "*novo" item opens at once; a logout macro stores its marker and row 257, and
    // reopening it ticks the box without asking.
    ui.respostasDialogo.enqueue([](QDialog* d) {
        filho<QCheckBox>(d, "chkLogout")->setChecked(true);
        return clicarOk(d);
    });
    filho<QPushButton>(w, "btnEditar")->click();
    QVERIFY(s.aguardarPedido(132, &q));
    // The marker follows the text directly, with no line break, since ticking through setChecked()
    // does not add the empty line that a confirmed click does. On reopening, the marker is taken
    // off the text again and shown as the ticked box.
    QCOMPARE(s.conf().getMacroRb72(0).getMacro(), QStringLiteral("abcde[cccccccccc]\nfg [e][especial]L"));
    const QList<L> comLogout = exemplo + QList<L>{{257, 0, 23, 1}};
    QCOMPARE(linhasDe(s.conf().getMacroRb72(0)), comLogout);
    const int perguntas = ui.mensagens.size();
    bool marcada = false;
    QString texto;
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        marcada = filho<QCheckBox>(d, "chkLogout")->isChecked();
        texto = entrada(d)->toPlainText();
        return int(QDialog::Rejected);
    });
    filho<QPushButton>(w, "btnEditar")->click();
    QVERIFY(marcada);
    QCOMPARE(texto, QStringLiteral("abcde[cccccccccc]\nfg [e]"));
    QCOMPARE(ui.mensagens.size(), perguntas);
    // Cancel keeps the cached rows.
    QCOMPARE(linhasDe(s.conf().getMacroRb72(0)).size(), 3);

    // Deleting "*novo" sends nothing and keeps it.
    ui.respostasBotao.enqueue(0);
    filho<QPushButton>(w, "btnExcluir")->click();
    QCOMPARE(lista->count(), 5);

    // Change of a listed macro: 135 first, the dialog only on its reply; Cancel keeps its rows.
    lista->setCurrentRow(1);
    const int abertos = ui.dialogos.size();
    filho<QPushButton>(w, "btnEditar")->click();
    QVERIFY(s.aguardarPedido(135, &q));
    QCOMPARE(q.numero(0), quint64(12));
    // The request has already reached the central and no dialog has opened, which proves that
    // opening waits for the reply. The function that handles the dialog is queued before that
    // reply is sent.
    QCOMPARE(ui.dialogos.size(), abertos);
    QString nome;
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        nome = filho<QLineEdit>(d, "ledtNome")->text();
        texto = entrada(d)->toPlainText();
        return int(QDialog::Rejected);
    });
    s.responder(q, macrosRb72Teste::blocoCampos({{1, 39, 1, 7, 0}, {2, 39, 2, 11, 1}, {3, 37, 0, 20, 0}}));
    ESPERAR_IGUAL(ui.dialogos.size(), abertos + 1);
    QCOMPARE(nome, QStringLiteral("Parada"));
    QCOMPARE(texto, QStringLiteral("Motivo [r] [R]\nHora [hh:hh]"));
    QCOMPARE(linhasDe(s.conf().getMacroRb72(12)), (QList<L>{{39, 1, 7, 0}, {39, 2, 11, 1}, {37, 0, 20, 0}}));

    // A 133 reply whose ticket was kept for another code, or for another requester, changes nothing.
    lista->setCurrentRow(0);
    filho<QPushButton>(w, "btnEditar")->click();
    QVERIFY(s.aguardarPedido(135, &q));
    // The ticket belongs to the pending request 135 but the frame says 133, so the window must not
    // take it as a deletion. The next request has the right code but comes from another object.
    // Neither is checked at once: the later count of 4, one less than 5, and the first item still
    // being "Entrega" prove that both were ignored.
    s.principal().enviarQuadro('A', 133, q.ticket, P::bloco({}));
    QObject outro;
    s.janela()->principal()->delMacroRb72(&outro, 11);
    QVERIFY(s.aguardarPedido(133, &q));
    s.responder(q, P::bloco({}));
    // "&Não" sends nothing; "&Sim" sends 133, and its reply takes the item away.
    ui.respostasBotao.enqueue(1);
    filho<QPushButton>(w, "btnExcluir")->click();
    lista->setCurrentRow(2);
    ui.respostasBotao.enqueue(0);
    filho<QPushButton>(w, "btnExcluir")->click();
    QVERIFY(s.aguardarPedido(133, &q));
    // Code 13 belongs to row 2, selected after the refusal. Had "&Não" sent anything, a request
    // for the macro of row 0 would have arrived here first.
    QCOMPARE(q.numero(0), quint64(13));
    s.responder(q, P::bloco({}));
    ESPERAR_IGUAL(lista->count(), 4);
    QCOMPARE(lista->item(0)->text(), QStringLiteral("Entrega"));
    QCOMPARE(lista->item(2)->text(), QStringLiteral("Fim de jornada"));
    // The question came up for "*novo", for the refused deletion and for the confirmed one.
    QCOMPARE(ui.titulos().filter(QStringLiteral("Excluir macro")).size(), 3);

    // The insert reply reads the list again.
    s.janela()->principal()->insMacroRb72(w, 0);
    QVERIFY(s.aguardarPedido(132, &q));
    s.responder(q, P::bloco({P::u32(0, 31)}));
    QVERIFY(s.aguardarPedido(363, &q));
    s.sair();
}

void tst_macrosRb72::cadastroSemDireito()
{
    m_conf.reset(); // the session's own client state holds the cache
    sessaoTeste::opcoes o;
    // All permission bits are set except 0x1000, so the refusal below can be due to that bit
    // alone.
    o.permVisualizacao = ~0ULL & ~0x1000ULL;
    sessaoTeste s(o);
    QVERIFY(s.logar());
    QVERIFY(s.aguardarPedido(363)); // the login's own
    QVERIFY(s.acionar(QStringLiteral("&Macros RB72")));
    const M m = s.prompts().mensagens.last();
    QCOMPARE(m.titulo, QStringLiteral("Restrição"));
    QCOMPARE(m.texto, QStringLiteral("Permissão negada!"));
    QVERIFY(!s.janela<frmCadMacroRb72>()->isVisible());
    // A request sent after it arrives with no list request before it.
    QObject outro;
    // Frames arrive in the order sent on this connection. Once this request is seen, a list
    // request from the refused menu entry would already be among the received frames, so no
    // waiting time is needed to prove its absence.
    s.janela()->principal()->delMacroRb72(&outro, 1);
    QVERIFY(s.aguardarPedido(133));
    int listas = 0;
    for (const quadroTeste& f : s.principal().recebidos())
        listas += f.tipo == 'C' && f.codigo == 363;
    // The one list request is the login's own; a second would mean that the refused window had
    // asked for its data.
    QCOMPARE(listas, 1);
    s.sair();
}

// --- the form sender --------------------------------------------------------------------------

void tst_macrosRb72::formulario_data()
{
    QTest::addColumn<QString>("macro");
    QTest::addColumn<QStringList>("linhas"); // per row: the kinds of its widgets, labels "L:text"
    // E is a line edit and P a password, both followed by their maximum length; T is a time, D a
    // date, K a check box, R a radio button, and an asterisk marks a required field. A label
    // stands before each field even when there is no text for it, hence the empty "L:".
    QTest::newRow("texto e numérico") << "Placa [NNNNNN]\n[ccc] e [cccccccccc]"
                                      << QStringList{"L:Placa |E6*", "L:|E3|L: e |E10"};
    QTest::newRow("hora sem padrão") << "[hh:hh]" << QStringList{"L:|T"};
    QTest::newRow("especial") << "[especial]X" << QStringList{"L:|K|L:X"};
    QTest::newRow("sem colchete de fecho") << "[ccc" << QStringList{"L:ccc"};
    // The empty line builds no row, so three lines of macro give two rows of form, and the logout
    // marker leaves neither a box nor a letter behind.
    QTest::newRow("linha vazia e logout") << "a\n\n[dd/dd/dd][SSSSS][especial]L"
                                          << QStringList{"L:a", "L:|D|L:|P5*"};
    QTest::newRow("oculto") << "[o]" << QStringList{"L:o]"};
    QTest::newRow("rótulo do servidor") << "<b>x</b> [r]" << QStringList{"L:<b>x</b> |R"};
}

void tst_macrosRb72::formulario()
{
    QFETCH(QString, macro);
    QFETCH(QStringList, linhas);
    frmEnviarFormularioRB72 f(nullptr, m_conf.get());
    f.setMacro(dadosMacroRb72(7, QStringLiteral("Teste"), QString(), macro, 0));
    QCOMPARE(f.windowTitle(), QStringLiteral("Enviar formulário RB72 - Teste"));
    auto* principal = filho<QWidget>(&f, "frmPrincipal");
    auto* vbox = qobject_cast<QBoxLayout*>(principal->layout());
    QCOMPARE(vbox->count(), linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
        auto* fila = vbox->itemAt(i)->layout();
        QStringList partes;
        for (int k = 0; k < fila->count(); ++k) {
            QWidget* w = fila->itemAt(k)->widget();
            // Layout items such as spacers have no widget, and they are not part of the expected
            // description.
            if (!w)
                continue;
            if (auto* l = qobject_cast<QLabel*>(w)) {
                // The text comes from the server. With QLabel's automatic format, "<b>x</b>" would
                // be drawn as bold instead of being shown as written.
                QCOMPARE(l->textFormat(), Qt::PlainText);
                partes << QStringLiteral("L:") + l->text();
            } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
                partes << QStringLiteral("%1%2").arg(e->echoMode() == QLineEdit::Password ? "P" : "E").arg(e->maxLength());
            } else if (qobject_cast<QTimeEdit*>(w)) {
                partes << QStringLiteral("T");
            } else if (qobject_cast<QDateEdit*>(w)) {
                partes << QStringLiteral("D");
            } else if (qobject_cast<QCheckBox*>(w)) {
                partes << QStringLiteral("K");
            } else if (qobject_cast<QRadioButton*>(w)) {
                partes << QStringLiteral("R");
            }
            for (const stCampoFormulario& c : f.getCampos())
                if (c.widget == w && c.obrigatorio)
                    partes.last() += QLatin1Char('*');
        }
        QCOMPARE(partes.join(QLatin1Char('|')), linhas.at(i));
    }
}

void tst_macrosRb72::formularioObrigatorios()
{
    struct caso
    {
        const char* macro;
        std::function<void(const QList<stCampoFormulario>&)> preencher;
        const char* erro; // null: accepted
        int foco;         // the field that gets the focus
    };
    auto texto = [](const QList<stCampoFormulario>& c, int i, const char* t) {
        static_cast<QLineEdit*>(c.at(i).widget)->setText(QString::fromUtf8(t));
    };
    auto marcar = [](const QList<stCampoFormulario>& c, int i) {
        static_cast<QAbstractButton*>(c.at(i).widget)->setChecked(true);
    };
    // The first required field that is missing, in reading order, is the one reported and focused;
    // the third value names its index. A single space is enough for a text field. Login is
    // demanded even in lower case. With a required selection present, marking one of the optional
    // buttons is not enough, while marking the required one is. Check box and date ask for
    // nothing, even in capitals.
    const QList<caso> casos = {
        {"[c] [NN] [F,F]", [](auto&) {}, "O campo numérico é obrigatório, por favor preencha-o.", 1},
        {"[C] [NN]", [&](auto& c) { texto(c, 0, " "); }, "O campo numérico é obrigatório, por favor preencha-o.", 1},
        {"[C] [F,F]", [&](auto& c) { texto(c, 0, " "); }, "O campo decimal é obrigatório, por favor preencha-o.", 1},
        {"[CC] [nn]", [](auto&) {}, "O campo texto é obrigatório, por favor preencha-o.", 0},
        {"[llllll]", [](auto&) {}, "O campo numérico é obrigatório, por favor preencha-o.", 0},
        {"[R] [r] [r]", [&](auto& c) { marcar(c, 1); }, "O campo de seleção é obrigatório, por favor, escolha um deles.", -1},
        {"[R] [r] [r]", [&](auto& c) { marcar(c, 0); }, nullptr, -1},
        {"[r] [r] [E] [DD/DD/DD]", [](auto&) {}, nullptr, -1},
    };
    for (const caso& k : casos) {
        frmEnviarFormularioRB72 f(nullptr, m_conf.get());
        f.setMacro(dadosMacroRb72(7, QStringLiteral("x"), QString(), QString::fromLatin1(k.macro), 0));
        f.show();
        k.preencher(f.getCampos());
        const int antes = m_ui->mensagens.size();
        f.on_btnOk_clicked();
        if (!k.erro) {
            QVERIFY2(f.result() == QDialog::Accepted, k.macro);
            QCOMPARE(m_ui->mensagens.size(), antes);
            continue;
        }
        QVERIFY2(f.result() != QDialog::Accepted, k.macro);
        QCOMPARE(m_ui->mensagens.size(), antes + 1);
        QCOMPARE(m_ui->mensagens.last().titulo, QStringLiteral("Erro de preenchimento"));
        QCOMPARE(m_ui->mensagens.last().texto, QString::fromUtf8(k.erro));
        if (k.foco >= 0)
            QCOMPARE(f.focusWidget(), f.getCampos().at(k.foco).widget);
    }
    // The decimal validator: "0,5" and "1,5" pass, "10,5" is refused.
    frmEnviarFormularioRB72 f(nullptr, m_conf.get());
    f.setMacro(dadosMacroRb72(7, QStringLiteral("x"), QString(), QStringLiteral("[fff,f]"), 0));
    const QValidator* v = static_cast<QLineEdit*>(f.getCampos().first().widget)->validator();
    for (const char* t : {"0,5", "15,5", "105"}) {
        // validate() takes the text and the position by non-const reference, because a validator
        // may change them, so the literals have to be copied into variables.
        QString s = QString::fromLatin1(t);
        int p = 0;
        QCOMPARE(v->validate(s, p), QValidator::Acceptable);
    }
    QString dez = QStringLiteral("10,5");
    int p = 0;
    QVERIFY(v->validate(dez, p) != QValidator::Acceptable);
}

void tst_macrosRb72::formularioAlemDoTerminal_data()
{
    QTest::addColumn<QString>("macro");
    QTest::addColumn<int>("campos"); // built
    QTest::addColumn<int>("filas");
    QTest::addColumn<bool>("excede");
    // 23 lines with one field and a last line with seven: exactly 24 lines and 30 fields, both
    // limits reached and neither passed.
    QTest::newRow("30 campos em 24 linhas")
        << linhas(23, QStringLiteral("[c]")) + QStringLiteral("\n") + repetir(QStringLiteral("[c]"), 7) << 30 << 24
        << false;
    QTest::newRow("31 campos") << repetir(QStringLiteral("[c]"), 31) << 30 << 1 << true;
    QTest::newRow("25 linhas") << linhas(25) << 0 << 24 << true;
    // 65536 / 3 + 1 is 21846 fields in a single line. The field limit acts first and leaves one
    // row with 30.
    QTest::newRow("64 KiB de [c] numa linha") << repetir(QStringLiteral("[c]"), 65536 / 3 + 1) << 30 << 1 << true;
    // Here the line limit acts first: 16385 lines of one field each are cut at 24, so only 24
    // fields are built although 30 would be allowed.
    QTest::newRow("64 KiB de [c] em linhas") << linhas(65536 / 4 + 1, QStringLiteral("[c]")) << 24 << 24 << true;
}

// A form holds what a terminal's form holds (24 lines, 30 fields): a macro beyond it is told,
// builds no more, and cannot be sent; the macro given is not changed.
void tst_macrosRb72::formularioAlemDoTerminal()
{
    QFETCH(QString, macro);
    QFETCH(int, campos);
    QFETCH(int, filas);
    QFETCH(bool, excede);
    const dadosMacroRb72 m(7, QStringLiteral("Longa"), QString(), macro, 0);
    frmEnviarFormularioRB72 f(nullptr, m_conf.get());
    const int antes = m_ui->mensagens.size();
    f.setMacro(m);
    QCOMPARE(m.getMacro(), macro);
    QCOMPARE(f.getCampos().size(), campos);
    QCOMPARE(filho<QWidget>(&f, "frmPrincipal")->layout()->count(), filas);
    // Counting the edits among all children, and not just in the list of fields, shows that no
    // widgets were created for the part left out.
    QCOMPARE(f.findChildren<QLineEdit*>().size(), campos);
    QCOMPARE(m_ui->mensagens.size(), antes + (excede ? 1 : 0));
    QCOMPARE(filho<QPushButton>(&f, "btnOk")->isEnabled(), !excede);
    if (!excede)
        return;
    QCOMPARE(m_ui->mensagens.last().titulo, QStringLiteral("Enviar formulário RB72 - Longa"));
    QCOMPARE(m_ui->mensagens.last().texto,
             QStringLiteral("Esta macro passa do que o formulário de um terminal comporta (24 linhas e 30 campos): só "
                            "o que cabe é mostrado, e o formulário não pode ser enviado."));
    // setDadosEnvio() also decides whether the button is enabled, as the vehicle models in the
    // next test show. It must not enable it again for a macro that does not fit.
    f.setDadosEnvio(7, {}, 0);
    QVERIFY(!filho<QPushButton>(&f, "btnOk")->isEnabled());
    // Calling the slot directly goes round the disabled button. The form still refuses, with a box
    // of its own, which makes two since the start.
    f.on_btnOk_clicked();
    QVERIFY(f.result() != QDialog::Accepted);
    QCOMPARE(m_ui->mensagens.size(), antes + 2);
}

void tst_macrosRb72::formularioMensagemERespostas()
{
    m_conf.reset(); // the session's own client state holds the cache
    sessaoTeste::opcoes o;
    // The first vehicle gets model 22 before the session starts, so the fleet the client receives
    // at login already has it. The form cannot be sent to that vehicle, as the state of the button
    // shows below.
    o.ajustarFrota = [](frotaTeste::frota& f) { f.veiculos[0].modelo = 22; };
    sessaoTeste s(o);
    QVERIFY(s.logar());
    auto* f = s.janela<frmEnviarFormularioRB72>();
    QVERIFY(f);
    const quint32 modelo22 = s.frota().veiculos.at(0).veioid;
    const quint32 outro = s.frota().veiculos.at(1).veioid;
    s.conf().insMacroRb72Atual(51, QStringLiteral("Resposta A"));
    // Rows: [kind column 5, name column 1, next macro column 3].
    auto linha = [](const char* nome, quint32 prox, int tipo) {
        return QStringList{QStringLiteral("1"), QString::fromLatin1(nome), QStringLiteral("0"), QString::number(prox),
                           QStringLiteral("0"), QString::number(tipo), QStringLiteral("0"), QStringLiteral("0"),
                           QString()};
    };
    // Of the four rows, the one without a name and the one of kind 1 are not offered as answers.
    // The combo is left with its two fixed entries plus 51 and 54, while getLstTodas() still
    // returns all the rows.
    const QList<QStringList> rows{linha("A", 51, 0), linha("", 52, 0), linha("B", 53, 1), linha("C", 54, 0)};
    f->setDadosEnvio(11, rows, modelo22);
    QVERIFY(!filho<QPushButton>(f, "btnOk")->isEnabled());
    f->setDadosEnvio(11, rows, outro);
    QVERIFY(filho<QPushButton>(f, "btnOk")->isEnabled());
    QCOMPARE(f->getLstTodas(), rows);
    auto* combo = filho<QComboBox>(f, "cmbResposta");
    QCOMPARE(combo->count(), 4);
    QCOMPARE(combo->itemText(0), QStringLiteral("Nenhuma"));
    QCOMPARE(combo->itemText(1), QStringLiteral("Texto livre"));
    QCOMPARE(combo->itemText(2), QStringLiteral("Resposta A"));
    QCOMPARE(combo->itemText(3), QStringLiteral("54")); // no cached name: its id
    // This list runs parallel to the combo: the selected index picks the id. "Texto livre" is kept
    // as -1 and comes out as 0xFFFFFFFF once it is read as an unsigned 32-bit number.
    const QStringList ids{"0", "-1", "51", "54"};
    QCOMPARE(f->getOidsResposta(), ids);
    QCOMPARE(f->getOidResposta(), 0u);
    combo->setCurrentIndex(1);
    QCOMPARE(f->getOidResposta(), 0xFFFFFFFFu);
    combo->setCurrentIndex(3);
    QCOMPARE(f->getOidResposta(), 54u);
    combo->setCurrentIndex(0);
    QCOMPARE(f->getOidResposta(), 0u);

    // The message: every field's value and "^", in reading order; the password never in the log.
    QTemporaryDir pasta;
    const QString log = pasta.filePath(QStringLiteral("log.txt"));
    // The log goes to a file in the temporary folder with all outputs on except the screen, so
    // that what criarMensagem() writes can be read back.
    SDebug::instancia().iniciaDebug(0xFF & ~SDebug::TELA, log);
    f->setMacro(dadosMacroRb72(11, QStringLiteral("Entrega"), QString(),
                               QStringLiteral("Nota [cccccccc]\nOk [e] [r]\n[sssss]"), 0));
    const QList<stCampoFormulario> c = f->getCampos();
    QCOMPARE(c.size(), 4);
    static_cast<QLineEdit*>(c.at(0).widget)->setText(QStringLiteral("  a   b "));
    static_cast<QCheckBox*>(c.at(1).widget)->setChecked(true);
    static_cast<QLineEdit*>(c.at(3).widget)->setText(QStringLiteral("98765"));
    // The text is trimmed and its inner spaces reduced to one. The ticked check box gives 0x8E and
    // the unmarked radio button 0x8F, so a field left unmarked still fills its place. Each value
    // is closed by "^", the last one too.
    const QString esperado = QStringLiteral("a b^") + QChar(0x8E) + QStringLiteral("^") + QChar(0x8F)
                             + QStringLiteral("^98765^");
    QCOMPARE(f->criarMensagem(), esperado);
    // SDebug is a single instance for the whole program. Logging is switched off before the file
    // is read and before the temporary folder is deleted with it.
    SDebug::instancia().iniciaDebug(0, QString());
    QFile arquivo(log);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QByteArray lido = arquivo.readAll();
    QVERIFY(lido.contains("Mensagem a b^"));
    // Three asterisks stand for a password of five digits, so the log does not give away its
    // length either. The message itself carries the real value.
    QVERIFY(lido.contains("^***^"));
    QVERIFY(!lido.contains("98765"));

    // A form that was never given a macro has no fields, and its message is empty, without a
    // single "^".
    frmEnviarFormularioRB72 vazio(nullptr, &s.conf());
    QCOMPARE(vazio.criarMensagem(), QString());
    s.sair();
}

QTEST_MAIN(tst_macrosRb72)
#include "tst_macros_rb72.moc"
