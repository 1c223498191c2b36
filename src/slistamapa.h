#ifndef SLISTAMAPA_H
#define SLISTAMAPA_H

#include <QAbstractItemView>
#include <QDialog>
#include <QList>
#include <QString>
#include <QVector>

#include <cstdint>
#include <functional>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class cliConf;

// What the map's four list windows (ZPT areas, polygon areas, reference points, routes) share:
// the rights test and the request behind show(), the reply taken only for the window's own
// ticket, the filter, select all, the ids of the selection and the delete loop. Each window gives
// its differences as one row of a table (descricaoLista) and keeps its own name, captions,
// signals and translation context.
class sListaMapa : public QDialog
{
    Q_OBJECT
public:
    struct descricaoLista
    {
        const char* contexto;            // the window's class: the translation context of the texts below
        quint64 bitDireito;              // its bit of the window-rights mask
        const char* tituloRecusa;        // title of the "Permissão negada!" box
        void (cliConf::*limparCache)();  // the cached table emptied before the request (null: untouched)
        bool adicionarOculta;            // "add" hides the window first
        // "Show on the map" / "take off the map" with nothing selected: a box (title, text), or
        // nothing at all when the title is null.
        const char* tituloSemSelecaoExibir;
        const char* textoSemSelecaoExibir;
        const char* tituloSemSelecaoRemover;
        const char* textoSemSelecaoRemover;
        bool removerOculta;              // "take off the map" hides the window
        bool excluirRemoveAntes;         // delete takes the selection off the map first
        const char* pergunta;            // the delete question
        QAbstractItemView::SelectionMode selecao;
    };

    sListaMapa(QWidget* parent, cliConf* conf, const descricaoLista& descricao);

    // The list and the filter edit, whichever way the window was built.
    QListWidget* lista() const { return m_lista; }
    QLineEdit* filtro() const { return m_filtro; }
    // The id an item carries.
    static uint32_t idDe(const QListWidgetItem* item);

protected:
    // Windows built from a form hand over their list and filter; the others build the usual
    // layout: the label over "Filtro:", the filter and the list on the left, the buttons (text,
    // icon file under :/main/imagens/, or none) top to bottom on the right.
    void usar(QListWidget* lista, QLineEdit* filtro);
    struct botao
    {
        QString texto;
        const char* icone;
    };
    QList<QPushButton*> construir(const QString& rotulo, const QVector<botao>& botoes);

    // show(): false (and the refusal box) without the window's right; otherwise the cache
    // cleared as the row says, 'pedir' run (it emits the window's request), the window
    // disabled and shown.
    bool mostrarLista(const std::function<void()>& pedir);
    // A list reply: true when its requester is this window (the caller reloads; the window is
    // enabled).
    bool respostaPropria(uint16_t ticket);
    // Replaces the items: text and id of each, in order; the filter is not applied again.
    void preencher(const QStringList& textos, const QVector<uint32_t>& ids);
    void esvaziar();
    void filtrar(const QString& texto);
    void selecionarTodos();
    // The ids of the selected items, in selection order (hidden ones included).
    QList<uint32_t> idsSelecionados() const;
    // Show on / take off the map: the ids, or false when nothing is selected (after the row's
    // box, if any). Showing always hides the window; taking off hides it as the row says.
    bool idsParaMapa(bool exibir, QList<uint32_t>* ids);
    // The delete of the selection: nothing without a current item; the question; the row's
    // take-off step ('removerDoMapa'); then 'pedir' per selected item, each item going at once.
    void excluirSelecao(const std::function<void()>& removerDoMapa, const std::function<void(uint32_t)>& pedir);
    // The delete question, over the window and titled with its title: true on "&Sim".
    bool confirmarExclusao();
    // Edit: the one selected id, or false after the box (parent the window, title "Editar")
    // naming no selection or more than one.
    bool umSelecionado(const char* semNenhum, const char* maisDeUm, uint32_t* id);

    QString traduzir(const char* texto) const;

    cliConf* conf;
    const descricaoLista& m_descricao;

private:
    QListWidget* m_lista = nullptr;
    QLineEdit* m_filtro = nullptr;
};

#endif // SLISTAMAPA_H
