// The users register through the real main window against the scripted central: opening and
// rights, the login list and its saves, the editor's checks, the vehicle lists with their moves,
// filters and update, and the rule that one login's vehicles never go out under another's id.
#include "cargateste.h"
#include "cliconf.h"
#include "comandos.h"
#include "frmcadlogin.h"
#include "frmcadlogindetalhe.h"
#include "frmlogin.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "sessaoteste.h"
#include "testsupport.h"
#include "ui_dlgcadlogindetalhe.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using P = protocoloTeste;

// Bits of the view mask that the central hands over at login. Bit 0 shows the whole login list and
// enables add, edit and delete; bit 24 enables the moves and the update, and alone it leaves only
// the user's own row.
constexpr quint64 kBitLogin = 1;
constexpr quint64 kBitDirecionar = quint64(1) << 24;

// One login record as the scripted central lists it. The pointers refer to string literals, so
// nothing is owned, and the text is read as Latin-1 when the reply is built.
struct loginTeste
{
    quint32 id;
    const char* login;
    const char* nome;
    const char* email;
};

// One vehicle record. A row shows it as "placa - cliente", so id 100 reads "ABC1A23 - Alfa", and
// the filters see both halves.
struct veiculoTeste
{
    quint32 id;
    const char* placa;
    const char* cliente;
};

// ana comes first, so opening the register selects id 5 and asks for her links. Id 7 is the login
// that the session itself uses, and so the one row left to a user without bit 0.
const QList<loginTeste> kLogins = {{5, "ana", "Ana", "a@x"}, {6, "bia", "Bia", "b@x"}, {7, "OP1", "Operador", "o@x"}};

// Load order (client, then plate): 100, 101, 103, 102, 104.
const QList<veiculoTeste> kVeiculos = {{100, "ABC1A23", "Alfa"},
                                       {101, "abc2b34", "Alfa"},
                                       {102, "QWE3C45", "Beta"},
                                       {103, "ABC4D56", "Beta"},
                                       {104, "ZZZ5E67", "Gama"}};

// The vehicles each login may see.
const QHash<quint32, QList<quint32>> kVinculos = {{5, {103, 104}}, {6, {100}}, {7, {}}};

// Reply to request 62, with one block for each login. The stored password and the masks 3, 1 and 9
// are the same for each record, which lets an edit that does not touch them be recognised when
// they come back in request 66.
QByteArray respostaLogins(const QList<loginTeste>& logins)
{
    QList<QByteArray> r;
    for (const loginTeste& l : logins)
        r << P::bloco({P::u32(0, l.id), P::latin1(1, QString::fromLatin1(l.login)),
                       P::latin1(2, QString::fromLatin1(l.nome)), P::latin1(3, QString::fromLatin1(l.email)),
                       P::latin1(4, QStringLiteral("senha-guardada")), P::u64(5, 3), P::u64(6, 1), P::u64(7, 9)});
    return cargaTeste::blocoArrays(r);
}

// Reply to request 257. Records keep the order and the repeats of the argument, and an empty list
// gives an array without records.
QByteArray respostaVeiculos(const QList<veiculoTeste>& veiculos)
{
    QList<QByteArray> r;
    for (const veiculoTeste& v : veiculos)
        r << P::bloco({P::u32(0, v.id), P::latin1(1, QString::fromLatin1(v.placa)),
                       P::latin1(2, QString::fromLatin1(v.cliente))});
    return cargaTeste::blocoArrays(r);
}

// Reply to request 68: ids alone, since plate and client come from the vehicle list. Repeats go
// out as given, which idsRepetidos needs.
QByteArray respostaVinculos(const QList<quint32>& ids)
{
    QList<QByteArray> r;
    for (quint32 id : ids)
        r << P::bloco({P::u32(0, id)});
    return cargaTeste::blocoArrays(r);
}

// Row texts in display order. count() includes hidden rows, so a filter passes the comparisons
// only by taking its rows out of the list.
QStringList textos(const QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

// Ids of an update request (67 or 403), read from the first field of each record in parameter 1.
// The order is kept, because the tests compare it with the order of the moves.
QList<quint32> idsDe(const quadroTeste& q)
{
    QList<QList<parametroTeste>> registros;
    QList<quint32> ids;
    const parametroTeste* p = q.parametro(1);
    // A missing or unreadable array gives one impossible id instead of an empty list, so it cannot
    // pass for an update that rightly carries nothing.
    if (!p || !P::lerArray(p->valor, &registros))
        return {0xFFFFFFFF};
    for (const QList<parametroTeste>& r : registros)
        ids << (r.isEmpty() ? 0 : quint32(r.first().numero()));
    return ids;
}

// Answers the next request for a login's vehicles with that login's links and waits until the
// register shows them; the login's id.
quint32 responderVinculos(sessaoTeste& s)
{
    quadroTeste q;
    // 0 reports failure throughout this function; no login in these tests has that id, so callers
    // can compare the result directly with the id they expect.
    if (!s.aguardarPedido(68, &q))
        return 0;
    const quint32 logoid = quint32(q.numero(0));
    // An id that kVinculos does not hold, such as 8 or 9 in salvarEExcluir, gets an empty list of
    // links, and its vehicles all land on the not-allowed side.
    s.responder(q, respostaVinculos(kVinculos.value(logoid)));
    auto* w = s.janela<frmCadLogin>();
    // Sending the reply is not enough, as it still has to cross the connection. The window gives
    // this id only once the lists belong to the login, so callers may compare the rows straight
    // afterwards.
    if (!testsupport::esperarAte([w, logoid] { return w->logoidDosVeiculos() == logoid; }))
        return 0;
    return logoid;
}

// Opens the register: the login list and the vehicles answered, then the first login's links.
frmCadLogin* abrir(sessaoTeste& s, const QList<loginTeste>& logins = kLogins)
{
    auto* w = s.janela<frmCadLogin>();
    quadroTeste q62, q257;
    if (!w || !s.acionar(QStringLiteral("&Logins")) || !s.aguardarPedido(62, &q62) || !s.aguardarPedido(257, &q257))
        return nullptr;
    // The vehicles go first, so that they are already held when the links split them between the
    // two lists.
    s.responder(q257, respostaVeiculos(kVeiculos));
    s.responder(q62, respostaLogins(logins));
    // A list that stays empty has no row to select, so no links would be asked for. The window is
    // returned all the same, and the caller's comparison of rows reports the difference.
    if (w->lstwLogins->count() == 0 && !testsupport::esperarAte([w] { return w->lstwLogins->count() > 0; }))
        return w;
    return responderVinculos(s) ? w : nullptr;
}

// Adds the matching rows to the current selection without clearing it. The match is exact, and a
// text that is not found selects nothing, so the move that follows leaves the lists as they were.
void selecionar(QListWidget* l, const QString& texto)
{
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text() == texto)
            l->item(i)->setSelected(true);
}

// Logs in again as user 7 in the same window, with another view mask. The central has to be
// scripted before logar(), since the answer to 'L' is what carries the mask.
bool relogar(sessaoTeste& s, quint64 permVisualizacao)
{
    frotaTeste::roteirizarLogin(s.central(), s.frota(), 7, QString());
    s.principal().roteiro('L', 1, {servidorTeste::ack(cargaTeste::blocoLogin(7, QString(), permVisualizacao, ~0ULL, ~0ULL))});
    s.responderLogin();
    QSignalSpy fim(s.janela()->dispatcher(), &comandos::loginFinalizado);
    s.janela()->logar();
    // The state is looked at first because the login may already be over when logar() returns;
    // QSignalSpy::wait() would then sit waiting for a further signal. After the wait the state
    // decides again, not the signal.
    return (s.janela()->getEstadoLogin() == frmMain::LOGADO || fim.wait(testsupport::prazoEspera())) &&
           s.janela()->getEstadoLogin() == frmMain::LOGADO;
}

// One group together with its vehicles, although they travel apart: id and name in the group list,
// the vehicles in the answer to the group's own request 404. Names go out as UTF-8, unlike the
// Latin-1 records above.
struct grupoTeste
{
    quint32 id;
    QString nome;
    QStringList veiculos; // "texto1|texto2"
};

// Serves both group lists, 401 for the not-allowed and 402 for the allowed groups; the request
// answered tells the side, not the content.
QByteArray respostaGrupos(const QList<grupoTeste>& grupos)
{
    QList<QByteArray> r;
    for (const grupoTeste& g : grupos)
        r << P::bloco({P::u32(0, g.id), P::utf8(1, g.nome)});
    return cargaTeste::blocoArrays(r);
}

