#ifndef FRMVEICULO_H
#define FRMVEICULO_H

#include "dadosocorrencia.h"
#include "dadosveiculo.h"
#include "dadosveiculo_posicao.h"
#include "sessaologin.h"
#include "ui_dlgveiculo.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QVector>

#include <cstdint>
#include <functional>

class cliConf;
class QCheckBox;
class QLabel;
class QTextEdit;
class sFrameEvento;
class tcpClient;

// The detail window of one vehicle: its data, status and device rows, the last camera image,
// the keypad password tools and its occurrences. Built once by the main window, hidden, and shown
// again for each vehicle the operator asks for; it follows that vehicle's positions while open.
class frmVeiculo : public QDialog, public Ui::dlgVeiculo
{
    Q_OBJECT

public:
    frmVeiculo(QWidget* parent, cliConf* conf);
    ~frmVeiculo() override;

    // Fills the window for the vehicle and its inhibited devices and shows it; an opening
    // ('trocarAba') also turns to the page the flags ask for. Vehicle 0 changes nothing.
    void mostrarVeiculo(uint32_t veioid, QList<uint32_t> lstatg, bool trocarAba);

    // The page the next showing opens on (image, free text, macros; alerts wins over them all).
    void setAbrirAbaImagem(bool abrir) { abrirAbaImagem = abrir; }
    void setAbrirAbaAlertas(bool abrir) { abrirAbaAlertas = abrir; }
    void setAbrirAbaTexto(bool abrir) { abrirAbaTextoLivre = abrir; }
    void setAbrirAbaMacros(bool abrir) { abrirAbaMacros = abrir; }

    uint32_t getVeioid() const { return veioid; }

    // Status and device icons show at this height, so that the twelve sensor rows fit a small screen.
    static constexpr int kAlturaIcone = 20;

