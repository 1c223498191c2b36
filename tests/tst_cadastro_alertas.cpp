// The alert registers of the general row: each line's type lists, the editor's states, the texts
// a save sends, and the own-reply rule of the association list.
#include "cachealertas.h"
#include "cliconf.h"
#include "comandos.h"
#include "embarqueaguarde.h"
#include "frmcadevento.h"
#include "frmcadeventomotos.h"
#include "frmcadeventomoviracaminhoneiro.h"
#include "frmcadeventoplonvatra.h"
#include "frmcadeventoquenzillight.h"
#include "frmcadeventokrx600.h"
#include "frmcadeventoyrq.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "sframeeventoitem.h"
#include "testsupport.h"


#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using fabrica = std::function<frmCadEventoBase*(cliConf*)>;

template <class T>
fabrica de()
{
    return [](cliConf* c) { return new T(nullptr, c); };
}

QStringList dadosDe(const QComboBox* c)
{
    QStringList d;
    for (int i = 0; i < c->count(); ++i)
        d << c->itemData(i).toString();
    return d;
}

// One device line as the central sees it.
struct linhaCentral
{
    const char* menu;
    const char* classe;
    QList<quint16> aoAbrir; // the requests of show(), in order
    quint16 inserir, atualizar, excluir, associar;
    quint8 familia;
    const char* condicao; // an alert the line's rows offer
    const char* acao;
};

const QList<linhaCentral>& linhasCentral()
{
    static const QList<linhaCentral> l = {
        {"&Alertas", "frmCadEvento", {79, 113, 410, 41, 129, 88, 21, 22}, 17, 19, 18, 20, 1, "502 < 60 40 c 1", "21 O 1"},
        {"&Alertas YRQ/LMU-800", "frmCadEventoYrq", {279, 280}, 275, 277, 18, 278, 4, "505 < 60 41 c 1", "22 O 1"},
        {"&Alertas Motos", "frmCadEventoMotos", {285, 286}, 281, 283, 18, 284, 7, "505 < 60 41 c 1", "520 I 5"},
        {"&Alertas Plonvatra", "frmCadEventoPlonvatra", {328, 329}, 324, 326, 18, 327, 8, "505 < 60 41 c 1", "520 I 5"},
        {"&Alertas Quenzil Light", "frmCadEventoQuenzilLight", {153, 334, 335}, 330, 332, 18, 333, 9, "516 > 08:30", "517 O 1"},
        {"&Alertas Movira Dadevorizeri", "frmCadEventoMoviraDadevorizeri", {153, 353, 343, 344}, 339, 341, 18, 342, 10, "516 > 08:30", "517 O 1"},
    };
    return l;
}

// The KRX600 line: after a delete or a cancel it asks for its lists again, the alert list then
// the association list last.
const linhaCentral& linhaZpt()
{
    static const linhaCentral l = {"&Alertas ZPT", "frmCadEventoKRX600", {153, 410, 41, 219, 129, 175, 151, 152},
                                   147, 149, 148, 150, 2, "502 < 60", ""};
    return l;
}


using cacheAlertas::alerta;
using cacheAlertas::lista;
using cacheAlertas::semear;

// Opens a line's register: its requests in order, the list answered with one alert, then shown.
frmCadEventoBase* abrir(sessaoTeste& s, const linhaCentral& l, quint32 eveoid = 0)
{
    auto* w = qobject_cast<frmCadEventoBase*>(s.janela()->janela(l.classe));
    if (!w || !s.acionar(QString::fromUtf8(l.menu)))
        return nullptr;
    quint16 anterior = 0;
    quadroTeste q;
    for (quint16 codigo : l.aoAbrir) {
        // The login sent some of these lists too: the register's own come after its first.
        do {
            if (!s.aguardarPedido(codigo, &q))
                return nullptr;
        } while (q.ticket <= anterior);
        anterior = q.ticket;
        if (codigo == l.aoAbrir.at(l.aoAbrir.size() - 2))
            s.responder(q, lista({alerta(eveoid ? eveoid : 70 + l.familia, QString::fromLatin1(l.condicao),
                                         QString::fromLatin1(l.acao))}));
    }
    s.responder(q, lista({}));
    if (!testsupport::esperarAte([w] { return w->isVisible(); }))
        return nullptr;
    return w;
}

} // namespace

Q_DECLARE_METATYPE(fabrica)

class tst_cadastroAlertas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void tiposPorLinha_data();
    void tiposPorLinha();
    void salvarTextos();
    void linhasIncompletas();
    void estados();
    void recargaNoEditor_data();
    void recargaNoEditor();
    void limiteYrq();
    void respostaDeOutro();

    void abrirPelaCentral();
    void semDireito();
    void modoConfiguracao();
    void salvarPelaCentral();
    void associacao_data();
    void associacao();
    void recargaNavegando_data();
    void recargaNavegando();
    void tecladoPrv8();
    void esperaYrq_data();
    void esperaYrq();

