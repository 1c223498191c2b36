// Keypad layouts through the real main window and the scripted central: the AVL and RB64
// registers (one table over both), the PRV8 register with its boarded-vehicles check, and the
// PRV8 layout now on a vehicle.
#include "cadastrolayoutbase.h"
#include "cargateste.h"
#include "cliconf.h"
#include "comandos.h"
#include "frmcadlayoutavl.h"
#include "frmcadlayoutteclado.h"
#include "frmcadtecladoPRV8.h"
#include "gravadorinterface.h"
#include "layoutstecladoteste.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "tabelamonitor.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

using L = layoutsTecladoTeste::layout;
namespace T = layoutsTecladoTeste;

namespace {

// The lookup is by object name and type, recursively, and gives null when nothing matches. Most
// callers dereference the result at once, so a renamed widget in the forms stops the test with a
// crash; registros() uses the null to show that RB64 has no unboarding button.
template <class W>
W* filho(QObject* o, const QString& nome)
{
    return o->findChild<W*>(nome);
}

// click() runs the connected slots before it returns, so the prompts raised by a click can be
// checked on the next line. On a disabled button it does nothing.
void clicar(QObject* o, const char* nome)
{
    filho<QPushButton>(o, QString::fromLatin1(nome))->click();
}

// The blank base of the layout texts: the tests fill in the few positions they need and leave the
// rest null, which compares equal to an empty string.
QStringList vazias(int n)
{
    QStringList r;
    for (int i = 0; i < n; ++i)
        r << QString();
    return r;
}

QStringList itens(QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

QStringList textosCombo(QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// Counts what the scripted central has received so far. A zero proves that nothing was sent only
// once a request sent later has been awaited.
int contar(sessaoTeste& s, quint16 codigo)
{
    int n = 0;
    for (const quadroTeste& q : s.principal().recebidos())
        n += q.codigo == codigo ? 1 : 0;
    return n;
}

// Four vehicles: 1000 keypad 235 with satellite; 1001 keypad 235 of class 24 without satellite;
// 1002 keypad 235 with satellite of class 106; 1003 a PRV8 keypad (203).
sessaoTeste::opcoes opcoesFrota(sessaoTeste::opcoes o = {})
{
    // Replaces the fleet settings of the options received and keeps their other fields. The count
    // must stay at 4, since the callback indexes vehicles 0 to 3.
    o.veiculos = 4;
    o.ajustarFrota = [](frotaTeste::frota& f) {
        for (cargaTeste::veiculo& v : f.veiculos) {
            // Both accessory slots, the satellite mark and the class are cleared first, so a
            // vehicle enters a box only through the values set below.
            v.serial0 = v.serial1 = 0;
            v.satelital = 0;
            v.classe = 0;
        }
        f.veiculos[0].serial0 = 235;
        f.veiculos[0].satelital = 1;
        // The keypad is in the second accessory slot here. This vehicle appears in neither box:
        // AVL asks for a satellite unit and RB64 refuses class 24.
        f.veiculos[1].serial1 = 235;
        f.veiculos[1].classe = 24;
        f.veiculos[2].serial0 = 235;
        f.veiculos[2].satelital = 1;
        f.veiculos[2].classe = 106;
        f.veiculos[3].serial0 = 203;
    };
    return o;
}

// The ids matter to the checks: selecting row 0 must ask for 5 (AVL), 8 (RB64) or 7 (PRV8), and
// row 1 stands for 6, 9 or 4. The PRV8 ids descend, which shows that the list keeps the order of
// the answer, and the login "a:b" contains the separator used in the list.
const QList<L> kAvl{{5, QStringLiteral("Rota Sul"), QStringLiteral("ana")}, {6, QStringLiteral("Norte"), QStringLiteral("bia")}};
const QList<L> kRb64{{8, QStringLiteral("Padrao"), QString()}, {9, QStringLiteral("Noturno"), QString()}};
const QList<L> kPrv8{{7, QStringLiteral("Entregas"), QStringLiteral("ana")}, {4, QStringLiteral("Coleta"), QStringLiteral("a:b")}};

// One register of the two: what the table of tests needs to drive it.
struct registro
{
    // The menu text is matched with its "&", and the class name is the key by which the main
    // window finds the opened window.
    const char* acao;
    const char* classe;
    quint64 direito;
    quint16 listar, detalhe, salvar, excluir, embarcar, desembarcar; // 0: none
};
// The codes follow the field order, not the numeric one: 117 lists, 118 gives the detail, 115
// saves, 116 deletes, 119 boards and 120 unboards.
const registro kAvlR{"&Layout AVL", "frmCadLayoutAvl", 0x400, 117, 118, 115, 116, 119, 120};
const registro kRb64R{"&Layout de Teclado RB64", "frmCadLayoutTeclado", 0x4, 54, 55, 52, 53, 56, 0};

// Triggers the menu action and waits until the window is visible with two entries, the size of
// both kAvl and kRb64. The central must be scripted with roteirizar before the call, or the wait
// for the list runs out. Any failed step gives null.
cadastroLayoutBase* abrirRegistro(sessaoTeste& s, const registro& r)
{
    if (!s.acionar(QString::fromLatin1(r.acao)))
        return nullptr;
    auto* w = qobject_cast<cadastroLayoutBase*>(s.janela()->janela(r.classe));
    if (!w || !testsupport::esperarAte([w] { return w->isVisible() && w->listaLayouts()->count() == 2; }))
        return nullptr;
    return w;
}

} // namespace

// Qt Test runs initTestCase first and then the other slots in the order declared, calling a test
// once per row of its "_data" slot. The tests that need the main window log in with a session of
// their own, so none depends on what another left behind.
class tst_layoutsTeclado : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textoPrv8_data();
    void textoPrv8();
    void detalhePrv8_data();
    void detalhePrv8();
    void semDireitoEModoConfiguracao();
    void registros_data();
    void registros();
    void prv8();
    void visor();
};

// The typedef names are registered before any session starts, because a queued signal argument is
// looked up by the name written in the signal.
void tst_layoutsTeclado::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint16_t>("uint16_t");
}

