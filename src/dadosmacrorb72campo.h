/*
 * Carries one form field as a plain copyable value that dadosMacroRb72 gathers in its list through
 * insCampo.
 */
#ifndef DADOSMACRORB72CAMPO_H
#define DADOSMACRORB72CAMPO_H

#include <QString>

// One field of an RB72 macro's form (table detalhe_macro_teclado_rb72).
class dadosMacroRb72Campo
{
public:
    dadosMacroRb72Campo();
    dadosMacroRb72Campo(quint32 id, quint32 macroId, quint16 tipo, quint8 funcao, quint16 coluna,
                        quint8 obrigatorio);

    quint32 getId() const { return m_id; }
    // Names the owning macro by id. insCampo does not compare it with the macro's own id, so the
    // caller has to match them.
    quint32 getMacroId() const { return m_macroId; }
    quint16 getTipo() const { return m_tipo; }
    quint8 getFuncao() const { return m_funcao; }
    quint16 getColuna() const { return m_coluna; }
    quint8 getObrigatorio() const { return m_obrigatorio; }

private:
    QString m_classe;
    quint32 m_id;
    quint32 m_macroId;
    quint16 m_tipo;
    quint8 m_funcao;
    quint16 m_coluna;
    quint8 m_obrigatorio;
};

#endif // DADOSMACRORB72CAMPO_H
