#ifndef FRMCADGRPMOTORISTA_H
#define FRMCADGRPMOTORISTA_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class cliConf;
class frmCadGrupoEdit;

namespace Ui
{
class frmCadGrpMotorista;
}

// The driver groups of the client's cache, with the way into the group editor (add, rename,
// delete). The list is reread from the cache after every group-list reply, whoever asked for it.
class frmCadGrpMotorista : public QDialog
{
    Q_OBJECT
public:
    frmCadGrpMotorista(QWidget* parent, cliConf* conf);
    ~frmCadGrpMotorista() override;

    // The part of a group name the editor shows: after the last "-", blanks simplified.
    static QString nomeParaEdicao(const QString& nome);

signals:
    void getGrupoMotoristas(QObject* solicitante);

public slots:
    void show();
    void getListaGrpMotoristas(QList<QStringList> lstGrupos, uint16_t nrTicket);
    void getListaGrpMotoristas(uint16_t nrComando, uint16_t nrTicket);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void editExcGrupo(QString tipo = QString());

private:
    void recarregar();
    // Runs the group editor, then reads the list again: the group saved, or the one the editor left
    // as it was, is chosen once the list shows it.
    void editar(frmCadGrupoEdit* editor, uint32_t id);

    Ui::frmCadGrpMotorista* ui;
    cliConf* conf;
    uint32_t idGrupo = 0;
    QString nomeGrupo;
    // The group to choose once the list shows it (its id, a new one's name).
    uint32_t m_idSalvo = 0;
    QString m_nomeSalvo;
};

#endif // FRMCADGRPMOTORISTA_H