// Reply to request 404. Index and side are repeated in each vehicle record, so the answer for an
// empty group carries neither of them.
QByteArray respostaFilhos(const QStringList& veiculos, quint32 index, quint32 lado)
{
    QList<QByteArray> r;
    // Numbering starts at 900 for each reply, so vehicles of different groups share ids. The group
    // tests compare texts and group ids only.
    quint32 veioid = 900;
    // The part before '|' and the part after it become separate fields, which the tree joins
    // again: "ABC1A23|Alfa" is shown as "ABC1A23 - Alfa".
    for (const QString& v : veiculos)
        r << P::bloco({P::u32(0, veioid++), P::utf8(1, v.section(QLatin1Char('|'), 0, 0)),
                       P::utf8(2, v.section(QLatin1Char('|'), 1, 1)), P::u32(3, index), P::u32(4, lado)});
    return cargaTeste::blocoArrays(r);
}

// Flattens the tree to one text for each group, so a whole tree fits one comparison: "P0 [BBB0 -
// Beta]" with a vehicle, plain "P1" without one. A group that lost its vehicles therefore differs
// from one that still has them.
QStringList textosArvore(const QTreeWidget* t)
{
    QStringList r;
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* g = t->topLevelItem(i);
        QStringList filhos;
        for (int k = 0; k < g->childCount(); ++k)
            filhos << g->child(k)->text(0);
        r << (filhos.isEmpty() ? g->text(0) : g->text(0) + QStringLiteral(" [") + filhos.join(QStringLiteral("; ")) + QLatin1Char(']'));
    }
    return r;
}

// Answers the group lists of the current load; the children requests that follow, in order.
QList<quadroTeste> responderGrupos(sessaoTeste& s, const QList<grupoTeste>& naoPerm, const QList<grupoTeste>& perm)
{
    quadroTeste q401, q402;
    if (!s.aguardarPedido(401, &q401) || !s.aguardarPedido(402, &q402))
        return {};
    // The not-allowed list is answered first, so its children requests come out first. With two
    // groups on that side and three on the other, requests 0 and 1 belong to the first list and 2
    // to 4 to the second.
    s.responder(q401, respostaGrupos(naoPerm));
    s.responder(q402, respostaGrupos(perm));
    QList<quadroTeste> filhos;
    for (int i = 0; i < naoPerm.size() + perm.size(); ++i) {
        quadroTeste q;
        if (!s.aguardarPedido(404, &q))
            return {};
        filhos << q;
    }
    // With no groups at all this is an empty list, the same as after a failure, so callers check
    // the size against the number of groups they passed.
    return filhos;
}

// Answers one children request with the vehicles of its group and waits until the window had it.
bool responderFilhos(sessaoTeste& s, const quadroTeste& q, const QStringList& veiculos, quint32 index = UINT32_MAX)
{
    // The spy is in place before the reply goes out, so the signal cannot pass unseen.
    QSignalSpy recebido(s.janela()->dispatcher(), &comandos::carregarFilhosGruposVeiculosOk);
    // UINT32_MAX stands for "the index the request carried"; another value replaces it, as
    // respostasDeGruposForaDaCarga does with 99. The side is always the one requested.
    s.responder(q, respostaFilhos(veiculos, index == UINT32_MAX ? quint32(q.numero(1)) : index, quint32(q.numero(2))));
    return recebido.wait(testsupport::prazoEspera());
}

// Opens the register with these groups and answers every children request.
frmCadLogin* abrirComGrupos(sessaoTeste& s, const QList<grupoTeste>& naoPerm, const QList<grupoTeste>& perm)
{
    frmCadLogin* w = abrir(s);
    if (!w)
        return nullptr;
    const QList<quadroTeste> filhos = responderGrupos(s, naoPerm, perm);
    const QList<grupoTeste> todos = naoPerm + perm;
    if (filhos.size() != todos.size())
        return nullptr;
    // Requests and groups pair up by position, because both run through the not-allowed groups
    // first and then the allowed ones.
    for (int i = 0; i < filhos.size(); ++i)
        if (!responderFilhos(s, filhos.at(i), todos.at(i).veiculos))
            return nullptr;
    // The end of the load is what enables the controls again; a test that clicked before it would
    // meet disabled buttons.
    return testsupport::esperarAte([w] { return !w->carregandoGrupos(); }) ? w : nullptr;
}

} // namespace

// Each test opens a session of its own and plays the central's part in step with the window: act,
// take the request, answer it, compare the widgets. The two editor tests are the exception and
// share m_editor. A test that leaves a request unanswered does so to hold the window in that
// state.
class tst_cadastroLogins : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void abrirPedeListas();
    void direitos_data();
    void direitos();
    void salvarEExcluir();
    void filtrosEMovimentos();
    void vinculosDeOutroLogin();
    void excessoDeVeiculos();
    void idsRepetidos();
    void logout();
    void cargaDeGrupos_data();
    void cargaDeGrupos();
    void movimentosDeGrupos();
    void respostasDeGruposForaDaCarga();
    void nomesEConfirmacaoDeGrupos();
    // Last: they share one session, kept until the end.
    void editor_data();
    void editor();
    void editorEstados();

private:
    // Creates the shared session on first use and returns its register, which is not opened; null
    // when the login fails.
    frmCadLogin* janelaDoEditor();
    // Kept from one editor row to the next, with the logins and the "@" setting stored in it. Each
    // row therefore has to set what it depends on and cannot count on a fresh state.
    std::unique_ptr<sessaoTeste> m_editor;
};

void tst_cadastroLogins::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    // QSignalSpy and queued connections look argument types up by the name written in the signal,
    // so these typedef names have to be registered before the first spy is created.
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint64_t>("uint64_t");
}

// The shared session ends here, while the application object that its widgets need still exists.
void tst_cadastroLogins::cleanupTestCase() { m_editor.reset(); }

// show() asks for the logins and the vehicles; the list's reply selects row 0, whose links, then
// group lists, are asked for.
void tst_cadastroLogins::abrirPedeListas()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    auto* w = s.janela<frmCadLogin>();
    QVERIFY(w);
    QVERIFY(s.acionar(QStringLiteral("&Logins")));
    quadroTeste q62, q257, q;
    QVERIFY(s.aguardarPedido(62, &q62));
    QVERIFY(s.aguardarPedido(257, &q257));
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Cadastro de Logins"));
    // A missing icon resource gives a null pixmap without any error, so the test draws the icon to
    // find out.
    QVERIFY(!w->btnAddGrupo->icon().pixmap(16, 16).isNull());
    QCOMPARE(w->lstwLogins->count(), 0);
    s.responder(q257, respostaVeiculos(kVeiculos));
    s.responder(q62, respostaLogins(kLogins));
    QVERIFY(s.aguardarPedido(68, &q));
    QCOMPARE(q.numero(0), 5u);
    QCOMPARE(textos(w->lstwLogins), (QStringList{"ana: Ana, a@x", "bia: Bia, b@x", "OP1: Operador, o@x"}));
    QCOMPARE(w->lstwLogins->currentRow(), 0);
    QVERIFY(!w->btnAtualizar->isEnabled()); // not before the links arrive
    // Both group lists are asked for while the links are still unanswered, so neither load waits
    // for the other.
    quadroTeste g1, g2;
    QVERIFY(s.aguardarPedido(401, &g1));
    QVERIFY(s.aguardarPedido(402, &g2));
    QCOMPARE(g1.numero(0), 5u);
    QCOMPARE(g2.numero(0), 5u);
    // Tickets grow in the order of sending, which proves the sequence 68, 401, 402 even though the
    // replies may come back in another order.
    QVERIFY(g1.ticket > q.ticket && g2.ticket > g1.ticket);
    s.responder(q, respostaVinculos(kVinculos.value(5)));
    ESPERAR_IGUAL(w->logoidDosVeiculos(), 5u);
    // Links 103 and 104 go to the allowed side; 100, 101 and 102 remain here in load order.
    // "abc2b34" keeps its lower case, which the filters depend on.
    QCOMPARE(textos(w->lstwVeicNaoPerm), (QStringList{"ABC1A23 - Alfa", "abc2b34 - Alfa", "QWE3C45 - Beta"}));
    QCOMPARE(textos(w->lstwVeicPerm), (QStringList{"ABC4D56 - Beta", "ZZZ5E67 - Gama"}));
    QVERIFY(w->btnAtualizar->isEnabled());
    // Each row carries its vehicle id as text under Qt::UserRole, so a move can tell the vehicle
    // without parsing the row's text.
    QCOMPARE(w->lstwVeicPerm->item(0)->data(Qt::UserRole).toString(), QStringLiteral("103"));
}

