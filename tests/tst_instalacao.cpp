// The installed programs, as a package lays them out: `cmake --install` of this build into a
// temporary root (DESTDIR, prefix /usr), then orvan and qtv started from there, from another
// folder, with a home of their own. They must start, find the alert sounds in the installed data
// folder, and write nothing outside the user's folders. The menu entries must name the installed
// programs and icons, in the three languages, and pass desktop-file-validate.
//
// Runs under Xvfb: qtv's main window is seen mapped on the display (and closed as its close button
// would); orvan runs offscreen and says where it found its sounds in its log.
#include "pastasprograma.h"
#include "testsupport.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>

namespace {

const QStringList kIdiomas{QStringLiteral("pt_BR"), QStringLiteral("es_AR"), QStringLiteral("en_GB")};

// Every file and folder under 'raiz' with its size and time of change: what a run may not touch.
QMap<QString, QString> retrato(const QString& raiz)
{
    QMap<QString, QString> r;
    QDirIterator it(raiz, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo i = it.fileInfo();
        r.insert(i.filePath().mid(raiz.size()),
                 QStringLiteral("%1 %2").arg(i.isDir() ? -1 : i.size()).arg(i.lastModified().toMSecsSinceEpoch()));
    }
    return r;
}

// The keys of a desktop entry (its one group), localized ones as "Name[es_AR]".
QMap<QString, QString> entrada(const QString& arquivo)
{
    QMap<QString, QString> chaves;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return chaves;
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString& linha : linhas) {
        const int igual = linha.indexOf(QLatin1Char('='));
        if (igual > 0 && !linha.startsWith(QLatin1Char('#')))
            chaves.insert(linha.left(igual).trimmed(), linha.mid(igual + 1).trimmed());
    }
    return chaves;
}

// A small X client: the mapped top-level window of a process (_NET_WM_PID), and the window
// manager's close request to it.
class clienteX
{
public:
    clienteX() : m_d(XOpenDisplay(nullptr)) {}
    ~clienteX()
    {
        if (m_d)
            XCloseDisplay(m_d);
    }
    clienteX(const clienteX&) = delete;
    clienteX& operator=(const clienteX&) = delete;
    bool aberto() const { return m_d != nullptr; }

    // 0 when the process has no mapped top-level window yet.
    unsigned long janelaDe(qint64 pid, QString* titulo)
    {
        const Atom atomoPid = XInternAtom(m_d, "_NET_WM_PID", False);
        Window raiz = 0, pai = 0;
        Window* filhos = nullptr;
        unsigned n = 0;
        unsigned long achada = 0;
        if (!XQueryTree(m_d, DefaultRootWindow(m_d), &raiz, &pai, &filhos, &n))
            return 0;
        for (unsigned i = 0; i < n && !achada; ++i) {
            XWindowAttributes a;
            if (!XGetWindowAttributes(m_d, filhos[i], &a) || a.map_state != IsViewable)
                continue;
            Atom tipo = 0;
            int formato = 0;
            unsigned long itens = 0, resto = 0;
            unsigned char* dados = nullptr;
            if (XGetWindowProperty(m_d, filhos[i], atomoPid, 0, 1, False, XA_CARDINAL, &tipo, &formato, &itens,
                                   &resto, &dados) == Success &&
                dados) {
                if (itens == 1 && formato == 32 && qint64(*reinterpret_cast<unsigned long*>(dados)) == pid) {
                    achada = filhos[i];
                    char* nome = nullptr;
                    if (XFetchName(m_d, filhos[i], &nome) && nome) {
                        *titulo = QString::fromLocal8Bit(nome);
                        XFree(nome);
                    }
                }
                XFree(dados);
            }
        }
        if (filhos)
            XFree(filhos);
        return achada;
    }

