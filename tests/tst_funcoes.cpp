// Geographic and time-text helpers, the adjustment-macro order and the notification row.
#include "estruturas.h"
#include "funcoes.h"
#include "notificacaomovira.h"
#include "numerodecimal.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

#include <time.h>

// Checks free conversion functions and small value types by comparing their results with fixed
// expected values, mostly through Qt Test's data tables. Qt Test runs the private slots in
// declaration order; a slot ending in _data fills the table, and the slot of the same name without
// the suffix then runs once per row. The time-zone cases share process state: offsets kept between
// calls and, in one test, the TZ variable, which has to be put back before the next slot runs. No
// window or network is needed.
class tst_funcoes : public QObject
{
    Q_OBJECT

private slots:
    void metrosParaGrausConverte();
    void pontoCardealSetores_data();
    void pontoCardealSetores();
    void numeroDecimalComoNumber();
    void textoGMS_data();
    void textoGMS();
    void partesGMS_data();
    void partesGMS();
    void textoDeslocamentoUtcCasos_data();
    void textoDeslocamentoUtcCasos();
    void textoFusoHorarioAgora();
    void textoFusoHorarioDataCasos_data();
    void textoFusoHorarioDataCasos();
    void converterDataHoraFusoCasos_data();
    void converterDataHoraFusoCasos();
    void converterDataHoraFusoComSistemaEmSaoPaulo();
    void formatoUsualComoOGeral_data();
    void formatoUsualComoOGeral();
    void dataHoraTextoParaMsCasos();
    void dataHoraAtualFusoEMsAtual();
    void macroAjustesOrdem();
    void notificacaoMoviraCampos();
    void nomesGrupos_data();
    void nomesGrupos();
};

void tst_funcoes::metrosParaGrausConverte()
{
    // The scale is about 111212.38 m to one degree. QCOMPARE on doubles is a relative comparison,
    // so it leaves no tolerance around 0.0: zero metres must give exactly zero. The negative case
    // shows that the sign passes through, with half the distance giving -0.5.
    QCOMPARE(metrosParaGraus(111212.37993707867), 1.0);
    QCOMPARE(metrosParaGraus(0.0), 0.0);
    QVERIFY(qFuzzyCompare(metrosParaGraus(-55606.189968539335), -0.5));
}

void tst_funcoes::pontoCardealSetores_data()
{
    QTest::addColumn<quint32>("graus");
    QTest::addColumn<QString>("texto");
    // Eight sectors of 45 degrees are centred on the compass points, so the limits fall on half
    // degrees: 22 is still N (limit 22.5) and 23 is already NE. N wraps around zero, from 338 to
    // 22. Larger angles are reduced first: 450 mod 360 = 90 gives E. West is O in these texts,
    // while the coordinate texts further down use W.
    const struct { quint32 graus; const char* texto; } casos[] = {
        {0, "N"},    {22, "N"},   {23, "NE"},  {67, "NE"},  {68, "E"},   {112, "E"},  {113, "SE"},
        {157, "SE"}, {158, "S"},  {202, "S"},  {203, "SO"}, {247, "SO"}, {248, "O"},  {292, "O"},
        {293, "NO"}, {337, "NO"}, {338, "N"},  {359, "N"},  {360, "N"},  {450, "E"},  {720, "N"},
        {std::numeric_limits<quint32>::max(), "O"}, // 4294967295 mod 360 = 255
    };
    // addRow formats the row name from the angle, so a failure shows which value broke.
    for (const auto& c : casos)
        QTest::addRow("%u", c.graus) << c.graus << QString::fromLatin1(c.texto);
}

void tst_funcoes::pontoCardealSetores()
{
    // QFETCH looks the column up by name and requires the same type as in addColumn, so a change
    // to quint32 has to be made in both slots.
    QFETCH(quint32, graus);
    QFETCH(QString, texto);
    QCOMPARE(pontoCardeal(graus), texto);
}

