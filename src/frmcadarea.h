#ifndef FRMCADAREA_H
#define FRMCADAREA_H

#include "slistamapa.h"

#include <QList>
#include <QString>

#include <cstdint>

class QPushButton;
class cliConf;

// The polygon areas of the client, for one map: add (drawn on the map), show on or take off
// the map, delete on the server. Built by its map; every show reloads the list from the server.
class frmCadArea : public sListaMapa
{
    Q_OBJECT
public:
    frmCadArea(QWidget* parent, cliConf* conf);

    QString nomeClasse;
    QPushButton* btnSelTodos = nullptr;

signals:
    void getAreas(QObject* solicitante);
    void excluirArea(QObject* solicitante, uint32_t eveoid);
    void adicionarArea();
    void exibirArea(QList<uint32_t> areoid);
    void removerArea(QList<uint32_t> areoid);

public slots:
    void show();
    void getAreasOk(uint16_t ticket);
    void limpar();

private slots:
    void adicionar();
    void exibir();
    void remover();
    void btnSelTodos_clicked();
    void excluir();
    void carregaAreas();
    void edtFiltro_textChanged(QString arg1);
    void janela_finished(int resultado);
};

#endif // FRMCADAREA_H
