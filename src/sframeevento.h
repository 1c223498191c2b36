#ifndef SFRAMEEVENTO_H
#define SFRAMEEVENTO_H

#include "dadosocorrencia.h"

#include <QFrame>
#include <QList>
#include <QString>

#include <cstdint>

class cliConf;
class QHBoxLayout;
class QPushButton;
class QShowEvent;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

// A vehicle's occurrences of one type in a tree (root, groups by kind and alert text, occurrence
// rows), with the buttons that conclude, open or make a reference point from them. It changes
// nothing itself: the window turns its signals into requests.
//   type 0 free text, 1 keypad macro (never built by the window), 2 alerts, 3 macros.
class sFrameEvento : public QFrame
{
    Q_OBJECT
public:
    sFrameEvento(QWidget* parent, int tipo, cliConf* conf);
    ~sFrameEvento() override;

    int getTipo() const { return tipo; }
    // The tree type an occurrence kind goes to: 0 free text (2), 3 macros (1, 3, 5, 8), 2 alerts.
    static int tipoDaOcorrencia(quint32 kind);
    QTreeWidget* arvore() const { return treeEvento; }
    QTreeWidgetItem* raiz() const { return itemRaiz; }

    // Adds a whole list at once (the window's load): the same tree as inserting them one by one,
    // sorted and resized once at the end. Each configuration text is rendered once per call.
    void carregarOcorrencias(const QList<dadosOcorrencia>& ocorrencias);

signals:
    void concluirOcorrencia(dadosOcorrencia& oco);
    void requestMorePending();
    void concluirTodasOcorrencias(dadosOcorrencia& oco);
    void atualizarOcorrenciaStatus(dadosOcorrencia& oco, uint8_t status);
    void inserirPontoReferenciaEvento(uint64_t ocooid, QString porenome, uint32_t porealtura, uint32_t porelargura);

public slots:
    void inserirOcorrencia(dadosOcorrencia oco);
    void btnConcluir_clicked();
    void limpar();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void concluirTodasOcorrencias();
    void concluirTodasOcorrenciasAutenticado();
    void criarPontoReferencia();
    void treeEvento_itemDoubleClicked(QTreeWidgetItem* item, int column);

private:
    struct linhaOcorrencia;
    class renderizador;

    void verMacroQLTR(dadosOcorrencia& oco);
    void verMensagemLivre(dadosOcorrencia& oco);
    QString textoTotal(int n) const;
    // Adds one occurrence; the group rows met so far are found through 'grupos' when given.
    QTreeWidgetItem* adicionar(const dadosOcorrencia& oco, renderizador& r, QHash<QString, QTreeWidgetItem*>* grupos);
    void ordenarEAjustar();
    // Fits the columns from 'primeira' on to their contents.
    void ajustarColunas(int primeira);
    // The id behind a row (0 for the root or a row without one).
    static quint64 idDaLinha(const QTreeWidgetItem* item);
    void abrir(QTreeWidgetItem* item);
    bool perguntarConclusao(const QString& texto);

    QTreeWidgetItem* itemRaiz = nullptr;
    int total = 0;
    QString classe;
    QString titulo;
    int tipo;
    cliConf* conf;
    QHBoxLayout* layoutPrincipal = nullptr;
    QPushButton* btnConcluir = nullptr;
    QTreeWidget* treeEvento = nullptr;
    QVBoxLayout* layoutBotoes = nullptr;
    QPushButton* btnConcluirTodos = nullptr;
    QPushButton* btnConcluirTodosAutenticado = nullptr;
    QPushButton* btnCriarPontoRef = nullptr;
};

#endif // SFRAMEEVENTO_H
