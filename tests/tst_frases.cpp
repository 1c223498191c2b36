// The custom phrases list and its editor, through the real main window against the scripted
// central: the right, the own-reply rule, the filter, the changes and the reload that follows
// each, the editor's limits and checks, and titles shown as plain text.
#include "cliconf.h"
#include "frmcadfrase.h"
#include "frmcadfrasepopup.h"
#include "gravadorinterface.h"
#include "protocoloteste.h"
#include "roteirofrases.h"
#include "sessaoteste.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using F = roteiroFrases::frase;
using Tipo = InterfaceUsuario::Tipo;

// Used alone to grant just this right and inverted to grant the others. The quint64 cast keeps the
// shift and the inversion 64 bits wide, so ~kBitFrases clears bit 30 and leaves the upper half
// set.
constexpr quint64 kBitFrases = quint64(1) << 30;

// A session logged in with a phrase script on its request connection.
struct sessaoFrases
{
    // Without an argument the session logs in with all 64 right bits set, for the tests that are
    // not about the right itself.
    explicit sessaoFrases(quint64 direitos = ~0ULL)
    {
        sessaoTeste::opcoes o;
        o.permVisualizacao = direitos;
        // The session has to exist first, because the script attaches to its principal()
        // connection. The members are declared in the same order, so the script is destroyed
        // before the session it refers to.
        s = std::make_unique<sessaoTeste>(o);
        roteiro = std::make_unique<roteiroFrases>(s->principal());
    }
    // Runs while both members are still alive, so the logout happens before the script and the
    // session go away.
    ~sessaoFrases() { s->sair(); }

    frmCadFrase* janela() const { return s->janela<frmCadFrase>(); }
    // Finds a widget of the window by object name and type. A wrong name or type gives null, and
    // the callers here dereference the result at once, so renaming a widget in the form means
    // renaming it here too.
    template <class T>
    T* filho(const char* nome) const
    {
        return janela()->findChild<T*>(QLatin1String(nome));
    }
    QListWidget* lista() const { return filho<QListWidget>("lstTitFrases"); }
    QLineEdit* filtro() const { return filho<QLineEdit>("lndFiltro"); }
    // Looks for a QAbstractButton so that one helper serves push buttons and radio buttons.
    // click() also emits clicked(), which setChecked() does not. Answers for a dialog or box that
    // the click opens must be queued before the call.
    void clicar(const char* botao) const { filho<QAbstractButton>(botao)->click(); }

    // The titles shown, in the list's order (hidden ones left out unless asked).
    QStringList titulos(bool ocultos = false) const
    {
        QStringList t;
        for (int i = 0; i < lista()->count(); ++i)
            if (ocultos || !lista()->item(i)->isHidden())
                t << lista()->item(i)->text();
        return t;
    }
    // Hidden items are found as well, since hiding belongs to the view and not to the search.
    // QVERIFY here leaves only this helper: the failure is recorded, but the calling test goes on.
    void selecionar(const QString& titulo) const
    {
        const auto itens = lista()->findItems(titulo, Qt::MatchExactly);
        QVERIFY(!itens.isEmpty());
        lista()->clearSelection();
        itens.first()->setSelected(true);
    }

    // Opens the list with these phrases at the central and waits until it shows them.
    bool abrir(const QList<F>& frases)
    {
        // The script gets its phrases before the menu action, so the reply to the opening 446
        // already carries them. The mark is taken before the action too, so that 446 shows up in
        // pedidos() unless the test calls marcar() afterwards.
        roteiro->frases = frases;
        marca = s->principal().recebidos().size();
        if (!s->acionar(QStringLiteral("&Frases Personalizadas")) || !s->aguardarPedido(446))
            return false;
        // The request alone is not enough to go on: the window becomes visible when the reply
        // arrives, so visibility means the list is filled.
        return testsupport::esperarAte([this] { return janela()->isVisible(); });
    }

