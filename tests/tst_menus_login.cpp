// What the main window offers after a login, through the real window against the scripted
// central: the "&Cadastro" menu for each kind of fleet and login, the report a managing company
// does not see, the driving-time entries reaching their windows (stand-ins in the registry rows)
// and the drivers-to-groups editor made for one use.
#include "cargateste.h"
#include "cliconf.h"
#include "comandos.h"
#include "dados.h"
#include "estruturas.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "protocoloteste.h"
#include "registrojanelas.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "sessaoteste.h"
#include "substitutastempodirecao.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <functional>
#include <memory>

using P = protocoloTeste;
using S = servidorTeste;
using F = frotaTeste::frota;

namespace {

constexpr quint64 kBit31 = 1ULL << 31;

// The fleets of the table: every vehicle of one model, or one vehicle per other device line.
void todos(F& f, quint8 modelo)
{
    for (cargaTeste::veiculo& v : f.veiculos)
        v.modelo = modelo;
}

void linhasDiversas(F& f)
{
    todos(f, 99);
    for (cargaTeste::veiculo& v : f.veiculos)
        v.classe = 5;
    f.veiculos[0].classe = 106; // Plonvatra
    f.veiculos[1].classe = 107; // Quenzil Light
    f.veiculos[2].classe = 116; // Movira Dadevorizeri
    f.veiculos[3].serial0 = 203; // a PRV8 keypad
    f.veiculos[4].modelo = 3;   // YRQ GSM
    f.veiculos[4].classe = 41;
    f.veiculos[5].classe = 103; // Motos
}

// The report the managing companies do not see, and another one.
void comRelatorios(F& f)
{
    cargaTeste::relatorio r45;
    r45.reloid = 45;
    r45.nome = QStringLiteral("Relatório 45");
    cargaTeste::relatorio r46;
    r46.reloid = 46;
    r46.nome = QStringLiteral("Relatório 46");
    f.relatorios = {r45, r46};
}

QMenu* menuDaBarra(frmMain* j, const QString& titulo)
{
    for (QAction* a : j->menuBar()->actions())
        if (a->text() == titulo)
            return a->menu();
    return nullptr;
}

// The entries of a menu as shown: a submenu's title ends in " >".
QStringList textos(const QMenu* m)
{
    QStringList r;
    if (!m)
        return r;
    for (QAction* a : m->actions())
        r << (a->menu() ? a->text() + QStringLiteral(" >") : a->text());
    return r;
}

const QMenu* submenu(const QMenu* m, const QString& titulo)
{
    for (QAction* a : m ? m->actions() : QList<QAction*>())
        if (a->menu() && a->text() == titulo)
            return a->menu();
    return nullptr;
}

const QStringList kFinal = {"Rotograma Falado >", "&Logins", "&Grupos de Veículos", "&Alterar senha"};

std::unique_ptr<sessaoTeste> sessao(std::function<void(F&)> frota, bool gerenciadora, bool configuracao,
                                    quint64 visualizacao = ~0ULL, int veiculos = 3)
{
    sessaoTeste::opcoes o;
    o.veiculos = veiculos;
    o.ajustarFrota = std::move(frota);
    o.configuracao = configuracao;
    o.permVisualizacao = visualizacao;
    auto s = std::make_unique<sessaoTeste>(o);
    if (gerenciadora)
        s->principal().roteiro('C', 338, {S::ack(P::bloco({P::u32(0, 1)}))});
    if (!s->logar())
        return nullptr;
    return s;
}

bool sql(cliConf& c, const QString& texto)
{
    QSqlQuery q(QSqlDatabase::database(c.bd()->nomeConexao()));
    return q.exec(texto);
}

int quantos(const S& servidor, quint16 codigo)
{
    int n = 0;
    for (const quadroTeste& q : servidor.recebidos())
        n += q.tipo == 'C' && q.codigo == codigo;
    return n;
}

// Logs off (answering the question) and waits for it.
bool deslogar(sessaoTeste& s)
{
    s.prompts().respostasBotao.enqueue(0);
    s.janela()->logar();
    return testsupport::esperarAte([&] { return s.janela()->getEstadoLogin() == frmMain::DESLOGADO; });
}

// Logs in again with this user name in the login dialog.
bool logarComo(sessaoTeste& s, const QString& usuario)
{
    s.prompts().respostasDialogo.enqueue([usuario](QDialog* d) {
        for (QLineEdit* e : d->findChildren<QLineEdit*>()) {
            if (e->objectName() == QLatin1String("ledtUsuario"))
                e->setText(usuario);
            else if (e->objectName() == QLatin1String("ledtLogin"))
                e->setText(QStringLiteral("op1"));
            else if (e->objectName() == QLatin1String("ledtSenha"))
                e->setText(QStringLiteral("s3nh@"));
        }
        return int(QDialog::Accepted);
    });
    s.janela()->logar();
    return testsupport::esperarAte([&] { return s.janela()->getEstadoLogin() == frmMain::LOGADO; });
}

} // namespace