// The digits held without allocating are QString::number's, at every length.
void tst_funcoes::numeroDecimalComoNumber()
{
    // The values cover one, two, four, five, six and ten digits, including zero, which must still
    // give one digit, and the largest quint32. toString() copies the text while the temporary that
    // holds the digits is still alive.
    for (quint32 v : {0u, 7u, 10u, 99u, 1578u, 65535u, 100000u, 4294967295u})
        QCOMPARE(numeroDecimal(v).texto().toString(), QString::number(v));
}

void tst_funcoes::textoGMS_data()
{
    QTest::addColumn<bool>("latitude");
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("texto");

    // Builds the expected text, for example 23° 30' 0.00" S. The degree sign is given by its code,
    // so it does not depend on the encoding of the source. Minutes are passed already padded to
    // two digits; seconds have two decimals but no leading zero.
    auto gms = [](const char* d, const char* m, const char* s, const char* h) {
        return QString::fromLatin1(d) + QChar(0x00B0) + QLatin1Char(' ') + QLatin1String(m) + QLatin1String("' ")
               + QLatin1String(s) + QLatin1String("\" ") + QLatin1String(h);
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();

    // The first column chooses the function under test: true goes to latitudeGMS (N or S), false
    // to longitudeGMS (E or W).
    QTest::newRow("lat zero") << true << 0.0 << gms("0", "00", "0.00", "N");
    QTest::newRow("lat -23.5") << true << -23.5 << gms("23", "30", "0.00", "S");
    QTest::newRow("lat 90") << true << 90.0 << gms("90", "00", "0.00", "N");
    // 0.633308 degrees is 37.99848 minutes, and 0.99848 minutes is 59.9088 seconds, which rounds
    // to 59.91.
    QTest::newRow("lon -46.633308") << false << -46.633308 << gms("46", "37", "59.91", "W");
    QTest::newRow("lon 180") << false << 180.0 << gms("180", "00", "0.00", "E");
    // -0.0 does not compare below zero, so the hemisphere is E. A test of the sign bit would give
    // W.
    QTest::newRow("lon -0.0 is not negative") << false << -0.0 << gms("0", "00", "0.00", "E");
    // The hemisphere comes from the value before rounding: 1e-9 degrees is 0.0000036 seconds and
    // prints as 0.00, yet the W remains.
    QTest::newRow("lon tiny negative keeps W") << false << -1e-9 << gms("0", "00", "0.00", "W");
    // Seconds round to hundredths; a rounding that reaches 60 carries.
    QTest::newRow("59.994 s stays") << true << 59.994 / 3600.0 << gms("0", "00", "59.99", "N");
    // 59.996 rounds to 60.00, which must not be printed as seconds: it becomes one more minute and
    // 0.00. Rounding only while formatting the seconds would leave 60.00 in the text.
    QTest::newRow("59.996 s carries to the minute") << true << 59.996 / 3600.0 << gms("0", "01", "0.00", "N");
    QTest::newRow("59.9999999 s carries to the minute") << true << -(23.0 + 30.0 / 60.0 + 59.9999999 / 3600.0)
                                                        << gms("23", "31", "0.00", "S");
    // The carry runs through two levels: the seconds reach 60, which makes the minutes 60, which
    // makes the degrees 11.
    QTest::newRow("59' 59.9999999\" carries to the degree")
        << false << (10.0 + 59.0 / 60.0 + 59.9999999 / 3600.0) << gms("11", "00", "0.00", "E");
    // The degrees still fit in 32 bits, but the same angle in hundredths of a second is about
    // 7.7e14, so arithmetic on the whole angle needs a wider type. The fraction .25 is exact in a
    // double, hence exactly 15 minutes.
    QTest::newRow("lat of ten-digit degrees") << true << -2147483000.25 << gms("2147483000", "15", "0.00", "S");
    // Values that are not finite give an empty text. So does 1e300 below, which is finite but far
    // beyond what the degrees can hold as an integer. QString equality treats null and empty as
    // the same, so either passes.
    QTest::newRow("lat nan") << true << nan << QString();
    QTest::newRow("lon -inf") << false << -inf << QString();
    QTest::newRow("lon 1e300") << false << 1e300 << QString();
}

void tst_funcoes::textoGMS()
{
    QFETCH(bool, latitude);
    QFETCH(double, valor);
    QFETCH(QString, texto);
    QCOMPARE(latitude ? latitudeGMS(valor) : longitudeGMS(valor), texto);
}

void tst_funcoes::partesGMS_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("graus");
    QTest::addColumn<QString>("minutos");
    QTest::addColumn<QString>("segundos");

    // Here the sign goes with the degrees instead of a hemisphere letter, and the minutes are not
    // padded: 0 rather than the 00 of the full texts.
    QTest::newRow("-25.5") << -25.5 << QStringLiteral("-25") << QStringLiteral("30") << QStringLiteral("0.00");
    QTest::newRow("-49.25") << -49.25 << QStringLiteral("-49") << QStringLiteral("15") << QStringLiteral("0.00");
    QTest::newRow("0.5") << 0.5 << QStringLiteral("0") << QStringLiteral("30") << QStringLiteral("0.00");
    // The sign stays on degrees that are 0.
    QTest::newRow("-0.5") << -0.5 << QStringLiteral("-0") << QStringLiteral("30") << QStringLiteral("0.00");
    QTest::newRow("-0.0 is not negative") << -0.0 << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0.00");
    // 59.996 seconds becomes 60.00, then 59 minutes becomes 60, then 10 degrees becomes 11. The
    // carry works on the magnitude, so the negative value moves away from zero, to -11.
    QTest::newRow("59.996 s carries twice") << -(10.0 + 59.0 / 60.0 + 59.996 / 3600.0) << QStringLiteral("-11") << QStringLiteral("0") << QStringLiteral("0.00");
    QTest::newRow("12.34 s") << (1.0 + 2.0 / 60.0 + 12.34 / 3600.0) << QStringLiteral("1") << QStringLiteral("2") << QStringLiteral("12.34");
    // 0.5505 degrees is 33.03 minutes, and 0.03 minutes is 1.80 seconds. Binary fractions fall
    // slightly off such values, so truncating instead of rounding could give 1.79.
    QTest::newRow("-23.5505") << -23.5505 << QStringLiteral("-23") << QStringLiteral("33") << QStringLiteral("1.80");
    QTest::newRow("-46.6333") << -46.6333 << QStringLiteral("-46") << QStringLiteral("37") << QStringLiteral("59.88");
    QTest::newRow("0.25") << 0.25 << QStringLiteral("0") << QStringLiteral("15") << QStringLiteral("0.00");
    // All three parts are empty, so a caller can tell an unusable value from a real zero, which
    // gives 0, 0 and 0.00.
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << QString() << QString() << QString();
}

