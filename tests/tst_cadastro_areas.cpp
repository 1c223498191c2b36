// The area register through the real main window logged in to the scripted central: the load
// chain and its wait box, the row table, filter and selection, add, edit and delete, the web map
// (a recording dialog in place of the view), its address and statements, the copy of an area
// with its name dialog, and the area import (file dialog, sizes, model, inconsistencies, save).
#include "cliconf.h"
#include "embarqueaguarde.h"
#include "frmcadareajaembarcada.h"
#include "frmcadareaonline.h"
#include "frmcadareaonlinewebframe.h"
#include "frmimpareainconsistencias.h"
#include "importacaoareas.h"
#include "frmmain.h"
#include "itemdatahora.h"
#include "protocoloteste.h"
#include "roteiroareas.h"
#include "roteirorotograma.h"
#include "frmrotogramafalado.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using P = protocoloTeste;
using A = frmCadAreaOnlineWebFrame::Areas;

namespace {

// One opening of the web map, as the register asked for it.
struct aberturaMapa
{
    // A copy of the list the register passed, so a test can read it after the register has changed
    // or freed its own.
    QList<A> areas;
    quint32 login = 0;
    QString chave;
    QString url;
};
// Filled by the mapaGravado constructor. init() empties it before each test, and tests that open
// the map more than once also clear it in between, so that size() == 1 means one new opening.
QList<aberturaMapa> g_mapas;

// Stands in for the web map dialog. Being constructed is all it has to do: the opening is recorded
// there, before the dialog runs, so a map closed at once is still counted.
class mapaGravado : public QDialog
{
public:
    mapaGravado(const QList<A>* areas, quint32 login, const QString& chave, const QString& url)
    {
        // Dereferences the pointer to store the areas by value; keeping the pointer would tie the
        // record to the lifetime of the register's list.
        g_mapas << aberturaMapa{*areas, login, chave, url};
    }
};

// Texts of one column from top to bottom. A cell without an item gives an empty string rather than
// being skipped, so an index in the result is also a row number, which linhaDe() relies on.
QStringList coluna(const QTableWidget* t, int c)
{
    QStringList r;
    for (int i = 0; i < t->rowCount(); ++i)
        r << (t->item(i, c) ? t->item(i, c)->text() : QString());
    return r;
}

// Names (column 1) of the rows the filter left on screen, in table order. That order depends on
// the sorting, so callers sort the result before comparing names.
QStringList visiveis(const QTableWidget* t)
{
    QStringList r;
    for (int i = 0; i < t->rowCount(); ++i)
        if (!t->isRowHidden(i))
            r << t->item(i, 1)->text();
    return r;
}

} // namespace

// One login, one register window and one scripted central serve all the tests, and Qt Test runs
// the slots in declaration order. Areas added by a copy or an import and the recorded requests
// carry over, so order matters: cadeiaDeCarga() expects exactly the six default areas, and
// copiaDePoligono() expects no 416 so far, which holds only ahead of importacaoDoExemplo().
class tst_cadastro_areas : public QObject
{
    Q_OBJECT

    std::unique_ptr<sessaoTeste> s;
    // Plays the central for the area requests: it holds the registered areas, keeps the requests
    // received in 'pedidos', and answers them by itself while 'automatico' is true.
    std::unique_ptr<roteiroAreas> r;
    // The route-sheet window reloads after each load of the register, which waits for it.
    std::unique_ptr<roteiroRotograma> rotograma;
    // Borrowed from the session and set in initTestCase(); it must not be used once
    // cleanupTestCase() has reset 's'.
    FrmCadAreaOnline* j = nullptr;

