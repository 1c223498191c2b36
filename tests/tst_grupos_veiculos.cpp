// The vehicle-group register through the real main window logged in to the scripted central:
// opening and rights, the group list and the two vehicle lists of the current group, the name
// checks as one table, the checked delete, moves, filters and saving, late replies and a group
// too large for one frame.
#include "cargateste.h"
#include "cliconf.h"
#include "frmcadgrupoveiculos.h"
#include "frmmain.h"
#include "protocoloteste.h"
#include "sessaoteste.h"
#include "testsupport.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

using P = protocoloTeste;
using G = frmCadGrupoVeiculos;

namespace {

// One row of a scripted vehicle list. The texts are UTF-8 literals held by pointer, not copies, so
// whatever fills a row must outlive it; blocoVeiculos decodes them when it builds the reply.
struct veiculoGrupo
{
    quint32 id;
    const char* placa;
    const char* descricao;
};

// Each group becomes a record with its id in field 0 and its name in field 1, and the records are
// packed as one array reply. An empty list is valid input and plays the central that has no
// groups.
QByteArray blocoGrupos(const QList<QPair<quint32, QString>>& grupos)
{
    QList<QByteArray> r;
    for (const auto& g : grupos)
        r << P::bloco({P::u32(0, g.first), P::utf8(1, g.second)});
    return cargaTeste::blocoArrays(r);
}

// Same layout as the group reply plus the description in field 2. Decoding with fromUtf8 keeps
// accents such as the one in "caminhão" intact, which the list text checks depend on.
QByteArray blocoVeiculos(const QList<veiculoGrupo>& veiculos)
{
    QList<QByteArray> r;
    for (const veiculoGrupo& v : veiculos)
        r << P::bloco({P::u32(0, v.id), P::utf8(1, QString::fromUtf8(v.placa)), P::utf8(2, QString::fromUtf8(v.descricao))});
    return cargaTeste::blocoArrays(r);
}

// The order is relied on: row 0 is group 7, which becomes current on opening, and row 1 is group
// 8, which tests pick with setCurrentRow(1).
const QList<QPair<quint32, QString>> kGrupos = {{7, QStringLiteral("LEITE")}, {8, QStringLiteral("GRÃOS")}};
// The mixed letter case is deliberate input for the filter checks, and the row positions matter
// too: selecting rows {2, 0} means vehicles 13 and 11.
const QList<veiculoGrupo> kDisponiveis = {
    {11, "ABC1234", "caminhão leite"}, {12, "DEF5678", "Carreta"}, {13, "GHI9012", "truck"}};
// One description has "bitrem" in small letters and the other in capitals, so a case-sensitive
// filter finds exactly one of them.
const QList<veiculoGrupo> kVinculados = {{21, "JKL3456", "bitrem"}, {22, "MNO7890", "BITREM longo"}};

// Widgets that must all be enabled once both vehicle lists have arrived. "btnAdicionarGrupo" is
// left out because it stays usable during the load and is checked on its own.
const char* const kDozeControles[] = {
    "btnExcluirGrupo",    "btnEditarGrupo",          "btnAddVeiculoGrupo",          "btnRemoveVeiculoGrupo",
    "btnAtualizar",       "tab_lista_veiculos",      "tab_lista_veiculos_grupo",    "tabListaGrupos",
    "btnFiltrarVeiculos", "btnFiltrarVeiculosGrupo", "btnLimparFiltroVeiculoGrupo", "btnLimparFiltroVeiculos",
};

QStringList textos(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// Takes field 0 of each record in the array carried by field 1, keeping wire order and duplicates
// so that callers can check the order as well as the content. A missing field and an unreadable
// array both give an empty list.
QList<quint32> idsDoArray(const quadroTeste& q)
{
    QList<quint32> ids;
    QList<QList<parametroTeste>> registros;
    const parametroTeste* p = q.parametro(1);
    if (!p || !P::lerArray(p->valor, &registros))
        return ids;
    for (const QList<parametroTeste>& r : registros)
        for (const parametroTeste& c : r)
            if (c.id == 0)
                ids << quint32(c.numero());
    return ids;
}

// Where a frame stands among those the central received.
int indice(servidorTeste& s, const quadroTeste& q)
{
    // The ticket is compared as well as the code, since the same request can be sent several times
    // in one test. The position is counted from the last limparRecebidos, and -1 means the frame
    // is not there.
    for (int i = 0; i < s.recebidos().size(); ++i)
        if (s.recebidos().at(i).codigo == q.codigo && s.recebidos().at(i).ticket == q.ticket &&
            s.recebidos().at(i).tipo == q.tipo)
            return i;
    return -1;
}

} // namespace

// One logged-in session and one window serve all the tests, so state carries over from one to the
// next. Tests that need a known start call abrir, which empties the recorders and reloads the
// groups, leaving group 7 current with both lists filled.
class tst_grupos_veiculos : public QObject
{
    Q_OBJECT
    std::unique_ptr<sessaoTeste> s;
    // Obtained from the session in initTestCase and never deleted here. Every widget lookup goes
    // through it.
    G* j = nullptr;