    // The phrase requests received since the last mark, each as "code:param|param...".
    QStringList pedidos() const
    {
        QStringList r;
        const QList<quadroTeste>& q = s->principal().recebidos();
        for (int i = marca; i < q.size(); ++i) {
            // Keeps the 'C' frames with codes 446 to 448 and skips other traffic on the same
            // connection, so exact comparisons of the list hold.
            if (q.at(i).tipo != 'C' || q.at(i).codigo < 446 || q.at(i).codigo > 448)
                continue;
            QStringList p;
            // In 447 and 448 parameter 0 is the phrase id and is printed as a signed decimal; in
            // 446 it is the status letter and stays text. Saving phrase 13 gives
            // "447:13|A|Parada|nova fala", deleting phrase 14 gives "448:14", and a reload gives
            // "446:I".
            for (const parametroTeste& v : q.at(i).parametros)
                p << (q.at(i).codigo != 446 && v.id == 0 ? QString::number(qint32(v.numero())) : v.latin1());
            r << QString::number(q.at(i).codigo) + QLatin1Char(':') + p.join(QLatin1Char('|'));
        }
        return r;
    }
    void marcar() { marca = s->principal().recebidos().size(); }

    // Answers the next editor through its widgets: fills what is given, then "Salvar".
    void responderEditor(const QString& titulo, const QString& texto, int inativa = -1, bool* inativaVista = nullptr)
    {
        // The answer runs later, when the editor opens, so it captures by value. Only the pointer
        // inativaVista is copied: the bool behind it must outlive the click that opens the editor.
        s->prompts().respostasDialogo.enqueue([=](QDialog* d) {
            auto* chk = d->findChild<QCheckBox*>(QStringLiteral("chkInativo"));
            // Read before the box is changed below, so it reports the state the editor opened
            // with.
            if (inativaVista)
                *inativaVista = chk->isChecked();
            d->findChild<QLineEdit*>(QStringLiteral("ledtNome"))->setText(titulo);
            d->findChild<QPlainTextEdit*>(QStringLiteral("ldtFrase"))->setPlainText(texto);
            // 1 ticks the box, 0 unticks it, and -1 leaves it as the editor set it.
            if (inativa >= 0)
                chk->setChecked(inativa == 1);
            d->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
            // A refused save leaves the result at its initial Rejected, so the caller sees a
            // refused editor as a cancelled one.
            return d->result();
        });
    }

    std::unique_ptr<sessaoTeste> s;
    std::unique_ptr<roteiroFrases> roteiro;
    // Index into recebidos() from which pedidos() starts reading; nothing is removed from the
    // received list.
    int marca = 0;
};

// Fields are id, status, title and text. The active titles arrive as xaby, Abc, xAB, which is not
// their sorted order, so a list that kept the arrival order would fail. They also differ in where
// "ab" stands, which the filter cases rely on.
const QList<F> kFrases = {
    {11, QStringLiteral("A"), QStringLiteral("xaby"), QStringLiteral("um")},
    {12, QStringLiteral("A"), QStringLiteral("Abc"), QStringLiteral("dois")},
    {13, QStringLiteral("I"), QStringLiteral("Parada"), QStringLiteral("tres")},
    {1, QStringLiteral("P"), QStringLiteral("Escola"), QString()},
    {14, QStringLiteral("A"), QStringLiteral("xAB"), QStringLiteral("quatro")},
    {15, QStringLiteral("I"), QStringLiteral("Obras"), QStringLiteral("cinco")},
};

} // namespace

// QtTest runs the private slots in order of declaration. Each builds its own sessaoFrases, so none
// depends on the rights, phrases or recorded boxes of another.
class tst_frases : public QObject
{
    Q_OBJECT

private slots:
    void semDireito();
    void abertura();
    void respostaDeOutro();
    void filtro();
    void mudancas();
    void excluir();
    void editor();
    void cancelarEditor();
    void textoSimples();
};

