/*
 * Edits the names of the point groups, which the server keeps. show() checks the right and emits
 * the request, and the window appears from getConfigGrupoPontoOk once the reply is accepted. The
 * state of btnSalvar records whether a complete set of names is loaded: the reply turns it on or
 * off, limpar() turns it off, and the save slot tests it. Saving joins the edits in group order,
 * emits the string and closes the dialog.
 */
#include "frmconfiggrupoponto.h"
#include "ui_dlgconfiggrupoponto.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "funcoes.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace
{
constexpr quint64 kDireitoJanela = 1ULL << 19;
constexpr quint32 kPedirNomes = 182;
// The fixed names of groups 1 and 2, saved in this form whatever the user's language.
const char* const kFixos[] = {QT_TRANSLATE_NOOP("frmConfigGrupoPonto", "PONTO PARADA NO CLIENTE"),
                              QT_TRANSLATE_NOOP("frmConfigGrupoPonto", "PONTO DE CHECAGEM")};
constexpr int kPrimeiroEditavel = 6;
} // namespace

frmConfigGrupoPonto::frmConfigGrupoPonto(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::dlgConfigGrupoPonto), m_conf(conf)
{
    ui->setupUi(this);
    m_edicoes = {ui->edt01, ui->edt02, ui->edt03, ui->edt04, ui->edt05, ui->edt06, ui->edt07, ui->edt08,
                 ui->edt09, ui->edt10, ui->edt11, ui->edt12, ui->edt13, ui->edt14, ui->edt15};
    // Restricts what is typed; texts placed with setText are not checked against it.
    const QRegularExpression padrao(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)"));
    for (int g = 1; g <= m_edicoes.size(); ++g) {
        QLineEdit* e = m_edicoes.at(g - 1);
        e->setValidator(new QRegularExpressionValidator(padrao, this));
        e->setEnabled(g >= kPrimeiroEditavel);
    }
    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    ui->btnSalvar->setEnabled(false);
    SLOG("frmConfigGrupoPonto::frmConfigGrupoPonto", SDebug::ENTRADA, " %s\n", "> Criando objeto");
}

frmConfigGrupoPonto::~frmConfigGrupoPonto()
{
    delete ui;
}

void frmConfigGrupoPonto::show()
{
    SLOG("frmConfigGrupoPonto::show", SDebug::ENTRADA, " %s\n", "show()");
    if (!apoioJanelas::exigirDireito(m_conf, kDireitoJanela, tr("Restrição")))
        return;
    emit getConfigGrupoPonto(this);
}

void frmConfigGrupoPonto::getConfigGrupoPontoOk(uint16_t ticket, QStringList stlConfig)
{
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kPedirNomes))
        return;
    SLOG("frmConfigGrupoPonto::getConfigGrupoPontoOk", SDebug::ENTRADA, " %s %d\n", "nomes recebidos:",
         int(stlConfig.size()));
    if (stlConfig.size() == kQuantidadeGruposNomeados) {
        for (int g = 1; g <= kQuantidadeGruposNomeados; ++g) {
            QLineEdit* e = m_edicoes.at(g - 1);
            // kFixos has just two entries, so this test also guards its index. Groups 3 to 5 are
            // emptied here and, being disabled, are saved empty.
            if (g <= 2)
                e->setText(tr(kFixos[g - 1]));
            else if (g < kPrimeiroEditavel)
                e->clear();
            else
                e->setText(stlConfig.at(g - 1));
        }
        ui->btnSalvar->setEnabled(true);
    } else {
        // Also revokes the permission an earlier good reply gave, while the edits keep their old
        // texts.
        ui->btnSalvar->setEnabled(false);
        sessaoLogin::depoisDasLeituras(this, [this] {
            InterfaceUsuario::informacao(this, windowTitle(), tr("Erro na recepção dos nomes dos grupos!"));
        });
    }
    QDialog::show();
}

void frmConfigGrupoPonto::on_btnSalvar_clicked()
{
    // A slot can be called without a click, so the disabled button alone would not stop a save.
    if (!ui->btnSalvar->isEnabled())
        return;
    // The edits show the translated names, but the source text is what goes out: with a
    // translation loaded, group 2's shown text is swapped back to "PONTO DE CHECAGEM". This has to
    // happen before the names are collected.
    for (int g = 1; g <= 2; ++g) {
        QLineEdit* e = m_edicoes.at(g - 1);
        if (e->text().isEmpty() || e->text() == tr(kFixos[g - 1]))
            e->setText(QString::fromUtf8(kFixos[g - 1]));
    }
    QStringList nomes;
    for (const QLineEdit* e : qAsConst(m_edicoes))
        nomes << e->text();
    emit insConfigGrupoPonto(this, juntarNomesGrupos(nomes));
    accept();
}

// Groups 1 and 2 are emptied too; the next complete reply writes their fixed names again.
void frmConfigGrupoPonto::limpar()
{
    SLOG("frmConfigGrupoPonto::limpar", SDebug::ENTRADA, " %s\n", "limpar()");
    for (QLineEdit* e : qAsConst(m_edicoes))
        e->clear();
    ui->btnSalvar->setEnabled(false);
}
