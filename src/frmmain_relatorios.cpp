// The reports the main window shows itself for the monitoring table: notes, messages sent, the
// operation log, the logins online and the vehicles in panic test, each an HTML table in a dialog
// built for that one reply; and the camera-image report of a vehicle.
#include "frmmain.h"

#include "frmrelatorioimagens.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "tabelamonitor.h"

#include <QDateTime>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{
// Each reply slot below passes one of these to ehMinhaResposta with tbMonitor and the ticket, so a
// slot's number must stay paired with the request that slot answers.
constexpr quint32 kNotas = 58;
constexpr quint32 kMensagens = 78;
constexpr quint32 kOperacao = 80;
constexpr quint32 kLoginOnline = 81;
constexpr quint32 kPanicoTeste = 346;

// The two formats are not interchangeable: the connection times of the login report are read day
// first, the positions of the panic test year first. With no AM/PM marker, hh reads 24 hours just
// as HH does.
const QString kFormatoServidor = QStringLiteral("dd/MM/yyyy hh:mm:ss");
const QString kFormatoPosicao = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The main window's size, within the screen: a window larger than its screen hides its buttons.
QSize tamanhoNaTela(const QSize& tamanho)
{
    // With no screen there is nothing to fit into and the size passes unchanged. boundedTo takes
    // the smaller value of each side separately: 1000 x 900 on a usable area of 1366 x 728 becomes
    // 1000 x 728.
    const QScreen* tela = QGuiApplication::primaryScreen();
    return tela ? tamanho.boundedTo(tela->availableGeometry().size()) : tamanho;
}

// Escapes the text here, so callers hand over raw values and must not escape them first. The
// opening tag goes in as it is and has to be markup written in this code.
QString celula(const QString& abertura, const QString& texto)
{
    return abertura + texto.toHtmlEscaped() + QStringLiteral("</td>");
}
} // namespace

// ---- the HTML of the reports --------------------------------------------------------------

QString frmMain::htmlRelatorio(bool cabecalhoNegrito, const QStringList& cabecalho, int linhas,
                               const QList<QStringList>& colunas)
{
    // Goes between cells only; the first opening tag and the last closing tag come from the row
    // itself. The titles Data and Login give <td>Data</td><td>Login</td>.
    const QString juntar = QStringLiteral("</td><td>");
    QStringList titulos;
    // Escaped one by one before the join: escaping the joined text would turn the separating tags
    // into visible text.
    for (const QString& t : cabecalho)
        titulos << t.toHtmlEscaped();
    QString html = cabecalhoNegrito ? QStringLiteral("<html><table border='2'><tr><b><td>") + titulos.join(juntar) +
                                          QStringLiteral("</td></b></tr>")
                                    : QStringLiteral("<html><table border='2'><tr><td>") + titulos.join(juntar) +
                                          QStringLiteral("</td></tr>");
    // An estimate of 24 characters a cell that only saves reallocations: 100 rows of 3 columns
    // reserve 7200 beyond the heading. Longer contents still grow the string.
    html.reserve(html.size() + linhas * colunas.size() * 24);
    // The caller gives the row count, since the columns may differ in length; what a column holds
    // beyond that count is not shown.
    for (int i = 0; i < linhas; ++i) {
        html += QStringLiteral("<tr><td>");
        for (int c = 0; c < colunas.size(); ++c) {
            if (c > 0)
                html += juntar;
            // A list shorter than the one that counts the rows leaves its cell empty.
            html += colunas.at(c).value(i).toHtmlEscaped();
        }
        html += QStringLiteral("</td></tr>");
    }
    html += QStringLiteral("</table></html>");
    return html;
}

