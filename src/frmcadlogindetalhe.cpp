/*
 * Loads one login into a reusable form, validates what was typed and hands the result on through a
 * signal. exec stores the id and the mode, clears the form, fills it from conf when editing and
 * then runs the dialog. The save slot reads that id and mode again to choose the signal, and
 * accept leads to done, which empties the form. The two box vectors are built once in table order,
 * so an index means the same right when loading, marking and saving.
 */
#include "frmcadlogindetalhe.h"
#include "ui_dlgcadlogindetalhe.h"

#include "cliconf.h"
#include "dadoslogin.h"
#include "direitos.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QCheckBox>

namespace {

// Requests travel in Latin-1: a text with any other character cannot be sent as typed.
bool cabeEmLatin1(const QString& texto)
{
    // Works on UTF-16 units: "ç" (0xE7) passes, "€" (0x20AC) does not, and a character outside the
    // BMP fails on its surrogates. An empty text passes, so callers that need content test for it
    // themselves.
    for (const QChar c : texto)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

template <std::size_t N>
QVector<QCheckBox*> caixasDaTabela(QWidget* dono, const direitos::direito (&tabela)[N])
{
    QVector<QCheckBox*> caixas;
    caixas.reserve(int(N));
    for (const direitos::direito& d : tabela) {
        // The search goes by object name through all descendants, so caixa must equal the name in
        // the form, and setupUi must already have run.
        auto* c = dono->findChild<QCheckBox*>(QLatin1String(d.caixa));
        Q_ASSERT_X(c, "frmCadLoginDetalhe", d.caixa);
        caixas << c;
    }
    return caixas;
}

QVector<bool> estadosDe(const QVector<QCheckBox*>& caixas)
{
    QVector<bool> e;
    e.reserve(caixas.size());
    // A null entry counts as unchecked but still takes its place, which keeps the later positions
    // aligned with the table.
    for (const QCheckBox* c : caixas)
        e << (c && c->isChecked());
    return e;
}

// The window-rights boxes of "Marcar todos" and of clearing, by bit: 26 changes before 25 and
// before the two boxes that depend on it.
constexpr int kOrdemJanela[32] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                  16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 25, 27, 28, 29, 30, 31};

} // namespace

frmCadLoginDetalhe::frmCadLoginDetalhe(QWidget* parent, cliConf* conf_)
    : QDialog(parent), ui(new Ui::dlgCadLoginDetalhe), conf(conf_)
{
    SLOG("frmCadLoginDetalhe::frmCadLoginDetalhe", SDebug::ENTRADA, " %s\n", "frmCadLoginDetalhe::frmCadLoginDetalhe()");
    ui->setupUi(this);
    // The boxes exist only after setupUi, and limpar indexes both vectors, so these steps cannot
    // be reordered.
    m_caixasJanela = caixasDaTabela(this, direitos::kDireitosJanela);
    m_caixasComando = caixasDaTabela(this, direitos::kDireitosComando);
    limpar();
}

frmCadLoginDetalhe::~frmCadLoginDetalhe()
{
    SLOG("frmCadLoginDetalhe::~frmCadLoginDetalhe", SDebug::ENTRADA, " %s\n", "frmCadLoginDetalhe::~frmCadLoginDetalhe()");
    delete ui;
}

void frmCadLoginDetalhe::limpar()
{
    ui->ledtLogin->clear();
    // An earlier edit may have locked this field. The password's lock is not reset here because
    // both branches of exec set it.
    ui->ledtLogin->setReadOnly(false);
    ui->ledtNome->clear();
    ui->ledtEmail->clear();
    ui->ledtSenha->clear();
    ui->tabWidget->setCurrentWidget(ui->tabVisualizacao);
    marcarJanela(false);
    marcarComandos(false);
}

int frmCadLoginDetalhe::exec(uint32_t logoid_, bool editando_)
{
    SLOG("frmCadLoginDetalhe::exec", SDebug::ENTRADA, " %s\n", "frmCadLoginDetalhe::exec()");
    // Stored before the dialog runs, because the save slot reads both. limpar does not reset them,
    // so they still describe the last use once the form is empty.
    logoid = logoid_;
    editando = editando_;
    limpar();
    // When logins are by e-mail, the password is read-only in both modes and a new login cannot be
    // saved. Without conf this is false.
    const bool email = conf && conf->isLoginEmail();
    if (editando) {
        ui->ledtLogin->setReadOnly(true);
        ui->ledtSenha->setReadOnly(email);
        const dadosLogin l = conf ? conf->getLogin(logoid) : dadosLogin();
        ui->ledtLogin->setText(l.getLogin());
        ui->ledtNome->setText(l.getNome());
        ui->ledtEmail->setText(l.getEmail());
        ui->ledtSenha->setText(l.getSenha());
        // In bit order: 26 is applied before 27 and 28.
        const QVector<bool> janela = direitos::estados(direitos::kDireitosJanela, l.getPermVisualizacao());
        for (int i = 0; i < janela.size(); ++i)
            m_caixasJanela.at(i)->setChecked(janela.at(i));
        const QVector<bool> comandos = direitos::estados(direitos::kDireitosComando, l.getPermComandos());
        for (int i = 0; i < comandos.size(); ++i)
            m_caixasComando.at(i)->setChecked(comandos.at(i));
        // Needed because an earlier run for a new login may have left the button disabled.
        ui->btnSalvar->setEnabled(true);
    } else {
        ui->btnSalvar->setEnabled(!email);
        ui->ledtSenha->setReadOnly(email);
    }
    return InterfaceUsuario::executar(this);
}

