// The vehicle window's occurrences, free text and panic-test state through the real main window
// against the scripted central: a vehicle with 1,000 pending occurrences in its three trees, the
// viewed marks and the central's updates while the window is open, the statuses the trees ask
// for, the free text held to each keypad, and the panic-test icon.
#include "cargateste.h"
#include "cliconf.h"
#include "comandos.h"
#include "dadosocorrencia.h"
#include "frmveiculo.h"
#include "frotateste.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "sframeevento.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using P = protocoloTeste;
namespace C = cargaTeste;

namespace {

// The keypads of the free-text limits (serial ports 0 and 1).
struct teclado
{
    quint32 veioid;
    quint8 serial0, serial1;
};
// The first two keypads sit on port 0 with nothing on port 1, as does the third. Vehicle 9204 has
// none, and 9205 has two with different limits, where textoLivreLimites() expects 160, the limit
// of 235, and not the 900 of 224.
const teclado kTeclados[] = {{9201, 235, 0}, {9202, 224, 0}, {9203, 202, 0}, {9204, 0, 0}, {9205, 235, 224}};
const quint32 kUmAlerta = 9206; // exactly one alert, one kind-4 notice, one macro and one free text

QString titulo(const frmVeiculo* w, QWidget* pagina)
{
    // Finds the tab through its page, so the result does not depend on the order of the tabs.
    return w->tabWidget->tabText(w->tabWidget->indexOf(pagina));
}

} // namespace

// One session, with its cache and windows, serves the whole run, and Qt Test runs the slots in the
// order declared here. arvoresAoAbrir() needs the thousand occurrences untouched, so it must come
// before eventosDoServidor(), which removes some and expects 149 free texts out of the original
// 150. Tests that change rights or the login have to put them back.
class tst_janela_veiculo_ocorrencias : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void arvoresAoAbrir();
    void eventosDoServidor();
    void semDireitoOuOculta();
    void status();
    void textoLivreLimites_data();
    void textoLivreLimites();
    void textoLivreTela();
    void textoLivreEnvio();
    void panicoTeste();

private:
    // Tests fetch this pointer before abrir() and use it afterwards, so they rely on the same
    // window object being shown again for another vehicle.
    frmVeiculo* janela() const { return s->janela<frmVeiculo>(); }
    bool abrir(quint32 veioid);
    // Every 37 sent before a marker request sent now: (id, status) pairs.
    QList<QPair<quint64, char>> statusEnviados();
    // True when no request of this code went out before a marker request sent now.
    bool nenhumPedido(quint16 codigo);
    // An occurrence update event (7) and its wait until the cache shows it.
    void atualizar(quint64 ocooid, char situacao, quint32 tipo, const QString& login = QString());
    int alertasNoCache() const;

    std::unique_ptr<sessaoTeste> s;
    // The vehicle that owns the thousand occurrences, set by the fleet callback in initTestCase().
    quint32 veioid = 0;
    // Kept after the fleet is built so that arvoresAoAbrir() can work out the expected marks on
    // its own.
    QList<C::ocorrencia> mil;
    // Advanced with each event sent, so no two events of a run carry the same number.
    quint16 ticketEvento = 100;
};

void tst_janela_veiculo_ocorrencias::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    // Registers these type names with Qt's meta-type system, by which queued signals and
    // QSignalSpy look up argument types.
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint8_t>("uint8_t");
    mil = frotaTeste::milOcorrencias();
    sessaoTeste::opcoes o;
    // Adjusts the fleet that the scripted central serves: it strips the first vehicle's keypads
    // and gives it the thousand occurrences, then adds the six vehicles 9201 to 9206 used by the
    // narrower tests.
    o.ajustarFrota = [this](frotaTeste::frota& f) {
        veioid = f.veiculos.first().veioid;
        f.veiculos.first().serial0 = 0;
        f.veiculos.first().serial1 = 0;
        frotaTeste::darOcorrencias(f, veioid, mil);
        QList<quint32> ids;
        for (const teclado& t : kTeclados)
            ids << t.veioid;
        ids << kUmAlerta;
        for (quint32 id : ids) {
            // Numbers the generated vehicles 1 to 6, since 9201 - 9200 = 1 and 9206 - 9200 = 6.
            C::veiculo v = C::veiculoN(int(id - 9200));
            v.veioid = id;
            v.clioid = f.clientes.first().first;
            v.placa = QStringLiteral("OCO%1").arg(id);
            v.serial0 = v.serial1 = 0;
            v.modelo = 2; // every page usable
            v.classe = 50;
            for (const teclado& t : kTeclados)
                if (t.veioid == id) {
                    v.serial0 = t.serial0;
                    v.serial1 = t.serial1;
                }
            // Each added vehicle gets a copy of the first vehicle's position under its own id,
            // with no driver.
            C::posicao p = f.posicoes.first();
            p.veioid = id;
            p.motorista = 0;
            f.veiculos << v;
            f.posicoes << p;
        }
        QList<C::ocorrencia> poucas;
        for (quint32 tipo : {7u, 4u, 3u, 2u}) {
            C::ocorrencia oc = C::ocorrenciaN(int(tipo));
            // Puts the kind in the low digits, so kind 7 becomes 0x0300000007, the id status()
            // looks up. These ids need more than 32 bits, so a cut to 32 bits anywhere on the way
            // would show.
            oc.ocooid = 0x0300000000ULL + tipo;
            oc.eveoid = tipo;
            oc.configuracao = QStringLiteral("UNICA %1").arg(tipo);
            // Without a viewer and a date the occurrence counts as unviewed, which status() needs
            // to see the 'I' when the macro is opened.
            oc.loginVisualizador.clear();
            oc.dtVisualizado.clear();
            poucas << oc;
        }
        frotaTeste::darOcorrencias(f, kUmAlerta, poucas);
    };
    s.reset(new sessaoTeste(o));
    QVERIFY(s->logar());
    // The occurrences reach the cache some time after the login, so the tests must not start
    // before the thousand are there.
    ESPERAR_IGUAL(s->conf().getOcorrencias(veioid).size(), 1000);
}

