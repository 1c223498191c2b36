// Monthly jobs of the driving-time report: the editor's rules on their own, the editor's form,
// and the job list through the real main window and the scripted central.
#include "cargateste.h"
#include "cliconf.h"
#include "estruturas.h"
#include "frmeditarrotinatd.h"
#include "frmrotinasagendadas.h"
#include "gravadorinterface.h"
#include "protocoloteste.h"
#include "registrojanelas.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include <functional>

using P = protocoloTeste;
using E = frmEditarRotinaTD;

namespace
{
// Finds a child widget by object name and type; findChild searches the whole subtree, so widgets
// nested in group boxes or tabs are found too. A wrong name or a wrong type both give null, and
// the warning names the missing field before the caller uses the pointer.
template <class T>
T* campo(QObject* o, const char* nome)
{
    T* w = o->findChild<T*>(QString::fromLatin1(nome));
    if (!w)
        qWarning("sem o campo %s", nome);
    return w;
}

// A job that passes every check of the editor and that a save writes back unchanged.
stRotinaAgendada rotinaValida(quint32 id, const QString& nome)
{
    // Starting from the window's own new record leaves the fields not set below at the values a
    // new job has.
    stRotinaAgendada r = frmRotinasAgendadas::rotinaNova();
    r.id = id;
    r.nome = nome;
    r.diaProcessamento = 5;
    r.diaInicial = 1;
    r.diaFinal = 31;
    r.consolidadoPdf = 1;
    // A save leaves flags 39 to 69 at 1, as colunasSalvas checks, so they must start at 1 here or
    // a load and save would show differences.
    for (int i = 39; i < 70; ++i)
        r.colunas[i] = 1;
    return r;
}

// The job a 366 frame carries, read back by its parameter ids, and its action.
stRotinaAgendada rotinaDoQuadro(const quadroTeste& q, int* acao)
{
    // The fields are read by parameter id, not by position in the frame; id 0 is the action and
    // the record starts at id 1.
    stRotinaAgendada r;
    *acao = int(q.numero(0));
    r.id = quint32(q.numero(1));
    r.nome = q.texto(2);
    r.grupoMotoristas = qint32(q.numero(3));
    r.tabelaFeriados = qint32(q.numero(4));
    r.diaProcessamento = qint32(q.numero(5));
    r.diaInicial = qint32(q.numero(6));
    r.diaFinal = qint32(q.numero(7));
    r.analiticoCsv = quint8(q.numero(8));
    r.analiticoPdf = quint8(q.numero(9));
    r.consolidadoCsv = quint8(q.numero(10));
    r.consolidadoPdf = quint8(q.numero(11));
    // Ids 12 to 18 carry the seven days of the week, in seconds.
    for (int i = 0; i < 7; ++i)
        r.jornada[i] = qint32(q.numero(12 + i));
    r.eventoCsv = quint8(q.numero(19));
    r.eventoPdf = quint8(q.numero(20));
    r.eventoPorMotorista = quint8(q.numero(21));
    r.detalhadoCsv = quint8(q.numero(22));
    r.detalhadoPdf = quint8(q.numero(23));
    // The ids jump from 23 to 25 here: parameter 24 is not read into the record.
    r.gerarAjustes = quint8(q.numero(25));
    r.analiticoColunasCsv = quint8(q.numero(26));
    r.analiticoColunasPdf = quint8(q.numero(27));
    r.valorExtra = qint32(q.numero(28));
    // Ids 29 to 98 carry the 70 column flags, so flag 37, for example, travels as parameter 66.
    for (int i = 0; i < 70; ++i)
        r.colunas[i] = quint8(q.numero(29 + i));
    return r;
}

// Returns one text listing each differing field with both values, or an empty text when the
// records match. Tests compare it with QString(), so a failure names the fields at fault. A field
// added to the record has to be added here as well, or a difference in it goes unnoticed.
QString diferencas(const stRotinaAgendada& a, const stRotinaAgendada& b)
{
    QStringList d;
    // Widening to qint64 lets one lambda take the unsigned ids, the 8-bit flags and the signed
    // fields, where -1 must stay -1.
    auto cmp = [&d](const char* nome, qint64 x, qint64 y) {
        if (x != y)
            d << QStringLiteral("%1: %2 != %3").arg(QLatin1String(nome)).arg(x).arg(y);
    };
    cmp("id", a.id, b.id);
    if (a.nome != b.nome)
        d << QStringLiteral("nome: %1 != %2").arg(a.nome, b.nome);
    cmp("grupo", a.grupoMotoristas, b.grupoMotoristas);
    cmp("feriados", a.tabelaFeriados, b.tabelaFeriados);
    cmp("proc", a.diaProcessamento, b.diaProcessamento);
    cmp("ini", a.diaInicial, b.diaInicial);
    cmp("fim", a.diaFinal, b.diaFinal);
    cmp("anaCsv", a.analiticoCsv, b.analiticoCsv);
    cmp("anaPdf", a.analiticoPdf, b.analiticoPdf);
    cmp("conCsv", a.consolidadoCsv, b.consolidadoCsv);
    cmp("conPdf", a.consolidadoPdf, b.consolidadoPdf);
    cmp("evCsv", a.eventoCsv, b.eventoCsv);
    cmp("evPdf", a.eventoPdf, b.eventoPdf);
    cmp("evMot", a.eventoPorMotorista, b.eventoPorMotorista);
    cmp("detCsv", a.detalhadoCsv, b.detalhadoCsv);
    cmp("detPdf", a.detalhadoPdf, b.detalhadoPdf);
    cmp("ajustes", a.gerarAjustes, b.gerarAjustes);
    cmp("jorCsv", a.analiticoColunasCsv, b.analiticoColunasCsv);
    cmp("jorPdf", a.analiticoColunasPdf, b.analiticoColunasPdf);
    cmp("extra", a.valorExtra, b.valorExtra);
    // The temporary behind qPrintable lives until the end of the full expression, which is long
    // enough because cmp uses the name before it returns.
    for (int i = 0; i < 7; ++i)
        cmp(qPrintable(QStringLiteral("jornada[%1]").arg(i)), a.jornada[i], b.jornada[i]);
    for (int i = 0; i < 70; ++i)
        if (a.colunas[i] != b.colunas[i])
            d << QStringLiteral("colunas[%1]: %2 != %3").arg(i).arg(a.colunas[i]).arg(b.colunas[i]);
    return d.join(QStringLiteral("; "));
}

// A cache of its own for the editor's tests.
struct cacheEditor
{
    cliConf conf;
    // The database has to be started before the inserts. The contents are fixed for the tests: two
    // driver groups and one holiday table, whose ids 7, 8 and 4 are what the tests look for.
    cacheEditor()
    {
        conf.iniciarBd();
        conf.insGrupoMotorista(7, QStringLiteral("Noite"), 3, 0);
        // The last argument marks the group as deleted; the editor must leave it out of its combo
        // box, which editorNovo checks by the count of 2.
        conf.insGrupoMotorista(8, QStringLiteral("Apagado"), 3, 1);
        conf.insGrupoFeriado(QStringLiteral("4"), QStringLiteral("Nacionais"));
    }
    // Tests declare this cache before their editors, so reverse destruction ends the editors while
    // the database is still open.
    ~cacheEditor() { conf.finalizarBd(); }
};

// The week table is used through its row 0: columns 0 to 6 are the days and column 7 is the total.
// Setting the text of a returned item fires the table's change signal, which is how the tests
// imitate typing.
QTableWidgetItem* celula(QDialog* e, int coluna)
{
    return campo<QTableWidget>(e, "twJornadaDiaria")->item(0, coluna);
}

// Eight texts: the seven days followed by the weekly total.
QStringList semana(QDialog* e)
{
    QStringList l;
    for (int i = 0; i < 8; ++i)
        l << celula(e, i)->text();
    return l;
}

// Fills a new job's form so that it passes every check.
void formularioValido(QDialog* e)
{
    campo<QLineEdit>(e, "leNome")->setText(QStringLiteral("Mensal"));
    campo<QCheckBox>(e, "cbConPDF")->setChecked(true);
    // Index 0 is the empty entry, so in the day combos the index equals the day: 1, 31 and 5 here
    // give the same period and processing day as rotinaValida.
    campo<QComboBox>(e, "cbDiaIni")->setCurrentIndex(1);
    campo<QComboBox>(e, "cbDiaFim")->setCurrentIndex(31);
    campo<QComboBox>(e, "cbDiaProc")->setCurrentIndex(5);
}

using preparo = std::function<void(QDialog*)>;

// Counts the command frames with this code that the scripted server has received so far. A frame
// still on its way is not counted, so a test that expects zero first waits for a later request, as
// lista does.
int contarCodigo(servidorTeste& s, quint16 codigo)
{
    int n = 0;
    for (const quadroTeste& q : s.recebidos())
        n += q.tipo == 'C' && q.codigo == codigo;
    return n;
}
} // namespace

