// The pending-commands window: filled and shown by the 71 reply, cancelling the row current on
// screen with its whole 64-bit id, and removing it on the 70 reply; through the main window
// against the scripted central.
#include "cliconf.h"
#include "frmcancelarcomando.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "tabelamonitor.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

using P = protocoloTeste;

struct pendente
{
    quint64 comoid;
    quint32 logoid;
    const char* login;
    const char* comando;
    const char* envio;
};

QByteArray resposta(const QList<pendente>& comandos)
{
    QList<QByteArray> registros;
    for (const pendente& c : comandos)
        registros << P::bloco({P::u64(0, c.comoid), P::u32(1, c.logoid), P::latin1(2, QString::fromLatin1(c.login)),
                               P::latin1(3, QString::fromLatin1(c.comando)), P::latin1(4, QString::fromLatin1(c.envio)),
                               P::latin1(5, QStringLiteral("p=1"))});
    return P::bloco({P::bytes(0, P::array(registros))});
}

// The vehicle menu's request for this vehicle, answered with these commands.
bool pedirPendentes(sessaoTeste& s, quint32 veioid, const QList<pendente>& comandos)
{
    s.janela()->principal()->getComandosPendentes(s.janela()->tabela(), veioid);
    quadroTeste q;
    if (!s.aguardarPedido(71, &q) || q.numero(0) != veioid)
        return false;
    s.responder(q, resposta(comandos));
    return true;
}

QStringList colunaLogin(const QTableWidget* t)
{
    QStringList l;
    for (int i = 0; i < t->rowCount(); ++i)
        l << t->item(i, 0)->text();
    return l;
}

} // namespace

class tst_cancelarComando : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cancelarOrdenado();
    void semComandos();
    void outroPedido();
    void sair();
    void cleanupTestCase() { m_s.reset(); }

private:
    std::unique_ptr<sessaoTeste> m_s;
    frmCancelarComando* m_w = nullptr;
};

void tst_cancelarComando::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    m_s = std::make_unique<sessaoTeste>();
    QVERIFY(m_s->logar());
    m_w = m_s->janela()->janela<frmCancelarComando>();
    QVERIFY(m_w);
    QVERIFY(m_w->isHidden());
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Cancelar Comando"));
    QVERIFY(m_w->btnFechar()->isDefault());
}

// Three commands of the first vehicle: titled with its plate, row 0 selected. Sorted by send date,
// the current row on screen is the one cancelled, its id above 32 bits sent whole; the reply
// removes that row.
void tst_cancelarComando::cancelarOrdenado()
{
    const cargaTeste::veiculo& v = m_s->frota().veiculos.first();
    QVERIFY(pedirPendentes(*m_s, v.veioid,
                           {{7, 3, "ana", "Bloqueio", "2026-01-15 12:00:00"},
                            {8, 4, "bia", "Sirene", "2026-01-15 11:00:00"},
                            {0x100000005ULL, 5, "caio", "Desbloqueio", "2026-01-15 10:00:00"}}));
    ESPERAR_VERDADE(m_w->isVisible());
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Cancelar Comando - ") + v.placa);
    QTableWidget* t = m_w->tabela();
    QCOMPARE(t->rowCount(), 3);
    QCOMPARE(t->currentRow(), 0);
    QVERIFY(t->isSortingEnabled());
    QCOMPARE(t->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(t->item(0, 3)->text().startsWith(QStringLiteral("2026-01-15 ")));

    t->sortByColumn(3, Qt::AscendingOrder);
    QCOMPARE(colunaLogin(t), (QStringList{QStringLiteral("caio"), QStringLiteral("bia"), QStringLiteral("ana")}));
    t->setCurrentCell(0, 1);
    m_w->btnCancelar()->click();
    quadroTeste q;
    QVERIFY(m_s->aguardarPedido(70, &q));
    QCOMPARE(q.numero(0), 0x100000005ULL);
    QCOMPARE(q.numero(1), 5u);
    QCOMPARE(q.numero(2), quint64(v.veioid));
    m_s->responder(q, P::bloco({}));
    ESPERAR_IGUAL(t->rowCount(), 2);
    QCOMPARE(colunaLogin(t), (QStringList{QStringLiteral("bia"), QStringLiteral("ana")}));

    // A second reply, of another vehicle, replaces everything.
    const cargaTeste::veiculo& outro = m_s->frota().veiculos.at(1);
    QVERIFY(pedirPendentes(*m_s, outro.veioid, {{9, 3, "davi", "Bloqueio", "2026-01-15 09:00:00"}}));
    ESPERAR_IGUAL(m_w->windowTitle(), QStringLiteral("Cancelar Comando - ") + outro.placa);
    QCOMPARE(colunaLogin(t), QStringList{QStringLiteral("davi")});
    m_w->btnCancelar()->click();
    QVERIFY(m_s->aguardarPedido(70, &q));
    QCOMPARE(q.numero(2), quint64(outro.veioid));
}

// No pending command: the four headers, no row, and the button sends nothing.
void tst_cancelarComando::semComandos()
{
    const cargaTeste::veiculo& v = m_s->frota().veiculos.at(2);
    QVERIFY(pedirPendentes(*m_s, v.veioid, {}));
    ESPERAR_IGUAL(m_w->windowTitle(), QStringLiteral("Cancelar Comando - ") + v.placa);
    QTableWidget* t = m_w->tabela();
    QCOMPARE(t->rowCount(), 0);
    QCOMPARE(t->columnCount(), 4);
    const QStringList cabecalho = {QStringLiteral("Login"), QStringLiteral("Comando"), QStringLiteral("Parâmetros"),
                                   QStringLiteral("Data de Envio")};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(t->horizontalHeaderItem(i)->text(), cabecalho.at(i));
    m_w->btnCancelar()->click();
    QVERIFY(!m_s->aguardarPedido(70, nullptr, 0));
}

// A pending-commands reply for a ticket kept under another code, or without a vehicle, is ignored.
void tst_cancelarComando::outroPedido()
{
    m_w->hide();
    const QString titulo = m_w->windowTitle();
    QObject outro;
    for (quint16 ticket : {m_s->conf().novoComando(22, QVariant(5u), &outro), m_s->conf().novoComando(71, QVariant(), &outro)})
        m_w->getComandosPendentesOk(ticket, {1}, {2}, {QStringLiteral("ana")}, {QStringLiteral("x")},
                                    {QStringLiteral("d")}, {QStringLiteral("p")});
    QVERIFY(m_w->isHidden());
    QCOMPARE(m_w->windowTitle(), titulo);
}

// Logout clears the table and closes the window.
void tst_cancelarComando::sair()
{
    QVERIFY(pedirPendentes(*m_s, m_s->frota().veiculos.first().veioid, {{7, 3, "ana", "Bloqueio", "2026-01-15 12:00:00"}}));
    ESPERAR_VERDADE(m_w->isVisible() && m_w->tabela()->rowCount() == 1);
    m_s->prompts().respostasBotao.enqueue(0);
    m_s->janela()->logar();
    ESPERAR_VERDADE(!m_w->isVisible());
    QCOMPARE(m_w->tabela()->rowCount(), 0);
    QCOMPARE(m_w->tabela()->columnCount(), 4);
}

QTEST_MAIN(tst_cancelarComando)
#include "tst_cancelar_comando.moc"
