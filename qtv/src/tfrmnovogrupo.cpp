/*
 * Asks for a group's name and description and hands them straight to the main window. The
 * constructor builds the fields, puts key rules on them and, for a save, fills them from the open
 * group. OK writes the result into the public fields and labels of TfrmMain and then accepts;
 * Cancel only rejects, leaving the group as it was. Nothing is saved here, so the caller acts on
 * the dialog's result.
 */
#include "tfrmnovogrupo.h"

#include "filtroteclas.h"
#include "rotuloclicavel.h"
#include "tfrmmain.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// principal must not be null: it is read here for a save and written to by btnOkClick.
TfrmNovoGrupo::TfrmNovoGrupo(TfrmMain* principal, bool salvarComo) : QDialog(principal), m_principal(principal)
{
    setObjectName(QStringLiteral("frmNovoGrupo"));
    setWindowTitle(tr("Novo Grupo de Macros"));
    edtNome = new QLineEdit(this);
    mmoDescricao = new QPlainTextEdit(this);
    btnNovo = new QPushButton(salvarComo ? tr("Ok") : tr("&Novo"), this);
    btnCancelar = new QPushButton(tr("&Cancelar"), this);
    edtNome->setObjectName(QStringLiteral("edtNome"));
    mmoDescricao->setObjectName(QStringLiteral("mmoDescricao"));
    btnNovo->setObjectName(QStringLiteral("btnNovo"));
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));

    // The name becomes a file name: nothing in it may lead out of the folder.
    FiltroTeclas::Regras nome;
    nome.maximo = TamanhoNome;
    nome.descartar = QString::fromUtf8("/\\*?@!#$\"%&\u00A8");
    nome.proibidas = QStringList{QStringLiteral("..")};
    FiltroTeclas::instalar(edtNome, nome);
    FiltroTeclas::Regras descricao;
    descricao.maximo = TamanhoDescricao;
    descricao.enterComoEspaco = true;
    FiltroTeclas::instalar(mmoDescricao, descricao);
    // Tab moves on to the buttons instead of entering a tab character in the description.
    mmoDescricao->setTabChangesFocus(true);

    if (salvarComo) {
        // The group's name may not have been typed here, so it goes through the same rules as the
        // field. The description is only cut to its limit of 296 characters.
        edtNome->setText(FiltroTeclas::limpar(principal->nomeGrupo, nome));
        mmoDescricao->setPlainText(principal->descricaoGrupo.left(TamanhoDescricao));
    }

    auto* formulario = new QFormLayout;
    formulario->addRow(tr("Nome"), edtNome);
    formulario->addRow(tr("Descrição:"), mmoDescricao);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnNovo);
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formulario);
    layout->addLayout(botoes);
    btnNovo->setDefault(true);

    TfrmMain::ajustarLarguraAoTitulo(this);

    connect(btnNovo, &QPushButton::clicked, this, &TfrmNovoGrupo::btnOkClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmNovoGrupo::btnOkClick()
{
    const QString nome = edtNome->text();
    const QString descricao = mmoDescricao->toPlainText();
    // Only a truly empty field gets the placeholder; a name made of spaces is kept.
    m_principal->nomeGrupo = nome.isEmpty() ? TfrmMain::semGrupo() : nome;
    m_principal->descricaoGrupo = descricao.isEmpty() ? TfrmMain::semDescricao() : descricao;
    m_principal->lblNome->setText(tr("Nome da Macro: ") + m_principal->nomeGrupo);
    m_principal->lblDescricao->setText(tr("Descrição: ") + m_principal->descricaoGrupo);
    accept();
}
