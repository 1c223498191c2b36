/*
 * Builds a grid of label pairs, one icon and one text per item, laid out by row or by column.
 * addItem creates both labels whatever the label mode is and merely hides the unwanted one, so the
 * label list keeps a fixed icon-text pattern. limpar takes down the labels and row layouts
 * recorded by addItem, and the destructor relies on it too.
 */
#include "sframeicones.h"

#include "sdebug.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

SFrameIcones::SFrameIcones(QWidget* parent, bool emLinhas, int modoLabel)
    : QFrame(parent), m_classe(QStringLiteral("SFrameIcones")), m_grid(new QGridLayout(this)), m_emLinhas(emLinhas),
      m_modoLabel(modoLabel)
{
    SLOG("SFrameIcones::SFrameIcones", 1, " %s\n", "> Criando objeto");
    m_grid->setContentsMargins(1, 1, 1, 1);
}

SFrameIcones::~SFrameIcones()
{
    SLOG("SFrameIcones::~SFrameIcones", 1, " %s\n", "> Destruindo objeto");
    // The grid is a child of this frame and is still alive here, as the base destructor deletes
    // children later.
    limpar();
}

void SFrameIcones::addItem(QString toolTip, QPixmap icone)
{
    SLOG("SFrameIcones::addItem", 1, " > addItem() %s\n", qPrintable(toolTip));
    if (toolTip.isEmpty())
        return;

    auto* lblIcone = new QLabel(this);
    auto* lblTexto = new QLabel(this);

    if (m_emLinhas) {
        auto* linha = new QHBoxLayout();
        linha->addWidget(lblIcone);
        linha->addWidget(lblTexto);
        linha->addStretch();
        m_grid->addLayout(linha, m_grid->rowCount(), 0);
        m_linhas.append(linha);
    } else {
        // An empty grid already counts one column, so the first item lands in column 1 and the
        // next in column 2.
        const int coluna = m_grid->columnCount();
        m_grid->addWidget(lblIcone, 0, coluna);
        m_grid->addWidget(lblTexto, 1, coluna);
    }

    if (icone.isNull())
        icone = QPixmap(QStringLiteral(":/main/imagens/0.png"));
    lblIcone->setPixmap(icone);
    lblIcone->setToolTip(toolTip);
    lblTexto->setText(toolTip);

    switch (m_modoLabel) {
    case 0:
        lblTexto->hide();
        lblIcone->show();
        break;
    case 1:
        lblIcone->hide();
        lblTexto->show();
        break;
    default:
        lblIcone->show();
        lblTexto->show();
        break;
    }

    // Icon first, then text: item k has its labels at positions 2k and 2k + 1.
    m_labels.append(lblIcone);
    m_labels.append(lblTexto);
}

void SFrameIcones::limpar()
{
    SLOG("SFrameIcones::limpar", 1, " %s\n", "> limpar()");
    while (!m_labels.isEmpty()) {
        // Pointers from an earlier labels() call are dangling after this.
        QLabel* label = m_labels.takeFirst();
        m_grid->removeWidget(label);
        delete label;
    }
    // Emptied rows would otherwise pile up in the grid with each refill.
    while (!m_linhas.isEmpty()) {
        // removeItem only detaches the layout; the delete frees it together with its stretch.
        QHBoxLayout* linha = m_linhas.takeFirst();
        m_grid->removeItem(linha);
        delete linha;
    }
}

#include "moc_sframeicones.cpp"
