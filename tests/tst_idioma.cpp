// Translation loading, the supported-locale mapping and the program-wide language holder.
#include "recursos.h"
#include "regiaoidioma.h"
#include "traducao.h"

#include <QtTest>

#include <QDir>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>

// The installed translators: carregar keeps them as children of the application.
static int tradutoresInstalados()
{
    // Counts direct children only, so a translator owned by a deeper object does not change the
    // result. The application object must exist before the call.
    return QCoreApplication::instance()->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly).size();
}

// QtTest runs initTestCase first and then the slots in declared order, feeding each test the rows
// of its _data twin. Two things outlive a single test: the folder filled in initTestCase and the
// object returned by RegiaoIdioma::instancia(), so a test that reads the held language sets it
// first.
class tst_idioma : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void localeSuportadoTabela_data();
    void localeSuportadoTabela();
    void carregar_data();
    void carregar();
    void textosDoQt_data();
    void textosDoQt();
    void regiaoIdiomaInstanciaUnica();
    void idiomaEfetivo_data();
    void idiomaEfetivo();
    void getIdiomaEfetivoDaInstancia();

private:
    // Filled once by initTestCase; the folder and its copies are deleted when the test object is
    // destroyed.
    QTemporaryDir m_pasta;
};

void tst_idioma::initTestCase()
{
    // Comes before the copies below, which read from ":/" resource paths.
    iniciarRecursos();
    // A failed check in initTestCase keeps QtTest from running the test functions, so none of them
    // sees a half-filled folder.
    QVERIFY(m_pasta.isValid());
    // A program translation for a language that Qt has none for (Swahili), and none for French.
    QVERIFY(QFile::copy(QStringLiteral(":/translations/orvan_pt_BR.qm"), m_pasta.filePath("orvan_sw_KE.qm")));
    // Both copies have the same content: the carregar rows depend on which file names exist, not
    // on the texts inside.
    QVERIFY(QFile::copy(QStringLiteral(":/translations/orvan_pt_BR.qm"), m_pasta.filePath("orvan_pt_BR.qm")));
}

void tst_idioma::localeSuportadoTabela_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("esperado");
    // The region does not matter: en_US gives en_GB and es_ES gives es_AR. Languages outside these
    // three, and the C locale, fall back to pt_BR.
    QTest::newRow("en_US") << QLocale(QStringLiteral("en_US")) << "en_GB";
    QTest::newRow("en_GB") << QLocale(QStringLiteral("en_GB")) << "en_GB";
    QTest::newRow("es_ES") << QLocale(QStringLiteral("es_ES")) << "es_AR";
    QTest::newRow("es_AR") << QLocale(QStringLiteral("es_AR")) << "es_AR";
    QTest::newRow("pt_PT") << QLocale(QStringLiteral("pt_PT")) << "pt_BR";
    QTest::newRow("pt_BR") << QLocale(QStringLiteral("pt_BR")) << "pt_BR";
    QTest::newRow("fr_FR") << QLocale(QStringLiteral("fr_FR")) << "pt_BR";
    QTest::newRow("POSIX") << QLocale::c() << "pt_BR";
}

void tst_idioma::localeSuportadoTabela()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, esperado);
    QCOMPARE(Traducao::localeSuportado(locale).name(), esperado);
    // A default-constructed object serves for the mapping.
    const Traducao padrao;
    QCOMPARE(padrao.localeSuportado(locale).name(), esperado);
}

void tst_idioma::carregar_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("resultado");
    QTest::addColumn<int>("instalados");
    // The result is true only when both catalogues load, while the count still includes the one
    // that did. For fr_FR the folder has no orvan file but Qt has its own, hence false with 1
    // installed.
    QTest::newRow("both") << "pt_BR" << true << 2;
    QTest::newRow("program missing, Qt present") << "fr_FR" << false << 1;
    QTest::newRow("program present, Qt missing") << "sw_KE" << false << 1;
    QTest::newRow("neither") << "el_GR" << false << 0;
}

void tst_idioma::carregar()
{
    QFETCH(QString, locale);
    QFETCH(bool, resultado);
    QFETCH(int, instalados);

    const QString pastaQt = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    // The expected counts hold only if Qt ships pt_BR and fr but neither sw nor el. With a
    // qt_sw.qm present, for instance, the sw_KE row would find both catalogues, so such machines
    // skip the test.
    if (!QFile::exists(pastaQt + QStringLiteral("/qt_pt_BR.qm")) || !QFile::exists(pastaQt + QStringLiteral("/qt_fr.qm")))
        QSKIP("Qt's own translations are not installed");
    if (QFile::exists(pastaQt + QStringLiteral("/qt_sw.qm")) || QFile::exists(pastaQt + QStringLiteral("/qt_el.qm")))
        QSKIP("this Qt has translations the test expects to be missing");

    // Comparing with the count taken beforehand keeps translators already on the application out
    // of the result.
    const int antes = tradutoresInstalados();
    Traducao traducao(m_pasta.path() + QLatin1Char('/'), QStringLiteral("orvan"));
    QCOMPARE(traducao.carregar(QLocale(locale)), resultado);
    QCOMPARE(tradutoresInstalados() - antes, instalados);
}

