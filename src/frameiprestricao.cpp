/*
 * Builds one row for typing an IPv4 address and checks it with a regular expression. The validator
 * filters typing in the edit, and the validity check runs it again on the whole text. The minus
 * button only emits a signal carrying this row, so removal is left to the receiver.
 */
#include "frameiprestricao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// 1-255 and 0-255 without leading zeros.
const char* const kExtremo = "([1-9]|([1-9][0-9])|(1[0-9][0-9])|2([0-4][0-9]|5[0-5]))";
const char* const kMeio = "([0-9]|([1-9][0-9])|(1[0-9][0-9])|2([0-4][0-9]|5[0-5]))";

} // namespace

FrameIpRestricao::FrameIpRestricao(QWidget* parent) : QFrame(parent)
{
    lblIp = new QLabel(tr("IP:"), this);
    ledtIp = new QLineEdit(this);
    ledtIp->setObjectName(QStringLiteral("ledtIp"));
    btnAdd = new QPushButton(QStringLiteral("+"), this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setFixedSize(20, 20);
    btnRem = new QPushButton(QStringLiteral("-"), this);
    btnRem->setObjectName(QStringLiteral("btnRem"));
    btnRem->setFixedSize(20, 20);
    layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblIp);
    layout->addWidget(ledtIp);
    layout->addWidget(btnAdd);
    layout->addWidget(btnRem);
    const QString a = QString::fromLatin1(kExtremo);
    const QString b = QString::fromLatin1(kMeio);
    validador = new QRegularExpressionValidator(
        QRegularExpression(QLatin1Char('^') + a + QStringLiteral("\\.") + b + QStringLiteral("\\.") + b +
                           QStringLiteral("\\.") + a + QLatin1Char('$')),
        this);
    ledtIp->setValidator(validador);
    connect(btnRem, &QPushButton::clicked, this, &FrameIpRestricao::btnRemClicked);
}

// Needed even with the validator on the edit, since setText does not apply it. Empty or half-typed
// text such as "10.0." is not Acceptable.
bool FrameIpRestricao::isValido() const
{
    QString t = ledtIp->text();
    int pos = 0;
    return validador->validate(t, pos) == QValidator::Acceptable;
}

QString FrameIpRestricao::texto() const { return ledtIp->text(); }
void FrameIpRestricao::setTexto(const QString& texto) { ledtIp->setText(texto); }

void FrameIpRestricao::btnRemClicked() { emit removerIpRestricao(this); }