// QtTest stores column values in a QVariant, so the function type needs a metatype. The macro has
// to stand at global scope, outside the unnamed namespace, and before the rows that use the type.
Q_DECLARE_METATYPE(preparo)

class tst_rotinas_agendadas : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase first and then the slots in the order declared here. A slot ending
    // in _data supplies the rows for the slot of the same name and is not run as a test itself.
    void initTestCase();
    void celulaDia_data();
    void celulaDia();
    void totais();
    void datas_data();
    void datas();
    void duplicado_data();
    void duplicado();
    void editorNovo();
    void checagens_data();
    void checagens();
    void nomesRepetidos();
    void colunasSalvas();
    void gerenciadora();
    void ligacoesDiretas();
    void lista();
    void salvarPeloEditor();
    void saidaFechaEditor();
};

void tst_rotinas_agendadas::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    // A fixed default locale keeps locale-dependent text the same on every machine that runs the
    // tests.
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
}

// Each row pairs a typed text with what the cell must show. One-digit parts are padded, and an
// empty text or "dsr" in lower case becomes DSR. Text that is no valid time, including 24:00 and
// 10:60, becomes 00:00: bad input counts as zero hours, not as a rest day.
void tst_rotinas_agendadas::celulaDia_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("escrito");
    QTest::newRow("hora só") << "8" << "08:00";
    QTest::newRow("minuto de um dígito") << "7:5" << "07:05";
    QTest::newRow("completo") << "23:59" << "23:59";
    QTest::newRow("vazio") << "" << "DSR";
    QTest::newRow("dsr minúsculo") << "dsr" << "DSR";
    QTest::newRow("24 horas") << "24:00" << "00:00";
    QTest::newRow("minuto 60") << "10:60" << "00:00";
    QTest::newRow("texto") << "abc" << "00:00";
}

void tst_rotinas_agendadas::celulaDia()
{
    QFETCH(QString, digitado);
    QFETCH(QString, escrito);
    QCOMPARE(E::lerCelulaDia(digitado), escrito);
}

void tst_rotinas_agendadas::totais()
{
    // Five times 8:48 is 5 × 528 = 2640 minutes, which is 44:00; the 00:00 and the DSR add
    // nothing.
    QCOMPARE(E::totalJornada({"08:48", "08:48", "08:48", "08:48", "08:48", "00:00", "DSR"}), QStringLiteral("44:00"));
    // The total does not wrap at 24 hours: 7 × 1439 = 10073 minutes, which is 167 hours and 53
    // minutes.
    QCOMPARE(E::totalJornada(QVector<QString>(7, QStringLiteral("23:59")).toList()), QStringLiteral("167:53"));
    // Unreadable text counts as zero, like DSR, and the hours of a total are not padded: 0:05,
    // while a day cell would show 00:05.
    QCOMPARE(E::totalJornada({"DSR", "abc", "00:05"}), QStringLiteral("0:05"));
}

void tst_rotinas_agendadas::datas_data()
{
    // A day of -1 means that none is chosen, and an empty expected text stands for an invalid
    // date.
    QTest::addColumn<QDate>("hoje");
    QTest::addColumn<int>("P");
    QTest::addColumn<int>("I");
    QTest::addColumn<int>("F");
    QTest::addColumn<QString>("processamento");
    QTest::addColumn<QString>("inicio");
    QTest::addColumn<QString>("fim");
    // On 15 December the 10th has already passed, so processing falls on 10 January 2027 and the
    // period is taken from the month before it, 1 to 31 December 2026.
    QTest::newRow("mês seguinte") << QDate(2026, 12, 15) << 10 << 1 << 31 << "10/01/2027" << "01/12/2026" << "31/12/2026";
    // The first day, 21, comes after the last day, 20, so the period has to start one month
    // earlier than it ends: 21 December to 20 January.
    QTest::newRow("período que atravessa o mês")
        << QDate(2027, 1, 20) << 5 << 21 << 20 << "05/02/2027" << "21/12/2026" << "20/01/2027";
    // April has no day 31, so processing slips to 1 May. The period still belongs to the month
    // before April, not the one before May, which gives 1 to 31 March.
    QTest::newRow("dia 31 em abril") << QDate(2027, 4, 10) << 31 << 1 << 31 << "01/05/2027" << "01/03/2027" << "31/03/2027";
    // A processing day equal to today already counts as gone: the next one would be 31 February,
    // which slips to 1 March, and the period is January.
    QTest::newRow("31 de janeiro") << QDate(2027, 1, 31) << 31 << 1 << 31 << "01/03/2027" << "01/01/2027" << "31/01/2027";
    // Equal days give a period of a single day; the start moves back a month only when it is
    // greater than the end.
    QTest::newRow("início igual ao fim") << QDate(2026, 12, 15) << 10 << 15 << 15 << "10/01/2027" << "15/12/2026" << "15/12/2026";
    // The start is worked out from the end, so without a last day both period dates are invalid.
    QTest::newRow("sem dia final") << QDate(2026, 12, 15) << 10 << 1 << -1 << "10/01/2027" << "" << "";
    // The end does not depend on the start and is still given when the first day is missing.
    QTest::newRow("sem dia inicial") << QDate(2026, 12, 15) << 10 << -1 << 31 << "10/01/2027" << "" << "31/12/2026";
    // All dates hang on the processing day; without it the period stays empty even with both of
    // its days chosen.
    QTest::newRow("sem processamento") << QDate(2026, 12, 15) << -1 << 1 << 31 << "" << "" << "";
}