// Qt's own texts (standard buttons) follow the chosen language, where the locale has no
// catalogue of its own too.
void tst_idioma::textosDoQt_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("sim");
    QTest::addColumn<QString>("cancelar");
    QTest::newRow("pt_BR") << "pt_BR" << "&Sim" << "Cancelar";
    QTest::newRow("es_AR") << "es_AR" << "&Sí" << "Cancelar";
}

void tst_idioma::textosDoQt()
{
    QFETCH(QString, locale);
    QFETCH(QString, sim);
    QFETCH(QString, cancelar);
    const QString pastaQt = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(pastaQt + QStringLiteral("/qt_pt_BR.qm")) || !QFile::exists(pastaQt + QStringLiteral("/qt_es.qm")))
        QSKIP("Qt's own translations are not installed");
    Traducao traducao(m_pasta.path() + QLatin1Char('/'), QStringLiteral("orvan"));
    // The return value is ignored on purpose: m_pasta has no es_AR program catalogue, so that row
    // loads only Qt's texts, which are all this test checks.
    traducao.carregar(QLocale(locale));
    // Context and source text must match the catalogue entry exactly, ampersand included; without
    // a match translate() returns the source text and the comparison fails.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), sim);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancelar);
}

void tst_idioma::regiaoIdiomaInstanciaUnica()
{
    RegiaoIdioma* regiao = RegiaoIdioma::instancia();
    QVERIFY(regiao);
    QCOMPARE(RegiaoIdioma::instancia(), regiao);

    stIdioma espanhol(3, QStringLiteral("es_AR"), QStringLiteral("Español"));
    regiao->setIdioma(espanhol);
    espanhol.setNome(QStringLiteral("mudado")); // the holder keeps its own copy
    QCOMPARE(RegiaoIdioma::instancia()->getIdioma().getNome(), QStringLiteral("Español"));

    // The main window edits the held language in place.
    RegiaoIdioma::instancia()->idioma().setId(4);
    RegiaoIdioma::instancia()->idioma().setLocale(QStringLiteral("en_GB"));
    RegiaoIdioma::instancia()->idioma().setNome(QStringLiteral("English"));
    // Written through a fresh instancia() call and read through the earlier pointer, which shows
    // that idioma() gives access to the held object and not to a copy.
    const stIdioma lido = regiao->getIdioma();
    QCOMPARE(lido.getId(), quint16(4));
    QCOMPARE(lido.getLocale(), QStringLiteral("en_GB"));
    QCOMPARE(lido.getNome(), QStringLiteral("English"));

    regiao->setFusoHorario(QStringLiteral("America/Sao_Paulo"));
    QCOMPARE(RegiaoIdioma::instancia()->getFusoHorario(), QStringLiteral("America/Sao_Paulo"));
    regiao->setFusoHorario(QString());
    QVERIFY(RegiaoIdioma::instancia()->getFusoHorario().isEmpty());
}

void tst_idioma::idiomaEfetivo_data()
{
    // The column type must be the same as in QFETCH and in the streamed values, hence the quint16
    // casts in the rows.
    QTest::addColumn<quint16>("id");
    QTest::addColumn<QLocale::Language>("sistema");
    QTest::addColumn<quint16>("esperado");
    // Id 1 follows the system language: English gives 4, Spanish 3, anything else 2. Ids 2 to 4
    // are returned whatever the system is, and 0 is not treated as automatic.
    QTest::newRow("auto, English system") << quint16(1) << QLocale::English << quint16(4);
    QTest::newRow("auto, Spanish system") << quint16(1) << QLocale::Spanish << quint16(3);
    QTest::newRow("auto, French system") << quint16(1) << QLocale::French << quint16(2);
    QTest::newRow("auto, Portuguese system") << quint16(1) << QLocale::Portuguese << quint16(2);
    QTest::newRow("auto, C locale") << quint16(1) << QLocale::C << quint16(2);
    QTest::newRow("Spanish, English system") << quint16(3) << QLocale::English << quint16(3);
    QTest::newRow("Portuguese, Spanish system") << quint16(2) << QLocale::Spanish << quint16(2);
    QTest::newRow("English, French system") << quint16(4) << QLocale::French << quint16(4);
    QTest::newRow("unset stays 0") << quint16(0) << QLocale::English << quint16(0);
}

void tst_idioma::idiomaEfetivo()
{
    QFETCH(quint16, id);
    QFETCH(QLocale::Language, sistema);
    QFETCH(quint16, esperado);
    QCOMPARE(RegiaoIdioma::idiomaEfetivo(id, sistema), esperado);
}

void tst_idioma::getIdiomaEfetivoDaInstancia()
{
    RegiaoIdioma* regiao = RegiaoIdioma::instancia();
    regiao->setIdioma(stIdioma(3, QStringLiteral("es_AR"), QStringLiteral("Español")));
    QCOMPARE(regiao->getIdiomaEfetivo(), quint16(3));
    regiao->setIdioma(stIdioma(1, QString(), QStringLiteral("Automático")));
    // The expected value depends on the machine's locale, so it comes from the static mapping that
    // idiomaEfetivo() has already checked with fixed languages.
    QCOMPARE(regiao->getIdiomaEfetivo(), RegiaoIdioma::idiomaEfetivo(1, QLocale::system().language()));
    // Holds on any machine: the automatic id 1 must never come back unresolved.
    QVERIFY(regiao->getIdiomaEfetivo() >= 2 && regiao->getIdiomaEfetivo() <= 4);
}

QTEST_GUILESS_MAIN(tst_idioma)
#include "tst_idioma.moc"