private:
    std::unique_ptr<GravadorInterface> m_interface;
    std::unique_ptr<cliConf> m_conf;
};

void tst_cadastroAlertas::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint32_t>("uint32_t");
    m_interface = std::make_unique<GravadorInterface>();
    m_conf = std::make_unique<cliConf>();
    QCOMPARE(m_conf->iniciarBd(), QString());
    cacheAlertas::semear(*m_conf);
    m_conf->setTimeZone(QTimeZone("America/Sao_Paulo"));
}

void tst_cadastroAlertas::cleanupTestCase()
{
    m_conf.reset();
    m_interface.reset();
}

void tst_cadastroAlertas::tiposPorLinha_data()
{
    QTest::addColumn<fabrica>("criar");
    QTest::addColumn<QStringList>("condicoes");
    QTest::addColumn<QStringList>("acoes");
    QTest::addColumn<QString>("todos"); // the text of the action entry 0, when there is one
    auto l = [](const char* s) { return QString::fromLatin1(s).split(' '); };
    QTest::newRow("geral") << de<frmCadEvento>() << l("231 10 517 21 240 500 20 652 516 510 502 60 513 40 70 71 508 531")
                           << l("-1 0 231 10 21 240 514 528 529 515 534 536") << "Todos os sensores";
    QTest::newRow("YRQ: p antes de r") << de<frmCadEventoYrq>() << l("100 22 517 500 505 41 73 72")
                                       << l("-1 0 100 22 520") << "Todos os sensores";
    QTest::newRow("Motos") << de<frmCadEventoMotos>() << l("500 505 41 73 72") << l("-1 520") << "";
    QTest::newRow("Plonvatra sem 500") << de<frmCadEventoPlonvatra>() << l("505 41 73 72") << l("-1 520") << "";
    QTest::newRow("Quenzil Light") << de<frmCadEventoQuenzilLight>() << l("231 517 240 500 516 221 510 502 537")
                                   << l("-1 0 231 517 240 514 528 529 515") << "Todos os Sensores";
    QTest::newRow("Movira: 673 só nas condições") << de<frmCadEventoMoviraDadevorizeri>()
                                                  << l("231 517 240 500 516 510 502 537 673")
                                                  << l("-1 0 231 517 240 514 515") << "Todos os Sensores";
}

void tst_cadastroAlertas::tiposPorLinha()
{
    QFETCH(fabrica, criar);
    QFETCH(QStringList, condicoes);
    QFETCH(QStringList, acoes);
    QFETCH(QString, todos);
    std::unique_ptr<frmCadEventoBase> f(criar(m_conf.get()));
    QMetaObject::invokeMethod(f.get(), "adicionar");
    QCOMPARE(f->linhasCondicao().size(), 1);
    QCOMPARE(f->linhasAcao().size(), 1);
    QCOMPARE(dadosDe(f->linhasCondicao().first()->cboTipo()).join(QLatin1Char(' ')), condicoes.join(QLatin1Char(' ')));
    QCOMPARE(dadosDe(f->linhasAcao().first()->cboTipo()).join(QLatin1Char(' ')), acoes.join(QLatin1Char(' ')));
    QComboBox* tiposAcao = f->linhasAcao().first()->cboTipo();
    QCOMPARE(tiposAcao->currentData().toString(), QStringLiteral("-1"));
    QCOMPARE(tiposAcao->itemText(tiposAcao->findData(QStringLiteral("0"))), todos);
    QCOMPARE(f->linhasCondicao().first()->getFusoHorario(), QStringLiteral("America/Sao_Paulo"));
    QCOMPARE(f->linhasAcao().first()->getFusoHorario(), QString());
}

