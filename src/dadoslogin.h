#ifndef DADOSLOGIN_H
#define DADOSLOGIN_H

#include <QString>
#include <QtGlobal>

// One login of the client company (table `login`), with its password and its three
// permission masks. The password stays in memory only; never log a row of this class.
class dadosLogin
{
public:
    dadosLogin();
    dadosLogin(quint32 logoid, const QString& login, const QString& nome, const QString& email,
               const QString& senha, quint64 permVisualizacao, quint64 permComandos, quint64 permEspecial);

    quint32 getLogoid() const { return m_logoid; }
    QString getLogin() const { return m_login; }
    QString getNome() const { return m_nome; }
    QString getEmail() const { return m_email; }
    QString getSenha() const { return m_senha; }
    quint64 getPermVisualizacao() const { return m_permVisualizacao; }
    quint64 getPermComandos() const { return m_permComandos; }
    quint64 getPermEspecial() const { return m_permEspecial; }

private:
    QString m_classe;
    quint32 m_logoid;
    QString m_login;
    QString m_nome;
    QString m_email;
    QString m_senha;
    quint64 m_permVisualizacao;
    quint64 m_permComandos;
    quint64 m_permEspecial;
};

#endif // DADOSLOGIN_H
