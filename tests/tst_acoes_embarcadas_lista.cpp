// KRX600 embedded actions through the real main window and the scripted central: the list (its
// eight requests, rows, detail, delete and close), the editor's form against
// tests/dados/dlgcadacaoembarcadadetalhekrx600.txt, its opening, RB72 macro lists, point-group
// names and camera controls, and the search picker in its four modes.
#include "acoesembarcadasteste.h"
#include "apoiojanelas.h"
#include "cliconf.h"
#include "comandos.h"
#include "frmbuscar.h"
#include "frmcadacaoembarcadadetalhekrx600.h"
#include "frmcadacaoembarcadakrx600.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "interfaceroteiro.h"
#include "macrosrb72teste.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "sframeeventoitemacaozpt.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using P = protocoloTeste;
using A = acoesEmbarcadasTeste::acao;
using E = macrosRb72Teste::entrada;
namespace T = acoesEmbarcadasTeste;

namespace {

// Looks a widget up by its object name anywhere below o, not just among direct children. The
// result is null when no child has that name or when the named child is of another class, and most
// callers use it unchecked. A renamed widget in the form therefore shows up as a crash in these
// tests, unless the call is wrapped in a check.
template <class C>
C* filho(QObject* o, const char* nome)
{
    return o->findChild<C*>(QString::fromLatin1(nome));
}

// The rows' texts from top to bottom, so a whole list can be compared in one step, order included.
QStringList textos(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// The same for a combo's entries. The "Selecione..." line counts as an entry, so a combo with
// nothing to offer gives a list of one text, not an empty one.
QStringList textos(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// The ids kept with the rows under Qt::UserRole. A row without one reads as 0, because an invalid
// QVariant converts to 0, so it would show up in a comparison instead of being skipped.
QList<quint32> ids(const QListWidget* l)
{
    QList<quint32> r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->data(Qt::UserRole).toUInt();
    return r;
}

// Takes its list by value, so the caller's copy keeps its order. Used on both sides of a
// comparison where the order of the rows is not part of what is tested.
QStringList ordenar(QStringList l)
{
    std::sort(l.begin(), l.end());
    return l;
}

// Only id and name are given, as the list reply needs no more here. Tests that open an action in
// the editor build their own with time, condition and action texts. The third name has "ç" and
// "ã", which the editor's name rule refuses when typed, and aberturaDoEditor relies on that.
const QList<A> kAcoes{{31, QStringLiteral("Bloqueio noturno")},
                      {32, QStringLiteral("Aviso de porta")},
                      {33, QStringLiteral("Ação da manhã")}};
// The order matters as well as the ids: in the layout combos index 0 is "Selecione...", so index 1
// is layout 5 and index 2 is layout 6.
const QList<QPair<quint32, QString>> kLayouts{{5, QStringLiteral("Rota Sul")}, {6, QStringLiteral("Rota Norte")}};
// Layout 5: one hidden entry (kind 1), one not at 255, one whose macro's name is blank; two listed.
const QList<E> kEntradas5{{11, QStringLiteral("Principal"), 255, 11, 0, 1, 0, 0},
                          {12, QString(), 255, 0, 0, 0, 0, 1},
                          {13, QString(), 3, 0, 0, 0, 0, 1},
                          {14, QString(), 255, 0, 0, 0, 0, 1},
                          {16, QString(), 255, 0, 0, 0, 0, 1}};
// Macro 13 again, this time at 255, so under layout 6 it is listed while under layout 5, where it
// stands at 3, it is not.
const QList<E> kEntradas6{{13, QString(), 255, 0, 0, 0, 0, 1}};
// The two blanks inside "Pátio  Norte" are deliberate: the picker first shows the name as stored
// and shows it with a single blank after a search. The other two names differ in the case of
// "abc", to prove that the search ignores case.
const QList<QPair<quint32, QString>> kAreas{
    {9, QStringLiteral("Pátio  Norte")}, {10, QStringLiteral("ABC Central")}, {11, QStringLiteral("Posto aBc")}};
const QList<QPair<quint32, QString>> kPontos{{21, QStringLiteral("Base ABC")}, {22, QStringLiteral("Doca")}};
// buscarCasosFinais uses 99 as a layout id that is absent from the cache, so 99 must not be added
// here.
const QList<QPair<quint32, QString>> kLayoutsGrupo{{7, QStringLiteral("Entregas")}, {8, QStringLiteral("Coletas")}};
// The order in which the list window sends its requests, compared as it stands in aberturaELista.
// Code 168, the list itself, must stay first: abrir and reabrir answer it through the first
// collected frame, and aberturaELista picks the frames of 317 and 184 by their positions 1 and 4.
const QList<quint16> kPedidos{168, 317, 190, 41, 184, 138, 363, 210};

// The shared examples plus macro 16, whose name is just blanks. Entry 16 of layout 5 points to it
// and must be left out of the editor's macro lists for that reason alone, since its other fields
// equal those of the listed entries 12 and 14.
QList<macrosRb72Teste::macro> macros()
{
    QList<macrosRb72Teste::macro> m = macrosRb72Teste::exemplos();
    m.append({16, QStringLiteral("   "), QString(), QString(), 0, 0, 0});
    return m;
}

// The list window's requests since frame 'desde' (by the requester kept with their ticket), in
// the order sent.
QList<quint16> pedidos(sessaoTeste& s, int desde)
{
    QList<quint16> r;
    QObject* lista = s.janela()->janela("frmCadAcaoEmbarcadaKRX600");
    const QList<quadroTeste>& f = s.principal().recebidos();
    // The code alone is not enough to tell a request of the window: the login may ask for the
    // macros (363), and tests send a 168 or a 182 on behalf of other objects. Comparing the
    // requester stored under the ticket leaves those out.
    for (int i = desde; i < f.size(); ++i)
        if (f.at(i).tipo == 'C' && kPedidos.contains(f.at(i).codigo)
            && s.conf().getComando(f.at(i).ticket).solicitante == lista)
            r << f.at(i).codigo;
    return r;
}

// Answers the eight requests of one opening, the list with 'acoes'.
bool responderAbertura(sessaoTeste& s, const QList<A>& acoes, QList<quadroTeste>* quadros = nullptr)
{
    // Waits for the requests in the order of kPedidos and gives up at the first that does not
    // come. With 'quadros' the frames are collected in that same order, so that callers can answer
    // one of them later.
    for (quint16 codigo : kPedidos) {
        quadroTeste q;
        if (!s.aguardarPedido(codigo, &q))
            return false;
        if (quadros)
            *quadros << q;
        QByteArray b;
        // The default branch stands for 210, the last code of kPedidos. A code added to that list
        // without a case of its own would be answered with the audio block.
        switch (codigo) {
        case 168: b = T::blocoAcoes(acoes); break;
        case 317: b = T::blocoMotoristas({{1, QStringLiteral("Ana Souza")}, {2, QStringLiteral("Bruno Lima")}}); break;
        case 190: b = T::blocoAreas(kAreas); break;
        case 41: b = T::blocoPontos(kPontos); break;
        case 184: b = T::blocoLayoutsGrupoPonto(kLayoutsGrupo); break;
        case 138: b = macrosRb72Teste::blocoLayouts(kLayouts); break;
        case 363: b = macrosRb72Teste::blocoMacros(macros()); break;
        default: b = T::blocoAudios({{1, QStringLiteral("Atenção")}}); break;
        }
        // The list comes last, so that the window shows over a filled cache.
        if (codigo != 168)
            s.responder(q, b);
        else if (quadros)
            quadros->last().payload = b;
    }
    // True means that seven requests were answered and 168 is still open. Its frame is the first
    // in 'quadros', with the reply block put in place of the request's payload, and the caller
    // sends it when it wants the window to appear.
    return true;
}

// The default for 'desde' is given here and must not be repeated in the definition further down,
// as C++ accepts a default argument just once per scope.
int contar(sessaoTeste& s, quint16 codigo, int desde = 0);

// What abrir hands back. The two window pointers are not owned here, and they are set together at
// the very end of abrir, so w stays null whenever a step of the opening failed. That is why each
// test checks w before it uses anything else.
struct sessao
{
    std::unique_ptr<sessaoTeste> s;
    frmCadAcaoEmbarcadaKRX600* w = nullptr;
    frmCadAcaoEmbarcadaDetalheKRX600* e = nullptr;
    int inicio = 0; // frames received before the opening
};

// The list's current row when its window shows (-2 until then).
struct linhaAoMostrar : QObject
{
    explicit linhaAoMostrar(QListWidget* l) : lista(l) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        // An event filter runs before the window handles the event itself, so the row read here is
        // the one the list had at the moment of showing. The start value -2 cannot be mistaken for
        // Qt's -1, "no current row". The filter returns false so that the event goes on to the
        // window.
        if (e->type() == QEvent::Show)
            linha = lista->currentRow();
        return false;
    }
    QListWidget* lista;
    int linha = -2;
};

// Logs in with model-1 vehicles, opens the list and answers its eight requests.
sessao abrir(sessaoTeste::opcoes o = {}, const QList<A>& acoes = kAcoes)
{
    // Replaces any fleet adjustment the caller may have put in 'o'. The other options stay as
    // given, and excluirDuranteRecarga uses that to ask for the scripted prompts.
    o.ajustarFrota = [](frotaTeste::frota& f) {
        for (auto& v : f.veiculos)
            v.modelo = 1;
        // Actuators of each type of the editor's rows, the excluded codes, and two never offered
        // (another equipment family; a type no row takes).
        const struct { quint16 id; const char* nome; char tipo; quint8 mascara; } atuadores[] = {
            {300, "Porta baú", 'G', 2},  {301, "Ignição", 'E', 2},   {302, "Pânico", 'O', 2},
            {303, "Temperatura", 'R', 2}, {304, "Satélite", 'H', 2},  {305, "Engate", 'J', 2},
            {306, "Saída 1", 'S', 2},    {640, "Buzzer", 'S', 2},     {641, "Pisca", 'S', 3},
            {212, "Excluído E", 'E', 2}, {220, "Excluído S", 'S', 2}, {517, "Só módulo", 'S', 2},
            {400, "Outra família", 'S', 1}, {401, "Tipo K", 'K', 2}};
        // The names decide the order in which the editor offers actuators of one type. Among type
        // S, "Buzzer" 640, "Pisca" 641, "Saída 1" 306 and "Só módulo" 517 come in that order
        // although their ids do not, and linhasEItens compares exactly this.
        for (const auto& a : atuadores)
            f.registrosAtuadores << cargaTeste::registroAtuador(a.id, QString::fromUtf8(a.nome), a.tipo, a.mascara);
    };
    // From here each early return leaves w null and keeps the session in r.s, so a failure is seen
    // by the caller's check and not by a crash.
    sessao r;
    r.s = std::make_unique<sessaoTeste>(o);
    sessaoTeste& s = *r.s;
    if (!s.logar())
        return r;
    // The login's own macro request, if any, is answered first.
    for (const quadroTeste& f : QList<quadroTeste>(s.principal().recebidos()))
        if (f.tipo == 'C' && f.codigo == 363) {
            // The loop goes over a copy of the received frames, because the list may grow while
            // this waits and an iterator into the original could then be left dangling.
            quadroTeste q;
            s.aguardarPedido(363, &q);
            s.responder(q, macrosRb72Teste::blocoMacros(macros()));
        }
    // Taken after the login's requests are dealt with and before the menu is used, so that
    // counting from here sees just the requests of the opening.
    r.inicio = s.principal().recebidos().size();
    if (!s.acionar(QStringLiteral("&Ação Embarcada ZPT")))
        return r;
    QList<quadroTeste> q;
    if (!responderAbertura(s, acoes, &q))
        return r;
    // All but the list reply have been sent by now and the window must still be hidden. If it were
    // already showing, the filter installed below would miss the Show event and the row check
    // would mean nothing.
    auto* w = s.janela<frmCadAcaoEmbarcadaKRX600>();
    if (w->isVisible())
        return r; // hidden until the list arrives
    // The window appears with the list's first row current, before any focus could make it so:
    // that detail request is taken here.
    auto* lista = filho<QListWidget>(w, "lstwAcoes");
    linhaAoMostrar aoMostrar(lista);
    w->installEventFilter(&aoMostrar);
    // The frame is the 168 request, and its payload now holds the reply that responderAbertura
    // prepared, so this is what makes the window appear.
    s.responder(q.first(), q.first().payload);
    const bool visivel = testsupport::esperarAte([w] { return w->isVisible(); });
    w->removeEventFilter(&aoMostrar);
    if (!visivel)
        return r;
    // A list without actions has no current row, so no detail request is expected and waiting for
    // one would fail.
    if (lista->count() > 0) {
        if (aoMostrar.linha != 0) {
            qWarning("the list window appeared with row %d current, not the first", aoMostrar.linha);
            return r;
        }
        // The request is taken but left unanswered. Taking it matters: a test that later makes row
        // 1 current expects the next 169 to carry id 32, and this one, for the first row, would be
        // found in its place.
        if (!s.aguardarPedido(169))
            return r;
    }
    r.w = w;
    r.e = s.janela<frmCadAcaoEmbarcadaDetalheKRX600>();
    return r;
}

// Shows the list again and answers its eight requests, the list last.
bool reabrir(sessaoTeste& s, frmCadAcaoEmbarcadaKRX600* w, const QList<A>& acoes)
{
    // Running the show slot again makes the window empty its list and send all eight requests
    // anew, even when it is already visible.
    QMetaObject::invokeMethod(w, "show");
    QList<quadroTeste> q;
    if (!responderAbertura(s, acoes, &q))
        return false;
    s.responder(q.first(), q.first().payload);
    // The row count is a sure sign that the new reply was read, since show has emptied the list
    // before. For this to hold 'acoes' must not be empty: a count of 0 would match at once.
    return testsupport::esperarAte([&] { return w->isVisible() && filho<QListWidget>(w, "lstwAcoes")->count() == acoes.size(); });
}

// The editor's answerer: runs 'passos' while the editor is open, then closes it.
std::function<int(QDialog*)> noEditor(std::function<void(QDialog*)> passos)
{
    // 'passos' returns void on purpose. QVERIFY and QCOMPARE leave the enclosing function with a
    // bare return, which a lambda returning int cannot hold. Inside such steps a failed check ends
    // just the steps, not the test, so many tests also set a flag as the last step and check it
    // outside.
    return [passos](QDialog* d) {
        passos(d);
        return int(QDialog::Rejected);
    };
}

// Answers the editor's 182 with these names.
bool responderNomes(sessaoTeste& s, const QStringList& nomes)
{
    // The editor asks for the point-group names at each opening and loads its rows after they
    // arrive, so tests that need rows call this first. False means that no 182 came in time.
    quadroTeste q;
    if (!s.aguardarPedido(182, &q))
        return false;
    s.responder(q, T::blocoNomesGrupos(nomes));
    return true;
}

int contar(sessaoTeste& s, quint16 codigo, int desde)
{
    // Counts by code whoever asked, unlike pedidos. The comparison is added as 0 or 1. Starting at
    // 'desde' keeps earlier phases of a test out of the count.
    int n = 0;
    const QList<quadroTeste>& f = s.principal().recebidos();
    for (int i = desde; i < f.size(); ++i)
        n += f.at(i).tipo == 'C' && f.at(i).codigo == codigo;
    return n;
}

// A picker's answerer: types 'texto', searches (when not null), then runs 'depois'.
using passoBusca = std::function<int(frmBuscar*)>;

} // namespace

// Qt Test runs the private slots in the order declared here, with init before each test and before
// each data row. The tests do not build on each other: apart from formulario and cameras, which
// need no login, and the rows of buscar, each opens a session of its own and fetches its windows
// from there.
class tst_acoesEmbarcadasLista : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void semDireito();
    void aberturaELista();
    void editarExcluir();
    void excluirDuranteRecarga();
    void fecharELogout();
    void formulario();
    void aberturaDoEditor();
    void listasDeMacros();
    void nomesDosGrupos();
    void nomesNaoRecebidos();
    void editorAbertoDentroDeResposta();
    void cameras();
    void buscar_data();
    void buscar();
    void buscarCasosFinais();
    void escolhasNoEditor();
    void edicaoSalva();
    void validacao();
    void linhasEItens();
    void valorForaDaLista();
    void reuso();
    void init();
    void cleanupTestCase();

private:
    sessao m_busca; // the picker table's session, shared by its rows
};