// A new alert with one row per letter sends the texts the rows hold; an edit sends its id.
void tst_cadastroAlertas::salvarTextos()
{
    frmCadEvento f(nullptr, m_conf.get());
    QSignalSpy inserir(&f, &frmCadEvento::inserirEvento);
    QSignalSpy atualizar(&f, &frmCadEvento::atualizarEvento);
    QSignalSpy listas(&f, &frmCadEvento::getEventosEntidade);
    QSignalSpy associacoes(&f, &frmCadEvento::getAssociacaoEventoVeiculo);
    const QString condicoes = QStringLiteral("10 E 1 502 < 60 513 I JOAO^SILVA 70 R Zona^Sul,^Norte,12 71 p 7,Posto^A "
                                             "508 M CHEGADA");
    const QString acoes = QStringLiteral("0 E 1 534 121 17 536 84 4 515 I 120");
    // The new alert's empty rows give way to loaded ones.
    QMetaObject::invokeMethod(&f, "adicionar");
    QList<sFrameEventoItemAbstract*> vazias = f.linhasCondicao() + f.linhasAcao();
    for (const QString& i : textoAlerta::itens(condicoes))
        f.adicionarItemEvento(i);
    for (const QString& i : textoAlerta::itens(acoes))
        f.adicionarItemAcao(i);
    for (sFrameEventoItemAbstract* l : vazias) {
        f.removerItemEvento(l);
        f.removerItemAcao(l);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QMetaObject::invokeMethod(&f, "salvar");
    QCOMPARE(inserir.count(), 1);
    QCOMPARE(inserir.at(0).at(1).toString(), condicoes);
    QCOMPARE(inserir.at(0).at(2).toString(), acoes);
    QCOMPARE(listas.count(), 1);
    QCOMPARE(associacoes.count(), 1);
    QVERIFY(f.linhasCondicao().isEmpty());

    // Only "Nenhuma" among the actions: an empty action text.
    QMetaObject::invokeMethod(&f, "adicionar");
    QMetaObject::invokeMethod(&f, "salvar");
    QCOMPARE(inserir.count(), 2);
    QCOMPARE(inserir.at(1).at(2).toString(), QString());
    QCOMPARE(atualizar.count(), 0);
}

// Ruling: an incomplete row stops the save with a box naming it; nothing is sent.
void tst_cadastroAlertas::linhasIncompletas()
{
    frmCadEvento f(nullptr, m_conf.get());
    QSignalSpy inserir(&f, &frmCadEvento::inserirEvento);
    QMetaObject::invokeMethod(&f, "adicionar");
    f.adicionarItemEvento(QStringLiteral("502 < 60"));
    f.linhasCondicao().at(1)->edtValor()->clear();
    m_interface->mensagens.clear();
    QMetaObject::invokeMethod(&f, "salvar");
    QCOMPARE(inserir.count(), 0);
    QCOMPARE(m_interface->mensagens.size(), 1);
    QCOMPARE(m_interface->mensagens.first().texto, QStringLiteral("Há uma condição incompleta na linha 2."));
    QCOMPARE(m_interface->mensagens.first().titulo, f.windowTitle());
    QCOMPARE(f.linhasCondicao().size(), 2);
}

// Browsing, adding and editing; "&Cancelar" drops "*novo" without a request, or reloads.
void tst_cadastroAlertas::estados()
{
    m_conf->insEvento(41, QStringLiteral("10 E 1"), QStringLiteral("21 O 1"), QStringLiteral("ana"), 1, QString());
    frmCadEvento f(nullptr, m_conf.get());
    QSignalSpy excluir(&f, &frmCadEvento::excluirEvento);
    QMetaObject::invokeMethod(&f, "carregaEventos");
    QCOMPARE(f.lstEventos()->count(), 1);
    QVERIFY(f.lstEventos()->item(0)->text().startsWith(QStringLiteral("ana: ")));
    QVERIFY(f.lstEventos()->item(0)->text().contains(QStringLiteral(" _>>_ ")));
    QVERIFY(!f.btnSalvar()->isEnabled());

    QMetaObject::invokeMethod(&f, "adicionar");
    QCOMPARE(f.lstEventos()->currentItem()->text(), QStringLiteral("*novo"));
    QVERIFY(!f.lstEventos()->isEnabled());
    QCOMPARE(f.btnExcluir()->text(), QStringLiteral("&Cancelar"));
    QMetaObject::invokeMethod(&f, "excluir");
    QCOMPARE(excluir.count(), 0);
    QCOMPARE(f.lstEventos()->count(), 1);
    QVERIFY(f.linhasCondicao().isEmpty());

    f.lstEventos()->setCurrentRow(0);
    QMetaObject::invokeMethod(&f, "editar");
    QVERIFY(f.editando());
    QVERIFY(f.lstEventos()->currentItem()->text().startsWith(QLatin1Char('*')));
    QCOMPARE(f.linhasCondicao().first()->estado().tipoDados, QStringLiteral("10"));
    QCOMPARE(f.fusoHorario(), QStringLiteral("America/Sao_Paulo"));
    QMetaObject::invokeMethod(&f, "excluir");
    QCOMPARE(excluir.count(), 0);
    QVERIFY(!f.lstEventos()->item(0)->text().startsWith(QLatin1Char('*')));
    QVERIFY(!f.editando());

    // Removing the only row does nothing.
    QMetaObject::invokeMethod(&f, "adicionar");
    f.removerItemEvento(f.linhasCondicao().first());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(f.linhasCondicao().size(), 1);
    f.limpar();
}

void tst_cadastroAlertas::recargaNoEditor_data()
{
    QTest::addColumn<fabrica>("criar");
    QTest::addColumn<QString>("condicao");
    QTest::addColumn<QString>("acao");
    for (const linhaCentral& l : linhasCentral()) {
        fabrica criar;
        const QByteArray classe(l.classe);
        if (classe == "frmCadEvento")
            criar = de<frmCadEvento>();
        else if (classe == "frmCadEventoYrq")
            criar = de<frmCadEventoYrq>();
        else if (classe == "frmCadEventoMotos")
            criar = de<frmCadEventoMotos>();
        else if (classe == "frmCadEventoPlonvatra")
            criar = de<frmCadEventoPlonvatra>();
        else if (classe == "frmCadEventoQuenzilLight")
            criar = de<frmCadEventoQuenzilLight>();
        else
            criar = de<frmCadEventoMoviraDadevorizeri>();
        QTest::newRow(l.classe) << criar << QString::fromLatin1(l.condicao) << QString::fromLatin1(l.acao);
    }
    QTest::newRow("frmCadEventoKRX600") << de<frmCadEventoKRX600>() << QStringLiteral("502 < 60") << QString();
}

// Any register's insert, update or delete reloads every open list. While adding or editing the
// editor stays, the edited alert stays marked and current (found by its id, wherever it now
// stands), and a save updates that alert; "&Cancelar" still ends an addition without a request.
void tst_cadastroAlertas::recargaNoEditor()
{
    QFETCH(fabrica, criar);
    QFETCH(QString, condicao);
    QFETCH(QString, acao);
    std::unique_ptr<frmCadEventoBase> f(criar(m_conf.get()));
    const quint8 familia = f->linha().familia;
    const QMetaObject* mo = f->metaObject();
    QByteArray atualizar, excluir, associacao;
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.name().startsWith("atualizarEvento"))
            atualizar = "2" + m.methodSignature();
        else if (m.name().startsWith("excluirEvento"))
            excluir = "2" + m.methodSignature();
        else if (m.name().startsWith("getAssociacaoEventoVeiculo") && m.name().endsWith("Ok"))
            associacao = m.name();
    }
    QVERIFY(!atualizar.isEmpty() && !excluir.isEmpty() && !associacao.isEmpty());
    QSignalSpy atualizados(f.get(), atualizar.constData());
    QSignalSpy excluidos(f.get(), excluir.constData());
    m_conf->insEvento(141, condicao, acao, QStringLiteral("zeca"), familia, QString());
    m_conf->insEvento(142, condicao, acao, QStringLiteral("bia"), familia, QString());
    QMetaObject::invokeMethod(f.get(), "carregaEventos");
    const int antes = f->lstEventos()->count(); // with what earlier functions left
    auto idAtual = [&f] { return f->lstEventos()->currentItem()->data(Qt::UserRole).toUInt(); };
    QListWidget* lista = f->lstEventos();
    lista->setCurrentItem(lista->findItems(QStringLiteral("zeca:"), Qt::MatchStartsWith).value(0));
    QCOMPARE(idAtual(), 141u);
    QMetaObject::invokeMethod(f.get(), "editar");
    QVERIFY(f->editando());

    // Another register's insert: the list is read again, the new alert first.
    m_conf->insEvento(143, condicao, acao, QStringLiteral("caio"), familia, QString());
    emit m_conf->carregaEventos();
    QCOMPARE(f->lstEventos()->count(), antes + 1);
    QVERIFY(f->editando());
    QVERIFY(f->lstEventos()->currentItem());
    QCOMPARE(idAtual(), 141u);
    QVERIFY(f->lstEventos()->currentItem()->text().startsWith(QStringLiteral("*zeca:")));
    QCOMPARE(f->linhasCondicao().isEmpty(), false);
    QCOMPARE(f->btnExcluir()->text(), QStringLiteral("&Cancelar"));
    // This register's own association list too keeps the editor.
    const quint16 ticket = m_conf->novoComando(f->linha().codigoListaAssociacao, QVariant(), f.get());
    QMetaObject::invokeMethod(f.get(), associacao.constData(), Q_ARG(uint16_t, ticket));
    QVERIFY(f->editando());
    QCOMPARE(idAtual(), 141u);
    QMetaObject::invokeMethod(f.get(), "salvar");
    QCOMPARE(atualizados.count(), 1);
    QCOMPARE(atualizados.at(0).at(1).toUInt(), 141u);

    // Adding: the reload puts "*novo" back; "&Cancelar" takes it out, asking and sending nothing.
    QMetaObject::invokeMethod(f.get(), "carregaEventos");
    const int salvos = f->lstEventos()->count(); // a line may empty its cache after a save
    QMetaObject::invokeMethod(f.get(), "adicionar");
    emit m_conf->carregaEventos();
    QCOMPARE(f->lstEventos()->count(), salvos + 1);
    QCOMPARE(f->lstEventos()->currentItem()->text(), QStringLiteral("*novo"));
    QCOMPARE(f->linhasCondicao().size(), 1);
    const int caixas = m_interface->mensagens.size();
    QMetaObject::invokeMethod(f.get(), "excluir");
    QCOMPARE(m_interface->mensagens.size(), caixas);
    QCOMPARE(excluidos.count(), 0);
    QCOMPARE(f->lstEventos()->count(), salvos);
    QVERIFY(f->lstEventos()->findItems(QStringLiteral("*"), Qt::MatchStartsWith).isEmpty());
    QVERIFY(f->linhasCondicao().isEmpty());
    QVERIFY(f->btnAdicionar()->isEnabled());
    for (quint32 id : {141u, 142u, 143u})
        m_conf->remEvento(id);
}

