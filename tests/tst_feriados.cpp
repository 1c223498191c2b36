// Holiday tables: the table editor on its own cache, and the register through the real main
// window and the scripted central.
#include "cargateste.h"
#include "cliconf.h"
#include "frmcadferiados.h"
#include "frmcadgrupoferiado.h"
#include "gravadorinterface.h"
#include "protocoloteste.h"
#include "registrojanelas.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <functional>

using P = protocoloTeste;

namespace
{
// Looks the widget up by its object name at any depth below o. A wrong name or type gives null,
// and callers mostly dereference the result at once, so the warning printed here is what names the
// missing field.
template <class T>
T* campo(QObject* o, const char* nome)
{
    T* w = o->findChild<T*>(QString::fromLatin1(nome));
    if (!w)
        qWarning("sem o campo %s", nome);
    return w;
}

// One character past the editor's limit of 50, so a stored or typed text of this length is cut and
// the expected cell is kLonga.left(50).
const QString kLonga = QString(51, QLatin1Char('x'));

// A cache of its own for the editor's tests: table 4 with four holidays, one description too long.
struct cacheEditor
{
    // The editor under test receives this object's address, so each test declares its cacheEditor
    // before the editor, which makes it the last of the two to be destroyed.
    cliConf conf;
    cacheEditor()
    {
        // The cache is opened before the first insert, and the destructor closes it.
        conf.iniciarBd();
        conf.insGrupoFeriado(QStringLiteral("4"), QStringLiteral("Nacionais"));
        // Arguments are the holiday's id, its table's id, the description and the date as
        // dd/MM/yyyy. The rows go in out of date order, so a list that came out sorted was sorted
        // by the code under test and not by the inserts.
        conf.insFeriado(QStringLiteral("11"), QStringLiteral("4"), QStringLiteral("Natal"), QStringLiteral("25/12/2023"));
        conf.insFeriado(QStringLiteral("12"), QStringLiteral("4"), QStringLiteral("Ano Novo"), QStringLiteral("01/01/2024"));
        conf.insFeriado(QStringLiteral("13"), QStringLiteral("4"), kLonga, QStringLiteral("02/01/2024"));
        // Two holidays on one date, inserted with the later description first: only a second
        // ordering by description puts "Abertura" (15) above "Aniversario" (14).
        conf.insFeriado(QStringLiteral("14"), QStringLiteral("4"), QStringLiteral("Aniversario"), QStringLiteral("15/12/2023"));
        conf.insFeriado(QStringLiteral("15"), QStringLiteral("4"), QStringLiteral("Abertura"), QStringLiteral("15/12/2023"));
        // Belongs to table 5 and must not appear when table 4 is edited.
        conf.insFeriado(QStringLiteral("21"), QStringLiteral("5"), QStringLiteral("Outra"), QStringLiteral("01/05/2024"));
    }
    ~cacheEditor() { conf.finalizarBd(); }
};

// Each row becomes "date|description". A cell with no item at all reads "-", so it can be told
// from an item whose text is empty.
QStringList linhas(const QTableWidget* t)
{
    QStringList r;
    for (int i = 0; i < t->rowCount(); ++i)
        r << (t->item(i, 0) ? t->item(i, 0)->text() : QStringLiteral("-")) + QLatin1Char('|')
                 + (t->item(i, 1) ? t->item(i, 1)->text() : QStringLiteral("-"));
    return r;
}

// A holiday as "id|description|yyyy-MM-dd".
QString texto(const stFeriado& f)
{
    // The id is replaced first, then the description and the date in a single arg call, so a
    // percent sign with a digit inside a description is not taken for a place to fill.
    return QStringLiteral("%1|%2|%3").arg(f.id).arg(f.descricao, f.data.toString(QStringLiteral("yyyy-MM-dd")));
}
QStringList textos(const QList<stFeriado>& l)
{
    QStringList r;
    for (const stFeriado& f : l)
        r << texto(f);
    return r;
}

// The holidays of a 349 frame, as texto() writes them.
QStringList feriadosDoQuadro(const quadroTeste& q)
{
    QList<QList<parametroTeste>> registros;
    const parametroTeste* p = q.parametro(3);
    // A missing or unreadable array gives a marker text instead of an empty list. The delete test
    // depends on this: its comparison with an empty list passes only if the array was sent and
    // held nothing.
    if (!p || !P::lerArray(p->valor, &registros))
        return {QStringLiteral("sem array")};
    QStringList r;
    for (const QList<parametroTeste>& reg : registros) {
        // Each nested record is wrapped in a frame object just to read its parameters by number: 0
        // the id, 1 the description, 2 the date as yyyy-MM-dd.
        quadroTeste x;
        x.parametros = reg;
        r << QStringLiteral("%1|%2|%3").arg(x.numero(0)).arg(x.texto(1), x.texto(2));
    }
    return r;
}

// Body of a reply to request 347: one record per table, with the id in parameter 0 and the name in
// parameter 1. An empty list still builds a valid array with no records.
QByteArray blocoGrupos(const QList<QPair<quint32, QString>>& grupos)
{
    QList<QByteArray> r;
    for (const auto& g : grupos)
        r << P::bloco({P::u32(0, g.first), P::latin1(1, g.second)});
    return cargaTeste::blocoArrays(r);
}

// Holidays: id, table, description, "dd/MM/yyyy".
struct feriadoTeste
{
    quint32 id;
    quint32 grupo;
    QString descricao;
    QString data;
};
// Body of a reply to request 348. On the wire the description is parameter 1 and the table's id
// parameter 2, the reverse of their order in feriadoTeste.
QByteArray blocoFeriados(const QList<feriadoTeste>& feriados)
{
    QList<QByteArray> r;
    for (const auto& f : feriados)
        r << P::bloco({P::u32(0, f.id), P::latin1(1, f.descricao), P::u32(2, f.grupo), P::latin1(3, f.data)});
    return cargaTeste::blocoArrays(r);
}

// Counts over the whole session, login included, so it can prove that a request was never sent as
// well as how often it was.
int contarCodigo(servidorTeste& s, quint16 codigo)
{
    int n = 0;
    for (const quadroTeste& q : s.recebidos())
        n += q.tipo == 'C' && q.codigo == codigo;
    return n;
}

// Keeps the order of arrival and any repeats, so comparing the result with {347, 348} checks the
// order and also that each was asked exactly once since index desde.
QList<quint16> codigosDesde(servidorTeste& s, int desde, const QList<quint16>& codigos)
{
    QList<quint16> r;
    const QList<quadroTeste> q = s.recebidos();
    for (int i = desde; i < q.size(); ++i)
        if (q.at(i).tipo == 'C' && codigos.contains(q.at(i).codigo))
            r << q.at(i).codigo;
    return r;
}

// Logs in, opens the register and answers its two requests: tables 2 "Alfa", 9 "Alfa", 5 "Zeta";
// table 2 holds two holidays.
bool abrirRegistro(sessaoTeste& s, QTableWidget** tabela)
{
    if (!s.logar() || !s.acionar(QStringLiteral("&Cadastro de Feriados")))
        return false;
    quadroTeste q347, q348;
    if (!s.aguardarPedido(347, &q347) || !s.aguardarPedido(348, &q348))
        return false;
    // Sent out of order on purpose. The list sorts by name, then equal names by id, so the rows
    // the tests select are 0 for table 2, 1 for table 9 and 2 for table 5 ("Zeta").
    s.responder(q347, blocoGrupos({{5, QStringLiteral("Zeta")}, {9, QStringLiteral("Alfa")}, {2, QStringLiteral("Alfa")}}));
    // Table 2 gets its later holiday first and table 5 gets none, which leaves "Zeta" free for the
    // test that fills it with its own holidays.
    s.responder(q348, blocoFeriados({{31, 2, QStringLiteral("Natal"), QStringLiteral("25/12/2024")},
                                     {30, 2, QStringLiteral("Ano Novo"), QStringLiteral("01/01/2024")},
                                     {40, 9, QStringLiteral("Outro"), QStringLiteral("01/05/2024")}}));
    *tabela = campo<QTableWidget>(s.janela<frmCadGrupoFeriado>(), "twGrupos");
    // The replies are handled by the event loop some time after they are sent, so the caller may
    // touch the rows only when this has returned true.
    return testsupport::esperarAte([&] { return (*tabela)->rowCount() == 3; });
}
} // namespace