// Only one session at a time: the picker table's lives across its rows only.
void tst_acoesEmbarcadasLista::init()
{
    // Assigning an empty sessao destroys the shared session before another test logs in. All rows
    // of the picker table report the same function name, so they pass this line without losing it.
    // The text must match the slot's name: if it did not, each row would log in again.
    if (QLatin1String(QTest::currentTestFunction()) != QLatin1String("buscar"))
        m_busca = sessao();
}

void tst_acoesEmbarcadasLista::cleanupTestCase()
{
    // When buscar is the last or the sole test of a run, no later init drops its session, so it
    // ends here.
    m_busca = sessao();
}

void tst_acoesEmbarcadasLista::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    // Signals that carry these typedefs can be delivered through queued connections, where Qt may
    // look up an argument's type by the name written in the signature. The typedef names are
    // therefore registered before any session starts.
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint16_t>("uint16_t");
}

void tst_acoesEmbarcadasLista::semDireito()
{
    sessaoTeste::opcoes o;
    // Sets all the permission bits but 0x8000, so the refusal checked below depends on that single
    // bit and not on a user without rights.
    o.permVisualizacao = ~0ULL & ~0x8000ULL;
    sessaoTeste s(o);
    QVERIFY(s.logar());
    const int antes = s.principal().recebidos().size();
    QVERIFY(s.acionar(QStringLiteral("&Ação Embarcada ZPT")));
    QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Restrição"));
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Permissão negada!"));
    QCOMPARE(s.prompts().mensagens.last().tipo, InterfaceUsuario::Tipo::Critico);
    QVERIFY(s.prompts().pais.last() == nullptr);
    // A request sent afterwards arrives with nothing of the list before it.
    QObject outro;
    s.janela()->principal()->getConfigGrupoPonto(&outro);
    // The wait matters more than the request: frames arrive in the order sent, so once this 182 is
    // here, any list request sent before it would be among the received frames too.
    QVERIFY(s.aguardarPedido(182));
    QVERIFY(pedidos(s, antes).isEmpty());
    QVERIFY(!s.janela<frmCadAcaoEmbarcadaKRX600>()->isVisible());
    s.sair();
}

void tst_acoesEmbarcadasLista::aberturaELista()
{
    sessao a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    // Compares the whole sequence, so a request that is missing, sent twice or sent out of order
    // fails here.
    QCOMPARE(pedidos(s, a.inicio), kPedidos);
    QCOMPARE(a.w->windowTitle(), QStringLiteral("Cadastro de Ações Embarcadas - ZPT"));
    auto* lista = filho<QListWidget>(a.w, "lstwAcoes");
    QCOMPARE(textos(lista), (QStringList{"Bloqueio noturno", "Aviso de porta", "Ação da manhã"}));
    QCOMPARE(ids(lista), (QList<quint32>{31, 32, 33}));
    // The first action, current as the window appeared, had its detail asked for (in the fixture).
    QCOMPARE(a.w->acaoAtual(), 31u);
    // The list filled the driver cache and the point-group layouts.
    QCOMPARE(s.conf().getMotoristas().size(), 2);
    QCOMPARE(s.conf().getLayoutGrupoPonto().size(), 2);

    // A row made current asks for its detail.
    lista->setCurrentRow(1);
    quadroTeste q;
    // The current row alone triggers the request; no button is pressed. The detail is not answered
    // here, so the cache keeps what the list reply gave for action 32.
    QVERIFY(s.aguardarPedido(169, &q));
    QCOMPARE(q.numero(0), 32u);
    QCOMPARE(a.w->acaoAtual(), 32u);

    // A list reply to another requester changes nothing.
    QObject outro;
    s.janela()->principal()->getAcaoEmbarcadaKRX600(&outro);
    QVERIFY(s.aguardarPedido(168, &q));
    s.responder(q, T::blocoAcoes({{40, QStringLiteral("Outra")}}));
    // The shared cache does take the foreign reply and goes from three actions to one. Waiting for
    // that proves the reply was read, and only then does it mean something that the window still
    // shows its three rows.
    ESPERAR_IGUAL(s.conf().getAcaoEmbarcadaKRX600().size(), 1);
    QCOMPARE(ids(lista), (QList<quint32>{31, 32, 33}));

    // Short and uneven replies: a driver record of 12 texts is skipped; uneven layout lists are
    // stored up to the shorter one.
    const int desde = s.principal().recebidos().size();
    QMetaObject::invokeMethod(a.w, "show");
    // All eight requests go out again at once, without waiting for the first reply, and the list
    // is already empty while they are pending.
    ESPERAR_IGUAL(pedidos(s, desde), kPedidos);
    QVERIFY(lista->count() == 0);
    QList<quadroTeste> quadros;
    // The frames are collected and not answered, so their tickets are still open when the slots
    // are called by hand below. Following kPedidos, position 1 is the driver request 317 and
    // position 4 the layout request 184.
    for (quint16 c : kPedidos) {
        QVERIFY(s.aguardarPedido(c, &q));
        quadros << q;
    }
    // (The reply parser gives every record thirteen texts; the slot is handed a short one.)
    QStringList inteiro{"6", "Inteiro", "", "", "", "", "", "1", "106", "0", "", "CPF", "42"};
    // The first record has 12 texts and is skipped; the second has all 13 and is stored. A result
    // of one driver also shows that the two from the first opening were replaced and not added to.
    a.w->getMotoristasOk(quadros.at(1).ticket, {inteiro.mid(0, 12), inteiro});
    QCOMPARE(s.conf().getMotoristas().size(), 1);
    QCOMPARE(s.conf().getMotoristas().first().value(1), QStringLiteral("Inteiro"));
    // Two names against one id: only the pair "A" and 70 is stored, and "B" is dropped because it
    // has no id.
    a.w->getLayoutsGrupoPontoOk(quadros.at(4).ticket, {QStringLiteral("A"), QStringLiteral("B")}, {70});
    QCOMPARE(s.conf().getLayoutGrupoPonto().size(), 1);
    QCOMPARE(s.conf().getLayoutGrupoPonto().first().value(1), QStringLiteral("A"));
    s.responder(quadros.at(0), T::blocoAcoes({{50, QStringLiteral("Nova")}}));
    ESPERAR_IGUAL(ids(lista), QList<quint32>{50});
    s.sair();
}

void tst_acoesEmbarcadasLista::editarExcluir()
{
    sessao a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    GravadorInterface& ui = s.prompts();
    auto* lista = filho<QListWidget>(a.w, "lstwAcoes");
    // The fixture leaves the first row current, so the selection has to be cleared to reach the
    // case without a row.
    lista->setCurrentRow(-1);

    // Without a row: Editar shows the box, Excluir does nothing.
    filho<QPushButton>(a.w, "btnEditar")->click();
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("é necessario selecionar uma ação embarcada!"));
    QCOMPARE(ui.mensagens.last().titulo, a.w->windowTitle());
    const int caixas = ui.mensagens.size();
    filho<QPushButton>(a.w, "btnExcluir")->click();
    QCOMPARE(ui.mensagens.size(), caixas);

    // "&Não" sends nothing; "&Sim" sends 167 for the row and removes it.
    lista->setCurrentRow(2);
    const int desde = s.principal().recebidos().size();
    // Button answers are given by position in the box: 0 is "&Sim" and 1 is "&Não". They must be
    // queued before the click, because the click does not return until the question has been
    // answered.
    ui.respostasBotao.enqueue(1);
    filho<QPushButton>(a.w, "btnExcluir")->click();
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Tem certeza que deseja excluir esta ação embarcada?"));
    QCOMPARE(ui.mensagens.last().botoesTexto, (QStringList{"&Sim", "&Não"}));
    QCOMPARE(lista->count(), 3);
    ui.respostasBotao.enqueue(0);
    filho<QPushButton>(a.w, "btnExcluir")->click();
    quadroTeste q;
    QVERIFY(s.aguardarPedido(167, &q));
    QCOMPARE(q.numero(0), 33u);
    // The central never answers the 167 in this test, so the row goes away on the request itself
    // and not on a reply.
    QCOMPARE(ids(lista), (QList<quint32>{31, 32}));
    // Counted from before the first question, so a single 167 also proves that the "&Não" sent
    // nothing.
    QCOMPARE(contar(s, 167, desde), 1);
    s.sair();
}

