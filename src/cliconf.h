#ifndef CLICONF_H
#define CLICONF_H

#include "dadosareacircular.h"
#include "dadosareazpt.h"
#include "dadosatuador.h"
#include "dadoscliente.h"
#include "dadosevento.h"
#include "dadoslayoutrb72.h"
#include "dadoslayoutrb72menu.h"
#include "dadoslogin.h"
#include "dadosmacrorb72.h"
#include "dadosocorrencia.h"
#include "dadospontoreferencia.h"
#include "dadossequenciamacrorb72.h"
#include "dadosveiculo.h"
#include "dadosveiculo_posicao.h"
#include "estruturas.h"
#include "stcomando.h"
#include "stidioma.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>

#include <cstdint>

class dados;

// The one client-state object: server address and settings values, the session of the current
// login, the request tickets, and the one gateway to the cache (every cache error is shown here).
class cliConf : public QObject
{
    Q_OBJECT
public:
    explicit cliConf(QObject* parent = nullptr);
    ~cliConf() override;

    // ---- request tickets ----
    quint16 novoComando(quint32 codigo, const QVariant& parametros, QObject* solicitante);
    stComando getComando(quint16 ticket);

    // ---- cache life cycle ----
    QString iniciarBd();
    void finalizarBd();
    dados* bd() const { return m_bd; }

    // ---- time zones of server and user ----
    QString getTextoFusoUsuario() const;
    QString getTextoUtc(const QTimeZone& fuso) const;
    QString traduzirFuso(const QTimeZone& fuso) const;
    QDateTime dataHoraAtualUsuario() const;
    QString horaServidorParaUsuario(const QString& texto, const QString& formato) const;
    QString horaUsuarioParaServidor(const QString& texto, const QString& formato) const;
    QDateTime fusoUsuarioParaUtc(const QDateTime& dataHora) const;
    QDateTime utcParaFusoUsuario(const QDateTime& dataHora) const;
    QString getTextoUtcData(const QDateTime& dataHora) const;

    // ---- datum ----
    void converterWgs84Sad69(double latitude, double longitude, double& latitudeSaida, double& longitudeSaida) const;
    double tanTetaBowring(double z, double x, double y, double a, double b) const;
    double cossenoDoArco(double t) const;
    double senoDoArco(double t) const;

    // ---- vehicle images ----
    void setVeiImagem(uint32_t veioid, const QPixmap& imagem, const QString& data);
    QPixmap getVeiImagem(uint32_t veioid) const;
    QString getVeiImagemData(uint32_t veioid) const;

