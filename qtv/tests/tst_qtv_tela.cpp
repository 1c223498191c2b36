// The screens of the configuration form: the typing rules of the screen model, driven by short
// scripts, then a few of them again through real key events on the character grid.
#include "aplicacaoqtv.h"
#include "gradecaracteres.h"
#include "modelotela.h"
#include "roteirotela.h"

#include <QtTest>

namespace {

// The rows compare these texts character for character with what the model passes to its
// callbacks, so the wording has to change on both sides together.
const QString AvisoGeral = QString::fromUtf8("Não é possível criar um campo a partir desta posição!");
const QString AvisoData = QString::fromUtf8("Não é possível criar um campo data a partir desta posição!");
const QString AvisoLogin = QString::fromUtf8("Não é possível criar um campo login a partir desta posição!");
const QString PerguntaApagar = QStringLiteral("Deseja apagar o campo onde esta o cursor?");
const QString PerguntaExistente = QString::fromUtf8(
    "Para criar um campo apartir desta posição deve-se apagaro o campo existente, deseja apagar o campo onde esta "
    "o cursor?");

// A screen model with its questions recorded and answered from a queue (empty = No).
struct Tela
{
    ModeloTela modelo;
    // Questions and warnings share this one list, so a test checks the order in which they came as
    // well as their text.
    QStringList mensagens;
    // Used up from the front, one answer per question. An answer that no question took stays
    // queued for the next call of executar.
    QStringList respostas;

    explicit Tela(ModeloTela::Tipo tipo = ModeloTela::Tipo::Formulario) : modelo(tipo)
    {
        // Both callbacks hold this pointer, so a Tela has to stay at the address where it was
        // built.
        modelo.perguntar = [this](const QString& t) {
            mensagens << t;
            return !respostas.isEmpty() && respostas.takeFirst() == QLatin1String("S");
        };
        modelo.avisar = [this](const QString& t) { mensagens << t; };
    }

    void executar(const QString& roteiro)
    {
        const QStringList desconhecidos = executarRoteiro(modelo, roteiro, &respostas);
        // QVERIFY2 returns from executar only: the calling test is marked as failed but still runs
        // its remaining lines.
        QVERIFY2(desconhecidos.isEmpty(), qPrintable(desconhecidos.join(QLatin1Char(' '))));
    }
};

// Row `linha` from column `coluna` on, with marks: marked characters in braces, e.g. "{[cc]}ab".
QString vista(const ModeloTela& m, int linha, int coluna, int quantidade)
{
    // A brace is written only where the mark changes, so fields that touch share one pair, as in
    // "{[e][r]}". A cell holding no character reads as a blank, just like a typed blank.
    QString s;
    bool dentro = false;
    for (int c = coluna; c < coluna + quantidade; ++c) {
        const bool marcada = m.marcada(linha, c);
        if (marcada != dentro)
            s += marcada ? QLatin1Char('{') : QLatin1Char('}');
        dentro = marcada;
        const char ch = m.caractere(linha, c);
        s += ch ? QLatin1Char(ch) : QLatin1Char(' ');
    }
    // A run that goes on past the last cell shown still gets its closing brace, so "{[c}" can be
    // an open field or one cut off by the view.
    if (dentro)
        s += QLatin1Char('}');
    return s;
}

// The number of cells a view shows.
int celulas(const QString& vista)
{
    // "{[e]} " has six characters and two braces, so it stands for four cells. This holds as long
    // as no expected text uses a brace as cell content.
    return vista.size() - vista.count(QLatin1Char('{')) - vista.count(QLatin1Char('}'));
}

QByteArray descritor(int tipo, int linha, int coluna, int quantidade)
{
    // Byte 1 stays zero, and the count is split with its low byte first: 500 is 0x01F4, so byte 4
    // gets 0xF4 and byte 5 gets 0x01.
    QByteArray d(ModeloTela::TamanhoDescritor, '\0');
    d[0] = char(tipo);
    d[2] = char(linha);
    d[3] = char(coluna);
    d[4] = char(quantidade & 0xFF);
    d[5] = char(quantidade >> 8);
    return d;
}

} // namespace

