#ifndef FRMENVIARFORMULARIORB72_H
#define FRMENVIARFORMULARIORB72_H

#include "dadosveiculo.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QRegularExpressionValidator;
class QVBoxLayout;
class cliConf;
class dadosMacroRb72;
namespace Ui
{
class dlgEnviarFormularioRB72;
}

// One input of a form built from a macro.
struct stCampoFormulario
{
    // 0 decimal, 1 numeric, 2 text, 3 selection, 4 check, 5 date, 6 time
    quint8 tipo = 0;
    QWidget* widget = nullptr;
    bool obrigatorio = false;
    // A password: its value never goes to the log.
    bool senha = false;
};

// The form of one RB72 macro, filled by the operator and sent to a vehicle's terminal: one row of
// labels and inputs per macro line, the reply macro, the mandatory checks on OK and the message
// that carries the values. It sends nothing itself: the main window reads the message.
class frmEnviarFormularioRB72 : public QDialog
{
    Q_OBJECT
public:
    frmEnviarFormularioRB72(QWidget* parent, cliConf* conf);
    ~frmEnviarFormularioRB72() override;

    void setDadosEnvio(uint32_t mttdoid, const QList<QStringList>& lsttodas, uint32_t veioid);
    void setMacro(const dadosMacroRb72& macro);
    QString criarMensagem();
    uint32_t getOidResposta() const { return oidResposta; }
    QList<QStringList> getLstTodas() const { return lsttodas; }
    const QList<stCampoFormulario>& getCampos() const { return campos; }
    QStringList getOidsResposta() const { return lstOidsResposta; }

public slots:
    void on_btnOk_clicked();

private slots:
    void on_cmbResposta_currentIndexChanged(int index);

private:
    void processarMacro(const QString& macro);
    // False when the line's fields went past what a terminal's form holds (the rest is not built).
    bool processarLinhaMacro(const QString& linha);
    void avisarExcesso();
    void carregarMacrosResposta(const QList<QStringList>& linhas);

    Ui::dlgEnviarFormularioRB72* ui;
    cliConf* m_conf;
    dadosVeiculo vei;
    uint32_t mttdoid = 0;
    uint32_t oidResposta = 0;
    QList<stCampoFormulario> campos;
    QList<QStringList> lsttodas;
    QVBoxLayout* layoutCampos;
    QStringList lstOidsResposta;
    // The macro had more lines or fields than a terminal's form holds: only those are built, and
    // the form cannot be sent.
    bool m_excedeFormulario = false;
    QRegularExpressionValidator* m_validadorTexto;
    QRegularExpressionValidator* m_validadorDigitos;
    QRegularExpressionValidator* m_validadorDecimal;
};

#endif // FRMENVIARFORMULARIORB72_H
