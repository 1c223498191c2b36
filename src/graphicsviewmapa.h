#ifndef GRAPHICSVIEWMAPA_H
#define GRAPHICSVIEWMAPA_H

#include <QGraphicsView>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

class QHelpEvent;
class cliConf;
class graphicsLinhaDistancia;
class graphicsPontoLinhas;
class sMapa;
class sMenuArea;
class sMenuAreaZpt;
class sMenuMapa;
class sMenuPontoReferencia;

// The map's view: turns the mouse into map actions by the map's tool actions (centre on a
// click, measure, edit, pan by dragging, zoom by a selected rectangle), measures distances,
// links chain vertices and opens the map's context menus.
//
// Image pixel: the pixel of the 600 x 600 map image under a view position (the view is never
// transformed, so it is the position plus the scroll offsets).
class graphicsViewMapa : public QGraphicsView
{
    Q_OBJECT
public:
    graphicsViewMapa(QGraphicsScene* cena, cliConf* conf);
    ~graphicsViewMapa() override;

    void setMapa(sMapa* mapa) { this->mapa = mapa; }

    // A route vertex (tipo 0) on this view's scene, placed for the given centre and zoom and shown.
    graphicsPontoLinhas* criarPontoLinhas(const QString& descricao, uint32_t raio, double longitude, double latitude,
                                          double centroLongitude, double centroLatitude, quint64 zoom,
                                          bool mostrarLinha);
    // Creates or re-lays the segment from a to b.
    void ligarPontos(graphicsPontoLinhas* a, graphicsPontoLinhas* b, double centroLongitude, double centroLatitude,
                     quint64 zoom);
    // Measures the last segment of the measuring tool.
    void distancia();
    // Great-circle distance in metres on a sphere of radius 6372000 m; 0 for equal points.
    static double distanciaEntrePontos(double latitude1, double longitude1, double latitude2, double longitude2);
    void setArrastarMapa(bool ligado);
    // Resets the measuring tool; its items stay hidden in the scene.
    void limparDistancia();
    // Takes every measuring item ever made out of the scene (logout).
    void removerDistancia();
    bool eventoToolTip(QHelpEvent* evento);
    // The plain text of an item's tooltip; null for an item that has none.
    QString textoDica(QGraphicsItem* item) const;
    // A reference point's or ZPT area's tooltip: its name and description, then the 10 vehicles
    // nearest to (latitude, longitude), each line "plate distance" + sufixo, nearest first.
    static QString textoVeiculosProximos(const QString& nome, const QString& descricao, double latitude,
                                         double longitude, const QList<QStringList>& veiculos, const QString& sufixo);

    // The image pixel under a view position.
    QPoint pixelImagem(const QPoint& posicaoView) const;
    // The topmost item under a view position, a vehicle's icon rather than what paints it; null
    // for none.
    QGraphicsItem* itemEm(const QPoint& posicaoView) const;

    sMapa* mapa;
    bool desenhoAtivo;
    double latitudeInicial, longitudeInicial;
    double latitudeFinal, longitudeFinal;
    double distanciaTotal;
    QString textoDistanciaTotal;
    graphicsLinhaDistancia* linhaDistanciaAtual;
    QList<graphicsPontoLinhas*> lstPontosDistancia;
    QList<graphicsLinhaDistancia*> lstLinhasDistancia;
    graphicsPontoLinhas* pontoSelecionado;
    cliConf* conf;
    QGraphicsItem* itemMovido;
    QPoint ultimaPosicao;
    QGraphicsScene* cena;
    QPointer<sMenuPontoReferencia> menuPontoReferencia;
    QPointer<sMenuArea> menuArea;
    QPointer<sMenuMapa> menuMapa;
    QPointer<sMenuAreaZpt> menuAreaZpt;
    QString nomeClasse;
    QPoint inicioArraste;
    QPoint inicioSelecao;
    // How long the last repaint of the viewport took (ns).
    qint64 ultimaPinturaNs = 0;

protected:
    bool event(QEvent* evento) override;
    bool viewportEvent(QEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    static bool dentroDaImagem(const QPoint& p) { return p.x() >= 0 && p.x() <= 600 && p.y() >= 0 && p.y() <= 600; }
    void medir(const QPoint& pixel);
    void excluirPontoRota(graphicsPontoLinhas* vertice);
    QRect retanguloSelecao(const QPoint& posicao) const;
    template <class M>
    void abrirMenu(QPointer<M>& guardado, M* novo, const QPoint& posicaoGlobal);

    // Every measuring item made, so that a logout can take them all away.
    QList<QGraphicsItem*> m_itensDistancia;
    // The vertex the current measuring press added, until its release takes a coordinate.
    graphicsPontoLinhas* m_verticePendente = nullptr;
};

#endif // GRAPHICSVIEWMAPA_H
