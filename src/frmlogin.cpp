/*
 * Builds the login window in code and hands its values to cliConf through signals as they change,
 * so closing with Ok or Cancel carries only the user's decision. The edits get minimum widths
 * measured from their font by larguraPara and larguraCaractere. exec resets the password and both
 * options before each run, while the user and login texts stay from the last one. Ticking the
 * configuration option also disables the password and the other option.
 */
#include "frmlogin.h"

#include "cliconf.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopWidget>
#include <QFormLayout>
#include <QFrame>
#include <QStyle>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

int frmLogin::larguraPara(const QLineEdit* edit, int caracteres)
{
    // The edit's own size hint is the room of 17 'x' plus its frame and margins; keep the frame
    // and margins and make room for the characters asked for (the password's echo characters).
    const QFontMetrics fm = edit->fontMetrics();
    // What is left of the hint without its 17 'x' is frame and margins. With a hint of 142 and an
    // 'x' of 7 that is 142 - 119 = 23; 16 characters of 8 then need 23 + 128 = 151.
    const int moldura = edit->sizeHint().width() - fm.horizontalAdvance(QLatin1Char('x')) * 17;
    return moldura + caracteres * larguraCaractere(edit);
}

int frmLogin::larguraCaractere(const QLineEdit* edit)
{
    const QFontMetrics fm = edit->fontMetrics();
    // The style chooses the echo character, which can be wider than an average letter, so the
    // width depends on the echo mode the edit has when it is measured.
    if (edit->echoMode() == QLineEdit::Password)
        return fm.horizontalAdvance(QChar(edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit)));
    return fm.averageCharWidth();
}