    // The widgets are reached by object name, so renaming one in the form makes these lookups
    // return null.
    QTableWidget* tabela() const { return j->findChild<QTableWidget*>(QStringLiteral("listaAreas")); }
    QPushButton* botao(const char* nome) const { return j->findChild<QPushButton*>(QLatin1String(nome)); }
    // Number of requests with this code that the register itself made. The ticket leads back to
    // the requester, which leaves out the same codes sent by the route-sheet window. The count
    // runs on from test to test, so callers compare it with a value taken earlier.
    int contar(quint16 codigo) const
    {
        int n = 0;
        for (const quadroTeste& q : r->pedidos)
            n += q.codigo == codigo && s->conf().getComando(q.ticket).solicitante == j;
        return n;
    }
    // Opens the register (or reloads it) and waits for the end of the load.
    bool carregar()
    {
        // Taken before the load starts. 411 is the last request of the chain, so a higher count
        // shows that this load, and not an earlier one, got to its end.
        const int antes = contar(411);
        if (j->isVisible())
            j->exibir();
        else if (!s->acionar(QStringLiteral("Desenhar Área Online")))
            return false;
        // Both conditions are needed: the box is also hidden before the load begins, and the 411
        // is counted before its reply has been handled.
        return testsupport::esperarAte([&] { return contar(411) > antes && !j->janelaAguarde()->isVisible(); });
    }
    // Waits until the reload after an action has ended.
    bool aguardarRecarga(int antes411)
    {
        // 'antes411' must be read before the click that causes the reload. Passing antes411 + 1
        // waits for a second reload, as when a copy reloads the list and the closing of the map
        // reloads it again.
        return testsupport::esperarAte([&] { return contar(411) > antes411 && !j->janelaAguarde()->isVisible(); });
    }
    // The next request of this code made by the register (others, of the map's windows, pass).
    bool aguardarDoCadastro(quint16 codigo, quadroTeste* q)
    {
        // Frames of other requesters are taken and dropped on the way; the loop gives up when
        // aguardarPedido() itself fails.
        while (s->aguardarPedido(codigo, q))
            if (s->conf().getComando(q->ticket).solicitante == j)
                return true;
        return false;
    }
    // Answers the next 190, 410 and 411 in turn (while 'automatico' is off).
    bool responderCadeia()
    {
        // The order is fixed by the register, which asks for the next list only after the reply to
        // the one before: ZPT areas (190), polygons (410), circles (411).
        for (quint16 codigo : {190, 410, 411}) {
            quadroTeste q;
            if (!aguardarDoCadastro(codigo, &q))
                return false;
            r->responder(q);
        }
        return testsupport::esperarAte([&] { return !j->janelaAguarde()->isVisible(); });
    }
    // Gives -1 for a name that is not in the table. Rows move with each load and sort, so the row
    // is looked up again each time instead of being kept.
    int linhaDe(const QString& nome) const { return coluna(tabela(), 1).indexOf(nome); }
    // Selects exactly these rows. In MultiSelection mode each selectRow() adds to the selection,
    // whereas in ExtendedSelection mode it would replace the row selected before; the extended
    // mode is put back afterwards.
    void selecionar(const QStringList& nomes)
    {
        tabela()->clearSelection();
        tabela()->setSelectionMode(QAbstractItemView::MultiSelection);
        for (const QString& n : nomes)
            tabela()->selectRow(linhaDe(n));
        tabela()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    // Two areas of each kind, one with the rule and one without, so a full load gives six rows,
    // three of them marked. The odd values are there for particular tests, as noted beside them.
    static void dadosPadrao(roteiroAreas& r)
    {
        roteiroAreas::zpt z1;
        z1.id = 7;
        z1.nome = QStringLiteral("ZPT Norte");
        z1.descricao = QStringLiteral("\"desc zpt\"");
        z1.latitude1 = -25.1;
        z1.longitude1 = -49.1;
        z1.latitude2 = -25.2;
        z1.longitude2 = -49.2;
        z1.regra = 1;
        z1.data = QStringLiteral("2019-01-10 08:00:00");
        roteiroAreas::zpt z2;
        z2.id = 8;
        z2.nome = QStringLiteral("abc zona");
        roteiroAreas::poligono p1;
        // Above 2147483647, the largest signed 32-bit value: if the id went through a signed
        // integer anywhere it would come out as -1294967296.
        p1.id = 3000000000u;
        p1.nome = QStringLiteral("Poligono Sul");
        p1.regra = 1;
        // No two vertices are alike and latitude and longitude differ clearly, so a changed order
        // or swapped coordinates shows up in copiaDePoligono().
        p1.vertices = {{-25.5, -49.5}, {-25.6, -49.4}, {-25.7, -49.6}};
        roteiroAreas::poligono p2;
        p2.id = 21;
        p2.nome = QStringLiteral("Outra");
        // The name "Outra" does not contain "abc", so filtroESelecao() can find this area only
        // through its login.
        p2.login = QStringLiteral("xABCx");
        roteiroAreas::circular c1;
        c1.id = 9;
        c1.nome = QStringLiteral("Circulo");
        c1.descricao = QStringLiteral("centro");
        // The fraction tells truncation from rounding: a copy must send 150, not 151.
        c1.raio = QStringLiteral("150.9");
        // A rule value other than 1, which must still count as having the rule.
        c1.regra = 2;
        roteiroAreas::circular c2;
        c2.id = 10;
        c2.nome = QStringLiteral("Circ B");
        r.zpts = {z1, z2};
        r.poligonos = {p1, p2};
        r.circulares = {c1, c2};
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void linhas_data();
    void linhas();
    void ordemDasDatas();
    void endereco_data();
    void endereco();
    void instrucoes_data();
    void instrucoes();

    void cadeiaDeCarga();
    void caixaDeEspera();
    void filtroESelecao();
    void adicionarEditarExcluir();
    void mapa();
    void enderecosInvalidosELog();
    void copia();
    void copiaDePoligono();
    void propostas_data();
    void propostas();
    void dialogoDeNome();

    void importacaoDoExemplo();
    void tamanhosDeArquivo();
    void modeloSalvo();
    void poligonoGrandeDemais();
    void dialogoDeInconsistencias();
    void renomearEExcluir();
};

// Runs once, ahead of all tests. The data and both scripts are in place before the login, so list
// requests made from then on find their answers.
void tst_cadastro_areas::initTestCase()
{
    // The factory is static, so it serves any register window in the process until it is replaced.
    // The lambda captures nothing and therefore depends on no test object.
    FrmCadAreaOnline::definirFabricaMapa([](QWidget*, const QList<A>* areas, uint32_t login, const QString& chave,
                                            const QString& url) -> QDialog* {
        return new mapaGravado(areas, login, chave, url);
    });
    s = std::make_unique<sessaoTeste>();
    r = std::make_unique<roteiroAreas>(s->principal());
    r->endereco = QStringLiteral("https://mapa.exemplo/areas.html");
    rotograma = std::make_unique<roteiroRotograma>(s->principal());
    // The route-sheet window's own area lists are answered even while the test answers the
    // register's by hand.
    connect(&s->principal(), &servidorTeste::quadroRecebido, this, [this](const quadroTeste& q) {
        // The check on 'automatico' keeps a request from being answered twice, since the script
        // replies by itself while it is on. The cast gives null when the requester is the
        // register, which leaves those requests to the test.
        if (q.tipo == 'C' && !r->automatico && (q.codigo == 190 || q.codigo == 410 || q.codigo == 411)
            && qobject_cast<frmRotogramaFalado*>(s->conf().getComando(q.ticket).solicitante.data()))
            r->responder(q);
    });
    dadosPadrao(*r);
    QVERIFY(s->logar());
    // The window is taken from the session, not created here, so it is the one that the menu
    // action opens.
    j = s->janela<FrmCadAreaOnline>();
    QVERIFY(j);
}

void tst_cadastro_areas::cleanupTestCase()
{
    // The scripts were built on the session's server, so they go first and the session last.
    FrmCadAreaOnline::definirFabricaMapa(nullptr);
    rotograma.reset();
    r.reset();
    s.reset();
}

// Qt Test calls this before each test function and also before each data row. It undoes what a
// test that stopped halfway may have left: recorded maps and messages, and manual answering.
void tst_cadastro_areas::init()
{
    g_mapas.clear();
    s->prompts().mensagens.clear();
    r->automatico = true;
    // Every wait below takes a frame of this test.
    s->principal().limparRecebidos();
}

// ---- pure tables ------------------------------------------------------------------------------

void tst_cadastro_areas::linhas_data()
{
    // Values read from the built row are paired with the expected ones. The rows are built here,
    // in the data function, so linhas() has only to compare.
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("tipoEsperado");
    QTest::addColumn<bool>("regra");
    QTest::addColumn<bool>("regraEsperada");
    QTest::addColumn<quint32>("id");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("dataVazia");

    // Each of the three builders makes the same area (id 3000000000, name "Sul", login "op9") from
    // the data of one kind, so linhas() can check those fields with constants.
    auto poligono = [](const char* regra, const char* data) {
        return FrmCadAreaOnline::linhaDePoligono(
            {"3000000000", "Sul", "4", "op9", QString::fromLatin1(data), QString::fromLatin1(regra)});
    };
    auto circular = [](qint32 regra) {
        return FrmCadAreaOnline::linhaDe(
            dadosAreaCircular(3000000000u, "Sul", "d", 1, 2, 3, "op9", "2019-01-02 10:00:00", regra));
    };
    auto zpt = [](quint8 regra, const char* data) {
        return FrmCadAreaOnline::linhaDe(dadosAreaZpt(3000000000u, "Sul", "d", 1, 2, 3, 4, "op9", data, regra));
    };
    // Polygons bring the rule as text, where "1" is true and "0" or "x" is false. Circles bring a
    // number, where 2 is true and 0 is false. A date not written as "yyyy-MM-dd hh:mm:ss" must
    // give an empty date cell.
    const struct
    {
        const char* caso;
        FrmCadAreaOnline::linhaArea l;
        const char* tipo;
        bool regra;
        bool dataVazia;
    } casos[] = {
        {"poligono regra 1", poligono("1", "2019-01-02 10:00:00"), "AREA", true, false},
        {"poligono regra 0", poligono("0", "2019-01-02 10:00:00"), "AREA", false, false},
        {"poligono regra x", poligono("x", "2019-01-02 10:00:00"), "AREA", false, false},
        {"poligono data ruim", poligono("1", "02/01/2019 10:00"), "AREA", true, true},
        {"circular regra 2", circular(2), "CIRCULAR", true, false},
        {"circular regra 0", circular(0), "CIRCULAR", false, false},
        {"zpt com regra", zpt(1, "2019-01-02 10:00:00"), "AREA ZPT", true, false},
        {"zpt sem regra, data ruim", zpt(0, "x"), "AREA ZPT", false, true},
    };
    // The literal 'caso' names the data row in the test output; the remaining values follow the
    // order of the addColumn() calls, which QFETCH depends on.
    for (const auto& c : casos)
        QTest::newRow(c.caso) << c.l.tipo << QString::fromLatin1(c.tipo) << c.l.regra << c.regra << c.l.id << c.l.nome
                              << c.l.login << c.l.data << c.dataVazia;
}

void tst_cadastro_areas::linhas()
{
    QFETCH(QString, tipo);
    QFETCH(QString, tipoEsperado);
    QFETCH(bool, regra);
    QFETCH(bool, regraEsperada);
    QFETCH(quint32, id);
    QFETCH(QString, nome);
    QFETCH(QString, login);
    QFETCH(QString, data);
    QFETCH(bool, dataVazia);
    QCOMPARE(tipo, tipoEsperado);
    QCOMPARE(regra, regraEsperada);
    // The unsigned id is kept whole (never a negative number).
    QCOMPARE(id, 3000000000u);
    QCOMPARE(nome, QStringLiteral("Sul"));
    QCOMPARE(login, QStringLiteral("op9"));
    // An unreadable date must leave both the shown text and the sort value empty, so that the cell
    // neither shows a wrong date nor takes part in the order with one.
    ItemDataHora item(data);
    QCOMPARE(item.text().isEmpty(), dataVazia);
    QCOMPARE(item.data(Qt::UserRole).toDateTime().isValid(), !dataVazia);
}

// Dates must sort by time and not by the text shown. As short text with the day first, 31/12/2018
// would come after 10/01/2019; by its value it comes before.
void tst_cadastro_areas::ordemDasDatas()
{
    // A default-constructed QLocale is a copy of the current default, kept so that the last line
    // can put it back for the tests that follow.
    const QLocale antes;
    for (const char* nome : {"pt_BR", "en_GB"}) {
        QLocale::setDefault(QLocale(QLatin1String(nome)));
        QTableWidget t(0, 1);
        // With sorting on, setItem() could move the row just filled and the next index would hit
        // the wrong row; the sort is done once, after filling.
        t.setSortingEnabled(false);
        const QStringList datas = {"2019-01-10 08:00:00", "x", "2019-01-02 10:00:00", "2018-12-31 23:59:59"};
        t.setRowCount(datas.size());
        for (int i = 0; i < datas.size(); ++i)
            t.setItem(i, 0, new ItemDataHora(datas.at(i)));
        t.sortItems(0, Qt::AscendingOrder);
        QStringList ordem;
        for (int i = 0; i < t.rowCount(); ++i)
            ordem << t.item(i, 0)->data(Qt::UserRole).toDateTime().toString(QStringLiteral("yyyy-MM-dd"));
        // The unreadable "x" has an invalid date, whose toString() is empty, and it sorts before
        // the real dates.
        QCOMPARE(ordem, QStringList({"", "2018-12-31", "2019-01-02", "2019-01-10"}));
        // Row 3 holds the latest date, 2019-01-10. Its text must follow the default locale, which
        // changes on each pass of the loop.
        QCOMPARE(t.item(3, 0)->text(), QLocale().toString(QDateTime(QDate(2019, 1, 10), QTime(8, 0)), QLocale::ShortFormat));
    }
    QLocale::setDefault(antes);
}

// The system locale supplies the country in "locale", the program locale the code in "lang".
// Varying one at a time shows that they are not mixed up. An empty 'esperado' means that the
// address must be refused.
void tst_cadastro_areas::endereco_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QLocale>("sistema");
    QTest::addColumn<QLocale>("programa");
    QTest::addColumn<QString>("esperado");

    // The key in the expected addresses is k+y&z#1 percent-encoded: + becomes %2B, & becomes %26
    // and # becomes %23, giving k%2By%26z%231.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
    const QLocale ar(QLocale::Spanish, QLocale::Argentina);
    const QString base = QStringLiteral("https://mapa.exemplo/areas.html");
    QTest::newRow("brasil, portugues") << base << br << br
        << base + "?orvan=true&locale=Brazil&login=1234&key=k%2By%26z%231&lang=pt_BR";
    QTest::newRow("reino unido") << base << uk << br
        << base + "?orvan=true&locale=United%20Kingdom&login=1234&key=k%2By%26z%231&lang=pt_BR";
    QTest::newRow("espanhol") << base << br << ar
        << base + "?orvan=true&locale=Brazil&login=1234&key=k%2By%26z%231&lang=es_AR";
    // A program locale of English (United States) still asks the page for en_GB.
    QTest::newRow("ingles") << base << br << QLocale(QLocale::English, QLocale::UnitedStates)
        << base + "?orvan=true&locale=Brazil&login=1234&key=k%2By%26z%231&lang=en_GB";
    // An address that already has a query keeps it, port included; the register's parameters are
    // joined to it with & instead of a second question mark.
    QTest::newRow("consulta propria") << QStringLiteral("http://h:8080/m?x=1") << br << br
        << "http://h:8080/m?x=1&orvan=true&locale=Brazil&login=1234&key=k%2By%26z%231&lang=pt_BR";
    // Refused are an empty address, schemes other than http and https, an address without a host
    // or without a scheme, and one with a broken percent sequence. The row is named after the
    // address itself.
    for (const char* ruim : {"", "file:///etc/passwd", "javascript:alert(1)", "http:///sem-host", "ftp://h/x",
                             "mapa.exemplo/areas.html", "http://h/a b%zz"})
        QTest::newRow(ruim) << QString::fromLatin1(ruim) << br << br << QString();
}

void tst_cadastro_areas::endereco()
{
    QFETCH(QString, url);
    QFETCH(QLocale, sistema);
    QFETCH(QLocale, programa);
    QFETCH(QString, esperado);
    // Left unencoded in a query, + may be read as a space, & would start another parameter and #
    // would cut the address off, so this key shows any encoding that was skipped.
    const QUrl u = frmCadAreaOnlineWebFrame::enderecoPagina(url, 1234, QStringLiteral("k+y&z#1"), sistema, programa);
    if (esperado.isEmpty()) {
        QVERIFY(!u.isValid());
        return;
    }
    QCOMPARE(u.toString(QUrl::FullyEncoded), esperado);
    // Checks the way back as well: decoding the parameter must give the original key, which also
    // catches a key encoded twice.
    QCOMPARE(QUrlQuery(u).queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded), QStringLiteral("k+y&z#1"));
    // The login is unsigned: 3000000000 stays itself.
    const QUrl grande = frmCadAreaOnlineWebFrame::enderecoPagina(url, 3000000000u, QStringLiteral("k"), sistema, programa);
    QCOMPARE(QUrlQuery(grande).queryItemValue(QStringLiteral("login")), QStringLiteral("3000000000"));
}

