#ifndef ENDERECOEXTERNO_H
#define ENDERECOEXTERNO_H

#include <QCoreApplication>
#include <QString>

class QUrl;
class QWidget;

// Hands a web address or a file to the desktop's own program (the browser, the program the file's
// kind opens with). When nothing opens it (no browser, no program for the file), the person is told
// so through the prompt seam, with the address or the file's path, in a box under 'titulo'.
//
// Where the desktop opens things through a program of its own (xdg-open), that program runs with
// the address as its one argument, and only its end tells whether anything opened it: the window
// goes on meanwhile, and the box, when it fails, opens once no connection's reader is running. The
// end of a login forgets the openers still running (esquecerAberturas): a late end shows nothing.
class enderecoExterno
{
    Q_DECLARE_TR_FUNCTIONS(enderecoExterno)
public:
    // False when it is known at once that nothing took it (the box is shown by then); true when
    // the desktop took it or its opener is running.
    static bool abrir(QWidget* pai, const QString& titulo, const QUrl& url);
    // The text of the box when nothing opens it.
    static QString textoFalha(const QUrl& url);
    // Openers still running, and failure boxes still to open.
    static int aberturasEmCurso();
    // The openers started so far tell nothing any more: those running go on, but neither their
    // ends nor a box still to open show anything.
    static void esquecerAberturas();
    // Tests run a program of their own in place of the desktop's opener; an empty name puts the
    // desktop's back.
    static void instalarPrograma(const QString& programa);
};

#endif // ENDERECOEXTERNO_H
