// The notifications window through the real main window against the scripted central: rows
// grouped by type from the login list and the server's event, the badge that follows the
// tree, concluding, the double click, the history search and period, and the logout.
#include "cargateste.h"
#include "framenotificacaomovira.h"
#include "frmnotificacaomovira.h"
#include "gravadorinterface.h"
#include "protocoloteste.h"
#include "servidorteste.h"
#include "sessaoteste.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QAction>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

using P = protocoloTeste;

struct aviso
{
    quint32 id;
    quint32 tipo;
    const char* nomeTipo;
    const char* texto;
    const char* placa;
};

// One record of the 377 and 385 lists.
QByteArray registro(const aviso& a)
{
    return P::bloco({P::u32(0, a.id), P::u32(1, a.tipo), P::latin1(2, QString::fromUtf8(a.nomeTipo)),
                     P::latin1(3, QString::fromUtf8(a.texto)), P::latin1(4, QStringLiteral("10-01-2026 12:00:00")),
                     P::latin1(5, QString()), P::latin1(6, QStringLiteral("op1")), P::latin1(7, QString::fromUtf8(a.placa))});
}

QByteArray lista(const QList<aviso>& avisos)
{
    QList<QByteArray> r;
    for (const aviso& a : avisos)
        r << registro(a);
    return cargaTeste::blocoArrays(r);
}

// The group rows as "name:Total=n" and their rows' ids, in tree order.
QStringList arvore(const QTreeWidget* t)
{
    QStringList r;
    for (int g = 0; g < t->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* grupo = t->topLevelItem(g);
        QStringList ids;
        for (int i = 0; i < grupo->childCount(); ++i)
            ids << grupo->child(i)->data(0, FrameNotificacaoMovira::PAPEL_ID).toString();
        r << grupo->text(0) + QLatin1Char(':') + grupo->text(1) + QLatin1Char(':') + ids.join(QLatin1Char(','));
    }
    return r;
}

} // namespace

class tst_notificacoes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void chegadasERemocoes();
    void textosDoServidor();
    void concluir();
    void duploClique();
    void historico();
    void saida();

private:
    frmNotificacaoMovira* dialogo() const { return m_s->janela<frmNotificacaoMovira>(); }
    QTreeWidget* atuais() const { return dialogo()->atuais()->arvore(); }
    QTreeWidget* historicoArvore() const { return dialogo()->historico()->arvore(); }
    QString emblema() const { return m_s->acao(QStringLiteral("&Notificações"))->iconText(); }
    // The server's notification event (9): "id|type|type name|text|plate|date".
    void evento(const QString& texto)
    {
        m_s->central().eventos().enviarEvento(9, 1, P::bloco({P::latin1(0, texto)}));
    }
    // The ids of the 384 frames received since the mark.
    QStringList concluidos() const
    {
        QStringList r;
        const QList<quadroTeste>& q = m_s->principal().recebidos();
        for (int i = m_marca; i < q.size(); ++i)
            if (q.at(i).tipo == 'C' && q.at(i).codigo == 384)
                r << QString::number(q.at(i).numero(0));
        return r;
    }
    void marcar() { m_marca = m_s->principal().recebidos().size(); }
    // A marker request after the ones under test: once it arrives, every earlier frame has too.
    void sincronizar()
    {
        dialogo()->historico()->findChild<QPushButton*>(QStringLiteral("btnPesquisar"))->click();
        QVERIFY(m_s->aguardarPedido(377));
    }

    // A history search answered with these records; true once they are in the history tree.
    bool historicoCom(const QList<aviso>& avisos)
    {
        dialogo()->historico()->findChild<QPushButton*>(QStringLiteral("btnPesquisar"))->click();
        quadroTeste q;
        if (!m_s->aguardarPedido(377, &q))
            return false;
        m_s->responder(q, lista(avisos));
        return testsupport::esperarAte([&] {
            int n = 0;
            for (int g = 0; g < historicoArvore()->topLevelItemCount(); ++g)
                n += historicoArvore()->topLevelItem(g)->childCount();
            return n == avisos.size();
        });
    }

    std::unique_ptr<sessaoTeste> m_s;
    int m_marca = 0;
};