// Each key has four slots, so index i belongs to key i / 4 + 1 in the text. The macro number is
// not the slot's place but a count of the filled slots of that key: index 2, the third slot of F0,
// becomes "1 2" because only index 0 is filled before it. Index 11 becomes "3 1".
void tst_layoutsTeclado::textoPrv8_data()
{
    QTest::addColumn<QStringList>("posicoes"); // the twenty slots, F0 slot 1 first
    QTest::addColumn<QString>("texto");
    QStringList exemplo = vazias(20);
    exemplo[0] = QStringLiteral("Sim");
    exemplo[2] = QStringLiteral("Em viagem");
    exemplo[11] = QStringLiteral("Parada  longa");
    QTest::newRow("exemplo") << exemplo << QStringLiteral("1 1 Sim\r\n1 2 Em^viagem\r\n3 1 Parada^longa");
    // A slot with nothing but blanks counts as empty, so it yields no line and the whole text is
    // empty.
    QStringList brancos = vazias(20);
    brancos[5] = QStringLiteral("   ");
    QTest::newRow("só brancos") << brancos << QString();
    // Index 19 is key 5, and as its only filled slot it is numbered 1. The outer blanks go, each
    // remaining blank becomes "^" and a typed "^" stays, which gives three in a row.
    QStringList ultima = vazias(20);
    ultima[19] = QStringLiteral(" F4 ^ 4 ");
    QTest::newRow("última posição") << ultima << QStringLiteral("5 1 F4^^^4");
}

// The conversion is a static function, so this test needs neither a window nor a session.
void tst_layoutsTeclado::textoPrv8()
{
    QFETCH(QStringList, posicoes);
    QFETCH(QString, texto);
    QCOMPARE(frmCadTecladoPRV8::textoLayout(posicoes), texto);
}

// The three lists are parallel: entry i has its key, macro and text at the same index. Both
// numbers start at 1, so the slot is (key - 1) * 4 + (macro - 1): key 3, macro 1 gives 8. A "^" is
// shown as a blank.
void tst_layoutsTeclado::detalhePrv8_data()
{
    QTest::addColumn<QStringList>("teclas");
    QTest::addColumn<QStringList>("macros");
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<QStringList>("esperado"); // "slot=text" of the filled slots (0-based)
    QTest::newRow("exemplo") << QStringList{"1", "1", "3"} << QStringList{"1", "2", "1"}
                             << QStringList{"Sim", "Em^viagem", "Parada^longa"}
                             << QStringList{"0=Sim", "1=Em viagem", "8=Parada longa"};
    // One entry for each way to fall outside the twenty slots: key 6 of 5, macro 5 of 4, a key
    // that is no number, and key 0. They are dropped without shifting or stopping the others.
    QTest::newRow("fora da faixa") << QStringList{"6", "1", "x", "0"} << QStringList{"1", "5", "1", "1"}
                                   << QStringList{"a", "b", "c", "d"} << QStringList{};
    // Both entries fall on (2 - 1) * 4 + 3 = 7, and the later text replaces the earlier one.
    QTest::newRow("repetida vence a última") << QStringList{"2", "2"} << QStringList{"4", "4"}
                                             << QStringList{"antes", "depois"} << QStringList{"7=depois"};
}

