// The request slots of tcpClient: one command each, sent by the generic sender enviar()
// from the command's row below (name, code, block format, rights bit).
#include "tcpclient.h"

#include "cliconf.h"
#include "comandos.h"
#include "interfaceusuario.h"
#include "regiaoidioma.h"
#include "sdebug.h"
#include "sessaologin.h"

#include <QPointer>
#include <QTimer>

#include <vector>

namespace {

using R = tcpClient::requisicao;

// name, code, format[, command-rights bit[, entry message of the log line]]
constexpr R rGetClientes{"getClientes", 368, "0"};
constexpr R rGetAtuadores{"getAtuadores", 8, "0"};
constexpr R rGetVeiculos{"getVeiculos", 5, "0"};
constexpr R rGetLastVeiculos{"getLastVeiculos", 6, "0", 0, "> getLastVeiculo()"};
constexpr R rGetOcorrenciasPendentes{"getOcorrenciasPendentes", 42, "UU"};
constexpr R rGetRelatorios2{"getRelatorios2", 123, "0"};
constexpr R rGetAutorizacaoChat{"getAutorizacaoChat", 345, "0"};
constexpr R rIsLoginGerenciadora{"isLoginGerenciadora", 338, "0"};
constexpr R rGetListaIdiomas{"getListaIdiomas", 421, "0"};
constexpr R rGetUserConfigs{"getUserConfigs", 422, "0"};
constexpr R rSetUserConfigs{"setUserConfigs", 423, "Hs"};
constexpr R rGetContexto{"getContexto", 450, "H"};
constexpr R rGetVeiculosGerenciadora{"getVeiculosGerenciadora", 257, "0"};
constexpr R rSetPermissaoEspecial{"setPermissaoEspecial", 259, "L"};
constexpr R rGetAreaMinima{"getAreaMinima", 457, "0"};
constexpr R rLogDesconexao{"logDesconexao", 258, "ssUUsus"};
constexpr R rRegistraLogout{"registraLogout", 271, "0"};
constexpr R rGetPontosReferencia{"getPontosReferencia", 41, "0"};
constexpr R rGetMotoristas{"getMotoristas", 317, "0"};
constexpr R rGetNotificacaoMoviraNaoConcluidas{"getNotificacaoMoviraNaoConcluidas", 385, "0"};
constexpr R rRelatorioLoginOnline{"relatorioLoginOnline", 81, "0"};
constexpr R rGetGrupoAtual{"getGrupoAtual", 82, "U"};
constexpr R rGetAcaoEmbarcadaAtual{"getAcaoEmbarcadaAtual", 90, "U"};
constexpr R rListVeiculosPanicoTeste{"listVeiculosPanicoTeste", 346, "Ux"};

// A text as the slots that copy it into a zero-filled buffer of their own send it: Latin-1,
// at most one byte less than the buffer (the block writer ends it at its first zero byte).
QByteArray latin1Cortado(const QString& texto, int buffer)
{
    return texto.toLatin1().left(buffer - 1);
}

// The size in bytes of the frame that these values would make under this format, for
// the log line of a refused request: texts and byte values count whole, and an array
// that did not fit its own buffer counts as one more byte than a parameter can hold.
qint64 tamanhoPedido(const char* formato, const valorParametro* valores, int quantidade)
{
    qint64 total = codecParametros::TAMANHO_CABECALHO + 1;
    int i = 0;
    for (const char* c = formato; *c && i < quantidade; ++c) {
        qint64 n;
        switch (*c) {
        case '0': n = 0; break;
        case 'c': case 'u': n = 1; break;
        case 'h': case 'H': n = 2; break;
        case 'i': case 'U': n = 4; break;
        case 'L': case 'd': n = 8; break;
        case 's': n = valores[i].tamanhoTexto(); break;
        case 'x': n = valores[i].tamanhoBytes() < 0 ? codecParametros::MAXIMO_PARAMETRO + 1 : valores[i].tamanhoBytes(); break;
        default: continue;
        }
        total += 3 + qMax<qint64>(n, 0);
        ++i;
    }
    return total;
}

} // namespace

// Log lines of a connection give its name where other classes give their source path.
#define LOGREQ(funcao, nivel, ...) LOGREQ_EM(__LINE__, funcao, nivel, __VA_ARGS__)
// The same with the line of the slot that called.
#define LOGREQ_EM(linha, funcao, nivel, ...)                                                 \
    do {                                                                                     \
        SDebug& sdebug_ = SDebug::instancia();                                               \
        if (sdebug_.ativo())                                                                 \
            sdebug_.escreverLinha(getNome(), (funcao), (linha), (nivel), __VA_ARGS__);       \
    } while (0)

// --- generic sender --------------------------------------------------------------------

