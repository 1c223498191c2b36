/*
 * Edits a rectangle given by a centre and a size, and turns rows of action fields into one text.
 * Changes to the centre texts or size boxes, typed or made through the setters, run
 * calcularCantos, which overwrites the four corner fields; a caller that wants its own corners
 * must therefore set them after the centre and the size. Action rows are built from item texts by
 * adicionarItemAcao and recorded in m_acoes, which limpar empties. Ok walks m_acoes and leaves the
 * result in acao before the dialog is accepted.
 */
#include "frmpontoreferencia.h"

#include "funcoes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

frmPontoReferencia::frmPontoReferencia(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf), nomeClasse(QStringLiteral("frmPontoReferencia"))
{
    // montar comes first: the lines below use the grid, the free row number and the input fields
    // of m_campos.
    m_campos.montar(this, tr("Salvar ponto de referência"), "desenhar_ponto_referencia.png");
    chkEmbarcavel = new QCheckBox(tr("&Embarcável"), this);
    chkEmbarcavel->setObjectName(QStringLiteral("chkEmbarcavel"));
    m_campos.grade->addWidget(chkEmbarcavel, m_campos.linhaLivre, 1);
    auto* titulo = new QLabel(tr("Ações:"), this);
    m_campos.grade->addWidget(titulo, m_campos.linhaLivre + 1, 0, Qt::AlignTop);
    m_layoutAcoes = new QVBoxLayout;
    m_campos.grade->addLayout(m_layoutAcoes, m_campos.linhaLivre + 1, 1, 1, 3);
    connect(m_campos.btnOk, &QPushButton::clicked, this, &frmPontoReferencia::on_btnOk_clicked);
    for (QLineEdit* c : {m_campos.ledtLatCentralGrau, m_campos.ledtLatCentralMinuto, m_campos.ledtLatCentralSegundo,
                         m_campos.ledtLongCentralGrau, m_campos.ledtLongCentralMinuto, m_campos.ledtLongCentralSegundo})
        connect(c, &QLineEdit::textChanged, this, &frmPontoReferencia::calcularCantos);
    for (QSpinBox* s : {m_campos.spbAltura, m_campos.spbLargura})
        connect(s, qOverload<int>(&QSpinBox::valueChanged), this, &frmPontoReferencia::calcularCantos);
    // Last, because it writes to chkEmbarcavel and, with the connections made, a size that changes
    // to 60 already recalculates the corners.
    limpar();
}

namespace {

// Decimal degrees of a centre given as three texts; an empty or unreadable text counts as 0.
// The sign lives in the degrees text, so "-0" degrees and 30 minutes is half a degree south/west.
double grausDecimais(const QLineEdit* g, const QLineEdit* m, const QLineEdit* s)
{
    // simplified() strips outer blanks, so a minus sign is the first character when the sign test
    // below looks for it.
    const QString graus = g->text().simplified();
    // Minutes and seconds add to the size of the angle, away from zero, so the sign is taken off
    // here and put back at the end: "-23", "30", "36" gives 23 + 0.5 + 0.01 = 23.51, returned as
    // -23.51.
    const double valor = std::fabs(graus.toDouble()) + m->text().simplified().toDouble() / 60.0
                         + s->text().simplified().toDouble() / 3600.0;
    return graus.startsWith(QLatin1Char('-')) ? -valor : valor;
}

} // namespace

void frmPontoReferencia::calcularCantos()
{
    const double lat = grausDecimais(m_campos.ledtLatCentralGrau, m_campos.ledtLatCentralMinuto,
                                     m_campos.ledtLatCentralSegundo);
    const double lon = grausDecimais(m_campos.ledtLongCentralGrau, m_campos.ledtLongCentralMinuto,
                                     m_campos.ledtLongCentralSegundo);
    // Half of the size goes to each side of the centre: a height of 60 puts the upper and lower
    // edges 30 m away from it.
    const double meiaAltura = metrosParaGraus(m_campos.spbAltura->value()) / 2.0;
    const double meiaLargura = metrosParaGraus(m_campos.spbLargura->value()) / 2.0;
    // Latitude grows northwards and longitude eastwards, so the upper left corner takes the larger
    // latitude and the smaller longitude. The corner fields are not connected to this slot, so
    // writing them does not start it again.
    setLatSupEsq(lat + meiaAltura);
    setLatInfDir(lat - meiaAltura);
    setLongSupEsq(lon - meiaLargura);
    setLongInfDir(lon + meiaLargura);
}

