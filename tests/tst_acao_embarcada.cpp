// The general embedded-action register through the main window against the scripted central:
// rights, configuration mode and the vehicles offered; the exact save frame and its checks; the
// details read back; deleting by the kept id; boarding and unboarding.
#include "cachealertas.h"
#include "cliconf.h"
#include "frmcadacaoembarcada.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "sframeeventoitemabstract.h"
#include "tabelamonitor.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

using P = protocoloTeste;

QList<sFrameEventoItemAbstract*> linhasDe(QVBoxLayout* v)
{
    QList<sFrameEventoItemAbstract*> l;
    for (int i = 0; i < v->count(); ++i)
        if (auto* w = qobject_cast<sFrameEventoItemAbstract*>(v->itemAt(i)->widget()))
            l << w;
    return l;
}

QByteArray acoes(const QList<QByteArray>& registros)
{
    return P::bloco({P::bytes(0, P::array(registros))});
}

QByteArray acao(quint32 id, const char* nome, const char* login)
{
    return P::bloco({P::u32(0, id), P::latin1(1, QString::fromLatin1(nome)), P::latin1(2, QString::fromLatin1(login))});
}

struct detalhe
{
    QString nome;
    int tempos[4];
    QString condicoes[4];
    QString acoes[4];
};

QByteArray blocoDetalhe(const detalhe& d)
{
    QList<parametroTeste> ps{P::latin1(0, d.nome)};
    for (int n = 0; n < 4; ++n)
        ps << P::u8(1 + 3 * n, quint8(d.tempos[n])) << P::latin1(2 + 3 * n, d.condicoes[n])
           << P::latin1(3 + 3 * n, d.acoes[n]);
    return P::bloco(ps);
}

// Two vehicles that take no embedded program: one of another device model, one of class 24.
void frotaMista(frotaTeste::frota& f)
{
    f.veiculos[0].modelo = 0;
    f.veiculos[1].modelo = 1;
    f.veiculos[2].modelo = 0;
    f.veiculos[2].classe = 24;
}

} // namespace

class tst_acaoEmbarcada : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_s.reset(); }

    void semDireitoEConfiguracao(); // before the shared session: one session at a time
    void abrir();
    void salvar();
    void validar_data();
    void validar();
    void detalhes();
    void excluir();
    void embarcar();
    void sair();

private:
    void iniciarSessao();
    // "&Adicionar" and slot 1 with one condition and one action, the rest left as they came.
    void novaAcao(const QString& nome);
    std::unique_ptr<sessaoTeste> m_s;
    frmCadAcaoEmbarcada* m_w = nullptr;
    quadroTeste m_lista;
};

void tst_acaoEmbarcada::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
}

void tst_acaoEmbarcada::iniciarSessao()
{
    sessaoTeste::opcoes o;
    o.ajustarFrota = frotaMista;
    m_s = std::make_unique<sessaoTeste>(o);
    QVERIFY(m_s->logar());
    QVERIFY(m_s->aguardarPedido(88)); // the login's own list, asked by the main window
    cacheAlertas::semear(*m_s);
    m_w = m_s->janela()->janela<frmCadAcaoEmbarcada>();
    QVERIFY(m_w);
}

