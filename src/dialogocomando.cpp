// dialogoComando: the one-value dialog of the vehicle commands, built from its description.

#include "dialogocomando.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace {

// The dialog's own texts belong to the commands' context.
QString textoTabela(const char* texto)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup falls
    // back to the source text.
    return QCoreApplication::translate("tabelaMonitor", texto);
}

} // namespace

// Builds the value widget, then the optional widgets and the buttons, and only then the layout,
// which has to know which of them exist. Exactly one of m_spin, m_combo and m_edicao is set here,
// and valor() and limparValores() tell the kind of dialog by that.
dialogoComando::dialogoComando(QWidget* parent, const descricao& d) : QDialog(parent)
{
    setWindowTitle(d.titulo);
    if (!d.icone.isEmpty())
        setWindowIcon(QIcon(d.icone));
    if (!d.dica.isEmpty())
        setToolTip(d.dica);

    if (!d.rotulo.isEmpty()) {
        m_rotulo = new QLabel(d.rotulo, this);
        // Keeps a label containing markup characters from being shown as rich text.
        m_rotulo->setTextFormat(Qt::PlainText);
    }
    // Each case below must set this pointer, because it is used without a test after the switch.
    QWidget* valor = nullptr;
    switch (d.tipo) {
    case SPIN:
        m_spin = new QSpinBox(this);
        // The range goes before the value because setValue() clamps to the current range: with the
        // default 0 to 99, a padrao of 500 set first would end as 99.
        m_spin->setRange(d.minimo, d.maximo);
        m_spin->setValue(d.padrao);
        if (!d.dicaValor.isEmpty())
            m_spin->setToolTip(d.dicaValor);
        // Only the inner edit is made read-only; doing it to the spin box itself would block
        // stepping as well.
        if (d.somenteLeitura)
            m_spin->findChild<QLineEdit*>()->setReadOnly(true);
        valor = m_spin;
        break;
    case COMBO:
        m_combo = new QComboBox(this);
        // An entry beyond the end of valores carries its index: three texts with the values {10,
        // 20} yield 10, 20 and 2.
        for (int i = 0; i < d.textos.size(); ++i)
            m_combo->addItem(d.textos.at(i), i < d.valores.size() ? d.valores.at(i) : QVariant(i));
        valor = m_combo;
        break;
    case TEXTO:
        m_edicao = new QLineEdit(this);
        if (d.maxCaracteres > 0)
            m_edicao->setMaxLength(d.maxCaracteres);
        // The flag picks the regular expression engine, as the two syntaxes differ. Either
        // validator is a child of the edit and is deleted with it.
        if (!d.validador.isEmpty() && d.validadorQRegExp)
            m_edicao->setValidator(new QRegExpValidator(QRegExp(d.validador, Qt::CaseSensitive), m_edicao));
        else if (!d.validador.isEmpty())
            m_edicao->setValidator(new QRegularExpressionValidator(QRegularExpression(d.validador), m_edicao));
        if (d.senha)
            m_edicao->setEchoMode(QLineEdit::Password);
        m_edicao->setText(d.textoInicial);
        if (!d.dicaValor.isEmpty())
            m_edicao->setToolTip(d.dicaValor);
        // A text supplied by the caller wins over the automatic counter, and the dialog does not
        // update it afterwards; the caller reaches the label through contador().
        if (!d.textoContador.isEmpty()) {
            m_contador = new QLabel(d.textoContador, this);
            m_contador->setObjectName(QStringLiteral("contador"));
            m_contador->setTextFormat(Qt::PlainText);
        } else if (d.contador && d.maxCaracteres > 0) {
            m_contador = new QLabel(this);
            m_contador->setObjectName(QStringLiteral("contador"));
            // The description is captured by copy, since the caller's object may be gone while the
            // dialog still receives edits.
            auto contar = [this, d] {
                m_contador->setText(QStringLiteral("%1/%2").arg(m_edicao->text().size()).arg(d.maxCaracteres));
            };
            connect(m_edicao, &QLineEdit::textChanged, this, contar);
            // The initial text was set before the connection, so the first count is made by hand:
            // "ABC" with a limit of 10 shows "3/10".
            contar();
        }
        valor = m_edicao;
        break;
    }
    valor->setObjectName(QStringLiteral("valor"));

    if (d.tipoVia) {
        m_tipo = new QComboBox(this);
        m_tipo->setObjectName(QStringLiteral("tipo"));
        // The order of these entries defines what indiceTipo() returns, from 0 to 3, so reordering
        // them changes the meaning for callers.
        m_tipo->addItems({textoTabela(QT_TRANSLATE_NOOP("tabelaMonitor", "Rodoviária")), textoTabela(QT_TRANSLATE_NOOP("tabelaMonitor", "Rodoviária na chuva")), textoTabela(QT_TRANSLATE_NOOP("tabelaMonitor", "Urbana")), textoTabela(QT_TRANSLATE_NOOP("tabelaMonitor", "Urbana na chuva"))});
        if (d.tipoFixo) {
            m_tipo->setCurrentIndex(0);
            m_tipo->setEnabled(false);
        }
    }
    if (d.desativar) {
        m_desativar = new QCheckBox(textoTabela(QT_TRANSLATE_NOOP("tabelaMonitor", "Desativar")), this);
        m_desativar->setObjectName(QStringLiteral("chkDesativar"));
        // The box starts unchecked and toggled() fires only on a change, so the value starts
        // enabled.
        connect(m_desativar, &QCheckBox::toggled, valor, &QWidget::setDisabled);
        // A fixed road type is left out because unchecking the box would enable it again.
        if (m_tipo && d.desativarTipo && !d.tipoFixo)
            connect(m_desativar, &QCheckBox::toggled, m_tipo, &QWidget::setDisabled);
    }
    m_ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), textoTabela(QT_TRANSLATE_NOOP("tabelaMonitor", "&Ok")), this);
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_ok->setDefault(true);
    m_cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), textoTabela(QT_TRANSLATE_NOOP("tabelaMonitor", "&Cancelar")), this);
    m_cancelar->setObjectName(QStringLiteral("btnCancelar"));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Return in the edit presses "&Ok", shown or not (the default button acts only when shown).
    if (m_edicao)
        connect(m_edicao, &QLineEdit::returnPressed, m_ok, &QPushButton::click);
    if (d.larguraMinima > 0)
        setMinimumWidth(d.larguraMinima);

    // Captures by reference, which holds only because it is called before the constructor ends.
    // The two row arrangements share it; the grid places the same widgets by cell.
    auto linhaValor = [&](QBoxLayout* l) {
        if (m_rotulo)
            l->addWidget(m_rotulo);
        l->addWidget(valor);
        if (m_tipo)
            l->addWidget(m_tipo);
    };
    switch (d.disposicao) {
    case UMA_LINHA: {
        auto* l = new QHBoxLayout(this);
        linhaValor(l);
        if (m_desativar)
            l->addWidget(m_desativar);
        l->addWidget(m_ok);
        l->addWidget(m_cancelar);
        break;
    }
    // The only arrangement that gives the counter a place, so a description with a counter needs
    // it.
    case DUAS_LINHAS: {
        auto* l = new QVBoxLayout(this);
        auto* primeira = new QHBoxLayout;
        linhaValor(primeira);
        primeira->addStretch();
        l->addLayout(primeira);
        if (m_contador)
            l->addWidget(m_contador, 0, d.textoContador.isEmpty() ? Qt::AlignRight : Qt::AlignLeft);
        if (m_desativar)
            l->addWidget(m_desativar);
        auto* botoes = new QHBoxLayout;
        // This stretch and the one after the buttons share the spare width equally, which centres
        // them.
        botoes->addStretch();
        botoes->addWidget(m_ok);
        botoes->addWidget(m_cancelar);
        botoes->addStretch();
        l->addLayout(botoes);
        break;
    }
    case GRADE: {
        auto* g = new QGridLayout(this);
        if (m_rotulo)
            g->addWidget(m_rotulo, 0, 0);
        g->addWidget(valor, 0, 1);
        if (m_tipo)
            g->addWidget(m_tipo, 0, 2);
        if (m_desativar)
            g->addWidget(m_desativar, 1, 1);
        g->addWidget(m_ok, 2, 0);
        g->addWidget(m_cancelar, 2, 1);
        break;
    }
    }
}

QVariant dialogoComando::valor() const
{
    if (m_spin)
        return m_spin->value();
    // An empty combo box has index -1 and gives an invalid QVariant, which the caller can tell
    // from an entry's value.
    if (m_combo)
        return m_combo->currentIndex() < 0 ? QVariant() : m_combo->currentData();
    return m_edicao ? QVariant(m_edicao->text()) : QVariant();
}

bool dialogoComando::desativado() const
{
    return m_desativar && m_desativar->isChecked();
}

int dialogoComando::indiceTipo() const
{
    // Without the combo box the answer is 0, the same as for its first entry; tipo() being null
    // tells them apart.
    return m_tipo ? m_tipo->currentIndex() : 0;
}

void dialogoComando::limparValores()
{
    if (m_edicao)
        m_edicao->clear();
    // Goes to the minimum, not to padrao: a range of 10 to 50 ends at 10. The combo boxes and the
    // "Desativar" box keep their state.
    if (m_spin)
        m_spin->setValue(m_spin->minimum());
}
