// What a vehicle carries now, as the main window shows it: the AVL layout boarded on a vehicle
// and the forms sent from it; the RB72 macros boarded on a vehicle and the loop that sends their
// forms to its terminal one after another; the PRV8 keypad layout.
#include "frmmain.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "frmenviarformularioqltr.h"
#include "frmenviarformulariorb72.h"
#include "frmlayoutatualprv8.h"
#include "frmlayoutembarcado.h"
#include "frmrelatorioacaoembarcadazpt.h"
#include "interfaceusuario.h"
#include "macroqltr.h"
#include "sdebug.h"
#include "tabelamonitor.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace
{
constexpr quint32 kLayoutAtualAvl = 121;
constexpr quint32 kLayoutAtualRb72 = 142;
constexpr quint32 kMacroRb72Atual = 165;
constexpr quint32 kLayoutAtualPrv8 = 361;
constexpr quint32 kAcoesEmbarcadasAtuais = 176;
constexpr quint32 kLayoutQltrAtual = 103;
} // namespace

// ---- the list of a layout boarded on a vehicle ---------------------------------------------------

QDialog* frmMain::dialogoListaEmbarcada(const QString& titulo, const QString& nome, const QStringList& itens,
                                        const QString& textoAbrir)
{
    auto* d = new QDialog(this);
    d->setObjectName(QStringLiteral("dialogoListaEmbarcada"));
    d->setWindowTitle(titulo);
    auto* grade = new QGridLayout(d);
    auto* rotulo = new QLabel(tr("Layout embarcado") + QStringLiteral(": ") + nome, d);
    // Names and entries come from the server: shown as they are, never as markup.
    rotulo->setTextFormat(Qt::PlainText);
    rotulo->setObjectName(QStringLiteral("lblLayout"));
    grade->addWidget(rotulo, 0, 0, 1, 2);
    auto* lista = new QListWidget(d);
    lista->setObjectName(QStringLiteral("lista"));
    lista->addItems(itens);
    grade->addWidget(lista, 1, 0, 1, 2);
    auto* abrir = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), textoAbrir, d);
    abrir->setObjectName(QStringLiteral("btnAbrir"));
    abrir->setDefault(true);
    auto* fechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Fechar"), d);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    grade->addWidget(abrir, 2, 0);
    grade->addWidget(fechar, 2, 1);
    connect(abrir, &QPushButton::clicked, d, &QDialog::accept);
    connect(fechar, &QPushButton::clicked, d, &QDialog::reject);
    return d;
}

void frmMain::getLayoutAtualAvlOk(uint16_t ticketAtual, uint32_t oid, QString nome, QStringList lsttodas)
{
    SLOG("frmMain::getLayoutAtualAvlOk", SDebug::ENTRADA, " %s\n", "getLayoutAtualAvlOk()");
    // Only the table's own request for the layout, with the vehicle kept with it.
    const stComando pedido = conf->getComando(ticketAtual);
    if (!apoioJanelas::ehMinhaResposta(conf, tbMonitor, ticketAtual, kLayoutAtualAvl) || !pedido.parametros.isValid()) {
        SLOG("frmMain::getLayoutAtualAvlOk", SDebug::TESTE, " %s%u\n", "resposta sem pedido da tabela: ticket ",
             unsigned(ticketAtual));
        return;
    }
    const uint32_t veioid = apoioJanelas::idDoDado(pedido.parametros);
    const QString placa = conf->getVeiculo(veioid).getPlaca();
    if (oid == 0) {
        enfileirarPopup(tr("Layout AVL"), tr("Nenhum layout AVL embarcado no veículo %1.").arg(placa).toHtmlEscaped());
        return;
    }
    if (m_listaAvl) {
        SLOG("frmMain::getLayoutAtualAvlOk", SDebug::TESTE, " %s%u\n",
             "lista AVL já aberta: resposta descartada, veículo ", unsigned(veioid));
        return;
    }
    m_listaAvl = true;
    sessaoLogin::depoisDasLeituras(this, [this, veioid, placa, nome, lsttodas] {
        QPointer<QDialog> d =
            dialogoListaEmbarcada(placa + QStringLiteral(" - ") + nome, nome, lsttodas, tr("&Enviar ao veículo"));
        // Each send leaves the list open for the next one, until it is closed.
        while (d && InterfaceUsuario::executar(d) == QDialog::Accepted && d) {
            const int linha = d->findChild<QListWidget*>(QStringLiteral("lista"))->currentRow();
            if (linha < 0)
                continue;
            if (linha > 0xFF) {
                SLOG("frmMain::getLayoutAtualAvlOk", SDebug::ERRO, " %s%d\n", "linha fora do alcance: ", linha);
                continue;
            }
            emit enviarFormularioAvl(this, veioid, uint8_t(linha));
        }
        delete d;
        m_listaAvl = false;
    });
}

