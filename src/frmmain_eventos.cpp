// The main window's side of what the server reports on its own: server events and pop-ups,
// the occurrence summaries and the notifications counter, command results, the restart offer
// and the notices, the configuration view, the one-off connection and the disconnection record.
#include "frmmain.h"

#include "frmveiculo.h"

#include <algorithm>

#include "cliconf.h"
#include "comandos.h"
#include "interfaceusuario.h"
#include "pastasprograma.h"
#include "principal.h"
#include "regiaoidioma.h"
#include "scheckcoluna.h"
#include "sdebug.h"
#include "sdockwidget.h"
#include "tabelamonitor.h"
#include "tcpclient.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPair>
#include <QPointer>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QVarLengthArray>

#include <memory>

namespace {

// What the summary lines of one kind share in one rebuild.
struct partilhaResumo
{
    QIcon icone;
    QString rotulo;
    QBrush naoVisualizada;
};

// A summary line. Its text and its alert text (the user role) are its own, kept beside the item's
// values; its icon, its tooltip and the colour of an unviewed line come from what its kind shares,
// unless they are set on the line itself: a login's summaries have tens of thousands of lines, and
// each role stored in each item is one more allocation and one more look through the item's values.
class itemResumo : public QListWidgetItem
{
public:
    itemResumo(const QString& texto, const QString& alerta, std::shared_ptr<const partilhaResumo> partilha,
               bool naoVisualizada)
        : m_texto(texto), m_alerta(alerta), m_partilha(std::move(partilha)), m_naoVisualizada(naoVisualizada)
    {
    }
    QVariant data(int papel) const override
    {
        QVariant proprio = QListWidgetItem::data(papel);
        if (proprio.isValid())
            return proprio;
        switch (papel) {
        case Qt::DisplayRole:
            return m_texto;
        case Qt::UserRole:
            return m_alerta;
        case Qt::DecorationRole:
            return m_partilha->icone;
        case Qt::ToolTipRole:
            return m_partilha->rotulo;
        case Qt::BackgroundRole:
            return m_naoVisualizada ? QVariant(m_partilha->naoVisualizada) : proprio;
        default:
            return proprio;
        }
    }
    QListWidgetItem* clone() const override { return new itemResumo(*this); }

private:
    QString m_texto;
    QString m_alerta;
    std::shared_ptr<const partilhaResumo> m_partilha;
    bool m_naoVisualizada;
};

QString escapar(const QVariant& v)
{
    return v.toString().toHtmlEscaped();
}

// ---- server events ----

enum class Reacao { TEXTO, NADA, POSICAO, POPUP };

struct defEvento
{
    int codigo; // -1: any other code
    int minimo; // entries of lstDados the event reads
    Reacao reacao;
    QString (*texto)(cliConf* conf, const QVariantList& d);
};

QString placaDaOcorrencia(cliConf* conf, const QVariantList& d)
{
    const dadosOcorrencia oco = conf->getOcorrencia(d.at(0).toULongLong());
    return conf->getVeiculo(oco.getVeioid()).getPlaca().toHtmlEscaped();
}

const defEvento kEventos[] = {
    {1, 4, Reacao::TEXTO,
     [](cliConf*, const QVariantList& d) {
         return frmMain::tr("Alerta de atualização de cadastro de clientes:") + QLatin1Char(' ') + escapar(d.at(1)) +
                QStringLiteral(" - ") + escapar(d.at(2)) + QStringLiteral(" - ") + escapar(d.at(3));
     }},
    {2, 0, Reacao::NADA, nullptr},
    {3, 0, Reacao::TEXTO, [](cliConf*, const QVariantList&) { return frmMain::tr("Alerta de remoção de cadastro de clientes"); }},
    {4, 0, Reacao::TEXTO, [](cliConf*, const QVariantList&) { return frmMain::tr("Alerta de remoção de cadastro de veículos"); }},
    {5, 0, Reacao::POSICAO, nullptr},
    {6, 5, Reacao::TEXTO,
     [](cliConf* conf, const QVariantList& d) {
         return frmMain::tr("Nova Ocorrência") + QStringLiteral(": ") + placaDaOcorrencia(conf, d) + QStringLiteral("<br> ") +
                frmMain::tr("Alerta") + QLatin1Char(':') +
                conf->montarTextoAlerta(d.at(3).toString(), false, false).toHtmlEscaped() + QStringLiteral("<br>") +
                frmMain::tr("Ação") + QLatin1Char(':') + conf->montarTextoAlerta(d.at(4).toString(), true, false).toHtmlEscaped();
     }},
    {7, 2, Reacao::TEXTO,
     [](cliConf* conf, const QVariantList& d) {
         // The status character, as the dispatcher sends it (its code) or as a text.
         const QVariant& v = d.at(1);
         const QString texto = v.toString();
         const QChar c = v.type() != QVariant::String ? QChar(v.toInt()) : texto.isEmpty() ? QChar() : texto.at(0);
         const QString status = c == QLatin1Char('V') ? frmMain::tr("Visualizado") : frmMain::tr("Concluído");
         return frmMain::tr("Atualização de Ocorrência") + QStringLiteral(": ") + placaDaOcorrencia(conf, d) +
                QLatin1Char(' ') + status;
     }},
    {8, 2, Reacao::POPUP, nullptr},
    {-1, 0, Reacao::TEXTO, [](cliConf*, const QVariantList&) { return frmMain::tr("Alerta desconhecido"); }},
};

// ---- occurrence summaries ----

enum Lista { ALERTAS, MENSAGENS, MACROS };

struct defTipoOcorrencia
{
    int tipo; // -1: any other kind
    const char* rotulo;
    const char* icone;
    Lista lista;
    bool semDuasPalavras;
    bool alarme;
};

const defTipoOcorrencia kTipos[] = {
    {0, QT_TRANSLATE_NOOP("frmMain", "Pânico"), "resumo_panico.png", ALERTAS, false, false},
    {1, QT_TRANSLATE_NOOP("frmMain", "Macro RB64"), "resumo_macro_rb64.png", MACROS, true, false},
    {2, QT_TRANSLATE_NOOP("frmMain", "Texto livre"), "resumo_texto_livre.png", MENSAGENS, true, false},
    {3, QT_TRANSLATE_NOOP("frmMain", "Macro QLTR"), "resumo_macro_qltr.png", MACROS, true, false},
    {5, QT_TRANSLATE_NOOP("frmMain", "Macro QLTR"), "resumo_macro_qltr.png", MACROS, true, false},
    {8, QT_TRANSLATE_NOOP("frmMain", "Macro QLTR"), "resumo_macro_qltr.png", MACROS, true, false},
    {6, QT_TRANSLATE_NOOP("frmMain", "Alerta"), "resumo_eventos.png", ALERTAS, false, true},
    {9, QT_TRANSLATE_NOOP("frmMain", "Pânico teste"), "panico_teste.png", ALERTAS, false, false},
    {-1, QT_TRANSLATE_NOOP("frmMain", "Alerta"), "resumo_eventos.png", ALERTAS, false, false},
};

QString semDuasPalavras(QString texto)
{
    for (int i = 0; i < 2; ++i) {
        const int branco = texto.indexOf(QLatin1Char(' '));
        if (branco >= 0)
            texto = texto.mid(branco + 1);
    }
    return texto;
}

// ---- command results ----

// Accepted codes that write nothing. The follow-ups of the others are registry rows.
const uint16_t kAceitosSilenciosos[] = {26, 27, 28, 85, 379, 396, 398, 415};

// The three dock lines of a command's outcome: the server's text, the command's description,
// then the heading, which ends up on top.
void linhasDeResultado(frmMain* j, const QString& texto, uint16_t comando, const stComando& pedido,
                       const QString& cabecalho)
{
    j->mensagemNova(texto.toHtmlEscaped(), false);
    j->mensagemNova(comandos::descricaoComando(comando, pedido).toHtmlEscaped(), false);
    j->mensagemNova(cabecalho, true);
}

QSettings* abrirConfiguracoes()
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"),
                         QStringLiteral("vendaral"));
}

} // namespace