class tst_menus_login : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cadastro_data();
    void cadastro();
    void testesQueFalham();
    void doisLogins();
    void linhasDiretas();
    void entradasTempoDirecao();
    void semJanelas();
    void loginEmail();
};

void tst_menus_login::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<uint32_t>("uint32_t");
}

void tst_menus_login::cleanup()
{
    for (const char* c : {"frmCadGrupoTDParametros", "frmRegrasXMotGrupo", "frmassociarmotoristasgrupos",
                          "frmFiltroAjusteTempoDirecao", "frmFiltroCadAusencia"})
        substituirFabrica(c, descricaoDe(c)->fabrica);
}

void tst_menus_login::cadastro_data()
{
    QTest::addColumn<int>("frota");
    QTest::addColumn<bool>("gerenciadora");
    QTest::addColumn<bool>("configuracao");
    QTest::addColumn<quint64>("visualizacao");
    QTest::addColumn<QStringList>("cadastro");
    QTest::addColumn<QStringList>("tempoDirecao");

    const QStringList zpt600 = {"&Alertas ZPT",
                                "&Macros RB72",
                                "&Layout Macro RB72",
                                "&Ação Embarcada ZPT",
                                "&Layout de Ação Embarcada ZPT",
                                "&Grupo de áreas ZPT embarcadas",
                                "Configuração de Grupo de Pontos",
                                "Configuração de Grupo de áreas ZPT"};
    const QStringList passoN = {"Embarque de Motoristas", "Layout de Pontos", "&Motorista",
                                "&Sequência de macro RB72/Tovlin", "Layout de Áreas ZPT",
                                "&Upload pontos de referência", "Tempo de Direção via Macro >"};
    const QStringList td = {"&Relatórios Gerados", "&Agendamento Mensal", "&Cadastro de Feriados",
                            "&Configuração de Macro RB72", "&Regras", "Administração >", "&Vinculo de Regras a Grupos"};

    QTest::newRow("KRX, cliente, sem o bit 31")
        << 0 << false << false << quint64(~0ULL & ~kBit31)
        << QStringList(QStringList{"&Alertas", "&Ação Embarcada", "&Grupo de pontos embarcados", "&Layout AVL",
                        "&Layout de Teclado RB64", "&Layout Macro QLTR", "&Grupo de comandos", "&Grupo de Motoristas",
                        "Vínculo Motoristas Grupo"} + kFinal)
        << QStringList();
    QTest::newRow("LMU Carga sem KRX600")
        << 15 << false << false << quint64(~0ULL)
        << QStringList(QStringList{"&Alertas ZPT"} + passoN +
            QStringList{"&Grupo de Motoristas", "Vínculo Motoristas Grupo", "Desenhar Área Online"} + kFinal)
        << td;
    QTest::newRow("KRX600, gerenciadora")
        << 1 << true << false << quint64(~0ULL)
        << QStringList(zpt600 + passoN + QStringList{"&Grupo de Motoristas", "Desenhar Área Online"} + kFinal)
        << QStringList(QStringList{"&Relatórios Gerados", "&Agendamento Mensal", "&Cadastro de Feriados",
                        "&Configuração de Macro RB72", "&Regras", "&Vinculo de Regras a Grupos"});
    QTest::newRow("KRX550, modo configuração")
        << 8 << false << true << quint64(~0ULL)
        << QStringList(zpt600 + passoN + QStringList{"&Grupo de Motoristas", "Vínculo Motoristas Grupo", "Desenhar Área Online"} +
            kFinal)
        << QStringList(td.mid(1));
    QTest::newRow("linhas diversas")
        << -1 << false << false << quint64(~0ULL)
        << QStringList(QStringList{"&Alertas Plonvatra", "&Alertas Quenzil Light", "&Alertas Movira Dadevorizeri",
                        "&Layout Macro PRV8", "&Alertas YRQ/LMU-800", "&Alertas Motos", "&Grupo de pontos embarcados",
                        "&Grupo de Motoristas", "Vínculo Motoristas Grupo", "Desenhar Área Online"} +
            kFinal)
        << QStringList();
}

