/*
 * Builds the dialog that collects a new macro's number, name, shortcut, acronym, type and kind,
 * and checks them before it can be accepted. The constructor creates the controls, attaches typing
 * rules to the text fields and wires the two buttons. The include button runs DadosValidos, which
 * asks the main window whether the number, shortcut or acronym is already taken. No record is
 * created here: the entered values stay in the controls after the dialog closes.
 */
#include "tfrminclui.h"

#include "filtroteclas.h"
#include "interfaceqtv.h"
#include "tfrmmain.h"
#include "tregistromacro.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The main window is both the Qt parent, which deletes this dialog with itself, and the source of
// the duplicate lookups in DadosValidos, so it must not be null when the tests run.
TfrmInclui::TfrmInclui(TfrmMain* principal) : QDialog(principal), m_principal(principal)
{
    setObjectName(QStringLiteral("frmInclui"));
    setWindowTitle(tr("Inclusão de nova macro."));
    edtNumero = new QLineEdit(this);
    EdtNome = new QLineEdit(this);
    edtAtalho = new QLineEdit(this);
    medtSigla = new QLineEdit(this);
    cbbtipo = new QComboBox(this);
    rbSeguranca = new QRadioButton(tr("Segurança"), this);
    rbInformacao = new QRadioButton(tr("Informação"), this);
    btnIncluir = new QPushButton(tr("&Incluir"), this);
    btnCancelar = new QPushButton(tr("&Cancelar"), this);
    edtNumero->setObjectName(QStringLiteral("edtNumero"));
    EdtNome->setObjectName(QStringLiteral("EdtNome"));
    edtAtalho->setObjectName(QStringLiteral("edtAtalho"));
    medtSigla->setObjectName(QStringLiteral("medtSigla"));
    cbbtipo->setObjectName(QStringLiteral("cbbtipo"));
    rbSeguranca->setObjectName(QStringLiteral("rbSeguranca"));
    rbInformacao->setObjectName(QStringLiteral("rbInformacao"));
    btnIncluir->setObjectName(QStringLiteral("btnIncluir"));
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));

    FiltroTeclas::Regras digitos;
    digitos.maximo = 3;
    digitos.apenasDigitos = true;
    FiltroTeclas::instalar(edtNumero, digitos);
    // digitos still carries the limit of 3 and the digits-only rule, so edtAtalho gets both as
    // well. Three digits reach 999, hence the separate upper bound test in DadosValidos.
    digitos.maiusculas = true;
    FiltroTeclas::instalar(edtAtalho, digitos);
    FiltroTeclas::Regras nome;
    nome.maximo = TRegistroMacro::TamanhoNome;
    nome.maiusculas = true;
    nome.transformar = &TfrmMain::RemoverAcentos;
    FiltroTeclas::instalar(EdtNome, nome);
    FiltroTeclas::Regras sigla;
    sigla.maximo = TRegistroMacro::TamanhoSigla;
    sigla.maiusculas = true;
    FiltroTeclas::instalar(medtSigla, sigla);

    // Items follow the order of nomesTipos, so the combo's current index is also the index into
    // that array.
    for (const char* tipo : TRegistroMacro::nomesTipos)
        cbbtipo->addItem(QCoreApplication::translate("TRegistroMacro", tipo));
    // QComboBox selects the first item added to an empty list; clearing that makes the user choose
    // a type, and DadosValidos detects a missing choice by the negative index.
    cbbtipo->setCurrentIndex(-1);
    // Radio buttons under one parent exclude each other, so starting with one checked means a
    // choice always exists and needs no test.
    rbSeguranca->setChecked(true);

    auto* formulario = new QFormLayout;
    formulario->addRow(tr("Número"), edtNumero);
    formulario->addRow(tr("Nome"), EdtNome);
    formulario->addRow(tr("Atalho"), edtAtalho);
    formulario->addRow(tr("Sigla"), medtSigla);
    formulario->addRow(tr("Tipo"), cbbtipo);
    auto* radios = new QHBoxLayout;
    radios->addWidget(rbSeguranca);
    radios->addWidget(rbInformacao);
    formulario->addRow(radios);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnIncluir);
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formulario);
    layout->addLayout(botoes);
    btnIncluir->setDefault(true);
    TfrmMain::ajustarLarguraAoTitulo(this);

    // When a test fails the dialog stays open with the entries intact, so the user can correct
    // them and try again.
    connect(btnIncluir, &QPushButton::clicked, this, [this] {
        if (DadosValidos())
            accept();
    });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmInclui::DadosValidos()
{
    // Spaces are dropped before conversion, so "1 2" becomes 12. An empty text converts to 0, and
    // a typed 0 also skips the duplicate test, so several macros may have it.
    const QString atalho = edtAtalho->text().remove(QLatin1Char(' '));
    const int valorAtalho = atalho.toInt();
    struct Teste
    {
        bool falha;
        const char* mensagem;
        QWidget* foco;
    };
    // Evaluated lazily, in order: later tests may read what earlier ones checked.
    const std::function<Teste()> testes[] = {
        [&] { return Teste{edtNumero->text().isEmpty(), QT_TR_NOOP("O campo Numero da Macro deve ser preenchido!"), edtNumero}; },
        [&] { return Teste{m_principal->ExisteNumero(edtNumero->text().toInt()), QT_TR_NOOP("O Número da Macro já existe, favor altera-lo!"), edtNumero}; },
        [&] { return Teste{!atalho.isEmpty() && valorAtalho != 0 && m_principal->ExisteAtalho(valorAtalho), QT_TR_NOOP("O Atalho da Macro já existe, favor altera-lo!"), edtAtalho}; },
        [&] { return Teste{EdtNome->text().isEmpty(), QT_TR_NOOP("O campo Nome da Macro deve ser preenchido!"), EdtNome}; },
        [&] { return Teste{medtSigla->text().isEmpty(), QT_TR_NOOP("O campo Sigla da Macro deve ser preenchido!"), medtSigla}; },
        [&] { return Teste{m_principal->NoPorSigla(medtSigla->text()) != nullptr, QT_TR_NOOP("A Sigla da Macro já existe, favor altera-la!"), medtSigla}; },
        [&] { return Teste{cbbtipo->currentIndex() < 0, QT_TR_NOOP("Deve ser definido o Tipo da Macro!"), cbbtipo}; },
        [&] { return Teste{!atalho.isEmpty() && valorAtalho >= 250, QT_TR_NOOP("Atalho da macro deve estar abaixo de 250."), edtAtalho}; },
    };
    // Each lambda runs only when its turn comes, so a failure spares the later lookups. With
    // shortcut 300 and no name, the name message comes first; the limit is reported only once the
    // other fields pass.
    for (const auto& teste : testes) {
        const Teste t = teste();
        if (t.falha) {
            // QT_TR_NOOP only marks the texts for extraction; the translation happens here, in
            // this class's context.
            InterfaceQtv::caixa(InterfaceQtv::Tipo::Simples, this, TfrmMain::tituloAplicacao(), tr(t.mensagem));
            t.foco->setFocus();
            return false;
        }
    }
    return true;
}
