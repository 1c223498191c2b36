// Vehicle commands that carry a text or ask for a picture, through the real main window logged in
// to the scripted central: free text to keypads and to the RB72 and Tovlin terminals (with the
// RB72 dialog's own screen rules), the notes editor, the camera dialogs and the last picture, a
// reference point at the vehicle's position, and the dialogs' life when the vehicle or the login
// goes away.
#include "acionadorcomandos.h"
#include "cargateste.h"
#include "cliconf.h"
#include "dialogocomando.h"
#include "frmmain.h"
#include "frmpontoreferencia.h"
#include "frmtextolivrerb72.h"
#include "modelomonitor.h"
#include "protocoloteste.h"
#include "recursos.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "sessaoteste.h"
#include "sframeeventoitem.h"
#include "tabelamonitor.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <QValidator>
#include <QtTest>

#include <memory>

namespace C = cargaTeste;
using P = protocoloTeste;

namespace {

// TEC: RB64 keypad on serial port 1; KPD: no accessory, with a position; RB: RB72 terminal;
// TOV: Tovlin terminal on port 1; SEM: no position; DEL1..DEL5 are removed by the tests.
enum : quint32 { TEC = 1, KPD, RB, TOV, SEM, DEL1 = 11 };
// Matches DEL1..DEL5, ids 11 to 15. Every row of veiculoRemovidoComDialogoAberto takes one of them
// out of the table for good, so a new row there needs a new vehicle here.
constexpr int kRemoviveis = 5;

// serial0 and serial1 hold the accessory type on ports 0 and 1, and the default 0 leaves the port
// empty. The dialogs choose their limits from these values, so a changed number alters what the
// data tables must expect.
C::veiculo veiculo(quint32 id, const QString& placa, quint8 serial0 = 0, quint8 serial1 = 0)
{
    C::veiculo v;
    v.veioid = id;
    v.clioid = 2000;
    v.placa = placa;
    v.descricao = QStringLiteral("Ve\u00edculo %1").arg(id);
    v.modelo = 1;
    v.serial0 = serial0;
    v.serial1 = serial1;
    return v;
}

// Ids from DEL1 on are numbered from one in four digits: 13 gives 13 - 11 + 1 = 3, hence
// "DEL0003". The subtraction is unsigned, so a new id below DEL1 needs its own case. The tests
// build titles and warnings from these plates, which keeps them in step with the fleet.
QString placaDe(quint32 id)
{
    switch (id) {
    case TEC: return QStringLiteral("TEC0235");
    case KPD: return QStringLiteral("KPD0125");
    case RB: return QStringLiteral("RBS0224");
    case TOV: return QStringLiteral("TOV0202");
    case SEM: return QStringLiteral("SEM0000");
    default: return QStringLiteral("DEL%1").arg(id - DEL1 + 1, 4, 10, QLatin1Char('0'));
    }
}

QList<C::veiculo> frota()
{
    QList<C::veiculo> f{veiculo(TEC, placaDe(TEC), 0, 235), veiculo(KPD, placaDe(KPD)), veiculo(RB, placaDe(RB), 224),
                        veiculo(TOV, placaDe(TOV), 0, 202), veiculo(SEM, placaDe(SEM))};
    // The removable vehicles carry 224 on port 0 just as RB does, so any of them can serve the row
    // that opens the RB72 dialog.
    for (int i = 0; i < kRemoviveis; ++i)
        f << veiculo(DEL1 + i, placaDe(DEL1 + i), 224);
    return f;
}

// The keypad dialog's edit and "&Ok".
QLineEdit* edicao(QDialog* d)
{
    // Found by object name and type together. The camera dialogs also call their input "valor",
    // but there it is a QComboBox, so this lookup would give null for them.
    return d->findChild<QLineEdit*>(QStringLiteral("valor"));
}

// click() runs the dialog's own slot before returning, so result() already holds the dialog's
// decision. The reply handlers pass that value back as the outcome of the modal run, instead of
// inventing an Accepted the dialog might have refused.
int clicarOk(QDialog* d)
{
    d->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    return d->result();
}

// The RB72 dialog's "Ok".
int aceitarRb72(frmTextoLivreRB72* d)
{
    // This dialog answers through a standard button box, so the button is reached by its role and
    // not by the name clicarOk uses.
    d->buttonBox->button(QDialogButtonBox::Ok)->click();
    return d->result();
}

// A text of exactly n characters in lines of 39 (line breaks counted).
QString cheio(int n)
{
    // Breaks fall at positions 39, 79, 119 and so on. For n = 900 that makes 22 breaks and 23
    // lines, the last of 20 characters, which is just within the dialog's 23-line rule. Lines of
    // 39 are used because a full line of 40 would lose its break and change the length.
    QString t;
    while (t.size() < n)
        t += (t.size() % 40 == 39) ? QLatin1Char('\n') : QLatin1Char('y');
    return t;
}

QByteArray bytesDoTexto(const quadroTeste& q, int id)
{
    const parametroTeste* p = q.parametro(id);
    return p ? p->valor : QByteArray("<none>");
}

} // namespace

// All tests share one logged-in session, so each begins with limpar() to drop what the one before
// left behind. Values are collected inside the reply handlers and checked after rodar returns,
// because QCOMPARE and QVERIFY leave with a plain return, which a handler returning int cannot do.
class tst_textos_comandos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void textoLivreTeclado_data();
    void textoLivreTeclado();
    void textoLivreSemDireito();
    void textoLivreRB72_data();
    void textoLivreRB72();
    void telaRB72_data();
    void telaRB72();
    void quebraAcompanhaCursor();
    void notas_data();
    void notas();
    void notasSemDireito();
    void camera_data();
    void camera();
    void atalhos();
    void pontoReferencia();
    void veiculoRemovidoComDialogoAberto_data();
    void veiculoRemovidoComDialogoAberto();
    void cinquentaVezes();
    // Qt Test runs the slots in the order they are declared, so this one has to stay at the end:
    // no later test would find a logged-in session.
    void loginPerdidoComTextoAberto();