// Each fleet and kind of login gives exactly its "&Cadastro"; report 45 hides for a managing
// company at every opening of "&Relatórios".
void tst_menus_login::cadastro()
{
    QFETCH(int, frota);
    QFETCH(bool, gerenciadora);
    QFETCH(bool, configuracao);
    QFETCH(quint64, visualizacao);
    QFETCH(QStringList, cadastro);
    QFETCH(QStringList, tempoDirecao);
    auto s = sessao(
        [frota](F& f) {
            if (frota < 0)
                linhasDiversas(f);
            else
                todos(f, quint8(frota));
            comRelatorios(f);
        },
        gerenciadora, configuracao, visualizacao, frota < 0 ? 6 : 3);
    QVERIFY(s);
    frmMain* j = s->janela();
    const QMenu* menu = menuDaBarra(j, QStringLiteral("&Cadastro"));
    QCOMPARE(textos(menu), cadastro);
    const QMenu* td = submenu(menu, QStringLiteral("Tempo de Direção via Macro"));
    QCOMPARE(textos(td), tempoDirecao);
    if (td)
        QCOMPARE(textos(submenu(td, QStringLiteral("Administração"))),
                 gerenciadora ? QStringList() : (QStringList{"Justificativas", "Manutenção de Ponto"}));
    QCOMPARE(textos(submenu(menu, QStringLiteral("Rotograma Falado"))),
             (QStringList{"&Rotograma Falado", "&Frases Personalizadas"}));
    QVERIFY(!s->prompts().titulos().contains(QStringLiteral("Erro")));

    QMenu* relatorios = menuDaBarra(j, QStringLiteral("&Relatórios"));
    QAction* r45 = nullptr;
    for (QAction* a : relatorios->actions())
        if (a->data().toString() == QLatin1String("45"))
            r45 = a;
    QVERIFY(r45);
    for (int vez = 0; vez < 2; ++vez) {
        r45->setVisible(true);
        emit relatorios->aboutToShow();
        QCOMPARE(r45->isVisible(), !gerenciadora);
    }
}

// Device-line tests that fail count as absent after one "Erro" box; the menu is still built.
void tst_menus_login::testesQueFalham()
{
    auto s = sessao([](F& f) { todos(f, 1); }, false, false);
    QVERIFY(s);
    const int caixas = s->prompts().mensagens.size();
    QVERIFY(sql(s->conf(), QStringLiteral("alter table veiculo rename to veiculo_fora")));
    s->janela()->loginVeiculosOk(nullptr);
    QVERIFY(sql(s->conf(), QStringLiteral("alter table veiculo_fora rename to veiculo")));
    QCOMPARE(s->prompts().mensagens.size(), caixas + 1);
    QCOMPARE(s->prompts().mensagens.last().titulo, QStringLiteral("Erro"));
    QCOMPARE(textos(menuDaBarra(s->janela(), QStringLiteral("&Cadastro"))),
             (QStringList{"&Grupo de Motoristas", "Vínculo Motoristas Grupo", "Desenhar Área Online"} + kFinal));
}

