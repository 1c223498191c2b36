// The IP-restriction tab of the settings, through the real main window logged in to the development
// server's sample central in configuration mode: the administrator's login (the settings' own name
// for it, "zvk" unless set) finds it enabled, with the sample's profiles, and a profile chosen, the
// sample's logins with those bound to it selected; any other login finds it disabled, and nothing
// of it is asked.
#include "centraldemonstracao.h"
#include "centralteste.h"
#include "frmconfig.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "protocoloteste.h"
#include "servidorteste.h"
#include "sessaoteste.h"
#include "testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

class tst_demonstracao_restricao_ip : public QObject
{
    Q_OBJECT

private slots:
    void abaDaRestricao_data();
    void abaDaRestricao();
};

namespace {

int pedidos(servidorTeste& s, quint16 codigo)
{
    const auto& r = s.recebidos();
    return int(std::count_if(r.begin(), r.end(), [codigo](const quadroTeste& q) { return q.tipo == 'C' && q.codigo == codigo; }));
}

QStringList textos(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; c && i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// The logins the table lists (its column 1), and those of them selected.
QStringList logins(const QTableWidget* t, bool selecionados)
{
    QStringList r;
    for (int i = 0; t && i < t->rowCount(); ++i)
        if (t->item(i, 1) && (!selecionados || t->item(i, 1)->isSelected()))
            r << t->item(i, 1)->text();
    return r;
}

} // namespace

void tst_demonstracao_restricao_ip::abaDaRestricao_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<bool>("administrador");
    QTest::newRow("administrador") << QStringLiteral("zvk") << true;
    // A login of the sample's logins register that is not the administrator.
    QTest::newRow("outro login") << QStringLiteral("ana") << false;
}

void tst_demonstracao_restricao_ip::abaDaRestricao()
{
    QFETCH(QString, login);
    QFETCH(bool, administrador);
    std::unique_ptr<centralDemonstracao> demo;
    sessaoTeste::opcoes o;
    o.configuracao = true;
    o.login = login;
    o.ajustarFrota = [](frotaTeste::frota& f) { centralDemonstracao::prepararFrota(f); };
    // The central keeps the session's language for the user (Portuguese, 2): no restart is offered.
    o.roteirizarCentral = [&demo](centralTeste& c, frotaTeste::frota& f) {
        demo.reset(new centralDemonstracao(c, f));
        c.principal().roteiro('C', 422, {servidorTeste::ack(protocoloTeste::bloco(
                                            {protocoloTeste::u32(0, 2), protocoloTeste::latin1(1, centralDemonstracao::fuso())}))});
    };
    sessaoTeste sessao(o);
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"), QStringLiteral("vendaral"));
    s.setValue(QStringLiteral("regiaoIdioma/idioma"), QStringLiteral("pt_BR"));
    s.sync();
    QVERIFY(sessao.logar());
    // The configuration mode's notice at the login is the login's own.
    const int caixas = sessao.prompts().mensagens.size();
    QAction* a = sessao.janela()->findChild<QAction*>(QStringLiteral("actConfigurarSistema"));
    QVERIFY(a && a->isEnabled());
    a->trigger();
    auto* config = sessao.janela<frmConfig>();
    QVERIFY(config);
    // It shows once the command-expiry times it asks for came: whatever it asked before has its answer.
    ESPERAR_VERDADE(config->isVisible());
    auto* aba = config->findChild<QWidget*>(QStringLiteral("tabRestringirIP"));
    auto* abas = config->findChild<QTabWidget*>(QStringLiteral("tbwConfiguracao"));
    auto* perfis = config->findChild<QComboBox*>(QStringLiteral("cbPerfil"));
    auto* tabela = aba ? aba->findChild<QTableWidget*>() : nullptr;
    QVERIFY(aba && abas && perfis && tabela && abas->indexOf(aba) >= 0);
    QCOMPARE(abas->isTabEnabled(abas->indexOf(aba)), administrador);
    servidorTeste& central = sessao.principal();
    if (!administrador) {
        QCOMPARE(pedidos(central, 372), 0);
        QVERIFY2(perfis->count() <= 1, qPrintable(textos(perfis).join(QLatin1Char(','))));
        return;
    }
    const QString selecione = QCoreApplication::translate("frmConfig", "Selecione...");
    ESPERAR_IGUAL(textos(perfis), (QStringList{selecione, QStringLiteral("Matriz"), QStringLiteral("Filial Campinas")}));
    // The first profile chosen as a person chooses it: the sample's logins, the one bound to it selected.
    abas->setCurrentWidget(aba);
    perfis->setCurrentIndex(1);
    emit perfis->activated(1);
    const QStringList todos{QStringLiteral("zvk"), QStringLiteral("ana"), QStringLiteral("bruno"), QStringLiteral("carla"),
                            QStringLiteral("daniel")};
    ESPERAR_IGUAL(logins(tabela, false), todos);
    ESPERAR_IGUAL(logins(tabela, true), QStringList{QStringLiteral("ana")});
    QVERIFY2(demo->semResposta().isEmpty(), qPrintable(demo->semResposta().join(QLatin1Char(','))));
    QVERIFY2(sessao.prompts().mensagens.size() == caixas, qPrintable(sessao.prompts().titulos().join(QLatin1Char(','))));
}

QTEST_MAIN(tst_demonstracao_restricao_ip)
#include "tst_demonstracao_restricao_ip.moc"
