// The server log reports through the real main window against the scripted central: each entry
// of "&Logs" opens the dialog for its code; Ok asks the main window for a one-off connection and
// sends the report request on it with the code's values; lists and late answers.
#include "cargateste.h"
#include "cliconf.h"
#include "comandos.h"
#include "frmlog.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "sessaoteste.h"
#include "tcpclient.h"
#include "testsupport.h"
#include "ui_dlglog.h"

#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <zlib.h>

namespace {

using P = protocoloTeste;

// The entry of "&Logs" that carries this code.
QAction* entrada(sessaoTeste& s, quint32 codigo)
{
    for (QAction* a : s.janela()->findChildren<QAction*>())
        if (!a->menu() && a->data().toUInt() == codigo && a->parent() && a->objectName().startsWith(QLatin1String("actLog")))
            return a;
    return nullptr;
}

frmLog* abrir(sessaoTeste& s, quint32 codigo)
{
    QAction* a = entrada(s, codigo);
    if (!a)
        return nullptr;
    a->trigger();
    auto* w = s.janela<frmLog>();
    return w && w->isVisible() ? w : nullptr;
}

QByteArray respostaLogins()
{
    return cargaTeste::blocoArrays(
        {P::bloco({P::u32(0, 5), P::latin1(1, QStringLiteral("ana")), P::latin1(2, QStringLiteral("Ana")),
                   P::latin1(3, QString()), P::latin1(4, QStringLiteral("x")), P::u64(5, 0), P::u64(6, 0), P::u64(7, 0)})});
}

// The values of a report request: the texts between the kind and the trailing 32-bit zero.
QStringList valores(const quadroTeste& q)
{
    QStringList v;
    for (int id = 3; const parametroTeste* p = q.parametro(id); ++id) {
        if (p->valor.size() == 4 && p->numero() == 0 && !q.parametro(id + 4))
            break;
        v << p->latin1();
    }
    return v;
}

} // namespace

class tst_logs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void entradas_data();
    void entradas();
    void pedido_data();
    void pedido();
    void datasEQuantidade();
    void listasDeOutro();
    void respostaTardia();
    void tamanhoPorEntrada();

private:
    sessaoTeste* sessao();
    std::unique_ptr<sessaoTeste> m_sessao;
};

void tst_logs::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint16_t>("uint16_t");
}

void tst_logs::cleanupTestCase() { m_sessao.reset(); }

sessaoTeste* tst_logs::sessao()
{
    if (!m_sessao) {
        m_sessao = std::make_unique<sessaoTeste>();
        if (!m_sessao->logar())
            return nullptr;
    }
    return m_sessao.get();
}

void tst_logs::entradas_data()
{
    QTest::addColumn<quint32>("codigo");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<bool>("veiculo");
    QTest::addColumn<bool>("acao");
    QTest::newRow("46") << 46u << "Log de associação de Grupos de veículos" << true << false;
    QTest::newRow("27") << 27u << "Log de associação de veículos" << true << false;
    QTest::newRow("30") << 30u << "Log de configuração de restrição de condição e ação de alerta e ação embarcada"
                        << false << false;
    QTest::newRow("28") << 28u << "Log de erro ao embarcar ação embarcada ZPT" << true << true;
    QTest::newRow("29") << 29u << "Log de tempo de expiração de comando GPRS e satelital" << false << false;
}

// Each entry opens the dialog with its title and rows, the quantity 10 and the last day.
void tst_logs::entradas()
{
    QFETCH(quint32, codigo);
    QFETCH(QString, titulo);
    QFETCH(bool, veiculo);
    QFETCH(bool, acao);
    sessaoTeste* s = sessao();
    QVERIFY(s);
    frmLog* w = abrir(*s, codigo);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), titulo);
    QCOMPARE(w->codigoRelatorio(), codigo);
    QCOMPARE(w->form()->cmbVeiculo->isVisible(), veiculo);
    QCOMPARE(w->form()->lblVeiculo->isVisible(), veiculo);
    QCOMPARE(w->form()->cmbAcaoEmbarcadaZPT->isVisible(), acao);
    QVERIFY(!w->form()->cmbLogin->isVisible());
    QVERIFY(w->form()->cmbFormato->isVisible());
    QVERIFY(!w->form()->cmbFormato->itemIcon(0).pixmap(16, 16).isNull());
    QCOMPARE(w->form()->spbQuantidade->value(), 10);
    QCOMPARE(w->form()->dtedtDataInicial->dateTime().secsTo(w->form()->dtedtDataFinal->dateTime()), 86400);
    QCOMPARE(w->form()->cmbVeiculo->itemText(0), QStringLiteral("Todos"));
    QCOMPARE(w->form()->cmbVeiculo->itemData(0).toString(), QStringLiteral("%"));
    QCOMPARE(w->form()->cmbVeiculo->count(), 1 + s->frota().veiculos.size());
    QVERIFY(s->aguardarPedido(62));
    if (acao)
        QVERIFY(s->aguardarPedido(168));
    w->reject();
    QCOMPARE(w->codigoRelatorio(), 0u);
}