void tst_cadastroLogins::direitos_data()
{
    QTest::addColumn<quint64>("mascara");
    QTest::addColumn<QStringList>("logins");   // the rows shown; empty: the register does not open
    QTest::addColumn<bool>("cadastrar");       // add, edit, delete
    QTest::addColumn<bool>("direcionar");      // moves and update
    const QStringList todos{"ana: Ana, a@x", "bia: Bia, b@x", "OP1: Operador, o@x"};
    QTest::newRow("nenhum") << quint64(0) << QStringList() << false << false;
    QTest::newRow("so 0") << kBitLogin << todos << true << false;
    QTest::newRow("so 24: so o proprio") << kBitDirecionar << QStringList{"OP1: Operador, o@x"} << false << true;
    QTest::newRow("0 e 24") << (kBitLogin | kBitDirecionar) << todos << true << true;
}

// The opening rights: which rows, which buttons; a right is tested again at the click.
void tst_cadastroLogins::direitos()
{
    QFETCH(quint64, mascara);
    QFETCH(QStringList, logins);
    QFETCH(bool, cadastrar);
    QFETCH(bool, direcionar);
    sessaoTeste::opcoes o;
    // Bit 40 is set in each case, so even the row without rights logs in with a mask that is not
    // 0, and only bits 0 and 24 make the difference.
    o.permVisualizacao = mascara | (quint64(1) << 40);
    sessaoTeste s(o);
    QVERIFY(s.logar());
    auto* w = s.janela<frmCadLogin>();
    if (logins.isEmpty()) {
        QVERIFY(s.acionar(QStringLiteral("&Logins")));
        QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Restrição"));
        QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Permissão negada!"));
        QVERIFY(!w->isVisible());
        // A marker request: anything the refused opening had sent would have reached the central
        // before this 257. Once it is there, looking for a 62 without waiting is enough to prove
        // that none was sent.
        emit w->getVeiculosGerenciadora(w);
        QVERIFY(s.aguardarPedido(257));
        QVERIFY(!s.aguardarPedido(62, nullptr, 0));
        return;
    }
    QVERIFY(abrir(s));
    // The central sends all three logins whatever the rights, so the shorter list for bit 24 alone
    // is the window's own doing.
    QCOMPARE(textos(w->lstwLogins), logins);
    for (QPushButton* b : {w->btnAdicionar, w->btnEditar, w->btnExcluir})
        QCOMPARE(b->isEnabled(), cadastrar);
    for (QPushButton* b : {w->btnSelecionar, w->btnDesselecionar, w->btnAtualizar})
        QCOMPARE(b->isEnabled(), direcionar);

    // A click without the right: the denial box, no editor, no request.
    const int mensagens = s.prompts().mensagens.size();
    const int dialogos = s.prompts().dialogos.size();
    QSignalSpy associar(w, &frmCadLogin::associarLoginVeiculos);
    QSignalSpy excluir(w, &frmCadLogin::excluirLogin);
    // The slot is called by name because click() does nothing on a disabled button; only so does
    // the check inside the slot run.
    QMetaObject::invokeMethod(w, cadastrar ? "on_btnAtualizar_clicked" : "on_btnAdicionar_clicked");
    if (!cadastrar)
        QMetaObject::invokeMethod(w, "on_btnExcluir_clicked");
    // The row with both rights goes through the same direct call and must emit once, which shows
    // that the silence in the other rows comes from the check.
    if (cadastrar && direcionar) {
        QCOMPARE(associar.count(), 1);
        return;
    }
    // Without bit 0 both add and delete were tried, so two boxes appear; with bit 0 but without
    // bit 24 only the update was, so one.
    QCOMPARE(s.prompts().mensagens.size(), mensagens + (cadastrar ? 1 : 2));
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Permissão negada!"));
    QCOMPARE(s.prompts().dialogos.size(), dialogos);
    QCOMPARE(associar.count() + excluir.count(), 0);
}

// Add, edit and delete, each reloading the list from its acknowledgement.
void tst_cadastroLogins::salvarEExcluir()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    // Every line of the register, the editor, the requests and the replies goes to the log.
    const QString log = s.pasta().filePath(QStringLiteral("orvan.log"));
    SDebug::instancia().iniciaDebug(SDebug::ENTRADA | SDebug::ERRO | SDebug::BANCO | SDebug::REDE | SDebug::ARQUIVO,
                                    log);
    QList<loginTeste> logins = kLogins;
    // "*admin" takes row 0, which moves ana to row 1 and bia to row 2; the row numbers below rely
    // on that.
    logins.prepend({8, "*admin", "Admin", ""});
    frmCadLogin* w = abrir(s, logins);
    QVERIFY(w);
    // The register keeps one editor for adding and editing, so the functions queued below can hold
    // this pointer. Each must be queued before the click that opens the dialog, as it acts in the
    // user's place while the dialog runs.
    frmCadLoginDetalhe* e = w->editor();

    // Add: simplified texts, the password as typed, the masks of the boxes, no special rights.
    s.prompts().respostasDialogo.enqueue([e](QDialog*) {
        e->form()->ledtLogin->setText(QStringLiteral("  novo "));
        e->form()->ledtNome->setText(QStringLiteral(" Novo   Nome "));
        e->form()->ledtEmail->setText(QStringLiteral(" n@x "));
        e->form()->ledtSenha->setText(QStringLiteral(" Segr3do Novo "));
        e->form()->chkVisJanCadLogin->setChecked(true);
        e->form()->chkComInserirNota->setChecked(true);
        e->form()->btnSalvar->click();
        return int(QDialog::Accepted);
    });
    w->btnAdicionar->click();
    quadroTeste q;
    QVERIFY(s.aguardarPedido(59, &q));
    QCOMPARE(q.texto(0), QStringLiteral("novo"));
    QCOMPARE(q.texto(1), QStringLiteral("Novo Nome"));
    QCOMPARE(q.texto(2), QStringLiteral("n@x"));
    // The outer blanks survive here, while the three texts above lost theirs: a password is sent
    // exactly as typed.
    QCOMPARE(q.texto(3), QStringLiteral(" Segr3do Novo "));
    // The two boxes ticked give bit 0 of the first mask, so 1, and bit 2 of the second, so 4. No
    // box was ticked for the third, hence 0.
    QCOMPARE(q.numero(4), 1u);
    QCOMPARE(q.numero(5), 4u);
    QCOMPARE(q.numero(6), 0u);
    QCOMPARE(e->form()->ledtSenha->text(), QString()); // nothing left in the editor
    s.responder(q, P::bloco({P::u32(0, 9)}));
    // No second 62 is answered here: the fifth row comes from the data just sent and the id 9 in
    // the acknowledgement.
    ESPERAR_IGUAL(w->lstwLogins->count(), 5);
    QVERIFY(textos(w->lstwLogins).contains(QStringLiteral("novo: Novo Nome, n@x")));
    QCOMPARE(responderVinculos(s), 9u); // the reload chooses the login just saved

    // Edit: the id, not the name; the stored special rights go back.
    w->lstwLogins->setCurrentRow(1); // ana
    // Each selection also asks for the group lists, which this test leaves unanswered. Answering a
    // 401 would start a group load and disable the login list until it ends.
    QCOMPARE(responderVinculos(s), 5u);
    s.prompts().respostasDialogo.enqueue([e](QDialog*) {
        // If the editor did not open on ana with a read-only login, the dialog closes without a
        // save and the wait for request 66 fails.
        if (!e->form()->ledtLogin->isReadOnly() || e->form()->ledtLogin->text() != QLatin1String("ana"))
            return int(QDialog::Rejected);
        e->form()->ledtNome->setText(QStringLiteral("Ana Maria"));
        e->form()->btnSalvar->click();
        return int(QDialog::Accepted);
    });
    w->btnEditar->click();
    QVERIFY(s.aguardarPedido(66, &q));
    QCOMPARE(q.numero(0), 5u);
    QCOMPARE(q.texto(1), QStringLiteral("Ana Maria"));
    // The password and the three masks were not touched in the editor, so they must return as
    // respostaLogins sent them: 3, 1 and 9. Sending 0 for a mask would take those rights from the
    // login.
    QCOMPARE(q.texto(3), QStringLiteral("senha-guardada"));
    QCOMPARE(q.numero(4), 3u);
    QCOMPARE(q.numero(5), 1u);
    QCOMPARE(q.numero(6), 9u);
    s.responder(q, P::bloco({}));
    ESPERAR_VERDADE(textos(w->lstwLogins).contains(QStringLiteral("ana: Ana Maria, a@x")));
    QCOMPARE(responderVinculos(s), 5u); // still the login edited

    // Delete: "&Não" sends nothing; "*admin" asks nothing; "&Sim" sends 61 and the ack reloads.
    QSignalSpy excluir(w, &frmCadLogin::excluirLogin);
    const int perguntas = s.prompts().mensagens.size();
    w->lstwLogins->setCurrentRow(0);
    QCOMPARE(responderVinculos(s), 8u);
    w->btnExcluir->click();
    QCOMPARE(s.prompts().mensagens.size(), perguntas);
    w->lstwLogins->setCurrentRow(2); // bia
    QCOMPARE(responderVinculos(s), 6u);
    // The number queued is the index of the button in the box: 1 is "&Não" and 0 is "&Sim".
    s.prompts().respostasBotao.enqueue(1);
    w->btnExcluir->click();
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Tem certeza que deseja excluir este login?"));
    QCOMPARE(s.prompts().mensagens.last().botoesTexto, (QStringList{"&Sim", "&Não"}));
    QCOMPARE(excluir.count(), 0);
    // bia may see only vehicle 100, so four of the five stay on this side; a refused deletion
    // leaves the lists alone.
    QCOMPARE(w->lstwVeicNaoPerm->count(), 4);
    s.prompts().respostasBotao.enqueue(0);
    w->btnExcluir->click();
    QVERIFY(s.aguardarPedido(61, &q));
    QCOMPARE(q.numero(0), 6u);
    QCOMPARE(excluir.count(), 1);
    // The lists are emptied as soon as the deletion is confirmed, before the central has answered.
    QCOMPARE(w->lstwVeicNaoPerm->count(), 0);
    s.responder(q, P::bloco({P::u8(3, 1)}));
    ESPERAR_IGUAL(w->lstwLogins->count(), 4);
    QVERIFY(!textos(w->lstwLogins).contains(QStringLiteral("bia: Bia, b@x")));

    // No password reached the log: neither the typed one (59), nor the stored one (62 rows, 66).
    SDebug::instancia().iniciaDebug(0, QString());
    QFile arquivo(log);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QByteArray linhas = arquivo.readAll();
    // Checked first because an empty log would pass both searches below. These two names show that
    // the add and the edit were really logged.
    QVERIFY(linhas.contains("frmCadLogin::inserirLoginEmit()") && linhas.contains("tcpClient::atualizarLogin"));
    // Only the middle of the password is searched for, so a copy that was trimmed on its way to
    // the log would be found too.
    QVERIFY(!linhas.contains("Segr3do"));
    QVERIFY(!linhas.contains("senha-guardada"));
}