// A second login with another fleet shows only its own menu; the submenus of the first are gone.
void tst_menus_login::doisLogins()
{
    auto s = sessao([](F& f) { todos(f, 15); }, false, false);
    QVERIFY(s);
    frmMain* j = s->janela();
    QVERIFY(submenu(menuDaBarra(j, QStringLiteral("&Cadastro")), QStringLiteral("Tempo de Direção via Macro")));
    QList<QByteArray> veiculos;
    for (cargaTeste::veiculo v : s->frota().veiculos) {
        v.modelo = 0;
        veiculos << cargaTeste::registroVeiculo(v);
    }
    s->principal().roteiro('C', 5, {S::ack(cargaTeste::blocoArrays(veiculos))});
    QVERIFY(deslogar(*s));
    QVERIFY(s->relogar());
    QCOMPARE(textos(menuDaBarra(j, QStringLiteral("&Cadastro"))),
             (QStringList{"&Alertas", "&Ação Embarcada", "&Grupo de pontos embarcados", "&Layout AVL",
                          "&Layout de Teclado RB64", "&Layout Macro QLTR", "&Grupo de comandos", "&Grupo de Motoristas",
                          "Vínculo Motoristas Grupo", "Desenhar Área Online"} +
              kFinal));
    int tempoDirecao = 0, administracao = 0, rotograma = 0;
    for (QMenu* m : j->findChildren<QMenu*>()) {
        tempoDirecao += m->title() == QStringLiteral("Tempo de Direção via Macro");
        administracao += m->title() == QStringLiteral("Administração");
        rotograma += m->title() == QLatin1String("Rotograma Falado");
    }
    // The driving-time menu is now the one off the bar that holds the rules-to-groups entry.
    QCOMPARE(tempoDirecao, 1);
    QCOMPARE(administracao, 0);
    QCOMPARE(rotograma, 1);
    QAction* vinculo = s->acao(QStringLiteral("&Vinculo de Regras a Grupos"));
    QVERIFY(vinculo);
    QCOMPARE(vinculo->associatedWidgets().size(), 1);
    auto* foraDaBarra = qobject_cast<QMenu*>(vinculo->associatedWidgets().first());
    QVERIFY(foraDaBarra && foraDaBarra->menuAction()->associatedWidgets().isEmpty());
}

// Rows whose signal passes a pointer valid only while it is delivered are direct, never queued.
void tst_menus_login::linhasDiretas()
{
    auto parametros = [](const QMetaObject* mo, const char* nome) {
        QList<QList<QByteArray>> r;
        for (int i = 0; i < mo->methodCount(); ++i)
            if (mo->method(i).name() == nome)
                r << mo->method(i).parameterTypes();
        return r;
    };
    int n = 0;
    const linhaLigacao* l = tabelaLigacoes(&n);
    int ponteiros = 0;
    for (int i = 0; i < n; ++i) {
        // The end the program always has: the dispatcher's signal or the connection's slot.
        QList<QList<QByteArray>> tipos;
        if (qstrcmp(l[i].emissor, "comandos") == 0)
            tipos = parametros(&comandos::staticMetaObject, l[i].sinal);
        else if (qstrcmp(l[i].receptor, "principal") == 0)
            tipos = parametros(&tcpClient::staticMetaObject, l[i].slot ? l[i].slot : l[i].sinal);
        bool ponteiro = false;
        for (const auto& t : tipos)
            for (const QByteArray& p : t)
                ponteiro = ponteiro || (p.endsWith('*') && p != "QObject*" && p != "tcpClient*");
        if (!ponteiro)
            continue;
        ++ponteiros;
        QVERIFY2(l[i].tipo == Qt::DirectConnection,
                 qPrintable(QStringLiteral("%1::%2").arg(QLatin1String(l[i].emissor), QLatin1String(l[i].sinal))));
    }
    // The rules, the schedules and the holidays at least.
    QVERIFY(ponteiros >= 8);
}

