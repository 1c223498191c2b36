// Time-clock maintenance: the separator rule alone, the filter's checks, the adjustment
// editor's checks, and the window with both editors through the real main window and the
// scripted central, the nested dialogs driven inside the dialog answers.
#include "cargateste.h"
#include "cliconf.h"
#include "frmfiltroajustetempodirecao.h"
#include "frmmanutencaoponto.h"
#include "frmupdatesponto.h"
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

#include <cstdlib>
#include <ctime>
#include <functional>

using P = protocoloTeste;

namespace
{
// Looks a child up by object name at any depth, and also by type, so asking for QWidget finds a
// field of whatever widget class. The callers use the pointer straight away, so a renamed field
// shows first as this warning in the test output.
template <class T>
T* campo(QObject* o, const char* nome)
{
    T* w = o->findChild<T*>(QString::fromLatin1(nome));
    if (!w)
        qWarning("sem o campo %s", nome);
    return w;
}

// Holds no time zone, so the texts parsed with it become local times. That is why initTestCase
// fixes the zone before a date is built.
const QString kFormato = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// Fills in the type and the date alone, the two values the separator table varies; the remaining
// members stay as stMacroAjustes leaves them.
stMacroAjustes macro(qint32 tipo, const QString& data)
{
    stMacroAjustes m;
    m.tipo = tipo;
    m.dataMacro = QDateTime::fromString(data, kFormato);
    return m;
}

// Builds the body of a 425 reply, with the id as a number in field 0 and the text in field 1.
// Repeated ids are kept as separate records, which the window test relies on.
QByteArray blocoJustificativas(const QList<QPair<quint32, QString>>& lista)
{
    QList<QByteArray> registros;
    for (const auto& j : lista)
        registros << P::bloco({P::u32(0, j.first), P::latin1(1, j.second)});
    return cargaTeste::blocoArrays(registros);
}

// Builds the body of a 362 reply. Unlike the justifications, the type code travels as text here,
// while a macro record carries its type as a number.
QByteArray blocoTipos(const QList<QPair<QString, QString>>& tipos)
{
    QList<QByteArray> registros;
    for (const auto& t : tipos)
        registros << P::bloco({P::latin1(0, t.first), P::latin1(1, t.second)});
    return cargaTeste::blocoArrays(registros);
}

// One record of a 428 reply. The members stand in the order of the wire fields 0 to 6, and the
// date is text in the same layout as kFormato.
struct macroTeste
{
    quint32 origem;
    quint32 id;
    QString texto;
    quint32 tipo;
    QString data;
    quint32 veiculo;
    quint32 justificativa;
};
QByteArray blocoMacros(const QList<macroTeste>& lista)
{
    QList<QByteArray> registros;
    for (const auto& m : lista)
        registros << P::bloco({P::u32(0, m.origem), P::u32(1, m.id), P::latin1(2, m.texto), P::u32(3, m.tipo),
                               P::latin1(4, m.data), P::u32(5, m.veiculo), P::u32(6, m.justificativa)});
    return cargaTeste::blocoArrays(registros);
}

// Builds the body of a 435 reply. An inner list needs all four entries because they are read with
// at(), and the id must be numeric text since toUInt() turns anything else into 0.
QByteArray blocoAusencias(const QList<QStringList>& lista) // id, justification, first, last
{
    QList<QByteArray> registros;
    for (const auto& a : lista)
        registros << P::bloco({P::u32(0, a.at(0).toUInt()), P::latin1(1, a.at(1)), P::latin1(2, a.at(2)), P::latin1(3, a.at(3))});
    return cargaTeste::blocoArrays(registros);
}

// Reads one column from top to bottom. A cell without an item gives "-", so an expected empty
// string also proves that the cell has an item, as on the separator rows.
QStringList coluna(const QTableWidget* t, int c)
{
    QStringList r;
    for (int i = 0; i < t->rowCount(); ++i)
        r << (t->item(i, c) ? t->item(i, c)->text() : QStringLiteral("-"));
    return r;
}

QStringList textos(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// Counts the 'C' frames with this code among all that the server has recorded, so the figure is
// cumulative over the session and not since the last wait.
int contarCodigo(servidorTeste& s, quint16 codigo)
{
    int n = 0;
    for (const quadroTeste& q : s.recebidos())
        n += q.tipo == 'C' && q.codigo == codigo;
    return n;
}

// Opens the cache database on construction and closes it on destruction. Tests declare it before
// the dialogs that receive &conf, so that the dialogs are destroyed first and the cache outlives
// them.
struct cacheFiltro
{
    cliConf conf;
    explicit cacheFiltro(bool comMotoristas = true)
    {
        conf.iniciarBd();
        if (comMotoristas) {
            conf.insMotorista(11, QStringLiteral("Ana Souza"), 0, QStringLiteral("CPF"), QStringLiteral("1"), 0, 1);
            conf.insMotorista(12, QStringLiteral("Bruno Lima"), 1, QStringLiteral("CPF"), QStringLiteral("2"), 0, 1);
        }
    }
    ~cacheFiltro() { conf.finalizarBd(); }
};

// Builds the dialog through the window registry, as a child of the main window. The result is null
// when the class has no description or no factory, or when the product is not a QDialog. The
// caller takes it over and deletes it before the session ends.
QDialog* filtroDoRegistro(sessaoTeste& s, const char* classe)
{
    contextoJanela c;
    c.janela = s.janela();
    c.pai = s.janela();
    c.conf = s.janela()->getConf();
    const descricaoJanela* d = descricaoDe(classe);
    return d && fabricaDe(*d) ? qobject_cast<QDialog*>(fabricaDe(*d)(c)) : nullptr;
}

QDateTime dh(const char* texto)
{
    return QDateTime::fromString(QString::fromLatin1(texto), kFormato);
}

// Writes both ends of the period without checking them, so a test can also set an inverted one.
void periodo(QDialog* d, const QDateTime& inicio, const QDateTime& fim)
{
    campo<QDateTimeEdit>(d, "dtDataInicio")->setDateTime(inicio);
    campo<QDateTimeEdit>(d, "dtDataFim")->setDateTime(fim);
}

using preparo = std::function<void(QDialog*)>;

// The macros of the window test, in no order: rows m1, m2, separator, m4, m3, m5, separator.
const QList<macroTeste> kMacros = {
    {1, 105, QStringLiteral("Fim de jornada"), 7, QStringLiteral("2024-03-02 18:00:00"), 500, 0},
    {2, 103, QStringLiteral("Direcao"), 5, QStringLiteral("2024-03-02 15:00:01"), 500, 99},
    {1, 101, QStringLiteral("Inicio de jornada"), 1, QStringLiteral("2024-03-02 07:00:00"), 500, 1},
    {2, 104, QStringLiteral("Espera"), 3, QStringLiteral("2024-03-02 15:00:01"), 600, 2},
    {1, 102, QStringLiteral("Refeicao <b>"), 9, QStringLiteral("2024-03-02 08:00:00"), 500, 0},
};
// Id 2 appears twice on purpose of the checks below: the macro table must show the later text,
// "Medico novo", while the editor's combo lists all three records after its "Selecione..." entry,
// four items in total.
const QList<QPair<quint32, QString>> kJustificativas = {
    {1, QStringLiteral("Folga")}, {2, QStringLiteral("Medico")}, {2, QStringLiteral("Medico novo")}};
// Types 7 and 9 of kMacros have no entry here, yet their rows still show a text, because the macro
// table takes it from the macro record. In the editor's combo these land at indexes 1 to 3.
const QList<QPair<QString, QString>> kTipos = {
    {QStringLiteral("1"), QStringLiteral("Inicio de jornada")}, {QStringLiteral("3"), QStringLiteral("Espera")},
    {QStringLiteral("5"), QStringLiteral("Direcao")}};
} // namespace

// QTest::addColumn and QFETCH carry these types inside the metatype system, so they must be
// declared to it, and the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(preparo)
Q_DECLARE_METATYPE(QList<stMacroAjustes>)

class tst_manutencao_ponto : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase before the other slots and runs the rest in the order declared
    // here. A slot ending in _data supplies the rows for the slot of the same name, so the two
    // must be renamed together.
    void initTestCase();
    void pelaJanelaPrincipal();
    void separadores_data();
    void separadores();
    void filtro_data();
    void filtro();
    void checagensEditor_data();
    void checagensEditor();
    void intervaloDoEditor_data();
    void intervaloDoEditor();
    void ajusteSemData();
    void manutencao();
};