void tst_rotinas_agendadas::datas()
{
    QFETCH(QDate, hoje);
    // This local P hides the file-wide alias for the protocol class until the function ends.
    QFETCH(int, P);
    QFETCH(int, I);
    QFETCH(int, F);
    // Passing today's date as an argument keeps the rule independent of the clock, so the month
    // ends can be tested on any day.
    const E::datasPrevia d = E::atualizarDatas(hoje, P, I, F);
    const auto t = [](const QDate& x) { return x.isValid() ? x.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
    QTEST(t(d.processamento), "processamento");
    QTEST(t(d.inicio), "inicio");
    QTEST(t(d.fim), "fim");
}

// Each row changes both jobs in one way, then only the second job in another, and gives the label
// of the report they still repeat. An empty label means no duplicate. A report is repeated only
// when both jobs ask for it and the parameters that matter to it are equal.
void tst_rotinas_agendadas::duplicado_data()
{
    using ajuste = std::function<void(stRotinaAgendada&)>;
    QTest::addColumn<ajuste>("ambas");
    QTest::addColumn<ajuste>("soOutra");
    QTest::addColumn<QString>("rotulo");
    const auto nada = [](stRotinaAgendada&) {};
    QTest::newRow("consolidado PDF") << ajuste([](stRotinaAgendada& r) { r.consolidadoPdf = 1; }) << ajuste(nada)
                                     << "Consolidado PDF";
    // Two reports are repeated here, and only one label comes back. It follows the fixed order of
    // the comparison, where Analítico CSV comes before Detalhado PDF, not the order in which the
    // flags are set.
    QTest::newRow("primeiro tipo em comum vence")
        << ajuste([](stRotinaAgendada& r) { r.detalhadoPdf = 1; r.analiticoCsv = 1; }) << ajuste(nada) << "Analítico CSV";
    // CSV against PDF of the same report is no repetition; each output format is compared by
    // itself.
    QTest::newRow("nenhum tipo em comum")
        << ajuste([](stRotinaAgendada& r) { r.analiticoCsv = 1; })
        << ajuste([](stRotinaAgendada& r) { r.analiticoCsv = 0; r.analiticoPdf = 1; }) << "";
    // The next three rows change one shared parameter each, the first day, the driver group and
    // the adjustments flag, and each change alone is enough to make the jobs distinct.
    QTest::newRow("outro dia inicial") << ajuste([](stRotinaAgendada& r) { r.consolidadoPdf = 1; })
                                       << ajuste([](stRotinaAgendada& r) { r.diaInicial = 2; }) << "";
    QTest::newRow("outro grupo") << ajuste([](stRotinaAgendada& r) { r.consolidadoPdf = 1; })
                                 << ajuste([](stRotinaAgendada& r) { r.grupoMotoristas = 9; }) << "";
    QTest::newRow("outros ajustes") << ajuste([](stRotinaAgendada& r) { r.consolidadoPdf = 1; })
                                    << ajuste([](stRotinaAgendada& r) { r.gerarAjustes = 1; }) << "";
    // For the event report the per-driver flag is part of the comparison, so a CSV for all drivers
    // and a CSV per driver may coexist.
    QTest::newRow("evento CSV, por motorista diferente")
        << ajuste([](stRotinaAgendada& r) { r.eventoCsv = 1; })
        << ajuste([](stRotinaAgendada& r) { r.eventoPorMotorista = 1; }) << "";
    QTest::newRow("evento PDF, por motorista igual")
        << ajuste([](stRotinaAgendada& r) { r.eventoPdf = 1; r.eventoPorMotorista = 1; }) << ajuste(nada)
        << "Relatório por evento PDF";
    QTest::newRow("detalhado PDF") << ajuste([](stRotinaAgendada& r) { r.detalhadoPdf = 1; }) << ajuste(nada)
                                   << "Detalhado PDF";
    // An optional column changes the content of the analytic journey report, so a different flag
    // 21 makes the two reports distinct.
    QTest::newRow("jornada CSV, coluna opcional diferente")
        << ajuste([](stRotinaAgendada& r) { r.analiticoColunasCsv = 1; })
        << ajuste([](stRotinaAgendada& r) { r.colunas[21] = 1; }) << "";
    // Flag 23, the shift-change box, is left out of that comparison: the jobs differ in it and
    // still count as duplicates.
    QTest::newRow("jornada PDF, só troca de turno diferente")
        << ajuste([](stRotinaAgendada& r) { r.analiticoColunasPdf = 1; })
        << ajuste([](stRotinaAgendada& r) { r.colunas[23] = 1; }) << "Analítico de jornada PDF";
    // Flags 38 and 37 are not columns but requests for a report of their own: the consolidated
    // journey report as CSV and as PDF.
    QTest::newRow("consolidado de jornada CSV") << ajuste([](stRotinaAgendada& r) { r.colunas[38] = 1; })
                                                << ajuste(nada) << "Consolidado de jornada CSV";
    QTest::newRow("consolidado de jornada PDF") << ajuste([](stRotinaAgendada& r) { r.colunas[37] = 1; })
                                                << ajuste(nada) << "Consolidado de jornada PDF";
}

Q_DECLARE_METATYPE(std::function<void(stRotinaAgendada&)>)

void tst_rotinas_agendadas::duplicado()
{
    using ajuste = std::function<void(stRotinaAgendada&)>;
    QFETCH(ajuste, ambas);
    QFETCH(ajuste, soOutra);
    stRotinaAgendada a = rotinaValida(1, QStringLiteral("A"));
    // The base job asks for Consolidado PDF. Left on, it would be a report in common in every row
    // and would spoil those that expect another label or none.
    a.consolidadoPdf = 0;
    // Both jobs keep id 1 and name A, and rows still expect a duplicate, so the comparison looks
    // at parameters alone. Not comparing a job with itself is up to whoever calls it.
    stRotinaAgendada b = a;
    ambas(a);
    ambas(b);
    // Has to come after the shared change, because a row may take back in the second job what was
    // set in both, as the row without a common report does.
    soOutra(b);
    QTEST(E::relatorioDuplicado(a, b), "rotulo");
}

// A new job: the title, the fixed first entries, the cells at 7:00 and 44:00 until one changes,
// the per-driver box following the event boxes, mark and unmark all.
void tst_rotinas_agendadas::editorNovo()
{
    cacheEditor c;
    stRotinaAgendada r = frmRotinasAgendadas::rotinaNova();
    QList<stRotinaAgendada> lista;
    // The editor receives the job and the list by address, and a save writes into that job; both
    // are declared first so that they outlive the dialog.
    E e(nullptr, &c.conf, &r, &lista);
    QCOMPARE(e.windowTitle(), QStringLiteral("Agendamento Mensal Tempo de Direção - Novo Agendamento"));
    auto* grupos = campo<QComboBox>(&e, "cbMotoGrupos");
    QCOMPARE(grupos->count(), 2); // "Todos os Motoristas" and the group not deleted
    QCOMPARE(grupos->itemText(0), QStringLiteral("Todos os Motoristas"));
    QCOMPARE(grupos->itemText(1), QStringLiteral("Noite"));
    auto* feriados = campo<QComboBox>(&e, "cbFeriados");
    QCOMPARE(feriados->count(), 2);
    QCOMPARE(feriados->itemData(1).toInt(), 4);
    QCOMPARE(campo<QComboBox>(&e, "cbDiaProc")->count(), 32);
    // Seven days of 7:00 would add up to 49:00; the 44:00 is the starting text of the total, which
    // is not computed until a cell changes.
    QCOMPARE(semana(&e), (QStringList{"7:00", "7:00", "7:00", "7:00", "7:00", "7:00", "7:00", "44:00"}));
    celula(&e, 2)->setText(QStringLiteral("8"));
    // The first change recomputes the total from all seven cells, 6 × 7 + 8 = 50 hours. Only the
    // edited cell is rewritten as 08:00; the others keep their unpadded 7:00.
    QCOMPARE(semana(&e), (QStringList{"7:00", "7:00", "08:00", "7:00", "7:00", "7:00", "7:00", "50:00"}));
    celula(&e, 6)->setText(QStringLiteral("dsr"));
    QCOMPARE(celula(&e, 6)->text(), QStringLiteral("DSR"));
    // The rest day takes its 7 hours out of the total: 50 - 7 = 43.
    QCOMPARE(celula(&e, 7)->text(), QStringLiteral("43:00"));

    auto* porMotorista = campo<QCheckBox>(&e, "cbEventoPorMotorista");
    QVERIFY(!porMotorista->isEnabled());
    campo<QCheckBox>(&e, "cbEventoPDF")->setChecked(true);
    QVERIFY(porMotorista->isEnabled());
    porMotorista->setChecked(true);
    // Removing the last event report must clear the per-driver mark as well as disable the box, so
    // that no mark stays behind in a box the user cannot reach.
    campo<QCheckBox>(&e, "cbEventoPDF")->setChecked(false);
    QVERIFY(!porMotorista->isEnabled());
    QVERIFY(!porMotorista->isChecked());

    // click() is used because it emits clicked as a user's click does, which setChecked would not.
    campo<QRadioButton>(&e, "rb_marcar_todos")->click();
    for (const char* n : {"cb_csv_ana", "cb_pdf_ana", "cb_espera_total_ana", "cb_houve_troca_turno", "cb_descanso_semanal_ana"})
        QVERIFY2(campo<QCheckBox>(&e, n)->isChecked(), n);
    campo<QRadioButton>(&e, "rb_desmarcar_todos")->click();
    QVERIFY(!campo<QRadioButton>(&e, "rb_marcar_todos")->isChecked());
    for (const char* n : {"cb_csv_ana", "cb_pdf_ana", "cb_espera_trinta_ana", "cb_hr_trab_semana_ana"})
        QVERIFY2(!campo<QCheckBox>(&e, n)->isChecked(), n);

    // The preview follows the day combos; the empty entry leaves it as it was.
    auto* proc = campo<QComboBox>(&e, "cbDiaProc");
    proc->setCurrentIndex(10);
    const QString previa = campo<QLabel>(&e, "lbDataProc")->text();
    // The expected text comes from the same rule that datas checks. The period days can be -1
    // because the processing date does not depend on them.
    QCOMPARE(previa, E::atualizarDatas(QDate::currentDate(), 10, -1, -1).processamento.toString("dd/MM/yyyy"));
    proc->setCurrentIndex(0);
    QCOMPARE(campo<QLabel>(&e, "lbDataProc")->text(), previa);
}

void tst_rotinas_agendadas::checagens_data()
{
    // Each row is a function that spoils a valid form in one place, with the title and text of the
    // box expected from the save. An empty title means that the save must succeed.
    QTest::addColumn<preparo>("estragar");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("texto");
    QTest::newRow("1 nome vazio") << preparo([](QDialog* e) { campo<QLineEdit>(e, "leNome")->clear(); })
                                  << "Nome Agendamento" << "O Nome do Agendamento deve ser preenchido.";
    QTest::newRow("2 nome com hífen") << preparo([](QDialog* e) { campo<QLineEdit>(e, "leNome")->setText("Mensal-1"); })
                                      << "Nome Agendamento"
                                      << "O Nome do Agendamento deve conter apenas letras, números, espaço ou _.";
    // Accented letters count as forbidden characters too: the ê alone is enough for the refusal.
    QTest::newRow("2 nome acentuado") << preparo([](QDialog* e) { campo<QLineEdit>(e, "leNome")->setText("Mês"); })
                                      << "Nome Agendamento"
                                      << "O Nome do Agendamento deve conter apenas letras, números, espaço ou _.";
    QTest::newRow("3 sem grupo") << preparo([](QDialog* e) { campo<QComboBox>(e, "cbMotoGrupos")->setCurrentIndex(-1); })
                                 << "Grupo de Motoristas (telemetria)" << "Selecione um grupo de Motoristas.";
    QTest::newRow("4 sem relatório") << preparo([](QDialog* e) { campo<QCheckBox>(e, "cbConPDF")->setChecked(false); })
                                     << "Relatório" << "Selecione ao menos um tipo de Relatório.";
    QTest::newRow("5 dia inicial vazio") << preparo([](QDialog* e) { campo<QComboBox>(e, "cbDiaIni")->setCurrentIndex(0); })
                                         << "Dia Inicial do Período" << "Selecione o Dia Inicial do Período.";
    QTest::newRow("6 dia final sem entrada") << preparo([](QDialog* e) { campo<QComboBox>(e, "cbDiaFim")->setCurrentIndex(-1); })
                                             << "Dia Final do Período" << "Selecione o Dia Final do Período.";
    QTest::newRow("7 processamento vazio") << preparo([](QDialog* e) { campo<QComboBox>(e, "cbDiaProc")->setCurrentIndex(0); })
                                           << "Processamento do Relatório"
                                           << "Selecione o Dia do Processamento do Relatório.";
    // An emptied cell and a typed "dsr" both end up as DSR, so together they break the limit of
    // one rest day.
    QTest::newRow("8 dois DSR") << preparo([](QDialog* e) { celula(e, 0)->setText(""); celula(e, 1)->setText("dsr"); })
                                << "Jornada de Trabalho Semanal"
                                << "A Jornada de Trabalho Semanal deve conter apenas um dia marcado como DSR.";
    // The name is not trimmed before the check, so three spaces are neither empty nor forbidden.
    QTest::newRow("nome de brancos passa") << preparo([](QDialog* e) { campo<QLineEdit>(e, "leNome")->setText("   "); })
                                           << "" << "";
    QTest::newRow("um DSR passa") << preparo([](QDialog* e) { celula(e, 6)->setText("DSR"); }) << "" << "";
    QTest::newRow("nenhum DSR passa") << preparo([](QDialog*) {}) << "" << "";
    QTest::newRow("só um relatório de jornada passa")
        << preparo([](QDialog* e) {
               // With the last ordinary report removed, a consolidated journey report alone still
               // satisfies the rule of at least one report.
               campo<QCheckBox>(e, "cbConPDF")->setChecked(false);
               campo<QCheckBox>(e, "cb_csv_cons")->setChecked(true);
           })
        << "" << "";
}

// Each check alone, with its text and title; the dialog stays open. The others save.
void tst_rotinas_agendadas::checagens()
{
    QFETCH(preparo, estragar);
    QFETCH(QString, titulo);
    QFETCH(QString, texto);
    cacheEditor c;
    // Records the message boxes raised from here on, so the click on save can be judged by the
    // titles and texts collected.
    GravadorInterface g;
    stRotinaAgendada r = frmRotinasAgendadas::rotinaNova();
    QList<stRotinaAgendada> lista;
    E e(nullptr, &c.conf, &r, &lista);
    formularioValido(&e);
    estragar(&e);
    // -1 is neither Accepted (1) nor Rejected (0), so finding it unchanged after the click proves
    // that the dialog was not closed.
    e.setResult(-1);
    campo<QPushButton>(&e, "btnSave")->click();
    if (titulo.isEmpty()) {
        QVERIFY(g.mensagens.isEmpty());
        QCOMPARE(e.result(), int(QDialog::Accepted));
        QCOMPARE(r.nome, campo<QLineEdit>(&e, "leNome")->text()); // stored as typed, blanks included
        return;
    }
    QCOMPARE(g.mensagens.size(), 1);
    QCOMPARE(g.mensagens.at(0).titulo, titulo);
    QCOMPARE(g.mensagens.at(0).texto, texto);
    QCOMPARE(e.result(), -1);
}

// A name repeated in another letter case is refused; an edited job keeps its own name; the
// duplicate box names both jobs.
void tst_rotinas_agendadas::nomesRepetidos()
{
    cacheEditor c;
    GravadorInterface g;
    QList<stRotinaAgendada> lista{rotinaValida(10, QStringLiteral("Mensal")), rotinaValida(11, QStringLiteral("Outra"))};
    // Both jobs come from the same base and would already repeat Consolidado PDF; moving this one
    // to CSV makes the starting list free of duplicates.
    lista[1].consolidadoPdf = 0;
    lista[1].consolidadoCsv = 1;
    {
        stRotinaAgendada r = frmRotinasAgendadas::rotinaNova();
        E e(nullptr, &c.conf, &r, &lista);
        formularioValido(&e);
        campo<QLineEdit>(&e, "leNome")->setText(QStringLiteral("MENSAL"));
        campo<QPushButton>(&e, "btnSave")->click();
        QCOMPARE(g.mensagens.size(), 1);
        QCOMPARE(g.mensagens.at(0).titulo, QStringLiteral("Nome do Agendamento duplicado"));
        QCOMPARE(g.mensagens.at(0).texto, QStringLiteral("O Nome do Agendamento já existe!"));
        QVERIFY(e.result() != QDialog::Accepted);
    }
    {
        // A copy of a listed job with its id 11. The list still holds the original, so the save
        // has to recognise the same job and skip it in both the name and the duplicate check.
        stRotinaAgendada r = lista.at(1);
        E e(nullptr, &c.conf, &r, &lista);
        QCOMPARE(e.windowTitle(), QStringLiteral("Agendamento Mensal Tempo de Direção - Outra"));
        campo<QPushButton>(&e, "btnSave")->click();
        // The recorder is shared by both blocks: the one message is still that of the block above.
        QCOMPARE(g.mensagens.size(), 1); // its own name, no box
        QCOMPARE(e.result(), int(QDialog::Accepted));
        // Asking for the other job's consolidated PDF repeats it.
        campo<QCheckBox>(&e, "cbConPDF")->setChecked(true);
        // The save above left Accepted in the dialog, so the marker is set again before the next
        // attempt.
        e.setResult(-1);
        campo<QPushButton>(&e, "btnSave")->click();
        QCOMPARE(g.mensagens.size(), 2);
        QCOMPARE(g.mensagens.at(1).titulo, QStringLiteral("Relatório duplicado"));
        QCOMPARE(g.mensagens.at(1).texto,
                 QStringLiteral("Os parametros cadastrados para o agendamento Outra são iguais ao existente no "
                                "agendamento Mensal para o relatório Consolidado PDF.\nFavor alterar os parametros do "
                                "agendamento Outra para evitar duplicidade de informações, se não houver necessidade "
                                "de alteração, aguardar a geração dos dados no agendamento Mensal."));
        QCOMPARE(e.result(), -1);
    }
}

// The 70 column flags with and without an analytic journey report; a load then a save gives
// back every field.
void tst_rotinas_agendadas::colunasSalvas()
{
    cacheEditor c;
    GravadorInterface g;
    QList<stRotinaAgendada> lista;
    stRotinaAgendada r = rotinaValida(20, QStringLiteral("Jornada"));
    for (int i = 0; i < 70; ++i)
        r.colunas[i] = quint8(i % 2); // nothing like what a save writes
    // A value that no step of this test enters in the form; it must come through the load and the
    // save untouched.
    r.valorExtra = 77;
    {
        E e(nullptr, &c.conf, &r, &lista);
        campo<QCheckBox>(&e, "cb_csv_ana")->setChecked(true);
        campo<QCheckBox>(&e, "cb_espera_total_ana")->setChecked(true);   // 7, and 28 follows
        // Flag 9 was loaded as 1, since 9 is odd, so unticking the box is a real change.
        campo<QCheckBox>(&e, "cb_hr_noturna_reduzida_ana")->setChecked(false); // 9, and 30 follows
        campo<QCheckBox>(&e, "cb_houve_troca_turno")->setChecked(true);  // 23
        campo<QCheckBox>(&e, "cb_pdf_cons")->setChecked(true);           // 37
        campo<QPushButton>(&e, "btnSave")->click();
        QCOMPARE(e.result(), int(QDialog::Accepted));
    }
    QCOMPARE(r.analiticoColunasCsv, quint8(1));
    QCOMPARE(r.analiticoColunasPdf, quint8(0));
    QCOMPARE(r.valorExtra, 77);
    for (int i = 0; i < 70; ++i) {
        int esperado = 1;
        // After a save with an analytic journey report every flag is 1 except those bound to
        // boxes. 9 and its follower 30 were unticked, and 38 was loaded as 0. The five untouched
        // boxes keep their loaded parity: 11 and 21 are 1, while 8, 20 and 22 are 0. Flag 29 is 1
        // although 8 is 0, so not every optional flag has a follower.
        if (i == 9 || i == 30 || i == 38)
            esperado = 0;
        else if (i == 8 || i == 11 || i == 20 || i == 21 || i == 22)
            esperado = 1 % 2 == i % 2 ? 1 : 0; // the loaded boxes
        QVERIFY2(r.colunas[i] == esperado, qPrintable(QStringLiteral("coluna %1").arg(i)));
    }
    // Without an analytic journey report: the eight optional flags 0, the others as held.
    stRotinaAgendada antes = r;
    {
        E e(nullptr, &c.conf, &r, &lista);
        // The PDF of the same report was never ticked, so this leaves no analytic journey report.
        // The save still passes the report check because the consolidated PDF remains chosen.
        campo<QCheckBox>(&e, "cb_csv_ana")->setChecked(false);
        campo<QPushButton>(&e, "btnSave")->click();
        QCOMPARE(e.result(), int(QDialog::Accepted));
    }
    // Only the optional flags are cleared; flag 28, which followed 7 in the first save, keeps its
    // 1.
    for (int i : {7, 8, 9, 11, 20, 21, 22, 23})
        antes.colunas[i] = 0;
    antes.analiticoColunasCsv = 0;
    QCOMPARE(diferencas(r, antes), QString());
    // A save of an unchanged job gives it back.
    {
        E e(nullptr, &c.conf, &r, &lista);
        campo<QPushButton>(&e, "btnSave")->click();
    }
    QCOMPARE(diferencas(r, antes), QString());
    // The list is empty and each form was valid, so none of the three saves may have raised a box.
    QVERIFY(g.mensagens.isEmpty());
}

// A managing company does not see "Gerar Com Ajustes"; the loaded flag is kept.
void tst_rotinas_agendadas::gerenciadora()
{
    cacheEditor c;
    c.conf.setGerenciadora(true);
    QList<stRotinaAgendada> lista;
    stRotinaAgendada r = rotinaValida(30, QStringLiteral("Ajustada"));
    r.gerarAjustes = 1;
    E e(nullptr, &c.conf, &r, &lista);
    // The dialog is not shown in this test, so isVisible would be false for every widget; isHidden
    // is true only for one hidden explicitly.
    QVERIFY(campo<QCheckBox>(&e, "cbGerarAjustes")->isHidden());
    campo<QPushButton>(&e, "btnSave")->click();
    QCOMPARE(e.result(), int(QDialog::Accepted));
    QCOMPARE(r.gerarAjustes, quint8(1));
    // The other half of the rule: a new job has no loaded flag to keep, so the hidden box must
    // save as 0.
    stRotinaAgendada nova = frmRotinasAgendadas::rotinaNova();
    E n(nullptr, &c.conf, &nova, &lista);
    formularioValido(&n);
    campo<QPushButton>(&n, "btnSave")->click();
    QCOMPARE(nova.gerarAjustes, quint8(0));
}

// The job record and the job list are passed as pointers valid only during the emission.
void tst_rotinas_agendadas::ligacoesDiretas()
{
    int n = 0;
    // Returns the table of signal connections and writes its length to n.
    const linhaLigacao* l = tabelaLigacoes(&n);
    int diretas = 0;
    for (int i = 0; i < n; ++i) {
        const QByteArray sinal(l[i].sinal);
        if (sinal == "inserirAtualizaRotinaAgendada" || sinal == "getRotinasAgendadasOK") {
            // A direct connection runs the slot inside the emit, while the sender's record or list
            // still exists. A queued one would deliver the bare pointer after the sender has
            // returned, when it may point to nothing.
            QCOMPARE(int(l[i].tipo), int(Qt::DirectConnection));
            ++diretas;
        }
    }
    // Without this count the test would pass with nothing checked if one of the signals were
    // renamed or left the table.
    QCOMPARE(diretas, 2);
}

// Opening asks for the driver groups, the holiday tables and the jobs in this order; the rows
// are ordered by group, period and name, and edit and delete act on the job shown in the row.
void tst_rotinas_agendadas::lista()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    auto* w = s.janela<frmRotinasAgendadas>();
    QVERIFY(w);
    // Drops the frames of the login, so that the order collected below holds only what opening the
    // window asks for.
    s.principal().limparRecebidos();
    QVERIFY(s.acionar(QStringLiteral("&Agendamento Mensal")));
    quadroTeste q207, q347, q367;
    QVERIFY(s.aguardarPedido(207, &q207));
    QVERIFY(s.aguardarPedido(347, &q347));
    QVERIFY(s.aguardarPedido(367, &q367));
    // The three waits above prove that the requests arrived but not their order, which is read
    // from the list of received frames.
    QList<quint16> ordem;
    for (const quadroTeste& q : s.principal().recebidos())
        if (q.tipo == 'C' && (q.codigo == 207 || q.codigo == 347 || q.codigo == 367))
            ordem << q.codigo;
    QCOMPARE(ordem, (QList<quint16>{207, 347, 367}));
    QVERIFY(w->isVisible());
    // The name of group 7 holds & and <b> on purpose for the tooltip check below; group 8 is sent
    // as deleted.
    s.responder(q207, cargaTeste::blocoArrays({P::bloco({P::u32(0, 7), P::latin1(1, "Noite & <b>"), P::u32(2, 3), P::u32(3, 0)}),
                                               P::bloco({P::u32(0, 8), P::latin1(1, "Apagado"), P::u32(2, 3), P::u32(3, 1)})}));
    // The cache keeps the deleted group as well, unlike the editor's combo box, so both are
    // counted.
    ESPERAR_IGUAL(s.conf().getGrupoMotorista().size(), 2);

    auto* t = campo<QTableWidget>(w, "twRotinas");
    // No jobs: the three headers; edit, delete and double click do nothing.
    s.responder(q367, cargaTeste::blocoArrays({}));
    // The row count is no sign that the empty answer was handled, as it stays at 0, so the wait is
    // on the header text. The expected text includes a soft hyphen (U+00AD), which does not show
    // but counts in a comparison.
    ESPERAR_IGUAL(t->horizontalHeaderItem(1)->text(), QStringLiteral("Perí\u00adodo"));
    QCOMPARE(t->rowCount(), 0);
    const int dialogos = s.prompts().dialogos.size();
    const int caixas = s.prompts().mensagens.size();
    campo<QPushButton>(w, "btnEditar")->click();
    campo<QPushButton>(w, "btnExcluir")->click();
    QCOMPARE(s.prompts().dialogos.size(), dialogos);
    QCOMPARE(s.prompts().mensagens.size(), caixas);

    stRotinaAgendada todos1 = rotinaValida(1, QStringLiteral("Zeta"));
    todos1.grupoMotoristas = -1;
    stRotinaAgendada todos2 = rotinaValida(2, QStringLiteral("Alfa"));
    stRotinaAgendada noite = rotinaValida(3, QStringLiteral("Beta"));
    noite.grupoMotoristas = 7;
    stRotinaAgendada apagado = rotinaValida(4, QStringLiteral("Gama"));
    apagado.grupoMotoristas = 8;
    stRotinaAgendada semDias = rotinaValida(5, QStringLiteral("Delta"));
    semDias.grupoMotoristas = -1;
    semDias.diaInicial = -1;
    semDias.diaFinal = -1;
    emit w->getRotinasAgendadasTD(w);
    quadroTeste q;
    QVERIFY(s.aguardarPedido(367, &q));
    // The jobs go out in an order that differs from the expected rows, so that a list shown as
    // received would fail.
    s.responder(q, cargaTeste::blocoRotinas({todos1, noite, todos2, apagado, semDias}));
    ESPERAR_IGUAL(t->rowCount(), 5);
    QStringList linhas;
    for (int i = 0; i < t->rowCount(); ++i)
        linhas << t->item(i, 0)->text() + QLatin1Char('|') + t->item(i, 1)->text() + QLatin1Char('|') + t->item(i, 2)->text();
    // The deleted group has no name to show, and its empty text sorts first. Among the jobs for
    // all drivers the period decides before the name: the missing days, shown as -01, put Delta
    // ahead, and then Alfa comes before Zeta.
    QCOMPARE(linhas, (QStringList{"|De 01 até 31|Gama", "Noite & <b>|De 01 até 31|Beta", "Todos os Motoristas|De -01 até -01|Delta",
                                  "Todos os Motoristas|De 01 até 31|Alfa", "Todos os Motoristas|De 01 até 31|Zeta"}));
    // The group's name is plain text in its tooltip.
    QVERIFY(t->item(1, 0)->toolTip().contains(QStringLiteral("&lt;b&gt;")));
    // Qt tooltips render text that looks like HTML as rich text, so the name is escaped there,
    // while the table cell shows it raw.
    QVERIFY(!t->item(1, 0)->toolTip().contains(QStringLiteral("<b>")));

    // Editing the row of "Alfa" edits that job (the editor is cancelled: nothing goes out).
    QString editado;
    // The answer has to be queued before the double click, because the editor runs inside that
    // signal. The function plays the user, and its return value becomes the result of the dialog.
    s.prompts().respostasDialogo.enqueue([&editado](QDialog* d) {
        editado = campo<QLineEdit>(d, "leNome")->text();
        return int(QDialog::Rejected);
    });
    // Row 3 shows Alfa, while index 3 of the answer is Gama; taking the row for an index into the
    // received list would open the wrong job.
    t->setCurrentCell(3, 0);
    emit t->itemDoubleClicked(t->item(3, 0));
    QCOMPARE(editado, QStringLiteral("Alfa"));

    // Delete: the question with the name; "&Não" sends nothing.
    t->setCurrentCell(4, 1);
    // Answers are given by button index: 0 is "&Sim" and 1 is "&Não".
    s.prompts().respostasBotao.enqueue(1);
    campo<QPushButton>(w, "btnExcluir")->click();
    QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Remover"));
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Deseja excluir o Agendamento: Zeta?"));
    QCOMPARE(s.prompts().mensagens.last().botoesTexto, (QStringList{"&Sim", "&Não"}));
    // A later frame shows that no 366 went before it.
    emit w->getRotinasAgendadasTD(w);
    QVERIFY(s.aguardarPedido(367));
    QCOMPARE(contarCodigo(s.principal(), 366), 0);
}