void tst_notificacoes::init()
{
    m_s = std::make_unique<sessaoTeste>();
    // Notifications are offered to risk-management companies.
    m_s->principal().roteiro('C', 338, {servidorTeste::ack(protocoloTeste::bloco({protocoloTeste::u32(0, 1)}))});
    // The login's list of notifications not yet concluded.
    m_s->principal().roteiro('C', 385,
                             {servidorTeste::ack(lista({{11, 1, "Sinal Direcionado", "Sinal direcionado ao veículo", "AAA-0011"},
                                                        {21, 2, "Manutenção", "Troca de óleo", "BBB-0021"}}))});
    QVERIFY(m_s->logar());
    QVERIFY(dialogo());
    ESPERAR_IGUAL(emblema(), QStringLiteral("2"));
    marcar();
}

void tst_notificacoes::cleanup()
{
    m_s->sair();
    m_s.reset();
}

// 385 at login and event 9 insert; the count text and the badge follow the rows; a removal of
// an unknown id and an id inserted twice change nothing.
void tst_notificacoes::chegadasERemocoes()
{
    QCOMPARE(arvore(atuais()), QStringList({"Sinal Direcionado:Total=1:11", "Manutenção:Total=1:21"}));
    evento(QStringLiteral("12|1|Sinal Direcionado|Outro sinal|AAA-0012|10-01-2026 12:01:00"));
    ESPERAR_IGUAL(arvore(atuais()), QStringList({"Sinal Direcionado:Total=2:11,12", "Manutenção:Total=1:21"}));
    QCOMPARE(emblema(), QStringLiteral("3"));
    const QTreeWidgetItem* linha = atuais()->topLevelItem(0)->child(1);
    QCOMPARE(linha->text(1), QStringLiteral("AAA-0012"));
    QCOMPARE(linha->text(2), QStringLiteral("10-01-2026 12:01:00"));
    QCOMPARE(linha->data(0, FrameNotificacaoMovira::PAPEL_TIPO).toInt(), 1);

    // Already in the tree (the login list and the event both carry it): no row, no count.
    evento(QStringLiteral("21|2|Manutenção|Troca de óleo|BBB-0021|10-01-2026 12:02:00"));
    evento(QStringLiteral("-99|1|||"));
    evento(QStringLiteral("-12|1|||"));
    ESPERAR_IGUAL(arvore(atuais()), QStringList({"Sinal Direcionado:Total=1:11", "Manutenção:Total=1:21"}));
    QCOMPARE(emblema(), QStringLiteral("2"));
    evento(QStringLiteral("-11|1|||"));
    ESPERAR_IGUAL(arvore(atuais()), QStringList({"Manutenção:Total=1:21"}));
    QCOMPARE(emblema(), QStringLiteral("1"));
    evento(QStringLiteral("-21|2|||"));
    ESPERAR_VERDADE(arvore(atuais()).isEmpty());
    QCOMPARE(emblema(), QStringLiteral("0"));
}

// Type names and texts through the frame's translations; without one, as received (accents
// intact); tooltips and boxes as plain text.
void tst_notificacoes::textosDoServidor()
{
    QTreeWidgetItem* grupo = atuais()->topLevelItem(1);
    QCOMPARE(grupo->text(0), QStringLiteral("Manutenção"));
    QCOMPARE(grupo->child(0)->data(0, FrameNotificacaoMovira::PAPEL_TEXTO).toString(), QStringLiteral("Troca de óleo"));

    QTranslator es;
    QVERIFY(es.load(QStringLiteral(":/translations/orvan_es_AR.qm")));
    QCoreApplication::installTranslator(&es);
    evento(QStringLiteral("30|3|DIRECIONADO|<b>x</b>|CCC-0030|10-01-2026 12:03:00"));
    ESPERAR_IGUAL(atuais()->topLevelItemCount(), 3);
    QCoreApplication::removeTranslator(&es);
    const QString traduzido = es.translate("FrameNotificacaoMovira", "DIRECIONADO");
    QVERIFY(!traduzido.isEmpty() && traduzido != QLatin1String("DIRECIONADO"));
    QTreeWidgetItem* linha = atuais()->topLevelItem(2)->child(0);
    QCOMPARE(atuais()->topLevelItem(2)->text(0), traduzido);
    QCOMPARE(QTextDocumentFragment::fromHtml(linha->toolTip(0)).toPlainText(), traduzido);

    // Markup in a server text is shown literally in the box.
    m_s->prompts().respostasBotao.enqueue(1);
    emit atuais()->itemDoubleClicked(linha, 0);
    QCOMPARE(m_s->prompts().mensagens.last().titulo, QStringLiteral("<b>x</b>"));
    QCOMPARE(m_s->prompts().mensagens.last().texto, QStringLiteral("Placa CCC-0030 - <b>x</b>"));
    QVERIFY(!m_s->prompts().mensagens.last().rico);
}