void tst_janela_veiculo_ocorrencias::cleanupTestCase()
{
    s.reset();
}

void tst_janela_veiculo_ocorrencias::init()
{
    // Messages and queued answers outlive a test. An answer left over would be taken by the next
    // prompt, and an old message would upset the exact counts of messages.
    s->prompts().mensagens.clear();
    s->prompts().respostasBotao.clear();
    // Closes the window, which also empties the free text box and its counter.
    janela()->accept();
    statusEnviados(); // what earlier steps left behind
}

// Opens the window on a vehicle and returns once it is visible and holds that id. It is hidden
// first, so that the visibility seen at the end comes from this opening. False means that the
// expected 131 or the window did not come in time.
bool tst_janela_veiculo_ocorrencias::abrir(quint32 id)
{
    janela()->hide();
    s->janela()->mostrarVeiculo(id);
    quadroTeste q;
    // A 131 for another vehicle, left by an earlier step, is passed over. q ends up holding the
    // request for this id, which is the one to be answered.
    do
        if (!s->aguardarPedido(131, &q))
            return false;
    while (q.numero(0) != id);
    s->responder(q, C::blocoArrays({}));
    return testsupport::esperarAte([&] { return janela()->isVisible() && janela()->getVeioid() == id; });
}

// Sends a 336 with an invented vehicle id and waits for it to arrive. Requests sent earlier have
// arrived by then, so the 37s can be collected without a delay. They are consumed, so a second
// call returns only newer ones; tests use this to discard the marks of an opening.
QList<QPair<quint64, char>> tst_janela_veiculo_ocorrencias::statusEnviados()
{
    const quint32 marco = 424242;
    s->janela()->principal()->atuPanicoTeste(this, marco);
    QList<QPair<quint64, char>> r;
    quadroTeste q;
    do
        if (!s->aguardarPedido(336, &q))
            return r;
    while (q.numero(0) != marco);
    // A zero wait is enough here, because the marker has already shown that the earlier requests
    // arrived.
    while (s->aguardarPedido(37, &q, 0))
        r << qMakePair(quint64(q.numero(0)), char(q.numero(3)));
    return r;
}

// Proves an absence without a fixed sleep, using the same marker idea as statusEnviados(). A
// request of this code that an earlier step left unread also makes it false, so each step must
// first consume those it caused.
bool tst_janela_veiculo_ocorrencias::nenhumPedido(quint16 codigo)
{
    const quint32 marco = 434343;
    s->janela()->principal()->atuPanicoTeste(this, marco);
    quadroTeste q;
    do
        if (!s->aguardarPedido(336, &q))
            return false;
    while (q.numero(0) != marco);
    return !s->aguardarPedido(codigo, nullptr, 0);
}

void tst_janela_veiculo_ocorrencias::atualizar(quint64 ocooid, char situacao, quint32 tipo, const QString& login)
{
    // Read before the event goes out, because a conclusion removes the occurrence from the cache
    // and its configuration with it.
    const dadosOcorrencia antes = s->conf().getOcorrencia(ocooid);
    s->central().eventos().enviar(P::quadro('E', 7, ticketEvento++,
                                            P::bloco({P::u64(0, ocooid), P::u8(1, quint8(situacao)),
                                                      P::latin1(2, antes.getEventoConf()), P::latin1(3, login),
                                                      P::latin1(4, QStringLiteral("2024-03-06 11:12:13")),
                                                      P::u32(5, tipo)})));
    // A viewed mark keeps the occurrence and changes its login; the other situations used here
    // remove it. Looking up an id the cache no longer holds gives an occurrence with id 0, which
    // is what the second wait expects.
    if (situacao == 'V')
        ESPERAR_IGUAL(s->conf().getOcorrencia(ocooid).getLoginVisualizador(), login);
    else
        ESPERAR_IGUAL(s->conf().getOcorrencia(ocooid).getOcooid(), quint64(0));
}

