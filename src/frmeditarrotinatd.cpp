/*
 * Fills the form from one scheduled job, keeps the weekly total and the preview dates in step with
 * what the user enters, and writes the form back on save. The static functions hold the rules for
 * cells, dates and duplicates without touching a widget; the slots read the widgets, call them and
 * show the result. Two tables steer the rest: kColunas drives loading, marking and saving of the
 * column flags, and kTipos drives the comparison of jobs. A save runs in a fixed order: validar(),
 * gravar() into the caller's record, the comparison with the other jobs, then accept().
 */
#include "frmeditarrotinatd.h"
#include "ui_frmeditarrotinatd.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTime>

namespace
{
constexpr int kDias = 7;        // day cells, Monday to Sunday
constexpr int kColunaTotal = 7; // the week's total

const QString& textoDsr()
{
    static const QString t = QStringLiteral("DSR");
    return t;
}

// Seconds from 00:00 of a cell read as "h:m"; -1 when it does not read.
int segundosDaCelula(const QString& texto)
{
    // One or two digits are read on each side, so "8:05" and "08:05" both give 29100. "DSR" and
    // "25:00" are not times and give -1, which callers must tell apart from the 0 of "00:00".
    const QTime t = QTime::fromString(texto, QStringLiteral("h:m"));
    return t.isValid() ? QTime(0, 0).secsTo(t) : -1;
}

// What a save writes into each of the 70 column flags when an analytic journey report is
// requested: 1, the state of a check box of the form, or the flag of another index.
enum class origemColuna : quint8 { UM, CAIXA, SEGUE };
// One run of indexes, both ends included. Loading, marking and clearing use only 'de' for a CAIXA
// rule, so such a rule must cover a single index.
struct regraColuna
{
    int de;
    int ate;
    origemColuna origem;
    const char* caixa = nullptr; // CAIXA: the check box's object name
    int segue = -1;              // SEGUE: 1 when that index is 1
};

// The rules cover indexes 0 to 36 without gaps and gravar() applies them from top to bottom. A
// SEGUE rule must come after the index it follows, since it reads the value just written: 28
// follows 7 and 30 follows 9. Each check box name must match one in the form, because the result
// of findChild is used directly.
const regraColuna kColunas[] = {
    {0, 6, origemColuna::UM},
    {7, 7, origemColuna::CAIXA, "cb_espera_total_ana"},
    {8, 8, origemColuna::CAIXA, "cb_hr_noturna_ana"},
    {9, 9, origemColuna::CAIXA, "cb_hr_noturna_reduzida_ana"},
    {10, 10, origemColuna::UM},
    {11, 11, origemColuna::CAIXA, "cb_espera_trinta_ana"},
    {12, 19, origemColuna::UM},
    {20, 20, origemColuna::CAIXA, "cb_hr_trab_semana_ana"},
    {21, 21, origemColuna::CAIXA, "cb_hr_dirigida_semana_ana"},
    {22, 22, origemColuna::CAIXA, "cb_descanso_semanal_ana"},
    {23, 23, origemColuna::CAIXA, "cb_houve_troca_turno"},
    {24, 27, origemColuna::UM},
    {28, 28, origemColuna::SEGUE, nullptr, 7},
    {29, 29, origemColuna::UM},
    {30, 30, origemColuna::SEGUE, nullptr, 9},
    {31, 36, origemColuna::UM},
};
// These two flags sit outside kColunas: they mirror the consolidated journey check boxes directly
// and are also read by kTipos as "requested" flags. PDF comes before CSV here.
constexpr int kColunaConsolidadoPdf = 37;
constexpr int kColunaConsolidadoCsv = 38;
constexpr int kPrimeiraColunaConsolidado = 39;

// The optional columns compared between two journey reports (index 23 is not).
constexpr int kOpcionaisComparados[] = {7, 8, 9, 11, 20, 21, 22};

using campoRotina = quint8 (*)(const stRotinaAgendada&);
// One kind of report in one format. 'pedido' reads the flag that requests it, so a lambda without
// captures is enough for each kind.
struct tipoRelatorio
{
    campoRotina pedido;
    bool mesmoPorMotorista; // the per-driver flag must be equal too
    bool mesmasColunas;     // the compared optional columns must be equal too
    const char* rotulo;     // shown as is: not translated
};

// relatorioDuplicado() reports the first match, so this order decides which label the user sees
// when two jobs share several kinds.
const tipoRelatorio kTipos[] = {
    {[](const stRotinaAgendada& r) { return r.analiticoCsv; }, false, false, "Analítico CSV"},
    {[](const stRotinaAgendada& r) { return r.analiticoPdf; }, false, false, "Analítico PDF"},
    {[](const stRotinaAgendada& r) { return r.consolidadoCsv; }, false, false, "Consolidado CSV"},
    {[](const stRotinaAgendada& r) { return r.consolidadoPdf; }, false, false, "Consolidado PDF"},
    {[](const stRotinaAgendada& r) { return r.eventoCsv; }, true, false, "Relatório por evento CSV"},
    {[](const stRotinaAgendada& r) { return r.eventoPdf; }, true, false, "Relatório por evento PDF"},
    {[](const stRotinaAgendada& r) { return r.detalhadoCsv; }, false, false, "Detalhado CSV"},
    {[](const stRotinaAgendada& r) { return r.detalhadoPdf; }, false, false, "Detalhado PDF"},
    {[](const stRotinaAgendada& r) { return r.analiticoColunasCsv; }, false, true, "Analítico de jornada CSV"},
    {[](const stRotinaAgendada& r) { return r.analiticoColunasPdf; }, false, true, "Analítico de jornada PDF"},
    {[](const stRotinaAgendada& r) { return r.colunas[kColunaConsolidadoCsv]; }, false, true, "Consolidado de jornada CSV"},
    {[](const stRotinaAgendada& r) { return r.colunas[kColunaConsolidadoPdf]; }, false, true, "Consolidado de jornada PDF"},
};

// The number a day combo shows: 0 for its empty entry, -1 without a current entry.
int diaDoCombo(const QComboBox* c)
{
    // Without this test a combo with no current entry would give 0 through its empty data and look
    // like the empty entry.
    return c->currentIndex() < 0 ? -1 : c->currentData().toInt();
}

QString textoData(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Day 'dia' of the month of 'd' (null when that day does not exist).
QDate noDia(const QDate& d, int dia)
{
    // QDate refuses day 0 and days past the month's end, so noDia(April, 31) is null, and the
    // empty entry's 0 also ends up as a null date.
    return d.isValid() ? QDate(d.year(), d.month(), dia) : QDate();
}
} // namespace

// Accepts a null 'rotina' and a null 'conf': the title is then that of a new job, and the combos
// hold just their fixed entries.
frmEditarRotinaTD::frmEditarRotinaTD(QWidget* parent, cliConf* conf, stRotinaAgendada* rotina,
                                     QList<stRotinaAgendada>* rotinas)
    : QDialog(parent), ui(new Ui::frmEditarRotinaTD), conf(conf), rotina(rotina), rotinas(rotinas)
{
    ui->setupUi(this);
    // The days' titles whole in every language.
    apoioJanelas::alargarAosTitulos(ui->twJornadaDiaria);
    // Must come before carregarRotina(), which selects entries by their data and would find none
    // in empty combos.
    carregarCombos();
    if (conf && conf->isGerenciadora())
        ui->cbGerarAjustes->hide();
    const bool existente = rotina && rotina->id != 0;
    setWindowTitle(tr("Agendamento Mensal Tempo de Direção - %1").arg(existente ? rotina->nome : tr("Novo Agendamento")));
    if (existente)
        carregarRotina();
    else
        habilitarPorMotorista();
    ui->tabWidget->setCurrentIndex(0);
}

frmEditarRotinaTD::~frmEditarRotinaTD()
{
    delete ui;
}

// ---- pure rules ---------------------------------------------------------------------------

QString frmEditarRotinaTD::lerCelulaDia(const QString& texto)
{
    // The result reads back as itself, and the cell's change handler relies on this to stop. "dsr"
    // gives "DSR", "7:5" gives "07:05" and "25:00" gives "00:00".
    if (texto.isEmpty() || texto.toUpper() == textoDsr())
        return textoDsr();
    // A text without a colon is taken as whole hours, so "8" becomes "08:00".
    const QTime t = QTime::fromString(texto, texto.contains(QLatin1Char(':')) ? QStringLiteral("h:m") : QStringLiteral("h"));
    return t.isValid() ? t.toString(QStringLiteral("hh:mm")) : QStringLiteral("00:00");
}

QString frmEditarRotinaTD::totalJornada(const QStringList& celulas)
{
    // Adds seconds and splits them only at the end. Five cells of "08:48" are 5 x 31680 = 158400
    // s, shown as "44:00"; a "DSR" cell reads as -1 and is left out.
    qint64 total = 0;
    for (const QString& c : celulas) {
        const int s = segundosDaCelula(c);
        if (s > 0)
            total += s;
    }
    return QString::asprintf("%d:%.2d", int(total / 3600), int(total % 3600 / 60));
}

// Works backwards: the processing date first, then the end of the period, then its start, stopping
// at the first one that cannot be formed. On 10 March with P=5, I=1 and F=31, processing falls on
// 5 April and the period is 1 to 31 March.
frmEditarRotinaTD::datasPrevia frmEditarRotinaTD::atualizarDatas(const QDate& hoje, int P, int I, int F)
{
    datasPrevia d;
    if (P < 0)
        return d;
    // On the processing day itself the preview already moves on to the next month.
    QDate a = hoje.day() >= P ? hoje.addMonths(1) : hoje;
    // When the month is too short for P, processing moves to the 1st of the following month, while
    // the period is still counted from the short month. On 10 April with P=31, processing is 1 May
    // and 'a' becomes 30 April.
    if (P > a.daysInMonth()) {
        d.processamento = QDate(a.year(), a.month(), 1).addMonths(1);
        a = QDate(a.year(), a.month(), a.daysInMonth());
    } else {
        d.processamento = noDia(a, P);
        a = d.processamento;
    }
    if (F < 0 || !a.isValid())
        return d;
    // An end day on or after the processing day belongs to the month before; an earlier one stays
    // in the same month.
    QDate e = F >= P ? a.addMonths(-1) : a;
    // Caps the end day at the month's last day, so 31 in April gives the 30th. F=0 gives a null
    // date, and the start is then left null too.
    e = noDia(e, qMin(F, e.daysInMonth()));
    d.fim = e;
    if (I < 0 || !e.isValid())
        return d;
    QDate s = e;
    if (I != F) {
        if (I > F)
            s = s.addMonths(-1);
        // A start day missing from its month becomes the 1st of the next one. With I=30 and an end
        // on 15 March, February has no day 30, so the period starts on 1 March.
        if (I > s.daysInMonth()) {
            I = 1;
            s = s.addMonths(1);
        }
        s = noDia(s, I);
        // The step above can jump past the end: I=30 and F=31 in a 28-day February give a start of
        // 1 March against an end of 28 February. The start is then pulled back to the end.
        if (s.isValid() && s > e)
            s = e;
    }
    d.inicio = s;
    return d;
}

QString frmEditarRotinaTD::relatorioDuplicado(const stRotinaAgendada& rotina, const stRotinaAgendada& outra)
{
    // The name, the processing day and the weekly hours are not compared, so jobs that differ only
    // in those can still repeat each other.
    if (rotina.diaInicial != outra.diaInicial || rotina.diaFinal != outra.diaFinal
        || rotina.tabelaFeriados != outra.tabelaFeriados || rotina.grupoMotoristas != outra.grupoMotoristas
        || rotina.gerarAjustes != outra.gerarAjustes)
        return QString();
    // Worked out once for the pair, but it counts only for the kinds with 'mesmasColunas', the
    // journey reports.
    bool colunasIguais = true;
    for (int i : kOpcionaisComparados)
        colunasIguais = colunasIguais && rotina.colunas[i] == outra.colunas[i];
    for (const tipoRelatorio& t : kTipos) {
        if (!t.pedido(rotina) || !t.pedido(outra))
            continue;
        if (t.mesmoPorMotorista && rotina.eventoPorMotorista != outra.eventoPorMotorista)
            continue;
        if (t.mesmasColunas && !colunasIguais)
            continue;
        return QString::fromUtf8(t.rotulo);
    }
    return QString();
}

// ---- the form -----------------------------------------------------------------------------

void frmEditarRotinaTD::carregarCombos()
{
    ui->lbDataProc->clear();
    ui->lbDataIni->clear();
    ui->lbDataFim->clear();
    // Adding the first entry makes it current and would signal a change; the blocker keeps the
    // date slots quiet while the lists are built. Each entry carries its day as data, with 0 for
    // the empty one.
    for (QComboBox* c : {ui->cbDiaProc, ui->cbDiaIni, ui->cbDiaFim}) {
        const QSignalBlocker b(c);
        c->addItem(QString(), 0);
        for (int dia = 1; dia <= 31; ++dia)
            c->addItem(QString::number(dia), dia);
    }
    ui->cbMotoGrupos->addItem(tr("Todos os Motoristas"), 0);
    ui->cbFeriados->addItem(tr("Não considerar feriados"), 0);
    if (!conf)
        return;
    const QList<QStringList> grupos = conf->getGrupoMotorista();
    // Starts at index 1, so the first row is not offered. A row needs two fields, the id at 0 and
    // the name at 1, or it is skipped.
    for (int i = 1; i < grupos.size(); ++i)
        if (grupos.at(i).size() >= 2)
            ui->cbMotoGrupos->addItem(grupos.at(i).at(1), grupos.at(i).at(0).toInt());
    const QMap<int, QString> feriados = conf->getGruposFeriado();
    for (auto it = feriados.cbegin(); it != feriados.cend(); ++it)
        ui->cbFeriados->addItem(it.value(), it.key());
}

// findData returns -1 for a value that has no entry, for instance a driver group no longer listed.
// The combo is then left without a selection, which validar() refuses for the group and the days.
void frmEditarRotinaTD::carregarRotina()
{
    const stRotinaAgendada& r = *rotina;
    ui->cbDiaProc->setCurrentIndex(ui->cbDiaProc->findData(r.diaProcessamento));
    ui->cbDiaIni->setCurrentIndex(ui->cbDiaIni->findData(r.diaInicial));
    ui->cbDiaFim->setCurrentIndex(ui->cbDiaFim->findData(r.diaFinal));
    ui->leNome->setText(r.nome);
    // The order matters. Checking a box runs its slot, and habilitarPorMotorista() unchecks the
    // per-driver box while both event boxes are off, so the two event boxes must be set before it.
    const struct
    {
        QCheckBox* caixa;
        quint8 valor;
    } caixas[] = {{ui->cbAnaCSV, r.analiticoCsv},           {ui->cbAnaPDF, r.analiticoPdf},
                  {ui->cbConCSV, r.consolidadoCsv},         {ui->cbConPDF, r.consolidadoPdf},
                  {ui->cbEventoCSV, r.eventoCsv},           {ui->cbEventoPDF, r.eventoPdf},
                  {ui->cbEventoPorMotorista, r.eventoPorMotorista}, {ui->cbDetalhadoCSV, r.detalhadoCsv},
                  {ui->cbDetalhadoPDF, r.detalhadoPdf},     {ui->cbGerarAjustes, r.gerarAjustes},
                  {ui->cb_csv_ana, r.analiticoColunasCsv},  {ui->cb_pdf_ana, r.analiticoColunasPdf},
                  {ui->cb_pdf_cons, r.colunas[kColunaConsolidadoPdf]},
                  {ui->cb_csv_cons, r.colunas[kColunaConsolidadoCsv]}};
    for (const auto& c : caixas)
        c.caixa->setChecked(c.valor != 0);
    // Needed when no event box changed state above, since no slot has run then and the per-driver
    // box would keep its initial enabled state.
    habilitarPorMotorista();
    ui->cbMotoGrupos->setCurrentIndex(ui->cbMotoGrupos->findData(r.grupoMotoristas));
    ui->cbFeriados->setCurrentIndex(ui->cbFeriados->findData(r.tabelaFeriados));
    for (int dia = 0; dia < kDias; ++dia) {
        // A negative value marks the rest day; others are seconds from midnight, so 30600 shows as
        // "08:30".
        const QString texto = r.jornada[dia] < 0 ? textoDsr()
                                                 : QTime(0, 0).addSecs(r.jornada[dia]).toString(QStringLiteral("hh:mm"));
        ui->twJornadaDiaria->item(0, dia)->setText(texto);
    }
    // In a loaded job the total cell is closed to typing, as its text is derived from the day
    // cells.
    if (QTableWidgetItem* total = ui->twJornadaDiaria->item(0, kColunaTotal))
        total->setFlags(total->flags() & ~Qt::ItemIsEditable);
    // The form has no field for this value, so it is kept here for gravar() to write back
    // unchanged.
    valorExtra = r.valorExtra;
    for (const regraColuna& c : kColunas)
        if (c.origem == origemColuna::CAIXA)
            findChild<QCheckBox*>(QLatin1String(c.caixa))->setChecked(r.colunas[c.de] != 0);
    // Refreshes the preview once all three days are set, even if the combos already stood on those
    // entries and signalled nothing.
    atualizarDatas();
}

void frmEditarRotinaTD::on_twJornadaDiaria_itemChanged(QTableWidgetItem* item)
{
    // Leaving out the total column also stops the setText at the end of this slot from starting
    // another pass.
    if (!item || item->column() == kColunaTotal)
        return;
    const QString texto = lerCelulaDia(item->text());
    // Typing "8" writes "08:00", which calls this slot again; that pass finds the text already in
    // its final form and writes nothing more to the cell.
    if (texto != item->text())
        item->setText(texto); // settles in one more pass
    QStringList celulas;
    for (int dia = 0; dia < kDias; ++dia)
        if (const QTableWidgetItem* c = ui->twJornadaDiaria->item(0, dia))
            celulas << c->text();
    if (QTableWidgetItem* total = ui->twJornadaDiaria->item(0, kColunaTotal))
        total->setText(totalJornada(celulas));
}

void frmEditarRotinaTD::atualizarDatas()
{
    const datasPrevia d = atualizarDatas(QDate::currentDate(), diaDoCombo(ui->cbDiaProc), diaDoCombo(ui->cbDiaIni),
                                         diaDoCombo(ui->cbDiaFim));
    ui->lbDataProc->setText(textoData(d.processamento));
    ui->lbDataFim->setText(textoData(d.fim));
    ui->lbDataIni->setText(textoData(d.inicio));
}

void frmEditarRotinaTD::on_cbDiaProc_currentIndexChanged(const QString& texto)
{
    // The empty entry does not start a recalculation; the labels keep their dates until a numbered
    // day is chosen.
    if (!texto.isEmpty())
        atualizarDatas();
}

void frmEditarRotinaTD::on_cbDiaIni_currentIndexChanged(const QString& texto)
{
    if (!texto.isEmpty())
        atualizarDatas();
}

void frmEditarRotinaTD::on_cbDiaFim_currentIndexChanged(const QString& texto)
{
    if (!texto.isEmpty())
        atualizarDatas();
}

void frmEditarRotinaTD::habilitarPorMotorista()
{
    // Keeps the per-driver option tied to the event reports. It is unchecked as well as disabled,
    // so a save cannot carry it without an event report. Unchecking may run this method once more
    // through the box's own slot, which then changes nothing.
    if (!ui->cbEventoCSV->isChecked() && !ui->cbEventoPDF->isChecked()) {
        ui->cbEventoPorMotorista->setChecked(false);
        ui->cbEventoPorMotorista->setEnabled(false);
    } else {
        ui->cbEventoPorMotorista->setEnabled(true);
    }
}

void frmEditarRotinaTD::on_cbEventoPDF_stateChanged(int)
{
    habilitarPorMotorista();
}

void frmEditarRotinaTD::on_cbEventoCSV_stateChanged(int)
{
    habilitarPorMotorista();
}

void frmEditarRotinaTD::on_cbEventoPorMotorista_stateChanged(int)
{
    habilitarPorMotorista();
}

void frmEditarRotinaTD::marcarOpcionais(bool marcar)
{
    (marcar ? ui->rb_desmarcar_todos : ui->rb_marcar_todos)->setChecked(false);
    ui->cb_csv_ana->setChecked(marcar);
    ui->cb_pdf_ana->setChecked(marcar);
    // Takes the boxes from the same table that loads and saves them, so a new CAIXA rule is
    // covered here without further change.
    for (const regraColuna& c : kColunas)
        if (c.origem == origemColuna::CAIXA)
            findChild<QCheckBox*>(QLatin1String(c.caixa))->setChecked(marcar);
}

void frmEditarRotinaTD::on_rb_marcar_todos_clicked()
{
    // Runs on a user's click. setChecked does not emit clicked, so releasing the opposite button
    // in marcarOpcionais() cannot call the other slot.
    marcarOpcionais(true);
}

void frmEditarRotinaTD::on_rb_desmarcar_todos_clicked()
{
    marcarOpcionais(false);
}

void frmEditarRotinaTD::on_btnCancell_clicked()
{
    reject();
}

bool frmEditarRotinaTD::validar()
{
    // Index 0 is the empty entry and -1 is no entry; both count as no day chosen.
    const auto semDia = [](const QComboBox* c) { return c->currentIndex() <= 0; };
    int dsr = 0;
    for (int dia = 0; dia < kDias; ++dia)
        if (const QTableWidgetItem* c = ui->twJornadaDiaria->item(0, dia))
            dsr += c->text().toUpper().contains(textoDsr());
    bool algumRelatorio = false;
    // These twelve boxes match the twelve entries of kTipos; a new report kind must be added to
    // both.
    for (const QCheckBox* c : {ui->cbAnaCSV, ui->cbAnaPDF, ui->cbConCSV, ui->cbConPDF, ui->cbEventoCSV, ui->cbEventoPDF,
                               ui->cbDetalhadoCSV, ui->cbDetalhadoPDF, ui->cb_csv_ana, ui->cb_pdf_ana, ui->cb_csv_cons,
                               ui->cb_pdf_cons})
        algumRelatorio = algumRelatorio || c->isChecked();
    // Accepts an empty text, which is why the empty name has its own check before this one.
    // Accented letters do not match.
    static const QRegularExpression kNome(QStringLiteral("^[ a-zA-Z0-9_]*$"));
    // All conditions are evaluated here, but the user sees only the first that refuses, so the
    // order of the entries is the order of the messages.
    const struct
    {
        bool recusa;
        const char* texto;
        const char* titulo;
    } checagens[] = {
        {ui->leNome->text().isEmpty(), QT_TR_NOOP("O Nome do Agendamento deve ser preenchido."),
         QT_TR_NOOP("Nome Agendamento")},
        {!kNome.match(ui->leNome->text()).hasMatch(),
         QT_TR_NOOP("O Nome do Agendamento deve conter apenas letras, números, espaço ou _."),
         QT_TR_NOOP("Nome Agendamento")},
        {ui->cbMotoGrupos->currentIndex() < 0, QT_TR_NOOP("Selecione um grupo de Motoristas."),
         QT_TR_NOOP("Grupo de Motoristas (telemetria)")},
        {!algumRelatorio, QT_TR_NOOP("Selecione ao menos um tipo de Relatório."), QT_TR_NOOP("Relatório")},
        {semDia(ui->cbDiaIni), QT_TR_NOOP("Selecione o Dia Inicial do Período."), QT_TR_NOOP("Dia Inicial do Período")},
        {semDia(ui->cbDiaFim), QT_TR_NOOP("Selecione o Dia Final do Período."), QT_TR_NOOP("Dia Final do Período")},
        {semDia(ui->cbDiaProc), QT_TR_NOOP("Selecione o Dia do Processamento do Relatório."),
         QT_TR_NOOP("Processamento do Relatório")},
        {dsr > 1, QT_TR_NOOP("A Jornada de Trabalho Semanal deve conter apenas um dia marcado como DSR."),
         QT_TR_NOOP("Jornada de Trabalho Semanal")},
    };
    for (const auto& c : checagens)
        if (c.recusa) {
            InterfaceUsuario::critica(this, tr(c.titulo), tr(c.texto));
            return false;
        }
    return true;
}

// Needs a non-null 'rotina' and a form that passed validar(), as the day and group combos are read
// without checking for a selection.
void frmEditarRotinaTD::gravar()
{
    stRotinaAgendada& r = *rotina;
    r.diaProcessamento = ui->cbDiaProc->currentData().toInt();
    r.diaInicial = ui->cbDiaIni->currentData().toInt();
    r.diaFinal = ui->cbDiaFim->currentData().toInt();
    r.nome = ui->leNome->text();
    r.analiticoCsv = ui->cbAnaCSV->isChecked();
    r.analiticoPdf = ui->cbAnaPDF->isChecked();
    r.consolidadoCsv = ui->cbConCSV->isChecked();
    r.consolidadoPdf = ui->cbConPDF->isChecked();
    r.eventoCsv = ui->cbEventoCSV->isChecked();
    r.eventoPdf = ui->cbEventoPDF->isChecked();
    r.eventoPorMotorista = ui->cbEventoPorMotorista->isChecked();
    r.detalhadoCsv = ui->cbDetalhadoCSV->isChecked();
    r.detalhadoPdf = ui->cbDetalhadoPDF->isChecked();
    r.grupoMotoristas = ui->cbMotoGrupos->currentData().toInt();
    // With no holiday table selected, 0 is stored, the same value as "do not consider holidays".
    r.tabelaFeriados = ui->cbFeriados->currentIndex() < 0 ? 0 : ui->cbFeriados->currentData().toInt();
    for (int dia = 0; dia < kDias; ++dia) {
        const QString texto = ui->twJornadaDiaria->item(0, dia)->text();
        // The -1 is kept for the rest day. A cell that does not read as a time would also give -1,
        // so qMax turns it into 0.
        r.jornada[dia] = texto.toUpper().contains(textoDsr()) ? -1 : qMax(0, segundosDaCelula(texto));
    }
    r.gerarAjustes = ui->cbGerarAjustes->isChecked();
    if (ui->cb_csv_ana->isChecked() || ui->cb_pdf_ana->isChecked()) {
        r.analiticoColunasCsv = ui->cb_csv_ana->isChecked();
        r.analiticoColunasPdf = ui->cb_pdf_ana->isChecked();
        // Goes in table order so that a SEGUE index sees its source already updated: with
        // cb_espera_total_ana unchecked, index 7 becomes 0 and then index 28 does too.
        for (const regraColuna& c : kColunas)
            for (int i = c.de; i <= c.ate; ++i)
                r.colunas[i] = c.origem == origemColuna::UM      ? 1
                               : c.origem == origemColuna::CAIXA ? quint8(findChild<QCheckBox*>(QLatin1String(c.caixa))->isChecked())
                                                                 : quint8(r.colunas[c.segue] == 1);
    } else {
        // With no analytic journey report requested, only the check box columns are cleared; the
        // other indexes of the table keep the record's values.
        r.analiticoColunasCsv = 0;
        r.analiticoColunasPdf = 0;
        for (const regraColuna& c : kColunas)
            if (c.origem == origemColuna::CAIXA)
                r.colunas[c.de] = 0;
    }
    r.valorExtra = valorExtra;
    r.colunas[kColunaConsolidadoPdf] = ui->cb_pdf_cons->isChecked();
    r.colunas[kColunaConsolidadoCsv] = ui->cb_csv_cons->isChecked();
    for (int i = kPrimeiraColunaConsolidado; i < 70; ++i)
        r.colunas[i] = 1;
}

void frmEditarRotinaTD::on_btnSave_clicked()
{
    SLOG("frmEditarRotinaTD::on_btnSave_clicked", SDebug::ENTRADA, " %s\n", "salvar");
    if (!rotina || !validar())
        return;
    // Comes before the comparison because relatorioDuplicado() works on two records, not on the
    // form. Only accept() tells the caller that the job passed every check.
    gravar();
    const QString nome = rotina->nome;
    // A null list counts as an empty one. The loop runs over its own QList value, which lives
    // until the loop ends.
    for (const stRotinaAgendada& outra : rotinas ? *rotinas : QList<stRotinaAgendada>()) {
        // Leaves out the job's own entry, which would otherwise repeat itself in name and reports.
        if (outra.id == rotina->id)
            continue;
        // Names are compared without regard to case, so "Frota" and "frota" clash.
        if (outra.nome.toLower() == nome.toLower()) {
            InterfaceUsuario::critica(this, QStringLiteral("Nome do Agendamento duplicado"),
                                      QStringLiteral("O Nome do Agendamento já existe!"));
            return;
        }
        const QString rotulo = relatorioDuplicado(*rotina, outra);
        if (!rotulo.isEmpty()) {
            // The five texts go in through a single arg call, so a "%1" inside a name is not
            // replaced in turn.
            InterfaceUsuario::critica(
                this, QStringLiteral("Relatório duplicado"),
                QStringLiteral("Os parametros cadastrados para o agendamento %1 são iguais ao existente no agendamento "
                               "%2 para o relatório %3.\nFavor alterar os parametros do agendamento %4 para evitar "
                               "duplicidade de informações, se não houver necessidade de alteração, aguardar a geração "
                               "dos dados no agendamento %5.")
                    .arg(nome, outra.nome, rotulo, nome, outra.nome));
            return;
        }
    }
    accept();
}
