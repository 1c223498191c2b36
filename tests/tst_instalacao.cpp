// The installed programs, as a package lays them out: `cmake --install` of this build into a
// temporary root (DESTDIR, prefix /usr), then orvan and qtv started from there, from another
// folder, with a home of their own. They must start, find the alert sounds in the installed data
// folder, qtv its option texts in the user's, the site's (/etc/orvan) and the package's folders in
// that order, and write nothing outside the user's folders. The menu entries must name the
// installed programs and icons, in the three languages, and pass desktop-file-validate; the
// software-centre entries must pass appstreamcli; a .mcr file must be of qtv's own MIME type, which
// the desktop opens with qtv.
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
#include <QXmlStreamReader>
#include <QtTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>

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

bool gravar(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write(dados) == dados.size();
}

// The number of "key=value" lines of each section of an INI file (comments left out).
QMap<QString, int> chavesPorSecao(const QString& arquivo)
{
    QMap<QString, int> n;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return n;
    QString secao;
    for (const QByteArray& bruta : f.readAll().split('\n')) {
        const QString linha = QString::fromLatin1(bruta).trimmed();
        if (linha.startsWith(QLatin1Char('[')))
            secao = linha.mid(1, linha.indexOf(QLatin1Char(']')) - 1);
        else if (!linha.startsWith(QLatin1Char(';')) && linha.indexOf(QLatin1Char('=')) > 0)
            ++n[secao];
    }
    return n;
}

// The languages (xml:lang, "" for the untranslated text) of each element named 'nome' of an XML
// file; the text of the first untranslated one in 'texto'.
QStringList idiomasXml(const QString& arquivo, const QString& nome, QString* texto = nullptr)
{
    QStringList idiomas;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return idiomas;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != nome)
            continue;
        const QString idioma = xml.attributes().value(QStringLiteral("xml:lang")).toString();
        const QString conteudo = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        if (idioma.isEmpty() && texto && texto->isEmpty())
            *texto = conteudo;
        idiomas << idioma;
    }
    return idiomas;
}

// A program's run with its output, or why it could not run.
QString executar(const QString& programa, const QStringList& argumentos, const QProcessEnvironment& ambiente,
                 int* codigo)
{
    const QString caminho = QStandardPaths::findExecutable(programa);
    *codigo = -1;
    if (caminho.isEmpty())
        return programa + QStringLiteral(" is missing (test.sh installs it)");
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(caminho, argumentos);
    if (!p.waitForFinished(testsupport::prazoEspera()))
        return programa + QStringLiteral(" did not end");
    *codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

// A file the test puts into the installed tree for a while: removed again at the end, and the
// folder's times put back, so the tree is as it was.
class arquivoNaArvore
{
public:
    arquivoNaArvore(const QString& caminho, const QByteArray& conteudo) : m_caminho(caminho)
    {
        m_pastaVista = ::stat(QFile::encodeName(QFileInfo(caminho).absolutePath()).constData(), &m_pasta) == 0;
        m_escrito = gravar(caminho, conteudo);
    }
    ~arquivoNaArvore()
    {
        QFile::remove(m_caminho);
        if (m_pastaVista) {
            const timespec tempos[2] = {m_pasta.st_atim, m_pasta.st_mtim};
            ::utimensat(AT_FDCWD, QFile::encodeName(QFileInfo(m_caminho).absolutePath()).constData(), tempos, 0);
        }
    }
    arquivoNaArvore(const arquivoNaArvore&) = delete;
    arquivoNaArvore& operator=(const arquivoNaArvore&) = delete;
    bool escrito() const { return m_escrito && m_pastaVista; }

private:
    QString m_caminho;
    struct stat m_pasta;
    bool m_pastaVista = false;
    bool m_escrito = false;
};

// Which of some files a process opens (inotify): a file found with a look-up but not read is not
// opened.
class aberturas
{
public:
    explicit aberturas(const QStringList& arquivos) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const QString& a : arquivos) {
            const int w = m_fd < 0 ? -1 : inotify_add_watch(m_fd, QFile::encodeName(a).constData(), IN_OPEN);
            if (w < 0)
                m_falhas << a;
            m_observados.insert(w, a);
        }
    }
    ~aberturas()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    aberturas(const aberturas&) = delete;
    aberturas& operator=(const aberturas&) = delete;
    QStringList falhas() const { return m_falhas; }
    // The files opened since the last call, each once, in the order first opened.
    QStringList abertos()
    {
        QStringList r;
        alignas(inotify_event) char buffer[4096];
        ssize_t n;
        while ((n = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                const QString a = m_observados.value(e->wd);
                if ((e->mask & IN_OPEN) && !a.isEmpty() && !r.contains(a))
                    r << a;
                p += sizeof(inotify_event) + e->len;
            }
        }
        return r;
    }