// ---- server events and pop-ups -------------------------------------------------------------

void frmMain::novoEvento(uint16_t comando, QVariantList lstDados)
{
    SLOG("frmMain::novoEvento", SDebug::TESTE, " %s\n", "novoEvento()");
    const defEvento* e = &kEventos[sizeof kEventos / sizeof kEventos[0] - 1];
    for (const defEvento& d : kEventos)
        if (d.codigo == comando) {
            e = &d;
            break;
        }
    if (lstDados.size() < e->minimo) {
        SLOG("frmMain::novoEvento", SDebug::ERRO, " evento %d com %d dados, ignorado\n", int(comando),
             int(lstDados.size()));
        return;
    }
    switch (e->reacao) {
    case Reacao::NADA: return;
    case Reacao::POSICAO: SLOG("frmMain::novoEvento", SDebug::TESTE, " %s\n", "EVT_POSICAO"); return;
    case Reacao::POPUP: {
        // Escaped first: the only markup of a pop-up is our own. A text the program built itself
        // with its markup (a third element, a bool true: the saved-file link) is shown as it is.
        const QVariant proprio = lstDados.value(2);
        QString texto = lstDados.at(1).toString();
        if (proprio.userType() != QMetaType::Bool || !proprio.toBool()) {
            texto = texto.toHtmlEscaped();
            texto.replace(QLatin1Char('^'), QLatin1Char(' '));
            texto.replace(QLatin1Char('|'), QStringLiteral("<br>"));
        }
        enfileirarPopup(lstDados.at(0).toString(),
                        QStringLiteral("<html><body><font size=\"4\">") + texto + QStringLiteral("</font></body></html>"));
        return;
    }
    case Reacao::TEXTO: break;
    }
    mensagemNova(e->texto(conf, lstDados), false);
    mensagemNova(tr("Novo Alerta:"), true);
}

