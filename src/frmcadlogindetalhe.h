#ifndef FRMCADLOGINDETALHE_H
#define FRMCADLOGINDETALHE_H

#include <QDialog>
#include <QVector>

#include <cstdint>

class QCheckBox;
class cliConf;
namespace Ui {
class dlgCadLoginDetalhe;
}

// The login editor: one login's name, person, e-mail, password, and its window and command
// rights as one check box per bit. It never talks to the server: a save emits inserirLogin (a new
// login) or atualizarLogin (an existing one) towards the users register, which sends the request.
// The register builds one editor and reuses it; every use starts from a cleared form, and the
// form is cleared again when a use ends, so no password stays behind in it.
class frmCadLoginDetalhe : public QDialog
{
    Q_OBJECT
public:
    frmCadLoginDetalhe(QWidget* parent, cliConf* conf);
    ~frmCadLoginDetalhe() override;

    Ui::dlgCadLoginDetalhe* form() const { return ui; }
    uint32_t getLogoid() const { return logoid; }
    bool isEditando() const { return editando; }
    // The boxes of the rights tables, in table (bit) order.
    const QVector<QCheckBox*>& caixasJanela() const { return m_caixasJanela; }
    const QVector<QCheckBox*>& caixasComando() const { return m_caixasComando; }

    // Empties the fields and unchecks every box (also at logout).
    void limpar();

public slots:
    // Runs the editor modally: (0, false) adds a login, (logoid, true) edits the cached one.
    int exec(uint32_t logoid = 0, bool editando = false);
    void done(int resultado) override;

signals:
    void inserirLogin(const QString& login, const QString& nome, const QString& email, const QString& senha,
                      uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void atualizarLogin(uint32_t logoid, const QString& nome, const QString& email, const QString& senha,
                        uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);

private slots:
    void on_btnSalvar_clicked();
    void on_btnSelecionarVisualizar_clicked();
    void on_btnDesselecionarVisualizar_clicked();
    void on_btnSelecionarComandos_clicked();
    void on_btnDesselecionarComandos_clicked();
    void on_chkVisJanCadSequenciaMacroRb72_toggled(bool checked);

private:
    void marcarJanela(bool marcado);
    void marcarComandos(bool marcado);
    void recusar(QWidget* campo, const QString& texto);

    Ui::dlgCadLoginDetalhe* ui;
    cliConf* conf;
    uint32_t logoid = 0;
    bool editando = false;
    QVector<QCheckBox*> m_caixasJanela;
    QVector<QCheckBox*> m_caixasComando;
};

#endif // FRMCADLOGINDETALHE_H
