#ifndef FRMCADGRUPOEDIT_H
#define FRMCADGRUPOEDIT_H

#include <QDateTime>
#include <QDialog>
#include <QString>

class cliConf;

namespace Ui
{
class frmCadGrupoEdit;
}

// Adds ("novo"), renames ("editar") or deletes ("excluir") one driver group. Its requests go out
// through the client state's relays; the time stamp sent is the one of its opening.
class frmCadGrupoEdit : public QDialog
{
    Q_OBJECT
public:
    frmCadGrupoEdit(QWidget* parent, cliConf* conf, int32_t idGrupo, const QString& nomeGrupo, const QString& tipo);
    ~frmCadGrupoEdit() override;

    QString tipo() const { return m_tipo; }
    QDateTime dataHora() const { return m_dataHora; }
    // The name the save sent (once accepted).
    QString nome() const { return m_nomeGrupo; }

signals:
    void salvarEditarGrupoMotorista(QObject* solicitante, int32_t idCliente, int32_t idGrupo, QString nome,
                                    QDateTime data);
    void excluirGrupoMotorista(QObject* solicitante, int32_t idCliente, int32_t idGrupo, QDateTime data);
    void getMotoristaGrupo(QObject* solicitante, int32_t idGrupo, int32_t idCliente);

private slots:
    void on_btnSalvar_clicked();

private:
    bool verificar();

    Ui::frmCadGrupoEdit* ui;
    cliConf* conf;
    QString m_tipo;
    int32_t m_idCliente = 0;
    int32_t m_idGrupo = 0;
    QString m_nomeGrupo;
    QDateTime m_dataHora;
};

#endif // FRMCADGRUPOEDIT_H