void tst_acoesEmbarcadasLista::excluirDuranteRecarga()
{
    sessaoTeste::opcoes o;
    // Makes the session use the scripted prompts, which can run code while a box is open. The cast
    // to InterfaceRoteiro below is valid only with this option set.
    o.roteiro = true;
    sessao a = abrir(o);
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    auto& roteiro = static_cast<InterfaceRoteiro&>(s.prompts());
    auto* lista = filho<QListWidget>(a.w, "lstwAcoes");
    lista->setCurrentRow(0);
    // While the question is open a list reply arrives with the rows in another order.
    roteiro.durante = [&] {
        QVERIFY(reabrir(s, a.w, {{33, QStringLiteral("Ação da manhã")}, {31, QStringLiteral("Bloqueio noturno")}}));
    };
    // The new order is the point of the test: the question was asked for row 0, action 31, and
    // when it is answered row 0 holds action 33.
    roteiro.ate = [&] { return ids(lista) == QList<quint32>{33, 31}; };
    roteiro.respostasBotao.enqueue(0);
    filho<QPushButton>(a.w, "btnExcluir")->click();
    QVERIFY(roteiro.esperou);
    quadroTeste q;
    QVERIFY(s.aguardarPedido(167, &q));
    // The id has to be the one current when the question was asked. Reading the row again after
    // the answer would send 33 and delete the wrong action, and removing row 0 would leave 31 on
    // the screen.
    QCOMPARE(q.numero(0), 31u);
    QCOMPARE(ids(lista), QList<quint32>{33});
    s.sair();
}

void tst_acoesEmbarcadasLista::fecharELogout()
{
    sessao a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    GravadorInterface& ui = s.prompts();
    // Fechar while the editor is open: the editor ends rejected and nothing is sent.
    int resultado = -1;
    // This runs inside the click on btnAdicionar further down, while the editor is open. The click
    // on Fechar is thus nested in it, and the editor's result is read right after that click,
    // before the answerer itself gives the dialog any result.
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        responderNomes(s, T::nomesGrupos());
        filho<QPushButton>(a.w, "btnFechar")->click();
        resultado = d->result();
        return d->result();
    });
    const int desde = s.principal().recebidos().size();
    filho<QPushButton>(a.w, "btnAdicionar")->click();
    QCOMPARE(resultado, int(QDialog::Rejected));
    QVERIFY(!a.w->isVisible());
    QVERIFY(!a.e->isVisible());
    // 'desde' is kept for the second half as well, so the last count covers both ways of losing
    // the editor.
    QCOMPARE(contar(s, 166, desde), 0);

    // The logout with the editor open: nothing is sent either.
    QVERIFY(reabrir(s, a.w, kAcoes));
    // reabrir has filled the list anew, and btnEditar needs a current row; without one it would
    // show a box and open no editor.
    filho<QListWidget>(a.w, "lstwAcoes")->setCurrentRow(0);
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        responderNomes(s, T::nomesGrupos());
        // Ends the login from within the editor's own run. The session is over after this, so the
        // test has no call to sair at its end.
        s.janela()->cancelarLogin(true);
        resultado = d->result();
        return d->result();
    });
    filho<QPushButton>(a.w, "btnEditar")->click();
    QCOMPARE(resultado, int(QDialog::Rejected));
    QCOMPARE(contar(s, 166, desde), 0);
    QVERIFY(!a.w->isVisible());
}

// ---- the editor's form ---------------------------------------------------------------------------

void tst_acoesEmbarcadasLista::formulario()
{
    // One line of the data file: five columns split at "|", holding object name, class, visible
    // text, state and extra. What the extra column means depends on the class: combo entries, tab
    // titles or a number range.
    struct linha
    {
        QString nome, classe, texto, estado, extra;
    };
    QList<linha> linhas;
    QFile f(QStringLiteral(ORVAN_DIR_DADOS_TESTE "/dlgcadacaoembarcadadetalhekrx600.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    while (!f.atEnd()) {
        QString l = QString::fromUtf8(f.readLine()).trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1Char('#')))
            continue;
        const QStringList c = l.split(QLatin1Char('|'));
        // Each line needs its four separators even when the last columns are empty, since split
        // keeps empty parts. A text containing "|" would break the count and fail here.
        QCOMPARE(c.size(), 5);
        linhas.append({c[0], c[1], c[2], c[3], c[4]});
    }
    // Guards against a shortened data file, which would otherwise pass with fewer widgets
    // compared.
    QCOMPARE(linhas.size(), 173);

    // The bare form is set up on a plain QDialog, so these values are the form's own, before the
    // editor's constructor changes maxima, flags or contents. The editor is built and checked
    // separately further down.
    QDialog d;
    Ui::dlgCadAcaoEmbarcadaDetalheKRX600 form;
    form.setupUi(&d);
    // Within a laptop's screen (the form scrolls there).
    QCOMPARE(d.size(), QSize(1280, 700));
    int comEntradas = 0;
    for (const linha& l : linhas) {
        // A search among children does not return the dialog itself, so its line is matched by
        // name first.
        QWidget* w = l.nome == d.objectName() ? &d : d.findChild<QWidget*>(l.nome);
        QVERIFY2(w, qPrintable(l.nome));
        // Compares the exact class, so a promoted or derived widget is not taken for its base.
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), l.classe);
        // Widgets that are neither button, label, group box nor the dialog leave this empty, so
        // their text column has to be empty in the file.
        QString texto;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            texto = b->text();
        else if (auto* lb = qobject_cast<QLabel*>(w))
            texto = lb->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            texto = g->title();
        else if (w == &d)
            texto = d.windowTitle();
        QCOMPARE(texto, l.texto);
        // This attribute tells that the widget itself was disabled. isEnabled would also be false
        // for a widget that merely sits in a disabled parent, and the file could then not say
        // which of the two carries the setting.
        QVERIFY2(w->testAttribute(Qt::WA_ForceDisabled) == l.estado.contains(QLatin1String("off")), qPrintable(l.nome));
        // A checked button needs "on" as its whole state, while "off" and "ro" are searched for
        // within the column and can stand beside other words.
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            QVERIFY2(b->isChecked() == (l.estado == QLatin1String("on")), qPrintable(l.nome));
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            QCOMPARE(e->isReadOnly(), l.estado.contains(QLatin1String("ro")));
            QVERIFY(e->text().isEmpty());
        }
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            // Splitting an empty text gives a list with one empty entry, not an empty list, so the
            // empty column is treated apart. A combo without entries must then report index -1.
            const QStringList esperadas = l.extra.isEmpty() ? QStringList() : l.extra.split(QLatin1Char(';'));
            QCOMPARE(textos(c), esperadas);
            comEntradas += !esperadas.isEmpty();
            QCOMPARE(c->currentIndex(), esperadas.isEmpty() ? -1 : 0);
            // The form's own entries carry no data. Ids come with the entries added at run time,
            // for example layout 6 on the third entry of cmbAcaoLayout.
            for (int i = 0; i < c->count(); ++i)
                QVERIFY(!c->itemData(i).isValid());
        }
        if (auto* t = qobject_cast<QTabWidget*>(w)) {
            QStringList abas;
            for (int i = 0; i < t->count(); ++i)
                abas << t->tabText(i);
            QCOMPARE(abas.join(QLatin1Char(';')), l.extra);
            QCOMPARE(t->currentIndex(), 0);
        }
        if (auto* s = qobject_cast<QSpinBox*>(w)) {
            // The range is written as "minimum..maximum" and compared as text. The two spin box
            // classes do not derive from each other, so a widget enters just one of these two
            // branches, and whole limits of the double one print without decimals.
            QCOMPARE(QStringLiteral("%1..%2").arg(s->minimum()).arg(s->maximum()), l.extra);
            QCOMPARE(s->value(), 0);
        }
        if (auto* s = qobject_cast<QDoubleSpinBox*>(w)) {
            QCOMPARE(QStringLiteral("%1..%2").arg(s->minimum()).arg(s->maximum()), l.extra);
            QCOMPARE(s->decimals(), 1);
            QCOMPARE(s->singleStep(), 1.0);
        }
        if (auto* t = qobject_cast<QTimeEdit*>(w)) {
            QCOMPARE(t->displayFormat(), QStringLiteral("HH:mm"));
            QCOMPARE(t->time(), QTime(0, 0));
        }
    }
    // The number of combos that had entries to compare. Emptying a combo in both the form and the
    // file would still match line by line, but not here.
    QCOMPARE(comEntradas, 46);
    // The pages' frames and the minimum widths of the macro lists.
    for (const char* n : {"fraItemOperacao", "fraItemModoSeguro", "fraItemAreaPonto", "fraItemTelemetria",
                          "fraConfiguracoes", "frame_2", "fraCondutor", "fraCameras"}) {
        auto* fr = filho<QFrame>(&d, n);
        QVERIFY2(fr && fr->frameShape() == QFrame::StyledPanel && fr->frameShadow() == QFrame::Raised, n);
    }
    QCOMPARE(form.cmbItemMacro->minimumWidth(), 153);
    QCOMPARE(form.cmbAcaoMacro->minimumWidth(), 153);
    // Neither page has a layout in the form, because the editor builds the two row containers
    // itself, as checked below.
    QVERIFY(form.tabModulos->layout() == nullptr && form.tabAtuacao->layout() == nullptr);
    // Fechar rejects.
    d.show();
    // Rejected is 0, which is also the result of a dialog nobody has closed. With -1 set
    // beforehand the value can only come from the click.
    d.setResult(-1);
    form.btnFechar->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));

    // The editor raises eight maxima and puts the name rule on the name field.
    cliConf conf;
    frmCadAcaoEmbarcadaDetalheKRX600 e(nullptr, &conf, 0, QString(), false);
    // 65535 is the most a 16-bit field can hold, and the activation time is sent as one (P::u16 in
    // blocoInsercao), so a higher maximum for spnTempoAtivacao would let in values that do not fit
    // the frame.
    const QList<QPair<const char*, int>> maximos{
        {"spnTempoAtivacao", 65535},           {"spnItemHorimetro", 99},
        {"spnAcaoMaximaUrbana", 255},          {"spnAcaoMaximaUrbanaChuva", 255},
        {"spnAcaoMaximaRodoviaria", 255},      {"spnAcaoMaximaRodoviariaChuva", 255},
        {"spnAcaoIgnicaoLigadaGprs", 65535},   {"spnAcaoIgnicaoDesligadaGprs", 65535},
        {"spnAcaoIgnicaoLigadaSatelital", 65535}, {"spnAcaoIgnicaoDesligadaSatelital", 65535},
        {"spnAcaoIntervaloImagens", 99},       {"spnAcaoQuantidadeImagens", 99}};
    for (const auto& m : maximos)
        QVERIFY2(filho<QSpinBox>(&e, m.first)->maximum() == m.second, m.first);
    QCOMPARE(filho<QDoubleSpinBox>(&e, "dspntemOdometro")->maximum(), 1000.0);
    QVERIFY(e.windowFlags() & Qt::WindowMinMaxButtonsHint);
    // Two row containers, empty.
    QVERIFY(e.linhasModulos() && e.linhasAtuacao());
    QCOMPARE(e.linhasModulos()->count(), 0);
    QVERIFY(filho<QWidget>(&e, "tabModulos")->isAncestorOf(e.linhasModulos()->parentWidget()));
    QVERIFY(filho<QWidget>(&e, "tabAtuacao")->isAncestorOf(e.linhasAtuacao()->parentWidget()));
    // Typed characters outside the rule are refused; others pass.
    auto* nome = filho<QLineEdit>(&e, "ledtNome");
    // The keys are sent one at a time, as setText would pass by the rule. Key_unknown leaves only
    // the event's text to act on. Of "Ab 1é-_" the "é" is refused and the rest is kept, giving "Ab
    // 1-_".
    for (const QChar ch : QStringLiteral("Ab 1é-_")) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(nome, &tecla);
    }
    QCOMPARE(nome->text(), QStringLiteral("Ab 1-_"));
}