// Members are created in the order the header declares them, and the Tab order follows creation:
// user, login, Configurar, then password. Moving a declaration changes it. The connections below
// use conf as their receiver, so it has to be a live object.
frmLogin::frmLogin(QWidget* parent, cliConf* conf_)
    : QDialog(parent)
    , ledtUsuario(new QLineEdit(this))
    , ledtLogin(new QLineEdit(this))
    , btnConfigurar(new QPushButton(QIcon(QStringLiteral(":/main/imagens/configurar.png")), tr("Co&nfigurar"), this))
    , ledtSenha(new QLineEdit(this))
    , classe(QStringLiteral("frmLogin"))
    , conf(conf_)
    , linha(new QFrame(this))
    , lblInstrucao(new QLabel(tr("Digite seu login e senha. Se necessário use o configurador para ajustar as "
                                 "propriedades de conexão."),
                              this))
    , lblImagem(new QLabel(this))
    , lblUsuario(new QLabel(tr("&Usuário:"), this))
    , lblLogin(new QLabel(tr("&Login:"), this))
    , lblSenha(new QLabel(tr("&Senha:"), this))
    , chkNaoCarregarOcorrencias(new QCheckBox(tr("Não carregar ocorrências"), this))
    , chkModoConfiguracao(new QCheckBox(tr("Modo configuração"), this))
    , btnOk(new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), this))
    , btnCancelar(new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), this))
{
    SLOG("frmLogin::frmLogin", SDebug::ENTRADA, " %s", "> Criando objeto");
    // Object names let tests and style sheets reach the fields.
    ledtUsuario->setObjectName(QStringLiteral("ledtUsuario"));
    ledtLogin->setObjectName(QStringLiteral("ledtLogin"));
    ledtSenha->setObjectName(QStringLiteral("ledtSenha"));
    btnConfigurar->setObjectName(QStringLiteral("btnConfigurar"));
    chkNaoCarregarOcorrencias->setObjectName(QStringLiteral("chkNaoCarregarOcorrencias"));
    chkModoConfiguracao->setObjectName(QStringLiteral("chkModoConfiguracao"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));

    // Placed before any layout, from the toolkit's first size of a window with a parent.
    const QRect tela = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry() : QRect();
    // On a 1920 by 1080 screen, a first size of 100 by 30 gives x = 960 - 100 - 50 = 810 and y =
    // 540 - 120 = 420. Without a screen the rectangle is empty and its width and height count as
    // 0.
    move(tela.width() / 2 - width() - width() / 2, tela.height() / 2 - 4 * height());

    setWindowTitle(tr("Login"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/password.png")));
    btnConfigurar->setMinimumWidth(90);
    btnOk->setMinimumWidth(90);
    btnCancelar->setMinimumWidth(90);
    btnOk->setDefault(true);
    // Has to come before larguraPara measures this edit below, or its width would be based on
    // average letters instead of echo characters.
    ledtSenha->setEchoMode(QLineEdit::Password);
    linha->setFrameShape(QFrame::HLine);
    linha->setFrameShadow(QFrame::Sunken);
    lblInstrucao->setWordWrap(true);
    lblImagem->setPixmap(QPixmap(QStringLiteral(":/main/imagens/password.png")));
    lblImagem->setMaximumWidth(80);
    // The buddy gives the label's & shortcut its target: the key marked in "&Usuário:" moves the
    // focus to that edit.
    lblUsuario->setBuddy(ledtUsuario);
    lblLogin->setBuddy(ledtLogin);
    lblSenha->setBuddy(ledtSenha);

    auto* vertical = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(lblImagem);
    topo->addWidget(lblInstrucao);
    vertical->addLayout(topo);
    vertical->addWidget(linha);
    // One field per row, each wide enough for what is typed in it in the dialog's own font.
    auto* campos = new QFormLayout;
    // Lets the edits take the full row width on any style; some styles would keep them at their
    // size hint.
    campos->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    campos->addRow(lblUsuario, ledtUsuario);
    campos->addRow(lblLogin, ledtLogin);
    campos->addRow(lblSenha, ledtSenha);
    // These are minimums taken from the font the edits have now; a font set later does not change
    // them.
    ledtUsuario->setMinimumWidth(larguraPara(ledtUsuario, kCaracteresVisiveis));
    ledtLogin->setMinimumWidth(larguraPara(ledtLogin, kCaracteresVisiveis));
    ledtSenha->setMinimumWidth(larguraPara(ledtSenha, kCaracteresSenha));
    vertical->addLayout(campos);
    vertical->addWidget(chkNaoCarregarOcorrencias);
    vertical->addWidget(chkModoConfiguracao);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    botoes->addWidget(btnConfigurar);
    botoes->addStretch();
    vertical->addLayout(botoes);

    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    // Enter in any of the three edits clicks Ok, so keyboard and mouse both end in accept.
    for (QLineEdit* e : {ledtUsuario, ledtLogin, ledtSenha})
        connect(e, &QLineEdit::returnPressed, btnOk, &QPushButton::click);
    // textChanged also fires for changes made by code, so clearing the password in exec empties it
    // in conf too.
    connect(ledtUsuario, &QLineEdit::textChanged, conf, &cliConf::setUsuario);
    connect(ledtLogin, &QLineEdit::textChanged, conf, &cliConf::setLogin);
    connect(ledtSenha, &QLineEdit::textChanged, conf, &cliConf::setSenha);
    connect(chkNaoCarregarOcorrencias, &QCheckBox::toggled, conf, &cliConf::setNaoCarregarOcorrencias);
    connect(chkModoConfiguracao, &QCheckBox::toggled, conf, &cliConf::setLoginAdministrador);
    // The same toggle drives two slots: conf learns the mode, and this dialog enables or disables
    // what the mode leaves out.
    connect(chkModoConfiguracao, &QCheckBox::toggled, this, &frmLogin::disableOrEnableNaoCarregarOcorrencias);
}

int frmLogin::exec()
{
    ledtSenha->clear();
    ledtSenha->setFocus();
    // Unticking emits toggled only if the box was ticked. Then conf is reset as well, and for the
    // configuration box the password and the other option are enabled again.
    chkNaoCarregarOcorrencias->setChecked(false);
    chkModoConfiguracao->setChecked(false);
    return InterfaceUsuario::executar(this);
}

// Only the enabled state changes: the typed password and the tick keep their values, here and in
// conf, since disabling a widget emits neither textChanged nor toggled.
void frmLogin::disableOrEnableNaoCarregarOcorrencias(bool checked)
{
    chkNaoCarregarOcorrencias->setEnabled(!checked);
    ledtSenha->setEnabled(!checked);
}

#include "moc_frmlogin.cpp"