void frmMain::getLayoutAtualMacroRb72Ok(uint16_t ticketAtual, uint32_t layavloid, QString nome,
                                        QList<QStringList> lsttodas, char embStatus, QString embDtStatus)
{
    SLOG("frmMain::getLayoutAtualMacroRb72Ok", SDebug::ENTRADA, " %s\n", "getLayoutAtualMacroRb72Ok()");
    if (!apoioJanelas::ehMinhaResposta(conf, tbMonitor, ticketAtual, kLayoutAtualRb72))
        return;
    if (m_fluxoRb72 == FluxoRb72::LISTA || m_fluxoRb72 == FluxoRb72::FORMULARIO) {
        SLOG("frmMain::getLayoutAtualMacroRb72Ok", SDebug::TESTE, " %s%u\n",
             "lista ou formulário RB72 aberto: resposta descartada, veículo ", unsigned(layavloid));
        return;
    }
    // The reply carries the vehicle kept with the request, not a layout id.
    const uint32_t veioid = layavloid;
    const dadosVeiculo vei = conf->getVeiculo(veioid);
    if (lsttodas.isEmpty() && nome.isEmpty()) {
        enfileirarPopup(tr("Layout RB72"), (tr("Nenhum layout RB72 embarcado no veículo ") + vei.getPlaca()).toHtmlEscaped());
        return;
    }
    auto* lista = janela<frmLayoutEmbarcado>();
    if (!lista)
        return;
    lista->setWindowTitle(vei.getPlaca() + QStringLiteral(" - ") + nome);
    lista->setWindowFlags(lista->windowFlags() | Qt::WindowMinMaxButtonsHint);
    lista->setNomeLayout(tr("Layout embarcado:") + QLatin1Char(' ') + nome);
    lista->setDados(lsttodas, vei);
    lista->limparMacros();
    lista->setStatusEmbarque(embStatus, embDtStatus);
    QStringList oids;
    for (const QStringList& l : lsttodas) {
        SLOG("frmMain::getLayoutAtualMacroRb72Ok", SDebug::TESTE, " oid=%s\n", qPrintable(l.value(3)));
        if (l.value(5).toInt() != 0 || l.value(1).isEmpty())
            continue;
        oids << l.value(3);
        lista->adicionarMacro(l.value(8));
    }
    lista->setOidsMacros(oids);
    m_fluxoRb72 = FluxoRb72::LISTA;
    m_veiculoRb72 = veioid;
    sessaoLogin::depoisDasLeituras(this, [this, lsttodas, veioid] { executarListaRb72(lsttodas, veioid); });
}

void frmMain::executarListaRb72(const QList<QStringList>& linhas, uint32_t veioid)
{
    auto* lista = janela<frmLayoutEmbarcado>();
    auto* formulario = janela<frmEnviarFormularioRB72>();
    if (!lista || !formulario || InterfaceUsuario::executar(lista) != QDialog::Accepted) {
        m_fluxoRb72 = FluxoRb72::LIVRE;
        return;
    }
    // The form sender may have been replaced while the list was open: take the current one.
    formulario = janela<frmEnviarFormularioRB72>();
    if (!formulario) {
        m_fluxoRb72 = FluxoRb72::LIVRE;
        return;
    }
    formulario->setDadosEnvio(lista->getMttdoid(), linhas, veioid);
    m_fluxoRb72 = FluxoRb72::ESPERA;
    m_veiculoRb72 = veioid;
    emit getMacroRb72Atual(this, lista->getMttdoid(), veioid);
}

