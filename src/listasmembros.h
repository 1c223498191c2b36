#ifndef LISTASMEMBROS_H
#define LISTASMEMBROS_H

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QListWidget;
class QListWidgetItem;

// What the membership windows (groups of embedded points, groups of ZPT areas) share: the group
// list with its unsaved entry, and the two lists of the records outside and inside the current
// group. The lists are filled from cache rows, the members placed through an id -> row index, and
// moves take their entries out in one pass: a group of hundreds never scans the list per entry.
class listasMembros
{
public:
    struct membro
    {
        uint32_t id = 0;
        QString nome;
        QString dica;
    };

    listasMembros(QListWidget* grupos, QListWidget* fora, QListWidget* dentro, const QString& textoNovo);

    // The group list replaced by these groups (id in the user role).
    void preencherGrupos(const QList<uint32_t>& ids, const QStringList& nomes);
    // The unsaved entry (id 0), appended and made current.
    QListWidgetItem* novo();
    // The current group's id (0: unsaved or none) and whether there is one.
    bool temAtual() const;
    uint32_t idAtual() const;

    // Both record lists emptied and the outside one filled with these rows, in their order.
    void preencherFora(const QList<membro>& candidatos);
    // Both lists filled at once: the members (in reply order) inside, the other rows outside in
    // their order; a member that is not among the rows is in neither list.
    void preencher(const QList<membro>& candidatos, const QList<uint32_t>& membros);
    // The selected entries moved to the end of the other list, in selection order.
    void moverParaDentro();
    void moverParaFora();
    QList<uint32_t> idsDentro() const;
    int quantidadeDentro() const;
    void limpar();
    // The group being saved (its id, 0 for a new one, and its name): lembrarSalvo before the save,
    // the central's id when its acceptance gives one, and selecionarSalvo once the group list has
    // been read again makes it current (signals sent, so its members load), as a person picks it.
    void lembrarSalvo(uint32_t id, const QString& nome);
    void aceitoComId(uint32_t id);
    bool selecionarSalvo();

    // A name trimmed, inner runs of white space made one blank.
    static QString nomeSimplificado(const QString& nome) { return nome.simplified(); }

private:
    static void mover(QListWidget* de, QListWidget* para);

    QListWidget* m_grupos;
    QListWidget* m_fora;
    QListWidget* m_dentro;
    QString m_textoNovo;
    uint32_t m_idSalvo = 0;
    QString m_nomeSalvo;
};

#endif // LISTASMEMBROS_H
