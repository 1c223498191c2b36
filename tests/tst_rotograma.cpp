// The spoken route-sheet window through the real main window logged in to the scripted central:
// the right, the loading chain under its wait box and every way the box closes, the group pages
// built from the groups and the candidates of the cache, the layouts (search, add, rename,
// delete), the name prompt, and the keys of points and areas.
#include "cliconf.h"
#include "comandos.h"
#include "embarqueaguarde.h"
#include "frmcadareaonline.h"
#include "frmmain.h"
#include "frmrotogramafalado.h"
#include "inputdialog.h"
#include "protocoloteste.h"
#include "roteiroareas.h"
#include "roteirorotograma.h"
#include "sessaoteste.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolBox>
#include <QValidator>
#include <QtTest>

#include <memory>

namespace {

constexpr quint64 kDireito = quint64(1) << 30;

// A session with the central's areas and route sheets, and the route-sheet window.
struct cenario
{
    std::unique_ptr<sessaoTeste> s;
    std::unique_ptr<roteiroAreas> areas;
    std::unique_ptr<roteiroRotograma> rot;
    frmRotogramaFalado* w = nullptr;

    explicit cenario(quint64 permissoes = ~0ULL)
    {
        sessaoTeste::opcoes o;
        o.permVisualizacao = permissoes;
        s = std::make_unique<sessaoTeste>(o);
        areas = std::make_unique<roteiroAreas>(s->principal());
        rot = std::make_unique<roteiroRotograma>(s->principal());
    }
    bool logar()
    {
        rot->servirPontos();
        if (!s->logar())
            return false;
        w = s->janela<frmRotogramaFalado>();
        return w != nullptr;
    }
    EmbarqueAguarde* aguarde() const { return w->findChild<EmbarqueAguarde*>(); }
    QListWidget* layouts() const { return w->findChild<QListWidget*>(QStringLiteral("lstwLayouts")); }
    QToolBox* paginas() const { return w->findChild<QToolBox*>(QStringLiteral("tbGrupos")); }
    QPushButton* botao(const char* nome) const { return w->findChild<QPushButton*>(QLatin1String(nome)); }
    // Opens the window and waits for the end of the chain (the central answering by itself).
    bool abrir()
    {
        const int antes = rot->quantos(414);
        if (!s->acionar(QStringLiteral("&Rotograma Falado")))
            return false;
        return testsupport::esperarAte(
            [&] {
                return rot->quantos(414) > antes && !aguarde()->aberta() && w->isVisible();
            });
    }
    QStringList titulos() const
    {
        QStringList t;
        for (int i = 0; i < paginas()->count(); ++i)
            t << paginas()->itemText(i);
        return t;
    }
    QStringList nomesLayouts() const
    {
        QStringList t;
        for (int i = 0; i < layouts()->count(); ++i)
            t << layouts()->item(i)->text();
        return t;
    }
    void escolher(const QString& layout)
    {
        for (int i = 0; i < layouts()->count(); ++i)
            if (layouts()->item(i)->text() == layout) {
                layouts()->setCurrentRow(i);
                return;
            }
    }
    bool daJanela(const quadroTeste& q) const { return s->conf().getComando(q.ticket).solicitante.data() == w; }
    // Codes of this window's requests received so far, in order.
    QList<quint16> codigos() const
    {
        QList<quint16> c;
        for (const quadroTeste& q : s->principal().recebidos())
            if (q.tipo == 'C' && daJanela(q))
                c << q.codigo;
        return c;
    }
    // The next request of this code made by the window (those of the map and others pass).
    bool aguardarDaJanela(quint16 codigo, quadroTeste* q = nullptr, int ms = testsupport::prazoEspera())
    {
        quadroTeste r;
        if (!q)
            q = &r;
        while (s->aguardarPedido(codigo, q, ms))
            if (daJanela(*q))
                return true;
        return false;
    }
};

roteiroAreas::poligono poligono(quint32 id, const QString& nome, int vertices, quint8 regra = 0)
{
    return roteiroAreas::poligonoDe(id, nome, vertices, regra);
}

grupoRotograma grupo(quint32 id, quint32 layout, const QString& nome, const QList<chavePontoArea>& pontos,
                     const QList<chavePontoArea>& areas, qint32 regra = 0)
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

chavePontoArea chave(const char* tipo, quint32 id)
{
    return chavePontoArea{QLatin1String(tipo), id};
}

} // namespace