// The result has twenty positions whatever the input. Joining the index to the text makes a text
// in the wrong slot fail, not just a missing one.
void tst_layoutsTeclado::detalhePrv8()
{
    QFETCH(QStringList, teclas);
    QFETCH(QStringList, macros);
    QFETCH(QStringList, textos);
    QFETCH(QStringList, esperado);
    const QStringList p = frmCadTecladoPRV8::posicoesDoDetalhe(teclas, macros, textos);
    QCOMPARE(p.size(), 20);
    QStringList cheias;
    for (int i = 0; i < p.size(); ++i)
        if (!p.at(i).isEmpty())
            cheias << QStringLiteral("%1=%2").arg(i).arg(p.at(i));
    QCOMPARE(cheias, esperado);
}

// First a user without the two rights, who must get the notice and cause no list request; then the
// configuration mode, in which the layouts can be edited but the boarding controls are hidden.
void tst_layoutsTeclado::semDireitoEModoConfiguracao()
{
    {
        sessaoTeste::opcoes o = opcoesFrota();
        // All rights except bits 0x400 and 0x4, those of the AVL and RB64 registers.
        o.permVisualizacao = ~0ULL & ~0x400ULL & ~0x4ULL;
        sessaoTeste s(o);
        QVERIFY(s.logar());
        for (const registro& r : {kAvlR, kRb64R}) {
            QVERIFY(s.acionar(QString::fromLatin1(r.acao)));
            QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Restrição"));
            QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Permissão negada!"));
        }
        // A request sent on purpose after the refusals. Frames of one connection arrive in order,
        // so once 116 is there, a list request caused by the menu would have been counted too.
        QObject outro;
        s.janela()->principal()->delLayoutAvl(&outro, 1);
        QVERIFY(s.aguardarPedido(116));
        QCOMPARE(contar(s, 117) + contar(s, 54), 0);
        s.sair();
    }
    sessaoTeste::opcoes o = opcoesFrota();
    o.configuracao = true;
    sessaoTeste s(o);
    QVERIFY(s.logar());
    // The answers must be in place before the windows open, since opening one asks for its list at
    // once.
    T::roteirizar(s.principal(), kAvl, kRb64, kPrv8);
    for (const registro& r : {kAvlR, kRb64R}) {
        cadastroLayoutBase* w = abrirRegistro(s, r);
        QVERIFY2(w, r.classe);
        // isHidden() tells that the widget itself was hidden, while isVisible() would also be
        // false because of a hidden parent.
        QVERIFY(w->caixaVeiculos()->isHidden());
        QVERIFY(filho<QPushButton>(w, QStringLiteral("btnEmbarcar"))->isHidden());
        // Only the AVL window has this button, hence the test for null.
        if (auto* d = filho<QPushButton>(w, QStringLiteral("btnDesembarcar")))
            QVERIFY(d->isHidden());
    }
    QVERIFY(s.acionar(QStringLiteral("&Layout Macro PRV8")));
    auto* p = s.janela<frmCadTecladoPRV8>();
    ESPERAR_VERDADE(p->isEnabled() && p->isVisible());
    for (const char* n : {"comboBox", "Embarcar", "Desembarcar"})
        QVERIFY2(filho<QWidget>(p, QString::fromLatin1(n))->isHidden(), n);
    s.sair();
}

void tst_layoutsTeclado::registros_data()
{
    QTest::addColumn<bool>("avl");
    QTest::newRow("AVL") << true;
    QTest::newRow("RB64") << false;
}

