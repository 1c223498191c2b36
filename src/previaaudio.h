#ifndef PREVIAAUDIO_H
#define PREVIAAUDIO_H

// The desktop preview of what a vehicle will say for a route-sheet group or a direction arrow:
// the recorded message, then the spoken speed, played from the audio files installed with the
// program ("<folder>/audios/<locale>/<id>.mp3", then "v_<speed>.mp3", <folder> a data folder of
// pastasPrograma).

#include "estruturas.h"

#include <QMediaPlayer>
#include <QString>
#include <QStringList>

class QComboBox;
class QMediaPlaylist;

class PreviaAudio : public QMediaPlayer
{
    Q_OBJECT
public:
    // Ids above this are the client's own phrases: they have no audio file and are never previewed.
    static constexpr int kMaiorMensagemGravada = 10000;

    // A player of these files, in order, at full volume; it owns its playlist. Not started.
    explicit PreviaAudio(const QStringList& arquivos, QObject* parent = nullptr);

    // The files of one preview: the message's file when the id is above 0, then the speed's file
    // when the speed is above 0. 'pasta' is the data folder, 'locale' a locale name ("pt_BR").
    static QStringList arquivos(const QString& pasta, const QString& locale, int idMensagem, int velocidade);
    // The data folder whose "audios" holds the recordings of the locale: the first of the program's
    // data folders that does (pastasPrograma), else the first that has recordings at all, else the
    // installed one (nothing is heard then).
    static QString pastaGravacoes(const QString& locale);
    // The locale name of the program's audio folder (pt_BR, es_AR or en_GB).
    static QString localePrograma();

    // Fills a message list: every id other than 0, once, ordered by text as the program's locale
    // orders it (not the machine's), equal texts by ascending id; text shown, id as item data. The
    // list is cleared first, so a null map leaves it empty.
    static void preencherMensagens(QComboBox* lista, const MapIntStr* mensagens);

    QMediaPlaylist* listaReproducao() const { return m_lista; }

private:
    QMediaPlaylist* m_lista;
};

#endif // PREVIAAUDIO_H