// Filters are case-sensitive on the upper-cased text and narrow what is left; a clear shows the
// load order, then the moves; the update sends the hidden allowed vehicles too.
void tst_cadastroLogins::filtrosEMovimentos()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    frmCadLogin* w = abrir(s);
    QVERIFY(w);
    // The text typed becomes "A". "QWE3C45 - Beta" has only a small "a" and goes; "abc2b34 - Alfa"
    // stays because of the capital in "Alfa".
    w->ledtTextoVeicNaoPerm->setText(QStringLiteral("a"));
    w->btnFiltrarVeicNaoPerm->click();
    QCOMPARE(textos(w->lstwVeicNaoPerm), (QStringList{"ABC1A23 - Alfa", "abc2b34 - Alfa"}));
    w->ledtTextoVeicNaoPerm->setText(QStringLiteral("abc"));
    w->btnFiltrarVeicNaoPerm->click();
    // "abc" becomes "ABC", which the lower-case plate does not contain, so this second filter
    // takes one more row from the two that were left.
    QCOMPARE(textos(w->lstwVeicNaoPerm), QStringList{"ABC1A23 - Alfa"});
    // The filters touch the rows only. The pairs behind them still hold 100, 101 and 102, and the
    // clear and the update work from those pairs.
    QCOMPARE(w->getParesVeicNaoPerm().size(), 3);

    // An empty filter changes nothing.
    w->ledtTextoVeicPerm->clear();
    w->btnFiltrarVeicPerm->click();
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("É necessário digitar um texto para filtrar!"));
    QCOMPARE(w->lstwVeicPerm->count(), 2);

    selecionar(w->lstwVeicNaoPerm, QStringLiteral("ABC1A23 - Alfa"));
    w->btnSelecionar->click();
    QCOMPARE(w->lstwVeicNaoPerm->count(), 0);
    // A moved vehicle goes to the end of the other list, even 100, which loads before both
    // vehicles already there.
    QCOMPARE(textos(w->lstwVeicPerm), (QStringList{"ABC4D56 - Beta", "ZZZ5E67 - Gama", "ABC1A23 - Alfa"}));
    QVERIFY(w->lstwVeicPerm->selectedItems().isEmpty());
    w->btnFiltroLimparVeicNaoPerm->click();
    // The clear brings back 102, which the filter had removed, but not 100, which belongs to the
    // other side since the move.
    QCOMPARE(textos(w->lstwVeicNaoPerm), (QStringList{"abc2b34 - Alfa", "QWE3C45 - Beta"}));
    QCOMPARE(w->ledtTextoVeicNaoPerm->text(), QString());

    w->ledtTextoVeicPerm->setText(QStringLiteral("zzz"));
    w->btnFiltrarVeicPerm->click();
    QCOMPARE(textos(w->lstwVeicPerm), QStringList{"ZZZ5E67 - Gama"});
    w->btnAtualizar->click();
    QCOMPARE(w->btnAtualizar->text(), QStringLiteral("Atualizando"));
    QVERIFY(!w->btnAtualizar->isEnabled());
    quadroTeste q;
    QVERIFY(s.aguardarPedido(67, &q));
    QCOMPARE(q.numero(0), 5u);
    // Only 104 is visible at this moment. The ids come from the pairs, in pair order, with the
    // vehicle moved last at the end.
    QCOMPARE(idsDe(q), (QList<quint32>{103, 104, 100}));

    // Back to the other side, then both clears: load order, then the moves in their order.
    selecionar(w->lstwVeicPerm, QStringLiteral("ZZZ5E67 - Gama"));
    w->btnDesselecionar->click();
    w->btnFiltroLimparVeicPerm->click();
    w->btnFiltroLimparVeicNaoPerm->click();
    // 104 has left and 100 still follows 103, so the rebuilt list does not put a moved vehicle
    // back at its place in the load order.
    QCOMPARE(textos(w->lstwVeicPerm), (QStringList{"ABC4D56 - Beta", "ABC1A23 - Alfa"}));
    QCOMPARE(textos(w->lstwVeicNaoPerm), (QStringList{"abc2b34 - Alfa", "QWE3C45 - Beta", "ZZZ5E67 - Gama"}));
    QCOMPARE(w->lstwVeicNaoPerm->item(2)->data(Qt::UserRole).toUInt(), 104u);
    // The test never answers the 67, so the button comes back without waiting for the central's
    // reply.
    ESPERAR_IGUAL(w->btnAtualizar->text(), QStringLiteral("Atualizar"));
    QVERIFY(w->btnAtualizar->isEnabled());
}

// Selecting another login empties the lists at once; an update before its links arrive sends
// nothing, and a late reply of the login left behind fills nothing.
void tst_cadastroLogins::vinculosDeOutroLogin()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    frmCadLogin* w = abrir(s);
    QVERIFY(w);
    QSignalSpy associar(w, &frmCadLogin::associarLoginVeiculos);
    w->lstwLogins->setCurrentRow(1); // bia
    QCOMPARE(w->lstwVeicPerm->count(), 0);
    // The update reads the pairs, not the rows. Pairs left over from ana would go out under bia's
    // id even with an empty list on screen.
    QVERIFY(w->getParesVeicPerm().isEmpty());
    QVERIFY(!w->btnAtualizar->isEnabled());
    // Called directly, since the button is disabled; the slot itself has to refuse while no
    // login's links are shown.
    QMetaObject::invokeMethod(w, "on_btnAtualizar_clicked");
    QCOMPARE(associar.count(), 0);

    // Back to ana before bia's links arrive: bia's reply is not ana's.
    quadroTeste qBia, qAna;
    QVERIFY(s.aguardarPedido(68, &qBia));
    w->lstwLogins->setCurrentRow(0);
    // Two requests 68 are now open for different logins, and the older one is answered first.
    QVERIFY(s.aguardarPedido(68, &qAna));
    s.responder(qBia, respostaVinculos(kVinculos.value(6)));
    QSignalSpy vinculos(s.janela()->dispatcher(), &comandos::getAssociacaoLoginVeiculoOk);
    // Waits until bia's reply has really been delivered. Without this the empty list below might
    // only mean that it was still on its way.
    QVERIFY(vinculos.wait(testsupport::prazoEspera()));
    QCOMPARE(w->lstwVeicPerm->count(), 0);
    // 0 means that the vehicles shown belong to no login, the state in which the update is
    // refused.
    QCOMPARE(w->logoidDosVeiculos(), 0u);
    s.responder(qAna, respostaVinculos(kVinculos.value(5)));
    ESPERAR_IGUAL(w->logoidDosVeiculos(), 5u);
    QCOMPARE(textos(w->lstwVeicPerm), (QStringList{"ABC4D56 - Beta", "ZZZ5E67 - Gama"}));
    ESPERAR_VERDADE(w->btnAtualizar->isEnabled());
    w->btnAtualizar->click();
    quadroTeste q;
    QVERIFY(s.aguardarPedido(67, &q));
    QCOMPARE(q.numero(0), 5u);
    QCOMPARE(idsDe(q), (QList<quint32>{103, 104}));
    // One emission in the whole test: the attempt made between the two logins added none.
    QCOMPARE(associar.count(), 1);
}

