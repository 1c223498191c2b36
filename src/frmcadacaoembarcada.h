/*
 * Declares a dialog that lists embedded actions and edits one of them in four macro slots, each
 * with a time, condition rows and action rows. Requests leave through signals whose first argument
 * is the requester, and answers come back through public slots ending in Ok, which carry a ticket
 * instead. The add and remove slots repeat the same shape for macros 1 to 4, while private helpers
 * such as adicionarLinha() take the slot number as an argument. The widgets of the four slots sit
 * together in one array.
 */
#ifndef FRMCADACAOEMBARCADA_H
#define FRMCADACAOEMBARCADA_H

#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;
class cliConf;

// The register of general embedded actions: named programs of four macro slots (activation time,
// conditions, actions, or switched off) that the server keeps and boards onto a vehicle.
class frmCadAcaoEmbarcada : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kSlots = 4;
    static constexpr int kDesativado = 255; // the time of a switched-off slot

    // One macro slot's widgets.
    struct slotMacro
    {
        // The pointers start null, so a slot can be used only after its widgets have been built
        // and stored here.
        QFrame* fra = nullptr; // the tab page
        QCheckBox* chkDesativar = nullptr;
        QSpinBox* spnTempo = nullptr;
        QScrollArea* areaEvento = nullptr;
        QScrollArea* areaAcao = nullptr;
        QVBoxLayout* vbloEvento = nullptr;
        QVBoxLayout* vbloAcao = nullptr;
    };

    frmCadAcaoEmbarcada(QWidget* parent, cliConf* conf);

    // n runs from 0 to 3, while the MacroN names count from 1. at() checks the range: 4 throws
    // std::out_of_range, and -1 becomes a huge size_t and throws as well.
    const slotMacro& macro(int n) const { return m_slots.at(size_t(n)); }
    QListWidget* lista() const { return m_lstw; }
    QComboBox* veiculos() const { return m_cboVeiculos; }
    QLineEdit* nome() const { return m_edtNome; }
    QTabWidget* abas() const { return m_tabMacros; }

signals:
    void getAcaoEmbarcada(QObject* solicitante);
    void getDetalhesAcaoEmbarcada(QObject* solicitante, uint32_t acemoid);
    // The slots go out flat, as time, condition and action for slots 1 to 4 in turn. Conditions
    // and actions share the type QString, so the compiler will not notice two of them swapped.
    void insAcaoEmbarcada(QObject* solicitante, uint32_t acemoid, QString acemnome, int tempo1, QString condicao1,
                          QString acao1, int tempo2, QString condicao2, QString acao2, int tempo3, QString condicao3,
                          QString acao3, int tempo4, QString condicao4, QString acao4);
    void excluirAcaoEmbarcada(QObject* solicitante, uint32_t acemoid);
    void embarcarAcaoEmbarcada(QObject* solicitante, uint32_t veioid, uint32_t acemoid);
    void desembarcarAcaoEmbarcada(QObject* solicitante, uint32_t veioid);

public slots:
    void limpar();
    // Hides QWidget::show(), which is not virtual: a call through a QWidget or QDialog pointer
    // runs Qt's version and skips this one.
    void show();

    // The name is overloaded, so a connection by member pointer has to pick one with qOverload.
    void adicionarItemEventoMacro1(QString eveevento);
    void adicionarItemEventoMacro1();
    void adicionarItemAcaoMacro1(QString eveacao);
    void adicionarItemAcaoMacro1();
    void removerItemEventoMacro1(QWidget* w);
    void removerItemAcaoMacro1(QWidget* w);
    void adicionarItemEventoMacro2(QString eveevento);
    void adicionarItemEventoMacro2();
    void adicionarItemAcaoMacro2(QString eveacao);
    void adicionarItemAcaoMacro2();
    void removerItemEventoMacro2(QWidget* w);
    void removerItemAcaoMacro2(QWidget* w);
    void adicionarItemEventoMacro3(QString eveevento);
    void adicionarItemEventoMacro3();
    void adicionarItemAcaoMacro3(QString eveacao);
    void adicionarItemAcaoMacro3();
    void removerItemEventoMacro3(QWidget* w);
    void removerItemAcaoMacro3(QWidget* w);
    void adicionarItemEventoMacro4(QString eveevento);
    void adicionarItemEventoMacro4();
    void adicionarItemAcaoMacro4(QString eveacao);
    void adicionarItemAcaoMacro4();
    void removerItemEventoMacro4(QWidget* w);
    void removerItemAcaoMacro4(QWidget* w);

    void excluirAcaoEmbarcadaOk(uint16_t ticket);
    void getAcaoEmbarcadaOk(uint16_t ticket);
    // Takes the twelve slot values in the same order as insAcaoEmbarcada sends them; a change to
    // one list belongs in the other too.
    void getAcaoEmbarcadaDetalheOk(uint16_t ticket, QString nome, int tempo1, QString condicao1, QString acao1,
                                   int tempo2, QString condicao2, QString acao2, int tempo3, QString condicao3,
                                   QString acao3, int tempo4, QString condicao4, QString acao4);
    void insAcaoEmbarcadaOk(uint16_t ticket, uint32_t acemoid);

private slots:
    void btnAdicionar_clicked();
    void btnFechar_clicked();
    void btnSalvar_clicked();
    void btnExcluir_clicked();
    void btnEmbarcar_clicked();
    void btnDesembarcar_clicked();
    void acaoEmbarcadaSelecionada(QListWidgetItem* current, QListWidgetItem* previous);
    void chkDesativarMacro1_clicked(bool checked);
    void chkDesativarMacro2_clicked(bool checked);
    void chkDesativarMacro3_clicked(bool checked);
    void chkDesativarMacro4_clicked(bool checked);
    QString getCondicao(QVBoxLayout* vblo);
    QString getAcao(QVBoxLayout* vblo);

private:
    void registrar(const char* funcao, const char* texto) const;
    bool minhaResposta(uint16_t ticket, quint32 codigo, const char* funcao) const;
    void adicionarLinha(int n, bool acao, const QString& texto);
    void removerLinha(int n, bool acao, QWidget* w);
    void desativar(int n, bool desativado);
    // The text of one side of a slot; false (after its box) when a row cannot be written.
    QString textoDe(QVBoxLayout* vblo, bool acao, bool* completo);
    static void esvaziar(QVBoxLayout* vblo);
    uint32_t acaoAtual() const;
    int slotDe(QVBoxLayout* vblo, bool* acao) const;

    cliConf* m_conf;
    std::array<slotMacro, kSlots> m_slots;
    // The pointers from here to m_btnDesembarcar have no initialiser and hold garbage until the
    // constructor sets them, so nothing that reads them may run earlier.
    QListWidget* m_lstw;
    QLabel* m_lblLista;
    QFrame* m_fra;
    QLineEdit* m_edtNome;
    QTabWidget* m_tabMacros;
    QComboBox* m_cboVeiculos;
    QPushButton* m_btnFechar;
    QPushButton* m_btnSalvar;
    QPushButton* m_btnAdicionar;
    QPushButton* m_btnExcluir;
    QPushButton* m_btnEmbarcar;
    QPushButton* m_btnDesembarcar;
    // The action a saved reply named: current again when the list comes back (0: the one current).
    uint32_t m_salva = 0;
};

#endif // FRMCADACAOEMBARCADA_H
