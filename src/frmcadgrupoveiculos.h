#ifndef FRMCADGRUPOVEICULOS_H
#define FRMCADGRUPOVEICULOS_H

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QListWidget;
class QListWidgetItem;
class QLineEdit;
class cliConf;

namespace Ui
{
class dlgCadGrupoVeiculos;
}

// The register of the client's vehicle groups: add, rename and delete groups, and move vehicles
// between the available and the linked list of the current group, saved with "Atualizar".
class frmCadGrupoVeiculos : public QDialog
{
    Q_OBJECT
public:
    // A vehicle of one of the two lists: its id and the text shown.
    using par = QPair<uint32_t, QString>;

    frmCadGrupoVeiculos(QWidget* parent, cliConf* conf);
    ~frmCadGrupoVeiculos() override;

    // The reason a group name is refused when added ('novo') or renamed, or empty.
    static QString validarNome(const QString& nomeMaiusculo, bool novo);
    // Takes the first pair equal to each of 'retirar' out of 'pares', keeping the order.
    static void retirarPares(QList<par>& pares, const QList<par>& retirar);

    QString classe;

signals:
    void carregarGrupoVeiculos(QObject* solicitante, uint64_t clioid);
    void inserirGrupoVeiculos(QObject* solicitante, QString nome, uint64_t clioid);
    void atualizarGrupoVeiculos(QObject* solicitante, QString nome, uint64_t groupId);
    void checkLoginsAntesDeExcluir(QObject* solicitante, uint32_t grupoId);
    void excluirGrupoVeiculos(QObject* solicitante, uint32_t grupoId);
    void carregarVeiculosGruposVeiculos(QObject* solicitante, uint32_t grupoId);
    void carregarVeiculosGruposVeiculosSelecionados(QObject* solicitante, uint32_t grupoId);
    void associarVeiculosGruposVeiculos(QObject* solicitante, uint32_t grupoId, QList<uint32_t> lstVeioid);
    void showCadLogin();

public slots:
    void show();
    void carregarGrupoVeiculosOk(uint16_t ticket, QList<QStringList> lstGruposVeiculos);
    void carregarVeiculosGruposVeiculosOk(uint16_t ticket, QList<QStringList> lstVeiculosGruposVeiculos);
    void carregarVeiculosGruposVeiculosSelecionadosOk(uint16_t ticket,
                                                      QList<QStringList> lstVeiculosGruposVeiculosSelecionados);
    void checkloginsOk(uint32_t tipo_msg);
    // A request of this window that could not go (a group too large for one frame).
    void comandoNaoEnviado(QObject* solicitante, uint16_t comando, QString motivo);

private slots:
    void on_btnAdicionarGrupo_clicked();
    void on_btnAddVeiculoGrupo_clicked();
    void on_btnRemoveVeiculoGrupo_clicked();
    void on_btnAtualizar_clicked();
    void on_btnFiltrarVeiculos_clicked();
    void on_btnLimparFiltroVeiculos_clicked();
    void on_btnFiltrarVeiculosGrupo_clicked();
    void on_btnLimparFiltroVeiculoGrupo_clicked();
    void on_tabListaGrupos_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void on_btnFechar_clicked();
    void on_btnExcluirGrupo_clicked();
    void on_btnEditarGrupo_clicked();
    void on_btnVincular_clicked();
    void on_veiculosfiltro_returnPressed();
    void on_veiculosGrupofiltro_returnPressed();
    void enableButton();
    void disableButton();

private:
    bool grupoAtual(uint32_t* id) const;
    bool respostaDoGrupoAtual(uint16_t ticket, quint32 codigo) const;
    void preencherVeiculos(QListWidget* lista, QList<par>& pares, const QList<QStringList>& linhas);
    void mover(QListWidget* origem, QList<par>& paresOrigem, QListWidget* destino, QList<par>& paresDestino);
    void filtrar(QListWidget* lista, const QString& filtro);
    void reconstruir(QListWidget* lista, const QList<par>& pares, QLineEdit* filtro);
    void atualizarTitulos();
    void recarregarGrupos();
    void setHabilitados(bool habilitados);

    Ui::dlgCadGrupoVeiculos* ui;
    cliConf* conf;
    QList<par> paresDisponiveis;
    QList<par> paresVinculados;
    // The group whose logins were checked before a delete, while the answer is awaited.
    // The group just saved (its id, a new one's name): chosen when the list read after the save comes.
    uint32_t m_idSalvo = 0;
    QString m_nomeSalvo;
    uint32_t m_grupoAExcluir = 0;
    bool m_exclusaoPendente = false;
};

#endif // FRMCADGRUPOVEICULOS_H
