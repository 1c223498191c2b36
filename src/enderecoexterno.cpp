#include "enderecoexterno.h"

#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"

#include <QDesktopServices>
#include <QDir>
#include <QHash>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

namespace {

QString& programaInstalado()
{
    static QString p;
    return p;
}

int& emCurso()
{
    static int n = 0;
    return n;
}

// Counts the ends of logins: an opener started before the last one tells nothing.
quint64& geracao()
{
    static quint64 g = 0;
    return g;
}

// One address handed to an opener program, from its start until its end has been told (or
// forgotten).
struct abertura
{
    QPointer<QWidget> pai;
    QString titulo;
    QUrl url;
    quint64 geracaoInicio = geracao();

    abertura(QWidget* p, const QString& t, const QUrl& u) : pai(p), titulo(t), url(u) { ++emCurso(); }
    // False once the login it was started in has ended.
    bool lembrada() const { return geracaoInicio == geracao() && pai; }
    ~abertura() { --emCurso(); }
    Q_DISABLE_COPY(abertura)
};

// The opener programs running. They are no window's children: closing a window must not kill the
// browser an opener may still be running in the foreground; each goes when its program ends.
QHash<QProcess*, std::shared_ptr<abertura>>& correntes()
{
    static QHash<QProcess*, std::shared_ptr<abertura>> c;
    return c;
}

// The program that opens addresses on this desktop; empty where the platform opens them itself and
// says at once whether it did.
QString programaAbridor()
{
    if (!programaInstalado().isEmpty())
        return programaInstalado();
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without it Qt looks for a browser of its own, and says at once when it finds none.
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
#else
    return QString();
#endif
}

// While the desktop is asked without an opener of ours: Qt's own warning that it found no program
// for the address names the address (which may carry what the person typed) on the terminal; the
// person is told in a box of ours instead, and the log names the failure. Every other message goes on.
QtMessageHandler& manipuladorAnterior()
{
    static QtMessageHandler m = nullptr;
    return m;
}

void semAvisoDeLancador(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    static const char* const kAvisos[] = {"Unable to detect a launcher for ", "Unable to detect a web browser to launch ",
                                          "Launch failed (", "This plugin does not support QPlatformServices::"};
    if (tipo == QtWarningMsg)
        for (const char* a : kAvisos)
            if (texto.startsWith(QLatin1String(a)))
                return;
    // Qt gives its default handler back when none was installed.
    if (QtMessageHandler anterior = manipuladorAnterior())
        anterior(tipo, contexto, texto);
}

bool abrirNoDesktop(const QUrl& url)
{
    manipuladorAnterior() = qInstallMessageHandler(semAvisoDeLancador);
    const bool aberto = QDesktopServices::openUrl(url);
    qInstallMessageHandler(manipuladorAnterior());
    return aberto;
}

void avisar(QWidget* pai, const QString& titulo, const QUrl& url)
{
    // The address may carry what the person typed: the log names only its kind.
    SLOG("enderecoExterno::abrir", SDebug::ERRO, " %s%s\n", "nada abriu o endereco, esquema: ",
         qPrintable(url.scheme()));
    InterfaceUsuario::aviso(pai, titulo, enderecoExterno::textoFalha(url));
}

void terminou(QProcess* p, bool falhou)
{
    const std::shared_ptr<abertura> a = correntes().take(p);
    p->deleteLater();
    if (!a || !falhou || !a->lembrada())
        return;
    // The box opens from the event loop, outside every reader in the middle of a frame.
    sessaoLogin::depoisDasLeituras(a->pai, [a] {
        if (a->lembrada())
            avisar(a->pai, a->titulo, a->url);
    });
}

} // namespace

bool enderecoExterno::abrir(QWidget* pai, const QString& titulo, const QUrl& url)
{
    const QString programa = programaAbridor();
    if (programa.isEmpty()) {
        if (abrirNoDesktop(url))
            return true;
        avisar(pai, titulo, url);
        return false;
    }
    auto* p = new QProcess;
    correntes().insert(p, std::make_shared<abertura>(pai, titulo, url));
    // The address is the program's one argument, never read by a shell.
    p->setProgram(programa);
    p->setArguments({url.toString(QUrl::FullyEncoded)});
    // What the opener and the program it starts write goes where ours goes: a pipe nobody reads
    // would stop a browser that writes much.
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(p, &QProcess::errorOccurred, p, [p](QProcess::ProcessError erro) {
        if (erro == QProcess::FailedToStart)
            terminou(p, true);
    });
    QObject::connect(p, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), p,
                     [p](int codigo, QProcess::ExitStatus estado) {
                         terminou(p, estado != QProcess::NormalExit || codigo != 0);
                     });
    p->start(QIODevice::ReadOnly);
    return true;
}

QString enderecoExterno::textoFalha(const QUrl& url)
{
    if (url.isLocalFile())
        return tr("Nenhum programa deste computador abriu o arquivo:\n%1")
            .arg(QDir::toNativeSeparators(url.toLocalFile()));
    return tr("Nenhum navegador deste computador abriu o endereço:\n%1")
        .arg(url.toString(QUrl::FullyEncoded));
}

int enderecoExterno::aberturasEmCurso()
{
    return emCurso();
}

void enderecoExterno::esquecerAberturas()
{
    ++geracao();
}

void enderecoExterno::instalarPrograma(const QString& programa)
{
    programaInstalado() = programa;
}