    void fechar(unsigned long janela)
    {
        XEvent e;
        std::memset(&e, 0, sizeof e);
        e.xclient.type = ClientMessage;
        e.xclient.window = Window(janela);
        e.xclient.message_type = XInternAtom(m_d, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(XInternAtom(m_d, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_d, Window(janela), False, NoEventMask, &e);
        XSync(m_d, False);
    }

private:
    Display* m_d;
};

} // namespace

class tst_instalacao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void arvoreInstalada();
    void entradasDoMenu_data();
    void entradasDoMenu();
    void orvanInformativas_data();
    void orvanInformativas();
    void orvanAchaOsSons_data();
    void orvanAchaOsSons();
    void buscaNasPastasDoUsuario();
    void qtvIniciaEFecha();
    void nadaEscritoForaDoUsuario();

private:
    QString instalado(const QString& caminho) const { return m_raiz + QStringLiteral("/usr/") + caminho; }
    // A process of the installed tree, started from the working folder with the home of the test.
    void preparar(QProcess& p, const QString& plataforma) const;

    QTemporaryDir m_pasta;
    QString m_raiz;     // DESTDIR
    QString m_casa;     // HOME and the XDG folders of the user
    QString m_trabalho; // the folder the programs are started from
    QMap<QString, QString> m_arvoreAntes;
};

void tst_instalacao::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    m_raiz = m_pasta.filePath(QStringLiteral("raiz"));
    m_casa = m_pasta.filePath(QStringLiteral("casa"));
    m_trabalho = m_pasta.filePath(QStringLiteral("trabalho"));
    QVERIFY(QDir().mkpath(m_casa + QStringLiteral("/run")));
    QVERIFY(QFile::setPermissions(m_casa + QStringLiteral("/run"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QVERIFY(QDir().mkpath(m_trabalho));

    QProcess instalar;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("DESTDIR"), m_raiz);
    instalar.setProcessEnvironment(ambiente);
    instalar.setProcessChannelMode(QProcess::MergedChannels);
    instalar.start(QStringLiteral(ORVAN_CMAKE),
                   {QStringLiteral("--install"), QStringLiteral(ORVAN_DIR_BUILD), QStringLiteral("--prefix"),
                    QStringLiteral("/usr")});
    QVERIFY(instalar.waitForFinished(testsupport::prazoEspera()));
    const QByteArray saida = instalar.readAll();
    QVERIFY2(instalar.exitStatus() == QProcess::NormalExit && instalar.exitCode() == 0, saida.constData());
    m_arvoreAntes = retrato(m_raiz);
}

// What the package ships, where the desktop and the programs look for it.
void tst_instalacao::arvoreInstalada()
{
    for (const char* programa : {"bin/orvan", "bin/qtv"}) {
        const QFileInfo i(instalado(QLatin1String(programa)));
        QVERIFY2(i.isFile() && i.isExecutable(), qPrintable(i.filePath()));
    }
    for (const char* som : {"alerta.wav", "panico.wav", "textolivre.wav", "macro.wav"})
        QVERIFY2(QFileInfo(instalado(QStringLiteral("share/orvan/som/") + QLatin1String(som))).size() > 0, som);
    for (const QString& idioma : kIdiomas)
        QVERIFY2(QFileInfo(instalado(QStringLiteral("share/orvan/audios/") + idioma)).isDir(), qPrintable(idioma));
    for (const char* f : {"share/man/man1/orvan.1.gz", "share/man/man1/qtv.1.gz", "share/doc/orvan/copyright",
                          "share/doc/orvan/changelog.gz"})
        QVERIFY2(QFileInfo(instalado(QLatin1String(f))).size() > 0, f);
    // Nothing of the build tree comes along: no test, no benchmark, no development server.
    const QStringList binarios = QDir(instalado(QStringLiteral("bin"))).entryList(QDir::Files);
    QCOMPARE(binarios, (QStringList{QStringLiteral("orvan"), QStringLiteral("qtv")}));
}

void tst_instalacao::entradasDoMenu_data()
{
    QTest::addColumn<QString>("programa");
    QTest::newRow("orvan") << "orvan";
    QTest::newRow("qtv") << "qtv";
}

// Each entry starts its installed program, shows its installed icon, and reads in the three
// languages; desktop-file-validate (what lintian runs on them) finds nothing.
void tst_instalacao::entradasDoMenu()
{
    QFETCH(QString, programa);
    const QString arquivo = instalado(QStringLiteral("share/applications/%1.desktop").arg(programa));
    const QMap<QString, QString> e = entrada(arquivo);
    QVERIFY2(!e.isEmpty(), qPrintable(arquivo));
    QCOMPARE(e.value(QStringLiteral("Type")), QStringLiteral("Application"));
    const QString comando = e.value(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0);
    QCOMPARE(comando, programa);
    QVERIFY(QFileInfo(instalado(QStringLiteral("bin/") + comando)).isExecutable());
    const QString icone = e.value(QStringLiteral("Icon"));
    QVERIFY(!icone.isEmpty() && !icone.contains(QLatin1Char('/')));
    for (int lado : {16, 24, 32, 48, 64, 128, 256}) {
        const QString png = instalado(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(lado).arg(icone));
        const QImage imagem(png);
        QVERIFY2(imagem.size() == QSize(lado, lado), qPrintable(png));
    }
    for (const char* chave : {"Name", "GenericName", "Comment"}) {
        QVERIFY2(!e.value(QLatin1String(chave)).isEmpty(), chave);
        for (const QString& idioma : kIdiomas) {
            const QString localizada = QStringLiteral("%1[%2]").arg(QLatin1String(chave), idioma);
            QVERIFY2(!e.value(localizada).isEmpty(), qPrintable(localizada));
        }
    }
    QVERIFY(!e.value(QStringLiteral("Categories")).isEmpty());

    const QString validador = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    QVERIFY2(!validador.isEmpty(), "desktop-file-validate is missing (Debian package desktop-file-utils; test.sh installs it)");
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(validador, {arquivo});
    QVERIFY(p.waitForFinished(testsupport::prazoEspera()));
    const QByteArray saida = p.readAll();
    QVERIFY2(p.exitCode() == 0 && saida.trimmed().isEmpty(), saida.constData());
}

void tst_instalacao::preparar(QProcess& p, const QString& plataforma) const
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("HOME"), m_casa);
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), m_casa + QStringLiteral("/.config"));
    ambiente.insert(QStringLiteral("XDG_DATA_HOME"), m_casa + QStringLiteral("/.local/share"));
    ambiente.insert(QStringLiteral("XDG_CACHE_HOME"), m_casa + QStringLiteral("/.cache"));
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_casa + QStringLiteral("/run"));
    ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), plataforma);
    p.setProcessEnvironment(ambiente);
    p.setWorkingDirectory(m_trabalho);
}