int tst_janela_veiculo_ocorrencias::alertasNoCache() const
{
    int n = 0;
    // Kind 2 of tree is the alerts tree, as opposed to 0 for free text and 3 for macros. Each
    // match adds one, so the result can be set against the number in the tab's title.
    for (const dadosOcorrencia& o : s->conf().getOcorrencias(veioid))
        n += sFrameEvento::tipoDaOcorrencia(o.getEveoid()) == 2;
    return n;
}

// ---- the trees ---------------------------------------------------------------------------------

void tst_janela_veiculo_ocorrencias::arvoresAoAbrir()
{
    frmVeiculo* w = janela();
    QVERIFY(abrir(veioid));
    QCOMPARE(titulo(w, w->tabAlertas), QStringLiteral("Alertas (700)"));
    QCOMPARE(titulo(w, w->tabTextoLivre), QStringLiteral("Texto livre (150)"));
    QCOMPARE(titulo(w, w->tabMacros), QStringLiteral("Macros (150)"));
    const QList<sFrameEvento*> arvores = w->findChildren<sFrameEvento*>();
    QCOMPARE(arvores.size(), 3);
    QStringList totais;
    for (sFrameEvento* f : arvores)
        totais << QString::number(f->getTipo()) + QLatin1Char(':') + f->raiz()->text(1);
    // findChildren() order is not part of what is tested, so the entries are sorted before the
    // comparison. The three totals add up to the thousand: 150 + 700 + 150.
    totais.sort();
    QCOMPARE(totais, QStringList({"0:Total=150", "2:Total=700", "3:Total=150"}));

    // One 'V' per unviewed configuration, for its newest occurrence; none for kinds 2, 3, 5 and 8.
    QHash<QPair<QString, quint32>, quint64> esperados;
    for (const C::ocorrencia& o : mil) {
        if (!o.dtVisualizado.isEmpty() || o.eveoid == 2 || o.eveoid == 3 || o.eveoid == 5 || o.eveoid == 8)
            continue;
        quint64& id = esperados[qMakePair(o.configuracao, o.eveoid)];
        // A configuration met for the first time starts at 0, so the first id always wins. With
        // unviewed ids 10 and 12 under the same configuration and kind, only 12 stays expected.
        id = qMax(id, o.ocooid);
    }
    QVERIFY(!esperados.isEmpty());
    QSet<quint64> ids;
    const QList<QPair<quint64, char>> enviados = statusEnviados();
    for (const auto& e : enviados) {
        QCOMPARE(e.second, 'V');
        ids.insert(e.first);
    }
    // The number is compared as well as the set, since a mark sent twice would vanish in the set.
    QCOMPARE(enviados.size(), esperados.size());
    const QList<quint64> valores = esperados.values();
    QCOMPARE(ids, QSet<quint64>(valores.begin(), valores.end()));
}

