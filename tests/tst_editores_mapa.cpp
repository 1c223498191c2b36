// The map's editors: the rectangle helper, the ZPT area and reference point editors with their
// checks and action rows, the saves through the map, and the address search against the
// central's temporary server.
#include "cargateste.h"
#include "cliconf.h"
#include "frmareazpt.h"
#include "frmlocalizarendereco.h"
#include "frmmain.h"
#include "frmpontoreferencia.h"
#include "funcoes.h"
#include "graphicsimagemareazpt.h"
#include "objetosmapateste.h"
#include "protocoloteste.h"
#include "retangulo.h"
#include "roteiromapa.h"
#include "sessaoteste.h"
#include "sframeeventoitem.h"
#include "smapa.h"
#include "smapaservidor.h"
#include "testsupport.h"
#include "ui_dlgareazpt.h"
#include "ui_dlgpontoreferencia.h"

#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QValidator>

#include <memory>

using P = protocoloTeste;

namespace {

// Drives a rectangle calculation and two map editing dialogs first on their own, then through a
// logged-in session, where the saved values are read back from the request frames. The early tests
// build the dialogs on a private cache. The point test drops that cache and starts the session,
// and the tests after it depend on that session and on what was saved before. The last one
// searches addresses, then logs out and expects the names saved earlier to give way to the
// defaults. QtTest runs the slots in declaration order, so moving one of the session tests breaks
// those that follow.
void sad69(double la, double lo, double& las, double& los)
{
    cliConf c;
    c.converterWgs84Sad69(la, lo, las, los);
}

// Runs the dialog's Ok and gives the boxes it showed (empty: accepted).
QStringList ok(GravadorInterface& g, QDialog* d)
{
    // Boxes left from an earlier Ok on the same recorder would be counted again; acoes presses Ok
    // several times with one recorder.
    g.mensagens.clear();
    // The result is put back to Rejected so that an acceptance from a previous Ok cannot pass for
    // this one.
    d->setResult(QDialog::Rejected);
    d->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QStringList textos;
    for (const InterfaceUsuario::Mensagem& m : g.mensagens)
        textos << m.titulo + QLatin1Char('|') + m.texto;
    // A dialog that refuses without showing a box would otherwise give the empty list that means
    // accepted, so this marker takes its place.
    if (textos.isEmpty() && d->result() != QDialog::Accepted)
        textos << QStringLiteral("(not accepted)");
    return textos;
}

} // namespace

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row. The private members carry state from slot to slot, since one object serves the whole run.
class tst_editoresMapa : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void retangulo_data();
    void retangulo();
    void editoresRecalculam();
    void larguraMaisOitoPorCento_data();
    void larguraMaisOitoPorCento();
    void validadores_data();
    void validadores();
    void descricaoCortada();
    void verificacoes_data();
    void verificacoes();
    void acoes();

    void pontoPeloMapa();
    void areaZptPeloMapa();
    void pesquisaDeOutroMapa();
    void pesquisa();

private:
    // Needs the session made in pontoPeloMapa; before that slot m_s is null and the call would
    // dereference it.
    sMapa* mapa() const { return m_s->janela<sMapa>(); }
    // Cache for the dialogs built without a main window. It is released in pontoPeloMapa, so later
    // tests use m_s->conf() instead.
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<sessaoTeste> m_s;
    // Built on the central owned by m_s. Declared after it, so it is also destroyed first if
    // cleanupTestCase does not get to run.
    std::unique_ptr<roteiroMapa> m_roteiro;
};

void tst_editoresMapa::initTestCase()
{
    m_conf.reset(new cliConf);
    QVERIFY(m_conf->iniciarBd().isEmpty());
    // Two actuators the point's rows offer, one of another type and one of another equipment.
    m_conf->insAtuador(12, QStringLiteral("Sirene"), 83, 1);
    m_conf->insAtuador(15, QStringLiteral("Trava"), 83, 1);
    m_conf->insAtuador(20, QStringLiteral("Entrada"), 69, 1);
    m_conf->insAtuador(21, QStringLiteral("Outro equipamento"), 83, 2);
}

void tst_editoresMapa::cleanupTestCase()
{
    // The script goes before the session whose central it was given.
    m_roteiro.reset();
    m_s.reset();
}

// ---- the helper ------------------------------------------------------------------------------

