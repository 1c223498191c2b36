// The map's four list windows (ZPT areas, polygon areas, reference points, routes) through the
// real main window against the scripted central: rights, requests and their own replies,
// filter and selection, deletes, the main window's follow-ups and logout, and the route-file
// import with its readers.
#include "cargateste.h"
#include "cliconf.h"
#include "dadosareazpt.h"
#include "frmcadarea.h"
#include "frmcadareazpt.h"
#include "frmcadpontoreferencia.h"
#include "frmcadrota.h"
#include "frmmain.h"
#include "graphicsimagemareazpt.h"
#include "graphicsimagempontoreferencia.h"
#include "importacaorotas.h"
#include "janelasubstituta.h"
#include "protocoloteste.h"
#include "registrojanelas.h"
#include "roteiromapa.h"
#include "sessaoteste.h"
#include "slistamapa.h"
#include "smapa.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QtTest>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <memory>

using P = protocoloTeste;

namespace {

// The reply builders below turn these three values into a full server record, filling the
// remaining fields with constants. The lists show them as "login: nome", so item 21 reads "op1:
// CENTRO NORTE".
struct registro
{
    quint32 id;
    QString nome;
    QString login;
};

// Three items; the filter "centro" keeps the first by its name and the second by its login.
const QList<registro> kTres = {{21, QStringLiteral("CENTRO NORTE"), QStringLiteral("op1")},
                               {22, QStringLiteral("Porto"), QStringLiteral("centroeste")},
                               {23, QStringLiteral("Porto Sul"), QStringLiteral("op2")}};
// A single record whose id and text share nothing with kTres, so a reply delivered to the wrong
// window shows up in the row count as well as in the row text.
const QList<registro> kOutra = {{31, QStringLiteral("Outra"), QStringLiteral("op9")}};

// Builds the answer to request 190: one block per record, the first argument of each field being
// its index, then all blocks joined into one array reply. The name goes in field 1 and the login
// in field 7; the coordinates in fields 3 to 6 are the same for each record.
QByteArray respostaZpt(const QList<registro>& rs)
{
    QList<QByteArray> b;
    for (const registro& r : rs)
        b << P::bloco({P::u32(0, r.id), P::latin1(1, r.nome), P::latin1(2, QString()), P::real(3, -23.60),
                       P::real(4, -46.62), P::real(5, -23.61), P::real(6, -46.61), P::latin1(7, r.login),
                       P::latin1(8, QString()), P::u32(9, 0)});
    return cargaTeste::blocoArrays(b);
}

// Answer to request 410. The login sits in field 3 here, not in field 7 as for the ZPT areas, so
// the builders can't be swapped. An empty list gives an array reply without blocks.
QByteArray respostaAreas(const QList<registro>& rs)
{
    QList<QByteArray> b;
    for (const registro& r : rs)
        b << P::bloco({P::u32(0, r.id), P::latin1(1, r.nome), P::u16(2, 3), P::latin1(3, r.login),
                       P::latin1(4, QString()), P::u8(5, 0)});
    return cargaTeste::blocoArrays(b);
}

// Answer to request 41. The name is in field 2 and the login in field 10, because a second number
// follows the id.
QByteArray respostaPontos(const QList<registro>& rs)
{
    QList<QByteArray> b;
    for (const registro& r : rs)
        b << P::bloco({P::u32(0, r.id), P::u32(1, 0), P::latin1(2, r.nome), P::latin1(3, QString()),
                       P::real(4, -23.60), P::real(5, -46.62), P::real(6, -23.61), P::real(7, -46.61),
                       P::latin1(8, QString()), P::u8(9, 0), P::latin1(10, r.login), P::u8(11, 0)});
    return cargaTeste::blocoArrays(b);
}

// Answer to request 26. The 300 in field 2 is what the window appends to the row text, so it has
// to agree with the " Raio: 300 metros" suffix in kCasos.
QByteArray respostaRotas(const QList<registro>& rs)
{
    QList<QByteArray> b;
    for (const registro& r : rs)
        b << P::bloco({P::u32(0, r.id), P::latin1(1, r.nome), P::u32(2, 300), P::u16(3, 0), P::u16(4, 2),
                       P::latin1(5, r.login)});
    return cargaTeste::blocoArrays(b);
}

// One row per window: what differs between the four lists.
struct casoLista
{
    // Serves two lookups: as the key given to the main window, and as the exact meta-object class
    // name sought among a second map's children.
    const char* classe;
    // A pointer to member, so the same row can trigger the action on the dock map or on a second
    // map with (m->*c.acao).
    QAction* sMapa::*acao;
    // The viewing right the action needs. The refusal test grants the complement, ~bit, so this
    // right alone is missing.
    quint64 bit;
    const char* tituloRecusa;
    // Whether triggering the action empties the configuration's cache before the reply arrives. It
    // is false for the polygon areas, whose cached entries stay while the request is pending.
    bool limpaCache;
    quint16 codigoLista;
    quint16 codigoExcluir;
    QByteArray (*resposta)(const QList<registro>&);
    // Tells whether the cache counts as empty. Areas and routes accept up to one entry as empty;
    // ZPT areas and points must have none.
    bool (*cacheVazio)(cliConf&);
    const char* sufixo;
    // Empty selection: the box of "show on the map" and of "take off the map" (null: none).
    const char* tituloExibir;
    const char* textoExibir;
    const char* tituloRemover;
    const char* textoRemover;
    // Delete with a current item and no selection: the box after the question (null: none).
    const char* textoExcluirSemSelecao;
    const char* pergunta;
    // Signal signature for QSignalSpy, null in the route row. Tests that build a spy from it must
    // leave that row out, which the botaoSelTodos condition does.
    const char* sinalExibir;
    const char* sinalExcluir;
    const char* botaoExibir;
    const char* botaoRemover;
    const char* botaoExcluir;
    // Null for the routes, whose list takes a single selection. It doubles as the condition that
    // keeps the route row out of the multi-selection tests.
    const char* botaoSelTodos;
};

// The order is part of the contract: tests address index 0 as the ZPT areas, 2 as the points and 3
// as the routes, and the logout test expects just index 0 to stay open.
const casoLista kCasos[] = {
    {"frmCadAreaZpt", &sMapa::actCadastroAreaZpt, 0x20000, "Restrição de acesso", true, 190, 192, &respostaZpt,
     [](cliConf& c) { return c.getAreasZpt().isEmpty(); }, "", "Exibir Área ZPT",
     "Uma Área ZPT deve ser selecionada!", "Remover área ZPT", "Uma área ZPT deve ser selecionada!",
     "Uma área ZPT deve ser selecionada!", "Tem certeza que deseja excluir esta(s) Área(s) ZPT?",
     SIGNAL(exibirAreaZpt(QList<uint32_t>)), SIGNAL(excluirAreaZpt(QObject*, uint32_t)), "Exibir no mapa",
     "Remover do mapa", "Excluir", "Selecionar Todos"},
    {"frmCadArea", &sMapa::actCadastroArea, 0x80, "Restrição", false, 410, 34, &respostaAreas,
     [](cliConf& c) { return c.getAreas().size() <= 1; }, "", nullptr, nullptr, nullptr, nullptr, nullptr,
     "Tem certeza que deseja excluir esta Área?", SIGNAL(exibirArea(QList<uint32_t>)),
     SIGNAL(excluirArea(QObject*, uint32_t)), "Exibir no mapa", "&Remover do mapa", "E&xcluir",
     "&Selecionar todos"},
    {"frmCadPontoReferencia", &sMapa::actCadastroPontoReferencia, 0x40, "Restrição", true, 41, 40, &respostaPontos,
     [](cliConf& c) { return c.getPontosReferencia(false).isEmpty(); }, "", nullptr, nullptr, nullptr, nullptr,
     nullptr, "Tem certeza que deseja excluir este(s) ponto(s)?", SIGNAL(exibirPontoReferencia(QList<uint32_t>)),
     SIGNAL(excluirPontoReferencia(QObject*, uint32_t)), "E&xibir no mapa", "&Remover do mapa", "E&xcluir",
     "&Selecionar todos"},
    {"frmCadRota", &sMapa::actCadastroRota, 0x100, "Restrição", true, 26, 25, &respostaRotas,
     [](cliConf& c) { return c.getRotas().size() <= 1; }, " Raio: 300 metros", nullptr, nullptr, nullptr, nullptr,
     nullptr, "Tem certeza que deseja excluir esta rota?", nullptr, SIGNAL(excluirRota(QObject*, uint32_t)),
     "Exi&bir no mapa", "&Remover rotas do mapa", "E&xcluir", nullptr},
};

// Finds a button by its exact text, "&" mnemonic included, and returns the first match or null.
// Callers click the result directly, so a label changed in a window must be changed in kCasos or
// in the test as well.
QPushButton* botao(QWidget* w, const QString& texto)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == texto)
            return b;
    return nullptr;
}

