#ifndef APLICACAOQTV_H
#define APLICACAOQTV_H

#include <QApplication>

class QLocale;

// The application object: every error that escapes an event handler ends in the error box,
// and the program goes on.
class AplicacaoQtv : public QApplication
{
public:
    AplicacaoQtv(int& argc, char** argv);

    bool notify(QObject* destino, QEvent* evento) override;

    // Registers the translations built into the library.
    static void iniciarRecursos();
    // Installs the translations of the language of `local` in place of any installed before:
    // Qt's own texts, and the editor's (Portuguese needs none).
    static void instalarTraducao(const QLocale& local);
    static void removerTraducao();
};

#endif
