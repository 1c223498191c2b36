/*
 * Serves several log reports with one reused dialog: the code carried by the menu action picks a
 * kCodigos entry, which decides the title, the filter rows and the values sent. mostrar prepares
 * each use and asks for the combo lists, whose answers arrive later in getLoginsOk and
 * getAcaoEmbarcadaKRX600Ok. Pressing Ok freezes the choices in m_pendente and emits report;
 * reportOk sends them on the connection it is given and closes the dialog.
 */
#include "frmlog.h"
#include "ui_dlglog.h"

#include "cliconf.h"
#include "dadosveiculo.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "tcpclient.h"

#include <QAction>
#include <QDateTime>

namespace {

// MM is the month and mm the minutes; hh without an AM/PM mark counts 24 hours, so three in the
// afternoon is written 15:00:00.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy hh:mm:ss");

// clang-format off
const frmLog::codigoLog kCodigos[] = {
    {27, QT_TRANSLATE_NOOP("frmLog", "Log de associação de veículos"), true, false, "vl"},
    {28, QT_TRANSLATE_NOOP("frmLog", "Log de erro ao embarcar ação embarcada ZPT"), true, true, "va"},
    {29, QT_TRANSLATE_NOOP("frmLog", "Log de tempo de expiração de comando GPRS e satelital"), false, false, ""},
    {30, QT_TRANSLATE_NOOP("frmLog", "Log de configuração de restrição de condição e ação de alerta e ação embarcada"), false, false, ""},
    // The fourth value comes from the hidden embedded-action combo: empty until a code-28 use filled it.
    {46, QT_TRANSLATE_NOOP("frmLog", "Log de associação de Grupos de veículos"), true, false, "va"},
};
// clang-format on

// Any other code: no title, no filter row, the dates and the quantity.
const frmLog::codigoLog kOutro = {0, "", false, false, ""};

QString valorDe(const QComboBox* c) { return c->currentData(Qt::UserRole).toString(); }

} // namespace

// The prefix is joined by literal concatenation, so the argument has to be a string literal.
#define ENTRADA(texto) SLOG("frmLog::" texto, SDebug::ENTRADA, " %s\n", texto "()")

// The result points to static data and is never null, so callers use it untested. An unlisted code
// gets kOutro, whose own codigo is 0 and not the code asked for.
const frmLog::codigoLog* frmLog::descricao(quint32 codigo)
{
    for (const codigoLog& c : kCodigos)
        if (c.codigo == codigo)
            return &c;
    return &kOutro;
}

frmLog::frmLog(QWidget* parent, cliConf* conf_) : QDialog(parent), ui(new Ui::dlgLog), conf(conf_)
{
    SLOG("frmLog::frmLog", SDebug::ENTRADA, " %s\n", "frmLog::frmLog()");
    ui->setupUi(this);
    // The item's data, 1, becomes the tipo of the request in on_btnOk_clicked.
    ui->cmbFormato->addItem(QIcon(QStringLiteral(":/main/imagens/rel_html.png")), tr("html"), 1);
}

frmLog::~frmLog()
{
    SLOG("frmLog::~frmLog", SDebug::ENTRADA, " %s\n", "frmLog::~frmLog()");
    delete ui;
}

// The reply slots ask this first: a ticket is ours only when its command names this dialog as the
// requester.
bool frmLog::minhaResposta(uint16_t ticket) const
{
    const stComando c = conf ? conf->getComando(ticket) : stComando();
    return c.solicitante && c.solicitante.data() == this;
}

void frmLog::mostrar(QAction* act)
{
    ENTRADA("mostrar");
    if (!act)
        return;
    // A request still waiting for its connection belongs to the previous use.
    m_pendente = pedido();
    // Action data that is no number gives 0, which descricao answers with kOutro.
    m_codigo = act->data().toUInt();
    const codigoLog* d = descricao(m_codigo);
    // The previous log may have left its rows visible, so they are hidden before this one's are
    // shown.
    for (QWidget* w : {static_cast<QWidget*>(ui->lblVeiculo), static_cast<QWidget*>(ui->cmbVeiculo),
                       static_cast<QWidget*>(ui->lblLogin), static_cast<QWidget*>(ui->cmbLogin),
                       static_cast<QWidget*>(ui->lblAcaoEmbarcadaZPT), static_cast<QWidget*>(ui->cmbAcaoEmbarcadaZPT)})
        w->hide();
    ui->spbQuantidade->setValue(10);
    // One reading of the clock serves both ends, so the range runs from this time yesterday to
    // now.
    const QDateTime agora = QDateTime::currentDateTime();
    ui->dtedtDataFinal->setDateTime(agora);
    ui->dtedtDataInicial->setDateTime(agora.addDays(-1));
    ui->cmbVeiculo->clear();
    ui->cmbVeiculo->addItem(tr("Todos"), QStringLiteral("%"));
    if (conf)
        for (const dadosVeiculo& v : conf->getVeiculos())
            ui->cmbVeiculo->addItem(v.getPlaca(), uint(v.getVeioid()));
    // Asked at each opening, whatever the log; code 27 sends the value of the combo this fills.
    emit getLogins(this);
    if (d->veiculo) {
        ui->lblVeiculo->show();
        ui->cmbVeiculo->show();
    }
    if (d->acao) {
        ui->lblAcaoEmbarcadaZPT->show();
        ui->cmbAcaoEmbarcadaZPT->show();
        emit getAcaoEmbarcadaKRX600(this);
    }
    // The table holds untranslated titles marked for the "frmLog" context; they are translated
    // here, at each opening.
    setWindowTitle(tr(d->titulo));
    setMinimumWidth(770);
    // Fitted to the rows this log shows, whatever the previous one showed: the layouts are read
    // again now (not at the event loop's next pass), and the least height the previous rows
    // asked for goes with them, so no gap is left and the Ok button stands right under the rows.
    ui->grbFiltros->layout()->invalidate();
    ui->grbFiltros->updateGeometry();
    layout()->activate();
    adjustSize();
    show();
}

