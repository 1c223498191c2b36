/*
 * Sends a typed state, city and street to the server, lists the matches and passes a chosen row to
 * a map as a coordinate. A search takes two steps: getMapaEndereco checks the fields and emits
 * report, and reportOk, once it is handed a connection, sends the texts. getMapaEnderecoOk then
 * fills the table, keeping the raw coordinates behind their formatted texts, and
 * btnVerMapa_clicked reads them back for verMapa. Both replies are matched by the requester
 * recorded for their ticket, so an answer meant for another window changes nothing here.
 */
#include "frmlocalizarendereco.h"

#include "cliconf.h"
#include "funcoes.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "tcpclient.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Column indexes of the result table, from 0 for COL_UF to 4 for COL_LATITUDE. The column count
// and the header order in tbwResultado_criarColunas have to follow them.
enum coluna { COL_UF, COL_CIDADE, COL_RUA, COL_LONGITUDE, COL_LATITUDE };

// The zoom the map takes for a chosen address (the level "Avenida"), unless it is closer already.
constexpr uint64_t kZoomEndereco = 1220;

QPushButton* botao(QWidget* pai, const QString& texto, const char* icone, const char* nome)
{
    auto* b = new QPushButton(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(icone)), texto, pai);
    b->setObjectName(QLatin1String(nome));
    // Dialog buttons take Enter by default. With this off, Enter in one of the edits neither
    // searches nor closes the window.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The widgets get this dialog as parent and are deleted with it. The reply slots use conf without
// a null test, so it has to stay valid while replies can arrive.
frmLocalizarEndereco::frmLocalizarEndereco(QWidget* parent, cliConf* conf)
    : QDialog(parent), nomeClasse(QStringLiteral("frmLocalizarEndereco")), conf(conf)
{
    SLOG("frmLocalizarEndereco::frmLocalizarEndereco", SDebug::ENTRADA, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Pesquisar endereço"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/pesquisar_endereco.png")));
    edtUf = new QLineEdit(this);
    edtUf->setObjectName(QStringLiteral("edtUf"));
    edtCidade = new QLineEdit(this);
    edtCidade->setObjectName(QStringLiteral("edtCidade"));
    edtRua = new QLineEdit(this);
    edtRua->setObjectName(QStringLiteral("edtRua"));
    btnPesquisar = botao(this, tr("&Pesquisar"), "pesquisar_endereco.png", "btnPesquisar");
    btnLimpar = botao(this, tr("&Limpar"), "filtrar_limpar.png", "btnLimpar");
    btnVerMapa = botao(this, tr("&Ver no mapa"), "mapa.png", "btnVerMapa");
    btnFechar = botao(this, tr("&Fechar"), "fechar.png", "btnFechar");
    tbwResultado = new QTableWidget(this);
    tbwResultado->setObjectName(QStringLiteral("tbwResultado"));
    tbwResultado->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbwResultado->setSelectionBehavior(QAbstractItemView::SelectRows);
    tbwResultado->setSelectionMode(QAbstractItemView::SingleSelection);
    tbwResultado->setSortingEnabled(true);

    // The grid has five columns: the street edit spans columns 1 to 4 and the table 0 to 4, while
    // the button pairs sit on 0-1 and 3-4 with column 2 as the gap.
    auto* grade = new QGridLayout(this);
    grade->addWidget(new QLabel(tr("UF"), this), 0, 0);
    grade->addWidget(edtUf, 0, 1);
    grade->addWidget(new QLabel(tr("Cidade"), this), 0, 2, 1, 2);
    grade->addWidget(edtCidade, 0, 4);
    grade->addWidget(new QLabel(tr("Rua"), this), 1, 0);
    grade->addWidget(edtRua, 1, 1, 1, 4);
    grade->addWidget(btnPesquisar, 2, 0, 1, 2, Qt::AlignCenter);
    grade->addWidget(btnLimpar, 2, 3, 1, 2, Qt::AlignCenter);
    grade->addWidget(tbwResultado, 3, 0, 1, 5);
    grade->addWidget(btnVerMapa, 4, 0, 1, 2, Qt::AlignCenter);
    grade->addWidget(btnFechar, 4, 3, 1, 2, Qt::AlignCenter);

    tbwResultado_criarColunas();
    connect(btnPesquisar, &QPushButton::clicked, this, &frmLocalizarEndereco::getMapaEndereco);
    connect(btnLimpar, &QPushButton::clicked, this, &frmLocalizarEndereco::btnLimpar_clicked);
    connect(btnVerMapa, &QPushButton::clicked, this, &frmLocalizarEndereco::btnVerMapa_clicked);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    connect(tbwResultado, &QTableWidget::itemDoubleClicked, this,
            &frmLocalizarEndereco::tbwResultado_itemDoubleClicked);
}

frmLocalizarEndereco::~frmLocalizarEndereco()
{
    SLOG("frmLocalizarEndereco::~frmLocalizarEndereco", SDebug::ENTRADA, " %s\n", "> Destruindo objeto");
}

void frmLocalizarEndereco::tbwResultado_criarColunas()
{
    // The count goes first: header labels beyond the current column count would be dropped.
    tbwResultado->setColumnCount(5);
    tbwResultado->setRowCount(0);
    tbwResultado->setHorizontalHeaderLabels({tr("UF"), tr("Cidade"), tr("Rua"), tr("Longitude"), tr("Latitude")});
    tbwResultado->resizeColumnsToContents();
}