// Qt Test runs the slots in the order declared and feeds each one from the _data function of its
// name. Each test builds its own cache or session, so none depends on what an earlier one left
// behind.
class tst_feriados : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void preenchimento();
    void celulas_data();
    void celulas();
    void salvar_data();
    void salvar();
    void ligacaoDireta();
    void lista();
    void adicionarEditar();
    void excluir();
    void fecharComEditor();
    void tabelaGrandeDemais();
};

void tst_feriados::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    // Fixed for the whole run before any window exists, so that the results do not vary with the
    // locale of the machine.
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
}

// The table's holidays from the cache, ordered by date (through the years, not by the text's
// day first), then by description; a stored description too long is told and cut while the rows are placed.
void tst_feriados::preenchimento()
{
    cacheEditor c;
    // Must exist before the editor: the box about the long description is raised while the
    // constructor fills the rows, and it is counted below.
    GravadorInterface g;
    frmCadFeriados e(nullptr, &c.conf, 4, QStringLiteral("Nacionais"));
    QCOMPARE(e.windowTitle(), QStringLiteral("Tabela de Feriados - Nacionais"));
    QCOMPARE(campo<QLineEdit>(&e, "leNomeGrupo")->text(), QStringLiteral("Nacionais"));
    auto* t = campo<QTableWidget>(&e, "twFeriados");
    // Sorted as text, 01/01/2024 would come first; by date it follows the three holidays of
    // December 2023.
    QCOMPARE(linhas(t), (QStringList{"15/12/2023|Abertura", "15/12/2023|Aniversario", "25/12/2023|Natal",
                                     "01/01/2024|Ano Novo", "02/01/2024|" + kLonga.left(50)}));
    // The holiday's id travels in the user data of the date cell. Row 0 is "Abertura", id 15; a
    // row added by hand carries 0 there.
    QCOMPARE(t->item(0, 0)->data(Qt::UserRole).toInt(), 15);
    // One box for the one long description: writing the cut text back into the cell does not raise
    // a second.
    QCOMPARE(g.mensagens.size(), 1);
    QCOMPARE(g.mensagens.at(0).tipo, InterfaceUsuario::Tipo::Critico);
    QCOMPARE(g.mensagens.at(0).titulo, QStringLiteral("Coluna Feriado Inválida"));
    QCOMPARE(g.mensagens.at(0).texto, QStringLiteral("A Coluna Feriado não pode conter mais que 50 caracteres.\r\n"
                                                     "Os caracteres excedentes serão excluídos."));

    // A new table: its title, no rows.
    frmCadFeriados n(nullptr, &c.conf, 0, QString());
    QCOMPARE(n.windowTitle(), QStringLiteral("Tabela de Feriados - Nova Tabela de Feriados"));
    QCOMPARE(campo<QTableWidget>(&n, "twFeriados")->rowCount(), 0);
}