    // The unit's product name of a device model and class (empty for an unknown model).
    static QString nomeEquipamento(uint8_t modelo, uint8_t classe);
    // "h h m m" of an hour meter in minutes.
    static QString textoHorimetro(uint32_t minutos);
    // The proposed file of a saved camera image: plate and date with every character outside
    // [A-Za-z0-9._-] turned into "_", in the home folder.
    static QString arquivoImagemProposto(const QString& placa, const QString& data);
    // "Dia: d, Hora: hh:mm (UTC-03)" of a decoded password: its day and UTC time taken in the month
    // of 'agoraUtc', one month back (again while the month lacks the day) when that is an hour or
    // more ahead, shown in the user's zone. A day outside 1-31 or a time not "hh:mm" is shown as
    // received, with no zone.
    QString textoDataSenha(const QDateTime& agoraUtc, int dia, const QString& hora) const;
    // The clock of the decoded dates (UTC); the tests fix it.
    void setRelogio(std::function<QDateTime()> r) { relogio = std::move(r); }

signals:
    void getDispositivosInibidos(QObject* solicitante, uint32_t veioid);
    void report(QObject* solicitante);
    void getMotorista(QObject* solicitante, uint32_t veioid, uint32_t motologin);
    void atuPanicoTeste(QObject* solicitante, uint32_t veioid);
    void senhaOffline(QObject* solicitante, uint32_t veioid, QString senha);
    void decodificaSenha(QObject* solicitante, uint32_t veioid, QString senha);
    void decodificaSenhaTOVLIN(QObject* solicitante, uint32_t veioid, QString senha);
    void gerarContraSenhaTOVLIN(QObject* solicitante, uint32_t veioid, QString senha, uint32_t alarme,
                                QVector<int32_t> vetorEntradas, QVector<int32_t> vetorSaidas);
    void decodificaSenhaVNP830(QObject* solicitante, uint32_t veioid, QString senha);
    void gerarContraSenhaVNP830(QObject* solicitante, uint32_t veioid, QString senha, uint32_t alarme,
                                QVector<int32_t> vetorEntradas, QVector<int32_t> vetorSaidas);
    void decodificaSenhaPRV8(QObject* solicitante, uint32_t veioid, QString senha);
    void getContraSenhaKRX600(QObject* solicitante, uint32_t veioid, uint8_t removeSegEntrada, uint8_t removeSegSaida,
                              uint8_t desativaAnalise, QString senha);
    void getSenhaMotoPadrao(QObject* solicitante, uint32_t veioid, uint32_t nhistorico);
    void atualizarOcorrencias(QObject* solicitante, uint64_t ocooid, uint32_t ocoeveoid, uint32_t ocoveioid,
                              uint8_t status, QString ocoeventoconf);
    // Wired by the main window; the window never sends it.
    void getOcorrenciasPendentes(QObject* solicitante);
    void getOcoPendVeiooid(QObject* solicitante, uint32_t veioid);
    void inserirPontoRefEvento(QObject* solicitante, uint64_t ocooid, QString porenome, uint32_t porealtura,
                               uint32_t porelargura);
    void textoLivreTeclado(QObject* solicitante, uint32_t veioid, QString text);

public slots:
    void getDispositivosInibidosOk(uint16_t nrTicket, QList<uint32_t> lstatg);
    void senhaOfflineOk(uint16_t nrTicket, QString contrasenha);
    void insVeiculo_posicao(dadosVeiculo_posicao& veip);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& veipl);
    void reportOk(uint16_t nrTicket, tcpClient* tcpcTemp);
    void getMapaImagemOk(uint16_t nrTicket, QString cidade, QString uf, QPixmap pixImg);
    void decodificaSenhaOk(uint16_t nrTicket, double latitude, double longitude, uint8_t dia, QString hora,
                           uint8_t entradaSaidaTipo, uint8_t entradaSaida, uint8_t seqMacro);
    void contraSenhaOk(uint16_t nrTicket, QString contraSenha);
    void getMotoristaOk(uint16_t nrTicket, QString motonome);
    void atualizarOcorrenciasNaoVisualizadas();
    // Reloads the three trees once the current event-loop turn ends (however many times it was asked).
    void carregarOcorrencias();
    void concluirOcorrencia(dadosOcorrencia& oco);
    void concluirTodasOcorrencias(dadosOcorrencia& oco);
    void insOcorrencia(dadosOcorrencia& oco);
    void atualizarOcorrencia(dadosOcorrencia& oco);
    void atualizarOcorrenciaStatus(dadosOcorrencia& oco, uint8_t status);
    void requestMorePending();
    void requestUpdateOccurrences();
    void inserirPontoReferenciaEvento(uint64_t ocooid, QString porenome, uint32_t porealtura, uint32_t porelargura);
    void decodificaSenhaPRV8Ok(uint32_t nrTicket, QString contraSenha, uint32_t dia, QString hora, double latitude,
                               double longitude, uint32_t saida);
    void decodificaSenhaTOVLINOk(uint16_t nrTicket, uint8_t dia, QString hora, double latitude, double longitude,
                                 QVector<int32_t> entradas, QVector<int32_t> saida, uint8_t alarme);
    void decodificaSenhaVNP830Ok(uint16_t nrTicket, uint8_t dia, QString hora, double latitude, double longitude,
                                 QVector<int32_t> entrada, QVector<int32_t> saida, uint8_t alarme);
    void gerarContraSenhaTOVLINOk(uint16_t nrTicket, QString senha);
    void gerarContraSenhaVNP830Ok(uint16_t nrTicket, QString senha);
    void getSenhaMotoristaPadraoOk(uint16_t nrTicket, QList<uint32_t>& logins, QList<uint32_t>& senhas);
    void accept() override;
    void reject() override;
    void decodificaSenhaOkShared(uint16_t nrTicket, uint8_t dia, QString hora, double latitude, double longitude,
                                 QVector<int32_t> entrada, QVector<int32_t> saida, uint8_t alarme);

private slots:
    void on_btnGerarSenha_clicked();
    void on_btnSalvarImagem_clicked();
    void on_btnValidarSenha600_clicked();
    void on_btnGerarSenha600_clicked();
    void on_btnMostrarSenhaMotoPadrao_clicked();
    void on_ledtSenha600_textChanged(QString text);
    void on_btnValidarSenhaTovlin_clicked();
    void on_btnGerarContraSenha_clicked();
    void textoLivreChanged();
    void cmdTextoLivreTeclado();
    void slot_estadoVeiculoPanicoTeste(uint32_t veioid, uint8_t panicoteste);

