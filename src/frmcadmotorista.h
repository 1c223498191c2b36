#ifndef FRMCADMOTORISTA_H
#define FRMCADMOTORISTA_H

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QListWidget;
class cliConf;
struct stMotorista;

namespace Ui
{
class dlgCadMotorista;
}

// The drivers register: the server's driver list with a name filter and the active/inactive
// choice, and the way into the driver editor (add, edit, duplicate) and to a driver's deletion
// and keypad password.
class frmCadMotorista : public QDialog
{
    Q_OBJECT
public:
    frmCadMotorista(QWidget* parent, cliConf* conf);
    ~frmCadMotorista() override;

    // Shows the keypad password of the last driver read, when the server accepted showing it.
    Q_INVOKABLE void mostrarSenhaMotorista();

    // Whether a list item's text passes the name filter (prefix or suffix, case ignored).
    static bool passaFiltro(const QString& textoItem, const QString& filtro);
    // Shows the items of 'lista' that pass the filter and hides the others.
    static void filtrarLista(QListWidget* lista, const QString& filtro);
    // The list rows that the choice shows, as items of 'lista' (sorted).
    static void preencherLista(QListWidget* lista, const QList<QStringList>& linhas, bool inativos);

    QString classe;

signals:
    void getFiliais(QObject* solicitante);
    void getGrupoMotoristas(QObject* solicitante);
    void getListaMotoristas(QObject* solicitante);
    void inserirAtualizarMotorista(QObject* solicitante, uint32_t motooid, const QString& motonome,
                                   uint8_t mototp_mot, const QString& motodt_contratacao, uint8_t mototp_chave,
                                   const QString& motochave, const QString& mototp_cnh,
                                   const QString& motodt_cnhvenc, const QString& motofone, const QString& motocel,
                                   uint32_t motofilioid, uint32_t motomogroid, uint64_t motochaveirooid,
                                   uint32_t motologin, uint32_t motosenha, uint32_t tam_motofoto,
                                   const QByteArray& byteaImg, uint8_t motoGenerico, uint32_t motopaisid,
                                   uint32_t invalidacao);
    void getDetalheMotorista(QObject* solicitante, uint32_t motooid);
    void excluirCadastroMotorista(QObject* solicitante, uint32_t motooid);
    void exibirSenhaMotorista(QObject* solicitante, uint32_t motooid);
    void getMotoristas(QObject* solicitante);

public slots:
    void show();
    void getListaMotoristasOk(QList<QStringList> lstMotoristas, uint16_t nrTicket);
    void inserirAtualizarMotoristaOk(uint32_t motooid, uint16_t nrTicket);
    void getDetalheMotoristaOk(uint16_t nrTicket, QString motonome, QString mototp_mot, QString motodt_contratacao,
                               QString mototp_chave, QString motochave, QString mototp_cnh, QString motodt_cnhvenc,
                               QString motofone, QString motocel, uint32_t motofilioid, uint32_t motomogroid,
                               uint64_t motochaveirooid, uint32_t motologin, uint32_t motosenha, QPixmap pixImg,
                               bool motoGenerico, uint32_t motopaisid, QString data_invalidacao);
    void exibirSenhaMotoristaEditado(uint32_t motooid);
    // A request of this window that could not go (too large for a frame).
    void comandoNaoEnviado(QObject* solicitante, uint16_t comando, QString motivo);

protected:
    void hideEvent(QHideEvent* evento) override;

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_btnDuplicar_clicked();
    void on_ledFiltroNome_textChanged(const QString& filtro);
    void on_rbAtivo_clicked();
    void on_rbInativo_clicked();

private:
    void editarMotorista(stMotorista& motorista, bool copia, bool comSenha);
    void enviarMotorista(const stMotorista& motorista);
    bool pedirDetalhe(const QString& textoSemSelecao);
    void esquecerSenha();

    Ui::dlgCadMotorista* ui;
    cliConf* conf;
    uint32_t motooid = 0;
    // The last detail reply's (id, name, password), kept only until the password is shown.
    uint32_t motooidSenha = 0;
    uint32_t motosenha = 0;
    QString motonome;
    // The driver whose password this window asked the server to show.
    uint32_t senhaPedida = 0;
    bool duplicar = false;
    // The driver just saved (its id, a new one's name as listed): chosen once a list shows it.
    uint32_t m_idSalvo = 0;
    QString m_nomeSalvo;
};

#endif // FRMCADMOTORISTA_H