void tst_feriados::celulas_data()
{
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("celula");
    QTest::addColumn<bool>("caixa");
    // Day and month may be typed without leading zeros, and the cell is rewritten as dd/MM/yyyy.
    QTest::newRow("data sem zeros") << 0 << "1/2/2024" << "01/02/2024" << false;
    QTest::newRow("data completa") << 0 << "29/02/2024" << "29/02/2024" << false;
    // A date that cannot be read empties the cell without a box; the complaint comes only on
    // saving. The year needs four digits, so 1/2/24 is refused too.
    QTest::newRow("dia inexistente") << 0 << "31/02/2024" << "" << false;
    QTest::newRow("palavra") << 0 << "amanhã" << "" << false;
    QTest::newRow("ano de dois dígitos") << 0 << "1/2/24" << "" << false;
    QTest::newRow("data vazia") << 0 << "" << "" << false;
    // The two sides of the limit: 50 characters stay as typed, while 51 lose the last one and
    // raise the box.
    QTest::newRow("descrição de 50") << 1 << QString(50, QLatin1Char('d')) << QString(50, QLatin1Char('d')) << false;
    QTest::newRow("descrição de 51") << 1 << QString(50, QLatin1Char('d')) + QLatin1Char('e') << QString(50, QLatin1Char('d'))
                                     << true;
}