private:
    sessaoTeste& s();
    GravadorInterface& ui() { return s().prompts(); }
    tabelaMonitor* tabela() { return s().janela()->tabela(); }
    void limpar();
    bool rodar(quint32 veioid, const QString& nome, std::function<int(QDialog*)> resposta = nullptr);
    void selecionar(quint32 veioid);

    // Declared before m_acionador, which is built from it. Members are destroyed in reverse order,
    // so the session outlives its user even if cleanupTestCase does not run.
    std::unique_ptr<sessaoTeste> m_sessao;
    std::unique_ptr<acionadorComandos> m_acionador;
};

// Builds the session on the first call and returns the same one afterwards. The fleet must be
// complete before roteirizarLogin, which prepares the central's answers from it, and the login
// must succeed before the command runner is created. ui() and tabela() come through here too, so
// either may trigger the login.
sessaoTeste& tst_textos_comandos::s()
{
    if (!m_sessao) {
        m_sessao = std::make_unique<sessaoTeste>();
        m_sessao->frota().veiculos = frota();
        // KPD is the only vehicle given a position. pontoReferencia depends on this: it opens the
        // editor on these coordinates for KPD and on 0, 0 for SEM.
        C::posicao p;
        p.veioid = KPD;
        p.data = QStringLiteral("2024-03-05 10:00:00");
        p.latitude = -23.5505;
        p.longitude = -46.6333;
        m_sessao->frota().posicoes = {p};
        m_sessao->frota().ocorrencias.clear();
        frotaTeste::roteirizarLogin(m_sessao->central(), m_sessao->frota());
        // Stops the whole program, since no test can run without a login and the QVERIFY family
        // does not fit a function that returns a reference.
        if (!m_sessao->logar())
            qFatal("login failed");
        m_acionador = std::make_unique<acionadorComandos>(*m_sessao);
    }
    return *m_sessao;
}

void tst_textos_comandos::initTestCase()
{
    // A queued signal copies its arguments through the meta-type found under the name used in the
    // declaration, so this spelling has to be registered before the session starts.
    qRegisterMetaType<uint16_t>("uint16_t");
    iniciarRecursos();
    SDebug::instancia().iniciaDebug(0, QString());
    // Logs in here, so that a failure shows up before the first test and not in the middle of one.
    s();
    // The position has to be in the configuration before any test opens a dialog that starts from
    // it.
    ESPERAR_IGUAL(s().conf().getVeiculo_posicao(KPD).getVeioid(), quint32(KPD));
}

void tst_textos_comandos::cleanupTestCase()
{
    // The runner goes first because it was created from the session.
    m_acionador.reset();
    m_sessao.reset();
}

// Brings the shared session back to a known state. quadros() hands over the frames gathered since
// its last call, so calling it and ignoring the result discards old ones.
void tst_textos_comandos::limpar()
{
    m_acionador->quadros();
    ui().mensagens.clear();
    ui().pais.clear();
    // Replies queued for dialogs that never opened would otherwise answer the next test's first
    // dialog. textoLivreSemDireito leaves two such replies on purpose.
    ui().respostasBotao.clear();
    ui().respostasDialogo.clear();
    ui().dialogos.clear();
    // Sets all 64 right bits, undoing tests that cleared one bit or the whole mask.
    s().conf().setPermComando(~0ULL);
}

// Runs one menu entry for a vehicle. The reply must be queued beforehand, because the dialog is
// modal and is answered inside escolher. Without a reply nothing is queued, which suits entries
// that open no dialog or callers that queued their own. True does not mean a command went out: it
// is also returned when a right is missing or the dialog is cancelled, so the tests check the
// frames separately.
bool tst_textos_comandos::rodar(quint32 veioid, const QString& nome, std::function<int(QDialog*)> resposta)
{
    if (resposta)
        ui().respostasDialogo.enqueue(resposta);
    return m_acionador->escolher(veioid, nome, QString(), true);
}

// Makes the vehicle's row current for the shortcuts. Indexes come from model(), the view's own
// model, as setCurrentIndex requires, and the id is read from the user role of the plate column.
// If no row matches, the current row stays as it was.
void tst_textos_comandos::selecionar(quint32 veioid)
{
    tabela()->descarregar();
    for (int r = 0; r < tabela()->model()->rowCount(); ++r) {
        const QModelIndex i = tabela()->model()->index(r, tabelaMonitor::COL_PLACA);
        if (i.data(Qt::UserRole).toUInt() == veioid)
            tabela()->setCurrentIndex(i);
    }
}

// The keypad dialog for each vehicle: limit and tooltip by the RB64 keypad (port 1 counts), the
// validator, the counter, and the text sent as typed by Ok or by Enter (empty too).
void tst_textos_comandos::textoLivreTeclado_data()
{
    QTest::addColumn<quint32>("veiculo");
    QTest::addColumn<int>("limite");
    QTest::addColumn<QString>("digitar");
    QTest::addColumn<bool>("enter");
    // The first text begins and ends with a blank, so trimming anywhere on the way would show in
    // the frame. The second covers Enter and punctuation the validator allows, and the third shows
    // that an empty text is still sent.
    QTest::newRow("RB64 on port 1, Ok") << quint32(TEC) << 160 << QStringLiteral(" Siga (rota 2)! ") << false;
    QTest::newRow("no keypad, Enter") << quint32(KPD) << 125 << QStringLiteral("Parar?_ok-1.*") << true;
    QTest::newRow("empty text") << quint32(KPD) << 125 << QString() << false;
}