void tst_janela_veiculo_ocorrencias::eventosDoServidor()
{
    frmVeiculo* w = janela();
    QVERIFY(abrir(veioid));
    statusEnviados();
    // Kind-7 'V': the login and date on the row, and on the earlier rows of its alert.
    QList<dadosOcorrencia> alertas;
    for (const dadosOcorrencia& o : s->conf().getOcorrencias(veioid))
        if (sFrameEvento::tipoDaOcorrencia(o.getEveoid()) == 2 && o.getEveoid() != 4 && o.getEveoid() != 6)
            alertas << o;
    // A copy, as its id and kind are still needed after the central has removed the occurrence.
    const dadosOcorrencia alvo = alertas.first();
    atualizar(alvo.getOcooid(), 'V', alvo.getEveoid(), QStringLiteral("op9"));
    ESPERAR_VERDADE(!w->findChildren<QTreeWidget*>().isEmpty());
    QTreeWidget* arvoreAlertas = nullptr;
    for (sFrameEvento* f : w->findChildren<sFrameEvento*>())
        if (f->getTipo() == 2)
            arvoreAlertas = f->arvore();
    // Counts the rows that show the text in some column. The break keeps a row with the text in
    // two columns from counting twice.
    auto linhasCom = [&](const QString& texto) {
        int n = 0;
        for (QTreeWidgetItemIterator it(arvoreAlertas); *it; ++it)
            for (int c = 0; c < arvoreAlertas->columnCount(); ++c)
                if ((*it)->text(c) == texto) {
                    ++n;
                    break;
                }
        return n;
    };
    // The cache also marks the earlier occurrences of the same alert, so the number of rows
    // expected in the tree is taken from it rather than fixed at one.
    int mesmoAlerta = 0;
    for (const dadosOcorrencia& o : s->conf().getOcorrencias(veioid))
        mesmoAlerta += o.getLoginVisualizador() == QLatin1String("op9");
    QVERIFY(mesmoAlerta >= 1);
    ESPERAR_IGUAL(linhasCom(QStringLiteral("op9")), mesmoAlerta);

    // Kind-7 'C': the alert and its earlier rows go, and the count with them.
    const int antes = alertasNoCache();
    atualizar(alvo.getOcooid(), 'C', alvo.getEveoid());
    const int depois = alertasNoCache();
    QVERIFY(depois < antes);
    // atualizar() has already waited for the cache, but the tree may follow later, so the title is
    // waited for.
    ESPERAR_IGUAL(titulo(w, w->tabAlertas), QStringLiteral("Alertas (%1)").arg(depois));
    // On kind 4, every kind-4 row.
    for (const dadosOcorrencia& o : s->conf().getOcorrencias(veioid))
        if (o.getEveoid() == 4) {
            atualizar(o.getOcooid(), 'C', 4);
            break;
        }
    // One conclusion was sent for a single kind-4 occurrence, yet none of that kind may remain.
    for (const dadosOcorrencia& o : s->conf().getOcorrencias(veioid))
        QVERIFY(o.getEveoid() != 4);
    ESPERAR_IGUAL(titulo(w, w->tabAlertas), QStringLiteral("Alertas (%1)").arg(alertasNoCache()));
    // 'O' on a free text removes that one.
    for (const dadosOcorrencia& o : s->conf().getOcorrencias(veioid))
        if (o.getEveoid() == 2) {
            atualizar(o.getOcooid(), 'O', 2);
            break;
        }
    ESPERAR_IGUAL(titulo(w, w->tabTextoLivre), QStringLiteral("Texto livre (149)"));
    // Marks and conclusions that come from the central must not be sent back to it.
    QVERIFY(statusEnviados().isEmpty());

    // A new alert (event 6): its 'V' goes out, the trees are not reloaded.
    const QString alertasAntes = titulo(w, w->tabAlertas);
    C::ocorrencia nova = C::ocorrenciaN(5000);
    nova.ocooid = 0x0400000001ULL;
    nova.veioid = veioid;
    nova.eveoid = 77;
    nova.configuracao = QStringLiteral("NOVO ALERTA");
    s->central().eventos().enviar(frotaTeste::eventoOcorrencia(nova, ticketEvento++));
    ESPERAR_IGUAL(s->conf().getOcorrencia(nova.ocooid).getOcooid(), nova.ocooid);
    const QList<QPair<quint64, char>> enviados = statusEnviados();
    QVERIFY(enviados.contains(qMakePair(nova.ocooid, 'V')));
    // The cache now holds one more alert than the title shows. The title catches up only at a
    // reload, such as the one semDireitoOuOculta() asks for.
    QCOMPARE(titulo(w, w->tabAlertas), alertasAntes);
}

void tst_janela_veiculo_ocorrencias::semDireitoOuOculta()
{
    frmVeiculo* w = janela();
    QVERIFY(abrir(veioid));
    statusEnviados();
    // Hidden: a new occurrence sends nothing; the pending list's reply reloads without marks.
    w->accept();
    C::ocorrencia nova = C::ocorrenciaN(5001);
    nova.ocooid = 0x0400000002ULL;
    nova.veioid = veioid;
    nova.eveoid = 78;
    nova.configuracao = QStringLiteral("OUTRO ALERTA");
    s->central().eventos().enviar(frotaTeste::eventoOcorrencia(nova, ticketEvento++));
    ESPERAR_IGUAL(s->conf().getOcorrencia(nova.ocooid).getOcooid(), nova.ocooid);
    QVERIFY(statusEnviados().isEmpty());
    const int alertas = alertasNoCache();
    // Confirms that the title is out of date first. Otherwise the wait below could succeed without
    // a reload having taken place.
    QVERIFY(titulo(w, w->tabAlertas) != QStringLiteral("Alertas (%1)").arg(alertas));
    emit s->janela()->dispatcher()->requestUpdateOccurrences();
    ESPERAR_IGUAL(titulo(w, w->tabAlertas), QStringLiteral("Alertas (%1)").arg(alertas));
    QVERIFY(statusEnviados().isEmpty());

    // Without window right 5: the trees are emptied and no mark goes out.
    const quint64 direitos = s->conf().getPermVisualizacao();
    // Right 5 is bit 5, and 1 << 5 = 32; the other rights stay as they were.
    s->conf().setPermVisualizacao(direitos & ~quint64(32));
    QVERIFY(abrir(veioid));
    // Restored before the checks, since a failing check leaves the function and the later tests
    // need the right. The trees were loaded without it and stay empty.
    s->conf().setPermVisualizacao(direitos);
    QCOMPARE(titulo(w, w->tabAlertas), QStringLiteral("Alertas (0)"));
    QCOMPARE(titulo(w, w->tabMacros), QStringLiteral("Macros (0)"));
    for (sFrameEvento* f : w->findChildren<sFrameEvento*>())
        QCOMPARE(f->raiz()->childCount(), 0);
    QVERIFY(statusEnviados().isEmpty());
}