// Copies the number in the host's byte order; on a little-endian machine 250 becomes FA 00 00 00.
QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    std::memcpy(b.data(), &v, 4);
    return b;
}

// Goes through memcpy because the offsets used here, such as 516, are not multiples of 8, and
// reading a double through a cast pointer would be undefined. The caller has to make sure that
// eight bytes exist from pos on.
double leReal(const QByteArray& b, int pos)
{
    double v = 0;
    std::memcpy(&v, b.constData() + pos, 8);
    return v;
}

// Identity: the readers' own values, before any datum.
void semDatum(double la, double lo, double& las, double& los)
{
    las = la;
    los = lo;
}

// Has the same signature as semDatum, so either can be handed to the readers as their converter.
// For latitude -23.5 and longitude -46.6 the result is about -23.499508108 and -46.599553724, the
// values the single-route test expects.
void sad69(double la, double lo, double& las, double& los)
{
    cliConf c;
    c.converterWgs84Sad69(la, lo, las, los);
}

// A multi-route line: name in 0-19, coordinates at 50.
QByteArray linhaRota(const QByteArray& nome, const QByteArray& coordenadas = "233000S0463600W")
{
    // 20 columns of name plus 30 dots put the coordinates at column 50. A name longer than 20
    // would not be cut and would push them to the right. The default reads as 23°30'00" S and
    // 46°36'00" W, that is -23.5 and -46.6.
    return nome.leftJustified(20, ' ') + QByteArray(30, '.') + coordenadas;
}

} // namespace

// One logged-in session serves the whole class. Qt Test runs the slots in declaration order, so
// the test that logs out is declared last; the others rely on the login and on init() to undo what
// the previous test left in the windows and in the request queue.
class tst_listasMapa : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void direitoPedidoEResposta_data();
    void direitoPedidoEResposta();
    void filtroESelecionarTodos_data();
    void filtroESelecionarTodos();
    void selecaoVazia_data();
    void selecaoVazia();
    void excluir_data();
    void excluir();
    void rotaAtual();
    void editarAreaZpt();
    void seguimentos();

    void leitorRotaUnica_data();
    void leitorRotaUnica();
    void leitorVariasRotas_data();
    void leitorVariasRotas();
    void importarVarias();
    void importarVariasContagem_data();
    void importarVariasContagem();
    void importarEPlotar();
    void arquivoRuim_data();
    void arquivoRuim();

    void sairEConfiguracoes();

private:
    sMapa* mapa() const { return m_s->janela<sMapa>(); }
    // Without a map it finds the dock map's window, otherwise the one belonging to the given map.
    sListaMapa* lista(const casoLista& c, sMapa* m = nullptr) const;
    const casoLista& caso() const;
    int contar(quint16 codigo) const;
    // Shows the dock map's list and answers it with the three items.
    void carregar(const casoLista& c);

    std::unique_ptr<sessaoTeste> m_s;
    std::unique_ptr<roteiroMapa> m_roteiro;
    // Holds the route files the import tests write; the directory is removed together with the
    // test object.
    QTemporaryDir m_pasta;
};

void tst_listasMapa::initTestCase()
{
    // A stand-in area registration window, to ask for a ZPT save of its own.
    substituirFabrica("FrmCadAreaOnline", &janelaSubstituta::fabricar);
    // Created after the factory was replaced, so that the main window it brings up already gets
    // the substitute registration window.
    m_s.reset(new sessaoTeste);
    m_roteiro.reset(new roteiroMapa(m_s->central()));
    QVERIFY(m_s->logar());
    QVERIFY(mapa());
    // Field 3 of a 268 request holds the byte count of the payload that follows, as importarVarias
    // checks: 1064 for two points. The scripted central has to know this to read the raw bytes
    // after the fields.
    m_s->principal().esperarPayload(268, 3);
    // The point lists are answered by the tests themselves, not by the login's script.
    m_s->principal().roteiro('C', 41, {});
}

void tst_listasMapa::cleanupTestCase()
{
    // The session goes first, so its windows are gone before the factory entry is restored.
    m_s.reset();
    substituirFabrica("FrmCadAreaOnline", nullptr);
}

