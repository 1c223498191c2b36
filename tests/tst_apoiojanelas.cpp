// The pieces the register windows share: whose reply a ticket is, the window-right gate, the
// combo filled from cache rows and the id read back from an item.
#include "apoiojanelas.h"
#include "cliconf.h"
#include "gravadorinterface.h"

#include <QComboBox>
#include <QHeaderView>
#include <QListWidgetItem>
#include <QTableWidget>
#include <QtTest>

// Checks the window helpers one by one through Qt Test, where a slot ending in _data supplies the
// rows for the slot of the same name. Ids and natural order are table driven; the reply check,
// right gate, combo and header widths are each built in place. No state is shared between slots,
// so they can run in any order. Prompts go to a recorder local to one test, which also supplies
// the answers.
class tst_apoiojanelas : public QObject
{
    Q_OBJECT

private slots:
    void idDoDado_data();
    void idDoDado();
    void respostaEDireito();
    void combo();
    void titulosInteiros();
    void ordemNatural_data();
    void ordemNatural();
};

void tst_apoiojanelas::idDoDado_data()
{
    QTest::addColumn<QVariant>("dado");
    QTest::addColumn<quint32>("id");
    QTest::newRow("texto") << QVariant(QStringLiteral("42")) << 42u;
    QTest::newRow("número") << QVariant(42u) << 42u;
    QTest::newRow("inteiro") << QVariant(qlonglong(4294967295LL)) << 4294967295u;
    QTest::newRow("texto máximo") << QVariant(QStringLiteral("4294967295")) << 4294967295u;
    // 4294967296 is one past the quint32 maximum; it must give 0, and so must a negative, since a
    // plain cast would wrap to some other id.
    QTest::newRow("acima do máximo") << QVariant(QStringLiteral("4294967296")) << 0u;
    QTest::newRow("negativo") << QVariant(-1) << 0u;
    QTest::newRow("texto negativo") << QVariant(QStringLiteral("-1")) << 0u;
    QTest::newRow("não numérico") << QVariant(QStringLiteral("12a")) << 0u;
    QTest::newRow("vazio") << QVariant() << 0u;
}

void tst_apoiojanelas::idDoDado()
{
    QFETCH(QVariant, dado);
    QFETCH(quint32, id);
    QCOMPARE(apoioJanelas::idDoDado(dado), id);
    // The same value must give the same id when read back from an item's Qt::UserRole.
    QListWidgetItem item;
    item.setData(Qt::UserRole, dado);
    QCOMPARE(apoioJanelas::idDoItem(&item), id);
}

void tst_apoiojanelas::respostaEDireito()
{
    // Not passed to the helpers, yet it receives their messages, so it must be alive before the
    // first prompt.
    GravadorInterface g;
    cliConf conf;
    auto janela = std::make_unique<QObject>();
    QObject outra;
    const quint16 minha = conf.novoComando(316, QVariant(), janela.get());
    // Same command as the first ticket, so only the owner can make the check refuse it.
    const quint16 alheia = conf.novoComando(316, QVariant(), &outra);
    QVERIFY(apoioJanelas::ehMinhaResposta(&conf, janela.get(), minha, 316));
    QVERIFY(!apoioJanelas::ehMinhaResposta(&conf, janela.get(), minha, 315));
    QVERIFY(!apoioJanelas::ehMinhaResposta(&conf, janela.get(), alheia, 316));
    QVERIFY(!apoioJanelas::ehMinhaResposta(&conf, janela.get(), quint16(minha + 100), 316));
    // Keeps the address past the deletion: ticket and command still match, but a reply for a
    // destroyed window must be refused.
    QObject* antiga = janela.get();
    janela.reset();
    QVERIFY(!apoioJanelas::ehMinhaResposta(&conf, antiga, minha, 316));

    conf.setPermVisualizacao(0x200000);
    QVERIFY(apoioJanelas::exigirDireito(&conf, 0x200000, QStringLiteral("Restrição de acesso")));
    QVERIFY(g.mensagens.isEmpty());
    // Every bit except 0x200000, so the gate must test that bit and not merely a non-zero mask.
    conf.setPermVisualizacao(~0ULL & ~0x200000ULL);
    QVERIFY(!apoioJanelas::exigirDireito(&conf, 0x200000, QStringLiteral("Restrição de acesso")));
    QCOMPARE(g.mensagens.size(), 1);
    QCOMPARE(g.mensagens.at(0).tipo, InterfaceUsuario::Tipo::Critico);
    QCOMPARE(g.mensagens.at(0).titulo, QStringLiteral("Restrição de acesso"));
    QCOMPARE(g.mensagens.at(0).texto, QStringLiteral("Permissão negada!"));

    // Index 1 is "&Não", hence false. The next call finds the queue empty and is expected to
    // return true.
    g.respostasBotao.enqueue(1);
    QVERIFY(!apoioJanelas::perguntar(nullptr, QStringLiteral("t"), QStringLiteral("x")));
    QVERIFY(apoioJanelas::perguntar(nullptr, QStringLiteral("t"), QStringLiteral("x")));
    const auto& q = g.mensagens.last();
    QCOMPARE(q.botoesTexto, QStringList({QStringLiteral("&Sim"), QStringLiteral("&Não")}));
    QCOMPARE(q.padraoIndice, 0);
    QCOMPARE(q.escapeIndice, -1);
}