void tst_editoresMapa::retangulo_data()
{
    // Six texts in the order the editors hold them: degrees, minutes and seconds of the latitude,
    // then the same three of the longitude.
    QTest::addColumn<QStringList>("centro");
    QTest::addColumn<int>("altura");
    QTest::addColumn<int>("largura");
    QTest::addColumn<bool>("datum");
    // The expected return of calcular. When it is false the remaining columns are not compared.
    QTest::addColumn<bool>("completo");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    // upper-left latitude, lower-right latitude, upper-left longitude, lower-right longitude
    QTest::addColumn<QStringList>("cantos");
    // The hemisphere is carried by the minus sign of the degrees text, even when the degrees are
    // zero.
    const QStringList zero{"-00", "00", "0.00", "-00", "00", "0.00"};
    // Half of 60 m over 111212.38 m per degree is 0.00026975, shown as 0.000270 on both axes.
    QTest::newRow("ponto limpo") << zero << 60 << 60 << false << true << 0.0 << 0.0
                                 << QStringList{"0.000270", "-0.000270", "-0.000270", "0.000270"};
    // The minutes extend away from zero with the sign: -25 and 30 give -25.5, and -49 and 12 give
    // -49.2. Half the width is 32 m, or 0.000288 degrees, so the longitudes are -49.2 minus and
    // plus that.
    QTest::newRow("sul e oeste, 60 x 64")
        << QStringList{"-25", "30", "0.00", "-49", "12", "0.00"} << 60 << 64 << false << true << -25.5 << -49.2
        << QStringList{"-25.499730", "-25.500270", "-49.200288", "-49.199712"};
    // Read as a plain number, "-00" would lose its sign and the latitude would come out as +0.5.
    QTest::newRow("menos zero") << QStringList{"-00", "30", "0.00", "00", "30", "0.00"} << 60 << 60 << false << true
                                << -0.5 << 0.5 << QStringList{"-0.499730", "-0.500270", "0.499730", "0.500270"};
    // The order matters: -23.5 and -46.6 are signed first and converted afterwards, giving
    // -23.499508 and -46.599554. Half of 209 m (0.000940) and of 241 m (0.001084) are then added
    // and taken away.
    QTest::newRow("zpt: sinal e depois datum")
        << QStringList{"-23", "30", "0.00", "-46", "36", "0.00"} << 209 << 241 << true << true << -23.499508108
        << -46.599553724 << QStringList{"-23.498568", "-23.500448", "-46.600637", "-46.598470"};
    // Empty text is the one input here that stops the calculation, unlike the unreadable text in
    // the next row.
    QTest::newRow("grau vazio") << QStringList{"", "30", "0.00", "-46", "36", "0.00"} << 60 << 60 << false << false
                                << 0.0 << 0.0 << QStringList{};
    // Text that is not a finite number counts as zero, "nan" and "inf" included, while blanks
    // around a number are ignored. The latitude is thus -1 and the longitude 2 + 30/3600 =
    // 2.008333.
    QTest::newRow("texto que nao e numero") << QStringList{"-1", "x", "nan", "2", "inf", " 30 "} << 60 << 60 << false
                                            << true << -1.0 << 2.0 + 30.0 / 3600.0
                                            << QStringList{"-0.999730", "-1.000270", "2.008064", "2.008603"};
}

// Checks the centre as numbers and the corners as the six-decimal texts the dialogs show, with and
// without the datum conversion.
void tst_editoresMapa::retangulo()
{
    QFETCH(QStringList, centro);
    QFETCH(int, altura);
    QFETCH(int, largura);
    QFETCH(bool, datum);
    QFETCH(bool, completo);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QStringList, cantos);
    retangulo::cantos r;
    // A value no latitude can have, to show that a refused calculation leaves the output
    // untouched.
    r.latSupEsq = 99;
    // A default-made conversorDatum means no conversion; the rows with datum pass the cache's own
    // conversion through sad69.
    QCOMPARE(retangulo::calcular(centro, altura, largura, datum ? &sad69 : retangulo::conversorDatum(), &r), completo);
    if (!completo) {
        QCOMPARE(r.latSupEsq, 99.0);
        return;
    }
    // 1e-9 of a degree is about a tenth of a millimetre, so this is stricter than the six-decimal
    // corner texts, whose last digit is worth about 11 cm.
    QVERIFY2(qAbs(r.latitude - latitude) < 1e-9, qPrintable(QString::number(r.latitude, 'f', 10)));
    QVERIFY2(qAbs(r.longitude - longitude) < 1e-9, qPrintable(QString::number(r.longitude, 'f', 10)));
    QCOMPARE((QStringList{retangulo::texto(r.latSupEsq), retangulo::texto(r.latInfDir), retangulo::texto(r.longSupEsq),
                          retangulo::texto(r.longInfDir)}),
             cantos);
    // East of 90 degrees the conversion keeps the quadrant.
    double la = 0, lo = 0;
    // A bare arctangent of y/x would bring longitude 120 back as -60. The input is fixed, so this
    // repeats unchanged for each complete row.
    sad69(10, 120, la, lo);
    QVERIFY2(qAbs(lo - 120) < 0.01, qPrintable(QString::number(lo)));
}

// ---- the dialogs -----------------------------------------------------------------------------

