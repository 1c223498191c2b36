#ifndef SMAPA_H
#define SMAPA_H

#include "dadosareazpt.h"
#include "dadosveiculo_posicao.h"
#include "ponto.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPixmap>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>

#include <cstdint>

class QAction;
class QComboBox;
class QDialog;
class QLineEdit;
class QSpinBox;
class dadosPontoReferencia;
class QGraphicsRectItem;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class camadaVeiculos;
class cliConf;
class dadosVeiculo;
struct veiculoMapa;
class dadosVeiculo_posicao;
class frmAreaZpt;
class frmCadArea;
class frmCadAreaZpt;
class frmCadPontoReferencia;
class frmCadRota;
class frmLocalizarEndereco;
class frmPontoReferencia;
class graphicsImagemArea;
class graphicsImagemAreaZpt;
class graphicsImagemPontoReferencia;
class graphicsImagemVeiculo;
class graphicsPontoLinhas;
class graphicsSceneMapa;
class graphicsViewMapa;
class sMapaServidor;
class sToolBar;
class tcpClient;

// The map: one 600 x 600 image per view, drawn by the server for a centre and a zoom, as the
// background of a scene whose items (vehicles, points, areas, routes, measurements) lie on
// top. The view state lives in the current map server servMapa. The toolbar's tools pan,
// zoom (by a ladder of eight levels or by a selected rectangle), measure, centre on a click
// and hide the item layers.
class sMapa : public QWidget
{
    Q_OBJECT
public:
    sMapa(QWidget* parent, cliConf* conf);
    ~sMapa() override;

    // One of the eight levels of the zoom ladder (index = position in cmbZoom).
    struct nivelZoom
    {
        quint64 valor;
        const char* nome;
    };
    static const nivelZoom kNiveisZoom[8];
    // How a drawing tool starts (the tables are in smapa_desenho.cpp).
    struct inicioFerramenta;

    void mudarZoom(quint64 zoom);
    void centralizarPixel(int x, int y);
    void mostrarCoordenadas(int x, int y);
    // Pixel to coordinate of the current view (every caller passes 600, 600, 89500, 114500).
    void pixelParaCoordenada(int x, int y, int w, int h, int divisorLongitude, int divisorLatitude, double& latitude,
                             double& longitude) const;
    // Coordinate to pixel for the given centre and zoom; false (x, y untouched) when the
    // coordinate has no pixel.
    bool coordenadaParaPixel(double latitude, double longitude, double centroLongitude, double centroLatitude,
                             quint64 zoom, int& x, int& y) const;
    double calcularAreaRetangulo(dadosAreaZpt area) const;
    // The area of a polygon in square metres: a fan of triangles from the first vertex.
    double calcularAreaPoligono(QList<ponto> lstPontos) const;
    // End a drawing tool (unchecking its action) after an insertion was confirmed.
    void ocultarArea();
    void ocultarPontoReferencia();
    void ocultarAreaZpt();
    void finalizarDesenho();
    void setVisible(bool visible) override;
    void mostrarMensagem(const QString& texto, int ms);
    // Shows the address search window.
    void pesquisarEndereco();

    // The eleven-line tooltip of a vehicle's icon for this vehicle and position.
    QString textoVeiculo(const dadosVeiculo& vei, const dadosVeiculo_posicao& veip) const;
    QString textoVeiculo(const veiculoMapa& vei, const dadosVeiculo_posicao& veip) const;
    // The icon of a vehicle, or null.
    graphicsImagemVeiculo* iconeVeiculo(uint32_t veioid) const { return m_icones.value(veioid); }

