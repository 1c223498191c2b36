// RB72/Tovlin macro sequences: the fixed checks of a .mcx document, the upload dialog reading a
// chosen file once, and the register (list, description and vehicles, filter, delete, boarding
// through the vehicle picker) through the real main window and the scripted central.
#include "cargateste.h"
#include "cliconf.h"
#include "frmcadsequenciamacrorb72.h"
#include "frmselecionarveiculos.h"
#include "gravadorinterface.h"
#include "macrosrb72teste.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "seletorveiculosteste.h"
#include "sessaoteste.h"
#include "tcpclient.h"
#include "testsupport.h"
#include "validadorarquivomcx.h"
#include "vigialaco.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <sys/stat.h>

#include <functional>
#include <memory>

namespace {

// findChild searches the whole subtree and returns null unless both the type and the object name
// match, so the names passed here are tied to those set on the real widgets.
template <class T>
T* filho(QObject* o, const char* nome)
{
    return o->findChild<T*>(QString::fromLatin1(nome));
}

// A fixture that can't be opened yields "?", which is not JSON. objeto then turns it into an empty
// object, so rows built from the valid document and expected to pass fail instead of testing
// nothing.
QByteArray lerFixture(const char* nome)
{
    QFile f(QStringLiteral(ORVAN_DIR_DADOS_TESTE "/mcx/") + QString::fromLatin1(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?");
}

// Parse errors and a top-level array both come out as an empty object. The empty, list and
// truncated rows of validador therefore reach the validator as the same input as QJsonObject().
QJsonObject objeto(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

QJsonObject doValido()
{
    return objeto(lerFixture("valido_2100.mcx"));
}

// The valid document with its first macro changed.
QJsonObject comMacro(const std::function<void(QJsonObject&)>& mudar)
{
    QJsonObject d = doValido();
    QJsonArray macros = d.value(QLatin1String("macros")).toArray();
    QJsonObject m = macros.at(0).toObject();
    mudar(m);
    // toArray and toObject hand out copies, so the changed macro has to go back into the array and
    // the array back into the document. Without both steps the row would check the untouched file.
    macros[0] = m;
    d[QLatin1String("macros")] = macros;
    return d;
}

// Works like comMacro, one level higher: the header is copied out, changed and stored back. The
// rest of the document stays valid, so the verdict depends on the header alone.
QJsonObject comHeader(const std::function<void(QJsonObject&)>& mudar)
{
    QJsonObject d = doValido();
    QJsonObject h = d.value(QLatin1String("header")).toObject();
    mudar(h);
    d[QLatin1String("header")] = h;
    return d;
}

// Changes a member of an object member of the macro ("dimensions", "position").
std::function<void(QJsonObject&)> dentro(const char* externo, const std::function<void(QJsonObject&)>& mudar)
{
    // The returned function runs after this call has ended, so it captures by value. For the name
    // only the pointer is copied, which is enough for the string literals passed here.
    return [=](QJsonObject& m) {
        QJsonObject o = m.value(QLatin1String(externo)).toObject();
        mudar(o);
        m[QLatin1String(externo)] = o;
    };
}

// Sets the first element of an array member of the macro ("fluxoMacros", "violacoes").
std::function<void(QJsonObject&)> elemento(const char* lista, const std::function<void(QJsonValue&)>& mudar)
{
    // The callback gets a QJsonValue and not an object, so a row can also replace the element with
    // something else, such as the number 3. The list must already hold an element, because a[0]
    // needs an existing index.
    return [=](QJsonObject& m) {
        QJsonArray a = m.value(QLatin1String(lista)).toArray();
        QJsonValue v = a.at(0);
        mudar(v);
        a[0] = v;
        m[QLatin1String(lista)] = a;
    };
}

// Made to be handed to elemento: elemento("violacoes", semMembro("tempo")) drops tempo from the
// first violation and leaves the other members alone.
std::function<void(QJsonValue&)> semMembro(const char* nome)
{
    return [=](QJsonValue& v) {
        QJsonObject o = v.toObject();
        o.remove(QLatin1String(nome));
        v = o;
    };
}

// Replaces the member if it exists and adds it otherwise. It is used to keep a member present but
// give it the wrong type, as with idMacro set to the text "2".
std::function<void(QJsonValue&)> membro(const char* nome, const QJsonValue& valor)
{
    return [=](QJsonValue& v) {
        QJsonObject o = v.toObject();
        o[QLatin1String(nome)] = valor;
        v = o;
    };
}

// --- the register's session --------------------------------------------------------------

const QList<QPair<quint32, QString>> kSequencias{
    {7, QStringLiteral("xabcx")}, {5, QStringLiteral("ABC-1")}, {6, QStringLiteral("ab-c")}};

// A null w tells the caller that some step of abrir failed, which is why tests check it before
// anything else. The session sits behind a unique_ptr so that its address stays the same when the
// struct is returned.
struct sessao
{
    std::unique_ptr<sessaoTeste> s;
    frmCadSequenciaMacroRb72* w = nullptr;
};

// Logs in with two RB72 vehicles and a Tovlin one (1000 to 1002) and opens the register; the
// central answers every sequence request (the detail lists 1002 and an unknown vehicle).
sessao abrir(sessaoTeste::opcoes o = {})
{
    // Replaces any fleet hook the caller had put in the options. The order inside matters: every
    // vehicle gets model 1 first, then the last one is overwritten with 15.
    o.ajustarFrota = [](frotaTeste::frota& f) {
        for (cargaTeste::veiculo& v : f.veiculos)
            v.modelo = 1;
        f.veiculos.last().modelo = 15;
    };
    sessao r;
    r.s = std::make_unique<sessaoTeste>(o);
    sessaoTeste& s = *r.s;
    if (!s.logar())
        return r;
    // The replies must be scripted before the menu action below, because opening the register
    // already asks for the list and a detail. Vehicle 4242 is outside the fleet, so of the two ids
    // in the detail only 1002 can become a row.
    macrosRb72Teste::roteirizarEmbarcados(s.principal(), {}, kSequencias, {1002, 4242});
    if (!s.acionar(QStringLiteral("&Sequência de macro RB72/Tovlin")))
        return r;
    // One row in the vehicle list means that both the list and the detail of the first sequence
    // have been answered. Tests thus start from a settled window and their request counts don't
    // pick up late opening traffic.
    auto* w = s.janela<frmCadSequenciaMacroRb72>();
    if (!w || !testsupport::esperarAte([w] { return w->isVisible() && filho<QListWidget>(w, "lstwVeiculos")->count() == 1; }))
        return r;
    r.w = w;
    return r;
}

// Keeps the row order and leaves out hidden rows, so it shows the effect of the filter, which
// lista->count() would not.
QStringList visiveis(QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        if (!l->item(i)->isHidden())
            r << l->item(i)->text();
    return r;
}

// Opening the register already produces requests, so callers usually take a count before an action
// and compare with it afterwards instead of expecting an absolute number.
int contar(sessaoTeste& s, quint16 codigo)
{
    int n = 0;
    for (const quadroTeste& q : s.principal().recebidos())
        n += q.codigo == codigo ? 1 : 0;
    return n;
}

} // namespace

// Qt Test runs the private slots in the order declared, with validador_data feeding validador.
// Tests that need a session build their own. What they share is the temporary folder and the
// picker factory set in initTestCase, which a test that changes it has to put back.
class tst_sequenciasRb72 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void validador_data();
    void validador();
    void direitos();
    void cadastro();
    void envio();
    void seletorDoPrograma();
    void saida();

private:
    // Removed with its contents when the test object is destroyed, including the pipe and the 1
    // GiB file that envio creates in it.
    QTemporaryDir m_pasta;
};

void tst_sequenciasRb72::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    // Signal signatures carry type names as they are spelled in the source, so the typedefs are
    // registered under exactly those names. Queued delivery and QSignalSpy need this to copy the
    // arguments.
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
    frmCadSequenciaMacroRb72::definirSeletor(&seletorVeiculosTeste::fabricar);
    QVERIFY(m_pasta.isValid());
}

void tst_sequenciasRb72::validador_data()
{
    QTest::addColumn<QJsonObject>("documento");
    QTest::addColumn<QString>("erro"); // empty: passes

    QTest::newRow("valido 2100") << doValido() << QString();
    QTest::newRow("2099.5 cheio de defeitos") << objeto(lerFixture("defeitos_2099_5.mcx")) << QString();
    QTest::newRow("arquivo vazio") << objeto(lerFixture("vazio.mcx")) << QStringLiteral("Invalid Json content");
    QTest::newRow("array no topo") << objeto(lerFixture("lista.mcx")) << QStringLiteral("Invalid Json content");
    QTest::newRow("não JSON") << objeto("{\"header\":") << QStringLiteral("Invalid Json content");
    QTest::newRow("objeto vazio") << QJsonObject() << QStringLiteral("Invalid Json content");
    QJsonObject d = doValido();
    // A header of the wrong type is expected to give the member's name as the error, just as the
    // missing macros array does further down.
    d[QLatin1String("header")] = QJsonArray();
    QTest::newRow("header array") << d << QStringLiteral("header");
    QTest::newRow("sem creationDate") << comHeader([](QJsonObject& h) { h.remove(QLatin1String("creationDate")); })
                                      << QStringLiteral("creation date");
    QTest::newRow("name número") << comHeader([](QJsonObject& h) { h[QLatin1String("name")] = 3; })
                                 << QStringLiteral("name");
    QTest::newRow("version e nMacros nulos") << comHeader([](QJsonObject& h) {
        h[QLatin1String("version")] = QJsonValue::Null;
        h[QLatin1String("nMacros")] = QJsonValue::Null;
    }) << QString();
    d = doValido();
    // An empty macros array is accepted even at version 2100, while the row after it removes the
    // member altogether and expects an error. Presence and type count, not the number of macros.
    d[QLatin1String("macros")] = QJsonArray();
    QTest::newRow("2100 sem macros") << d << QString();
    d.remove(QLatin1String("macros"));
    QTest::newRow("sem macros") << d << QStringLiteral("macros");
    // A version written as text reads as 0: no macro is checked.
    QJsonObject t = comMacro([](QJsonObject& m) { m.remove(QLatin1String("nome")); });
    QJsonObject h = t.value(QLatin1String("header")).toObject();
    // The macro has already lost "nome", a defect that must go unreported here. With an intact
    // macro, a pass would not show that the macros were skipped.
    h[QLatin1String("version")] = QStringLiteral("2100");
    t[QLatin1String("header")] = h;
    QTest::newRow("versão em texto") << t << QString();
    d = doValido();
    // A macro that is not an object gets no message of its own: it is reported through "atalho",
    // like an object lacking its members.
    d[QLatin1String("macros")] = QJsonArray{7};
    QTest::newRow("macro número") << d << QStringLiteral("atalho");
    QTest::newRow("automacao objeto") << comMacro([](QJsonObject& m) { m[QLatin1String("automacao")] = QJsonObject(); })
                                      << QStringLiteral("automacao");
    QTest::newRow("height texto") << comMacro(dentro("dimensions", [](QJsonObject& o) { o[QLatin1String("height")] = "1"; }))
                                  << QStringLiteral("height");
    // Members of "dimensions" are reported by their bare name, here "y", whereas those of
    // "position" carry the path, as in "position -> x".
    QTest::newRow("y de dimensions") << comMacro(dentro("dimensions", [](QJsonObject& o) { o.remove(QLatin1String("y")); }))
                                     << QStringLiteral("y");
    QTest::newRow("fluxo sem posicao") << comMacro(elemento("fluxoMacros", semMembro("posicao")))
                                       << QStringLiteral("fluxoMacros -> posicao");
    QTest::newRow("fluxo idMacro texto") << comMacro(elemento("fluxoMacros", membro("idMacro", QStringLiteral("2"))))
                                         << QStringLiteral("fluxoMacros -> idMacro");
    // The element 3 has no members at all, so the reported idMacro also shows which member of a
    // flow element is looked at first.
    QTest::newRow("fluxo não objeto") << comMacro(elemento("fluxoMacros", [](QJsonValue& v) { v = 3; }))
                                      << QStringLiteral("fluxoMacros -> idMacro");
    // The flow's elements are checked before "formulario".
    QTest::newRow("fluxo antes de formulario") << comMacro([](QJsonObject& m) {
        m.remove(QLatin1String("formulario"));
        elemento("fluxoMacros", semMembro("nome"))(m);
    }) << QStringLiteral("fluxoMacros -> nome");
    QTest::newRow("position sem x") << comMacro(dentro("position", [](QJsonObject& o) { o.remove(QLatin1String("x")); }))
                                    << QStringLiteral("position -> x");
    QTest::newRow("informacao falsa, validacoes nulo") << comMacro([](QJsonObject& m) {
        m[QLatin1String("informacao")] = false;
        m[QLatin1String("validacoes")] = QJsonValue::Null;
    }) << QString();
    QTest::newRow("violacao sem tempo") << comMacro(elemento("violacoes", semMembro("tempo")))
                                        << QStringLiteral("violacoes -> tempo");
    // Both lists may be empty: the checks on their elements then have nothing to run on and the
    // macro passes.
    QTest::newRow("fluxo e violacoes vazios") << comMacro([](QJsonObject& m) {
        m[QLatin1String("fluxoMacros")] = QJsonArray();
        m[QLatin1String("violacoes")] = QJsonArray();
    }) << QString();
    QTest::newRow("membros desconhecidos") << comMacro([](QJsonObject& m) { m[QLatin1String("extra")] = "x"; })
                                           << QString();
    // Two faulty macros: the first one's text.
    d = comMacro([](QJsonObject& m) { m.remove(QLatin1String("sigla")); });
    QJsonArray duas = d.value(QLatin1String("macros")).toArray();
    // Taken from a fresh valid document, so this macro lacks only "atalho" while the first lacks
    // only "sigla". The "macro número" row shows that "atalho" is checked ahead of "sigla", so
    // getting "sigla" here proves that the first macro is finished before the second is begun.
    QJsonObject segunda = doValido().value(QLatin1String("macros")).toArray().at(0).toObject();
    segunda.remove(QLatin1String("atalho"));
    duas.append(segunda);
    d[QLatin1String("macros")] = duas;
    QTest::newRow("duas com defeito") << d << QStringLiteral("sigla");
}

void tst_sequenciasRb72::validador()
{
    QFETCH(QJsonObject, documento);
    QFETCH(QString, erro);
    // A starting text that no row expects. If the validator refused a document without writing its
    // message, the comparison below would see "antes" and fail.
    QString texto = QStringLiteral("antes");
    const bool ok = ValidadorArquivoMcx().validar(documento, texto);
    QCOMPARE(ok, erro.isEmpty());
    if (!ok)
        QCOMPARE(texto, erro);
}

void tst_sequenciasRb72::direitos()
{
    {
        // This session lives in its own block so that it is closed and destroyed before the second
        // one, with other rights, is created.
        sessaoTeste::opcoes o;
        // All rights except bit 26, the one that opening the register depends on. The second half
        // keeps bit 26 and clears 27 and 28 instead: the window opens, but adding and deleting are
        // disabled.
        o.permVisualizacao = ~0ULL & ~(1ULL << 26);
        sessaoTeste s(o);
        QVERIFY(s.logar());
        QVERIFY(s.acionar(QStringLiteral("&Sequência de macro RB72/Tovlin")));
        QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Restrição"));
        QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Permissão negada!"));
        QObject outro;
        // Sends a delete request straight through the main window as a marker. Once the central
        // has received this 263, a list request sent earlier by the refused menu action would have
        // arrived too, so the zero count of 261 is not just a check made too soon.
        s.janela()->principal()->excluirSequenciaMacroRb72(&outro, 1);
        QVERIFY(s.aguardarPedido(263));
        QCOMPARE(contar(s, 261), 0);
        QVERIFY(!s.janela<frmCadSequenciaMacroRb72>()->isVisible());
        s.sair();
    }
    sessaoTeste::opcoes o;
    o.permVisualizacao = ~0ULL & ~(1ULL << 27) & ~(1ULL << 28);
    o.configuracao = true;
    sessao a = abrir(o);
    QVERIFY(a.w);
    QVERIFY(!filho<QPushButton>(a.w, "btnAdicionar")->isEnabled());
    QVERIFY(!filho<QPushButton>(a.w, "btnExcluir")->isEnabled());
    QVERIFY(filho<QPushButton>(a.w, "btnSelecionarVeiculos")->isHidden());
    a.s->sair();
}

void tst_sequenciasRb72::cadastro()
{
    sessao a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    GravadorInterface& ui = s.prompts();
    frmCadSequenciaMacroRb72* w = a.w;
    auto* lista = filho<QListWidget>(w, "lstwSequenciaMacroRb72");
    auto* veiculos = filho<QListWidget>(w, "lstwVeiculos");
    QVERIFY(filho<QPushButton>(w, "btnAdicionar")->isEnabled());
    QVERIFY(!filho<QPushButton>(w, "btnSelecionarVeiculos")->isHidden());

    // Ordered by name, the first current; its detail: no description, and of the two vehicles
    // only the cached one.
    QCOMPARE(visiveis(lista), (QStringList{"ABC-1", "ab-c", "xabcx"}));
    // The central sends ids 7, 5, 6, but the rows hold 5, 6, 7, and the ids expected below follow
    // from that. Case counts in the ordering: "A" sorts before "a", so ABC-1 precedes ab-c, though
    // ignoring case the hyphen would put ab-c first.
    QCOMPARE(lista->currentRow(), 0);
    QCOMPARE(veiculos->item(0)->text(), s.conf().getVeiculo(1002).getPlaca());
    QCOMPARE(veiculos->item(0)->data(Qt::UserRole).toUInt(), 1002u);
    QCOMPARE(filho<QTextEdit>(w, "tedtDescricao")->toPlainText(), QStringLiteral("(Sem Descrição)"));

    // A second list reply for the register fills the list once.
    s.janela()->principal()->getSequenciaMacroRb72(w);
    // Counted before the event loop runs again, so the reply is still to come. Filling the list
    // selects a row and asks for its detail with 262, which makes one more 262 the sign that the
    // reply was handled. Three rows instead of six then show that it replaced the old ones.
    const int pedidos = contar(s, 262);
    ESPERAR_IGUAL(contar(s, 262), pedidos + 1);
    QCOMPARE(lista->count(), 3);

    // A late detail (for a sequence no longer current) clears and reloads.
    const int listas = contar(s, 261);
    // Sequence 6 is on row 1 while row 0, sequence 5, is current, so this answer does not belong
    // to what is shown. The extra 261 is the reload, and the single vehicle row marks its end.
    s.janela()->principal()->getDetalheSequenciaMacroRb72(w, 6);
    ESPERAR_IGUAL(contar(s, 261), listas + 1);
    ESPERAR_IGUAL(veiculos->count(), 1);
    QCOMPARE(lista->count(), 3);

    // The filter, without regard to case; closing clears it.
    filho<QLineEdit>(w, "edtFiltro")->setText(QStringLiteral("abc"));
    // "abc" matches ABC-1 despite the case and xabcx in the middle of the name, but not ab-c,
    // where the hyphen breaks the run.
    QCOMPARE(visiveis(lista), (QStringList{"ABC-1", "xabcx"}));
    filho<QPushButton>(w, "btnFechar")->click();
    QVERIFY(filho<QLineEdit>(w, "edtFiltro")->text().isEmpty());
    QCOMPARE(visiveis(lista), (QStringList{"ABC-1", "ab-c", "xabcx"}));
    QVERIFY(s.acionar(QStringLiteral("&Sequência de macro RB72/Tovlin")));
    ESPERAR_VERDADE(w->isVisible());
    // Reopening loads the register again, so the test waits for the detail before it changes the
    // current row.
    ESPERAR_IGUAL(veiculos->count(), 1);

    // Boarding through the picker: no current row, then the picker; boarding sends the sequence
    // and the chosen vehicles, unboarding the vehicles only; each answer has its box.
    auto* seletor = qobject_cast<seletorVeiculosTeste*>(w->seletor());
    QVERIFY(seletor);
    QCOMPARE(seletor->item, QStringLiteral("sequência de macro"));
    lista->setCurrentRow(-1);
    filho<QPushButton>(w, "btnSelecionarVeiculos")->click();
    QCOMPARE(ui.mensagens.last().titulo, QStringLiteral("Alerta"));
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Deve ser selecionado um sequenciamento!"));
    QCOMPARE(seletor->mostrado, 0);
    // Row 2 is xabcx, id 7, which is the sequence number expected in request 264 below.
    lista->setCurrentRow(2);
    filho<QPushButton>(w, "btnSelecionarVeiculos")->click();
    QCOMPARE(seletor->mostrado, 1);
    seletor->selecionados = {1000, 1002};
    emit seletor->embarcar();
    quadroTeste q;
    QVERIFY(s.aguardarPedido(264, &q));
    QCOMPARE(q.numero(0), 7u);
    QList<QList<parametroTeste>> registros;
    // Parameter 1 holds one record per vehicle with the id as its first field, so the second
    // record must carry 1002.
    QVERIFY(protocoloTeste::lerArray(q.parametro(1)->valor, &registros));
    QCOMPARE(registros.size(), 2);
    QCOMPARE(registros.at(1).at(0).numero(), 1002u);
    // Waits for the answer's box before the next request, because the checks look only at the last
    // message recorded.
    ESPERAR_IGUAL(ui.mensagens.last().texto, QStringLiteral("Sequência de macro embarcada com sucesso!"));
    QCOMPARE(ui.mensagens.last().titulo, QStringLiteral("Mensagem"));
    emit seletor->desembarcar();
    QVERIFY(s.aguardarPedido(265, &q));
    // Unboarding names no sequence, so the vehicle array moves from parameter 1 to parameter 0.
    QCOMPARE(q.parametros.size(), 1);
    QVERIFY(protocoloTeste::lerArray(q.parametro(0)->valor, &registros));
    QCOMPARE(registros.size(), 2);
    QCOMPARE(registros.at(0).at(0).numero(), 1000u);
    ESPERAR_IGUAL(ui.mensagens.last().texto, QStringLiteral("Sequência de macro desembarcada com sucesso!"));

    // Delete: without a current row the notice; with one, the question, the row gone at once and 263.
    lista->setCurrentRow(-1);
    filho<QPushButton>(w, "btnExcluir")->click();
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Selecione uma sequência de macro."));
    lista->setCurrentRow(1);
    // Answers are button indexes: 0 is "&Sim" and 1 is "&Não". This one is used up by the next
    // click, which must leave all three rows in place.
    ui.respostasBotao.enqueue(1); // "&Não"
    filho<QPushButton>(w, "btnExcluir")->click();
    QCOMPARE(lista->count(), 3);
    // No answer is queued this time, and the question counts as confirmed, as the missing row
    // below shows.
    filho<QPushButton>(w, "btnExcluir")->click();
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Tem certeza que deseja excluir esta Sequência de macro?"));
    QCOMPARE(ui.mensagens.last().botoesTexto, (QStringList{"&Sim", "&Não"}));
    // Checked before waiting for 263, so the row must vanish on the click itself and not when the
    // central replies.
    QCOMPARE(visiveis(lista), (QStringList{"ABC-1", "xabcx"}));
    QVERIFY(s.aguardarPedido(263, &q));
    QCOMPARE(q.numero(0), 6u);

    // The description in the user's language.
    QTranslator en;
    QVERIFY(en.load(QStringLiteral(":/translations/orvan_en_GB.qm")));
    QCoreApplication::installTranslator(&en);
    lista->setCurrentRow(0);
    const QString traduzido = en.translate("frmCadSequenciaMacroRb72", "(Sem Descrição)");
    // translate gives an empty string when the catalogue lacks the text. Without this check a
    // missing or identical translation would make the comparison below meaningless.
    QVERIFY(!traduzido.isEmpty() && traduzido != QStringLiteral("(Sem Descrição)"));
    ESPERAR_IGUAL(filho<QTextEdit>(w, "tedtDescricao")->toPlainText(), traduzido);
    // The later tests compare Portuguese texts, so the translator must not stay installed.
    QCoreApplication::removeTranslator(&en);
    s.sair();
}

void tst_sequenciasRb72::envio()
{
    sessao a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    GravadorInterface& ui = s.prompts();
    const QString pasta = m_pasta.path();
    // The file is closed and flushed when f goes out of scope at the return, so the content is
    // complete on disk before the dialog reads the path.
    auto arquivo = [&](const QString& nome, const QByteArray& dados) {
        QFile f(pasta + QLatin1Char('/') + nome);
        f.open(QIODevice::WriteOnly);
        f.write(dados);
        return f.fileName();
    };
    // Short, recognisable content for the file chosen first. When a case expects these bytes to be
    // sent, it proves that the earlier choice survived the refused one.
    const QByteArray bom = "BIN-BOM";
    const QString anterior = arquivo(QStringLiteral("anterior.bin"), bom);
    QByteArray json = lerFixture("valido_2100.mcx");
    // Blanks after the document are legal JSON, so this file stays valid while reaching exactly
    // 524288 bytes. The upload appends a zero byte to a .mcx, so 524289 bytes are sent: the limit
    // applies to the file, not to the payload.
    const QByteArray mcxCheio = json + QByteArray(524288 - json.size(), ' ');
    QByteArray versao2000 = json;
    versao2000.replace("2100", "2000");
    const QString fifo = pasta + QStringLiteral("/fila/x.mcx");
    QDir().mkpath(pasta + QStringLiteral("/fila"));
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here.
    // Mode 0600 leaves it readable for this user, so missing permission can't be the cause of the
    // refusal.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile esparso(pasta + QStringLiteral("/grande/x.mcx"));
    QDir().mkpath(pasta + QStringLiteral("/grande"));
    // Gives the file a size of 1 GiB without writing any data, so it is quick to create where
    // sparse files are supported, yet costly for a dialog that reads before checking the size.
    QVERIFY(esparso.open(QIODevice::WriteOnly) && esparso.resize(qint64(1) << 30));
    esparso.close();
    const QString tamanho = QStringLiteral("O arquivo selecionado excede o tamanho máximo de \"524288\" bytes!");

    struct caso
    {
        const char* nome;
        QString caminho;       // empty: the file dialog cancelled
        bool comAnterior;      // a good file chosen first
        QString mensagem;      // the box shown (empty: none)
        bool campoVazio;       // the path field after the choice
        QByteArray enviados;   // sent when not null ("&Sim"); else the dialog stays open
        bool responderNao = false;
    };
    // Refusals come in two kinds. A file over the limit or an empty .bin clears the path, so OK
    // has nothing to send. A faulty .mcx, a wrong version, the pipe or a cancelled choice keeps
    // the earlier file, and OK sends "BIN-BOM". The extension is compared with case: x.MCX is
    // neither validated nor given the zero byte.
    const QList<caso> casos{
        {"bin no limite", arquivo(QStringLiteral("a.bin"), QByteArray(524288, 'b')), false, QString(), false,
         QByteArray(524288, 'b')},
        {"bin acima", arquivo(QStringLiteral("b.bin"), QByteArray(524289, 'b')), true, tamanho, true, QByteArray()},
        {"mcx no limite", arquivo(QStringLiteral("c.mcx"), mcxCheio), false, QString(), false, mcxCheio + '\0'},
        {"mcx vazio", arquivo(QStringLiteral("d.mcx"), QByteArray()), true,
         QStringLiteral("O arquivo contém erros [ Invalid Json content ]"), false, bom},
        {"bin vazio", arquivo(QStringLiteral("e.bin"), QByteArray()), true,
         QStringLiteral("O arquivo selecionado é vazio!"), true, QByteArray()},
        {"versão 2000", arquivo(QStringLiteral("f.mcx"), versao2000), true,
         QStringLiteral("Versão inválida do arquivo MCX, utilize o arquivo .bin"), false, bom},
        {"MCX maiúsculo", arquivo(QStringLiteral("x.MCX"), "nao json"), false, QString(), false, "nao json"},
        {"fifo", fifo, true, QStringLiteral("Erro ao ler o arquivos [ ") + fifo + QStringLiteral("]"), false, bom},
        {"esparso de 1 GiB", esparso.fileName(), true, tamanho, true, QByteArray()},
        {"Não mantém o diálogo", anterior, false, QString(), false, QByteArray(), true},
        {"diálogo cancelado", QString(), true, QString(), false, bom},
    };
    for (const caso& c : casos) {
        QString mostrada;
        QString campo;
        bool aberto = false;
        // Only queued here; it runs inside the click on btnAdicionar further down, while the
        // dialog is open. The locals captured by reference are therefore still alive, and are
        // filled in when that click returns.
        ui.respostasDialogo.enqueue([&](QDialog* d) {
            auto* escolher = filho<QToolButton>(d, "tbtnArquivo");
            if (c.comAnterior) {
                ui.arquivos.enqueue(anterior);
                escolher->click();
            }
            // Taken after the optional first choice, so only a box caused by the file under test
            // counts as shown.
            const int antes = ui.mensagens.size();
            ui.arquivos.enqueue(c.caminho);
            // The tolerance of 16 MiB is well above the 512 KiB that an accepted file may have and
            // far below 1 GiB, so unrelated reads don't fail the case but reading the sparse file
            // does.
            const qint64 lidosAntes = testsupport::bytesLidos();
            const vigiaLaco laco;
            escolher->click();
            // Refused at once, never read: a pipe or a huge file does not hold the dialog, neither
            // through what it reads nor through a wait that reads nothing.
            if (testsupport::bytesLidos() - lidosAntes > 16 * 1024 * 1024)
                mostrada = QStringLiteral("lido");
            else if (!laco.semParada())
                mostrada = QStringLiteral("parado %1 ms").arg(laco.maiorIntervalo());
            else if (ui.mensagens.size() > antes)
                mostrada = ui.mensagens.last().texto;
            campo = filho<QLineEdit>(d, "ledtArquivo")->text();
            // Queued only now, after the file choices, so that the "&Não" goes to the confirmation
            // asked on OK.
            if (c.responderNao)
                ui.respostasBotao.enqueue(1);
            filho<QPushButton>(d, "btnOk")->click();
            // A dialog that accepted the upload has the result Accepted. Any other value after the
            // click on OK means that it is still open.
            aberto = d->result() != QDialog::Accepted;
            return d->result();
        });
        const int envios = contar(s, 220);
        filho<QPushButton>(a.w, "btnAdicionar")->click();
        // An empty queue proves that the dialog opened and the function above ran. Otherwise
        // mostrada, campo and aberto would still hold their initial values and some cases could
        // pass by accident.
        QVERIFY2(ui.respostasDialogo.isEmpty(), c.nome);
        QVERIFY2(mostrada == c.mensagem, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.nome), mostrada)));
        QVERIFY2(campo.isEmpty() == c.campoVazio, c.nome);
        if (!c.campoVazio && c.caminho == anterior)
            QCOMPARE(campo, QFileInfo(anterior).absoluteFilePath());
        // Null, not merely empty, marks the cases that send nothing: QByteArray() is null. The
        // dialog must have stayed open and the number of 220 requests must not have changed.
        if (c.enviados.isNull()) {
            QVERIFY2(aberto, c.nome);
            QCOMPARE(contar(s, 220), envios);
            continue;
        }
        quadroTeste q;
        QVERIFY2(s.aguardarPedido(220, &q), c.nome);
        // The first parameter announces the payload size, including the zero byte appended to a
        // .mcx, and the second is a vehicle array that stays empty for a plain upload.
        QCOMPARE(q.numero(0), quint64(c.enviados.size()));
        QVERIFY2(q.payload == c.enviados, c.nome);
        QList<QList<parametroTeste>> registros;
        QVERIFY(protocoloTeste::lerArray(q.parametro(1)->valor, &registros));
        QVERIFY(registros.isEmpty());
        // The answer reloads the register and tells the operator.
        ESPERAR_IGUAL(ui.mensagens.last().texto, QStringLiteral("Sequência de macro enviada com sucesso!"));
        QCOMPARE(ui.mensagens.last().titulo, a.w->windowTitle());
    }
    QCOMPARE(ui.mensagens.at(ui.mensagens.size() - 1).texto, QStringLiteral("Sequência de macro enviada com sucesso!"));
    s.sair();
}

