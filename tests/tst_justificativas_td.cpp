// Justifications of driving time: the name editor's rules through its real validator, and the
// list through the real main window and the scripted central.
#include "cargateste.h"
#include "cliconf.h"
#include "frmcadjustificativapopup.h"
#include "frmcadjustificativatempodirecao.h"
#include "gravadorinterface.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "testsupport.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using P = protocoloTeste;

namespace
{
template <class T>
T* campo(QObject* o, const char* nome)
{
    T* w = o->findChild<T*>(QString::fromLatin1(nome));
    if (!w)
        qWarning("sem o campo %s", nome);
    return w;
}

QByteArray blocoJustificativas(const QList<QPair<quint32, QString>>& lista)
{
    QList<QByteArray> registros;
    for (const auto& j : lista)
        registros << P::bloco({P::u32(0, j.first), P::latin1(1, j.second)});
    return cargaTeste::blocoArrays(registros);
}

int contarCodigo(servidorTeste& s, quint16 codigo)
{
    int n = 0;
    for (const quadroTeste& q : s.recebidos())
        n += q.tipo == 'C' && q.codigo == codigo;
    return n;
}

// The codes of the frames received after 'desde' frames, among these codes.
QList<quint16> codigosDesde(servidorTeste& s, int desde, const QList<quint16>& codigos)
{
    QList<quint16> r;
    const QList<quadroTeste> q = s.recebidos();
    for (int i = desde; i < q.size(); ++i)
        if (q.at(i).tipo == 'C' && codigos.contains(q.at(i).codigo))
            r << q.at(i).codigo;
    return r;
}

// Types the text key by key, each key carrying its character (accented ones included).
void digitar(QWidget* w, const QString& texto)
{
    for (const QChar c : texto) {
        QKeyEvent pressao(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent soltura(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &pressao);
        QApplication::sendEvent(w, &soltura);
    }
}

QStringList textos(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}
} // namespace

class tst_justificativas_td : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nome_data();
    void nome();
    void lista();
    void alteracoes();
};

void tst_justificativas_td::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
}

void tst_justificativas_td::nome_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("caixa"); // empty: saved
    const QString cheio = QString(80, QLatin1Char('a'));
    QTest::newRow("palavras com branco e sublinhado") << "a_b c" << "a_b c" << "";
    QTest::newRow("dígitos e maiúsculas") << "Folga 2 X" << "Folga 2 X" << "";
    QTest::newRow("branco no fim fica, mas não salva") << "a " << "a " << "Nome inválido";
    QTest::newRow("sublinhado no fim fica, mas não salva") << "a_" << "a_" << "Nome inválido";
    QTest::newRow("branco no início não entra") << " a" << "a" << "";
    QTest::newRow("dois brancos") << "a  b" << "a b" << "";
    QTest::newRow("dois sublinhados") << "a__b" << "a_b" << "";
    QTest::newRow("branco e sublinhado") << "a _b" << "a b" << "";
    QTest::newRow("acento não entra") << "á" << "" << "Nome da justificativa não pode ser vazio";
    QTest::newRow("hífen não entra") << "a-b" << "ab" << "";
    QTest::newRow("80 caracteres") << cheio << cheio << "";
    QTest::newRow("o 81º não entra") << cheio + QLatin1Char('b') << cheio << "";
    QTest::newRow("vazio") << "" << "" << "Nome da justificativa não pode ser vazio";
}

// Typed key by key into the editor (no list as parent: no name is taken), then saved.
void tst_justificativas_td::nome()
{
    QFETCH(QString, digitado);
    QFETCH(QString, campo);
    QFETCH(QString, caixa);
    GravadorInterface g;
    frmCadJustificativaPopUp e(nullptr);
    auto* nome = ::campo<QLineEdit>(&e, "ledtNome");
    digitar(nome, digitado);
    QCOMPARE(nome->text(), campo);
    e.setResult(-1);
    ::campo<QPushButton>(&e, "btnSalvar")->click();
    if (caixa.isEmpty()) {
        QVERIFY(g.mensagens.isEmpty());
        QCOMPARE(e.result(), int(QDialog::Accepted));
        QCOMPARE(e.getNome(), campo);
        return;
    }
    QCOMPARE(g.mensagens.size(), 1);
    QCOMPARE(g.mensagens.at(0).titulo, QStringLiteral("Justificativa"));
    QCOMPARE(g.mensagens.at(0).texto, caixa);
    QCOMPARE(e.result(), -1);
    QCOMPARE(nome->text(), campo);
}