class tst_rotograma : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void semDireito();
    void abertura();
    void caixaDeEspera_data();
    void caixaDeEspera();
    void paginas();
    void layouts();
    void prompt();
    void chaves();
};

void tst_rotograma::initTestCase()
{
    qRegisterMetaType<uint16_t>("uint16_t");
}

// Without bit 30 only the box shows, with no parent; nothing is asked.
void tst_rotograma::semDireito()
{
    cenario c(~0ULL & ~kDireito);
    QVERIFY(c.logar());
    c.s->prompts().mensagens.clear();
    c.s->prompts().pais.clear();
    QVERIFY(c.s->acionar(QStringLiteral("&Rotograma Falado")));
    QCOMPARE(c.s->prompts().mensagens.size(), 1);
    QCOMPARE(c.s->prompts().mensagens.first().titulo, QStringLiteral("Restrição de acesso"));
    QCOMPARE(c.s->prompts().mensagens.first().texto, QStringLiteral("Permissão negada!"));
    QVERIFY(c.s->prompts().pais.first() == nullptr);
    QVERIFY(!c.w->isVisible());
    QVERIFY(!c.s->aguardarPedido(394, nullptr, 300));
}

// The chain in its order, each request after the previous reply, under the wait box; a 410
// reply for another requester does not advance it; a second opening runs it all again.
void tst_rotograma::abertura()
{
    cenario c;
    c.rot->layouts = {{5, QStringLiteral("Segundo")}, {3, QStringLiteral("Primeiro")}};
    QVERIFY(c.logar());
    c.rot->automatico = false;
    c.areas->automatico = false;
    c.s->principal().limparRecebidos();
    QVERIFY(c.s->acionar(QStringLiteral("&Rotograma Falado")));
    QVERIFY(c.w->isVisible());
    QVERIFY(c.s->prompts().dialogos.contains(c.aguarde()));

    const QList<quint16> cadeia = {394, 399, 395, 41, 190, 410, 411, 414};
    for (int i = 0; i < cadeia.size(); ++i) {
        const quint16 codigo = cadeia.at(i);
        quadroTeste q;
        QVERIFY2(c.aguardarDaJanela(codigo, &q), qPrintable(QString::number(codigo)));
        QVERIFY(c.aguarde()->aberta());
        if (codigo == 41)
            continue; // answered by the server's script
        // Nothing further is asked before this reply.
        QCOMPARE(c.codigos().size(), i + 1);
        if (codigo == 410) {
            // The area register's ticket: its list reply is not the chain's.
            auto* cadastro = c.s->janela<FrmCadAreaOnline>();
            const quint16 alheio = c.s->conf().novoComando(410, QVariant(), cadastro);
            c.s->principal().enviarQuadro('A', 410, alheio, c.areas->blocoPoligonos());
            QVERIFY(!c.aguardarDaJanela(411, nullptr, 300));
        }
        if (codigo == 190 || codigo == 410 || codigo == 411)
            c.areas->responder(q);
        else
            c.rot->responder(q);
    }
    ESPERAR_VERDADE(!c.aguarde()->aberta());
    QCOMPARE(c.codigos(), cadeia);
    QCOMPARE(c.nomesLayouts(), QStringList({"Primeiro", "Segundo"}));
    QCOMPARE(c.layouts()->currentRow(), 0);
    QCOMPARE(c.layouts()->item(1)->data(Qt::UserRole).toUInt(), 5u);

    // Opened again: the whole chain again, the list rebuilt and row 0 chosen again.
    c.rot->automatico = true;
    c.areas->automatico = true;
    c.layouts()->setCurrentRow(1);
    c.rot->layouts << qMakePair(quint32(9), QStringLiteral("Terceiro"));
    c.s->principal().limparRecebidos();
    QVERIFY(c.abrir());
    QCOMPARE(c.codigos(), cadeia);
    QCOMPARE(c.nomesLayouts(), QStringList({"Primeiro", "Segundo", "Terceiro"}));
    QCOMPARE(c.layouts()->currentRow(), 0);
}