// One walk for both registers: save a new layout, load and save a stored one, a detail of the
// wrong size, a blank name, boarding, deleting, and reopening. The steps share the window, so the
// order counts: the row and the vehicle chosen in one step are used by the next ones.
void tst_layoutsTeclado::registros()
{
    QFETCH(bool, avl);
    const registro& r = avl ? kAvlR : kRb64R;
    sessaoTeste s(opcoesFrota());
    QVERIFY(s.logar());
    GravadorInterface& ui = s.prompts();
    T::roteirizar(s.principal(), kAvl, kRb64, kPrv8);
    cadastroLayoutBase* w = abrirRegistro(s, r);
    QVERIFY(w);
    QListWidget* lista = w->listaLayouts();
    QComboBox* veiculos = w->caixaVeiculos();
    const QString placa0 = s.conf().getVeiculo(1000).getPlaca();
    const QString placa2 = s.conf().getVeiculo(1002).getPlaca();

    // The list and the vehicle box: AVL "login: name" and satellite units with 235; RB64 the
    // name, and no unit of class 24 or 106.
    QCOMPARE(itens(lista), (avl ? QStringList{"ana: Rota Sul", "bia: Norte"} : QStringList{"Padrao", "Noturno"}));
    // Of the four vehicles, 1000 fits both boxes and 1002 only AVL, being of class 106. 1001 fits
    // neither, and 1003 is left out for its 203 keypad.
    QCOMPARE(textosCombo(veiculos),
             (avl ? QStringList{"Selecione...", placa0, placa2} : QStringList{"Selecione...", placa0}));
    // With no current row, the setCurrentRow(0) further down is a real change and asks for the
    // detail.
    QVERIFY(!lista->currentItem());

    // "&Adicionar" then "&Salvar": the new layout with id 0 and every text.
    clicar(w, "btnAdicionar");
    QCOMPARE(w->campoNome()->text(), QStringLiteral("*novo"));
    // A mark the reloaded list replaces: a count of 2 then means the reload was applied.
    lista->addItem(QStringLiteral("(lista antiga)"));
    clicar(w, "btnSalvar");
    quadroTeste q;
    QVERIFY(s.aguardarPedido(r.salvar, &q));
    // Id 0 tells the central to create a layout; a stored one is saved with its own id.
    QCOMPARE(q.numero(0), 0u);
    QCOMPARE(q.texto(1), QStringLiteral("*novo"));
    // AVL sends its 64 texts as one array parameter, a record per text. RB64 sends 35 separate
    // parameters after the id and the name, 37 in all.
    if (avl) {
        QList<QList<parametroTeste>> registros;
        QVERIFY(protocoloTeste::lerArray(q.parametro(2)->valor, &registros));
        QCOMPARE(registros.size(), 64);
        for (const auto& reg : registros)
            QVERIFY(reg.at(0).latin1().isEmpty());
    } else {
        QCOMPARE(q.parametros.size(), 37);
        QStringList enviados;
        for (int i = 2; i < 37; ++i)
            enviados << q.texto(i);
        // A new RB64 layout is not blank: 4 preset texts, then 26 empty ones (4 to 29), then 5
        // more presets, 35 in all.
        QStringList esperados{"INICIO DE VIAGEM", "FIM DE VIAGEM", "REINICIO DE VIAGEM", "PERNOITE"};
        for (int i = 4; i < 30; ++i)
            esperados << QString();
        esperados << "ACIDENTE NA VIA" << "ACIDENTE COM VEICULOS" << "CONFIRMAR PEDIDO DE COMUNICACAO"
                  << "ACEITAR MENSAGEM" << "REJEITAR MENSAGEM";
        QCOMPARE(enviados, esperados);
    }
    // The accepted save reloads the list, none current.
    QVERIFY(s.aguardarPedido(r.listar));
    ESPERAR_IGUAL(lista->count(), 2);

    // A saved layout's detail; a server text longer than the field shows cut.
    const QString longo(100, QLatin1Char('L'));
    // The field lengths of AVL and RB64, both below the 100 characters sent, so the text is cut in
    // either case.
    const int corte = avl ? 80 : 32;
    if (avl) {
        QStringList t = vazias(64);
        t[0] = QStringLiteral("  m1  ");
        t[1] = longo;
        s.principal().roteiro('C', 118, {servidorTeste::ack(T::blocoDetalheAvl(QStringLiteral("Rota Sul"), t))});
    } else {
        QStringList t = vazias(35);
        t[0] = QStringLiteral(" x ");
        t[1] = longo;
        s.principal().roteiro('C', 55, {servidorTeste::ack(T::blocoDetalheRb64(QStringLiteral("Padrao"), t))});
    }
    // Selecting the row sends the detail request, so the answer had to be scripted before this
    // line.
    lista->setCurrentRow(0);
    QVERIFY(s.aguardarPedido(r.detalhe, &q));
    QCOMPARE(q.numero(0), quint64(avl ? 5 : 8));
    // The fields are numbered from 1 and the texts from 0: field 1 shows t[0].
    QLineEdit* primeiro = avl ? static_cast<frmCadLayoutAvl*>(w)->campoMacro(1)
                              : static_cast<frmCadLayoutTeclado*>(w)->campoMensagem(1);
    QLineEdit* segundo = avl ? static_cast<frmCadLayoutAvl*>(w)->campoMacro(2)
                             : static_cast<frmCadLayoutTeclado*>(w)->campoMensagem(2);
    // The wait is on the second field; the first comes from the same answer and is then checked
    // directly.
    ESPERAR_IGUAL(segundo->text(), longo.left(corte));
    // AVL trims what it shows and saves; RB64 keeps the blanks.
    QCOMPARE(primeiro->text(), avl ? QStringLiteral("m1") : QStringLiteral(" x "));
    primeiro->setText(QStringLiteral(" y  z "));
    w->campoNome()->setText(QStringLiteral(" a  b "));
    lista->addItem(QStringLiteral("(lista antiga)"));
    clicar(w, "btnSalvar");
    QVERIFY(s.aguardarPedido(r.salvar, &q));
    QCOMPARE(q.numero(0), quint64(avl ? 5 : 8));
    // The name loses its outer blanks and has inner runs reduced to one, in both registers. The
    // texts differ: AVL cuts only the ends, so "y  z" keeps its two inner blanks, and RB64 sends
    // the text as typed.
    QCOMPARE(q.texto(1), QStringLiteral("a b"));
    if (avl) {
        QList<QList<parametroTeste>> registros;
        QVERIFY(protocoloTeste::lerArray(q.parametro(2)->valor, &registros));
        QCOMPARE(registros.at(0).at(0).latin1(), QStringLiteral("y  z"));
    } else {
        QCOMPARE(q.texto(2), QStringLiteral(" y  z "));
    }
    QVERIFY(s.aguardarPedido(r.listar));
    ESPERAR_IGUAL(lista->count(), 2);

    // A detail with other than 64 (15) texts fills no field, the name still shown.
    if (avl)
        s.principal().roteiro('C', 118, {servidorTeste::ack(T::blocoDetalheAvl(QStringLiteral("Curto"), vazias(70)))});
    // Row 1 stays current from here on, and the boarding step below relies on it.
    lista->setCurrentRow(1);
    QVERIFY(s.aguardarPedido(r.detalhe));
    if (avl) {
        // The name is awaited first: once it shows, the answer has been handled, and an empty
        // field means that the 70 texts were refused rather than still on their way.
        ESPERAR_IGUAL(w->campoNome()->text(), QStringLiteral("Curto"));
        QVERIFY(primeiro->text().isEmpty());
    }

    // A blank name.
    w->campoNome()->setText(QStringLiteral("   "));
    const int salvos = contar(s, r.salvar);
    clicar(w, "btnSalvar");
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Nome inválido!"));
    QCOMPARE(contar(s, r.salvar), salvos);

    // Boarding: "Selecione..." gives the notice and sends nothing; else the question and the request.
    veiculos->setCurrentIndex(0);
    clicar(w, "btnEmbarcar");
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Você deve selecionar um layout e um veículo para embarcar!"));
    QCOMPARE(contar(s, r.embarcar), 0);
    // Index 1 is vehicle 1000 in both registers, after the "Selecione..." entry.
    veiculos->setCurrentIndex(1);
    clicar(w, "btnEmbarcar");
    // The two registers share the question except for its end: RB64 closes it with "?", AVL does
    // not. No answer is queued, so the recorder's default is what confirms here and in the steps
    // below.
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Tem certeza que deseja embarcar o layout \"%1\" no veículo %2%3")
                                             .arg(lista->currentItem()->text(), placa0, avl ? "" : "?"));
    QCOMPARE(ui.mensagens.last().botoesTexto, (QStringList{"&Sim", "&Não"}));
    QVERIFY(s.aguardarPedido(r.embarcar, &q));
    QCOMPARE(q.numero(0), 1000u);
    QCOMPARE(q.numero(1), quint64(avl ? 6 : 9));
    if (avl) {
        clicar(w, "btnDesembarcar");
        QCOMPARE(ui.mensagens.last().titulo, QStringLiteral("Desembarcar layout AVL"));
        QCOMPARE(ui.mensagens.last().texto,
                 QStringLiteral("Tem certeza que deseja desembarcar o layout do veículo %1?").arg(placa0));
        QVERIFY(s.aguardarPedido(120, &q));
        QCOMPARE(q.numero(0), 1000u);
    } else {
        QVERIFY(!filho<QPushButton>(w, QStringLiteral("btnDesembarcar")));
    }

    // Delete: the question, the entry gone at once, the request.
    lista->setCurrentRow(0);
    clicar(w, "btnExcluir");
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Tem certeza que deseja excluir este Layout?"));
    // The entry leaves the list within the click, before the central has answered.
    QCOMPARE(lista->count(), 1);
    QVERIFY(s.aguardarPedido(r.excluir, &q));
    QCOMPARE(q.numero(0), quint64(avl ? 5 : 8));

    // A list reply after the window was closed opens it again.
    clicar(w, "btnFechar");
    QVERIFY(!w->isVisible());
    if (avl) {
        // The script still answers with both layouts, so the count returns to 2 although one entry
        // was removed above.
        s.janela()->principal()->getLayoutAvl(w);
        ESPERAR_VERDADE(w->isVisible());
        ESPERAR_IGUAL(lista->count(), 2);
    }
    s.sair();
}

