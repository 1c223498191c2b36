#ifndef DADOSMACRORB72_H
#define DADOSMACRORB72_H

#include "dadosmacrorb72campo.h"

#include <QList>
#include <QString>

// One RB72 macro (table macro_teclado_rb72) with the fields of its form, in the order appended.
class dadosMacroRb72
{
public:
    dadosMacroRb72();
    dadosMacroRb72(quint32 id, const QString& nome, const QString& conteudo, const QString& macro,
                   quint8 inicial);

    quint32 getId() const { return m_id; }
    QString getNome() const { return m_nome; }
    QString getConteudo() const { return m_conteudo; }
    QString getMacro() const { return m_macro; }
    quint8 getInicial() const { return m_inicial; }
    QList<dadosMacroRb72Campo> getCampos() const { return m_campos; }

    // Appends one field at the end of the list.
    void insCampo(dadosMacroRb72Campo campo);

private:
    QString m_classe;
    quint32 m_id;
    QString m_nome;
    QString m_conteudo;
    QString m_macro;
    quint8 m_inicial;
    QList<dadosMacroRb72Campo> m_campos;
};

#endif // DADOSMACRORB72_H