// Without bit 30 the box is the only effect: no request, the window stays hidden.
void tst_frases::semDireito()
{
    // Grants every right except bit 30, so the refusal can come from no other missing right.
    sessaoFrases f(~kBitFrases);
    QVERIFY(f.s->logar());
    QVERIFY(f.s->acionar(QStringLiteral("&Frases Personalizadas")));
    QCOMPARE(f.s->prompts().mensagens.size(), 1);
    QCOMPARE(f.s->prompts().mensagens.last().tipo, Tipo::Critico);
    QCOMPARE(f.s->prompts().mensagens.last().titulo, QStringLiteral("Restrição de acesso"));
    QCOMPARE(f.s->prompts().mensagens.last().texto, QStringLiteral("Permissão negada!"));
    // A request of another requester, sent after: the first 446 the central sees is that one.
    QObject outro;
    emit f.s->conf().carregaFrases(&outro, QStringLiteral("M"));
    quadroTeste q;
    QVERIFY(f.s->aguardarPedido(446, &q));
    // The window asks with "A" or "I", so "M" tells the other requester's 446 apart from one sent
    // by the window.
    QCOMPARE(q.texto(0), QStringLiteral("M"));
    QVERIFY(!f.janela()->isVisible());
}

// Bit 30 alone opens it: "A" asked, the window visible once the reply arrives, titles sorted;
// "P" entries are never listed but block their titles in the editor.
void tst_frases::abertura()
{
    sessaoFrases f(kBitFrases);
    QVERIFY(f.s->logar());
    // With automatic replies off, the test can look at the window between the request and the
    // reply.
    f.roteiro->automatico = false;
    f.roteiro->frases = kFrases;
    // Leaves a filter text and the inactive status behind on purpose: opening must reset both,
    // which the checks before the reply confirm.
    f.filtro()->setText(QStringLiteral("resto"));
    f.filho<QRadioButton>("rdbInativos")->setChecked(true);
    QVERIFY(f.s->acionar(QStringLiteral("&Frases Personalizadas")));
    quadroTeste q;
    QVERIFY(f.s->aguardarPedido(446, &q));
    QCOMPARE(q.texto(0), QStringLiteral("A"));
    QVERIFY(f.filho<QRadioButton>("rdbAtivos")->isChecked());
    QVERIFY(!f.filho<QRadioButton>("rdbInativos")->isChecked());
    QVERIFY(f.filtro()->text().isEmpty());
    QVERIFY(!f.janela()->isVisible());
    // The reply to "A" also has to bring the "P" entry, as Escola is expected among the predefined
    // titles below.
    f.s->responder(q, roteiroFrases::resposta(f.roteiro->listar(QStringLiteral("A"))));
    ESPERAR_VERDADE(f.janela()->isVisible());
    QCOMPARE(f.titulos(), QStringList({"Abc", "xAB", "xaby"}));
    // The item carries its phrase id in Qt::UserRole. 14 belongs to xAB, so sorting has kept id
    // and title together.
    QCOMPARE(f.lista()->findItems(QStringLiteral("xAB"), Qt::MatchExactly).first()->data(Qt::UserRole).toInt(), 14);
    QCOMPARE(f.janela()->titulosPreDefinidosAtuais(), QStringList({"Escola"}));

    // Only predefined entries: the list empties, their titles still refused by the editor.
    f.janela()->close();
    QVERIFY(f.s->acionar(QStringLiteral("&Frases Personalizadas")));
    QVERIFY(f.s->aguardarPedido(446, &q));
    // Index 3 is Escola, so both entries have status "P" and none can be listed.
    f.s->responder(q, roteiroFrases::resposta({kFrases.at(3), {2, QStringLiteral("P"), QStringLiteral("Ponte"), {}}}));
    ESPERAR_VERDADE(f.janela()->isVisible());
    QVERIFY(f.titulos(true).isEmpty());
    QVERIFY(f.janela()->listaFrases().isEmpty());
    // Leaves out the 446 of the reopening, so the empty list at the end means that the refused
    // save sent neither a 447 nor a reload.
    f.marcar();
    f.responderEditor(QStringLiteral("Ponte"), QStringLiteral("texto"));
    f.clicar("btnAdicionar");
    QCOMPARE(f.s->prompts().mensagens.last().tipo, Tipo::Critico);
    QCOMPARE(f.s->prompts().mensagens.last().titulo, QStringLiteral("Erro"));
    QCOMPARE(f.s->prompts().mensagens.last().texto,
             QStringLiteral("Existe um áudio pré-definido com o mesmo nome: \"Ponte\" !"));
    QVERIFY(f.pedidos().isEmpty());
}