// Opening asks for the list and shows the window only with its own reply; another requester's
// reply changes nothing; a reply after closing shows the window again.
void tst_justificativas_td::lista()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    auto* w = s.janela<FrmCadJustificativaTempoDirecao>();
    QVERIFY(w);
    QVERIFY(s.acionar(QStringLiteral("Justificativas")));
    quadroTeste proprio;
    QVERIFY(s.aguardarPedido(425, &proprio));
    QVERIFY(!w->isVisible());

    // The time-clock windows ask for the same list through the client state.
    emit s.conf().carregarJustificativas(s.janela());
    quadroTeste alheio;
    QVERIFY(s.aguardarPedido(425, &alheio));
    s.responder(alheio, blocoJustificativas({{9, QStringLiteral("Alheia")}}));
    auto* l = campo<QListWidget>(w, "lstJornada");
    // The own reply, answered after the other, shows the window with its own list only.
    s.responder(proprio, blocoJustificativas({{3, QStringLiteral("Zeta")}, {1, QStringLiteral("Alfa")},
                                              {2, QStringLiteral("Beta <b>")}}));
    ESPERAR_VERDADE(w->isVisible());
    QCOMPARE(textos(l), (QStringList{"Alfa", "Beta <b>", "Zeta"}));
    QCOMPARE(l->item(1)->data(Qt::UserRole).toInt(), 2);
    QVERIFY(w->existeJustificativa(QStringLiteral("Zeta")));
    QVERIFY(!w->existeJustificativa(QStringLiteral("zeta")));
    QVERIFY(!w->existeJustificativa(QStringLiteral("Zet")));

    // An empty list after closing: the window shows again, empty.
    campo<QPushButton>(w, "btnFechar")->click();
    QVERIFY(!w->isVisible());
    w->mostra_janela();
    QVERIFY(s.aguardarPedido(425, &proprio));
    s.responder(proprio, blocoJustificativas({}));
    ESPERAR_VERDADE(w->isVisible());
    QCOMPARE(l->count(), 0);
}