// An allowed set larger than one frame: refused before a ticket, told in a box, lists kept.
void tst_cadastroLogins::excessoDeVeiculos()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    auto* w = s.janela<frmCadLogin>();
    QVERIFY(s.acionar(QStringLiteral("&Logins")));
    quadroTeste q62, q257;
    QVERIFY(s.aguardarPedido(62, &q62));
    QVERIFY(s.aguardarPedido(257, &q257));
    // The central sends no vehicles; the large set is written straight into the store further
    // down.
    s.responder(q257, respostaVeiculos({}));
    QSignalSpy veiculos(s.janela()->dispatcher(), &comandos::getLoginsOk);
    s.responder(q62, respostaLogins(kLogins));
    QVERIFY(veiculos.wait(testsupport::prazoEspera()));
    s.conf().iniciarTransacao();
    // Ids run from 1000 to 12999 and plates from P000000 to P011999, padded so that each has the
    // same length. All have to be stored before the links are answered, because that reply fills
    // the lists.
    for (quint32 i = 0; i < 12000; ++i)
        s.conf().insVeiculoGerenciadora(1000 + i, QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0')),
                                        QStringLiteral("Cliente"));
    s.conf().finalizarTransacao();
    QCOMPARE(responderVinculos(s), 5u);
    // ana's links are 103 and 104, which are not among these ids, so all 12000 vehicles start on
    // the not-allowed side.
    ESPERAR_IGUAL(w->lstwVeicNaoPerm->count(), 12000);
    w->lstwVeicNaoPerm->selectAll();
    w->btnSelecionar->click();
    QCOMPARE(w->lstwVeicPerm->count(), 12000);
    ESPERAR_VERDADE(w->btnAtualizar->isEnabled());
    const int mensagens = s.prompts().mensagens.size();
    w->btnAtualizar->click();
    ESPERAR_IGUAL(s.prompts().mensagens.size(), mensagens + 1);
    QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Comando recusado"));
    QVERIFY(s.prompts().mensagens.last().texto.contains(QStringLiteral("tamanho máximo")));
    QCOMPARE(w->lstwVeicPerm->count(), 12000);
    // Rows and pairs both survive the refusal, so the user can take vehicles away again and retry.
    QCOMPARE(w->getParesVeicPerm().size(), 12000);
    // Another marker request: once this 257 has arrived, a 67 sent earlier would be there too, so
    // the last check need not wait.
    emit w->getVeiculosGerenciadora(w);
    QVERIFY(s.aguardarPedido(257));
    QVERIFY(!s.aguardarPedido(67, nullptr, 0));
}

// A central that repeats ids: 800 copies of one vehicle (the later record's plate winning) and
// 800 of one link give that vehicle once, on the allowed side only.
void tst_cadastroLogins::idsRepetidos()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    auto* w = s.janela<frmCadLogin>();
    QVERIFY(s.acionar(QStringLiteral("&Logins")));
    quadroTeste q62, q257, q68;
    QVERIFY(s.aguardarPedido(62, &q62));
    QVERIFY(s.aguardarPedido(257, &q257));
    QList<veiculoTeste> veiculos = kVeiculos;
    // kVeiculos already holds one 103. These copies are identical to it, and only the record added
    // after the loop has another plate, so the text shown tells which record was kept.
    for (int i = 0; i < 799; ++i)
        veiculos << veiculoTeste{103, "ABC4D56", "Beta"};
    veiculos << veiculoTeste{103, "NOV0103", "Beta"};
    s.responder(q257, respostaVeiculos(veiculos));
    s.responder(q62, respostaLogins(kLogins));
    QVERIFY(s.aguardarPedido(68, &q68));
    QCOMPARE(q68.numero(0), 5u);
    QList<quint32> vinculos;
    for (int i = 0; i < 800; ++i)
        vinculos << 103;
    s.responder(q68, respostaVinculos(vinculos));
    ESPERAR_IGUAL(w->logoidDosVeiculos(), 5u);
    QCOMPARE(textos(w->lstwVeicPerm), QStringList{"NOV0103 - Beta"});
    // 103 must be absent here. A second copy of it would remain on this side after the first had
    // been matched with its link.
    QCOMPARE(textos(w->lstwVeicNaoPerm),
             (QStringList{"ABC1A23 - Alfa", "abc2b34 - Alfa", "QWE3C45 - Beta", "ZZZ5E67 - Gama"}));
    QCOMPARE(w->getParesVeicPerm().size(), 1);
}

// Logout leaves nothing of the session; the next user, without the register right, sees only
// their own row, never one of the earlier session.
void tst_cadastroLogins::logout()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    frmCadLogin* w = abrir(s);
    QVERIFY(w);
    s.prompts().respostasDialogo.enqueue([w, &s](QDialog*) {
        // The editor stays open over the logout.
        s.prompts().respostasBotao.enqueue(0);
        // Called on an open session, logar() ends it, and the button queued above answers its
        // question. All this happens inside the editor's dialog, so the logout has to clear an
        // editor that is still in use.
        s.janela()->logar();
        return int(QDialog::Rejected);
    });
    w->lstwLogins->setCurrentRow(0);
    w->btnEditar->click();
    QVERIFY(!w->isVisible());
    QCOMPARE(w->lstwLogins->count(), 0);
    QCOMPARE(w->lstwVeicPerm->count() + w->lstwVeicNaoPerm->count(), 0);
    QVERIFY(w->getParesVeicPerm().isEmpty() && w->getParesVeicNaoPerm().isEmpty());
    // The editor had been loaded with the stored password, so an empty field shows that the logout
    // cleared it.
    QCOMPARE(w->editor()->form()->ledtSenha->text(), QString());
    QCOMPARE(w->editor()->form()->ledtLogin->text(), QString());

    QVERIFY(relogar(s, kBitDirecionar));
    bool alheio = false;
    // The rows are examined at each insertion, not only at the end, so another user's row that
    // appeared for a moment and was then removed would still be noticed.
    const auto vigia = QObject::connect(w->lstwLogins->model(), &QAbstractItemModel::rowsInserted, w, [w, &alheio] {
        for (int i = 0; i < w->lstwLogins->count(); ++i)
            alheio = alheio || !w->lstwLogins->item(i)->text().startsWith(QLatin1String("OP1"));
    });
    QVERIFY(s.acionar(QStringLiteral("&Logins")));
    // Before the reply to 62 the list must be empty; rows here could only be left over from the
    // session before.
    QCOMPARE(w->lstwLogins->count(), 0);
    quadroTeste q62, q257;
    QVERIFY(s.aguardarPedido(62, &q62));
    QVERIFY(s.aguardarPedido(257, &q257));
    s.responder(q257, respostaVeiculos(kVeiculos));
    s.responder(q62, respostaLogins(kLogins));
    ESPERAR_IGUAL(textos(w->lstwLogins), QStringList{"OP1: Operador, o@x"});
    QCOMPARE(responderVinculos(s), 7u);
    // The connected function refers to the local variable alheio, while the window lives on until
    // the session goes, so the link is cut first.
    QObject::disconnect(vigia);
    QVERIFY(!alheio);
}

