#ifndef FRMCONFIG_H
#define FRMCONFIG_H

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTime>

#include <cstdint>

class FrameIpRestricao;
class QApplication;
class QDTable;
class QFrame;
class QVBoxLayout;
class QItemSelectionModel;
class QListView;
class QStandardItemModel;
class cliConf;
class frmMain;
namespace Ui {
class dlgConfig;
}

// The settings dialog: server, widget style, monitor colours and sounds, sizing, occurrence
// read-out, map server, command expiry kept by the server, the local Google Earth feed, the
// look-and-feel edition, access profiles and the region and language. Built once by the main
// window and opened again and again: logged out it runs modally, logged in it asks the server for
// the command-expiry times and shows itself (not modal) when that reply arrives.
class frmConfig : public QDialog
{
    Q_OBJECT
public:
    frmConfig(QWidget* parent, cliConf* conf, QApplication* aplicacao, frmMain* janelaPrincipal, const QString& versao);
    ~frmConfig() override;

    Ui::dlgConfig* form() const { return ui; }

    // The built-in central this build talks to (set at build time); every opening puts it into the
    // client state. Tests aim it at their scripted central.
    static QString servidorEmbutido();
    static quint16 portaEmbutida();
    static void definirServidorEmbutidoParaTestes(const QString& host, quint16 porta);

    // The command-expiry choices: text and minutes, in combo order.
    struct expiracao
    {
        const char* texto;
        uint32_t minutos;
    };
    static const expiracao* tabelaExpiracao(int* n);
    // The combo index a time in minutes selects (any value outside the table: the last one).
    static int indiceExpiracao(uint32_t minutos);

    // The editions: code, letter, application name, icon, notifications action text, title prefix
    // (null fields leave the program as it is).
    struct edicao
    {
        uint16_t codigo;
        const char* letra;
        const char* aplicacao;
        const char* icone;
        const char* textoNotificacoes;
        const char* prefixoTitulo;
    };
    static const edicao* edicaoDe(uint16_t codigo);

    // The dialog's own fields, read and written by the main window with the settings store.
    bool getAjustarColunas() const { return ajustarColunas; }
    void setAjustarColunas(bool v);
    bool getAjustarLinhas() const { return ajustarLinhas; }
    void setAjustarLinhas(bool v);
    bool getKeepAlive() const { return keepAlive; }
    void setKeepAlive(bool v);
    bool getEnviarLogConexao() const { return enviarLogConexao; }
    void setEnviarLogConexao(bool v);
    bool getResetar() const;
    QTime getTempoUpdateGoogle() const { return tempoUpdateGoogle; }
    void setTempoUpdateGoogle(const QTime& t);
    uint32_t getCorOcorrencia() const { return corOcorrencia; }
    void setCorOcorrencia(uint32_t c) { corOcorrencia = c; }
    uint32_t getCorSemSinal() const { return corSemSinal; }
    void setCorSemSinal(uint32_t c) { corSemSinal = c; }
    void setTempoAnaliseSemSinal(int32_t t) { tempoAnaliseSemSinal = t; }
    void setNumOcorrencias(int32_t n) { numOcorrencias = n; }
    void setOrdemBuscaOcorrencia(int32_t o) { ordemBuscaOcorrencia = o; }
    bool estaLogado() const { return logado; }

    // The access-profile panel: its mode, the address rows in order and the logins table.
    int getModoPerfil() const { return modoPerfil; }
    QList<FrameIpRestricao*> linhasIp() const;
    QDTable* getTabelaLogins() const { return tabelaLogins; }

public slots:
    int exec() override;
    // Cancelar, Esc and the title bar's close alike: nothing is applied and nothing stays ticked.
    void reject() override;
    void logon();
    void logoff();
    void getConfTempoExpOk(uint16_t ticketAtual, uint32_t tempoGprs, uint32_t tempoSatelital, uint8_t gerarPopUp);

    void setEstilo(QString posEstilo);
    void setLookAndFeel(uint16_t pLayout);
    void configurarLookAndFeel(uint16_t pLayout);
    void setLookAndFeelKestrevane(bool);
    void setLookAndFeelMovira(bool);
    QWidget* getGrbMudancaLayout();

    void setRadioCrescenteChanged(bool);
    void setRadioDecrescenteChanged(bool);