// One statement for each area, in list order, then initMap(), which must come last and is sent
// even with no areas. The type has to match exactly: "AREA ZPT " with a trailing space and
// lower-case "area" produce no statement.
void tst_cadastro_areas::instrucoes_data()
{
    QTest::addColumn<QList<A>>("areas");
    QTest::addColumn<QStringList>("esperadas");
    QTest::newRow("nenhuma") << QList<A>{} << QStringList{"initMap();"};
    QTest::newRow("zpt e circular")
        << QList<A>{{7, "AREA ZPT"}, {9, "CIRCULAR"}}
        << QStringList{"add_area_zpt(7);", "add_circular(9);", "initMap();"};
    QTest::newRow("tipo com espaco, id grande")
        << QList<A>{{1, "AREA ZPT "}, {3000000000u, "AREA"}, {2, "area"}}
        << QStringList{"add_area(3000000000);", "initMap();"};
}

void tst_cadastro_areas::instrucoes()
{
    QFETCH(QList<A>, areas);
    QFETCH(QStringList, esperadas);
    QCOMPARE(frmCadAreaOnlineWebFrame::instrucoes(areas), esperadas);
}

// ---- the register in a session ----------------------------------------------------------------

void tst_cadastro_areas::cadeiaDeCarga()
{
    // The replies are given by hand so the table and the wait box can be checked between one step
    // and the next.
    r->automatico = false;
    // Clearing the record lets the counts below be compared with 1 directly. It is also the base
    // for later tests that use absolute counts, such as contar(34) == 0.
    r->pedidos.clear();
    QVERIFY(s->acionar(QStringLiteral("Desenhar Área Online")));
    ESPERAR_VERDADE(j->isVisible());
    QVERIFY(j->janelaAguarde()->isVisible());
    quadroTeste q;
    QVERIFY(aguardarDoCadastro(190, &q));
    // A list reply to another requester goes first on the connection; the effect of the right
    // reply shows it was ignored.
    QObject outro;
    // A valid ticket for the same code but with another owner. Had the register taken this reply
    // too, the table would hold four ZPT rows instead of two, or a second 410 would have gone out.
    const quint16 alheio = s->conf().novoComando(190, QVariant(), &outro);
    s->principal().enviarQuadro('A', 190, alheio, r->blocoZpt());
    s->responder(q, r->blocoZpt());
    QVERIFY(aguardarDoCadastro(410, &q));
    // The rows are added list by list: 2 ZPT areas here, 4 rows after the polygons, 6 after the
    // circles.
    QCOMPARE(tabela()->rowCount(), 2);
    s->responder(q, r->blocoPoligonos());
    QVERIFY(aguardarDoCadastro(411, &q));
    QCOMPARE(tabela()->rowCount(), 4);
    QCOMPARE(contar(190), 1);
    QCOMPARE(contar(410), 1);
    // The box must stay up while the last list is still on its way.
    QVERIFY(j->janelaAguarde()->isVisible());
    s->responder(q, r->blocoCirculares());
    // The load ends once the route-sheet window has reloaded.
    ESPERAR_VERDADE(!j->janelaAguarde()->isVisible());
    QCOMPARE(tabela()->rowCount(), 6);
    // The rule rows first; unsigned ids kept.
    const QString regra = QStringLiteral("(Sentido da Via)");
    // The three marked areas (ZPT Norte, Poligono Sul, Circulo) come from three different lists,
    // so finding them together on top shows that the whole table was sorted by the rule.
    QCOMPARE(coluna(tabela(), 3), QStringList({regra, regra, regra, QString(), QString(), QString()}));
    const int sul = linhaDe(QStringLiteral("Poligono Sul"));
    QCOMPARE(tabela()->item(sul, 2)->text(), QStringLiteral("AREA"));
    // The id is kept in the user data of the type cell (column 2), not in a visible column; the
    // type and id together identify an area.
    QCOMPARE(tabela()->item(sul, 2)->data(Qt::UserRole).toUInt(), 3000000000u);
    QCOMPARE(tabela()->item(linhaDe(QStringLiteral("Outra")), 0)->text(), QStringLiteral("xABCx"));
}

void tst_cadastro_areas::caixaDeEspera()
{
    // A refused 410 of this window closes the box; the table keeps what came.
    r->recusar = {410};
    // Read before exibir(), as the refused request must be counted from here.
    const int antes = contar(410);
    const int antes410 = antes;
    j->exibir();
    ESPERAR_VERDADE(contar(410) > antes);
    ESPERAR_VERDADE(!j->janelaAguarde()->isVisible());
    // The two ZPT areas had arrived before the refusal; the polygons and circles were never added.
    QCOMPARE(tabela()->rowCount(), 2);
    ESPERAR_VERDADE(!s->prompts().mensagens.isEmpty()); // the main window's refusal box

    // A reopened box ignores Escape and its close button.
    s->principal().limparRecebidos();
    // Manual answering holds the load at its first request, so the box stays open for the checks
    // that follow.
    r->automatico = false;
    j->exibir();
    quadroTeste q;
    QVERIFY(aguardarDoCadastro(190, &q));
    QVERIFY(j->janelaAguarde()->isVisible());
    QTest::keyClick(j->janelaAguarde(), Qt::Key_Escape);
    j->janelaAguarde()->close();
    QVERIFY(j->janelaAguarde()->isVisible());
    // The logout closes it; a reply of that load coming late starts nothing.
    j->fecharJanelas();
    QVERIFY(!j->janelaAguarde()->isVisible());
    // The reply belongs to the load that fecharJanelas() ended. Were it still accepted, it would
    // send another 410 and the count below would be one higher.
    r->responder(q);
    r->automatico = true;
    QVERIFY(carregar());
    QCOMPARE(tabela()->rowCount(), 6);
    QCOMPARE(contar(410), antes410 + 2); // the refused one and the last load's

    // A load replaced by a newer one while its request is out: one table, not two.
    s->principal().limparRecebidos();
    // The first load is stopped with its 410 unanswered, then a second one is started over it. The
    // old reply must neither add polygons nor ask for circles, so in the end there is one more 411
    // and six rows.
    r->automatico = false;
    j->exibir();
    QVERIFY(aguardarDoCadastro(190, &q));
    r->responder(q);
    QVERIFY(aguardarDoCadastro(410, &q));
    const int antes411 = contar(411);
    j->exibir();
    // The replies are sent in this order on purpose: the old 410 reply arrives while the new load
    // is waiting for its own 190.
    r->responder(q); // the replaced load's reply
    QVERIFY(responderCadeia());
    QCOMPARE(contar(411), antes411 + 1);
    QCOMPARE(tabela()->rowCount(), 6);
    r->automatico = true;
}

