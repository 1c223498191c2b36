#ifndef FRMRELATORIOIMAGENS_H
#define FRMRELATORIOIMAGENS_H

#include "dadosveiculo.h"
#include "ui_dlgrelatorioimagens.h"

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;
class SInformacoesImagens;

// The camera images of one vehicle: a search over a period lists its positions with camera
// information; the selected one shows its detail and its image, fetched, requested or saved.
class frmRelatorioImagens : public QDialog, public Ui::dlgRelatorioImagens
{
    Q_OBJECT

public:
    frmRelatorioImagens(QWidget* parent, cliConf* conf);
    ~frmRelatorioImagens() override;

    // What a search answer holds, read without touching a window.
    struct respostaLida
    {
        enum resultado { VAZIA, SEM_LINHA, LIDA };
        resultado situacao = VAZIA;
        bool malFormada = false;
        int total = 0;
        QList<SInformacoesImagens*> registros; // children of the given parent
    };
    // Reads a search answer: the text from its first "<", its count and its `linha` records.
    static respostaLida lerResposta(const QString& texto, QObject* pai);

    // The state of the filter boxes.
    struct estadoFiltro
    {
        bool comImagem = false;
        bool semImagem = false;
        bool cameras[5] = {false, false, false, false, false};
    };
    // Whether a record passes the filter.
    static bool passaFiltro(const SInformacoesImagens& r, const estadoFiltro& f);
    // "1.25 km E de Posto Sul": distance in metres and angle in degrees as received.
    static QString textoReferencia(const QString& distancia, const QString& angulo, const QString& nome);
    // The file name proposed for an image: in 'pasta', plate and time with characters outside
    // [A-Za-z0-9._ -] replaced by '_'.
    static QString nomeProposto(const QString& pasta, const QString& placa, const QString& data);

    void setInformacoes(uint32_t veioid);

public slots:
    void show();
    void limparLista();
    void tblwArquivos_clicked(int row, int column);
    void getListaPosImagemOk(uint16_t nrTicket, QString xml);
    void getUltimaImagemOk(uint16_t nrTicket, QString data, QPixmap pixImg);
    void requisistarImagemOk(uint16_t nrTicket, uint8_t resposta, uint32_t idImagem);
    void getPontoReferenciaOk(uint16_t nrTicket, QString porenome);

signals:
    void getListaPosImagem(QObject* solicitante, uint32_t veioid, QString dataInicial, QString dataFinal,
                           uint32_t quantidade);
    void getUltimaImagem(QObject* solicitante, uint32_t veioid, uint32_t id_imagem);
    void requisitarImagem(QObject* solicitante, uint32_t veioid, uint32_t idImagem, uint8_t nrImagens, uint8_t delay,
                          uint8_t resolucao, uint8_t nrcamera, uint8_t envioImediato);
    void getPontoReferencia(QObject* solicitante, uint32_t poreoid);
    void signalCellClicked(int row, int column);

private slots:
    void on_btnBuscar_clicked();
    void on_btnSalvarRecuperar_clicked();
    void on_tblwArquivos_currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void on_btnAnterior_clicked();
    void on_btnPosterior_clicked();
    void on_chkCam1_clicked(bool checked);
    void on_chkCam2_clicked(bool checked);
    void on_chkCam3_clicked(bool checked);
    void on_chkCam4_clicked(bool checked);
    void on_chkCam5_clicked(bool checked);
    void on_chkComImagem_clicked(bool checked);
    void on_chkSemImagem_clicked(bool checked);
    void on_btnFiltrar_clicked();
    void on_btnLimparFiltro_clicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void parser(const QString& xml);
    // The image part of a selection: the image (or its request) and the button.
    void mostrarImagem(SInformacoesImagens* r);
    QString montaHtml(const QStringList& entradas, const QStringList& saidas, const QStringList& informacoes,
                      const QString& referencia);
    QString traduz(uint16_t codigo);
    QString textoSensores(const SInformacoesImagens& r);
    void acrescentarLinha(const SInformacoesImagens& r);
    void reconstruirTabela();
    void habilitarFiltros(bool sim);
    void limparFiltros();
    void cliqueCamera(int camera, bool checked);
    void cliqueImagem(QCheckBox* clicada, QCheckBox* outra, bool checked);
    void restaurarResposta();
    // Deletes the records that no list holds any more.
    void descartarOrfaos(const QList<SInformacoesImagens*>& antigos);

    cliConf* conf;
    dadosVeiculo veiculo;
    uint32_t veioid = 0;
    uint16_t linhaPendente = 0;
    int32_t totalRegistros = 0;
    QList<SInformacoesImagens*> listaAtual;
    QList<SInformacoesImagens*> listaCompleta;
    QList<SInformacoesImagens*> listaFiltro;
    bool filtroAplicado = false;
    // The record a reference-point request was made for.
    QPointer<SInformacoesImagens> m_registroPendente;
};

#endif // FRMRELATORIOIMAGENS_H