void tst_apoiojanelas::combo()
{
    QComboBox c;
    // A header row, two full rows and one with a single cell. Skipping the header and the short
    // row leaves "Todas", "Centro" and "Sul".
    const QList<QStringList> linhas{{"filioid", "filinome"}, {"7", "Centro"}, {"curta"}, {"9", "Sul"}};
    apoioJanelas::preencherCombo(&c, linhas, QStringLiteral("Todas"), 0u, true);
    QCOMPARE(c.count(), 3);
    QCOMPARE(c.itemText(0), QStringLiteral("Todas"));
    QCOMPARE(c.itemText(2), QStringLiteral("Sul"));
    c.setCurrentIndex(2);
    QCOMPARE(apoioJanelas::idDoItem(&c), 9u);
    // No leading item and the header kept: "filinome", "Centro", "Sul". A count of 3 also shows
    // that refilling replaces the old items.
    apoioJanelas::preencherCombo(&c, linhas, QString(), QVariant(), false);
    QCOMPARE(c.count(), 3);
    QCOMPARE(c.itemText(0), QStringLiteral("filinome"));
    QCOMPARE(c.currentIndex(), 0);
}

// A column narrower than its title is widened to it; a wider one and a hidden one keep their
// widths, and the last one still stretches.
void tst_apoiojanelas::titulosInteiros()
{
    QTableWidget t(0, 4);
    t.setHorizontalHeaderLabels({QStringLiteral("Fecha posici\u00f3n"), QStringLiteral("Id"), QStringLiteral("oculta"),
                                 QStringLiteral("Number plate")});
    t.horizontalHeader()->setStretchLastSection(true);
    // 20 is meant to lie below the title's width; the check on the size hint confirms it, or the
    // widening would prove nothing.
    t.setColumnWidth(0, 20);
    t.setColumnWidth(1, 90);
    t.setColumnWidth(2, 10);
    t.setColumnHidden(2, true);
    apoioJanelas::alargarAosTitulos(&t);
    QVERIFY(t.horizontalHeader()->sectionSizeHint(0) > 20);
    QCOMPARE(t.columnWidth(0), t.horizontalHeader()->sectionSizeHint(0));
    QCOMPARE(t.columnWidth(1), 90);
    QVERIFY(t.isColumnHidden(2));
    QVERIFY(t.horizontalHeader()->stretchLastSection());
}

void tst_apoiojanelas::ordemNatural_data()
{
    QTest::addColumn<QString>("primeiro");
    QTest::addColumn<QString>("segundo");
    // Character by character "18" would come before "2", so digits must compare as a number.
    QTest::newRow("número pelo valor") << "Cargas Paraná 2" << "Cargas Paraná 18";
    QTest::newRow("mesmo número de algarismos") << "Cargas Paraná 18" << "Cargas Paraná 19";
    QTest::newRow("número no meio") << "Frota 9 Sul" << "Frota 10 Norte";
    QTest::newRow("sem número antes") << "Cargas Paraná" << "Cargas Paraná 1";
    QTest::newRow("maiúsculas não contam") << "cargas Paraná 3" << "Cargas Paraná 18";
    // By code point "Á" comes after "B"; it must sort as an A.
    QTest::newRow("acento com a sua letra") << "Ávila" << "Beta";
    QTest::newRow("letras antes do número") << "Alfa 30" << "Beta 4";
}

// Whatever the machine's locale: the test program runs under the one its environment gives.
void tst_apoiojanelas::ordemNatural()
{
    QFETCH(QString, primeiro);
    QFETCH(QString, segundo);
    QVERIFY(apoioJanelas::antesNaOrdemNatural(primeiro, segundo));
    QVERIFY(!apoioJanelas::antesNaOrdemNatural(segundo, primeiro));
    // A sort needs a strict order, so an item never precedes itself.
    QVERIFY(!apoioJanelas::antesNaOrdemNatural(primeiro, primeiro));
}

QTEST_MAIN(tst_apoiojanelas)
#include "tst_apoiojanelas.moc"