void tst_cadastro_areas::filtroESelecao()
{
    QVERIFY(carregar());
    // Upper case on purpose: the filter ignores case, since it must find "abc zona" as well as
    // "xABCx".
    j->findChild<QLineEdit*>(QStringLiteral("lnFiltro"))->setText(QStringLiteral("ABC"));
    botao("btnFiltrar")->click();
    QStringList v = visiveis(tabela());
    // The plain string sort puts upper case before lower case, hence "Outra" ahead of "abc zona".
    v.sort();
    // "abc zona" by its name, "Outra" by its login.
    QCOMPARE(v, QStringList({"Outra", "abc zona"}));
    // Selecting everything also removes the filter: the hidden rows come back, the filter text is
    // cleared, and the selection covers all six rows.
    botao("btnSelecionarTudo")->click();
    QCOMPARE(visiveis(tabela()).size(), 6);
    QCOMPARE(tabela()->selectionModel()->selectedRows().size(), 6);
    QVERIFY(j->findChild<QLineEdit*>(QStringLiteral("lnFiltro"))->text().isEmpty());
    // An empty filter shows everything.
    botao("btnFiltrar")->click();
    QCOMPARE(visiveis(tabela()).size(), 6);
}

void tst_cadastro_areas::adicionarEditarExcluir()
{
    QVERIFY(carregar());
    // Two clicks before the map opens: one request.
    r->automatico = false;
    // The 413 stays unanswered, so the second click comes while the first is still pending.
    // estaAdicionando() is the state that blocks it, and a refusal has to clear it or the button
    // would stay dead.
    const int antes413 = contar(413);
    botao("btnAdicionar")->click();
    botao("btnAdicionar")->click();
    quadroTeste q;
    QVERIFY(s->aguardarPedido(413, &q));
    QCOMPARE(contar(413), antes413 + 1);
    QVERIFY(j->estaAdicionando());
    // A refused 413 lets "Adicionar" work again.
    s->recusar(q, QStringLiteral("sem mapa"));
    ESPERAR_VERDADE(!j->estaAdicionando());
    r->automatico = true;

    // Editing two areas, one with the rule: the warning, no request.
    s->prompts().mensagens.clear();
    // "ZPT Norte" is the one with the rule. An area with the rule may be edited only by itself, so
    // adding a second one is enough for the warning.
    selecionar({"ZPT Norte", "abc zona"});
    const int antes = contar(413);
    botao("btnEditar")->click();
    QCOMPARE(s->prompts().mensagens.size(), 1);
    QCOMPARE(s->prompts().mensagens.first().texto, QStringLiteral("Só é permitido editar uma área com sentido da via por vez"));
    // Nothing selected: the other warning.
    tabela()->clearSelection();
    botao("btnEditar")->click();
    QCOMPARE(s->prompts().mensagens.last().texto, QStringLiteral("Necessário selecionar pelo menos uma área."));
    QCOMPARE(contar(413), antes);

    // "&Não" sends no delete but reloads.
    selecionar({"Outra"});
    // Button index 1 is "&Não". The delete further down queues no answer and is carried out.
    s->prompts().respostasBotao.enqueue(1);
    int antes411 = contar(411);
    botao("btnExcluir")->click();
    QVERIFY(aguardarRecarga(antes411));
    QCOMPARE(contar(34), 0);

    // One of each kind: 192, 34 and 412 with their ids, then the reload.
    selecionar({"abc zona", "Outra", "Circ B"});
    // Each kind is deleted with its own code: 192 for ZPT areas (id 8), 34 for polygons (id 21)
    // and 412 for circles (id 10).
    antes411 = contar(411);
    botao("btnExcluir")->click();
    QVERIFY(s->aguardarPedido(192, &q));
    QCOMPARE(q.numero(0), 8u);
    QVERIFY(s->aguardarPedido(34, &q));
    QCOMPARE(q.numero(0), 21u);
    QVERIFY(s->aguardarPedido(412, &q));
    QCOMPARE(q.numero(0), 10u);
    QVERIFY(aguardarRecarga(antes411));
}

void tst_cadastro_areas::mapa()
{
    QVERIFY(carregar());
    // Editing one area with the rule opens the map on it; its closing reloads the list.
    selecionar({"Poligono Sul"});
    // Taken before the click, because the recorded map is closed at once and its closing already
    // starts the reload.
    int antes411 = contar(411);
    botao("btnEditar")->click();
    QVERIFY(aguardarRecarga(antes411));
    QCOMPARE(g_mapas.size(), 1);
    QCOMPARE(g_mapas.first().areas, QList<A>({{3000000000u, "AREA"}}));
    QCOMPARE(g_mapas.first().login, 1234u);
    QCOMPARE(g_mapas.first().chave, QStringLiteral("k+y&z#1"));
    QCOMPARE(g_mapas.first().url, r->endereco);
    // The map never opened inside a reader.
    QCOMPARE(s->prompts().leiturasNaAbertura.last(), 0);
    QVERIFY(!j->mapaAberto());

    // Logging out while the map is open closes it, and no reload follows.
    g_mapas.clear();
    // Written from inside the queued answer, which runs while the map dialog is open. The capture
    // by reference is fine because the wait for g_mapas below keeps this function alive until
    // then.
    bool logout = false;
    s->prompts().respostasDialogo.enqueue([&](QDialog* d) {
        // The comparison has to come before fecharJanelas(), after which mapaAberto() no longer
        // gives the dialog.
        logout = d == j->mapaAberto();
        j->fecharJanelas();
        return int(QDialog::Rejected);
    });
    antes411 = contar(411);
    const int antes190 = contar(190);
    botao("btnAdicionar")->click();
    ESPERAR_IGUAL(g_mapas.size(), 1);
    QVERIFY(logout);
    ESPERAR_VERDADE(!j->mapaAberto());
    QVERIFY(!j->estaAdicionando());
    // The next request shows nothing was reloaded meanwhile.
    QVERIFY(carregar());
    // One more 190 is the load just made; a reload caused by the closing of the map would have
    // made it two.
    QCOMPARE(contar(190), antes190 + 1);
}

void tst_cadastro_areas::enderecosInvalidosELog()
{
    QVERIFY(carregar());
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("log.txt"));
    // Sets each bit of the mask except TELA, so that anything the register logs about the map ends
    // up in the file that is searched below.
    SDebug::instancia().iniciaDebug(0xFF & ~SDebug::TELA, arquivo);
    // The script is shared with later tests, so its working address is put back after the loop.
    const QString valido = r->endereco;
    for (const char* ruim : {"file:///etc/passwd", "javascript:alert(1)", "http:///x", ""}) {
        r->endereco = QString::fromLatin1(ruim);
        s->prompts().mensagens.clear();
        // The address comes in the reply to the 413, so a bad one can be refused only after the
        // request: each round sends one 413, shows one message, opens no map and frees "Adicionar"
        // again.
        const int antes = contar(413);
        botao("btnAdicionar")->click();
        ESPERAR_IGUAL(s->prompts().mensagens.size(), 1);
        QCOMPARE(contar(413), antes + 1);
        QCOMPARE(s->prompts().mensagens.first().texto, QStringLiteral("Endereço do mapa de áreas inválido."));
        QVERIFY(g_mapas.isEmpty());
        QVERIFY(!j->estaAdicionando());
    }
    r->endereco = valido;
    // One good opening is logged too, so the search below covers the path that really builds an
    // address with the key.
    const int antes411 = contar(411);
    botao("btnAdicionar")->click();
    QVERIFY(aguardarRecarga(antes411));
    QCOMPARE(g_mapas.size(), 1);
    // Logging is turned off before the file is opened for reading.
    SDebug::instancia().iniciaDebug(0, QString());
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray log = f.readAll();
    // Shows that the exchange was logged at all; with an empty log the checks for the key and the
    // address would pass without proving anything.
    QVERIFY(log.contains("autenticacaoAreaOnline"));
    // The key as it is, the start of its encoded form, the host of the good address and a piece of
    // a refused one.
    for (const QByteArray& segredo : {QByteArray("k+y&z#1"), QByteArray("k%2By"), QByteArray("mapa.exemplo"),
                                      QByteArray("javascript")})
        QVERIFY2(!log.contains(segredo), segredo.constData());
}