private:
    int m_fd;
    QMap<int, QString> m_observados;
    QStringList m_falhas;
};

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
    void qtvLeOIniNaOrdem_data();
    void qtvLeOIniNaOrdem();
    void tipoDosGrupos();
    void catalogosDeProgramas_data();
    void catalogosDeProgramas();
    void nadaEscritoForaDoUsuario();

private:
    QString instalado(const QString& caminho) const { return m_raiz + QStringLiteral("/usr/") + caminho; }
    // The site's configuration folder of the installed tree (/etc/orvan under the DESTDIR).
    QString sitio() const
    {
        return QDir::cleanPath(instalado(QStringLiteral("bin/")) + QStringLiteral(ORVAN_CONFIGURACAO_RELATIVA));
    }
    // A process of the installed tree, started from the working folder with the home of the test.
    void preparar(QProcess& p, const QString& plataforma) const;
    // The installed qtv shown on the display and closed again, ending well.
    void abrirEFecharQtv();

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
    for (const char* f : {"share/man/man1/orvan.1.gz", "share/man/man1/qtv.1.gz", "share/doc/orvan/copyright",
                          "share/doc/orvan/changelog.gz", "share/doc/orvan/changelog.Debian.gz", "share/doc/orvan/gravacoes.txt",
                          "share/mime/packages/orvan.xml"})
        QVERIFY2(QFileInfo(instalado(QLatin1String(f))).size() > 0, f);
    // The site's configuration outside the package's data: /etc/orvan for a build for /usr.
    if (QLatin1String(ORVAN_PREFIXO) == QLatin1String("/usr"))
        QCOMPARE(sitio(), m_raiz + QStringLiteral("/etc/orvan"));
    const QString ini = sitio() + QStringLiteral("/qtv.ini");
    // with a default text for every key the four lists read.
    const QMap<QString, int> chaves{{QStringLiteral("violacao"), 20}, {QStringLiteral("validacao"), 10},
                                    {QStringLiteral("reacao"), 10}, {QStringLiteral("automacao"), 20}};
    QCOMPARE(chavesPorSecao(ini), chaves);
    // Nothing in the package's data folder that is the site's: no qtv.ini, no place for recordings.
    QCOMPARE(QDir(instalado(QStringLiteral("share/orvan"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("som")});
    // Nothing of the build tree comes along: no test, no benchmark, no development server.
    const QStringList binarios = QDir(instalado(QStringLiteral("bin"))).entryList(QDir::Files);
    QCOMPARE(binarios, (QStringList{QStringLiteral("orvan"), QStringLiteral("qtv")}));
}

void tst_instalacao::entradasDoMenu_data()
{
    QTest::addColumn<QString>("programa");
    QTest::addColumn<QString>("id");
    QTest::newRow("orvan") << "orvan" << "net.example.orvan";
    QTest::newRow("qtv") << "qtv" << "net.example.qtv";
}

// Each entry starts its installed program, shows its installed icon, and reads in the three
// languages, its command among its keywords; desktop-file-validate (what lintian runs on them)
// finds nothing.
void tst_instalacao::entradasDoMenu()
{
    QFETCH(QString, programa);
    QFETCH(QString, id);
    const QString arquivo = instalado(QStringLiteral("share/applications/%1.desktop").arg(id));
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
    const QString svg = instalado(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(icone));
    QVERIFY2(idiomasXml(svg, QStringLiteral("svg")).size() == 1, qPrintable(svg));
    for (const char* chave : {"Name", "GenericName", "Comment", "Keywords"}) {
        QVERIFY2(!e.value(QLatin1String(chave)).isEmpty(), chave);
        for (const QString& idioma : kIdiomas) {
            const QString localizada = QStringLiteral("%1[%2]").arg(QLatin1String(chave), idioma);
            QVERIFY2(!e.value(localizada).isEmpty(), qPrintable(localizada));
        }
    }
    for (const QString& idioma : QStringList{QString()} + kIdiomas) {
        const QString chave = idioma.isEmpty() ? QStringLiteral("Keywords") : QStringLiteral("Keywords[%1]").arg(idioma);
        QVERIFY2(e.value(chave).split(QLatin1Char(';')).contains(programa), qPrintable(chave));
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

// The user's data folder first (what a user adds without being root: the recordings), then the
// site's (/usr/local/share/orvan, then the desktop's other data folders), then the package's; the
// configuration the same way, the site's /etc/orvan between. Names that leave the data folder
// find nothing; the user's data folder is made private to its user.
void tst_instalacao::buscaNasPastasDoUsuario()
{
    const QByteArray antes = qgetenv("XDG_DATA_HOME"), antesDirs = qgetenv("XDG_DATA_DIRS"),
                     antesConf = qgetenv("XDG_CONFIG_HOME"), antesConfDirs = qgetenv("XDG_CONFIG_DIRS");
    const QString dados = m_pasta.filePath(QStringLiteral("dados"));
    const QString programa = pastasPrograma::programa(), instalados = pastasPrograma::dadosInstalados();
    qputenv("XDG_DATA_HOME", QFile::encodeName(dados));
    // The package's own folder among the desktop's counts as the package's.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(QStringLiteral("/srv/dados:") + QFileInfo(instalados).path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dados + QStringLiteral("/config")));
    qputenv("XDG_CONFIG_DIRS", "/srv/xdg");
    QCOMPARE(pastasPrograma::buscaDados(), (QStringList{dados + QStringLiteral("/orvan"),
                                                        QStringLiteral("/usr/local/share/orvan"),
                                                        QStringLiteral("/srv/dados/orvan"), programa, instalados}));
    QCOMPARE(pastasPrograma::buscaConfiguracao(),
             (QStringList{dados + QStringLiteral("/config/orvan"), QStringLiteral("/srv/xdg/orvan"),
                          pastasPrograma::configuracaoSistema(), programa, instalados}));
    QVERIFY(QDir().mkpath(dados + QStringLiteral("/orvan/audios/es_AR")));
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
    qputenv("XDG_DATA_DIRS", antesDirs);
    qputenv("XDG_CONFIG_HOME", antesConf);
    qputenv("XDG_CONFIG_DIRS", antesConfDirs);
}

// qtv shows its main window on the display and ends when it is closed, with nothing to save.
void tst_instalacao::qtvIniciaEFecha()
{
    abrirEFecharQtv();
}

void tst_instalacao::abrirEFecharQtv()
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

void tst_instalacao::qtvLeOIniNaOrdem_data()
{
    QTest::addColumn<QStringList>("onde");
    QTest::addColumn<QString>("lido");
    // The site's file is the one installed; the user's and the package's are put there for the row.
    QTest::newRow("o do usuário antes do sítio") << QStringList{"usuario", "sitio", "pacote"} << "usuario";
    QTest::newRow("o do sítio antes do pacote") << QStringList{"sitio", "pacote"} << "sitio";
}

// The installed qtv reads the first qtv.ini of the user's configuration folder (~/.config/orvan),
// the site's (/etc/orvan) and the package's data folder, and only that one.
void tst_instalacao::qtvLeOIniNaOrdem()
{
    QFETCH(QStringList, onde);
    QFETCH(QString, lido);
    const QMap<QString, QString> arquivos{
        {QStringLiteral("usuario"), m_casa + QStringLiteral("/.config/orvan/qtv.ini")},
        {QStringLiteral("sitio"), sitio() + QStringLiteral("/qtv.ini")},
        {QStringLiteral("pacote"), instalado(QStringLiteral("share/orvan/qtv.ini"))}};
    QVERIFY(QFileInfo::exists(arquivos.value(QStringLiteral("sitio"))));
    QVERIFY(QDir().mkpath(m_casa + QStringLiteral("/.config/orvan")));
    const QByteArray ini = "[violacao]\n1=Porta aberta\n";
    std::unique_ptr<arquivoNaArvore> pacote;
    if (onde.contains(QStringLiteral("pacote"))) {
        pacote = std::make_unique<arquivoNaArvore>(arquivos.value(QStringLiteral("pacote")), ini);
        QVERIFY(pacote->escrito());
    }
    const QString usuario = arquivos.value(QStringLiteral("usuario"));
    QFile::remove(usuario);
    if (onde.contains(QStringLiteral("usuario")))
        QVERIFY(gravar(usuario, ini));
    QStringList observados;
    for (const QString& o : onde)
        observados << arquivos.value(o);
    aberturas vistos(observados);
    QVERIFY2(vistos.falhas().isEmpty(), qPrintable(vistos.falhas().join(QLatin1Char(' '))));
    abrirEFecharQtv();
    QFile::remove(usuario);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(vistos.abertos(), QStringList{arquivos.value(lido)});
}

// The desktop's MIME database with the installed type, over a copy of the installed catalogues:
// a .mcr file is of qtv's type, described in the three languages, and opens with qtv's entry.
void tst_instalacao::tipoDosGrupos()
{
    const QString tipo = QStringLiteral("application/x-qtv-grupo-macros");
    const QString mime = instalado(QStringLiteral("share/mime/packages/orvan.xml"));
    QCOMPARE(idiomasXml(mime, QStringLiteral("comment")), (QStringList{QString()} + kIdiomas));
    QTemporaryDir desktop;
    QVERIFY(desktop.isValid());
    const QString share = desktop.filePath(QStringLiteral("share"));
    QVERIFY(QDir().mkpath(share + QStringLiteral("/mime/packages")));
    QVERIFY(QDir().mkpath(share + QStringLiteral("/applications")));
    QVERIFY(QFile::copy(mime, share + QStringLiteral("/mime/packages/orvan.xml")));
    for (const QFileInfo& e : QDir(instalado(QStringLiteral("share/applications"))).entryInfoList({QStringLiteral("*.desktop")}))
        QVERIFY(QFile::copy(e.filePath(), share + QStringLiteral("/applications/") + e.fileName()));
    QProcessEnvironment ambiente;
    ambiente.insert(QStringLiteral("PATH"), QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH")));
    ambiente.insert(QStringLiteral("HOME"), desktop.filePath(QStringLiteral("casa")));
    ambiente.insert(QStringLiteral("XDG_DATA_HOME"), desktop.filePath(QStringLiteral("casa/.local/share")));
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), desktop.filePath(QStringLiteral("casa/.config")));
    ambiente.insert(QStringLiteral("XDG_DATA_DIRS"), share);
    ambiente.insert(QStringLiteral("XDG_CONFIG_DIRS"), desktop.filePath(QStringLiteral("xdg")));
    // A desktop whose file type comes from the shared MIME database (GLib's, through gio), as a
    // file manager's does; local files only, no session bus.
    ambiente.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    ambiente.insert(QStringLiteral("GIO_USE_VFS"), QStringLiteral("local"));
    int codigo = 0;
    QString saida = executar(QStringLiteral("update-mime-database"), {share + QStringLiteral("/mime")}, ambiente, &codigo);
    QVERIFY2(codigo == 0, qPrintable(saida));
    saida = executar(QStringLiteral("update-desktop-database"), {share + QStringLiteral("/applications")}, ambiente, &codigo);
    QVERIFY2(codigo == 0, qPrintable(saida));
    const QString grupo = desktop.filePath(QStringLiteral("Rota Sul.mcr"));
    QByteArray cabecalho(372, '\0');
    cabecalho.replace(0, 23, QByteArray("\xEB\x03\0\0" "2026/12/19 10:00:00", 23));
    QVERIFY(gravar(grupo, cabecalho));
    saida = executar(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), grupo}, ambiente, &codigo);
    QVERIFY2(codigo == 0, qPrintable(saida));
    QCOMPARE(saida.trimmed(), tipo);
    saida = executar(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), tipo}, ambiente, &codigo);
    QVERIFY2(codigo == 0, qPrintable(saida));
    QCOMPARE(saida.trimmed(), QStringLiteral("net.example.qtv.desktop"));
}

