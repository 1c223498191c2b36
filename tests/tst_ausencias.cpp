// Absences of a driver: the filter's checks, the list and the absence editor through the real
// main window and the scripted central, nested dialogs driven inside the dialog answers.
#include "cargateste.h"
#include "cliconf.h"
#include "frmcadausencia.h"
#include "frmfiltrocadausencia.h"
#include "frmlistaausencia.h"
#include "gravadorinterface.h"
#include "protocoloteste.h"
#include "registrojanelas.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <functional>

using P = protocoloTeste;

namespace
{
// Finds a child widget by object name and type, at any depth below o. The callers use the pointer
// straight away, so the warning is what tells which name was not found.
template <class T>
T* campo(QObject* o, const char* nome)
{
    T* w = o->findChild<T*>(QString::fromLatin1(nome));
    if (!w)
        qWarning("sem o campo %s", nome);
    return w;
}

// Encodes each pair as a record with the id in field 0 and the name in field 1, then wraps the
// records as one reply body for request 433. The list order is kept, and the combo is expected in
// that order.
QByteArray blocoJustificativas(const QList<QPair<quint32, QString>>& lista)
{
    QList<QByteArray> registros;
    for (const auto& j : lista)
        registros << P::bloco({P::u32(0, j.first), P::latin1(1, j.second)});
    return cargaTeste::blocoArrays(registros);
}

// Absences: id, justification, "yyyy-MM-dd" first and last day.
struct ausenciaTeste
{
    // Comes back as the user data of the row's third cell and as parameter 0 of request 434.
    quint32 id;
    QString justificativa;
    // Both days travel as ISO text; the list shows them as dd/MM/yyyy, so "2024-03-10" is expected
    // as "10/03/2024".
    QString inicio;
    QString fim;
};
// The body of a 435 reply: fields 0 to 3 are id, justification, first day and last day. Records
// stay in the order given, which lista() relies on to check that the rows are not sorted.
QByteArray blocoAusencias(const QList<ausenciaTeste>& lista)
{
    QList<QByteArray> registros;
    for (const auto& a : lista)
        registros << P::bloco({P::u32(0, a.id), P::latin1(1, a.justificativa), P::latin1(2, a.inicio), P::latin1(3, a.fim)});
    return cargaTeste::blocoArrays(registros);
}

// Flattens each row to "justification|first day|last day" so a whole table compares in one step.
// The three cells must hold items, since item() returns null for a cell that was never set.
QStringList linhas(const QTableWidget* t)
{
    QStringList r;
    for (int i = 0; i < t->rowCount(); ++i)
        r << t->item(i, 0)->text() + QLatin1Char('|') + t->item(i, 1)->text() + QLatin1Char('|') + t->item(i, 2)->text();
    return r;
}

// The entries in combo order, the "Selecione..." placeholder included, so the position in the
// result is also the index to select.
QStringList textos(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// Counts the received frames of type 'C' with this code; each comparison adds 0 or 1.
int contarCodigo(servidorTeste& s, quint16 codigo)
{
    int n = 0;
    for (const quadroTeste& q : s.recebidos())
        n += q.tipo == 'C' && q.codigo == codigo;
    return n;
}

// A cache of its own with two drivers (or none).
struct cacheFiltro
{
    cliConf conf;
    // Ids 11 and 12 end up at combo indexes 1 and 2, after the placeholder; the filter tests
    // select by those indexes.
    explicit cacheFiltro(bool comMotoristas = true)
    {
        conf.iniciarBd();
        if (comMotoristas) {
            conf.insMotorista(11, QStringLiteral("Ana Souza"), 0, QStringLiteral("CPF"), QStringLiteral("1"), 0, 1);
            conf.insMotorista(12, QStringLiteral("Bruno Lima"), 0, QStringLiteral("CPF"), QStringLiteral("2"), 0, 1);
        }
    }
    // Runs before the conf member is destroyed. A window using this cache must be declared after
    // it, as in filtro(), so that it is destroyed first.
    ~cacheFiltro() { conf.finalizarBd(); }
};

// The filter built by its registry row, as the main window's opener builds it.
QDialog* filtroDoRegistro(sessaoTeste& s, const char* classe)
{
    contextoJanela c;
    c.janela = s.janela();
    c.pai = s.janela();
    c.conf = s.janela()->getConf();
    const descricaoJanela* d = descricaoDe(classe);
    return d && fabricaDe(*d) ? qobject_cast<QDialog*>(fabricaDe(*d)(c)) : nullptr;
}

// setDate() changes only the date part of each field and leaves its time alone.
void datas(QDialog* d, const QDate& inicio, const QDate& fim)
{
    campo<QDateTimeEdit>(d, "dtInicio")->setDate(inicio);
    campo<QDateTimeEdit>(d, "dtFinal")->setDate(fim);
}

using preparo = std::function<void(QDialog*)>;
} // namespace

// Lets QVariant carry the function, which addColumn and QFETCH need. The macro specialises a Qt
// template, so it must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(preparo)

class tst_ausencias : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this one first, whatever its position, and the other tests in declaration
    // order. filtro_data() is not a test but supplies the rows that filtro() runs through.
    void initTestCase();
    void pelaJanelaPrincipal();
    void filtro_data();
    void filtro();
    void filtroSemMotoristas();
    void lista();
    void editor();
};