void tst_instalacao::orvanInformativas_data()
{
    QTest::addColumn<QString>("opcao");
    QTest::addColumn<QString>("inicio");
    QTest::newRow("-h") << "-h" << " -h, --help\tExibe a ajuda\n";
    // The version the package carries.
    QTest::newRow("-v") << "-v" << QStringLiteral("orvan versão %1\n").arg(QStringLiteral(ORVAN_VERSAO_PACOTE));
}

void tst_instalacao::orvanInformativas()
{
    QFETCH(QString, opcao);
    QFETCH(QString, inicio);
    QProcess p;
    preparar(p, QStringLiteral("offscreen"));
    p.start(instalado(QStringLiteral("bin/orvan")), {opcao});
    QVERIFY(p.waitForFinished(testsupport::prazoEspera()));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    const QString impresso = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(impresso.startsWith(inicio), qPrintable(impresso));
}

void tst_instalacao::orvanAchaOsSons_data()
{
    QTest::addColumn<QString>("programa");
    QTest::addColumn<QString>("sons");
    QTest::newRow("instalado") << instalado(QStringLiteral("bin/orvan")) << instalado(QStringLiteral("share/orvan/som"));
    // The build tree, as ./run.sh starts it: the sounds beside the program.
    QTest::newRow("na compilação") << QStringLiteral(ORVAN_DIR_BUILD "/orvan") << QStringLiteral(ORVAN_DIR_BUILD "/som");
}

