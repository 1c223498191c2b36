/*
 * Shows the pending commands of one vehicle in a sortable table and asks for the selected one to
 * be cancelled. getComandosPendentesOk() finds the vehicle in the parameters of the original
 * request, refills the table and opens the dialog. The login id and the command id travel as user
 * data in the cells of columns 0 and 1, so they stay with their row when the table is sorted. The
 * cancel button only emits the request; the row goes when cancelarComandoOk() brings its command
 * id.
 */
#include "frmcancelarcomando.h"

#include "cliconf.h"
#include "dadosveiculo.h"
#include "sdebug.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace {
constexpr quint32 kComandosPendentes = 71;
}

frmCancelarComando::frmCancelarComando(QWidget* parent, cliConf* conf) : QDialog(parent), m_conf(conf)
{
    setWindowTitle(tr("Cancelar Comando"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setObjectName(QStringLiteral("frmCancelarComando"));
    registrar("frmCancelarComando", "> Criando objeto");

    auto* grade = new QGridLayout(this);
    m_tabela = new QTableWidget(this);
    m_tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabela->setSortingEnabled(true);
    montarCabecalho();

    m_btnCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar_comando.png")),
                                    tr("&Cancelar comando"), this);
    m_btnFechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Fechar"), this);
    // Enter presses Fechar: without auto-default, the cancel button does not become the default by
    // taking the focus.
    m_btnCancelar->setAutoDefault(false);
    m_btnFechar->setDefault(true);
    grade->addWidget(m_tabela, 0, 0, 1, 2);
    grade->addWidget(m_btnCancelar, 1, 0);
    grade->addWidget(m_btnFechar, 1, 1);
    connect(m_btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnCancelar, &QPushButton::clicked, this, &frmCancelarComando::btnCancelar_clicked);
}

void frmCancelarComando::registrar(const char* funcao, const char* texto) const
{
    // The text is passed as the argument of "%s", so a percent sign in it is printed as it is.
    SDebug& d = SDebug::instancia();
    if (d.ativo())
        d.escreverLinha(QStringLiteral("src/frmcancelarcomando"),
                        QStringLiteral("frmCancelarComando::") + QLatin1String(funcao), __LINE__, 1, "%s", texto);
}

// Expects a table without columns, as the constructor and limpar() leave it: insertColumn() adds
// to what is there, so a second call alone would give eight columns instead of four. The single
// row exists only while the headers are made.
void frmCancelarComando::montarCabecalho()
{
    m_cabecalho.clear();
    m_cabecalho << tr("Login") << tr("Comando") << tr("Parâmetros") << tr("Data de Envio");
    m_tabela->setRowCount(1);
    for (int i = 0; i < m_cabecalho.size(); ++i) {
        m_tabela->insertColumn(i);
        m_tabela->setHorizontalHeaderItem(i, new QTableWidgetItem(m_cabecalho.at(i)));
    }
    m_tabela->removeRow(0);
    m_tabela->resizeColumnsToContents();
    m_tabela->resizeRowsToContents();
}

void frmCancelarComando::limpar()
{
    registrar("limpar", "limpar()");
    m_tabela->clear();
    m_tabela->setRowCount(0);
    m_tabela->setColumnCount(0);
    montarCabecalho();
}

void frmCancelarComando::getComandosPendentesOk(uint16_t ticketAtual, QList<uint64_t> lstComoids,
                                                QList<uint32_t> lstLogoids, QStringList lstLogins,
                                                QStringList lstComandos, QStringList lstDtEnvio,
                                                QStringList lstParametros)
{
    registrar("getComandosPendentesOk", "getComandosPendentesOk()");
    const stComando pedido = m_conf->getComando(ticketAtual);
    bool temVeiculo = false;
    // The parameters must be a plain number, the vehicle id: "120" gives 120, while empty or other
    // text clears temVeiculo and the reply is dropped with table and title untouched.
    const uint32_t veioid = pedido.parametros.toUInt(&temVeiculo);
    if (pedido.codigo != kComandosPendentes || !temVeiculo) {
        registrar("getComandosPendentesOk", "resposta de outro pedido: ignorada");
        return;
    }
    m_veioid = veioid;
    setWindowTitle(tr("Cancelar Comando") + QStringLiteral(" - ") + m_conf->getVeiculo(m_veioid).getPlaca());
    limpar();
    // With sorting on, filling a cell of the sorted column could move the row, and the next
    // setItem(i, ...) would write into another command's row.
    m_tabela->setSortingEnabled(false);
    // The reply builds every list from the same records; a shorter one still never reads past its end.
    for (int i = 0; i < lstComoids.size(); ++i) {
        m_tabela->insertRow(i);
        auto* login = new QTableWidgetItem(lstLogins.value(i));
        login->setData(Qt::UserRole, lstLogoids.value(i));
        auto* comando = new QTableWidgetItem(lstComandos.value(i));
        comando->setData(Qt::UserRole, QVariant::fromValue<quint64>(lstComoids.at(i)));
        m_tabela->setItem(i, 0, login);
        m_tabela->setItem(i, 1, comando);
        m_tabela->setItem(i, 2, new QTableWidgetItem(lstParametros.value(i)));
        m_tabela->setItem(i, 3, new QTableWidgetItem(lstDtEnvio.value(i)));
    }
    m_tabela->resizeColumnsToContents();
    m_tabela->resizeRowsToContents();
    m_tabela->setSortingEnabled(true);
    // Makes the first command current, so the cancel button has a row to act on; an empty table
    // stays without one.
    m_tabela->selectRow(0);
    show();
}

void frmCancelarComando::btnCancelar_clicked()
{
    registrar("btnCancelar_clicked", "btnCancelar_clicked()");
    const int linha = m_tabela->currentRow();
    if (linha < 0 || !m_tabela->item(linha, 0) || !m_tabela->item(linha, 1))
        return;
    // The 64-bit command id is read back with toULongLong(), as toUInt() would not hold a value
    // above 32 bits.
    emit cancelarComando(this, m_tabela->item(linha, 1)->data(Qt::UserRole).toULongLong(),
                         m_tabela->item(linha, 0)->data(Qt::UserRole).toUInt(), m_veioid);
}

void frmCancelarComando::cancelarComandoOk(uint16_t, uint64_t comoid)
{
    registrar("cancelarComandoOk", "cancelarComandoOk()");
    // Searched by id and not by the current row, because the operator may have sorted the table or
    // chosen another row since the request.
    for (int i = 0; i < m_tabela->rowCount(); ++i) {
        const QTableWidgetItem* item = m_tabela->item(i, 1);
        if (item && item->data(Qt::UserRole).toULongLong() == comoid) {
            m_tabela->removeRow(i);
            return;
        }
    }
    m_tabela->resizeColumnsToContents();
    m_tabela->resizeRowsToContents();
}