void tst_manutencao_ponto::initTestCase()
{
    // A zone that had daylight-saving changes, for the wall-clock row of the separator table.
    qputenv("TZ", "America/Sao_Paulo");
    // Makes the C library read the TZ value just set. Without it, local times could still follow
    // the zone of the machine.
    tzset();
    SDebug::instancia().iniciaDebug(0, QString());
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
}

// The expected list describes the table rows from top to bottom: a number is an index into the
// macros, and -1 is a separator row. So {0, -1, 1} means the first macro, a separator, then the
// second macro.
void tst_manutencao_ponto::separadores_data()
{
    QTest::addColumn<QList<stMacroAjustes>>("macros");
    QTest::addColumn<QList<int>>("linhas");
    QTest::newRow("vazia") << QList<stMacroAjustes>{} << QList<int>{};
    // 08:00:00 to 15:00:00 is 7 x 3600 = 25200 seconds, exactly the limit, which does not yet
    // separate. The next row adds one second and does.
    QTest::newRow("9 e depois 25200 s: nenhum")
        << QList<stMacroAjustes>{macro(9, "2024-03-02 08:00:00"), macro(5, "2024-03-02 15:00:00")} << QList<int>{0, 1};
    QTest::newRow("9 e depois 25201 s: um")
        << QList<stMacroAjustes>{macro(9, "2024-03-02 08:00:00"), macro(5, "2024-03-02 15:00:01")} << QList<int>{0, -1, 1};
    // The pause counts only after a type 9: here 8 hours follow a type 5 and no separator appears.
    QTest::newRow("outro tipo e depois 8 h: nenhum")
        << QList<stMacroAjustes>{macro(5, "2024-03-02 08:00:00"), macro(5, "2024-03-02 16:00:00")} << QList<int>{0, 1};
    // A 9 needs a following macro to measure the pause against, so at the end of the list it adds
    // nothing. A 7 closes its group without looking at what follows, even on the last row.
    QTest::newRow("9 no fim: nenhum") << QList<stMacroAjustes>{macro(5, "2024-03-02 07:00:00"), macro(9, "2024-03-02 08:00:00")}
                                      << QList<int>{0, 1};
    QTest::newRow("7 no fim: um") << QList<stMacroAjustes>{macro(5, "2024-03-02 07:00:00"), macro(7, "2024-03-02 08:00:00")}
                                  << QList<int>{0, 1, -1};
    QTest::newRow("dois 7: dois") << QList<stMacroAjustes>{macro(7, "2024-03-02 07:00:00"), macro(7, "2024-03-02 08:00:00")}
                                  << QList<int>{0, -1, 1, -1};
    // Both rules in one list: the 24 hours after the 9 put a separator between the macros, and the
    // 7 puts another after itself.
    QTest::newRow("9, longa pausa, 7") << QList<stMacroAjustes>{macro(9, "2024-03-02 08:00:00"), macro(7, "2024-03-03 08:00:00")}
                                       << QList<int>{0, -1, 1, -1};
    // 7 hours on the clock across the night the clocks went back (8 hours passed): none.
    QTest::newRow("relógio na volta do horário de verão")
        << QList<stMacroAjustes>{macro(9, "2019-02-16 20:00:00"), macro(5, "2019-02-17 03:00:00")} << QList<int>{0, 1};
}