void tst_listasMapa::init()
{
    // Requests an earlier test left unanswered are not this test's.
    for (quint16 codigo : {190, 410, 41, 26, 36, 27, 25, 34, 40, 192, 268, 191, 38})
        while (m_s->aguardarPedido(codigo, nullptr, 1)) {
        }
    // All rights back, since the refusal test takes one away and could have stopped before
    // restoring it.
    m_s->conf().setPermVisualizacao(~0ULL);
    for (const casoLista& c : kCasos)
        if (sListaMapa* l = lista(c)) {
            // A window still waiting for a reply is disabled, and clicks on its buttons would do
            // nothing. Hiding it lets the next test see whether an action really shows it.
            l->hide();
            l->setEnabled(true);
        }
}

// The dock map's window is looked up through the main window, another map's among that map's
// direct children. The name comparison is exact, so a subclass would not match. Returns null when
// nothing is found, which init() relies on to skip a missing window.
sListaMapa* tst_listasMapa::lista(const casoLista& c, sMapa* m) const
{
    if (!m)
        return qobject_cast<sListaMapa*>(m_s->janela()->janela(c.classe));
    for (QObject* o : m->children())
        if (qstrcmp(o->metaObject()->className(), c.classe) == 0)
            return qobject_cast<sListaMapa*>(o);
    return nullptr;
}

// Works only inside a test whose data function ran CASOS, since it fetches the "indice" column.
// The reference points into the constant table and stays valid for the whole run.
const casoLista& tst_listasMapa::caso() const
{
    QFETCH(int, indice);
    return kCasos[indice];
}

// Counts the 'C' frames with this code received so far, including those aguardarPedido has already
// handed out. The total grows across tests, so callers take a count beforehand and compare the
// difference.
int tst_listasMapa::contar(quint16 codigo) const
{
    int n = 0;
    for (const quadroTeste& q : m_s->principal().recebidos())
        n += q.tipo == 'C' && q.codigo == codigo;
    return n;
}

// Leaves the dock map's window visible, enabled and holding ids 21, 22 and 23 in rows 0, 1 and 2.
// A failed QVERIFY in here returns from this helper, not from the test that called it.
void tst_listasMapa::carregar(const casoLista& c)
{
    (mapa()->*c.acao)->trigger();
    quadroTeste q;
    QVERIFY(m_s->aguardarPedido(c.codigoLista, &q));
    m_s->responder(q, c.resposta(kTres));
    sListaMapa* l = lista(c);
    // The reply arrives through the event loop, so the row count means something only once the
    // window has been enabled again.
    ESPERAR_VERDADE(l->isEnabled());
    QCOMPARE(l->lista()->count(), 3);
}

// The condition is pasted into the loop and may use its index i: CASOS(true) adds four rows, while
// CASOS(kCasos[i].botaoSelTodos) adds three, without the routes.
#define CASOS(filtro)                                                                                                 \
    QTest::addColumn<int>("indice");                                                                                 \
    for (int i = 0; i < int(sizeof kCasos / sizeof kCasos[0]); ++i)                                                  \
        if (filtro)                                                                                                  \
            QTest::newRow(kCasos[i].classe) << i;

void tst_listasMapa::direitoPedidoEResposta_data()
{
    CASOS(true)
}

// Runs in stages on the same windows: refusal, first load, a second request left pending, then a
// second map whose reply is delivered before the pending one.
void tst_listasMapa::direitoPedidoEResposta()
{
    const casoLista& c = caso();
    sMapa* m = mapa();
    sListaMapa* l = lista(c);
    QVERIFY(l);
    QVERIFY((m->*c.acao)->isEnabled());
    GravadorInterface& g = m_s->prompts();

    // Without its bit: the box, and neither window nor request.
    const int antes = contar(c.codigoLista);
    // Every other right stays granted, so the box can come from no other missing right.
    m_s->conf().setPermVisualizacao(~c.bit);
    g.mensagens.clear();
    (m->*c.acao)->trigger();
    QCOMPARE(g.mensagens.size(), 1);
    QCOMPARE(g.mensagens.at(0).titulo, QString::fromUtf8(c.tituloRecusa));
    QCOMPARE(g.mensagens.at(0).texto, QStringLiteral("Permissão negada!"));
    QVERIFY(!l->isVisible());
    m_s->conf().setPermVisualizacao(~0ULL);

    // With it: the request, the window shown disabled; its own reply fills and enables it.
    (m->*c.acao)->trigger();
    quadroTeste q1;
    QVERIFY(m_s->aguardarPedido(c.codigoLista, &q1));
    QCOMPARE(contar(c.codigoLista), antes + 1);
    // The command stored under the ticket remembers which window asked. This is what lets the
    // later stages tell two windows with the same request code apart.
    QCOMPARE(m_s->conf().getComando(q1.ticket).solicitante.data(), static_cast<QObject*>(l));
    QVERIFY(l->isVisible());
    QVERIFY(!l->isEnabled());
    m_s->responder(q1, c.resposta(kTres));
    ESPERAR_VERDADE(l->isEnabled());
    QCOMPARE(l->lista()->count(), 3);
    // For the routes the expected text is "op1: CENTRO NORTE Raio: 300 metros"; the other rows
    // have an empty suffix.
    QCOMPARE(l->lista()->item(0)->text(), QStringLiteral("op1: CENTRO NORTE") + QLatin1String(c.sufixo));
    QCOMPARE(sListaMapa::idDe(l->lista()->item(0)), 21u);

    // Shown again: the cache cleared first, or not, as the window's row says.
    QVERIFY(!c.cacheVazio(m_s->conf()));
    (m->*c.acao)->trigger();
    // Checked between the trigger and the reply, because the reply would fill the cache again. The
    // check before the trigger proves there was something to clear.
    QCOMPARE(c.cacheVazio(m_s->conf()), c.limpaCache);
    // This request is kept in q1 and left unanswered until the second map has its own reply, so
    // the two replies arrive in the reverse of the order they were asked.
    QVERIFY(m_s->aguardarPedido(c.codigoLista, &q1));

    // A second map's list asks for itself; each reply reaches only its own list.
    QMetaObject::invokeMethod(m_s->janela(), "novaJanelaMapa");
    // The new map is recognised as the central widget of a visible QMainWindow. Windows from
    // earlier rows were hidden at the end of the test, so they do not match.
    sMapa* segundo = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* mw = qobject_cast<QMainWindow*>(w))
            if (auto* s = qobject_cast<sMapa*>(mw->centralWidget()); s && mw->isVisible())
                segundo = s;
    QVERIFY(segundo && segundo != m);
    sListaMapa* l2 = lista(c, segundo);
    QVERIFY(l2 && l2 != l);
    (segundo->*c.acao)->trigger();
    quadroTeste q2;
    QVERIFY(m_s->aguardarPedido(c.codigoLista, &q2));
    QCOMPARE(m_s->conf().getComando(q2.ticket).solicitante.data(), static_cast<QObject*>(l2));
    m_s->responder(q2, c.resposta(kOutra));
    ESPERAR_VERDADE(l2->isEnabled());
    QCOMPARE(l2->lista()->count(), 1);
    QCOMPARE(l2->lista()->item(0)->text(), QStringLiteral("op9: Outra") + QLatin1String(c.sufixo));
    // The dock map's window is still waiting, and its three rows are those of the first load:
    // asking again does not empty the list.
    QVERIFY(!l->isEnabled());
    QCOMPARE(l->lista()->count(), 3);
    m_s->responder(q1, c.resposta(kTres));
    ESPERAR_VERDADE(l->isEnabled());
    QCOMPARE(l->lista()->count(), 3);
    QCOMPARE(l2->lista()->count(), 1);
    // Hidden so that the next row's search for a visible map window does not find this one.
    segundo->window()->hide();
}