// A typed cell passes through the check at once.
void tst_feriados::celulas()
{
    QFETCH(int, coluna);
    QFETCH(QString, digitado);
    QFETCH(QString, celula);
    QFETCH(bool, caixa);
    cacheEditor c;
    GravadorInterface g;
    frmCadFeriados e(nullptr, &c.conf, 0, QString());
    campo<QPushButton>(&e, "btnAdicionar")->click();
    auto* t = campo<QTableWidget>(&e, "twFeriados");
    QCOMPARE(t->rowCount(), 1);
    QCOMPARE(t->item(0, 0)->data(Qt::UserRole).toInt(), 0);
    // Setting the item's text stands in for typing. The check runs inside this call, so the
    // corrected text can be compared on the next line without waiting.
    t->item(0, coluna)->setText(digitado);
    QCOMPARE(t->item(0, coluna)->text(), celula);
    QCOMPARE(g.mensagens.size(), caixa ? 1 : 0);
}

using preparo = std::function<void(QDialog*)>;
// Qt Test stores column values through the meta-type system, so a std::function can be a column
// only once it is declared here.
Q_DECLARE_METATYPE(preparo)

void tst_feriados::salvar_data()
{
    QTest::addColumn<int>("tabela");
    QTest::addColumn<preparo>("preparar");
    QTest::addColumn<QString>("titulo"); // empty: saved
    QTest::addColumn<QString>("texto");  // saved: the holidays, "|"-joined per texto()
    // A new row goes to the bottom, so it is always the last one. The date passes through the cell
    // check as it is set: "31/02/2024" is already an empty cell when the save button is clicked.
    const auto linha = [](QDialog* d, const QString& data, const QString& descricao) {
        campo<QPushButton>(d, "btnAdicionar")->click();
        auto* t = campo<QTableWidget>(d, "twFeriados");
        t->item(t->rowCount() - 1, 0)->setText(data);
        t->item(t->rowCount() - 1, 1)->setText(descricao);
    };
    // The lambdas are wrapped in preparo explicitly because the row operator takes the type of its
    // operand, which must match the column's type.
    QTest::newRow("nome vazio") << 4 << preparo([](QDialog* d) { campo<QLineEdit>(d, "leNomeGrupo")->clear(); })
                                << "Nome Inválido" << "O Nome da Tabela de Feriados deve ser preenchido.";
    QTest::newRow("nome vazio antes da linha sem descrição")
        << 0 << preparo([linha](QDialog* d) { linha(d, "", ""); }) << "Nome Inválido"
        << "O Nome da Tabela de Feriados deve ser preenchido.";
    QTest::newRow("linha sem data nem descrição: a descrição")
        << 0 << preparo([linha](QDialog* d) {
               campo<QLineEdit>(d, "leNomeGrupo")->setText("Nova");
               linha(d, "", "");
           })
        << "Descrição Inválida" << "Todos os Feriados devem ter uma descrição.";
    // Table 4 fills five rows, so the added one is the sixth: the message counts rows from 1 and
    // does not use the id, which is 0 here.
    QTest::newRow("data ilegível: a linha pela posição")
        << 4 << preparo([linha](QDialog* d) { linha(d, "31/02/2024", "Falso"); }) << "Data Inválida"
        << "A data do feriado 6 - Falso é inválida, corrija a mesma antes de continuar.";
    // Row index 2 is "Natal", third by date though its id is 11, and the message says 3. The "x"
    // empties the date cell.
    QTest::newRow("posição na ordem atual")
        << 4 << preparo([](QDialog* d) { campo<QTableWidget>(d, "twFeriados")->item(2, 0)->setText("x"); })
        << "Data Inválida"
        << "A data do feriado 3 - Natal é inválida, corrija a mesma antes de continuar.";
    QTest::newRow("tabela vazia salva")
        << 0 << preparo([](QDialog* d) { campo<QLineEdit>(d, "leNomeGrupo")->setText("Vazia"); }) << "" << "";
    QTest::newRow("nome só de brancos salva")
        << 0 << preparo([](QDialog* d) { campo<QLineEdit>(d, "leNomeGrupo")->setText("   "); }) << "" << "";
    // Deleting acts on the current row, so "Natal" (id 11) is missing from the result while the
    // others keep their ids. The typed 7/9/2024 is read day first and comes out as 2024-09-07.
    QTest::newRow("ids guardados, nova com 0, removida ausente")
        << 4 << preparo([linha](QDialog* d) {
               auto* t = campo<QTableWidget>(d, "twFeriados");
               t->setCurrentCell(2, 1); // Natal
               campo<QPushButton>(d, "btnExcluir")->click();
               linha(d, "7/9/2024", "Independencia");
           })
        << ""
        << "15|Abertura|2023-12-15|14|Aniversario|2023-12-15|12|Ano Novo|2024-01-01|13|" + kLonga.left(50)
               + "|2024-01-02|0|Independencia|2024-09-07";
}