// The rule alone, over records already in order.
void tst_manutencao_ponto::separadores()
{
    QFETCH(QList<stMacroAjustes>, macros);
    QFETCH(QList<int>, linhas);
    // 20:00 to 03:00 is 7 hours on the clock but 28800 elapsed seconds, above the limit of 25200.
    // A rule measuring elapsed time would therefore add a separator here. If the zone were not in
    // force both readings would give 7 hours and the row would prove nothing, hence this check
    // first.
    if (QByteArray(QTest::currentDataTag()).startsWith("relógio"))
        QCOMPARE(macros.at(0).dataMacro.secsTo(macros.at(1).dataMacro), qint64(8 * 3600)); // the zone did change
    QCOMPARE(frmManutencaoPonto::linhasMacros(macros), linhas);
}

// "preparar" acts on the filter before OK is clicked, "texto" is the message expected, and "foco"
// names the field that must hold the focus after a refusal.
void tst_manutencao_ponto::filtro_data()
{
    QTest::addColumn<preparo>("preparar");
    QTest::addColumn<QString>("texto"); // empty: the window opens
    QTest::addColumn<QString>("foco");
    // Index 0 is "Selecione...", so index 1 is the first real driver, Ana Souza.
    const auto motorista = [](QDialog* d) { campo<QComboBox>(d, "cbMotorista")->setCurrentIndex(1); };
    // Two things are wrong at once, and the single message expected shows that the driver is
    // checked first and that the checks stop at the first failure.
    QTest::newRow("sem motorista, datas invertidas: só o motorista")
        << preparo([](QDialog* d) { periodo(d, dh("2024-01-05 00:00:00"), dh("2024-01-01 00:00:00")); })
        << "Motorista deve ser informado!" << "cbMotorista";
    // Both ends fall on the same day, so this row fails only if the times are compared as well as
    // the dates.
    QTest::newRow("início depois do fim no mesmo dia")
        << preparo([=](QDialog* d) { motorista(d); periodo(d, dh("2024-01-01 10:00:00"), dh("2024-01-01 09:00:00")); })
        << "Data inicial maior que final!" << "dtDataInicio";
    // The 31 days are counted between calendar dates. 1 January to 1 February is 31 and passes,
    // although nearly 32 times 24 hours elapse. The next row spans 1 January to 2 February, 32 by
    // date, and is refused although just 31 days and 2 minutes elapse.
    QTest::newRow("1 jan 00:00 a 1 fev 23:59")
        << preparo([=](QDialog* d) { motorista(d); periodo(d, dh("2024-01-01 00:00:00"), dh("2024-02-01 23:59:00")); }) << ""
        << "";
    QTest::newRow("1 jan 23:59 a 2 fev 00:01")
        << preparo([=](QDialog* d) { motorista(d); periodo(d, dh("2024-01-01 23:59:00"), dh("2024-02-02 00:01:00")); })
        << "Intervalo deve ter no máximo 31 dias!" << "dtDataInicio";
    // An empty span is accepted: the start may equal the end, it just may not come after it.
    QTest::newRow("início igual ao fim")
        << preparo([=](QDialog* d) { motorista(d); periodo(d, dh("2024-01-01 10:00:00"), dh("2024-01-01 10:00:00")); }) << ""
        << "";
    // Leaves the dates as the filter set them, so the default period must itself pass the checks.
    QTest::newRow("valores iniciais") << preparo(motorista) << "" << "";
}

// Clicks OK on a filter that is never shown. Refused rows end at the message and the focus;
// accepted rows go on to a second OK with another driver.
void tst_manutencao_ponto::filtro()
{
    QFETCH(preparo, preparar);
    QFETCH(QString, texto);
    QFETCH(QString, foco);
    cacheFiltro c;
    GravadorInterface g;
    frmFiltroAjusteTempoDirecao f(nullptr, &c.conf);
    QCOMPARE(f.windowTitle(), QStringLiteral("Manutenção de Ponto"));
    // Generic drivers too, in the cache's order.
    QCOMPARE(textos(campo<QComboBox>(&f, "cbMotorista")), (QStringList{"Selecione...", "Ana Souza", "Bruno Lima"}));
    preparar(&f);
    QStringList titulos, classes;
    QList<QPointer<QDialog>> janelas;
    // Runs in place of the user while the maintenance window exists, so class name and title are
    // copied here. The QPointer lets the test ask later whether the window was deleted.
    const auto responder = [&](QDialog* d) {
        classes << QString::fromLatin1(d->metaObject()->className());
        titulos << campo<QLabel>(d, "lbTitulo")->text();
        janelas << QPointer<QDialog>(d);
        return int(QDialog::Rejected);
    };
    // Queued for refused rows as well. There it must stay unused, which the empty dialog list
    // confirms.
    g.respostasDialogo.enqueue(responder);
    campo<QPushButton>(&f, "btnOK")->click();
    if (!texto.isEmpty()) {
        QCOMPARE(g.mensagens.size(), 1);
        QCOMPARE(g.mensagens.at(0).tipo, InterfaceUsuario::Tipo::Critico);
        QCOMPARE(g.mensagens.at(0).titulo,
                 texto.startsWith(QLatin1String("Motorista")) ? QStringLiteral("Campo deve ser informado")
                                                              : QStringLiteral("Campo inválido"));
        QCOMPARE(g.mensagens.at(0).texto, texto);
        QVERIFY(g.dialogos.isEmpty());
        // focusWidget() reports the child that last asked for the focus, even in a window that was
        // never shown, so the check needs no active window.
        QCOMPARE(f.focusWidget() ? f.focusWidget()->objectName() : QString(), foco);
        return;
    }
    QVERIFY(g.mensagens.isEmpty());
    QCOMPARE(classes, QStringList{"frmManutencaoPonto"});
    QVERIFY(titulos.at(0).startsWith(QStringLiteral("Ana Souza de ")));
    // The pointer has gone null by itself, so the window was already deleted when the click
    // returned.
    QVERIFY(!janelas.at(0));
    // The same filter is used again: the second window must take its title from the driver now
    // selected and not from the first run.
    campo<QComboBox>(&f, "cbMotorista")->setCurrentIndex(2);
    g.respostasDialogo.enqueue(responder);
    campo<QPushButton>(&f, "btnOK")->click();
    QCOMPARE(classes.size(), 2);
    QVERIFY(titulos.at(1).startsWith(QStringLiteral("Bruno Lima de ")));
}

