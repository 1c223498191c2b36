#ifndef FRMCADEVENTOBASE_H
#define FRMCADEVENTOBASE_H

#include "textoalerta.h"

#include "embarqueaguarde.h"

#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class cliConf;
class sFrameEventoItemAbstract;

// One step of a type list: the actuators of a letter (or only one code of it), when a gate holds.
struct passoTipo
{
    enum portao { sempre, haArea, haPonto, haPontoZpt, haMensagensRb64, haMensagensQltr, haMensagensRb72 };
    char letra;
    portao condicao = sempre;
    quint16 codigo = 0;  // not 0: only this code of the letter
    quint8 mascara = 0;  // not 0: this equipment mask instead of the line's
};

// What tells one device line's alert register from another: everything that is data.
struct linhaCadEvento
{
    const char* classe;       // class-name text, also the log's class
    const char* fonte;        // the log's source path
    const char* titulo;       // window title (translated in the base's context)
    quint8 familia;           // equipment family of the alerts and vehicle lists
    quint8 mascara;           // actuator equipment mask of the type lists
    QVector<passoTipo> condicoes;
    QVector<passoTipo> acoes;
    QVector<quint16> foraCondicoes; // codes never offered
    QVector<quint16> foraAcoes;
    QVector<quint16> soCondicoes;   // when not empty, the only codes offered
    QVector<quint16> soAcoes;
    int iniciaisAcao;               // 1: "Nenhuma"; 2: also "Todos os sensores"
    bool iniciaisTraduzidas;        // false: written exactly, untranslated
    int limiteLinhas;               // rows per side, 0 for no limit
    bool ignoraModoConfiguracao;    // the association area stays in configuration mode
    textoAlerta::forma formaCondicao;
    quint32 codigoListaAssociacao;  // the association-list command of the line
    const char* logShow;            // the entry line of show()
    bool rotuloComHifen;            // "Veículos com o alerta:" with the soft hyphen
    bool ordenarCondicoes;          // the condition type list sorted by text
    QVector<quint16> codigosEspera; // association, alert-list and association-list commands of a
                                    // line that waits for the association list in a box
};

// The alert register of a device line: the alert list, the editor of condition and action rows
// and the vehicles that carry the selected alert. Each line's class keeps its own request
// signals and reply slot (the wiring is by name) and plugs them into the hooks below.
class frmCadEventoBase : public QDialog
{
    Q_OBJECT
public:
    frmCadEventoBase(QWidget* parent, cliConf* conf, const linhaCadEvento& linha);
    ~frmCadEventoBase() override;

    const linhaCadEvento& linha() const { return m_linha; }
    bool editando() const { return m_editando; }
    QString fusoHorario() const { return m_fuso; }

    QListWidget* lstEventos() const { return m_lstEventos; }
    QListWidget* lstVeiculosFora() const { return m_lstFora; }
    QListWidget* lstVeiculosDentro() const { return m_lstDentro; }
    QPushButton* btnAdicionar() const { return m_btnAdicionar; }
    QPushButton* btnEditar() const { return m_btnEditar; }
    QPushButton* btnExcluir() const { return m_btnExcluir; }
    QPushButton* btnSalvar() const { return m_btnSalvar; }
    QPushButton* btnFechar() const { return m_btnFechar; }
    QPushButton* btnFora2Dentro() const { return m_btnFora2Dentro; }
    QPushButton* btnDentro2Fora() const { return m_btnDentro2Fora; }
    QPushButton* btnAtualizar() const { return m_btnAtualizar; }
    QList<sFrameEventoItemAbstract*> linhasCondicao() const { return linhas(m_vbloEventos); }
    QList<sFrameEventoItemAbstract*> linhasAcao() const { return linhas(m_vbloAcoes); }

public slots:
    // Tests the window right, sends the line's requests; the association-list reply shows it.
    void show();
    void adicionarItemEvento(QString eveevento = QString());
    void adicionarItemAcao(QString eveacao = QString());
    void removerItemEvento(QWidget* w);
    void removerItemAcao(QWidget* w);
    void limpar();
    // The wait box also ends on a refusal of one of the line's waited requests, or on a request of
    // this register that could not be sent.
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro);
    void comandoNaoEnviado(QObject* solicitante, uint16_t nrComando, QString erro);

protected slots:
    void adicionar();
    void editar();
    void salvar();
    void fechar();
    void excluir();
    void carregaEventos();
    void eventoSelecionado(QListWidgetItem* current, QListWidgetItem* previous);
    void veiDentro2fora();
    void veiFora2dentro();
    void associarEvento_veiculos();