void frmMain::enfileirarPopup(const QString& titulo, const QString& texto)
{
    // Code of a login that has already ended queues nothing: its pop-up would show logged out,
    // or to the next operator.
    if (sessaoLogin::codigoDeSessaoEncerrada())
        return;
    // Whoever asks: while no login is live there is no login to show it to.
    if (!m_sessao)
        return;
    popupTitulos << titulo;
    popupTextos << texto;
}

void frmMain::mostrarPopup()
{
    // One turn of boxes at a time: the timer comes back every second, also while they are open.
    if (m_popupsEmCurso)
        return;
    m_popupsEmCurso = true;
    // A box opened while a connection waits in the middle of a frame would hold that reader: the
    // boxes open under the rule of the after-reader actions. What a session queued is its own:
    // its end empties the queue and drops a turn that had not begun.
    sessaoLogin::agoraOuDepoisDasLeituras(this, [this] {
        while (!popupTitulos.isEmpty() && !popupTextos.isEmpty()) {
            SLOG("frmMain::mostrarPopup", SDebug::TESTE, " %s\n", "mostrarPopup()");
            // Out of the queue before it shows: a logout under the box empties the queue.
            const QString titulo = popupTitulos.takeFirst();
            const QString texto = popupTextos.takeFirst();
            InterfaceUsuario::atual().mostrar(
                this, {InterfaceUsuario::Tipo::Informacao, titulo, texto, QMessageBox::Ok, QMessageBox::NoButton, true});
        }
        m_popupsEmCurso = false;
    });
}

void frmMain::atualizarOcorrencia(dadosOcorrencia&)
{
    // Every notification asks for a whole rebuild: the notifications of one turn of the event
    // loop (a load delivers thousands at once) share a single one.
    if (m_resumosAgendados)
        return;
    m_resumosAgendados = true;
    QTimer::singleShot(0, this, [this] {
        m_resumosAgendados = false;
        reconstruirResumos();
    });
}