// Mode 1 inserts, 2 updates and 3 deletes. "visiveis" lists the fields that the mode leaves
// visible, in the order in which the test looks at them. An empty "texto" means that saving is
// accepted.
void tst_manutencao_ponto::checagensEditor_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<preparo>("preparar");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("foco");
    QTest::addColumn<QStringList>("visiveis");
    const QStringList todos{"dtData", "cbPlaca", "cbTipoEvento", "cbJustificativa"};
    // Fills the two combos by hand, since no server answers in this test: the placeholder at index
    // 0 and one real value at index 1.
    const auto listas = [](QDialog* d) {
        for (const char* n : {"cbTipoEvento", "cbJustificativa"}) {
            auto* c = campo<QComboBox>(d, n);
            c->addItem(QStringLiteral("Selecione..."));
            c->addItem(QStringLiteral("Um"), 1);
        }
    };
    const auto escolher = [](QDialog* d, const char* n) { campo<QComboBox>(d, n)->setCurrentIndex(1); };
    // Plate, type and justification are all unset here, and the plate is the one reported.
    // Together with the next two rows this fixes the order of the checks: plate, type,
    // justification.
    QTest::newRow("inserir sem placa") << 1 << preparo(listas) << "Placa deve ser informada!" << "cbPlaca" << todos;
    // Both lists are still empty, so their combos have no current item at all. That must count as
    // "not chosen", just like the placeholder.
    QTest::newRow("inserir antes das listas")
        << 1 << preparo([=](QDialog* d) { campo<QComboBox>(d, "cbPlaca")->addItem("P", "9"); escolher(d, "cbPlaca"); })
        << "Tipo de Evento deve ser informado!" << "cbTipoEvento" << todos;
    QTest::newRow("inserir sem justificativa")
        << 1 << preparo([=](QDialog* d) {
               listas(d);
               campo<QComboBox>(d, "cbPlaca")->addItem("P", "9");
               escolher(d, "cbPlaca");
               escolher(d, "cbTipoEvento");
           })
        << "Justificativa deve ser informada!" << "cbJustificativa" << todos;
    // The plate is hidden when updating, so its check is skipped and the type comes first.
    QTest::newRow("atualizar sem tipo") << 2 << preparo(listas) << "Tipo de Evento deve ser informado!" << "cbTipoEvento"
                                        << QStringList{"dtData", "cbTipoEvento", "cbJustificativa"};
    // Deleting shows and checks the justification alone; the type is also unset here and goes
    // unreported.
    QTest::newRow("excluir sem justificativa") << 3 << preparo(listas) << "Justificativa deve ser informada!"
                                               << "cbJustificativa" << QStringList{"cbJustificativa"};
    QTest::newRow("excluir com justificativa") << 3 << preparo([=](QDialog* d) { listas(d); escolher(d, "cbJustificativa"); })
                                               << "" << "" << QStringList{"cbJustificativa"};
}

// The checks by mode, on an editor with its own cache; the rows each mode shows.
void tst_manutencao_ponto::checagensEditor()
{
    QFETCH(int, modo);
    QFETCH(preparo, preparar);
    QFETCH(QString, texto);
    QFETCH(QString, foco);
    QFETCH(QStringList, visiveis);
    cacheFiltro c;
    GravadorInterface g;
    const QDateTime ini = dh("2024-03-01 08:30:00"), fim = dh("2024-03-10 17:45:00");
    frmUpdatesPonto e(nullptr, modo, 21, &c.conf, dh("2024-03-02 10:00:00"), 7, 1, QStringLiteral("Um"), 3, ini, fim);
    QStringList vistos;
    // isHidden() tells whether the field itself was hidden. isVisible() would be false for all
    // four, because the editor is never shown.
    for (const char* n : {"dtData", "cbPlaca", "cbTipoEvento", "cbJustificativa"})
        if (!campo<QWidget>(&e, n)->isHidden())
            vistos << QString::fromLatin1(n);
    QCOMPARE(vistos, visiveis);
    preparar(&e);
    // -1 is neither Accepted (1) nor Rejected (0), so finding it again after the click proves that
    // the editor did not close either way.
    e.setResult(-1);
    campo<QPushButton>(&e, "btnSalvar")->click();
    if (texto.isEmpty()) {
        QVERIFY(g.mensagens.isEmpty());
        QCOMPARE(e.result(), int(QDialog::Accepted));
        return;
    }
    QCOMPARE(g.mensagens.size(), 1);
    QCOMPARE(g.mensagens.at(0).titulo, QStringLiteral("Campo deve ser informado"));
    QCOMPARE(g.mensagens.at(0).texto, texto);
    QCOMPARE(e.focusWidget() ? e.focusWidget()->objectName() : QString(), foco);
    QCOMPARE(e.result(), -1);
}