protected:
    // The association-list reply of the line: reloads, selects the alert just saved (else the
    // first alert), clears the editor and shows the window (a list of pedirMantendoSelecao keeps
    // what is selected while browsing).
    // Only a reply to this register's own request of the line's command.
    bool associacaoRecebida(quint16 ticket, const char* funcao);

    // Hooks of each line.
    virtual void pedirAoAbrir() = 0;
    virtual void pedirListas() = 0; // the alert list, then the association list
    virtual void emitirInserir(const QString& evento, const QString& acao) = 0;
    virtual void emitirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao) = 0;
    virtual void emitirExcluir(uint32_t eveoid) = 0;
    virtual void emitirAssociar(uint32_t eveoid, const QList<uint32_t>& veiculos) = 0;
    // After "A&tualizar" sent its request (the YRQ line waits for the list).
    virtual void depoisDeAssociar() {}
    // After a save sent its request and the editor was cleared.
    virtual void depoisDeSalvar() { pedirListas(); }
    // After a confirmed delete, a cancelled addition or a cancelled edit cleared the editor.
    virtual void depoisDeExcluir() {}
    // The last check of a save, once both texts are written; false stops it.
    virtual bool acoesValidas(const QList<sFrameEventoItemAbstract*>& acoes) { Q_UNUSED(acoes) return true; }
    // A condition row was added (and set up or loaded), or one was removed.
    virtual void condicaoAdicionada(sFrameEventoItemAbstract* linha) { Q_UNUSED(linha) }
    virtual void condicaoRemovida() {}
    // A new empty condition row, already in the layout with its type list filled, before its
    // first entry is chosen.
    virtual void condicaoVazia(sFrameEventoItemAbstract* linha) { Q_UNUSED(linha) }
    // The row of one side (0 condition, 1 action).
    virtual sFrameEventoItemAbstract* novaLinha(QWidget* pai, int tipo);
    virtual textoAlerta::forma formaAcao() const { return textoAlerta::forma::acaoGeral; }
    // Editing: how a stored text becomes items (the YRQ line keeps only its first rows).
    virtual QStringList itensParaEditar(const QString& texto, bool acao) const;

    void registrar(const char* funcao, const char* texto) const;

    // Sends the requests of 'pedir', the line's association list among them, for a register that
    // stays open: the reply to that list, while browsing, reads the alert list again as any reload
    // does (the selected alert and the association being composed stay) instead of starting over.
    void pedirMantendoSelecao(const std::function<void()>& pedir);

    // The wait box of the lines that wait for the association list: marked pending before the
    // requests go out, so a reply that comes first keeps it from opening at all.
    void esperaPendente() { m_esperaPendente = true; }
    void abrirEspera();
    void fecharEspera();
    bool esperaAberta() const { return m_aguarde && m_aguarde->aberta(); }
    EmbarqueAguarde* caixaEspera() const { return m_aguarde.get(); }

    cliConf* m_conf;
    const linhaCadEvento& m_linha;

private:
    enum class estado { navegando, adicionando, editandoAlerta };
    void entrarEm(estado e);
    void encherTipos(sFrameEventoItemAbstract* linha, bool acao);
    bool portaoAberto(passoTipo::portao p);
    void adicionarLinha(const QString& item, bool acao);
    bool removerLinha(QVBoxLayout* vblo, QWidget* w);
    static QList<sFrameEventoItemAbstract*> linhas(QVBoxLayout* vblo);
    QString texto(const QList<sFrameEventoItemAbstract*>& linhas, textoAlerta::forma f, bool acao, bool* ok);
    uint32_t eventoAtual() const;
    // Reads the list again. 'manterSelecao': while browsing, the alert that was current stays
    // current (found by its id) and the vehicle lists stay as they stand, an association being
    // composed included; when it is gone, no alert is current and both vehicle lists are emptied.
    void recarregarEventos(bool manterSelecao);
    // After a reload while adding or editing: the "*novo" item, or the edited alert's "*" mark, back
    // and current.
    void remarcarEdicao();
    void novoItem();
    // Once the lists come back after a save: the alert saved made current (an edited one by its id,
    // a new one as the alert of the texts saved that the list did not hold before). False when
    // nothing was saved or the alert is not in the list.
    bool escolherSalvo();

    bool m_editando = false;
    estado m_estado = estado::navegando;
    uint32_t m_eventoEditado = 0; // the alert editar() opened, whatever the list shows since
    // The save whose alert is made current when the lists come back.
    struct alertaSalvo
    {
        bool pendente = false;
        uint32_t eveoid = 0; // 0: a new alert
        QString evento, acao;
        QSet<uint32_t> antes; // the alerts the list held when it was saved
    } m_salvo;
    QSet<quint16> m_listasMantendo; // tickets of the association lists of pedirMantendoSelecao
    bool m_esperaPendente = false;
    QString m_fuso;
    std::unique_ptr<EmbarqueAguarde> m_aguarde; // only for a line with waited requests

    QListWidget* m_lstEventos;
    QListWidget* m_lstFora;
    QListWidget* m_lstDentro;
    QPushButton* m_btnAdicionar;
    QPushButton* m_btnEditar;
    QPushButton* m_btnExcluir;
    QPushButton* m_btnSalvar;
    QPushButton* m_btnFechar;
    QPushButton* m_btnFora2Dentro;
    QPushButton* m_btnDentro2Fora;
    QPushButton* m_btnAtualizar;
    QLabel* m_lblFora;
    QLabel* m_lblDentro;
    QLabel* m_lblEventos;
    QLabel* m_lblAcoes;
    QFrame* m_associacao;
    QScrollArea* m_areaEventos;
    QScrollArea* m_areaAcoes;
    QVBoxLayout* m_vbloEventos;
    QVBoxLayout* m_vbloAcoes;
    QFrame* m_frmEventos;
    QFrame* m_frmAcoes;
};

#endif // FRMCADEVENTOBASE_H