void frmLog::reject()
{
    ENTRADA("reject");
    m_codigo = 0;
    // A connection that becomes ready later sends nothing.
    m_pendente = pedido();
    QDialog::reject();
}

void frmLog::getLoginsOk(uint16_t ticket)
{
    ENTRADA("getLoginsOk");
    if (!minhaResposta(ticket))
        return;
    ui->cmbLogin->clear();
    ui->cmbLogin->addItem(tr("Todos"), QStringLiteral("%"));
    const QList<QStringList> linhas = conf->getLogins();
    // Row 0 is skipped, unlike in the embedded-action list. Column 1 is shown and column 0 is the
    // value sent; a row with fewer than two columns is left out.
    for (int i = 1; i < linhas.size(); ++i)
        if (linhas.at(i).size() >= 2)
            ui->cmbLogin->addItem(linhas.at(i).at(1), linhas.at(i).at(0));
}

void frmLog::getAcaoEmbarcadaKRX600Ok(uint16_t ticket)
{
    ENTRADA("getAcaoEmbarcadaKRX600Ok");
    if (!minhaResposta(ticket))
        return;
    ui->cmbAcaoEmbarcadaZPT->clear();
    ui->cmbAcaoEmbarcadaZPT->addItem(tr("Todos"), QStringLiteral("%"));
    for (const QStringList& l : conf->getAcaoEmbarcadaKRX600())
        if (l.size() >= 2)
            ui->cmbAcaoEmbarcadaZPT->addItem(l.at(1), l.at(0));
}

// Linked by its name when setupUi runs, so renaming this slot or the button btnOk would break the
// link.
void frmLog::on_btnOk_clicked()
{
    ENTRADA("on_btnOk_clicked");
    const QDateTime inicio = ui->dtedtDataInicial->dateTime();
    const QDateTime fim = ui->dtedtDataFinal->dateTime();
    // Equal dates pass; only a start later than the end is refused.
    if (inicio > fim) {
        InterfaceUsuario::informacao(nullptr, tr("Aviso"), tr("A data inicial deverá ser inferior a data final!"));
        return;
    }
    pedido p;
    p.codigo = m_codigo;
    p.valores << inicio.toString(kFormatoData) << fim.toString(kFormatoData);
    // Each letter adds one value in order. Code 27, "vl", gives start, end, vehicle, login and
    // quantity; an empty string gives start, end and quantity.
    for (const char* v = descricao(m_codigo)->valores; *v; ++v) {
        if (*v == 'v')
            p.valores << valorDe(ui->cmbVeiculo);
        else if (*v == 'l')
            p.valores << valorDe(ui->cmbLogin);
        else
            p.valores << valorDe(ui->cmbAcaoEmbarcadaZPT);
    }
    p.valores << QString::number(ui->spbQuantidade->value());
    // One 's' per value, so this has to follow the last append: five values give "sssss".
    p.tipos = QString(p.valores.size(), QLatin1Char('s'));
    p.tipo = quint8(ui->cmbFormato->currentData(Qt::UserRole).toUInt());
    p.ativo = true;
    // Stored before the signal, because reportOk reads it and may run while report is still being
    // emitted.
    m_pendente = p;
    emit report(this);
}

void frmLog::reportOk(uint16_t ticket, tcpClient* tcpcTemp)
{
    ENTRADA("reportOk");
    if (!minhaResposta(ticket))
        return;
    SLOG("frmLog::reportOk", SDebug::ENTRADA, " %s\n", "continuando");
    if (!m_pendente.ativo || !tcpcTemp) {
        SLOG("frmLog::reportOk", SDebug::ENTRADA, " %s\n", "nenhum pedido pendente: nada enviado");
        return;
    }
    // Copied and cleared before sending, so a second connection finds nothing pending and the
    // request goes out once.
    const pedido p = m_pendente;
    m_pendente = pedido();
    tcpcTemp->getRelatorio2(this, p.codigo, 0, p.tipos, p.valores, p.tipo);
    reject();
}
