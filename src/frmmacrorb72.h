#ifndef FRMMACRORB72_H
#define FRMMACRORB72_H

#include "textoterminal.h"

#include <QDialog>
#include <QString>

class cliConf;
namespace Ui
{
class dlgMacroRb72;
}

// The editor of one RB72 macro: its name and its text with bracketed fields. While the operator
// types it drops the characters the terminal cannot show, breaks lines at 40 columns, counts the
// characters (900 at most) and draws the screen as the terminal shows it. The register runs it
// per addition or change and, on acceptance, stores what it reads from it.
class frmMacroRb72 : public QDialog
{
    Q_OBJECT
public:
    frmMacroRb72(QWidget* parent, cliConf* conf, quint32 mttdoid, const QString& nome, const QString& macro);
    ~frmMacroRb72() override;

    // What the register reads after acceptance.
    QString texto() const;       // the entry text
    bool logout() const;         // "Utilizar como macro de logout" ticked
    QString nome() const;        // the name as stored (trimmed, inner blanks single)
    int contador() const { return m_contador; }

    // The checks of OK after the field count; shows the first failure.
    bool verificarMacro();
    QString conteudo() const;
    // The save pass: writes the field rows (and the logout row) of the entry text under 'mttdoid'.
    void gravar(quint32 mttdoid);
    // Puts a stored text in; a logout marker ticks the box instead of showing.
    void carregar(const QString& macro);

    static quint8 calcularCampoDecimal(const QString& corpo);
    static bool eliminarCarcEspeciais(QString& texto);
    static QString tratarTextoCampo(const QString& pedaco);

private slots:
    void on_tedtMacroEntrada_textChanged();
    void on_ledtNome_textChanged(const QString& texto);
    void on_btnOk_clicked();
    void on_btnTexto_clicked();
    void on_btnNumerico_clicked();
    void on_btnData_clicked();
    void on_btnHora_clicked();
    void on_btnChecagem_clicked();
    void on_btnDecimal_clicked();
    void on_btnLogin_clicked();
    void on_btnSenha_clicked();
    void on_btnOculto_clicked();
    void on_btnSelecao_clicked();
    void on_chkLogout_clicked(bool checked);

private:
    void tratarTexto();
    textoTerminal::ajuste passar(const QString& texto, int cursor) const;
    void exibir(const QString& texto, int cursor);
    void concluirPasse(const textoTerminal::ajuste& a);
    void mudar(const QString& texto, int cursor);
    void tratarMacro(quint32 mttdoid);
    void tratarMacroCampo(const QString& corpo, int coluna, quint32 mttdoid);
    void inserirCampo(char letra);
    void definirFonte();

    Ui::dlgMacroRb72* ui;
    QString m_classe;
    cliConf* m_conf;
    quint32 m_mttdoid;
    int m_selecao = 0;
    bool m_gravando = false;
    int m_contador = 0;
    QString m_ultimoAceito;
    int m_cursorAceito = 0;
};

#endif // FRMMACRORB72_H