frmCadLogin* tst_cadastroLogins::janelaDoEditor()
{
    if (!m_editor) {
        m_editor = std::make_unique<sessaoTeste>();
        if (!m_editor->logar())
            return nullptr;
        // Stored directly, without the central. Login 40 has a blank inside its name, which the
        // editor refuses for a new login, and a stored password; 41 has no password, for the last
        // case of the table.
        m_editor->conf().insLogin(40, QStringLiteral("joao silva"), QStringLiteral("Joao"), QString(),
                                  QStringLiteral("guardada"), 0, 0, 0);
        m_editor->conf().insLogin(41, QStringLiteral("maria"), QStringLiteral("Maria"), QString(), QString(), 0, 0, 0);
    }
    return m_editor->janela<frmCadLogin>();
}

void tst_cadastroLogins::editor_data()
{
    QTest::addColumn<quint32>("logoid"); // 0: a new login
    QTest::addColumn<bool>("arroba");
    QTest::addColumn<QStringList>("campos");  // login, name, e-mail, password typed (null: as loaded)
    QTest::addColumn<QString>("erro");        // the box's text; empty: saved
    QTest::addColumn<QStringList>("enviados"); // login (adding) or id, name, e-mail, password
    // A nullptr becomes a null QString, meaning "leave the field as loaded", while "" becomes an
    // empty one that is not null and is typed in. The editor test tells them apart with isNull().
    auto l = [](std::initializer_list<const char*> t) {
        QStringList r;
        for (const char* s : t)
            r << (s ? QString::fromUtf8(s) : QString());
        return r;
    };
    QTest::newRow("brancos em volta do login") << 0u << false << l({"  ze  ", "Ze", "", "s"}) << "" << l({"ze", "Ze", "", "s"});
    // Outer blanks are dropped, as the case above shows, but an inner one makes the login invalid:
    // "  ze  " is saved as "ze" and "ze ca" is refused.
    QTest::newRow("branco dentro do login") << 0u << false << l({"ze ca", "Ze", "", "s"}) << "Login inválido" << QStringList();
    QTest::newRow("login so de brancos") << 0u << false << l({"   ", "Ze", "", "s"}) << "Login inválido" << QStringList();
    QTest::newRow("nome e email simplificados") << 0u << false << l({"ze", "  a  b ", " e  f ", "s"}) << ""
                                                << l({"ze", "a b", "e f", "s"});
    QTest::newRow("nome vazio") << 0u << false << l({"ze", "  ", "", "s"}) << "Nome inválido" << QStringList();
    QTest::newRow("senha de brancos") << 0u << false << l({"ze", "Ze", "", "   "}) << "Senha inválida!" << QStringList();
    QTest::newRow("senha como digitada") << 0u << false << l({"ze", "Ze", "", " x "}) << "" << l({"ze", "Ze", "", " x "});
    // Latin-1 has no euro sign, so the password is refused, not sent altered. The next cases use a
    // letter outside Latin-1 in the same way for login, name and e-mail.
    QTest::newRow("senha com euro") << 0u << false << l({"ze", "Ze", "", "x\u20ac"}) << "Senha inválida!" << QStringList();
    QTest::newRow("login fora do latin1") << 0u << false << l({"z\u0151", "Ze", "", "s"}) << "Login inválido" << QStringList();
    QTest::newRow("nome fora do latin1") << 0u << false << l({"ze", "Z\u0151", "", "s"}) << "Nome inválido" << QStringList();
    QTest::newRow("email fora do latin1") << 0u << false << l({"ze", "Ze", "z\u0151@x", "s"}) << "Email inválido"
                                          << QStringList();
    QTest::newRow("email editado fora do latin1") << 40u << false << l({nullptr, "Joao", "j\u20ac@x", nullptr})
                                                  << "Email inválido" << QStringList();
    QTest::newRow("email em latin1") << 0u << false << l({"ze", "Ze", "jo\u00e3o@x", "s"}) << ""
                                     << l({"ze", "Ze", "jo\u00e3o@x", "s"});
    // An existing login is not checked for blanks: "joao silva" can be saved, since its field is
    // read-only and the request carries the id.
    QTest::newRow("nome guardado com branco") << 40u << false << l({nullptr, "Joao", nullptr, nullptr}) << ""
                                              << l({"40", "Joao", "", "guardada"});
    QTest::newRow("arroba: senha guardada") << 40u << true << l({nullptr, "Joao", nullptr, nullptr}) << ""
                                            << l({"40", "Joao", "", "guardada"});
    // With "@" on, the password field is read-only and nothing is stored for this login, so the
    // check for an empty password stops the save.
    QTest::newRow("arroba: sem senha guardada") << 41u << true << l({nullptr, "Maria", nullptr, nullptr})
                                                << "Senha inválida!" << QStringList();
}

// The editor's checks, in their order, each through a save of the register.
void tst_cadastroLogins::editor()
{
    QFETCH(quint32, logoid);
    QFETCH(bool, arroba);
    QFETCH(QStringList, campos);
    QFETCH(QString, erro);
    QFETCH(QStringList, enviados);
    frmCadLogin* w = janelaDoEditor();
    QVERIFY(w);
    sessaoTeste& s = *m_editor;
    // Set for each row, because the session and its setting outlive the row before.
    s.conf().setLoginEmail(arroba);
    frmCadLoginDetalhe* e = w->editor();
    QSignalSpy inserir(w, &frmCadLogin::inserirLogin);
    QSignalSpy atualizar(w, &frmCadLogin::atualizarLogin);
    // In the order of the texts in campos, which are matched by position.
    QList<QLineEdit*> edits{e->form()->ledtLogin, e->form()->ledtNome, e->form()->ledtEmail, e->form()->ledtSenha};
    QString foco;
    bool senhaSoLeitura = false;
    s.prompts().respostasDialogo.enqueue([&](QDialog*) {
        senhaSoLeitura = e->form()->ledtSenha->isReadOnly();
        for (int i = 0; i < edits.size(); ++i)
            if (!campos.at(i).isNull())
                edits.at(i)->setText(campos.at(i));
        e->form()->btnSalvar->click();
        // Read while the dialog is still up. focusWidget() gives the field that last got the focus
        // within the editor, even when its window is not the active one.
        foco = e->focusWidget() ? e->focusWidget()->objectName() : QString();
        return int(QDialog::Rejected);
    });
    const int mensagens = s.prompts().mensagens.size();
    // The editor is run directly and not through the register's buttons; its save still has to
    // come out as the register's own signals, which the spies watch.
    e->exec(logoid, logoid != 0);
    QCOMPARE(senhaSoLeitura, arroba);
    if (!erro.isEmpty()) {
        QCOMPARE(s.prompts().mensagens.size(), mensagens + 1);
        QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Erro"));
        QCOMPARE(s.prompts().mensagens.last().texto, erro);
        // The first word of the message names the field at fault, and the focus must be there;
        // both password messages fall through to the last case.
        const QString esperado = erro.startsWith(QLatin1String("Login"))   ? QStringLiteral("ledtLogin")
                                 : erro.startsWith(QLatin1String("Nome"))  ? QStringLiteral("ledtNome")
                                 : erro.startsWith(QLatin1String("Email")) ? QStringLiteral("ledtEmail")
                                                                           : QStringLiteral("ledtSenha");
        QCOMPARE(foco, esperado);
        QCOMPARE(inserir.count() + atualizar.count(), 0);
        return;
    }
    QCOMPARE(s.prompts().mensagens.size(), mensagens);
    quadroTeste q;
    QVERIFY(s.aguardarPedido(logoid ? 66 : 59, &q));
    // Parameter 0 differs between the two requests: the login's text when adding (59), its id when
    // editing (66). The other three positions are the same.
    QCOMPARE(logoid ? QString::number(q.numero(0)) : q.texto(0), enviados.at(0));
    QCOMPARE(q.texto(1), enviados.at(1));
    QCOMPARE(q.texto(2), enviados.at(2));
    QCOMPARE(q.texto(3), enviados.at(3));
}

