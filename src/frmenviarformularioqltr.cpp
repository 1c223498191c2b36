/*
 * Builds a dialog from the entries of a macro and turns what the operator types into one text
 * message. The constructor has the macro parsed, then montar() creates the widgets and records
 * them in two parallel lists, widgets and type letters. On Enviar, btnOk_clicked() walks those
 * lists in the same order, stores the message in m_mensagem and accepts the dialog; Cancelar only
 * rejects it.
 */
#include "frmenviarformularioqltr.h"

#include "sdebug.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QValidator>
#include <QVBoxLayout>

namespace
{
// The message separates the values by "|" and travels in Latin-1: a value holds neither "|" nor
// a character outside Latin-1, typed or pasted.
class validadorValor : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& texto, int& pos) const override
    {
        Q_UNUSED(pos);
        for (QChar c : qAsConst(texto))
            if (c == QLatin1Char('|') || c.unicode() > 0xff)
                return Invalid;
        return Acceptable;
    }
};
} // namespace

frmEnviarFormularioQLTR::frmEnviarFormularioQLTR(const QString& placa, const QString& nome, const QString& macro,
                                                 QWidget* parent)
    : QDialog(parent)
{
    SLOG("frmEnviarFormularioQLTR::frmEnviarFormularioQLTR", SDebug::ENTRADA, " %s\n", "> Criando objeto");
    setWindowTitle(placa + QStringLiteral(" - ") + nome);
    m_nome = nome;
    auto* enviar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Enviar"), this);
    enviar->setObjectName(QStringLiteral("btnEnviar"));
    enviar->setDefault(true);
    auto* cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    // Created before montar(), which connects it to the blank box of each input.
    m_todos = new QCheckBox(
        tr("Para solicitar o preenchimento por parte do motorista, a check box deverá estar marcada."), this);
    m_todos->setObjectName(QStringLiteral("chkTodos"));
    m_caixa = new QVBoxLayout(this);
    connect(enviar, &QPushButton::clicked, this, &frmEnviarFormularioQLTR::btnOk_clicked);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    const macroQltr::formularioMacro f = macroQltr::entradasFormulario(macro);
    m_aba = f.aba;
    m_tecla = f.tecla;
    m_entradas = f.entradas;
    // Must run while m_caixa is still empty, because montar() takes the layout's item index as the
    // form row; the check box and the buttons go below afterwards.
    montar();
    m_caixa->addWidget(m_todos);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(enviar);
    botoes->addStretch();
    botoes->addWidget(cancelar);
    botoes->addStretch();
    m_caixa->addLayout(botoes);
}

void frmEnviarFormularioQLTR::montar()
{
    auto* validador = new validadorValor(this);
    for (const macroQltr::entradaFormulario& e : qAsConst(m_entradas)) {
        // An empty type has no first character to read, so the entry gets no widget and no place
        // in the message.
        if (e.tipo.isEmpty())
            continue;
        const QChar tipo = e.tipo.at(0);
        QWidget* w = nullptr;
        QCheckBox* branco = nullptr;
        if (tipo == QLatin1Char('L')) {
            auto* l = new QLabel(e.texto, this);
            l->setTextFormat(Qt::PlainText);
            w = l;
        } else {
            if (tipo == QLatin1Char('D')) {
                w = new QDateEdit(this);
            } else if (tipo == QLatin1Char('H')) {
                w = new QTimeEdit(this);
            } else {
                auto* l = new QLineEdit(this);
                l->setMaxLength(e.largura);
                l->setValidator(validador);
                w = l;
            }
            // A ticked box sends the value empty, leaving it to the driver, and disables the input
            // beside it.
            branco = new QCheckBox(this);
            branco->setToolTip(tr("Em branco  "));
            connect(branco, &QCheckBox::toggled, w, &QWidget::setDisabled);
            connect(m_todos, &QCheckBox::toggled, branco, &QCheckBox::setChecked);
            // A zero-width text input is hidden but stays in the lists, so it still contributes
            // its empty value and separator.
            if (qobject_cast<QLineEdit*>(w) && e.largura == 0) {
                w->hide();
                branco->hide();
            }
        }
        m_widgets << w;
        m_tipos += tipo;
        if (branco) {
            // The blank box sits right after its input, and its letter L keeps it from being sent
            // as a value of its own.
            m_widgets << branco;
            m_tipos += QLatin1Char('L');
        }
        QHBoxLayout* linha = nullptr;
        // Entries of the same row share one horizontal layout: the first with row 0 finds no items
        // and creates it, the next finds it at index 0.
        if (e.linha < m_caixa->count())
            linha = qobject_cast<QHBoxLayout*>(m_caixa->itemAt(e.linha)->layout());
        if (!linha) {
            linha = new QHBoxLayout;
            m_caixa->addLayout(linha);
        }
        linha->addWidget(w);
        if (branco)
            linha->addWidget(branco);
    }
}

void frmEnviarFormularioQLTR::btnOk_clicked()
{
    SLOG("frmEnviarFormularioQLTR::btnOk_clicked", SDebug::ENTRADA, " %s\n", "btnOk_clicked()");
    // Tab 1 and key 2 give "010201:", followed by the name and a colon.
    QString m = QString::asprintf("%02d%02d01:", m_aba, m_tecla) + QString::fromLatin1(m_nome.toLatin1())
                + QLatin1Char(':');
    for (int i = 0; i < m_widgets.size(); ++i) {
        const QChar tipo = m_tipos.at(i);
        if (tipo != QLatin1Char('C') && tipo != QLatin1Char('N') && tipo != QLatin1Char('D') && tipo != QLatin1Char('H'))
            continue;
        const auto* branco = qobject_cast<const QCheckBox*>(m_widgets.value(i + 1));
        if (branco && branco->isChecked()) {
            // The separator is written even without a value, so later values keep their position:
            // a date of 5 March 2024 and then a blank text give "05/03/24||".
            m += QLatin1Char('|');
            continue;
        }
        QWidget* w = m_widgets.at(i);
        if (tipo == QLatin1Char('D')) {
            if (auto* d = qobject_cast<QDateEdit*>(w))
                m += d->date().toString(QStringLiteral("dd/MM/yy"));
        } else if (tipo == QLatin1Char('H')) {
            if (auto* t = qobject_cast<QTimeEdit*>(w))
                m += t->time().toString(QStringLiteral("hh:mm"));
        } else if (auto* l = qobject_cast<QLineEdit*>(w)) {
            m += l->text();
        }
        m += QLatin1Char('|');
    }
    // Stored before accept(), so the message is ready when the dialog reports its result.
    m_mensagem = m;
    accept();
}
