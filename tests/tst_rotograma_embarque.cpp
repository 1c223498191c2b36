// Boarding a route-sheet layout onto vehicles from the route-sheet window, and the popup that
// names the groups some chosen vehicles cannot take.
#include "cliconf.h"
#include "frmmsgpopup.h"
#include "frmrotogramafalado.h"
#include "gravadorinterface.h"
#include "sdebug.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kTextoCurto = QStringLiteral(
    "O grupo não foi embarcado nos veículos listados porque suas configurações que não são compatíveis com os "
    "equipamentos instalados.");

QString textoLongo(int total)
{
    return QStringLiteral("O layout possui no total %1 grupos, porém os grupos abaixo não foram embarcados nos "
                          "veículos listados porque suas configurações não são compatíveis com os equipamentos "
                          "instalados.")
        .arg(total);
}

QStringList textos(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

template <class T>
T* filho(QObject* o, const char* nome)
{
    return o->findChild<T*>(QLatin1String(nome));
}

} // namespace

class tst_rotogramaEmbarque : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // The popup over a route-sheet window's two lists.
    void popup_data();
    void popup();
    // Any other parent shows the text with both lists empty.
    void popupSemJanelaDeRotograma();
};

void tst_rotogramaEmbarque::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
}

void tst_rotogramaEmbarque::popup_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QStringList>("grupos");
    QTest::addColumn<QStringList>("veiculos");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("gruposMostrados");
    QTest::addColumn<QStringList>("veiculosMostrados");

    QTest::newRow("um grupo: texto curto") << 1 << QStringList{"Serra"} << QStringList{"ABC1234"} << kTextoCurto
                                           << QStringList{"Serra"} << QStringList{"ABC1234"};
    QTest::newRow("dois grupos, um listado") << 2 << QStringList{"Serra"} << QStringList{"ABC1234"} << textoLongo(2)
                                             << QStringList{"Serra"} << QStringList{"ABC1234"};
    QTest::newRow("zero grupos") << 0 << QStringList{"Serra"} << QStringList{"ABC1234"} << textoLongo(0)
                                 << QStringList{"Serra"} << QStringList{"ABC1234"};
    // Sorted whatever order they came in; an entry given twice shows twice; markup stays text.
    QTest::newRow("ordenadas, repetidas")
        << 28 << QStringList{"Vale", "<b>Centro</b>", "Anel", "Vale"}
        << QStringList{"XYZ9876", "ABC1234", "XYZ9876", "MNO5555"} << textoLongo(28)
        << QStringList{"<b>Centro</b>", "Anel", "Vale", "Vale"}
        << QStringList{"ABC1234", "MNO5555", "XYZ9876", "XYZ9876"};
}

void tst_rotogramaEmbarque::popup()
{
    QFETCH(int, total);
    QFETCH(QStringList, grupos);
    QFETCH(QStringList, veiculos);
    QFETCH(QString, texto);
    QFETCH(QStringList, gruposMostrados);
    QFETCH(QStringList, veiculosMostrados);

    GravadorInterface ui;
    cliConf conf;
    QCOMPARE(conf.iniciarBd(), QString());
    frmRotogramaFalado janela(nullptr, &conf);
    janela.gruposNaoEmbarcados = grupos;
    janela.veiculosIncompativeis = veiculos;

    frmMsgPopup popup(&janela, total);
    QCOMPARE(popup.objectName(), QStringLiteral("frmMsgPopup"));
    auto* aviso = filho<QPlainTextEdit>(&popup, "pltAviso");
    QVERIFY(aviso);
    QCOMPARE(aviso->toPlainText(), texto);
    // The warning can be neither edited nor selected.
    QVERIFY(aviso->isReadOnly());
    QCOMPARE(aviso->textInteractionFlags(), Qt::NoTextInteraction);
    QCOMPARE(textos(filho<QListWidget>(&popup, "lstwGrupos")), gruposMostrados);
    QCOMPARE(textos(filho<QListWidget>(&popup, "lstwVeiculos")), veiculosMostrados);

    // "&Fechar" closes it once.
    popup.show();
    QSignalSpy fechado(&popup, &QDialog::rejected);
    filho<QPushButton>(&popup, "btnFechar")->click();
    QVERIFY(!popup.isVisible());
    QCOMPARE(fechado.size(), 1);
}

void tst_rotogramaEmbarque::popupSemJanelaDeRotograma()
{
    GravadorInterface ui;
    QDialog outra;
    for (QWidget* pai : {static_cast<QWidget*>(&outra), static_cast<QWidget*>(nullptr)}) {
        frmMsgPopup popup(pai, 3);
        QCOMPARE(filho<QPlainTextEdit>(&popup, "pltAviso")->toPlainText(), textoLongo(3));
        QCOMPARE(filho<QListWidget>(&popup, "lstwGrupos")->count(), 0);
        QCOMPARE(filho<QListWidget>(&popup, "lstwVeiculos")->count(), 0);
    }
}

QTEST_MAIN(tst_rotogramaEmbarque)
#include "tst_rotograma_embarque.moc"