void tst_editoresMapa::editoresRecalculam()
{
    // The point editor after limpar: centre 0, 60 x 60, the corners 30 m away.
    frmPontoReferencia p(nullptr, m_conf.get());
    QCOMPARE(p.getNome(), QStringLiteral("novo"));
    QCOMPARE((QStringList{p.ui->ledtLatSupEsq->text(), p.ui->ledtLatInfDir->text(), p.ui->ledtLongSupEsq->text(),
                          p.ui->ledtLongInfDir->text()}),
             (QStringList{"0.000270", "-0.000270", "-0.000270", "0.000270"}));
    // A point editor built directly has no action row; the tests that need one add it themselves.
    QCOMPARE(p.quantidadeAcoes(), 0);
    // The centre and the size drive the corners; no datum.
    p.setLatCentralGrau(QStringLiteral("-25"));
    p.setLatCentralMinuto(QStringLiteral("30"));
    p.setLongCentralGrau(QStringLiteral("-49"));
    p.setLongCentralMinuto(QStringLiteral("12"));
    // Set on the spin box itself, because setLargura(64) would add its eight per cent and leave
    // 69.
    p.ui->spbLargura->setValue(64);
    QCOMPARE((QStringList{p.ui->ledtLatSupEsq->text(), p.ui->ledtLatInfDir->text(), p.ui->ledtLongSupEsq->text(),
                          p.ui->ledtLongInfDir->text()}),
             (QStringList{"-25.499730", "-25.500270", "-49.200288", "-49.199712"}));
    // An empty degrees text leaves the corners as they are.
    p.setLatCentralGrau(QString());
    // Had the degrees still been there, a height of 500 would have moved the upper latitude to
    // -25.497752.
    p.setAltura(500);
    QCOMPARE(p.ui->ledtLatSupEsq->text(), QStringLiteral("-25.499730"));

    // The ZPT editor's defaults: 209 x 241, half extents 0.000940 and 0.001084 around the
    // converted centre.
    frmAreaZpt z(nullptr, m_conf.get());
    QCOMPARE(z.getNome(), QStringLiteral("Nova area ZPT"));
    QCOMPARE(z.ui->spbAltura->value(), 209);
    QCOMPARE(z.ui->spbLargura->value(), 241);
    for (QLineEdit* e : {z.ui->ledtLatCentralGrau, z.ui->ledtLongCentralGrau})
        QCOMPARE(e->text(), QStringLiteral("-00"));
    // Half the difference between opposite corners cancels the centre, so this checks the size
    // alone, whatever the conversion does to the centre.
    QCOMPARE(qRound((z.getLatSupEsq() - z.getLatInfDir()) / 2 * 1e6), 940);
    QCOMPARE(qRound((z.getLongInfDir() - z.getLongSupEsq()) / 2 * 1e6), 1084);
    double la = 0, lo = 0;
    sad69(0, 0, la, lo);
    // Latitude and longitude share this metres-per-degree divisor; the width is not corrected for
    // the latitude.
    QCOMPARE(z.ui->ledtLatSupEsq->text(), retangulo::texto(la + 209 / 2.0 / 111212.37993707867));
    // The signed centre is converted.
    z.setLatCentralGrau(QStringLiteral("-23"));
    z.setLatCentralMinuto(QStringLiteral("30"));
    z.setLongCentralGrau(QStringLiteral("-46"));
    z.setLongCentralMinuto(QStringLiteral("36"));
    QCOMPARE(z.ui->ledtLatSupEsq->text(), QStringLiteral("-23.498568"));
    QCOMPARE(z.ui->ledtLongInfDir->text(), QStringLiteral("-46.598470"));
    // Width moves only the longitudes.
    const QString lat = z.ui->ledtLatSupEsq->text();
    // Half of 1000 m is 0.004496 degrees, which takes the right-hand longitude from -46.598470 to
    // -46.595058. Both latitudes depend on the height and stay put.
    z.setLargura(1000);
    QCOMPARE(z.ui->ledtLatSupEsq->text(), lat);
    QVERIFY(z.ui->ledtLongInfDir->text() != QStringLiteral("-46.598470"));
}

// setLargura adds eight per cent with the fraction cut off, then the spin box limits apply. For
// 37, 37 * 8 / 100 is 2.96, cut to 2, which gives 39.
void tst_editoresMapa::larguraMaisOitoPorCento_data()
{
    QTest::addColumn<int>("valor");
    QTest::addColumn<int>("largura");
    QTest::newRow("100") << 100 << 108;
    QTest::newRow("37 trunca") << 37 << 39;
    QTest::newRow("28") << 28 << 30;
    // 27 + 2 is 29, below the spin box's minimum: it shows 30.
    QTest::newRow("27 sobe ao minimo") << 27 << 30;
    QTest::newRow("12 sobe ao minimo") << 12 << 30;
    // The increase would give 10800000, so the upper limit of the spin box holds it at 10000000.
    QTest::newRow("maximo") << 10000000 << 10000000;
}

// The increase belongs to the point editor's width setter; setAltura stores its value as given,
// bounded to 30..10000000.
void tst_editoresMapa::larguraMaisOitoPorCento()
{
    QFETCH(int, valor);
    QFETCH(int, largura);
    frmPontoReferencia p(nullptr, m_conf.get());
    p.setLargura(valor);
    QCOMPARE(p.ui->spbLargura->value(), largura);
    p.setAltura(valor);
    QCOMPARE(p.ui->spbAltura->value(), qBound(30, valor, 10000000));
}

// Texts that the line edits' validators must take or refuse; validadores tries each row on both
// dialogs.
void tst_editoresMapa::validadores_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("aceito");
    // One or two whole digits below 60, with up to two decimals and an optional leading zero.
    for (const char* s : {"59.99", "5", "0.00", "07.5"})
        QTest::newRow(qPrintable(QStringLiteral("segundos %1").arg(QLatin1String(s))))
            << "ledtLatCentralSegundo" << QString::fromLatin1(s) << true;
    // These fail on the limit, on the third decimal and on the exponent notation.
    for (const char* s : {"60", "59.999", "1e1"})
        QTest::newRow(qPrintable(QStringLiteral("segundos %1").arg(QLatin1String(s))))
            << "ledtLongCentralSegundo" << QString::fromLatin1(s) << false;
    // The degrees field is limited by its digits and not by geography: -999 passes although no
    // latitude reaches it.
    QTest::newRow("graus -999") << "ledtLatCentralGrau" << "-999" << true;
    QTest::newRow("graus 1000") << "ledtLongCentralGrau" << "1000" << false;
    QTest::newRow("minutos 59") << "ledtLatCentralMinuto" << "59" << true;
    QTest::newRow("minutos 60") << "ledtLatCentralMinuto" << "60" << false;
    QTest::newRow("nome com sinais") << "ledtNome" << "Doca (2)-A_b!?" << true;
    // Letters outside ASCII are refused in names, unlike the punctuation of the row above.
    QTest::newRow("nome acentuado") << "ledtNome" << QString::fromUtf8("Portão") << false;
}

