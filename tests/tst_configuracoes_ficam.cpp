// Every setting the operator chose stays: each key of the settings dialog (group janConfig) and
// the language and zone (group regiaoIdioma), given a value other than its default, stands after a
// login against the sample central whose offer of its own language and zone is declined, a
// logoff, a second login, the close and a new start. A declined offer is not made again for the
// same pair.
#include "centraldemonstracao.h"
#include "cliconf.h"
#include "comandos.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "sessaoteste.h"
#include "testsupport.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTime>
#include <QTimeZone>
#include <QtTest>

#include <memory>

namespace {

QSettings* configuracoes()
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"),
                         QStringLiteral("vendaral"));
}

struct valorChave
{
    QString chave; // "group/key"
    QVariant valor;
};

// A value other than the default for every key of the dialog's group that the operator can set.
QList<valorChave> valoresEscolhidos(const QByteArray& fuso)
{
    QList<valorChave> r{
        {"janConfig/vlrPortaPadraoGoogle", 9123},
        {"janConfig/estiloString", QStringLiteral("Fusion")},
        {"janConfig/corOcorrencia", 0x123456u},
        {"janConfig/corSemSinal", 0x654321u},
        {"janConfig/tempoAnaliseSemSinal", 45},
        {"janConfig/enviarLogConexao", true},
        {"janConfig/mapaMapServerEnd", QStringLiteral("127.0.0.9")},
        {"janConfig/mapaGeoportalEnd", QStringLiteral("127.0.0.10")},
        {"janConfig/ticketMapa", QStringLiteral("bilhete-7")},
        // The kind the sample login permits (its class holds Geoportal); one it does not permit reads
        // 0 after the login.
        {"janConfig/tipoServidorMapa", 2},
        {"janConfig/tipoPortaGoogle", 1},
        {"janConfig/numOcorrencias", 25},
        {"janConfig/ordemBuscaOcorrencia", 1u},
        {"janConfig/lookAndFeel", 1u},
        {"janConfig/ajustarColunas", true},
        {"janConfig/ajustarLinhas", true},
        {"janConfig/tempoUpdateGoogle", QTime(0, 5, 0)},
        {"janConfig/notificaLf", false},
        {"janConfig/hostFabricante", QStringLiteral("www.exemplo.test")},
        {"regiaoIdioma/idioma", QStringLiteral("en_GB")},
        {"regiaoIdioma/timeZone", fuso},
    };
    for (const char* som : {"somAlerta", "somPanico", "somTextoLivre", "somMacro"}) {
        r << valorChave{QStringLiteral("janConfig/%1").arg(QLatin1String(som)), QStringLiteral("/sons/%1.wav").arg(QLatin1String(som))};
        r << valorChave{QStringLiteral("janConfig/%1Habilitado").arg(QLatin1String(som)), true};
    }
    return r;
}

// Keys of those groups that are not an operator's choice of the dialog, each with its reason.
const char* const kForaDaTabela[] = {
    "janConfig/keepAlive",         // always written as on
    "janConfig/size",              // the dialog's window size (the windows' own check)
    "janConfig/pos",               // written, never read
    "janConfig/servidor",          // the session's central (kept, compared below)
    "janConfig/porta",             // the same
    "regiaoIdioma/recusado",       // the memory of a declined offer
};

// The keys whose stored value is not the chosen one, named with both values.
QStringList diferentes(const QList<valorChave>& esperados)
{
    QScopedPointer<QSettings> s(configuracoes());
    QStringList r;
    for (const valorChave& e : esperados) {
        const QVariant v = s->value(e.chave);
        const bool igual = e.valor.type() == QVariant::Time ? v.toTime() == e.valor.toTime()
                           : e.valor.type() == QVariant::ByteArray ? v.toByteArray() == e.valor.toByteArray()
                                                                   : v.toString() == e.valor.toString();
        if (!igual)
            r << QStringLiteral("%1: %2 em vez de %3").arg(e.chave, v.toString(), e.valor.toString());
    }
    return r;
}

int ofertasDoServidor(const GravadorInterface& ui)
{
    int n = 0;
    for (const InterfaceUsuario::Mensagem& c : ui.mensagens)
        if (c.texto.startsWith(QStringLiteral("Identificamos que seu usuário já possui uma configuração de")))
            ++n;
    return n;
}

} // namespace

class tst_configuracoes_ficam : public QObject
{
    Q_OBJECT

private slots:
    void cadaEscolhaFica();
};

