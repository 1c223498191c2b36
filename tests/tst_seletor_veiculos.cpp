// The vehicle picker over the cache of a logged-in session: which vehicles each family, mask and
// model list offers, the filters as one conjunction, choosing and un-choosing, the confirmations
// and the layout without the ignition filter.
#include "cliconf.h"
#include "frmselecionarveiculos.h"
#include "frotateste.h"
#include "sessaoteste.h"
#include "testsupport.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The picker's test vehicles: client 2 "Alfa Transportes", client 3 "Beta Cargas".
struct veiculoTeste
{
    quint32 id;
    // Refers to the clients that initTestCase puts in the fleet; the client filter searches by
    // their names, not by this number.
    quint32 cliente;
    const char* placa;
    const char* modelo;
    const char* frota;
    const char* grupo;
    // Decides the family: in the expected lists model 0 belongs to family 0, models 1, 15, 18 and
    // 22 to family 1, and model 5 to neither.
    quint8 equipModelo;
    // Can take a vehicle out of its family: 24 does so in family 0, 107 and 108 in family 1. With
    // a model list, the vehicles offered are those of classes 172 and 173.
    quint8 classe;
    // The two serial ports are compared with the codes 238, 235 and 224 that the mask bits ask
    // for.
    quint8 serial0;
    quint8 serial1;
};

// Rows are paired so that one rule at a time makes the difference. For instance, 102 and 109 both
// have class 24, but family 0 drops the first while family 1 keeps the second. A changed value
// here alters the expected plates in oferta_data and filtros_data, and perhaps the count of 7 that
// the tests on family 1 rely on.
const veiculoTeste kVeiculos[] = {
    {101, 2, "AAA1001", "Volvo FH", "Norte", "Leite", 0, 0, 0, 0},
    {102, 2, "AAA1002", "Volvo FH", "Norte", "Leite", 0, 24, 0, 0},
    {103, 2, "BBB2003", "Scania R", "Norte", "Grãos", 1, 0, 0, 0},
    {104, 2, "BBB2004", "Scania R", "Sul", "Grãos", 8, 107, 0, 0},
    {105, 3, "BBB2005", "Iveco", "Sul", "Grãos", 13, 108, 0, 0},
    {106, 3, "CCC3006", "Iveco", "Sul", "Frios", 15, 0, 1, 238},
    {107, 3, "CCC3007", "Mercedes Actros", "Sul Leste", "Frios", 18, 0, 235, 0},
    {108, 3, "CCC3008", "Mercedes Actros", "Leste", "Frios", 22, 173, 0, 224},
    {109, 3, "DDD4009", "DAF", "Leste", "Carga Seca", 22, 24, 0, 0},
    {110, 2, "DDD4010", "DAF", "Leste", "Carga Seca", 18, 172, 0, 0},
    {111, 2, "EEE5011", "MAN", "Oeste", "Carga Seca", 1, 0, 238, 0},
    {112, 2, "EEE5012", "MAN", "Oeste", "Carga Seca", 5, 0, 0, 0},
};

// Puts a vehicle straight into the session's cache, with no exchange with the central. The
// arguments are positional and mostly zeros, so when the signature of insVeiculo changes, check
// that the serial ports, the model and the class still land in their places.
void inserir(cliConf& c, const veiculoTeste& v)
{
    // Plates are plain ASCII; model, fleet and group are read as UTF-8 because of names such as
    // "Grãos".
    c.insVeiculo(v.id, v.cliente, QString::fromLatin1(v.placa), QString::fromUtf8(v.modelo), QStringLiteral("Branco"),
                 QString(), 0, 0, v.serial0, v.serial1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                 0, 0, QString(), QString(), QString(), QString(), QString(), QString::fromUtf8(v.frota),
                 QString::fromUtf8(v.grupo), v.equipModelo, 0, v.classe, 0, 0, true);
}

// Reads the plates in the order shown, so comparing the result checks the sorting as well as the
// content. The plate is the item's text before the first " - "; a text without that separator
// would come back whole.
QStringList placas(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text().section(QStringLiteral(" - "), 0, 0);
    return r;
}