// "@" forbids a new login; the boxes of bits 27 and 28 follow bit 26 (enabled on first use).
void tst_cadastroLogins::editorEstados()
{
    frmCadLogin* w = janelaDoEditor();
    QVERIFY(w);
    sessaoTeste& s = *m_editor;
    // A new editor instead of the register's, which the rows of the test before have already used;
    // the state on first use can be seen only on a fresh one.
    auto* e = new frmCadLoginDetalhe(nullptr, &s.conf());
    std::unique_ptr<frmCadLoginDetalhe> dono(e);
    QCheckBox* b26 = e->form()->chkVisJanCadSequenciaMacroRb72;
    QCheckBox* b27 = e->form()->chkVisJanCadAddSequenciaMacroRb72;
    QCheckBox* b28 = e->form()->chkVisJanCadRemSequenciaMacroRb72;
    QList<bool> vistos;
    // Queues a look at the six states for the next exec(), after an optional action. The action is
    // copied into the queued function, because it runs after this call has returned.
    auto olhar = [&](std::function<void()> acao = {}) {
        s.prompts().respostasDialogo.enqueue([&, acao](QDialog*) {
            if (acao)
                acao();
            vistos = {e->form()->btnSalvar->isEnabled(), e->form()->ledtSenha->isReadOnly(), b26->isChecked(),
                      b27->isEnabled(), b27->isChecked(), b28->isEnabled()};
            return int(QDialog::Rejected);
        });
    };
    s.conf().setLoginEmail(true);
    olhar();
    e->exec();
    QCOMPARE(vistos, (QList<bool>{false, true, false, true, false, true})); // first use: 27/28 enabled
    s.conf().setLoginEmail(false);
    olhar([&] {
        // 26 goes on so that 27 can be ticked, then off again: that must disable 27 and 28 and
        // also untick 27.
        b26->setChecked(true);
        b27->setChecked(true);
        b26->setChecked(false);
    });
    e->exec();
    QCOMPARE(vistos, (QList<bool>{true, false, false, false, false, false}));
    // A stored mask with bit 27 and without 26, which the boxes themselves would not let a user
    // build. It is shown as stored, so opening the editor does not drop the right by itself.
    s.conf().insLogin(42, QStringLiteral("seq"), QStringLiteral("Seq"), QString(), QStringLiteral("s"),
                      quint64(1) << 27, 0, 0);
    olhar();
    e->exec(42, true);
    QCOMPARE(vistos, (QList<bool>{true, false, false, false, true, false})); // 27 without 26: checked, disabled
    s.conf().insLogin(43, QStringLiteral("seq2"), QStringLiteral("Seq2"), QString(), QStringLiteral("s"),
                      (quint64(1) << 26) | (quint64(1) << 28), 0, 0);
    olhar();
    e->exec(43, true);
    // With bit 26 set both dependent boxes are enabled, and 27 stays unticked because its bit is
    // not in the mask.
    QCOMPARE(vistos, (QList<bool>{true, false, true, true, false, true}));
}

void tst_cadastroLogins::cargaDeGrupos_data()
{
    QTest::addColumn<int>("naoPermitidos");
    QTest::addColumn<int>("permitidos");
    // Without groups there is no children request to wait for, so the reply to 402 has to end the
    // load by itself.
    QTest::newRow("0 e 0: com a lista dos permitidos") << 0 << 0;
    QTest::newRow("2 e 0: com a segunda resposta") << 2 << 0;
    QTest::newRow("2 e 3: com a quinta") << 2 << 3;
}

// Selecting a login asks for both group lists, then one children request per group with
// (id, index, side); the controls stay disabled until the last group answered, an empty group
// counting too.
void tst_cadastroLogins::cargaDeGrupos()
{
    QFETCH(int, naoPermitidos);
    QFETCH(int, permitidos);
    sessaoTeste s;
    QVERIFY(s.logar());
    frmCadLogin* w = abrir(s);
    QVERIFY(w);
    QList<grupoTeste> nao, sim;
    for (int i = 0; i < naoPermitidos; ++i)
        nao << grupoTeste{quint32(10 + i), QStringLiteral("N%1").arg(i), {QStringLiteral("AAA%1|Alfa").arg(i)}};
    // The second allowed group has no vehicles. Its answer is empty, yet it has to count, or the
    // load of five groups would never end.
    for (int i = 0; i < permitidos; ++i)
        sim << grupoTeste{quint32(20 + i), QStringLiteral("P%1").arg(i), i == 1 ? QStringList() : QStringList{QStringLiteral("BBB%1|Beta").arg(i)}};
    quadroTeste q401, q402;
    QVERIFY(s.aguardarPedido(401, &q401));
    QVERIFY(s.aguardarPedido(402, &q402));
    QCOMPARE(q401.numero(0), 5u);
    QCOMPARE(q402.numero(0), 5u);
    s.responder(q401, respostaGrupos(nao));
    // The load begins with the first list's reply, even an empty one, because the second list is
    // still open.
    ESPERAR_VERDADE(w->carregandoGrupos());
    QVERIFY(!w->lstwLogins->isEnabled() && !w->btnAtualizar->isEnabled() && !w->btnGrpSelecionar->isEnabled());
    // Adding a login and typing a filter text do not depend on the groups, so they stay available
    // during the load.
    QVERIFY(w->btnAdicionar->isEnabled() && w->ledtTextoGrpVeicPerm->isEnabled());
    s.responder(q402, respostaGrupos(sim));
    ESPERAR_IGUAL(w->lstGrpVeicPerm->topLevelItemCount(), permitidos);
    QList<quadroTeste> filhos;
    for (int i = 0; i < naoPermitidos + permitidos; ++i) {
        quadroTeste q;
        QVERIFY(s.aguardarPedido(404, &q));
        const bool doPermitido = i >= naoPermitidos;
        const grupoTeste& g = doPermitido ? sim.at(i - naoPermitidos) : nao.at(i);
        QCOMPARE(q.numero(0), quint64(g.id));
        // The index starts again at 0 for the allowed side. With two and three groups, request 2
        // carries index 0 and side 1, so an index means something only together with its side.
        QCOMPARE(q.numero(1), quint64(doPermitido ? i - naoPermitidos : i));
        QCOMPARE(q.numero(2), quint64(doPermitido));
        filhos << q;
    }
    for (int i = 0; i < filhos.size(); ++i) {
        // Checked before each answer, the last one included, so the controls cannot have been
        // released one group too early.
        QVERIFY(w->carregandoGrupos());
        const grupoTeste& g = i >= naoPermitidos ? sim.at(i - naoPermitidos) : nao.at(i);
        QVERIFY(responderFilhos(s, filhos.at(i), g.veiculos));
    }
    ESPERAR_VERDADE(!w->carregandoGrupos());
    for (QWidget* c : std::initializer_list<QWidget*>{w->lstwLogins, w->btnAtualizar, w->btnSelecionar, w->btnGrpSelecionar,
                                                      w->btnAddGrupo, w->lstGrpVeicPerm})
        QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));
    if (permitidos == 3)
        QCOMPARE(textosArvore(w->lstGrpVeicPerm), (QStringList{"P0 [BBB0 - Beta]", "P1", "P2 [BBB2 - Beta]"}));
}

