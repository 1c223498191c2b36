// Without -d nothing of the program reaches the terminal: its log object is silent until the
// mask is given, a session through a login, the Relatórios menu and a report window prints
// nothing on either stream, a link that no program of the desktop opens is told in a box of ours
// only, and no debug output is left in the program's code.
#include "centraldemonstracao.h"
#include "enderecoexterno.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QUrl>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// Everything written on the process's standard output and error, and every Qt message, while it
// lives; nothing of it reaches the terminal meanwhile.
class capturaSaida
{
public:
    capturaSaida()
    {
        m_arquivo.open();
        std::fflush(stdout);
        std::fflush(stderr);
        m_saida = ::dup(1);
        m_erro = ::dup(2);
        ::dup2(m_arquivo.handle(), 1);
        ::dup2(m_arquivo.handle(), 2);
        mensagens().clear();
        m_anterior = qInstallMessageHandler(&capturaSaida::registrar);
    }
    ~capturaSaida() { terminar(); }

    // The bytes written, and the Qt messages with the source file that sent them (when known).
    QByteArray terminar()
    {
        if (m_saida >= 0) {
            qInstallMessageHandler(m_anterior);
            std::fflush(stdout);
            std::fflush(stderr);
            ::dup2(m_saida, 1);
            ::dup2(m_erro, 2);
            ::close(m_saida);
            ::close(m_erro);
            m_saida = m_erro = -1;
            m_arquivo.seek(0);
            m_bytes = m_arquivo.readAll();
        }
        return m_bytes;
    }
    static QStringList& mensagens()
    {
        static QStringList m;
        return m;
    }

private:
    static void registrar(QtMsgType, const QMessageLogContext& contexto, const QString& texto)
    {
        mensagens() << QStringLiteral("%1: %2").arg(QString::fromLatin1(contexto.file ? contexto.file : "?"), texto);
    }
    QTemporaryFile m_arquivo;
    int m_saida = -1;
    int m_erro = -1;
    QtMessageHandler m_anterior = nullptr;
    QByteArray m_bytes;
};

// The messages sent from the program's own sources.
QStringList doPrograma(const QStringList& mensagens)
{
    QStringList r;
    for (const QString& m : mensagens)
        if (m.contains(QLatin1String("/src/")) || m.contains(QLatin1String("/qtv/")))
            r << m;
    return r;
}

} // namespace

class tst_nada_impresso : public QObject
{
    Q_OBJECT

private slots:
    void logSemMascara();
    void sessaoSemSaida();
    void linkSemProgramaSoNaCaixa();
    void semSaidaDeDepuracaoNoCodigo();
};

// The log object exists before main runs; until the mask is given it writes nothing.
void tst_nada_impresso::logSemMascara()
{
    SDebug& log = SDebug::instancia();
    QCOMPARE(int(log.mascara()), 0);
    capturaSaida c;
    SLOG("tst_nada_impresso::logSemMascara", SDebug::ENTRADA | SDebug::TESTE, " %s\n", "> Criando objeto");
    log << QStringLiteral("linha") << 7;
    QCOMPARE(c.terminar(), QByteArray());
}

void tst_nada_impresso::sessaoSemSaida()
{
    std::unique_ptr<centralDemonstracao> demo;
    sessaoTeste::opcoes o;
    o.veiculos = 5;
    o.ajustarFrota = [](frotaTeste::frota& f) { centralDemonstracao::prepararFrota(f); };
    o.roteirizarCentral = [&demo](centralTeste& c, frotaTeste::frota& f) { demo.reset(new centralDemonstracao(c, f)); };
    QByteArray bytes;
    QStringList mensagens;
    QString falha;
    {
        capturaSaida c;
        // What fails is said once the streams are back.
        falha = [&o]() -> QString {
            sessaoTeste s(o);
            // The central's own language differs from the session's: its offer is declined.
            s.prompts().respostasBotao.enqueue(1);
            if (!s.logar())
                return QStringLiteral("sem login");
            // The Relatórios menu as it opens, then one of its reports' windows.
            QMenu* relatorios = nullptr;
            for (QMenu* m : s.janela()->findChildren<QMenu*>())
                if (m->title() == QStringLiteral("&Relatórios"))
                    relatorios = m;
            if (!relatorios)
                return QStringLiteral("sem o menu Relatórios");
            emit relatorios->aboutToShow();
            QAction* relatorio = nullptr;
            for (QAction* a : relatorios->actions())
                if (!relatorio && a->isVisible() && a->isEnabled() && !a->isSeparator() && !a->menu())
                    relatorio = a;
            if (!relatorio)
                return QStringLiteral("sem relatório no menu");
            // A window of its own, or a dialog run through the prompt seam.
            const QSet<QWidget*> antes = QApplication::topLevelWidgets().toSet();
            const int dialogos = s.prompts().dialogos.size();
            relatorio->trigger();
            const bool aberta = testsupport::esperarAte([&antes, &s, dialogos] {
                const QWidgetList agora = QApplication::topLevelWidgets();
                return s.prompts().dialogos.size() > dialogos
                       || std::any_of(agora.begin(), agora.end(),
                                      [&antes](QWidget* w) { return w->isVisible() && !antes.contains(w); });
            });
            if (!aberta)
                return QStringLiteral("a janela de %1 não abriu").arg(relatorio->text());
            s.sair();
            return QString();
        }();
        bytes = c.terminar();
        mensagens = capturaSaida::mensagens();
    }
    QVERIFY2(falha.isEmpty(), qPrintable(falha + QLatin1Char('\n') + mensagens.join(QLatin1Char('\n'))));
    QVERIFY2(bytes.isEmpty(), bytes.left(2000).constData());
    const QStringList nossas = doPrograma(mensagens);
    QVERIFY2(nossas.isEmpty(), qPrintable(nossas.join(QLatin1Char('\n'))));
}

