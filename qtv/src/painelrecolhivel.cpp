/*
 * Folds its content away by hiding it, with the caption's arrow and checked state following.
 * Clicks and direct calls both end in setRecolhido, which keeps the three in step.
 */
#include "painelrecolhivel.h"

#include <QToolButton>
#include <QVBoxLayout>

PainelRecolhivel::PainelRecolhivel(const QString& titulo, QWidget* pai)
    : QWidget(pai), m_titulo(new QToolButton(this)), m_conteudo(new QWidget(this))
{
    m_titulo->setText(titulo);
    m_titulo->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_titulo->setArrowType(Qt::DownArrow);
    m_titulo->setAutoRaise(true);
    m_titulo->setCheckable(true);
    m_titulo->setChecked(true);
    m_titulo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_titulo);
    layout->addWidget(m_conteudo);
    connect(m_titulo, &QToolButton::toggled, this, [this](bool aberto) { setRecolhido(!aberto); });
}

bool PainelRecolhivel::recolhido() const
{
    // isHidden looks at the content's own state, so an open panel in a window not yet shown still
    // counts as open.
    return m_conteudo->isHidden();
}

void PainelRecolhivel::setRecolhido(bool recolhido)
{
    m_conteudo->setVisible(!recolhido);
    m_titulo->setArrowType(recolhido ? Qt::RightArrow : Qt::DownArrow);
    // Blocked so that setChecked does not come back here through toggled.
    const QSignalBlocker bloqueio(m_titulo);
    m_titulo->setChecked(!recolhido);
}