class TstQtvTela : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AplicacaoQtv::iniciarRecursos(); }
    void roteiros_data();
    void roteiros();
    void descritores();
    void marcacaoRestaurada();
    void tipoDoMarcador();
    void teclasNaGrade_data();
    void teclasNaGrade();
    void cursorNaGradePorClique();
};

void TstQtvTela::roteiros_data()
{
    QTest::addColumn<bool>("confirmacao");
    QTest::addColumn<QString>("preparo"); // run first; its messages are forgotten
    QTest::addColumn<QString>("roteiro");
    QTest::addColumn<int>("linha");       // row and first column of the expected view
    QTest::addColumn<int>("coluna");
    // Its length also decides how many cells are compared, so the blanks around a field are checks
    // that nothing was written there.
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<QString>("cursor");  // "l,c"
    // The type of the field still being typed when the script ends; 0 when none is open.
    QTest::addColumn<int>("tipoCampo");
    QTest::addColumn<QStringList>("mensagens");

    const QStringList nada;
    // clang-format off
    QTest::newRow("Alt+D at 29") << false << "" << "@0,29 A:D" << 0 << 28 << " {[dd/mm/aa]} " << "0,39" << 0 << nada;
    // The date field takes ten cells. From 29 it fills 29 to 38 and leaves the cursor at 39; from
    // 30 it would reach the last column and is refused, so the x typed next lands at 30 as plain
    // text.
    QTest::newRow("Alt+D at 30") << false << "" << "@0,30 A:D t:x" << 0 << 29 << " x " << "0,31" << 0 << QStringList{AvisoData};
    QTest::newRow("Alt+D at 30, end of row") << false << "" << "@3,30 A:D" << 3 << 30 << "          " << "3,30" << 0 << QStringList{AvisoData};
    QTest::newRow("Alt+L at 31") << false << "" << "@0,31 A:L" << 0 << 30 << " {[llllll]} " << "0,39" << 0 << nada;
    // The menu writes five letters where Alt+L writes six, so the cursor ends one column earlier,
    // at 31 + 7 = 38. Both ways share the same limit: 31 is accepted and 32 refused.
    QTest::newRow("menu login at 31") << false << "" << "@0,31 M:8" << 0 << 30 << " {[lllll]}  " << "0,38" << 0 << nada;
    QTest::newRow("menu login at 32") << false << "" << "@0,32 M:8" << 0 << 31 << "         " << "0,32" << 0 << QStringList{AvisoLogin};
    QTest::newRow("Alt+L at 32") << false << "" << "@0,32 A:L" << 0 << 31 << "         " << "0,32" << 0 << QStringList{AvisoLogin};
    // Widths of 7, 7, 3 and 3 cells put the cursor at 20. The four fields touch and therefore show
    // as one marked run.
    QTest::newRow("Alt+H, Alt+S, Alt+E, Alt+R") << false << "" << "A:H A:S A:E A:R" << 0 << 0 << "{[hh:mm][sssss][e][r]} " << "0,20" << 0 << nada;
    // Each key typed into an open field is stored as the field's letter, whatever the key was. Esc
    // writes the closing bracket at column 9, so q is plain text at 10.
    QTest::newRow("Alt+C, five keys, Esc") << false << "" << "@2,3 A:C t:a1_9Z ESC t:q" << 2 << 2 << " {[ccccc]}q " << "2,11" << 0 << nada;
    QTest::newRow("Alt+N and Alt+F keep their letters") << false << "" << "A:N t:12 ESC A:F t:3 ESC" << 0 << 0 << "{[nn][f]} " << "0,7" << 0 << nada;
    QTest::newRow("open field stays open") << false << "" << "A:C t:ab" << 0 << 0 << "{[cc} " << "0,3" << 1 << nada;
    // Column 36 is the last one where a text field may start: the bracket goes to 36, the letter
    // to 37 and the cursor to 38. One column further the x is plain text.
    QTest::newRow("menu text field") << false << "" << "@0,36 M:1 t:x" << 0 << 36 << "{[c} " << "0,38" << 1 << nada;
    QTest::newRow("menu text field at 37") << false << "" << "@0,37 M:2 t:x" << 0 << 37 << "x  " << "0,38" << 0 << QStringList{AvisoGeral};
    QTest::newRow("menu check field at 37") << false << "" << "@0,37 M:6" << 0 << 37 << "   " << "0,37" << 0 << QStringList{AvisoGeral};
    // Unlike Esc, this menu entry ends the field without writing a closing bracket, so b follows
    // the c directly.
    QTest::newRow("menu: no field ends an open one") << false << "" << "A:C t:a M:0 t:b" << 0 << 0 << "{[c}b " << "0,3" << 0 << nada;
    // With the opening bracket at 35, the keys a, b and c fill 36 to 38. The fourth key falls on
    // column 39 and becomes the closing bracket, which ends the field; e and f then go to row 1 as
    // plain text.
    QTest::newRow("open field reaching column 39") << false << "" << "@0,35 A:C t:abcdef" << 0 << 35 << "{[ccc]}" << "1,2" << 0 << nada;
    QTest::newRow("the letter after ] is plain") << false << "" << "@0,35 A:C t:abcde" << 1 << 0 << "e " << "1,1" << 0 << nada;
    // The column is checked before the letter: Alt+M creates no field, yet it warns here just as
    // Alt+E does.
    QTest::newRow("Alt beyond 36, any key") << false << "" << "@0,37 A:E A:M" << 0 << 37 << "   " << "0,37" << 0 << QStringList{AvisoGeral, AvisoGeral};
    QTest::newRow("Alt on a field: No") << false << "A:E" << "@0,1 N A:D" << 0 << 0 << "{[e]}      " << "0,1" << 0 << QStringList{PerguntaExistente};
    // After a Yes the old field is removed first and the new one starts at the cursor, column 1,
    // not where the old one began.
    QTest::newRow("Alt on a field: Yes") << false << "A:E" << "@0,1 S A:H" << 0 << 0 << " {[hh:mm]}" << "0,8" << 0 << QStringList{PerguntaExistente};
    // While a field is open, Alt is ignored without a message and the next key still belongs to
    // that field.
    QTest::newRow("Alt during an open field") << false << "A:C" << "A:D t:k" << 0 << 0 << "{[c} " << "0,2" << 1 << nada;
    QTest::newRow("other Alt letters") << false << "" << "A:Q A:Z t:k" << 0 << 0 << "k " << "0,1" << 0 << nada;
    QTest::newRow("other Alt letter on a field: No") << false << "A:E" << "@0,1 N A:Q" << 0 << 0 << "{[e]} " << "0,1" << 0 << QStringList{PerguntaExistente};
    // The question comes even for a letter that creates nothing, so a Yes deletes the field and
    // leaves its cells blank.
    QTest::newRow("other Alt letter on a field: Yes") << false << "A:E" << "@0,1 S A:Q" << 0 << 0 << "    " << "0,1" << 0 << QStringList{PerguntaExistente};
    QTest::newRow("other Alt letter beyond 36") << false << "" << "@0,37 A:Q" << 0 << 37 << "   " << "0,37" << 0 << QStringList{AvisoGeral};
    // Enter goes to column 1 of the next row, not column 0, hence the blank in front of the c.
    QTest::newRow("plain text and Enter") << false << "" << "@4,7 t:ab ENT t:c" << 5 << 0 << " c " << "5,2" << 0 << nada;
    QTest::newRow("Enter on the last row") << false << "" << "@19,20 ENT" << 19 << 0 << "  " << "19,1" << 0 << nada;
    // The cursor cannot leave the last cell, so c overwrites the b written there and the a at
    // column 38 remains.
    QTest::newRow("cursor stays on the last cell") << false << "" << "@19,38 t:abc" << 19 << 37 << " ac" << "19,39" << 0 << nada;
    QTest::newRow("row end wraps") << false << "" << "@0,39 t:ab" << 1 << 0 << "b " << "1,1" << 0 << nada;
    QTest::newRow("ç writes nothing") << false << "" << "ç t:a" << 0 << 0 << "a " << "0,1" << 0 << nada;
    QTest::newRow("Backspace on plain text") << false << "t:abc" << "BS BS" << 0 << 0 << "a  " << "0,1" << 0 << nada;
    // The preparation puts z at the end of row 0 and y at the start of row 1. Backspace from there
    // steps back over the row end and erases the z.
    QTest::newRow("Backspace at column 0") << false << "@0,39 t:z t:y" << "@1,0 BS" << 0 << 38 << "  " << "0,39" << 0 << nada;
    // With no cell before the cursor, Backspace erases the cell under it and stays.
    QTest::newRow("Backspace at the first cell") << false << "t:a" << "@0,0 BS" << 0 << 0 << "  " << "0,0" << 0 << nada;
    QTest::newRow("Backspace behind a field: No") << false << "A:E" << "N BS" << 0 << 0 << "{[e]} " << "0,3" << 0 << QStringList{PerguntaApagar};
    // Backspace asks when the cell before the cursor is marked. A Yes removes the whole field but
    // does not move the cursor, and the plain x and y on either side stay.
    QTest::newRow("Backspace behind a field: Yes") << false << "t:x A:E t:y" << "@0,4 S BS" << 0 << 0 << "x   y" << "0,4" << 0 << QStringList{PerguntaApagar};
    QTest::newRow("Backspace in a field: Yes") << false << "A:D" << "@0,4 S BS" << 0 << 0 << "           " << "0,4" << 0 << QStringList{PerguntaApagar};
    // On a plain cell Delete changes nothing; it acts only on fields.
    QTest::newRow("Delete on plain text") << false << "t:ab" << "@0,0 DEL" << 0 << 0 << "ab" << "0,0" << 0 << nada;
    QTest::newRow("Delete on a field: Yes") << false << "t:q A:R" << "@0,2 S DEL" << 0 << 0 << "q   " << "0,2" << 0 << QStringList{PerguntaApagar};
    // After an opening bracket and one letter the cursor is at 2. Delete closes the field there
    // without asking, so b is plain text.
    QTest::newRow("Delete ends the open field") << false << "A:C t:a" << "DEL t:b" << 0 << 0 << "{[c}b" << "0,3" << 0 << nada;
    QTest::newRow("arrows end the open field") << false << "A:C t:a" << "DIR ESQ t:b" << 0 << 0 << "{[c}b " << "0,3" << 0 << nada;
    QTest::newRow("arrows stop at the edges") << false << "" << "ESQ CIMA" << 0 << 0 << " " << "0,0" << 0 << nada;
    // "@0,36 A:C t:abc A:E" makes one run across a row end: [cc] at 36-39, [e] at row 1.
    QTest::newRow("Obrigatório, the cursor's row") << false << "@0,36 A:C t:abc A:E" << "@1,1 OB" << 1 << 0 << "{[E]} " << "1,1" << 0 << nada;
    // The marks run on over the row end, but Obrigatório changes letters to capitals only in the
    // cursor's row. From row 1 the [cc] at the end of row 0 therefore keeps its small letters.
    QTest::newRow("Obrigatório, not the other row") << false << "@0,36 A:C t:abc A:E" << "@1,1 OB" << 0 << 35 << " {[cc]}" << "1,1" << 0 << nada;
    QTest::newRow("Obrigatório on a plain cell") << false << "A:E t:x" << "OB" << 0 << 0 << "{[e]}x" << "0,4" << 0 << nada;
    QTest::newRow("Não Obrigatório") << false << "A:L t:x @0,3 OB" << "@0,0 NOB" << 0 << 0 << "{[llllll]}x" << "0,0" << 0 << nada;
    // The change covers the marked run, not a single pair of brackets, so two touching fields
    // change together.
    QTest::newRow("Obrigatório stops at plain cells") << false << "A:E A:R" << "@0,1 OB" << 0 << 0 << "{[E][R]}" << "0,1" << 0 << nada;
    // ApagarCampo follows the marks over the row end in both directions and asks nothing: from row
    // 1 it also clears columns 36 to 39 of row 0. The next two rows check that the plain q and z
    // survive.
    QTest::newRow("ApagarCampo crosses a row end") << false << "t:q @0,36 A:C t:abc A:E t:z" << "@1,1 AP" << 0 << 35 << "     " << "1,1" << 0 << nada;
    QTest::newRow("ApagarCampo, next row") << false << "t:q @0,36 A:C t:abc A:E t:z" << "@0,37 AP" << 1 << 0 << "   z" << "0,37" << 0 << nada;
    QTest::newRow("ApagarCampo leaves plain cells") << false << "t:q @0,36 A:C t:abc A:E t:z" << "@0,37 AP" << 0 << 0 << "q " << "0,37" << 0 << nada;
    QTest::newRow("confirmation: text, brackets refused") << true << "" << "t:a[b]c" << 0 << 0 << "abc " << "0,3" << 0 << nada;
    QTest::newRow("confirmation: Alt and menu do nothing") << true << "" << "A:D M:3 t:x" << 0 << 0 << "x " << "0,1" << 0 << nada;
    QTest::newRow("confirmation: Backspace, Enter") << true << "t:ab" << "BS ENT t:c @0,0 BS" << 1 << 0 << " c" << "0,0" << 0 << nada;
    QTest::newRow("confirmation: last cell") << true << "" << "@19,39 t:ab" << 19 << 38 << " b" << "19,39" << 0 << nada;
    // clang-format on
}