void frmMain::reconstruirResumos()
{
    const QList<dados::LinhaResumo> resumo = conf->getResumoOcorrencias();
    QListWidget* listas[] = {lstResumoAlertas, lstResumoMensagens, lstResumoMacros};
    QAction* contadores[] = {actResumoAlertas, actResumoMensagens, actResumoMacros};
    uint32_t totais[] = {0, 0, 0};
    for (QListWidget* l : listas)
        l->clear();
    // What the lines of a kind share (icon, tooltip) is made once per rebuild, and each item is
    // complete before its list takes it: an item added first and changed after makes the list
    // look at itself again for every change.
    constexpr int kNumTipos = int(sizeof kTipos / sizeof kTipos[0]);
    std::shared_ptr<partilhaResumo> partilhas[kNumTipos];
    const QBrush naoVisualizada(QColor(QRgb(conf->getCorOcorrencia())), Qt::SolidPattern);
    const QString alarme = tr("Alarme:") + QLatin1Char(' ');
    // Each actuator's description is read once for all the lines' alert texts.
    const cliConf::loteTextosAlerta lote(*conf);
    // Lines are of a few kinds: the kind texts already read are kept with their entry.
    QVarLengthArray<QPair<QString, int>, 8> tiposLidos;
    QString quantidadeAnterior;
    uint valorAnterior = 0;
    for (const dados::LinhaResumo& linha : resumo) {
        int k = -1;
        for (const QPair<QString, int>& lido : tiposLidos)
            if (lido.first == linha.tipo) {
                k = lido.second;
                break;
            }
        if (k < 0) {
            const int tipo = linha.tipo.toInt();
            k = kNumTipos - 1;
            for (int i = 0; i < kNumTipos; ++i)
                if (kTipos[i].tipo == tipo) {
                    k = i;
                    break;
                }
            if (tiposLidos.size() < 8)
                tiposLidos.append(qMakePair(linha.tipo, k));
        }
        const defTipoOcorrencia& t = kTipos[k];
        if (!partilhas[k])
            partilhas[k] = std::make_shared<partilhaResumo>(
                partilhaResumo{QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(t.icone)), tr(t.rotulo),
                               naoVisualizada});
        QString descricao = conf->montarTextoAlerta(linha.configuracao, false, false);
        if (t.semDuasPalavras)
            descricao = semDuasPalavras(descricao);
        if (t.alarme)
            descricao.prepend(alarme);
        QString textoItem;
        textoItem.reserve(descricao.size() + linha.quantidade.size() + 3);
        textoItem += descricao;
        textoItem += QLatin1String(" (");
        textoItem += linha.quantidade;
        textoItem += QLatin1Char(')');
        listas[t.lista]->addItem(new itemResumo(textoItem, linha.configuracao, partilhas[k], !linha.visualizada));
        // Lines come by count: most repeat the previous line's.
        if (linha.quantidade != quantidadeAnterior) {
            quantidadeAnterior = linha.quantidade;
            valorAnterior = linha.quantidade.toUInt();
        }
        totais[t.lista] += valorAnterior;
    }
    for (int i = 0; i < 3; ++i)
        contadores[i]->setIconText(QString::number(totais[i]));
}

void frmMain::atualizarNotificacoes(uint32_t cont)
{
    // The window adds 1 per notification and 4294967295 (minus one) per removal; the counter
    // never goes below 0.
    const qint64 atual = qMax(0, actNotificacoes->iconText().toInt());
    const qint64 novo = qMax<qint64>(0, atual + qint64(qint32(cont)));
    actNotificacoes->setIconText(QString::number(novo));
}

void frmMain::eventoSelecionado(QListWidgetItem* item)
{
    SLOG("frmMain::eventoSelecionado", SDebug::TESTE, " %s\n", "eventoSelecionado()");
    if (!item)
        return;
    tbMonitor->filtroResumoEventos(conf->getOcorrenciasResumoFiltro(item->data(Qt::UserRole).toString()));
    for (QListWidget* l : {lstResumoAlertas, lstResumoMensagens, lstResumoMacros})
        if (l != item->listWidget())
            l->clearSelection();
}

// ---- command results ------------------------------------------------------------------------

void frmMain::comandoAceito(uint16_t comando, uint16_t ticket)
{
    if (std::find(std::begin(kAceitosSilenciosos), std::end(kAceitosSilenciosos), comando) !=
        std::end(kAceitosSilenciosos))
        return;
    seguimentoAceito(comando, ticket);
    mensagemNova(comandos::descricaoComando(comando, conf->getComando(ticket)).toHtmlEscaped(), false);
    mensagemNova(tr("Comando aceito pelo servidor:"), true);
}

void frmMain::comandoRecusado(uint16_t comando, uint16_t ticket, QString erro)
{
    linhasDeResultado(this, erro, comando, conf->getComando(ticket), tr("Comando recusado pelo servidor:"));
    // The box opens once the reply handler has returned.
    QPointer<frmMain> eu(this);
    sessaoLogin::depoisDasLeituras(this, [eu, erro] {
        if (eu)
            InterfaceUsuario::critica(eu, tr("Comando recusado"), erro);
    });
}

void frmMain::comandoNaoEnviado(QObject* solicitante, uint16_t comando, QString motivo)
{
    // Requests of the main window and of the table have no window of their own to tell.
    if (solicitante != this && solicitante != tbMonitor)
        return;
    linhasDeResultado(this, motivo, comando, stComando(), tr("Comando não enviado:"));
    sessaoLogin::depoisDasLeituras(this, [this, motivo] {
        InterfaceUsuario::critica(this, tr("Comando recusado"), motivo);
    });
}