// Moves of whole groups, a case-sensitive filter, a clear that asks for the vehicles again, and
// the update: 67, then 403 with the allowed groups in pair order, hidden ones included.
void tst_cadastroLogins::movimentosDeGrupos()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    frmCadLogin* w = abrirComGrupos(s,
                                    {{11, QStringLiteral("Alfa Grupo"), {"ABC1A23|Alfa", "abc2b34|Alfa"}},
                                     {12, QStringLiteral("BETA"), {"QWE3C45|Beta"}}},
                                    {{13, QStringLiteral("GAMA"), {}}});
    QVERIFY(w);
    // A vehicle row moves its whole group.
    w->lstGrpVeicNaoPerm->topLevelItem(0)->child(1)->setSelected(true);
    w->btnGrpSelecionar->click();
    QCOMPARE(textosArvore(w->lstGrpVeicPerm), (QStringList{"GAMA", "Alfa Grupo [ABC1A23 - Alfa; abc2b34 - Alfa]"}));
    QCOMPARE(textosArvore(w->lstGrpVeicNaoPerm), QStringList{"BETA [QWE3C45 - Beta]"});
    // The pairs follow the trees: the moved group comes after the one that was already allowed.
    QCOMPARE(w->getParesGrpPerm(), (QList<frmCadLogin::par>{{13, "GAMA"}, {11, "Alfa Grupo"}}));
    QCOMPARE(w->getParesGrpNaoPerm(), (QList<frmCadLogin::par>{{12, "BETA"}}));
    // Whether a row is still selected after the removal is up to Qt, so the button is compared
    // with the actual selection and not with a fixed value.
    QCOMPARE(w->btnGrpSelecionar->isEnabled(), !w->lstGrpVeicNaoPerm->selectedItems().isEmpty());
    QVERIFY(w->btnGrpDesselecionar->isEnabled());
    QVERIFY(!w->lstGrpVeicPerm->currentItem());
    // Nothing selected: nothing moves.
    w->btnGrpDesselecionar->click();
    QCOMPARE(w->lstGrpVeicPerm->topLevelItemCount(), 2);

    // Back with "&<<", then the not-allowed filter: "alfa" removes the mixed-case name.
    w->lstGrpVeicPerm->topLevelItem(1)->setSelected(true);
    w->btnGrpDesselecionar->click();
    QCOMPARE(w->btnGrpDesselecionar->isEnabled(), !w->lstGrpVeicPerm->selectedItems().isEmpty());
    QVERIFY(w->btnGrpSelecionar->isEnabled());
    w->ledtTextoGrpVeicNaoPerm->setText(QStringLiteral("alfa"));
    w->btnGrpFiltrarVeicNaoPerm->click();
    // "alfa" is searched for as "ALFA"; "Alfa Grupo" does not contain it and neither does "BETA",
    // so nothing is left.
    QCOMPARE(w->lstGrpVeicNaoPerm->topLevelItemCount(), 0);
    w->btnFiltroLimparGrpVeicNaoPerm->click();
    // The clear rebuilds the groups from the pairs, without their vehicles. "Alfa Grupo" comes
    // last because it was moved back after BETA.
    QCOMPARE(textosArvore(w->lstGrpVeicNaoPerm), (QStringList{"BETA", "Alfa Grupo"}));
    QCOMPARE(w->ledtTextoGrpVeicNaoPerm->text(), QString());
    QVERIFY(w->btnGrpSelecionar->isEnabled());
    quadroTeste qb, qa;
    QVERIFY(s.aguardarPedido(404, &qb));
    QVERIFY(s.aguardarPedido(404, &qa));
    // The new requests use the rebuilt rows: group 12 at index 0 and group 11 at index 1, both
    // with side 0.
    QCOMPARE((QList<quint64>{qb.numero(0), qb.numero(1), qb.numero(2), qa.numero(0), qa.numero(1), qa.numero(2)}),
             (QList<quint64>{12, 0, 0, 11, 1, 0}));
    QVERIFY(responderFilhos(s, qb, {"QWE3C45|Beta"}));
    // One vehicle instead of the earlier two, so the comparison below shows the new answer and not
    // something remembered.
    QVERIFY(responderFilhos(s, qa, {"ABC1A23|Alfa"}));
    QCOMPARE(textosArvore(w->lstGrpVeicNaoPerm), (QStringList{"BETA [QWE3C45 - Beta]", "Alfa Grupo [ABC1A23 - Alfa]"}));

    // BETA allowed, then hidden by the allowed filter: the update still sends it.
    w->lstGrpVeicNaoPerm->topLevelItem(0)->setSelected(true);
    w->btnGrpSelecionar->click();
    w->ledtTextoGrpVeicPerm->setText(QStringLiteral("gam"));
    w->btnGrpFiltrarVeicPerm->click();
    QCOMPARE(textosArvore(w->lstGrpVeicPerm), QStringList{"GAMA"});
    ESPERAR_VERDADE(w->btnAtualizar->isEnabled());
    w->btnAtualizar->click();
    quadroTeste q67, q403;
    QVERIFY(s.aguardarPedido(67, &q67));
    QVERIFY(s.aguardarPedido(403, &q403));
    QVERIFY(q403.ticket > q67.ticket);
    QCOMPARE(q403.numero(0), 5u);
    // 13 is on screen and 12 was removed by the filter; both go out, since leaving one out would
    // withdraw a group that the user had only hidden.
    QCOMPARE(idsDe(q403), (QList<quint32>{13, 12}));
}

// Replies that are not the load's: of the login left behind, of another requester, for a row a
// filter removed, with an index the tree does not have.
void tst_cadastroLogins::respostasDeGruposForaDaCarga()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    frmCadLogin* w = abrir(s);
    QVERIFY(w);
    // ana's children request is kept unanswered on purpose: it holds her load open for the early
    // update and supplies the late answer used below.
    const QList<quadroTeste> deAna = responderGrupos(s, {{11, QStringLiteral("G11"), {}}}, {});
    QCOMPARE(deAna.size(), 1);
    // Update before the groups completed: the vehicles only.
    QMetaObject::invokeMethod(w, "on_btnAtualizar_clicked");
    QVERIFY(s.aguardarPedido(67));

    // Another login: ana's late answer attaches nothing and completes nothing.
    w->lstwLogins->setCurrentRow(1);
    QCOMPARE(responderVinculos(s), 6u);
    const QList<quadroTeste> deBia =
        responderGrupos(s, {{21, QStringLiteral("G21"), {}}, {22, QStringLiteral("G22"), {}}}, {});
    QCOMPARE(deBia.size(), 2);
    ESPERAR_IGUAL(w->lstGrpVeicNaoPerm->topLevelItemCount(), 2);
    QVERIFY(responderFilhos(s, deAna.first(), {"AAA|Alfa"}));
    QCOMPARE(textosArvore(w->lstGrpVeicNaoPerm), (QStringList{"G21", "G22"}));
    // bia has two groups open. Had ana's answer been counted, one more reply would end the load
    // too soon.
    QVERIFY(w->carregandoGrupos());

    // Another requester's reply.
    QObject outro;
    // The slot is called directly with a command for group 21, index 0 and side 0. That fits the
    // first row exactly, so only the requester can be the reason for ignoring it.
    w->carregarFilhosGruposVeiculosOk(s.conf().novoComando(404, QVariantList{21u}, &outro),
                                      {{"900", "X", "Y", "0", "0"}}, 0, 0);
    QCOMPARE(textosArvore(w->lstGrpVeicNaoPerm), (QStringList{"G21", "G22"}));

    // A filter removed G21: its answer still counts; G22's answer, with an index beyond the tree,
    // finds its group by id.
    w->ledtTextoGrpVeicNaoPerm->setText(QStringLiteral("g22"));
    w->btnGrpFiltrarVeicNaoPerm->click();
    QCOMPARE(textosArvore(w->lstGrpVeicNaoPerm), QStringList{"G22"});
    // There is no row left to attach these vehicles to, but the group was part of the load, so its
    // answer is counted. Otherwise the controls would stay disabled.
    QVERIFY(responderFilhos(s, deBia.at(0), {"BBB|Beta"}));
    QVERIFY(w->carregandoGrupos());
    // The tree has one row, so index 99 points nowhere; the id 22 in the request is what leads to
    // the group.
    QVERIFY(responderFilhos(s, deBia.at(1), {"CCC|Gama"}, 99));
    ESPERAR_VERDADE(!w->carregandoGrupos());
    QCOMPARE(textosArvore(w->lstGrpVeicNaoPerm), QStringList{"G22 [CCC - Gama]"});
    // The marker once more: after this 257 a 403 from the early update would already be at the
    // central.
    emit w->getVeiculosGerenciadora(w);
    QVERIFY(s.aguardarPedido(257));
    QVERIFY(!s.aguardarPedido(403, nullptr, 0)); // the early update sent no groups
}

// Names shown as they came (no translation lookup, no rich text); a save the server acknowledges
// without a parameter: the box, and the trees as the user left them.
void tst_cadastroLogins::nomesEConfirmacaoDeGrupos()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    // The accented letters go out as UTF-8 and must come back unchanged. The name in tags has to
    // appear letter by letter, not as bold text.
    frmCadLogin* w = abrirComGrupos(s, {{11, QStringLiteral("Caminhões"), {QStringLiteral("ÔNIBUS 1|Frota São Paulo")}}},
                                    {{12, QStringLiteral("<b>x</b>"), {}}});
    QVERIFY(w);
    QCOMPARE(textosArvore(w->lstGrpVeicNaoPerm), QStringList{"Caminhões [ÔNIBUS 1 - Frota São Paulo]"});
    QCOMPARE(textosArvore(w->lstGrpVeicPerm), QStringList{"<b>x</b>"});
    ESPERAR_VERDADE(w->btnAtualizar->isEnabled());
    const int mensagens = s.prompts().mensagens.size();
    w->btnAtualizar->click();
    quadroTeste q;
    QVERIFY(s.aguardarPedido(403, &q));
    // The acknowledgement is empty, so there is no result to read, and the window must report an
    // error and not success.
    s.responder(q, P::bloco({}));
    // The association's box, and the unexpected-reply pop-up of the reply it could not read.
    QVERIFY(s.conferirCaixas(
        mensagens,
        {{QStringLiteral("Associar Grupos de Veiculos com o Login"), QStringLiteral("Erro ao fazer a associacao.")},
         sessaoTeste::respostaInesperada()}));
    QCOMPARE(textosArvore(w->lstGrpVeicPerm), QStringList{"<b>x</b>"});
    QCOMPARE(w->getParesGrpPerm().size(), 1);
}

// Runs the private slots in the order of their declaration, which is what keeps the two editor
// tests last. The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included
// below.
QTEST_MAIN(tst_cadastroLogins)
#include "tst_cadastro_logins.moc"