// A phrase reply is the window's only when its ticket was its own 446 request.
void tst_frases::respostaDeOutro()
{
    sessaoFrases f;
    QVERIFY(f.s->logar());
    QVERIFY(f.abrir(kFrases));
    const QStringList antes = f.titulos();
    f.roteiro->automatico = false;

    // Counts the replies that reach cliConf. Without it, an unchanged list could just mean that
    // the replies had not arrived yet.
    QSignalSpy respostas(&f.s->conf(), &cliConf::getFraseOk);
    // Another requester's 446, answered with other phrases.
    QObject outro;
    emit f.s->conf().carregaFrases(&outro, QStringLiteral("A"));
    quadroTeste q;
    QVERIFY(f.s->aguardarPedido(446, &q));
    f.s->responder(q, roteiroFrases::resposta({{90, QStringLiteral("A"), QStringLiteral("Alheia"), {}},
                                               {91, QStringLiteral("P"), QStringLiteral("Outra"), {}}}));
    // This window's own 448 ticket, answered as if it were a phrase list.
    f.selecionar(QStringLiteral("Abc"));
    f.s->prompts().respostasBotao.enqueue(0);
    f.clicar("btnExcluir");
    // Deleting sends the 448 and the reload one after the other, without waiting for an answer to
    // the first. Both are kept because their tickets are used separately below.
    quadroTeste apagar, recarga;
    QVERIFY(f.s->aguardarPedido(448, &apagar));
    QVERIFY(f.s->aguardarPedido(446, &recarga));
    // A well-formed 446 reply, but with the ticket of the 448: the code of the reply must not be
    // enough for the window to accept it.
    f.s->principal().enviarQuadro('A', 446, apagar.ticket,
                                  roteiroFrases::resposta({{92, QStringLiteral("A"), QStringLiteral("Errada"), {}}}));
    ESPERAR_IGUAL(respostas.count(), 2);
    // Abc is still listed although its deletion was confirmed: the rows change when a reload is
    // accepted, not when the request is sent.
    QCOMPARE(f.titulos(true), antes);
    QCOMPARE(f.janela()->listaFrases().size(), 3);
    QCOMPARE(f.janela()->titulosPreDefinidosAtuais(), QStringList({"Escola"}));
    // Its own reload lands.
    f.s->responder(recarga, roteiroFrases::resposta({{93, QStringLiteral("A"), QStringLiteral("Certa"), {}}}));
    ESPERAR_IGUAL(f.titulos(), QStringList({"Certa"}));
    // An accepted reply replaces the predefined titles too. This one has no "P" entry, so Escola
    // is gone.
    QCOMPARE(f.janela()->titulosPreDefinidosAtuais(), QStringList());
}

// Shown when the title starts or ends with the filter, ignoring case; switching the status
// reloads and shows every new item whatever the filter holds.
void tst_frases::filtro()
{
    sessaoFrases f;
    QVERIFY(f.s->logar());
    QVERIFY(f.abrir(kFrases));
    // "ab" finds Abc by its start and xAB by its end, but not xaby, where it stands in the middle.
    // "b" finds only xAB, because Abc merely contains it. An empty filter shows every title.
    const struct
    {
        const char* filtro;
        QStringList vistos;
    } casos[] = {
        {"ab", {"Abc", "xAB"}},
        {"AB", {"Abc", "xAB"}},
        {"", {"Abc", "xAB", "xaby"}},
        {"y", {"xaby"}},
        {"b", {"xAB"}},
        {"zz", {}},
    };
    for (const auto& c : casos) {
        f.filtro()->setText(QString::fromUtf8(c.filtro));
        QCOMPARE(f.titulos(), c.vistos);
    }

    // Neither Obras nor Parada starts or ends with "ab", so seeing both after the switch shows
    // that the reload does not apply the filter.
    f.filtro()->setText(QStringLiteral("ab"));
    f.marcar();
    f.clicar("rdbInativos");
    ESPERAR_IGUAL(f.titulos(), QStringList({"Obras", "Parada"}));
    QCOMPARE(f.filtro()->text(), QStringLiteral("ab"));
    f.clicar("rdbAtivos");
    ESPERAR_IGUAL(f.titulos(), QStringList({"Abc", "xAB", "xaby"}));
    QCOMPARE(f.pedidos(), QStringList({"446:I", "446:A"}));
    // Has to differ from the text already there: setText() with an unchanged text emits no
    // textChanged(), and the filter would not run again.
    f.filtro()->setText(QStringLiteral("aB"));
    QCOMPARE(f.titulos(), QStringList({"Abc", "xAB"}));
}

