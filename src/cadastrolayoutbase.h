#ifndef CADASTROLAYOUTBASE_H
#define CADASTROLAYOUTBASE_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QVBoxLayout;
class cliConf;

// What sets one layout register apart from the other: its right, its texts and whether it can
// take a layout off a vehicle. The texts are translated in the register's own context.
struct descricaoCadastroLayout
{
    const char* contexto;        // the register's class name: the translation context
    quint64 direito;             // its bit of the window-rights mask
    const char* titulo;
    const char* icone;
    const char* rotuloLista;     // the label above the layout list
    bool desembarque;            // "&Desembarcar" offered
    bool interrogacao;           // the boarding question ends in "?"
    const char* tituloDesembarque;
};

// The shared body of the keypad-layout registers (AVL and RB64): a list of the server's layouts
// with the new entry "*novo" (id 0), the name field, the vehicle box and the boarding buttons.
// Opening tests the register's right and hides the boarding controls in configuration mode;
// choosing an entry asks for its detail; a save reloads the list; a delete takes the entry out
// at once. The register builds its own fields below and sends its own requests.
class cadastroLayoutBase : public QDialog
{
    Q_OBJECT
public:
    cadastroLayoutBase(QWidget* parent, cliConf* conf, const descricaoCadastroLayout& descricao);
    ~cadastroLayoutBase() override;

    QListWidget* listaLayouts() const { return m_lista; }
    QComboBox* caixaVeiculos() const { return m_veiculos; }
    QLineEdit* campoNome() const { return m_nome; }

public slots:
    void show();
    virtual void limpar() = 0;

protected:
    // The register's own part, below the name.
    QVBoxLayout* areaDados() const { return m_area; }
    QString texto(const char* fonte) const;
    bool ehMinhaResposta(uint16_t ticket, quint32 codigo) const;
    // The list reply: one entry per layout (text, id); shows the window.
    void preencherLista(const QList<uint32_t>& ids, const QStringList& textos);
    // The save of the layout 'id' (0: the one current) was accepted: cleared and the list asked
    // again, which shows it chosen.
    void salvo(uint32_t id);
    // The name as saved: trimmed, inner runs of blanks made one; empty gives "Nome inválido!".
    bool nomeValido(QString* nome);
    uint32_t idAtual() const;

    // The register's requests and fields.
    virtual void pedirLista() = 0;
    virtual void pedirDetalhe(uint32_t id) = 0;
    virtual void enviarExclusao(uint32_t id) = 0;
    virtual void enviarEmbarque(uint32_t veioid, uint32_t id) = 0;
    virtual void enviarDesembarque(uint32_t veioid) { Q_UNUSED(veioid); }
    virtual void enviarLayout(uint32_t id, const QString& nome) = 0;
    // The vehicles of the box: (id, plate) pairs in the order the cache gives them.
    virtual QList<QPair<uint32_t, QString>> veiculos() = 0;

protected slots:
    void adicionar();
    void salvar();
    void excluir();
    void itemSelecionado(QListWidgetItem* current, QListWidgetItem* previous);
    void embarcar();
    void desembarcar();

protected:
    cliConf* m_conf;
    const descricaoCadastroLayout& m_descricao;

private:
    void carregarVeiculos();

    QListWidget* m_lista;
    QComboBox* m_veiculos;
    QLineEdit* m_nome;
    QPushButton* m_embarcar;
    QPushButton* m_desembarcar = nullptr;
    QVBoxLayout* m_area;
    uint32_t m_idSalvo = 0;
};

#endif // CADASTROLAYOUTBASE_H