void tst_funcoes::partesGMS()
{
    QFETCH(double, valor);
    // QTEST compares with the column of the current row directly, without a QFETCH for it.
    const grausMinutosSegundos p = decomporGMS(valor);
    QTEST(p.graus, "graus");
    QTEST(p.minutos, "minutos");
    QTEST(p.segundos, "segundos");
}

void tst_funcoes::textoDeslocamentoUtcCasos_data()
{
    QTest::addColumn<qint32>("segundos");
    QTest::addColumn<QString>("texto");
    // Hours take at least two digits and a sign, and minutes appear only when they are not zero:
    // -10800 / 3600 is -3 exactly, giving -03, while 19800 is 5 h 30 min, giving +05:30.
    QTest::newRow("-10800") << -10800 << "-03";
    QTest::newRow("19800") << 19800 << "+05:30";
    QTest::newRow("0") << 0 << "+00";
    QTest::newRow("-12600") << -12600 << "-03:30";
    // The hours are zero here, so the sign has to come from the whole offset; taken from the hour
    // number it would be lost.
    QTest::newRow("-1800") << -1800 << "-00:30";
    QTest::newRow("3600") << 3600 << "+01";
    QTest::newRow("45900") << 45900 << "+12:45";
    // 3659 is 1 h 0 min 59 s. The seconds are cut, not rounded, and the remaining zero minutes are
    // left out.
    QTest::newRow("seconds dropped") << 3659 << "+01";
    // The magnitude 2147483648 does not fit in a qint32, so negating the value in that type would
    // overflow. It is 596523 h and 848 s, and 848 s is 14 whole minutes.
    QTest::newRow("minimum") << std::numeric_limits<qint32>::min() << "-596523:14";
    QTest::newRow("maximum") << std::numeric_limits<qint32>::max() << "+596523:14";
}