// The checks in order (name, then each row's description before its date); a failure keeps
// the editor open; a save keeps the rows top to bottom.
void tst_feriados::salvar()
{
    QFETCH(int, tabela);
    QFETCH(preparo, preparar);
    QFETCH(QString, titulo);
    QFETCH(QString, texto);
    cacheEditor c;
    GravadorInterface g;
    frmCadFeriados e(nullptr, &c.conf, tabela, tabela ? QStringLiteral("Nacionais") : QString());
    const int antes = g.mensagens.size();
    preparar(&e);
    // Taken after the preparation, because opening table 4 has already raised one box for its long
    // description. Only what the save itself shows is counted from here.
    const int depois = g.mensagens.size();
    // Neither Accepted (1) nor Rejected (0), so finding -1 after the click proves that the editor
    // was not closed.
    e.setResult(-1);
    campo<QPushButton>(&e, "btnSalvar")->click();
    if (titulo.isEmpty()) {
        QCOMPARE(g.mensagens.size(), depois);
        QCOMPARE(e.result(), int(QDialog::Accepted));
        QCOMPARE(e.getNome(), campo<QLineEdit>(&e, "leNomeGrupo")->text());
        QCOMPARE(textos(*e.getFeriados()).join(QLatin1Char('|')), texto);
        return;
    }
    Q_UNUSED(antes);
    QCOMPARE(g.mensagens.size(), depois + 1);
    QCOMPARE(g.mensagens.last().tipo, InterfaceUsuario::Tipo::Critico);
    QCOMPARE(g.mensagens.last().titulo, titulo);
    QCOMPARE(g.mensagens.last().texto, texto);
    QCOMPARE(e.result(), -1);
}

// The holiday list travels as a pointer valid only during the emission.
void tst_feriados::ligacaoDireta()
{
    int n = 0;
    const linhaLigacao* l = tabelaLigacoes(&n);
    int diretas = 0;
    for (int i = 0; i < n; ++i)
        if (QByteArray(l[i].sinal) == "insereAtualizaGrupoFeriado") {
            QCOMPARE(int(l[i].tipo), int(Qt::DirectConnection));
            ++diretas;
        }
    // Also guards the loop: if the signal were not in the table, the check of the connection type
    // would never have run.
    QCOMPARE(diretas, 1);
}