void frmCadLoginDetalhe::done(int resultado)
{
    // accept, reject and closing the window all arrive here. The result code is set by the base
    // call, so emptying the fields afterwards does not change it.
    QDialog::done(resultado);
    // Whatever ended the use, the password typed or loaded does not stay in the form.
    limpar();
}

void frmCadLoginDetalhe::recusar(QWidget* campo, const QString& texto)
{
    InterfaceUsuario::critica(this, tr("Erro"), texto);
    campo->setFocus();
}

void frmCadLoginDetalhe::on_btnSalvar_clicked()
{
    SLOG("frmCadLoginDetalhe::on_btnSalvar_clicked", SDebug::ENTRADA, " %s\n", "salvar()");
    // simplified trims the ends and reduces inner runs of whitespace to one space: "  Ana   Maria
    // " becomes "Ana Maria".
    const QString login = ui->ledtLogin->text().simplified();
    const QString nome = ui->ledtNome->text().simplified();
    const QString email = ui->ledtEmail->text().simplified();
    // The password is taken exactly as typed, outer spaces included.
    const QString senha = ui->ledtSenha->text();
    // The login name cannot change once stored (the update does not carry it): only a new one is
    // checked.
    const bool loginInvalido = !editando && (login.isEmpty() || login.contains(QLatin1Char(' ')) || !cabeEmLatin1(login));
    // " joao " was already trimmed to "joao" and passes; "joao silva" keeps its inner space and is
    // refused.
    if (loginInvalido) {
        recusar(ui->ledtLogin, tr("Login inválido"));
        return;
    }
    if (nome.isEmpty() || !cabeEmLatin1(nome)) {
        recusar(ui->ledtNome, tr("Nome inválido"));
        return;
    }
    // An empty e-mail is accepted; one the request could not carry unchanged is not.
    if (!cabeEmLatin1(email)) {
        recusar(ui->ledtEmail, tr("Email inválido"));
        return;
    }
    // simplified serves only the blank test: three spaces are refused, while " ab " goes out with
    // its spaces.
    if (senha.simplified().isEmpty() || !cabeEmLatin1(senha)) {
        recusar(ui->ledtSenha, tr("Senha inválida!"));
        return;
    }
    const quint64 janela = direitos::mascara(direitos::kDireitosJanela, estadosDe(m_caixasJanela));
    const quint64 comandos = direitos::mascara(direitos::kDireitosComando, estadosDe(m_caixasComando));
    // The special rights are not edited here: an edit sends the stored ones back, a new login has none.
    const quint64 especial = editando && conf ? conf->getLogin(logoid).getPermEspecial() : 0;
    if (editando)
        emit atualizarLogin(logoid, nome, email, senha, janela, comandos, especial);
    else
        emit inserirLogin(login, nome, email, senha, janela, comandos, especial);
    // Comes after the signal, whose arguments are local copies, so the clearing in done cannot
    // empty them.
    accept();
}

void frmCadLoginDetalhe::marcarJanela(bool marcado)
{
    // The order holds each position from 0 to 31 once, so the window table must have at least 32
    // entries.
    for (int bit : kOrdemJanela)
        m_caixasJanela.at(bit)->setChecked(marcado);
}

void frmCadLoginDetalhe::marcarComandos(bool marcado)
{
    // qAsConst keeps the loop from detaching the implicitly shared vector.
    for (QCheckBox* c : qAsConst(m_caixasComando))
        c->setChecked(marcado);
}

void frmCadLoginDetalhe::on_btnSelecionarVisualizar_clicked() { marcarJanela(true); }
void frmCadLoginDetalhe::on_btnDesselecionarVisualizar_clicked() { marcarJanela(false); }
void frmCadLoginDetalhe::on_btnSelecionarComandos_clicked() { marcarComandos(true); }
void frmCadLoginDetalhe::on_btnDesselecionarComandos_clicked() { marcarComandos(false); }

// Connected by name through setupUi, so the box and this slot must be renamed together. estadosDe
// also reads disabled boxes, so the two dependents are unchecked as well as disabled; otherwise
// their rights would still be saved.
void frmCadLoginDetalhe::on_chkVisJanCadSequenciaMacroRb72_toggled(bool checked)
{
    if (!checked) {
        ui->chkVisJanCadAddSequenciaMacroRb72->setChecked(false);
        ui->chkVisJanCadRemSequenciaMacroRb72->setChecked(false);
    }
    ui->chkVisJanCadAddSequenciaMacroRb72->setEnabled(checked);
    ui->chkVisJanCadRemSequenciaMacroRb72->setEnabled(checked);
}
