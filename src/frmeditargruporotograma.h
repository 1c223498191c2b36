#ifndef FRMEDITARGRUPOROTOGRAMA_H
#define FRMEDITARGRUPOROTOGRAMA_H

#include "estruturas.h"

#include <QDialog>
#include <QString>
#include <QVector>

class QTableWidget;

namespace Ui {
class frmEditarGrupoRotograma;
}

// Chooses the members of one route-sheet group: reference points or areas, one kind at a time.
//
// The route-sheet window builds it per use over its groups and candidate maps, runs it modally and,
// when it is accepted, reads isListaAreas() and the chosen map of that kind (pontosSelecionados or
// areasSelecionadas). The dialog writes nothing into the group or the window.
//
// It keeps the layout's rules: a point or area belongs to at most one group of a layout (those of
// the other groups are not offered); a group with the direction rule takes only areas with that
// rule, and one without it only areas without it; all groups of the layout together hold at most
// 2000 points and areas and 11000 vertices, checked on saving. "Mostrar de:" offers the members of
// a group of another layout, so a set can be reused.
//
// Everything works by key (chavePontoArea): each row carries its key's text form in the user role
// of column 0; names are only shown.
class frmEditarGrupoRotograma : public QDialog
{
    Q_OBJECT

public:
    // 'grupo', 'layouts' and 'grupos' must outlive the dialog; 'pontos' and 'areas' (the window's
    // candidate maps) are read here only.
    frmEditarGrupoRotograma(QWidget* parent, const grupoRotograma* grupo, const MapIntStr* layouts,
                            const GruposRotograma* grupos, const MapPontoArea& pontos, const MapPontoArea& areas);
    ~frmEditarGrupoRotograma() override;

    // True when "Lista de Áreas" is the kind shown (and so the kind returned).
    bool isListaAreas() const;
    // Shows areas (true) or points (false).
    void setListaAreas(bool areas);

    // The points and the areas chosen. Only the map of the kind shown when saving counts.
    MapPontoArea pontosSelecionados;
    MapPontoArea areasSelecionadas;

    // Limits of one layout: all its groups together.
    static constexpr int kMaxItensLayout = 2000;
    static constexpr int kMaxVerticesLayout = 11000;

private slots:
    void on_rbListaPontos_toggled(bool checked);
    void on_rbListaAreas_toggled(bool checked);
    void on_btnSelecionar_clicked();
    void on_btnDesselecionar_clicked();
    void on_btnFiltrar_clicked();
    void on_btnFiltroLimpar_clicked();
    void on_cbLayout_currentIndexChanged(int index);
    void on_cbGrupo_currentIndexChanged(int index);
    void on_btnSalvar_clicked();

private:
    // One table row: name, kind, vertices and the key's text form.
    struct linha
    {
        QString nome;
        QString tipo;
        int vertices = 0;
        QString chave;
    };

    // The candidates and the chosen map of the kind shown.
    MapPontoArea& candidatosAtuais();
    MapPontoArea& selecionadosAtuais();
    // The member list of the kind shown of a group.
    const QList<chavePontoArea>& membrosAtuais(const grupoRotograma& g) const;

    // Fills a table from a map, leaving out items without a name, sorted by name; then fits.
    void preencherTabela(QTableWidget* tabela, const MapPontoArea& mapa);
    // Both tables for the kind shown: the candidates not chosen, and the chosen ones.
    void atualizarListas();
    // The kind switch: its texts, then the filter cleared.
    void mudarTipo(bool areas);

    static linha lerLinha(const QTableWidget* tabela, int row);
    static bool contemFiltro(const linha& l, const QString& filtro, bool soNome);
    // Rows in the order given, appended after the table's own rows; no sorting.
    static void acrescentarLinhas(QTableWidget* tabela, const QVector<linha>& linhas);
    // Takes out these rows (ascending, no repeats): by ranges of neighbours, or, when they are
    // scattered, by rebuilding the table from the rows kept.
    static void removerLinhas(QTableWidget* tabela, const QVector<int>& rows);
    // The selected rows of a table, ascending.
    static QVector<int> linhasSelecionadas(const QTableWidget* tabela);
    // Fits the name column; sorts by it when rows were appended.
    static void ajustarEOrdenar(QTableWidget* tabela, bool ordenar);

    MapPontoArea pontos;
    MapPontoArea areas;
    MapPontoArea areasMesmaRegra;
    Ui::frmEditarGrupoRotograma* ui;
    const grupoRotograma* grupo;
    const MapIntStr* layouts;
    const GruposRotograma* grupos;
    qint32 qtdItensOutrosGrupos = 0;
    qint32 qtdVerticesOutrosGrupos = 0;
    QString filtro;
    QString nomeGrupo;
};

#endif // FRMEDITARGRUPOROTOGRAMA_H
