/*
 * Lets the operator name the area groups, with the server keeping the names. show() only checks
 * the right and emits the request; the window appears when getConfigGrupoAreasZptOk accepts the
 * reply and has filled the edits. Saving reads the edits back in group order, joins them into one
 * string, emits it and closes the dialog. The edits and the text table are both indexed by group
 * number minus one, so their orders must agree.
 */
#include "frmconfiggrupoareaszpt.h"
#include "ui_dlgconfiggrupoareaszpt.h"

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
constexpr quint64 kDireitoJanela = 1ULL << 22;
constexpr quint32 kPedirNomes = 226;
// Edits of groups below this number are disabled, and a reply never puts the server's text in
// them.
constexpr int kPrimeiroEditavel = 6;

// Per group: the fixed name (groups 1 and 2), and the default text saved for an empty edit.
struct textoGrupo
{
    const char* fixo;
    const char* padrao;
};
// Row 0 is group 1. The texts are only marked here and go through tr() when used, so they follow
// the language in use at that time.
const textoGrupo kTextos[] = {
    {QT_TRANSLATE_NOOP("frmConfigGrupoAreasZpt", "ÁREA DE RISCO"), QT_TRANSLATE_NOOP("frmConfigGrupoAreasZpt", "GrupoAreasZpt01")},
    {QT_TRANSLATE_NOOP("frmConfigGrupoAreasZpt", "CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)"),
     QT_TRANSLATE_NOOP("frmConfigGrupoAreasZpt", "GrupoAreasZpt02")},
    {nullptr, QT_TRANSLATE_NOOP("frmConfigGrupoAreasZpt", "GrupoAreasZpt03")},
    {nullptr, QT_TRANSLATE_NOOP("frmConfigGrupoAreasZpt", "GrupoAreasZpt04")},
    {nullptr, QT_TRANSLATE_NOOP("frmConfigGrupoAreasZpt", "GrupoAreasZpt05")},
    {nullptr, QT_TRANSLATE_NOOP("frmConfigGrupoAreasZpt", "GrupoAreasZpt06")},
    {nullptr, QT_TRANSLATE_NOOP("frmConfigGrupoAreasZpt", "GrupoAreasZpt07")},
    {nullptr, QT_TRANSLATE_NOOP("frmConfigGrupoAreasZpt", "GrupoAreasZpt08")},
    {nullptr, QT_TRANSLATE_NOOP("frmConfigGrupoAreasZpt", "GrupoAreasZpt09")},
    {nullptr, QT_TRANSLATE_NOOP("frmConfigGrupoAreasZpt", "GrupoAreasZpt10")},
    {nullptr, QT_TRANSLATE_NOOP("frmConfigGrupoAreasZpt", "GrupoAreasZpt11")},
    {nullptr, QT_TRANSLATE_NOOP("frmConfigGrupoAreasZpt", "GrupoAreasZpt12")},
    {nullptr, QT_TRANSLATE_NOOP("frmConfigGrupoAreasZpt", "GrupoAreasZpt13")},
    {nullptr, QT_TRANSLATE_NOOP("frmConfigGrupoAreasZpt", "GrupoAreasZpt14")},
    {nullptr, QT_TRANSLATE_NOOP("frmConfigGrupoAreasZpt", "GrupoAreasZpt15")},
};
// Group numbers up to kQuantidadeGruposNomeados index this table; a missing row would mean a read
// past its end.
static_assert(sizeof(kTextos) / sizeof(kTextos[0]) == kQuantidadeGruposNomeados, "one row per group");
} // namespace

frmConfigGrupoAreasZpt::frmConfigGrupoAreasZpt(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::dlgConfigGrupoAreasZpt), m_conf(conf)
{
    ui->setupUi(this);
    m_edicoes = {ui->edtGrpAreas01, ui->edtGrpAreas02, ui->edtGrpAreas03, ui->edtGrpAreas04, ui->edtGrpAreas05,
                 ui->edtGrpAreas06, ui->edtGrpAreas07, ui->edtGrpAreas08, ui->edtGrpAreas09, ui->edtGrpAreas10,
                 ui->edtGrpAreas11, ui->edtGrpAreas12, ui->edtGrpAreas13, ui->edtGrpAreas14, ui->edtGrpAreas15};
    // Accepts letters without accents, digits, white space and ! ? * . ( ) - _, and also an empty
    // text. It limits typing only: setText bypasses the validator, which is how "ÁREA DE RISCO"
    // can stand in an edit.
    const QRegularExpression padrao(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)"));
    for (int g = 1; g <= m_edicoes.size(); ++g) {
        QLineEdit* e = m_edicoes.at(g - 1);
        e->setValidator(new QRegularExpressionValidator(padrao, this));
        e->setEnabled(g >= kPrimeiroEditavel);
    }
    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    SLOG("frmConfigGrupoAreasZpt::frmConfigGrupoAreasZpt", SDebug::ENTRADA, " %s\n", "> Criando objeto");
}

// The range is tested before the table is read, so 0 or 16 gives an empty string, just as a group
// without a fixed name does.
QString frmConfigGrupoAreasZpt::nomeFixo(int grupo)
{
    if (grupo < 1 || grupo > kQuantidadeGruposNomeados || !kTextos[grupo - 1].fixo)
        return QString();
    return tr(kTextos[grupo - 1].fixo);
}

frmConfigGrupoAreasZpt::~frmConfigGrupoAreasZpt()
{
    delete ui;
}

// QWidget::show is not virtual: called through a base class pointer, the window would open with
// neither the right check nor the request.
void frmConfigGrupoAreasZpt::show()
{
    SLOG("frmConfigGrupoAreasZpt::show", SDebug::ENTRADA, " %s\n", "show()");
    if (!apoioJanelas::exigirDireito(m_conf, kDireitoJanela, tr("Restrição de acesso")))
        return;
    emit getConfigGrupoAreasZpt(this);
}

void frmConfigGrupoAreasZpt::getConfigGrupoAreasZptOk(uint16_t ticket, QStringList stlConfig)
{
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kPedirNomes))
        return;
    // With any other number of names the edits keep what they held, and the window still opens,
    // along with the message.
    if (stlConfig.size() == kQuantidadeGruposNomeados) {
        for (int g = 1; g <= kQuantidadeGruposNomeados; ++g) {
            QLineEdit* e = m_edicoes.at(g - 1);
            if (kTextos[g - 1].fixo)
                e->setText(tr(kTextos[g - 1].fixo));
            else if (g < kPrimeiroEditavel)
                e->clear();
            else
                e->setText(stlConfig.at(g - 1));
        }
    } else {
        sessaoLogin::depoisDasLeituras(this, [this] {
            InterfaceUsuario::informacao(this, windowTitle(), tr("Erro na recepção dos nomes dos grupos de áreas!"));
        });
    }
    QDialog::show();
}

void frmConfigGrupoAreasZpt::on_btnSalvar_clicked()
{
    QStringList nomes;
    for (int g = 1; g <= m_edicoes.size(); ++g) {
        QLineEdit* e = m_edicoes.at(g - 1);
        // Only a truly empty text gets the default; one made of spaces is kept. The edit is filled
        // first because the line below reads the name from it.
        if (e->text().isEmpty())
            e->setText(tr(kTextos[g - 1].padrao));
        nomes << e->text();
    }
    emit insConfigGrupoAreasZpt(this, juntarNomesGrupos(nomes));
    accept();
}
