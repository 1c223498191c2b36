#ifndef TOCADORSOM_H
#define TOCADORSOM_H

#include <QObject>
#include <QString>

// Plays sound files asynchronously: each call gets a player of its own, so a second sound does
// not cut the first. The player goes away when its sound ends or fails.
class tocadorSom : public QObject
{
    Q_OBJECT

public:
    explicit tocadorSom(QObject* parent = nullptr);

    void tocar(const QString& arquivo);
    int tocando() const { return m_tocando; }

signals:
    // A sound ended (concluido) or could not be played.
    void terminado(const QString& arquivo, bool concluido);

private:
    int m_tocando = 0;
};

#endif // TOCADORSOM_H
