// The KRX600 alert register: its type lists, the single-condition code, the 528 minimum, the texts
// and requests of a save, a delete and a cancel, its own families' links, and the wait box after
// "A&tualizar", through the main window against the scripted central.
#include "cachealertas.h"
#include "cliconf.h"
#include "comandos.h"
#include "dados.h"
#include "embarqueaguarde.h"
#include "frmcadeventokrx600.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "sframeeventoitemabstract.h"
#include "testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

using cacheAlertas::alerta;
using cacheAlertas::lista;

const QList<quint16> kAoAbrir = {153, 410, 41, 219, 129, 175, 151, 152};
const QList<quint16> kAposSalvar = {153, 410, 219, 41, 129, 175, 151, 152};
const QList<quint16> kAposExcluir = {153, 410, 41, 129, 175, 151, 152};

QStringList dadosDe(const QComboBox* c)
{
    QStringList d;
    for (int i = 0; i < c->count(); ++i)
        d << c->itemData(i).toString();
    return d;
}

QStringList textosDe(const QComboBox* c)
{
    QStringList t;
    for (int i = 0; i < c->count(); ++i)
        t << c->itemText(i);
    return t;
}

int executar(cliConf& c, const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(c.bd()->nomeConexao()));
    q.exec(sql);
    return q.next() ? q.value(0).toInt() : -1;
}

// The editor holds exactly these items: the new alert's empty rows give way to them.
void carregar(frmCadEventoKRX600* f, const QString& condicoes, const QString& acoes)
{
    QList<sFrameEventoItemAbstract*> vazias = f->linhasCondicao() + f->linhasAcao();
    for (const QString& i : textoAlerta::itens(condicoes))
        f->adicionarItemEvento(i);
    for (const QString& i : textoAlerta::itens(acoes))
        f->adicionarItemAcao(i);
    for (sFrameEventoItemAbstract* l : vazias) {
        f->removerItemEvento(l);
        f->removerItemAcao(l);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The next requests of these codes, one each, in ticket order after 'depois'; the last one is kept.
bool pedidos(sessaoTeste& s, const QList<quint16>& codigos, quadroTeste* ultimo = nullptr, quint16 depois = 0)
{
    quadroTeste q;
    for (quint16 codigo : codigos) {
        do {
            if (!s.aguardarPedido(codigo, &q))
                return false;
        } while (q.ticket <= depois);
        depois = q.ticket;
    }
    if (ultimo)
        *ultimo = q;
    return true;
}

// Ctrl+2, the opening requests in order, the alert list answered with 'alertas', then shown.
frmCadEventoKRX600* abrir(sessaoTeste& s, const QList<QByteArray>& alertas)
{
    auto* w = s.janela()->janela<frmCadEventoKRX600>();
    s.principal().limparRecebidos();
    if (!w || !s.acionar(QStringLiteral("&Alertas ZPT")))
        return nullptr;
    quadroTeste q;
    if (!pedidos(s, kAoAbrir.mid(0, 7), &q))
        return nullptr;
    s.responder(q, lista(alertas));
    quadroTeste a;
    if (!pedidos(s, {152}, &a, q.ticket))
        return nullptr;
    if (w->isVisible())
        return nullptr; // shown only by the association list
    s.responder(a, lista({}));
    return testsupport::esperarAte([w] { return w->isVisible(); }) ? w : nullptr;
}

} // namespace

class tst_cadastroAlertasZpt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void tiposCondicao_data();
    void tiposCondicao();
    void tiposAcao();
    void unicaCondicao_data();
    void unicaCondicao();
    void editarUnicaCondicao();
    void minimoSatelital_data();
    void minimoSatelital();
    void cameraMalFormada_data();
    void cameraMalFormada();
    void respostaDeOutro();

    void abrirPelaCentral();
    void semDireito();
    void salvarPelaCentral();
    void excluirECancelar();
    void espera_data();
    void espera();

private:
    void deixarSo(int pontosZpt, int mensagensRb72);
    std::unique_ptr<GravadorInterface> m_interface;
    std::unique_ptr<cliConf> m_conf;
};

void tst_cadastroAlertasZpt::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint32_t>("uint32_t");
    m_interface = std::make_unique<GravadorInterface>();
    m_conf = std::make_unique<cliConf>();
    QCOMPARE(m_conf->iniciarBd(), QString());
    cacheAlertas::semear(*m_conf);
    m_conf->setTimeZone(QTimeZone("America/Sao_Paulo"));
}