// Every way the wait box closes before the chain's end.
void tst_rotograma::caixaDeEspera_data()
{
    QTest::addColumn<QString>("caso");
    QTest::newRow("410 recusado") << "recusa";
    QTest::newRow("nao enviado") << "naoEnviado";
    QTest::newRow("logout") << "logout";
    QTest::newRow("prazo") << "prazo";
    QTest::newRow("recarga com 399 recusado") << "recarga";
}

void tst_rotograma::caixaDeEspera()
{
    QFETCH(QString, caso);
    cenario c;
    QVERIFY(c.logar());
    GravadorInterface& p = c.s->prompts();
    p.mensagens.clear();

    if (caso == QLatin1String("recarga")) {
        // The area register's load ends with this window's reload, which it waits for.
        c.rot->recusar = {399};
        QVERIFY(c.s->acionar(QStringLiteral("Desenhar Área Online")));
        auto* cadastro = c.s->janela<FrmCadAreaOnline>();
        QVERIFY(cadastro->janelaAguarde()->isVisible());
        QVERIFY(c.aguardarDaJanela(399));
        ESPERAR_VERDADE(!cadastro->janelaAguarde()->isVisible());
        QVERIFY(!c.w->isVisible());
        QVERIFY(!c.aguarde()->aberta());
        ESPERAR_VERDADE(p.titulos().contains(QStringLiteral("Comando recusado")));
        // Nothing further of the chain.
        QVERIFY(!c.aguardarDaJanela(395, nullptr, 300));
        return;
    }

    if (caso == QLatin1String("recusa"))
        c.areas->automatico = false;
    else
        c.rot->automatico = false;
    QVERIFY(c.s->acionar(QStringLiteral("&Rotograma Falado")));
    quadroTeste q;
    if (caso == QLatin1String("recusa")) {
        QVERIFY(c.aguardarDaJanela(190, &q));
        c.areas->responder(q);
        QVERIFY(c.aguardarDaJanela(410, &q));
    } else {
        QVERIFY(c.aguardarDaJanela(394, &q));
    }
    QVERIFY(c.aguarde()->aberta());
    // The deadline runs out now, not after a fixed time that a busy machine may pass before the
    // box is even looked at.
    if (caso == QLatin1String("prazo")) {
        auto* prazo = c.w->findChild<QTimer*>(QStringLiteral("temporizadorCarga"));
        QVERIFY(prazo && prazo->isActive());
        prazo->start(0);
    }

    if (caso == QLatin1String("recusa"))
        c.s->recusar(q, QStringLiteral("sem áreas"));
    else if (caso == QLatin1String("naoEnviado"))
        emit c.s->janela()->dispatcher()->comandoNaoEnviado(c.w, 394, QStringLiteral("grande demais"));
    else if (caso == QLatin1String("logout")) {
        p.respostasBotao.enqueue(0);
        c.s->janela()->logar();
    }
    ESPERAR_VERDADE(!c.aguarde()->aberta());
    QVERIFY(!c.aguarde()->isVisible());

    if (caso == QLatin1String("recusa")) {
        QVERIFY(!c.w->isVisible());
        ESPERAR_VERDADE(p.titulos().contains(QStringLiteral("Comando recusado")));
        QVERIFY(!c.aguardarDaJanela(411, nullptr, 300));
    } else if (caso == QLatin1String("naoEnviado")) {
        QVERIFY(!c.w->isVisible());
        ESPERAR_IGUAL(p.titulos(), QStringList({"Comando não enviado"}));
        QCOMPARE(p.mensagens.first().texto, QStringLiteral("grande demais"));
    } else if (caso == QLatin1String("logout")) {
        QVERIFY(!c.w->isVisible());
    } else if (caso == QLatin1String("prazo")) {
        ESPERAR_IGUAL(p.titulos(), QStringList({"Rotograma Falado"}));
        QCOMPARE(p.mensagens.first().texto, QStringLiteral("Dados do Rotograma Falado não recebidos."));
        // A reply coming late starts nothing.
        c.rot->responder(q);
        QVERIFY(!c.aguardarDaJanela(399, nullptr, 300));
    }
}

