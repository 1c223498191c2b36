/*
 * Runs the editing dialog of one rectangular area, from filling the form to the checks behind Ok.
 * The edit fields hold the state: setters write text into them and getters parse it back. A change
 * to a centre field or a size spin box reaches calcularCantos(), which sends the centre through
 * the datum converter and rewrites the four corner fields. Ok closes the dialog only when
 * verificarDados() finds nothing to refuse, and the caller then reads the result through the
 * getters.
 */
#include "frmareazpt.h"
#include "ui_dlgareazpt.h"

#include "cliconf.h"
#include "interfaceusuario.h"
#include "retangulo.h"
#include "validadorescentro.h"

frmAreaZpt::frmAreaZpt(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf), nomeClasse(QStringLiteral("frmAreaZpt")), ui(new Ui::dlgAreaZpt)
{
    // setupUi() also connects the on_<object>_<signal> slots by name, so from here on a changed
    // centre or size field already runs calcularCantos(). That is why conf is set in the
    // initialiser list, before limpar() writes to those fields.
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // This slot's name does not follow the on_ pattern, so it needs an explicit connection.
    connect(ui->tedtDescricao, &QTextEdit::textChanged, this, &frmAreaZpt::leAreaZptDescricao_textChanged);
    limpar();
    validadoresCentro::instalar(ui->ledtNome, ui->ledtLatCentralGrau, ui->ledtLatCentralMinuto,
                                ui->ledtLatCentralSegundo, ui->ledtLongCentralGrau, ui->ledtLongCentralMinuto,
                                ui->ledtLongCentralSegundo);
}

frmAreaZpt::~frmAreaZpt()
{
    delete ui;
}

void frmAreaZpt::limpar()
{
    ui->ledtNome->setText(tr("Nova area ZPT"));
    ui->tedtDescricao->clear();
    ui->spbLargura->setValue(241);
    ui->spbAltura->setValue(209);
    ui->ledtLatCentralGrau->setText(QStringLiteral("-00"));
    ui->ledtLatCentralMinuto->setText(QStringLiteral("00"));
    ui->ledtLatCentralSegundo->setText(QStringLiteral("0.00"));
    ui->ledtLongCentralGrau->setText(QStringLiteral("-00"));
    ui->ledtLongCentralMinuto->setText(QStringLiteral("00"));
    ui->ledtLongCentralSegundo->setText(QStringLiteral("0.00"));
}

// Runs of blanks shrink to one and the ends are cut, so "  Area   1 " is read as "Area 1". A name
// made only of blanks becomes empty and verificarDados() refuses it.
QString frmAreaZpt::getNome() const { return ui->ledtNome->text().simplified(); }
void frmAreaZpt::setNome(const QString& nome) { ui->ledtNome->setText(nome); }
QString frmAreaZpt::getDescricao() const { return ui->tedtDescricao->toPlainText().trimmed(); }
void frmAreaZpt::setDescricao(const QString& descricao) { ui->tedtDescricao->setPlainText(descricao); }

