#include "frmtextolivrerb72.h"

#include "interfaceusuario.h"
#include "sdebug.h"
#include "textoterminal.h"

#include <QScopedValueRollback>
#include <QTextCursor>

namespace {

// The terminal shows every character it is sent; only the screen's geometry is kept.
bool qualquer(QChar)
{
    return true;
}

} // namespace

frmTextoLivreRB72::frmTextoLivreRB72(QWidget* parent, int maxCaracteres) : QDialog(parent), maxCaracteres(maxCaracteres)
{
    setupUi(this);
    SLOG("frmTextoLivreRB72::frmTextoLivreRB72", SDebug::ENTRADA, " %s\n", "frmTextoLivreRB72()");
}

int frmTextoLivreRB72::exec()
{
    tedtTextoLivre->setFocus();
    return InterfaceUsuario::executar(this);
}

void frmTextoLivreRB72::avisarLinhas(int linhas)
{
    InterfaceUsuario::informacao(
        this, tr("Erro de preenchimento"),
        tr("A mensagem pode ter no máximo 23 linhas.\nAtualmente ela esta com %1.\nTente novamente!").arg(linhas));
}

void frmTextoLivreRB72::on_tedtTextoLivre_textChanged()
{
    // Replacing the text below changes it again: that pass is the one done here.
    if (m_ajustando)
        return;
    const QScopedValueRollback<bool> guarda(m_ajustando, true);
    const QString atual = tedtTextoLivre->toPlainText();
    const textoTerminal::ajuste a =
        textoTerminal::ajustar(atual, tedtTextoLivre->textCursor().position(), qualquer, kColunas, kMaxLinhas);
    if (a.excedeLinhas)
        avisarLinhas(a.linhas);
    // Over the lines as typed: only announced, the counter as it was.
    if (a.excedeLinhas && a.texto == atual)
        return;
    if (a.texto != atual) {
        tedtTextoLivre->setPlainText(a.texto);
        QTextCursor c = tedtTextoLivre->textCursor();
        c.setPosition(qBound(0, a.cursor, int(a.texto.size())));
        tedtTextoLivre->setTextCursor(c);
    }
    atualizarContador();
}

void frmTextoLivreRB72::atualizarContador()
{
    const QString atual = tedtTextoLivre->toPlainText();
    if (atual.size() <= maxCaracteres) {
        caracteres = int(atual.size());
        lblContador->setText(tr("Caracteres: ") + QString::number(caracteres));
        textoAnterior = atual;
        return;
    }
    // Back to the last text within the limit (its change is not handled again).
    {
        const QScopedValueRollback<bool> guarda(m_ajustando, true);
        tedtTextoLivre->setPlainText(textoAnterior);
        tedtTextoLivre->moveCursor(QTextCursor::End);
    }
    InterfaceUsuario::informacao(this, windowTitle(),
                                 tr("Limite de ") + QString::number(maxCaracteres) + tr(" caracteres excedido!"));
}

void frmTextoLivreRB72::accept()
{
    const QString atual = tedtTextoLivre->toPlainText();
    if (atual.size() > maxCaracteres) {
        InterfaceUsuario::informacao(this, tr("Erro de preenchimento"),
                                     tr("A mensagem pode ter no máximo %1 caracteres.\nAtualmente ela esta com "
                                        "%2.\nTente novamente!")
                                         .arg(maxCaracteres)
                                         .arg(atual.size()));
        return;
    }
    const int linhas = textoTerminal::contarLinhas(atual);
    if (linhas > kMaxLinhas) {
        avisarLinhas(linhas);
        return;
    }
    // A line break that ends a line of 40 characters or more goes: the terminal wraps there.
    QString copia = atual;
    copia.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString r;
    r.reserve(copia.size());
    int naLinha = 0;
    for (QChar c : qAsConst(copia)) {
        if (c == QLatin1Char('\n')) {
            if (naLinha < kColunas)
                r.append(c);
            naLinha = 0;
            continue;
        }
        r.append(c);
        ++naLinha;
    }
    texto = r;
    QDialog::accept();
}

QString frmTextoLivreRB72::getTexto()
{
    texto.remove(QLatin1Char('\r'));
    texto.replace(QLatin1Char('\n'), QChar(1));
    return texto;
}
