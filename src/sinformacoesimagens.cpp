/*
 * Holds the data of one image: the constructor copies the given values and marks the picture as
 * not received, and picture and received flag arrive later through two independent setters.
 */
#include "sinformacoesimagens.h"

SInformacoesImagens::SInformacoesImagens(QObject* parent, const QString& data, quint32 idImagem, quint8 imagemOk,
                                         quint8 resolucao, quint8 camera, const QStringList& entradas,
                                         const QStringList& saidas, const QStringList& informacoes)
    : QObject(parent), m_data(data), m_idImagem(idImagem), m_imagemOk(imagemOk), m_imagemRecebida(0),
      m_resolucao(resolucao), m_camera(camera), m_entradas(entradas), m_saidas(saidas), m_informacoes(informacoes)
{
}

#include "moc_sinformacoesimagens.cpp"
