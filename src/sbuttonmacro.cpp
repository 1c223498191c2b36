/*
 * A button that edits its own name and macro text in a dialog run from the mouse press. The dialog
 * starts from copies of the stored values, and they are replaced only after it returns.
 */
#include "sbuttonmacro.h"

#include "frmmacro.h"
#include "interfaceusuario.h"

#include <QPointer>

sButtonMacro::sButtonMacro(const QString& nome, QWidget* parent, int aba, int tecla)
    : QPushButton(parent), m_aba(aba), m_tecla(tecla)
{
    setNome(nome);
}

void sButtonMacro::setNome(const QString& nome)
{
    m_nome = nome;
    QString exibido = nome;
    // Only the caption is escaped; m_nome keeps the raw text. "A&B" is set as "A&&B" and shows as
    // "A&B".
    exibido.replace(QLatin1Char('&'), QStringLiteral("&&"));
    setText(exibido);
}

void sButtonMacro::esvaziar()
{
    m_macro.clear();
    // The key index counts from 0, so key 0 is captioned "M1".
    setNome(QStringLiteral("M%1").arg(m_tecla + 1));
}

void sButtonMacro::mousePressEvent(QMouseEvent* e)
{
    QPushButton::mousePressEvent(e);
    // The button may be destroyed while the dialog runs; the guarded pointer tells, before a
    // member is touched again.
    QPointer<sButtonMacro> eu(this);
    frmMacro dialogo(m_macro, m_nome, m_aba + 1, m_tecla + 1);
    const int r = InterfaceUsuario::executar(&dialogo);
    if (!eu)
        return;
    // The base press handler left the button down, and the release may have gone to the dialog.
    setDown(false);
    if (r == QDialog::Accepted) {
        setNome(dialogo.nome());
        m_macro = dialogo.macroArmazenada();
    } else if (dialogo.nome().isEmpty() && dialogo.macroArmazenada().isEmpty()) {
        esvaziar();
    }
}