// The whole program up to its login dialog, offscreen; its log names the sounds it found.
void tst_instalacao::orvanAchaOsSons()
{
    QFETCH(QString, programa);
    QFETCH(QString, sons);
    const QString registro = m_casa + QStringLiteral("/orvan.log");
    QFile::remove(registro);
    QProcess p;
    preparar(p, QStringLiteral("offscreen"));
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(programa,
            {QStringLiteral("-d"), QString::number(8 | 32), QStringLiteral("-a"), registro});
    QVERIFY(p.waitForStarted(testsupport::prazoEspera()));
    auto lido = [&registro] {
        QFile f(registro);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    // The login dialog is the first thing a started program asks for.
    ESPERAR_VERDADE2(lido().contains(QStringLiteral("logar()")) || p.state() == QProcess::NotRunning, qPrintable(lido()));
    QVERIFY2(p.state() == QProcess::Running, qPrintable(lido()));
    p.terminate();
    QVERIFY(p.waitForFinished(testsupport::prazoEspera()));

    const QRegularExpression linha(QStringLiteral("sons de alerta: ([^;]*);"));
    const QRegularExpressionMatch m = linha.match(lido());
    QVERIFY2(m.hasMatch(), qPrintable(lido()));
    QVERIFY(!sons.isEmpty());
    QCOMPARE(QFileInfo(m.captured(1)).canonicalFilePath(), QFileInfo(sons).canonicalFilePath());
}

// After the program's own folders, the desktop's data folders: what a user adds without being
// root (the recordings). Names that leave the data folder find nothing; the user's data folder is
// made private to its user.
void tst_instalacao::buscaNasPastasDoUsuario()
{
    const QByteArray antes = qgetenv("XDG_DATA_HOME");
    const QString dados = m_pasta.filePath(QStringLiteral("dados"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dados));
    QVERIFY(QDir().mkpath(dados + QStringLiteral("/orvan/audios/es_AR")));
    QCOMPARE(pastasPrograma::buscaDados().value(2), dados + QStringLiteral("/orvan"));
    QCOMPARE(pastasPrograma::localizar(QStringLiteral("audios/es_AR")), dados + QStringLiteral("/orvan/audios/es_AR"));
    QCOMPARE(pastasPrograma::localizar(QStringLiteral("audios/en_GB")), QString());
    for (const char* fora : {"../orvan/audios", "audios/../../orvan/audios", "/tmp", ""})
        QVERIFY2(pastasPrograma::localizar(QLatin1String(fora)).isEmpty(), fora);
    QVERIFY(QDir(dados + QStringLiteral("/orvan")).removeRecursively());
    QCOMPARE(pastasPrograma::dadosUsuario(), dados + QStringLiteral("/orvan"));
    QCOMPARE(QFileInfo(dados + QStringLiteral("/orvan")).permissions() &
                 (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    QVERIFY(QDir(dados).removeRecursively());
    qputenv("XDG_DATA_HOME", antes);
}

// qtv shows its main window on the display and ends when it is closed, with nothing to save.
void tst_instalacao::qtvIniciaEFecha()
{
    clienteX x;
    QVERIFY2(x.aberto(), "no X display: this test runs under xvfb-run");
    QProcess p;
    preparar(p, QStringLiteral("xcb"));
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(instalado(QStringLiteral("bin/qtv")), QStringList());
    QVERIFY(p.waitForStarted(testsupport::prazoEspera()));
    QString titulo;
    unsigned long janela = 0;
    ESPERAR_VERDADE((janela = x.janelaDe(p.processId(), &titulo)) != 0 || p.state() == QProcess::NotRunning);
    QVERIFY2(janela != 0, "qtv ended before its window showed");
    QVERIFY2(titulo.startsWith(QStringLiteral("QTV")), qPrintable(titulo));
    x.fechar(janela);
    QVERIFY(p.waitForFinished(testsupport::prazoEspera()));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
}

// The runs above wrote into the user's folders only: not into the installed tree, nor into the
// folder they were started from.
void tst_instalacao::nadaEscritoForaDoUsuario()
{
    QCOMPARE(QDir(m_trabalho).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
    const QMap<QString, QString> depois = retrato(m_raiz);
    QStringList mudou;
    for (auto it = depois.cbegin(); it != depois.cend(); ++it)
        if (m_arvoreAntes.value(it.key()) != it.value())
            mudou << it.key();
    for (auto it = m_arvoreAntes.cbegin(); it != m_arvoreAntes.cend(); ++it)
        if (!depois.contains(it.key()))
            mudou << it.key();
    QVERIFY2(mudou.isEmpty(), qPrintable(mudou.join(QLatin1Char(' '))));
    // And nothing beside the three folders of the test.
    QCOMPARE(QDir(m_pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("casa"), QStringLiteral("raiz"), QStringLiteral("trabalho")}));
}

QTEST_GUILESS_MAIN(tst_instalacao)
#include "tst_instalacao.moc"