void tst_textos_comandos::textoLivreTeclado()
{
    QFETCH(quint32, veiculo);
    QFETCH(int, limite);
    QFETCH(QString, digitar);
    QFETCH(bool, enter);
    limpar();
    QString titulo, dica, contador5, contador0, contadorFinal;
    int maximo = 0;
    QStringList aceitos, recusados;
    // The handler runs while the dialog is open and captures by reference, so the locals above are
    // filled by the time rodar returns.
    QVERIFY(rodar(veiculo, QStringLiteral("actTextoLivreTeclado"), [&](QDialog* d) {
        titulo = d->windowTitle();
        QLineEdit* e = edicao(d);
        auto* contador = d->findChild<QLabel*>(QStringLiteral("contador"));
        maximo = e->maxLength();
        dica = e->toolTip();
        for (const QString& t : {QStringLiteral("abcXYZ019 !?*.()-_"), QStringLiteral("\u00e7"), QStringLiteral("\u00e9"),
                                 QStringLiteral("#"), QStringLiteral("a\u00e7\u00e3o")}) {
            // validate() takes its text by non-const reference and may change it, so a copy is
            // tested and the original is what gets listed. One accented letter is enough to refuse
            // a whole text, which is why four of the five samples are refused.
            QString copia = t;
            int pos = 0;
            (e->validator()->validate(copia, pos) == QValidator::Acceptable ? aceitos : recusados) << t;
        }
        // The counter is read after typing and again after clear(), which shows that it follows
        // both and leaves the field empty for the real text.
        QTest::keyClicks(e, QStringLiteral("abcde"));
        contador5 = contador->text();
        e->clear();
        contador0 = contador->text();
        QTest::keyClicks(e, digitar);
        contadorFinal = contador->text();
        if (enter) {
            // No button is clicked on this path. If Enter did not accept the dialog, result()
            // would stay Rejected and the single expected frame would be missing.
            QTest::keyClick(e, Qt::Key_Return);
            return d->result();
        }
        return clicarOk(d);
    }));
    const QList<quadroTeste> q = m_acionador->quadros();
    QCOMPARE(titulo, placaDe(veiculo) + QStringLiteral(" - Texto Livre"));
    QCOMPARE(maximo, limite);
    QCOMPARE(dica, QStringLiteral("M\u00e1ximo de %1 caracteres").arg(limite));
    QCOMPARE(aceitos, QStringList{QStringLiteral("abcXYZ019 !?*.()-_")});
    QCOMPARE(recusados.size(), 4);
    QCOMPARE(contador5, QStringLiteral("Caracteres: 5"));
    QCOMPARE(contador0, QStringLiteral("Caracteres: 0"));
    QCOMPARE(contadorFinal, QStringLiteral("Caracteres: %1").arg(digitar.size()));
    QVERIFY(ui().mensagens.isEmpty());
    QCOMPARE(q.size(), 1);
    QCOMPARE(q.at(0).codigo, quint16(11));
    // Comparing whole parameter blocks also catches an extra, missing or reordered parameter, not
    // just a wrong text.
    QCOMPARE(P::bloco(q.at(0).parametros), P::bloco({P::u32(0, veiculo), P::latin1(1, digitar)}));
}

// Without right 5 neither dialog opens, whatever the vehicle; Cancel sends nothing.
void tst_textos_comandos::textoLivreSemDireito()
{
    limpar();
    // Clears only bit 5 (value 32) and leaves the other rights on, so the refusal can come from
    // nothing else.
    s().conf().setPermComando(~0ULL & ~(uint64_t(1) << 5));
    // These replies are never used, since the refusal comes before any dialog. The limpar() below
    // drops them so that they cannot answer the cancel cases.
    for (const char* nome : {"actTextoLivreTeclado", "actTextoLivreRB72"})
        QVERIFY(rodar(RB, QString::fromLatin1(nome), [](QDialog* d) { return clicarOk(d); }));
    QCOMPARE(ui().dialogos.size(), 0);
    QCOMPARE(ui().titulos(), (QStringList{QStringLiteral("Restri\u00e7\u00e3o"), QStringLiteral("Restri\u00e7\u00e3o")}));
    QCOMPARE(ui().mensagens.at(0).texto, QStringLiteral("Permiss\u00e3o negada!"));
    // The refusal box has no parent window, unlike the limit box in quebraAcompanhaCursor, whose
    // parent is the dialog.
    QCOMPARE(ui().pais.at(0), static_cast<const QWidget*>(nullptr));

    // Second half, with the rights restored: both dialogs now open, receive a text and are
    // cancelled, one by its button and the other by reject().
    limpar();
    QVERIFY(rodar(KPD, QStringLiteral("actTextoLivreTeclado"), [](QDialog* d) {
        QTest::keyClicks(edicao(d), QStringLiteral("nada"));
        d->findChild<QPushButton*>(QStringLiteral("btnCancelar"))->click();
        return d->result();
    }));
    QVERIFY(rodar(RB, QStringLiteral("actTextoLivreRB72"), [](QDialog* d) {
        static_cast<frmTextoLivreRB72*>(d)->tedtTextoLivre->setPlainText(QStringLiteral("nada"));
        d->reject();
        return d->result();
    }));
    QCOMPARE(ui().dialogos.size(), 2);
    QCOMPARE(m_acionador->quadros().size(), 0);
}

// The RB72 dialog by terminal: its limit (a longer paste rolls back and names it), the title with
// the plate, and the bytes on the wire (Latin-1; Tovlin's UTF-8 reading; line breaks as 01).
void tst_textos_comandos::textoLivreRB72_data()
{
    QTest::addColumn<quint32>("veiculo");
    QTest::addColumn<int>("limite");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("RB72 a\u00e7\u00e3o") << quint32(RB) << 900 << QStringLiteral("a\u00e7\u00e3o") << P::deHex("61 E7 E3 6F");
    // Read as UTF-8, the bytes E7 E3 6F hold no valid sequence: E7 and E3 each need continuation
    // bytes that do not follow. Each becomes one unreadable character, written as 3F, while 61 and
    // 6F pass unchanged.
    QTest::newRow("Tovlin a\u00e7\u00e3o") << quint32(TOV) << 230 << QStringLiteral("a\u00e7\u00e3o") << P::deHex("61 3F 3F 6F");
    QTest::newRow("two lines") << quint32(RB) << 900 << QStringLiteral("a\nb") << P::deHex("61 01 62");
    QTest::newRow("Tovlin two lines") << quint32(TOV) << 230 << QStringLiteral("a\nb") << P::deHex("61 01 62");
}