void TstQtvTela::roteiros()
{
    QFETCH(bool, confirmacao);
    QFETCH(QString, preparo);
    QFETCH(QString, roteiro);
    QFETCH(int, linha);
    QFETCH(int, coluna);
    QFETCH(QString, esperado);
    QFETCH(QString, cursor);
    QFETCH(int, tipoCampo);
    QFETCH(QStringList, mensagens);

    Tela t(confirmacao ? ModeloTela::Tipo::Confirmacao : ModeloTela::Tipo::Formulario);
    t.executar(preparo);
    // Only the messages of the preparation are dropped; its cells, marks, cursor and any open
    // field are the starting point of the script.
    t.mensagens.clear();
    t.executar(roteiro);
    QCOMPARE(vista(t.modelo, linha, coluna, celulas(esperado)), esperado);
    QCOMPARE(QStringLiteral("%1,%2").arg(t.modelo.linha()).arg(t.modelo.coluna()), cursor);
    QCOMPARE(t.modelo.tipoCampo(), tipoCampo);
    QCOMPARE(t.mensagens, mensagens);
}

void TstQtvTela::descritores()
{
    // Three fields, one across a row end; after deleting one, two descriptors are left.
    Tela t;
    // These runs hold 10 cells, 4 + 3 = 7 cells over the row end, and 3 cells. Each ends in a
    // closing bracket, which gives type 0.
    t.executar("@0,0 A:D @0,36 A:C t:abc A:E @5,10 A:E");
    QByteArray esperado = descritor(0, 0, 0, 10) + descritor(0, 0, 36, 7) + descritor(0, 5, 10, 3);
    // The block has a fixed size of 40 descriptors of 6 bytes, with zeros after the last one used.
    esperado.append(QByteArray(240 - esperado.size(), '\0'));
    QCOMPARE(t.modelo.descritores().toHex(), esperado.toHex());

    // The deleted run was the middle one; the descriptor after it has to move up without leaving a
    // gap.
    t.executar("@1,0 AP");
    esperado = descritor(0, 0, 0, 10) + descritor(0, 5, 10, 3);
    esperado.append(QByteArray(240 - esperado.size(), '\0'));
    QCOMPARE(t.modelo.descritores().toHex(), esperado.toHex());

    // An open field gives the type of its last letter; a run up to the last cell is kept.
    Tela u;
    u.executar("@3,0 A:N t:12 ESQ @19,36 A:C t:abc");
    esperado = descritor(2, 3, 0, 3) + descritor(0, 19, 36, 4);
    esperado.append(QByteArray(240 - esperado.size(), '\0'));
    QCOMPARE(u.modelo.descritores().toHex(), esperado.toHex());

    // At most 40 runs are recorded.
    Tela v;
    // Ten single cells per row, four columns apart so that no two join into one run. Run 39, the
    // last one recorded, is at row 3, column 9 * 4 = 36.
    for (int i = 0; i < 45; ++i)
        v.modelo.setCelula(i / 10, (i % 10) * 4, 'e', true);
    const QByteArray d = v.modelo.descritores();
    QCOMPARE(d.size(), 240);
    QCOMPARE(d.mid(39 * 6).toHex(), descritor(6, 3, 36, 1).toHex());
}