// Adding and editing: the change, then at once the reload of the status shown, the filter
// cleared; a cancelled editor sends nothing.
void tst_frases::mudancas()
{
    sessaoFrases f;
    QVERIFY(f.s->logar());
    QVERIFY(f.abrir(kFrases));

    // Gives the filter a text so that its clearing after the save can be seen.
    f.filtro()->setText(QStringLiteral("x"));
    f.marcar();
    f.responderEditor(QStringLiteral("Nova"), QStringLiteral("linha 1\nlinha 2"));
    f.clicar("btnAdicionar");
    // A new phrase goes out with id 0, and with "A" because its inactive box was left alone. The
    // line break travels inside the text parameter.
    ESPERAR_IGUAL(f.pedidos(), QStringList({"447:0|A|Nova|linha 1\nlinha 2", "446:A"}));
    QVERIFY(f.filtro()->text().isEmpty());
    ESPERAR_VERDADE(f.titulos().contains(QStringLiteral("Nova")));

    // Cancelled (the recorder rejects an editor it has no answer for).
    f.filtro()->setText(QStringLiteral("x"));
    f.marcar();
    // Compares against a count taken here: "Adicionar" opens one more editor, while "Editar"
    // without a selection shows a box and opens none.
    const int editores = f.s->prompts().dialogos.size();
    f.clicar("btnAdicionar");
    QCOMPARE(f.s->prompts().dialogos.size(), editores + 1);
    f.lista()->clearSelection();
    f.clicar("btnEditar");
    QCOMPARE(f.s->prompts().dialogos.size(), editores + 1);
    QCOMPARE(f.s->prompts().mensagens.last().titulo, QStringLiteral("Editar Frase"));
    QCOMPARE(f.s->prompts().mensagens.last().texto, QStringLiteral("Favor selecionar uma frase"));
    // Unlike a save, a cancelled editor leaves the filter text as it was.
    QCOMPARE(f.filtro()->text(), QStringLiteral("x"));

    // An inactive phrase opens ticked; saved unticked it goes out active, and "I" is reloaded.
    f.clicar("rdbInativos");
    ESPERAR_IGUAL(f.titulos(true), QStringList({"Obras", "Parada"}));
    f.selecionar(QStringLiteral("Parada"));
    bool inativaVista = false;
    f.marcar();
    f.responderEditor(QStringLiteral("Parada"), QStringLiteral("nova fala"), 0, &inativaVista);
    f.clicar("btnEditar");
    // Can be checked right after the click, because the editor opens and closes within it. The
    // requests and the reloaded list need waiting.
    QVERIFY(inativaVista);
    // The phrase is saved as "A", yet the reload asks for "I": it follows the status selected in
    // the window, not that of the phrase. Parada therefore leaves the list.
    ESPERAR_IGUAL(f.pedidos(), QStringList({"447:13|A|Parada|nova fala", "446:I"}));
    ESPERAR_IGUAL(f.titulos(), QStringList({"Obras"}));
    QVERIFY(f.filtro()->text().isEmpty());
}

