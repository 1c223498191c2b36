#ifndef TREGISTROTERMINAL_H
#define TREGISTROTERMINAL_H

#include <QByteArray>

class TRegistroMacro;

// A record of the device file (962 bytes): one per macro, and a second one, its confirmation
// screen, behind every Segurança macro.
class TRegistroTerminal
{
public:
    static constexpr int Tamanho = 962;
    static constexpr quint16 DeslocamentoConfirmacao = 5000;

    // The form record of a macro.
    static QByteArray registroFormulario(const TRegistroMacro& macro);
    // The confirmation record of a Segurança macro.
    static QByteArray registroConfirmacao(const TRegistroMacro& macro);
    // Appends the device records of a macro (one or two) to `destino`.
    static void anexarRegistros(QByteArray& destino, const TRegistroMacro& macro);

    // Zero bytes before the last non-zero byte of a screen become spaces.
    static QByteArray telaDoTerminal(const QByteArray& tela);
};

#endif