void tst_listasMapa::filtroESelecionarTodos_data()
{
    // The routes have no "select all" button, so their row is left out.
    CASOS(kCasos[i].botaoSelTodos)
}

void tst_listasMapa::filtroESelecionarTodos()
{
    const casoLista& c = caso();
    carregar(c);
    sListaMapa* l = lista(c);
    QListWidget* lw = l->lista();
    // Lower case on purpose: it has to match "CENTRO NORTE" in the first item's name as well as
    // "centroeste" in the second item's login.
    l->filtro()->setText(QStringLiteral("centro"));
    QCOMPARE(lw->item(0)->isHidden(), false);
    QCOMPARE(lw->item(1)->isHidden(), false);
    QCOMPARE(lw->item(2)->isHidden(), true);
    botao(l, QString::fromUtf8(c.botaoSelTodos))->click();
    // Three, although the filter hides the third row: "select all" takes hidden rows too.
    QCOMPARE(lw->selectedItems().size(), 3);
    QSignalSpy exibir(l, c.sinalExibir);
    botao(l, QString::fromUtf8(c.botaoExibir))->click();
    // One signal carries the whole selection rather than one signal per item.
    QCOMPARE(exibir.count(), 1);
    QVERIFY(!l->isVisible());
    // On the map, all three: the ZPT rectangles and the points drawn, the areas' vertices asked for.
    QList<uint32_t> desenhados;
    for (graphicsImagemAreaZpt* z : mapa()->lstAreasZpt)
        desenhados << z->areaZpt.getId();
    for (graphicsImagemPontoReferencia* p : mapa()->lstPontosReferencia)
        desenhados << p->pontoReferencia.getPoreoid();
    // ZPT areas and points can be drawn from what the list reply brought. Polygon areas can't, as
    // that reply holds no vertices, so the map sends one request 36 per area, in list order.
    if (c.codigoLista == 190 || c.codigoLista == 41)
        for (quint32 id : {21u, 22u, 23u})
            QVERIFY(desenhados.contains(id));
    else
        for (quint32 id : {21u, 22u, 23u}) {
            quadroTeste q;
            QVERIFY(m_s->aguardarPedido(36, &q));
            QCOMPARE(q.numero(0), quint64(id));
        }
    // Closing clears the filter.
    l->show();
    // The window was hidden by the show button and the filter still applied, so both are set up
    // again before closing.
    l->filtro()->setText(QStringLiteral("centro"));
    l->reject();
    QVERIFY(l->filtro()->text().isEmpty());
    QVERIFY(!lw->item(2)->isHidden());
}

void tst_listasMapa::selecaoVazia_data()
{
    CASOS(kCasos[i].botaoSelTodos)
}

// The window must stay open and emit nothing when there is nothing to show or remove. Whether a
// box explains this depends on the row: the ZPT window has one for each button, the other two stay
// silent.
void tst_listasMapa::selecaoVazia()
{
    const casoLista& c = caso();
    carregar(c);
    sListaMapa* l = lista(c);
    l->lista()->clearSelection();
    GravadorInterface& g = m_s->prompts();
    QSignalSpy exibir(l, c.sinalExibir);
    const struct
    {
        const char* botao;
        const char* titulo;
        const char* texto;
    } acoes[] = {{c.botaoExibir, c.tituloExibir, c.textoExibir}, {c.botaoRemover, c.tituloRemover, c.textoRemover}};
    for (const auto& a : acoes) {
        g.mensagens.clear();
        botao(l, QString::fromUtf8(a.botao))->click();
        // A null title in the row means that no box is expected.
        QCOMPARE(g.mensagens.size(), a.titulo ? 1 : 0);
        if (a.titulo) {
            QCOMPARE(g.mensagens.at(0).titulo, QString::fromUtf8(a.titulo));
            QCOMPARE(g.mensagens.at(0).texto, QString::fromUtf8(a.texto));
        }
        QVERIFY(l->isVisible());
    }
    QCOMPARE(exibir.count(), 0);
}

void tst_listasMapa::excluir_data()
{
    CASOS(kCasos[i].botaoSelTodos)
}

// The stages share one loaded list, and the first three must leave its rows untouched, since the
// last one deletes exactly those three.
void tst_listasMapa::excluir()
{
    const casoLista& c = caso();
    carregar(c);
    sListaMapa* l = lista(c);
    QListWidget* lw = l->lista();
    GravadorInterface& g = m_s->prompts();
    QSignalSpy pedidos(l, c.sinalExcluir);
    QPushButton* excluir = botao(l, QString::fromUtf8(c.botaoExcluir));

    // No current item: not even the question.
    lw->setCurrentItem(nullptr);
    lw->clearSelection();
    g.mensagens.clear();
    excluir->click();
    QVERIFY(g.mensagens.isEmpty());

    // A current item, nothing selected: the question ("&Sim"), then the row's answer; nothing sent.
    lw->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    // NoUpdate moves the current item without selecting it, and the clearing drops whatever
    // selection is left. Current and selected are separate in Qt, and the window asks its question
    // on the first but deletes the second.
    lw->clearSelection();
    QVERIFY(lw->currentItem());
    excluir->click();
    QVERIFY(g.mensagens.size() >= 1);
    QCOMPARE(g.mensagens.at(0).texto, QString::fromUtf8(c.pergunta));
    QCOMPARE(g.mensagens.at(0).titulo, l->windowTitle());
    // The ZPT window adds a second box saying that an area must be selected; the others end with
    // the question alone.
    QCOMPARE(g.mensagens.size(), c.textoExcluirSemSelecao ? 2 : 1);
    if (c.textoExcluirSemSelecao)
        QCOMPARE(g.mensagens.at(1).texto, QString::fromUtf8(c.textoExcluirSemSelecao));
    QCOMPARE(pedidos.count(), 0);
    QCOMPARE(lw->count(), 3);

    // "&Não" changes nothing.
    lw->selectAll();
    // Queues button index 1, "&Não", for one question. Once the queue is empty the recorder
    // answers "&Sim" again, which the next click needs.
    g.respostasBotao << 1;
    excluir->click();
    QCOMPARE(pedidos.count(), 0);
    QCOMPARE(lw->count(), 3);

    // Three selected: three requests with their ids, the items gone at once.
    excluir->click();
    // Checked before any of the requests is answered: the rows disappear on sending, not on the
    // server's confirmation.
    QCOMPARE(lw->count(), 0);
    for (quint32 id : {21u, 22u, 23u}) {
        quadroTeste q;
        QVERIFY(m_s->aguardarPedido(c.codigoExcluir, &q));
        QCOMPARE(q.numero(0), quint64(id));
    }
}