// Deleting asks first; "&Sim" sends the id, then the reload; the filter stays.
void tst_frases::excluir()
{
    sessaoFrases f;
    QVERIFY(f.s->logar());
    QVERIFY(f.abrir(kFrases));
    f.marcar();
    f.clicar("btnExcluir");
    QCOMPARE(f.s->prompts().mensagens.last().titulo, QStringLiteral("Excluir Frase"));
    QCOMPARE(f.s->prompts().mensagens.last().texto, QStringLiteral("Favor selecionar uma frase"));

    f.filtro()->setText(QStringLiteral("ab"));
    f.selecionar(QStringLiteral("xAB"));
    // Answers are indexes into the button texts: 0 is "&Sim" and 1 is "&Não".
    f.s->prompts().respostasBotao.enqueue(1);
    f.clicar("btnExcluir");
    const InterfaceUsuario::Mensagem m = f.s->prompts().mensagens.last();
    QCOMPARE(m.titulo, QStringLiteral("Excluir Frase"));
    QCOMPARE(m.texto, QStringLiteral("Deseja realmente excluir a frase, \"xAB\"?"));
    QCOMPARE(m.botoesTexto, QStringList({"&Sim", "&Não"}));
    QCOMPARE(m.padraoIndice, 0);

    // The phrase is not selected again, so refusing the deletion must keep the selection.
    f.s->prompts().respostasBotao.enqueue(0);
    f.clicar("btnExcluir");
    // The mark dates from before the click without a selection and the refused one, so a single
    // 448 here shows that neither of them sent a request.
    ESPERAR_IGUAL(f.pedidos(), QStringList({"448:14", "446:A"}));
    ESPERAR_IGUAL(f.titulos(true), QStringList({"Abc", "xaby"}));
    // The filter text stays; the reloaded items all show until it changes.
    QCOMPARE(f.filtro()->text(), QStringLiteral("ab"));
    QCOMPARE(f.titulos(), QStringList({"Abc", "xaby"}));
}

