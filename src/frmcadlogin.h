#ifndef FRMCADLOGIN_H
#define FRMCADLOGIN_H

#include "ui_dlgcadlogin.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class cliConf;
class frmCadLoginDetalhe;
class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;

// The users register: the logins of the client company, the editor that adds and edits them,
// and, for the login selected, the vehicles and vehicle groups it may see. Every request goes out
// as a signal whose first argument is this window; the replies come back to the same-named slots
// and act only on this window's own requests.
class frmCadLogin : public QDialog, public Ui::dlgCadLogin
{
    Q_OBJECT
public:
    // A vehicle or group as its list shows it: id and text.
    using par = QPair<uint32_t, QString>;

    frmCadLogin(QWidget* parent, cliConf* conf);
    ~frmCadLogin() override;

    frmCadLoginDetalhe* editor() const { return detalhe; }
    const QList<par>& getParesVeicPerm() const { return paresVeicPerm; }
    const QList<par>& getParesVeicNaoPerm() const { return paresVeicNaoPerm; }
    const QList<par>& getParesGrpPerm() const { return paresGrpPerm; }
    const QList<par>& getParesGrpNaoPerm() const { return paresGrpNaoPerm; }
    // The login whose vehicles the two lists hold (0 while none arrived).
    uint32_t logoidDosVeiculos() const { return m_logoidVeiculos; }
    // While a login's groups and their vehicles load, the main controls are disabled.
    bool carregandoGrupos() const { return m_carregandoGrupos; }