void tst_janela_veiculo_ocorrencias::status()
{
    frmVeiculo* w = janela();
    // Indexed by tree kind. The kinds are 0, 2 and 3, so entry 1 stays null and must not be used.
    sFrameEvento* arvores[4] = {};
    for (sFrameEvento* f : w->findChildren<sFrameEvento*>())
        arvores[f->getTipo()] = f;
    quadroTeste q;
    // Takes the next 37 and compares all five of its fields. Because it does not search for a
    // match, successive calls also check the order in which the statuses went out.
    auto frame37 = [&](quint64 id, quint32 tipo, char status, const QString& conf) {
        if (!s->aguardarPedido(37, &q))
            return false;
        return q.numero(0) == id && q.numero(1) == tipo && q.numero(2) == kUmAlerta && char(q.numero(3)) == status
               && q.texto(4) == conf;
    };
    // The request for more occurrences must carry the filter order and the count from the
    // settings, then the vehicle.
    auto pedido405 = [&] {
        return s->aguardarPedido(405, &q) && q.numero(0) == quint64(s->conf().getOrdemFiltro())
               && q.numero(1) == quint64(s->conf().getNumOcorrencias()) && q.numero(2) == kUmAlerta;
    };
    QVERIFY(abrir(kUmAlerta));
    statusEnviados();
    // The kind-7 alert and the kind-4 notice share this tree, hence two.
    QCOMPARE(titulo(w, w->tabAlertas), QStringLiteral("Alertas (2)"));
    dadosOcorrencia alerta = s->conf().getOcorrencia(0x0300000007ULL);
    dadosOcorrencia aviso = s->conf().getOcorrencia(0x0300000004ULL);
    dadosOcorrencia macro = s->conf().getOcorrencia(0x0300000003ULL);
    dadosOcorrencia texto = s->conf().getOcorrencia(0x0300000002ULL);

    // One conclusion: 'C' ('O' for kind 4); two alerts loaded, so no 405.
    emit arvores[2]->concluirOcorrencia(alerta);
    QVERIFY(frame37(alerta.getOcooid(), 7, 'C', QStringLiteral("UNICA 7")));
    emit arvores[2]->concluirOcorrencia(aviso);
    QVERIFY(frame37(aviso.getOcooid(), 4, 'O', QStringLiteral("UNICA 4")));
    QVERIFY(nenhumPedido(405));
    // The conclude-all of the alerts tree, answered "&Sim": one 'C' per root child, kind 4 too, then 405.
    s->prompts().respostasBotao.enqueue(0);
    // The answer has to be queued before the click, because click() runs the connected slots
    // before it returns. The two conclusions sent earlier removed nothing locally, as the central
    // has not confirmed them, so both alerts are still there to be concluded.
    arvores[2]->findChild<QPushButton*>(QStringLiteral("btnConcluirTodos"))->click();
    // Gathered in a set because the order of the two conclusions does not matter here.
    QSet<QPair<quint64, char>> todos;
    for (int i = 0; i < 2; ++i) {
        QVERIFY(s->aguardarPedido(37, &q));
        todos.insert(qMakePair(quint64(q.numero(0)), char(q.numero(3))));
    }
    // The notice goes out as 'C' this time, although concluding it alone sent 'O'.
    const QSet<QPair<quint64, char>> esperados{{alerta.getOcooid(), 'C'}, {aviso.getOcooid(), 'C'}};
    QCOMPARE(todos, esperados);
    QVERIFY(pedido405());
    // An unviewed macro opened: 'I', then 'O' on "&Concluir"; the only macro loaded: 405.
    arvores[3]->arvore()->setCurrentItem(arvores[3]->raiz()->child(0)->childCount()
                                             ? arvores[3]->raiz()->child(0)->child(0)
                                             : arvores[3]->raiz()->child(0));
    s->prompts().respostasBotao.enqueue(0);
    arvores[3]->findChild<QPushButton*>(QStringLiteral("btnConcluir"))->click();
    // The order matters: opening the unviewed macro reports 'I' before the conclusion reports 'O'.
    QVERIFY(frame37(macro.getOcooid(), 3, 'I', QStringLiteral("UNICA 3")));
    QVERIFY(frame37(macro.getOcooid(), 3, 'O', QStringLiteral("UNICA 3")));
    QVERIFY(pedido405());
    // The free-text tree's status and reference point go through as they come.
    emit arvores[0]->atualizarOcorrenciaStatus(texto, 'I');
    QVERIFY(frame37(texto.getOcooid(), 2, 'I', QStringLiteral("UNICA 2")));
    QVERIFY(nenhumPedido(405)); // 'I' never asks for more
    emit arvores[0]->atualizarOcorrenciaStatus(texto, 'O');
    QVERIFY(frame37(texto.getOcooid(), 2, 'O', QStringLiteral("UNICA 2")));
    QVERIFY(pedido405());
    emit arvores[0]->inserirPontoReferenciaEvento(texto.getOcooid(), QStringLiteral("a b"), 60, 70);
    QVERIFY(s->aguardarPedido(260, &q));
    QCOMPARE(q.numero(0), texto.getOcooid());
    QCOMPARE(q.texto(1), QStringLiteral("a b"));
    QCOMPARE(QList<quint64>({q.numero(2), q.numero(3)}), QList<quint64>({60, 70}));
    // The administrator's conclude-all of the macros tree sends the tree's statuses.
    s->conf().setLogin(QStringLiteral("ZVK"));
    s->prompts().respostasBotao.enqueue(0);
    // Called by name through the meta-object system, so the method has to remain a slot or be
    // marked invokable, and a rename would show up only at run time.
    QMetaObject::invokeMethod(arvores[3], "concluirTodasOcorrenciasAutenticado");
    QVERIFY(frame37(macro.getOcooid(), 3, 'O', QStringLiteral("UNICA 3")));
    QVERIFY(pedido405());
    // Puts the operator's login back, so that the following tests do not run as the administrator.
    s->conf().setLogin(QStringLiteral("op1"));

    // Once the central removed the notice, the alert is the only one loaded: its conclusion asks for more.
    atualizar(aviso.getOcooid(), 'C', 4);
    // The window decides by the alerts it has loaded, so the title must drop from 2 to 1 before
    // the conclusion. With two loaded, the same conclusion asked for nothing more.
    ESPERAR_IGUAL(titulo(w, w->tabAlertas), QStringLiteral("Alertas (1)"));
    emit arvores[2]->concluirOcorrencia(alerta);
    QVERIFY(frame37(alerta.getOcooid(), 7, 'C', QStringLiteral("UNICA 7")));
    QVERIFY(pedido405());
}