    // ---- accessors ----
    int32_t getQtdVeiculos() const { return qtdVeiculos; }
    void setQtdVeiculos(int32_t n) { qtdVeiculos = n; }
    QByteArray getSessao() const { return sessao; }
    void setSessao(const QByteArray& valor) { sessao = valor.left(16).leftJustified(16, '\0'); }
    uint64_t getPermVisualizacao() const { return perm_visualizacao; }
    void setPermVisualizacao(uint64_t v) { perm_visualizacao = v; }
    uint64_t getPermComando() const { return perm_comando; }
    void setPermComando(uint64_t v) { perm_comando = v; }
    uint64_t getPermEspecial() const { return perm_especial; }
    void setPermEspecial(uint64_t v) { perm_especial = v; }
    void setClasseLocal(uint32_t v) { classe_local = v; }
    uint32_t getClasseServidor() const { return classe_servidor; }
    void setClasseServidor(uint32_t v) { classe_servidor = v; }
    QString letraEdicao() const { return edicao; }
    void setEdicao(const QString& e) { edicao = e; }
    bool getOcorrenciasCarregadas() const { return ocorrenciasCarregadas; }
    void setOcorrenciasCarregadas(bool v) { ocorrenciasCarregadas = v; }
    QString getUsuario() const { return usuario; }
    QString getLogin() const { return login; }
    QString getSenha() const { return senha; }
    QTimeZone getTimeZone() const { return timeZone; }
    void setTimeZone(const QTimeZone& fuso) { timeZone = fuso; }
    QString getServidor() const { return servidor; }
    void setServidor(const QString& s) { servidor = s; }
    uint16_t getPorta() const { return porta; }
    void setPorta(uint16_t p) { porta = p; }
    void setPortaTexto(const QString& texto);
    uint16_t getVlrPortaPadraoGoogle() const { return vlrPortaPadraoGoogle; }
    void setVlrPortaPadraoGoogle(uint16_t p) { vlrPortaPadraoGoogle = p; }
    QString getEstilo() const { return estiloString; }
    void setEstilo(const QString& e) { estiloString = e; }
    uint32_t getCorOcorrencia() const { return corOcorrencia; }
    void setCorOcorrencia(uint32_t c) { corOcorrencia = c; }
    uint32_t getCorSemSinal() const { return corSemSinal; }
    void setCorSemSinal(uint32_t c) { corSemSinal = c; }
    int32_t getTempoAnaliseSemSinal() const { return tempoAnaliseSemSinal; }
    void setTempoAnaliseSemSinal(int32_t t) { tempoAnaliseSemSinal = t; }
    QString getSomAlerta() const { return somAlerta; }
    void setSomAlerta(const QString& s) { somAlerta = s; }
    QString getSomPanico() const { return somPanico; }
    void setSomPanico(const QString& s) { somPanico = s; }
    QString getSomTextoLivre() const { return somTextoLivre; }
    void setSomTextoLivre(const QString& s) { somTextoLivre = s; }
    QString getSomMacro() const { return somMacro; }
    void setSomMacro(const QString& s) { somMacro = s; }
    bool getSomTextoLivreHabilitado() const { return somTextoLivreHabilitado; }
    void setSomTextoLivreHabilitado(bool v) { somTextoLivreHabilitado = v; }
    bool getSomPanicoHabilitado() const { return somPanicoHabilitado; }
    void setSomPanicoHabilitado(bool v) { somPanicoHabilitado = v; }
    bool getSomAlertaHabilitado() const { return somAlertaHabilitado; }
    void setSomAlertaHabilitado(bool v) { somAlertaHabilitado = v; }
    bool getSomMacroHabilitado() const { return somMacroHabilitado; }
    void setSomMacroHabilitado(bool v) { somMacroHabilitado = v; }
    bool getCargaConcluida() const { return cargaConcluida; }
    void setCargaConcluida(bool v) { cargaConcluida = v; }
    QString getMapaMapServerEnd() const { return mapaMapServerEnd; }
    void setMapaMapServerEnd(const QString& e) { mapaMapServerEnd = e; }
    QString getMapaGeoportalEnd() const { return mapaGeoportalEnd; }
    void setMapaGeoportalEnd(const QString& e) { mapaGeoportalEnd = e; }
    int32_t getTipoServidorMapa() const { return tipoServidorMapa; }
    void setTipoServidorMapa(int32_t t) { tipoServidorMapa = t; }
    int32_t getTipoPortaGoogle() const { return tipoPortaGoogle; }
    void setTipoPortaGoogle(int32_t t) { tipoPortaGoogle = t; }
    uint8_t getVersao1() const { return versao1; }
    uint8_t getVersao2() const { return versao2; }
    uint8_t getVersao3() const { return versao3; }
    uint8_t getVersao4() const { return versao4; }
    void setVersao1(uint8_t v) { versao1 = v; }
    void setVersao2(uint8_t v) { versao2 = v; }
    void setVersao3(uint8_t v) { versao3 = v; }
    void setVersao4(uint8_t v) { versao4 = v; }
    QString getIdioma() const { return idioma; }
    void setIdioma(const QString& i) { idioma = i; }
    QString getVersaoQt() const { return versaoQt; }
    void setVersaoQt(const QString& v) { versaoQt = v; }
    uint16_t getPid() const { return pid; }
    void setPid(uint16_t p) { pid = p; }
    bool getGerarPopUp() const { return gerarPopUp; }
    void setGerarPopUp(bool v) { gerarPopUp = v; }
    QSize getTamanhoJanRelUltimosComandos() const { return tamanhoJanRelUltimosComandos; }
    void setTamanhoJanRelUltimosComandos(const QSize& s) { tamanhoJanRelUltimosComandos = s; }
    QSize getTamanhoJanRelLoginOnline() const { return tamanhoJanRelLoginOnline; }
    void setTamanhoJanRelLoginOnline(const QSize& s) { tamanhoJanRelLoginOnline = s; }
    QSize getTamanhoJanRelatorio() const { return tamanhoJanRelatorio; }
    void setTamanhoJanRelatorio(const QSize& s) { tamanhoJanRelatorio = s; }
    bool getMaximizadoJanRelatorio() const { return maximizado; }
    void setMaximizadoJanRelatorio(bool v) { maximizado = v; }
    int32_t getNumOcorrencias() const { return numOcorrencias; }
    void setNumOcorrencias(int32_t n) { numOcorrencias = n; }
    uint16_t getLookAndFeel() const { return lookAndFeel; }
    void setLookAndFeel(uint16_t v) { lookAndFeel = v; }
    bool getNotificaLf() const { return notificaLf; }
    void setNotificaLf(bool v) { notificaLf = v; }
    bool getKeepAlive() const { return keepAlive; }
    void setKeepAlive(bool v) { keepAlive = v; }
    bool getEnviarLogConexao() const { return enviarLogConexao; }
    void setEnviarLogConexao(bool v) { enviarLogConexao = v; }
    bool getCarregarOcorrencias() const { return carregarOcorrencias; }
    bool getLoginAdministrador() const { return loginAdministrador; }
    bool getAutorizacaoChat() const { return autorizacaoChat; }
    void setAutorizacaoChat(bool v) { autorizacaoChat = v; }
    bool isGerenciadora() const { return gerenciadora; }
    void setGerenciadora(bool v) { gerenciadora = v; }
    bool isLoginEmail() const { return loginEmail; }
    void setLoginEmail(bool v) { loginEmail = v; }
    bool emCargaEmMassa() const { return m_cargaEmMassa; }
    int quantidadeComandos() const { return m_comandos.size(); }

public slots:
    void setNaoCarregarOcorrencias(bool naoCarregar) { carregarOcorrencias = !naoCarregar; }
    void setLoginAdministrador(bool v) { loginAdministrador = v; }
    void setSenha(const QString& s) { senha = s; }
    void setLogin(const QString& l) { login = l; }
    void setUsuario(const QString& u) { usuario = u; }
    void setOrdemFiltro(int32_t o) { ordemFiltro = o; }
    int32_t getOrdemFiltro() const { return ordemFiltro; }

signals:
    void insVeiculo(dadosVeiculo& vei);
    void insVeiculo_posicao(dadosVeiculo_posicao& veip);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& veipl);
    void insOcorrencia(dadosOcorrencia& oco);
    void atualizarOcorrencia(dadosOcorrencia& oco);
    void removerOcorrencia(dadosOcorrencia& oco);
    void removerVeiculo(uint32_t veioid);
    void insPontoReferencia(dadosPontoReferencia& pore);
    void removerPontoReferencia(uint32_t poreoid);
    void insAreaZpt(dadosAreaZpt& area_zpt);
    void removerAreaZpt(uint32_t arezptoid);
    void insAreaCircular(dadosAreaCircular& area);
    void carregaEventos();
    void carregaRotas();
    void carregaAreas();
    void carregaPontosReferencia();
    void disableUpdateGrid();
    void enableUpdateGrid();
    void sigGetDispositivosInibidos(QObject* solicitante, uint32_t atgoid);
    void sigMostrarVeiculo(uint32_t veioid, QList<uint32_t> lstatg);
    void getLogins(QObject* solicitante);
    void carregarGrupoVeiculos(QObject* solicitante, uint64_t n);
    void carregarJustificativas(QObject* solicitante);
    void getTiposTempoDirecao(QObject* solicitante);
    void buscaMacroAjusteTempoDirecao(QObject* solicitante, int32_t motoid, QDateTime inicio, QDateTime fim);
    void insereMacroAjuste(QObject* solicitante, QDateTime data, int32_t a, int32_t b, int32_t c, int32_t d);
    void atualizaMacroAjuste(QObject* solicitante, int32_t a, int32_t b, QDateTime data, int32_t c, int32_t d,
                             int32_t e, int32_t f);
    void excluirMacroAjuste(QObject* solicitante, int32_t a, int32_t b, int32_t c);
    void salvarEditarGrupoMotorista(QObject* solicitante, int32_t a, int32_t b, QString nome, QDateTime data);
    void excluirGrupoMotorista(QObject* solicitante, int32_t a, int32_t b, QDateTime data);
    void getMotoristaGrupo(QObject* solicitante, int32_t a, int32_t b);
    void carregaFrases(QObject* solicitante, QString texto);
    void enviarRastreabilidade(QObject* solicitante, uint32_t veioid, QString texto);
    void getJustificativasAusencia(QObject* solicitante);
    void salvarEditarExcluirAusencia(QObject* solicitante, int32_t a, int32_t b, int32_t c, int32_t d, QDate inicio,
                                     QDate fim);
    void getAusencias(QObject* solicitante, int32_t a, QDate inicio, QDate fim);
    void getLoginsOk(uint16_t nrTicket);
    void carregarGrupoVeiculosOk(uint16_t n, QList<QStringList> lista);
    void getJustificativaTempoDirecaoOk(uint16_t nrTicket, QList<stJustificativa> lista);
    void getTiposTempoDirecaoOk(uint16_t nrTicket);
    void getMacrosAjusteOk(uint16_t nrTicket, QList<stMacroAjustes> lista);
    void getFraseOk(uint16_t nrTicket, QList<stFrase> lista);
    void getJustificativasAusenciaOk(uint16_t nrTicket, QList<stJustificativa> lista);
    void getAusenciaOk(uint16_t nrTicket, QList<stAusencia> lista);