void tst_acoesEmbarcadasLista::aberturaDoEditor()
{
    sessao a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    GravadorInterface& ui = s.prompts();
    frmCadAcaoEmbarcadaDetalheKRX600* e = a.e;
    QVERIFY(e);
    auto* tbw = filho<QTabWidget>(e, "tbwItens");
    // Two rounds through the same editor: the first leaves values in its fields, the second runs
    // the same checks and so proves that opening clears them.
    for (int vez = 0; vez < 2; ++vez) {
        bool visto = false;
        ui.respostasDialogo.enqueue(noEditor([&](QDialog* d) {
            // The dialog run is the window's one editor, not a new one for each use, so state from
            // an earlier use is a real concern.
            QCOMPARE(d, static_cast<QDialog*>(e));
            QVERIFY(s.aguardarPedido(182));
            // What the first opening left behind is cleared.
            QCOMPARE(filho<QComboBox>(e, "cmbItemSirene")->currentIndex(), 0);
            QVERIFY(filho<QRadioButton>(e, "rbtnItemNenhum")->isChecked());
            QCOMPARE(filho<QTimeEdit>(e, "tedtItemHorarioFinal")->time(), QTime(0, 0));
            QVERIFY(filho<QLineEdit>(e, "ledtItemArea")->text().isEmpty());
            QCOMPARE(filho<QComboBox>(e, "cmbAcaoControleImagem")->currentIndex(), 0);
            QCOMPARE(e->windowTitle(), QStringLiteral("Cadastro de Ações Embarcadas - ZPT "));
            QVERIFY(filho<QLineEdit>(e, "ledtNome")->text().isEmpty());
            QCOMPARE(filho<QSpinBox>(e, "spnTempoAtivacao")->value(), 0);
            QCOMPARE(textos(filho<QComboBox>(e, "cmbItemMacro")), QStringList{"Selecione..."});
            QCOMPARE(textos(filho<QComboBox>(e, "cmbAcaoMacro")), QStringList{"Selecione..."});
            QCOMPARE(tbw->count(), 4);
            // The form has a telemetry page, but the editor does not offer it; four pages are
            // left.
            QCOMPARE(tbw->indexOf(filho<QWidget>(e, "tabTelemetria")), -1);
            QCOMPARE(tbw->currentIndex(), 0);
            for (const char* n : {"cmbAcaoCameras", "spnAcaoIntervaloImagens", "spnAcaoQuantidadeImagens"})
                QVERIFY2(!filho<QWidget>(e, n)->isEnabled(), n);
            // The run-time lists from the cache the list filled.
            QCOMPARE(textos(filho<QComboBox>(e, "cmbItemIdentificacao")),
                     (QStringList{"Selecione...", "Ana Souza", "Bruno Lima"}));
            QCOMPARE(textos(filho<QComboBox>(e, "cmbItemLayout")), (QStringList{"Selecione...", "Rota Sul", "Rota Norte"}));
            QCOMPARE(textos(filho<QComboBox>(e, "cmbAcaoLayout")), (QStringList{"Selecione...", "Rota Sul", "Rota Norte"}));
            // The entry's data is the layout's id and not its position: index 2 carries 6.
            // Requests for a layout's entries use this id.
            QCOMPARE(filho<QComboBox>(e, "cmbAcaoLayout")->itemData(2).toUInt(), 6u);
            QCOMPARE(textos(filho<QComboBox>(e, "cmbItemGrupoPontos")),
                     (QStringList{"Selecione...", "Analisa se entrou em qualquer ponto",
                                  "Analisa se saiu de qualquer ponto", "Analisa se está em qualquer ponto"}));
            // The data is again not the index: the fourth entry, "Analisa se está em qualquer
            // ponto", carries 1.
            QCOMPARE(filho<QComboBox>(e, "cmbItemGrupoPontos")->itemData(3).toInt(), 1);
            QCOMPARE(textos(filho<QComboBox>(e, "cmbAcaoPosicao")), (QStringList{"Selecione...", "Envio GPRS ou satelital"}));
            QCOMPARE(textos(filho<QComboBox>(e, "cmbAcaoDispararAudio")), (QStringList{"Selecione...", "Atenção"}));
            // Leave things behind for the second opening to clear.
            tbw->setCurrentIndex(2);
            filho<QComboBox>(e, "cmbItemSirene")->setCurrentIndex(2);
            filho<QRadioButton>(e, "rbtnItemLogin")->setChecked(true);
            filho<QComboBox>(e, "cmbAcaoControleImagem")->setCurrentIndex(1);
            filho<QTimeEdit>(e, "tedtItemHorarioFinal")->setTime(QTime(8, 15));
            filho<QLineEdit>(e, "ledtItemArea")->setText(QStringLiteral("x"));
            // Set last, so it stays false if any check above has left the steps early.
            visto = true;
        }));
        const int antes = ui.dialogos.size();
        filho<QPushButton>(a.w, "btnAdicionar")->click();
        QVERIFY(visto);
        QCOMPARE(ui.dialogos.size(), antes + 1);
    }

    // A handed-in name keeps characters the rule would refuse.
    auto* lista = filho<QListWidget>(a.w, "lstwAcoes");
    // Makes "Ação da manhã" current, so Editar opens with a name that typing could not produce.
    lista->setCurrentRow(2);
    QString nome, titulo;
    ui.respostasDialogo.enqueue(noEditor([&](QDialog*) {
        nome = filho<QLineEdit>(e, "ledtNome")->text();
        titulo = e->windowTitle();
        QCOMPARE(filho<QComboBox>(e, "cmbItemSirene")->currentIndex(), 0);
        QVERIFY(filho<QRadioButton>(e, "rbtnItemNenhum")->isChecked());
        QCOMPARE(filho<QTimeEdit>(e, "tedtItemHorarioFinal")->time(), QTime(0, 0));
        QVERIFY(filho<QLineEdit>(e, "ledtItemArea")->text().isEmpty());
        QCOMPARE(tbw->currentIndex(), 0);
    }));
    // The same clearing is expected when an existing action is opened, as the second new one has
    // left its values behind just like the first.
    filho<QPushButton>(a.w, "btnEditar")->click();
    QCOMPARE(nome, QStringLiteral("Ação da manhã"));
    QCOMPARE(titulo, QStringLiteral("Cadastro de Ações Embarcadas - ZPT Ação da manhã"));
    s.sair();
}

void tst_acoesEmbarcadasLista::listasDeMacros()
{
    sessao a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    frmCadAcaoEmbarcadaDetalheKRX600* e = a.e;
    // These pointers stay good for the whole test, because both openings below use the same
    // editor.
    auto* itemLayout = filho<QComboBox>(e, "cmbItemLayout");
    auto* itemMacro = filho<QComboBox>(e, "cmbItemMacro");
    auto* acaoLayout = filho<QComboBox>(e, "cmbAcaoLayout");
    auto* acaoMacro = filho<QComboBox>(e, "cmbAcaoMacro");
    s.prompts().respostasDialogo.enqueue(noEditor([&](QDialog*) {
        QVERIFY(responderNomes(s, T::nomesGrupos()));
        // A layout chosen: one 139 with its id; only own entries (255) of kind other than 1 with a
        // name are listed.
        int desde = s.principal().recebidos().size();
        itemLayout->setCurrentIndex(1);
        quadroTeste q;
        QVERIFY(s.aguardarPedido(139, &q));
        QCOMPARE(q.numero(0), 5u);
        s.responder(q, macrosRb72Teste::blocoEntradas(kEntradas5));
        // Of the five entries 11 falls out for its kind 1, 13 for its value 3 and 16 for its blank
        // macro name. That leaves 12 and 14, which carry no name of their own and are shown with
        // the names from the macro list.
        ESPERAR_IGUAL(textos(itemMacro), (QStringList{"Selecione...", "Parada", "Fim de jornada"}));
        QCOMPARE(itemMacro->itemData(2).toUInt(), 14u);
        QCOMPARE(contar(s, 139, desde), 1);
        QCOMPARE(textos(acaoMacro), QStringList{"Selecione..."});

        // The item macro chosen, then an action layout: after both replies the item side keeps it.
        itemMacro->setCurrentIndex(2);
        // The item side already has its macro chosen when the action side asks for another layout.
        // The reply belongs to layout 6 and must not refill the item list, which still shows
        // layout 5.
        acaoLayout->setCurrentIndex(2);
        QVERIFY(s.aguardarPedido(139, &q));
        QCOMPARE(q.numero(0), 6u);
        s.responder(q, macrosRb72Teste::blocoEntradas(kEntradas6));
        ESPERAR_IGUAL(textos(acaoMacro), (QStringList{"Selecione...", "Abastecimento"}));
        QCOMPARE(itemMacro->currentText(), QStringLiteral("Fim de jornada"));
        QCOMPARE(itemMacro->count(), 3);

        // "Selecione..." resets the item list and sends nothing.
        desde = s.principal().recebidos().size();
        itemLayout->setCurrentIndex(0);
        QCOMPARE(textos(itemMacro), QStringList{"Selecione..."});
        // Nothing signals a request that was not sent, so a wrong one is given a moment to arrive
        // before the count.
        QTest::qWait(50);
        QCOMPARE(contar(s, 139, desde), 0);

        // The action side, still waiting for a macro, is refilled by each reply: the macro it
        // shows is kept to reselect when the item layout changes.
        acaoMacro->setCurrentIndex(1);
        itemLayout->setCurrentIndex(2);
        QVERIFY(s.aguardarPedido(139, &q));
        s.responder(q, macrosRb72Teste::blocoEntradas(kEntradas6));
        ESPERAR_IGUAL(textos(itemMacro), (QStringList{"Selecione...", "Abastecimento"}));
        // Layout 6 was chosen on the action side too, so its reply rebuilds both lists. The action
        // macro survives because it is selected again after the refill, not because its list was
        // left alone.
        QCOMPARE(acaoMacro->currentText(), QStringLiteral("Abastecimento"));

        // Left waiting at the close: the item macro to reselect and the action layout 5.
        itemMacro->setCurrentIndex(1);
        acaoLayout->setCurrentIndex(1);
        // The request is taken and left without a reply, so the editor closes while the action
        // side still waits for its entries.
        QVERIFY(s.aguardarPedido(139, &q));
        QCOMPARE(q.numero(0), 5u);
    }));
    filho<QPushButton>(a.w, "btnAdicionar")->click();

    // A later use selects nothing an earlier one waited for.
    s.prompts().respostasDialogo.enqueue(noEditor([&](QDialog*) {
        QVERIFY(responderNomes(s, T::nomesGrupos()));
        itemLayout->setCurrentIndex(2);
        quadroTeste q;
        QVERIFY(s.aguardarPedido(139, &q));
        QCOMPARE(q.numero(0), 6u);
        s.responder(q, macrosRb72Teste::blocoEntradas(kEntradas6));
        ESPERAR_IGUAL(itemMacro->count(), 2);
        // The reply lists macro 13, the very one chosen on the item side before the last close. If
        // the wish to reselect it had outlived that use, index 1 would be current here.
        QCOMPARE(itemMacro->currentIndex(), 0);
        QCOMPARE(textos(acaoMacro), QStringList{"Selecione..."});
    }));
    const int dialogos = s.prompts().dialogos.size();
    filho<QPushButton>(a.w, "btnAdicionar")->click();
    QCOMPARE(s.prompts().dialogos.size(), dialogos + 1);
    s.sair();
}