int tcpClient::enviar(const requisicao& r, QObject* solicitante, const QVariant& guardado,
                      std::initializer_list<valorParametro> valores, const QByteArray& payload, int linha)
{
    return enviar(r, solicitante, guardado, valores.begin(), int(valores.size()), payload, linha);
}

int tcpClient::enviar(const requisicao& r, QObject* solicitante, const QVariant& guardado,
                      const valorParametro* valores, int quantidade, const QByteArray& payload, int linha)
{
    if (!m_conf)
        return FALHA;
    // A login's action that goes on after its login ended under a prompt sends nothing: that
    // prompt was no answer.
    if (sessaoLogin::codigoDeSessaoEncerrada()) {
        LOGREQ_EM(linha, QLatin1String("tcpClient::") + QLatin1String(r.nome), SDebug::REDE, " %s\n",
                  "não enviado: a sessão que o pediu terminou");
        return FALHA;
    }
    if (m_dasSessoes && !sessaoLogin::atual()) {
        LOGREQ_EM(linha, QLatin1String("tcpClient::") + QLatin1String(r.nome), SDebug::REDE, " %s\n",
                  "não enviado: nenhum login em curso");
        return FALHA;
    }
    // A refused request is not one: it writes no entry line.
    if (r.direito && !(m_conf->getPermComando() & r.direito)) {
        InterfaceUsuario::critica(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return FALHA;
    }
    const QString metodo = QLatin1String("tcpClient::") + QLatin1String(r.nome);
    if (!r.mensagem)
        LOGREQ_EM(linha, metodo, SDebug::REDE, " > %s()\n", r.nome);
    else if (*r.mensagem)
        LOGREQ_EM(linha, metodo, SDebug::REDE, " %s\n", r.mensagem);

    // The block is built and measured behind the header's place before any ticket is
    // taken, so a request that cannot go leaves the registry as it was.
    quint8* b = m_bufferEnvio.get();
    const int h = codecParametros::TAMANHO_CABECALHO;
    // A request without parameters still carries one empty parameter with id 0.
    const valorParametro vazio(0, 0);
    const bool semValores = quantidade == 0 && r.formato[0] == '0' && r.formato[1] == '\0';
    if (semValores) {
        valores = &vazio;
        quantidade = 1;
    }
    const int n = montar_parametros(r.formato, b + h, MAXIMO_QUADRO - h, true, valores, quantidade);
    if (n < 0) {
        recusarEnvio(r, solicitante, tamanhoPedido(r.formato, valores, quantidade));
        return FALHA;
    }
    const quint16 ticket = m_conf->novoComando(r.codigo, guardado, solicitante);
    codecParametros::montar_cabecalho(b, h, 'C', r.codigo, ticket);
    escrever(b, h + n);
    if (!payload.isEmpty())
        escrever(reinterpret_cast<const quint8*>(payload.constData()), payload.size());
    return ticket;
}

void tcpClient::recusarEnvio(const requisicao& r, QObject* solicitante, qint64 tamanho)
{
    const QString metodo = QLatin1String("tcpClient::") + QLatin1String(r.nome);
    QString texto;
    if (tamanho < 0) {
        LOGREQ(metodo, SDebug::ERRO | SDebug::REDE, " %s%u%s\n", "Comando ", unsigned(r.codigo),
               " não enviado: valores que não formam uma requisição.");
        texto = tr("O comando não foi enviado: seus dados não formam uma requisição válida.");
    } else {
        LOGREQ(metodo, SDebug::ERRO | SDebug::REDE, " %s%u%s%lld%s\n", "Comando ", unsigned(r.codigo),
               " não enviado: ", static_cast<long long>(tamanho), " bytes, além dos limites de um quadro.");
        texto = tr("O comando não foi enviado: seus dados excedem o tamanho máximo de uma mensagem.");
    }
    if (!m_cmd)
        return;
    // The requester learns it after the slot has returned, as it would learn a reply. A
    // requester deleted in between is not told (its address may already be another's).
    const quint16 codigo = r.codigo;
    const bool comSolicitante = solicitante != nullptr;
    const QPointer<QObject> alvo(solicitante);
    comandos* cmd = m_cmd;
    // It is the login's that asked: a login that has ended by then (or a stretch logged out that
    // has given way to a login) hears nothing of it.
    const quint64 geracao = sessaoLogin::geracao();
    QTimer::singleShot(0, cmd, [cmd, codigo, texto, comSolicitante, alvo, geracao] {
        if (comSolicitante && !alvo)
            return;
        if (geracao != sessaoLogin::geracao())
            return;
        emit cmd->comandoNaoEnviado(alvo.data(), codigo, texto);
    });
}

int tcpClient::montarArrayIds(const QList<uint32_t>& ids)
{
    return montarArray(ids.size(), [&](int i) { return adicionar_registro_array("U", {{ids.at(i), 0}}); });
}

int tcpClient::montarArrayPares(const uint8_t pares[][2])
{
    // No list forms no request: the sender refuses it.
    if (!pares)
        return FALHA;
    int quantidade = 0;
    while (quantidade < 256 && pares[quantidade][0] != 0)
        ++quantidade;
    return montarArray(quantidade, [&](int i) {
        return adicionar_registro_array("uu", {{pares[i][0], 0}, {pares[i][1], 1}});
    });
}

QVariantList tcpClient::listaComIds(const QVariant& primeiro, const QList<uint32_t>& ids)
{
    QVariantList lista;
    lista.reserve(ids.size() + 1);
    lista << primeiro;
    for (uint32_t id : ids)
        lista << id;
    return lista;
}

void tcpClient::logRequisicao(const char* nome, const QByteArray& mensagem, int linha)
{
    LOGREQ_EM(linha, QLatin1String("tcpClient::") + QLatin1String(nome), SDebug::REDE, " %s\n", mensagem.constData());
}

// --- own command table -----------------------------------------------------------------

const tcpClient::operacaoComando* tcpClient::tabelaComandos()
{
    static const std::vector<operacaoComando> tabela = [] {
        std::vector<operacaoComando> t(QTD_COMANDOS, &tcpClient::stub_comando);
        t[81] = &tcpClient::cmdRelatorioLoginOnline;
        t[82] = &tcpClient::cmdGetGrupoAtual;
        t[90] = &tcpClient::cmdGetAcaoEmbarcadaAtual;
        t[346] = &tcpClient::cmdListVeiculosPanicoTeste;
        return t;
    }();
    return tabela.data();
}

int tcpClient::executarComando(QObject* solicitante, uint16_t comando, uint32_t veioid)
{
    LOGREQ(QStringLiteral("tcpClient::executarComando"), SDebug::REDE, " %s\n", "> executarComando()");
    if (comando >= QTD_COMANDOS)
        return 0;
    return (this->*tabelaComandos()[comando])(solicitante, comando, veioid);
}

bool tcpClient::temComandoProprio(uint16_t comando)
{
    return comando < QTD_COMANDOS && tabelaComandos()[comando] != &tcpClient::stub_comando;
}

int tcpClient::stub_comando(QObject* solicitante, uint16_t comando, uint32_t veioid)
{
    LOGREQ(QStringLiteral("tcpClient::stub_comando"), SDebug::REDE, " %s solicitante=%u comando = %u veioid=%u\n",
           "stub_comando()", unsigned(quintptr(solicitante)), unsigned(comando), unsigned(veioid));
    return -1;
}

int tcpClient::cmdRelatorioLoginOnline(QObject* solicitante, uint16_t, uint32_t)
{
    relatorioLoginOnline(solicitante);
    return 0;
}

int tcpClient::cmdGetGrupoAtual(QObject* solicitante, uint16_t, uint32_t veioid)
{
    getGrupoAtual(solicitante, veioid);
    return 0;
}

int tcpClient::cmdGetAcaoEmbarcadaAtual(QObject* solicitante, uint16_t, uint32_t veioid)
{
    getAcaoEmbarcadaAtual(solicitante, veioid);
    return 0;
}

int tcpClient::cmdListVeiculosPanicoTeste(QObject* solicitante, uint16_t comando, uint32_t veioid)
{
    listVeiculosPanicoTeste(solicitante, comando, veioid);
    return 0;
}

// --- login data load, user settings, end of a login -------------------------------------

void tcpClient::getClientes(QObject* solicitante)
{
    // The monitoring table stops repainting until the load is over.
    emit disableUpdateGrid();
    enviar(rGetClientes, solicitante, QVariant());
}

void tcpClient::getAtuadores(QObject* solicitante) { enviar(rGetAtuadores, solicitante, QVariant()); }

void tcpClient::getVeiculos(QObject* solicitante) { enviar(rGetVeiculos, solicitante, QVariant()); }

void tcpClient::getLastVeiculos(QObject* solicitante)
{
    // Configuration mode: no last positions and no pending occurrences.
    if (m_conf && m_conf->getLoginAdministrador()) {
        getRelatorios2(solicitante);
        return;
    }
    enviar(rGetLastVeiculos, solicitante, QVariant());
}

void tcpClient::getOcorrenciasPendentes(QObject* solicitante)
{
    if (m_conf && !m_conf->getCarregarOcorrencias()) {
        getRelatorios2(solicitante);
        return;
    }
    const quint32 ordem = m_conf ? quint32(m_conf->getOrdemFiltro()) : 0;
    const quint32 quantidade = m_conf ? quint32(m_conf->getNumOcorrencias()) : 0;
    enviar(rGetOcorrenciasPendentes, solicitante, QVariant(), {{ordem, 0}, {quantidade, 1}});
}

void tcpClient::getRelatorios2(QObject* solicitante) { enviar(rGetRelatorios2, solicitante, QVariant()); }

void tcpClient::getAutorizacaoChat(QObject* solicitante) { enviar(rGetAutorizacaoChat, solicitante, QVariant()); }

void tcpClient::isLoginGerenciadora(QObject* solicitante) { enviar(rIsLoginGerenciadora, solicitante, QVariant()); }

void tcpClient::getListaIdiomas(QObject* solicitante) { enviar(rGetListaIdiomas, solicitante, QVariant()); }

void tcpClient::getUserConfigs(QObject* solicitante) { enviar(rGetUserConfigs, solicitante, QVariant()); }

void tcpClient::setUserConfigs(QObject* solicitante)
{
    // The held language id (1, automatic, stays 1) and the zone id, at most 127 characters.
    const RegiaoIdioma* regiao = RegiaoIdioma::instancia();
    const quint16 idioma = quint16(regiao->getIdioma().getId());
    enviar(rSetUserConfigs, solicitante, QVariant(),
           {{idioma, 0}, {latin1Cortado(regiao->getFusoHorario(), 128), 1}});
}

void tcpClient::getContexto(QObject* solicitante) { enviar(rGetContexto, solicitante, QVariant(0), {{quint16(1), 0}}); }

void tcpClient::getVeiculosGerenciadora(QObject* solicitante)
{
    enviar(rGetVeiculosGerenciadora, solicitante, QVariant());
}

void tcpClient::setPermissaoEspecial(QObject* solicitante, uint64_t logpermissao_especial)
{
    enviar(rSetPermissaoEspecial, solicitante, QVariant(), {{logpermissao_especial, 0}});
}

void tcpClient::getAreaMinima(QObject* solicitante) { enviar(rGetAreaMinima, solicitante, QVariant(QVariantList())); }

void tcpClient::logDesconexao(QObject* solicitante, QString logdusuario, QString logdlogin, uint32_t logdcomando,
                              uint32_t logdevento, QString logddt_desconexao, uint8_t logdmotivo, QString logdiplocal)
{
    enviar(rLogDesconexao, solicitante, QVariant(),
           {{logdusuario.toLatin1(), 0},
            {logdlogin.toLatin1(), 1},
            {logdcomando, 2},
            {logdevento, 3},
            {latin1Cortado(logddt_desconexao, 512), 4},
            {logdmotivo, 5},
            {logdiplocal.toLatin1(), 6}});
}

void tcpClient::registraLogout(QObject* solicitante) { enviar(rRegistraLogout, solicitante, QVariant()); }

// --- further requests of the login's path ------------------------------------------------

void tcpClient::getPontosReferencia(QObject* solicitante) { enviar(rGetPontosReferencia, solicitante, QVariant()); }

void tcpClient::getMotoristas(QObject* solicitante) { enviar(rGetMotoristas, solicitante, QVariant()); }

void tcpClient::getNotificacaoMoviraNaoConcluidas(QObject* solicitante)
{
    enviar(rGetNotificacaoMoviraNaoConcluidas, solicitante, QVariant());
}

// --- requests of the own command table ---------------------------------------------------

void tcpClient::relatorioLoginOnline(QObject* solicitante) { enviar(rRelatorioLoginOnline, solicitante, QVariant()); }

void tcpClient::getGrupoAtual(QObject* solicitante, uint32_t veioid)
{
    enviar(rGetGrupoAtual, solicitante, QVariant(), {{veioid, 0}});
}

void tcpClient::getAcaoEmbarcadaAtual(QObject* solicitante, uint32_t veioid)
{
    enviar(rGetAcaoEmbarcadaAtual, solicitante, QVariant(), {{veioid, 0}});
}

void tcpClient::listVeiculosPanicoTeste(QObject* solicitante, uint16_t, uint32_t)
{
    // Every cached vehicle, whatever code and vehicle the caller passed; none, no request.
    const QList<uint32_t> ids = m_conf ? m_conf->getListaVeioid() : QList<uint32_t>();
    if (ids.isEmpty()) {
        logRequisicao(rListVeiculosPanicoTeste.nome, "> listVeiculosPanicoTeste()");
        return;
    }
    const int tamanho = montarArrayIds(ids);
    enviar(rListVeiculosPanicoTeste, solicitante, listaComIds(ids.size(), ids),
           {{quint32(ids.size()), 0}, {bufferArray(), 1, tamanho}});
}
