/*
 * Shows one driver group in a form whose behaviour depends on a mode text given at construction.
 * The constructor adapts the button, the name field and the client selector to the mode, and
 * settles which client the group belongs to. Saving runs verificar first, then emits the request
 * that fits the mode to cliConf and closes without waiting for an answer.
 */
#include "frmcadgrupoedit.h"
#include "ui_frmcadgrupoedit.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "interfaceusuario.h"

#include <QRegExpValidator>

namespace {

// The modes and what "Salvar" turns into.
struct modoEditor
{
    const char* tipo;
    const char* botao;
    const char* icone;
};

// The first entry is also the fallback mode. The captions are only marked for translation here;
// tr() in the constructor looks them up when the dialog is built.
const modoEditor kModos[] = {
    {"novo", QT_TRANSLATE_NOOP("frmCadGrupoEdit", "Salvar"), ":/main/imagens/salvar.png"},
    {"editar", QT_TRANSLATE_NOOP("frmCadGrupoEdit", "Editar"), ":/main/imagens/editar.png"},
    {"excluir", QT_TRANSLATE_NOOP("frmCadGrupoEdit", "Excluir"), ":/main/imagens/excluir.png"},
};

} // namespace

frmCadGrupoEdit::frmCadGrupoEdit(QWidget* parent, cliConf* conf_, int32_t idGrupo, const QString& nomeGrupo,
                                 const QString& tipo)
    : QDialog(parent), ui(new Ui::frmCadGrupoEdit), conf(conf_), m_tipo(tipo), m_idGrupo(idGrupo),
      m_nomeGrupo(nomeGrupo)
{
    ui->setupUi(this);
    ui->ledGrupo->setFocus();
    const modoEditor* modo = &kModos[0];
    for (const modoEditor& m : kModos)
        if (m_tipo == QLatin1String(m.tipo))
            modo = &m;
    // A mode text found in no entry becomes "novo", so the later comparisons of m_tipo meet one of
    // the three known values.
    m_tipo = QLatin1String(modo->tipo);
    if (modo != &kModos[0]) {
        ui->btnSalvar->setText(tr(modo->botao));
        ui->btnSalvar->setIcon(QIcon(QLatin1String(modo->icone)));
    }
    if (m_tipo == QLatin1String("excluir"))
        ui->ledGrupo->setEnabled(false);
    // The name must begin with a letter, digit or underscore, and spaces may follow: "Grupo 1" can
    // be typed, " Grupo" cannot.
    ui->ledGrupo->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("\\w+[\\w\\s]*"), Qt::CaseSensitive, QRegExp::RegExp), this));
    ui->ledGrupo->setText(m_nomeGrupo);

    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // These connections must come before the getMotoristaGrupo emitted further down: a signal sent
    // from the constructor reaches no connection made by the caller afterwards.
    connect(this, &frmCadGrupoEdit::salvarEditarGrupoMotorista, conf, &cliConf::salvarEditarGrupoMotorista);
    connect(this, &frmCadGrupoEdit::excluirGrupoMotorista, conf, &cliConf::excluirGrupoMotorista);
    connect(this, &frmCadGrupoEdit::getMotoristaGrupo, conf, &cliConf::getMotoristaGrupo);

    const bool novo = m_tipo == QLatin1String("novo");
    // The prompt takes index 0, so real clients start at 1; verificar relies on that to see that
    // none was chosen.
    if (conf->isGerenciadora() && novo) {
        ui->cbClientes->addItem(tr("Selecione..."), QVariant());
    } else {
        ui->lbCliente->hide();
        ui->cbClientes->hide();
    }
    // Filled even when hidden: without the prompt, index 0 is the first client, and a new group is
    // saved under it.
    for (const dadosCliente& c : conf->getClientes())
        ui->cbClientes->addItem(c.getNome(), c.getClioid());
    if (!novo) {
        // The group's own client: the first client of the hidden selector is not it when a
        // managing company has several.
        m_idCliente = int32_t(conf->getClienteGrupoMotorista(uint32_t(m_idGrupo)));
    }
    if (m_tipo == QLatin1String("excluir"))
        emit getMotoristaGrupo(this, m_idGrupo, m_idCliente);
    m_dataHora = QDateTime::currentDateTime();
    ui->ledGrupo->setFocus();
}

frmCadGrupoEdit::~frmCadGrupoEdit() { delete ui; }

bool frmCadGrupoEdit::verificar()
{
    struct verificacao
    {
        bool falha;
        const char* titulo;
        const char* texto;
        QWidget* foco;
    };
    const verificacao kVerificacoes[] = {
        {ui->cbClientes->currentIndex() == 0 && m_tipo == QLatin1String("novo") && conf->isGerenciadora(),
         QT_TR_NOOP("Campo deve ser informado"), QT_TR_NOOP("Cliente deve ser informado!"), ui->cbClientes},
        {ui->ledGrupo->text().isEmpty(), QT_TR_NOOP("Campo não pode ser em branco!"),
         QT_TR_NOOP("Nome do Grupo de Motorista deve ser informado!"), ui->ledGrupo},
    };
    // The checks are reported in table order, one at a time, and the focus goes to the field at
    // fault.
    for (const verificacao& v : kVerificacoes) {
        if (!v.falha)
            continue;
        InterfaceUsuario::critica(nullptr, tr(v.titulo), tr(v.texto));
        v.foco->setFocus();
        return false;
    }
    return true;
}

void frmCadGrupoEdit::on_btnSalvar_clicked()
{
    if (!verificar())
        return;
    if (m_tipo == QLatin1String("excluir")) {
        if (apoioJanelas::perguntar(this, tr("Excluir Grupo de Motorista"),
                                    tr("Tem certeza que deseja excluir o grupo de motorista?")))
            emit excluirGrupoMotorista(this, m_idCliente, m_idGrupo, m_dataHora);
    } else if (m_tipo == QLatin1String("editar")) {
        // Kept in the member so that nome() returns the name that was sent.
        m_nomeGrupo = ui->ledGrupo->text();
        emit salvarEditarGrupoMotorista(this, m_idCliente, m_idGrupo, m_nomeGrupo, m_dataHora);
    } else {
        m_idCliente = ui->cbClientes->currentData().toInt();
        m_nomeGrupo = ui->ledGrupo->text();
        // A group id of 0 marks a new group; its client comes from the selector, not from the
        // constructor.
        emit salvarEditarGrupoMotorista(this, m_idCliente, 0, m_nomeGrupo, m_dataHora);
    }
    accept();
}