    frmCadRota* janCadRota = nullptr;
    frmCadArea* janCadArea = nullptr;
    frmCadPontoReferencia* janCadPontoReferencia = nullptr;
    frmPontoReferencia* janPontoReferencia = nullptr;
    frmLocalizarEndereco* janLocalizarEndereco = nullptr;
    frmCadAreaZpt* janCadAreaZpt = nullptr;
    frmAreaZpt* janAreaZpt = nullptr;
    sMapaServidor* servMapaGeoportal = nullptr;
    sMapaServidor* servMapaMapServer = nullptr;
    sMapaServidor* servMapaPadrao = nullptr;
    sMapaServidor* servMapa = nullptr;
    QAction* actCentralizar = nullptr;
    QAction* actDistancia = nullptr;
    QAction* actEditar = nullptr;
    QAction* actDesenharArea = nullptr;
    QAction* actDesenharRota = nullptr;
    QAction* actDesenharPontoReferencia = nullptr;
    QAction* actDesenharAreaZpt = nullptr;
    QAction* actVisVeiculos = nullptr;
    QAction* actVisPontosReferencia = nullptr;
    QAction* actVisAreas = nullptr;
    QAction* actVisStatusBar = nullptr;
    QAction* actVisBotDirecao = nullptr;
    QAction* actVisAreasZpt = nullptr;
    QAction* actDragDrop = nullptr;
    QAction* actZoomSelecao = nullptr;
    QStatusBar* barraStatus = nullptr;
    sToolBar* barraFerramentas = nullptr;
    graphicsImagemPontoReferencia* desenhoPontoReferencia = nullptr;
    graphicsImagemArea* desenhoArea = nullptr;
    graphicsImagemAreaZpt* desenhoAreaZpt = nullptr;
    QGraphicsRectItem* retZoomSelecao = nullptr;
    QString nomeClasse;
    cliConf* conf;
    int32_t tipoRequisicao = 0;
    uint32_t areaMinima = 0;
    int32_t qtdAreasSolicitadas = 0;
    int32_t qtdAreasRecebidas = 0;
    QGridLayout* layoutGrade = nullptr;
    bool modoEdicao = false;
    uint32_t rotoidEdicao = 0;
    uint32_t rotraioEdicao = 0;
    QString rotnomeEdicao;
    uint32_t areoidEdicao = 0;
    QString arenomeEdicao;
    uint32_t ultimoAreoidSolicitado = 0;
    graphicsPontoLinhas* ultimoPontoRota = nullptr;
    graphicsPontoLinhas* ultimoPontoRelatorio = nullptr;
    QList<graphicsImagemVeiculo*> lstVeiculos;
    QList<graphicsImagemPontoReferencia*> lstPontosReferencia;
    QList<graphicsImagemArea*> lstAreas;
    QList<graphicsImagemAreaZpt*> lstAreasZpt;
    QAction* actCadastroRota = nullptr;
    QAction* actCadastroArea = nullptr;
    QAction* actCadastroPontoReferencia = nullptr;
    QAction* actCadastroAreaZpt = nullptr;
    QComboBox* cmbZoom = nullptr;
    QAction* actCriarRotaComPontos = nullptr;
    QAction* actSalvar = nullptr;
    QAction* actInsPontoRota = nullptr;
    QAction* actZoomIn = nullptr;
    QAction* actZoomOut = nullptr;
    graphicsSceneMapa* cena = nullptr;
    graphicsViewMapa* visao = nullptr;
    QPixmap imagemMapa;
    QPushButton* btnNO = nullptr;
    QPushButton* btnN = nullptr;
    QPushButton* btnNE = nullptr;
    QPushButton* btnO = nullptr;
    QPushButton* btnL = nullptr;
    QPushButton* btnSO = nullptr;
    QPushButton* btnS = nullptr;
    QPushButton* btnSE = nullptr;
    QProgressBar* barraProgresso = nullptr;
    QLabel* lblCoordenadas = nullptr;
    QLabel* lblCidade = nullptr;

signals:
    void visible(bool visible);
    void atualizarRota(QObject*, uint32_t rotoid, QString rotnome, uint32_t rotraio, QList<ponto> lstPontos);
    void inserirRota(QObject*, QString rotnome, uint32_t rotraio, QList<ponto> lstPontos, bool forcar);
    void atualizarArea(QObject*, uint32_t areoid, QString arenome, QList<ponto> lstPontos, bool areregra);
    void inserirArea(QObject*, QString arenome, QList<ponto> lstPontos, bool areregra);
    void inserirPontoReferencia(QObject*, QString porenome, QString poredescricao, double porelatitude1,
                                double porelongitude1, double porelatitude2, double porelongitude2, QString poreacao,
                                uint8_t poreembarcado);
    void atualizarPontoReferencia(QObject*, uint32_t poreoid, QString porenome, QString poredescricao,
                                  double porelatitude1, double porelongitude1, double porelatitude2,
                                  double porelongitude2, QString poreacao, uint8_t poreembarcado);
    void getPontosArea(QObject*, uint32_t areoid);
    void report(QObject* solicitante);
    void inserirAtualizarAreaZpt(QObject*, uint32_t arezptoid, QString arezptnome, QString arezptdescricao,
                                 double arezptlatitude1, double arezptlongitude1, double arezptlatitude2,
                                 double arezptlongitude2, bool arezptregra);
    void solicitaDesenhoImagemAreaZpt();
    void getPontosReferencia(QObject* solicitante);
    void getAreasZpt(QObject* solicitante);
    void enviarRastreabilidade(QObject* solicitante, uint32_t funcionalidade, QString acaoRealizada);
    void getAreaMinima(QObject* solicitante);

public slots:
    void zoomIn(bool atuMapa);
    void zoomIn();
    void zoomOut(bool atuMapa);
    void zoomOut();
    void setZoom(int nivel);
    void verMapa(double latitude, double longitude, bool mostrarJanela, uint64_t zoom);
    void verMapa(double latitude, double longitude, bool mostrarJanela);
    void setRectZoomSelecao(double x, double y, double width, double height);
    void calcularZoomSelecao(int x, int y, double width);
    void limpar();
    void getMapaImagem();
    void reportOk(uint16_t ticket, tcpClient* tcpcTemp);
    void getMapaImagemOk(uint16_t ticket, QString cidade, QString uf, QPixmap pixImg);
    void configServMapa();
    void getAreaMinimaOk(uint32_t valorAreaMinima);