void TstQtvTela::marcacaoRestaurada()
{
    // A run across a row end, a count past the last cell and descriptors off the screen.
    QByteArray tela(800, '\0');
    // Offset 38 puts the bracket and a c at the end of row 0 and the rest of the text at the start
    // of row 1.
    tela.replace(38, 5, "[cc]x");
    QByteArray campos = descritor(0, 0, 38, 4) + descritor(1, 20, 0, 3) + descritor(1, 0, 40, 3)
                        + descritor(0, 19, 38, 500) + descritor(1, 2, 0, 0);
    campos.append(QByteArray(240 - campos.size(), '\0'));
    Tela t;
    t.modelo.carregar(tela);
    t.modelo.marcarDescritores(campos);
    QCOMPARE(vista(t.modelo, 0, 37, 3), QStringLiteral(" {[c}"));
    QCOMPARE(vista(t.modelo, 1, 0, 3), QStringLiteral("{c]}x"));
    QCOMPARE(t.modelo.marcasLinha(19), QString(38, QLatin1Char('.')) + QStringLiteral("xx"));
    int marcadas = 0;
    for (int l = 0; l < ModeloTela::Linhas; ++l)
        marcadas += t.modelo.marcasLinha(l).count(QLatin1Char('x'));
    // Four cells of the first run and the two left on the last row, out of the 500 asked for. The
    // descriptors off the screen and the one with count 0 add nothing.
    QCOMPARE(marcadas, 6);
    QCOMPARE(t.modelo.tela(), tela);
}