// YRQ: a fourth row is refused; an alert of four items opens three rows and tells it.
void tst_cadastroAlertas::limiteYrq()
{
    m_conf->insEvento(42, QStringLiteral("100 E 1 22 O 0 505 < 10 41 c 1"), QStringLiteral("520 I 5"),
                      QStringLiteral("ana"), 4, QString());
    frmCadEventoYrq f(nullptr, m_conf.get());
    QMetaObject::invokeMethod(&f, "adicionar");
    for (int i = 0; i < 4; ++i)
        f.adicionarItemEvento();
    QCOMPARE(f.linhasCondicao().size(), 3);
    f.limpar();

    QMetaObject::invokeMethod(&f, "carregaEventos");
    f.lstEventos()->setCurrentRow(0);
    m_interface->mensagens.clear();
    QMetaObject::invokeMethod(&f, "editar");
    QCOMPARE(f.linhasCondicao().size(), 3);
    QCOMPARE(m_interface->mensagens.size(), 1);
    QCOMPARE(m_interface->mensagens.first().texto,
             QStringLiteral("Este alerta tem mais de 3 itens; somente os 3 primeiros serão mantidos."));
    f.limpar();
}

// Ruling: the association list opens the register only for its own request of its line's command.
void tst_cadastroAlertas::respostaDeOutro()
{
    frmCadEventoMotos f(nullptr, m_conf.get());
    QObject outro;
    const quint16 alheio = m_conf->novoComando(286, QVariant(), &outro);
    f.getAssociacaoEventoVeiculoMotosOk(alheio);
    QVERIFY(f.isHidden());
    const quint16 outraLinha = m_conf->novoComando(280, QVariant(), &f);
    f.getAssociacaoEventoVeiculoMotosOk(outraLinha);
    QVERIFY(f.isHidden());
    const quint16 proprio = m_conf->novoComando(286, QVariant(), &f);
    f.getAssociacaoEventoVeiculoMotosOk(proprio);
    QVERIFY(!f.isHidden());
}

