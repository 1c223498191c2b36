#include "frmprogresso.h"

#include "sdebug.h"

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
}

#include "moc_frmprogresso.cpp"
