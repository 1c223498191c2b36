/*
 * Turns image bytes or a file into a result that holds either the picture or the reason it was
 * refused; decodificarArquivo checks the file's size and leaves the decoding to decodificar.
 */
#include "imagemsegura.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace imagemSegura
{

resultado decodificar(const QByteArray& bytes, const char* formato, const QSize& maximo)
{
    // The reason starts as falha::formato, so the early returns that set nothing report a format
    // failure.
    resultado r;
    QByteArray copia(bytes); // QBuffer needs a non-const array; the copy shares the data
    QBuffer buffer(&copia);
    if (!buffer.open(QIODevice::ReadOnly))
        return r;
    QImageReader leitor(&buffer, formato);
    leitor.setDecideFormatFromContent(false);
    leitor.setAutoTransform(false);
    if (!leitor.canRead())
        return r;
    r.tamanho = leitor.size();
    if (!r.tamanho.isValid() || r.tamanho.isEmpty())
        return r;
    if (r.tamanho.width() > maximo.width() || r.tamanho.height() > maximo.height()) {
        r.motivo = falha::tamanho;
        return r;
    }
    QImage imagem;
    // The decoded size must match the header's, since the limit above was checked against the
    // header alone.
    if (!leitor.read(&imagem) || imagem.isNull() || imagem.size() != r.tamanho)
        return r;
    r.imagem = imagem;
    r.motivo = falha::nenhuma;
    return r;
}

resultado decodificarArquivo(const QString& caminho, const char* formato, const QSize& maximo, qint64 maximoBytes)
{
    resultado r;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        r.motivo = falha::arquivo;
        return r;
    }
    if (arquivo.size() > maximoBytes)
        return r;
    return decodificar(arquivo.read(maximoBytes + 1), formato, maximo);
}

} // namespace imagemSegura