void TstQtvTela::tipoDoMarcador()
{
    const QByteArray marcadores = "cndhferlsCN[]/: 0";
    // One entry per character of marcadores, in the same order; the loop indexes both, so the two
    // must keep the same length. Capitals, brackets and separators give 0.
    const int esperados[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < marcadores.size(); ++i)
        QCOMPARE(ModeloTela::TipoDoMarcador(marcadores.at(i)), esperados[i]);
    QCOMPARE(ModeloTela::TipoDoMarcador('\0'), 0);
}

void TstQtvTela::teclasNaGrade_data()
{
    QTest::addColumn<QString>("teclas"); // "@l,c" cursor, "A+x" Alt+x, "<esc>" "<ret>" "<bs>", else typed
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<QString>("cursor");
    QTest::addColumn<int>("mensagens");
    QTest::newRow("Alt+D at 29") << "@0,29 A+d" << 0 << 28 << " {[dd/mm/aa]} " << "0,39" << 0;
    QTest::newRow("Alt+D at 30") << "@0,30 A+d" << 0 << 29 << "  " << "0,30" << 1;
    QTest::newRow("Alt+C, keys, Esc") << "@0,0 A+c hello <esc>" << 0 << 0 << "{[ccccc]} " << "0,7" << 0;
    QTest::newRow("Enter") << "@0,5 a <ret> b" << 1 << 0 << " b " << "1,2" << 0;
    QTest::newRow("Backspace") << "@0,0 abc <bs>" << 0 << 0 << "ab  " << "0,2" << 0;
}