// The pages of each layout from its groups and the candidates of the cache.
void tst_rotograma::paginas()
{
    cenario c;
    roteiroAreas::zpt z;
    z.id = 7;
    z.nome = QStringLiteral("Zona");
    roteiroAreas::circular k;
    k.id = 9;
    k.nome = QStringLiteral("Raio");
    k.regra = 1;
    c.areas->zpts = {z};
    c.areas->circulares = {k};
    c.areas->poligonos = {poligono(5, QStringLiteral("Pátio"), 7, 1), poligono(6, QStringLiteral("Grande"), 10996),
                          poligono(8, QStringLiteral("Maior"), 10997), poligono(4000000000u, QStringLiteral("Zona"), 3)};
    c.rot->pontos = {{1, QStringLiteral("Depósito")}, {2, QStringLiteral("Cliente")}, {3, QStringLiteral("Fora"), false}};
    c.rot->layouts = {{1, QStringLiteral("Misto")}, {2, QStringLiteral("Regra")}, {3, QStringLiteral("Limite")},
                      {4, QStringLiteral("Acima")}, {5, QStringLiteral("Vazio")}};
    c.rot->grupos = {
        // Points, one of them not boarded (absent from the candidates) and one unknown.
        grupo(10, 1, QStringLiteral("Pontos"), {chave("PONTO", 1), chave("PONTO", 2), chave("PONTO", 3), chave("PONTO", 99)}, {}),
        grupo(11, 1, QStringLiteral("Áreas"), {}, {chave("AREA ZPT", 7), chave("CIRCULAR", 9), chave("AREA", 5)}),
        grupo(20, 2, QStringLiteral("Serra & Mar"), {}, {chave("AREA", 4000000000u), chave("AREA ZPT", 7)}, 1),
        grupo(30, 3, QStringLiteral("A"), {chave("PONTO", 1)}, {chave("AREA", 6)}),
        grupo(40, 4, QStringLiteral("B"), {chave("PONTO", 1)}, {chave("AREA", 8)}),
    };
    QVERIFY(c.logar());
    QVERIFY(c.abrir());
    auto* erro = c.w->findChild<QLabel*>(QStringLiteral("lblMensagemErro"));
    QPushButton* embarcar = c.botao("btnEmbarcarLayout");

    // Row 0 is chosen by the load.
    QCOMPARE(c.layouts()->currentItem()->text(), QStringLiteral("Misto"));
    QCOMPARE(c.titulos(), QStringList({"Pontos (8 vértices)", "Áreas (12 vértices)"}));
    QCOMPARE(c.w->gruposDasPaginas(), QList<uint32_t>({10, 11}));
    auto* pontos = qobject_cast<QListWidget*>(c.paginas()->widget(0));
    auto* areas = qobject_cast<QListWidget*>(c.paginas()->widget(1));
    QCOMPARE(pontos->count(), 2);
    QCOMPARE(pontos->item(0)->text(), QStringLiteral("Depósito"));
    QCOMPARE(pontos->item(1)->data(frmRotogramaFalado::kPapelChave).toString(), QStringLiteral("PONTO::2"));
    QStringList textos, chaves;
    for (int i = 0; i < areas->count(); ++i) {
        textos << areas->item(i)->text();
        chaves << areas->item(i)->data(frmRotogramaFalado::kPapelChave).toString();
    }
    QCOMPARE(textos, QStringList({"Zona", "Raio", "Pátio"}));
    QCOMPARE(chaves, QStringList({"AREA ZPT::7", "CIRCULAR::9", "AREA::5"}));
    QCOMPARE(c.w->verticesDoLayout(), 20);
    QVERIFY(erro->isHidden());
    QVERIFY(embarcar->isEnabled());
    QCOMPARE(c.paginas()->currentIndex(), 0);
    // The candidates: boarded points only; every area kind with its vertices and rule.
    QCOMPARE(c.w->pontos().size(), 2);
    QCOMPARE(c.w->areas().value(chave("AREA", 5)).qtdVertices, 7);
    QVERIFY(c.w->areas().value(chave("AREA", 5)).sentidoDaVia);
    QVERIFY(c.w->areas().value(chave("CIRCULAR", 9)).sentidoDaVia);
    QCOMPARE(c.w->areas().value(chave("CIRCULAR", 9)).qtdVertices, 1);

    // The rule mark; two areas of one name told apart by their keys.
    c.escolher(QStringLiteral("Regra"));
    // A name with "&" shows as typed (doubled in the title, not a mnemonic).
    QCOMPARE(c.titulos(), QStringList({"Serra && Mar (7 vértices) ( SENTIDO DA VIA )"}));
    areas = qobject_cast<QListWidget*>(c.paginas()->widget(0));
    QCOMPARE(areas->item(0)->text(), areas->item(1)->text());
    QCOMPARE(areas->item(0)->data(frmRotogramaFalado::kPapelChave).toString(), QStringLiteral("AREA::4000000000"));
    QCOMPARE(areas->item(1)->data(frmRotogramaFalado::kPapelChave).toString(), QStringLiteral("AREA ZPT::7"));

    // 11000 vertices: within the limit.
    c.escolher(QStringLiteral("Limite"));
    QCOMPARE(c.w->verticesDoLayout(), 11000);
    QVERIFY(erro->isHidden());
    QVERIFY(embarcar->isEnabled());

    // 11001: the red label with n = 1, no boarding.
    c.escolher(QStringLiteral("Acima"));
    QCOMPARE(c.w->verticesDoLayout(), 11001);
    QVERIFY(!erro->isHidden());
    QVERIFY(erro->text().contains(QLatin1String(" 1 ")));
    QVERIFY(erro->styleSheet().contains(QLatin1String("red")));
    QVERIFY(!embarcar->isEnabled());

    // A layout without groups: no page, and the boarding possible again.
    c.escolher(QStringLiteral("Vazio"));
    QCOMPARE(c.paginas()->count(), 0);
    QVERIFY(c.w->gruposDasPaginas().isEmpty());
    QVERIFY(erro->isHidden());
    QVERIFY(embarcar->isEnabled());
    QVERIFY(c.botao("btnAdicionarGrupo")->isEnabled());
}

