/*
 * Lets the user pick one embedded action and shows its report in a separate dialog. The caller
 * fills the list and the status; Ok sends a request with veioid and the id of the current item.
 * The reply is matched by ticket, and the report is displayed through
 * sessaoLogin::depoisDasLeituras rather than directly in the slot. Closing through the button
 * clears the list and veioid together.
 */
#include "frmrelatorioacaoembarcadazpt.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "documentosemrecursos.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{
constexpr quint32 kAcaoAtual = 170;
}

frmRelatorioAcaoEmbarcadaZpt::frmRelatorioAcaoEmbarcadaZpt(QWidget* parent, cliConf* conf)
    : QDialog(parent), m_conf(conf)
{
    ui.setupUi(this);
    setWindowTitle(tr("Relatório de Ações Embarcadas - ZPT"));
    // Names this class's own close, so the button clears the window before closing it.
    connect(ui.btnFechar, &QPushButton::clicked, this, &frmRelatorioAcaoEmbarcadaZpt::close);
}

void frmRelatorioAcaoEmbarcadaZpt::setAcoesEmbarcadas(const QList<QStringList>& acoes)
{
    SLOG("frmRelatorioAcaoEmbarcadaZpt::setAcoesEmbarcadas", SDebug::TESTE, " %s\n", "setAcoesEmbarcadas()");
    ui.lstwAcoesEmbarcadas->clear();
    for (const QStringList& linha : acoes) {
        // Field 2 is the text shown and field 1 travels with the item as its id. value() gives an
        // empty string when the row is too short.
        auto* item = new QListWidgetItem(linha.value(2), ui.lstwAcoesEmbarcadas);
        item->setData(Qt::UserRole, linha.value(1));
    }
}

void frmRelatorioAcaoEmbarcadaZpt::setStatusEmbarque(char status, const QString& data)
{
    ui.lblStatusEmbarqueAcoesZPT->setText(apoioJanelas::textoStatusEmbarque(status, data));
}

void frmRelatorioAcaoEmbarcadaZpt::limpar()
{
    SLOG("frmRelatorioAcaoEmbarcadaZpt::limpar", SDebug::TESTE, " %s\n", "limpar()");
    // Reset along with the list, so an old action cannot be paired with another veioid. With the
    // list empty there is no current item, and Ok sends nothing.
    veioid = 0;
    ui.lstwAcoesEmbarcadas->clear();
}

// QWidget::close is not virtual: the clearing happens for calls made through this class, as in the
// constructor's connection.
bool frmRelatorioAcaoEmbarcadaZpt::close()
{
    limpar();
    return QDialog::close();
}

void frmRelatorioAcaoEmbarcadaZpt::on_btnOk_clicked()
{
    SLOG("frmRelatorioAcaoEmbarcadaZpt::on_btnOk_clicked", SDebug::TESTE, " %s\n", "on_btnOk_clicked()");
    QListWidgetItem* item = ui.lstwAcoesEmbarcadas->currentItem();
    if (!item) {
        InterfaceUsuario::informacao(nullptr, tr("Relatório de ação embarcada ZPT"),
                                     tr("é necessário selecionar uma ação embarcada."));
        return;
    }
    emit getAcaoEmbarcadaAtualKRX600(this, veioid, apoioJanelas::idDoItem(item));
}

void frmRelatorioAcaoEmbarcadaZpt::getAcaoEmbarcadaAtualKRX600Ok(uint16_t ticket, QString html)
{
    SLOG("frmRelatorioAcaoEmbarcadaZpt::getAcaoEmbarcadaAtualKRX600Ok", SDebug::TESTE, " %s\n",
         "getAcaoEmbarcadaAtualKRX600Ok()");
    // A reply to another window's request ends here.
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kAcaoAtual))
        return;
    SLOG("frmRelatorioAcaoEmbarcadaZpt::getAcaoEmbarcadaAtualKRX600Ok", SDebug::TESTE, " %s\n", "continuando");
    // html is captured by value because the function may run after this slot has returned.
    sessaoLogin::depoisDasLeituras(this, [this, html] { mostrarDescricao(html); });
}

void frmRelatorioAcaoEmbarcadaZpt::mostrarDescricao(const QString& html)
{
    // The viewer is a child of this window, which may be destroyed while the viewer runs; the
    // QPointer then turns null.
    QPointer<QDialog> visor = new QDialog(this);
    visor->setObjectName(QStringLiteral("visorAcaoEmbarcada"));
    visor->setWindowTitle(tr("Relatório de ação embarcada ZPT"));
    visor->setWindowFlags(visor->windowFlags() | Qt::WindowMinMaxButtonsHint);
    // The size is read from cliConf here and written back after the viewer closes, so the next one
    // opens as the user left this one.
    visor->resize(m_conf->getTamanhoJanRelUltimosComandos());
    auto* caixa = new QVBoxLayout(visor);
    auto* texto = new QTextEdit(visor);
    texto->setObjectName(QStringLiteral("txtDescricao"));
    texto->setReadOnly(true);
    // The server's HTML may name files, devices or addresses: the document loads none of them.
    texto->setDocument(new documentoSemRecursos(texto));
    // Must come after setDocument: the text has to be parsed by the document that loads no
    // resources, and replacing the document later would drop it.
    texto->setHtml(html);
    caixa->addWidget(texto);
    auto* linha = new QHBoxLayout;
    linha->addStretch();
    auto* fechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")), tr("&Fechar"), visor);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    linha->addWidget(fechar);
    caixa->addLayout(linha);
    connect(fechar, &QPushButton::clicked, visor.data(), &QDialog::close);
    InterfaceUsuario::executar(visor);
    // A null visor means it was destroyed meanwhile, possibly with this window, so m_conf must not
    // be touched either.
    if (!visor)
        return;
    m_conf->setTamanhoJanRelUltimosComandos(visor->size());
    // Closing just hides the viewer; without the delete, one more would stay under this window for
    // each report.
    delete visor;
}
