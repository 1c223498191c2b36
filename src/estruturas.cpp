#include "estruturas.h"

bool stMacroAjustes::operator<(const stMacroAjustes& outro) const
{
    const bool valida = dataMacro.isValid();
    const bool outraValida = outro.dataMacro.isValid();
    if (valida != outraValida)
        return !valida;
    if (valida) {
        const qint64 ms = dataMacro.toMSecsSinceEpoch();
        const qint64 outroMs = outro.dataMacro.toMSecsSinceEpoch();
        if (ms != outroMs)
            return ms < outroMs;
    }
    return tipo < outro.tipo;
}
