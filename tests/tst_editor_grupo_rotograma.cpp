// The route-sheet group editor over fixture groups and candidate maps: what it offers (the
// direction rule, the other groups of the layout, "Mostrar de:"), choosing and giving back by key,
// the kind switch, the text filter, and the layout limits on saving.
#include "estruturas.h"
#include "frmeditargruporotograma.h"
#include "gravadorinterface.h"

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

using Tipo = InterfaceUsuario::Tipo;

chavePontoArea P(quint32 id) { return {QStringLiteral("PONTO"), id}; }
chavePontoArea A(quint32 id) { return {QStringLiteral("AREA"), id}; }
chavePontoArea Z(quint32 id) { return {QStringLiteral("AREA ZPT"), id}; }
chavePontoArea C(quint32 id) { return {QStringLiteral("CIRCULAR"), id}; }

grupoRotograma grupo(quint32 id, quint32 layout, const QString& nome, QList<chavePontoArea> pontos = {},
                     QList<chavePontoArea> areas = {}, bool regra = false)
{
    grupoRotograma g;
    g.id = id;
    g.idLayout = layout;
    g.nome = nome;
    g.acoes.regra = regra ? 1 : 0;
    g.pontos = pontos;
    g.areas = areas;
    return g;
}

// Three layouts; group 10 "Serra" of layout 1 is edited unless a test says otherwise.
struct cenario
{
    MapIntStr layouts{{1, QStringLiteral("Norte")}, {2, QStringLiteral("Sul")}, {3, QStringLiteral("Leste")}};
    MapPontoArea pontos{
        {P(1), {QStringLiteral("Posto Shell"), 4, false}},
        {P(2), {QStringLiteral("Balança"), 4, false}},
        {P(3), {QStringLiteral("Pedágio"), 4, false}},
        {P(4), {QStringLiteral("Posto Shell"), 4, false}}, // the same name as point 1
        {P(5), {QStringLiteral("<b>Cliente</b>"), 4, false}},
    };
    MapPontoArea areas{
        {A(100), {QStringLiteral("Galpão"), 7, false}},
        {Z(101), {QStringLiteral("Doca"), 4, false}},
        {C(102), {QStringLiteral("Pátio"), 1, true}},
        {A(103), {QStringLiteral("Serra Alta"), 12, true}},
        {C(104), {QStringLiteral("Portaria"), 1, false}},
    };
    GruposRotograma grupos{
        {10, grupo(10, 1, QStringLiteral("Serra"))},
        {11, grupo(11, 1, QStringLiteral("Vale"), {P(2)}, {})},
        {12, grupo(12, 1, QStringLiteral("Curvas"), {}, {Z(101)})},
        {20, grupo(20, 2, QStringLiteral("Praia"), {P(2), P(3), P(4)}, {A(100), A(103)})},
        {30, grupo(30, 3, QStringLiteral("Rio"), {}, {C(102)}, true)},
    };

    std::unique_ptr<frmEditarGrupoRotograma> abrir(quint32 id = 10)
    {
        return std::make_unique<frmEditarGrupoRotograma>(nullptr, &grupos[id], &layouts, &grupos, pontos, areas);
    }
};

template <class T>
T* filho(QWidget* e, const char* nome)
{
    T* w = e->findChild<T*>(QLatin1String(nome));
    Q_ASSERT(w);
    return w;
}
QTableWidget* disponiveis(QWidget* e) { return filho<QTableWidget>(e, "lstwDisponiveis"); }
QTableWidget* selecionados(QWidget* e) { return filho<QTableWidget>(e, "lstwSelecionados"); }
void clicar(QWidget* e, const char* botao) { filho<QAbstractButton>(e, botao)->click(); }

// The names of a table, in row order.
QStringList nomes(const QTableWidget* t)
{
    QStringList n;
    for (int r = 0; r < t->rowCount(); ++r)
        n << t->item(r, 0)->text();
    return n;
}

// The keys of a table, in row order.
QStringList chaves(const QTableWidget* t)
{
    QStringList n;
    for (int r = 0; r < t->rowCount(); ++r)
        n << t->item(r, 0)->data(Qt::UserRole).toString();
    return n;
}