void tst_funcoes::textoDeslocamentoUtcCasos()
{
    QFETCH(qint32, segundos);
    QFETCH(QString, texto);
    QCOMPARE(textoDeslocamentoUtc(segundos), texto);
}

void tst_funcoes::textoFusoHorarioAgora()
{
    // Sao Paulo has kept UTC-03 all year since 2019.
    const QTimeZone saoPaulo("America/Sao_Paulo");
    // Checked first, so that a system without time-zone data fails here and not with a puzzling
    // offset text.
    QVERIFY(saoPaulo.isValid());
    QCOMPARE(textoFusoHorario(saoPaulo, false), QStringLiteral("UTC-03"));
    QCOMPARE(textoFusoHorario(saoPaulo, true), QStringLiteral("UTC-03"));
    // These texts depend on the current moment, so the zones used have no daylight time in force;
    // the expected offset does not change with the day the test runs.
    QCOMPARE(textoFusoHorario(QTimeZone("Asia/Kolkata"), true), QStringLiteral("UTC+05:30"));
    QCOMPARE(textoFusoHorario(QTimeZone(QByteArrayLiteral("UTC")), true), QStringLiteral("UTC+00"));
}

void tst_funcoes::textoFusoHorarioDataCasos_data()
{
    QTest::addColumn<QDateTime>("dataHora");
    QTest::addColumn<QByteArray>("fuso");
    QTest::addColumn<QString>("texto");
    // The offset belongs to the given moment, not to today: 14:00 UTC is noon in Sao Paulo in the
    // summer of 2016 (-02), while in July noon is 15:00 UTC (-03).
    QTest::newRow("SP summer 2016") << QDateTime(QDate(2016, 1, 10), QTime(14, 0), Qt::UTC)
                                    << QByteArray("America/Sao_Paulo") << "UTC-02";
    QTest::newRow("SP winter 2016") << QDateTime(QDate(2016, 7, 10), QTime(15, 0), Qt::UTC)
                                    << QByteArray("America/Sao_Paulo") << "UTC-03";
    QTest::newRow("Kolkata") << QDateTime(QDate(2016, 1, 10), QTime(0, 0), Qt::UTC) << QByteArray("Asia/Kolkata")
                             << "UTC+05:30";
}

void tst_funcoes::textoFusoHorarioDataCasos()
{
    QFETCH(QDateTime, dataHora);
    QFETCH(QByteArray, fuso);
    QFETCH(QString, texto);
    QCOMPARE(textoFusoHorarioData(dataHora, QTimeZone(fuso)), texto);
}