void tst_textos_comandos::textoLivreRB72()
{
    QFETCH(quint32, veiculo);
    QFETCH(int, limite);
    QFETCH(QString, texto);
    QFETCH(QByteArray, bytes);
    limpar();
    QString titulo, depoisDoExcesso;
    QVERIFY(rodar(veiculo, QStringLiteral("actTextoLivreRB72"), [&](QDialog* d) {
        // If some other dialog opened, the cast gives null and the handler rejects. The test then
        // fails on the title or the missing frame instead of crashing.
        auto* r = qobject_cast<frmTextoLivreRB72*>(d);
        if (!r)
            return int(QDialog::Rejected);
        titulo = r->windowTitle();
        r->tedtTextoLivre->setPlainText(QStringLiteral("x"));
        // The limit exactly (lines of 39 and their breaks), then a longer paste.
        r->tedtTextoLivre->setPlainText(cheio(limite));
        // One character too many. The edit must go back to cheio(limite), which also proves that a
        // text of exactly the limit was accepted. The single message expected below confirms that
        // the full text raised no box, either for length or for lines.
        r->tedtTextoLivre->setPlainText(QString(limite + 1, QLatin1Char('z')));
        depoisDoExcesso = r->tedtTextoLivre->toPlainText();
        // Replaces the rolled-back text, so the frame carries only the row's own text.
        r->tedtTextoLivre->setPlainText(texto);
        return aceitarRb72(r);
    }));
    const QList<quadroTeste> q = m_acionador->quadros();
    QCOMPARE(titulo, placaDe(veiculo) + QStringLiteral(" - Texto Livre"));
    QCOMPARE(depoisDoExcesso, cheio(limite));
    QCOMPARE(ui().mensagens.size(), 1);
    QCOMPARE(ui().mensagens.at(0).texto, QStringLiteral("Limite de %1 caracteres excedido!").arg(limite));
    QCOMPARE(q.size(), 1);
    QCOMPARE(q.at(0).codigo, quint16(11));
    QCOMPARE(q.at(0).numero(0), quint64(veiculo));
    // Compared as hex so that a failure prints readable byte values even for control bytes such as
    // 01.
    QCOMPARE(P::hex(bytesDoTexto(q.at(0), 1)), P::hex(bytes));
}

// The RB72 dialog's screen: what a text pasted in becomes, whether Ok takes it, what getTexto
// gives (U+0001 written "|") and the boxes shown.
void tst_textos_comandos::telaRB72_data()
{
    QTest::addColumn<int>("limite");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("aceito");
    QTest::addColumn<QString>("enviado");
    QTest::addColumn<QStringList>("caixas");
    const QString l40(40, QLatin1Char('a')), l39(39, QLatin1Char('b'));
    // Joining 23 one-letter lines gives 22 breaks and 45 characters, so these rows meet the line
    // rule long before the 900-character limit.
    QStringList l23;
    for (int i = 0; i < 23; ++i)
        l23 << QStringLiteral("l");
    const QString vinteTres = l23.join(QLatin1Char('\n'));
    const QString linhas23 = QStringLiteral("A mensagem pode ter no m\u00e1ximo 23 linhas.\nAtualmente ela esta com %1.\nTente novamente!");
    // A line of 40 is full and moves on by itself, so the break after it is dropped: 40 letters, a
    // break and "b" go out as 41 characters.
    QTest::newRow("40 loses its break") << 900 << l40 + QStringLiteral("\nb") << true << l40 + QStringLiteral("b") << QStringList();
    QTest::newRow("39 keeps it") << 900 << l39 + QStringLiteral("\nb") << true << l39 + QStringLiteral("|b") << QStringList();
    // The count restarts on each line: the 39 letters are measured from the break after "x", not
    // from the start of the text.
    QTest::newRow("39 on a later line") << 900 << QStringLiteral("x\n") + l39 + QStringLiteral("\nb") << true
                                        << QStringLiteral("x|") + l39 + QStringLiteral("|b") << QStringList();
    // Only the break that ends the full line goes. The second one stands for an empty line and is
    // kept as "|".
    QTest::newRow("empty line after 40") << 900 << l40 + QStringLiteral("\n\nb") << true << l40 + QStringLiteral("|b")
                                         << QStringList();
    // The screen wraps the 41st character onto a new line, and getTexto takes that inserted break
    // out again, so the text sent equals the text pasted.
    QTest::newRow("41 wraps, then joins") << 900 << l40 + QStringLiteral("c") << true << l40 + QStringLiteral("c") << QStringList();
    QTest::newRow("23 lines") << 900 << vinteTres << true << QString(vinteTres).replace(QLatin1Char('\n'), QLatin1Char('|'))
                              << QStringList();
    // The trailing break opens an empty 24th line, and it counts. The box is expected twice: once
    // when the text is pasted and once when Ok refuses it.
    QTest::newRow("24 lines") << 900 << vinteTres + QStringLiteral("\n") << false << QString()
                              << QStringList{linhas23.arg(24), linhas23.arg(24)};
    QTest::newRow("exactly the limit") << 10 << QStringLiteral("0123456789") << true << QStringLiteral("0123456789")
                                       << QStringList();
    QTest::newRow("empty") << 900 << QString() << true << QString() << QStringList();
}