// Each line opens with its own requests, in order, and shows only its family's alerts.
void tst_cadastroAlertas::abrirPelaCentral()
{
    m_conf.reset(); // the session opens its own cache
    sessaoTeste s;
    QVERIFY(s.logar());
    semear(s);
    for (const linhaCentral& l : linhasCentral()) {
        frmCadEventoBase* w = abrir(s, l);
        QVERIFY2(w, l.classe);
        QCOMPARE(w->lstEventos()->count(), 1);
        QCOMPARE(w->lstEventos()->item(0)->data(Qt::UserRole).toUInt(), 70u + l.familia);
        QVERIFY(!w->lstVeiculosFora()->isHidden());
    }
    // Logout clears and closes all six.
    for (const linhaCentral& l : linhasCentral())
        QMetaObject::invokeMethod(s.janela()->janela(l.classe), "adicionar");
    s.prompts().respostasBotao.enqueue(0);
    s.janela()->logar();
    for (const linhaCentral& l : linhasCentral()) {
        auto* w = qobject_cast<frmCadEventoBase*>(s.janela()->janela(l.classe));
        QVERIFY2(!w->isVisible(), l.classe);
        QVERIFY2(w->linhasCondicao().isEmpty(), l.classe);
    }
}

// Without window right 2: the denial box and no request.
void tst_cadastroAlertas::semDireito()
{
    sessaoTeste::opcoes o;
    o.permVisualizacao = ~quint64(2);
    sessaoTeste s(o);
    QVERIFY(s.logar());
    QVERIFY(s.acionar(QStringLiteral("&Alertas Motos")));
    QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Restrição"));
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Permissão negada!"));
    auto* w = s.janela()->janela<frmCadEventoMotos>();
    emit w->getEventosEntidadeMotos(w);
    QVERIFY(s.aguardarPedido(285));
    QVERIFY(!s.aguardarPedido(286, nullptr, 0));
}

// Configuration mode hides the association area, except in the Movira Dadevorizeri register.
void tst_cadastroAlertas::modoConfiguracao()
{
    sessaoTeste::opcoes o;
    o.configuracao = true;
    sessaoTeste s(o);
    QVERIFY(s.logar());
    frmCadEventoBase* geral = abrir(s, linhasCentral().at(0));
    QVERIFY(geral);
    QVERIFY(geral->lstVeiculosFora()->isHidden());
    QVERIFY(geral->btnAtualizar()->isHidden());
    frmCadEventoBase* movira = abrir(s, linhasCentral().at(5));
    QVERIFY(movira);
    QVERIFY(!movira->lstVeiculosFora()->isHidden());
}