// Splits at blanks, so "CCC3006 EEE5011" gives two plates. Empty pieces are skipped.
QStringList lista(const char* texto)
{
    return QString::fromLatin1(texto).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Searches the window's descendants by object name and type. It gives null when nothing matches,
// and callers use the result at once, so the names here must follow those in the form.
template <class T>
T* campo(QObject* janela, const char* nome)
{
    return janela->findChild<T*>(QLatin1String(nome));
}

// Replaces the current selection. A plate that is not in the list is passed over silently, so the
// caller's next comparison has to reveal it. Choosing several plates relies on the list allowing
// multiple selection.
void selecionar(QListWidget* l, const QStringList& placasEscolhidas)
{
    l->clearSelection();
    for (int i = 0; i < l->count(); ++i)
        if (placasEscolhidas.contains(l->item(i)->text().section(QStringLiteral(" - "), 0, 0)))
            l->item(i)->setSelected(true);
}

} // namespace

// One login serves the whole class, and the tests build pickers of their own over its
// configuration, so choices and filters do not carry over. The pickers get a pointer to that
// configuration and are locals of the tests, gone before cleanupTestCase releases the session.
class tst_seletor_veiculos : public QObject
{
    Q_OBJECT
    std::unique_ptr<sessaoTeste> s;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void oferta_data();
    void oferta();
    void filtros_data();
    void filtros();
    void escolherEDevolver();
    void confirmacoes();
    void semIgnicaoEValidadores();
};

void tst_seletor_veiculos::initTestCase()
{
    sessaoTeste::opcoes o;
    o.veiculos = 1;
    // Adjusts the simulated fleet before the login loads it. The generated vehicle is cleared and
    // replaced by 106 and 107, the two that need a position; the rest of the table enters the
    // cache afterwards through inserir.
    o.ajustarFrota = [](frotaTeste::frota& f) {
        f.clientes = {{2, QStringLiteral("Alfa Transportes")}, {3, QStringLiteral("Beta Cargas")}};
        f.veiculos.clear();
        f.ocorrencias.clear();
        // Positions of two vehicles: 106 with the ignition on, 107 with it off; the others have none.
        f.posicoes.clear();
        for (quint32 id : {106u, 107u}) {
            cargaTeste::veiculo v = cargaTeste::veiculoN(int(id));
            v.veioid = id;
            v.clioid = 3;
            f.veiculos << v;
            cargaTeste::posicao p = cargaTeste::posicaoN(int(id));
            p.veioid = id;
            p.ignicao = id == 106 ? 1 : 0;
            f.posicoes << p;
        }
    };
    s = std::make_unique<sessaoTeste>(o);
    QVERIFY(s->logar());
    // Waits until the position of 107 is in the cache, because the ignition filter depends on it.
    // The expected id is the vehicle's own number.
    ESPERAR_IGUAL(s->conf().getVeiculo_posicao(107).getVeioid(), 107u);
    for (const veiculoTeste& v : kVeiculos)
        inserir(s->conf(), v);
    // Vehicles 106 and 107 came with the login and are inserted again here. The total must still
    // be the 12 rows of the table, so inserting a known id replaces the entry instead of adding a
    // second one.
    QCOMPARE(s->conf().getVeiculos().size(), int(sizeof(kVeiculos) / sizeof(kVeiculos[0])));
}

void tst_seletor_veiculos::cleanupTestCase() { s.reset(); }

