// Point-group names and layouts through the real main window and the scripted central: the names
// window, the layout editor (browsing, composing, copying with keep-or-move, saving, deleting,
// boarding) and the list picker.
#include "cliconf.h"
#include "comandos.h"
#include "frmconfiggrupoponto.h"
#include "frmlayoutponto.h"
#include "frmselecaolistwidget.h"
#include "gravadorinterface.h"
#include "layoutspontosteste.h"
#include "leiturasdeteste.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "testsupport.h"
#include "ui_dlgconfiggrupoponto.h"
#include "ui_dlglayoutponto.h"

#include <QAbstractEventDispatcher>
#include <QComboBox>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBox>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using P = protocoloTeste;
namespace LP = layoutsPontosTeste;

namespace {

// The single-shot timers pending now (QTimer::singleShot gives them to the event dispatcher).
QList<QObject*> temporizadores()
{
    QList<QObject*> r;
    for (QObject* o : QAbstractEventDispatcher::instance()->children())
        if (o->inherits("QSingleShotTimer"))
            r << o;
    return r;
}

} // namespace
using Par = QPair<quint32, QString>;

namespace {

const QString kAcaoNomes = QStringLiteral("Configuração de Grupo de Pontos");
const QString kAcaoLayouts = QStringLiteral("Layout de Pontos");

// Vehicles by index: model/class. Plates come from the fleet; the combo lists by plate.
struct unidade
{
    quint8 modelo, classe;
};
const unidade kUnidades[] = {{1, 0}, {15, 0}, {22, 0}, {13, 107}, {3, 41}, {18, 108}};

sessaoTeste::opcoes opcoesFrota(sessaoTeste::opcoes o = {})
{
    o.veiculos = int(std::size(kUnidades));
    o.ajustarFrota = [](frotaTeste::frota& f) {
        for (int i = 0; i < f.veiculos.size(); ++i) {
            f.veiculos[i].modelo = kUnidades[i].modelo;
            f.veiculos[i].classe = kUnidades[i].classe;
        }
    };
    return o;
}

// Boarded points 501-504 ("Ana" twice), 505 not boarded.
const QList<LP::ponto> kPontos{{501, QStringLiteral("Ana")},
                               {502, QStringLiteral("Bia")},
                               {503, QStringLiteral("Ana")},
                               {504, QStringLiteral("Caio")},
                               {505, QStringLiteral("Duda"), false}};
const QList<Par> kLayouts{{31, QStringLiteral("Sul")}, {32, QStringLiteral("Norte <b>")}};
const QList<Par> kGrupos{{61, QStringLiteral("Zona 1")}, {62, QStringLiteral("Zona 2")}};

// Selects in the picker the entries with these ids and accepts it; records what it offered.
std::function<int(QDialog*)> escolher(const QList<quint32>& ids, QList<quint32>* oferecidos = nullptr,
                                      QString* rotulo = nullptr)
{
    return [=](QDialog* d) {
        auto* l = d->findChild<QListWidget*>(QStringLiteral("lstwLista"));
        if (rotulo)
            *rotulo = d->findChild<QLabel*>(QStringLiteral("lblNome"))->text();
        for (quint32 id : ids)
            for (int i = 0; i < l->count(); ++i)
                if (l->item(i)->data(Qt::UserRole).toUInt() == id && !l->item(i)->isSelected()) {
                    l->item(i)->setSelected(true);
                    break;
                }
        if (oferecidos)
            for (int i = 0; i < l->count(); ++i)
                *oferecidos << l->item(i)->data(Qt::UserRole).toUInt();
        d->findChild<QPushButton*>(QStringLiteral("btnSelecionar"))->click();
        return d->result();
    };
}

QStringList textos(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text() + QLatin1Char('#') + QString::number(l->item(i)->data(Qt::UserRole).toUInt());
    return r;
}

// Codes of the frames received so far, keeping only these.
QList<int> codigos(sessaoTeste& s, const QList<int>& quais)
{
    QList<int> r;
    for (const quadroTeste& q : s.principal().recebidos())
        if (quais.contains(q.codigo))
            r << q.codigo;
    return r;
}

struct aberta
{
    std::unique_ptr<sessaoTeste> s;
    frmLayoutPonto* w = nullptr;
    Ui::dlgLayoutPonto* ui = nullptr;
};

// Logs in and opens the layout editor: 41 scripted with kPontos, 46, 182 (example names) and 184
// answered; with layouts, the first one's detail answered with 'detalhe'.
aberta abrir(sessaoTeste::opcoes o = opcoesFrota(), const QList<Par>& layouts = kLayouts,
             const QList<LP::colocacao>& detalhe = {})
{
    aberta a;
    a.s = std::make_unique<sessaoTeste>(o);
    sessaoTeste& s = *a.s;
    if (!s.logar())
        return a;
    s.principal().roteiro('C', 41, {servidorTeste::ack(LP::blocoPontos(kPontos))});
    quadroTeste q;
    if (!s.acionar(kAcaoLayouts) || !s.aguardarPedido(46, &q))
        return a;
    s.responder(q, LP::blocoGrupos(kGrupos));
    if (!s.aguardarPedido(182, &q))
        return a;
    s.responder(q, LP::blocoNomes(LP::nomesExemplo()));
    if (!s.aguardarPedido(184, &q))
        return a;
    s.responder(q, LP::blocoLayouts(layouts));
    a.w = s.janela<frmLayoutPonto>();
    a.ui = a.w->ui;
    if (!layouts.isEmpty()) {
        if (!s.aguardarPedido(186, &q) || q.numero(0) != layouts.first().first)
            return {};
        s.responder(q, LP::blocoDetalhe(detalhe));
    }
    if (!testsupport::esperarAte([&] { return a.ui->lstwLayouts->count() == layouts.size(); }))
        a.w = nullptr;
    return a;
}

// Shows group g's page.
void mostrarGrupo(Ui::dlgLayoutPonto* ui, int g)
{
    ui->tabWidget->setCurrentIndex((g - 1) / 5);
    QToolBox* caixas[] = {ui->tb15, ui->tb610, ui->tb1115};
    caixas[(g - 1) / 5]->setCurrentIndex((g - 1) % 5);
}

} // namespace