void tst_funcoes::converterDataHoraFusoCasos_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QByteArray>("origem");
    QTest::addColumn<QByteArray>("destino");
    QTest::addColumn<QString>("esperado");

    const QString f = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    const QByteArray sp("America/Sao_Paulo");
    const QByteArray utc("UTC");

    QTest::newRow("summer noon to UTC") << "2016-01-10 12:00:00" << f << sp << utc << "2016-01-10 14:00:00";
    QTest::newRow("winter noon to UTC") << "2016-07-10 12:00:00" << f << sp << utc << "2016-07-10 15:00:00";
    QTest::newRow("UTC to SP summer") << "2016-01-10 14:00:00" << f << utc << sp << "2016-01-10 12:00:00";
    // Neither side is UTC: 12:00 at -02 is 14:00 UTC, and adding 5:30 gives 19:30.
    QTest::newRow("SP to Kolkata") << "2016-01-10 12:00:00" << f << sp << QByteArray("Asia/Kolkata")
                                   << "2016-01-10 19:30:00";
    QTest::newRow("across the year") << "2016-12-31 23:00:00" << f << sp << utc << "2017-01-01 01:00:00";
    // The result is written in the format that the input was read with.
    QTest::newRow("other format") << "10/01/2016 12:00" << "dd/MM/yyyy hh:mm" << sp << utc << "10/01/2016 14:00";

    // Daylight time began 2018-11-04 at 00:00 (clocks to 01:00): 00:00-00:59 does not exist.
    QTest::newRow("before the gap") << "2018-11-03 23:59:00" << f << sp << utc << "2018-11-04 02:59:00";
    // The missing time is read with the offset in force after the change: 00:30 plus 2 h is 02:30
    // UTC. That is earlier than the 02:59 of the row before, so around a gap a later wall time can
    // give an earlier moment.
    QTest::newRow("inside the gap") << "2018-11-04 00:30:00" << f << sp << utc << "2018-11-04 02:30:00";
    QTest::newRow("after the gap") << "2018-11-04 01:00:00" << f << sp << utc << "2018-11-04 03:00:00";
    QTest::newRow("gap day, later") << "2018-11-04 02:00:00" << f << sp << utc << "2018-11-04 04:00:00";
    // Daylight time ended 2019-02-17 at 00:00 (clocks back to 2019-02-16 23:00): 23:00-23:59
    // happens twice; the daylight (first) one is taken.
    QTest::newRow("before the overlap") << "2019-02-16 22:30:00" << f << sp << utc << "2019-02-17 00:30:00";
    // The first pass is at -02, so 23:30 becomes 01:30 UTC; the second pass, at -03, would be
    // 02:30.
    QTest::newRow("inside the overlap") << "2019-02-16 23:30:00" << f << sp << utc << "2019-02-17 01:30:00";
    QTest::newRow("after the overlap") << "2019-02-17 00:30:00" << f << sp << utc << "2019-02-17 03:30:00";
    // 02:30 UTC is after the change and reads 23:30 in the second pass. Converting that text back
    // gives 01:30, so a round trip through the repeated hour can lose an hour.
    QTest::newRow("UTC into the overlap, second pass") << "2019-02-17 02:30:00" << f << utc << sp
                                                        << "2019-02-16 23:30:00";

    // Text that cannot be read gives an empty result, not a default date.
    QTest::newRow("empty text") << "" << f << sp << utc << "";
    QTest::newRow("text not matching") << "10/01/2016" << f << sp << utc << "";
    QTest::newRow("impossible date") << "2016-13-40 00:00:00" << f << sp << utc << "";
}

void tst_funcoes::converterDataHoraFusoCasos()
{
    QFETCH(QString, texto);
    QFETCH(QString, formato);
    QFETCH(QByteArray, origem);
    QFETCH(QByteArray, destino);
    QFETCH(QString, esperado);
    QCOMPARE(converterDataHoraFuso(texto, formato, QTimeZone(origem), QTimeZone(destino)), esperado);
}

// On a machine whose own zone is Sao Paulo, a wall time in that zone's daylight gap must
// still be read: the conversion must not depend on the machine's zone.
void tst_funcoes::converterDataHoraFusoComSistemaEmSaoPaulo()
{
    // qgetenv returns an empty array both for an unset variable and for an empty one, so the flag
    // on the next line is needed to restore the right state.
    const QByteArray tzAnterior = qgetenv("TZ");
    const bool tinhaTz = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "America/Sao_Paulo");
    // Makes the C library read TZ again; changing the variable alone need not affect local time
    // already set up.
    tzset();

    const QString f = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    const QString gap = converterDataHoraFuso(QStringLiteral("2018-11-04 00:30:00"), f,
                                              QTimeZone("America/Sao_Paulo"), QTimeZone(QByteArrayLiteral("UTC")));
    const qint64 ms = dataHoraTextoParaMs(QStringLiteral("2018-11-04 00:30:00"), f, QTimeZone("America/Sao_Paulo"));

    // The environment is restored before any comparison, because a failing QCOMPARE returns from
    // the function at once and would leave the later tests running in this zone.
    if (tinhaTz)
        qputenv("TZ", tzAnterior);
    else
        qunsetenv("TZ");
    tzset();

    QCOMPARE(gap, QStringLiteral("2018-11-04 02:30:00"));
    QCOMPARE(ms, QDateTime(QDate(2018, 11, 4), QTime(2, 30), Qt::UTC).toMSecsSinceEpoch());
}

