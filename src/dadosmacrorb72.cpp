/*
 * Holds a macro's scalar values, fixed at construction, and a field list that grows by one append
 * at a time.
 */
#include "dadosmacrorb72.h"

#include "sdebug.h"

#include <utility>

dadosMacroRb72::dadosMacroRb72()
    : m_classe(QStringLiteral("dadosMacroRb72")), m_id(0), m_inicial(0)
{
}

dadosMacroRb72::dadosMacroRb72(quint32 id, const QString& nome, const QString& conteudo,
                               const QString& macro, quint8 inicial)
    : m_classe(QStringLiteral("dadosMacroRb72")), m_id(id), m_nome(nome), m_conteudo(conteudo),
      m_macro(macro), m_inicial(inicial)
{
    SLOG("dadosMacroRb72::dadosMacroRb72", 1, " %s\n", "dadosMacroRb72::dadosMacroRb72(5)");
}

// No check on ids or duplicates: the same field appended twice is kept twice.
void dadosMacroRb72::insCampo(dadosMacroRb72Campo campo)
{
    SLOG("dadosMacroRb72::insCampo", 1, " %s\n", "dadosMacroRb72::insCampo()");
    // The parameter is this call's own value, so moving from it leaves the caller's object intact.
    m_campos.append(std::move(campo));
}
