#ifndef IMAGEMSEGURA_H
#define IMAGEMSEGURA_H

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Decodes pictures that come from outside (a reply's bytes, a file the operator picks) in one
// given format only: the format is never guessed from the content, and the picture's size is read
// from its header and checked before a single pixel is decoded, so a small file cannot claim a
// huge canvas.
namespace imagemSegura
{
enum class falha { nenhuma, formato, tamanho, arquivo };

struct resultado
{
    QImage imagem;        // null unless falha is nenhuma
    falha motivo = falha::formato;
    QSize tamanho;        // the size the header declares (invalid when unreadable)
    bool ok() const { return motivo == falha::nenhuma; }
};

// 'formato' as Qt names it ("jpeg", "png" ...); 'maximo' the largest width and height accepted.
resultado decodificar(const QByteArray& bytes, const char* formato, const QSize& maximo);
// The file is read whole only when it is no larger than 'maximoBytes'.
resultado decodificarArquivo(const QString& caminho, const char* formato, const QSize& maximo,
                             qint64 maximoBytes = 16 * 1024 * 1024);
} // namespace imagemSegura

#endif // IMAGEMSEGURA_H
