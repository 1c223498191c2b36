#include "frmpontoreferencia.h"
#include "ui_dlgpontoreferencia.h"

#include "cliconf.h"
#include "interfaceusuario.h"
#include "retangulo.h"
#include "sdebug.h"
#include "sframeeventoitem.h"
#include "validadorescentro.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

frmPontoReferencia::frmPontoReferencia(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf), nomeClasse(QStringLiteral("frmPontoReferencia")), ui(new Ui::dlgPontoReferencia)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // The action rows, in a scroll area inside fraAcao.
    auto* dentro = new QVBoxLayout(ui->fraAcao);
    dentro->setContentsMargins(0, 0, 0, 0);
    scrAcao = new QScrollArea(ui->fraAcao);
    scrAcao->setObjectName(QStringLiteral("scrAcao"));
    scrAcao->setWidgetResizable(true);
    auto* quadro = new QFrame(scrAcao);
    quadro->setObjectName(QStringLiteral("fraDetalhesAcao"));
    auto* externo = new QVBoxLayout(quadro);
    externo->setContentsMargins(2, 2, 2, 2);
    vblDetalhesAcao = new QVBoxLayout;
    vblDetalhesAcao->setObjectName(QStringLiteral("vblDetalhesAcao"));
    externo->addLayout(vblDetalhesAcao);
    externo->addStretch();
    scrAcao->setWidget(quadro);
    dentro->addWidget(scrAcao);
    validadoresCentro::instalar(ui->ledtNome, ui->ledtLatCentralGrau, ui->ledtLatCentralMinuto,
                                ui->ledtLatCentralSegundo, ui->ledtLongCentralGrau, ui->ledtLongCentralMinuto,
                                ui->ledtLongCentralSegundo);
    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->tedtDescricao, &QTextEdit::textChanged, this, &frmPontoReferencia::tedtDescricao_textChanged);
    limpar();
}

frmPontoReferencia::~frmPontoReferencia()
{
    delete ui;
}

void frmPontoReferencia::limpar()
{
    for (int i = vblDetalhesAcao->count() - 1; i >= 0; --i) {
        QLayoutItem* item = vblDetalhesAcao->takeAt(i);
        delete item->widget();
        delete item;
    }
    ui->ledtNome->setText(tr("novo"));
    ui->tedtDescricao->clear();
    ui->chkEmbarcavel->setChecked(false);
    ui->spbAltura->setValue(60);
    ui->spbLargura->setValue(60);
    ui->ledtLatCentralGrau->setText(QStringLiteral("-00"));
    ui->ledtLatCentralMinuto->setText(QStringLiteral("00"));
    ui->ledtLatCentralSegundo->setText(QStringLiteral("0.00"));
    ui->ledtLongCentralGrau->setText(QStringLiteral("-00"));
    ui->ledtLongCentralMinuto->setText(QStringLiteral("00"));
    ui->ledtLongCentralSegundo->setText(QStringLiteral("0.00"));
}

QList<sFrameEventoItem*> frmPontoReferencia::linhasAcao() const
{
    QList<sFrameEventoItem*> linhas;
    for (int i = 0; i < vblDetalhesAcao->count(); ++i)
        if (auto* l = qobject_cast<sFrameEventoItem*>(vblDetalhesAcao->itemAt(i)->widget()))
            linhas << l;
    return linhas;
}

int frmPontoReferencia::quantidadeAcoes() const
{
    return vblDetalhesAcao->count();
}