void frmMain::comandoComErro(uint16_t comando, uint16_t ticket, QString erro)
{
    linhasDeResultado(this, erro, comando, conf->getComando(ticket), tr("Falha no comando:"));
}

void frmMain::comandoAceito_ou_duplicado_msg(uint16_t nrComando, uint16_t nrTicket, QString msg)
{
    linhasDeResultado(this, msg, nrComando, conf->getComando(nrTicket), tr("Comando aceito pelo servidor:"));
    if (QObject* embarque = janela("frmEmbarqueMultiplosMotoristas")) {
        if (!QMetaObject::invokeMethod(embarque, "adicionarMensagem", Q_ARG(QString, msg)))
            SLOG("frmMain::comandoAceito_ou_duplicado_msg", SDebug::ERRO, " %s\n",
                 "frmEmbarqueMultiplosMotoristas::adicionarMensagem falhou");
    }
}

void frmMain::progresso(uint16_t comando, uint16_t ticket, QString texto)
{
    Q_UNUSED(comando);
    Q_UNUSED(ticket);
    statusBar()->showMessage(texto, 2000);
    QCoreApplication::processEvents(tcpClient::eventosPermitidos());
}

// ---- restart offer, login configuration and notices -----------------------------------------

void frmMain::aplicarEscolhaRegional()
{
    const RegiaoIdioma* r = RegiaoIdioma::instancia();
    conf->setIdioma(r->getIdioma().getId() == 1 ? QString() : r->getIdioma().getLocale());
    conf->setTimeZone(r->getFusoHorario().isEmpty() ? conf->getTimeZoneById()
                                                    : QTimeZone(r->getFusoHorario().toLatin1()));
}

void frmMain::slotExibirEscolhaReiniciarOrvanIdioma(char origem)
{
    RegiaoIdioma* r = RegiaoIdioma::instancia();
    // The central's offer is compared with what is in force; the held choice stays the
    // operator's own until the offer is accepted.
    const bool doServidor = origem == 'm';
    const stIdioma escolhido = doServidor ? m_idiomaOferecido : r->getIdioma();
    const QString locale = escolhido.getLocale();
    const bool idioma =
        conf->getIdioma() != locale && !(conf->getIdioma().isEmpty() && locale == QLatin1String("default"));
    const QString fuso = doServidor ? m_fusoOferecido : r->getFusoHorario();
    const bool fusoDifere = conf->getTimeZone().id() != fuso.toLatin1() &&
                            !(conf->getTimeZone() == conf->getTimeZoneById() && fuso.isEmpty());
    if (!idioma && !fusoDifere) {
        // The central's pair is the one in force already: nothing to take.
        if (!doServidor)
            aplicarEscolhaRegional();
        return;
    }
    // The central's pair that the operator declined is not offered again at the next logins:
    // the answer stands until the central holds another pair.
    const QString par = locale + QLatin1Char('|') + fuso;
    const QString chaveRecusado = QStringLiteral("regiaoIdioma/recusado");
    if (doServidor) {
        QScopedPointer<QSettings> s(abrirConfiguracoes());
        if (s->value(chaveRecusado).toString() == par)
            return;
    }
    const QString assunto = idioma && fusoDifere ? tr("idioma e fuso horário") : idioma ? tr("idioma") : tr("fuso horário");
    QString texto = origem == 'c'
                        ? tr("Para aplicar as configurações de %0 é necessário reinicializar o sistema.")
                        : tr("Identificamos que seu usuário já possui uma configuração de %0, para aplicá-la será "
                             "necessário reinicializar o sistema.");
    texto.replace(QStringLiteral("%0"), assunto);
    texto += QStringLiteral("\r\n") + tr("Gostaria de reinicializar agora?");
    QPointer<frmMain> eu(this);
    auto oferta = [eu, origem, texto, par, chaveRecusado, escolhido, fuso] {
        if (!eu)
            return;
        const bool sim = eu->confirmar(texto);
        // Closed by the end of the login, it was neither accepted nor declined: nothing of it is
        // kept, and the next login offers it again.
        if (!eu || !InterfaceUsuario::respondida())
            return;
        if (sim) {
            // The login ends first, as at a logoff; the settings are written in any mode, or
            // the next window would read back the old language.
            if (eu->estadoLogin == LOGADO)
                emit eu->registraLogout(eu);
            if (eu->estadoLogin != DESLOGADO)
                eu->cancelarLogin(true);
            if (origem == 'm') {
                RegiaoIdioma::instancia()->setIdioma(escolhido);
                RegiaoIdioma::instancia()->setFusoHorario(fuso);
            }
            eu->aplicarEscolhaRegional();
            emit eu->signalWriteSettings();
            eu->sair(CODIGO_REINICIAR);
        } else if (origem == 'm') {
            // The operator keeps the language and zone in force, and the central keeps its own
            // pair: only this refusal is remembered.
            QScopedPointer<QSettings> s(abrirConfiguracoes());
            s->setValue(chaveRecusado, par);
        } else {
            eu->aplicarEscolhaRegional();
        }
    };
    // The server's offer comes from a reply handler: its box opens after the handler returns.
    if (origem == 'm')
        sessaoLogin::depoisDasLeituras(this, oferta);
    else
        oferta();
}

