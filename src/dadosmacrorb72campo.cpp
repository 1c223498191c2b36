/*
 * Fills one form field's values at construction; no later call changes them singly, so a change
 * means assigning a whole new object.
 */
#include "dadosmacrorb72campo.h"

// The integers are zeroed by hand because they would otherwise hold indeterminate values.
dadosMacroRb72Campo::dadosMacroRb72Campo()
    : m_classe(QStringLiteral("dadosMacroRb72Campo")), m_id(0), m_macroId(0), m_tipo(0), m_funcao(0),
      m_coluna(0), m_obrigatorio(0)
{
}

dadosMacroRb72Campo::dadosMacroRb72Campo(quint32 id, quint32 macroId, quint16 tipo, quint8 funcao,
                                         quint16 coluna, quint8 obrigatorio)
    : m_classe(QStringLiteral("dadosMacroRb72Campo")), m_id(id), m_macroId(macroId), m_tipo(tipo),
      m_funcao(funcao), m_coluna(coluna), m_obrigatorio(obrigatorio)
{
}