void frmPontoReferencia::adicionarItemAcao(QString eveacao)
{
    auto* linha = new sFrameEventoItem(scrAcao->widget(), conf, 5, 3);
    linha->setObjectName(QStringLiteral("acao%1").arg(vblDetalhesAcao->count()));
    vblDetalhesAcao->addWidget(linha);
    // "Nenhuma", then the actuators of type 83 for equipment mask 1.
    QComboBox* tipos = linha->cboTipo();
    tipos->addItem(tr("Nenhuma"), QStringLiteral("-1"));
    if (conf)
        for (const QStringList& a : conf->getAtuadores(83, 1))
            tipos->addItem(a.value(1), a.value(0));
    connect(linha->btnAdd(), &QPushButton::clicked, this, [this] { adicionarItemAcao(); });
    connect(linha, &sFrameEventoItemAbstract::removerItemAcao, this, &frmPontoReferencia::removerItemAcao);
    connect(tipos, qOverload<int>(&QComboBox::activated), linha, [linha](int i) { linha->cboEventoAtivado(i); });
    if (eveacao.isEmpty()) {
        tipos->setCurrentIndex(0);
        linha->cboEventoAtivado(0, QString(), QString());
    } else {
        linha->carregar(eveacao);
    }
}

void frmPontoReferencia::adicionarItemAcao()
{
    adicionarItemAcao(QString());
}

void frmPontoReferencia::removerItemAcao(QWidget* w)
{
    if (vblDetalhesAcao->count() <= 1 || vblDetalhesAcao->indexOf(w) < 0)
        return;
    // Asked from inside the row's own button: the row goes once that click returns.
    vblDetalhesAcao->removeWidget(w);
    w->hide();
    w->deleteLater();
}

QString frmPontoReferencia::getNome() const { return ui->ledtNome->text().simplified(); }
void frmPontoReferencia::setNome(const QString& nome) { ui->ledtNome->setText(nome); }
QString frmPontoReferencia::getDescricao() const { return ui->tedtDescricao->toPlainText().trimmed(); }
void frmPontoReferencia::setDescricao(const QString& descricao) { ui->tedtDescricao->setPlainText(descricao); }
bool frmPontoReferencia::isEmbarcavel() const { return ui->chkEmbarcavel->isChecked(); }
void frmPontoReferencia::setEmbarcavel(bool embarcavel) { ui->chkEmbarcavel->setChecked(embarcavel); }

