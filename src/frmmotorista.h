#ifndef FRMMOTORISTA_H
#define FRMMOTORISTA_H

#include <QDialog>
#include <QPixmap>
#include <QString>

class QLineEdit;
class QWidget;
class cliConf;

namespace Ui
{
class dlgMotorista;
}

// One driver as the register hands it to the editor and reads it back after an accepted run.
struct stMotorista
{
    uint32_t motooid = 0;
    QString motonome;
    uint8_t mototp_mot = 0;      // 'A' Agregado, 'T' Terceiro, 'F' Funcionário
    QString motodt_contratacao;  // yyyy-MM-dd
    uint8_t mototp_chave = 0;    // 'R' RG, 'F' CPF, 'C' CNH (always 'C' abroad)
    QString motochave;
    QString mototp_cnh;
    QString motodt_cnhvenc;      // yyyy-MM-dd
    QString motofone;
    QString motocel;
    uint32_t motofilioid = 0;
    uint32_t motomogroid = 0;
    uint64_t motochaveirooid = 0;
    uint32_t motologin = 0;
    uint32_t motosenha = 0;
    QPixmap pixImg;
    uint8_t motoGenerico = 0;
    uint32_t motopaisid = 0;     // 1 Brasil, 2 Argentina
    QString data_invalidacao;    // yyyy-MM-dd, empty while active
    uint32_t invalidacao = 0;    // 0 no change, 1 inactivate, 2 reactivate

    // The photo as JPEG bytes into 'bytes' (nothing for a null photo).
    void converterFotoJpg(QByteArray& bytes) const;
    // The same bytes for any picture.
    static QByteArray fotoJpg(const QPixmap& foto);
    // The photo's length travels in a 16-bit parameter length: larger JPEG bytes cannot be sent.
    static constexpr int MAXIMO_BYTES_FOTO = 65535;
};

// The modal driver editor: shows a record, applies the form's rules and, on a successful save,
// writes the form back into the record and ends accepted.
class frmMotorista : public QDialog
{
    Q_OBJECT
public:
    frmMotorista(QWidget* parent, cliConf* conf, stMotorista* motorista, quint8 copia);
    ~frmMotorista() override;

    QString classe;

    // The largest photo accepted from a file.
    static constexpr int LARGURA_FOTO = 320;
    static constexpr int ALTURA_FOTO = 200;
    // The check digits of a CPF (11 digit values).
    static bool validarCpf(const int digitos[11]);

signals:
    void exibirSenha(uint32_t motooid);

private slots:
    void on_btnSalvar_clicked();
    void on_btnLoadImagem_clicked();
    void on_ledtSenha_textChanged(const QString& texto);
    void on_ledtConfSenha_textChanged(const QString& texto);
    void on_btnSenhaMotorista_clicked();
    void on_chbMotoristaGenerico_clicked(bool marcado);
    void on_cmbPais_currentIndexChanged(int indice);
    void on_cmbTpDocBr_currentIndexChanged(int indice);
    void on_cmbFilial_currentIndexChanged(int indice);
    void on_cmbCatCnhBr_currentIndexChanged(int indice);
    void on_checkInativacao_clicked();
    void on_ledNome_textChanged(const QString& texto);
    void on_cmbTpFunc_currentIndexChanged(int indice);
    void on_ledNumDocBr_textChanged(const QString& texto);
    void on_ledNumDocAr_textChanged(const QString& texto);
    void on_ledCategoriaAr_textChanged(const QString& texto);
    void on_ledtLogin_textChanged(const QString& texto);

private:
    void configurarValidadores();
    void carregarCombo(class QComboBox* combo, const QList<QStringList>& linhas);
    void carregarMotorista(stMotorista* motorista, quint8 copia);
    void configurarMotoristaGenerico(stMotorista* motorista);
    void exibirDocumentoPais(uint32_t pais);
    void limparDadosBr();
    void limparDocumentoBr();
    void limparDocumentoAr();
    void ajustarTamanho();
    bool validarSenha(const QString& texto);
    bool validarCampos();
    // False, with its box, when the photo to be saved is too large to be sent.
    bool validarFoto();
    static void marcar(QWidget* campo, bool obrigatorio);
    void definirValidador(QLineEdit* campo, const QString& padrao);

    Ui::dlgMotorista* ui;
    cliConf* conf;
    const uint32_t BRASIL = 1;
    const uint32_t ARGENTINA = 2;
    stMotorista* motorista;
};

#endif // FRMMOTORISTA_H