// "&>>" moves the vehicles that can carry the selected alert; one that lacks the action's
// actuator stays out and is named in the box, unless special right 1 (value 2) skips the action
// checks. "A&tualizar" sends the vehicles inside.
void tst_cadastroAlertas::associacao_data()
{
    QTest::addColumn<quint64>("especiais");
    QTest::addColumn<bool>("semSireneEntra");
    QTest::newRow("verificado") << quint64(0) << false;
    QTest::newRow("direito especial 1") << quint64(2) << true;
}

void tst_cadastroAlertas::associacao()
{
    QFETCH(quint64, especiais);
    QFETCH(bool, semSireneEntra);
    m_conf.reset();
    sessaoTeste::opcoes o;
    o.permEspecial = especiais;
    o.ajustarFrota = [](frotaTeste::frota& f) {
        for (int i = 0; i < f.veiculos.size(); ++i) {
            f.veiculos[i].modelo = 0; // family 1: the general register's
            for (quint8& a : f.veiculos[i].atuadores)
                a = 0;
            f.veiculos[i].atuadores[0] = i == 0 ? 21 : 0;
        }
    };
    sessaoTeste s(o);
    QVERIFY(s.logar());
    semear(s);
    frmCadEventoBase* w = abrir(s, linhasCentral().at(0)); // alert 71: "... _>>_ 21 O 1" (a siren)
    QVERIFY(w);
    w->lstEventos()->setCurrentRow(0);
    const QString comSirene = s.frota().veiculos.at(0).placa;
    const QString semSirene = s.frota().veiculos.at(1).placa;
    ESPERAR_VERDADE(w->lstVeiculosFora()->count() >= 2);
    for (int i = 0; i < w->lstVeiculosFora()->count(); ++i) {
        QListWidgetItem* item = w->lstVeiculosFora()->item(i);
        item->setSelected(item->text().startsWith(comSirene) || item->text().startsWith(semSirene));
    }
    const int mensagens = s.prompts().mensagens.size();
    w->btnFora2Dentro()->click();

    QStringList dentro;
    for (int i = 0; i < w->lstVeiculosDentro()->count(); ++i)
        dentro << w->lstVeiculosDentro()->item(i)->text().section(QStringLiteral(" - "), 0, 0);
    QCOMPARE(dentro, semSireneEntra ? (QStringList{comSirene, semSirene}) : QStringList{comSirene});
    if (semSireneEntra) {
        QCOMPARE(s.prompts().mensagens.size(), mensagens);
    } else {
        QCOMPARE(s.prompts().mensagens.size(), mensagens + 1);
        QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Adicionar veículo a alerta"));
        QVERIFY(s.prompts().mensagens.last().texto.contains(semSirene));
        QVERIFY(!s.prompts().mensagens.last().texto.contains(comSirene));
    }

    w->btnAtualizar()->click();
    quadroTeste q;
    QVERIFY(s.aguardarPedido(20, &q));
    QCOMPARE(q.numero(0), 71u);
    QList<QList<parametroTeste>> registros;
    QVERIFY(protocoloTeste::lerArray(q.parametro(1)->valor, &registros));
    QCOMPARE(registros.size(), dentro.size());
    QCOMPARE(registros.at(0).at(0).numero(), s.frota().veiculos.at(0).veioid);
}

void tst_cadastroAlertas::recargaNavegando_data()
{
    QTest::addColumn<int>("linha");
    for (int i = 0; i < linhasCentral().size(); ++i)
        QTest::newRow(linhasCentral().at(i).classe) << i;
    QTest::newRow(linhaZpt().classe) << -1;
}