// Opening asks for the tables, then the holidays; the holidays reply, whoever asked, fills the
// list from the cache by name (two equal names two rows).
void tst_feriados::lista()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    auto* w = s.janela<frmCadGrupoFeriado>();
    QVERIFY(w);
    // Taken after the login, so that only the requests caused by opening the register are
    // compared.
    const int desde = s.principal().recebidos().size();
    QVERIFY(s.acionar(QStringLiteral("&Cadastro de Feriados")));
    QCOMPARE(w->windowTitle(), QStringLiteral("Tabelas de Feriados"));
    quadroTeste q347, q348;
    QVERIFY(s.aguardarPedido(347, &q347));
    QVERIFY(s.aguardarPedido(348, &q348));
    QCOMPARE(codigosDesde(s.principal(), desde, {347, 348}), (QList<quint16>{347, 348}));
    QVERIFY(w->isVisible());
    auto* t = campo<QTableWidget>(w, "twGrupos");
    QCOMPARE(t->horizontalHeaderItem(0)->text(), QStringLiteral("Tabela de Feriado"));

    // No tables: the only header is "Tabela de Feriados".
    s.responder(q347, blocoGrupos({}));
    s.responder(q348, blocoFeriados({}));
    // The row count may be 0 before the replies as well, so the wait is on the header, which goes
    // from "Feriado" to "Feriados" once they are handled.
    ESPERAR_IGUAL(t->horizontalHeaderItem(0)->text(), QStringLiteral("Tabela de Feriados"));
    QCOMPARE(t->rowCount(), 0);
    QCOMPARE(t->columnCount(), 1);
    // Edit and delete without a row: nothing.
    const int dialogos = s.prompts().dialogos.size();
    campo<QPushButton>(w, "btnEditar")->click();
    campo<QPushButton>(w, "btnExcluir")->click();
    QCOMPARE(s.prompts().dialogos.size(), dialogos);
    QVERIFY(s.prompts().mensagens.isEmpty());

    // Another requester's holidays reply refills the list from the cache.
    s.janela()->principal()->getGruposFeriados(s.janela());
    QVERIFY(s.aguardarPedido(347, &q347));
    // The first name carries markup for the tooltip check at the end, and table 9 is sent before
    // table 2 to show that equal names are ordered by id.
    s.responder(q347, blocoGrupos({{5, QStringLiteral("Zeta <b>")}, {9, QStringLiteral("Alfa")}, {2, QStringLiteral("Alfa")}}));
    s.janela()->principal()->getFeriados(s.janela());
    QVERIFY(s.aguardarPedido(348, &q348));
    s.responder(q348, blocoFeriados({}));
    ESPERAR_IGUAL(t->rowCount(), 3);
    QStringList l;
    for (int i = 0; i < 3; ++i)
        l << t->item(i, 0)->text() + QLatin1Char('#') + QString::number(t->item(i, 0)->data(Qt::UserRole).toInt());
    QCOMPARE(l, (QStringList{"Alfa#2", "Alfa#9", "Zeta <b>#5"}));
    // Qt shows a tooltip that looks like HTML as rich text, so the name has to be escaped for
    // "<b>" to be seen as written.
    QVERIFY(t->item(2, 0)->toolTip().contains(QStringLiteral("&lt;b&gt;")));
}

