#ifndef SBUTTONMACRO_H
#define SBUTTONMACRO_H

#include <QPushButton>
#include <QString>

// One key of a QLTR layout: its macro's name as caption and its stored macro text. A mouse press
// opens the macro dialog; the keyboard only clicks it.
class sButtonMacro : public QPushButton
{
    Q_OBJECT
public:
    sButtonMacro(const QString& nome, QWidget* parent, int aba, int tecla);

    int aba() const { return m_aba; }     // 0..8
    int tecla() const { return m_tecla; } // 0..3
    // The caption as a name (a "&" in it is shown, not taken as a mnemonic).
    QString nome() const { return m_nome; }
    void setNome(const QString& nome);
    QString macro() const { return m_macro; }
    void setMacro(const QString& macro) { m_macro = macro; }
    // No macro: the caption "M" and the key number.
    void esvaziar();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    int m_aba;
    int m_tecla;
    QString m_nome;
    QString m_macro;
};

#endif // SBUTTONMACRO_H
