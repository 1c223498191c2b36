#ifndef TABELAMONITOR_H
#define TABELAMONITOR_H

#include "dadosocorrencia.h"
#include "dadospontoreferencia.h"
#include "dadosveiculo.h"
#include "dadosveiculo_posicao.h"

#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

class QContextMenuEvent;
class cliConf;
class filtroMonitor;
class modeloMonitor;
class sMenuDeFuncoes;
class tocadorSom;
struct registroMonitor;

// The monitoring table: one row per vehicle of the logged-in client in 38 columns (the vehicle,
// its last position, its open occurrences), with colours, filters, sorting and alert sounds.
//
// The rows live in modeloMonitor, one record per vehicle found by its id; filtroMonitor sorts
// them and decides which are shown. Every writer changes the vehicle's record at once and marks
// it; at the next turn of the event loop (at most every kIntervaloDescargaMs) the changed rows go
// to the view, are sorted and filtered again, repainted when the grid switch is on, and the map is
// told about vehicles whose visibility changed.
class tabelaMonitor : public QTableView
{
    Q_OBJECT

public:
    enum Coluna {
        COL_CLIENTE = 0, COL_PLACA = 1, COL_DATA = 4, COL_ALERTAS = 24, COL_PONTO = 31, COL_MACRO = 37,
        NUM_COLUNAS = 38
    };

    tabelaMonitor(QWidget* parent, cliConf* conf, QList<QLineEdit*>* filtros);
    ~tabelaMonitor() override;

    int getPosicaoColuna(int coluna);
    void setPosicaoColuna(int coluna, int posicao);
    uint32_t getVeioidSelecionado();
    void finalizarCarga(bool carregado);

    modeloMonitor& modelo() { return *m_modelo; }
    filtroMonitor& filtro() { return *m_filtro; }
    bool getFiltroTextoAtivo() const { return filtroTextoAtivo; }
    bool getAtualizarGrade() const { return atualizarGrade; }
    QString getTextoFiltro() const { return textoFiltro; }

    // Seams: the player of alert sounds (default: a media player per sound) and the clock of the
    // no-signal test (default: msAtual).
    void setTocador(std::function<void(const QString&)> tocar);
    void setRelogio(std::function<qint64()> relogio);

    // The vehicle menu of the last right-click (null before the first); a child of the table.
    sMenuDeFuncoes* menuAtual() const { return menu; }

public slots:
    // ---- rows ----
    void insVeiculo(dadosVeiculo& vei);
    void insVeiculo_posicao(dadosVeiculo_posicao& veip);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& veipl);
    void removerVeiculo(uint32_t veioid);
    void limpar();
    void ajustarTamColunas(bool ajustar) { ajustarColunas = ajustar; }
    void ajustarTamLinhas(bool ajustar) { ajustarLinhas = ajustar; }
    void getPontoReferenciaOk(uint16_t ticket, QString porenome);

    // ---- filters and the grid switch ----
    void filtrarColunas();
    void ocultarColuna(int column, bool ocultar);
    void filtrar(QString texto);
    void removerFiltro();
    void filtroResumoEventos(QList<uint32_t> lstui);
    void disableUpdateGrid();
    void enableUpdateGrid();

    // ---- occurrences and colours ----
    void insOcorrencia(dadosOcorrencia& oco);
    // The occurrences of a bulk load, all in the cache already: the same rows as announcing them
    // one by one to insOcorrencia, with the cache read once per load (or per vehicle for a few).
    void insOcorrencia_carga(QList<dadosOcorrencia>& ocorrencias);
    void atualizarOcorrencia(dadosOcorrencia& oco);
    void repintarTabela();
    void repintarTabelaModoAdministrador();

    // Hands the pending changes to the view now (otherwise done once per turn of the event loop).
    void descarregar();

protected:
    // Opens the command menu of the current row's vehicle.
    void contextMenuEvent(QContextMenuEvent* e) override;

