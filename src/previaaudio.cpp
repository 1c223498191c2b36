/*
 * Turns a message id and a speed into the audio files a vehicle would speak, queues them in a
 * media player, and fills the combo boxes that list the messages. The static helpers give the
 * locale name, the data folder with its recordings and the file paths; a player constructed from
 * those paths waits for its caller to start it.
 */
#include "previaaudio.h"

#include "pastasprograma.h"
#include "traducao.h"

#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QMediaPlaylist>
#include <QUrl>
#include <QVector>

#include <algorithm>

PreviaAudio::PreviaAudio(const QStringList& arquivos, QObject* parent)
    : QMediaPlayer(parent), m_lista(new QMediaPlaylist(this))
{
    for (const QString& arquivo : arquivos)
        m_lista->addMedia(QUrl::fromLocalFile(arquivo));
    m_lista->setCurrentIndex(0);
    setPlaylist(m_lista);
    setVolume(100);
}

QStringList PreviaAudio::arquivos(const QString& pasta, const QString& locale, int idMensagem, int velocidade)
{
    // Paths are composed without looking at the disk: folder "/d", locale "pt_BR", id 7 and speed
    // 80 give "/d/audios/pt_BR/7.mp3" and "/d/audios/pt_BR/v_80.mp3".
    const QString base = QDir(pasta).filePath(QStringLiteral("audios/") + locale + QLatin1Char('/'));
    QStringList lista;
    if (idMensagem > 0)
        lista << base + QString::number(idMensagem) + QStringLiteral(".mp3");
    if (velocidade > 0)
        lista << base + QStringLiteral("v_") + QString::number(velocidade) + QStringLiteral(".mp3");
    return lista;
}

QString PreviaAudio::pastaGravacoes(const QString& locale)
{
    // The recordings of the language; else wherever recordings are (the preview then finds none).
    for (const QString& gravacoes : {QStringLiteral("audios/") + locale, QStringLiteral("audios")}) {
        const QString achada = pastasPrograma::localizar(gravacoes);
        // Cuts the searched name and the slash before it: "/d/audios/pt_BR" loses 12 + 1
        // characters and leaves "/d".
        if (!achada.isEmpty())
            return achada.left(achada.size() - gravacoes.size() - 1);
    }
    return pastasPrograma::dadosInstalados();
}

QString PreviaAudio::localePrograma()
{
    return Traducao::localeSuportado(QLocale()).name();
}

void PreviaAudio::preencherMensagens(QComboBox* lista, const MapIntStr* mensagens)
{
    // Listeners of the combo must not take the refill for a user's choice; the earlier blocking
    // state is put back on both ways out.
    const bool bloqueado = lista->blockSignals(true);
    lista->clear();
    if (!mensagens) {
        lista->blockSignals(bloqueado);
        return;
    }
    struct entrada
    {
        qint32 id;
        QString texto;
    };
    QVector<entrada> entradas;
    entradas.reserve(mensagens->size());
    for (auto it = mensagens->cbegin(); it != mensagens->cend(); ++it) {
        if (it.key() != 0)
            entradas.push_back({it.key(), it.value()});
    }
    QCollator ordem(Traducao::localeSuportado(QLocale()));
    // The map iterates by ascending id, so a stable sort keeps equal texts in id order.
    std::stable_sort(entradas.begin(), entradas.end(),
                     [&ordem](const entrada& a, const entrada& b) { return ordem.compare(a.texto, b.texto) < 0; });
    for (const entrada& e : entradas)
        lista->addItem(e.texto, e.id);
    lista->blockSignals(bloqueado);
}
