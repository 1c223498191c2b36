// The groups of the spoken route-sheet window through the real main window logged in to the
// scripted central: adding (the page limit, the rule flag, the records that come back), renaming
// and deleting groups, the action summary, the actions editor and the members editor with the
// association they send.
#include "cliconf.h"
#include "frmeditargruporotograma.h"
#include "frmitensanaliserotograma.h"
#include "frmmain.h"
#include "frmrotogramafalado.h"
#include "inputdialog.h"
#include "protocoloteste.h"
#include "roteiroareas.h"
#include "roteirogruposrotograma.h"
#include "roteirorotograma.h"
#include "sessaoteste.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolBox>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using P = protocoloTeste;

namespace {

chavePontoArea chave(const char* tipo, quint32 id)
{
    return chavePontoArea{QLatin1String(tipo), id};
}

grupoRotograma grupo(quint32 id, quint32 layout, const QString& nome, const QList<chavePontoArea>& pontos = {},
                     const QList<chavePontoArea>& areas = {}, qint32 regra = 0)
{
    grupoRotograma g;
    g.id = id;
    g.idLayout = layout;
    g.nome = nome;
    g.pontos = pontos;
    g.areas = areas;
    g.acoes.regra = regra;
    return g;
}

roteiroAreas::poligono poligono(quint32 id, const QString& nome, int vertices, quint8 regra = 0)
{
    return roteiroAreas::poligonoDe(id, nome, vertices, regra);
}

// Layouts of the fixture.
constexpr quint32 kRota = 11, kOutro = 12, kCheio = 13, kQuase = 14, kGrande = 15;

// A session with the central's areas, route sheets and group changes, and the route-sheet window
// opened on its first layout ("Rota").
struct cenario
{
    std::unique_ptr<sessaoTeste> s;
    std::unique_ptr<roteiroAreas> areas;
    std::unique_ptr<roteiroRotograma> rot;
    std::unique_ptr<roteiroGruposRotograma> gr;
    frmRotogramaFalado* w = nullptr;

    cenario()
    {
        s = std::make_unique<sessaoTeste>();
        areas = std::make_unique<roteiroAreas>(s->principal());
        rot = std::make_unique<roteiroRotograma>(s->principal());
        gr = std::make_unique<roteiroGruposRotograma>(s->principal(), *rot);

        // Candidates: three boarded points (4 vertices each), ZPT areas (4), polygons (their
        // vertices) and a circular area (1); one ZPT area and one polygon with the direction rule.
        rot->pontos = {{501, QStringLiteral("Deposito")}, {502, QStringLiteral("Cliente Norte")},
                       {503, QStringLiteral("Posto")}};
        roteiroAreas::zpt z1, z2, z3;
        z1.id = 7;
        z1.nome = QStringLiteral("ZPT Centro");
        z2.id = 30;
        z2.nome = QStringLiteral("ZPT Sul");
        z3.id = 31;
        z3.nome = QStringLiteral("ZPT Regra");
        z3.regra = 1;
        areas->zpts = {z1, z2, z3};
        areas->poligonos = {poligono(21, QStringLiteral("Patio"), 3), poligono(22, QStringLiteral("Serra Velha"), 5, 1),
                            poligono(40, QStringLiteral("Enorme"), 11001)};
        roteiroAreas::circular c;
        c.id = 9;
        c.nome = QStringLiteral("Circulo");
        areas->circulares = {c};

        rot->layouts = {{kRota, QStringLiteral("Rota")},   {kOutro, QStringLiteral("Outro")},
                        {kCheio, QStringLiteral("Cheio")}, {kQuase, QStringLiteral("Quase")},
                        {kGrande, QStringLiteral("Grande")}};
        rot->mensagens = {{12, 'C', QStringLiteral("Reduza a velocidade")}, {13, 'r', QStringLiteral("Fim do trecho")}};
        grupoRotograma norte = grupo(101, kRota, QStringLiteral("Norte"), {chave("PONTO", 501), chave("PONTO", 502)});
        grupoRotograma centro = grupo(102, kRota, QStringLiteral("Centro"));
        centro.acoes.limiteVelocidadeEntrada = 1;
        centro.acoes.velEntradaSeco = 60;
        centro.acoes.velEntradaChuva = 55;
        centro.acoes.tempoAtivar = 10;
        centro.acoes.audioEntrar = 12;
        grupoRotograma praia = grupo(103, kRota, QStringLiteral("Praia"), {}, {chave("AREA", 22)}, 1);
        rot->grupos = {norte, centro, praia, grupo(201, kOutro, QStringLiteral("Lateral"))};
        for (quint32 i = 0; i < 28; ++i)
            rot->grupos << grupo(1000 + i, kCheio, QStringLiteral("C%1").arg(i));
        for (quint32 i = 0; i < 27; ++i)
            rot->grupos << grupo(1100 + i, kQuase, QStringLiteral("Q%1").arg(i));
        rot->grupos << grupo(301, kGrande, QStringLiteral("Unico"), {}, {chave("AREA", 40)});
    }
    bool abrir()
    {
        rot->servirPontos();
        if (!s->logar())
            return false;
        w = s->janela<frmRotogramaFalado>();
        return w && reabrir();
    }
    // Opens the window (again) and waits for the end of its loading chain.
    bool reabrir()
    {
        const int antes = rot->quantos(414);
        if (!s->acionar(QStringLiteral("&Rotograma Falado")))
            return false;
        return testsupport::esperarAte(
            [&] {
                return rot->quantos(414) > antes && w->isVisible() && paginas()->count() == 3;
            });
    }

