#ifndef FRMCADROTA_H
#define FRMCADROTA_H

#include "ponto.h"
#include "slistamapa.h"

#include <QList>
#include <QString>

#include <cstdint>

class QDialog;
class cliConf;

// The routes of the client, for one map: draw a new one, open one on the map to edit or to
// show, take the drawn route off the map, delete on the server, and import routes from
// fixed-column files (one route to plot, or many sent at once). Built by its map; every show
// reloads the list from the server.
class frmCadRota : public sListaMapa
{
    Q_OBJECT
public:
    frmCadRota(QWidget* parent, cliConf* conf);

    QString nomeClasse;
    // The radius dialog of the multi-route import (spbRaio, btnOk, btnCancelar), owned by the
    // caller.
    QDialog* criarDialogoRaio();

signals:
    void adicionarRota();
    void removerRota();
    void getRotas(QObject* solicitante);
    void getPontosRota(QObject*, uint32_t rotoid, bool editar);
    void excluirRota(QObject*, uint32_t eveoid);
    void criarRotaPontos(QList<double> lstLatitudes, QList<double> lstLongitudes);
    void inserirRota(QObject*, QString rotnome, uint32_t rotraio, QList<ponto> lstPontos, bool forcar);

public slots:
    void show();
    void getRotasOk(uint16_t ticket);
    void limpar();

private slots:
    void adicionar();
    void editar();
    void exibir();
    void remover();
    void excluir();
    void carregaRotas();
    void importar();
    void importarVarias();
    void edtFiltro_textChanged(QString arg1);
    void janela_finished(int resultado);

private:
    void abrirRota(bool editar);
    // The chosen file's lines, or false (after the "Arquivo" box, or silently when cancelled).
    bool lerArquivo(QStringList* linhas);
};

#endif // FRMCADROTA_H