// While browsing, the reload that an accepted delete brings keeps the selected alert by its id and
// the association being composed: "A&tualizar" sends it. The KRX600 line reloads when the lists it
// asked for again come back, the association list last. An alert gone from the list leaves none
// selected and both vehicle lists empty.
void tst_cadastroAlertas::recargaNavegando()
{
    QFETCH(int, linha);
    const linhaCentral& l = linha < 0 ? linhaZpt() : linhasCentral().at(linha);
    m_conf.reset();
    sessaoTeste::opcoes o;
    o.permEspecial = 3; // no equipment check: any vehicle of the line takes the alert
    // A device model and class of the line's family.
    static const QHash<int, QPair<int, int>> kEquipamento = {
        {1, {0, 1}}, {2, {1, 1}}, {4, {3, 41}}, {7, {0, 103}}, {8, {0, 106}}, {9, {15, 107}}, {10, {10, 1}}};
    o.ajustarFrota = [&l](frotaTeste::frota& f) {
        for (auto& v : f.veiculos) {
            v.modelo = quint8(kEquipamento.value(l.familia).first);
            v.classe = quint8(kEquipamento.value(l.familia).second);
        }
    };
    sessaoTeste s(o);
    QVERIFY(s.logar());
    semear(s);
    const quint32 excluido = 70 + l.familia;
    frmCadEventoBase* w = abrir(s, l, excluido);
    QVERIFY(w);
    for (quint32 id : {61u, 60u})
        s.conf().insEvento(id, QString::fromLatin1(l.condicao), QString::fromLatin1(l.acao), QStringLiteral("bia"),
                           l.familia, QString());
    QMetaObject::invokeMethod(w, "carregaEventos");
    QListWidget* alertas = w->lstEventos();
    auto idAtual = [alertas] {
        return alertas->currentItem() ? alertas->currentItem()->data(Qt::UserRole).toUInt() : 0u;
    };
    QCOMPARE(alertas->count(), 3);

    // The first alert deleted: the next one becomes current, and a vehicle is moved into it.
    alertas->setCurrentRow(0);
    QCOMPARE(idAtual(), excluido);
    s.prompts().respostasBotao.enqueue(0);
    w->btnExcluir()->click();
    quadroTeste exclusao;
    QVERIFY(s.aguardarPedido(l.excluir, &exclusao));
    QCOMPARE(idAtual(), 61u);
    QVERIFY(w->lstVeiculosFora()->count() > 0);
    const quint32 veiculo = w->lstVeiculosFora()->item(0)->data(Qt::UserRole).toUInt();
    w->lstVeiculosFora()->item(0)->setSelected(true);
    w->btnFora2Dentro()->click();
    QCOMPARE(w->lstVeiculosDentro()->count(), 1);
    const int fora = w->lstVeiculosFora()->count();

    // The central accepts the delete: the list is read again.
    QSignalSpy recargas(&s.conf(), &cliConf::carregaEventos);
    QSignalSpy associacoes(s.janela()->dispatcher(), &comandos::getAssociacaoEventoVeiculoKRX600Ok);
    s.responder(exclusao, protocoloTeste::bloco({}));
    if (linha >= 0) {
        ESPERAR_IGUAL(recargas.size(), 1);
    } else {
        quadroTeste eventos, vinculos;
        QVERIFY(s.aguardarPedido(151, &eventos) && eventos.ticket > exclusao.ticket);
        QVERIFY(s.aguardarPedido(152, &vinculos) && vinculos.ticket > eventos.ticket);
        s.responder(eventos, lista({alerta(61, QString::fromLatin1(l.condicao), QString::fromLatin1(l.acao)),
                                    alerta(60, QString::fromLatin1(l.condicao), QString::fromLatin1(l.acao))}));
        s.responder(vinculos, lista({}));
        ESPERAR_IGUAL(associacoes.size(), 1);
    }
    QCOMPARE(alertas->count(), 2);
    QCOMPARE(idAtual(), 61u);
    QVERIFY(alertas->currentItem()->isSelected());
    QCOMPARE(w->lstVeiculosDentro()->count(), 1);
    QCOMPARE(w->lstVeiculosFora()->count(), fora);
    w->btnAtualizar()->click();
    quadroTeste q;
    QVERIFY(s.aguardarPedido(l.associar, &q));
    QCOMPARE(q.numero(0), 61u);
    QList<QList<parametroTeste>> registros;
    QVERIFY(protocoloTeste::lerArray(q.parametro(1)->valor, &registros));
    QCOMPARE(registros.size(), 1);
    QCOMPARE(registros.at(0).at(0).numero(), quint64(veiculo));

    // The selected alert itself goes (another register's delete): none stays selected, and the
    // vehicle lists, which were its own, are emptied.
    s.conf().remEvento(61);
    emit s.conf().carregaEventos();
    QCOMPARE(alertas->count(), 1);
    QCOMPARE(idAtual(), 0u);
    QCOMPARE(w->lstVeiculosDentro()->count(), 0);
    QCOMPARE(w->lstVeiculosFora()->count(), 0);
}

