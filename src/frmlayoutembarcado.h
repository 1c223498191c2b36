#ifndef FRMLAYOUTEMBARCADO_H
#define FRMLAYOUTEMBARCADO_H

#include "dadosveiculo.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;
namespace Ui
{
class dlgLayoutEmbarcado;
}

// The RB72 macros boarded on a vehicle now, with the status of the last boarding: the operator
// picks one to open its form. The main window fills it from the reply and runs it; the list and
// the last choice stay between runs.
class frmLayoutEmbarcado : public QDialog
{
    Q_OBJECT
public:
    frmLayoutEmbarcado(QWidget* parent, cliConf* conf);
    ~frmLayoutEmbarcado() override;

    void setNomeLayout(const QString& nome);
    // The rows of the reply and the vehicle the list is of, kept for the run (the main window
    // sends what is chosen: the window keeps no route to the server).
    void setDados(const QList<QStringList>& linhas, const dadosVeiculo& veiculo);
    const QList<QStringList>& linhas() const { return m_linhas; }
    const dadosVeiculo& veiculo() const { return m_veiculo; }
    void limparMacros();
    void adicionarMacro(const QString& texto);
    void setOidsMacros(const QStringList& oids);
    void setStatusEmbarque(char status, const QString& data);
    uint32_t getMttdoid() const { return mttdoid; }

public slots:
    void abrirFormulario();

private:
    Ui::dlgLayoutEmbarcado* ui;
    cliConf* m_conf;
    QStringList oidsMacros;
    QList<QStringList> m_linhas;
    dadosVeiculo m_veiculo;
    uint32_t mttdoid = 0;
};

#endif // FRMLAYOUTEMBARCADO_H
