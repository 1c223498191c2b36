#include "documentosemrecursos.h"

#include <QUrl>
#include <QVariant>

documentoSemRecursos::documentoSemRecursos(QObject* parent) : QTextDocument(parent) {}

QImage documentoSemRecursos::imagemVazia()
{
    static const QImage vazia = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.fill(Qt::transparent);
        return i;
    }();
    return vazia;
}

QVariant documentoSemRecursos::loadResource(int type, const QUrl& name)
{
    Q_UNUSED(name);
    ++m_pedidos;
    // An empty answer to an image would make the layout read the file itself: images always
    // get the blank pixel.
    if (type == QTextDocument::ImageResource)
        return imagemVazia();
    return QVariant();
}