void tst_configuracoes_ficam::cadaEscolhaFica()
{
    std::unique_ptr<centralDemonstracao> demo;
    sessaoTeste::opcoes o;
    o.veiculos = 5;
    o.ajustarFrota = [](frotaTeste::frota& f) { centralDemonstracao::prepararFrota(f); };
    o.roteirizarCentral = [&demo](centralTeste& c, frotaTeste::frota& f) { demo.reset(new centralDemonstracao(c, f)); };
    sessaoTeste s(o);
    // A zone other than the system's (the default) and the central's.
    const QByteArray fuso = QTimeZone::systemTimeZoneId() == "Asia/Tokyo" ? "Europe/Lisbon" : "Asia/Tokyo";
    QList<valorChave> esperados = valoresEscolhidos(fuso);
    {
        QScopedPointer<QSettings> st(configuracoes());
        for (const valorChave& e : esperados)
            st->setValue(e.chave, e.valor);
        for (const char* c : {"janConfig/servidor", "janConfig/porta"})
            esperados << valorChave{QString::fromLatin1(c), st->value(QString::fromLatin1(c))};
        st->sync();
    }

    // The central keeps the program's own language and its fleet's zone for the user: it offers
    // them at the login, and the operator declines.
    GravadorInterface& ui = s.prompts();
    ui.respostasBotao.enqueue(1);
    QVERIFY(s.logar());
    ESPERAR_IGUAL(ofertasDoServidor(ui), 1);
    s.prompts().respostasBotao.enqueue(0);
    s.janela()->logar();
    QCOMPARE(s.janela()->getEstadoLogin(), int(frmMain::DESLOGADO));
    const int inicio = ui.mensagens.size();
    QStringList falhas = diferentes(esperados);
    QVERIFY2(falhas.isEmpty(), qPrintable(QStringLiteral("após o logoff: ") + falhas.join(QStringLiteral("; "))));

    // Every key the program writes in these groups has a value of the table (or its reason not to).
    {
        QScopedPointer<QSettings> st(configuracoes());
        QStringList semValor;
        for (const char* grupo : {"janConfig", "regiaoIdioma"}) {
            st->beginGroup(QLatin1String(grupo));
            for (const QString& k : st->childKeys()) {
                const QString chave = QStringLiteral("%1/%2").arg(QLatin1String(grupo), k);
                const bool naTabela = std::any_of(esperados.begin(), esperados.end(),
                                                  [&chave](const valorChave& e) { return e.chave == chave; });
                const bool fora = std::any_of(std::begin(kForaDaTabela), std::end(kForaDaTabela),
                                              [&chave](const char* f) { return chave == QLatin1String(f); });
                if (!naTabela && !fora)
                    semValor << chave;
            }
            st->endGroup();
        }
        QVERIFY2(semValor.isEmpty(), qPrintable(QStringLiteral("chaves sem valor no teste: ") + semValor.join(QStringLiteral(", "))));
    }

    // The second login: the central offers the same pair, declined already, so no box opens.
    comandos* cmd = s.janela()->findChild<comandos*>();
    QVERIFY(cmd);
    QSignalSpy configuracaoDoServidor(cmd, &comandos::tratarConfiguracoesLogin);
    const bool logado = s.relogar();
    QVERIFY2(ofertasDoServidor(ui) == 1, "a oferta recusada do servidor voltou no segundo login");
    QVERIFY(logado);
    ESPERAR_VERDADE(!configuracaoDoServidor.isEmpty());
    QVERIFY(s.conferirCaixas(inicio, {}));

    // The close while logged in writes the store.
    s.prompts().respostasBotao.enqueue(0);
    s.janela()->close();
    ESPERAR_VERDADE(!s.janela()->isVisible());
    falhas = diferentes(esperados);
    QVERIFY2(falhas.isEmpty(), qPrintable(QStringLiteral("após fechar: ") + falhas.join(QStringLiteral("; "))));

    // A new start, with a client state of its own, reads them all back and writes them again.
    s.sair();
    s.conf().finalizarBd();
    cliConf outro;
    ui.respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Rejected); });
    {
        frmMain nova(&outro, qApp);
        nova.setSaidaDoLaco([](int) {});
        QCOMPARE(nova.getEstadoLogin(), int(frmMain::DESLOGADO));
        QCOMPARE(outro.getIdioma(), QStringLiteral("en_GB"));
        QCOMPARE(outro.getTimeZone().id(), fuso);
        emit nova.signalWriteSettings();
    }
    outro.finalizarBd();
    falhas = diferentes(esperados);
    QVERIFY2(falhas.isEmpty(), qPrintable(QStringLiteral("após novo início: ") + falhas.join(QStringLiteral("; "))));
}

QTEST_MAIN(tst_configuracoes_ficam)
#include "tst_configuracoes_ficam.moc"