    // Vehicles (the dock map only). A position waits for the next flush (at most
    // kIntervaloPosicoesMs later), so that a live feed moves many icons per repaint of the view
    // instead of repainting it for every position; a vehicle's later position replaces its
    // waiting one.
    void insVeiculo_posicao(dadosVeiculo_posicao& veip);
    // Applies the waiting positions now, in their order of arrival.
    void aplicarPosicoesPendentes();
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& veipl);
    void removerVeiculo(uint32_t veioid);
    void setVeiculoHidden(uint32_t veioid, bool hide);
    void carregarRelatorioPosicoes();

    // Drawing tools.
    void adicionarRota();
    void adicionarArea();
    void adicionarPontoReferencia(bool desenhar);
    void adicionarPontoReferencia();
    void adicionarAreaZpt(bool desenhar);
    void adicionarAreaZpt();
    void iniciaRota();
    void iniciaArea();
    void iniciaPontoReferencia();
    void iniciaAreaZpt();
    void inserirPontoRota(QString descricao, uint32_t raio, double latit, double longit, bool mostrarLinha,
                          bool mostrarJanela);
    void inserirPontoRota(QString descricao, uint32_t raio, double latit, double longit, bool mostrarLinha);
    void inserirPontoRota(QString descricao, uint32_t raio, double latit, double longit);
    void insPontoRota();
    // Deletes the route chain being drawn, from its last vertex back.
    void removerPontosRota();
    void insPontoArea(QPoint p);
    void setPontoReferencia(QPoint p);
    void setAreaZpt(QPoint p);
    void criarRotaPontos(QList<double> lstLatitudes, QList<double> lstLongitudes);
    void criarRotaComPontos();

    // Saved objects: shown, taken off, edited.
    void exibirPontoReferencia(QList<uint32_t> poreoids);
    void removerPontoReferencia(QList<uint32_t> poreoids);
    void editar_ponto_referencia(dadosPontoReferencia& pore);
    void exibirArea(QList<uint32_t> areoids);
    void getPontosAreaOk(uint16_t ticket, uint32_t areoid, QList<double> lstlatitudes, QList<double> lstlongitudes);
    void removerArea(QList<uint32_t> areoids);
    void editarArea(uint32_t areoid);
    void exibirAreaZpt(QList<uint32_t> arezptoids);
    void removerAreaZpt(QList<uint32_t> arezptoids);
    void editarAreaZpt(dadosAreaZpt& areaZpt);
    void getPontosRotaOk(uint16_t ticket, uint32_t rotoid);
    void removerRota();

    // Saving what was drawn.
    void salvar();
    void salvar_area();
    void salvar_ponto_referencia();
    void salvar_area_zpt();
    // Insert confirmations: they end the tool only for a request of this map.
    void ocultarArea(uint32_t areoid, uint16_t ticket);
    void ocultarPontoReferencia(uint32_t poreoid, uint16_t ticket);
    void ocultarAreaZpt(uint32_t arezptoid, uint16_t ticket);