void frmMain::tratarConfiguracoesLogin(uint16_t idIdioma, QString timezone)
{
    // An id the language list lacks offers the language held.
    m_idiomaOferecido = RegiaoIdioma::instancia()->getIdioma();
    if (idIdioma == 1) {
        m_idiomaOferecido = stIdioma(1, QString(), QString());
    } else {
        for (const stIdioma& i : conf->getListaIdiomas())
            if (i.getId() == idIdioma) {
                m_idiomaOferecido = i;
                break;
            }
    }
    // The regional settings are always on (lerFeatureToggles).
    const QString fuso = timezone.isNull() ? QString() : timezone;
    m_fusoOferecido = !fuso.isEmpty() && QTimeZone::isTimeZoneIdAvailable(fuso.toLatin1()) ? fuso : QString();
    emit signalExibirEscolhaReiniciarOrvanIdioma('m');
}

void frmMain::notificarLookAndFeel()
{
    QPointer<frmMain> eu(this);
    sessaoLogin::depoisDasLeituras(this, [eu] {
        if (!eu)
            return;
        bool marcada = false;
        InterfaceUsuario::atual().mostrarComOpcao(
            nullptr,
            {InterfaceUsuario::Tipo::Informacao, eu->windowTitle(),
             tr("Prezado(a) cliente, você pode alterar a aparência do seu sistema para o padrão Kestrevane em: "
                "<b>Ferramentas > Configurar Sistema > Aba Geral > Opção aparência</b>"),
             QMessageBox::Ok, QMessageBox::NoButton, true},
            tr("Não exibir novamente"), &marcada);
        if (eu && marcada)
            eu->conf->setNotificaLf(false);
    });
}

QString frmMain::hostFabricantePadrao()
{
    return QStringLiteral("www.calvarro.com.br");
}

void frmMain::sobre()
{
    const bool kestrevane = conf->getLookAndFeel() == 3;
    const QString titulo = kestrevane ? tr("Sobre o Kestrevane by Movira Gestão de Carga") : tr("Sobre o ORVAN");
    const QString produto = kestrevane ? tr("Kestrevane by Movira Gestão de Carga") : tr("MOVIRA Gerenciador de Cargas");
    const QString endereco =
        hostFabricante() + (kestrevane ? QStringLiteral("/kestrevane-powered-by-movira") : QStringLiteral("/area-do-cliente"));
    const QString texto = QStringLiteral("<b>%1</b><br>%2 %3<br>%4 %5")
                              .arg(produto.toHtmlEscaped(), tr("Versão"), versaoTexto, tr("Atualizações em:"),
                                   endereco.toHtmlEscaped());
    InterfaceUsuario::atual().mostrar(
        this, {InterfaceUsuario::Tipo::Informacao, titulo, texto, QMessageBox::Ok, QMessageBox::NoButton, true});
}

void frmMain::manual()
{
    const QString endereco = (QStringLiteral("http://") + hostFabricante() + QStringLiteral("/orvan/manual_orvan.pdf"))
                                 .toHtmlEscaped();
    InterfaceUsuario::atual().mostrar(
        this, {InterfaceUsuario::Tipo::Informacao, tr("Manual do usuário do ORVAN"),
               tr("Você pode baixar o manual do usuário no seguinte endereço:<br><a href=\"%1\">%1</a>").arg(endereco),
               QMessageBox::Ok, QMessageBox::NoButton, true});
}

