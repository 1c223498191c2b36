#ifndef LAYOUTGRUPOSBASE_H
#define LAYOUTGRUPOSBASE_H

#include "gruposnumerados.h"
#include "sessaologin.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <cstdint>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolBox;
class cliConf;
class dadosVeiculo;

// The widgets of a layout editor's form that the shared body drives.
struct widgetsLayoutGrupos
{
    QListWidget* layouts = nullptr;
    QLineEdit* nome = nullptr;
    QComboBox* veiculos = nullptr;
    QPushButton* adicionar = nullptr;
    QPushButton* editar = nullptr;
    QPushButton* excluir = nullptr;
    QPushButton* salvar = nullptr;
    QPushButton* fechar = nullptr;
    QPushButton* adicionarItens = nullptr;
    QPushButton* copiar = nullptr;
    QPushButton* excluirItens = nullptr;
    QPushButton* embarcar = nullptr;
    QPushButton* desembarcar = nullptr;
    QTabWidget* abas = nullptr;
    QList<QToolBox*> caixas;      // one per tab
    QList<QListWidget*> listas;   // the fifteen group lists, group 1 first
};

// The texts that differ between the editors, translated in the editor's own context.
struct textosLayoutGrupos
{
    QString erroNomes;           // the names reply did not hold fifteen names
    QString semItens;            // a save with every list empty
    QString tituloSelecao;       // the picker of items and of source groups
    QString perguntaMover;       // %1 the item's name, %2 the group that holds it
    QString perguntaExcluir;     // followed by the layout's name
    QString semVeiculoEmbarcar;
    QString perguntaEmbarcar;    // %1 the layout's name, %2 the plate
    QString notaEmbarque;        // appended for the vehicles that take only groups 1 and 2
    QString semVeiculoDesembarcar;
    QString perguntaDesembarcar; // %1 the plate
};

// The request codes whose replies the editor takes.
struct codigosLayoutGrupos
{
    quint32 nomes;
    quint32 layouts;
    quint32 detalhe;
    quint32 grupos;
    quint32 itensGrupo;
};

// The shared body of the two layout editors that place records (reference points, ZPT areas)
// into the fifteen numbered groups: the list of the server's layouts, browsing a layout read-only,
// composing and editing one, filling the groups from the cache or from a server group of records
// (with a keep-or-move question for records already placed), saving, deleting, and boarding a
// layout onto one vehicle or taking it off.
//
// Replies are matched to their own request and, for a layout's detail, to the layout kept with
// the ticket; the questions a copy reply asks run after the connection readers, one reply after
// the other, and are dropped once the composing or editing they belong to has ended.
class layoutGruposBase : public QDialog
{
    Q_OBJECT
public:
    layoutGruposBase(QWidget* parent, cliConf* conf, const codigosLayoutGrupos& codigos);
    ~layoutGruposBase() override;

    bool editando() const { return m_editando; }
    bool incluindo() const { return m_incluindo; }
    const gruposNumerados& grupos() const { return m_grupos; }

public slots:
    // Tab and tool boxes to their first page, the layout list enabled, the group lists emptied
    // and disabled. Called at logout too.
    void limpar();

protected:
    // Called by the editor's constructor once its form is built.
    void iniciar(const widgetsLayoutGrupos& w);

    // What the editor supplies.
    virtual textosLayoutGrupos textos() const = 0;
    virtual bool veiculoOferecido(const dadosVeiculo& v) const = 0;
    // The records "add" offers, in the cache's order: (id, name).
    virtual QList<QPair<uint32_t, QString>> itensDoCache() = 0;
    // The caption of page g for the g-th received name.
    virtual QString tituloPagina(int grupo, const QString& nome) const;
    virtual void pedirInicio() = 0;          // the requests of the opening, in order
    virtual void pedirLayouts() = 0;
    virtual void pedirDetalhe(uint32_t idLayout) = 0;
    virtual void pedirItensGrupo(uint32_t idGrupo) = 0;
    virtual void enviarLayout(uint32_t idLayout, const QString& nome, const QList<uint32_t>& ids,
                              const QList<uint16_t>& grupos) = 0;
    virtual void enviarExclusao(uint32_t idLayout) = 0;
    virtual void enviarEmbarque(uint32_t veioid, uint32_t idLayout) = 0;
    virtual void enviarDesembarque(uint32_t veioid) = 0;

    // The steps, called from the editor's slots.
    void abrir();
    void nomesRecebidos(uint16_t ticket, const QStringList& nomes);
    void layoutsRecebidos(uint16_t ticket, const QStringList& nomes, const QList<uint32_t>& ids);
    void detalheRecebido(uint16_t ticket, const QStringList& nomes, const QList<uint32_t>& ids,
                         const QList<uint16_t>& grupos);
    void gruposRecebidos(uint16_t ticket, const QList<uint32_t>& ids, const QStringList& nomes);
    void itensDoGrupoRecebidos(uint16_t ticket, const QList<uint32_t>& ids, const QStringList& nomes);
    void linhaMudou(int linha);
    void novoLayout();
    void editarLayout();
    void excluirOuCancelar();
    void adicionarItens();
    void copiarGrupos();
    void excluirItens();
    void salvarLayout();
    void embarcarLayout();
    void desembarcarLayout();
    void habilitarEdicao(bool editar);

    cliConf* m_conf;
    gruposNumerados m_grupos;
    QList<uint32_t> m_idsGrupos;      // the server's source groups, for the copy
    QStringList m_nomesGrupos;

private:
    struct copia
    {
        QList<uint32_t> ids;
        QStringList nomes;
        int alvo;
        quint32 geracao;
    };

    bool minha(uint16_t ticket, quint32 codigo) const;
    uint32_t idLinhaAtual() const;
    QString nomeLinhaAtual() const;
    // Back to browsing after a save or a cancel.
    void encerrarEdicao();
    // Composing or editing ended or began: a copy reply of before is dropped.
    void novaGeracao() { ++m_geracao; }
    void processarCopias();
    // The records chosen in a picker of these entries: (id, name) in the picker's order.
    QList<QPair<uint32_t, QString>> escolher(const QStringList& nomes, const QList<uint32_t>& ids);

    codigosLayoutGrupos m_codigos;
    widgetsLayoutGrupos m_w;
    bool m_editando = false;
    bool m_incluindo = false;
    uint32_t m_idEditado = 0;
    // The layout a save was sent for (a new one by its name), chosen again by the list that follows.
    uint32_t m_idSalvo = 0;
    QString m_nomeSalvo;
    quint32 m_geracao = 0;
    QQueue<copia> m_copias;
    // A drain is queued or running; the end of the session drops a queued one, and ends this.
    estadoDaSessao<bool> m_copiando{false};
};

#endif // LAYOUTGRUPOSBASE_H