void frmMain::getMacroRb72AtualOk(dadosMacroRb72 mttd, uint16_t nrTicket)
{
    SLOG("frmMain::getMacroRb72AtualOk", SDebug::ENTRADA, " %s\n", "getMacroRb72AtualOk()");
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, kMacroRb72Atual))
        return;
    const uint32_t veioid = apoioJanelas::idDoDado(conf->getComando(nrTicket).parametros);
    if (m_fluxoRb72 != FluxoRb72::ESPERA || veioid != m_veiculoRb72) {
        SLOG("frmMain::getMacroRb72AtualOk", SDebug::TESTE, " %s%u\n",
             "formulário RB72 fora do fluxo: resposta descartada, veículo ", unsigned(veioid));
        return;
    }
    m_fluxoRb72 = FluxoRb72::FORMULARIO;
    sessaoLogin::depoisDasLeituras(this, [this, mttd, veioid] {
        auto* formulario = janela<frmEnviarFormularioRB72>();
        if (!formulario) {
            m_fluxoRb72 = FluxoRb72::LIVRE;
            return;
        }
        formulario->setMacro(mttd);
        const int resultado = InterfaceUsuario::executar(formulario);
        // A logout closed it: the list of the ended login does not open again.
        if (estadoLogin == DESLOGADO) {
            m_fluxoRb72 = FluxoRb72::LIVRE;
            return;
        }
        if (resultado == QDialog::Accepted)
            emit enviarFormularioMacroRb72(this, veioid, mttd.getId(), formulario->getOidResposta(),
                                           formulario->criarMensagem());
        // Every form builds its inputs once: the next one gets a new sender. The old one goes
        // once its exec() has returned (deleted later, never under a running loop).
        const QList<QStringList> linhas = formulario->getLstTodas();
        auto* novo = qobject_cast<frmEnviarFormularioRB72*>(recriarJanela("frmEnviarFormularioRB72"));
        auto* lista = janela<frmLayoutEmbarcado>();
        if (novo)
            novo->setDadosEnvio(lista ? lista->getMttdoid() : mttd.getId(), linhas, veioid);
        m_fluxoRb72 = FluxoRb72::LISTA;
        emit abreLayoutEmbarcado(linhas, conf->getVeiculo(veioid));
    });
}

void frmMain::abreLayoutEmbarcadoOk(QList<QStringList> lsttodas, dadosVeiculo vei)
{
    SLOG("frmMain::abreLayoutEmbarcadoOk", SDebug::ENTRADA, " %s\n", "abreLayoutEmbarcadoOk()");
    // Queued: the list opens again from the event loop, never inside the form's handler.
    m_fluxoRb72 = FluxoRb72::LISTA;
    m_veiculoRb72 = vei.getVeioid();
    const uint32_t veioid = vei.getVeioid();
    sessaoLogin::depoisDasLeituras(this, [this, lsttodas, veioid] { executarListaRb72(lsttodas, veioid); });
}

// ---- PRV8 keypad layouts ----------------------------------------------------------------------

void frmMain::getLayoutPRV8Ok(uint16_t ticket, QList<uint32_t> oids, QStringList nomes, QStringList logins)
{
    Q_UNUSED(ticket);
    SLOG("frmMain::getLayoutPRV8Ok", SDebug::ENTRADA, " %s\n", "getLayoutPRV8Ok()");
    // Every list, whoever asked, replaces the cache's copy for the other windows.
    conf->iniciarTransacao();
    conf->apagarLayoutMacroPRV8();
    for (int i = 0; i < oids.size(); ++i)
        conf->inserirLayoutMacroPRV8(int32_t(oids.at(i)), nomes.value(i), logins.value(i));
    conf->finalizarTransacao();
}

void frmMain::getDetalhesLayoutPRV8Ok(uint16_t ticket, QStringList lstLayout, QStringList lstTecla,
                                      QStringList lstMacro, QStringList lstTextoMacros)
{
    Q_UNUSED(ticket);
    SLOG("frmMain::getDetalhesLayoutPRV8Ok", SDebug::ENTRADA, " %s\n", "getDetalhesLayoutPRV8Ok()");
    if (lstLayout.isEmpty())
        return;
    conf->iniciarTransacao();
    conf->apagarDetalheMacroPRV8(lstLayout.first().toInt());
    for (int i = 0; i < lstLayout.size(); ++i)
        conf->inserirDetalheMacroPRV8(lstLayout.at(i).toInt(), lstTecla.value(i).toInt(), lstMacro.value(i).toInt(),
                                      lstTextoMacros.value(i));
    conf->finalizarTransacao();
}

void frmMain::getLayoutAtualPRV8Ok(uint32_t nrTicket, QString nomeLayout, QList<uint32_t> listaIdTecla,
                                   QList<uint32_t> listaIdMacro, QStringList listaTextoMacro)
{
    SLOG("frmMain::getLayoutAtualPRV8Ok", SDebug::ENTRADA, " %s\n", "getLayoutAtualPRV8Ok()");
    // Tickets are 16-bit: a larger one is no request of ours. Only the table's request shows.
    if (nrTicket > 0xFFFF || !apoioJanelas::ehMinhaResposta(conf, tbMonitor, quint16(nrTicket), kLayoutAtualPrv8))
        return;
    sessaoLogin::depoisDasLeituras(this, [this, nomeLayout, listaIdTecla, listaIdMacro, listaTextoMacro] {
        QPointer<frmLayoutAtualPRV8> visor = new frmLayoutAtualPRV8(this);
        visor->preencherTabela(nomeLayout, listaIdTecla, listaIdMacro, listaTextoMacro);
        InterfaceUsuario::executar(visor);
        delete visor;
    });
}

