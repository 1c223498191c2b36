/*
 * Supplies ready-made dialog answers for the recorder's queue and helpers that trigger the main
 * window's commands. An answer fills the real dialog's widgets and clicks its button, so the
 * dialog's own checks run as they would for a user. Answers must be queued before the command that
 * opens the dialog.
 */
#include "janelateste.h"

#include "canvasgrafo.h"
#include "nomacro.h"
#include "tfrminclui.h"
#include "tfrmnovogrupo.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace janelateste {

std::function<int(QDialog&)> incluir(const QString& numero, const QString& nome, const QString& atalho,
                                     const QString& sigla, int tipo, bool seguranca)
{
    // Captures by value because the answer runs later, when the dialog opens. The reference cast
    // throws if a different dialog arrives.
    return [=](QDialog& d) {
        auto& f = dynamic_cast<TfrmInclui&>(d);
        f.edtNumero->setText(numero);
        f.EdtNome->setText(nome);
        f.edtAtalho->setText(atalho);
        f.medtSigla->setText(sigla);
        f.cbbtipo->setCurrentIndex(tipo);
        (seguranca ? f.rbSeguranca : f.rbInformacao)->setChecked(true);
        f.btnIncluir->click();
        // Whatever result the button's handler left; a dialog that refused the input has not been
        // accepted.
        return f.result();
    };
}

std::function<int(QDialog&)> novoGrupo(const QString& nome, const QString& descricao)
{
    return [=](QDialog& d) {
        auto& f = dynamic_cast<TfrmNovoGrupo&>(d);
        f.edtNome->setText(nome);
        f.mmoDescricao->setPlainText(descricao);
        f.btnNovo->click();
        return f.result();
    };
}

std::function<int(QDialog&)> cancelar()
{
    return [](QDialog& d) {
        d.reject();
        return d.result();
    };
}

NoMacro* incluirMacro(TfrmMain& janela, GravadorQtv& gravador, quint16 numero, const QString& sigla, int tipo,
                      bool seguranca, const QString& nome)
{
    // Goes to the end of the queue, so answers left over from earlier steps would be used first.
    gravador.dialogos.enqueue(incluir(QString::number(numero), nome.isEmpty() ? sigla + QStringLiteral(" NOME") : nome,
                                      QString(), sigla, tipo, seguranca));
    acionar(janela, "actNovaMacro");
    // Null only for an empty canvas; a non-null node does not by itself prove that a macro was
    // added.
    return janela.sgrpMain->nos().empty() ? nullptr : janela.sgrpMain->nos().back();
}

void acionar(TfrmMain& janela, const char* acao)
{
    QAction* a = janela.acao(QLatin1String(acao));
    Q_ASSERT(a);
    a->trigger();
}

} // namespace janelateste