// The seeded cache with only this many boarded ZPT points and RB72 keypad messages.
void tst_cadastroAlertasZpt::deixarSo(int pontosZpt, int mensagensRb72)
{
    m_conf->limparPontosReferenciaEmbarcadosZpt();
    for (int i = 0; i < pontosZpt; ++i)
        m_conf->insPontoReferenciaEmbarcadoZpt(quint16(17 + i), QStringLiteral("Patio %1").arg(i));
    executar(*m_conf, QStringLiteral("delete from mensagem_teclado where menttipo = 2"));
    for (int i = 0; i < mensagensRb72; ++i)
        m_conf->bd()->insMensagem_teclado(QStringLiteral("RB72 %1").arg(i), 2);
}

void tst_cadastroAlertasZpt::tiposCondicao_data()
{
    QTest::addColumn<int>("pontos");
    QTest::addColumn<int>("mensagens");
    QTest::addColumn<bool>("comPonto");
    QTest::addColumn<bool>("comMensagem");
    QTest::newRow("um ponto, duas mensagens") << 1 << 2 << true << true;
    QTest::newRow("sem ponto, uma mensagem") << 0 << 1 << false << false;
}

// Sorted by text, never the sixteen left-out codes (219 and 541 are seeded); the boarded ZPT points
// are offered from one on, the RB72 messages from two on.
void tst_cadastroAlertasZpt::tiposCondicao()
{
    QFETCH(int, pontos);
    QFETCH(int, mensagens);
    QFETCH(bool, comPonto);
    QFETCH(bool, comMensagem);
    deixarSo(pontos, mensagens);
    frmCadEventoKRX600 f(nullptr, m_conf.get());
    QMetaObject::invokeMethod(&f, "adicionar");
    const QComboBox* tipos = f.linhasCondicao().first()->cboTipo();
    QStringList esperado = QStringLiteral("70 40 500 80 516 537 513 231 71 245 20 517 653 21 240 50 221 510 502")
                               .split(QLatin1Char(' '));
    if (!comPonto)
        esperado.removeAll(QStringLiteral("71"));
    if (!comMensagem)
        esperado.removeAll(QStringLiteral("537"));
    QCOMPARE(dadosDe(tipos), esperado);
    QStringList ordenados = textosDe(tipos);
    std::sort(ordenados.begin(), ordenados.end());
    QCOMPARE(textosDe(tipos), ordenados);
    if (comPonto) {
        f.adicionarItemEvento(QStringLiteral("71 P 17,Patio^0"));
        QCOMPARE(f.linhasCondicao().last()->estado().operadorDados, QStringLiteral("p,17"));
    }
    f.limpar();
    deixarSo(2, 2);
}

// "Nenhuma", "Todos os sensores", then E S A y T i by letter, without 219, 220, 517, 541 and 536.
void tst_cadastroAlertasZpt::tiposAcao()
{
    frmCadEventoKRX600 f(nullptr, m_conf.get());
    QMetaObject::invokeMethod(&f, "adicionar");
    const QComboBox* tipos = f.linhasAcao().first()->cboTipo();
    QCOMPARE(dadosDe(tipos).join(QLatin1Char(' ')), QStringLiteral("-1 0 231 245 21 240 528 534 538"));
    QCOMPARE(tipos->itemText(1), QStringLiteral("Todos os sensores"));
    QCOMPARE(f.linhasCondicao().first()->getFusoHorario(), QStringLiteral("America/Sao_Paulo"));
    QCOMPARE(f.linhasAcao().first()->getFusoHorario(), QString());
    f.limpar();
}

// 510 with one condition row only: a second row takes it from both, removing one gives it back
// once, sorted again.
void tst_cadastroAlertasZpt::unicaCondicao_data()
{
    QTest::addColumn<QString>("descricao"); // of actuator 510
    QTest::newRow("no meio da lista") << "Unica condicao";
    QTest::newRow("primeira da lista") << "A unica condicao";
}