void tst_cadastro_areas::copia()
{
    QVERIFY(carregar());
    // Two rows: the warning, no dialog.
    s->prompts().dialogos.clear();
    selecionar({"Circulo", "Circ B"});
    botao("btnCopiar")->click();
    QCOMPARE(s->prompts().mensagens.last().texto, QStringLiteral("Para copiar é necessário selecionar apenas uma área."));
    QVERIFY(s->prompts().dialogos.isEmpty());

    // Accepts the name that the dialog proposes. The click finishes the dialog, so result()
    // already holds what exec() should return.
    auto salvar = [](QDialog* d) {
        d->findChild<QPushButton*>(QStringLiteral("pbSalvar"))->click();
        return d->result();
    };
    // A circle of 150.9 m: 417 with radius 150, rule false; then the map opens on the copy alone.
    selecionar({"Circulo"});
    s->prompts().respostasDialogo.enqueue(salvar);
    // The copy causes two reloads: one to find the new area by its name and open the map on it,
    // another when the map closes. That is why the wait below passes antes411 + 1.
    int antes411 = contar(411);
    botao("btnCopiar")->click();
    quadroTeste q;
    QVERIFY(s->aguardarPedido(417, &q));
    // Id 0 asks the central for a new area instead of changing the source.
    QCOMPARE(q.numero(0), 0u);
    QCOMPARE(q.texto(1), QStringLiteral("Circulo_1"));
    QCOMPARE(q.texto(2), QStringLiteral("centro"));
    QCOMPARE(q.numero(5), 150u);
    QCOMPARE(q.numero(6), 0u);
    ESPERAR_IGUAL(g_mapas.size(), 1);
    // The script has added the copy to its circles, so the last one holds the id that the register
    // must have found through the reloaded list.
    const quint32 novo = r->circulares.last().id;
    QCOMPARE(g_mapas.first().areas, QList<A>({{novo, "CIRCULAR"}}));
    QVERIFY(aguardarRecarga(antes411 + 1));
    // The pending name must be gone by now, or the next reload would look for the copy again and
    // reopen the map.
    QVERIFY(j->copiaPendente().isEmpty());

    // A ZPT area with the rule: 191 with rule false and the source's corners.
    g_mapas.clear();
    selecionar({"ZPT Norte"});
    s->prompts().respostasDialogo.enqueue(salvar);
    antes411 = contar(411);
    botao("btnCopiar")->click();
    QVERIFY(s->aguardarPedido(191, &q));
    QCOMPARE(q.numero(0), 0u);
    QCOMPARE(q.texto(1), QStringLiteral("ZPT Norte_1"));
    // Parameters 3 to 6 are the two corners, latitude before longitude. Checking the first (-25.1)
    // and the last (-49.2) catches a shifted or swapped order.
    QCOMPARE(q.parametro(3)->real(), -25.1);
    QCOMPARE(q.parametro(6)->real(), -49.2);
    QCOMPARE(q.numero(7), 0u);
    ESPERAR_IGUAL(g_mapas.size(), 1);
    QCOMPARE(g_mapas.first().areas, QList<A>({{r->zpts.last().id, "AREA ZPT"}}));
    QVERIFY(aguardarRecarga(antes411 + 1));

    // A refused copy: the reload finds no such name, nothing opens, nothing stays pending.
    g_mapas.clear();
    // The central refuses the save, but the list is reloaded all the same; that reload is where
    // the pending copy must be dropped.
    r->recusar = {417};
    selecionar({"Circ B"});
    s->prompts().respostasDialogo.enqueue(salvar);
    antes411 = contar(411);
    botao("btnCopiar")->click();
    QVERIFY(aguardarRecarga(antes411));
    QVERIFY(j->copiaPendente().isEmpty());
    QVERIFY(g_mapas.isEmpty());
    // Cancelling sends nothing and leaves nothing pending.
    const int antes417 = contar(417);
    selecionar({"Circ B"});
    botao("btnCopiar")->click(); // the recorder rejects
    QVERIFY(j->copiaPendente().isEmpty());
    QCOMPARE(contar(417), antes417);
}

void tst_cadastro_areas::copiaDePoligono()
{
    QVERIFY(carregar());
    g_mapas.clear();
    // Answers are held back so the state between the vertex request and the save can be checked.
    r->automatico = false;
    s->principal().limparRecebidos();
    selecionar({"Poligono Sul"});
    // Types another name over the proposal, to show that the typed one is used all the way to the
    // 416.
    s->prompts().respostasDialogo.enqueue([](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("lnNovoNomeDaArea"))->setText(QStringLiteral("Sul copia"));
        d->findChild<QPushButton*>(QStringLiteral("pbSalvar"))->click();
        return d->result();
    });
    botao("btnCopiar")->click();
    quadroTeste q;
    QVERIFY(s->aguardarPedido(36, &q));
    // A polygon row does not hold its vertices, so the copy first asks for those of the source
    // with 36; the save (416) has to wait for that reply.
    QCOMPARE(q.numero(0), 3000000000u);
    QCOMPARE(j->copiaPendente(), QStringLiteral("Sul copia"));
    // Vertex replies to another requester, or of another area, complete nothing.
    j->getPontosAreaOk(quint16(q.ticket + 50), 3000000000u, {-1, -3, -5}, {-2, -4, -6});
    j->getPontosAreaOk(q.ticket, 21, {-1, -3, -5}, {-2, -4, -6});
    QCOMPARE(contar(416), 0);
    QCOMPARE(j->copiaPendente(), QStringLiteral("Sul copia"));
    // The right reply: 416 with an empty description, the vertices in order, latitude first.
    r->responder(q);
    QVERIFY(s->aguardarPedido(416, &q));
    QCOMPARE(contar(416), 1);
    QCOMPARE(q.numero(0), 0u);
    QCOMPARE(q.texto(1), QStringLiteral("Sul copia"));
    QCOMPARE(q.texto(2), QString());
    // The source has rule 1, yet the copy is sent with rule 0, as for circles and ZPT areas.
    QCOMPARE(q.numero(4), 0u);
    QList<QList<parametroTeste>> registros;
    QVERIFY(P::lerArray(q.parametro(3)->valor, &registros));
    QList<double> lidos;
    // Flattens the records into one list, so a single comparison covers the number of vertices,
    // their order and the order of the coordinates.
    for (const auto& reg : registros)
        lidos << reg.at(0).real() << reg.at(1).real();
    QCOMPARE(lidos, QList<double>({-25.5, -49.5, -25.6, -49.4, -25.7, -49.6}));
    r->responder(q);
    // The reload then opens the copy alone, whose closing reloads again.
    QVERIFY(responderCadeia());
    QVERIFY(aguardarDoCadastro(413, &q));
    r->responder(q);
    ESPERAR_IGUAL(g_mapas.size(), 1);
    QCOMPARE(g_mapas.first().areas, QList<A>({{r->poligonos.last().id, "AREA"}}));
    QVERIFY(responderCadeia());
    r->automatico = true;

    // A refused vertex request leaves nothing pending.
    QVERIFY(carregar());
    g_mapas.clear();
    r->recusar = {36};
    selecionar({"Outra"});
    s->prompts().respostasDialogo.enqueue([](QDialog* d) {
        d->findChild<QPushButton*>(QStringLiteral("pbSalvar"))->click();
        return d->result();
    });
    botao("btnCopiar")->click();
    ESPERAR_VERDADE(j->copiaPendente().isEmpty());
    // Still the one 416 of the copy above: without vertices nothing may be saved.
    QCOMPARE(contar(416), 1);
}

// A whole number after the last underscore is raised by one, otherwise "_1" is appended. So
// AREA_007 gives AREA_8 (leading zeros are lost), AREA_-3 gives AREA_-2, and AREA_99999999999, too
// large for a 32-bit integer, is treated as plain text.
void tst_cadastro_areas::propostas_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("proposta");
    const char* const casos[][2] = {
        {"AREA", "AREA_1"},         {"AREA_1", "AREA_2"},       {"A_B_9", "A_B_10"},
        {"AREA_007", "AREA_8"},     {"AREA_-3", "AREA_-2"},     {"AREA_NORTE", "AREA_NORTE_1"},
        {"AREA_", "AREA__1"},       {"AREA_99999999999", "AREA_99999999999_1"},
        {"", "_1"},
    };
    for (const auto& c : casos)
        QTest::newRow(c[0]) << QString::fromUtf8(c[0]) << QString::fromUtf8(c[1]);
}

void tst_cadastro_areas::propostas()
{
    QFETCH(QString, nome);
    QFETCH(QString, proposta);
    QCOMPARE(FrmCadAreaJaEmbarcada::proposta(nome), proposta);
}

void tst_cadastro_areas::dialogoDeNome()
{
    // The dialog is used directly, without the register, since its rules need only a source area,
    // the caller's name and the set of names in use.
    FrmCadAreaJaEmbarcada d;
    auto* edit = d.findChild<QLineEdit*>(QStringLiteral("lnNovoNomeDaArea"));
    auto* salvar = d.findChild<QPushButton*>(QStringLiteral("pbSalvar"));
    auto* erro = d.findChild<QLabel*>(QStringLiteral("label_erro"));
    const QSet<QString> usados = {QStringLiteral("AREA"), QStringLiteral("AREA_1")};
    // Passed by reference: the dialog writes to it on "Salvar", and leaving in any other way must
    // keep it as it is.
    QString nome = QStringLiteral("AREA");
    // The proposal is in use: the message at once, "Salvar" disabled.
    d.carregar({1, QStringLiteral("AREA")}, nome, usados);
    QCOMPARE(edit->text(), QStringLiteral("AREA_1"));
    QVERIFY(!salvar->isEnabled());
    QVERIFY(erro->text().contains(QStringLiteral("Esse nome de área já existe")));
    // Case counts: area_1 is free.
    edit->setText(QStringLiteral("area_1"));
    QVERIFY(salvar->isEnabled());
    QVERIFY(erro->text().isEmpty());
    // A name in use after a free one keeps the free one; blank names cannot be saved.
    edit->setText(QStringLiteral("AREA"));
    QVERIFY(!salvar->isEnabled());
    // nomeProposto() follows the text only while the text is a free name, so it still gives the
    // last one accepted.
    QCOMPARE(d.nomeProposto(), QStringLiteral("area_1"));
    edit->setText(QStringLiteral("   "));
    QVERIFY(!salvar->isEnabled());
    // Escape and "Cancelar" keep the caller's text.
    d.show();
    QTest::keyClick(&d, Qt::Key_Escape);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(nome, QStringLiteral("AREA"));
    // Loading again starts over from the proposal, so the same dialog object serves for each way
    // of closing it.
    d.carregar({1, QStringLiteral("AREA")}, nome, usados);
    edit->setText(QStringLiteral("NOVA"));
    d.show();
    d.findChild<QPushButton*>(QStringLiteral("pbCancelar"))->click();
    QCOMPARE(nome, QStringLiteral("AREA"));
    // "Salvar" writes the name.
    d.carregar({1, QStringLiteral("AREA")}, nome, usados);
    edit->setText(QStringLiteral("NOVA"));
    salvar->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(nome, QStringLiteral("NOVA"));
}