// The route window works on the current item instead of a set of selected ones, so it has a test
// of its own for what the other windows check through their selection.
void tst_listasMapa::rotaAtual()
{
    const casoLista& c = kCasos[3];
    carregar(c);
    sListaMapa* l = lista(c);
    QListWidget* lw = l->lista();
    QCOMPARE(lw->selectionMode(), QAbstractItemView::SingleSelection);
    GravadorInterface& g = m_s->prompts();
    QSignalSpy pontos(l, SIGNAL(getPontosRota(QObject*, uint32_t, bool)));

    // No current item: the three do nothing and the window stays.
    lw->setCurrentItem(nullptr);
    g.mensagens.clear();
    for (const char* t : {"&Editar", "Exi&bir no mapa", "E&xcluir"})
        botao(l, QString::fromUtf8(t))->click();
    QVERIFY(g.mensagens.isEmpty());
    QCOMPARE(pontos.count(), 0);
    QVERIFY(l->isVisible());

    // "Exi&bir no mapa" and "&Editar": the cached points emptied, 27 with the flag kept.
    for (const bool editar : {false, true}) {
        l->show();
        lw->setCurrentRow(1);
        // Some cached points first (the answer to an earlier 27), so the clearing shows.
        if (editar)
            QVERIFY(!m_s->conf().getPontosRota().isEmpty());
        botao(l, QString::fromUtf8(editar ? "&Editar" : "Exi&bir no mapa"))->click();
        QVERIFY(!l->isVisible());
        QVERIFY(m_s->conf().getPontosRota().isEmpty());
        quadroTeste q;
        QVERIFY(m_s->aguardarPedido(27, &q));
        QCOMPARE(q.numero(0), quint64(22));
        const stComando cmd = m_s->conf().getComando(q.ticket);
        QCOMPARE(cmd.solicitante.data(), static_cast<QObject*>(l));
        // The flag that separates editing from showing is kept as the second parameter of the
        // stored command, where it can be read back once the points arrive.
        QCOMPARE(cmd.parametros.toList().value(1).toBool(), editar);
        m_s->responder(q, cargaTeste::blocoArrays({P::bloco({P::u16(0, 1), P::latin1(1, QStringLiteral("P1")),
                                                             P::u32(2, 300), P::real(3, -23.6),
                                                             P::real(4, -46.6)})}));
        // Waits until the answer has been processed, otherwise the next pass could look at the
        // cache too early.
        ESPERAR_VERDADE(!m_s->conf().getPontosRota().isEmpty());
    }

    // "E&xcluir": 25 with the current id, the row gone at once.
    l->show();
    // Row 2 is the item with id 23, the id the request must carry.
    lw->setCurrentRow(2);
    botao(l, QStringLiteral("E&xcluir"))->click();
    QCOMPARE(lw->count(), 2);
    quadroTeste q;
    QVERIFY(m_s->aguardarPedido(25, &q));
    QCOMPARE(q.numero(0), quint64(23));

    // "&Remover rotas do mapa" hides the window; the map drops its route.
    QSignalSpy remover(l, SIGNAL(removerRota()));
    botao(l, QStringLiteral("&Remover rotas do mapa"))->click();
    QCOMPARE(remover.count(), 1);
    QVERIFY(!l->isVisible());
}

// Covers the two selections that editing refuses, none and more than one. Each gives a box with
// its own text, and no edit signal leaves the window.
void tst_listasMapa::editarAreaZpt()
{
    const casoLista& c = kCasos[0];
    carregar(c);
    sListaMapa* l = lista(c);
    GravadorInterface& g = m_s->prompts();
    QSignalSpy editar(l, SIGNAL(editarAreaZpt(dadosAreaZpt&)));
    const struct
    {
        QList<int> linhas;
        const char* texto;
    } casos[] = {{{}, "Selecione uma área ZPT para editar!"},
                 {{0, 2}, "Selecione somente uma área ZPT para editar!"}};
    for (const auto& k : casos) {
        l->lista()->clearSelection();
        // Rows 0 and 2 are selected one by one; the selection was cleared just before, so the
        // previous case adds nothing.
        for (int i : k.linhas)
            l->lista()->item(i)->setSelected(true);
        g.mensagens.clear();
        botao(l, QStringLiteral("Editar"))->click();
        QCOMPARE(g.mensagens.size(), 1);
        QCOMPARE(g.mensagens.at(0).titulo, QStringLiteral("Editar"));
        QCOMPARE(g.mensagens.at(0).texto, QString::fromUtf8(k.texto));
    }
    QCOMPARE(editar.count(), 0);
}

void tst_listasMapa::seguimentos()
{
    sListaMapa* pontos = lista(kCasos[2]);
    sListaMapa* zpt = lista(kCasos[0]);
    tcpClient* p = m_s->janela()->principal();

    // An accepted point insert shows the dock map's point list, which asks again.
    const int antes41 = contar(41);
    // A plain QObject as the one who asks shows that the point list opens without the request
    // coming from a map or from the list itself.
    QObject tabela;
    p->inserirPontoReferencia(&tabela, QStringLiteral("t"), QString(), -25.0, -49.0, -25.1, -48.9, QString(), 0);
    quadroTeste q;
    QVERIFY(m_s->aguardarPedido(38, &q));
    m_s->responder(q, P::bloco({P::u32(0, 501)}));
    ESPERAR_VERDADE(pontos->isVisible());
    QVERIFY(m_s->aguardarPedido(41));
    // Exactly one more request: opening the window asks once.
    QCOMPARE(contar(41), antes41 + 1);

    // An accepted ZPT save: the area registration window's does not reopen the list; any other does.
    const int antes190 = contar(190);
    QObject* cadastro = m_s->janela()->janela("FrmCadAreaOnline");
    QVERIFY(cadastro);
    QObject mapaQualquer;
    // The registration window goes first. The count after both saves is one higher than before, so
    // one of the two did not reopen the list, and the visible window shows that the other did.
    for (QObject* quem : {cadastro, &mapaQualquer}) {
        p->inserirAtualizarAreaZpt(quem, 9, QStringLiteral("Z"), QString(), -23.6, -46.6, -23.61, -46.59, false);
        QVERIFY(m_s->aguardarPedido(191, &q));
        m_s->responder(q, P::bloco({P::u32(0, 9), P::u8(1, 1)}));
    }
    ESPERAR_VERDADE(zpt->isVisible());
    QVERIFY(m_s->aguardarPedido(190));
    QCOMPARE(contar(190), antes190 + 1);
}