QSet<QString> conjunto(const QStringList& l)
{
    return QSet<QString>(l.begin(), l.end());
}

// Selects the rows whose key's text form is listed.
void selecionar(QTableWidget* t, const QList<chavePontoArea>& quais)
{
    t->clearSelection();
    QStringList textos;
    for (const chavePontoArea& k : quais)
        textos << k.texto();
    for (int r = 0; r < t->rowCount(); ++r)
        if (textos.contains(t->item(r, 0)->data(Qt::UserRole).toString()))
            t->selectionModel()->select(t->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void filtrar(QWidget* e, const QString& texto)
{
    filho<QLineEdit>(e, "ledtFiltro")->setText(texto);
    clicar(e, "btnFiltrar");
}

QStringList textosCombo(QComboBox* c)
{
    QStringList t;
    for (int i = 0; i < c->count(); ++i)
        t << c->itemText(i);
    return t;
}

} // namespace

class tst_editor_grupo_rotograma : public QObject
{
    Q_OBJECT

private slots:
    void abreNoTipoDoGrupo_data();
    void abreNoTipoDoGrupo();
    void ofertas();
    void mostrarDe();
    void escolherEDevolverPorChave();
    void trocarTipoDevolveSoOTipoMostrado();
    void filtro();
    void devolvidaForaDoFiltroOuDoGrupo();
    void areaDeOutraRegraNaoVolta();
    void muitasLinhas();
    void limites_data();
    void limites();
    void limitesAoEscolher();
};

void tst_editor_grupo_rotograma::abreNoTipoDoGrupo_data()
{
    QTest::addColumn<QList<chavePontoArea>>("pontos");
    QTest::addColumn<QList<chavePontoArea>>("areas");
    QTest::addColumn<bool>("regra");
    QTest::addColumn<bool>("comAreas");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QStringList>("textos"); // available, chosen, "Mostrar de:", name column
    QTest::addColumn<QStringList>("escolhidos");
    const QStringList textosPontos{QStringLiteral("Pontos disponíveis"), QStringLiteral("Pontos selecionados"),
                                   QStringLiteral("Mostrar Pontos de:"), QStringLiteral("Nome do Ponto")};
    const QStringList textosAreas{QStringLiteral("Áreas disponíveis"), QStringLiteral("Áreas selecionadas"),
                                  QStringLiteral("Mostrar Áreas de:"), QStringLiteral("Nome da Área")};
    QTest::newRow("vazio: pontos") << QList<chavePontoArea>{} << QList<chavePontoArea>{} << false << false
                                   << QStringLiteral("Adicionar Pontos - Grupo Serra") << textosPontos << QStringList{};
    QTest::newRow("pontos") << QList<chavePontoArea>{P(3), P(1)} << QList<chavePontoArea>{} << false << false
                            << QStringLiteral("Adicionar Pontos - Grupo Serra") << textosPontos
                            << QStringList{QStringLiteral("Pedágio"), QStringLiteral("Posto Shell")};
    QTest::newRow("áreas") << QList<chavePontoArea>{} << QList<chavePontoArea>{C(104), A(100)} << false << true
                           << QStringLiteral("Adicionar Áreas - Grupo Serra") << textosAreas
                           << QStringList{QStringLiteral("Galpão"), QStringLiteral("Portaria")};
    // A group with the rule: its mark in the title.
    QTest::newRow("áreas com regra")
        << QList<chavePontoArea>{} << QList<chavePontoArea>{C(102)} << true << true
        << QStringLiteral("Adicionar Áreas - Grupo Serra ( SENTIDO DA VIA )") << textosAreas
        << QStringList{QStringLiteral("Pátio")};
}

void tst_editor_grupo_rotograma::abreNoTipoDoGrupo()
{
    QFETCH(QList<chavePontoArea>, pontos);
    QFETCH(QList<chavePontoArea>, areas);
    QFETCH(bool, regra);
    QFETCH(bool, comAreas);
    QFETCH(QString, titulo);
    QFETCH(QStringList, textos);
    QFETCH(QStringList, escolhidos);
    cenario c;
    c.grupos[10] = grupo(10, 1, QStringLiteral("Serra"), pontos, areas, regra);
    auto e = c.abrir();
    QCOMPARE(e->isListaAreas(), comAreas);
    QCOMPARE(filho<QRadioButton>(e.get(), "rbListaAreas")->isChecked(), comAreas);
    QCOMPARE(filho<QRadioButton>(e.get(), "rbListaPontos")->isChecked(), !comAreas);
    QCOMPARE(e->windowTitle(), titulo);
    QCOMPARE((QStringList{filho<QLabel>(e.get(), "lblDisponiveis")->text(),
                          filho<QLabel>(e.get(), "lblSelecionados")->text(),
                          filho<QLabel>(e.get(), "lblMostrarDe")->text(),
                          disponiveis(e.get())->horizontalHeaderItem(0)->text()}),
             textos);
    QCOMPARE(selecionados(e.get())->horizontalHeaderItem(0)->text(), textos.last());
    QCOMPARE(nomes(selecionados(e.get())), escolhidos);
    // Both tables are filled at "Todos".
    QCOMPARE(filho<QComboBox>(e.get(), "cbLayout")->currentIndex(), 0);
    QCOMPARE(disponiveis(e.get())->rowCount() + selecionados(e.get())->rowCount(), comAreas ? 2 : 4);
    QCOMPARE(e->result(), int(QDialog::Rejected));
}

// What is offered: points of another group of the layout are not, points of another layout are;
// only areas of the group's own rule; names shown as they are, sorted; each row carries its key.
void tst_editor_grupo_rotograma::ofertas()
{
    cenario c;
    auto e = c.abrir();
    QTableWidget* d = disponiveis(e.get());
    // Point 2 belongs to "Vale" of the same layout; points 3 and 4 to "Praia" of another layout.
    QCOMPARE(nomes(d), (QStringList{QStringLiteral("<b>Cliente</b>"), QStringLiteral("Pedágio"),
                                    QStringLiteral("Posto Shell"), QStringLiteral("Posto Shell")}));
    QCOMPARE(conjunto(chaves(d)),
             (QSet<QString>{P(5).texto(), P(3).texto(), P(1).texto(), P(4).texto()}));
    QCOMPARE(d->item(0, 1)->text(), QStringLiteral("PONTO"));
    QCOMPARE(d->item(0, 2)->text(), QStringLiteral("4"));
    QCOMPARE(d->columnCount(), 3);
    QVERIFY(d->horizontalHeader()->stretchLastSection());
    QVERIFY(d->verticalHeader()->isHidden());
    QCOMPARE(d->selectionMode(), QAbstractItemView::MultiSelection);
    QCOMPARE(d->selectionBehavior(), QAbstractItemView::SelectRows);

    // Areas without the rule, less "Curvas"'s ZPT area; another layout's areas are offered.
    e->setListaAreas(true);
    QCOMPARE(nomes(d), (QStringList{QStringLiteral("Galpão"), QStringLiteral("Portaria")}));
    QCOMPARE(chaves(d), (QStringList{A(100).texto(), C(104).texto()}));

    // A group with the rule: only the rule's areas.
    c.grupos[10] = grupo(10, 1, QStringLiteral("Serra"), {}, {}, true);
    auto r = c.abrir();
    r->setListaAreas(true);
    QCOMPARE(nomes(disponiveis(r.get())), (QStringList{QStringLiteral("Pátio"), QStringLiteral("Serra Alta")}));
}

// "Mostrar de:": every layout but the group's own; a group's members that are still candidates;
// never an area of the other rule nor a point another group of the layout holds.
void tst_editor_grupo_rotograma::mostrarDe()
{
    cenario c;
    auto e = c.abrir();
    auto* layout = filho<QComboBox>(e.get(), "cbLayout");
    auto* grupoCb = filho<QComboBox>(e.get(), "cbGrupo");
    QCOMPARE(textosCombo(layout), (QStringList{QStringLiteral("Todos"), QStringLiteral("Sul"), QStringLiteral("Leste")}));
    QCOMPARE(layout->itemData(0).toInt(), 0);
    QCOMPARE(layout->itemData(1).toInt(), 2);
    QCOMPARE(grupoCb->count(), 0);

    filho<QLineEdit>(e.get(), "ledtFiltro")->setText(QStringLiteral("x"));
    layout->setCurrentIndex(1);
    QCOMPARE(textosCombo(grupoCb), (QStringList{QStringLiteral("Selecione o Grupo"), QStringLiteral("Praia")}));
    QCOMPARE(disponiveis(e.get())->rowCount(), 0);
    QVERIFY(filho<QLineEdit>(e.get(), "ledtFiltro")->text().isEmpty());

    // "Praia" holds points 2 (of "Vale", same layout as the edited group), 3 and 4.
    grupoCb->setCurrentIndex(1);
    QCOMPARE(chaves(disponiveis(e.get())), (QStringList{P(3).texto(), P(4).texto()}));
    // Its areas: 100 is offered, 103 (the other rule) is not.
    e->setListaAreas(true);
    QCOMPARE(layout->currentIndex(), 0); // the switch went back to "Todos"
    layout->setCurrentIndex(1);
    grupoCb->setCurrentIndex(1);
    QCOMPARE(chaves(disponiveis(e.get())), QStringList{A(100).texto()});
    // "Rio" of layout 3 holds only an area of the other rule.
    layout->setCurrentIndex(2);
    grupoCb->setCurrentIndex(1);
    QCOMPARE(disponiveis(e.get())->rowCount(), 0);
    // "Selecione o Grupo" empties the table; the chosen table never changes.
    layout->setCurrentIndex(1);
    grupoCb->setCurrentIndex(1);
    selecionar(disponiveis(e.get()), {A(100)});
    clicar(e.get(), "btnSelecionar");
    QCOMPARE(nomes(selecionados(e.get())), QStringList{QStringLiteral("Galpão")});
    // A chosen member is no longer offered by its group.
    grupoCb->setCurrentIndex(0);
    QCOMPARE(disponiveis(e.get())->rowCount(), 0);
    grupoCb->setCurrentIndex(1);
    QCOMPARE(disponiveis(e.get())->rowCount(), 0);
    QCOMPARE(nomes(selecionados(e.get())), QStringList{QStringLiteral("Galpão")});
}

// Two points with one name: the row chosen is the key chosen.
void tst_editor_grupo_rotograma::escolherEDevolverPorChave()
{
    cenario c;
    auto e = c.abrir();
    selecionar(disponiveis(e.get()), {P(4), P(5)});
    clicar(e.get(), "btnSelecionar");
    QCOMPARE(e->pontosSelecionados.keys(), (QList<chavePontoArea>{P(4), P(5)}));
    QCOMPARE(e->pontosSelecionados.value(P(4)).nome, QStringLiteral("Posto Shell"));
    QCOMPARE(chaves(selecionados(e.get())), (QStringList{P(5).texto(), P(4).texto()}));
    QCOMPARE(chaves(disponiveis(e.get())), (QStringList{P(3).texto(), P(1).texto()}));
    QCOMPARE(selecionados(e.get())->item(1, 1)->text(), QStringLiteral("PONTO"));
    QCOMPARE(selecionados(e.get())->item(1, 2)->text(), QStringLiteral("4"));

    selecionar(selecionados(e.get()), {P(4)});
    clicar(e.get(), "btnDesselecionar");
    QCOMPARE(e->pontosSelecionados.keys(), QList<chavePontoArea>{P(5)});
    QCOMPARE(chaves(selecionados(e.get())), QStringList{P(5).texto()});
    QCOMPARE(conjunto(chaves(disponiveis(e.get()))),
             (QSet<QString>{P(1).texto(), P(3).texto(), P(4).texto()}));
    QCOMPARE(nomes(disponiveis(e.get())),
             (QStringList{QStringLiteral("Pedágio"), QStringLiteral("Posto Shell"), QStringLiteral("Posto Shell")}));

    clicar(e.get(), "btnSalvar");
    QCOMPARE(e->result(), int(QDialog::Accepted));
    QVERIFY(!e->isListaAreas());
    QCOMPARE(e->pontosSelecionados.keys(), QList<chavePontoArea>{P(5)});
}

// Points chosen, then areas: saving returns the areas; the points stay apart and count for nothing.
void tst_editor_grupo_rotograma::trocarTipoDevolveSoOTipoMostrado()
{
    cenario c;
    c.grupos[10] = grupo(10, 1, QStringLiteral("Serra"), {P(1)});
    auto e = c.abrir();
    selecionar(disponiveis(e.get()), {P(3)});
    clicar(e.get(), "btnSelecionar");
    filho<QRadioButton>(e.get(), "rbListaAreas")->click();
    QVERIFY(e->isListaAreas());
    QCOMPARE(selecionados(e.get())->rowCount(), 0);
    selecionar(disponiveis(e.get()), {C(104)});
    clicar(e.get(), "btnSelecionar");
    QCOMPARE(nomes(selecionados(e.get())), QStringList{QStringLiteral("Portaria")});
    GravadorInterface g;
    clicar(e.get(), "btnSalvar");
    QCOMPARE(g.mensagens.size(), 0);
    QCOMPARE(e->result(), int(QDialog::Accepted));
    QVERIFY(e->isListaAreas());
    QCOMPARE(e->areasSelecionadas.keys(), QList<chavePontoArea>{C(104)});
    // Back on points, the points chosen are still there.
    e->setListaAreas(false);
    QCOMPARE(chaves(selecionados(e.get())), (QStringList{P(3).texto(), P(1).texto()}));
}

void tst_editor_grupo_rotograma::filtro()
{
    cenario c;
    auto e = c.abrir();
    QTableWidget* d = disponiveis(e.get());
    auto* campo = filho<QLineEdit>(e.get(), "ledtFiltro");
    // Any column, ignoring case: no name holds "ponto", every kind does.
    filtrar(e.get(), QStringLiteral("ponto"));
    QCOMPARE(d->rowCount(), 4);
    QCOMPARE(campo->text(), QStringLiteral("ponto"));
    // The same text again changes nothing.
    d->removeRow(0);
    clicar(e.get(), "btnFiltrar");
    QCOMPARE(d->rowCount(), 3);
    QCOMPARE(campo->text(), QStringLiteral("ponto"));
    // A second text empties the field...
    filtrar(e.get(), QStringLiteral("posto"));
    QCOMPARE(nomes(d), (QStringList{QStringLiteral("Posto Shell"), QStringLiteral("Posto Shell")}));
    QVERIFY(campo->text().isEmpty());
    // ...and narrows by itself, not within the previous one.
    filtrar(e.get(), QStringLiteral("ped"));
    QCOMPARE(nomes(d), QStringList{QStringLiteral("Pedágio")});
    // The chosen table is never narrowed.
    selecionar(d, {P(3)});
    clicar(e.get(), "btnSelecionar");
    filtrar(e.get(), QStringLiteral("cli"));
    QCOMPARE(nomes(d), QStringList{QStringLiteral("<b>Cliente</b>")});
    QCOMPARE(nomes(selecionados(e.get())), QStringList{QStringLiteral("Pedágio")});
    // An empty text shows everything not chosen.
    filtrar(e.get(), QString());
    QCOMPARE(d->rowCount(), 3);
    // A validator keeps the field to the names' characters.
    campo->clear();
    QTest::keyClicks(campo, QStringLiteral("a;b"));
    QCOMPARE(campo->text(), QStringLiteral("ab"));
    QCOMPARE(campo->maxLength(), 20);
}

// A row given back that misses the filter (its name only, without "Mostrar de:") or the group
// shown leaves both tables until they are rebuilt.
void tst_editor_grupo_rotograma::devolvidaForaDoFiltroOuDoGrupo()
{
    cenario c;
    auto e = c.abrir();
    selecionar(disponiveis(e.get()), {P(1), P(3)});
    clicar(e.get(), "btnSelecionar");
    // "ponto" matches every kind, but a row given back is tested by its name.
    filtrar(e.get(), QStringLiteral("ponto"));
    selecionar(selecionados(e.get()), {P(1)});
    clicar(e.get(), "btnDesselecionar");
    QVERIFY(!chaves(disponiveis(e.get())).contains(P(1).texto()));
    QVERIFY(!chaves(selecionados(e.get())).contains(P(1).texto()));
    QVERIFY(!e->pontosSelecionados.contains(P(1)));
    // A matching name returns.
    filtrar(e.get(), QStringLiteral("PED"));
    selecionar(selecionados(e.get()), {P(3)});
    clicar(e.get(), "btnDesselecionar");
    QCOMPARE(chaves(disponiveis(e.get())), QStringList{P(3).texto()});
    clicar(e.get(), "btnFiltroLimpar");
    QVERIFY(chaves(disponiveis(e.get())).contains(P(1).texto()));

    // With "Praia" shown, a point it does not hold stays out; one it holds comes back.
    selecionar(disponiveis(e.get()), {P(1), P(3)});
    clicar(e.get(), "btnSelecionar");
    filho<QComboBox>(e.get(), "cbLayout")->setCurrentIndex(1);
    filho<QComboBox>(e.get(), "cbGrupo")->setCurrentIndex(1);
    QCOMPARE(chaves(disponiveis(e.get())), QStringList{P(4).texto()});
    selecionar(selecionados(e.get()), {P(1), P(3)});
    clicar(e.get(), "btnDesselecionar");
    QCOMPARE(selecionados(e.get())->rowCount(), 0);
    QCOMPARE(conjunto(chaves(disponiveis(e.get()))),
             (QSet<QString>{P(3).texto(), P(4).texto()}));
    clicar(e.get(), "btnFiltroLimpar");
    QCOMPARE(filho<QComboBox>(e.get(), "cbLayout")->currentIndex(), 0);
    QCOMPARE(disponiveis(e.get())->rowCount(), 4);
}

// An area of the other rule that the group still holds is shown chosen, but given back it is
// never offered.
void tst_editor_grupo_rotograma::areaDeOutraRegraNaoVolta()
{
    cenario c;
    c.grupos[10] = grupo(10, 1, QStringLiteral("Serra"), {}, {A(100), C(104)}, true);
    auto e = c.abrir();
    QCOMPARE(nomes(selecionados(e.get())), (QStringList{QStringLiteral("Galpão"), QStringLiteral("Portaria")}));
    QCOMPARE(nomes(disponiveis(e.get())), (QStringList{QStringLiteral("Pátio"), QStringLiteral("Serra Alta")}));
    selecionar(selecionados(e.get()), {A(100)});
    clicar(e.get(), "btnDesselecionar");
    QCOMPARE(nomes(selecionados(e.get())), QStringList{QStringLiteral("Portaria")});
    QCOMPARE(nomes(disponiveis(e.get())), (QStringList{QStringLiteral("Pátio"), QStringLiteral("Serra Alta")}));
    clicar(e.get(), "btnFiltroLimpar");
    QCOMPARE(nomes(disponiveis(e.get())), (QStringList{QStringLiteral("Pátio"), QStringLiteral("Serra Alta")}));
    QCOMPARE(e->areasSelecionadas.keys(), QList<chavePontoArea>{C(104)});
}

// Many rows leave at once, in neighbouring runs and scattered: the right ones leave, the rest stays
// in name order.
void tst_editor_grupo_rotograma::muitasLinhas()
{
    cenario c;
    c.pontos.clear();
    for (quint32 i = 1; i <= 300; ++i)
        c.pontos.insert(P(i), {QStringLiteral("P%1").arg(1000 - i), 4, false});
    c.grupos.clear();
    c.grupos.insert(10, grupo(10, 1, QStringLiteral("Serra")));
    auto e = c.abrir();
    QTableWidget* d = disponiveis(e.get());
    QCOMPARE(d->rowCount(), 300);
    QCOMPARE(d->item(0, 0)->text(), QStringLiteral("P700"));

    for (const bool espalhadas : {false, true}) {
        QList<chavePontoArea> quais;
        for (quint32 i = 1; i <= 300; ++i)
            if (espalhadas ? i % 3 == 0 : (i > 20 && i <= 60))
                quais << P(i);
        selecionar(d, quais);
        clicar(e.get(), "btnSelecionar");
        QCOMPARE(selecionados(e.get())->rowCount(), quais.size());
        QCOMPARE(d->rowCount(), 300 - quais.size());
        QStringList esperado;
        for (quint32 i = 300; i >= 1; --i)
            if (!quais.contains(P(i)))
                esperado << QStringLiteral("P%1").arg(1000 - i);
        QCOMPARE(nomes(d), esperado);
        QCOMPARE(e->pontosSelecionados.keys(), quais);
        selecionar(selecionados(e.get()), quais);
        clicar(e.get(), "btnDesselecionar");
        QCOMPARE(selecionados(e.get())->rowCount(), 0);
        QCOMPARE(d->rowCount(), 300);
        QVERIFY(e->pontosSelecionados.isEmpty());
    }
    // A filter that keeps scattered rows.
    filtrar(e.get(), QStringLiteral("0"));
    QStringList comZero;
    for (int n = 700; n <= 999; ++n)
        if (QString::number(n).contains(QLatin1Char('0')))
            comZero << QStringLiteral("P%1").arg(n);
    QCOMPARE(nomes(d), comZero);
}

void tst_editor_grupo_rotograma::limites_data()
{
    QTest::addColumn<int>("outrosItens");    // points other groups of the layout hold, 1 vertex each
    QTest::addColumn<int>("outrosVertices"); // and one area of so many vertices
    QTest::addColumn<QList<chavePontoArea>>("membros");
    QTest::addColumn<QString>("recusa"); // empty: accepted
    const QString itens = QStringLiteral("Quantidade de Pontos/Áreas ultrapassa o máximo permitido no Layout.");
    const auto vertices = [](int n) {
        return QStringLiteral("Quantidade de Vértices ultrapassa o máximo permitido. Favor reduzir %1 vértices do seu Layout.")
            .arg(n);
    };
    // Point 1 has 4 vertices; the group's area 900 has 50; point 999 is no longer held.
    QTest::newRow("2000 itens") << 1999 << 0 << QList<chavePontoArea>{P(1)} << QString();
    QTest::newRow("2001 itens") << 2000 << 0 << QList<chavePontoArea>{P(1)} << itens;
    QTest::newRow("ausente conta um item") << 1999 << 0 << QList<chavePontoArea>{P(1), P(999)} << itens;
    QTest::newRow("ausente sem vértices") << 0 << 10996 << QList<chavePontoArea>{P(1), P(999)} << QString();
    QTest::newRow("11000 vértices") << 0 << 10996 << QList<chavePontoArea>{P(1)} << QString();
    QTest::newRow("11001 vértices") << 0 << 10997 << QList<chavePontoArea>{P(1)} << vertices(1);
    QTest::newRow("11001 em áreas") << 0 << 10951 << QList<chavePontoArea>{A(900)} << vertices(1);
    QTest::newRow("nada escolhido") << 0 << 0 << QList<chavePontoArea>{} << QString();
    QTest::newRow("outros acima: itens") << 2001 << 0 << QList<chavePontoArea>{} << itens;
    QTest::newRow("outros acima: vértices") << 0 << 11005 << QList<chavePontoArea>{} << vertices(5);
    // Only the kind shown counts: points of an area group are left out.
    QTest::newRow("só o tipo mostrado") << 1999 << 0 << QList<chavePontoArea>{A(900), P(1)} << QString();
}

void tst_editor_grupo_rotograma::limites()
{
    QFETCH(int, outrosItens);
    QFETCH(int, outrosVertices);
    QFETCH(QList<chavePontoArea>, membros);
    QFETCH(QString, recusa);
    cenario c;
    c.pontos.clear();
    c.areas.clear();
    c.grupos.clear();
    c.pontos.insert(P(1), {QStringLiteral("Posto"), 4, false});
    c.areas.insert(A(900), {QStringLiteral("Grande"), 50, false});
    grupoRotograma outro = grupo(11, 1, QStringLiteral("Outro"));
    for (int i = 0; i < outrosItens; ++i) {
        c.pontos.insert(P(quint32(5000 + i)), {QStringLiteral("Ponto %1").arg(i), 1, false});
        outro.pontos << P(quint32(5000 + i));
    }
    if (outrosVertices > 0) {
        c.areas.insert(A(901), {QStringLiteral("Enorme"), outrosVertices, false});
        outro.areas << A(901);
        ++outrosItens;
    }
    // The same numbers in a group of another layout count for nothing.
    grupoRotograma alheio = outro;
    alheio.id = 20;
    alheio.idLayout = 2;
    c.grupos.insert(11, outro);
    c.grupos.insert(20, alheio);
    QList<chavePontoArea> pontos, areas;
    for (const chavePontoArea& k : membros)
        (k.tipo == QLatin1String("PONTO") ? pontos : areas) << k;
    c.grupos.insert(10, grupo(10, 1, QStringLiteral("Serra"), pontos, areas));
    auto e = c.abrir();

    GravadorInterface g;
    clicar(e.get(), "btnSalvar");
    if (recusa.isEmpty()) {
        QCOMPARE(g.mensagens.size(), 0);
        QCOMPARE(e->result(), int(QDialog::Accepted));
        // The shown kind's keys come back, a member no longer held among them.
        QCOMPARE(e->isListaAreas() ? e->areasSelecionadas.keys() : e->pontosSelecionados.keys(),
                 e->isListaAreas() ? areas : pontos);
        // It is never shown.
        QVERIFY(!chaves(selecionados(e.get())).contains(P(999).texto()));
    } else {
        QCOMPARE(g.mensagens.size(), 1);
        QCOMPARE(g.mensagens.at(0).tipo, Tipo::Critico);
        QCOMPARE(g.mensagens.at(0).titulo, QStringLiteral("Quantidade Inválida"));
        QCOMPARE(g.mensagens.at(0).texto, recusa);
        QCOMPARE(g.mensagens.at(0).botoes, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(g.pais.at(0), e.get());
        QCOMPARE(e->result(), int(QDialog::Rejected));
    }
}

// Choosing through the tables up to the limit, then one more.
void tst_editor_grupo_rotograma::limitesAoEscolher()
{
    cenario c;
    c.pontos.clear();
    c.grupos.clear();
    grupoRotograma outro = grupo(11, 1, QStringLiteral("Outro"));
    for (quint32 i = 1; i <= 2001; ++i)
        c.pontos.insert(P(i), {QStringLiteral("Ponto %1").arg(i, 4, 10, QLatin1Char('0')), 1, false});
    for (quint32 i = 1; i <= 1000; ++i)
        outro.pontos << P(i);
    c.grupos.insert(11, outro);
    c.grupos.insert(10, grupo(10, 1, QStringLiteral("Serra")));
    auto e = c.abrir();
    QTableWidget* d = disponiveis(e.get());
    QCOMPARE(d->rowCount(), 1001);
    d->selectAll();
    clicar(e.get(), "btnSelecionar");
    QCOMPARE(e->pontosSelecionados.size(), 1001);
    GravadorInterface g;
    clicar(e.get(), "btnSalvar");
    QCOMPARE(g.titulos(), QStringList{QStringLiteral("Quantidade Inválida")});
    selecionar(selecionados(e.get()), {P(2001)});
    clicar(e.get(), "btnDesselecionar");
    clicar(e.get(), "btnSalvar");
    QCOMPARE(g.mensagens.size(), 1);
    QCOMPARE(e->result(), int(QDialog::Accepted));
    QCOMPARE(e->pontosSelecionados.size(), 1000);
}

QTEST_MAIN(tst_editor_grupo_rotograma)
#include "tst_editor_grupo_rotograma.moc"