// 510 while the alert has one condition only: a new row never starts on it, even where it sorts first.
void tst_cadastroAlertasZpt::unicaCondicao()
{
    QFETCH(QString, descricao);
    executar(*m_conf, QStringLiteral("update atuador set atudescricao = '%1' where atuoid = 510").arg(descricao));
    frmCadEventoKRX600 f(nullptr, m_conf.get());
    const QString unica = QStringLiteral("510");
    QMetaObject::invokeMethod(&f, "adicionar");
    QVERIFY(dadosDe(f.linhasCondicao().first()->cboTipo()).contains(unica));
    const QStringList comUnica = textosDe(f.linhasCondicao().first()->cboTipo());
    f.adicionarItemEvento();
    const QList<sFrameEventoItemAbstract*> duas = f.linhasCondicao();
    QVERIFY(!dadosDe(duas.last()->cboTipo()).contains(unica));
    QVERIFY(duas.last()->cboTipo()->currentData().toString() != unica);
    // The first row keeps it only while it stands on it.
    QCOMPARE(dadosDe(duas.first()->cboTipo()).contains(unica),
             duas.first()->cboTipo()->currentData().toString() == unica);
    f.adicionarItemEvento();
    f.removerItemEvento(f.linhasCondicao().first());
    QCOMPARE(f.linhasCondicao().size(), 2);
    QVERIFY(!dadosDe(f.linhasCondicao().first()->cboTipo()).contains(unica));
    f.removerItemEvento(f.linhasCondicao().first());
    f.removerItemEvento(f.linhasCondicao().first()); // the only row stays, its list unchanged
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(f.linhasCondicao().size(), 1);
    QCOMPARE(dadosDe(f.linhasCondicao().first()->cboTipo()).count(unica), 1);
    QCOMPARE(textosDe(f.linhasCondicao().first()->cboTipo()), comUnica);
    f.limpar();
    executar(*m_conf, QStringLiteral("update atuador set atudescricao = 'Unica condicao' where atuoid = 510"));
}

// An edited alert with 510 and another condition keeps 510 on its row and saves back unchanged.
void tst_cadastroAlertasZpt::editarUnicaCondicao()
{
    const QString condicoes = QStringLiteral("510 > 5 516 > 08:00");
    m_conf->insEvento(61, condicoes, QString(), QStringLiteral("ana"), 2, QStringLiteral("America/Sao_Paulo"));
    frmCadEventoKRX600 f(nullptr, m_conf.get());
    QSignalSpy atualizar(&f, &frmCadEventoKRX600::atualizarEventoKRX600);
    QMetaObject::invokeMethod(&f, "carregaEventos");
    f.lstEventos()->setCurrentRow(0);
    QMetaObject::invokeMethod(&f, "editar");
    QCOMPARE(f.linhasCondicao().size(), 2);
    QCOMPARE(f.linhasCondicao().first()->cboTipo()->currentData().toString(), QStringLiteral("510"));
    QVERIFY(!dadosDe(f.linhasCondicao().last()->cboTipo()).contains(QStringLiteral("510")));
    QMetaObject::invokeMethod(&f, "salvar");
    QCOMPARE(atualizar.count(), 1);
    QCOMPARE(atualizar.at(0).at(1).toUInt(), 61u);
    QCOMPARE(atualizar.at(0).at(2).toString(), condicoes);
    QCOMPARE(atualizar.at(0).at(3).toString(), QString());
    m_conf->remEvento(61);
}

void tst_cadastroAlertasZpt::minimoSatelital_data()
{
    QTest::addColumn<QString>("acoes");
    QTest::addColumn<bool>("esvaziarUltima");
    QTest::addColumn<QString>("caixa"); // empty: the save goes on
    QTest::newRow("528 em 4") << "528 I 4" << false << "O valor mínimo é de 5minutos";
    QTest::newRow("528 em 5") << "528 I 5" << false << "";
    // An incomplete row is told first, before the minimum is looked at.
    QTest::newRow("528 em 4 e linha incompleta") << "528 I 4 528 I 7" << true << "Há uma ação incompleta na linha 2.";
}

