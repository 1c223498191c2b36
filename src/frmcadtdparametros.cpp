/*
 * Edits one driving-time rule directly in the caller's record. carregar() fills the fields and
 * remembers the text each one shows; on saving, validar() checks the fields and only those whose
 * text changed are converted and written back. duracoes() ties each duration field to its member
 * of the record, so that masks, loading and saving walk the same table. Two check boxes switch a
 * limit on or off, with 00:00 standing for off. The record is held by pointer, so it must stay
 * alive while the dialog is in use.
 */
#include "frmcadtdparametros.h"
#include "ui_frmcadtdparametros.h"

#include "interfaceusuario.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace
{
// An id with all bits set marks a new rule: it opens with zeros and no name, whatever the record
// holds.
constexpr quint32 kRegraNova = 0xFFFFFFFFu;
// 5999 minutes, shown as "99:59", the most that two digits of hours can hold.
constexpr qint32 kMaximoMinutos = 99 * 60 + 59;
// In minutes: the 2h named in the message of validar().
constexpr int kHoraExtraMaxima = 120;
const QString kZero = QStringLiteral("00:00");

// Hours and minutes of a field's text, each side read as a base-10 integer (0 when unreadable).
void horasMinutos(const QString& texto, int* horas, int* minutos)
{
    // "7:05" gives 7 and 5; "12", without a colon, gives 12 hours and 0 minutes.
    const int dois = texto.indexOf(QLatin1Char(':'));
    *horas = (dois < 0 ? texto : texto.left(dois)).trimmed().toInt();
    *minutos = dois < 0 ? 0 : texto.mid(dois + 1).trimmed().toInt();
}
} // namespace

frmCadTDParametros::frmCadTDParametros(QWidget* parent, cliConf* conf, stTempoDirecaoRegra* regra, QStringList nomes)
    : QDialog(parent), ui(new Ui::frmCadTDParametros), conf(conf), regra(regra), nomes(std::move(nomes))
{
    ui->setupUi(this);
    setWindowTitle(tr("Tempo de Direção - Regras"));
    ui->edtJornadasSemana->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1}")), ui->edtJornadasSemana));
    // Masks come before carregar(), so the loaded texts already go through them. The texts it sets
    // have minutes below 60, which onTextChanged() leaves alone.
    for (const campoDuracao& d : duracoes()) {
        d.campo->setInputMask(QStringLiteral("99:99"));
        d.campo->setMaxLength(5);
        connect(d.campo, &QLineEdit::textChanged, this, &frmCadTDParametros::onTextChanged);
    }
    // Lets a rule keep its own name in the uniqueness test. For a new rule it is empty, so a name
    // already in the list is refused.
    if (regra)
        nomeOriginal = regra->id == kRegraNova ? QString() : regra->nome;
    carregar();
}

frmCadTDParametros::~frmCadTDParametros()
{
    delete ui;
}

// Each pair holds a pointer to member, read or written as regra->*(d.valor). A duration added here
// gets its mask, loading and saving with no further change.
QList<frmCadTDParametros::campoDuracao> frmCadTDParametros::duracoes() const
{
    using R = stTempoDirecaoRegra;
    return {{ui->edtJornada, &R::jornada},           {ui->edtConducaoDiaria, &R::conducaoDiaria},
            {ui->edtConducaoContinua, &R::conducaoContinua}, {ui->edtDescansoAnterior, &R::descansoAnterior},
            {ui->edtParadas, &R::paradas},             {ui->edtDescansoSemana, &R::descansoSemana},
            {ui->edtTrocaJornada, &R::trocaJornada},   {ui->edtAlmoco, &R::almoco},
            {ui->edtHrsTrabSemana, &R::hrsTrabSemana}, {ui->edtHrsDirSemana, &R::hrsDirSemana},
            {ui->edtLimJornada, &R::limJornada},       {ui->edtTrocaTurno, &R::trocaTurno},
            {ui->editHrExPermTbt, &R::hrExPermTbt}};
}

QString frmCadTDParametros::minutosParaTexto(qint64 minutos)
{
    const qint64 m = qBound<qint64>(0, minutos, kMaximoMinutos);
    // 605 minutes become "10:05". After the clamp both parts fit an int and two digits.
    return QString::asprintf("%02d:%02d", int(m / 60), int(m % 60));
}

qint32 frmCadTDParametros::textoParaMinutos(const QString& texto)
{
    int h = 0;
    int m = 0;
    horasMinutos(texto, &h, &m);
    // "01:30" gives 90. Nothing is clamped here.
    return h * 60 + m;
}

void frmCadTDParametros::carregar()
{
    // A null record is shown like a new rule.
    const bool nova = !regra || regra->id == kRegraNova;
    if (!nova)
        ui->edtNome->setText(regra->nome);
    for (const campoDuracao& d : duracoes())
        d.campo->setText(nova ? kZero : minutosParaTexto(regra->*(d.valor)));
    // One digit: a count of 10 or more shows as 9, a negative one as 0.
    if (!nova)
        ui->edtJornadasSemana->setText(QString::number(qBound(0, regra->jornadasSemana, 9)));
    // The state of the check boxes is not stored: a limit other than 00:00 means that the box is
    // ticked and the field enabled.
    const bool refeicao = ui->edtLimJornada->text() != kZero;
    ui->chkDescsRefeicao->setChecked(refeicao);
    ui->edtLimJornada->setEnabled(refeicao);
    const bool turno = ui->edtTrocaTurno->text() != kZero;
    ui->chkHabTrocaTurno->setChecked(turno);
    ui->edtTrocaTurno->setEnabled(turno);
    // Recorded after the fields are filled, as on_btnSalvar_clicked() compares with these texts. A
    // stored 7000 shows as "99:59" and remains 7000 unless the user changes the field.
    for (const campoDuracao& d : duracoes())
        textosCarregados.insert(d.campo, d.campo->text());
    textosCarregados.insert(ui->edtJornadasSemana, ui->edtJornadasSemana->text());
    // Has to follow the lines above, which may enable the two limit fields.
    if (!nova && regra->id == 0) {
        // The default rule: consultation only.
        for (QWidget* w : findChildren<QLineEdit*>())
            w->setEnabled(false);
        ui->chkDescsRefeicao->setEnabled(false);
        ui->chkHabTrocaTurno->setEnabled(false);
        ui->btnSalvar->setEnabled(false);
    }
}