// Ctrl+3 asks for the list (88); the vehicles of model 0 and class other than 24 are offered; the
// reply lists "login: name"; a reply for another requester changes nothing.
void tst_acaoEmbarcada::abrir()
{
    iniciarSessao();
    if (QTest::currentTestFailed())
        return;
    QAction* a = m_s->acao(QStringLiteral("&Ação Embarcada"));
    QVERIFY(a);
    QCOMPARE(a->shortcut(), QKeySequence(QStringLiteral("Ctrl+3")));
    m_s->principal().limparRecebidos();
    a->trigger();
    QVERIFY(m_s->aguardarPedido(88, &m_lista));
    QVERIFY(m_w->isVisible());
    QComboBox* v = m_w->veiculos();
    QCOMPARE(v->itemText(0), QStringLiteral("Selecione..."));
    QCOMPARE(v->itemData(0), QVariant());
    QList<quint32> oferecidos;
    for (int i = 1; i < v->count(); ++i)
        oferecidos << v->itemData(i).toUInt();
    const auto& frota = m_s->frota().veiculos;
    QCOMPARE(oferecidos.size(), frota.size() - 2);
    QVERIFY(!oferecidos.contains(frota.at(1).veioid));
    QVERIFY(!oferecidos.contains(frota.at(2).veioid));
    QVERIFY(oferecidos.contains(frota.at(0).veioid));

    m_s->responder(m_lista, acoes({acao(4, "Rota Sul", "ana"), acao(9, "Patio", "bia")}));
    ESPERAR_IGUAL(m_w->lista()->count(), 2);
    QCOMPARE(m_w->lista()->item(0)->text(), QStringLiteral("ana: Rota Sul"));
    QCOMPARE(m_w->lista()->item(1)->data(Qt::UserRole).toUInt(), 9u);
    // The first action is current at once: its details are asked for and show as they arrive.
    QCOMPARE(m_w->lista()->currentRow(), 0);
    quadroTeste d;
    QVERIFY(m_s->aguardarPedido(89, &d));
    QCOMPARE(d.numero(0), 4u);
    m_s->responder(d, blocoDetalhe({QStringLiteral("Rota Sul"), {10, 1, 1, 1}, {}, {}}));
    ESPERAR_IGUAL(m_w->nome()->text(), QStringLiteral("Rota Sul"));
    QVERIFY(m_w->abas()->isEnabled());
    QCOMPARE(m_w->macro(0).spnTempo->value(), 10);

    QObject outro;
    m_s->conf().insAcaoEmbarcada(11, QStringLiteral("Outra"), QStringLiteral("caio"));
    m_w->getAcaoEmbarcadaOk(m_s->conf().novoComando(88, QVariant(), &outro));
    QCOMPARE(m_w->lista()->count(), 2);
}