// The date question compares at the minutes the search used (00 seconds of the first, 59 of the
// last), whatever seconds the filter's fields kept from the moment it opened.
void tst_manutencao_ponto::intervaloDoEditor_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<QDateTime>("data");
    QTest::addColumn<bool>("pergunta");
    QTest::newRow("atualizar, último minuto") << 2 << dh("2024-03-10 17:45:59") << false;
    QTest::newRow("atualizar, primeiro minuto") << 2 << dh("2024-03-01 08:30:59") << false;
    // The start used below is 08:30:25, so 08:30:10 lies before it by the seconds but inside its
    // minute, and must not raise the question. In the same way 17:45:50 lies after the end of
    // 17:45:40.
    QTest::newRow("inserir, primeiro minuto antes dos segundos") << 1 << dh("2024-03-01 08:30:10") << false;
    QTest::newRow("inserir, último minuto depois dos segundos") << 1 << dh("2024-03-10 17:45:50") << false;
    // The bounds from outside: 08:29:59 is one second before 08:30:00, and 17:46:00 is one second
    // after 17:45:59.
    QTest::newRow("atualizar, minuto antes do início") << 2 << dh("2024-03-01 08:29:59") << true;
    QTest::newRow("atualizar, minuto depois do fim") << 2 << dh("2024-03-10 17:46:00") << true;
}

void tst_manutencao_ponto::intervaloDoEditor()
{
    QFETCH(int, modo);
    QFETCH(QDateTime, data);
    QFETCH(bool, pergunta);
    cacheFiltro c;
    GravadorInterface g;
    // The seconds 25 and 40 matter: with 00 and 59 the rows would pass even if the bounds were
    // compared as given.
    const QDateTime ini = dh("2024-03-01 08:30:25"), fim = dh("2024-03-10 17:45:40");
    frmUpdatesPonto e(nullptr, modo, 21, &c.conf, data, 7, 1, QStringLiteral("Um"), 3, ini, fim);
    // Gives the three combos a valid choice so that the date question is the one thing left that
    // can stop the save. They are cleared first so that index 1 is known to be "Um".
    for (const char* n : {"cbPlaca", "cbTipoEvento", "cbJustificativa"}) {
        auto* combo = campo<QComboBox>(&e, n);
        combo->clear();
        combo->addItem(QStringLiteral("Selecione..."));
        combo->addItem(QStringLiteral("Um"), 1);
        combo->setCurrentIndex(1);
    }
    campo<QDateTimeEdit>(&e, "dtData")->setDateTime(data);
    // Confirms that the field kept the seconds. If it dropped them, the rows would no longer test
    // the dates they name.
    QCOMPARE(campo<QDateTimeEdit>(&e, "dtData")->dateTime(), data);
    // Used up by the question, if it comes. In the rows without a question it stays in the queue.
    g.respostasBotao.enqueue(1); // "&Não"
    e.setResult(-1);
    campo<QPushButton>(&e, "btnSalvar")->click();
    if (pergunta) {
        QCOMPARE(g.mensagens.size(), 1);
        QCOMPARE(g.mensagens.at(0).titulo, QStringLiteral("Data fora do intervalo de busca!"));
        QCOMPARE(e.result(), -1);
    } else {
        // The description may be evaluated even when the check passes, so the conditional keeps
        // at(0) away from an empty list.
        QVERIFY2(g.mensagens.isEmpty(), g.mensagens.isEmpty() ? "" : qPrintable(g.mensagens.at(0).titulo));
        QCOMPARE(e.result(), int(QDialog::Accepted));
    }
}

// An adjustment whose date could not be read shows no date, and "Salvar" stays disabled until one
// is given; then the date given is the one sent.
void tst_manutencao_ponto::ajusteSemData()
{
    cacheFiltro c;
    GravadorInterface g;
    const QDateTime ini = dh("2024-03-01 08:30:00"), fim = dh("2024-03-10 17:45:00");
    // The default QDateTime is invalid and stands for the unreadable date.
    frmUpdatesPonto e(nullptr, 2, 21, &c.conf, QDateTime(), 7, 1, QStringLiteral("Um"), 3, ini, fim);
    for (const char* n : {"cbTipoEvento", "cbJustificativa"}) {
        auto* combo = campo<QComboBox>(&e, n);
        combo->addItem(QStringLiteral("Selecione..."));
        combo->addItem(QStringLiteral("Um"), 1);
        combo->setCurrentIndex(1);
    }
    QSignalSpy atualizar(&e, &frmUpdatesPonto::atualizaMacroAjuste);
    auto* salvar = campo<QPushButton>(&e, "btnSalvar");
    auto* data = campo<QDateTimeEdit>(&e, "dtData");
    QVERIFY(!salvar->isEnabled());
    QVERIFY(data->text().trimmed().isEmpty());
    e.setResult(-1);
    // click() does nothing on a disabled button, so there is neither a signal nor a message.
    salvar->click();
    QCOMPARE(atualizar.count(), 0);
    QVERIFY(g.mensagens.isEmpty());
    data->setDateTime(dh("2024-03-02 10:00:00"));
    QVERIFY(salvar->isEnabled());
    salvar->click();
    QCOMPARE(atualizar.count(), 1);
    // Argument 3 is the date, still with the seconds as given. The 59 seconds seen in the 429
    // requests of the window test are not yet part of the signal.
    QCOMPARE(atualizar.at(0).at(3).toDateTime(), dh("2024-03-02 10:00:00"));
    QCOMPARE(e.result(), int(QDialog::Accepted));
    QVERIFY(g.mensagens.isEmpty());
}