// ---- ZPT embedded actions on a vehicle ---------------------------------------------------------

void frmMain::getLayoutAcaoEmbarcadaAtualKRX600Ok(uint16_t ticket, QList<QStringList> lstAcaoEmbarcada,
                                                  char embarqueStatus, QString dtEmbStatus)
{
    SLOG("frmMain::getLayoutAcaoEmbarcadaAtualKRX600Ok", SDebug::ENTRADA, " %s\n",
         "getLayoutAcaoEmbarcadaAtualKRX600Ok()");
    if (!apoioJanelas::ehMinhaResposta(conf, tbMonitor, ticket, kAcoesEmbarcadasAtuais))
        return;
    // The vehicle the request was made for, not the row current now: the operator may have moved.
    const uint32_t veioid = apoioJanelas::idDoDado(conf->getComando(ticket).parametros);
    auto* relatorio = janela<frmRelatorioAcaoEmbarcadaZpt>();
    if (!relatorio)
        return;
    relatorio->setVeioid(veioid);
    relatorio->setAcoesEmbarcadas(lstAcaoEmbarcada);
    relatorio->setStatusEmbarque(embarqueStatus, dtEmbStatus);
    relatorio->show();
}

// ---- the QLTR layout on a vehicle ---------------------------------------------------------------

void frmMain::getLayoutQLTRAtualOk(uint16_t ticket, uint32_t oid, QString nome, QString configuracao)
{
    SLOG("frmMain::getLayoutQLTRAtualOk", SDebug::ENTRADA, " %s\n", "getLayoutQLTRAtualOk()");
    if (!apoioJanelas::ehMinhaResposta(conf, tbMonitor, ticket, kLayoutQltrAtual))
        return;
    // The vehicle the table asked about, kept with its ticket.
    const uint32_t veioid = apoioJanelas::idDoDado(conf->getComando(ticket).parametros);
    const QString placa = conf->getVeiculo(veioid).getPlaca();
    if (oid == 0) {
        enfileirarPopup(tr("Layout QLTR"), tr("Nenhum layout QLTR embarcado no veículo %1.").arg(placa).toHtmlEscaped());
        return;
    }
    if (m_listaQltr) {
        SLOG("frmMain::getLayoutQLTRAtualOk", SDebug::TESTE, " %s%u\n",
             "lista QLTR já aberta: resposta descartada, veículo ", unsigned(veioid));
        return;
    }
    m_listaQltr = true;
    sessaoLogin::depoisDasLeituras(this, [this, veioid, placa, oid, nome, configuracao] {
        executarListaQltr(veioid, placa, oid, nome, configuracao);
    });
}

void frmMain::executarListaQltr(uint32_t veioid, const QString& placa, uint32_t oid, const QString& nome,
                                const QString& configuracao)
{
    QStringList macros;
    QStringList itens;
    // Every macro the configuration holds, in its order: the button grid is the register's.
    for (const QString& m : macroQltr::lerConfiguracao(configuracao)) {
        macros << m;
        itens << macroQltr::rotuloNaLista(m);
    }
    QPointer<QDialog> lista =
        dialogoListaEmbarcada(placa + QStringLiteral(" - ") + nome, nome, itens, tr("&Abrir formulário"));
    auto* linhas = lista->findChild<QListWidget*>(QStringLiteral("lista"));
    // Only while the session that asked for it lasts: a logout that closed the form does not bring
    // the ended login's list back.
    const QPointer<sessaoLogin> sessao = sessaoLogin::atual();
    while (lista && sessao && sessao->ativa() && InterfaceUsuario::executar(lista) == QDialog::Accepted) {
        const int linha = linhas->currentRow();
        if (linha < 0 || linha >= macros.size())
            continue;
        const QString texto = linhas->item(linha)->text();
        // One sender per form, made and destroyed here, outside every reply's handler.
        QPointer<frmEnviarFormularioQLTR> formulario = new frmEnviarFormularioQLTR(
            placa, texto.mid(texto.indexOf(QStringLiteral(": ")) + 2), macros.at(linha), nullptr);
        if (InterfaceUsuario::executar(formulario) == QDialog::Accepted && formulario && lista)
            emit enviarFormularioQLTR(lista, veioid, oid, formulario->mensagem());
        delete formulario;
    }
    delete lista;
    m_listaQltr = false;
}
