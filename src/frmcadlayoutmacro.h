#ifndef FRMCADLAYOUTMACRO_H
#define FRMCADLAYOUTMACRO_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class cliConf;
class sButtonMacro;

// The QLTR macro-button layouts: 36 macros on 9 tabs ("F1" to "F9") of 4 keys, saved on the
// server as one configuration text, boarded onto vehicles with a QLTR terminal.
class frmCadLayoutMacro : public QDialog
{
    Q_OBJECT
public:
    frmCadLayoutMacro(QWidget* parent, cliConf* conf);

    // Read by the tests and the scenes: button 1..36.
    sButtonMacro* botao(int n) const { return m_botoes.value(n - 1); }
    QListWidget* lista() const { return lstwLayoutMacro; }
    // The configuration of the buttons as they stand.
    QString configuracao() const;

signals:
    void insLayoutMacro(QObject* solicitante, uint32_t acemoid, QString acemnome, QString configuracao);
    void getLayoutMacro(QObject* solicitante);
    void getDetalhesLayoutMacro(QObject* solicitante, uint32_t acemoid, QString nome);
    void excluirLayoutMacro(QObject* solicitante, uint32_t acemoid);
    void embarcarLayoutMacro(QObject* solicitante, uint32_t veioid, uint32_t acemoid);
    void desembarcarLayoutMacro(QObject* solicitante, uint32_t veioid);

public slots:
    void limpar();
    void show();
    void getLayoutMacroOk(uint16_t ticket, QList<uint32_t> acemoid, QStringList acemnomes, QStringList acemlogins);
    void getLayoutMacroDetalheOk(uint16_t ticket, QString configuracao);
    void insLayoutMacroOk(uint16_t ticket, uint32_t acemoid);

private slots:
    void btnAdicionar_clicked();
    void btnFechar_clicked();
    void btnSalvar_clicked();
    void btnExcluir_clicked();
    void btnEmbarcar_clicked();
    void btnDesembarcar_clicked();
    void layoutMacroSelecionada(QListWidgetItem* current, QListWidgetItem* previous);

private:
    uint32_t idAtual() const;

    cliConf* m_conf;
    QListWidget* lstwLayoutMacro;
    QComboBox* cboVeiculos;
    QPushButton* btnEmbarcar;
    QPushButton* btnDesembarcar;
    QLineEdit* ledtNome;
    QTabWidget* tabMacros;
    QVector<sButtonMacro*> m_botoes;
    // The layout whose save was taken, chosen again once the list comes back.
    uint32_t m_idSalvo = 0;
};

#endif // FRMCADLAYOUTMACRO_H