private slots:
    void deslocarNO();
    void deslocarN();
    void deslocarNE();
    void deslocarO();
    void deslocarL();
    void deslocarSO();
    void deslocarS();
    void deslocarSE();
    void downloadFile();
    void httpState(int state);
    void updateDataReadProgress(int bytesRead, int totalBytes);
    void actCentralizar_clicked(bool checked);
    void actDistancia_clicked(bool checked);
    void actEditar_clicked(bool checked);
    void actDesenharArea_clicked(bool checked);
    void actDesenharPontoReferencia_clicked(bool checked);
    void actDesenharRota_clicked(bool checked);
    void actVisVeiculos_clicked(bool checked);
    void actVisPontosReferencia_clicked(bool checked);
    void actVisAreas_clicked(bool checked);
    void actVisStatusBar_clicked(bool checked);
    void actVisBotDirecao_clicked(bool checked);
    void actDesenharAreaZpt_clicked(bool checked);
    void actVisAreasZpt_clicked(bool checked);
    void actDragDrop_clicked(bool checked);
    void actZoomSelecao_clicked(bool checked);

private:
    void criarAcoes();
    void criarToolBars();
    void deslocar(int sinalLongitude, int sinalLatitude);
    void tornarAtual(sMapaServidor* servidor);
    void passoZoom(int sentido, bool atuMapa);
    void desenho(const char* nome, QAction* acao, bool checked);
    void ligarDesenho();
    QList<QPushButton*> botoesDirecao() const;
    void iniciarFerramenta(const inicioFerramenta& f);
    void aplicarPosicao(const veiculoMapa& vei, const dadosVeiculo_posicao& veip);
    const QPixmap& figuraVeiculo(int codigo) const;
    // Shows an icon when asked and its coordinate has a pixel; hides it otherwise.
    void mostrarVeiculo(graphicsImagemVeiculo* icone, bool visivel) const;
    void apagarDesenhos();
    // Who asks for area vertices and route points on this map's behalf: its list window, or the
    // map itself while it has none.
    QObject* solicitanteAreas();
    QObject* solicitanteRotas();
    void salvarRota();
    QDialog* dialogoNome(const QString& titulo, const QString& rotulo, QLineEdit** nome, QSpinBox** raio);
    QString textoAreaMinima(qint64 area) const;
    bool pedidoMeu(uint16_t ticket);

    // Beside lstVeiculos (which keeps the arrival order): the icon of each vehicle id.
    QHash<uint32_t, graphicsImagemVeiculo*> m_icones;
    // What paints the icons of lstVeiculos: in the scene from the first icon until the icons are
    // cleared (a scene without vehicles holds none of it).
    std::unique_ptr<camadaVeiculos> m_camadaVeiculos;
    // Vehicles the table hid while they had no icon yet (their first position may still wait for
    // the flush): their icon is made hidden.
    QSet<uint32_t> m_ocultosSemIcone;
    // The icon pictures by colour code (0 to 10), loaded once; other codes give an empty picture.
    QPixmap m_figurasVeiculo[11];
    QPixmap m_figuraVazia;
    // The fixed words of the vehicle tooltip, translated once.
    struct textosDica
    {
        QString tracos, emOperacao, foraDeOperacao, hibrido, kmh, memoria, satelitalLivre, satelital, ligado,
            desligado, bloqueado, desbloqueado;
    } m_textos;

    // The toggled(bool) connections of the four drawing actions, cut while a drawing slot runs.
    QMetaObject::Connection m_ligacoesDesenho[4];
    // Positions waiting for the flush, by vehicle, and the order in which the vehicles came.
    QHash<uint32_t, dadosVeiculo_posicao> m_posicoesPendentes;
    QList<uint32_t> m_ordemPendentes;
    QTimer m_temporizadorPosicoes;
    static constexpr int kIntervaloPosicoesMs = 40;
    static constexpr int kIntervaloMaximoPosicoesMs = 2000;
    bool m_cancelarDownload = false;
};

#endif // SMAPA_H