// Add and edit through the editor: 349 with acao 1 (id 0) or 2 (the row's id), the name and
// the nested holidays; the box for this window's own acknowledgement only, then the list again.
void tst_feriados::adicionarEditar()
{
    sessaoTeste s;
    QTableWidget* t = nullptr;
    QVERIFY(abrirRegistro(s, &t));
    auto* w = s.janela<frmCadGrupoFeriado>();

    QString titulo;
    // Queued before the click because the editor is handed to this function during it. The click
    // returns only when the editor is done, so titulo can be compared straight after.
    s.prompts().respostasDialogo.enqueue([&titulo](QDialog* d) {
        titulo = d->windowTitle();
        campo<QLineEdit>(d, "leNomeGrupo")->setText(QStringLiteral("Regionais"));
        campo<QPushButton>(d, "btnAdicionar")->click();
        auto* f = campo<QTableWidget>(d, "twFeriados");
        f->item(0, 0)->setText(QStringLiteral("9/7/2024"));
        f->item(0, 1)->setText(QStringLiteral("Revolução"));
        campo<QPushButton>(d, "btnSalvar")->click();
        return d->result();
    });
    campo<QPushButton>(w, "btnAdicionar")->click();
    QCOMPARE(titulo, QStringLiteral("Tabela de Feriados - Nova Tabela de Feriados"));
    quadroTeste q349;
    QVERIFY(s.aguardarPedido(349, &q349));
    QCOMPARE(q349.numero(0), quint64(1));
    QCOMPARE(q349.numero(1), quint64(0));
    QCOMPARE(q349.texto(2), QStringLiteral("Regionais"));
    QCOMPARE(feriadosDoQuadro(q349), (QStringList{"0|Revolução|2024-07-09"}));

    // Another requester's acknowledgement shows nothing and asks nothing.
    s.janela()->principal()->insereAtualizaGrupoFeriado(s.janela(), 2, 5, QStringLiteral("x"), nullptr);
    quadroTeste alheio;
    QVERIFY(s.aguardarPedido(349, &alheio));
    const int desde = s.principal().recebidos().size();
    // Answered before the register's own save, so it is handled first. If the register reacted to
    // it, the extra requests would show in the list of codes below, or the extra box in the later
    // count of two.
    s.responder(alheio, QByteArray());
    s.responder(q349, QByteArray());
    ESPERAR_IGUAL(s.prompts().mensagens.size(), 1);
    QCOMPARE(s.prompts().mensagens.last().tipo, InterfaceUsuario::Tipo::Informacao);
    QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("OK"));
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Tabela de Feriados \"Salva\" com Sucesso!"));
    QCOMPARE(s.prompts().leiturasNaAbertura.last(), 0);
    QVERIFY(s.aguardarPedido(347));
    QVERIFY(s.aguardarPedido(348));
    QCOMPARE(codigosDesde(s.principal(), desde, {347, 348}), (QList<quint16>{347, 348}));

    // Edit by double click on the second "Alfa" (table 9): its name and its holiday, acao 2.
    QStringList mostrado;
    s.prompts().respostasDialogo.enqueue([&mostrado](QDialog* d) {
        mostrado << d->windowTitle() << linhas(campo<QTableWidget>(d, "twFeriados"));
        campo<QPushButton>(d, "btnSalvar")->click();
        return d->result();
    });
    // Emitting the signal does not move the selection as a real double click would, so the row is
    // made current first.
    t->setCurrentCell(1, 0);
    emit t->doubleClicked(t->model()->index(1, 0));
    QCOMPARE(mostrado, (QStringList{"Tabela de Feriados - Alfa", "01/05/2024|Outro"}));
    QVERIFY(s.aguardarPedido(349, &q349));
    QCOMPARE(q349.numero(0), quint64(2));
    QCOMPARE(q349.numero(1), quint64(9));
    QCOMPARE(q349.texto(2), QStringLiteral("Alfa"));
    QCOMPARE(feriadosDoQuadro(q349), (QStringList{"40|Outro|2024-05-01"}));

    // "Editar" on table 2: both holidays in the date text's order; a cancelled editor sends nothing.
    t->setCurrentCell(0, 0);
    s.prompts().respostasDialogo.enqueue([&mostrado](QDialog* d) {
        mostrado = linhas(campo<QTableWidget>(d, "twFeriados"));
        return int(QDialog::Rejected);
    });
    campo<QPushButton>(w, "btnEditar")->click();
    QCOMPARE(mostrado, (QStringList{"01/01/2024|Ano Novo", "25/12/2024|Natal"}));
    // q349 is still the save of table 9, whose acknowledgement has been held back until now; it
    // brings the second box.
    s.responder(q349, QByteArray());
    ESPERAR_IGUAL(s.prompts().mensagens.size(), 2);
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Tabela de Feriados \"Salva\" com Sucesso!"));
    // The new table, the other requester's save and the edit of table 9 make three; the cancelled
    // editor adds none.
    QCOMPARE(contarCodigo(s.principal(), 349), 3);
}

// Delete: the question; "&Não" sends nothing; "&Sim" sends acao 3 with the id, an empty name
// and no holidays; its acknowledgement says "Excluída".
void tst_feriados::excluir()
{
    sessaoTeste s;
    QTableWidget* t = nullptr;
    QVERIFY(abrirRegistro(s, &t));
    auto* w = s.janela<frmCadGrupoFeriado>();
    t->setCurrentCell(2, 0);
    // Answers are button indexes: 0 is "&Sim" and 1 is "&Não".
    s.prompts().respostasBotao.enqueue(1);
    campo<QPushButton>(w, "btnExcluir")->click();
    QCOMPARE(s.prompts().mensagens.size(), 1);
    QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Excluir"));
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Deseja excluir a Tabela de Feriados \"Zeta\"?"));
    QCOMPARE(s.prompts().mensagens.last().botoesTexto, (QStringList{"&Sim", "&Não"}));
    QCOMPARE(s.prompts().mensagens.last().escapeIndice, -1);
    s.prompts().respostasBotao.enqueue(0);
    campo<QPushButton>(w, "btnExcluir")->click();
    quadroTeste q349;
    QVERIFY(s.aguardarPedido(349, &q349));
    // One frame after two clicks: the refused question sent nothing.
    QCOMPARE(contarCodigo(s.principal(), 349), 1);
    QCOMPARE(q349.numero(0), quint64(3));
    QCOMPARE(q349.numero(1), quint64(5));
    QCOMPARE(q349.texto(2), QString());
    QCOMPARE(feriadosDoQuadro(q349), QStringList());
    s.responder(q349, QByteArray());
    // Two questions and one acknowledgement.
    ESPERAR_IGUAL(s.prompts().mensagens.size(), 3);
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Tabela de Feriados \"Excluída\" com Sucesso!"));
    QVERIFY(s.aguardarPedido(347));
    QVERIFY(s.aguardarPedido(348));
}

