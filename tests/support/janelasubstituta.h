#ifndef JANELASUBSTITUTA_H
#define JANELASUBSTITUTA_H

#include "registrojanelas.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <cstdint>

class cliConf;
class QAction;

// A stand-in window that tests put into a real registry row (the drivers register's): a
// request with its reply, the follow-up of an accepted command and the logout's clear, counted.
class janelaSubstituta : public QDialog
{
    Q_OBJECT

public:
    janelaSubstituta(QWidget* pai, cliConf* conf);
    static QWidget* fabricar(const contextoJanela& c);

    QList<uint16_t> tickets;
    int limpezas = 0;
    int senhas = 0;

signals:
    void getListaMotoristas(QObject* solicitante);
    void exibirSenhaMotorista(QObject* solicitante, uint32_t motooid);

public slots:
    void getListaMotoristasOk(QList<QStringList> lista, uint16_t ticket);
    void limpar() { ++limpezas; }
    void mostrarSenhaMotorista() { ++senhas; }
};

#endif // JANELASUBSTITUTA_H