// A new alert sends the insert with its texts, then the two lists; an edit sends its id; a
// product line deletes through 18.
void tst_cadastroAlertas::salvarPelaCentral()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    semear(s);
    for (int i : {0, 2}) {
        const linhaCentral& l = linhasCentral().at(i);
        frmCadEventoBase* w = abrir(s, l, 40);
        QVERIFY(w);
        QMetaObject::invokeMethod(w, "adicionar");
        QList<sFrameEventoItemAbstract*> vazias = w->linhasCondicao() + w->linhasAcao();
        for (const QString& item : textoAlerta::itens(QString::fromLatin1(l.condicao)))
            w->adicionarItemEvento(item);
        for (sFrameEventoItemAbstract* v : vazias)
            QMetaObject::invokeMethod(v->btnRem(), "click");
        QMetaObject::invokeMethod(w, "salvar");
        quadroTeste q;
        QVERIFY(s.aguardarPedido(l.inserir, &q));
        QCOMPARE(q.texto(0), QString::fromLatin1(l.condicao));
        QCOMPARE(q.texto(1), QString());
        QVERIFY(s.aguardarPedido(l.aoAbrir.at(l.aoAbrir.size() - 2)));
        QVERIFY(s.aguardarPedido(l.aoAbrir.last()));

        QMetaObject::invokeMethod(w, "carregaEventos"); // as the insert's reply would
        w->lstEventos()->setCurrentRow(0);
        QMetaObject::invokeMethod(w, "editar");
        QVERIFY(w->editando());
        QMetaObject::invokeMethod(w, "salvar");
        QVERIFY(s.aguardarPedido(l.atualizar, &q));
        QCOMPARE(q.numero(0), 40u);
        QCOMPARE(q.texto(1), QString::fromLatin1(l.condicao));
        QCOMPARE(q.texto(2), QString::fromLatin1(l.acao));

        QMetaObject::invokeMethod(w, "carregaEventos"); // as the update's reply would
        w->lstEventos()->setCurrentRow(0);
        s.prompts().respostasBotao.enqueue(0);
        QMetaObject::invokeMethod(w, "excluir");
        QVERIFY(s.aguardarPedido(l.excluir, &q));
        QCOMPARE(q.numero(0), 40u);

        // "A&tualizar" sends even an empty list.
        QMetaObject::invokeMethod(w, "carregaEventos");
        w->lstEventos()->setCurrentRow(0);
        w->lstVeiculosDentro()->clear();
        QMetaObject::invokeMethod(w, "associarEvento_veiculos");
        QVERIFY(s.aguardarPedido(l.associar, &q));
        QCOMPARE(q.numero(0), 40u);
    }
}

// The Movira Dadevorizeri register asks for each layout of its own layout list, and for none of
// another requester's.
void tst_cadastroAlertas::tecladoPrv8()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    auto* w = s.janela()->janela<frmCadEventoMoviraDadevorizeri>();
    QVERIFY(w);
    QVERIFY(s.acionar(QStringLiteral("&Alertas Movira Dadevorizeri")));
    quadroTeste q;
    QVERIFY(s.aguardarPedido(353, &q));
    QObject outro;
    w->getLayoutPRV8Ok(s.conf().novoComando(353, QVariant(), &outro), {12}, {QStringLiteral("Doze")}, {QString()});
    w->getLayoutPRV8Ok(q.ticket, {12, 13}, {QStringLiteral("Doze"), QStringLiteral("Treze")}, {QString(), QString()});
    quadroTeste d;
    QVERIFY(s.aguardarPedido(354, &d));
    QCOMPARE(d.numero(0), 12u);
    QVERIFY(s.aguardarPedido(354, &d));
    QCOMPARE(d.numero(0), 13u);
    QVERIFY(!s.aguardarPedido(354, nullptr, 0));
}

// The YRQ wait box after "A&tualizar": the association list closes it, and so does a refusal of
// that request.
void tst_cadastroAlertas::esperaYrq_data()
{
    QTest::addColumn<bool>("recusar");
    QTest::addColumn<bool>("dentroDeResposta");
    QTest::newRow("resposta") << false << false;
    QTest::newRow("recusa") << true << false;
    QTest::newRow("clique durante a leitura do 280, resposta") << false << true;
    QTest::newRow("clique durante a leitura do 280, recusa") << true << true;
}

void tst_cadastroAlertas::esperaYrq()
{
    QFETCH(bool, recusar);
    QFETCH(bool, dentroDeResposta);
    sessaoTeste s;
    QVERIFY(s.logar());
    semear(s);
    frmCadEventoBase* w = abrir(s, linhasCentral().at(1));
    QVERIFY(w);
    w->lstEventos()->setCurrentRow(0);
    bool fechou = false;
    bool respondida = false;
    s.prompts().respostasDialogo.enqueue([&](QDialog* d) {
        auto* caixa = qobject_cast<EmbarqueAguarde*>(d);
        quadroTeste q;
        if (!caixa || !s.aguardarPedido(278) || !s.aguardarPedido(279) || !s.aguardarPedido(280, &q))
            return 0;
        if (recusar)
            s.recusar(q, QStringLiteral("falhou"));
        else
            s.responder(q, lista({}));
        fechou = testsupport::esperarAte([caixa] { return !caixa->aberta(); });
        respondida = true;
        return 0;
    });
    if (!dentroDeResposta) {
        QMetaObject::invokeMethod(w, "associarEvento_veiculos");
    } else {
        // The click comes while the reply of an earlier association list is being read.
        auto* yrq = qobject_cast<frmCadEventoYrq*>(w);
        QVERIFY(yrq);
        bool lendo = false;
        cacheAlertas::clicarDuranteLeitura(s, &comandos::getAssociacaoEventoVeiculoYrqOk, w, lendo);
        emit yrq->getAssociacaoEventoVeiculoYrq(yrq);
        quadroTeste q;
        QVERIFY(s.aguardarPedido(280, &q));
        s.responder(q, lista({}));
        ESPERAR_VERDADE(respondida);
        QVERIFY(lendo);
    }
    QVERIFY(fechou);
}

QTEST_MAIN(tst_cadastroAlertas)
#include "tst_cadastro_alertas.moc"