void tst_acoesEmbarcadasLista::nomesDosGrupos()
{
    sessao a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    GravadorInterface& ui = s.prompts();
    frmCadAcaoEmbarcadaDetalheKRX600* e = a.e;
    ui.respostasDialogo.enqueue(noEditor([&](QDialog*) { QVERIFY(responderNomes(s, T::nomesGrupos())); }));
    filho<QPushButton>(a.w, "btnAdicionar")->click();
    // Fifteen names are the full set. They are first stored properly, so that the refused replies
    // below have something they could damage.
    ESPERAR_IGUAL(e->gruposPontos().size(), 15);
    const QList<QStringList> grupos = e->gruposPontos();
    // Each group is a pair of texts, its number first and then its name, and the number equals the
    // position in the list.
    QCOMPARE(grupos.at(3), (QStringList{"3", "Grupo 3"}));
    // One name too few and one too many. For 14 the shortened list is sent as it is; for 16 two
    // "x" are added to it.
    for (int n : {14, 16}) {
        const int caixas = ui.mensagens.size();
        ui.respostasDialogo.enqueue(noEditor([&](QDialog*) {
            QStringList nomes = T::nomesGrupos().mid(0, 14);
            while (nomes.size() < n)
                nomes << QStringLiteral("x");
            QVERIFY(responderNomes(s, nomes));
            // The editor must not be closed before the error box is there, because the reply is
            // handled while it is open.
            ESPERAR_IGUAL(ui.mensagens.size(), caixas + 1);
        }));
        filho<QPushButton>(a.w, "btnAdicionar")->click();
        QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Erro na recepção dos nomes dos grupos!"));
        QCOMPARE(ui.mensagens.last().titulo, e->windowTitle());
        QVERIFY(ui.pais.last() == e);
        QCOMPARE(ui.leiturasNaAbertura.last(), 0);
        // A reply of the wrong length is dropped whole: the earlier names stay, none cut off and
        // none replaced by "x".
        QCOMPARE(e->gruposPontos(), grupos);
    }
    s.sair();
}

// The point-group names refused, or not answered within the wait (shortened here): Salvar stays
// off, and the editor closes itself saying the action could not be loaded (after the main
// window's refusal box). A names reply that comes after that loads nothing into the closed editor.
void tst_acoesEmbarcadasLista::nomesNaoRecebidos()
{
    sessao a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    GravadorInterface& ui = s.prompts();
    frmCadAcaoEmbarcadaDetalheKRX600* e = a.e;
    const QString naoCarregada = QStringLiteral("A ação embarcada não pôde ser carregada: os nomes dos grupos de pontos "
                                                "não foram recebidos. Abra o editor novamente.");
    auto* salvar = filho<QPushButton>(e, "btnSalvar");
    for (const bool recusado : {true, false}) {
        const QString caso = recusado ? QStringLiteral("recusado") : QStringLiteral("sem resposta");
        const int caixas = ui.mensagens.size();
        // Made anew in each round, so the count of 1 checked below belongs to that round alone.
        QSignalSpy fechado(e, &QDialog::rejected);
        // In the refused case the wait is long, so that the refusal and not the timeout ends it.
        // In the other case it is short, and the test does not have to sit out the normal wait.
        e->setPrazoNomes(recusado ? apoioJanelas::kPrazoResposta : 50);
        quadroTeste q;
        bool desligado = false;
        bool dito = false;
        int fechadoAoDizer = -1;
        // This answerer returns int and so cannot hold QVERIFY. It stores what it sees in the
        // variables above, and the checks follow after the click.
        ui.respostasDialogo.enqueue([&](QDialog*) {
            if (!s.aguardarPedido(182, &q))
                return int(QDialog::Rejected);
            desligado = !salvar->isEnabled();
            if (recusado)
                s.recusar(q, QStringLiteral("Sem grupos"));
            dito = testsupport::esperarAte([&] {
                return ui.mensagens.size() > caixas && ui.mensagens.last().texto == naoCarregada
                       && ui.mensagens.last().tipo == InterfaceUsuario::Tipo::Aviso;
            });
            // Read at the moment the message is seen: 1 means that the editor had already closed
            // itself, once, before the box came up. The return value below has no part in that.
            fechadoAoDizer = fechado.count();
            return int(QDialog::Rejected);
        });
        filho<QPushButton>(a.w, "btnAdicionar")->click();
        QVERIFY2(desligado, qPrintable(caso));
        QVERIFY2(dito, qPrintable(caso));
        QCOMPARE(fechadoAoDizer, 1);
        QCOMPARE(ui.mensagens.last().titulo, e->windowTitle());
        QVERIFY(ui.pais.last() == e);
        // The refusal's own box came first; the lost reply shows only the editor's.
        QCOMPARE(ui.mensagens.size(), caixas + (recusado ? 2 : 1));
        if (recusado)
            QCOMPARE(ui.mensagens.at(caixas).texto, QStringLiteral("Sem grupos"));
        QVERIFY(!salvar->isEnabled());
        QCOMPARE(e->linhasModulos()->count(), 0);
        if (recusado)
            continue;
        // The late reply: the names are kept, nothing is loaded, no box.
        s.responder(q, T::blocoNomesGrupos(T::nomesGrupos()));
        // q still holds the 182 that was left unanswered. Waiting for the fifteen names proves
        // that the late reply was read before the rows are checked to be still absent.
        ESPERAR_IGUAL(e->gruposPontos().size(), 15);
        QCOMPARE(e->linhasModulos()->count(), 0);
        QVERIFY(!salvar->isEnabled());
        QCOMPARE(ui.mensagens.size(), caixas + 1);
    }
    s.sair();
}

// The editor opened by a click that comes while a reply is being read (the click is handled
// between that reply's frames) still gets its 182 reply while it is open.
void tst_acoesEmbarcadasLista::editorAbertoDentroDeResposta()
{
    sessao a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    GravadorInterface& ui = s.prompts();
    frmCadAcaoEmbarcadaDetalheKRX600* e = a.e;
    int gruposNoEditor = -1;
    ui.respostasDialogo.enqueue(noEditor([&](QDialog*) {
        QVERIFY(responderNomes(s, T::nomesGrupos()));
        // The result of the wait is not looked at here. Whatever number of groups the editor has
        // at that point is recorded and compared outside, where a failure ends the test.
        testsupport::esperarAte([e] { return e->gruposPontos().size() == 15; });
        gruposNoEditor = e->gruposPontos().size();
    }));
    bool lendo = false;
    // The lambda has to disconnect itself, but the handle exists only once connect has returned.
    // It therefore shares a pointer to the handle, which is filled in before the signal can
    // arrive.
    auto ligacao = std::make_shared<QMetaObject::Connection>();
    *ligacao = connect(s.janela()->dispatcher(), &comandos::getAcaoEmbarcadaKRX600Ok, a.w, [&, ligacao] {
        // Disconnected first, so the editor is opened for one list reply only.
        disconnect(*ligacao);
        lendo = tcpClient::leiturasAtivas() > 0;
        // A queued click does not run inside this signal but when events are next handled, which
        // is the situation under test. 'lendo' records that a reply was indeed being read when the
        // signal came; without that check the test could pass without having met the case.
        QMetaObject::invokeMethod(filho<QPushButton>(a.w, "btnAdicionar"), "click", Qt::QueuedConnection);
    });
    QMetaObject::invokeMethod(a.w, "show");
    QList<quadroTeste> q;
    QVERIFY(responderAbertura(s, kAcoes, &q));
    // The list reply is what emits the signal connected above. It is sent last, with the other
    // seven already answered.
    s.responder(q.first(), q.first().payload);
    ESPERAR_IGUAL(gruposNoEditor, 15);
    QVERIFY(lendo);
    s.sair();
}

void tst_acoesEmbarcadasLista::cameras()
{
    // The editor works here without a login or main window, on an empty configuration, because
    // only its own controls are involved.
    cliConf conf;
    frmCadAcaoEmbarcadaDetalheKRX600 e(nullptr, &conf, 0, QString(), false);
    auto* controle = filho<QComboBox>(&e, "cmbAcaoControleImagem");
    auto* cameras = filho<QComboBox>(&e, "cmbAcaoCameras");
    auto* intervalo = filho<QSpinBox>(&e, "spnAcaoIntervaloImagens");
    auto* quantidade = filho<QSpinBox>(&e, "spnAcaoQuantidadeImagens");
    controle->setCurrentIndex(2);
    cameras->setCurrentIndex(5);
    intervalo->setValue(30);
    quantidade->setValue(4);
    // Choosing the first entry disables the three fields and also resets them: camera 5, interval
    // 30 and quantity 4 go back to 0. Values in disabled fields would otherwise linger unseen.
    controle->setCurrentIndex(0);
    for (QWidget* w : {static_cast<QWidget*>(cameras), static_cast<QWidget*>(intervalo), static_cast<QWidget*>(quantidade)})
        QVERIFY(!w->isEnabled());
    QCOMPARE(cameras->currentIndex(), 0);
    QCOMPARE(intervalo->value(), 0);
    QCOMPARE(quantidade->value(), 0);
    // Switching the control on again enables the fields but does not bring back the earlier
    // values.
    controle->setCurrentIndex(1);
    for (QWidget* w : {static_cast<QWidget*>(cameras), static_cast<QWidget*>(intervalo), static_cast<QWidget*>(quantidade)})
        QVERIFY(w->isEnabled());
    QCOMPARE(cameras->currentIndex(), 0);
    QCOMPARE(intervalo->value(), 0);
    // The analysis combos clear only their name field.
    for (const char* par : {"cmbItemArea:ledtItemArea", "cmbItemPontos:ledtItemPontos",
                            "cmbItemGrupoPontos:ledtItemGrupoPontos", "cmbItemCercaRota:ledtItemCercaRota"}) {
        // Each text names a combo and the field that goes with it, parted by a colon.
        const QStringList p = QString::fromLatin1(par).split(QLatin1Char(':'));
        auto* c = e.findChild<QComboBox*>(p[0]);
        auto* l = e.findChild<QLineEdit*>(p[1]);
        // Combos that are filled only when the editor opens are still empty here. They get three
        // entries, as the steps below need to move between 1 and 2 before going back to 0.
        if (c->count() == 0)
            c->addItems({QStringLiteral("Selecione..."), QStringLiteral("a"), QStringLiteral("b")});
        c->setCurrentIndex(1);
        l->setText(QStringLiteral("Nome"));
        // Moving from one analysis to another keeps the chosen name; only the return to
        // "Selecione..." clears it. The combo must be away from 0 before that, since setting the
        // current index again would emit nothing.
        c->setCurrentIndex(2);
        QCOMPARE(l->text(), QStringLiteral("Nome"));
        c->setCurrentIndex(0);
        QVERIFY2(l->text().isEmpty(), par);
    }
}

// ---- the search picker ---------------------------------------------------------------------------

void tst_acoesEmbarcadasLista::buscar_data()
{
    // 'modo' selects what the picker searches: 0 areas, 1 points, 2 point groups, 3 route fences.
    // 'caixa' is the box a refused search must show, and it is empty when the search runs and only
    // the Ok box is expected.
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("listados");
    QTest::addColumn<QString>("caixa");
    const QString digite = QStringLiteral("é necessário digitar um texto!");
    // The names as a search lists them, with one blank in "Pátio Norte". The row with a blank
    // search text expects two, because a refused search leaves the stored names on screen.
    const QStringList areas{"Pátio Norte", "ABC Central", "Posto aBc"};
    const QStringList grupos = T::nomesGrupos();
    // The text works as a pattern: "." matches any name, while the lone "(" lists nothing.
    QTest::newRow("areas, ponto") << 0 << "." << areas << QString();
    QTest::newRow("areas, parentese") << 0 << "(" << QStringList() << QString();
    QTest::newRow("areas, abc") << 0 << "abc" << QStringList{"ABC Central", "Posto aBc"} << QString();
    QTest::newRow("areas, brancos") << 0 << "   " << QStringList{"Pátio  Norte", "ABC Central", "Posto aBc"} << digite;
    // Three things are shown at once: blanks at the ends are dropped, runs of blanks inside count
    // as one, and "." stands for the "á" while case is ignored.
    QTest::newRow("areas, espacos internos") << 0 << " p.tio   norte " << QStringList{"Pátio Norte"} << QString();
    QTest::newRow("pontos, ponto") << 1 << "." << QStringList{"Base ABC", "Doca"} << QString();
    QTest::newRow("pontos, abc") << 1 << "ABC" << QStringList{"Base ABC"} << QString();
    QTest::newRow("pontos, parentese") << 1 << "(" << QStringList() << QString();
    QTest::newRow("grupos sem layout") << 2 << "." << QStringList() << "é necessário selecionar um layout de grupo de pontos!";
    // With neither a text nor a layout given, the missing text is the one reported, so that check
    // comes before the layout's.
    QTest::newRow("grupos, brancos") << 2 << "  " << QStringList() << digite;
    QTest::newRow("cercas") << 3 << "." << QStringList() << QString();
}