// No program of the desktop takes the address (no opener, no browser on the path): the person
// reads it in our box, and the terminal shows nothing, the address least of all.
void tst_nada_impresso::linkSemProgramaSoNaCaixa()
{
    GravadorInterface ui;
    const QByteArray caminho = qgetenv("PATH");
    QTemporaryDir vazia;
    qputenv("PATH", QFile::encodeName(vazia.path()));
    for (const char* v : {"BROWSER", "DEFAULT_BROWSER"})
        qunsetenv(v);
    enderecoExterno::instalarPrograma(QString());
    QWidget pai;
    const QList<QUrl> enderecos{QUrl::fromLocalFile(vazia.filePath(QStringLiteral("relatorio.csv"))),
                                QUrl(QStringLiteral("http://exemplo.test/?nome=digitado"))};
    QStringList mensagens;
    QByteArray bytes;
    {
        capturaSaida c;
        for (const QUrl& u : enderecos)
            enderecoExterno::abrir(&pai, QStringLiteral("Relatório"), u);
        bytes = c.terminar();
        mensagens = capturaSaida::mensagens();
    }
    qputenv("PATH", caminho);
    QCOMPARE(ui.mensagens.size(), enderecos.size());
    for (int i = 0; i < enderecos.size(); ++i)
        QCOMPARE(ui.mensagens.at(i).texto, enderecoExterno::textoFalha(enderecos.at(i)));
    QVERIFY2(bytes.isEmpty(), bytes.constData());
    QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.join(QLatin1Char('\n'))));
}

// Debug output in the program's code (src/ and qtv/): every line of ours goes through the log.
void tst_nada_impresso::semSaidaDeDepuracaoNoCodigo()
{
    const QDir raiz(QStringLiteral(ORVAN_DIR_TRADUCOES "/.."));
    static const QRegularExpression kDepuracao(QStringLiteral(
        R"(\bq(Debug|Info|Warning|Critical)\s*\(|\bstd::(cout|cerr|clog)\b|(^|[^:\w])(std::)?(printf|puts)\s*\(|\bstd(out|err)\b)"));
    QStringList achados;
    int arquivos = 0;
    for (const char* pasta : {"src", "qtv"}) {
        QDirIterator it(raiz.filePath(QLatin1String(pasta)), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            // The log itself writes on the terminal, for -d and for the console messages.
            if (raiz.relativeFilePath(f.fileName()).startsWith(QLatin1String("src/sdebug.")))
                continue;
            QVERIFY(f.open(QIODevice::ReadOnly));
            ++arquivos;
            int n = 0;
            for (const QByteArray& linha : f.readAll().split('\n')) {
                ++n;
                if (kDepuracao.match(QString::fromUtf8(linha)).hasMatch())
                    achados << QStringLiteral("%1:%2: %3").arg(raiz.relativeFilePath(f.fileName())).arg(n).arg(QString::fromUtf8(linha.trimmed()));
            }
        }
    }
    QVERIFY(arquivos > 100);
    QVERIFY2(achados.isEmpty(), qPrintable(achados.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_nada_impresso)
#include "tst_nada_impresso.moc"
