// The password change dialog, built in code.
#include "frmsenha.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr quint32 kComandoAlterarSenha = 60;

QFrame* linha(QWidget* pai)
{
    auto* l = new QFrame(pai);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

} // namespace

frmSenha::frmSenha(QWidget* parent, cliConf* conf_)
    : QDialog(parent), nomeClasse(QStringLiteral("frmSenha")), conf(conf_)
{
    SLOG("frmSenha::frmSenha", 1, " %s\n", "Criando objeto");
    setObjectName(nomeClasse);
    setWindowTitle(tr("Senha"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/password.png")));

    const QString dica = tr("De ") + QString::number(kMinimo) + tr(" a ") + QString::number(kMaximo) + tr(" caracteres");
    // The field itself enforces the upper length limit, which is why alterarSenha() tests just the
    // lower one. For the minimum width, QLineEdit's size hint covers 17 'x' characters; removing
    // them leaves the margins, and twelve mask characters are added. With a hint of 127, 'x' at 7
    // and the mask at 6 pixels, that is 127 - 119 + 72 = 80.
    auto campo = [this, &dica](const char* nome) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setEchoMode(QLineEdit::Password);
        e->setMaxLength(kMaximo);
        e->setToolTip(dica);
        // Room for twelve masked characters whatever the stored size of the dialog.
        e->setMinimumWidth(e->sizeHint().width() - e->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 17 +
                           e->fontMetrics().horizontalAdvance(QChar(e->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, e))) * 12);
        return e;
    };
    ledtSenhaAtual = campo("ledtSenhaAtual");
    ledtNovaSenha = campo("ledtNovaSenha");
    ledtRepitaSenha = campo("ledtRepitaSenha");
    auto rotulo = [this](const QString& texto, QLineEdit* amigo, const char* nome) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(QString::fromLatin1(nome));
        l->setTextFormat(Qt::PlainText);
        l->setBuddy(amigo);
        return l;
    };
    lblSenhaAtual = rotulo(tr("&Senha atual:"), ledtSenhaAtual, "lblSenhaAtual");
    lblNovaSenha = rotulo(tr("&Nova senha:"), ledtNovaSenha, "lblNovaSenha");
    lblRepitaSenha = rotulo(tr("&Repita a nova senha:"), ledtRepitaSenha, "lblRepitaSenha");
    btnOk = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));

    auto* caixa = new QVBoxLayout(this);
    auto* atual = new QHBoxLayout;
    atual->addWidget(lblSenhaAtual);
    atual->addWidget(ledtSenhaAtual);
    atual->addStretch();
    caixa->addLayout(atual);
    caixa->addWidget(linha(this));
    auto* nova = new QHBoxLayout;
    nova->addWidget(lblNovaSenha);
    nova->addWidget(ledtNovaSenha);
    nova->addWidget(lblRepitaSenha);
    nova->addWidget(ledtRepitaSenha);
    caixa->addLayout(nova);
    caixa->addWidget(linha(this));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    botoes->addStretch();
    caixa->addLayout(botoes);

    // The signal and the slot share the name alterarSenha, so qOverload<>() is needed to pick the
    // one without parameters.
    connect(btnOk, &QPushButton::clicked, this, qOverload<>(&frmSenha::alterarSenha));
    connect(btnCancelar, &QPushButton::clicked, this, &frmSenha::reject);
}

frmSenha::~frmSenha()
{
    esquecerPendente();
}

void frmSenha::limparCampos()
{
    for (QLineEdit* e : {ledtSenhaAtual, ledtNovaSenha, ledtRepitaSenha})
        e->clear();
}

// Clears the flag together with the password, so an answer that arrives later finds nothing
// pending and is ignored.
void frmSenha::esquecerPendente()
{
    // Overwritten before it is released.
    m_novaPendente.fill(QLatin1Char('\0'));
    m_novaPendente.clear();
    m_ticketPendente = false;
}

// A change still waiting for its answer is kept, so reopening the dialog does not lose it.
void frmSenha::show()
{
    limparCampos();
    ledtSenhaAtual->setFocus();
    // This state also decides whether a change can be sent, because alterarSenha() returns at once
    // while the button is disabled.
    btnOk->setEnabled(!conf->isLoginEmail());
    setModal(false);
    QDialog::show();
}

// Cancel, Esc and closing the window come through here. The typed text is wiped, but a request
// already sent stays pending and its answer still counts.
void frmSenha::reject()
{
    limparCampos();
    QDialog::reject();
}

void frmSenha::limpar()
{
    limparCampos();
    esquecerPendente();
}

void frmSenha::alterarSenha()
{
    // The button may be disabled while Enter still reaches the default button's slot.
    if (!btnOk->isEnabled())
        return;
    // The three checks add to one text, so the operator sees the failures together. A new password
    // of 4 characters fails and one of 5 passes.
    QString erros;
    if (ledtSenhaAtual->text() != conf->getSenha())
        erros += tr("A senha atual não confere!") + QLatin1Char('\n');
    if (ledtNovaSenha->text().size() < kMinimo)
        erros += tr("A nova senha tem menos de ") + QString::number(kMinimo) + tr(" caracteres!") + QLatin1Char('\n');
    if (ledtRepitaSenha->text() != ledtNovaSenha->text())
        erros += tr("A nova senha não confere com a nova senha repetida!") + QLatin1Char('\n');
    if (!erros.isEmpty()) {
        QApplication::beep();
        InterfaceUsuario::critica(this, tr("Erro ao alterar a senha"), erros);
        return;
    }
    const QString atual = ledtSenhaAtual->text();
    // Just one change is tracked at a time: a new request replaces the pending one.
    esquecerPendente();
    m_novaPendente = ledtNovaSenha->text();
    // Set before the emit, because a directly connected receiver could deliver the answer before
    // the emit returns.
    m_ticketPendente = true;
    emit alterarSenha(this, atual, m_novaPendente);
    // accept() does not pass through reject(), so the fields have to be wiped here as well.
    limparCampos();
    accept();
}

void frmSenha::comandoAceito(uint16_t nrComando, uint16_t nrTicket)
{
    // The command number and the pending flag are tested first, so the ticket is looked up just
    // for an answer this dialog could be waiting for.
    if (nrComando != kComandoAlterarSenha || !m_ticketPendente ||
        !apoioJanelas::ehMinhaResposta(conf, this, nrTicket, kComandoAlterarSenha))
        return;
    // The next change is checked against the password the server now holds.
    conf->setSenha(m_novaPendente);
    // Must follow setSenha(): wiping first would store an empty password in the client state.
    esquecerPendente();
}

void frmSenha::comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro)
{
    Q_UNUSED(erro); // the main window shows it
    if (nrComando != kComandoAlterarSenha || !m_ticketPendente ||
        !apoioJanelas::ehMinhaResposta(conf, this, nrTicket, kComandoAlterarSenha))
        return;
    // On a refusal conf keeps the old password, so the next attempt is still checked against it.
    esquecerPendente();
}
