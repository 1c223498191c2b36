// ZPT area-group names and layouts through the real main window and the scripted central: the
// names window, and the layout editor (browsing, composing, copying with keep-or-move, saving,
// deleting, boarding, overlapping replies).
#include "cliconf.h"
#include "frmconfiggrupoareaszpt.h"
#include "frmlayoutareaszpt.h"
#include "gravadorinterface.h"
#include "layoutspontosteste.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "testsupport.h"
#include "ui_dlgconfiggrupoareaszpt.h"
#include "ui_dlglayoutareaszpt.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBox>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using P = protocoloTeste;
namespace LP = layoutsPontosTeste;
using Par = QPair<quint32, QString>;

namespace {

const QString kAcaoNomes = QStringLiteral("Configuração de Grupo de áreas ZPT");
const QString kAcaoLayouts = QStringLiteral("Layout de Áreas ZPT");

// A model and class pair given to one vehicle of the test fleet.
struct unidade
{
    quint8 modelo, classe;
};
// Vehicle i of the fleet takes entry i. Of these seven models, 3 is the one the layout editor's
// vehicle box is expected to leave out, and 15 and 18 are the ones that get the extra note when
// boarding.
const unidade kUnidades[] = {{1, 0}, {15, 0}, {22, 0}, {13, 107}, {3, 41}, {18, 108}, {8, 0}};

// Takes the caller's options and overrides the fleet size and the adjusting function, so rights or
// configuration mode set beforehand are kept.
sessaoTeste::opcoes opcoesFrota(sessaoTeste::opcoes o = {})
{
    // The vehicle count comes from the table because the function below indexes kUnidades by
    // vehicle; a larger fleet would read past its end.
    o.veiculos = int(std::size(kUnidades));
    o.ajustarFrota = [](frotaTeste::frota& f) {
        for (int i = 0; i < f.veiculos.size(); ++i) {
            f.veiculos[i].modelo = kUnidades[i].modelo;
            f.veiculos[i].classe = kUnidades[i].classe;
        }
    };
    return o;
}

// The fifteen names of a well-formed 226 reply, with group g at index g - 1. Groups 4 and 5 are
// empty, so a test can tell an empty name from a received one.
QStringList nomesZpt()
{
    QStringList n{QStringLiteral("x1"), QStringLiteral("x2"), QStringLiteral("x3"), QString(), QString()};
    for (int g = 6; g <= 15; ++g)
        n << QStringLiteral("z%1").arg(g);
    return n;
}

// 701 and 703 share the name "Doca" on purpose: a check by name alone could not tell them apart,
// so the tests go by id.
const QList<Par> kAreas{{701, QStringLiteral("Doca")}, {702, QStringLiteral("Pátio")}, {703, QStringLiteral("Doca")},
                        {704, QStringLiteral("Rampa")}};
const QList<Par> kLayouts{{41, QStringLiteral("Norte")}, {42, QStringLiteral("Sul")}};
const QList<Par> kGrupos{{81, QStringLiteral("Riscos")}, {82, QStringLiteral("Centros")}};

// Builds the answer to a selection dialog: it selects the given ids, optionally records what was
// offered, and presses the select button. The ids are captured by copy, but 'oferecidos' is a bare
// pointer and must still be alive when the dialog runs.
std::function<int(QDialog*)> escolher(const QList<quint32>& ids, QList<quint32>* oferecidos = nullptr)
{
    return [=](QDialog* d) {
        auto* l = d->findChild<QListWidget*>(QStringLiteral("lstwLista"));
        // Rows are selected in the order of 'ids', not of the list, so composicao can pick 703,
        // 701, 702 and expect the save in that order. An id not in the list is passed over without
        // an error.
        for (quint32 id : ids)
            for (int i = 0; i < l->count(); ++i)
                if (l->item(i)->data(Qt::UserRole).toUInt() == id && !l->item(i)->isSelected()) {
                    l->item(i)->setSelected(true);
                    break;
                }
        // Appends without clearing, so a caller that reuses its list must empty it first. The rows
        // are read before the click that ends the dialog.
        if (oferecidos)
            for (int i = 0; i < l->count(); ++i)
                *oferecidos << l->item(i)->data(Qt::UserRole).toUInt();
        d->findChild<QPushButton*>(QStringLiteral("btnSelecionar"))->click();
        return d->result();
    };
}

// Each row as "text#id", for example "Doca#701", so that the two areas named "Doca" compare as
// different.
QStringList textos(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text() + QLatin1Char('#') + QString::number(l->item(i)->data(Qt::UserRole).toUInt());
    return r;
}

// The received request codes that are in 'quais', in order of arrival, for checking the sequence
// of requests.
QList<int> codigos(sessaoTeste& s, const QList<int>& quais)
{
    QList<int> r;
    for (const quadroTeste& q : s.principal().recebidos())
        if (quais.contains(q.codigo))
            r << q.codigo;
    // std::unique joins only neighbouring repeats: 226 226 228 becomes 226 228, while 228 230 228
    // stays as it is, so a request sent again later still shows.
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

// Brings group g (1 to 15) to the front, since the add and copy buttons act on the group on
// display. Group 7 gives tab 1, page 1, and group 11 gives tab 2, page 0. The list widgets follow
// the same split, counted from 1: group 7 is lstwAreasZpt2_02.
void mostrarGrupo(Ui::dlgLayoutAreasZpt* ui, int g)
{
    ui->tabWidget->setCurrentIndex((g - 1) / 5);
    QToolBox* caixas[] = {ui->tab1to5, ui->tab6to10, ui->tab11to15};
    caixas[(g - 1) / 5]->setCurrentIndex((g - 1) % 5);
}

// What abrir hands back. A null w means that some step of the opening failed, so each test checks
// it before using the rest; ui is the form of w.
struct aberta
{
    std::unique_ptr<sessaoTeste> s;
    frmLayoutAreasZpt* w = nullptr;
    Ui::dlgLayoutAreasZpt* ui = nullptr;
};

// Logs in and opens the layout editor: 190 scripted with kAreas, 193, 226 and 228 answered; with
// layouts, the first one's 229 answered with 'detalhe'.
aberta abrir(sessaoTeste::opcoes o = opcoesFrota(), const QList<Par>& layouts = kLayouts,
             const QList<LP::colocacao>& detalhe = {})
{
    aberta a;
    a.s = std::make_unique<sessaoTeste>(o);
    sessaoTeste& s = *a.s;
    if (!s.logar())
        return a;
    // The script for 190 is set before the window opens because its opening sends that request.
    // Clearing the received list then drops the login's own requests, so codigos sees the opening
    // alone.
    s.principal().roteiro('C', 190, {servidorTeste::ack(LP::blocoAreasZpt(kAreas))});
    s.principal().limparRecebidos();
    quadroTeste q;
    // The replies are given one at a time in the order the window asks: 193, then 226, then 228. A
    // request that doesn't come ends the opening with w still null.
    if (!s.acionar(kAcaoLayouts) || !s.aguardarPedido(193, &q))
        return a;
    s.responder(q, LP::blocoGruposAreasZpt(kGrupos));
    if (!s.aguardarPedido(226, &q))
        return a;
    s.responder(q, LP::blocoNomes(nomesZpt()));
    if (!s.aguardarPedido(228, &q))
        return a;
    s.responder(q, LP::blocoLayouts(layouts));
    a.w = s.janela<frmLayoutAreasZpt>();
    a.ui = a.w->ui;
    if (!layouts.isEmpty()) {
        // w is already set at this point, so a failure returns an empty aberta instead of a
        // half-opened one.
        if (!s.aguardarPedido(229, &q) || q.numero(0) != layouts.first().first)
            return {};
        s.responder(q, LP::blocoDetalhe(detalhe));
    }
    // The replies are handled by the event loop, so the list is waited for; on a timeout w goes
    // back to null to report the failure.
    if (!testsupport::esperarAte([&] { return a.ui->lstwLayoutsAreasZpt->count() == layouts.size(); }))
        a.w = nullptr;
    return a;
}

} // namespace

// Every test builds its own session and ends it with sair, and no state is kept in the class, so
// the tests don't depend on each other's results. Where one test needs several sessions, inner
// blocks destroy each before the next is made.
class tst_gruposAreasZpt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nomes();
    void nomesMalformados_data();
    void nomesMalformados();
    void abertura();
    void composicao();
    void copia();
    void excluirEEmbarcar();
    void respostasSobrepostas();
};

