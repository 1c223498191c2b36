// The main window's wiring: one ordered table of connections (group, sender role, signal,
// receiver role, slot), made by name through the meta-object system. Requests and replies
// that follow the regular rules are written per object (request signals to the same-named
// slot of the request connection; reply signals of the dispatcher to the same-named slot of
// the object) and expanded. A row whose signal or slot is not part of the program yet
// connects nothing and is kept in ligacoesPendentes(); rows of windows that do not exist yet
// are not in the table (their windows bring them).
#include "frmmain.h"

#include "cliconf.h"
#include "comandos.h"
#include "filteredtablewidget.h"
#include "frmlogin.h"
#include "sdebug.h"
#include "tabelamonitor.h"
#include "tcpclient.h"

#include <QListWidget>
#include <QMetaMethod>
#include <QTimer>

namespace {

struct ligacao
{
    int grupo;
    const char* emissor;
    const char* sinal;
    const char* receptor;
    const char* slot; // nullptr: the signal's own name
};

// Regular rows: an object's request signals go to the request connection, the dispatcher's
// reply signals to the object.
struct ligacoesObjeto
{
    const char* objeto;
    const char* requisicoes; // blank-separated
    const char* respostas;   // blank-separated
};

const ligacao kLigacoes[] = {
    // 1: the column-filter bar
    {1, "filtroColunas", "filtrarColunas", "janela", "filtrar"},
    {1, "filtroColunas", "filtrarColunas", "tabela", "filtrarColunas"},
    {1, "janela", "acertarFiltroColunas", "filtroColunas", "invalidateAlignedLayout"},
    // 4: notifications of the central
    {4, "comandos", "getNotificacaoMoviraNaoConcluidas", "principal", nullptr},
    // 5: chat, login dialog and settings
    {5, "comandos", "habilitarChat", "janela", "habilitaChat"},
    {5, "frmLogin", "finished", "janela", "iniciarLogin"},
    {5, "comandos", "tratarConfiguracoesLogin", "janela", nullptr},
    {5, "janela", "signalExibirEscolhaReiniciarOrvanIdioma", "janela", "slotExibirEscolhaReiniciarOrvanIdioma"},
    {5, "janela", "signalWriteSettings", "janela", "slotWriteSettings"},
    // 5: login, server events and sockets
    {5, "principal", "disableUpdateGrid", "tabela", nullptr},
    {5, "comandos", "enableUpdateGrid", "tabela", nullptr},
    {5, "comandos", "disableUpdateGrid", "tabela", nullptr},
    {5, "comandos", "loginAceito", "janela", nullptr},
    {5, "comandos", "loginRecusado", "janela", nullptr},
    {5, "comandos", "loginProgresso", "janela", nullptr},
    {5, "comandos", "comandoRecusado", "janela", nullptr},
    {5, "comandos", "comandoComErro", "janela", nullptr},
    {5, "comandos", "comandoAceito", "janela", nullptr},
    {5, "comandos", "novoEvento", "janela", nullptr},
    {5, "eventos", "novoEvento", "janela", nullptr},
    {5, "principal", "novoEvento", "janela", nullptr},
    {5, "comandos", "iniciarSegundaConexao", "janela", nullptr},
    {5, "comandos", "loginFinalizado", "janela", nullptr},
    {5, "comandos", "progresso", "janela", nullptr},
    // Every loss of a connection arrives once, after any running reader has unwound.
    {5, "principal", "conexaoPerdida", "janela", "loginErro"},
    {5, "eventos", "conexaoPerdida", "janela", "loginErroRec"},
    {5, "comandos", "loginVeiculosOk", "janela", nullptr},
    // 5: the client state's notifications
    {5, "cliConf", "insVeiculo", "tabela", nullptr},
    {5, "cliConf", "insVeiculo_posicao", "tabela", nullptr},
    {5, "cliConf", "removerVeiculo", "tabela", nullptr},
    {5, "cliConf", "insVeiculo_posicao_carga_inicial", "tabela", nullptr},
    {5, "cliConf", "disableUpdateGrid", "tabela", nullptr},
    {5, "cliConf", "enableUpdateGrid", "tabela", nullptr},
    {5, "cliConf", "insOcorrencia", "tabela", nullptr},
    {5, "cliConf", "insOcorrencia", "janela", "atualizarOcorrencia"},
    {5, "cliConf", "atualizarOcorrencia", "tabela", nullptr},
    {5, "cliConf", "atualizarOcorrencia", "janela", nullptr},
    {5, "cliConf", "removerOcorrencia", "tabela", "atualizarOcorrencia"},
    {5, "cliConf", "removerOcorrencia", "janela", "atualizarOcorrencia"},
    {5, "cliConf", "sigMostrarVeiculo", "janela", "mostrarVeiculo"},
    // 5: relays through the client state
    {5, "cliConf", "enviarRastreabilidade", "principal", nullptr},
    {5, "cliConf", "sigGetDispositivosInibidos", "principal", "getDispositivosInibidos"},
    {5, "cliConf", "excluirGrupoMotorista", "principal", nullptr},
    {5, "cliConf", "salvarEditarGrupoMotorista", "principal", nullptr},
    {5, "cliConf", "getMotoristaGrupo", "principal", nullptr},
    {5, "cliConf", "getLogins", "principal", nullptr},
    {5, "cliConf", "carregarGrupoVeiculos", "principal", nullptr},
    {5, "comandos", "getMensagensRB64Ok", "cliConf", nullptr},
    {5, "comandos", "getMensagensQLTROk", "cliConf", nullptr},
    {5, "comandos", "getMensagensRB72Ok", "cliConf", nullptr},
    {5, "comandos", "getDispositivosInibidosOk", "cliConf", nullptr},
    {5, "comandos", "getMotoristasOk", "cliConf", nullptr},
    {5, "comandos", "getLoginsOk", "cliConf", "emit_getLoginsOk"},
    {5, "comandos", "carregarGrupoVeiculosOk", "cliConf", "emit_carregarGrupoVeiculosOk"},
    {5, "comandos", "inserirEventoOk", "cliConf", nullptr},
    {5, "comandos", "excluirEventoOk", "cliConf", nullptr},
    {5, "comandos", "atualizarEventoOk", "cliConf", nullptr},
    {5, "comandos", "associarEventoVeiculoOk", "cliConf", nullptr},
    {5, "comandos", "inserirEventoYrqOk", "cliConf", nullptr},
    {5, "comandos", "inserirEventoMotosOk", "cliConf", "inserirEventoYrqOk"},
    {5, "comandos", "inserirEventoPlonvatraOk", "cliConf", nullptr},
    {5, "comandos", "inserirEventoQuenzilLightOk", "cliConf", nullptr},
    {5, "comandos", "inserirEventoMoviraDadevorizeriOk", "cliConf", nullptr},
    {5, "comandos", "excluirEventoYrqOk", "cliConf", nullptr},
    {5, "comandos", "excluirEventoMotosOk", "cliConf", "excluirEventoYrqOk"},
    {5, "comandos", "excluirEventoPlonvatraOk", "cliConf", "excluirEventoYrqOk"},
    {5, "comandos", "excluirEventoQuenzilLightOk", "cliConf", "excluirEventoYrqOk"},
    {5, "comandos", "excluirEventoMoviraDadevorizeriOk", "cliConf", "excluirEventoYrqOk"},
    {5, "comandos", "atualizarEventoYrqOk", "cliConf", nullptr},
    {5, "comandos", "atualizarEventoMotosOk", "cliConf", "atualizarEventoYrqOk"},
    {5, "comandos", "atualizarEventoPlonvatraOk", "cliConf", nullptr},
    {5, "comandos", "atualizarEventoQuenzilLightOk", "cliConf", nullptr},
    {5, "comandos", "atualizarEventoMoviraDadevorizeriOk", "cliConf", nullptr},
    {5, "comandos", "associarEventoVeiculoYrqOk", "cliConf", nullptr},
    {5, "comandos", "associarEventoVeiculoMotosOk", "cliConf", "associarEventoVeiculoYrqOk"},
    {5, "comandos", "associarEventoVeiculoPlonvatraOk", "cliConf", "associarEventoVeiculoYrqOk"},
    {5, "comandos", "associarEventoVeiculoQuenzilLightOk", "cliConf", "associarEventoVeiculoYrqOk"},
    {5, "comandos", "associarEventoVeiculoMoviraDadevorizeriOk", "cliConf", "associarEventoVeiculoYrqOk"},
    // 5: the monitoring table and the one-off connections
    {5, "tabela", "report", "janela", nullptr},
    {5, "tabela", "getRelatorioImagens", "janela", nullptr},
    // 5: replies to the monitoring table and to the main window
    {5, "comandos", "getGrupoOk", "tabela", nullptr},
    {5, "comandos", "getRotasOk", "tabela", nullptr},
    {5, "comandos", "getPontoReferenciaOk", "tabela", nullptr},
    {5, "comandos", "getSequenciaMacroRb72Ok", "tabela", nullptr},
    {5, "comandos", "reportOk", "tabela", nullptr},
    {5, "comandos", "getLayoutGruposPontoAtualOk", "tabela", nullptr},
    {5, "comandos", "getMotoristasEmbarcadosOk", "tabela", nullptr},
    {5, "comandos", "getNotasOk", "janela", nullptr},
    {5, "comandos", "relatorioMensagensOk", "janela", nullptr},
    {5, "comandos", "relatorioOperacaoOk", "janela", nullptr},
    {5, "comandos", "relatorioLoginOnlineOk", "janela", nullptr},
    {5, "comandos", "getLayoutPRV8Ok", "janela", nullptr},
    {5, "comandos", "getDetalhesLayoutPRV8Ok", "janela", nullptr},
    {5, "comandos", "getLayoutAtualPRV8Ok", "janela", nullptr},
    {5, "comandos", "getLayoutQLTRAtualOk", "janela", nullptr},
    {5, "comandos", "getLayoutAtualAvlOk", "janela", nullptr},
    {5, "comandos", "getMacroRb72AtualOk", "janela", nullptr},
    {5, "comandos", "getLayoutAtualMacroRb72Ok", "janela", nullptr},
    {5, "comandos", "getUltimaImagemOk", "janela", nullptr},
    {5, "comandos", "getLayoutAcaoEmbarcadaAtualKRX600Ok", "janela", nullptr},
    {5, "comandos", "sig_relatorioVeiculosPanicoTeste", "janela", "relatorioVeiculosPanicoTeste"},
    // 5: other links
    {5, "lstResumoAlertas", "itemClicked", "janela", "eventoSelecionado"},
    {5, "lstResumoMensagens", "itemClicked", "janela", "eventoSelecionado"},
    {5, "lstResumoMacros", "itemClicked", "janela", "eventoSelecionado"},
    {5, "janela", "signalEnviarUserConfigs", "janela", "slotEnviarUserConfigs"},
    {5, "janela", "abreLayoutEmbarcado", "janela", "abreLayoutEmbarcadoOk"},
    // 6: pop-ups
    {6, "timerPopup", "timeout", "janela", "mostrarPopup"},
    // 7: keep-alive, disconnection log, logout
    {7, "timerKeepAlive", "timeout", "janela", "estouroKeep"},
    {7, "janela", "sgnKeepAlive", "principal", "keepAlive"},
    {7, "janela", "logDesconexao", "principal", nullptr},
    {7, "janela", "registraLogout", "principal", nullptr},
};

// Regular rows of the objects that exist, after the rows above of group 5.
const ligacoesObjeto kObjetos[] = {
    {"tabela",
     "setAtuador pausarGprs textoLivreTeclado tempoEnvioPosicoes tempoEnvioPosicoesIgnDesligada "
     "tempoEnvioPosicoesPanico mascaramentoEntradas mascaramentoSaidas last tempoParado tempoParadoDel velMax "
     "velMaxDel setVelocidadeMaximaZpt setTempoVelocidadeMaximaZpt setVelocidadeMinimaZpt "
     "setTempoVelocidadeMinimaZpt atiAnaliseRef desAnaliseRef disparoAudioZpt relatorioMensagens relatorioOperacao "
     "relatorioLoginOnline getGrupoAtual relatorioPosicoes getRotas getGrupo getPontoReferencia "
     "getSequenciaMacroRb72 trocarRotaVeiculoOperacao insPanicoTeste setSensorInibicao setTempoAnaliseSatelital "
     "setTempoReportSatelital getMensagemAudioZpt setModoSeguroEntrada setModoSeguroSaida inserirPontoReferencia "
     "bloquear desbloquear iniOperacao iniOperacaoSequenciamentoMacroRb72 iniOperacaoYrq fimOperacao "
     "inserirInformacao getNotas getLayoutAtual getLayoutAtualPRV8 getAcaoEmbarcadaAtual getEventosEntidade "
     "pausaAutomatica getComandosPendentes getLayoutQLTRAtual getLayoutAtualAvl executarComando "
     "getLayoutAtualRb72 requisitarImagem getUltimaImagem getEventosEntidadeKRX600 bloquearGradual fusoHorarioRB72 "
     "fusoHorarioPRV8 setHorimetro setHodometro setarSenhaCoacao resetarEstadoAlarme undoEstadoAlarme "
     "getLayoutAcaoEmbarcadaAtualKRX600 getLayoutGruposPontoAtual getMotoristasEmbarcados getEventosEntidadeYrq "
     "getEventosEntidadePlonvatra getEventosEntidadeMotos",
     ""},
    {"janela", "enviarFormularioQLTR enviarFormularioAvl enviarFormularioMacroRb72 getMacroRb72Atual", ""},
};

// Connects every overload of the sender's signal to the receiver's slot of that name whose
// parameters are a leading part of the signal's. The number of connections made.
int ligarPorNome(QObject* emissor, const QByteArray& sinal, QObject* receptor, const QByteArray& slot)
{
    const QMetaObject* me = emissor->metaObject();
    const QMetaObject* mr = receptor->metaObject();
    int feitas = 0;
    for (int i = 0; i < me->methodCount(); ++i) {
        const QMetaMethod s = me->method(i);
        if (s.methodType() != QMetaMethod::Signal || s.name() != sinal)
            continue;
        const QList<QByteArray> tiposSinal = s.parameterTypes();
        // The slot with the most of the signal's leading arguments.
        int melhor = -1;
        int melhorArgs = -1;
        for (int j = 0; j < mr->methodCount(); ++j) {
            const QMetaMethod r = mr->method(j);
            if (r.methodType() != QMetaMethod::Slot || r.name() != slot)
                continue;
            const QList<QByteArray> tiposSlot = r.parameterTypes();
            if (tiposSlot.size() > tiposSinal.size() || tiposSlot != tiposSinal.mid(0, tiposSlot.size()))
                continue;
            if (tiposSlot.size() > melhorArgs) {
                melhor = j;
                melhorArgs = tiposSlot.size();
            }
        }
        if (melhor >= 0 && QObject::connect(emissor, s, receptor, mr->method(melhor)))
            ++feitas;
    }
    return feitas;
}

} // namespace