    template <class T>
    T* w(const char* nome) const
    {
        // The lookup needs both the object name and the widget type to match, and gives null
        // otherwise. Callers use the result directly, so renaming a widget in the form means
        // changing the names here.
        return j->findChild<T*>(QLatin1String(nome));
    }
    QListWidget* disponiveis() const { return w<QListWidget>("tab_lista_veiculos"); }
    QListWidget* vinculados() const { return w<QListWidget>("tab_lista_veiculos_grupo"); }
    // Counts requests only (type 'C') received since the last limparRecebidos. It is a snapshot
    // and does not wait, so a test that expects zero first waits for some later event where the
    // outcome arrives over the connection.
    int contar(quint16 codigo) const
    {
        int n = 0;
        for (const quadroTeste& q : s->principal().recebidos())
            n += q.tipo == 'C' && q.codigo == codigo ? 1 : 0;
        return n;
    }
    // Answers the vehicle lists of the group just made current.
    bool carregarGrupo(const QList<veiculoGrupo>& disp, const QList<veiculoGrupo>& vinc)
    {
        // Both requests are collected before either is answered, then answered in the order 389,
        // 391. The reply to 391 is what unlocks the window, so "btnAtualizar" becoming enabled
        // marks the end of the load.
        quadroTeste a, b;
        if (!s->aguardarPedido(389, &a) || !s->aguardarPedido(391, &b))
            return false;
        s->responder(a, blocoVeiculos(disp));
        s->responder(b, blocoVeiculos(vinc));
        return testsupport::esperarAte([this] { return w<QPushButton>("btnAtualizar")->isEnabled(); });
    }
    // Received frames, boxes and queued button answers are cleared first; an answer left by an
    // earlier test would otherwise be given to this test's first question. The reply to 388 makes
    // group 7 current, which triggers the two requests carregarGrupo answers. False means some
    // step did not happen in time.
    bool abrir(const QList<veiculoGrupo>& disp = kDisponiveis, const QList<veiculoGrupo>& vinc = kVinculados)
    {
        s->principal().limparRecebidos();
        s->prompts().mensagens.clear();
        s->prompts().respostasBotao.clear();
        if (!s->acionar(QStringLiteral("&Grupos de Veículos")))
            return false;
        quadroTeste q;
        if (!s->aguardarPedido(388, &q))
            return false;
        s->responder(q, blocoGrupos(kGrupos));
        return carregarGrupo(disp, vinc);
    }
    // Replaces the selection instead of adding to it. The order of the rows matters because
    // vehicles are moved in the order they were selected: {2, 0} moves 13 before 11. Each row must
    // exist, as item() gives null outside the list.
    void selecionar(QListWidget* l, const QList<int>& linhas)
    {
        l->clearSelection();
        for (int i : linhas)
            l->item(i)->setSelected(true);
    }

private slots:
    // Qt Test runs these slots in the order declared, and nomes once for each row that nomes_data
    // adds.
    void initTestCase();
    void cleanupTestCase() { s.reset(); }
    void aberturaECarga();
    void nomes_data();
    void nomes();
    void exclusao();
    void movimentosEFiltros();
    void respostasAtrasadas();
    void grupoGrandeDemais();
};

// If a check fails here Qt Test runs none of the test functions, which is why they use the session
// and the window without testing them again.
void tst_grupos_veiculos::initTestCase()
{
    s = std::make_unique<sessaoTeste>();
    QVERIFY(s->logar());
    j = s->janela<G>();
    QVERIFY(j);
}

// Goes through the opening by hand instead of calling abrir, because it has to look at the window
// between one reply and the next.
void tst_grupos_veiculos::aberturaECarga()
{
    // Without the window right: the refusal, no request, every time.
    s->principal().limparRecebidos();
    // Every right except bit 29. The ULL suffix matters: the complement must be 64 bits wide,
    // giving 0xFFFFFFFFDFFFFFFF, or the upper 32 rights would be lost too.
    s->conf().setPermVisualizacao(~0ULL & ~(1ULL << 29));
    for (int vez = 0; vez < 2; ++vez) {
        s->prompts().mensagens.clear();
        QVERIFY(s->acionar(QStringLiteral("&Grupos de Veículos")));
        QCOMPARE(s->prompts().mensagens.size(), 1);
        QCOMPARE(s->prompts().mensagens.first().texto, QStringLiteral("Permissão negada!"));
    }
    // The session is shared, so the right is given back before anything else opens the window.
    s->conf().setPermVisualizacao(~0ULL);
    QVERIFY(!j->isVisible());
    QCOMPARE(contar(388), 0);

    // The list goes with client 1; the first group loads 389 then 391 and stays locked until 391 answers.
    QVERIFY(s->acionar(QStringLiteral("&Grupos de Veículos")));
    quadroTeste q, a, b;
    QVERIFY(s->aguardarPedido(388, &q));
    QCOMPARE(q.numero(0), 1u);
    // The width is checked apart from the value: the client number goes as 8 bytes, although 1
    // would fit in fewer.
    QCOMPARE(q.parametro(0)->valor.size(), 8);
    s->responder(q, blocoGrupos(kGrupos));
    QVERIFY(s->aguardarPedido(389, &a));
    QVERIFY(s->aguardarPedido(391, &b));
    // Waiting for both frames does not show which came first, so their positions are compared.
    QVERIFY(indice(s->principal(), a) < indice(s->principal(), b));
    QCOMPARE(a.numero(0), 7u);
    // Locked but for "Excluir" and "Editar", which the group list enables after choosing its first group.
    for (const char* nome : kDozeControles)
        QVERIFY2(w<QWidget>(nome)->isEnabled() == (qstrcmp(nome, "btnExcluirGrupo") == 0 || qstrcmp(nome, "btnEditarGrupo") == 0), nome);
    QVERIFY(w<QPushButton>("btnAdicionarGrupo")->isEnabled());
    s->responder(a, blocoVeiculos(kDisponiveis));
    // Waiting until the rows are shown proves the 389 reply was handled, so the next check really
    // sees the state between the two replies. A save sends the linked vehicles, which have not
    // arrived yet, so it must still be locked.
    ESPERAR_IGUAL(disponiveis()->count(), 3);
    QVERIFY(!w<QWidget>("btnAtualizar")->isEnabled());
    s->responder(b, blocoVeiculos(kVinculados));
    ESPERAR_VERDADE(w<QWidget>("btnAtualizar")->isEnabled());
    for (const char* nome : kDozeControles)
        QVERIFY2(w<QWidget>(nome)->isEnabled(), nome);
    QCOMPARE(textos(w<QListWidget>("tabListaGrupos")), QStringList({"LEITE", "GRÃOS"}));
    QCOMPARE(disponiveis()->item(0)->text(), QStringLiteral("ABC1234 - caminhão leite"));
    QCOMPARE(w<QGroupBox>("grpBoxFiltroVeicDisp")->title(), QStringLiteral("Veículos disponíveis: 3"));
    QCOMPARE(w<QGroupBox>("grpBoxFiltroVeicNaoDisp")->title(), QStringLiteral("Veículos vinculado: 2"));
    QCOMPARE(j->windowTitle(), QStringLiteral("Cadastro de Grupo de Veículos."));

    // No group at all: nothing current, the group buttons off.
    s->principal().limparRecebidos();
    QVERIFY(s->acionar(QStringLiteral("&Grupos de Veículos")));
    QVERIFY(s->aguardarPedido(388, &q));
    s->responder(q, blocoGrupos({}));
    ESPERAR_VERDADE(!w<QWidget>("btnExcluirGrupo")->isEnabled());
    for (const char* nome : {"btnEditarGrupo", "btnAddVeiculoGrupo", "btnRemoveVeiculoGrupo", "btnAtualizar"})
        QVERIFY2(!w<QWidget>(nome)->isEnabled(), nome);
    // Neither count can be negative, so a sum of zero means both lists are empty.
    QCOMPARE(disponiveis()->count() + vinculados()->count(), 0);
    QCOMPARE(contar(389), 0);
}

void tst_grupos_veiculos::nomes_data()
{
    QTest::addColumn<bool>("novo");
    QTest::addColumn<QString>("digitado"); // null: cancelled
    QTest::addColumn<QString>("enviado");  // null: nothing sent
    QTest::addColumn<QString>("aviso");
    // Null and empty are different cases here: a null "digitado" is a cancelled prompt and expects
    // no warning, while an empty one is a confirmed blank and expects a box. Giving this an empty
    // literal would merge the two.
    const QString n;
    // The limit is inclusive: 255 letters are sent, in capitals, and the next row's 256 are
    // refused.
    QTest::newRow("255 letras") << true << QString(255, QLatin1Char('a')) << QString(255, QLatin1Char('A')) << n;
    QTest::newRow("256 letras") << true << QString(256, QLatin1Char('A')) << n
                                << QStringLiteral("Esta acima do limite de 255 letras,tente novamente.");
    QTest::newRow("minúsculas, dígitos, parênteses") << true << QStringLiteral("frota (2) sul") << QStringLiteral("FROTA (2) SUL") << n;
    QTest::newRow("hífen no novo") << true << QStringLiteral("a-b") << n
                                   << QStringLiteral("Favor digitar um nome sem caracteres especiais");
    QTest::newRow("ponto no novo") << true << QStringLiteral("a.b") << n
                                   << QStringLiteral("Favor digitar um nome sem caracteres especiais");
    QTest::newRow("novo vazio") << true << QStringLiteral("") << n << QStringLiteral("Favor digitar um nome para o grupo.");
    QTest::newRow("novo cancelado") << true << n << n << n;
    // The character check belongs to new names only. The same hyphen that is refused in "a-b" is
    // accepted when renaming, and the name is still put in capitals.
    QTest::newRow("hífen ao renomear") << false << QStringLiteral("norte-sul") << QStringLiteral("NORTE-SUL") << n;
    QTest::newRow("renomear vazio") << false << QStringLiteral("") << n << QStringLiteral("Favor digitar um nome.");
    QTest::newRow("renomear cancelado") << false << n << n << n;
}

void tst_grupos_veiculos::nomes()
{
    QFETCH(bool, novo);
    QFETCH(QString, digitado);
    QFETCH(QString, enviado);
    QFETCH(QString, aviso);
    QVERIFY(abrir());
    // Opening the window has already sent a 388, which would spoil the counts below.
    s->principal().limparRecebidos();
    GravadorInterface& g = s->prompts();
    g.pedidosTexto.clear();
    // The answer must be queued before the click, because the prompt opens and is answered inside
    // click(); the checks that follow do not wait.
    g.respostasTexto.enqueue(digitado);
    w<QPushButton>(novo ? "btnAdicionarGrupo" : "btnEditarGrupo")->click();
    QCOMPARE(g.pedidosTexto.size(), 1);
    QCOMPARE(g.pedidosTexto.first().titulo, QStringLiteral("Cadastro de Grupo"));
    QCOMPARE(g.pedidosTexto.first().rotulo, QStringLiteral("Digite o nome do grupo:"));
    QCOMPARE(g.pedidosTexto.first().inicial, novo ? QString() : QStringLiteral("LEITE"));
    // A new group goes as 387 and a rename as 400.
    const quint16 codigo = novo ? 387 : 400;
    // A refused or cancelled name must send neither request and must not reload the list either.
    if (enviado.isNull()) {
        QCOMPARE(contar(387) + contar(400) + contar(388), 0);
        QCOMPARE(g.mensagens.size(), aviso.isEmpty() ? 0 : 1);
        if (!aviso.isEmpty()) {
            QCOMPARE(g.mensagens.first().texto, aviso);
            QCOMPARE(g.mensagens.first().titulo, QStringLiteral("Atenção!"));
        }
        return;
    }
    quadroTeste q;
    QVERIFY(s->aguardarPedido(codigo, &q));
    QCOMPARE(q.texto(0), enviado);
    // Field 1 depends on the request: 1 for a new group, and for a rename the id of the current
    // group, 7.
    QCOMPARE(q.numero(1), novo ? 1u : 7u);
    QVERIFY(s->aguardarPedido(388)); // the list is asked for again at once
}

void tst_grupos_veiculos::exclusao()
{
    // Deleting takes two steps: 393 asks the central about the group, and the type in its reply
    // picks the question. Types 1 and 2 ask, and a yes sends 392; a null question marks the types
    // that must do nothing.
    const struct
    {
        quint32 tipo;
        const char* pergunta;
    } kRespostas[] = {{1, "O grupo que deseja excluir está sendo utilizado por outro login, confirma a exclusão?"},
                      {2, "Tem certeza que deseja excluir esse grupo?"},
                      {0, nullptr},
                      {3, nullptr}};
    GravadorInterface& g = s->prompts();
    for (const auto& r : kRespostas) {
        QVERIFY(abrir());
        w<QPushButton>("btnExcluirGrupo")->click();
        quadroTeste q;
        QVERIFY(s->aguardarPedido(393, &q));
        QCOMPARE(q.numero(0), 7u);
        // Button 0 is yes. It is queued for the silent types too, so a question asked by mistake
        // would be accepted and show up as a 392.
        g.respostasBotao.enqueue(0);
        s->responder(q, P::bloco({P::u32(0, r.tipo)}));
        if (!r.pergunta) {
            // Once a later reply on the same connection is in, the next check's question is the
            // only one: this answer asked and sent nothing.
            w<QListWidget>("tabListaGrupos")->setCurrentRow(1);
            QVERIFY(carregarGrupo({}, {}));
            w<QPushButton>("btnExcluirGrupo")->click();
            QVERIFY(s->aguardarPedido(393, &q));
            // Nothing consumed the yes queued above. Left in place, it would answer this question
            // and send the delete that the count below expects not to see.
            g.respostasBotao.clear();
            g.respostasBotao.enqueue(1);
            s->responder(q, P::bloco({P::u32(0, 2)}));
            // abrir emptied the boxes, so a box from the silent reply would make this two.
            ESPERAR_IGUAL(g.mensagens.size(), 1);
            QCOMPARE(g.mensagens.first().texto, QStringLiteral("Tem certeza que deseja excluir esse grupo?"));
            QCOMPARE(contar(392), 0);
            continue;
        }
        ESPERAR_IGUAL(g.mensagens.size(), 1);
        QCOMPARE(g.mensagens.first().texto, QString::fromUtf8(r.pergunta));
        QVERIFY(s->aguardarPedido(392, &q));
        QCOMPARE(q.numero(0), 7u);
        QVERIFY(s->aguardarPedido(388));
    }

    // The group current when the answer comes is not the one deleted: the checked one is.
    QVERIFY(abrir());
    w<QPushButton>("btnExcluirGrupo")->click();
    quadroTeste q, e;
    QVERIFY(s->aguardarPedido(393, &q));
    w<QListWidget>("tabListaGrupos")->setCurrentRow(1);
    QVERIFY(carregarGrupo({}, {}));
    g.respostasBotao.enqueue(1); // "&Não" sends nothing
    s->responder(q, P::bloco({P::u32(0, 2)}));
    ESPERAR_IGUAL(g.mensagens.size(), 1);
    QCOMPARE(contar(392), 0);
    w<QPushButton>("btnExcluirGrupo")->click();
    QVERIFY(s->aguardarPedido(393, &q));
    QCOMPARE(q.numero(0), 8u);
    // The check was made for group 8, and group 7 is now current when its answer arrives.
    w<QListWidget>("tabListaGrupos")->setCurrentRow(0);
    QVERIFY(carregarGrupo({}, {}));
    // No button answer is queued this time, yet the delete is expected, so this step relies on the
    // recorder answering with the first button when its queue is empty.
    s->responder(q, P::bloco({P::u32(0, 2)}));
    QVERIFY(s->aguardarPedido(392, &e));
    QCOMPARE(e.numero(0), 8u);
}

// The steps build on each other: every expected list comes from the moves and filters before it,
// so inserting or reordering a step changes the later values.
void tst_grupos_veiculos::movimentosEFiltros()
{
    QVERIFY(abrir());
    GravadorInterface& g = s->prompts();
    auto* mais = w<QPushButton>("btnAddVeiculoGrupo");
    auto* menos = w<QPushButton>("btnRemoveVeiculoGrupo");

    // "&Não" moves nothing; "&Sim" moves the selection, asked with its count.
    selecionar(disponiveis(), {2, 0});
    g.respostasBotao.enqueue(1);
    mais->click();
    QCOMPARE(g.mensagens.last().texto, QStringLiteral("Tem certeza que deseja adicionar 2 veículos?"));
    QCOMPARE(vinculados()->count(), 2);
    g.respostasBotao.enqueue(0);
    // The vehicles are not selected again: refusing the question must leave the selection as it
    // was.
    mais->click();
    QCOMPARE(textos(disponiveis()), QStringList({"DEF5678 - Carreta"}));
    QCOMPARE(vinculados()->count(), 4);

    // The available pane filters on the upper-cased text; the linked pane as typed.
    w<QLineEdit>("veiculosfiltro")->setText(QStringLiteral("car"));
    w<QPushButton>("btnFiltrarVeiculos")->click();
    QCOMPARE(disponiveis()->count(), 0); // "CAR" is not in "Carreta"
    w<QPushButton>("btnLimparFiltroVeiculos")->click();
    QCOMPARE(textos(disponiveis()), QStringList({"DEF5678 - Carreta"}));
    QVERIFY(w<QLineEdit>("veiculosfiltro")->text().isEmpty());
    w<QLineEdit>("veiculosGrupofiltro")->setText(QStringLiteral("bitrem"));
    w<QPushButton>("btnFiltrarVeiculosGrupo")->click();
    QCOMPARE(textos(vinculados()), QStringList({"JKL3456 - bitrem"}));
    // Finds nothing although "BITREM longo" is linked, because a filter narrows the rows still
    // shown, and the previous one left only "JKL3456 - bitrem".
    w<QLineEdit>("veiculosGrupofiltro")->setText(QStringLiteral("BITREM"));
    w<QPushButton>("btnFiltrarVeiculosGrupo")->click();
    QCOMPARE(vinculados()->count(), 0);
    // An empty filter only says so.
    g.mensagens.clear();
    w<QLineEdit>("veiculosGrupofiltro")->clear();
    w<QPushButton>("btnFiltrarVeiculosGrupo")->click();
    QCOMPARE(g.mensagens.size(), 1);
    QCOMPARE(g.mensagens.first().texto, QStringLiteral("É necessário digitar um texto para filtrar!"));

    // "Atualizar" with the linked pane filtered sends every linked pair, in pair order.
    w<QPushButton>("btnAtualizar")->click();
    quadroTeste q;
    QVERIFY(s->aguardarPedido(390, &q));
    QCOMPARE(q.numero(0), 7u);
    // The pane shows no rows at this point, yet four ids go out: the save reads the stored pairs,
    // not the widget. The two from the reply come first, then 13 and 11 in the order they were
    // moved.
    QCOMPARE(idsDoArray(q), QList<quint32>({21, 22, 13, 11}));
    // The title counts the rows shown, so it says 0 while four vehicles are linked.
    QCOMPARE(w<QGroupBox>("grpBoxFiltroVeicNaoDisp")->title(), QStringLiteral("Veículos vinculado: 0"));

    // Clearing lists the pairs: the reply's first, then the moved ones in moving order.
    w<QPushButton>("btnLimparFiltroVeiculoGrupo")->click();
    QCOMPARE(textos(vinculados()), QStringList({"JKL3456 - bitrem", "MNO7890 - BITREM longo", "GHI9012 - truck",
                                                "ABC1234 - caminhão leite"}));
    // Moving everything out disables "<<"; moving everything in disables ">>".
    selecionar(vinculados(), {0, 1, 2, 3});
    g.respostasBotao.enqueue(0);
    menos->click();
    QVERIFY(!menos->isEnabled());
    // Moved vehicles are appended, so the one that never left stays first.
    QCOMPARE(textos(disponiveis()), QStringList({"DEF5678 - Carreta", "JKL3456 - bitrem", "MNO7890 - BITREM longo",
                                                 "GHI9012 - truck", "ABC1234 - caminhão leite"}));
    selecionar(disponiveis(), {0, 1, 2, 3, 4});
    g.respostasBotao.enqueue(0);
    mais->click();
    QVERIFY(!mais->isEnabled());

    // No current group: nothing is sent, the counts are refreshed and the widgets come back.
    const int antes = contar(390);
    w<QListWidget>("tabListaGrupos")->clear();
    // click() does nothing on a disabled button, so it is enabled by force to make sure the save
    // handler runs without a current group.
    w<QPushButton>("btnAtualizar")->setEnabled(true);
    w<QPushButton>("btnAtualizar")->click();
    QCOMPARE(contar(390), antes);
    QCOMPARE(w<QGroupBox>("grpBoxFiltroVeicDisp")->title(), QStringLiteral("Veículos disponíveis: 0"));
    QVERIFY(w<QWidget>("tabListaGrupos")->isEnabled());
}

void tst_grupos_veiculos::respostasAtrasadas()
{
    // The lists of a previous group never fill the current one.
    QVERIFY(abrir());
    // Goes from group 7 to 8 and back, leaving two loads unanswered. The digit in each frame's
    // name is its group.
    w<QListWidget>("tabListaGrupos")->setCurrentRow(1);
    quadroTeste a7, b7, a8, b8;
    QVERIFY(s->aguardarPedido(389, &a8));
    QVERIFY(s->aguardarPedido(391, &b8));
    w<QListWidget>("tabListaGrupos")->setCurrentRow(0);
    QVERIFY(s->aguardarPedido(389, &a7));
    QVERIFY(s->aguardarPedido(391, &b7));
    s->responder(a8, blocoVeiculos(kDisponiveis));
    s->responder(b8, blocoVeiculos(kVinculados));
    // Group 7 gets one vehicle found in no other list, and no linked ones, so anything taken from
    // group 8's replies would be visible in either pane.
    s->responder(a7, blocoVeiculos({{31, "XYZ0001", "só do 7"}}));
    s->responder(b7, blocoVeiculos({}));
    ESPERAR_VERDADE(w<QWidget>("btnAtualizar")->isEnabled());
    QCOMPARE(textos(disponiveis()), QStringList({"XYZ0001 - só do 7"}));
    QCOMPARE(vinculados()->count(), 0);

    // Two group lists in flight never show the groups twice.
    s->principal().limparRecebidos();
    QVERIFY(s->acionar(QStringLiteral("&Grupos de Veículos")));
    QVERIFY(s->acionar(QStringLiteral("&Grupos de Veículos")));
    quadroTeste q1, q2;
    QVERIFY(s->aguardarPedido(388, &q1));
    QVERIFY(s->aguardarPedido(388, &q2));
    s->responder(q1, blocoGrupos(kGrupos));
    s->responder(q2, blocoGrupos(kGrupos));
    QVERIFY(s->aguardarPedido(389));
    // Each group list makes its first group current and so asks for 389. Two of them show that
    // both replies were handled before the names are compared; a list that was not emptied would
    // then hold four.
    ESPERAR_IGUAL(contar(389), 2);
    QCOMPARE(textos(w<QListWidget>("tabListaGrupos")), QStringList({"LEITE", "GRÃOS"}));
}

void tst_grupos_veiculos::grupoGrandeDemais()
{
    // 8,189 vehicles fit in one frame; 8,190 are refused before a ticket and the window says so.
    for (int n : {8189, 8190}) {
        QList<veiculoGrupo> muitos;
        // The ids run from 100000 without repeats, so the number of ids sent can be compared with
        // n.
        for (int i = 0; i < n; ++i)
            muitos << veiculoGrupo{quint32(100000 + i), "P", "x"};
        QVERIFY(abrir({}, muitos));
        // Confirms the whole list arrived; with fewer vehicles the size limit would not be
        // reached.
        QCOMPARE(vinculados()->count(), n);
        s->prompts().mensagens.clear();
        w<QPushButton>("btnAtualizar")->click();
        if (n == 8189) {
            quadroTeste q;
            QVERIFY(s->aguardarPedido(390, &q));
            QCOMPARE(idsDoArray(q).size(), n);
            QCOMPARE(s->prompts().mensagens.size(), 0);
        } else {
            ESPERAR_IGUAL(s->prompts().mensagens.size(), 1);
            QCOMPARE(s->prompts().mensagens.first().titulo, j->windowTitle());
            // abrir cleared the received frames, so the request of the first pass is not counted
            // here.
            QCOMPARE(contar(390), 0);
            QCOMPARE(vinculados()->count(), n); // nothing is cut
        }
    }
}

// Supplies main() with the QApplication that widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_grupos_veiculos)
#include "tst_grupos_veiculos.moc"
