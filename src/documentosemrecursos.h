#ifndef DOCUMENTOSEMRECURSOS_H
#define DOCUMENTOSEMRECURSOS_H

#include <QImage>
#include <QTextDocument>

// A rich-text document for HTML written by the server: it loads nothing its text names. Every
// image (an <img>, a background) is one transparent pixel, and style sheets or any other
// resource are empty, so that neither a file, a device nor the network is ever opened for it.
// Set it on the viewer before the HTML.
class documentoSemRecursos : public QTextDocument
{
    Q_OBJECT
public:
    explicit documentoSemRecursos(QObject* parent = nullptr);

    // The image every image resource reads as.
    static QImage imagemVazia();
    // How many resources were asked for (tests).
    int pedidos() const { return m_pedidos; }

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    int m_pedidos = 0;
};

#endif // DOCUMENTOSEMRECURSOS_H