// Search and clear, add, rename and delete.
void tst_rotograma::layouts()
{
    cenario c;
    c.rot->layouts = {{1, QStringLiteral("Cabo")}, {2, QStringLiteral("Xy")}, {3, QStringLiteral("ABC")},
                      {4, QStringLiteral("<b>Negrito</b>")}};
    c.rot->grupos = {grupo(10, 3, QStringLiteral("G"), {}, {})};
    QVERIFY(c.logar());
    QVERIFY(c.abrir());
    GravadorInterface& p = c.s->prompts();
    auto* pesquisa = c.w->findChild<QLineEdit*>(QStringLiteral("lePesquisar"));
    auto* pesquisar = c.w->findChild<QAbstractButton*>(QStringLiteral("btnPesquisar"));
    auto* limpar = c.w->findChild<QAbstractButton*>(QStringLiteral("btnLimpar"));
    // Names are plain text.
    QCOMPARE(c.nomesLayouts(), QStringList({"Cabo", "Xy", "ABC", "<b>Negrito</b>"}));

    // Search: case-insensitive; clearing restores the list and keeps the choice.
    c.escolher(QStringLiteral("ABC"));
    pesquisa->setText(QStringLiteral("ab"));
    pesquisar->click();
    QCOMPARE(c.nomesLayouts(), QStringList({"Cabo", "ABC"}));
    QCOMPARE(c.layouts()->currentItem()->text(), QStringLiteral("ABC"));
    // The duplicate test looks at the listed names only: "Xy" is hidden now.
    c.rot->automatico = false;
    c.s->principal().limparRecebidos();
    p.respostasDialogo.enqueue([](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(QStringLiteral("Xy"));
        return int(QDialog::Accepted);
    });
    c.botao("btnRenomearLayout")->click();
    quadroTeste q;
    QVERIFY(c.s->aguardarPedido(397, &q));
    QCOMPARE(q.numero(0), 3u);
    QCOMPARE(q.texto(1), QStringLiteral("Xy"));
    // Shown before the server answers.
    QCOMPARE(c.layouts()->currentItem()->text(), QStringLiteral("Xy"));
    limpar->click();
    QVERIFY(pesquisa->text().isEmpty());
    QCOMPARE(c.nomesLayouts(), QStringList({"Cabo", "Xy", "Xy", "<b>Negrito</b>"}));
    QCOMPARE(c.layouts()->currentRow(), 2);

    // Rename to the same name: nothing; to a listed name: the box, nothing sent.
    for (const QString& nome : {QStringLiteral("Xy"), QStringLiteral("Cabo")}) {
        p.mensagens.clear();
        p.respostasDialogo.enqueue([nome](QDialog* d) {
            auto* l = d->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
            // Opened with the current name.
            if (l->text() != QLatin1String("Xy"))
                return int(QDialog::Rejected);
            l->setText(nome);
            return int(QDialog::Accepted);
        });
        c.botao("btnRenomearLayout")->click();
        QVERIFY(p.respostasDialogo.isEmpty());
        QCOMPARE(p.titulos(), nome == QLatin1String("Cabo") ? QStringList({"Nome já cadastrado"}) : QStringList());
        if (!p.mensagens.isEmpty())
            QCOMPARE(p.mensagens.first().texto, QStringLiteral("Nome de Layout de Rotograma Falado já cadastrado."));
    }
    QVERIFY(!c.s->aguardarPedido(397, nullptr, 300));

    // Add: the prompt of a layout, then 397 with id 0; the reply adds and selects it.
    QString titulo;
    p.respostasDialogo.enqueue([&titulo](QDialog* d) {
        titulo = d->windowTitle();
        d->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(QStringLiteral("Novo"));
        return int(QDialog::Accepted);
    });
    c.botao("btnNovoLayout")->click();
    QCOMPARE(titulo, QStringLiteral("Cadastrar Layout Rotograma Falado"));
    QVERIFY(c.s->aguardarPedido(397, &q));
    QCOMPARE(q.numero(0), 0u);
    QCOMPARE(q.texto(1), QStringLiteral("Novo"));
    c.rot->responder(q);
    ESPERAR_IGUAL(c.layouts()->count(), 5);
    QCOMPARE(c.layouts()->currentItem()->text(), QStringLiteral("Novo"));
    QCOMPARE(c.layouts()->currentItem()->data(Qt::UserRole).toUInt(), c.rot->proximoId - 1);
    // A known id changes nothing.
    QSignalSpy respostas(c.s->janela()->dispatcher(), &comandos::iuLayoutRotogramaOk);
    c.s->responder(q, protocoloTeste::bloco({protocoloTeste::u32(0, 1), protocoloTeste::utf8(1, QStringLiteral("Outro"))}));
    QVERIFY(respostas.wait(testsupport::prazoEspera()));
    QCOMPARE(c.layouts()->count(), 5);
    QCOMPARE(c.layouts()->item(0)->text(), QStringLiteral("Cabo"));

    // Delete: "&Não" sends nothing; "&Sim" sends 398 with an empty name. The question is plain text.
    c.escolher(QStringLiteral("<b>Negrito</b>"));
    p.mensagens.clear();
    p.respostasBotao.enqueue(1);
    c.botao("btnExcluirLayout")->click();
    QCOMPARE(p.mensagens.size(), 1);
    QCOMPARE(p.mensagens.first().titulo, QStringLiteral("Excluir Layout Rotograma Falado"));
    QCOMPARE(p.mensagens.first().texto, QStringLiteral("Deseja realmente excluir o Layout <b>Negrito</b>?"));
    QVERIFY(!p.mensagens.first().rico);
    QCOMPARE(c.layouts()->count(), 5);
    QVERIFY(!c.s->aguardarPedido(398, nullptr, 300));
    c.escolher(QStringLiteral("Xy"));
    QCOMPARE(c.layouts()->currentRow(), 1);
    p.respostasBotao.enqueue(0);
    c.botao("btnExcluirLayout")->click();
    QVERIFY(c.s->aguardarPedido(398, &q));
    QCOMPARE(q.numero(0), 2u);
    QVERIFY(q.texto(1).isEmpty());
    QCOMPARE(c.nomesLayouts(), QStringList({"Cabo", "Xy", "<b>Negrito</b>", "Novo"}));
    // The deleted layout's groups stay until the next load.
    c.escolher(QStringLiteral("Xy"));
    QCOMPARE(c.layouts()->currentItem()->data(Qt::UserRole).toUInt(), 3u);
    p.respostasBotao.enqueue(0);
    c.botao("btnExcluirLayout")->click();
    QVERIFY(c.s->aguardarPedido(398, &q));
    QVERIFY(c.w->todosGrupos().contains(10));
}