void tst_cadastroAlertasZpt::minimoSatelital()
{
    QFETCH(QString, acoes);
    QFETCH(bool, esvaziarUltima);
    QFETCH(QString, caixa);
    frmCadEventoKRX600 f(nullptr, m_conf.get());
    QSignalSpy inserir(&f, &frmCadEventoKRX600::inserirEventoKRX600);
    QMetaObject::invokeMethod(&f, "adicionar");
    carregar(&f, QStringLiteral("502 < 60"), acoes);
    if (esvaziarUltima)
        f.linhasAcao().last()->edtValor()->clear();
    m_interface->mensagens.clear();
    QMetaObject::invokeMethod(&f, "salvar");
    QCOMPARE(inserir.count(), caixa.isEmpty() ? 1 : 0);
    QCOMPARE(m_interface->mensagens.size(), caixa.isEmpty() ? 0 : 1);
    if (caixa.isEmpty()) {
        QCOMPARE(inserir.at(0).at(2).toString(), acoes);
    } else {
        QCOMPARE(m_interface->mensagens.first().texto, caixa);
        QCOMPARE(m_interface->mensagens.first().titulo, f.windowTitle());
        QVERIFY(!f.linhasAcao().isEmpty()); // the rows stay for correction
    }
    f.limpar();
}

void tst_cadastroAlertasZpt::cameraMalFormada_data()
{
    QTest::addColumn<QString>("acoes");
    QTest::addColumn<QString>("salvas");
    QTest::newRow("uma boa e uma mal formada") << "538 i 0,1,3 538 i 0,1,5,1,1,1" << "538 i 0,1,5,1,1,1";
    // Nothing readable: one empty row, so that an action can still be given.
    QTest::newRow("só mal formada") << "538 i 0,1,3" << "";
}

// A stored camera item is split into camera and send flag; one of fewer than six fields is logged
// and loads nothing.
void tst_cadastroAlertasZpt::cameraMalFormada()
{
    QFETCH(QString, acoes);
    QFETCH(QString, salvas);
    m_conf->insEvento(62, QStringLiteral("502 < 60"), acoes, QStringLiteral("ana"), 2, QString());
    frmCadEventoKRX600 f(nullptr, m_conf.get());
    QSignalSpy atualizar(&f, &frmCadEventoKRX600::atualizarEventoKRX600);
    QMetaObject::invokeMethod(&f, "carregaEventos");
    f.lstEventos()->setCurrentRow(0);
    QMetaObject::invokeMethod(&f, "editar");
    QCOMPARE(f.linhasAcao().size(), 1);
    QMetaObject::invokeMethod(&f, "salvar");
    QCOMPARE(atualizar.count(), 1);
    QCOMPARE(atualizar.at(0).at(3).toString(), salvas);
    m_conf->remEvento(62);
}

// The association list opens the register only for its own 152 request.
void tst_cadastroAlertasZpt::respostaDeOutro()
{
    frmCadEventoKRX600 f(nullptr, m_conf.get());
    QObject outro;
    f.getAssociacaoEventoVeiculoKRX600Ok(m_conf->novoComando(152, QVariant(), &outro));
    QVERIFY(f.isHidden());
    f.getAssociacaoEventoVeiculoKRX600Ok(m_conf->novoComando(22, QVariant(), &f));
    QVERIFY(f.isHidden());
    f.getAssociacaoEventoVeiculoKRX600Ok(m_conf->novoComando(152, QVariant(), &f));
    QVERIFY(!f.isHidden());
    m_conf.reset(); // the sessions below open their own caches
}