// Add, rename and delete: each change, then the list asked again; the editor refuses the name
// of a listed justification, its own included, but not one differing only in letter case.
void tst_justificativas_td::alteracoes()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    auto* w = s.janela<FrmCadJustificativaTempoDirecao>();
    QVERIFY(s.acionar(QStringLiteral("Justificativas")));
    quadroTeste q;
    QVERIFY(s.aguardarPedido(425, &q));
    s.responder(q, blocoJustificativas({{7, QStringLiteral("Folga")}, {8, QStringLiteral("Medico")}}));
    auto* l = campo<QListWidget>(w, "lstJornada");
    ESPERAR_IGUAL(l->count(), 2);

    // Nothing selected: the boxes, nothing sent.
    campo<QPushButton>(w, "btnEditar")->click();
    campo<QPushButton>(w, "btnExcluir")->click();
    QCOMPARE(s.prompts().mensagens.size(), 2);
    QCOMPARE(s.prompts().mensagens.at(0).titulo, QStringLiteral("Editar Notificação"));
    QCOMPARE(s.prompts().mensagens.at(0).texto, QStringLiteral("Favor selecione uma justificativa"));
    QCOMPARE(s.prompts().mensagens.at(1).titulo, QStringLiteral("Excluir Justificativa"));
    QCOMPARE(s.prompts().mensagens.at(1).texto, QStringLiteral("Favor selecione uma justificativa"));

    // Add: 426 with id 0 and the name, then 425.
    int desde = s.principal().recebidos().size();
    s.prompts().respostasDialogo.enqueue([](QDialog* d) {
        campo<QLineEdit>(d, "ledtNome")->setText(QStringLiteral("Folga"));
        campo<QPushButton>(d, "btnSalvar")->click(); // a listed name: refused
        campo<QLineEdit>(d, "ledtNome")->setText(QStringLiteral("Nova_1"));
        campo<QPushButton>(d, "btnSalvar")->click();
        return d->result();
    });
    campo<QPushButton>(w, "btnAdicionar")->click();
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Nome da justificativa já utilizado"));
    quadroTeste q426;
    QVERIFY(s.aguardarPedido(426, &q426));
    QCOMPARE(q426.numero(0), quint64(0));
    QCOMPARE(q426.texto(1), QStringLiteral("Nova_1"));
    QVERIFY(s.aguardarPedido(425, &q));
    QCOMPARE(codigosDesde(s.principal(), desde, {425, 426, 427}), (QList<quint16>{426, 425}));
    s.responder(q, blocoJustificativas({{7, QStringLiteral("Folga")}, {8, QStringLiteral("Medico")},
                                        {9, QStringLiteral("Nova_1")}}));
    ESPERAR_IGUAL(l->count(), 3);

    // Rename "Medico": the name of another is refused, its own unchanged is no clash; the same in
    // capitals goes with its id.
    l->item(1)->setSelected(true);
    QString mostrado;
    int caixas = s.prompts().mensagens.size();
    s.prompts().respostasDialogo.enqueue([&mostrado](QDialog* d) {
        mostrado = campo<QLineEdit>(d, "ledtNome")->text();
        campo<QLineEdit>(d, "ledtNome")->setText(QStringLiteral("Folga"));
        campo<QPushButton>(d, "btnSalvar")->click();
        campo<QLineEdit>(d, "ledtNome")->setText(QStringLiteral("MEDICO"));
        campo<QPushButton>(d, "btnSalvar")->click();
        return d->result();
    });
    desde = s.principal().recebidos().size();
    campo<QPushButton>(w, "btnEditar")->click();
    QCOMPARE(mostrado, QStringLiteral("Medico"));
    QCOMPARE(s.prompts().mensagens.size(), caixas + 1);
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Nome da justificativa já utilizado"));
    QVERIFY(s.aguardarPedido(426, &q426));
    QCOMPARE(q426.numero(0), quint64(8));
    QCOMPARE(q426.texto(1), QStringLiteral("MEDICO"));
    QVERIFY(s.aguardarPedido(425, &q));
    QCOMPARE(codigosDesde(s.principal(), desde, {425, 426, 427}), (QList<quint16>{426, 425}));

    // Saved unchanged, a justification keeps its name: no box, 426 with its id and that name.
    caixas = s.prompts().mensagens.size();
    s.prompts().respostasDialogo.enqueue([](QDialog* d) {
        campo<QPushButton>(d, "btnSalvar")->click();
        return d->result();
    });
    campo<QPushButton>(w, "btnEditar")->click();
    QCOMPARE(s.prompts().mensagens.size(), caixas);
    QVERIFY(s.aguardarPedido(426, &q426));
    QCOMPARE(q426.numero(0), quint64(8));
    QCOMPARE(q426.texto(1), QStringLiteral("Medico"));
    QVERIFY(s.aguardarPedido(425, &q));

    // A cancelled rename sends nothing.
    s.prompts().respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Rejected); });
    campo<QPushButton>(w, "btnEditar")->click();

    // Delete: the question in two pieces; "&Não" sends nothing, "&Sim" 427 with the id, then 425.
    caixas = s.prompts().mensagens.size();
    s.prompts().respostasBotao.enqueue(1);
    campo<QPushButton>(w, "btnExcluir")->click();
    QCOMPARE(s.prompts().mensagens.size(), caixas + 1);
    const InterfaceUsuario::Mensagem pergunta = s.prompts().mensagens.last();
    QCOMPARE(pergunta.titulo, QStringLiteral("Excluir Justificativa"));
    QCOMPARE(pergunta.texto, QStringLiteral("Deseja realmente excluir a justificativa, \"Medico\"?"));
    QCOMPARE(pergunta.botoesTexto, (QStringList{"&Sim", "&Não"}));
    QCOMPARE(pergunta.padraoIndice, 0);
    QCOMPARE(pergunta.escapeIndice, -1);
    s.prompts().respostasBotao.enqueue(0);
    desde = s.principal().recebidos().size();
    campo<QPushButton>(w, "btnExcluir")->click();
    quadroTeste q427;
    QVERIFY(s.aguardarPedido(427, &q427));
    QCOMPARE(q427.numero(0), quint64(8));
    QVERIFY(s.aguardarPedido(425, &q));
    QCOMPARE(codigosDesde(s.principal(), desde, {425, 426, 427}), (QList<quint16>{427, 425}));
    QCOMPARE(contarCodigo(s.principal(), 426), 3);
    QCOMPARE(contarCodigo(s.principal(), 427), 1);
}

QTEST_MAIN(tst_justificativas_td)
#include "tst_justificativas_td.moc"