    // Fills the login list from the cache (only the own login without the register right).
    void carregarLogins();
    // Empties the vehicle lists and their filters and enables the login list and its buttons.
    Q_INVOKABLE void limpar();
    // At logout: nothing of the session stays, neither a login, a vehicle, a group nor a field of
    // the editor.
    Q_INVOKABLE void esquecerSessao();

public slots:
    void show();
    void getLoginsOk(uint16_t ticket);
    void getAssociacaoLoginVeiculoOk(uint16_t ticket, uint32_t logoid);
    void inserirLoginEmit(QString login, QString nome, QString email, QString senha, uint64_t perm_visualizacao,
                          uint64_t perm_comandos, uint64_t perm_especial);
    void atualizarLoginEmit(uint32_t logoid, QString nome, QString email, QString senha, uint64_t perm_visualizacao,
                            uint64_t perm_comandos, uint64_t perm_especial);
    void reenable_btnAtualizar();
    // A request of this window that the writer could not send (its data exceed one frame): the
    // user is told, and the lists stay as they are.
    void comandoNaoEnviado(QObject* solicitante, uint16_t comando, QString motivo);
    void carregarGrupoVeiculosLoginOk(uint16_t ticket, QList<QStringList> lstGruposVeiculosLogin);
    void carregarGrupoVeiculosSelecionadosLoginOk(uint16_t ticket, QList<QStringList> lstGruposVeiculosLogin);
    void carregarFilhosGruposVeiculosOk(uint16_t ticket, QList<QStringList> lstVeiculosGruposVeiculosSelecionados,
                                        uint32_t index, uint32_t selecionados);

signals:
    void getLogins(QObject* solicitante);
    void getVeiculosGerenciadora(QObject* solicitante);
    void getAssociacaoLoginVeiculo(QObject* solicitante, uint32_t logoid);
    void associarLoginVeiculos(QObject* solicitante, uint32_t logoid, QList<uint32_t> lstVeioid);
    void excluirLogin(QObject* solicitante, uint32_t logoid);
    void inserirLogin(QObject* solicitante, QString login, QString nome, QString email, QString senha,
                      uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void atualizarLogin(QObject* solicitante, uint32_t logoid, QString nome, QString email, QString senha,
                        uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void carregarGrupoVeiculosLogin(QObject* solicitante, uint64_t logoid);
    void carregarGrupoVeiculosSelecionadosLogin(QObject* solicitante, uint64_t logoid);
    void carregarFilhosGruposVeiculos(QObject* solicitante, uint32_t grupoId, uint32_t index, uint32_t selecionados);
    void associarGruposVeiculosLogin(QObject* solicitante, uint32_t grupoId, QList<uint32_t> lstVeioid);
    void showCadGruposVeiculos();

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_lstwLogins_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void on_btnSelecionar_clicked();
    void on_btnDesselecionar_clicked();
    void on_btnAtualizar_clicked();
    void on_btnFiltrarVeicNaoPerm_clicked();
    void on_btnFiltroLimparVeicNaoPerm_clicked();
    void on_btnFiltrarVeicPerm_clicked();
    void on_btnFiltroLimparVeicPerm_clicked();
    void on_btnFechar_clicked();
    void on_btnGrpSelecionar_clicked();
    void on_btnGrpDesselecionar_clicked();
    void on_btnGrpFiltrarVeicNaoPerm_clicked();
    void on_btnFiltroLimparGrpVeicNaoPerm_clicked();
    void on_btnGrpFiltrarVeicPerm_clicked();
    void on_btnFiltroLimparGrpVeicPerm_clicked();
    void on_btnAddGrupo_clicked();

private:
    bool temDireito(quint64 bit) const;
    bool exigir(quint64 bit);
    uint32_t logoidAtual() const;
    // The text of a login's list entry: "login: name, e-mail".
    static QString textoDaEntrada(const QString& login, const QString& nome, const QString& email);
    void mover(QListWidget* origem, QListWidget* destino, QList<par>& paresOrigem, QList<par>& paresDestino);
    void filtrar(QLineEdit* campo, QListWidget* lista);
    void limparFiltro(QLineEdit* campo, QListWidget* lista, const QList<par>& pares);
    void preencherVeiculos(QListWidget* lista, QList<par>& pares, const QList<QStringList>& linhas);
    // "A&tualizar" is offered only with the vehicle-direction right and once the current login's
    // vehicles are the ones on screen.
    void acertarAtualizar();

    // The vehicle groups of the selected login. Each group's vehicles are asked for one by one;
    // the window keeps the (group, side) pairs it asked for and has not heard from, and a reply is
    // taken only when its pair is among them.
    using pedidoFilhos = QPair<uint32_t, uint32_t>; // group id, side (0 not allowed, 1 allowed)
    void desabilitarCarga();
    void habilitarCarga();
    void preencherGrupos(QTreeWidget* arvore, QList<par>& pares, const QList<QStringList>& linhas, uint32_t lado);
    QTreeWidgetItem* novoGrupo(QTreeWidget* arvore, const QString& texto, const QVariant& id);
    void pedirFilhos(uint32_t grupo, int index, uint32_t lado);
    bool gruposDaCargaRecebidos(uint16_t ticket, uint32_t codigo, const char* funcao);
    void verificarFimCarga();
    void moverGrupo(QTreeWidget* origem, QTreeWidget* destino, QList<par>& paresOrigem, QList<par>& paresDestino);
    void filtrarGrupos(QLineEdit* campo, QTreeWidget* arvore);
    void limparFiltroGrupos(QLineEdit* campo, QTreeWidget* arvore, const QList<par>& pares, uint32_t lado);

    uint16_t numGruposNaoPerm = 0;
    uint16_t numGruposPerm = 0;
    uint16_t filhosRecebidos = 0;
    QString nomeClasse;
    cliConf* conf;
    frmCadLoginDetalhe* detalhe;
    QList<par> paresGrpPerm;
    QList<par> paresGrpNaoPerm;
    QList<par> paresVeicPerm;
    QList<par> paresVeicNaoPerm;
    // The login whose vehicles fill the two lists, once its links have arrived (0: none).
    uint32_t m_logoidVeiculos = 0;
    // The login just saved (its id, a new one's entry text): chosen once the list shows it.
    uint32_t m_idSalvo = 0;
    QString m_textoSalvo;
    bool m_atualizando = false;
    // The login whose groups load or were loaded; whether both group lists came and the first
    // round of vehicles completed; whether the controls are held disabled.
    uint32_t m_logoidGrupos = 0;
    bool m_naoPermRecebidos = false;
    bool m_permRecebidos = false;
    bool m_gruposCompletos = false;
    bool m_carregandoGrupos = false;
    QHash<pedidoFilhos, int> m_filhosPendentes;
};

#endif // FRMCADLOGIN_H