// The window from the registry's filter: 435 and 425, then 428 after its own 425 reply; the
// macro rows in order with their separators; own replies only; the buttons; the three editors
// with their frames; every editor run, even cancelled, asks for both tabs again.
void tst_manutencao_ponto::manutencao()
{
    sessaoTeste::opcoes o;
    // The plates are out of order and mixed in case. The editor must list AAA0001, ZZZ9999,
    // abc1234, so the sort is case-sensitive, with capitals first.
    o.ajustarFrota = [](frotaTeste::frota& f) {
        f.veiculos[0].placa = QStringLiteral("abc1234");
        f.veiculos[1].placa = QStringLiteral("ZZZ9999");
        f.veiculos[2].placa = QStringLiteral("AAA0001");
    };
    sessaoTeste s(o);
    QVERIFY(s.logar());
    // The markup in the name checks that the titles show it literally. The driver goes into the
    // cache before the filter is built, whose combo is searched for id 21 right afterwards.
    s.conf().insMotorista(21, QStringLiteral("Carla <b>Dias</b>"), 0, QStringLiteral("CPF"), QStringLiteral("3"), 0, 1);
    QScopedPointer<QDialog> f(filtroDoRegistro(s, "frmFiltroAjusteTempoDirecao"));
    QVERIFY(f);
    auto* motoristas = campo<QComboBox>(f.data(), "cbMotorista");
    motoristas->setCurrentIndex(motoristas->findData(QStringLiteral("21")));
    const QDateTime ini = dh("2024-03-01 08:30:00"), fim = dh("2024-03-10 17:45:00");
    periodo(f.data(), ini, fim);
    const quint32 veiculoAAA = s.frota().veiculos[2].veioid;

    // After each editor run: both tabs asked again, the macros after the justifications.
    const auto recarga = [&s](QTableWidget* t, int linhas) {
        quadroTeste a, j, m;
        if (!s.aguardarPedido(435, &a) || !s.aguardarPedido(425, &j))
            return false;
        s.responder(j, blocoJustificativas(kJustificativas));
        if (!s.aguardarPedido(428, &m))
            return false;
        // The table already has the expected number of rows. Emptying it makes the wait below
        // depend on the new reply and not on the old contents.
        t->setRowCount(0);
        s.responder(m, blocoMacros(kMacros));
        s.responder(a, blocoAusencias({{"7", "Ferias", "2024-03-05", "2024-03-06"}}));
        return testsupport::esperarAte([t, linhas] { return t->rowCount() == linhas; });
    };

    // Proves at the end that the answer below ran; otherwise a window that never opened would skip
    // all of its checks silently.
    bool rodou = false;
    s.prompts().respostasDialogo.enqueue([&](QDialog* d) {
        rodou = true;
        d->show();
        // QCOMPARE and QVERIFY leave with a bare return, which the outer lambda cannot have
        // because it returns int. A failure thus ends this inner lambda, and the window still gets
        // its Rejected.
        [&] {
            auto* t = campo<QTableWidget>(d, "lstMascros");
            auto* ta = campo<QTableWidget>(d, "lstAusencia");
            QCOMPARE(d->windowTitle(), QStringLiteral("Manutenção do Ponto"));
            QCOMPARE(campo<QLabel>(d, "lbTitulo")->textFormat(), Qt::PlainText);
            QVERIFY(campo<QLabel>(d, "lbTituloAusencia")->text().startsWith(QStringLiteral("Carla <b>Dias</b> de ")));
            quadroTeste q435, q425, q428;
            QVERIFY(s.aguardarPedido(435, &q435));
            QVERIFY(s.aguardarPedido(425, &q425));
            QCOMPARE(q435.numero(0), quint64(21));
            // The absence search widens the period to whole days, 08:30 becoming 00:00:00 and
            // 17:45 becoming 23:59:59. The macro search further down keeps the minutes and sets
            // just the seconds, to 00 and 59.
            QCOMPARE(q435.texto(1), QStringLiteral("2024-03-01 00:00:00"));
            QCOMPARE(q435.texto(2), QStringLiteral("2024-03-10 23:59:59"));
            // Another requester's justification and absence replies: no macro request, no rows.
            emit s.conf().carregarJustificativas(s.janela());
            emit s.conf().getAusencias(s.janela(), 99, QDate(2024, 1, 1), QDate(2024, 1, 2));
            quadroTeste alheio;
            QVERIFY(s.aguardarPedido(425, &alheio));
            // The foreign replies go out before the window's own. Once the 428 request has arrived
            // they have had their turn, so the count of one and the empty absence table show that
            // they were ignored.
            s.responder(alheio, blocoJustificativas({{8, QStringLiteral("Alheia")}}));
            QVERIFY(s.aguardarPedido(435, &alheio));
            s.responder(alheio, blocoAusencias({{"900", "Alheia", "2024-01-01", "2024-01-02"}}));
            s.responder(q425, blocoJustificativas(kJustificativas));
            QVERIFY(s.aguardarPedido(428, &q428));
            QCOMPARE(contarCodigo(s.principal(), 428), 1);
            QCOMPARE(ta->rowCount(), 0);
            QCOMPARE(q428.numero(0), quint64(21));
            QCOMPARE(q428.texto(1), QStringLiteral("2024-03-01 08:30:00"));
            QCOMPARE(q428.texto(2), QStringLiteral("2024-03-10 17:45:59"));
            s.responder(q428, blocoMacros(kMacros));
            s.responder(q435, blocoAusencias({{"7", "Ferias", "2024-03-05", "2024-03-06"}, {"8", "Atestado", "2024-03-08", "2024-03-08"}}));
            // Five macros and two separators: one after "Refeicao <b>", a type 9 with 25201
            // seconds until the next macro, and one after "Fim de jornada", a type 7.
            ESPERAR_IGUAL(t->rowCount(), 7);
            ESPERAR_IGUAL(ta->rowCount(), 2);
            // Two macros share 15:00:01. "Espera" is expected first, although "Direcao" comes
            // earlier in the reply and has the lower id.
            QCOMPARE(coluna(t, 1), (QStringList{"Inicio de jornada", "Refeicao <b>", "", "Espera", "Direcao", "Fim de jornada", ""}));
            // Justification 0 and the unknown id 99 both give an empty text.
            QCOMPARE(coluna(t, 2), (QStringList{"Folga", "", "", "Medico novo", "", "", ""}));
            QCOMPARE(t->item(0, 0)->text(), QLocale::system().toString(dh("2024-03-02 07:00:00"), QLocale::ShortFormat));
            for (int r : {2, 6})
                for (int c = 0; c < 3; ++c) {
                    QCOMPARE(t->item(r, c)->background().color(), QColor(Qt::gray));
                    // The -1 marks a row that stands for no macro, the same value linhasMacros
                    // returns for a separator.
                    QCOMPARE(t->item(r, c)->data(Qt::UserRole).toInt(), -1);
                }
            QCOMPARE(coluna(ta, 0), (QStringList{"Ferias", "Atestado"}));
            QCOMPARE(coluna(ta, 1), (QStringList{"05/03/2024", "08/03/2024"}));

            // The buttons: disabled by the macro reply; a click on a data row enables, on a separator disables.
            auto* editar = campo<QPushButton>(d, "btnEditar");
            QVERIFY(!editar->isEnabled() && !campo<QPushButton>(d, "btnExcluirAusencia")->isEnabled());
            // The current cell is set and the signal emitted separately, because no real mouse
            // click happens here: the first decides which row is used, the second updates the
            // buttons.
            t->setCurrentCell(1, 0);
            emit t->itemClicked(t->item(1, 0));
            QVERIFY(editar->isEnabled() && campo<QPushButton>(d, "btnExcluir")->isEnabled());
            emit t->itemClicked(t->item(2, 1));
            QVERIFY(!editar->isEnabled());
            emit t->itemClicked(t->item(1, 1));
            QVERIFY(editar->isEnabled());
            // The arrow key onto the separator, then Editar and Excluir: the box, no editor, nothing sent.
            t->setFocus();
            // The key moves from row 1 to the separator without an itemClicked, so the buttons
            // stay enabled. The refusal therefore has to come from the button handlers themselves.
            QTest::keyClick(t, Qt::Key_Down);
            QCOMPARE(t->currentRow(), 2);
            const int dialogos = s.prompts().dialogos.size();
            editar->click();
            campo<QPushButton>(d, "btnExcluir")->click();
            QCOMPARE(s.prompts().dialogos.size(), dialogos);
            QCOMPARE(s.prompts().mensagens.size(), 2);
            QCOMPARE(s.prompts().mensagens.at(0).titulo, QStringLiteral("Editar Notificação"));
            QCOMPARE(s.prompts().mensagens.at(1).texto, QStringLiteral("Favor selecione uma justificativa"));

            // Insert: refused before the lists; out of the period "&Não" keeps it open; the start passes.
            QStringList visto;
            s.prompts().respostasDialogo.enqueue([&](QDialog* e) {
                visto << e->windowTitle() << textos(campo<QComboBox>(e, "cbPlaca"));
                quadroTeste tipos, justificativas;
                if (!s.aguardarPedido(362, &tipos) || !s.aguardarPedido(425, &justificativas))
                    return -1;
                auto* placa = campo<QComboBox>(e, "cbPlaca");
                placa->setCurrentIndex(1);
                e->setResult(-1);
                campo<QPushButton>(e, "btnSalvar")->click();
                visto << s.prompts().mensagens.last().texto;
                s.responder(justificativas, blocoJustificativas(kJustificativas));
                s.responder(tipos, blocoTipos(kTipos));
                auto* tipo = campo<QComboBox>(e, "cbTipoEvento");
                auto* just = campo<QComboBox>(e, "cbJustificativa");
                if (!testsupport::esperarAte([tipo, just] { return tipo->count() == 4 && just->count() == 4; }))
                    return -1;
                tipo->setCurrentIndex(3); // Direcao, 5
                just->setCurrentIndex(1); // Folga, 1
                s.prompts().respostasBotao.enqueue(1); // "&Não": the editor's date is now, after the period
                campo<QPushButton>(e, "btnSalvar")->click();
                visto << s.prompts().mensagens.last().titulo << QString::number(e->result())
                      << (e->focusWidget() ? e->focusWidget()->objectName() : QString());
                campo<QDateTimeEdit>(e, "dtData")->setDateTime(dh("2024-03-01 08:30:00"));
                // Taken just before saving, so the difference counts this save alone and not the
                // boxes shown earlier.
                const int caixas = s.prompts().mensagens.size();
                campo<QPushButton>(e, "btnSalvar")->click();
                visto << QString::number(s.prompts().mensagens.size() - caixas);
                return e->result();
            });
            campo<QPushButton>(d, "btnAdicionar")->click();
            QCOMPARE(visto, (QStringList{"Adicionar Ponto", "Selecione...", "AAA0001", "ZZZ9999", "abc1234",
                                         "Tipo de Evento deve ser informado!", "Data fora do intervalo de busca!", "-1",
                                         "dtData", "0"}));
            quadroTeste q429;
            QVERIFY(s.aguardarPedido(429, &q429));
            // A new adjustment has no origin or id yet, so both go out as 0.
            QCOMPARE(q429.numero(0), quint64(0));
            QCOMPARE(q429.numero(1), quint64(0));
            // The date entered was 08:30:00; the request carries the last second of that minute.
            QCOMPARE(q429.texto(2), QStringLiteral("2024-03-01 08:30:59"));
            QCOMPARE(q429.numero(3), quint64(21));
            QCOMPARE(q429.numero(4), quint64(veiculoAAA));
            QCOMPARE(q429.numero(5), quint64(5));
            QCOMPARE(q429.numero(6), quint64(1));
            // Besides checking the reload, this consumes the window's 425 request. Left pending,
            // it could be mistaken for the one the next editor sends.
            QVERIFY(recarga(t, 7));

            // Update "Espera": no plate; the type chosen once both lists are in (justifications first);
            // its date in the period asks nothing; 429 with its origin, id and kept vehicle.
            t->selectRow(3);
            emit t->itemClicked(t->item(3, 0)); // the macro reply disabled the buttons
            visto.clear();
            s.prompts().respostasDialogo.enqueue([&](QDialog* e) {
                visto << e->windowTitle() << QString::number(campo<QComboBox>(e, "cbPlaca")->isHidden());
                quadroTeste tipos, justificativas;
                if (!s.aguardarPedido(362, &tipos) || !s.aguardarPedido(425, &justificativas))
                    return -1;
                auto* tipo = campo<QComboBox>(e, "cbTipoEvento");
                auto* just = campo<QComboBox>(e, "cbJustificativa");
                s.responder(justificativas, blocoJustificativas(kJustificativas));
                if (!testsupport::esperarAte([just] { return just->count() == 4; }))
                    return -1;
                s.responder(tipos, blocoTipos(kTipos));
                if (!testsupport::esperarAte([tipo] { return tipo->count() == 4; }))
                    return -1;
                // Nothing was selected by hand: the editor has found type 3 of the edited macro in
                // the list.
                visto << tipo->currentText();
                just->setCurrentIndex(2);
                const int caixas = s.prompts().mensagens.size();
                campo<QPushButton>(e, "btnSalvar")->click();
                visto << QString::number(s.prompts().mensagens.size() - caixas);
                return e->result();
            });
            campo<QPushButton>(d, "btnEditar")->click();
            QCOMPARE(visto, (QStringList{"Editar Ponto", "1", "Espera", "0"}));
            QVERIFY(s.aguardarPedido(429, &q429));
            QCOMPARE(q429.numero(0), quint64(2));
            QCOMPARE(q429.numero(1), quint64(104));
            // The macro was at 15:00:01 and the field was not touched, yet the request again
            // carries second 59 of the minute.
            QCOMPARE(q429.texto(2), QStringLiteral("2024-03-02 15:00:59"));
            QCOMPARE(q429.numero(3), quint64(21));
            // The macro's own vehicle, kept although the plate combo is hidden in this mode.
            QCOMPARE(q429.numero(4), quint64(600));
            QCOMPARE(q429.numero(5), quint64(3));
            QCOMPARE(q429.numero(6), quint64(2));
            QVERIFY(recarga(t, 7));

            // Delete "Inicio de jornada": the justification row only; 430 with origin, id and justification.
            t->selectRow(0);
            emit t->itemClicked(t->item(0, 2));
            visto.clear();
            s.prompts().respostasDialogo.enqueue([&](QDialog* e) {
                visto << e->windowTitle();
                quadroTeste tipos, justificativas;
                if (!s.aguardarPedido(362, &tipos) || !s.aguardarPedido(425, &justificativas))
                    return -1;
                s.responder(tipos, blocoTipos(kTipos));
                s.responder(justificativas, blocoJustificativas(kJustificativas));
                auto* just = campo<QComboBox>(e, "cbJustificativa");
                if (!testsupport::esperarAte([just] { return just->count() == 4; }))
                    return -1;
                just->setCurrentIndex(1);
                campo<QPushButton>(e, "btnSalvar")->click();
                return e->result();
            });
            campo<QPushButton>(d, "btnExcluir")->click();
            QCOMPARE(visto, QStringList{"Excluir Ponto"});
            quadroTeste q430;
            QVERIFY(s.aguardarPedido(430, &q430));
            QCOMPARE(q430.numero(0), quint64(1));
            QCOMPARE(q430.numero(1), quint64(101));
            QCOMPARE(q430.numero(2), quint64(1));
            QVERIFY(recarga(t, 7));

            // A cancelled editor, of either tab, still asks for both tabs again.
            s.prompts().respostasDialogo.enqueue([&s](QDialog*) {
                // The editor's own list requests, never answered.
                return s.aguardarPedido(362) && s.aguardarPedido(425) ? int(QDialog::Rejected) : -1;
            });
            campo<QPushButton>(d, "btnAdicionar")->click();
            QVERIFY(recarga(t, 7));
            s.prompts().respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Rejected); });
            campo<QPushButton>(d, "btnAdicionarAusencia")->click();
            QVERIFY(recarga(t, 7));
            // The absence tab without a selection: its box.
            emit ta->itemClicked(ta->item(0, 0));
            QVERIFY(campo<QPushButton>(d, "btnExcluirAusencia")->isEnabled());
            // Clearing the selection does not disable the button, so the click still reaches the
            // handler, which finds no row and shows its box.
            ta->clearSelection();
            campo<QPushButton>(d, "btnExcluirAusencia")->click();
            QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Excluir Ausencia"));
            QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Favor selecione uma ausência"));
        }();
        return int(QDialog::Rejected);
    });
    campo<QPushButton>(f.data(), "btnOK")->click();
    QVERIFY(rodou);
    // The insertion and the update make two, the deletion one. The refused and cancelled attempts
    // have added nothing.
    QCOMPARE(contarCodigo(s.principal(), 429), 2);
    QCOMPARE(contarCodigo(s.principal(), 430), 1);
}

// The main window's entry builds one filter per use, runs it and deletes it.
void tst_manutencao_ponto::pelaJanelaPrincipal()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    QString classe;
    QPointer<QDialog> filtro;
    // The class name is copied while the filter exists; the QPointer turns null when it is
    // deleted.
    s.prompts().respostasDialogo.enqueue([&classe, &filtro](QDialog* d) {
        classe = QString::fromLatin1(d->metaObject()->className());
        filtro = d;
        return int(QDialog::Rejected);
    });
    QVERIFY(s.acionar(QStringLiteral("Manutenção de Ponto")));
    QCOMPARE(classe, QStringLiteral("frmFiltroAjusteTempoDirecao"));
    QVERIFY(!filtro);
}

// Creates the QApplication that the widgets need and runs the slots. The .moc include after it is
// required because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(tst_manutencao_ponto)
#include "tst_manutencao_ponto.moc"
