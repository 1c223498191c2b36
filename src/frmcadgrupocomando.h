#ifndef FRMCADGRUPOCOMANDO_H
#define FRMCADGRUPOCOMANDO_H

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class cliConf;
class sFrameEventoItemAbstract;

// The register of command groups: named lists of actions, with the "start of operation" flag,
// that the operator saves on the server and applies as a whole to one vehicle.
class frmCadGrupoComando : public QDialog
{
    Q_OBJECT
public:
    // What a new group starts with.
    static const char* const kConfiguracaoPadrao;

    frmCadGrupoComando(QWidget* parent, cliConf* conf);

    QListWidget* lista() const { return m_lstw; }
    QComboBox* veiculos() const { return m_cboVeiculos; }
    QLineEdit* nome() const { return m_edtNome; }
    QCheckBox* executarInicio() const { return m_chkInicio; }
    QList<sFrameEventoItemAbstract*> linhas() const;

signals:
    void inserirGrupoComando(QObject* solicitante, uint32_t oid, QString nome, QString configuracao);
    void getGrupoComando(QObject* solicitante, uint32_t oid);
    void getAcaoEmbarcada(QObject* solicitante);
    void excluirGrupoComando(QObject* solicitante, uint32_t oid);
    void aplicarGrupoComando(QObject* solicitante, uint32_t veioid, uint32_t oid);

public slots:
    void limpar();
    void show();
    void getGrupoComandoOk(uint16_t ticket);
    void inserirGrupoComandoOk(uint16_t ticket, uint32_t oid);
    void carregarItemAcao(QString configuracao);
    // A refused or unsent list request gives the window back to the operator.
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro);
    void comandoNaoEnviado(QObject* solicitante, uint16_t nrComando, QString erro);

private slots:
    void btnAdicionar_clicked();
    void btnSalvar_clicked();
    void btnExcluir_clicked();
    void btnAplicar_clicked();
    void itemSelecionado(QListWidgetItem* current, QListWidgetItem* previous);
    void adicionarItemAcao(QString eveacao);
    void adicionarItemAcao();
    void removerItemAcao(QWidget* w);

private:
    void registrar(const char* funcao, const char* texto) const;
    void removerLinhas();

    cliConf* m_conf;
    QListWidget* m_lstw;
    QLabel* m_lblLista;
    QPushButton* m_btnAdicionar;
    QPushButton* m_btnExcluir;
    QPushButton* m_btnSalvar;
    QPushButton* m_btnFechar;
    QPushButton* m_btnAplicar;
    QComboBox* m_cboVeiculos;
    QFrame* m_fra;
    QLineEdit* m_edtNome;
    QCheckBox* m_chkInicio;
    QScrollArea* m_area;
    QVBoxLayout* m_vbloAcoes;
    // The group whose save was taken, made current again once the list comes back.
    uint32_t m_idSalvo = 0;
};

#endif // FRMCADGRUPOCOMANDO_H