void tst_textos_comandos::telaRB72()
{
    QFETCH(int, limite);
    QFETCH(QString, texto);
    QFETCH(bool, aceito);
    QFETCH(QString, enviado);
    QFETCH(QStringList, caixas);
    limpar();
    // Built directly, without menu or vehicle, so that the row can choose a limit of 10 and only
    // the dialog's own rules are at work.
    frmTextoLivreRB72 d(nullptr, limite);
    d.tedtTextoLivre->setPlainText(texto);
    // Read before Ok and getTexto, which works on the text in place and could alter what the label
    // shows.
    const QString contador = d.lblContador->text();
    QCOMPARE(aceitarRb72(&d) == QDialog::Accepted, aceito);
    QStringList vistas;
    for (const auto& m : ui().mensagens)
        vistas << m.texto;
    // An exact list is compared, so accepted rows also prove that no box appeared.
    QCOMPARE(vistas, caixas);
    if (aceito) {
        QCOMPARE(d.getTexto().replace(QChar(1), QLatin1Char('|')), enviado);
        QCOMPARE(d.getTexto().replace(QChar(1), QLatin1Char('|')), enviado); // in place: the same again
        if (limite == 10)
            QCOMPARE(contador, QStringLiteral("Caracteres: 10"));
    }
}

// Typing: the 41st character moves to a new line and the cursor follows it; a paste past the
// limit returns to the last text within it; 24 lines typed are announced and kept.
void tst_textos_comandos::quebraAcompanhaCursor()
{
    limpar();
    frmTextoLivreRB72 d(nullptr, 50);
    QTest::keyClicks(d.tedtTextoLivre, QString(41, QLatin1Char('a')));
    // The 41st letter goes after an inserted break: 40 + 1 + 1 = 42 characters. The cursor must
    // stand at 42, or the next letter typed would land before the "a". The counter includes the
    // break as well.
    QCOMPARE(d.tedtTextoLivre->toPlainText(), QString(40, QLatin1Char('a')) + QStringLiteral("\na"));
    QCOMPARE(d.tedtTextoLivre->textCursor().position(), 42);
    QCOMPARE(d.lblContador->text(), QStringLiteral("Caracteres: 42"));
    // Eight more letters bring the text to exactly 50, which must pass without a box. The "j" that
    // follows is the 51st character and is taken back.
    QTest::keyClicks(d.tedtTextoLivre, QStringLiteral("bcdefghi"));
    QCOMPARE(d.tedtTextoLivre->toPlainText().size(), 50);
    QVERIFY(ui().mensagens.isEmpty());
    QTest::keyClicks(d.tedtTextoLivre, QStringLiteral("j"));
    QCOMPARE(d.tedtTextoLivre->toPlainText().size(), 50);
    QCOMPARE(ui().titulos(), QStringList{QStringLiteral("Texto Livre")});
    QCOMPARE(ui().mensagens.at(0).texto, QStringLiteral("Limite de 50 caracteres excedido!"));
    QCOMPARE(ui().pais.at(0), static_cast<const QWidget*>(&d));

    limpar();
    frmTextoLivreRB72 linhas(nullptr, 900);
    // Each Return adds a line, so 23 of them make 24 lines and only the last one goes over. Unlike
    // the character limit, this rule warns but keeps the text.
    for (int i = 0; i < 23; ++i)
        QTest::keyClick(linhas.tedtTextoLivre, Qt::Key_Return);
    QCOMPARE(ui().mensagens.size(), 1);
    QCOMPARE(linhas.tedtTextoLivre->toPlainText(), QString(23, QLatin1Char('\n')));
    // The counter keeps the value from 22 breaks: the keystroke that raises the line warning does
    // not update it, although the text now holds 23.
    QCOMPARE(linhas.lblContador->text(), QStringLiteral("Caracteres: 22"));
}

// The six entries differ only in tipo, title and column: each opens on its cell simplified,
// holds at most 500 characters, and sends the text trimmed; blanks only send "".
void tst_textos_comandos::notas_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("digitar");
    QTest::addColumn<QString>("enviado");
    // The double blank inside the typed text must survive, because sending trims only the ends.
    // The columns are not consecutive: the first entry uses 21 and the others 32 to 36.
    QTest::newRow("nota 1") << "actInserirNota1" << 0 << "Inserir nota 1" << 21 << "  Cliente  novo " << "Cliente  novo";
    QTest::newRow("nota 2") << "actInserirNota2" << 1 << "Inserir nota 2" << 32 << "   " << "";
    QTest::newRow("descri\u00e7\u00e3o 1") << "actInserirDescr1" << 2 << "Inserir descri\u00e7\u00e3o 1" << 33 << "d1" << "d1";
    QTest::newRow("descri\u00e7\u00e3o 2") << "actInserirDescr2" << 3 << "Inserir descri\u00e7\u00e3o 2" << 34 << "d2" << "d2";
    QTest::newRow("frota") << "actInserirFrota" << 4 << "Inserir frota" << 35 << "Norte" << "Norte";
    QTest::newRow("grupo") << "actInserirGrupo" << 5 << "Inserir grupo" << 36 << "G" << "G";
}

void tst_textos_comandos::notas()
{
    QFETCH(QString, nome);
    QFETCH(int, tipo);
    QFETCH(QString, titulo);
    QFETCH(int, coluna);
    QFETCH(QString, digitar);
    QFETCH(QString, enviado);
    limpar();
    // Each kind's cell holds its own text with doubled and outer blanks.
    modeloMonitor& m = tabela()->modelo();
    // Every note column gets a text with its own number, so an entry that opened on another kind's
    // cell would show the wrong number. Collapsing the blanks turns the text for 21 into "coluna
    // 21 <b>x</b>", with the tags left as plain characters.
    for (int c : {21, 32, 33, 34, 35, 36})
        m.escrever(*m.registro(KPD), c, QStringLiteral("  coluna   %1 <b>x</b> ").arg(c));
    QString inicial, vistoTitulo, dica;
    int maximo = 0, largura = 0;
    QVERIFY(rodar(KPD, nome, [&](QDialog* d) {
        vistoTitulo = d->windowTitle();
        largura = d->minimumWidth();
        QLineEdit* e = edicao(d);
        inicial = e->text();
        maximo = e->maxLength();
        dica = e->toolTip();
        // The maximum length must cut 501 characters to 500. If it does not, the handler rejects
        // the dialog and the missing frame fails the test.
        e->setText(QString(501, QLatin1Char('n')));
        const int cortado = e->text().size();
        e->setText(digitar);
        return cortado == 500 ? clicarOk(d) : int(QDialog::Rejected);
    }));
    const QList<quadroTeste> q = m_acionador->quadros();
    QCOMPARE(vistoTitulo, placaDe(KPD) + QStringLiteral(" - ") + titulo);
    QCOMPARE(inicial, QStringLiteral("coluna %1 <b>x</b>").arg(coluna));
    QCOMPARE(maximo, 500);
    QCOMPARE(dica, QStringLiteral("M\u00e1ximo de 500 caracteres"));
    QCOMPARE(largura, 300);
    QCOMPARE(q.size(), 1);
    QCOMPARE(q.at(0).codigo, quint16(114));
    QCOMPARE(P::bloco(q.at(0).parametros), P::bloco({P::u32(0, KPD), P::u8(1, quint8(tipo)), P::latin1(2, enviado)}));
}