// Ctrl+2: the eight requests in order, nothing shown before the association list, families 2 and 6
// listed; another line's vehicle links survive.
void tst_cadastroAlertasZpt::abrirPelaCentral()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    cacheAlertas::semear(s);
    QCOMPARE(s.acao(QStringLiteral("&Alertas ZPT"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+2")));
    s.conf().insEvento(501, QStringLiteral("10 E 1"), QString(), QStringLiteral("ana"), 1, QString());
    s.conf().insEvento(601, QStringLiteral("502 < 60"), QString(), QStringLiteral("ana"), 6, QString());
    s.conf().insEvento_veiculo(501, s.frota().veiculos.first().veioid);
    frmCadEventoKRX600* w = abrir(s, {alerta(201, QStringLiteral("502 < 60"), QString())});
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Cadastro de Alertas - ZPT"));
    QSet<quint32> listados;
    for (int i = 0; i < w->lstEventos()->count(); ++i)
        listados << w->lstEventos()->item(i)->data(Qt::UserRole).toUInt();
    QCOMPARE(listados, (QSet<quint32>{201, 601}));
    QCOMPARE(executar(s.conf(), QStringLiteral("select count(*) from evento_veiculo where evveveoid = 501")), 1);

    // The vehicle lists show each vehicle's text whole, at the window's smallest size too.
    for (int i = 0; i < w->lstEventos()->count(); ++i)
        if (w->lstEventos()->item(i)->data(Qt::UserRole).toUInt() == 201)
            w->lstEventos()->setCurrentRow(i);
    w->layout()->activate();
    w->resize(1, 1);
    QCoreApplication::processEvents();
    int veiculos = 0;
    for (QListWidget* l : {w->lstVeiculosFora(), w->lstVeiculosDentro()})
        for (int i = 0; i < l->count(); ++i, ++veiculos)
            QVERIFY2(l->viewport()->width() >= l->fontMetrics().horizontalAdvance(l->item(i)->text()),
                     qPrintable(QStringLiteral("%1: %2 px").arg(l->item(i)->text()).arg(l->viewport()->width())));
    QVERIFY(veiculos > 0);

    // Logout clears the editor and sends nothing.
    QMetaObject::invokeMethod(w, "adicionar");
    s.principal().limparRecebidos();
    s.prompts().respostasBotao.enqueue(0);
    s.janela()->logar();
    ESPERAR_VERDADE(!w->isVisible());
    QVERIFY(w->linhasCondicao().isEmpty());
    for (quint16 codigo : kAoAbrir)
        QVERIFY(!s.aguardarPedido(codigo, nullptr, 0));
}

// Without window right 2: the denial box and no request.
void tst_cadastroAlertasZpt::semDireito()
{
    sessaoTeste::opcoes o;
    o.permVisualizacao = ~quint64(2);
    sessaoTeste s(o);
    QVERIFY(s.logar());
    s.principal().limparRecebidos();
    QVERIFY(s.acionar(QStringLiteral("&Alertas ZPT")));
    QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Restrição"));
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Permissão negada!"));
    auto* w = s.janela()->janela<frmCadEventoKRX600>();
    emit w->getLayoutAcaoEmbarcadaKRX600(w); // a marker: everything before it would have been sent first
    quadroTeste q;
    QVERIFY(s.aguardarPedido(175, &q));
    QVERIFY(!s.aguardarPedido(153, nullptr, 0));
    QVERIFY(!s.aguardarPedido(152, nullptr, 0));
}

// A new alert sends 147 with the ZPT texts, then the eight lists; an edit sends 149 with its id.
void tst_cadastroAlertasZpt::salvarPelaCentral()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    cacheAlertas::semear(s);
    frmCadEventoKRX600* w = abrir(s, {alerta(201, QStringLiteral("502 < 60"), QString())});
    QVERIFY(w);
    const QString condicoes = QStringLiteral("245 O 1 80 F 0");
    const QString acoes = QStringLiteral("538 i 0,1,5,1,1,1 534 121 17");
    QMetaObject::invokeMethod(w, "adicionar");
    carregar(w, condicoes, QStringLiteral("538 5 1 534 121 17"));
    QMetaObject::invokeMethod(w, "salvar");
    quadroTeste q;
    QVERIFY(s.aguardarPedido(147, &q));
    QCOMPARE(q.texto(0), condicoes);
    QCOMPARE(q.texto(1), acoes);
    QVERIFY(pedidos(s, kAposSalvar, nullptr, q.ticket));
    QVERIFY(w->linhasCondicao().isEmpty());

    s.conf().insEvento(201, condicoes, acoes, QStringLiteral("ana"), 2, QString()); // as the lists would
    QMetaObject::invokeMethod(w, "carregaEventos");
    w->lstEventos()->setCurrentRow(0);
    QMetaObject::invokeMethod(w, "editar");
    QMetaObject::invokeMethod(w, "salvar");
    QVERIFY(s.aguardarPedido(149, &q));
    QCOMPARE(q.numero(0), 201u);
    QCOMPARE(q.texto(1), condicoes);
    QCOMPARE(q.texto(2), acoes);
    QVERIFY(pedidos(s, kAposSalvar, nullptr, q.ticket));
}

// A confirmed delete sends 148 then the seven lists; a cancelled addition and a cancelled edit
// send the seven only; "&Não" sends nothing.
void tst_cadastroAlertasZpt::excluirECancelar()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    cacheAlertas::semear(s);
    frmCadEventoKRX600* w = abrir(s, {alerta(201, QStringLiteral("502 < 60"), QString())});
    QVERIFY(w);
    w->lstEventos()->setCurrentRow(0);
    s.principal().limparRecebidos();
    s.prompts().respostasBotao.enqueue(1);
    QMetaObject::invokeMethod(w, "excluir");
    QVERIFY(!s.aguardarPedido(148, nullptr, 0));

    s.prompts().respostasBotao.enqueue(0);
    QMetaObject::invokeMethod(w, "excluir");
    quadroTeste q;
    QVERIFY(s.aguardarPedido(148, &q));
    QCOMPARE(q.numero(0), 201u);
    QVERIFY(pedidos(s, kAposExcluir, nullptr, q.ticket));
    QVERIFY(!s.aguardarPedido(219, nullptr, 0));

    QMetaObject::invokeMethod(w, "adicionar");
    QMetaObject::invokeMethod(w, "excluir"); // "&Cancelar"
    QVERIFY(pedidos(s, kAposExcluir, &q));
    s.conf().insEvento(202, QStringLiteral("502 < 60"), QString(), QStringLiteral("ana"), 2, QString());
    QMetaObject::invokeMethod(w, "carregaEventos");
    w->lstEventos()->setCurrentRow(0);
    QMetaObject::invokeMethod(w, "editar");
    QMetaObject::invokeMethod(w, "excluir");
    QVERIFY(pedidos(s, kAposExcluir, nullptr, q.ticket));
    QVERIFY(!s.aguardarPedido(148, nullptr, 0));
}