void tst_ausencias::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    // Changes what a QLocale built without arguments gives, so such formatting is Brazilian on any
    // machine. QLocale::system() is not affected.
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
}

// Each row prepares a freshly built filter and names the expected box and focus. Rows with an
// empty title expect the list to open and leave the other texts empty too.
void tst_ausencias::filtro_data()
{
    QTest::addColumn<preparo>("preparar");
    QTest::addColumn<QString>("titulo"); // empty: the list opens
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("foco");
    const QDate jan1(2024, 1, 1);
    // Index 2 is "Bruno Lima": 0 is the placeholder and 1 is "Ana Souza".
    const auto motorista = [](QDialog* d) { campo<QComboBox>(d, "cbMotorista")->setCurrentIndex(2); };
    // Two errors at once, no driver and 6 January to 1 January. Getting only the driver message
    // shows that the driver is checked before the dates.
    QTest::newRow("sem motorista, datas invertidas: só o motorista")
        << preparo([jan1](QDialog* d) { datas(d, jan1.addDays(5), jan1); }) << "Campo deve ser informado"
        << "Motorista deve ser informado!" << "cbMotorista";
    QTest::newRow("início depois do fim") << preparo([=](QDialog* d) { motorista(d); datas(d, jan1.addDays(1), jan1); })
                                          << "Campo inválido" << "Data inicial maior que final!" << "dtInicio";
    // The limit is on the difference between the dates, not on the days covered: 1 January to 2
    // February is 32 and is refused.
    QTest::newRow("32 dias") << preparo([=](QDialog* d) { motorista(d); datas(d, jan1, QDate(2024, 2, 2)); })
                             << "Campo inválido" << "Intervalo deve ter no máximo 31 dias!" << "dtInicio";
    // 1 January to 1 February is a difference of 31, the largest accepted, although it touches 32
    // calendar days.
    QTest::newRow("31 dias") << preparo([=](QDialog* d) { motorista(d); datas(d, jan1, QDate(2024, 2, 1)); }) << ""
                             << "" << "";
    QTest::newRow("mesmo dia") << preparo([=](QDialog* d) { motorista(d); datas(d, jan1, jan1); }) << "" << "" << "";
    // Only the driver is set, so the default interval, today minus 7 to today, has to pass by
    // itself.
    QTest::newRow("valores iniciais") << preparo(motorista) << "" << "" << "";
}

