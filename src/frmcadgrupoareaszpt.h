#ifndef FRMCADGRUPOAREASZPT_H
#define FRMCADGRUPOAREASZPT_H

#include "listasmembros.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QListWidgetItem;
class cliConf;
namespace Ui
{
class dlgCadGrupoAreasZPT;
}

// The client's groups of ZPT areas: a name and up to 800 of the cached ZPT areas. Lists, creates,
// refills and deletes them, and boards a group onto the vehicle chosen in the window's combo (or
// takes the boarded areas off it).
class frmCadGrupoAreasZPT : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaximoAreas = 800;

    frmCadGrupoAreasZPT(QWidget* parent, cliConf* conf);
    ~frmCadGrupoAreasZPT() override;

    Ui::dlgCadGrupoAreasZPT* ui;

signals:
    void getAreasZpt(QObject* solicitante);
    void getGrupoAreasZpt(QObject* solicitante);
    void getAreasZptGrupo(QObject* solicitante, uint32_t gprarezptoid);
    void inserirGrupoAreasZpt(QObject* solicitante, uint32_t gprarezptoid, QString gprarezptnome,
                              QList<uint32_t> lstAreasZpt);
    void excluirGrupoAreasZpt(QObject* solicitante, uint32_t gprarezptoid);
    void embarcarGrupoAreasZpt(QObject* solicitante, uint32_t veioid, uint32_t gprarezptoid);
    void desembarcarGrupoAreasZPT(QObject* solicitante, uint32_t veioid);

public slots:
    void show();
    void limpar();
    void getGrupoAreasZptOk(uint16_t ticket, QList<uint32_t> gprarezptoids, QStringList gprarezptnomes);
    void getAreasZptGrupoOk(uint16_t ticket, QList<uint32_t> arezptoids, QStringList arezptnomes,
                            QStringList arezptdescricoes);
    void inserirGrupoAreasZptOk(uint16_t ticket, uint32_t gprarezptoid);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnExcluir_clicked();
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();
    void on_btnAreaAdi_clicked();
    void on_btnAreaExc_clicked();
    void on_btnSalvar_clicked();
    void on_lstwGrupoAreasZpt_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);

private:
    void carregarAreasFora();
    QList<listasMembros::membro> areasDoCache();

    cliConf* m_conf;
    std::unique_ptr<listasMembros> m_listas;
};

#endif // FRMCADGRUPOAREASZPT_H