// "Concluir &todos" asks and sends one 384 per row, groups in order, rows last to first;
// "&Concluir" sends without asking, a group's rows last to first, nothing for id 0.
void tst_notificacoes::concluir()
{
    evento(QStringLiteral("12|1|Sinal Direcionado|Outro|AAA-0012|"));
    ESPERAR_IGUAL(emblema(), QStringLiteral("3"));
    auto* todos = dialogo()->atuais()->findChild<QPushButton*>(QStringLiteral("btnConcluirTodos"));
    auto* um = dialogo()->atuais()->findChild<QPushButton*>(QStringLiteral("btnConcluir"));

    const int caixas = m_s->prompts().mensagens.size();
    m_s->prompts().respostasBotao.enqueue(1);
    todos->click();
    QCOMPARE(m_s->prompts().mensagens.size(), caixas + 1);
    const InterfaceUsuario::Mensagem m = m_s->prompts().mensagens.last();
    QCOMPARE(m.titulo, QStringLiteral("Concluir todas as notificações"));
    QCOMPARE(m.texto,
             QStringLiteral("Concluir todos poderá concluir notificações que não estejam sendo exibidos. Deseja continuar?"));
    QCOMPARE(m.botoesTexto, QStringList({"&Sim", "&Não"}));
    QCOMPARE(m.padraoIndice, 0);
    m_s->prompts().respostasBotao.enqueue(0);
    todos->click();
    sincronizar();
    QCOMPARE(concluidos(), QStringList({"12", "11", "21"}));
    // Concluded rows stay until the server removes them.
    QCOMPARE(arvore(atuais()).size(), 2);

    marcar();
    atuais()->setCurrentItem(atuais()->topLevelItem(0));
    um->click();
    atuais()->setCurrentItem(atuais()->topLevelItem(1)->child(0));
    um->click();
    // A row without id, from another list of the notifications not yet concluded.
    m_s->principal().roteiro('C', 385, {servidorTeste::ack(lista({{0, 2, "Manutenção", "Sem id", "DDD-0000"}}))});
    auto* principal = m_s->janela()->findChild<tcpClient*>(QStringLiteral("tcpClientPrincipal"));
    QVERIFY(principal);
    QMetaObject::invokeMethod(principal, "getNotificacaoMoviraNaoConcluidas", Q_ARG(QObject*, m_s->janela()));
    ESPERAR_IGUAL(atuais()->topLevelItem(1)->childCount(), 2);
    atuais()->setCurrentItem(atuais()->topLevelItem(1)->child(1));
    um->click();
    sincronizar();
    QCOMPARE(concluidos(), QStringList({"12", "11", "21"}));
    QCOMPARE(m_s->prompts().mensagens.size(), caixas + 2);

    // An empty tree: nothing asked, nothing sent.
    dialogo()->clearNotificacoes();
    marcar();
    todos->click();
    um->click();
    sincronizar();
    QVERIFY(concluidos().isEmpty());
    QCOMPARE(m_s->prompts().mensagens.size(), caixas + 2);
}

// Double click: a group does nothing; a current row asks "&Concluir"/"&Fechar"; history only informs.
void tst_notificacoes::duploClique()
{
    const int caixas = m_s->prompts().mensagens.size();
    emit atuais()->itemDoubleClicked(atuais()->topLevelItem(0), 0);
    QCOMPARE(m_s->prompts().mensagens.size(), caixas);

    QTreeWidgetItem* linha = atuais()->topLevelItem(1)->child(0);
    m_s->prompts().respostasBotao.enqueue(1);
    emit atuais()->itemDoubleClicked(linha, 1);
    InterfaceUsuario::Mensagem m = m_s->prompts().mensagens.last();
    QCOMPARE(m.titulo, QStringLiteral("Troca de óleo"));
    QCOMPARE(m.texto, QStringLiteral("Placa BBB-0021 - Troca de óleo"));
    QCOMPARE(m.botoesTexto, QStringList({"&Concluir", "&Fechar"}));
    QCOMPARE(m.padraoIndice, 0);
    m_s->prompts().respostasBotao.enqueue(0);
    emit atuais()->itemDoubleClicked(linha, 1);
    sincronizar();
    QCOMPARE(concluidos(), QStringList({"21"}));

    QVERIFY(historicoCom({{40, 4, "RETIRADO", "Retirado", "EEE-0040"}}));
    QTreeWidgetItem* h = historicoArvore()->topLevelItem(0);
    emit historicoArvore()->itemDoubleClicked(h, 0);
    QCOMPARE(m_s->prompts().mensagens.size(), caixas + 2);
    marcar();
    emit historicoArvore()->itemDoubleClicked(h->child(0), 0);
    m = m_s->prompts().mensagens.last();
    QCOMPARE(m.tipo, InterfaceUsuario::Tipo::Informacao);
    QCOMPARE(m.texto, QStringLiteral("Placa EEE-0040 - Retirado"));
    QVERIFY(m.botoesTexto.isEmpty());
    sincronizar();
    QVERIFY(concluidos().isEmpty());
}

