#ifndef PROGRAMAABRIDORTESTE_H
#define PROGRAMAABRIDORTESTE_H

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A program of the test's own in place of the desktop's opener, for as long as it lives: a script
// that notes the arguments of each call and ends with the status given (a negative one: killed by
// that signal). Held, the calls wait until it is let go.
class programaAbridorTeste
{
public:
    explicit programaAbridorTeste(int saida = 0);
    ~programaAbridorTeste();
    programaAbridorTeste(const programaAbridorTeste&) = delete;
    programaAbridorTeste& operator=(const programaAbridorTeste&) = delete;

    void definirSaida(int saida);
    void segurar();
    void soltar();
    // The calls so far, each one's arguments joined by a tab (one argument: the address alone).
    QStringList chamadas() const;
    // Waits until no opener runs and no failure box is still to open; then the calls.
    QStringList aoFim() const;
    // Forgets the calls so far (once they have ended).
    void limpar();
    // The script's path.
    QString programa() const;

private:
    QString arquivo(const char* nome) const;
    QTemporaryDir m_pasta;
};

#endif // PROGRAMAABRIDORTESTE_H
