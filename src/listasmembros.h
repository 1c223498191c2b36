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
// group. The outside list is filled from cache rows; a member reply moves its ids inside through
// an id -> entry index, so a group of hundreds is placed without scanning the outside list.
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
    // The members of a reply, in reply order, moved from outside to the end of the inside list;
    // an id not outside (not cached) is skipped.
    void colocarDentro(const QList<uint32_t>& ids);
    // The selected entries moved to the end of the other list, in selection order.
    void moverParaDentro();
    void moverParaFora();
    QList<uint32_t> idsDentro() const;
    int quantidadeDentro() const;
    void limpar();

    // A name trimmed, inner runs of white space made one blank.
    static QString nomeSimplificado(const QString& nome) { return nome.simplified(); }

private:
    void mover(QListWidget* de, QListWidget* para, bool paraDentro);

    QListWidget* m_grupos;
    QListWidget* m_fora;
    QListWidget* m_dentro;
    QString m_textoNovo;
    QHash<uint32_t, QListWidgetItem*> m_foraPorId; // the outside entries by id
};

#endif // LISTASMEMBROS_H