void TstQtvTela::teclasNaGrade()
{
    QFETCH(QString, teclas);
    QFETCH(int, linha);
    QFETCH(int, coluna);
    QFETCH(QString, esperado);
    QFETCH(QString, cursor);
    QFETCH(int, mensagens);

    Tela t;
    // Declared after the model's owner, so the grid is destroyed first and never outlives the
    // model it points to.
    GradeCaracteres grade(&t.modelo);
    grade.resize(800, 500);
    grade.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grade));
    // The grid hands keys to its owner, here straight to the model.
    QObject::connect(&grade, &GradeCaracteres::teclaPressionada, [&t](QKeyEvent* e) {
        // Tested before the text, because Esc, Enter, Backspace and Alt combinations can carry
        // text as well. The key code of a letter is its capital, so A+d reaches the model as D.
        if (e->modifiers() == Qt::AltModifier)
            t.modelo.alt(QChar(e->key()));
        else if (e->key() == Qt::Key_Escape)
            t.modelo.tecla(ModeloTela::Tecla::Esc);
        else if (e->key() == Qt::Key_Return)
            t.modelo.tecla(ModeloTela::Tecla::Enter);
        else if (e->key() == Qt::Key_Backspace)
            t.modelo.tecla(ModeloTela::Tecla::Backspace);
        else if (!e->text().isEmpty())
            t.modelo.digitar(e->text().at(0).unicode());
    });
    // Steps are split at blanks, so a step cannot type a blank itself.
    for (const QString& passo : teclas.split(QLatin1Char(' '))) {
        if (passo.startsWith(QLatin1Char('@'))) {
            const QStringList lc = passo.mid(1).split(QLatin1Char(','));
            t.modelo.setCursor(lc.at(0).toInt(), lc.at(1).toInt());
        } else if (passo.startsWith(QLatin1String("A+"))) {
            // Through the shortcut override, as a real key press is delivered.
            QKeyEvent sobrepor(QEvent::ShortcutOverride, Qt::Key_A + (passo.at(2).unicode() - 'a'), Qt::AltModifier,
                               passo.mid(2));
            QApplication::sendEvent(&grade, &sobrepor);
            // Accepting the override makes Qt deliver the combination to the grid as a key press
            // instead of looking for a menu shortcut.
            QVERIFY(sobrepor.isAccepted());
            QTest::keyClick(&grade, char(passo.at(2).unicode()), Qt::AltModifier);
        } else if (passo == QLatin1String("<esc>")) {
            QTest::keyClick(&grade, Qt::Key_Escape);
        } else if (passo == QLatin1String("<ret>")) {
            QTest::keyClick(&grade, Qt::Key_Return);
        } else if (passo == QLatin1String("<bs>")) {
            QTest::keyClick(&grade, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(&grade, passo);
        }
    }
    QCOMPARE(vista(t.modelo, linha, coluna, celulas(esperado)), esperado);
    QCOMPARE(QStringLiteral("%1,%2").arg(t.modelo.linha()).arg(t.modelo.coluna()), cursor);
    QCOMPARE(t.mensagens.size(), mensagens);
    // The cursor was moved in the model only, so this shows that the view's current cell follows
    // it.
    QCOMPARE(grade.currentIndex(), t.modelo.index(t.modelo.linha(), t.modelo.coluna()));
}

