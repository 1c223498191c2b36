/*
 * Runs the wait box on two flags: one permits closing, the other marks the box as open. Both ways
 * of opening raise the open flag before showing, the show event withdraws any old permission, and
 * fechar grants it again just before closing.
 */
#include "embarqueaguarde.h"

#include "interfaceusuario.h"

#include "ui_embarqueaguarde.h"

#include <QCloseEvent>
#include <QShowEvent>

EmbarqueAguarde::EmbarqueAguarde(QWidget* parent)
    : QDialog(parent), m_podeFechar(false), m_aberta(false), ui(new Ui::EmbarqueAguarde)
{
    ui->setupUi(this);
    ui->progressBar->hide();
}

EmbarqueAguarde::~EmbarqueAguarde()
{
    delete ui;
}

void EmbarqueAguarde::setBarraVisivel(bool visivel)
{
    ui->progressBar->setVisible(visivel);
}

void EmbarqueAguarde::setValor(int valor)
{
    ui->progressBar->setValue(valor);
}

void EmbarqueAguarde::setMaximo(int maximo)
{
    ui->progressBar->setMaximum(maximo);
}

void EmbarqueAguarde::abrir()
{
    if (m_aberta)
        return;
    m_aberta = true;
    // Changing window flags hides a visible widget, so this comes before the showing.
    setWindowFlags(Qt::SplashScreen);
    InterfaceUsuario::executar(this);
}

void EmbarqueAguarde::abrirSemBloquear()
{
    // The open flag alone does not stop this opening, since an owner may have raised it while the
    // box is hidden.
    if (m_aberta && isVisible())
        return;
    m_aberta = true;
    setWindowFlags(Qt::SplashScreen);
    open();
}

void EmbarqueAguarde::fechar()
{
    // Permission comes first, because closeEvent ignores the close without it.
    m_podeFechar = true;
    m_aberta = false;
    close();
}

void EmbarqueAguarde::reject()
{
    if (m_podeFechar)
        QDialog::reject();
}

void EmbarqueAguarde::closeEvent(QCloseEvent* event)
{
    if (m_podeFechar)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void EmbarqueAguarde::showEvent(QShowEvent* event)
{
    // A new opening waits for a new permission: one given for an earlier answer must not
    // let the user close this one.
    if (!event->spontaneous())
        m_podeFechar = false;
    QDialog::showEvent(event);
}

#include "moc_embarqueaguarde.cpp"