// The search sends 377 with both times in the server's zone and the plate as typed; every
// search empties the history; reopening resets the period to the last 24 hours and empties the
// history while the current rows stay; replies are not matched to a search.
void tst_notificacoes::historico()
{
    FrameNotificacaoMovira* f = dialogo()->historico();
    auto* inicio = f->findChild<QDateTimeEdit*>(QStringLiteral("dtInicio"));
    auto* fim = f->findChild<QDateTimeEdit*>(QStringLiteral("dtFim"));
    QVERIFY(historicoCom({{40, 4, "RETIRADO", "", ""}}));
    m_s->conf().setTimeZone(QTimeZone("Europe/Lisbon"));
    inicio->setDateTime(QDateTime(QDate(2026, 1, 10), QTime(12, 0)));
    fim->setDateTime(QDateTime(QDate(2026, 7, 10), QTime(12, 30)));
    f->findChild<QPushButton*>(QStringLiteral("btnPesquisar"))->click();
    QCOMPARE(historicoArvore()->topLevelItemCount(), 0);
    quadroTeste q;
    QVERIFY(m_s->aguardarPedido(377, &q));
    // Lisbon is UTC+0 in January and UTC+1 in July; the server's zone UTC-3.
    QCOMPARE(q.texto(0), QStringLiteral("2026-01-10 09:00"));
    QCOMPARE(q.texto(1), QStringLiteral("2026-07-10 08:30"));
    QVERIFY(q.parametro(2));
    QCOMPARE(q.texto(2), QString());

    f->findChild<QLineEdit*>(QStringLiteral("edtPlaca"))->setText(QStringLiteral("AAA-0011"));
    f->findChild<QPushButton*>(QStringLiteral("btnPesquisar"))->click();
    QVERIFY(m_s->aguardarPedido(377, &q));
    QCOMPARE(q.texto(2), QStringLiteral("AAA-0011"));
    // Records of any search go in as they come.
    m_s->responder(q, lista({{50, 5, "RETIRADO", "r", "AAA-0011"}, {51, 5, "RETIRADO", "r", "AAA-0011"},
                             {52, 6, "DIRECIONADO", "d", "AAA-0011"}}));
    ESPERAR_IGUAL(arvore(historicoArvore()), QStringList({"RETIRADO:Total=2:50,51", "DIRECIONADO:Total=1:52"}));
    QCOMPARE(historicoArvore()->columnCount(), 5);
    QCOMPARE(historicoArvore()->topLevelItem(0)->child(0)->text(3), QStringLiteral("op1"));
    QCOMPARE(emblema(), QStringLiteral("2"));

    m_s->conf().setTimeZone(QTimeZone("America/Sao_Paulo"));
    QVERIFY(m_s->acionar(QStringLiteral("&Notificações")));
    QVERIFY(dialogo()->isVisible());
    QCOMPARE(historicoArvore()->topLevelItemCount(), 0);
    QCOMPARE(arvore(atuais()).size(), 2);
    const QDateTime agora = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("America/Sao_Paulo"));
    const QDateTime relogio(agora.date(), agora.time());
    QVERIFY(qAbs(fim->dateTime().secsTo(relogio)) < 120);
    QCOMPARE(inicio->dateTime(), fim->dateTime().addDays(-1));
}

// The logout empties both trees and the badge reads "0".
void tst_notificacoes::saida()
{
    QVERIFY(historicoCom({{40, 4, "RETIRADO", "", ""}}));
    m_s->prompts().respostasBotao.enqueue(0);
    m_s->janela()->logar();
    ESPERAR_IGUAL(m_s->janela()->getEstadoLogin(), int(frmMain::DESLOGADO));
    QCOMPARE(atuais()->topLevelItemCount(), 0);
    QCOMPARE(historicoArvore()->topLevelItemCount(), 0);
    QCOMPARE(emblema(), QStringLiteral("0"));
}

QTEST_MAIN(tst_notificacoes)
#include "tst_notificacoes.moc"