QStringList frmMain::ligarRegras(QObject* objeto, const QByteArray& nome, const QByteArray& requisicoes,
                                 const QByteArray& respostas)
{
    QStringList pendentes;
    for (const QByteArray& r : requisicoes.split(' '))
        if (!r.isEmpty() && ligarPorNome(objeto, r, tcpClientPrincipal, r) == 0)
            pendentes << QString::fromLatin1(nome + "::" + r + " -> principal::" + r);
    for (const QByteArray& r : respostas.split(' '))
        if (!r.isEmpty() && ligarPorNome(cmd, r, objeto, r) == 0)
            pendentes << QString::fromLatin1("comandos::" + r + " -> " + nome + "::" + r);
    return pendentes;
}

void frmMain::fazerLigacoes()
{
    const QHash<QByteArray, QObject*> papeis = {
        {"janela", this},
        {"principal", tcpClientPrincipal},
        {"eventos", tcpClientEventos},
        {"comandos", cmd},
        {"cliConf", conf},
        {"tabela", tbMonitor},
        {"filtroColunas", filtroColunas},
        {"frmLogin", janLogin},
        {"timerPopup", timerPopup},
        {"timerKeepAlive", timerKeepAlive},
        {"lstResumoAlertas", lstResumoAlertas},
        {"lstResumoMensagens", lstResumoMensagens},
        {"lstResumoMacros", lstResumoMacros},
    };
    m_ligacoesPendentes.clear();
    // The regular rows join group 5 after its irregular rows.
    bool regularesFeitas = false;
    for (const ligacao& l : kLigacoes) {
        if (l.grupo > 5 && !regularesFeitas) {
            for (const ligacoesObjeto& o : kObjetos)
                m_ligacoesPendentes << ligarRegras(papeis.value(o.objeto), o.objeto, o.requisicoes, o.respostas);
            regularesFeitas = true;
        }
        QObject* emissor = papeis.value(l.emissor);
        QObject* receptor = papeis.value(l.receptor);
        const QByteArray slot = l.slot ? QByteArray(l.slot) : QByteArray(l.sinal);
        if (emissor && receptor && ligarPorNome(emissor, l.sinal, receptor, slot) > 0)
            continue;
        m_ligacoesPendentes << QString::fromLatin1(QByteArray(l.emissor) + "::" + l.sinal + " -> " + l.receptor + "::" + slot);
    }
    for (const QString& texto : m_ligacoesPendentes)
        SLOG("frmMain::fazerLigacoes", SDebug::TESTE, " %s%s\n", "ligação pendente: ", qPrintable(texto));
}