// The server's usual format is read and written digit by digit, and zone offsets are kept between
// calls: each row gives what the general parser gives ("hh" takes the general path), in an order
// that crosses daylight-time changes back and forth.
void tst_funcoes::formatoUsualComoOGeral_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("origem");
    QTest::addColumn<QByteArray>("destino");
    QTest::addColumn<QString>("esperado");

    const QByteArray sp("America/Sao_Paulo");
    const QByteArray utc("UTC");
    const QByteArray londres("Europe/London");
    QTest::newRow("SP summer") << "2016-01-10 12:00:00" << sp << utc << "2016-01-10 14:00:00";
    QTest::newRow("SP winter") << "2016-07-10 12:00:00" << sp << utc << "2016-07-10 15:00:00";
    QTest::newRow("SP gap") << "2018-11-04 00:30:00" << sp << utc << "2018-11-04 02:30:00";
    QTest::newRow("SP overlap") << "2019-02-16 23:30:00" << sp << utc << "2019-02-17 01:30:00";
    QTest::newRow("SP after the overlap") << "2019-02-17 00:30:00" << sp << utc << "2019-02-17 03:30:00";
    // Steps back across the change of 17 February after a row at -03. A kept offset used without
    // checking its period would give 15:00 instead of 14:00.
    QTest::newRow("SP back in the summer") << "2019-02-10 12:00:00" << sp << utc << "2019-02-10 14:00:00";
    QTest::newRow("London before summer time") << "2024-03-31 00:30:00" << utc << londres << "2024-03-31 00:30:00";
    // Summer time starts at exactly 01:00 UTC, so this row is the first second at +01. The next
    // row steps back one second and must return to +00, which checks both edges of a kept period.
    QTest::newRow("London at summer time") << "2024-03-31 01:00:00" << utc << londres << "2024-03-31 02:00:00";
    QTest::newRow("London a second before") << "2024-03-31 00:59:59" << utc << londres << "2024-03-31 00:59:59";
    QTest::newRow("London in summer") << "2024-07-01 12:00:00" << utc << londres << "2024-07-01 13:00:00";
    QTest::newRow("SP to London") << "2024-03-05 15:00:00" << sp << londres << "2024-03-05 18:00:00";
    QTest::newRow("into the next year") << "2016-12-31 23:00:00" << sp << utc << "2017-01-01 01:00:00";
    // The year has to be written back with its leading zero, in four digits.
    QTest::newRow("year of three digits") << "0999-06-01 12:00:00" << utc << utc << "0999-06-01 12:00:00";
    // Two hours later is already the year 10000, which four digits cannot hold. The null
    // expectation asks only that both paths agree, whereas the "" of the next row is empty but not
    // null and demands an empty result.
    QTest::newRow("past year 9999") << "9999-12-31 23:00:00" << sp << utc << QString();
    QTest::newRow("30 February") << "2016-02-30 10:00:00" << sp << utc << "";
    QTest::newRow("hour 24") << "2016-01-10 24:00:00" << sp << utc << "";
    QTest::newRow("one-digit month") << "2016-1-10 12:00:00" << sp << utc << QString();
    QTest::newRow("T between") << "2016-01-10T12:00:00" << sp << utc << "";
    QTest::newRow("leading space") << " 2016-01-10 12:00:00" << sp << utc << QString();
    // The escape takes four hex digits, so the text starts with U+0662, an Arabic-Indic two,
    // followed by 016. QChar::isDigit accepts that character, so a digit check built on it would
    // let the text through.
    QTest::newRow("other digits") << QString::fromUtf8("\u0662016-01-10 12:00:00") << sp << utc << QString();
    QTest::newRow("empty") << "" << sp << utc << "";
}

void tst_funcoes::formatoUsualComoOGeral()
{
    QFETCH(QString, texto);
    QFETCH(QByteArray, origem);
    QFETCH(QByteArray, destino);
    QFETCH(QString, esperado);
    // HH and hh mean the same 24-hour field when the format has no AM/PM marker, so the two calls
    // differ only in the path they take.
    const QString usual = converterDataHoraFuso(texto, QStringLiteral("yyyy-MM-dd HH:mm:ss"), QTimeZone(origem),
                                                QTimeZone(destino));
    const QString geral = converterDataHoraFuso(texto, QStringLiteral("yyyy-MM-dd hh:mm:ss"), QTimeZone(origem),
                                                QTimeZone(destino));
    QCOMPARE(usual, geral);
    // A null expectation: whatever the general parser makes of it.
    if (!esperado.isNull())
        QCOMPARE(usual, esperado);
}