// The driving-time entries reach stand-ins of their windows: a managing company only gets the
// box; each request leaves through its (renamed) request slot once and each reply reaches its
// (renamed) slot once; the drivers-to-groups editor runs through the seam and is gone after.
void tst_menus_login::entradasTempoDirecao()
{
    substituirFabrica("frmCadGrupoTDParametros", &regrasSubstituta::fabricar);
    substituirFabrica("frmRegrasXMotGrupo", &vinculoRegrasSubstituta::fabricar);
    substituirFabrica("frmassociarmotoristasgrupos", &associarSubstituta::fabricar);
    const int criadasAntes = associarSubstituta::criadas;
    const int destruidasAntes = associarSubstituta::destruidas;
    associarSubstituta::respostas.clear();
    auto s = sessao([](F& f) { todos(f, 1); }, false, false);
    QVERIFY(s);
    frmMain* j = s->janela();
    auto* regras = qobject_cast<regrasSubstituta*>(j->janela("frmCadGrupoTDParametros"));
    auto* vinculo = qobject_cast<vinculoRegrasSubstituta*>(j->janela("frmRegrasXMotGrupo"));
    QVERIFY(regras && vinculo);
    S& central = s->principal();

    // A managing company: the box on the main window, nothing sent.
    s->conf().setGerenciadora(true);
    central.limparRecebidos();
    QVERIFY(s->acionar(QStringLiteral("&Regras")));
    QCOMPARE(s->prompts().mensagens.last().titulo, QStringLiteral("Atenção!"));
    QCOMPARE(s->prompts().mensagens.last().texto, QStringLiteral("Função indisponível para Gerenciadoras"));
    QCOMPARE(s->prompts().pais.last(), j);
    QCOMPARE(regras->mostrada, 0);
    s->conf().setGerenciadora(false);

    // A client: the window's show runs and its requests go out through the renamed slots.
    QVERIFY(s->acionar(QStringLiteral("&Regras")));
    QCOMPARE(regras->mostrada, 1);
    quadroTeste q;
    QVERIFY(s->aguardarPedido(420, &q));
    // Only the client's: nothing went out for the managing company.
    QCOMPARE(quantos(central, 420), 1);
    s->responder(q, cargaTeste::blocoRegras({}));
    stTempoDirecaoRegra r;
    r.id = 7;
    r.nome = QStringLiteral("Regra");
    emit regras->inserirRegraTempoDirecao(regras, 1, &r);
    QVERIFY(s->aguardarPedido(418, &q));
    s->responder(q, QByteArray());
    emit regras->updateRegraTempoDirecao(regras, 2, &r);
    QVERIFY(s->aguardarPedido(436, &q));
    s->responder(q, QByteArray());
    ESPERAR_IGUAL(regras->alteracoes.size(), 1);
    QCOMPARE(regras->regras.size(), 1);
    QCOMPARE(regras->insercoes.size(), 1);

    // The rules-to-groups window twice: 442 twice, each reply once.
    QVERIFY(s->acionar(QStringLiteral("&Vinculo de Regras a Grupos")));
    QVERIFY(s->acionar(QStringLiteral("&Vinculo de Regras a Grupos")));
    quadroTeste a, b;
    QVERIFY(s->aguardarPedido(442, &a));
    QVERIFY(s->aguardarPedido(442, &b));
    QVERIFY(a.ticket != b.ticket);
    s->responder(a, cargaTeste::blocoRegras({}, true));
    s->responder(b, cargaTeste::blocoRegras({}, true));
    ESPERAR_IGUAL(vinculo->regras.size(), 2);
    QCOMPARE(vinculo->regras, (QList<uint16_t>{a.ticket, b.ticket}));
    QCOMPARE(vinculo->mostrada, 2);

    // The editor: made from its row, run through the seam, its request answered while it is
    // open, deleted afterwards.
    bool respondido = false;
    QString nome;
    s->prompts().respostasDialogo.enqueue([&](QDialog* d) {
        nome = d->objectName();
        quadroTeste p;
        if (s->aguardarPedido(440, &p)) {
            s->responder(p, cargaTeste::blocoArrays({P::bloco({P::u32(0, 41), P::u32(1, 5)})}));
            respondido = testsupport::esperarAte([] { return associarSubstituta::respostas.size() == 1; });
        }
        return int(QDialog::Rejected);
    });
    QVERIFY(s->acionar(QStringLiteral("Vínculo Motoristas Grupo")));
    QVERIFY(respondido);
    QCOMPARE(nome, QStringLiteral("associarSubstituta"));
    QCOMPARE(associarSubstituta::respostas.first(), (QList<QStringList>{{"41", "5"}}));
    // The roster's own instance lives on; the one made for this use is gone.
    QCOMPARE(associarSubstituta::criadas - criadasAntes, 2);
    QCOMPARE(associarSubstituta::destruidas - destruidasAntes, 1);
}