// Without right 2 the request shows its box after Ok and sends nothing.
void tst_textos_comandos::notasSemDireito()
{
    limpar();
    // Clears only bit 2. This right is tested after Ok, so one dialog is expected here, whereas
    // the free-text entries refuse before opening theirs.
    s().conf().setPermComando(~0ULL & ~(uint64_t(1) << 2));
    QVERIFY(rodar(SEM, QStringLiteral("actInserirNota1"), [&](QDialog* d) {
        edicao(d)->setText(QStringLiteral("texto"));
        return clicarOk(d);
    }));
    QCOMPARE(ui().dialogos.size(), 1);
    QCOMPARE(ui().titulos(), QStringList{QStringLiteral("Restri\u00e7\u00e3o")});
    QCOMPARE(ui().mensagens.at(0).texto, QStringLiteral("Permiss\u00e3o negada!"));
    QCOMPARE(m_acionador->quadros().size(), 0);
}

// The two camera dialogs: same list, same request but for the last value; Cancel sends nothing.
// No right is tested.
void tst_textos_comandos::camera_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("indice"); // -1: cancel
    QTest::addColumn<int>("camera");
    QTest::addColumn<int>("imediato");
    // Index 0, the entry for all cameras, is sent as 5, while indexes 1 to 4 are sent unchanged.
    // The last column tells the two dialogs apart: 1 for the GPRS entry and 0 for the module one.
    QTest::newRow("GPRS all") << "actRequisitarImagem" << "Requisitar Imagem (GPRS)" << 0 << 5 << 1;
    QTest::newRow("GPRS camera 3") << "actRequisitarImagem" << "Requisitar Imagem (GPRS)" << 3 << 3 << 1;
    QTest::newRow("module all") << "actGravarImagem" << "Gravar Imagem (M\u00f3dulo)" << 0 << 5 << 0;
    QTest::newRow("module camera 3") << "actGravarImagem" << "Gravar Imagem (M\u00f3dulo)" << 3 << 3 << 0;
    // The last two values are placeholders: a cancelled run returns before any frame is compared.
    QTest::newRow("cancel") << "actGravarImagem" << "Gravar Imagem (M\u00f3dulo)" << -1 << 0 << 0;
}

void tst_textos_comandos::camera()
{
    QFETCH(QString, nome);
    QFETCH(QString, titulo);
    QFETCH(int, indice);
    QFETCH(int, camera);
    QFETCH(int, imediato);
    limpar();
    // Takes away every right that limpar() has just granted, so a right check added to these
    // entries would make the test fail.
    s().conf().setPermComando(0);
    QString vistoTitulo, dica;
    QStringList textos;
    QVERIFY(rodar(KPD, nome, [&](QDialog* d) {
        vistoTitulo = d->windowTitle();
        dica = d->toolTip();
        auto* c = d->findChild<QComboBox*>(QStringLiteral("valor"));
        // Reads the whole list before choosing, because the value sent depends on the order of the
        // entries.
        for (int i = 0; i < c->count(); ++i)
            textos << c->itemText(i);
        if (indice < 0) {
            d->findChild<QPushButton*>(QStringLiteral("btnCancelar"))->click();
            return d->result();
        }
        c->setCurrentIndex(indice);
        return clicarOk(d);
    }));
    const QList<quadroTeste> q = m_acionador->quadros();
    QCOMPARE(vistoTitulo, placaDe(KPD) + QStringLiteral(" - ") + titulo);
    QCOMPARE(dica, QStringLiteral("Selecione a c\u00e2mera desejada!"));
    QCOMPARE(textos, (QStringList{"Todas as c\u00e2meras", "C\u00e2mera 1", "C\u00e2mera 2", "C\u00e2mera 3", "C\u00e2mera 4"}));
    QVERIFY(ui().mensagens.isEmpty());
    if (indice < 0) {
        QCOMPARE(q.size(), 0);
        return;
    }
    QCOMPARE(q.size(), 1);
    QCOMPARE(q.at(0).codigo, quint16(145));
    QCOMPARE(P::bloco(q.at(0).parametros),
             P::bloco({P::u32(0, KPD), P::u32(1, 0), P::u8(2, 1), P::u8(3, 1), P::u8(4, 1), P::u8(5, quint8(camera)),
                       P::u8(6, quint8(imediato))}));
}