namespace {

double numero(const QLineEdit* campo)
{
    bool ok = false;
    const double v = campo->text().toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace

// The corners are kept only as field text, so a getter returns the value with the precision
// retangulo::texto() wrote.
double frmAreaZpt::getLatSupEsq() const { return numero(ui->ledtLatSupEsq); }
double frmAreaZpt::getLongSupEsq() const { return numero(ui->ledtLongSupEsq); }
double frmAreaZpt::getLatInfDir() const { return numero(ui->ledtLatInfDir); }
double frmAreaZpt::getLongInfDir() const { return numero(ui->ledtLongInfDir); }
// The corner fields have no change slot, so writing them starts no new calculation. A corner set
// by a caller lasts until the next change of centre or size overwrites it.
void frmAreaZpt::setLatSupEsq(double v) { ui->ledtLatSupEsq->setText(retangulo::texto(v)); }
void frmAreaZpt::setLongSupEsq(double v) { ui->ledtLongSupEsq->setText(retangulo::texto(v)); }
void frmAreaZpt::setLatInfDir(double v) { ui->ledtLatInfDir->setText(retangulo::texto(v)); }
void frmAreaZpt::setLongInfDir(double v) { ui->ledtLongInfDir->setText(retangulo::texto(v)); }
// Each centre setter that changes its text recalculates the corners at once. During a series of
// calls they are worked out from a mix of old and new parts, and only the last call leaves them
// matching the whole centre.
void frmAreaZpt::setLatCentralGrau(const QString& t) { ui->ledtLatCentralGrau->setText(t); }
void frmAreaZpt::setLatCentralMinuto(const QString& t) { ui->ledtLatCentralMinuto->setText(t); }
void frmAreaZpt::setLatCentralSegundo(const QString& t) { ui->ledtLatCentralSegundo->setText(t); }
void frmAreaZpt::setLongCentralGrau(const QString& t) { ui->ledtLongCentralGrau->setText(t); }
void frmAreaZpt::setLongCentralMinuto(const QString& t) { ui->ledtLongCentralMinuto->setText(t); }
void frmAreaZpt::setLongCentralSegundo(const QString& t) { ui->ledtLongCentralSegundo->setText(t); }
void frmAreaZpt::setAltura(int metros) { ui->spbAltura->setValue(metros); }
void frmAreaZpt::setLargura(int metros) { ui->spbLargura->setValue(metros); }

void frmAreaZpt::calcularCantos()
{
    const QStringList centro = {ui->ledtLatCentralGrau->text(),  ui->ledtLatCentralMinuto->text(),
                                ui->ledtLatCentralSegundo->text(), ui->ledtLongCentralGrau->text(),
                                ui->ledtLongCentralMinuto->text(), ui->ledtLongCentralSegundo->text()};
    const cliConf* c = conf;
    retangulo::conversorDatum datum;
    // Without a conf the converter stays default constructed and is handed to calcular() like
    // that. The lambda captures the pointer c, so it does not depend on this dialog.
    if (c)
        datum = [c](double la, double lo, double& las, double& los) { c->converterWgs84Sad69(la, lo, las, los); };
    retangulo::cantos r;
    // When calcular() refuses the input, the corner fields keep their previous values.
    if (!retangulo::calcular(centro, ui->spbAltura->value(), ui->spbLargura->value(), datum, &r))
        return;
    setLatSupEsq(r.latSupEsq);
    setLatInfDir(r.latInfDir);
    setLongSupEsq(r.longSupEsq);
    setLongInfDir(r.longInfDir);
}

void frmAreaZpt::on_ledtLatCentralGrau_textChanged(const QString&) { calcularCantos(); }
void frmAreaZpt::on_ledtLatCentralMinuto_textChanged(const QString&) { calcularCantos(); }
void frmAreaZpt::on_ledtLatCentralSegundo_textChanged(const QString&) { calcularCantos(); }
void frmAreaZpt::on_ledtLongCentralGrau_textChanged(const QString&) { calcularCantos(); }
void frmAreaZpt::on_ledtLongCentralMinuto_textChanged(const QString&) { calcularCantos(); }
void frmAreaZpt::on_ledtLongCentralSegundo_textChanged(const QString&) { calcularCantos(); }
void frmAreaZpt::on_spbAltura_valueChanged(const QString&) { calcularCantos(); }
void frmAreaZpt::on_spbLargura_valueChanged(const QString&) { calcularCantos(); }

void frmAreaZpt::leAreaZptDescricao_textChanged()
{
    validadoresCentro::limitarDescricao(ui->tedtDescricao);
}

bool frmAreaZpt::verificarDados()
{
    QString erro;
    const auto vazio = [](const QLineEdit* a, const QLineEdit* b, const QLineEdit* c) {
        return a->text().isEmpty() || b->text().isEmpty() || c->text().isEmpty();
    };
    // Width times height in whole square metres, in 64 bits; equal to the minimum passes.
    const qint64 area = qint64(ui->spbLargura->value()) * qint64(ui->spbAltura->value());
    // The checks form one chain, so a single message is shown, for the first failure in this
    // order: latitude, longitude, name, area. With the initial size the area is 241 * 209 = 50369,
    // which passes for a minimum of 50369 and fails for 50370.
    if (vazio(ui->ledtLatCentralGrau, ui->ledtLatCentralMinuto, ui->ledtLatCentralSegundo))
        erro = tr("Latitude inválida!");
    else if (vazio(ui->ledtLongCentralGrau, ui->ledtLongCentralMinuto, ui->ledtLongCentralSegundo))
        erro = tr("Longitude inválida!");
    else if (getNome().isEmpty())
        erro = tr("Nome não pode ser nulo!");
    else if (double(area) < areaMinima)
        erro = tr("A área deve ser maior que %1 m².\nA área desenhada possui %2 m²")
                   .arg(areaMinima, 0, 'g', 6)
                   .arg(area);
    if (erro.isEmpty())
        return true;
    InterfaceUsuario::critica(this, tr("Erro"), erro);
    return false;
}

void frmAreaZpt::on_btnOk_clicked()
{
    // After a refusal the dialog stays open with what was typed, so it can be corrected.
    if (verificarDados())
        accept();
}