// Without their windows the entries are disabled and their slots send nothing; a managing
// company still gets the rules box.
void tst_menus_login::semJanelas()
{
    for (const char* c : {"frmCadGrupoTDParametros", "frmRegrasXMotGrupo", "frmassociarmotoristasgrupos",
                          "frmFiltroAjusteTempoDirecao", "frmFiltroCadAusencia"})
        substituirFabrica(c, nullptr);
    auto s = sessao([](F& f) { todos(f, 1); }, false, false);
    QVERIFY(s);
    frmMain* j = s->janela();
    for (const char* texto : {"&Regras", "&Vinculo de Regras a Grupos", "Vínculo Motoristas Grupo",
                              "Manutenção de Ponto", "Justificativas de Ausencia"}) {
        QAction* a = s->acao(QString::fromUtf8(texto));
        QVERIFY2(a && !a->isEnabled(), texto);
    }
    const int dialogos = s->prompts().dialogos.size();
    s->principal().limparRecebidos();
    j->abrirJanelaAssociarMotoristas();
    j->abrirManutecaoPonto();
    j->abrirFiltroCadAusencia();
    j->abrirVinculoRegrasGrupos();
    j->abrirRegras();
    QCOMPARE(s->prompts().dialogos.size(), dialogos);

    s->conf().setGerenciadora(true);
    j->loginVeiculosOk(nullptr);
    QVERIFY(s->acionar(QStringLiteral("&Regras")));
    QCOMPARE(s->prompts().mensagens.last().texto, QStringLiteral("Função indisponível para Gerenciadoras"));
    // A request sent now comes after anything those entries sent: none of theirs went out.
    s->janela()->principal()->relatorioLoginOnline(nullptr);
    QVERIFY(s->aguardarPedido(81));
    for (quint16 codigo : {420, 442, 440, 316, 207})
        QCOMPARE(quantos(s->principal(), codigo), 0);
}

// Whether the login is an e-mail follows the user field at each login; the login frame carries
// the toolkit version "5.7.0".
void tst_menus_login::loginEmail()
{
    auto s = sessao([](F& f) { todos(f, 0); }, false, false);
    QVERIFY(s);
    QVERIFY(!s->conf().isLoginEmail());
    quadroTeste login;
    for (const quadroTeste& q : s->principal().recebidos())
        if (q.tipo == 'L')
            login = q;
    QVERIFY(login.bruto.contains("5.7.0"));
    QVERIFY(deslogar(*s));
    QVERIFY(logarComo(*s, QStringLiteral("op@transportes.com.br")));
    QVERIFY(s->conf().isLoginEmail());
    QVERIFY(deslogar(*s));
    QVERIFY(logarComo(*s, QStringLiteral("operador")));
    QVERIFY(!s->conf().isLoginEmail());
}

QTEST_MAIN(tst_menus_login)
#include "tst_menus_login.moc"