void frmCadTDParametros::onTextChanged(QString text)
{
    // sender() is set only while a signal is being delivered, so a direct call normally changes
    // nothing.
    auto* campo = qobject_cast<QLineEdit*>(sender());
    if (!campo)
        return;
    int h = 0;
    int m = 0;
    horasMinutos(text, &h, &m);
    // "12:75" becomes "12:59". setText() brings control back here once more, with 59 minutes, and
    // it stops there.
    if (m >= 60)
        campo->setText(QString::asprintf("%02d:%02d", h, 59));
}

void frmCadTDParametros::on_chkDescsRefeicao_clicked(bool checked)
{
    // Unticking writes the 00:00 that means off. Ticking leaves the value as it is, and validar()
    // refuses 00:00 while the box is ticked.
    if (!checked)
        ui->edtLimJornada->setText(kZero);
    ui->edtLimJornada->setEnabled(checked);
}

void frmCadTDParametros::on_chkHabTrocaTurno_clicked(bool checked)
{
    if (!checked)
        ui->edtTrocaTurno->setText(kZero);
    ui->edtTrocaTurno->setEnabled(checked);
}

bool frmCadTDParametros::validar()
{
    // Every condition is worked out before the first box opens, so a field reset in the loop does
    // not alter the later checks.
    int hLimite = 0, mLimite = 0, hJornada = 0, mJornada = 0;
    // The limit is compared with the journey by hours, then by minutes: against 08:00, a limit of
    // 07:59 passes and 08:00 fails.
    horasMinutos(ui->edtLimJornada->text(), &hLimite, &mLimite);
    horasMinutos(ui->edtJornada->text(), &hJornada, &mJornada);
    const bool refeicao = ui->chkDescsRefeicao->isChecked();
    const bool limiteZero = ui->edtLimJornada->text() == kZero;
    const bool extraZero = ui->editHrExPermTbt->text() == kZero;
    const QString erro = QStringLiteral("Erro");
    // Of these texts only the first is translated.
    const struct
    {
        bool falha;
        QString texto;
        QLineEdit* foco;
        // True puts the field back to 00:00 once its box is closed.
        bool zerar;
    } checagens[] = {
        {ui->edtNome->text().isEmpty(), tr("O campo Nome não pode ser vazio."), ui->edtNome, false},
        {refeicao && limiteZero,
         QStringLiteral("Limite da jornada total para desconsiderar refeição deve ser maior que 00:00!"),
         ui->edtLimJornada, false},
        {ui->chkHabTrocaTurno->isChecked() && ui->edtTrocaTurno->text() == kZero,
         QStringLiteral("Limite de Troca de Turno deve ser maior que 00:00!"), ui->edtTrocaTurno, false},
        {refeicao && !limiteZero && (hLimite > hJornada || (hLimite == hJornada && mLimite >= mJornada)),
         QStringLiteral("Limite da jornada total para desconsiderar refeição deve ser menor que a Jornada!"),
         ui->edtLimJornada, true},
        {!extraZero && textoParaMinutos(ui->editHrExPermTbt->text()) > kHoraExtraMaxima,
         QStringLiteral("O máximo de Hora Extra Permitida(somente tablet) é de 2h!"), ui->editHrExPermTbt, false},
    };
    bool ok = true;
    // There is no early exit: failures are shown in table order, and the last one's field gets the
    // focus.
    for (const auto& c : checagens) {
        if (!c.falha)
            continue;
        ok = false;
        InterfaceUsuario::critica(this, erro, c.texto);
        if (c.zerar)
            c.foco->setText(kZero);
        c.foco->setFocus();
    }
    return ok;
}

void frmCadTDParametros::on_btnSalvar_clicked()
{
    if (!regra || !validar())
        return;
    regra->nome = ui->edtNome->text();
    // A field left as it was loaded keeps the received value, also one the field cannot show.
    for (const campoDuracao& d : duracoes())
        if (d.campo->text() != textosCarregados.value(d.campo))
            regra->*(d.valor) = textoParaMinutos(d.campo->text());
    if (ui->edtJornadasSemana->text() != textosCarregados.value(ui->edtJornadasSemana))
        regra->jornadasSemana = ui->edtJornadasSemana->text().toInt();
    const QString nome = regra->nome;
    // The comparison is exact, so names that differ only in case count as different.
    if (nomes.contains(nome) && nome != nomeOriginal) {
        InterfaceUsuario::critica(this, QStringLiteral("Erro"), QStringLiteral("A regra com nome %1 já existe!").arg(nome));
        return;
    }
    accept();
}

void frmCadTDParametros::on_btnCancelar_clicked()
{
    reject();
}
