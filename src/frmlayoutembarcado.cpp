/*
 * Lists the boarded macros and turns the selected row into an id, which the caller reads with
 * getMttdoid() after the dialog is accepted. The visible texts and the ids are supplied separately
 * and tied only by row number, so both must come in the same order.
 */
#include "frmlayoutembarcado.h"
#include "ui_dlgLayoutEmbarcado.h"

#include "apoiojanelas.h"
#include "interfaceusuario.h"
#include "sdebug.h"

frmLayoutEmbarcado::frmLayoutEmbarcado(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::dlgLayoutEmbarcado), m_conf(conf)
{
    ui->setupUi(this);
    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnAbrir, &QPushButton::clicked, this, &frmLayoutEmbarcado::abrirFormulario);
    SLOG("frmLayoutEmbarcado::frmLayoutEmbarcado", SDebug::ENTRADA, " %s\n", "> Criando objeto");
}

frmLayoutEmbarcado::~frmLayoutEmbarcado()
{
    delete ui;
}

void frmLayoutEmbarcado::setNomeLayout(const QString& nome)
{
    ui->lblNome->setText(nome);
}

void frmLayoutEmbarcado::setDados(const QList<QStringList>& linhas, const dadosVeiculo& veiculo)
{
    m_linhas = linhas;
    m_veiculo = veiculo;
}

void frmLayoutEmbarcado::limparMacros()
{
    // Clears only the visible rows; oidsMacros keeps its ids until setOidsMacros() replaces them.
    ui->lstwMacros->clear();
}

void frmLayoutEmbarcado::adicionarMacro(const QString& texto)
{
    ui->lstwMacros->addItem(texto);
}

void frmLayoutEmbarcado::setOidsMacros(const QStringList& oids)
{
    oidsMacros = oids;
}

void frmLayoutEmbarcado::setStatusEmbarque(char status, const QString& data)
{
    ui->lblStatusEmbarqueLayout->setText(apoioJanelas::textoStatusEmbarque(status, data));
}

void frmLayoutEmbarcado::abrirFormulario()
{
    SLOG("frmLayoutEmbarcado::abrirFormulario", SDebug::ENTRADA, " %s\n", "abrirFormulario()");
    const int linha = ui->lstwMacros->currentRow();
    // currentRow() is -1 with nothing selected. A row without an id is refused too: with 3 rows
    // and 2 ids, row 2 ends here.
    if (linha < 0 || linha >= oidsMacros.size()) {
        InterfaceUsuario::informacao(this, tr("Item não selecionado"), tr("é necessário selecionar um item da lista!"));
        return;
    }
    // Stored before accept(), so the id is ready when the dialog's run returns. Text that is not a
    // number gives 0.
    mttdoid = oidsMacros.at(linha).toUInt();
    SLOG("frmLayoutEmbarcado::abrirFormulario", SDebug::TESTE, " mttdoid=%d\n", int(mttdoid));
    accept();
}