// ---- area import ------------------------------------------------------------------------------

namespace {

// Answers the import's file dialog with this path and presses "&Importar Área".
std::function<int(QDialog*)> escolherArquivo(GravadorInterface& prompts, const QString& caminho)
{
    // The path is captured by value because the returned function runs after this call has ended;
    // 'prompts' belongs to the session and may be held by reference.
    return [&prompts, caminho](QDialog* d) {
        // Queued before the click, because the button opens the file chooser at once and the
        // chooser takes its answer from this queue.
        prompts.arquivos.enqueue(caminho);
        d->findChild<QToolButton*>(QStringLiteral("tbtnArquivo"))->click();
        d->findChild<QPushButton*>(QStringLiteral("btnImportar"))->click();
        return d->result();
    };
}

// A file that cannot be opened gives an empty array, so the size comparison in the test fails
// instead of the read.
QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

void tst_cadastro_areas::importacaoDoExemplo()
{
    QVERIFY(carregar());
    QVERIFY(botao("btnImportarArea")->isEnabled());
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("exemplo.txt"));
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The example file comes from the program's own resources, so this test also shows that the
    // model offered to the user can be imported without errors.
    QFile recurso(QStringLiteral(":/arquivos/Exemplo_Importacao_Areas_Diversas.txt"));
    QVERIFY(recurso.open(QIODevice::ReadOnly));
    f.write(recurso.readAll());
    // Closing writes out the buffer; the import reads the file through another handle.
    f.close();
    s->prompts().dialogos.clear();
    s->prompts().respostasDialogo.enqueue(escolherArquivo(s->prompts(), caminho));
    // Requests are appended to the record, so those of this import are the ones from this index
    // on.
    const int inicio = r->pedidos.size();
    const int antes411 = contar(411);
    botao("btnImportarArea")->click();
    // No inconsistencies dialog: only the file dialog ran; the bar counts three rows.
    QCOMPARE(s->prompts().dialogos.size(), 1);
    auto* barra = j->janelaAguarde()->findChild<QProgressBar*>();
    QVERIFY(barra);
    // The maximum is set from the number of rows in the file as soon as the import starts, before
    // any save has been answered.
    QCOMPARE(barra->maximum(), 3);
    QVERIFY(aguardarRecarga(antes411));
    ESPERAR_IGUAL(g_mapas.size(), 1);
    QCOMPARE(barra->value(), 3);
    QList<quint16> codigos;
    for (int i = inicio; i < r->pedidos.size(); ++i)
        codigos << r->pedidos.at(i).codigo;
    // One save for each area, then the usual load chain. Only the first six are compared, since
    // the map and further reloads add more requests after them.
    QCOMPARE(codigos.mid(0, 6), QList<quint16>({417, 191, 416, 190, 410, 411}));
    // This and the next two references point into r->pedidos and are used before the next wait,
    // because a request arriving there could move the elements.
    const quadroTeste& cir = r->pedidos.at(inicio);
    QCOMPARE(cir.numero(0), 0u);
    QCOMPARE(cir.texto(1), QStringLiteral("CIRAD01"));
    QCOMPARE(cir.texto(2), QStringLiteral("Descrição da Área Circular de exemplo"));
    QCOMPARE(cir.parametro(3)->real(), -83.429688);
    QCOMPARE(cir.parametro(4)->real(), -21.289374);
    QCOMPARE(cir.numero(5), 90u);
    QCOMPARE(cir.numero(6), 0u);
    const quadroTeste& zpt = r->pedidos.at(inicio + 1);
    QCOMPARE(zpt.texto(1), QStringLiteral("ZPTAD01"));
    QCOMPARE(zpt.parametro(3)->real(), -25.379726);
    QCOMPARE(zpt.parametro(6)->real(), -49.164998);
    QCOMPARE(zpt.numero(7), 0u);
    const quadroTeste& pol = r->pedidos.at(inicio + 2);
    QCOMPARE(pol.texto(1), QStringLiteral("POLAD01"));
    QList<QList<parametroTeste>> registros;
    QVERIFY(P::lerArray(pol.parametro(3)->valor, &registros));
    QCOMPARE(registros.size(), 3);
    QCOMPARE(registros.first().at(0).real(), -25.524107); // latitude first on the wire
    QCOMPARE(registros.first().at(1).real(), -49.184258);
    QCOMPARE(pol.numero(4), 0u);
    // "&Sim" to the question: the map gets the three imported areas by kind and name.
    bool perguntou = false;
    // Other messages may have been recorded too, so the question is looked for by its text among
    // them all.
    for (const InterfaceUsuario::Mensagem& m : s->prompts().mensagens)
        perguntou = perguntou || m.texto == QStringLiteral("Deseja exibir todas as áreas no Mapa Online?");
    QVERIFY(perguntou);
    QList<A> esperadas = {{r->circulares.last().id, "CIRCULAR"}, {r->zpts.last().id, "AREA ZPT"},
                          {r->poligonos.last().id, "AREA"}};
    QList<A> obtidas = g_mapas.first().areas;
    // The register collects the areas in its own order, so both lists are sorted by id and only
    // their contents are compared.
    auto ordem = [](const A& a, const A& b) { return a.id < b.id; };
    std::sort(esperadas.begin(), esperadas.end(), ordem);
    std::sort(obtidas.begin(), obtidas.end(), ordem);
    QCOMPARE(obtidas, esperadas);
    // Both lists must be empty after the map was asked for, or the next reload would treat these
    // areas as just imported again.
    QVERIFY(j->listaImportacao.isEmpty());
    QVERIFY(j->areasImportadas.isEmpty());
    // With the current count less one, the condition on the count already holds, so this waits for
    // the wait box to close.
    QVERIFY(aguardarRecarga(contar(411) - 1)); // the map's closing reloads
}

