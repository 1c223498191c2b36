#ifndef FRMCONFIGGRUPOPONTO_H
#define FRMCONFIGGRUPOPONTO_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QLineEdit;
class cliConf;
namespace Ui
{
class dlgConfigGrupoPonto;
}

// The names of the fifteen point groups: groups 1 and 2 carry fixed names, 3 to 5 none, 6 to 15
// the operator's. Opening asks the server for the names and the reply shows the window. The
// names can be saved only once this login has received all fifteen, so that a failed load never
// replaces the server's names with placeholders.
class frmConfigGrupoPonto : public QDialog
{
    Q_OBJECT
public:
    frmConfigGrupoPonto(QWidget* parent, cliConf* conf);
    ~frmConfigGrupoPonto() override;

    Ui::dlgConfigGrupoPonto* ui;
    QLineEdit* edicao(int grupo) const { return m_edicoes.value(grupo - 1); }

signals:
    void getConfigGrupoPonto(QObject* solicitante);
    void insConfigGrupoPonto(QObject* solicitante, QString strConfig);

public slots:
    void show();
    void getConfigGrupoPontoOk(uint16_t ticket, QStringList stlConfig);
    // Logout: the names of this login are forgotten and "Salvar" waits for the next load.
    void limpar();

private slots:
    void on_btnSalvar_clicked();

private:
    cliConf* m_conf;
    QList<QLineEdit*> m_edicoes; // group 1 first
};

#endif // FRMCONFIGGRUPOPONTO_H
