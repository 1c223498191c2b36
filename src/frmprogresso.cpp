#include "frmprogresso.h"

#include "sdebug.h"

#include <QFontMetrics>

frmProgresso::frmProgresso(QWidget* parent, cliConf* conf_)
    : QProgressDialog(parent), classe(QStringLiteral("frmProgresso")), conf(conf_)
{
    SLOG("frmProgresso::frmProgresso", SDebug::ENTRADA, " %s", "> Criando objeto");
    setWindowTitle(tr("Processo de login"));
    setWindowModality(Qt::WindowModal);
    // A progress dialog shows itself after a delay; the main window shows and hides it.
    setAutoReset(false);
    setAutoClose(false);
    reset();
    ajustarLargura();
}

void frmProgresso::conectando(const QString& servidor, quint16 porta)
{
    setRange(0, 0);
    setLabelText(tr("Conectando ao servidor %1, porta %2...").arg(servidor).arg(porta));
    ajustarLargura();
}

void frmProgresso::aguardandoResposta()
{
    setRange(0, 0);
    setLabelText(tr("Aguardando a resposta do servidor..."));
}

void frmProgresso::ajustarLargura()
{
    // The title bar draws the title beside the window's icon and buttons: leave room for
    // those (about six lines of text high) as well as for the whole title.
    const QFontMetrics fm(font());
    const int titulo = fm.horizontalAdvance(windowTitle()) + 6 * fm.height();
    setMinimumWidth(qMax(titulo, minimumSizeHint().width()));
}

#include "moc_frmprogresso.cpp"