namespace {

double numero(const QLineEdit* campo)
{
    bool ok = false;
    const double v = campo->text().toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace

double frmPontoReferencia::getLatSupEsq() const { return numero(ui->ledtLatSupEsq); }
double frmPontoReferencia::getLongSupEsq() const { return numero(ui->ledtLongSupEsq); }
double frmPontoReferencia::getLatInfDir() const { return numero(ui->ledtLatInfDir); }
double frmPontoReferencia::getLongInfDir() const { return numero(ui->ledtLongInfDir); }
void frmPontoReferencia::setLatSupEsq(double v) { ui->ledtLatSupEsq->setText(retangulo::texto(v)); }
void frmPontoReferencia::setLongSupEsq(double v) { ui->ledtLongSupEsq->setText(retangulo::texto(v)); }
void frmPontoReferencia::setLatInfDir(double v) { ui->ledtLatInfDir->setText(retangulo::texto(v)); }
void frmPontoReferencia::setLongInfDir(double v) { ui->ledtLongInfDir->setText(retangulo::texto(v)); }
void frmPontoReferencia::setLatCentralGrau(const QString& t) { ui->ledtLatCentralGrau->setText(t); }
void frmPontoReferencia::setLatCentralMinuto(const QString& t) { ui->ledtLatCentralMinuto->setText(t); }
void frmPontoReferencia::setLatCentralSegundo(const QString& t) { ui->ledtLatCentralSegundo->setText(t); }
void frmPontoReferencia::setLongCentralGrau(const QString& t) { ui->ledtLongCentralGrau->setText(t); }
void frmPontoReferencia::setLongCentralMinuto(const QString& t) { ui->ledtLongCentralMinuto->setText(t); }
void frmPontoReferencia::setLongCentralSegundo(const QString& t) { ui->ledtLongCentralSegundo->setText(t); }
void frmPontoReferencia::setAltura(int metros) { ui->spbAltura->setValue(metros); }

void frmPontoReferencia::setLargura(int metros)
{
    // Plus 8 %, in integers (the division truncates toward zero); the spin box clamps.
    ui->spbLargura->setValue(metros + metros * 8 / 100);
}

void frmPontoReferencia::calcularCantos()
{
    const QStringList centro = {ui->ledtLatCentralGrau->text(),  ui->ledtLatCentralMinuto->text(),
                                ui->ledtLatCentralSegundo->text(), ui->ledtLongCentralGrau->text(),
                                ui->ledtLongCentralMinuto->text(), ui->ledtLongCentralSegundo->text()};
    // No datum here: the corners are in the centre's own frame.
    retangulo::cantos r;
    if (!retangulo::calcular(centro, ui->spbAltura->value(), ui->spbLargura->value(), {}, &r))
        return;
    setLatSupEsq(r.latSupEsq);
    setLatInfDir(r.latInfDir);
    setLongSupEsq(r.longSupEsq);
    setLongInfDir(r.longInfDir);
}

void frmPontoReferencia::on_ledtLatCentralGrau_textChanged(const QString&) { calcularCantos(); }
void frmPontoReferencia::on_ledtLatCentralMinuto_textChanged(const QString&) { calcularCantos(); }
void frmPontoReferencia::on_ledtLatCentralSegundo_textChanged(const QString&) { calcularCantos(); }
void frmPontoReferencia::on_ledtLongCentralGrau_textChanged(const QString&) { calcularCantos(); }
void frmPontoReferencia::on_ledtLongCentralMinuto_textChanged(const QString&) { calcularCantos(); }
void frmPontoReferencia::on_ledtLongCentralSegundo_textChanged(const QString&) { calcularCantos(); }
void frmPontoReferencia::on_spbLargura_valueChanged(const QString&) { calcularCantos(); }
void frmPontoReferencia::on_spbAltura_valueChanged(const QString&) { calcularCantos(); }

void frmPontoReferencia::tedtDescricao_textChanged()
{
    validadoresCentro::limitarDescricao(ui->tedtDescricao);
}

bool frmPontoReferencia::verificarDados()
{
    SLOG("frmPontoReferencia::verificarDados", SDebug::ENTRADA, " %s\n", "verificarDados()");
    const auto vazio = [](const QLineEdit* a, const QLineEdit* b, const QLineEdit* c) {
        return a->text().isEmpty() || b->text().isEmpty() || c->text().isEmpty();
    };
    QString erro;
    if (vazio(ui->ledtLatCentralGrau, ui->ledtLatCentralMinuto, ui->ledtLatCentralSegundo))
        erro = tr("Latitude inválida!");
    else if (vazio(ui->ledtLongCentralGrau, ui->ledtLongCentralMinuto, ui->ledtLongCentralSegundo))
        erro = tr("Longitude inválida!");
    else if (getNome().isEmpty())
        erro = tr("Nome inválido!");
    if (erro.isEmpty())
        return true;
    InterfaceUsuario::critica(this, tr("Erro"), erro);
    return false;
}

void frmPontoReferencia::on_btnOk_clicked()
{
    SLOG("frmPontoReferencia::on_btnOk_clicked", SDebug::ENTRADA, " %s\n", "salvar()");
    const QList<sFrameEventoItem*> linhas = linhasAcao();
    if (linhas.isEmpty()) {
        InterfaceUsuario::critica(this, tr("Erro"), tr("Não há nenhuma ação!"));
        return;
    }
    SLOG("frmPontoReferencia::on_btnOk_clicked", SDebug::ENTRADA, "vblDetalhesAcao->count()=%d\n",
         int(vblDetalhesAcao->count()));
    // Rebuilt at every press, never extended.
    acao.clear();
    for (const sFrameEventoItem* l : linhas) {
        const QString codigo = l->cboTipo()->currentData().toString();
        if (codigo.isEmpty() || codigo == QLatin1String("-1"))
            continue;
        if (!acao.isEmpty())
            acao += QLatin1Char(' ');
        acao += codigo + QLatin1Char(' ') + l->cboOperador()->currentData().toString() + QLatin1Char(' ');
        if (!l->edtValor()->isHidden())
            acao += l->edtValor()->text().trimmed().replace(QLatin1Char(' '), QLatin1Char('^'));
        else
            acao += QString::number(l->cboOperador()->currentIndex());
    }
    if (verificarDados())
        accept();
}