public:
    // Read by the windows directly.
    QByteArray sessao;
    uint64_t perm_visualizacao;
    uint64_t perm_comando;
    uint64_t perm_especial;
    uint32_t classe_local;
    uint32_t classe_servidor;
    QString edicao;
    QList<uint32_t> pontosConhecidos;
    QList<uint32_t> pontosPedidos;
    QList<QString> nomesPontos;
    bool regiaoIdiomaHabilitada;

private:
    // Shows the cache's accumulated error text, if any, in a critical box with the given title.
    // Returns true when there was none.
    bool mostrarErroBd(const char* titulo);

    int32_t qtdVeiculos;
    bool ocorrenciasCarregadas;
    int32_t ordemFiltro;
    QString m_classe;
    QString usuario;
    QString login;
    QString senha;
    QTimeZone timeZone;
    QString servidor;
    uint16_t porta;
    uint16_t vlrPortaPadraoGoogle;
    QString estiloString;
    uint32_t corOcorrencia;
    uint32_t corSemSinal;
    int32_t tempoAnaliseSemSinal;
    QString somAlerta, somPanico, somTextoLivre, somMacro;
    bool somTextoLivreHabilitado, somPanicoHabilitado, somAlertaHabilitado, somMacroHabilitado;
    bool cargaConcluida;
    QString mapaMapServerEnd;
    QString mapaGeoportalEnd;
    int32_t tipoServidorMapa;
    int32_t tipoPortaGoogle;
    uint8_t versao1, versao2, versao3, versao4;
    QString idioma;
    QString versaoQt;
    uint16_t pid;
    bool gerarPopUp;
    QSize tamanhoJanRelUltimosComandos;
    QSize tamanhoJanRelLoginOnline;
    QSize tamanhoJanRelatorio;
    bool maximizado;
    int32_t numOcorrencias;
    uint16_t lookAndFeel;
    bool notificaLf;
    QList<stComando> m_comandos;
    dados* m_bd;
    QList<uint32_t> m_imagemVeioid;
    QList<QString> m_imagemData;
    QList<QPixmap> m_imagem;
    bool keepAlive;
    bool enviarLogConexao;
    bool carregarOcorrencias;
    bool loginAdministrador;
    bool autorizacaoChat;
    bool gerenciadora;
    bool m_cargaEmMassa;
    QList<dadosVeiculo> m_filaVeiculos;
    QList<dadosVeiculo_posicao> m_filaPosicoes;
    QList<dadosOcorrencia> m_filaOcorrencias;
    bool loginEmail;
};

#endif // CLICONF_H