void tst_cadastroAlertasZpt::espera_data()
{
    QTest::addColumn<QString>("fim");
    QTest::addColumn<bool>("dentroDeResposta");
    QTest::newRow("resposta") << "resposta" << false;
    QTest::newRow("recusa do 152") << "recusa" << false;
    QTest::newRow("conexão de eventos perdida") << "eventos" << false;
    QTest::newRow("clique durante a leitura do 152, resposta") << "resposta" << true;
    QTest::newRow("clique durante a leitura do 152, recusa") << "recusa" << true;
}

// "A&tualizar" sends 150 and the seven lists and waits in the frameless box until the association
// list comes, is refused, or the events connection drops; so too when the click comes while the
// reply of an earlier association list is being read. The box's handler gives up after its wait,
// so a box that never closes fails the test instead of hanging it.
void tst_cadastroAlertasZpt::espera()
{
    QFETCH(QString, fim);
    QFETCH(bool, dentroDeResposta);
    sessaoTeste s;
    QVERIFY(s.logar());
    cacheAlertas::semear(s);
    frmCadEventoKRX600* w = abrir(s, {alerta(201, QStringLiteral("502 < 60"), QString())});
    QVERIFY(w);
    w->lstEventos()->setCurrentRow(0);
    bool semMoldura = false;
    bool fechou = false;
    bool respondida = false;
    s.prompts().respostasDialogo.enqueue([&](QDialog* d) {
        auto* caixa = qobject_cast<EmbarqueAguarde*>(d);
        quadroTeste a, q;
        if (!caixa || !s.aguardarPedido(150, &a) || !pedidos(s, kAposExcluir, &q, a.ticket))
            return 0;
        semMoldura = caixa->windowFlags().testFlag(Qt::SplashScreen);
        if (fim == QLatin1String("resposta"))
            s.responder(q, lista({}));
        else if (fim == QLatin1String("recusa"))
            s.recusar(q, QStringLiteral("falhou"));
        else
            s.central().eventos().fechar();
        fechou = testsupport::esperarAte([caixa] { return !caixa->aberta(); });
        if (!fechou)
            caixa->fechar(); // the watchdog
        respondida = true;
        return 0;
    });
    if (!dentroDeResposta) {
        QMetaObject::invokeMethod(w, "associarEvento_veiculos");
    } else {
        bool lendo = false;
        cacheAlertas::clicarDuranteLeitura(s, &comandos::getAssociacaoEventoVeiculoKRX600Ok, w, lendo);
        emit w->getAssociacaoEventoVeiculoKRX600(w);
        quadroTeste q;
        QVERIFY(s.aguardarPedido(152, &q));
        s.responder(q, lista({}));
        ESPERAR_VERDADE(respondida);
        QVERIFY(lendo);
    }
    QVERIFY(semMoldura);
    QVERIFY(fechou);
}

QTEST_MAIN(tst_cadastroAlertasZpt)
#include "tst_cadastro_alertas_zpt.moc"