// Closing the register (the logout does) ends an open editor with 0: nothing is sent.
void tst_feriados::fecharComEditor()
{
    sessaoTeste s;
    QTableWidget* t = nullptr;
    QVERIFY(abrirRegistro(s, &t));
    auto* w = s.janela<frmCadGrupoFeriado>();
    int resultado = -1;
    frmMain* janela = s.janela();
    GravadorInterface& prompts = s.prompts();
    prompts.respostasDialogo.enqueue([&resultado, janela, &prompts](QDialog* d) {
        campo<QLineEdit>(d, "leNomeGrupo")->setText(QStringLiteral("Nunca salva"));
        // The recorder does not run the dialog itself, so it is shown and waited for here. The
        // local loop ends on the dialog's finished signal, whoever closes it.
        d->show();
        QEventLoop espera;
        QObject::connect(d, &QDialog::finished, &espera, &QEventLoop::quit);
        // Runs only once the loop below is turning, so the logout finds the editor open. The
        // queued 0 answers the logout's question.
        QTimer::singleShot(0, janela, [janela, &prompts] {
            prompts.respostasBotao.enqueue(0);
            janela->logar(); // logs out
        });
        espera.exec();
        resultado = d->result();
        return resultado;
    });
    campo<QPushButton>(w, "btnAdicionar")->click();
    QCOMPARE(resultado, 0);
    ESPERAR_VERDADE(!w->isVisible());
    QCOMPARE(contarCodigo(s.principal(), 349), 0);
}

// A table too large for one message is refused before a ticket, and the register says so.
void tst_feriados::tabelaGrandeDemais()
{
    sessaoTeste s;
    QTableWidget* t = nullptr;
    QVERIFY(abrirRegistro(s, &t));
    auto* w = s.janela<frmCadGrupoFeriado>();
    // Written straight into the session's cache, with no request. The descriptions alone come to
    // 50,000 characters, yet each is padded to exactly 50, so the editor raises no box of its own
    // and the one message awaited below is the refusal.
    for (int i = 0; i < 1000; ++i)
        s.conf().insFeriado(QString::number(1000 + i), QStringLiteral("5"),
                            QStringLiteral("Feriado municipal %1").arg(i).leftJustified(50, QLatin1Char('.')),
                            QDate(2024, 1, 1).addDays(i).toString(QStringLiteral("dd/MM/yyyy")));
    t->setCurrentCell(2, 0); // Zeta, table 5
    int linhasEditor = 0;
    s.prompts().respostasDialogo.enqueue([&linhasEditor](QDialog* d) {
        linhasEditor = campo<QTableWidget>(d, "twFeriados")->rowCount();
        campo<QPushButton>(d, "btnSalvar")->click();
        return d->result();
    });
    campo<QPushButton>(w, "btnEditar")->click();
    // Shows that the whole table reached the editor, so the refusal belongs to the sending and not
    // to the loading.
    QCOMPARE(linhasEditor, 1000);
    ESPERAR_IGUAL(s.prompts().mensagens.size(), 1);
    QCOMPARE(s.prompts().mensagens.last().tipo, InterfaceUsuario::Tipo::Critico);
    QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Tabelas de Feriados"));
    QVERIFY(s.prompts().mensagens.last().texto.contains(QStringLiteral("não foi enviado")));
    // No 349 went out: a later request is the next frame the central saw.
    emit w->getGruposFeriados(w);
    QVERIFY(s.aguardarPedido(347));
    QCOMPARE(contarCodigo(s.principal(), 349), 0);
}

// The moc output is included after this because the Q_OBJECT class is declared in this .cpp and
// not in a header.
QTEST_MAIN(tst_feriados)
#include "tst_feriados.moc"
