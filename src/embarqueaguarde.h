#ifndef EMBARQUEAGUARDE_H
#define EMBARQUEAGUARDE_H

#include <QDialog>

namespace Ui {
class EmbarqueAguarde;
}

// The wait box shown while the client waits for the server to confirm a boarding or a
// save. The user cannot close it (neither the window's close nor Escape): it closes only
// when its owner has allowed it. The permission lasts until the box is closed; each new
// opening starts without it.
class EmbarqueAguarde : public QDialog
{
    Q_OBJECT
public:
    explicit EmbarqueAguarde(QWidget* parent = nullptr);
    ~EmbarqueAguarde() override;

    bool podeFechar() const { return m_podeFechar; }
    void setPodeFechar(bool podeFechar) { m_podeFechar = podeFechar; }
    // Kept by the owners: set while they wait with the box open.
    bool aberta() const { return m_aberta; }
    void setAberta(bool aberta) { m_aberta = aberta; }

    void setBarraVisivel(bool visivel);
    void setValor(int valor);
    void setMaximo(int maximo);

public slots:
    // Opens the box as a splash-screen window and waits, modally, until the owner closes
    // it with fechar(); does nothing while the box is already open.
    void abrir();
    // The same opening without waiting: a splash-screen window, modal over its parent window
    // only (QDialog::open); the owner goes on and closes it with fechar() later.
    void abrirSemBloquear();
    // Closes the box at the owner's word (the answer came, was refused, or the connection
    // was lost): allows the close, clears the open flag and closes.
    void fechar();
    // Escape and other rejections are refused like a close until the owner allows it.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    quint8 m_podeFechar;
    quint8 m_aberta;
    Ui::EmbarqueAguarde* ui;
};

#endif // EMBARQUEAGUARDE_H