// Old matches go at each opening, but the typed texts stay. QWidget::show is not virtual, so a
// call through a QDialog or QWidget pointer would skip the clearing.
void frmLocalizarEndereco::show()
{
    tbwResultado->setRowCount(0);
    QDialog::show();
}

void frmLocalizarEndereco::getMapaEndereco()
{
    // Blanks alone count as empty. The street may be left out and then goes to the server as an
    // empty text.
    if (edtUf->text().trimmed().isEmpty() || edtCidade->text().trimmed().isEmpty()) {
        InterfaceUsuario::critica(this, tr("Erro na consulta"), tr("Os campos UF e Cidade são obrigatórios!"));
        return;
    }
    emit report(this);
}

void frmLocalizarEndereco::reportOk(uint16_t ticket, tcpClient* tcpcTemp)
{
    // The one-off connection is used here only, never kept: the next report() deletes it.
    if (!tcpcTemp || conf->getComando(ticket).solicitante.data() != this)
        return;
    // The edits are read now, not at the click, so a text changed while the connection was being
    // made goes out as changed. Outer blanks are cut: " SP " is sent as "SP".
    tcpcTemp->getMapaEndereco(this, edtUf->text().trimmed(), edtCidade->text().trimmed(), edtRua->text().trimmed(),
                              0);
}

// The lists run in parallel: index i of each one describes match i.
void frmLocalizarEndereco::getMapaEnderecoOk(uint16_t ticket, QStringList ufs, QStringList cidades,
                                             QStringList ruas, QList<uint32_t> ceps, QList<double> longitudes,
                                             QList<double> latitudes)
{
    Q_UNUSED(ceps);
    if (conf->getComando(ticket).solicitante.data() != this)
        return;
    tbwResultado->setRowCount(0);
    // With sorting on, a cell set in the sort column would move its row at once, and the next
    // setItem(i, ...) would land in another match's row.
    tbwResultado->setSortingEnabled(false);
    // The shortest list sets the row count, so at(i) stays in range: four lists of 3 and one of 2
    // give 2 rows, and an empty one gives none. The unused ceps list does not count.
    const int n = std::min({ufs.size(), cidades.size(), ruas.size(), longitudes.size(), latitudes.size()});
    tbwResultado->setRowCount(n);
    for (int i = 0; i < n; ++i) {
        // The server's texts, shown as plain text.
        tbwResultado->setItem(i, COL_UF, new QTableWidgetItem(ufs.at(i)));
        tbwResultado->setItem(i, COL_CIDADE, new QTableWidgetItem(cidades.at(i)));
        tbwResultado->setItem(i, COL_RUA, new QTableWidgetItem(ruas.at(i)));
        auto* longitude = new QTableWidgetItem(longitudeGMS(longitudes.at(i)));
        // The number travels with its cell, so it still belongs to the row after a header click
        // reorders the table, and the map needs no parsing of the formatted text.
        longitude->setData(Qt::UserRole, longitudes.at(i));
        tbwResultado->setItem(i, COL_LONGITUDE, longitude);
        auto* latitude = new QTableWidgetItem(latitudeGMS(latitudes.at(i)));
        latitude->setData(Qt::UserRole, latitudes.at(i));
        tbwResultado->setItem(i, COL_LATITUDE, latitude);
    }
    // Columns first: rows measured against narrow columns would wrap and grow.
    tbwResultado->resizeColumnsToContents();
    tbwResultado->resizeRowsToContents();
    tbwResultado->setSortingEnabled(true);
}

void frmLocalizarEndereco::btnVerMapa_clicked()
{
    // This is -1 while no cell is current, as when the table is empty.
    const int linha = tbwResultado->currentRow();
    if (linha < 0)
        return;
    const QTableWidgetItem* latitude = tbwResultado->item(linha, COL_LATITUDE);
    if (!latitude) {
        SLOG("frmLocalizarEndereco::btnVerMapa_clicked", SDebug::ENTRADA, " %s\n", "item latitude inválido");
        return;
    }
    const QTableWidgetItem* longitude = tbwResultado->item(linha, COL_LONGITUDE);
    if (!longitude) {
        SLOG("frmLocalizarEndereco::btnVerMapa_clicked", SDebug::ENTRADA, " %s\n", "item longitude inválido");
        return;
    }
    // The signal takes latitude first, the reverse of the column order; both are plain doubles, so
    // a swap would compile.
    emit verMapa(latitude->data(Qt::UserRole).toDouble(), longitude->data(Qt::UserRole).toDouble(), true,
                 kZoomEndereco);
}

void frmLocalizarEndereco::tbwResultado_itemDoubleClicked(QTableWidgetItem* item)
{
    Q_UNUSED(item);
    // The double click has already made the clicked row current, so the button's path finds it
    // without the item.
    btnVerMapa_clicked();
}

// Only the edits are emptied; the matches stay until the next answer or the next show().
void frmLocalizarEndereco::btnLimpar_clicked()
{
    edtUf->clear();
    edtCidade->clear();
    edtRua->clear();
}
