/*
 * Carries a sequence's id and name as a small value type; it holds no list of the macros that
 * belong to the sequence.
 */
#ifndef DADOSSEQUENCIAMACRORB72_H
#define DADOSSEQUENCIAMACRORB72_H

#include <QString>

// One RB72 macro sequence (table sequenciamento_macros).
class dadosSequenciaMacroRb72
{
public:
    dadosSequenciaMacroRb72();
    dadosSequenciaMacroRb72(quint32 id, const QString& nome);

    quint32 getId() const { return m_id; }
    QString getNome() const { return m_nome; }

private:
    QString m_classe;
    quint32 m_id;
    QString m_nome;
};

#endif // DADOSSEQUENCIAMACRORB72_H
