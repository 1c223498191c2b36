/*
 * Holds a client's id and contact texts as a plain value that can be copied freely. There are no
 * setters, so changing one field means building a new object and assigning it whole.
 */
#ifndef DADOSCLIENTE_H
#define DADOSCLIENTE_H

#include <QString>

// One client company that owns vehicles (table cliente).
class dadosCliente
{
public:
    dadosCliente();
    dadosCliente(quint32 clioid, const QString& nome, const QString& telefone, const QString& endereco);

    quint32 getClioid() const { return m_clioid; }
    QString getNome() const { return m_nome; }
    QString getTelefone() const { return m_telefone; }
    QString getEndereco() const { return m_endereco; }

private:
    QString m_classe;
    quint32 m_clioid;
    QString m_nome;
    QString m_telefone;
    QString m_endereco;
};

#endif // DADOSCLIENTE_H