signals:
    void getPontoReferencia(QObject* solicitante, uint32_t poreoid);
    void getMensagemAudioZpt(QObject* solicitante);
    void getEventosEntidadeKRX600(QObject* solicitante);
    void getEventosEntidade(QObject* solicitante);
    void getEventosEntidadeYrq(QObject* solicitante);
    void setVeiculoHidden(uint32_t veioid, bool hide);

protected:
    // While a mouse button is held on the table the rows stay where they are: the flush, which
    // re-sorts, waits for the release.
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    // A new translator: the column titles follow.
    void changeEvent(QEvent* evento) override;

private slots:
    void criarColunas();
    void on_tbMonitor_itemDoubleClicked(const QModelIndex& item);
    void horizontalHeader_sectionClicked(int logicalIndex);

private:
    // Places the entries that the vehicle's equipment allows into its new menu, in menu order.
    void popularMenu(sMenuDeFuncoes& m, const dadosVeiculo& v);
    // The column titles in the current language.
    void titular();
    // Writes a position into the record at 'linha' (a record index of the model; below 0 writes
    // nothing). The live variant shows "- -" in the temperatures of a free-text position and an
    // empty nearest-point text for code 0.
    void preencherLinha(const dadosVeiculo_posicao& veip, int linha, bool aoVivo = false);
    // What every row fill shares (see tabelamonitor.cpp): the fixed texts, translated once, and
    // the zone offsets; made again when the user's zone or the language changes.
    struct textosPreenchimento;
    textosPreenchimento& textosAtuais();
    void preencherPontoProximo(registroMonitor& r, const dadosVeiculo_posicao& veip, bool aoVivo);
    QString textoPontoProximo(uint32_t distancia, uint16_t graus, const QString& nome) const;
    void indexarPonto(registroMonitor& r, int32_t codigo);
    void tocarSomOcorrencia(int tipo);
    // Occurrence colour for a count of 1, transparent for 0; false (nothing painted) above 1.
    bool pintarPorContagem(registroMonitor& r, int contagem);
    // Refills the row from the cached position when the cache holds one (true); 'repintar' asks
    // for a repaint at the next flush while the grid switch is on.
    bool preencherDoCache(uint32_t veioid, bool repintar);
    // The cached reference points and their names, read once per login.
    void carregarPontos();
    // Gives every row with a position its brush (or red in configuration mode).
    void pintar();
    void agendarDescarga();
    void redimensionar();
    // The map follows the active text or list filter for these vehicles.
    void reaplicarMapa(const QVector<uint32_t>& veiculos);
    void aplicarTextoFiltroNoMapa();

    QStringList titulosColunas;
    sMenuDeFuncoes* menu = nullptr;
    QString classe;
    cliConf* conf;
    bool ajustarColunas = false;
    bool ajustarLinhas = false;
    QString textoFiltro;
    QList<uint32_t> listaResumoEventos;
    bool filtroTextoAtivo = false;
    bool cargaFinalizada = false;
    int mapaColunas[NUM_COLUNAS];
    QList<QLineEdit*>* filtrosColunas;
    QList<dadosPontoReferencia> pontosReferencia;
    bool atualizarGrade = true;

    modeloMonitor* m_modelo;
    filtroMonitor* m_filtro;
    tocadorSom* m_tocadorPadrao;
    std::function<void(const QString&)> m_tocar;
    std::function<qint64()> m_relogio;
    // Reference point id -> vehicles whose nearest-point cell holds it.
    QHash<uint32_t, QHash<uint32_t, bool>> m_veiculosPorPonto;
    bool m_pontosLidos = false;
    bool m_descargaAgendada = false;
    // Flushes run at the next turn of the event loop, but no closer together than this: the
    // connection turns the loop after every frame, and each flush may repaint the view.
    static constexpr int kIntervaloDescargaMs = 40;
    QTimer m_temporizadorDescarga;
    QElapsedTimer m_ultimaDescarga;
    bool m_repintarPendente = false;
    bool m_redimensionarPendente = false;
    bool m_descargaAdiada = false;
    Qt::MouseButtons m_botoesPressionados = Qt::NoButton;
    std::unique_ptr<textosPreenchimento> m_textos;
};

#endif // TABELAMONITOR_H