void tst_gruposAreasZpt::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    // Registers the types under these exact spellings, which Qt looks up by name when a queued
    // signal or call carries such an argument.
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint16_t>("uint16_t");
}

void tst_gruposAreasZpt::nomes()
{
    {
        sessaoTeste::opcoes o;
        // All rights but bit 22, the one for the names window; the layout editor is tested with
        // bit 23 in abertura.
        o.permVisualizacao = ~0ULL & ~(1ULL << 22);
        sessaoTeste s(o);
        QVERIFY(s.logar());
        QVERIFY(s.acionar(kAcaoNomes));
        QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Restrição de acesso"));
        QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Permissão negada!"));
        QVERIFY(!s.aguardarPedido(226, nullptr, 300));
        s.sair();
    }
    aberta a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    auto* w = s.janela<frmConfigGrupoAreasZpt>();
    QVERIFY(s.acionar(kAcaoNomes));
    quadroTeste q;
    // This request is left unanswered while the layouts window asks for the same code, so two 226
    // requests are pending for different windows.
    QVERIFY(s.aguardarPedido(226, &q));
    // The layouts window's own 226 reply changes nothing here, and the reverse.
    const QString antes = a.ui->tab6to10->itemText(0);
    a.w->getConfigGrupoAreasZpt(a.w);
    quadroTeste outro;
    QVERIFY(s.aguardarPedido(226, &outro));
    QStringList deOutro = nomesZpt();
    // Index 5 is group 6, the first page of the second tab. The second request is answered first,
    // and only the layouts window may change.
    deOutro[5] = QStringLiteral("do outro");
    s.responder(outro, LP::blocoNomes(deOutro));
    ESPERAR_IGUAL(a.ui->tab6to10->itemText(0), QStringLiteral("do outro"));
    QCOMPARE(w->edicao(6)->text(), QStringLiteral("GrupoAreasZpt06"));
    // Shows that the title came from the reply and was not there before it.
    QVERIFY(antes != QStringLiteral("do outro"));
    s.responder(q, LP::blocoNomes(nomesZpt()));
    ESPERAR_VERDADE(w->isVisible());
    QCOMPARE(a.ui->tab6to10->itemText(0), QStringLiteral("do outro"));
    // Groups 1 and 2 show their fixed names although the reply carried "x1" and "x2".
    QCOMPARE(w->edicao(1)->text(), QStringLiteral("ÁREA DE RISCO"));
    QCOMPARE(w->edicao(2)->text(), QStringLiteral("CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)"));
    // Group 3 was received as "x3", yet its field is expected empty here, like 4 and 5, while the
    // layout editor titles its page "x3".
    for (int g = 3; g <= 5; ++g)
        QCOMPARE(w->edicao(g)->text(), QString());
    for (int g = 6; g <= 15; ++g)
        QCOMPARE(w->edicao(g)->text(), QStringLiteral("z%1").arg(g));

    // "é" cannot be typed; "Ab 1 (x)" is kept as typed; empty names go as their defaults.
    QLineEdit* e7 = w->edicao(7);
    e7->clear();
    QTest::keyClicks(e7, QStringLiteral("Ab "));
    // The accented key is sent as a hand-built event carrying its text, between two runs of typed
    // characters, so the final text shows that it alone was dropped.
    QKeyEvent acento(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
    QCoreApplication::sendEvent(e7, &acento);
    QTest::keyClicks(e7, QStringLiteral("1 (x)"));
    QCOMPARE(e7->text(), QStringLiteral("Ab 1 (x)"));
    for (int g = 6; g <= 15; ++g)
        if (g != 7)
            w->edicao(g)->clear();
    w->ui->btnSalvar->click();
    QVERIFY(s.aguardarPedido(227, &q));
    QStringList esperado{QStringLiteral("ÁREA DE RISCO"), QStringLiteral("CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)")};
    // The number is padded to two digits: an empty group 3 goes as "GrupoAreasZpt03". Group 7 is
    // the one typed name and goes unchanged.
    for (int g = 3; g <= 15; ++g)
        esperado << (g == 7 ? QStringLiteral("Ab 1 (x)") : QStringLiteral("GrupoAreasZpt%1").arg(g, 2, 10, QLatin1Char('0')));
    // Compared as raw Latin-1 bytes, so the encoding of the accented fixed names is checked along
    // with the "@|@" separator.
    QCOMPARE(q.parametro(0)->valor, esperado.join(QStringLiteral("@|@")).toLatin1());
    QVERIFY(!w->isVisible());

    // "Cancelar" sends nothing.
    QVERIFY(s.acionar(kAcaoNomes));
    QVERIFY(s.aguardarPedido(226, &q));
    s.responder(q, LP::blocoNomes(nomesZpt()));
    ESPERAR_VERDADE(w->isVisible());
    w->ui->btnCancelar->click();
    QVERIFY(!w->isVisible());
    QVERIFY(!s.aguardarPedido(227, nullptr, 300));
    s.sair();
}

void tst_gruposAreasZpt::nomesMalformados_data()
{
    // One name fewer and one more than the fifteen groups.
    QTest::addColumn<int>("quantos");
    QTest::newRow("14") << 14;
    QTest::newRow("16") << 16;
}

void tst_gruposAreasZpt::nomesMalformados()
{
    QFETCH(int, quantos);
    sessaoTeste s;
    QVERIFY(s.logar());
    auto* w = s.janela<frmConfigGrupoAreasZpt>();
    QStringList nomes = nomesZpt();
    while (nomes.size() > quantos)
        nomes.removeLast();
    while (nomes.size() < quantos)
        nomes << QStringLiteral("mais");
    QVERIFY(s.acionar(kAcaoNomes));
    quadroTeste q;
    QVERIFY(s.aguardarPedido(226, &q));
    // Counted before the reply, so that the box it raises can be waited for and the boxes from
    // here on compared at the end.
    const int antes = s.prompts().mensagens.size();
    s.responder(q, LP::blocoNomes(nomes));
    ESPERAR_VERDADE(s.prompts().mensagens.size() > antes);
    QVERIFY(w->isVisible());
    QCOMPARE(w->edicao(6)->text(), QStringLiteral("GrupoAreasZpt06"));
    // A save sends the fifteen form texts.
    w->ui->btnSalvar->click();
    QVERIFY(s.aguardarPedido(227, &q));
    QStringList forma;
    // Groups 1 and 2 also go with their numbered form texts here, not with the fixed names that a
    // good reply puts in their fields.
    for (int g = 1; g <= 15; ++g)
        forma << QStringLiteral("GrupoAreasZpt%1").arg(g, 2, 10, QLatin1Char('0'));
    QCOMPARE(q.texto(0), forma.join(QStringLiteral("@|@")));
    // Since the malformed reply: its one box, and no unexpected-reply pop-up (the handler read the
    // reply), compared after the save that follows it.
    QVERIFY(s.conferirCaixas(antes, {{QStringLiteral("Configuração de Áreas ZPT"),
                                      QStringLiteral("Erro na recepção dos nomes dos grupos de áreas!")}}));
    s.sair();
}

void tst_gruposAreasZpt::abertura()
{
    {
        sessaoTeste::opcoes o;
        o.permVisualizacao = ~0ULL & ~(1ULL << 23);
        sessaoTeste s(o);
        QVERIFY(s.logar());
        QVERIFY(s.acionar(kAcaoLayouts));
        QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Permissão negada!"));
        QVERIFY(!s.aguardarPedido(226, nullptr, 300));
        s.sair();
    }
    {
        sessaoTeste::opcoes o = opcoesFrota();
        o.configuracao = true;
        // With no layouts abrir expects no 229, and the check below confirms that none is sent.
        aberta a = abrir(o, {});
        QVERIFY(a.w);
        for (QWidget* x : {static_cast<QWidget*>(a.ui->cmbVeiculos), static_cast<QWidget*>(a.ui->btnEmbarcar),
                           static_cast<QWidget*>(a.ui->btnDesembarcar)})
            QVERIFY(x->isHidden());
        QVERIFY(!a.s->aguardarPedido(229, nullptr, 300));
        a.s->sair();
    }
    // Area 701 goes to group 2 (first tab, second list) and 704 to group 11 (third tab, first
    // list).
    aberta a = abrir(opcoesFrota(), kLayouts, {{701, QStringLiteral("Doca"), 2}, {704, QStringLiteral("Rampa"), 11}});
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    QCOMPARE(codigos(s, {190, 193, 226, 228}), (QList<int>{190, 193, 226, 228}));
    // The names as received title the pages; groups 1 and 2 keep their fixed names, in the
    // language in use, as the group-name window shows them.
    QCOMPARE(a.ui->tab1to5->itemText(0), QStringLiteral("ÁREA DE RISCO"));
    QCOMPARE(a.ui->tab1to5->itemText(1), QStringLiteral("CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)"));
    QCOMPARE(a.ui->tab1to5->itemText(2), QStringLiteral("x3"));
    QCOMPARE(a.ui->tab11to15->itemText(4), QStringLiteral("z15"));
    // The first layout read-only.
    ESPERAR_IGUAL(textos(a.ui->lstwAreasZpt1_02), QStringList{QStringLiteral("Doca#701")});
    QCOMPARE(textos(a.ui->lstwAreasZpt3_01), QStringList{QStringLiteral("Rampa#704")});
    QVERIFY(!a.ui->lstwAreasZpt1_02->isEnabled());
    // Models 1, 8, 13, 15, 18 and 22, by plate.
    QStringList esperadas;
    for (const cargaTeste::veiculo& v : s.frota().veiculos)
        if (QList<int>{1, 8, 13, 15, 18, 22}.contains(v.modelo))
            esperadas << v.placa;
    std::sort(esperadas.begin(), esperadas.end());
    // Entry 0 of the box is not a vehicle, so the plates are read from 1. Comparing whole lists
    // checks the sorting too, and that the vehicle of model 3 is missing.
    QStringList combo;
    for (int i = 1; i < a.ui->cmbVeiculos->count(); ++i)
        combo << a.ui->cmbVeiculos->itemText(i);
    QCOMPARE(combo, esperadas);
    s.sair();
}

void tst_gruposAreasZpt::composicao()
{
    aberta a = abrir(opcoesFrota(), kLayouts, {{701, QStringLiteral("Doca"), 2}});
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    GravadorInterface& p = s.prompts();
    Ui::dlgLayoutAreasZpt* ui = a.ui;
    ui->btnAdicionar->click();
    QCOMPARE(ui->edtNome->text(), QStringLiteral("*novo"));
    ui->btnSalvar->click();
    QCOMPARE(p.mensagens.last().texto, QStringLiteral("Por favor, selecione pelo menos uma área ZPT antes de salvar!"));
    // A refused save leaves the edit open: saving is still possible and the layout list stays
    // locked.
    QVERIFY(ui->btnSalvar->isEnabled() && !ui->lstwLayoutsAreasZpt->isEnabled());

    mostrarGrupo(ui, 2);
    QList<quint32> oferecidas;
    // The answer is queued before the click because the dialog runs inside it. The same holds for
    // the button answers queued in the other tests.
    p.respostasDialogo.enqueue(escolher({703, 701, 702}, &oferecidas));
    ui->btnAdicionarAreaZpt->click();
    QCOMPARE(oferecidas.size(), 4);
    mostrarGrupo(ui, 11);
    oferecidas.clear();
    p.respostasDialogo.enqueue(escolher({704}, &oferecidas));
    ui->btnAdicionarAreaZpt->click();
    QCOMPARE(oferecidas, QList<quint32>{704}); // a placed area is never offered
    s.principal().limparRecebidos();
    ui->btnSalvar->click();
    quadroTeste q;
    QVERIFY(s.aguardarPedido(231, &q));
    // The expected save: id 0 for a new layout, the name, then one area and group pair per placed
    // area. The pairs go by group, and within a group in the order the areas were picked.
    const QByteArray bloco = P::bloco(
        {P::u32(0, 0), P::latin1(1, QStringLiteral("*novo")),
         P::bytes(2, P::array({P::bloco({P::u32(0, 703), P::u32(1, 2)}), P::bloco({P::u32(0, 701), P::u32(1, 2)}),
                               P::bloco({P::u32(0, 702), P::u32(1, 2)}), P::bloco({P::u32(0, 704), P::u32(1, 11)})}))});
    // The frame is compared from its sixth byte to its end, so extra or missing fields would fail
    // too.
    QCOMPARE(q.bruto.mid(5), bloco);
    QVERIFY(s.aguardarPedido(228));
    // The list is asked for again only after the save has gone out.
    QCOMPARE(codigos(s, {228, 231}), (QList<int>{231, 228}));
    s.sair();
}

void tst_gruposAreasZpt::copia()
{
    aberta a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    GravadorInterface& p = s.prompts();
    Ui::dlgLayoutAreasZpt* ui = a.ui;
    // 701 and 702 are first placed in group 7, so that copying into group 3 meets areas that
    // already have a group.
    ui->btnAdicionar->click();
    mostrarGrupo(ui, 7);
    p.respostasDialogo.enqueue(escolher({701, 702}));
    ui->btnAdicionarAreaZpt->click();
    mostrarGrupo(ui, 3);
    p.respostasDialogo.enqueue(escolher({81, 82}));
    ui->btnCopiarAreaZpt->click();
    quadroTeste q1, q2;
    // Two area groups were picked, so there are two requests, one per group in the order picked.
    QVERIFY(s.aguardarPedido(195, &q1));
    QVERIFY(s.aguardarPedido(195, &q2));
    QCOMPARE(q1.numero(0), 81u);
    QCOMPARE(q2.numero(0), 82u);
    p.respostasBotao.enqueue(0); // 701 in group 7: keep
    p.respostasBotao.enqueue(1); // 702 in group 7: move
    const int antes = p.mensagens.size();
    s.responder(q1, LP::blocoAreasZptGrupo({{701, QStringLiteral("Doca")}, {702, QStringLiteral("Pátio")}}));
    ESPERAR_IGUAL(textos(ui->lstwAreasZpt1_03), QStringList{QStringLiteral("Pátio#702")});
    QCOMPARE(p.mensagens.at(antes).texto, QStringLiteral("A área zpt Doca já foi encontrada na lista 7!\n"
                                                         " Você deseja manter a área zpt no grupo ou mover para um novo grupo?"));
    // The kept area stays in group 7, the second list of the second tab.
    QCOMPARE(textos(ui->lstwAreasZpt2_02), QStringList{QStringLiteral("Doca#701")});
    // Within its own group: "Mover" puts it at the end.
    p.respostasBotao.enqueue(1);
    // Group 3 holds 702 when this reply comes. 704 has no group and is appended without a
    // question, giving 702, 704; moving 702 then takes it out and puts it last, giving 704, 702.
    s.responder(q2, LP::blocoAreasZptGrupo({{704, QStringLiteral("Rampa")}, {702, QStringLiteral("Pátio")}}));
    ESPERAR_IGUAL(textos(ui->lstwAreasZpt1_03), (QStringList{QStringLiteral("Rampa#704"), QStringLiteral("Pátio#702")}));
    // Three questions in all: 701 and 702 from the first reply and 702 again from the second.
    QCOMPARE(p.mensagens.size(), antes + 3);
    s.sair();
}

void tst_gruposAreasZpt::excluirEEmbarcar()
{
    aberta a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    GravadorInterface& p = s.prompts();
    Ui::dlgLayoutAreasZpt* ui = a.ui;
    s.principal().limparRecebidos();
    p.respostasBotao.enqueue(0);
    ui->btnExcluir->click();
    QCOMPARE(p.mensagens.last().texto, QStringLiteral("Tem certeza que deseja excluir o seguinte layout? \nNorte"));
    quadroTeste q;
    QVERIFY(s.aguardarPedido(230, &q));
    QCOMPARE(q.numero(0), 41u);
    // This list request is left unanswered, so "Norte" (41) is still the current layout for the
    // boarding checks below.
    QVERIFY(s.aguardarPedido(228));
    QCOMPARE(codigos(s, {228, 230}), (QList<int>{230, 228}));

    ui->btnEmbarcar->click();
    QCOMPARE(p.mensagens.last().texto, QStringLiteral("Você deve selecionar um veículo para embarcar!"));
    ui->btnDesembarcar->click();
    QCOMPARE(p.mensagens.last().texto, QStringLiteral("Você deve selecionar um veículo para desembarcar!"));
    QVERIFY(!s.aguardarPedido(233, nullptr, 200));

    const QString nota = QStringLiteral("\n\nObs. Para este veículo serão embarcados apenas os grupos \"ÁREA DE RISCO\" e "
                                        "\"CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)\"");
    for (const cargaTeste::veiculo& v : s.frota().veiculos) {
        // findData gives -1 for a vehicle the box doesn't offer, as with model 3, and 0 would be
        // the entry without a vehicle; both are skipped.
        const int i = ui->cmbVeiculos->findData(v.veioid);
        if (i < 1)
            continue;
        ui->cmbVeiculos->setCurrentIndex(i);
        p.respostasBotao.enqueue(0);
        ui->btnEmbarcar->click();
        const QString texto = QStringLiteral("Tem certeza que deseja embarcar o layout de grupos de áreas ZPT \"Norte\"no "
                                             "veículo %1?")
                                  .arg(v.placa);
        // For models 15 and 18 the question ends with the note that only groups 1 and 2 are
        // boarded.
        QCOMPARE(p.mensagens.last().texto, v.modelo == 15 || v.modelo == 18 ? texto + nota : texto);
        // Boarding sends the layout and then the vehicle; removing it, below, sends the vehicle
        // alone.
        QVERIFY(s.aguardarPedido(232, &q));
        QCOMPARE(q.numero(0), 41u);
        QCOMPARE(q.numero(1), quint64(v.veioid));
        p.respostasBotao.enqueue(0);
        ui->btnDesembarcar->click();
        QVERIFY(s.aguardarPedido(233, &q));
        QCOMPARE(q.numero(0), quint64(v.veioid));
    }
    s.sair();
}

void tst_gruposAreasZpt::respostasSobrepostas()
{
    aberta a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    Ui::dlgLayoutAreasZpt* ui = a.ui;
    // Selecting "Sul" asks for its detail, and editing before the reply arrives asks again, so two
    // replies for layout 42 are pending at once.
    ui->lstwLayoutsAreasZpt->setCurrentRow(1);
    quadroTeste q;
    QVERIFY(s.aguardarPedido(229, &q));
    ui->btnEditar->click();
    quadroTeste q2;
    QVERIFY(s.aguardarPedido(229, &q2));
    QCOMPARE(q2.numero(0), 42u);
    // Group numbers at and beyond the limits: 0 and 16 lie outside 1 to 15 and their areas must
    // end up in no group, while 15 is the last valid one.
    const QByteArray detalhe = LP::blocoDetalhe({{702, QStringLiteral("Pátio"), 5}, {703, QStringLiteral("Doca"), 0},
                                                 {704, QStringLiteral("Rampa"), 16}, {701, QStringLiteral("Doca"), 15}});
    s.responder(q, detalhe);
    s.responder(q2, detalhe);
    // Both replies carry the same areas, yet each may appear only once in its list.
    ESPERAR_IGUAL(textos(ui->lstwAreasZpt1_05), QStringList{QStringLiteral("Pátio#702")});
    QCOMPARE(textos(ui->lstwAreasZpt3_05), QStringList{QStringLiteral("Doca#701")});
    QVERIFY(!a.w->areaEmAlgumGrupo(703) && !a.w->areaEmAlgumGrupo(704));
    QCOMPARE(a.w->grupoDaArea(701), 15);

    // A layouts reply while editing: the list refreshed, the edit and its id kept.
    a.w->getLayoutsGrupoAreasZpt(a.w);
    QVERIFY(s.aguardarPedido(228, &q));
    // Layout 41 is gone and 42 moves from row 1 to row 0, so the selection has to follow the id
    // and not the row.
    s.responder(q, LP::blocoLayouts({kLayouts.at(1), {43, QStringLiteral("Outro")}}));
    ESPERAR_VERDADE(ui->lstwLayoutsAreasZpt->count() == 2 && ui->lstwLayoutsAreasZpt->item(1)->text() == QStringLiteral("Outro"));
    QCOMPARE(ui->lstwLayoutsAreasZpt->currentRow(), 0);
    QCOMPARE(textos(ui->lstwAreasZpt1_05), QStringList{QStringLiteral("Pátio#702")});
    // A new detail request here would bring a reply that could replace the areas being edited.
    QVERIFY(!s.aguardarPedido(229, nullptr, 200));
    ui->btnSalvar->click();
    QVERIFY(s.aguardarPedido(231, &q));
    LP::layoutSalvo salvo;
    QVERIFY(LP::lerLayout(q, &salvo));
    // The save still names layout 42 and carries only the two areas with a valid group, in group
    // order.
    QCOMPARE(salvo.id, 42u);
    QCOMPARE(salvo.registros, (QList<QPair<quint32, quint32>>{{702, 5}, {701, 15}}));
    s.sair();
}

QTEST_MAIN(tst_gruposAreasZpt)
#include "tst_grupos_areas_zpt.moc"