// The checks in order, the first failure only, with its focus; when they pass, the list of the
// chosen driver and interval runs, and the filter stays for another choice.
void tst_ausencias::filtro()
{
    QFETCH(preparo, preparar);
    QFETCH(QString, titulo);
    QFETCH(QString, texto);
    QFETCH(QString, foco);
    cacheFiltro c;
    GravadorInterface g;
    frmFiltroCadAusencia f(nullptr, &c.conf);
    // Fixes the combo order first, because the prepared rows and the second choice below select by
    // index.
    QCOMPARE(textos(campo<QComboBox>(&f, "cbMotorista")), (QStringList{"Selecione...", "Ana Souza", "Bruno Lima"}));
    QCOMPARE(campo<QDateTimeEdit>(&f, "dtInicio")->date(), QDate::currentDate().addDays(-7));
    QCOMPARE(campo<QDateTimeEdit>(&f, "dtFinal")->date(), QDate::currentDate());
    preparar(&f);
    QStringList titulos, classes;
    QList<QPointer<QDialog>> listas;
    // Runs while the list is still alive, so class and title are copied as text. The QPointer
    // turns null when the dialog is destroyed, which allows the deletion check after the click.
    const auto responder = [&titulos, &classes, &listas](QDialog* d) {
        classes << QString::fromLatin1(d->metaObject()->className());
        titulos << campo<QLabel>(d, "lbTitulo")->text();
        listas << QPointer<QDialog>(d);
        return int(QDialog::Rejected);
    };
    // Queued for the failing rows too; there the empty dialog record shows that the refusal came
    // before any list was run.
    g.respostasDialogo.enqueue(responder);
    campo<QPushButton>(&f, "btnOK")->click();
    if (!titulo.isEmpty()) {
        QCOMPARE(g.mensagens.size(), 1);
        QCOMPARE(g.mensagens.at(0).tipo, InterfaceUsuario::Tipo::Critico);
        QCOMPARE(g.mensagens.at(0).titulo, titulo);
        QCOMPARE(g.mensagens.at(0).texto, texto);
        QVERIFY(g.dialogos.isEmpty());
        // The filter is never shown, yet focusWidget() still reports the child that last asked for
        // focus. It may be null, hence the empty name as fallback.
        QCOMPARE(f.focusWidget() ? f.focusWidget()->objectName() : QString(), foco);
        return;
    }
    QVERIFY(g.mensagens.isEmpty());
    QCOMPARE(g.dialogos.size(), 1);
    QCOMPARE(classes.at(0), QStringLiteral("frmListaAusencia"));
    // The title is expected in the machine's own short format, which the pt_BR default does not
    // change, so the expected text is built from the system locale as well.
    const QLocale local = QLocale::system();
    QCOMPARE(titulos.at(0), QStringLiteral("Bruno Lima de %1 até %2")
                                .arg(local.toString(campo<QDateTimeEdit>(&f, "dtInicio")->date(), QLocale::ShortFormat),
                                     local.toString(campo<QDateTimeEdit>(&f, "dtFinal")->date(), QLocale::ShortFormat)));
    QVERIFY(!listas.at(0)); // deleted after its run
    // Still open: another driver opens another list.
    campo<QComboBox>(&f, "cbMotorista")->setCurrentIndex(1);
    // One queued answer serves one dialog, so the second list needs its own.
    g.respostasDialogo.enqueue(responder);
    campo<QPushButton>(&f, "btnOK")->click();
    QCOMPARE(g.dialogos.size(), 2);
    QVERIFY(titulos.at(1).startsWith(QStringLiteral("Ana Souza de ")));
    // Accepting the filter would have left 1 here; 0 is the value of a dialog that was not
    // accepted.
    QCOMPARE(f.result(), 0);
}

// No driver in the cache: every OK answers the driver message.
void tst_ausencias::filtroSemMotoristas()
{
    cacheFiltro c(false);
    GravadorInterface g;
    frmFiltroCadAusencia f(nullptr, &c.conf);
    // Only the placeholder is left. The dates keep their valid defaults, so the driver is the only
    // thing to refuse.
    QCOMPARE(campo<QComboBox>(&f, "cbMotorista")->count(), 1);
    campo<QPushButton>(&f, "btnOK")->click();
    QCOMPARE(g.mensagens.size(), 1);
    QCOMPARE(g.mensagens.at(0).texto, QStringLiteral("Motorista deve ser informado!"));
    QVERIFY(g.dialogos.isEmpty());
}

