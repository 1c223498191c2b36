#ifndef FRMCADACAOEMBARCADADETALHEKRX600_H
#define FRMCADACAOEMBARCADADETALHEKRX600_H

#include "itensacaoembarcada.h"
#include "ui_dlgcadacaoembarcadadetalhekrx600.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>

class QComboBox;
class QFrame;
class QLayout;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class cliConf;
class sFrameEventoItemAcaoZpt;

// The modal editor of one KRX600 embedded action: its name, activation time, the items of
// analysis and the actuations. The main window builds one for the whole run; the action list
// sets the action with the setters, runs exec() and reads getRetorno() after a save.
class frmCadAcaoEmbarcadaDetalheKRX600 : public QDialog
{
    Q_OBJECT

public:
    frmCadAcaoEmbarcadaDetalheKRX600(QWidget* parent, cliConf* conf, uint32_t aemoid, QString aemnome,
                                     bool editando);
    ~frmCadAcaoEmbarcadaDetalheKRX600() override;

    void setAemoid(uint32_t aemoid) { m_aemoid = aemoid; }
    void setAemnome(const QString& aemnome) { m_aemnome = aemnome; }
    void setEditando(bool editando) { m_editando = editando; }
    QStringList getRetorno() const { return m_retorno; }

    // What the pickers and loading chose (the name fields show their names).
    uint32_t areaEscolhida() const { return m_arezptoid; }
    uint32_t pontoEscolhido() const { return m_poreoid; }
    uint32_t grupoPontosEscolhido() const { return m_grupoPontos; }
    int layoutGrupoPontos() const { return m_lgpoid; }
    uint32_t cercaRotaEscolhida() const { return m_cercaRota; }
    QList<QStringList> gruposPontos() const { return m_gruposPontos; }
    // How long an opening waits for the point-group names before it gives up (tests shorten it).
    void setPrazoNomes(int ms) { m_prazoNomes.setInterval(ms); }
    QVBoxLayout* linhasModulos() const { return m_layoutModulos; }
    QVBoxLayout* linhasAtuacao() const { return m_layoutAtuacao; }
    // The rows of a list, top first.
    static QList<sFrameEventoItemAcaoZpt*> linhas(const QLayout* layout);

public slots:
    int exec() override;
    void limpar();
    void getDetalheLayoutRb72Ok(uint16_t nrTicket);
    void getConfigGrupoPontoOk(uint16_t ticket, QStringList stlConfig);
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro);

signals:
    void getDetalheLayoutRb72(QObject* solicitante, uint32_t lttdoid);
    void getConfigGrupoPonto(QObject* solicitante);

private slots:
    void on_tbtnItemArea_clicked();
    void on_tbtnItemPontos_clicked();
    void on_tbtnItemGrupoPontos_clicked();
    void on_tbtnItemCercaRota_clicked();
    void on_cmbItemArea_currentIndexChanged(int index);
    void on_cmbItemPontos_currentIndexChanged(int index);
    void on_cmbItemGrupoPontos_currentIndexChanged(int index);
    void on_cmbItemCercaRota_currentIndexChanged(int index);
    void on_cmbItemLayout_currentIndexChanged(int index);
    void on_cmbAcaoLayout_currentIndexChanged(int index);
    void on_cmbAcaoControleImagem_currentIndexChanged(int index);
    void on_btnSalvar_clicked();
    void adicionarItemModulo(QString eveevento);
    void adicionarItemModulo();
    void adicionarItemAtuacao(QString eveevento);
    void adicionarItemAtuacao();
    void removerItemModulo(QWidget* w);
    void removerItemAtuacao(QWidget* w);

private:
    QVBoxLayout* montarJanela(QWidget* pagina, QScrollArea** area, QFrame** frame);
    void preencherCombos();
    void removerTodosItens(QLayout* layout);
    // Refills one side's macro list from the cached layout 'pendente'; a macro found equal to
    // 'reselecionar' is selected and both values go back to 0.
    void preencherMacros(QComboBox* macros, uint32_t& pendente, uint32_t& reselecionar);
    // A layout combo changed: the other side's selected macro is kept to reselect, and the
    // macros of the chosen layout are asked for.
    void layoutEscolhido(int index, QComboBox* layouts, QComboBox* macros, QComboBox* outrasMacros,
                         uint32_t& pendente, uint32_t& outroReselecionar);
    // One "..." picker of the area page (its row of the table in the .cpp).
    void escolher(int linha);
    void limparNome(QLineEdit* campo, int index);
    // The names of the point groups were refused or did not come: the action cannot be loaded,
    // and the editor closes saying so.
    void nomesNaoRecebidos();

    // Loading an action and building its texts (the item tables of itensAcaoEmbarcada).
    void carregarDados();
    void carregarItens(QString aemcondicao);
    void carregarAcoes(QString aemacao);
    // Puts back the form values a text set, walking the table's rows.
    void aplicar(const QList<itensAcaoEmbarcada::linha>& tabela, const itensAcaoEmbarcada::formulario& valores);
    // The form as the item tables read it.
    itensAcaoEmbarcada::formulario formulario(const QList<itensAcaoEmbarcada::linha>& tabela) const;
    QString gerarItens(QLayout* layout);
    QString gerarItensCampos() const;
    QString gerarAcoes(QLayout* layout);
    QString gerarAcoesCampos() const;
    // The first row with a module or actuation chosen and no value: null when none.
    sFrameEventoItemAcaoZpt* linhaSemValor(const QLayout* layout) const;
    // One row at the end of a list, with its event-combo entries and connections.
    void adicionarLinha(bool modulo, const QString& eveevento);
    void removerLinha(QVBoxLayout* layout, QWidget* w);
    // The event-combo entries of new rows (text, code), read from the cache once per opening.
    const QList<QPair<QString, QString>>& entradasEvento(bool modulo);

    Ui::dlgCadAcaoEmbarcadaDetalheKRX600 ui;
    QScrollArea* m_areaModulos = nullptr;
    QFrame* m_frameModulos = nullptr;
    QVBoxLayout* m_layoutModulos = nullptr;
    QScrollArea* m_areaAtuacao = nullptr;
    QFrame* m_frameAtuacao = nullptr;
    QVBoxLayout* m_layoutAtuacao = nullptr;
    cliConf* m_conf;
    QStringList m_retorno;
    uint32_t m_aemoid;
    QString m_aemnome;
    bool m_editando;
    uint32_t m_arezptoid = 0;
    uint32_t m_poreoid = 0;
    uint32_t m_grupoPontos = 0;
    int m_lgpoid = 0;
    uint32_t m_cercaRota = 0;
    uint32_t m_layoutItemPendente = 0;
    uint32_t m_macroItemReselecionar = 0;
    uint32_t m_layoutAcaoPendente = 0;
    uint32_t m_macroAcaoReselecionar = 0;
    QList<QStringList> m_gruposPontos;
    // From an opening until the first names reply (which loads the action), their refusal or the
    // end of the wait: later replies only refresh the point groups.
    bool m_aguardandoNomes = false;
    QTimer m_prazoNomes;
    bool m_entradasLidas = false;
    QList<QPair<QString, QString>> m_entradasModulo;
    QList<QPair<QString, QString>> m_entradasAtuacao;
};

#endif // FRMCADACAOEMBARCADADETALHEKRX600_H
