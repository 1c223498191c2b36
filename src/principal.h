#ifndef PRINCIPAL_H
#define PRINCIPAL_H

// The body of the program's entry: the client state, the settings store and the application
// object, the command line, the log, then one main window per language pass (a window that
// ends its event loop with CODIGO_REINICIAR is replaced by a new one in the new language).
// Returns the process exit code. src/main.cpp only calls it; tests and benchmarks run it too.
// 'preparar', when given, runs once the application object exists, before the command line is
// read (tests use it to stand up a server and answer the login dialog).
int executarOrvan(int argc, char** argv, void (*preparar)() = nullptr);

#include <QLocale>
#include <QString>
#include <QStringList>

class cliConf;

// The command line: -1 to go on, otherwise the exit code (the version, the help or an error
// was printed). Sets the log mask and file and the client state's port.
int lerOpcoes(const QStringList& argumentos, cliConf& conf, quint8& mascara, QString& arquivo);
// The version or the help, printed when asked for: the exit code (0), or -1 to go on. Needs no
// application object, so it runs before the display is opened.
int lerOpcoesInformativas(const QStringList& argumentos);
// The locale of a language pass: the client state's language, or the system's when it has
// none (a Spanish system also sets the client state's language to es_AR), mapped to a
// supported one.
QLocale escolherLocale(cliConf& conf, const QLocale& sistema);

// Exit code of a main window that asks to be rebuilt in a new language.
constexpr int CODIGO_REINICIAR = 55000;

#endif // PRINCIPAL_H