// ---- route files ---------------------------------------------------------------------------

void tst_listasMapa::leitorRotaUnica_data()
{
    QTest::addColumn<QByteArray>("arquivo");
    QTest::addColumn<bool>("datum");
    QTest::addColumn<QList<double>>("latitudes");
    QTest::addColumn<QList<double>>("longitudes");
    // The first line is a header and is skipped. In the next one the latitude takes columns 0 to 6
    // and the longitude starts at column 11: 23 + 30/60 = 23.5, negative for S, then shifted by
    // the datum to -23.499508108.
    QTest::newRow("sul e oeste, datum") << QByteArray("cabecalho\n233000S    0463600W") << true
                                         << QList<double>{-23.499508108} << QList<double>{-46.599553724};
    QTest::newRow("so o cabecalho") << QByteArray("cabecalho\n") << false << QList<double>{} << QList<double>{};
    // The first line is dropped even when it looks like a coordinate. The second gives 10 + 15/60
    // = 10.25, positive for N, and 10.0 for E.
    QTest::newRow("primeira linha ignorada")
        << QByteArray("233000S    0463600W\n101500N    0100000E") << false << QList<double>{10.25}
        << QList<double>{10.0};
    // Only capital S and W make a value negative; the lower-case letters leave 23.5 and 46.6
    // positive.
    QTest::newRow("minusculas positivas") << QByteArray("x\n233000s    0463600w") << false << QList<double>{23.5}
                                          << QList<double>{46.6};
    // Seven characters of latitude and four blanks are enough for a point; the absent longitude
    // counts as 0.
    QTest::newRow("11 caracteres") << QByteArray("x\n233000S    ") << false << QList<double>{-23.5}
                                   << QList<double>{0.0};
    // The four-character line gives no point, and the carriage returns do not disturb the columns.
    QTest::newRow("curta e cr") << QByteArray("x\r\n2330\r\n233000S    0463600W\r\n") << false
                                << QList<double>{-23.5} << QList<double>{-46.6};
    QTest::newRow("nan inf expoente") << QByteArray("x\nnan000Sxxxx1e9inf00W") << false << QList<double>{-0.0}
                                      << QList<double>{-0.0};
    // The lengths are given explicitly because a QByteArray made from a plain C string would stop
    // at the null. What follows the null adds no point to the one before it.
    QTest::newRow("depois do nulo") << QByteArray("x\n101500N    0100000E\n", 22) + QByteArray("\0" "9", 2)
                                    << false << QList<double>{10.25} << QList<double>{10.0};
}

void tst_listasMapa::leitorRotaUnica()
{
    QFETCH(QByteArray, arquivo);
    QFETCH(bool, datum);
    QFETCH(QList<double>, latitudes);
    QFETCH(QList<double>, longitudes);
    QList<double> la, lo;
    importacaoRotas::lerRotaUnica(importacaoRotas::linhas(arquivo), datum ? &sad69 : &semDatum, &la, &lo);
    QCOMPARE(la.size(), latitudes.size());
    QCOMPARE(lo.size(), longitudes.size());
    // The sizes were compared first, so the index is valid in all four lists. A tolerance of 1e-9
    // degrees is about a tenth of a millimetre on the ground.
    for (int i = 0; i < la.size(); ++i) {
        QVERIFY2(qAbs(la.at(i) - latitudes.at(i)) < 1e-9, qPrintable(QString::number(la.at(i), 'f', 10)));
        QVERIFY2(qAbs(lo.at(i) - longitudes.at(i)) < 1e-9, qPrintable(QString::number(lo.at(i), 'f', 10)));
    }
}

// Unlike the single-route format there is no header: the first line already belongs to a route.
// Neighbouring lines with the same name make one route.
void tst_listasMapa::leitorVariasRotas_data()
{
    QTest::addColumn<QByteArray>("arquivo");
    QTest::addColumn<QStringList>("rotas"); // "name:points"
    const QByteArray a = linhaRota("A"), b = linhaRota("B");
    QTest::newRow("A A B com quebra final") << a + '\n' + a + '\n' + b + '\n' << QStringList{"A:2", "B:1"};
    QTest::newRow("B sem quebra final") << a + '\n' + a + '\n' + b << QStringList{"A:2", "B:1"};
    // Names are compared with case, so "A" and "a" are two routes.
    QTest::newRow("caixa diferente") << a + '\n' + linhaRota("a") << QStringList{"A:1", "a:1"};
    // The padding to 20 columns ends both names in blanks; the expected "A" shows that they are
    // trimmed.
    QTest::newRow("brancos no fim do nome") << linhaRota("A  ") + '\n' + a << QStringList{"A:2"};
    // Only neighbouring lines are joined. An "A" after "B" starts a third route instead of adding
    // to the first.
    QTest::newRow("nome repetido depois") << a + '\n' + b + '\n' + a << QStringList{"A:1", "B:1", "A:1"};
    // The line "C" ends before column 50 and yields no point, and a route without points is not
    // returned.
    QTest::newRow("rota sem ponto") << QByteArray("C") + '\n' + a << QStringList{"A:1"};
    // An empty line closes the current route, so the same name after it starts a new one.
    QTest::newRow("linha em branco termina") << a + "\n\n" + a << QStringList{"A:1", "A:1"};
}

void tst_listasMapa::leitorVariasRotas()
{
    QFETCH(QByteArray, arquivo);
    QFETCH(QStringList, rotas);
    // The radius 250 is not in the file; the reader copies it into each point.
    const QList<importacaoRotas::rota> r = importacaoRotas::lerVariasRotas(importacaoRotas::linhas(arquivo),
                                                                         &semDatum, 250);
    QStringList obtidas;
    for (const importacaoRotas::rota& x : r) {
        obtidas << QStringLiteral("%1:%2").arg(x.nome).arg(x.pontos.size());
        for (const ponto& p : x.pontos) {
            QCOMPARE(p.latitude, -23.5);
            QCOMPARE(p.longitude, -46.6);
            QCOMPARE(p.raio, 250u);
        }
    }
    QCOMPARE(obtidas, rotas);
    // Fields that only toDouble would take count 0.
    const QList<importacaoRotas::rota> z = importacaoRotas::lerVariasRotas(
        {linhaRota("Z", "nan +5N1e90030E")}, &semDatum, 100);
    QCOMPARE(z.size(), 1);
    QCOMPARE(z.at(0).pontos.at(0).latitude, 0.0);
    // Degrees "1e9" count 0 and minutes are 00, so the 30 seconds alone remain: 30/3600, about
    // 0.00833.
    QCOMPARE(z.at(0).pontos.at(0).longitude, 30.0 / 3600.0);
}