// Resets the name, description, flag, size and rows. The centre texts and acao keep what they
// held.
void frmPontoReferencia::limpar()
{
    for (const linhaAcao& l : qAsConst(m_acoes)) {
        // The parent is the row widget made in adicionarItemAcao; deleting it destroys its three
        // fields and takes the row out of the layout. The pointers in m_acoes dangle from here
        // until the clear below.
        delete l.codigo->parentWidget();
    }
    m_acoes.clear();
    m_campos.ledtNome->setText(tr("novo"));
    m_campos.tedtDescricao->clear();
    chkEmbarcavel->setChecked(false);
    m_campos.spbAltura->setValue(60);
    m_campos.spbLargura->setValue(60);
}

void frmPontoReferencia::adicionarItemAcao(QString eveacao)
{
    auto* linha = new QWidget(this);
    auto* l = new QHBoxLayout(linha);
    l->setContentsMargins(0, 0, 0, 0);
    // The row's index is also its name suffix: the first row has ledtAcaoCodigo0, and numbering
    // restarts at 0 after limpar.
    const int n = m_acoes.size();
    linhaAcao a;
    // Pointers to the three members let one loop create and fill them; their order must match
    // nomes and the order of the parts in the text.
    QLineEdit** campos[] = {&a.codigo, &a.operador, &a.valor};
    const char* nomes[] = {"ledtAcaoCodigo%1", "ledtAcaoOperador%1", "ledtAcaoValor%1"};
    // "code operator value", a blank inside the value written "^".
    const QStringList partes = eveacao.trimmed().split(QLatin1Char(' '));
    for (int i = 0; i < 3; ++i) {
        *campos[i] = new QLineEdit(linha);
        (*campos[i])->setObjectName(QString::fromLatin1(nomes[i]).arg(n));
        // The split keeps empty parts, so a missing operator holds its place: "12  a^b", with two
        // blanks, gives code 12, no operator and the value "a b". Fields past the last part stay
        // blank.
        if (!eveacao.trimmed().isEmpty() && i < partes.size())
            (*campos[i])->setText(i == 2 ? QString(partes.at(i)).replace(QLatin1Char('^'), QLatin1Char(' '))
                                         : partes.at(i));
        l->addWidget(*campos[i]);
    }
    // Appended in the same order as the layout, so Ok writes the items as they stand on screen.
    m_acoes << a;
    m_layoutAcoes->addWidget(linha);
}

void frmPontoReferencia::adicionarItemAcao()
{
    adicionarItemAcao(QString());
}

void frmPontoReferencia::setNome(const QString& nome) { m_campos.ledtNome->setText(nome); }
void frmPontoReferencia::setDescricao(const QString& descricao) { m_campos.tedtDescricao->setPlainText(descricao); }
bool frmPontoReferencia::isEmbarcavel() const { return chkEmbarcavel->isChecked(); }
void frmPontoReferencia::setEmbarcavel(bool embarcavel) { chkEmbarcavel->setChecked(embarcavel); }
void frmPontoReferencia::setLatCentralGrau(const QString& t) { m_campos.ledtLatCentralGrau->setText(t); }
void frmPontoReferencia::setLatCentralMinuto(const QString& t) { m_campos.ledtLatCentralMinuto->setText(t); }
void frmPontoReferencia::setLatCentralSegundo(const QString& t) { m_campos.ledtLatCentralSegundo->setText(t); }
void frmPontoReferencia::setLongCentralGrau(const QString& t) { m_campos.ledtLongCentralGrau->setText(t); }
void frmPontoReferencia::setLongCentralMinuto(const QString& t) { m_campos.ledtLongCentralMinuto->setText(t); }
void frmPontoReferencia::setLongCentralSegundo(const QString& t) { m_campos.ledtLongCentralSegundo->setText(t); }
void frmPontoReferencia::setAltura(int metros) { m_campos.spbAltura->setValue(metros); }

void frmPontoReferencia::setLargura(int metros)
{
    // Multiplying before dividing keeps the percentage from becoming 0: 60 gives 60 + 480 / 100 =
    // 64. Below 13 nothing is added, as 12 * 8 / 100 is 0. limpar writes its 60 straight to the
    // box, without this addition.
    m_campos.spbLargura->setValue(metros + metros * 8 / 100);
}

void frmPontoReferencia::on_btnOk_clicked()
{
    // The dialog can be accepted more than once, so the text starts afresh.
    acao.clear();
    for (const linhaAcao& l : qAsConst(m_acoes)) {
        // A row without a code is skipped even when its operator or value is filled.
        const QString codigo = l.codigo->text().simplified();
        if (codigo.isEmpty())
            continue;
        // Blanks separate the parts, so the operator loses its own and those inside the value
        // become "^": 12, ">" and "a b" give "12 > a^b " with a closing blank.
        acao += codigo + QLatin1Char(' ') + l.operador->text().simplified().remove(QLatin1Char(' ')) +
                QLatin1Char(' ') + l.valor->text().simplified().replace(QLatin1Char(' '), QLatin1Char('^')) +
                QLatin1Char(' ');
    }
    accept();
}
