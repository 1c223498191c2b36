#ifndef ACIONADORCOMANDOS_H
#define ACIONADORCOMANDOS_H

#include "protocoloteste.h"

#include <QList>
#include <QString>

class sessaoTeste;

// Runs vehicle commands of a logged-in session as an operator does, and collects the frames
// they send.
class acionadorComandos
{
public:
    explicit acionadorComandos(sessaoTeste& s) : m_s(s) {}

    // Right-clicks the vehicle's row and chooses an entry through the menu seam: by path of
    // shown texts when one is given, else by object name. When the menu does not offer it and
    // 'direto' is set, the entry is triggered by its object name from the menu just built.
    // False when it could not be run.
    bool escolher(quint32 veioid, const QString& nome, const QString& caminho = QString(), bool direto = false);
    // The command frames the central received since the last call: those before a marker
    // request that is sent after them on the same connection.
    QList<quadroTeste> quadros();

    static constexpr quint32 kMarcador = 999999;

private:
    sessaoTeste& m_s;
};

#endif // ACIONADORCOMANDOS_H
