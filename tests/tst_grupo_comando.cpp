// The command-group register through the main window against the scripted central: opening
// (rights, configuration mode, disabled until its list, a refused list), the default group and
// its exact save text, loading configurations, applying to a vehicle and deleting.
#include "cachealertas.h"
#include "cliconf.h"
#include "frmcadgrupocomando.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "sframeeventoitemabstract.h"
#include "testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

using P = protocoloTeste;

QByteArray grupos(const QList<QByteArray>& registros)
{
    return P::bloco({P::bytes(0, P::array(registros))});
}

QByteArray grupo(quint32 id, const char* nome, const char* configuracao)
{
    return P::bloco({P::u32(0, id), P::latin1(1, QString::fromLatin1(nome)), P::latin1(2, QString::fromLatin1(configuracao))});
}

QStringList dadosDe(const QComboBox* c)
{
    QStringList d;
    for (int i = 0; i < c->count(); ++i)
        d << c->itemData(i).toString();
    return d;
}

// The actuators of the default group, beside the seeded ones.
void semearGrupo(cliConf& c)
{
    c.insAtuador(509, QStringLiteral("Bloqueio"), quint8('O'), 1);
    c.insAtuador(521, QStringLiteral("Trava"), quint8('O'), 1);
    c.insAtuador(530, QStringLiteral("Intervalo"), quint8('A'), 1);
}

// Every vehicle of the fleet takes command groups (device model 0).
void frotaKrx(frotaTeste::frota& f)
{
    for (auto& v : f.veiculos)
        v.modelo = 0;
}

} // namespace

class tst_grupoComando : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_s.reset(); }

    void semDireitoEConfiguracao(); // before the shared session: one session at a time
    void abrir();
    void padrao();
    void larguras();
    void carregar_data();
    void carregar();
    void tipos();
    void aplicar();
    void excluir();
    void sair();

private:
    void iniciarSessao();
    std::unique_ptr<sessaoTeste> m_s;
    frmCadGrupoComando* m_w = nullptr;
};

void tst_grupoComando::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
}

void tst_grupoComando::iniciarSessao()
{
    sessaoTeste::opcoes o;
    o.ajustarFrota = frotaKrx;
    m_s = std::make_unique<sessaoTeste>(o);
    QVERIFY(m_s->logar());
    QVERIFY(m_s->aguardarPedido(129)); // the login's own lists, asked by the main window
    QVERIFY(m_s->aguardarPedido(88));
    cacheAlertas::semear(*m_s);
    semearGrupo(m_s->conf());
    m_w = m_s->janela()->janela<frmCadGrupoComando>();
    QVERIFY(m_w);
}