// Ctrl+Shift+R, Ctrl+Shift+G and Ctrl+Shift+T act on the current row as the entries do; the
// last-image entry sends 144 with image id 0 for the menu's vehicle.
void tst_textos_comandos::atalhos()
{
    limpar();
    // Looks the shortcut up by its key sequence among the window's children. It returns null when
    // none matches, so callers check the pointer before using it.
    auto atalho = [this](const char* tecla) {
        for (QShortcut* sc : s().janela()->findChildren<QShortcut*>())
            if (sc->key() == QKeySequence(QString::fromLatin1(tecla)))
                return sc;
        return static_cast<QShortcut*>(nullptr);
    };
    // A shortcut is not tied to a menu's vehicle, so the current row decides which id goes into
    // the frames.
    selecionar(TOV);
    const struct
    {
        const char* tecla;
        int imediato;
    } cameras[] = {{"Ctrl+Shift+R", 1}, {"Ctrl+Shift+G", 0}};
    for (const auto& c : cameras) {
        QShortcut* sc = atalho(c.tecla);
        // The enabled state is checked on its own, because emitting activated() by hand would also
        // reach the slots of a disabled shortcut.
        QVERIFY2(sc && sc->isEnabled(), c.tecla);
        ui().respostasDialogo.enqueue([](QDialog* d) {
            d->findChild<QComboBox*>(QStringLiteral("valor"))->setCurrentIndex(2);
            return clicarOk(d);
        });
        // Emitting the signal avoids depending on window focus, which real key presses would need.
        emit sc->activated();
        // quadros() empties the list each time, so every round expects exactly one frame, not a
        // growing number.
        const QList<quadroTeste> q = m_acionador->quadros();
        QCOMPARE(q.size(), 1);
        QCOMPARE(P::bloco(q.at(0).parametros), P::bloco({P::u32(0, TOV), P::u32(1, 0), P::u8(2, 1), P::u8(3, 1),
                                                         P::u8(4, 1), P::u8(5, 2), P::u8(6, quint8(c.imediato))}));
    }
    QShortcut* texto = atalho("Ctrl+Shift+T");
    QVERIFY(texto && texto->isEnabled());
    ui().respostasDialogo.enqueue([](QDialog* d) {
        auto* r = qobject_cast<frmTextoLivreRB72*>(d);
        if (!r)
            return int(QDialog::Rejected);
        r->tedtTextoLivre->setPlainText(QStringLiteral("ok"));
        return aceitarRb72(r);
    });
    emit texto->activated();
    QList<quadroTeste> q = m_acionador->quadros();
    QCOMPARE(q.size(), 1);
    QCOMPARE(P::bloco(q.at(0).parametros), P::bloco({P::u32(0, TOV), P::latin1(1, QStringLiteral("ok"))}));

    // No reply is queued because this entry opens no dialog. The count of three below covers the
    // two camera dialogs and the text dialog only.
    QVERIFY(rodar(RB, QStringLiteral("actGetUltimaImagem")));
    q = m_acionador->quadros();
    QCOMPARE(q.size(), 1);
    QCOMPARE(q.at(0).codigo, quint16(144));
    QCOMPARE(P::bloco(q.at(0).parametros), P::bloco({P::u32(0, RB), P::u32(1, 0)}));
    QCOMPARE(ui().dialogos.size(), 3);
    QVERIFY(ui().mensagens.isEmpty());
}

// The editor opens on the vehicle's last position in degrees, minutes and seconds, with one empty
// action row; accepting sends 38 with what it holds; cancelling sends nothing; a vehicle without
// a position opens at 0, 0.
void tst_textos_comandos::pontoReferencia()
{
    limpar();
    // An actuator the point's action rows offer (type 83, equipment mask 1).
    s().conf().insAtuador(12, QStringLiteral("Sirene"), 83, 1);
    QStringList centro;
    int acoes = -1;
    double c[4] = {};
    QVERIFY(rodar(KPD, QStringLiteral("actCriarPontoReferencia"), [&](QDialog* d) {
        auto* e = qobject_cast<frmPontoReferencia*>(d);
        if (!e)
            return int(QDialog::Rejected);
        for (const char* n : {"ledtLatCentralGrau", "ledtLatCentralMinuto", "ledtLatCentralSegundo", "ledtLongCentralGrau",
                              "ledtLongCentralMinuto", "ledtLongCentralSegundo"})
            centro << d->findChild<QLineEdit*>(QLatin1String(n))->text();
        acoes = e->quantidadeAcoes();
        d->findChild<QLineEdit*>(QStringLiteral("ledtNome"))->setText(QStringLiteral("Doca 3"));
        d->findChild<QTextEdit*>(QStringLiteral("tedtDescricao"))->setPlainText(QStringLiteral("Entrada"));
        sFrameEventoItem* linha = e->linhasAcao().value(0);
        const int i = linha->cboTipo()->findData(QStringLiteral("12"));
        linha->cboTipo()->setCurrentIndex(i);
        // Called by hand because setCurrentIndex does not emit activated(), which Qt keeps for a
        // choice made by the user. Without this call the row would not react to the new type.
        linha->cboEventoAtivado(i);
        linha->cboOperador()->setCurrentIndex(1);
        e->setEmbarcavel(true);
        // The corners are read before Ok closes the editor. They are then checked twice: against
        // fixed numbers, and as the values the frame must carry.
        c[0] = e->getLatSupEsq();
        c[1] = e->getLongSupEsq();
        c[2] = e->getLatInfDir();
        c[3] = e->getLongInfDir();
        d->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        return d->result();
    }));
    QList<quadroTeste> q = m_acionador->quadros();
    // For the latitude, 0.5505 * 60 = 33.03 gives 33 minutes, and 0.03 * 60 = 1.80 seconds. For
    // the longitude, 0.6333 * 60 = 37.998 gives 37 minutes and 0.998 * 60 = 59.88 seconds. Only
    // the degrees field carries the sign.
    QCOMPARE(centro, (QStringList{"-23", "33", "1.80", "-46", "37", "59.88"}));
    QCOMPARE(acoes, 1);
    // 60 m by 60 m around -23.5505, -46.6333 (the centre as the editor reads its texts back).
    const double esperados[4] = {-23.550230, -46.633570, -23.550770, -46.633030};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(qAbs(c[i] - esperados[i]) < 1e-6, qPrintable(QString::number(c[i], 'f', 6)));
    QCOMPARE(q.size(), 1);
    QCOMPARE(q.at(0).codigo, quint16(38));
    QCOMPARE(P::bloco(q.at(0).parametros),
             P::bloco({P::latin1(0, QStringLiteral("Doca 3")), P::latin1(1, QStringLiteral("Entrada")), P::real(2, c[0]),
                       P::real(3, c[1]), P::real(4, c[2]), P::real(5, c[3]), P::latin1(6, QStringLiteral("12 O 1")),
                       P::u8(7, 1)}));

    // The second handler appends to the same list, so the first vehicle's six texts must go first.
    centro.clear();
    QVERIFY(rodar(SEM, QStringLiteral("actCriarPontoReferencia"), [&](QDialog* d) {
        for (const char* n : {"ledtLatCentralGrau", "ledtLatCentralMinuto", "ledtLatCentralSegundo"})
            centro << d->findChild<QLineEdit*>(QLatin1String(n))->text();
        d->findChild<QPushButton*>(QStringLiteral("btnCancelar"))->click();
        return d->result();
    }));
    QCOMPARE(centro, (QStringList{"0", "0", "0.00"}));
    QCOMPARE(m_acionador->quadros().size(), 0);
    QVERIFY(ui().mensagens.isEmpty());
}