void tst_editoresMapa::validadores()
{
    QFETCH(QString, campo);
    QFETCH(QString, texto);
    QFETCH(bool, aceito);
    frmPontoReferencia p(nullptr, m_conf.get());
    frmAreaZpt z(nullptr, m_conf.get());
    // The casts give the braced list a single element type, which two different dialog pointers
    // would not. Both forms use the same object names, so one field name finds its line edit in
    // either.
    for (QDialog* d : {static_cast<QDialog*>(&p), static_cast<QDialog*>(&z)}) {
        const QValidator* v = d->findChild<QLineEdit*>(campo)->validator();
        QVERIFY(v);
        // validate takes its text by reference and may alter it, so each dialog gets a fresh copy.
        QString t = texto;
        int pos = 0;
        // Intermediate, the state of text that could still become valid, counts as refused here.
        QCOMPARE(v->validate(t, pos) == QValidator::Acceptable, aceito);
    }
}

// Inserts 300 characters in one go, as a paste would, and expects the first editor and the second
// to stop at the same 255.
void tst_editoresMapa::descricaoCortada()
{
    const QString longo = QString(300, QLatin1Char('d'));
    frmPontoReferencia p(nullptr, m_conf.get());
    frmAreaZpt z(nullptr, m_conf.get());
    for (QTextEdit* t : {p.ui->tedtDescricao, z.ui->tedtDescricao}) {
        t->insertPlainText(longo);
        QCOMPARE(t->toPlainText().size(), 255);
    }
}

void tst_editoresMapa::verificacoes_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("mensagem"); // empty: accepted
    // %1 is the minimum and %2 the drawn area; the two-argument arg fills both in one pass.
    const QString area = QStringLiteral("Erro|A área deve ser maior que %1 m².\nA área desenhada possui %2 m²");
    for (const char* e : {"zpt", "ponto"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 latitude antes").arg(e)))
            << e << "latitudeELongitudeVazias" << "Erro|Latitude inválida!";
        QTest::newRow(qPrintable(QStringLiteral("%1 longitude").arg(e)))
            << e << "longitudeVazia" << "Erro|Longitude inválida!";
    }
    // The two editors word the refusal of a blank name differently, hence separate rows.
    QTest::newRow("zpt nome em branco") << "zpt" << "nomeEmBranco" << "Erro|Nome não pode ser nulo!";
    QTest::newRow("ponto nome em branco") << "ponto" << "nomeEmBranco" << "Erro|Nome inválido!";
    // 100 x 100 is exactly the minimum of 10000 and passes: the comparison refuses smaller areas
    // only.
    QTest::newRow("zpt 100 x 100 no minimo") << "zpt" << "100x100" << "";
    QTest::newRow("zpt 99 x 100") << "zpt" << "99x100" << area.arg(QStringLiteral("10000"), QStringLiteral("9900"));
    // The minimum is written with six significant digits, so 1234567 becomes 1.23457e+06, while
    // the drawn area is written out in full.
    QTest::newRow("zpt minimo em notacao geral")
        << "zpt" << "minimo1234567" << area.arg(QStringLiteral("1.23457e+06"), QStringLiteral("9900"));
    // 100000 x 100000 is 10000000000, past the 2147483647 of a signed 32-bit integer. The minimum
    // of 1e11 forces the refusal so that the product appears in the box.
    QTest::newRow("zpt area em 64 bits")
        << "zpt" << "100000x100000" << area.arg(QStringLiteral("1e+11"), QStringLiteral("10000000000"));
    QTest::newRow("ponto sem acao") << "ponto" << "semAcao" << "Erro|Não há nenhuma ação!";
    QTest::newRow("ponto aceito") << "ponto" << "aceito" << "";
}