void TstQtvTela::cursorNaGradePorClique()
{
    Tela t;
    GradeCaracteres grade(&t.modelo);
    grade.resize(800, 500);
    grade.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grade));
    QObject::connect(&grade, &GradeCaracteres::pressionado, [&t](int l, int c, Qt::MouseButton b) {
        t.modelo.pressionar(l, c, b == Qt::LeftButton);
    });
    t.executar("A:C t:a");
    // visualRect gives viewport coordinates, which is why the click below goes to the viewport and
    // not to the grid.
    const QRect celula = grade.visualRect(t.modelo.index(2, 5));
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, Qt::NoModifier, celula.center());
    QCOMPARE(t.modelo.linha(), 2);
    QCOMPARE(t.modelo.coluna(), 5);
    // The click has to end the field opened by the script, not just move the cursor.
    QCOMPARE(t.modelo.tipoCampo(), 0);
    // Cell 0,0 holds the opening bracket of that field, and marked cells are drawn in red.
    QCOMPARE(grade.model()->data(t.modelo.index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    QCOMPARE(grade.model()->headerData(39, Qt::Horizontal).toString(), QStringLiteral("40"));
    // Without this a key press could open a cell editor and never reach the model's typing rules.
    QCOMPARE(grade.editTriggers(), QAbstractItemView::NoEditTriggers);
}

QTEST_MAIN(TstQtvTela)
#include "tst_qtv_tela.moc"