// The editor, built with the list as its parent: its limits and its checks, in order.
void tst_frases::editor()
{
    sessaoFrases f;
    QVERIFY(f.s->logar());
    QVERIFY(f.abrir(kFrases));
    GravadorInterface& g = f.s->prompts();

    {
        // The editor is built directly and not executed, so its widgets can be driven step by
        // step. The second argument is the list of predefined titles, empty here.
        frmCadFrasePopUp e(f.janela(), {});
        auto* nome = e.findChild<QLineEdit*>(QStringLiteral("ledtNome"));
        auto* texto = e.findChild<QPlainTextEdit*>(QStringLiteral("ldtFrase"));
        auto* carTitulo = e.findChild<QLabel*>(QStringLiteral("carTitulo"));
        auto* carFrase = e.findChild<QLabel*>(QStringLiteral("carFrase"));
        QCOMPARE(carTitulo->text(), QStringLiteral("0 caracteres"));
        g.mensagens.clear();
        // 30 characters go in at once: the first 20 stay, the rest is cut, and one box appears for
        // the whole insertion.
        nome->insert(QStringLiteral("123456789012345678901234567890"));
        QCOMPARE(g.mensagens.size(), 1);
        QCOMPARE(g.mensagens.last().titulo, QStringLiteral("Frase"));
        QCOMPARE(g.mensagens.last().texto, QStringLiteral("Tamanho máximo do titulo: 20 caracteres."));
        QCOMPARE(e.titulo(), QStringLiteral("12345678901234567890"));
        QCOMPARE(carTitulo->text(), QStringLiteral("20 caracteres"));

        // 99 characters and a line break, then the 101st typed.
        e.setFrase(QString(99, QLatin1Char('a')) + QLatin1Char('\n'));
        // The line break counts as a character: 99 + 1 = 100. Reaching the limit exactly raises no
        // box.
        QCOMPARE(carFrase->text(), QStringLiteral("100 caracteres"));
        QCOMPARE(g.mensagens.size(), 1);
        texto->setFocus();
        // The key must land at the end, so that dropping the excess character leaves the first 100
        // as they were.
        texto->moveCursor(QTextCursor::End);
        QTest::keyClick(texto, Qt::Key_Z);
        QCOMPARE(g.mensagens.size(), 2);
        QCOMPARE(g.mensagens.last().texto, QStringLiteral("Tamanho máximo da frase: 100 caracteres."));
        QCOMPARE(e.frase(), QString(99, QLatin1Char('a')) + QLatin1Char('\n'));
        QCOMPARE(carFrase->text(), QStringLiteral("100 caracteres"));
    }

    const QString vazia;
    const QString alterado = QStringLiteral("Título da frase não pode ser alterado");
    // With both fields empty the title is reported first. A kept title passes although it is
    // listed, because the phrase is being edited. XAB passes beside xAB, so duplicates are
    // case-sensitive, unlike the filter. Obras passes because the inactive phrases are not loaded,
    // and titles or texts of spaces count as filled.
    const struct
    {
        const char* caso;
        bool nova;
        const char* anterior;
        QString titulo;
        QString texto;
        Tipo tipo;
        QString mensagem; // empty: accepted
    } casos[] = {
        {"ambos vazios", true, "", vazia, vazia, Tipo::Informacao, QStringLiteral("Título da frase não pode estar em branco")},
        {"sem texto", true, "", QStringLiteral("T"), vazia, Tipo::Informacao, QStringLiteral("Frase não pode estar em branco.")},
        {"título alterado", false, "Abc", QStringLiteral("Livre"), QStringLiteral("t"), Tipo::Informacao, alterado},
        {"título mantido", false, "Abc", QStringLiteral("Abc"), QStringLiteral("t"), Tipo::Informacao, vazia},
        {"título listado", true, "", QStringLiteral("xAB"), QStringLiteral("t"), Tipo::Informacao,
         QStringLiteral("Título da frase já utilizado")},
        {"outra caixa", true, "", QStringLiteral("XAB"), QStringLiteral("t"), Tipo::Informacao, vazia},
        {"outro status", true, "", QStringLiteral("Obras"), QStringLiteral("t"), Tipo::Informacao, vazia},
        {"oculto pelo filtro", true, "", QStringLiteral("xaby"), QStringLiteral("t"), Tipo::Informacao,
         QStringLiteral("Título da frase já utilizado")},
        {"pré-definido", true, "", QStringLiteral("Escola"), QStringLiteral("t"), Tipo::Critico,
         QStringLiteral("Existe um áudio pré-definido com o mesmo nome: \"Escola\" !")},
        {"brancos", true, "", QStringLiteral("   "), QStringLiteral("  "), Tipo::Informacao, vazia},
    };
    // Hides xaby, so its case shows that a title counts as used even when the filter keeps it out
    // of view.
    f.filtro()->setText(QStringLiteral("Ab"));
    for (const auto& c : casos) {
        // The editor reads these two from its parent window: whether the phrase is new, and which
        // title an edited phrase must keep. They have to be set before saving.
        f.janela()->novaFrase = c.nova;
        f.janela()->tituloAnterior = QString::fromUtf8(c.anterior);
        frmCadFrasePopUp e(f.janela(), f.janela()->titulosPreDefinidosAtuais());
        e.setTitulo(c.titulo);
        e.setFrase(c.texto);
        // Emptied after the fields are filled, so the boxes counted below come from the save.
        g.mensagens.clear();
        e.findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        if (c.mensagem.isEmpty()) {
            QVERIFY2(g.mensagens.isEmpty(), c.caso);
            QVERIFY2(e.result() == QDialog::Accepted, c.caso);
            continue;
        }
        QVERIFY2(e.result() != QDialog::Accepted, c.caso);
        QVERIFY2(g.mensagens.size() == 1, c.caso);
        QCOMPARE(g.mensagens.last().texto, c.mensagem);
        QCOMPARE(g.mensagens.last().tipo, c.tipo);
        QCOMPARE(g.mensagens.last().titulo, c.tipo == Tipo::Critico ? QStringLiteral("Erro") : QStringLiteral("Frase"));
    }

    // The status comes from the inactive box alone: "A" when unticked, as in a fresh editor, and
    // "I" when ticked.
    frmCadFrasePopUp e(f.janela(), {});
    QCOMPARE(e.status(), QStringLiteral("A"));
    e.setInativa(true);
    QCOMPARE(e.status(), QStringLiteral("I"));
    e.setInativa(false);
    QCOMPARE(e.status(), QStringLiteral("A"));
}