void frmMain::telaModoAdministrador(bool status)
{
    const int colunas = tbMonitor->model()->columnCount();
    for (int c = 4; c < colunas; ++c) {
        if (status && (c == 20 || (c >= 31 && c <= 35)))
            continue;
        tbMonitor->ocultarColuna(c, status);
        if (c < lstCheckColunas.size()) {
            sCheckColuna* caixa = lstCheckColunas.at(c);
            caixa->setEnabled(!status);
            caixa->setChecked(!status);
            caixa->setVisible(!status);
        }
    }
    const QList<QPair<QAction*, sDockWidget*>> docks = {{actMensagens, dockMensagensSistema},
                                                        {actResumoAlertas, dockAlertas},
                                                        {actResumoMensagens, dockMensagens},
                                                        {actResumoMacros, dockMacros}};
    for (const auto& d : docks) {
        d.first->setChecked(!status);
        d.first->setEnabled(!status);
        d.second->setVisible(!status);
    }
    for (QAction* a : {actIconeVeiculo, actGoogleEarth, actBarraResumos, actLogRestricaoAlerta, actLogErroAcaoEmbarcadaZpt,
                       actUploadPontosReferencia, actEmbarqueMotoristas})
        habilitar(a, !status);
    if (status) {
        actChatOnline->setEnabled(false);
        actChatOnline->setVisible(false);
    }
}

// ---- one-off connection ---------------------------------------------------------------------

tcpClient* frmMain::abrirConexaoTemporaria()
{
    // The connection is the session's: the end of the login ends it. Logged out there is none.
    if (!m_sessao)
        return nullptr;
    auto* nova = new tcpClient(this, conf, cmd, tcpClient::TEMPORARIA);
    // The last one goes: it may be the connection whose handler runs now.
    m_sessao->trocarTemporaria(nova);
    nova->setServPorta(conf->getServidor(), conf->getPorta());
    return nova;
}

void frmMain::report(QObject* solicitante)
{
    tcpClient* nova = abrirConexaoTemporaria();
    if (!nova) {
        SLOG("frmMain::report", SDebug::ERRO, " %s\n", "conexão temporária pedida sem login: nada enviado");
        return;
    }
    // The handshake's ticket is taken now: the requester looks it up as soon as it has asked.
    const quint16 ticket = conf->novoComando(85, QVariant(), solicitante);
    nova->setProperty("ticketReport", QVariant(uint(ticket)));
    sessaoLogin* sessao = m_sessao;
    sessao->reservarTicketTemporaria(ticket);
    // Never waited for: this is often asked from inside a reply, whose connection (and the whole
    // window) would stand still while it connects. A connection replaced by a later call, or
    // ended with its session, before it connected says nothing; only the failure to connect is
    // this box's, a loss after connecting is the download's.
    sessao->conectarEDepois(
        nova,
        [sessao, nova] {
            if (sessao->temporaria() == nova)
                nova->report(nullptr);
        },
        [this, sessao, nova] {
            if (sessao->temporaria() != nova)
                return;
            // The box opens once the reply that asked for the download has been read.
            sessaoLogin::depoisDasLeituras(this, [this] {
                InterfaceUsuario::informacao(this, tr("Erro de conexão"),
                                             tr("Erro ao abrir conexão temporária. Tente novamente!"));
            });
        });
}

// ---- the vehicle window ---------------------------------------------------------------------

void frmMain::mostrarVeiculo()
{
    mostrarVeiculo(uint32_t(0));
}

void frmMain::mostrarVeiculo(uint32_t veioid)
{
    if (veioid == 0 && tbMonitor)
        veioid = tbMonitor->getVeioidSelecionado();
    if (veioid == 0)
        return;
    conf->pedirMostrarVeiculo(veioid);
}

void frmMain::mostrarVeiculo(uint32_t veioid, QList<uint32_t> lstatg)
{
    SLOG("frmMain::mostrarVeiculo", 8, " %s\n", "mostrarVeiculo");
    if (veioid == 0)
        SLOG("frmMain::mostrarVeiculo", 2, " %s\n", " sem veioid para mostrar o veículo");
    // The window (and any cache error box it shows) opens once no connection is reading.
    sessaoLogin::depoisDasLeituras(this, [this, veioid, lstatg] {
        if (frmVeiculo* v = janela<frmVeiculo>()) {
            v->accept();
            v->mostrarVeiculo(veioid, lstatg, true);
        }
    });
}

