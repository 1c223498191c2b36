#ifndef SINFORMACOESIMAGENS_H
#define SINFORMACOESIMAGENS_H

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>

// One camera image of the camera-image report, as that report's parser builds it.
class SInformacoesImagens : public QObject
{
    Q_OBJECT
public:
    SInformacoesImagens(QObject* parent, const QString& data, quint32 idImagem, quint8 imagemOk, quint8 resolucao,
                        quint8 camera, const QStringList& entradas, const QStringList& saidas,
                        const QStringList& informacoes);

    QString getData() const { return m_data; }
    quint32 getIdImagem() const { return m_idImagem; }
    QPixmap getImagem() const { return m_imagem; }
    quint8 getImagemOk() const { return m_imagemOk; }
    quint8 getImagemRecebida() const { return m_imagemRecebida; }
    quint8 getResolucao() const { return m_resolucao; }
    // 1 to 4 one camera, 5 all cameras.
    quint8 getCamera() const { return m_camera; }
    QStringList getEntradas() const { return m_entradas; }
    QStringList getSaidas() const { return m_saidas; }
    QStringList getInformacoes() const { return m_informacoes; }

    void setImagem(const QPixmap& imagem) { m_imagem = imagem; }
    void setImagemRecebida(quint8 recebida) { m_imagemRecebida = recebida; }

private:
    QString m_data;           // the first value of the image's row (display date)
    quint32 m_idImagem;       // the id by which the image is fetched
    QPixmap m_imagem;         // empty until received
    quint8 m_imagemOk;        // the image is available on the server
    quint8 m_imagemRecebida;  // the image has been received
    quint8 m_resolucao;
    quint8 m_camera;
    QStringList m_entradas;
    QStringList m_saidas;
    QStringList m_informacoes; // the row's values
};

#endif // SINFORMACOESIMAGENS_H