// One walk through the PRV8 dialog. It differs from the other two in that saving or deleting a
// stored layout first asks where it is boarded (356), and in that the dialog is disabled while it
// waits. The scripted answers are changed along the way, so each step depends on the one before.
void tst_layoutsTeclado::prv8()
{
    sessaoTeste s(opcoesFrota());
    QVERIFY(s.logar());
    GravadorInterface& ui = s.prompts();
    T::roteirizar(s.principal(), kAvl, kRb64, kPrv8);
    QVERIFY(s.acionar(QStringLiteral("&Layout Macro PRV8")));
    auto* w = s.janela<frmCadTecladoPRV8>();
    QVERIFY(w);
    auto* lista = filho<QListWidget>(w, QStringLiteral("ListaLayouts"));
    auto* nome = filho<QLineEdit>(w, QStringLiteral("Nome"));
    auto* combo = filho<QComboBox>(w, QStringLiteral("comboBox"));
    // The object names count keys from 0 and macros from 1, while the text sent counts both from
    // 1: F2_1 is "3 1".
    auto slot = [w](int tecla, int macro) { return filho<QLineEdit>(w, QStringLiteral("F%1_%2").arg(tecla).arg(macro)); };
    ESPERAR_VERDADE(w->isEnabled());
    QCOMPARE(itens(lista), (QStringList{"ana: Entregas", "a:b: Coleta"}));
    QCOMPARE(textosCombo(combo), (QStringList{"Selecione...", s.conf().getVeiculo(1003).getPlaca()}));

    // Loading the example: one answer fills the edits once, with the right texts; the main
    // window keeps the four-list answer in the cache.
    lista->setCurrentRow(0);
    // The name comes from the list entry and shows at once, before the detail is answered.
    QCOMPARE(nome->text(), QStringLiteral("Entregas"));
    QVERIFY(s.aguardarPedido(354));
    ESPERAR_IGUAL(slot(0, 2)->text(), QStringLiteral("Em viagem"));
    QCOMPARE(slot(0, 1)->text(), QStringLiteral("Sim"));
    QCOMPARE(slot(2, 1)->text(), QStringLiteral("Parada longa"));
    ESPERAR_IGUAL(s.conf().getDetalheMacroPRV8(7).size(), 3);

    // Saving a stored layout asks where it is boarded first: 23 plates in lines of 10, 10, 3.
    QStringList placas;
    QList<quint32> ids;
    // The plates are P00 to P22 and the ids lie outside the fleet of 1000 to 1003, so the plates
    // in the question can come only from this answer.
    for (int i = 0; i < 23; ++i) {
        placas << QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
        ids << quint32(2000 + i);
    }
    s.principal().roteiro('C', 356, {servidorTeste::ack(T::blocoEmbarcados(ids, placas))});
    // The texts move within their keys, F0_2 to F0_3 and F2_1 to F2_4. As the text numbers filled
    // slots only, the one expected below is still "1 2" and "3 1".
    slot(0, 2)->clear();
    slot(0, 3)->setText(QStringLiteral("Em viagem"));
    slot(2, 1)->clear();
    slot(2, 4)->setText(QStringLiteral("Parada  longa"));
    // The index the next message will have, so the question is found even if others follow it.
    const int perguntas = ui.mensagens.size();
    clicar(w, "Salvar");
    // Disabled within the click and enabled again once the reloaded list arrives, which keeps the
    // layout from being edited between the two requests.
    QVERIFY(!w->isEnabled());
    quadroTeste q;
    QVERIFY(s.aguardarPedido(356, &q));
    QCOMPARE(q.numero(0), 7u);
    QVERIFY(s.aguardarPedido(352, &q));
    QCOMPARE(q.numero(0), 7u);
    QCOMPARE(q.texto(1), QStringLiteral("Entregas"));
    QCOMPARE(q.texto(2), QStringLiteral("1 1 Sim\r\n1 2 Em^viagem\r\n3 1 Parada^longa"));
    const InterfaceUsuario::Mensagem pergunta = ui.mensagens.at(perguntas);
    QCOMPARE(pergunta.titulo, QStringLiteral("Layout PRV8"));
    const QStringList linhas = pergunta.texto.split(QLatin1Char('\n'));
    QCOMPARE(linhas.at(0), QStringLiteral("O layout esta embarcado nos seguintes veiculos:"));
    // Each plate is followed by a blank, even the last of a line, so the empty part after it is
    // skipped in the count.
    QCOMPARE(linhas.at(1).split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 10);
    QCOMPARE(linhas.at(2).split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 10);
    QCOMPARE(linhas.at(3), QStringLiteral("P20 P21 P22 "));
    QCOMPARE(linhas.last(), QStringLiteral("Tem certeza que deseja salvar o layout?"));
    QVERIFY(s.aguardarPedido(353));
    ESPERAR_VERDADE(w->isEnabled());

    // A new layout skips the boarded-vehicles request; twenty empty slots give the warning.
    s.principal().roteiro('C', 356, {servidorTeste::ack(T::blocoEmbarcados({}, {}))});
    // Taken before the two refused saves below: neither may ask for the boarded vehicles.
    const int consultas = contar(s, 356);
    clicar(w, "Adicionar");
    QCOMPARE(nome->text(), QStringLiteral("Novo"));
    for (int t = 0; t < 5; ++t)
        for (int m = 1; m <= 4; ++m)
            slot(t, m)->clear();
    clicar(w, "Salvar");
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Não e possivel salvar um layout vazio!"));
    QVERIFY(w->isEnabled());
    // A blank name, after the confirmation.
    slot(1, 1)->setText(QStringLiteral("x"));
    nome->setText(QStringLiteral("   "));
    clicar(w, "Salvar");
    // The name is checked last, so the confirmation is the message before this one.
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Nome inválido!"));
    QCOMPARE(ui.mensagens.at(ui.mensagens.size() - 2).texto, QStringLiteral("Tem certeza que deseja salvar o layout?"));
    QVERIFY(w->isEnabled());
    QCOMPARE(contar(s, 356), consultas);
    // The one save counted is that of layout 7; the two refused ones sent nothing.
    QCOMPARE(contar(s, 352), 1);

    // Answers without a ticket count only for what this dialog has outstanding; a boarded-vehicles
    // answer with nothing pending only stores.
    QObject outro;
    const int listas = contar(s, 353);
    const int mensagens = ui.mensagens.size();
    int embarcados = 0;
    // The 356 is the last of the three requests, so its signal shows that the answers before it
    // were handled as well, and the unchanged counts below mean something.
    QObject::connect(s.janela()->dispatcher(), &comandos::buscarVeiculosEmbarcadosPRV8Ok, &outro,
                     [&embarcados] { ++embarcados; });
    s.janela()->principal()->atualizarTecladoPRV8(&outro, 4, QStringLiteral("x"), QStringLiteral("1 1 x"));
    s.janela()->principal()->excluirLayoutTecladoPRV8(&outro, 4);
    s.janela()->principal()->buscarVeiculosEmbarcadosPRV8(&outro, 4);
    for (quint16 c : {quint16(352), quint16(355), quint16(356)})
        QVERIFY(s.aguardarPedido(c));
    ESPERAR_IGUAL(embarcados, 1);
    // The dialog's own save and delete reload the list; those of another requester must not.
    QCOMPARE(contar(s, 353), listas);
    QCOMPARE(ui.mensagens.size(), mensagens);
    QVERIFY(w->isEnabled());

    // A list and a detail asked by another requester: the dialog untouched, the cache filled.
    s.principal().roteiro('C', 353, {servidorTeste::ack(T::blocoLista({{30, QStringLiteral("Outro"), QStringLiteral("x")}}))});
    // Layout 30, key 2, macro 1: that is F1_1, the very field left with "x" above. Had the dialog
    // taken this answer, the text there would have changed.
    s.principal().roteiro('C', 354, {servidorTeste::ack(T::blocoTexto(QStringLiteral("30 2 1 Fora")))});
    s.janela()->principal()->getLayoutPRV8(&outro);
    s.janela()->principal()->getDetalhesLayoutPRV8(&outro, 30, QStringLiteral("Outro"));
    ESPERAR_IGUAL(s.conf().getDetalheMacroPRV8(30).size(), 1);
    QCOMPARE(s.conf().getLayoutMacroPRV8().value(0).value(1), QStringLiteral("Outro"));
    // The two stored layouts and the new one not yet saved, not the single entry of the other
    // requester's list.
    QCOMPARE(lista->count(), 3);
    QCOMPARE(slot(1, 1)->text(), QStringLiteral("x"));

    // Boarding and unboarding the PRV8 vehicle.
    combo->setCurrentIndex(1);
    lista->setCurrentRow(1);
    QVERIFY(s.aguardarPedido(354));
    // 0 is the position of "&Sim" among the buttons.
    ui.respostasBotao.enqueue(0);
    clicar(w, "Embarcar");
    QCOMPARE(ui.mensagens.last().botoesTexto, (QStringList{"&Sim", "&Nao"}));
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Tem certeza que deseja embarcar o layout \"a:b: Coleta\" no veiculo %1?")
                                            .arg(combo->currentText()));
    QVERIFY(s.aguardarPedido(357, &q));
    QCOMPARE(q.numero(0), 1003u);
    QCOMPARE(q.numero(1), 4u);
    clicar(w, "Desembarcar");
    QVERIFY(s.aguardarPedido(358, &q));
    QCOMPARE(q.numero(0), 1003u);
    // The name is what follows the first ":" and a blank: a login with ":" leaves its rest.
    QCOMPARE(nome->text(), QStringLiteral(": Coleta"));

    // Delete: 356, the question, 355, the entry gone and the dialog disabled until the list.
    s.principal().roteiro('C', 353, {servidorTeste::ack(T::blocoLista(kPrv8))});
    clicar(w, "Excluir");
    QVERIFY(s.aguardarPedido(356));
    QVERIFY(s.aguardarPedido(355, &q));
    QCOMPARE(q.numero(0), 4u);
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Tem certeza que deseja excluir este Layout?"));
    QVERIFY(s.aguardarPedido(353));
    ESPERAR_VERDADE(w->isEnabled());
    // The reload brings back both scripted layouts, the deleted one included; the count shows that
    // the list was filled anew.
    QCOMPARE(lista->count(), 2);
    s.sair();
}