// Add, edit and delete through the editor: 366 with its action and the whole record, the box
// for this window's own acceptance only, and the list asked for again.
void tst_rotinas_agendadas::salvarPeloEditor()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    // Filled straight into the session's cache, so that index 1 of both combo boxes in the editor
    // is a known entry: group 7 and holiday table 4.
    s.conf().insGrupoMotorista(7, QStringLiteral("Noite"), 3, 0);
    s.conf().insGrupoFeriado(QStringLiteral("4"), QStringLiteral("Nacionais"));
    auto* w = s.janela<frmRotinasAgendadas>();
    QVERIFY(s.acionar(QStringLiteral("&Agendamento Mensal")));
    quadroTeste q;
    QVERIFY(s.aguardarPedido(207));
    QVERIFY(s.aguardarPedido(347));
    QVERIFY(s.aguardarPedido(367, &q));

    // Add: the editor filled by object name.
    s.prompts().respostasDialogo.enqueue([](QDialog* d) {
        formularioValido(d);
        campo<QLineEdit>(d, "leNome")->setText(QStringLiteral("Nova"));
        campo<QComboBox>(d, "cbMotoGrupos")->setCurrentIndex(1);
        campo<QComboBox>(d, "cbFeriados")->setCurrentIndex(1);
        // The event report goes first because the per-driver box is enabled only while one is
        // chosen.
        campo<QCheckBox>(d, "cbEventoCSV")->setChecked(true);
        campo<QCheckBox>(d, "cbEventoPorMotorista")->setChecked(true);
        campo<QCheckBox>(d, "cbGerarAjustes")->setChecked(true);
        celula(d, 0)->setText(QStringLiteral("8:30"));
        // The real save button is used, so the editor's checks run as well. Returning the dialog's
        // own result lets the window see Accepted only if they passed.
        campo<QPushButton>(d, "btnSave")->click();
        return d->result();
    });
    campo<QPushButton>(w, "btnAdicionar")->click();
    quadroTeste q366;
    QVERIFY(s.aguardarPedido(366, &q366));
    int acao = 0;
    const stRotinaAgendada enviada = rotinaDoQuadro(q366, &acao);
    QCOMPARE(acao, 1);
    // A new job goes out with id 0, together with action 1.
    stRotinaAgendada esperada = rotinaValida(0, QStringLiteral("Nova"));
    esperada.grupoMotoristas = 7;
    esperada.tabelaFeriados = 4;
    esperada.eventoCsv = 1;
    esperada.eventoPorMotorista = 1;
    esperada.gerarAjustes = 1;
    // A new job's week shows 7:00 every day, whatever the new record holds.
    esperada.jornada[0] = 8 * 3600 + 30 * 60;
    // The untouched days are sent as 7 × 3600 = 25200 seconds; the edited first day is 8:30, or
    // 30600.
    for (int i = 1; i < 7; ++i)
        esperada.jornada[i] = 7 * 3600;
    QCOMPARE(diferencas(enviada, esperada), QString());

    // Another requester's acceptance of 366: no box.
    const int caixas = s.prompts().mensagens.size();
    // Both counts are taken before the answers, so that the checks below can ask for exactly one
    // more box and one more list request.
    const int listas = contarCodigo(s.principal(), 367);
    // The main window plays the other requester here. Passing the address of a local record is
    // sound because the connection is direct and the record is read during the emit.
    emit w->inserirAtualizaRotinaAgendada(s.janela(), 2, &esperada);
    quadroTeste alheio;
    QVERIFY(s.aguardarPedido(366, &alheio));
    // The other requester's answer goes first, so by the time this window's own box appears a
    // wrong box for the other would have had its chance to show.
    s.responder(alheio, QByteArray()); // a header only
    s.responder(q366, QByteArray());
    ESPERAR_IGUAL(s.prompts().mensagens.size(), caixas + 1);
    QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("OK"));
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Agendamento Adicionado com Sucesso!"));
    QCOMPARE(s.prompts().leiturasNaAbertura.last(), 0);
    quadroTeste recarga;
    QVERIFY(s.aguardarPedido(367, &recarga));
    // Once: not for the other requester's (a later frame shows that no other went before it).
    emit w->getGrupoMotoristas(w);
    QVERIFY(s.aguardarPedido(207));
    QCOMPARE(contarCodigo(s.principal(), 367), listas + 1);

    // A 367 round trip: the list's job, edited without a change, goes out as it came.
    stRotinaAgendada completa = rotinaValida(55, QStringLiteral("Completa"));
    completa.grupoMotoristas = 7;
    completa.tabelaFeriados = 4;
    completa.analiticoColunasPdf = 1;
    completa.detalhadoCsv = 1;
    completa.eventoPdf = 1;
    completa.eventoPorMotorista = 1;
    completa.valorExtra = 1234;
    // 600 seconds is 00:10, a time below one hour that has to survive the way through the cell's
    // text and back.
    completa.jornada[3] = 600;
    for (int i = 0; i <= 36; ++i)
        completa.colunas[i] = 1;
    // Two optional flags at 0 among ones show that the boxes are loaded from the record; this
    // holds only with an analytic journey report chosen, since a save without one clears all
    // optional flags.
    completa.colunas[8] = completa.colunas[22] = 0;
    completa.colunas[37] = 1;
    s.responder(recarga, cargaTeste::blocoRotinas({completa}));
    auto* t = campo<QTableWidget>(w, "twRotinas");
    ESPERAR_IGUAL(t->rowCount(), 1);
    t->setCurrentCell(0, 2);
    s.prompts().respostasDialogo.enqueue([](QDialog* d) {
        campo<QPushButton>(d, "btnSave")->click();
        return d->result();
    });
    campo<QPushButton>(w, "btnEditar")->click();
    QVERIFY(s.aguardarPedido(366, &q366));
    QCOMPARE(diferencas(rotinaDoQuadro(q366, &acao), completa), QString());
    QCOMPARE(acao, 2);
    s.responder(q366, QByteArray());
    ESPERAR_IGUAL(s.prompts().mensagens.last().texto, QStringLiteral("Agendamento Atualizado com Sucesso!"));
    QVERIFY(s.aguardarPedido(367));

    // Delete: "&Sim" sends 366 with action 3 and the job.
    s.prompts().respostasBotao.enqueue(0);
    campo<QPushButton>(w, "btnExcluir")->click();
    QVERIFY(s.aguardarPedido(366, &q366));
    // A delete sends the whole record, not just its id.
    QCOMPARE(diferencas(rotinaDoQuadro(q366, &acao), completa), QString());
    QCOMPARE(acao, 3);
    s.responder(q366, QByteArray());
    // This message too contains a soft hyphen, which the comparison needs.
    ESPERAR_IGUAL(s.prompts().mensagens.last().texto, QStringLiteral("Agendamento Excluí\u00addo com Sucesso!"));
}