void tst_acoesEmbarcadasLista::buscar()
{
    QFETCH(int, modo);
    QFETCH(QString, texto);
    QFETCH(QStringList, listados);
    QFETCH(QString, caixa);
    // The first row opens the session and the later ones reuse it, as init leaves it alone for
    // this test. If the opening failed, w is null and the next row tries again.
    if (!m_busca.w)
        m_busca = abrir();
    sessao& a = m_busca;
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    GravadorInterface& ui = s.prompts();
    frmBuscar b(a.e, &s.conf(), quint8(modo));
    b.setGruposPontos({{"0", "PONTO PARADA NO CLIENTE"}, {"1", "PONTO DE CHECAGEM"}});
    QCOMPARE(b.windowTitle(), QStringLiteral("Formulário de busca"));
    auto* lista = filho<QListWidget>(&b, "lstwRespostas");
    // Mode 0 first shows the names as stored.
    if (modo == 0)
        QCOMPARE(ordenar(textos(lista)), ordenar({"Pátio  Norte", "ABC Central", "Posto aBc"}));
    QStringList vistos;
    bool oculto = false;
    const int caixas = ui.mensagens.size();
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        // isHidden tells whether the combo itself was hidden, regardless of the dialog being on
        // screen. Only the point-group mode may show it.
        oculto = filho<QWidget>(d, "cmbLayoutGrupoPontos")->isHidden();
        filho<QLineEdit>(d, "ledtBuscar")->setText(texto);
        filho<QPushButton>(d, "btnBuscar")->click();
        vistos = textos(lista);
        // Ok right after a search asks for a choice.
        filho<QPushButton>(d, "btnOk")->click();
        // Ok without a row must not close the picker as accepted, so the result read here is still
        // 0, the value of Rejected.
        return d->result();
    });
    QCOMPARE(b.exec(), int(QDialog::Rejected));
    QCOMPARE(oculto, modo != 2);
    // Without a search box the total rises by one, the box from Ok. With one, the search's box is
    // the first new entry and Ok's is the last.
    if (caixa.isEmpty()) {
        QCOMPARE(ordenar(vistos), ordenar(listados));
        QCOMPARE(ui.mensagens.size(), caixas + 1);
    } else {
        QCOMPARE(ui.mensagens.at(caixas).texto, caixa);
        // After a refused search only the area rows state what the list should still hold; for the
        // groups just the box is checked.
        if (modo == 0)
            QCOMPARE(ordenar(vistos), ordenar(listados));
    }
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("é necessário selecionar um item da lista!"));
    QCOMPARE(ui.mensagens.last().titulo, QStringLiteral("Formulário de busca"));
    // After a cancel the picker gives id 0 and an empty text. For groups 0 is a real id as well,
    // so callers must go by the dialog's result and not by the id.
    QCOMPARE(b.getId(), 0u);
    QVERIFY(b.getTexto().isEmpty());
}

void tst_acoesEmbarcadasLista::buscarCasosFinais()
{
    sessao a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    GravadorInterface& ui = s.prompts();
    const QList<QStringList> grupos{{"0", "PONTO PARADA NO CLIENTE"}, {"1", "PONTO DE CHECAGEM"}, {"2", "Grupo 2"}};

    // Mode 2 with a layout id no cached layout has: "Selecione...", the groups listed anyway; the
    // first group is a choice (id 0) and the given layout comes back.
    {
        frmBuscar b(a.e, &s.conf(), frmBuscar::GRUPOS_PONTOS);
        b.setGruposPontos(grupos);
        b.setIdLayoutGrupoPontos(99);
        QStringList vistos, layouts;
        int indice = -1;
        ui.respostasDialogo.enqueue([&](QDialog* d) {
            indice = filho<QComboBox>(d, "cmbLayoutGrupoPontos")->currentIndex();
            layouts = textos(filho<QComboBox>(d, "cmbLayoutGrupoPontos"));
            vistos = textos(filho<QListWidget>(d, "lstwRespostas"));
            // Row 0 is group 0. The choice must count as made although its id equals the value for
            // "nothing chosen".
            filho<QListWidget>(d, "lstwRespostas")->setCurrentRow(0);
            filho<QPushButton>(d, "btnOk")->click();
            return d->result();
        });
        QCOMPARE(b.exec(), int(QDialog::Accepted));
        QCOMPARE(indice, 0);
        QCOMPARE(layouts, (QStringList{"Selecione...", "Entregas", "Coletas"}));
        QCOMPARE(vistos, (QStringList{"PONTO PARADA NO CLIENTE", "PONTO DE CHECAGEM", "Grupo 2"}));
        QCOMPARE(b.getId(), 0u);
        QCOMPARE(b.getTexto(), QStringLiteral("PONTO PARADA NO CLIENTE"));
        // The user did not touch the layout combo, so 99 comes back even though the combo could
        // not show it.
        QCOMPARE(b.getIdLayoutGrupoPontos(), 99);
    }
    // Mode 2 with a cached layout: preselected; choosing another lists the groups under it; a search
    // finds groups whatever the layout; "Selecione..." empties the list and keeps the layout.
    {
        frmBuscar b(a.e, &s.conf(), frmBuscar::GRUPOS_PONTOS);
        b.setGruposPontos(grupos);
        b.setIdLayoutGrupoPontos(7);
        // Collects each step as text for a single comparison: "Entregas" with 3 groups, 0 after
        // "Selecione...", 3 again under "Coletas", then the two names found by "ponto". "Grupo 2"
        // does not contain the text and drops out.
        QStringList passos;
        ui.respostasDialogo.enqueue([&](QDialog* d) {
            auto* c = filho<QComboBox>(d, "cmbLayoutGrupoPontos");
            auto* l = filho<QListWidget>(d, "lstwRespostas");
            passos << c->currentText() << QString::number(l->count());
            c->setCurrentIndex(0);
            passos << QString::number(l->count());
            c->setCurrentIndex(2);
            passos << QString::number(l->count());
            filho<QLineEdit>(d, "ledtBuscar")->setText(QStringLiteral("ponto"));
            filho<QPushButton>(d, "btnBuscar")->click();
            passos << textos(l);
            l->setCurrentRow(1);
            filho<QPushButton>(d, "btnOk")->click();
            return d->result();
        });
        QCOMPARE(b.exec(), int(QDialog::Accepted));
        QCOMPARE(passos, (QStringList{"Entregas", "3", "0", "3", "PONTO PARADA NO CLIENTE", "PONTO DE CHECAGEM"}));
        QCOMPARE(b.getId(), 1u);
        // Layout 8 is "Coletas", the last real layout chosen before Ok; the 7 given at the start
        // has been replaced.
        QCOMPARE(b.getIdLayoutGrupoPontos(), 8);
    }
    // Mode 3: only cancelling ends it; cancelling after a failed Ok leaves 0 and "".
    {
        frmBuscar b(a.e, &s.conf(), frmBuscar::CERCAS_ROTA);
        int aceito = -1;
        // The fences list is empty, so Ok finds nothing chosen and its result stays 0. Only then
        // is Cancelar pressed.
        ui.respostasDialogo.enqueue([&](QDialog* d) {
            filho<QPushButton>(d, "btnOk")->click();
            aceito = d->result();
            filho<QPushButton>(d, "btnCancelar")->click();
            return d->result();
        });
        QCOMPARE(b.exec(), int(QDialog::Rejected));
        QCOMPARE(aceito, 0);
        QCOMPARE(b.getId(), 0u);
        QVERIFY(b.getTexto().isEmpty());
    }
    s.sair();
}

void tst_acoesEmbarcadasLista::escolhasNoEditor()
{
    sessao a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    GravadorInterface& ui = s.prompts();
    frmCadAcaoEmbarcadaDetalheKRX600* e = a.e;
    // Builds an answerer for a picker: choose a layout if one is given, make the row with this
    // text current and press Ok. An empty text stands for the first row. It captures by copy,
    // since it runs later than the call that made it.
    auto escolherLinha = [&](const QString& texto, const char* layout = nullptr) {
        return [=](QDialog* d) {
            // Goes before the search for the row, because changing the layout fills the list anew
            // and would lose a row chosen earlier.
            if (layout)
                filho<QComboBox>(d, "cmbLayoutGrupoPontos")->setCurrentText(QString::fromUtf8(layout));
            auto* l = filho<QListWidget>(d, "lstwRespostas");
            for (int i = 0; i < l->count(); ++i)
                if (l->item(i)->text() == texto || (texto.isEmpty() && i == 0))
                    l->setCurrentRow(i);
            filho<QPushButton>(d, "btnOk")->click();
            return d->result();
        };
    };
    int layoutNaAbertura = -1, gruposNaAbertura = -1;
    // The pickers' answerers are queued from inside the editor's own. That works because the
    // editor's entry has already left the queue when its steps run, so the next dialog to open
    // takes the one just added.
    ui.respostasDialogo.enqueue(noEditor([&](QDialog*) {
        QVERIFY(responderNomes(s, T::nomesGrupos()));
        // Area and point: the name field and the id.
        ui.respostasDialogo.enqueue(escolherLinha(QStringLiteral("ABC Central")));
        filho<QToolButton>(e, "tbtnItemArea")->click();
        QCOMPARE(filho<QLineEdit>(e, "ledtItemArea")->text(), QStringLiteral("ABC Central"));
        QCOMPARE(e->areaEscolhida(), 10u);
        ui.respostasDialogo.enqueue(escolherLinha(QStringLiteral("Doca")));
        filho<QToolButton>(e, "tbtnItemPontos")->click();
        QCOMPARE(filho<QLineEdit>(e, "ledtItemPontos")->text(), QStringLiteral("Doca"));
        QCOMPARE(e->pontoEscolhido(), 22u);
        // A cancel changes nothing.
        filho<QToolButton>(e, "tbtnItemArea")->click();
        // No answerer was queued for this click, so the picker ended without a choice.
        QCOMPARE(filho<QLineEdit>(e, "ledtItemArea")->text(), QStringLiteral("ABC Central"));
        QCOMPARE(e->areaEscolhida(), 10u);
        // Group 0 under layout "Coletas"; the next pick opens on that layout with its groups.
        ESPERAR_IGUAL(e->gruposPontos().size(), 15);
        // The layout combo is set to "Coletas", id 8, before the first row is taken. The editor
        // must remember both, the group's id 0 and the layout it was chosen under.
        ui.respostasDialogo.enqueue(escolherLinha(QString(), "Coletas"));
        filho<QToolButton>(e, "tbtnItemGrupoPontos")->click();
        QCOMPARE(filho<QLineEdit>(e, "ledtItemGrupoPontos")->text(), e->gruposPontos().at(0).at(1));
        QCOMPARE(e->grupoPontosEscolhido(), 0u);
        QCOMPARE(e->layoutGrupoPontos(), 8);
        ui.respostasDialogo.enqueue([&](QDialog* d) {
            // Read before anything is changed in the picker, so these are the layout and the
            // groups it opened with.
            layoutNaAbertura = filho<QComboBox>(d, "cmbLayoutGrupoPontos")->currentData().toInt();
            gruposNaAbertura = filho<QListWidget>(d, "lstwRespostas")->count();
            return int(QDialog::Rejected);
        });
        filho<QToolButton>(e, "tbtnItemGrupoPontos")->click();
    }));
    filho<QPushButton>(a.w, "btnAdicionar")->click();
    QCOMPARE(layoutNaAbertura, 8);
    QCOMPARE(gruposNaAbertura, 15);
    // Pickers are made per use and gone afterwards.
    ESPERAR_VERDADE(e->findChildren<frmBuscar*>().isEmpty());
    // The next opening sets the point-group layout back to 0; the chosen ids stay.
    ui.respostasDialogo.enqueue(noEditor([&](QDialog*) {
        QCOMPARE(e->layoutGrupoPontos(), 0);
        QCOMPARE(e->areaEscolhida(), 10u);
        // The name field is emptied while the id behind it stays at 10, so the id alone does not
        // tell that an area is chosen; the tests look at both.
        QVERIFY(filho<QLineEdit>(e, "ledtItemArea")->text().isEmpty());
    }));
    filho<QPushButton>(a.w, "btnAdicionar")->click();
    s.sair();
}

