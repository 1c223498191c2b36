/*
 * Builds a chat address from a template and what the operator types, and hands it over to be
 * opened outside the dialog. mostraTelaLogin() resets the form at each opening, and OK demands a
 * name, fills the template through preencher() and lets only http and https addresses pass. A
 * refused address is logged, and the dialog closes in both cases. The template is fixed when the
 * dialog is constructed.
 */
#include "frmchatlogin.h"

#include "cliconf.h"
#include "enderecoexterno.h"
#include "sdebug.h"

#include "ui_dlgchatlogin.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QUrl>

QString enderecosChat::modelo(bool argentina)
{
    const QString pagina = QLatin1String(kServidorChat) + QStringLiteral("/interact_chatclient/chat.php?");
    // This template has no plate or service placeholder, so of the typed values only the name
    // reaches the address. The "%2520" decodes once to "%20", which leaves the blank in the
    // service name still escaped after one decoding.
    if (argentina)
        return pagina + QStringLiteral("ci=$(NOME)&servico=Argentina%2520ORVAN&notif=1&css=") +
               QLatin1String(kCssPortal) + QStringLiteral("&locale=es");
    return pagina + QStringLiteral("ci=$(NOME)&servico=$(SERVICO)&da=$(PLACA)&css=") + QLatin1String(kCssIntranet) +
           QStringLiteral("&notif=1");
}

frmChatLogin::frmChatLogin(QWidget* parent, const QString& modelo, cliConf* conf)
    : QDialog(parent), ui(new Ui::dlgChatLogin), m_modelo(modelo), m_conf(conf)
{
    ui->setupUi(this);
    setModal(false);
    // Both patterns ask for at least one character, but an empty field can still be submitted by
    // the button, so on_btnOk_clicked() tests the name itself.
    ui->edtNome->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("([A-Za-z0-9\\s])+")), ui->edtNome));
    ui->edtPlaca->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("([A-Za-z0-9\\-])+")), ui->edtPlaca));
}

frmChatLogin::~frmChatLogin()
{
    delete ui;
}

QString frmChatLogin::preencher(const QString& modelo, const QString& nome, const QString& placa,
                                const QString& servico)
{
    const struct
    {
        QLatin1String marca;
        QString valor;
    } valores[] = {
        {QLatin1String("$(NOME)"), nome},
        {QLatin1String("$(PLACA)"), placa},
        {QLatin1String("$(SERVICO)"), servico},
        {QLatin1String("$(POS_ATENDIMENTO)"), QLatin1String(enderecosChat::kSitePrestador)},
    };
    QString r;
    int i = 0;
    // At each position the marks are tried in turn; a match adds the encoded value and jumps over
    // the mark, otherwise one character is copied. With the name "Ana B", "ci=$(NOME)&" becomes
    // "ci=Ana%20B&", and i moves by 7 over the mark. An unknown mark is copied unchanged.
    while (i < modelo.size()) {
        bool trocado = false;
        for (const auto& v : valores) {
            if (modelo.midRef(i).startsWith(v.marca)) {
                r += QString::fromLatin1(QUrl::toPercentEncoding(v.valor));
                i += v.marca.size();
                trocado = true;
                break;
            }
        }
        if (!trocado)
            r += modelo.at(i++);
    }
    return r;
}

void frmChatLogin::mostraTelaLogin(QString placa)
{
    SLOG("frmChatLogin::mostraTelaLogin", SDebug::ENTRADA, "%s\n", "mostraTelaLogin()");
    ui->edtNome->clear();
    ui->edtPlaca->setText(placa);
    ui->lblMsgError->clear();
    // Undoes the panel switch that OK makes, as the same dialog may be shown again. The resize
    // comes after it so that the size hint counts the visible panel.
    ui->gbxLogin->show();
    ui->gbxLogin->setEnabled(true);
    ui->pnlChat->hide();
    ui->pnlChat->setEnabled(false);
    resize(sizeHint());
    show();
}

void frmChatLogin::mostraTelaLogin()
{
    mostraTelaLogin(QString());
}

void frmChatLogin::on_btnOk_clicked()
{
    // The validator lets blanks through, so a name made only of them is trimmed to empty and
    // refused below.
    const QString nome = ui->edtNome->text().trimmed();
    if (nome.isEmpty()) {
        ui->lblMsgError->setText(tr("O Campo Nome é Obrigatório!"));
        return;
    }
    // Without a conf the general service name is used.
    const bool gerenciadora = m_conf && m_conf->isGerenciadora();
    const QString endereco =
        preencher(m_modelo, nome, ui->edtPlaca->text().trimmed(),
                  gerenciadora ? QStringLiteral("Gerenciadora") : QStringLiteral("Quenzil"));
    // The address carries the name and the plate typed: the log names only that it was made.
    SLOG("frmChatLogin::on_btnOk_clicked", SDebug::TESTE, " %s\n", "endereco do chat montado");
    ui->gbxLogin->hide();
    ui->gbxLogin->setEnabled(false);
    ui->pnlChat->show();
    ui->pnlChat->setEnabled(true);
    resize(sizeHint());
    const QUrl url(endereco, QUrl::TolerantMode);
    // Only web addresses go to the desktop.
    if (url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")))
        enderecoExterno::abrir(this, windowTitle(), url);
    else
        SLOG("frmChatLogin::on_btnOk_clicked", SDebug::ERRO, "%s\n", "endereço do chat recusado");
    close();
}

void frmChatLogin::on_btnCancelar_clicked()
{
    close();
}
