#ifndef CANVASGRAFO_H
#define CANVASGRAFO_H

#include <QGraphicsView>

#include <memory>
#include <vector>

class LigacaoMacro;
class NoMacro;
class TRegistroMacro;

// The graph canvas: macro nodes and the links between them, five command modes, zoom, grid and
// the modified flag. Its own node list is the canvas order (look-ups, record order).
class CanvasGrafo : public QGraphicsView
{
    Q_OBJECT

public:
    enum class Modo { SomenteVisualizacao, Pan, Edicao, InserirNo, InserirLigacao };
    static constexpr int ZoomMinimo = 5;
    static constexpr int ZoomMaximo = 36863;
    static constexpr int PassoZoom = 10;
    static constexpr int TamanhoGrade = 8;

    explicit CanvasGrafo(QWidget* pai = nullptr);
    ~CanvasGrafo() override;

    // Nodes and links.
    NoMacro* inserirNo(std::unique_ptr<TRegistroMacro> registro, const QRect& limites);
    const std::vector<NoMacro*>& nos() const { return m_nos; }
    const std::vector<LigacaoMacro*>& ligacoes() const { return m_ligacoes; }
    LigacaoMacro* ligar(NoMacro* origem, NoMacro* destino);
    void removerLigacoes();
    void travarLigacoes(bool travar);
    void removerNo(NoMacro* no);
    void limpar(); // every node with its record, every link; clears the modified flag
    int contarObjetos() const { return int(m_nos.size() + m_ligacoes.size()); }

    // Selection.
    QList<QGraphicsItem*> selecao() const;
    void selecionarTudo();
    void apagarSelecao();

    // Modes, zoom, grid and the modified flag.
    Modo modo() const { return m_modo; }
    void setModo(Modo modo);
    int zoom() const { return m_zoom; }
    void setZoom(int zoom);
    void aumentarZoom() { setZoom(m_zoom + PassoZoom); }
    void diminuirZoom() { setZoom(m_zoom - PassoZoom); }
    bool grade() const { return m_grade; }
    void setGrade(bool grade);
    bool modificado() const { return m_modificado; }
    void setModificado(bool modificado);
    bool temBarraDeRolagem() const;

    // The client rectangle (0, 0, width, height) of the viewport.
    QRect areaCliente() const;
    // Largest zoom that shows a rectangle of that size, then scrolls it into view; a rectangle
    // of zero size changes nothing.
    void ajustarA(const QRect& retangulo);

    // Draws the whole graph, without selection marks, into `alvo`, keeping its proportions.
    void desenharGrafo(QPainter* painter, const QRectF& alvo);

    // Tip texts of canvas objects.
    static QString dica(const QGraphicsItem* item);

    // Many changes at once (a load, a rebuild of the links): the scene and the listeners are
    // told once, at the end of the outermost batch.
    void iniciarLote();
    void terminarLote();
    class Lote
    {
    public:
        explicit Lote(CanvasGrafo& canvas) : m_canvas(canvas) { m_canvas.iniciarLote(); }
        ~Lote() { m_canvas.terminarLote(); }
        Lote(const Lote&) = delete;
        Lote& operator=(const Lote&) = delete;

    private:
        CanvasGrafo& m_canvas;
    };

    // Called by a node that moved or changed size.
    void noMudou(NoMacro* no);

signals:
    void modoMudou();
    void zoomMudou();
    void graficoMudou();       // any change of nodes or links, and of the modified flag
    void selecaoMudou();
    void objetoMudou(QGraphicsItem* item); // the single selected object moved or changed size
    void pressionado(const QPoint& pontoGrafo);
    void duploClique(QGraphicsItem* item);

protected:
    void drawBackground(QPainter* painter, const QRectF& area) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    bool viewportEvent(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void aplicarZoom(int zoom, const QPoint& ancora);
    void atualizarCena(const QRectF& tambem = QRectF());
    void alterado();
    NoMacro* noEm(const QPoint& pontoViewport) const;
    void desligar(LigacaoMacro* ligacao);

    QGraphicsScene* m_cena;
    std::vector<NoMacro*> m_nos;
    std::vector<LigacaoMacro*> m_ligacoes;
    Modo m_modo = Modo::Edicao;
    int m_zoom = 100;
    bool m_grade = true;
    bool m_modificado = false;
    bool m_limpando = false;
    int m_lote = 0;
    bool m_pendente = false;
    NoMacro* m_origemLigacao = nullptr;
};

#endif
