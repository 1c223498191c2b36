/*
 * Builds the about box from two framed panels, the upper with the application title and a logo,
 * the lower with lines of text. The logo is painted in code at whatever size is asked for, so no
 * image file is needed. All the work is done in the constructor, and the layout then fixes the
 * size of the window.
 */
#include "tfrmsobre.h"

#include "tfrmmain.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

TfrmSobre::TfrmSobre(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmSobre"));
    setWindowTitle(tr("Sobre o QTV - Quandrel"));
    // setWindowFlags replaces the whole set, so Qt::Dialog has to be named again along with the
    // title bar and close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* superior = new QFrame(this);
    superior->setObjectName(QStringLiteral("pnlSuperior"));
    superior->setFrameShape(QFrame::StyledPanel);
    auto* titulo = new QLabel(TfrmMain::tituloAplicacao(), superior);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    // Scales the inherited size rather than setting one, so the title follows the user's font: 10
    // points become 13.
    negrito.setPointSizeF(negrito.pointSizeF() * 1.3);
    titulo->setFont(negrito);
    auto* imagem = new QLabel(superior);
    imagem->setObjectName(QStringLiteral("imgLogo"));
    imagem->setPixmap(logo(72));
    auto* linhaSuperior = new QHBoxLayout(superior);
    linhaSuperior->addWidget(titulo, 1);
    linhaSuperior->addWidget(imagem);

    auto* inferior = new QFrame(this);
    inferior->setObjectName(QStringLiteral("pnlInferior"));
    inferior->setFrameShape(QFrame::StyledPanel);
    auto* linhas = new QVBoxLayout(inferior);
    const QString textos[] = {tr("O Software Vantigo foi desenvolvido pela %1,").arg(QStringLiteral("Quandrel")),
                              tr("com a finalidade de facilitar a criação"),
                              tr("das regras de segurança e sequenciamento de macros.")};
    for (const QString& texto : textos) {
        auto* linha = new QLabel(texto, inferior);
        linha->setTextFormat(Qt::PlainText);
        linhas->addWidget(linha);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(superior);
    layout->addWidget(inferior);
    // Keeps the dialog at the size its contents ask for; the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Measures derive from lado, apart from the 2-pixel margin. For 72 the square is 68 wide with
// corners of radius 12, and the ring is inset by 14.4, leaving it 39.2 wide. lado must be above 4
// for the square to have any area.
QPixmap TfrmSobre::logo(int lado)
{
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    const QRectF area(2, 2, lado - 4, lado - 4);
    QLinearGradient fundo(area.topLeft(), area.bottomRight());
    fundo.setColorAt(0, QColor(0x00, 0x80, 0x80));
    fundo.setColorAt(1, QColor(0x00, 0x00, 0x80));
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(fundo);
    pintor.drawRoundedRect(area, lado / 6.0, lado / 6.0);
    // A "Q" of two arcs and a tail.
    pintor.setPen(QPen(Qt::white, lado / 10.0, Qt::SolidLine, Qt::RoundCap));
    pintor.setBrush(Qt::NoBrush);
    const QRectF anel = area.adjusted(lado * 0.2, lado * 0.2, -lado * 0.2, -lado * 0.2);
    pintor.drawEllipse(anel);
    pintor.drawLine(anel.center() + QPointF(lado * 0.08, lado * 0.08), anel.bottomRight() + QPointF(lado * 0.05, lado * 0.05));
    pintor.setPen(QPen(QColor(0xC0, 0xDC, 0xC0), lado / 24.0));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, hence
    // the factor 16: the arc starts at 30 degrees and spans 120, passing over the top of the ring.
    pintor.drawArc(anel.adjusted(-lado * 0.08, -lado * 0.08, lado * 0.08, lado * 0.08), 30 * 16, 120 * 16);
    return p;
}