void tst_cadastro_areas::tamanhosDeArquivo()
{
    QVERIFY(carregar());
    QTemporaryDir pasta;
    // The file is closed when 'f' goes out of scope, so its bytes are on disk by the time the
    // caller uses the path.
    auto escrever = [&](const QString& nome, const QByteArray& bytes) {
        QFile f(pasta.filePath(nome));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    const QString vazio = escrever(QStringLiteral("vazio.txt"), QByteArray());
    // Eight long lines (layout errors) of 65,536 bytes each: exactly the largest file read.
    QByteArray linhas;
    // Eight times 65,535 characters plus a line break is 8 x 65,536 = 524,288 bytes. One more "x"
    // makes 524,289, the smallest size refused.
    for (int i = 0; i < 8; ++i)
        linhas += QByteArray(65535, 'x') + '\n';
    const QString limite = escrever(QStringLiteral("limite.txt"), linhas);
    const QString grande = escrever(QStringLiteral("grande.txt"), linhas + "x");

    // 0 bytes and 524289 bytes: a box each, nothing read; 524288 bytes: read (its rows go to
    // the inconsistencies dialog, which the recorder closes).
    const int antes = r->pedidos.size();
    s->prompts().mensagens.clear();
    s->prompts().dialogos.clear();
    s->prompts().respostasDialogo.enqueue(escolherArquivo(s->prompts(), vazio));
    botao("btnImportarArea")->click();
    QCOMPARE(s->prompts().mensagens.last().texto, QStringLiteral("O arquivo selecionado é vazio!"));
    s->prompts().respostasDialogo.enqueue(escolherArquivo(s->prompts(), grande));
    botao("btnImportarArea")->click();
    QCOMPARE(s->prompts().mensagens.last().texto,
             QStringLiteral("O arquivo selecionado excede o tamanho máximo de \"524288\" bytes!"));
    // One file dialog for each refused file. The file at the limit then adds two: its file dialog
    // and the inconsistencies dialog.
    QCOMPARE(s->prompts().dialogos.size(), 2);
    s->prompts().respostasDialogo.enqueue(escolherArquivo(s->prompts(), limite));
    botao("btnImportarArea")->click();
    QCOMPARE(s->prompts().dialogos.size(), 4);
    QVERIFY(j->listaImportacao.isEmpty());
    QCOMPARE(r->pedidos.size(), antes);

    // No path: "Arquivo não selecionado!" and the dialog stays open.
    bool ficou = false;
    // An empty path in the queue is a cancelled file chooser. The answer notes that "Importar" did
    // not accept the dialog, then closes it as rejected so the click below can return.
    s->prompts().respostasDialogo.enqueue([&](QDialog* d) {
        s->prompts().arquivos.enqueue(QString());
        d->findChild<QToolButton*>(QStringLiteral("tbtnArquivo"))->click();
        d->findChild<QPushButton*>(QStringLiteral("btnImportar"))->click();
        ficou = d->result() != QDialog::Accepted;
        return int(QDialog::Rejected);
    });
    botao("btnImportarArea")->click();
    QVERIFY(ficou);
    QCOMPARE(s->prompts().mensagens.last().texto, QStringLiteral("Arquivo não selecionado!"));
}

void tst_cadastro_areas::modeloSalvo()
{
    QVERIFY(carregar());
    QTemporaryDir pasta;
    // The folder name holds & and <c> because the message shows the path as rich text, where they
    // would otherwise be read as markup.
    QDir().mkpath(pasta.filePath(QStringLiteral("a&b <c>")));
    const QString semExtensao = pasta.filePath(QStringLiteral("a&b <c>/modelo"));
    const QString maiuscula = pasta.filePath(QStringLiteral("X.TXT"));
    // Both choices get ".txt" added, the second one becoming "X.TXT.txt": an extension in upper
    // case does not count as one.
    for (const QString& escolhido : {semExtensao, maiuscula}) {
        s->prompts().mensagens.clear();
        s->prompts().respostasDialogo.enqueue([&, escolhido](QDialog* d) {
            s->prompts().arquivos.enqueue(escolhido);
            // The slot is called by name, as a click on the link would do. The link text plays no
            // part: "x" here and an empty string further down both save the model.
            QMetaObject::invokeMethod(d, "on_label_linkActivated", Q_ARG(QString, QStringLiteral("x")));
            return int(QDialog::Rejected);
        });
        botao("btnImportarArea")->click();
        ESPERAR_VERDADE(!s->prompts().mensagens.isEmpty());
        const InterfaceUsuario::Mensagem m = s->prompts().mensagens.last();
        QCOMPARE(m.titulo, QStringLiteral("Arquivo salvo"));
        QVERIFY(m.rico);
        QVERIFY2(m.texto.contains((escolhido + QStringLiteral(".txt")).toHtmlEscaped()), qPrintable(m.texto));
        QVERIFY(!m.texto.contains(QStringLiteral("<c>")));
        QCOMPARE(lerArquivo(escolhido + QStringLiteral(".txt")).size(), 302);
    }
    // Saved again over the file: replaced whole (and announced again).
    s->prompts().mensagens.clear();
    QFile velho(maiuscula + QStringLiteral(".txt"));
    // Adding 1000 bytes makes the file longer than the model. A save that only wrote over the
    // beginning would leave 1302 bytes; replacing the file gives 302 again.
    QVERIFY(velho.open(QIODevice::WriteOnly | QIODevice::Append));
    velho.write(QByteArray(1000, 'z'));
    velho.close();
    s->prompts().respostasDialogo.enqueue([&](QDialog* d) {
        // This path already ends in ".txt", so nothing is added and the same file is written.
        s->prompts().arquivos.enqueue(maiuscula + QStringLiteral(".txt"));
        QMetaObject::invokeMethod(d, "on_label_linkActivated", Q_ARG(QString, QString()));
        return int(QDialog::Rejected);
    });
    botao("btnImportarArea")->click();
    QCOMPARE(lerArquivo(maiuscula + QStringLiteral(".txt")).size(), 302);
    ESPERAR_IGUAL(s->prompts().mensagens.size(), 1);
}

void tst_cadastro_areas::poligonoGrandeDemais()
{
    QVERIFY(carregar());
    QTemporaryDir pasta;
    QByteArray b = "\"CIR\";\"Pequena1\";\"d\";10;-25.4,-49.2\n\"POL\";\"Enorme\";\"d\"";
    // Each vertex takes 22 characters, about 66,000 for the polygon. The file stays well below the
    // 524,288-byte limit, so it is read, and what gets refused is this one area when it is to be
    // sent.
    for (int i = 0; i < 3000; ++i)
        b += ";-25." + QByteArray::number(100000 + i) + ",-49." + QByteArray::number(200000 + 3 * i);
    b += "\n\"ZPT\";\"Pequena2\";\"d\";-25.1,-49.1;-25.2,-49.2\n";
    const QString caminho = pasta.filePath(QStringLiteral("grande.txt"));
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(b);
    f.close();
    s->prompts().mensagens.clear();
    s->prompts().respostasDialogo.enqueue(escolherArquivo(s->prompts(), caminho));
    const int inicio = r->pedidos.size();
    const int antes411 = contar(411);
    botao("btnImportarArea")->click();
    QVERIFY(aguardarRecarga(antes411));
    QList<quint16> codigos;
    for (int i = inicio; i < r->pedidos.size(); ++i)
        codigos << r->pedidos.at(i).codigo;
    // The circle and the ZPT area on either side of the polygon are still saved. No 416 goes out,
    // and the chain starts right after them.
    QCOMPARE(codigos.mid(0, 3), QList<quint16>({417, 191, 190}));
    QStringList recusas;
    // The list is assigned inside the waited condition, so after the wait it still holds the
    // messages that ended it.
    ESPERAR_VERDADE(!(recusas = [&] {
                      QStringList l;
                      for (const InterfaceUsuario::Mensagem& m : s->prompts().mensagens)
                          if (m.texto.contains(QStringLiteral("Enorme")))
                              l << m.texto;
                      return l;
                  }())
                     .isEmpty());
    QCOMPARE(recusas.size(), 1);
    QCOMPARE(s->prompts().leiturasNaAbertura.last(), 0);
    // The bar stops at 2 because it counts the areas saved, not the rows in the file.
    ESPERAR_IGUAL(j->janelaAguarde()->findChild<QProgressBar*>()->value(), 2);
}

void tst_cadastro_areas::dialogoDeInconsistencias()
{
    QVERIFY(carregar());
    // A file whose second row bears a registered ZPT name: the name page, "Nome já existente".
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("dup.txt"));
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("\"CIR\";\"Nova1\";\"d\";10;-25.4,-49.2\n\"ZPT\";\"ZPT Norte\";\"d\";-25.1,-49.1;-25.2,-49.2\n");
    f.close();
    const int inicio = r->pedidos.size();
    const int antes411 = contar(411);
    // The answers are used in the order they were queued: first the file dialog, then the
    // inconsistencies dialog that opens after it.
    s->prompts().respostasDialogo.enqueue(escolherArquivo(s->prompts(), caminho));
    // QVERIFY cannot be used in a lambda that returns a value. If the page is not as expected the
    // answer is Rejected, which discards the import and makes the wait for the reload below fail.
    s->prompts().respostasDialogo.enqueue([](QDialog* d) {
        auto* nomes = d->findChild<QTableWidget*>(QStringLiteral("listaAreas"));
        auto* tabs = d->findChild<QTabWidget*>(QStringLiteral("tabInconsistencias"));
        if (tabs->currentIndex() != 0 || nomes->rowCount() != 1
            || nomes->item(0, 4)->text() != QStringLiteral("Nome já existente"))
            return int(QDialog::Rejected);
        // Replacing acts on checked rows. The row then leaves the table, and with no inconsistency
        // left "Concluir" becomes available.
        nomes->item(0, 0)->setCheckState(Qt::Checked);
        d->findChild<QPushButton*>(QStringLiteral("btnSubstituir"))->click();
        auto* concluir = d->findChild<QPushButton*>(QStringLiteral("btnConcluir"));
        if (nomes->rowCount() != 0 || !concluir->isEnabled())
            return int(QDialog::Rejected);
        concluir->click();
        return d->result();
    });
    botao("btnImportarArea")->click();
    QVERIFY(aguardarRecarga(antes411));
    QVERIFY(r->pedidos.size() > inicio + 1);
    QCOMPARE(r->pedidos.at(inicio).codigo, quint16(417));
    QCOMPARE(r->pedidos.at(inicio + 1).codigo, quint16(191));
    QCOMPARE(r->pedidos.at(inicio + 1).numero(0), 7u); // the registered area is updated
    ESPERAR_IGUAL(g_mapas.size(), 1);
    QVERIFY(aguardarRecarga(contar(411) - 1));
}