// ---- free text -----------------------------------------------------------------------------------

void tst_janela_veiculo_ocorrencias::textoLivreLimites_data()
{
    QTest::addColumn<quint32>("veiculo");
    QTest::addColumn<int>("limite");
    QTest::newRow("235") << 9201u << 160;
    QTest::newRow("224") << 9202u << 900;
    QTest::newRow("202") << 9203u << 230;
    QTest::newRow("nenhum") << 9204u << 125;
    QTest::newRow("235 e 224") << 9205u << 160;
}

void tst_janela_veiculo_ocorrencias::textoLivreLimites()
{
    QFETCH(quint32, veiculo);
    QFETCH(int, limite);
    frmVeiculo* w = janela();
    QVERIFY(abrir(veiculo));
    QTextEdit* caixa = w->tabTextoLivre->findChild<QTextEdit*>();
    QLabel* contador = nullptr;
    // The label is recognised by its text, so a change to this prefix in the window has to be made
    // here too.
    for (QLabel* l : w->tabTextoLivre->findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Caracteres: ")))
            contador = l;
    QVERIFY(caixa && contador);
    // Up to the limit in lines of 40 (the line feeds count), then one more character.
    QString texto;
    // A line feed lands on positions 40, 81, 122 and so on, giving lines of exactly 40 that the
    // box does not wrap. The longest text, 900, takes 22 lines and stays under the limit of 23.
    while (texto.size() < limite)
        texto += texto.size() % 41 == 40 ? QLatin1Char('\n') : QLatin1Char('a' + texto.size() % 26);
    // Applies when the limit is a multiple of 41, such as 164, where the last position would be a
    // line feed. The extra character would then be typed on a fresh line.
    if (texto.endsWith(QLatin1Char('\n')))
        texto.back() = QLatin1Char('z');
    caixa->setPlainText(texto);
    QCOMPARE(caixa->toPlainText(), texto);
    QCOMPARE(contador->text(), QStringLiteral("Caracteres: %1").arg(limite));
    QVERIFY(s->prompts().mensagens.isEmpty());
    // The last line holds 37, 39, 25 or 2 characters for limits of 160, 900, 230 and 125. One more
    // does not pass 40, so the refusal can come only from the total.
    caixa->moveCursor(QTextCursor::End);
    QTest::keyClick(caixa, Qt::Key_X);
    QCOMPARE(caixa->toPlainText(), texto);
    QCOMPARE(contador->text(), QStringLiteral("Caracteres: %1").arg(limite));
    QCOMPARE(s->prompts().mensagens.size(), 1);
    QCOMPARE(s->prompts().mensagens.first().texto, QStringLiteral("Limite de %1 caracteres excedido!").arg(limite));
    // Closing empties the box and the counter.
    w->accept();
    QVERIFY(caixa->toPlainText().isEmpty());
    QCOMPARE(contador->text(), QStringLiteral("Caracteres: 0"));
}

void tst_janela_veiculo_ocorrencias::textoLivreTela()
{
    frmVeiculo* w = janela();
    // The limit of 900 characters leaves room to test the line rules without meeting the character
    // limit.
    QVERIFY(abrir(9202)); // keypad 224
    QTextEdit* caixa = w->tabTextoLivre->findChild<QTextEdit*>();
    // A 41st character moves to a new line with the cursor.
    caixa->setPlainText(QString(40, QLatin1Char('a')));
    caixa->moveCursor(QTextCursor::End);
    QTest::keyClick(caixa, Qt::Key_B);
    QCOMPARE(caixa->toPlainText(), QString(40, QLatin1Char('a')) + QStringLiteral("\nb"));
    // Forty letters, the inserted line feed and the typed one: 40 + 1 + 1 = 42.
    QCOMPARE(caixa->textCursor().position(), 42);
    // A pasted line of 100 gives 40, 40 and 20.
    caixa->clear();
    caixa->insertPlainText(QString(100, QLatin1Char('c')));
    QCOMPARE(caixa->toPlainText().split(QLatin1Char('\n')),
             QStringList({QString(40, 'c'), QString(40, 'c'), QString(20, 'c')}));
    QVERIFY(s->prompts().mensagens.isEmpty());
    // A 24th line: the message with 24, the text as typed.
    caixa->clear();
    QStringList linhas;
    for (int i = 0; i < 23; ++i)
        linhas << QStringLiteral("l%1").arg(i);
    caixa->setPlainText(linhas.join(QLatin1Char('\n')));
    caixa->moveCursor(QTextCursor::End);
    QTest::keyClick(caixa, Qt::Key_Return);
    // 23 lines hold 22 line feeds, and Return adds one, making 24 lines. Unlike the character
    // limit, the line limit warns but leaves the text in place.
    QCOMPARE(caixa->toPlainText().count(QLatin1Char('\n')), 23);
    QCOMPARE(s->prompts().mensagens.size(), 1);
    QCOMPARE(s->prompts().mensagens.first().titulo, QStringLiteral("Erro de preenchimento"));
    QCOMPARE(s->prompts().mensagens.first().texto,
             QStringLiteral("A mensagem pode ter no máximo 23 linhas.\nAtualmente ela esta com 24.\nTente novamente!"));
    // A 100,000-character paste: no recursion; the last accepted text comes back.
    s->prompts().mensagens.clear();
    caixa->clear();
    // This becomes the last accepted text, the one the box must return to when the paste is
    // refused.
    caixa->setPlainText(QStringLiteral("ok"));
    caixa->moveCursor(QTextCursor::End);
    caixa->insertPlainText(QString(100000, QLatin1Char('d')));
    QCOMPARE(caixa->toPlainText(), QStringLiteral("ok"));
    QVERIFY(!s->prompts().mensagens.isEmpty());
    QCOMPARE(s->prompts().mensagens.last().texto, QStringLiteral("Limite de 900 caracteres excedido!"));
}

void tst_janela_veiculo_ocorrencias::textoLivreEnvio()
{
    frmVeiculo* w = janela();
    QPushButton* enviar = w->findChild<QPushButton*>(QStringLiteral("btnEnviarTextoLivre"));
    QVERIFY(enviar);
    quadroTeste q;
    struct caso
    {
        quint32 veiculo;
        QString texto;
        QString enviado;
    };
    const QString um(QChar(1));
    // Keypads 224 and 202 get character 1 in place of each line feed, while 235 gets the line feed
    // itself. On 224 a text of two line feeds is still sent, as two such characters.
    for (const caso& c : {caso{9202, "a\nb", "a" + um + "b"}, caso{9203, "a\nb", "a" + um + "b"},
                          caso{9201, "a\nb", "a\nb"}, caso{9202, "\n\n", um + um}}) {
        QVERIFY(abrir(c.veiculo));
        QTextEdit* caixa = w->tabTextoLivre->findChild<QTextEdit*>();
        caixa->setPlainText(c.texto);
        enviar->click();
        QVERIFY(s->aguardarPedido(11, &q));
        QCOMPARE(q.numero(0), quint64(c.veiculo));
        QCOMPARE(q.texto(1), c.enviado);
        QVERIFY(caixa->toPlainText().isEmpty());
    }
    // Blank (no terminal screen): refused; without command right 5: nothing sent, the text kept.
    QVERIFY(abrir(9201));
    QTextEdit* caixa = w->tabTextoLivre->findChild<QTextEdit*>();
    caixa->setPlainText(QStringLiteral("  \n "));
    enviar->click();
    QCOMPARE(s->prompts().mensagens.size(), 1);
    QCOMPARE(s->prompts().mensagens.first().texto, QStringLiteral("Deve ser digitado um texto para envio!"));
    // A blank text is refused and the box is emptied; the refusal for lack of the right, tested
    // next, keeps what was typed.
    QVERIFY(caixa->toPlainText().isEmpty());
    s->prompts().mensagens.clear();
    const quint64 direitos = s->conf().getPermComando();
    s->conf().setPermComando(direitos & ~quint64(32));
    caixa->setPlainText(QStringLiteral("guardado"));
    enviar->click();
    // Given back before the checks, so that a failing one does not leave the session without the
    // right.
    s->conf().setPermComando(direitos);
    QCOMPARE(s->prompts().mensagens.size(), 1);
    QCOMPARE(s->prompts().mensagens.first().titulo, QStringLiteral("Restrição"));
    QCOMPARE(s->prompts().mensagens.first().texto, QStringLiteral("Permissão negada!"));
    QCOMPARE(caixa->toPlainText(), QStringLiteral("guardado"));
    // Covers both refusals above, since the 11s of the accepted texts were already consumed in the
    // loop.
    QVERIFY(nenhumPedido(11));
    // Plain text only: a pasted picture loads nothing.
    QVERIFY(!caixa->acceptRichText());
}

// ---- panic test ----------------------------------------------------------------------------------

void tst_janela_veiculo_ocorrencias::panicoTeste()
{
    frmVeiculo* w = janela();
    // Builds the expected picture: a taller image is scaled down to the icon height and a smaller
    // one is left as it is. The result is an image so that pixels can be compared.
    auto icone = [](const char* nome) {
        const QPixmap p(QStringLiteral(":/main/imagens/") + QLatin1String(nome));
        return (p.height() > frmVeiculo::kAlturaIcone ? p.scaledToHeight(frmVeiculo::kAlturaIcone, Qt::SmoothTransformation) : p)
            .toImage();
    };
    quadroTeste q;
    QVERIFY(abrir(9201));
    // Requests for other ids are passed over, and q keeps the one for this vehicle so that the
    // reply answers it.
    do
        QVERIFY(s->aguardarPedido(336, &q));
    while (q.numero(0) != 9201);
    s->responder(q, P::bloco({P::u32(0, 9201), P::u8(1, 1)}));
    ESPERAR_IGUAL(w->lblPixmapPanicoTeste->pixmap(Qt::ReturnByValue).toImage(), icone("ativado.png"));
    // Another vehicle's state leaves it alone; 2 is off.
    QSignalSpy estados(s->janela()->dispatcher(), &comandos::sig_estadoVeiculoPanicoTeste);
    s->janela()->principal()->atuPanicoTeste(this, 9202);
    do
        QVERIFY(s->aguardarPedido(336, &q));
    while (q.numero(0) != 9202);
    s->responder(q, P::bloco({P::u32(0, 9202), P::u8(1, 0)}));
    // The signal shows that the other vehicle's reply has been handled. Without this wait the icon
    // might look unchanged merely because the reply had not arrived yet.
    ESPERAR_IGUAL(estados.size(), 1);
    QCOMPARE(w->lblPixmapPanicoTeste->pixmap(Qt::ReturnByValue).toImage(), icone("ativado.png"));
    // Asks again for the vehicle on show, so that the reply with state 2 has to switch the icon
    // from on to off.
    s->janela()->principal()->atuPanicoTeste(this, 9201);
    do
        QVERIFY(s->aguardarPedido(336, &q));
    while (q.numero(0) != 9201);
    s->responder(q, P::bloco({P::u32(0, 9201), P::u8(1, 2)}));
    ESPERAR_IGUAL(w->lblPixmapPanicoTeste->pixmap(Qt::ReturnByValue).toImage(), icone("desativado.png"));
}

QTEST_MAIN(tst_janela_veiculo_ocorrencias)
#include "tst_janela_veiculo_ocorrencias.moc"