void frmMain::mostrarVeiculoNaPagina(void (frmVeiculo::*marcar)(bool))
{
    frmVeiculo* v = janela<frmVeiculo>();
    const uint32_t veioid = tbMonitor ? tbMonitor->getVeioidSelecionado() : 0;
    if (!v || veioid == 0)
        return;
    (v->*marcar)(true);
    conf->pedirMostrarVeiculo(veioid);
}

void frmMain::mostrarVeiculoAlerta()
{
    mostrarVeiculoNaPagina(&frmVeiculo::setAbrirAbaAlertas);
}

void frmMain::mostrarVeiculoTexto()
{
    mostrarVeiculoNaPagina(&frmVeiculo::setAbrirAbaTexto);
}

void frmMain::mostrarVeiculoMacro()
{
    mostrarVeiculoNaPagina(&frmVeiculo::setAbrirAbaMacros);
}

void frmMain::mostrarVeiculoImagem()
{
    if (tbMonitor)
        tbMonitor->cmdGetUltimaImagem();
}

void frmMain::getUltimaImagemOk(uint16_t ticket, QString data, QPixmap pixImg)
{
    const stComando c = conf->getComando(ticket);
    if (!tbMonitor || c.solicitante.data() != tbMonitor) {
        SLOG("frmMain::getUltimaImagemOk", 1, " %s\n", "solicitante != tbMonitor");
        return;
    }
    const uint32_t veioid = conf->getVeiculo(c.parametros.toUInt()).getVeioid();
    frmVeiculo* v = janela<frmVeiculo>();
    if (veioid == 0) {
        // The vehicle left the cache meanwhile: nothing to show, and the next opening starts as usual.
        SLOG("frmMain::getUltimaImagemOk", SDebug::ERRO, " %s%u\n", "imagem de veículo fora do cache: ",
             c.parametros.toUInt());
        if (v)
            v->setAbrirAbaImagem(false);
        return;
    }
    if (v)
        v->setAbrirAbaImagem(true);
    conf->setVeiImagem(veioid, data, pixImg);
    conf->pedirMostrarVeiculo(veioid);
}

// ---- disconnection record -------------------------------------------------------------------

QString frmMain::arquivoLogDesconexao(const QString& login)
{
    QString nome = login;
    for (QChar& c : nome) {
        const ushort u = c.unicode();
        const bool permitido = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.' ||
                               u == '_' || u == '-';
        if (!permitido)
            c = QLatin1Char('_');
    }
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String(".."))
        return QString();
    return QDir(pastasPrograma::dadosUsuario()).filePath(nome + QStringLiteral(".log"));
}

void frmMain::criarArquivoLogDesconexao()
{
    SLOG("frmMain::criarArquivoLogDesconexao", SDebug::ENTRADA, " %s\n", "criarArquivoLogDesconexao()");
    if (!conf->getEnviarLogConexao() || logDesconexaoGravado)
        return;
    const QString linha = QStringList{conf->getUsuario(),
                                      conf->getLogin(),
                                      QString::number(tcpClientPrincipal->getUltimoComando()),
                                      QString::number(tcpClientEventos->getUltimoComando()),
                                      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")),
                                      QString::number(motivosDesconexao),
                                      ipLocal}
                              .join(QLatin1Char('|'));
    motivosDesconexao = 0;
    const QString arquivo = arquivoLogDesconexao(conf->getLogin());
    if (!arquivo.isEmpty()) {
        QFile f(arquivo);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(linha.toLatin1());
    }
    logDesconexaoGravado = true;
}

void frmMain::enviarLogDesconexao()
{
    SLOG("frmMain::enviarLogDesconexao", SDebug::ENTRADA, " %s\n", "enviarLogDesconexao()");
    if (!conf->getEnviarLogConexao())
        return;
    QStringList campos;
    const QString arquivo = arquivoLogDesconexao(conf->getLogin());
    QFile f(arquivo);
    if (!arquivo.isEmpty() && f.open(QIODevice::ReadOnly)) {
        const QByteArray linha = f.readLine(512); // at most 511 bytes
        if (!linha.isEmpty())
            campos = QString::fromLatin1(linha).split(QLatin1Char('|'));
    }
    if (campos.size() != 7)
        campos = QStringList{QString(), QString(), QString(), QString(), QString(), QString(), QString()};
    emit logDesconexao(this, campos.at(0), campos.at(1), campos.at(2).toUInt(), campos.at(3).toUInt(), campos.at(4),
                       uint8_t(campos.at(5).toUInt() & 0xFF), campos.at(6));
    logDesconexaoGravado = false;
}