private:
    // ---- the data page and its status icons ----
    void carregarDados(dadosVeiculo vei);
    void carregarImagemStatus(dadosVeiculo vei);
    QString gerarPontoReferenciaProximo();
    void limparDados();
    void configurarCorEdit();
    void trocarCorFundoLineEdit(QLineEdit* edit);
    void limpar();

    // ---- device rows and usable pages ----
    void ocultarAcessorios();
    void ocultarSensores();
    void ocultarAtuadores();
    void carregarAcessorios(dadosVeiculo vei);
    void carregarSensores(dadosVeiculo vei, QList<uint32_t> inibidos);
    void carregarAtuadores(dadosVeiculo vei);
    void mostrarDispositivo(uint32_t veioid, uint16_t cod, QString imagem, QLabel* lblPixmap, QLabel* lbl);
    void mostrarSensor(uint8_t cod, int16_t valor, QLabel* lblPixmap, QLabel* lbl, const QList<uint32_t>& inibidos,
                       const dadosVeiculo_posicao& veip);
    void verificarEquipamento(bool krx600);
    void verificarClasse(const dadosVeiculo& vei);
    void mostrarEventos();
    // The trees filled from the cache now, with the counts in the page titles.
    void carregarOcorrenciasAgora();
    void atualizarTitulos();
    // Whether the user may see the vehicle's occurrences (window right 5).
    bool podeVerOcorrencias() const;
    void enviarStatus(const dadosOcorrencia& oco, uint8_t status);

    // ---- security pages ----
    void verificarTeclado();
    void limparTelaSeguranca();
    // Shows a decoded position on the security page, keeps it for the map and asks for the map.
    void mostrarPosicaoSenha(double latitude, double longitude);
    // A Tovlin/VNP830 box from its decoded value: hidden for 0, ticked above 0, the device's name and icon.
    void mostrarCaixaSenha(QCheckBox* caixa, int32_t valor);

    // The widgets a configuration-mode login hides.
    QList<QWidget*> widgetsPosicaoStatus() const;
    // Whether the ticket is this window's, of that code, kept for the vehicle shown.
    bool respostaDoVeiculo(uint16_t ticket, uint32_t codigo, const char* slot) const;
    // The same for a password reply: also only while the window is shown.
    bool respostaDeSenha(uint32_t ticket, std::initializer_list<uint32_t> codigos, const char* slot) const;

    QString classe;
    cliConf* conf;
    // The page the next vehicle shown opens on, asked for before its data is asked: a session that
    // ends before the data comes takes the choice along.
    estadoDaSessao<bool> abrirAbaImagem{false};
    estadoDaSessao<bool> abrirAbaAlertas{false};
    estadoDaSessao<bool> abrirAbaTextoLivre{false};
    estadoDaSessao<bool> abrirAbaMacros{false};
    uint32_t veioid = 0;
    uint8_t equipModelo = 0;
    QLabel* lblVeiculoMapa = nullptr;
    QLabel* lblVeiculoMapaTovlin = nullptr;
    double latitudeSenha = 0;
    double longitudeSenha = 0;
    uint32_t alarmeSenha = 0;
    sFrameEvento* frameAlertas = nullptr;
    sFrameEvento* frameTextoLivre = nullptr;
    sFrameEvento* frameMacros = nullptr;
    int qtdAlertas = 0;
    int qtdTextoLivre = 0;
    int qtdMacros = 0;
    QTextEdit* tedtTextoLivre = nullptr;
    QLabel* lblCaracteres = nullptr;
    uint16_t nCaracteres = 0;
    uint16_t limiteCaracteres = 125;
    QString textoLivreAnterior;
    QVector<int32_t> entradasSenha;
    QVector<int32_t> saidasSenha;
    QString tituloSeguranca;
    // The vehicle of the last decoding shown: the map image is for it alone (0: none).
    uint32_t veiculoSenha = 0;
    // Set while the typed password is being rewritten, so that the change it causes does nothing.
    bool formatandoSenha = false;
    // Set while the window itself rewrites the free text, so that the change it causes does nothing.
    bool ajustandoTexto = false;
    bool recargaAgendada = false;
    std::function<QDateTime()> relogio;

    // The device rows, taken from the form once it is built.
    QLabel* pixAcessorios[4] = {};
    QLabel* lblAcessorios[4] = {};
    QLabel* pixSensores[12] = {};
    QLabel* lblSensores[12] = {};
    QLabel* pixAtuadores[8] = {};
    QLabel* lblAtuadores[8] = {};
    // The Tovlin/VNP830 boxes: release and alarm of the eight inputs, release of the five outputs.
    QCheckBox* chkLiberarEntradas[8] = {};
    QCheckBox* chkAlarmeEntradas[8] = {};
    QCheckBox* chkLiberarSaidas[5] = {};
};

#endif // FRMVEICULO_H
