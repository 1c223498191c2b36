/*
 * Plays each file on its own QMediaPlayer and reports its outcome once. Both player signals lead
 * to the same closing lambda, which lowers the running count, releases the player and emits
 * terminado.
 */
#include "tocadorsom.h"

#include "sdebug.h"

#include <QMediaPlayer>
#include <QUrl>

tocadorSom::tocadorSom(QObject* parent) : QObject(parent)
{
}

void tocadorSom::tocar(const QString& arquivo)
{
    auto* player = new QMediaPlayer(this);
    ++m_tocando;
    auto fim = [this, player, arquivo](bool concluido) {
        // A failure may arrive through both signals; this mark on the player keeps the count from
        // dropping twice.
        if (player->property("fim").toBool())
            return;
        player->setProperty("fim", true);
        --m_tocando;
        // Deletion is deferred because this runs inside a signal of the player itself.
        player->deleteLater();
        if (!concluido)
            SLOG("tocadorSom::tocar", 2, " %s%s\n", "falha ao tocar ", qPrintable(arquivo));
        emit terminado(arquivo, concluido);
    };
    connect(player, &QMediaPlayer::mediaStatusChanged, this, [fim](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            fim(true);
        else if (status == QMediaPlayer::InvalidMedia)
            fim(false);
    });
    connect(player, qOverload<QMediaPlayer::Error>(&QMediaPlayer::error), this,
            [fim](QMediaPlayer::Error erro) {
                if (erro != QMediaPlayer::NoError)
                    fim(false);
            });
    player->setMedia(QUrl::fromLocalFile(arquivo));
    player->play();
}

#include "moc_tocadorsom.cpp"
