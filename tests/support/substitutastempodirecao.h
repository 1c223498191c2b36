#ifndef SUBSTITUTASTEMPODIRECAO_H
#define SUBSTITUTASTEMPODIRECAO_H

#include "registrojanelas.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <cstdint>

class cliConf;
struct stTempoDirecaoRegra;

// Stand-ins that tests put into the registry rows of the driving-time rule windows and of the
// drivers-to-groups editor: the requests those windows send and the replies they take, counted.

// In the rules window's row: show() asks for the rules, like the real window.
class regrasSubstituta : public QDialog
{
    Q_OBJECT

public:
    regrasSubstituta(QWidget* pai, cliConf* conf);
    static QWidget* fabricar(const contextoJanela& c);

    int mostrada = 0;
    QList<uint16_t> regras;      // getRegrasTempoDirecaoOk
    QList<uint16_t> insercoes;   // insereAtualizaRegraTempoDirecaoOK
    QList<uint16_t> alteracoes;  // atualizaRegraTempoDirecaoOK

signals:
    void getRegrasTempoDirecao(QObject* req);
    void inserirRegraTempoDirecao(QObject* req, int acao, stTempoDirecaoRegra* regra);
    void updateRegraTempoDirecao(QObject* req, int acao, stTempoDirecaoRegra* regra);
    void delRegraTempoDirecao(QObject* req, int acao, stTempoDirecaoRegra* regra);

public slots:
    void show();
    void getRegrasTempoDirecaoOk(uint16_t ticket, QList<stTempoDirecaoRegra>* lista);
    void insereAtualizaRegraTempoDirecaoOK(uint16_t ticket) { insercoes << ticket; }
    void atualizaRegraTempoDirecaoOK(uint16_t ticket) { alteracoes << ticket; }
};

// In the rules-to-groups window's row: show() asks for the rules (442) first.
class vinculoRegrasSubstituta : public QDialog
{
    Q_OBJECT

public:
    vinculoRegrasSubstituta(QWidget* pai, cliConf* conf);
    static QWidget* fabricar(const contextoJanela& c);

    int mostrada = 0;
    QList<uint16_t> regras; // getRegrasTDOk

signals:
    void getRegrasTD(QObject* req);

public slots:
    void show();
    void getRegrasTDOk(uint16_t ticket, QList<stTempoDirecaoRegra>* lista);
};

// In the drivers-to-groups editor's row: its exec() asks for the drivers' data and runs
// through the prompt seam. What every instance received is kept after it is gone.
class associarSubstituta : public QDialog
{
    Q_OBJECT

public:
    associarSubstituta(QWidget* pai, cliConf* conf);
    ~associarSubstituta() override;
    static QWidget* fabricar(const contextoJanela& c);

    static int criadas;
    static int destruidas;
    static QList<QList<QStringList>> respostas; // getDadosMotoristasOk, every instance

signals:
    void getDadosMotoristas(QObject* solicitante);

public slots:
    int exec() override;
    void getDadosMotoristasOk(uint16_t ticket, QList<QStringList> lista);
};

#endif // SUBSTITUTASTEMPODIRECAO_H