// The viewer of the layout now on a vehicle opens only for an answer the main table asked for, and
// only when that answer has macros besides the name.
void tst_layoutsTeclado::visor()
{
    sessaoTeste s(opcoesFrota());
    QVERIFY(s.logar());
    GravadorInterface& ui = s.prompts();
    T::roteirizar(s.principal(), kAvl, kRb64, kPrv8);
    tabelaMonitor* tabela = s.janela()->tabela();
    QStringList linhas;
    QString nome;
    // Runs when the viewer is shown. The texts are copied out here because the dialog need not
    // exist after it closes, and the captured variables must outlive the queue's use of it.
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        nome = filho<QLabel>(d, QStringLiteral("lblNomeLayout"))->text();
        auto* t = filho<QTableWidget>(d, QStringLiteral("tblMacros"));
        for (int i = 0; i < t->rowCount(); ++i)
            linhas << t->item(i, 0)->text() + QLatin1Char('|') + t->item(i, 1)->text() + QLatin1Char('|')
                          + t->item(i, 2)->text();
        // The title bar's close button is "Fechar".
        d->close();
        return d->result();
    });
    const int dialogos = ui.dialogos.size();
    s.janela()->principal()->getLayoutAtualPRV8(tabela, 1003);
    ESPERAR_IGUAL(ui.dialogos.size(), dialogos + 1);
    QCOMPARE(nome, QStringLiteral("Rota Sul"));
    // The viewer has a row for each filled slot, not twenty, and names the keys from F0: key 3 of
    // the text is shown as F2.
    QCOMPARE(linhas, (QStringList{"F0|Macro 1|Sim", "F0|Macro 2|Em viagem", "F2|Macro 1|Parada longa"}));
    for (int n : ui.leiturasNaAbertura)
        QCOMPARE(n, 0);

    // Another requester's answer opens nothing.
    QObject outro;
    int respostas = 0;
    // Counting the signal proves that the answer was delivered, so the unchanged number of dialogs
    // is not just a late reply.
    QObject::connect(s.janela()->dispatcher(), &comandos::getLayoutAtualPRV8Ok, &outro, [&respostas] { ++respostas; });
    s.janela()->principal()->getLayoutAtualPRV8(&outro, 1003);
    ESPERAR_IGUAL(respostas, 1);
    QCOMPARE(ui.dialogos.size(), dialogos + 1);

    // The name line alone: the popup, no viewer.
    s.principal().roteiro('C', 361, {servidorTeste::ack(T::blocoTexto(QStringLiteral("Rota^Sul")))});
    s.janela()->principal()->getLayoutAtualPRV8(tabela, 1003);
    // Searches all the messages for a part of the text, so neither the position of the popup nor
    // what surrounds the sentence matters.
    ESPERAR_VERDADE(std::any_of(ui.mensagens.cbegin(), ui.mensagens.cend(), [](const InterfaceUsuario::Mensagem& m) {
        return m.texto.contains(QStringLiteral("Nenhum layout de teclado embarcado."));
    }));
    QCOMPARE(ui.dialogos.size(), dialogos + 1);
    s.sair();
}

// Supplies main() with the application object that the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(tst_layoutsTeclado)
#include "tst_layouts_teclado.moc"