class tst_layoutPontos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void seletor();
    void nomes();
    void nomesMalformados_data();
    void nomesMalformados();
    void abertura();
    void detalhe();
    void composicao();
    void copia();
    void remocao();
    void excluirEEmbarcar();
};

void tst_layoutPontos::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint16_t>("uint16_t");
}

void tst_layoutPontos::seletor()
{
    GravadorInterface ui;
    QWidget pai;
    frmSelecaoListWidget p(&pai);
    auto* lista = p.findChild<QListWidget*>(QStringLiteral("lstwLista"));
    p.carregarLista({}, {}, QStringLiteral("Lista de pontos"));
    QCOMPARE(p.findChild<QLabel*>(QStringLiteral("lblNome"))->text(), QStringLiteral("Lista de pontos:"));
    QCOMPARE(p.windowTitle(), QStringLiteral("Lista de pontos"));
    ui.respostasDialogo.enqueue(escolher({}));
    QCOMPARE(InterfaceUsuario::executar(&p), int(QDialog::Accepted));
    QVERIFY(p.getItensSelecionados().isEmpty());

    // Equal texts stay apart by id; loading again replaces; nothing selected gives nothing.
    p.carregarLista({QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B")}, {7, 8, 9}, QStringLiteral("X"));
    p.carregarLista({QStringLiteral("A"), QStringLiteral("A")}, {7, 8}, QStringLiteral("X"));
    QCOMPARE(lista->count(), 2);
    ui.respostasDialogo.enqueue(escolher({}));
    InterfaceUsuario::executar(&p);
    QVERIFY(p.getItensSelecionados().isEmpty());
    ui.respostasDialogo.enqueue(escolher({8}));
    QCOMPARE(InterfaceUsuario::executar(&p), int(QDialog::Accepted));
    const QList<QListWidgetItem*> itens = p.getItensSelecionados();
    QCOMPARE(itens.size(), 1);
    QCOMPARE(itens.first()->data(Qt::UserRole).toUInt(), 8u);
    // "Cancelar" rejects.
    ui.respostasDialogo.enqueue([](QDialog* d) {
        d->findChild<QPushButton*>(QStringLiteral("btnCancelar"))->click();
        return d->result();
    });
    QCOMPARE(InterfaceUsuario::executar(&p), int(QDialog::Rejected));
}

void tst_layoutPontos::nomes()
{
    QTranslator en;
    QVERIFY(en.load(QStringLiteral(":/translations/orvan_en_GB.qm")));
    QCoreApplication::installTranslator(&en);
    struct removerTradutor
    {
        QTranslator* t;
        ~removerTradutor() { QCoreApplication::removeTranslator(t); }
    } remover{&en};

    {
        // Without bit 19: the box and no frame.
        sessaoTeste::opcoes o;
        o.permVisualizacao = ~0ULL & ~(1ULL << 19);
        sessaoTeste s(o);
        QVERIFY(s.logar());
        QVERIFY(s.acionar(kAcaoNomes));
        QCOMPARE(s.prompts().mensagens.last().texto, en.translate("apoioJanelas", "Permissão negada!"));
        QVERIFY(!s.aguardarPedido(182, nullptr, 300));
        s.sair();
    }

    sessaoTeste s;
    QVERIFY(s.logar());
    QVERIFY(s.acionar(kAcaoNomes));
    auto* w = s.janela<frmConfigGrupoPonto>();
    QVERIFY(!w->isVisible());
    quadroTeste q;
    QVERIFY(s.aguardarPedido(182, &q));
    QStringList recebidos = LP::nomesExemplo();
    recebidos[0] = QStringLiteral("x1");
    recebidos[3] = QStringLiteral("x4");
    recebidos[14] = QStringLiteral("Fim çã");
    s.responder(q, LP::blocoNomes(recebidos));
    ESPERAR_VERDADE(w->isVisible());
    const QString parada = en.translate("frmConfigGrupoPonto", "PONTO PARADA NO CLIENTE");
    QVERIFY(!parada.isEmpty() && parada != QStringLiteral("PONTO PARADA NO CLIENTE"));
    QCOMPARE(w->edicao(1)->text(), parada);
    QCOMPARE(w->edicao(2)->text(), en.translate("frmConfigGrupoPonto", "PONTO DE CHECAGEM"));
    for (int g = 3; g <= 5; ++g) {
        QCOMPARE(w->edicao(g)->text(), QString());
        QVERIFY(!w->edicao(g)->isEnabled());
    }
    for (int g = 6; g <= 15; ++g)
        QCOMPARE(w->edicao(g)->text(), recebidos.at(g - 1));

    // "@" and "|" cannot be typed; a name of blanks is saved as it stands.
    QLineEdit* e6 = w->edicao(6);
    e6->clear();
    QTest::keyClicks(e6, QStringLiteral("a@|b"));
    QCOMPARE(e6->text(), QStringLiteral("ab"));
    e6->setText(QStringLiteral("   "));
    w->ui->btnSalvar->click();
    QVERIFY(s.aguardarPedido(183, &q));
    // Names 1 and 2 go back as the central keeps them, not as the language shows them.
    QStringList nomes = LP::nomesExemplo();
    nomes[5] = QStringLiteral("   ");
    nomes[14] = QStringLiteral("Fim çã");
    const QByteArray esperado = nomes.join(QStringLiteral("@|@")).toLatin1();
    QCOMPARE(q.parametro(0)->valor, esperado);
    QVERIFY(!w->isVisible());
    s.sair();
}

void tst_layoutPontos::nomesMalformados_data()
{
    QTest::addColumn<QByteArray>("bloco");
    QTest::addColumn<bool>("ilegivel"); // the handler cannot read it: the unexpected-reply pop-up too
    QStringList quatorze = LP::nomesExemplo();
    quatorze.removeLast();
    QStringList dezesseis = LP::nomesExemplo();
    dezesseis << QStringLiteral("n16");
    QTest::newRow("14") << LP::blocoNomes(quatorze) << false;
    QTest::newRow("16") << LP::blocoNomes(dezesseis) << false;
    QTest::newRow("nenhum") << P::bloco({}) << true;
}

void tst_layoutPontos::nomesMalformados()
{
    QFETCH(QByteArray, bloco);
    QFETCH(bool, ilegivel);
    sessaoTeste s;
    QVERIFY(s.logar());
    auto* w = s.janela<frmConfigGrupoPonto>();
    // A good load in the first login.
    quadroTeste q;
    QVERIFY(s.acionar(kAcaoNomes));
    QVERIFY(s.aguardarPedido(182, &q));
    s.responder(q, LP::blocoNomes(LP::nomesExemplo()));
    ESPERAR_VERDADE(w->isVisible() && w->ui->btnSalvar->isEnabled());

    // Logout clears the window; the next login's malformed reply leaves nothing to save.
    s.prompts().respostasBotao.enqueue(0);
    s.janela()->logar();
    ESPERAR_VERDADE(!w->isVisible());
    ESPERAR_IGUAL(w->edicao(6)->text(), QString());
    QVERIFY(!w->ui->btnSalvar->isEnabled());
    QVERIFY(s.relogar());
    const int antes = s.prompts().mensagens.size();
    QVERIFY(s.acionar(kAcaoNomes));
    QVERIFY(s.aguardarPedido(182, &q));
    // Every box the reply causes is tied to it: all have opened once the readers have unwound after
    // it (two turns after them, for the window's own action to have run first), the unexpected-reply
    // pop-up (queued by then) shown at that mark. The set at the mark is compared whole: its one
    // box, and the pop-up only for a reply the handler could not read.
    const GravadorInterface::caixa erro{QStringLiteral("Configuração de Grupo de Ponto"),
                                        QStringLiteral("Erro na recepção dos nomes dos grupos!")};
    QList<GravadorInterface::caixa> caixas{erro};
    if (ilegivel)
        caixas << sessaoTeste::respostaInesperada();
    std::sort(caixas.begin(), caixas.end());
    QObject contexto;
    bool marcado = false;
    QList<GravadorInterface::caixa> caixasNaMarca;
    // What the reply leaves for later: the single-shot timers started from the reply to the mark.
    const QList<QObject*> pendentes = temporizadores();
    QList<QPointer<QObject>> deixados;
    connect(s.janela()->dispatcher(), &comandos::getConfigGrupoPontoOk, &contexto, [&] {
        leiturasDeTeste::depois(&contexto, [&] {
            leiturasDeTeste::depois(&contexto, [&] {
                s.janela()->mostrarPopup();
                marcado = true;
                caixasNaMarca = s.prompts().caixasDesde(antes);
                std::sort(caixasNaMarca.begin(), caixasNaMarca.end());
                for (QObject* t : temporizadores())
                    if (!pendentes.contains(t))
                        deixados << t;
            });
        });
    });
    s.responder(q, bloco);
    ESPERAR_VERDADE(marcado);
    QVERIFY2(caixasNaMarca == caixas, qPrintable(s.prompts().textosDesde(antes).join(QLatin1Char('|'))));
    QVERIFY(w->isVisible());
    QVERIFY(!w->ui->btnSalvar->isEnabled());
    // Nothing to save: the click sends nothing (a request is registered as it is sent).
    QSignalSpy registrados(&s.conf(), &cliConf::comandoRegistrado);
    w->ui->btnSalvar->click();
    for (const QList<QVariant>& r : registrados)
        QVERIFY2(r.at(1).toUInt() != 183, "the names were sent");
    // A box that something the reply left for later opens comes when that has run: each timer
    // is waited for until it has fired, and the boxes are compared whole once more.
    ESPERAR_VERDADE(std::all_of(deixados.begin(), deixados.end(), [](const QPointer<QObject>& t) { return t.isNull(); }));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    s.janela()->mostrarPopup();
    QList<GravadorInterface::caixa> todas = s.prompts().caixasDesde(antes);
    std::sort(todas.begin(), todas.end());
    QVERIFY2(todas == caixas, qPrintable(s.prompts().textosDesde(antes).join(QLatin1Char('|'))));
    s.sair();
}

void tst_layoutPontos::abertura()
{
    {
        // Configuration mode hides the vehicle controls; an empty list asks for no detail.
        sessaoTeste::opcoes o = opcoesFrota();
        o.configuracao = true;
        aberta a = abrir(o, {});
        QVERIFY(a.w);
        for (QWidget* x : {static_cast<QWidget*>(a.ui->cbVeiculos), static_cast<QWidget*>(a.ui->btnEmbarcar),
                           static_cast<QWidget*>(a.ui->btnDesembarcar)})
            QVERIFY(x->isHidden());
        QVERIFY(!a.s->aguardarPedido(186, nullptr, 300));
        a.s->sair();
    }
    sessaoTeste s(opcoesFrota());
    QVERIFY(s.logar());
    s.principal().limparRecebidos();
    QVERIFY(s.acionar(kAcaoLayouts));
    auto* w = s.janela<frmLayoutPonto>();
    quadroTeste q;
    QVERIFY(s.aguardarPedido(182, &q));
    // (The login's own load may still ask for the points just before.)
    QList<int> ordem = codigos(s, {41, 46, 182, 184});
    ordem.erase(std::unique(ordem.begin(), ordem.end()), ordem.end());
    QCOMPARE(ordem, (QList<int>{41, 46, 182}));
    QVERIFY(!w->isVisible());
    QStringList nomes = LP::nomesExemplo();
    nomes[2] = QStringLiteral("PONTO DE CHECAGEM <i>");
    s.responder(q, LP::blocoNomes(nomes));
    ESPERAR_VERDADE(w->isVisible());
    QVERIFY(s.aguardarPedido(184));
    QCOMPARE(w->ui->tb15->itemText(0), QStringLiteral("PONTO PARADA NO CLIENTE"));
    QCOMPARE(w->ui->tb15->itemText(2), QStringLiteral("PONTO DE CHECAGEM <i>"));
    QCOMPARE(w->ui->tb1115->itemText(4), LP::nomesExemplo().at(14));
    QVERIFY(!w->ui->cbVeiculos->isHidden());

    // The combo: "Selecione..." then models 1, 8, 13, 15, 18, 22 less classes 107 and 108, by plate.
    QStringList esperadas;
    for (const cargaTeste::veiculo& v : s.frota().veiculos)
        if (QList<int>{1, 15, 22}.contains(v.modelo))
            esperadas << v.placa;
    std::sort(esperadas.begin(), esperadas.end());
    QStringList combo;
    for (int i = 1; i < w->ui->cbVeiculos->count(); ++i)
        combo << w->ui->cbVeiculos->itemText(i);
    QCOMPARE(w->ui->cbVeiculos->itemText(0), QStringLiteral("Selecione..."));
    QCOMPARE(combo, esperadas);
    s.sair();
}

void tst_layoutPontos::detalhe()
{
    aberta a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    Ui::dlgLayoutPonto* ui = a.ui;
    // A row change asks for its own layout; the late reply of the first is dropped.
    quadroTeste q;
    ui->lstwLayouts->setCurrentRow(1);
    QVERIFY(s.aguardarPedido(186, &q));
    QCOMPARE(q.numero(0), 32u);
    ui->lstwLayouts->setCurrentRow(0);
    quadroTeste q31;
    QVERIFY(s.aguardarPedido(186, &q31));
    s.responder(q, LP::blocoDetalhe({{502, QStringLiteral("Bia"), 3}}));
    s.responder(q31, LP::blocoDetalhe({{501, QStringLiteral("Ana"), 15}, {503, QStringLiteral("Ana"), 16},
                                       {504, QStringLiteral("Caio"), 0}}));
    ESPERAR_IGUAL(textos(ui->lstwPontos3_05), QStringList{QStringLiteral("Ana#501")});
    QVERIFY(a.w->existePonto(501));
    QVERIFY(!a.w->existePonto(502) && !a.w->existePonto(503) && !a.w->existePonto(504));
    QCOMPARE(a.w->grupoDoPonto(501), 15);
    // Browsing: the pages can be looked through, the lists are read-only.
    QVERIFY(ui->tabWidget->isEnabled());
    QVERIFY(!ui->lstwPontos3_05->isEnabled());
    s.sair();
}

void tst_layoutPontos::composicao()
{
    aberta a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    GravadorInterface& p = s.prompts();
    Ui::dlgLayoutPonto* ui = a.ui;

    ui->btnAdicionar->click();
    QCOMPARE(ui->edtNome->text(), QStringLiteral("*novo"));
    QCOMPARE(ui->btnExcluir->text(), QStringLiteral("&Cancelar"));
    QVERIFY(!ui->lstwLayouts->isEnabled() && ui->btnSalvar->isEnabled());

    // Saving with no point gives the message and stays.
    ui->btnSalvar->click();
    QCOMPARE(p.mensagens.last().texto, QStringLiteral("Por favor, selecione pelo menos um ponto antes de salvar!"));
    QVERIFY(ui->btnSalvar->isEnabled());

    // "Adicionar Ponto" offers the boarded points placed nowhere, under "Lista de pontos".
    mostrarGrupo(ui, 15);
    QList<quint32> oferecidos;
    QString rotulo;
    p.respostasDialogo.enqueue(escolher({503}, &oferecidos, &rotulo));
    ui->btnAdicionarPonto->click();
    QCOMPARE(rotulo, QStringLiteral("Lista de pontos:"));
    QCOMPARE(oferecidos, (QList<quint32>{501, 503, 502, 504}));
    QCOMPARE(textos(ui->lstwPontos3_05), QStringList{QStringLiteral("Ana#503")});
    oferecidos.clear();
    p.respostasDialogo.enqueue(escolher({}, &oferecidos));
    ui->btnAdicionarPonto->click();
    QCOMPARE(oferecidos, (QList<quint32>{501, 502, 504}));
    QVERIFY(a.w->findChildren<frmSelecaoListWidget*>().isEmpty()); // each picker deleted after its use

    ui->edtNome->setText(QStringLiteral("Rota X"));
    s.principal().limparRecebidos();
    ui->btnSalvar->click();
    quadroTeste q;
    QVERIFY(s.aguardarPedido(185, &q));
    LP::layoutSalvo salvo;
    QVERIFY(LP::lerLayout(q, &salvo));
    QCOMPARE(salvo.id, 0u);
    QCOMPARE(salvo.nome, QStringLiteral("Rota X"));
    QCOMPARE(salvo.registros, (QList<QPair<quint32, quint32>>{{503, 15}}));
    QVERIFY(s.aguardarPedido(184, &q));
    QCOMPARE(codigos(s, {184, 185}), (QList<int>{185, 184}));
    QCOMPARE(ui->btnExcluir->text(), QStringLiteral("E&xcluir"));
    QVERIFY(ui->lstwLayouts->isEnabled() && !ui->btnSalvar->isEnabled());

    // Editing the current layout: its detail refills the lists and the save carries its id, also
    // after a layouts reply arrived meanwhile.
    s.responder(q, LP::blocoLayouts(kLayouts));
    QVERIFY(s.aguardarPedido(186, &q));
    s.responder(q, LP::blocoDetalhe({{502, QStringLiteral("Bia"), 2}}));
    ESPERAR_IGUAL(ui->lstwPontos1_02->count(), 1);
    ui->lstwLayouts->setCurrentRow(1);
    QVERIFY(s.aguardarPedido(186, &q));
    s.responder(q, LP::blocoDetalhe({}));
    ui->btnEditar->click();
    QCOMPARE(ui->edtNome->text(), QStringLiteral("Norte <b>"));
    QVERIFY(s.aguardarPedido(186, &q));
    QCOMPARE(q.numero(0), 32u);
    s.responder(q, LP::blocoDetalhe({{504, QStringLiteral("Caio"), 7}}));
    ESPERAR_IGUAL(textos(ui->lstwPontos2_02), QStringList{QStringLiteral("Caio#504")});
    QVERIFY(ui->lstwPontos2_02->isEnabled());
    a.w->getLayoutsGrupoPonto(a.w);
    QVERIFY(s.aguardarPedido(184, &q));
    s.responder(q, LP::blocoLayouts({{30, QStringLiteral("Novo")}, kLayouts.at(0), kLayouts.at(1)}));
    ESPERAR_IGUAL(ui->lstwLayouts->count(), 3);
    QCOMPARE(ui->lstwLayouts->currentRow(), 2);
    ui->btnSalvar->click();
    QVERIFY(s.aguardarPedido(185, &q));
    QVERIFY(LP::lerLayout(q, &salvo));
    QCOMPARE(salvo.id, 32u);
    QCOMPARE(salvo.registros, (QList<QPair<quint32, quint32>>{{504, 7}}));

    // "&Cancelar" returns to browsing; the next "E&xcluir" asks about the current layout.
    ui->btnAdicionar->click();
    ui->btnExcluir->click();
    QCOMPARE(ui->btnExcluir->text(), QStringLiteral("E&xcluir"));
    QCOMPARE(ui->edtNome->text(), ui->lstwLayouts->currentItem()->text()); // the layout browsed
    QVERIFY(ui->lstwLayouts->isEnabled() && !ui->btnAdicionarPonto->isEnabled());

    // Opening again while composing returns to browsing, and the button says it deletes.
    ui->btnAdicionar->click();
    QVERIFY(s.acionar(kAcaoLayouts));
    QCOMPARE(ui->btnExcluir->text(), QStringLiteral("E&xcluir"));
    QVERIFY(ui->lstwLayouts->isEnabled() && !ui->btnSalvar->isEnabled());
    s.sair();
}

void tst_layoutPontos::copia()
{
    aberta a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    GravadorInterface& p = s.prompts();
    Ui::dlgLayoutPonto* ui = a.ui;
    ui->btnAdicionar->click();
    mostrarGrupo(ui, 4);
    p.respostasDialogo.enqueue(escolher({501, 502}));
    ui->btnAdicionarPonto->click();
    QCOMPARE(ui->lstwPontos1_04->count(), 2);

    // Group 61 holds 501 (placed in group 4) and 504: one question, "Manter" changes nothing.
    mostrarGrupo(ui, 9);
    p.respostasDialogo.enqueue(escolher({61}));
    ui->btnCopiarPonto->click();
    quadroTeste q;
    QVERIFY(s.aguardarPedido(47, &q));
    QCOMPARE(q.numero(0), 61u);
    p.respostasBotao.enqueue(0);
    int antes = p.mensagens.size();
    s.responder(q, LP::blocoPontosGrupo({{501, QStringLiteral("Ana")}, {504, QStringLiteral("Caio")}}));
    ESPERAR_IGUAL(textos(ui->lstwPontos2_04), QStringList{QStringLiteral("Caio#504")});
    QCOMPARE(p.mensagens.size(), antes + 1);
    QCOMPARE(p.mensagens.last().texto, QStringLiteral("O ponto Ana já foi encontrado na lista 4!\n"
                                                      "Você deseja manter o ponto no grupo ou mover para o novo grupo?"));
    QCOMPARE(p.mensagens.last().botoesTexto, (QStringList{QStringLiteral("Manter"), QStringLiteral("Mover")}));
    QCOMPARE(p.leiturasNaAbertura.last(), 0);
    QCOMPARE(textos(ui->lstwPontos1_04), (QStringList{QStringLiteral("Ana#501"), QStringLiteral("Bia#502")}));

    // Two groups at once, sharing 502: each reply fixed on group 9, their questions in turn;
    // "Mover" takes 502 out of group 4, then to the end of group 9; no double entry.
    p.respostasDialogo.enqueue(escolher({61, 62}));
    ui->btnCopiarPonto->click();
    quadroTeste q1, q2;
    QVERIFY(s.aguardarPedido(47, &q1));
    QVERIFY(s.aguardarPedido(47, &q2));
    QCOMPARE(q2.numero(0), 62u);
    p.respostasBotao.enqueue(1); // 502 of group 61: in group 4, move
    p.respostasBotao.enqueue(1); // 504 of group 61: already in group 9, move to its end
    p.respostasBotao.enqueue(0); // 502 of group 62: now in group 9, keep
    antes = p.mensagens.size();
    s.responder(q1, LP::blocoPontosGrupo({{502, QStringLiteral("Bia")}, {504, QStringLiteral("Caio")}}));
    s.responder(q2, LP::blocoPontosGrupo({{502, QStringLiteral("Bia")}, {503, QStringLiteral("Ana")}}));
    ESPERAR_IGUAL(textos(ui->lstwPontos2_04),
                 (QStringList{QStringLiteral("Bia#502"), QStringLiteral("Caio#504"), QStringLiteral("Ana#503")}));
    QCOMPARE(p.mensagens.size(), antes + 3);
    QVERIFY(p.mensagens.at(antes + 2).texto.contains(QStringLiteral("lista 9!")));
    QCOMPARE(textos(ui->lstwPontos1_04), QStringList{QStringLiteral("Ana#501")});

    // A copy reply after the edit ended changes nothing.
    p.respostasDialogo.enqueue(escolher({62}));
    ui->btnCopiarPonto->click();
    QVERIFY(s.aguardarPedido(47, &q));
    ui->btnExcluir->click();
    s.responder(q, LP::blocoPontosGrupo({{504, QStringLiteral("Caio")}}));
    QVERIFY(!QTest::qWaitFor([&] { return a.w->existePonto(504); }, 300));
    s.sair();
}

void tst_layoutPontos::remocao()
{
    aberta a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    Ui::dlgLayoutPonto* ui = a.ui;
    ui->btnEditar->click();
    quadroTeste q;
    QVERIFY(s.aguardarPedido(186, &q));
    s.responder(q, LP::blocoDetalhe({{501, QStringLiteral("Ana"), 1}, {503, QStringLiteral("Ana"), 1},
                                     {502, QStringLiteral("Bia"), 1}}));
    ESPERAR_IGUAL(ui->lstwPontos1_01->count(), 3);
    ui->lstwPontos1_01->item(1)->setSelected(true);
    ui->btnExcluirPonto->click();
    QCOMPARE(textos(ui->lstwPontos1_01), (QStringList{QStringLiteral("Ana#501"), QStringLiteral("Bia#502")}));
    QVERIFY(!a.w->existePonto(503));
    QVERIFY(a.w->existePonto(501));
    s.sair();
}

void tst_layoutPontos::excluirEEmbarcar()
{
    aberta a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    GravadorInterface& p = s.prompts();
    Ui::dlgLayoutPonto* ui = a.ui;

    // Delete: the question names the layout; "&Sim" sends 189 then 184.
    ui->lstwLayouts->setCurrentRow(1);
    s.principal().limparRecebidos();
    p.respostasBotao.enqueue(0);
    ui->btnExcluir->click();
    QCOMPARE(p.mensagens.last().texto, QStringLiteral("Tem certeza que deseja excluir o seguinte layout? \nNorte <b>"));
    quadroTeste q;
    QVERIFY(s.aguardarPedido(189, &q));
    QCOMPARE(q.numero(0), 32u);
    QVERIFY(s.aguardarPedido(184));
    QCOMPARE(codigos(s, {184, 189}), (QList<int>{189, 184}));

    // Boarding and unboarding without a vehicle: their boxes, nothing sent.
    ui->cbVeiculos->setCurrentIndex(0);
    ui->btnEmbarcar->click();
    QCOMPARE(p.mensagens.last().texto, QStringLiteral("Você deve selecionar um veículo para embarcar!"));
    ui->btnDesembarcar->click();
    QCOMPARE(p.mensagens.last().texto, QStringLiteral("Veículo deve ser selecionado para a desembarcação"));

    // The note only for models 15 and 18; "&Sim" sends vehicle and layout.
    const QString nota = QStringLiteral("\n\nObs. Para este veículo serão embarcados apenas os grupos \"PONTO PARADA NO "
                                        "CLIENTE\" e \"PONTO DE CHECAGEM\" \nNão serão embarcados os demais pontos.");
    for (const cargaTeste::veiculo& v : s.frota().veiculos) {
        const int i = ui->cbVeiculos->findData(v.veioid);
        if (i < 1)
            continue;
        ui->cbVeiculos->setCurrentIndex(i);
        p.respostasBotao.enqueue(0);
        ui->btnEmbarcar->click();
        const QString texto = QStringLiteral("Tem certeza que deseja embarcar o layout de grupos de pontos \"Norte <b>\" "
                                             "no veículo %1?")
                                  .arg(v.placa);
        QCOMPARE(p.mensagens.last().texto, v.modelo == 15 ? texto + nota : texto);
        QVERIFY(s.aguardarPedido(187, &q));
        QCOMPARE(q.numero(0), 32u);
        QCOMPARE(q.numero(1), quint64(v.veioid));

        p.respostasBotao.enqueue(0);
        ui->btnDesembarcar->click();
        QCOMPARE(p.mensagens.last().texto,
                 QStringLiteral("Tem certeza que deseja desembarcar o layout de grupos de pontos do veículo %1?").arg(v.placa));
        QVERIFY(s.aguardarPedido(188, &q));
        QCOMPARE(q.numero(0), quint64(v.veioid));
    }
    // "&Não" sends nothing.
    p.respostasBotao.enqueue(1);
    ui->btnEmbarcar->click();
    QVERIFY(!s.aguardarPedido(187, nullptr, 300));
    s.sair();
}

QTEST_MAIN(tst_layoutPontos)
#include "tst_layout_pontos.moc"