// The list from the registry's filter: 435 with whole days, only its own reply shown, rows in
// server order; add, edit and delete through the editor, each followed by 435 (cancel too).
void tst_ausencias::lista()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    // Inserted before the filter is built, since the filter's combo already holds the drivers
    // after construction. The tags in the name check that the title shows them as plain
    // characters.
    s.conf().insMotorista(21, QStringLiteral("Carla <b>Dias</b>"), 0, QStringLiteral("CPF"), QStringLiteral("3"), 0, 1);
    QScopedPointer<QDialog> f(filtroDoRegistro(s, "frmFiltroCadAusencia"));
    QVERIFY(f);
    auto* motoristas = campo<QComboBox>(f.data(), "cbMotorista");
    // The driver id is stored as text. An id not found gives -1, which the next check catches.
    motoristas->setCurrentIndex(motoristas->findData(QStringLiteral("21")));
    QVERIFY(motoristas->currentIndex() > 0);
    datas(f.data(), QDate(2024, 3, 1), QDate(2024, 3, 15));
    // The checks below live inside the dialog answer and would be skipped silently if the list
    // never opened; this flag is verified after the click.
    bool rodou = false;
    s.prompts().respostasDialogo.enqueue([&s, &rodou](QDialog* d) {
        rodou = true;
        auto* t = campo<QTableWidget>(d, "lstAusencia");
        auto* titulo = campo<QLabel>(d, "lbTitulo");
        // QCOMPARE and QVERIFY leave by a plain return, which a function returning int cannot
        // have. Inside this nested lambda a failure ends only the checks, and the dialog still
        // gets its answer.
        [&] {
            QCOMPARE(titulo->textFormat(), Qt::PlainText);
            QVERIFY(titulo->text().startsWith(QStringLiteral("Carla <b>Dias</b> de ")));
            quadroTeste q;
            QVERIFY(s.aguardarPedido(435, &q));
            QCOMPARE(q.numero(0), quint64(21));
            QCOMPARE(q.texto(1), QStringLiteral("2024-03-01 00:00:00"));
            QCOMPARE(q.texto(2), QStringLiteral("2024-03-15 23:59:59"));
            // Another window's absences (another driver's) never show here.
            emit s.conf().getAusencias(s.janela(), 99, QDate(2024, 1, 1), QDate(2024, 1, 2));
            // The foreign request is answered before the list's own. Had the list taken that
            // reply, the id 900 row would have appeared.
            quadroTeste alheio;
            QVERIFY(s.aguardarPedido(435, &alheio));
            s.responder(alheio, blocoAusencias({{900, QStringLiteral("Alheia"), "2024-01-01", "2024-01-02"}}));
            // Ids 7 then 5, and a later date before an earlier one, so sorting by either would
            // change the expected rows.
            s.responder(q, blocoAusencias({{7, QStringLiteral("Ferias"), "2024-03-10", "2024-03-12"},
                                           {5, QStringLiteral("Atestado <i>"), "2024-03-02", "2024-03-02"}}));
            ESPERAR_IGUAL(t->rowCount(), 2);
            QCOMPARE(linhas(t), (QStringList{"Ferias|10/03/2024|12/03/2024", "Atestado <i>|02/03/2024|02/03/2024"}));
            QCOMPARE(t->item(1, 2)->data(Qt::UserRole).toInt(), 5);
            QVERIFY(!(t->item(0, 0)->flags() & Qt::ItemIsEditable));

            // Nothing selected: the boxes, no editor.
            const int dialogos = s.prompts().dialogos.size();
            campo<QPushButton>(d, "btnEditar")->click();
            campo<QPushButton>(d, "btnExcluir")->click();
            QCOMPARE(s.prompts().dialogos.size(), dialogos);
            QCOMPARE(s.prompts().mensagens.size(), 2);
            QCOMPARE(s.prompts().mensagens.at(0).titulo, QStringLiteral("Editar Ausência"));
            QCOMPARE(s.prompts().mensagens.at(1).titulo, QStringLiteral("Excluir Ausencia"));
            QCOMPARE(s.prompts().mensagens.at(1).texto, QStringLiteral("Favor selecione uma ausência"));

            // Add, cancelled: the editor in mode 1, then the list asked again.
            QStringList visto;
            // A nested answer: it is queued while the list's own answer is still running and
            // serves the editor that the next click opens.
            s.prompts().respostasDialogo.enqueue([&visto](QDialog* e) {
                visto << campo<QPushButton>(e, "btnOK")->text()
                      << campo<QDateTimeEdit>(e, "dtInicial")->date().toString(Qt::ISODate)
                      << campo<QDateTimeEdit>(e, "dtFinal")->date().toString(Qt::ISODate);
                return int(QDialog::Rejected);
            });
            campo<QPushButton>(d, "btnAdicionar")->click();
            QCOMPARE(visto, (QStringList{"Adicionar", QDate::currentDate().addDays(-7).toString(Qt::ISODate),
                                         QDate::currentDate().toString(Qt::ISODate)}));
            // Takes the cancelled editor's request, so the wait inside the edit answer below gets
            // the next editor's 433 and not this one.
            QVERIFY(s.aguardarPedido(433));
            QVERIFY(s.aguardarPedido(435, &q));
            s.responder(q, blocoAusencias({{7, QStringLiteral("Ferias"), "2024-03-10", "2024-03-12"}}));
            ESPERAR_IGUAL(t->rowCount(), 1);

            // Edit: mode 2 with the record's dates and its justification chosen by name; 434 with its id.
            t->selectRow(0);
            // Returning -1 marks a failed wait. The justification is then missing from visto, and
            // the comparison after the click fails.
            s.prompts().respostasDialogo.enqueue([&s, &visto](QDialog* e) {
                visto = QStringList{campo<QPushButton>(e, "btnOK")->text(),
                                    campo<QDateTimeEdit>(e, "dtInicial")->date().toString(Qt::ISODate),
                                    campo<QDateTimeEdit>(e, "dtFinal")->date().toString(Qt::ISODate)};
                quadroTeste j;
                if (!s.aguardarPedido(433, &j))
                    return -1;
                s.responder(j, blocoJustificativas({{1, QStringLiteral("Atestado")}, {3, QStringLiteral("Ferias")}}));
                auto* cb = campo<QComboBox>(e, "cbAusencia");
                // Three entries: the placeholder and the two justifications sent.
                if (!testsupport::esperarAte([cb] { return cb->count() == 3; }))
                    return -1;
                visto << cb->currentText();
                campo<QPushButton>(e, "btnOK")->click();
                // Hands back the result the editor set itself, so the list sees the same outcome
                // as with a real click on OK.
                return e->result();
            });
            campo<QPushButton>(d, "btnEditar")->click();
            QCOMPARE(visto, (QStringList{"Alterar", "2024-03-10", "2024-03-12", "Ferias"}));
            quadroTeste q434;
            QVERIFY(s.aguardarPedido(434, &q434));
            // Parameters of 434 in order: absence id, driver id, justification id, first day at
            // 00:00:00, last day at 23:59:59, and action. The row holds only the name "Ferias";
            // its id 3 comes from matching that name in the 433 reply.
            QCOMPARE(q434.numero(0), quint64(7));
            QCOMPARE(q434.numero(1), quint64(21));
            QCOMPARE(q434.numero(2), quint64(3));
            QCOMPARE(q434.texto(3), QStringLiteral("2024-03-10 00:00:00"));
            QCOMPARE(q434.texto(4), QStringLiteral("2024-03-12 23:59:59"));
            QCOMPARE(q434.numero(5), quint64(2));
            // Left unanswered on purpose of the next step: the table keeps its single selected
            // row, absence 7, which the delete then uses.
            QVERIFY(s.aguardarPedido(435, &q));

            // Delete: mode 3, the dates and (once listed) the justification disabled; 434 with action 3.
            s.prompts().respostasDialogo.enqueue([&s, &visto](QDialog* e) {
                visto = QStringList{campo<QPushButton>(e, "btnOK")->text()};
                quadroTeste j;
                if (!s.aguardarPedido(433, &j))
                    return -1;
                s.responder(j, blocoJustificativas({{3, QStringLiteral("Ferias")}}));
                auto* cb = campo<QComboBox>(e, "cbAusencia");
                // Waits for the placeholder and "Ferias", because the combo's disabled state is
                // checked only once the justifications are listed.
                if (!testsupport::esperarAte([cb] { return cb->count() == 2; }))
                    return -1;
                // QString::number turns each flag into "0" or "1", so the three disabled fields
                // read as "0", "0", "0".
                visto << QString::number(campo<QDateTimeEdit>(e, "dtInicial")->isEnabled())
                      << QString::number(campo<QDateTimeEdit>(e, "dtFinal")->isEnabled()) << QString::number(cb->isEnabled());
                campo<QPushButton>(e, "btnOK")->click();
                return e->result();
            });
            campo<QPushButton>(d, "btnExcluir")->click();
            QCOMPARE(visto, (QStringList{"Excluir", "0", "0", "0"}));
            QVERIFY(s.aguardarPedido(434, &q434));
            QCOMPARE(q434.numero(0), quint64(7));
            QCOMPARE(q434.numero(5), quint64(3));
            QCOMPARE(q434.texto(3), QStringLiteral("2024-03-10 00:00:00"));
            QVERIFY(s.aguardarPedido(435));
        }();
        return int(QDialog::Rejected);
    });
    campo<QPushButton>(f.data(), "btnOK")->click();
    QVERIFY(rodou);
    // One for the edit and one for the delete; the cancelled addition must not have sent any.
    QCOMPARE(contarCodigo(s.principal(), 434), 2);
}