void tst_listasMapa::importarVarias()
{
    sListaMapa* l = lista(kCasos[3]);
    GravadorInterface& g = m_s->prompts();
    const QString caminho = m_pasta.filePath(QStringLiteral("rotas.txt"));
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Two points for A and one for B, with no newline at the end, so the last line has to be read
    // without one.
    f.write(linhaRota("A") + '\n' + linhaRota("A", "101500N0100000E") + '\n' + linhaRota("B"));
    f.close();
    const int antes = contar(268);
    // Answers are queued before the import starts, since it opens its dialogs while invokeMethod
    // is still running.
    g.respostasDialogo << [](QDialog* d) {
        d->findChild<QSpinBox*>(QStringLiteral("spbRaio"))->setValue(250);
        return int(QDialog::Accepted);
    };
    g.arquivos << caminho;
    g.mensagens.clear();
    QMetaObject::invokeMethod(l, "importarVarias");
    QCOMPARE(g.mensagens.size(), 1);
    QCOMPARE(g.mensagens.at(0).titulo, QStringLiteral("Cadastro de Rotas"));
    QCOMPARE(g.mensagens.at(0).texto, QStringLiteral("Informações enviadas ao servidor!"));
    const struct
    {
        const char* nome;
        QList<QPair<double, double>> pontos;
    } esperadas[] = {{"A", {{-23.5, -46.6}, {10.25, 10.0}}}, {"B", {{-23.5, -46.6}}}};
    // Requests are expected in file order, A before B.
    for (const auto& e : esperadas) {
        quadroTeste q;
        QVERIFY(m_s->aguardarPedido(268, &q));
        QCOMPARE(q.texto(0), QString::fromLatin1(e.nome));
        QCOMPARE(q.numero(1), quint64(250));
        QCOMPARE(q.numero(2), quint64(1));
        // Each point takes 512 + 4 + 8 + 8 = 532 bytes, so route A announces 1064 and route B 532.
        // The announced count must equal the bytes that really follow.
        QCOMPARE(q.numero(3), quint64(532 * e.pontos.size()));
        QCOMPARE(q.payload.size(), 532 * e.pontos.size());
        for (int i = 0; i < e.pontos.size(); ++i) {
            // Within a point: 512 zero bytes, the radius at 512, the longitude at 516 and the
            // latitude at 524. The longitude comes first, the reverse of the order in the file.
            const int base = 532 * i;
            QCOMPARE(q.payload.mid(base, 512), QByteArray(512, '\0'));
            QCOMPARE(q.payload.mid(base + 512, 4), le32(250));
            double las = 0, los = 0;
            // The file's coordinates go through the SAD69 conversion before being sent, so the
            // expected values are made with the same function.
            sad69(e.pontos.at(i).first, e.pontos.at(i).second, las, los);
            QCOMPARE(leReal(q.payload, base + 516), los);
            QCOMPARE(leReal(q.payload, base + 524), las);
        }
    }
    // Two routes, two requests, however many points they have.
    QCOMPARE(contar(268), antes + 2);
}

// What the multi-route import tells: no route found (nothing sent), or the routes sent and those
// left out for having no point.
void tst_listasMapa::importarVariasContagem_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<int>("enviadas");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("texto");
    const QString enviadas = QStringLiteral("Informações enviadas ao servidor!");
    // Lines of the single-route format end well before column 50, so no route gets a point. The
    // user is told that nothing was found, and no counts are given.
    QTest::newRow("arquivo de rota única") << QByteArray("Rota X\n233000S    0463600W\n233100S    0463700W\n") << 0
                                           << "Cadastro de Rotas" << "Nenhuma rota encontrada no arquivo!";
    QTest::newRow("só linhas em branco") << QByteArray("\n\n") << 0 << "Cadastro de Rotas"
                                         << "Nenhuma rota encontrada no arquivo!";
    // A and B are sent and C is left out, so the box gets a second line with the counts 2 and 1.
    QTest::newRow("uma rota sem pontos")
        << linhaRota("A") + "\nC\n" + linhaRota("B") << 2 << "Cadastro de Rotas"
        << enviadas + QStringLiteral("\nRotas enviadas: 2. Rotas sem pontos, não enviadas: 1.");
    // With nothing left out, the box keeps its short text without counts.
    QTest::newRow("todas com pontos") << linhaRota("A") + '\n' + linhaRota("B") << 2 << "Cadastro de Rotas" << enviadas;
}

void tst_listasMapa::importarVariasContagem()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(int, enviadas);
    QFETCH(QString, titulo);
    QFETCH(QString, texto);
    auto* l = qobject_cast<frmCadRota*>(lista(kCasos[3]));
    GravadorInterface& g = m_s->prompts();
    const QString caminho = m_pasta.filePath(QStringLiteral("contagem.txt"));
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
    f.close();
    // Accepts the radius dialog as it opens, without touching the value; the radius plays no part
    // in this test.
    g.respostasDialogo << [](QDialog*) { return int(QDialog::Accepted); };
    g.arquivos.clear();
    g.arquivos << caminho;
    g.mensagens.clear();
    QSignalSpy inserir(l, &frmCadRota::inserirRota);
    QMetaObject::invokeMethod(l, "importarVarias");
    // Counts the window's own signal, one per route sent, instead of waiting for requests at the
    // central.
    QCOMPARE(inserir.count(), enviadas);
    QCOMPARE(g.mensagens.size(), 1);
    QCOMPARE(g.mensagens.at(0).titulo, titulo);
    QCOMPARE(g.mensagens.at(0).texto, texto);
    g.arquivos.clear();
}

void tst_listasMapa::importarEPlotar()
{
    auto* l = qobject_cast<frmCadRota*>(lista(kCasos[3]));
    GravadorInterface& g = m_s->prompts();
    const QString caminho = m_pasta.filePath(QStringLiteral("cabecalho.txt"));
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The newline at the end matters: a header followed by an empty second line is accepted as a
    // route without points, while a lone line without a newline is refused, as arquivoRuim checks.
    f.write("so o cabecalho\n");
    f.close();
    QSignalSpy plotar(l, &frmCadRota::criarRotaPontos);
    l->show();
    g.arquivos << caminho;
    QMetaObject::invokeMethod(l, "importar");
    QCOMPARE(plotar.count(), 1);
    // The signal is emitted even with an empty list of latitudes.
    QVERIFY(plotar.at(0).at(0).value<QList<double>>().isEmpty());
    QVERIFY(!l->isVisible());
    // The map starts an empty route named "Rota importada".
    QCOMPARE(mapa()->rotnomeEdicao, QStringLiteral("Rota importada"));
    // Id 0 marks the route being edited as not belonging to a stored one.
    QCOMPARE(mapa()->rotoidEdicao, 0u);
}