// Logging out closes the list while an editor runs: the editor ends with 0 and nothing goes out.
void tst_rotinas_agendadas::saidaFechaEditor()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    auto* w = s.janela<frmRotinasAgendadas>();
    QVERIFY(s.acionar(QStringLiteral("&Agendamento Mensal")));
    QVERIFY(s.aguardarPedido(367));
    // Starts at a value no normal end of the dialog gives, so the 0 checked below must come from
    // the editor having been closed.
    int resultado = -1;
    frmMain* janela = s.janela();
    GravadorInterface& prompts = s.prompts();
    // This function runs in place of the user while the click on add is still in progress, so the
    // logout happens with the editor open on top of the list.
    prompts.respostasDialogo.enqueue([&resultado, janela, &prompts](QDialog* d) {
        formularioValido(d); // a valid job, never saved
        d->show();
        QEventLoop espera;
        // Connected before the logout is scheduled, so the end of the dialog cannot be missed and
        // the loop below is sure to stop when it comes.
        QObject::connect(d, &QDialog::finished, &espera, &QEventLoop::quit);
        // A zero timer fires only once the loop below processes events, which puts the logout in
        // the middle of the running editor. With the main window as context, the call is dropped
        // if that window is gone.
        QTimer::singleShot(0, janela, [janela, &prompts] {
            // Answers the question raised by the logout with its first button.
            prompts.respostasBotao.enqueue(0);
            janela->logar(); // logs out
        });
        espera.exec();
        resultado = d->result();
        return resultado;
    });
    campo<QPushButton>(w, "btnAdicionar")->click();
    // 0 is QDialog::Rejected, the value for which the list saves nothing.
    QCOMPARE(resultado, 0);
    ESPERAR_VERDADE(!w->isVisible());
    // The form was filled with a valid job, so the missing 366 is due to the editor being closed
    // and not to a failed check.
    QCOMPARE(contarCodigo(s.principal(), 366), 0);
}

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_rotinas_agendadas)
#include "tst_rotinas_agendadas.moc"