void tst_funcoes::dataHoraTextoParaMsCasos()
{
    const QString f = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    const QTimeZone sp("America/Sao_Paulo");
    QCOMPARE(dataHoraTextoParaMs(QStringLiteral("2016-01-10 12:00:00"), f, sp),
             QDateTime(QDate(2016, 1, 10), QTime(14, 0), Qt::UTC).toMSecsSinceEpoch());
    QCOMPARE(dataHoraTextoParaMs(QStringLiteral("2019-02-17 00:30:00"), f, sp),
             QDateTime(QDate(2019, 2, 17), QTime(3, 30), Qt::UTC).toMSecsSinceEpoch());
    // The epoch itself gives 0, the same value as the unreadable texts below, so a caller cannot
    // tell the two apart from the result.
    QCOMPARE(dataHoraTextoParaMs(QStringLiteral("1970-01-01 00:00:00"), f, QTimeZone(QByteArrayLiteral("UTC"))),
             qint64(0));
    QCOMPARE(dataHoraTextoParaMs(QString(), f, sp), qint64(0));
    QCOMPARE(dataHoraTextoParaMs(QStringLiteral("lixo"), f, sp), qint64(0));
}

void tst_funcoes::dataHoraAtualFusoEMsAtual()
{
    // The calls under test run between two clock readings, so their results must lie between them.
    // This also requires milliseconds to be kept: a time cut to whole seconds would usually fall
    // before the first reading.
    const qint64 antes = QDateTime::currentMSecsSinceEpoch();
    const QTimeZone kolkata("Asia/Kolkata");
    const QDateTime agoraKolkata = dataHoraAtualFuso(kolkata);
    // An invalid zone stands for the system's own zone.
    const QDateTime agoraSistema = dataHoraAtualFuso(QTimeZone());
    const qint64 ms = msAtual();
    const qint64 depois = QDateTime::currentMSecsSinceEpoch();

    QCOMPARE(agoraKolkata.timeZone(), kolkata);
    // The wall time of the zone, attached to the zone: the same moment as now.
    QVERIFY(agoraKolkata.toMSecsSinceEpoch() >= antes && agoraKolkata.toMSecsSinceEpoch() <= depois);
    QCOMPARE(agoraSistema.timeZone(), QTimeZone::systemTimeZone());
    QVERIFY(agoraSistema.toMSecsSinceEpoch() >= antes && agoraSistema.toMSecsSinceEpoch() <= depois);
    QVERIFY(ms >= antes && ms <= depois);
}

// Builds a record with the two sort keys, date-time and type. idMacro takes no part in the order
// and serves to recognise a record after sorting.
static stMacroAjustes macro(const QDateTime& data, qint32 tipo, qint32 idMacro = 0)
{
    stMacroAjustes m;
    m.dataMacro = data;
    m.tipo = tipo;
    m.idMacro = idMacro;
    return m;
}