// The name prompt on its own.
void tst_rotograma::prompt()
{
    cliConf conf;
    frmRotogramaFalado janela(nullptr, &conf);
    QDialog outra;
    GravadorInterface gravador;

    // OK only with a text.
    {
        InputDialog d(&janela, QStringLiteral("T"), QStringLiteral("P"), 30, QString());
        auto* ok = d.findChild<QPushButton*>(QStringLiteral("btnOk"));
        auto* linha = d.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
        QVERIFY(!ok->isEnabled());
        QTest::keyClicks(linha, QStringLiteral("a"));
        QVERIFY(ok->isEnabled());
        QTest::keyClick(linha, Qt::Key_Backspace);
        QVERIFY(!ok->isEnabled());
        QCOMPARE(d.windowTitle(), QStringLiteral("T"));
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("P"));
        // Characters outside the name pattern are refused.
        for (const QString& s : {QStringLiteral("é"), QStringLiteral("@"), QStringLiteral("/"), QStringLiteral(",")}) {
            QString t = s;
            int pos = 0;
            QCOMPARE(int(linha->validator()->validate(t, pos)), int(QValidator::Invalid));
        }
        QString t = QStringLiteral("Serra 2 (a)-b_c!?*.");
        int pos = 0;
        QCOMPARE(int(linha->validator()->validate(t, pos)), int(QValidator::Acceptable));
    }
    // Initial texts longer than the limit are cut; OK is enabled with one.
    for (int limite : {30, 50}) {
        InputDialog d(&janela, QString(), QString(), limite, QString(limite + 1, QLatin1Char('x')));
        QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->text().size(), limite);
        QVERIFY(d.findChild<QPushButton*>(QStringLiteral("btnOk"))->isEnabled());
    }
    // "com regras" only for a group added from the route-sheet window.
    struct caso
    {
        QWidget* pai;
        bool adicionando;
        bool mostrada;
    };
    for (const caso& k : {caso{&janela, true, true}, caso{&janela, false, false}, caso{&outra, true, false},
                          caso{nullptr, true, false}}) {
        janela.adicionandoGrupo = k.adicionando;
        InputDialog d(k.pai, QString(), QString(), 30, QString());
        QCOMPARE(!d.findChild<QCheckBox*>(QStringLiteral("ckbComRegra"))->isHidden(), k.mostrada);
    }

    // The answers: the text, the marker when ticked, empty (or the marker alone) when cancelled.
    janela.adicionandoGrupo = true;
    auto responder = [&](const QString& texto, bool regra, int resultado) {
        gravador.respostasDialogo.enqueue([=](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(texto);
            d->findChild<QCheckBox*>(QStringLiteral("ckbComRegra"))->setChecked(regra);
            return resultado;
        });
        return InputDialog::pedirTexto(&janela, QStringLiteral("Adicionar Grupo"),
                                       QStringLiteral("Digite o nome do novo Grupo:"), 30, QString());
    };
    QCOMPARE(responder(QStringLiteral("Serra"), true, QDialog::Accepted), QStringLiteral("Serra") + QChar(1));
    QCOMPARE(responder(QStringLiteral("Serra"), false, QDialog::Accepted), QStringLiteral("Serra"));
    QCOMPARE(responder(QStringLiteral("Serra"), false, QDialog::Rejected), QString());
    QCOMPARE(responder(QStringLiteral("Serra"), true, QDialog::Rejected), QString(QChar(1)));

    // Rejecting the window closes the prompt as cancelled.
    bool fechou = false;
    gravador.respostasDialogo.enqueue([&](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(QStringLiteral("x"));
        d->setResult(QDialog::Accepted);
        QSignalSpy rejeitado(d, &QDialog::rejected);
        janela.reject();
        fechou = rejeitado.count() == 1;
        return d->result();
    });
    QCOMPARE(InputDialog::pedirTexto(&janela, QString(), QString(), 30, QString()), QString());
    QVERIFY(fechou);
}

