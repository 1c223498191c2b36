#ifndef GRUPOSNUMERADOS_H
#define GRUPOSNUMERADOS_H

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QToolBox;

// The fifteen numbered groups of a layout as a window shows them: three tabs of one tool box of
// five pages each, one list per page; group g (1 to 15) is tab (g - 1) / 5, page (g - 1) % 5.
// Each entry shows a name and holds its record's id in the user role. Every change of the lists
// goes through here, so that the id -> group index stays in step with them and the questions
// "is it placed?" and "where?" are answered without scanning the fifteen lists.
class gruposNumerados
{
public:
    static constexpr int kGrupos = 15;

    // The tab widget, its three tool boxes and the fifteen lists in group order.
    void definir(QTabWidget* abas, const QList<QToolBox*>& caixas, const QList<QListWidget*>& listas);

    QListWidget* lista(int grupo) const;
    // The group of the page shown in the tool box of the tab shown (1 to 15).
    int grupoAtual() const;
    // Shows the first page of each tool box and the first tab.
    void mostrarInicio();
    // Page captions: names 1 to 15.
    void titular(const QStringList& nomes);

    // Appends an entry to a group's list and makes it current; false for a group outside 1 to 15.
    bool adicionar(int grupo, const QString& nome, uint32_t id);
    // Some list holds the id.
    bool contem(uint32_t id) const { return m_mascaras.contains(id); }
    // The first group, in group order, whose list holds the id; 0 when none does.
    int grupoDe(uint32_t id) const;
    // Takes the first entry with the id out of the first group that holds it.
    void remover(uint32_t id);
    // Takes the selected entries of a group's list out, each by its own id and place: an entry
    // that only shares a selected entry's name stays.
    void removerSelecionados(int grupo);
    // Empties the fifteen lists.
    void esvaziar();
    void habilitarListas(bool habilitar);
    bool vazio() const { return m_mascaras.isEmpty(); }
    // Every entry, in group order 1 to 15 and top to bottom: its id, and its group at the same
    // position.
    void coletar(QList<uint32_t>* ids, QList<uint16_t>* grupos) const;

private:
    void contar(uint32_t id, int grupo, int delta);
    void tirar(int grupo, int linha);

    QTabWidget* m_abas = nullptr;
    QList<QToolBox*> m_caixas;
    QList<QListWidget*> m_listas;
    // Per id, bit g set while group g's list holds it, and how many entries per (id, group).
    QHash<uint32_t, quint16> m_mascaras;
    QHash<quint64, int> m_contagens;
};

#endif // GRUPOSNUMERADOS_H
