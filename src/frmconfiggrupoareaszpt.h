#ifndef FRMCONFIGGRUPOAREASZPT_H
#define FRMCONFIGGRUPOAREASZPT_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QLineEdit;
class cliConf;
namespace Ui
{
class dlgConfigGrupoAreasZpt;
}

// The names of the fifteen ZPT area groups: groups 1 and 2 carry fixed names, 3 to 5 their default
// texts, 6 to 15 the operator's (an empty one saved as its default text). Opening asks the server
// for the names and the reply shows the window.
class frmConfigGrupoAreasZpt : public QDialog
{
    Q_OBJECT
public:
    frmConfigGrupoAreasZpt(QWidget* parent, cliConf* conf);
    ~frmConfigGrupoAreasZpt() override;

    Ui::dlgConfigGrupoAreasZpt* ui;
    QLineEdit* edicao(int grupo) const { return m_edicoes.value(grupo - 1); }
    // The fixed name of groups 1 and 2 in the language in use; empty for the others.
    static QString nomeFixo(int grupo);

signals:
    void getConfigGrupoAreasZpt(QObject* solicitante);
    void insConfigGrupoAreasZpt(QObject* solicitante, QString strConfig);

public slots:
    void show();
    void getConfigGrupoAreasZptOk(uint16_t ticket, QStringList stlConfig);

private slots:
    void on_btnSalvar_clicked();

private:
    cliConf* m_conf;
    QList<QLineEdit*> m_edicoes; // group 1 first
};

#endif // FRMCONFIGGRUPOAREASZPT_H