void tst_seletor_veiculos::oferta_data()
{
    QTest::addColumn<int>("familia");
    QTest::addColumn<QList<int>>("modelos");
    QTest::addColumn<int>("mascara");
    QTest::addColumn<QStringList>("esperadas");
    // Both 101 and 102 have model 0; 102 drops out for its class 24.
    QTest::newRow("família 0 sem a classe 24") << 0 << QList<int>() << 0 << lista("AAA1001");
    // 104 and 105 have models 8 and 13 but drop out for classes 107 and 108. 112, with model 5, is
    // in neither family.
    QTest::newRow("família 1 sem as classes 107 e 108")
        << 1 << QList<int>() << 0 << lista("BBB2003 CCC3006 CCC3007 CCC3008 DDD4009 DDD4010 EEE5011");
    QTest::newRow("outra família") << 7 << QList<int>() << 0 << QStringList();
    // 111 has 238 on port 0 and 106 has it on port 1, so a match on one port is enough.
    QTest::newRow("máscara 1: 238 na porta 0 ou 1") << 1 << QList<int>() << 1 << lista("CCC3006 EEE5011");
    QTest::newRow("máscara 2: 235") << 1 << QList<int>() << 2 << lista("CCC3007");
    QTest::newRow("máscara 4: 224") << 1 << QList<int>() << 4 << lista("CCC3008");
    // 6 = 2 + 4. The bits add up as alternatives: 107 qualifies by 235 and 108 by 224, though
    // neither has both codes.
    QTest::newRow("máscara 6: 235 ou 224") << 1 << QList<int>() << 6 << lista("CCC3007 CCC3008");
    // A mask that is not zero but has no known bit offers nothing, unlike mask 0, which applies no
    // restriction.
    QTest::newRow("máscara sem bit conhecido") << 1 << QList<int>() << 8 << QStringList();
    // 107 and 109 also have models 18 and 22, but their classes are 0 and 24, so just 108 and 110
    // remain.
    QTest::newRow("modelos 18 e 22 nas classes 172/173") << 0 << QList<int>{18, 22} << 0 << lista("CCC3008 DDD4010");
    // Neither of the two has code 238, so mask 1 would empty the list if it were applied here.
    QTest::newRow("modelos ignoram a máscara") << 0 << QList<int>{18, 22} << 1 << lista("CCC3008 DDD4010");
    // An empty list of models means no vehicles, not an absence of restriction.
    QTest::newRow("lista de modelos vazia") << -2 << QList<int>() << 0 << QStringList();
}

// The type of the fourth argument selects the constructor: an int gives the offer by family, a
// QList<int> the offer by models. An empty list normally means the row tests a family, so the
// family value -2 is needed to reach the other constructor with an empty list.
void tst_seletor_veiculos::oferta()
{
    QFETCH(int, familia);
    QFETCH(QList<int>, modelos);
    QFETCH(int, mascara);
    QFETCH(QStringList, esperadas);
    // -2 stands for constructor B with an empty model list.
    std::unique_ptr<frmSelecionarVeiculos> p(
        modelos.isEmpty() && familia != -2
            ? new frmSelecionarVeiculos(nullptr, &s->conf(), QStringLiteral("x"), familia, quint16(mascara))
            : new frmSelecionarVeiculos(nullptr, &s->conf(), QStringLiteral("x"), modelos, quint16(mascara)));
    QCOMPARE(placas(campo<QListWidget>(p.get(), "lstwVeiculos")), esperadas);
    QCOMPARE(p->windowTitle(), QStringLiteral("Embarque de x"));
    QVERIFY(p->isModal());
}

