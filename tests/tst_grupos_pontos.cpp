// Groups of embedded points and groups of ZPT areas through the real main window and the scripted
// central: rights, opening, members from the cache and the reply, moves, saving with its limit,
// deleting and boarding (points through the vehicle picker, ZPT areas onto the combo's vehicle).
#include "cliconf.h"
#include "frmcadgrupo.h"
#include "frmcadgrupoareaszpt.h"
#include "frmselecionarveiculos.h"
#include "gravadorinterface.h"
#include "layoutspontosteste.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "testsupport.h"
#include "ui_dlgcadgrupoareaszpt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <memory>

using P = protocoloTeste;
namespace LP = layoutsPontosTeste;
using Par = QPair<quint32, QString>;

namespace {

// What sets the two windows apart, as the tests drive them.
struct janela
{
    const char* nome;
    const char* acao;
    // Shift count of the window's right in permVisualizacao. The helpers and tests also tell the
    // windows apart by it: 3 takes the points branch, everything else the areas branch, so a third
    // window would need those branches changed.
    int bit;
    // Codes of the frames the central expects, filled by position below: saving comes before
    // deleting, so for points 111 saves and 45 deletes.
    quint16 pedidoCache, pedidoGrupos, pedidoMembros, pedidoSalvar, pedidoExcluir;
    // Text of the entry that the add button puts in the group list before anything is saved.
    const char* novo;
};
const janela kPontos{"pontos", "&Grupo de pontos embarcados", 3, 41, 46, 47, 111, 45, "*novo"};
const janela kAreas{"areas", "&Grupo de áreas ZPT embarcadas", 18, 190, 193, 195, 194, 196, "*novaAreaZPT"};

// Vehicles: models 0 (the picker's family), 1, 8, 13, 22, and 3 (never offered).
const quint8 kModelos[] = {0, 1, 3, 8, 0, 13, 22};

// Gives every test the same fleet, one vehicle per entry of kModelos. Options already set in the
// argument are kept, except the vehicle count and the fleet hook.
sessaoTeste::opcoes opcoes(sessaoTeste::opcoes o = {})
{
    o.veiculos = int(std::size(kModelos));
    // The loop indexes kModelos by fleet position, so the fleet must not outgrow the table; that
    // is why the count above comes from the table's size. Model 0 stands at positions 0 and 4,
    // which gives the picker its two vehicles.
    o.ajustarFrota = [](frotaTeste::frota& f) {
        for (int i = 0; i < f.veiculos.size(); ++i) {
            f.veiculos[i].modelo = kModelos[i];
            f.veiculos[i].classe = 41;
        }
    };
    return o;
}

// Cached records 1..n named "R0001"..., record 3 not embedded (points only).
QList<LP::ponto> pontos(int n)
{
    QList<LP::ponto> r;
    // The number is padded to four digits, so 7 becomes "R0007" and text order equals id order up
    // to 9999. The last field is false for record 3 alone.
    for (int i = 1; i <= n; ++i)
        r.append({quint32(i), QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0')), i != 3});
    return r;
}

// Same ids and names as pontos(), but without the embedded flag, so record 3 stays usable in the
// areas tests.
QList<Par> areas(int n)
{
    QList<Par> r;
    for (int i = 1; i <= n; ++i)
        r.append({quint32(i), QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0'))});
    return r;
}

// Reads the ids in row order, so comparing the result checks the order of a list as well as its
// content. An item without an id would show up as 0.
QList<quint32> ids(const QListWidget* l)
{
    QList<quint32> r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->data(Qt::UserRole).toUInt();
    return r;
}

// One view of both windows' widgets, so that a test body can drive either. The pointers are
// borrowed from the window; a null w means that opening failed, which callers check before going
// on.
struct telas
{
    QWidget* w = nullptr;
    QListWidget* grupos = nullptr;
    QListWidget* fora = nullptr;
    QListWidget* dentro = nullptr;
    QLineEdit* nome = nullptr;
    QPushButton *adicionar = nullptr, *excluir = nullptr, *paraDentro = nullptr, *salvar = nullptr;
};

// Fills the view by position, so each list must follow the field order of telas. The concrete type
// stored in w depends on the bit, and the later static_casts rely on the same test of the bit.
telas de(sessaoTeste& s, const janela& j)
{
    telas t;
    if (j.bit == 3) {
        auto* w = s.janela<frmCadGrupo>();
        t = {w, w->lstGrupos, w->lstFora, w->lstDentro, w->edtNome, w->btnAdicionar, w->btnExcluir, w->btnParaDentro,
             w->btnSalvar};
    } else {
        auto* w = s.janela<frmCadGrupoAreasZPT>();
        t = {w, w->ui->lstwGrupoAreasZpt, w->ui->lstwAreaZptFora, w->ui->lstwAreaZptDentro, w->ui->ledtNome,
             w->ui->btnAdicionar, w->ui->btnExcluir, w->ui->btnAreaAdi, w->ui->btnSalvar};
    }
    return t;
}

// Opens the window with n cached records and the groups 61 and 62 listed.
telas abrir(sessaoTeste& s, const janela& j, int n = 6)
{
    // The cache reply is scripted before the menu entry is triggered, so it is ready when the
    // request comes. The group list is instead awaited and answered by hand below.
    if (j.bit == 3)
        s.principal().roteiro('C', 41, {servidorTeste::ack(LP::blocoPontos(pontos(n)))});
    else
        s.principal().roteiro('C', 190, {servidorTeste::ack(LP::blocoAreasZpt(areas(n)))});
    quadroTeste q;
    if (!s.acionar(QString::fromUtf8(j.acao)) || !s.aguardarPedido(j.pedidoGrupos, &q))
        return {};
    const QList<Par> grupos{{61, QStringLiteral("Sul")}, {62, QStringLiteral("Norte")}};
    s.responder(q, j.bit == 3 ? LP::blocoGrupos(grupos) : LP::blocoGruposAreasZpt(grupos));
    telas t = de(s, j);
    // The reply is handled asynchronously, so the view is handed out once both groups are listed;
    // otherwise an empty one reports the failure.
    return testsupport::esperarAte([&] { return t.grupos->count() == 2; }) ? t : telas{};
}

// Every member is named "x", unlike its cached record "R000n", and the tests identify members by
// id.
QByteArray membros(const janela& j, const QList<quint32>& lista)
{
    QList<Par> r;
    for (quint32 id : lista)
        r.append({id, QStringLiteral("x")});
    return j.bit == 3 ? LP::blocoPontosGrupo(r) : LP::blocoAreasZptGrupo(r);
}

} // namespace

// QFETCH and addColumn carry janela in a QVariant, which needs this declaration. It must stand at
// global scope, after the complete type.
Q_DECLARE_METATYPE(janela)

class tst_gruposPontos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test does not run slots ending in "_data" as tests, so this one can be the shared table
    // that the other _data slots call.
    void janelas_data();
    void semDireito();
    void semDireito_data() { janelas_data(); }
    void membrosEResposta();
    void membrosEResposta_data() { janelas_data(); }
    void salvar();
    void salvar_data() { janelas_data(); }
    void excluir();
    void excluir_data() { janelas_data(); }
    void embarquePontos();
    void embarqueAreas();
};

void tst_gruposPontos::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    // Queued connections look argument types up by the name written in the signal, and a call with
    // an unregistered type is dropped. Both aliases are therefore registered before any session
    // exists.
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint16_t>("uint16_t");
}

void tst_gruposPontos::janelas_data()
{
    // The column name must match the variable that QFETCH declares in each test.
    QTest::addColumn<janela>("j");
    QTest::newRow("pontos") << kPontos;
    QTest::newRow("areas") << kAreas;
}

void tst_gruposPontos::semDireito()
{
    QFETCH(janela, j);
    sessaoTeste::opcoes o;
    // Grants every right except the window's own: for bit 3, 1ULL << 3 is 8 and the mask clears
    // just that bit. The ULL keeps the shift 64 bits wide.
    o.permVisualizacao = ~0ULL & ~(1ULL << j.bit);
    sessaoTeste s(o);
    QVERIFY(s.logar());
    QVERIFY(s.acionar(QString::fromUtf8(j.acao)));
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Permissão negada!"));
    // The absence of a frame can only be shown by waiting, so a short limit is passed instead of
    // the default.
    QVERIFY(!s.aguardarPedido(j.pedidoGrupos, nullptr, 300));
    s.sair();
}

void tst_gruposPontos::membrosEResposta()
{
    QFETCH(janela, j);
    {
        // Configuration mode hides the boarding controls.
        sessaoTeste::opcoes o = opcoes();
        // This session lives in its own block and is closed before the normal one below starts.
        o.configuracao = true;
        sessaoTeste s(o);
        QVERIFY(s.logar());
        telas t = abrir(s, j);
        QVERIFY(t.w);
        if (j.bit == 3) {
            QVERIFY(static_cast<frmCadGrupo*>(t.w)->btnEnviar->isHidden());
        } else {
            auto* ui = static_cast<frmCadGrupoAreasZPT*>(t.w)->ui;
            QVERIFY(ui->cbmVeiculos->isHidden() && ui->btnEmbarcar->isHidden() && ui->btnDesembarcar->isHidden());
        }
        s.sair();
    }
    sessaoTeste s(opcoes());
    QVERIFY(s.logar());
    // Drops the login traffic, so that the order check below sees frames from the opening onwards.
    s.principal().limparRecebidos();
    telas t = abrir(s, j);
    QVERIFY(t.w);
    QList<int> ordem;
    for (const quadroTeste& f : s.principal().recebidos())
        if (f.codigo == j.pedidoCache || f.codigo == j.pedidoGrupos)
            ordem << f.codigo;
    // std::unique merges neighbouring repeats only: 41, 41, 46 becomes 41, 46 and passes, while
    // 41, 46, 41 keeps three entries and fails.
    ordem.erase(std::unique(ordem.begin(), ordem.end()), ordem.end());
    QCOMPARE(ordem, (QList<int>{j.pedidoCache, j.pedidoGrupos}));

    // Group 62 chosen, then 61 before 62's reply: the late reply of 62 is dropped.
    t.grupos->setCurrentRow(1);
    quadroTeste q62, q61;
    QVERIFY(s.aguardarPedido(j.pedidoMembros, &q62));
    // Row 1 being 62 also shows that the list keeps the reply order: sorted by name, "Norte" would
    // come before "Sul".
    QCOMPARE(q62.numero(0), 62u);
    t.grupos->setCurrentRow(0);
    QVERIFY(s.aguardarPedido(j.pedidoMembros, &q61));
    // The outdated reply goes out first and names record 2, which must still be among the outside
    // records at the end.
    s.responder(q62, membros(j, {2}));
    // 61: 5, 3 (not embedded for points), 99 (not cached), 1, in reply order.
    s.responder(q61, membros(j, {5, 3, 99, 1}));
    const QList<quint32> dentro = j.bit == 3 ? QList<quint32>{5, 1} : QList<quint32>{5, 3, 1};
    ESPERAR_IGUAL(ids(t.dentro), dentro);
    // Both windows end with the same outside list for different reasons: record 3 is inside for
    // areas, while for points it appears on neither side because it is not embedded.
    QCOMPARE(ids(t.fora), j.bit == 3 ? (QList<quint32>{2, 4, 6}) : (QList<quint32>{2, 4, 6}));
    QCOMPARE(t.nome->text(), QStringLiteral("Sul"));

    // Moves keep the selection order; the tool tip goes along.
    t.fora->item(2)->setSelected(true);
    // Row 2 (id 6) is selected before row 0 (id 2), so the expected tail 6, 2 differs from the row
    // order 2, 6.
    t.fora->item(0)->setSelected(true);
    t.paraDentro->click();
    QCOMPARE(ids(t.dentro).mid(dentro.size()), (QList<quint32>{6, 2}));

    // Two overlapping group lists list each group once.
    QMetaObject::invokeMethod(t.w, j.bit == 3 ? "getGrupo" : "getGrupoAreasZpt", Q_ARG(QObject*, t.w));
    // Both requests are outstanding before either is answered, which creates the overlap.
    QMetaObject::invokeMethod(t.w, j.bit == 3 ? "getGrupo" : "getGrupoAreasZpt", Q_ARG(QObject*, t.w));
    quadroTeste a, b;
    QVERIFY(s.aguardarPedido(j.pedidoGrupos, &a));
    QVERIFY(s.aguardarPedido(j.pedidoGrupos, &b));
    const QList<Par> tres{{61, QStringLiteral("Sul")}, {62, QStringLiteral("Norte")}, {63, QStringLiteral("Leste")}};
    const QByteArray bloco = j.bit == 3 ? LP::blocoGrupos(tres) : LP::blocoGruposAreasZpt(tres);
    s.responder(a, bloco);
    s.responder(b, bloco);
    ESPERAR_IGUAL(t.grupos->count(), 3);
    // The count may reach 3 after the first reply alone. The pause lets the second one arrive, so
    // that groups appended twice would show as more than 3.
    QTest::qWait(50);
    QCOMPARE(t.grupos->count(), 3);
    s.sair();
}

void tst_gruposPontos::salvar()
{
    QFETCH(janela, j);
    sessaoTeste s(opcoes());
    QVERIFY(s.logar());
    // The points save carries its ids as raw payload after the parameters, so the central is told
    // how to read 111 before one can arrive. The areas save uses an array parameter and needs no
    // preparation.
    if (j.bit == 3)
        s.principal().esperarPayload(111, 3);
    // With 802 records both windows can pass the limit: points lose record 3 and offer 801, areas
    // offer all 802.
    telas t = abrir(s, j, 802);
    QVERIFY(t.w);
    GravadorInterface& p = s.prompts();
    t.adicionar->click();
    QCOMPARE(t.grupos->currentItem()->text(), QString::fromUtf8(j.novo));
    quadroTeste q;
    QVERIFY(s.aguardarPedido(j.pedidoMembros, &q));
    // Group id 0 marks the unsaved entry; the save below sends the same 0.
    QCOMPARE(q.numero(0), 0u);

    // A blank name and an empty group: their boxes.
    t.nome->setText(QStringLiteral("   "));
    t.salvar->click();
    QCOMPARE(p.mensagens.last().titulo, QStringLiteral("Erro"));
    // The name is valid now, so this box is about the empty group. The text stays in the field,
    // and its extra spaces must be gone when it is sent as "a b".
    t.nome->setText(QStringLiteral("  a   b "));
    t.salvar->click();
    QCOMPARE(p.mensagens.last().titulo, QStringLiteral("Erro"));

    // 801 inside: the limit box naming 800, nothing sent; 800: sent.
    t.fora->selectAll();
    t.paraDentro->click();
    const int dentro = t.dentro->count();
    QCOMPARE(dentro, j.bit == 3 ? 801 : 802);
    // Brings both windows to exactly 801 inside. Areas start at 802, so row 801 is selected and
    // moved out; points start at 801, and the loop selects nothing.
    for (int i = dentro - 1; i >= 801; --i)
        t.dentro->item(i)->setSelected(true);
    if (dentro > 801) {
        QMetaObject::invokeMethod(t.w, j.bit == 3 ? "ponDentro2fora" : "on_btnAreaExc_clicked");
    }
    QCOMPARE(t.dentro->count(), 801);
    t.salvar->click();
    QVERIFY(p.mensagens.last().texto.contains(QStringLiteral("800")));
    QVERIFY(!s.aguardarPedido(j.pedidoSalvar, nullptr, 200));
    // Row 800 is the 801st entry; moving it out leaves exactly the permitted 800.
    t.dentro->item(800)->setSelected(true);
    QMetaObject::invokeMethod(t.w, j.bit == 3 ? "ponDentro2fora" : "on_btnAreaExc_clicked");
    // Taken before saving, because the list's current order is what the sent ids are compared
    // with.
    const QList<quint32> esperados = ids(t.dentro);
    QCOMPARE(esperados.size(), 800);
    if (j.bit == 3)
        static_cast<frmCadGrupo*>(t.w)->chkAlvo->setChecked(true);
    t.salvar->click();
    QVERIFY(s.aguardarPedido(j.pedidoSalvar, &q));
    QCOMPARE(q.numero(0), 0u);
    QCOMPARE(q.texto(1), QStringLiteral("a b"));
    if (j.bit == 3) {
        QCOMPARE(q.numero(2), 1u);
        // 800 ids of 4 bytes each make 3200 bytes.
        QCOMPARE(q.payload.size(), 3200);
        QByteArray le;
        // Each id is appended as its four bytes in memory, so id 5 gives 05 00 00 00.
        for (quint32 id : esperados)
            le += QByteArray(reinterpret_cast<const char*>(&id), 4); // the test machine is little-endian
        QCOMPARE(q.payload, le);
    } else {
        QList<QList<parametroTeste>> registros;
        QVERIFY(P::lerArray(q.parametro(2)->valor, &registros));
        QCOMPARE(registros.size(), 800);
        QCOMPARE(quint32(registros.first().first().numero()), esperados.first());
    }
    // The acceptance reloads the group list.
    s.responder(q, P::bloco({P::u32(0, 77)}));
    QVERIFY(s.aguardarPedido(j.pedidoGrupos));
    // The new group request is left unanswered on purpose, so a count of 0 shows that the old
    // entries were cleared before the reply.
    ESPERAR_IGUAL(t.grupos->count(), 0);
    s.sair();
}

void tst_gruposPontos::excluir()
{
    QFETCH(janela, j);
    sessaoTeste s(opcoes());
    QVERIFY(s.logar());
    telas t = abrir(s, j);
    QVERIFY(t.w);
    GravadorInterface& p = s.prompts();
    // "&Não" sends nothing; "&Sim" sends the id and the entry leaves at once.
    t.grupos->setCurrentRow(1);
    // The answer must be queued before the click, since the question is asked during it: 1 picks
    // "&Não" and 0 picks "&Sim".
    p.respostasBotao.enqueue(1);
    t.excluir->click();
    QCOMPARE(t.grupos->count(), 2);
    p.respostasBotao.enqueue(0);
    t.excluir->click();
    quadroTeste q;
    QVERIFY(s.aguardarPedido(j.pedidoExcluir, &q));
    QCOMPARE(q.numero(0), 62u);
    // The central has not answered the deletion, so the entry leaves without waiting for a
    // confirmation.
    QCOMPARE(t.grupos->count(), 1);
    // An unsaved entry leaves the list and sends nothing.
    t.adicionar->click();
    p.respostasBotao.enqueue(0);
    t.excluir->click();
    QCOMPARE(t.grupos->count(), 1);
    QVERIFY(!s.aguardarPedido(j.pedidoExcluir, nullptr, 200));
    s.sair();
}

void tst_gruposPontos::embarquePontos()
{
    sessaoTeste s(opcoes());
    QVERIFY(s.logar());
    telas t = abrir(s, kPontos);
    QVERIFY(t.w);
    auto* w = static_cast<frmCadGrupo*>(t.w);
    GravadorInterface& p = s.prompts();
    // "*novo": the box, no picker, no frame.
    t.adicionar->click();
    w->btnEnviar->click();
    QCOMPARE(p.mensagens.last().texto, QStringLiteral("Deve ser selecionado um grupo de pontos!"));
    QVERIFY(!w->seletor()->isVisible());

    t.grupos->setCurrentRow(0);
    w->btnEnviar->click();
    QVERIFY(w->seletor()->isVisible());
    auto* disponiveis = w->seletor()->findChild<QListWidget*>(QStringLiteral("lstwVeiculos"));
    QCOMPARE(disponiveis->count(), 2); // the two of model 0
    disponiveis->selectAll();
    w->seletor()->findChild<QPushButton*>(QStringLiteral("btnSelecionar"))->click();
    // Captured before boarding, as the frame must list the same vehicles in the same order.
    QList<quint32> escolhidos = w->seletor()->getVeiculosSelecionados();
    QCOMPARE(escolhidos.size(), 2);
    p.respostasBotao.enqueue(0);
    w->seletor()->findChild<QPushButton*>(QStringLiteral("btnEmbarcar"))->click();
    quadroTeste q;
    QVERIFY(s.aguardarPedido(235, &q));
    QCOMPARE(q.numero(0), 61u);
    QList<QList<parametroTeste>> registros;
    QVERIFY(P::lerArray(q.parametro(1)->valor, &registros));
    QList<quint32> enviados;
    for (const auto& r : registros)
        enviados << quint32(r.first().numero());
    QCOMPARE(enviados, escolhidos);
    // The server's text shows as plain text, after the readers.
    const int antes = p.mensagens.size();
    s.responder(q, P::bloco({P::latin1(0, QStringLiteral("<b>x</b>"))}));
    ESPERAR_IGUAL(p.mensagens.size(), antes + 1);
    QCOMPARE(p.mensagens.last().texto, QStringLiteral("<b>x</b>"));
    QVERIFY(!p.mensagens.last().rico);
    QCOMPARE(p.leiturasNaAbertura.last(), 0);

    p.respostasBotao.enqueue(0);
    w->seletor()->findChild<QPushButton*>(QStringLiteral("btnDesembarcar"))->click();
    QVERIFY(s.aguardarPedido(236, &q));
    // The list still holds the records of 235, so it is emptied to keep them out of the count.
    // Frame 236 has its vehicle array at parameter 0, where 235 has the group, and the picker's
    // selection has survived the first boarding.
    registros.clear();
    QVERIFY(P::lerArray(q.parametro(0)->valor, &registros));
    QCOMPARE(registros.size(), 2);
    w->seletor()->hide();
    s.sair();
}

void tst_gruposPontos::embarqueAreas()
{
    sessaoTeste s(opcoes());
    QVERIFY(s.logar());
    telas t = abrir(s, kAreas);
    QVERIFY(t.w);
    auto* ui = static_cast<frmCadGrupoAreasZPT*>(t.w)->ui;
    GravadorInterface& p = s.prompts();
    // The combo: "Selecione..." then models 1, 8, 13 and 22 by plate.
    QStringList esperadas;
    // The expectation comes from the session's own fleet: of the seven vehicles, the two of model
    // 0 and the one of model 3 drop out, leaving four plates.
    for (const cargaTeste::veiculo& v : s.frota().veiculos)
        if (QList<int>{1, 8, 13, 22}.contains(v.modelo))
            esperadas << v.placa;
    std::sort(esperadas.begin(), esperadas.end());
    QStringList combo;
    for (int i = 1; i < ui->cbmVeiculos->count(); ++i)
        combo << ui->cbmVeiculos->itemText(i);
    QCOMPARE(combo, esperadas);

    // Neither vehicle nor group is chosen here, so the message also fixes the order of the checks:
    // vehicle first.
    ui->btnEmbarcar->click();
    QCOMPARE(p.mensagens.last().texto, QStringLiteral("Veículo deve ser selecionado para a embarcação"));
    ui->cbmVeiculos->setCurrentIndex(1);
    ui->btnEmbarcar->click();
    QCOMPARE(p.mensagens.last().texto, QStringLiteral("É necessario selecionar um grupo de áreas ZPT!"));
    t.adicionar->click(); // unsaved: refused too
    ui->btnEmbarcar->click();
    QCOMPARE(p.mensagens.last().texto, QStringLiteral("É necessario selecionar um grupo de áreas ZPT!"));
    // One wait covers all three refused attempts above.
    QVERIFY(!s.aguardarPedido(197, nullptr, 200));

    t.grupos->setCurrentRow(1);
    p.respostasBotao.enqueue(0);
    ui->btnEmbarcar->click();
    // Combo index 1 is the first plate after "Selecione...", hence the first of the sorted
    // expectation; row 1 is group 62, "Norte".
    QCOMPARE(p.mensagens.last().texto, QStringLiteral("Tem certeza que deseja embarcar as áreas ZPT do grupo \"Norte\" no "
                                                      "veículo %1?")
                                           .arg(esperadas.first()));
    quadroTeste q;
    QVERIFY(s.aguardarPedido(197, &q));
    const quint32 veioid = ui->cbmVeiculos->currentData().toUInt();
    QCOMPARE(q.numero(0), quint64(veioid));
    QCOMPARE(q.numero(1), 62u);
    p.respostasBotao.enqueue(0);
    ui->btnDesembarcar->click();
    QVERIFY(s.aguardarPedido(198, &q));
    // Unboarding is checked by its vehicle id, the same one that the boarding frame carried ahead
    // of the group.
    QCOMPARE(q.numero(0), quint64(veioid));
    s.sair();
}

QTEST_MAIN(tst_gruposPontos)
#include "tst_grupos_pontos.moc"