void tst_instalacao::catalogosDeProgramas_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("orvan") << "net.example.orvan";
    QTest::newRow("qtv") << "net.example.qtv";
}

// Each program's software-centre entry passes appstreamcli (without the network), names its menu
// entry by its own id, and has its name, summary and description in the three languages.
void tst_instalacao::catalogosDeProgramas()
{
    QFETCH(QString, id);
    const QString arquivo = instalado(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id));
    int codigo = 0;
    const QString saida = executar(QStringLiteral("appstreamcli"),
                                   {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic"), arquivo},
                                   QProcessEnvironment::systemEnvironment(), &codigo);
    QVERIFY2(codigo == 0 && saida.trimmed().count(QLatin1Char('\n')) == 0, qPrintable(saida));
    QString texto;
    QCOMPARE((idiomasXml(arquivo, QStringLiteral("id"), &texto), texto), id);
    texto.clear();
    QCOMPARE((idiomasXml(arquivo, QStringLiteral("launchable"), &texto), texto), id + QStringLiteral(".desktop"));
    QVERIFY(QFileInfo::exists(instalado(QStringLiteral("share/applications/") + texto)));
    for (const char* elemento : {"name", "summary", "p"}) {
        const QStringList idiomas = idiomasXml(arquivo, QLatin1String(elemento));
        for (const QString& idioma : QStringList{QString()} + kIdiomas)
            QVERIFY2(idiomas.contains(idioma), qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(elemento), idioma)));
    }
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