// The editor alone: its own justification reply only, one "Selecione..." at each reply, a name
// no longer listed refused until another is chosen, the date check with its focus, and the add.
void tst_ausencias::editor()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    cliConf* conf = s.janela()->getConf();
    // Absence 40 of driver 21 in mode 2, with a justification name that none of the replies below
    // contains. The editor is driven directly and never run as a dialog.
    frmCadAusencia e(s.janela(), conf, 40, QStringLiteral("Removida"), 2, qint64(21), QDate(2024, 3, 1), QDate(2024, 3, 3));
    quadroTeste q;
    QVERIFY(s.aguardarPedido(433, &q));
    // Another requester's 433 reply leaves the combo empty.
    emit conf->getJustificativasAusencia(s.janela());
    quadroTeste alheio;
    QVERIFY(s.aguardarPedido(433, &alheio));
    // The foreign reply goes first. Its single entry would have made a combo of two, not the three
    // expected next.
    s.responder(alheio, blocoJustificativas({{9, QStringLiteral("Alheia")}}));
    s.responder(q, blocoJustificativas({{1, QStringLiteral("Atestado")}, {3, QStringLiteral("Ferias")}}));
    auto* cb = campo<QComboBox>(&e, "cbAusencia");
    ESPERAR_IGUAL(cb->count(), 3);
    QCOMPARE(textos(cb), (QStringList{"Selecione...", "Atestado", "Ferias"}));
    // The placeholder carries no id, which sets it apart from a real justification.
    QVERIFY(!cb->itemData(0).isValid());
    // A second reply of its own: still one "Selecione...".
    emit e.getJustificativasAusencia(&e);
    QVERIFY(s.aguardarPedido(433, &q));
    s.responder(q, blocoJustificativas({{1, QStringLiteral("Atestado")}, {3, QStringLiteral("Ferias")}, {4, QStringLiteral("Luto")}}));
    // The reply must replace the entries: appending three to the existing three would give at
    // least six.
    ESPERAR_IGUAL(cb->count(), 4);
    QCOMPARE(textos(cb), (QStringList{"Selecione...", "Atestado", "Ferias", "Luto"}));

    // The absence's justification ("Removida") is no longer listed: refused until one is chosen.
    e.setResult(-1);
    campo<QPushButton>(&e, "btnOK")->click();
    QCOMPARE(s.prompts().mensagens.size(), 1);
    QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Campo deve ser informado"));
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Tipo de Ausência deve ser informado!"));
    QCOMPARE(e.focusWidget(), cb);
    // Index 3 is "Luto", whose id is 4; request 434 must carry the id and not the index.
    cb->setCurrentIndex(3);
    // Last day before the first: refused, focus on the last day.
    campo<QDateTimeEdit>(&e, "dtFinal")->setDate(QDate(2024, 2, 29));
    campo<QPushButton>(&e, "btnOK")->click();
    QCOMPARE(s.prompts().mensagens.size(), 2);
    QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Alerta"));
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Data final menor que data inicial!"));
    QCOMPARE(e.focusWidget(), campo<QDateTimeEdit>(&e, "dtFinal"));
    // The -1 set before the first click is neither Accepted nor Rejected. Finding it after both
    // refusals shows that the editor was not closed by either.
    QCOMPARE(e.result(), -1);
    // Equal days pass: 434 with the absence id, the driver, the chosen id and action 2.
    campo<QDateTimeEdit>(&e, "dtFinal")->setDate(QDate(2024, 3, 1));
    campo<QPushButton>(&e, "btnOK")->click();
    QCOMPARE(e.result(), int(QDialog::Accepted));
    QVERIFY(s.aguardarPedido(434, &q));
    QCOMPARE(q.numero(0), quint64(40));
    QCOMPARE(q.numero(2), quint64(4));
    // Even for a single day the interval runs to the last second of that day.
    QCOMPARE(q.texto(4), QStringLiteral("2024-03-01 23:59:59"));

    // Add: the caller's dates are ignored; id 0 and action 1.
    frmCadAusencia n(s.janela(), conf, 40, QString(), 1, qint64(21), QDate(2020, 1, 1), QDate(2020, 1, 2));
    QVERIFY(s.aguardarPedido(433, &q));
    s.responder(q, blocoJustificativas({{1, QStringLiteral("Atestado")}}));
    auto* cn = campo<QComboBox>(&n, "cbAusencia");
    ESPERAR_IGUAL(cn->count(), 2);
    // With an empty justification name nothing is preselected, so the placeholder stays current.
    QCOMPARE(cn->currentIndex(), 0);
    cn->setCurrentIndex(1);
    campo<QPushButton>(&n, "btnOK")->click();
    QVERIFY(s.aguardarPedido(434, &q));
    // The editor was given id 40, but an addition must send 0.
    QCOMPARE(q.numero(0), quint64(0));
    QCOMPARE(q.numero(2), quint64(1));
    QCOMPARE(q.numero(5), quint64(1));
    // The 2020 dates passed in are replaced by the default interval, which starts seven days
    // before today.
    QCOMPARE(q.texto(3), QDate::currentDate().addDays(-7).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"));
}

// The main window's entry builds one filter per use, runs it and deletes it.
void tst_ausencias::pelaJanelaPrincipal()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    QString classe;
    QPointer<QDialog> filtro;
    // Keeps only a QPointer to the filter, so the check after the menu action can tell whether it
    // was deleted.
    s.prompts().respostasDialogo.enqueue([&classe, &filtro](QDialog* d) {
        classe = QString::fromLatin1(d->metaObject()->className());
        filtro = d;
        return int(QDialog::Rejected);
    });
    QVERIFY(s.acionar(QStringLiteral("Justificativas de Ausencia")));
    QCOMPARE(classe, QStringLiteral("frmFiltroCadAusencia"));
    QVERIFY(!filtro);
}

// Provides main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(tst_ausencias)
#include "tst_ausencias.moc"