// Each row is a list read by position, in the order of the headings: client, plate, position time,
// speed, ignition, state, city, street. A short row gives empty texts through value(). The time
// conversion is handed in, which leaves this method without any use of the configuration object.
QString frmMain::htmlPanicoTeste(const QList<QStringList>& linhas,
                                 const std::function<QString(const QString&)>& converterHora)
{
    // The class names in this sheet are the ones the rows below carry, so a rename has to be made
    // in both places.
    QString html = QStringLiteral(
        "<html><style type=\"text/css\">"
        ".header { border-style: solid; background-color: #808080; color: #FFF; height: 100px; padding: 3px; "
        "font-size: 14px; }"
        ".line1 { background-color: #E8E8E8; font-size: 13px; }"
        ".line2 { background-color: #FFF; font-size: 13px; }"
        ".header th { padding: 5px; }"
        ".line1 td, .line2 td { padding: 3px; }"
        ".fonte { font-family: Verdana, Geneva, sans-serif; }"
        "</style><table border=\"0\"><tr class=\"header fonte\">");
    // The order must follow the cells written in the loop, and the number of titles is the colspan
    // of the row shown for an empty list.
    const QStringList cabecalho = {tr("Cliente"), tr("Placa"),  tr("Data Posição"), tr("Velocidade"),
                                   tr("Ignição"), tr("Estado"), tr("Município"),    tr("Rua")};
    for (const QString& t : cabecalho)
        html += QStringLiteral("<th>") + t.toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    // Without vehicles the headings stay and one row across the eight columns says so, instead of
    // a table that just ends.
    if (linhas.isEmpty())
        html += QStringLiteral("<tr><td colspan=\"8\" class=\"fonte\">") +
                tr("Não há nenhum veículo em teste de pânico.").toHtmlEscaped() + QStringLiteral("</td></tr>");
    // Translated and escaped once, outside the loop; the ignition cell is put together without
    // celula, which would otherwise do the escaping.
    const QString sim = tr("Sim").toHtmlEscaped();
    const QString nao = tr("Não").toHtmlEscaped();
    const QString td = QStringLiteral("<td>");
    const QString centro = QStringLiteral("<td align=\"center\">");
    html.reserve(html.size() + linhas.size() * 400);
    for (int i = 0; i < linhas.size(); ++i) {
        const QStringList& l = linhas.at(i);
        // Counted from zero, so the first row is line2 (white), the second line1 (gray), the third
        // white again.
        html += i % 2 ? QStringLiteral("<tr class=\"fonte line1\">") : QStringLiteral("<tr class=\"fonte line2\">");
        const QString hora = l.value(2);
        html += celula(td, l.value(0));
        html += celula(td, l.value(1));
        // A vehicle without a position time gets a blank cell; the converter is not called with an
        // empty text.
        html += celula(td, hora.isEmpty() ? QString() : converterHora(hora));
        html += celula(centro, l.value(3));
        // Just the text "1" means on. Other values, a missing one included, show as off.
        html += centro + (l.value(4) == QLatin1String("1") ? sim : nao) + QStringLiteral("</td>");
        html += celula(centro, l.value(5));
        html += celula(td, l.value(6));
        html += celula(td, l.value(7));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table></html>");
    return html;
}

// ---- the dialogs ------------------------------------------------------------------------------

void frmMain::mostrarRelatorio(const dialogoRelatorio& d, const QString& html)
{
    // Runs once every reader has unwound: the connections keep reading while it is open.
    sessaoLogin::depoisDasLeituras(this, [this, d, html] {
        // The lambda holds copies of d and html because it runs after the reply slot has returned.
        // The guarded pointer is needed because a framed dialog is a child of this window and can
        // be destroyed with it during the run; an unframed one has no parent, so the delete at the
        // end is what frees it.
        QPointer<QDialog> dialogo = new QDialog(d.emoldurado ? this : nullptr);
        dialogo->setObjectName(QStringLiteral("dialogoRelatorio"));
        auto* texto = new QTextEdit(dialogo);
        texto->setObjectName(QStringLiteral("texto"));
        texto->setReadOnly(true);
        auto* layout = new QVBoxLayout(dialogo);
        layout->addWidget(texto);
        QPushButton* botao = nullptr;
        if (d.emoldurado) {
            dialogo->setWindowTitle(d.titulo);
            // Added to the flags the dialog already has, because setWindowFlags replaces the whole
            // set.
            dialogo->setWindowFlags(dialogo->windowFlags() | Qt::WindowMinMaxButtonsHint);
            // The login report opens at the size kept in the configuration; other framed reports
            // take this window's size, cut to the screen.
            dialogo->resize(d.tamanho == dialogoRelatorio::LOGIN_ONLINE ? conf->getTamanhoJanRelLoginOnline()
                                                                        : tamanhoNaTela(size()));
            botao = new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")), tr("&Fechar"), dialogo);
            botao->setObjectName(QStringLiteral("btnFechar"));
            auto* linha = new QHBoxLayout;
            linha->addStretch();
            linha->addWidget(botao);
            layout->addLayout(linha);
        } else {
            botao = new QPushButton(tr("&Sair"), dialogo);
            botao->setObjectName(QStringLiteral("btnSair"));
            layout->addWidget(botao);
        }
        connect(botao, &QPushButton::clicked, dialogo.data(), &QDialog::close);
        texto->setHtml(html);
        InterfaceUsuario::executar(dialogo);
        // The dialog was destroyed during its run: there is no size to read and nothing left to
        // delete.
        if (!dialogo)
            return;
        // Read after the run and before the delete, so that the next login report opens at the
        // size the user left.
        if (d.tamanho == dialogoRelatorio::LOGIN_ONLINE)
            conf->setTamanhoJanRelLoginOnline(dialogo->size());
        delete dialogo;
    });
}

// ---- the reply slots ----------------------------------------------------------------------------

void frmMain::getNotasOk(uint16_t ticket, QStringList lstnotas, QStringList lstdatas, QStringList lstlogins)
{
    SLOG("frmMain::getNotasOk", SDebug::ENTRADA, " %s\n", "getNotasOk()");
    // Checked before any HTML is built, so a reply that belongs to another request opens no
    // dialog.
    if (!apoioJanelas::ehMinhaResposta(conf, tbMonitor, ticket, kNotas))
        return;
    // The columns follow the headings (date, login, note), not the order of the parameters, and
    // the notes decide how many rows there are.
    mostrarRelatorio({}, htmlRelatorio(false, {tr("Data"), tr("Login"), tr("Nota")}, lstnotas.size(),
                                       {lstdatas, lstlogins, lstnotas}));
}

void frmMain::relatorioMensagensOk(uint16_t ticket, QStringList lstdatasenvio, QStringList lstmensagens,
                                   QStringList lstorigens)
{
    SLOG("frmMain::relatorioMensagensOk", SDebug::ENTRADA, " %s\n", "relatorioMensagensOk()");
    if (!apoioJanelas::ehMinhaResposta(conf, tbMonitor, ticket, kMensagens))
        return;
    mostrarRelatorio({}, htmlRelatorio(true, {tr("Data Envio"), tr("Mensagem"), tr("Origem")}, lstdatasenvio.size(),
                                       {lstdatasenvio, lstmensagens, lstorigens}));
}

void frmMain::relatorioOperacaoOk(uint16_t ticket, QList<uint32_t> lstveioid, QStringList lstloginini,
                                  QStringList lstdataini, QStringList lstloginfim, QStringList lstdatafim,
                                  QList<uint32_t> lstrotaoid, QStringList lstrotanome)
{
    SLOG("frmMain::relatorioOperacaoOk", SDebug::ENTRADA, " %s\n", "relatorioOperacaoOk()");
    if (!apoioJanelas::ehMinhaResposta(conf, tbMonitor, ticket, kOperacao))
        return;
    // A vehicle the cache does not know has an empty plate; each one is read once.
    QHash<uint32_t, QString> placas;
    QStringList lstplacas;
    // Bounded by both lists, while the table counts its rows by the routes: 5 routes and 3
    // vehicles give 3 plates and 5 rows, the last two with an empty plate.
    for (int i = 0; i < lstrotaoid.size() && i < lstveioid.size(); ++i) {
        const uint32_t id = lstveioid.at(i);
        auto it = placas.constFind(id);
        if (it == placas.constEnd())
            it = placas.insert(id, conf->getVeiculo(id).getPlaca());
        lstplacas << it.value();
    }
    mostrarRelatorio({}, htmlRelatorio(true,
                                       {tr("Placa"), tr("Login início"), tr("Data início"), tr("Login fim"),
                                        tr("Data fim"), tr("Rota")},
                                       lstrotaoid.size(),
                                       {lstplacas, lstloginini, lstdataini, lstloginfim, lstdatafim, lstrotanome}));
}

void frmMain::relatorioLoginOnlineOk(uint16_t ticket, QList<uint32_t> lstlogoid, QStringList lstloglogin,
                                     QStringList lstip_login, QStringList lstip_conexao, QStringList lstdataconexao)
{
    SLOG("frmMain::relatorioLoginOnlineOk", SDebug::ENTRADA, " %s\n", "relatorioLoginOnlineOk()");
    if (!apoioJanelas::ehMinhaResposta(conf, tbMonitor, ticket, kLoginOnline))
        return;
    // The server's time in the user's zone, then that zone's offset at that moment.
    QStringList horas;
    for (int i = 0; i < lstlogoid.size() && i < lstdataconexao.size(); ++i) {
        // Nineteen characters are the whole format: ten of date, a space and eight of time.
        // Anything after them would make fromString fail, as it must match the entire text.
        const QString servidor = lstdataconexao.at(i).left(19);
        horas << conf->horaServidorParaUsuario(servidor, kFormatoServidor) + QStringLiteral(" (") +
                     conf->getTextoUtcData(QDateTime::fromString(servidor, kFormatoServidor)) + QStringLiteral(")");
    }
    dialogoRelatorio d;
    d.emoldurado = true;
    d.titulo = tr("Relatório de login online");
    // Selects both the remembered opening size and the saving of the size on closing.
    d.tamanho = dialogoRelatorio::LOGIN_ONLINE;
    mostrarRelatorio(d, htmlRelatorio(true, {tr("Login"), tr("Ip local"), tr("Ip da conexão"), tr("Data da conexão")},
                                      lstlogoid.size(), {lstloglogin, lstip_login, lstip_conexao, horas}));
}

void frmMain::relatorioVeiculosPanicoTeste(uint16_t ticket, QString lstveioids)
{
    SLOG("frmMain::relatorioVeiculosPanicoTeste", SDebug::ENTRADA, " %s\n", "relatorioVeiculosPanicoTeste()");
    if (!apoioJanelas::ehMinhaResposta(conf, tbMonitor, ticket, kPanicoTeste))
        return;
    dialogoRelatorio d;
    d.emoldurado = true;
    d.titulo = tr("Relatório De Veículos em Teste de Pânico");
    // Takes the main window's size and stores nothing when closed.
    d.tamanho = dialogoRelatorio::JANELA;
    // A local copy lets the lambda capture the pointer alone instead of this. It is called while
    // the HTML is being built, before the dialog is deferred, so it does not outlive this slot.
    cliConf* c = conf;
    mostrarRelatorio(d, htmlPanicoTeste(conf->getPosicoesVeiculos(lstveioids), [c](const QString& hora) {
                         return c->horaServidorParaUsuario(hora, kFormatoPosicao);
                     }));
}

void frmMain::getRelatorioImagens(uint32_t veioid)
{
    // janela may have no window to give; the request is then logged and dropped without a message
    // to the user.
    auto* w = janela<frmRelatorioImagens>();
    if (!w) {
        SLOG("frmMain::getRelatorioImagens", SDebug::TESTE, " %s%u\n", "relatório de imagens indisponível, veículo ",
             unsigned(veioid));
        return;
    }
    // Set before show, so that the window does not come up without its vehicle.
    w->setInformacoes(veioid);
    w->show();
}