// Without a stand-in the register builds the program's picker: vehicles of family 1, chosen there
// and read back when unboarding.
void tst_sequenciasRb72::seletorDoPrograma()
{
    GravadorInterface ui;
    cliConf conf;
    // iniciarBd returns an error text, so the empty string means that the database is ready for
    // the inserts below.
    QCOMPARE(conf.iniciarBd(), QString());
    // Only 501 may be offered. 502 has the same model but another class, and 503 the same class
    // but another model, so each of the two values is shown to matter on its own.
    const struct
    {
        quint32 id;
        const char* placa;
        quint8 modelo, classe;
    } veiculos[] = {{501, "SEQ0501", 1, 5}, {502, "SEQ0502", 1, 107}, {503, "SEQ0503", 3, 5}};
    for (const auto& v : veiculos)
        conf.insVeiculo(v.id, 2, QString::fromLatin1(v.placa), QStringLiteral("Volvo FH"), QStringLiteral("Branco"),
                        QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        QString(), QString(), QString(), QString(), QString(), QString(), QString(), v.modelo, 0,
                        v.classe, 0, 0, true);
    frmCadSequenciaMacroRb72::definirSeletor(nullptr);
    frmCadSequenciaMacroRb72 w(nullptr, &conf);
    frmCadSequenciaMacroRb72::definirSeletor(&seletorVeiculosTeste::fabricar);

    auto* seletor = qobject_cast<frmSelecionarVeiculos*>(w.seletor());
    QVERIFY(seletor);
    QCOMPARE(seletor->parent(), &w);
    QCOMPARE(seletor->windowTitle(), QStringLiteral("Embarque de sequência de macro"));
    seletor->show();
    auto* disponiveis = filho<QListWidget>(seletor, "lstwVeiculos");
    QCOMPARE(disponiveis->count(), 1);
    // Only the seven characters of the plate are compared, which leaves the rest of the row's text
    // free.
    QCOMPARE(disponiveis->item(0)->text().left(7), QStringLiteral("SEQ0501"));
    disponiveis->item(0)->setSelected(true);
    filho<QPushButton>(seletor, "btnSelecionar")->click();

    QSignalSpy desembarque(&w, &frmCadSequenciaMacroRb72::desembarcarSequenciaMacroRb72);
    filho<QPushButton>(seletor, "btnDesembarcar")->click();
    QCOMPARE(desembarque.size(), 1);
    // The ids are the signal's second argument. Getting exactly 501 shows that the register read
    // the selection back from the real picker.
    QCOMPARE(desembarque.at(0).at(1).value<QList<uint32_t>>(), QList<uint32_t>{501});
    seletor->hide();
}

void tst_sequenciasRb72::saida()
{
    sessao a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    frmCadSequenciaMacroRb72* w = a.w;
    QVERIFY(filho<QListWidget>(w, "lstwSequenciaMacroRb72")->count() > 0);
    // Taken while the register is loaded, as the baseline for the check that emptying the window
    // triggers no new list request.
    const int listas = contar(s, 261);

    // The logout empties the window and asks the closing connection for nothing.
    s.prompts().respostasBotao.enqueue(0);
    // With a session open, this same action logs out. The 0 queued above answers its question with
    // the first button.
    s.janela()->logar();
    ESPERAR_VERDADE(!w->isVisible());
    QCOMPARE(filho<QListWidget>(w, "lstwSequenciaMacroRb72")->count(), 0);
    QCOMPARE(filho<QListWidget>(w, "lstwVeiculos")->count(), 0);
    QVERIFY(filho<QTextEdit>(w, "tedtDescricao")->toPlainText().isEmpty());
    QCOMPARE(contar(s, 261), listas);
    // Logging in again shows that the emptied window and the closed connection don't prevent a new
    // session.
    QVERIFY(s.relogar());
}

QTEST_MAIN(tst_sequenciasRb72)
#include "tst_sequencias_rb72.moc"