// Keys: their order, their text form and its reading.
void tst_rotograma::chaves()
{
    const QList<chavePontoArea> ordenadas = {chave("AREA", 0), chave("PONTO", 0), chave("AREA ZPT", 5), chave("CIRCULAR", 5),
                                             chave("AREA", 2147483648u), chave("PONTO", 4294967295u)};
    for (int i = 0; i + 1 < ordenadas.size(); ++i) {
        QVERIFY(ordenadas.at(i) < ordenadas.at(i + 1));
        QVERIFY(!(ordenadas.at(i + 1) < ordenadas.at(i)));
    }
    for (const chavePontoArea& k : ordenadas) {
        chavePontoArea lida;
        QVERIFY(chavePontoArea::lerTexto(k.texto(), &lida));
        QCOMPARE(lida.tipo, k.tipo);
        QCOMPARE(lida.id, k.id);
    }
    QCOMPARE(chave("PONTO", 4294967295u).texto(), QStringLiteral("PONTO::4294967295"));
    for (const char* ruim : {"AREA ZPT::x", "AREA ZPT::", "::5", "PONTO::4294967296", "PONTO::-1", "PONTO 5"}) {
        chavePontoArea k = chave("X", 1);
        QVERIFY2(!chavePontoArea::lerTexto(QLatin1String(ruim), &k), ruim);
        QCOMPARE(k.tipo, QStringLiteral("X"));
    }
}

QTEST_MAIN(tst_rotograma)
#include "tst_rotograma.moc"
