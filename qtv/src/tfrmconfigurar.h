#ifndef TFRMCONFIGURAR_H
#define TFRMCONFIGURAR_H

#include "tregistromacro.h"

#include <QDialog>

class GradeCaracteres;
class ModeloTela;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QStatusBar;
class QTabWidget;
class QTreeWidget;
class TfrmMain;

// The macro configuration form: the macro's data, its form screen with typed input fields, the
// validations, automations and violations with their reactions, the next macros F0-F9 and the
// confirmation screen. The controls are filled from `macro` at the first activation; OK writes
// them back into it and rebuilds the graph's links; Cancel leaves it untouched. The screens'
// typing rules live in ModeloTela; the form wires keys, presses and the field menu to it.
class TfrmConfigurar : public QDialog
{
    Q_OBJECT

public:
    static constexpr int NumeroBitsReacao = 8;
    static constexpr int NumeroBitsValidacao = 16;
    static constexpr int MaximoAutomacoes = 9;

    explicit TfrmConfigurar(TfrmMain* principal);

    TRegistroMacro* macro = nullptr; // set before the form is shown

    // Fills the controls from `macro`; only the first call acts.
    void FormActivate();
    void AjustarTipoMacro();
    static int TipoDoMarcador(char c);
    void MostrarStatusCampo();
    // The three acronym bytes of slot Fk: the edit's characters, zero bytes behind.
    void GravarSiglaFuncao(int k);
    void MarcarObrigatorio(bool obrigatorio);
    void ApagarCampo();
    void btnValidarClick();
    // Writes the record and closes with OK; a bad "Número" or "Atalho" shows the error and
    // keeps the form open with every edit.
    void btnOkClick();
    int tipoCampo() const;
    // Cancel and the window's close button: with anything changed since the first activation,
    // asks before the edits are dropped; No keeps the form open with them.
    void reject() override;
    bool alterado() const;

    QLineEdit* edtNumero;
    QLineEdit* EdtNome;
    QLineEdit* edtAtalho;
    QLineEdit* medtSigla;
    QComboBox* cbbtipo;
    QRadioButton* rbSeguranca;
    QRadioButton* rbInformacao;
    QTabWidget* pgcMacro;
    ModeloTela* telaFormulario;
    ModeloTela* telaConfirmacao;
    GradeCaracteres* grdvwForm;
    GradeCaracteres* grdvwConfirma;
    QListWidget* chklstValidacao;
    QListWidget* chklstAutomacao;
    QTreeWidget* tvViolacao;
    QLineEdit* medtF[TRegistroMacro::Proximas];
    QPushButton* btnValidar;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
    QStatusBar* statConfigura;
    QLabel* paineisStatus[2];
    QMenu* pmCampo;

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QWidget* criarDados();
    void criarPaginas();
    void criarMenuCampo();
    QWidget* paginaSeguranca(QWidget* controle, int indice);
    void teclaFormulario(QKeyEvent* evento);
    void teclaConfirmacao(QKeyEvent* evento);
    void pressionar(ModeloTela* tela, int linha, int coluna, Qt::MouseButton botao);
    void mostrarMenuCampo(const QPoint& global);
    bool lerInteiro(QLineEdit* campo, bool vazioPermitido, int& valor);
    void avisar(const QString& texto);
    // Everything the controls hold that OK would write.
    QStringList estadoControles() const;

    TfrmMain* m_principal;
    bool m_ativado = false;
    QStringList m_estadoInicial;
    QStackedWidget* m_pilhas[4] = {};
};

#endif