void tst_logs::pedido_data()
{
    QTest::addColumn<quint32>("codigo");
    QTest::addColumn<bool>("listas");   // the login and action lists answered before Ok
    QTest::addColumn<QStringList>("meio"); // the values between the dates and the quantity
    QTest::newRow("29 padrao") << 29u << false << QStringList();
    QTest::newRow("27 antes da lista") << 27u << false << QStringList{"%", ""};
    QTest::newRow("27 com a lista") << 27u << true << QStringList{"%", "%"};
    QTest::newRow("28 acao escolhida") << 28u << true << QStringList{"%", "12"};
    QTest::newRow("46 acao da combo oculta") << 46u << false << QStringList{"%", "12"};
}

// Ok: 85 on the one-off connection, then 124 with the code, kind 1 and the values in order; the
// HTML answer reaches the report viewer.
void tst_logs::pedido()
{
    QFETCH(quint32, codigo);
    QFETCH(bool, listas);
    QFETCH(QStringList, meio);
    sessaoTeste* s = sessao();
    QVERIFY(s);
    QList<QByteArray> paginas;
    s->janela()->dispatcher()->setFabricaRelatorio([&](const QByteArray& p, QWidget*, cliConf*) -> QWidget* {
        paginas << p;
        return nullptr;
    });
    frmLog* w = abrir(*s, codigo);
    QVERIFY(w);
    quadroTeste q;
    QVERIFY(s->aguardarPedido(62, &q));
    if (listas)
        s->responder(q, respostaLogins());
    if (codigo == 28) {
        QVERIFY(s->aguardarPedido(168, &q));
        s->responder(q, cargaTeste::blocoArrays({P::bloco({P::u32(0, 12), P::latin1(1, QStringLiteral("Acao doze"))})}));
        ESPERAR_IGUAL(w->form()->cmbAcaoEmbarcadaZPT->count(), 2);
        w->form()->cmbAcaoEmbarcadaZPT->setCurrentIndex(1);
    }
    if (listas)
        ESPERAR_IGUAL(w->form()->cmbLogin->count(), 2);
    const QString inicio = w->form()->dtedtDataInicial->dateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    const QString fim = w->form()->dtedtDataFinal->dateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    w->form()->btnOk->click();
    QVERIFY(s->central().temporaria().aguardarQuadro('R', 85));
    QVERIFY(s->central().temporaria().aguardarQuadro('C', 124, &q));
    QCOMPARE(q.numero(0), quint64(codigo));
    QCOMPARE(q.numero(1), 0u);
    QCOMPARE(q.numero(2), 1u);
    QCOMPARE(valores(q), (QStringList{inicio, fim} + meio + QStringList{"10"}));
    ESPERAR_VERDADE(!w->isVisible());
    QCOMPARE(w->codigoRelatorio(), 0u);
    const QByteArray html = QByteArray("<p>log</p>") + '\0';
    s->central().temporaria().enviarQuadro('A', 124, q.ticket,
                                          P::bloco({P::u32(0, quint32(html.size())), P::u32(1, quint32(protocoloTeste::comprimir(html).size()))}) +
                                              protocoloTeste::comprimir(html));
    ESPERAR_IGUAL(paginas.size(), 1);
    QCOMPARE(paginas.first(), html);
}

// Start after end: the box and nothing; equal dates pass; the quantity stays within 1..399.
void tst_logs::datasEQuantidade()
{
    sessaoTeste* s = sessao();
    QVERIFY(s);
    frmLog* w = abrir(*s, 29);
    QVERIFY(w);
    QSignalSpy relatorio(w, &frmLog::report);
    w->form()->spbQuantidade->setValue(0);
    QCOMPARE(w->form()->spbQuantidade->value(), 1);
    w->form()->spbQuantidade->setValue(400);
    QCOMPARE(w->form()->spbQuantidade->value(), 399);
    w->form()->dtedtDataInicial->setDateTime(w->form()->dtedtDataFinal->dateTime().addSecs(1));
    w->form()->btnOk->click();
    QCOMPARE(s->prompts().mensagens.last().titulo, QStringLiteral("Aviso"));
    QCOMPARE(s->prompts().mensagens.last().texto, QStringLiteral("A data inicial deverá ser inferior a data final!"));
    QCOMPARE(relatorio.count(), 0);
    QVERIFY(w->valoresPendentes().isEmpty());
    w->form()->dtedtDataInicial->setDateTime(w->form()->dtedtDataFinal->dateTime());
    w->form()->btnOk->click();
    QCOMPARE(relatorio.count(), 1);
    quadroTeste q;
    QVERIFY(s->central().temporaria().aguardarQuadro('C', 124, &q));
    QCOMPARE(valores(q).value(0), valores(q).value(1));
    QCOMPARE(valores(q).last(), QStringLiteral("399"));
    QVERIFY(abrir(*s, 29));
    QCOMPARE(w->form()->spbQuantidade->value(), 10);
    w->reject();
}