// ---- loading, rows and saving --------------------------------------------------------------------

namespace {

using L = sFrameEventoItemAcaoZpt;

QList<L*> linhasDe(const QLayout* l)
{
    return frmCadAcaoEmbarcadaDetalheKRX600::linhas(l);
}

// The entries' data as text. In the rows' module combo this is the actuator's code, with "-1" for
// "Nenhuma".
QStringList codigos(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemData(i).toString();
    return r;
}

// Chooses a row's module by its code and its value entry.
void escolher(L* r, const QString& codigo, int valor)
{
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user, so it is emitted by hand for the row to react as it would to a click. The value is
    // chosen afterwards, when the row knows its module.
    const int i = r->cboTipo()->findData(codigo);
    r->cboTipo()->setCurrentIndex(i);
    emit r->cboTipo()->activated(i);
    r->cboOperador()->setCurrentIndex(valor);
}

// Answers the detail request of the current row with this action.
bool responderDetalhe(sessaoTeste& s, const A& a)
{
    quadroTeste q;
    // A request for another action counts as a failure too, which catches a test that has the
    // wrong row current.
    if (!s.aguardarPedido(169, &q) || q.numero(0) != a.id)
        return false;
    s.responder(q, T::blocoDetalhe({a}));
    // The editor loads from the cache, so this waits until the cached condition text, at position
    // 3, is the one sent. Opening the editor earlier could show the action without its detail.
    return testsupport::esperarAte([&] { return s.conf().getAcaoEmbarcadaKRX600(a.id).value(3) == a.condicao; });
}

// The 166 frame's block, as the list sends it.
QByteArray blocoInsercao(quint32 id, const QString& nome, quint16 tempo, const QString& condicao, const QString& acao)
{
    // Field numbers and widths are fixed by the frame: 0 the id, 1 the name, 2 a byte that is 0
    // here, 3 the condition, 4 the action and 5 the time in 16 bits. Comparing the whole block
    // also catches extra or reordered fields.
    return P::bloco({P::u32(0, id), P::latin1(1, nome), P::u8(2, 0), P::latin1(3, condicao), P::latin1(4, acao),
                     P::u16(5, tempo)});
}

// Opens row 'linha' (its detail answered with 'a') in the editor and runs 'passos' once loaded.
void editarLinha(sessao& x, int linha, const A& a, std::function<void(frmCadAcaoEmbarcadaDetalheKRX600*)> passos)
{
    sessaoTeste& s = *x.s;
    auto* lista = filho<QListWidget>(x.w, "lstwAcoes");
    // A row that is already current would not ask for its detail again, as nothing changes. Going
    // through -1 forces the request, which matters for row 0, current since the opening.
    lista->setCurrentRow(-1);
    lista->setCurrentRow(linha);
    // A failed check here returns from this helper only and the caller goes on, so callers confirm
    // through a flag or a value set in 'passos' that the steps did run.
    QVERIFY(responderDetalhe(s, a));
    frmCadAcaoEmbarcadaDetalheKRX600* e = x.e;
    s.prompts().respostasDialogo.enqueue([&s, e, passos](QDialog* d) {
        // 'passos' runs only when the names were answered and both pages have rows. The rows
        // appear after the names, so waiting for them is the sign that loading is over.
        if (responderNomes(s, T::nomesGrupos())
            && testsupport::esperarAte([e] { return e->linhasModulos()->count() > 0 && e->linhasAtuacao()->count() > 0; }))
            passos(e);
        // If Salvar accepted the editor within 'passos', that result is passed on and the list
        // sends its 166. Any other state ends as a cancel.
        return d->result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    filho<QPushButton>(x.w, "btnEditar")->click();
}

} // namespace

void tst_acoesEmbarcadasLista::edicaoSalva()
{
    sessao x = abrir();
    QVERIFY(x.w);
    sessaoTeste& s = *x.s;
    // The texts are runs of four parts: code, type letter and two numbers. Here 300 and 640 are
    // actuators shown as rows, and the other codes belong to fixed fields of the form. 567 comes
    // before 566 on purpose, to see in which order they are saved.
    const A acao{31, QStringLiteral("Bloqueio noturno"), 30, QStringLiteral("300 G 1 1 556 @ 2 0 567 U 495 0 566 U 124 0"),
                 QStringLiteral("640 S 1 1 621 K 1 0")};
    const int desde = s.principal().recebidos().size();
    bool visto = false;
    s.prompts().respostasBotao.enqueue(0); // "&Sim"
    editarLinha(x, 0, acao, [&](frmCadAcaoEmbarcadaDetalheKRX600* e) {
        // The form shows the action.
        QCOMPARE(filho<QLineEdit>(e, "ledtNome")->text(), acao.nome);
        QCOMPARE(filho<QSpinBox>(e, "spnTempoAtivacao")->value(), 30);
        QCOMPARE(filho<QComboBox>(e, "cmbItemOperacao")->currentText(), QStringLiteral("Sair operação"));
        // The 495 of code 567 is in minutes after midnight: 8 x 60 + 15 gives 08:15.
        QCOMPARE(filho<QTimeEdit>(e, "tedtItemHorarioInicial")->time(), QTime(8, 15));
        // The 124 of code 566 is in tenths, hence 12.4. Saving reverses it, so the 2.3 set below
        // goes out as 23.
        QCOMPARE(filho<QDoubleSpinBox>(e, "dspntemOdometro")->value(), 12.4);
        QVERIFY(filho<QCheckBox>(e, "chkAcaoLogoff")->isChecked());
        const QList<L*> modulos = linhasDe(e->linhasModulos());
        // Only code 300 becomes a row; the three other codes of the condition go to their own
        // fields.
        QCOMPARE(modulos.size(), 1);
        QCOMPARE(modulos.at(0)->cboTipo()->currentData().toString(), QStringLiteral("300"));
        QCOMPARE(modulos.at(0)->cboOperador()->currentIndex(), 0);
        QCOMPARE(linhasDe(e->linhasAtuacao()).at(0)->cboOperador()->currentIndex(), 1);
        // A change, then Salvar: the question, "&Sim".
        filho<QComboBox>(e, "cmbItemSirene")->setCurrentIndex(1);
        filho<QDoubleSpinBox>(e, "dspntemOdometro")->setValue(2.3);
        filho<QPushButton>(e, "btnSalvar")->click();
        QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Tem certeza que deseja alterar esta ação embarcada?"));
        visto = true;
    });
    QVERIFY(visto);
    quadroTeste q;
    QVERIFY(s.aguardarPedido(166, &q));
    // Saved in the editor's own order and not in that of the loaded text: the row first, then 556,
    // 566, 567 and the newly chosen 585. So 566 and 567 have changed places, and a saved text need
    // not equal the loaded one even when nothing was edited.
    const QString condicao = QStringLiteral("300 G 1 1 556 @ 2 0 566 U 23 0 567 U 495 0 585 Z 1 0");
    QCOMPARE(q.texto(3), condicao);
    // The first five bytes stand ahead of the block and are skipped. The action text was not
    // touched and must come back unchanged.
    QCOMPARE(q.bruto.mid(5), blocoInsercao(31, acao.nome, 30, condicao, acao.acao));
    QCOMPARE(contar(s, 166, desde), 1);
    // Accepted: the list asks for itself again.
    const int antes = contar(s, 168, desde);
    // The reply to the 166 carries the action's id. Only this reply makes the list ask for itself
    // again, so the 168 requests are counted before it is sent.
    s.responder(q, P::bloco({P::u32(0, 31)}));
    ESPERAR_IGUAL(contar(s, 168, desde), antes + 1);
    s.sair();
}

void tst_acoesEmbarcadasLista::validacao()
{
    sessao x = abrir();
    QVERIFY(x.w);
    sessaoTeste& s = *x.s;
    GravadorInterface& ui = s.prompts();
    const QString vazio = QStringLiteral("Deve ser selecionado itens de analise e ações para salvar a ação embarcada!");
    const int desde = s.principal().recebidos().size();
    ui.respostasDialogo.enqueue(noEditor([&](QDialog* d) {
        QVERIFY(responderNomes(s, T::nomesGrupos()));
        ESPERAR_IGUAL(x.e->linhasModulos()->count(), 1);
        d->show();
        auto* nome = filho<QLineEdit>(d, "ledtNome");
        auto* tbwAcoes = filho<QTabWidget>(d, "tbwAcoes");
        auto* tbwItens = filho<QTabWidget>(d, "tbwItens");
        auto spin = [d](const char* n) { return filho<QSpinBox>(d, n); };
        auto salvar = [&] {
            // Presses Salvar and gives the text of the box it raised. Anything but exactly one new
            // box gives "(nenhuma)", so a refusal that shows two boxes fails as well.
            const int n = ui.mensagens.size();
            filho<QPushButton>(d, "btnSalvar")->click();
            return ui.mensagens.size() == n + 1 ? ui.mensagens.last().texto : QStringLiteral("(nenhuma)");
        };
        // Everything at "Nenhuma": refused, nothing sent.
        nome->setText(QStringLiteral("Teste"));
        // All interval fields are 0 here, and yet this is the box shown: 0 means that no interval
        // is set and is not measured against the minimum.
        QCOMPARE(salvar(), vazio);
        // A blank name.
        nome->setText(QStringLiteral("   "));
        QCOMPARE(salvar(), QStringLiteral("é neccessário digitar um nome para a ação!"));
        // The leading blank is kept on purpose: the name is refused when it is nothing but blanks,
        // but it is not trimmed when stored, as the result checked further down shows.
        nome->setText(QStringLiteral(" Teste"));
        // Intervals: (field, refused, accepted, limit).
        struct caso { const char* campo; int recusado, aceito, limite; const char* texto; };
        const caso casos[] = {
            {"spnAcaoIgnicaoLigadaGprs", 9, 10, 10, "O valor de ignição ligada GPRS deve ser maior ou igual a 10 segundos!"},
            {"spnAcaoIgnicaoDesligadaGprs", 9, 10, 10, "O valor de ignição desligada GPRS deve ser maior ou igual a 10 segundos!"},
            {"spnAcaoIgnicaoLigadaSatelital", 299, 300, 300, "O valor de ignição ligada satelital deve ser maior ou igual a 300 segundos!"},
            {"spnAcaoIgnicaoDesligadaSatelital", 899, 900, 900,
             "O valor de ignição desligada satelital deve ser maior ou igual a 900 segundos!"}};
        // For each field the last refused value and the first accepted one, for example 9 and 10.
        // The accepted value stays set, so the next round can only stop at its own field. These
        // boxes come although nothing else is chosen, so the intervals are checked before the
        // empty action is.
        for (const caso& c : casos) {
            tbwAcoes->setCurrentIndex(0);
            spin(c.campo)->setValue(c.recusado);
            QCOMPARE(salvar(), QString::fromUtf8(c.texto));
            // A refusal also leads to the fault: it turns to the page of the field and gives it
            // the focus. The page was set to 0 beforehand, so the change is seen.
            QCOMPARE(tbwAcoes->currentIndex(), 1);
            QVERIFY2(d->focusWidget() == spin(c.campo), c.campo);
            spin(c.campo)->setValue(c.aceito);
        }
        // Two refused: only the first of the order.
        spin("spnAcaoIgnicaoDesligadaSatelital")->setValue(1);
        spin("spnAcaoIgnicaoLigadaGprs")->setValue(1);
        // With both out of range only the first field of the table is reported, and since salvar
        // insists on one box, the check stops at the first fault.
        QCOMPARE(salvar(), QString::fromUtf8(casos[0].texto));
        spin("spnAcaoIgnicaoLigadaGprs")->setValue(0);
        spin("spnAcaoIgnicaoDesligadaSatelital")->setValue(0);
        // The macro rule: time 5 with a layout chosen.
        spin("spnTempoAtivacao")->setValue(5);
        filho<QComboBox>(d, "cmbItemLayout")->setCurrentIndex(1);
        // Choosing the layout asks for its entries. The request is taken and not answered: the
        // rule depends on the layout being chosen, not on a macro.
        QVERIFY(s.aguardarPedido(139));
        tbwItens->setCurrentIndex(0);
        QCOMPARE(salvar(), QStringLiteral("Ações Embarcadas associadas a macro devem ter tempo de ativação igual a 0!"));
        QCOMPARE(tbwItens->currentIndex(), 1);
        QVERIFY(d->focusWidget() == filho<QComboBox>(d, "cmbItemMacro"));
        spin("spnTempoAtivacao")->setValue(0);
        // With the time back at 0 the macro rule is met and the next check speaks: a layout
        // without a macro is not yet an item of analysis.
        QCOMPARE(salvar(), vazio);
        // A new action asks nothing; the result holds what was built.
        QCOMPARE(x.e->getRetorno().value(1), QStringLiteral(" Teste"));
    }));
    filho<QPushButton>(x.w, "btnAdicionar")->click();
    QCOMPARE(contar(s, 166, desde), 0);
    for (const auto& m : ui.mensagens)
        QVERIFY(m.texto != QStringLiteral("Tem certeza que deseja alterar esta ação embarcada?"));

    // Editing: "&Não" keeps the editor open and the result as it was.
    const QStringList antes = x.e->getRetorno();
    int aberto = -1;
    ui.respostasBotao.enqueue(1);
    editarLinha(x, 1, {32, QStringLiteral("Aviso de porta"), 0, QStringLiteral("556 @ 1 0"), QStringLiteral("621 K 1 0")},
                [&](frmCadAcaoEmbarcadaDetalheKRX600* e) {
                    filho<QPushButton>(e, "btnSalvar")->click();
                    // Read right after the click, before editarLinha ends the editor: 0 means it
                    // was not accepted, so the user can go on editing.
                    aberto = e->result();
                });
    QCOMPARE(aberto, 0);
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Tem certeza que deseja alterar esta ação embarcada?"));
    QCOMPARE(x.e->getRetorno(), antes);
    QCOMPARE(contar(s, 166, desde), 0);
    s.sair();
}

void tst_acoesEmbarcadasLista::linhasEItens()
{
    sessao x = abrir();
    QVERIFY(x.w);
    sessaoTeste& s = *x.s;
    const int desde = s.principal().recebidos().size();
    s.prompts().respostasDialogo.enqueue([&](QDialog* d) {
        // Returning int, these steps cannot use QVERIFY. Each mismatch ends the editor as rejected
        // instead, so no 166 is sent and the wait for it after the click fails.
        if (!responderNomes(s, T::nomesGrupos()) || !testsupport::esperarAte([&] { return x.e->linhasModulos()->count() == 1; }))
            return int(QDialog::Rejected);
        frmCadAcaoEmbarcadaDetalheKRX600* e = x.e;
        QList<L*> m = linhasDe(e->linhasModulos());
        // Offered: "Nenhuma", then the types E, S, O, R, G, J, H of mask 2 less the excluded codes.
        const QStringList modulo{"-1", "301", "640", "641", "306", "517", "302", "303", "300", "305", "304"};
        // The order is by type first, E, S, O, R, G, J, H, and by name within a type. 641 has mask
        // 3 and is offered because it includes 2, while 400 has mask 1 and is not. On the action
        // side only type S appears, and 517 is missing there as it is for modules alone.
        if (codigos(m.at(0)->cboTipo()) != modulo || codigos(linhasDe(e->linhasAtuacao()).at(0)->cboTipo())
                                                         != QStringList{"-1", "640", "641", "306"})
            return int(QDialog::Rejected);
        // "-" on the only row leaves it.
        emit m.at(0)->removerItemEvento(m.at(0));
        // A row removed through deleteLater lives on until the event loop returns to the right
        // level. Delivering these events now makes a wrong removal visible at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (linhasDe(e->linhasModulos()).size() != 1)
            return int(QDialog::Rejected);
        // "+" on the first row appends at the end; "-" on the middle of three removes exactly it.
        m.at(0)->btnAdd()->click();
        m.at(0)->btnAdd()->click();
        // The list is fetched again after the two additions. The old copy would still hold a
        // single row.
        m = linhasDe(e->linhasModulos());
        escolher(m.at(0), QStringLiteral("300"), 0);
        escolher(m.at(1), QStringLiteral("306"), 0);
        escolher(m.at(2), QStringLiteral("302"), 0);
        m.at(1)->btnRem()->click();
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Compares the row objects themselves, so it is certain that the middle one went. m.at(1)
        // may point to a deleted row from here on and must not be used.
        if (linhasDe(e->linhasModulos()) != QList<L*>{m.at(0), m.at(2)})
            return int(QDialog::Rejected);
        escolher(linhasDe(e->linhasAtuacao()).at(0), QStringLiteral("640"), 1);
        filho<QLineEdit>(d, "ledtNome")->setText(QStringLiteral("Linhas"));
        filho<QPushButton>(d, "btnSalvar")->click();
        return d->result();
    });
    filho<QPushButton>(x.w, "btnAdicionar")->click();
    quadroTeste q;
    QVERIFY(s.aguardarPedido(166, &q));
    // Id 0 marks a new action; an edited one sends its own id, as in edicaoSalva.
    QCOMPARE(q.numero(0), 0u);
    // The same value index 0 is written differently by type: "1 1" for the G row and "0 1" for the
    // O row. 306, chosen in the removed row, leaves no trace.
    QCOMPARE(q.texto(3), QStringLiteral("300 G 1 1 302 O 0 1"));
    QCOMPARE(q.texto(4), QStringLiteral("640 S 1 1"));
    QCOMPARE(contar(s, 166, desde), 1);
    s.sair();
}

void tst_acoesEmbarcadasLista::valorForaDaLista()
{
    sessao x = abrir();
    QVERIFY(x.w);
    sessaoTeste& s = *x.s;
    const int desde = s.principal().recebidos().size();
    int pagina = -1;
    // In "300 G 9 1" the 9 matches none of the values the row offers for this module. The editor
    // must not replace it silently with a listed one, so the row is left without a value.
    editarLinha(x, 0, {31, QStringLiteral("Bloqueio noturno"), 0, QStringLiteral("556 @ 1 0 300 G 9 1"), QStringLiteral("621 K 1 0")},
                [&](frmCadAcaoEmbarcadaDetalheKRX600* e) {
                    filho<QTabWidget>(e, "tbwItens")->setCurrentIndex(2);
                    filho<QPushButton>(e, "btnSalvar")->click();
                    pagina = filho<QTabWidget>(e, "tbwItens")->currentIndex();
                });
    // Salvar was pressed on page 2 and the editor turned back to page 0, where the row without a
    // value is. The box names the actuator by its registered name and not by the code 300.
    QCOMPARE(pagina, 0);
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Escolha um valor para \"Porta baú\" antes de salvar."));
    QCOMPARE(contar(s, 166, desde), 0);
    s.sair();
}