// Ctrl+0 sends 88 then 129 with 0 and keeps the window disabled until its list comes; a refused
// list gives it back; a list for another requester changes nothing.
void tst_grupoComando::abrir()
{
    iniciarSessao();
    if (QTest::currentTestFailed())
        return;
    QAction* a = m_s->acao(QStringLiteral("&Grupo de comandos"));
    QVERIFY(a);
    QCOMPARE(a->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
    m_s->principal().limparRecebidos();
    a->trigger();
    quadroTeste q88, q;
    QVERIFY(m_s->aguardarPedido(88, &q88));
    QVERIFY(m_s->aguardarPedido(129, &q));
    QVERIFY(q88.ticket < q.ticket);
    QCOMPARE(q.numero(0), 0u);
    QVERIFY(m_w->isVisible());
    QVERIFY(!m_w->isEnabled());
    m_s->recusar(q, QStringLiteral("falhou"));
    ESPERAR_VERDADE(m_w->isEnabled());

    a->trigger();
    QVERIFY(m_s->aguardarPedido(129, &q));
    QVERIFY(!m_w->isEnabled());
    QObject outro;
    m_w->getGrupoComandoOk(m_s->conf().novoComando(129, QVariant(), &outro));
    QVERIFY(!m_w->isEnabled());
    m_s->responder(q, grupos({grupo(3, "Entrega", "533 y 0 515 I 120"), grupo(17, "Grupo 17", "533 y 1 ")}));
    ESPERAR_VERDADE(m_w->isEnabled());
    QCOMPARE(m_w->lista()->count(), 2);
    QCOMPARE(m_w->lista()->item(0)->text(), QStringLiteral("Entrega"));
    QVERIFY(!m_w->lista()->currentItem());
    QCOMPARE(m_w->veiculos()->count(), m_s->frota().veiculos.size() + 1);
}

// "&Adicionar" loads the default group; saved unchanged it sends id 0, "*novo" and the default
// with 536 written "84"; all rows on "Nenhuma" save the flag alone.
void tst_grupoComando::padrao()
{
    QMetaObject::invokeMethod(m_w, "btnAdicionar_clicked");
    QCOMPARE(m_w->nome()->text(), QStringLiteral("*novo"));
    QVERIFY(m_w->executarInicio()->isChecked());
    QCOMPARE(m_w->linhas().size(), 8);
    m_s->principal().limparRecebidos();
    QMetaObject::invokeMethod(m_w, "btnSalvar_clicked");
    quadroTeste q;
    QVERIFY(m_s->aguardarPedido(127, &q));
    QCOMPARE(q.numero(0), 0u);
    QCOMPARE(q.texto(1), QStringLiteral("*novo"));
    QCOMPARE(q.texto(2), QStringLiteral("533 y 1 536 84 0 515 I 120 509 O 0 530 I 60 521 O 0 502 < 60 528 I 30 529 I 15"));

    for (sFrameEventoItemAbstract* l : m_w->linhas()) {
        l->cboTipo()->setCurrentIndex(0);
        l->cboEventoAtivado(0, QString(), QString());
    }
    m_w->executarInicio()->setChecked(false);
    QMetaObject::invokeMethod(m_w, "btnSalvar_clicked");
    QVERIFY(m_s->aguardarPedido(127, &q));
    QCOMPARE(q.texto(2), QStringLiteral("533 y 0 "));

    // A row with its value field left empty stops the save.
    QMetaObject::invokeMethod(m_w, "adicionarItemAcao", Q_ARG(QString, QStringLiteral("515 I 120")));
    m_w->linhas().last()->edtValor()->clear();
    m_s->prompts().mensagens.clear();
    QMetaObject::invokeMethod(m_w, "btnSalvar_clicked");
    QCOMPARE(m_s->prompts().mensagens.size(), 1);
    QCOMPARE(m_s->prompts().mensagens.first().texto, QStringLiteral("Há uma ação incompleta na linha 9."));
    QVERIFY(!m_s->aguardarPedido(127, nullptr, 0));

    // The save's reply asks for the list again.
    m_s->responder(q, P::bloco({P::u32(0, 40)}));
    QVERIFY(m_s->aguardarPedido(129, &q));
    m_s->responder(q, grupos({grupo(3, "Entrega", "533 y 0 515 I 120"), grupo(17, "Grupo 17", "533 y 1 ")}));
    ESPERAR_IGUAL(m_w->lista()->count(), 2);
}

// At the size the window opens with (300 x 200), the name shows a name of a few words and no
// action row is cut.
void tst_grupoComando::larguras()
{
    m_w->carregarItemAcao(QString::fromLatin1(frmCadGrupoComando::kConfiguracaoPadrao));
    QCOMPARE(m_w->linhas().size(), 8);
    m_w->layout()->activate();
    m_w->resize(300, 200);
    QCoreApplication::processEvents();
    QVERIFY2(m_w->nome()->width() >= m_w->nome()->fontMetrics().horizontalAdvance(QStringLiteral("Bloqueio progressivo")),
             qPrintable(QString::number(m_w->nome()->width())));
    for (sFrameEventoItemAbstract* l : m_w->linhas())
        QVERIFY2(l->width() >= l->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 < %2").arg(l->width()).arg(l->sizeHint().width())));
}

void tst_grupoComando::carregar_data()
{
    QTest::addColumn<QString>("configuracao");
    QTest::addColumn<bool>("flagAntes");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QStringList>("codigos"); // the rows' type data; "-1" an empty row
    // The flag is the group's own, also without actions or without the flag item.
    QTest::newRow("quatro partes: uma linha vazia, flag do grupo") << "533 y 0 " << true << false << QStringList{"-1"};
    QTest::newRow("quatro partes, flag marcada") << "533 y 1 " << false << true << QStringList{"-1"};
    QTest::newRow("sem o item da flag") << "5 S 1" << true << false << QStringList{"-1"};
    QTest::newRow("vazia") << "" << true << false << QStringList{"-1"};
    QTest::newRow("item incompleto no fim") << "533 y 0 515 I 120 509 O" << true << false << QStringList{"515"};
    QTest::newRow("flag de outro número") << "533 y 7 509 O 0 515 I 5" << false << true << QStringList{"509", "515"};
}

void tst_grupoComando::carregar()
{
    QFETCH(QString, configuracao);
    QFETCH(bool, flagAntes);
    QFETCH(bool, flag);
    QFETCH(QStringList, codigos);
    m_w->executarInicio()->setChecked(flagAntes);
    m_w->carregarItemAcao(configuracao);
    QCOMPARE(m_w->executarInicio()->isChecked(), flag);
    QStringList lidos;
    for (sFrameEventoItemAbstract* l : m_w->linhas())
        lidos << l->estado().tipoDados;
    QCOMPARE(lidos, codigos);
}

// The nine groups of the type list; a missing 502 is left out, not offered as code 0.
void tst_grupoComando::tipos()
{
    QSqlQuery(QSqlDatabase::database(m_s->conf().bd()->nomeConexao())).exec(QStringLiteral("delete from atuador where atuoid = 502"));
    m_w->carregarItemAcao(QString());
    const QStringList d = dadosDe(m_w->linhas().first()->cboTipo());
    QCOMPARE(d.mid(0, 4), (QStringList{"-1", "509", "521", "0"}));
    QVERIFY(!d.contains(QStringLiteral("502")));
    // E, S, A then T, each of mask 1 and by upper-cased description.
    QCOMPARE(d.mid(4).join(QLatin1Char(' ')), QStringLiteral("219 231 10 517 21 240 530 514 528 529 515 536"));
    m_s->conf().insAtuador(502, QStringLiteral("Velocidade"), quint8('<'), 3);
}

// "&Aplicar": its boxes without a group and without a vehicle, an unsaved group refused, then the
// question naming group and plate and 130 with the vehicle first.
void tst_grupoComando::aplicar()
{
    m_w->lista()->setCurrentItem(nullptr);
    m_s->prompts().mensagens.clear();
    QMetaObject::invokeMethod(m_w, "btnAplicar_clicked");
    m_w->lista()->setCurrentRow(0);
    m_w->veiculos()->setCurrentIndex(0);
    QMetaObject::invokeMethod(m_w, "btnAplicar_clicked");
    QCOMPARE(m_s->prompts().mensagens.size(), 2);
    QCOMPARE(m_s->prompts().mensagens.at(0).texto, QStringLiteral("é necessario selecionar um grupo de comandos!"));
    QCOMPARE(m_s->prompts().mensagens.at(1).texto, QStringLiteral("Veículo deve ser selecionado!"));

    m_w->veiculos()->setCurrentIndex(2);
    const quint32 veioid = m_w->veiculos()->currentData().toUInt();
    QMetaObject::invokeMethod(m_w, "btnAdicionar_clicked");
    m_w->veiculos()->setCurrentIndex(2);
    QMetaObject::invokeMethod(m_w, "btnAplicar_clicked");
    QCOMPARE(m_s->prompts().mensagens.last().texto, QStringLiteral("Salve o grupo de comandos antes de aplicá-lo."));
    QVERIFY(!m_s->aguardarPedido(130, nullptr, 0));

    m_w->lista()->setCurrentRow(1);
    m_w->veiculos()->setCurrentIndex(2);
    m_s->prompts().respostasBotao.enqueue(0);
    QMetaObject::invokeMethod(m_w, "btnAplicar_clicked");
    QCOMPARE(m_s->prompts().mensagens.last().texto,
             QStringLiteral("Tem certeza que deseja aplicar \"Grupo 17\" no veículo %1?").arg(m_w->veiculos()->currentText()));
    quadroTeste q;
    QVERIFY(m_s->aguardarPedido(130, &q));
    QCOMPARE(q.numero(0), quint64(veioid));
    QCOMPARE(q.numero(1), 17u);
}

// Delete sends 128 and takes the entry out; an unsaved one goes without a request; a save with no
// current entry sends nothing and empties the rows; a group gone from the cache reads "[excluído]".
void tst_grupoComando::excluir()
{
    // The list holds Entrega (3) and Grupo 17 (17): the "*novo" left for another group is gone.
    ESPERAR_IGUAL(m_w->lista()->count(), 2);
    QMetaObject::invokeMethod(m_w, "btnAdicionar_clicked");
    QCOMPARE(m_w->lista()->count(), 3);
    m_w->lista()->setCurrentRow(2);
    m_s->prompts().respostasBotao.enqueue(0);
    QMetaObject::invokeMethod(m_w, "btnExcluir_clicked");
    QCOMPARE(m_w->lista()->count(), 2);
    QVERIFY(!m_s->aguardarPedido(128, nullptr, 0));

    m_s->conf().bd(); // the cache loses group 3 under the window (another window's list replaced it)
    QSqlQuery(QSqlDatabase::database(m_s->conf().bd()->nomeConexao())).exec(QStringLiteral("delete from grupo_comando where grcooid = 3"));
    m_w->lista()->setCurrentRow(0);
    QCOMPARE(m_w->nome()->text(), QStringLiteral("[excluído]"));
    QCOMPARE(m_w->linhas().size(), 1);

    for (quint32 id : {3u, 17u}) {
        m_w->lista()->setCurrentRow(0);
        m_s->prompts().respostasBotao.enqueue(0);
        QMetaObject::invokeMethod(m_w, "btnExcluir_clicked");
        quadroTeste q;
        QVERIFY(m_s->aguardarPedido(128, &q));
        QCOMPARE(q.numero(0), quint64(id));
    }
    QCOMPARE(m_w->lista()->count(), 0);
    QVERIFY(!m_w->linhas().isEmpty());
    QMetaObject::invokeMethod(m_w, "btnSalvar_clicked");
    QVERIFY(!m_s->aguardarPedido(127, nullptr, 0));
    QVERIFY(m_w->linhas().isEmpty());
}

// Without window right 2048 the denial box and no request; configuration mode hides the vehicle
// box and "&Aplicar".
void tst_grupoComando::semDireitoEConfiguracao()
{
    {
        sessaoTeste::opcoes o;
        o.permVisualizacao = ~quint64(2048);
        o.ajustarFrota = frotaKrx;
        sessaoTeste s(o);
        QVERIFY(s.logar());
        QVERIFY(s.aguardarPedido(129)); // the login's own
        s.principal().limparRecebidos();
        QAction* a = s.acao(QStringLiteral("&Grupo de comandos"));
        QVERIFY(a && a->isEnabled());
        a->trigger();
        QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Permissão negada!"));
        QVERIFY(!s.janela()->janela<frmCadGrupoComando>()->isVisible());
        QVERIFY(!s.aguardarPedido(129, nullptr, 500));
    }
    sessaoTeste::opcoes o;
    o.configuracao = true;
    o.ajustarFrota = frotaKrx;
    sessaoTeste s(o);
    QVERIFY(s.logar());
    QVERIFY(s.acionar(QStringLiteral("&Grupo de comandos")));
    auto* w = s.janela()->janela<frmCadGrupoComando>();
    QVERIFY(w->veiculos()->isHidden());
    QVERIFY(w->findChild<QPushButton*>(QStringLiteral("btnAplicar"))->isHidden());
}

// Logout clears and closes the register.
void tst_grupoComando::sair()
{
    QMetaObject::invokeMethod(m_w, "btnAdicionar_clicked");
    QVERIFY(!m_w->linhas().isEmpty());
    m_s->prompts().respostasBotao.enqueue(0);
    m_s->janela()->logar();
    ESPERAR_VERDADE(!m_w->isVisible());
    QVERIFY(m_w->linhas().isEmpty());
    QCOMPARE(m_w->nome()->text(), QString());
}

QTEST_MAIN(tst_grupoComando)
#include "tst_grupo_comando.moc"