// Login and action lists of another requester leave the combos; a report answer of another
// requester is ignored.
void tst_logs::listasDeOutro()
{
    sessaoTeste* s = sessao();
    QVERIFY(s);
    frmLog* w = abrir(*s, 28);
    QVERIFY(w);
    const int logins = w->form()->cmbLogin->count();
    const int acoes = w->form()->cmbAcaoEmbarcadaZPT->count();
    QObject outro;
    s->conf().insLogin(77, QStringLiteral("zeca"), QString(), QString(), QString(), 0, 0, 0);
    w->getLoginsOk(s->conf().novoComando(62, QVariant(), &outro));
    w->getAcaoEmbarcadaKRX600Ok(s->conf().novoComando(168, QVariant(), &outro));
    QCOMPARE(w->form()->cmbLogin->count(), logins);
    QCOMPARE(w->form()->cmbAcaoEmbarcadaZPT->count(), acoes);
    w->form()->btnOk->click();
    QVERIFY(!w->valoresPendentes().isEmpty());
    w->reportOk(s->conf().novoComando(85, QVariant(), &outro), s->janela()->temporaria());
    QVERIFY(w->isVisible());
    QVERIFY(!w->valoresPendentes().isEmpty());
    // The dialog's own answer sends it.
    quadroTeste q;
    QVERIFY(s->central().temporaria().aguardarQuadro('C', 124, &q));
    QCOMPARE(q.numero(0), 28u);
    ESPERAR_VERDADE(!w->isVisible());
}

// Cancel before the connection is ready: its answer sends nothing.
void tst_logs::respostaTardia()
{
    sessaoTeste* s = sessao();
    QVERIFY(s);
    frmLog* w = abrir(*s, 29);
    QVERIFY(w);
    QSignalSpy ok(s->janela()->dispatcher(), &comandos::reportOk);
    s->central().temporaria().roteiro('R', 85, {});
    w->form()->btnOk->click();
    quadroTeste r;
    QVERIFY(s->central().temporaria().aguardarQuadro('R', 85, &r));
    w->form()->btnCancelar->click();
    QVERIFY(!w->isVisible());
    w->reportOk(r.ticket, s->janela()->temporaria()); // the connection's late answer
    QCOMPARE(w->codigoRelatorio(), 0u);
    // A request after it shows that nothing was sent before.
    s->central().temporaria().roteiro('R', 85, {servidorTeste::ack(QByteArray())});
    QVERIFY(abrir(*s, 30));
    w->form()->btnOk->click();
    quadroTeste q;
    QVERIFY(s->central().temporaria().aguardarQuadro('C', 124, &q));
    QCOMPARE(q.numero(0), 30u);
}

// Each opening fits the dialog to the rows it shows: after an entry with more rows, an entry
// with fewer leaves no gap, and every entry opens with the size and the Ok button's place of its
// first opening; entries with the same rows open alike.
void tst_logs::tamanhoPorEntrada()
{
    sessaoTeste* s = sessao();
    QVERIFY(s);
    struct forma
    {
        QSize tamanho;
        QPoint ok;
    };
    QHash<quint32, forma> primeiras;
    for (quint32 codigo : {29u, 28u, 29u, 27u, 28u, 30u, 46u, 29u}) {
        frmLog* w = abrir(*s, codigo);
        QVERIFY(w);
        QCoreApplication::processEvents(); // the layout's own pass, as the event loop runs it
        const forma f{w->size(), w->form()->btnOk->mapTo(w, QPoint(0, 0))};
        const QString caso = QStringLiteral("%1: %2x%3, Ok em %4,%5")
                                 .arg(codigo)
                                 .arg(f.tamanho.width())
                                 .arg(f.tamanho.height())
                                 .arg(f.ok.x())
                                 .arg(f.ok.y());
        QVERIFY2(f.tamanho.height() == w->sizeHint().height(), qPrintable(caso));
        if (!primeiras.contains(codigo))
            primeiras.insert(codigo, f);
        QVERIFY2(f.tamanho == primeiras.value(codigo).tamanho && f.ok == primeiras.value(codigo).ok, qPrintable(caso));
        w->reject();
    }
    QCOMPARE(primeiras.value(29).tamanho, primeiras.value(30).tamanho);
    QCOMPARE(primeiras.value(27).tamanho, primeiras.value(46).tamanho);
    QVERIFY(primeiras.value(28).tamanho.height() > primeiras.value(27).tamanho.height());
    QVERIFY(primeiras.value(27).tamanho.height() > primeiras.value(29).tamanho.height());
    QVERIFY(primeiras.value(27).ok.y() > primeiras.value(29).ok.y());
}

QTEST_MAIN(tst_logs)
#include "tst_logs.moc"
