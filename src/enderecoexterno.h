#ifndef ENDERECOEXTERNO_H
#define ENDERECOEXTERNO_H

#include <QCoreApplication>
#include <QString>

#include <functional>

class QUrl;
class QWidget;

// Hands a web address or a file to the desktop's own program (the browser, the program the file's
// kind opens with). When nothing opens it (no browser, no program for the file), the person is told
// so through the prompt seam, with the address or the file's path, in a box under 'titulo'.
class enderecoExterno
{
    Q_DECLARE_TR_FUNCTIONS(enderecoExterno)
public:
    using abridor = std::function<bool(const QUrl&)>;

    // True when the desktop took it.
    static bool abrir(QWidget* pai, const QString& titulo, const QUrl& url);
    // The text of the box when nothing opens it.
    static QString textoFalha(const QUrl& url);
    // Tests put an opener of their own in place of the desktop's; an empty one puts the desktop's
    // back.
    static void instalar(abridor a);
};

#endif // ENDERECOEXTERNO_H
