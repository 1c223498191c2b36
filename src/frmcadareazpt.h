#ifndef FRMCADAREAZPT_H
#define FRMCADAREAZPT_H

#include "slistamapa.h"

#include <QList>
#include <QString>

#include <cstdint>

class cliConf;
class dadosAreaZpt;
namespace Ui
{
class dlgCadAreaZpt;
}

// The rectangular ZPT areas of the client, for one map: add and edit (in the map's ZPT
// editor), show on or take off the map, delete on the server. Built by its map; every show
// reloads the list from the server.
class frmCadAreaZpt : public sListaMapa
{
    Q_OBJECT
public:
    frmCadAreaZpt(QWidget* parent, cliConf* conf);
    ~frmCadAreaZpt() override;

    Ui::dlgCadAreaZpt* ui;
    QString nomeClasse;

signals:
    void getAreasZpt(QObject* solicitante);
    void excluirAreaZpt(QObject* solicitante, uint32_t arezptoid);
    void adicionarAreaZpt();
    void exibirAreaZpt(QList<uint32_t> arezptoid);
    void removerAreaZpt(QList<uint32_t> arezptoid);
    void editarAreaZpt(dadosAreaZpt& areaZpt);

public slots:
    void limpar();
    void show();
    void getAreasZptOk(uint16_t ticket);
    void carregaAreasZpt();

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnSelecTodos_clicked();
    void on_btnExibir_clicked();
    void on_btnRemover_clicked();
    void on_btnExcluir_clicked();
    void on_edtFiltro_textChanged(const QString& arg1);
    void on_dlgCadAreaZpt_finished(int result);
};

#endif // FRMCADAREAZPT_H