// Builds the named editor, breaks it in the way the case asks and compares the boxes from Ok. A
// single expected box also shows that checking stops at the first failure.
void tst_editoresMapa::verificacoes()
{
    QFETCH(QString, editor);
    QFETCH(QString, caso);
    QFETCH(QString, mensagem);
    GravadorInterface g;
    std::unique_ptr<QDialog> d;
    if (editor == QLatin1String("zpt")) {
        auto* z = new frmAreaZpt(nullptr, m_conf.get());
        d.reset(z);
        z->setAreaMinima(10000);
        z->setAltura(100);
        // The starting area is 100 x 99 = 9900, already below the minimum. The coordinate and name
        // cases keep it, so their messages show that those checks come before the area.
        z->setLargura(99);
        if (caso == QLatin1String("100x100"))
            z->setLargura(100);
        else if (caso == QLatin1String("minimo1234567"))
            z->setAreaMinima(1234567);
        else if (caso == QLatin1String("100000x100000")) {
            z->setAltura(100000);
            z->setLargura(100000);
            z->setAreaMinima(1e11);
        }
        // In the case with both coordinates emptied, the expected box speaks of the latitude
        // alone, which fixes the order of the two checks.
        if (caso == QLatin1String("latitudeELongitudeVazias") || caso == QLatin1String("longitudeVazia"))
            z->setLongCentralSegundo(QString());
        if (caso == QLatin1String("latitudeELongitudeVazias"))
            z->setLatCentralMinuto(QString());
        if (caso == QLatin1String("nomeEmBranco"))
            z->setNome(QStringLiteral("   "));
    } else {
        auto* p = new frmPontoReferencia(nullptr, m_conf.get());
        d.reset(p);
        // A row still at "Nenhuma" is enough to pass the check for actions, as the accepted case
        // shows.
        if (caso != QLatin1String("semAcao"))
            p->adicionarItemAcao();
        if (caso == QLatin1String("latitudeELongitudeVazias") || caso == QLatin1String("longitudeVazia"))
            p->setLongCentralGrau(QString());
        if (caso == QLatin1String("latitudeELongitudeVazias"))
            p->setLatCentralSegundo(QString());
        if (caso == QLatin1String("nomeEmBranco"))
            p->setNome(QStringLiteral("  "));
    }
    QCOMPARE(ok(g, d.get()), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
}

// Follows the action text both ways: from stored triples to rows, and from rows back to p.acao on
// Ok.
void tst_editoresMapa::acoes()
{
    GravadorInterface g;
    frmPontoReferencia p(nullptr, m_conf.get());
    // A stored action of two triples gives two rows; the list offers "Nenhuma" and the type-83
    // actuators of equipment mask 1.
    const QStringList palavras = QStringLiteral("12 O 1 15 O 0").split(QLatin1Char(' '));
    // Takes three words per row, at i = 0 and i = 3 for these six; the bound i + 2 would leave out
    // an unfinished triple.
    for (int i = 0; i + 2 < palavras.size(); i += 3)
        p.adicionarItemAcao(palavras.mid(i, 3).join(QLatin1Char(' ')));
    QCOMPARE(p.quantidadeAcoes(), 2);
    QComboBox* tipos = p.linhasAcao().at(0)->cboTipo();
    QStringList itens;
    for (int i = 0; i < tipos->count(); ++i)
        itens << tipos->itemText(i) + QLatin1Char('=') + tipos->itemData(i).toString();
    // Each item carries the actuator's code as its data, with -1 for no choice. Actuator 20 is
    // left out by its type and 21 by its equipment.
    QCOMPARE(itens, (QStringList{"Nenhuma=-1", "Sirene=12", "Trava=15"}));
    // The third word of the triple picks the operator: 1 gives ATIVAR and 0 gives DESATIVAR.
    QCOMPARE(p.linhasAcao().at(0)->cboOperador()->currentText(), QStringLiteral("ATIVAR"));
    QCOMPARE(p.linhasAcao().at(1)->cboOperador()->currentText(), QStringLiteral("DESATIVAR"));
    QVERIFY(ok(g, &p).isEmpty());
    QCOMPARE(p.acao, QStringLiteral("12 O 1 15 O 0"));
    // A row left at "Nenhuma" adds nothing; a second Ok gives the same text, not a longer one.
    p.adicionarItemAcao();
    QCOMPARE(p.quantidadeAcoes(), 3);
    QVERIFY(ok(g, &p).isEmpty());
    QCOMPARE(p.acao, QStringLiteral("12 O 1 15 O 0"));
    // A typed value shown in the row: its blanks written "^".
    sFrameEventoItem* terceira = p.linhasAcao().at(2);
    // No loaded actuator offers a free value, so the test puts the option and its operator into
    // the row by hand.
    terceira->cboTipo()->addItem(QStringLiteral("Livre"), QStringLiteral("30"));
    terceira->cboTipo()->setCurrentIndex(terceira->cboTipo()->count() - 1);
    terceira->cboOperador()->addItem(QStringLiteral("="), QStringLiteral("I"));
    terceira->cboOperador()->setCurrentIndex(terceira->cboOperador()->count() - 1);
    terceira->edtValor()->show();
    // Blanks separate the words of the action text, so one inside the value would break the
    // triple. The outer blanks are trimmed and the inner one becomes "^", giving a^b.
    terceira->edtValor()->setText(QStringLiteral(" a b "));
    QVERIFY(ok(g, &p).isEmpty());
    QCOMPARE(p.acao, QStringLiteral("12 O 1 15 O 0 30 I a^b"));
    // "-" of a row takes it out; of the only row it does nothing.
    for (int i = 0; i < 2; ++i)
        p.linhasAcao().at(0)->btnRem()->click();
    // No event loop is running here to carry out deferred deletions, so they are delivered before
    // the rows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(p.quantidadeAcoes(), 1);
    p.linhasAcao().at(0)->btnRem()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(p.quantidadeAcoes(), 1);
    // "+" appends an empty row.
    p.linhasAcao().at(0)->btnAdd()->click();
    QCOMPARE(p.quantidadeAcoes(), 2);
    QCOMPARE(p.linhasAcao().at(1)->cboTipo()->currentData().toString(), QStringLiteral("-1"));
}

// ---- through the map -------------------------------------------------------------------------

void tst_editoresMapa::pontoPeloMapa()
{
    // One cache at a time: the session brings its own.
    m_conf.reset();
    // The tests from here to the end share this session, and the dialogs open from its main
    // window.
    m_s.reset(new sessaoTeste);
    m_roteiro.reset(new roteiroMapa(m_s->central()));
    QVERIFY(m_s->logar());
    // The actuators of initTestCase went with the old cache, so the one chosen below is inserted
    // again.
    m_s->conf().insAtuador(12, QStringLiteral("Sirene"), 83, 1);
    sMapa* m = mapa();
    m->adicionarPontoReferencia(true);
    // A reference point is drawn with two clicks, while areaZptPeloMapa places its area with one.
    m->setPontoReferencia(QPoint(200, 200));
    m->setPontoReferencia(QPoint(260, 240));
    QString latSup, longSup, latInf, longInf;
    // The answer has to be queued before the save is triggered, because the dialog opens during
    // that call. It fills locals by reference, which is sound as it runs before this test returns.
    m_s->prompts().respostasDialogo << [&](QDialog* d) {
        auto* e = qobject_cast<frmPontoReferencia*>(d);
        d->findChild<QLineEdit*>(QStringLiteral("ledtNome"))->setText(QStringLiteral("Doca Norte"));
        d->findChild<QTextEdit*>(QStringLiteral("tedtDescricao"))->setPlainText(QStringLiteral("carga"));
        d->findChild<QCheckBox*>(QStringLiteral("chkEmbarcavel"))->setChecked(true);
        // The centre moved: the corners follow.
        d->findChild<QLineEdit*>(QStringLiteral("ledtLatCentralGrau"))->setText(QStringLiteral("-23"));
        sFrameEventoItem* linha = e->linhasAcao().at(0);
        const int i = linha->cboTipo()->findData(QStringLiteral("12"));
        linha->cboTipo()->setCurrentIndex(i);
        // Setting the index from code does not emit the combo box's activated signal, so the row's
        // reaction to a choice is called directly.
        linha->cboEventoAtivado(i);
        linha->cboOperador()->setCurrentIndex(1);
        // The corners are read after the new degrees and before Ok; these shown texts are what the
        // request must carry.
        latSup = e->ui->ledtLatSupEsq->text();
        longSup = e->ui->ledtLongSupEsq->text();
        latInf = e->ui->ledtLatInfDir->text();
        longInf = e->ui->ledtLongInfDir->text();
        d->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        return d->result();
    };
    m->actSalvar->trigger();
    quadroTeste q;
    // Request 38 carries name, description, the four corners, the action and the boarding flag, in
    // that order.
    QVERIFY(m_s->aguardarPedido(38, &q));
    QCOMPARE(q.texto(0), QStringLiteral("Doca Norte"));
    QCOMPARE(q.texto(1), QStringLiteral("carga"));
    // Exact comparison works because the request holds the six-decimal values of the fields and
    // not the unrounded result.
    QCOMPARE(q.parametro(2)->real(), latSup.toDouble());
    QCOMPARE(q.parametro(3)->real(), longSup.toDouble());
    QCOMPARE(q.parametro(4)->real(), latInf.toDouble());
    QCOMPARE(q.parametro(5)->real(), longInf.toDouble());
    // The corners around the centre typed: latitude -23 degrees and the drawn minutes.
    const double meio = (latSup.toDouble() + latInf.toDouble()) / 2;
    // The midpoint cancels the height. With -23 degrees, minutes from 0 to 59 lead further south,
    // so the value lies above -24 and not above -23.
    QVERIFY2(meio <= -23 && meio > -24, qPrintable(QString::number(meio)));
    QCOMPARE(q.texto(6), QStringLiteral("12 O 1"));
    QCOMPARE(q.numero(7), quint64(1));
}

// Uses the session left by pontoPeloMapa. The editor's values replace the drawn position, so the
// expected corners do not depend on the map's view.
void tst_editoresMapa::areaZptPeloMapa()
{
    sMapa* m = mapa();
    m->adicionarAreaZpt(true);
    m->setAreaZpt(QPoint(300, 300));
    QString centro[2];
    m_s->prompts().respostasDialogo << [&](QDialog* d) {
        auto* z = qobject_cast<frmAreaZpt*>(d);
        z->setNome(QStringLiteral("Patio sul"));
        // Takes the area check out of play: 209 x 241 is 50369 m², which passes a minimum of zero
        // whatever the map had set.
        z->setAreaMinima(0);
        z->setLatCentralGrau(QStringLiteral("-23"));
        z->setLatCentralMinuto(QStringLiteral("30"));
        z->setLatCentralSegundo(QStringLiteral("0.00"));
        z->setLongCentralGrau(QStringLiteral("-46"));
        z->setLongCentralMinuto(QStringLiteral("36"));
        z->setLongCentralSegundo(QStringLiteral("0.00"));
        z->setAltura(209);
        z->setLargura(241);
        d->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        return d->result();
    };
    m->actSalvar->trigger();
    quadroTeste q;
    QVERIFY(m_s->aguardarPedido(191, &q));
    QCOMPARE(q.texto(1), QStringLiteral("Patio sul"));
    // The signed centre converted, then the half extents: no negation after the datum.
    double la = 0, lo = 0;
    // The degrees and minutes typed above as decimals: -23 and 30 give -23.5, -46 and 36 give
    // -46.6.
    sad69(-23.5, -46.6, la, lo);
    const double meiaAltura = 209 / 2.0 / 111212.37993707867, meiaLargura = 241 / 2.0 / 111212.37993707867;
    // The expected value goes through the same six-decimal text as the dialog's field, so both
    // sides round alike and can be compared exactly.
    QCOMPARE(q.parametro(3)->real(), retangulo::texto(la + meiaAltura).toDouble());
    QCOMPARE(q.parametro(4)->real(), retangulo::texto(lo - meiaLargura).toDouble());
    QCOMPARE(q.parametro(5)->real(), retangulo::texto(la - meiaAltura).toDouble());
    QCOMPARE(q.parametro(6)->real(), retangulo::texto(lo + meiaLargura).toDouble());
    // A sign applied again after the conversion would make both values positive and fail here.
    QVERIFY(q.parametro(3)->real() < -23.49 && q.parametro(4)->real() < -46.59);
}

// A map window of its own searches once: one 106 per search, its results in its own window only.
void tst_editoresMapa::pesquisaDeOutroMapa()
{
    QMetaObject::invokeMethod(m_s->janela(), "novaJanelaMapa");
    sMapa* outro = nullptr;
    // The new map has no accessor, so it is found as the central widget of a visible main window;
    // hidden windows are passed over.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* mw = qobject_cast<QMainWindow*>(w))
            if (auto* m = qobject_cast<sMapa*>(mw->centralWidget()); m && mw->isVisible())
                outro = m;
    QVERIFY(outro && outro != mapa());
    frmLocalizarEndereco* w = outro->janLocalizarEndereco;
    QVERIFY(w && w != mapa()->janLocalizarEndereco);
    servidorTeste& t = m_s->central().temporaria();
    objetosMapaTeste::roteirizarEnderecos(t);
    outro->pesquisarEndereco();
    w->edtUf->setText(QStringLiteral("SP"));
    w->edtCidade->setText(QStringLiteral("Campinas"));
    cliConf& c = m_s->conf();
    // Commands made before the click are left out of the count below, which starts from this
    // position.
    const int antes = c.quantidadeComandos();
    w->btnPesquisar->click();
    QVERIFY(t.aguardarQuadro('C', 106));
    // The reply arrives through the event loop, so the row count is waited for and not read once.
    ESPERAR_IGUAL(w->tbwResultado->rowCount(), 3);
    int pedidos = 0;
    for (int i = antes; i < c.quantidadeComandos(); ++i)
        pedidos += c.getComando(quint16(i)).codigo == 106;
    QCOMPARE(pedidos, 1);
    QCOMPARE(mapa()->janLocalizarEndereco->tbwResultado->rowCount(), 0);
    outro->window()->hide();
    // The next test waits for its own 85 and 106 on this same server; frames kept from this search
    // could be taken for them.
    t.limparRecebidos();
}

// Takes the dock map's search window through refusal, request, results, sorting, clearing,
// reopening and logout. The steps build on one another, as the table's contents carry over.
void tst_editoresMapa::pesquisa()
{
    sMapa* m = mapa();
    frmLocalizarEndereco* w = m->janLocalizarEndereco;
    QVERIFY(w);
    servidorTeste& t = m_s->central().temporaria();
    GravadorInterface& g = m_s->prompts();
    // Records the signal by which the window asks for its connection, so the test can tell a
    // refused search from a sent one.
    QSignalSpy conexoes(w, &frmLocalizarEndereco::report);
    m->pesquisarEndereco();
    QVERIFY(w->isVisible());

    // A blank state or city: the box, and no connection asked for.
    for (const auto& c : {QPair<QString, QString>{QStringLiteral("  "), QStringLiteral("Curitiba")},
                          QPair<QString, QString>{QStringLiteral("PR"), QStringLiteral(" ")}}) {
        w->edtUf->setText(c.first);
        w->edtCidade->setText(c.second);
        // Emptied on each pass, so the count of one applies to this pair of texts alone.
        g.mensagens.clear();
        w->btnPesquisar->click();
        QCOMPARE(g.mensagens.size(), 1);
        QCOMPARE(g.mensagens.at(0).titulo, QStringLiteral("Erro na consulta"));
        QCOMPARE(g.mensagens.at(0).texto, QStringLiteral("Os campos UF e Cidade são obrigatórios!"));
    }
    QCOMPARE(conexoes.count(), 0);

    // Trimmed texts in UTF-8 on the one-off connection, postal code 0, the language.
    objetosMapaTeste::roteirizarEnderecos(t);
    w->edtUf->setText(QStringLiteral(" SP "));
    w->edtCidade->setText(QStringLiteral(" São Paulo "));
    w->edtRua->setText(QStringLiteral(" Rua Ã "));
    w->btnPesquisar->click();
    QCOMPARE(conexoes.count(), 1);
    quadroTeste q;
    // The one-off connection sends its R frame 85 ahead of the address request 106.
    QVERIFY(t.aguardarQuadro('R', 85));
    QVERIFY(t.aguardarQuadro('C', 106, &q));
    QCOMPARE(q.parametro(0)->valor, QByteArray("SP"));
    // Compared as raw bytes to fix the encoding: in UTF-8 "ã" is C3 A3 and "Ã" is C3 83. The
    // blanks around the typed text are gone.
    QCOMPARE(q.parametro(1)->valor, QByteArray("S\xC3\xA3o Paulo"));
    QCOMPARE(q.parametro(2)->valor, QByteArray("Rua \xC3\x83"));
    QCOMPARE(q.numero(3), quint64(0));
    QCOMPARE(q.texto(4), m_s->conf().getIdioma());
    // The ticket leads back to the command and its requester; this is what lets a window tell its
    // own replies from those of others.
    QCOMPARE(m_s->conf().getComando(q.ticket).solicitante.data(), static_cast<QObject*>(w));
    ESPERAR_IGUAL(w->tbwResultado->rowCount(), 3);
    QCOMPARE(w->tbwResultado->item(0, 1)->text(), QStringLiteral("São Paulo"));
    QCOMPARE(w->tbwResultado->item(0, 3)->text(), longitudeGMS(-46.6565));

    // A reply for another requester changes nothing.
    QObject outro;
    // The slot is called directly with a ticket made for another object. Had it been taken, the
    // table would hold the single row "X".
    w->getMapaEnderecoOk(m_s->conf().novoComando(106, QVariant(), &outro), {"X"}, {"Y"}, {"Z"}, {0}, {1.0}, {2.0});
    QCOMPARE(w->tbwResultado->rowCount(), 3);

    // Sorted by "Cidade": "&Ver no mapa" takes the row on screen, the zoom ends at 1220 or closer.
    w->tbwResultado->sortItems(1, Qt::AscendingOrder);
    QCOMPARE(w->tbwResultado->item(0, 1)->text(), QStringLiteral("Campinas"));
    // A far-out zoom, so that the value checked after the click must come from the button.
    m->servMapa->zoom = 10000000;
    w->tbwResultado->setCurrentCell(0, 0);
    w->btnVerMapa->click();
    // These are Campinas's coordinates. The reply listed São Paulo first, so using the table row
    // as an index into the reply would have given -23.5613.
    QCOMPARE(m->servMapa->latitude, -22.9056);
    QCOMPARE(m->servMapa->longitude, -47.0608);
    QVERIFY(m->servMapa->zoom <= 1220);
    QVERIFY(w->isVisible());
    // A double-click does the same.
    // (the press of a double-click makes its cell current first).
    w->tbwResultado->setCurrentCell(2, 2);
    // The signal is emitted by hand, without the mouse press that would have moved the current
    // cell.
    emit w->tbwResultado->itemDoubleClicked(w->tbwResultado->item(2, 2));
    QCOMPARE(m->servMapa->latitude, -23.5613);
    // With no row, nothing.
    w->tbwResultado->setCurrentCell(-1, -1);
    // A marker latitude: if the button acted without a current row, this value would be replaced.
    m->servMapa->latitude = 1;
    w->btnVerMapa->click();
    QCOMPARE(m->servMapa->latitude, 1.0);

    // "&Limpar" keeps the results; a second search replaces them; an empty one leaves none.
    w->btnLimpar->click();
    QVERIFY(w->edtUf->text().isEmpty() && w->edtRua->text().isEmpty());
    QCOMPARE(w->tbwResultado->rowCount(), 3);
    // Replaces the three-address reply with the third address alone, to tell replaced rows from
    // appended ones.
    t.roteiro('C', 106, {servidorTeste::ack(objetosMapaTeste::respostaEnderecos(
                             {objetosMapaTeste::enderecos().at(2)}))});
    w->edtUf->setText(QStringLiteral("PR"));
    w->edtCidade->setText(QStringLiteral("Curitiba"));
    w->btnPesquisar->click();
    ESPERAR_IGUAL(w->tbwResultado->rowCount(), 1);
    QCOMPARE(w->tbwResultado->item(0, 1)->text(), QStringLiteral("Curitiba"));
    t.roteiro('C', 106, {servidorTeste::ack(cargaTeste::blocoArrays({}))});
    w->btnPesquisar->click();
    ESPERAR_IGUAL(w->tbwResultado->rowCount(), 0);

    // Reopening clears the results and keeps the texts.
    objetosMapaTeste::roteirizarEnderecos(t);
    // The scripted server returns its three addresses whatever was asked, so the table is full
    // again while the fields still say Curitiba.
    w->btnPesquisar->click();
    ESPERAR_IGUAL(w->tbwResultado->rowCount(), 3);
    w->close();
    m->pesquisarEndereco();
    // Read at once, with no wait: the old rows go when the window opens, not when a reply comes.
    QCOMPARE(w->tbwResultado->rowCount(), 0);
    QCOMPARE(w->edtCidade->text(), QStringLiteral("Curitiba"));

    // Logout closes the dock map's search and clears its current editors (replaced at each save).
    QCOMPARE(m->janPontoReferencia->getNome(), QStringLiteral("Doca Norte"));
    QCOMPARE(m->janAreaZpt->getNome(), QStringLiteral("Patio sul"));
    // The answer to the logout question is queued first: logar on a logged-in window asks before
    // it leaves.
    m_s->prompts().respostasBotao.enqueue(0);
    m_s->janela()->logar();
    ESPERAR_IGUAL(m_s->janela()->getEstadoLogin(), frmMain::DESLOGADO);
    QVERIFY(!w->isVisible());
    // Both editors return to the default names that editoresRecalculam found in newly built ones.
    QCOMPARE(m->janPontoReferencia->getNome(), QStringLiteral("novo"));
    QCOMPARE(m->janAreaZpt->getNome(), QStringLiteral("Nova area ZPT"));
}

// Makes the main function with a widgets application. The moc output is included after it because
// the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(tst_editoresMapa)
#include "tst_editores_mapa.moc"