void tst_seletor_veiculos::filtros_data()
{
    QTest::addColumn<QString>("placa");
    // Holds the index in the ignition box: 0 applies no filter, 1 is Sim and 2 is Não.
    QTest::addColumn<int>("ignicao");
    QTest::addColumn<QString>("cliente");
    QTest::addColumn<QString>("frota");
    QTest::addColumn<QString>("grupo");
    QTest::addColumn<QString>("modelo");
    QTest::addColumn<QStringList>("esperadas");
    // An empty string leaves its field without effect, so a row restricts just the columns it
    // fills.
    const QString n;
    QTest::newRow("nenhum") << n << 0 << n << n << n << n
                            << lista("BBB2003 CCC3006 CCC3007 CCC3008 DDD4009 DDD4010 EEE5011");
    // "c30" is found inside CCC3006, CCC3007 and CCC3008: case is ignored and the match need not
    // be at the start.
    QTest::newRow("placa em minúsculas, no meio") << QStringLiteral("c30") << 0 << n << n << n << n
                                                  << lista("CCC3006 CCC3007 CCC3008");
    // CCC3006 contains these letters, but not in this sequence, so the text must match as one run.
    QTest::newRow("letras separadas não casam") << QStringLiteral("C3C") << 0 << n << n << n << n << QStringList();
    QTest::newRow("ignição Sim: sem posição sai") << n << 1 << n << n << n << n << lista("CCC3006");
    // Não removes 106, the one vehicle known to have the ignition on. Those without a position
    // stay, along with 107.
    QTest::newRow("ignição Não: sem posição fica")
        << n << 2 << n << n << n << n << lista("BBB2003 CCC3007 CCC3008 DDD4009 DDD4010 EEE5011");
    // 105 also belongs to Beta Cargas, but family 1 does not offer it, and a filter cannot bring
    // back what the offer left out.
    QTest::newRow("cliente pelo nome") << n << 0 << QStringLiteral("beta") << n << n << n
                                       << lista("CCC3006 CCC3007 CCC3008 DDD4009");
    // The text is reduced to "sul leste" before comparing. It then matches the fleet "Sul Leste"
    // of 107, but neither "Sul" nor "Leste" alone.
    QTest::newRow("frota com brancos simplificados")
        << n << 0 << n << QStringLiteral("  sul   leste ") << n << n << lista("CCC3007");
    QTest::newRow("grupo") << n << 0 << n << n << QStringLiteral("carga") << n << lista("DDD4009 DDD4010 EEE5011");
    QTest::newRow("modelo") << n << 0 << n << n << n << QStringLiteral("actros") << lista("CCC3007 CCC3008");
    // 109 meets every condition but the client, being of Beta Cargas. 110 meets all six, the
    // ignition one because it has no position.
    QTest::newRow("conjunção") << QStringLiteral("d") << 2 << QStringLiteral("alfa") << QStringLiteral("leste")
                               << QStringLiteral("seca") << QStringLiteral("daf") << lista("DDD4010");
}

void tst_seletor_veiculos::filtros()
{
    QFETCH(QString, placa);
    QFETCH(int, ignicao);
    QFETCH(QString, cliente);
    QFETCH(QString, frota);
    QFETCH(QString, grupo);
    QFETCH(QString, modelo);
    QFETCH(QStringList, esperadas);
    frmSelecionarVeiculos p(nullptr, &s->conf(), QStringLiteral("x"), 1, 0);
    campo<QLineEdit>(&p, "ledtPlaca")->setText(placa);
    campo<QComboBox>(&p, "cmbIgnicao")->setCurrentIndex(ignicao);
    campo<QLineEdit>(&p, "ledtCliente")->setText(cliente);
    campo<QLineEdit>(&p, "ledtFrota")->setText(frota);
    campo<QLineEdit>(&p, "ledtGrupo")->setText(grupo);
    campo<QLineEdit>(&p, "ledtModelo")->setText(modelo);
    campo<QPushButton>(&p, "btnFiltrar")->click();
    QCOMPARE(placas(campo<QListWidget>(&p, "lstwVeiculos")), esperadas);
    // Clearing lists the whole offer again and empties the filters.
    campo<QPushButton>(&p, "btnLimpar")->click();
    // Seven is the size of the offer of family 1 with mask 0, the same plates as in the "nenhum"
    // row.
    QCOMPARE(placas(campo<QListWidget>(&p, "lstwVeiculos")).size(), 7);
    QVERIFY(campo<QLineEdit>(&p, "ledtPlaca")->text().isEmpty());
    QCOMPARE(campo<QComboBox>(&p, "cmbIgnicao")->currentIndex(), 0);
}