void tst_cadastro_areas::renomearEExcluir()
{
    QVERIFY(carregar());
    // Uses the reader of the import itself, so the rows carry the same errors and quotes as rows
    // from a file.
    auto linhasDe = [](const char* texto) {
        QList<stAreaImportacao> l = importacaoAreas::ler(QByteArray(texto));
        return l;
    };
    // The cell is looked up on each use because renaming and sorting move or remove rows. It does
    // not check for null, so the row must exist.
    auto celula = [](QDialog& d, const char* tabela, int linha, int coluna) {
        return d.findChild<QTableWidget*>(QLatin1String(tabela))->item(linha, coluna);
    };
    // Three rows: a duplicate of "ZPT Norte" between two others ("Um" before it, "Dois" after).
    QList<stAreaImportacao> lista = linhasDe("\"CIR\";\"Um\";\"d\";10;-25.4,-49.2\n"
                                             "\"ZPT\";\"ZPT Norte\";\"d\";-25.1,-49.1;-25.2,-49.2\n"
                                             "\"CIR\";\"Dois\";\"d\";10;-25.4,-49.2\n");
    // Marks the errors in each row and fills in the id of a registered area with the same name; it
    // gives true for these lists, which all hold inconsistent rows.
    QVERIFY(j->validarAreasImportacao(lista));
    {
        frmImpAreaInconsistencias d(nullptr, &s->conf(), &lista, QStringLiteral("f.txt"));
        // Validation put the id of the registered "ZPT Norte" into the row; that id would make the
        // import update it.
        QCOMPARE(lista.at(1).id, 7u);
        // Compared without quotes on both sides: "\"Dois\"" is the name "Dois" of the third row.
        for (const char* outro : {"Um", "Dois", "\"Dois\""}) {
            celula(d, "listaAreas", 0, 3)->setText(QLatin1String(outro));
            celula(d, "listaAreas", 0, 0)->setCheckState(Qt::Checked);
            d.findChild<QPushButton*>(QStringLiteral("btnRenomear"))->click();
            // The list keeps the name as it was read, quotes included, and a refused rename must
            // leave it untouched.
            QCOMPARE(lista.at(1).nome, QStringLiteral("\"ZPT Norte\""));
            QCOMPARE(celula(d, "listaAreas", 0, 4)->text(), QStringLiteral("Nome já existente"));
        }
        // A blank name is refused too.
        celula(d, "listaAreas", 0, 3)->setText(QStringLiteral("   "));
        // The row is still checked from the loop above, so the click acts on it again.
        d.findChild<QPushButton*>(QStringLiteral("btnRenomear"))->click();
        QCOMPARE(celula(d, "listaAreas", 0, 4)->text(), frmImpAreaInconsistencias::textoErros(0x0040));
        // A free name: id 0, the dialog empty, "Concluir" enabled.
        celula(d, "listaAreas", 0, 3)->setText(QStringLiteral("Livre"));
        d.findChild<QPushButton*>(QStringLiteral("btnRenomear"))->click();
        QCOMPARE(lista.at(1).nome, QStringLiteral("Livre"));
        // With a free name the row no longer stands for the registered area: id 0 saves it as a
        // new one, where a leftover 7 would overwrite "ZPT Norte".
        QCOMPARE(lista.at(1).id, 0u);
        QCOMPARE(d.findChild<QTableWidget*>(QStringLiteral("listaAreas"))->rowCount(), 0);
        QVERIFY(d.findChild<QPushButton*>(QStringLiteral("btnConcluir"))->isEnabled());
    }
    // The dialog leaves the list empty.
    QVERIFY(lista.isEmpty());

    // Two checked rows, the first (on screen) failing the pattern: neither is renamed. A renamed
    // row that keeps its missing quotes moves to the layout page.
    lista = linhasDe("\"CIR\";\"B\xe7\";d;10;-25.4,-49.2\n\"CIR\";\"A\xe7\";\"d\";10;-25.4,-49.2\n");
    QVERIFY(j->validarAreasImportacao(lista));
    {
        frmImpAreaInconsistencias d(nullptr, &s->conf(), &lista, QStringLiteral("f.txt"));
        auto* t = d.findChild<QTableWidget*>(QStringLiteral("listaAreas"));
        QCOMPARE(t->rowCount(), 2);
        // The screen order is now the reverse of the file order: row 0 is lista.at(1) and row 1 is
        // lista.at(0). Any mix-up between row number and list index shows from here on.
        t->sortItems(3, Qt::AscendingOrder); // "Aç" first on screen
        t->item(0, 3)->setText(QStringLiteral("Açúcar"));
        t->item(1, 3)->setText(QStringLiteral("Bom"));
        for (int i = 0; i < 2; ++i)
            t->item(i, 0)->setCheckState(Qt::Checked);
        d.findChild<QPushButton*>(QStringLiteral("btnRenomear"))->click();
        QCOMPARE(t->item(0, 4)->text(), frmImpAreaInconsistencias::textoErros(0x0002));
        // "Bom" would be a valid name, yet its row is unchanged too: a name that fails the pattern
        // stops the whole rename.
        QCOMPARE(lista.at(0).nome, QStringLiteral("\"B\xe7\""));
        QCOMPARE(lista.at(1).nome, QStringLiteral("\"A\xe7\""));
        // Renamed one by one: "B..." keeps 0x0200 and moves to the layout page.
        t->item(0, 0)->setCheckState(Qt::Unchecked);
        d.findChild<QPushButton*>(QStringLiteral("btnRenomear"))->click();
        QCOMPARE(lista.at(0).nome, QStringLiteral("Bom"));
        // The name error is cleared and only 0x0200 remains, for the description written without
        // quotes, so the row belongs on the layout page.
        QCOMPARE(lista.at(0).erros, quint16(0x0200));
        auto* layout = d.findChild<QTableWidget*>(QStringLiteral("listaAreas_2"));
        QCOMPARE(layout->rowCount(), 1);
        QCOMPARE(layout->item(0, 4)->text(), QStringLiteral("Texto(s) sem aspas. Favor corrigir."));
        // Sorting by a header, then deleting the checked row acts on the row checked on screen.
        QCOMPARE(t->rowCount(), 1);
        // Screen row 0 is now the "Aç" row, while index 0 of the list is "Bom". Deleting by the
        // screen row number would remove the wrong one.
        t->item(0, 0)->setCheckState(Qt::Checked);
        d.findChild<QPushButton*>(QStringLiteral("btnExcluir"))->click();
        QCOMPARE(lista.size(), 1);
        QCOMPARE(lista.first().nome, QStringLiteral("Bom"));
        // Deleting every row enables "Concluir".
        d.findChild<QTabWidget*>(QStringLiteral("tabInconsistencias"))->setCurrentIndex(1);
        d.findChild<QPushButton*>(QStringLiteral("btnSelecionarTudo"))->click();
        d.findChild<QPushButton*>(QStringLiteral("btnExcluir"))->click();
        QVERIFY(lista.isEmpty());
        QVERIFY(d.findChild<QPushButton*>(QStringLiteral("btnConcluir"))->isEnabled());
    }

    // Sorted by "Inconsistência" (descending), a refused row moves down while the loop goes on:
    // the next checked row is still the one renamed, and an unchecked row whose name was typed is
    // left as it was.
    lista = linhasDe("\"ZPT\";\"ZPT Norte\";\"d\";-25.1,-49.1;-25.2,-49.2\n"
                     "\"CIR\";\"Circulo\";\"d\";10;-25.4,-49.2\n"
                     "\"CIR\";\"A\xe7\";\"d\";10;-25.4,-49.2\n");
    QVERIFY(j->validarAreasImportacao(lista));
    {
        frmImpAreaInconsistencias d(nullptr, &s->conf(), &lista, QStringLiteral("f.txt"));
        auto* t = d.findChild<QTableWidget*>(QStringLiteral("listaAreas"));
        QCOMPARE(t->rowCount(), 3);
        // Sorting by the column that the rename itself rewrites is the hard case: a refusal
        // changes the text there, and with it the position of the row.
        t->sortItems(4, Qt::DescendingOrder);
        // Finds the screen row by the line number in the file (column 1), which stays the same
        // however the table is sorted; -1 if that line is no longer shown.
        auto linhaDaTabela = [t](int linhaArquivo) {
            for (int i = 0; i < t->rowCount(); ++i)
                if (t->item(i, 1)->text() == QString::number(linhaArquivo))
                    return i;
            return -1;
        };
        QCOMPARE(linhaDaTabela(1), 0); // the two duplicates above the bad name
        QCOMPARE(linhaDaTabela(3), 2);
        // A blank name is refused for its own row only, unlike a pattern failure: the rename goes
        // on, and the second checked row becomes "Livre".
        t->item(linhaDaTabela(1), 3)->setText(QStringLiteral("   "));
        t->item(linhaDaTabela(2), 3)->setText(QStringLiteral("Livre"));
        t->item(linhaDaTabela(3), 3)->setText(QStringLiteral("Outro"));
        t->item(linhaDaTabela(1), 0)->setCheckState(Qt::Checked);
        t->item(linhaDaTabela(2), 0)->setCheckState(Qt::Checked);
        d.findChild<QPushButton*>(QStringLiteral("btnRenomear"))->click();
        QCOMPARE(lista.at(0).nome, QStringLiteral("\"ZPT Norte\""));
        QCOMPARE(lista.at(1).nome, QStringLiteral("Livre"));
        QCOMPARE(lista.at(1).id, 0u);
        // "Outro" was typed into an unchecked row, so neither its name nor its 0x0002 error may
        // change.
        QCOMPARE(lista.at(2).nome, QStringLiteral("\"A\xe7\""));
        QCOMPARE(lista.at(2).erros, quint16(0x0002));
    }

    // Through the flow: deleting every row and concluding sends nothing, asks nothing, reloads.
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("ruim.txt"));
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A kind that is not known makes the only row inconsistent, so the flow must pass through the
    // dialog.
    f.write("\"XYZ\";1;2;3\n");
    f.close();
    s->prompts().mensagens.clear();
    const int inicio = r->pedidos.size();
    const int antes411 = contar(411);
    s->prompts().respostasDialogo.enqueue(escolherArquivo(s->prompts(), caminho));
    s->prompts().respostasDialogo.enqueue([](QDialog* d) {
        d->findChild<QPushButton*>(QStringLiteral("btnSelecionarTudo"))->click();
        d->findChild<QPushButton*>(QStringLiteral("btnExcluir"))->click();
        d->findChild<QPushButton*>(QStringLiteral("btnConcluir"))->click();
        return d->result();
    });
    botao("btnImportarArea")->click();
    QVERIFY(aguardarRecarga(antes411));
    // The first request after the import is already the 190 of the reload, which shows that no
    // area was saved.
    QCOMPARE(r->pedidos.at(inicio).codigo, quint16(190));
    // value(0) gives an empty message when the list is empty; first() would fail there, as the
    // text may be built even when the check passes.
    QVERIFY2(s->prompts().mensagens.isEmpty(), qPrintable(s->prompts().mensagens.value(0).texto));
    // Escape discards the import: nothing is sent, nothing reloads.
    const int depois = r->pedidos.size();
    s->prompts().respostasDialogo.enqueue(escolherArquivo(s->prompts(), caminho));
    s->prompts().respostasDialogo.enqueue([](QDialog* d) {
        QTest::keyClick(d, Qt::Key_Escape);
        return d->result();
    });
    botao("btnImportarArea")->click();
    QVERIFY(j->listaImportacao.isEmpty());
    QCOMPARE(r->pedidos.size(), depois);
}

// Creates the application object and runs the private slots in order. The moc output is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_cadastro_areas)
#include "tst_cadastro_areas.moc"