void tst_funcoes::macroAjustesOrdem()
{
    const QDateTime cedo(QDate(2020, 5, 1), QTime(8, 0));
    const QDateTime tarde(QDate(2020, 5, 1), QTime(9, 0));

    // The earlier date-time wins although its type, 9, is larger than 1. Both directions are
    // checked, since a comparison that returned true both ways would break std::sort.
    QVERIFY(macro(cedo, 9) < macro(tarde, 1));
    QVERIFY(!(macro(tarde, 1) < macro(cedo, 9)));
    // Same date-time: the type code decides, compared as signed.
    QVERIFY(macro(cedo, -1) < macro(cedo, 5));
    QVERIFY(!(macro(cedo, 5) < macro(cedo, -1)));
    // Equal in both keys, and a record against itself: neither sorts first.
    const stMacroAjustes a = macro(cedo, 7, 1);
    // std::sort requires a strict order: an element that compares less than itself, as with <= on
    // the last key, makes its behaviour undefined.
    QVERIFY(!(a < a));
    QVERIFY(!(a < macro(cedo, 7, 2)) && !(macro(cedo, 7, 2) < a));
    // An unreadable date-time sorts first, so sorting stays well defined.
    QVERIFY(macro(QDateTime(), 99) < macro(cedo, 0));
    QVERIFY(!(macro(cedo, 0) < macro(QDateTime(), 99)));

    QList<stMacroAjustes> lista{macro(tarde, 2, 1), macro(cedo, 7, 2), macro(QDateTime(), 3, 3),
                                macro(cedo, -4, 4), macro(tarde, 1, 5)};
    // Expected order: the invalid date-time (3), then the earlier time by type, -4 (4) before 7
    // (2), then the later time, type 1 (5) before 2 (1). No two records tie, which matters because
    // std::sort does not keep the order of equal ones.
    std::sort(lista.begin(), lista.end());
    QList<qint32> ids;
    for (const stMacroAjustes& m : lista)
        ids << m.idMacro;
    QCOMPARE(ids, (QList<qint32>{3, 4, 2, 5, 1}));
}

void tst_funcoes::notificacaoMoviraCampos()
{
    const notificacaoMovira vazia;
    QCOMPARE(vazia.getId(), 0);
    QCOMPARE(vazia.getTipo(), 0);
    QVERIFY(vazia.getTexto1().isEmpty() && vazia.getTexto6().isEmpty());

    // Six different texts reveal two swapped fields, and the negative id shows that the sign is
    // kept.
    const notificacaoMovira n(-3, 12, QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("t3"),
                              QStringLiteral("t4"), QStringLiteral("t5"), QStringLiteral("t6"));
    const notificacaoMovira copia = n;
    QCOMPARE(copia.getId(), -3);
    QCOMPARE(copia.getTipo(), 12);
    QCOMPARE((QStringList{copia.getTexto1(), copia.getTexto2(), copia.getTexto3(), copia.getTexto4(),
                          copia.getTexto5(), copia.getTexto6()}),
             (QStringList{"t1", "t2", "t3", "t4", "t5", "t6"}));
}

void tst_funcoes::nomesGrupos_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("nomes");
    // Names 3 to 5 are empty, which puts four separators in a row between g2 and g6. Fifteen names
    // need fourteen separators, empty ones included, so positions are not lost.
    QStringList quinze;
    for (int i = 1; i <= 15; ++i)
        quinze << (i >= 3 && i <= 5 ? QString() : QStringLiteral("g%1").arg(i));
    QTest::newRow("quinze com vazios") << QStringLiteral("g1@|@g2@|@@|@@|@@|@g6@|@g7@|@g8@|@g9@|@g10@|@g11@|@g12@|@g13@|@g14@|@g15")
                                       << quinze;
    QTest::newRow("todos vazios") << QStringLiteral("@|@").repeated(14)
                                  << QStringList(QVector<QString>(15).toList());
    // A separator at the end means one more, empty name; dropping it would shorten the list and
    // break the way back to the text.
    QTest::newRow("separador no fim") << QStringLiteral("a@|@") << QStringList{QStringLiteral("a"), QString()};
    // Only the full sequence @|@ separates; a lone @ or | belongs to the name.
    QTest::newRow("arroba e barra soltos") << QStringLiteral("a@b|c@|d") << QStringList{QStringLiteral("a@b|c@|d")};
    QTest::newRow("brancos") << QStringLiteral("  @|@ ") << QStringList{QStringLiteral("  "), QStringLiteral(" ")};
}

void tst_funcoes::nomesGrupos()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, nomes);
    // Splitting and joining must be exact inverses on these rows, so blanks are not trimmed and
    // empty names are not skipped in either direction.
    QCOMPARE(separarNomesGrupos(texto), nomes);
    QCOMPARE(juntarNomesGrupos(nomes), texto);
}

// Starts a QCoreApplication without a GUI, so the test needs no display. The moc include after it
// is required because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(tst_funcoes)
#include "tst_funcoes.moc"