// "Cancelar": at once without a title, else asked; only "&Sim" rejects.
void tst_frases::cancelarEditor()
{
    sessaoFrases f;
    QVERIFY(f.s->logar());
    QVERIFY(f.abrir(kFrases));
    GravadorInterface& g = f.s->prompts();
    {
        frmCadFrasePopUp e(f.janela(), {});
        // Only the title decides whether to ask: a phrase text without a title is dropped without
        // a question.
        e.setFrase(QStringLiteral("só o texto"));
        QSignalSpy rejeitado(&e, &QDialog::rejected);
        g.mensagens.clear();
        e.findChild<QPushButton*>(QStringLiteral("btnCancelar"))->click();
        QCOMPARE(rejeitado.count(), 1);
        QVERIFY(g.mensagens.isEmpty());
    }
    frmCadFrasePopUp e(f.janela(), {});
    e.setTitulo(QStringLiteral("T"));
    QSignalSpy rejeitado(&e, &QDialog::rejected);
    // Answers "&Não": the editor must stay open, so the same one can be cancelled again below.
    g.respostasBotao.enqueue(1);
    e.findChild<QPushButton*>(QStringLiteral("btnCancelar"))->click();
    QCOMPARE(rejeitado.count(), 0);
    QCOMPARE(g.mensagens.last().titulo, QStringLiteral("Cancelar"));
    QCOMPARE(g.mensagens.last().texto, QStringLiteral("Confirma o cancelamento ? (as alterações serão perdidas)"));
    QCOMPARE(g.mensagens.last().botoesTexto, QStringList({"&Sim", "&Não"}));
    g.respostasBotao.enqueue(0);
    e.findChild<QPushButton*>(QStringLiteral("btnCancelar"))->click();
    QCOMPARE(rejeitado.count(), 1);
}

// Markup in a title is shown literally, in the list and in the boxes that quote it; an empty
// reply empties the list without a box.
void tst_frases::textoSimples()
{
    sessaoFrases f;
    QVERIFY(f.s->logar());
    // Qt message boxes detect markup by default and would show a bold x, so the boxes quoting this
    // title must be marked as plain text.
    const QString marcado = QStringLiteral("<b>x</b>");
    // The "!" makes the predefined title differ from the listed one, so the save below meets the
    // predefined check and not the duplicate one.
    QVERIFY(f.abrir({{20, QStringLiteral("A"), marcado, QStringLiteral("t")}, {3, QStringLiteral("P"), marcado + "!", {}}}));
    QCOMPARE(f.titulos(), QStringList({marcado}));
    f.selecionar(marcado);
    f.s->prompts().respostasBotao.enqueue(1);
    f.clicar("btnExcluir");
    QCOMPARE(f.s->prompts().mensagens.last().texto, QStringLiteral("Deseja realmente excluir a frase, \"<b>x</b>\"?"));
    QVERIFY(!f.s->prompts().mensagens.last().rico);

    f.janela()->novaFrase = true;
    frmCadFrasePopUp e(f.janela(), f.janela()->titulosPreDefinidosAtuais());
    e.setTitulo(marcado + "!");
    e.setFrase(QStringLiteral("t"));
    e.findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
    QCOMPARE(f.s->prompts().mensagens.last().texto,
             QStringLiteral("Existe um áudio pré-definido com o mesmo nome: \"<b>x</b>!\" !"));
    QVERIFY(!f.s->prompts().mensagens.last().rico);

    const int caixas = f.s->prompts().mensagens.size();
    // The script is emptied before the click, since the reload it triggers is answered from these
    // phrases.
    f.roteiro->frases.clear();
    // The button is already checked, but click() still emits clicked(), so choosing the current
    // status again reloads the list.
    f.clicar("rdbAtivos");
    ESPERAR_VERDADE(f.titulos(true).isEmpty());
    QCOMPARE(f.s->prompts().mensagens.size(), caixas);
}

QTEST_MAIN(tst_frases)
#include "tst_frases.moc"