void tst_seletor_veiculos::escolherEDevolver()
{
    frmSelecionarVeiculos p(nullptr, &s->conf(), QStringLiteral("x"), 1, 0);
    auto* disponiveis = campo<QListWidget>(&p, "lstwVeiculos");
    auto* escolhidos = campo<QListWidget>(&p, "lstwVeiculosSelecionados");
    auto* escolher = campo<QPushButton>(&p, "btnSelecionar");
    auto* devolver = campo<QPushButton>(&p, "btnDeselecionar");

    escolher->click(); // nothing selected: nothing moves
    QCOMPARE(escolhidos->count(), 0);
    // The plates are named in reverse, but the chosen list must come out sorted.
    selecionar(disponiveis, lista("DDD4010 BBB2003"));
    escolher->click();
    QCOMPARE(placas(escolhidos), lista("BBB2003 DDD4010"));
    QCOMPARE(placas(disponiveis), lista("CCC3006 CCC3007 CCC3008 DDD4009 EEE5011"));
    QCOMPARE(p.getVeiculosSelecionados().size(), 2);

    // A filter shows a chosen vehicle again; choosing it again leaves one item and one id.
    campo<QLineEdit>(&p, "ledtPlaca")->setText(QStringLiteral("DDD"));
    campo<QPushButton>(&p, "btnFiltrar")->click();
    QCOMPARE(placas(disponiveis), lista("DDD4009 DDD4010"));
    selecionar(disponiveis, lista("DDD4010 DDD4009"));
    escolher->click();
    QCOMPARE(placas(escolhidos), lista("BBB2003 DDD4009 DDD4010"));
    QCOMPARE(disponiveis->count(), 0);
    QList<uint32_t> ids = p.getVeiculosSelecionados();
    // Sorted here because the test asks for the right ids and not for an order among them.
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, (QList<uint32_t>{103, 109, 110}));

    // Un-choosing a vehicle already shown among the available ones adds no second item.
    campo<QPushButton>(&p, "btnLimpar")->click();
    // Clearing shows the three chosen vehicles among the available ones too, which sets up the
    // duplicate case that follows.
    QCOMPARE(disponiveis->count(), 7);
    selecionar(escolhidos, lista("DDD4010"));
    devolver->click();
    QCOMPARE(placas(disponiveis).count(QStringLiteral("DDD4010")), 1);
    QCOMPARE(placas(escolhidos), lista("BBB2003 DDD4009"));
    QVERIFY(!p.getVeiculosSelecionados().contains(110));

    // Un-choosing one that is not shown puts it back, in order.
    campo<QLineEdit>(&p, "ledtPlaca")->setText(QStringLiteral("CCC"));
    campo<QPushButton>(&p, "btnFiltrar")->click();
    selecionar(escolhidos, lista("BBB2003"));
    devolver->click();
    // BBB2003 does not match the filter "CCC", yet it joins the visible list when returned, in its
    // sorted place.
    QCOMPARE(placas(disponiveis), lista("BBB2003 CCC3006 CCC3007 CCC3008"));
    QCOMPARE(p.getVeiculosSelecionados(), QList<uint32_t>{109});

    // show() starts afresh.
    p.show();
    // Before show() vehicle 109 was still chosen and the filter still read "CCC"; both must be
    // gone.
    QCOMPARE(escolhidos->count(), 0);
    QVERIFY(p.getVeiculosSelecionados().isEmpty());
    QCOMPARE(disponiveis->count(), 7);
    QVERIFY(campo<QLineEdit>(&p, "ledtPlaca")->text().isEmpty());
    p.hide();
}