void tst_listasMapa::arquivoRuim_data()
{
    QTest::addColumn<QString>("metodo");
    QTest::addColumn<bool>("raioAceito");
    QTest::addColumn<QString>("arquivo"); // "": the file dialog cancelled; "-": a missing file
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<bool>("erro");
    QTest::newRow("raio cancelado") << "importarVarias" << false << "x.txt" << QByteArray("a\nb") << false;
    QTest::newRow("arquivo cancelado, varias") << "importarVarias" << true << "" << QByteArray() << false;
    QTest::newRow("arquivo cancelado, uma") << "importar" << true << "" << QByteArray() << false;
    QTest::newRow("arquivo ausente") << "importar" << true << "-" << QByteArray() << true;
    // The content would be a valid coordinate line, but a file with a single line is an error in
    // both imports.
    QTest::newRow("uma linha, uma") << "importar" << true << "x.txt" << QByteArray("233000S    0463600W") << true;
    QTest::newRow("uma linha, varias") << "importarVarias" << true << "x.txt" << linhaRota("A") << true;
    QTest::newRow("vazio") << "importarVarias" << true << "x.txt" << QByteArray() << true;
}

// Separates the two ways of not importing: a cancelled dialog ends silently, an unusable file
// shows one box. Neither plots nor inserts a route.
void tst_listasMapa::arquivoRuim()
{
    QFETCH(QString, metodo);
    QFETCH(bool, raioAceito);
    QFETCH(QString, arquivo);
    QFETCH(QByteArray, conteudo);
    QFETCH(bool, erro);
    auto* l = qobject_cast<frmCadRota*>(lista(kCasos[3]));
    GravadorInterface& g = m_s->prompts();
    // Stays empty for the cancelled case, since an empty path is what a cancelled file dialog
    // returns.
    QString caminho;
    if (arquivo == QLatin1String("-")) {
        caminho = m_pasta.filePath(QStringLiteral("nao_existe.txt"));
    } else if (!arquivo.isEmpty()) {
        caminho = m_pasta.filePath(arquivo);
        // The file object ends with this block, which closes it and writes its content to disk
        // before the import reads it.
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    // Only the multi-route import asks for a radius. An answer queued for the other one would stay
    // behind and be used by a later dialog.
    if (metodo == QLatin1String("importarVarias"))
        g.respostasDialogo << [raioAceito](QDialog*) { return raioAceito ? int(QDialog::Accepted) : 0; };
    g.arquivos.clear();
    g.arquivos << caminho;
    g.mensagens.clear();
    QSignalSpy plotar(l, &frmCadRota::criarRotaPontos);
    QSignalSpy inserir(l, &frmCadRota::inserirRota);
    QMetaObject::invokeMethod(l, metodo.toLatin1().constData());
    QCOMPARE(g.mensagens.size(), erro ? 1 : 0);
    if (erro) {
        QCOMPARE(g.mensagens.at(0).titulo, QStringLiteral("Arquivo"));
        QCOMPARE(g.mensagens.at(0).texto, QStringLiteral("Erro no arquivo!"));
    }
    QCOMPARE(plotar.count() + inserir.count(), 0);
    // A path the import did not take would otherwise answer the next file dialog.
    g.arquivos.clear();
}

// ---- logout, last ---------------------------------------------------------------------------

void tst_listasMapa::sairEConfiguracoes()
{
    // Fills and opens the four windows first, so that the empty lists and closed windows after the
    // logout are a real change.
    for (int i = 0; i < 4; ++i)
        carregar(kCasos[i]);
    sMapa* m = mapa();
    // Gives the map a route in progress, so that the logout has one to drop.
    m->criarRotaPontos({-23.5, -23.6}, {-46.6, -46.7});
    QVERIFY(m->ultimoPontoRota);
    // Different sizes per window, so that a size saved under another window's group would be
    // noticed.
    const struct
    {
        const char* classe;
        const char* grupo;
        QSize tamanho;
    } grupos[] = {{"frmCadRota", "janCadRota", {611, 411}},
                  {"frmCadArea", "janCadArea", {612, 412}},
                  {"frmCadPontoReferencia", "janCadPontoReferencia", {613, 413}}};
    for (const auto& gr : grupos)
        qobject_cast<QWidget*>(m_s->janela()->janela(gr.classe))->resize(gr.tamanho);

    // Index 0 accepts the question asked when logging out; calling logar() on a connected session
    // ends it.
    m_s->prompts().respostasBotao.enqueue(0);
    m_s->janela()->logar();
    ESPERAR_IGUAL(m_s->janela()->getEstadoLogin(), frmMain::DESLOGADO);
    // Every list empty; the ZPT list stays open, the others are closed; the map drops its route.
    for (int i = 0; i < 4; ++i) {
        sListaMapa* l = lista(kCasos[i]);
        QCOMPARE(l->lista()->count(), 0);
        // Index 0 is the ZPT list, the one the logout leaves open.
        QCOMPARE(l->isVisible(), i == 0);
    }
    QVERIFY(!m->ultimoPontoRota);
    // Opens the same user settings as the program, to read what the logout wrote: each group holds
    // its window's size under "size".
    QSettings conf(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"),
                   QStringLiteral("vendaral"));
    for (const auto& gr : grupos)
        QCOMPARE(conf.value(QLatin1String(gr.grupo) + QLatin1String("/size")).toSize(), gr.tamanho);

    // The next login reads them back (its load asks for the points).
    m_s->principal().roteiro('C', 41, {servidorTeste::ack(cargaTeste::blocoArrays({}))});
    // A size unlike the saved ones, so that the values compared after the login can only come from
    // the settings.
    for (const auto& gr : grupos)
        qobject_cast<QWidget*>(m_s->janela()->janela(gr.classe))->resize(200, 150);
    QVERIFY(m_s->relogar());
    for (const auto& gr : grupos)
        QCOMPARE(qobject_cast<QWidget*>(m_s->janela()->janela(gr.classe))->size(), gr.tamanho);
}

// Generates a main() that creates the application object and runs the class. The .moc include
// after it is needed because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(tst_listasMapa)
#include "tst_listas_mapa.moc"