    QToolBox* paginas() const { return w->findChild<QToolBox*>(QStringLiteral("tbGrupos")); }
    QListWidget* layouts() const { return w->findChild<QListWidget*>(QStringLiteral("lstwLayouts")); }
    QPushButton* botao(const char* nome) const { return w->findChild<QPushButton*>(QLatin1String(nome)); }
    QTreeWidget* arvore(const char* nome) const { return w->findChild<QTreeWidget*>(QLatin1String(nome)); }
    QStringList titulos() const
    {
        QStringList t;
        for (int i = 0; i < paginas()->count(); ++i)
            t << paginas()->itemText(i);
        return t;
    }
    void escolherLayout(quint32 id)
    {
        for (int i = 0; i < layouts()->count(); ++i)
            if (layouts()->item(i)->data(Qt::UserRole).toUInt() == id)
                layouts()->setCurrentRow(i);
    }
    void escolherPagina(const QString& nome)
    {
        for (int i = 0; i < paginas()->count(); ++i)
            if (paginas()->itemText(i).startsWith(nome + QLatin1String(" (")) || paginas()->itemText(i) == nome)
                paginas()->setCurrentIndex(i);
    }
    // The ten values of the summary: entering (dry, rain, after, audio, limit audio), then leaving
    // (dry, rain, restore, audio, limit audio).
    QStringList resumo() const
    {
        QStringList r;
        for (const char* nome : {"treeAcoesEntrar", "treeAcoesSair"}) {
            QTreeWidget* t = arvore(nome);
            for (int topo = 0; topo < 2; ++topo)
                for (int filho = 0; filho < t->topLevelItem(topo)->childCount(); ++filho)
                    r << t->topLevelItem(topo)->child(filho)->text(1);
        }
        return r;
    }
    // Sends group records as the central answers 378, unasked, then waits until the window has
    // read them (a record of an unknown layout is the barrier: it only lands in the groups held).
    bool enviarRegistros(const QList<grupoRotograma>& registros)
    {
        static quint32 barreira = 90000;
        const quint32 marca = ++barreira;
        QList<grupoRotograma> todos = registros;
        todos << grupo(marca, 999, QStringLiteral("barreira"));
        s->principal().enviarQuadro('A', 378, 0, roteiroGruposRotograma::blocoGrupos(todos));
        return testsupport::esperarAte([&] { return w->todosGrupos().contains(marca); });
    }
    int pedidosDe(quint16 codigo) const
    {
        int n = 0;
        for (const quadroTeste& q : gr->pedidos)
            n += q.codigo == codigo;
        return n;
    }
    // Waits until every request sent so far has been answered by the central (a 395 of the reload
    // is not sent: the barrier is a group record echoed after them).
    bool aguardarRespostas() { return enviarRegistros({}); }
};

// What the name prompt showed when it was answered.
struct promptVisto
{
    QString titulo;
    QString inicial;
    bool regraVisivel = false;
};

// Answers the name prompt with this text (and the rule box), noting what it showed.
std::function<int(QDialog*)> responderNome(const QString& texto, bool regra = false, promptVisto* visto = nullptr)
{
    return [=](QDialog* d) {
        if (!qobject_cast<InputDialog*>(d))
            return int(QDialog::Rejected);
        auto* linha = d->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
        auto* caixa = d->findChild<QCheckBox*>(QStringLiteral("ckbComRegra"));
        if (visto)
            *visto = promptVisto{d->windowTitle(), linha->text(), !caixa->isHidden()};
        linha->setText(texto);
        caixa->setChecked(regra);
        return int(QDialog::Accepted);
    };
}

// Selects the rows of these names in an editor table.
void selecionarLinhas(QTableWidget* t, const QStringList& nomes)
{
    t->clearSelection();
    for (int i = 0; i < t->rowCount(); ++i)
        if (t->item(i, 0) && nomes.contains(t->item(i, 0)->text()))
            t->selectionModel()->select(t->model()->index(i, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

class tst_rotograma_grupos : public QObject
{
    Q_OBJECT

    // The session the summary's rows share.
    std::unique_ptr<cenario> m_resumo;

private slots:
    void initTestCase();
    void cleanupTestCase() { m_resumo.reset(); }
    // Sessions never overlap: the summary's is dropped before any other test.
    void init()
    {
        if (QLatin1String(QTest::currentTestFunction()) != QLatin1String("resumo"))
            m_resumo.reset();
    }

    void limiteDeGrupos();
    void adicionar();
    void registros();
    void renomear();
    void excluir();
    void resumo_data();
    void resumo();
    void acoes();
    void membros_data();
    void membros();
    void editoresFechamComAJanela();
};

void tst_rotograma_grupos::initTestCase()
{
    qRegisterMetaType<uint16_t>("uint16_t");
}

// 28 pages refuse a new group before the prompt; 27 open it (with "com regras").
void tst_rotograma_grupos::limiteDeGrupos()
{
    cenario c;
    QVERIFY(c.abrir());
    GravadorInterface& p = c.s->prompts();
    c.escolherLayout(kCheio);
    QCOMPARE(c.paginas()->count(), 28);
    p.mensagens.clear();
    p.dialogos.clear();
    p.respostasDialogo.enqueue(responderNome(QStringLiteral("Novo")));
    c.botao("btnAdicionarGrupo")->click();
    QCOMPARE(p.dialogos.size(), 0);
    QCOMPARE(p.titulos(), QStringList{QStringLiteral("Erro")});
    QCOMPARE(p.mensagens.first().tipo, InterfaceUsuario::Tipo::Critico);
    QCOMPARE(p.mensagens.first().texto, QStringLiteral("Número maximo de grupos permitidos atingido. \r\n"
                                                       "Não é possivel cadastrar novos Grupos."));

    c.escolherLayout(kQuase);
    QCOMPARE(c.paginas()->count(), 27);
    p.mensagens.clear();
    promptVisto visto;
    p.respostasDialogo.clear();
    p.respostasDialogo.enqueue(responderNome(QString(), false, &visto));
    c.botao("btnAdicionarGrupo")->click();
    QCOMPARE(p.dialogos.size(), 1);
    QCOMPARE(visto.titulo, QStringLiteral("Adicionar Grupo"));
    QVERIFY(visto.inicial.isEmpty());
    QVERIFY(visto.regraVisivel);
    QVERIFY(p.mensagens.isEmpty());
    QVERIFY(c.aguardarRespostas());
    QCOMPARE(c.pedidosDe(378), 0);
}

// A new group: the name, the layout and the rule go out; the record that comes back makes the
// page, titled with its rule mark (or a trailing blank), and shows its actions (hidden for a rule
// group). A name of the layout is refused, compared exactly.
void tst_rotograma_grupos::adicionar()
{
    cenario c;
    QVERIFY(c.abrir());
    GravadorInterface& p = c.s->prompts();

    p.respostasDialogo.enqueue(responderNome(QStringLiteral("Serra"), true));
    c.botao("btnAdicionarGrupo")->click();
    quadroTeste q;
    QVERIFY(c.s->aguardarPedido(378, &q));
    QCOMPARE(q.numero(0), 0u);
    QCOMPARE(q.numero(1), quint64(kRota));
    QCOMPARE(q.texto(2), QStringLiteral("Serra"));
    QCOMPARE(q.numero(3), 1u);
    ESPERAR_IGUAL(c.paginas()->count(), 4);
    QCOMPARE(c.titulos().last(), QStringLiteral("Serra (0 vértices) ( SENTIDO DA VIA )"));
    QCOMPARE(c.paginas()->currentIndex(), 3);
    QCOMPARE(c.w->gruposDasPaginas().last(), c.gr->proximoId - 1);
    QVERIFY(c.arvore("treeAcoesEntrar")->isHidden());
    QVERIFY(c.arvore("treeAcoesSair")->isHidden());
    QVERIFY(c.botao("btnEditarAcoes")->isHidden());
    QVERIFY(c.botao("btnEditarGrupo")->isEnabled());

    p.respostasDialogo.enqueue(responderNome(QStringLiteral("Leste")));
    c.botao("btnAdicionarGrupo")->click();
    QVERIFY(c.s->aguardarPedido(378, &q));
    QCOMPARE(q.numero(3), 0u);
    ESPERAR_IGUAL(c.paginas()->count(), 5);
    QCOMPARE(c.titulos().last(), QStringLiteral("Leste (0 vértices) "));
    QVERIFY(!c.arvore("treeAcoesEntrar")->isHidden());
    QCOMPARE(c.resumo().first(), QStringLiteral("NÃO SERÁ ALTERADO"));

    // Names of the layout's groups are taken exactly; another case, or another layout's name, is free.
    p.mensagens.clear();
    for (const QString& nome : {QStringLiteral("Norte"), QStringLiteral("Serra")}) {
        p.respostasDialogo.enqueue(responderNome(nome));
        c.botao("btnAdicionarGrupo")->click();
    }
    QCOMPARE(p.titulos(), QStringList({QStringLiteral("Nome já cadastrado"), QStringLiteral("Nome já cadastrado")}));
    QCOMPARE(p.mensagens.first().texto, QStringLiteral("Nome de Grupo já cadastrado para o Layout"));
    QCOMPARE(p.mensagens.first().tipo, InterfaceUsuario::Tipo::Informacao);
    for (const QString& nome : {QStringLiteral("norte"), QStringLiteral("Lateral")}) {
        p.respostasDialogo.enqueue(responderNome(nome));
        c.botao("btnAdicionarGrupo")->click();
        QVERIFY(c.s->aguardarPedido(378, &q));
        QCOMPARE(q.texto(2), nome);
    }
    QVERIFY(c.aguardarRespostas());
    QCOMPARE(c.pedidosDe(378), 4);
    // A cancelled prompt, or only the rule ticked, sends nothing.
    p.respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Rejected); });
    c.botao("btnAdicionarGrupo")->click();
    p.respostasDialogo.enqueue(responderNome(QString(), true));
    c.botao("btnAdicionarGrupo")->click();
    QVERIFY(c.aguardarRespostas());
    QCOMPARE(c.pedidosDe(378), 4);
}

// Records that come back: a known id updates its page (title and actions), never a second page;
// a record of another layout only updates the groups held; an echo of a group deleted here brings
// no page back.
void tst_rotograma_grupos::registros()
{
    cenario c;
    QVERIFY(c.abrir());
    const QStringList antes = c.titulos();

    grupoRotograma centro = c.w->todosGrupos().value(102);
    centro.nome = QStringLiteral("Centro Novo");
    centro.acoes.velEntradaSeco = 80;
    c.escolherPagina(QStringLiteral("Centro"));
    QVERIFY(c.enviarRegistros({centro, centro}));
    QCOMPARE(c.paginas()->count(), 3);
    QCOMPARE(c.titulos().at(1), QStringLiteral("Centro Novo (0 vértices)"));
    QCOMPARE(c.resumo().first(), QStringLiteral("80 km/h"));
    // The members held stay with the group (the record carries none).
    grupoRotograma norte = c.w->todosGrupos().value(101);
    QVERIFY(c.enviarRegistros({norte}));
    QCOMPARE(c.w->todosGrupos().value(101).pontos.size(), 2);
    QCOMPARE(c.titulos().at(0), QStringLiteral("Norte (8 vértices)"));

    const grupoRotograma outro = grupo(555, kOutro, QStringLiteral("Distante"));
    QVERIFY(c.enviarRegistros({outro}));
    QCOMPARE(c.paginas()->count(), 3);
    QCOMPARE(c.w->todosGrupos().value(555).nome, QStringLiteral("Distante"));
    c.escolherLayout(kOutro);
    QCOMPARE(c.titulos(), QStringList({QStringLiteral("Lateral (0 vértices)"), QStringLiteral("Distante (0 vértices)")}));

    // Deleted here, echoed by the central: no ghost page, neither by a late record.
    c.s->prompts().respostasBotao.enqueue(0);
    c.paginas()->setCurrentIndex(1);
    c.botao("btnExcluirGrupo")->click();
    QVERIFY(c.s->aguardarPedido(379));
    QVERIFY(c.aguardarRespostas());
    QVERIFY(c.enviarRegistros({outro}));
    QCOMPARE(c.titulos(), QStringList{QStringLiteral("Lateral (0 vértices)")});
    QVERIFY(!c.w->todosGrupos().contains(555));
    Q_UNUSED(antes);

    // Names holding "%1" or "%2" stay as they are in the titles, of a page shown or a new one.
    grupoRotograma lateral = c.w->todosGrupos().value(201);
    lateral.nome = QStringLiteral("Lateral %1");
    QVERIFY(c.enviarRegistros({lateral, grupo(556, kOutro, QStringLiteral("Nova %2 %1"), {}, {}, 1)}));
    QCOMPARE(c.titulos(), (QStringList{QStringLiteral("Lateral %1 (0 vértices)"),
                                       QStringLiteral("Nova %2 %1 (0 vértices) ( SENTIDO DA VIA )")}));
}

// The prompt opens with the group's name; the same name sends nothing; a name of the layout is
// refused; a new one goes out with the group's layout and rule, titles the page and is held at
// once, so that the next test sees it.
void tst_rotograma_grupos::renomear()
{
    cenario c;
    QVERIFY(c.abrir());
    GravadorInterface& p = c.s->prompts();
    c.escolherPagina(QStringLiteral("Praia"));

    promptVisto visto;
    visto.regraVisivel = true;
    p.respostasDialogo.enqueue(responderNome(QStringLiteral("Praia"), false, &visto));
    c.botao("btnRenomearGrupo")->click();
    QCOMPARE(visto.inicial, QStringLiteral("Praia"));
    QVERIFY(!visto.regraVisivel);
    QCOMPARE(visto.titulo, QStringLiteral("Renomear Grupo"));
    QVERIFY(p.mensagens.isEmpty());

    p.respostasDialogo.enqueue(responderNome(QStringLiteral("Norte")));
    c.botao("btnRenomearGrupo")->click();
    QCOMPARE(p.titulos(), QStringList{QStringLiteral("Nome já cadastrado")});
    QCOMPARE(p.mensagens.first().texto, QStringLiteral("Nome de Grupo já cadastrado para o Layout"));

    p.respostasDialogo.enqueue(responderNome(QStringLiteral("Sul")));
    c.botao("btnRenomearGrupo")->click();
    quadroTeste q;
    QVERIFY(c.s->aguardarPedido(378, &q));
    QCOMPARE(q.numero(0), 103u);
    QCOMPARE(q.numero(1), quint64(kRota));
    QCOMPARE(q.texto(2), QStringLiteral("Sul"));
    QCOMPARE(q.numero(3), 1u);
    QCOMPARE(c.titulos().at(2), QStringLiteral("Sul"));
    QCOMPARE(c.w->todosGrupos().value(103).nome, QStringLiteral("Sul"));
    // The central's echo titles it in full.
    ESPERAR_IGUAL(c.titulos().at(2), QStringLiteral("Sul (5 vértices) ( SENTIDO DA VIA )"));

    p.mensagens.clear();
    c.escolherPagina(QStringLiteral("Centro"));
    p.respostasDialogo.enqueue(responderNome(QStringLiteral("Sul")));
    c.botao("btnRenomearGrupo")->click();
    QCOMPARE(p.titulos(), QStringList{QStringLiteral("Nome já cadastrado")});
    QVERIFY(c.aguardarRespostas());
    QCOMPARE(c.pedidosDe(378), 1);
}

// "&Não" sends nothing; "&Sim" sends 379, drops the page, and the next page shows its own actions;
// the last page gone leaves an empty summary and the group buttons disabled.
void tst_rotograma_grupos::excluir()
{
    cenario c;
    QVERIFY(c.abrir());
    GravadorInterface& p = c.s->prompts();
    c.escolherPagina(QStringLiteral("Norte"));

    p.respostasBotao.enqueue(1);
    c.botao("btnExcluirGrupo")->click();
    QCOMPARE(p.mensagens.last().titulo, QStringLiteral("Excluir Grupo Rotograma Falado"));
    QCOMPARE(p.mensagens.last().texto, QStringLiteral("Tem certeza que deseja excluir o Grupo Norte (8 vértices)?"));
    QCOMPARE(p.mensagens.last().botoesTexto, QStringList({QStringLiteral("&Sim"), QStringLiteral("&Não")}));
    QCOMPARE(p.mensagens.last().padraoIndice, 0);
    QCOMPARE(c.paginas()->count(), 3);

    p.respostasBotao.enqueue(0);
    c.botao("btnExcluirGrupo")->click();
    quadroTeste q;
    QVERIFY(c.s->aguardarPedido(379, &q));
    QCOMPARE(q.numero(0), 101u);
    QCOMPARE(q.numero(1), quint64(kRota));
    QCOMPARE(q.texto(2), QString());
    QCOMPARE(q.numero(3), 0u);
    QCOMPARE(c.titulos().first(), QStringLiteral("Centro (0 vértices)"));
    QCOMPARE(c.w->gruposDasPaginas(), QList<uint32_t>({102, 103}));
    QCOMPARE(c.resumo().mid(0, 3),
             QStringList({QStringLiteral("60 km/h"), QStringLiteral("55 km/h"), QStringLiteral("10 segundos")}));
    QVERIFY(!c.w->todosGrupos().contains(101));
    QVERIFY(c.aguardarRespostas());
    QCOMPARE(c.paginas()->count(), 2);

    c.escolherLayout(kOutro);
    p.respostasBotao.enqueue(0);
    c.botao("btnExcluirGrupo")->click();
    QVERIFY(c.s->aguardarPedido(379, &q));
    QCOMPARE(c.paginas()->count(), 0);
    QCOMPARE(c.resumo(), QStringList({"---", "---", "---", "", "", "---", "---", "---", "", ""}));
    for (const char* b : {"btnEditarAcoes", "btnExcluirGrupo", "btnRenomearGrupo", "btnEditarGrupo"})
        QVERIFY2(!c.botao(b)->isEnabled(), b);
    QVERIFY(c.botao("btnVelocidadeAreaGrupo")->isEnabled());
}

void tst_rotograma_grupos::resumo_data()
{
    QTest::addColumn<acoesEmbarcadas>("acoes");
    QTest::addColumn<QStringList>("esperado");
    const QString nao = QStringLiteral("NÃO SERÁ ALTERADO");
    const QString des = QStringLiteral("DESLIGADO");
    const QString lig = QStringLiteral("LIGADO");
    acoesEmbarcadas a;
    QTest::newRow("nada") << a << QStringList({nao, nao, "---", des, des, nao, nao, "---", des, des});
    a.limiteVelocidadeEntrada = 1;
    a.velEntradaSeco = 60;
    a.velEntradaChuva = 55;
    a.tempoAtivar = 10;
    a.audioEntrar = 12;
    QTest::newRow("entrada") << a
                             << QStringList({"60 km/h", "55 km/h", "10 segundos", "Reduza a velocidade", lig, nao, nao,
                                             "---", des, des});
    a = acoesEmbarcadas();
    a.limiteVelocidadeSaida = 1;
    a.restaurarConfPadrao = 1;
    a.velSaidaSeco = 60;
    a.audioSair = 13;
    QTest::newRow("saida restaura") << a
                                    << QStringList({nao, nao, "---", des, des, QStringLiteral("PADRÃO"),
                                                    QStringLiteral("PADRÃO"), "Sim", "Fim do trecho", lig});
    a.restaurarConfPadrao = 0;
    a.velSaidaChuva = 45;
    a.audioSair = 77; // not listed
    a.audioEntrar = 13; // a leaving message is not listed for entering
    QTest::newRow("saida 60") << a
                              << QStringList({nao, nao, "---", "", des, "60km/h", "45km/h", QStringLiteral("Não"), "",
                                              lig});
}

// The summary of a group's record, as a record for the shown group brings it.
void tst_rotograma_grupos::resumo()
{
    QFETCH(acoesEmbarcadas, acoes);
    QFETCH(QStringList, esperado);
    std::unique_ptr<cenario>& c = m_resumo;
    if (!c) {
        c = std::make_unique<cenario>();
        QVERIFY(c->abrir());
        c->escolherPagina(QStringLiteral("Norte"));
    }
    grupoRotograma g = c->w->todosGrupos().value(101);
    g.acoes = acoes;
    QVERIFY(c->enviarRegistros({g}));
    QCOMPARE(c->resumo(), esperado);
    QVERIFY(c->botao("btnEditarAcoes")->isEnabled());
    QVERIFY(!c->arvore("treeAcoesEntrar")->isHidden());
}

// The actions editor works on a copy of the group's record: accepted, the summary, the record
// held and 396 follow (its parameters in the wire order, the rule not sent); cancelled, nothing.
void tst_rotograma_grupos::acoes()
{
    cenario c;
    QVERIFY(c.abrir());
    GravadorInterface& p = c.s->prompts();
    c.escolherPagina(QStringLiteral("Centro"));
    const QStringList antes = c.resumo();

    QString titulo;
    bool editorDeAcoes = false;
    p.respostasDialogo.enqueue([&](QDialog* d) {
        editorDeAcoes = qobject_cast<frmItensAnaliseRotograma*>(d) != nullptr;
        titulo = d->windowTitle();
        d->findChild<QGroupBox*>(QStringLiteral("gbLimiteVelocidadeEntrada"))->setChecked(false);
        return int(QDialog::Rejected);
    });
    c.botao("btnEditarAcoes")->click();
    QVERIFY(editorDeAcoes);
    QCOMPARE(titulo, QStringLiteral("Itens de Análise Grupo Centro (0 vértices)"));
    QCOMPARE(c.resumo(), antes);

    auto escolher = [](QDialog* d, const char* nome, int valor) {
        auto* cb = d->findChild<QComboBox*>(QLatin1String(nome));
        cb->setCurrentIndex(cb->findData(valor));
    };
    p.respostasDialogo.enqueue([&](QDialog* d) {
        d->findChild<QGroupBox*>(QStringLiteral("gbLimiteVelocidadeEntrada"))->setChecked(true);
        escolher(d, "cbVelEntradaSeco", 70);
        escolher(d, "cbVelEntradaChuva", 50);
        d->findChild<QSpinBox*>(QStringLiteral("sbTempoAtivar"))->setValue(20);
        d->findChild<QGroupBox*>(QStringLiteral("gbAudioTrechoEntrada"))->setChecked(false);
        d->findChild<QGroupBox*>(QStringLiteral("gbLimiteVelocidadeSaida"))->setChecked(true);
        escolher(d, "cbVelSaidaSeco", 40);
        escolher(d, "cbVelSaidaChuva", 35);
        d->findChild<QGroupBox*>(QStringLiteral("gbAudioTrechoSaida"))->setChecked(true);
        escolher(d, "cbAudioSair", 13);
        d->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        return d->result();
    });
    c.botao("btnEditarAcoes")->click();
    quadroTeste q;
    QVERIFY(c.s->aguardarPedido(396, &q));
    QCOMPARE(q.parametros.size(), 11);
    QCOMPARE(q.numero(0), 102u);
    const QList<quint64> esperado{70, 50, 20, 0, 1, 40, 35, 13, 1, 0};
    for (int i = 0; i < esperado.size(); ++i)
        QCOMPARE(q.numero(i + 1), esperado.at(i));
    QCOMPARE(q.parametro(10)->valor.size(), 1);
    QCOMPARE(c.pedidosDe(396), 1);
    QCOMPARE(c.resumo(), QStringList({"70 km/h", "50 km/h", "20 segundos", "DESLIGADO", "LIGADO", "40km/h", "35km/h",
                                      QStringLiteral("Não"), "Fim do trecho", "LIGADO"}));
    const acoesEmbarcadas a = c.w->todosGrupos().value(102).acoes;
    QCOMPARE(a.velEntradaSeco, 70);
    QCOMPARE(a.audioEntrar, 0);
    QCOMPARE(a.audioSair, 13);
    QCOMPARE(a.velSaidaChuva, 35);
    // A rule group keeps its rule through the editor.
    c.escolherPagina(QStringLiteral("Praia"));
    p.respostasDialogo.enqueue([](QDialog* d) {
        d->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        return d->result();
    });
    c.botao("btnEditarAcoes")->click();
    QVERIFY(c.s->aguardarPedido(396, &q));
    QCOMPARE(q.numero(0), 103u);
    QCOMPARE(c.w->todosGrupos().value(103).acoes.regra, 1);
}

void tst_rotograma_grupos::membros_data()
{
    QTest::addColumn<quint32>("layout");
    QTest::addColumn<QString>("pagina");
    QTest::addColumn<bool>("areas");
    QTest::addColumn<QStringList>("escolhidos");
    QTest::addColumn<QList<QList<quint32>>>("listas");
    QTest::addColumn<QStringList>("itens");
    QTest::addColumn<QString>("titulo");

    // Points saved in the areas list: the group holds areas only, each kind in member order.
    QTest::newRow("pontos para areas")
        << kRota << "Norte" << true
        << QStringList({"ZPT Sul", "Patio", "ZPT Centro", "Circulo"})
        << QList<QList<quint32>>({{}, {7, 30}, {21}, {9}})
        << QStringList({"AREA ZPT::7", "CIRCULAR::9", "AREA::21", "AREA ZPT::30"})
        << QStringLiteral("Norte (12 vértices) ");
    // A layout over the vertex limit comes back under it once its big polygon is given up for a point.
    QTest::newRow("area para pontos")
        << kGrande << "Unico" << false << QStringList({"Posto"}) << QList<QList<quint32>>({{503}, {}, {}, {}})
        << QStringList({"PONTO::503"}) << QStringLiteral("Unico (4 vértices) ");
}

// The members editor: accepted, the page lists the chosen kind with each item's key, the title
// counts its vertices, boarding is enabled, and 415 carries four id lists.
void tst_rotograma_grupos::membros()
{
    QFETCH(quint32, layout);
    QFETCH(QString, pagina);
    QFETCH(bool, areas);
    QFETCH(QStringList, escolhidos);
    QFETCH(QList<QList<quint32>>, listas);
    QFETCH(QStringList, itens);
    QFETCH(QString, titulo);

    cenario c;
    QVERIFY(c.abrir());
    GravadorInterface& p = c.s->prompts();
    c.escolherLayout(layout);
    c.escolherPagina(pagina);
    const bool excedido = c.w->verticesDoLayout() > frmRotogramaFalado::kMaxVertices;
    QCOMPARE(c.botao("btnEmbarcarLayout")->isEnabled(), !excedido);
    const int indice = c.paginas()->currentIndex();

    // Cancelled: nothing changes.
    bool editorDeMembros = false;
    p.respostasDialogo.enqueue([&](QDialog* d) {
        editorDeMembros = qobject_cast<frmEditarGrupoRotograma*>(d) != nullptr;
        return int(QDialog::Rejected);
    });
    c.botao("btnEditarGrupo")->click();
    QVERIFY(editorDeMembros);
    const QString tituloAntes = c.paginas()->itemText(indice);

    p.respostasDialogo.enqueue([&](QDialog* d) {
        auto* e = qobject_cast<frmEditarGrupoRotograma*>(d);
        e->setListaAreas(areas);
        selecionarLinhas(d->findChild<QTableWidget*>(QStringLiteral("lstwDisponiveis")), escolhidos);
        d->findChild<QPushButton*>(QStringLiteral("btnSelecionar"))->click();
        d->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        return d->result();
    });
    QCOMPARE(c.paginas()->itemText(indice), tituloAntes);
    c.botao("btnEditarGrupo")->click();
    quadroTeste q;
    QVERIFY(c.s->aguardarPedido(415, &q));
    QCOMPARE(c.pedidosDe(415), 1);
    const roteiroGruposRotograma::associacao a = roteiroGruposRotograma::associacaoDoPedido(q);
    QVERIFY(a.valida);
    QCOMPARE(a.idGrupo, c.w->gruposDasPaginas().at(indice));
    QCOMPARE((QList<QList<quint32>>{a.pontos, a.zpts, a.poligonos, a.circulares}), listas);

    auto* lista = qobject_cast<QListWidget*>(c.paginas()->widget(indice));
    QStringList chaves;
    for (int i = 0; i < lista->count(); ++i)
        chaves << lista->item(i)->data(frmRotogramaFalado::kPapelChave).toString();
    QCOMPARE(chaves, itens);
    QCOMPARE(c.paginas()->itemText(indice), titulo);
    QVERIFY(c.botao("btnEmbarcarLayout")->isEnabled());
    QVERIFY(c.w->findChild<QLabel*>(QStringLiteral("lblMensagemErro"))->isHidden());
    const grupoRotograma g = c.w->todosGrupos().value(a.idGrupo);
    QCOMPARE(g.pontos.isEmpty(), areas);
    QCOMPARE(g.areas.isEmpty(), !areas);
    // The layout chosen again counts the vertices anew and sees the central's members.
    QVERIFY(c.aguardarRespostas());
    c.escolherLayout(kOutro);
    c.escolherLayout(layout);
    QCOMPARE(c.paginas()->itemText(indice), titulo.trimmed());
}

// The window closing closes an open editor as cancelled: nothing is sent.
void tst_rotograma_grupos::editoresFechamComAJanela()
{
    cenario c;
    QVERIFY(c.abrir());
    GravadorInterface& p = c.s->prompts();
    c.escolherPagina(QStringLiteral("Centro"));
    QList<int> resultados;
    for (const char* botao : {"btnEditarAcoes", "btnEditarGrupo"}) {
        if (!c.w->isVisible()) {
            QVERIFY(c.reabrir());
            c.escolherPagina(QStringLiteral("Centro"));
        }
        p.respostasDialogo.enqueue([&](QDialog* d) {
            c.w->reject();
            resultados << d->result();
            // The answer given would be Accepted: the window's rejection has the last word.
            return d->result() == QDialog::Rejected ? int(QDialog::Rejected) : int(QDialog::Accepted);
        });
        c.botao(botao)->click();
    }
    QCOMPARE(resultados, QList<int>({QDialog::Rejected, QDialog::Rejected}));
    QVERIFY(c.aguardarRespostas());
    QCOMPARE(c.pedidosDe(396) + c.pedidosDe(415), 0);
}

QTEST_MAIN(tst_rotograma_grupos)
#include "tst_rotograma_grupos.moc"