void tst_seletor_veiculos::confirmacoes()
{
    // The recorder keeps the message boxes and answers them from a queue of button indexes, so an
    // answer has to be queued before the click that opens the question.
    GravadorInterface& g = s->prompts();
    frmSelecionarVeiculos p(nullptr, &s->conf(), QStringLiteral("grupo de pontos"), 0, 0);
    QSignalSpy embarcar(&p, &frmSelecionarVeiculos::embarcar);
    QSignalSpy desembarcar(&p, &frmSelecionarVeiculos::desembarcar);
    // The same steps run for both buttons. The spies are referred to by pointer and must outlive
    // the table, which is why they are declared first.
    struct caso
    {
        const char* botao;
        const char* vazio;
        const char* pergunta;
        QSignalSpy* sinal;
    };
    const caso casos[] = {
        {"btnEmbarcar", "Pelo menos um veículo deve ser selecionado para a embarque!",
         "Tem certeza que deseja embarcar grupo de pontos para os veículos selecionados?", &embarcar},
        {"btnDesembarcar", "Pelo menos um veículo deve ser selecionado para a desembarque!",
         "Tem certeza que deseja desembarcar grupo de pontos para os veículos selecionados?", &desembarcar},
    };
    for (const caso& c : casos) {
        g.mensagens.clear();
        // The previous round leaves 101 chosen, so without this reset the second button would not
        // find an empty choice.
        p.show(); // starts without chosen vehicles
        p.hide();
        campo<QPushButton>(&p, c.botao)->click();
        // Exactly one box: the warning ends the action and no question follows it.
        QCOMPARE(g.mensagens.size(), 1);
        QCOMPARE(g.mensagens.at(0).texto, QString::fromUtf8(c.vazio));
        QCOMPARE(g.mensagens.at(0).titulo, QStringLiteral("Embarque de grupo de pontos"));
        QCOMPARE(c.sinal->count(), 0);

        // Family 0 with mask 0 offers this single vehicle, whose id is 101.
        selecionar(campo<QListWidget>(&p, "lstwVeiculos"), lista("AAA1001"));
        campo<QPushButton>(&p, "btnSelecionar")->click();
        g.respostasBotao.enqueue(1); // "&Não"
        campo<QPushButton>(&p, c.botao)->click();
        QCOMPARE(c.sinal->count(), 0);
        g.respostasBotao.enqueue(0); // "&Sim"
        campo<QPushButton>(&p, c.botao)->click();
        // One emission after three clicks: neither the empty choice nor the refusal sent the
        // signal. The spy belongs to this button's signal alone, so the other round does not add
        // to its count.
        QCOMPARE(c.sinal->count(), 1);
        QCOMPARE(g.mensagens.last().texto, QString::fromUtf8(c.pergunta));
        QCOMPARE(g.mensagens.last().botoesTexto, (QStringList{QStringLiteral("&Sim"), QStringLiteral("&Não")}));
        QCOMPARE(p.getVeiculosSelecionados(), QList<uint32_t>{101}); // kept after the signal
    }
}

void tst_seletor_veiculos::semIgnicaoEValidadores()
{
    frmSelecionarVeiculos p(nullptr, &s->conf(), QStringLiteral("Layout de Rotograma Falado"), QList<int>{18, 22}, 0);
    p.ocultarFiltroIgnicao();
    p.setValidadorFiltros(20, QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)"));
    auto* grade = campo<QGridLayout>(&p, "gridLayout");
    // The layout fills in row, column and the two spans; a and b take the spans, which are not
    // compared. The -1 values make the comparison fail if the widget is not in the grid.
    int linha = -1, coluna = -1, a = 0, b = 0;
    grade->getItemPosition(grade->indexOf(campo<QLabel>(&p, "labelModelo")), &linha, &coluna, &a, &b);
    // The column goes first, as x. The model label must be at row 0, column 2, with its field
    // beside it in column 3.
    QCOMPARE(QPoint(coluna, linha), QPoint(2, 0));
    grade->getItemPosition(grade->indexOf(campo<QLineEdit>(&p, "ledtModelo")), &linha, &coluna, &a, &b);
    QCOMPARE(QPoint(coluna, linha), QPoint(3, 0));
    // The box must be out of the grid, not merely hidden, so that its cells are free for the model
    // filter.
    QCOMPARE(grade->indexOf(campo<QComboBox>(&p, "cmbIgnicao")), -1);
    QVERIFY(campo<QComboBox>(&p, "cmbIgnicao")->isHidden());
    QCOMPARE(campo<QPushButton>(&p, "btnCancelar")->text(), QStringLiteral("Fechar"));
    for (const char* nome : {"ledtPlaca", "ledtModelo", "ledtCliente", "ledtFrota", "ledtGrupo"}) {
        auto* e = campo<QLineEdit>(&p, nome);
        QCOMPARE(e->maxLength(), 20);
        // Typed key by key because setText would not consult the validator. The pattern has no
        // "#", so that key is rejected and "abc" remains.
        QTest::keyClicks(e, QStringLiteral("ab#c"));
        QCOMPARE(e->text(), QStringLiteral("abc"));
    }
    // Both survive show().
    p.show();
    QCOMPARE(campo<QLineEdit>(&p, "ledtPlaca")->maxLength(), 20);
    QVERIFY(campo<QComboBox>(&p, "cmbIgnicao")->isHidden());
    p.hide();
}

QTEST_MAIN(tst_seletor_veiculos)
#include "tst_seletor_veiculos.moc"