void tst_acoesEmbarcadasLista::reuso()
{
    sessao x = abrir();
    QVERIFY(x.w);
    sessaoTeste& s = *x.s;
    GravadorInterface& ui = s.prompts();
    const int desde = s.principal().recebidos().size();
    // A 600-byte text makes the round trip whole; a second names reply adds no row.
    QString longo;
    // Sixty items of ten characters make 600, and the last item adds nine, so the text has 609. It
    // ends with 556 because the editor saves rows before the fixed fields, which lets the saved
    // text equal the loaded one.
    for (int i = 0; i < 60; ++i)
        longo += QStringLiteral("300 G 1 1 ");
    longo += QStringLiteral("556 @ 2 0");
    QVERIFY(longo.size() >= 600);
    const A grande{31, QStringLiteral("Bloqueio noturno"), 0, longo, QStringLiteral("640 S 1 1 621 K 1 0")};
    int linhas = 0;
    ui.respostasBotao.enqueue(0);
    editarLinha(x, 0, grande, [&](frmCadAcaoEmbarcadaDetalheKRX600* e) {
        linhas = e->linhasModulos()->count();
        // The names are asked for again with the editor as requester, so the reply reaches the
        // editor like the first one did.
        QObject* editor = e;
        s.janela()->principal()->getConfigGrupoPonto(editor);
        QVERIFY(responderNomes(s, T::nomesGrupos()));
        // Leaves time for a wrong second load, which would double the rows, before they are
        // counted again.
        QTest::qWait(100);
        QCOMPARE(e->linhasModulos()->count(), linhas);
        filho<QPushButton>(e, "btnSalvar")->click();
    });
    // Sixty equal items give sixty rows; repeated ones are not merged.
    QCOMPARE(linhas, 60);
    quadroTeste q;
    QVERIFY(s.aguardarPedido(166, &q));
    QCOMPARE(q.texto(3), longo);
    QCOMPARE(q.texto(4), grande.acao);

    // The next opening, a new action, is clean: one empty row each, nothing of the last action.
    bool limpo = false;
    ui.respostasDialogo.enqueue(noEditor([&](QDialog* d) {
        QVERIFY(responderNomes(s, T::nomesGrupos()));
        // Waiting for exactly one row shows two things: the sixty of the last action are gone, and
        // a new action starts with an empty row on each page.
        ESPERAR_IGUAL(x.e->linhasModulos()->count(), 1);
        QCOMPARE(x.e->linhasAtuacao()->count(), 1);
        QCOMPARE(linhasDe(x.e->linhasModulos()).at(0)->cboTipo()->currentIndex(), 0);
        QVERIFY(filho<QLineEdit>(d, "ledtNome")->text().isEmpty());
        QCOMPARE(filho<QComboBox>(d, "cmbItemOperacao")->currentIndex(), 0);
        QVERIFY(!filho<QCheckBox>(d, "chkAcaoLogoff")->isChecked());
        limpo = true;
    }));
    filho<QPushButton>(x.w, "btnAdicionar")->click();
    QVERIFY(limpo);

    // An action the cache no longer holds: a box, the editor closed, nothing sent.
    const int caixas = ui.mensagens.size();
    // Only the cache is emptied; the window keeps its rows, so an action can still be picked that
    // has no data behind it.
    s.conf().limparAcaoEmbarcadaKRX600();
    int resultado = -1;
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        responderNomes(s, T::nomesGrupos());
        // The box is what ends the loading, so the result is read after it. Reading it earlier
        // would not tell whether the editor had closed itself.
        testsupport::esperarAte([&] { return ui.mensagens.size() > caixas; });
        resultado = d->result();
        return d->result();
    });
    filho<QListWidget>(x.w, "lstwAcoes")->setCurrentRow(2);
    filho<QPushButton>(x.w, "btnEditar")->click();
    QCOMPARE(resultado, int(QDialog::Rejected));
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("A ação embarcada não está disponível. Abra a lista de ações novamente."));
    // The one 166 is that of the long action saved at the start, counted from the beginning of the
    // test.
    QCOMPARE(contar(s, 166, desde), 1);
    s.sair();
}

// Supplies main with the application object the widgets need. The moc file is included after it
// because the test class, with its Q_OBJECT, is declared in this source and not in a header.
QTEST_MAIN(tst_acoesEmbarcadasLista)
#include "tst_acoes_embarcadas_lista.moc"