    FrameIpRestricao* adicionarIpRestricao();
    void removerIpRestricao(QWidget* w);
    void getPerfilRestricaoOk(int16_t nrComando, QList<QStringList> lstPerfilIp);
    void getIpsRestricaoOk(int16_t nrComando, QList<QStringList> lstIpsRestricao);
    void getLoginsRestricaoOk(int16_t nrComando, QList<QStringList> lstLoginsRestricao);

signals:
    void getConfTempoExp(QObject* solicitante);
    void setConfTempoExp(QObject* solicitante, uint32_t tempoGprs, uint32_t tempoSatelital, uint8_t gerarPopUp);
    void ajustarTamColunas(bool checked);
    void ajustarTamLinhas(bool checked);
    void keepCLicked(bool checked);
    void setPermissaoEspecial(QObject* solicitante, uint64_t logpermissao_especial);
    void signalEnviarUserConfigs();
    void signalExibirEscolhaReiniciarOrvanIdioma(char origem);
    void repintarTabela();
    void getPerfilRestricao(QObject* solicitante);
    void getIpsRestricao(QObject* solicitante, uint32_t peroid);
    void getLoginsRestricao(QObject* solicitante, uint32_t peroid);
    void insertUpdatePerfilRestracaoIP(QObject* solicitante, uint32_t codPerfil, QString nomePerfil,
                                       QList<QString> listaIps);
    void setLoginsRestricao(QObject* solicitante, uint32_t codPerfil, QList<uint32_t> listalogin);
    void removePerfilRestricao(QObject* solicitante, uint32_t peroid);
    void enviarRastreabilidade(QObject* solicitante, uint32_t funcionalidade, QString acaoRealizada);

private slots:
    void tratarLookAndFeel(uint16_t iLookAndFeel);
    void on_cmbEstilo_currentIndexChanged(int estilo);
    void confTempoExp();
    void on_btnOk_clicked();
    void on_btnCancelar_clicked();
    void on_chkAjusteColunas_clicked(bool checked);
    void on_chkAjusteLinhas_clicked(bool checked);
    void on_chkKeepAlive_clicked(bool checked);
    void on_chkEnviarLogConexao_clicked(bool checked);
    void on_rbtnPortaPadrao_toggled(bool checked);
    void on_tmedtTempoUpdateGoogle_timeChanged(QTime time);
    void on_tbtnCorOcorrencia_clicked();
    void on_tbtCorSemSinal_clicked();
    void on_tbtnAlertaSom_clicked();
    void on_tbtnPanicoSom_clicked();
    void on_tbtnTextoLivreSom_clicked();
    void on_tbtnMacroSom_clicked();
    void on_chkAlertaSom_toggled(bool ligado);
    void on_chkPanicoSom_toggled(bool ligado);
    void on_chkTextoLivreSom_toggled(bool ligado);
    void on_chkMacroSom_toggled(bool ligado);
    void on_rbTzDiferente_clicked();
    void on_rbTzPadrao_clicked();
    void on_rbIdiomaPadrao_clicked();
    void on_rbIdiomaDiferente_clicked();
    void novoPerfil();
    void editarPerfil();
    void on_cbPerfil_activated(int index);
    void on_btnVincular_clicked();

protected:
    void changeEvent(QEvent* evento) override;

private:
    void traduzirTextosDoCodigo();
    // Access profiles: only the administrator's session asks the server for them or changes them.
    bool perfisPermitidos() const;
    void setModoPerfil(int modo);
    void textosDoModo();
    void limparIpsRestricao();
    bool validarIpsRestricao();
    QList<QString> listarIpsPreenchidos() const;
    QList<uint32_t> listarLoginsSelecionados() const;
    void carregarLoginsRestricao(const QList<QStringList>& linhas);
    void cabecalhosLogins();
    void carregarRegiaoIdioma();
    void selecionarFusoAtual();
    void aplicarRegiaoIdioma();
    // OK's checks: the messages, each followed by a line break (empty when all pass).
    QString validar() const;
    void aplicar();
    void pintarAmostra(class QLabel* amostra, uint32_t cor, int altura);
    void escolherArquivoSom(class QLineEdit* destino);
    void habilitarAba(QWidget* aba, bool habilitada);
    void lerOrdemOcorrencias();

    Ui::dlgConfig* ui;
    QString nomeClasse;
    cliConf* conf;
    QApplication* aplicacao;
    QPointer<frmMain> janelaPrincipal;
    QString versao;
    bool logado = false;
    bool ajustarColunas = false;
    bool ajustarLinhas = false;
    bool keepAlive = false;
    int32_t indiceEstilo = 0;
    QTime tempoUpdateGoogle;
    bool enviarLogConexao = false;
    uint32_t corOcorrencia;
    uint32_t corSemSinal;
    int32_t tempoAnaliseSemSinal;
    QFrame* frameIps = nullptr;
    QVBoxLayout* layoutIps = nullptr;
    QDTable* tabelaLogins = nullptr;
    int32_t modoPerfil = 0;
    int32_t modoPerfilAnterior = 0;
    QWidget* paginaComandos = nullptr;
    QWidget* paginaGoogleEarth = nullptr;
    bool paginasRemovidas = false;
    QListView* listaFusos = nullptr;
    QStandardItemModel* modeloFusos = nullptr;
    QItemSelectionModel* selecaoFusos = nullptr;
    int32_t ordemBuscaOcorrencia = 0;
    int32_t numOcorrencias = 10;
};

#endif // FRMCONFIG_H