// The vehicle leaves the table while a dialog of each kind is open: Ok sends nothing and the
// warning names it.
void tst_textos_comandos::veiculoRemovidoComDialogoAberto_data()
{
    QTest::addColumn<quint32>("veiculo");
    QTest::addColumn<QString>("nome");
    // One vehicle per row, since a removed vehicle does not come back during the session. All five
    // carry the same accessory, so the rows differ only in the dialog opened.
    QTest::newRow("keypad") << quint32(DEL1) << "actTextoLivreTeclado";
    QTest::newRow("RB72") << quint32(DEL1 + 1) << "actTextoLivreRB72";
    QTest::newRow("note") << quint32(DEL1 + 2) << "actInserirFrota";
    QTest::newRow("camera") << quint32(DEL1 + 3) << "actRequisitarImagem";
    QTest::newRow("reference point") << quint32(DEL1 + 4) << "actCriarPontoReferencia";
}

void tst_textos_comandos::veiculoRemovidoComDialogoAberto()
{
    QFETCH(quint32, veiculo);
    QFETCH(QString, nome);
    limpar();
    QVERIFY(rodar(veiculo, nome, [&](QDialog* d) {
        // The central sends the removal while the dialog is still open. The wait lets the event be
        // processed until the row is gone (linhaDe below zero), otherwise Ok would run with the
        // vehicle still present. If the time runs out, the handler rejects and the expected
        // warning is missing.
        s().central().eventos().enviarEvento(4, 31, P::bloco({P::u32(0, veiculo), P::u32(1, 0)}));
        if (!testsupport::esperarAte([&] { return tabela()->modelo().linhaDe(veiculo) < 0; }))
            return int(QDialog::Rejected);
        if (auto* r = qobject_cast<frmTextoLivreRB72*>(d))
            return aceitarRb72(r);
        return clicarOk(d);
    }));
    QCOMPARE(m_acionador->quadros().size(), 0);
    QCOMPARE(ui().dialogos.size(), 1);
    QCOMPARE(ui().mensagens.size(), 1);
    QCOMPARE(ui().mensagens.at(0).texto, QStringLiteral("O ve\u00edculo %1 n\u00e3o est\u00e1 mais na tabela. Nenhum comando foi "
                                                         "enviado.").arg(placaDe(veiculo)));
}

// Fifty runs of each dialog leave no dialog behind.
void tst_textos_comandos::cinquentaVezes()
{
    limpar();
    const char* const nomes[] = {"actTextoLivreTeclado", "actTextoLivreRB72", "actInserirNota1", "actInserirGrupo",
                                 "actRequisitarImagem", "actGravarImagem", "actCriarPontoReferencia"};
    int rodados = 0;
    for (int i = 0; i < 50; ++i)
        for (const char* n : nomes) {
            // The reply returns the untouched result, which is Rejected, so the dialog closes
            // without sending. Counting the calls proves that every run really opened a dialog: 50
            // * 7 = 350.
            ui().respostasDialogo.enqueue([&](QDialog* d) {
                ++rodados;
                return d->result();
            });
            QVERIFY(rodar(RB, QString::fromLatin1(n)));
        }
    QCOMPARE(rodados, 50 * int(sizeof nomes / sizeof nomes[0]));
    // Dialogs kept as children of the table would pile up here, up to 350 of them. Zero shows that
    // each was destroyed after its run.
    QCOMPARE(tabela()->findChildren<QDialog*>().size(), 0);
    QCOMPARE(m_acionador->quadros().size(), 0);
}

// The login is lost while the RB72 dialog is open: it closes emptied and nothing goes out.
// (Last: the session ends here.)
void tst_textos_comandos::loginPerdidoComTextoAberto()
{
    limpar();
    // Starts with a value the dialog never produces, so an unread text cannot pass for an emptied
    // one.
    QString restou = QStringLiteral("?");
    bool fechou = false;
    QVERIFY(rodar(RB, QStringLiteral("actTextoLivreRB72"), [&](QDialog* d) {
        auto* r = static_cast<frmTextoLivreRB72*>(d);
        r->tedtTextoLivre->setPlainText(QStringLiteral("segredo"));
        // The spy must exist before the connection closes, or an early finished() would be missed.
        QSignalSpy fim(d, &QDialog::finished);
        s().principal().fechar();
        fechou = testsupport::esperarAte([&] { return !fim.isEmpty(); });
        restou = r->tedtTextoLivre->toPlainText();
        // Reports Accepted even though the dialog has closed itself, so the test also shows that
        // an accepting result sends nothing once the login is lost.
        return int(QDialog::Accepted);
    }));
    QVERIFY(fechou);
    QCOMPARE(restou, QString());
    QVERIFY(s().janela()->getEstadoLogin() != frmMain::LOGADO);
    // Reads the central's main connection directly and looks for code 11, the one both free-text
    // dialogs send.
    for (const quadroTeste& q : s().principal().recebidos())
        QVERIFY2(q.codigo != 11, qPrintable(P::descrever(q)));
}

// Supplies main() with an application object, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_textos_comandos)
#include "tst_textos_comandos.moc"