void tst_acaoEmbarcada::novaAcao(const QString& nome)
{
    QMetaObject::invokeMethod(m_w, "btnAdicionar_clicked");
    QCOMPARE(m_w->lista()->currentItem()->text(), QStringLiteral("*novo"));
    QCOMPARE(m_w->nome()->text(), QStringLiteral("*novo"));
    for (int n = 0; n < 4; ++n) {
        QCOMPARE(linhasDe(m_w->macro(n).vbloEvento).size(), 1);
        QCOMPARE(linhasDe(m_w->macro(n).vbloAcao).size(), 1);
    }
    m_w->nome()->setText(nome);
    const auto vazias = linhasDe(m_w->macro(0).vbloEvento) + linhasDe(m_w->macro(0).vbloAcao);
    m_w->adicionarItemEventoMacro1(QStringLiteral("10 E 1"));
    m_w->adicionarItemAcaoMacro1(QStringLiteral("21 O 1"));
    m_w->removerItemEventoMacro1(vazias.at(0));
    m_w->removerItemAcaoMacro1(vazias.at(1));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The exact save frame: the simplified name, slot 1's texts, slot 2 switched off (255, its texts
// still sent), slots 3 and 4 untouched. "&Salvar" waits for the reply, which asks for the list.
void tst_acaoEmbarcada::salvar()
{
    novaAcao(QStringLiteral("  Rota   Norte "));
    // A condition left on "Selecione..." beside a chosen one is simply not written.
    m_w->adicionarItemEventoMacro1();
    const frmCadAcaoEmbarcada::slotMacro& dois = m_w->macro(1);
    dois.chkDesativar->setChecked(true);
    QCOMPARE(dois.spnTempo->value(), 0);
    QVERIFY(!dois.spnTempo->isEnabled());
    QVERIFY(!dois.areaEvento->isEnabled() && !dois.areaAcao->isEnabled());
    QCOMPARE(linhasDe(dois.vbloEvento).size(), 1);
    m_w->macro(0).spnTempo->setValue(30);

    m_s->prompts().mensagens.clear();
    QMetaObject::invokeMethod(m_w, "btnSalvar_clicked");
    QCOMPARE(m_s->prompts().mensagens.size(), 0);
    quadroTeste q;
    QVERIFY(m_s->aguardarPedido(86, &q));
    QCOMPARE(q.numero(0), 0u);
    QCOMPARE(q.texto(1), QStringLiteral("Rota Norte"));
    const QList<quint64> tempos = {30, 255, 1, 1};
    const QStringList condicoes = {QStringLiteral("10 E 1"), QString(), QString(), QString()};
    const QStringList textosAcao = {QStringLiteral("21 O 1"), QStringLiteral(" E 0"), QStringLiteral(" E 0"),
                                    QStringLiteral(" E 0")};
    for (int n = 0; n < 4; ++n) {
        QCOMPARE(q.numero(2 + 3 * n), tempos.at(n));
        QCOMPARE(q.texto(3 + 3 * n), condicoes.at(n));
        QCOMPARE(q.texto(4 + 3 * n), textosAcao.at(n));
    }
    auto* salvarBotao = m_w->findChild<QPushButton*>(QStringLiteral("btnSalvar"));
    QVERIFY(!salvarBotao->isEnabled());

    dois.chkDesativar->setChecked(false);
    QCOMPARE(dois.spnTempo->value(), 1);
    QVERIFY(dois.spnTempo->isEnabled());

    m_s->principal().limparRecebidos();
    m_s->responder(q, P::bloco({P::u32(0, 21)}));
    QVERIFY(m_s->aguardarPedido(88, &m_lista));
    ESPERAR_VERDADE(salvarBotao->isEnabled());
    m_s->responder(m_lista, acoes({acao(4, "Rota Sul", "ana"), acao(9, "Patio", "bia"), acao(21, "Rota Norte", "ana")}));
    ESPERAR_VERDADE(m_w->lista()->count() == 3 && m_w->lista()->item(2)->data(Qt::UserRole).toUInt() == 21u);
    // The saved action is current again: its details are asked for.
    QCOMPARE(m_w->lista()->currentRow(), 2);
    QVERIFY(m_s->aguardarPedido(89, &q));
    QCOMPARE(q.numero(0), 21u);
}

void tst_acaoEmbarcada::validar_data()
{
    QTest::addColumn<QString>("condicao"); // slot 1's condition row, empty: left on "Selecione..."
    QTest::addColumn<QString>("acao");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("texto");
    QTest::newRow("sem alerta") << "" << "21 O 1" << "Rota" << "Alerta não selecionado"
                                << "é necessário que um alerta seja selecionado!";
    QTest::newRow("sem ação") << "10 E 1" << "" << "Rota" << "Ação não selecionada"
                              << "é necessário que uma ação seja selecionada!";
    QTest::newRow("nome em branco") << "10 E 1" << "21 O 1" << "   " << "Erro" << "Nome inválido!";
}

// Each check stops the save with its box, once per click, and nothing is sent.
void tst_acaoEmbarcada::validar()
{
    QFETCH(QString, condicao);
    QFETCH(QString, acao);
    QFETCH(QString, nome);
    QFETCH(QString, titulo);
    QFETCH(QString, texto);
    QMetaObject::invokeMethod(m_w, "btnAdicionar_clicked");
    m_w->nome()->setText(nome);
    const auto vazias = linhasDe(m_w->macro(2).vbloEvento) + linhasDe(m_w->macro(2).vbloAcao);
    if (!condicao.isEmpty())
        m_w->adicionarItemEventoMacro3(condicao);
    if (!acao.isEmpty())
        m_w->adicionarItemAcaoMacro3(acao);
    m_w->removerItemEventoMacro3(vazias.at(0));
    m_w->removerItemAcaoMacro3(vazias.at(1));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_s->principal().limparRecebidos();
    m_s->prompts().mensagens.clear();
    QMetaObject::invokeMethod(m_w, "btnSalvar_clicked");
    QCOMPARE(m_s->prompts().mensagens.size(), 1);
    QCOMPARE(m_s->prompts().mensagens.first().titulo, titulo);
    QCOMPARE(m_s->prompts().mensagens.first().texto, texto);
    if (titulo == QLatin1String("Erro") && m_w->isActiveWindow())
        QVERIFY(m_w->nome()->hasFocus());
    QVERIFY(!m_s->aguardarPedido(86, nullptr, 0));
}

// A saved entry asks for its details; a switched-off slot of six pieces gives two disabled rows,
// one or two pieces one empty row, four pieces one row; details of an entry no longer current are
// not shown.
void tst_acaoEmbarcada::detalhes()
{
    m_w->lista()->setCurrentRow(0);
    quadroTeste q;
    QVERIFY(m_s->aguardarPedido(89, &q));
    QCOMPARE(q.numero(0), 4u);
    detalhe d{QStringLiteral("Rota Sul"), {10, 20, 255, 40},
              {QStringLiteral("10 E"), QStringLiteral("10 E 1 31"), QStringLiteral("10 E 1 31 N 0"), QString()},
              {QStringLiteral("21 O 1"), QString(), QString(), QString()}};
    m_s->responder(q, blocoDetalhe(d));
    ESPERAR_IGUAL(m_w->nome()->text(), QStringLiteral("Rota Sul"));
    QCOMPARE(m_w->macro(0).spnTempo->value(), 10);
    QCOMPARE(linhasDe(m_w->macro(0).vbloEvento).size(), 1);
    QCOMPARE(linhasDe(m_w->macro(0).vbloEvento).first()->cboTipo()->currentIndex(), 0);
    QCOMPARE(linhasDe(m_w->macro(1).vbloEvento).size(), 1);
    QCOMPARE(linhasDe(m_w->macro(1).vbloEvento).first()->estado().tipoDados, QStringLiteral("10"));
    const frmCadAcaoEmbarcada::slotMacro& tres = m_w->macro(2);
    QVERIFY(tres.chkDesativar->isChecked());
    QCOMPARE(linhasDe(tres.vbloEvento).size(), 2);
    QVERIFY(!linhasDe(tres.vbloEvento).first()->isEnabled());
    QCOMPARE(linhasDe(tres.vbloEvento).last()->estado().tipoDados, QStringLiteral("31"));
    QCOMPARE(linhasDe(m_w->macro(0).vbloAcao).first()->estado().tipoDados, QStringLiteral("21"));

    // Details that come for an entry no longer current are not shown. A pending-commands round trip
    // after them shows that they were read.
    m_w->lista()->setCurrentRow(1);
    QVERIFY(m_s->aguardarPedido(89, &q));
    QCOMPARE(q.numero(0), 9u);
    m_w->lista()->setCurrentRow(0);
    quadroTeste q2;
    QVERIFY(m_s->aguardarPedido(89, &q2));
    m_s->responder(q2, blocoDetalhe(d));
    ESPERAR_IGUAL(m_w->nome()->text(), QStringLiteral("Rota Sul"));
    m_s->responder(q, blocoDetalhe({QStringLiteral("Patio"), {1, 1, 1, 1}, {}, {}}));
    m_s->janela()->principal()->getComandosPendentes(m_s->janela()->tabela(), m_s->frota().veiculos.first().veioid);
    quadroTeste marca;
    QVERIFY(m_s->aguardarPedido(71, &marca));
    m_s->responder(marca, acoes({}));
    auto* pendentes = m_s->janela()->janela("frmCancelarComando");
    ESPERAR_VERDADE(pendentes && qobject_cast<QWidget*>(pendentes)->isVisible());
    QCOMPARE(m_w->nome()->text(), QStringLiteral("Rota Sul"));
    QVERIFY(m_w->macro(2).chkDesativar->isChecked());
}

// Delete asks, sends 87 with the entry's id; its reply takes out that id, wherever the selection
// went. An unsaved "*novo" goes without a request.
void tst_acaoEmbarcada::excluir()
{
    m_w->lista()->setCurrentRow(0);
    const int antes = m_w->lista()->count();
    m_s->prompts().respostasBotao.enqueue(0);
    QMetaObject::invokeMethod(m_w, "btnExcluir_clicked");
    QCOMPARE(m_s->prompts().mensagens.last().texto, QStringLiteral("Tem certeza que deseja excluir esta Ação Embarcada?"));
    quadroTeste q;
    QVERIFY(m_s->aguardarPedido(87, &q));
    QCOMPARE(q.numero(0), 4u);
    m_w->lista()->setCurrentRow(1);
    m_s->responder(q, P::bloco({}));
    ESPERAR_IGUAL(m_w->lista()->count(), antes - 1);
    QCOMPARE(m_w->lista()->item(0)->data(Qt::UserRole).toUInt(), 9u);
    QCOMPARE(m_w->lista()->item(1)->data(Qt::UserRole).toUInt(), 21u);
    QCOMPARE(m_w->lista()->currentItem()->data(Qt::UserRole).toUInt(), 9u);

    QMetaObject::invokeMethod(m_w, "btnAdicionar_clicked");
    m_s->prompts().respostasBotao.enqueue(0);
    QMetaObject::invokeMethod(m_w, "btnExcluir_clicked");
    QCOMPARE(m_w->lista()->count(), antes - 1);
    QVERIFY(!m_s->aguardarPedido(87, nullptr, 0));
}

// "E&mbarcar" names the action and the plate and sends 92 (vehicle, action); "&Desembarcar" sends 91;
// on "Selecione..." each gives its box and sends nothing.
void tst_acaoEmbarcada::embarcar()
{
    m_w->lista()->setCurrentRow(0);
    m_w->veiculos()->setCurrentIndex(0);
    m_s->prompts().mensagens.clear();
    QMetaObject::invokeMethod(m_w, "btnEmbarcar_clicked");
    QMetaObject::invokeMethod(m_w, "btnDesembarcar_clicked");
    QCOMPARE(m_s->prompts().mensagens.size(), 2);
    QCOMPARE(m_s->prompts().mensagens.at(0).texto, QStringLiteral("Veículo deve ser selecionado para a embarcação"));
    QCOMPARE(m_s->prompts().mensagens.at(1).texto, QStringLiteral("Veículo deve ser selecionado!"));

    m_w->veiculos()->setCurrentIndex(1);
    const quint32 veioid = m_w->veiculos()->itemData(1).toUInt();
    const QString placa = m_w->veiculos()->itemText(1);
    m_s->prompts().respostasBotao.enqueue(0);
    QMetaObject::invokeMethod(m_w, "btnEmbarcar_clicked");
    QCOMPARE(m_s->prompts().mensagens.last().texto,
             QStringLiteral("Tem certeza que deseja embarcar \"%1\" no veículo %2?").arg(m_w->lista()->currentItem()->text(), placa));
    quadroTeste q;
    QVERIFY(m_s->aguardarPedido(92, &q));
    QCOMPARE(q.numero(0), quint64(veioid));
    QCOMPARE(q.numero(1), 9u);
    m_s->prompts().respostasBotao.enqueue(0);
    QMetaObject::invokeMethod(m_w, "btnDesembarcar_clicked");
    QVERIFY(m_s->aguardarPedido(91, &q));
    QCOMPARE(q.numero(0), quint64(veioid));
    QVERIFY(!m_s->aguardarPedido(92, nullptr, 0));
}

// Without window right 0x10 the denial box and no request; configuration mode hides the vehicle
// box and both boarding buttons.
void tst_acaoEmbarcada::semDireitoEConfiguracao()
{
    {
        sessaoTeste::opcoes o;
        o.permVisualizacao = ~quint64(0x10);
        sessaoTeste s(o);
        QVERIFY(s.logar());
        QVERIFY(s.aguardarPedido(88)); // the login's own
        s.principal().limparRecebidos();
        auto* a = s.acao(QStringLiteral("&Ação Embarcada"));
        QVERIFY(a && a->isEnabled());
        a->trigger();
        QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Restrição"));
        QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Permissão negada!"));
        QVERIFY(!s.janela()->janela<frmCadAcaoEmbarcada>()->isVisible());
        QVERIFY(!s.aguardarPedido(88, nullptr, 500));
    }
    sessaoTeste::opcoes o;
    o.configuracao = true;
    sessaoTeste s(o);
    QVERIFY(s.logar());
    QVERIFY(s.acionar(QStringLiteral("&Ação Embarcada")));
    auto* w = s.janela()->janela<frmCadAcaoEmbarcada>();
    QVERIFY(w->isVisible());
    QVERIFY(w->veiculos()->isHidden());
    QVERIFY(w->findChild<QPushButton*>(QStringLiteral("btnEmbarcar"))->isHidden());
    QVERIFY(w->findChild<QPushButton*>(QStringLiteral("btnDesembarcar"))->isHidden());
}

// Logout clears and closes the register.
void tst_acaoEmbarcada::sair()
{
    QVERIFY(m_w->isVisible());
    QMetaObject::invokeMethod(m_w, "btnAdicionar_clicked");
    QVERIFY(!m_w->nome()->text().isEmpty());
    m_s->prompts().respostasBotao.enqueue(0);
    m_s->janela()->logar();
    ESPERAR_VERDADE(!m_w->isVisible());
    QCOMPARE(m_w->nome()->text(), QString());
    QCOMPARE(linhasDe(m_w->macro(0).vbloEvento).size(), 0);
}

QTEST_MAIN(tst_acaoEmbarcada)
#include "tst_acao_embarcada.moc"
